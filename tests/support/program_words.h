// A program's words as a control reads them, apart from the editor's own
// reader: what the tests ask of a saved program's text (how often a beam
// code stands in a block, the numbers a program's jumps and calls name,
// whether a number leads a line).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marvok::testing {

struct Program_Word {
    char Letter;
    std::string Value;  // its digits, leading zeros and a trailing point dropped
};

// The words of a line up to its first ";" outside a comment, comments and
// blanks aside, each a letter and what follows it up to the next letter.
std::vector<Program_Word> Words_Of(std::string_view line);

// How many times the words of `code` stand one after another in the line's
// block.
int Count_Code(std::string_view line, std::string_view code);

// The numbers the program's jumps, calls of its blocks and returns name: a
// GOTO's, an M99 P's, an M96 P's, an M97 P's, an M98 H's or Q's; on a
// skippable ("/") line too.
std::vector<std::string> Named_Numbers(const std::string& text);

// Whether a line of the text leads with the number, as its first word (or
// first after a "/").
bool Leads_A_Line(const std::string& text, const std::string& number);

}  // namespace marvok::testing
