#include "engine/edits/move_laser_data.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "engine/edits/block_edit_support.h"
#include "engine/edits/file_value_range.h"
#include "engine/edits/parameter_entries.h"
#include "engine/edits/typed_step_move.h"
#include "engine/inserts/group_search.h"
#include "engine/inserts/neighbour_joining.h"
#include "engine/nc/nc_job_view.h"
#include "engine/nc/nc_tool_course.h"
#include "engine/reference_lines/reference_line_texts.h"
#include "engine/view/selection.h"

namespace marvok {

namespace {

constexpr const char* Move_Label = "Operate_Laser_Data:Move_one_Laser_Data";

// Every step of the block as the move leaves it, in order; nothing when a
// typed step cannot be moved, which is told, naming the step.
std::optional<std::vector<Step_Move>> Plan_Block_Move(Definition& d, Services& s, int16_t start_point,
                                                      int16_t end_point, float dx, float dy) {
    std::vector<Step_Move> moves;
    // The typed steps are read under the modes the course of the job brings
    // them: one course, followed from step to step.
    const Job_View view(d);
    std::optional<Tool_Course> course;
    const auto course_of_job = [&]() -> Tool_Course& {
        if (!course) course.emplace(d, s, view);
        return *course;
    };
    for (int i = start_point; i <= end_point; ++i) {
        Step_Move move = Plan_Step_Move(d, s, static_cast<int16_t>(i), dx, dy, course_of_job);
        if (!move.Fault.empty()) {
            Typed_Code_Move_Error_Message(d, s, static_cast<int16_t>(i),
                                          d.Laser_Data[static_cast<std::size_t>(i)].CodeDirectStrings, move.Fault);
            return std::nullopt;
        }
        moves.push_back(std::move(move));
    }
    return moves;
}

// The joining after the shift must be able to close both seams: a join at
// a point where the reader of the program does not know the tool, a joining
// move the full list has no room for, or a joining move or moved neighbour
// point off the work area, refuses the move before anything moves, with the
// message the joining would show. The seams are judged as the joining will
// judge them once a partly edited group is dissolved. True when the move
// may go on.
bool Seams_Can_Be_Closed(Definition& d, Services& s, int16_t start_point, int16_t end_point,
                         const Coordinates_Type& block_start, const Coordinates_Type& block_end,
                         std::optional<Seam_Tool_Knowledge>& known) {
    const int16_t target = d.Laser_Data_Target_Point;
    const Laser_Data_Type& edited = d.Laser_Data[static_cast<std::size_t>(target)];
    // As Dissolve_Partly_Edited_Group will do it: the target's whole group
    // is released, and a neighbour is in it when it shares its number.
    const bool dissolves = Dissolves_Partly_Edited_Group(d, d.EditGroup_code[Edit_Move], true);
    auto released = [&](int16_t neighbour) {
        return dissolves && edited.Group != 0 && d.Laser_Data[static_cast<std::size_t>(neighbour)].Group == edited.Group;
    };
    // Where the reader of the program knows the tool, taken once, and only
    // for a seam that is open (`known`, which the joining then writes its
    // moves under).
    // Storing a joining move looks for room in the list before it looks at
    // the move's ends; the seam closed first may already have taken the last
    // place.
    int joining_moves = 0;
    auto can_close = [&](const std::optional<Seam_Plan>& seam) {
        if (!seam) return true;
        if (Seam_Asks_Where_The_Tool_Is(*seam)) {
            if (!known) known = Tool_Known_About(d, s, start_point, end_point, Edited_Block::Kept);
            if (!Seam_Join_Placed(d, s, *seam, *known)) return false;
        }
        if (!Seam_Has_Room(d, *seam, joining_moves)) {
            Max_Data_Error_Message(d, s);
            return false;
        }
        if (!Seam_Closing_On_Work(d, s, *seam)) return false;
        if (seam->Closing == Seam_Closing::Joining_Move) ++joining_moves;
        return true;
    };

    // In the order the move closes them: the seam after the block first.
    if (end_point < d.Laser_Data_Counter) {
        const int16_t after = static_cast<int16_t>(end_point + 1);
        if (!can_close(Plan_Seam_After(d, after, block_end, d.EditStartPointAdjust_code[Edit_Move], released(after))))
            return false;
    }
    const int16_t before = static_cast<int16_t>(start_point - 1);
    return can_close(Plan_Seam_Before(d, before, block_start, d.EditEndPointAdjust_code[Edit_Move],
                                      before != 0 && released(before)));
}

// A moved step stays where it stands in the list, but a joining move at a
// seam could land among the lines of a parameter entry: judged on the
// block as the move will leave it, and told before anything is asked.
// True when refused.
bool Refuse_Entry_Break(Definition& d, Services& s, int16_t start_point, int16_t end_point,
                        const std::vector<Step_Move>& moves) {
    std::vector<Laser_Data_Type> moved(d.Laser_Data.begin() + start_point, d.Laser_Data.begin() + end_point + 1);
    for (std::size_t k = 0; k < moved.size(); ++k) {
        moved[k].Start_mm = moves[k].Start;
        moved[k].End_mm = moves[k].End;
        if (moves[k].Typed_Block) moved[k].CodeDirectStrings = *moves[k].Typed_Block;
    }
    const std::span<const Laser_Data_Type> block(d.Laser_Data.data() + start_point, moved.size());
    const bool steps_follow = end_point < d.Laser_Data_Counter;
    Region_Seams seams{d.Laser_Data[static_cast<std::size_t>(start_point - 1)].End_mm, std::nullopt};
    if (steps_follow) seams.After_Start = d.Laser_Data[static_cast<std::size_t>(end_point + 1)].Start_mm;
    const auto fault = Find_Parameter_Entry_Break(d, start_point, block, moved, steps_follow, seams);
    if (fault) Report_Parameter_Entry_Break(d, s, *fault);
    return fault.has_value();
}

// The normal end, also reached after a declined confirmation.
bool Move_Normal_End(Definition& d, Services& s) {
    Move_Display_Selected_Laser_Data(d, s, "this");
    d.Dialog_Result_Flag = true;
    return true;
}

}  // namespace

bool Move_one_Laser_Data(Definition& d, Services& s) {
    Trace_Scope trace(d, s, Move_Label, "End Function");
    if (d.Laser_Data_Target_Point == 0) {
        Programming_Error_Message(d, s, Checkpoint_Label(Move_Label, 1), "",
                                  "ﾃﾞｰﾀが先頭にある為に移動できない(Laser_Data_Target_Point = 0)");
        trace.Exit("Exit Function");
        return false;
    }
    const int16_t remembered_target = d.Laser_Data_Target_Point;
    const int16_t group_mode = d.EditGroup_code[Edit_Move];
    int16_t start_point = 0;
    int16_t end_point = 0;
    Search_Laser_Data_Group_StartEnd_Point(d, s, remembered_target, start_point, end_point, group_mode);

    // Every point the move takes along must stay where the job file can
    // carry it; otherwise nothing is asked or changed.
    const float dx = Change_NumericalInputFormTextBasicLine_To_Single(d, s, "X", NifDisplacement_Index);
    const float dy = Change_NumericalInputFormTextBasicLine_To_Single(d, s, "Y", NifDisplacement_Index);
    if (Report_File_Range_Overrun(d, s, Find_Step_Shift_Overrun(d, start_point, end_point, dx, dy))) {
        trace.Exit("Exit Function");
        return true;
    }
    // Typed code is written as typed: a step whose block moves the tool
    // moves only where its block can be rewritten to go where it is drawn.
    const std::optional<std::vector<Step_Move>> moves = Plan_Block_Move(d, s, start_point, end_point, dx, dy);
    // A rewritten block whose start the reader does not know keeps its
    // start where the machine stands: only its end would move.
    const auto rewritten = [&](int16_t i) -> const Tool_Knowledge* {
        const Step_Move& move = (*moves)[static_cast<std::size_t>(i - start_point)];
        return move.Typed_Block ? &move.Start_Known : nullptr;
    };
    std::optional<Seam_Tool_Knowledge> known;
    if (!moves || !Rewritten_Steps_Placed(d, s, start_point, end_point, rewritten) ||
        !Seams_Can_Be_Closed(d, s, start_point, end_point, moves->front().Start, moves->back().End, known) ||
        Refuse_Entry_Break(d, s, start_point, end_point, *moves)) {
        trace.Exit("Exit Function");
        return true;
    }

    if (Block_Edit_Make_Sure_Wanted(s, Edit_Move) && !Make_Sure_Block_Edit(d, s, start_point, end_point, {}, {}))
        return Move_Normal_End(d, s);

    const Step_Region_Backup backup = Block_Edit_Backup(d, start_point, end_point);
    const bool result_before = d.Dialog_Result_Flag;
    Dissolve_Partly_Edited_Group(d, s, group_mode, true);

    for (int i = start_point; i <= end_point; ++i) {
        Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        const Step_Move& move = (*moves)[static_cast<std::size_t>(i - start_point)];
        s.Step_Drawing->Draw_Laser_Data(static_cast<int16_t>(i));  // erases it
        step.Start_mm = move.Start;
        step.End_mm = move.End;
        step.Center_mm = move.Center;
        step.Radius_mm = move.Radius;
        if (move.Typed_Block) step.CodeDirectStrings = *move.Typed_Block;
        s.Step_Drawing->Draw_Laser_Data(static_cast<int16_t>(i));
    }

    // The seam after the block first: it leaves the indexes before it alone.
    d.Laser_Data_Target_Point = end_point;
    // The joining moves are written under the modes the course brings to
    // the seams, where it was followed there.
    std::optional<NC_Modal_State> modes_after, modes_before;
    if (known) {
        modes_after = known->Modes_After;
        modes_before = known->Modes_Before;
    }
    if (end_point < d.Laser_Data_Counter &&
        !Compensate_Start_Adjust(d, s, d.EditStartPointAdjust_code[Edit_Move], Block_Point::New,
                                 known ? &modes_after : nullptr)) {
        trace.Exit("Exit Function");
        return false;
    }
    const int16_t counter_before_join = d.Laser_Data_Counter;
    d.Laser_Data_Target_Point = static_cast<int16_t>(start_point - 1);
    // A copy: a joining move inserted before the block moves the records.
    const Coordinates_Type block_start = d.Laser_Data[static_cast<std::size_t>(start_point)].Start_mm;
    if (!Compensate_End_Adjust(d, s, block_start, d.EditEndPointAdjust_code[Edit_Move], Block_Point::New,
                               known ? &modes_before : nullptr)) {
        trace.Exit("Exit Function");
        return false;
    }
    d.Laser_Data_Target_Point =
        static_cast<int16_t>(remembered_target + (d.Laser_Data_Counter - counter_before_join));
    // A step that moves nothing stands where the tool does: moved within a
    // parameter entry, it would take joining moves in among the entry's
    // lines.
    if (Give_Back_Broken_Parameter_Entry(d, s, backup)) {
        d.Dialog_Result_Flag = result_before;
        trace.Exit("Exit Function");
        return true;
    }
    // A joining move put inside a group parts its steps from the defining step.
    Release_Steps_Outside_Their_Group(d);
    return Move_Normal_End(d, s);
}

}  // namespace marvok
