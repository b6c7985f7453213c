/*
 * Checks how circles and circle cuts are stored, from the entered centre, diameter, start side and
 * piercing code to the finished steps. A circle with a lead-in becomes two steps of one new group:
 * a straight cut from the pierce point to the circle's start, then the circle itself. Without a
 * lead-in, or as a circle cut, it is one step outside any group. The tests place the end of the
 * previous step on the first new point when they want no joining move. The later tests cover the
 * confirmation, bad codes and a circle that leaves the work area.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/insert_test_env.h"

namespace marvok {
namespace {

using testing::Insert_Env;
using testing::Step;

// Inputs and expected points of one circle. Side 0 starts at -Y, 1 at +X, 2 at +Y and 3 at -X of
// the centre; Piercing 0 is inside, 1 on the circumference and 2 outside.
struct Circle_Case {
    const char* Name;
    Coordinates_Type Centre;
    float Diameter;
    int16_t Side, Piercing;
    Coordinates_Type Start;
    std::optional<Coordinates_Type> Pierce;  // none: the circle alone
};

struct Insert_Circle : ::testing::TestWithParam<Circle_Case> {};

TEST_P(Insert_Circle, StartsOnItsSideAfterItsLeadIn) {
    const Circle_Case& c = GetParam();
    Insert_Env env;
    Definition& d = env.d();
    // The counter starts at 6 so that a newly taken group number must be 7, and a circle alone
    // must leave it at 6.
    d.Laser_Data_Group_Counter = 6;
    // The origin ends where the new data begin: no joining move.
    d.Laser_Data[0].End_mm = c.Pierce.value_or(c.Start);
    env.Enter_Circle(Op_Circle, c.Centre, c.Diameter, {{0, c.Side, c.Piercing}});
    ASSERT_TRUE(env.Insert());

    const int16_t steps = c.Pierce ? 2 : 1;
    ASSERT_EQ(d.Laser_Data_Counter, steps);
    EXPECT_EQ(d.Laser_Data_Target_Point, steps);
    const Laser_Data_Type& circle = d.Laser_Data[static_cast<std::size_t>(steps)];
    EXPECT_EQ(circle.Operation, Op_Circle);
    EXPECT_EQ(circle.Start_mm, c.Start);
    // A full circle ends where it starts, so the next step continues from the same point.
    EXPECT_EQ(circle.End_mm, c.Start);
    EXPECT_EQ(circle.Center_mm, c.Centre);
    EXPECT_EQ(circle.Radius_mm, c.Diameter / 2);
    if (c.Pierce) {
        const Laser_Data_Type& lead_in = d.Laser_Data[1];
        EXPECT_EQ(lead_in.Operation, Op_Straight_Cut);
        EXPECT_EQ(lead_in.Start_mm, *c.Pierce);
        EXPECT_EQ(lead_in.End_mm, c.Start);
        // The pointer is an offset, not an index: step 1 plus 1 is step 2, the circle that defines
        // the group.
        EXPECT_EQ(lead_in.Sub_Operation.Displacement_Pointer, 1);
        EXPECT_EQ(lead_in.Group, 7);
        EXPECT_EQ(circle.Group, 7);
        EXPECT_EQ(d.Laser_Data_Group_Counter, 7);
    } else {
        EXPECT_EQ(circle.Group, 0);
        EXPECT_EQ(d.Laser_Data_Group_Counter, 6);
    }
}

// The pierce point lies 3 from the circle's start along the radius. With radius 10 and start Y 30
// that gives 33 inside and 27 outside. With radius 3 the inside point, 37 + 3, falls exactly on
// the centre at 40.
INSTANTIATE_TEST_SUITE_P(
    Sides, Insert_Circle,
    ::testing::Values(
        Circle_Case{"MinusYInside", {50, 40}, 20, 0, 0, {50, 30}, Coordinates_Type{50, 33}},
        Circle_Case{"MinusYOutside", {50, 40}, 20, 0, 2, {50, 30}, Coordinates_Type{50, 27}},
        Circle_Case{"MinusYOnTheCircumference", {50, 40}, 20, 0, 1, {50, 30}, std::nullopt},
        // Below a radius of 3 an inside pierce starts at the centre.
        Circle_Case{"SmallPlusXInside", {50, 40}, 4, 1, 0, {52, 40}, Coordinates_Type{50, 40}},
        Circle_Case{"SmallPlusXOutside", {50, 40}, 4, 1, 2, {52, 40}, Coordinates_Type{55, 40}},
        Circle_Case{"Radius3Inside", {50, 40}, 6, 0, 0, {50, 37}, Coordinates_Type{50, 40}},
        Circle_Case{"MinusXInside", {50, 40}, 20, 3, 0, {40, 40}, Coordinates_Type{43, 40}},
        Circle_Case{"PlusYOutside", {50, 40}, 20, 2, 2, {50, 50}, Coordinates_Type{50, 53}}),
    [](const ::testing::TestParamInfo<Circle_Case>& info) { return std::string(info.param.Name); });

// The member d refers into env, so env has to be declared first to be constructed first.
struct Insert_Circles : ::testing::Test {
    Insert_Env env;
    Definition& d = env.d();
    // The centre's X is measured from reference line 1 at X 250.
    void Centre_From_Line() {
        d.BasicLineX_Counter = 1;
        d.BasicLineY_Counter = 0;
        d.BasicLine_mm[1].X = 250;
        env.Parent.Combo_ListIndex[Reference_Axis::X] = 1;
        env.Parent.Combo_ListIndex[Reference_Axis::Y] = 0;
        // The text names the line and an offset from it: 250 - 200 gives X 50, the same centre
        // that was typed before, now with its reference recorded.
        env.X(NifCenter1_Index, "中心線-200");
    }
};

TEST_F(Insert_Circles, ALeadInAndItsCircleCarryEveryFieldOfTheirGroup) {
    env.Enter_Circle(Op_Circle, {50, 40}, 20, {{1, 0, 0}});
    Centre_From_Line();
    env.Feed(Op_Circle, "300");
    // This is the pierce point, 3 inside the start at Y 30, so the seam is closed and the job
    // holds just the two steps.
    d.Laser_Data[0].End_mm = {50, 33};
    ASSERT_TRUE(env.Insert());
    ASSERT_EQ(d.Laser_Data_Counter, 2);

    const Laser_Data_Type& lead_in = d.Laser_Data[1];
    EXPECT_FALSE(lead_in.CodeDirectInput);
    EXPECT_FALSE(lead_in.ReferenceDirectInput);
    EXPECT_EQ(lead_in.Operation, Op_Straight_Cut);
    EXPECT_EQ(lead_in.Option, Empty_Option);
    // The lead-in is a straight cut, yet it carries the centre and radius of its circle, so these
    // fields cannot be used to tell the two apart.
    EXPECT_EQ(lead_in.Center_mm, (Coordinates_Type{50, 40}));
    EXPECT_EQ(lead_in.Radius_mm, 10.0f);
    EXPECT_EQ(lead_in.Base_Index.Base, (Index_Type{1, 0}));
    for (const Index_Type& i : {lead_in.Base_Index.Start, lead_in.Base_Index.End, lead_in.Base_Index.Center1,
                                lead_in.Base_Index.Center2})
        EXPECT_EQ(i, (Index_Type{-1, -1}));
    EXPECT_EQ(lead_in.ForwardingSpeed, 300);
    // The Sub_Operation part describes the whole shape, so the lead-in names the circle and its
    // options here while its own Option stays empty.
    EXPECT_EQ(lead_in.Sub_Operation.Sub_Operation_Code, Op_Circle);
    EXPECT_EQ(lead_in.Sub_Operation.Sub_Option_Code, (Option_Type{{1, 0, 0}}));
    EXPECT_EQ(lead_in.Sub_Operation.Sub_Base_Index, lead_in.Base_Index);
    EXPECT_TRUE(lead_in.Hide_DraftMode);
    EXPECT_EQ(lead_in.CodeDirectStrings, "G01X50.Y30.F300;");

    const Laser_Data_Type& circle = d.Laser_Data[2];
    EXPECT_EQ(circle.Option, (Option_Type{{1, 0, 0}}));
    EXPECT_EQ(circle.Base_Index.Base, (Index_Type{1, 0}));
    // Only the X of the centre was given from a line, so X holds 1 and Y holds -1. The lead-in
    // above keeps -1 for both.
    EXPECT_EQ(circle.Base_Index.Center1, (Index_Type{1, -1}));
    EXPECT_EQ(circle.Base_Index.Start, (Index_Type{-1, -1}));
    EXPECT_EQ(circle.Base_Index.Center2, (Index_Type{-1, -1}));
    EXPECT_EQ(circle.ForwardingSpeed, 300);
    EXPECT_EQ(circle.Sub_Operation.Sub_Operation_Code, Op_Circle);
    EXPECT_EQ(circle.Sub_Operation.Sub_Option_Code, circle.Option);
    EXPECT_EQ(circle.Sub_Operation.Displacement_Pointer, 0);
    EXPECT_EQ(circle.Sub_Operation.Sub_Base_Index, circle.Base_Index);
    EXPECT_FALSE(circle.Hide_DraftMode);
    // J is the way from the circle's start to its centre: 40 - 30 is 10.
    EXPECT_EQ(circle.CodeDirectStrings, "G02J10.F300;");
    // Both drawn; the lead-in's index plus its pointer is the circle.
    EXPECT_EQ(env.Step_Drawing.Drawn, (std::vector<int16_t>{1, 2}));
    EXPECT_TRUE(d.Dialog_Result_Flag);
}

// Start, end and centre are all the same point here, unlike Op_Circle, which starts on its
// circumference. The previous step must therefore end at the centre for the seam to be closed.
TEST_F(Insert_Circles, ACircleCutIsOneStepAtItsCentre) {
    env.Enter_Circle(Op_Circle_Cut, {50, 40}, 20, {{1, 0, -1}});
    Centre_From_Line();
    env.Feed(Op_Circle_Cut, "200");
    d.Laser_Data[0].End_mm = {50, 40};
    d.Laser_Data_Group_Counter = 3;
    ASSERT_TRUE(env.Insert());
    ASSERT_EQ(d.Laser_Data_Counter, 1);
    const Laser_Data_Type& cut = d.Laser_Data[1];
    EXPECT_EQ(cut.Operation, Op_Circle_Cut);
    EXPECT_EQ(cut.Start_mm, (Coordinates_Type{50, 40}));
    EXPECT_EQ(cut.End_mm, (Coordinates_Type{50, 40}));
    EXPECT_EQ(cut.Center_mm, (Coordinates_Type{50, 40}));
    EXPECT_EQ(cut.Radius_mm, 10.0f);
    EXPECT_EQ(cut.Option, (Option_Type{{1, 0, -1}}));
    EXPECT_EQ(cut.Base_Index.Center1, (Index_Type{1, -1}));
    EXPECT_EQ(cut.Sub_Operation.Sub_Operation_Code, Op_Circle_Cut);
    EXPECT_EQ(cut.Group, 0);
    EXPECT_FALSE(cut.Hide_DraftMode);
    // Compensation number 1 is the first list position.
    EXPECT_EQ(cut.CodeDirectStrings, "G12I10.H1F200;");
    EXPECT_EQ(d.Laser_Data_Group_Counter, 3);
}

TEST_F(Insert_Circles, AStepEndingElsewhereIsJoinedToThePiercePointFirst) {
    env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0})});
    env.Enter_Circle(Op_Circle, {50, 40}, 20, {{0, 0, 0}});
    ASSERT_TRUE(env.Insert(0, 0));
    // One old step, the joining move, the lead-in and the circle. The move goes to the pierce
    // point and not to the circle's start.
    ASSERT_EQ(d.Laser_Data_Counter, 4);
    EXPECT_EQ(d.Laser_Data[2].Operation, Op_Straight_Move);
    EXPECT_EQ(d.Laser_Data[2].Start_mm, (Coordinates_Type{10, 0}));
    EXPECT_EQ(d.Laser_Data[2].End_mm, (Coordinates_Type{50, 33}));
    EXPECT_EQ(d.Laser_Data[3].Start_mm, (Coordinates_Type{50, 33}));
    EXPECT_EQ(d.Laser_Data[4].Operation, Op_Circle);
    EXPECT_EQ(d.Laser_Data_Target_Point, 4);
}

TEST_F(Insert_Circles, TheConfirmationIsToldThePiercePointAndTheCirclesStart) {
    env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0})});
    env.Select(1);
    env.Parent.Checked[Menu_Item::Option_Make_sure_Display] = true;
    env.Trace_On();
    struct Case {
        int16_t Operation, Piercing;
        const char* Points;
    };
    // The points told are the first and last of the new data: from Y 33 to Y 30 with a lead-in, Y
    // 30 twice without one, and the centre twice for a circle cut.
    for (const Case& c :
         {Case{Op_Circle, 0, "set_start_point_x = 50, set_start_point_y = 33, set_end_point_x = 50, set_end_point_y = 30"},
          Case{Op_Circle, 1, "set_start_point_x = 50, set_start_point_y = 30, set_end_point_x = 50, set_end_point_y = 30"},
          Case{Op_Circle_Cut, -1,
               "set_start_point_x = 50, set_start_point_y = 40, set_end_point_x = 50, set_end_point_y = 40"}}) {
        env.Enter_Circle(c.Operation, {50, 40}, 20, {{0, 0, c.Piercing}});
        env.Trace_Log.Lines.clear();
        env.Make_Sure.Expect(Make_Sure_Choice::Cancel);
        // Cancelling is not a failure: the insertion returns true and the job keeps its one step.
        EXPECT_TRUE(env.Insert());
        int told = 0;
        // Both texts must stand in the same line, and exactly one such line is expected.
        for (const std::string& line : env.Trace_Log.Lines)
            told += line.find("Display_SureMessage") != std::string::npos && line.find(c.Points) != std::string::npos;
        EXPECT_EQ(told, 1) << c.Points;
        EXPECT_EQ(d.Laser_Data_Counter, 1);
    }
}

TEST_F(Insert_Circles, BadStartSideOrPiercingCodesAreProgrammingErrorsBeforeAnythingChanges) {
    env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0})});
    struct Case {
        int16_t Side, Piercing;
        const char* Checkpoint;
        const char* Description;
    };
    // Sides run from 0 to 3, and a side outside that range is reported at (05). A bad piercing
    // code is reported at a checkpoint that differs with the side: (01) for side 0 and (03) for
    // side 2.
    for (const Case& c : {Case{4, 0, "(05)", "ComboOption(加工開始点)"}, Case{-1, 0, "(05)", "ComboOption(加工開始点)"},
                          Case{0, 3, "(01)", "ComboOption(ﾋﾟｱｼﾝｸﾞの位置点)"},
                          Case{2, -1, "(03)", "ComboOption(ﾋﾟｱｼﾝｸﾞの位置点)"}}) {
        env.Enter_Circle(Op_Circle, {50, 40}, 20, {{0, c.Side, c.Piercing}});
        const auto before = std::make_unique<Definition>(d);
        env.Messages.Shown.clear();
        env.Expect_Programming_Error();
        EXPECT_FALSE(env.Insert());
        const std::string text = env.Programming_Error_Text();
        EXPECT_NE(text.find(std::string("Operate_Laser_Data:Insert_one_Laser_Data ") + c.Checkpoint), std::string::npos)
            << text;
        EXPECT_NE(text.find(c.Description), std::string::npos) << text;
        // The step list is compared whole, so a lead-in or joining move stored before the code was
        // found bad would be seen.
        EXPECT_TRUE(d.Laser_Data == before->Laser_Data);
        EXPECT_EQ(d.Laser_Data_Counter, 1);
        EXPECT_EQ(d.Laser_Data_Group_Counter, before->Laser_Data_Group_Counter);
    }
}

TEST_F(Insert_Circles, ACircleOffTheWorkAreaIsRefusedAfterItsLeadInWhichGoesAgain) {
    d.Laser_Data[0].End_mm = {495, 33};
    // Radius 10 around X 495 reaches X 505, while the lead-in at X 495 lies inside the area. The
    // refusal therefore comes only once the circle itself is tried.
    env.Enter_Circle(Op_Circle, {495, 40}, 20, {{0, 0, 0}});
    env.Messages.Expect("ﾃﾞｰﾀ作成");
    EXPECT_FALSE(env.Insert());
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    EXPECT_NE(env.Messages.Shown[0].Text.find("円加工の+X方向"), std::string::npos) << env.Messages.Shown[0].Text;
    // A lead-in alone would name a circle that is not there.
    EXPECT_EQ(d.Laser_Data_Counter, 0);
    // The group number taken for the pair is given back together with the lead-in.
    EXPECT_EQ(d.Laser_Data_Group_Counter, 0);
    EXPECT_FALSE(d.Dialog_Result_Flag);
}

}  // namespace
}  // namespace marvok
