// Where the program ends, a line judged as a whole: whether a block may end
// the program or jump away, and whether a line, with the words after the ";"
// that ends its block, ends it. The judgement rests on the block's words as
// the word reader reads them, tail included.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "engine/nc/nc_block_words.h"

namespace marvok {

// Whether a block may end the program or jump away: every word that does
// is an M word that ends the program or jumps (M02, M30, M96, M99, as the
// word table tells), a "%", holds an O or an E (GOTO, DO, END, an O
// statement, a program number), a ":" (a program number), a "[" (IF [,
// WHILE [) or is a G word numbered in the hundreds (this machine's
// branches). `normalized` is a normalized block.
bool May_End_Program(std::string_view normalized);

// How a line stands to the program's end.
enum class Program_End_Kind : uint8_t {
    None,
    // Its block ends the program (M02, M30, a "%" once a block has run, M99
    // with P, or without one where it is no word of the machine's own, a
    // branch (M96 P too), the number of another program once the program's
    // body has begun): no block after it runs in the order it stands.
    Ends,
    // Only words after its ";" end it: a control that ends the block at the
    // ";" stops there, one that takes the ";" for a comment runs on.
    Ends_After_Its_Block,
    // Words after its ";" the reader cannot follow (another G90 or G91,
    // G90.1 or G91.1): the reader draws nothing after the line, though the
    // machine runs on.
    Unfollowable_Words_After,
};

// How a block stands to the program's end, from its words read with the
// line (see Read_Block_Words).
Program_End_Kind Program_End_Kind_Of(const Block_Words& words);

// How the block of the line `line_text` (`normalized`, its normalized
// block) stands to the program's end. `progress` tells how far the program
// ran before it, and becomes how far it has run after it. `word`, when
// given, names what ends it.
Program_End_Kind Program_End_Of_Line(const Definition& d, std::string_view line_text, std::string_view normalized,
                                     Program_Progress& progress, std::string* word = nullptr);

// How far the program has run after the start text, when it is written,
// from `progress` before it. No line of it ends the program: a program
// number there is the program's own, and so is one of the job that follows
// a start text that only sets the machine up.
Program_Progress Start_Text_Progress(const Definition& d, Program_Progress progress = {});

// Whether the block of the line `line_text` (`normalized`, its normalized
// block) ends the program as the reader judges it: its words (M02, M30, a
// "%" once a block has run, M99 (see Program_End_Kind), a branch, the
// number of another program once the program's body has begun) or words
// after its ";" the reader cannot follow. `progress` tells how far the
// program ran before it, and becomes how far it has run after it. `word`,
// when given, names what ends it.
bool Ends_The_Program(const Definition& d, std::string_view line_text, std::string_view normalized,
                      Program_Progress& progress, std::string* word = nullptr);

}  // namespace marvok
