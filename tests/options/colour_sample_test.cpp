/*
 * Checks the drawing of the colour sample picture and the hints for its elements. The draw
 * functions get a Recording_Surface, which keeps each figure with its coordinates, colour and pen
 * mode, so the tests can look up figures by index or position instead of comparing pixels. The
 * base picture is a background, an optional grid of rows and columns, and an origin cross. The
 * step, centre and assist figures are laid over it with a different pen. Since many checks use
 * fixed indexes, they depend on the drawing order as well as on the figures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <ostream>

#include "options/colour_sample.h"
#include "support/recording_surface.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::Recorded_Figure;
using testing::Recording_Surface;

// The background and the three grid levels have different colours, so a figure's colour tells
// which level drew it.
constexpr Colour_Value Back = 0x101010, Ten = 0x0000AA, Five = 0x00BB00, One = 0xCC0000;

Sample_Colours Colours() {
    Sample_Colours c;
    c.Back_Color = Back;
    c.Graph10_Color = Ten;
    c.Graph5_Color = Five;
    c.Graph1_Color = One;
    c.Origin_Color = 0x0000FF;
    c.NoOperation_Color = 0x1;
    c.Operation_Color = 0x2;
    c.Selected_Color = 0x4;
    c.Center_Color = 0x8;
    c.Assist_Color = 0x10;
    return c;
}

// Coordinates are compared exactly, without a tolerance. The result points into s.Figures and is
// valid until that list changes; it is null when no point lies there.
const Recorded_Figure* Point_At(const Recording_Surface& s, double x, double y) {
    for (const Recorded_Figure& f : s.Figures)
        if (f.Figure == Recorded_Figure::Point && f.X1 == x && f.Y1 == y) return &f;
    return nullptr;
}

// PrintTo must stay in the same namespace as this type, because googletest finds it by
// argument-dependent lookup.
struct Dot_Case {
    double X, Y;
    Colour_Value Colour;
};

// The case's name in the test list.
void PrintTo(const Dot_Case& c, std::ostream* os) { *os << c.X << "," << c.Y; }

class Sample_Dots : public ::testing::TestWithParam<Dot_Case> {};

TEST_P(Sample_Dots, TakeTheColourOfTheLowerLevelOfRowAndColumn) {
    Recording_Surface s;
    Test_Back_and_Graph_Origin_Draw(s, Colours(), Sample_Grid_Dots);
    const Recorded_Figure* dot = Point_At(s, GetParam().X, GetParam().Y);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->Colour, GetParam().Colour);
    EXPECT_EQ(dot->Mode, Draw_Mode::Copy_Pen);
}

// Lines lie 44 apart, with a stronger level at every 5th (220) and 10th (440). A dot takes the
// weaker level of its two lines: at (440, 220) the column is a 10th and the row a 5th, which gives
// Five, and at (44, 440) the column makes it One.
INSTANTIATE_TEST_SUITE_P(Sample, Sample_Dots,
                         ::testing::Values(Dot_Case{0, 0, Ten}, Dot_Case{220, 0, Five}, Dot_Case{44, 0, One},
                                           Dot_Case{220, 220, Five}, Dot_Case{440, 220, Five},
                                           Dot_Case{44, 440, One}), marvok::testing::Case_Names());

TEST(Sample, DotsCoverTheWholePictureWithoutColumnLines) {
    Recording_Surface s;
    Test_Back_and_Graph_Origin_Draw(s, Colours(), Sample_Grid_Dots);
    // x 0..1804 (42 columns), y 0..4532 (104 rows).
    const auto dots = std::count_if(s.Figures.begin(), s.Figures.end(),
                                    [](const Recorded_Figure& f) { return f.Figure == Recorded_Figure::Point; });
    EXPECT_EQ(dots, 42 * 104);
    // The extra figures are the background before the dots and the two strokes of the origin cross
    // after them.
    EXPECT_EQ(s.Figures.size(), 1u + 42u * 104u + 2u);
}

TEST(Sample, GridModeNoneDrawsOnlyTheBackgroundAndTheOriginCross) {
    // These values match neither grid constant, so the grid is left out and no error is raised.
    for (int mode : {0, -1, 3}) {
        Recording_Surface s;
        Test_Back_and_Graph_Origin_Draw(s, Colours(), mode);
        ASSERT_EQ(s.Figures.size(), 3u) << mode;
        EXPECT_EQ(s.Figures[0].Figure, Recorded_Figure::Clear);
        EXPECT_EQ(s.Figures[0].Colour, Back);
        // The stroke runs from 390 to 490, which is 50 to each side of x = 440.
        EXPECT_EQ(s.Figures[1].X1, 390);
        EXPECT_EQ(s.Figures[1].X2, 490);
        EXPECT_EQ(s.Figures[2].Y1, 390);
        EXPECT_EQ(s.Figures[2].Colour, 0x0000FF);
    }
}

TEST(Sample, LinesRunRowsThenColumnsAcrossThePicture) {
    Recording_Surface s;
    Test_Back_and_Graph_Origin_Draw(s, Colours(), Sample_Grid_Lines);
    ASSERT_EQ(s.Figures.size(), 1u + 104u + 42u + 2u);
    const Recorded_Figure& first_row = s.Figures[1];
    EXPECT_EQ(first_row.Colour, Ten);
    EXPECT_EQ(first_row.X2, Sample_Width_twip);
    // Rows follow the background, so row n has index 1 + n and lies at y = 44 * n. Row 5 is at
    // 220, and row 1 at 44 has the weakest level.
    EXPECT_EQ(s.Figures[1 + 5].Colour, Five);  // y = 220
    EXPECT_EQ(s.Figures[1 + 1].Colour, One);
    // The columns start after the background and the 104 rows, at index 105.
    const Recorded_Figure& first_column = s.Figures[1 + 104];
    EXPECT_EQ(first_column.Y2, Sample_Height_twip);
    EXPECT_EQ(first_column.X1, 0);
    EXPECT_EQ(s.Figures[1 + 104 + 10].Colour, Ten);  // x = 440
}

TEST(Sample, AGridLevelInTheBackgroundColourIsNotDrawn) {
    Sample_Colours c = Colours();
    c.Graph1_Color = Back;
    for (int mode : {Sample_Grid_Lines, Sample_Grid_Dots}) {
        Recording_Surface s;
        Test_Back_and_Graph_Origin_Draw(s, c, mode);
        // The search skips the first figure, because the background itself has the colour Back.
        EXPECT_TRUE(std::none_of(s.Figures.begin() + 1, s.Figures.end(),
                                 [](const Recorded_Figure& f) { return f.Colour == Back; }))
            << mode;
        EXPECT_TRUE(std::any_of(s.Figures.begin(), s.Figures.end(),
                                [](const Recorded_Figure& f) { return f.Colour == Five; }));
    }
}

TEST(Sample, TheLayersGoOnWithTheExclusiveOrPenAndLeaveTheCopyPen) {
    Recording_Surface s;
    Test_Line_Draw(s, Colours());
    Test_Center_Draw(s, Colours());
    Test_Assist_Draw(s, Colours());
    // The three layers share one recorder, so their indexes run on: 0 to 17 for the steps, 18 and
    // 19 for the centre lines, 20 to 23 for the assist lines.
    ASSERT_EQ(s.Figures.size(), 18u + 2u + 4u);
    for (const Recorded_Figure& f : s.Figures) EXPECT_EQ(f.Mode, Draw_Mode::Xor_Pen);
    // The pen must be put back, or whatever is drawn next would be combined with the picture
    // instead of replacing it.
    EXPECT_EQ(s.Mode, Draw_Mode::Copy_Pen);
    // The operation figure from (440, 1320).
    const Recorded_Figure& op = s.Figures[6];
    EXPECT_EQ(op.Colour, 0x2);
    EXPECT_EQ(op.X1, 440);
    EXPECT_EQ(op.Y1, 1320);
    EXPECT_EQ(op.X2, 1320);
    EXPECT_EQ(op.Y2, 1496);
    EXPECT_EQ(s.Figures[11].Y1, 2200);  // its last line, where the next starts
    EXPECT_EQ(s.Figures[18].X1, 880);
    EXPECT_EQ(s.Figures[23].Y1, 2618);
}

struct Hint_Case {
    float X, Y;
    const char* Hint;
};

// The case's name in the test list.
void PrintTo(const Hint_Case& c, std::ostream* os) { *os << c.X << "," << c.Y; }

class Sample_Hints : public ::testing::TestWithParam<Hint_Case> {};

TEST_P(Sample_Hints, NameTheElementUnderThePointer) {
    EXPECT_EQ(Sample_Hint(GetParam().X, GetParam().Y), GetParam().Hint);
}

// Where areas overlap, one element wins: the move line beats the centre line at (880, 528), and
// the operation line beats the move line at (500, 1320). The bounds are exclusive: 396 is 44 away
// from the line at 440 and gives an empty hint.
INSTANTIATE_TEST_SUITE_P(
    Sample, Sample_Hints,
    ::testing::Values(Hint_Case{440, 440, "加工原点"}, Hint_Case{460, 470, "加工原点"},
                      Hint_Case{880, 528, "移動線"},   // also in the vertical centre line's area
                      Hint_Case{440, 1000, "補助線"}, Hint_Case{500, 1320, "加工線"},  // also the move's last line
                      Hint_Case{396, 1000, ""},        // on a bound: outside
                      Hint_Case{1000, 100, ""}, Hint_Case{880, 3200, "中心線"}, Hint_Case{1000, 2850, "選択線"},
                      Hint_Case{1000, 2618, "補助線"}), marvok::testing::Case_Names());

}  // namespace
}  // namespace marvok
