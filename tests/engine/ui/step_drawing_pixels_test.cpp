// Steps drawn on the real work-area image: erasing by drawing again, the
// drawing view's black pen, which quarters an arc covers, and figures past
// the 16-bit twip range at every scale.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "common/ui/image_surface.h"
#include "engine/nc_test_env.h"
#include "engine/view/step_drawing.h"
#include "engine/view/step_hit_test.h"
#include "support/case_names.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

// A 500 mm work area at 52 twips to the millimetre (26000 twips, 1734
// pixels), origin at its lower-left corner, on a white background.
struct Step_Pixels : ::testing::Test {
    Test_Env env;
    Image_Surface surface;
    void SetUp() override {
        env.d().Twip_per_mm = 52;
        env.Parent.Picture_Width = 26000;
        env.Parent.Picture_Height = 26000;
        surface.Resize_twip(26000, 26000, 0xFFFFFF);
        env.d().PictureDraw_Object.Set_TargetPicture(env.d(), env.S, &surface);
    }
    Laser_Data_Type& Step(int i) { return env.d().Laser_Data[static_cast<std::size_t>(i)]; }
    // Pixel of a point in job millimetres.
    QRgb At_mm(double x, double y, int dx = 0, int dy = 0) const {
        const int px = static_cast<int>(std::lround(x * 52 / 15)) + dx;
        const int py = static_cast<int>(std::lround((26000 - y * 52) / 15)) + dy;
        return surface.Image().pixel(px, py);
    }
};

TEST_F(Step_Pixels, EveryFigureDrawnTwiceInDesignModeLeavesTheImageAsItWas) {
    Step(1) = {};
    Step(1).Operation = Op_Straight_Cut;
    Step(1).Start_mm = {10, 20};
    Step(1).End_mm = {300, 170};
    Step(2) = {};
    Step(2).Operation = Op_Circle;
    Step(2).Center_mm = {250, 250};
    Step(2).Radius_mm = 80;
    Step(3) = {};
    Step(3).Operation = Op_Arc_CCW;
    Step(3).Center_mm = {250, 250};
    Step(3).Start_mm = {250, 170};
    Step(3).End_mm = {250, 330};
    Step(3).Radius_mm = 80;
    Step(4) = Step(3);
    Step(4).Operation = Op_Arc_CW;
    Step(5) = Step(2);
    Step(5).Operation = Op_Circle_Cut;
    Step(5).Radius_mm = 5;
    Step(6) = Step(1);
    Step(6).Operation = Op_Straight_Move;
    Step(6).Selected = true;
    const QImage before = surface.Image().copy();
    for (int16_t i = 1; i <= 6; ++i) {
        Draw_Laser_Data(env.d(), env.S, i);
        EXPECT_NE(surface.Image(), before) << "step " << i << " drew nothing";
        Draw_Laser_Data(env.d(), env.S, i);
        EXPECT_EQ(surface.Image(), before) << "step " << i;
    }
    // And a whole job drawn and then erased in reverse order.
    for (int16_t i = 1; i <= 6; ++i) Draw_Laser_Data(env.d(), env.S, i);
    for (int16_t i = 6; i >= 1; --i) Draw_Laser_Data(env.d(), env.S, i);
    EXPECT_EQ(surface.Image(), before);
}

TEST_F(Step_Pixels, DrawingViewDrawsAStepBlackThreePixelsWide) {
    env.Parent.Set_ToolBarModeDesign(false);
    Step(1) = {};
    Step(1).Operation = Op_Straight_Cut;
    Step(1).Start_mm = {30, 150};
    Step(1).End_mm = {300, 150};
    Draw_Laser_Data(env.d(), env.S, 1);
    for (int dy = -3; dy <= 3; ++dy) {
        const bool black = std::abs(dy) <= 1;
        EXPECT_EQ(At_mm(150, 150, 0, dy) == qRgb(0, 0, 0), black) << "row offset " << dy;
    }
    EXPECT_EQ(surface.DrawMode(), Draw_Mode::Copy_Pen);
    EXPECT_EQ(surface.DrawWidth(), 1);
}

// An arc from (X + R, Y) to (X, Y + R) twips around (X, Y): the end point
// lies below the centre on the screen. Counter-clockwise it covers the upper
// right, upper left and lower left quarters; clockwise the lower right only.
TEST_F(Step_Pixels, ArcReverseAndArcForwardCoverTheirQuarters) {
    PictureDraw& picture = env.d().PictureDraw_Object;
    constexpr int16_t X = 13005, Y = 13005, R = 1500;  // whole pixels: (867, 867), radius 100
    struct Case {
        const char* code;
        bool upper_right, upper_left, lower_left, lower_right;
    };
    for (const Case& c : {Case{"ArcReverse", true, true, true, false}, Case{"ArcForward", false, false, false, true}}) {
        surface.Clear(0xFFFFFF);
        picture.Let_ModeDesign(env.d(), env.S, true);
        picture.Let_OPColor(env.d(), env.S, 0xFFFFFF);
        picture.Let_OPCode(env.d(), env.S, c.code);
        picture.Let_XStart(env.d(), env.S, X + R);
        picture.Let_YStart(env.d(), env.S, Y);
        picture.Let_XEnd(env.d(), env.S, X);
        picture.Let_YEnd(env.d(), env.S, Y + R);
        picture.Let_XCenter(env.d(), env.S, X);
        picture.Let_YCenter(env.d(), env.S, Y);
        picture.Let_Radius(env.d(), env.S, R);
        picture.Draw(env.d(), env.S);
        // Probe a 3 × 3 patch at 45° in each quarter (screen Y downwards).
        auto drawn = [this](int sx, int sy) {
            const int px = 867 + sx * 71, py = 867 + sy * 71;
            for (int y = py - 1; y <= py + 1; ++y)
                for (int x = px - 1; x <= px + 1; ++x)
                    if (surface.Image().pixel(x, y) != qRgb(255, 255, 255)) return true;
            return false;
        };
        EXPECT_EQ(drawn(1, -1), c.upper_right) << c.code;
        EXPECT_EQ(drawn(-1, -1), c.upper_left) << c.code;
        EXPECT_EQ(drawn(-1, 1), c.lower_left) << c.code;
        EXPECT_EQ(drawn(1, 1), c.lower_right) << c.code;
    }
}

TEST_F(Step_Pixels, AStepFarOffTheWorkAreaIsClippedWithoutAWord) {
    Step(1) = {};
    Step(1).Operation = Op_Straight_Cut;
    Step(1).Start_mm = {100, 100};
    Step(1).End_mm = {40000, 100};
    const QImage before = surface.Image().copy();
    Draw_Laser_Data(env.d(), env.S, 1);
    EXPECT_NE(At_mm(400, 100), qRgb(255, 255, 255));
    Draw_Laser_Data(env.d(), env.S, 1);
    EXPECT_EQ(surface.Image(), before);
    EXPECT_TRUE(env.Messages.Shown.empty());
}

// ---- Figures past the drawable range --------------------------------------------------------
//
// The default work area (600 mm asked, 43 twips to the millimetre at scale
// 1, a 604.65 mm picture) at each of the four scales. The 16-bit twip range
// ends L = 32767 / Twip_per_mm millimetres from the origin: 762 mm at scale
// 1, 6096 mm at 1/8. Each figure kind is placed three ways against it:
// reaching into the picture from past the range, straddling the range's
// edge (an arc's end and its centre then clip onto the same twip point),
// and wholly past it. The round kinds are also placed on a plate whose
// gentle edges have their centres past the range at scale 1.

enum class Far_Kind { Straight_Move, Straight_Cut, Circle, Arc_CCW, Arc_CW, Circle_Cut, Long_Hole };
enum class Far_Place { Reaching_In, Straddling_The_Edge, Wholly_Past, Centre_Past };

struct Far_Case {
    Far_Kind Kind;
    int Scale_Index;  // scale 1 / 2^index
    Far_Place Place;
};

void PrintTo(const Far_Case& c, std::ostream* os) {
    static const char* const kinds[] = {"StraightMove", "StraightCut", "Circle", "ArcCounterClockwise",
                                        "ArcClockwise", "CircleCut",   "LongHole"};
    static const char* const places[] = {"ReachingIn", "StraddlingTheEdge", "WhollyPast", "CentrePast"};
    *os << kinds[static_cast<int>(c.Kind)] << "_Scale1of" << (1 << c.Scale_Index) << "_"
        << places[static_cast<int>(c.Place)];
}

// The steps of a figure and a point on it, in job millimetres. A figure
// that runs along the picture's columns (or rows) from one place to another
// has one pixel in each of them between: a pixel toggled twice would leave
// a hole.
struct Far_Figure {
    std::vector<Laser_Data_Type> Steps;
    Coordinates_Type On;
    enum { Anyhow, Along_Columns, Along_Rows } Runs = Anyhow;
    float Run_From = 0, Run_To = 0;
};

Laser_Data_Type Far_Step(int16_t operation, Coordinates_Type start, Coordinates_Type end, Coordinates_Type centre = {},
                         float radius = 0) {
    Laser_Data_Type step = testing::Step(operation, start, end);
    step.Center_mm = centre;
    step.Radius_mm = radius;
    return step;
}

// A long hole as the record list holds it: the upper side, the far end's
// half circle, the lower side and the near end's half circle.
std::vector<Laser_Data_Type> Long_Hole(Coordinates_Type a, Coordinates_Type b, float r) {
    return {Far_Step(Op_Straight_Cut, {a.X, a.Y + r}, {b.X, b.Y + r}),
            Far_Step(Op_Arc_CW, {b.X, b.Y + r}, {b.X, b.Y - r}, b, r),
            Far_Step(Op_Straight_Cut, {b.X, b.Y - r}, {a.X, a.Y - r}),
            Far_Step(Op_Arc_CW, {a.X, a.Y - r}, {a.X, a.Y + r}, a, r)};
}

// One circle about c with radius r, as the kind draws it: whole, or the arc
// from its start to its end (given as angles of quarter turns).
Far_Figure Round_Figure(Far_Kind kind, Coordinates_Type c, float r, int from_quarter, int to_quarter,
                        Coordinates_Type on) {
    const auto at = [&](int quarter) {
        const float dx[] = {r, 0, -r, 0}, dy[] = {0, r, 0, -r};
        return Coordinates_Type{c.X + dx[quarter % 4], c.Y + dy[quarter % 4]};
    };
    switch (kind) {
        case Far_Kind::Circle:
            return {{Far_Step(Op_Circle, at(0), at(0), c, r)}, on};
        case Far_Kind::Circle_Cut:
            return {{Far_Step(Op_Circle_Cut, c, c, c, r)}, on};
        case Far_Kind::Arc_CCW:
            return {{Far_Step(Op_Arc_CCW, at(from_quarter), at(to_quarter), c, r)}, on};
        default:  // clockwise: the same arc traced back
            return {{Far_Step(Op_Arc_CW, at(to_quarter), at(from_quarter), c, r)}, on};
    }
}

Far_Figure Far_Figure_Of(Far_Kind kind, Far_Place place, float L, float y_top) {
    const bool is_round = kind == Far_Kind::Circle || kind == Far_Kind::Circle_Cut || kind == Far_Kind::Arc_CCW ||
                       kind == Far_Kind::Arc_CW;
    switch (place) {
        case Far_Place::Reaching_In:
            // Lines from (300, 300) out past the range; a circle about a
            // centre just inside the range whose far side lies past it, the
            // arcs from or to that far side through the point at 180°; a long
            // hole from (300, 300) to twice the range.
            if (kind == Far_Kind::Straight_Move) return {{Far_Step(Op_Straight_Move, {300, 300}, {300, 3 * L})}, {300, 400}};
            if (kind == Far_Kind::Straight_Cut) return {{Far_Step(Op_Straight_Cut, {300, 300}, {2 * L, 300})}, {400, 300}};
            if (is_round) return Round_Figure(kind, {L - 100, 300}, L - 400, 0, 3, {300, 300});
            return {Long_Hole({300, 300}, {2 * L, 300}, 10), {400, 310}};
        case Far_Place::Straddling_The_Edge:
            if (kind == Far_Kind::Straight_Move)
                return {{Far_Step(Op_Straight_Move, {L - 50, 300}, {L + 50, 300})}, {L - 10, 300}};
            if (kind == Far_Kind::Straight_Cut)
                return {{Far_Step(Op_Straight_Cut, {300, y_top - 50}, {300, y_top + 50})}, {300, y_top - 10}};
            // From below the centre to level with it, where it clips onto it.
            if (is_round) return Round_Figure(kind, {L + 10, 300}, 20, 3, 4, {L + 10 + 14.142f, 300 - 14.142f});
            return {Long_Hole({L - 30, 300}, {L + 30, 300}, 10), {L, 310}};
        case Far_Place::Centre_Past: {
            // A 400 x 300 mm plate from (100, 100) to (500, 400): its top
            // edge G03X100.Y400.R1000. from (500, 400), its centre 180 mm
            // below the range; its left edge an R700 arc bulging left,
            // traced back clockwise, its centre 22 mm past the range on the
            // right; the circle of the top edge.
            const Coordinates_Type below{300, 400 - std::sqrt(1000.0f * 1000 - 200 * 200)};
            const Coordinates_Type right{100 + std::sqrt(700.0f * 700 - 150 * 150), 250};
            if (kind == Far_Kind::Arc_CCW)
                return {{Far_Step(Op_Arc_CCW, {500, 400}, {100, 400}, below, 1000)},
                        {300, below.Y + 1000}, Far_Figure::Along_Columns, 100, 500};
            if (kind == Far_Kind::Arc_CW)
                return {{Far_Step(Op_Arc_CW, {100, 100}, {100, 400}, right, 700)},
                        {right.X - 700, 250}, Far_Figure::Along_Rows, 100, 400};
            Far_Figure circle = Round_Figure(kind, below, 1000, 0, 0, {300, below.Y + 1000});
            circle.Runs = Far_Figure::Along_Columns;
            circle.Run_From = 1, circle.Run_To = 600;
            return circle;
        }
        case Far_Place::Wholly_Past:
            // The cut and the round figures, drawn from their clipped points,
            // would cross the picture.
            if (kind == Far_Kind::Straight_Move)
                return {{Far_Step(Op_Straight_Move, {L + 50, 300}, {L + 150, 400})}, {L + 100, 350}};
            if (kind == Far_Kind::Straight_Cut)
                return {{Far_Step(Op_Straight_Cut, {3 * L, 0}, {0, 4 * L})}, {1.5f * L, 2 * L}};
            if (is_round) return Round_Figure(kind, {2 * L, 300}, L - 100, 1, 3, {L + 100, 300});
            return {Long_Hole({L + 100, 300}, {L + 200, 300}, 10), {L + 150, 310}};
    }
    return {};
}

// How far, in millimetres, a point lies from what the step draws in design
// mode.
double Distance_mm(const Laser_Data_Type& step, double x, double y) {
    const double cx = step.Center_mm.X, cy = step.Center_mm.Y, r = step.Radius_mm;
    const double off_circle = std::fabs(std::hypot(x - cx, y - cy) - r);
    switch (step.Operation) {
        case Op_Circle:
            return off_circle;
        case Op_Circle_Cut:
            return std::min(off_circle, std::fabs(std::hypot(x - cx - r / 2, y - cy) - r / 2));
        case Op_Arc_CCW:
        case Op_Arc_CW: {
            // Counter-clockwise from one end to the other.
            const Coordinates_Type from = step.Operation == Op_Arc_CCW ? step.Start_mm : step.End_mm;
            const Coordinates_Type to = step.Operation == Op_Arc_CCW ? step.End_mm : step.Start_mm;
            auto turn = [&](double px, double py) {
                const double two_pi = 2 * 3.14159265358979323846;
                double t = std::fmod(std::atan2(py - cy, px - cx) - std::atan2(from.Y - cy, from.X - cx), two_pi);
                return t < 0 ? t + two_pi : t;
            };
            const double sweep = turn(to.X, to.Y);
            if (sweep == 0 || turn(x, y) <= sweep) return off_circle;
            return std::min(std::hypot(x - from.X, y - from.Y), std::hypot(x - to.X, y - to.Y));
        }
        default: {
            const double dx = step.End_mm.X - step.Start_mm.X, dy = step.End_mm.Y - step.Start_mm.Y;
            const double length2 = dx * dx + dy * dy;
            const double t =
                length2 > 0 ? std::clamp(((x - step.Start_mm.X) * dx + (y - step.Start_mm.Y) * dy) / length2, 0.0, 1.0)
                            : 0.0;
            return std::hypot(x - step.Start_mm.X - t * dx, y - step.Start_mm.Y - t * dy);
        }
    }
}

struct Far_Step_Pixels : ::testing::TestWithParam<Far_Case> {
    Test_Env env;
    Image_Surface surface;
    float Tpm = 43;
    int32_t Side = 26000;
    void SetUp() override {
        Definition& d = env.d();
        d.Marvok_Initialized_Flag = true;
        d.Twip_per_mm_org = 43;
        d.WorkSize_mm = 26000.0f / 43.0f;
        d.GridRate = std::ldexp(1.0f, -GetParam().Scale_Index);
        d.Twip_per_mm = Tpm = 43.0f * d.GridRate;
        d.Mouse_Search_Range = d.Twip_per_mm_org;
        Side = 26000 >> GetParam().Scale_Index;
        env.Parent.Picture_Width = Side;
        env.Parent.Picture_Height = Side;
        env.Numerical_Input.ComboEdit = Edit_Insert;  // single steps
        surface.Resize_twip(Side, Side, 0xFFFFFF);
        d.PictureDraw_Object.Set_TargetPicture(d, env.S, &surface);
    }
    // Whether anything is drawn in the 3 × 3 pixels about a point.
    bool Drawn_At(Coordinates_Type p) const {
        const int px = static_cast<int>(std::lround(p.X * Tpm / 15.0));
        const int py = static_cast<int>(std::lround((Side - p.Y * Tpm) / 15.0));
        for (int y = py - 1; y <= py + 1; ++y)
            for (int x = px - 1; x <= px + 1; ++x)
                if (surface.Image().pixel(x, y) != qRgb(255, 255, 255)) return true;
        return false;
    }
    int Column_Of(double x_mm) const { return static_cast<int>(std::lround(x_mm * Tpm / 15.0)); }
    int Row_Of(double y_mm) const { return static_cast<int>(std::lround((Side - y_mm * Tpm) / 15.0)); }
    // Every pixel drawn lies within two pixels of the figure's true steps,
    // and one whose figure runs along the columns (rows) has one pixel in
    // each of them.
    void Expect_Drawn_Where_It_Lies(const Far_Figure& figure) const {
        const QImage& image = surface.Image();
        const double tolerance_mm = 2 * 15.0 / Tpm;
        std::vector<int> per_column(static_cast<std::size_t>(image.width())),
            per_row(static_cast<std::size_t>(image.height()));
        int stray = 0;
        for (int py = 0; py < image.height(); ++py) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(py));
            for (int px = 0; px < image.width(); ++px) {
                if ((line[px] & 0xFFFFFFu) == 0xFFFFFFu) continue;
                ++per_column[static_cast<std::size_t>(px)];
                ++per_row[static_cast<std::size_t>(py)];
                const double x = px * 15.0 / Tpm, y = (Side - py * 15.0) / Tpm;
                double nearest = 1e30;
                for (const Laser_Data_Type& step : figure.Steps) nearest = std::min(nearest, Distance_mm(step, x, y));
                if (nearest > tolerance_mm && stray++ < 3)
                    ADD_FAILURE() << "pixel (" << px << ", " << py << ") lies " << nearest << " mm from the figure";
            }
        }
        EXPECT_EQ(stray, 0);
        if (figure.Runs == Far_Figure::Anyhow) return;
        const bool columns = figure.Runs == Far_Figure::Along_Columns;
        const std::vector<int>& counts = columns ? per_column : per_row;
        const int a = columns ? Column_Of(figure.Run_From) : Row_Of(figure.Run_From);
        const int b = columns ? Column_Of(figure.Run_To) : Row_Of(figure.Run_To);
        // The end columns may fall just outside an arc the surface rounds.
        for (int k = std::min(a, b) + 1; k < std::max(a, b); ++k)
            EXPECT_EQ(counts[static_cast<std::size_t>(k)], 1) << (columns ? "column " : "row ") << k;
    }
};

// No box on the way: drawn, erased by drawing again, hit and drawn in the
// drawing view. Only a figure reaching into the picture shows there, and
// where it truly lies.
TEST_P(Far_Step_Pixels, DrawsErasesAndIsHitWithoutABox) {
    const Far_Case& c = GetParam();
    Definition& d = env.d();
    const float L = 32767.0f / Tpm;
    const float y_top = (static_cast<float>(Side) + 32768.0f) / Tpm;  // where the range ends upwards
    const Far_Figure figure = Far_Figure_Of(c.Kind, c.Place, L, y_top);
    const auto n = static_cast<int16_t>(figure.Steps.size());
    for (int16_t i = 1; i <= n; ++i) d.Laser_Data[static_cast<std::size_t>(i)] = figure.Steps[static_cast<std::size_t>(i - 1)];
    d.Laser_Data_Counter = n;

    const QImage before = surface.Image().copy();
    for (int16_t i = 1; i <= n; ++i) Draw_Laser_Data(d, env.S, i);
    Expect_Drawn_Where_It_Lies(figure);
    if (c.Place == Far_Place::Reaching_In || c.Place == Far_Place::Centre_Past) {
        EXPECT_TRUE(Drawn_At(figure.On));
    } else {
        EXPECT_EQ(surface.Image(), before) << "nothing of it lies in the picture";
    }
    for (int16_t i = n; i >= 1; --i) Draw_Laser_Data(d, env.S, i);
    EXPECT_EQ(surface.Image(), before);

    bool hit = false;
    for (int16_t i = 1; i <= n; ++i) {
        int16_t target = i, code = -1;
        hit = Check_Search_Operation_on_MousePointer(d, env.S, figure.On, target, code) || hit;
    }
    EXPECT_TRUE(hit);

    env.Parent.Set_ToolBarModeDesign(false);
    for (int16_t i = 1; i <= n; ++i) Draw_Laser_Data(d, env.S, i);
    EXPECT_TRUE(env.Messages.Shown.empty()) << env.Messages.Shown.front().Text;
}

std::vector<Far_Case> Far_Cases() {
    std::vector<Far_Case> cases;
    for (Far_Place place :
         {Far_Place::Reaching_In, Far_Place::Straddling_The_Edge, Far_Place::Wholly_Past, Far_Place::Centre_Past})
        for (int scale = 0; scale <= 3; ++scale)
            for (Far_Kind kind : {Far_Kind::Straight_Move, Far_Kind::Straight_Cut, Far_Kind::Circle, Far_Kind::Arc_CCW,
                                  Far_Kind::Arc_CW, Far_Kind::Circle_Cut, Far_Kind::Long_Hole}) {
                const bool round = kind == Far_Kind::Circle || kind == Far_Kind::Arc_CCW || kind == Far_Kind::Arc_CW ||
                                   kind == Far_Kind::Circle_Cut;
                if (place != Far_Place::Centre_Past || round) cases.push_back({kind, scale, place});
            }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Figures, Far_Step_Pixels, ::testing::ValuesIn(Far_Cases()), testing::Case_Names());

}  // namespace
}  // namespace marvok
