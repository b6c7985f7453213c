#include "engine/view/step_hit_test.h"

#include <algorithm>
#include <string>

#include "common/geometry/arc_geometry.h"
#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/geometry/work_area_units.h"
#include "engine/inserts/group_search.h"

namespace marvok {

namespace {

constexpr const char* Hit_Label = "Operate_Laser_Data:Check_Search_Operation_on_MousePointer";

std::string Checkpoint(int number) { return Checkpoint_Label(Hit_Label, number); }

bool Between(float low, float value, float high) { return low <= value && value <= high; }

bool On_Straight(const Laser_Data_Type& step, float mx, float my, float t) {
    const float x_min = std::min(step.Start_mm.X, step.End_mm.X);
    const float x_max = std::max(step.Start_mm.X, step.End_mm.X);
    const float y_min = std::min(step.Start_mm.Y, step.End_mm.Y);
    const float y_max = std::max(step.Start_mm.Y, step.End_mm.Y);
    if (step.Start_mm.X != step.End_mm.X) {
        // The band is measured along Y, not square to the line. The line's
        // height under the pointer is taken from the step's ends in double:
        // a slope rounded to thousandths, or an intercept held in a float,
        // would move the band by up to a millimetre across the sheet.
        const double run = static_cast<double>(step.End_mm.X) - step.Start_mm.X;
        const double rise = static_cast<double>(step.End_mm.Y) - step.Start_mm.Y;
        const double y_on_line = step.Start_mm.Y + (static_cast<double>(mx) - step.Start_mm.X) * rise / run;
        return y_on_line - t <= my && my <= y_on_line + t && Between(x_min - t, mx, x_max + t);
    }
    return Between(x_min - t, mx, x_max + t) && Between(y_min - t, my, y_max + t);
}

// A ring of width 2t around the step's circle.
bool On_Ring(const Laser_Data_Type& step, float mx, float my, float t) {
    const double dy = static_cast<double>(my - step.Center_mm.Y);
    const double dx = static_cast<double>(mx - step.Center_mm.X);
    const double distance2 = dy * dy + dx * dx;
    const double inner = static_cast<double>(step.Radius_mm - t);
    const double outer = static_cast<double>(step.Radius_mm + t);
    return inner * inner <= distance2 && distance2 <= outer * outer;
}

enum class Arc_Result { Hit, Miss, Error };

Arc_Result On_Arc(Definition& d, Services& s, const Laser_Data_Type& step, const Coordinates_Type& mouse,
                  float t) {
    // The ring comes first: the pointer's own angle is only asked for near
    // the arc, so a pointer on the centre of an arc is simply no hit.
    if (!On_Ring(step, mouse.X, mouse.Y, t)) return Arc_Result::Miss;
    float start = Comput_Radian(d, s, step.Start_mm, step.Center_mm);
    if (start == -1.0f) {
        Programming_Error_Message(d, s, Checkpoint(2), "", "始点の角度(ﾗｼﾞｱﾝ)が計算できない");
        return Arc_Result::Error;
    }
    float end = Comput_Radian(d, s, step.End_mm, step.Center_mm);
    if (end == -1.0f) {
        Programming_Error_Message(d, s, Checkpoint(3), "", "終点の角度(ﾗｼﾞｱﾝ)が計算できない");
        return Arc_Result::Error;
    }
    const float m = Comput_Radian(d, s, mouse, step.Center_mm);
    if (m == -1.0f) return Arc_Result::Miss;

    const float two_pi = d.PI + d.PI;
    bool hit = false;
    if (step.Operation == Op_Arc_CCW) {
        if (end == 0.0f) end = two_pi;
        hit = start <= end ? Between(start, m, end) : (Between(start, m, two_pi) || Between(0.0f, m, end));
    } else {
        if (start == 0.0f) start = two_pi;
        hit = end <= start ? Between(end, m, start) : (Between(end, m, two_pi) || Between(0.0f, m, start));
    }
    return hit ? Arc_Result::Hit : Arc_Result::Miss;
}

bool Valid_Step_Index(int index) { return index >= 0 && index <= Max_Laser_Data; }

}  // namespace

bool Check_Search_Operation_on_MousePointer(Definition& d, Services& s, const Coordinates_Type& mouse_point,
                                            int16_t& target_point, int16_t& target_point_operation_code) {
    Trace_Scope trace(
        d, s, Hit_Label,
        [&] {
            return "mouse_point.X = " + General_Number(mouse_point.X) + ", mouse_point.Y = " +
                   General_Number(mouse_point.Y) + ", target_point = " + General_Number(target_point) +
                   ", target_point_operation_code = " + General_Number(target_point_operation_code);
        },
        "End Function");
    auto refuse = [&trace] {
        trace.Exit("Exit Function");
        return false;
    };

    if (target_point <= 0) {
        Programming_Error_Message(d, s, Checkpoint(1), "", "target_point <= 0");
        return refuse();
    }
    if (target_point > Max_Laser_Data) {
        Programming_Error_Message(d, s, Checkpoint(1), "", "target_point > 3000");
        return refuse();
    }
    const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(target_point)];
    const float t = ABS_twip_To_mm(d, s, d.Mouse_Search_Range);
    const float mx = mouse_point.X;
    const float my = mouse_point.Y;

    bool hit = false;
    switch (step.Operation) {
        case Op_Straight_Move:
        case Op_Straight_Cut:
            hit = On_Straight(step, mx, my, t);
            break;
        case Op_Circle:
        case Op_Circle_Cut:
            hit = On_Ring(step, mx, my, t);
            break;
        case Op_Arc_CCW:
        case Op_Arc_CW: {
            const Arc_Result arc = On_Arc(d, s, step, mouse_point, t);
            if (arc == Arc_Result::Error) return refuse();
            hit = arc == Arc_Result::Hit;
            break;
        }
        case Op_Code_Direct:
        case Op_Reference:
            // No figure: a square of side 2t around the start point.
            hit = Between(step.Start_mm.X - t, mx, step.Start_mm.X + t) &&
                  Between(step.Start_mm.Y - t, my, step.Start_mm.Y + t);
            break;
        default:
            Programming_Error_Message(d, s, Checkpoint(6), "",
                                      "加工種類(Laser_Data(target_point).Operation = " +
                                          General_Number(step.Operation) + ")の設定");
            return refuse();
    }
    if (!hit) return false;

    const int16_t edit_kind = s.Numerical_Input ? s.Numerical_Input->ComboEdit_ListIndex() : int16_t{-1};
    const int16_t group_code =
        edit_kind >= 0 && edit_kind < Edit_Kind_Count ? d.EditGroup_code[static_cast<std::size_t>(edit_kind)]
                                                       : int16_t{-1};
    if (group_code == 0) {
        target_point_operation_code = step.Operation;
        return true;
    }
    if (group_code != 1) {
        Programming_Error_Message(d, s, Checkpoint(7), "",
                                  "EditGroup_code(numerical_input_form.ComboEdit.ListIndex)の値");
        return refuse();
    }
    // The group's defining step holds the operation the group was entered as.
    const int defining = target_point + step.Sub_Operation.Displacement_Pointer;
    if (!Valid_Step_Index(defining)) {
        Programming_Error_Message(d, s, Checkpoint(8), "",
                                  "Laser_Data(target_point).Sub_Operation.Displacement_Pointerの値");
        return refuse();
    }
    target_point_operation_code = d.Laser_Data[static_cast<std::size_t>(defining)].Sub_Operation.Sub_Operation_Code;
    int16_t start = 0, end = 0;
    Search_Laser_Data_Group_StartEnd_Point_with_AllData(d, s, target_point, start, end, group_code);
    target_point = start;
    return true;
}

}  // namespace marvok
