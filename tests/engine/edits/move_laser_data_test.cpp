#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/edit_test_env.h"
#include "engine/edits/move_laser_data.h"

namespace marvok {
namespace {

using testing::Edit_Env;
using testing::P;
using Steps = std::vector<int16_t>;

struct Move : ::testing::Test {
    Edit_Env env;
    Definition& d = env.d();

    void SetUp() override { env.Edit_Kind(Edit_Move); }
    void Displacement(const std::string& x, const std::string& y) {
        env.X(NifDisplacement_Index, x);
        env.Y(NifDisplacement_Index, y);
    }
    bool Run() { return Move_one_Laser_Data(d, env.S); }
};

TEST_F(Move, AnArcMovesItsStartEndAndCentreOnly) {
    env.Job(5);
    Laser_Data_Type& arc = env.At(3);
    arc.Operation = Op_Arc_CCW;
    arc.Sub_Operation.Sub_Operation_Code = Op_Arc_CCW;
    arc.Center_mm = P(2.5f, 0.0f);
    arc.Radius_mm = 0.5f;
    arc.Option = {{1, -1, -1}};
    arc.Base_Index.Base = {1, 2};
    arc.Base_Index.Start = {3, 4};
    arc.Sub_Operation.Sub_Base_Index.End = {5, 6};
    arc.Group = 0;
    env.Select(3, 3);
    Laser_Data_Type expected = arc;
    expected.Start_mm = P(12, -5);
    expected.End_mm = P(13, -5);
    expected.Center_mm = P(12.5f, -5);
    Displacement("10", "-5");

    EXPECT_TRUE(Run());

    EXPECT_EQ(env.At(3), expected);  // the stored NC block included
    // The straight cuts on either side follow (adjust code 2 moves a cut's point).
    EXPECT_EQ(env.At(2).End_mm, P(12, -5));
    EXPECT_EQ(env.At(4).Start_mm, P(13, -5));
    EXPECT_EQ(d.Laser_Data_Counter, 5);
    EXPECT_EQ(d.Laser_Data_Target_Point, 3);
    EXPECT_EQ(env.Selected_Steps(), Steps{3});
    EXPECT_TRUE(d.Dialog_Result_Flag);
    env.Expect_Consistent();
}

TEST_F(Move, TheDisplacementIsAddedWithoutRounding) {
    env.Job(3);
    env.Select(2, 2);
    Displacement("0.1", "0.0004");
    EXPECT_TRUE(Run());
    EXPECT_EQ(env.At(2).Start_mm.X, 1.0f + 0.1f);
    EXPECT_EQ(env.At(2).End_mm.Y, 0.0f + 0.0004f);
}

TEST_F(Move, AGroupMovesAsOneAndJoinsAtBothEnds) {
    env.Job({0, 0, 8, 8, 8, 0});
    env.Select(3, 5);
    Displacement("0", "2");

    EXPECT_TRUE(Run());

    for (int i = 3; i <= 5; ++i) {
        EXPECT_EQ(env.At(i).Start_mm, P(static_cast<float>(i - 1), 2)) << i;
        EXPECT_EQ(env.At(i).Group, 8) << i;
    }
    EXPECT_EQ(env.At(2).End_mm, P(2, 2));
    EXPECT_EQ(env.At(6).Start_mm, P(5, 2));
    EXPECT_EQ(d.Laser_Data_Target_Point, 5);
    EXPECT_EQ(env.Selected_Steps(), (Steps{3, 4, 5}));
    env.Expect_Consistent();
}

TEST_F(Move, ABlockAtTheFirstStepIsJoinedToTheProcessingOriginByAJoiningMove) {
    env.Job(3);
    env.Select(1, 1);
    Displacement("5", "5");

    EXPECT_TRUE(Run());

    // Nothing of the origin record moves: a joining move goes before the block.
    EXPECT_EQ(env.Tags(), (Steps{0, 1, 2, 3}));
    EXPECT_EQ(env.At(1).Operation, Op_Straight_Move);
    EXPECT_EQ(env.At(1).Start_mm, d.Laser_Data[0].End_mm);
    EXPECT_EQ(env.At(1).End_mm, P(5, 5));
    // The target follows the moved step.
    EXPECT_EQ(d.Laser_Data_Target_Point, 2);
    EXPECT_EQ(env.At(3).Start_mm, P(6, 5));
    env.Expect_Consistent();
}

TEST_F(Move, JoiningMovesOnBothSidesWithAdjustCodeZero) {
    env.Job(4);
    env.Select(2, 2);
    d.EditEndPointAdjust_code[Edit_Move] = 0;
    d.EditStartPointAdjust_code[Edit_Move] = 0;
    Displacement("0", "1");

    EXPECT_TRUE(Run());

    EXPECT_EQ(env.Tags(), (Steps{1, 0, 2, 0, 3, 4}));
    EXPECT_EQ(d.Laser_Data_Target_Point, 3);
    EXPECT_EQ(d.Laser_Data_Trace_Point, 6);
    env.Expect_Consistent();
}

TEST_F(Move, TheProcessingOriginIsRefused) {
    env.Job(2);
    d.Laser_Data_Target_Point = 0;
    Displacement("1", "1");
    env.Expect_Programming_Error();

    EXPECT_FALSE(Run());

    EXPECT_NE(env.Programming_Error_Text().find("ﾃﾞｰﾀが先頭にある為に移動できない(Laser_Data_Target_Point = 0)"),
              std::string::npos);
    EXPECT_EQ(env.At(1).Start_mm, P(0, 0));
    EXPECT_FALSE(d.Dialog_Result_Flag);
}

TEST_F(Move, AJoinThatCannotBeStoredEndsTheMoveWithFalse) {
    env.Job(std::vector<int16_t>(Max_Laser_Data, int16_t{0}));
    env.Select(10, 10);
    d.EditStartPointAdjust_code[Edit_Move] = 0;
    Displacement("0", "1");
    env.Messages.Expect("ﾃﾞｰﾀの設定数");  // the list is full

    EXPECT_FALSE(Run());

    EXPECT_EQ(env.At(10).Start_mm, P(9, 1));
    EXPECT_FALSE(d.Dialog_Result_Flag);
}

}  // namespace
}  // namespace marvok
