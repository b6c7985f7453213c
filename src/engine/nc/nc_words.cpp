#include "engine/nc/nc_words.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/numbers/number_texts.h"
#include "common/text_scans.h"

namespace marvok {

namespace {

// Each character as a normalized block holds it: in upper case, or 0 for
// one passed over and for the "(" and ";" that the reading looks at
// itself. Looked up once per character: every reading of a block begins
// here.
struct Block_Characters {
    char as_held[256] = {};
    constexpr Block_Characters() {
        for (int c = 1; c < 256; ++c) {
            const char ch = static_cast<char>(c);
            if (Is_Passed_Over(ch) || ch == '(' || ch == ';') continue;
            as_held[c] = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
        }
    }
};
constexpr Block_Characters Block_Character{};

// The characters a normalized block holds as they are written, among them
// all that most blocks are made of: "*" to "_" (digits, upper case letters,
// ".", "-", "+", "=", "[" and "]"), but the ";" that ends a block. The
// number of such characters that begin eight characters of text, told at
// one look (8 where all are).
std::size_t Held_As_Written(const char* text) {
    using namespace text_scans;
    const std::uint64_t eight = Eight_At(text);
    // Each byte below 0x80 (the high bit of the byte) and not beyond "_"
    // (its high bit after 0x20 is added); a byte of 0xE0 or more may carry
    // into the next, which is then marked too, after it.
    const std::uint64_t beyond = (eight | (eight + Low_Bits * 0x20)) & High_Bits;
    // Each byte below "*": with its high bit set, taking "*" off borrows from
    // no other byte.
    const std::uint64_t below = ~((eight | High_Bits) - Low_Bits * '*') & High_Bits;
    const std::uint64_t other = beyond | below | Bytes_Equal(eight, ';');
    return other == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(other)) / 8;
}

}  // namespace

void Normalized_Block::Read(std::string_view line) {
    char* out = inline_.data();
    if (line.size() > inline_.size()) {
        heap_.resize(line.size());
        out = heap_.data();
    }
    // A comment is the operator's own text: it keeps its case and its
    // blanks, so that a block written back from these words loses none of it.
    // The block ends at its first ";" outside a comment.
    std::size_t n = 0;
    const std::size_t size = line.size();
    std::size_t k = 0;
    for (; k < size; ++k) {
        // Most characters of a block are held as written: copied eight at a
        // time, up to the first that is not (the buffer holds the whole
        // line, so eight more always fit where eight are read).
        if constexpr (text_scans::Eight_At_Once) {
            while (k + 8 <= size) {
                const std::size_t plain = Held_As_Written(line.data() + k);
                std::memcpy(out + n, line.data() + k, 8);
                n += plain;
                k += plain;
                if (plain < 8) break;
            }
            if (k == size) break;
        }
        const char c = line[k];
        if (const char held = Block_Character.as_held[static_cast<unsigned char>(c)]) {
            out[n++] = held;
        } else if (c == '(') {
            // Up to and with the ")" that closes it, or to the end.
            do {
                out[n++] = line[k];
            } while (line[k] != ')' && ++k < size);
            if (k == size) break;
        } else if (c == ';') {
            break;
        }
    }
    block_end_ = k;
    view_ = std::string_view(out, n);
}

std::string_view O_Word_Keyword(std::string_view normalized) {
    static constexpr std::string_view keywords[] = {"SUB",    "ENDSUB",    "CALL",   "DO",    "WHILE",
                                                    "ENDWHILE", "IF",      "ELSEIF", "ELSE",  "ENDIF",
                                                    "REPEAT", "ENDREPEAT", "RETURN", "BREAK", "CONTINUE"};
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
    if (normalized.size() < 2 || normalized[0] != 'O') return {};
    std::size_t k = 1;
    if (normalized[1] == '<') {
        // A name ("O<HOLE>SUB"), as LinuxCNC writes one.
        k = normalized.find('>', 2);
        if (k == std::string_view::npos) return {};
        ++k;
    } else {
        if (!digit(normalized[1])) return {};
        while (k < normalized.size() && digit(normalized[k])) ++k;
    }
    std::size_t e = k;
    while (e < normalized.size() && letter(normalized[e])) ++e;
    const std::string_view run = normalized.substr(k, e - k);
    for (std::string_view keyword : keywords)
        if (Same_Word(run, keyword)) return run;
    return {};
}

std::size_t NC_Block_End(std::string_view line) {
    // Most lines hold no comment: two looks for a character settle them.
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = line.find(';', from);
        const std::size_t open = line.substr(0, end == std::string_view::npos ? line.size() : end).find('(', from);
        if (open == std::string_view::npos) return end == std::string_view::npos ? line.size() : end;
        const std::size_t close = line.find(')', open);
        if (close == std::string_view::npos) return line.size();
        from = close + 1;
    }
}

namespace {

enum class Segment_Kind { Empty, Comment, Runs };

// Whether the text could be read as a block that runs: a macro statement
// or an expression could, and so could any words each of which begins with
// a letter and names a value. A letter with no value ("; cut to corner" read
// as words), or a word that begins with no letter ("; 10 mm"), makes a
// block no control runs.
bool Could_Run(std::string_view normalized) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
    // A tape mark, whatever text it holds, is read as one.
    if (Is_Tape_Mark_Block(normalized)) return true;
    if (normalized.find_first_of("#[") != std::string_view::npos) return true;
    if (normalized.find("GOTO") != std::string_view::npos) return true;
    if ((Begins_With(normalized, "DO") && normalized.size() > 2 && digit(normalized[2])) ||
        (Begins_With(normalized, "END") && normalized.size() > 3 && digit(normalized[3])))
        return true;
    if (!O_Word_Keyword(normalized).empty()) return true;
    std::string_view rest = normalized;
    while (!rest.empty()) {
        const std::string_view w = Next_Word(rest);
        if (w.empty() || w[0] == '(') continue;
        if (w[0] == '/' || w[0] == '%') continue;  // the skip mark and the tape mark
        if (!letter(w[0]) || w.size() == 1) return false;
    }
    return true;
}

Segment_Kind Judge_Segment(std::string_view segment) {
    const Normalized_Block normalized(segment);
    const std::string_view text = normalized.View();
    bool words = false, comments = false;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view w = Next_Word(rest);
        if (w.empty()) continue;
        (w[0] == '(' ? comments : words) = true;
    }
    if (!words) return comments ? Segment_Kind::Comment : Segment_Kind::Empty;
    return Could_Run(text) ? Segment_Kind::Runs : Segment_Kind::Comment;
}

}  // namespace

NC_Line Read_NC_Line(std::string_view line) { return Read_NC_Line(line, NC_Block_End(line)); }

NC_Line Read_NC_Line(std::string_view line, std::size_t end) {
    NC_Line read;
    read.Block = line.substr(0, end);
    read.Tail = line.substr(end);
    if (read.Tail.size() <= 1) return read;  // the ";" that ends the block, or none
    // Each ";" after the first ends a block of its own for a control that
    // ends blocks there.
    for (std::string_view rest = read.Tail; !rest.empty();) {
        rest.remove_prefix(1);  // the ";"
        const std::size_t segment_end = NC_Block_End(rest);
        const Segment_Kind kind = Judge_Segment(rest.substr(0, segment_end));
        if (kind == Segment_Kind::Runs) {
            read.Kind = NC_Line_Tail::Runs;
            break;
        }
        if (kind == Segment_Kind::Comment) read.Kind = NC_Line_Tail::Comment;
        rest.remove_prefix(segment_end);
    }
    return read;
}

std::string Extract_A_Word_from_A_GCode(std::string& Gcode_strings) {
    std::string word;
    {
        const Normalized_Block normalized(Gcode_strings);
        std::string_view rest = normalized.View();
        word = std::string(Next_Word(rest));
        // `rest` points into `normalized`; copy it back before that ends.
        Gcode_strings.assign(rest.data(), rest.size());
    }
    return word;
}

std::optional<G_Number> Read_G_Number(std::string_view word) {
    if (word.size() < 2 || (word[0] != 'G' && word[0] != 'g')) return std::nullopt;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // More digits than these name no code any controller has.
    constexpr int Most_Digits = 6;
    std::size_t k = 1;
    while (k < word.size() && word[k] == '0') ++k;
    G_Number n;
    int digits = 0;
    const bool leading_zero = k > 1;
    for (; k < word.size() && digit(word[k]); ++k) {
        if (++digits > Most_Digits) return std::nullopt;
        n.Whole = n.Whole * 10 + (word[k] - '0');
    }
    if (digits == 0 && !leading_zero) return std::nullopt;
    if (k == word.size()) return n;
    if (word[k] != '.' || k + 1 == word.size()) return std::nullopt;
    int decimals = 0;
    n.Decimal = 0;
    for (++k; k < word.size(); ++k) {
        if (!digit(word[k]) || ++decimals > Most_Digits) return std::nullopt;
        n.Decimal = n.Decimal * 10 + (word[k] - '0');
    }
    while (n.Decimal > 0 && n.Decimal % 10 == 0) n.Decimal /= 10;
    return n;
}

namespace {

// A value as a control compares it, without reading its number: the digits
// before the point without their leading zeros, and those after it without
// their trailing zeros ("0092.10" gives "92" and "1"), so that two values
// are compared as texts. False for a value of any other form.
bool Value_Text(std::string_view v, std::string_view& whole, std::string_view& decimal) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t k = 0;
    while (k < v.size() && v[k] == '0') ++k;
    const std::size_t from = k;
    while (k < v.size() && digit(v[k])) ++k;
    if (k == 0) return false;  // no digit at all
    whole = v.substr(from, k - from);
    decimal = {};
    if (k == v.size()) return true;
    if (v[k] != '.' || k + 1 == v.size()) return false;
    const std::size_t point = k + 1;
    for (k = point; k < v.size(); ++k)
        if (!digit(v[k])) return false;
    decimal = v.substr(point);
    while (decimal.size() > 1 && decimal.back() == '0') decimal.remove_suffix(1);
    // A point marks a value of its own even with no digits kept.
    if (decimal.empty()) decimal = v.substr(point, 1);
    return true;
}

// The number of a G word as text (see Value_Text): "G001" and "G1" give
// "1", "G92.10" gives "92" and "1"; false for a text that is no G word (as
// Read_G_Number tells).
bool G_Number_Text(std::string_view w, std::string_view& whole, std::string_view& decimal) {
    if (w.size() < 2 || (w[0] != 'G' && w[0] != 'g')) return false;
    return Value_Text(w.substr(1), whole, decimal);
}

}  // namespace

bool Same_Value(std::string_view a, std::string_view b) {
    std::string_view whole_a, decimal_a, whole_b, decimal_b;
    if (!Value_Text(a, whole_a, decimal_a) || !Value_Text(b, whole_b, decimal_b)) return Same_Word(a, b);
    return Same_Word(whole_a, whole_b) && Same_Word(decimal_a, decimal_b) && decimal_a.empty() == decimal_b.empty();
}

bool Same_G_Number(std::string_view word, std::string_view table_word) {
    std::string_view whole_a, decimal_a, whole_b, decimal_b;
    if (!G_Number_Text(word, whole_a, decimal_a) || !G_Number_Text(table_word, whole_b, decimal_b)) return false;
    // Numbers longer than any controller's are no code word.
    if (whole_a.size() > 6 || decimal_a.size() > 6) return false;
    return Same_Word(whole_a, whole_b) && Same_Word(decimal_a, decimal_b) && decimal_a.empty() == decimal_b.empty();
}

bool Comment_Left_Open(std::string_view text) {
    bool open = false;
    for (char c : text) {
        if (!open && c == '(') open = true;
        else if (open && c == ')') open = false;
    }
    return open;
}

Tape_Line Tape_Line_Of(std::string_view line) {
    std::size_t k = 0;
    while (k < line.size() && Is_Passed_Over(line[k])) ++k;
    if (k < line.size() && line[k] == '%') return Tape_Line::Mark;
    // Blanks, fillers and ";" alone: fillers where the first character
    // other than a blank is one.
    for (; k < line.size(); ++k)
        if (!Is_Passed_Over(line[k]) && line[k] != ';') return Tape_Line::Block;
    for (const char c : line) {
        if (c == ' ' || c == '\t') continue;
        return Is_Tape_Filler(c) ? Tape_Line::Fillers : Tape_Line::Block;
    }
    return Tape_Line::Block;
}

bool Holds_Only_Comments(std::string_view text) {
    std::size_t k = 0;
    while (k < text.size()) {
        const char c = text[k];
        if (Is_Passed_Over(c) || c == ';' || c == '\r' || c == '\n') {
            ++k;
        } else if (c == '(') {
            const std::size_t close = text.find(')', k);
            if (close == std::string_view::npos) return true;
            k = close + 1;
        } else {
            return false;
        }
    }
    return true;
}

namespace {

// The characters that may stand between a sequence number's letter and a
// mark after it: digits, blanks, tabs and tape fillers.
struct Number_Characters {
    bool at[256] = {};
    constexpr Number_Characters() {
        for (int c = 0; c < 256; ++c) at[c] = (c >= '0' && c <= '9') || Is_Passed_Over(static_cast<char>(c));
    }
};
constexpr Number_Characters Number_Character{};

}  // namespace

std::optional<std::size_t> Reference_Text_Start(const Definition& d, std::string_view block) {
    const char* const text = block.data();
    const std::size_t size = block.size();
    // A "(" comment makes a comment block only when the line holds nothing
    // else: a controller runs the words after it, so such a line is a block
    // like any other. A skippable block, and a comment whose mark is not
    // "(", runs to the line's end.
    auto marks = [&](std::size_t at) {
        const std::string_view rest(text + at, size - at);
        if (First_Char_Is(rest, d.BlockDeleteWord)) return true;
        if (!First_Char_Is(rest, d.ReferenceBlockWord)) return false;
        return d.ReferenceBlockWord != "(" || Holds_Only_Comments(rest);
    };
    // Where both marks are one character, as they are set, a mark stands
    // only where one of them does: most places are told at one look.
    const bool single_marks = d.ReferenceBlockWord.size() == 1 && d.BlockDeleteWord.size() == 1;
    const char reference_mark = single_marks ? d.ReferenceBlockWord[0] : '\0';
    const char delete_mark = single_marks ? d.BlockDeleteWord[0] : '\0';
    auto may_mark = [&](std::size_t at) {
        return !single_marks || (at < size && (text[at] == reference_mark || text[at] == delete_mark));
    };
    std::size_t k = 0;
    while (k < size && Is_Passed_Over(text[k])) ++k;
    if (k == size) return std::nullopt;
    // Most blocks begin with a letter that is neither mark nor number.
    const char first = text[k];
    const char upper_first = (first >= 'a' && first <= 'z') ? static_cast<char>(first - 'a' + 'A') : first;
    const bool numbered = d.SequenceNoWord.size() == 1 && d.SequenceNoWord[0] == upper_first;
    if (!numbered && !may_mark(k)) return std::nullopt;
    if (may_mark(k) && marks(k)) return k;
    // A sequence number: its letter in either case, then digits.
    if (!numbered) return std::nullopt;
    ++k;
    while (k < size && Number_Character.at[static_cast<unsigned char>(text[k])]) ++k;
    if (k == size || !may_mark(k) || !marks(k)) return std::nullopt;
    return k;
}

double Thousandths_Point(double value) {
    if (!(std::fabs(value) < 1.0e9)) return value;
    return std::round(value * 1000.0) / 1000.0;
}

int64_t NC_Thousandths(float value) {
    // A float times 1000 is exact in double, so rounding it finds the true
    // half-way values, as the fixed-width text does.
    const int64_t magnitude = Nearest_Whole(std::fabs(static_cast<double>(value) * 1000.0));
    return value < 0.0f ? -magnitude : magnitude;
}

void Append_NC_Thousandths(std::string& out, int64_t thousandths) {
    if (thousandths == 0) {
        out += "0.";
        return;
    }
    // Written into a buffer first: the text grows once per number.
    char text[32];
    char* at = text;
    if (thousandths < 0) *at++ = '-';
    const uint64_t magnitude = thousandths < 0 ? 0 - static_cast<uint64_t>(thousandths) : static_cast<uint64_t>(thousandths);
    const uint64_t whole = magnitude / 1000;
    const int fraction = static_cast<int>(magnitude % 1000);
    if (whole > 0) at = std::to_chars(at, text + sizeof text, whole).ptr;
    *at++ = '.';
    if (fraction != 0) {
        *at++ = static_cast<char>('0' + fraction / 100);
        *at++ = static_cast<char>('0' + fraction / 10 % 10);
        *at++ = static_cast<char>('0' + fraction % 10);
        while (at[-1] == '0') --at;
    }
    out.append(text, static_cast<std::size_t>(at - text));
}

void Append_NC_Number(std::string& out, float value) {
    if (value == 0.0f) {
        out += "0.";
        return;
    }
    if (!Has_NC_Thousandths(value)) {
        out += Cut_Decimal(Cut_Space(Numerical_To_String(value)));
        return;
    }
    const int64_t thousandths = NC_Thousandths(value);
    // A value that rounds to zero keeps its sign and shows its point alone
    // ("." or "-."), as the fixed-width text gives it.
    if (thousandths == 0) {
        out += value < 0.0f ? "-." : ".";
        return;
    }
    Append_NC_Thousandths(out, thousandths);
}

void Append_NC_Integer(std::string& out, int value) {
    char digits[16];
    const auto r = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, r.ptr);
}

}  // namespace marvok
