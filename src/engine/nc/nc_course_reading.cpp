#include "engine/nc/nc_course_reading.h"

#include <optional>
#include <utility>

#include "engine/nc/nc_words.h"

namespace marvok {

Course_Reading::Course_Reading(Definition& d, Services& s, const Course_Lines* lines, const NC_Course* course,
                               Block_Read_Errors errors)
    : d_(d), s_(s), lines_(lines), course_(course), errors_(errors), modal_(Start_NC_Modal_State(d)) {
    // A program that switches its own beam starts with it off.
    track_.Own_Beam = lines && lines->Own_Beam();
    track_.From_Course = course != nullptr;
    modal_.Beam_Known = track_.Own_Beam;
}

Laser_Data_Type Course_Reading::Read(std::size_t k, const Coordinates_Type& start_work, std::string_view block,
                                     bool& convert_error_flag) {
    if (course_) {
        // Where the paths that meet here bring different motions, a block
        // naming none of its own moves by each path's: not drawn.
        const Course_Modes differing = course_->Modes_Differing(k);
        if (differing.Motion != Course_Motion_Unchanged && lines_ && (*lines_)[k].Motion == Course_Motion_Unchanged)
            modal_.Motion_Known = false;
        track_.Truth = course_->Truth_At(k);
        track_.Straight_Truth = course_->Straight_Truth_At(k);
        // ... and different distance modes or units: read as a mode not
        // known until a word names it.
        if (differing.Absolute != Course_Motion_Unchanged || differing.Inch != Course_Motion_Unchanged) [[unlikely]]
            Take_Course_Modes(differing, modal_);
        track_.Call_Modes = course_->Modes_After_Call(k);
        // A body's M99 P comes back here from where no drawing names, with
        // the modes the body left, not those of the line before; a call
        // enters a body's first line with the modes in force at the call.
        if (course_->Takes_Brought_Modes(k)) [[unlikely]] {
            modal_.Position_Known = false;
            const Course_Modes brought = course_->Modes_At(k);
            modal_.Motion_Known = brought.Motion >= 0;
            if (modal_.Motion_Known) modal_.Agroup_Gcode = Motion_Code_Word(d_, brought.Motion);
            Take_Course_Modes(brought, modal_);
            // Where the calls and the body's jumps bring different motions,
            // a block naming none moves by each path's: no motion is in
            // force for what it needs of the beam, until a line names one.
            entered_motion_unknown_ = !modal_.Motion_Known && !course_->Returned_To(k) && !course_->Names_Motion(k);
        } else if (entered_motion_unknown_ && course_->Names_Motion(k)) [[unlikely]] {
            entered_motion_unknown_ = false;
        }
    }
    const Decoded_Line* decoded = lines_ ? lines_->Words_Of(k) : nullptr;
    if (!decoded || modal_.Parameter_Entry || !decoded->Fits(modal_, track_.Progress)) ++lines_decoded_;
    // Whether the line is a "/" line, asked here with the line at hand: most
    // programs hold none, and the read below need not keep the line.
    bool skippable = false;
    if (lines_) {
        const Course_Line& line = (*lines_)[k];
        if (line.Stands_Apart) return Read_Apart(start_work, block, decoded, convert_error_flag);
        skippable = line.Skippable;
    }
    // The lines after a call whose body returns elsewhere run nowhere: no
    // path brings them the tool or the modes the line before left.
    if (course_ && course_->Returns_Elsewhere() && !course_->Reached(k) && !modal_.Program_Ended)
        return Read_Apart(start_work, block, decoded, convert_error_flag);
    Laser_Data_Type read = Convert_for_GCode_into_A_Laser_Data(d_, s_, convert_error_flag, start_work, block, modal_,
                                                               errors_, &track_, decoded);
    if (skippable) [[unlikely]]
        Follow_Skipped_Words(start_work, block);
    read_apart_ = false;
    return read;
}

// A "/" line is read as block skip on reads it, passed over; block skip off
// runs its words. Where they leave the motion, the frame or the modes
// otherwise than passing them over does, the reader keeps only what both
// leave alike: the blocks after it stay typed until they name what both
// settings then agree on. Where the tool stands is drawn as block skip on
// leaves it, as the editor's own programs hold a "/" move before a drawn
// step. Its beam codes, jumps and end are the course's to follow.
void Course_Reading::Follow_Skipped_Words(const Coordinates_Type& start_work, std::string_view block) {
    if (modal_.Program_Ended || modal_.Parameter_Entry) return;
    const std::optional<std::size_t> mark = Reference_Text_Start(d_, block);
    if (!mark) return;
    std::string_view words = block.substr(*mark);
    if (!First_Char_Is(words, d_.BlockDeleteWord)) return;
    words.remove_prefix(d_.BlockDeleteWord.size());
    if (Normalized_Block(words.substr(0, NC_Block_End(words))).View().empty()) return;
    NC_Modal_State run = modal_;
    NC_Reading_Track run_track = track_;
    bool error = false;
    Convert_for_GCode_into_A_Laser_Data(d_, s_, error, start_work, words, run, Block_Read_Errors::Silent, &run_track,
                                        nullptr);
    NC_Modal_State& at = modal_;
    if (error || run.Agroup_Gcode != at.Agroup_Gcode || run.Motion_Known != at.Motion_Known) at.Motion_Known = false;
    at.Foreign_Modes |= run.Foreign_Modes;
    if (!(run.Coordinate_Starting_Point == at.Coordinate_Starting_Point) || !run.Frame_Known) at.Frame_Known = false;
    at.Base_Frame_Known = at.Base_Frame_Known && run.Base_Frame_Known;
    at.Local_Shift_Zero = at.Local_Shift_Zero && run.Local_Shift_Zero;
    // What every later X, Y, I and J means: no state holds it unknown, so
    // nothing after is drawn, as after a ";" whose words put another in
    // force.
    if (run.Absolute_Value_Mode != at.Absolute_Value_Mode || run.Arc_Centre_Absolute != at.Arc_Centre_Absolute)
        at.Program_Ended = true;
}

// Read as a block past the program's end, and forgotten: what the reading
// knows stays as it was before the line. Only a parameter entry the line
// begins or ends carries on: its lines are data in a called program too.
Laser_Data_Type Course_Reading::Read_Apart(const Coordinates_Type& start_work, std::string_view block,
                                           const Decoded_Line* decoded, bool& convert_error_flag) {
    const NC_Modal_State modal = modal_;
    const NC_Reading_Track track = track_;
    modal_.Program_Ended = true;
    track_.Truth = track_.Straight_Truth = 0;
    Laser_Data_Type read = Convert_for_GCode_into_A_Laser_Data(d_, s_, convert_error_flag, start_work, block, modal_,
                                                               errors_, &track_, decoded);
    const bool entry = modal_.Parameter_Entry;
    apart_operation_ = Operation_Of(modal_.Agroup_Gcode);
    read_apart_ = true;
    modal_ = modal;
    modal_.Parameter_Entry = entry;
    // What the line does, as far as the beam goes, is told of it all the
    // same: a call runs its blocks where it lands.
    std::optional<Block_Motion> motion = std::move(track_.Motion);
    const Program_Beam program = track_.Program;
    track_ = track;
    track_.Motion = std::move(motion);
    track_.Program = program;
    return read;
}

bool Course_Reading::Feed_In_Force() const {
    return !entered_motion_unknown_ && Is_Feed_Word(d_, modal_.Agroup_Gcode);
}

// Most lines leave the motion word the line before left, the table's own:
// its operation is looked up again only where the word changes.
int16_t Course_Reading::Motion_Operation_In_Force() const {
    if (read_apart_) return apart_operation_;
    if (entered_motion_unknown_) [[unlikely]]
        return -1;
    const std::string& now = modal_.Agroup_Gcode;
    if (motion_operation_ < 0 || !Same_Word(now, Motion_Code_Word(d_, motion_operation_))) [[unlikely]]
        motion_operation_ = Operation_Of(now);
    return motion_operation_;
}

int16_t Course_Reading::Operation_Of(std::string_view motion) const {
    // Most often the table's own word, told by its text at once; else by
    // its value (G1 is G01).
    static constexpr int16_t operations[] = {Op_Straight_Move, Op_Straight_Cut, Op_Arc_CW, Op_Arc_CCW};
    for (const int16_t operation : operations)
        if (Same_Word(motion, Motion_Code_Word(d_, operation))) return operation;
    for (const int16_t operation : operations)
        if (Same_Code_Word(motion, Motion_Code_Word(d_, operation))) return operation;
    return -1;
}

}  // namespace marvok
