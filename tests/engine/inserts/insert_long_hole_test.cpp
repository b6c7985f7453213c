#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/insert_test_env.h"

namespace marvok {
namespace {

using testing::Insert_Env;
using testing::Step;

// The slot about (0, 0) and (10, 0) reaches below and left of the origin,
// so the origin lies 100 mm into the work area.
struct Slot_Env : Insert_Env {
    Slot_Env() { D->Origin_mm = {100, 100}; }
};

struct Contour_Step {
    int16_t Operation;
    Coordinates_Type Start, End, Centre;
    int16_t Displacement;
};

struct Slot_Case {
    const char* Name;
    int16_t Turn, Start;
    std::vector<Contour_Step> Steps;
};

struct Insert_Slot_Contour : ::testing::TestWithParam<Slot_Case> {};

TEST_P(Insert_Slot_Contour, RunsRoundFromItsStartingPoint) {
    const Slot_Case& c = GetParam();
    Slot_Env env;
    Definition& d = env.d();
    d.Laser_Data_Group_Counter = 11;
    d.Laser_Data[0].End_mm = c.Steps[0].Start;
    env.Parent.Combo_ListIndex[Reference_Axis::X] = 1;
    d.BasicLineX_Counter = 1;
    d.BasicLine_mm[1].X = 30;
    env.Enter_Long_Hole({0, 0}, {10, 0}, 2, c.Turn, c.Start, 1);
    // Centre 2's X is measured from reference line 1 at X 30.
    env.X(NifCenter2_Index, "中心線-20");
    env.Feed(Op_Long_Hole, "400");
    ASSERT_TRUE(env.Insert());
    ASSERT_EQ(d.Laser_Data_Counter, 4);
    EXPECT_EQ(d.Laser_Data_Group_Counter, 12);
    EXPECT_EQ(d.Laser_Data_Target_Point, 4);
    int defining = 0;
    for (int i = 1; i <= 4; ++i) {
        const Contour_Step& e = c.Steps[static_cast<std::size_t>(i - 1)];
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(step.Operation, e.Operation);
        EXPECT_EQ(step.Start_mm, e.Start);
        EXPECT_EQ(step.End_mm, e.End);
        EXPECT_EQ(step.Center_mm, e.Centre);
        EXPECT_EQ(step.Sub_Operation.Displacement_Pointer, e.Displacement);
        EXPECT_EQ(step.Option, e.Operation == Op_Straight_Cut ? Empty_Option : (Option_Type{{0, 0, 0}}));
        EXPECT_EQ(step.Radius_mm, 2.0f);
        EXPECT_EQ(step.ForwardingSpeed, 400);
        EXPECT_EQ(step.Group, 12);
        EXPECT_FALSE(step.Hide_DraftMode);
        EXPECT_EQ(step.Base_Index.Base, (Index_Type{1, 0}));
        EXPECT_EQ(step.Base_Index.Center1, (Index_Type{-1, -1}));
        EXPECT_EQ(step.Sub_Operation.Sub_Operation_Code, Op_Long_Hole);
        EXPECT_EQ(step.Sub_Operation.Sub_Option_Code, (Option_Type{{c.Turn, c.Start, 1}}));
        EXPECT_EQ(step.Sub_Operation.Sub_Base_Index.Base, (Index_Type{1, 0}));
        EXPECT_EQ(step.Sub_Operation.Sub_Base_Index.Start, (Index_Type{-1, -1}));
        if (e.Displacement == 0) {
            defining = i;
            // Row 2's lines first, row 3's second, whatever the start.
            EXPECT_EQ(step.Sub_Operation.Sub_Base_Index.Center1, (Index_Type{-1, -1}));
            EXPECT_EQ(step.Sub_Operation.Sub_Base_Index.Center2, (Index_Type{1, -1}));
        } else {
            EXPECT_EQ(step.Sub_Operation.Sub_Base_Index.Center2, (Index_Type{-1, -1}));
        }
        EXPECT_EQ(i + step.Sub_Operation.Displacement_Pointer, c.Start % 2 == 0 ? 1 : 2);
    }
    EXPECT_NE(defining, 0);
}

constexpr int16_t Ccw = Op_Arc_CCW, Cw = Op_Arc_CW, Cut = Op_Straight_Cut;

INSTANTIATE_TEST_SUITE_P(
    Starts, Insert_Slot_Contour,
    ::testing::Values(
        Slot_Case{"CounterClockwiseFromTheArcAboutCentre1", 0, 0,
                  {{Ccw, {0, 2}, {0, -2}, {0, 0}, 0},
                   {Cut, {0, -2}, {10, -2}, {0, 0}, -1},
                   {Ccw, {10, -2}, {10, 2}, {10, 0}, -2},
                   {Cut, {10, 2}, {0, 2}, {10, 0}, -3}}},
        Slot_Case{"ClockwiseFromTheArcAboutCentre1", 1, 0,
                  {{Cw, {0, -2}, {0, 2}, {0, 0}, 0},
                   {Cut, {0, 2}, {10, 2}, {0, 0}, -1},
                   {Cw, {10, 2}, {10, -2}, {10, 0}, -2},
                   {Cut, {10, -2}, {0, -2}, {10, 0}, -3}}},
        Slot_Case{"CounterClockwiseFromTheCutLeavingCentre1", 0, 1,
                  {{Cut, {0, -2}, {10, -2}, {0, 0}, 1},
                   {Ccw, {10, -2}, {10, 2}, {10, 0}, 0},
                   {Cut, {10, 2}, {0, 2}, {10, 0}, -1},
                   {Ccw, {0, 2}, {0, -2}, {0, 0}, -2}}},
        Slot_Case{"CounterClockwiseFromTheArcAboutCentre2", 0, 2,
                  {{Ccw, {10, -2}, {10, 2}, {10, 0}, 0},
                   {Cut, {10, 2}, {0, 2}, {10, 0}, -1},
                   {Ccw, {0, 2}, {0, -2}, {0, 0}, -2},
                   {Cut, {0, -2}, {10, -2}, {0, 0}, -3}}},
        Slot_Case{"CounterClockwiseFromTheCutLeavingCentre2", 0, 3,
                  {{Cut, {10, 2}, {0, 2}, {10, 0}, 1},
                   {Ccw, {0, 2}, {0, -2}, {0, 0}, 0},
                   {Cut, {0, -2}, {10, -2}, {0, 0}, -1},
                   {Ccw, {10, -2}, {10, 2}, {10, 0}, -2}}}),
    [](const ::testing::TestParamInfo<Slot_Case>& info) { return std::string(info.param.Name); });

struct Pierce_Case {
    const char* Name;
    float Radius;
    int16_t Start, Piercing;
    Coordinates_Type Pierce, First;  // the pierce point, and where the contour begins
    int16_t Displacement;
};

struct Insert_Slot_Pierce : ::testing::TestWithParam<Pierce_Case> {};

TEST_P(Insert_Slot_Pierce, ApproachesTheContourFromThePiercePoint) {
    const Pierce_Case& c = GetParam();
    Slot_Env env;
    Definition& d = env.d();
    d.Laser_Data[0].End_mm = c.Pierce;
    env.Enter_Long_Hole({0, 0}, {10, 0}, c.Radius, 0, c.Start, c.Piercing);
    ASSERT_TRUE(env.Insert());
    ASSERT_EQ(d.Laser_Data_Counter, 5);
    const Laser_Data_Type& approach = d.Laser_Data[1];
    EXPECT_EQ(approach.Operation, Op_Straight_Cut);
    EXPECT_EQ(approach.Option, Empty_Option);
    EXPECT_EQ(approach.Start_mm, c.Pierce);
    EXPECT_EQ(approach.End_mm, c.First);
    EXPECT_EQ(approach.Center_mm, (Coordinates_Type{0, 0}));
    EXPECT_EQ(approach.Radius_mm, c.Radius);
    EXPECT_EQ(approach.Sub_Operation.Displacement_Pointer, c.Displacement);
    EXPECT_EQ(approach.Sub_Operation.Sub_Option_Code, (Option_Type{{0, c.Start, c.Piercing}}));
    EXPECT_EQ(approach.Sub_Operation.Sub_Base_Index.Center1, (Index_Type{-1, -1}));
    EXPECT_TRUE(approach.Hide_DraftMode);
    EXPECT_EQ(approach.Group, 1);
    // Every step reaches the same defining step; the contour closes.
    for (int i = 1; i <= 5; ++i) {
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        EXPECT_EQ(i + step.Sub_Operation.Displacement_Pointer, 1 + c.Displacement) << i;
        EXPECT_EQ(step.Group, 1) << i;
    }
    EXPECT_EQ(d.Laser_Data[5].End_mm, c.First);
}

INSTANTIATE_TEST_SUITE_P(
    Piercings, Insert_Slot_Pierce,
    ::testing::Values(Pierce_Case{"Radius2InsideAtTheCentre", 2, 0, 0, {0, 0}, {0, 2}, 1},
                      Pierce_Case{"Radius5Inside", 5, 0, 0, {0, 2}, {0, 5}, 1},
                      Pierce_Case{"Radius5Outside", 5, 0, 2, {0, 8}, {0, 5}, 1},
                      Pierce_Case{"Radius2Outside", 2, 0, 2, {0, 5}, {0, 2}, 1},
                      Pierce_Case{"Radius3InsideAtTheCentre", 3, 0, 0, {0, 0}, {0, 3}, 1},
                      Pierce_Case{"StartingWithACut", 2, 1, 2, {0, -5}, {0, -2}, 2}),
    [](const ::testing::TestParamInfo<Pierce_Case>& info) { return std::string(info.param.Name); });

struct Insert_Slot : ::testing::Test {
    Slot_Env env;
    Definition& d = env.d();
    std::unique_ptr<Definition> Snapshot() const { return std::make_unique<Definition>(d); }
    // Only the group counter moved on.
    void Expect_Only_The_Number_Used(const Definition& before) const {
        EXPECT_TRUE(d.Laser_Data == before.Laser_Data);
        EXPECT_EQ(d.Laser_Data_Counter, before.Laser_Data_Counter);
        EXPECT_EQ(d.Laser_Data_Target_Point, before.Laser_Data_Target_Point);
        EXPECT_EQ(d.Laser_Data_Group_Counter, before.Laser_Data_Group_Counter + 1);
        EXPECT_FALSE(d.Dialog_Result_Flag);
    }
};

TEST_F(Insert_Slot, EqualCentresAreRefusedWithCode7AndStillUseAGroupNumber) {
    env.Job({Step(Op_Straight_Cut, {0, 0}, {5, 5})});
    d.Laser_Data_Group_Counter = 4;
    env.Enter_Long_Hole({5, 5}, {5, 5}, 2, 0, 0, 1);
    const auto before = Snapshot();
    env.Messages.Expect("数値設定 ｴﾗｰ");
    EXPECT_FALSE(env.Insert());
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    EXPECT_NE(env.Messages.Shown[0].Text.find("場所  中心1/中心2"), std::string::npos) << env.Messages.Shown[0].Text;
    Expect_Only_The_Number_Used(*before);
    EXPECT_EQ(d.Laser_Data_Group_Counter, 5);
}

TEST_F(Insert_Slot, ContourPointsThatCannotBeFoundAreRefusedWithCode8) {
    env.Enter_Long_Hole({0, 0}, {10, 0}, 2, 0, 4, 1);
    const auto before = Snapshot();
    env.Expect_Programming_Error();
    env.Messages.Expect("数値設定 ｴﾗｰ");
    EXPECT_FALSE(env.Insert());
    EXPECT_NE(env.Messages.Shown.back().Text.find("場所  中心1/中心2/半径"), std::string::npos);
    Expect_Only_The_Number_Used(*before);
}

TEST_F(Insert_Slot, ATinyRadiusLeavesNoPierceLength) {
    env.Enter_Long_Hole({0, 0}, {10, 0}, 0.0004f, 0, 0, 0);
    const auto before = Snapshot();
    env.Expect_Programming_Error();
    EXPECT_FALSE(env.Insert());
    const std::string text = env.Programming_Error_Text();
    EXPECT_NE(text.find("Operate_Laser_Data:Insert_one_Laser_Data (07)"), std::string::npos) << text;
    EXPECT_NE(text.find("long_circle_pierce_length = 0"), std::string::npos) << text;
    Expect_Only_The_Number_Used(*before);
}

TEST_F(Insert_Slot, ABadPiercingCodeIsFoundBeforeTheJoining) {
    env.Job({Step(Op_Straight_Cut, {20, 20}, {30, 30})});
    env.Enter_Long_Hole({0, 0}, {10, 0}, 2, 0, 0, 3);
    const auto before = Snapshot();
    env.Expect_Programming_Error();
    EXPECT_FALSE(env.Insert(0, 0));
    EXPECT_NE(env.Programming_Error_Text().find("Insert_one_Laser_Data (08)"), std::string::npos);
    Expect_Only_The_Number_Used(*before);
}

TEST_F(Insert_Slot, TheListFillingUpLeavesTheSlotIncomplete) {
    std::vector<Laser_Data_Type> steps(Max_Laser_Data - 2, Step(Op_Straight_Cut, {0, 0}, {0, 0}));
    env.Job(steps);
    env.Enter_Long_Hole({0, 0}, {10, 0}, 2, 0, 0, 0);
    env.Messages.Expect("ﾃﾞｰﾀの設定数に関する警告");
    EXPECT_FALSE(env.Insert());
    ASSERT_EQ(d.Laser_Data_Counter, Max_Laser_Data);
    EXPECT_EQ(d.Laser_Data[Max_Laser_Data - 1].Start_mm, (Coordinates_Type{0, 0}));  // the approach
    EXPECT_EQ(d.Laser_Data[Max_Laser_Data - 1].Sub_Operation.Displacement_Pointer, 1);
    EXPECT_EQ(d.Laser_Data[Max_Laser_Data].Operation, Op_Arc_CCW);  // the defining arc
    EXPECT_EQ(d.Laser_Data[Max_Laser_Data].Group, d.Laser_Data_Group_Counter);
    // What stays is an edit of its own, for the palette's OK to mark and keep.
    EXPECT_TRUE(d.Dialog_Result_Flag);
}

TEST_F(Insert_Slot, TheSeamsAreClosedAtThePiercePointAndWhereTheContourCloses) {
    env.Job({Step(Op_Straight_Cut, {20, 20}, {0, 2}), Step(Op_Straight_Cut, {0, 3}, {30, 30})});
    env.Select(1);
    env.Enter_Long_Hole({0, 0}, {10, 0}, 2, 0, 0, 2);
    ASSERT_TRUE(env.Insert(2, 0));
    // The cut before now ends at the pierce point; a joining move leads
    // from the contour's end to the old second step.
    ASSERT_EQ(d.Laser_Data_Counter, 8);
    EXPECT_EQ(d.Laser_Data[1].End_mm, (Coordinates_Type{0, 5}));
    EXPECT_EQ(d.Laser_Data[2].Start_mm, (Coordinates_Type{0, 5}));
    EXPECT_EQ(d.Laser_Data[7].Operation, Op_Straight_Move);
    EXPECT_EQ(d.Laser_Data[7].Start_mm, (Coordinates_Type{0, 2}));
    EXPECT_EQ(d.Laser_Data[7].End_mm, (Coordinates_Type{0, 3}));
    EXPECT_EQ(d.Laser_Data[7].Group, 0);
    EXPECT_EQ(d.Laser_Data_Target_Point, 6);
}

}  // namespace
}  // namespace marvok
