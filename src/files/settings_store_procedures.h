// Moving the settings between memory and the settings store, and the
// built-in defaults, all through the one table of keys (settings_keys.h).
// The store is read once at start-up and written once at the end of a run;
// the option dialogs change memory only in between.
#pragma once

#include <iostream>
#include <ostream>
#include <string_view>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Title of the operation-log entry of a stored setting that was refused.
inline constexpr const char* Refused_Setting_Title = "設定値の誤り";

// Writes every key but the abnormal-end marker, whatever the group switches
// say, and the toolbar layout, then has the store write its file. When the
// file cannot be written the operator is warned once, naming the file, and
// the end of the run goes on (the file keeps what it held). In an end asked
// for by a signal the warning goes to the operation log and to err instead
// of a box.
void Reg_SaveSetting(Definition& d, Services& s, std::ostream& err = std::cerr);

// Reads the group switches it owns, then each group while its switch is on
// (a group switched off takes its built-in defaults without being read),
// the toolbar layout while the toolbar may be customised, and last the
// behaviour switches and Quit_Reg_Save. Each value is applied as it is read.
// A stored text that does not convert to its key's kind, or that the
// receiver could not take, gives the key's default; it is noted in the trace
// log and kept in Refused_Settings for the operation log.
void Reg_GetSetting(Definition& d, Services& s);

// Sets every setting in memory to its built-in default, without touching
// the store. Left alone: the abnormal-end marker and the stored version,
// the toolbar layout, the sound settings and the switches of the sounds, of
// the trace log and of the numbering of reference and block-delete blocks.
void Set_Init_Setting(Definition& d, Services& s);

// One key through the table, for those who read or write single keys (the
// splash window, the main window's initialisation, the load warning and the
// end process). Read_Setting reads, checks and applies the key as
// Reg_GetSetting does, whatever its group switch; Apply_Setting_Default
// applies its default without reading; Write_Setting stores its value from
// memory (the store's file is written at the next Sync). Each gives False
// for a key the table does not hold. Keys of section "Startup".
bool Read_Setting(Definition& d, Services& s, std::string_view key);
bool Apply_Setting_Default(Definition& d, Services& s, std::string_view key);
bool Write_Setting(Definition& d, Services& s, std::string_view key);

// Passes the refused settings on, once the operation log is open: one
// operation-log entry per key while the log is recorded, otherwise one line
// per key on err. Then forgets them.
void Report_Refused_Settings(Definition& d, Services& s, std::ostream& err);

}  // namespace marvok
