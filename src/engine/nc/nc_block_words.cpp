#include "engine/nc/nc_block_words.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "common/numbers/number_texts.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

bool Is_Sequence_Number(const Definition& d, std::string_view w) {
    return !w.empty() && First_Char_Is(w, d.SequenceNoWord);
}

// The length of the number word's letter and the digits after it.
std::size_t Sequence_Number_Length(std::string_view w) {
    std::size_t n = 1;
    while (n < w.size() && w[n] >= '0' && w[n] <= '9') ++n;
    return n;
}

// A decimal number after the letter of an X, Y, I, J or R word. Its range is
// not limited, but it must be a finite single.
bool Read_Decimal(std::string_view text, float& value, double* exact = nullptr) {
    // The block writer writes a value that rounds to zero from above as a
    // lone "." (from below as "-.", which the check takes): read it as 0, so
    // that every block the writer writes reads back.
    if (text == ".") {
        value = 0.0f;
        if (exact) *exact = 0.0;
        return true;
    }
    std::string checked(text);
    const int16_t code = Cut_Space_Check_Value(checked);
    if (code != Numeric_OK && code != Numeric_Out_Of_Range) return false;
    const double read = Checked_Text_Value(checked);
    value = static_cast<float>(read);
    if (exact) *exact = read;
    return std::isfinite(value);
}

// A whole number after the letter of an F, H or L word, in the 16-bit range.
bool Read_Integer(std::string_view text, int& value) {
    std::string checked(text);
    if (Cut_Space_Check_Integer(checked) != Numeric_OK) return false;
    value = static_cast<int>(Checked_Text_Value(checked));
    return true;
}

// The code table's words the reader looks for.
struct Table_Words {
    enum Role { G00, G01, G02, G03, G09, G12, G13, G40, G41, G42, G90, G91, G92, Count };
    std::array<std::string_view, Count> Words;
    explicit Table_Words(const Definition& d) {
        const int16_t indexes[Count] = {d.G00_Index, d.G01_Index, d.G02_Index, d.G03_Index, d.G09_Index,
                                        d.G12_Index, d.G13_Index, d.G40_Index, d.G41_Index, d.G42_Index,
                                        d.G90_Index, d.G91_Index, d.G92_Index};
        for (int r = 0; r < Count; ++r) Words[static_cast<std::size_t>(r)] = Code_Word(d.GCord_Table, indexes[r]);
    }
};

// A G word of the controller's that no table role names, by its number.
void Classify_Controller_G_Word(const Definition& d, const Table_Words& table, const G_Number& g, Block_Word& w) {
    auto set = [&w](Word_Kind kind, int16_t value = 0) {
        w.Kind = kind;
        w.Value = value;
    };
    if (Is_Origin_Cancel_Word(d, w.Text)) return set(Word_Kind::Cancel_Origin);
    const std::optional<G_Number> g92 = Read_G_Number(table.Words[Table_Words::G92]);
    if (g92 && g92->Decimal < 0 && g.Whole == g92->Whole) {
        // G92.2 and G92.3 set the G92 offset aside and take it up again.
        if (g.Decimal == 2 || g.Decimal == 3) set(Word_Kind::Frame_Shift, 0);
        return;
    }
    if (g.Decimal >= 0) {
        // The extra work frames (G54.1 P1 and the like), and the mirror
        // put in force or ended.
        if (g.Whole >= 54 && g.Whole <= 59) set(Word_Kind::Frame_Shift, 1);
        else if (g.Whole == 51 && g.Decimal == 1) set(Word_Kind::Foreign_On, Foreign_Mirror);
        else if (g.Whole == 50 && g.Decimal == 1) set(Word_Kind::Foreign_Off, Foreign_Mirror);
        else if (g.Whole <= 3) set(Word_Kind::Other_Motion);
        return;
    }
    switch (g.Whole) {
        case 0: case 1: case 2: case 3: set(Word_Kind::Other_Motion); break;
        case 4: set(Word_Kind::Dwell); break;
        case 10: set(Word_Kind::Offset_Data); break;
        case 52: set(Word_Kind::Frame_Shift, 1); break;
        case 20: case 70: set(Word_Kind::Foreign_On, Foreign_Inch_Values); break;
        case 21: case 71: set(Word_Kind::Foreign_Off, Foreign_Inch_Values); break;
        case 18: case 19: set(Word_Kind::Foreign_On, Foreign_Plane); break;
        case 17: set(Word_Kind::Foreign_Off, Foreign_Plane); break;
        case 55: case 56: case 57: case 58: case 59: set(Word_Kind::Foreign_On, Foreign_Work_Frame); break;
        case 54: set(Word_Kind::Foreign_Off, Foreign_Work_Frame); break;
        case 68: set(Word_Kind::Foreign_On, Foreign_Rotation); break;
        case 69: set(Word_Kind::Foreign_Off, Foreign_Rotation); break;
        case 51: set(Word_Kind::Foreign_On, Foreign_Scaling); break;
        case 50: set(Word_Kind::Foreign_Off, Foreign_Scaling); break;
        case 94: set(Word_Kind::Read_On); break;
        default: break;
    }
}

// What one word does. The code table's words come first, so that a table
// that moves a role to another word is followed.
Block_Word Classify(const Definition& d, const Table_Words& table, std::string_view text) {
    Block_Word w{text, Word_Kind::Unknown, 0};
    if (text.empty()) {
        w.Kind = Word_Kind::End;
        return w;
    }
    const std::string_view first = text.substr(0, 1);
    if (first == d.SequenceNoWord) {
        w.Kind = Word_Kind::Sequence_Number;
        return w;
    }
    switch (text[0]) {
        case 'X': w.Kind = Word_Kind::X; return w;
        case 'Y': w.Kind = Word_Kind::Y; return w;
        case 'I': w.Kind = Word_Kind::I; return w;
        case 'J': w.Kind = Word_Kind::J; return w;
        case 'R': w.Kind = Word_Kind::R; return w;
        case 'F': w.Kind = Word_Kind::F; return w;
        case 'H': w.Kind = Word_Kind::H; return w;
        default: break;
    }
    if (first == d.ReferenceBlockWord || first == "(") {
        w.Kind = Word_Kind::Comment;
        return w;
    }
    // The machine's own words (coolant, spindle, tool, the Z axis) and the
    // offset register of G41 and G42: they move nothing in X and Y.
    if (first == "M" || first == "S" || first == "T" || first == "Z" || first == "D") {
        w.Kind = Word_Kind::Read_On;
        return w;
    }
    if (first == "P" || first == "L") {
        w.Kind = Word_Kind::Data_Letter;
        return w;
    }
    using Role = Table_Words::Role;
    auto names = [&](Role role) { return Same_Code_Word(text, table.Words[static_cast<std::size_t>(role)]); };
    auto set = [&w](Word_Kind kind, int16_t value) {
        w.Kind = kind;
        w.Value = value;
        return w;
    };
    if (names(Role::G00)) return set(Word_Kind::Motion, Op_Straight_Move);
    if (names(Role::G01)) return set(Word_Kind::Motion, Op_Straight_Cut);
    if (names(Role::G02)) return set(Word_Kind::Motion, Op_Arc_CW);
    if (names(Role::G03)) return set(Word_Kind::Motion, Op_Arc_CCW);
    if (names(Role::G13)) return set(Word_Kind::Circle_Cut, 0);
    if (names(Role::G12)) return set(Word_Kind::Circle_Cut, 1);
    if (names(Role::G09)) return set(Word_Kind::Exact_Stop, 0);
    if (names(Role::G40)) return set(Word_Kind::Compensation, 0);
    if (names(Role::G41)) return set(Word_Kind::Compensation, 1);
    if (names(Role::G42)) return set(Word_Kind::Compensation, 2);
    if (names(Role::G90)) return set(Word_Kind::Mode, 1);
    if (names(Role::G91)) return set(Word_Kind::Mode, 0);
    if (names(Role::G92)) return set(Word_Kind::Set_Origin, 0);
    if (const std::optional<G_Number> number = Read_G_Number(text)) Classify_Controller_G_Word(d, table, *number, w);
    return w;
}

// Splits the block into words; False when it has more than a block may.
bool Split(const Definition& d, std::string_view normalized, Block_Words& words) {
    const Table_Words table(d);
    std::string_view rest = normalized;
    bool leading = true;
    while (!rest.empty()) {
        // The beam codes the builder puts into a typed block are taken
        // out, so that the words around them are read as the block had
        // them; the beam state follows them in the modal update at the end.
        if (Take_Beam_Code(d, rest)) {
            words.Holds_Beam_Code = true;
            leading = false;
            continue;
        }
        const std::string_view before = rest;
        std::string_view w = Next_Word(rest);
        // A sequence number is the number word and its digits only: a mark
        // written straight after it ("N0014%;") is a word of its own.
        std::string_view after_number;
        if (Is_Sequence_Number(d, w)) {
            after_number = w.substr(Sequence_Number_Length(w));
            w = w.substr(0, w.size() - after_number.size());
            // A block that starts with its number is kept without it.
            if (leading) {
                words.Numbered = true;
                words.After_Number = after_number.empty() ? rest : before.substr(w.size());
            }
        }
        leading = false;
        const int parts = after_number.empty() ? 1 : 2;
        if (words.Count + parts > Max_Words_Per_Block) return false;
        words.List[static_cast<std::size_t>(words.Count++)] = Classify(d, table, w);
        if (parts == 2) words.List[static_cast<std::size_t>(words.Count++)] = Classify(d, table, after_number);
    }
    return true;
}

// The first word whose effect the reader cannot follow keeps the block typed
// code and is the one named.
void Cannot_Follow(Block_Words& words, std::string_view w) {
    words.Not_Convertible = true;
    if (words.Unfollowed.empty()) words.Unfollowed = w;
}

// Whether a word of the block makes its X, Y, I, J, R, P and L values of
// their own rather than a point the tool goes to.
bool Names_Values(const Block_Words& words) {
    for (int k = 0; k < words.Count; ++k) {
        const Block_Word& w = words.List[static_cast<std::size_t>(k)];
        const bool transform = (w.Kind == Word_Kind::Foreign_On || w.Kind == Word_Kind::Foreign_Off) &&
                               (w.Value & (Foreign_Rotation | Foreign_Scaling | Foreign_Mirror)) != 0;
        if (transform || w.Kind == Word_Kind::Set_Origin || w.Kind == Word_Kind::Cancel_Origin ||
            w.Kind == Word_Kind::Dwell || w.Kind == Word_Kind::Offset_Data || w.Kind == Word_Kind::Frame_Shift)
            return true;
    }
    return false;
}

// An X or Y word at `k`. A variable after it ("X#1", split into two words)
// is taken with it; returns the index of the last word taken.
int Read_Axis_Word(Block_Words& words, int k) {
    const Block_Word& w = words.List[static_cast<std::size_t>(k)];
    const std::string_view n = w.Text.substr(1);
    Axis_Value& axis = w.Kind == Word_Kind::X ? words.X : words.Y;
    if (n.empty()) {
        // A variable names a point the reader cannot read; a letter with
        // nothing after it ("TEXT" read as words) names none.
        const bool variable = k + 1 < words.Count && Begins_With(words.List[static_cast<std::size_t>(k + 1)].Text, "#");
        if (!variable) {
            words.Not_Convertible = true;
            return k;
        }
        const std::string_view next = words.List[static_cast<std::size_t>(k + 1)].Text;
        axis.Given = true;
        axis.Readable = false;
        Cannot_Follow(words, std::string_view(w.Text.data(), w.Text.size() + next.size()));
        return k + 1;
    }
    axis.Given = true;
    float value = 0.0f;
    if (!Read_Decimal(n, value, &axis.Value)) {
        axis.Readable = false;
        Cannot_Follow(words, w.Text);
    }
    return k;
}

// A word naming a value: I, J, R, F, H, or the P or L of a word of values.
void Read_Value_Word(Block_Words& words, const Block_Word& w) {
    const std::string_view n = w.Text.substr(1);
    float value = 0.0f;
    int whole = 0;
    switch (w.Kind) {
        case Word_Kind::I:
        case Word_Kind::J:
            if (!Read_Decimal(n, value)) {
                words.Not_Convertible = true;
            } else if (value != 0.0f) {
                (w.Kind == Word_Kind::I ? words.I : words.J) = value;
                (w.Kind == Word_Kind::I ? words.I_Given : words.J_Given) = true;
            }
            break;
        case Word_Kind::R:
            if (!Read_Decimal(n, value, &words.R)) {
                words.Not_Convertible = true;
                words.R = 0.0;
            } else {
                words.R_Given = true;
            }
            break;
        case Word_Kind::F:
            // A feed this program cannot hold ("F1500.") is the machine's
            // business alone: the block stays typed code, read on.
            if (!Read_Integer(n, whole)) {
                words.Typed_Only = true;
            } else {
                words.Feed = whole;
                words.F_Given = true;
            }
            break;
        case Word_Kind::H:
            // The number must leave room for the list position below it.
            if (!Read_Integer(n, whole) || whole - 1 < INT16_MIN) {
                words.Not_Convertible = true;
            } else {
                words.Compensation_Number = whole - 1;
                words.H_Given = true;
            }
            break;
        case Word_Kind::Data_Letter:
            // The L of a G10 tells which offsets it sets.
            if (w.Text[0] == 'L' && Read_Integer(n, whole)) words.L = whole;
            if (words.Names_Values) words.Typed_Only = true;
            else Cannot_Follow(words, w.Text);
            break;
        default: break;
    }
}

// A code word: what it puts in force.
void Read_Code_Word(Block_Words& words, const Block_Word& w) {
    switch (w.Kind) {
        case Word_Kind::Motion:
            words.Motion = words.Operation = w.Value;
            break;
        case Word_Kind::Circle_Cut:
            words.Circle_Cut = w.Value;
            words.Operation = Op_Circle_Cut;
            break;
        case Word_Kind::Exact_Stop: words.Exact_Stop = true; break;
        case Word_Kind::Compensation:
            words.Compensation = w.Value;
            ++words.Compensation_Words;
            break;
        case Word_Kind::Mode:
            // A mode word stays in the block as typed.
            words.Absolute = static_cast<int8_t>(w.Value);
            words.Typed_Only = true;
            break;
        case Word_Kind::Set_Origin:
            words.Set_Origin = true;
            words.Not_Convertible = true;
            break;
        case Word_Kind::Cancel_Origin:
            words.Cancel_Origin = true;
            words.Typed_Only = true;
            break;
        case Word_Kind::Dwell:
            words.Dwell = true;
            words.Not_Convertible = true;
            break;
        case Word_Kind::Offset_Data:
            words.Offset_Data = true;
            words.Typed_Only = true;
            break;
        case Word_Kind::Frame_Shift:
            words.Frame_Shift = true;
            if (w.Value == 1) words.Base_Frame_Shift = true;
            Cannot_Follow(words, w.Text);
            break;
        case Word_Kind::Foreign_On:
            words.Foreign_Modes |= static_cast<uint8_t>(w.Value);
            Cannot_Follow(words, w.Text);
            break;
        case Word_Kind::Foreign_Off:
            words.Foreign_Modes &= static_cast<uint8_t>(~w.Value);
            words.Typed_Only = true;
            break;
        case Word_Kind::Read_On: words.Typed_Only = true; break;
        case Word_Kind::Other_Motion:
            if (words.Other_Motion.empty()) words.Other_Motion = w.Text;
            words.Not_Convertible = true;
            break;
        case Word_Kind::Unknown: Cannot_Follow(words, w.Text); break;
        default: break;
    }
}

}  // namespace

void Read_Block_Words(const Definition& d, std::string_view normalized, uint8_t foreign_modes, Block_Words& words) {
    words = Block_Words{};
    words.Foreign_Modes = foreign_modes;
    if (!Split(d, normalized, words)) {
        words.Too_Many = true;
        return;
    }
    words.Typed_Only = words.Holds_Beam_Code;
    words.Names_Values = Names_Values(words);
    for (int k = 0; k < words.Count; ++k) {
        const Block_Word& w = words.List[static_cast<std::size_t>(k)];
        if (w.Kind == Word_Kind::End) break;  // the end of the block
        switch (w.Kind) {
            case Word_Kind::Sequence_Number:
            case Word_Kind::Comment: break;
            case Word_Kind::X:
            case Word_Kind::Y: k = Read_Axis_Word(words, k); break;
            case Word_Kind::I:
            case Word_Kind::J:
            case Word_Kind::R:
            case Word_Kind::F:
            case Word_Kind::H:
            case Word_Kind::Data_Letter: Read_Value_Word(words, w); break;
            default: Read_Code_Word(words, w); break;
        }
    }
    // A G10 with L2 or L20 sets the origin of a work frame.
    if (words.Offset_Data && (words.L == 2 || words.L == 20)) {
        words.Frame_Shift = words.Base_Frame_Shift = true;
        for (int k = 0; k < words.Count; ++k)
            if (words.List[static_cast<std::size_t>(k)].Kind == Word_Kind::Offset_Data)
                Cannot_Follow(words, words.List[static_cast<std::size_t>(k)].Text);
    }
}

}  // namespace marvok
