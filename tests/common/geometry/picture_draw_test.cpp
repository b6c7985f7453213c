#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/geometry/picture_draw.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Recorded_Figure;
using testing::Test_Env;

constexpr float Pi = 3.14159274f;

struct PictureDraw_Test : ::testing::Test {
    Test_Env env;
    PictureDraw& picture = env.d().PictureDraw_Object;

    void SetUp() override {
        // 52 twips to the millimetre, origin in the lower-left corner of a
        // 26000-twip picture.
        env.d().Twip_per_mm = 52;
        env.Parent.Picture_Height = 26000;
    }
    void Figure(const std::string& code, bool design) {
        picture.Let_OPCode(env.d(), env.S, code);
        picture.Let_ModeDesign(env.d(), env.S, design);
        picture.Let_OPColor(env.d(), env.S, 0x00FF00);
    }
    void Points(int16_t xs, int16_t ys, int16_t xe, int16_t ye, int16_t xc, int16_t yc, int16_t r) {
        picture.Let_XStart(env.d(), env.S, xs);
        picture.Let_YStart(env.d(), env.S, ys);
        picture.Let_XEnd(env.d(), env.S, xe);
        picture.Let_YEnd(env.d(), env.S, ye);
        picture.Let_XCenter(env.d(), env.S, xc);
        picture.Let_YCenter(env.d(), env.S, yc);
        picture.Let_Radius(env.d(), env.S, r);
    }
    void Expect_Declined_Programming_Error() {
        env.d().Marvok_Initialized_Flag = true;
        env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
        env.Messages.Expect("強制終了", Message_Answer::No);
    }
    // The pen a previous caller left behind.
    void Leave_Odd_Pen() {
        env.Surface.Set_DrawMode(Draw_Mode::Blackness);
        env.Surface.Set_DrawStyle(Draw_Style::Dash_Dot);
        env.Surface.Set_DrawWidth(5);
        env.Surface.Pen_Changes = 0;
    }
    void Expect_Odd_Pen_Untouched() {
        EXPECT_EQ(env.Surface.Pen_Changes, 0);
        EXPECT_EQ(env.Surface.Mode, Draw_Mode::Blackness);
        EXPECT_EQ(env.Surface.Style, Draw_Style::Dash_Dot);
        EXPECT_EQ(env.Surface.Width, 5);
    }
    void Expect_Pen_Restored() {
        EXPECT_EQ(env.Surface.Mode, Draw_Mode::Copy_Pen);
        EXPECT_EQ(env.Surface.Style, Draw_Style::Solid);
        EXPECT_EQ(env.Surface.Width, 1);
    }
};

TEST_F(PictureDraw_Test, DesignModeDrawsWithAnExclusiveOrPenOnePixelWide) {
    Leave_Odd_Pen();
    Figure("Line", true);
    Points(100, 200, 3000, 4000, 0, 0, 0);
    picture.Draw(env.d(), env.S);
    ASSERT_EQ(env.Surface.Figures.size(), 1u);
    const Recorded_Figure& f = env.Surface.Figures[0];
    EXPECT_EQ(f.Figure, Recorded_Figure::Line);
    EXPECT_EQ(f.Mode, Draw_Mode::Xor_Pen);
    EXPECT_EQ(f.Width, 1);
    EXPECT_EQ(f.Colour, 0x00FF00);
    EXPECT_EQ((std::array{f.X1, f.Y1, f.X2, f.Y2}), (std::array{100.0, 200.0, 3000.0, 4000.0}));
    Expect_Pen_Restored();
}

TEST_F(PictureDraw_Test, DrawingViewDrawsBlackThreePixelsWideInAnyColour) {
    Figure("Circle", false);
    Points(0, 0, 0, 0, 5000, 6000, 700);
    picture.Draw(env.d(), env.S);
    ASSERT_EQ(env.Surface.Figures.size(), 1u);
    const Recorded_Figure& f = env.Surface.Figures[0];
    EXPECT_EQ(f.Figure, Recorded_Figure::Circle);
    EXPECT_EQ(f.Mode, Draw_Mode::Blackness);
    EXPECT_EQ(f.Width, 3);
    EXPECT_EQ((std::array{f.X1, f.Y1, f.Radius}), (std::array{5000.0, 6000.0, 700.0}));
    Expect_Pen_Restored();
}

TEST_F(PictureDraw_Test, NoLineDrawsNothingAndLeavesThePenAsItWas) {
    for (bool design : {true, false}) {
        Leave_Odd_Pen();
        Figure("NoLine", design);
        picture.Draw(env.d(), env.S);
        EXPECT_TRUE(env.Surface.Figures.empty());
        Expect_Odd_Pen_Untouched();
    }
}

TEST_F(PictureDraw_Test, PropertiesKeepTheirValuesBetweenFigures) {
    Figure("Line", true);
    Points(10, 20, 30, 40, 0, 0, 0);
    picture.Draw(env.d(), env.S);
    picture.Let_XEnd(env.d(), env.S, 99);
    picture.Draw(env.d(), env.S);
    ASSERT_EQ(env.Surface.Figures.size(), 2u);
    EXPECT_EQ(env.Surface.Figures[1].X1, 10.0);
    EXPECT_EQ(env.Surface.Figures[1].Y2, 40.0);
    EXPECT_EQ(env.Surface.Figures[1].X2, 99.0);
    EXPECT_EQ(env.Surface.Figures[1].Colour, 0x00FF00);
}

// Around (X, Y) with radius R, from (X + R, Y) to (X, Y + R): the end point
// lies below the centre on the screen.
TEST_F(PictureDraw_Test, ArcsGoCounterClockwiseFromTheRightAngle) {
    constexpr int16_t X = 13000, Y = 13000, R = 1040;
    struct Case {
        const char* code;
        float from, to;
    };
    // Counter-clockwise: 0 to 3π/2, three quarters through the top and the
    // left. Clockwise: the same primitive from 3π/2 to 0, the remaining
    // quarter through the lower right.
    for (const Case& c : {Case{"ArcReverse", 0.0f, 3 * Pi / 2}, Case{"ArcForward", 3 * Pi / 2, 0.0f}}) {
        env.Surface.Figures.clear();
        Figure(c.code, true);
        Points(X + R, Y, X, Y + R, X, Y, R);
        picture.Draw(env.d(), env.S);
        ASSERT_EQ(env.Surface.Figures.size(), 1u) << c.code;
        const Recorded_Figure& f = env.Surface.Figures[0];
        EXPECT_EQ(f.Figure, Recorded_Figure::Arc);
        EXPECT_EQ((std::array{f.X1, f.Y1, f.Radius}), (std::array{13000.0, 13000.0, 1040.0}));
        EXPECT_FLOAT_EQ(static_cast<float>(f.Start_Angle), c.from) << c.code;
        EXPECT_FLOAT_EQ(static_cast<float>(f.End_Angle), c.to) << c.code;
        EXPECT_EQ(f.Mode, Draw_Mode::Xor_Pen);
        Expect_Pen_Restored();
    }
}

TEST_F(PictureDraw_Test, AnArcEndOnItsCentreIsAProgrammingErrorAndLeavesThePen) {
    struct Case {
        const char* code;
        bool start_on_centre;
        const char* place;
        const char* description;
    };
    const Case cases[] = {
        {"ArcReverse", true, "PictureDraw:Draw (01)", "円弧の角度(ﾗｼﾞｱﾝ)の計算(反時計回り:始点)"},
        {"ArcReverse", false, "PictureDraw:Draw (02)", "円弧の角度(ﾗｼﾞｱﾝ)の計算(反時計回り:終点)"},
        {"ArcForward", false, "PictureDraw:Draw (03)", "円弧の角度(ﾗｼﾞｱﾝ)の計算(時計回り:始点)"},
        {"ArcForward", true, "PictureDraw:Draw (04)", "円弧の角度(ﾗｼﾞｱﾝ)の計算(時計回り:終点)"},
    };
    for (const Case& c : cases) {
        env.Messages.Shown.clear();
        Leave_Odd_Pen();
        Expect_Declined_Programming_Error();
        Figure(c.code, true);
        if (c.start_on_centre) {
            Points(5000, 5000, 6000, 5000, 5000, 5000, 1000);
        } else {
            Points(6000, 5000, 5000, 5000, 5000, 5000, 1000);
        }
        picture.Draw(env.d(), env.S);
        ASSERT_TRUE(env.Messages.All_Expected_Shown()) << c.place;
        const std::string& text = env.Messages.Shown[0].Text;
        EXPECT_NE(text.find(std::string("ｴﾗｰ内容  ") + c.description), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("発生場所 ") + c.place), std::string::npos) << text;
        EXPECT_TRUE(env.Surface.Figures.empty());
        Expect_Odd_Pen_Untouched();
    }
}

TEST_F(PictureDraw_Test, CircleCutAddsTheSmallCircleOnlyInDesignMode) {
    Figure("TruthDoubleCircle", true);
    Points(0, 0, 0, 0, 4000, 3000, 101);
    picture.Draw(env.d(), env.S);
    ASSERT_EQ(env.Surface.Figures.size(), 2u);
    const Recorded_Figure& small = env.Surface.Figures[0];
    EXPECT_EQ((std::array{small.X1, small.Y1, small.Radius}), (std::array{4050.5, 3000.0, 50.5}));
    const Recorded_Figure& big = env.Surface.Figures[1];
    EXPECT_EQ((std::array{big.X1, big.Y1, big.Radius}), (std::array{4000.0, 3000.0, 101.0}));

    env.Surface.Figures.clear();
    Figure("TruthDoubleCircle", false);
    picture.Draw(env.d(), env.S);
    ASSERT_EQ(env.Surface.Figures.size(), 1u);
    EXPECT_EQ(env.Surface.Figures[0].Radius, 101.0);
    EXPECT_EQ(env.Surface.Figures[0].Mode, Draw_Mode::Blackness);
}

TEST_F(PictureDraw_Test, CodesAreCaseSensitive) {
    for (const char* code : {"line", "", "Arc"}) {
        env.Messages.Shown.clear();
        Leave_Odd_Pen();
        Expect_Declined_Programming_Error();
        Figure(code, true);
        picture.Draw(env.d(), env.S);
        ASSERT_TRUE(env.Messages.All_Expected_Shown()) << code;
        const std::string& text = env.Messages.Shown[0].Text;
        EXPECT_NE(text.find("ｴﾗｰ内容  OPCodeﾌﾟﾛﾊﾟﾃｨの設定"), std::string::npos) << text;
        EXPECT_NE(text.find("発生場所 PictureDraw:Draw (05)"), std::string::npos) << text;
        EXPECT_TRUE(env.Surface.Figures.empty());
        Expect_Odd_Pen_Untouched();
    }
}

TEST_F(PictureDraw_Test, TracesEveryPropertyAndTheDrawing) {
    env.Trace_On();
    picture.Let_OPCode(env.d(), env.S, "Line");
    picture.Let_OPColor(env.d(), env.S, 16776960);
    picture.Let_Radius(env.d(), env.S, -7);
    picture.Let_ModeDesign(env.d(), env.S, true);
    picture.Draw(env.d(), env.S);
    EXPECT_EQ(env.Trace_Log.Lines,
              (std::vector<std::string>{
                  "[PictureDraw:Let OPCode] Op_code = Line", "[PictureDraw:Let OPCode] End Property",
                  "[PictureDraw:Let OPColor] Op_Color = 16776960", "[PictureDraw:Let OPColor] End Property",
                  "[PictureDraw:Let Radius] R_Radius = -7", "[PictureDraw:Let Radius] End Property",
                  "[PictureDraw:Let ModeDesign] T_ModeDesign = True", "[PictureDraw:Let ModeDesign] End Property",
                  "[PictureDraw:Draw] ", "[PictureDraw:Draw] End Sub"}));
}

}  // namespace
}  // namespace marvok
