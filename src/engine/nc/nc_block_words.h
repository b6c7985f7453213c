// The first pass of reading an NC block: its words, each told by what it
// does (G words by their numbers, as a controller reads them), and the
// values the block names. The block reader judges the block and places its
// step from this alone.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_word_classes.h"
#include "engine/nc/nc_words.h"

namespace marvok {

// How far the program has run, its lines followed in order: what a "%" and
// a program number line mean hangs on it.
struct Program_Progress {
    // A block that runs has run: a "%" now ends the program.
    bool Begun = false;
    // The program's body has begun: a block that moves the tool, or leaves
    // it where the reader cannot tell (a call, a word of no class), has run,
    // or a program number line has been read. Before it, what has run only
    // sets the machine up (M66, G90, F500, a G92 naming where the tool
    // stands), and a program number line is the program's own number: the
    // program follows it. After it, a program number line begins another
    // program, whose blocks run only where they are called.
    bool Body = false;
    bool operator==(const Program_Progress&) const = default;
};
// A block read where no beginning is asked about: the program has run
// before it.
inline constexpr Program_Progress Program_Under_Way{true, true};

// The most words a block may have to be read as a step. The beam codes that
// the program builder puts into a typed block do not count.
inline constexpr int Max_Words_Per_Block = 19;


// An X or Y word as written.
struct Axis_Value {
    bool Given = false;     // the block names the axis
    bool Readable = true;   // its number could be read
    double Value = 0.0;     // to every digit
};

// Where a call or a jump goes, as written after the word that names it:
// the "1000" of M98P1000, the "20" of GOTO20, the "#1" of GOTO#1 (a number
// the control works out, which may be any).
struct Target_Named {
    bool Given = false;
    std::string_view Text;
};

// The body a call names, as one number: a program's number, or a block's
// sequence number marked as such. Each has at most nine digits, below the
// mark.
namespace Called_Body {
inline constexpr int32_t Block_Mark = int32_t{1} << 30;
constexpr int32_t Program(int32_t number) { return number; }
constexpr int32_t Block(int32_t number) { return number + Block_Mark; }
}  // namespace Called_Body

struct Block_Words {
    std::array<Block_Word, Max_Words_Per_Block> List{};
    int Count = 0;
    bool Too_Many = false;  // more words than a block may have; nothing else is read
    // The beam codes in force, which the program builder puts into a typed
    // block, were taken out before the block was split; so were the beam
    // codes configured for the other material, which move nothing either.
    bool Holds_Beam_Code = false;
    // A beam code in force was among them, and whether the last one turns
    // the beam on (see Beam_Code_Span).
    bool Beam_Code_Found = false;
    bool Beam_Code_On = false;
    // An M word of its own turns the beam off once the block's motion is
    // made (see Turns_Beam_Off_After_Block).
    bool Beam_Off_After = false;
    // The normalized block after the sequence number that leads it; empty
    // when no number leads the block, or the number is a tape mark's own.
    std::string_view After_Number;
    bool Numbered = false;

    Axis_Value X, Y;
    float I = 0.0f, J = 0.0f;  // centre offsets; a zero offset counts as not given
    bool I_Given = false, J_Given = false;
    // The I and J words as written, zero ones too (under G90.1 they name the
    // centre itself, where 0 is a point like any other).
    Axis_Value I_Word, J_Word;
    double R = 0.0;  // to every digit: near half a turn each one moves the centre
    bool R_Given = false;
    int Feed = 0;
    bool F_Given = false;
    int Compensation_Number = -1;  // the H word less one
    bool H_Given = false;
    int L = -1;  // the L word, when it is a whole number

    int16_t Motion = -1;      // the operation of the last motion word, or -1
    int16_t Circle_Cut = -1;  // the turn of the last circle cut word, or -1
    int16_t Operation = -1;   // the operation of the last motion or circle cut word, or -1
    bool Exact_Stop = false;
    int16_t Compensation = -1;  // the last compensation word (0 to 2), or -1
    int Compensation_Words = 0;
    // Side by side, as a course line keeps them (see Course_Line::Absolute).
    int8_t Absolute = -1;  // the last G90 (1) or G91 (0), or -1
    int8_t Inch = -1;  // the last G20 or G70 (1), G21 or G71 (0), or -1
    int8_t Arc_Centre_Absolute = -1;  // the last G90.1 (1) or G91.1 (0), or -1
    bool Set_Origin = false, Cancel_Origin = false, Dwell = false, Offset_Data = false, Frame_Shift = false;
    bool Base_Frame_Shift = false;  // a frame word that moves the frame without the G92 offset too
    // A G52 stands in the block; whether the local shift is known to be
    // zero after it.
    bool Local_Shift = false;
    bool Local_Shift_Zero_After = false;
    // A G10 with L50 or L52: the lines after it, up to a G11, are data; and
    // a G11, which ends them (see In_Parameter_Entry_After).
    bool Begins_Parameter_Entry = false;
    bool Ends_Parameter_Entry = false;
    // A word whose X, Y, I, J, R, P or L are values of its own, no point the
    // tool goes to (G04, G10, G52, G92 and the like, and the words that put
    // in force or end a rotation, scaling or mirror).
    bool Names_Values = false;
    // The foreign modes after the block's words, in their order, from those
    // in force before it.
    uint16_t Foreign_Modes = 0;
    // After the block the tool may stand anywhere, whatever it names: a
    // call, a G word the reader knows nothing of, a G28 or G30 naming no
    // axis, a word whose X and Y are values after which later ones may mean
    // otherwise (G10.9, G101 to G110), or a word a turret punch reads as a
    // pattern of holes or a move of its head (see Punch_Reading).
    bool Tool_Lost = false;
    // A word of the block calls a program or a macro, whose body may switch
    // the beam. Called_Program: the body it calls, which the program's own
    // text may hold (see Called_Body): the program it names by a plain P
    // (M98, M198, G65), or the block of this program it names by a plain P,
    // H or Q (M97, M98); -1 where the call names none that can be looked up.
    bool Calls = false;
    int32_t Called_Program = -1;
    // A word names an axis other than X and Y (Z, A, B, C, U, V, W), and a
    // word returns to the reference point or moves in the machine's own
    // frame (G27 to G30, G53).
    bool Names_Other_Axis = false;
    bool Returns = false;
    std::string_view Lost_By;  // the first word that loses it; a macro statement, the statement
    // The word after which no block runs in the order it stands (M30, a
    // "%" after the program, a return), where no other word is named.
    std::string_view Ends_By;
    // A word of the block has a punch's reading beside its own; it is
    // judged once every word is read.
    bool Punch_Words = false;
    // No block after this one is run in the order it stands (the program's
    // end, a branch); and whether the block begins the program (a "%" alone
    // before any block is the tape's start). Whether it begins the program's
    // body is told by Begins_Body.
    bool Ends_Program = false;
    bool Begins_Program = false;
    // A "%" leads the block, or the number that leads it: the block is a
    // tape mark, and what follows the "%" is its text, no words (see
    // Tape_Line_Of).
    bool Tape_Mark = false;
    // Where the block's calls and jumps go (see Names_By): the program a
    // call names, and whether an L tells how often; the block of this
    // program a call or jump names by its number; and the block's text
    // from its first GOTO outside a comment on (see For_Each_Goto).
    bool Calls_Or_Jumps = false;  // a word of the block goes where its block names (see Names_By)
    Target_Named Program_Target;
    bool Call_Count_Given = false;
    // The word that calls reads a P of more than four digits, with no L,
    // as how often and then the program (M98 P24001 runs 4001 twice).
    bool Count_In_P = false;
    Target_Named Block_Target;
    std::string_view Gotos;
    // The block stays typed code, but its words are still read to find where
    // it takes the tool.
    bool Typed_Only = false;
    // A word or value the step could not carry: the block stays typed code.
    bool Not_Convertible = false;
    // The first word whose effect the reader cannot follow (a frame word, a
    // foreign mode, a word it does not know, an X or Y whose value it cannot
    // read), and a motion word it cannot name.
    std::string_view Unfollowed, Other_Motion;
    // The first word that changes how the blocks after it are read or where
    // they are run: the units, the frame, a foreign mode, I and J naming the
    // centre, a call, a branch. Typed code on the palette may not hold one.
    std::string_view Changes_Reading;

    // What the words after a ";" within the line may change (see
    // Read_NC_Line): a control that ends the block there runs them, one that
    // takes the ";" for a comment does not, so after the line the reader
    // knows only what both leave alike. A tail the reader cannot follow at
    // all (the program's end, a branch, another G90 or G91, G90.1 or G91.1)
    // leaves no later block drawn.
    NC_Line_Tail Tail = NC_Line_Tail::Nothing;
    bool Tail_Moves_Tool = false;
    // The words after the ";" name an end or a centre of a move, or leave
    // the tool where the drawing cannot tell: run after the block, they would
    // move it with the beam the block left.
    bool Tail_Moves = false;
    // ... and whether they call (or otherwise lose the tool): a call may
    // switch the beam.
    bool Tail_Loses_Tool = false;
    bool Tail_Calls = false;
    bool Tail_Moves_Frame = false;
    bool Tail_Names_Motion = false;
    bool Tail_Unfollowable = false;
    // The words after the ";" end the program (M30, a "%", a jump, another
    // program's number): a control that ends the block at ";" stops there,
    // one that takes the ";" for a comment runs on.
    bool Tail_Ends = false;
    uint16_t Tail_Foreign_Modes = 0;  // the foreign modes in force after the words that run
};

// Whether the block's I and J name an arc's centre: under G90.1
// (`centre_absolute`) either of them, the centre itself, where 0 is a point
// like any other; otherwise an offset from the start that is not zero
// ("G02I0.J0." names none).
inline bool Names_A_Centre(const Block_Words& words, bool centre_absolute) {
    return centre_absolute ? words.I_Word.Given || words.J_Word.Given : words.I_Given || words.J_Given;
}

// Whether a block, read into `words`, says nothing but where it goes and
// how: no G word, no sequence number, no block delete mark leading it, no
// comment, no beam code, and nothing after the ";" that ends it (`tail`,
// the line from that ";" on). It moves by the motion in force, and a read
// that draws it makes a step of the editor's own whose block says all it
// said. The number and comment words are told as the code table tells them.
bool Is_Bare_Block(const Definition& d, const Block_Words& words, std::string_view tail);

// Whether the word leads the block, or follows the number that leads it:
// only there does an O word name a program ("GOTO10" holds an "O10").
inline bool At_Block_Head(const Block_Words& words, const Block_Word& w) {
    return &w == &words.List[0] || (words.Numbered && w.Text.data() == words.After_Number.data());
}

// Splits the normalized block (upper case, no blanks) into words and reads
// them. `normalized` must outlive the words. `state` is the modal state before
// the block: the foreign modes in force and whether the local shift is
// known to be zero; `progress` tells how far the program ran before it (it
// is looked at only where a "%" or a program number stands).
// `line` is the whole line the block was read from (see Read_NC_Line): its
// tail is judged too, and Changes_Reading may name it. With
// Block_Values::Modal only what Apply_Modal_Words needs is read: the values
// of the words but a G92's X and Y are passed over.
enum class Block_Values { All, Modal };
Block_Words Read_Block_Words(const Definition& d, std::string_view normalized, const NC_Modal_State& state,
                             const Program_Progress& progress, const NC_Line& line = {},
                             Block_Values values = Block_Values::All);
// The same into `words`, as a Block_Words is made.
void Read_Block_Words(Block_Words& words, const Definition& d, std::string_view normalized,
                      const NC_Modal_State& state, const Program_Progress& progress, const NC_Line& line,
                      Block_Values values);

// A line's words read once, with what they were read against: the course
// of a program reads every line so, and the block reader reads the line
// from this record where the state it reads against agrees (see Fits),
// and reads it again where it does not. The words point into the record:
// it never moves.
struct Decoded_Line {
    Decoded_Line() = default;
    Decoded_Line(const Decoded_Line&) = delete;
    Decoded_Line& operator=(const Decoded_Line&) = delete;
    Normalized_Block Normalized;
    NC_Line Line;
    Block_Words Words;
    // The foreign modes and the program's progress it was read under; the
    // local shift taken for zero.
    uint16_t Foreign_Modes = 0;
    Program_Progress Progress;
    // Whether the line holds a word read by how far the program has run (a
    // "%", a program number): only then does the progress matter.
    bool Progress_Matters = true;
    // Whether the words read so are the words read against `state` after
    // `progress`: words after the line's ";" that run are read against the
    // modes in force, and a G52 against the shift.
    bool Fits(const NC_Modal_State& state, const Program_Progress& progress) const {
        return state.Foreign_Modes == Foreign_Modes && (!Progress_Matters || progress == Progress) &&
               Line.Kind != NC_Line_Tail::Runs && (!Words.Local_Shift || state.Local_Shift_Zero);
    }
};

// Judges the words after the line's ";" that run, each block of them read as
// the block before them leaves the modes, into `words` (see
// Block_Words::Tail). A line's tail is read block by block, so this and
// Read_Block_Words call each other.
void Read_Line_Tail(const Definition& d, const NC_Line& line, const NC_Modal_State& state, Block_Words& words);

// Whether the block read begins the program's body (see Program_Progress):
// it names an end or a centre of a move (not values of a word of their
// own, as a dwell's or a G92's), it or the words after its ";" leave the
// tool where the reader cannot tell, or it is a program number line. A
// block of too many words, which the reader could not read, may move too.
bool Begins_Body(const Block_Words& words);

// The program's progress after a block read with it. The body is looked
// for only until it has begun.
void Follow_Progress(Program_Progress& progress, const Block_Words& words);

// The blocks the GOTOs of a block name (alone or after IF [...]), each as
// written after its "GOTO" up to the next, in their order; a GOTO inside a
// comment names none.
template <typename Each>
void For_Each_Goto(const Block_Words& words, Each each) {
    const std::string_view text = words.Gotos;
    if (text.empty()) return;
    std::size_t at = 0;
    while (at != std::string_view::npos) {
        std::size_t next = text.find("GOTO", at + 4);
        while (next != std::string_view::npos && Comment_Left_Open(text.substr(0, next)))
            next = text.find("GOTO", next + 4);
        const std::size_t end = next == std::string_view::npos ? text.size() : next;
        each(Target_Named{true, text.substr(at + 4, end - at - 4)});
        at = next;
    }
}

// Parameter entry: between a G10 with L50 or L52 and the G11 that ends it,
// a control reads each line as the number (its N) and the value (its R,
// with a P for an axis) of a parameter it sets: data, no block that runs,
// and no sequence number. Whether the program is in parameter entry after
// a block read, given whether it was before it: a G10 with L50 or L52
// begins it, a G11 ends it (the line of the G11 is still one of it). The
// block reader, which keeps those lines as written, the block writer and
// the program builder, which numbers none of them, all follow the entry by
// this.
inline bool In_Parameter_Entry_After(const Block_Words& words, bool before) {
    return !words.Ends_Parameter_Entry && (before || words.Begins_Parameter_Entry);
}
// The same for a normalized block, and for a line as written. Most lines
// are passed over unread: outside an entry only a line that holds an L (of
// a G10) may begin one, within one only a line that holds a G (G11) may
// end it.
bool In_Parameter_Entry_After(const Definition& d, std::string_view normalized, bool before);
bool In_Parameter_Entry_After_Line(const Definition& d, std::string_view line, bool before);

// The value of an X, Y, I, J or R word's number as written, its blanks and
// tape fillers passed over, as the block reader reads it ("." and "-." are
// 0); empty where the reader takes it for no number. What rewrites a typed
// block's coordinates reads them so, and reads every block it can read.
std::optional<double> Axis_Word_Value(std::string_view written);

// The code table's word for a motion operation (G00 to G03), as the modal
// state holds it.
inline const std::string& Motion_Code_Word(const Definition& d, int16_t operation) {
    const int16_t index = operation == Op_Straight_Move  ? d.G00_Index
                          : operation == Op_Straight_Cut ? d.G01_Index
                          : operation == Op_Arc_CW       ? d.G02_Index
                                                         : d.G03_Index;
    return Code_Word(d.GCord_Table, index);
}

// Applies the modal words of a block read: the motion word (as the code
// table writes it, see Motion_Code_Word), G90 or G91, G90.1 or G91.1, G92.1 on the axes it names
// (on both when it names none), and a G92's X and Y from where the tool
// stands (`tool_at`), each unless `found` holds it already, marking what it
// sets as found; an axis a G92.1 takes the offset of is not set by a G92 of
// the block. The block reader, the writer and the scan back through a job
// all apply a block's modal words through this, so that they agree on every
// block. The beam codes are found from the text (see
// Set_Now_BeamON_from_A_GCode_String).
void Apply_Modal_Words(const Definition& d, const Block_Words& words, NC_Modal_State& state, NC_Modal_Found& found,
                       const Coordinates_Type& tool_at);


}  // namespace marvok
