#include "engine/nc/nc_tool_course.h"

#include <algorithm>

#include "common/numbers/number_texts.h"
#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_line_tail.h"
#include "engine/nc/nc_modal_scan.h"
#include "engine/nc/nc_text_step.h"
#include "engine/nc/nc_words.h"

namespace marvok {

Tool_Course::Tool_Course(Definition& d, Services& s, const Called_Programs& calls)
    : d_(d), s_(s), calls_(calls), state_(Start_NC_Modal_State(d)), head_(Steps_Before_Start_Text(d)) {}

void Tool_Course::Follow_Job_To(int16_t last) {
    const int end = std::clamp<int>(last, 0, std::min<int>(d_.Laser_Data_Counter, Max_Laser_Data));
    // The start text stands after the job's first `head_` steps: a point
    // after them is after it too.
    if (followed_ == head_ && end >= head_) Follow_Start_Text();
    while (followed_ < end) {
        ++followed_;
        const Laser_Data_Type& step = d_.Laser_Data[static_cast<std::size_t>(followed_)];
        if (!Passed_Over(step)) Follow(step, followed_, false);
        if (followed_ == head_) Follow_Start_Text();
    }
}

void Tool_Course::Follow_Brought(const Laser_Data_Type& step, int16_t number) { Follow(step, number, true); }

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
    const Coordinates_Type at = d_.Laser_Data[static_cast<std::size_t>(head_)].End_mm;
    std::string lines = d_.Process_Start, line;
    while (PullOut_TopOneLine(lines, line)) {
        NC_Modal_Found unconditional;
        Set_Modal_Information_from_A_GCode_String(d_, s_, line, state_, unconditional, at);
    }
    track_.Progress = Start_Text_Progress(d_, track_.Progress);
    opening_ = opening_ && !track_.Progress.Begun;
    Note(knowledge_.Known, 0, false);
}

void Tool_Course::Follow(const Laser_Data_Type& step, int16_t number, bool brought) {
    if (Passed_Over(step)) return;
    if (!step.CodeDirectInput) {
        Follow_Drawn(step, number, brought);
        return;
    }
    std::string block;
    Text_Step_Block(d_, step, block);
    Read_Line(block, step.Start_mm, number, brought);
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
    if (step.ReferenceDirectInput) return true;
    if (step.CodeDirectInput || !plain_ || read_every_block_) return false;
    if (step.Operation != Op_Circle_Cut) motion_step_ = &step;
    drawn_pending_ = true;
    return true;
}

void Tool_Course::Settle_Drawn() {
    if (!drawn_pending_) return;
    drawn_pending_ = false;
    if (motion_step_) {
        const std::string& motion = Step_Motion_Word(d_, *motion_step_);
        if (!motion.empty()) {
            state_.Agroup_Gcode = motion;
            state_.Motion_Known = true;
        }
        motion_step_ = nullptr;
    }
    track_.Progress = Program_Under_Way;
    track_.Drawn = true;
    track_.Exact_Known = false;
}

// Elsewhere a step the job holds is written as the builder writes it, and a
// step brought from a job file is read as that file holds its block, whose
// words the writer chose alike (the mode and the offset are the reader's
// state's, not the block's).
void Tool_Course::Follow_Drawn(const Laser_Data_Type& step, int16_t number, bool brought) {
    Settle_Drawn();
    std::string block = brought ? step.CodeDirectStrings : std::string();
    NC_Modal_State written = state_;
    if (!brought && !Convert_for_Laser_Data_into_A_GCode(d_, s_, number, block, written)) {
        // A step no block is written for: the reader would find none.
        const bool known = state_.Knows_Tool();
        state_.Position_Known = false;
        Note(known, number, brought);
        return;
    }
    Read_Line(block, step.Start_mm, number, brought);
}

// One line read as the program's reader reads it. Before any block has run,
// a line of a program that the program's calls name runs nowhere it stands
// and changes nothing the reading knows (see Called_Programs).
void Tool_Course::Read_Line(std::string_view line, const Coordinates_Type& at, int16_t number, bool brought) {
    Settle_Drawn();
    if (opening_) {
        const Normalized_Block normalized(line);
        if (Stands_In_Called_Program(d_, normalized.View(), calls_, in_called_)) return;
    }
    const bool known = state_.Knows_Tool();
    bool error = false;
    Convert_for_GCode_into_A_Laser_Data(d_, s_, error, at, line, state_, Block_Read_Errors::Silent, &track_);
    // A block the reader cannot read at all places nothing after it.
    if (error) state_.Position_Known = false;
    opening_ = opening_ && !track_.Progress.Begun;
    Note(known, number, brought);
}

void Tool_Course::Note(bool known_before, int16_t number, bool brought) {
    const bool known = state_.Knows_Tool();
    if (known_before && !known) {
        knowledge_.Lost_At = number;
        knowledge_.Among_Brought = brought;
        knowledge_.Lost_By = track_.Unfollowed_Word;
    }
    knowledge_.Known = known;
    plain_ = known && state_.Frame_Known && !state_.Parameter_Entry && !opening_;
}

}  // namespace marvok
