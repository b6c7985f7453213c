// The operation log "Marvok.log": its head lines and entries, and the Tools
// menu's log submenu (record, show in the editor, clear; record the trace
// log). The log is open exactly while it is recorded (LogFileWrite).
#pragma once

#include <string>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// The marker that begins every entry.
inline constexpr const char* Log_Entry_Marker = "  ***   ";

// "< " + the general date + " Marvok Ver" + the version + " " + event + " >":
// the line that marks a start, an end or a change of recording, in either log.
std::string Log_Head_Line(Definition& d, Services& s, const std::string& event_word);

// An entry while the log is recorded: the marker, the title and the time;
// then, when the message is not empty, the message on a line of its own.
void Write_LogFile(Definition& d, Services& s, const std::string& message_title, const std::string& message);

// Switches recording on (the file is opened and gets an empty line and the
// head line "ﾛｸﾞﾌｧｲﾙへの記録再開") or off (the head line "ﾛｸﾞﾌｧｲﾙへの記録停止",
// then the file is closed). A log that cannot be opened stays off, and the
// operator is told.
void mnu_Tools_WriteLogFile_Item_Click(Definition& d, Services& s);
// Shows the log in the editor; recording stops first. Does nothing when
// there is no log file or no editor.
void mnu_Tools_DisplayLogFile_Item_Click(Definition& d, Services& s);
// Asks, then starts the log anew with an empty line and the head line
// "ﾛｸﾞﾌｧｲﾙｸﾘｱ"; recording goes on as it was.
void mnu_Tools_ClearLogFile_Item_Click(Definition& d, Services& s);
// Switches the trace log's recording, and says so in the trace log itself.
void mnu_Tools_WriteManagementLogFile_Item_Click(Definition& d, Services& s);

// Plays the button sound while sounds are on.
void Play_Button_Sound(Definition& d, Services& s);

}  // namespace marvok
