// One NC block back to the step it describes: a straight move or cut, a
// circle, an arc or a circle cut when the block uses only the words this
// program writes; a reference step for a comment or skippable block; a
// typed-code step holding the block for anything else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_course_lines.h"
#include "engine/nc/nc_modal_state.h"

namespace marvok {

// Reads the block where the tool stands at `start_work`, against the modal
// state before it, and leaves the state as the block sets it.
// convert_error_flag is True when the block could not be read at all (an
// empty block, a motion code in force that is no motion word, 20 words or
// more, an arc whose centre cannot be found); each is reported, and the
// caller stops reading. A block that merely stays typed code is no error.
// Reference, typed-code and error records stand where the tool stands:
// Start_mm = start_work, and End_mm the end point the block moved to. An M,
// S, T or Z word, a G90 or G91 word and an F word that is no whole number
// make the block typed code without ending its reading, and so do the beam
// codes in force, which the program builder may put into a typed block. A
// G92 block and a G04 dwell stay typed code and move nothing (a dwell's X
// is a time).
// A G90 or G91 word holds for every X and Y of its block. An absolute X or Y
// is taken from the program's origin, which the G92 blocks set (see
// NC_Modal_State); an increment from where the tool stands.
// A look ahead at the step a block would give reads it with
// Block_Read_Errors::Silent: nothing is told, and the read that stores the
// step tells the operator.
//
// What the reader cannot follow it never guesses. Every G word has a class:
// followed (the table's words, G90.1 and G91.1, G92.1), held until undone
// (a foreign mode: G20, G16, G68, a canned cycle ...), moving the tool where
// the drawing cannot tell (G28, G53 ... when it names X or Y; a call always),
// or leaving X, Y, I, J and R as they are (G17, G40, G94 ...); a G word of
// no class leaves the tool unknown, and so do a word whose X and Y are values
// after which later ones may mean otherwise (G10.9, G101 to G110), a G28 or
// G30 naming no axis (one control takes every axis home, another moves
// none), an X or Y whose value cannot be read ("X#1", "X(OLD)140.", a
// bare "Y") and an R on a straight or rapid block (a corner one control
// rounds and another refuses). A motion word it does not know leaves the
// motion unknown (see NC_Modal_State).
// After the program's end (M02, M30, a "%" after a block, a jump or a
// branch (M99 P, M96 P, GOTO), M99 without a P where the code table holds
// no such word of the machine's own (a restart of the program), the number
// of another program once the program's body has begun, whose blocks run
// only when called) no block is placed. Such blocks, and
// every block after them until the reader can place a step again, stay
// typed code with no path: Operation is Op_Code_Direct, and a step whose
// start is unknown starts where it ends. The position is known again after
// an absolute block naming X and Y in a frame the reader knows, or a G92
// naming X and Y before anything was drawn (the tool then stands at the
// point it names). D, G17, G21, G54 and G94 change nothing this program
// draws: the block stays typed code and is read on, like M, S, T and Z. A
// comment within a block keeps the block typed code, kept as written.
enum class Block_Read_Errors { Told, Silent };

// What reading a program carries from block to block beside the modal
// state, and tells of the block just read.
struct NC_Reading_Track {
    // Where the program has taken the tool, to every digit its words name,
    // and the stored point it was rounded to. An increment is added to this
    // point rather than to the rounded end, so that a program written with
    // more decimals than a step holds does not drift by a rounding a block.
    bool Exact_Known = false;
    double Exact_X = 0.0;
    double Exact_Y = 0.0;
    Coordinates_Type Exact_Stored;
    // The word of the block just read that keeps the reader from placing the
    // move the block names ("G28", "G0"), or else the first word that
    // changes how later blocks are read or where they run ("G70", "G16",
    // "G90.1", "M98", "GOTO"); empty when there is neither, or when what was
    // lost was lost earlier.
    std::string Unfollowed_Word;
    // The word of the block just read after which nothing runs in the
    // order it stands ("M30", "%", "M99"); empty when there is none. No
    // move is refused for it: it only names where the reader lost the tool.
    std::string Ending_Word;
    // How far the program has run: a "%" before any block is the tape's
    // start, one after the program's end; a program number line before the
    // program's body is its own number, one after it begins another
    // program. A step has been drawn: a G92 may then no longer make the
    // point of a tool the reader had lost, for the drawing would stand
    // beside what was drawn before at a place the machine may not be. A
    // block read without a track counts as read after all of them.
    Program_Progress Progress;
    bool Drawn = false;
    // What the block just read does, as far as the beam goes; empty when
    // its words were not read (a comment, an empty block, too many words).
    std::optional<Block_Motion> Motion;
    // The program's beam before the block just read, and what the reader
    // knew before it that a line naming nothing is read by.
    Program_Beam Program = Program_Beam::Unset;
    struct Knowledge {
        int16_t Operation = Op_Straight_Move;  // of the motion in force
        uint16_t Foreign_Modes = 0;
        bool Position_Known = true, Motion_Known = true, Program_Ended = false;
    } Before;
    // The program switches its own beam (see Course_Lines::Own_Beam): a
    // feed where its beam is lost stays typed code, kept as written, and is
    // never drawn as a cut.
    bool Own_Beam = false;
    // Where the course of the program drives the reading (see NC_Course),
    // what it tells of the line about to be read: the program's truth that
    // every path brings to it (none where no path reaches it), and that the
    // run from the line before brings (a block that names no motion word
    // moves by the motion each path brings, and is drawn as that run makes
    // it), and the motion the body its call enters leaves in force (see
    // Course_Line::Motion). Without a course a call leaves it unknown, and
    // the beam of a program that switches its own lost, until the course
    // tells the next line's.
    bool From_Course = false;
    Truth_Set Truth = 0, Straight_Truth = 0;
    // ... and the distance mode and units it leaves (see Course_Modes):
    // one value, set once a line.
    Course_Modes Call_Modes{Course_Motion_Unknown, Course_Motion_Unchanged, Course_Motion_Unchanged};
};

// Whether a read draws a block with no beam code of its own that the
// reader can place, a cut where `cut`, else a move, where the program's
// truth every path brings it is `truth` (see Give_The_Program_Beam): a cut
// not where the program's beam is off, a move not where it is on, and in a
// program that switches its own beam (`own_beam`) neither where it is lost.
bool Program_Beam_Lets_Draw(Truth_Set truth, bool own_beam, bool cut);

// Puts the distance mode and the units `modes` names in force in the
// reader's state: one not known is read as a foreign mode, which keeps the
// blocks after it typed until a word names it again.
void Take_Course_Modes(const Course_Modes& modes, NC_Modal_State& state);

// `decoded`, where given, is the line's words as the course of the program
// read them (see Decoded_Line): the line is read from them where they fit
// the state, and not looked at again.
Laser_Data_Type Convert_for_GCode_into_A_Laser_Data(Definition& d, Services& s, bool& convert_error_flag,
                                                    const Coordinates_Type& start_work,
                                                    std::string_view GCode_to_convert_into,
                                                    NC_Modal_State& state,
                                                    Block_Read_Errors errors = Block_Read_Errors::Told,
                                                    NC_Reading_Track* track = nullptr,
                                                    const Decoded_Line* decoded = nullptr);

}  // namespace marvok
