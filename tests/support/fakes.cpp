/*
 * Gives the fakes their scripted behaviour: a call from the code under test is typically recorded,
 * then answered from a queue, a plain member or a hook that the test filled beforehand. Expected
 * answers are used up in order, and an unplanned question adds a test failure but still returns a
 * harmless answer, because ADD_FAILURE does not stop the test. List and option setters check their
 * indexes in the same way. The Test_Env constructor joins the fakes to one Services bundle and one
 * Definition, and has to run before any code uses either.
 */
#include "support/fakes.h"

#include <cstdio>

namespace marvok::testing {

// The queue is looked at only after On_Show has run. A hook may therefore still call Expect for
// the box that is open, and a second box shown from within the hook takes the front expectation
// before the outer one does.
Message_Answer Fake_Message_Box::Show(const Message_Box_Request& request) {
    Shown.push_back(request);
    if (On_Show) On_Show(request);
    if (expected_.empty()) {
        ADD_FAILURE() << "Unexpected message box.\n  title: " << request.Title << "\n  text: " << request.Text;
        return request.Default_Button;
    }
    // Copied, because pop_front destroys the queue's own element while its answer is still needed
    // below.
    Expectation e = expected_.front();
    expected_.pop_front();
    // A wrong title fails the test but still uses up the expectation and returns its answer. With
    // A and B expected and B shown first, B is checked against A, and the next box against B.
    if (request.Title.find(e.Title_Contains) == std::string::npos) {
        ADD_FAILURE() << "Message box not the one expected (\"" << e.Title_Contains << "\").\n  title: "
                      << request.Title << "\n  text: " << request.Text;
    }
    return e.Answer;
}

// A group without a stored mask reads as 0, and asking does not add it to Masks.
int32_t Fake_Parent_Object::ToolBar_Mask(ToolBar_Group g) const {
    auto it = Masks.find(g);
    return it == Masks.end() ? 0 : it->second;
}

bool Fake_Parent_Object::Menu_Checked(Menu_Item item) const {
    auto it = Checked.find(item);
    return it != Checked.end() && it->second;
}

// An item the test never set counts as enabled, whereas Menu_Checked takes an unset item as
// unchecked.
bool Fake_Parent_Object::Menu_Enabled(Menu_Item item) const {
    auto it = Enabled.find(item);
    return it == Enabled.end() || it->second;
}

bool Fake_Parent_Object::Trace_Search_Selected() {
    Calls.push_back("Trace_Search_Selected");
    return Trace_Search_Selected_Result;
}

void Fake_Parent_Object::Trace_Operation(int16_t index) {
    Calls.push_back("Trace_Operation(" + std::to_string(index) + ")");
}

// One click leaves two entries: index 2 gives "mnu_File_C_Item_Click(2)" and then
// "File_Operation(2)", after which On_File_Operation runs if set.
void Fake_Parent_Object::mnu_File_C_Item_Click(int16_t index) {
    Calls.push_back("mnu_File_C_Item_Click(" + std::to_string(index) + ")");
    File_Operation(index);
}

void Fake_Parent_Object::File_Operation(int16_t index) {
    Calls.push_back("File_Operation(" + std::to_string(index) + ")");
    if (On_File_Operation) On_File_Operation(index);
}

void Fake_Parent_Object::mnu_Edit_C_Item_Click(int16_t index) {
    Calls.push_back("mnu_Edit_C_Item_Click(" + std::to_string(index) + ")");
    if (On_Edit_C_Item_Click) On_Edit_C_Item_Click(index);
}

void Fake_Parent_Object::mnu_Edit_Select_C_Item_Click(int16_t index) {
    Calls.push_back("mnu_Edit_Select_C_Item_Click(" + std::to_string(index) + ")");
}

void Fake_Parent_Object::Write_LogFile(const std::string& title, const std::string& message) {
    Log_Entries.emplace_back(title, message);
}

// The throw keeps the promise of [[noreturn]]: control does not come back to the caller even when
// the hook returns normally. If the hook itself throws, that exception leaves instead of
// Program_Ended.
void Fake_Parent_Object::Marvok_End_Process() {
    Calls.push_back("Marvok_End_Process");
    if (On_End_Process) On_End_Process();
    throw Program_Ended(0);
}

void Fake_Parent_Object::Undo(int16_t index) { Calls.push_back("Undo(" + std::to_string(index) + ")"); }

void Fake_Parent_Object::Change_Select_Data(int16_t index) {
    Calls.push_back("Change_Select_Data(" + std::to_string(index) + ")");
}

namespace {
const char* Axis_Text(Reference_Axis axis) { return axis == Reference_Axis::X ? "X" : "Y"; }

// Puts name at position index of a list, as a combo box's AddItem does.
void Add_Item(std::vector<std::string>& items, const std::string& name, int16_t index) {
    // An index equal to the size is allowed and appends. A list of 2 accepts 0, 1 and 2 and
    // refuses 3, leaving the list as it was.
    if (index < 0 || static_cast<std::size_t>(index) > items.size()) {
        ADD_FAILURE() << "AddItem at " << index << " in a list of " << items.size();
        return;
    }
    items.insert(items.begin() + index, name);
}
}  // namespace

// Empties the items only. The stored ListIndex stays until Set_ComboBasicLine_ListIndex changes
// it.
void Fake_Parent_Object::ComboBasicLine_Clear(Reference_Axis axis) {
    Calls.push_back(std::string("ComboBasicLine_Clear(") + Axis_Text(axis) + ")");
    Combo_Items[axis].clear();
}

// Not recorded in Calls, unlike clearing and selecting; a test checks Combo_Items instead.
void Fake_Parent_Object::ComboBasicLine_AddItem(Reference_Axis axis, const std::string& name, int16_t index) {
    Add_Item(Combo_Items[axis], name, index);
}

void Fake_Parent_Object::Set_ComboBasicLine_ListIndex(Reference_Axis axis, int16_t index) {
    Calls.push_back(std::string("Set_ComboBasicLine_ListIndex(") + Axis_Text(axis) + ", " + std::to_string(index) +
                    ")");
    // Stored without a check against the items, so -1 or an index past the end is kept as given.
    Combo_ListIndex[axis] = index;
}

namespace {
// Accepts existing items only, so the upper limit is one lower than in Add_Item: a list of 2 has
// items 0 and 1, and index 2 fails the test. Callers change the list only when this returns true.
bool Valid_Item(const std::vector<std::string>& items, int16_t index) {
    if (index >= 0 && static_cast<std::size_t>(index) < items.size()) return true;
    ADD_FAILURE() << "No item " << index << " in a list of " << items.size();
    return false;
}
}  // namespace

// Items after the removed one move down by one, while the stored ListIndex keeps its number and
// may then stand for another item.
void Fake_Parent_Object::ComboBasicLine_RemoveItem(Reference_Axis axis, int16_t index) {
    auto& items = Combo_Items[axis];
    if (Valid_Item(items, index)) items.erase(items.begin() + index);
}

void Fake_Parent_Object::ComboBasicLine_Set_List(Reference_Axis axis, int16_t index, const std::string& name) {
    auto& items = Combo_Items[axis];
    if (Valid_Item(items, index)) items[static_cast<std::size_t>(index)] = name;
}

void Fake_Numerical_Input::Reference_List_RemoveItem(Reference_Axis axis, int16_t row, int16_t index) {
    // The pair of axis and row is the key. A row not used before gets an empty list here, so the
    // failure then speaks of a list of 0.
    auto& items = Lists[{axis, row}];
    if (Valid_Item(items, index)) items.erase(items.begin() + index);
}

void Fake_Numerical_Input::Reference_List_Set_Item(Reference_Axis axis, int16_t row, int16_t index,
                                                   const std::string& name) {
    auto& items = Lists[{axis, row}];
    if (Valid_Item(items, index)) items[static_cast<std::size_t>(index)] = name;
}

// Without a queued answer the test fails and the caller gets an empty text, so the run can go on
// to its end.
std::string Fake_Basic_Line_Move_Question::Ask(const std::string& question) {
    Asked.push_back(question);
    if (answers_.empty()) {
        ADD_FAILURE() << "Unexpected line-move question.\n  text: " << question;
        return "";
    }
    std::string answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::string Fake_Basic_Line_Addition_Edit_Question::Ask(const std::string& x_y, int16_t basic_line_list_index) {
    // The same text serves as the record in Asked and as the failure message, so a failing test
    // shows exactly what to look for.
    const std::string question = x_y + " " + std::to_string(basic_line_list_index);
    Asked.push_back(question);
    if (answers_.empty()) {
        ADD_FAILURE() << "Unexpected add-or-change question for " << question;
        return "";
    }
    std::string answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void Fake_Numerical_Input::Reference_List_AddItem(Reference_Axis axis, int16_t row, const std::string& name,
                                                  int16_t index) {
    Add_Item(Lists[{axis, row}], name, index);
}

// Shown and Keep_Position grow together, so entry i of both belongs to the same showing. An
// unexpected showing is answered with Cancel and an unticked box.
Make_Sure_Answer Fake_Make_Sure::Show(const Make_Sure_Layout& layout, bool keep_position) {
    Shown.push_back(layout);
    Keep_Position.push_back(keep_position);
    if (answers_.empty()) {
        ADD_FAILURE() << "Unexpected confirmation window.\n  caption: " << layout.Frame_Caption;
        return {Make_Sure_Choice::Cancel, false};
    }
    const Make_Sure_Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

bool Fake_Data_Files::File_Read_Marvok_Data(bool new_file_read_flag, const std::string& open_file_name,
                                            int16_t& laser_data_counter_work, int16_t& group_counter) {
    Calls.push_back(std::string("File_Read_Marvok_Data(") + (new_file_read_flag ? "True" : "False") + ", " +
                    open_file_name + ")");
    // On a failed read neither output is written; the caller's two counters keep the values they
    // had. The call is recorded either way.
    if (!Read_Result) return false;
    laser_data_counter_work = Read_Count;
    group_counter = Read_Group_Counter;
    return true;
}

// Played lists accepted requests only. While a sound plays, a request without loop is refused and
// leaves no trace, whereas one with loop passes the check and becomes the current sound.
bool Fake_Sound_Player::Play_Sound(const std::string& path, bool loop) {
    if (!Has_Output) return false;
    if (Playing && !loop) return false;  // a playing sound is never interrupted
    // With Ends_At_Once the player is free again straight away, so the next request is accepted.
    // Otherwise Playing stays true until Stop_Sound or the test clears it.
    Playing = !Ends_At_Once;
    Playing_Loop = loop;
    Played.push_back(path);
    return true;
}

// A newly opened medium starts at position 0 and replaces the path opened before. Without an
// output the earlier path and position stay.
bool Fake_Sound_Player::Media_Open(const std::string& path) {
    if (!Has_Output) return false;
    Open_Path = path;
    Position_ms = 0;
    return true;
}

// ---- Selection, trace stepping and coordinate texts ------------------------

void Fake_Numerical_Input::Set_ComboEdit_ListIndex(int16_t index) {
    Calls.push_back("Set_ComboEdit_ListIndex(" + std::to_string(index) + ")");
    ComboEdit = index;
}

void Fake_Numerical_Input::Set_ComboOperation_ListIndex(int16_t index) {
    Calls.push_back("Set_ComboOperation_ListIndex(" + std::to_string(index) + ")");
    ComboOperation = index;
}

// A row outside 0 to Nif_Row_Count - 1 reads as empty text, and the setter drops such a write
// silently. Neither fails the test, unlike a bad index in the reference-line lists.
std::string Fake_Numerical_Input::Coordinate_Text(Reference_Axis axis, int16_t row) const {
    if (row < 0 || row >= Nif_Row_Count) return "";
    return axis == Reference_Axis::X ? X_Text[static_cast<std::size_t>(row)] : Y_Text[static_cast<std::size_t>(row)];
}

void Fake_Numerical_Input::Set_Coordinate_Text(Reference_Axis axis, int16_t row, const std::string& text) {
    if (row < 0 || row >= Nif_Row_Count) return;
    (axis == Reference_Axis::X ? X_Text : Y_Text)[static_cast<std::size_t>(row)] = text;
}

// -1 means either that nothing is chosen, the starting value, or that there is no such box.
int16_t Fake_Numerical_Input::ComboOption_ListIndex(int16_t index) const {
    return index >= 0 && index < ComboOption_Count ? ComboOption[static_cast<std::size_t>(index)] : int16_t{-1};
}

std::string Fake_Numerical_Input::TextForwardingSpeed(int16_t operation) const {
    return operation >= 0 && operation < Operation_Count ? Forwarding_Speed[static_cast<std::size_t>(operation)] : std::string();
}

// The target point comes by reference but is left unchanged here; the record shows its value at
// the time of the call.
void Fake_Numerical_Input::CoordinatesSupport(int16_t& target_point, const std::string& called_by) {
    Calls.push_back("CoordinatesSupport(" + std::to_string(target_point) + ", \"" + called_by + "\")");
}

// Copies the values at the moment of the call, so later edits of the Definition do not alter
// earlier entries in Written. Without a State a default snapshot is still added, which keeps one
// entry per call.
void Fake_Undo_Snapshot::Write_Undo_Data_with_Point() {
    Snapshot snap;
    if (State) {
        snap.Selected_Flag = State->Selected_Flag;
        snap.Target_Point = State->Laser_Data_Target_Point;
        snap.Trace_Point = State->Laser_Data_Trace_Point;
        // The counter is itself a step to look at: with a counter of 3, steps 0, 1, 2 and 3 are
        // checked. The second limit keeps the loop from going past step Max_Laser_Data.
        for (int i = 0; i <= State->Laser_Data_Counter && i <= Max_Laser_Data; ++i)
            if (State->Laser_Data[static_cast<std::size_t>(i)].Selected) snap.Selected_Steps.push_back(static_cast<int16_t>(i));
    }
    Written.push_back(std::move(snap));
}

void Fake_Parent_Object::Set_TextBasicLine_Text(Reference_Axis axis, const std::string& text) {
    (axis == Reference_Axis::X ? TextBasicLineX : TextBasicLineY) = text;
    Calls.push_back(std::string(axis == Reference_Axis::X ? "TextBasicLineX" : "TextBasicLineY") + ".Text = " + text);
}

bool Fake_Parent_Object::BasicLine_Process(Reference_Axis axis, const std::string& button_key) {
    Calls.push_back(std::string(axis == Reference_Axis::X ? "BasicLineX_Process(" : "BasicLineY_Process(") +
                    button_key + ")");
    // Without a hook the command reports success but changes no reference line.
    return On_BasicLine_Process ? On_BasicLine_Process(axis, button_key) : true;
}

std::optional<std::string> Fake_File_Chooser::Open_File(const std::string& title, const std::string& filter) {
    Shown.push_back({title, filter, false, ""});
    return Next(false, title);
}

std::optional<std::string> Fake_File_Chooser::Save_File(const std::string& title, const std::string& filter,
                                                        const std::string& preset_name) {
    Shown.push_back({title, filter, true, preset_name});
    return Next(true, title);
}

// Both dialogs draw on this one queue, so the order of Expect and Expect_Save must match the order
// in which the dialogs open. An unexpected opening is answered like a cancel.
std::optional<std::string> Fake_File_Chooser::Next(bool save, const std::string& title) {
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected file chooser: " << title;
        return std::nullopt;
    }
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    // A dialog of the wrong kind fails the test, yet its queued path is used up and returned, so
    // later dialogs still meet their own answers.
    if (answer.Save != save)
        ADD_FAILURE() << (save ? "a save" : "an open") << " dialog where " << (answer.Save ? "a save" : "an open")
                      << " dialog was expected: " << title;
    return answer.Path;
}

// ---- Settings store -------------------------------------------------------------------

void Fake_Parent_Object::Set_DisplayBasicLine(int16_t value) {
    Calls.push_back("Set_DisplayBasicLine(" + std::to_string(value) + ")");
    DisplayBasicLine = value;
}

void Fake_Parent_Object::Restore_MarvokToolbar_Layout(const std::string& layout) {
    Calls.push_back("Restore_MarvokToolbar_Layout(" + layout + ")");
    Toolbar_Layout = layout;
}

namespace {
// Returns a reference, so reading and writing share one choice of member. Width leaves the switch
// and is returned at the end, which gives every path a return value.
float& Measure_Of(Fake_Numerical_Input::Form_Geometry& g, Form_Measure measure) {
    switch (measure) {
    case Form_Measure::Top: return g.Top;
    case Form_Measure::Left: return g.Left;
    case Form_Measure::Height: return g.Height;
    case Form_Measure::Width: break;
    }
    return g.Width;
}
}  // namespace

float Fake_Numerical_Input::Form_Measure_twip(Palette_Form form, Form_Measure measure) const {
    // A copy, because this method is const and Measure_Of takes a changeable reference. The setter
    // must pass the element itself, or its write would be lost.
    auto g = Forms[static_cast<std::size_t>(form)];
    return Measure_Of(g, measure);
}

void Fake_Numerical_Input::Set_Form_Measure_twip(Palette_Form form, Form_Measure measure, float twips) {
    Measure_Of(Forms[static_cast<std::size_t>(form)], measure) = twips;
}

// The box index is checked first because the second check uses it to look up the entry count. A
// refused call leaves the earlier choice in place.
void Fake_Numerical_Input::Set_ComboOption_ListIndex(int16_t index, int16_t list_index) {
    if (index < 0 || index >= ComboOption_Count) {
        ADD_FAILURE() << "No option box " << index;
        return;
    }
    // -1 stands for no choice and is accepted for any box. With the default counts box 0 has 3
    // entries and takes -1 to 2, while box 2 has none and takes only -1.
    if (list_index < -1 || list_index >= ComboOption_Entries[static_cast<std::size_t>(index)]) {
        ADD_FAILURE() << "Option box " << index << " has no entry " << list_index;
        return;
    }
    ComboOption[static_cast<std::size_t>(index)] = list_index;
}

// A box that does not exist reports 0 entries without failing the test, unlike the setter above.
int16_t Fake_Numerical_Input::ComboOption_ListCount(int16_t index) const {
    if (index < 0 || index >= ComboOption_Count) return 0;
    return ComboOption_Entries[static_cast<std::size_t>(index)];
}

// The read is recorded even when nothing is stored. Nothing is returned for a missing key, so a
// caller can tell it from a key stored with empty text.
std::optional<std::string> Fake_Settings_Store::Read(const std::string& section, const std::string& key) {
    const std::string name = section + "/" + key;
    Reads.push_back(name);
    const auto it = Values.find(name);
    if (it == Values.end()) return std::nullopt;
    return it->second;
}

void Fake_Settings_Store::Write(const std::string& section, const std::string& key, const std::string& text) {
    const std::string name = section + "/" + key;
    Writes.push_back(name);
    Values[name] = text;
}

bool Fake_Settings_Store::Sync() {
    // Failed attempts count too. Values is not touched, so written texts stay readable after a
    // failed Sync.
    ++Syncs;
    return !Fail_Sync;
}

// Looks in Values directly, so a test's own check does not show up in Reads.
std::optional<std::string> Fake_Settings_Store::Startup(const std::string& key) const {
    const auto it = Values.find("Startup/" + key);
    if (it == Values.end()) return std::nullopt;
    return it->second;
}

// The bundle holds the addresses of this object's own members, so a Test_Env must stay where it
// was built. A fake is reached through its pointer in S, so a new one needs its own line here.
Test_Env::Test_Env() : D(std::make_unique<Definition>()) {
    // Both logs go to memory from the start, without an Open call on Log_Files; its Trace_Open and
    // Operation_Open therefore still read false.
    Log.Operation_Log = &Operation_Log;
    Log.Trace_Log = &Trace_Log;
    S.Messages = &Messages;
    S.Clock = &Clock;
    S.Program_End = &Program_End;
    S.Log = &Log;
    S.Parent_Object = &Parent;
    S.Data_Files = &Data_Files;
    S.Viewers = &Viewers;
    S.Platform_Info = &Platform_Info;
    S.Sound = &Sound;
    S.Numerical_Input = &Numerical_Input;
    S.Step_Drawing = &Step_Drawing;
    S.Undo_Snapshot = &Undo_Snapshot;
    // Points at the Definition created above. A test that puts another one into D has to set this
    // pointer again.
    Undo_Snapshot.State = D.get();
    S.Work_Area_Scroll = &Work_Area_Scroll;
    S.Make_Sure = &Make_Sure;
    S.File_Chooser = &File_Chooser;
    S.Basic_Line_Move_Question = &Basic_Line_Move_Question;
    S.Settings = &Settings;
    S.Log_Files = &Log_Files;
    S.Instance_Lock = &Instance_Lock;
    S.Processes = &Processes;
    S.Arrangements = &Arrangements;
    S.Option_Dialogs = &Option_Dialogs;
    S.Basic_Line_Addition_Edit_Question = &Basic_Line_Addition_Edit_Question;
    S.Tool_Tip = &Tool_Tip;
    // The drawing of steps draws on the recording surface.
    D->PictureDraw_Object.Set_TargetPicture(*D, S, &Surface);
}

void Fake_Numerical_Input::Set_DisplayFrames(int32_t code) {
    // Large enough for any code: 20 characters up to and including "0x", at most 8 hexadecimal
    // digits, the bracket and the closing zero make 30. A longer text would be cut short by
    // snprintf, not overrun the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "Set_DisplayFrames(0x%X)", static_cast<unsigned>(code));
    Calls.push_back(text);
    Display_Frames = code;
}

// at() throws std::out_of_range for a bad index, and a negative one turns into a huge value that
// is refused as well. Any kind other than Operation is looked up in Edit.
std::string Fake_Arrangements_Texts::Arrangements_Text(Arrangements_Kind kind, int16_t index) const {
    if (kind == Arrangements_Kind::Operation) return Operation.at(static_cast<std::size_t>(index));
    return Edit.at(static_cast<std::size_t>(index));
}

void Fake_Arrangements_Texts::Set_Arrangements_Text(Arrangements_Kind kind, int16_t index, const std::string& text) {
    if (kind == Arrangements_Kind::Operation) Operation.at(static_cast<std::size_t>(index)) = text;
    else Edit.at(static_cast<std::size_t>(index)) = text;
}

// A failed opening is recorded but changes nothing else, so a trace log that was connected before
// stays connected. A successful one starts with no lines, even for a path that already exists.
bool Fake_Log_Files::Open_Trace_Log(const std::string& path) {
    Calls.push_back("Open_Trace_Log(" + path + ")");
    if (Fail_Open_Trace) return false;
    Existing.insert(path);
    trace_.Lines.clear();
    log_.Trace_Log = &trace_;
    Trace_Open = true;
    return true;
}

void Fake_Log_Files::Close_Trace_Log() {
    Calls.push_back("Close_Trace_Log");
    // Detaches only this fake's own sink; another sink that a test has put in its place stays
    // connected.
    if (log_.Trace_Log == &trace_) log_.Trace_Log = nullptr;
    Trace_Open = false;
}

bool Fake_Log_Files::Open_Operation_Log(const std::string& path, bool create_anew) {
    Calls.push_back("Open_Operation_Log(" + path + (create_anew ? ", anew)" : ")"));
    if (Fail_Open_Operation) return false;
    // Without create_anew the earlier lines stay and new ones follow them. There is one sink for
    // all paths, so this also holds when the path differs from the last one.
    if (create_anew) operation_.Lines.clear();
    Existing.insert(path);
    log_.Operation_Log = &operation_;
    Operation_Open = true;
    return true;
}

void Fake_Log_Files::Close_Operation_Log() {
    Calls.push_back("Close_Operation_Log");
    if (log_.Operation_Log == &operation_) log_.Operation_Log = nullptr;
    Operation_Open = false;
}

// Only adds the target path to Existing. It does not ask whether the source exists, and no lines
// are copied.
bool Fake_Log_Files::Copy_Log_File(const std::string& from, const std::string& to) {
    Calls.push_back("Copy_Log_File(" + from + ", " + to + ")");
    Existing.insert(to);
    return true;
}

bool Fake_Log_Files::Delete_Log_File(const std::string& path) {
    Calls.push_back("Delete_Log_File(" + path + ")");
    // erase returns how many paths it removed, 1 or 0, so deleting a file that is not there
    // answers false. Lines already in a sink stay.
    return Existing.erase(path) != 0;
}

// A variable that is not set and one set to empty text look the same to the caller.
std::string Fake_Processes::Environment(const std::string& name) const {
    const auto it = Variables.find(name);
    return it == Variables.end() ? std::string() : it->second;
}

// An empty text means that the program was not found. A test clears or fills Programs to choose
// the outcome.
std::string Fake_Processes::Find_Executable(const std::string& name) const {
    const auto it = Programs.find(name);
    return it == Programs.end() ? std::string() : it->second;
}

}  // namespace marvok::testing
