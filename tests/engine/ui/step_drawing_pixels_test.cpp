// Steps drawn on the real work-area image: erasing by drawing again, the
// drawing view's black pen, and which quarters an arc covers.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "common/ui/image_surface.h"
#include "engine/view/step_drawing.h"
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

}  // namespace
}  // namespace marvok
