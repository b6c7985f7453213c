// The tests' machine follows the beam: which codes switch it, where in a
// block they do, through calls, under both readings of ';', along a jump
// taken once and with block delete on and off; and the cut check holds
// where a program cuts against what its job draws.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/nc/nc_program_builder.h"
#include "engine/nc_test_env.h"
#include "support/cut_check.h"
#include "support/nc_replayer.h"

namespace marvok {
namespace {

using testing::Block_Skip;
using testing::Check_Cuts;
using testing::Check_Two_Truths;
using testing::Drawn_Cut;
using testing::Drawn_Cuts;
using testing::Move_Text;
using testing::NC_Replayer;
using testing::Replayed_Block;
using testing::Replayed_Move;
using testing::Semicolon_Reading;

using Code_Pair = std::pair<const char*, const char*>;
const Code_Pair Metal{"G22L9100", "G22L9101"};

struct Beam_Case {
    const char* name;
    std::vector<std::string> program;
    std::vector<std::string> moves;  // Move_Text of each move, in the order made
    // The lines of the blocks Follow_Program returns, counted from 1, each
    // followed by " lit" where the block's own move was lit; unchecked when
    // empty.
    std::vector<std::string> blocks = {};
    std::vector<Code_Pair> codes = {Metal};
    Semicolon_Reading reading = Semicolon_Reading::Ends_Block;
    bool follow_jumps = false;
    Block_Skip skip = Block_Skip::On;
};

void PrintTo(const Beam_Case& c, std::ostream* out) { *out << c.name; }

class NC_Replayer_Beam : public ::testing::TestWithParam<Beam_Case> {};

TEST_P(NC_Replayer_Beam, EachMoveIsMadeWithTheBeamTheCodesGaveIt) {
    const Beam_Case& c = GetParam();
    NC_Replayer machine(c.program);
    for (const auto& [on, off] : c.codes) machine.Follow_Beam(on, off);
    machine.Read_Semicolons_As(c.reading);
    machine.Follow_Jumps_Once(c.follow_jumps);
    machine.Skip_Blocks(c.skip);
    const std::vector<Replayed_Block> blocks = machine.Follow_Program();

    std::vector<std::string> moves;
    for (const Replayed_Move& m : machine.Moves()) moves.push_back(Move_Text(m));
    EXPECT_EQ(moves, c.moves);
    if (!c.blocks.empty()) {
        std::vector<std::string> run;
        for (const Replayed_Block& b : blocks) run.push_back(std::to_string(b.Line + 1) + (b.Lit ? " lit" : ""));
        EXPECT_EQ(run, c.blocks);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, NC_Replayer_Beam,
    ::testing::Values(
        // Before the first axis word a code switches before the move, after
        // it after the move; the beam starts off.
        Beam_Case{"before_and_after_the_axis_words",
                  {"G90G00X10.Y0.", "G22L9100G01X20.", "G01X30.G22L9101", "X40.", "F500G22L9100X50.Y5.",
                   "X60.M08G22L9101M09", "G22L9100", "G00X0.Y0."},
                  {"line 1: dark rapid (0, 0) to (10, 0)", "line 2: lit line (10, 0) to (20, 0)",
                   "line 3: lit line (20, 0) to (30, 0)", "line 4: dark line (30, 0) to (40, 0)",
                   "line 5: lit line (40, 0) to (50, 5)", "line 6: lit line (50, 5) to (60, 5)",
                   "line 8: lit rapid (60, 5) to (0, 0)"},
                  {"1", "2 lit", "3 lit", "4", "5 lit", "6 lit", "7", "8 lit"}},
        // Letter and value as a control reads them; a code in a comment,
        // split by another word, or in a skipped block is none.
        Beam_Case{"words_as_a_control_reads_them",
                  {"G022 L09100 G1 X10.", "G22L9101.", "X20.", "(G22L9100)X30.", "G22(ON)L9100X40.",
                   "G22M08L9101X50.", "/G22L9101", "G22L91010X60.", "g22l9101 x70."},
                  {"line 1: lit line (0, 0) to (10, 0)", "line 3: dark line (10, 0) to (20, 0)",
                   "line 4: dark line (20, 0) to (30, 0)", "line 5: lit line (30, 0) to (40, 0)",
                   "line 6: lit line (40, 0) to (50, 0)", "line 8: lit line (50, 0) to (60, 0)",
                   "line 9: dark line (60, 0) to (70, 0)"}},
        // Only the codes given are the beam: M103 and M104 here, not G22.
        Beam_Case{"m_codes",
                  {"G22L9100G01X10.", "M103X20.", "M0104", "X30."},
                  {"line 1: dark line (0, 0) to (10, 0)", "line 2: lit line (10, 0) to (20, 0)",
                   "line 4: dark line (20, 0) to (30, 0)"},
                  {},
                  {{"M103", "M104"}}},
        // Each pair given switches the one beam.
        Beam_Case{"metal_and_plastic_pairs",
                  {"G22L9105G01X10.", "G22L9101X20.", "G22L9100X30.", "G22L9106", "X40."},
                  {"line 1: lit line (0, 0) to (10, 0)", "line 2: dark line (10, 0) to (20, 0)",
                   "line 3: lit line (20, 0) to (30, 0)", "line 5: dark line (30, 0) to (40, 0)"},
                  {},
                  {Metal, {"G22L9105", "G22L9106"}}},
        // A body runs with the beam its caller left, and its codes hold
        // after it returns.
        Beam_Case{"through_a_call",
                  {"G00X10.", "G22L9100M98P100", "G01X40.", "M30", "O100", "G91G01X10.", "G22L9101X10.", "G90M99"},
                  {"line 1: dark rapid (0, 0) to (10, 0)", "line 6: lit line (10, 0) to (20, 0)",
                   "line 7: dark line (20, 0) to (30, 0)", "line 3: dark line (30, 0) to (40, 0)"},
                  {"1", "2", "3", "4", "5", "6", "7", "8"}},
        // The blocks after a ';': run by one control, a comment to another.
        Beam_Case{"after_a_semicolon_run",
                  {"G01X10.;G22L9100", "X20.", "G22L9101;G22L9100X30.;G22L9101", "X40."},
                  {"line 1: dark line (0, 0) to (10, 0)", "line 2: lit line (10, 0) to (20, 0)",
                   "line 3: lit line (20, 0) to (30, 0)", "line 4: dark line (30, 0) to (40, 0)"}},
        Beam_Case{"after_a_semicolon_a_comment",
                  {"G01X10.;G22L9100", "X20.", "G22L9101;G22L9100X30.;G22L9101", "X40."},
                  {"line 1: dark line (0, 0) to (10, 0)", "line 2: dark line (10, 0) to (20, 0)",
                   "line 4: dark line (20, 0) to (40, 0)"},
                  {},
                  {Metal},
                  Semicolon_Reading::Begins_Comment},
        // A full circle goes from its start back to it; a circle cut about
        // the point the tool stands on; returns and cycles are rapids.
        Beam_Case{"circles_returns_and_cycles",
                  {"G00X10.Y10.", "G22L9100G03J5.", "G02X10.Y10.I-5.", "G12I2.5H1", "G13I0", "G28X0.",
                   "G81X20.Y20.R1.Z-1.", "G80G22L9101"},
                  {"line 1: dark rapid (0, 0) to (10, 10)", "line 2: lit CCW circle from (10, 10) about (10, 15)",
                   "line 3: lit CW circle from (10, 10) about (5, 10)", "line 4: lit CW circle cut about (10, 10) radius 2.5",
                   "line 6: lit rapid (10, 10) to (-417.0625, 10)", "line 7: lit rapid (-417.0625, 10) to (20, 20)"}},
        // A jump taken once: its target runs with the beam the jumping line
        // left, and the jump is passed by the second time.
        Beam_Case{"jump_taken_once",
                  {"G90G00X10.Y0.", "N10G01X20.", "G22L9100X30.", "IF[#1GT0]GOTO10", "G22L9101", "G00X0."},
                  {"line 1: dark rapid (0, 0) to (10, 0)", "line 2: dark line (10, 0) to (20, 0)",
                   "line 3: lit line (20, 0) to (30, 0)", "line 2: lit line (30, 0) to (20, 0)",
                   "line 3: lit line (20, 0) to (30, 0)", "line 6: dark rapid (30, 0) to (0, 0)"},
                  {"1", "2", "3 lit", "4", "2 lit", "3 lit", "4", "5", "6"},
                  {Metal},
                  Semicolon_Reading::Ends_Block,
                  true},
        Beam_Case{"jump_not_taken",
                  {"G90G00X10.Y0.", "N10G01X20.", "G22L9100X30.", "IF[#1GT0]GOTO10", "G22L9101", "G00X0."},
                  {"line 1: dark rapid (0, 0) to (10, 0)", "line 2: dark line (10, 0) to (20, 0)",
                   "line 3: lit line (20, 0) to (30, 0)", "line 6: dark rapid (30, 0) to (0, 0)"},
                  {"1", "2", "3 lit", "4", "5", "6"}},
        // M99 Pn is taken once, the rest of its line left, and ends the
        // program the second time; a jump to no line or to a variable is
        // passed by.
        Beam_Case{"return_jump_and_jumps_that_cannot_be_taken",
                  {"N0001G00X5.", "G22L9100G01X10.", "GOTO99", "GOTO#1", "M99P1;G22L9101", "G00X0."},
                  {"line 1: dark rapid (0, 0) to (5, 0)", "line 2: lit line (5, 0) to (10, 0)",
                   "line 1: lit rapid (10, 0) to (5, 0)", "line 2: lit line (5, 0) to (10, 0)"},
                  {"1", "2 lit", "3", "4", "5", "1 lit", "2 lit", "3", "4", "5", "6"},
                  {Metal},
                  Semicolon_Reading::Ends_Block,
                  true},
        // A GOTO after a ";" that ends the block is a statement of its own:
        // taken once, as alone on its line.
        Beam_Case{"goto_after_a_semicolon",
                  {"G90G00X10.Y0.", "N10G22L9100G01X20.", "X30.;GOTO10", "G22L9101", "G00X0."},
                  {"line 1: dark rapid (0, 0) to (10, 0)", "line 2: lit line (10, 0) to (20, 0)",
                   "line 3: lit line (20, 0) to (30, 0)", "line 2: lit line (30, 0) to (20, 0)",
                   "line 3: lit line (20, 0) to (30, 0)", "line 5: dark rapid (30, 0) to (0, 0)"},
                  {"1", "2 lit", "3 lit", "2 lit", "3 lit", "4", "5"},
                  {Metal},
                  Semicolon_Reading::Ends_Block,
                  true},
        // Block delete: on, a "/" block does nothing; off, it runs as
        // written, its move and its beam codes, after a sequence number too.
        Beam_Case{"slashed_blocks_skipped",
                  {"G90G00X10.Y0.", "/M103", "/G01X20.", "N5/G01X30.Y5.", "/M104", "G01X40.", "/G00X0.Y0."},
                  {"line 1: dark rapid (0, 0) to (10, 0)", "line 6: dark line (10, 0) to (40, 0)"},
                  {},
                  {{"M103", "M104"}}},
        Beam_Case{"slashed_blocks_run_with_block_skip_off",
                  {"G90G00X10.Y0.", "/M103", "/G01X20.", "N5/G01X30.Y5.", "/M104", "G01X40.", "/G00X0.Y0."},
                  {"line 1: dark rapid (0, 0) to (10, 0)", "line 3: lit line (10, 0) to (20, 0)",
                   "line 4: lit line (20, 0) to (30, 5)", "line 6: dark line (30, 5) to (40, 5)",
                   "line 7: dark rapid (40, 5) to (0, 0)"},
                  {"1", "2", "3 lit", "4 lit", "5", "6", "7"},
                  {{"M103", "M104"}},
                  Semicolon_Reading::Ends_Block,
                  false,
                  Block_Skip::Off},
        // With block skip off a "/" jump is taken once, as any other.
        Beam_Case{"slashed_goto_taken_with_block_skip_off",
                  {"G90G00X10.Y0.", "N10G01X20.", "G22L9100X30.", "/GOTO10", "G22L9101", "G00X0."},
                  {"line 1: dark rapid (0, 0) to (10, 0)", "line 2: dark line (10, 0) to (20, 0)",
                   "line 3: lit line (20, 0) to (30, 0)", "line 2: lit line (30, 0) to (20, 0)",
                   "line 3: lit line (20, 0) to (30, 0)", "line 6: dark rapid (30, 0) to (0, 0)"},
                  {"1", "2", "3 lit", "4", "2 lit", "3 lit", "4", "5", "6"},
                  {Metal},
                  Semicolon_Reading::Ends_Block,
                  true,
                  Block_Skip::Off},
        Beam_Case{"slashed_goto_skipped",
                  {"G90G00X10.Y0.", "N10G01X20.", "G22L9100X30.", "/GOTO10", "G22L9101", "G00X0."},
                  {"line 1: dark rapid (0, 0) to (10, 0)", "line 2: dark line (10, 0) to (20, 0)",
                   "line 3: lit line (20, 0) to (30, 0)", "line 6: dark rapid (30, 0) to (0, 0)"},
                  {"1", "2", "3 lit", "4", "5", "6"},
                  {Metal},
                  Semicolon_Reading::Ends_Block,
                  true},
        // A "/" jump back that runs every time it is reached would loop for
        // ever: it is taken once, as any jump; an M99 P then ends the
        // program, a GOTO lets the next line run.
        Beam_Case{"slashed_return_jump_taken_once_with_block_skip_off",
                  {"N1G00X5.", "G22L9100G01X10.", "/M99P1", "G00X0."},
                  {"line 1: dark rapid (0, 0) to (5, 0)", "line 2: lit line (5, 0) to (10, 0)",
                   "line 1: lit rapid (10, 0) to (5, 0)", "line 2: lit line (5, 0) to (10, 0)"},
                  {"1", "2 lit", "3", "1 lit", "2 lit", "3", "4"},
                  {Metal},
                  Semicolon_Reading::Ends_Block,
                  true,
                  Block_Skip::Off},
        Beam_Case{"slashed_goto_to_its_own_line_with_block_skip_off",
                  {"G00X5.", "N7/G22L9100G01X10.GOTO7", "G22L9101G00X0."},
                  {"line 1: dark rapid (0, 0) to (5, 0)", "line 2: lit line (5, 0) to (10, 0)",
                   "line 3: dark rapid (10, 0) to (0, 0)"},
                  {"1", "2 lit", "2", "3"},
                  {Metal},
                  Semicolon_Reading::Ends_Block,
                  true,
                  Block_Skip::Off},
        // Calls on "/" lines, and a body whose number is on one: made with
        // block skip off.
        Beam_Case{"slashed_calls_made_with_block_skip_off",
                  {"G00X10.", "/M103M98P100", "/M97P500", "M104", "M30", "N500G01X40.", "M99", "/O100",
                   "G91G01X10.", "G90M99"},
                  {"line 1: dark rapid (0, 0) to (10, 0)", "line 9: lit line (10, 0) to (20, 0)",
                   "line 6: lit line (20, 0) to (40, 0)"},
                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                  {{"M103", "M104"}},
                  Semicolon_Reading::Ends_Block,
                  false,
                  Block_Skip::Off},
        Beam_Case{"slashed_calls_skipped",
                  {"G00X10.", "/M103M98P100", "/M97P500", "M104", "M30", "N500G01X40.", "M99", "/O100",
                   "G91G01X10.", "G90M99"},
                  {"line 1: dark rapid (0, 0) to (10, 0)"},
                  {},
                  {{"M103", "M104"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A program with no beam codes of its own cut with a beam worked out for
// each line: every line takes it where it runs, where a jump lands and in a
// body called too, from the move it makes there; after a call of a body
// elsewhere the next line that takes one knows the beam, and no such switch
// is a second pierce.
TEST(NC_Replayer_Line_Beam, EachLineTakesItsBeamWhereverItRuns) {
    NC_Replayer machine({"G90G00X10.Y0.", "N10G01X20.", "M98P9100", "G00X30.", "M98P100", "GOTO10", "M30", "O100",
                         "G91G01X5.", "G00X5.", "G90", "M99"});
    machine.Follow_Beam(Metal.first, Metal.second);
    machine.Follow_Jumps_Once(true);
    std::vector<std::size_t> asked;
    machine.Give_Lines_Beam([&asked](std::size_t line, const Replayed_Move* own) -> std::optional<bool> {
        asked.push_back(line + 1);
        if (!own) return std::nullopt;
        return own->Motion != 0;
    });
    machine.Follow_Program();
    std::vector<std::string> moves;
    for (const Replayed_Move& m : machine.Moves()) {
        moves.push_back(Move_Text(m));
        EXPECT_TRUE(m.Beam_Known) << Move_Text(m);
    }
    EXPECT_EQ(moves, (std::vector<std::string>{
                         "line 1: dark rapid (0, 0) to (10, 0)", "line 2: lit line (10, 0) to (20, 0)",
                         "line 4: dark rapid (20, 0) to (30, 0)", "line 9: lit line (30, 0) to (35, 0)",
                         "line 10: dark rapid (35, 0) to (40, 0)", "line 2: lit line (40, 0) to (20, 0)",
                         "line 4: dark rapid (20, 0) to (30, 0)", "line 9: lit line (30, 0) to (35, 0)",
                         "line 10: dark rapid (35, 0) to (40, 0)"}));
    EXPECT_EQ(asked, (std::vector<std::size_t>{1, 2, 3, 4, 5, 9, 10, 11, 12, 6, 2, 3, 4, 5, 9, 10, 11, 12, 6, 7}));
    EXPECT_TRUE(machine.Second_Beam_Ons().empty());
    EXPECT_EQ(machine.Calls_Not_Followed(), 2);
}

// Where ';' ends the block, each block after a line's ';' takes the beam
// its own move calls for before it runs, and its codes switch after; where
// ';' begins a comment, none of them runs.
TEST(NC_Replayer_Line_Beam, BlocksAfterASemicolonTakeTheirOwnBeamWhereTheyRun) {
    const std::vector<std::string> program = {"G90G00X10.Y0.", "G01X20.F500;G00X30.;G01X40.", "G00X0.;G22L9100"};
    auto own_beam = [](std::size_t, const Replayed_Move* own) -> std::optional<bool> {
        if (!own) return std::nullopt;
        return own->Motion != 0;
    };
    auto tail_beam = [](std::size_t, const Replayed_Move& own) -> std::optional<bool> { return own.Motion != 0; };
    const std::vector<std::pair<Semicolon_Reading, std::vector<std::string>>> readings = {
        {Semicolon_Reading::Ends_Block,
         {"line 1: dark rapid (0, 0) to (10, 0)", "line 2: lit line (10, 0) to (20, 0)",
          "line 2: dark rapid (20, 0) to (30, 0)", "line 2: lit line (30, 0) to (40, 0)",
          "line 3: dark rapid (40, 0) to (0, 0)"}},
        {Semicolon_Reading::Begins_Comment,
         {"line 1: dark rapid (0, 0) to (10, 0)", "line 2: lit line (10, 0) to (20, 0)",
          "line 3: dark rapid (20, 0) to (0, 0)"}},
    };
    for (const auto& [reading, expected] : readings) {
        NC_Replayer machine(program);
        machine.Follow_Beam(Metal.first, Metal.second);
        machine.Read_Semicolons_As(reading);
        machine.Give_Lines_Beam(own_beam);
        machine.Give_Tail_Blocks_Beam(tail_beam);
        machine.Follow_Program();
        std::vector<std::string> moves;
        for (const Replayed_Move& m : machine.Moves()) moves.push_back(Move_Text(m));
        EXPECT_EQ(moves, expected);
        // The tail's code switched after the tail's rapid: the beam is on.
        EXPECT_EQ(machine.Beam_On(), reading == Semicolon_Reading::Ends_Block);
    }
}

// A reader that takes the text top to bottom: a subroutine's lines run
// where they stand, and an end holds only for the line that followed it.
TEST(NC_Replayer_Line_Beam, ReadingEveryLineRunsTheLinesAfterAnEndAndInABody) {
    const std::vector<std::string> program = {"o<a> sub", "G01X3.F500", "o<a> endsub", "G00X10.Y0.", "M30",
                                              "O100",     "G91G01X5.",  "M99"};
    for (const bool every : {false, true}) {
        SCOPED_TRACE(every ? "every line" : "as it runs");
        NC_Replayer machine(program);
        machine.Read_Every_Line(every);
        std::vector<bool> ended;
        for (const std::string& line : program) {
            machine.Block(line);
            ended.push_back(machine.Ended());
        }
        std::vector<std::string> moves;
        for (const Replayed_Move& m : machine.Moves()) moves.push_back(Move_Text(m));
        if (every) {
            EXPECT_EQ(moves, (std::vector<std::string>{"line 2: dark line (0, 0) to (3, 0)",
                                                       "line 4: dark rapid (3, 0) to (10, 0)",
                                                       "line 7: dark line (10, 0) to (15, 0)"}));
            EXPECT_EQ(ended, (std::vector<bool>{false, false, false, false, true, true, false, false}));
        } else {
            EXPECT_EQ(moves, (std::vector<std::string>{"line 4: dark rapid (0, 0) to (10, 0)"}));
            EXPECT_EQ(ended, (std::vector<bool>{false, false, false, false, true, true, true, true}));
        }
    }
}

// ---- The cut check -----------------------------------------------------------------------

// A small job of every kind of cut, and the program that cuts it; line 3 is
// numbered so that a jump can name it.
std::unique_ptr<Definition> Small_Job() {
    auto d = std::make_unique<Definition>();
    d->BeamON_NC_Code = "G22L9100";
    d->BeamOFF_NC_Code = "G22L9101";
    Laser_Data_Type arc = testing::Step(Op_Arc_CCW, {20, 10}, {30, 20}, {{0, 0, -1}});
    arc.Center_mm = {20, 20};
    arc.Radius_mm = 10;
    Laser_Data_Type typed = testing::Step(Op_Straight_Cut, {60, 20}, {60, 20});
    typed.CodeDirectInput = true;
    typed.CodeDirectStrings = "M08;";
    const std::vector<Laser_Data_Type> steps = {
        testing::Step(Op_Straight_Move, {0, 0}, {10, 10}),
        testing::Step(Op_Straight_Cut, {10, 10}, {20, 10}, Empty_Option, 500),
        arc,
        testing::Step(Op_Straight_Move, {30, 20}, {40, 15}),
        testing::Circle_Step(Op_Circle, {40, 15}, {40, 20}, 5, {{0, 0, 0}}),
        testing::Step(Op_Straight_Move, {40, 15}, {60, 20}),
        testing::Circle_Step(Op_Circle_Cut, {60, 20}, {60, 20}, 2.5f, {{1, 0, -1}}),
        typed,
        testing::Step(Op_Straight_Move, {60, 20}, {0, 0})};
    for (const Laser_Data_Type& step : steps) d->Laser_Data[static_cast<std::size_t>(++d->Laser_Data_Counter)] = step;
    return d;
}

const std::vector<std::string> Small_Program = {
    "G90;", "G92X0.Y0.;", "N3G00X10.Y10.;", "G22L9100", "G01X20.Y10.F500;", "G03X30.Y20.R10.;",
    "G22L9101", "G00X40.Y15.;", "G22L9100", "G03J5.;", "G22L9101", "G00X60.Y20.;",
    "G22L9100", "G12I2.5H1;", "G22L9101", "M08;", "G00X0.Y0.;", "M02;"};

std::string Program_Text(const std::vector<std::pair<std::size_t, const char*>>& changed_lines) {
    std::vector<std::string> lines = Small_Program;
    for (const auto& [line, text] : changed_lines) lines[line - 1] = text;
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

TEST(Drawn_Cuts, AreTheStepsThatCutAndMove) {
    const auto d = Small_Job();
    std::vector<std::string> cuts;
    for (const Drawn_Cut& cut : Drawn_Cuts(*d)) cuts.push_back(testing::Cut_Text(cut));
    EXPECT_EQ(cuts, (std::vector<std::string>{"step 2: line (10, 10) to (20, 10)",
                                              "step 3: CCW arc (20, 10) to (30, 20) about (20, 20)",
                                              "step 5: CCW circle from (40, 15) about (40, 20)",
                                              "step 7: CW circle cut about (60, 20) radius 2.5"}));
}

struct Cut_Case {
    const char* name;
    std::vector<std::pair<std::size_t, const char*>> changed_lines;  // by line number, from 1
    Semicolon_Reading reading;
    bool follow_jumps;
    std::vector<std::string> problems;
    Block_Skip skip = Block_Skip::On;
};

void PrintTo(const Cut_Case& c, std::ostream* out) { *out << c.name; }

class Cut_Check : public ::testing::TestWithParam<Cut_Case> {};

TEST_P(Cut_Check, TellsWhereTheProgramCutsOtherwiseThanDrawn) {
    const Cut_Case& c = GetParam();
    EXPECT_EQ(Check_Cuts(*Small_Job(), Program_Text(c.changed_lines), c.reading, c.follow_jumps, c.skip), c.problems);
}

constexpr auto Ends = Semicolon_Reading::Ends_Block;
constexpr auto Comment = Semicolon_Reading::Begins_Comment;

INSTANTIATE_TEST_SUITE_P(
    Programs, Cut_Check,
    ::testing::Values(
        Cut_Case{"as_drawn", {}, Ends, true, {}},
        Cut_Case{"as_drawn_semicolon_a_comment", {}, Comment, true, {}},
        Cut_Case{"rapid_lit", {{7, "M09;"}}, Ends, false,
                 {"a rapid made lit at line 8 `G00X40.Y15.;`: rapid (30, 20) to (40, 15)"}},
        // A beam-off after the ';' darkens the arc only where the ';' ends
        // the block.
        Cut_Case{"cut_dark", {{5, "G01X20.Y10.F500;G22L9101"}}, Ends, false,
                 {"a drawn cut no lit move makes: step 3: CCW arc (20, 10) to (30, 20) about (20, 20), made dark at line "
                  "6 `G03X30.Y20.R10.;`"}},
        Cut_Case{"cut_dark_but_for_a_comment", {{5, "G01X20.Y10.F500;G22L9101"}}, Comment, false, {}},
        Cut_Case{"lit_move_not_drawn", {{16, "G22L9100G01X60.Y25.G22L9101;"}}, Ends, false,
                 {"a lit move the job does not draw at line 16 `G22L9100G01X60.Y25.G22L9101;`: line (60, 20) to (60, 25)"}},
        Cut_Case{"circles_turning_the_other_way", {{10, "G02J5.;"}, {14, "G13I2.5H1;"}}, Ends, false,
                 {"a lit move the job does not draw at line 10 `G02J5.;`: CW circle from (40, 15) about (40, 20)",
                  "a lit move the job does not draw at line 14 `G13I2.5H1;`: CCW circle cut about (60, 20) radius 2.5",
                  "a drawn cut no lit move makes: step 5: CCW circle from (40, 15) about (40, 20)",
                  "a drawn cut no lit move makes: step 7: CW circle cut about (60, 20) radius 2.5"}},
        // A jump made while the beam is on goes to its target lit; the cuts
        // it makes again are no fault.
        Cut_Case{"jump_not_taken", {{15, "IF[#1GT0]GOTO3;G22L9101"}}, Ends, false, {}},
        Cut_Case{"jump_taken_lit", {{15, "IF[#1GT0]GOTO3;G22L9101"}}, Ends, true,
                 {"a rapid made lit at line 3 `N3G00X10.Y10.;`: rapid (60, 20) to (10, 10)"}},
        // A beam-off on a "/" line darkens the rapid after it only where
        // block delete is off.
        Cut_Case{"beam_off_skipped", {{7, "/G22L9101"}}, Ends, true,
                 {"a rapid made lit at line 8 `G00X40.Y15.;`: rapid (30, 20) to (40, 15)"}},
        Cut_Case{"beam_off_run_with_block_skip_off", {{7, "/G22L9101"}}, Ends, true, {}, Block_Skip::Off}),
    [](const auto& info) { return std::string(info.param.name); });

// The editor's own program of the small job cuts what the job draws.
TEST(Cut_Check, TheEditorsProgramOfTheSmallJobCutsAsDrawn) {
    testing::NC_Env env;
    const auto job = Small_Job();
    Definition& d = env.d();
    d.Laser_Data = job->Laser_Data;
    d.Laser_Data_Counter = job->Laser_Data_Counter;
    const NC_Program program = Build_NC_Program(d, env.S);
    ASSERT_TRUE(program.Converted);
    for (const Semicolon_Reading reading : {Ends, Comment})
        EXPECT_EQ(Check_Cuts(d, program.Text, reading, true), std::vector<std::string>{}) << program.Text;
}

// With block skip off a "/M02" ends the small program after its arc, in
// the program read as in the save: the circle and the circle cut drawn after
// it lie where no path goes, and are asked of neither. A drawn cut the save
// makes dark is still told.
TEST(Cut_Check, WithBlockSkipOffAsksNoDrawnCutThatNoPathReaches) {
    const auto d = Small_Job();
    const std::string read = Program_Text({{7, "/M02"}});
    EXPECT_EQ(Check_Two_Truths(*d, read, read, Ends, true, Block_Skip::Off), std::vector<std::string>{});
    const std::vector<std::string> problems =
        Check_Two_Truths(*d, read, Program_Text({{4, "G22L9101"}, {7, "/M02"}}), Ends, true, Block_Skip::Off);
    ASSERT_GE(problems.size(), 2u);
    EXPECT_EQ(problems[0], "a drawn cut no lit move makes: step 2: line (10, 10) to (20, 10)");
    EXPECT_EQ(problems[1], "a drawn cut no lit move makes: step 3: CCW arc (20, 10) to (30, 20) about (20, 20)");
}

// A micro-joint the program read makes at feed with the beam off stays
// dark in the program saved.
TEST(Cut_Check, TellsAMotionMadeDarkThatTheSaveLights) {
    const auto d = Small_Job();
    auto text = [](const std::vector<std::string>& lines) {
        std::string t;
        for (const std::string& line : lines) t += line + "\r\n";
        return t;
    };
    const std::string read = text({"G00X10.Y10.;", "G22L9100;", "G01X30.Y10.F1000;", "G22L9101;", "G01X31.Y10.;",
                                   "G22L9100;", "G01X50.Y10.;", "G22L9101;", "G00X0.Y0.;", "M30;"});
    const std::string joint_cut = text({"G00X10.Y10.;", "G22L9100", "G01X30.Y10.F1000;", "G22L9101;", "G22L9100",
                                        "G01X31.Y10.;", "G22L9100;", "G01X50.Y10.;", "G22L9101", "G00X0.Y0.;", "M30;"});
    EXPECT_EQ(testing::Check_Dark_Motions_Kept(*d, read, read, Ends, true), std::vector<std::string>{});
    EXPECT_EQ(testing::Check_Dark_Motions_Kept(*d, read, joint_cut, Ends, true),
              std::vector<std::string>{"a motion the program read made dark, lit at line 6 `G01X31.Y10.;`: line (30, 10) "
                                       "to (31, 10)"});
}

}  // namespace
}  // namespace marvok
