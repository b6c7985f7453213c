/*
 * Carries out the side panel's list choices: each handler stores the choice in the shared
 * Definition or in Parent_Object, then has the work area redrawn or the numeric input palette
 * brought up to date. The selection range is kept per edit kind, so a change of kind loads its
 * range through the same handler a click uses. Choosing a reference line moves the origin of
 * numeric input, and there the old position must be kept before the new one replaces it.
 */
#include "main_window/commands/side_panel_model.h"

#include <algorithm>

#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"
#include "engine/reference_lines/basic_line_drawing.h"
#include "engine/view/selection.h"
#include "main_window/toolbars/marvok_commands.h"
#include "main_window/toolbars/toolbar_catalogue.h"

namespace marvok {

namespace {

float& Of(Coordinates_Type& p, Reference_Axis axis) { return axis == Reference_Axis::X ? p.X : p.Y; }

// Brings a negative or too large index into the line table; -1 becomes 0, the origin.
int16_t Line_Slot(int16_t index) { return static_cast<int16_t>(std::clamp<int>(index, 0, Max_BasicLine)); }

}  // namespace

std::string BasicLine_Text(float position_mm) {
    std::string text = Cut_Space(General_Number(position_mm));
    // Only a zero directly before the point goes, so 0 and 10.5 stay whole, and -0.25 keeps its
    // sign as "-.25".
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    return text;
}

int16_t Side_Panel_Model::Edit_Kind() const {
    // Without a numeric input palette the insert kind stands in; the clamp keeps the result a
    // valid index into EditGroup_code.
    const int16_t kind = s_.Numerical_Input ? s_.Numerical_Input->ComboEdit_ListIndex() : int16_t{Edit_Insert};
    return static_cast<int16_t>(std::clamp<int>(kind, 0, Edit_Kind_Count - 1));
}

void Side_Panel_Model::labelSelectMethod_Edit_Change() {
    Trace_Scope trace(d_, s_, "Marvok:labelSelectMethod_Edit_Change");
    // The list must show the range the next edit uses, not only hold it.
    const int16_t code = d_.EditGroup_code[static_cast<std::size_t>(Edit_Kind())];
    const auto range = static_cast<int16_t>(std::clamp<int>(code, 0, 1));
    if (show_range_) show_range_(range);
    // Runs the click handler, which writes the clamped range back: a stored code of 3 becomes 1 in
    // EditGroup_code too.
    Set_ComboSelectMethod_ListIndex(range);
    if (s_.Numerical_Input) s_.Numerical_Input->NumericalInputForm_SetAlwaysFocus();
}

void Side_Panel_Model::ComboSelectMethod_Click(int16_t list_index) {
    Trace_Scope trace(d_, s_, "Marvok:ComboSelectMethod_Click");
    select_method_ = static_cast<int16_t>(std::clamp<int>(list_index, 0, 1));
    d_.EditGroup_code[static_cast<std::size_t>(Edit_Kind())] = select_method_;
    // A selection already made is worked out again, so that it follows the new range at once.
    if (d_.Selected_Flag && d_.Laser_Data_Target_Point != 0) Move_Display_Selected_Laser_Data(d_, s_, "this");
    if (s_.Numerical_Input) s_.Numerical_Input->NumericalInputForm_SetAlwaysFocus();
}

void Side_Panel_Model::ComboDisplayGraphMethod_Click(int16_t list_index) {
    Trace_Scope trace(d_, s_, "Marvok:ComboDisplayGraphMethod_Click");
    // Choosing the value already set ends here, which spares a needless redraw.
    if (list_index < 0 || list_index == d_.Details_Option_Graph_Display) return;
    d_.Details_Option_Graph_Display = list_index;
    if (s_.Parent_Object) s_.Parent_Object->Form_Resize();
}

void Side_Panel_Model::ComboDisplayBasicLineMethod_Click(int16_t list_index) {
    Trace_Scope trace(d_, s_, "Marvok:ComboDisplayBasicLineMethod_Click");
    if (s_.Parent_Object == nullptr || list_index < 0 || list_index == s_.Parent_Object->DisplayBasicLine) return;
    s_.Parent_Object->Set_DisplayBasicLine(list_index);
    s_.Parent_Object->Form_Resize();
}

void Side_Panel_Model::ComboBasicLine_Click(Reference_Axis axis) {
    const bool x = axis == Reference_Axis::X;
    Trace_Scope trace(d_, s_, x ? "Marvok:ComboBasicLineX_Click" : "Marvok:ComboBasicLineY_Click");
    Parent_Object_Type* parent = s_.Parent_Object;
    if (parent == nullptr) return;
    const int16_t list_index = parent->ComboBasicLine_ListIndex(axis);
    // With no line shown, only the box is emptied; the chosen index, the base position and the
    // buttons stay as they were.
    if (list_index < 0) {
        parent->Set_TextBasicLine_Text(axis, "");
        return;
    }
    // A reference into Definition: until it is assigned below, it still names the line being left,
    // which the erase and the saved position need.
    int16_t& chosen = x ? d_.BasicLineX_Index : d_.BasicLineY_Index;
    if (parent->DisplayBasicLine == 1) DrawBasicLine(d_, s_, axis, chosen, "Erase");
    // No line chosen (the chosen one was just deleted): the palette's numbers
    // stay measured from where they were measured.
    Of(d_.BasicLine_Selected_mm, axis) =
        chosen < 0 ? Of(d_.BasicLine_Base_mm, axis)
                   : Of(d_.BasicLine_mm[static_cast<std::size_t>(Line_Slot(chosen))], axis);
    chosen = Line_Slot(list_index);

    // The origin can be neither changed nor deleted, the centre line only changed.
    const auto& names = x ? commands_.Names().BasicLineX_Operation_Name : commands_.Names().BasicLineY_Operation_Name;
    // A blank name falls back to the catalogue key in the odd slots: operation 1 reads slot 3,
    // operation 2 slot 5.
    const auto key = [&](int i) {
        const std::string& k = names[static_cast<std::size_t>(i)];
        return k.empty() ? BasicLineToolbar_Catalogue(axis)[static_cast<std::size_t>(2 * i + 1)].Key : k;
    };
    commands_.State().Set_Enabled(Control_Kind::Button, key(1), chosen >= 1);
    commands_.State().Set_Enabled(Control_Kind::Button, key(2), chosen >= 2);

    const float position = Of(d_.BasicLine_mm[static_cast<std::size_t>(chosen)], axis);
    parent->Set_TextBasicLine_Text(axis, BasicLine_Text(position));
    const Bool_Index_Type& shown = d_.BasicLine_Attribute[static_cast<std::size_t>(chosen)];
    if (parent->DisplayBasicLine != 0 && !(x ? shown.X : shown.Y)) DrawBasicLine(d_, s_, axis, chosen, "Draw");
    // Set only after the old position was saved: going from a line at 100 to one at 250 leaves 100
    // in BasicLine_Selected_mm and 250 here when CoordinatesSupport runs.
    Of(d_.BasicLine_Base_mm, axis) = position;

    // While the palette re-bases its numbers it leaves these lists alone.
    d_.BasicLineX_Not_Selected_Flag = d_.BasicLineY_Not_Selected_Flag = false;
    if (s_.Numerical_Input) s_.Numerical_Input->CoordinatesSupport(d_.Laser_Data_Target_Point, x ? "X" : "Y");
    d_.BasicLineX_Not_Selected_Flag = d_.BasicLineY_Not_Selected_Flag = true;
}

}  // namespace marvok
