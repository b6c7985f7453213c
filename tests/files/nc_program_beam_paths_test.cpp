// Random programs that mix what the editor draws with what it cannot place
// (a rotated part, moves of the other axes, calls of bodies in the file and
// elsewhere, local bodies in the main run and after the end, nested, bodies
// that leave a feed or an arc for the blocks after the call, LinuxCNC
// subroutines, jumps and conditional jumps, a GOTO after a ';', beam codes
// after a ';', feeds made with the beam off and rapids made with it on,
// numbered code lines that jumps and calls name, jumps, calls and beam
// codes on "/" lines, feeds and rapids on "/" lines, the Z moves after a pierce call, bodies called after
// a feed and after a rapid, bodies that return by M99 P past the blocks
// after the call, jumps and branches inside bodies, bodies run as often as
// a call's P or L tells): each is read as a new job, saved, and cut again
// by the tests' machine on every path it takes under both readings of ';'
// and with block skip on and off.
// The save lights what the program lit and nothing else, adds no beam-on
// while the beam is on, holds no block with two beam codes, keeps every
// number a jump or call names, and is written the same at the next save.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/nc/nc_modal_state.h"
#include "engine/nc_test_env.h"
#include "files/nc_program_reader.h"
#include "support/beam_code_tables.h"
#include "support/cut_check.h"
#include "support/program_lines.h"
#include "support/program_words.h"

namespace marvok {
namespace {

using testing::Block_Skip;
using testing::Semicolon_Reading;

using Codes = testing::Beam_Codes;

void Use_Codes(Definition& d, Services& s, Codes codes) { testing::Use_Beam_Codes(d, s, codes); }

// A program of random parts. "{ON}" and "{OFF}" stand for the beam codes,
// left out where the program switches no beam of its own.
class Program_Maker {
public:
    // `returns`: bodies that return by M99 P, jumps inside bodies and
    // counts in a call's P among the parts too.
    Program_Maker(uint32_t seed, bool own_beam, bool returns = false)
        : random_(seed), own_beam_(own_beam), returns_(returns) {}

    std::string Make(const Definition& d) {
        Line("G90;");
        Line("G92X0.Y0.;");
        const int parts = Pick(3, 9);
        for (int k = 0; k < parts; ++k) {
            Part();
            Call_Again();
        }
        if (jump_ && Pick(0, 1) == 0) Line(Pick(0, 1) == 0 ? "GOTO" + std::to_string(*jump_) + ";"
                                                           : "M99P" + std::to_string(*jump_) + ";");
        Line("{OFF};");
        Line("G00X0.Y0.;");
        // A LinuxCNC subroutine stands after M2, as its programs end.
        Line(named_ ? "M2" : "M30;");
        for (const std::string& line : bodies_) Line(line);
        return Text(d);
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    std::string Point() { return "X" + std::to_string(Pick(0, 40) * 5) + ".Y" + std::to_string(Pick(0, 40) * 5) + "."; }
    void Line(std::string line) { lines_.push_back(std::move(line)); }
    // The next line holds a number a jump or a local call may name.
    std::string Numbered() {
        const int n = next_number_++;
        if (!jump_) jump_ = n;
        return "N" + std::to_string(n);
    }

    // A local body that stood in the main run, called again a part later.
    void Call_Again() {
        if (!in_the_run_ || Pick(0, 1) == 0) return;
        Line("G00" + Point() + ";");
        Line("{ON};");
        Line((Pick(0, 1) == 0 ? "M97P" : "M98H") + std::to_string(*in_the_run_) + ";");
        Line("{OFF};");
        in_the_run_.reset();
    }

    // A body after the end that leaves a feed or an arc in force, by its
    // number or local: "M98P2105" and "O2105", or "M97P105" and "N105".
    void Body_Leaving_The_Motion(bool arc) {
        const int n = next_number_++;
        const bool local = Pick(0, 1) == 0;
        const std::string move = arc ? "G91G03X2.Y0.R1.F2000;" : "G91G01X2.Y0.F2000;";
        if (local) {
            Line((Pick(0, 1) == 0 ? "M97P" : "M98H") + std::to_string(n) + ";");
            bodies_.push_back("N" + std::to_string(n) + move);
        } else {
            Line("M98P" + std::to_string(2000 + n) + ";");
            bodies_.push_back("O" + std::to_string(2000 + n) + ";");
            bodies_.push_back(move);
        }
        bodies_.push_back("G90;");
        bodies_.push_back("M99;");
    }
    // Moves on "/" lines, among drawn ones: a feed after a rapid, a feed
    // or a rapid between feeds, a part of its own (a rapid, then a feed),
    // moves after a "/" line's ";", a "/" line naming no motion word after
    // one that names its motion.
    void Skipped_Moves() {
        Line("G00" + Point() + ";");
        switch (Pick(0, 5)) {
            case 0: Line("/G01" + Point() + "F1000;"); break;
            case 1:
                Line("G01" + Point() + "F1000;");
                Line("/G01" + Point() + ";");
                Line("G01" + Point() + ";");
                break;
            case 2:
                Line("G01" + Point() + "F1000;");
                Line("/G00" + Point() + ";");
                Line("G01" + Point() + ";");
                break;
            case 3:
                Line("G01" + Point() + "F1000;");
                Line("/G00" + Point() + ";");
                Line("/G01" + Point() + ";");
                break;
            case 4: Line("/G01" + Point() + "F1000;G00" + Point() + ";G01" + Point() + ";"); break;
            default:
                if (Pick(0, 1) == 0) Line("G01" + Point() + "F1000;");
                Line((Pick(0, 1) == 0 ? "/G00" : "/G01") + Point() + "F1000;");
                Line("/" + Point() + ";");
                break;
        }
        Line("G00" + Point() + ";");
    }

    // An arc's end named alone: it goes on under the arc in force.
    std::string Arc_End() { return Point() + "R500.;"; }

    // The kind of the next part. With the bodies that leave their order,
    // the "/" jumps, calls and beam codes are left out: a "/" line in a
    // body that leaves its order is not yet among the paths the course
    // follows. The "/" moves of a program without codes stay in.
    int Next_Kind() {
        if (!returns_) return Pick(0, 24);
        int kind = Pick(0, own_beam_ ? 26 : 27);
        if (kind >= 21) ++kind;               // no "/" jumps or calls
        if (own_beam_ && kind >= 24) ++kind;  // no "/" beam codes
        return kind;
    }

    void Part() {
        switch (Next_Kind()) {
            case 0:  // drawn cuts
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line((Pick(0, 2) == 0 ? Numbered() : std::string()) + "G01" + Point() + "F1000;");
                if (Pick(0, 1) == 0) Line("G02X" + std::to_string(Pick(0, 20) * 5) + ".Y0.R500.;");
                Line("G01" + Point() + ";");
                Line("{OFF};");
                break;
            case 1:  // a rotated part, placed again after it
                Line("G68X0.Y0.R30.;");
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line((Pick(0, 2) == 0 ? Numbered() : std::string()) + "G01" + Point() + "F1500;");
                if (Pick(0, 1) == 0) Line("{OFF};");
                Line("G01" + Point() + ";");
                Line("{OFF};");
                Line("G69;");
                Line("G00" + Point() + ";");
                break;
            case 2:  // a torch's pierce, the Z moves between
                Line("G00" + Point() + ";");
                Line("G00Z3.8;");
                Line("{ON};");
                Line("G04P500;");
                Line("G00Z1.6;");
                Line("G01" + Point() + "F2400;");
                if (Pick(0, 1) == 0) {
                    Line("G00Z2.;");
                    Line("G00Z1.6;");
                }
                Line("G01" + Point() + ";");
                Line("{OFF};");
                Line("G00Z25.;");
                break;
            case 3: {  // a local call of a body after the end
                const int n = next_number_++;
                Line((Pick(0, 1) == 0 ? "M98H" : "M97P") + std::to_string(n) + ";");
                bodies_.push_back("N" + std::to_string(n) + "G91G01X5.Y5.;");
                if (Pick(0, 1) == 0) bodies_.push_back("{OFF};");
                bodies_.push_back("G01X5.Y-5.;");
                bodies_.push_back("G90;");
                bodies_.push_back("M99;");
                break;
            }
            case 4:  // a call of a body elsewhere, placed again after it
                Line("G00" + Point() + ";");
                Line("M98P9100;");
                Line("G00" + Point() + ";");
                Line("G01" + Point() + "F2500;");
                Line("{OFF};");
                break;
            case 5: {  // a call of a program the file holds
                const int n = 2000 + next_number_++;
                Line("G00" + Point() + ";");
                Line("M98P" + std::to_string(n) + ";");
                Line("G01" + Point() + "F2000;");
                Line("{OFF};");
                bodies_.push_back("O" + std::to_string(n) + ";");
                if (Pick(0, 1) == 0) bodies_.push_back("{ON};");
                bodies_.push_back("G04P200;");
                bodies_.push_back("G91G01X2.Y0.F2000;");
                bodies_.push_back("G90;");
                bodies_.push_back("M99;");
                break;
            }
            case 6:  // beam codes after a ';'
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line("G01" + Point() + "F2000;");
                Line("G01" + Point() + ";{OFF}");
                Line("G00" + Point() + ";{ON}");
                Line("G01" + Point() + ";");
                Line("{OFF};");
                break;
            case 7:  // a feed made with the beam off: a micro-joint
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line("G01" + Point() + "F1000;");
                Line("{OFF};");
                Line("G01" + Point() + ";");
                Line("{ON};");
                Line("G01" + Point() + ";");
                Line("{OFF};");
                break;
            case 8:  // a rapid made with the beam on
                Line("{ON};");
                Line("G01" + Point() + "F1000;");
                Line("G00" + Point() + ";");
                Line("G01" + Point() + ";");
                Line("{OFF};");
                break;
            case 9:  // a plunge after a lit rapid
                Line("{ON};");
                Line("G00" + Point() + ";");
                Line("G00Z1.;");
                Line("G01Z-1.F100;");
                Line("G01" + Point() + "F1000;");
                Line("{OFF};");
                Line("G00Z5.;");
                break;
            case 10: {  // a jump forward over a cut
                const int n = next_number_++;
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line("G01" + Point() + "F1000;");
                Line("GOTO" + std::to_string(n) + ";");
                Line("G01" + Point() + ";");
                Line("N" + std::to_string(n) + "G01" + Point() + ";");
                Line("{OFF};");
                break;
            }
            case 11:  // a jump back to a cut drawn before
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line(Numbered() + "G01" + Point() + "F1000;");
                Line("G01" + Point() + ";");
                if (Pick(0, 1) == 0) Line("{OFF};");
                Line("G00" + Point() + ";");
                Line("GOTO" + std::to_string(*jump_) + ";");
                break;
            case 12:  // a line that moves after its ';': a feed, a rapid, or both
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line("G01" + Point() + "F1000;");
                switch (Pick(0, 3)) {
                    case 0: Line("G01" + Point() + ";X" + std::to_string(Pick(0, 40) * 5) + "."); break;
                    case 1: Line("G01" + Point() + ";G00" + Point()); break;
                    case 2: Line("G01" + Point() + ";G00" + Point() + ";G01" + Point()); break;
                    default:
                        Line("{OFF};");
                        Line("G00" + Point() + ";G01" + Point() + "F1000");
                        Line("{ON};");
                        break;
                }
                Line("G01" + Point() + ";");
                Line("{OFF};");
                Line("G00" + Point() + ";");
                break;
            case 13: {  // a local body standing in the main run: its bare M99 ends nothing there
                const int n = next_number_++;
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line("N" + std::to_string(n) + "G01" + Point() + "F1000;");
                Line("G01" + Point() + ";");
                Line("M99;");
                Line("{OFF};");
                if (!in_the_run_) in_the_run_ = n;
                break;
            }
            case 14: {  // a body leaving a feed or an arc, then blocks naming no motion word
                const bool arc = Pick(0, 1) == 0;
                Line("G00" + Point() + ";");
                Body_Leaving_The_Motion(arc);
                Line("{ON};");
                if (arc) {
                    Line(Arc_End());
                    Line("Y" + std::to_string(Pick(0, 40) * 5) + ".R500.;");
                } else if (Pick(0, 1) == 0) {
                    Line(Point() + ";");
                    Line("Y" + std::to_string(Pick(0, 40) * 5) + ".;");
                } else {
                    // Blocks of one axis alone.
                    Line("X" + std::to_string(Pick(0, 40) * 5) + ".;");
                    Line("Y" + std::to_string(Pick(0, 40) * 5) + ".;");
                    Line("X" + std::to_string(Pick(0, 40) * 5) + ".;");
                }
                Line("{OFF};");
                Line("G00" + Point() + ";");
                break;
            }
            case 15: {  // a local body calling another
                const int outer = next_number_++, inner = next_number_++;
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line("G01" + Point() + "F2000;");
                Line("M97P" + std::to_string(outer) + ";");
                Line("{OFF};");
                Line("G00" + Point() + ";");
                if (Pick(0, 1) == 0) Line("G01" + Point() + ";");
                bodies_.push_back("N" + std::to_string(outer) + "G91G01X4.Y0.F1500;");
                bodies_.push_back((Pick(0, 1) == 0 ? "M98H" : "M97P") + std::to_string(inner) + ";");
                bodies_.push_back("G90;");
                bodies_.push_back("M99;");
                bodies_.push_back("N" + std::to_string(inner) + "G91G01X0.Y3.;");
                bodies_.push_back("G90;");
                bodies_.push_back("M99;");
                break;
            }
            case 16: {  // a conditional jump forward: both ways run
                const int n = next_number_++;
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line("G01" + Point() + "F500;");
                if (Pick(0, 1) == 0) Line("{OFF};");
                Line("M96P" + std::to_string(n) + "Q1;");
                Line("G01" + Point() + ";");
                Line("{OFF};");
                Line("G00" + Point() + ";");
                Line("N" + std::to_string(n) + "G00" + Point() + ";");
                Line("{ON};");
                Line("G01" + Point() + ";");
                Line("{OFF};");
                break;
            }
            case 17: {  // a GOTO after a ';', back to a number or forward over a cut
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line("G01" + Point() + "F500;");
                if (jump_ && Pick(0, 1) == 0) {
                    Line("G01" + Point() + ";GOTO" + std::to_string(*jump_));
                    Line("{OFF};");
                    break;
                }
                const int n = next_number_++;
                Line("G01" + Point() + ";GOTO" + std::to_string(n));
                Line("G01" + Point() + ";");
                Line("N" + std::to_string(n) + "G01" + Point() + ";");
                Line("{OFF};");
                break;
            }
            case 20: {  // a numbered code line a jump, a branch or a local call names
                const int n = next_number_++;
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line("G01" + Point() + "F1000;");
                switch (Pick(0, 2)) {
                    case 0:
                        Line("N" + std::to_string(n) + "{OFF};");
                        Line("G00" + Point() + ";");
                        Line("{ON};");
                        Line("G01" + Point() + ";");
                        Line((Pick(0, 1) == 0 ? "M96P" + std::to_string(n) + "Q1;" : "GOTO" + std::to_string(n) + ";"));
                        Line("{OFF};");
                        break;
                    default:
                        Line("{OFF};");
                        Line("G00" + Point() + ";");
                        Line((Pick(0, 1) == 0 ? "M97P" : "M98H") + std::to_string(n) + ";");
                        Line("G01" + Point() + "F2500;");
                        Line("{OFF};");
                        bodies_.push_back("N" + std::to_string(n) + "{ON};");
                        bodies_.push_back("G04P300;");
                        bodies_.push_back("M99;");
                        break;
                }
                break;
            }
            case 21: {  // a jump or a call on a "/" line
                if (jump_ && Pick(0, 1) == 0) {
                    Line("G00" + Point() + ";");
                    Line((Pick(0, 1) == 0 ? "/GOTO" : "/M99P") + std::to_string(*jump_) + ";");
                    break;
                }
                const int n = next_number_++;
                Line("G00" + Point() + ";");
                Line("/M97P" + std::to_string(n) + ";");
                Line("{ON};");
                Line("G01" + Point() + "F1000;");
                Line("{OFF};");
                bodies_.push_back("N" + std::to_string(n) + "G04P300;");
                bodies_.push_back("M99;");
                break;
            }
            case 24:  // a beam code on a "/" line: the cut after it lit or dark by block skip
                // Without codes, "/" moves: each runs with the editor's beam
                // where block skip is off.
                if (!own_beam_) {
                    Skipped_Moves();
                    break;
                }
                Line("G00" + Point() + ";");
                if (Pick(0, 1) == 0) {
                    Line("/{ON};");
                    Line("G04P300;");
                    Line("G01" + Point() + "F1000;");
                    Line(Point() + ";");
                } else {
                    Line("{ON};");
                    Line("G01" + Point() + "F1000;");
                    Line("/{OFF};");
                    Line("G01" + Point() + ";");
                }
                Line("{OFF};");
                break;
            case 22:  // a pierce call, then the Z moves to cut height
                Line("G00" + Point() + ";");
                Line("G00Z3.8;");
                Line("M98P9100;");
                Line("G00Z1.6;");
                Line("G01" + Point() + "F2400;");
                Line("G01" + Point() + ";");
                Line("{OFF};");
                Line("G00Z25.;");
                break;
            case 23: {  // a body called after a rapid and after a feed
                const int n = next_number_++;
                Line("G00" + Point() + ";");
                Line((Pick(0, 1) == 0 ? "M98H" : "M97P") + std::to_string(n) + ";");
                Line("{ON};");
                Line("G01" + Point() + "F1000;");
                Line((Pick(0, 1) == 0 ? "M98H" : "M97P") + std::to_string(n) + ";");
                Line("{OFF};");
                bodies_.push_back("N" + std::to_string(n) + "G91G01X4.Y0.F1000;");
                bodies_.push_back("G90;");
                bodies_.push_back("M99;");
                break;
            }
            case 25: {  // a body that returns by M99 P past the blocks after the call
                const int n = next_number_++, back = next_number_++, run = next_number_++;
                const bool local = Pick(0, 1) == 0;
                // The block returned to may name no motion word: it moves
                // by the run's (a branch past the call to a rapid or a feed
                // before it) and by the body's (which leaves a rapid or a
                // feed) on the return.
                const bool bare = Pick(0, 1) == 0;
                const std::string body_move = bare && Pick(0, 1) == 0 ? "G91G00X3.Y0.;" : "G91G01X3.Y0.F1000;";
                Line("G00" + Point() + ";");
                if (bare) Line("M96P" + std::to_string(run) + "Q1;");
                Line(local ? "M97P" + std::to_string(n) + ";" : "M98P" + std::to_string(2000 + n) + ";");
                if (Pick(0, 1) == 0) {
                    Line("{ON};");
                    Line("G01" + Point() + "F1000;");
                    Line("{OFF};");
                    Line("G00" + Point() + ";");
                }
                if (bare)
                    Line("N" + std::to_string(run) +
                         (Pick(0, 1) == 0 ? "G00" + Point() + ";" : "G01" + Point() + "F1000;"));
                Line("N" + std::to_string(back) + (bare ? Point() + ";" : "G01" + Point() + "F1500;"));
                Line("G01" + Point() + ";");
                Line("{OFF};");
                if (local) {
                    bodies_.push_back("N" + std::to_string(n) + body_move);
                } else {
                    bodies_.push_back("O" + std::to_string(2000 + n) + ";");
                    bodies_.push_back(body_move);
                }
                if (Pick(0, 1) == 0) bodies_.push_back("{ON};");
                bodies_.push_back("G04P200;");
                bodies_.push_back("G90;");
                bodies_.push_back("M99P" + std::to_string(back) + ";");
                break;
            }
            case 26: {  // a jump or a branch inside a body
                const int n = next_number_++, over = next_number_++;
                Line("G00" + Point() + ";");
                if (Pick(0, 1) == 0) Line("{ON};");
                Line((Pick(0, 1) == 0 ? "M97P" : "M98H") + std::to_string(n) + ";");
                Line("{OFF};");
                Line("G00" + Point() + ";");
                bodies_.push_back("N" + std::to_string(n) + "G91G01X4.Y0.F1000;");
                bodies_.push_back(Pick(0, 1) == 0 ? "GOTO" + std::to_string(over) + ";"
                                                  : "M96P" + std::to_string(over) + "Q1;");
                if (Pick(0, 1) == 0) bodies_.push_back("{OFF};");
                bodies_.push_back("G01X0.Y9.;");
                bodies_.push_back("{ON};");
                bodies_.push_back("N" + std::to_string(over) + "G01X0.Y3.;");
                bodies_.push_back("G90;");
                bodies_.push_back("M99;");
                break;
            }
            case 27: {  // a body run as often as the call's P tells, or its L
                const int n = 5000 + next_number_++;
                const int times = Pick(2, 3);
                Line("G00" + Point() + ";");
                Line(Pick(0, 1) == 0 ? "M98P" + std::to_string(times) + std::to_string(n) + ";"
                                     : "M98P" + std::to_string(n) + "L" + std::to_string(times) + ";");
                Line("{OFF};");
                bodies_.push_back("O" + std::to_string(n) + ";");
                bodies_.push_back("G00" + Point() + ";");
                if (Pick(0, 1) == 0) bodies_.push_back("{ON};");
                bodies_.push_back("G91G01X3.Y0.F1000;");
                bodies_.push_back("G90;");
                bodies_.push_back("M99;");
                break;
            }
            case 28: {  // a body leaving G91 or inches: the part after it runs in them, up to a G90 or a G21
                const int n = next_number_++;
                const bool inches = Pick(0, 1) == 0;
                const bool local = Pick(0, 1) == 0;
                Line("G00" + Point() + ";");
                Line(local ? "M97P" + std::to_string(n) + ";" : "M98P" + std::to_string(2000 + n) + ";");
                Line("{ON};");
                Line("G01X2.Y1.F1000;");
                if (Pick(0, 1) == 0) Line("Y-1.;");
                Line("{OFF};");
                Line(inches ? "G21;" : "G90;");
                Line("G00" + Point() + ";");
                bodies_.push_back(local ? "N" + std::to_string(n) + "G04P100;" : "O" + std::to_string(2000 + n) + ";");
                if (Pick(0, 1) == 0) bodies_.push_back("{ON};");
                bodies_.push_back(inches ? "G20;" : "G91G01X3.Y0.F1000;");
                if (Pick(0, 1) == 0) bodies_.push_back("{OFF};");
                bodies_.push_back("M99;");
                break;
            }
            case 18:  // a call of a body elsewhere, a feed right after it
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line("G01" + Point() + "F1000;");
                Line("M98P9100;");
                Line("G01" + Point() + "F2500;");
                Line("{OFF};");
                Line("G00" + Point() + ";");
                break;
            case 19: {  // a call of a LinuxCNC subroutine after the end
                const std::string name = "o<hole" + std::to_string(next_number_++) + ">";
                named_ = true;
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line("G01" + Point() + "F1000;");
                Line(name + " call");
                Line("{OFF};");
                Line("G00" + Point() + ";");
                bodies_.push_back(name + " sub");
                bodies_.push_back("G91G01X-4.Y0.;");
                bodies_.push_back("G90;");
                bodies_.push_back(name + " endsub");
                break;
            }
        }
    }

    std::string Text(const Definition& d) const {
        std::string text;
        for (std::string line : lines_) {
            for (const auto& [mark, code] : {std::pair<std::string, std::string>{"{ON}", d.BeamON_NC_Code},
                                             std::pair<std::string, std::string>{"{OFF}", d.BeamOFF_NC_Code}}) {
                for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark)) {
                    if (own_beam_) {
                        line.replace(at, mark.size(), code);
                    } else {
                        // Without codes a code line is none, and a code
                        // after a ';' leaves the ';' alone.
                        line.erase(at, mark.size());
                    }
                }
            }
            if (line.empty() || line == ";" || line == "/;") continue;
            text += line + "\r\n";
        }
        return text;
    }

    std::mt19937 random_;
    bool own_beam_;
    bool returns_;
    std::vector<std::string> lines_, bodies_;
    int next_number_ = 100;
    std::optional<int> jump_;
    std::optional<int> in_the_run_;  // a local body of the main run not called yet
    bool named_ = false;             // a LinuxCNC subroutine is called
};

void Check_Random_Programs(bool returns) {
    int failures = 0;
    for (const Codes codes : {Codes::Subprogram_Calls, Codes::M_Words, Codes::Torch_Words}) {
        for (uint32_t seed = 1; seed <= 200 && failures < 5; ++seed) {
            for (const bool own_beam : {true, false}) {
                testing::NC_Env env;
                Definition& d = env.d();
                Use_Codes(d, env.S, codes);
                const std::string text = Program_Maker(seed, own_beam, returns).Make(d);
                SCOPED_TRACE("seed " + std::to_string(seed) + (own_beam ? ", own beam" : ", no beam codes") +
                             "\n" + text);
                const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, text);
                EXPECT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
                if (!read.Ok()) {
                    ++failures;
                    continue;
                }
                const std::string saved = env.Save_Job(read.Records);
                SCOPED_TRACE("saved:\n" + saved);
                bool failed = false;
                for (const Semicolon_Reading reading :
                     {Semicolon_Reading::Ends_Block, Semicolon_Reading::Begins_Comment}) {
                    for (const Block_Skip skip : {Block_Skip::On, Block_Skip::Off}) {
                        const std::vector<std::string> problems =
                            testing::Check_Two_Truths(d, text, saved, reading, true, skip);
                        EXPECT_EQ(problems, std::vector<std::string>{})
                            << (reading == Semicolon_Reading::Ends_Block ? "';' ends the block" : "';' begins a comment")
                            << (skip == Block_Skip::On ? ", block skip on" : ", block skip off");
                        failed |= !problems.empty();
                    }
                }
                const NC_File_Read_Result again = Read_NC_Program_Bytes(d, env.S, saved);
                EXPECT_TRUE(again.Ok()) << "line " << again.Line << ": " << again.Block;
                const std::string saved_again = env.Save_Job(again.Records);
                EXPECT_EQ(saved_again, saved);
                failed |= saved_again != saved;
                // One beam code in a block at most; every number the
                // program's jumps and calls name still leads a line.
                for (const std::string& line : testing::Program_Lines(saved)) {
                    const int codes_in_block =
                        testing::Count_Code(line, d.BeamON_NC_Code) + testing::Count_Code(line, d.BeamOFF_NC_Code);
                    EXPECT_LE(codes_in_block, 1) << line;
                    failed |= codes_in_block > 1;
                }
                for (const std::string& number : testing::Named_Numbers(text)) {
                    EXPECT_TRUE(testing::Leads_A_Line(saved, number)) << "N" << number;
                    failed |= !testing::Leads_A_Line(saved, number);
                }
                EXPECT_TRUE(env.Messages.Shown.empty());
                failures += failed;
            }
        }
    }
}

TEST(Program_Beam_Paths, RandomProgramsKeepTheirBeamOnEveryPath) { Check_Random_Programs(false); }

// The same with bodies whose paths leave the order their lines stand in.
TEST(Program_Beam_Paths, RandomProgramsWithBodiesLeavingTheirOrderKeepTheirBeamOnEveryPath) {
    Check_Random_Programs(true);
}

}  // namespace
}  // namespace marvok
