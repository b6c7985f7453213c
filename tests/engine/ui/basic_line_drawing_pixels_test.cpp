/*
 * Checks pixel by pixel that erasing a reference line undoes its drawing. The fixture adds lines
 * on both axes, fills an image with a pattern and makes it the drawing target; the test then
 * compares that image with a copy taken before the first line was drawn.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "common/ui/image_surface.h"
#include "engine/reference_lines/basic_line_addition.h"
#include "engine/reference_lines/basic_line_drawing.h"
#include "support/fakes.h"

namespace marvok {
namespace {

// The work area as an image: a reference line drawn and erased again leaves
// every pixel as it was, whatever lay under it.
struct Line_Pixels : ::testing::Test {
    testing::Test_Env env;
    Definition& d = env.d();
    Image_Surface surface;

    void SetUp() override {
        env.Parent.SoundOn = false;
        d.Parent_Object_Set_Flag = true;
        for (Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y}) {
            Addition_BasicLine(d, env.S, axis, 0.0f);
            Addition_BasicLine(d, env.S, axis, 0.0f);
            Addition_BasicLine(d, env.S, axis, 123.4f);
        }
        d.Origin_mm = {50.0f, 40.0f};
        surface.Resize_twip(env.Parent.Picture_Width, env.Parent.Picture_Height, 0);
        QImage& image = const_cast<QImage&>(surface.Image());
        // Neighbouring pixels differ in colour, so a background put back flat or shifted by a
        // pixel would show: at x 40, y 10 the blue is 280 + 130 = 410, masked to 154.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x * 7 + y * 13) & 0xFF));
        d.PictureDraw_Object.Set_TargetPicture(d, env.S, &surface);
    }
};

TEST_F(Line_Pixels, DrawingAndErasingEachLineLeavesTheImageByteForByte) {
    const QImage before = surface.Image().copy();
    for (Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y}) {
        for (int16_t line : {1, 2}) {
            DrawBasicLine(d, env.S, axis, line, "Draw");
            // Guards the check after the erase, which a draw that changes nothing would also pass.
            EXPECT_NE(surface.Image(), before) << "line " << line;
            DrawBasicLine(d, env.S, axis, line, "Erase");
            EXPECT_EQ(surface.Image(), before) << "line " << line;
        }
    }
    // Crossing lines shown together and erased in another order.
    DrawBasicLine(d, env.S, Reference_Axis::X, 2, "Draw");
    DrawBasicLine(d, env.S, Reference_Axis::Y, 2, "Draw");
    DrawBasicLine(d, env.S, Reference_Axis::X, 1, "Draw");
    // X 2 goes first though Y 2 was drawn across it: an erase that put back saved pixels would
    // leave a dot of X 2 at the crossing once Y 2 went.
    DrawBasicLine(d, env.S, Reference_Axis::X, 2, "Erase");
    DrawBasicLine(d, env.S, Reference_Axis::X, 1, "Erase");
    DrawBasicLine(d, env.S, Reference_Axis::Y, 2, "Erase");
    EXPECT_EQ(surface.Image(), before);
}

}  // namespace
}  // namespace marvok
