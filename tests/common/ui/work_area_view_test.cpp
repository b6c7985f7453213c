/*
 * Checks a scrolling view that shows an Image_Surface in a container between two scroll bars.
 * Scroll values and picture positions are in twips, and scrolling by a value moves the picture by
 * its negative. Pointer positions go the other way, from container pixels back to picture twips.
 * The last tests cover where the container and the bars are placed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "common/ui/image_surface.h"
#include "common/ui/work_area_view.h"

namespace marvok {
namespace {

TEST(Work_Area_View, ScrollBarsInTwipsMoveThePicture) {
    Work_Area_View view;
    Image_Surface surface;
    surface.Resize_twip(26000, 26000, 0xFFFFFF);
    view.Set_Surface(&surface);
    view.resize(400, 300);
    // The range must come first: a Qt scroll bar clamps its value to its range, and the default of
    // 0 to 99 would turn 4500 into 99.
    view.HScrollbar()->setRange(0, 17000);
    view.VScrollbar()->setRange(0, 17000);

    view.HScrollbar()->setValue(4500);
    view.VScrollbar()->setValue(300);
    EXPECT_EQ(view.Picture_Left_twip(), -4500);
    EXPECT_EQ(view.Picture_Top_twip(), -300);
    EXPECT_EQ(view.Container_Width_twip(), view.Container()->width() * 15);
    EXPECT_EQ(view.Container_Height_twip(), view.Container()->height() * 15);
}

TEST(Work_Area_View, ShowsThePictureAtItsScrolledPosition) {
    Work_Area_View view;
    Image_Surface surface;
    surface.Resize_twip(3000, 3000, 0xFFFFFF);
    // With a width of 1 and the end pixel left out, the line from pixel 20 to pixel 21 is a single
    // dot.
    surface.Set_DrawWidth(1);
    // A black pixel at (20, 10) pixels of the picture.
    surface.Line(300, 150, 315, 150, 0x000000);
    view.Set_Surface(&surface);
    view.resize(200, 150);
    view.Set_Picture_Left_twip(-150);  // scrolled 10 pixels to the right
    const QImage shown = view.Container()->grab().toImage();
    // Picture column 20 less the 10 scrolled away appears in column 10; column 20 now shows
    // picture column 30, which is white.
    EXPECT_EQ(shown.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(20, 10), qRgb(255, 255, 255));
}

TEST(Work_Area_View, ReportsThePointerInPictureTwips) {
    Work_Area_View view;
    view.resize(200, 150);
    view.Set_Picture_Left_twip(-300);
    view.Set_Picture_Top_twip(-150);
    int32_t x = -1, y = -1;
    Qt::MouseButton pressed = Qt::NoButton;
    QObject::connect(&view, &Work_Area_View::Picture_Mouse_Down,
                     [&](Qt::MouseButton button, Qt::KeyboardModifiers, int32_t x_twip, int32_t y_twip) {
                         pressed = button;
                         x = x_twip;
                         y = y_twip;
                     });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 6), view.Container()->mapToGlobal(QPointF(4, 6)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    // The slot runs inside this call, so the captured variables are filled when it returns.
    QApplication::sendEvent(view.Container(), &press);
    EXPECT_EQ(pressed, Qt::RightButton);
    // The picture starts 300 twips left of the container, so the pointer at pixel 4 is 60 + 300 =
    // 360 twips into it.
    EXPECT_EQ(x, 4 * 15 + 300);
    EXPECT_EQ(y, 6 * 15 + 150);
}

TEST(Work_Area_View, ScrollBarsGoOnTheChosenSides) {
    Work_Area_View view;
    view.resize(300, 200);
    view.Set_Scroll_Bar_Sides(true, true);
    EXPECT_EQ(view.HScrollbar()->y(), 0);
    EXPECT_EQ(view.VScrollbar()->x(), 0);
    EXPECT_GT(view.Container()->x(), 0);
    view.Set_Scroll_Bar_Sides(false, false);
    EXPECT_EQ(view.Container()->pos(), QPoint(0, 0));
    EXPECT_EQ(view.HScrollbar()->y(), view.Container()->height());
}

TEST(Work_Area_View, ALayoutPlacesThePartsInTwipsAndAResizeLeavesThemThere) {
    Work_Area_View view;
    view.resize(600, 400);
    // The arguments are top, left, height and width, not the order of QRect: 150, 300, 3000 and
    // 4500 twips become y 10, x 20, height 200 and width 300.
    view.Place_Container_twip(150, 300, 3000, 4500);
    view.Place_Scroll_Bar_twip(Qt::Horizontal, 3150, 300, 255, 4500);
    view.Place_Scroll_Bar_twip(Qt::Vertical, 150, 4800, 3000, 255);
    // Once the parts are placed by hand, a resize must not arrange them again.
    view.resize(700, 500);
    EXPECT_EQ(view.Container()->geometry(), QRect(20, 10, 300, 200));
    EXPECT_EQ(view.HScrollbar()->geometry(), QRect(20, 210, 300, 17));
    EXPECT_EQ(view.VScrollbar()->geometry(), QRect(320, 10, 17, 200));
    // Negative sizes, -2 and -1 pixels here, count as zero.
    view.Place_Container_twip(0, 0, -30, -15);
    EXPECT_EQ(view.Container()->size(), QSize(0, 0));
}

}  // namespace
}  // namespace marvok
