// The main window's services, as the library and the engine reach them
// (`Parent_Object`). The main window implements this; tests use a recording
// fake. Plain switches are data members (they are the window's public
// properties); anything with an effect on the screen is a virtual call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace marvok {

// Toolbar button groups of the main toolbar. Bit i of a mask: button i is
// pressed and its menu item checked; bit 16 + i: both are enabled.
enum class ToolBar_Group { File, Undo, EditSelect, Edit, DeleteBack, Coordinates, Operation, Trace };

// Menu items that the engine reads or writes by name.
enum class Menu_Item {
    Option_Make_sure_Display,   // mnu_Option_Make_sure_Display_Item
    DeleteBack_0,               // mnu_DeleteBack_C_Item(0)
    Edit_Select_Next,           // mnu_Edit_Select_C_Item(2)
    Process_Metal,              // mnu_Process_Metal_Item
    Tools_DisplayNCData,        // mnu_Tools_DisplayNCData_Item
    Tools_DebugLaserData,       // mnu_Tools_DebugLaserData_Item
    Display_Numerical_input,    // mnu_Display_Numerical_input_Item
    Display_Operation_option,   // mnu_Display_Operation_option_Item

    // ---- Settings store: the items the stored settings check or enable ----
    Display_Toolbar,                  // mnu_Display_Toolbar_Item
    Display_Statusbar,                // mnu_Display_Statusbar_Item
    Display_Coordinates,              // mnu_Display_Coordinates_Item
    Display_Operation_arrangements,   // mnu_Display_Operation_arrangements_Item
    Process_Plastic,                  // mnu_Process_Plastic_Item
    Option_Sound,                     // mnu_Option_Sound_Item
    Tools_WriteLogFile,               // mnu_Tools_WriteLogFile_Item
    Tools_WriteManagementLogFile,     // mnu_Tools_WriteManagementLogFile_Item
    File_End_RegNoSave,               // mnu_File_End_RegNoSave_Item

    // ---- Work-area scale and size: the display of the scale and the work size ----
    GridRate_0,         // mnu_GridRate_C_Item(0) "×(1/1)"
    GridRate_1,         // mnu_GridRate_C_Item(1) "×(1/2)"
    GridRate_2,         // mnu_GridRate_C_Item(2) "×(1/4)"
    GridRate_3,         // mnu_GridRate_C_Item(3) "×(1/8)"
    WorkSize_UpDown_0,  // mnu_WorkSize_UpDown_C_Item(0), shrink
    WorkSize_UpDown_1,  // mnu_WorkSize_UpDown_C_Item(1), enlarge
};

// The two bars of the main window that the settings show, hide and dock.
// Docking edges: 1 top, 2 bottom, 3 left, 4 right.
enum class Main_Bar { MarvokCoolBar, MarvokStatusBar };

enum class Reference_Axis { X, Y };

// A window's state: normal, minimised or maximised.
enum class Window_State { Normal, Minimized, Maximized };

// The work area's two scroll bars; Min, Max and Value are twips.
enum class Scroll_Axis { Horizontal, Vertical };
struct Scroll_Bar_Values {
    int32_t Min = 0;
    int32_t Max = 0;
    int32_t Value = 0;
};

class Parent_Object_Type {
public:
    virtual ~Parent_Object_Type() = default;

    // ---- Properties and switches ----------------------------------------
    bool SoundOn = true;
    bool LogFileWrite = false;
    bool SaveFormDisplayPosition = false;
    bool ShowHint_Support = true;
    bool AdjustScrollBarValue_Support = false;
    bool NumericalInputForm_AlwaysSetFocus_Support = false;
    bool AutoBackUp = false;
    int16_t AutoBackUpTime = 5;
    int16_t AutoBackUpTimeCounter = 5;
    bool NowAutoBackUp = false;
    int16_t DisplayBasicLine = 2;

    // ---- Work area ---------------------------------------------------------
    // picPicture.Width and .Height in twips, read anew at every conversion.
    virtual int32_t Picture_Width_twip() const = 0;
    virtual int32_t Picture_Height_twip() const = 0;

    // ---- Toolbar and menus -------------------------------------------------
    virtual int32_t ToolBar_Mask(ToolBar_Group group) const = 0;
    virtual void Set_ToolBar_Mask(ToolBar_Group group, int32_t mask) = 0;
    // True in the data design mode, False in the drawing view. Setting it
    // sets the mode button and the Mode menu and runs the new mode's display.
    virtual bool ToolBarModeDesign() const = 0;
    virtual void Set_ToolBarModeDesign(bool flag) = 0;
    virtual bool Menu_Checked(Menu_Item item) const = 0;
    virtual void Set_Menu_Checked(Menu_Item item, bool checked) = 0;
    virtual bool Menu_Enabled(Menu_Item item) const = 0;
    virtual void Set_Menu_Enabled(Menu_Item item, bool enabled) = 0;

    // ---- Procedures ----------------------------------------------------------
    virtual void Display_ToolBar() = 0;
    virtual bool Trace_Search_Selected() = 0;
    virtual void Trace_Operation(int16_t index) = 0;
    virtual void File_Operation(int16_t index) = 0;
    // The File menu's item (0 New, 1 Open, 2 Save, 3 Save As) as a click
    // runs it: the item's Ctrl-key hint, then File_Operation.
    virtual void mnu_File_C_Item_Click(int16_t index) = 0;
    virtual void Form_Resize() = 0;
    virtual void mnu_Edit_C_Item_Click(int16_t index) = 0;
    virtual void mnu_Edit_Select_C_Item_Click(int16_t index) = 0;
    // Writes an operation-log entry while the log is being recorded.
    virtual void Write_LogFile(const std::string& message_title, const std::string& message) = 0;
    // The orderly end of the program; never returns.
    [[noreturn]] virtual void Marvok_End_Process() = 0;
    virtual void Set_BackUpTimer_Enabled(bool enabled) = 0;
    virtual bool BackUpTimer_Enabled() const = 0;
    // Gives the main window the keyboard focus.
    virtual void Set_Focus() = 0;

    // ---- Ctrl-key shortcuts ------------------------------------------------------
    // The engine commands behind the Undo, EditSelect and DeleteBack toolbar
    // groups, as the main window runs them: Undo 0 undo, 1 redo;
    // Change_Select_Data 0 back, 1 clear, 2 ahead; Laser_Data_DeleteBack
    // deletes the last drawn group.
    virtual void Undo(int16_t index) = 0;
    virtual void Change_Select_Data(int16_t index) = 0;
    virtual void Laser_Data_DeleteBack() = 0;

    // ---- Reference-line panel ----------------------------------------------
    // TextBasicLineX.Text / TextBasicLineY.Text: the position of the line
    // chosen in the axis's combo box, from which plain-number coordinates
    // of the palette's point rows are measured.
    virtual std::string TextBasicLine_Text(Reference_Axis axis) const = 0;
    // ComboBasicLineX, ComboBasicLineY: item i of an axis's combo box names
    // line i of that axis.
    virtual void ComboBasicLine_Clear(Reference_Axis axis) = 0;
    virtual void ComboBasicLine_AddItem(Reference_Axis axis, const std::string& name, int16_t index) = 0;
    // Sets ListIndex and runs the box's click handler, as setting it from
    // code always did; the handler records the choice in BasicLineX_Index
    // or BasicLineY_Index.
    virtual void Set_ComboBasicLine_ListIndex(Reference_Axis axis, int16_t index) = 0;
    // ListIndex of the axis's combo box: the line chosen (-1 when none),
    // which every new step keeps as its base.
    virtual int16_t ComboBasicLine_ListIndex(Reference_Axis axis) const = 0;
    // ---- Reference lines: moving and deleting ---------------------------------
    // RemoveItem index, and List(index) := name, of the axis's combo box.
    virtual void ComboBasicLine_RemoveItem(Reference_Axis axis, int16_t index) = 0;
    virtual void ComboBasicLine_Set_List(Reference_Axis axis, int16_t index, const std::string& name) = 0;
    // Writes TextBasicLineX.Text / TextBasicLineY.Text.
    virtual void Set_TextBasicLine_Text(Reference_Axis axis, const std::string& text) = 0;

    // ---- Window helpers: centring and work-area scrolling -------------------
    // The main window's state and inner (client) size, and the screen's size,
    // all in twips.
    virtual Window_State Main_Window_State() const = 0;
    virtual double Inner_Width_twip() const = 0;
    virtual double Inner_Height_twip() const = 0;
    virtual double Screen_Width_twip() const = 0;
    virtual double Screen_Height_twip() const = 0;
    // picPicture.Left and .Top: 0 or negative, minus the scrolled distance;
    // picContainer's width and height, the visible part of the work area.
    virtual int32_t Picture_Left_twip() const = 0;
    virtual void Set_Picture_Left_twip(int32_t left) = 0;
    virtual int32_t Picture_Top_twip() const = 0;
    virtual void Set_Picture_Top_twip(int32_t top) = 0;
    virtual int32_t Container_Width_twip() const = 0;
    virtual int32_t Container_Height_twip() const = 0;
    virtual Scroll_Bar_Values Scroll_Bar(Scroll_Axis axis) const = 0;
    virtual void Set_Scroll_Bar_Value(Scroll_Axis axis, int32_t value) = 0;

    // ---- Status bar: the "Marvok_comment" panel ---------------------------
    virtual void Set_Comment(const std::string& text, const std::string& picture_key) = 0;

    // ---- Job data file and NC program file --------------------------------
    // The job's own file (full path) and its name as shown.
    std::string Data_File_Path;
    std::string Data_File_Title;
    // Work area up to 2000 mm instead of 600 mm.
    bool Max_WorkSize_2000mm_Support = false;
    // The progress window: shown without being modal, its label, its bar
    // (a percentage 0..100, or below 0 to empty it and hide the figures),
    // and unloaded again.
    virtual void Show_GraphDrawProgress(const std::string& label) = 0;
    virtual void Set_GraphDrawProgress_Label(const std::string& label) = 0;
    virtual void Set_GraphProgressBar(int16_t rate) = 0;
    virtual void Unload_GraphDrawProgress() = 0;
    // The hourglass pointer over the main window, and back to the default.
    virtual void Set_Wait_Cursor(bool waiting) = 0;

    // ---- File insert: a reference line on each axis through a point ---------
    // BasicLineX_Process / BasicLineY_Process: the reference-line panel's
    // commands by key ("BasicLine_Addition_X", "BasicLine_Edit_X",
    // "BasicLine_Delete_X" and the Y keys). The add and edit commands check
    // the axis's text first. False for a refused text or an unknown key.
    virtual bool BasicLine_Process(Reference_Axis axis, const std::string& button_key) = 0;

    // ---- Settings store ------------------------------------------------------
    // Behaviour switches that only the settings and the behaviour dialog set
    // (the others are above); each is stored under its own name.
    bool AllowCoolBarAlignLeftRight = false;
    bool AllowStatusBarAlignLeftRight = false;
    bool ComboAutomaticDropDown_by_GotFocus_Support = false;
    bool MoveFocus_by_ReturnKey_Support = false;
    bool UndoValue_by_EscKey_Support = false;
    bool NumericalInputForm_Key_Support = false;
    bool ClearValue_by_GotFocus_Support = false;
    bool ClearValue_by_AnyKey_after_GotFocus_Support = false;
    bool SameValue_by_GotFocus_Support = false;
    bool CircleCenter_NotChange_Support = false;
    // The operator's choice to give the focus back to the numerical input
    // palette; NumericalInputForm_AlwaysSetFocus_Support is the effective
    // switch derived from it. Stored under
    // "NumericalInputForm_AlwaysSetFocus_Support".
    bool NumericalInputForm_AlwaysSetFocus_Support_Base = false;
    // Sets DisplayBasicLine (0 no reference lines, 1 the selected line only,
    // 2 all lines) with the Option menu's display items that go with it.
    virtual void Set_DisplayBasicLine(int16_t value) = 0;
    // Whether a bar is shown, and its docking edge (1 to 4).
    virtual bool Bar_Visible(Main_Bar bar) const = 0;
    virtual void Set_Bar_Visible(Main_Bar bar, bool visible) = 0;
    virtual int16_t Bar_Align(Main_Bar bar) const = 0;
    virtual void Set_Bar_Align(Main_Bar bar, int16_t align) = 0;
    // The main toolbar's arrangement of buttons as a text, as the operator
    // customised it; restoring a text puts that arrangement back. Restoring
    // is allowed only while the toolbar may be customised.
    virtual std::string MarvokToolbar_Layout() const = 0;
    virtual void Restore_MarvokToolbar_Layout(const std::string& layout) = 0;
    virtual bool MarvokToolbar_AllowCustomize() const = 0;

    // ---- Numerical input palette: the always-focus switch -----------------------
    // NumericalInputForm_AlwaysSetFocus_Support is on only while the
    // operator's choice is on as well (the palette sets it from its stacking).
    void Set_NumericalInputForm_AlwaysSetFocus_Support(bool value) {
        NumericalInputForm_AlwaysSetFocus_Support = value && NumericalInputForm_AlwaysSetFocus_Support_Base;
    }

    // ---- File commands and automatic backup ---------------------------------
    // Shows the job's title and the material in the window's caption.
    virtual void TitleBar_Display() = 0;
    // The selection, delete-last and trace groups of a new job: all off.
    virtual void Initialize_ToolBar() = 0;
    // Keeps the NC output settings just confirmed as the values that putting
    // back the settings a file read replaced restores (the NC output
    // dialog's OK calls it).
    virtual void Evacuate_NCSetting_Renewed_by_File_Read() = 0;

    // ---- Work-area layout: the side panel's lists that the drawing view keeps ----
    // ListIndex of ComboDisplayGraphMethod (grid kind), ComboDisplayBasicLineMethod
    // (reference lines shown) and ComboSelectMethod (selection range), and
    // whether labelSelectMethod_Edit is shown. Setting an index runs the
    // list's click handler, as setting it from code always did; until the side
    // panel's handlers exist these only keep the value.
    virtual int16_t ComboDisplayGraphMethod_ListIndex() const { return combo_display_graph_method_; }
    virtual void Set_ComboDisplayGraphMethod_ListIndex(int16_t index) { combo_display_graph_method_ = index; }
    virtual int16_t ComboDisplayBasicLineMethod_ListIndex() const { return combo_display_basic_line_method_; }
    virtual void Set_ComboDisplayBasicLineMethod_ListIndex(int16_t index) {
        combo_display_basic_line_method_ = index;
    }
    virtual int16_t ComboSelectMethod_ListIndex() const { return combo_select_method_; }
    virtual void Set_ComboSelectMethod_ListIndex(int16_t index) { combo_select_method_ = index; }
    virtual bool labelSelectMethod_Edit_Visible() const { return label_select_method_edit_visible_; }
    virtual void Set_labelSelectMethod_Edit_Visible(bool visible) { label_select_method_edit_visible_ = visible; }

private:
    int16_t combo_display_graph_method_ = 1;
    int16_t combo_display_basic_line_method_ = 2;
    int16_t combo_select_method_ = 0;
    bool label_select_method_edit_visible_ = true;
};

// The hourglass pointer while a long piece of work runs; the default pointer
// comes back however the work ends.
class Wait_Cursor_Guard {
public:
    explicit Wait_Cursor_Guard(Parent_Object_Type* parent) : parent_(parent) {
        if (parent_) parent_->Set_Wait_Cursor(true);
    }
    ~Wait_Cursor_Guard() {
        if (parent_) parent_->Set_Wait_Cursor(false);
    }
    Wait_Cursor_Guard(const Wait_Cursor_Guard&) = delete;
    Wait_Cursor_Guard& operator=(const Wait_Cursor_Guard&) = delete;

private:
    Parent_Object_Type* parent_;
};

}  // namespace marvok
