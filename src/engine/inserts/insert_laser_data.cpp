#include "engine/inserts/insert_laser_data.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"
#include "common/sound/wave_sound.h"
#include "engine/inserts/group_numbers.h"
#include "engine/inserts/group_search.h"
#include "engine/inserts/insert_frame.h"
#include "engine/edits/make_sure_form.h"
#include "engine/edits/parameter_entries.h"
#include "engine/edits/step_region_backup.h"
#include "engine/inserts/neighbour_joining.h"
#include "engine/inserts/program_end.h"
#include "engine/reference_lines/reference_line_texts.h"
#include "engine/view/selection.h"
#include "engine/inserts/step_insertion.h"

namespace marvok {

namespace {

// The feed speed typed for the operation, as a 16-bit value: empty is 0, a
// fraction rounds to the nearest integer and a half to the even one. The
// palette has checked the text with its blanks removed, so the text is read
// that way too. A text that does not pass the palette's check is refused with
// the palette's own message (it is not expected to reach here).
std::optional<int16_t> Feed_Speed(Definition& d, Services& s, int16_t operation) {
    if (!d.Operation_Changed_Flag) return int16_t{0};
    std::string text = s.Numerical_Input->TextForwardingSpeed(operation);
    const int16_t code = Cut_Space_Check_Value(text);
    if (code == Numeric_No_Value) return int16_t{0};
    const double rounded = code == Numeric_OK ? std::nearbyint(Checked_Text_Value(text)) : 0.0;
    if (code != Numeric_OK || rounded < -32768.0 || rounded > 32767.0) {
        Numerical_Error_Message(d, s, "切削送り速度", code != Numeric_OK ? code : int16_t{Numeric_Out_Of_Range});
        return std::nullopt;
    }
    return static_cast<int16_t>(rounded);
}

// The records an insertion can change before it is complete: the group of
// the step it follows (broken, or shifted around a typed step), that step
// (whose end may move) and the step after it (whose start may move). The
// new steps and joining moves go in between.
Step_Region_Backup Insert_Region_Backup(const Definition& d) {
    const int t = d.Laser_Data_Target_Point;
    const int counter = d.Laser_Data_Counter;
    auto group_of = [&d](int i) { return d.Laser_Data[static_cast<std::size_t>(i)].Group; };
    int first = t;
    int last = t;
    const int16_t group = t >= 1 && t <= counter ? group_of(t) : int16_t{0};
    if (group != 0) {
        while (first > 1 && group_of(first - 1) == group) --first;
        while (last < counter && group_of(last + 1) == group) ++last;
    }
    last = std::min(std::max(last, t + 1), counter);
    return Step_Region_Backup(d, static_cast<int16_t>(first), static_cast<int16_t>(last));
}

// The seam after a part that stays: closed as the adjust code says, unless
// that takes a joining move for which the full list has no room (its
// refusal would be a second warning for the same insertion).
bool Close_Seam_After_Kept_Part(Insert_Frame& frame) {
    Definition& d = frame.D;
    const int16_t t = d.Laser_Data_Target_Point;
    if (t >= d.Laser_Data_Counter) return true;
    const std::optional<Seam_Plan> seam = Plan_Seam_After(
        d, static_cast<int16_t>(t + 1), d.Laser_Data[static_cast<std::size_t>(t)].End_mm, frame.After_Mode, false);
    if (!seam) return true;
    if (!Seam_Has_Room(d, *seam)) return false;
    return Compensate_Start_Adjust(d, frame.S, frame.After_Mode);
}

// A failed insertion gives the job back as it was, so that nothing is left
// half made, unmarked and beyond undo. Only a part that stands on its own
// (a slot whose defining arc is stored) stays, when the step after it can
// be joined to it; it is then an edit of its own, which the palette's OK
// marks unsaved and keeps for undo.
void Settle_Failed_Insert(Insert_Frame& frame, const Step_Region_Backup& backup, bool result_flag_before) {
    Definition& d = frame.D;
    Services& s = frame.S;
    if (frame.Stored_Part_Stays && Close_Seam_After_Kept_Part(frame)) {
        Release_Steps_Outside_Their_Group(d);
        if (d.Laser_Data_Target_Point != d.Laser_Data_Trace_Point) Move_Display_Selected_Laser_Data(d, s, "this");
        d.Dialog_Result_Flag = true;
        return;
    }
    backup.Restore(d, s);
    // A confirmation given on the way no longer stands for an edit.
    d.Dialog_Result_Flag = result_flag_before;
}

Insert_Branch_Outcome Run_Branch(Insert_Frame& frame) {
    switch (frame.Operation) {
    case Op_Straight_Move:
    case Op_Straight_Cut: return Insert_Straight_Branch(frame);
    case Op_Circle:
    case Op_Circle_Cut: return Insert_Circle_Branch(frame);
    case Op_Arc_CCW:
    case Op_Arc_CW: return Insert_Arc_Branch(frame);
    case Op_Long_Hole: return Insert_Long_Hole_Branch(frame);
    case Op_Code_Direct: return Insert_Code_Direct_Branch(frame);
    case Op_Reference: return Insert_Reference_Branch(frame);
    default: break;
    }
    frame.Report_Programming_Error(13, "加工種類(numerical_input_form.ComboOperation.ListIndex)の設定");
    return Insert_Branch_Outcome::Failed;
}

}  // namespace

bool Insert_Frame::Refuse_Entry_Break(const Laser_Data_Type& first_step) {
    if (Entries_Judged_By_Caller) return false;
    const int16_t t = D.Laser_Data_Target_Point;
    const bool steps_follow = t < D.Laser_Data_Counter;
    Region_Seams seams{D.Laser_Data[static_cast<std::size_t>(t)].End_mm, std::nullopt};
    if (steps_follow) seams.After_Start = D.Laser_Data[static_cast<std::size_t>(t + 1)].Start_mm;
    const auto fault = Find_Parameter_Entry_Break(D, static_cast<int16_t>(t + 1), {},
                                                  std::span<const Laser_Data_Type>(&first_step, 1), steps_follow,
                                                  seams);
    if (fault) Report_Parameter_Entry_Break(D, S, *fault);
    return fault.has_value();
}

// ---- The frame's services to the branches ---------------------------------------------

float Insert_Frame::Row_X(int16_t row) { return Change_NumericalInputFormTextBasicLine_To_Single(D, S, "X", row); }

Coordinates_Type Insert_Frame::Row_Point(int16_t row) {
    const float x = Change_NumericalInputFormTextBasicLine_To_Single(D, S, "X", row);
    const float y = Change_NumericalInputFormTextBasicLine_To_Single(D, S, "Y", row);
    return {x, y};
}

Index_Type Insert_Frame::Row_Base_Index(int16_t row) {
    const int16_t x = Index_NumericalInputFormTextBasicLine(D, S, "X", row);
    const int16_t y = Index_NumericalInputFormTextBasicLine(D, S, "Y", row);
    return {x, y};
}

Index_Type Insert_Frame::Chosen_Lines() {
    return {S.Parent_Object->ComboBasicLine_ListIndex(Reference_Axis::X),
            S.Parent_Object->ComboBasicLine_ListIndex(Reference_Axis::Y)};
}

int16_t Insert_Frame::Option_ListIndex(int16_t slot) {
    return S.Numerical_Input->ComboOption_ListIndex(static_cast<int16_t>(3 * Operation + slot));
}

Option_Type Insert_Frame::Options() {
    Option_Type option;
    for (int16_t j = 0; j < 3; ++j) option.Option_Code[static_cast<std::size_t>(j)] = Option_ListIndex(j);
    return option;
}

bool Insert_Frame::Will_Break_Group() const {
    const int16_t t = D.Laser_Data_Target_Point;
    return D.EditGroup_code[Edit_Insert] == 0 && D.Laser_Data[static_cast<std::size_t>(t)].Selected && t != 0 &&
           t != D.Laser_Data_Counter;
}

std::optional<Insert_Branch_Outcome> Insert_Frame::Seams_Stop(bool seam_before, const Coordinates_Type& first_start,
                                                              const Coordinates_Type& last_end, bool path) {
    const std::optional<int16_t> before_mode = seam_before ? std::optional<int16_t>(Before_Mode) : std::nullopt;
    switch (Check_Insert_Seams(D, S, first_start, last_end, before_mode, After_Mode,
                               seam_before && Will_Break_Group(), /*joining_on_work=*/false, path,
                               [this]() -> const Seam_Tool_Knowledge& { return Seam_Knowledge(); })) {
    case Seam_Check::Closable: return std::nullopt;
    case Seam_Check::Bad_Code: return Insert_Branch_Outcome::Failed;
    default: return Insert_Branch_Outcome::Refused;
    }
}

// The modes at the target: those the step stored last left while it is
// still the target, else those the course brought where the seams were
// judged, while nothing stands between; else the course of the job is
// followed anew when the step is stored.
void Insert_Frame::Take_Modes_At_Target() {
    const int16_t t = D.Laser_Data_Target_Point;
    if (Modal_State_ && Modal_State_Point_ == t) return;
    Modal_State_.reset();
    Modal_State_Point_ = -1;
    const Seam_Tool_Knowledge& known = Seam_Knowledge();
    if (t != known.First - 1) return;
    Modal_State_ = known.Modes_Before;
    Modal_State_Point_ = t;
}

std::optional<NC_Modal_State>* Insert_Frame::Modes_After_Stored() {
    return Modal_State_ && Modal_State_Point_ == D.Laser_Data_Target_Point ? &Modal_State_ : nullptr;
}

const Seam_Tool_Knowledge& Insert_Frame::Seam_Knowledge() {
    if (!Seam_Knowledge_) Seam_Knowledge_ = Tool_Known_About_Insert(D, S, D.Laser_Data_Target_Point);
    return *Seam_Knowledge_;
}

bool Insert_Frame::Confirm(const Coordinates_Type& set_start, const Coordinates_Type& set_end) {
    if (!D.Selected_Flag || !S.Parent_Object->Menu_Checked(Menu_Item::Option_Make_sure_Display) ||
        S.Numerical_Input->ComboEdit_ListIndex() != Edit_Insert)
        return true;
    Make_Sure_Request request;
    request.Group_Flag = D.Laser_Data[static_cast<std::size_t>(D.Laser_Data_Target_Point)].Group;
    request.Group_Start_Point = Group_Start_Point;
    request.Group_End_Point = Group_End_Point;
    request.Set_Start_Point = set_start;
    request.Set_End_Point = set_end;
    // The window sets Dialog_Result_Flag: True only after its OK.
    Make_Sure_Display_SureMessage(D, S, request);
    return D.Dialog_Result_Flag;
}

std::optional<Insert_Branch_Outcome> Insert_Frame::Open_Seams(const Coordinates_Type& first_start,
                                                              const Coordinates_Type& last_end) {
    // A seam that cannot be closed is told before anything is asked or
    // changed; its message says why, so the insert is refused, not failed.
    if (const auto stop = Seams_Stop(true, first_start, last_end, /*path=*/true)) return stop;
    // The new steps are the editor's own: one stands for them all, as no
    // step of the editor's own opens or closes a parameter entry.
    Laser_Data_Type drawn;
    drawn.Operation = Operation;
    drawn.Start_mm = first_start;
    drawn.End_mm = last_end;
    if (Refuse_Entry_Break(drawn)) return Insert_Branch_Outcome::Refused;
    if (!Confirm(first_start, last_end)) return Insert_Branch_Outcome::Declined;
    Changed_Job_ = true;
    if (Will_Break_Group()) Unpack_Group(D, S, D.Laser_Data_Target_Point);
    if (!Close_Seam_Before(first_start)) return Insert_Branch_Outcome::Failed;
    return std::nullopt;
}

bool Insert_Frame::Close_Seam_Before(const Coordinates_Type& first_start) {
    // A joining move or a moved end is a change like a stored step: a
    // later failure gives the job back as it was.
    Changed_Job_ = true;
    Take_Modes_At_Target();
    const bool closed = Compensate_End_Adjust(D, S, first_start, Before_Mode, Block_Point::New, &Modal_State_);
    // A joining move stored leaves the modes its block sets; a moved end
    // changes none.
    Modal_State_Point_ = closed ? D.Laser_Data_Target_Point : int16_t{-1};
    if (!closed) Modal_State_.reset();
    return closed;
}

bool Insert_Frame::Store(const Laser_Data_Type& step) {
    // Only the steps this insertion stores go in between: nothing else
    // changes a block before the target from one store to the next.
    Take_Modes_At_Target();
    if (!Set_one_Laser_Data(D, S, step, Modal_State_, Job_Points)) {
        Modal_State_.reset();
        Modal_State_Point_ = -1;
        return false;
    }
    Modal_State_Point_ = D.Laser_Data_Target_Point;
    Changed_Job_ = true;
    return true;
}

void Insert_Frame::Report_Programming_Error(int checkpoint, const std::string& description) {
    Programming_Error_Message(D, S, Checkpoint_Label(Insert_Label, checkpoint), "", description);
}

void Insert_Frame::Button_Sound() {
    if (S.Parent_Object->SoundOn && D.Button_Wave_SoundOn) WavePlay(D, S, D.Button_Wave_FileName, false);
}

int16_t Insert_Frame::Take_Group_Number() {
    Group_No = Take_New_Group_Number(D);
    return Group_No;
}

// ---- The insert edit ----------------------------------------------------------------------

bool Insert_one_Laser_Data(Definition& d, Services& s, int16_t details_BeforeEndStart_mode,
                           int16_t details_AfterEndStart_mode, const Replaced_Block& replaced) {
    Trace_Scope trace(
        d, s, Insert_Label,
        [&] {
            return "details_BeforeEndStart_mode = " + General_Number(details_BeforeEndStart_mode) +
                   ", details_AfterEndStart_mode = " + General_Number(details_AfterEndStart_mode);
        },
        "End Function");

    Insert_Frame frame(d, s, s.Numerical_Input->ComboOperation_ListIndex(), details_BeforeEndStart_mode,
                       details_AfterEndStart_mode, replaced.Points);
    frame.Replaced_Dark_Feed = replaced.Dark_Feed;
    frame.Entries_Judged_By_Caller = replaced.Entries_Judged_By_Caller;
    if (replaced.Seams) frame.Use_Seam_Knowledge(*replaced.Seams);
    // The insert kind's group mode, whoever the caller is.
    Search_Laser_Data_Group_StartEnd_Point(d, s, d.Laser_Data_Target_Point, frame.Group_Start_Point,
                                           frame.Group_End_Point, d.EditGroup_code[Edit_Insert]);
    // No run reaches a step past the program's end, and the program read
    // back leaves it undrawn: refused before anything changes.
    const int16_t target = d.Laser_Data_Target_Point;
    if (Refuse_Steps_Past_Program_End(d, s, *s.Numerical_Input, frame.Operation, target,
                                      target < d.Laser_Data_Counter)) {
        trace.Exit("Exit Function");
        return false;
    }
    const std::optional<int16_t> speed = Feed_Speed(d, s, frame.Operation);
    if (!speed) {
        trace.Exit("Exit Function");
        return false;
    }
    frame.Forwarding_Speed = *speed;
    if (frame.Operation == Op_Straight_Move || frame.Operation == Op_Straight_Cut ||
        frame.Operation == Op_Circle_Cut)
        frame.Compensation_No = static_cast<int16_t>(frame.Option_ListIndex(1) + 1);

    const Step_Region_Backup backup = Insert_Region_Backup(d);
    const bool result_flag_before = d.Dialog_Result_Flag;
    switch (Run_Branch(frame)) {
    case Insert_Branch_Outcome::Refused:
        trace.Exit("Exit Function");
        return true;
    case Insert_Branch_Outcome::Failed:
        // A confirmation given on the way no longer stands for an edit.
        if (frame.Changed_Job()) Settle_Failed_Insert(frame, backup, result_flag_before);
        else d.Dialog_Result_Flag = result_flag_before;
        trace.Exit("Exit Function");
        return false;
    case Insert_Branch_Outcome::Stored:
        // The target is the last new step; join the step after it.
        if (d.Laser_Data_Target_Point < d.Laser_Data_Counter) {
            const int16_t counter = d.Laser_Data_Counter;
            if (!Compensate_Start_Adjust(d, s, details_AfterEndStart_mode, Block_Point::New,
                                         frame.Modes_After_Stored())) {
                // An open seam would have the machine cut where nothing is drawn.
                frame.Stored_Part_Stays = false;
                Settle_Failed_Insert(frame, backup, result_flag_before);
                trace.Exit("Exit Function");
                return false;
            }
            // A joining move, directly after the new step, also lands inside
            // the group the new step lies in.
            if (frame.Pointer_Shift && d.Laser_Data_Counter > counter)
                frame.Shift_Group_Pointers(static_cast<int16_t>(d.Laser_Data_Target_Point + 1));
        }
        // A step of the editor's own put inside a parameter entry, or typed
        // code that opens or closes one before the job's steps.
        if (!replaced.Entries_Judged_By_Caller && Give_Back_Broken_Parameter_Entry(d, s, backup)) {
            d.Dialog_Result_Flag = result_flag_before;
            trace.Exit("Exit Function");
            return true;
        }
        break;
    case Insert_Branch_Outcome::Declined:
        break;
    }
    if (d.Laser_Data_Target_Point != d.Laser_Data_Trace_Point) Move_Display_Selected_Laser_Data(d, s, "this");
    d.Dialog_Result_Flag = true;
    return true;
}

}  // namespace marvok
