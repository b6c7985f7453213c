// Programs that hold a parameter entry, read as a new job and saved: read,
// save, read back and save again the same, every line as the program wrote
// it. The entry keeps its parameters' numbers wherever it stands (in the
// program that runs, in a called program, after the program's end),
// numbered or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/nc_test_env.h"
#include "files/nc_program_reader.h"
#include "support/case_names.h"
#include "support/program_lines.h"

namespace marvok {
namespace {

using testing::Program_Text;

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    return text;
}

struct Entry_Case {
    const char* name;
    std::vector<std::string> lines;  // the program read, saved as it is
};

void PrintTo(const Entry_Case& c, std::ostream* out) { *out << c.name; }

class Parameter_Entry_Saved : public ::testing::TestWithParam<Entry_Case> {
protected:
    testing::NC_Env env_;
    Definition& d() { return env_.d(); }
    NC_File_Read_Result Read(const std::string& text) {
        NC_File_Read_Result read = Read_NC_Program_Bytes(d(), env_.S, text);
        EXPECT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
        return read;
    }
};

TEST_P(Parameter_Entry_Saved, KeepsEveryParameterNumber) {
    const Entry_Case& c = GetParam();
    const NC_File_Read_Result read = Read(Program_Text(c.lines));
    ASSERT_TRUE(read.Ok());
    const std::string saved = env_.Save_Job(read.Records);
    EXPECT_EQ(saved, Joined(c.lines));
    const NC_File_Read_Result again = Read(saved);
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(env_.Save_Job(again.Records), saved);

    // Numbered: a parameter's number is no sequence number, and none is
    // put before it; read back, the program is written the same.
    d().WriteSequenceNo = true;
    const std::string numbered = env_.Save_Job(read.Records);
    SCOPED_TRACE(numbered);
    const std::vector<std::string> lines = testing::Program_Lines(numbered);
    for (const char* parameter : {"N5010R2.5;", "N5011R1500;"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), parameter), 1) << parameter;
    const NC_File_Read_Result numbered_again = Read(numbered);
    ASSERT_TRUE(numbered_again.Ok());
    EXPECT_EQ(env_.Save_Job(numbered_again.Records), numbered);
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Parameter_Entry_Saved,
    ::testing::Values(
        Entry_Case{"in_the_program",
                   {"G90;", "G10L52;", "N5010R2.5;", "N5011R1500;", "G11;", "G00X20.Y30.;", "M30;"}},
        Entry_Case{"in_a_called_program",
                   {"O9001;", "G10L52;", "N5010R2.5;", "N5011R1500;", "G11;", "M99;"}},
        Entry_Case{"in_a_called_program_after_the_end",
                   {"G90;", "M98P9001;", "G00X20.Y30.;", "M30;", "O9001;", "G10L52;", "N5010R2.5;", "N5011R1500;",
                    "G11;", "M99;"}},
        Entry_Case{"in_a_called_program_before_the_program",
                   {"O9001;", "G10L50;", "N5010R2.5;", "N5011R1500;", "G11;", "M99;", "O0001;", "M98P9001;",
                    "G00X20.Y30.;", "M30;"}},
        Entry_Case{"after_the_end",
                   {"G90;", "G00X20.Y30.;", "M30;", "G10L52;", "N5010R2.5;", "N5011R1500;", "G11;"}}),
    testing::Case_Names());

// An entry after the program's end that no G11 closes is refused as one in
// the program is: the editor's own lines written after the job's would be
// read as its parameters.
TEST(Parameter_Entry_Read, OneAfterTheEndThatNoG11ClosesIsRefused) {
    testing::NC_Env env;
    const NC_File_Read_Result read = Read_NC_Program_Bytes(
        env.d(), env.S, Program_Text({"G90;", "G00X20.Y30.;", "M30;", "G10L52;", "N5010R2.5;"}));
    EXPECT_EQ(read.What, NC_File_Read_Result::Failure::Open_Parameter_Entry);
    EXPECT_EQ(read.Line, 4);
    EXPECT_EQ(read.Block, "G10L52;");
}

}  // namespace
}  // namespace marvok
