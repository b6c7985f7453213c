/*
 * Drives the writer of the older job form, which turns the steps of a job into two texts: the job
 * file and an NC program. Small builders make single steps, the fixture puts them into the job's
 * records, and a test then either reads the texts straight from Make_Marvok_Data_Ver02x_Texts or
 * does a real save with File_Write_Marvok_Data_Ver02x into the test's folder. Refused saves have a
 * fixture of their own that lays down known old files first and checks afterwards that they still
 * stand. The message boxes a save will show have to be queued with Expect before the call.
 */
#include <gtest/gtest.h>

#include "engine/nc_test_env.h"
#include "files/file_command_env.h"
#include "files/older_job_file.h"
#include "files/shift_jis_text.h"

namespace marvok {
namespace {

using testing::Read_All;
using testing::Step;
using testing::Write_All;

std::string Golden(const std::string& name) {
    // The folder is a macro that the build has to define. Read_All gives the text "<missing>" for
    // a file that is not there, so a lost golden file fails its comparison with that word instead
    // of passing.
    return Read_All(std::string(MARVOK_TEST_GOLDEN_DIR) + "/older_job_file/" + name);
}

// The first option slot tells a short arc (0) from a long one (1). The radius stays positive here,
// and the writer turns it round for a long arc: radius 5 with long_arc 1 comes out as R-5.
Laser_Data_Type Arc(int16_t operation, Coordinates_Type end, float radius, int16_t long_arc, int16_t group) {
    Laser_Data_Type r = Step(operation, {}, end, Option_Type{{long_arc, 0, -1}});
    r.Radius_mm = radius;
    r.Group = group;
    return r;
}

// A circle has no end point, just a radius, a turn (0 gives G03, 1 gives G02) and a start side
// from 0 to 3. With radius 2 the sides come out as J2., I-2., J-2. and I2. in that order.
Laser_Data_Type Circle(float radius, int16_t turn, int16_t start_side, int16_t group) {
    Laser_Data_Type r = Step(Op_Circle, {}, {}, Option_Type{{turn, start_side, 1}});
    r.Radius_mm = radius;
    r.Group = group;
    return r;
}

Laser_Data_Type Line(int16_t operation, Coordinates_Type end, int16_t group = 0) {
    Laser_Data_Type r = Step(operation, {}, end);
    r.Group = group;
    return r;
}

class Older_Job_File : public testing::File_Command_Test {
protected:
    // Replaces the job by these steps. The counter is raised before each store, so the first step
    // lands in record 1 and record 0 is left alone. Records beyond the new counter keep whatever
    // they held.
    void Steps(std::initializer_list<Laser_Data_Type> steps) {
        int16_t i = 0;
        for (const Laser_Data_Type& r : steps) d().Laser_Data[static_cast<std::size_t>(++i)] = r;
        d().Laser_Data_Counter = i;
    }
    // The NC program's lines between the start and the end texts.
    std::vector<std::string> Program_Body() {
        const std::string nc = Make_Marvok_Data_Ver02x_Texts(d(), true).NC;
        std::vector<std::string> lines;
        // Cuts the text at each CR LF and steps over the pair with end + 2, so the program's last
        // line has to be closed by a line break as well.
        for (std::size_t at = 0; at < nc.size();) {
            const std::size_t end = nc.find("\r\n", at);
            lines.push_back(nc.substr(at, end - at));
            at = end + 2;
        }
        // Drops four lines of start text and five of end text. A test that gives Process_Start or
        // Process_End another number of lines would shift this window and cannot use the helper as
        // it stands.
        return std::vector<std::string>(lines.begin() + 4, lines.end() - 5);
    }
};

// Every kind of step the older form carries, both files byte for byte.
TEST_F(Older_Job_File, WritesBothFilesAsTheGoldenFilesHoldThem) {
    d().Origin_mm = {10.0f, 5.0f};
    Steps({Line(Op_Straight_Move, {5, 5}), Line(Op_Straight_Cut, {12.5f, 3.0f}, 1), Circle(2.5f, 1, 1, 1),
           Arc(Op_Arc_CCW, {20, -7.25f}, 6, 0, 2), Arc(Op_Arc_CW, {0, 0}, 10, 1, 2),
           Line(Op_Straight_Move, {-100.125f, 0}), Line(Op_Straight_Cut, {150, 40}, 3)});
    // Set before the save so that the check on BackUpTimer_Enabled below can tell a save that
    // leaves the backup timer running from one that ends with it switched off.
    parent().Timer_Enabled = true;
    ASSERT_TRUE(File_Write_Marvok_Data_Ver02x(d(), env_.S, Path("job.mkr")));
    EXPECT_EQ(Read_All(Path("job.mkr")), Golden("job.mkr"));
    // The save is given the .mkr path alone; the program goes beside it under the same name with
    // the extension NC.
    EXPECT_EQ(Read_All(Path("job.NC")), Golden("job.NC"));
    EXPECT_TRUE(parent().BackUpTimer_Enabled());
    EXPECT_FALSE(parent().Wait_Cursor);
    EXPECT_EQ(parent().Comment_Picture, "No_Picture");
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

// In the program trailing zeros go but the decimal point stays, so 3.0 becomes "Y3." and not "Y3".
// The job file pads the same kind of number to three places instead.
TEST_F(Older_Job_File, ACutTo12Point5And3IsWrittenShortInTheProgram) {
    Steps({Line(Op_Straight_Cut, {12.5f, 3.0f})});
    EXPECT_EQ(Program_Body(), (std::vector<std::string>{"G22L9100;", "G01X12.5Y3.;", "G22L9101;"}));
}

TEST_F(Older_Job_File, BeamBlocksFollowWhetherTheStepCuts) {
    struct Case {
        const char* Name;
        std::vector<Laser_Data_Type> Steps;
        std::vector<std::string> Body;
    };
    // A beam block appears where the beam state changes, not at each step: cut, move, cut gives
    // on, off, on, and a closing off after the last cut. Before the first step no state is
    // assumed, so a job that starts with a move still gets its G22L9101, and then needs none at
    // the end.
    const Case cases[] = {
        {"first step a move", {Line(Op_Straight_Move, {1, 0})}, {"G22L9101;", "G00X1.Y0.;"}},
        {"first step a circle", {Circle(1, 0, 0, 0)}, {"G22L9100;", "G03J1.;", "G22L9101;"}},
        {"two cuts share one beam-on",
         {Line(Op_Straight_Cut, {1, 0}), Line(Op_Straight_Cut, {2, 0})},
         {"G22L9100;", "G01X1.Y0.;", "G01X2.Y0.;", "G22L9101;"}},
        {"a move between cuts",
         {Line(Op_Straight_Cut, {1, 0}), Line(Op_Straight_Move, {2, 0}), Line(Op_Straight_Cut, {3, 0})},
         {"G22L9100;", "G01X1.Y0.;", "G22L9101;", "G00X2.Y0.;", "G22L9100;", "G01X3.Y0.;", "G22L9101;"}},
        {"start sides of a circle",
         {Circle(2, 0, 0, 0), Circle(2, 0, 1, 0), Circle(2, 1, 2, 0), Circle(2, 1, 3, 0)},
         {"G22L9100;", "G03J2.;", "G03I-2.;", "G02J-2.;", "G02I2.;", "G22L9101;"}},
        {"a long arc negates its radius",
         {Arc(Op_Arc_CCW, {4, 4}, 5, 1, 0)},
         {"G22L9100;", "G03X4.Y4.R-5.;", "G22L9101;"}},
        // An empty job starts with the beam off, whatever record 1 holds.
        {"no steps", {}, {"G22L9101;"}},
    };
    for (const Case& c : cases) {
        // A cut is planted in record 1 before each case. For the empty job it stays there with a
        // counter of 0, so a writer that looked at the record without the counter would begin with
        // G22L9100 and fail.
        d().Laser_Data[1] = Line(Op_Straight_Cut, {9, 9});
        d().Laser_Data_Counter = 0;
        int16_t i = 0;
        // Repeats what Steps does, since that helper takes an initializer list and a vector from
        // the table cannot be passed to it.
        for (const Laser_Data_Type& r : c.Steps) d().Laser_Data[static_cast<std::size_t>(++i)] = r;
        d().Laser_Data_Counter = i;
        EXPECT_EQ(Program_Body(), c.Body) << c.Name;
    }
}

TEST_F(Older_Job_File, TheJobFileNamesTheMaterialAndItsBeamCodes) {
    Steps({Line(Op_Straight_Cut, {1, 0})});
    // The second argument is false here and true in Program_Body. With false the first line names
    // plastic working, and the cut stands between L9105 and L9106.
    const std::string job = Make_Marvok_Data_Ver02x_Texts(d(), false).Job;
    EXPECT_EQ(job.substr(0, job.find("\r\n")), ";ﾌﾟﾗｽﾁｯｸ加工");
    // The leading line break ties the match to the start of a line, and the whole block is
    // searched as one piece so that beam on, cut and beam off must follow each other directly.
    EXPECT_NE(job.find("\r\nG22L9105;\r\nG01      X    1.000 Y    0.000            ;Group No.0\r\nG22L9106;\r\n"),
              std::string::npos);
}

// Typed code as the editor stores it: the operation in force stays.
Laser_Data_Type Typed_In_Force(int16_t operation, std::string code) {
    Laser_Data_Type r = Line(operation, {150, 105});
    // Start equals end, so the step has no length, yet its operation may still say cut. A writer
    // that went by the operation alone would put out a line to (150, 105) instead of refusing the
    // typed code.
    r.Start_mm = r.End_mm;
    r.CodeDirectInput = true;
    r.CodeDirectStrings = std::move(code);
    return r;
}

// A reference text as the editor stores it: operation 0, standing where the tool stands.
Laser_Data_Type Reference_As_Stored(std::string text) {
    // Operation 0 is also that of a straight move, so ReferenceDirectInput is what tells this
    // record from a real move.
    Laser_Data_Type r = Line(Op_Straight_Move, {150, 105});
    r.Start_mm = r.End_mm;
    r.ReferenceDirectInput = true;
    r.ReferenceDirectStrings = std::move(text);
    return r;
}

// One row for both refusal suites. Description is the kind of step in the first suite and the
// option field at fault in the second; Checkpoint is the bracketed mark that closes the place in
// the message. Name becomes part of the test's name, so it may hold letters and digits but no
// blanks.
struct Refused_Step {
    const char* Name;
    Laser_Data_Type Step;
    const char* Checkpoint;
    const char* Description;
};

// Both files as they were before the refused save.
class Older_Job_File_Refused : public Older_Job_File {
protected:
    void Old_Files() {
        Write_All(Path("job.mkr"), "old job");
        Write_All(Path("job.NC"), "old program");
        // Starts as unsaved, so that a refused save which still marked the job as saved would show
        // up in Expect_Old_Files.
        d().Saved_Flag = false;
    }
    void Expect_Old_Files() {
        EXPECT_EQ(Read_All(Path("job.mkr")), "old job");
        EXPECT_EQ(Read_All(Path("job.NC")), "old program");
        EXPECT_FALSE(d().Saved_Flag);
    }
};

class Older_Job_File_Not_Carried : public Older_Job_File_Refused,
                                   public ::testing::WithParamInterface<Refused_Step> {};

// A kind of step the older form has no line for is the operator's choice:
// one warning names the step's number and kind and says that nothing was
// written; no programming error, no question whether to end.
TEST_P(Older_Job_File_Not_Carried, OneWarningNamesTheStepAndTouchesNoFile) {
    // The refused step stands second, between two cuts the form can carry. That gives the "2個目" in
    // the message, and a writer that put lines into the file as it went would already have spoiled
    // the old one.
    Steps({Line(Op_Straight_Cut, {1, 0}), GetParam().Step, Line(Op_Straight_Cut, {2, 0})});
    Old_Files();
    env_.Messages.Expect("警告");
    EXPECT_FALSE(File_Write_Marvok_Data_Ver02x(d(), env_.S, Path("job.mkr")));
    EXPECT_TRUE(env_.Messages.All_Expected_Shown());
    // Stops the test here when no box was shown, because the next check takes the first entry by
    // index.
    ASSERT_EQ(env_.Messages.Shown.size(), 1u);
    EXPECT_EQ(env_.Messages.Shown[0].Text,
              std::string("ｴﾗｰ内容  2個目のﾃﾞｰﾀ(") + GetParam().Description +
                  ")は旧形式のﾃﾞｰﾀﾌｧｲﾙ(*.mkr)に書き込めないため保存を中止する(ﾌｧｲﾙは何も書き込んでいない)\r\n"
                  "発生場所 Marvok:File_Write_Marvok_Data_Ver02x " +
                  GetParam().Checkpoint);
    Expect_Old_Files();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Older_Job_File_Not_Carried,
    ::testing::Values(Refused_Step{"LongHole", Line(Op_Long_Hole, {1, 1}), "(04)", "長穴加工"},
                      Refused_Step{"CircleCut", Line(Op_Circle_Cut, {1, 1}), "(04)", "円切削加工"},
                      Refused_Step{"TypedCode", testing::Typed_Code("M08;"), "(04)", "ｺｰﾄﾞ直接入力"},
                      Refused_Step{"ReferenceText", testing::Reference_Text("(A)"), "(04)", "ﾘﾌｧﾚﾝｽ入力"},
                      // As the editor stores them: typed code keeps the cut
                      // in force, a reference text has no operation of its own.
                      Refused_Step{"TypedCodeKeepingTheCutInForce", Typed_In_Force(Op_Straight_Cut, "M08"), "(04)",
                                   "ｺｰﾄﾞ直接入力"},
                      Refused_Step{"TypedCodeAfterAMove", Typed_In_Force(Op_Straight_Move, "M98P9101"), "(04)",
                                   "ｺｰﾄﾞ直接入力"},
                      Refused_Step{"ReferenceTextAsStored", Reference_As_Stored("(NOTE)"), "(04)", "ﾘﾌｧﾚﾝｽ入力"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Has its own class because the values given by INSTANTIATE_TEST_SUITE_P belong to one fixture;
// sharing the class above would run both sets through both tests.
class Older_Job_File_Bad_Options : public Older_Job_File_Refused,
                                   public ::testing::WithParamInterface<Refused_Step> {};

// An option code no input gives is the program's own fault: the
// programming error, before either file is touched.
TEST_P(Older_Job_File_Bad_Options, AreAProgrammingErrorAndTouchNoFile) {
    Steps({Line(Op_Straight_Cut, {1, 0}), GetParam().Step, Line(Op_Straight_Cut, {2, 0})});
    Old_Files();
    // Two boxes come in this order: the error itself, then the question whether to end the
    // program. The answer No lets the call return false.
    env_.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env_.Messages.Expect("強制終了", Message_Answer::No);
    EXPECT_FALSE(File_Write_Marvok_Data_Ver02x(d(), env_.S, Path("job.mkr")));
    EXPECT_TRUE(env_.Messages.All_Expected_Shown());
    const std::string& text = env_.Messages.Shown.at(0).Text;
    EXPECT_NE(text.find(std::string("Marvok:File_Write_Marvok_Data_Ver02x ") + GetParam().Checkpoint),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(GetParam().Description), std::string::npos) << text;
    Expect_Old_Files();
}

// Each code lies just outside those the form writes: turn 2 beside 0 and 1, start side 4 beside 0
// to 3, and -1 for the arc beside 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Steps, Older_Job_File_Bad_Options,
    ::testing::Values(Refused_Step{"CircleTurn", Circle(1, 2, 0, 0), "(01)",
                                   "Laser_Data(i).Option.Option_Code(OofCircleTurn_Index)の設定"},
                      Refused_Step{"CircleStartSide", Circle(1, 0, 4, 0), "(02)",
                                   "Laser_Data(i).Option.Option_Code(OofCircleStart_Index)の設定"},
                      Refused_Step{"ArcShortOrLong", Arc(Op_Arc_CW, {1, 1}, 1, -1, 0), "(03)",
                                   "Laser_Data(i).Option.Option_Code(OofArcShort_Index)の設定"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Older_Job_File, ATextShiftJISCannotCarryIsRefusedBeforeAnyFile) {
    Steps({Line(Op_Straight_Cut, {1, 0})});
    // The check mark has no place in Shift-JIS. Old_Files is not called here, so "<missing>" for
    // both paths proves that the conversion is settled before the first file is created.
    d().Process_End = "M02;\r\n%; ✓";
    env_.Messages.Expect("警告");
    EXPECT_FALSE(File_Write_Marvok_Data_Ver02x(d(), env_.S, Path("job.mkr")));
    EXPECT_NE(env_.Messages.Shown.at(0).Text.find("Shift-JISで保存できない文字"), std::string::npos);
    EXPECT_EQ(Read_All(Path("job.mkr")), "<missing>");
    EXPECT_EQ(Read_All(Path("job.NC")), "<missing>");
}

}  // namespace
}  // namespace marvok
