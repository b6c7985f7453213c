#include "engine/nc/nc_word_classes.h"

#include <optional>
#include <string>

#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

// What a G word of the controller's that no table role names does, by its
// number. Every word of the controller's standard set has a class: followed
// (G90.1 and G91.1 beside the table's words), held until undone (a foreign
// mode), moving the tool to a place the drawing cannot name, or leaving X,
// Y, I, J and R as they are. Where two controllers give one number two
// meanings the class that guesses least is taken: G05 is this machine's
// sine interpolation, G62 its mirror, G22 its call. A word of no class
// leaves the tool where the drawing cannot tell.
// A word is left to read on only where no common control (a Fanuc-style
// mill or lathe, LinuxCNC, a turret punch) reads it as moving the head, or
// as changing what the X and Y of later blocks mean: a word whose X and Y
// are values of that kind (G10.9, G101 to G110) loses the tool. The
// words a turret punch reads as a pattern of holes or a move of its head or
// sheet keep the class a mill gives them, and the punch's reading beside it
// (see Punch_Reading): G25, G26, G29, G36, G37, G50, G66 to G69, G76, G93
// and G98.
struct G_Class {
    Word_Kind Kind;
    int16_t Value = 0;
    Punch_Reading Punch = Punch_Reading::None;
    Names_By Names = Names_By::Nothing;
};

G_Class Class_Of_Decimal_G(const G_Number& g) {
    switch (g.Whole * 10 + (g.Decimal < 10 ? g.Decimal : 10)) {
        case 51: case 52: case 62: return {Word_Kind::Other_Motion};  // splines, NURBS
        case 54: return {Word_Kind::Read_On};  // servo settings
        case 109: return {Word_Kind::Values_Lose_Tool};  // X names radius or diameter from now on
        case 106: return {Word_Kind::Unplaced_Move};                  // retract and recover
        case 121: return {Word_Kind::Foreign_On, Foreign_Polar_Interpolation};
        case 131: return {Word_Kind::Foreign_Off, Foreign_Polar_Interpolation};
        case 171: case 181: case 191: return {Word_Kind::Foreign_On, Foreign_Plane};
        case 281: case 282: case 283: case 301: case 302: case 311: case 312: case 313: case 314: case 318: case 319:
        case 331: case 382: case 383: case 384: case 385: case 391: case 392:
            return {Word_Kind::Unplaced_Move};
        case 401: case 411: case 421: case 431: return {Word_Kind::Read_On};  // normal direction, tool length
        case 501: return {Word_Kind::Foreign_Off, Foreign_Mirror};
        case 511: return {Word_Kind::Foreign_On, Foreign_Mirror};
        case 502: return {Word_Kind::Foreign_Off, Foreign_Polygon};
        case 512: return {Word_Kind::Foreign_On, Foreign_Polygon};
        case 611: return {Word_Kind::Read_On};
        case 661: return {Word_Kind::Foreign_On, Foreign_Modal_Call, Punch_Reading::None, Names_By::Program_By_P};
        case 682: case 683: case 684: return {Word_Kind::Foreign_On, Foreign_Rotation};
        case 721: case 722: return {Word_Kind::Call};  // figure copy
        case 901: return {Word_Kind::Arc_Centre_Mode, 1};
        case 911: return {Word_Kind::Arc_Centre_Mode, 0};
        default: break;
    }
    // Motion words written with a decimal (G02.2 and the like), and the
    // extra work frames (G54.1 P1, G59.1 and the like).
    if (g.Whole <= 3) return {Word_Kind::Other_Motion};
    if (g.Whole >= 54 && g.Whole <= 59) return {Word_Kind::Frame_Shift, 1};
    return {Word_Kind::No_Class};
}

G_Class Class_Of_Whole_G(int whole) {
    switch (whole) {
        case 0: case 1: case 2: case 3: case 5: case 12: case 13: return {Word_Kind::Other_Motion};
        case 4: return {Word_Kind::Dwell};
        case 8: case 9: case 14: case 40: case 41: case 42: case 43: case 44: case 49:
        case 61: case 63: case 64: case 94: case 95: case 96: case 97: case 99:
            return {Word_Kind::Read_On};
        case 11: return {Word_Kind::Entry_End};
        // A mirror about a point, an offset's number and the like on other
        // controls; this machine's macro arithmetic.
        case 101: case 102: case 103: case 104: case 105: case 106: case 107: case 108: case 109: case 110:
            return {Word_Kind::Values_Lose_Tool};
        // A mill's spindle speed check off and on; a punch's repositioning
        // of the sheet and its bolt circle.
        case 25: return {Word_Kind::Read_On, 0, Punch_Reading::Moves};
        case 26: return {Word_Kind::Read_On, 0, Punch_Reading::Pattern};
        // A mill's inverse time feed and canned cycle return; a punch's
        // offset of the origin and first part of a layout.
        case 93: case 98: return {Word_Kind::Read_On, 0, Punch_Reading::Origin};
        case 10: return {Word_Kind::Offset_Data};
        case 15: return {Word_Kind::Foreign_Off, Foreign_Polar};
        case 16: return {Word_Kind::Foreign_On, Foreign_Polar};
        case 17: return {Word_Kind::Foreign_Off, Foreign_Plane};
        case 18: case 19: return {Word_Kind::Foreign_On, Foreign_Plane};
        case 20: case 70: return {Word_Kind::Foreign_On, Foreign_Inch_Values};
        case 21: case 71: return {Word_Kind::Foreign_Off, Foreign_Inch_Values};
        case 22: return {Word_Kind::Call};
        case 65: return {Word_Kind::Call, 0, Punch_Reading::None, Names_By::Program_By_P};
        case 28: case 30: return {Word_Kind::Unplaced_Move, 1};  // every axis when it names none
        case 27: case 31: case 33: case 34: case 35: case 38: case 39:
        case 45: case 46: case 47: case 48: case 53: case 60:
            return {Word_Kind::Unplaced_Move};
        // A mill's return from the reference point and a lathe's tool
        // measuring; a punch's arc and grids of holes.
        case 29: case 36: case 37: return {Word_Kind::Unplaced_Move, 0, Punch_Reading::Pattern};
        // A mill's scaling off; a punch's return to the origin.
        case 50: return {Word_Kind::Foreign_Off, Foreign_Scaling, Punch_Reading::Moves};
        case 51: return {Word_Kind::Foreign_On, Foreign_Scaling};
        case 52: return {Word_Kind::Local_Shift};
        case 54: return {Word_Kind::Foreign_Off, Foreign_Work_Frame};
        case 55: case 56: case 57: case 58: case 59: return {Word_Kind::Foreign_On, Foreign_Work_Frame};
        case 62: return {Word_Kind::Foreign_On, Foreign_Mirror};
        // A mill's modal call and rotation, on and off; a punch's shear
        // proof, square and nibbling.
        case 66: return {Word_Kind::Foreign_On, Foreign_Modal_Call, Punch_Reading::Pattern, Names_By::Program_By_P};
        case 67: return {Word_Kind::Foreign_Off, Foreign_Modal_Call, Punch_Reading::Pattern};
        case 68: return {Word_Kind::Foreign_On, Foreign_Rotation, Punch_Reading::Pattern};
        case 69: return {Word_Kind::Foreign_Off, Foreign_Rotation, Punch_Reading::Pattern};
        case 73: case 74: case 81: case 82: case 83: case 84: case 85: case 86: case 87: case 88: case 89:
            return {Word_Kind::Foreign_On, Foreign_Canned_Cycle};
        // A mill's fine boring and a lathe's threading; a punch's parts of a
        // layout.
        case 76: return {Word_Kind::Foreign_On, Foreign_Canned_Cycle, Punch_Reading::Pattern};
        case 80: return {Word_Kind::Foreign_Off, Foreign_Canned_Cycle};
        case 112: return {Word_Kind::Foreign_On, Foreign_Polar_Interpolation};
        case 113: return {Word_Kind::Foreign_Off, Foreign_Polar_Interpolation};
        case 200: case 201: case 202: return {Word_Kind::Flow};  // this machine's branches
        default: return {Word_Kind::No_Class};
    }
}

void Classify_Controller_G_Word(const Definition& d, const Table_Words& table, const G_Number& g, Block_Word& w) {
    if (Is_Origin_Cancel_Word(d, w.Text)) {
        w.Kind = Word_Kind::Cancel_Origin;
        return;
    }
    const std::optional<G_Number> g92 = Read_G_Number(table.Word(Table_Words::G92));
    if (g92 && g92->Decimal < 0 && g.Whole == g92->Whole && g.Decimal >= 0) {
        // G92.2 and G92.3 set the G92 offset aside and take it up again.
        if (g.Decimal == 2 || g.Decimal == 3) w.Kind = Word_Kind::Frame_Shift;
        else w.Kind = Word_Kind::No_Class;
        w.Value = 0;
        return;
    }
    const G_Class c = g.Decimal >= 0 ? Class_Of_Decimal_G(g) : Class_Of_Whole_G(g.Whole);
    w.Kind = c.Kind;
    w.Value = c.Value;
    w.Punch = c.Punch;
    w.Names = c.Names;
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// Whether the operator's code table gives the M word of this number a
// meaning of its own.
bool In_M_Code_Table(const Definition& d, int number) {
    for (const std::string& entry : d.MCord_Table)
        if (!entry.empty() && M_Number(entry) == number) return true;
    return false;
}

Block_Word Class_Of_M_Word(const Definition& d, std::string_view text) {
    Block_Word w{text, Word_Kind::Read_On};
    const int m = M_Number(text);
    const M_Class c = Class_Of_M_Number(m);
    // M97 P n calls the blocks from the one numbered n (Fanuc-compatible
    // mills), unless the code table holds it as a word of the machine's.
    if (m == 97 && In_M_Code_Table(d, m)) return w;
    w.Kind = c.Kind;
    w.Names = c.Names;
    // M99 without a P returns from a body, or starts the main program
    // again, on a control whose code table has no such word; this machine's
    // table holds it as its tracing control off, which ends nothing.
    if (m == 99 && In_M_Code_Table(d, m)) w.Value = Own_Word_Without_Target;
    if (Turns_Beam_Off_After_Block(d, text)) w.Value = Beam_Off_After_Block;
    return w;
}

// The kind a word's first character tells alone: the value words, the tape
// mark, the machine's own words (spindle, tool, the Z axis, the offset
// register of G41 and G42: they move nothing in X and Y), and the values
// of a word such as G10, G54.1 or M98 (P, L, Q). No_Class marks the letters whose
// word's number tells (G, M, the program's number O or ":"); any other
// character begins a word the reader does not know.
struct Letter_Kinds {
    Word_Kind Of[256];
    constexpr Letter_Kinds() : Of{} {
        for (Word_Kind& k : Of) k = Word_Kind::Unknown;
        Of['X'] = Word_Kind::X;
        Of['Y'] = Word_Kind::Y;
        Of['I'] = Word_Kind::I;
        Of['J'] = Word_Kind::J;
        Of['R'] = Word_Kind::R;
        Of['F'] = Word_Kind::F;
        Of['H'] = Word_Kind::H;
        Of['%'] = Word_Kind::Percent;
        Of['S'] = Of['T'] = Of['Z'] = Of['D'] = Word_Kind::Read_On;
        Of['P'] = Of['L'] = Of['Q'] = Word_Kind::Data_Letter;
        Of['G'] = Of['M'] = Of['O'] = Of[':'] = Word_Kind::No_Class;
    }
};
constexpr Letter_Kinds Letter_Kind{};

Word_Kind Kind_Of_Letter(char c) { return Letter_Kind.Of[static_cast<unsigned char>(c)]; }

}  // namespace

int M_Number(std::string_view w) {
    if (w.size() < 2 || w.size() > 5) return -1;
    int n = 0;
    for (std::size_t k = 1; k < w.size(); ++k) {
        if (w[k] < '0' || w[k] > '9') return -1;
        n = n * 10 + (w[k] - '0');
    }
    return n;
}

bool Turns_Beam_Off_After_Block(const Definition& d, std::string_view word) {
    constexpr int beam_off_after = 88;
    return !word.empty() && word[0] == 'M' && M_Number(word) == beam_off_after && In_M_Code_Table(d, beam_off_after);
}

M_Class Class_Of_M_Number(int number) {
    switch (number) {
        case 2: case 30: return {Word_Kind::Program_End};
        // A jump to the block P numbers where a condition holds (an input
        // is off): the control may take it or read on.
        case 96: return {Word_Kind::Branch_With_P, Names_By::Block_By_P};
        case 97: return {Word_Kind::Call_With_P, Names_By::Block_By_P};
        // Without a P, an H or a Q, this machine's tracing control.
        case 98: return {Word_Kind::Call_With_P, Names_By::Program_By_P_Or_Block_By_H_Or_Q};
        case 99: return {Word_Kind::Jump_With_P, Names_By::Block_By_P};
        // A call of a program kept outside the control's memory.
        case 198: return {Word_Kind::Call, Names_By::Program_By_P};
        default: return {};
    }
}

namespace {

// The class of the M word at `at` of a normalized block, its number read up
// to the first character that is no digit.
inline M_Class Class_Of_M_At(std::string_view normalized, std::size_t at) {
    std::size_t end = at + 1;
    while (end < normalized.size() && Is_Digit(normalized[end])) ++end;
    return Class_Of_M_Number(M_Number(normalized.substr(at, end - at)));
}

}  // namespace

bool May_Move_The_Tool(std::string_view normalized) {
    for (std::size_t k = 0; k < normalized.size(); ++k) {
        const char c = normalized[k];
        switch (Kind_Of_Letter(c)) {
            case Word_Kind::X: case Word_Kind::Y: case Word_Kind::I: case Word_Kind::J: case Word_Kind::R: return true;
            case Word_Kind::No_Class: {
                // Any G word may, and an O word (a call of the O-word
                // form); a program's number written with ":" ends the
                // program. An M word by its number.
                if (c != 'M') {
                    if (c != ':') return true;
                    break;
                }
                const Word_Kind m = Class_Of_M_At(normalized, k).Kind;
                if (m == Word_Kind::Call || m == Word_Kind::Call_With_P) return true;
                break;
            }
            default: break;
        }
    }
    return false;
}

namespace {

// The class of the G word at `at` of a normalized block by its number, as
// the controller's standard set has it (the code table's words aside); a
// word of no number reads as a word of no class.
G_Class Class_Of_G_At(std::string_view normalized, std::size_t at) {
    std::size_t end = at + 1;
    while (end < normalized.size() && (Is_Digit(normalized[end]) || normalized[end] == '.')) ++end;
    const std::optional<G_Number> g = Read_G_Number(normalized.substr(at, end - at));
    if (!g) return {Word_Kind::No_Class};
    return g->Decimal >= 0 ? Class_Of_Decimal_G(*g) : Class_Of_Whole_G(g->Whole);
}

}  // namespace

bool May_Name_A_Program(std::string_view normalized) {
    for (std::size_t k = 0; k < normalized.size(); ++k) {
        Names_By names = Names_By::Nothing;
        if (normalized[k] == 'M') names = Class_Of_M_At(normalized, k).Names;
        else if (normalized[k] == 'G') names = Class_Of_G_At(normalized, k).Names;
        if (names == Names_By::Program_By_P || names == Names_By::Program_By_P_Or_Block_By_H_Or_Q) return true;
    }
    return false;
}

bool May_Call(const Definition& d, std::string_view normalized) {
    const std::string_view call_word = Code_Word(d.GCord_Table, d.G22_Index);
    for (std::size_t k = 0; k < normalized.size(); ++k) {
        switch (normalized[k]) {
            case 'O': return true;
            case 'M': {
                const Word_Kind m = Class_Of_M_At(normalized, k).Kind;
                if (m == Word_Kind::Call || m == Word_Kind::Call_With_P) return true;
                break;
            }
            case 'G': {
                std::size_t end = k + 1;
                while (end < normalized.size() && (Is_Digit(normalized[end]) || normalized[end] == '.')) ++end;
                if (Same_Code_Word(normalized.substr(k, end - k), call_word)) return true;
                if (Class_Of_G_At(normalized, k).Kind == Word_Kind::Call) return true;
                break;
            }
            default: break;
        }
    }
    return false;
}

bool May_Name_A_Block(std::string_view normalized) {
    if (normalized.find("GOTO") != std::string_view::npos) return true;
    for (std::size_t k = normalized.find('M'); k != std::string_view::npos; k = normalized.find('M', k + 1)) {
        const Names_By names = Class_Of_M_At(normalized, k).Names;
        if (names == Names_By::Block_By_P || names == Names_By::Program_By_P_Or_Block_By_H_Or_Q) return true;
    }
    return false;
}

Block_Word word_classes::Classify_Any(const Definition& d, const Table_Words& table, std::string_view text) {
    Block_Word w{text, Word_Kind::Unknown};
    if (text.empty()) {
        w.Kind = Word_Kind::End;
        return w;
    }
    const std::string_view first = text.substr(0, 1);
    if (first == d.SequenceNoWord) {
        w.Kind = Word_Kind::Sequence_Number;
        return w;
    }
    const Word_Kind by_letter = Kind_Of_Letter(text[0]);
    switch (by_letter) {
        case Word_Kind::X: case Word_Kind::Y: case Word_Kind::I: case Word_Kind::J: case Word_Kind::R:
        case Word_Kind::F: case Word_Kind::H: case Word_Kind::Percent:
            w.Kind = by_letter;
            return w;
        default: break;
    }
    if (first == d.ReferenceBlockWord || first == "(") {
        w.Kind = Word_Kind::Comment;
        return w;
    }
    switch (text[0]) {
        case 'M': return Class_Of_M_Word(d, text);
        // The program's number ("O1000", ":1000"); a named O word ("O<HOLE>")
        // is read with the statement it makes.
        case 'O':
        case ':':
            if (text.size() > 1 && Is_Digit(text[1])) w.Kind = Word_Kind::Program_Number;
            else if (text[0] == 'O') w.Kind = Word_Kind::Read_On;
            return w;
        case 'G': break;
        default:
            w.Kind = by_letter;
            return w;
    }
    // The roles in the order they are looked for, and what each names.
    using Role = Table_Words::Role;
    struct Named {
        Role Role_Of;
        Word_Kind Kind;
        int16_t Value;
    };
    static constexpr Named roles[] = {
        {Role::G00, Word_Kind::Motion, Op_Straight_Move}, {Role::G01, Word_Kind::Motion, Op_Straight_Cut},
        {Role::G02, Word_Kind::Motion, Op_Arc_CW},        {Role::G03, Word_Kind::Motion, Op_Arc_CCW},
        {Role::G13, Word_Kind::Circle_Cut, 0},            {Role::G12, Word_Kind::Circle_Cut, 1},
        {Role::G09, Word_Kind::Exact_Stop, 0},            {Role::G40, Word_Kind::Compensation, 0},
        {Role::G41, Word_Kind::Compensation, 1},          {Role::G42, Word_Kind::Compensation, 2},
        {Role::G90, Word_Kind::Mode, 1},                  {Role::G91, Word_Kind::Mode, 0},
        {Role::G92, Word_Kind::Set_Origin, 0},            {Role::G22, Word_Kind::Call, 0},
    };
    // Most programs write the table's own words: they are found by their
    // text before any number is read. A word the table names otherwise is
    // found by its number, as a controller reads it.
    const Named* found = nullptr;
    for (const Named& r : roles)
        if (Same_Word(text, table.Word(r.Role_Of))) {
            found = &r;
            break;
        }
    if (!found)
        for (const Named& r : roles)
            if (Same_Code_Word(text, table.Word(r.Role_Of))) {
                found = &r;
                break;
            }
    if (found) {
        w.Kind = found->Kind;
        w.Value = found->Value;
        return w;
    }
    if (const std::optional<G_Number> number = Read_G_Number(text)) Classify_Controller_G_Word(d, table, *number, w);
    else w.Kind = Word_Kind::No_Class;
    return w;
}

bool Is_Origin_Cancel_Word(const Definition& d, std::string_view w) {
    const std::optional<G_Number> g92 = Read_G_Number(Code_Word(d.GCord_Table, d.G92_Index));
    return g92 && g92->Decimal < 0 && Is_G_Word(w, g92->Whole, 1);
}

}  // namespace marvok
