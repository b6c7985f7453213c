// The group masks, the mode and the properties with effects.
#include "main_window/toolbars/marvok_commands.h"

#include <string>

#include "common/logs/management_log.h"
#include "main_window/commands/menu_catalogue.h"

namespace marvok {

namespace {

// The shift is done on an unsigned value. Apply_Mask asks for bits up to 16 + 8 = 24, the enable
// bit of the ninth operation button.
constexpr uint32_t Bit(int i) { return uint32_t{1} << i; }

// "Marvok:Let ToolBarFile" and "Marvok:Get ToolBarFile" for each group.
const char* Property_Label(ToolBar_Group group, bool let) {
    // Built once, on the first call, and kept until the program ends, so the c_str() pointers
    // handed to the trace scopes do not dangle. Inner slot 0 holds the Get text and slot 1 the Let
    // text, which is why `let` picks the second index.
    static const auto labels = [] {
        std::array<std::array<std::string, 2>, 8> t;
        for (ToolBar_Group g : All_Mask_Groups) {
            t[Mask_Slot(g)][0] = std::string("Marvok:Get ") + Mask_Group_Property(g);
            t[Mask_Slot(g)][1] = std::string("Marvok:Let ") + Mask_Group_Property(g);
        }
        return t;
    }();
    return labels[Mask_Slot(group)][let ? 1 : 0].c_str();
}

// The catalogue's key of button i of a mask group.
std::string Catalogue_Key(Button_Group group, int index) {
    // Separators are passed over because Build_Main gives them no group or index of their own, so
    // their default values could match a real button. The result is empty when the group has no
    // button at that index.
    for (const Toolbar_Button& b : MarvokToolbar_Catalogue()) {
        if (b.Style != Button_Style::Separator && b.Group == group && b.Index == index) return b.Key;
    }
    return {};
}

// The inverse of Mask_Group_Of for the eight groups that have a mask. The return after the switch
// is reached by a value outside the enumerators.
Button_Group Button_Group_Of(ToolBar_Group group) {
    switch (group) {
    case ToolBar_Group::File: return Button_Group::File;
    case ToolBar_Group::Undo: return Button_Group::Undo;
    case ToolBar_Group::EditSelect: return Button_Group::EditSelect;
    case ToolBar_Group::Edit: return Button_Group::Edit;
    case ToolBar_Group::DeleteBack: return Button_Group::DeleteBack;
    case ToolBar_Group::Coordinates: return Button_Group::Coordinates;
    case ToolBar_Group::Operation: return Button_Group::Operation;
    case ToolBar_Group::Trace: return Button_Group::Trace;
    }
    return Button_Group::File;
}

}  // namespace

// These numbers fix the layout of masks_, Saved_ToolBar_Group_Mask and the label table alike.
// Renumbering a group changes which entry of the saved masks belongs to it, so code that reads
// that array by position must change with it.
std::size_t Mask_Slot(ToolBar_Group group) {
    switch (group) {
    case ToolBar_Group::File: return 0;
    case ToolBar_Group::Undo: return 1;
    case ToolBar_Group::EditSelect: return 2;
    case ToolBar_Group::Edit: return 3;
    case ToolBar_Group::DeleteBack: return 4;
    case ToolBar_Group::Coordinates: return 5;
    case ToolBar_Group::Operation: return 6;
    case ToolBar_Group::Trace: return 7;
    }
    return 0;
}

int32_t Marvok_Commands::ToolBar_Mask(ToolBar_Group group) {
    Trace_Scope trace(d_, s_, Property_Label(group, false), "End Property");
    return masks_[Mask_Slot(group)];
}

// The mask is stored before it is applied, so a listener that reads ToolBar_Mask while the
// controls are being set already gets the new value. Bits beyond the group's size are stored as
// well, though no control follows them.
void Marvok_Commands::Set_ToolBar_Mask(ToolBar_Group group, int32_t mask) {
    Trace_Scope trace(d_, s_, Property_Label(group, true),
                      [&] { return Mask_Group_Argument_Text(group) + std::to_string(mask); }, "End Property");
    masks_[Mask_Slot(group)] = mask;
    Apply_Mask(group, mask);
}

// The low half of the mask holds the pressed bits and the high half the enabled bits, bit i and
// bit 16 + i belonging to button i. Trace_Mask_Playing, 0x40010, has bits 4 and 18 set: button 4,
// Trace_Play, is pressed and button 18 - 16 = 2, Trace_Pause, is the one enabled. A clear bit
// releases or disables its control, so a mask describes the whole group and is not a change to it.
void Marvok_Commands::Apply_Mask(ToolBar_Group group, int32_t mask) {
    const uint32_t bits = static_cast<uint32_t>(mask);
    const int n = Mask_Group_Size(group);
    const Button_Group button_group = Button_Group_Of(group);
    const auto& keys = names_.ToolBar_Button_Key[static_cast<std::size_t>(button_group)];
    const bool edit_select = group == ToolBar_Group::EditSelect;
    const std::string array = Mask_Group_Menu_Array(group);
    // A key recorded in names_ wins. The catalogue's key stands in while the group's list is too
    // short or its entry is empty, so a mask can be applied before the names are filled in.
    const auto button_key = [&](int i) {
        const std::size_t at = static_cast<std::size_t>(i);
        return at < keys.size() && !keys[at].empty() ? keys[at] : Catalogue_Key(button_group, i);
    };
    for (int i = 0; i < n; ++i) {
        const bool pressed = (bits & Bit(i)) != 0;
        state_.Set_Pressed(Control_Kind::Button, button_key(i), pressed);
        state_.Set_Pressed(Control_Kind::Menu_Item, Menu_Array_Key(array, i), pressed);
        if (edit_select)
            state_.Set_Pressed(Control_Kind::Popup_Item, Menu_Array_Key("popupmnu_Graph_Edit_Select_C_Item", i), pressed);
    }
    // A second pass, so the listener hears the pressed states of the whole group before the first
    // enabled state.
    for (int i = 0; i < n; ++i) {
        const bool enabled = (bits & Bit(16 + i)) != 0;
        state_.Set_Enabled(Control_Kind::Button, button_key(i), enabled);
        state_.Set_Enabled(Control_Kind::Menu_Item, Menu_Array_Key(array, i), enabled);
        // The popup offers a selection command only while there is a selection.
        if (edit_select)
            state_.Set_Enabled(Control_Kind::Popup_Item, Menu_Array_Key("popupmnu_Graph_Edit_Select_C_Item", i),
                               enabled && d_.Selected_Flag);
    }
}

// The menu item's check is the stored mode; there is no separate flag that could disagree with it.
bool Marvok_Commands::ToolBarModeDesign() {
    Trace_Scope trace(d_, s_, "Marvok:Get ToolBarModeDesign", "End Property");
    return state_.Pressed(Control_Kind::Menu_Item, "mnu_Mode_Design");
}

// The current mode's menu item is checked and disabled and the other one unchecked and enabled, so
// the menu offers just the switch to the other mode. With flag true, "mnu_Mode_Design" is checked
// and disabled and "mnu_Mode_Draft" is free to choose.
void Marvok_Commands::Set_ToolBarModeDesign(bool flag) {
    Trace_Scope trace(d_, s_, "Marvok:Let ToolBarModeDesign",
                      [&] { return std::string("toolbar_mode_design_flag = ") + (flag ? "True" : "False"); },
                      "End Property");
    const auto& mode_keys = names_.ToolBar_Button_Key[static_cast<std::size_t>(Button_Group::Mode)];
    // The group has a single button, so entry 0 is the one wanted; the literal is the catalogue's
    // key for it.
    const std::string mode_key = mode_keys.empty() || mode_keys[0].empty() ? "Mode_Design_Draft" : mode_keys[0];
    state_.Set_Pressed(Control_Kind::Button, mode_key, flag);
    state_.Set_Pressed(Control_Kind::Menu_Item, "mnu_Mode_Design", flag);
    state_.Set_Enabled(Control_Kind::Menu_Item, "mnu_Mode_Design", !flag);
    state_.Set_Pressed(Control_Kind::Menu_Item, "mnu_Mode_Draft", !flag);
    state_.Set_Enabled(Control_Kind::Menu_Item, "mnu_Mode_Draft", flag);
    // Runs last, so that ToolBarModeDesign already answers with the new mode inside the display
    // procedure.
    if (flag) Display_ToolBar_with_Mode_Design();
    else Display_ToolBar_with_Mode_Draft();
}

// Overwrites whatever was saved before. It copies the stored masks, so a button toggled by a click
// since the last set does not show in them.
void Marvok_Commands::Save_ToolBar_Group_Masks() {
    for (ToolBar_Group g : All_Mask_Groups) Saved_ToolBar_Group_Mask[Mask_Slot(g)] = ToolBar_Mask(g);
}

// ---- Properties with effects ---------------------------------------------------------------

void Marvok_Commands::Show_DisplayBasicLine(int16_t value) {
    Trace_Scope trace(d_, s_, "Marvok:Let DisplayBasicLine",
                      [&] { return "display_basicline_value = " + std::to_string(value); }, "End Property");
    // All three items are reset first, so the previous choice need not be known. A value of 1 ends
    // with item 1 checked and disabled and items 0 and 2 unchecked and enabled; a value of -1 or 3
    // leaves all three unchecked and enabled.
    for (int i = 0; i < 3; ++i) {
        const std::string key = Menu_Array_Key("mnu_Option_DisplayBasicLine_C_Item", i);
        state_.Set_Pressed(Control_Kind::Menu_Item, key, false);
        state_.Set_Enabled(Control_Kind::Menu_Item, key, true);
    }
    // Only a display the list offers has an item to check.
    if (value < 0 || value > 2) return;
    const std::string chosen = Menu_Array_Key("mnu_Option_DisplayBasicLine_C_Item", value);
    state_.Set_Pressed(Control_Kind::Menu_Item, chosen, true);
    state_.Set_Enabled(Control_Kind::Menu_Item, chosen, false);
}

void Marvok_Commands::Set_FrameSelectMethodEnabled(bool flag) {
    Trace_Scope trace(d_, s_, "Marvok:Let FrameSelectMethodEnabled",
                      [&] { return std::string("flag = ") + (flag ? "True" : "False"); }, "End Property");
    // The getter answers from this flag, not from the controls' states, so a direct Set_Enabled on
    // one of the names below does not change its answer.
    frame_select_ = flag;
    // The labels and the list are set along with their frame because Command_State keeps each name
    // on its own and passes nothing from a frame to its contents.
    for (const char* name : {"labelSelectMethodTitle", "labelSelectMethod_Edit", "ComboSelectMethod", "frameSelectMethod"})
        state_.Set_Enabled(Control_Kind::Side_Control, name, flag);
}

void Marvok_Commands::Set_FrameGraphEnabled(bool flag) {
    Trace_Scope trace(d_, s_, "Marvok:Let FrameGraphEnabled",
                      [&] { return std::string("flag = ") + (flag ? "True" : "False"); }, "End Property");
    frame_graph_ = flag;
    // Covers two frames, the graph display and the reference-line display, which share the one
    // flag.
    for (const char* name : {"labelDisplayGraphMethodTitle", "ComboDisplayGraphMethod", "frameDisplayGraphMethod",
                             "labelDisplayBasicLineMethodTitle", "ComboDisplayBasicLineMethod",
                             "frameDisplayBasicLineMethod"})
        state_.Set_Enabled(Control_Kind::Side_Control, name, flag);
}

// Sets one axis of the reference-line frame: its labels and inputs, its three toolbar buttons and
// the toolbar itself.
void Marvok_Commands::Basic_Line_Side(Reference_Axis axis, bool flag) {
    const std::string a = axis == Reference_Axis::X ? "X" : "Y";
    // This label has no axis letter and serves both sides, so it is set once, with the X side.
    if (axis == Reference_Axis::X) state_.Set_Enabled(Control_Kind::Side_Control, "LabelBasicLine", flag);
    for (const std::string& name : {"LabelBasicLine" + a, "ComboBasicLine" + a, "LabelBasicLineOffset" + a,
                                    "TextBasicLine" + a, "LabelBasicLine" + a + "mm"})
        state_.Set_Enabled(Control_Kind::Side_Control, name, flag);
    const auto& keys = axis == Reference_Axis::X ? names_.BasicLineX_Operation_Name : names_.BasicLineY_Operation_Name;
    // Buttons 0, 1 and 2 are add, edit and delete. A separator stands before each one in the
    // catalogue, so button i is at 2 * i + 1, that is at 1, 3 and 5. The recorded names need an
    // entry for each of the three, which may be empty.
    const auto key = [&](int i) {
        const std::string& k = keys[static_cast<std::size_t>(i)];
        return k.empty() ? BasicLineToolbar_Catalogue(axis)[static_cast<std::size_t>(2 * i + 1)].Key : k;
    };
    // The buttons follow the line chosen at this moment: index 0 leaves just add enabled, index 1
    // add and edit, index 2 and above all three. Without a parent object the index counts as 0.
    if (flag) {
        // The processing origin can be neither changed nor deleted, the
        // centre line only changed.
        const int16_t chosen = s_.Parent_Object ? s_.Parent_Object->ComboBasicLine_ListIndex(axis) : int16_t{0};
        state_.Set_Enabled(Control_Kind::Button, key(0), true);
        state_.Set_Enabled(Control_Kind::Button, key(2), chosen >= 2);
        state_.Set_Enabled(Control_Kind::Button, key(1), chosen >= 1);
    } else {
        for (int i = 0; i < 3; ++i) state_.Set_Enabled(Control_Kind::Button, key(i), false);
    }
    state_.Set_Enabled(Control_Kind::Side_Control, "BasicLine" + a + "Toolbar", flag);
}

// Calling it again with true after another line is chosen brings the edit and delete buttons up to
// date, since each side reads its list's index during the call.
void Marvok_Commands::Set_FrameBasicLineEnabled(bool flag) {
    Trace_Scope trace(d_, s_, "Marvok:Let FrameBasicLineEnabled",
                      [&] { return std::string("flag = ") + (flag ? "True" : "False"); }, "End Property");
    frame_basic_line_ = flag;
    Basic_Line_Side(Reference_Axis::X, flag);
    Basic_Line_Side(Reference_Axis::Y, flag);
    state_.Set_Enabled(Control_Kind::Side_Control, "frameBasicLine", flag);
}

}  // namespace marvok
