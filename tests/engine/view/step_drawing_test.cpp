/*
 * Checks that Draw_Laser_Data turns one recorded step into the right lines, circles and arcs. Each
 * test fills a slot of the job's step list, draws it by index, and reads back what the fake
 * surface recorded: shape, twip coordinates, pen colour, mode and width. The view mode decides the
 * pen, and coordinates past the 16-bit twip range are cut rather than reported. Unknown operations
 * and bad indices must end in error messages, which a test has to announce before it draws.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/view/step_drawing.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Recorded_Figure;
using testing::Test_Env;

// Origin (30, 20) mm, 52 twips to the millimetre, a 26000-twip picture.
struct Step_Drawing_Test : ::testing::Test {
    Test_Env env;
    void SetUp() override {
        // A point maps to X = (x + 30) * 52 and Y = 26000 - (y + 20) * 52, since picture Y grows
        // downwards. The exact twip values in the tests depend on these numbers.
        env.d().Twip_per_mm = 52;
        env.d().Origin_mm = {30, 20};
        env.Parent.Picture_Height = 26000;
        // Three different colours, so the recorded colour tells which rule picked it.
        env.d().SelectedColor = 0x0000FF;
        env.d().NOPColor = 0x00FF00;
        env.d().OPColor = 0xFF0000;
    }
    Laser_Data_Type& Step(int i) { return env.d().Laser_Data[static_cast<std::size_t>(i)]; }
    void Set(int i, int16_t operation) {
        // The slot is cleared first, so Selected or Hide_DraftMode from an earlier case cannot
        // leak into the next. Set those flags after calling Set.
        Step(i) = {};
        Step(i).Operation = operation;
        Step(i).Start_mm = {0, 0};
        Step(i).End_mm = {10, 20};
        Step(i).Center_mm = {5, 5};
        Step(i).Radius_mm = 10;
    }
    const std::vector<Recorded_Figure>& Figures() { return env.Surface.Figures; }
    void Draw(int i) { Draw_Laser_Data(env.d(), env.S, static_cast<int16_t>(i)); }
    // Call this before Draw. It announces the two messages in the order they appear: the
    // programming error, then the forced termination, which is answered with No.
    void Expect_Declined_Programming_Error() {
        env.d().Marvok_Initialized_Flag = true;
        env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
        env.Messages.Expect("強制終了", Message_Answer::No);
    }
};

TEST_F(Step_Drawing_Test, DesignModeColoursBySelectionAndOperation) {
    struct Case {
        int16_t operation;
        bool selected;
        Colour_Value colour;
    };
    // Selection wins over the operation. Otherwise a straight move takes NOPColor and every other
    // figure here takes OPColor.
    const Case cases[] = {
        {Op_Straight_Move, false, 0x00FF00}, {Op_Straight_Move, true, 0x0000FF},
        {Op_Straight_Cut, false, 0xFF0000},  {Op_Straight_Cut, true, 0x0000FF},
        {Op_Circle, false, 0xFF0000},        {Op_Arc_CCW, true, 0x0000FF},
        {Op_Arc_CW, false, 0xFF0000},        {Op_Circle_Cut, false, 0xFF0000},
    };
    for (const Case& c : cases) {
        env.Surface.Figures.clear();
        Set(1, c.operation);
        Step(1).Selected = c.selected;
        Draw(1);
        // Without this check an operation that drew nothing would pass, because the loop below
        // would have no figures to look at.
        ASSERT_FALSE(Figures().empty()) << c.operation;
        for (const Recorded_Figure& f : Figures()) {
            EXPECT_EQ(f.Colour, c.colour) << c.operation << (c.selected ? " selected" : "");
            EXPECT_EQ(f.Mode, Draw_Mode::Xor_Pen);
            EXPECT_EQ(f.Width, 1);
        }
    }
}

TEST_F(Step_Drawing_Test, EachOperationDrawsItsFigure) {
    struct Case {
        int16_t operation;
        std::vector<Recorded_Figure::Kind> figures;
    };
    // A circle cut gives two circles. The direct-code and reference steps draw nothing, and that
    // is valid: unlike an unknown operation, they must not raise a message.
    const Case cases[] = {
        {Op_Straight_Move, {Recorded_Figure::Line}}, {Op_Straight_Cut, {Recorded_Figure::Line}},
        {Op_Circle, {Recorded_Figure::Circle}},      {Op_Arc_CCW, {Recorded_Figure::Arc}},
        {Op_Arc_CW, {Recorded_Figure::Arc}},         {Op_Circle_Cut, {Recorded_Figure::Circle, Recorded_Figure::Circle}},
        {Op_Code_Direct, {}},                        {Op_Reference, {}},
    };
    for (const Case& c : cases) {
        env.Surface.Figures.clear();
        Set(1, c.operation);
        Step(1).Start_mm = {5, 15};  // a point on the circle, so arcs have angles
        Step(1).End_mm = {15, 5};
        Draw(1);
        ASSERT_EQ(Figures().size(), c.figures.size()) << c.operation;
        for (std::size_t k = 0; k < c.figures.size(); ++k) EXPECT_EQ(Figures()[k].Figure, c.figures[k]);
    }
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST_F(Step_Drawing_Test, PointsBecomeTwipsOfThePicture) {
    Set(1, Op_Straight_Cut);
    Step(1).Start_mm = {0, 0};
    Step(1).End_mm = {10, -5};
    Draw(1);
    ASSERT_EQ(Figures().size(), 1u);
    const Recorded_Figure& f = Figures()[0];
    // Start (0, 0) gives 30 * 52 = 1560 and 26000 - 20 * 52 = 24960; end (10, -5) gives 40 * 52 =
    // 2080 and 26000 - 15 * 52 = 25220.
    EXPECT_EQ((std::array{f.X1, f.Y1, f.X2, f.Y2}), (std::array{1560.0, 24960.0, 2080.0, 25220.0}));

    env.Surface.Figures.clear();
    Set(2, Op_Circle);
    // The centre cancels the origin, so it lands on X 0 and at the bottom of the picture, Y 26000.
    // The radius is only scaled: 10.5 * 52 = 546.
    Step(2).Center_mm = {-30, -20};
    Step(2).Radius_mm = 10.5f;
    Draw(2);
    ASSERT_EQ(Figures().size(), 1u);
    EXPECT_EQ((std::array{Figures()[0].X1, Figures()[0].Y1, Figures()[0].Radius}), (std::array{0.0, 26000.0, 546.0}));
}

TEST_F(Step_Drawing_Test, DrawingViewIsBlackThreeWideAndKeepsTheColourProperty) {
    Set(1, Op_Straight_Cut);
    Step(1).Selected = true;
    Draw(1);  // design mode: the selection colour
    // Leaves design mode, which is what the tests run in unless they switch it off.
    env.Parent.Set_ToolBarModeDesign(false);
    env.Surface.Figures.clear();
    Set(2, Op_Circle);
    Draw(2);
    ASSERT_EQ(Figures().size(), 1u);
    EXPECT_EQ(Figures()[0].Mode, Draw_Mode::Blackness);
    EXPECT_EQ(Figures()[0].Width, 3);
    EXPECT_EQ(Figures()[0].Colour, 0x0000FF) << "the colour stays as the last step left it";
    // An unselected straight move still sets its colour in the drawing view.
    env.Surface.Figures.clear();
    Set(3, Op_Straight_Move);
    Draw(3);
    EXPECT_EQ(Figures().at(0).Colour, 0x00FF00);
    // After the step the pen is back to copy mode and width 1, so later drawing does not inherit
    // the black, three-wide pen.
    EXPECT_EQ(env.Surface.Mode, Draw_Mode::Copy_Pen);
    EXPECT_EQ(env.Surface.Width, 1);
}

TEST_F(Step_Drawing_Test, StepsHiddenForTheDrawingViewAreDrawnOnlyInDesignMode) {
    Set(1, Op_Straight_Move);
    Step(1).Hide_DraftMode = true;
    Draw(1);
    EXPECT_EQ(Figures().size(), 1u);
    env.Parent.Set_ToolBarModeDesign(false);
    env.Surface.Pen_Changes = 0;
    Draw(1);
    // The figures were not cleared, so the count staying at 1 means the second call added nothing.
    EXPECT_EQ(Figures().size(), 1u);
    EXPECT_EQ(env.Surface.Pen_Changes, 0) << "the primitive is called with NoLine";
}

// Design mode draws with an Xor pen, where repeating an identical figure removes it from the
// screen. Any difference between the two passes would leave traces behind.
TEST_F(Step_Drawing_Test, DrawingTwiceGivesTheSameFigureTwice) {
    Set(1, Op_Arc_CW);
    Step(1).Start_mm = {5, 15};
    Step(1).End_mm = {15, 5};
    Draw(1);
    Draw(1);
    ASSERT_EQ(Figures().size(), 2u);
    const Recorded_Figure& a = Figures()[0];
    const Recorded_Figure& b = Figures()[1];
    // The colour is cast to double because std::array deduces a single element type.
    EXPECT_EQ((std::array{a.X1, a.Y1, a.Radius, a.Start_Angle, a.End_Angle, double(a.Colour)}),
              (std::array{b.X1, b.Y1, b.Radius, b.Start_Angle, b.End_Angle, double(b.Colour)}));
}

TEST_F(Step_Drawing_Test, FarCoordinatesAreClippedSilently) {
    // X40000. from an NC program, far beyond the 16-bit twip range.
    Set(1, Op_Straight_Cut);
    // In twips this line is Y = X + 23400. It meets the lower limit 32767 at X = 9367 and the left
    // limit -32768 at Y = -9368, which are the two ends expected below.
    Step(1).Start_mm = {40000, -40000};
    Step(1).End_mm = {-40000, 40000};
    Draw(1);
    Set(2, Op_Circle);
    Step(2).Radius_mm = 1000;
    Draw(2);
    ASSERT_GT(Figures().size(), 2u);
    // The line is cut where it leaves the range, so that what shows keeps
    // its slope: both ends lie on its true line, one twip to one twip.
    EXPECT_EQ((std::array{Figures()[0].X1, Figures()[0].Y1, Figures()[0].X2, Figures()[0].Y2}),
              (std::array{9367.0, 32767.0, -32768.0, -9368.0}));
    // The circle's radius of 52000 twips is past the range: its true circle
    // about (1820, 24700) is drawn in chords across the top of the range,
    // from its right edge to its left.
    for (std::size_t k = 1; k < Figures().size(); ++k) {
        const Recorded_Figure& f = Figures()[k];
        ASSERT_EQ(f.Figure, Recorded_Figure::Line) << k;
        EXPECT_NEAR(std::hypot(f.X2 - 1820.0, f.Y2 - 24700.0), 52000.0, 4.0) << k;
        // Figure 0 is the straight line, so the chords start at 1 and only from the second one on
        // is there a previous chord to join.
        if (k > 1) {
            EXPECT_EQ((std::array{f.X1, f.Y1}), (std::array{Figures()[k - 1].X2, Figures()[k - 1].Y2})) << k;
        }
    }
    EXPECT_NEAR(Figures()[1].X1, 32767.0, 0.01);
    EXPECT_NEAR(Figures().back().X2, -32768.0, 0.01);
    EXPECT_TRUE(env.Messages.Shown.empty());
}

// A program reaching X 780..800 mm at 43 twips to the millimetre, where the
// range ends near 762 mm: the arc's end and its centre clip onto the same
// twip point. Nothing is reported; the two moves that reach back into the
// range are drawn, the steps wholly past it are left out.
TEST_F(Step_Drawing_Test, StepsPastTheRangeDrawWithoutAWordAndThoseWhollyPastItAreLeftOut) {
    env.d().Marvok_Initialized_Flag = true;
    env.d().Twip_per_mm = 43;
    env.d().Origin_mm = {0, 0};
    struct Path_Step {
        int16_t operation;
        Coordinates_Type start, end, centre;
        float radius;
    };
    // Steps 3 to 5 lie wholly beyond 762 mm and vanish, leaving steps 1, 2, 6 and 7 as four
    // figures. Step 2 runs from 100 * 43 = 4300 to the limit 32767, and step 6 comes back from
    // 32767 to 20 * 43 = 860.
    const Path_Step program[] = {
        {Op_Straight_Cut, {20, 20}, {100, 20}, {}, 0},    {Op_Straight_Move, {100, 20}, {780, 50}, {}, 0},
        {Op_Straight_Cut, {780, 50}, {790, 50}, {}, 0},   {Op_Arc_CCW, {790, 50}, {800, 60}, {790, 60}, 10},
        {Op_Straight_Cut, {800, 60}, {800, 100}, {}, 0},  {Op_Straight_Move, {800, 100}, {20, 60}, {}, 0},
        {Op_Straight_Cut, {20, 60}, {100, 60}, {}, 0},
    };
    for (int i = 1; i <= 7; ++i) {
        const Path_Step& p = program[i - 1];
        Set(i, p.operation);
        Step(i).Start_mm = p.start;
        Step(i).End_mm = p.end;
        Step(i).Center_mm = p.centre;
        Step(i).Radius_mm = p.radius;
        Draw(i);
    }
    EXPECT_TRUE(env.Messages.Shown.empty());
    ASSERT_EQ(Figures().size(), 4u);
    for (const Recorded_Figure& f : Figures()) EXPECT_EQ(f.Figure, Recorded_Figure::Line);
    EXPECT_EQ((std::array{Figures()[1].X1, Figures()[1].X2, Figures()[2].X1, Figures()[2].X2}),
              (std::array{4300.0, 32767.0, 32767.0, 860.0}));
}

TEST_F(Step_Drawing_Test, AnOperationWithoutAFigureIsAProgrammingError) {
    // The explicit int16_t gives the braced list one element type, which the loop needs.
    for (int16_t operation : {int16_t{Op_Long_Hole}, int16_t{9}, int16_t{-1}}) {
        // Clearing makes Shown[0] the message of the current operation and not of the one before.
        env.Messages.Shown.clear();
        Set(1, operation);
        Expect_Declined_Programming_Error();
        Draw(1);
        ASSERT_TRUE(env.Messages.All_Expected_Shown());
        const std::string& text = env.Messages.Shown[0].Text;
        EXPECT_NE(text.find("発生場所 Operate_Laser_Data:Draw_Laser_Data (01)"), std::string::npos) << text;
        EXPECT_NE(text.find("ｴﾗｰ内容  加工種類(Laser_Data(target_point).Operation)の設定"), std::string::npos);
        EXPECT_TRUE(Figures().empty());
    }
}

TEST_F(Step_Drawing_Test, AnIndexOutsideTheListIsRefused) {
    Expect_Declined_Programming_Error();
    // No step is set up first, because Step(3001) would itself index outside the list. The number
    // in the message, (02) here and (01) for an unknown operation, tells the two errors apart.
    Draw(3001);
    ASSERT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_NE(env.Messages.Shown[0].Text.find("Draw_Laser_Data (02)"), std::string::npos);
    EXPECT_TRUE(Figures().empty());
}

TEST_F(Step_Drawing_Test, ThePortDrawsTheSameStep) {
    Step_Drawing_Adapter drawing(env.d(), env.S);
    // Services holds the address of a local object, so the port may be used only until this test
    // body ends.
    env.S.Step_Drawing = &drawing;
    Set(4, Op_Straight_Cut);
    env.S.Step_Drawing->Draw_Laser_Data(4);
    ASSERT_EQ(Figures().size(), 1u);
    EXPECT_EQ(Figures()[0].X1, 1560.0);
}

TEST_F(Step_Drawing_Test, TracesItsCall) {
    // A step without a figure is enough, since the entry line with the index and the exit line are
    // written even when nothing is drawn.
    Set(1, Op_Code_Direct);
    env.Trace_On();
    Draw(1);
    // At least two lines are required so that the first and the last are separate entries.
    ASSERT_GE(env.Trace_Log.Lines.size(), 2u);
    EXPECT_EQ(env.Trace_Log.Lines.front(), "[Operate_Laser_Data:Draw_Laser_Data] target_point = 1");
    EXPECT_EQ(env.Trace_Log.Lines.back(), "[Operate_Laser_Data:Draw_Laser_Data] Exit Sub");
}

}  // namespace
}  // namespace marvok
