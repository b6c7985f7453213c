// Reading back a program this editor wrote: the beam lines and the beam
// codes the program builder puts in front of the words that need them are
// no steps of the job. Once every line is read, each code is judged where it
// stands, as the builder would judge the job without it: it is taken off
// where the builder writes that very code back at that very place, from
// what the paths reaching it bring (see NC_Course), and where leaving it out
// changes the beam no block in its reach needs (up to the next code, past
// the program's end too: an edit may yet bring a block there into the run).
// So the program reads back to the steps it was written from, is written
// the same at every save, and keeps its own truth through every edit. A
// block the job does not draw whose beam the program gave it otherwise than
// the builder would gets the program's code before it, as a step of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/definition.h"
#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_block_reader.h"

namespace marvok {

class Beam_Code_Takeoff {
public:
    // The step a line holding `code` alone gives where the step `before`
    // stands, read with what the reading knew before that step
    // (`knowledge`).
    using Code_Step_Maker = std::function<Laser_Data_Type(const std::string& code, const Laser_Data_Type& before,
                                                          const NC_Reading_Track::Knowledge& knowledge)>;
    Beam_Code_Takeoff(const Definition& d, Code_Step_Maker make_code_step);

    // What the reading of a step's block told: whether the motion in force
    // there is a feed, what the block does, the motion word in force after
    // it, the program's beam before it, and what the reading knew before it.
    struct Reading {
        bool Feed_In_Force = false;
        std::optional<Block_Motion> Motion;
        std::string Motion_In_Force;
        Program_Beam Program = Program_Beam::Unset;
        NC_Reading_Track::Knowledge Before;
        // I and J name the centre itself after the block (G90.1).
        bool Arc_Centre_Absolute = false;
    };
    // Takes the next step read, from the program's line `line`.
    void Take(Laser_Data_Type step, int32_t line, Reading reading);
    // After the last step: judges every code.
    void Finish();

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

private:
    struct Pass;

    const Definition& d_;
    Code_Step_Maker make_code_step_;
    std::vector<Laser_Data_Type> steps_;
    std::vector<int32_t> lines_;
    std::vector<Reading> readings_;
};

}  // namespace marvok
