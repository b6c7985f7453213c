// Scripted fakes of the ports, and a bundle that a test builds its own state
// and services from. The message-box fake fails the test on a box it was not
// told to expect.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/definition.h"
#include "common/ports/file_commands.h"
#include "common/ports/services.h"
#include "support/recording_surface.h"

namespace marvok::testing {

class Fake_Message_Box : public Message_Box_Port {
public:
    struct Expectation {
        std::string Title_Contains;
        Message_Answer Answer;
    };
    // Expects one more box whose title contains the text; it is answered so.
    void Expect(std::string title_contains, Message_Answer answer = Message_Answer::OK) {
        expected_.push_back({std::move(title_contains), answer});
    }
    Message_Answer Show(const Message_Box_Request& request) override;
    // Every box shown, in order.
    std::vector<Message_Box_Request> Shown;
    // Runs while a box is open, before it is answered (what a nested event
    // loop could do meanwhile).
    std::function<void(const Message_Box_Request&)> On_Show;
    bool All_Expected_Shown() const { return expected_.empty(); }

private:
    std::deque<Expectation> expected_;
};

class Fake_Clock : public Clock_Port {
public:
    Clock_Time Now() override { return Time; }
    Clock_Time Time{2026, 12, 14, 9, 5, 7, 0};
};

// Thrown by the fake end of the program, so a test can catch the end. It is
// no std::exception: the program's own handlers of run-time errors must let
// the end pass, as they never see it in a real run.
struct Program_Ended {
    explicit Program_Ended(int code) : Exit_Code(code) {}
    int Exit_Code;
};

class Fake_Program_End : public Program_End_Port {
public:
    [[noreturn]] void End_Program(int exit_code) override { throw Program_Ended(exit_code); }
};

// Records every call; its properties are plain members to set in a test.
class Fake_Parent_Object : public Parent_Object_Type {
public:
    int32_t Picture_Width = 26000;
    int32_t Picture_Height = 26000;
    std::map<ToolBar_Group, int32_t> Masks;
    std::map<Menu_Item, bool> Checked;
    std::map<Menu_Item, bool> Enabled;
    bool Timer_Enabled = false;
    std::vector<std::string> Calls;  // "Display_ToolBar", "Form_Resize", "File_Operation(0)" ...
    std::vector<std::pair<std::string, std::string>> Log_Entries;
    std::string Comment_Text, Comment_Picture;

    int32_t Picture_Width_twip() const override { return Picture_Width; }
    int32_t Picture_Height_twip() const override { return Picture_Height; }
    int32_t ToolBar_Mask(ToolBar_Group g) const override;
    void Set_ToolBar_Mask(ToolBar_Group g, int32_t mask) override { Masks[g] = mask; }
    // The mode is a plain value here: setting it runs no display procedure.
    bool Mode_Design = true;
    bool ToolBarModeDesign() const override { return Mode_Design; }
    void Set_ToolBarModeDesign(bool flag) override { Mode_Design = flag; }
    bool Menu_Checked(Menu_Item item) const override;
    void Set_Menu_Checked(Menu_Item item, bool checked) override { Checked[item] = checked; }
    bool Menu_Enabled(Menu_Item item) const override;
    void Set_Menu_Enabled(Menu_Item item, bool enabled) override { Enabled[item] = enabled; }
    void Display_ToolBar() override { Calls.push_back("Display_ToolBar"); }
    bool Trace_Search_Selected() override;
    void Trace_Operation(int16_t index) override;
    void File_Operation(int16_t index) override;
    // Recorded, then File_Operation as the window's item runs it.
    void mnu_File_C_Item_Click(int16_t index) override;
    void Form_Resize() override { Calls.push_back("Form_Resize"); }
    void mnu_Edit_C_Item_Click(int16_t index) override;
    void mnu_Edit_Select_C_Item_Click(int16_t index) override;
    void Write_LogFile(const std::string& title, const std::string& message) override;
    [[noreturn]] void Marvok_End_Process() override;
    // Runs as the end process when set (the main window's own end); the
    // fake then ends the program all the same.
    std::function<void()> On_End_Process;
    void Set_BackUpTimer_Enabled(bool enabled) override { Timer_Enabled = enabled; }
    bool BackUpTimer_Enabled() const override { return Timer_Enabled; }
    void Set_Focus() override { Calls.push_back("Set_Focus"); }
    // Ctrl-key shortcuts
    void Undo(int16_t index) override;
    void Change_Select_Data(int16_t index) override;
    void Laser_Data_DeleteBack() override { Calls.push_back("Laser_Data_DeleteBack"); }
    // Window helpers: centring and work-area scrolling
    Window_State Main_State = Window_State::Normal;
    double Inner_Width = 12000, Inner_Height = 9000;
    double Screen_Width = 19200, Screen_Height = 14400;
    int32_t Picture_Left = 0, Picture_Top = 0;
    int32_t Container_Width = 9000, Container_Height = 9000;
    Scroll_Bar_Values HScrollbar{0, 17000, 0}, VScrollbar{0, 17000, 0};
    Window_State Main_Window_State() const override { return Main_State; }
    double Inner_Width_twip() const override { return Inner_Width; }
    double Inner_Height_twip() const override { return Inner_Height; }
    double Screen_Width_twip() const override { return Screen_Width; }
    double Screen_Height_twip() const override { return Screen_Height; }
    int32_t Picture_Left_twip() const override { return Picture_Left; }
    void Set_Picture_Left_twip(int32_t left) override { Picture_Left = left; }
    int32_t Picture_Top_twip() const override { return Picture_Top; }
    void Set_Picture_Top_twip(int32_t top) override { Picture_Top = top; }
    int32_t Container_Width_twip() const override { return Container_Width; }
    int32_t Container_Height_twip() const override { return Container_Height; }
    Scroll_Bar_Values Scroll_Bar(Scroll_Axis axis) const override {
        return axis == Scroll_Axis::Horizontal ? HScrollbar : VScrollbar;
    }
    void Set_Scroll_Bar_Value(Scroll_Axis axis, int32_t value) override {
        (axis == Scroll_Axis::Horizontal ? HScrollbar : VScrollbar).Value = value;
    }

    void Set_Comment(const std::string& text, const std::string& picture_key) override {
        Comment_Text = text;
        Comment_Picture = picture_key;
    }
    bool Trace_Search_Selected_Result = false;
    // Reference-line panel
    std::string TextBasicLine_Text(Reference_Axis axis) const override {
        return axis == Reference_Axis::X ? TextBasicLineX : TextBasicLineY;
    }
    std::string TextBasicLineX = "0";
    std::string TextBasicLineY = "0";
    // The items of each combo box and its ListIndex.
    void ComboBasicLine_Clear(Reference_Axis axis) override;
    void ComboBasicLine_AddItem(Reference_Axis axis, const std::string& name, int16_t index) override;
    void Set_ComboBasicLine_ListIndex(Reference_Axis axis, int16_t index) override;
    std::map<Reference_Axis, std::vector<std::string>> Combo_Items;
    std::map<Reference_Axis, int16_t> Combo_ListIndex;
    // Reference lines: moving and deleting
    void ComboBasicLine_RemoveItem(Reference_Axis axis, int16_t index) override;
    void ComboBasicLine_Set_List(Reference_Axis axis, int16_t index, const std::string& name) override;
    // Inserting steps: ComboBasicLineX.ListIndex / ComboBasicLineY.ListIndex
    // as last set (0 until then).
    int16_t ComboBasicLine_ListIndex(Reference_Axis axis) const override {
        const auto it = Combo_ListIndex.find(axis);
        return it == Combo_ListIndex.end() ? int16_t{0} : it->second;
    }

    // ---- Job data file and NC program file --------------------------------
    // Every label and bar value of the progress window, in order; the bar as
    // "bar <rate>".
    std::vector<std::string> Progress;
    bool Progress_Shown = false;
    bool Wait_Cursor = false;
    int Wait_Cursor_Changes = 0;
    void Show_GraphDrawProgress(const std::string& label) override {
        Progress_Shown = true;
        Progress.push_back(label);
    }
    void Set_GraphDrawProgress_Label(const std::string& label) override { Progress.push_back(label); }
    void Set_GraphProgressBar(int16_t rate) override { Progress.push_back("bar " + std::to_string(rate)); }
    void Unload_GraphDrawProgress() override { Progress_Shown = false; }
    void Set_Wait_Cursor(bool waiting) override {
        Wait_Cursor = waiting;
        ++Wait_Cursor_Changes;
    }

    // ---- File insert: the reference-line panel's commands -------------------
    // Recorded in Calls as "TextBasicLineX.Text = 12.5" and
    // "BasicLineX_Process(BasicLine_Addition_X)". On_BasicLine_Process (when
    // set) carries the command out and gives its result; otherwise True.
    void Set_TextBasicLine_Text(Reference_Axis axis, const std::string& text) override;
    bool BasicLine_Process(Reference_Axis axis, const std::string& button_key) override;
    std::function<bool(Reference_Axis, const std::string&)> On_BasicLine_Process;

    // ---- Settings store ---------------------------------------------------------
    // DisplayBasicLine is stored and each set recorded in Calls as
    // "Set_DisplayBasicLine(2)". Bars are shown, on top and at the bottom
    // until set. The toolbar layout is a plain text; each restore is
    // recorded in Calls as "Restore_MarvokToolbar_Layout(<text>)".
    void Set_DisplayBasicLine(int16_t value) override;
    bool Bar_Visible(Main_Bar bar) const override { return Bars[Bar_Slot(bar)].Visible; }
    void Set_Bar_Visible(Main_Bar bar, bool visible) override { Bars[Bar_Slot(bar)].Visible = visible; }
    int16_t Bar_Align(Main_Bar bar) const override { return Bars[Bar_Slot(bar)].Align; }
    void Set_Bar_Align(Main_Bar bar, int16_t align) override { Bars[Bar_Slot(bar)].Align = align; }
    std::string MarvokToolbar_Layout() const override { return Toolbar_Layout; }
    void Restore_MarvokToolbar_Layout(const std::string& layout) override;
    bool MarvokToolbar_AllowCustomize() const override { return Toolbar_AllowCustomize; }
    struct Bar_State {
        bool Visible = true;
        int16_t Align = 1;
    };
    static std::size_t Bar_Slot(Main_Bar bar) { return bar == Main_Bar::MarvokCoolBar ? 0 : 1; }
    std::array<Bar_State, 2> Bars{Bar_State{true, 1}, Bar_State{true, 2}};
    std::string Toolbar_Layout;
    bool Toolbar_AllowCustomize = true;

    // ---- File commands and automatic backup ------------------------------------
    // Recorded in Calls by name. On_File_Operation (when set) carries a File
    // command out after it was recorded; On_TitleBar_Display (when set)
    // writes the caption as the real window does.
    void TitleBar_Display() override {
        Calls.push_back("TitleBar_Display");
        if (On_TitleBar_Display) On_TitleBar_Display();
    }
    std::function<void()> On_TitleBar_Display;
    void Initialize_ToolBar() override { Calls.push_back("Initialize_ToolBar"); }

    // ---- Work-area layout -----------------------------------------------------------
    // Runs after mnu_Edit_C_Item_Click is recorded, for tests that need the
    // palette's edit kind to follow the menu.
    std::function<void(int16_t)> On_Edit_C_Item_Click;

    // ---- NC output details dialog ------------------------------------------------
    // Recorded in Calls by name.
    void Evacuate_NCSetting_Renewed_by_File_Read() override {
        Calls.push_back("Evacuate_NCSetting_Renewed_by_File_Read");
    }
    std::function<void(int16_t)> On_File_Operation;
};

class Fake_Data_Files : public Data_File_Services {
public:
    void Wait_AutoBackUp() override { Calls.push_back("Wait_AutoBackUp"); }
    void BakuUp_Write() override { Calls.push_back("BakuUp_Write"); }
    bool File_Read_Marvok_Data(bool new_file_read_flag, const std::string& open_file_name,
                               int16_t& laser_data_counter_work, int16_t& group_counter) override;
    std::vector<std::string> Calls;
    // What the next File_Read_Marvok_Data answers; a test fills the read
    // buffer itself.
    bool Read_Result = true;
    int16_t Read_Count = 0;
    int16_t Read_Group_Counter = 0;
};

class Fake_Viewers : public Viewer_Port {
public:
    void Debug_Laser_Data() override { Calls.push_back("Debug_Laser_Data"); }
    void Debug_Laser_Data_Sub() override { Calls.push_back("Debug_Laser_Data_Sub"); }
    void Make_NC_Data_Display() override { Calls.push_back("Make_NC_Data_Display"); }
    std::vector<std::string> Calls;
};

// System questions: the Linux answers unless a test sets others.
class Fake_Platform_Info : public Platform_Info_Port {
public:
    bool Windows9x_Family() const override { return Windows9x; }
    bool Built_Program() const override { return Built; }
    bool Windows9x = false;
    bool Built = true;
    // No screen unless a test sets some.
    std::vector<Screen_Area_twip> Available_Screen_Areas() const override { return Screens; }
    std::vector<Screen_Area_twip> Screens;
    // Start-up: true colour, and folders a test sets.
    int Display_Colour_Bits() const override { return Colour_Bits; }
    std::string Data_Folder() const override { return Data; }
    std::string Share_Folder() const override { return Share; }
    int Colour_Bits = 24;
    std::string Data = "/home/operator/.local/share/Marvok";
    std::string Share = "/usr/share/marvok";
};

// A player that plays nothing: it records requests and answers from its
// settings. A sound "plays" until the test says it ended.
class Fake_Sound_Player : public Sound_Player_Port {
public:
    bool Play_Sound(const std::string& path, bool loop) override;
    void Stop_Sound() override { Playing = false; }
    bool Media_Open(const std::string& path) override;
    bool Media_Is_Open() const override { return Open_Path.has_value(); }
    void Media_Close() override { Open_Path.reset(); Media_Playing = false; }
    int32_t Media_Length_ms() const override { return Length_ms; }
    int32_t Media_Position_ms() const override { return Position_ms; }
    void Media_Seek_ms(int32_t position) override { Position_ms = position; }
    void Media_Play() override { Media_Playing = true; }
    void Media_Pause() override { Media_Playing = false; }
    void Media_Stop() override { Media_Playing = false; }

    bool Has_Output = true;       // false: like a machine without audio
    // Every event sound ends as soon as it started, so that each request
    // of a run is recorded.
    bool Ends_At_Once = false;
    bool Playing = false;         // an event sound is playing
    bool Playing_Loop = false;
    std::vector<std::string> Played;  // every sound that started
    std::optional<std::string> Open_Path;
    bool Media_Playing = false;
    int32_t Length_ms = 0;
    int32_t Position_ms = 0;
};

// The palettes: plain values that a test sets and reads; focus changes,
// setters that run a handler and refills are recorded. The option palette's
// visibility is set by the test.
class Fake_Numerical_Input : public Numerical_Input_Services {
public:
    // Ctrl-key shortcuts
    void NumericalInputForm_SetFocus() override { Calls.push_back("NumericalInputForm_SetFocus"); }
    void Set_ComboEdit_ListIndex(int16_t index) override;
    void Set_ComboOperation_ListIndex(int16_t index) override;
    bool OperationOptionForm_Visible() const override { return Option_Form_Visible; }
    void OperationOptionForm_SetFocus() override { Calls.push_back("OperationOptionForm_SetFocus"); }
    bool Option_Form_Visible = true;
    // Step debug viewer
    void NumericalInputForm_SetAlwaysFocus() override { Calls.push_back("NumericalInputForm_SetAlwaysFocus"); }

    // Selection, trace stepping and coordinate texts
    int16_t ComboEdit_ListIndex() const override { return ComboEdit; }
    int16_t ComboOperation_ListIndex() const override { return ComboOperation; }
    std::string Coordinate_Text(Reference_Axis axis, int16_t row) const override;
    void Set_Coordinate_Text(Reference_Axis axis, int16_t row, const std::string& text) override;
    // The frame name of every row; a focus request is recorded as "Focus_Box(X, 8)".
    const std::string& Frame_Name(int16_t) const override { return Row_Name; }
    void Focus_Box(Reference_Axis axis, int16_t row) override {
        Calls.push_back(std::string("Focus_Box(") + (axis == Reference_Axis::X ? "X" : "Y") + ", " +
                        std::to_string(row) + ")");
    }
    std::string Row_Name = "ｺｰﾄﾞ";
    int16_t ComboOption_ListIndex(int16_t index) const override;
    std::string TextForwardingSpeed(int16_t operation) const override;
    void CoordinatesSupport(int16_t& target_point, const std::string& called_by) override;

    int16_t ComboEdit = 3;  // insert
    int16_t ComboOperation = 0;
    std::array<std::string, Nif_Row_Count> X_Text{};
    std::array<std::string, Nif_Row_Count> Y_Text{};
    std::array<int16_t, ComboOption_Count> ComboOption = [] {
        std::array<int16_t, ComboOption_Count> a{};
        a.fill(-1);
        return a;
    }();
    std::array<std::string, Operation_Count> Forwarding_Speed{};
    std::vector<std::string> Calls;  // "Set_ComboEdit_ListIndex(3)", "CoordinatesSupport(6, \"\")" ...

    // Reference-line lists: the items of each point row's box per axis.
    void Reference_List_Clear(Reference_Axis axis, int16_t row) override { Lists[{axis, row}].clear(); }
    void Reference_List_AddItem(Reference_Axis axis, int16_t row, const std::string& name, int16_t index) override;
    std::map<std::pair<Reference_Axis, int16_t>, std::vector<std::string>> Lists;
    // Reference lines: moving and deleting. The OK command only records that
    // it was pressed; tests of the line move use a palette whose OK edits.
    void Reference_List_RemoveItem(Reference_Axis axis, int16_t row, int16_t index) override;
    void Reference_List_Set_Item(Reference_Axis axis, int16_t row, int16_t index, const std::string& name) override;
    void cmdOK_Click() override { Calls.push_back("cmdOK_Click"); }

    // Layout word of the numerical input palette: stored as given; each set
    // recorded as "Set_DisplayFrames(0x4000000)".
    int32_t DisplayFrames() const override { return Display_Frames; }
    void Set_DisplayFrames(int32_t code) override;
    int32_t Display_Frames = 0;

    // Settings store: each palette's position and size, and the entry count
    // of each option list (the option palette's own lists). Setting an
    // option's list index outside its list fails the test, as the real list
    // refuses it.
    struct Form_Geometry {
        float Top = 0;
        float Left = 0;
        float Height = 3000;
        float Width = 3000;
    };
    float Form_Measure_twip(Palette_Form form, Form_Measure measure) const override;
    void Set_Form_Measure_twip(Palette_Form form, Form_Measure measure, float twips) override;
    void Set_ComboOption_ListIndex(int16_t index, int16_t list_index) override;
    int16_t ComboOption_ListCount(int16_t index) const override;
    std::array<Form_Geometry, 4> Forms{};
    // Work-area pointer: the coordinates palette's pointer readouts.
    void Set_XMousePointer_Text(const std::string& text) override { XMousePointer = text; }
    void Set_YMousePointer_Text(const std::string& text) override { YMousePointer = text; }
    std::string XMousePointer, YMousePointer;
    std::array<int16_t, ComboOption_Count> ComboOption_Entries{3, 40, 0, 3, 40, 2, 2, 4, 3, 2, 2, 0, 2, 2,
                                                               0, 2, 4, 3, 2, 40, 0, 0, 0, 0, 0, 0, 0};
};

// ---- Start-up and shut-down ---------------------------------------------------------

// The explanation palette's fourteen texts.
class Fake_Arrangements_Texts : public Operation_Arrangements_Texts {
public:
    std::string Arrangements_Text(Arrangements_Kind kind, int16_t index) const override;
    void Set_Arrangements_Text(Arrangements_Kind kind, int16_t index, const std::string& text) override;
    std::array<std::string, Operation_Count> Operation{};
    std::array<std::string, Edit_Kind_Count> Edit{};
};

// The log files in memory: an open log's lines go to the test's memory
// sink. The files that exist are a set of paths; creating a log anew
// empties its sink. Every call is recorded ("Open_Trace_Log(path)" ...).
class Fake_Log_Files : public Log_File_Port {
public:
    Fake_Log_Files(Log_Service& log, Memory_Line_Sink& operation, Memory_Line_Sink& trace)
        : log_(log), operation_(operation), trace_(trace) {}
    bool Open_Trace_Log(const std::string& path) override;
    void Close_Trace_Log() override;
    bool Open_Operation_Log(const std::string& path, bool create_anew) override;
    void Close_Operation_Log() override;
    bool Log_File_Exists(const std::string& path) override { return Existing.count(path) != 0; }
    bool Copy_Log_File(const std::string& from, const std::string& to) override;
    bool Delete_Log_File(const std::string& path) override;

    std::set<std::string> Existing;
    std::vector<std::string> Calls;
    bool Fail_Open_Trace = false;
    bool Fail_Open_Operation = false;
    bool Trace_Open = false;
    bool Operation_Open = false;

private:
    Log_Service& log_;
    Memory_Line_Sink& operation_;
    Memory_Line_Sink& trace_;
};

// The one-instance lock: held by another instance while Held_Elsewhere.
class Fake_Instance_Lock : public Instance_Lock_Port {
public:
    bool Try_Lock() override {
        if (Held_Elsewhere) return false;
        Locked = true;
        return true;
    }
    void Release() override { Locked = false; }
    bool Held_Elsewhere = false;
    bool Locked = false;
};

// Programs started, the environment and the programs on the search path.
class Fake_Processes : public Process_Port {
public:
    struct Started {
        std::string Program;
        std::vector<std::string> Arguments;
    };
    bool Start_Detached(const std::string& program, const std::vector<std::string>& arguments) override {
        Starts.push_back({program, arguments});
        return Start_Succeeds;
    }
    std::string Environment(const std::string& name) const override;
    std::string Find_Executable(const std::string& name) const override;
    std::vector<Started> Starts;
    bool Start_Succeeds = true;
    std::map<std::string, std::string> Variables;
    // Program names and the full paths they are found at.
    std::map<std::string, std::string> Programs{{"xdg-open", "/usr/bin/xdg-open"}};
};

// ---- Settings store ---------------------------------------------------------------

// The store as a map of texts. Every read and write is recorded in order as
// "Section/Key"; Sync fails while Fail_Sync is set.
class Fake_Settings_Store : public Settings_Store {
public:
    std::optional<std::string> Read(const std::string& section, const std::string& key) override;
    void Write(const std::string& section, const std::string& key, const std::string& text) override;
    bool Sync() override;
    std::string Location() const override { return "/home/operator/.config/Marvok/Marvok.ini"; }

    // Values by "Section/Key".
    std::map<std::string, std::string> Values;
    std::vector<std::string> Reads;
    std::vector<std::string> Writes;
    int Syncs = 0;
    bool Fail_Sync = false;
    // The value under a key of section "Startup", or nothing.
    std::optional<std::string> Startup(const std::string& key) const;
    void Set_Startup(const std::string& key, const std::string& text) { Values["Startup/" + key] = text; }
};

// ---- Edit confirmation --------------------------------------------------------

// The edit confirmation window: answers from a queue, records every layout
// shown, and fails the test on a showing it was not told to expect.
class Fake_Make_Sure : public Make_Sure_Port {
public:
    void Expect(Make_Sure_Choice choice, bool not_display_ticked = false) {
        answers_.push_back({choice, not_display_ticked});
    }
    Make_Sure_Answer Show(const Make_Sure_Layout& layout, bool keep_position) override;
    std::vector<Make_Sure_Layout> Shown;
    std::vector<bool> Keep_Position;
    bool All_Expected_Shown() const { return answers_.empty(); }

private:
    std::deque<Make_Sure_Answer> answers_;
};

// ---- File insert -----------------------------------------------------------------

// The open-file dialog: answers from a queue (nothing = cancel), records every
// opening, and fails the test on an opening it was not told to expect.
// The save-file dialog likewise (Expect_Save); an open dialog where a save
// dialog was expected, or the other way round, fails the test.
class Fake_File_Chooser : public File_Chooser_Port {
public:
    void Expect(std::optional<std::string> answer) { answers_.push_back({false, std::move(answer)}); }
    void Expect_Save(std::optional<std::string> answer) { answers_.push_back({true, std::move(answer)}); }
    std::optional<std::string> Open_File(const std::string& title, const std::string& filter) override;
    std::optional<std::string> Save_File(const std::string& title, const std::string& filter,
                                         const std::string& preset_name) override;
    struct Opening {
        std::string Title;
        std::string Filter;
        bool Save = false;
        std::string Preset_Name;
    };
    std::vector<Opening> Shown;
    bool All_Expected_Shown() const { return answers_.empty(); }

private:
    struct Answer {
        bool Save;
        std::optional<std::string> Path;
    };
    std::optional<std::string> Next(bool save, const std::string& title);
    std::deque<Answer> answers_;
};

// ---- File commands --------------------------------------------------------------

// Records every command by name ("File_New", "File_Save",
// "Save_Changes_Before_Dropping(<place>)", "PutBack_Setting_Renewed_by_File_Read(<words>)"
// ...); File_Save answers Save_Result and the save question Go_On.
class Fake_File_Commands : public File_Commands {
public:
    void File_New() override { Calls.push_back("File_New"); }
    void File_Open() override { Calls.push_back("File_Open"); }
    void File_OverWrite() override { Calls.push_back("File_OverWrite"); }
    std::string File_Save() override {
        Calls.push_back("File_Save");
        return Save_Result;
    }
    bool Save_Changes_Before_Dropping(const std::string& place) override {
        Calls.push_back("Save_Changes_Before_Dropping(" + place + ")");
        return Go_On;
    }
    void BackUpTimer_Timer() override { Calls.push_back("BackUpTimer_Timer"); }
    void BackUp_Read() override { Calls.push_back("BackUp_Read"); }
    void Evacuate_Setting_Renewed_by_File_Read() override { Calls.push_back("Evacuate_Setting_Renewed_by_File_Read"); }
    void Evacuate_NCSetting_Renewed_by_File_Read() override {
        Calls.push_back("Evacuate_NCSetting_Renewed_by_File_Read");
    }
    void PutBack_Setting_Renewed_by_File_Read(const std::string& title_words) override {
        Calls.push_back("PutBack_Setting_Renewed_by_File_Read(" + title_words + ")");
    }
    std::vector<std::string> Calls;
    std::string Save_Result;
    bool Go_On = true;
};

// ---- Reference-line move ------------------------------------------------------

// The per-group question of a line move: answers from a queue, records every
// question, and fails the test on a question it was not told to expect.
class Fake_Basic_Line_Move_Question : public Basic_Line_Move_Question_Port {
public:
    void Expect(std::string answer) { answers_.push_back(std::move(answer)); }
    std::string Ask(const std::string& question) override;
    std::vector<std::string> Asked;
    bool All_Expected_Shown() const { return answers_.empty(); }

private:
    std::deque<std::string> answers_;
};

// ---- Option dialogs ---------------------------------------------------------------

// The settings dialogs as the menu commands open them: records every
// opening ("Show_Edit_Details_Option(3)"); On_Show (when set) stands for
// what the operator does in the dialog, such as an OK that changes memory.
class Fake_Option_Dialogs : public Option_Dialogs_Port {
public:
    void Show_BackUp_Setting() override { Shown("Show_BackUp_Setting"); }
    void Show_WorkSize_Setting() override { Shown("Show_WorkSize_Setting"); }
    void Show_Edit_Details_Option(int16_t tab) override {
        Shown("Show_Edit_Details_Option(" + std::to_string(tab) + ")");
    }
    void Show_Marvok_Setting() override { Shown("Show_Marvok_Setting"); }
    // NC output details
    void Show_NC_Details_Option(int16_t tab) override { Shown("Show_NC_Details_Option(" + std::to_string(tab) + ")"); }
    // Origin
    void Show_Origin_Set_Form() override { Shown("Show_Origin_Set_Form"); }
    // Sounds
    void Show_SoundFile_Select() override { Shown("Show_SoundFile_Select"); }
    // Display details
    void Show_Details_Option(int16_t tab) override { Shown("Show_Details_Option(" + std::to_string(tab) + ")"); }
    std::vector<std::string> Calls;
    std::function<void(const std::string&)> On_Show;

private:
    void Shown(const std::string& call) {
        Calls.push_back(call);
        if (On_Show) On_Show(call);
    }
};

// ---- Reference-line entry: add or change ---------------------------------------

// The add-or-change question: answers from a queue, records every question
// as "X 1" (axis and chosen line), and fails the test on a question it was
// not told to expect.
class Fake_Basic_Line_Addition_Edit_Question : public Basic_Line_Addition_Edit_Question_Port {
public:
    void Expect(std::string answer) { answers_.push_back(std::move(answer)); }
    std::string Ask(const std::string& x_y, int16_t basic_line_list_index) override;
    std::vector<std::string> Asked;
    bool All_Expected_Shown() const { return answers_.empty(); }

private:
    std::deque<std::string> answers_;
};

// ---- Selection, trace stepping and coordinate texts ------------------------

// Records every step drawn, in order; On_Draw (when set) sees each call
// while the record list is as the caller left it.
class Fake_Step_Drawing : public Step_Drawing_Port {
public:
    void Draw_Laser_Data(int16_t target_point) override {
        Drawn.push_back(target_point);
        if (On_Draw) On_Draw(target_point);
    }
    std::vector<int16_t> Drawn;
    std::function<void(int16_t)> On_Draw;
};

// Records what the current undo snapshot was overwritten with.
class Fake_Undo_Snapshot : public Undo_Snapshot_Port {
public:
    struct Snapshot {
        bool Selected_Flag = false;
        int16_t Target_Point = 0;
        int16_t Trace_Point = 0;
        std::vector<int16_t> Selected_Steps;  // steps 0..counter marked Selected
    };
    void Write_Undo_Data_with_Point() override;
    const Definition* State = nullptr;  // set by Test_Env
    std::vector<Snapshot> Written;
};

class Fake_Work_Area_Scroll : public Work_Area_Scroll_Port {
public:
    void Set_ScrollBar_Value(const Coordinates_Type& point) override { Points.push_back(point); }
    std::vector<Coordinates_Type> Points;
};

// ---- Tool tip ---------------------------------------------------------------------

// The tool-tip window: its text, and every text set, in order.
class Fake_Tool_Tip : public Tool_Tip_Port {
public:
    std::string ShowToolTip() const override { return Text; }
    void Set_ShowToolTip(const std::string& text) override {
        Text = text;
        Sets.push_back(text);
    }
    std::string Text;
    std::vector<std::string> Sets;
};

// One test's own state and services, wired together. Definition is large,
// so it lives on the heap.
struct Test_Env {
    Test_Env();
    std::unique_ptr<Definition> D;
    Fake_Message_Box Messages;
    Fake_Clock Clock;
    Fake_Program_End Program_End;
    Memory_Line_Sink Operation_Log;
    Memory_Line_Sink Trace_Log;
    Log_Service Log;
    Fake_Parent_Object Parent;
    Fake_Data_Files Data_Files;
    Fake_Viewers Viewers;
    Fake_Platform_Info Platform_Info;
    Fake_Sound_Player Sound;
    Fake_Numerical_Input Numerical_Input;
    // Selection, trace stepping and coordinate texts
    Fake_Step_Drawing Step_Drawing;
    Fake_Undo_Snapshot Undo_Snapshot;
    Fake_Work_Area_Scroll Work_Area_Scroll;
    // Edit confirmation
    Fake_Make_Sure Make_Sure;
    // File insert
    Fake_File_Chooser File_Chooser;
    // Reference-line move
    Fake_Basic_Line_Move_Question Basic_Line_Move_Question;
    // Settings store
    Fake_Settings_Store Settings;
    // Start-up and shut-down
    Fake_Log_Files Log_Files{Log, Operation_Log, Trace_Log};
    Fake_Instance_Lock Instance_Lock;
    Fake_Processes Processes;
    Fake_Arrangements_Texts Arrangements;
    // Option dialogs
    Fake_Option_Dialogs Option_Dialogs;
    // Reference-line entry: add or change
    Fake_Basic_Line_Addition_Edit_Question Basic_Line_Addition_Edit_Question;
    // Tool tip
    Fake_Tool_Tip Tool_Tip;
    // The work-area picture the drawing primitive draws on.
    Recording_Surface Surface;
    Services S;

    Definition& d() { return *D; }
    // Turns the trace log on, as the main window does after opening it.
    void Trace_On() {
        D->ManagementLogFile_Open_Flag = true;
        D->ManagementLogFile = true;
    }
};

}  // namespace marvok::testing
