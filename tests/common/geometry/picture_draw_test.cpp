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

// A chain of chords of a true circle, as drawn where the circle lies within
// the range: from its first point to its last, each chord starting where the
// one before ended, and the last point set too when it is an arc's end.
struct Chord_Chain {
    double Centre_X, Centre_Y, Radius;
    double First_X, First_Y, Last_X, Last_Y;
    bool End_Point = false;
};

// Checks the recorded figures chain by chain: every point within the range
// and on the circle, every chord within a few twips of it.
void Expect_Chains(const std::vector<Recorded_Figure>& figures, const std::vector<Chord_Chain>& chains) {
    std::size_t k = 0;
    for (std::size_t c = 0; c < chains.size(); ++c) {
        const Chord_Chain& e = chains[c];
        auto distance = [&e](double x, double y) { return std::hypot(x - e.Centre_X, y - e.Centre_Y); };
        ASSERT_LT(k, figures.size()) << "chain " << c;
        ASSERT_EQ(figures[k].Figure, Recorded_Figure::Line) << "chain " << c;
        EXPECT_NEAR(figures[k].X1, e.First_X, 0.01) << "chain " << c;
        EXPECT_NEAR(figures[k].Y1, e.First_Y, 0.01) << "chain " << c;
        double x = figures[k].X1, y = figures[k].Y1;
        for (; k < figures.size() && figures[k].Figure == Recorded_Figure::Line && figures[k].X1 == x &&
               figures[k].Y1 == y;
             ++k) {
            const Recorded_Figure& f = figures[k];
            for (double v : {f.X1, f.Y1, f.X2, f.Y2}) {
                EXPECT_GE(v, -32768.0) << "chain " << c << " chord " << k;
                EXPECT_LE(v, 32767.0) << "chain " << c << " chord " << k;
            }
            EXPECT_NEAR(distance(f.X2, f.Y2), e.Radius, 4.0) << "chain " << c << " chord " << k;
            EXPECT_NEAR(distance((f.X1 + f.X2) / 2, (f.Y1 + f.Y2) / 2), e.Radius, 4.0) << "chain " << c;
            x = f.X2, y = f.Y2;
        }
        EXPECT_NEAR(x, e.Last_X, 0.01) << "chain " << c;
        EXPECT_NEAR(y, e.Last_Y, 0.01) << "chain " << c;
        if (e.End_Point) {
            ASSERT_LT(k, figures.size()) << "chain " << c;
            EXPECT_EQ(figures[k].Figure, Recorded_Figure::Point) << "chain " << c;
            EXPECT_EQ((std::array{figures[k].X1, figures[k].Y1}), (std::array{x, y})) << "chain " << c;
            ++k;
        }
    }
    EXPECT_EQ(k, figures.size());
}

struct True_Circle_Case {
    const char* Name;
    const char* Code;
    Figure_Geometry_mm Geometry;
    std::vector<Chord_Chain> Chains;
};

struct On_True_Circle : Range_Test, ::testing::WithParamInterface<True_Circle_Case> {};

// A circle or an arc whose centre lies past the range would be drawn about
// its centre clipped onto the range's edge, far from its place. It is drawn
// on its true circle where that lies within the range, without a word. Its
// ends' angles come from its own geometry, though an end level with the
// centre clips onto the same twip point as the centre.
TEST_P(On_True_Circle, IsDrawnAsChordsWhereItLiesWithinTheRange) {
    const True_Circle_Case& c = GetParam();
    env.d().Marvok_Initialized_Flag = true;
    for (bool design : {true, false}) {
        SCOPED_TRACE(design ? "design" : "drawing view");
        env.Surface.Figures.clear();
        Figure(c.Code, design);
        Figure_mm(c.Geometry);
        picture.Draw(env.d(), env.S);
        EXPECT_TRUE(env.Messages.Shown.empty());
        std::vector<Chord_Chain> chains = c.Chains;
        // The small circle of a circle cut is drawn in design mode only.
        if (!design && std::string(c.Code) == "TruthDoubleCircle") chains.erase(chains.begin());
        Expect_Chains(env.Surface.Figures, chains);
        for (const Recorded_Figure& f : env.Surface.Figures) EXPECT_EQ(f.Width, design ? 1 : 3);
        Expect_Pen_Restored();
    }
}

// About (700, 300) mm with radius 400: (36400, 10400) twips, radius 20800;
// the circle enters the range at the top and leaves it at the bottom of its
// left side. About (100, 1300) mm: (5200, -41600) twips, shown below the
// range's upper edge; its circle cut's small circle about (15600, -41600)
// twips with radius 10400.
const double Side_Y = std::sqrt(20800.0 * 20800.0 - 3633.0 * 3633.0);
const double Big_X = std::sqrt(20800.0 * 20800.0 - 8832.0 * 8832.0);
const double Small_X = std::sqrt(10400.0 * 10400.0 - 8832.0 * 8832.0);
const Chord_Chain Entering{36400, 10400, 20800, 32767, 10400 - Side_Y, 15600, 10400, true};
const Chord_Chain Leaving{36400, 10400, 20800, 15600, 10400, 32767, 10400 + Side_Y, false};
const Chord_Chain Left_Side{36400, 10400, 20800, 32767, 10400 - Side_Y, 32767, 10400 + Side_Y, false};

constexpr Coordinates_Type Right{1100, 300}, Left{300, 300};

INSTANTIATE_TEST_SUITE_P(
    CentrePastTheRange, On_True_Circle,
    ::testing::Values(
        True_Circle_Case{"CounterClockwiseFromThePointOnTheCentre", "ArcReverse", {Right, Left, {700, 300}, 400}, {Entering}},
        True_Circle_Case{"CounterClockwiseToThePointOnTheCentre", "ArcReverse", {Left, Right, {700, 300}, 400}, {Leaving}},
        True_Circle_Case{"ClockwiseToThePointOnTheCentre", "ArcForward", {Left, Right, {700, 300}, 400}, {Entering}},
        True_Circle_Case{"ClockwiseFromThePointOnTheCentre", "ArcForward", {Right, Left, {700, 300}, 400}, {Leaving}},
        True_Circle_Case{"Circle", "Circle", {{}, {}, {700, 300}, 400}, {Left_Side}},
        True_Circle_Case{"CircleCut",
                         "TruthDoubleCircle",
                         {{}, {}, {100, 1300}, 400},
                         {{15600, -41600, 10400, 15600 - Small_X, -32768, 15600 + Small_X, -32768, false},
                          {5200, -41600, 20800, 5200 - Big_X, -32768, 5200 + Big_X, -32768, false}}}),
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
// the range, on its own slope; a circle whose centre and radius lie within
// the range, from its twip points as any other.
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
        Partly_Case{"CircleWithinTheRangeReachingPastIt", "Circle", {{}, {}, {500, 300}, 200}, {Circle_Of(26000, 10400, 10400)}},
        Partly_Case{"CircleCutWithinTheRangeReachingPastIt",
                    "TruthDoubleCircle",
                    {{}, {}, {500, 300}, 200},
                    {Circle_Of(26000 + 5200, 10400, 10400 / 2), Circle_Of(26000, 10400, 10400)}}),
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
