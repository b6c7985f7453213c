// The Display, scale and work-size menus, and the bars' popup menus.
#include <cmath>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/ports/option_dialogs_port.h"
#include "common/ports/palette_services.h"
#include "main_window/commands/menu_catalogue.h"
#include "main_window/commands/window_commands.h"
#include "main_window/work_area/work_area_scaling.h"

namespace marvok {

namespace {

// Redraws go through the window's own resize handling; without a window nothing happens.
void Redraw(Services& s) {
    if (s.Parent_Object) s.Parent_Object->Form_Resize();
}

}  // namespace

// Index 0 takes a fifth off, any other index adds a fifth: 500 becomes 400 or 600. The steps do
// not undo each other, since 400 stepped up gives 480. The sum is done in double and rounded to
// float once, at the end.
float WorkSize_After_Step(float work_size_mm, int16_t index) {
    const double size = work_size_mm;
    return static_cast<float>(index == 0 ? size - size * 0.2 : size * 0.2 + size);
}

// The bar itself is not touched here: its menu item's check is turned over first, and the window
// is then laid out again.
void Window_Commands::Invert_Bar_Item(Menu_Item item) {
    if (Parent_Object_Type* p = s_.Parent_Object) p->Set_Menu_Checked(item, !p->Menu_Checked(item));
    Redraw(s_);
}

void Window_Commands::mnu_Display_Toolbar_Item_Click() {
    Trace_Scope trace(d_, s_, "Marvok:mnu_Display_Toolbar_Item_Click");
    Invert_Bar_Item(Menu_Item::Display_Toolbar);
}

void Window_Commands::mnu_Display_Statusbar_Item_Click() {
    Trace_Scope trace(d_, s_, "Marvok:mnu_Display_Statusbar_Item_Click");
    Invert_Bar_Item(Menu_Item::Display_Statusbar);
}

// Turns the item's check over and lets the shared Tool_Window_Switch act on the palette. That
// object serves all the palettes, so both targets are set on each call, before ChkMenuDispForm;
// otherwise one palette's menu item could be paired with another's window.
void Window_Commands::Palette_Switch(Owned_Window palette, Menu_Item item) {
    Parent_Object_Type* p = s_.Parent_Object;
    if (!p) return;
    // This is the new state, not the old one: true from here on means that the palette is to be
    // shown.
    const bool checked = !p->Menu_Checked(item);
    p->Set_Menu_Checked(item, checked);
    d_.Tool_Window_Switch.Set_TargetMenuItem(d_, s_, host_.Menu_Item_Object(Menu_Item_Key(item)));
    d_.Tool_Window_Switch.Set_TargetForm(d_, s_, host_.Palette_Window(palette));
    d_.Tool_Window_Switch.ChkMenuDispForm(d_, s_);
    // Only the numerical input palette has a say in the focus; for the others the work ends here.
    if (palette != Owned_Window::Numerical_Input) return;
    // The palette shown takes the focus only when it always should; hidden,
    // it gives the focus back to the main window.
    if (checked) {
        if (p->NumericalInputForm_AlwaysSetFocus_Support && s_.Numerical_Input)
            s_.Numerical_Input->NumericalInputForm_SetFocus();
    } else {
        p->Set_Focus();
    }
}

void Window_Commands::mnu_Display_Numerical_input_Item_Click() {
    Trace_Scope trace(d_, s_, "Marvok:mnu_Display_Numerical_input_Item_Click");
    Palette_Switch(Owned_Window::Numerical_Input, Menu_Item::Display_Numerical_input);
}

void Window_Commands::mnu_Display_Operation_option_Item_Click() {
    Trace_Scope trace(d_, s_, "Marvok:mnu_Display_Operation_option_Item_Click");
    Palette_Switch(Owned_Window::Operation_Option, Menu_Item::Display_Operation_option);
}

void Window_Commands::mnu_Display_Coordinates_Item_Click() {
    Trace_Scope trace(d_, s_, "Marvok:mnu_Display_Coordinates_Item_Click");
    Palette_Switch(Owned_Window::Coordinates, Menu_Item::Display_Coordinates);
}

void Window_Commands::mnu_Display_Operation_arrangements_Item_Click() {
    Trace_Scope trace(d_, s_, "Marvok:mnu_Display_Operation_arrangements_Item_Click");
    Palette_Switch(Owned_Window::Operation_Arrangements, Menu_Item::Display_Operation_arrangements);
}

void Window_Commands::mnu_Display_Resize_Item_Click() {
    Trace_Scope trace(d_, s_, "Marvok:mnu_Display_Resize_Item_Click");
    Redraw(s_);
}

void Window_Commands::mnu_GridRate_C_Item_Click(int16_t index) {
    Trace_Scope trace(d_, s_, "Marvok:mnu_GridRate_C_Item_Click");
    // The rate is 2 to the power of minus index: 0 gives 1, 1 gives 0.5 and 3 gives 0.125.
    d_.GridRate = static_cast<float>(std::ldexp(1.0, -index));
    Redraw(s_);
}

void Window_Commands::mnu_WorkSize_UpDown_C_Item_Click(int16_t index) {
    Trace_Scope trace(d_, s_, "Marvok:mnu_WorkSize_UpDown_C_Item_Click");
    // The index is checked here because WorkSize_After_Step would take anything but 0 as a step
    // up.
    if (index != 0 && index != 1) {
        Programming_Error_Message(d_, s_, Checkpoint_Label("Marvok:mnu_WorkSize_UpDown_C_Item_Click", 1), "",
                                  "Indexの設定");
        return;
    }
    d_.WorkSize_mm = WorkSize_After_Step(d_.WorkSize_mm, index);
    // The new size must be in place before the bounds and then the scale are worked out, and the
    // redraw comes last so that it uses the new figures.
    Comput_Max_Min_WorkSize(d_, s_);
    Comput_Twip_mm_org(d_, s_);
    Redraw(s_);
}

void Window_Commands::mnu_WorkSize_Setting_Item_Click() {
    Trace_Scope trace(d_, s_, "Marvok:mnu_WorkSize_Setting_Item_Click");
    Comput_Max_Min_WorkSize(d_, s_);
    // Cleared before the dialog, so that a set flag afterwards speaks of this dialog and not of an
    // earlier one. Without a dialog service it stays clear, and neither the scale nor the drawing
    // is renewed.
    d_.Setting_Changed_Flag = false;
    if (s_.Option_Dialogs) s_.Option_Dialogs->Show_WorkSize_Setting();
    if (d_.Setting_Changed_Flag) {
        Comput_Twip_mm_org(d_, s_);
        Redraw(s_);
    }
}

void Window_Commands::popupmnu_Toolbar_Display_Item_Click() {
    Trace_Scope trace(d_, s_, "Marvok:popupmnu_Toolbar_Display_Item_Click");
    // The check is set to false, not turned over as in the Display menu: this command can only
    // hide the toolbar, and a repeated call leaves it hidden.
    if (s_.Parent_Object) s_.Parent_Object->Set_Menu_Checked(Menu_Item::Display_Toolbar, false);
    Redraw(s_);
}

void Window_Commands::popupmnu_Toolbar_Customize_Item_Click() {
    Trace_Scope trace(d_, s_, "Marvok:popupmnu_Toolbar_Customize_Item_Click");
    // The permission is asked again at the click, so the command does nothing when customising is
    // not allowed, whatever state the popup item shows.
    if (commands_.State().AllowCustomize()) host_.Customize_MarvokToolbar();
}

// Both details items run the Option menu's drawing-colour item, with what
// it does after the dialog: the side panel's grid list, the redraw after a
// change and the menus' Ctrl keys.
void Window_Commands::popupmnu_Toolbar_Details_Item_Click() {
    Trace_Scope trace(d_, s_, "Marvok:popupmnu_Toolbar_Details_Item_Click");
    host_.Run_Menu_Command(Menu_Array_Key("mnu_Option_DetailsSet_C_Item", 1));
}

void Window_Commands::popupmnu_Statusbar_Display_Item_Click() {
    Trace_Scope trace(d_, s_, "Marvok:popupmnu_Statusbar_Display_Item_Click");
    // As with the toolbar's popup, this only hides the bar; the Display menu's item is the one
    // that turns it back on.
    if (s_.Parent_Object) s_.Parent_Object->Set_Menu_Checked(Menu_Item::Display_Statusbar, false);
    Redraw(s_);
}

void Window_Commands::popupmnu_Statusbar_Details_Item_Click() {
    Trace_Scope trace(d_, s_, "Marvok:popupmnu_Statusbar_Details_Item_Click");
    host_.Run_Menu_Command(Menu_Array_Key("mnu_Option_DetailsSet_C_Item", 1));
}

void Window_Commands::MarvokCoolbar_MouseDown(int16_t button) {
    Trace_Scope trace(d_, s_, "Marvok:MarvokCoolbar_MouseDown");
    // Renewed at each mouse press, before the popup can open, so that its customise item shows the
    // present permission.
    commands_.State().Set_Enabled(Control_Kind::Popup_Item, "popupmnu_Toolbar_Customize_Item",
                                  commands_.State().AllowCustomize());
    // The popup depends on the Display menu: while that menu is disabled, a right click cannot be
    // used to reach the bar's commands either.
    if (button == Mouse_Button_Right && commands_.State().Enabled(Control_Kind::Menu_Item, "mnu_Display"))
        host_.Open_Popup_Menu("popupmnu_Toolbar");
}

void Window_Commands::MarvokStatusBar_MouseDown(int16_t button) {
    Trace_Scope trace(d_, s_, "Marvok:MarvokStatusBar_MouseDown");
    // The same rule as for the toolbar, but this popup has no item whose state must be renewed
    // first.
    if (button == Mouse_Button_Right && commands_.State().Enabled(Control_Kind::Menu_Item, "mnu_Display"))
        host_.Open_Popup_Menu("popupmnu_Statusbar");
}

void Window_Commands::MarvokToolbar_DblClick() {
    // A double-click on the toolbar does nothing beyond its trace lines.
    Trace_Scope trace(d_, s_, "Marvok:MarvokToolbar_DblClick");
}

void Window_Commands::MarvokCoolBar_HeightChanged() {
    Trace_Scope trace(d_, s_, "Marvok:MarvokCoolBar_HeightChanged");
    // The first change comes while the window is built: no redraw then.
    if (d_.CoolBar_HeightChanged_Flag) Redraw(s_);
    // Set after the test, so the first call only leaves its mark and later ones redraw; set before
    // it, the first call would redraw too.
    d_.CoolBar_HeightChanged_Flag = true;
}

}  // namespace marvok
