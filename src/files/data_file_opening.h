// How both file readers, the job file's and the NC program's, begin: the
// status bar says what is being read, the progress window opens, and the
// whole file is read into memory. The caller reads the bytes, closes the
// progress window, and ends a failed read with Data_File_Read_Failed_Comment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/definition.h"
#include "common/logs/management_log.h"
#include "common/ports/services.h"

namespace marvok {

// The status-bar text after any failed read.
inline constexpr const char* Data_File_Read_Failed_Comment =
    "(ﾌｧｲﾙの読み込み) ﾃﾞｰﾀの読み込みに失敗しました。ﾃﾞｰﾀは正しくない可能性があります。保存しないで終了して下さい。";

// A reader's trace: its arguments on entry, "End Function" on the way out.
Trace_Scope Data_File_Read_Trace(Definition& d, Services& s, const char* label, bool new_file_read_flag,
                                 const std::string& open_file_name, int16_t laser_data_counter_work,
                                 int16_t laser_data_group_counter_work);

// Shows `comment` on the status bar and the progress window at its start,
// then reads the file. When it cannot be read the operator is told the file
// and why, and nothing is returned; the progress window stays open either way.
std::optional<std::string> Open_Data_File_For_Reading(Definition& d, Services& s, const std::string& open_file_name,
                                                      const std::string& comment);

}  // namespace marvok
