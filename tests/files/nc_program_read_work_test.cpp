// What reading a program costs grows with its lines and no faster: each
// kind of program (see support/program_kinds.h), and the editor's own
// program of a generated job, is read at 300 lines and at 3000, and the
// work the reader counts for the longer one (lines decoded, courses built,
// lines the course's walks visited) is at most twelve times that for the
// shorter, a tenth more than the lines for what a read costs once. A read
// whose course goes round once more for every block of a chain, or walks a
// body again at every call, shows here as work that grows with the square
// of the program, without timing anything.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/nc/nc_program_builder.h"
#include "engine/nc_test_env.h"
#include "files/nc_program_reader.h"
#include "support/case_names.h"
#include "support/job_generator.h"
#include "support/program_kinds.h"
#include "support/program_lines.h"

namespace marvok {
namespace {

using testing::Program_Kind;

constexpr int Short_Program = 300;
constexpr int Long_Program = 3000;
// Ten times the lines, at most this many times the work.
constexpr std::size_t Most_Growth = 12;

struct Read_Work_Case {
    std::string Name;
    // The kind of program; none for the editor's own.
    std::optional<Program_Kind> Kind;
};

void PrintTo(const Read_Work_Case& c, std::ostream* out) { *out << c.Name; }

std::vector<Read_Work_Case> All_Cases() {
    std::vector<Read_Work_Case> cases;
    for (const Program_Kind kind : testing::All_Program_Kinds) cases.push_back({testing::Program_Kind_Name(kind), kind});
    cases.push_back({"Editors_Own_Program", std::nullopt});
    return cases;
}

// The program of a generated job of 3000 steps as the editor builds it,
// numbered, with its start and end texts, cut to its first `lines` lines as
// the benchmark of the file reader cuts it.
std::string Editors_Own_Program(testing::NC_Env& env, int lines) {
    Definition& d = env.d();
    testing::Generate_Job(d, env.S, Long_Program, 13);
    d.WriteSequenceNo = true;
    const NC_Program program = Build_NC_Program(d, env.S);
    EXPECT_TRUE(program.Converted);
    std::string text = program.Text;
    std::size_t end = 0;
    for (int line = 0; line < lines && end != std::string::npos; ++line) end = text.find("\r\n", end + 1);
    if (end != std::string::npos) text.resize(end + 2);
    return text;
}

class Read_Work : public ::testing::TestWithParam<Read_Work_Case> {
protected:
    // The program of the case at `lines` lines, read in an environment of
    // its own.
    NC_File_Read_Result Read(int lines) {
        testing::NC_Env env;
        const Read_Work_Case& c = GetParam();
        const std::string text = c.Kind ? testing::Program_Of_Kind(*c.Kind, lines) : Editors_Own_Program(env, lines);
        // The text ends with CR LF: the line after the last is empty.
        EXPECT_EQ(testing::Program_Lines(text).size(), static_cast<std::size_t>(lines) + 1);
        NC_File_Read_Result read = Read_NC_Program_Bytes(env.d(), env.S, text);
        EXPECT_TRUE(read.Ok()) << lines << " lines, line " << read.Line << ": " << read.Block;
        EXPECT_LE(read.Records.size(), static_cast<std::size_t>(Max_Laser_Data));
        EXPECT_TRUE(env.Messages.Shown.empty());
        return read;
    }
};

TEST_P(Read_Work, GrowsWithTheLinesAndNoFaster) {
    const NC_File_Read_Result short_read = Read(Short_Program);
    const NC_File_Read_Result long_read = Read(Long_Program);
    ASSERT_TRUE(short_read.Ok());
    ASSERT_TRUE(long_read.Ok());
    const NC_Read_Work& a = short_read.Work;
    const NC_Read_Work& b = long_read.Work;
    // Every line is read at least once, and the course walks the lines.
    EXPECT_GE(a.Lines_Decoded, static_cast<std::size_t>(Short_Program) * 9 / 10);
    EXPECT_GE(a.Lines_Visited, static_cast<std::size_t>(Short_Program) * 9 / 10);
    EXPECT_LE(b.Total(), Most_Growth * a.Total())
        << "at " << Short_Program << " lines: " << a.Lines_Decoded << " decoded, " << a.Courses_Built
        << " courses, " << a.Lines_Visited << " visited; at " << Long_Program << " lines: " << b.Lines_Decoded
        << " decoded, " << b.Courses_Built << " courses, " << b.Lines_Visited << " visited";
}

INSTANTIATE_TEST_SUITE_P(Programs, Read_Work, ::testing::ValuesIn(All_Cases()), testing::Case_Names());

}  // namespace
}  // namespace marvok
