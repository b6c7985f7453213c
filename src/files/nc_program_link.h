// The engine's NC program builder, block reader and beam codes as the file
// procedures use them; kept in one place so that the procedures depend on
// the engine only here.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_course.h"

namespace marvok {

struct NC_Program_For_Save {
    bool Converted = false;  // False: a step could not be converted (the operator has been told which)
    std::string Text;        // the NC program, lines joined by CR LF
};

// Builds the NC program of the whole job, as the NC viewer shows it, and
// reports a step that cannot be converted.
NC_Program_For_Save Make_NC_Program_For_Save(Definition& d, Services& s);

// Works out the beam-on and beam-off codes anew from the beam settings and
// the material.
void Renew_Beam_Codes(Definition& d, Services& s);

// Reads the blocks of one NC program in order, carrying the modal state from
// block to block; the first block starts at (0, 0) with the default motion
// code and mode. The course of the program (see NC_Course) tells before each
// line the program's beam every path brings it, and what a call's body
// leaves; the lines of a program that the program's own calls name,
// written before the program that runs, are read as lines no run reaches
// in the order they stand (see Course_Line::Stands_Apart): typed code with
// no path, kept as written, changing nothing the reading knows.
class NC_Block_Reading {
public:
    // `course` must outlive the reading; without one the lines are read as
    // if no path left their order and no call's body were held.
    NC_Block_Reading(Definition& d, Services& s, const NC_Course* course = nullptr);
    ~NC_Block_Reading();
    // The step line `k` of the course (its block `block`) describes,
    // starting at start_work. convert_error_flag is set when the block
    // cannot be read at all (the operator has been told).
    Laser_Data_Type Read(std::size_t k, const Coordinates_Type& start_work, std::string_view block,
                         bool& convert_error_flag);
    // The motion in force after the block read last is a feed (G01, G02, G03).
    bool Feed_In_Force() const;
    // The block read last leaves the program in a parameter entry (see
    // In_Parameter_Entry_After).
    bool In_Parameter_Entry() const;
    // What the block read last does, as far as the beam goes; null where its
    // words were not read.
    const Block_Motion* Motion() const;
    // The program's beam before the block read last, the motion word in
    // force after it, and what the reading knew before it.
    Program_Beam Program() const;
    const std::string& Motion_In_Force() const;
    const NC_Reading_Track::Knowledge& Before() const;

private:
    struct State;
    Definition& d_;
    Services& s_;
    const NC_Course* course_;
    std::unique_ptr<State> state_;
};

// The step a line holding `code` alone gives where a block read with what
// the reading knew before it (`before`) started (`at`), as the reading of
// a program reads it there.
Laser_Data_Type Read_Beam_Code_Step(Definition& d, Services& s, const std::string& code, const Coordinates_Type& at,
                                    const NC_Reading_Track::Knowledge& before);

}  // namespace marvok
