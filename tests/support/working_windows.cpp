#include "support/working_windows.h"

#include <cmath>

#include "common/number_format.h"
#include "common/number_texts.h"
#include "engine/basic_line_addition.h"
#include "engine/basic_line_drawing.h"
#include "engine/group_search.h"
#include "engine/reference_line_texts.h"
#include "engine/selection.h"
#include "support/palette_ok_modify.h"

namespace marvok::testing {

namespace {

float& Of(Coordinates_Type& p, Reference_Axis axis) { return axis == Reference_Axis::X ? p.X : p.Y; }
const char* Axis_Text(Reference_Axis axis) { return axis == Reference_Axis::X ? "X" : "Y"; }

std::string Plain(float value) { return Cut_Space(General_Number(value)); }

}  // namespace

// ---- The palette ------------------------------------------------------------------

void Working_Numerical_Input::Point_Text(Reference_Axis axis, int16_t row, float value, int16_t line) {
    if (line < 0) {
        Set_Coordinate_Text(axis, row, Plain(value - Of(d_.BasicLine_Base_mm, axis)));
        return;
    }
    const float offset = value - Of(d_.BasicLine_mm[static_cast<std::size_t>(line)], axis);
    const auto whole = static_cast<int64_t>(std::nearbyint(offset));
    std::string text = BasicLine_Name(line);
    if (whole < 0) text += std::to_string(whole);
    if (whole > 0) text += "+" + std::to_string(whole);
    Set_Coordinate_Text(axis, row, text);
}

void Working_Numerical_Input::Point_Texts(int16_t row, const Coordinates_Type& point, const Index_Type& lines) {
    Point_Text(Reference_Axis::X, row, point.X, lines.X);
    Point_Text(Reference_Axis::Y, row, point.Y, lines.Y);
}

void Working_Numerical_Input::CoordinatesSupport(int16_t& target_point, const std::string& called_by) {
    Fake_Numerical_Input::CoordinatesSupport(target_point, called_by);
    const int16_t t = target_point;
    const Laser_Data_Type& step_t = d_.Laser_Data[static_cast<std::size_t>(t)];
    if (ComboEdit == Edit_Insert) {
        if (called_by.empty()) {
            Point_Texts(NifStart_Index, step_t.End_mm, step_t.Base_Index.End);
            Set_Coordinate_Text(Reference_Axis::X, NifEnd_Index, "");
            Set_Coordinate_Text(Reference_Axis::Y, NifEnd_Index, "");
            Point_Texts(NifCenter1_Index, step_t.End_mm, step_t.Base_Index.End);
            Point_Texts(NifCenter2_Index, step_t.End_mm, step_t.Base_Index.End);
            return;
        }
        const Reference_Axis axis = called_by == "X" ? Reference_Axis::X : Reference_Axis::Y;
        for (int16_t row = NifStart_Index; row <= NifCenter2_Index; ++row) {
            std::string text = Coordinate_Text(axis, row);
            int16_t code = 0;
            if (text.empty() || Check_NumericalInputFormTextBasicLine(d_, s_, Axis_Text(axis), row, code)) continue;
            const float v = static_cast<float>(Checked_Text_Value(Cut_Space(text)));
            Set_Coordinate_Text(axis, row, Plain(v + Of(BasicLine_Selected_mm, axis) - Of(d_.BasicLine_Base_mm, axis)));
        }
        return;
    }

    const bool group_mode = ComboEdit >= 0 && ComboEdit < Edit_Kind_Count &&
                            d_.EditGroup_code[static_cast<std::size_t>(ComboEdit)] == 1;
    const int16_t g = group_mode ? static_cast<int16_t>(t + step_t.Sub_Operation.Displacement_Pointer) : t;
    const Laser_Data_Type& step_g = d_.Laser_Data[static_cast<std::size_t>(g)];
    const Base_Index_Type& lines = step_g.Sub_Operation.Sub_Base_Index;
    ComboOperation = group_mode ? step_g.Sub_Operation.Sub_Operation_Code : step_g.Operation;
    const Index_Type chosen = group_mode ? lines.Base : step_g.Base_Index.Base;
    if (BasicLineX_Not_Selected_Flag) s_.Parent_Object->Set_ComboBasicLine_ListIndex(Reference_Axis::X, chosen.X);
    if (BasicLineY_Not_Selected_Flag) s_.Parent_Object->Set_ComboBasicLine_ListIndex(Reference_Axis::Y, chosen.Y);
    if (step_g.CodeDirectInput) ComboOperation = Op_Code_Direct;
    if (step_g.ReferenceDirectInput) ComboOperation = Op_Reference;

    switch (ComboOperation) {
    case Op_Straight_Move:
    case Op_Straight_Cut:
    case Op_Arc_CCW:
    case Op_Arc_CW:
        Point_Texts(NifStart_Index, step_g.Start_mm, lines.Start);
        Point_Texts(NifEnd_Index, step_g.End_mm, lines.End);
        if (ComboOperation >= Op_Arc_CCW) Set_Coordinate_Text(Reference_Axis::X, NifRadius_Index, Plain(step_g.Radius_mm));
        break;
    case Op_Circle:
    case Op_Circle_Cut:
        Point_Texts(NifStart_Index, step_g.Start_mm, lines.Start);
        Point_Texts(NifEnd_Index, step_g.End_mm, lines.End);
        Point_Texts(NifCenter1_Index, step_g.Center_mm, lines.Center1);
        Set_Coordinate_Text(Reference_Axis::X, NifDiameter_Index, Plain(2.0f * step_g.Radius_mm));
        break;
    case Op_Long_Hole: {
        // The defining step's arc turns about the centre where machining
        // starts, which is centre 1 for start codes 0 and 3 and centre 2 for
        // 1 and 2; the other centre is that of the group's other arc.
        Coordinates_Type other = step_g.Center_mm;
        int first = g;
        while (first > 1 && d_.Laser_Data[static_cast<std::size_t>(first - 1)].Group == step_g.Group) --first;
        for (int i = first; i <= d_.Laser_Data_Counter && d_.Laser_Data[static_cast<std::size_t>(i)].Group == step_g.Group;
             ++i) {
            const Laser_Data_Type& r = d_.Laser_Data[static_cast<std::size_t>(i)];
            const bool arc = !r.CodeDirectInput && !r.ReferenceDirectInput &&
                             (r.Operation == Op_Arc_CCW || r.Operation == Op_Arc_CW);
            if (arc && !(r.Center_mm == step_g.Center_mm)) other = r.Center_mm;
        }
        const int16_t start_code = step_g.Sub_Operation.Sub_Option_Code.Option_Code[1];
        const bool defining_is_first = start_code == 0 || start_code == 3;
        Point_Texts(NifCenter1_Index, defining_is_first ? step_g.Center_mm : other, lines.Center1);
        Point_Texts(NifCenter2_Index, defining_is_first ? other : step_g.Center_mm, lines.Center2);
        Set_Coordinate_Text(Reference_Axis::X, NifRadius_Index, Plain(step_g.Radius_mm));
        break;
    }
    case Op_Code_Direct: Set_Coordinate_Text(Reference_Axis::X, NifCodeReferenceDirect_Index, step_t.CodeDirectStrings); break;
    case Op_Reference:
        Set_Coordinate_Text(Reference_Axis::X, NifCodeReferenceDirect_Index, step_t.ReferenceDirectStrings);
        break;
    default: ADD_FAILURE() << "The working palette does not show operation " << ComboOperation;
    }
    if (ComboOperation <= Op_Circle_Cut)
        for (int j = 0; j < 3; ++j)
            ComboOption[static_cast<std::size_t>(3 * ComboOperation + j)] = (group_mode ? step_g.Sub_Operation.Sub_Option_Code : step_g.Option).Option_Code[static_cast<std::size_t>(j)];
}

void Working_Numerical_Input::cmdOK_Click() {
    Calls.push_back("cmdOK_Click");
    Palette_OK_Modify(d_, s_);
}

// ---- The main window ----------------------------------------------------------------

bool Working_Parent_Object::Menu_Enabled(Menu_Item item) const {
    if (item != Menu_Item::Edit_Select_Next) return Fake_Parent_Object::Menu_Enabled(item);
    int16_t start = 0, end = 0;
    const int16_t kind = palette_.ComboEdit;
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

void Working_Parent_Object::mnu_Edit_C_Item_Click(int16_t index) {
    Fake_Parent_Object::mnu_Edit_C_Item_Click(index);
    palette_.Set_ComboEdit_ListIndex(index);
}

void Working_Parent_Object::mnu_Edit_Select_C_Item_Click(int16_t index) {
    Fake_Parent_Object::mnu_Edit_Select_C_Item_Click(index);
    marvok::Change_Select_Data(d_, s_, index);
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
    Of(palette_.BasicLine_Selected_mm, axis) = Of(d_.BasicLine_mm[static_cast<std::size_t>(chosen)], axis);
    chosen = index;
    const float position = Of(d_.BasicLine_mm[static_cast<std::size_t>(index)], axis);
    Set_TextBasicLine_Text(axis, Plain(position));
    const Bool_Index_Type& shown = d_.BasicLine_Attribute[static_cast<std::size_t>(index)];
    if (DisplayBasicLine != 0 && !(x_axis ? shown.X : shown.Y)) DrawBasicLine(d_, s_, axis, index, "Draw");
    Of(d_.BasicLine_Base_mm, axis) = position;
    palette_.BasicLineX_Not_Selected_Flag = palette_.BasicLineY_Not_Selected_Flag = false;
    palette_.CoordinatesSupport(d_.Laser_Data_Target_Point, Axis_Text(axis));
    palette_.BasicLineX_Not_Selected_Flag = palette_.BasicLineY_Not_Selected_Flag = true;
}

}  // namespace marvok::testing
