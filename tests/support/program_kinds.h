// NC programs of the kinds a read must keep cheap, each of the number of
// lines asked for and dense in what makes it that kind, so that what one
// line of it costs to read is what a program of that kind costs: plain
// rapids and cuts, calls of programs the file does not hold, local bodies
// called again and again, many sub-programs each called once, loops and
// jumps of every sort, a chain of jumps back that a read must follow one
// link at a time, jumps into the bodies, rapids made with the beam on, and
// bodies that jump inside or return by M99 P.
// Every program is written as a CAM writes one, as Program_Of_Many_Calls of
// the benchmarks does: "%", "O0001", "G90G92X0.Y0.", the main run, "M30;",
// the bodies the run calls, "%", the lines joined by CR LF, with the beam
// codes of the default code table (G22L9100 and G22L9101) where the kind
// switches its own beam. The same kind and length give the same text.
// No two blocks of a program begin with the same sequence number and no two
// of its programs have the same number, none of more than five digits;
// every point lies on the 500 mm work area. A program of n lines gives at
// most n steps, so that one of 3000 lines fills a job and no more. No line
// holds a character a job file cannot carry (no IF [...]): every program
// reads as a new job.
#pragma once

#include <array>
#include <string>

namespace marvok::testing {

enum class Program_Kind {
    // Rapids and cuts alone: no beam code, no call, no jump.
    No_Beam_Codes,
    // A call of a pierce routine the control holds (M98P9100) between each
    // rapid and its cuts, the beam put out by the program's own code.
    External_Calls,
    // The same with no beam code of the program's own at all.
    External_Calls_Without_Codes,
    // Local bodies after M30 (a numbered block up to its M99), each called
    // many times by M97 P and M98 H; the main run and the bodies light and
    // put out the beam by the program's codes.
    Local_Bodies_With_Codes,
    // The same with no beam code anywhere.
    Local_Bodies_Without_Codes,
    // A sub-program after M30 for every seventh line, each called once by
    // M98 P from the main run.
    Bodies_Called_Once,
    // Jumps forward over a cut by GOTO, loops back by M96 P Q, loops
    // within loops, and M96 P Q jumps forward on a condition.
    Goto_Loops,
    // Blocks of cuts, each jumping back on a condition to the block before
    // it, the last lighting the beam: what reaches a block by a jump moves
    // back one block at each walk of the course, through every block.
    Backward_Chain,
    // Local bodies called as above, where the main run also jumps by a GOTO
    // (alone, which the machine may pass by) into the numbered block of
    // every body.
    Goto_Into_Every_Body,
    // The beam lit before each rapid, cuts after it, and put out after them.
    Beam_On_Before_Each_Rapid,
    // Local bodies called again and again that jump inside themselves, and
    // sub-programs each called once that return by M99 P to the numbered
    // block right after their call.
    Bodies_Returning_Elsewhere,
};

inline constexpr std::array<Program_Kind, 11> All_Program_Kinds = {
    Program_Kind::No_Beam_Codes,           Program_Kind::External_Calls,
    Program_Kind::External_Calls_Without_Codes, Program_Kind::Local_Bodies_With_Codes,
    Program_Kind::Local_Bodies_Without_Codes,   Program_Kind::Bodies_Called_Once,
    Program_Kind::Goto_Loops,              Program_Kind::Backward_Chain,
    Program_Kind::Goto_Into_Every_Body,    Program_Kind::Beam_On_Before_Each_Rapid,
    Program_Kind::Bodies_Returning_Elsewhere,
};

// The kind's name as it is written above ("Backward_Chain"): a benchmark's
// label, a test case's name.
const char* Program_Kind_Name(Program_Kind kind);

// The program of `kind` with `lines` lines (at least 40; fewer are taken as
// 40), the main run made up with rapids where the kind's blocks of lines
// leave a few over.
std::string Program_Of_Kind(Program_Kind kind, int lines);

}  // namespace marvok::testing
