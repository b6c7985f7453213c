// The three toolbars of the main window as one table: every button and
// separator in order, with its group, key, style, image, description, tool
// tip and the menu item its click runs; the image keys; and the name texts
// and key arrays that start-up fills from them. Code finds a button by its
// key, never by its place on a toolbar.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/laser_data_types.h"
#include "common/ports/parent_object.h"

namespace marvok {

// The toolbar control's button styles.
enum class Button_Style {
    Push,          // a plain button
    Check,         // each click toggles it between pressed and released
    Button_Group,  // stays pressed when clicked and releases the rest of its run
    Separator,     // a gap; runs of button-group buttons end at one
};

// The twelve groups of the main toolbar, in toolbar order.
enum class Button_Group {
    File,
    Mode,
    Display_Resize,
    GridRate,
    WorkSize,
    Undo,
    EditSelect,
    Edit,
    DeleteBack,
    Coordinates,
    Operation,
    Trace,
};
inline constexpr int Button_Group_Count = 12;

struct Toolbar_Button {
    Button_Style Style = Button_Style::Separator;
    std::string Key;          // empty for a separator
    std::string Image_Key;    // "No_Picture" for a separator
    std::string Description;  // what the customise dialog lists; empty on the reference-line toolbars
    std::string Tool_Tip;
    Button_Group Group = Button_Group::File;  // main toolbar only
    int Index = 0;                            // position in its group (its menu index)
    std::string Menu_Key;                     // the menu item the click runs; empty when none
};

// The 42 image keys in list order; every image is 16 x 16.
const std::array<const char*, 42>& Toolbar_Image_Keys();

// The main toolbar, left to right: 37 buttons and 12 separators.
const std::vector<Toolbar_Button>& MarvokToolbar_Catalogue();
// A reference-line toolbar, left to right: separator, add, separator,
// change, separator, delete.
const std::vector<Toolbar_Button>& BasicLineToolbar_Catalogue(Reference_Axis axis);

// The main toolbar's button of a key, or nullptr.
const Toolbar_Button* Find_Toolbar_Button(std::string_view key);

// The pressed-state run a main-toolbar button belongs to: the keys of the
// button-group buttons between the separators around it (the button alone
// for another style).
std::vector<std::string> Button_Run(std::string_view key);

// The number of buttons in a group.
int Button_Group_Size(Button_Group group);

// The mask group of a toolbar group, when it has one.
bool Mask_Group_Of(Button_Group group, ToolBar_Group& mask_group);

// The menu item array of a mask group ("mnu_File_C_Item") and its size.
const char* Mask_Group_Menu_Array(ToolBar_Group group);
int Mask_Group_Size(ToolBar_Group group);
// "toolbar_file_value = " and the others.
const char* Mask_Group_Argument_Text(ToolBar_Group group);
// "ToolBarFile" and the others.
const char* Mask_Group_Property(ToolBar_Group group);
inline constexpr std::array<ToolBar_Group, 8> All_Mask_Groups{
    ToolBar_Group::File,       ToolBar_Group::Undo,        ToolBar_Group::EditSelect, ToolBar_Group::Edit,
    ToolBar_Group::DeleteBack, ToolBar_Group::Coordinates, ToolBar_Group::Operation,  ToolBar_Group::Trace};

// ---- Name texts ------------------------------------------------------------------------
// The names of each group's buttons as the catalogue gives them; the Edit
// and Operation groups use the shared edit-kind and operation names.
std::vector<std::string> Group_Button_Names(Button_Group group);
inline constexpr std::array<const char*, 2> SelectTarget_Names{"単独の加工", "まとまったｸﾞﾙｰﾌﾟ"};
inline constexpr const char* DeleteBack_Name_Text = "表示されている最後の加工を削除する";
inline constexpr const char* Origin_Set_Name_Text = "加工原点の設定";
inline constexpr std::array<const char*, 3> BasicLine_Operation_Names{"追加", "変更", "削除"};

// What start-up fills and the main window keeps for the whole run.
struct Toolbar_Names {
    // ToolBar_Button_Name of the File, Mode, Display_Resize, GridRate,
    // WorkSize, Undo, EditSelect and Trace groups (empty for the others).
    std::array<std::vector<std::string>, Button_Group_Count> ToolBar_Button_Name;
    std::array<std::string, 2> SelectTarget_Name;
    std::array<std::string, Edit_Kind_Count> Edit_Operation_Name;
    std::string DeleteBack_Name;
    std::string Origin_Set_Name;
    std::array<std::string, Operation_Count> Operation_Name;
    std::array<std::string, 3> BasicLine_Operation_Name;
    // ToolBar_Button_Key: one array per group, element i the key of button i.
    std::array<std::vector<std::string>, Button_Group_Count> ToolBar_Button_Key;
    std::array<std::string, 3> BasicLineX_Operation_Name;
    std::array<std::string, 3> BasicLineY_Operation_Name;
};

}  // namespace marvok
