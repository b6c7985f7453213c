// The blocks of a program read in the order of its course's lines, the
// modal state carried from block to block; the first block starts at
// (0, 0) with the default motion code and mode. The course of the program
// (see NC_Course), where one is given, tells before each line the program's
// beam every path brings it and what a call's body leaves; the lines of a
// program that the program's own calls name, written before the program
// that runs, are read as lines no run reaches in the order they stand (see
// Course_Line::Stands_Apart): typed code with no path, kept as written,
// changing nothing the reading knows. The program file reader reads a
// program so, and the edits follow the job's program so to learn where the
// tool stands.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_course.h"
#include "engine/nc/nc_course_lines.h"
#include "engine/nc/nc_modal_state.h"

namespace marvok {

class Course_Reading {
public:
    // `lines` and `course`, where given, must outlive the reading; without
    // lines no line stands apart, and without a course no path leaves the
    // order the lines stand in and no call's body is held.
    Course_Reading(Definition& d, Services& s, const Course_Lines* lines, const NC_Course* course,
                   Block_Read_Errors errors = Block_Read_Errors::Told);
    // The step line `k` (its block `block`) describes, starting at
    // start_work. convert_error_flag is set when the block cannot be read
    // at all.
    Laser_Data_Type Read(std::size_t k, const Coordinates_Type& start_work, std::string_view block,
                         bool& convert_error_flag);
    // The motion in force after the block read last is a feed (G01, G02, G03).
    bool Feed_In_Force() const;
    // The block read last leaves the program in a parameter entry (see
    // In_Parameter_Entry_After).
    bool In_Parameter_Entry() const { return modal_.Parameter_Entry; }
    // What the block read last does, as far as the beam goes; null where its
    // words were not read.
    const Block_Motion* Motion() const { return track_.Motion ? &*track_.Motion : nullptr; }
    // The program's beam before the block read last, and the motion in
    // force after it, as the operation of the table's motion word (G00 to
    // G03), or -1 for any other: looked up where asked, from the state the
    // block left.
    Program_Beam Program() const { return track_.Program; }
    int16_t Motion_Operation_In_Force() const;
    // I and J name the centre itself after the block read last (G90.1).
    bool Arc_Centre_Absolute() const { return modal_.Arc_Centre_Absolute; }

    // How many lines the reading read the words of itself: lines whose words
    // the course did not keep, or read against other modes.
    std::size_t Lines_Decoded() const { return lines_decoded_; }

    // The state the reading carries, for a follower that takes a step of
    // the editor's own as its block would leave it without reading it.
    NC_Modal_State& Modal() { return modal_; }
    NC_Reading_Track& Track() { return track_; }
    const NC_Reading_Track& Track() const { return track_; }

private:
    Laser_Data_Type Read_Apart(const Coordinates_Type& start_work, std::string_view block,
                               const Decoded_Line* decoded, bool& convert_error_flag);
    void Follow_Skipped_Words(const Coordinates_Type& start_work, std::string_view block);
    int16_t Operation_Of(std::string_view motion) const;

    Definition& d_;
    Services& s_;
    const Course_Lines* lines_;
    const NC_Course* course_;
    Block_Read_Errors errors_;
    NC_Modal_State modal_;
    NC_Reading_Track track_;
    // The operation of the motion word in force asked last (see
    // Motion_Operation_In_Force): most lines leave the word the line before
    // left. A line standing apart changes nothing the reading knows after
    // it, so the operation of the word it left is kept for it.
    mutable int16_t motion_operation_ = -1;
    bool read_apart_ = false;
    // The paths that enter the body the lines read last stand in bring
    // different motions, and no line has named one since (see Read).
    bool entered_motion_unknown_ = false;
    int16_t apart_operation_ = -1;
    std::size_t lines_decoded_ = 0;
};

}  // namespace marvok
