// Splitting NC blocks into words, and the number texts of NC words. The
// modal state, the block writer, the program builder and the block reader
// all read blocks through these, so that a block is split the same way
// everywhere.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/definition.h"

namespace marvok {

// The next word of a block, and removes it from the block (which is first
// put in upper case without blanks and tabs). A word is one character and
// everything after it up to the next letter, "#", ";" or "(". A word that
// begins with "(" runs to the first ")" (or to the end). A ";" that ends a
// word goes with it. A leading ";", CR or LF is removed on its own and gives
// the empty word, as does an empty block.
std::string Extract_A_Word_from_A_GCode(std::string& Gcode_strings);

// The block in upper case with blanks and tabs removed, held on the stack
// for blocks of ordinary length so that scanning a block costs no heap.
class Normalized_Block {
public:
    explicit Normalized_Block(std::string_view block);
    Normalized_Block(const Normalized_Block&) = delete;
    Normalized_Block& operator=(const Normalized_Block&) = delete;
    std::string_view View() const { return view_; }

private:
    std::array<char, 160> inline_;  // filled by the constructor
    std::string heap_;
    std::string_view view_;
};

// The word splitter over text that is already normalized: returns the next
// word and moves `rest` past it (and past a ";" that ends it).
std::string_view Next_Word(std::string_view& rest);

// True for a character that begins a new word in normalized text: a letter,
// "#", ";" or "(".
inline bool Begins_A_Word(char c) { return (c >= 'A' && c <= 'Z') || c == '#' || c == ';' || c == '('; }

// Equality of two short texts (code words), without a library call per
// comparison: the scans compare every word with several table words.
inline bool Same_Word(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// True when `text` begins with `prefix`.
inline bool Begins_With(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && Same_Word(text.substr(0, prefix.size()), prefix);
}

// True when the text's first character is the given word, compared the way
// the program always has (the first character against the whole word, so an
// empty text matches only an empty word).
inline bool First_Char_Is(std::string_view text, std::string_view word) { return text.substr(0, 1) == word; }

// The word at a position of a code table, or the empty text when the role
// index lies outside the table.
inline const std::string& Code_Word(const std::array<std::string, Max_Code_Table + 1>& table, int index) {
    static const std::string none;
    if (index < 0 || index > Max_Code_Table) return none;
    return table[static_cast<std::size_t>(index)];
}

// A coordinate, centre offset or radius as NC words write it: rounded to
// three decimals half away from zero, no blanks or leading zeros, the point
// always present and trailing zeros dropped ("12.5", "10.", ".5", "-.5").
// The same text as Cut_Decimal(Cut_Space(Numerical_To_String(v))), made
// without intermediate strings.
void Append_NC_Number(std::string& out, float value);
// Whether a value is written through whole thousandths (a finite value below
// a billion in size); others are written as the fixed-width text gives them.
inline bool Has_NC_Thousandths(float value) { return value - value == 0.0f && value < 1.0e9f && value > -1.0e9f; }
// The value in whole thousandths as Append_NC_Number writes it: rounded half
// away from zero. Only for values with Has_NC_Thousandths.
int64_t NC_Thousandths(float value);
// A count of thousandths in the same form ("12.5", "10.", "0.", "-.5").
void Append_NC_Thousandths(std::string& out, int64_t thousandths);
// A whole number: its digits, with "-" when negative.
void Append_NC_Integer(std::string& out, int value);

}  // namespace marvok
