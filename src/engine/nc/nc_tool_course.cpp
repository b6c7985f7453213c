#include "engine/nc/nc_tool_course.h"

#include <algorithm>

#include "common/numbers/number_texts.h"
#include "engine/nc/nc_beam_sets.h"
#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_called_programs.h"
#include "engine/nc/nc_line_tail.h"
#include "engine/nc/nc_modal_scan.h"
#include "engine/nc/nc_text_step.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

// Whether a typed line may begin a program, a subroutine or a body a call
// names, or call one: every such line names a program number ("O", ":"), a
// subroutine ("o<name>") or a P, H or Q.
bool May_Begin_Or_Call(std::string_view text) {
    return text.find_first_of("OoPpHhQq:") != std::string_view::npos;
}

// The lines of the job's program, where the course through them may leave
// their order or pass some by; elsewhere the steps are read in order.
std::optional<Job_Lines> Lines_Of(const Job_View& view) {
    for (int i = 1; i <= view.Size(); ++i) {
        const Laser_Data_Type& step = view.Step(i);
        if (step.CodeDirectInput && May_Begin_Or_Call(step.CodeDirectStrings))
            return std::optional<Job_Lines>(std::in_place, view);
    }
    return std::nullopt;
}

bool Holds_Typed_Code(const Job_View& view) {
    for (int i = 1; i <= view.Size(); ++i)
        if (view.Step(i).CodeDirectInput) return true;
    return false;
}

// The course of a program that leaves the order of its lines tells what a
// call's body leaves; one that does not needs none.
std::optional<NC_Course> Course_Of(const Definition& d, const std::optional<Job_Lines>& job) {
    if (!job || !job->Lines.Has_Edges()) return std::nullopt;
    return std::optional<NC_Course>(std::in_place, d, job->Lines);
}

}  // namespace

Tool_Course::Tool_Course(Definition& d, Services& s, const Job_View& view)
    : d_(d),
      s_(s),
      view_(view),
      job_(Lines_Of(view)),
      typed_(Holds_Typed_Code(view)),
      head_(job_ ? job_->Head : Steps_Before_Start_Text(view, Called_Programs::Of_Job(view))),
      course_(Course_Of(d, job_)),
      reading_(d, s, job_ ? &job_->Lines : nullptr, course_ ? &*course_ : nullptr, Block_Read_Errors::Silent) {}

void Tool_Course::Follow_To(int16_t last) {
    const int end = std::clamp<int>(last, 0, view_.Size());
    // The start text stands after the job's first steps: a point after them
    // is after it too.
    if (followed_ == head_ && end >= head_) Follow_Start_Text();
    if (!job_ && !typed_ && plain_ && followed_ >= head_) Pass_Over_To(end);
    while (followed_ < end) {
        ++followed_;
        Follow(followed_);
        if (followed_ == head_) Follow_Start_Text();
    }
}

// In a job of the editor's own steps alone, once the tool is known in a
// frame the reader knows, every step is taken as it stands: only the last
// that puts its motion word in force counts.
void Tool_Course::Pass_Over_To(int end) {
    if (end <= followed_) return;
    // The last step that moves puts its motion in force; any drawn cut
    // among them leaves the beam on.
    bool motion_found = false;
    for (int i = end; i > followed_; --i) {
        const Laser_Data_Type& step = view_.Step(i);
        if (step.ReferenceDirectInput) continue;
        if (Draws_A_Cut(step)) {
            lit_by_cut_ = true;
            next_truth_ = 0;
        }
        if (motion_found) {
            if (lit_by_cut_) break;
            continue;
        }
        drawn_pending_ = true;
        beam_lost_ = knowledge_.Beam_Lost = false;
        knowledge_.Moved = true;
        if (step.Operation != Op_Circle_Cut) {
            motion_step_ = &step;
            motion_found = true;
            if (lit_by_cut_) break;
        }
    }
    followed_ = static_cast<int16_t>(end);
}

void Tool_Course::Follow(int16_t i) {
    const Laser_Data_Type& step = view_.Step(i);
    if (Passed_Over(step)) return;
    if (!step.CodeDirectInput) {
        Follow_Drawn(i);
        return;
    }
    std::string block;
    Text_Step_Block(d_, step, block);
    Read_Line(i, step, block);
}

// The start text sets the machine up for the job, which is drawn from the
// processing origin: its modes hold for the blocks after it, as the scan
// back through the job takes them, and the tool stands where the job
// begins. Were a return or a foreign mode there taken as losing the tool,
// no step of the job could ever be joined.
void Tool_Course::Follow_Start_Text() {
    if (start_text_followed_) return;
    start_text_followed_ = true;
    if (!d_.Process_Start_Write_at_nc) return;
    Settle_Drawn();
    // The scan back through the job stops at the start text: a cut before
    // it is of a program that runs only where it is called.
    lit_by_cut_ = false;
    next_truth_ = 0;
    // A G92 there names the origin the builder writes the job's points
    // from, as the builder takes the start text's modes: from (0, 0).
    NC_Modal_State& state = reading_.Modal();
    std::string lines = d_.Process_Start, line;
    while (PullOut_TopOneLine(lines, line)) {
        NC_Modal_Found unconditional;
        Set_Modal_Information_from_A_GCode_String(d_, s_, line, state, unconditional, Coordinates_Type{});
    }
    NC_Reading_Track& track = reading_.Track();
    track.Progress = Start_Text_Progress(d_, track.Progress);
    Note(knowledge_.Known, 0);
}

// A step of the editor's own is written with its motion word and, but for
// a circle, the X and Y of its end; read where the reader knows the tool in
// a frame it knows, it places the tool at its end and puts that motion word
// in force (a circle cut's is none): the reader's state is the same as
// after reading its block, which only a course that may stand elsewhere
// needs to write and read. Most steps are such: the motion word the last of
// a run of them leaves is put in force only when something reads the
// state. A comment moves nothing and changes nothing the reader knows.
bool Tool_Course::Passed_Over(const Laser_Data_Type& step) {
    if (step.ReferenceDirectInput) {
        knowledge_.Moved = false;
        return true;
    }
    if (step.CodeDirectInput || !plain_) return false;
    if (step.Operation != Op_Circle_Cut) motion_step_ = &step;
    // A step of the editor's own that is no rapid is a drawn cut.
    // Once lit, it stays so until a code of the program's own tells the beam.
    if (!lit_by_cut_) lit_by_cut_ = step.Operation > Op_Straight_Move && step.Operation <= Op_Circle_Cut;
    // What the course brought the line after the last one read no longer
    // holds: forgotten where the run is settled (see Settle_Drawn).
    drawn_pending_ = true;
    beam_lost_ = knowledge_.Beam_Lost = false;
    knowledge_.Moved = true;
    return true;
}

void Tool_Course::Settle_Drawn() {
    if (!drawn_pending_) return;
    drawn_pending_ = false;
    // After a step of the editor's own, what the course brought the line
    // after the last one read no longer holds. (Where steps are passed over
    // in a run, the job has no course, and the course brought nothing.)
    next_truth_ = 0;
    NC_Modal_State& state = reading_.Modal();
    if (motion_step_) {
        const std::string& motion = Step_Motion_Word(d_, *motion_step_);
        if (!motion.empty()) {
            state.Agroup_Gcode = motion;
            state.Motion_Known = true;
        }
        motion_step_ = nullptr;
    }
    NC_Reading_Track& track = reading_.Track();
    track.Progress = Program_Under_Way;
    track.Drawn = true;
    track.Exact_Known = false;
}

// Elsewhere a step the job holds is written as the builder writes it, and a
// step brought from a job file is read as that file holds its block, whose
// words the writer chose alike (the mode and the offset are the reader's
// state's, not the block's).
void Tool_Course::Follow_Drawn(int16_t i) {
    Settle_Drawn();
    const Laser_Data_Type& step = view_.Step(i);
    const bool brought = view_.Brought(i);
    std::string block = brought ? step.CodeDirectStrings : std::string();
    NC_Modal_State written = reading_.Modal();
    if (!brought && !Convert_for_Laser_Data_into_A_GCode(d_, s_, view_.Number(i), block, written)) {
        // A step no block is written for: the reader would find none.
        NC_Modal_State& state = reading_.Modal();
        const bool known = state.Knows_Tool();
        state.Position_Known = false;
        beam_lost_ = false;
        Note_Lit(i, step);
        Note(known, i);
        return;
    }
    Read_Line(i, step, block);
}

// One line read as the program's reader reads it.
void Tool_Course::Read_Line(int16_t i, const Laser_Data_Type& step, std::string_view block) {
    Settle_Drawn();
    const bool known = reading_.Modal().Knows_Tool();
    bool error = false;
    reading_.Read(job_ ? job_->Line_Of_Step(i) : 0, step.Start_mm, block, error);
    // A block the reader cannot read at all places nothing after it.
    if (error) reading_.Modal().Position_Known = false;
    Note_Beam(i);
    Note_Lit(i, step);
    Note(known, i);
}

// Whether the beam is on after the step `i` followed last (`step`; none: a
// step of the editor's own taken as it stands) for the rule that a drawn
// cut lights it, or as the program's codes tell it.
void Tool_Course::Note_Lit(int16_t i, const Laser_Data_Type& step) {
    next_truth_ = 0;
    if (i <= 0) return;
    if (!step.CodeDirectInput) {
        if (Draws_A_Cut(step)) lit_by_cut_ = true;
        return;
    }
    const Block_Motion* motion = reading_.Motion();
    if (!motion) return;
    if (motion->Codes.Found || motion->Codes.Off_After) lit_by_cut_ = false;
    if (!(motion->Calls || motion->Beam_Unknown_After) || !course_) return;
    const std::size_t next = job_->Line_Of_Step(i) + 1;
    if (next >= job_->Lines.Size()) return;
    const Truth_Set truth = course_->Truth_At(next);
    // A body that tells nothing of the beam leaves the editor's as it was.
    if (truth == Truth_Bit::Unset) return;
    next_truth_ = truth;
    lit_by_cut_ = false;
}

NC_Modal_State Tool_Course::Modes() {
    Settle_Drawn();
    NC_Modal_State modes = reading_.Modal();
    if (next_truth_) {
        // As the reader gives the next line the truth the course brings it.
        const bool own = reading_.Track().Own_Beam;
        const bool off = Only(next_truth_, Truth_Bit::Off) ||
                         (own && Only(next_truth_, Truth_Bit::Off | Truth_Bit::Unset));
        modes.Beam_Known = next_truth_ == Truth_Bit::On || off;
        if (modes.Beam_Known) modes.Now_BeamON = next_truth_ == Truth_Bit::On;
        modes.Beam_Lost = !modes.Beam_Known && !Only(next_truth_, Truth_Bit::Unset);
    } else if (lit_by_cut_) {
        modes.Now_BeamON = true;
        modes.Beam_Known = true;
        modes.Beam_Lost = false;
    }
    return modes;
}

// A step of the editor's own is written with the beam its drawing gives
// it, whatever came before. After a line of the program's own, the beam
// the next line gets is lost where a line the reader does not follow (a
// call, a code after a ";") lost it and nothing since has told it: the
// course tells what every path brings the next line, where it knows a
// body called; without one, the reading holds what the line left.
void Tool_Course::Note_Beam(int16_t i) {
    const Laser_Data_Type& step = view_.Step(i);
    if (!step.CodeDirectInput || !reading_.Track().Own_Beam) {
        beam_lost_ = false;
        return;
    }
    const Block_Motion* motion = reading_.Motion();
    const bool loses = motion && (motion->Calls || motion->Beam_Unknown_After);
    if (!beam_lost_ && !loses) return;
    bool lost = reading_.Modal().Beam_Lost;
    if (course_) {
        const std::size_t next = job_->Line_Of_Step(i) + 1;
        if (next < job_->Lines.Size()) lost = (course_->Truth_At(next) & Truth_Bit::Lost) != 0;
    }
    beam_lost_ = lost;
}

void Tool_Course::Note(bool known_before, int16_t i) {
    const NC_Modal_State& state = reading_.Modal();
    const bool known = state.Knows_Tool();
    if (known_before && !known) Name_Loss(i);
    else if (!known && i > 0) Name_Later_Loss(i);
    Note_Frame(known, i);
    knowledge_.Known = known;
    knowledge_.Framed = state.Frame_Known;
    if (i > 0) {
        const Block_Motion* motion = reading_.Motion();
        knowledge_.Moved = !view_.Step(i).CodeDirectInput || (motion && motion->Moves);
    } else {
        knowledge_.Moved = false;
    }
    knowledge_.Beam_Lost = beam_lost_;
    // A move written in a frame shifted by what the reader does not follow
    // lands where the shift puts it.
    knowledge_.Lands = state.Frame_Known && (known || (state.Foreign_Modes == 0 && state.Absolute_Value_Mode &&
                                                       !state.Program_Ended && !state.Parameter_Entry));
    // Where the tool is known in a shifted frame, the word that shifted it
    // is the one an edit there must be told of.
    if (known && !state.Frame_Known && frame_lost_) Name_Frame_Loss();
    const bool opening = !reading_.Track().Progress.Begun;
    plain_ = known && state.Frame_Known && !state.Parameter_Entry && !opening && !read_every_block_;
}

// The step `i` read last, and the word the reader names for what it lost
// there.
void Tool_Course::Lost_There(int16_t i, Tool_Knowledge& lost) {
    lost.Among_Brought = i > 0 && view_.Brought(i);
    lost.Lost_At = i > 0 ? view_.Number(i) : 0;
    const NC_Reading_Track& track = reading_.Track();
    lost.Lost_By = track.Unfollowed_Word.empty() ? track.Ending_Word : track.Unfollowed_Word;
}

// A block that loses the tool by no word of its own does so by naming a
// point in a frame lost before it: the block and word that shifted the
// frame are where the operator must look.
void Tool_Course::Name_Loss(int16_t i) {
    const NC_Reading_Track& track = reading_.Track();
    const bool own_word = !track.Unfollowed_Word.empty() || !track.Ending_Word.empty();
    if (!own_word && frame_lost_) {
        Name_Frame_Loss();
        return;
    }
    Lost_There(i, knowledge_);
}

// A block of its own that would lose the tool (a return, a call, a word of
// no class, an end) where it is already lost: an edit after it is told of
// the word nearest it, where the operator will look first.
void Tool_Course::Name_Later_Loss(int16_t i) {
    const NC_Reading_Track& track = reading_.Track();
    if (!track.Unfollowed_Word.empty() || !track.Ending_Word.empty()) Lost_There(i, knowledge_);
}

void Tool_Course::Name_Frame_Loss() {
    knowledge_.Among_Brought = frame_lost_->Among_Brought;
    knowledge_.Lost_At = frame_lost_->Lost_At;
    knowledge_.Lost_By = frame_lost_->Lost_By;
}

// Where the frame was lost while the tool was still known, by a word the
// reader names (a G52, a G54); forgotten once the frame is known again.
void Tool_Course::Note_Frame(bool known, int16_t i) {
    const bool frame = reading_.Modal().Frame_Known;
    if (frame) frame_lost_.reset();
    else if (known && frame_known_ && !reading_.Track().Unfollowed_Word.empty()) Lost_There(i, frame_lost_.emplace());
    frame_known_ = frame;
}

NC_Modal_State Course_Modes_After(Definition& d, Services& s, int16_t last) {
    const Job_View view(d);
    Tool_Course course(d, s, view);
    course.Follow_To(last);
    return course.Modes();
}

}  // namespace marvok
