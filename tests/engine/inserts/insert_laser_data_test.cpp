/*
 * Enters data in a fake palette, inserts them and checks the stored steps, their seams, the
 * messages and the drawing. A test sets up a job, may select an insertion point, and calls Insert,
 * with one code for the seam before the new data and one for the seam after. Bad seam codes are
 * reported before any question or change; a confirmation comes before a group is dissolved. A
 * refusal leaves the job as it was. The closing test makes random edits and checks after every one
 * that counters, path, picture and groups still agree.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <set>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>
#include <ostream>

#include "engine/inserts/insert_laser_data.h"
#include "engine/view/selection.h"
#include "engine/view/trace_stepping.h"
#include "engine/insert_test_env.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::Insert_Env;
using testing::Part_Step;
using testing::Step;

// MARVOK_TEST_SHARE_DIR has to be defined by the build. The sound test compares the played name
// with this whole path.
const std::string Button_Wave = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Chimes.wav";

// Shared setup for the single insertions. The member d refers into env, so their order of
// declaration matters.
struct Insert : ::testing::Test {
    Insert_Env env;
    Definition& d = env.d();

    // Everything an insertion may change.
    std::unique_ptr<Definition> Snapshot() const { return std::make_unique<Definition>(d); }
    // The group counter is compared as well, since a number taken for a refused insertion has to
    // be given back.
    void Expect_Unchanged(const Definition& before) const {
        testing::Expect_Steps_Unchanged(d, before);
        EXPECT_EQ(d.Laser_Data_Group_Counter, before.Laser_Data_Group_Counter);
    }
    // Three steps of group 4, all drawn.
    void Grouped_Job() {
        env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0}), Step(Op_Straight_Cut, {10, 0}, {20, 0}),
                 Step(Op_Straight_Cut, {20, 0}, {30, 0})});
        for (int i = 1; i <= 3; ++i) {
            d.Laser_Data[static_cast<std::size_t>(i)].Group = 4;
            d.Laser_Data[static_cast<std::size_t>(i)].Sub_Operation.Sub_Operation_Code = Op_Long_Hole;
            // Pointers 0, -1 and -2 lead from steps 1, 2 and 3 to step 1, the defining step of the
            // group.
            d.Laser_Data[static_cast<std::size_t>(i)].Sub_Operation.Displacement_Pointer = static_cast<int16_t>(1 - i);
            // As every long hole keeps them: turn, start side and piercing.
            d.Laser_Data[static_cast<std::size_t>(i)].Sub_Operation.Sub_Option_Code = {{0, 0, 0}};
        }
    }
};

// ---- The steps as entered ------------------------------------------------------------

TEST_F(Insert, AStraightMoveIsHiddenWithoutFeedAndKeepsItsOptionsAndLines) {
    d.BasicLineX_Counter = 1;
    d.BasicLineY_Counter = 0;
    d.BasicLine_mm[1].X = 250;
    env.Parent.Combo_ListIndex[Reference_Axis::X] = 1;
    env.Parent.Combo_ListIndex[Reference_Axis::Y] = 0;
    env.Enter(Op_Straight_Move, {0, 0}, {0, 0});
    // The offsets are added to the line at X 250, giving 262.5 for the start and 237.5 for the
    // end.
    env.X(NifStart_Index, "中心線+12.5");
    env.X(NifEnd_Index, "中心線-12.5");
    env.Y(NifEnd_Index, "3");
    env.Option(0, 1);
    env.Option(1, 4);
    env.Feed(0, "700");  // a move takes no feed speed
    // The origin ends at the computed start, so no joining move comes before the step and the
    // count stays 1.
    d.Laser_Data[0].End_mm = {262.5f, 0};
    // Cleared here so that the true at the end can only come from the insertion.
    d.Dialog_Result_Flag = false;

    ASSERT_TRUE(env.Insert());
    ASSERT_EQ(d.Laser_Data_Counter, 1);
    const Laser_Data_Type& step = d.Laser_Data[1];
    EXPECT_EQ(step.Operation, Op_Straight_Move);
    EXPECT_EQ(step.Start_mm, (Coordinates_Type{262.5f, 0}));
    EXPECT_EQ(step.End_mm, (Coordinates_Type{237.5f, 3}));
    // The third option was not entered and reads -1, the mark for nothing chosen.
    EXPECT_EQ(step.Option, (Option_Type{{1, 4, -1}}));
    EXPECT_EQ(step.Center_mm, (Coordinates_Type{0, 0}));
    EXPECT_EQ(step.Radius_mm, 0.0f);
    EXPECT_EQ(step.Base_Index.Base, (Index_Type{1, 0}));
    EXPECT_EQ(step.Base_Index.Start, (Index_Type{1, -1}));
    EXPECT_EQ(step.Base_Index.End, (Index_Type{1, -1}));
    EXPECT_EQ(step.Base_Index.Center1, (Index_Type{-1, -1}));
    EXPECT_EQ(step.Base_Index.Center2, (Index_Type{-1, -1}));
    EXPECT_EQ(step.ForwardingSpeed, 0);
    EXPECT_EQ(step.Sub_Operation.Sub_Operation_Code, Op_Straight_Move);
    // A step outside a group describes itself: its Sub_Operation repeats its own operation, option
    // and base index, with pointer 0.
    EXPECT_EQ(step.Sub_Operation.Sub_Option_Code, step.Option);
    EXPECT_EQ(step.Sub_Operation.Displacement_Pointer, 0);
    EXPECT_EQ(step.Sub_Operation.Sub_Base_Index, step.Base_Index);
    EXPECT_EQ(step.Group, 0);
    EXPECT_TRUE(step.Hide_DraftMode);
    EXPECT_FALSE(step.Selected);
    EXPECT_FALSE(step.CodeDirectStrings.empty());
    EXPECT_TRUE(d.Dialog_Result_Flag);
}

struct Feed_Case {
    const char* Text;
    int16_t Expected;
};

// The case's name in the test list.
void PrintTo(const Feed_Case& c, std::ostream* os) { *os << testing::Spelled_Out(c.Text); }

struct Feed_Speed : ::testing::TestWithParam<Feed_Case> {};

// A half goes to the even neighbour: 12.5 becomes 12, 13.5 becomes 14 and -2.5 becomes -2. Blanks
// are dropped, even between digits, so " 1 2 " is 12, and an empty text or a lone tab gives 0.
TEST_P(Feed_Speed, OfAStraightCutRoundsHalvesToEven) {
    Insert_Env env;
    env.Enter(Op_Straight_Cut, {0, 0}, {10, 0});
    env.Feed(Op_Straight_Cut, GetParam().Text);
    ASSERT_TRUE(env.Insert());
    const Laser_Data_Type& step = env.d().Laser_Data[1];
    EXPECT_EQ(step.ForwardingSpeed, GetParam().Expected);
    EXPECT_FALSE(step.Hide_DraftMode);
}

INSTANTIATE_TEST_SUITE_P(Texts, Feed_Speed,
                         ::testing::Values(Feed_Case{"", 0}, Feed_Case{"500", 500}, Feed_Case{"12.5", 12},
                                           Feed_Case{"13.5", 14}, Feed_Case{"13.4", 13}, Feed_Case{"-2.5", -2},
                                           Feed_Case{" 1 2 ", 12}, Feed_Case{"\t", 0},
                                           Feed_Case{"32767", 32767}), marvok::testing::Case_Names());

TEST_F(Insert, AFeedSpeedTheChecksWouldRefuseIsRefusedWithTheirMessage) {
    // One text is no number, one has two decimal points, and 32767.5 would round to 32768, one
    // more than the 16-bit speed can hold.
    for (const char* text : {"abc", "32767.5", "1.2.3"}) {
        env.Enter(Op_Straight_Cut, {0, 0}, {10, 0});
        env.Feed(Op_Straight_Cut, text);
        const auto before = Snapshot();
        env.Messages.Expect("数値設定 ｴﾗｰ");
        EXPECT_FALSE(env.Insert()) << text;
        EXPECT_NE(env.Messages.Shown.back().Text.find("切削送り速度"), std::string::npos);
        Expect_Unchanged(*before);
    }
}

TEST_F(Insert, AStraightCutWithEqualPointsIsRefusedAndChangesNothing) {
    env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 10})});
    // The sound is switched on because the message box should play this wave when it is shown.
    d.Button_Wave_SoundOn = true;
    d.Button_Wave_FileName = Button_Wave;
    d.Dialog_Result_Flag = false;
    env.Trace_On();
    env.Enter(Op_Straight_Cut, {10, 10}, {10, 10});
    const auto before = Snapshot();
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成");
    // The result is true although no step was added. True means that nothing went wrong, so
    // callers must look at the counter to learn whether the job grew.
    EXPECT_TRUE(env.Insert());
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    const Message_Box_Request& box = env.Messages.Shown[0];
    EXPECT_EQ(box.Title, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ");
    EXPECT_EQ(box.Text, "始点と終点が同じ座標なのでﾃﾞｰﾀとしてｾｯﾄしませんでした。");
    EXPECT_EQ(box.Icon, Message_Icon::Information);
    EXPECT_EQ(box.Buttons, Message_Buttons::OK);
    EXPECT_EQ(env.Sound.Played, (std::vector<std::string>{Button_Wave}));
    Expect_Unchanged(*before);
    EXPECT_FALSE(d.Dialog_Result_Flag);
    EXPECT_TRUE(env.Step_Drawing.Drawn.empty());
    ASSERT_FALSE(env.Trace_Log.Lines.empty());
    // Leaving early still writes the exit line, so the trace log stays paired.
    EXPECT_NE(env.Trace_Log.Lines.back().find("[Operate_Laser_Data:Insert_one_Laser_Data] Exit Function"),
              std::string::npos);
}

// ---- Arcs ------------------------------------------------------------------------------------

TEST_F(Insert, AnArcWhoseCentreCannotBeFoundIsRefusedWithCode6) {
    struct Case {
        Coordinates_Type Start, End;
        float Radius;
    };
    // With radius 4 the largest chord is 8, too short for points 10 apart. With equal points the
    // chord has no direction, so no single centre follows from radius 5.
    for (const Case& c : {Case{{0, 0}, {10, 0}, 4}, Case{{0, 0}, {0, 0}, 5}}) {
        env.Enter(Op_Arc_CCW, c.Start, c.End, c.Radius);
        const auto before = Snapshot();
        d.Dialog_Result_Flag = false;
        env.Messages.Shown.clear();
        env.Messages.Expect("数値設定 ｴﾗｰ");
        EXPECT_FALSE(env.Insert());
        ASSERT_EQ(env.Messages.Shown.size(), 1u);
        EXPECT_NE(env.Messages.Shown[0].Text.find("場所  始点/終点/半径"), std::string::npos);
        Expect_Unchanged(*before);
        EXPECT_FALSE(d.Dialog_Result_Flag);
    }
}

TEST_F(Insert, AnArcOfRadius5Over10HasItsCentreHalfWayForBothDirectionsAndSizes) {
    // The chord of 10 is exactly the diameter, so both possible centres fall together at (5, 0),
    // and neither the direction nor the arc size may change the result.
    for (int16_t operation : {int16_t{Op_Arc_CCW}, int16_t{Op_Arc_CW}}) {
        for (int16_t size : {int16_t{0}, int16_t{1}}) {
            Insert_Env env;
            Definition& d = env.d();
            env.Enter(operation, {0, 0}, {10, 0}, 5);
            // Every operation has three option positions of its own in the palette, so the first
            // one of an operation is found at 3 times its number.
            env.Option(static_cast<int16_t>(3 * operation), size);
            env.Option(static_cast<int16_t>(3 * operation + 1), 1);
            env.Feed(operation, "250");
            ASSERT_TRUE(env.Insert());
            ASSERT_EQ(d.Laser_Data_Counter, 1);
            const Laser_Data_Type& arc = d.Laser_Data[1];
            EXPECT_EQ(arc.Operation, operation);
            EXPECT_EQ(arc.Center_mm, (Coordinates_Type{5, 0}));
            EXPECT_EQ(arc.Radius_mm, 5.0f);
            EXPECT_EQ(arc.Option, (Option_Type{{size, 1, -1}}));
            EXPECT_EQ(arc.ForwardingSpeed, 250);
            EXPECT_FALSE(arc.Hide_DraftMode);
            EXPECT_EQ(arc.Base_Index.Center1, (Index_Type{-1, -1}));
            EXPECT_EQ(arc.Sub_Operation.Sub_Operation_Code, operation);
        }
    }
}

// ---- The frame -------------------------------------------------------------------------------

TEST_F(Insert, ACutIntoAnEmptyJobStartingAwayFromTheOriginGetsAJoiningMoveFirst) {
    env.Enter(Op_Straight_Cut, {10, 10}, {20, 10});
    env.Feed(Op_Straight_Cut, "500");
    ASSERT_TRUE(env.Insert());
    ASSERT_EQ(d.Laser_Data_Counter, 2);
    EXPECT_EQ(d.Laser_Data_Target_Point, 2);
    EXPECT_EQ(d.Laser_Data_Trace_Point, 2);
    EXPECT_EQ(d.Laser_Data[1].Operation, Op_Straight_Move);
    // The move runs from where the origin ends to the start of the cut, and both the insertion
    // point and the trace point end on the cut, not on the move.
    EXPECT_EQ(d.Laser_Data[1].Start_mm, (Coordinates_Type{0, 0}));
    EXPECT_EQ(d.Laser_Data[1].End_mm, (Coordinates_Type{10, 10}));
    EXPECT_EQ(d.Laser_Data[1].CodeDirectStrings, "G00X10.Y10.;");
    EXPECT_EQ(d.Laser_Data[2].Operation, Op_Straight_Cut);
    EXPECT_EQ(d.Laser_Data[2].CodeDirectStrings, "G01X20.Y10.F500;");
    EXPECT_EQ(env.Step_Drawing.Drawn, (std::vector<int16_t>{1, 2}));
    // The selection was not shown again.
    EXPECT_TRUE(env.Numerical_Input.Calls.empty());
    EXPECT_TRUE(d.Dialog_Result_Flag);
}

TEST_F(Insert, AtThe3000thStepTheInsertionIsRefused) {
    std::vector<Laser_Data_Type> steps(Max_Laser_Data, Step(Op_Straight_Cut, {0, 0}, {0, 0}));
    env.Job(steps);
    // The cut starts where the last step ends, so no joining move is needed and the refusal is for
    // the cut itself.
    env.Enter(Op_Straight_Cut, {0, 0}, {10, 0});
    const auto before = Snapshot();
    env.Messages.Expect("ﾃﾞｰﾀの設定数に関する警告");
    EXPECT_FALSE(env.Insert());
    Expect_Unchanged(*before);
}

TEST_F(Insert, With2999StepsTheJoiningMoveFitsButTheStepIsRefusedAndTheMoveGoesAgain) {
    std::vector<Laser_Data_Type> steps(Max_Laser_Data - 1, Step(Op_Straight_Cut, {0, 0}, {0, 0}));
    env.Job(steps);
    // The last step ends at (0, 0) and the cut starts at (5, 5). The joining move takes row 3000,
    // the last free one, and has to be removed again when the cut finds no room.
    env.Enter(Op_Straight_Cut, {5, 5}, {10, 5});
    d.Dialog_Result_Flag = false;
    const auto before = Snapshot();
    env.Messages.Expect("ﾃﾞｰﾀの設定数に関する警告");
    EXPECT_FALSE(env.Insert(0, 0));
    Expect_Unchanged(*before);
    EXPECT_FALSE(d.Dialog_Result_Flag);
}

TEST_F(Insert, AnUnknownOperationIsAProgrammingError) {
    // One index beyond the known operations and one below them; both must end at the same
    // checkpoint.
    for (int16_t operation : {int16_t{9}, int16_t{-1}}) {
        // The palette's own choice reports it first, and keeps the index.
        env.Expect_Programming_Error();
        env.Operation(operation);
        const auto before = Snapshot();
        env.Expect_Programming_Error();
        EXPECT_FALSE(env.Insert());
        const std::string text = env.Programming_Error_Text();
        // The checkpoint number in the text tells which test failed, so renumbering the
        // checkpoints breaks these expectations.
        EXPECT_NE(text.find("Operate_Laser_Data:Insert_one_Laser_Data (13)"), std::string::npos) << text;
        EXPECT_NE(text.find("加工種類(numerical_input_form.ComboOperation.ListIndex)の設定"), std::string::npos);
        Expect_Unchanged(*before);
    }
}

// ---- Confirmation ----------------------------------------------------------------------------

TEST_F(Insert, DecliningTheConfirmationChangesNothingButSucceeds) {
    Grouped_Job();
    env.Select(2);
    // Code 0 makes the insertion act on the single step, which would dissolve group 4. As the
    // answer is Cancel, the group has to be found untouched afterwards.
    d.EditGroup_code[Edit_Insert] = 0;
    env.Parent.Checked[Menu_Item::Option_Make_sure_Display] = true;
    env.Enter(Op_Straight_Cut, {50, 0}, {60, 0});
    const auto before = Snapshot();
    env.Make_Sure.Expect(Make_Sure_Choice::Cancel);
    // Declining counts as success, like the refused cut with equal points, and only the unchanged
    // job tells the two outcomes apart from a real insertion.
    EXPECT_TRUE(env.Insert());
    ASSERT_EQ(env.Make_Sure.Shown.size(), 1u);
    // The insertion point alone (group mode 0), and a joining move to the
    // new start.
    const Make_Sure_Layout& shown = env.Make_Sure.Shown[0];
    EXPECT_EQ(shown.Frame_Caption, "以下の条件で挿入します。");
    EXPECT_NE(shown.Target.Text.find("単一の加工"), std::string::npos) << shown.Target.Text;
    EXPECT_NE(shown.End_Side.Text.find("直線移動"), std::string::npos) << shown.End_Side.Text;
    Expect_Unchanged(*before);
    EXPECT_TRUE(d.Dialog_Result_Flag);
    // The selection is shown again at the insertion point.
    EXPECT_EQ(env.Numerical_Input.Calls, (std::vector<std::string>{"CoordinatesSupport(2, \"\")"}));
    EXPECT_TRUE(d.Laser_Data[2].Selected);
}

TEST_F(Insert, ConfirmingGoesOn) {
    Grouped_Job();
    env.Select(2);
    d.EditGroup_code[Edit_Insert] = 1;
    env.Parent.Checked[Menu_Item::Option_Make_sure_Display] = true;
    // Step 2 ends at (20, 0), so the seam before is closed. The cut ends at (25, 0) while step 3
    // starts at (20, 0), so one move is added: 3 + 1 + 1 is 5.
    env.Enter(Op_Straight_Cut, {20, 0}, {25, 0});
    env.Make_Sure.Expect(Make_Sure_Choice::OK);
    d.Dialog_Result_Flag = false;
    EXPECT_TRUE(env.Insert());
    ASSERT_EQ(env.Make_Sure.Shown.size(), 1u);
    // The whole group 1..3 is named.
    EXPECT_NE(env.Make_Sure.Shown[0].Target.Text.find("複数の加工の後に"), std::string::npos);
    // The new cut, and a joining move to the long hole's part after it.
    EXPECT_EQ(d.Laser_Data_Counter, 5);
    EXPECT_TRUE(d.Dialog_Result_Flag);
}

// The menu item is on and no answer is prepared, so a confirmation in either part would show up in
// the last check.
TEST_F(Insert, NoConfirmationForAModifyOrWithoutASelection) {
    env.Parent.Checked[Menu_Item::Option_Make_sure_Display] = true;
    // Called from the modify: the palette shows the modify kind.
    Grouped_Job();
    // The selection alone would call for a question; the palette's modify kind is what keeps it
    // away.
    env.Select(3);
    env.Edit_Kind(Edit_Modify);
    env.Enter(Op_Straight_Cut, {30, 0}, {40, 0});
    EXPECT_TRUE(env.Insert(2, 2));
    // Nothing selected.
    env.Edit_Kind(Edit_Insert);
    Grouped_Job();
    // Here the kind is insert again, and the missing selection is the reason that nothing is
    // asked.
    d.Selected_Flag = false;
    EXPECT_TRUE(env.Insert());
    EXPECT_TRUE(env.Make_Sure.Shown.empty());
}

// ---- Group break -----------------------------------------------------------------------------

TEST_F(Insert, InsertingInsideASelectedGroupDissolvesItWhenTheInsertActsOnSteps) {
    Grouped_Job();
    env.Select(2);
    d.EditGroup_code[Edit_Insert] = 0;
    // The cut starts at the end of step 2 but ends at (20, 5), away from the start of step 3, so
    // code 0 adds a move behind it.
    env.Enter(Op_Straight_Cut, {20, 0}, {20, 5});
    ASSERT_TRUE(env.Insert(1, 0));
    // The new cut is step 3, a joining move step 4; the old step 3 is step 5.
    ASSERT_EQ(d.Laser_Data_Counter, 5);
    for (int i : {1, 2, 5}) {
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        // All three old steps lose the group, including step 5, which was moved up by the two new
        // ones. Each goes back to being a plain straight cut.
        EXPECT_EQ(step.Group, 0) << i;
        EXPECT_EQ(step.Sub_Operation.Sub_Operation_Code, Op_Straight_Cut) << i;
        EXPECT_EQ(step.Sub_Operation.Displacement_Pointer, 0) << i;
    }
}

TEST_F(Insert, GroupsStayAfterTheLastStepOrWhenTheInsertActsOnGroups) {
    struct Case {
        int16_t Target;
        int16_t Group_Code;
    };
    // Behind step 3 there is no further part of the group to be cut off. Behind step 2 there is,
    // but code 1 treats the group as a unit and keeps it whole.
    for (const Case& c : {Case{3, 0}, Case{2, 1}}) {
        Grouped_Job();
        env.Select(c.Target);
        d.EditGroup_code[Edit_Insert] = c.Group_Code;
        const Coordinates_Type at = d.Laser_Data[static_cast<std::size_t>(c.Target)].End_mm;
        env.Enter(Op_Straight_Move, at, {at.X, 5});
        ASSERT_TRUE(env.Insert(0, 0));
        int grouped = 0;
        // Members are counted instead of looked up by index, because in the second case the new
        // steps stand between them.
        for (int i = 1; i <= d.Laser_Data_Counter; ++i)
            grouped += d.Laser_Data[static_cast<std::size_t>(i)].Group == 4 ? 1 : 0;
        EXPECT_EQ(grouped, 3) << c.Target;
    }
}

// ---- Bad codes are found before anything changes ------------------------------------------

struct Bad_Code_Case {
    const char* Name;
    int16_t Before_Code, After_Code;
    int16_t Kind;  // of the grouped steps
    int16_t Group_Code;
    const char* Checkpoint;
};

// Runs each bad code or kind in its own environment, since a fault must leave that environment's
// job untouched.
struct Insert_Bad_Code : ::testing::TestWithParam<Bad_Code_Case> {};

TEST_P(Insert_Bad_Code, IsReportedBeforeTheGroupIsBrokenOrAnythingAsked) {
    const Bad_Code_Case& c = GetParam();
    Insert_Env env;
    Definition& d = env.d();
    env.Job({Part_Step(Op_Straight_Cut, c.Kind, {0, 0}, {10, 0}), Part_Step(Op_Straight_Cut, c.Kind, {10, 0}, {20, 0}),
             Part_Step(Op_Straight_Cut, c.Kind, {20, 0}, {30, 0})});
    for (int i = 1; i <= 3; ++i) d.Laser_Data[static_cast<std::size_t>(i)].Group = 4;
    env.Select(2);
    d.EditGroup_code[Edit_Insert] = c.Group_Code;
    // With the confirmation switched on and no answer prepared, the test also shows that the fault
    // is reported before any question.
    env.Parent.Checked[Menu_Item::Option_Make_sure_Display] = true;
    // Cleared so that a later true could only mean that the insertion had marked the job as
    // changed.
    d.Dialog_Result_Flag = false;
    // Both seams open: the new cut neither starts at (20, 0) nor ends at (20, 0).
    env.Enter(Op_Straight_Cut, {15, 5}, {25, 5});
    const auto before = std::make_unique<Definition>(d);
    env.Expect_Programming_Error();
    EXPECT_FALSE(env.Insert(c.Before_Code, c.After_Code));
    EXPECT_NE(env.Programming_Error_Text().find(c.Checkpoint), std::string::npos) << env.Programming_Error_Text();
    // Groups and pointers are part of the steps, so this also proves that the group was not
    // dissolved, which code 0 would otherwise have done.
    EXPECT_TRUE(d.Laser_Data == before->Laser_Data);
    EXPECT_EQ(d.Laser_Data_Counter, 3);
    EXPECT_EQ(d.Laser_Data_Target_Point, 2);
    EXPECT_TRUE(env.Make_Sure.Shown.empty());
    EXPECT_TRUE(env.Step_Drawing.Drawn.empty());
    EXPECT_FALSE(d.Dialog_Result_Flag);
}

// Each row has one fault. The checkpoint's name tells the seam: End_Adjust is the one before the
// new data, Start_Adjust the one after. Number (03) stands for an unknown code, (01) and (02) for
// an unknown kind under codes 1 and 2. In the last row the seam before passes with kind 9 because
// code 0 only adds a move and leaves the neighbour's points alone.
INSTANTIATE_TEST_SUITE_P(
    Codes, Insert_Bad_Code,
    ::testing::Values(
        Bad_Code_Case{"BeforeCode3", 3, 1, Op_Straight_Cut, 0, "Compensate_End_Adjust (03)"},
        Bad_Code_Case{"AfterCode5", 1, 5, Op_Straight_Cut, 0, "Compensate_Start_Adjust (03)"},
        Bad_Code_Case{"AfterCodeMinus2", 0, -2, Op_Straight_Cut, 1, "Compensate_Start_Adjust (03)"},
        // A kind no step is entered as, while the group is kept.
        Bad_Code_Case{"BeforeKind9Code1", 1, 0, 9, 1, "Compensate_End_Adjust (01)"},
        Bad_Code_Case{"AfterKind9Code2", 0, 2, 9, 1, "Compensate_Start_Adjust (02)"}),
    [](const ::testing::TestParamInfo<Bad_Code_Case>& info) { return std::string(info.param.Name); });

TEST_F(Insert, ABrokenGroupsStepsAreJudgedAsTheirOwnOperation) {
    // Kind 9 would be a fault, but breaking the group first makes both
    // neighbours plain straight cuts, whose points code 2 moves.
    env.Job({Part_Step(Op_Straight_Cut, 9, {0, 0}, {10, 0}), Part_Step(Op_Straight_Cut, 9, {10, 0}, {20, 0}),
             Part_Step(Op_Straight_Cut, 9, {20, 0}, {30, 0})});
    for (int i = 1; i <= 3; ++i) d.Laser_Data[static_cast<std::size_t>(i)].Group = 4;
    env.Select(2);
    // Code 0 dissolves the group, which replaces kind 9 by the steps' own operation before the
    // seams are closed.
    d.EditGroup_code[Edit_Insert] = 0;
    env.Enter(Op_Straight_Cut, {15, 5}, {25, 5});
    ASSERT_TRUE(env.Insert(2, 2));
    // Code 2 moves the neighbours' points instead of adding moves, so the job grows by the new cut
    // alone. Step 2 now ends at (15, 5), and the old step 3, now step 4, starts at (25, 5).
    ASSERT_EQ(d.Laser_Data_Counter, 4);
    EXPECT_EQ(d.Laser_Data[2].End_mm, (Coordinates_Type{15, 5}));
    EXPECT_EQ(d.Laser_Data[4].Start_mm, (Coordinates_Type{25, 5}));
}

TEST_F(Insert, BadCodesOfClosedSeamsAreNotLookedAt) {
    // The steps leave a gap from (10, 0) to (20, 0), which the new cut fills exactly, so there is
    // nothing to adjust on either side.
    env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0}), Step(Op_Straight_Cut, {20, 0}, {30, 0})});
    env.Select(1);
    env.Enter(Op_Straight_Cut, {10, 0}, {20, 0});
    // Code 7 is unknown for both seams. It does no harm here because a code is read only when its
    // seam is open.
    EXPECT_TRUE(env.Insert(7, 7));
    EXPECT_EQ(d.Laser_Data_Counter, 3);
    EXPECT_TRUE(env.Messages.Shown.empty());
}

// ---- Invariants over random edits ---------------------------------------------------------

// The work area as exclusive-or drawing leaves it: a figure is visible when
// it was drawn an odd number of times. Figures are told apart by what is
// drawn, not by their index, since an insertion moves the later steps up.
using Figure = std::tuple<int16_t, float, float, float, float, float, float, float, bool>;

// Selected belongs to the figure because a step drawn as selected and the same step drawn plain
// count as two different pictures. The values are compared exactly, so a step has to be erased
// with the same data it was drawn with.
Figure Figure_Of(const Laser_Data_Type& s) {
    return {s.Operation, s.Start_mm.X, s.Start_mm.Y, s.End_mm.X, s.End_mm.Y, s.Center_mm.X, s.Center_mm.Y,
            s.Radius_mm, s.Selected};
}

std::map<Figure, int> Expected_Picture(const Definition& d) {
    std::map<Figure, int> out;
    // Only steps up to the trace point are drawn. Two equal steps toggle the same entry twice and
    // cancel out, just as exclusive-or drawing would erase them.
    for (int i = 1; i <= d.Laser_Data_Trace_Point; ++i) out[Figure_Of(d.Laser_Data[static_cast<std::size_t>(i)])] ^= 1;
    // Entries at 0 are invisible and are taken out, so that the map can be compared with the drawn
    // one.
    std::erase_if(out, [](const auto& kv) { return kv.second == 0; });
    return out;
}

// Every step of a group reaches the group's defining step, a step of the
// same group whose own pointer is 0.
void Expect_Groups_Reach_Their_Defining_Steps(const Definition& d, const std::set<int16_t>& spoiled,
                                              const std::string& where) {
    for (int i = 1; i <= d.Laser_Data_Counter; ++i) {
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        if (step.Group == 0) continue;
        // This holds for spoiled groups too: a number above the counter could be given out a
        // second time and join two separate groups.
        ASSERT_LE(step.Group, d.Laser_Data_Group_Counter) << where;
        if (spoiled.count(step.Group) != 0) continue;
        // The pointer counts from the step itself: step 5 with pointer -2 is defined by step 3.
        const int defining = i + step.Sub_Operation.Displacement_Pointer;
        ASSERT_TRUE(defining >= 1 && defining <= d.Laser_Data_Counter) << where << " at " << i;
        const Laser_Data_Type& target = d.Laser_Data[static_cast<std::size_t>(defining)];
        ASSERT_EQ(target.Group, step.Group) << where << " at " << i;
        ASSERT_EQ(target.Sub_Operation.Displacement_Pointer, 0) << where << " at " << i;
    }
}

// Makes 25 jobs of 80 random edits each and checks the invariants after every edit, including
// those that were refused. The environment, the picture and the spoiled groups start afresh with
// each round, so a failure can be traced by its round and step.
TEST(Insert_Sequences, KeepCountersPathAndPictureConsistent) {
    // The seed is fixed, so with the same build every run repeats the same edits and a failure can
    // be reproduced.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> pick(0, 999);
    int inserted = 0, joined = 0, alone = 0, inside = 0;
    int shapes = 0, grouped = 0, texts = 0, texts_in_groups = 0;
    const char* typed_texts[] = {"G01X10Y20", "m08", "(note", "G00X30Y0", "G02X10Y0R5", "G03J5", "abc"};
    for (int round = 0; round < 25; ++round) {
        Insert_Env env;
        Definition& d = env.d();
        d.Select_Wave_SoundOn = false;
        d.SelectClear_Wave_SoundOn = false;
        // Circles and long holes about points near the origin reach below it.
        d.Origin_mm = {100, 100};
        std::map<Figure, int> picture;
        // Each call toggles the figure as the step looks at that moment. A step that is changed
        // while visible must therefore be drawn once before the change and once after it, or its
        // old figure stays in the picture. The origin, index 0, is not counted.
        env.Step_Drawing.On_Draw = [&](int16_t i) {
            if (i >= 1) picture[Figure_Of(d.Laser_Data[static_cast<std::size_t>(i)])] ^= 1;
        };
        // Groups whose pointers an insertion inside them was allowed to leave
        // behind: only typed code and reference text keep them right.
        std::set<int16_t> spoiled;
        for (int step = 0; step < 80; ++step) {
            // A new fake drops the answers left over from the edit before, so they cannot be used
            // up by a later box.
            env.Messages = testing::Fake_Message_Box{};
            // Any refusal may show its boxes; a programming error's close
            // question is answered No. Typed code is converted or kept at random.
            env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", pick(random) % 2 ? Message_Answer::Yes : Message_Answer::No);
            for (int k = 0; k < 3; ++k) env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::No);
            // The parent's answer has to follow the job's own selection flag, which the previous
            // edit may have changed.
            env.Parent.Trace_Search_Selected_Result = d.Selected_Flag;
            const int16_t counter = d.Laser_Data_Counter;
            int16_t t = d.Laser_Data_Target_Point;
            // Values 0 to 5 insert something, 6 to 8 change the selection, and 9 steps the trace
            // point back or ahead.
            const int command = pick(random) % 10;
            // Points on a coarse grid, so seams are often already closed.
            auto coordinate = [&] { return static_cast<float>(pick(random) % 4) * 10.0f; };
            auto code = [&](int n) { return static_cast<int16_t>(pick(random) % n); };
            if (command < 6) {
                // Values 0 to 5 are moves, straight cuts and arcs, 6 is a circle or circle cut, 7
                // a long hole, 8 typed code and 9 a reference text.
                const int kind = pick(random) % 10;
                int16_t operation;
                if (kind < 6) {
                    const int16_t operations[] = {Op_Straight_Move, Op_Straight_Cut, Op_Arc_CCW, Op_Arc_CW};
                    operation = operations[pick(random) % 4];
                    // The radius runs from 5 to 34 while points can lie up to about 42 apart, so
                    // some arcs have no centre. Equal points come up as well. These entries are
                    // refused, and the invariants have to hold after that too.
                    env.Enter(operation, {coordinate(), coordinate()}, {coordinate(), coordinate()},
                              static_cast<float>(5 + pick(random) % 30));
                    env.Option(static_cast<int16_t>(3 * operation), code(2));
                } else if (kind == 6) {
                    operation = pick(random) % 2 ? Op_Circle : Op_Circle_Cut;
                    // Radii 2 and 3 put an inside pierce at the centre, 5 and 10 put it between
                    // the centre and the circumference.
                    const float diameters[] = {4, 6, 10, 20};
                    env.Enter_Circle(operation, {coordinate(), coordinate()}, diameters[pick(random) % 4],
                                     operation == Op_Circle ? Option_Type{{code(2), code(4), code(3)}}
                                                            : Option_Type{{code(2), code(40), -1}});
                } else if (kind == 7) {
                    operation = Op_Long_Hole;
                    env.Enter_Long_Hole({coordinate(), coordinate()}, {coordinate(), coordinate()},
                                        static_cast<float>(1 + pick(random) % 5), code(2), code(4), code(3));
                } else {
                    // Placed where the path runs: nothing joins the step before it.
                    operation = kind == 8 ? Op_Code_Direct : Op_Reference;
                    // Often between two steps of a drawn group.
                    std::vector<int16_t> inside_groups;
                    for (int16_t i = 1; i < d.Laser_Data_Trace_Point; ++i) {
                        const int16_t g = d.Laser_Data[static_cast<std::size_t>(i)].Group;
                        // The loop ends before the trace point, so step i + 1 is drawn too and the
                        // text would land between two visible steps.
                        if (g != 0 && d.Laser_Data[static_cast<std::size_t>(i + 1)].Group == g)
                            inside_groups.push_back(i);
                    }
                    if (!inside_groups.empty() && pick(random) % 2 == 0) {
                        // The selection is cleared before the insertion point moves, because the
                        // selected steps were marked and drawn for the old point.
                        if (d.Selected_Flag) Clear_Selected_Laser_Data(d, env.S);
                        t = inside_groups[static_cast<std::size_t>(pick(random)) % inside_groups.size()];
                        d.Laser_Data_Target_Point = t;
                    }
                    const Coordinates_Type at = d.Laser_Data[static_cast<std::size_t>(t)].End_mm;
                    env.Enter_Text(operation, at, typed_texts[pick(random) % 7]);
                    // Typed to the last digit: a computed end (of a long hole's
                    // side, say) needs more digits than the usual seven.
                    char text[32];
                    // Nine significant digits are enough to read back any float exactly. With
                    // fewer, the start could differ in its last bit from the end before it and
                    // open the seam.
                    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(at.X));
                    env.X(NifStart_Index, text);
                    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(at.Y));
                    env.Y(NifStart_Index, text);
                }
                d.EditGroup_code[Edit_Insert] = code(2);
                const int16_t before_code = code(3);
                const int16_t after_code = code(3);
                // Taken before the insertion, which changes both the counter and the insertion
                // point.
                const bool before_the_end = t < counter;
                const int16_t group_here = d.Laser_Data[static_cast<std::size_t>(t)].Group;
                const bool in_group = before_the_end && group_here != 0 &&
                                      d.Laser_Data[static_cast<std::size_t>(t + 1)].Group == group_here;
                const bool typed = operation == Op_Code_Direct || operation == Op_Reference;
                // Noted before the insertion, since breaking up the group would set the step's
                // number to 0 and the old number could no longer be read.
                if (!typed && group_here != 0) spoiled.insert(group_here);
                const bool ok = env.Insert(before_code, after_code);
                // A true result is not enough to count an insertion: a cut with equal points also
                // returns true and adds nothing.
                if (ok && d.Laser_Data_Counter > counter) {
                    if (kind < 6) {
                        inside += before_the_end ? 1 : 0;
                        ++inserted;
                        // Whatever was added beyond the step itself is joining moves: with one
                        // open seam the job grows by 2 and this adds 1.
                        joined += d.Laser_Data_Counter - counter - 1;
                        alone += d.Laser_Data_Counter == counter + 1 ? 1 : 0;
                    } else if (typed) {
                        ++texts;
                        texts_in_groups += in_group ? 1 : 0;
                    } else {
                        ++shapes;
                        // The insertion point now stands on the new data, so its group tells
                        // whether the shape was stored as several steps. A circle without a
                        // lead-in and a circle cut have none.
                        grouped += d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Target_Point)].Group != 0;
                    }
                }
            } else if (command < 9) {
                // Commands 6, 7 and 8 become the modes 0, 1 and 2.
                Change_Select_Data(d, env.S, static_cast<int16_t>(command - 6));
            } else {
                if (d.Selected_Flag) Clear_Selected_Laser_Data(d, env.S);
                if (pick(random) % 2 == 0) Back_Laser_Data_sub(d, env.S, 0);
                else Ahead_Laser_Data_sub(d, env.S, 0);
                // Stepping back can leave the insertion point behind the last drawn step, so it is
                // set to the trace point again, as the order checked below requires.
                d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point;
            }
            const std::string where = "round " + std::to_string(round) + " step " + std::to_string(step);
            // These four keep 0 <= insertion point <= trace point <= counter <= the size of the
            // list.
            ASSERT_LE(0, d.Laser_Data_Target_Point) << where;
            ASSERT_LE(d.Laser_Data_Target_Point, d.Laser_Data_Trace_Point) << where;
            ASSERT_LE(d.Laser_Data_Trace_Point, d.Laser_Data_Counter) << where;
            ASSERT_LE(d.Laser_Data_Counter, Max_Laser_Data) << where;
            // One continuous path: every step starts where the one before ends.
            for (int i = 1; i <= d.Laser_Data_Counter; ++i)
                ASSERT_EQ(d.Laser_Data[static_cast<std::size_t>(i)].Start_mm,
                          d.Laser_Data[static_cast<std::size_t>(i - 1)].End_mm)
                    << where << " at " << i;
            // The zeros are removed from a copy. Expected_Picture leaves them out too, so without
            // this an erased figure would count as a difference.
            std::map<Figure, int> shown = picture;
            std::erase_if(shown, [](const auto& kv) { return kv.second == 0; });
            ASSERT_EQ(shown, Expected_Picture(d)) << where;
            Expect_Groups_Reach_Their_Defining_Steps(d, spoiled, where);
            // A fatal assertion inside the helper only returns from the helper, so the test has to
            // stop itself here.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // Guards the test itself: if nearly every edit were refused, the invariants would hold without
    // proving much. The limits make sure that real insertions, moves and shapes took place.
    EXPECT_GT(inserted, 300);
    EXPECT_GT(joined, 100);
    // Counts of how often each kind of case came up (they differ a little
    // between compilers, which may evaluate the random draws in another order).
    EXPECT_GT(alone, 80);
    EXPECT_GT(inside, 100);
    EXPECT_GT(shapes, 60);
    EXPECT_GT(grouped, 30);
    EXPECT_GT(texts, 60);
    // This is the case the spoiled set leaves in force: text put between two steps of a group,
    // where the pointers across it have to be corrected.
    EXPECT_GT(texts_in_groups, 30);
}

}  // namespace
}  // namespace marvok
