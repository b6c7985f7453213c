/*
 * Draws and erases reference lines on a recording surface and checks two results: the figures that
 * reach the picture and the shown mark kept per line and axis in BasicLine_Attribute. In the
 * design view lines are XOR figures and the mark follows them, so drawing and erasing must stay
 * paired. In the drawing view lines are plain black and the marks stay as they were. Positions are
 * millimetres times Twip_per_mm, less the start of the viewed area in the drawing view.
 */
#include <gtest/gtest.h>

#include "engine/basic_line_test_env.h"
#include "engine/reference_lines/basic_line_drawing.h"

namespace marvok {
namespace {

using testing::Line_Env;
using testing::Recorded_Figure;

struct Line_Drawing : ::testing::Test {
    Line_Env env;
    Definition& d = env.d();
    void SetUp() override {
        env.X_Lines({10.0f, 10.0f});  // lines 2 and 3 at the same place
        Addition_BasicLine(d, env.S, Reference_Axis::Y, 20.0f);  // Y line 2
        // Whatever the set-up recorded is dropped, so each test counts only its own figures.
        env.Surface.Figures.clear();
    }
};

// A second XOR pass over the same pixels restores them, so the erase must repeat the coordinates,
// mode and colour exactly; any difference would leave traces of both lines.
TEST_F(Line_Drawing, DrawThenEraseDrawsTheSameXorLineTwiceAndLeavesItNotShown) {
    DrawBasicLine(d, env.S, Reference_Axis::X, 2, "Draw");
    EXPECT_TRUE(d.BasicLine_Attribute[2].X);
    DrawBasicLine(d, env.S, Reference_Axis::X, 2, "Erase");
    EXPECT_FALSE(d.BasicLine_Attribute[2].X);
    ASSERT_EQ(env.Surface.Figures.size(), 2u);
    const Recorded_Figure& f = env.Surface.Figures[0];
    EXPECT_EQ(f.Mode, Draw_Mode::Xor_Pen);
    EXPECT_EQ(f.Style, Draw_Style::Solid);
    EXPECT_EQ(f.Colour, 0x108000);
    // Vertically across the work area at 10 mm from the origin.
    EXPECT_EQ(f.X1, 10 * d.Twip_per_mm);
    EXPECT_EQ(f.X2, f.X1);
    EXPECT_EQ(f.Y1, 0);
    EXPECT_EQ(f.Y2, env.Window.Picture_Height);
    const Recorded_Figure& g = env.Surface.Figures[1];
    EXPECT_EQ(std::tie(g.X1, g.Y1, g.X2, g.Y2, g.Mode, g.Colour), std::tie(f.X1, f.Y1, f.X2, f.Y2, f.Mode, f.Colour));
    // The pen is left at copy, solid.
    EXPECT_EQ(env.Surface.Mode, Draw_Mode::Copy_Pen);
    EXPECT_EQ(env.Surface.Style, Draw_Style::Solid);
}

TEST_F(Line_Drawing, AYLineGoesAcrossTheWorkAreaAndTheCentreLineIsGreen) {
    DrawBasicLine(d, env.S, Reference_Axis::Y, 2, "Draw");
    DrawBasicLine(d, env.S, Reference_Axis::X, 1, "Draw");
    ASSERT_EQ(env.Surface.Figures.size(), 2u);
    const Recorded_Figure& y = env.Surface.Figures[0];
    // Picture Y runs downwards while job Y runs upwards, so 20 mm is taken off the picture height.
    EXPECT_EQ(y.Y1, env.Window.Picture_Height - 20 * d.Twip_per_mm);
    EXPECT_EQ(y.Y2, y.Y1);
    EXPECT_EQ(y.X1, 0);
    EXPECT_EQ(y.X2, static_cast<int16_t>(d.WorkSize_mm * d.Twip_per_mm));
    EXPECT_EQ(env.Surface.Figures[1].Colour, 0x10FF00);
}

TEST_F(Line_Drawing, ALineUnderAnotherShownLineIsNotDrawnButCountsAsShown) {
    DrawBasicLine(d, env.S, Reference_Axis::X, 2, "Draw");
    DrawBasicLine(d, env.S, Reference_Axis::X, 3, "Draw");
    EXPECT_EQ(env.Surface.Figures.size(), 1u);
    EXPECT_TRUE(d.BasicLine_Attribute[3].X);
}

TEST_F(Line_Drawing, TheOriginLineIsNeverDrawnButItsMarkIsKept) {
    DrawBasicLine(d, env.S, Reference_Axis::X, 0, "Draw");
    EXPECT_TRUE(env.Surface.Figures.empty());
    EXPECT_TRUE(d.BasicLine_Attribute[0].X);
}

TEST_F(Line_Drawing, WithTheDisplayOffNothingIsDrawnOrMarked) {
    env.Window.DisplayBasicLine = 0;
    DrawBasicLine(d, env.S, Reference_Axis::X, 2, "Draw");
    DrawBasicLine(d, env.S, Reference_Axis::X, 1, "Erase");
    EXPECT_TRUE(env.Surface.Figures.empty());
    EXPECT_FALSE(d.BasicLine_Attribute[2].X);
}

TEST_F(Line_Drawing, TheDrawingViewDrawsBlackAndMarksNothing) {
    env.Window.Set_ToolBarModeDesign(false);
    DrawBasicLine(d, env.S, Reference_Axis::X, 1, "Draw");
    DrawBasicLine(d, env.S, Reference_Axis::X, 2, "Draw");
    d.Draft_Area_Start_mm.X = 15.0f;  // line 2 now lies left of the viewed area
    DrawBasicLine(d, env.S, Reference_Axis::X, 2, "Draw");
    ASSERT_EQ(env.Surface.Figures.size(), 2u);
    EXPECT_EQ(env.Surface.Figures[0].Mode, Draw_Mode::Blackness);
    EXPECT_EQ(env.Surface.Figures[0].Style, Draw_Style::Dash_Dot);
    EXPECT_EQ(env.Surface.Figures[1].Mode, Draw_Mode::Blackness);
    EXPECT_EQ(env.Surface.Figures[1].Style, Draw_Style::Solid);
    EXPECT_FALSE(d.BasicLine_Attribute[1].X);
    EXPECT_FALSE(d.BasicLine_Attribute[2].X);
}

TEST_F(Line_Drawing, TheDrawingViewLeavesOutALineBeyondItsPictureWithoutAWarning) {
    env.Window.Set_ToolBarModeDesign(false);
    // Fitted to a few steps near the origin, 450 mm lies far beyond what a
    // position on the picture can hold.
    d.Twip_per_mm = 200.0f;
    Addition_BasicLine(d, env.S, Reference_Axis::X, 450.0f);
    Addition_BasicLine(d, env.S, Reference_Axis::Y, 450.0f);
    env.Surface.Figures.clear();
    // The counter is the highest index in use, so it names the line just added.
    DrawBasicLine(d, env.S, Reference_Axis::X, d.BasicLineX_Counter, "Draw");
    DrawBasicLine(d, env.S, Reference_Axis::Y, d.BasicLineY_Counter, "Draw");
    DrawBasicLine(d, env.S, Reference_Axis::X, 2, "Draw");
    ASSERT_EQ(env.Surface.Figures.size(), 1u);
    EXPECT_EQ(env.Surface.Figures[0].X1, 10 * 200);
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST_F(Line_Drawing, AnUnknownWordIsAProgrammingError) {
    env.Expect_Programming_Error();
    DrawBasicLine(d, env.S, Reference_Axis::Y, 2, "Hide");
    EXPECT_NE(env.Programming_Error_Text().find("Draw_Eraseの値"), std::string::npos);
    EXPECT_NE(env.Programming_Error_Text().find("Operate_Laser_Data:DrawBasicLine (02)"), std::string::npos);
}

}  // namespace
}  // namespace marvok
