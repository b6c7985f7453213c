#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/basic_line_test_env.h"
#include "engine/reference_lines/basic_line_move.h"

namespace marvok {
namespace {

using testing::Line_Env;
using testing::Lined_Step;
using testing::P;
using testing::Whole_Job;

struct Line_Move : ::testing::Test {
    Line_Env env;
    Definition& d = env.d();

    void SetUp() override {
        env.X_Lines({50.0f});  // line 2, "補助線1"
        // The operator's own settings, which the move must give back.
        d.EditGroup_code[Edit_Modify] = 0;
        d.EditEndPointAdjust_code[Edit_Modify] = 2;
        d.EditStartPointAdjust_code[Edit_Modify] = 0;
        env.Make_Sure_Item(true);
        env.Window.Checked[Menu_Item::Option_Make_sure_Display] = true;
    }
    void Expect_Settings_Back() {
        EXPECT_EQ(d.EditGroup_code[Edit_Modify], 0);
        EXPECT_EQ(d.EditEndPointAdjust_code[Edit_Modify], 2);
        EXPECT_EQ(d.EditStartPointAdjust_code[Edit_Modify], 0);
        EXPECT_TRUE(env.Make_Sure_Checked());
        EXPECT_TRUE(d.Undo_Enabled_Flag);
        EXPECT_FALSE(d.BasicLine_Edit_Flag);
    }
    // A move to (60, 10), then a cut whose start X is "補助線1+10" and whose
    // end X is 100 from the origin line.
    void Move_Then_Cut() {
        env.Job({Lined_Step(Op_Straight_Move, P(0, 0), P(60, 10), 0, 0),
                 Lined_Step(Op_Straight_Cut, P(60, 10), P(100, 10), 2, 0)});
    }
};

TEST_F(Line_Move, AJobWithoutStepsMovesOnlyTheLineWithOneUndoStep) {
    env.Job({});
    const int16_t position = d.Undo_Data_Alocation_Table_Counter;
    Edit_BasicLine(d, env.S, Reference_Axis::X, 2, 75.5f);
    EXPECT_EQ(d.BasicLine_mm[2].X, 75.5f);
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, position + 1);
    EXPECT_TRUE(env.Basic_Line_Move_Question.Asked.empty());
    Expect_Settings_Back();
    // The panel shows where the line now is, and plain numbers are measured
    // from there.
    EXPECT_EQ(env.Window.TextBasicLineX, "75.5");
    EXPECT_EQ(d.BasicLine_Base_mm.X, 75.5f);
    EXPECT_EQ(d.BasicLineX_Index, 2);
    // Erased at the old place, drawn at the new, and shown.
    EXPECT_TRUE(d.BasicLine_Attribute[2].X);
}

TEST_F(Line_Move, MoveTakesTheStartNamedAfterTheLineAlong) {
    Move_Then_Cut();
    env.Basic_Line_Move_Question.Expect("Move");
    Edit_BasicLine(d, env.S, Reference_Axis::X, 2, 70.0f);

    ASSERT_EQ(env.Basic_Line_Move_Question.Asked.size(), 1u);
    EXPECT_EQ(env.Basic_Line_Move_Question.Asked[0].rfind("変更しようとするX座標の補助線1を基準として設定されている加工があります。\r\n", 0), 0u);
    ASSERT_EQ(d.Laser_Data_Counter, 2);
    EXPECT_EQ(env.At(2).Start_mm, P(80, 10));
    EXPECT_EQ(env.At(2).End_mm, P(100, 10));
    EXPECT_EQ(env.At(2).Base_Index.Start.X, 2);
    EXPECT_EQ(env.At(1).End_mm, P(80, 10));  // the move before follows (adjust code 1)
    EXPECT_EQ(d.BasicLine_mm[2].X, 70.0f);
    Expect_Settings_Back();
    env.Expect_Consistent();
    // Afterwards: nothing selected, the target on the last drawn step, insert.
    EXPECT_FALSE(d.Selected_Flag);
    EXPECT_EQ(d.Laser_Data_Target_Point, d.Laser_Data_Trace_Point);
    EXPECT_EQ(env.Palette.ComboEdit_ListIndex(), Edit_Insert);
}

TEST_F(Line_Move, NoMoveKeepsTheStepAndMakesItsStartAPlainNumber) {
    Move_Then_Cut();
    env.Basic_Line_Move_Question.Expect("NoMove");
    Edit_BasicLine(d, env.S, Reference_Axis::X, 2, 70.0f);

    ASSERT_EQ(d.Laser_Data_Counter, 2);
    EXPECT_EQ(env.At(2).Start_mm, P(60, 10));
    EXPECT_EQ(env.At(2).End_mm, P(100, 10));
    EXPECT_EQ(env.At(2).Base_Index.Start.X, -1);
    EXPECT_EQ(env.At(2).Base_Index.Base.X, 0);  // measured from the origin line
    EXPECT_EQ(env.At(1).End_mm, P(60, 10));
    EXPECT_EQ(d.BasicLine_mm[2].X, 70.0f);
    Expect_Settings_Back();
    env.Expect_Consistent();
}

TEST_F(Line_Move, APlainNumberDependsOnTheLineOnlyWhileItIsChosen) {
    // The cut's start is a plain 10 measured from line 2 (its base).
    env.Job({Lined_Step(Op_Straight_Move, P(0, 0), P(60, 10), 0, 0),
             Lined_Step(Op_Straight_Cut, P(60, 10), P(100, 10), -1, 0, 2)});
    env.Basic_Line_Move_Question.Expect("Move");
    Edit_BasicLine(d, env.S, Reference_Axis::X, 2, 45.0f);
    ASSERT_EQ(env.Basic_Line_Move_Question.Asked.size(), 1u);
    EXPECT_EQ(env.At(2).Start_mm, P(55, 10));  // keeps its distance of 10 from the line

    // A step measured from the centre line does not depend on line 2.
    Line_Env other;
    other.X_Lines({50.0f});
    other.Job({Lined_Step(Op_Straight_Cut, P(0, 0), P(60, 10), -1, -1, 1)});
    const Whole_Job before = Whole_Job::Of(other.d());
    Edit_BasicLine(other.d(), other.S, Reference_Axis::X, 2, 45.0f);
    EXPECT_TRUE(other.Basic_Line_Move_Question.Asked.empty());
    EXPECT_EQ(Whole_Job::Of(other.d()).Records, before.Records);
}

TEST_F(Line_Move, TypedCodeIsPassedOverWithoutAQuestion) {
    Laser_Data_Type code = testing::Typed_Code("M99;");
    env.Job({Lined_Step(Op_Straight_Move, P(0, 0), P(60, 10), 0, 0), code});
    const Whole_Job before = Whole_Job::Of(env.d());
    Edit_BasicLine(d, env.S, Reference_Axis::X, 2, 70.0f);
    EXPECT_TRUE(env.Basic_Line_Move_Question.Asked.empty());
    EXPECT_EQ(Whole_Job::Of(d).Records, before.Records);
    EXPECT_EQ(d.BasicLine_mm[2].X, 70.0f);
}

TEST_F(Line_Move, CancelAtTheArcWarningChangesNothing) {
    // An arc whose start X is measured from line 2 and whose end X from the
    // centre line.
    Laser_Data_Type arc = Lined_Step(Op_Arc_CCW, P(60, 10), P(0, 20), 2, 1);
    arc.Center_mm = P(30, 10);
    arc.Radius_mm = 31.6228f;
    env.Job({Lined_Step(Op_Straight_Move, P(0, 0), P(60, 10), 2, 2), arc});
    const Whole_Job before = Whole_Job::Of(d);

    env.Messages.Expect("補助線1の移動に伴う円弧加工の処理", Message_Answer::Cancel);
    Edit_BasicLine(d, env.S, Reference_Axis::X, 2, 70.0f);

    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    const Message_Box_Request& box = env.Messages.Shown[0];
    EXPECT_EQ(box.Buttons, Message_Buttons::OK_Cancel);
    EXPECT_EQ(box.Icon, Message_Icon::Question);
    EXPECT_NE(box.Text.find("以外の基準線を値としている終点のX座標は補助線1と共に移動します。"), std::string::npos)
        << box.Text;
    EXPECT_TRUE(env.Basic_Line_Move_Question.Asked.empty());
    const Whole_Job after = Whole_Job::Of(d);
    EXPECT_EQ(after.Records.size(), before.Records.size());
    for (std::size_t i = 0; i < after.Records.size(); ++i) {
        Laser_Data_Type a = after.Records[i];
        a.Selected = false;  // the selection is cancelled as at a normal end
        EXPECT_EQ(a, before.Records[i]) << i;
    }
    EXPECT_EQ(d.BasicLine_mm[2].X, 50.0f);
    Expect_Settings_Back();
}

TEST_F(Line_Move, ThreeGroupsAnsweredMoveNoMoveAllMoveAreUndoneInOneStep) {
    env.Job({Lined_Step(Op_Straight_Move, P(0, 0), P(60, 10), 0, 0),
             Lined_Step(Op_Straight_Cut, P(60, 10), P(60, 30), 2, 2),
             Lined_Step(Op_Straight_Move, P(60, 30), P(70, 50), 2, 2),
             Lined_Step(Op_Straight_Cut, P(70, 50), P(70, 70), 2, 2),
             Lined_Step(Op_Straight_Cut, P(70, 70), P(90, 70), 2, 0)});
    const Whole_Job before = Whole_Job::Of(d);
    const int16_t position = d.Undo_Data_Alocation_Table_Counter;

    env.Basic_Line_Move_Question.Expect("Move");
    env.Basic_Line_Move_Question.Expect("NoMove");
    env.Basic_Line_Move_Question.Expect("AllMove");
    Edit_BasicLine(d, env.S, Reference_Axis::X, 2, 55.0f);

    // The fourth dependent group followed the "all" answer without a question.
    EXPECT_EQ(env.Basic_Line_Move_Question.Asked.size(), 3u);
    EXPECT_TRUE(env.Basic_Line_Move_Question.All_Expected_Shown());
    EXPECT_EQ(env.At(2).Start_mm, P(65, 10));
    EXPECT_EQ(env.At(d.Laser_Data_Counter).End_mm, P(90, 70));
    EXPECT_EQ(env.At(d.Laser_Data_Counter).Start_mm.X, 75.0f);
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, position + 1);
    Expect_Settings_Back();
    env.Expect_Consistent();

    Undo(d, env.S, 0);
    EXPECT_EQ(Whole_Job::Of(d), before);
}

TEST_F(Line_Move, TheProgramEndingInTheWalkStillGivesTheSettingsBack) {
    Move_Then_Cut();
    env.Basic_Line_Move_Question.Expect("Maybe");
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env.Messages.Expect("強制終了", Message_Answer::Yes);
    EXPECT_THROW(Edit_BasicLine(d, env.S, Reference_Axis::X, 2, 70.0f), testing::Program_Ended);
    EXPECT_NE(env.Messages.Shown[0].Text.find("Make_Sure_BasicLine_Edit_Return_codeの値"), std::string::npos);
    Expect_Settings_Back();
}

}  // namespace
}  // namespace marvok
