#include "engine/edits/modify_laser_data.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "common/geometry/arc_geometry.h"
#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/geometry/slot_line_geometry.h"
#include "common/sound/wave_sound.h"
#include "common/geometry/work_area_units.h"
#include "engine/edits/block_edit_support.h"
#include "engine/edits/file_value_range.h"
#include "engine/edits/parameter_entries.h"
#include "engine/inserts/group_search.h"
#include "engine/inserts/insert_laser_data.h"
#include "engine/inserts/insert_typed_code.h"
#include "engine/inserts/piercing.h"
#include "engine/reference_lines/reference_line_texts.h"
#include "engine/view/selection.h"
#include "engine/inserts/step_insertion.h"
#include "engine/edits/step_region_backup.h"

namespace marvok {

namespace {

constexpr const char* Modify_Label = "Operate_Laser_Data:Modify_one_Laser_Data";

void Programming_Error(Definition& d, Services& s, int checkpoint, const char* description) {
    Programming_Error_Message(d, s, Checkpoint_Label(Modify_Label, checkpoint), "", description);
}

constexpr const char* Pierce_Option_Fault =
    "加工ｵﾌﾟｼｮﾝ(operation_option_form.ComboOption(ﾋﾟｱｼﾝｸﾞの位置点).ListIndex)の設定";

Coordinates_Type Row_Point(Definition& d, Services& s, int16_t row) {
    return {Change_NumericalInputFormTextBasicLine_To_Single(d, s, "X", row),
            Change_NumericalInputFormTextBasicLine_To_Single(d, s, "Y", row)};
}

int16_t Option(Services& s, int index) { return s.Numerical_Input->ComboOption_ListIndex(static_cast<int16_t>(index)); }

// A circle starts on its circumference at the chosen side and is pierced on
// the same axis: towards the centre (inside), on the start point, or away
// from the centre (outside).
Modify_Block_Ends Circle_Ends(Definition& d, Services& s) {
    using Outcome = Modify_Block_Ends::Outcome;
    Modify_Block_Ends ends;
    const Coordinates_Type c = Row_Point(d, s, NifCenter1_Index);
    const float r = Change_NumericalInputFormTextBasicLine_To_Single(d, s, "X", NifDiameter_Index) / 2.0f;
    const int16_t pierce = Option(s, 3 * Op_Circle + 2);
    const float l = (r < Pierce_Length_mm && pierce == Pierce_Inside) ? r : Pierce_Length_mm;
    // The outward direction of the start side, and the checkpoint of a bad
    // piercing option for that side.
    float ox = 0.0f, oy = 0.0f;
    int checkpoint = 0;
    switch (Option(s, 3 * Op_Circle + 1)) {
    case 0: ends.End = {c.X, c.Y - r}; oy = -1.0f; checkpoint = 1; break;
    case 1: ends.End = {c.X + r, c.Y}; ox = 1.0f; checkpoint = 2; break;
    case 2: ends.End = {c.X, c.Y + r}; oy = 1.0f; checkpoint = 3; break;
    case 3: ends.End = {c.X - r, c.Y}; ox = -1.0f; checkpoint = 4; break;
    default:
        Programming_Error(d, s, 5, "加工ｵﾌﾟｼｮﾝ(operation_option_form.ComboOption(加工開始点).ListIndex)の設定");
        ends.Result = Outcome::Fault;
        return ends;
    }
    float sign = 0.0f;
    switch (pierce) {
    case 0: sign = -1.0f; break;  // towards the centre
    case 1: sign = 0.0f; break;
    case 2: sign = 1.0f; break;   // away from it
    default:
        Programming_Error(d, s, checkpoint, Pierce_Option_Fault);
        ends.Result = Outcome::Fault;
        return ends;
    }
    ends.Start = ends.End;
    if (ox != 0.0f) ends.Start.X = ends.End.X + ox * sign * l;
    if (oy != 0.0f) ends.Start.Y = ends.End.Y + oy * sign * l;
    return ends;
}

// A long hole starts at the first of its four contour points, p0, and is
// pierced on the line from the first centre through p0.
Modify_Block_Ends Long_Hole_Ends(Definition& d, Services& s) {
    using Outcome = Modify_Block_Ends::Outcome;
    Modify_Block_Ends ends;
    Coordinates_Type c1 = Row_Point(d, s, NifCenter1_Index);
    Coordinates_Type c2 = Row_Point(d, s, NifCenter2_Index);
    const float r = Change_NumericalInputFormTextBasicLine_To_Single(d, s, "X", NifRadius_Index);
    if (c1 == c2) {
        Numerical_Error_Message(d, s, "中心1/中心2", Numeric_Slot_Centers_Coincide);
        ends.Result = Outcome::Input_Refused;
        return ends;
    }
    Coordinates_Type p[4];
    if (!Comput_LongCircle_4Coordinates(d, s, Option(s, 3 * Op_Long_Hole), Option(s, 3 * Op_Long_Hole + 1), c1, c2,
                                        r, p[0], p[1], p[2], p[3])) {
        Numerical_Error_Message(d, s, "中心1/中心2/半径", Numeric_Slot_Not_Computable);
        ends.Result = Outcome::Input_Refused;
        return ends;
    }
    ends.End = p[0];
    const int16_t pierce = Option(s, 3 * Op_Long_Hole + 2);
    const float l = (r < Pierce_Length_mm && pierce == Pierce_Inside) ? r : Pierce_Length_mm;
    const float dx = p[0].X - c1.X;
    const float dy = p[0].Y - c1.Y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance == 0.0f) {
        Programming_Error(d, s, 6, "modify_long_circle_pierce_length = 0");
        ends.Result = Outcome::Fault;
        return ends;
    }
    const float ux = dx * l / distance;
    const float uy = dy * l / distance;
    float sign = 0.0f;
    switch (pierce) {
    case 0: sign = -1.0f; break;
    case 1: sign = 0.0f; break;
    case 2: sign = 1.0f; break;
    default:
        Programming_Error(d, s, 7, Pierce_Option_Fault);
        ends.Result = Outcome::Fault;
        return ends;
    }
    const float sx = sign == 0.0f ? p[0].X : p[0].X + sign * ux;
    const float sy = sign == 0.0f ? p[0].Y : p[0].Y + sign * uy;
    ends.Start = {Change_Single_To_Single(d, s, sx), Change_Single_To_Single(d, s, sy)};
    return ends;
}

}  // namespace

Modify_Block_Ends Modify_New_Block_Ends(Definition& d, Services& s, int16_t operation) {
    using Outcome = Modify_Block_Ends::Outcome;
    Modify_Block_Ends ends;
    switch (operation) {
    case Op_Straight_Move:
    case Op_Straight_Cut:
        ends.Start = Row_Point(d, s, NifStart_Index);
        ends.End = Row_Point(d, s, NifEnd_Index);
        if (ends.Start == ends.End) ends.Result = Outcome::Equal_Ends;
        return ends;
    case Op_Circle:
        return Circle_Ends(d, s);
    case Op_Arc_CCW:
    case Op_Arc_CW: {
        ends.Start = Row_Point(d, s, NifStart_Index);
        ends.End = Row_Point(d, s, NifEnd_Index);
        const float radius = Change_NumericalInputFormTextBasicLine_To_Single(d, s, "X", NifRadius_Index);
        Coordinates_Type centre;
        if (!Comput_Arc_Center(d, s, operation, Option(s, 3 * operation), ends.Start, ends.End, centre, radius)) {
            Numerical_Error_Message(d, s, "始点/終点/半径", Numeric_Arc_Center);
            ends.Result = Outcome::Input_Refused;
        } else if (!Check_Point_In_File_Range(d, s, Arc_Centre_Position, centre)) {
            ends.Result = Outcome::Input_Refused;
        }
        return ends;
    }
    case Op_Long_Hole:
        return Long_Hole_Ends(d, s);
    case Op_Circle_Cut:
        ends.Start = ends.End = Row_Point(d, s, NifCenter1_Index);
        return ends;
    case Op_Code_Direct:
    case Op_Reference:
        ends.Start = ends.End = Row_Point(d, s, NifStart_Index);
        return ends;
    default:
        Programming_Error(d, s, 8, "加工種類(numerical_input_form.ComboOperation.ListIndex)の設定");
        ends.Result = Outcome::Fault;
        return ends;
    }
}

namespace {

void Equal_Ends_Message(Definition& d, Services& s) {
    s.Messages->Show({Message_Title_Head, "始点と終点が同じ座標なのでﾃﾞｰﾀとしてｾｯﾄしませんでした。",
                      Message_Icon::Information, Message_Buttons::OK, Message_Answer::OK});
    if (s.Parent_Object && s.Parent_Object->SoundOn && d.Button_Wave_SoundOn)
        WavePlay(d, s, d.Button_Wave_FileName, false);
}

// Typed code and reference text that the operator put inside a group are no
// part of the shape the palettes describe. A modify of the group keeps them:
// each is noted with the number of shape steps before it and put back after
// as many steps of the new shape (after its last one when it has fewer).
struct Kept_Member {
    Laser_Data_Type Step;
    int Shape_Steps_Before = 0;
};

bool Is_Text_Step(const Laser_Data_Type& step) { return step.CodeDirectInput || step.ReferenceDirectInput; }

// The typed and reference steps of a block that also holds steps of a shape;
// none when the block is only such steps (the text itself is being modified).
std::vector<Kept_Member> Note_Text_Members(const Definition& d, int16_t start_point, int16_t end_point) {
    std::vector<Kept_Member> kept;
    int shape_steps = 0;
    for (int i = start_point; i <= end_point; ++i) {
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        if (Is_Text_Step(step)) kept.push_back({step, shape_steps});
        else ++shape_steps;
    }
    if (shape_steps == 0) kept.clear();
    return kept;
}

// Puts the kept steps back into the new shape, whose last step is the
// target. Each starts and ends where the step before it ends, and becomes a
// member of the new shape's group, every pointer of the group naming its
// defining step again. False when one could not be stored (its message shown).
bool Put_Back_Text_Members(Definition& d, Services& s, int16_t start_point, const std::vector<Kept_Member>& kept) {
    const int16_t last_new = d.Laser_Data_Target_Point;
    const int16_t group = d.Laser_Data[static_cast<std::size_t>(last_new)].Group;
    int first_new = last_new;
    if (group != 0)
        while (first_new - 1 >= start_point && d.Laser_Data[static_cast<std::size_t>(first_new - 1)].Group == group)
            --first_new;
    // The shape's steps where they stand, and which of them defines it.
    std::vector<int> shape;
    int defining = -1;
    for (int i = first_new; i <= last_new; ++i) {
        if (d.Laser_Data[static_cast<std::size_t>(i)].Sub_Operation.Displacement_Pointer == 0 && defining < 0)
            defining = static_cast<int>(shape.size());
        shape.push_back(i);
    }
    std::vector<int> members;
    for (const Kept_Member& member : kept) {
        const int before = std::min<int>(member.Shape_Steps_Before, static_cast<int>(shape.size()));
        const int after = before == 0 ? shape.front() - 1 : shape[static_cast<std::size_t>(before - 1)];
        Laser_Data_Type step = member.Step;
        step.Start_mm = step.End_mm = d.Laser_Data[static_cast<std::size_t>(after)].End_mm;
        d.Laser_Data_Target_Point = static_cast<int16_t>(after);
        if (!Set_one_Laser_Data(d, s, step)) return false;
        for (int& i : shape)
            if (i > after) ++i;
        for (int& i : members)
            if (i > after) ++i;
        members.push_back(after + 1);
    }

    int first = shape.front(), last = shape.back();
    for (int i : members) {
        first = std::min(first, i);
        last = std::max(last, i);
    }
    if (group == 0 || defining < 0) {
        for (int i : members) Release_From_Group(d.Laser_Data[static_cast<std::size_t>(i)]);
    } else {
        const int at = shape[static_cast<std::size_t>(defining)];
        const Sub_Operation_Type& sub = d.Laser_Data[static_cast<std::size_t>(at)].Sub_Operation;
        for (int i : members) {
            Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
            step.Group = group;
            step.Sub_Operation.Sub_Operation_Code = sub.Sub_Operation_Code;
            step.Sub_Operation.Sub_Option_Code = sub.Sub_Option_Code;
        }
        for (int i = first; i <= last; ++i)
            d.Laser_Data[static_cast<std::size_t>(i)].Sub_Operation.Displacement_Pointer = static_cast<int16_t>(at - i);
    }
    d.Laser_Data_Target_Point = static_cast<int16_t>(last);
    return true;
}

// Whether the new block can be joined where the old one stands, judged as
// the insert will judge it once the old block is taken away: each refusal
// is told here, before the operator is asked to confirm an edit that
// could not be made.
bool New_Block_Joinable(Definition& d, Services& s, int16_t start_point, int16_t end_point,
                        const Modify_Block_Ends& ends, const Seam_Tool_Knowledge& known) {
    const int16_t operation = s.Numerical_Input->ComboOperation_ListIndex();
    const int16_t before_mode = d.EditEndPointAdjust_code[Edit_Modify];
    Coordinates_Type end = ends.End;
    bool path = operation != Op_Reference;
    if (operation == Op_Code_Direct) {
        const std::string text = s.Numerical_Input->Coordinate_Text(Reference_Axis::X, NifCodeReferenceDirect_Index);
        const auto reach =
            Typed_Code_Reach_After(d, s, known, ends.Start, text, before_mode);
        if (!reach) return true;
        end = reach->End;
        path = reach->Path;
    }
    return Check_Block_Seams(d, s, static_cast<int16_t>(start_point - 1), static_cast<int16_t>(end_point + 1),
                             ends.Start, end, before_mode, d.EditStartPointAdjust_code[Edit_Modify],
                             /*breaks_group=*/false, /*joining_on_work=*/false, path,
                             [&known]() -> const Seam_Tool_Knowledge& { return known; }) == Seam_Check::Closable;
}

// Whether the new block would break a parameter entry where the old one
// stands, judged before anything is asked: typed code as typed, the
// editor's own steps by one of them, as none of them opens or closes an
// entry. True when refused, with its message; the modify judges the block
// it stored once more.
bool New_Block_Breaks_Entry(Definition& d, Services& s, int16_t start_point, int16_t end_point,
                            const Modify_Block_Ends& ends) {
    Laser_Data_Type first;
    first.Operation = s.Numerical_Input->ComboOperation_ListIndex();
    first.Start_mm = ends.Start;
    first.End_mm = ends.End;
    first.CodeDirectInput = first.Operation == Op_Code_Direct;
    first.ReferenceDirectInput = first.Operation == Op_Reference;
    if (first.CodeDirectInput)
        first.CodeDirectStrings = s.Numerical_Input->Coordinate_Text(Reference_Axis::X, NifCodeReferenceDirect_Index);
    const std::span<const Laser_Data_Type> old_block(d.Laser_Data.data() + start_point,
                                                     static_cast<std::size_t>(end_point - start_point + 1));
    const bool steps_follow = end_point < d.Laser_Data_Counter;
    Region_Seams seams{d.Laser_Data[static_cast<std::size_t>(start_point - 1)].End_mm, std::nullopt};
    if (steps_follow) seams.After_Start = d.Laser_Data[static_cast<std::size_t>(end_point + 1)].Start_mm;
    const auto fault = Find_Parameter_Entry_Break(d, start_point, old_block,
                                                  std::span<const Laser_Data_Type>(&first, 1), steps_follow, seams);
    if (fault) Report_Parameter_Entry_Break(d, s, *fault);
    return fault.has_value();
}

// The normal end, also reached after a declined confirmation and after a
// straight step with equal start and end.
bool Modify_Normal_End(Definition& d, Services& s) {
    Move_Display_Selected_Laser_Data(d, s, "this");
    d.Dialog_Result_Flag = true;
    return true;
}

}  // namespace

bool Modify_one_Laser_Data(Definition& d, Services& s, int16_t group_mode, int16_t start_end_mode) {
    Trace_Scope trace(
        d, s, Modify_Label,
        [&] {
            return "group_mode = " + General_Number(group_mode) +
                   ", start_end_mode = " + General_Number(start_end_mode);
        },
        "End Function");
    // The processing origin is no step: removing it would take the origin
    // of the whole job away.
    if (d.Laser_Data_Target_Point == 0) {
        Programming_Error(d, s, 9, "ﾃﾞｰﾀが先頭にある為に変形できない(Laser_Data_Target_Point = 0)");
        trace.Exit("Exit Function");
        return false;
    }
    const int16_t target = d.Laser_Data_Target_Point;
    int16_t start_point = 0;
    int16_t end_point = 0;
    Search_Laser_Data_Group_StartEnd_Point(d, s, target, start_point, end_point, group_mode);

    using Outcome = Modify_Block_Ends::Outcome;
    const Modify_Block_Ends ends = Modify_New_Block_Ends(d, s, s.Numerical_Input->ComboOperation_ListIndex());
    switch (ends.Result) {
    case Outcome::Ready: break;
    case Outcome::Equal_Ends:
        Equal_Ends_Message(d, s);
        return Modify_Normal_End(d, s);
    case Outcome::Input_Refused:
        trace.Exit("Exit Function");
        return true;
    case Outcome::Fault:
        trace.Exit("Exit Function");
        return false;
    }

    // The new steps are joined where the old ones were: the reader's
    // knowledge of the tool there is taken while they still stand.
    const Seam_Tool_Knowledge known = Tool_Known_About(d, s, start_point, end_point, Edited_Block::Drawn_Anew);
    if (!New_Block_Joinable(d, s, start_point, end_point, ends, known) ||
        New_Block_Breaks_Entry(d, s, start_point, end_point, ends)) {
        trace.Exit("Exit Function");
        return true;
    }

    // A confirmation given on the way no longer stands for an edit once the
    // modify fails: the flag goes back to what it was before it.
    const bool result_before_insert = d.Dialog_Result_Flag;
    if (Block_Edit_Make_Sure_Wanted(s, Edit_Modify) &&
        !Make_Sure_Block_Edit(d, s, start_point, end_point, ends.Start, ends.End))
        return Modify_Normal_End(d, s);

    const Step_Region_Backup backup = Block_Edit_Backup(d, start_point, end_point);

    Dissolve_Partly_Edited_Group(d, s, group_mode, false);
    const std::vector<Kept_Member> kept = Note_Text_Members(d, start_point, end_point);
    Replaced_Block replaced;
    // What the operator left of the old steps the new ones keep where the
    // job holds it, which the work-area check leaves alone: a modify is held
    // only to what it changes.
    replaced.Points = Points_Held_About(d, start_point, end_point);
    // The steps kept back go in after the insert: the entries are judged
    // once the whole block stands.
    replaced.Entries_Judged_By_Caller = true;
    // A micro-joint whose coordinates the operator changes stays one.
    if (start_point == end_point) replaced.Dark_Feed = Dark_Feed_Block(d, s, known);
    replaced.Seams = known;
    Remove_Laser_Data_Block(d, s, start_point, end_point);
    const int16_t counter_without_block = d.Laser_Data_Counter;
    const bool inserted = Insert_one_Laser_Data(d, s, d.EditEndPointAdjust_code[Edit_Modify],
                                                d.EditStartPointAdjust_code[Edit_Modify], replaced);
    if (inserted && d.Laser_Data_Counter == counter_without_block) {
        // The insert refused the new steps with its own message: the old
        // block comes back, and there is no edit to mark.
        backup.Restore(d, s);
        d.Dialog_Result_Flag = result_before_insert;
        trace.Exit("Exit Function");
        return true;
    }
    if (!inserted) {
        Donot_Set_data_Error_Message(d, s);
        // The new steps could not all be stored: the old block comes back,
        // so that a failed modify leaves the job as it was, and no edit is
        // left to mark (the insert may have kept a part of a slot).
        backup.Restore(d, s);
        d.Dialog_Result_Flag = result_before_insert;
        trace.Exit("Exit Function");
        return true;
    }
    if (!kept.empty()) {
        // Room for every kept step is made sure of before one goes back.
        const bool room = d.Laser_Data_Counter + static_cast<int>(kept.size()) <= Max_Laser_Data;
        if (!room) Max_Data_Error_Message(d, s);
        if (!room || !Put_Back_Text_Members(d, s, start_point, kept)) {
            backup.Restore(d, s);
            d.Dialog_Result_Flag = result_before_insert;
            trace.Exit("Exit Function");
            return true;
        }
    }
    if (Give_Back_Broken_Parameter_Entry(d, s, backup)) {
        d.Dialog_Result_Flag = result_before_insert;
        trace.Exit("Exit Function");
        return true;
    }
    Release_Steps_Outside_Their_Group(d);
    return Modify_Normal_End(d, s);
}

}  // namespace marvok
