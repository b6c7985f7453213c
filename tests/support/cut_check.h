// Where a saved program cuts, against what its job draws: the tests' own
// machine (NC_Replayer) cuts the program again with the job's beam codes as
// the beam, and every move it makes lit is held against the cuts the job's
// steps draw. The program's points are the steps' own points: a program
// saved from the job sets its origin where the steps have theirs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/definition.h"
#include "support/nc_replayer.h"

namespace marvok::testing {

// One cut a job draws, in millimetres.
struct Drawn_Cut {
    int16_t Step = 0;  // its index in the job
    // A circle cut (operation 6) goes round its centre from the centre and
    // back, as the machine's circle cut does; Start and End are the centre.
    bool Circle_Cut = false;
    // 1 a line; 2 and 3 an arc or a circle clockwise and counter-clockwise,
    // as Replayed_Move tells them; 0 for a turn the step does not tell.
    int Motion = 1;
    double Start_X = 0, Start_Y = 0, End_X = 0, End_Y = 0;
    double Centre_X = 0, Centre_Y = 0;  // an arc's, a circle's or a circle cut's
    double Radius = 0;                  // a circle cut's
};

// The cuts the job in d draws, in its order: every step whose operation is
// a straight cut, a circle, an arc either way or a circle cut, typed steps
// too, and which moves (a line whose start is its end is no cut, nor a
// circle or an arc of no size). A circle (operation 2) is an arc from its
// start round to its start again.
std::vector<Drawn_Cut> Drawn_Cuts(const Definition& d);

// Every move the machine makes following the program text (lines ending
// CR LF), whole, with the beam codes given, under a reading of ";", taking
// each jump once when asked, and with block delete on or off: lit and dark,
// in the order it makes them. With block delete off a "/" line runs, so a
// "/" jump back runs again; each jump is still taken once at most, so the
// run ends (see NC_Replayer::Skip_Blocks). Every check below reads "/"
// lines by the block delete it is given, on where none is.
std::vector<Replayed_Move> Where_The_Program_Cuts(const std::string& program_text, std::string_view on_code,
                                                  std::string_view off_code, Semicolon_Reading reading,
                                                  bool follow_jumps_once, Block_Skip skip = Block_Skip::On);

// A move and a cut in words, for the messages: "line 4: lit CCW arc (20,
// 10) to (30, 20) about (20, 20)" (lines counted from 1).
std::string Move_Text(const Replayed_Move& move);
std::string Cut_Text(const Drawn_Cut& cut);

// What is wrong with where the program cuts, with the job's beam codes
// (d.BeamON_NC_Code, d.BeamOFF_NC_Code) as the beam: a rapid made lit; a
// lit move that makes no cut the job draws (a motion the program made dark
// and the save lit among them); a drawn cut that no lit move makes. Ends
// match within 0.0015 mm and centres within 0.002 mm (the program holds
// thousandths, the steps single-precision numbers), a circle cut's radius
// as its ends, and a cut's way and turn must be the drawn ones. A cut may
// be made more than once (a jump may run it again). Empty when all is well.
std::vector<std::string> Check_Cuts(const Definition& d, const std::string& program_text, Semicolon_Reading reading,
                                    bool follow_jumps_once, Block_Skip skip = Block_Skip::On);

// What a saved program lights that the program the job was read from made
// dark: each feed line or arc (a rapid is Check_Cuts' own) that the saved
// program makes lit where the program read made the same move dark and
// never lit (a micro-joint, a dry pass), with d's beam codes as the beam
// of both. Empty when all is well.
std::vector<std::string> Check_Dark_Motions_Kept(const Definition& d, const std::string& read_text,
                                                 const std::string& saved_text, Semicolon_Reading reading,
                                                 bool follow_jumps_once, Block_Skip skip = Block_Skip::On);

// A program read and saved held against both truths, with d's beam codes as
// the beam of both, move by move on every path the machine takes (the run,
// each jump once when asked, every call into the file and its return; and,
// where jumps are followed, the run again with none taken, so that the way
// a conditional jump does not go is followed too) under a reading of ';'.
// Where the job draws, the drawing: every drawn cut is made lit on one path
// or another. The editor draws a "/" block passed over, as block skip on
// reads it; with block skip off, a drawn cut that neither the save nor the
// program read makes on any path, lit or dark (it lies after a "/" end or
// jump), is asked of neither. Everywhere, the program read: the save makes
// the moves the program read makes, in the same order, each with the beam
// the program gave it. A program that switches no beam of its own has one truth, the
// beam the editor gives its own steps, line by line wherever the line runs
// (a jump's target, a body's line, after a call of a body elsewhere too):
// every feed, arc and circle lit, every rapid and return dark, a move of
// another axis alone under a feed either; a line that moves only after its
// ';', or that ends the program under both readings, dark, and the line
// after one that ends it under only one reading dark. Where ';' ends the
// block, each block after a line's ';' that moves takes the same beam
// before it runs: a rapid there dark, a feed lit. There the beam is
// always known. And no beam-on runs while the beam is known to be on more
// often than in the program read. Empty when all is well; a problem found
// only with no jump taken says so.
std::vector<std::string> Check_Two_Truths(const Definition& d, const std::string& read_text,
                                          const std::string& saved_text, Semicolon_Reading reading,
                                          bool follow_jumps_once, Block_Skip skip = Block_Skip::On);

// The same for a job edited after it was read, whose save no longer makes
// the moves of the program read one for one: the moves of every path, with
// each jump taken once and with none, are held together. Every drawn cut is
// made lit (with block skip off, one that some path makes, as above); a lit
// move of the save is a drawn cut or a move the program read (or the
// editor's own beam, as above) made lit or left free; and a move the
// program read made lit that the save still makes is made lit.
// Empty when all is well.
std::vector<std::string> Check_Edited_Beam(const Definition& d, const std::string& read_text,
                                           const std::string& saved_text, Semicolon_Reading reading,
                                           bool follow_jumps_once, Block_Skip skip = Block_Skip::On);

}  // namespace marvok::testing
