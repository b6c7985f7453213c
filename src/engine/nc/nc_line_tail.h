// Where the program ends, a line judged as a whole: whether a block may end
// the program or jump away, and whether a line, with the words after the ";"
// that ends its block, ends it. The judgement rests on the block's words as
// the word reader reads them, tail included.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/definition.h"

namespace marvok {

// Whether a block may end the program or jump away: every word that does
// is an M word that ends the program or jumps (M02, M30, M99, as the word
// table tells), a "%", holds an O or an E (GOTO, DO, END, an O statement, a
// program number), a ":" (a program number), a "[" (IF [, WHILE [) or is a
// G word numbered in the hundreds (this machine's branches). `normalized`
// is a normalized block.
bool May_End_Program(std::string_view normalized);

// How a line stands to the program's end.
enum class Program_End_Kind : uint8_t {
    None,
    // Its block ends the program (M02, M30, a "%" once a block has run, M99
    // with P, a branch, the number of another program once a block has
    // run): no block after it runs in the order it stands.
    Ends,
    // Only words after its ";" end it: a control that ends the block at the
    // ";" stops there, one that takes the ";" for a comment runs on.
    Ends_After_Its_Block,
    // Words after its ";" the reader cannot follow (another G90 or G91,
    // G90.1 or G91.1): the reader draws nothing after the line, though the
    // machine runs on.
    Unfollowable_Words_After,
};

// How the block of the line `line_text` (`normalized`, its normalized
// block) stands to the program's end. `begun` tells whether a block ran
// before, and becomes whether one has run after it. `word`, when given,
// names what ends it.
Program_End_Kind Program_End_Of_Line(const Definition& d, std::string_view line_text, std::string_view normalized,
                                     bool& begun, std::string* word = nullptr);

// Whether the start text, when it is written, holds a block that runs: a
// "%" after it ends the program. No line of it ends the program: a program
// number there is the program's own.
bool Start_Text_Begins_Program(const Definition& d);

// Whether the block of the line `line_text` (`normalized`, its normalized
// block) ends the program as the reader judges it: its words (M02, M30, a "%" once a block
// has run, M99 with P, a branch, the number of another program once a block
// has run) or words after its ";" the reader cannot
// follow. `begun` tells whether a block ran before, and becomes whether one
// has run after it. `word`, when given, names what ends it.
bool Ends_The_Program(const Definition& d, std::string_view line_text, std::string_view normalized, bool& begun,
                      std::string* word = nullptr);

}  // namespace marvok
