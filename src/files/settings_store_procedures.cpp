/*
 * Moves settings between the store and memory by walking the key table, whose rows supply the
 * functions that get, check and set each value. Stored values come in through Read_Key, which ends
 * by applying either the stored value or the row's default. Refused texts collect in Definition
 * until Report_Refused_Settings passes them on and empties the list. The bulk procedures do
 * nothing without the main window and the numerical input palette, while the single-key ones ask
 * this only for rows that are not the splash window's.
 */
#include "files/settings_store_procedures.h"

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "files/settings_keys.h"

namespace marvok {

namespace {

const char* const Save_Label = "Marvok:Reg_SaveSetting";
const char* const Get_Label = "Marvok:Reg_GetSetting";
const char* const Init_Label = "Marvok:Set_Init_Setting";
const char* const Read_Label = "Marvok:Read_Setting";

// The main window and the palettes receive most values; the keys that the
// splash window reads live in Definition alone.
bool Receivers_Ready(const Services& s, const Setting_Key& row) {
    return row.Read_By == Setting_Reader::Splash || (s.Parent_Object && s.Numerical_Input);
}

bool Read_Allowed(const Definition& d, Services& s, const Setting_Key& row) {
    // A row without a condition may be applied at any time.
    return !row.Read_Allowed || row.Read_Allowed(d, s);
}

// The default is a function worked out at this moment, so it may depend on what memory already
// holds.
void Apply_Default(Definition& d, Services& s, const Setting_Key& row) { row.Set(d, s, row.Default(d, s)); }

// A stored text on one line: line breaks shown as "\r" and "\n".
std::string One_Line(const std::string& text) {
    // Keeps a refused setting to one log line: an "a", a line feed and a "b" come out as the four
    // characters a\nb.
    std::string line;
    for (char c : text) {
        if (c == '\r') line += "\\r";
        else if (c == '\n') line += "\\n";
        else line += c;
    }
    return line;
}

std::string Note_Text(const Refused_Setting_Note& note) {
    return note.Key + " = \"" + One_Line(note.Stored_Text) + "\" (既定値を使用)";
}

// Reads one key, checks it and applies it; a missing key gives its default.
void Read_Key(Definition& d, Services& s, const Setting_Key& row, const char* label) {
    const std::optional<std::string> text = s.Settings->Read(row.Section, row.Name);
    if (!text) {
        Apply_Default(d, s, row);
        return;
    }
    const std::optional<Setting_Value> value = Parse_Setting_Text(row.Kind, *text);
    // The row's check runs only on a text that has already converted to its kind; a row without a
    // check takes any converted value.
    if (!value || (row.Accepts && !row.Accepts(*value, d, s))) {
        Refused_Setting_Note note{row.Name, *text};
        Write_ManagementLog_Note(d, s, Checkpoint_Label(label, 1), std::string(Refused_Setting_Title) + ": " + Note_Text(note));
        // The note is moved into the list only after the log line has been made from it, since its
        // texts cannot be relied on after the move.
        d.Refused_Settings.push_back(std::move(note));
        Apply_Default(d, s, row);
        return;
    }
    row.Set(d, s, *value);
}

}  // namespace

void Reg_SaveSetting(Definition& d, Services& s, std::ostream& err) {
    Trace_Scope trace(d, s, Save_Label);
    // Without the window or the palette the values cannot all be collected, so nothing is written
    // rather than a part.
    if (!s.Settings || !s.Parent_Object || !s.Numerical_Input) return;
    for (const Setting_Key& row : Setting_Keys()) {
        if (row.Written_At_Exit) s.Settings->Write(row.Section, row.Name, Setting_Text(row.Get(d, s)));
    }
    // The success of the whole save is judged here, once, and not at the single writes above.
    if (s.Settings->Sync()) return;
    const std::string place = Checkpoint_Label(Save_Label, 1);
    const std::string description = "設定ﾌｧｲﾙ " + s.Settings->Location() + " に設定を記録できませんでした。";
    // Nobody answers a box at the end of a session: the end must go on.
    if (d.End_Requested_By_Signal) Some_Error_Note(d, s, place, description, err);
    else Some_Error_Message(d, s, place, description);
}

void Reg_GetSetting(Definition& d, Services& s) {
    Trace_Scope trace(d, s, Get_Label);
    if (!s.Settings || !s.Parent_Object || !s.Numerical_Input) return;
    const auto ours = [](const Setting_Key& row) { return row.Read_By == Setting_Reader::Reg_GetSetting; };

    // The switches first: they decide which groups are read.
    for (const Setting_Key& row : Setting_Keys()) {
        // The second pass looks at the switches in memory, so all of them must be applied before
        // it starts, wherever they stand in the table.
        if (ours(row) && row.Own_Switch != Reg_Switch::None) Read_Key(d, s, row, Get_Label);
    }
    // Then every other key in table order: the groups, the behaviour
    // switches and Quit_Reg_Save.
    for (const Setting_Key& row : Setting_Keys()) {
        // The condition is asked as each row comes up, so it sees what earlier rows applied. A row
        // that is not allowed keeps its present value and does not even take its default.
        if (!ours(row) || row.Own_Switch != Reg_Switch::None || !Read_Allowed(d, s, row)) continue;
        if (row.Switch != Reg_Switch::None && !Reg_Switch_Value(d, row.Switch)) Apply_Default(d, s, row);
        else Read_Key(d, s, row, Get_Label);
    }
}

void Set_Init_Setting(Definition& d, Services& s) {
    Trace_Scope trace(d, s, Init_Label);
    if (!s.Parent_Object || !s.Numerical_Input) return;
    for (const Setting_Key& row : Setting_Keys()) {
        if (!row.Kept_By_Set_Init_Setting) Apply_Default(d, s, row);
    }
}

bool Read_Setting(Definition& d, Services& s, std::string_view key) {
    const Setting_Key* row = Find_Setting_Key(key);
    if (!row || !s.Settings || !Receivers_Ready(s, *row)) return false;
    // A row that may not be applied now changes nothing, yet the result is true: it tells that the
    // key and its receivers were found, not that a value was taken.
    if (Read_Allowed(d, s, *row)) Read_Key(d, s, *row, Read_Label);
    return true;
}

bool Apply_Setting_Default(Definition& d, Services& s, std::string_view key) {
    const Setting_Key* row = Find_Setting_Key(key);
    if (!row || !Receivers_Ready(s, *row)) return false;
    Apply_Default(d, s, *row);
    return true;
}

bool Write_Setting(Definition& d, Services& s, std::string_view key) {
    const Setting_Key* row = Find_Setting_Key(key);
    if (!row || !s.Settings || !Receivers_Ready(s, *row)) return false;
    // Written_At_Exit is not looked at, so a key that the save at exit skips can still be written
    // here.
    s.Settings->Write(row->Section, row->Name, Setting_Text(row->Get(d, s)));
    return true;
}

void Report_Refused_Settings(Definition& d, Services& s, std::ostream& err) {
    // The choice is made once, so all the notes of one call go to the same place.
    const bool to_operation_log = d.Parent_Object_Set_Flag && s.Parent_Object && s.Parent_Object->LogFileWrite;
    for (const Refused_Setting_Note& note : d.Refused_Settings) {
        if (to_operation_log) s.Parent_Object->Write_LogFile(Refused_Setting_Title, Note_Text(note));
        else err << "Marvok: " << Refused_Setting_Title << ": " << Note_Text(note) << '\n';
    }
    d.Refused_Settings.clear();
}

}  // namespace marvok
