// Splitting NC blocks into words, and the number texts of NC words. The
// modal state, the block writer, the program builder and the block reader
// all read blocks through these, so that a block is split the same way
// everywhere.
#pragma once

#include <array>
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/definition.h"

namespace marvok {

// One NC line as every reader of this program reads it: the reader, the
// writer, the scan back through a job and the beam takeoff alike. A ";"
// outside a "(" comment ends the block, as in every program this editor
// writes. What follows it on the same line is one of:
// - nothing (blanks, tabs, more ";"),
// - a comment: text that no control could run as a block, for one of its
//   words is a letter with no value or no word at all ("; cut to corner");
//   the block is read as if it were not there,
// - words that run ("X40.", "G91", "M103;G01X140."): a control that ends the
//   block at ";" runs them and one that takes ";" for a comment does not.
enum class NC_Line_Tail : uint8_t { Nothing, Comment, Runs };
struct NC_Line {
    std::string_view Block;  // up to the first ";" outside a comment
    std::string_view Tail;   // from that ";" on, as written; empty without one
    NC_Line_Tail Kind = NC_Line_Tail::Nothing;
};
NC_Line Read_NC_Line(std::string_view line);
// The same, where the block is known to end at `block_end` (see
// Normalized_Block::Block_End).
NC_Line Read_NC_Line(std::string_view line, std::size_t block_end);

// Where the block of a line ends: at its first ";" outside a "(" comment,
// or at the line's end.
std::size_t NC_Block_End(std::string_view line);

// The keyword of an O-word statement ("O100SUB", "O100IF[...]",
// "O100CALL", "O<HOLE>CALL"): the letters after the O number or name when
// they are one of SUB, ENDSUB, CALL, DO, WHILE, ENDWHILE, IF, ELSEIF, ELSE,
// ENDIF, REPEAT, ENDREPEAT, RETURN, BREAK and CONTINUE; empty otherwise
// ("O1234G90G17" is a program number before a block). `normalized` is a
// normalized block.
std::string_view O_Word_Keyword(std::string_view normalized);

// Characters a tape reader passes over without reading them as part of a
// block: NUL, the device controls DC1 to DC4 and DEL, as a punched tape's
// leader holds them.
constexpr bool Is_Tape_Filler(char c) {
    return c == '\0' || (c >= '\x11' && c <= '\x14') || c == '\x7f';
}
// A blank, a tab or a tape filler: passed over between the words of a block.
constexpr bool Is_Passed_Over(char c) { return c == ' ' || c == '\t' || Is_Tape_Filler(c); }

// The next word of a block, and removes it from the block. The block is the
// line up to its first ";" (see Read_NC_Line), put in upper case without
// blanks, tabs and tape fillers, its comments aside. A word is one character
// and everything after it up to the next letter, "#" or "(". A word that
// begins with "(" runs to the first ")" (or to the end). A leading CR or LF
// is removed on its own and gives the empty word, as does an empty block.
std::string Extract_A_Word_from_A_GCode(std::string& Gcode_strings);

// The block of a line (see Read_NC_Line) in upper case with blanks, tabs and
// tape fillers removed, held on the stack for blocks of ordinary length so
// that scanning a block costs no heap. The text of a "(" comment is kept as
// written.
class Normalized_Block {
public:
    explicit Normalized_Block(std::string_view line) { Read(line); }
    Normalized_Block() = default;
    Normalized_Block(const Normalized_Block&) = delete;
    Normalized_Block& operator=(const Normalized_Block&) = delete;
    std::string_view View() const { return view_; }
    // Where the block ends in the line: at its first ";" outside a comment.
    std::size_t Block_End() const { return block_end_; }
    // Normalizes `line` in place of what was held.
    void Read(std::string_view line);

private:
    std::array<char, 160> inline_;  // filled by the constructor
    std::string heap_;
    std::string_view view_;
    std::size_t block_end_ = 0;
};

// Whether `text` holds the letter `upper` in either case: one look at each
// character (a search for either of two characters looks twice as often).
inline bool Holds_Letter(std::string_view text, char upper) {
    const char lower = static_cast<char>(upper | 0x20);
    for (const char c : text)
        if ((c | 0x20) == lower) return true;
    return false;
}

// The characters that begin a new word in normalized text, looked up once
// per character: every reading of a block goes through its characters so.
struct Word_Beginnings {
    bool at[256] = {};
    constexpr Word_Beginnings() {
        for (char c = 'A'; c <= 'Z'; ++c) at[static_cast<unsigned char>(c)] = true;
        at[static_cast<unsigned char>('#')] = at[static_cast<unsigned char>(';')] = at[static_cast<unsigned char>('(')] = true;
    }
};
inline constexpr Word_Beginnings Word_Beginning{};

// True for a character that begins a new word in normalized text: a letter,
// "#", ";" or "(".
inline bool Begins_A_Word(char c) { return Word_Beginning.at[static_cast<unsigned char>(c)]; }

// The word splitter over text that is already normalized: returns the next
// word and moves `rest` past it (and past a ";" that ends it). In line: the
// readers split every block of a program so, word by word.
inline std::string_view Next_Word(std::string_view& rest) {
    if (rest.empty()) return {};
    const char* const text = rest.data();
    const std::size_t size = rest.size();
    const char first = text[0];
    if (first == ';' || first == '\r' || first == '\n') {
        rest.remove_prefix(1);
        return {};
    }
    std::size_t end = 1;
    if (first == '(') {
        const std::size_t close = rest.find(')');
        end = close == std::string_view::npos ? size : close + 1;
    } else {
        // "(" ends a word too, so that a comment written straight after a
        // word ("N0003(CUT)") stays one word of its own.
        while (end < size && !Begins_A_Word(text[end])) ++end;
    }
    const std::string_view word(text, end);
    if (first != '(' && end < size && text[end] == ';') ++end;
    rest = std::string_view(text + end, size - end);
    return word;
}

// Equality of two short texts (code words), without a library call per
// comparison: the scans compare every word with several table words. Code
// words differ most in their last digits: compared from the end, most that
// differ part at the first look.
inline bool Same_Word(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = a.size(); i-- > 0;)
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
inline bool First_Char_Is(std::string_view text, std::string_view word) {
    if (word.size() > 1) return false;
    if (word.empty()) return text.empty();
    return !text.empty() && text[0] == word[0];
}

// A G word as a controller reads it: by its number, leading zeros aside
// ("G1", "G01" and "G001" are one word), with the digits after a decimal
// point making a word of its own ("G92.1" is not "G92").
struct G_Number {
    int Whole = 0;
    int Decimal = -1;  // the digits after the point, trailing zeros dropped; -1 without a point
    bool operator==(const G_Number&) const = default;
};

// The number of a G word ("G" or "g", digits, and optionally a point and
// digits); empty for any other text.
std::optional<G_Number> Read_G_Number(std::string_view word);

// Two values of words alike as a control reads them: digits, leading zeros
// aside, and after a point its decimals, trailing zeros aside ("9100" and
// "09100" are one value, "92.1" and "92.10" too, "92" and "92.0" not). A
// value of any other form (a variable, a sign, a point with no digit after
// it) is alike only to the same text.
bool Same_Value(std::string_view a, std::string_view b);

// True when a word of a block names the code a table word names: by their
// numbers when both are G words, else as texts (a table may hold words of
// another form).
bool Same_G_Number(std::string_view word, std::string_view table_word);
inline bool Same_Code_Word(std::string_view word, std::string_view table_word) {
    if (Same_Word(word, table_word)) return true;
    // Only two G words can name one code otherwise written: a look at the
    // first letters settles most words of a block at once.
    auto g = [](std::string_view w) { return w.size() >= 2 && (w[0] == 'G' || w[0] == 'g'); };
    if (!g(word) || !g(table_word)) return false;
    // Whole numbers written otherwise differ in their leading zeros alone:
    // their last digits agree. Only a decimal may end otherwise ("G92.10").
    if (word.back() != table_word.back() && word.find('.') == std::string_view::npos &&
        table_word.find('.') == std::string_view::npos)
        return false;
    return Same_G_Number(word, table_word);
}

// True when the word is the G word of this number.
inline bool Is_G_Word(std::string_view word, int whole, int decimal = -1) {
    const std::optional<G_Number> n = Read_G_Number(word);
    return n && n->Whole == whole && n->Decimal == decimal;
}

// Where the text of a comment or skippable block begins: the block's first
// character other than a blank or tab when it is the comment or block-delete
// mark, or the first after a leading sequence number (with the blanks
// around it) when that is. A "(" comment makes a comment block only when
// the line holds nothing but comments (blanks and ";" aside). Empty for any
// other block. The reader, the modal state and the program builder all
// judge a block by this, so that a block one of them skips the others skip
// too.
std::optional<std::size_t> Reference_Text_Start(const Definition& d, std::string_view block);

// What a line is to a tape reader. A "%" first (blanks and tape fillers
// before it aside) makes the line a tape mark, whatever follows it on the
// line ("%", "%%", "% PROGRAM 1"): the tape's start before any block, its
// end after one, never a block a control runs. A line of a tape's fillers
// alone (its first character other than a blank a filler, with blanks and
// ";" at most) is passed over as a blank line. Every other line holds a
// block. The block reader, which reads a mark's text as no words, and the
// program builder, which numbers neither a mark nor fillers, both tell the
// lines by this.
enum class Tape_Line : uint8_t { Block, Fillers, Mark };
Tape_Line Tape_Line_Of(std::string_view line);
inline bool Is_Tape_Mark_Block(std::string_view line) {
    // Most lines begin with a letter: told at one look.
    if (!line.empty() && line.front() >= 'A' && line.front() != '\x7f') return false;
    return Tape_Line_Of(line) == Tape_Line::Mark;
}
// Where the "%" of a normalized block that is a tape mark stands: first, or
// right after the sequence number that leads it ("N0014%"), which is the
// mark's own; npos for a block that is none. Its text is no words: the
// block reader reads none, and no beam code is looked for in it.
inline std::size_t Tape_Mark_At(const Definition& d, std::string_view normalized) {
    std::size_t k = 0;
    if (!normalized.empty() && d.SequenceNoWord.size() == 1 && normalized.front() == d.SequenceNoWord.front()) {
        k = 1;
        while (k < normalized.size() && normalized[k] >= '0' && normalized[k] <= '9') ++k;
    }
    return Is_Tape_Mark_Block(normalized.substr(k)) ? k : std::string_view::npos;
}

// True when a "(" of the text is still open at its end: no ")" after it.
bool Comment_Left_Open(std::string_view text);

// True when the text holds nothing but "(" comments, blanks, tabs, ";" and
// line ends; a comment left open runs to the end.
bool Holds_Only_Comments(std::string_view text);

// The value rounded to thousandths, half away from zero, in double, as the
// machine stands after a block written with three decimals; a value too
// large to have decimals stays as it is.
double Thousandths_Point(double value);
// The same point as a step stores it.
inline float On_Thousandths(double value) { return static_cast<float>(Thousandths_Point(value)); }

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
// A value rounded to the nearest whole number, half-way values away from
// zero, as std::llround rounds, worked out in line: the writer rounds every
// number it writes so, several a block. Values of 2^52 and beyond, where
// every double is whole, and values that are not finite go to std::llround.
inline int64_t Nearest_Whole(double value) {
    constexpr double Every_Double_Whole = 4503599627370496.0;  // 2^52
    if (!(std::fabs(value) < Every_Double_Whole)) return std::llround(value);
    // Both exact below 2^52: the cast drops the fraction, and the fraction
    // is the difference.
    const int64_t toward_zero = static_cast<int64_t>(value);
    const double fraction = value - static_cast<double>(toward_zero);
    return fraction >= 0.5 ? toward_zero + 1 : fraction <= -0.5 ? toward_zero - 1 : toward_zero;
}
// The value in whole thousandths as Append_NC_Number writes it: rounded half
// away from zero. Only for values with Has_NC_Thousandths.
int64_t NC_Thousandths(float value);
// A count of thousandths in the same form ("12.5", "10.", "0.", "-.5").
void Append_NC_Thousandths(std::string& out, int64_t thousandths);
// A whole number: its digits, with "-" when negative.
void Append_NC_Integer(std::string& out, int value);

}  // namespace marvok
