#include "engine/reference_lines/basic_line_addition.h"

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "engine/edits/undo_ring.h"

namespace marvok {

namespace {

const char* Axis_Text(Reference_Axis axis) { return axis == Reference_Axis::X ? "X" : "Y"; }

}  // namespace

std::string BasicLine_Name(int16_t index) {
    if (index == 0) return "加工原点";
    if (index == 1) return "中心線";
    return "補助線" + std::to_string(index - 1);
}

void Addition_BasicLine_for_numerical_input_form(Definition& d, Services& s, Reference_Axis x_y,
                                                 const std::string& addition_basic_point_string,
                                                 int16_t addition_basic_point_counter) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Addition_BasicLine_for_numerical_input_form", [&] {
        return std::string("x_y = ") + Axis_Text(x_y) + ", addition_basic_point_string = " +
               addition_basic_point_string +
               ", addition_basic_point_counter = " + General_Number(addition_basic_point_counter);
    });
    if (!s.Numerical_Input) return;
    for (int16_t row = NifStart_Index; row <= NifCenter2_Index; ++row)
        s.Numerical_Input->Reference_List_AddItem(x_y, row, addition_basic_point_string,
                                                  addition_basic_point_counter);
}

void Addition_BasicLine(Definition& d, Services& s, Reference_Axis x_y, float basic_line_mm) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Addition_BasicLine", [&] {
        return std::string("x_y = ") + Axis_Text(x_y) + ", basic_line_mm = " + General_Number(basic_line_mm);
    });
    const bool x_axis = x_y == Reference_Axis::X;
    int16_t& counter = x_axis ? d.BasicLineX_Counter : d.BasicLineY_Counter;
    if (counter >= Max_BasicLine) {
        Some_Error_Message(d, s,
                           x_axis ? Checkpoint_Label("Operate_Laser_Data:Addition_BasicLine", 1)
                                  : Checkpoint_Label("Operate_Laser_Data:Addition_BasicLine", 2),
                           x_axis ? "BasicLineX_Counter >= BasicLine_Counter_Max"
                                  : "BasicLineY_Counter >= BasicLine_Counter_Max");
        trace.Exit();
        return;
    }
    ++counter;
    const int16_t k = counter;
    const std::string name = BasicLine_Name(k);
    if (s.Parent_Object) s.Parent_Object->ComboBasicLine_AddItem(x_y, name, k);
    Addition_BasicLine_for_numerical_input_form(d, s, x_y, name, k);
    (x_axis ? d.BasicLine_mm[k].X : d.BasicLine_mm[k].Y) = basic_line_mm;
    // A new line is not on the work area yet. The slot may still carry the
    // shown mark of a line that an undo took away, and a line taken for
    // shown is never drawn.
    (x_axis ? d.BasicLine_Attribute[k].X : d.BasicLine_Attribute[k].Y) = false;
    // The origin and the centre line come with every job and are not an
    // undoable step of their own.
    if (k >= 2) Write_Undo_Data(d, s);
}

}  // namespace marvok
