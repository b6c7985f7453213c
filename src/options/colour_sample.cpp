/*
 * Paints a sample drawing in the chosen colours and names the item under a given point. The
 * background, grid and origin mark are painted first with the copy pen, then the sample, centre
 * and assist lines go over them with the exclusive-or pen. The hint lookup uses a table of areas
 * that follows the same coordinates, so a line moved in a drawing function needs its area moved
 * too.
 */
#include "options/colour_sample.h"

#include <algorithm>
#include <array>

namespace marvok {

namespace {

constexpr int16_t Grid_Pitch = 44;  // one millimetre of the sample

// The values rise with the spacing, so std::min of two levels picks the finer one.
enum class Grid_Level { One = 1, Five = 5, Ten = 10 };

// The level of the next row or column from its counter: every tenth line
// from 0 is a 10 mm line, every fifth one that is not a 5 mm line.
Grid_Level Next_Level(int& counter) {
    Grid_Level level = Grid_Level::One;
    // Callers start the counter at 10 so that the line at 0 is a 10 mm line. It then runs 1 to 4,
    // gives the 5 mm line at 5, and reaches 10 again on the tenth line.
    if (counter == 10) {
        level = Grid_Level::Ten;
        counter = 0;
    } else if (counter == 5) {
        level = Grid_Level::Five;
    }
    ++counter;
    return level;
}

Colour_Value Level_Colour(const Sample_Colours& c, Grid_Level level) {
    switch (level) {
    case Grid_Level::Ten: return c.Graph10_Color;
    case Grid_Level::Five: return c.Graph5_Color;
    case Grid_Level::One: break;
    }
    return c.Graph1_Color;
}

// Runs `draw` with the exclusive-or pen, then sets the copy pen again.
template <class Draw>
void With_Xor_Pen(Drawing_Surface& picture, Draw&& draw) {
    picture.Set_DrawMode(Draw_Mode::Xor_Pen);
    draw();
    // The background painting sets no mode of its own, so the copy pen has to be back before the
    // next repaint.
    picture.Set_DrawMode(Draw_Mode::Copy_Pen);
}

// One area of the hint: strict bounds on X, and on Y either fixed or a
// slanting line's slope times X plus a constant.
struct Hint_Area {
    const char* Hint;
    float X_Low, X_High;
    double Slope;  // 0 for fixed Y bounds
    // For a slanting area these are the bounds at X = 0, before the slope is added, not the bounds
    // at X_Low.
    double Y_Low, Y_High;
};

constexpr const char* Assist = "補助線";
constexpr const char* Center = "中心線";
constexpr const char* Move = "移動線";
constexpr const char* Operation = "加工線";
constexpr const char* Selected = "選択線";

// Tested in this order; a later area wins where areas overlap.
constexpr std::array<Hint_Area, 24> Hint_Areas{{
    {Assist, 396, 484, 0, 176, 3344},
    {Assist, 1276, 1364, 0, 176, 3344},
    {Assist, 176, 1584, 0, 814, 902},
    {Assist, 176, 1584, 0, 2574, 2662},
    {Center, 836, 924, 0, 176, 3344},
    {Center, 176, 1584, 0, 1694, 1782},
    {Move, 396, 1364, 4.0 / 20, 308, 396},
    {Move, 396, 1364, 0, 572, 660},
    {Move, 396, 1364, 11.0 / 20, 330, 418},
    {Move, 396, 1364, 0, 1056, 1144},
    {Move, 396, 1364, 5.0 / 20, 946, 1034},
    {Move, 396, 1364, 0, 1276, 1364},
    {Operation, 396, 1364, 4.0 / 20, 1188, 1276},
    {Operation, 396, 1364, 0, 1452, 1540},
    {Operation, 396, 1364, 11.0 / 20, 1210, 1298},
    {Operation, 396, 1364, 0, 1936, 2024},
    {Operation, 396, 1364, 5.0 / 20, 1826, 1914},
    {Operation, 396, 1364, 0, 2156, 2244},
    {Selected, 396, 1364, 4.0 / 20, 2068, 2156},
    {Selected, 396, 1364, 0, 2332, 2420},
    {Selected, 396, 1364, 11.0 / 20, 2090, 2178},
    {Selected, 396, 1364, 0, 2816, 2904},
    {Selected, 396, 1364, 5.0 / 20, 2706, 2794},
    {Selected, 396, 1364, 0, 3036, 3124},
}};

// At x = 880 the first move area spans 0.2 * 880 + 308 = 484 to 572, which is 44 either side of
// the sample line's y of 528. Points exactly on a bound are outside.
bool Contains(const Hint_Area& a, float x, float y) {
    if (!(x > a.X_Low && x < a.X_High)) return false;
    // Bounds in double, compared in single precision.
    const float low = static_cast<float>(a.Slope * x + a.Y_Low);
    const float high = static_cast<float>(a.Slope * x + a.Y_High);
    return y > low && y < high;
}

}  // namespace

void Test_Back_and_Graph_Origin_Draw(Drawing_Surface& picture, const Sample_Colours& c, int grid_mode) {
    picture.Clear(c.Back_Color);
    if (grid_mode == Sample_Grid_Lines || grid_mode == Sample_Grid_Dots) {
        const bool lines = grid_mode == Sample_Grid_Lines;
        const int16_t height = static_cast<int16_t>(Sample_Height_twip);
        const int16_t width = static_cast<int16_t>(Sample_Width_twip);
        int row_counter = 10;
        for (int y = 0; y <= height; y += Grid_Pitch) {
            const Grid_Level row = Next_Level(row_counter);
            const Colour_Value row_colour = Level_Colour(c, row);
            if (lines) {
                if (row_colour != c.Back_Color) picture.Line(0, y, Sample_Width_twip, y, row_colour);
            } else {
                int column_counter = 10;
                for (int x = 0; x <= width; x += Grid_Pitch) {
                    const Grid_Level column = Next_Level(column_counter);
                    // A dot takes the finer level of its row and column: row 10 with column 5
                    // gives the 5 mm colour, and the 10 mm colour appears just where both are
                    // tenth lines.
                    const Colour_Value dot = Level_Colour(c, std::min(row, column));
                    if (dot != c.Back_Color) picture.Point(x, y, dot);
                }
            }
        }
        if (lines) {
            int column_counter = 10;
            for (int x = 0; x <= width; x += Grid_Pitch) {
                const Colour_Value colour = Level_Colour(c, Next_Level(column_counter));
                // Columns are drawn over the finished rows, so one in the background colour would
                // cut gaps into them; it is skipped instead.
                if (colour != c.Back_Color) picture.Line(x, 0, x, Sample_Height_twip, colour);
            }
        }
    }
    // The origin cross is drawn in every grid mode. Its arms reach 50 from (440, 440), the same
    // radius Sample_Hint uses.
    picture.Line(390, 440, 490, 440, c.Origin_Color);
    picture.Line(440, 390, 440, 490, c.Origin_Color);
}

// Six segments joined end to end form a zigzag 880 wide and 880 high that finishes straight below
// its start. The pen mode is left to the caller.
void Test_1Line_Draw(Drawing_Surface& picture, const Sample_Point& start, Colour_Value line_color) {
    const int x = start.X, y = start.Y;
    picture.Line(x, y, x + 880, y + 176, line_color);
    picture.Line(x + 880, y + 176, x, y + 176, line_color);
    picture.Line(x, y + 176, x + 880, y + 660, line_color);
    picture.Line(x + 880, y + 660, x, y + 660, line_color);
    picture.Line(x, y + 660, x + 880, y + 880, line_color);
    picture.Line(x + 880, y + 880, x, y + 880, line_color);
}

void Test_Line_Draw(Drawing_Surface& picture, const Sample_Colours& c) {
    With_Xor_Pen(picture, [&] {
        // The starts are 880 apart, so each zigzag begins where the one above it ends, as at (440,
        // 1320).
        Test_1Line_Draw(picture, {440, 440}, c.NoOperation_Color);
        Test_1Line_Draw(picture, {440, 1320}, c.Operation_Color);
        Test_1Line_Draw(picture, {440, 2200}, c.Selected_Color);
    });
}

void Test_Center_Draw(Drawing_Surface& picture, const Sample_Colours& c) {
    With_Xor_Pen(picture, [&] {
        // The centre lines run midway between the assist lines: 880 lies between 440 and 1320, and
        // 1738 between 858 and 2618.
        picture.Line(880, 220, 880, 3300, c.Center_Color);
        picture.Line(220, 1738, 1540, 1738, c.Center_Color);
    });
}

void Test_Assist_Draw(Drawing_Surface& picture, const Sample_Colours& c) {
    With_Xor_Pen(picture, [&] {
        picture.Line(440, 220, 440, 3300, c.Assist_Color);
        picture.Line(1320, 220, 1320, 3300, c.Assist_Color);
        picture.Line(220, 858, 1540, 858, c.Assist_Color);
        picture.Line(220, 2618, 1540, 2618, c.Assist_Color);
    });
}

// The background must come first because it clears the picture. The overlays combine by
// exclusive-or, so their crossings show mixed colours.
void Test_Whole_Draw(Drawing_Surface& picture, const Sample_Colours& colours, int grid_mode) {
    Test_Back_and_Graph_Origin_Draw(picture, colours, grid_mode);
    Test_Line_Draw(picture, colours);
    Test_Center_Draw(picture, colours);
    Test_Assist_Draw(picture, colours);
}

std::string Sample_Hint(float x, float y) {
    const char* hint = "";
    // The loop runs to the end without a break so that the last matching area wins. At (880, 528)
    // the centre line matches first and the move line then replaces it.
    for (const Hint_Area& area : Hint_Areas)
        if (Contains(area, x, y)) hint = area.Hint;
    const double dx = static_cast<double>(x) - 440.0;
    const double dy = static_cast<double>(y) - 440.0;
    // The origin overrides every line within a radius of 50. (469, 480) gives 841 + 1600 = 2441
    // and is the origin; (470, 480) gives exactly 2500 and stays a move line. With no match at all
    // the hint is empty.
    if (dx * dx + dy * dy < 2500.0) hint = "加工原点";
    return hint;
}

}  // namespace marvok
