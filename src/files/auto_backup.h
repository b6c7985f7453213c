// The automatic backup: the main window's 60-second timer counts the
// interval down and writes the job to the backup file, which is also written
// before every save and when a fatal error is reported, and can be read back
// as the job from the Tools menu. The timer itself is the main window's; its
// tick calls BackUpTimer_Timer.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// The backup's file is written in pieces of this size.
inline constexpr std::size_t BackUp_Write_Chunk = 64 * 1024;

// Runs after each piece of the backup has reached the temporary file, with
// the number of bytes written so far; tests stop the program there.
using BackUp_Write_Seam = std::function<void(std::size_t written)>;

// One tick: the countdown falls by one minute (it stops at -32768) and a
// backup is written when it is below 1.
void BackUpTimer_Timer(Definition& d, Services& s);

// Writes the backup while automatic backup is on and the job holds a step,
// then restarts the countdown and the timer. The file is replaced only by a
// complete new one: a failed write keeps the old backup and is reported once
// until a backup succeeds again. A call during a write returns at once.
void BakuUp_Write(Definition& d, Services& s, const BackUp_Write_Seam& seam = {});

// Stops the backup timer before the job or a file is changed; the caller
// switches it back on (as AutoBackUp says) when it is done. A backup is
// written from start to end on this thread, so there is never one to wait
// for; reached from inside a write, only the timer stops.
void Wait_AutoBackUp(Definition& d, Services& s);

// After asking, replaces the job with the backup. A missing file is told
// and nothing changes; a backup that is not whole and valid is refused as a
// whole (the job stays as it was) and New follows, with its save question.
void BackUp_Read(Definition& d, Services& s);

// Writes bytes to path through a temporary file that replaces it only once
// complete; nothing on failure (which is then described).
std::optional<std::string> Write_File_Replacing_Whole(const std::string& path, std::string_view bytes,
                                                      const BackUp_Write_Seam& seam = {});

}  // namespace marvok
