#include "support/working_windows.h"

#include <cmath>

#include "common/number_format.h"
#include "common/number_texts.h"
#include "engine/basic_line_addition.h"
#include "engine/basic_line_drawing.h"
#include "engine/delete_laser_data.h"
#include "engine/group_search.h"
#include "engine/reference_line_texts.h"
#include "engine/selection.h"

namespace marvok::testing {

namespace {

float& Of(Coordinates_Type& p, Reference_Axis axis) { return axis == Reference_Axis::X ? p.X : p.Y; }
const char* Axis_Text(Reference_Axis axis) { return axis == Reference_Axis::X ? "X" : "Y"; }

std::string Plain(float value) { return Cut_Space(General_Number(value)); }

}  // namespace

// ---- The main window ----------------------------------------------------------------

bool Working_Parent_Object::Menu_Enabled(Menu_Item item) const {
    if (item != Menu_Item::Edit_Select_Next) return Fake_Parent_Object::Menu_Enabled(item);
    int16_t start = 0, end = 0;
    const int16_t kind = palette_.ComboEdit_ListIndex();
    const int16_t mode = kind >= 0 && kind < Edit_Kind_Count ? d_.EditGroup_code[static_cast<std::size_t>(kind)] : 0;
    Search_Laser_Data_Group_StartEnd_Point(d_, s_, d_.Laser_Data_Target_Point, start, end, mode);
    return end < d_.Laser_Data_Trace_Point;
}

void Working_Parent_Object::Trace_Operation(int16_t index) {
    Fake_Parent_Object::Trace_Operation(index);
    if (index != 5) return;
    for (int16_t i = static_cast<int16_t>(d_.Laser_Data_Trace_Point + 1); i <= d_.Laser_Data_Counter; ++i)
        s_.Step_Drawing->Draw_Laser_Data(i);
    d_.Laser_Data_Trace_Point = d_.Laser_Data_Counter;
    d_.Laser_Data_Target_Point = d_.Laser_Data_Counter;
    palette_.CoordinatesSupport(d_.Laser_Data_Target_Point, "");
}

Named_Command_Host::Named_Command_Host() {
    for (int g = 0; g < Button_Group_Count; ++g)
        names_.ToolBar_Button_Name[static_cast<std::size_t>(g)] = Group_Button_Names(static_cast<Button_Group>(g));
    const std::vector<std::string> edit = Group_Button_Names(Button_Group::Edit);
    for (std::size_t i = 0; i < names_.Edit_Operation_Name.size() && i < edit.size(); ++i)
        names_.Edit_Operation_Name[i] = edit[i];
    const std::vector<std::string> operation = Group_Button_Names(Button_Group::Operation);
    for (std::size_t i = 0; i < names_.Operation_Name.size() && i < operation.size(); ++i)
        names_.Operation_Name[i] = operation[i];
    names_.DeleteBack_Name = DeleteBack_Name_Text;
}

void Working_Parent_Object::mnu_Edit_C_Item_Click(int16_t index) {
    Fake_Parent_Object::mnu_Edit_C_Item_Click(index);
    marvok::mnu_Edit_C_Item_Click(d_, s_, host_, index);
}

void Working_Parent_Object::mnu_Edit_Select_C_Item_Click(int16_t index) {
    Fake_Parent_Object::mnu_Edit_Select_C_Item_Click(index);
    marvok::mnu_Edit_Select_C_Item_Click(d_, s_, host_, index);
}

void Working_Parent_Object::Undo(int16_t index) {
    Fake_Parent_Object::Undo(index);
    Undo_and_Redraw(d_, s_, index);
}

void Working_Parent_Object::Change_Select_Data(int16_t index) {
    Fake_Parent_Object::Change_Select_Data(index);
    marvok::Change_Select_Data(d_, s_, index);
}

void Working_Parent_Object::Laser_Data_DeleteBack() {
    Fake_Parent_Object::Laser_Data_DeleteBack();
    marvok::Laser_Data_DeleteBack(d_, s_);
}

void Working_Parent_Object::Set_ComboBasicLine_ListIndex(Reference_Axis axis, int16_t index) {
    Fake_Parent_Object::Set_ComboBasicLine_ListIndex(axis, index);
    const bool x_axis = axis == Reference_Axis::X;
    if (index == -1) {
        Set_TextBasicLine_Text(axis, "");
        return;
    }
    int16_t& chosen = x_axis ? d_.BasicLineX_Index : d_.BasicLineY_Index;
    if (DisplayBasicLine == 1) DrawBasicLine(d_, s_, axis, chosen, "Erase");
    Of(d_.BasicLine_Selected_mm, axis) = Of(d_.BasicLine_mm[static_cast<std::size_t>(chosen)], axis);
    chosen = index;
    const float position = Of(d_.BasicLine_mm[static_cast<std::size_t>(index)], axis);
    Set_TextBasicLine_Text(axis, Plain(position));
    const Bool_Index_Type& shown = d_.BasicLine_Attribute[static_cast<std::size_t>(index)];
    if (DisplayBasicLine != 0 && !(x_axis ? shown.X : shown.Y)) DrawBasicLine(d_, s_, axis, index, "Draw");
    Of(d_.BasicLine_Base_mm, axis) = position;
    d_.BasicLineX_Not_Selected_Flag = d_.BasicLineY_Not_Selected_Flag = false;
    palette_.CoordinatesSupport(d_.Laser_Data_Target_Point, Axis_Text(axis));
    d_.BasicLineX_Not_Selected_Flag = d_.BasicLineY_Not_Selected_Flag = true;
}

}  // namespace marvok::testing
