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
#include <string_view>

#include "common/logs/error_message.h"
#include "common/ports/palette_services.h"
#include "engine/inserts/insert_frame.h"
#include "engine/inserts/insert_typed_code.h"
#include "engine/inserts/neighbour_joining.h"
#include "engine/inserts/program_end.h"
#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_job_view.h"
#include "engine/nc/nc_tool_course.h"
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

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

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

// The seam before a text placed at `at` after step `after`, as
// Compensate_End_Adjust will close it; nothing when the text stands where
// the tool stands. A text is no member of a group the frame breaks, so the
// step before is judged by the kind it was entered as.
std::optional<Seam_Plan> Seam_Before_Text(const Definition& d, int16_t after, int16_t before_mode,
                                          const Coordinates_Type& at) {
    return Plan_Seam_Before(d, after, at, before_mode, false);
}

bool Joined_Before(const std::optional<Seam_Plan>& seam_before) {
    return seam_before && seam_before->Closing == Seam_Closing::Joining_Move;
}

// The modes a typed block is read under where it is stored.
struct Typed_Modes {
    NC_Modal_State State;
    bool Own_Beam = false;
};

Typed_Modes Modes_Of(const Seam_Tool_Knowledge& known) { return {known.Modes_Before, known.Own_Beam}; }

// The modes after step `after`, the course of the job followed there.
Typed_Modes Modes_After(Definition& d, Services& s, int16_t after) {
    const Job_View view(d);
    Tool_Course course(d, s, view);
    course.Follow_To(after);
    return {course.Modes(), course.Own_Beam()};
}

// The beam a typed block is read with where it is stored.
enum class Typed_Beam {
    As_The_Job_Has_It,  // as the blocks before it leave it
    Off,                // off by the program's own code: a feed there cuts nothing
    On,
};

// Typed code read where the insert stores it: at `at`, after the insertion
// point, under the modal state there. A joining move's block puts its
// motion word in force, so a typed block without a motion word of its own
// moves the tool the way the joining move does.
// The modes are the reader's where the course of the job brings it to the
// insertion point (see Tool_Course::Modes): after a call, those its body
// leaves. Where the reader does not know one the block needs (the motion
// where paths bring different ones, the tool), it reads the block as typed
// code with no path, as it reads the program.
// The beam is the one the course brings there, unless the edit sets it.
// Where a code of the program's own (or a drawn cut) has lit it, the block
// is the operator's, read once with the beam the editor gives the steps it
// draws (none told: a feed cuts, a rapid runs dark): a rapid the reader
// converts is then the editor's dark step, as after a drawn cut, which the
// builder writes with the beam-off before it and the program's beam-on
// again before the cut after it. A rapid naming no beam code that stays
// typed code (the reader does not convert it, or it turns the beam off
// after its move) is a move the program makes lit: kept with no path, as
// the program's reader keeps it. A beam code of the block's own tells its
// beam whatever the course brought.
Laser_Data_Type Read_Typed_Block(Definition& d, Services& s, const Typed_Modes& modes, const Coordinates_Type& at,
                                 const std::string& code, const std::optional<Seam_Plan>& seam_before,
                                 bool& convert_error_flag, Block_Read_Errors errors, NC_Reading_Track& track,
                                 Typed_Beam beam = Typed_Beam::As_The_Job_Has_It) {
    NC_Modal_State state = modes.State;
    track.Own_Beam = modes.Own_Beam;
    if (Joined_Before(seam_before)) {
        state.Agroup_Gcode = Code_Word(d.GCord_Table, d.G00_Index);
        state.Motion_Known = true;
    }
    const bool lit_by_program = beam == Typed_Beam::As_The_Job_Has_It && track.Own_Beam && state.Beam_Known &&
                                state.Now_BeamON && !state.Beam_Lost;
    if (beam != Typed_Beam::As_The_Job_Has_It) {
        state.Now_BeamON = beam == Typed_Beam::On;
        state.Beam_Known = true;
    } else if (lit_by_program) {
        state.Now_BeamON = false;
        state.Beam_Known = false;
    }
    Laser_Data_Type step =
        Convert_for_GCode_into_A_Laser_Data(d, s, convert_error_flag, at, Upper_Case(code), state, errors, &track);
    if (lit_by_program && !convert_error_flag && step.Operation == Op_Straight_Move && track.Motion &&
        track.Motion->Moves && !track.Motion->Codes.Found &&
        (step.CodeDirectInput || track.Motion->Codes.Off_After)) {
        step.CodeDirectInput = true;
        step.Operation = step.Sub_Operation.Sub_Operation_Code = Op_Code_Direct;
        step.Start_mm = at;
    }
    return step;
}

// The plain straight move a feed made with the beam off is, for the
// operator to take instead of the typed code: the step the block gives
// with the beam on, when that is a straight cut the reader converts and
// whose words a move carries too (no feed speed, no exact stop).
std::optional<Laser_Data_Type> Plain_Move_Of_Dark_Feed(Definition& d, Services& s, const Typed_Modes& modes,
                                                       const Coordinates_Type& at, const std::string& code,
                                                       const std::optional<Seam_Plan>& seam_before) {
    bool convert_error_flag = false;
    NC_Reading_Track track;
    Laser_Data_Type move = Read_Typed_Block(d, s, modes, at, code, seam_before, convert_error_flag,
                                           Block_Read_Errors::Silent, track, Typed_Beam::On);
    if (convert_error_flag || move.CodeDirectInput || move.ReferenceDirectInput || move.Operation != Op_Straight_Cut)
        return std::nullopt;
    const Normalized_Block normalized(code);
    const NC_Line line = Read_NC_Line(code, normalized.Block_End());
    static const NC_Modal_State plain_state;
    const Block_Words words = Read_Block_Words(d, normalized.View(), plain_state, Program_Under_Way, line);
    if (words.F_Given || words.Exact_Stop) return std::nullopt;
    move.Operation = move.Sub_Operation.Sub_Operation_Code = Op_Straight_Move;
    move.Option.Option_Code[2] = -1;
    move.Sub_Operation.Sub_Option_Code = move.Option;
    return move;
}

// Typed code that takes the place of a feed made with the beam off, with
// more changed than its coordinates, is read with the beam the job has
// there: where that makes it a cut, the operator is told before it is
// stored.
void Tell_Feed_Becomes_A_Cut(Insert_Frame& frame, const std::string& old_code, const std::string& code,
                             const Laser_Data_Type& step) {
    std::string old_block = old_code;
    while (!old_block.empty() && old_block.back() == ';') old_block.pop_back();
    frame.S.Messages->Show(
        {std::string(Message_Title_Head) + "ｺｰﾄﾞ直接入力",
         "変形前のｺｰﾄﾞ " + old_block + " は、ﾋﾞｰﾑOFFの送りです。\r\n座標以外も変更したｺｰﾄﾞ " + code +
             " は、ﾋﾞｰﾑONの" + Quoted(Operation_Names[static_cast<std::size_t>(step.Operation)]) +
             "になります。\r\n\r\nﾋﾞｰﾑOFFの送りにするには、ｺｰﾄﾞの座標だけを変更して下さい。",
         Message_Icon::Information, Message_Buttons::OK, Message_Answer::OK});
    frame.Button_Sound();
}

// A typed block that names X or Y with a word whose move the reader cannot
// follow (G28, a motion word written otherwise than the code table writes
// it) would leave every later step drawn from a point the machine is not
// at: it is refused, in the words of the value refusals.
std::optional<std::string> Unfollowed_Move_Fault(const NC_Reading_Track& track) {
    if (track.Unfollowed_Word.empty()) return std::nullopt;
    return Unfollowed_Move_Text(track.Unfollowed_Word);
}

// A typed block naming no motion word of its own that moves the tool where
// the course brings no one motion (after a call of a body the program does
// not hold, where paths bring different ones) would be drawn, and its end
// joined, by a guess: it is refused as a move the reader cannot follow,
// where the reader places the tool in a frame it knows (elsewhere the
// joins refuse it, naming where the tool was lost).
std::optional<std::string> Unknown_Motion_Fault(const Typed_Modes& modes, bool joined_before,
                                                const NC_Reading_Track& track, const Laser_Data_Type& step,
                                                const std::string& code) {
    const NC_Modal_State& state = modes.State;
    if (state.Motion_Known || joined_before || !state.Knows_Tool() || !state.Frame_Known) return std::nullopt;
    if (!track.Motion || !track.Motion->Moves || Has_Path(step.Operation)) return std::nullopt;
    std::string block = code;
    while (!block.empty() && block.back() == ';') block.pop_back();
    return Unfollowed_Move_Text(block);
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

namespace {

std::optional<std::string> Typed_Code_Fault_Under(Definition& d, Services& s, int16_t after, const Typed_Modes& modes,
                                                  const Coordinates_Type& at, const std::string& typed_text,
                                                  int16_t details_BeforeEndStart_mode) {
    bool convert_error_flag = false;
    NC_Reading_Track track;
    const std::optional<Seam_Plan> seam_before = Seam_Before_Text(d, after, details_BeforeEndStart_mode, at);
    const Laser_Data_Type step = Read_Typed_Block(d, s, modes, at, typed_text, seam_before, convert_error_flag,
                                                  Block_Read_Errors::Silent, track);
    if (convert_error_flag) return std::nullopt;
    if (auto unfollowed = Unfollowed_Move_Fault(track)) return unfollowed;
    if (auto unknown = Unknown_Motion_Fault(modes, Joined_Before(seam_before), track, step, Upper_Case(typed_text)))
        return unknown;
    if (const auto fault = Find_Unsavable_Step_Value(step)) return fault->Description();
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Typed_Code_Fault(Definition& d, Services& s, int16_t after, const Coordinates_Type& at,
                                            const std::string& typed_text, int16_t details_BeforeEndStart_mode) {
    return Typed_Code_Fault_Under(d, s, after, Modes_After(d, s, after), at, typed_text,
                                  details_BeforeEndStart_mode);
}

std::optional<std::string> Typed_Code_Fault(Definition& d, Services& s, const Seam_Tool_Knowledge& known,
                                            const Coordinates_Type& at, const std::string& typed_text,
                                            int16_t details_BeforeEndStart_mode) {
    return Typed_Code_Fault_Under(d, s, static_cast<int16_t>(known.First - 1), Modes_Of(known), at, typed_text,
                                  details_BeforeEndStart_mode);
}

std::optional<Typed_Code_Reach> Typed_Code_Reach_After(Definition& d, Services& s, const Seam_Tool_Knowledge& known,
                                                       const Coordinates_Type& at, const std::string& typed_text,
                                                       int16_t details_BeforeEndStart_mode) {
    const int16_t after = static_cast<int16_t>(known.First - 1);
    bool convert_error_flag = false;
    NC_Reading_Track track;
    const Laser_Data_Type step =
        Read_Typed_Block(d, s, Modes_Of(known), at, Upper_Case(typed_text),
                         Seam_Before_Text(d, after, details_BeforeEndStart_mode, at), convert_error_flag,
                         Block_Read_Errors::Silent, track);
    if (convert_error_flag) return std::nullopt;
    return Typed_Code_Reach{step.End_mm, Has_Path(step.Operation)};
}

// ---- A feed made with the beam off ----------------------------------------------------------------

std::optional<std::string> Dark_Feed_Block(Definition& d, Services& s, const Seam_Tool_Knowledge& known) {
    const int16_t index = known.First;
    const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(index)];
    if (!step.CodeDirectInput || step.ReferenceDirectInput || Draws_A_Cut(step)) return std::nullopt;
    NC_Modal_State state = known.Modes_Before;
    state.Now_BeamON = true;
    state.Beam_Known = true;
    bool convert_error_flag = false;
    const Laser_Data_Type lit = Convert_for_GCode_into_A_Laser_Data(
        d, s, convert_error_flag, step.Start_mm, step.CodeDirectStrings, state, Block_Read_Errors::Silent);
    if (convert_error_flag || !Draws_A_Cut(lit)) return std::nullopt;
    return step.CodeDirectStrings;
}

namespace {

// The words of a typed block but the coordinates it names, and what runs
// after its ";".
std::string Words_But_Coordinates(std::string_view text) {
    const Normalized_Block normalized(text);
    std::string words;
    for (std::string_view rest = normalized.View(); !rest.empty();) {
        const std::string_view word = Next_Word(rest);
        if (word.empty()) continue;
        const char letter = word.front();
        if (letter == 'X' || letter == 'Y' || letter == 'I' || letter == 'J') continue;
        words.append(word).push_back(' ');
    }
    const NC_Line line = Read_NC_Line(text, normalized.Block_End());
    if (line.Kind == NC_Line_Tail::Runs) words.append(line.Tail);
    return words;
}

// Whether the typed block `typed` differs from `block` only in the
// coordinates it names: their words, the values of X, Y, I and J aside,
// and what runs after their ";" are the same.
bool Same_But_For_Coordinates(std::string_view block, std::string_view typed) {
    return Words_But_Coordinates(block) == Words_But_Coordinates(typed);
}

}  // namespace

// ---- The branches -------------------------------------------------------------------------------

Insert_Branch_Outcome Insert_Code_Direct_Branch(Insert_Frame& frame) {
    Definition& d = frame.D;
    Services& s = frame.S;
    const Coordinates_Type at = frame.Row_Point(NifStart_Index);

    // A bad adjust code for either seam, and a join before the text at a
    // point the reader could not place, are found before the text is read or
    // anything is asked or changed.
    const std::optional<Seam_Plan> seam_before =
        Seam_Before_Text(d, d.Laser_Data_Target_Point, frame.Before_Mode, at);
    if (seam_before && Report_Seam_Fault(d, s, *seam_before)) return Insert_Branch_Outcome::Failed;
    if (seam_before && !frame.Seam_Placed(*seam_before)) return Insert_Branch_Outcome::Refused;

    const std::string code = Upper_Case(Typed_Text(frame));
    // A micro-joint whose coordinates alone change is still made with the
    // beam off, whatever the job's beam where it stands.
    const bool keeps_beam_off =
        frame.Replaced_Dark_Feed && Same_But_For_Coordinates(*frame.Replaced_Dark_Feed, code);
    bool convert_error_flag = false;
    NC_Reading_Track track;
    const Typed_Modes modes = Modes_Of(frame.Seam_Knowledge());
    Laser_Data_Type step =
        Read_Typed_Block(d, s, modes, at, code, seam_before, convert_error_flag, Block_Read_Errors::Told, track,
                         keeps_beam_off ? Typed_Beam::Off : Typed_Beam::As_The_Job_Has_It);
    if (convert_error_flag) {
        Report_Conversion_Failed(frame);
        return Insert_Branch_Outcome::Failed;
    }
    if (const auto unfollowed = Unfollowed_Move_Fault(track)) {
        Report_Typed_Code_Fault(frame, *unfollowed);
        return Insert_Branch_Outcome::Failed;
    }
    if (const auto unknown = Unknown_Motion_Fault(modes, Joined_Before(seam_before), track, step, code)) {
        Report_Typed_Code_Fault(frame, *unknown);
        return Insert_Branch_Outcome::Failed;
    }
    // The step after is joined to where the new step ends; one drawn with a
    // path starts where the tool stands. A block that moves the tool where
    // the reader keeps it with no path (in a frame it cannot place, say)
    // moves it from there all the same.
    const bool moves = Has_Path(step.Operation) || (track.Motion && track.Motion->Moves);
    const bool path = moves && !(seam_before && seam_before->Closing == Seam_Closing::Joining_Move);
    if (const auto stop = frame.Seams_Stop(false, at, step.End_mm, path)) return *stop;
    Laser_Data_Type typed = step;
    typed.CodeDirectInput = true;
    typed.ReferenceDirectInput = false;
    typed.CodeDirectStrings = code;
    if (frame.Refuse_Entry_Break(typed)) return Insert_Branch_Outcome::Refused;
    // Asked only of an edit that can be made.
    if (!frame.Confirm(at, at)) return Insert_Branch_Outcome::Declined;

    // A block the reader cannot convert, or one it takes for a reference,
    // stays typed code without a question. A feed made with the beam off
    // converts to the straight move it is.
    std::optional<Laser_Data_Type> converted;
    if (keeps_beam_off) {
        converted = Plain_Move_Of_Dark_Feed(d, s, modes, at, code, seam_before);
    } else {
        if (frame.Replaced_Dark_Feed && Draws_A_Cut(step))
            Tell_Feed_Becomes_A_Cut(frame, *frame.Replaced_Dark_Feed, code, step);
        if (!step.CodeDirectInput && !step.ReferenceDirectInput) converted = step;
    }
    if (converted && Offer_Conversion(frame, code)) {
        step = *converted;
        step.CodeDirectInput = false;
    } else {
        step.CodeDirectInput = true;
    }
    step.CodeDirectStrings = Upper_Case(Typed_Text(frame));
    step.ReferenceDirectInput = false;
    step.ReferenceDirectStrings.clear();
    step.Selected = false;
    return Store_Between(frame, at, step, seam_before.has_value());
}

Insert_Branch_Outcome Insert_Reference_Branch(Insert_Frame& frame) {
    const Coordinates_Type at = frame.Row_Point(NifStart_Index);
    const std::optional<Seam_Plan> seam_before =
        Seam_Before_Text(frame.D, frame.D.Laser_Data_Target_Point, frame.Before_Mode, at);
    if (seam_before && Report_Seam_Fault(frame.D, frame.S, *seam_before)) return Insert_Branch_Outcome::Failed;
    if (seam_before && !frame.Seam_Placed(*seam_before)) return Insert_Branch_Outcome::Refused;
    if (const auto stop = frame.Seams_Stop(false, at, at, /*path=*/false)) return *stop;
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
