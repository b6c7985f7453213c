#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <ostream>

#include "engine/reference_lines/basic_line_addition.h"
#include "engine/inserts/file_insert.h"
#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_program_builder.h"
#include "files/job_file_procedures.h"
#include "files/job_file_writer.h"
#include "files/nc_program_reader.h"
#include "files/shift_jis_text.h"
#include "engine/insert_test_env.h"
#include "engine/inserts/file_insert_fixture.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::File_Insert;
using testing::Grouped;
using testing::Insert_Env;
using testing::Part_Step;
using testing::Step;
using testing::Typed_Code;

const std::string Dialog_Title = "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ﾃﾞｰﾀﾌｧｲﾙを挿入する";
const std::string Dialog_Filter = "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ (*.mk3)|*.mk3";


// ---- The worked example -----------------------------------------------------------------

TEST_F(File_Insert, InsertsAfterTheTargetWithItsGroupsNumberedOnAndLinesThroughTheInsertionPoint) {
    Ten_Steps();
    env.Select(4);
    const auto before = Snapshot();
    Three_Step_File();
    env.File_Chooser.Expect(File);

    ASSERT_TRUE(Run());

    ASSERT_EQ(env.File_Chooser.Shown.size(), 1u);
    EXPECT_EQ(env.File_Chooser.Shown[0].Title, Dialog_Title);
    EXPECT_EQ(env.File_Chooser.Shown[0].Filter, Dialog_Filter);
    EXPECT_EQ(env.Data_Files.Calls, std::vector<std::string>{"File_Read_Marvok_Data(False, " + File + ")"});
    EXPECT_EQ(d.Laser_Data_Counter, 13);
    EXPECT_EQ(d.Laser_Data_Group_Counter, 6);
    EXPECT_EQ(d.Laser_Data_Target_Point, 7);
    EXPECT_EQ(d.Laser_Data_Trace_Point, 13);
    Expect_Order_Of_Points();
    // The file's steps, in file order, grouped as in the file.
    for (int i = 5; i <= 7; ++i) {
        const Laser_Data_Type& file_step = d.Read_Laser_Data[static_cast<std::size_t>(i - 4)];
        EXPECT_EQ(At(i).Start_mm, file_step.Start_mm) << i;
        EXPECT_EQ(At(i).End_mm, file_step.End_mm) << i;
        EXPECT_EQ(At(i).Operation, file_step.Operation) << i;
        EXPECT_EQ(At(i).Group, i < 7 ? 6 : 0) << i;
        // Measured from the two lines added through the end of step 4.
        EXPECT_EQ(At(i).Base_Index.Base, (Index_Type{2, 2})) << i;
        EXPECT_EQ(At(i).Sub_Operation.Sub_Base_Index.Base, (Index_Type{2, 2})) << i;
    }
    // The old steps 5 to 10 follow unchanged.
    for (int i = 8; i <= 13; ++i) {
        EXPECT_EQ(At(i).Start_mm, before->Laser_Data[static_cast<std::size_t>(i - 3)].Start_mm) << i;
        EXPECT_EQ(At(i).End_mm, before->Laser_Data[static_cast<std::size_t>(i - 3)].End_mm) << i;
    }
    EXPECT_EQ(d.BasicLineX_Counter, 2);
    EXPECT_EQ(d.BasicLineY_Counter, 2);
    EXPECT_EQ(d.BasicLine_mm[2], (Coordinates_Type{40, 0}));
    const std::vector<std::string> panel{"TextBasicLineX.Text = 40", "TextBasicLineY.Text = 0",
                                         "BasicLineX_Process(BasicLine_Addition_X)",
                                         "BasicLineY_Process(BasicLine_Addition_Y)", "Form_Resize"};
    EXPECT_EQ(std::vector<std::string>(env.Parent.Calls.begin(), env.Parent.Calls.begin() + 5), panel);
    Expect_Blocks_Regenerated();
    // The last inserted step is the selection (the file insert acts on steps).
    EXPECT_TRUE(d.Selected_Flag);
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(At(i).Selected, i == 7) << i;
    EXPECT_TRUE(d.Dialog_Result_Flag);
    EXPECT_FALSE(env.Parent.Wait_Cursor);
    EXPECT_EQ(env.Parent.Wait_Cursor_Changes, 2);
}

// The seam after the inserted steps, by the file insert's adjust code.
struct After_Seam_Case {
    int16_t Adjust_Code;
    int16_t Kind_After;    // how the old step 5 was entered
    int16_t Counter;       // afterwards
    bool Joining_Move_At_8;
};

// The case's name in the test list.
void PrintTo(const After_Seam_Case& c, std::ostream* os) {
    *os << "code " << c.Adjust_Code << " after kind " << c.Kind_After;
}

class File_Insert_After_Seam : public File_Insert, public ::testing::WithParamInterface<After_Seam_Case> {};

TEST_P(File_Insert_After_Seam, JoinsTheStepAfterTheInsertedOnes) {
    const After_Seam_Case c = GetParam();
    Ten_Steps();
    d.Laser_Data[5] = Part_Step(Op_Straight_Cut, c.Kind_After, {40, 0}, {50, 0});
    Generate_Blocks();
    env.Select(4);
    d.EditStartPointAdjust_code[Edit_File_Insert] = c.Adjust_Code;
    Three_Step_File({50, 5});  // the old step 5 starts at (40, 0)
    env.File_Chooser.Expect(File);

    ASSERT_TRUE(Run());

    EXPECT_EQ(d.Laser_Data_Counter, c.Counter);
    EXPECT_EQ(d.Laser_Data_Target_Point, 7);
    Expect_Order_Of_Points();
    const Laser_Data_Type& after = At(c.Joining_Move_At_8 ? 9 : 8);
    EXPECT_EQ(after.End_mm, (Coordinates_Type{50, 0}));
    if (c.Joining_Move_At_8) {
        EXPECT_EQ(At(8).Operation, Op_Straight_Move);
        EXPECT_EQ(At(8).Start_mm, (Coordinates_Type{50, 5}));
        EXPECT_EQ(At(8).End_mm, (Coordinates_Type{40, 0}));
        EXPECT_EQ(after.Start_mm, (Coordinates_Type{40, 0}));
    } else {
        EXPECT_EQ(after.Start_mm, (Coordinates_Type{50, 5}));
    }
    Expect_Blocks_Regenerated();
}

INSTANTIATE_TEST_SUITE_P(Codes, File_Insert_After_Seam,
                         ::testing::Values(After_Seam_Case{1, Op_Straight_Move, 13, false},
                                           After_Seam_Case{1, Op_Straight_Cut, 14, true},
                                           After_Seam_Case{2, Op_Straight_Cut, 13, false},
                                           After_Seam_Case{0, Op_Straight_Move, 14, true}),
    marvok::testing::Case_Names());

// A neighbour whose point the joining moves onto the inserted steps can be
// left starting where it ends. At 4 the file's steps go in after step 4,
// (30, 0) to (40, 0). Before: the file runs from step 4's start (30, 0) to
// step 5's start, so moving step 4's end empties it. After: the file runs
// from step 4's end to step 5's end (50, 0), so moving step 5's start
// empties it. An emptied step is removed; a joining move empties nothing.
struct Empty_Seam_Case {
    const char* Name;
    bool Before;            // the seam before the file's steps, else after
    int16_t Adjust_Code;    // the file insert's code for that seam
    int16_t Neighbour_Kind; // how the neighbour at the seam was entered
    bool Removed;           // else joined by a move
};

class File_Insert_Empty_Seam : public File_Insert, public ::testing::WithParamInterface<Empty_Seam_Case> {};

TEST_P(File_Insert_Empty_Seam, LeavesNoStepThatStartsWhereItEnds) {
    const Empty_Seam_Case c = GetParam();
    Ten_Steps();
    const int16_t neighbour = c.Before ? 4 : 5;
    Laser_Data_Type& n = d.Laser_Data[static_cast<std::size_t>(neighbour)];
    n = Step(c.Neighbour_Kind, n.Start_mm, n.End_mm, Empty_Option, c.Neighbour_Kind == Op_Straight_Cut ? 500 : 0);
    Generate_Blocks();
    env.Select(4);
    d.EditEndPointAdjust_code[Edit_File_Insert] = c.Before ? c.Adjust_Code : int16_t{2};
    d.EditStartPointAdjust_code[Edit_File_Insert] = c.Before ? int16_t{2} : c.Adjust_Code;
    const Coordinates_Type first = c.Before ? Coordinates_Type{30, 0} : Coordinates_Type{40, 0};
    const Coordinates_Type last = c.Before ? Coordinates_Type{40, 0} : Coordinates_Type{50, 0};
    File_Holds({Step(Op_Straight_Cut, first, {35, 20}), Step(Op_Straight_Cut, {35, 20}, last)}, 0);
    env.File_Chooser.Expect(File);

    ASSERT_TRUE(Run());

    EXPECT_TRUE(env.Messages.Shown.empty());
    EXPECT_EQ(d.Laser_Data_Counter, c.Removed ? 11 : 13);
    for (int i = 1; i <= d.Laser_Data_Counter; ++i) {
        EXPECT_EQ(At(i).Start_mm, At(i - 1).End_mm) << "step " << i;
        EXPECT_FALSE(At(i).Start_mm == At(i).End_mm) << "step " << i;
    }
    // The target is still the file's last step.
    const Laser_Data_Type& target = At(d.Laser_Data_Target_Point);
    EXPECT_EQ(target.Start_mm, (Coordinates_Type{35, 20}));
    EXPECT_EQ(target.End_mm, last);
    Expect_Order_Of_Points();
    Expect_Blocks_Regenerated();
}

INSTANTIATE_TEST_SUITE_P(
    Seams, File_Insert_Empty_Seam,
    ::testing::Values(Empty_Seam_Case{"BeforeCode0JoinsByAMove", true, 0, Op_Straight_Cut, false},
                      Empty_Seam_Case{"BeforeCode1RemovesAMove", true, 1, Op_Straight_Move, true},
                      Empty_Seam_Case{"BeforeCode1JoinsACutByAMove", true, 1, Op_Straight_Cut, false},
                      Empty_Seam_Case{"BeforeCode2RemovesACut", true, 2, Op_Straight_Cut, true},
                      Empty_Seam_Case{"AfterCode0JoinsByAMove", false, 0, Op_Straight_Cut, false},
                      Empty_Seam_Case{"AfterCode1RemovesAMove", false, 1, Op_Straight_Move, true},
                      Empty_Seam_Case{"AfterCode1JoinsACutByAMove", false, 1, Op_Straight_Cut, false},
                      Empty_Seam_Case{"AfterCode2RemovesACut", false, 2, Op_Straight_Cut, true}),
    marvok::testing::Case_Names());

// As the operator met it: a file starting at the job's first point, put in
// after the first cut with its end moved. The program holds no cut of no
// length between the beam codes.
TEST_F(File_Insert, AFileStartingAtTheFirstPointLeavesNoCutOfNoLength) {
    Ten_Steps();
    env.Select(1);
    d.EditEndPointAdjust_code[Edit_File_Insert] = 2;
    File_Holds({Step(Op_Straight_Move, {0, 0}, {0, 20}), Step(Op_Straight_Cut, {0, 20}, {10, 0})}, 0);
    env.File_Chooser.Expect(File);
    ASSERT_TRUE(Run());
    EXPECT_EQ(d.Laser_Data_Counter, 11);
    EXPECT_EQ(At(1).Operation, Op_Straight_Move);
    EXPECT_EQ(At(1).End_mm, (Coordinates_Type{0, 20}));
    EXPECT_EQ(d.Laser_Data_Target_Point, 2);
    const NC_Program program = Build_NC_Program(d, env.S);
    ASSERT_TRUE(program.Converted);
    EXPECT_EQ(program.Text.find("G01X0.Y0."), std::string::npos) << program.Text;
}

TEST_F(File_Insert, AtTheEndOfTheJobNothingMovesAndNothingIsJoinedAfter) {
    Ten_Steps();
    File_Holds({Step(Op_Straight_Cut, {100, 0}, {100, 20}), Step(Op_Straight_Cut, {100, 20}, {80, 20})}, 0);
    env.File_Chooser.Expect(File);
    ASSERT_TRUE(Run());
    EXPECT_EQ(d.Laser_Data_Counter, 12);
    EXPECT_EQ(d.Laser_Data_Target_Point, 12);
    EXPECT_EQ(d.Laser_Data_Trace_Point, 12);
    EXPECT_EQ(d.Laser_Data_Group_Counter, 5);
    EXPECT_EQ(At(11).Start_mm, (Coordinates_Type{100, 0}));
    EXPECT_EQ(At(12).End_mm, (Coordinates_Type{80, 20}));
    EXPECT_EQ(At(11).Group, 0);
    EXPECT_EQ(d.BasicLine_mm[2], (Coordinates_Type{100, 0}));
    EXPECT_TRUE(At(12).Selected);
}

TEST_F(File_Insert, AFileStartingElsewhereIsReachedByAJoiningMoveUnderCodeZero) {
    Ten_Steps();
    env.Select(4);
    d.EditEndPointAdjust_code[Edit_File_Insert] = 0;
    File_Holds({Step(Op_Straight_Cut, {40, 30}, {40, 0})}, 0);
    env.File_Chooser.Expect(File);
    ASSERT_TRUE(Run());
    EXPECT_EQ(d.Laser_Data_Counter, 12);
    EXPECT_EQ(At(5).Operation, Op_Straight_Move);
    EXPECT_TRUE(At(5).Hide_DraftMode);
    EXPECT_EQ(At(5).Start_mm, (Coordinates_Type{40, 0}));
    EXPECT_EQ(At(5).End_mm, (Coordinates_Type{40, 30}));
    EXPECT_EQ(At(6).Start_mm, (Coordinates_Type{40, 30}));
    EXPECT_EQ(d.Laser_Data_Target_Point, 6);
    EXPECT_EQ(At(7).Start_mm, (Coordinates_Type{40, 0}));  // the old step 5, already in place
    Expect_Order_Of_Points();
    Expect_Blocks_Regenerated();
}

TEST_F(File_Insert, IntoAnEmptyJobTheStepsAreReachedFromTheOrigin) {
    File_Holds({Step(Op_Straight_Cut, {5, 5}, {15, 5}), Step(Op_Straight_Cut, {15, 5}, {15, 15})}, 0);
    env.File_Chooser.Expect(File);
    ASSERT_TRUE(Run());
    EXPECT_EQ(d.Laser_Data_Counter, 3);
    EXPECT_EQ(At(1).Operation, Op_Straight_Move);
    EXPECT_EQ(At(1).End_mm, (Coordinates_Type{5, 5}));
    EXPECT_EQ(At(2).Start_mm, (Coordinates_Type{5, 5}));
    EXPECT_EQ(d.Laser_Data_Target_Point, 3);
    EXPECT_EQ(d.Laser_Data_Trace_Point, 3);
    EXPECT_EQ(d.BasicLine_mm[2], (Coordinates_Type{0, 0}));
    Expect_Blocks_Regenerated();
}

TEST_F(File_Insert, TheBlocksAfterTheInsertedStepsFollowTheModalStateTheyBring) {
    Ten_Steps();
    env.Select(4);
    Laser_Data_Type incremental = Typed_Code("G91;");
    incremental.Start_mm = incremental.End_mm = {40, 10};
    File_Holds({Step(Op_Straight_Cut, {40, 0}, {40, 10}), incremental, Step(Op_Straight_Cut, {40, 10}, {40, 0})}, 0);
    const std::string old_block = At(5).CodeDirectStrings;
    env.File_Chooser.Expect(File);
    ASSERT_TRUE(Run());
    ASSERT_EQ(At(8).End_mm, (Coordinates_Type{50, 0}));
    EXPECT_NE(At(8).CodeDirectStrings, old_block);
    Expect_Blocks_Regenerated();
}

TEST_F(File_Insert, BreaksTheGroupOfTheInsertionPointWhenTheKindActsOnSteps) {
    Ten_Steps();
    for (int i = 3; i <= 5; ++i) {
        d.Laser_Data[static_cast<std::size_t>(i)].Group = 2;
        d.Laser_Data[static_cast<std::size_t>(i)].Sub_Operation.Sub_Operation_Code = Op_Long_Hole;
    }
    env.Select(4);
    Three_Step_File();
    env.File_Chooser.Expect(File);
    ASSERT_TRUE(Run());
    for (int i : {3, 4, 8}) {
        EXPECT_EQ(At(i).Group, 0) << i;
        EXPECT_EQ(At(i).Sub_Operation.Sub_Operation_Code, Op_Straight_Cut) << i;
    }
    EXPECT_EQ(At(5).Group, 6);
}

// ---- The dialog ----------------------------------------------------------------------------

TEST_F(File_Insert, CancellingChangesNothingAndAddsNoLines) {
    Ten_Steps();
    env.Select(4);
    for (const std::optional<std::string>& answer : {std::optional<std::string>{}, std::optional<std::string>("")}) {
        d.Dialog_Result_Flag = false;
        const auto before = Snapshot();
        env.File_Chooser.Expect(answer);
        EXPECT_TRUE(Run());
        Expect_Unchanged(*before);
        EXPECT_FALSE(d.Dialog_Result_Flag);
    }
    EXPECT_TRUE(env.Data_Files.Calls.empty());
    EXPECT_TRUE(env.Parent.Calls.empty());
    EXPECT_EQ(env.Parent.Wait_Cursor_Changes, 0);
}

TEST_F(File_Insert, ANameThatDoesNotExistIsReportedAndTheDialogOpensAgain) {
    Ten_Steps();
    env.Select(4);
    Three_Step_File();
    const std::string missing = dir.filePath("missing.mk3").toStdString();
    env.File_Chooser.Expect(missing);
    env.File_Chooser.Expect(File);
    env.Messages.Expect("ﾌｧｲﾙが発見できません");
    ASSERT_TRUE(Run());
    EXPECT_EQ(env.Messages.Shown.at(0).Text, "ﾌｧｲﾙ " + missing + " が見つかりません。");
    ASSERT_EQ(env.File_Chooser.Shown.size(), 2u);
    EXPECT_EQ(env.File_Chooser.Shown[1].Title, Dialog_Title);
    EXPECT_EQ(d.Laser_Data_Counter, 13);
}

TEST_F(File_Insert, TheTraceNamesTheProcedureAndHowItLeft) {
    env.Trace_On();
    env.File_Chooser.Expect(std::nullopt);
    Run();
    ASSERT_FALSE(env.Trace_Log.Lines.empty());
    EXPECT_NE(env.Trace_Log.Lines.front().find("[Operate_Laser_Data:FileInsert_one_Laser_Data] "), std::string::npos);
    EXPECT_NE(env.Trace_Log.Lines.back().find("[Operate_Laser_Data:FileInsert_one_Laser_Data] End Function"),
              std::string::npos);

    Ten_Steps();
    Three_Step_File();
    env.File_Chooser.Expect(File);
    env.Trace_Log.Lines.clear();
    ASSERT_TRUE(Run());
    EXPECT_NE(env.Trace_Log.Lines.back().find("[Operate_Laser_Data:FileInsert_one_Laser_Data] Exit Function"),
              std::string::npos);
}

// ---- Nothing changes unless the steps go in ------------------------------------------------

struct Nothing_Case {
    const char* Name;
    bool Read_Result;
    int16_t Read_Count;
};

class File_Insert_Nothing : public File_Insert, public ::testing::WithParamInterface<Nothing_Case> {};

TEST_P(File_Insert_Nothing, AFileThatCannotBeReadOrHoldsNoStepChangesNothing) {
    const Nothing_Case c = GetParam();
    Ten_Steps();
    env.Select(4);
    // Left in the read buffer by an earlier read: must not be joined to.
    d.Read_Laser_Data[1] = Step(Op_Straight_Cut, {90, 90}, {95, 95});
    d.Dialog_Result_Flag = false;
    const auto before = Snapshot();
    env.Data_Files.Read_Result = c.Read_Result;
    env.Data_Files.Read_Count = c.Read_Count;
    env.File_Chooser.Expect(File);

    EXPECT_TRUE(Run());
    Expect_Unchanged(*before);
    EXPECT_TRUE(d.Dialog_Result_Flag);
    EXPECT_TRUE(env.Parent.Calls.empty());  // no lines, no redraw
    EXPECT_FALSE(env.Parent.Wait_Cursor);
    EXPECT_EQ(env.Parent.Wait_Cursor_Changes, 2);
    // The reader's box of a file it cannot read is followed by the focus.
    EXPECT_EQ(Focus_Given_Back(), !c.Read_Result);
}

INSTANTIATE_TEST_SUITE_P(Reads, File_Insert_Nothing,
                         ::testing::Values(Nothing_Case{"Unreadable", false, 0}, Nothing_Case{"NoStep", true, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(File_Insert, ADeclinedConfirmationChangesNothing) {
    Ten_Steps();
    env.Select(4);
    env.Parent.Checked[Menu_Item::Option_Make_sure_Display] = true;
    Three_Step_File();
    const auto before = Snapshot();
    env.File_Chooser.Expect(File);
    env.Make_Sure.Expect(Make_Sure_Choice::Cancel);
    EXPECT_TRUE(Run());
    Expect_Unchanged(*before);
    EXPECT_TRUE(d.Dialog_Result_Flag);
    EXPECT_TRUE(env.Make_Sure.All_Expected_Shown());

    env.File_Chooser.Expect(File);
    env.Make_Sure.Expect(Make_Sure_Choice::OK);
    EXPECT_TRUE(Run());
    EXPECT_EQ(d.Laser_Data_Counter, 13);
}

// Room for the steps and a joining move at each seam.
struct Capacity_Case {
    int16_t Counter;
    int16_t Read_Count;
    bool Refused;
};

// The case's name in the test list.
void PrintTo(const Capacity_Case& c, std::ostream* os) { *os << c.Counter << " steps and " << c.Read_Count << " read"; }

class File_Insert_Capacity : public File_Insert, public ::testing::WithParamInterface<Capacity_Case> {};

TEST_P(File_Insert_Capacity, AFileThatWouldPassTheLastStepIsRefused) {
    const Capacity_Case c = GetParam();
    // The step before the file's steps has a length: one without would be
    // removed as the insert closes its seam.
    env.Job(std::vector<Laser_Data_Type>(static_cast<std::size_t>(c.Counter), Step(Op_Straight_Cut, {1, 0}, {0, 0})));
    std::vector<Laser_Data_Type> file(static_cast<std::size_t>(c.Read_Count), Step(Op_Straight_Cut, {0, 0}, {0, 0}));
    File_Holds(file, 0);
    d.Dialog_Result_Flag = false;
    const auto before = Snapshot();
    env.File_Chooser.Expect(File);
    if (c.Refused) env.Messages.Expect("ﾃﾞｰﾀの設定数に関する警告");

    EXPECT_TRUE(Run());
    if (c.Refused) {
        Expect_Unchanged(*before);
        EXPECT_FALSE(d.Dialog_Result_Flag);
        EXPECT_TRUE(env.Parent.Calls.empty());
        EXPECT_TRUE(Focus_Given_Back());
    } else {
        EXPECT_EQ(d.Laser_Data_Counter, c.Counter + c.Read_Count);
        EXPECT_TRUE(d.Dialog_Result_Flag);
    }
    EXPECT_FALSE(env.Parent.Wait_Cursor);
}

INSTANTIATE_TEST_SUITE_P(Counts, File_Insert_Capacity,
                         ::testing::Values(Capacity_Case{2997, 1, false}, Capacity_Case{2998, 1, true},
                                           Capacity_Case{2990, 8, false}, Capacity_Case{2990, 9, true},
                                           Capacity_Case{0, 2998, false}, Capacity_Case{0, 2999, true},
                                           Capacity_Case{0, 3000, true}), marvok::testing::Case_Names());

TEST_F(File_Insert, GroupNumbersAboutToPassTheIntegerRangeAreNumberedAgainFirst) {
    Ten_Steps();
    Three_Step_File({100, 0});
    std::vector<Laser_Data_Type> file(d.Read_Laser_Data.begin() + 1, d.Read_Laser_Data.begin() + 4);
    file[0].Start_mm = {100, 0};
    File_Holds(file, 1);

    d.Laser_Data_Group_Counter = 32766;
    env.File_Chooser.Expect(File);
    EXPECT_TRUE(Run());
    EXPECT_EQ(d.Laser_Data_Group_Counter, 32767);
    EXPECT_EQ(At(11).Group, 32767);

    // The next insert would pass the range: the job's groups are numbered
    // 1..k again, keeping which steps belong together, and the insert goes on.
    // (Steps up to the insertion point keep their places.)
    std::vector<std::pair<int, int>> same_group;
    for (int i = 1; i < d.Laser_Data_Target_Point; ++i)
        for (int j = i + 1; j <= d.Laser_Data_Target_Point; ++j)
            if (At(i).Group != 0 && At(i).Group == At(j).Group) same_group.emplace_back(i, j);
    File_Holds(file, 1);
    env.File_Chooser.Expect(File);
    EXPECT_TRUE(Run());
    EXPECT_TRUE(env.Messages.Shown.empty());
    EXPECT_LT(d.Laser_Data_Group_Counter, 100);
    ASSERT_FALSE(same_group.empty());
    for (auto [i, j] : same_group) EXPECT_EQ(At(i).Group, At(j).Group) << i << " " << j;
}

TEST_F(File_Insert, ABadAdjustCodeIsFoundBeforeAnythingChanges) {
    Ten_Steps();
    env.Select(4);
    d.EditStartPointAdjust_code[Edit_File_Insert] = 7;
    Three_Step_File({50, 5});
    const auto before = Snapshot();
    env.File_Chooser.Expect(File);
    env.Expect_Programming_Error();
    EXPECT_FALSE(Run());
    Expect_Unchanged(*before);
    EXPECT_TRUE(env.Parent.Calls.empty());
    EXPECT_FALSE(env.Parent.Wait_Cursor);
}

TEST_F(File_Insert, AJoiningMoveOffTheWorkAreaIsRefusedBeforeAnythingChanges) {
    Ten_Steps();
    env.Select(4);
    d.EditEndPointAdjust_code[Edit_File_Insert] = 0;
    File_Holds({Step(Op_Straight_Cut, {600, 0}, {40, 0})}, 0);
    const auto before = Snapshot();
    env.File_Chooser.Expect(File);
    env.Messages.Expect("数値設定 ｴﾗｰ");
    EXPECT_TRUE(Run());
    Expect_Unchanged(*before);
    EXPECT_TRUE(env.Parent.Calls.empty());
    EXPECT_TRUE(Focus_Given_Back());
}

// ---- A file whose steps end the program ----------------------------------------------------

// The file's steps hold a program end. Where steps follow it (the job's
// after the insertion point, or the file's own) no run would reach them and
// the program read back would leave them undrawn: the file insert is
// refused with the box of the palette's other program-end refusals, naming
// the word and the file's step that holds it, and the job is as it was. The
// read's note leaves the status bar, and the focus goes back to the
// palette's row of the file insert. An end with nothing after it goes in.
struct Program_End_Case {
    const char* Name;
    std::vector<const char*> Typed;  // the file's typed blocks after its cut, in order
    bool Cut_Last;                   // the file ends with a second cut
    int16_t Target;
    const char* Word;  // the word named; empty when the file goes in
    int Step = 0;      // the file's step that holds it
};

std::ostream& operator<<(std::ostream& out, const Program_End_Case& c) { return out << c.Name; }

class File_Insert_Program_End : public File_Insert, public ::testing::WithParamInterface<Program_End_Case> {};

TEST_P(File_Insert_Program_End, IsRefusedWhereStepsFollowTheEnd) {
    const Program_End_Case& c = GetParam();
    Ten_Steps();
    env.Select(c.Target);
    const Coordinates_Type from = At(c.Target).End_mm;
    const Coordinates_Type to{from.X, from.Y + 10};
    std::vector<Laser_Data_Type> file{Step(Op_Straight_Cut, from, to, Empty_Option, 300)};
    for (const char* block : c.Typed) {
        Laser_Data_Type typed = Typed_Code(block);
        typed.Start_mm = typed.End_mm = to;
        file.push_back(typed);
    }
    if (c.Cut_Last) file.push_back(Step(Op_Straight_Cut, to, from, Empty_Option, 300));
    File_Holds(file, 0);
    const auto before = Snapshot();
    d.Dialog_Result_Flag = false;
    env.File_Chooser.Expect(File);
    // The reader's note while it reads.
    env.Parent.Comment_Text = "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの読み込み中";
    const bool refused = c.Word[0] != '\0';
    if (refused) env.Messages.Expect("数値設定 ｴﾗｰ");

    EXPECT_TRUE(Run());

    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_EQ(env.Parent.Comment_Text, "");
    if (refused) {
        ASSERT_EQ(env.Messages.Shown.size(), 1u);
        const std::string& text = env.Messages.Shown[0].Text;
        EXPECT_NE(text.find("内容  ﾜｰﾄﾞ(" + std::string(c.Word) + ")でﾌﾟﾛｸﾞﾗﾑが終了した後にﾃﾞｰﾀが続く"),
                  std::string::npos)
            << text;
        EXPECT_TRUE(text.ends_with("場所  " + File + " のﾃﾞｰﾀ番号" + std::to_string(c.Step))) << text;
        Expect_Unchanged(*before);
        EXPECT_FALSE(d.Dialog_Result_Flag);
        EXPECT_TRUE(env.Parent.Calls.empty());  // no lines, no redraw
        EXPECT_TRUE(Focus_Given_Back());
        return;
    }
    EXPECT_TRUE(env.Messages.Shown.empty()) << env.Messages.Shown.front().Text;
    // The file's steps, and a joining move where the job goes on elsewhere.
    EXPECT_GE(d.Laser_Data_Counter, before->Laser_Data_Counter + static_cast<int16_t>(file.size()));
    EXPECT_TRUE(d.Dialog_Result_Flag);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, File_Insert_Program_End,
    ::testing::Values(Program_End_Case{"EndBeforeTheJobsSteps", {"M30;"}, false, 4, "M30", 2},
                      Program_End_Case{"EndBeforeTheFilesOwnStep", {"M02;"}, true, 10, "M02", 2},
                      Program_End_Case{"CallWithAPlaceBeforeSteps", {"M99P10;"}, false, 4, "M99", 2},
                      Program_End_Case{"ClosingMarkBeforeSteps", {"%"}, false, 4, "%", 2},
                      Program_End_Case{"BranchBeforeSteps", {"GOTO10"}, false, 4, "GOTO", 2},
                      Program_End_Case{"OnlyTheFirstEndIsNamed", {"M30;", "M02;"}, false, 10, "M30", 2},
                      Program_End_Case{"EndAfterOtherTypedCode", {"M08;", "M30;"}, false, 4, "M30", 3},
                      Program_End_Case{"EndAsTheJobsLastStep", {"M30;"}, false, 10, ""},
                      Program_End_Case{"CommentedEndBeforeSteps", {"(M30)"}, false, 4, ""},
                      Program_End_Case{"CallWithoutAPlace", {"M99;"}, true, 4, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- A file whose called program stands before its main program ------------------------------

// The file's steps as the reader leaves them: the program its call names,
// written before the one that runs, kept as read with no path.
const char* const Called_Program_First =
    "O9001(HOLE)\r\nG91\r\nG01X10.Y0.F1000\r\nG01X0.Y10.\r\nG90\r\nM99\r\nO0001(MAIN)\r\nG90G92X0.Y0.\r\n"
    "G00X50.Y50.\r\nM98P9001\r\nG00X0.Y0.\r\nG01X10.Y0.F800\r\nM30";

// Into a job whose program has not begun, the file goes in as it reads: its
// steps are the file's, and the job's program is written and read back as
// the file was read.
TEST_F(File_Insert, AFileWithItsCalledProgramFirstGoesInAsItReads) {
    d.Process_Start_Write_at_nc = d.Process_End_Write_at_nc = false;
    const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, Called_Program_First);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.Records[2].Operation, Op_Code_Direct) << "the called program is not drawn where it stands";
    EXPECT_EQ(read.Records[2].Start_mm, read.Records[2].End_mm);
    File_Holds(read.Records, 0);
    env.File_Chooser.Expect(File);
    ASSERT_TRUE(Run());
    EXPECT_TRUE(env.Messages.Shown.empty());
    ASSERT_EQ(d.Laser_Data_Counter, static_cast<int16_t>(read.Records.size()));
    const NC_File_Read_Result again = Read_NC_Program_Bytes(d, env.S, Build_NC_Program(d, env.S).Text);
    ASSERT_TRUE(again.Ok());
    ASSERT_EQ(again.Records.size(), read.Records.size());
    for (std::size_t k = 0; k < read.Records.size(); ++k) {
        SCOPED_TRACE(read.Records[k].CodeDirectStrings);
        EXPECT_EQ(again.Records[k].Operation, read.Records[k].Operation);
        EXPECT_EQ(again.Records[k].Start_mm, read.Records[k].Start_mm);
        EXPECT_EQ(again.Records[k].End_mm, read.Records[k].End_mm);
    }
}

// After steps that run, the called program's number begins another program:
// the file's main program would never run, and the insert is refused.
TEST_F(File_Insert, AFileWithItsCalledProgramFirstIsRefusedAfterStepsThatRun) {
    const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, Called_Program_First);
    ASSERT_TRUE(read.Ok());
    Ten_Steps();
    env.Select(10);
    File_Holds(read.Records, 0);
    const auto before = Snapshot();
    env.File_Chooser.Expect(File);
    env.Messages.Expect("数値設定 ｴﾗｰ");
    EXPECT_TRUE(Run());
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    EXPECT_NE(env.Messages.Shown[0].Text.find("ﾜｰﾄﾞ(O9001)でﾌﾟﾛｸﾞﾗﾑが終了した後にﾃﾞｰﾀが続く"), std::string::npos)
        << env.Messages.Shown[0].Text;
    Expect_Unchanged(*before);
}

// ---- A real file -----------------------------------------------------------------------------

TEST_F(File_Insert, InsertsAFileWrittenByTheJobFileWriter) {
    // The part: a group of two steps (group 7 in its own job) and a step on its own.
    auto part = std::make_unique<Definition>();
    part->Laser_Data_Counter = 3;
    part->Laser_Data_Group_Counter = 7;
    part->BasicLineX_Counter = part->BasicLineY_Counter = 1;
    part->Laser_Data[1] = Grouped(Step(Op_Straight_Cut, {40, 0}, {40, 10}, Empty_Option, 300), 7);
    part->Laser_Data[2] = Grouped(Step(Op_Straight_Cut, {40, 10}, {45, 10}, Empty_Option, 300), 7);
    part->Laser_Data[3] = Step(Op_Straight_Move, {45, 10}, {40, 0});
    const auto bytes = Encode_Shift_JIS(Make_Marvok_Data_Text(*part, Job_File_Window_State{}, nullptr));
    ASSERT_TRUE(bytes);
    QFile f(QString::fromStdString(File));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes->data(), static_cast<qint64>(bytes->size()));
    f.close();

    Ten_Steps();
    env.Select(4);
    // The job-file reader as the main window offers it; no backup here.
    struct Data_Files : Job_Data_Files {
        using Job_Data_Files::Job_Data_Files;
        void Wait_AutoBackUp() override {}
        void BakuUp_Write() override {}
    } job_files(d, env.S);
    env.S.Data_Files = &job_files;
    env.File_Chooser.Expect(File);

    ASSERT_TRUE(Run());
    EXPECT_EQ(d.Laser_Data_Counter, 13);
    EXPECT_EQ(d.Laser_Data_Group_Counter, 6);
    EXPECT_EQ(d.Laser_Data_Target_Point, 7);
    for (int i = 5; i <= 7; ++i) {
        EXPECT_EQ(At(i).Start_mm, part->Laser_Data[static_cast<std::size_t>(i - 4)].Start_mm) << i;
        EXPECT_EQ(At(i).End_mm, part->Laser_Data[static_cast<std::size_t>(i - 4)].End_mm) << i;
        EXPECT_EQ(At(i).Group, i < 7 ? 6 : 0) << i;
        EXPECT_EQ(At(i).Base_Index.Base, (Index_Type{2, 2})) << i;
        EXPECT_EQ(At(i).Base_Index.End, (Index_Type{-1, -1})) << i;
        EXPECT_EQ(At(i).Sub_Operation.Sub_Base_Index.Base, (Index_Type{2, 2})) << i;
    }
    EXPECT_EQ(At(8).Start_mm, (Coordinates_Type{40, 0}));
    Expect_Blocks_Regenerated();
    Expect_Order_Of_Points();
}

}  // namespace
}  // namespace marvok
