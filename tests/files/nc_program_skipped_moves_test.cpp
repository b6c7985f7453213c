// A "/" line that puts a mode in force (a motion, G91, inches, a frame set
// or shifted): a control with block skip off runs it, one with it on
// passes it over, so the blocks after it run under two modes until both
// agree again. The drawing can show only one: it draws no move under a
// mode one setting does not leave. A "/" move of a program that switches
// no beam of its own runs with the editor's beam where block skip is off,
// and the blocks after it as each needs under both settings. Each program
// is read
// as a new job under the built-in codes, M103/M104 and M3/M5, saved, cut
// again by the tests' own machine on every path under both readings of ';'
// and both settings of block skip, and saved again the same.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/nc_test_env.h"
#include "support/beam_code_tables.h"
#include "support/program_lines.h"
#include "support/saved_program_checks.h"

namespace marvok {
namespace {

using Codes = testing::Beam_Codes;

using Move = testing::Straight_Move;

struct Skipped_Program {
    const char* name;
    std::vector<std::string> lines;  // "{ON}" and "{OFF}" stand for the codes in force
    // Moves one setting of block skip does not make, which the job must
    // not draw; and moves both make, which it draws.
    std::vector<Move> not_drawn, drawn;
};

void PrintTo(const Skipped_Program& c, std::ostream* out) { *out << c.name; }

const std::vector<Skipped_Program>& Skipped_Programs() {
    static const std::vector<Skipped_Program> programs{
        // Both settings come to the same point after an absolute move
        // naming both axes: what follows it is drawn again.
        {"skipped_rapid_then_a_point_both_name",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "/G00X30.Y30.;", "G00X20.Y20.;", "G01X50.Y20.F1000;",
          "G00X0.Y0.;", "M30;"},
         {},
         {{20, 20, 50, 20}}},
        // A "/" move to where the tool stands changes nothing.
        {"skipped_rapid_where_the_tool_stands",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "/G00X10.Y10.;", "G01X50.Y10.F1000;", "G00X0.Y0.;", "M30;"},
         {},
         {{10, 10, 50, 10}}},
        // Incremental values under "/": the next X and Y mean two points,
        // and nothing after is drawn.
        {"skipped_incremental",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "/G91;", "G01X50.Y10.F1000;", "G90;", "G00X0.Y0.;", "M30;"},
         {{10, 10, 50, 10}, {10, 10, 60, 20}},
         {}},
        // A motion word under "/": the next block naming none moves by
        // either.
        {"skipped_motion_word_own_codes",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "{ON};", "/G01;", "X50.Y10.F1000;", "{OFF};", "G00X0.Y0.;",
          "M30;"},
         {{10, 10, 50, 10}},
         {}},
        // Inches under "/".
        {"skipped_inches",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "/G20;", "G01X50.Y10.F1000;", "G21;", "G00X0.Y0.;", "M30;"},
         {{10, 10, 50, 10}},
         {}},
        // A frame set or shifted under "/".
        {"skipped_g92",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "/G92X0.Y0.;", "G01X50.Y10.F1000;", "G00X0.Y0.;", "M30;"},
         {{10, 10, 50, 10}, {10, 10, 60, 20}},
         {}},
        {"skipped_local_shift",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "/G52X5.;", "G01X50.Y10.F1000;", "G52X0.;", "G00X0.Y0.;",
          "M30;"},
         {{10, 10, 50, 10}, {10, 10, 55, 10}},
         {}},
        // A "/" move in a program that switches no beam of its own: where
        // block skip is off, it runs with the editor's beam (a feed lit, a
        // rapid dark), and the blocks after it run lit or dark as each
        // needs under both settings.
        {"skipped_feed_after_a_rapid",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "/G01X30.Y10.F1000;", "G00X0.Y0.;", "M30;"},
         {},
         {}},
        {"skipped_feed_then_a_drawn_cut",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "/G01X30.Y10.F1000;", "G00X20.Y20.;", "G01X50.Y20.F1000;",
          "G00X0.Y0.;", "M30;"},
         {},
         {{20, 20, 50, 20}}},
        {"skipped_feed_between_drawn_feeds",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "/G01X30.Y10.;", "G01X40.Y20.;",
          "G00X0.Y0.;", "M30;"},
         {},
         {{10, 10, 20, 10}}},
        {"skipped_feed_after_a_drawn_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "/G01X30.Y10.;", "G00X0.Y0.;", "M30;"},
         {},
         {{10, 10, 20, 10}}},
        {"skipped_rapid_between_drawn_feeds",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "/G00X30.Y30.;", "G01X40.Y10.;",
          "G00X0.Y0.;", "M30;"},
         {},
         {{10, 10, 20, 10}}},
        // A part of its own under "/": a rapid to it, then its cut.
        {"skipped_rapid_then_feed_after_a_drawn_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "/G00X30.Y30.;", "/G01X40.Y30.;",
          "G00X0.Y0.;", "M30;"},
         {},
         {{10, 10, 20, 10}}},
        {"skipped_line_moving_after_its_semicolon",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "/G01X30.Y10.F1000;G00X40.Y40.;G01X50.Y40.;", "G00X20.Y20.;",
          "G01X50.Y20.F1000;", "G00X0.Y0.;", "M30;"},
         {},
         {{20, 20, 50, 20}}},
        // A "/" line naming no motion word after a "/" line that puts a
        // motion in force: block skip off runs it under that motion.
        {"bare_skipped_line_after_a_skipped_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "/G01X30.Y10.F1000;", "/X40.Y10.;", "G00X0.Y0.;", "M30;"},
         {},
         {}},
        {"bare_skipped_line_after_a_skipped_rapid",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "/G00X30.Y30.;", "/X40.Y30.;",
          "G01X50.Y10.;", "G00X0.Y0.;", "M30;"},
         {},
         {{10, 10, 20, 10}}},
        // A motion word on a line between names the motion again: the
        // "/" line's move runs by it.
        {"bare_skipped_line_after_a_rapid_after_a_skipped_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "/G01X30.Y10.F1000;", "G00X20.Y20.;", "/X40.Y20.;",
          "G01X50.Y20.F1000;", "G00X0.Y0.;", "M30;"},
         {},
         {}},
        {"bare_skipped_line_after_a_feed_after_a_skipped_rapid",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "/G00X30.Y30.;", "G01X40.Y30.;",
          "/X50.Y30.;", "G00X0.Y0.;", "M30;"},
         {},
         {}},
        // A jump landing on a "/" feed that the run reaches after a rapid,
        // from a feed, and the reverse: each path brings the beam the "/"
        // line needs under block skip off.
        {"jump_from_a_feed_onto_a_skipped_feed_the_run_brings_dark",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "M96P50Q1;", "G00X25.Y20.;",
          "/N50G01X30.Y10.;", "G00X0.Y0.;", "M30;"},
         {},
         {{10, 10, 20, 10}}},
        {"jump_from_a_rapid_onto_a_skipped_feed_the_run_brings_lit",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P50Q1;", "G01X20.Y10.F1000;", "/N50G01X30.Y10.;",
          "G00X0.Y0.;", "M30;"},
         {},
         {}},
        {"jump_from_a_feed_onto_a_skipped_rapid_the_run_brings_dark",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "M96P50Q1;", "G00X25.Y20.;",
          "/N50G00X30.Y30.;", "G01X40.Y30.;", "G00X0.Y0.;", "M30;"},
         {},
         {{10, 10, 20, 10}}},
        // A "/" line holding the number a jump names: written with it,
        // and with no number of the builder's before its mark.
        {"jump_onto_a_numbered_skipped_rapid",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M96P50Q1;", "G00X20.Y20.;", "/N50G00X30.Y30.;",
          "G01X40.Y30.F1000;", "G00X0.Y0.;", "M30;"},
         {},
         {}},
        {"skipped_feed_in_a_called_body",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98P2010;", "G00X20.Y20.;", "G01X50.Y20.F1000;", "G00X0.Y0.;",
          "M30;", "O2010;", "/G01X30.Y10.F1000;", "M99;"},
         {},
         {}},
    };
    return programs;
}

class Skipped_Moves : public ::testing::TestWithParam<std::tuple<Skipped_Program, Codes>> {};

TEST_P(Skipped_Moves, DrawOnlyWhatBothSettingsMakeAndAreCutAsRead) {
    const auto& [c, codes] = GetParam();
    testing::NC_Env env;
    testing::Use_Beam_Codes(env.d(), env.S, codes);
    testing::Expect_Read_And_Saves_Keep_The_Program(env, testing::With_Codes(env.d(), c.lines), c.not_drawn, c.drawn);
}

INSTANTIATE_TEST_SUITE_P(Programs, Skipped_Moves,
                         ::testing::Combine(::testing::ValuesIn(Skipped_Programs()),
                                            ::testing::Values(Codes::Subprogram_Calls, Codes::M_Words,
                                                              Codes::Torch_Words)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    testing::Beam_Codes_Name(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace marvok
