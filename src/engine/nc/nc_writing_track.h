// Where the machine stands as a program is written block after block.
#pragma once

#include <optional>
#include <string>

#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_jump_targets.h"

namespace marvok {

// A program written block after block carries a track of where the
// machine stands after each block it writes, typed blocks included, to every
// digit they name. An increment is then written from there rather than from
// the step's start, so that a typed block moving the machine by more
// decimals than a step holds does not leave every later step off by its
// rounding. Without a track every increment is written from the step's
// start.
struct NC_Writing_Track {
    bool Known = false;
    double X = 0.0, Y = 0.0;  // in the editor's frame, in millimetres
    // What the typed block just written does, where following it read it.
    std::optional<Block_Motion> Typed_Motion;
    // What the course of the program (see NC_Course) tells of the block
    // about to be written, where the builder holds one: whether it calls a
    // body the program holds, and the motion that body leaves in force (see
    // Course_Line::Motion).
    bool From_Course = false;
    bool Calls_Held_Body = false;
    // ... and the distance mode and units it leaves (see Course_Modes),
    // as NC_Course::Modes_After_Call tells them: where the block calls no
    // body the program holds, as they stand here.
    Course_Modes Call_Modes{Course_Motion_Unknown, Course_Motion_Unchanged, Course_Motion_Unchanged};
    // The words of the typed block about to be written as the job's lines
    // read them from its text, where they are kept: the block is followed
    // from them, not read again.
    const Decoded_Line* Decoded = nullptr;
    // The numbers the job's jumps and calls name, where some typed step
    // holds a number none of them names (see
    // Course_Lines::Has_Unnamed_Step_Numbers): such a step's number is
    // written as a read of the save keeps it, dropped. Null otherwise.
    const Jump_Targets* Unnamed_Numbers = nullptr;
    // The typed block just written, where it names no motion word and a read
    // of it from where the machine stands draws it as a step of the
    // editor's own: that step's block as the writer writes it, and whether
    // it is a cut. A read of the saved program draws the block so where the
    // beam lets it, and its next save writes that step's block: written so
    // from the first, the save is written the same at the next (see
    // Build_NC_Program). Empty otherwise.
    std::string Drawn_Block;
    bool Drawn_Cut = false;
};

}  // namespace marvok
