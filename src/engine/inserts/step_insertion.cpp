/*
 * Stores one new step directly after the target step, or refuses it with the list unchanged. A
 * step passes the limit on the count, the test of its kind, the work-area test of its points and
 * the file range test of its centre and radius; only then do the later steps shift up and its NC
 * block get written. Points the job already held can be exempted from the work-area test by
 * collecting them in a Held_Points beforehand. The target moves onto the stored step, so repeated
 * calls store steps in the order given.
 */
#include "engine/inserts/step_insertion.h"

#include <algorithm>
#include <iterator>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/geometry/work_area_units.h"
#include "engine/edits/file_value_range.h"
#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_modal_scan.h"
#include "engine/nc/nc_tool_course.h"
#include "engine/nc/nc_modal_state.h"

namespace marvok {

namespace {

// A point to test, with the text by which the refusal message names it.
struct Named_Point {
    const char* Name;
    float X, Y;
};

// The points of a step that must lie on the work area, in the order they
// are tested; none for typed code and reference text.
int Points_To_Check(const Laser_Data_Type& step, Named_Point (&points)[4]) {
    const Coordinates_Type& a = step.Start_mm;
    const Coordinates_Type& b = step.End_mm;
    const Coordinates_Type& c = step.Center_mm;
    const float r = step.Radius_mm;
    switch (step.Operation) {
        case Op_Straight_Move:
        case Op_Straight_Cut:
            points[0] = {"直線移動/直線加工の始点", a.X, a.Y};
            points[1] = {"直線移動/直線加工の終点", b.X, b.Y};
            return 2;
        case Op_Arc_CCW:
        case Op_Arc_CW:
            points[0] = {"円弧加工の始点", a.X, a.Y};
            points[1] = {"円弧加工の終点", b.X, b.Y};
            return 2;
        // A circle is tested at its four extremes, which bound it on a rectangular area. Centre
        // (10, 20) with radius 5 gives (10, 15), (15, 20), (10, 25) and (5, 20).
        case Op_Circle:
        case Op_Circle_Cut:
            points[0] = {"円加工の-Y方向", c.X, c.Y - r};
            points[1] = {"円加工の+X方向", c.X + r, c.Y};
            points[2] = {"円加工の+Y方向", c.X, c.Y + r};
            points[3] = {"円加工の-X方向", c.X - r, c.Y};
            return 4;
        default:
            return 0;
    }
}

// The default serves the kinds without a centre text of their own, because the file range is
// tested for every kind of step.
const char* Centre_Position(int16_t operation) {
    switch (operation) {
        case Op_Arc_CCW:
        case Op_Arc_CW: return Arc_Centre_Position;
        case Op_Circle: return "円加工の中心";
        case Op_Circle_Cut: return "円切削加工の中心";
        default: return "中心";
    }
}

}  // namespace

// Takes the points from the same function as the storing test, so a circle is held by its four
// extremes and typed code adds nothing.
void Held_Points::Add_Step(const Laser_Data_Type& step) {
    Named_Point points[4];
    const int count = Points_To_Check(step, points);
    for (int k = 0; k < count; ++k) Add({points[k].X, points[k].Y});
}

bool Held_Points::Holds(const Coordinates_Type& point) const {
    return std::find(points_.begin(), points_.end(), point) != points_.end();
}

// Collects the end of the step before the block and the tested points of its steps: first 5, last
// 7 gives the end of step 4 and the points of steps 5 to 7. An empty block (first = last + 1)
// gives only the end before it. Call it before the edit changes those steps.
Held_Points Points_Held_About(const Definition& d, int16_t first, int16_t last) {
    Held_Points held;
    const int before = first - 1;
    if (before >= 0 && before <= Max_Laser_Data) held.Add(d.Laser_Data[static_cast<std::size_t>(before)].End_mm);
    for (int i = std::max<int>(first, 1); i <= std::min<int>(last, Max_Laser_Data); ++i)
        held.Add_Step(d.Laser_Data[static_cast<std::size_t>(i)]);
    return held;
}

// Shows no work-area message itself; the caller names the point. The borders count as inside: with
// a width of 6000 twips, 0 and 6000 pass, while -1 and 6001 fail.
bool Check_Data_On_Work(Definition& d, Services& s, float X_mm, float Y_mm) {
    Trace_Scope trace(
        d, s, "Operate_Laser_Data:Check_Data_On_Work",
        [&] { return "X_mm = " + General_Number(X_mm) + ", Y_mm = " + General_Number(Y_mm); }, "End Function");
    // A value that fails the conversion check counts as off the work area and is never converted.
    if (!Check_Relative_mm_To_twip_X(d, s, X_mm) || !Check_Relative_mm_To_twip_Y(d, s, Y_mm)) {
        trace.Exit("Exit Function");
        return false;
    }
    const int32_t width = s.Parent_Object->Picture_Width_twip();
    const int32_t height = s.Parent_Object->Picture_Height_twip();
    const int32_t tx = Relative_mm_To_twip_X(d, s, X_mm);
    if (tx < 0 || tx > width) {
        trace.Exit("Exit Function");
        return false;
    }
    const int32_t ty = Relative_mm_To_twip_Y(d, s, Y_mm);
    if (ty < 0 || ty > height) {
        trace.Exit("Exit Function");
        return false;
    }
    return true;
}

bool Set_one_Laser_Data(Definition& d, Services& s, const Laser_Data_Type& new_step) {
    std::optional<NC_Modal_State> modal_state;
    return Set_one_Laser_Data(d, s, new_step, modal_state);
}

// An empty modal_state is filled here, and only once every test has passed; afterwards it holds
// the modes the new block leaves. It can be handed to the next call as long as that one stores
// directly after this step.
bool Set_one_Laser_Data(Definition& d, Services& s, const Laser_Data_Type& new_step,
                        std::optional<NC_Modal_State>& modal_state, const Held_Points& held) {
    Trace_Scope trace(
        d, s, "Operate_Laser_Data:Set_one_Laser_Data",
        [&] {
            return "target_Operation_code = " + General_Number(new_step.Operation) +
                   ", target_code_direct_strings = " + new_step.CodeDirectStrings +
                   ", target_reference_direct_strings = " + new_step.ReferenceDirectStrings +
                   ", target_group_No = " + General_Number(new_step.Group);
        },
        "End Function");

    if (d.Laser_Data_Counter >= Max_Laser_Data) {
        Max_Data_Error_Message(d, s);
        trace.Exit("Exit Function");
        return false;
    }
    // A long hole is refused although its code lies within the range: it cannot be stored as a
    // single step.
    if (new_step.Operation < 0 || new_step.Operation >= Operation_Count || new_step.Operation == Op_Long_Hole) {
        Programming_Error_Message(d, s, Checkpoint_Label("Operate_Laser_Data:Set_one_Laser_Data", 1), "",
                                  "加工種類(target_Operation_code)の設定");
        trace.Exit("Exit Function");
        return false;
    }
    Named_Point points[4];
    const int count = Points_To_Check(new_step, points);
    for (int k = 0; k < count; ++k) {
        // A held point skips the work-area test, so a step already reaching past the area can be
        // stored again.
        if (held.Holds({points[k].X, points[k].Y}) || Check_Data_On_Work(d, s, points[k].X, points[k].Y)) continue;
        Data_OnWork_Error_Message(d, s, points[k].Name, points[k].X, points[k].Y);
        trace.Exit("Exit Function");
        return false;
    }
    // A centre or radius that the job file cannot carry (an arc of a large
    // radius read from typed code, say) is refused the same way: the job
    // could be saved but never opened again.
    if (!Check_Point_In_File_Range(d, s, Centre_Position(new_step.Operation), new_step.Center_mm) ||
        !Check_Point_In_File_Range(d, s, "半径", {new_step.Radius_mm, 0.0f})) {
        trace.Exit("Exit Function");
        return false;
    }

    // The block is written under the modes the job's course brings where it
    // goes in, taken before anything moves.
    if (!modal_state) modal_state = Course_Modes_After(d, s, d.Laser_Data_Target_Point);
    // Make room after the step being edited; later steps keep every field.
    const auto first = d.Laser_Data.begin() + d.Laser_Data_Target_Point + 1;
    // Index 0 lies before step 1, so the last step sits at the counter itself. With target 2 and
    // counter 5, steps 3 to 5 move to 4 to 6 and slot 3 becomes free. The ranges overlap, hence
    // the move from the back.
    const auto last = d.Laser_Data.begin() + d.Laser_Data_Counter + 1;
    std::move_backward(first, last, std::next(last));
    ++d.Laser_Data_Counter;
    ++d.Laser_Data_Target_Point;
    ++d.Laser_Data_Trace_Point;
    const int16_t point = d.Laser_Data_Target_Point;
    Laser_Data_Type& stored = d.Laser_Data[static_cast<std::size_t>(point)];
    stored = new_step;
    stored.Selected = false;

    // The writer leaves the state as the new block sets it.
    std::string block;
    // The writer is given the step's number, so the step must already be in its slot. The separate
    // string keeps the step's own typed code whole until the block is finished.
    Convert_for_Laser_Data_into_A_GCode(d, s, point, block, *modal_state);
    stored.CodeDirectStrings = std::move(block);

    // Drawing comes last, when the step and its block are complete; without a drawing service the
    // step still counts as stored.
    if (s.Step_Drawing) s.Step_Drawing->Draw_Laser_Data(point);
    return true;
}

}  // namespace marvok
