#include <gtest/gtest.h>

#include "common/ui/image_surface.h"
#include "main_window/work_area/full_redraw.h"
#include "support/fake_work_area_window.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Fake_Work_Area_Window;
using testing::Test_Env;

// A three-step job redrawn at 500 mm and scale 1 on the work area's own
// image: background, grid, origin cross and steps where they belong.
TEST(Redraw_Pixels, AThreeStepJobOnTheImageSurface) {
    Test_Env env;
    Definition& d = env.d();
    d.Marvok_Initialized_Flag = true;
    env.Parent.SoundOn = false;
    env.Parent.Set_Menu_Checked(Menu_Item::Display_Toolbar, true);
    env.Parent.Set_Menu_Checked(Menu_Item::Display_Statusbar, true);
    Image_Surface picture;
    d.PictureDraw_Object.Set_TargetPicture(d, env.S, &picture);
    Fake_Work_Area_Window window(env.Parent, picture);
    window.On_Set_Picture_Size = [&picture](int32_t w, int32_t h) { picture.Resize_twip(w, h, 0xFFFFFF); };
    Work_Area_Layout_State state;

    d.Origin_mm = {100.0f, 100.0f};
    const Coordinates_Type corners[] = {{0, 0.5f}, {50, 0.5f}, {50, 20.5f}, {0, 0.5f}};
    for (int16_t i = 1; i <= 3; ++i) {
        Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        step.Operation = Op_Straight_Cut;
        step.Start_mm = corners[i - 1];
        step.End_mm = corners[i];
    }
    d.Laser_Data_Counter = d.Laser_Data_Trace_Point = d.Laser_Data_Target_Point = 3;
    Form_Resize(d, env.S, window, state);

    ASSERT_EQ(picture.Width_twip(), 26000);
    const QImage& image = picture.Image();
    auto rgb = [](Colour_Value colour) { return Image_Surface::Rgb_Of(colour); };
    // Between grid lines: the background.
    EXPECT_EQ(image.pixel(1, 1), rgb(d.GraphBackColor));
    // The column 10 mm from the left edge (520 twips, pixel 35).
    EXPECT_EQ(image.pixel(35, 1), rgb(d.GridColor10));
    EXPECT_EQ(image.pixel(35, 1000), rgb(d.GridColor10));
    // The origin cross at 100 mm, 100 mm: pixel (347, 1387), arms of 50 twips.
    EXPECT_EQ(image.pixel(345, 1387), rgb(d.OriginColor));
    EXPECT_EQ(image.pixel(349, 1387), rgb(d.OriginColor));
    EXPECT_EQ(image.pixel(347, 1384), rgb(d.OriginColor));
    EXPECT_EQ(image.pixel(347, 1389), rgb(d.OriginColor));
    EXPECT_NE(image.pixel(347, 1392), rgb(d.OriginColor));
    // The first cut, 0.5 mm above the origin (pixel row 1385), in the
    // exclusive-or pen over the background between two grid columns; the
    // rows next to it are grid-free.
    EXPECT_EQ(image.pixel(383, 1385) & 0xFFFFFF, (rgb(d.GraphBackColor) ^ rgb(d.OPColor)) & 0xFFFFFF);
    EXPECT_EQ(image.pixel(383, 1381), rgb(d.GraphBackColor));
}

}  // namespace
}  // namespace marvok
