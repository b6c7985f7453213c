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

// Where the program's run stands as the builder writes it block by block.
// After a block that ends the program (M02, M30, a jump, a "%" after a
// block) no block runs in the order it stands: each is written as it
// stands, with no beam code put in or around it. The ending block itself
// gets its beam as any block does.
struct NC_Program_Run {
    bool Begun = false;  // a block has run: a "%" now ends the program
    bool Ended = false;
};

// Follows the run through a typed block or a line of the start text, read
// as the block reader reads it.
void Follow_Program_Run(const Definition& d, std::string_view block, NC_Program_Run& run);

// What the builder does about the beam at one step's block, written as
// `block`, with the beam as the block's own codes leave it: the beam line it
// writes before the block (the beam-on or beam-off code in force), or none,
// when it puts the codes into the block instead (rewriting it) or the block
// needs none. Comment and skippable blocks are left as they are, and so is
// every block after the program's end; the block that ends the program gets
// the beam its own motion needs, as any block does, and one that names no X
// or Y the beam turned off before it, where the job's run ends. `beam_on` and
// `run` follow the block. A reader that takes the writer's beam codes off
// again asks this where the builder would put them back.
const std::string* Switch_Beam_For_Block(const Definition& d, const Laser_Data_Type& step, std::string& block,
                                         bool& beam_on, NC_Program_Run& run, std::string& scratch);

// Builds the program into `text` and reports a step that cannot be converted
// (Marvok_Data_Convert_into_NCData_Error_Message); True when every step
// converted. The viewer and the job saving use this.
bool Make_NC_Data_Text(Definition& d, Services& s, std::string& text);

}  // namespace marvok
