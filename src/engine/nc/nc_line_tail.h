// A line judged as a whole: what the words after the ";" that ends its
// block may change, and whether the line ends the program.
#pragma once

#include <string>
#include <string_view>

#include "common/definition.h"
#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_words.h"

namespace marvok {

// Judges the words after the line's ";" that run, each block of them read as
// the block before them leaves the modes, into `words` (see
// Block_Words::Tail). Read_Block_Words calls it for a line with a tail.
void Read_Line_Tail(const Definition& d, const NC_Line& line, const NC_Modal_State& state, Block_Words& words);

// Whether a block may end the program or jump away: every word that does
// is M02, M30 or M99, a "%", holds an O or an E (GOTO, DO, END, an O
// statement, a program number), a ":" (a program number), a "[" (IF [,
// WHILE [) or is a G word numbered in the hundreds (this machine's
// branches). `normalized` is a normalized block.
bool May_End_Program(std::string_view normalized);

// Whether the block of the line `line_text` (`normalized`, its normalized
// block) ends the program as the reader judges it: its words (M02, M30, a "%" once a block
// has run, M99 with P, a branch, the number of another program once a block
// has run) or words after its ";" the reader cannot
// follow. `begun` tells whether a block ran before, and becomes whether one
// has run after it. `word`, when given, names what ends it.
bool Ends_The_Program(const Definition& d, std::string_view line_text, std::string_view normalized, bool& begun,
                      std::string* word = nullptr);

}  // namespace marvok
