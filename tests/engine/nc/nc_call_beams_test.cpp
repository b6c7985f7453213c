// What a call leaves of the beam, where the program holds the body it
// calls: a program of the file (M98 P), from the line after its number, or
// a block of its own (M97 P, M98 H, M98 Q), from the line its sequence
// number leads; each up to its M99, its end or the next program's number.
// Every body is found in one walk through the lines, and each answers what
// a walk through that body alone answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_call_beams.h"
#include "engine/nc/nc_called_programs.h"
#include "engine/nc/nc_jump_targets.h"
#include "engine/nc_test_env.h"
#include "support/program_lines.h"

namespace marvok {
namespace {

using testing::Program_Text;

using testing::NC_Env;

int32_t Number_Of(std::string_view digits) {
    if (digits.empty() || digits.size() > 9) return -1;
    return static_cast<int32_t>(std::stol(std::string(digits)));
}

// The body called, walked alone: found at the first line that begins it,
// followed line by line until a line ends it, calls again or stops at the
// next program's number. A block's number that leads two lines names no
// body a call can be told to land on.
Body_Beam Walk_Through_One_Body(const Definition& d, const std::vector<std::string>& lines, int32_t number,
                                bool block) {
    static const NC_Modal_State plain_state;
    std::size_t first = lines.size();
    int leading = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Normalized_Block normalized(lines[k]);
        const bool begins = block ? Number_Of(Leading_Sequence_Digits(d, lines[k])) == number
                                  : Number_Of(Program_Number_Digits(d, normalized.View())) == number;
        if (!begins) continue;
        ++leading;
        if (first == lines.size()) first = block ? k : k + 1;
    }
    if (first == lines.size() && leading == 0) return Body_Beam::Unknown;
    if (block && leading > 1) return Body_Beam::Unknown;
    Body_Beam beam = Body_Beam::Unchanged;
    for (std::size_t k = first; k < lines.size(); ++k) {
        const std::string& text = lines[k];
        const Normalized_Block normalized(text);
        if (k != first || !block) {
            if (Number_Of(Program_Number_Digits(d, normalized.View())) >= 0) break;
        }
        if (text.empty() || Reference_Text_Start(d, text)) continue;
        const NC_Line line = Read_NC_Line(text);
        const Block_Words words =
            Read_Block_Words(d, normalized.View(), plain_state, Program_Under_Way, line, Block_Values::Modal);
        if (words.Calls || words.Tail_Calls ||
            (line.Kind == NC_Line_Tail::Runs && Beam_Codes_Of_Block(d, line.Tail).Found))
            return Body_Beam::Unknown;
        const Block_Beam_Codes codes = Beam_Codes_Of_Block(d, line.Block);
        if (codes.Found) beam = codes.On ? Body_Beam::On : Body_Beam::Off;
        bool ends = false;
        for (int w = 0; w < words.Count; ++w) {
            const Word_Kind kind = words.List[static_cast<std::size_t>(w)].Kind;
            ends = ends || kind == Word_Kind::Jump_With_P || kind == Word_Kind::Program_End;
        }
        if (ends) break;
    }
    return beam;
}

// A program of many calls and bodies, its lines drawn at random: moves and
// cuts, beam codes, program numbers, numbered blocks, calls of both kinds
// (in bodies too), M99 and M30, comments and beam codes after a ";".
std::vector<std::string> Random_Program(std::mt19937& random, int lines) {
    auto number = [&random] { return std::to_string(random() % 12); };
    std::vector<std::string> program;
    for (int k = 0; k < lines; ++k) {
        switch (random() % 16) {
            case 0: program.push_back("O" + number()); break;
            case 1: program.push_back("N" + number() + (random() % 2 ? "G22L9100;" : "G91G01X5.;")); break;
            case 2: case 3: program.push_back("G22L9100;"); break;
            case 4: case 5: program.push_back("G22L9101;"); break;
            case 6: program.push_back("M99;"); break;
            case 7: program.push_back(random() % 4 ? "M98P" + number() + ";" : "M98H" + number() + ";"); break;
            case 8: program.push_back(random() % 4 ? "M97P" + number() + ";" : "M98Q" + number() + ";"); break;
            case 9: program.push_back("(CUT " + number() + ")"); break;
            case 10: program.push_back("G01X5.;G22L9101"); break;
            case 11: program.push_back(random() % 8 ? "" : "M30;"); break;
            case 12: program.push_back("N0" + number() + "M08;"); break;
            default: program.push_back("G01X" + number() + ".Y1.;"); break;
        }
    }
    return program;
}

TEST(Call_Body_Beams_Lookup, OverProgramsOfManyCallsAnswersAsAWalkThroughEachBody) {
    NC_Env env;
    const Definition& d = env.d();
    std::mt19937 random(20240613);
    for (int program = 0; program < 60; ++program) {
        const std::vector<std::string> lines = Random_Program(random, 40 + program * 5);
        const std::string text = Program_Text(lines);
        // Told the numbers the program's jumps and calls name, a block's
        // body is looked for only there: those answer alike.
        Jump_Targets landed_on;
        for (const std::string& line : lines) Collect_Jump_Targets(d, line, landed_on);
        const Call_Body_Beams bodies = Call_Body_Beams::Of_Text(d, text);
        const Call_Body_Beams landed_bodies = Call_Body_Beams::Of_Text(d, text, &landed_on);
        for (const bool block : {false, true})
            for (int32_t number = 0; number < 13; ++number) {
                SCOPED_TRACE(text + (block ? "block " : "program ") + std::to_string(number));
                const int32_t called = block ? Called_Body::Block(number) : Called_Body::Program(number);
                const Body_Beam beam = Walk_Through_One_Body(d, lines, number, block);
                EXPECT_EQ(bodies.After_Call(called), beam);
                if (!block || landed_on.Names(std::to_string(number))) {
                    EXPECT_EQ(landed_bodies.After_Call(called), beam);
                } else {
                    EXPECT_EQ(landed_bodies.After_Call(called), Body_Beam::Unknown);
                }
            }
    }
}

// What one call leaves, the program given.
struct Call_Case {
    const char* name;
    std::vector<std::string> lines;
    int32_t number;
    bool block;
    Body_Beam beam;
    // The job holding the lines as typed code, where the program builder
    // writes a beam code of its own into the body.
    std::optional<Body_Beam> job = std::nullopt;
};

void PrintTo(const Call_Case& c, std::ostream* os) { *os << c.name; }

class Call_Body_Beam_Table : public ::testing::TestWithParam<Call_Case> {};

TEST_P(Call_Body_Beam_Table, TellsWhatTheBodyLeavesOfTheBeam) {
    NC_Env env;
    const Call_Case& c = GetParam();
    const std::string text = Program_Text(c.lines);
    const int32_t called = c.block ? Called_Body::Block(c.number) : Called_Body::Program(c.number);
    EXPECT_EQ(Call_Body_Beams::Of_Text(env.d(), text).After_Call(called), c.beam);
    // The job holding the same lines as typed code answers alike, but
    // where the builder writes codes into the body.
    std::vector<Laser_Data_Type> steps;
    for (const std::string& line : c.lines) {
        Laser_Data_Type step;
        step.CodeDirectInput = true;
        step.CodeDirectStrings = line;
        step.Operation = Op_Code_Direct;
        steps.push_back(step);
    }
    Definition& d = env.d();
    for (std::size_t k = 0; k < steps.size(); ++k) d.Laser_Data[k + 1] = steps[k];
    d.Laser_Data_Counter = static_cast<int16_t>(steps.size());
    d.Process_Start_Write_at_nc = d.Process_End_Write_at_nc = false;
    const Called_Programs calls = Called_Programs::Of_Job(d);
    std::optional<Jump_Targets> landed_on;
    EXPECT_EQ(Call_Body_Beams::Of_Job(d, calls, landed_on).After_Call(called), c.job.value_or(c.beam));
}

const std::vector<std::string> Main_Then_Bodies{
    "G90G92X0.Y0.;", "M98P1000;", "M97P200;", "M98H300;", "M98Q0300;", "M30;",
    "O1000;",        "G22L9100;", "G91G01X5.;", "G22L9101;", "G90;", "M99;",
    "N200G22L9100;", "G91G01Y5.;", "G90;",   "M99;",
    "N300G04P100;",  "M99;"};

INSTANTIATE_TEST_SUITE_P(
    Programs, Call_Body_Beam_Table,
    ::testing::Values(
        Call_Case{"program_that_puts_the_beam_out_again", Main_Then_Bodies, 1000, false, Body_Beam::Off},
        Call_Case{"block_that_leaves_the_beam_on", Main_Then_Bodies, 200, true, Body_Beam::On},
        // Past the program's end the builder writes every block as it
        // stands.
        Call_Case{"block_that_switches_nothing", Main_Then_Bodies, 300, true, Body_Beam::Unchanged},
        Call_Case{"program_not_held", Main_Then_Bodies, 2000, false, Body_Beam::Unknown},
        Call_Case{"block_not_held", Main_Then_Bodies, 400, true, Body_Beam::Unknown},
        // A program number is not a block's, nor the other way round.
        Call_Case{"block_of_a_program_number", Main_Then_Bodies, 1000, true, Body_Beam::Unknown},
        // The next program's number ends a body without M99.
        Call_Case{"body_ended_by_the_next_program",
                  {"M98P1;", "M30;", "O1;", "G22L9100;", "O2;", "G22L9101;", "M99;"}, 1, false, Body_Beam::On},
        // A body that calls again, or switches after a ";", leaves what
        // the reader cannot tell.
        Call_Case{"body_that_calls_again",
                  {"M97P5;", "M30;", "N5G22L9100;", "M98P1;", "M99;", "O1;", "G22L9101;", "M99;"}, 5, true,
                  Body_Beam::Unknown},
        Call_Case{"body_that_switches_after_a_semicolon",
                  {"M98P1;", "M30;", "O1;", "G01X5.;G22L9100", "M99;"}, 1, false, Body_Beam::Unknown},
        // A body that branches may run on anywhere.
        Call_Case{"body_that_branches",
                  {"M97P5;", "M30;", "N5G22L9100;", "M96P7Q1;", "G22L9101;", "N7M99;"}, 5, true,
                  Body_Beam::Unknown},
        Call_Case{"body_with_a_goto",
                  {"M98P1;", "M30;", "O1;", "G22L9100;", "GOTO7;", "G22L9101;", "N7M99;"}, 1, false,
                  Body_Beam::Unknown},
        // A block's number that leads two lines: which one a control lands
        // on is not told.
        Call_Case{"block_number_written_twice",
                  {"M97P5;", "M30;", "N5G22L9100;", "M99;", "N0005G22L9101;", "M99;"}, 5, true,
                  Body_Beam::Unknown},
        // A program's number written twice: the first program.
        Call_Case{"program_number_written_twice",
                  {"M98P1;", "M30;", "O1;", "G22L9100;", "M99;", "O0001;", "G22L9101;", "M99;"}, 1, false,
                  Body_Beam::On},
        // The program's end ends the body; so does the tape's. Before the
        // end, the builder chooses the beam of the moves and the end.
        Call_Case{"body_up_to_the_end", {"M97P5;", "N5G22L9100;", "G01X5.;", "M30;", "G22L9101;"}, 5, true,
                  Body_Beam::On, Body_Beam::Unknown},
        Call_Case{"body_moving_another_axis_before_the_end",
                  {"M97P5;", "N5G22L9100;", "Z-1.;", "M99;", "M30;"}, 5, true, Body_Beam::On, Body_Beam::Unknown},
        Call_Case{"body_before_the_end_that_switches_last",
                  {"M97P5;", "N5G01X5.;", "G22L9101;", "M99;", "M30;"}, 5, true, Body_Beam::Off},
        Call_Case{"body_up_to_the_tape_end", {"M98P1;", "M30;", "O1;", "G22L9100;", "%", "G22L9101;"}, 1, false,
                  Body_Beam::On}),
    [](const auto& info) { return std::string(info.param.name); });

// In a job, a step the program builder writes from its figure, with the
// beam codes it needs there, makes what a body holding it leaves unknown
// until the builder has written it, unless the body switches the beam
// after it.
// A body leaves the motion of its last motion word in force; one that names
// none leaves the motion as it was; one that calls again, or names a motion
// after a ";", leaves it unknown.
TEST(Call_Body_Beams_Motion, IsTheLastMotionWordOfTheBody) {
    NC_Env env;
    const std::string text = Program_Text({"M98P1;", "M97P5;", "M98P2;", "M98P3;", "M30;", "O1;", "G01X5.F100;",
                                      "G00X0.;", "G91G02X1.Y1.R1.;", "G90;", "M99;", "N5G04P100;", "M99;", "O2;",
                                      "G01X1.;G00", "M99;", "O3;", "G01X1.;", "M98P1;", "M99;"});
    const Call_Body_Beams bodies = Call_Body_Beams::Of_Text(env.d(), text);
    EXPECT_EQ(bodies.Motion_After_Call(Called_Body::Program(1)), Op_Arc_CW);
    EXPECT_EQ(bodies.Motion_After_Call(Called_Body::Block(5)), Body_Motion_Unchanged);
    EXPECT_EQ(bodies.Motion_After_Call(Called_Body::Program(2)), Body_Motion_Unknown);
    EXPECT_EQ(bodies.Motion_After_Call(Called_Body::Program(3)), Body_Motion_Unknown);
    EXPECT_EQ(bodies.Motion_After_Call(Called_Body::Program(4)), Body_Motion_Unknown);
}

TEST(Call_Body_Beams_Of_Job, ABodyHoldingADrawnStepLeavesTheBeamUnknown) {
    NC_Env env;
    Definition& d = env.d();
    auto typed = [](const char* line) {
        Laser_Data_Type step;
        step.CodeDirectInput = true;
        step.CodeDirectStrings = line;
        step.Operation = Op_Code_Direct;
        return step;
    };
    const std::vector<Laser_Data_Type> steps{
        typed("M97P5;"),      typed("N5G22L9101;"), testing::Step(Op_Straight_Cut, {0, 0}, {10, 0}),
        typed("M99;"),        typed("M97P6;"),      typed("N6G04P100;"),
        testing::Step(Op_Straight_Cut, {10, 0}, {20, 0}),  typed("G22L9101;"),  typed("M99;"),
        typed("M98P1;"),      typed("M30;"),        typed("O1;"),
        typed("G22L9101;"),   typed("M99;")};
    for (std::size_t k = 0; k < steps.size(); ++k) d.Laser_Data[k + 1] = steps[k];
    d.Laser_Data_Counter = static_cast<int16_t>(steps.size());
    d.Process_Start_Write_at_nc = d.Process_End_Write_at_nc = false;
    const Called_Programs calls = Called_Programs::Of_Job(d);
    std::optional<Jump_Targets> landed_on;
    const Call_Body_Beams bodies = Call_Body_Beams::Of_Job(d, calls, landed_on);
    EXPECT_EQ(bodies.After_Call(Called_Body::Block(5)), Body_Beam::Unknown);
    EXPECT_EQ(bodies.After_Call(Called_Body::Block(6)), Body_Beam::Off);
    EXPECT_EQ(bodies.After_Call(Called_Body::Program(1)), Body_Beam::Off);
}

}  // namespace
}  // namespace marvok
