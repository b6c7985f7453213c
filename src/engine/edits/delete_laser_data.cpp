#include "engine/edits/delete_laser_data.h"

#include <algorithm>

#include "common/logs/error_message.h"
#include "common/make_sure_hold.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "engine/edits/block_edit_support.h"
#include "engine/edits/parameter_entries.h"
#include "engine/edits/step_region_backup.h"
#include "engine/inserts/group_search.h"
#include "engine/inserts/neighbour_joining.h"
#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_tool_course.h"
#include "engine/view/selection.h"
#include "engine/edits/undo_ring.h"

namespace marvok {

namespace {

constexpr const char* Delete_Label = "Operate_Laser_Data:Delete_one_Laser_Data";
constexpr const char* DeleteBack_Label = "Operate_Laser_Data:Laser_Data_DeleteBack";

// Whether `neighbour` of the block start_point..end_point stands alone once
// the delete has removed the block: the delete dissolves the target's group
// and the neighbour is of it, or the neighbour's group is defined by a step
// of the block.
bool Released_By_Delete(const Definition& d, int16_t neighbour, int16_t start_point, int16_t end_point,
                        bool dissolves) {
    const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(neighbour)];
    const int16_t group = d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Target_Point)].Group;
    if (dissolves && group != 0 && step.Group == group) return true;
    const int defining = neighbour + step.Sub_Operation.Displacement_Pointer;
    return step.Sub_Operation.Displacement_Pointer != 0 && defining >= start_point && defining <= end_point;
}

// The join mode of a delete of the block that starts at start_point.
int16_t Delete_Join_Mode(int16_t start_point, int16_t start_end_mode) {
    // A block that starts at the first step leaves nothing before the gap but
    // the processing origin, so the step after the gap is joined to it.
    return start_point == 1 ? int16_t{1} : start_end_mode;
}

// Whether the step is written with its feed speed: a drawn cut, arc or
// circle (a rapid names none).
bool Writes_A_Feed(const Laser_Data_Type& step) {
    return !step.CodeDirectInput && !step.ReferenceDirectInput && step.Operation != Op_Straight_Move &&
           Has_Path(step.Operation);
}

// The feed speed steps first..last leave in force, from the last of them
// that names one; 0 where none does, or where typed code after it may name
// another.
int16_t Feed_Left_By(const Definition& d, int first, int last) {
    for (int i = last; i >= first; --i) {
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        if (step.CodeDirectInput) return 0;
        if (Writes_A_Feed(step) && step.ForwardingSpeed != 0) return step.ForwardingSpeed;
    }
    return 0;
}

// The feed the removed steps left in force (`removed`) goes on to the first
// feed after the gap that names none of its own, where the steps before the
// gap leave another or none: without it that feed would run at another
// speed, or with none in the program at all. Typed code on the way may name
// a feed itself: nothing is carried past it. The step's block is written
// anew with it.
void Carry_Feed_Past_The_Gap(Definition& d, Services& s, int16_t removed) {
    if (removed == 0 || Feed_Left_By(d, 1, d.Laser_Data_Target_Point) == removed) return;
    for (int i = d.Laser_Data_Target_Point + 1; i <= d.Laser_Data_Counter; ++i) {
        Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        if (step.CodeDirectInput) return;
        if (!Writes_A_Feed(step)) continue;
        if (step.ForwardingSpeed != 0) return;
        step.ForwardingSpeed = removed;
        NC_Modal_State state = Course_Modes_After(d, s, static_cast<int16_t>(i - 1));
        std::string block;
        if (Convert_for_Laser_Data_into_A_GCode(d, s, static_cast<int16_t>(i), block, state))
            step.CodeDirectStrings = std::move(block);
        return;
    }
}

// The normal end, also reached after a declined confirmation.
bool Delete_Normal_End(Definition& d, Services& s) {
    if (d.Selected_Flag && d.Laser_Data_Target_Point != 0) Move_Display_Selected_Laser_Data(d, s, "this");
    d.Dialog_Result_Flag = true;
    return true;
}

}  // namespace

Delete_Join Plan_Delete_Join(const Definition& d, int16_t start_point, int16_t end_point, int16_t group_mode,
                             int16_t start_end_mode) {
    Delete_Join join;
    join.Mode = Delete_Join_Mode(start_point, start_end_mode);
    if (end_point >= d.Laser_Data_Counter) return join;
    const bool dissolves = Dissolves_Partly_Edited_Group(d, group_mode, true);
    const int16_t before = static_cast<int16_t>(start_point - 1);
    const int16_t after = static_cast<int16_t>(end_point + 1);
    const auto released = [&](int16_t neighbour) {
        return neighbour != 0 && Released_By_Delete(d, neighbour, start_point, end_point, dissolves);
    };
    const Laser_Data_Type& step_before = d.Laser_Data[static_cast<std::size_t>(before)];
    const Laser_Data_Type& step_after = d.Laser_Data[static_cast<std::size_t>(after)];
    if (join.Mode == 0)
        join.Seam = Plan_Seam_Before(d, before, step_after.Start_mm, d.EditEndPointAdjust_code[Edit_Delete],
                                     released(before));
    else if (join.Mode == 1)
        join.Seam = Plan_Seam_After(d, after, step_before.End_mm, d.EditStartPointAdjust_code[Edit_Delete],
                                    released(after));
    // Both ends of the gap are points of steps that stay.
    if (join.Seam) join.Seam->Block = Block_Point::In_Job;
    return join;
}

bool Delete_one_Laser_Data(Definition& d, Services& s, int16_t group_mode, int16_t start_end_mode) {
    Trace_Scope trace(
        d, s, Delete_Label,
        [&] {
            return "group_mode = " + General_Number(group_mode) +
                   ", start_end_mode = " + General_Number(start_end_mode);
        },
        "End Function");
    if (d.Laser_Data_Target_Point == 0) {
        Programming_Error_Message(d, s, Checkpoint_Label(Delete_Label, 1), "",
                                  "ﾃﾞｰﾀが先頭にある為に削除できない(Laser_Data_Target_Point = 0)");
        trace.Exit("Exit Function");
        return false;
    }

    int16_t start_point = 0;
    int16_t end_point = 0;
    Search_Laser_Data_Group_StartEnd_Point(d, s, d.Laser_Data_Target_Point, start_point, end_point, group_mode);
    // The seam itself is planned by the joining once the block is gone, as
    // Plan_Delete_Join foresees it for the confirmation. A join at a point
    // where the reader of the program does not know the tool is refused
    // before anything is asked or changed.
    const int16_t join_mode = Delete_Join_Mode(start_point, start_end_mode);
    const Delete_Join join = Plan_Delete_Join(d, start_point, end_point, group_mode, start_end_mode);
    // With no join at all, the step after the gap starts where the block
    // before it leaves the tool.
    // The joining move is written under the modes the course brings to the
    // gap, where it was followed there.
    std::optional<NC_Modal_State> gap_modes;
    const auto join_placed = [&] {
        const Seam_Tool_Knowledge known = Tool_Known_About(d, s, start_point, end_point, Edited_Block::Brought);
        gap_modes = known.Modes_Before;
        return Seam_Join_Placed(d, s, *join.Seam, known);
    };
    if (join.Seam ? Seam_Asks_Where_The_Tool_Is(*join.Seam) && !join_placed()
                  : !Gap_Start_Placed(d, s, start_point, end_point)) {
        trace.Exit("Exit Function");
        return true;
    }

    // A G11 or a G10 taken away would pull the steps after the block into a
    // parameter entry, or leave an entry's lines to run as blocks: refused
    // before anything is asked or changed.
    const std::span<const Laser_Data_Type> block(d.Laser_Data.data() + start_point,
                                                 static_cast<std::size_t>(std::max(0, end_point - start_point + 1)));
    if (const auto fault =
            Find_Parameter_Entry_Break(d, start_point, block, {}, end_point < d.Laser_Data_Counter)) {
        Report_Parameter_Entry_Break(d, s, *fault);
        trace.Exit("Exit Function");
        return true;
    }

    // A confirmation given on the way no longer stands for an edit once the
    // delete is given back.
    const bool result_before = d.Dialog_Result_Flag;
    if (Block_Edit_Make_Sure_Wanted(s, Edit_Delete) &&
        !Make_Sure_Block_Edit(d, s, start_point, end_point, {}, {}))
        return Delete_Normal_End(d, s);

    const Step_Region_Backup backup = Block_Edit_Backup(d, start_point, end_point);
    const int16_t removed_feed = Feed_Left_By(d, start_point, end_point);
    Dissolve_Partly_Edited_Group(d, s, group_mode, true);
    Remove_Laser_Data_Block(d, s, start_point, end_point);

    const bool step_follows = d.Laser_Data_Target_Point < d.Laser_Data_Counter;
    bool joined = true;
    switch (join_mode) {
    case 0:
        if (step_follows) {
            // A copy: the join may insert a step and so move the records.
            const Coordinates_Type after_gap =
                d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Target_Point + 1)].Start_mm;
            joined = Compensate_End_Adjust(d, s, after_gap, d.EditEndPointAdjust_code[Edit_Delete],
                                           Block_Point::In_Job, gap_modes ? &gap_modes : nullptr);
        }
        break;
    case 1:
        if (step_follows)
            joined = Compensate_Start_Adjust(d, s, d.EditStartPointAdjust_code[Edit_Delete], Block_Point::In_Job,
                                             gap_modes ? &gap_modes : nullptr);
        break;
    default:
        Programming_Error_Message(d, s, Checkpoint_Label(Delete_Label, 2), "", "始点と終点の処理ﾓｰﾄﾞの設定");
        trace.Exit("Exit Function");
        return false;
    }
    if (!joined) {
        // The join told the operator why. A gap left open would have the
        // machine cut where nothing is drawn: the job is given back as it
        // was, with no edit to mark.
        backup.Restore(d, s);
        d.Dialog_Result_Flag = result_before;
        trace.Exit("Exit Function");
        return true;
    }
    // Nor may the join put a step of its own inside an entry.
    if (Give_Back_Broken_Parameter_Entry(d, s, backup)) {
        d.Dialog_Result_Flag = result_before;
        trace.Exit("Exit Function");
        return true;
    }
    Release_Steps_Outside_Their_Group(d);
    Carry_Feed_Past_The_Gap(d, s, removed_feed);
    return Delete_Normal_End(d, s);
}

void Laser_Data_DeleteBack(Definition& d, Services& s) {
    Trace_Scope trace(d, s, DeleteBack_Label);
    Parent_Object_Type& parent = *s.Parent_Object;
    if (!parent.Menu_Enabled(Menu_Item::DeleteBack_0)) {
        Programming_Error_Message(d, s, Checkpoint_Label(DeleteBack_Label, 1), "", "削除不可能");
        trace.Exit();
        return;
    }
    if (s.Data_Files) s.Data_Files->Wait_AutoBackUp();

    const int16_t remembered_target = d.Laser_Data_Target_Point;
    {
        // The last drawn group goes without a question; the item's check is
        // given back however this block is left.
        Make_Sure_Hold no_question(d, s);
        d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point;
        d.Dialog_Result_Flag = false;
        if (!Delete_one_Laser_Data(d, s, d.EditGroup_code[Edit_Delete], d.EditDeleteAdjust_code[Edit_Delete])) {
            Programming_Error_Message(d, s, Checkpoint_Label(DeleteBack_Label, 2), "", "ﾃﾞｰﾀが削除できない");
        } else if (!d.Dialog_Result_Flag) {
            // Refused with its message and given back whole: nothing to mark
            // or keep for undo.
            d.Laser_Data_Target_Point = remembered_target;
            trace.Exit();
            return;
        }
    }

    // A selection shown before the deleted group stays where it was.
    if (parent.Trace_Search_Selected() && d.Laser_Data_Target_Point != 0 &&
        remembered_target < d.Laser_Data_Trace_Point)
        d.Laser_Data_Target_Point = remembered_target;

    parent.Display_ToolBar();
    if (d.Selected_Flag && d.Laser_Data_Target_Point != 0) Move_Display_Selected_Laser_Data(d, s, "this");
    int16_t target_point = d.Laser_Data_Target_Point;
    if (s.Numerical_Input) s.Numerical_Input->CoordinatesSupport(target_point, "");
    if (parent.AdjustScrollBarValue_Support && s.Work_Area_Scroll)
        s.Work_Area_Scroll->Set_ScrollBar_Value(
            d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Target_Point)].End_mm);

    d.Saved_Flag = false;
    Write_Undo_Data(d, s);
    parent.Set_BackUpTimer_Enabled(parent.AutoBackUp);
    if (s.Viewers) {
        if (d.NC_Data_Indication_Flag) s.Viewers->Make_NC_Data_Display();
        if (d.Program_Debug_Flag) s.Viewers->Debug_Laser_Data();
    }
}

}  // namespace marvok
