// Where the reader of the job's program knows the tool, step by step: after
// a program read as a new job, the steps after which the reader lost the
// tool are those the program lost it at, whether every block is read or a
// step of the editor's own is taken as it stands; and a job file saved and
// read back tells the same.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/nc/nc_tool_course.h"
#include "engine/nc_test_env.h"
#include "files/job_file_reader.h"
#include "files/job_file_writer.h"
#include "files/nc_program_reader.h"
#include "files/shift_jis_text.h"
#include "support/case_names.h"
#include "support/typed_code_job.h"
#include "support/program_lines.h"

namespace marvok {
namespace {

using testing::Program_Text;

using testing::NC_Env;

// The program read as a new job (each line a step: no beam codes), saved
// without the start and end texts.
void Read_As_Job(NC_Env& env, const std::vector<std::string>& lines) {
    Definition& d = env.d();
    const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, Program_Text(lines));
    ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
    for (std::size_t i = 0; i < read.Records.size(); ++i) d.Laser_Data[i + 1] = read.Records[i];
    d.Laser_Data_Counter = d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point =
        static_cast<int16_t>(read.Records.size());
    d.Process_Start_Write_at_nc = false;
    d.Process_End_Write_at_nc = false;
}

// The steps after which the course does not know the tool, each followed
// in turn.
std::vector<int16_t> Steps_Lost_After(NC_Env& env, bool every_block) {
    Definition& d = env.d();
    const Job_View view(d);
    Tool_Course course(d, env.S, view);
    if (every_block) course.Read_Every_Block();
    std::vector<int16_t> lost;
    for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) {
        course.Follow_To(i);
        if (!course.Knowledge().Known) lost.push_back(i);
    }
    return lost;
}

struct Course_Case {
    const char* Name;
    std::vector<std::string> Program;
    std::vector<int16_t> Lost_After;
    int16_t First_Lost;       // where the first of them was lost
    const char* Lost_By;      // and by which word
    bool Lands;               // whether an absolute move written there goes where it names
};

std::ostream& operator<<(std::ostream& out, const Course_Case& c) { return out << c.Name; }

struct Tool_Course_Table : ::testing::TestWithParam<Course_Case> {};

TEST_P(Tool_Course_Table, LosesTheToolWhereTheProgramDoes) {
    const Course_Case& c = GetParam();
    NC_Env env;
    Read_As_Job(env, c.Program);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(Steps_Lost_After(env, false), c.Lost_After);
    EXPECT_EQ(Steps_Lost_After(env, true), c.Lost_After);

    const Job_View view(env.d());
    Tool_Course course(env.d(), env.S, view);
    course.Follow_To(c.Lost_After.front());
    EXPECT_EQ(course.Knowledge().Lost_At, c.First_Lost);
    EXPECT_EQ(course.Knowledge().Lost_By, c.Lost_By);
    EXPECT_EQ(course.Knowledge().Lands, c.Lands);
    EXPECT_FALSE(course.Knowledge().Among_Brought);
    EXPECT_TRUE(env.Messages.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Tool_Course_Table,
    ::testing::Values(
        // Rotated until G69, and placed again by the first point named
        // after it; nothing is placed past the program's end.
        Course_Case{"ARotatedPart",
                    {"G90;", "G92X0.Y0.;", "G00X30.Y10.;", "G68X0.Y0.R30.;", "G01X60.Y10.F1000;", "G01X60.Y20.;",
                     "G69;", "G00X0.Y0.;", "M30;", "G00X5.Y5.;"},
                    {4, 5, 6, 7, 9, 10},
                    4,
                    "G68",
                    false},
        // Only the block with the word of no class leaves the tool
        // unknown: the absolute point after it places it again.
        Course_Case{"AWordOfNoClass",
                    {"G90;", "G92X0.Y0.;", "G00X40.Y20.;", "G01X60.Y20.F2000E2;", "G01X60.Y40.;", "G00X0.Y0.;"},
                    {4},
                    4,
                    "E2",
                    true},
        // An increment moves a tool the reader does not know to no point it
        // knows, and so would a move of the editor's own written there.
        Course_Case{"IncrementsAfterAReturn",
                    {"G92X0.Y0.;", "G91;", "G00X10.Y10.;", "G28X0.Y0.;", "G00X10.Y10.;", "G90;", "G00X5.Y5.;"},
                    {4, 5, 6},
                    4,
                    "G28",
                    false},
        // A program the main program calls runs nowhere it stands; the call
        // leaves the tool where the drawing cannot tell.
        Course_Case{"ACalledProgramBeforeTheMainOne",
                    {"O9100;", "G91G01X5.Y0.;", "G90;", "M99;", "O1000;", "G90;", "G92X0.Y0.;", "G00X10.Y10.;",
                     "M98P9100;", "G00X20.Y20.;", "M30;"},
                    {9, 11},
                    9,
                    "M98",
                    true},
        // ... and one that leaves G91 in force: the move after the call is
        // an increment from where the drawing cannot tell.
        Course_Case{"ACalledProgramLeavingG91",
                    {"O9100;", "G91G01X5.Y0.;", "M99;", "O1000;", "G90;", "G92X0.Y0.;", "G00X10.Y10.;",
                     "M98P9100;", "G00X20.Y20.;", "M30;"},
                    {8, 9, 10},
                    8,
                    "M98",
                    false}),
    testing::Case_Names());

// A start text that returns the machine home still leaves the tool where
// the job begins: the job is drawn from the processing origin.
TEST(Tool_Course, TheStartTextLosesNothing) {
    NC_Env env;
    Definition& d = env.d();
    d.Process_Start_Write_at_nc = true;
    d.Process_Start = "G91G28X0.Y0.;\r\nG68X0.Y0.R30.;\r\nG90;";
    d.Laser_Data[1] = testing::Step(Op_Straight_Cut, {0, 0}, {10, 0});
    d.Laser_Data[2] = testing::Typed_Code("G01X20.Y0.;");
    d.Laser_Data[2].Operation = Op_Straight_Cut;
    d.Laser_Data[2].Start_mm = {10, 0};
    d.Laser_Data[2].End_mm = {20, 0};
    d.Laser_Data_Counter = 2;
    EXPECT_EQ(Steps_Lost_After(env, false), std::vector<int16_t>{});
    EXPECT_EQ(Steps_Lost_After(env, true), std::vector<int16_t>{});
}

// Steps of the editor's own where the reader does not know the tool, as
// edits leave them: each is read as its block is written. Under a rotation
// it places nothing; its absolute X and Y place the tool again once the
// rotation is undone; its increments move a lost tool to no known point.
TEST(Tool_Course, StepsOfTheEditorsOwnAreReadWhereTheToolIsLost) {
    NC_Env env;
    Definition& d = env.d();
    const std::vector<Laser_Data_Type> steps = {
        testing::Step(Op_Straight_Cut, {0, 0}, {10, 0}),  testing::Typed_Code("G68X0.Y0.R30.;"),
        testing::Step(Op_Straight_Cut, {10, 0}, {20, 0}), testing::Typed_Code("G69;"),
        testing::Step(Op_Straight_Cut, {20, 0}, {30, 0}), testing::Typed_Code("G91;"),
        testing::Typed_Code("G28X0.Y0.;"),                testing::Step(Op_Straight_Cut, {30, 0}, {40, 0}),
        testing::Typed_Code("G90;"),                      testing::Step(Op_Straight_Move, {40, 0}, {0, 0})};
    for (std::size_t i = 0; i < steps.size(); ++i) d.Laser_Data[i + 1] = steps[i];
    d.Laser_Data_Counter = static_cast<int16_t>(steps.size());
    d.Process_Start_Write_at_nc = false;
    const std::vector<int16_t> lost{2, 3, 4, 7, 8, 9};
    EXPECT_EQ(Steps_Lost_After(env, false), lost);
    EXPECT_EQ(Steps_Lost_After(env, true), lost);
}

// Steps an edit brings are followed where they go in, and the job's steps
// after them as the edit leaves them.
TEST(Tool_Course, StepsBroughtAreReadWhereTheyGoIn) {
    NC_Env env;
    Read_As_Job(env, {"G90;", "G92X0.Y0.;", "G00X40.Y20.;", "G01X60.Y20.F1000;", "G28X0.Y0.;", "G91G01X5.;"});
    // A step of the editor's own after the return places the tool again:
    // its block names an absolute X and Y.
    Laser_Data_Type move = testing::Step(Op_Straight_Move, {0, 0}, {5, 5});
    move.CodeDirectStrings = "G00X5.Y5.;";
    const std::vector<Laser_Data_Type> brought{testing::Typed_Code("G01X70.Y20.;"), testing::Typed_Code("G28X0.Y0.;"),
                                               move};
    // In place of the job's return: the increment after it is placed.
    const Job_View view(env.d(), 5, 5, brought);
    Tool_Course course(env.d(), env.S, view);
    course.Follow_To(5);
    EXPECT_TRUE(course.Knowledge().Known);
    course.Follow_To(6);
    EXPECT_FALSE(course.Knowledge().Known);
    EXPECT_EQ(course.Knowledge().Lost_At, 2);
    EXPECT_TRUE(course.Knowledge().Among_Brought);
    EXPECT_EQ(course.Knowledge().Lost_By, "G28");
    // A return loses where the tool is, not the frame: an absolute move
    // written there goes where it names.
    EXPECT_TRUE(course.Knowledge().Lands);
    course.Follow_To(8);
    EXPECT_TRUE(course.Knowledge().Known);
    // Without the steps brought, the job's own return loses the tool.
    const Job_View job(env.d());
    Tool_Course own(env.d(), env.S, job);
    own.Follow_To(6);
    EXPECT_FALSE(own.Knowledge().Known);
    EXPECT_EQ(own.Knowledge().Lost_At, 5);
    EXPECT_FALSE(own.Knowledge().Among_Brought);
}

// The editor's own steps taken as they stand tell what reading their blocks
// tells, through jobs of every kind of typed code.
TEST(Tool_Course, StepsOfTheEditorsOwnTellWhatTheirBlocksTell) {
    for (const bool incremental : {false, true}) {
        SCOPED_TRACE(incremental ? "incremental" : "absolute");
        NC_Env env;
        testing::Generate_Job_With_Typed_Code(env.d(), env.S, 600, 17, incremental);
        env.d().Process_Start_Write_at_nc = true;
        EXPECT_EQ(Steps_Lost_After(env, false), Steps_Lost_After(env, true));
    }
}

// The job file carries no mark of it: saved and read back, the job tells
// the same, for the typed blocks are stored as read.
TEST(Tool_Course, AJobFileSavedAndReadBackTellsTheSame) {
    NC_Env env;
    Read_As_Job(env, {"G90;", "G92X0.Y0.;", "G00X30.Y10.;", "G68X0.Y0.R30.;", "G01X60.Y10.F1000;", "G01X60.Y20.;",
                      "G69;", "G00X0.Y0.;", "G01X60.Y20.F2000E2;", "G01X60.Y40.;", "G00X0.Y0.;"});
    const std::vector<int16_t> lost = Steps_Lost_After(env, false);
    ASSERT_FALSE(lost.empty());
    // The processing origin and the centre line, as a program read as a new job has them.
    env.d().BasicLineX_Counter = env.d().BasicLineY_Counter = 1;

    const auto bytes = Encode_Shift_JIS(Make_Marvok_Data_Text(env.d(), {}, nullptr));
    ASSERT_TRUE(bytes);
    const Job_File_Read_Result read = Read_Marvok_Data_Bytes(env.d(), {true, 0}, *bytes, nullptr);
    ASSERT_TRUE(read.Ok()) << read.Fault->Description << " line " << read.Fault->Line;
    NC_Env again;
    Definition& d = again.d();
    for (std::size_t i = 1; i < read.Staged.Records.size(); ++i) d.Laser_Data[i] = read.Staged.Records[i];
    d.Laser_Data_Counter = read.Staged.Laser_Data_Counter;
    d.Process_Start_Write_at_nc = false;
    EXPECT_EQ(d.Laser_Data_Counter, env.d().Laser_Data_Counter);
    EXPECT_EQ(Steps_Lost_After(again, false), lost);
}

}  // namespace
}  // namespace marvok
