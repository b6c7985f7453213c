/*
 * Holds the fixed description of the main toolbar and of the two reference-line toolbars, and
 * answers questions about it. A flat list of rows is expanded on first use into a button table
 * with separators, indexes, names and menu keys, and the lookups by key and by run then read that
 * table. The order of the rows matters beyond the display: a button's index in its group also
 * selects its name, its menu array item and, in the groups with a mask, its mask bits. The
 * switches at the end tie each mask group to its menu array, size and trace texts, and have to
 * agree with the rows.
 */
#include "main_window/toolbars/toolbar_catalogue.h"

#include "main_window/commands/menu_catalogue.h"

namespace marvok {

namespace {

using Style = Button_Style;
using Group = Button_Group;

// Neither menu field may be null: Build_Main reads the first character of Menu_Array and makes a
// string of Menu_Single. Menu_Array wins when both are given.
struct Row {
    Group G;
    const char* Key;
    Style S;
    const char* Menu_Array;  // with the button's index; "" when the click runs no array item
    const char* Menu_Single; // a single item; "" when none
};

// The groups' own name texts (the Edit, DeleteBack, Coordinates and
// Operation groups take theirs from the shared tables).
std::vector<std::string> Own_Names(Group g) {
    // The names are matched to the rows by position, so their order and number must follow the
    // group's rows. A missing name makes Build_Main throw; a surplus one would be counted by
    // Button_Group_Size.
    switch (g) {
    case Group::File: return {"新規作成", "開く", "上書き保存", "名前を付けて保存"};
    case Group::Mode: return {"ﾃﾞｰﾀ設計/図面表示ﾓｰﾄﾞ"};
    case Group::Display_Resize: return {"ｸﾞﾗﾌ再描画"};
    case Group::GridRate: return {"拡大", "縮小"};
    case Group::WorkSize: return {"加工領域の縮小", "加工領域の拡大"};
    case Group::Undo: return {"元に戻す", "やり直し"};
    case Group::EditSelect: return {"選択を戻す", "選択解除", "選択を進める"};
    case Group::Trace:
        return {"先頭のﾃﾞｰﾀまでﾄﾚｰｽを戻す", "ﾄﾚｰｽﾃﾞｰﾀを戻す", "ﾄﾚｰｽ停止", "ﾄﾚｰｽﾃﾞｰﾀを進める", "ﾄﾚｰｽ",
                "最後のﾃﾞｰﾀまでﾄﾚｰｽを進める"};
    default: return {};
    }
}

// The rows of a group must stay together, because Build_Main restarts the index whenever the group
// changes. Inserting a row inside a group moves the later buttons to other mask bits and menu
// items; Edit_Modify, for example, is index 2 and so uses bits 2 and 18 of the Edit mask. The two
// GridRate buttons name no menu item and end with an empty Menu_Key.
constexpr Row Rows[] = {
    {Group::File, "File_New", Style::Button_Group, "mnu_File_C_Item", ""},
    {Group::File, "File_Open", Style::Button_Group, "mnu_File_C_Item", ""},
    {Group::File, "File_OverWrite", Style::Button_Group, "mnu_File_C_Item", ""},
    {Group::File, "File_Save", Style::Button_Group, "mnu_File_C_Item", ""},
    {Group::Mode, "Mode_Design_Draft", Style::Check, "", "mnu_Mode_Design"},
    {Group::Display_Resize, "Display_Resize", Style::Push, "", "mnu_Display_Resize_Item"},
    {Group::GridRate, "GridRate_Up", Style::Push, "", ""},
    {Group::GridRate, "GridRate_Down", Style::Push, "", ""},
    {Group::WorkSize, "WorkSize_Down", Style::Push, "mnu_WorkSize_UpDown_C_Item", ""},
    {Group::WorkSize, "WorkSize_Up", Style::Push, "mnu_WorkSize_UpDown_C_Item", ""},
    {Group::Undo, "Undo", Style::Push, "mnu_Undo_C_Item", ""},
    {Group::Undo, "Redo", Style::Push, "mnu_Undo_C_Item", ""},
    {Group::EditSelect, "EditSelect_Back", Style::Button_Group, "mnu_Edit_Select_C_Item", ""},
    {Group::EditSelect, "EditSelect_Clear", Style::Button_Group, "mnu_Edit_Select_C_Item", ""},
    {Group::EditSelect, "EditSelect_Ahead", Style::Button_Group, "mnu_Edit_Select_C_Item", ""},
    {Group::Edit, "Edit_Delete", Style::Button_Group, "mnu_Edit_C_Item", ""},
    {Group::Edit, "Edit_Move", Style::Button_Group, "mnu_Edit_C_Item", ""},
    {Group::Edit, "Edit_Modify", Style::Button_Group, "mnu_Edit_C_Item", ""},
    {Group::Edit, "Edit_Insert", Style::Button_Group, "mnu_Edit_C_Item", ""},
    {Group::Edit, "Edit_FileInsert", Style::Button_Group, "mnu_Edit_C_Item", ""},
    {Group::DeleteBack, "DeleteBack", Style::Push, "mnu_DeleteBack_C_Item", ""},
    {Group::Coordinates, "Coordinates_Origin", Style::Push, "mnu_Coordinates_C_Item", ""},
    {Group::Operation, "NOP_Line", Style::Button_Group, "mnu_Process_Operation_C_Item", ""},
    {Group::Operation, "OP_Line", Style::Button_Group, "mnu_Process_Operation_C_Item", ""},
    {Group::Operation, "OP_Circle", Style::Button_Group, "mnu_Process_Operation_C_Item", ""},
    {Group::Operation, "OP_Arc_Reverse", Style::Button_Group, "mnu_Process_Operation_C_Item", ""},
    {Group::Operation, "OP_Arc_Forward", Style::Button_Group, "mnu_Process_Operation_C_Item", ""},
    {Group::Operation, "OP_Long_Circle", Style::Button_Group, "mnu_Process_Operation_C_Item", ""},
    {Group::Operation, "OP_Truth_Circle", Style::Button_Group, "mnu_Process_Operation_C_Item", ""},
    {Group::Operation, "CodeDirect", Style::Button_Group, "mnu_Process_Operation_C_Item", ""},
    {Group::Operation, "ReferenceDirect", Style::Button_Group, "mnu_Process_Operation_C_Item", ""},
    {Group::Trace, "Trace_Start", Style::Button_Group, "mnu_Trace_C_Item", ""},
    {Group::Trace, "Trace_Back", Style::Button_Group, "mnu_Trace_C_Item", ""},
    {Group::Trace, "Trace_Pause", Style::Button_Group, "mnu_Trace_C_Item", ""},
    {Group::Trace, "Trace_Ahead", Style::Button_Group, "mnu_Trace_C_Item", ""},
    {Group::Trace, "Trace_Play", Style::Button_Group, "mnu_Trace_C_Item", ""},
    {Group::Trace, "Trace_End", Style::Button_Group, "mnu_Trace_C_Item", ""},
};

// The key stays empty, which is how the lookups by key tell a separator from a button.
Toolbar_Button Separator() {
    Toolbar_Button b;
    b.Style = Style::Separator;
    b.Image_Key = "No_Picture";
    return b;
}

// Expands the 37 rows into 49 entries: 11 separators where the group changes and one more inside
// the Operation group.
std::vector<Toolbar_Button> Build_Main() {
    std::vector<Toolbar_Button> t;
    int index = 0;
    // Starting from the first row's group keeps a separator from being placed at the very front.
    Group previous = Rows[0].G;
    for (const Row& r : Rows) {
        if (r.G != previous) {
            t.push_back(Separator());
            index = 0;
            previous = r.G;
        }
        // The typed-code and reference-text buttons stand apart from the
        // seven drawn operations, in a run of their own.
        if (r.G == Group::Operation && index == Op_Code_Direct) t.push_back(Separator());
        // The separator inside the Operation group does not restart the index, so CodeDirect is 7
        // and ReferenceDirect 8, and both stay within the Operation mask and menu array.
        Toolbar_Button b;
        b.Style = r.S;
        b.Key = r.Key;
        b.Image_Key = r.Key;
        b.Group = r.G;
        b.Index = index;
        const std::vector<std::string> names = Group_Button_Names(r.G);
        // The checked access throws when a group has more rows than names, so a mismatch shows the
        // first time the catalogue is used.
        b.Description = names.at(static_cast<std::size_t>(index));
        b.Tool_Tip = b.Description;
        // Redo, the second row of its group, gets the key of item 1 of "mnu_Undo_C_Item".
        // Mode_Design_Draft has no array and takes "mnu_Mode_Design" as it stands.
        if (*r.Menu_Array) b.Menu_Key = Menu_Array_Key(r.Menu_Array, index);
        else b.Menu_Key = r.Menu_Single;
        t.push_back(b);
        ++index;
    }
    return t;
}

// Gives six entries, a separator before each button. Marvok_Commands::Basic_Line_Side counts on
// this layout when it looks for button i at 2 * i + 1.
std::vector<Toolbar_Button> Build_Basic_Line(Reference_Axis axis) {
    const std::string a = axis == Reference_Axis::X ? "X" : "Y";
    const char* const keys[] = {"BasicLine_Addition_", "BasicLine_Edit_", "BasicLine_Delete_"};
    // Just the edit button has a picture of its own per axis; add and delete share theirs. For X
    // the edit button has the key "BasicLine_Edit_X" and the picture "BasicLine_X".
    const std::string images[] = {"BasicLine_Addition", "BasicLine_" + a, "BasicLine_Delete"};
    const Style styles[] = {Style::Push, Style::Check, Style::Check};
    std::vector<Toolbar_Button> t;
    for (int i = 0; i < 3; ++i) {
        t.push_back(Separator());
        Toolbar_Button b;
        b.Style = styles[i];
        b.Key = keys[i] + a;
        b.Image_Key = images[i];
        b.Tool_Tip = BasicLine_Operation_Names[static_cast<std::size_t>(i)];
        // Group, Description and Menu_Key keep their defaults here, so these buttons cannot be
        // told apart by group; their key and index identify them.
        b.Index = i;
        t.push_back(b);
    }
    return t;
}

}  // namespace

// One blank picture, the 37 main-toolbar buttons and four reference-line pictures make up the 42.
// The order differs from the toolbar's, so a picture has to be found by key and not by button
// position. Raising the size without adding a key would leave a null pointer at the end.
const std::array<const char*, 42>& Toolbar_Image_Keys() {
    static constexpr std::array<const char*, 42> keys{
        "No_Picture",       "File_New",          "File_Open",        "File_OverWrite",   "File_Save",
        "Mode_Design_Draft", "Display_Resize",   "Undo",             "Redo",             "EditSelect_Back",
        "EditSelect_Clear", "EditSelect_Ahead",  "Edit_Delete",      "Edit_Move",        "Edit_Modify",
        "Edit_Insert",      "Edit_FileInsert",   "GridRate_Up",      "GridRate_Down",    "WorkSize_Down",
        "WorkSize_Up",      "Coordinates_Origin", "DeleteBack",      "NOP_Line",         "OP_Line",
        "OP_Circle",        "OP_Arc_Reverse",    "OP_Arc_Forward",   "OP_Long_Circle",   "OP_Truth_Circle",
        "CodeDirect",       "ReferenceDirect",   "Trace_Start",      "Trace_Back",       "Trace_Pause",
        "Trace_Ahead",      "Trace_Play",        "Trace_End",        "BasicLine_Addition", "BasicLine_X",
        "BasicLine_Y",      "BasicLine_Delete"};
    return keys;
}

// Returns a fresh list on each call, in row order. The names of four groups come from shared
// tables, so a change there alters the button texts, and a table shorter than the group's rows
// stops Build_Main with an exception.
std::vector<std::string> Group_Button_Names(Button_Group group) {
    switch (group) {
    case Group::Edit: return {Edit_Kind_Names.begin(), Edit_Kind_Names.end()};
    case Group::DeleteBack: return {DeleteBack_Name_Text};
    case Group::Coordinates: return {Origin_Set_Name_Text};
    case Group::Operation: return {Operation_Names.begin(), Operation_Names.end()};
    default: return Own_Names(group);
    }
}

// The table is built on the first call and not changed afterwards, so references and pointers into
// it stay valid while the program runs.
const std::vector<Toolbar_Button>& MarvokToolbar_Catalogue() {
    static const std::vector<Toolbar_Button> table = Build_Main();
    return table;
}

// The first call builds both tables, whichever axis is asked for. Each axis has its own because
// the keys end in the axis letter.
const std::vector<Toolbar_Button>& BasicLineToolbar_Catalogue(Reference_Axis axis) {
    static const std::vector<Toolbar_Button> x = Build_Basic_Line(Reference_Axis::X);
    static const std::vector<Toolbar_Button> y = Build_Basic_Line(Reference_Axis::Y);
    return axis == Reference_Axis::X ? x : y;
}

const Toolbar_Button* Find_Toolbar_Button(std::string_view key) {
    // Without this test an empty key would match the first separator.
    if (key.empty()) return nullptr;
    for (const Toolbar_Button& b : MarvokToolbar_Catalogue()) {
        if (b.Key == key) return &b;
    }
    return nullptr;
}

// Gives the buttons that release one another, in toolbar order and including the one asked for.
// The run follows the catalogue, so rearranging the toolbar does not change it. An unknown key
// gives an empty list.
std::vector<std::string> Button_Run(std::string_view key) {
    const std::vector<Toolbar_Button>& t = MarvokToolbar_Catalogue();
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].Key != key) continue;
        // Push and check buttons stand alone even when their neighbours belong to the same group.
        if (t[i].Style != Style::Button_Group) return {t[i].Key};
        // Walks back to the start of the run, then forward to its end; a separator or a button of
        // another style stops it. From ReferenceDirect it goes back one step to CodeDirect and
        // gives those two, while OP_Line gives the seven buttons from NOP_Line to OP_Truth_Circle.
        std::size_t first = i;
        while (first > 0 && t[first - 1].Style == Style::Button_Group) --first;
        std::vector<std::string> run;
        for (std::size_t j = first; j < t.size() && t[j].Style == Style::Button_Group; ++j) run.push_back(t[j].Key);
        return run;
    }
    return {};
}

// Counts names, not rows, so it is right as long as the two lists agree.
int Button_Group_Size(Button_Group group) { return static_cast<int>(Group_Button_Names(group).size()); }

// Mode, Display_Resize, GridRate and WorkSize have no mask. For them the result is false and
// mask_group keeps its earlier value, so test the result before using it.
bool Mask_Group_Of(Button_Group group, ToolBar_Group& mask_group) {
    switch (group) {
    case Group::File: mask_group = ToolBar_Group::File; return true;
    case Group::Undo: mask_group = ToolBar_Group::Undo; return true;
    case Group::EditSelect: mask_group = ToolBar_Group::EditSelect; return true;
    case Group::Edit: mask_group = ToolBar_Group::Edit; return true;
    case Group::DeleteBack: mask_group = ToolBar_Group::DeleteBack; return true;
    case Group::Coordinates: mask_group = ToolBar_Group::Coordinates; return true;
    case Group::Operation: mask_group = ToolBar_Group::Operation; return true;
    case Group::Trace: mask_group = ToolBar_Group::Trace; return true;
    default: return false;
    }
}

// Must name the same arrays as the Menu_Array column of the rows. Otherwise a mask would set other
// menu items than the ones its buttons are tied to.
const char* Mask_Group_Menu_Array(ToolBar_Group group) {
    switch (group) {
    case ToolBar_Group::File: return "mnu_File_C_Item";
    case ToolBar_Group::Undo: return "mnu_Undo_C_Item";
    case ToolBar_Group::EditSelect: return "mnu_Edit_Select_C_Item";
    case ToolBar_Group::Edit: return "mnu_Edit_C_Item";
    case ToolBar_Group::DeleteBack: return "mnu_DeleteBack_C_Item";
    case ToolBar_Group::Coordinates: return "mnu_Coordinates_C_Item";
    case ToolBar_Group::Operation: return "mnu_Process_Operation_C_Item";
    case ToolBar_Group::Trace: return "mnu_Trace_C_Item";
    }
    return "";
}

// The number of buttons and menu items Apply_Mask sets, so it must equal the group's row count; a
// smaller number would leave the last buttons untouched by the mask. It cannot exceed 16, as the
// enabled bits begin there. Operation counts 9, with the two buttons behind the inner separator.
int Mask_Group_Size(ToolBar_Group group) {
    switch (group) {
    case ToolBar_Group::File: return 4;
    case ToolBar_Group::Undo: return 2;
    case ToolBar_Group::EditSelect: return 3;
    case ToolBar_Group::Edit: return 5;
    case ToolBar_Group::DeleteBack: return 1;
    case ToolBar_Group::Coordinates: return 1;
    case ToolBar_Group::Operation: return 9;
    case ToolBar_Group::Trace: return 6;
    }
    return 0;
}

// Each text ends in " = " because Set_ToolBar_Mask appends the mask in decimal: 0x30000 for Undo
// gives "toolbar_undo_value = 196608".
const char* Mask_Group_Argument_Text(ToolBar_Group group) {
    switch (group) {
    case ToolBar_Group::File: return "toolbar_file_value = ";
    case ToolBar_Group::Undo: return "toolbar_undo_value = ";
    case ToolBar_Group::EditSelect: return "toolbar_edit_select_value = ";
    case ToolBar_Group::Edit: return "toolbar_edit_value = ";
    case ToolBar_Group::DeleteBack: return "toolbar_deleteback_value = ";
    case ToolBar_Group::Coordinates: return "toolbar_coordinates_value = ";
    case ToolBar_Group::Operation: return "toolbar_operation_value = ";
    case ToolBar_Group::Trace: return "toolbar_trace_value = ";
    }
    return "";
}

// Property_Label puts "Marvok:Get " or "Marvok:Let " in front, giving for example "Marvok:Let
// ToolBarUndo".
const char* Mask_Group_Property(ToolBar_Group group) {
    switch (group) {
    case ToolBar_Group::File: return "ToolBarFile";
    case ToolBar_Group::Undo: return "ToolBarUndo";
    case ToolBar_Group::EditSelect: return "ToolBarEditSelect";
    case ToolBar_Group::Edit: return "ToolBarEdit";
    case ToolBar_Group::DeleteBack: return "ToolBarDeleteBack";
    case ToolBar_Group::Coordinates: return "ToolBarCoordinates";
    case ToolBar_Group::Operation: return "ToolBarOperation";
    case ToolBar_Group::Trace: return "ToolBarTrace";
    }
    return "";
}

}  // namespace marvok
