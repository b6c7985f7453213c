// The three tables of beam codes the program tests write and read under:
// the built-in subprogram calls, M103/M104 and M3/M5; and a program's lines
// with "{ON}" and "{OFF}" standing for the codes in force.
#pragma once

#include <string>
#include <vector>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok::testing {

enum class Beam_Codes { Subprogram_Calls, M_Words, Torch_Words };
inline constexpr Beam_Codes All_Beam_Codes[] = {Beam_Codes::Subprogram_Calls, Beam_Codes::M_Words,
                                                 Beam_Codes::Torch_Words};

// Puts the codes in force as the settings would.
void Use_Beam_Codes(Definition& d, Services& s, Beam_Codes codes);

// The name of a table in a test case's name: in snake case, or in camel
// case for the edit tests.
const char* Beam_Codes_Name(Beam_Codes codes);
const char* Beam_Codes_Camel_Name(Beam_Codes codes);

// The lines, each ended by CR LF, with "{ON}" and "{OFF}" put as the codes
// in force.
std::string With_Codes(const Definition& d, const std::vector<std::string>& lines);
// The lines with a line "ON;" or "OFF;" made the beam code in force.
std::vector<std::string> Lines_With_Codes(const Definition& d, std::vector<std::string> lines);

}  // namespace marvok::testing
