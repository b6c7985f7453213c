// The main window's own commands as a model: the main toolbar's dispatch,
// the File and Mode menus with the drawing view, the work-area popup's
// drawing-view visibility, and the Display, scale and work-size menus with
// the bars' popups. What only the window can do goes through
// Window_Commands_Host.
#pragma once

#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/geometry/drawing_surface.h"
#include "common/ports/file_commands.h"
#include "common/ports/services.h"
#include "common/tool_window_switch.h"
#include "main_window/work_area/draft_drawing.h"
#include "main_window/toolbars/marvok_commands.h"

namespace marvok {

class Window_Commands_Host {
public:
    virtual ~Window_Commands_Host() = default;
    // Runs the command bound to a menu item (another group's handler), as
    // a click on it would, without touching its check mark.
    virtual void Run_Menu_Command(const std::string& menu_key) = 0;
    // The free area's height of the last design-mode redraw, in twips.
    virtual int32_t FreeArea_Height() const = 0;
    // Keeps the design-mode display state (and shows what the drawing view
    // shows), and puts it back.
    virtual void Save_DesignMode_Variable() = 0;
    virtual void Load_DesignMode_Variable() = 0;
    // The work area's picture, which the dimensions are drawn on.
    virtual Drawing_Surface* Draft_Picture() = 0;
    // A palette and its Display menu item, for the tool-window switch.
    virtual Tool_Window* Palette_Window(Owned_Window palette) = 0;
    virtual Checked_Menu_Item* Menu_Item_Object(const std::string& key) = 0;
    // Opens a popup menu ("popupmnu_Toolbar", "popupmnu_Statusbar") at the pointer.
    virtual void Open_Popup_Menu(const std::string& popup_key) = 0;
    // The main toolbar's customise dialog, modal.
    virtual void Customize_MarvokToolbar() = 0;
};

// The work size after one shrink (index 0) or enlarge (index 1) step of 20 %
// of the present size, before it is snapped.
float WorkSize_After_Step(float work_size_mm, int16_t index);

// A mouse button as the bars' events give it.
inline constexpr int16_t Mouse_Button_Right = 2;

class Window_Commands {
public:
    Window_Commands(Definition& d, Services& s, Marvok_Commands& commands, File_Commands& files,
                    Window_Commands_Host& host)
        : d_(d), s_(s), commands_(commands), files_(files), host_(host) {}

    // ---- Main toolbar ----------------------------------------------------------------
    // A click on the main toolbar's button of the key, after the toolbar has
    // pressed or released it.
    void MarvokToolbar_ButtonClick(const std::string& key);

    // ---- File and Mode ---------------------------------------------------------------
    void mnu_File_C_Item_Click(int16_t index);
    // 0 New, 1 Open, 2 Save, 3 Save As; no File button stays pressed after.
    void File_Operation(int16_t index);
    void mnu_Mode_Design_Click();
    void mnu_Mode_Draft_Click();
    // The mode button's action, read after the toolbar toggled it.
    void Mode_Design_Draft_Change();
    // Shows or hides the step of the work area's popup in the drawing view.
    void popupmnu_Graph_Hide_DraftMode_Item_Click(int16_t step);

    // ---- Display ---------------------------------------------------------------------
    void mnu_Display_Toolbar_Item_Click();
    void mnu_Display_Statusbar_Item_Click();
    void mnu_Display_Numerical_input_Item_Click();
    void mnu_Display_Operation_option_Item_Click();
    void mnu_Display_Coordinates_Item_Click();
    void mnu_Display_Operation_arrangements_Item_Click();
    void mnu_Display_Resize_Item_Click();

    // ---- Scale and work size -----------------------------------------------------------
    void mnu_GridRate_C_Item_Click(int16_t index);
    void mnu_WorkSize_UpDown_C_Item_Click(int16_t index);
    void mnu_WorkSize_Setting_Item_Click();

    // ---- The bars and their popups -------------------------------------------------------
    void popupmnu_Toolbar_Display_Item_Click();
    void popupmnu_Toolbar_Customize_Item_Click();
    void popupmnu_Toolbar_Details_Item_Click();
    void popupmnu_Statusbar_Display_Item_Click();
    void popupmnu_Statusbar_Details_Item_Click();
    void MarvokCoolbar_MouseDown(int16_t button);
    void MarvokStatusBar_MouseDown(int16_t button);
    void MarvokToolbar_DblClick();
    void MarvokCoolBar_HeightChanged();

    // The chain values the last fitting of the drawing view gave.
    const Draft_Chain_Values& Chain() const { return chain_; }

private:
    void Palette_Switch(Owned_Window palette, Menu_Item item);
    void Invert_Bar_Item(Menu_Item item);
    void Redraw_Draft();

    Definition& d_;
    Services& s_;
    Marvok_Commands& commands_;
    File_Commands& files_;
    Window_Commands_Host& host_;
    Draft_Chain_Values chain_;
};

}  // namespace marvok
