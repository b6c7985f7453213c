/*
 * Writes the operator's log and carries out the menu commands that switch, show and clear it. They
 * share one state, LogFileWrite on the parent object: Write_LogFile consults it before writing,
 * and Set_Recording changes it together with the menu tick. The commands keep the file open or
 * closed in step with that flag, so a head line goes in after the file is opened and before it is
 * closed. The trace log has its own switch, which leaves that file open.
 */
#include "main_window/start_end/operation_log.h"

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/sound/wave_sound.h"

namespace marvok {

namespace {

constexpr const char* CRLF = "\r\n";

Clock_Time Now(Services& s) { return s.Clock ? s.Clock->Now() : Clock_Time{}; }

bool Recording(Services& s) { return s.Parent_Object != nullptr && s.Parent_Object->LogFileWrite; }

// Flag and menu tick change only as a pair here, so the menu shows the state that Recording
// reports.
void Set_Recording(Services& s, bool on) {
    if (!s.Parent_Object) return;
    s.Parent_Object->LogFileWrite = on;
    s.Parent_Object->Set_Menu_Checked(Menu_Item::Tools_WriteLogFile, on);
}

// Does not test Recording, because the clear command also writes its head line while recording is
// off.
void Write_Line(Services& s, const std::string& line) {
    if (s.Log) s.Log->Write_Operation(line);
}

// A missing log file service counts as a failed opening, so callers need only one error path.
bool Open_Log(Definition& d, Services& s, bool create_anew) {
    return s.Log_Files != nullptr && s.Log_Files->Open_Operation_Log(d.LogFile_Path, create_anew);
}

void Close_Log(Services& s) {
    if (s.Log_Files) s.Log_Files->Close_Operation_Log();
}

void Cannot_Open(Definition& d, Services& s, const std::string& place) {
    Some_Error_Message(d, s, place, "ﾛｸﾞﾌｧｲﾙ " + d.LogFile_Path + " を開くことができませんでした。");
}

}  // namespace

std::string Log_Head_Line(Definition& d, Services& s, const std::string& event_word) {
    return "< " + General_Date_Text(Now(s)) + " Marvok Ver" + d.Program_Version + " " + event_word + " >";
}

void Write_LogFile(Definition& d, Services& s, const std::string& message_title, const std::string& message) {
    Trace_Scope trace(d, s, "Marvok:Write_LogFile",
                      [&] { return "message_title = " + message_title + ", message = " + message; });
    if (!Recording(s)) return;
    Write_Line(s, std::string(Log_Entry_Marker) + message_title + " < " + Long_Time_Text(Now(s)) + " >");
    if (!message.empty()) Write_Line(s, "           " + message);
}

void mnu_Tools_WriteLogFile_Item_Click(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:mnu_Tools_WriteLogFile_Item_Click");
    if (!s.Parent_Object) return;
    // The new state comes from the flag, not from the menu tick.
    const bool on = !s.Parent_Object->LogFileWrite;
    if (on) {
        if (!Open_Log(d, s, false)) {
            // The flag is already off here; the call makes the menu tick agree with it.
            Set_Recording(s, false);
            Cannot_Open(d, s, Checkpoint_Label("Marvok:mnu_Tools_WriteLogFile_Item_Click", 1));
            return;
        }
        Set_Recording(s, true);
        Write_Line(s, "");
        Write_Line(s, Log_Head_Line(d, s, "ﾛｸﾞﾌｧｲﾙへの記録再開"));
    } else {
        // Must come before Close_Log, while the file can still take the line.
        Write_Line(s, Log_Head_Line(d, s, "ﾛｸﾞﾌｧｲﾙへの記録停止"));
        Close_Log(s);
        Set_Recording(s, false);
    }
}

void mnu_Tools_DisplayLogFile_Item_Click(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:mnu_Tools_DisplayLogFile_Item_Click");
    const bool log_exists = s.Log_Files != nullptr && s.Log_Files->Log_File_Exists(d.LogFile_Path);
    if (!log_exists || !d.Notepad_Exist_Flag || !s.Processes) return;
    if (Recording(s)) {
        Write_Line(s, std::string(Log_Entry_Marker) + "ﾛｸﾞﾌｧｲﾙを表示する為に記録を停止 < " + Long_Time_Text(Now(s)) +
                          " >");
        // The click toggles, so it may be called only while recording is on; otherwise it would
        // start recording. It closes the file before the editor starts, and recording is not
        // resumed afterwards.
        mnu_Tools_WriteLogFile_Item_Click(d, s);
    }
    // The log's path is one argument, whatever blanks it holds.
    if (!s.Processes->Start_Detached(d.Notepad_Path, {d.LogFile_Path})) {
        Some_Error_Message(d, s, "", "ﾛｸﾞﾌｧｲﾙを開くことができませんでした。");
    }
}

void mnu_Tools_ClearLogFile_Item_Click(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:mnu_Tools_ClearLogFile_Item_Click");
    // Without a message service the answer is No, and the log stays untouched.
    const Message_Answer answer =
        s.Messages ? s.Messages->Show({"ﾛｸﾞﾌｧｲﾙのｸﾘｱ", std::string("ﾛｸﾞﾌｧｲﾙをｸﾘｱします。") + CRLF + CRLF + "よろしいですか?",
                                       Message_Icon::Question, Message_Buttons::Yes_No, Message_Answer::Yes})
                   : Message_Answer::No;
    Play_Button_Sound(d, s);
    if (answer != Message_Answer::Yes) return;
    // Remembered because the file is closed and reopened below while the flag stays as it was.
    const bool recording = Recording(s);
    if (recording) Close_Log(s);
    if (!Open_Log(d, s, true)) {
        // The old log may still be there; recording cannot go on without a file.
        if (recording) Set_Recording(s, false);
        Cannot_Open(d, s, Checkpoint_Label("Marvok:mnu_Tools_ClearLogFile_Item_Click", 1));
        return;
    }
    Write_Line(s, "");
    Write_Line(s, Log_Head_Line(d, s, "ﾛｸﾞﾌｧｲﾙｸﾘｱ"));
    // The file was opened just for the head line; closing it restores the match with the flag.
    if (!recording) Close_Log(s);
}

void mnu_Tools_WriteManagementLogFile_Item_Click(Definition& d, Services& s) {
    // No entry and exit lines: tracing changes in between, and half a pair
    // would upset the log's indentation.
    d.ManagementLogFile = !d.ManagementLogFile;
    if (s.Parent_Object) s.Parent_Object->Set_Menu_Checked(Menu_Item::Tools_WriteManagementLogFile, d.ManagementLogFile);
    // The trace log is open for the whole run; the change is written whatever its new state.
    if (s.Log && d.ManagementLogFile_Open_Flag) {
        s.Log->Write_Trace(
            Log_Head_Line(d, s, d.ManagementLogFile ? "ﾛｸﾞﾌｧｲﾙへの記録再開" : "ﾛｸﾞﾌｧｲﾙへの記録停止"));
    }
}

// Needs both the general sound switch and the button's own, which start-up turns off when the
// sound file is not found.
void Play_Button_Sound(Definition& d, Services& s) {
    if (s.Parent_Object && s.Parent_Object->SoundOn && d.Button_Wave_SoundOn) WavePlay(d, s, d.Button_Wave_FileName, false);
}

}  // namespace marvok
