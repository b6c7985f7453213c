/*
 * Draws lines, circles, arcs and points on an Image_Surface and checks the resulting pixels.
 * Coordinates go in as twips, 15 to the pixel, while the checks read the picture in whole pixels.
 * Much of the testing concerns the exclusive-or pen: a pixel toggled twice comes back unchanged,
 * so a second drawing must erase the first, and a single figure must not hit a pixel twice. One
 * table of figures serves both rules. The fixture's patterned surface shows pixels touched by
 * mistake; several tests use black surfaces of their own instead.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "common/ui/image_surface.h"

namespace marvok {
namespace {

constexpr double Pi = 3.14159265358979323846;

// A 200 × 150 pixel picture with a background that is different at every
// pixel, so that any pixel changed and not put back shows.
struct Image_Surface_Test : ::testing::Test {
    Image_Surface surface;
    void SetUp() override {
        surface.Resize_twip(200 * 15, 150 * 15, 0);
        // Writes straight into the surface's own picture, around the drawing code. Red is x and
        // green is y, both below 256 at this size, so these two alone make each pixel unique.
        QImage& image = const_cast<QImage&>(surface.Image());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x, y, (x * 7 + y * 13) & 0xFF));
    }
    QRgb At(int x, int y) const { return surface.Image().pixel(x, y); }
};

struct Figure_Case {
    const char* name;
    std::function<void(Image_Surface&)> draw;
    bool figures_overlap = false;  // several figures crossing one another
};

const Figure_Case Figures[] = {
    {"line shallow", [](Image_Surface& s) { s.Line(150, 300, 2700, 900, 0x3399FF); }},
    {"line steep backwards", [](Image_Surface& s) { s.Line(2000, 2100, 1900, 30, 0x3399FF); }},
    {"line leaving the picture", [](Image_Surface& s) { s.Line(-900, -600, 4000, 3000, 0xFFFFFF); }},
    {"circle", [](Image_Surface& s) { s.Circle(1500, 1100, 900, 0x00FF00); }},
    {"tiny circles", [](Image_Surface& s) {
         // Radii of 0 to 4 pixels with centres 10 pixels apart. The two largest reach columns 53
         // and 56, so even a pen of 3 keeps them separate and the case needs no overlap flag.
         for (int r = 0; r <= 60; r += 15) s.Circle(300 + r * 10, 300, r, 0xFF00FF);
     }},
    {"circle past the edges", [](Image_Surface& s) { s.Circle(100, 2000, 1800, 0x123456); }},
    {"arc through angle 0", [](Image_Surface& s) { s.Arc(1500, 1100, 600, 0xFF0000, 3 * Pi / 2, Pi / 2); }},
    {"arc of three quarters", [](Image_Surface& s) { s.Arc(1500, 1100, 750, 0x00FFFF, 0, 3 * Pi / 2); }},
    {"small circle inside a big one", [](Image_Surface& s) {
         // The small circle touches the big one from inside: both have their rightmost point at
         // 1500 + 101 = 1601 twips, so they share pixels there.
         s.Circle(1500 + 50.5, 1100, 50.5, 0xFFFF00);
         s.Circle(1500, 1100, 101, 0xFFFF00);
     },
     true},
};

// Drawing each figure twice with the exclusive-or pen restores the picture
// byte for byte, at every width and in either style.
TEST_F(Image_Surface_Test, ExclusiveOrTwiceRestoresThePicture) {
    surface.Set_DrawMode(Draw_Mode::Xor_Pen);
    for (int16_t width : {int16_t{1}, int16_t{3}}) {
        for (Draw_Style style : {Draw_Style::Solid, Draw_Style::Dash_Dot}) {
            surface.Set_DrawWidth(width);
            surface.Set_DrawStyle(style);
            for (const Figure_Case& c : Figures) {
                const QImage before = surface.Image().copy();
                c.draw(surface);
                EXPECT_NE(surface.Image(), before) << c.name << " drew nothing";
                c.draw(surface);
                EXPECT_EQ(surface.Image(), before) << c.name << ", width " << width;
                const QImage& after = surface.Image();
                // Must stop the test on a mismatch, because the memcmp below reads this many bytes
                // from both pictures.
                ASSERT_EQ(after.sizeInBytes(), before.sizeInBytes());
                // Stricter than the comparison above, which for RGB32 ignores the unused fourth
                // byte of each pixel.
                EXPECT_EQ(0, std::memcmp(after.constBits(), before.constBits(), static_cast<size_t>(after.sizeInBytes())))
                    << c.name;
            }
        }
    }
}

// Each pixel of an exclusive-or figure toggles exactly once: on black, it
// covers the same pixels as the same figure drawn with the copy pen.
TEST_F(Image_Surface_Test, ExclusiveOrTouchesEachPixelOnce) {
    for (int16_t width : {int16_t{1}, int16_t{3}}) {
        for (const Figure_Case& c : Figures) {
            // Where two figures cross, exclusive-or turns the pixel back to black but the copy pen
            // leaves it coloured.
            if (c.figures_overlap) continue;
            Image_Surface xored, copied;
            // Both start black: 0 xor a colour is the colour itself, so one toggle looks the same
            // as one copy.
            xored.Resize_twip(3000, 2250, 0);
            copied.Resize_twip(3000, 2250, 0);
            xored.Set_DrawMode(Draw_Mode::Xor_Pen);
            xored.Set_DrawWidth(width);
            copied.Set_DrawWidth(width);
            c.draw(xored);
            c.draw(copied);
            EXPECT_EQ(xored.Image(), copied.Image()) << c.name << ", width " << width;
        }
    }
}

// The same for every radius up to 400 pixels, whole and in part, narrow and
// wide: a circle's mirror images meet only on the axes and diagonals.
TEST(Image_Surface, EveryRadiusTouchesEachPixelOnce) {
    Image_Surface xored, copied;
    // With the centre at 410 of 820 pixels, the largest radius still lies wholly inside and
    // nothing is clipped away.
    xored.Resize_twip(820 * 15, 820 * 15, 0);
    copied.Resize_twip(820 * 15, 820 * 15, 0);
    xored.Set_DrawMode(Draw_Mode::Xor_Pen);
    for (int16_t width : {int16_t{1}, int16_t{2}, int16_t{3}}) {
        xored.Set_DrawWidth(width);
        copied.Set_DrawWidth(width);
        // The radii are 0 to 40 one by one, then 47, 54 and so on up to 397.
        for (int r = 0; r <= 400; r += (r < 40 ? 1 : 7)) {
            // Start and length both grow with the radius. At r = 10 the arc runs from 3.0 to 4.2
            // radians; from r = 117 on, the end lies more than a full turn past the start.
            const double start = 0.3 * r, end = start + 0.7 + 0.05 * r;
            for (bool whole : {true, false}) {
                for (Image_Surface* s : {&xored, &copied}) {
                    if (whole) {
                        s->Circle(410 * 15, 410 * 15, r * 15, 0xFFFFFF);
                    } else {
                        s->Arc(410 * 15 + 7, 410 * 15, r * 15 + 7, 0xFFFFFF, start, end);
                    }
                }
                ASSERT_EQ(xored.Image(), copied.Image()) << "radius " << r << ", width " << width;
                // Both must go back to black, or the next figure would toggle what is left of this
                // one.
                xored.Clear(0);
                copied.Clear(0);
            }
        }
    }
}

// The lines run from pixel (10, 10) to (100, 100) and on to (180, 20). Each draws its start but
// not its end, so the shared pixel is toggled by the second line only and stays white.
TEST_F(Image_Surface_Test, TwoLinesMeetingEndToStartShareNoPixel) {
    Image_Surface joined;
    joined.Resize_twip(3000, 3000, 0);
    joined.Set_DrawMode(Draw_Mode::Xor_Pen);
    joined.Line(150, 150, 1500, 1500, 0xFFFFFF);
    joined.Line(1500, 1500, 2700, 300, 0xFFFFFF);
    EXPECT_EQ(joined.Image().pixel(100, 100), qRgb(255, 255, 255)) << "the meeting pixel toggled twice";
    EXPECT_EQ(joined.Image().pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(joined.Image().pixel(180, 20), qRgb(0, 0, 0)) << "a line's own end pixel is left out";
}

// The pen is 3 wide and centred on row 50, so rows 49 to 51 turn black although white is asked
// for. The rows beside them keep a background whose red is 70 in this column, so they can't read
// as black.
TEST_F(Image_Surface_Test, BlacknessIgnoresTheColourAndWidensThePen) {
    surface.Set_DrawMode(Draw_Mode::Blackness);
    surface.Set_DrawWidth(3);
    surface.Line(20 * 15, 50 * 15, 120 * 15, 50 * 15, 0xFFFFFF);
    for (int y = 47; y <= 53; ++y) {
        const bool black = y >= 49 && y <= 51;
        EXPECT_EQ(At(70, y) == qRgb(0, 0, 0), black) << "row " << y;
    }
}

TEST_F(Image_Surface_Test, CopyPenSetsTheColourWithRedInTheLowestByte) {
    surface.Line(0, 15 * 10, 15 * 40, 15 * 10, 0x203040);  // blue 0x20, green 0x30, red 0x40
    EXPECT_EQ(At(20, 10), qRgb(0x40, 0x30, 0x20));
}

TEST_F(Image_Surface_Test, DashDotLeavesGapsOnlyOnANarrowPen) {
    // Counts the lit pixels in row 10, the middle of the pen, for a line across all 200 columns. A
    // narrow pen must leave both dashes and gaps; a pen of 3 ignores the style and fills the row.
    auto covered = [this](int16_t width) {
        Image_Surface s;
        s.Resize_twip(3000, 300, 0);
        s.Set_DrawStyle(Draw_Style::Dash_Dot);
        s.Set_DrawWidth(width);
        s.Line(0, 150, 3000, 150, 0xFFFFFF);
        int count = 0;
        for (int x = 0; x < 200; ++x) count += s.Image().pixel(x, 10) != qRgb(0, 0, 0);
        return count;
    };
    EXPECT_LT(covered(1), 150);
    EXPECT_GT(covered(1), 50);
    EXPECT_EQ(covered(3), 200);
}

// Around (100, 75) pixels with a radius of 50: a few pixels about the point
// at the given angle (radians, counter-clockwise on the screen).
bool Drawn_Near(const QImage& image, double angle) {
    // Rows grow downwards on the screen, so the sine is subtracted. At 45 degrees the point is
    // (135, 40), and looking at the 3 × 3 pixels around it allows for rounding.
    const int px = static_cast<int>(std::lround(100 + 50 * std::cos(angle)));
    const int py = static_cast<int>(std::lround(75 - 50 * std::sin(angle)));
    for (int y = py - 1; y <= py + 1; ++y)
        for (int x = px - 1; x <= px + 1; ++x)
            if (image.pixel(x, y) != qRgb(0, 0, 0)) return true;
    return false;
}

TEST_F(Image_Surface_Test, ArcsRunCounterClockwiseFromStartToEnd) {
    struct Case {
        double from, to;
        bool q1, q2, q3, q4;  // upper right, upper left, lower left, lower right
    };
    // Equal angles mean the whole circle, not an empty arc. An end smaller than the start runs
    // through angle 0: from 3 * Pi / 2 to Pi / 2 the arc passes the lower right, then the upper
    // right.
    const Case cases[] = {
        {0, 3 * Pi / 2, true, true, true, false},
        {3 * Pi / 2, 0, false, false, false, true},
        {3 * Pi / 2, Pi / 2, true, false, false, true},
        {Pi / 2, 3 * Pi / 2, false, true, true, false},
        {1.0, 1.0, true, true, true, true},
    };
    for (const Case& c : cases) {
        Image_Surface s;
        s.Resize_twip(200 * 15, 150 * 15, 0);
        s.Arc(1500, 1125, 750, 0xFFFFFF, c.from, c.to);
        const QImage& image = s.Image();
        EXPECT_EQ(Drawn_Near(image, Pi / 4), c.q1) << c.from << " to " << c.to;
        EXPECT_EQ(Drawn_Near(image, 3 * Pi / 4), c.q2) << c.from << " to " << c.to;
        EXPECT_EQ(Drawn_Near(image, 5 * Pi / 4), c.q3) << c.from << " to " << c.to;
        EXPECT_EQ(Drawn_Near(image, 7 * Pi / 4), c.q4) << c.from << " to " << c.to;
    }
}

TEST_F(Image_Surface_Test, ACopyTakenBeforeDrawingKeepsItsPixels) {
    // Shares its pixels with the surface's picture until one side is written to, so the drawing
    // below has to detach first. The deep copy after it is the independent reference.
    const QImage held = surface.Image();
    const QImage snapshot = held.copy();
    surface.Line(0, 0, 2000, 2000, 0xFFFFFF);
    EXPECT_EQ(held, snapshot);
    EXPECT_NE(surface.Image(), snapshot);
}

TEST_F(Image_Surface_Test, FarCoordinatesAreClippedAndStillErase) {
    surface.Set_DrawMode(Draw_Mode::Xor_Pen);
    const QImage before = surface.Image().copy();
    // 1e12 twips are about 6.7e10 pixels, more than a 32-bit int holds, so these ends can't simply
    // be turned into int pixels.
    surface.Line(-1e12, 1125, 1e12, 1125, 0xFFFFFF);
    EXPECT_NE(At(100, 75), before.pixel(100, 75));
    surface.Line(-1e12, 1125, 1e12, 1125, 0xFFFFFF);
    // Drawn only once, yet the picture must still match: an outline of this radius passes far
    // outside it.
    surface.Circle(1500, 1125, 1e12, 0xFFFFFF);
    EXPECT_EQ(surface.Image(), before);
}

TEST_F(Image_Surface_Test, SizeIsWholePixelsOfTheTwips) {
    Image_Surface s;
    // 26000 / 15 is 1733.3, rounded up to 1734 pixels. The twip width stays as given and is not
    // worked back from the pixels, which would make it 26010.
    s.Resize_twip(26000, 26000, 0xFFFFFF);
    EXPECT_EQ(s.Image().width(), 1734);
    EXPECT_EQ(s.Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(s.Image().pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(s.Width_twip(), 26000);
}

// A point sets the one pixel under it in the pen's mode; a wider pen a
// square of its width. Exclusive-or twice restores the picture, and a point
// off the picture changes nothing.
TEST_F(Image_Surface_Test, APointSetsThePixelUnderItInThePensMode) {
    const QImage before = surface.Image().copy();
    // 154 and 293 twips are 10.27 and 19.53 pixels and go to the nearest pixel, (10, 20); cutting
    // off the fraction would give row 19.
    surface.Point(10 * 15 + 4, 20 * 15 - 7, 0x0000FF);
    EXPECT_EQ(At(10, 20), qRgb(0xFF, 0, 0));
    EXPECT_EQ(At(11, 20), before.pixel(11, 20));
    EXPECT_EQ(At(10, 19), before.pixel(10, 19));

    surface.Set_DrawMode(Draw_Mode::Xor_Pen);
    surface.Set_DrawWidth(3);
    surface.Point(50 * 15, 60 * 15, 0x00FF00);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const bool inside = std::abs(dx) <= 1 && std::abs(dy) <= 1;
            EXPECT_EQ(At(50 + dx, 60 + dy) != before.pixel(50 + dx, 60 + dy), inside) << dx << "," << dy;
        }
    surface.Point(50 * 15, 60 * 15, 0x00FF00);
    surface.Point(-3000, 40000, 0x00FF00);
    // Only the first point remains, as it was drawn with the copy pen; the exclusive-or square has
    // erased itself.
    QImage expected = before.copy();
    expected.setPixel(10, 20, qRgb(0xFF, 0, 0));
    EXPECT_EQ(surface.Image(), expected);
}

TEST_F(Image_Surface_Test, ClearFillsThePictureAndKeepsThePen) {
    surface.Set_DrawMode(Draw_Mode::Xor_Pen);
    surface.Set_DrawWidth(2);
    // Clear puts the plain colour down even while the exclusive-or pen is set. Red is the lowest
    // byte, so 0x40FFFF has full red and green and a blue of 0x40.
    surface.Clear(0x40FFFF);
    for (int y : {0, 75, 149})
        for (int x : {0, 100, 199}) EXPECT_EQ(At(x, y), qRgb(0xFF, 0xFF, 0x40));
    EXPECT_EQ(surface.DrawMode(), Draw_Mode::Xor_Pen);
    EXPECT_EQ(surface.DrawWidth(), 2);
}

}  // namespace
}  // namespace marvok
