#include "engine/nc/nc_block_words.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "common/numbers/number_texts.h"
#include "common/text_scans.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

// A word's kind as a bit, so that a word is told to be of any of several
// kinds at one look.
constexpr uint64_t Kind_Bit(Word_Kind kind) { return uint64_t{1} << static_cast<unsigned>(kind); }
static_assert(static_cast<unsigned>(Word_Kind::Unknown) < 64);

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
    double read = 0.0;
    const int16_t code = Check_Number_View(text, true, read);
    if (code != Numeric_OK && code != Numeric_Out_Of_Range) return false;
    value = static_cast<float>(read);
    if (exact) *exact = read;
    return std::isfinite(value);
}

// A whole number after the letter of an F, H or L word, in the 16-bit range.
bool Read_Integer(std::string_view text, int& value) {
    double read = 0.0;
    if (Check_Number_View(text, false, read) != Numeric_OK) return false;
    value = static_cast<int>(read);
    return true;
}

// Splits the block into words; False when it has more than a block may.
bool Split(const Definition& d, std::string_view normalized, Block_Words& words) {
    const Table_Words table(d);
    const std::string_view call_word = table.Word(Table_Words::G22);
    // The sequence number leading the block, its letter and digits, found
    // as Tape_Mark_At finds it; 0 where none leads it. Its word is told by
    // this length below.
    std::size_t number_length = 0;
    if (!normalized.empty() && d.SequenceNoWord.size() == 1 && normalized.front() == d.SequenceNoWord.front()) {
        number_length = 1;
        while (number_length < normalized.size() && normalized[number_length] >= '0' &&
               normalized[number_length] <= '9')
            ++number_length;
    }
    // A tape mark is all of its block: what follows the "%" on its line is
    // no word a control reads. A number written before it is its own.
    if (Is_Tape_Mark_Block(normalized.substr(number_length))) {
        const std::size_t mark = number_length;
        words.Tape_Mark = true;
        if (mark > 0) words.List[static_cast<std::size_t>(words.Count++)] = Classify(d, table, normalized.substr(0, mark));
        words.List[static_cast<std::size_t>(words.Count++)] = Classify(d, table, normalized.substr(mark));
        return true;
    }
    std::string_view rest = normalized;
    bool leading = true;
    // A named O word leading the block ("O<HOLE>" of "O<HOLE>CALL", as
    // LinuxCNC writes one) runs to its ">": the letters of the name are no
    // words of their own, however long it is.
    if (Begins_With(rest, "O<")) {
        const std::size_t close = rest.find('>');
        const std::size_t end = close == std::string_view::npos ? rest.size() : close + 1;
        words.List[static_cast<std::size_t>(words.Count++)] = Classify(d, table, rest.substr(0, end));
        rest.remove_prefix(end);
        leading = false;
    }
    // A beam code in force begins with its first character (see
    // Beam_Code_May_Begin): a word that begins otherwise is told at one
    // look. -1 for a code not set, which begins nowhere.
    const int on_begins = d.BeamON_NC_Code.empty() ? -1 : static_cast<unsigned char>(d.BeamON_NC_Code.front());
    const int off_begins = d.BeamOFF_NC_Code.empty() ? -1 : static_cast<unsigned char>(d.BeamOFF_NC_Code.front());
    // A word names the call word only where it is as long, or where both
    // are G words (see Same_Code_Word).
    auto g_word = [](std::string_view w) { return w.size() >= 2 && (w[0] == 'G' || w[0] == 'g'); };
    const bool call_word_is_g = g_word(call_word);
    while (!rest.empty()) {
        // The beam codes the builder puts into a typed block are taken
        // out, so that the words around them are read as the block had
        // them; the beam state follows them in the modal update at the end.
        const int front = static_cast<unsigned char>(rest.front());
        if (front == on_begins || front == off_begins) {
            if (const std::string* code = Take_Beam_Code_At(d, rest)) {
                words.Holds_Beam_Code = words.Beam_Code_Found = true;
                // Both codes alike (the settings warn of it), the beam-off reads last.
                words.Beam_Code_On = code == &d.BeamON_NC_Code && d.BeamON_NC_Code != d.BeamOFF_NC_Code;
                leading = false;
                continue;
            }
        }
        const std::string_view before = rest;
        std::string_view w = Next_Word(rest);
        // The beam codes of the other material, or of the other beam state
        // when the editor is set otherwise than the program was written:
        // calls of the editor's own that move nothing.
        if ((w.size() == call_word.size() || (call_word_is_g && g_word(w))) && Same_Code_Word(w, call_word)) {
            std::string_view code = before;
            if (Take_Configured_Beam_Code(d, code)) {
                rest = code;
                words.Holds_Beam_Code = true;
                leading = false;
                continue;
            }
        }
        // A sequence number is the number word and its digits only: a mark
        // written straight after it ("N0014%;") is a word of its own.
        std::string_view after_number;
        if (Is_Sequence_Number(d, w)) {
            // The number leading the block was measured above.
            const bool at_front = before.data() == normalized.data() && number_length > 0;
            after_number = w.substr(at_front ? number_length : Sequence_Number_Length(w));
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
        const Block_Word& read = words.List[static_cast<std::size_t>(words.Count++)] = Classify(d, table, w);
        words.Calls_Or_Jumps |= read.Names != Names_By::Nothing;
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

// After the word the tool may stand anywhere; the first such word is the
// one named.
void Loses_Tool(Block_Words& words, std::string_view w) {
    words.Tool_Lost = true;
    if (words.Lost_By.empty()) words.Lost_By = w;
}

// Whether a word of the block makes its X, Y, I, J, R, P and L values of
// their own rather than a point the tool goes to.
bool Names_Values(const Block_Words& words) {
    constexpr uint64_t values = Kind_Bit(Word_Kind::Set_Origin) | Kind_Bit(Word_Kind::Cancel_Origin) |
                                Kind_Bit(Word_Kind::Dwell) | Kind_Bit(Word_Kind::Offset_Data) |
                                Kind_Bit(Word_Kind::Frame_Shift) | Kind_Bit(Word_Kind::Local_Shift) |
                                Kind_Bit(Word_Kind::Values_Lose_Tool);
    constexpr uint64_t foreign = Kind_Bit(Word_Kind::Foreign_On) | Kind_Bit(Word_Kind::Foreign_Off);
    for (int k = 0; k < words.Count; ++k) {
        const Block_Word& w = words.List[static_cast<std::size_t>(k)];
        const uint64_t kind = Kind_Bit(w.Kind);
        if ((kind & values) != 0) return true;
        const bool transform =
            (kind & foreign) != 0 && (w.Value & (Foreign_Rotation | Foreign_Scaling | Foreign_Mirror)) != 0;
        if (transform) return true;
    }
    return false;
}

// An X or Y word at `k`. A variable after it ("X#1", split into two words)
// is taken with it; returns the index of the last word taken.
int Read_Axis_Word(Block_Words& words, int k, bool read_value) {
    const Block_Word& w = words.List[static_cast<std::size_t>(k)];
    const std::string_view n = w.Text.substr(1);
    Axis_Value& axis = w.Kind == Word_Kind::X ? words.X : words.Y;
    if (n.empty()) {
        // A variable names a point the reader cannot read; so does an axis
        // with no number after it ("Y;"), which one control reads as 0 and
        // another refuses.
        axis.Given = true;
        axis.Readable = false;
        const bool variable = k + 1 < words.Count && Begins_With(words.List[static_cast<std::size_t>(k + 1)].Text, "#");
        if (!variable) {
            Cannot_Follow(words, w.Text);
            return k;
        }
        const std::string_view next = words.List[static_cast<std::size_t>(k + 1)].Text;
        Cannot_Follow(words, std::string_view(w.Text.data(), w.Text.size() + next.size()));
        return k + 1;
    }
    axis.Given = true;
    float value = 0.0f;
    if (read_value && !Read_Decimal(n, value, &axis.Value)) {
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
        case Word_Kind::J: {
            Axis_Value& written = w.Kind == Word_Kind::I ? words.I_Word : words.J_Word;
            written.Given = true;
            if (!Read_Decimal(n, value, &written.Value)) {
                written.Readable = false;
                words.Not_Convertible = true;
            } else if (value != 0.0f) {
                (w.Kind == Word_Kind::I ? words.I : words.J) = value;
                (w.Kind == Word_Kind::I ? words.I_Given : words.J_Given) = true;
            }
            break;
        }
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

// The first word after which nothing runs in the order it stands.
void Ends_Program_By(Block_Words& words, std::string_view w) {
    words.Ends_Program = true;
    if (words.Ends_By.empty()) words.Ends_By = w;
}

// The word that changes how later blocks are read is named once, the first.
void Changes_Reading(Block_Words& words, std::string_view w) {
    if (words.Changes_Reading.empty()) words.Changes_Reading = w;
}

// What the block says about itself as a whole, that some words are read by.
struct Block_Context {
    bool Names_Program = false;  // a P word: M98 calls, M99 jumps
    bool Names_Block_By_H = false;  // an H word: M98 calls the block it names
    bool Names_Block_By_Q = false;  // a Q word: M98 calls the block it names
    // Another word of the block than G54 takes the P as its value: a dwell,
    // G10, a call or jump, a cycle, or a setting such as G64's tolerance.
    bool P_Owned = false;
    bool P_Is_A_Setting = false;  // ... and the P only sets how the machine runs
    const Program_Progress* Progress = nullptr;  // how far the program ran before this block
    bool Statement = false;       // a macro statement: an O word of it names no program
    // The values are read, not only which words name them.
    bool Read_Values = true;
};

// Whether the word takes a P as a value of its own. G05, G05.1, G08 and G64
// take it as a setting of how the machine runs (look-ahead, tolerance).
bool Takes_P(const Block_Word& w, bool& setting) {
    switch (w.Kind) {
        case Word_Kind::Dwell: case Word_Kind::Offset_Data: case Word_Kind::Call: case Word_Kind::Call_With_P:
        case Word_Kind::Jump_With_P: case Word_Kind::Branch_With_P: case Word_Kind::Flow:
            return true;
        case Word_Kind::Foreign_On: return (w.Value & (Foreign_Canned_Cycle | Foreign_Modal_Call)) != 0;
        default: break;
    }
    // The settings are words that leave X and Y as they are, or G05.
    if ((w.Kind != Word_Kind::Read_On && w.Kind != Word_Kind::Other_Motion) || w.Text[0] != 'G') return false;
    const std::optional<G_Number> g = Read_G_Number(w.Text);
    if (!g) return false;
    setting = (g->Whole == 64 || g->Whole == 8 || g->Whole == 5) && (g->Decimal < 0 || (g->Whole == 5 && g->Decimal == 1));
    return setting;
}

// A word that moves or shifts the frame, or names values of its own.
void Read_Frame_Word(Block_Words& words, const Block_Word& w) {
    switch (w.Kind) {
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
            Changes_Reading(words, w.Text);
            break;
        case Word_Kind::Local_Shift:
            // Judged with its values once the block is read.
            words.Local_Shift = true;
            words.Typed_Only = true;
            break;
        default: break;
    }
}

// Whether the block names where a call or jump word goes (see Names_By).
bool Names_Where(const Block_Word& w, const Block_Context& context) {
    return context.Names_Program || (w.Names == Names_By::Program_By_P_Or_Block_By_H_Or_Q &&
                                     (context.Names_Block_By_H || context.Names_Block_By_Q));
}

// A word that calls, jumps or ends the program: which blocks run after it,
// or where it leaves the tool, the reader cannot follow.
void Read_Flow_Word(Block_Words& words, const Block_Word& w, const Block_Context& context) {
    switch (w.Kind) {
        case Word_Kind::Call_With_P:
            if (!Names_Where(w, context)) {
                words.Typed_Only = true;
                break;
            }
            [[fallthrough]];
        case Word_Kind::Call:
            words.Calls = true;
            [[fallthrough]];
        case Word_Kind::No_Class:
        case Word_Kind::Values_Lose_Tool:
            Loses_Tool(words, w.Text);
            Cannot_Follow(words, w.Text);
            Changes_Reading(words, w.Text);
            break;
        case Word_Kind::Jump_With_P:
            if (!context.Names_Program) {
                // A return, or a restart of the main program: nothing after
                // it runs in the order it stands, unless it is the
                // machine's own word.
                words.Typed_Only = true;
                if (w.Value != Own_Word_Without_Target) Ends_Program_By(words, w.Text);
                break;
            }
            [[fallthrough]];
        case Word_Kind::Branch_With_P:
            if (!context.Names_Program) {
                words.Typed_Only = true;
                break;
            }
            [[fallthrough]];
        case Word_Kind::Flow:
            words.Ends_Program = true;
            Cannot_Follow(words, w.Text);
            Changes_Reading(words, w.Text);
            break;
        case Word_Kind::Program_End:
            Ends_Program_By(words, w.Text);
            words.Typed_Only = true;
            break;
        case Word_Kind::Percent:
            // The tape's start before any block; after one, its end.
            if (context.Progress->Begun) Ends_Program_By(words, w.Text);
            words.Typed_Only = true;
            break;
        case Word_Kind::Program_Number:
            // The program's own number reads on: at its head, or after
            // blocks that only set the machine up (a start text of M66,
            // G90, F500 and a G92 before it). Once the body has begun,
            // another program begins: its blocks run only where they are
            // called, this one among them.
            if (!context.Progress->Body || context.Statement || !At_Block_Head(words, w)) {
                words.Typed_Only = true;
                break;
            }
            words.Ends_Program = true;
            Cannot_Follow(words, w.Text);
            break;
        default: break;
    }
}

// Whether the block names an axis of the machine: X or Y, or Z, A, B, C,
// U, V or W, which move nothing the drawing shows.
bool Names_An_Axis(const Block_Words& words) {
    for (int k = 0; k < words.Count; ++k) {
        const Block_Word& w = words.List[static_cast<std::size_t>(k)];
        if (w.Kind == Word_Kind::X || w.Kind == Word_Kind::Y) return true;
        if (w.Kind != Word_Kind::Comment && !w.Text.empty() &&
            std::string_view("ZABCUVW").find(w.Text[0]) != std::string_view::npos)
            return true;
    }
    return false;
}

// A return to the reference point, or a move in the machine's own frame:
// G27 to G30 and G53, also written with a decimal.
bool Is_Return(const Block_Word& w) {
    const std::optional<G_Number> g = Read_G_Number(w.Text);
    return g && ((g->Whole >= 27 && g->Whole <= 30) || g->Whole == 53);
}

// A code word: what it puts in force.
void Read_Code_Word(Block_Words& words, const Block_Word& w, const Block_Context& context) {
    switch (w.Kind) {
        case Word_Kind::Motion:
            words.Motion = words.Operation = w.Value;
            // A motion word ends a canned cycle as G80 does.
            words.Foreign_Modes &= static_cast<uint16_t>(~Foreign_Canned_Cycle);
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
            words.Foreign_Modes &= static_cast<uint16_t>(~Foreign_Distance_Unknown);
            words.Typed_Only = true;
            break;
        case Word_Kind::Arc_Centre_Mode:
            words.Arc_Centre_Absolute = static_cast<int8_t>(w.Value);
            words.Typed_Only = true;
            if (w.Value == 1) Changes_Reading(words, w.Text);
            break;
        case Word_Kind::Foreign_On:
            words.Foreign_Modes |= static_cast<uint16_t>(w.Value);
            if (w.Value == Foreign_Inch_Values) words.Inch = 1;
            words.Punch_Words |= w.Punch != Punch_Reading::None;
            Cannot_Follow(words, w.Text);
            Changes_Reading(words, w.Text);
            break;
        case Word_Kind::Foreign_Off:
            words.Punch_Words |= w.Punch != Punch_Reading::None;
            // G54 with a P no other word of the block takes chooses an
            // extended work frame (G54 P1 is G54.1 P1): the frame moves by
            // what the reader does not follow.
            if (w.Value == Foreign_Work_Frame && context.Names_Program && !context.P_Owned) {
                words.Frame_Shift = words.Base_Frame_Shift = true;
                Cannot_Follow(words, w.Text);
                Changes_Reading(words, w.Text);
                break;
            }
            words.Foreign_Modes &= static_cast<uint16_t>(~w.Value);
            if (w.Value == Foreign_Inch_Values) words.Inch = 0;
            words.Typed_Only = true;
            break;
        case Word_Kind::Read_On:
            words.Typed_Only = true;
            words.Beam_Off_After |= w.Value == Beam_Off_After_Block && w.Text[0] == 'M';
            words.Punch_Words |= w.Punch != Punch_Reading::None;
            words.Names_Other_Axis |= w.Text[0] == 'Z';
            break;
        case Word_Kind::Entry_End:
            words.Ends_Parameter_Entry = true;
            words.Typed_Only = true;
            break;
        case Word_Kind::Other_Motion:
            if (words.Other_Motion.empty()) words.Other_Motion = w.Text;
            words.Not_Convertible = true;
            break;
        case Word_Kind::Unplaced_Move:
            // A return to the reference point naming no axis ("G28;",
            // "G91G28;") takes every axis home on one control and moves
            // none on another.
            if (w.Value == 1 && !Names_An_Axis(words)) Loses_Tool(words, w.Text);
            words.Punch_Words |= w.Punch != Punch_Reading::None;
            words.Returns |= Is_Return(w);
            Cannot_Follow(words, w.Text);
            break;
        case Word_Kind::Unknown:
            words.Names_Other_Axis |= std::string_view("ABCUVW").find(w.Text[0]) != std::string_view::npos;
            Cannot_Follow(words, w.Text);
            break;
        default:
            Read_Frame_Word(words, w);
            Read_Flow_Word(words, w, context);
            break;
    }
}

// Where the first "GOTO" at or after `from` stands in the text, as
// find("GOTO", from) tells; npos where none does. Its "T" is looked for,
// several characters at a look: few blocks hold one.
std::size_t Find_Goto(std::string_view text, std::size_t from) {
    const std::size_t size = text.size();
    if (size < 4 || from > size - 4) return std::string_view::npos;
    // The "T" of a GOTO at `from` or later stands two characters on, and
    // before the last character.
    for (std::size_t t = from + 2; t + 1 < size; ++t) {
        t = Find_First_Of<'T'>(text.data(), t, size - 1);
        if (t == size - 1) break;
        if (text[t - 2] == 'G' && text[t - 1] == 'O' && text[t + 1] == 'O') return t - 2;
    }
    return std::string_view::npos;
}

// A macro statement: a branch or loop (GOTO, IF, WHILE, DO, END), a
// sub-program block of the O-word form (O100 SUB, O100 IF ...: only its
// keywords make one, so "O1234 G90 G17" is a program number and a block),
// or a call of that form (O100 CALL). Which blocks run after it, or where a call
// leaves the tool, is not known. `body` is the normalized block after its
// number. True when the block is one.
bool Read_Macro_Statement(Block_Words& words, std::string_view body) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // GOTO anywhere outside a comment, alone or after IF [...]: the block it
    // names by the number written after it.
    std::size_t goto_at = Find_Goto(body, 0);
    while (goto_at != std::string_view::npos && Comment_Left_Open(body.substr(0, goto_at)))
        goto_at = Find_Goto(body, goto_at + 1);
    if (goto_at != std::string_view::npos) words.Gotos = body.substr(goto_at);
    // Every keyword begins with one of these letters: most blocks begin
    // with another, and are told so at one look.
    const char lead = body.empty() ? '\0' : body.front();
    if (lead != 'I' && lead != 'W' && lead != 'D' && lead != 'E' && lead != 'O' && goto_at == std::string_view::npos)
        return false;
    std::string_view named;
    bool call = false;
    if (Begins_With(body, "IF[")) named = body.substr(0, 2);
    else if (Begins_With(body, "WHILE[")) named = body.substr(0, 5);
    else if ((Begins_With(body, "DO") && body.size() > 2 && digit(body[2])) ||
             (Begins_With(body, "END") && body.size() > 3 && digit(body[3])))
        named = body.substr(0, body.find_first_of("0123456789"));
    else if (const std::string_view keyword = Begins_With(body, "O") ? O_Word_Keyword(body) : std::string_view{};
             !keyword.empty()) {
        named = body.substr(0, static_cast<std::size_t>(keyword.data() + keyword.size() - body.data()));
        call = Same_Word(keyword, "CALL");
    }
    if (named.empty() && goto_at != std::string_view::npos) named = body.substr(goto_at, 4);
    if (named.empty()) return false;
    if (call) words.Tool_Lost = words.Calls = true;
    else words.Ends_Program = true;
    // The statement is what the block is: it is named rather than a letter
    // of it read as a word (the "G" of GOTO).
    words.Not_Convertible = true;
    words.Unfollowed = named;
    words.Lost_By = named;
    words.Changes_Reading = named;
    return true;
}

// A G52 names the local shift on the axes it names. Naming zero where the
// shift is known to be zero changes nothing; any other shift moves the
// frame by what the reader does not follow.
void Judge_Local_Shift(Block_Words& words, const NC_Modal_State& state) {
    auto zero = [](const Axis_Value& a) { return !a.Given || (a.Readable && a.Value == 0.0); };
    const bool names_zero = zero(words.X) && zero(words.Y);
    if (names_zero && state.Local_Shift_Zero) {
        words.Local_Shift_Zero_After = true;
        return;
    }
    words.Local_Shift_Zero_After = names_zero && words.X.Given && words.Y.Given;
    words.Frame_Shift = words.Base_Frame_Shift = true;
    for (int k = 0; k < words.Count; ++k) {
        const Block_Word& w = words.List[static_cast<std::size_t>(k)];
        if (w.Kind != Word_Kind::Local_Shift) continue;
        Cannot_Follow(words, w.Text);
        Changes_Reading(words, w.Text);
        break;
    }
}

// A G10 by its L: with L2 or L20 it sets the origin of a work frame; with
// L50 or L52 it makes the lines after it, up to a G11, data of the
// parameters it sets (see In_Parameter_Entry_After).
void Judge_Offset_Data(Block_Words& words) {
    const bool frame = words.L == 2 || words.L == 20;
    if (!frame && words.L != 50 && words.L != 52) return;
    if (frame) words.Frame_Shift = words.Base_Frame_Shift = true;
    else words.Begins_Parameter_Entry = true;
    for (int k = 0; k < words.Count; ++k) {
        const Block_Word& w = words.List[static_cast<std::size_t>(k)];
        if (w.Kind != Word_Kind::Offset_Data) continue;
        if (frame) Cannot_Follow(words, w.Text);
        Changes_Reading(words, w.Text);
    }
}

// Whether the block names a value of a punch's pattern: I, J, K, P or Q
// (the radius, angles, pitches and counts of its holes).
bool Names_Pattern_Values(const Block_Words& words) {
    for (int k = 0; k < words.Count; ++k) {
        const Block_Word& w = words.List[static_cast<std::size_t>(k)];
        if (w.Kind != Word_Kind::Comment && !w.Text.empty() &&
            std::string_view("IJKPQ").find(w.Text[0]) != std::string_view::npos)
            return true;
    }
    return false;
}

// The words a turret punch reads as a pattern of holes or a move of its
// head or sheet (see Punch_Reading), judged by what their block names: where
// the head may have gone elsewhere than a mill takes it, the tool is lost,
// and a punch's new origin named loses the frame too.
void Judge_Punch_Words(Block_Words& words) {
    for (int k = 0; k < words.Count; ++k) {
        const Block_Word& w = words.List[static_cast<std::size_t>(k)];
        bool lost = false;
        switch (w.Punch) {
            case Punch_Reading::None: break;
            case Punch_Reading::Pattern: lost = Names_Pattern_Values(words); break;
            case Punch_Reading::Moves: lost = true; break;
            case Punch_Reading::Origin:
                // A mill goes to the point named, a punch takes it for its
                // origin.
                if (!words.X.Given && !words.Y.Given) break;
                lost = true;
                words.Names_Values = true;
                words.Frame_Shift = words.Base_Frame_Shift = true;
                Changes_Reading(words, w.Text);
                break;
        }
        if (!lost) continue;
        Loses_Tool(words, w.Text);
        Cannot_Follow(words, w.Text);
    }
}

// The body a call names, as the word table tells it (see Names_By), to look
// it up (see Called_Body): a program by a plain number, whose last four
// digits a longer P with no L names (P00021000 calls 1000 twice), or a
// block of this program by the plain number that leads it. -1 where the
// call names a block of another program, a number worked out by the
// control, or none.
int32_t Called_Body_Of(const Block_Words& words) {
    const bool block = words.Block_Target.Given && !words.Program_Target.Given;
    if (!block && (!words.Program_Target.Given || words.Block_Target.Given)) return -1;
    std::string_view p = block ? words.Block_Target.Text : words.Program_Target.Text;
    if (p.empty() || p.size() > 9 || p.find_first_not_of("0123456789") != std::string_view::npos) return -1;
    if (!block && p.size() > 4 && !words.Call_Count_Given) p = p.substr(p.size() - 4);
    int32_t number = 0;
    for (const char c : p) number = number * 10 + (c - '0');
    return block ? Called_Body::Block(number) : Called_Body::Program(number);
}

// What the block says about itself as a whole, from all its words.
Block_Context Read_Context(const Block_Words& words, const Program_Progress& progress, Block_Values values,
                           bool& begins_program) {
    Block_Context context;
    context.Progress = &progress;
    context.Read_Values = values == Block_Values::All;
    begins_program = words.Holds_Beam_Code;
    // Any word but a number, a program's number, a "%" and a comment
    // makes the block one that runs.
    constexpr uint64_t runs_nothing = Kind_Bit(Word_Kind::Sequence_Number) | Kind_Bit(Word_Kind::Percent) |
                                      Kind_Bit(Word_Kind::Comment) | Kind_Bit(Word_Kind::Program_Number);
    // The kinds of word that tell more of the block than that: the values
    // and the words that may take a P (see Takes_P). Most words are of none.
    constexpr uint64_t telling =
        Kind_Bit(Word_Kind::Data_Letter) | Kind_Bit(Word_Kind::H) | Kind_Bit(Word_Kind::Set_Origin) |
        Kind_Bit(Word_Kind::Dwell) | Kind_Bit(Word_Kind::Offset_Data) | Kind_Bit(Word_Kind::Call) |
        Kind_Bit(Word_Kind::Call_With_P) | Kind_Bit(Word_Kind::Jump_With_P) | Kind_Bit(Word_Kind::Branch_With_P) |
        Kind_Bit(Word_Kind::Flow) | Kind_Bit(Word_Kind::Foreign_On) | Kind_Bit(Word_Kind::Read_On) |
        Kind_Bit(Word_Kind::Other_Motion);
    for (int k = 0; k < words.Count; ++k) {
        const Block_Word& w = words.List[static_cast<std::size_t>(k)];
        if (w.Kind == Word_Kind::End) break;
        const uint64_t kind = Kind_Bit(w.Kind);
        if ((runs_nothing & kind) == 0) begins_program = true;
        if ((telling & kind) == 0) continue;
        if (w.Kind == Word_Kind::Data_Letter) {
            if (w.Text[0] == 'P') context.Names_Program = true;
            else if (w.Text[0] == 'Q') context.Names_Block_By_Q = true;
        } else if (w.Kind == Word_Kind::H) {
            context.Names_Block_By_H = true;
        }
        bool setting = false;
        if (Takes_P(w, setting)) {
            context.P_Owned = true;
            context.P_Is_A_Setting = context.P_Is_A_Setting || setting;
        }
        // The point a G92 names is a modal value.
        if (w.Kind == Word_Kind::Set_Origin) context.Read_Values = true;
    }
    return context;
}

// A value word with a comment where its number should be ("X(OLD)140."):
// controls differ in how they read it, so the reader names no value and
// cannot follow it. True when the word at `k` is one.
bool Comment_Within_Value(Block_Words& words, int k) {
    const Block_Word& w = words.List[static_cast<std::size_t>(k)];
    if (w.Text.size() != 1) return false;
    const bool value_word = w.Kind == Word_Kind::X || w.Kind == Word_Kind::Y || w.Kind == Word_Kind::I ||
                            w.Kind == Word_Kind::J || w.Kind == Word_Kind::R;
    if (!value_word || w.Text.size() != 1 || k + 1 >= words.Count ||
        words.List[static_cast<std::size_t>(k + 1)].Kind != Word_Kind::Comment)
        return false;
    if (w.Kind == Word_Kind::X || w.Kind == Word_Kind::Y) {
        Axis_Value& axis = w.Kind == Word_Kind::X ? words.X : words.Y;
        axis.Given = true;
        axis.Readable = false;
    }
    Cannot_Follow(words, w.Text);
    return true;
}

void Read_Each_Word(Block_Words& words, const Block_Context& context) {
    for (int k = 0; k < words.Count; ++k) {
        const Block_Word& w = words.List[static_cast<std::size_t>(k)];
        if (w.Kind == Word_Kind::End) break;  // the end of the block
        if (Comment_Within_Value(words, k)) continue;
        switch (w.Kind) {
            case Word_Kind::Sequence_Number: break;
            case Word_Kind::Comment:
                // A comment within a block: the block stays typed code, kept
                // as written, so that the comment is saved where it stood.
                words.Typed_Only = true;
                break;
            case Word_Kind::X:
            case Word_Kind::Y: k = Read_Axis_Word(words, k, context.Read_Values); break;
            case Word_Kind::Data_Letter:
                // The P of G64 and the like sets how the machine runs.
                if (w.Text[0] == 'P' && context.P_Is_A_Setting) words.Typed_Only = true;
                else if (context.Read_Values) Read_Value_Word(words, w);
                break;
            case Word_Kind::I:
            case Word_Kind::J:
            case Word_Kind::R:
            case Word_Kind::F:
            case Word_Kind::H:
                if (context.Read_Values) Read_Value_Word(words, w);
                break;
            default: Read_Code_Word(words, w, context); break;
        }
    }
}

// Where the block's calls and jumps go: the word that names where each
// goes, the first P, and for M98 the first H, or else the first Q (with a
// P, the block of the program called that the call begins at); an L tells
// how often a program is called.
void Read_Targets(Block_Words& words) {
    if (!words.Calls_Or_Jumps) return;
    const Block_Word *p = nullptr, *h = nullptr, *q = nullptr;
    for (int k = 0; k < words.Count; ++k) {
        const Block_Word& w = words.List[static_cast<std::size_t>(k)];
        if (w.Kind == Word_Kind::Data_Letter && w.Text[0] == 'P' && !p) p = &w;
        else if (w.Kind == Word_Kind::Data_Letter && w.Text[0] == 'L') words.Call_Count_Given = true;
        else if (w.Kind == Word_Kind::Data_Letter && w.Text[0] == 'Q' && !q) q = &w;
        else if (w.Kind == Word_Kind::H && !h) h = &w;
    }
    if (!h) h = q;
    for (int k = 0; k < words.Count; ++k) {
        const Block_Word& w = words.List[static_cast<std::size_t>(k)];
        switch (w.Names) {
            case Names_By::Nothing: break;
            case Names_By::Program_By_P:
                if (p) words.Program_Target = {true, p->Text.substr(1)};
                break;
            case Names_By::Block_By_P:
                if (p) words.Block_Target = {true, p->Text.substr(1)};
                break;
            case Names_By::Program_By_P_Or_Block_By_H_Or_Q:
                if (p) words.Program_Target = {true, p->Text.substr(1)};
                words.Count_In_P = p != nullptr;
                if (h) words.Block_Target = {true, h->Text.substr(1)};
                break;
        }
    }
}

}  // namespace

bool Is_Bare_Block(const Definition& d, const Block_Words& words, std::string_view tail) {
    // Most blocks name their motion word: a G word.
    if (words.Motion >= 0 || words.Too_Many || words.Holds_Beam_Code || words.Tape_Mark || tail.size() > 1)
        return false;
    if (words.Count > 0 && First_Char_Is(words.List[0].Text, d.BlockDeleteWord)) return false;
    for (int k = 0; k < words.Count; ++k) {
        const Block_Word& w = words.List[static_cast<std::size_t>(k)];
        if (w.Kind == Word_Kind::Sequence_Number || w.Kind == Word_Kind::Comment) return false;
        if (!w.Text.empty() && w.Text[0] == 'G') return false;
    }
    return true;
}

Block_Words Read_Block_Words(const Definition& d, std::string_view normalized, const NC_Modal_State& state,
                             const Program_Progress& progress, const NC_Line& line, Block_Values values) {
    Block_Words words;
    Read_Block_Words(words, d, normalized, state, progress, line, values);
    return words;
}

void Read_Block_Words(Block_Words& words, const Definition& d, std::string_view normalized,
                      const NC_Modal_State& state, const Program_Progress& progress, const NC_Line& line,
                      Block_Values values) {
    words.Foreign_Modes = state.Foreign_Modes;
    if (!Split(d, normalized, words)) {
        words.Too_Many = true;
        return;
    }
    words.Typed_Only = words.Holds_Beam_Code;
    words.Names_Values = Names_Values(words);
    Block_Context context = Read_Context(words, progress, values, words.Begins_Program);
    // A macro statement is named by its keyword, before the letters it is
    // written with are read as words ("GOTO", not "G").
    context.Statement = !words.Tape_Mark && Read_Macro_Statement(words, words.Numbered ? words.After_Number : normalized);
    Read_Each_Word(words, context);
    Read_Targets(words);
    if (words.Calls) words.Called_Program = Called_Body_Of(words);
    if (words.Offset_Data) Judge_Offset_Data(words);
    if (words.Local_Shift) Judge_Local_Shift(words, state);
    if (words.Punch_Words) Judge_Punch_Words(words);
    if (line.Kind != NC_Line_Tail::Nothing) Read_Line_Tail(d, line, state, words);
}

std::optional<double> Axis_Word_Value(std::string_view written) {
    std::string digits;
    std::string_view number = written;
    if (std::find_if(written.begin(), written.end(), Is_Passed_Over) != written.end()) {
        for (const char c : written)
            if (!Is_Passed_Over(c)) digits += c;
        number = digits;
    }
    float value = 0.0f;
    double exact = 0.0;
    if (!Read_Decimal(number, value, &exact)) return std::nullopt;
    return exact;
}

}  // namespace marvok
