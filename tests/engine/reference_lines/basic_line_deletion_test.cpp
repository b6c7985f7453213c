#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/basic_line_test_env.h"
#include "engine/reference_lines/basic_line_deletion.h"

namespace marvok {
namespace {

using testing::Line_Env;
using testing::Lined_Step;
using testing::P;
using Names = std::vector<std::string>;

struct Line_Delete : ::testing::Test {
    Line_Env env;
    Definition& d = env.d();

    void SetUp() override { env.X_Lines({10.0f, 20.0f, 30.0f}); }  // lines 2, 3, 4
    void Choose(int16_t line) { env.Window.Set_ComboBasicLine_ListIndex(Reference_Axis::X, line); }
    void Expect_Lists(const Names& names) {
        EXPECT_EQ(env.Window.Combo_Items[Reference_Axis::X], names);
        for (int16_t row = 0; row < 4; ++row) EXPECT_EQ(env.Palette.Lists(Reference_Axis::X, row), names) << row;
    }
};

TEST_F(Line_Delete, AnUnusedLineGoesWithoutAQuestionAndTheHigherLinesMoveDown) {
    // Step 1 is measured from line 4 only.
    env.Job({Lined_Step(Op_Straight_Cut, P(30, 0), P(35, 0), 4, 4)});
    const int16_t position = d.Undo_Data_Alocation_Table_Counter;
    Choose(3);
    Delete_BasicLine(d, env.S, Reference_Axis::X);

    EXPECT_EQ(d.BasicLineX_Counter, 3);
    EXPECT_EQ(d.BasicLine_mm[2].X, 10.0f);
    EXPECT_EQ(d.BasicLine_mm[3].X, 30.0f);  // old line 4, now "補助線2"
    Expect_Lists({"加工原点", "中心線", "補助線1", "補助線2"});
    EXPECT_EQ(env.At(1).Base_Index.Start.X, 3);
    EXPECT_EQ(env.At(1).Sub_Operation.Sub_Base_Index.End.X, 3);
    EXPECT_EQ(env.At(1).Start_mm, P(30, 0));
    EXPECT_EQ(d.BasicLineX_Index, 0);  // the origin line is chosen afterwards
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, position + 1);
    EXPECT_TRUE(env.Messages.Shown.empty());
    // The Y axis is untouched.
    EXPECT_EQ(env.At(1).Base_Index.Start.Y, 0);
}

TEST_F(Line_Delete, ALineAStepIsMeasuredFromAsksAndYesReBasesTheStepOntoTheOrigin) {
    env.Job({Lined_Step(Op_Straight_Cut, P(20, 0), P(30, 0), 3, 4, 3)});
    Choose(3);
    env.Messages.Expect("補助線の削除", Message_Answer::Yes);
    Delete_BasicLine(d, env.S, Reference_Axis::X);

    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    const Message_Box_Request& box = env.Messages.Shown[0];
    EXPECT_EQ(box.Title, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  補助線の削除");
    EXPECT_EQ(box.Text,
              "補助線2は、幾つかのﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの基準線として使用されています。\r\n"
              "補助線2を削除した場合、これらのﾃﾞｰﾀの基準線は加工原点となります。\r\n\r\n"
              "X座標の補助線2を削除しますか？");
    EXPECT_EQ(box.Buttons, Message_Buttons::Yes_No);
    EXPECT_EQ(box.Default_Button, Message_Answer::Yes);
    const Laser_Data_Type& step = env.At(1);
    EXPECT_EQ(step.Base_Index.Start.X, -1);
    EXPECT_EQ(step.Base_Index.Base.X, 0);
    EXPECT_EQ(step.Base_Index.End.X, 3);  // old line 4 renumbered
    EXPECT_EQ(step.Sub_Operation.Sub_Base_Index, step.Base_Index);
    EXPECT_EQ(step.Start_mm, P(20, 0));
    EXPECT_EQ(d.BasicLineX_Counter, 3);
}

TEST_F(Line_Delete, NoLeavesEverythingAsItWas) {
    env.Job({Lined_Step(Op_Straight_Cut, P(20, 0), P(30, 0), 3, 4, 3)});
    Choose(3);
    const testing::Whole_Job before = testing::Whole_Job::Of(d);
    const int16_t position = d.Undo_Data_Alocation_Table_Counter;
    env.Messages.Expect("補助線の削除", Message_Answer::No);
    Delete_BasicLine(d, env.S, Reference_Axis::X);
    EXPECT_EQ(testing::Whole_Job::Of(d), before);
    EXPECT_EQ(d.BasicLineX_Counter, 4);
    Expect_Lists({"加工原点", "中心線", "補助線1", "補助線2", "補助線3"});
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, position);
}

TEST_F(Line_Delete, ABaseLineWhosePointsAllNameOtherLinesIsNotInUse) {
    env.Job({Lined_Step(Op_Straight_Cut, P(20, 0), P(30, 0), 2, 4, 3)});
    Choose(3);
    Delete_BasicLine(d, env.S, Reference_Axis::X);  // no question
    EXPECT_EQ(d.BasicLineX_Counter, 3);
    // The base falls back to the origin line rather than name old line 4.
    EXPECT_EQ(env.At(1).Base_Index.Base.X, 0);
    EXPECT_EQ(env.At(1).Base_Index.Start.X, 2);
    EXPECT_EQ(env.At(1).Base_Index.End.X, 3);
    EXPECT_EQ(env.At(1).Start_mm, P(20, 0));
}

TEST_F(Line_Delete, TheHighestLineLeavesNoShownMarkBehind) {
    env.Job({});
    Choose(4);
    ASSERT_TRUE(d.BasicLine_Attribute[4].X);
    Delete_BasicLine(d, env.S, Reference_Axis::X);
    EXPECT_EQ(d.BasicLineX_Counter, 3);
    EXPECT_FALSE(d.BasicLine_Attribute[4].X);
}

TEST_F(Line_Delete, TheOriginAndTheCentreLineAreRefused) {
    env.Job({});
    for (int16_t line : {0, 1}) {
        Choose(line);
        env.Expect_Programming_Error();
        Delete_BasicLine(d, env.S, Reference_Axis::X);
        EXPECT_NE(env.Programming_Error_Text().find("加工原点/中心線を削除しようとした"), std::string::npos);
        EXPECT_EQ(d.BasicLineX_Counter, 4);
    }
}

}  // namespace
}  // namespace marvok
