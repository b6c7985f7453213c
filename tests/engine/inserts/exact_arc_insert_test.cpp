// Arcs typed into the palette are stored, and drawn, about the centre the
// machine turns about.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/exact_arcs.h"
#include "engine/insert_test_env.h"
#include "engine/view/step_drawing.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::Exact_Arc;
using testing::Insert_Env;

// The palette takes every arc by its ends and R: an I/J arc is typed with the
// radius its offsets give, and its exact centre is then the one R gives. An
// I/J half turn whose rounded chord is longer than that radius's diameter has
// no such twin.
std::vector<Exact_Arc> Palette_Arcs() {
    std::vector<Exact_Arc> arcs;
    for (Exact_Arc a : testing::Exact_Arcs()) {
        const long double dx = a.End_X() - a.Start_X(), dy = a.End_Y() - a.Start_Y();
        if (2 * a.Radius < testing::Nearest_Thousandth(std::sqrt(dx * dx + dy * dy))) continue;
        a.With_I_J = false;
        testing::Set_R_Centre(a);
        arcs.push_back(a);
    }
    return arcs;
}

// Types the arc into the palette after a move to its start and inserts it;
// the arc is the last step. The work area reaches past (2000, 1100).
const Laser_Data_Type& Insert_Arc(Insert_Env& env, const Exact_Arc& a) {
    env.d().Twip_per_mm = 13;
    env.Parent.Picture_Width = env.Parent.Picture_Height = 32000;
    env.Operation(a.Operation);
    env.X(NifStart_Index, Exact_Arc::Text(a.Start.X));
    env.Y(NifStart_Index, Exact_Arc::Text(a.Start.Y));
    env.X(NifEnd_Index, Exact_Arc::Text(a.End.X));
    env.Y(NifEnd_Index, Exact_Arc::Text(a.End.Y));
    env.X(NifRadius_Index, Exact_Arc::Text(a.Radius));
    env.Option(static_cast<int16_t>(3 * a.Operation), a.Size);
    env.Feed(a.Operation, "500");
    EXPECT_TRUE(env.Insert());
    return env.d().Laser_Data[static_cast<std::size_t>(env.d().Laser_Data_Counter)];
}

class Exact_Arc_Insert : public ::testing::TestWithParam<Exact_Arc> {};

TEST_P(Exact_Arc_Insert, IsStoredAboutTheExactCentre) {
    Insert_Env env;
    const Exact_Arc& a = GetParam();
    testing::Expect_On_Exact_Arc(Insert_Arc(env, a), a);
}

INSTANTIATE_TEST_SUITE_P(AcrossTheSheet, Exact_Arc_Insert, ::testing::ValuesIn(Palette_Arcs()),
                         marvok::testing::Case_Names());

// At scale 1 (52 twips to the millimetre) a pixel is 15 twips: the drawn arc
// runs within one of the exact circle, from the start to the end.
TEST(Exact_Arc_Drawing, ANearlyHorizontalChordIsDrawnWithinAPixelOfTheCut) {
    Insert_Env env;
    Definition& d = env.d();
    Exact_Arc arc;
    for (const Exact_Arc& a : Palette_Arcs())
        if (a.Name == "ReportedNearAxis") arc = a;
    ASSERT_EQ(arc.Name, "ReportedNearAxis");
    Insert_Arc(env, arc);
    d.Twip_per_mm = 52;
    d.Origin_mm = {0, 0};
    env.Surface.Figures.clear();
    Draw_Laser_Data(d, env.S, d.Laser_Data_Counter);
    ASSERT_EQ(env.Surface.Figures.size(), 1u);
    const testing::Recorded_Figure& f = env.Surface.Figures[0];
    ASSERT_EQ(f.Figure, testing::Recorded_Figure::Arc);

    // Twips, Y down, from the exact millimetres.
    const double scale = 52, height = env.Parent.Picture_Height, pixel = 15;
    const double cx = static_cast<double>(arc.Centre_X) * scale;
    const double cy = height - static_cast<double>(arc.Centre_Y) * scale;
    const double radius = arc.Radius / 1000.0 * scale;
    // Clockwise arcs are drawn counter-clockwise from the end back to the start.
    const double from = f.Start_Angle;
    const double to = f.End_Angle < from ? f.End_Angle + 2 * std::acos(-1.0) : f.End_Angle;
    auto at = [&](double angle, double& x, double& y) {
        x = f.X1 + f.Radius * std::cos(angle);
        y = f.Y1 - f.Radius * std::sin(angle);
    };
    for (int k = 0; k <= 100; ++k) {
        double x = 0, y = 0;
        at(from + (to - from) * k / 100.0, x, y);
        EXPECT_LE(std::fabs(std::hypot(x - cx, y - cy) - radius), pixel) << k;
    }
    double x = 0, y = 0;
    at(from, x, y);
    EXPECT_LE(std::hypot(x - arc.End_X() * scale, y - (height - arc.End_Y() * scale)), pixel);
    at(to, x, y);
    EXPECT_LE(std::hypot(x - arc.Start_X() * scale, y - (height - arc.Start_Y() * scale)), pixel);
}

}  // namespace
}  // namespace marvok
