// A program that begins with lines a control reads before it runs the
// program (comments, its tape mark, its number), read as a new job and
// saved with the start text on: the start text stands after those lines,
// where a control that reads from the tape mark runs it. Read back and saved
// again (a new job read writes no start text of its own), it is the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/nc/nc_program_builder.h"
#include "engine/nc_test_env.h"
#include "files/nc_program_reader.h"
#include "support/case_names.h"
#include "support/program_lines.h"

namespace marvok {
namespace {

using testing::Program_Text;

struct Head_Case {
    const char* name;
    std::vector<std::string> lines;  // the program read
    std::vector<std::string> head;   // the lines saved before the start text
};

void PrintTo(const Head_Case& c, std::ostream* out) { *out << c.name; }

class Start_Text_After_The_Head : public ::testing::TestWithParam<Head_Case> {};

TEST_P(Start_Text_After_The_Head, StandsAfterTheCommentsTapeMarkAndNumber) {
    const Head_Case& c = GetParam();
    testing::NC_Env env;
    Definition& d = env.d();
    const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, Program_Text(c.lines));
    ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
    env.Save_Job(read.Records);
    d.Process_Start_Write_at_nc = true;
    const NC_Program saved = Build_NC_Program(d, env.S);
    ASSERT_TRUE(saved.Converted);
    const std::vector<std::string> lines = testing::Program_Lines(saved.Text);
    ASSERT_GT(lines.size(), c.head.size() + 4);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(c.head.size())), c.head);
    const std::vector<std::string> start = {"M66;", "G90;", "F500;", "G92X0.Y0.Z0.;"};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(c.head.size()),
                                       lines.begin() + static_cast<long>(c.head.size() + start.size())),
              start);
    // Every line of the program read is written, its words as they were.
    for (const std::string& line : c.lines) {
        const std::string written = line.back() == ';' ? line : line + ";";
        EXPECT_NE(std::find(lines.begin(), lines.end(), written), lines.end()) << written;
    }
    const NC_File_Read_Result again = Read_NC_Program_Bytes(d, env.S, saved.Text);
    ASSERT_TRUE(again.Ok()) << "line " << again.Line << ": " << again.Block;
    EXPECT_EQ(env.Save_Job(again.Records), saved.Text);
    EXPECT_TRUE(env.Messages.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Start_Text_After_The_Head,
    ::testing::Values(
        Head_Case{"comment_before_the_tape_mark",
                  {"(PART 12 SPCC T1.6)", "%", "O0001", "G90G92X0.Y0.", "G00X10.Y10.", "G01X30.Y10.F500",
                   "G00X0.Y0.", "M30", "%"},
                  {"(PART 12 SPCC T1.6);", "%;", "O0001;"}},
        Head_Case{"comments_before_a_tape_mark_with_no_number",
                  {"(PART 12)", "(SPCC T1.6)", "%", "G90G92X0.Y0.", "G00X10.Y10.", "G01X30.Y10.F500", "M30", "%"},
                  {"(PART 12);", "(SPCC T1.6);", "%;"}},
        Head_Case{"tape_mark_and_number",
                  {"%", "O0001(MAIN)", "G90G92X0.Y0.", "G00X10.Y10.", "G01X30.Y10.F500", "M30", "%"},
                  {"%;", "O0001(MAIN);"}}),
    testing::Case_Names());

}  // namespace
}  // namespace marvok
