// The NC program of the job: the start text, every step's block with the
// beam switched on and off where it must change, and the end text; each line
// optionally numbered. The viewer shows this text and the job saving writes
// it, both from what the builder returns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/nc/nc_beam_rule.h"

namespace marvok {

struct NC_Program {
    // Lines separated by CR LF, none after the last. After a failure: the
    // lines up to the failing step and a beam-off line when the beam was on;
    // no end text.
    std::string Text;
    bool Converted = true;     // every step converted
    int16_t Failed_Step = 0;   // the step that could not be converted, or 0
};

// Builds the program from the job. Shows no message of its own for a step
// that cannot be converted (the caller reports Failed_Step).
NC_Program Build_NC_Program(Definition& d, Services& s);

// The number to put in front of a line that begins with `first_character`
// (the empty text for a line that gets none); counts the counter up when it
// gives one.
std::string Make_SequenceNo(const Definition& d, int& sequence_counter, std::string_view first_character);

// Builds the program into `text` and reports a step that cannot be converted
// (Marvok_Data_Convert_into_NCData_Error_Message); True when every step
// converted. The viewer and the job saving use this.
bool Make_NC_Data_Text(Definition& d, Services& s, std::string& text);

}  // namespace marvok
