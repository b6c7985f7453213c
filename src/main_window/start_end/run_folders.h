// Where a run keeps its files, the editor that shows them, and the name of
// the copy of a trace log left by the previous run.
#pragma once

#include <string>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// The program's folders and files from its data folder (written: Log/,
// BackUp/) and its share folder (read: the explanation texts, Help/,
// Media/). Folder texts end in "/".
void Set_Run_Folders(Definition& d, const std::string& data_folder, const std::string& share_folder);

// Creates a folder and those above it when missing; True when it exists afterwards.
bool Make_Folder(const std::string& path);

// The editor for a log or job file: $VISUAL, else $EDITOR (the first word of
// either), else xdg-open, whichever is found first as a program. Empty when
// none is found.
std::string Find_Notepad(Services& s);

// The name a trace log left by the previous run is copied to, without its
// folder and extension: the time as year, English month abbreviation, day,
// "_", hours, minutes and seconds ("2026Dec14_090507").
std::string Trace_Log_Copy_Name(const Clock_Time& t);

}  // namespace marvok
