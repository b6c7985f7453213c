/*
 * Exercises the work-area sizing code: the smallest and largest work size, the
 * twips-per-millimetre scale, the scale display, and the design-mode state kept while the drawing
 * view is open. Tests put a job and settings into the shared Definition, call the free functions,
 * and read the results back from that Definition, the fake window, the fake parent or the recorded
 * messages. The bounds have to be computed before the size is displayed, because the display
 * enables its buttons and menu items from them. Sizes snap to 26000 divided by a whole number of
 * twips per millimetre, so many expected values are such quotients.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/logs/error_message.h"
#include "main_window/work_area/work_area_scaling.h"
#include "support/fake_work_area_window.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Fake_Work_Area_Window;
using testing::Test_Env;

// Message titles are compared whole, so the common head is joined to the word here.
const std::string Warning_Title = std::string(Message_Title_Head) + "警告";

// The members depend on their order: d and window are initialised from env, so env must stay
// declared first.
struct Scaling : ::testing::Test {
    Test_Env env;
    Definition& d = env.d();
    Fake_Work_Area_Window window{env.Parent, env.Surface};

    void SetUp() override {
        d.Marvok_Initialized_Flag = true;
        d.Parent_Object_Set_Flag = true;
        d.Button_Wave_SoundOn = false;
    }
    // Appends a step to the job. The counter is raised before it is used, so the first step lands
    // in slot 1 and the counter is also the index of the last step. Fields the caller does not set
    // keep what the slot held before.
    Laser_Data_Type& Step(int16_t operation) {
        ++d.Laser_Data_Counter;
        Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Counter)];
        step.Operation = operation;
        return step;
    }
    // The ends are relative to the job's origin: with the origin at X 700, a cut to X 10 reaches
    // 710.
    Laser_Data_Type& Cut(float x1, float y1, float x2, float y2) {
        Laser_Data_Type& step = Step(Op_Straight_Cut);
        step.Start_mm = {x1, y1};
        step.End_mm = {x2, y2};
        return step;
    }
    // Expects the programming-error box and declines to end the program.
    void Expect_Programming_Error() {
        // Two boxes are expected in this order, the report and then the question whether to end
        // the program. Call this before the code under test, since the fake answers from what was
        // registered.
        env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
        env.Messages.Expect("強制終了", Message_Answer::No);
    }
};

// ---- Work-size bounds -------------------------------------------------------------------

TEST_F(Scaling, AnEmptyJobNeedsOnly25mmWhereverTheOriginIs) {
    d.Origin_mm = {30.0f, 20.0f};
    d.WorkSize_mm = 10.0f;
    // The origin at (30, 20) adds nothing when there are no steps. The minimum falls to 25 and the
    // work size of 10 is raised to it.
    Comput_Max_Min_WorkSize(d, env.S);
    EXPECT_EQ(d.Min_WorkSize_mm, 25.0f);
    EXPECT_EQ(d.WorkSize_mm, 25.0f);
}

// The limit is 600 unless a test changes it. 26000 / 600 is 43.33, which rounds to 43 twips, and
// 26000 / 43 gives 604.651, so the snapped maximum lies above the limit itself.
TEST_F(Scaling, TheLargestSizeSnapsTo604Point651AndAWorkSizeAboveItFollows) {
    d.WorkSize_mm = 700.0f;
    Comput_Max_Min_WorkSize(d, env.S);
    EXPECT_FLOAT_EQ(d.Max_WorkSize_mm, 604.651f);
    EXPECT_EQ(d.Max_WorkSize_mm, 26000.0f / 43.0f);
    EXPECT_EQ(d.WorkSize_mm, d.Max_WorkSize_mm);
    Display_WorkSize(d, env.S, window);
    EXPECT_EQ(window.Panels["WorkSize"], "加工領域 605×605 [㎜]");
    // At the maximum the size can go down but not up, and the menu items must agree with the
    // buttons.
    EXPECT_FALSE(window.Buttons["WorkSize_Up"]);
    EXPECT_TRUE(window.Buttons["WorkSize_Down"]);
    EXPECT_FALSE(env.Parent.Menu_Enabled(Menu_Item::WorkSize_UpDown_1));
    EXPECT_TRUE(env.Parent.Menu_Enabled(Menu_Item::WorkSize_UpDown_0));

    // 26000 / 2000 is exactly 13 twips, so this limit survives the snapping unchanged.
    d.Max_WorkSize_Limit_mm = 2000.0f;
    Comput_Max_Min_WorkSize(d, env.S);
    EXPECT_EQ(d.Max_WorkSize_mm, 2000.0f);
}

// The twips are rounded to the nearest whole number, not down: 26000 / 130.26 is 199.6, which
// becomes 200, and 26000 / 200 is 130. The minimum is therefore 0.26 mm less than the cut needs.
TEST_F(Scaling, TheSnappedMinimumMayLieJustBelowTheJobsExtent) {
    Cut(0.0f, 0.0f, 130.26f, 10.0f);
    d.WorkSize_mm = 100.0f;
    Comput_Max_Min_WorkSize(d, env.S);
    EXPECT_EQ(d.Min_WorkSize_mm, 130.0f);
    EXPECT_EQ(d.WorkSize_mm, 130.0f);
    Display_WorkSize(d, env.S, window);
    // The work size was raised from 100 to the minimum of 130, so there is no smaller size to step
    // down to.
    EXPECT_FALSE(window.Buttons["WorkSize_Down"]);
    EXPECT_FALSE(env.Parent.Menu_Enabled(Menu_Item::WorkSize_UpDown_0));
}

// The steps at 900 mm would push the minimum past the largest size if they counted. The arc's ends
// are left unset and equal, so it is a whole circle reaching right to 50 + 50 = 100 and up to 20 +
// 50 + 10 = 80 with the origin. The larger reach decides.
TEST_F(Scaling, CirclesCountWholeAndTypedCodeAndReferenceTextNotAtAll) {
    Laser_Data_Type& code = Step(Op_Code_Direct);
    code.End_mm = {900.0f, 900.0f};
    Laser_Data_Type& text = Step(Op_Reference);
    text.Center_mm = {900.0f, 900.0f};
    Laser_Data_Type& arc = Step(Op_Arc_CW);
    arc.Center_mm = {50.0f, 20.0f};
    arc.Radius_mm = 50.0f;
    d.Origin_mm = {0.0f, 10.0f};
    Comput_Max_Min_WorkSize(d, env.S);
    // 26000 / 100 = 260 twips per mm gives 100 mm exactly.
    EXPECT_EQ(d.Min_WorkSize_mm, 100.0f);
}

// An arc needs what it draws: the work size it asks for is the one a cut
// from the origin to its farthest reach right and up asks for.
struct Arc_Reach_Case {
    // Reach holds the largest X and the largest Y of the drawn curve. The two may belong to
    // different points, as for a quarter from the rightmost point to the top.
    const char* Name;
    int16_t Operation;
    Coordinates_Type Start, End, Center;
    float Radius;
    Coordinates_Type Reach;
};

// Joins the job helpers of the fixture with the case table, so parameterised tests can use Step
// and Cut directly.
class Arc_Work_Size : public Scaling, public ::testing::WithParamInterface<Arc_Reach_Case> {};

// Measures the arc first and then a straight cut to the expected reach, and compares the two
// minimums. Both pass through the same snapping, so they can be compared exactly: a reach of 140
// gives 186 twips and 139.78 mm, one of 100 gives 260 twips and 100 mm.
TEST_P(Arc_Work_Size, AnArcNeedsOnlyWhatItDraws) {
    const Arc_Reach_Case& c = GetParam();
    Laser_Data_Type& arc = Step(c.Operation);
    arc.Start_mm = c.Start;
    arc.End_mm = c.End;
    arc.Center_mm = c.Center;
    arc.Radius_mm = c.Radius;
    Comput_Max_Min_WorkSize(d, env.S);
    // Copied now because the second computation overwrites the field.
    const float arc_needs = d.Min_WorkSize_mm;

    // Resetting the counter empties the job, so the cut takes over slot 1. The arc's centre and
    // radius stay in the slot, but the operation is now a straight cut.
    d.Laser_Data_Counter = 0;
    Cut(0.0f, 0.0f, c.Reach.X, c.Reach.Y);
    Comput_Max_Min_WorkSize(d, env.S);
    EXPECT_EQ(arc_needs, d.Min_WorkSize_mm);
    // A message would mean that one of the two jobs had been taken for too large or not
    // understood.
    EXPECT_TRUE(env.Messages.Shown.empty());
}

// Two circles of radius 40: about (100, 60) it reaches right to 140 and up
// to 100; about (60, 100), right to 100 and up to 140.
INSTANTIATE_TEST_SUITE_P(
    Arcs, Arc_Work_Size,
    ::testing::Values(
        Arc_Reach_Case{"FirstQuarter", Op_Arc_CCW, {140, 60}, {100, 100}, {100, 60}, 40, {140, 100}},
        Arc_Reach_Case{"SecondQuarterLeavesTheRightmostPoint", Op_Arc_CCW, {100, 100}, {60, 60}, {100, 60}, 40,
                       {100, 100}},
        Arc_Reach_Case{"ThirdQuarterLeavesBoth", Op_Arc_CCW, {20, 100}, {60, 60}, {60, 100}, 40, {60, 100}},
        Arc_Reach_Case{"FourthQuarterLeavesTheTop", Op_Arc_CCW, {60, 60}, {100, 100}, {60, 100}, 40, {100, 100}},
        // Clockwise: from the start back to the end the other way round.
        Arc_Reach_Case{"SecondQuarterClockwise", Op_Arc_CW, {60, 60}, {100, 100}, {100, 60}, 40, {100, 100}},
        Arc_Reach_Case{"FourthQuarterClockwise", Op_Arc_CW, {100, 100}, {60, 60}, {60, 100}, 40, {100, 100}},
        Arc_Reach_Case{"ThreeQuartersClockwise", Op_Arc_CW, {100, 100}, {60, 60}, {100, 60}, 40, {140, 100}},
        Arc_Reach_Case{"PassesItsCirclesTop", Op_Arc_CCW, {135.355f, 85.355f}, {64.645f, 85.355f}, {100, 50}, 50,
                       {135.355f, 100}},
        Arc_Reach_Case{"PassesItsRightmostPoint", Op_Arc_CCW, {85.355f, 64.645f}, {85.355f, 135.355f}, {50, 100},
                       50, {100, 135.355f}},
        Arc_Reach_Case{"PassesItsRightmostPointClockwise", Op_Arc_CW, {85.355f, 135.355f}, {85.355f, 64.645f},
                       {50, 100}, 50, {100, 135.355f}},
        // Ends that meet draw the whole circle.
        Arc_Reach_Case{"FullTurn", Op_Arc_CCW, {60, 60}, {60, 60}, {100, 60}, 40, {140, 100}},
        // The top edge of a 400 x 300 plate: G03X100.Y400.R1000. from
        // (500, 400). Its circle would ask for 1300 mm, past the largest size.
        Arc_Reach_Case{"GentleR1000Edge", Op_Arc_CCW, {500, 400}, {100, 400}, {300, -579.796f}, 1000,
                       {500, 420.204f}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The valid cut before the bad step shows that an error part way through the job also stops the
// computation before it snaps or clamps anything.
TEST_F(Scaling, AnUnknownOperationIsAProgrammingErrorThatLeavesTheBoundsUnfinished) {
    Cut(0.0f, 0.0f, 100.0f, 0.0f);
    Step(Op_Long_Hole);
    d.WorkSize_mm = 700.0f;
    Expect_Programming_Error();
    Comput_Max_Min_WorkSize(d, env.S);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_NE(env.Messages.Shown[0].Text.find("Laser_Data(i).Operationの値"), std::string::npos);
    EXPECT_EQ(d.Max_WorkSize_mm, 600.0f);  // not snapped
    // Still above the maximum of 600, because the step that pulls the work size into the bounds
    // was not reached.
    EXPECT_EQ(d.WorkSize_mm, 700.0f);
}

// A job reaching past the largest work size (its origin set at 700 mm, say)
// is reported once; it is not offered to end the program, and the job stays
// as it was.
TEST_F(Scaling, AJobPastTheLargestSizeIsReportedOncePerJobAndKeptWhole) {
    d.Origin_mm = {700.0f, 10.0f};
    Cut(0.0f, 0.0f, 10.0f, 10.0f);
    // The path tells one job from another for the once-per-job report. Further down, changing the
    // path alone is enough to have the warning shown again.
    env.Parent.Data_File_Path = "/home/operator/big.mk3";
    env.Parent.Data_File_Title = "big.mk3";
    // A copy of the whole step table, to prove later that the warning cut nothing off the job.
    const auto job = d.Laser_Data;
    env.Messages.Expect("警告");
    Comput_Max_Min_WorkSize(d, env.S);
    ASSERT_TRUE(env.Messages.All_Expected_Shown());
    // Stops the test here if nothing was shown, since the next lines index the first message.
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    EXPECT_EQ(env.Messages.Shown[0].Title, Warning_Title);
    EXPECT_NE(env.Messages.Shown[0].Text.find("加工領域のｻｲｽﾞが正しく計算できません。(Min_WorkSize_mm > Max_WorkSize_mm)"),
              std::string::npos);
    // When the minimum exceeds the maximum, the maximum wins: the job needs about 710 mm but the
    // work size stays at the largest one.
    EXPECT_EQ(d.WorkSize_mm, d.Max_WorkSize_mm);

    // The next redraws say nothing more.
    Comput_Max_Min_WorkSize(d, env.S);
    Comput_Max_Min_WorkSize(d, env.S);
    EXPECT_EQ(env.Messages.Shown.size(), 1u);
    EXPECT_EQ(d.Laser_Data, job);
    EXPECT_EQ(d.Origin_mm, (Coordinates_Type{700.0f, 10.0f}));

    // Another job that reaches as far is reported again.
    env.Parent.Data_File_Path = "/home/operator/other.mk3";
    env.Messages.Expect("警告");
    Comput_Max_Min_WorkSize(d, env.S);
    EXPECT_EQ(env.Messages.Shown.size(), 2u);

    // So is the same job once it fitted in between.
    d.Max_WorkSize_Limit_mm = 2000.0f;
    // With this limit the 710 mm job fits, which clears the memory of the earlier report without a
    // message. The count of 3 below confirms that this call added none.
    Comput_Max_Min_WorkSize(d, env.S);
    d.Max_WorkSize_Limit_mm = 600.0f;
    env.Messages.Expect("警告");
    Comput_Max_Min_WorkSize(d, env.S);
    EXPECT_EQ(env.Messages.Shown.size(), 3u);
}

// ---- Scale ---------------------------------------------------------------------------------

TEST_F(Scaling, AWorkSizeOfZeroBecomes500mmAt52TwipsPerMm) {
    // Zero is replaced by 500 before the division: 26000 / 500 = 52 twips exactly, so 500 is not
    // moved by the snapping.
    d.WorkSize_mm = 0.0f;
    Comput_Twip_mm_org(d, env.S);
    EXPECT_EQ(d.Twip_per_mm_org, 52);
    EXPECT_EQ(d.WorkSize_mm, 500.0f);
}

// 26000 / 600 is 43.33, so 43 twips are used and the work size grows from 600 to 604.65 to match
// them.
TEST_F(Scaling, TheWorkSizeSnapsTo26000DividedByTheTwipsPerMm) {
    d.WorkSize_mm = 600.0f;
    Comput_Twip_mm_org(d, env.S);
    EXPECT_EQ(d.Twip_per_mm_org, 43);
    EXPECT_EQ(d.WorkSize_mm, 26000.0f / 43.0f);
}

// 52 twips times 0.125 is 6.5, and 500 mm times 6.5 is 3250 twips. The scaled value stays
// fractional; rounding it to 6 or 7 would give a picture of 3000 or 3500.
TEST_F(Scaling, AtOneEighthTheScaleIs6Point5AndThePicture3250TwipsSquare) {
    d.WorkSize_mm = 500.0f;
    d.GridRate = 0.125f;
    d.Details_Option_Graph_Display = 0;
    // Must run before the picture is sized, because it supplies the unscaled twips per millimetre.
    Comput_Twip_mm_org(d, env.S);
    Work_Area_Layout_State state;
    state.FreeArea = {0, 0, 9000, 12000};
    SetGraphSize_GraphDraw_SetScrollbar(d, env.S, window, state);
    EXPECT_EQ(d.Twip_per_mm, 6.5f);
    EXPECT_EQ(env.Parent.Picture_Width, 3250);
    EXPECT_EQ(env.Parent.Picture_Height, 3250);
    EXPECT_FALSE(window.H.Visible);
    EXPECT_FALSE(window.V.Visible);
    // The picture is smaller than the free area both ways, so it is centred and needs no scroll
    // bars: (9000 - 3250) / 2 = 2875 and (12000 - 3250) / 2 = 4375.
    EXPECT_EQ(window.Viewport, (Twip_Rect{2875, 4375, 3250, 3250}));
}

// ---- Scale display ---------------------------------------------------------------------------

struct Rate_Case {
    // Index is the position of the matching item among the four scale menu items. Up is off at 1/1
    // and Down is off at 1/8, the two ends of the range.
    const char* Name;
    float Rate;
    int16_t Index;
    const char* Panel;
    bool Up_Enabled, Down_Enabled;
};

class Scale_Display : public Scaling, public ::testing::WithParamInterface<Rate_Case> {};

TEST_P(Scale_Display, TheScaleItemIsCheckedAndDisabledAndTheEndButtonsStop) {
    const Rate_Case& c = GetParam();
    d.GridRate = c.Rate;
    // Leaves an old check mark behind, so in the cases other than 1/4 the display has to remove it
    // as well as set the new one.
    env.Parent.Set_Menu_Checked(Menu_Item::GridRate_2, true);
    Display_GridRate(d, env.S, window);
    const Menu_Item items[] = {Menu_Item::GridRate_0, Menu_Item::GridRate_1, Menu_Item::GridRate_2,
                               Menu_Item::GridRate_3};
    for (int16_t i = 0; i < 4; ++i) {
        // Checked and enabled are exact opposites here: the current scale cannot be chosen again,
        // the other three can.
        EXPECT_EQ(env.Parent.Menu_Checked(items[i]), i == c.Index) << i;
        EXPECT_EQ(env.Parent.Menu_Enabled(items[i]), i != c.Index) << i;
    }
    EXPECT_EQ(window.Panels["GridRate"], c.Panel);
    EXPECT_EQ(window.Buttons["GridRate_Up"], c.Up_Enabled);
    EXPECT_EQ(window.Buttons["GridRate_Down"], c.Down_Enabled);
}

INSTANTIATE_TEST_SUITE_P(Rates, Scale_Display,
                         ::testing::Values(Rate_Case{"Whole", 1.0f, 0, "倍率 = 1/1", false, true},
                                           Rate_Case{"Half", 0.5f, 1, "倍率 = 1/2", true, true},
                                           Rate_Case{"Quarter", 0.25f, 2, "倍率 = 1/4", true, true},
                                           Rate_Case{"Eighth", 0.125f, 3, "倍率 = 1/8", true, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Scaling, TheDrawingViewLeavesTheScalePanelAlone) {
    env.Parent.Mode_Design = false;
    Display_GridRate(d, env.S, window);
    // Counting the key tells a panel that was not written from one that was written with an empty
    // text. The menu check mark still follows the scale in this view.
    EXPECT_EQ(window.Panels.count("GridRate"), 0u);
    EXPECT_TRUE(env.Parent.Menu_Checked(Menu_Item::GridRate_0));
}

// ---- Drawing view: keeping and restoring the design-mode state ---------------------------------

TEST_F(Scaling, EnteringAndLeavingTheDrawingViewRestoresEveryKeptFieldExactly) {
    // The edit menu command sets the palette's edit kind, as the main
    // window's does; the redraw flag is off meanwhile.
    std::vector<bool> resize_enabled;
    // Stands in for the main window's edit menu and notes the redraw flag at the moment of the
    // call. The flag is on again by the time save or load returns, so its state in between can be
    // seen only from here.
    env.Parent.On_Edit_C_Item_Click = [&](int16_t index) {
        env.Numerical_Input.ComboEdit = index;
        resize_enabled.push_back(d.Resize_Enabled_Flag);
    };
    Cut(0.0f, 0.0f, 10.0f, 0.0f);
    Cut(10.0f, 0.0f, 10.0f, 10.0f);
    // Every value from here to the trace point differs from what the drawing view sets, so a field
    // that was not restored would show.
    d.WorkSize_mm = 130.0f;
    d.Max_WorkSize_mm = 604.651f;
    d.Min_WorkSize_mm = 25.0f;
    d.GridRate = 0.25f;
    d.Twip_per_mm_org = 200;
    d.Twip_per_mm = 50.0f;
    d.Origin_mm = {12.5f, 7.25f};
    env.Parent.DisplayBasicLine = 1;
    env.Parent.Set_ComboDisplayGraphMethod_ListIndex(2);
    env.Parent.Set_ComboDisplayBasicLineMethod_ListIndex(1);
    env.Numerical_Input.ComboEdit = 1;
    // Slot 3 is the one the save clears and the load puts back; it is kept as
    // EditGroup_code_Insert.
    d.EditGroup_code = {1, 0, 1, 1, 0};
    env.Parent.Set_ComboBasicLine_ListIndex(Reference_Axis::X, 2);
    env.Parent.Set_ComboBasicLine_ListIndex(Reference_Axis::Y, 1);
    d.Laser_Data_Trace_Point = 1;

    DesignMode_Variable_Type kept;
    // Does two things in one call: copies the design-mode state into kept, then switches the live
    // state to the drawing view's own choices checked below.
    Save_DesignMode_Variable(d, env.S, kept);
    // The drawing view's choices.
    EXPECT_EQ(env.Parent.DisplayBasicLine, 2);
    EXPECT_EQ(env.Parent.ComboDisplayGraphMethod_ListIndex(), 0);
    EXPECT_EQ(env.Parent.ComboDisplayBasicLineMethod_ListIndex(), 2);
    EXPECT_EQ(env.Numerical_Input.ComboEdit, 3);
    EXPECT_EQ(d.EditGroup_code[3], 0);
    EXPECT_EQ(env.Parent.ComboSelectMethod_ListIndex(), 0);
    EXPECT_FALSE(env.Parent.labelSelectMethod_Edit_Visible());
    EXPECT_EQ(env.Parent.ComboBasicLine_ListIndex(Reference_Axis::X), -1);
    EXPECT_EQ(env.Parent.ComboBasicLine_ListIndex(Reference_Axis::Y), -1);
    // Moved from 1 to 2, the last step of the two-cut job.
    EXPECT_EQ(d.Laser_Data_Trace_Point, 2);
    EXPECT_TRUE(d.Resize_Enabled_Flag);

    // What the drawing view computes for itself.
    d.WorkSize_mm = 119.048f;
    d.GridRate = 1.0f;
    d.Twip_per_mm_org = 42;
    d.Twip_per_mm = 42.0f;
    d.Origin_mm = {11.905f, 11.905f};

    Load_DesignMode_Variable(d, env.S, kept);
    EXPECT_TRUE(d.Resize_Enabled_Flag);
    EXPECT_TRUE(env.Parent.labelSelectMethod_Edit_Visible());
    // The selection range follows the edit kind now shown.
    EXPECT_EQ(env.Parent.ComboSelectMethod_ListIndex(), 0);
    EXPECT_EQ(d.EditGroup_code[3], 1);
    // Checked before the second save, so the list covers just the first save and the load. Both
    // commands found the redraw flag off.
    EXPECT_EQ(resize_enabled, (std::vector<bool>{false, false}));

    DesignMode_Variable_Type again;
    // Saving again reads the restored state back into a second record, so one comparison covers
    // the kept fields together. It also switches the live state to the drawing view once more.
    Save_DesignMode_Variable(d, env.S, again);
    EXPECT_EQ(again, kept);
    // Two equal records could still both be wrong, so some kept fields are also compared with the
    // values set at the start.
    EXPECT_EQ(kept.WorkSize_mm, 130.0f);
    EXPECT_EQ(kept.Origin_mm, (Coordinates_Type{12.5f, 7.25f}));
    EXPECT_EQ(kept.ComboEdit_ListIndex, 1);
    EXPECT_EQ(kept.EditGroup_code_Insert, 1);
    EXPECT_EQ(kept.ComboBasicLineX_ListIndex, 2);
    EXPECT_EQ(kept.Laser_Data_Trace_Point, 1);
}

}  // namespace
}  // namespace marvok
