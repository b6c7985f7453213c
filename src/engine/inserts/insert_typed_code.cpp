// The insert branches for typed NC code and reference text. Typed code is
// read with the NC block reader where the tool stands at the insertion
// point; when the reader understands it the operator may keep the step it
// describes instead of the text. A reference text is stored as typed. Both
// stand at the point P of the palette's start row. The machine runs such a
// block from wherever the tool is, so a text placed away from the tool has
// its seam before closed like any other step's: the step after it then
// starts where the machine really stands. When the new step lands inside a
// group it becomes one of the group's steps, and the group's pointers to its
// defining step are kept right.
#include <optional>
#include <string>

#include "common/logs/error_message.h"
#include "common/ports/palette_services.h"
#include "engine/inserts/insert_frame.h"
#include "engine/inserts/insert_typed_code.h"
#include "engine/inserts/neighbour_joining.h"
#include "engine/inserts/program_end.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_modal_scan.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

std::string Upper_Case(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string Typed_Text(Insert_Frame& frame) {
    return frame.S.Numerical_Input->Coordinate_Text(Reference_Axis::X, NifCodeReferenceDirect_Index);
}

void Report_Conversion_Failed(Insert_Frame& frame) {
    frame.S.Messages->Show({std::string(Message_Title_Head) + "ﾌｧｲﾙの読み込みｴﾗｰ",
                            "ﾃﾞｰﾀの読み込みに失敗しました。\r\n表示中のﾃﾞｰﾀは正しくない可能性があります。\r\n\r\n"
                            "保存しないで終了して下さい。",
                            Message_Icon::Warning, Message_Buttons::OK, Message_Answer::OK});
    frame.S.Parent_Object->Set_Comment(
        "(ﾌｧｲﾙの読み込み) ﾃﾞｰﾀの読み込みに失敗しました。ﾃﾞｰﾀは正しくない可能性があります。保存しないで終了して下さい。",
        "Ignore");
}

// True when the operator takes the converted step.
bool Offer_Conversion(Insert_Frame& frame, const std::string& code) {
    const Message_Answer answer = frame.S.Messages->Show(
        {std::string(Message_Title_Head) + "ｺｰﾄﾞ直接入力",
         "ｺｰﾄﾞ " + code +
             " は、Marvok の内部形式に変換可能です。\r\nMarvok の内部形式に変換した方が編集等が容易に行えます。"
             "\r\n\r\nMarvok の内部形式に変換しますか？",
         Message_Icon::Information, Message_Buttons::Yes_No, Message_Answer::Yes});
    frame.Button_Sound();
    return answer == Message_Answer::Yes;
}

// The seam before a text placed at `at`, as Compensate_End_Adjust will
// close it; nothing when the text stands where the tool stands. A text is
// no member of a group the frame breaks, so the step before is judged by
// the kind it was entered as.
std::optional<Seam_Plan> Seam_Before_Text(const Definition& d, int16_t before_mode, const Coordinates_Type& at) {
    return Plan_Seam_Before(d, d.Laser_Data_Target_Point, at, before_mode, false);
}

// Typed code read where the insert stores it: at `at`, after the insertion
// point, under the modal state there. A joining move's block puts its
// motion word in force, so a typed block without a motion word of its own
// moves the tool the way the joining move does.
Laser_Data_Type Read_Typed_Block(Definition& d, Services& s, const Coordinates_Type& at, const std::string& code,
                                 const std::optional<Seam_Plan>& seam_before, bool& convert_error_flag,
                                 Block_Read_Errors errors, NC_Reading_Track& track) {
    NC_Modal_State state;
    ComeBack_from_Point_Before_and_Set_Modal_Information(d, s, d.Laser_Data_Target_Point, state);
    if (seam_before && seam_before->Closing == Seam_Closing::Joining_Move)
        state.Agroup_Gcode = Code_Word(d.GCord_Table, d.G00_Index);
    return Convert_for_GCode_into_A_Laser_Data(d, s, convert_error_flag, at, Upper_Case(code), state, errors, &track);
}

// A typed block that names X or Y with a word whose move the reader cannot
// follow (G28, a motion word written otherwise than the code table writes
// it) would leave every later step drawn from a point the machine is not
// at: it is refused, in the words of the value refusals.
std::optional<std::string> Unfollowed_Move_Fault(const NC_Reading_Track& track) {
    if (track.Unfollowed_Word.empty()) return std::nullopt;
    return Unfollowed_Move_Text(track.Unfollowed_Word);
}

void Report_Typed_Code_Fault(Insert_Frame& frame, const std::string& description) {
    Numerical_Input_Services& palette = *frame.S.Numerical_Input;
    Unsavable_Value_Error_Message(frame.D, frame.S, palette.Frame_Name(NifCodeReferenceDirect_Index), description);
    palette.Focus_Box(Reference_Axis::X, NifCodeReferenceDirect_Index);
}

// The text step just stored must be one the job file can carry. Typed code
// is read under the modal state it meets where it is stored, and whether it
// was converted or kept as typed, the step holds the end, centre, radius and
// feed speed that reading gave. A fault is told with the text's box named,
// and the focus goes back there. True when the step may stay.
bool Stored_Step_Savable(Insert_Frame& frame) {
    const Laser_Data_Type& stored = frame.D.Laser_Data[static_cast<std::size_t>(frame.D.Laser_Data_Target_Point)];
    const std::optional<Step_Value_Fault> fault = Find_Unsavable_Step_Value(stored);
    if (!fault) return true;
    Report_Typed_Code_Fault(frame, fault->Description());
    return false;
}

// Closes the seam before the text (when it is open), stores the step and,
// once each stands, shifts the pointers of the group it landed in. A joining
// move counts as a change of the job like the stored step: when the step is
// refused, the frame's rollback takes both back.
Insert_Branch_Outcome Store_Between(Insert_Frame& frame, const Coordinates_Type& at, const Laser_Data_Type& step,
                                    bool seam_open) {
    Definition& d = frame.D;
    frame.Plan_Pointer_Shift();
    if (seam_open) {
        const int16_t counter = d.Laser_Data_Counter;
        if (!frame.Close_Seam_Before(at)) return Insert_Branch_Outcome::Failed;
        // A joining move directly after a step of the group, before the rest of it.
        if (frame.Pointer_Shift && d.Laser_Data_Counter > counter)
            frame.Shift_Group_Pointers(d.Laser_Data_Target_Point);
    }
    if (!frame.Store(step) || !Stored_Step_Savable(frame)) return Insert_Branch_Outcome::Failed;
    if (frame.Pointer_Shift) frame.Shift_Group_Pointers(d.Laser_Data_Target_Point);
    return Insert_Branch_Outcome::Stored;
}

}  // namespace

// ---- Pointers of a group with a step inside it ------------------------------------------------

void Insert_Frame::Plan_Pointer_Shift() {
    Pointer_Shift.reset();
    const int16_t t = D.Laser_Data_Target_Point;
    if (t < 1 || t >= D.Laser_Data_Counter) return;
    const Laser_Data_Type& here = D.Laser_Data[static_cast<std::size_t>(t)];
    const Laser_Data_Type& next = D.Laser_Data[static_cast<std::size_t>(t + 1)];
    if (here.Group == 0 || next.Group != here.Group) return;
    const int16_t pointer = here.Sub_Operation.Displacement_Pointer;
    Pointer_Shift_Plan plan;
    plan.Group = here.Group;
    plan.Defining_Before = pointer <= 0;
    // Pointers reach within the job, so this is a step index.
    plan.Defining = static_cast<int16_t>(t + pointer);
    plan.Sub_Operation_Code = here.Sub_Operation.Sub_Operation_Code;
    plan.Sub_Option_Code = here.Sub_Operation.Sub_Option_Code;
    Pointer_Shift = plan;
}

void Insert_Frame::Shift_Group_Pointers(int16_t added_at) {
    if (!Pointer_Shift) return;
    Pointer_Shift_Plan& plan = *Pointer_Shift;
    auto step = [this](int i) -> Laser_Data_Type& { return D.Laser_Data[static_cast<std::size_t>(i)]; };
    // A pointer reaches within the job, so one step more stays in range.
    if (plan.Defining_Before) {
        // The steps after the added one moved one place away from the defining step.
        for (int i = added_at + 1; i <= D.Laser_Data_Counter && step(i).Group == plan.Group; ++i) {
            int16_t& pointer = step(i).Sub_Operation.Displacement_Pointer;
            pointer = static_cast<int16_t>(pointer - 1);
        }
    } else {
        // The defining step moved one place away from the steps before the added one.
        plan.Defining = static_cast<int16_t>(plan.Defining + 1);
        for (int i = added_at - 1; i >= 1 && step(i).Group == plan.Group; --i) {
            int16_t& pointer = step(i).Sub_Operation.Displacement_Pointer;
            pointer = static_cast<int16_t>(pointer + 1);
        }
    }
    Laser_Data_Type& added = step(added_at);
    added.Group = plan.Group;
    added.Sub_Operation.Sub_Operation_Code = plan.Sub_Operation_Code;
    added.Sub_Operation.Sub_Option_Code = plan.Sub_Option_Code;
    added.Sub_Operation.Displacement_Pointer = static_cast<int16_t>(plan.Defining - added_at);
}

// ---- The look ahead at OK -------------------------------------------------------------------------

std::optional<std::string> Typed_Code_Fault(Definition& d, Services& s, const Coordinates_Type& at,
                                            const std::string& typed_text, int16_t details_BeforeEndStart_mode) {
    bool convert_error_flag = false;
    NC_Reading_Track track;
    const Laser_Data_Type step =
        Read_Typed_Block(d, s, at, typed_text, Seam_Before_Text(d, details_BeforeEndStart_mode, at),
                         convert_error_flag, Block_Read_Errors::Silent, track);
    if (convert_error_flag) return std::nullopt;
    if (auto unfollowed = Unfollowed_Move_Fault(track)) return unfollowed;
    if (const auto fault = Find_Unsavable_Step_Value(step)) return fault->Description();
    return std::nullopt;
}

// ---- The branches -------------------------------------------------------------------------------

Insert_Branch_Outcome Insert_Code_Direct_Branch(Insert_Frame& frame) {
    Definition& d = frame.D;
    Services& s = frame.S;
    const Coordinates_Type at = frame.Row_Point(NifStart_Index);
    if (!frame.Confirm(at, at)) return Insert_Branch_Outcome::Declined;

    // A bad adjust code for either seam is found before the text is read or
    // anything is asked or changed.
    const std::optional<Seam_Plan> seam_before = Seam_Before_Text(d, frame.Before_Mode, at);
    if (seam_before && Report_Seam_Fault(d, s, *seam_before)) return Insert_Branch_Outcome::Failed;

    const std::string code = Upper_Case(Typed_Text(frame));
    bool convert_error_flag = false;
    NC_Reading_Track track;
    Laser_Data_Type step =
        Read_Typed_Block(d, s, at, code, seam_before, convert_error_flag, Block_Read_Errors::Told, track);
    if (convert_error_flag) {
        Report_Conversion_Failed(frame);
        return Insert_Branch_Outcome::Failed;
    }
    if (const auto unfollowed = Unfollowed_Move_Fault(track)) {
        Report_Typed_Code_Fault(frame, *unfollowed);
        return Insert_Branch_Outcome::Failed;
    }
    // The step after is joined to where the new step ends.
    if (!frame.Check_Seams(false, at, step.End_mm)) return Insert_Branch_Outcome::Failed;

    // A block the reader cannot convert, or one it takes for a reference,
    // stays typed code without a question.
    const bool convertible = !step.CodeDirectInput && !step.ReferenceDirectInput;
    step.CodeDirectInput = !(convertible && Offer_Conversion(frame, code));
    step.CodeDirectStrings = Upper_Case(Typed_Text(frame));
    step.ReferenceDirectInput = false;
    step.ReferenceDirectStrings.clear();
    step.Selected = false;
    return Store_Between(frame, at, step, seam_before.has_value());
}

Insert_Branch_Outcome Insert_Reference_Branch(Insert_Frame& frame) {
    const Coordinates_Type at = frame.Row_Point(NifStart_Index);
    const std::optional<Seam_Plan> seam_before = Seam_Before_Text(frame.D, frame.Before_Mode, at);
    if (seam_before && Report_Seam_Fault(frame.D, frame.S, *seam_before)) return Insert_Branch_Outcome::Failed;
    if (!frame.Check_Seams(false, at, at)) return Insert_Branch_Outcome::Failed;
    if (!frame.Confirm(at, at)) return Insert_Branch_Outcome::Declined;
    // Like a reference block read from an NC program: it stands where the
    // tool stands, so the next step's incremental and centre words are
    // measured from there.
    Laser_Data_Type step;
    step.ReferenceDirectInput = true;
    step.ReferenceDirectStrings = Typed_Text(frame);
    step.Start_mm = at;
    step.End_mm = at;
    return Store_Between(frame, at, step, seam_before.has_value());
}

}  // namespace marvok
