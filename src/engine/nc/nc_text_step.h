// The NC block of a typed-code or reference step: the text the step holds,
// made into the block the writer writes and the reader keeps, so that a
// step read from a program is written back as it was.
#pragma once

#include <string>
#include <string_view>

#include "common/definition.h"

namespace marvok {

// The block of a typed-code or reference step (one of the two flags set),
// as the writer writes it, with the ";" that ends it.
void Text_Step_Block(const Definition& d, const Laser_Data_Type& step, std::string& block);

// The block of a typed-code step holding `text`, as the writer writes it,
// with the ";" that ends it (none for a beam code alone, see
// Is_Beam_Code_Step). A line of the start or end text that is no comment,
// which a read of the program gives as such a step, is written so from the
// first.
void Typed_Code_Block(const Definition& d, std::string_view text, std::string& block);

// The block of a reference step holding `text` (a comment or a skippable
// block from its mark on, see Reference_Text_Start), with the ";" that ends
// it, appended to `block`: a comment line of the start or end text, which a
// read of the program gives as such a step, is written so from the first.
void Append_Reference_Text_Block(const Definition& d, std::string_view text, std::string& block);

// True for a typed step that holds one of the beam codes in force alone,
// with no ";" (see Beam_Code_Alone), as a beam line the program builder
// writes does: such a step is written as that line, without a ";", so that
// a beam line read back from a program is written again as it was.
bool Is_Beam_Code_Step(const Definition& d, const Laser_Data_Type& step);

}  // namespace marvok
