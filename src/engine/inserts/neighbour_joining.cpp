/*
 * Closes the gaps that an edit leaves between a block of steps and the steps on either side of it.
 * Plan_Seam_Before and Plan_Seam_After compare the meeting points and give nothing when they
 * agree, else a plan whose closing comes from Decide_Seam_Closing. The check functions put such
 * plans to the reader's knowledge of the tool, gathered by Tool_Known_About, and refuse with a
 * message. The two Compensate functions plan again from the stored steps and carry the closing
 * out. They work around Laser_Data_Target_Point, so it must stand on the right step before each
 * call, and a stored joining move shifts it.
 */
#include "engine/inserts/neighbour_joining.h"

#include <algorithm>
#include <string>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "engine/inserts/step_insertion.h"
#include "engine/nc/nc_job_view.h"
#include "engine/nc/nc_tool_course.h"
#include "engine/view/trace_stepping.h"

namespace marvok {

namespace {

// The two labels serve both the trace of the Compensate functions and the checkpoints in
// Report_Seam_Fault, so a fault names the function it belongs to.
constexpr const char* End_Label = "Operate_Laser_Data:Compensate_End_Adjust";
constexpr const char* Start_Label = "Operate_Laser_Data:Compensate_Start_Adjust";

// Upper end of the kinds Decide_Seam_Closing accepts. A higher code is told as a bad kind and
// never reaches the comparison by order.
constexpr int16_t Last_Known_Kind = Op_Circle_Cut;

// Gives a reference into the job itself: what the Compensate functions write through it changes
// the stored step.
Laser_Data_Type& Step_At(Definition& d, int16_t index) { return d.Laser_Data[static_cast<std::size_t>(index)]; }

// A beam-off straight move across a seam, measured from the origin lines,
// with no options, no group and hidden in drawing-view mode.
Laser_Data_Type Joining_Move(const Coordinates_Type& from, const Coordinates_Type& to) {
    Laser_Data_Type step;
    step.Operation = Op_Straight_Move;
    step.Option = Empty_Option;
    step.Start_mm = from;
    step.End_mm = to;
    // One base serves the step and its sub operation, so the two cannot disagree about what the
    // points are measured from.
    Base_Index_Type base;
    base.Base = {0, 0};
    base.Start = base.End = base.Center1 = base.Center2 = {-1, -1};
    step.Base_Index = base;
    // The sub operation repeats the step's kind. The planners read a neighbour's kind from here,
    // or from Operation when its group is released, so a joining move gets the same answer either
    // way.
    step.Sub_Operation.Sub_Operation_Code = Op_Straight_Move;
    step.Sub_Operation.Sub_Option_Code = Empty_Option;
    step.Sub_Operation.Displacement_Pointer = 0;
    step.Sub_Operation.Sub_Base_Index = base;
    step.Group = 0;
    step.Hide_DraftMode = true;
    return step;
}

// The same call draws a step and erases it, so a change of a drawn step needs one call before it,
// with the old points, and one after it.
void Draw(Services& s, int16_t step) { s.Step_Drawing->Draw_Laser_Data(step); }

// The ends of the seam's joining move that the job already holds: the
// neighbour's point, and the block's when it is in the job too.
Held_Points Joining_Move_Held(const Seam_Plan& seam) {
    // The neighbour's point is From in a seam before the block and To in a seam after it. With a
    // seam before from (10,0) to (20,0) and the block not yet in the job, only (10,0) is held.
    Held_Points held{seam.Before ? seam.From : seam.To};
    if (seam.Block == Block_Point::In_Job) held.Add(seam.Before ? seam.To : seam.From);
    return held;
}

// Without modes from the caller, an empty local takes their place. With them, the conditional
// names the caller's own object, not a copy of it.
bool Store_Joining_Move(Definition& d, Services& s, const Seam_Plan& seam, std::optional<NC_Modal_State>* modes) {
    std::optional<NC_Modal_State> modal_state;
    return Set_one_Laser_Data(d, s, Joining_Move(seam.From, seam.To), modes ? *modes : modal_state,
                              Joining_Move_Held(seam));
}

}  // namespace

// The mode sets how far up the kinds a neighbour's point may be moved: 0 moves none, 1 goes up to
// Op_Straight_Move, 2 up to Op_Straight_Cut. A straight cut is therefore joined by a move under 1
// and has its point moved under 2. The range test comes first, so the later choices between 1 and
// 2 have no third case.
Seam_Closing Decide_Seam_Closing(int16_t details_EndStart_mode, const Laser_Data_Type& neighbour,
                                 int16_t neighbour_kind) {
    if (details_EndStart_mode < 0 || details_EndStart_mode > 2) return Seam_Closing::Bad_Code;
    if (details_EndStart_mode == 0) return Seam_Closing::Joining_Move;
    // Typed steps are joined by a move whatever the mode. This stands before the kind test, so a
    // kind out of range on a typed step is not told as a fault.
    if (neighbour.CodeDirectInput || neighbour.ReferenceDirectInput) return Seam_Closing::Joining_Move;
    if (neighbour_kind < 0 || neighbour_kind > Last_Known_Kind)
        return details_EndStart_mode == 1 ? Seam_Closing::Bad_Kind_Code_1 : Seam_Closing::Bad_Kind_Code_2;
    // Relies on the order of the operation codes: everything from 0 up to this one counts as
    // movable.
    const int16_t last_movable = details_EndStart_mode == 1 ? Op_Straight_Move : Op_Straight_Cut;
    return neighbour_kind <= last_movable ? Seam_Closing::Move_Point : Seam_Closing::Joining_Move;
}

// From is the neighbour's end and To the block's start, in the direction of travel. The mode is
// not looked at when the points already agree or the neighbour is step 0, so a bad mode shows only
// at a seam that depends on it. With `released`, the kind is the step's own Operation instead of
// its sub operation's.
std::optional<Seam_Plan> Plan_Seam_Before(const Definition& d, int16_t neighbour,
                                          const Coordinates_Type& block_start, int16_t details_EndStart_mode,
                                          bool released) {
    const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(neighbour)];
    if (step.End_mm == block_start) return std::nullopt;
    // After the processing origin there is nothing to move.
    const Seam_Closing closing =
        neighbour == 0 ? Seam_Closing::Joining_Move
                       : Decide_Seam_Closing(details_EndStart_mode, step,
                                             released ? step.Operation : step.Sub_Operation.Sub_Operation_Code);
    return Seam_Plan{closing, true, step.End_mm, block_start};
}

// Mirror of Plan_Seam_Before, still in the direction of travel: From is now the block's end and To
// the neighbour's start. A moved point thus takes the value of To in a seam before, but of From in
// a seam after.
std::optional<Seam_Plan> Plan_Seam_After(const Definition& d, int16_t neighbour, const Coordinates_Type& block_end,
                                         int16_t details_EndStart_mode, bool released) {
    const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(neighbour)];
    if (step.Start_mm == block_end) return std::nullopt;
    const Seam_Closing closing = Decide_Seam_Closing(
        details_EndStart_mode, step, released ? step.Operation : step.Sub_Operation.Sub_Operation_Code);
    return Seam_Plan{closing, false, block_end, step.Start_mm};
}

// Only a joining move takes up a step. `promised` is added to the count first: with the job three
// steps below the maximum, a promise of two leaves room for the move, a promise of three does not.
bool Seam_Has_Room(const Definition& d, const Seam_Plan& seam, int promised) {
    return seam.Closing != Seam_Closing::Joining_Move || d.Laser_Data_Counter + promised < Max_Laser_Data;
}

// True means a fault was found and told; false means the closing can be carried out. Checkpoints 1
// and 2 stand for a bad kind under that mode, 3 for a bad mode.
bool Report_Seam_Fault(Definition& d, Services& s, const Seam_Plan& seam) {
    const std::string label = seam.Before ? End_Label : Start_Label;
    switch (seam.Closing) {
    case Seam_Closing::Bad_Kind_Code_1:
    case Seam_Closing::Bad_Kind_Code_2:
        Programming_Error_Message(d, s,
                                  Checkpoint_Label(label, seam.Closing == Seam_Closing::Bad_Kind_Code_1 ? 1 : 2), "",
                                  "加工種類(Laser_Data(Laser_Data_Target_Point).Sub_Operation.Sub_Operation_Code)の設定");
        return true;
    case Seam_Closing::Bad_Code:
        Programming_Error_Message(d, s, Checkpoint_Label(label, 3), "",
                                  seam.Before ? "終点と始点の補完方法(details_EndStart_mode)の設定"
                                              : "終点と始点の補完方法(Details_Option_EndStart)の設定");
        return true;
    case Seam_Closing::Move_Point:
    case Seam_Closing::Joining_Move:
        return false;
    }
    // Reached only by a value that none of the cases names; nothing is told for it.
    return false;
}

bool Seam_Closing_On_Work(Definition& d, Services& s, const Seam_Plan& seam) {
    // The names the work-area check of a straight step gives its two ends.
    constexpr const char* Start_Name = "直線移動/直線加工の始点";
    constexpr const char* End_Name = "直線移動/直線加工の終点";
    // Tells the refusal itself, so a false result needs no further message from the caller.
    auto on_work = [&](const char* name, const Coordinates_Type& point) {
        if (Check_Data_On_Work(d, s, point.X, point.Y)) return true;
        Data_OnWork_Error_Message(d, s, name, point.X, point.Y);
        return false;
    };
    switch (seam.Closing) {
    case Seam_Closing::Move_Point:
        // The neighbour's point moves onto the block's.
        if (seam.Block == Block_Point::In_Job) return true;
        // Only the neighbour's moved point is new here, and it lands on the block's point. That is
        // the end of the step before the block, or the start of the step after it.
        return seam.Before ? on_work(End_Name, seam.To) : on_work(Start_Name, seam.From);
    case Seam_Closing::Joining_Move: {
        // Points the job already holds are not checked again. The tests stop at the first end off
        // the work, so at most one message appears.
        const Held_Points held = Joining_Move_Held(seam);
        return (held.Holds(seam.From) || on_work(Start_Name, seam.From)) &&
               (held.Holds(seam.To) || on_work(End_Name, seam.To));
    }
    default:
        return true;
    }
}

// Follows a single course forward and takes readings at its stops. For steps 5 to 7 it stops at 4
// for what holds before the block, then goes on to the block's end for what holds after it. The
// readings at the first stop must be taken before the course moves on.
Seam_Tool_Knowledge Tool_Known_About(Definition& d, Services& s, int16_t first, int16_t last, Edited_Block block,
                                     std::span<const Laser_Data_Type> brought) {
    Seam_Tool_Knowledge known;
    known.First = first;
    known.Last = last;
    // Kept steps are read as the job has them; otherwise the view takes `brought` in place of
    // steps first to last.
    const Job_View view = block == Edited_Block::Kept ? Job_View(d) : Job_View(d, first, last, brought);
    Tool_Course course(d, s, view);
    course.Follow_To(static_cast<int16_t>(first - 1));
    known.Before = course.Knowledge();
    known.Modes_Before = course.Modes();
    known.Own_Beam = course.Own_Beam();
    switch (block) {
    case Edited_Block::Kept:
        course.Follow_To(last);
        known.After = course.Knowledge();
        known.Modes_After = course.Modes();
        break;
    case Edited_Block::Brought:
        // The end comes from the view and not from `last`, because the brought steps need not be
        // as many as those they replace.
        course.Follow_To(static_cast<int16_t>(view.After_Brought() - 1));
        known.After = course.Knowledge();
        known.Modes_After = course.Modes();
        break;
    case Edited_Block::Drawn_Anew:
        // The new steps name where they end; they are placed where their
        // start is, or where a joining move before them lands.
        known.After = known.Before;
        // Everything else stays as copied from Before. A later Move_Point seam after the block
        // therefore asks for Lands and Framed as they were before it.
        known.After.Known = known.Before.Lands;
        // ... and are written with the beam their drawing gives them.
        known.After.Beam_Lost = false;
        known.Modes_After = known.Modes_Before;
        break;
    }
    return known;
}

namespace {

// Why the reader does not know where the tool stands, in the words of the
// edit refusals: "ﾃﾞｰﾀ番号5のﾜｰﾄﾞ(G68)の後は工具の位置が分からない".
std::string Tool_Lost_Text(const Tool_Knowledge& known) {
    // The prefix tells whose numbering Lost_At uses: that of the steps being inserted, or that of
    // the job.
    std::string text = known.Among_Brought ? "挿入するﾃﾞｰﾀのﾃﾞｰﾀ番号" : "ﾃﾞｰﾀ番号";
    text += std::to_string(known.Lost_At) + "の";
    if (!known.Lost_By.empty()) text += "ﾜｰﾄﾞ(" + known.Lost_By + ")の";
    return text + "後は工具の位置が分からない";
}

}  // namespace

namespace {

// `step_number` is used as an index into the job. Typed text is quoted only for a typed step; any
// other step gives an empty string.
void Refuse_Unplaced(Definition& d, Services& s, int16_t step_number, const Tool_Knowledge& known) {
    const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(step_number)];
    Unplaced_Join_Error_Message(d, s, step_number, step.CodeDirectInput ? step.CodeDirectStrings : std::string(),
                                Tool_Lost_Text(known));
}

// The step that holds the point where the block starts (step First, where
// that is the job's beginning), and where it ends.
int16_t Step_Before(const Seam_Tool_Knowledge& known) {
    // A block at step 5 names step 4. A block at step 1 names step 1 itself, so the processing
    // origin at 0 is never named.
    return static_cast<int16_t>(known.First > 1 ? known.First - 1 : known.First);
}
int16_t Step_After(const Seam_Tool_Knowledge& known) {
    // The sum is compared as int and held at Max_Laser_Data, which keeps the index within that
    // bound when the block ends the job.
    return static_cast<int16_t>(std::min<int>(known.Last + 1, Max_Laser_Data));
}

}  // namespace

// The two closings ask for different things: a joining move needs Lands and a beam that is not
// lost, a moved point needs Known and Framed. Bad codes pass, since Report_Seam_Fault is the one
// to tell them.
bool Seam_Join_Placed(Definition& d, Services& s, const Seam_Plan& seam, const Seam_Tool_Knowledge& known) {
    if (seam.Closing != Seam_Closing::Move_Point && seam.Closing != Seam_Closing::Joining_Move) return true;
    const Tool_Knowledge& at = seam.Before ? known.Before : known.After;
    // A joining move runs dark: where the program's own beam is lost, the
    // builder would switch it off there, between a body that lit it and
    // the part the body pierced for.
    if (seam.Closing == Seam_Closing::Joining_Move ? at.Lands && !at.Beam_Lost : at.Known && at.Framed) return true;
    Refuse_Unplaced(d, s, seam.Before ? Step_Before(known) : Step_After(known), at);
    return false;
}

// A null from the callback means the step is not asked about. The first step with an unknown place
// is told and ends the search; an empty range passes.
bool Rewritten_Steps_Placed(Definition& d, Services& s, int16_t first, int16_t last,
                            const std::function<const Tool_Knowledge*(int16_t)>& rewritten) {
    for (int16_t i = first; i <= last; ++i) {
        const Tool_Knowledge* known = rewritten(i);
        if (!known || known->Known) continue;
        Refuse_Unplaced(d, s, i, *known);
        return false;
    }
    return true;
}

// Asks whether step last + 1 can still be placed from what is known before `first`. With steps 5
// to 7, the course is read at 4; if the place is not known there and step 6 moves the tool, step 8
// is refused. Without a move in the range, or without a step after it, there is nothing to refuse.
bool Gap_Start_Placed(Definition& d, Services& s, int16_t first, int16_t last) {
    if (last >= d.Laser_Data_Counter) return true;
    const Job_View view(d);
    Tool_Course course(d, s, view);
    course.Follow_To(static_cast<int16_t>(first - 1));
    // A copy, because the loop drives the same course further while the refusal must tell what was
    // known before `first`.
    const Tool_Knowledge before = course.Knowledge();
    if (before.Known && before.Framed) return true;
    for (int16_t i = first; i <= last; ++i) {
        course.Follow_To(i);
        if (!course.Knowledge().Moved) continue;
        Refuse_Unplaced(d, s, static_cast<int16_t>(last + 1), before);
        return false;
    }
    return true;
}

// Asks the same of the tool as a Move_Point seam before the block, but without a seam: it also
// covers a block whose start already meets its neighbour.
bool Block_Start_Placed(Definition& d, Services& s, const Seam_Tool_Knowledge& known) {
    if (known.Before.Known && known.Before.Framed) return true;
    Refuse_Unplaced(d, s, Step_Before(known), known.Before);
    return false;
}

namespace {
// Declared ahead so that the two functions below can call it before its definition.
Seam_Check Check_Seams(Definition& d, Services& s, int16_t t, int16_t n, const Coordinates_Type& first_start,
                       const Coordinates_Type& last_end, std::optional<int16_t> before_mode, int16_t after_mode,
                       bool breaks_group, bool joining_on_work, bool path, bool insert,
                       const std::function<const Seam_Tool_Knowledge&()>& known);
}  // namespace

// An insert goes between the target and the step after it, so the neighbours are t and t + 1. The
// insert flag adds the test that the stored start of step t + 1 is a point the tool is really at.
Seam_Check Check_Insert_Seams(Definition& d, Services& s, const Coordinates_Type& first_start,
                              const Coordinates_Type& last_end, std::optional<int16_t> before_mode,
                              int16_t after_mode, bool breaks_group, bool joining_on_work, bool path,
                              const std::function<const Seam_Tool_Knowledge&()>& known) {
    const int16_t t = d.Laser_Data_Target_Point;
    return Check_Seams(d, s, t, static_cast<int16_t>(t + 1), first_start, last_end, before_mode, after_mode,
                       breaks_group, joining_on_work, path, /*insert=*/true, known);
}

// Here the caller names both neighbours, for instance 4 and 8 for a block that stands at 5 to 7.
Seam_Check Check_Block_Seams(Definition& d, Services& s, int16_t t, int16_t n, const Coordinates_Type& first_start,
                             const Coordinates_Type& last_end, std::optional<int16_t> before_mode,
                             int16_t after_mode, bool breaks_group, bool joining_on_work, bool path,
                             const std::function<const Seam_Tool_Knowledge&()>& known) {
    return Check_Seams(d, s, t, n, first_start, last_end, before_mode, after_mode, breaks_group, joining_on_work,
                       path, /*insert=*/false, known);
}

namespace {

// Goes through the seam before, the block's own start, then the seam after, and returns at the
// first refusal, already told. `known` is a function so that the course is asked for only when a
// question depends on it.
Seam_Check Check_Seams(Definition& d, Services& s, int16_t t, int16_t n, const Coordinates_Type& first_start,
                       const Coordinates_Type& last_end, std::optional<int16_t> before_mode, int16_t after_mode,
                       bool breaks_group, bool joining_on_work, bool path, bool insert,
                       const std::function<const Seam_Tool_Knowledge&()>& known) {
    // The fault test must come first: the tests after it pass bad codes as if nothing were wrong.
    const auto check = [&](const std::optional<Seam_Plan>& seam) {
        if (!seam) return Seam_Check::Closable;
        if (Report_Seam_Fault(d, s, *seam)) return Seam_Check::Bad_Code;
        if (Seam_Asks_Where_The_Tool_Is(*seam) && !Seam_Join_Placed(d, s, *seam, known()))
            return Seam_Check::Unplaced;
        if (joining_on_work && seam->Closing == Seam_Closing::Joining_Move && !Seam_Closing_On_Work(d, s, *seam))
            return Seam_Check::Off_Work;
        return Seam_Check::Closable;
    };
    std::optional<Seam_Plan> seam_before;
    // Without a mode no seam before is planned, yet a block with a path still has its start
    // checked below.
    if (before_mode) {
        seam_before = Plan_Seam_Before(d, t, first_start, *before_mode, breaks_group);
        const Seam_Check before = check(seam_before);
        if (before != Seam_Check::Closable) return before;
    }
    // A joining move has already been held to its own conditions above and brings the tool to the
    // block's start, so the question is left out for it.
    if (path && !(seam_before && seam_before->Closing == Seam_Closing::Joining_Move) &&
        !Block_Start_Placed(d, s, known()))
        return Seam_Check::Unplaced;
    // The block ends the job, so there is no step to join to.
    if (n > d.Laser_Data_Counter) return Seam_Check::Closable;
    const int16_t group = Step_At(d, t).Group;
    // The group counts as broken for the step after only when both neighbours carry the same group
    // number. Groups 3 and 3 do; 0 means no group, so 0 and 0 do not.
    const bool in_broken_group = breaks_group && group != 0 && Step_At(d, n).Group == group;
    const std::optional<Seam_Plan> seam_after = Plan_Seam_After(d, n, last_end, after_mode, in_broken_group);
    // Where the reader does not know where the step after the insertion
    // point starts, its stored start is no point the machine is at: steps
    // put before it that move the tool, or a joining move to that point,
    // would have it start, and cut, from elsewhere than the program had it.
    if (insert && (path || seam_after) && !known().Before.Known) {
        Refuse_Unplaced(d, s, n, known().Before);
        return Seam_Check::Unplaced;
    }
    return check(seam_after);
}

}  // namespace

// Makes the target step meet the start of the block, either by moving its end or by storing a
// joining move. On false the message or the failed store has already happened, and the caller
// should not go on to join.
bool Compensate_End_Adjust(Definition& d, Services& s, const Coordinates_Type& Insert_draw_start,
                           int16_t details_EndStart_mode, Block_Point block, std::optional<NC_Modal_State>* modes) {
    Trace_Scope trace(
        d, s, End_Label,
        [&] {
            return "Insert_draw_start.X = " + General_Number(Insert_draw_start.X) +
                   ", Insert_draw_start.Y = " + General_Number(Insert_draw_start.Y) +
                   ", details_EndStart_mode = " + General_Number(details_EndStart_mode);
        },
        "End Function");
    const int16_t t = d.Laser_Data_Target_Point;
    std::optional<Seam_Plan> seam = Plan_Seam_Before(d, t, Insert_draw_start, details_EndStart_mode, false);
    if (!seam) return true;
    // The planner leaves open whether the block is in the job. It must be set before the store,
    // where Joining_Move_Held reads it.
    seam->Block = block;
    Laser_Data_Type& before = Step_At(d, t);
    switch (seam->Closing) {
    case Seam_Closing::Move_Point:
        Draw(s, t);  // erases it
        before.End_mm.X = seam->To.X;
        before.End_mm.Y = seam->To.Y;
        Draw(s, t);
        return true;
    case Seam_Closing::Joining_Move:
        if (Store_Joining_Move(d, s, *seam, modes)) return true;
        break;
    default:
        Report_Seam_Fault(d, s, *seam);
        break;
    }
    // Only a failure comes here; the successful returns leave the trace with the closing text
    // given at its start.
    trace.Exit("Exit Function");
    return false;
}

// Expects the block's last step to be the target and a step to follow it, since step t + 1 is read
// without looking at the job's count. On success the target is again the block's last step,
// whichever closing was used.
bool Compensate_Start_Adjust(Definition& d, Services& s, int16_t details_EndStart_mode, Block_Point block,
                             std::optional<NC_Modal_State>* modes) {
    Trace_Scope trace(
        d, s, Start_Label, [&] { return "details_EndStart_mode = " + General_Number(details_EndStart_mode); },
        "End Function");
    const int16_t t = d.Laser_Data_Target_Point;
    const int16_t n = static_cast<int16_t>(t + 1);
    const Coordinates_Type end = Step_At(d, t).End_mm;
    std::optional<Seam_Plan> seam = Plan_Seam_After(d, n, end, details_EndStart_mode, false);
    if (!seam) return true;
    seam->Block = block;
    Laser_Data_Type& after = Step_At(d, n);
    switch (seam->Closing) {
    case Seam_Closing::Move_Point: {
        // With target and trace point both at 7, step 8 is not on the drawing, and an erasing call
        // would draw it instead. With the trace point at 12 it is drawn, and must be erased before
        // its start changes.
        const bool drawn = t != d.Laser_Data_Trace_Point;
        if (drawn) Draw(s, n);  // erases it
        after.Start_mm.X = seam->From.X;
        after.Start_mm.Y = seam->From.Y;
        if (drawn) Draw(s, n);
        return true;
    }
    case Seam_Closing::Joining_Move:
        if (!Store_Joining_Move(d, s, *seam, modes)) break;
        // The joining move became the target; the target goes back to the
        // step before it. When the edited steps ended the drawn part, they
        // still do: the joining move is erased and left undrawn.
        if (d.Laser_Data_Target_Point == d.Laser_Data_Trace_Point) {
            Back_Laser_Data_sub(d, s, 0);
            // Read only after the step back, which changes the trace point: from 8 for the joining
            // move to 7 for the last edited step.
            d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point;
        } else {
            // The drawing reaches past the joining move, which stays drawn; with the trace point
            // at 12, the target just goes from 8 to 7.
            --d.Laser_Data_Target_Point;
        }
        return true;
    default:
        Report_Seam_Fault(d, s, *seam);
        break;
    }
    trace.Exit("Exit Function");
    return false;
}

}  // namespace marvok
