// The course of a program: its lines read once into records (the numbers
// that lead them, the bodies calls enter, the jumps, where the program
// ends), and one walk that tells what every path a control takes brings to
// each line: the program's truth, what a body leaves of it and of the
// motion in force, and where a path lands on a line rather than coming on
// from the line before.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/nc/nc_course.h"
#include "engine/nc/nc_course_lines.h"
#include "engine/nc_test_env.h"

namespace marvok {
namespace {

using testing::NC_Env;

// The lines of a program, "{ON}" and "{OFF}" standing for the codes in
// force, read into a course.
struct Read_Course {
    Read_Course(NC_Env& env, const std::vector<std::string>& program) : lines(env.d()) {
        for (std::string line : program) {
            for (const auto& [mark, code] : {std::pair<std::string, std::string>{"{ON}", env.d().BeamON_NC_Code},
                                             std::pair<std::string, std::string>{"{OFF}", env.d().BeamOFF_NC_Code}})
                for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark))
                    line.replace(at, mark.size(), code);
            texts.push_back(line);
        }
        for (const std::string& text : texts) lines.Add_Text(text);
        lines.Finish();
        course.emplace(env.d(), lines);
    }
    std::size_t Line(const std::string& text) const {
        for (std::size_t k = 0; k < texts.size(); ++k)
            if (texts[k] == text) return k;
        ADD_FAILURE() << "no line " << text;
        return 0;
    }
    std::vector<std::string> texts;
    Course_Lines lines;
    std::optional<NC_Course> course;
};

TEST(Course_Lines, IndexWhatTheScansAheadOfAReadFound) {
    NC_Env env;
    const Read_Course read(env, {"%", "O9001(HOLE)", "G91G01X1.", "M99", "O0001", "G90", "M98P9001", "M97P100",
                                 "GOTO20", "N20G00X0.Y0.", "{ON};G01X1.", "M30", "N100G91G01X1.", "G90", "M99"});
    const Course_Lines& lines = read.lines;
    EXPECT_TRUE(lines.Calls().Names("9001"));
    EXPECT_FALSE(lines.Calls().Names("1"));
    EXPECT_TRUE(lines.Targets().Names("20"));
    EXPECT_TRUE(lines.Targets().Names("100"));
    EXPECT_FALSE(lines.Targets().Names("9001"));
    // A code after a ";" is a code of the program's own.
    EXPECT_TRUE(lines.Own_Beam());
    EXPECT_TRUE(lines.Has_Edges());
    // The program a call names, written before the one that runs, stands
    // apart; the one that runs does not.
    for (const char* apart : {"O9001(HOLE)", "G91G01X1.", "M99"}) EXPECT_TRUE(lines[read.Line(apart)].Stands_Apart) << apart;
    for (const char* runs : {"O0001", "G90", "M98P9001"}) EXPECT_FALSE(lines[read.Line(runs)].Stands_Apart) << runs;
    // Each call enters its body: a program after its number line, a block
    // at the line its number leads.
    EXPECT_EQ(lines.Body_Entry(lines[read.Line("M98P9001")].Call), static_cast<int32_t>(read.Line("G91G01X1.")));
    EXPECT_EQ(lines.Body_Entry(lines[read.Line("M97P100")].Call), static_cast<int32_t>(read.Line("N100G91G01X1.")));
    // A GOTO may be passed by; M30 ends the run.
    EXPECT_TRUE(lines[read.Line("GOTO20")].Run_Goes_On);
    EXPECT_EQ(lines[read.Line("M30")].End, Program_End_Kind::Ends);
    EXPECT_FALSE(lines[read.Line("M30")].Run_Goes_On);
}

TEST(Course_Lines, AProgramWithoutJumpsOrCallsItHoldsIsOneRun) {
    NC_Env env;
    const Read_Course read(env, {"G90", "G00X10.Y10.", "M98P9100", "GOTO77", "G01X20.", "M30"});
    EXPECT_FALSE(read.lines.Has_Edges());
    EXPECT_FALSE(read.lines.Own_Beam());
}

// A named subroutine's definition runs only where it is called, wherever
// it stands: the run passes it by.
TEST(Course_Lines, ASubroutineDefinitionStandsApart) {
    NC_Env env;
    const Read_Course read(env, {"o<hole> sub", "G91 G1 X-4 Y0", "o<hole> endsub", "G90", "G0 X40 Y40",
                                 "o<hole> call", "M2"});
    const Course_Lines& lines = read.lines;
    for (const char* apart : {"o<hole> sub", "G91 G1 X-4 Y0", "o<hole> endsub"})
        EXPECT_TRUE(lines[read.Line(apart)].Stands_Apart) << apart;
    EXPECT_FALSE(lines[read.Line("G90")].Stands_Apart);
    EXPECT_EQ(lines.Body_Entry(lines[read.Line("o<hole> call")].Call), static_cast<int32_t>(read.Line("G91 G1 X-4 Y0")));
    EXPECT_EQ(read.course->Truth_At(read.Line("G0 X40 Y40")), Truth_Bit::Unset);
}

// What a call of a body does to the program's truth, from every truth it
// may arrive with; the body walked once, nested calls composed.
struct Body_Case {
    const char* name;
    std::vector<std::string> lines;
    const char* call;
    Truth_Set after_on;   // the truth after the call where the beam was on by a code
    Truth_Set after_off;  // ... off
    bool held = true;     // whether the program holds the body
};

void PrintTo(const Body_Case& c, std::ostream* os) { *os << c.name; }

class Course_Body : public ::testing::TestWithParam<Body_Case> {};

TEST_P(Course_Body, TellsWhatItLeavesOfTheTruth) {
    NC_Env env;
    const Body_Case& c = GetParam();
    const Read_Course read(env, c.lines);
    const Set_Map* map = read.course->Truth_After_Call(read.Line(c.call));
    if (!c.held) {
        EXPECT_EQ(map, nullptr);
        return;
    }
    ASSERT_NE(map, nullptr);
    EXPECT_EQ((*map)(Truth_Bit::On), c.after_on);
    EXPECT_EQ((*map)(Truth_Bit::Off), c.after_off);
}

const std::vector<std::string> Main_Then_Bodies{
    "G90G92X0.Y0.;", "M98P1000;",  "M97P200;",   "M98H300;", "M98Q0300;", "M98P2000;", "M30;",
    "O1000;",        "{ON};",      "G91G01X5.;", "{OFF};",   "G90;",      "M99;",
    "N200{ON};",     "G91G01Y5.;", "G90;",       "M99;",     "N300G04P100;", "M99;"};

constexpr Truth_Set On = Truth_Bit::On, Off = Truth_Bit::Off, Lost = Truth_Bit::Lost;

INSTANTIATE_TEST_SUITE_P(
    Programs, Course_Body,
    ::testing::Values(
        Body_Case{"program_that_puts_the_beam_out_again", Main_Then_Bodies, "M98P1000;", Off, Off},
        Body_Case{"block_that_leaves_the_beam_on", Main_Then_Bodies, "M97P200;", On, On},
        Body_Case{"block_that_switches_nothing", Main_Then_Bodies, "M98H300;", On, Off},
        Body_Case{"block_called_by_q", Main_Then_Bodies, "M98Q0300;", On, Off},
        // A body the program does not hold: the course holds no map.
        Body_Case{"program_not_held", Main_Then_Bodies, "M98P2000;", 0, 0, false},
        // The next program's number ends a body without M99.
        Body_Case{"body_ended_by_the_next_program",
                  {"M98P1;", "M30;", "O1;", "{ON};", "O2;", "{OFF};", "M99;"}, "M98P1;", On, On},
        // A body that calls another: the other's map after its own.
        Body_Case{"body_that_calls_another",
                  {"M97P5;", "M30;", "N5{ON};", "M98P1;", "M99;", "O1;", "{OFF};", "M99;"}, "M97P5;", Off, Off},
        Body_Case{"nested_local_calls",
                  {"M97P520;", "M30;", "N520G91G01X4.;", "M98H510;", "G90;", "M99;", "N510{ON};", "G91G01Y3.;",
                   "G90;", "M99;"},
                  "M97P520;", On, On},
        // A body that calls itself, switches after a ";" or jumps: what it
        // leaves cannot be told.
        Body_Case{"body_that_calls_itself", {"M98P1;", "M30;", "O1;", "{ON};", "M98P1;", "M99;"}, "M98P1;", Lost, Lost},
        Body_Case{"body_that_switches_after_a_semicolon",
                  {"M98P1;", "M30;", "O1;", "G01X5.;{ON}", "M99;"}, "M98P1;", Lost, Lost},
        Body_Case{"body_that_branches",
                  {"M97P5;", "M30;", "N5{ON};", "M96P7Q1;", "{OFF};", "N7M99;"}, "M97P5;", Lost, Lost},
        // A block's number that leads two lines: a control lands on the
        // first.
        Body_Case{"block_number_written_twice",
                  {"M97P5;", "M30;", "N5{ON};", "M99;", "N0005{OFF};", "M99;"}, "M97P5;", On, On},
        // A program's number written twice: the first program.
        Body_Case{"program_number_written_twice",
                  {"M98P1;", "M30;", "O1;", "{ON};", "M99;", "O0001;", "{OFF};", "M99;"}, "M98P1;", On, On},
        // A local body that stands in the main program's run, where M99 is
        // the machine's tracing control.
        Body_Case{"local_body_in_the_main_run",
                  {"G00X10.Y10.;", "{ON};", "N510G01X20.Y10.F1000;", "{OFF};", "M99;", "M97P510;", "M30;"},
                  "M97P510;", Off, Off},
        // The program's end in a body: no truth comes back from the call.
        Body_Case{"body_up_to_the_end", {"M97P5;", "N5{ON};", "G01X5.;", "M30;"}, "M97P5;", 0u, 0u}),
    [](const auto& info) { return std::string(info.param.name); });

// A body leaves the motion of its last motion word in force; one that names
// none leaves the motion as it was; one that names a motion the table does
// not write, or one after a ";", leaves it unknown; the call of a body the
// program does not hold too.
TEST(Course_Body_Motion, IsTheLastMotionWordOfTheBody) {
    NC_Env env;
    const Read_Course read(env, {"M98P1;", "M97P5;", "M98P2;", "M98P3;", "M98P4;", "M98P9;", "M30;",
                                 "O1;", "G01X5.F100;", "G00X0.;", "G91G02X1.Y1.R1.;", "G90;", "M99;",
                                 "N5G04P100;", "M99;", "O2;", "G81X1.Y1.Z-1.R1.;", "M99;", "O3;", "G01X1.;G00X0.",
                                 "M99;", "O4;", "G3X1.Y1.R1.", "M99;"});
    const NC_Course& course = *read.course;
    EXPECT_EQ(course.Motion_After_Call(read.Line("M98P1;")), Op_Arc_CW);
    EXPECT_EQ(course.Motion_After_Call(read.Line("M97P5;")), Course_Motion_Unchanged);
    EXPECT_EQ(course.Motion_After_Call(read.Line("M98P2;")), Course_Motion_Unknown);
    EXPECT_EQ(course.Motion_After_Call(read.Line("M98P3;")), Course_Motion_Unknown);
    EXPECT_EQ(course.Motion_After_Call(read.Line("M98P4;")), Op_Arc_CCW);
    EXPECT_EQ(course.Motion_After_Call(read.Line("M98P9;")), Course_Motion_Unknown);
}

// The truth every path brings: a jump and a call land on the lines they
// name with the truth the line they leave from has; the run from the line
// before brings its own; a line no path reaches gets none.
TEST(Course_Paths, BringTheTruthOfEachPathToTheLinesTheyReach) {
    NC_Env env;
    const Read_Course read(env, {"G90;", "{ON};", "N10G01X10.Y0.F500;", "{OFF};", "G00X0.Y0.;", "GOTO10;", "M30;",
                                 "G01X5.Y5.;", "N100{ON};", "G91G01X1.;", "G90;", "M99;"});
    const NC_Course& course = *read.course;
    const std::size_t landed = read.Line("N10G01X10.Y0.F500;");
    EXPECT_TRUE(course.Landed_On(landed));
    EXPECT_EQ(course.Straight_Truth_At(landed), Truth_Bit::On);
    EXPECT_EQ(course.Truth_At(landed), Truth_Bit::On | Truth_Bit::Off);
    EXPECT_EQ(course.Other_Truth_At(landed), Truth_Bit::Off);
    EXPECT_FALSE(course.Landed_On(read.Line("G00X0.Y0.;")));
    // After M30, and in a body no call enters, no path goes on.
    EXPECT_EQ(course.Truth_At(read.Line("G01X5.Y5.;")), 0);
    EXPECT_EQ(course.Truth_At(read.Line("G91G01X1.;")), 0);
}

// A local body in the main run: the run comes to it from the line before,
// and the call lands on it again with the truth the call has.
TEST(Course_Paths, ALocalBodyInTheMainRunIsReachedBothWays) {
    NC_Env env;
    const Read_Course read(env, {"G00X10.Y10.;", "{ON};", "N510G01X20.Y10.F1000;", "G01X20.Y20.;", "M99;",
                                 "{OFF};", "M97P510;", "M30;"});
    const NC_Course& course = *read.course;
    const std::size_t entry = read.Line("N510G01X20.Y10.F1000;");
    EXPECT_TRUE(course.Landed_On(entry));
    EXPECT_EQ(course.Straight_Truth_At(entry), Truth_Bit::On);
    EXPECT_EQ(course.Other_Truth_At(entry), Truth_Bit::Off);
    EXPECT_EQ(course.Truth_At(read.Line("G01X20.Y20.;")), Truth_Bit::On | Truth_Bit::Off);
    ASSERT_NE(course.Truth_After_Call(read.Line("M97P510;")), nullptr);
    EXPECT_EQ(course.Truth_At(read.Line("M30;")), Truth_Bit::Off);
}

// Bodies whose paths leave the order their lines stand in: an M99 P
// returns to the caller's block of that number, past the lines after the
// call; a jump or a branch in a body lands within it.
struct Path_Case {
    const char* name;
    std::vector<std::string> lines;
    const char* line;
    Truth_Set truth;      // what every path brings the line
    bool returned_to = false;  // an M99 P returns there
};

void PrintTo(const Path_Case& c, std::ostream* os) { *os << c.name; }

class Course_Body_Paths : public ::testing::TestWithParam<Path_Case> {};

TEST_P(Course_Body_Paths, BringEachLineWhatThePathsThroughTheBodyBring) {
    NC_Env env;
    const Path_Case& c = GetParam();
    const Read_Course read(env, c.lines);
    const std::size_t k = read.Line(c.line);
    EXPECT_EQ(read.course->Truth_At(k), c.truth);
    EXPECT_EQ(read.course->Returned_To(k), c.returned_to);
}

const std::vector<std::string> Return_By_P{"G90;", "M98P1;", "{ON};", "G01X1.F100;", "N50G01X2.;", "{OFF};",
                                           "M30;", "O1;", "{OFF};", "M99P50;"};
const std::vector<std::string> Jump_In_A_Body{"M97P5;", "G01X1.F100;", "M30;", "N5{ON};", "GOTO7;", "{OFF};",
                                              "N7G04P1;", "M99;"};

INSTANTIATE_TEST_SUITE_P(
    Programs, Course_Body_Paths,
    ::testing::Values(Path_Case{"lines_an_m99_p_returns_past", Return_By_P, "G01X1.F100;", 0},
                      Path_Case{"block_an_m99_p_returns_to", Return_By_P, "N50G01X2.;", Off, true},
                      Path_Case{"block_an_m99_p_returns_to_the_line_after_the_call",
                                {"M98P1;", "N50G01X2.F100;", "M30;", "O1;", "{ON};", "M99P50;"}, "N50G01X2.F100;",
                                On, true},
                      Path_Case{"target_of_a_jump_in_a_body", Jump_In_A_Body, "N7G04P1;", On | Off},
                      Path_Case{"after_the_call_of_a_body_that_jumps", Jump_In_A_Body, "G01X1.F100;", On | Off},
                      Path_Case{"after_a_body_returning_by_m99_p_from_a_jump",
                                {"M98P1;", "{OFF};", "N60G01X2.F100;", "M30;", "O1;", "{ON};", "GOTO10;", "M99;",
                                 "N10G04P1;", "M99P60;"},
                                "N60G01X2.F100;", On | Off, true}),
    [](const auto& info) { return std::string(info.param.name); });

// How often a call runs its body: its L, or the leading digits of a longer
// P where M98 reads them so; a longer P of a macro call names a program on
// one control and runs 4001 as often as it tells on another.
TEST(Course_Calls, RunTheirBodyAsOftenAsTheWordReadsIt) {
    NC_Env env;
    const struct {
        const char* call;
        int32_t times;
    } rows[] = {{"M98P4001;", 1},          {"M98P24001;", 2},   {"M98P00021000;", 2}, {"M98P00001000;", 1},
                {"M98P4001L3;", 3},        {"M98P24001L3;", 3}, {"G65P24001;", Course_Call::Any_Times},
                {"G65P4001L2;", 2}};
    for (const auto& row : rows) {
        const Read_Course read(env, {row.call, "M30;", "O4001;", "O1000;", "M99;"});
        EXPECT_EQ(read.lines[0].Call.Times, row.times) << row.call;
    }
}

// A body run as often as a count tells leaves what that many runs leave,
// however many that is.
TEST(Course_Calls, ABodyRunManyTimesLeavesWhatTheLastRunLeaves) {
    NC_Env env;
    const Read_Course read(env, {"M98P1L7;", "G01X1.F100;", "M30;", "O1;", "{ON};", "M99;"});
    EXPECT_EQ(read.course->Truth_At(read.Line("G01X1.F100;")), On);
}

}  // namespace
}  // namespace marvok
