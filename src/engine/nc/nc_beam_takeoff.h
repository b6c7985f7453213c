// Reading back a program this editor wrote: the beam lines and the beam
// codes the program builder puts in front of the words that need them are
// no steps of the job. Where the builder would write them again at the same
// place they are taken off, so that the program reads back to the steps it
// was written from and, read and saved any number of times, is written the
// same. A beam code the builder would not write there stays as it was read.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/definition.h"
#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_jump_targets.h"

namespace marvok {

class Beam_Code_Takeoff {
public:
    struct Settled {
        Laser_Data_Type Step;
        int32_t Line = 0;  // the program's line the step was read from
    };

    // Before the first step the beam is off, as the builder starts a job
    // whose start text it does not write. `jump_targets` are the numbers
    // the program's jumps name; `calls` the programs its own calls name (see
    // Called_Programs), none when null; `bodies` what those calls leave of
    // the beam, unknown when null; `make_code_step` the step a line holding
    // the beam code alone gives where a step stands, as the reading of the
    // program reads it there.
    using Code_Step_Maker = std::function<Laser_Data_Type(const std::string& code, const Laser_Data_Type& before)>;
    Beam_Code_Takeoff(const Definition& d, const Jump_Targets& jump_targets, const Called_Programs* calls,
                      const Call_Body_Beams* bodies, Code_Step_Maker make_code_step);

    // Takes the next step read. A beam line is held until the step after it
    // tells whether the builder writes it again before that step. `read`
    // tells what the reading found of the step's block: whether the motion
    // in force there is a feed, what the block does, and the program's beam
    // before it (see Block_Setting). A step the job does not draw keeps the
    // beam the program gave it: where the builder would give it another, a
    // beam line taken off before it is put back, or the program's own code
    // is kept before it as a step of its own.
    void Take(Laser_Data_Type step, int32_t line, const Block_Setting& read);
    // After the last step: the builder turns the beam off after the job.
    void Finish();
    // The steps settled so far, in the job's order, and the program's line
    // each was read from.
    std::size_t Count() const { return steps_.size(); }
    void Reserve(std::size_t steps) {
        steps_.reserve(steps);
        lines_.reserve(steps);
    }
    std::vector<Laser_Data_Type>& Steps() { return steps_; }
    std::vector<int32_t>& Lines() { return lines_; }

private:
    // The block the builder writes for the step, before it sees to the beam.
    std::string& Written_Block(const Laser_Data_Type& step);
    // Follows the step through the builder; the beam line written before it.
    const std::string* Follow(const Laser_Data_Type& step, const Block_Setting& read, NC_Program_Run& run);
    // Takes the codes out where the builder puts them back just so; what the
    // reading of the step's block, as it now stands, tells.
    Block_Setting Take_Codes_Out_Of_Block(Laser_Data_Type& step, const Block_Setting& read);
    // Settles the held beam line before `step`: taken off where the builder
    // writes it there again.
    void Settle_Held(const Laser_Data_Type& step, const Block_Setting& read);
    // Adds a step to those settled.
    void Settle(Settled settled);
    // Sees that a step the job does not draw gets the program's beam.
    void Keep_Program_Beam(const Laser_Data_Type& step, int32_t line, const Block_Setting& setting,
                           Program_Beam program);

    // A beam line taken off whose code the program's beam may yet need: the
    // builder writes it again, but after the step it stood before the
    // builder does not hold the program's beam for its code.
    // The line itself stands in Taken_Line().
    struct Taken_Off {
        std::size_t At = 0;      // where it stood among the settled steps
        Program_Beam After;      // the program's beam after the step it stood before
        bool After_By_Code;      // ... and whether a code of the program's set it
    };
    // The beam line held, and the one taken off: two places that change
    // roles, so that most beam lines of a program, taken off, move nowhere.
    std::optional<Settled>& Held() { return beam_lines_[held_at_]; }
    std::optional<Settled>& Taken_Line() { return beam_lines_[1 - held_at_]; }

    const Definition& d_;
    const Jump_Targets& jump_targets_;
    NC_Program_Run run_;
    std::array<std::optional<Settled>, 2> beam_lines_;
    std::size_t held_at_ = 0;
    std::optional<Taken_Off> taken_off_;
    std::vector<Laser_Data_Type> steps_;
    std::vector<int32_t> lines_;
    Code_Step_Maker make_code_step_;
    std::string block_, scratch_;
};

}  // namespace marvok
