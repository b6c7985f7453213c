// Reading back a program this editor wrote: the beam lines and the beam
// codes the program builder puts in front of the words that need them are
// no steps of the job. Once every line is read, each code is judged once,
// where it stands, on the course of the program (see NC_Course): it is
// taken off only where the builder, writing the job without it, writes that
// very code back at that very place, and where no block in its reach (up to
// the next code on every path) then needs the beam otherwise. A code the
// builder would not write back (a code before a block whose beam the
// program leaves unknown, a redundant one, one a block after it needs as
// the program's own) stays as read, a step of the program's own; so does a
// line whose number a jump or a call names. The codes the builder writes
// after a block's ";" for the moves there (see Write_Tail_Switches) are
// taken off where the block, written without them, gets those very codes
// back and the editor's beam holds there. Taking a code off leaves the
// beam every path brings to every later block as it was, so the codes are
// judged each on its own, in one pass; and the program keeps switching its
// own beam while one code of its own is left. So the program reads back to
// the steps it was written from, is written the same at every save, and
// keeps its own truth through every edit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/definition.h"
#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_course_lines.h"

namespace marvok {

class Beam_Code_Takeoff {
public:
    explicit Beam_Code_Takeoff(const Definition& d) : d_(d) {}

    // What the reading of a step's block told: whether the motion in force
    // there is a feed, what the block does, the motion in force after it
    // (the operation of one of the table's motion words, G00 to G03, or -1
    // for any other), and the program's beam before it.
    struct Reading {
        bool Feed_In_Force = false;
        std::optional<Block_Motion> Motion;
        int16_t Motion_In_Force = -1;
        Program_Beam Program = Program_Beam::Unset;
        // I and J name the centre itself after the block (G90.1).
        bool Arc_Centre_Absolute = false;
    };
    // Takes the next step read, from the program's line `line`.
    void Take(Laser_Data_Type step, int32_t line, Reading reading);
    // After the last step: judges every code, the steps taken being the
    // lines of `lines` (a step for each, in their order), whose course
    // it asks.
    void Finish(const Course_Lines& lines);

    // The steps taken, and once finished those settled, in the job's order,
    // and the program's line each was read from.
    std::size_t Count() const { return steps_.size(); }
    void Reserve(std::size_t steps) {
        steps_.reserve(steps);
        lines_.reserve(steps);
        readings_.reserve(steps);
    }
    std::vector<Laser_Data_Type>& Steps() { return steps_; }
    std::vector<int32_t>& Lines() { return lines_; }
    // The lines the course's walks took (see NC_Course::Visited).
    std::size_t Visited() const { return visited_; }

private:
    struct Judge;

    const Definition& d_;
    std::vector<Laser_Data_Type> steps_;
    std::vector<int32_t> lines_;
    std::vector<Reading> readings_;
    std::size_t visited_ = 0;
};

}  // namespace marvok
