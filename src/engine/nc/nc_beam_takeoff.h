// Reading back a program this editor wrote: the beam lines and the beam
// codes the program builder puts in front of the words that need them are
// no steps of the job. Where the builder would write them again at the same
// place they are taken off, so that the program reads back to the steps it
// was written from and, read and saved any number of times, is written the
// same. A beam code the builder would not write there stays as it was read.
#pragma once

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
    // Called_Programs), none when null.
    Beam_Code_Takeoff(const Definition& d, const Jump_Targets& jump_targets, const Called_Programs* calls = nullptr);

    // Takes the next step read; `out` gets the steps that are settled now.
    // A beam line is held until the step after it tells whether the builder
    // writes it again before that step. `read` tells what the reading found
    // of the step's block: whether the motion in force there is a feed, and
    // what the block does (see Block_Setting).
    void Take(Laser_Data_Type step, int32_t line, const Block_Setting& read, std::vector<Settled>& out);
    // After the last step: the builder turns the beam off after the job.
    void Finish(std::vector<Settled>& out);

private:
    // The block the builder writes for the step, before it sees to the beam.
    std::string& Written_Block(const Laser_Data_Type& step);
    // Follows the step through the builder; the beam line written before it.
    const std::string* Follow(const Laser_Data_Type& step, const Block_Setting& read, NC_Program_Run& run);
    // Takes the codes out where the builder puts them back just so; what the
    // reading of the step's block, as it now stands, tells.
    Block_Setting Take_Codes_Out_Of_Block(Laser_Data_Type& step, const Block_Setting& read);

    const Definition& d_;
    const Jump_Targets& jump_targets_;
    NC_Program_Run run_;
    std::optional<Settled> held_;
    std::string block_, scratch_;
};

}  // namespace marvok
