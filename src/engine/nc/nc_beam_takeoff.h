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
#include "engine/nc/nc_program_builder.h"

namespace marvok {

class Beam_Code_Takeoff {
public:
    struct Settled {
        Laser_Data_Type Step;
        int32_t Line = 0;  // the program's line the step was read from
    };

    // Before the first step the beam is off, as the builder starts a job
    // whose start text it does not write.
    explicit Beam_Code_Takeoff(const Definition& d);

    // Takes the next step read; `out` gets the steps that are settled now.
    // A beam line is held until the step after it tells whether the builder
    // writes it again before that step.
    void Take(Laser_Data_Type step, int32_t line, std::vector<Settled>& out);
    // After the last step: the builder turns the beam off after the job.
    void Finish(std::vector<Settled>& out);

private:
    // The block the builder writes for the step, before it sees to the beam.
    std::string& Written_Block(const Laser_Data_Type& step);
    // Follows the step through the builder; the beam line written before it.
    const std::string* Follow(const Laser_Data_Type& step, bool& beam_on, NC_Program_Run& run);
    void Take_Codes_Out_Of_Block(Laser_Data_Type& step);

    const Definition& d_;
    bool beam_on_ = false;
    NC_Program_Run run_;
    std::optional<Settled> held_;
    std::string block_, scratch_;
};

}  // namespace marvok
