// The numerical input palette brought into line with the step being edited:
// in the insert kind the next step's points are proposed (or the plain
// numbers re-based after a reference-line change), in every other kind the
// target step (or its group's shape step) is shown with its operation,
// options, feed speed and points. Row 7 and the coordinates palette then
// show where the target step ends. Each value of the job written into a box
// is noted, so that the box reads as that value while it shows it.
#include <cmath>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"
#include "engine/reference_lines/reference_line_texts.h"
#include "numeric_input/coordinate_texts.h"
#include "numeric_input/numerical_input_form.h"

namespace marvok {

namespace {

constexpr const char* Refresh_Label = "numerical_input_form:CoordinatesSupport";
constexpr const char* Operation_Description = "加工種類(numerical_input_form.ComboOperation.ListIndex)の設定";
constexpr const char* Start_Side_Description =
    "加工ｵﾌﾟｼｮﾝ(operation_option_form.ComboOption(長穴加工:加工開始点).ListIndex)の設定";
// ComboOption(3 * long hole + 1): where the long hole's cut starts.
constexpr int16_t Long_Hole_Start_Side_Row = 3 * Op_Long_Hole + 1;

void Refresh_Error(Definition& d, Services& s, int checkpoint, const std::string& description) {
    Programming_Error_Message(d, s, Checkpoint_Label(Refresh_Label, checkpoint), "", description);
}

bool Valid_Step(int index) { return index >= 0 && index <= Max_Laser_Data; }

float Of(const Coordinates_Type& point, Reference_Axis axis) { return axis == Reference_Axis::X ? point.X : point.Y; }

}  // namespace

void Numerical_Input_Form::CoordinatesSupport(int16_t& target_point, const std::string& called_by_ComboBasicLineX_Click) {
    const std::string& called_by = called_by_ComboBasicLineX_Click;
    Trace_Scope trace(d_, s_, Refresh_Label, [&] {
        return "target_point = " + General_Number(target_point) + ", called_by_ComboBasicLineX_Click = " + called_by;
    });
    if (!d_.Marvok_Initialized_Flag) return trace.Exit();
    const int16_t t = target_point;
    const int16_t kind = combo_edit_index_;
    // Only a step of the record list can be shown, and only in a chosen kind.
    if (!Valid_Step(t) || kind < 0 || kind >= Edit_Kind_Count) return trace.Exit();

    if (kind == Edit_Insert) {
        if (called_by.empty()) {
            Propose_Next_Step(t);
        } else if (!Rebase_Plain_Numbers(called_by)) {
            return trace.Exit();
        }
    } else if (!Refill(t, kind)) {
        return trace.Exit();
    }
    Common_End(t);
}

// ---- Insert kind ---------------------------------------------------------------------

void Numerical_Input_Form::Propose_Next_Step(int16_t t) {
    const Laser_Data_Type& step = d_.Laser_Data[static_cast<std::size_t>(t)];
    Write_Point(NifStart_Index, step.End_mm, step.Base_Index.End);
    Set_Text(Reference_Axis::X, NifEnd_Index, "");
    Set_Text(Reference_Axis::Y, NifEnd_Index, "");
    if (!s_.Parent_Object->CircleCenter_NotChange_Support) {
        Write_Point(NifCenter1_Index, step.End_mm, step.Base_Index.End);
        Set_Text(Reference_Axis::X, NifCenter2_Index, Coordinate_Text(Reference_Axis::X, NifCenter1_Index));
        Set_Text(Reference_Axis::Y, NifCenter2_Index, Coordinate_Text(Reference_Axis::Y, NifCenter1_Index));
    }
    Changed();
}

bool Numerical_Input_Form::Rebase_Plain_Numbers(const std::string& called_by) {
    if (called_by != "X" && called_by != "Y") {
        Refresh_Error(d_, s_, 1, "called_by_ComboBasicLineX_Clickの設定 (" + called_by + ")");
        return false;
    }
    const Reference_Axis axis = called_by == "X" ? Reference_Axis::X : Reference_Axis::Y;
    for (int16_t row = NifStart_Index; row <= NifCenter2_Index; ++row) {
        std::string text = Coordinate_Text(axis, row);
        if (text.empty()) continue;
        int16_t error_code = 0;
        if (Check_NumericalInputFormTextBasicLine(d_, s_, called_by, row, error_code)) continue;
        // Neither a line text nor a number ("12a", or a line that does not
        // exist): it stays as typed for OK to report.
        if (Cut_Space_Check_Value(text) != Numeric_OK) continue;
        const double v = Leading_Number(text);
        const float moved = static_cast<float>(v + static_cast<double>(Of(d_.BasicLine_Selected_mm, axis)) -
                                               static_cast<double>(Of(d_.BasicLine_Base_mm, axis)));
        Set_Text(axis, row, Plain_Number_Text(moved));
    }
    Changed();
    return true;
}

// ---- Other kinds -----------------------------------------------------------------------

bool Numerical_Input_Form::Refill(int16_t t, int16_t kind) {
    const Laser_Data_Type& target = d_.Laser_Data[static_cast<std::size_t>(t)];
    int16_t g = t;
    int16_t operation = target.Operation;
    Index_Type base = target.Base_Index.Base;
    Option_Type options = target.Option;
    if (d_.EditGroup_code[static_cast<std::size_t>(kind)] == 1) {
        const int16_t shape = static_cast<int16_t>(t + target.Sub_Operation.Displacement_Pointer);
        // A pointer that leads outside the record list shows the step itself.
        if (Valid_Step(shape)) g = shape;
        const Laser_Data_Type& step_g = d_.Laser_Data[static_cast<std::size_t>(g)];
        operation = step_g.Sub_Operation.Sub_Operation_Code;
        base = step_g.Sub_Operation.Sub_Base_Index.Base;
        options = step_g.Sub_Operation.Sub_Option_Code;
    }
    const Laser_Data_Type& step_g = d_.Laser_Data[static_cast<std::size_t>(g)];

    Set_ComboOperation_ListIndex(operation);
    // While the main window's own line change runs this refill, setting its
    // choice would run that change again.
    if (d_.BasicLineX_Not_Selected_Flag) s_.Parent_Object->Set_ComboBasicLine_ListIndex(Reference_Axis::X, base.X);
    if (d_.BasicLineY_Not_Selected_Flag) s_.Parent_Object->Set_ComboBasicLine_ListIndex(Reference_Axis::Y, base.Y);
    if (step_g.CodeDirectInput) Set_ComboOperation_ListIndex(Op_Code_Direct);
    if (step_g.ReferenceDirectInput) Set_ComboOperation_ListIndex(Op_Reference);

    int16_t op = combo_operation_index_;
    if (op < 0 || op >= Operation_Count) {
        Refresh_Error(d_, s_, 2, Operation_Description);
        return false;
    }
    if (op <= Op_Circle_Cut) {
        for (int16_t j = 0; j < 3; ++j) {
            const auto row = static_cast<int16_t>(3 * op + j);
            if (options_.Visible(row)) options_.Set_ListIndex(row, options.Option_Code[static_cast<std::size_t>(j)]);
        }
        if (options_.TextForwardingSpeed_Visible(op))
            options_.Set_TextForwardingSpeed(
                op, step_g.ForwardingSpeed < 1 ? std::string() : std::to_string(step_g.ForwardingSpeed));
    }
    op = combo_operation_index_;
    if (op < 0 || op >= Operation_Count) {
        Refresh_Error(d_, s_, 6, Operation_Description);
        return false;
    }
    const bool written = Write_Operation_Rows(t, g, kind);
    Changed();
    return written;
}

bool Numerical_Input_Form::Write_Operation_Rows(int16_t t, int16_t g, int16_t kind) {
    const Laser_Data_Type& step_g = d_.Laser_Data[static_cast<std::size_t>(g)];
    const Base_Index_Type& lines = step_g.Sub_Operation.Sub_Base_Index;
    switch (combo_operation_index_) {
    case Op_Straight_Move:
    case Op_Straight_Cut:
        Write_Point(NifStart_Index, step_g.Start_mm, lines.Start);
        Write_Point(NifEnd_Index, step_g.End_mm, lines.End);
        return true;
    case Op_Circle:
    case Op_Circle_Cut:
        Write_Point(NifStart_Index, step_g.Start_mm, lines.Start);
        Write_Point(NifEnd_Index, step_g.End_mm, lines.End);
        Write_Point(NifCenter1_Index, step_g.Center_mm, lines.Center1);
        Write_Size(NifDiameter_Index, 2.0f * step_g.Radius_mm);
        return true;
    case Op_Arc_CCW:
    case Op_Arc_CW:
        Write_Point(NifStart_Index, step_g.Start_mm, lines.Start);
        Write_Point(NifEnd_Index, step_g.End_mm, lines.End);
        Write_Size(NifRadius_Index, step_g.Radius_mm);
        return true;
    case Op_Long_Hole: return Write_Long_Hole_Rows(g, kind);
    case Op_Code_Direct:
    case Op_Reference: {
        // The modify and the insert take this step's point from row 0, so it
        // must show where the step stands, not what an earlier refill left.
        const Laser_Data_Type& step_t = d_.Laser_Data[static_cast<std::size_t>(t)];
        Write_Point(NifStart_Index, step_t.Start_mm, step_t.Sub_Operation.Sub_Base_Index.Start);
        Set_Text(Reference_Axis::X, NifCodeReferenceDirect_Index,
                 combo_operation_index_ == Op_Code_Direct ? step_t.CodeDirectStrings : step_t.ReferenceDirectStrings);
        return true;
    }
    default: return false;  // checked by the caller
    }
}

bool Numerical_Input_Form::Write_Long_Hole_Rows(int16_t g, int16_t kind) {
    if (d_.EditGroup_code[static_cast<std::size_t>(kind)] != 1) {
        Refresh_Error(d_, s_, 5, "Operation_code_OP_Long_CircleがEditTraceGroup_code_Oneで選択されている");
        return false;
    }
    // The long hole's steps: g and g + 2 carry its centres, g - 1 or g its
    // start and g + 2 or g + 3 its end, counting only the steps of its
    // shape: typed code or a reference text kept inside the group is passed
    // over. A group cut short at either end of the list reads the nearest
    // step there.
    const auto bounded = [](int index) { return index < 0 ? 0 : index > Max_Laser_Data ? Max_Laser_Data : index; };
    const int16_t group = d_.Laser_Data[static_cast<std::size_t>(bounded(g))].Group;
    const auto typed_inside = [this, group](int index) {
        const Laser_Data_Type& r = d_.Laser_Data[static_cast<std::size_t>(index)];
        return group != 0 && r.Group == group && (r.CodeDirectInput || r.ReferenceDirectInput);
    };
    const auto step = [this, g, &bounded, &typed_inside](int offset) -> const Laser_Data_Type& {
        int index = bounded(g);
        const int direction = offset < 0 ? -1 : 1;
        for (int moved = 0; moved != offset;) {
            const int next = index + direction;
            if (next < 0 || next > Max_Laser_Data) break;
            index = next;
            if (!typed_inside(index)) moved += direction;
        }
        return d_.Laser_Data[static_cast<std::size_t>(index)];
    };
    const Base_Index_Type& lines = step(0).Sub_Operation.Sub_Base_Index;

    int16_t side = options_.ListIndex(Long_Hole_Start_Side_Row);
    if (side < 0 || side > 3) {
        Refresh_Error(d_, s_, 3, Start_Side_Description);
        return false;
    }
    const bool first_centre_at_g = side == 0 || side == 3;
    Write_Point(NifCenter1_Index, step(first_centre_at_g ? 0 : 2).Center_mm, lines.Center1);
    Write_Point(NifCenter2_Index, step(first_centre_at_g ? 2 : 0).Center_mm, lines.Center2);

    side = options_.ListIndex(Long_Hole_Start_Side_Row);
    if (side < 0 || side > 3) {
        Refresh_Error(d_, s_, 4, Start_Side_Description);
        return false;
    }
    const bool starts_at_g = side == 0 || side == 2;
    Write_Point(NifStart_Index, step(starts_at_g ? 0 : -1).Start_mm, lines.Start);
    Write_Point(NifEnd_Index, step(starts_at_g ? 3 : 2).End_mm, lines.End);
    Write_Size(NifRadius_Index, step(0).Radius_mm);
    return true;
}

// ---- Every kind ---------------------------------------------------------------------------

void Numerical_Input_Form::Common_End(int16_t t) {
    const Coordinates_Type& end = d_.Laser_Data[static_cast<std::size_t>(t)].End_mm;
    Set_Text(Reference_Axis::X, NifCoordinates_Index,
             Plain_Number_Text(static_cast<double>(end.X) - static_cast<double>(d_.BasicLine_Base_mm.X)));
    Set_Text(Reference_Axis::Y, NifCoordinates_Index,
             Plain_Number_Text(static_cast<double>(end.Y) - static_cast<double>(d_.BasicLine_Base_mm.Y)));
    Changed();
    coordinates_.Set_LaserPosition(Numerical_To_String(end.X), Numerical_To_String(end.Y));
}

void Numerical_Input_Form::Write_Point(int16_t row, const Coordinates_Type& point, const Index_Type& lines) {
    if (row < 0 || row >= Nif_Row_Count) return;
    const auto at = static_cast<std::size_t>(row);
    x_written_[at] = Written_Value{point.X, lines.X, false};
    y_written_[at] = Written_Value{point.Y, lines.Y, false};
    Set_Text(Reference_Axis::X, row, Written_Text(Reference_Axis::X, *x_written_[at], point.X));
    Set_Text(Reference_Axis::Y, row, Written_Text(Reference_Axis::Y, *y_written_[at], point.Y));
}

void Numerical_Input_Form::Write_Size(int16_t row, float value) {
    if (row < 0 || row >= Nif_Row_Count) return;
    const auto at = static_cast<std::size_t>(row);
    x_written_[at] = Written_Value{value, -1, true};
    Set_Text(Reference_Axis::X, row, Written_Text(Reference_Axis::X, *x_written_[at], value));
}

std::string Numerical_Input_Form::Written_Text(Reference_Axis axis, const Written_Value& written, float value) const {
    if (written.Size) return Plain_Number_Text(value);
    return Point_Text(d_, axis, value, written.Line);
}

std::optional<float> Numerical_Input_Form::Job_Value_Shown(Reference_Axis axis, int16_t row, float read) const {
    if (row < 0 || row >= Nif_Row_Count) return std::nullopt;
    const std::optional<Written_Value>& written =
        (axis == Reference_Axis::X ? x_written_ : y_written_)[static_cast<std::size_t>(row)];
    if (!written) return std::nullopt;
    // The text is compared as the box is read, blanks left out. It must
    // still be the one the palette writes for the value, with the lines
    // where they now stand, and the value read from it must show as the
    // same text: only then does the box show that value and nothing else.
    const std::string text = Cut_Space(Coordinate_Text(axis, row));
    if (text != Written_Text(axis, *written, written->Value) || text != Written_Text(axis, *written, read))
        return std::nullopt;
    return written->Value;
}

bool Numerical_Input_Form::Row_Shows_Job_Point(int16_t row) {
    for (const Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y}) {
        const char* x_y = axis == Reference_Axis::X ? "X" : "Y";
        const float read = Change_NumericalInputFormTextBasicLine_To_Single(d_, s_, x_y, row);
        if (!Job_Value_Shown(axis, row, read)) return false;
    }
    return true;
}

}  // namespace marvok
