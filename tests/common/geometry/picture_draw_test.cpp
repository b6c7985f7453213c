#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/geometry/picture_draw.h"
#include "support/case_names.h"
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

// ---- Figures past the drawable range ------------------------------------------------------
//
// At 52 twips to the millimetre on a 26000-twip picture the 16-bit range
// ends near 630 mm to the right and 1130 mm up. The step drawing clips each
// point onto the range and hands over the figure's own millimetres too;
// these tests do the same.

struct Range_Test : PictureDraw_Test {
    static int16_t Clip(double twips) {
        if (twips > 32767.0) return 32767;
        if (twips < -32768.0) return -32768;
        return static_cast<int16_t>(std::lround(twips));
    }
    void Figure_mm(const Figure_Geometry_mm& g) {
        Points(Clip(g.Start.X * 52.0), Clip(26000.0 - g.Start.Y * 52.0), Clip(g.End.X * 52.0),
               Clip(26000.0 - g.End.Y * 52.0), Clip(g.Center.X * 52.0), Clip(26000.0 - g.Center.Y * 52.0),
               Clip(g.Radius * 52.0));
        picture.Let_Figure_mm(env.d(), env.S, g);
    }
};

struct Clipped_Arc_Case {
    const char* Name;
    const char* Code;
    Coordinates_Type Start, End;
    float From, To;
};

struct Clipped_Arc : Range_Test, ::testing::WithParamInterface<Clipped_Arc_Case> {};

// Around (700, 300) mm with radius 400 the centre and the point level with
// it on the right both clip onto (32767, 10400) twips, where they used to
// stop the drawing as an end on its centre. The arc reaches back into the
// range, so it is drawn from its clipped points, at the angles of its ends.
TEST_P(Clipped_Arc, TakesItsAnglesFromItsOwnGeometry) {
    const Clipped_Arc_Case& c = GetParam();
    env.d().Marvok_Initialized_Flag = true;
    Figure(c.Code, true);
    Figure_mm({c.Start, c.End, {700, 300}, 400});
    picture.Draw(env.d(), env.S);
    EXPECT_TRUE(env.Messages.Shown.empty());
    ASSERT_EQ(env.Surface.Figures.size(), 1u);
    const Recorded_Figure& f = env.Surface.Figures[0];
    EXPECT_EQ(f.Figure, Recorded_Figure::Arc);
    EXPECT_EQ((std::array{f.X1, f.Y1, f.Radius}), (std::array{32767.0, 10400.0, 20800.0}));
    EXPECT_FLOAT_EQ(static_cast<float>(f.Start_Angle), c.From);
    EXPECT_FLOAT_EQ(static_cast<float>(f.End_Angle), c.To);
    Expect_Pen_Restored();
}

constexpr Coordinates_Type Right{1100, 300}, Top{700, 700}, Bottom{700, -100};

INSTANTIATE_TEST_SUITE_P(
    EndsClippedOntoTheCentre, Clipped_Arc,
    ::testing::Values(Clipped_Arc_Case{"CounterClockwiseFromThePointOnTheCentre", "ArcReverse", Right, Top, 0.0f, Pi / 2},
                      Clipped_Arc_Case{"CounterClockwiseToThePointOnTheCentre", "ArcReverse", Bottom, Right, 3 * Pi / 2, 0.0f},
                      Clipped_Arc_Case{"ClockwiseToThePointOnTheCentre", "ArcForward", Top, Right, 0.0f, Pi / 2},
                      Clipped_Arc_Case{"ClockwiseFromThePointOnTheCentre", "ArcForward", Right, Bottom, 3 * Pi / 2, 0.0f}),
    testing::Case_Names());

// A radius of 0.004 mm rounds to no twips at all: both ends fall on the
// centre's twip, but the arc itself has its angles.
TEST_F(Range_Test, ASmallArcRoundedOntoItsCentreTakesItsAnglesFromItsOwnGeometry) {
    env.d().Marvok_Initialized_Flag = true;
    Figure("ArcReverse", true);
    Figure_mm({{100.004f, 100}, {100, 100.004f}, {100, 100}, 0.004f});
    picture.Draw(env.d(), env.S);
    EXPECT_TRUE(env.Messages.Shown.empty());
    ASSERT_EQ(env.Surface.Figures.size(), 1u);
    const Recorded_Figure& f = env.Surface.Figures[0];
    EXPECT_EQ((std::array{f.X1, f.Y1, f.Radius}), (std::array{5200.0, 20800.0, 0.0}));
    EXPECT_FLOAT_EQ(static_cast<float>(f.Start_Angle), 0.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(f.End_Angle), Pi / 2);
}

// Within the range the twip points are what is drawn, so the angles still
// come from them: an end a few thousandths off in millimetres, which rounds
// to the same twip, changes nothing of the picture.
TEST_F(Range_Test, WithinTheRangeAnArcTakesItsAnglesFromItsTwipPoints) {
    constexpr int16_t X = 13000, Y = 13000, R = 1040;  // (250, 250) mm, radius 20
    Figure("ArcReverse", true);
    Points(X + R, Y, X, Y + R, X, Y, R);
    picture.Let_Figure_mm(env.d(), env.S, {{270.004f, 250.004f}, {250, 230}, {250, 250}, 20});
    picture.Draw(env.d(), env.S);
    ASSERT_EQ(env.Surface.Figures.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(env.Surface.Figures[0].Start_Angle), 0.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(env.Surface.Figures[0].End_Angle), 3 * Pi / 2);
}

struct On_Centre_Case {
    std::string Name;
    const char* Code;
    bool Start_On_Centre;
    Coordinates_Type Centre;
    const char* Place;
    const char* Description;
};

struct End_On_Centre : Range_Test, ::testing::WithParamInterface<On_Centre_Case> {};

// An end that lies on the centre in the arc's own geometry is a programming
// error wherever the arc lies, and draws nothing.
TEST_P(End_On_Centre, IsStillAProgrammingErrorAndLeavesThePen) {
    const On_Centre_Case& c = GetParam();
    Leave_Odd_Pen();
    Expect_Declined_Programming_Error();
    Figure(c.Code, true);
    const Coordinates_Type other{c.Centre.X + 20, c.Centre.Y};
    Figure_mm({c.Start_On_Centre ? c.Centre : other, c.Start_On_Centre ? other : c.Centre, c.Centre, 20});
    picture.Draw(env.d(), env.S);
    ASSERT_TRUE(env.Messages.All_Expected_Shown());
    const std::string& text = env.Messages.Shown[0].Text;
    EXPECT_NE(text.find(std::string("ｴﾗｰ内容  ") + c.Description), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("発生場所 ") + c.Place), std::string::npos) << text;
    EXPECT_TRUE(env.Surface.Figures.empty());
    Expect_Odd_Pen_Untouched();
}

std::vector<On_Centre_Case> On_Centre_Cases() {
    struct Point_Kind {
        const char* Code;
        bool Start_On_Centre;
        const char* Place;
        const char* Description;
    };
    const Point_Kind kinds[] = {
        {"ArcReverse", true, "PictureDraw:Draw (01)", "円弧の角度(ﾗｼﾞｱﾝ)の計算(反時計回り:始点)"},
        {"ArcReverse", false, "PictureDraw:Draw (02)", "円弧の角度(ﾗｼﾞｱﾝ)の計算(反時計回り:終点)"},
        {"ArcForward", false, "PictureDraw:Draw (03)", "円弧の角度(ﾗｼﾞｱﾝ)の計算(時計回り:始点)"},
        {"ArcForward", true, "PictureDraw:Draw (04)", "円弧の角度(ﾗｼﾞｱﾝ)の計算(時計回り:終点)"},
    };
    const std::pair<const char*, Coordinates_Type> places[] = {{"WithinTheRange", {100, 100}},
                                                               {"PastTheRange", {1000, 100}}};
    std::vector<On_Centre_Case> cases;
    for (const auto& [where, centre] : places)
        for (const Point_Kind& k : kinds)
            cases.push_back({std::string(k.Code) + (k.Start_On_Centre ? "StartOnCentre" : "EndOnCentre") + where,
                             k.Code, k.Start_On_Centre, centre, k.Place, k.Description});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Arcs, End_On_Centre, ::testing::ValuesIn(On_Centre_Cases()), testing::Case_Names());

struct Off_Range_Case {
    std::string Name;
    const char* Code;
    bool Design;
    Figure_Geometry_mm Geometry;
};

struct Wholly_Off_Range : Range_Test, ::testing::WithParamInterface<Off_Range_Case> {};

// Nothing of a figure that misses the range could show in the picture,
// which lies within it. Each of these, drawn from its clipped points, would
// cross the picture: the line from (32767, 26000) to (0, -32768) twips, the
// circles about (32767, 10400) with a radius of 26000.
TEST_P(Wholly_Off_Range, IsLeftOutWithoutAWordAndLeavesThePen) {
    const Off_Range_Case& c = GetParam();
    env.d().Marvok_Initialized_Flag = true;
    Leave_Odd_Pen();
    Figure(c.Code, c.Design);
    Figure_mm(c.Geometry);
    picture.Draw(env.d(), env.S);
    EXPECT_TRUE(env.Messages.Shown.empty());
    EXPECT_TRUE(env.Surface.Figures.empty());
    Expect_Odd_Pen_Untouched();
}

std::vector<Off_Range_Case> Off_Range_Cases() {
    // Circles about (1260, 300) mm with radius 500 reach down to 760 mm.
    const std::pair<const char*, Figure_Geometry_mm> figures[] = {
        {"Line", {{1890, 0}, {0, 2520}, {}, 0}},
        {"Circle", {{}, {}, {1260, 300}, 500}},
        {"ArcReverse", {{1260, 800}, {1260, -200}, {1260, 300}, 500}},
        {"ArcForward", {{1260, -200}, {1260, 800}, {1260, 300}, 500}},
        {"TruthDoubleCircle", {{}, {}, {1260, 300}, 500}},
    };
    std::vector<Off_Range_Case> cases;
    for (bool design : {true, false})
        for (const auto& [code, geometry] : figures)
            cases.push_back({std::string(code) + (design ? "Design" : "DrawingView"), code, design, geometry});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Figures, Wholly_Off_Range, ::testing::ValuesIn(Off_Range_Cases()), testing::Case_Names());

struct Partly_Case {
    const char* Name;
    const char* Code;
    Figure_Geometry_mm Geometry;
    std::vector<Recorded_Figure> Expected;
};

struct Partly_In_Range : Range_Test, ::testing::WithParamInterface<Partly_Case> {};

// A figure that reaches into the range is drawn: a line cut where it leaves
// the range, on its own slope; a circle, as before, about its centre clipped
// onto the range's edge.
TEST_P(Partly_In_Range, IsDrawnFromItsClippedPoints) {
    const Partly_Case& c = GetParam();
    env.d().Marvok_Initialized_Flag = true;
    Figure(c.Code, true);
    Figure_mm(c.Geometry);
    picture.Draw(env.d(), env.S);
    EXPECT_TRUE(env.Messages.Shown.empty());
    ASSERT_EQ(env.Surface.Figures.size(), c.Expected.size());
    for (std::size_t k = 0; k < c.Expected.size(); ++k) {
        const Recorded_Figure& f = env.Surface.Figures[k];
        const Recorded_Figure& e = c.Expected[k];
        EXPECT_EQ(f.Figure, e.Figure) << k;
        EXPECT_EQ((std::array{f.X1, f.Y1, f.X2, f.Y2, f.Radius}), (std::array{e.X1, e.Y1, e.X2, e.Y2, e.Radius})) << k;
    }
    Expect_Pen_Restored();
}

Recorded_Figure Line_Of(double x1, double y1, double x2, double y2) {
    Recorded_Figure f;
    f.Figure = Recorded_Figure::Line;
    f.X1 = x1, f.Y1 = y1, f.X2 = x2, f.Y2 = y2;
    return f;
}

Recorded_Figure Circle_Of(double x, double y, double radius) {
    Recorded_Figure f;
    f.Figure = Recorded_Figure::Circle;
    f.X1 = x, f.Y1 = y, f.Radius = radius;
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Figures, Partly_In_Range,
    ::testing::Values(
        Partly_Case{"LineOutOfTheCorner", "Line", {{100, 100}, {1400, 1400}, {}, 0}, {Line_Of(5200, 20800, 32767, -6767)}},
        Partly_Case{"CircleAboutAClippedCentre", "Circle", {{}, {}, {700, 300}, 400}, {Circle_Of(32767, 10400, 20800)}},
        Partly_Case{"CircleCutAboutAClippedCentre",
                    "TruthDoubleCircle",
                    {{}, {}, {700, 300}, 400},
                    {Circle_Of(32767 + 10400, 10400, 10400), Circle_Of(32767, 10400, 20800)}}),
    testing::Case_Names());

TEST_F(PictureDraw_Test, TracesTheFiguresOwnGeometry) {
    env.Trace_On();
    picture.Let_Figure_mm(env.d(), env.S, {{1, 2}, {3.5f, -4}, {5, 6}, 7.25f});
    EXPECT_EQ(env.Trace_Log.Lines,
              (std::vector<std::string>{"[PictureDraw:Let Figure_mm] Start_mm.X = 1, Start_mm.Y = 2, End_mm.X = 3.5, "
                                        "End_mm.Y = -4, Center_mm.X = 5, Center_mm.Y = 6, Radius_mm = 7.25",
                                        "[PictureDraw:Let Figure_mm] End Property"}));
}

}  // namespace
}  // namespace marvok
