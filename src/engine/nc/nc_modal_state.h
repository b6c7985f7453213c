// The NC modal state carried from block to block (motion code, absolute or
// incremental coordinates, the offset the G92 blocks set, the beam), and the
// beam-on and beam-off codes of the material.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/nc/nc_word_classes.h"
#include "engine/nc/nc_words.h"

namespace marvok {

struct NC_Modal_State {
    std::string Agroup_Gcode;  // the motion word in force (G00, G01, G02 or G03 of the table)
    bool Absolute_Value_Mode = true;
    // What is added to an absolute X or Y of the program to give the
    // editor's coordinate (and taken off on writing): a G92 block makes the
    // point where the tool stands the one it names, so on each axis it names
    // the offset becomes that point less the value named. Increments are
    // moves and take no offset.
    Coordinates_Type Coordinate_Starting_Point;
    bool Now_BeamON = false;
    // The beam is as a code of the program's own (or a drawn cut) left it,
    // Now_BeamON telling which: a feed made while such a code has turned
    // the beam off cuts nothing. A program that switches its own beam
    // starts with it off; in one that does not, it is unknown at the start,
    // where the editor's convention that G01 cuts holds. It is unknown after
    // a line that may switch the beam where the reader cannot tell.
    bool Beam_Known = false;
    // ... and after a line that may have switched it where the reader cannot
    // tell (a call whose body the program does not hold, a beam code after
    // the block's ";"), as against never switched at all.
    bool Beam_Lost = false;
    // What a program being read has left the reader knowing. After a block
    // whose move it cannot follow (a return to the machine's reference
    // point, a word it does not know standing with X or Y) it no longer
    // knows where the tool stands; after a motion word it does not know, it
    // no longer knows the motion in force; a foreign mode (below) changes
    // what every later X and Y means. While any of these holds, blocks stay
    // typed code as written and nothing is drawn from a point the machine
    // may not be at. Writing a job and scanning it back never change them.
    bool Position_Known = true;
    bool Motion_Known = true;
    uint16_t Foreign_Modes = 0;
    // Whether an absolute X or Y, with the offset added, is the editor's
    // coordinate. A word that shifts the frame by an amount the reader does
    // not follow (a local frame, a work frame set or chosen by number, the
    // G92 shift suspended) leaves it unknown until a G92 names X and Y;
    // increments still move the tool by what they say. Base_Frame_Known
    // tells the same of the frame without the G92 offset, which a G92.1
    // brings back: it is lost too when a G92 had to name the point of a
    // tool the reader had lost.
    bool Frame_Known = true;
    bool Base_Frame_Known = true;
    // The local shift (G52) is known to be zero: a G52 naming zero changes
    // nothing.
    bool Local_Shift_Zero = true;
    // Under G90.1 the I and J of an arc name its centre itself, from the
    // program's origin as an absolute X and Y are; under G91.1 (the
    // default) they are offsets from the arc's start. Followed like G90
    // and G91, also by the writer and the scan back through the job.
    bool Arc_Centre_Absolute = false;
    // The program has ended (M02, M30, a "%" after a block) or branched
    // where the reader cannot follow: no later block is drawn.
    bool Program_Ended = false;
    // The lines read are those of a parameter entry (see
    // In_Parameter_Entry_After): data, kept as written with no path. Like
    // the knowledge above, only reading a program changes it.
    bool Parameter_Entry = false;
    // True when the reader knows where the tool stands in the editor's
    // frame: a step can start there.
    bool Knows_Tool() const { return Position_Known && Foreign_Modes == 0 && !Program_Ended; }
    bool operator==(const NC_Modal_State&) const = default;
};

// Which values a backward scan has already found; a found value is not
// changed by older blocks. All False makes a block act unconditionally.
struct NC_Modal_Found {
    bool check_of_Agroup_Gcode_line_is_needless = false;
    bool check_of_Absolute_Value_Mode_line_is_needless = false;
    // Each axis of the offset on its own: a G92 block that names one axis
    // leaves the other's offset to an older block.
    bool check_of_Coordinate_Starting_Point_X_is_needless = false;
    bool check_of_Coordinate_Starting_Point_Y_is_needless = false;
    bool check_of_BeamON_line_is_needless = false;
    bool check_of_Arc_Centre_Mode_is_needless = false;
    bool All() const {
        return check_of_Agroup_Gcode_line_is_needless && check_of_Absolute_Value_Mode_line_is_needless &&
               check_of_Coordinate_Starting_Point_X_is_needless && check_of_Coordinate_Starting_Point_Y_is_needless &&
               check_of_BeamON_line_is_needless && check_of_Arc_Centre_Mode_is_needless;
    }
};

// The state before any block: the default motion word, the default mode,
// offset (0, 0), beam off.
NC_Modal_State Start_NC_Modal_State(const Definition& d);

// The offset a G92 sets on one axis where it names `named` with the tool
// standing at `tool_at`: where the tool stands less the value named, on
// whole thousandths as the machine counts. False where that leaves the
// float range (nothing is set).
bool G92_Axis_Offset(double named, float tool_at, float& offset);

// Applies one word: a motion word or G90/G91 (unless already found); G92
// raises the G92 flag.
void Set_Modal_Information_from_A_GCode(const Definition& d, std::string_view Gcode_strings,
                                        std::string& Agroup_Gcode, bool& check_of_Agroup_Gcode_is_needless,
                                        bool& Absolute_Value_Mode, bool& check_of_Absolute_Value_Mode_is_needless,
                                        bool& now_set_Coordinate_Starting_Point_flag);

// A beam code is read by its words' values, as a control reads it: the
// code's words (as the settings hold it, "G22L9100": G22 then L9100, or
// "M103") stand in a block one after another, each with the same letter and
// value (G22 and G022, L9100 and L09100 alike, see Same_Value), a comment
// between two of them being no word. The block reader, the program
// builder, the scan back through a job and the beam takeoff all find the
// codes through these, so that a code one of them takes the others take.
//
// How much of normalized text (see Normalized_Block) the code spans where
// it begins the text; 0 where it does not stand there.
std::size_t Beam_Code_Span(std::string_view code, std::string_view normalized);
// Whether a beam code in force may stand in normalized text: the letter of
// its last word does. A look that spares asking at each word.
bool Beam_Codes_May_Stand(const Definition& d, std::string_view normalized);

// Whether a code may begin at the front of normalized text `rest`: its
// first word's letter stands there, and the digits of its value after the
// leading zeros, up to the value's end or a point, are the code's. Most
// words part at this look.
inline bool Beam_Code_May_Begin(std::string_view code, std::string_view rest) {
    if (code.empty() || rest.empty() || rest.front() != code.front()) return false;
    std::size_t i = 1, j = 1;
    while (i < rest.size() && rest[i] == '0') ++i;
    while (j < code.size() && code[j] == '0') ++j;
    for (;; ++i, ++j) {
        const char a = i < rest.size() && !Begins_A_Word(rest[i]) ? rest[i] : '\0';
        const char b = j < code.size() && !Begins_A_Word(code[j]) ? code[j] : '\0';
        if (a != b) return false;
        if (a == '\0' || a == '.') return true;
    }
}

// Takes the beam-on or beam-off code in force off the front of `rest`
// (normalized text) when it stands there, as the program builder puts it
// in front of the word that needs it: the code taken, or null. Every word
// of a block is asked: most are told at their first digit.
const std::string* Take_Beam_Code_From_Front(const Definition& d, std::string_view& rest);
inline const std::string* Take_Beam_Code_At(const Definition& d, std::string_view& rest) {
    if (!Beam_Code_May_Begin(d.BeamON_NC_Code, rest) && !Beam_Code_May_Begin(d.BeamOFF_NC_Code, rest)) return nullptr;
    return Take_Beam_Code_From_Front(d, rest);
}
// True when one was taken.
inline bool Take_Beam_Code(const Definition& d, std::string_view& rest) { return Take_Beam_Code_At(d, rest) != nullptr; }

// Takes off the front of `rest` (normalized text) a beam code configured for
// either material, beam on or off, standing there: such a code is a call
// of this editor's own and moves nothing. `rest` must begin with the code
// table's sub-program call word for any to be looked for.
bool Take_Configured_Beam_Code(const Definition& d, std::string_view& rest);

// The beam code in force that a line is, alone (blanks aside, with no ";"
// after it), as the program builder writes a beam line; null for any other
// line.
const std::string* Beam_Code_Alone_By_Value(const Definition& d, std::string_view line);
// The beam code the normalized words `words` are, where they are one and
// nothing else.
const std::string* Beam_Code_Filling(const Definition& d, std::string_view words);
inline const std::string* Beam_Code_Alone(const Definition& d, std::string_view line) {
    // A line that ends with its ";" holds more than a beam line: most
    // typed blocks are passed over at this look. A beam line the builder
    // wrote is its code as the settings hold it.
    if (line.empty() || line.back() == ';') return nullptr;
    if (!d.BeamON_NC_Code.empty() && line == d.BeamON_NC_Code) return &d.BeamON_NC_Code;
    if (!d.BeamOFF_NC_Code.empty() && line == d.BeamOFF_NC_Code) return &d.BeamOFF_NC_Code;
    return Beam_Code_Alone_By_Value(d, line);
}

// Finds the beam codes in a block; the last one found decides. Text in
// parentheses is no word and not searched.
void Set_Now_BeamON_from_A_GCode_String(const Definition& d, std::string_view Gcode_strings, bool& Now_BeamON,
                                        bool& check_of_BeamON_line_is_needless);

// Set_Now_BeamON_from_A_GCode_String on the text of a line known to be no
// comment or skippable block: its block (up to its ";"), or the blocks of
// the words after it, each up to its own ";".
void Set_Now_BeamON_from_A_Block(const Definition& d, std::string_view block, bool& Now_BeamON,
                                 bool& check_of_BeamON_line_is_needless);
// The same on a block that is normalized already (see Normalized_Block),
// or written so by the block writer.
void Set_Now_BeamON_from_A_Normalized_Block(const Definition& d, std::string_view normalized, bool& Now_BeamON,
                                            bool& check_of_BeamON_line_is_needless);

// The beam codes in force that the block of a line holds (up to its ";"),
// read by their words' values: the last one found decides.
struct Block_Beam_Codes {
    bool Found = false;
    bool On = false;
    // The block turns the beam off once its motion is made (M88): the
    // motion runs with the beam it found, the blocks after it dark.
    bool Off_After = false;
};
// Whether a normalized block holds the M word that turns the beam off once
// its motion is made (see Turns_Beam_Off_After_Block).
bool Turns_Beam_Off_After(const Definition& d, std::string_view normalized);
inline Block_Beam_Codes Beam_Codes_Of_Block(const Definition& d, std::string_view line_block) {
    Block_Beam_Codes codes;
    Set_Now_BeamON_from_A_Block(d, line_block, codes.On, codes.Found);
    return codes;
}
// The same for the block once normalized.
inline Block_Beam_Codes Beam_Codes_Of_Block(const Definition& d, const Normalized_Block& block) {
    Block_Beam_Codes codes;
    Set_Now_BeamON_from_A_Normalized_Block(d, block.View(), codes.On, codes.Found);
    codes.Off_After = Turns_Beam_Off_After(d, block.View());
    return codes;
}

// Resolves BeamON_NC_Code and BeamOFF_NC_Code for the material chosen in the
// main window's menu, and warns when the two come out equal.
void Set_NCCode_of_BeamONOFF(Definition& d, Services& s);

// The kind named in the title of the equal-beam-codes warning.
inline constexpr const char* Beam_Codes_Equal_Title = "ﾋﾞｰﾑONとﾋﾞｰﾑOFF設定 ｴﾗｰ";

}  // namespace marvok
