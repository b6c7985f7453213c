// Words that change which block runs next or where a call leaves the tool:
// a call of a block of the program by its sequence number (M98 Q), a jump
// the control takes on a condition (M96 P), and M99 without a P, which is
// this machine's tracing control where the code table holds it and a
// restart of the main program where it does not. Each program is read as a
// new job, every step drawn where the tests' machine goes, saved with each
// word as it was written, cut where it is drawn, read back and saved again
// the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/nc_test_env.h"
#include "files/nc_program_reader.h"
#include "support/cut_check.h"
#include "support/nc_replayer.h"
#include "support/program_lines.h"

namespace marvok {
namespace {

using testing::Program_Text;

using testing::NC_Replayer;
using testing::Semicolon_Reading;

// Whether a line's step is drawn (placed with a path); a line that moves
// nothing is not asked.
enum Drawn { No, Yes, Either };

struct Flow_Word_Program {
    const char* name;
    std::vector<std::string> lines;
    std::vector<Drawn> drawn;  // each line's
    // The code table holds no M99 of the machine's own: M99 without a P
    // starts the main program again.
    bool m99_restarts = false;
};

void PrintTo(const Flow_Word_Program& c, std::ostream* os) { *os << c.name; }

class Flow_Word : public ::testing::TestWithParam<Flow_Word_Program> {
protected:
    testing::NC_Env env_;
    Definition& d() { return env_.d(); }
};

TEST_P(Flow_Word, IsReadDrawnAndSavedAsTheMachineRunsIt) {
    const Flow_Word_Program& c = GetParam();
    ASSERT_EQ(c.lines.size(), c.drawn.size());
    if (c.m99_restarts) std::replace(d().MCord_Table.begin(), d().MCord_Table.end(), std::string("M99"), std::string());
    const std::string text = Program_Text(c.lines);
    const NC_File_Read_Result read = Read_NC_Program_Bytes(d(), env_.S, text);
    ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
    ASSERT_EQ(read.Record_Lines.size(), read.Records.size());

    // Every step drawn stands where the machine goes. A beam code line of
    // the program that the builder writes back gives no step.
    NC_Replayer machine(c.lines);
    if (c.m99_restarts) machine.Read_Bare_M99_As(testing::Bare_M99_Reading::Restart);
    std::size_t step = 0;
    for (std::size_t k = 0; k < c.lines.size(); ++k) {
        SCOPED_TRACE(c.lines[k]);
        const testing::Replayed_Block block = machine.Block(c.lines[k]);
        if (step >= read.Records.size() || read.Record_Lines[step] != static_cast<int32_t>(k + 1)) {
            EXPECT_TRUE(c.lines[k] == d().BeamON_NC_Code + ";" || c.lines[k] == d().BeamOFF_NC_Code + ";");
            continue;
        }
        const Laser_Data_Type& r = read.Records[step++];
        if (c.drawn[k] != Either) {
            EXPECT_EQ(r.Operation != Op_Code_Direct, c.drawn[k] == Yes);
        }
        if (r.Operation == Op_Code_Direct) {
            EXPECT_TRUE(r.CodeDirectInput);
            continue;
        }
        EXPECT_NEAR(r.End_mm.X, block.End.X_mm(), 0.0005);
        EXPECT_NEAR(r.End_mm.Y, block.End.Y_mm(), 0.0005);
    }

    // Saved: every line the job does not draw is written as it was read
    // (a block a jump lands on starts dark, with the beam code after its
    // number), and the program cuts where the job draws and where the
    // program read cut.
    const std::string saved = env_.Save_Job(read.Records);
    SCOPED_TRACE(saved);
    const std::vector<std::string> saved_lines = testing::Program_Lines(saved);
    for (std::size_t k = 0; k < read.Records.size(); ++k) {
        const std::string& line = c.lines[static_cast<std::size_t>(read.Record_Lines[k] - 1)];
        if (!read.Records[k].CodeDirectInput || read.Records[k].Operation != Op_Code_Direct || line[0] == 'N') continue;
        EXPECT_NE(std::find(saved_lines.begin(), saved_lines.end(), line), saved_lines.end()) << "not kept: " << line;
    }
    // A restart runs the program again from its top: no line after it runs
    // in the order it stands, as after M02, which the check's machine
    // knows.
    auto as_run = [&c](std::string program) {
        if (!c.m99_restarts) return program;
        for (std::size_t at = program.find("M99;"); at != std::string::npos; at = program.find("M99;", at))
            program.replace(at, 3, "M02");
        return program;
    };
    for (const Semicolon_Reading reading : {Semicolon_Reading::Ends_Block, Semicolon_Reading::Begins_Comment}) {
        EXPECT_EQ(testing::Check_Two_Truths(d(), as_run(text), as_run(saved), reading, true),
                  std::vector<std::string>{});
    }

    // Read back, the same steps; saved again, the same text.
    const NC_File_Read_Result again = Read_NC_Program_Bytes(d(), env_.S, saved);
    ASSERT_TRUE(again.Ok()) << "line " << again.Line << ": " << again.Block;
    ASSERT_EQ(again.Records.size(), read.Records.size());
    for (std::size_t k = 0; k < read.Records.size(); ++k) {
        SCOPED_TRACE(read.Records[k].CodeDirectStrings);
        EXPECT_EQ(again.Records[k].Operation, read.Records[k].Operation);
        EXPECT_EQ(again.Records[k].CodeDirectInput, read.Records[k].CodeDirectInput);
        EXPECT_EQ(again.Records[k].End_mm, read.Records[k].End_mm);
    }
    EXPECT_EQ(env_.Save_Job(again.Records), saved);
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Flow_Word,
    ::testing::Values(
        // M98 Q calls the blocks from the one its Q numbers, up to its
        // M99: the tool is lost as after M98 P, until a block names both
        // axes.
        Flow_Word_Program{"call_by_sequence_number",
                          {"G90G92X0.Y0.;", "G00X20.Y20.;", "M98Q200;", "G00Y60.;", "G01X5.F500;", "G00X0.Y0.;",
                           "G01X10.Y0.F500;", "M30;", "N200G91;", "G01X30.Y0.F2000;", "G90;", "M99;"},
                          {Either, Yes, No, No, No, No, Yes, Either, No, No, No, No}},
        // M96 P jumps where a condition holds: the blocks after it are read
        // as after a jump that may be taken, kept as written.
        Flow_Word_Program{"conditional_jump",
                          {"G90G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F500;", "M96P200Q1;", "G01X30.Y10.;",
                           "G00X0.Y0.;", "N200G00X50.Y50.;", "G01X60.Y50.;", "M30;"},
                          {Either, Yes, Yes, Either, No, No, No, No, Either}},
        // Without a P, M96 is the machine's own word: read on.
        Flow_Word_Program{"m96_without_a_target",
                          {"G90G92X0.Y0.;", "G00X10.Y10.;", "M96;", "G01X20.Y10.F500;", "G00X0.Y0.;"},
                          {Either, Yes, Either, Yes, Yes}},
        // M99 without a P in the main program starts it again: nothing after
        // it runs in the order it stands, and nothing after it is drawn.
        Flow_Word_Program{"restart_of_the_main_program",
                          {"G90G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F500;", "M99;", "G01X30.Y10.;",
                           "G00X0.Y0.;"},
                          {Either, Yes, Yes, Either, No, No},
                          true},
        // This machine's code table holds M99 as its tracing control off,
        // which ends nothing.
        Flow_Word_Program{"tracing_control_off",
                          {"G90G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F500;", "M99;", "G01X30.Y10.;",
                           "G00X0.Y0.;"},
                          {Either, Yes, Yes, Either, Yes, Yes}},
        // A body the file holds leaves its motion in force: once a block
        // names both axes again, a block that names no motion word moves
        // by the body's, here a cut with the beam the body lit.
        Flow_Word_Program{"call_leaves_its_body_s_motion",
                          {"G90G92X0.Y0.;", "G00X18.Y20.;", "M98P2001;", "X60.Y20.;", "Y40.;", "G22L9101;",
                           "G00X0.Y0.;", "M30;", "O2001;", "G22L9100;", "G04P200;", "G91G01X2.Y0.F2000;", "G90;",
                           "M99;"},
                          {Either, Yes, No, No, Yes, Either, Yes, Either, No, No, No, No, No, No}},
        // A block of the program called by M97 P leaves the beam on: the
        // feed after the call is a cut of the program's own beam.
        Flow_Word_Program{"block_called_leaves_the_beam_on",
                          {"G90G92X0.Y0.;", "G00X10.Y10.;", "M97P200;", "G00X0.Y0.;", "G01X10.Y0.F500;",
                           "G22L9101;", "G00X20.Y20.;", "M30;", "N200G22L9100;", "G91G01X30.Y0.F2000;", "G90;",
                           "M99;"},
                          {Either, Yes, No, No, Yes, Either, Yes, Either, No, No, No, No}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marvok
