// The classes of an NC block's words: what each word does, told first by
// the code table's own words and then by its number, as a controller reads
// it. A word is classed alone; what the block makes of its words is read in
// nc_block_words.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/definition.h"
#include "engine/nc/nc_words.h"

namespace marvok {

// The foreign modes: inch values (G20 or G70, until G21 or G71), an arc
// plane other than X-Y (G18 or G19, until G17), a work frame other than the
// first (G55 to G59, until G54), a rotation (G68, until G69), a scaling
// (G51, until G50) and a mirror (G51.1 or G62, until G50.1) of the points
// named, polar coordinates (G16, until G15), a canned cycle (G73, G74, G76,
// G81 to G89, until G80 or a motion word), polar interpolation (G12.1 or
// G112, until G13.1 or G113), a modal macro call (G66, until G67) and
// polygon turning (G51.2, until G50.2).
inline constexpr uint16_t Foreign_Inch_Values = 1;
inline constexpr uint16_t Foreign_Plane = 2;
inline constexpr uint16_t Foreign_Work_Frame = 4;
inline constexpr uint16_t Foreign_Rotation = 8;
inline constexpr uint16_t Foreign_Scaling = 16;
inline constexpr uint16_t Foreign_Mirror = 32;
inline constexpr uint16_t Foreign_Polar = 64;
inline constexpr uint16_t Foreign_Canned_Cycle = 128;
inline constexpr uint16_t Foreign_Polar_Interpolation = 256;
inline constexpr uint16_t Foreign_Modal_Call = 512;
inline constexpr uint16_t Foreign_Polygon = 1024;
// No word puts this one in force: the paths that reach a block, through a
// body or a return, leave G90 on one and G91 on another, or a body leaves
// the reader not knowing which, until the next G90 or G91.
inline constexpr uint16_t Foreign_Distance_Unknown = 2048;

enum class Word_Kind : uint8_t {
    End,              // the empty word: the block ends there
    Sequence_Number,  // the number word
    X, Y, I, J, R, F, H,
    Comment,          // "(" ... ")" or the comment mark
    Motion,           // G00 to G03 of the code table; Value: the operation
    Circle_Cut,       // G12 or G13 of the table; Value: 1 clockwise (G12), 0 counter-clockwise
    Exact_Stop,       // G09
    Compensation,     // G40, G41, G42; Value: 0, 1, 2
    Mode,             // G90 or G91; Value: 1 absolute, 0 incremental
    Arc_Centre_Mode,  // G90.1 or G91.1; Value: 1 when I and J name the centre itself
    Set_Origin,       // G92: its X and Y name where the tool stands
    Cancel_Origin,    // G92.1: the G92 offset taken away on the axes named
    Dwell,            // G04: its X (or P) is a time
    Offset_Data,      // G10: sets offsets; its X, Y, R, P and L are values
    Entry_End,        // G11: ends a parameter entry (see In_Parameter_Entry_After); its line is the entry's last
    Frame_Shift,      // G54.1 to G59.x, G92.2, G92.3: a frame the reader does not follow;
                      // Value 1 where the frame without the G92 offset moves too
    Local_Shift,      // G52: its X and Y are the local shift of the frame
    Foreign_On,       // a foreign mode put in force; Value: its bit (see NC_Modal_State)
    Foreign_Off,      // a foreign mode ended; Value: its bit
    Read_On,          // words that leave X, Y, I, J and R as they are (M, S, T, Z, D, G94 ...):
                      // the block stays typed code
    Values_Lose_Tool, // G10.9, G101 to G110: its X and Y are values (a mirror's point, a diameter
                      // switch, an offset's number, this machine's macro arguments), and what
                      // the X and Y of later blocks mean is unknown: the tool is lost
    Data_Letter,      // P, L or Q: the values of a word such as G10, G54.1, M96 or M98
    Other_Motion,     // a motion word the table does not write (G02.2 and the like)
    Unplaced_Move,    // G28, G30, G53 and the like: the axes named go where the drawing cannot tell;
                      // Value 1 (G28, G30) where a word naming no axis moves every axis or none
    Call,             // a sub-program or macro call: the tool ends where the drawing cannot tell
    Call_With_P,      // M97, M98: a call when the block names where to (see Names_By); else the
                      // machine's own word
    Jump_With_P,      // M99: a jump when the block names where to (P). Without a P, a return from a
                      // called body, and in the main program a restart from its top: no block after
                      // it runs in the order it stands. Value Own_Word_Without_Target where the code
                      // table holds it as a word of the machine's own (this machine's tracing
                      // control off), which then ends nothing
    Branch_With_P,    // M96: a jump the control takes on a condition, when the block names where to
                      // (P); else the machine's own word
    Program_End,      // M02, M30: no block after it runs
    Flow,             // a branch or loop: which blocks run after it is not known
    Percent,          // "%" and what follows it on its line (see Tape_Mark_At): the tape's start
                      // before any block, its end after one
    Program_Number,   // "O" or ":" and digits: the program's own number at its head; after a
                      // block that runs, another program, whose blocks run only when called
    No_Class,         // a G word of no known class: the tool may be anywhere after it
    Unknown,          // a word the reader does not know
};

// What a turret punch makes of a word that a mill or a lathe reads as
// moving nothing, or as moving only the axes it names: the punch's pattern
// and sheet words take its head where the drawing cannot tell. The tool is
// then lost after the block, whatever else the word does.
enum class Punch_Reading : uint8_t {
    None,
    // A pattern of holes or nibbled strokes (G26 bolt circle, G29 arc, G36
    // and G37 grids, G66 shear proof, G67 square, G68 and G69 nibbling, G76
    // a layout's parts): the head ends at a hole of it, when the block names
    // the pattern's values (I, J, K, P or Q). Without them no control moves.
    Pattern,
    // The head or the sheet moves whatever the block names (G25
    // repositioning, G50 back to the origin).
    Moves,
    // X and Y name a new origin of the punch (G93 offset, G98 a layout's
    // first part) where a mill moves there: with X or Y named, both the
    // frame and the tool are lost.
    Origin,
};

// Where a call or a jump goes, by the word of its block that names it: a
// program of the file by its number (M98 P, M198 P, G65 P, G66 P), or a
// block of this program by the sequence number that leads it (M97 P, M99
// P, M96 P, M98 H, M98 Q). A call of the machine's own programs (G22 L)
// names none of the file.
enum class Names_By : uint8_t {
    Nothing,
    Program_By_P,
    Block_By_P,
    // M98: P a program, H or Q a block (of this program, or of the one P
    // names).
    Program_By_P_Or_Block_By_H_Or_Q,
};

// The Value of a word that calls or jumps where its block names (M99) and
// that the code table holds as a word of the machine's own: without a
// target it is that word.
inline constexpr int16_t Own_Word_Without_Target = 1;

// A place of a block's word list that holds no word reads as the block's
// end; all zero, so that a list is cleared as plain memory.
struct Block_Word {
    std::string_view Text;
    Word_Kind Kind = Word_Kind::End;
    Punch_Reading Punch = Punch_Reading::None;
    Names_By Names = Names_By::Nothing;
    int16_t Value = 0;
};


// The code table's words the reader looks for. Each is looked up where it
// is asked for: most words of a block are no G word, and a G word is
// mostly found among the first roles, so building all of them for every
// block would cost more than the words asked for.
struct Table_Words {
    enum Role { G00, G01, G02, G03, G09, G12, G13, G40, G41, G42, G90, G91, G92, G22, Count };
    explicit Table_Words(const Definition& d) : d_(&d) {}
    // The word of the role, or the empty text when its index lies outside
    // the table (see Code_Word).
    std::string_view Word(Role role) const {
        static constexpr int16_t Definition::*indexes[Count] = {
            &Definition::G00_Index, &Definition::G01_Index, &Definition::G02_Index, &Definition::G03_Index,
            &Definition::G09_Index, &Definition::G12_Index, &Definition::G13_Index, &Definition::G40_Index,
            &Definition::G41_Index, &Definition::G42_Index, &Definition::G90_Index, &Definition::G91_Index,
            &Definition::G92_Index, &Definition::G22_Index};
        const int index = d_->*indexes[role];
        if (index < 0 || index > Max_Code_Table) return {};
        return d_->GCord_Table[static_cast<std::size_t>(index)];
    }

private:
    const Definition* d_;
};

// What an M word of the number given does, as the controller's standard
// set has it: M02 and M30 end the program, M99 with a P jumps (without one
// it returns or starts the program again), M96 with a P jumps on a
// condition, M97 and M98 call where the block names (without it they, and
// M96, are the machine's own words), M198 calls; any other reads on, and so
// does the number -1 of a text that is no M word of a number (see
// M_Number). The code table may still give M97 and a bare M99 a meaning of
// their own (see Classify).
struct M_Class {
    Word_Kind Kind = Word_Kind::Read_On;
    Names_By Names = Names_By::Nothing;
};
M_Class Class_Of_M_Number(int number);
// The number of an M word ("M98", "M098"), or -1.
int M_Number(std::string_view word);

// The Value of a Read_On M word that turns the beam off once its block's
// motion is made (see Turns_Beam_Off_After_Block).
inline constexpr int16_t Beam_Off_After_Block = 1;
// Whether the M word is the machine's beam-off after the block: M88, where
// the operator's code table holds it. The block's motion still runs with
// the beam it found; the blocks after it run dark.
bool Turns_Beam_Off_After_Block(const Definition& d, std::string_view word);

// Whether a normalized block may hold a word that moves the tool or loses
// it: a word whose letter may be one (X, Y, I, J, R, G, O), or an M word of
// a call. A block for which this is false moves nothing and loses nothing,
// whatever else its words do: a look that spares reading them, told from
// the same classes Classify gives.
bool May_Move_The_Tool(std::string_view normalized);

// Whether a normalized block may call a program or a macro: an M word of a
// call (M97, M98, M198), a G word of the class of a call (G22, G65, G72.1,
// G72.2) or the code table's call word, or an O word (a call of the O-word
// form). A block for which this is false calls nothing, whatever else its
// words do: a look that spares reading them.
bool May_Call(const Definition& d, std::string_view normalized);

// Whether a normalized block may name a program to call: an M word or a G
// word of a class that names one by its P (M98, M198, G65, G66, G66.1). A
// block for which this is false names none: a look that spares reading its
// words.
bool May_Name_A_Program(std::string_view normalized);

// Whether a normalized block may name a block of its program to go to: a
// GOTO, or an M word of a class that names one (M96, M97, M98, M99). A
// block for which this is false names none: a look that spares reading its
// words.
bool May_Name_A_Block(std::string_view normalized);

namespace word_classes {

// The kinds a value word's letter tells alone: X, Y, I, J, R, F, H and the
// tape mark "%"; End for any other character.
struct Value_Letters {
    Word_Kind Of[256] = {};
    constexpr Value_Letters() {
        Of[static_cast<unsigned char>('X')] = Word_Kind::X;
        Of[static_cast<unsigned char>('Y')] = Word_Kind::Y;
        Of[static_cast<unsigned char>('I')] = Word_Kind::I;
        Of[static_cast<unsigned char>('J')] = Word_Kind::J;
        Of[static_cast<unsigned char>('R')] = Word_Kind::R;
        Of[static_cast<unsigned char>('F')] = Word_Kind::F;
        Of[static_cast<unsigned char>('H')] = Word_Kind::H;
        Of[static_cast<unsigned char>('%')] = Word_Kind::Percent;
    }
};
inline constexpr Value_Letters Value_Letter{};

// What any word of a normalized block does (see Classify): the words whose
// letter alone does not tell are classed here, by the code table and by
// their number.
Block_Word Classify_Any(const Definition& d, const Table_Words& table, std::string_view text);

}  // namespace word_classes

// What one word of a normalized block does. The code table's words come
// first, so that a table that moves a role to another word is followed.
inline Block_Word Classify(const Definition& d, const Table_Words& table, std::string_view text) {
    // Most words of a program are values or the sequence number, told by
    // their letter alone: told here, in line.
    if (!text.empty()) {
        if (First_Char_Is(text, d.SequenceNoWord)) return Block_Word{text, Word_Kind::Sequence_Number};
        const Word_Kind kind = word_classes::Value_Letter.Of[static_cast<unsigned char>(text[0])];
        if (kind != Word_Kind::End) return Block_Word{text, kind};
    }
    return word_classes::Classify_Any(d, table, text);
}

// True for G92.1, the word that takes the G92 offset away: the G92 word's
// number with the decimal 1.
bool Is_Origin_Cancel_Word(const Definition& d, std::string_view w);

}  // namespace marvok
