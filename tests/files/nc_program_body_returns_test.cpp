// Bodies whose paths leave the order their lines stand in: a return by
// M99 P to a block of the caller, a jump or a branch inside a body, and a
// call whose P holds how often it runs; and bodies and jumps that leave
// another distance mode or other units in force. Each program is read as a new job
// under the built-in codes, M103/M104 and M3/M5, saved, and cut again by
// the tests' own machine on every path under both readings of ';' and with
// block skip on and off; the reader draws no move that no path makes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/nc/nc_modal_state.h"
#include "engine/nc_test_env.h"
#include "support/beam_code_tables.h"
#include "support/cut_check.h"
#include "support/program_lines.h"
#include "support/program_words.h"
#include "support/saved_program_checks.h"

namespace marvok {
namespace {

using Codes = testing::Beam_Codes;

void Use_Codes(Definition& d, Services& s, Codes codes) { testing::Use_Beam_Codes(d, s, codes); }

const char* Codes_Name(Codes codes) { return testing::Beam_Codes_Name(codes); }

std::string Program_Of(const Definition& d, const std::vector<std::string>& lines) { return testing::With_Codes(d, lines); }

using Move = testing::Straight_Move;

struct Returns_Program {
    const char* name;
    std::vector<std::string> lines;  // "{ON}" and "{OFF}" stand for the codes in force
    // Moves no path makes, which the job must not draw.
    std::vector<Move> not_drawn;
    // Moves the machine makes where the program leaves no doubt, which the
    // job draws.
    std::vector<Move> drawn = {};
};

void PrintTo(const Returns_Program& c, std::ostream* out) { *out << c.name; }

const std::vector<Returns_Program>& Returns_Programs() {
    static const std::vector<Returns_Program> programs{
        // The body comes back to N50: the blocks between the call and N50
        // run nowhere, and N50 starts where the body left the tool.
        {"return_by_m99_p_past_blocks_after_the_call",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98P2010;", "G01X30.Y10.F1000;", "G00X40.Y40.;",
          "N50G01X60.Y60.F1000;", "G00X0.Y0.;", "M30;", "O2010;", "G91G01X5.Y0.F1000;", "G90;", "M99P50;"},
         {{30, 10, 40, 40}, {40, 40, 60, 60}}},
        {"return_by_m99_p_past_blocks_after_the_call_own_codes",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98P2010;", "{ON};", "G01X30.Y10.F1000;", "{OFF};",
          "G00X40.Y40.;", "N50{ON};", "G01X60.Y60.F1000;", "{OFF};", "G00X0.Y0.;", "M30;", "O2010;",
          "G91G01X5.Y0.F1000;", "G90;", "M99P50;"},
         {{30, 10, 40, 40}}},
        // The body comes back to the block after the call by its number:
        // the beam-on the part needs cannot stand on a line before it.
        {"return_by_m99_p_to_the_block_after_the_call",
         {"G90;", "G92X0.Y0.;", "G00X16.Y30.;", "M98P2100;", "N40G01X16.Y35.F2500;", "G01X20.Y35.;",
          "G01X20.Y50.;", "G01X30.Y50.;", "G01X30.Y40.;", "G01X25.Y40.;", "G01X25.Y35.;", "G00X0.Y0.;", "M30;",
          "O2100;", "G04P500;", "M99P40;"},
         {}},
        {"return_by_m99_p_to_the_block_after_the_call_own_codes",
         {"G90;", "G92X0.Y0.;", "G00X16.Y30.;", "M98P2100;", "N40G01X16.Y35.F2500;", "G01X20.Y35.;",
          "G01X20.Y50.;", "{OFF};", "G00X0.Y0.;", "M30;", "O2100;", "{ON};", "G04P500;", "M99P40;"},
         {}},
        // A local body that returns by its P, called twice.
        {"local_body_returning_by_m99_p_called_twice",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M97P800;", "N20G01X20.Y10.F1000;", "G00X30.Y30.;", "M97P900;",
          "N30G01X40.Y30.;", "G00X0.Y0.;", "M30;", "N800G91G01X2.Y0.;", "G90;", "M99P20;", "N900G04P100;",
          "M99P30;"},
         {}},
        // A jump inside a body: the block it lands on is cut.
        {"goto_inside_a_body",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M97P700;", "G00X40.Y40.;", "G01X50.Y40.F1000;", "G00X0.Y0.;",
          "M30;", "N700G91G01X4.Y0.F1000;", "GOTO710;", "G01X0.Y9.;", "N710G01X0.Y3.;", "G90G00;", "M99;"},
         {}},
        {"goto_inside_a_body_own_codes",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "{ON};", "M97P700;", "{OFF};", "G00X40.Y40.;", "{ON};",
          "G01X50.Y40.F1000;", "{OFF};", "G00X0.Y0.;", "M30;", "N700G91G01X4.Y0.F1000;", "GOTO710;",
          "{OFF};", "G01X0.Y9.;", "{ON};", "N710G01X0.Y3.;", "G90;", "M99;"},
         {}},
        // A branch inside a body called by its number.
        {"branch_inside_a_body",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98H100;", "G00X40.Y40.;", "G01X50.Y40.F1000;", "G00X0.Y0.;",
          "M30;", "N100G91G01X4.Y0.F1000;", "M96P110Q1;", "G01X0.Y9.;", "N110G01X0.Y3.;", "G01X3.Y0.;",
          "G90G00;", "M99;"},
         {}},
        // A body that returns by its P after a jump inside it.
        {"goto_then_return_by_m99_p",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98P3000;", "G01X20.Y20.F1000;", "N60G00X40.Y40.;",
          "G01X50.Y40.;", "G00X0.Y0.;", "M30;", "O3000;", "G91G01X4.Y0.F1000;", "GOTO10;", "G90;", "M99;",
          "N10G01X0.Y3.;", "G90;", "M99P60;"},
         {}},
        // How often a call runs its body, in its P.
        {"repeat_count_in_p",
         {"G90;", "G92X0.Y0.;", "M98P24001;", "G00X0.Y0.;", "M30;", "O4001;", "G00X20.Y60.;",
          "G91G01X10.Y0.F1000;", "G90;", "M99;"},
         {}},
        {"repeat_count_in_p_own_codes",
         {"G90;", "G92X0.Y0.;", "M98P24001;", "{OFF};", "G00X0.Y0.;", "M30;", "O4001;", "G00X20.Y60.;", "{ON};",
          "G91G01X10.Y0.F1000;", "G90;", "M99;"},
         {}},
        {"repeat_count_in_p_and_l_given",
         {"G90;", "G92X0.Y0.;", "M98P4001L3;", "G00X0.Y0.;", "M30;", "O4001;", "G00X20.Y60.;",
          "G91G01X10.Y0.F1000;", "G90;", "M99;"},
         {}},
        // A macro call whose P is longer than a program's number: no body
        // the course can see, nothing after it drawn from where it stood.
        {"macro_call_of_a_long_p",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G65P24001;", "G01X30.Y10.F1000;", "G00X0.Y0.;", "M30;",
          "O4001;", "G00X20.Y60.;", "G91G01X10.Y0.F1000;", "G90;", "M99;"},
         {}},
    };
    return programs;
}

// Reads the program under the codes, holds the drawing against the moves
// the row names, and every save against the program read.
void Expect_Read_And_Saves_Keep_The_Program(const Returns_Program& c, Codes codes) {
    testing::NC_Env env;
    Use_Codes(env.d(), env.S, codes);
    testing::Expect_Read_And_Saves_Keep_The_Program(env, Program_Of(env.d(), c.lines), c.not_drawn, c.drawn);
}

class Body_Returns : public ::testing::TestWithParam<std::tuple<Returns_Program, Codes>> {};

TEST_P(Body_Returns, CutWhatEveryPathCutsAndDrawNoMoveNonePathMakes) {
    const auto& [c, codes] = GetParam();
    Expect_Read_And_Saves_Keep_The_Program(c, codes);
}

INSTANTIATE_TEST_SUITE_P(Programs, Body_Returns,
                         ::testing::Combine(::testing::ValuesIn(Returns_Programs()),
                                            ::testing::Values(Codes::Subprogram_Calls, Codes::M_Words,
                                                              Codes::Torch_Words)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    Codes_Name(std::get<1>(info.param));
                         });

// Bodies that leave another distance mode or other units in force, and
// paths that meet bringing different ones: the blocks after them run in
// what the body left, so they are drawn where the machine goes, or not at
// all where the reader cannot tell where that is.
const std::vector<Returns_Program>& Modes_Programs() {
    static const std::vector<Returns_Program> programs{
        // Left in G91, the machine cuts (55,50) to (105,90).
        {"body_leaving_g91",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98P2020;", "G00X40.Y40.;", "G01X50.Y40.F1000;", "G00X0.Y0.;",
          "M30;", "O2020;", "G91G00X5.Y0.;", "M99;"},
         {{40, 40, 50, 40}}},
        {"body_leaving_g91_own_codes",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98P2020;", "G00X40.Y40.;", "{ON};", "G01X50.Y40.F1000;",
          "{OFF};", "G00X0.Y0.;", "M30;", "O2020;", "G91G00X5.Y0.;", "M99;"},
         {{40, 40, 50, 40}}},
        // Back in G90 before its return: the part after the call is drawn.
        {"body_leaving_g90_after_g91",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98P2020;", "G00X40.Y40.;", "G01X50.Y40.F1000;", "G00X0.Y0.;",
          "M30;", "O2020;", "G91G00X5.Y0.;", "G90;", "M99;"},
         {},
         {{40, 40, 50, 40}}},
        {"body_leaving_g90_after_g91_own_codes",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98P2020;", "G00X40.Y40.;", "{ON};", "G01X50.Y40.F1000;",
          "{OFF};", "G00X0.Y0.;", "M30;", "O2020;", "G91G00X5.Y0.;", "G90;", "M99;"},
         {},
         {{40, 40, 50, 40}}},
        // Left in inches, the cut after the call is an inch one.
        {"body_leaving_g20",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98P2030;", "G00X40.Y40.;", "G01X50.Y40.F1000;", "G00X0.Y0.;",
          "M30;", "O2030;", "G20;", "M99;"},
         {{40, 40, 50, 40}}},
        {"body_leaving_g20_own_codes",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98P2030;", "G00X40.Y40.;", "{ON};", "G01X50.Y40.F1000;",
          "{OFF};", "G00X0.Y0.;", "M30;", "O2030;", "G20;", "M99;"},
         {{40, 40, 50, 40}}},
        {"body_leaving_g21_after_g20",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98P2030;", "G00X40.Y40.;", "G01X50.Y40.F1000;", "G00X0.Y0.;",
          "M30;", "O2030;", "G20;", "G04P100;", "G21;", "M99;"},
         {},
         {{40, 40, 50, 40}}},
        // A body called by its block's number that jumps inside, and leaves
        // G91 or G90.
        {"goto_inside_a_body_leaving_g91",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M97P700;", "G00X40.Y40.;", "G01X50.Y40.F1000;", "G00X0.Y0.;",
          "M30;", "N700G91G01X4.Y0.F1000;", "GOTO710;", "G01X0.Y9.;", "N710G01X0.Y3.;", "G00;", "M99;"},
         {{40, 40, 50, 40}}},
        {"goto_inside_a_body_leaving_g90",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M97P700;", "G00X40.Y40.;", "{ON};", "G01X50.Y40.F1000;",
          "{OFF};", "G00X0.Y0.;", "M30;", "N700G91G01X4.Y0.F1000;", "GOTO710;", "G01X0.Y9.;", "N710G01X0.Y3.;",
          "G90G00;", "M99;"},
         {},
         {{40, 40, 50, 40}}},
        // A return by M99 P leaves G91 at N50: the machine cuts (15,10) to
        // (75,70).
        {"return_by_m99_p_in_g91",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98P2010;", "G01X30.Y10.F1000;", "N50G01X60.Y60.F1000;",
          "G01X70.Y60.;", "G00X0.Y0.;", "M30;", "O2010;", "G91G01X5.Y0.F1000;", "M99P50;"},
         {{30, 10, 60, 60}, {60, 60, 70, 60}}},
        // A return by M99 P leaves a feed in force at N50: the blocks there
        // that name no motion word are feeds, lit on the path back.
        {"return_by_m99_p_leaving_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98P2010;", "G01X30.Y10.F1000;", "G00X40.Y40.;", "N50X60.Y60.;",
          "G00X0.Y0.;", "M30;", "O2010;", "G91G01X5.Y0.F1000;", "G90;", "M99P50;"},
         {{30, 10, 40, 40}, {40, 40, 60, 60}}},
        {"return_by_m99_p_leaving_a_feed_own_codes",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98P2080;", "G00X30.Y10.;", "N50X60.Y60.;", "X70.Y60.;",
          "{OFF};", "G00X0.Y0.;", "M30;", "O2080;", "{ON};", "G91G01X5.Y0.F1000;", "G90;", "M99P50;"},
         {},
         {{60, 60, 70, 60}}},
        // N50 names no motion word: after N45's rapid it is a rapid, on
        // the return from the body (which leaves G01) a feed. Each path
        // brings its own beam; no code can go into N50 for one alone, and
        // the block after it gets the beam it needs from either.
        {"return_by_m99_p_where_the_run_brings_a_rapid",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P45Q1;", "M98P2010;", "G01X30.Y10.F1000;",
          "N45G00X40.Y40.;", "N50X60.Y60.;", "G00X0.Y0.;", "M30;", "O2010;", "G91G01X5.Y0.F1000;", "G90;",
          "M99P50;"},
         {{40, 40, 60, 60}}},
        {"return_by_m99_p_where_the_run_brings_a_rapid_then_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P45Q1;", "M98P2010;", "G01X30.Y10.F1000;",
          "N45G00X40.Y40.;", "N50X60.Y60.;", "G01X70.Y60.F1000;", "G00X0.Y0.;", "M30;", "O2010;",
          "G91G01X5.Y0.F1000;", "G90;", "M99P50;"},
         {{40, 40, 60, 60}}},
        {"return_by_m99_p_where_the_run_brings_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P45Q1;", "M98P2040;", "G00X30.Y10.;",
          "N45G01X40.Y40.F1000;", "N50X60.Y60.;", "G00X0.Y0.;", "M30;", "O2040;", "G91G00X5.Y0.;", "G90;",
          "M99P50;"},
         {{40, 40, 60, 60}}},
        {"return_by_m99_p_where_the_run_brings_a_feed_then_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P45Q1;", "M98P2040;", "G00X30.Y10.;",
          "N45G01X40.Y40.F1000;", "N50X60.Y60.;", "G01X70.Y60.;", "G00X0.Y0.;", "M30;", "O2040;",
          "G91G00X5.Y0.;", "G90;", "M99P50;"},
         {{40, 40, 60, 60}}},
        {"return_by_m99_p_where_the_run_brings_a_rapid_own_codes",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P45Q1;", "M98P2080;", "G01X30.Y10.F1000;",
          "N45G00X40.Y40.;", "N50X60.Y60.;", "{OFF};", "G00X0.Y0.;", "M30;", "O2080;", "{ON};",
          "G91G01X5.Y0.F1000;", "G90;", "M99P50;"},
         {{40, 40, 60, 60}}},
        // The run brings N50 a rapid with the beam still lit from the feed
        // before it: the beam goes off on a line of its own before N50,
        // which the return does not pass.
        {"return_by_m99_p_where_the_run_brings_a_lit_rapid",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P45Q1;", "M98P2010;", "G01X30.Y10.F1000;",
          "N45G01X40.Y40.;", "G00;", "N50X60.Y60.;", "G00X0.Y0.;", "M30;", "O2010;", "G91G01X5.Y0.F1000;",
          "G90;", "M99P50;"},
         {{40, 40, 60, 60}}},
        // The same where a jump lands on the block: from a feed onto a
        // block the run brings a rapid, and the other way round.
        {"jump_from_a_feed_onto_a_block_the_run_brings_a_rapid",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "M96P50Q1;", "G00X30.Y30.;", "N50X40.Y40.;",
          "G00X0.Y0.;", "M30;"},
         {{30, 30, 40, 40}}},
        {"jump_from_a_rapid_onto_a_block_the_run_brings_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P50Q1;", "G01X30.Y30.F1000;", "N50X40.Y40.;", "G00X0.Y0.;",
          "M30;"},
         {{30, 30, 40, 40}}},
        // Two jumps land on the block, one from a rapid and one from a
        // feed: each brings the beam its own motion needs.
        {"jumps_from_a_rapid_and_a_feed_onto_a_block_the_run_brings_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P50Q1;", "G01X20.Y10.F1000;", "M96P50Q2;", "G00X30.Y30.;",
          "G01X35.Y30.;", "N50X40.Y40.;", "G00X0.Y0.;", "M30;"},
         {{35, 30, 40, 40}}},
        {"jumps_from_a_rapid_and_a_feed_onto_a_block_the_run_brings_a_rapid",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P50Q1;", "G01X20.Y10.F1000;", "M96P50Q2;", "G00X30.Y30.;",
          "N50X40.Y40.;", "G00X0.Y0.;", "M30;"},
         {{30, 30, 40, 40}}},
        // The line that lands moves itself: no line stands between its
        // move and the block for a code that serves its path alone.
        {"return_by_m99_p_from_a_moving_line_where_the_run_brings_a_rapid",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P45Q1;", "M98P2010;", "G01X30.Y10.F1000;",
          "N45G00X40.Y40.;", "N50X60.Y60.;", "G00X0.Y0.;", "M30;", "O2010;", "G91G01X5.Y0.F1000;", "G90;",
          "G01X20.Y20.M99P50;"},
         {{40, 40, 60, 60}}},
        {"return_by_m99_p_from_a_moving_line_where_the_run_brings_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P45Q1;", "M98P2040;", "G00X30.Y10.;",
          "N45G01X40.Y40.F1000;", "N50X60.Y60.;", "G00X0.Y0.;", "M30;", "O2040;", "G91G00X5.Y0.;", "G90;",
          "G00X20.Y20.M99P50;"},
         {{40, 40, 60, 60}}},
        {"jump_from_a_moving_feed_onto_a_block_the_run_brings_a_rapid",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000M96P50Q1;", "G00X30.Y30.;", "N50X40.Y40.;",
          "G00X0.Y0.;", "M30;"},
         {{30, 30, 40, 40}}},
        {"jump_from_a_moving_rapid_onto_a_block_the_run_brings_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G00X20.Y10.M96P50Q1;", "G01X30.Y30.F1000;", "N50X40.Y40.;",
          "G00X0.Y0.;", "M30;"},
         {{30, 30, 40, 40}}},
        // The jump after the ';' of a feed's line: where ';' begins a
        // comment it is never taken.
        {"jump_after_the_semicolon_of_a_feed_onto_a_block_the_run_brings_a_rapid",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;GOTO50;", "G00X30.Y30.;", "N50X40.Y40.;",
          "G00X0.Y0.;", "M30;"},
         {{30, 30, 40, 40}}},
        {"jump_after_the_semicolon_of_a_rapid_onto_a_block_the_run_brings_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G00X20.Y10.;GOTO50;", "G01X30.Y30.F1000;", "N50X40.Y40.;",
          "G00X0.Y0.;", "M30;"},
         {{30, 30, 40, 40}}},
        // The path that lands passes a body, or the block stands in one.
        {"jump_past_a_call_onto_a_block_the_body_brings_a_rapid",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "M96P50Q1;", "M98P2040;", "N50X40.Y40.;",
          "G00X0.Y0.;", "M30;", "O2040;", "G91G00X5.Y0.;", "G90;", "M99;"},
         {{25, 10, 40, 40}}},
        {"jump_past_a_call_onto_a_block_the_body_brings_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P50Q1;", "M98P2010;", "N50X40.Y40.;", "G00X0.Y0.;",
          "M30;", "O2010;", "G91G01X5.Y0.F1000;", "G90;", "M99;"},
         {{15, 10, 40, 40}}},
        {"jump_from_after_a_call_onto_a_block_the_run_brings_a_rapid",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98P2010;", "M96P50Q1;", "G00X30.Y30.;", "N50X40.Y40.;",
          "G00X0.Y0.;", "M30;", "O2010;", "G91G01X5.Y0.F1000;", "G90;", "M99;"},
         {{30, 30, 40, 40}}},
        {"jump_inside_a_body_from_a_rapid_onto_a_block_the_run_brings_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M97P700;", "G00X0.Y0.;", "M30;", "N700G91G00X4.Y0.;",
          "M96P710Q1;", "G01X0.Y9.F1000;", "N710X0.Y3.;", "G90G00;", "M99;"},
         {}},
        {"jump_inside_a_body_from_a_feed_onto_a_block_the_run_brings_a_rapid",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98P2090;", "G00X0.Y0.;", "M30;", "O2090;",
          "G91G01X4.Y0.F1000;", "M96P10Q1;", "G00X0.Y9.;", "N10X0.Y3.;", "G90G00;", "M99;"},
         {}},
        {"return_by_m99_p_from_a_body_that_calls_another_where_the_run_brings_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P45Q1;", "M98P2010;", "G00X30.Y10.;",
          "N45G01X40.Y40.F1000;", "N50X60.Y60.;", "G00X0.Y0.;", "M30;", "O2010;", "G91G01X5.Y0.F1000;", "G90;",
          "M98P2060;", "M99P50;", "O2060;", "G00X25.Y25.;", "M99;"},
         {{40, 40, 60, 60}}},
        {"return_by_m99_p_to_a_block_after_a_call_where_the_body_brings_a_rapid",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P40Q1;", "M98P2010;", "G01X30.Y10.F1000;", "N40M98P2040;",
          "N50X60.Y60.;", "G00X0.Y0.;", "M30;", "O2010;", "G91G01X5.Y0.F1000;", "G90;", "M99P50;", "O2040;",
          "G91G00X5.Y0.;", "G90;", "M99;"},
         {}},
        // The path that lands brings the motion in force at the start.
        {"jump_before_any_motion_onto_a_block_the_run_brings_a_rapid",
         {"G90;", "G92X0.Y0.;", "M96P50Q1;", "G00X30.Y30.;", "N50X40.Y40.;", "G00X0.Y0.;", "M30;"},
         {}},
        {"jump_before_any_motion_onto_a_block_the_run_brings_a_feed",
         {"G90;", "G92X0.Y0.;", "M96P50Q1;", "G01X30.Y30.F1000;", "N50X40.Y40.;", "G00X0.Y0.;", "M30;"},
         {}},
        // The jump that lands is reached by a rapid and by a feed. The
        // paths followed here (every jump taken once, or none) bring the
        // block the motion the beam at the jump was settled for; see
        // Open_Landings for those that do not.
        {"jump_bringing_a_rapid_or_a_feed_onto_a_block_the_run_brings_a_rapid",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P45Q1;", "G01X20.Y10.F1000;", "N45M96P50Q2;",
          "G00X30.Y30.;", "N50X40.Y40.;", "G00X0.Y0.;", "M30;"},
         {{30, 30, 40, 40}}},
        {"jump_back_onto_a_jump_the_run_brings_a_feed_onto_a_block_the_run_brings_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "N45M96P50Q2;", "G01X30.Y30.;",
          "N50X40.Y40.;", "G00X50.Y50.;", "M96P45Q1;", "G00X0.Y0.;", "M30;"},
         {}},
        // A local body standing in the run, called in G91 and run again
        // in G90 after its return: its blocks run in either, and are drawn
        // in neither.
        {"local_body_in_the_run_entered_in_g91_and_in_g90",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G91;", "M97P100;", "G90;", "N100G01X5.Y0.F1000;",
          "G01X20.Y0.;", "M99;", "G90;", "G00X0.Y0.;", "M30;"},
         {{10, 10, 5, 0}, {5, 0, 20, 0}}},
        // A body leaving G91 called where a jump lands on the block after
        // it in G90.
        {"jump_and_body_bringing_g90_and_g91",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P30Q1;", "M98P2020;", "N30G01X20.Y10.F1000;",
          "G90;", "G00X0.Y0.;", "M30;", "O2020;", "G91G00X0.Y0.;", "M99;"},
         {{10, 10, 20, 10}}},
        // A local body at the program's end, entered by its call and again
        // by the run: the builder puts a beam code into its first block,
        // which a read of the save keeps as the program's own.
        {"local_body_at_the_end_entered_by_its_call_and_by_the_run",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M97P107;", "N107G91G01X4.Y0.F1000;", "G90;"},
         {}},
        // A body's first block, naming no motion word, that only the call
        // reaches: it moves by the feed in force at the call, not by the
        // rapid on the lines before it in the file (past the program's
        // end). A program body and a local body, each called under a feed.
        {"program_body_whose_first_block_names_no_motion_called_under_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "M98P2095;", "G00X0.Y0.;", "M30;",
          "O2095;", "G91X0.Y3.;", "G00X1.Y1.;", "G90;", "M99;"},
         {}},
        {"local_body_whose_first_block_names_no_motion_called_under_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "M97P700;", "G00X0.Y0.;", "M30;",
          "N700G91X0.Y3.;", "G00X1.Y1.;", "G90;", "M99;"},
         {}},
        // The other way round: the call brings a rapid, the lines before
        // the body in the file a feed.
        {"local_body_whose_first_block_names_no_motion_called_under_a_rapid",
         {"G90;", "G92X0.Y0.;", "G01X10.Y10.F1000;", "G00X20.Y10.;", "M97P700;", "G01X30.Y10.;", "M30;",
          "N700G91X0.Y3.;", "G01X1.Y1.;", "G90;", "M99;"},
         {}},
        // ... and landed on too by a jump inside the body after a rapid:
        // the call runs it as a feed, the jump as a rapid; it takes no beam
        // code, and each path brings it the beam its motion needs.
        {"jump_inside_a_body_onto_its_first_block",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "M98P2095;", "G00X0.Y0.;", "M30;",
          "O2095;", "N10G91X0.Y3.;", "G00X1.Y1.;", "M96P10Q1;", "G90;", "M99;"},
         {}},
        {"jump_inside_a_local_body_onto_its_first_block",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "M97P700;", "G00X0.Y0.;", "M30;",
          "N700G91X0.Y3.;", "G00X1.Y1.;", "M96P700Q1;", "G90;", "M99;"},
         {}},
    };
    return programs;
}

class Body_Modes : public ::testing::TestWithParam<std::tuple<Returns_Program, Codes>> {};

TEST_P(Body_Modes, AreThoseTheBodyLeavesAndTheDrawingIsWhereTheMachineGoes) {
    const auto& [c, codes] = GetParam();
    Expect_Read_And_Saves_Keep_The_Program(c, codes);
}

INSTANTIATE_TEST_SUITE_P(Programs, Body_Modes,
                         ::testing::Combine(::testing::ValuesIn(Modes_Programs()),
                                            ::testing::Values(Codes::Subprogram_Calls, Codes::M_Words,
                                                              Codes::Torch_Words)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    Codes_Name(std::get<1>(info.param));
                         });

// Landings not yet mended, each cut wrong on one path or another.
// A block naming no motion word that a jump or a return lands on, where
// the line the path leaves from is reached by a rapid on one path and by
// a feed on another. The builder settles the beam at that line to one
// value (a beam-off right after the cut before it, a beam-on in the
// block), so one path or another runs the block with the other motion's
// beam; no code on the lines as they stand gives each path its own: the
// beam would have to follow each path's motion through the jump.
const std::vector<Returns_Program>& Open_Landing_Programs() {
    static const std::vector<Returns_Program> programs{
        {"jump_bringing_a_rapid_or_a_feed_onto_a_block_the_run_brings_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P45Q1;", "G01X20.Y10.F1000;", "N45M96P50Q2;",
          "G01X30.Y30.;", "N50X40.Y40.;", "G00X0.Y0.;", "M30;"},
         {{30, 30, 40, 40}}},
        {"return_by_m99_p_from_a_body_leaving_either_motion",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P45Q1;", "M98P2070;", "G00X30.Y10.;",
          "N45G01X40.Y40.F1000;", "N50X60.Y60.;", "G00X0.Y0.;", "M30;", "O2070;", "G91G01X5.Y0.F1000;",
          "M96P10Q1;", "G00X0.Y5.;", "N10G90;", "M99P50;"},
         {{40, 40, 60, 60}}},
        {"jump_bringing_a_lit_rapid_or_a_feed_onto_a_block_the_run_brings_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "G00;", "M96P45Q1;", "G01X22.Y10.;",
          "N45M96P50Q2;", "G01X30.Y30.;", "N50X40.Y40.;", "G00X0.Y0.;", "M30;"},
         {{20, 10, 40, 40}}},
        {"jump_back_onto_a_jump_the_run_brings_a_feed_onto_a_block_the_run_brings_a_rapid",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "N45M96P50Q2;", "G00X30.Y30.;",
          "N50X40.Y40.;", "G00X50.Y50.;", "M96P45Q1;", "G00X0.Y0.;", "M30;"},
         {}},
        {"jump_back_onto_a_jump_the_run_brings_a_rapid_onto_a_block_the_run_brings_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "N45M96P50Q2;", "G01X30.Y30.F1000;",
          "N50X40.Y40.;", "G01X50.Y50.;", "M96P45Q1;", "G00X0.Y0.;", "M30;"},
         {}},
    };
    return programs;
}

class Open_Landings : public ::testing::TestWithParam<std::tuple<Returns_Program, Codes>> {};

TEST_P(Open_Landings, DISABLED_CutWhatEveryPathCuts) {
    const auto& [c, codes] = GetParam();
    Expect_Read_And_Saves_Keep_The_Program(c, codes);
}

INSTANTIATE_TEST_SUITE_P(Programs, Open_Landings,
                         ::testing::Combine(::testing::ValuesIn(Open_Landing_Programs()),
                                            ::testing::Values(Codes::Subprogram_Calls, Codes::M_Words,
                                                              Codes::Torch_Words)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    Codes_Name(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace marvok
