/*
 * Checks how the drawing view is fitted round the visible steps and how the dimensions between
 * reference lines are laid out and drawn. A test writes steps into Laser_Data, then Fit runs
 * Draw_Draft, which stores scale, work size and origin in the Definition and fills the chain
 * values. The dimension functions take those chain values, so a dimension test has to call Fit
 * first. Tests that need the outcome or their own limit call Fit_Draft and read its result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "main_window/work_area/draft_drawing.h"
#include "support/fakes.h"
#include "support/recording_surface.h"

namespace marvok {
namespace {

class Draft_Drawing : public ::testing::Test {
protected:
    testing::Test_Env env;
    Definition& d = *env.D;

    // Clears the entry before use, so a second call for the same index leaves nothing of the
    // earlier step. The counter only rises: rewriting step 1 keeps step 2 in the job.
    Laser_Data_Type& Step(int16_t i, int16_t operation) {
        Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        step = Laser_Data_Type{};
        step.Operation = operation;
        if (d.Laser_Data_Counter < i) d.Laser_Data_Counter = i;
        return step;
    }
    void Cut(int16_t i, float x1, float y1, float x2, float y2) {
        Laser_Data_Type& s = Step(i, Op_Straight_Cut);
        s.Start_mm = {x1, y1};
        s.End_mm = {x2, y2};
    }
    void Circle(int16_t i, float x, float y, float r, int16_t operation = Op_Circle) {
        Laser_Data_Type& s = Step(i, operation);
        s.Center_mm = {x, y};
        s.Radius_mm = r;
    }
    // Fills from entry 1, since entry 0 is the processing origin, and writes one axis, leaving the
    // other axis's values in the same entries. After n positions i is n + 1, so the counter
    // becomes n, and entries past it from a longer earlier list no longer count.
    void Lines(Reference_Axis axis, std::initializer_list<float> positions) {
        int16_t i = 1;
        for (float p : positions) {
            (axis == Reference_Axis::X ? d.BasicLine_mm[static_cast<std::size_t>(i)].X
                                       : d.BasicLine_mm[static_cast<std::size_t>(i)].Y) = p;
            ++i;
        }
        (axis == Reference_Axis::X ? d.BasicLineX_Counter : d.BasicLineY_Counter) = static_cast<int16_t>(i - 1);
    }
    // Fits the view as the drawing-view command does, with the picture as
    // tall as the free area.
    Draft_Chain_Values Fit(int32_t free_height) {
        Draft_Chain_Values chain;
        Draw_Draft(d, env.S, free_height, chain);
        env.Parent.Picture_Height = free_height;
        env.Parent.Picture_Width = free_height;
        return chain;
    }
};

TEST_F(Draft_Drawing, AStraightCutFillsTheHeightWithATenthOfMarginAroundIt) {
    Cut(1, 0, 0, 100, 50);
    d.GridRate = 0.25f;
    const Draft_Chain_Values chain = Fit(5000);
    EXPECT_EQ(d.GridRate, 1.0f);
    // 100 mm with a tenth more on each side is 120 mm; 5000 / 120 = 41.67 is rounded to 42 twips
    // per millimetre, and the work size follows from the rounded scale: 5000 / 42 = 119.048 mm.
    // The origin lies a tenth of that in from the edge, and the chain lines run half that distance
    // outside the box.
    EXPECT_EQ(d.Twip_per_mm_org, 42);
    EXPECT_FLOAT_EQ(d.WorkSize_mm, 5000.0f / 42.0f);
    EXPECT_NEAR(d.Origin_mm.X, 11.905f, 0.0005f);
    EXPECT_NEAR(d.Origin_mm.Y, 11.905f, 0.0005f);
    EXPECT_NEAR(chain.LineX_mm, -5.952f, 0.0005f);
    EXPECT_NEAR(chain.LineY_mm, -5.952f, 0.0005f);
    EXPECT_FLOAT_EQ(chain.ArrowLength, 0.8f);
    EXPECT_EQ(d.Draft_Area_Start_mm, (Coordinates_Type{0, 0}));
    EXPECT_EQ(d.Draft_Area_End_mm, (Coordinates_Type{100, 50}));
}

TEST_F(Draft_Drawing, ASmallCircleTakesTheSmallestWorkSize) {
    Circle(1, 50, 50, 10);
    Fit(5000);
    EXPECT_EQ(d.Draft_Area_Start_mm, (Coordinates_Type{40, 40}));
    EXPECT_EQ(d.Draft_Area_End_mm, (Coordinates_Type{60, 60}));
    // 20 mm and its margins make 24 mm, which is raised to the smallest size of 25 mm; 5000 / 25 =
    // 200.
    EXPECT_EQ(d.WorkSize_mm, 25.0f);
    EXPECT_EQ(d.Twip_per_mm_org, 200);
}

// An arc whose ends lie on its centre has no direction: its whole circle.
TEST_F(Draft_Drawing, AnArcWithNoDirectionCountsAsItsWholeCircle) {
    Circle(1, 0, 0, 5, Op_Arc_CW);
    Circle(2, 100, 0, 5, Op_Circle_Cut);
    const Draft_Fit_Result r = Fit_Draft(d, env.S, 5000, 600.0f);
    EXPECT_EQ(r.Fit.Draft_Area_Start_mm, (Coordinates_Type{-5, -5}));
    EXPECT_EQ(r.Fit.Draft_Area_End_mm, (Coordinates_Type{105, 5}));
}

// The top edge of a plate, G03X100.Y400.R1000. from (500, 400): the view
// takes in what the arc draws, up to the top of its circle, and not the
// circle some 2000 mm across.
TEST_F(Draft_Drawing, AnArcCountsByWhatItDraws) {
    // Half the chord is 200, so the centre lies sqrt(1000 * 1000 - 200 * 200) = 979.796 below the
    // ends, at -579.796. Counter-clockwise from (500, 400) the arc passes the top at 420.204, so
    // the box is only 20.2 mm high.
    Circle(1, 300, -579.796f, 1000, Op_Arc_CCW);
    d.Laser_Data[1].Start_mm = {500, 400};
    d.Laser_Data[1].End_mm = {100, 400};
    const Draft_Fit_Result r = Fit_Draft(d, env.S, 5000, 600.0f);
    EXPECT_EQ(r.Fit.Draft_Area_Start_mm, (Coordinates_Type{100, 400}));
    EXPECT_EQ(r.Fit.Draft_Area_End_mm, (Coordinates_Type{500, -579.796f + 1000.0f}));

    // Drawn clockwise between the same ends, it is the rest of the circle.
    d.Laser_Data[1].Operation = Op_Arc_CW;
    // From (500, 400) it now runs through the right, bottom and left of the circle, so just the
    // upper side stays at the ends' 400 instead of reaching 420.204.
    const Draft_Fit_Result rest = Fit_Draft(d, env.S, 5000, 2000.0f);
    EXPECT_EQ(rest.Fit.Draft_Area_Start_mm, (Coordinates_Type{300 - 1000.0f, -579.796f - 1000.0f}));
    EXPECT_EQ(rest.Fit.Draft_Area_End_mm, (Coordinates_Type{300 + 1000.0f, 400}));
}

TEST_F(Draft_Drawing, NegativeStepsReachToTheProcessingOrigin) {
    Cut(1, -30, -20, -10, -5);
    Fit(5000);
    EXPECT_EQ(d.Draft_Area_Start_mm, (Coordinates_Type{-30, -20}));
    EXPECT_EQ(d.Draft_Area_End_mm, (Coordinates_Type{0, 0}));
}

TEST_F(Draft_Drawing, HiddenStepsEnlargeNothingAndAllHiddenLeavesTheViewUnfitted) {
    Cut(1, 0, 0, 10, 10);
    Cut(2, 0, 0, 400, 400);
    d.Laser_Data[2].Hide_DraftMode = true;
    Fit(5000);
    EXPECT_EQ(d.Draft_Area_End_mm, (Coordinates_Type{10, 10}));
    EXPECT_EQ(d.WorkSize_mm, 25.0f);

    d.Laser_Data[1].Hide_DraftMode = true;
    d.WorkSize_mm = 500.0f;
    d.GridRate = 0.5f;
    d.Origin_mm = {7, 8};
    // Marker values: with no visible step left, the chain, the view set above and the box of the
    // earlier fit all have to stay as they are.
    Draft_Chain_Values chain{1, 2, 3};
    Draw_Draft(d, env.S, 5000, chain);
    EXPECT_EQ(d.WorkSize_mm, 500.0f);
    EXPECT_EQ(d.GridRate, 0.5f);
    EXPECT_EQ(d.Origin_mm, (Coordinates_Type{7, 8}));
    EXPECT_EQ(chain.ArrowLength, 3.0f);
    EXPECT_EQ(d.Draft_Area_End_mm, (Coordinates_Type{10, 10}));
}

TEST_F(Draft_Drawing, OnlyTypedCodeOrReferenceTextVisibleLeavesTheViewAsItIs) {
    Step(1, Op_Code_Direct);
    Step(2, Op_Reference);
    EXPECT_EQ(Fit_Draft(d, env.S, 5000, 600.0f).Outcome, Draft_Fit_Outcome::Unchanged);
    d.Origin_mm = {3, 4};
    Fit(5000);
    EXPECT_EQ(d.Origin_mm, (Coordinates_Type{3, 4}));
}

TEST_F(Draft_Drawing, AStepOfNoExtentOrATinyFreeAreaGivesAFiniteView) {
    Cut(1, 0, 0, 0, 0);  // "G01X0.Y0." read from an NC program
    Fit(5000);
    EXPECT_EQ(d.WorkSize_mm, 25.0f);
    EXPECT_EQ(d.Twip_per_mm_org, 200);

    Cut(1, 0, 0, 100, 0);
    // 120 mm on 10 twips is 0.08 twips per millimetre, which would round to 0 and make the work
    // size infinite; hence the lower bound of 1 on the scale.
    const Draft_Fit_Result tiny = Fit_Draft(d, env.S, 10, 600.0f);
    ASSERT_EQ(tiny.Outcome, Draft_Fit_Outcome::Fitted);
    EXPECT_GE(tiny.Fit.Twip_per_mm_org, 1);
    EXPECT_TRUE(std::isfinite(tiny.Fit.WorkSize_mm));
    EXPECT_GT(tiny.Fit.WorkSize_mm, 0.0f);
    EXPECT_EQ(Fit_Draft(d, env.S, 0, 600.0f).Outcome, Draft_Fit_Outcome::Unchanged);
}

TEST_F(Draft_Drawing, ABoxBeyondTheLimitIsCutToIt) {
    Cut(1, 0, 0, 1000, 10);
    // 1000 mm and its margins exceed the limit of 600 mm; 26000 / 600 = 43.33 becomes 43, so the
    // final size, 604.65 mm, can lie a little above the limit.
    Fit(26000);
    // 600 mm, then snapped to a whole number of twips per millimetre.
    EXPECT_EQ(d.Twip_per_mm_org, 43);
    EXPECT_FLOAT_EQ(d.WorkSize_mm, 26000.0f / 43.0f);
}

TEST_F(Draft_Drawing, AnUnknownOperationIsReportedAndNothingIsFitted) {
    Cut(1, 0, 0, 10, 10);
    Step(2, Op_Long_Hole);
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env.Messages.Expect("強制終了", Message_Answer::No);
    // Step 1 is valid and would give 25 mm by itself, so the 500 that has to survive shows that a
    // bad step stops the whole fit and not just its own part.
    d.WorkSize_mm = 500.0f;
    Fit(5000);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_NE(env.Messages.Shown[0].Text.find("Laser_Data(i).Operationの値"), std::string::npos);
    EXPECT_EQ(d.WorkSize_mm, 500.0f);
}

// ---- Dimension chains -----------------------------------------------------------------------

TEST_F(Draft_Drawing, ReferenceLinesAreSortedAndMergedFromLineOne) {
    Lines(Reference_Axis::X, {30, 10, 10, -5});
    d.BasicLine_mm[0].X = 999;  // the processing origin takes no part
    EXPECT_EQ(Draft_Reference_Positions(d, Reference_Axis::X), (std::vector<float>{-5, 10, 30}));
}

TEST_F(Draft_Drawing, EqualLinesGiveOneDimensionAndALineOutsideTheBoxTakesNoPart) {
    Cut(1, 0, 0, 100, 50);
    const Draft_Chain_Values chain = Fit(5000);
    // The two 10s merge and 150 lies beyond the box's 100, so 10 and 30 remain, 20 apart; the
    // single Y line has no partner.
    Lines(Reference_Axis::X, {10, 10, 30, 150});
    Lines(Reference_Axis::Y, {20});
    const auto dims = Draft_Dimensions(d, env.S, chain, [](const std::string&) { return Text_Extent_twip{}; });
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_EQ(dims[0].Text, "20");
}

TEST_F(Draft_Drawing, TwoLinesPerAxisGiveOneDimensionEachAndOneLineNone) {
    Cut(1, 0, 0, 100, 50);
    const Draft_Chain_Values chain = Fit(5000);
    Lines(Reference_Axis::X, {0, 12.5f});
    Lines(Reference_Axis::Y, {0, 50});
    auto dims = Draft_Dimensions(d, env.S, chain, {});
    ASSERT_EQ(dims.size(), 2u);
    EXPECT_EQ(dims[0].Text, "12.5");
    EXPECT_EQ(dims[1].Text, "50");
    Lines(Reference_Axis::X, {0});
    Lines(Reference_Axis::Y, {0});
    EXPECT_TRUE(Draft_Dimensions(d, env.S, chain, {}).empty());
}

TEST_F(Draft_Drawing, AHorizontalDimensionHasItsLineTwoArrowsAndTheTextBelowTheRightArrow) {
    Cut(1, 0, 0, 100, 50);
    const Draft_Chain_Values chain = Fit(5000);
    Lines(Reference_Axis::X, {0, 100});
    testing::Recording_Surface picture;
    Draw_Draft_BasicLineCoordinates(d, env.S, picture, chain);
    // One line, two strokes for each arrow, and the text. At 42 twips per millimetre the origin is
    // at 500 across, so 100 mm ends at 4700; the line lies 5.952 mm, or 250 twips, below the
    // origin's 4500, at 4750.
    ASSERT_EQ(picture.Figures.size(), 6u);
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1.0; };
    const testing::Recorded_Figure& line = picture.Figures[0];
    EXPECT_TRUE(near(line.X1, 500) && near(line.X2, 4700) && near(line.Y1, 4750) && near(line.Y2, 4750))
        << line.X1 << " " << line.X2 << " " << line.Y1;
    const testing::Recorded_Figure& up_left = picture.Figures[1];
    EXPECT_TRUE(near(up_left.X2, 534) && near(up_left.Y2, 4730)) << up_left.X2 << " " << up_left.Y2;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(picture.Figures[static_cast<std::size_t>(i)].Colour, Draft_Dimension_Colour);
        EXPECT_EQ(picture.Figures[static_cast<std::size_t>(i)].Mode, Draw_Mode::Blackness);
    }
    const testing::Recorded_Figure& text = picture.Figures[5];
    EXPECT_EQ(text.Figure, testing::Recorded_Figure::Print);
    EXPECT_EQ(text.Text, "100");
    // Three characters of 90 twips, centred on 2600, the middle of 500 and 4700.
    EXPECT_TRUE(near(text.X1, 2600 - 3 * 90 / 2.0)) << text.X1;
    EXPECT_EQ(text.Y1, picture.Figures[4].Y2);
    EXPECT_EQ(picture.Mode, Draw_Mode::Copy_Pen);
    EXPECT_EQ(picture.Style, Draw_Style::Solid);
}

TEST_F(Draft_Drawing, AVerticalDimensionEndsItsTextAtTheArrowsLeftTips) {
    Cut(1, 0, 0, 100, 50);
    const Draft_Chain_Values chain = Fit(5000);
    Lines(Reference_Axis::Y, {0, 50});
    testing::Recording_Surface picture;
    Draw_Draft_BasicLineCoordinates(d, env.S, picture, chain);
    ASSERT_EQ(picture.Figures.size(), 6u);
    const testing::Recorded_Figure& text = picture.Figures[5];
    EXPECT_EQ(text.Text, "50");
    EXPECT_DOUBLE_EQ(text.X1, picture.Figures[2].X2 - 2 * 90);
    const double middle = (picture.Figures[0].Y1 + picture.Figures[0].Y2) / 2;
    EXPECT_NEAR(text.Y1, middle - 90, 0.5);
}

TEST_F(Draft_Drawing, TextNearTheRightEdgeOfATallPictureIsPlacedWithoutOverflow) {
    Cut(1, 0, 0, 100, 100);
    const Draft_Chain_Values chain = Fit(30000);
    // At 250 twips per millimetre these lines lie at 27750 and 28000. Their sum, 55750, does not
    // fit a signed 16-bit integer, so the middle must not be worked out in one; a middle above
    // 16384 shows that the case is reached.
    Lines(Reference_Axis::X, {99, 100});
    const auto dims = Draft_Dimensions(d, env.S, chain, [](const std::string&) { return Text_Extent_twip{100, 100}; });
    ASSERT_EQ(dims.size(), 1u);
    const double middle = (dims[0].Strokes[0].X1 + dims[0].Strokes[0].X2) / 2;
    EXPECT_GT(middle, 16384);
    EXPECT_NEAR(dims[0].Text_Left, middle - 50, 0.5);
}

}  // namespace
}  // namespace marvok
