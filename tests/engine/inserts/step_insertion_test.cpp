#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/inserts/step_insertion.h"
#include "engine/nc/nc_modal_scan.h"
#include "engine/nc_test_env.h"

namespace marvok {
namespace {

using testing::Circle_Step;
using testing::NC_Env;
using testing::Reference_Text;
using testing::Step;
using testing::Typed_Code;

// A work area of 500 mm at 52 twips per millimetre, origin at the
// lower-left corner: the area runs from 0 to 500 mm on both axes.
struct Insertion : ::testing::Test {
    NC_Env env;
    Definition& d = env.d();

    void Fill(int16_t count) {
        for (int16_t i = 1; i <= count; ++i) {
            Laser_Data_Type& r = d.Laser_Data[static_cast<std::size_t>(i)];
            r = Step(Op_Straight_Cut, {0, 0}, {static_cast<float>(i), 0});
            r.Group = i;
            r.CodeDirectStrings = "G01X" + std::to_string(i) + ".Y0.;";
        }
        d.Laser_Data_Counter = d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point = count;
    }
};

TEST_F(Insertion, TheThreeThousandthStepIsTheLast) {
    Fill(2999);
    ASSERT_TRUE(Set_one_Laser_Data(d, env.S, Step(Op_Straight_Move, {0, 0}, {5, 5})));
    EXPECT_EQ(d.Laser_Data_Counter, 3000);
    EXPECT_EQ(d.Laser_Data[3000].CodeDirectStrings, "G00X5.Y5.;");

    const auto copy = std::make_unique<Definition>(d);
    env.Messages.Expect("ﾃﾞｰﾀの設定数に関する警告");
    EXPECT_FALSE(Set_one_Laser_Data(d, env.S, Step(Op_Straight_Move, {0, 0}, {6, 6})));
    EXPECT_EQ(env.Messages.Shown.back().Text,
              "これ以上のﾃﾞｰﾀは設定できません。\r\n設定可能なﾃﾞｰﾀの最大数は3000個までです。");
    EXPECT_TRUE(d.Laser_Data == copy->Laser_Data);
    EXPECT_EQ(d.Laser_Data_Counter, 3000);
    EXPECT_EQ(d.Laser_Data_Target_Point, 3000);
    EXPECT_EQ(d.Laser_Data_Trace_Point, 3000);
    EXPECT_EQ(env.Step_Drawing.Drawn, (std::vector<int16_t>{3000}));
}

TEST_F(Insertion, AtTheEndItAppendsAndEveryCounterGrows) {
    Fill(3);
    std::vector<Laser_Data_Type> drawn_records;
    env.Step_Drawing.On_Draw = [&](int16_t point) { drawn_records.push_back(d.Laser_Data[static_cast<std::size_t>(point)]); };
    Laser_Data_Type step = Step(Op_Straight_Cut, {3, 0}, {3, 4}, Empty_Option, 500);
    step.Group = 9;
    step.Selected = true;
    ASSERT_TRUE(Set_one_Laser_Data(d, env.S, step));
    EXPECT_EQ(d.Laser_Data_Counter, 4);
    EXPECT_EQ(d.Laser_Data_Target_Point, 4);
    EXPECT_EQ(d.Laser_Data_Trace_Point, 4);
    const Laser_Data_Type& stored = d.Laser_Data[4];
    EXPECT_EQ(stored.CodeDirectStrings, "G01X3.Y4.F500;");
    EXPECT_FALSE(stored.Selected);
    EXPECT_EQ(stored.Group, 9);
    EXPECT_EQ(stored.ForwardingSpeed, 500);
    EXPECT_EQ(d.Laser_Data[3].CodeDirectStrings, "G01X3.Y0.;");
    ASSERT_EQ(env.Step_Drawing.Drawn, (std::vector<int16_t>{4}));
    ASSERT_EQ(drawn_records.size(), 1u);
    EXPECT_EQ(drawn_records[0], stored);  // drawn once it was complete
}

TEST_F(Insertion, InTheMiddleItMovesTheLaterStepsUpWithTheirGroups) {
    Fill(10);
    d.Laser_Data_Target_Point = 3;
    d.Laser_Data_Trace_Point = 7;
    const auto before = std::make_unique<Definition>(d);
    ASSERT_TRUE(Set_one_Laser_Data(d, env.S, Step(Op_Straight_Move, {3, 0}, {3, 3})));
    EXPECT_EQ(d.Laser_Data_Counter, 11);
    EXPECT_EQ(d.Laser_Data_Target_Point, 4);
    EXPECT_EQ(d.Laser_Data_Trace_Point, 8);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(d.Laser_Data[static_cast<std::size_t>(i)], before->Laser_Data[static_cast<std::size_t>(i)]);
    for (int i = 4; i <= 10; ++i)
        EXPECT_EQ(d.Laser_Data[static_cast<std::size_t>(i + 1)], before->Laser_Data[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(d.Laser_Data[4].CodeDirectStrings, "G00X3.Y3.;");
    EXPECT_EQ(env.Step_Drawing.Drawn, (std::vector<int16_t>{4}));
}

TEST_F(Insertion, TheBlockFollowsTheModalStateOfTheStepsBeforeIt) {
    ASSERT_TRUE(Set_one_Laser_Data(d, env.S, Step(Op_Straight_Move, {0, 0}, {10, 10})));
    ASSERT_TRUE(Set_one_Laser_Data(d, env.S, Typed_Code("G91")));
    ASSERT_TRUE(Set_one_Laser_Data(d, env.S, Typed_Code("G92X1.Y1.;")));
    ASSERT_TRUE(Set_one_Laser_Data(d, env.S, Step(Op_Straight_Cut, {10, 10}, {12.5f, 10})));
    EXPECT_EQ(d.Laser_Data[2].CodeDirectStrings, "G91;");
    EXPECT_EQ(d.Laser_Data[3].CodeDirectStrings, "G92X1.Y1.;");
    // An increment is a move: the G92 offset does not enter it.
    EXPECT_EQ(d.Laser_Data[4].CodeDirectStrings, "G01X2.5Y0.;");
    // A step put in before the G91 is written in absolute coordinates.
    d.Laser_Data_Target_Point = 1;
    ASSERT_TRUE(Set_one_Laser_Data(d, env.S, Step(Op_Straight_Cut, {10, 10}, {20, 10})));
    EXPECT_EQ(d.Laser_Data[2].CodeDirectStrings, "G01X20.Y10.;");
}

TEST_F(Insertion, AModalStateCarriedFromStepToStepWritesTheSameBlocksAsGatheringIt) {
    // Steps that change the motion word, the coordinate mode, the starting
    // point and the beam, stored one after another into the middle of a job.
    const std::vector<Laser_Data_Type> steps = {
        Typed_Code("G91"),         Step(Op_Straight_Cut, {1, 0}, {3.5f, 2}, Empty_Option, 300),
        Typed_Code("G92X2.Y1.;"),  Step(Op_Straight_Move, {3.5f, 2}, {7, 2}),
        Reference_Text("cut"),     Typed_Code("G22L9100"),
        Typed_Code("G90G00"),      Circle_Step(Op_Circle, {7, 2}, {7, 7}, 5, {{0, 0, 1}}),
        Typed_Code("X5.Y6."),      Step(Op_Straight_Cut, {7, 2}, {9, 9}, {{1, 0, 0}}),
        Typed_Code("G22L9101"),    Step(Op_Straight_Move, {9, 9}, {0, 0})};
    auto other = std::make_unique<Definition>(d);
    Fill(6);
    *other = d;
    d.Laser_Data_Target_Point = other->Laser_Data_Target_Point = 3;
    std::optional<NC_Modal_State> carried;
    for (const Laser_Data_Type& step : steps) {
        ASSERT_TRUE(Set_one_Laser_Data(d, env.S, step, carried));
        ASSERT_TRUE(Set_one_Laser_Data(*other, env.S, step));
        NC_Modal_State gathered;
        ComeBack_from_Point_Before_and_Set_Modal_Information(d, env.S, d.Laser_Data_Target_Point, gathered);
        ASSERT_TRUE(carried.has_value());
        EXPECT_EQ(*carried, gathered) << step.CodeDirectStrings;
    }
    for (int i = 1; i <= d.Laser_Data_Counter; ++i)
        EXPECT_EQ(d.Laser_Data[static_cast<std::size_t>(i)].CodeDirectStrings,
                  other->Laser_Data[static_cast<std::size_t>(i)].CodeDirectStrings)
            << i;
    EXPECT_EQ(d.Laser_Data[5].CodeDirectStrings, "G01X2.5Y2.F300;");
}

TEST_F(Insertion, TypedCodeGetsExactlyOneSemicolonAndIsNotCheckedAgainstTheArea) {
    ASSERT_TRUE(Set_one_Laser_Data(d, env.S, Typed_Code("M66")));
    ASSERT_TRUE(Set_one_Laser_Data(d, env.S, Typed_Code("M66;")));
    Laser_Data_Type far = Reference_Text("far away");
    far.Start_mm = far.End_mm = {90000, -90000};
    ASSERT_TRUE(Set_one_Laser_Data(d, env.S, far));
    EXPECT_EQ(d.Laser_Data[1].CodeDirectStrings, "M66;");
    EXPECT_EQ(d.Laser_Data[2].CodeDirectStrings, "M66;");
    EXPECT_EQ(d.Laser_Data[3].CodeDirectStrings, "(far away);");
    EXPECT_TRUE(d.Laser_Data[1].CodeDirectInput);
}

TEST_F(Insertion, OperationFiveAndUnknownOperationsAreProgrammingErrors) {
    for (int16_t operation : {int16_t{5}, int16_t{9}, int16_t{-1}}) {
        env.Expect_Programming_Error();
        EXPECT_FALSE(Set_one_Laser_Data(d, env.S, Step(operation, {0, 0}, {1, 1})));
        EXPECT_NE(env.Messages.Shown[env.Messages.Shown.size() - 2].Text.find("加工種類(target_Operation_code)の設定"),
                  std::string::npos);
    }
    EXPECT_EQ(d.Laser_Data_Counter, 0);
    EXPECT_TRUE(env.Step_Drawing.Drawn.empty());
}

struct Off_Area_Case {
    const char* name;
    Laser_Data_Type step;
    const char* point_name;
};

class Off_Area_Table : public ::testing::TestWithParam<Off_Area_Case> {};

TEST_P(Off_Area_Table, NamesTheFirstPointOffTheAreaAndChangesNothing) {
    NC_Env env;
    env.Messages.Expect("数値設定 ｴﾗｰ");
    EXPECT_FALSE(Set_one_Laser_Data(env.d(), env.S, GetParam().step));
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    EXPECT_NE(env.Messages.Shown[0].Text.find(std::string("場所  ") + GetParam().point_name + " ("), std::string::npos)
        << env.Messages.Shown[0].Text;
    EXPECT_EQ(env.d().Laser_Data_Counter, 0);
    EXPECT_EQ(env.d().Laser_Data[1], Laser_Data_Type{});
    EXPECT_TRUE(env.Step_Drawing.Drawn.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Points, Off_Area_Table,
    ::testing::Values(
        Off_Area_Case{"line_start", Step(Op_Straight_Move, {-1, 0}, {600, 0}), "直線移動/直線加工の始点"},
        Off_Area_Case{"line_end", Step(Op_Straight_Cut, {0, 0}, {0, 500.1f}), "直線移動/直線加工の終点"},
        Off_Area_Case{"arc_start", Step(Op_Arc_CW, {501, 0}, {0, 0}), "円弧加工の始点"},
        Off_Area_Case{"arc_end", Step(Op_Arc_CCW, {0, 0}, {0, -0.1f}), "円弧加工の終点"},
        // Leftmost point off: found only after the -Y, +X and +Y points passed.
        Off_Area_Case{"circle_minus_x", Circle_Step(Op_Circle, {10, 20}, {5, 20}, 10, {{0, 0, 0}}), "円加工の-X方向"},
        // Lowest point off, with others off too: the -Y point is named.
        Off_Area_Case{"circle_minus_y", Circle_Step(Op_Circle_Cut, {5, 5}, {5, 5}, 10, {{0, 0, -1}}), "円加工の-Y方向"},
        Off_Area_Case{"circle_plus_x", Circle_Step(Op_Circle, {495, 250}, {495, 250}, 10, {{0, 0, 0}}), "円加工の+X方向"},
        Off_Area_Case{"circle_plus_y", Circle_Step(Op_Circle, {250, 495}, {250, 495}, 10, {{0, 0, 0}}), "円加工の+Y方向"},
        // So far away that the twip position leaves the 16-bit range: only
        // the work-area message is shown.
        Off_Area_Case{"far_away", Step(Op_Straight_Move, {0, 0}, {1.0e6f, 0}), "直線移動/直線加工の終点"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Work_Area_Check, BothEdgesCountAsOnTheArea) {
    NC_Env env;
    Definition& d = env.d();
    d.Origin_mm = {30, 20};
    const float xmin = -30, xmax = 470, ymin = -20, ymax = 480;  // 26000 twips at 52 per mm
    EXPECT_TRUE(Check_Data_On_Work(d, env.S, xmin, ymin));
    EXPECT_TRUE(Check_Data_On_Work(d, env.S, xmax, ymax));
    EXPECT_FALSE(Check_Data_On_Work(d, env.S, xmin - 0.02f, 0));
    EXPECT_FALSE(Check_Data_On_Work(d, env.S, 0, ymax + 0.02f));
    EXPECT_FALSE(Check_Data_On_Work(d, env.S, xmax + 0.02f, 0));
    EXPECT_FALSE(Check_Data_On_Work(d, env.S, 0, ymin - 0.02f));
    EXPECT_FALSE(Check_Data_On_Work(d, env.S, 1.0e6f, 0));
    EXPECT_FALSE(Check_Data_On_Work(d, env.S, 0, -1.0e6f));
    // A smaller picture is read anew.
    env.Parent.Picture_Width = 13000;
    EXPECT_FALSE(Check_Data_On_Work(d, env.S, xmax, 0));
    EXPECT_TRUE(env.Messages.Shown.empty());
}

}  // namespace
}  // namespace marvok
