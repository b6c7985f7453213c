/*
 * Checks the twip-based window helpers against real Qt windows: sizes and positions, the 3D line,
 * ownership between windows, and places that are read back and set again. Twips are converted at
 * 15 to the pixel, and the Qt geometry is read directly to confirm the result. Most windows here
 * are never shown, so the helpers must also work before a window appears.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>

#include "common/ui/qt_form_window.h"
#include "support/fakes.h"

namespace marvok {
namespace {

TEST(Qt_Form_Window, GivesSizesAndTakesPositionsInTwips) {
    QDialog dialog;
    dialog.resize(200, 100);
    Qt_Form_Window form(&dialog);
    EXPECT_EQ(form.State(), Window_State::Normal);
    // At least, not exactly, because the width may include a window frame around the 200 pixels.
    EXPECT_GE(form.Width_twip(), 200 * 15);
    form.Set_Left_twip(1500);
    form.Set_Top_twip(750);
    EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(100, 50));
    EXPECT_EQ(form.hWnd_Text(), "0") << "asking for the handle must not create one";
}

TEST(Qt_Form_Window, Draw3DLineDrawsOnTheWindowsOwnLayer) {
    testing::Test_Env env;
    QDialog dialog;
    dialog.resize(300, 200);
    Qt_Form_Window form(&dialog);
    Draw3DLine(env.d(), env.S, form, 120, 900, 4000);
    auto* layer = dialog.findChild<Form_Drawing_Layer*>();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->Figures().size(), 2u);
    // The second line lies 20 twips below the first: 900 / 15 is row 60, and 920 / 15 = 61.3 falls
    // in row 61.
    EXPECT_EQ(layer->Figures()[1].Y1, 920.0);
    // Painted in the desktop's shadow colour one row above its highlight.
    const QImage shown = dialog.grab().toImage();
    const QPalette palette = dialog.palette();
    EXPECT_EQ(shown.pixel(100, 60), palette.color(QPalette::Dark).rgb());
    EXPECT_EQ(shown.pixel(100, 61), palette.color(QPalette::Light).rgb());
}

TEST(Owner_Windows, AnOwnedWindowIsAToolWindowOfItsOwner) {
    QMainWindow main;
    // Declared after its owner so that it is destroyed first; a QObject deletes the children it
    // still has, which must not happen to one on the stack.
    QDialog viewer;
    Set_Owner_Window(&viewer, &main);
    EXPECT_EQ(viewer.parentWidget(), &main);
    EXPECT_TRUE(viewer.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(viewer.isWindow());
    Clear_Owner_Window(&viewer);
    EXPECT_EQ(viewer.parentWidget(), nullptr);
    EXPECT_TRUE(viewer.isWindow());
}

// A place read back and given again, before the window is shown, while it
// is shown and after it was hidden, is where the window stays: no frame is
// ever added on the way.
TEST(Window_Places, APlaceReadBackAndGivenAgainLeavesTheWindowWhereItWas) {
    QMainWindow main;
    QWidget palette(&main, Qt::Tool);
    palette.resize(120, 80);
    Move_Client_To(palette, {40, 150});
    EXPECT_EQ(Client_Position(palette), QPoint(40, 150));
    palette.show();
    EXPECT_EQ(Client_Position(palette), QPoint(40, 150));
    // Repeated so that an offset of even one frame per pass would add up and show.
    for (int cycle = 0; cycle < 3; ++cycle) {
        Move_Client_To(palette, Client_Position(palette));
        palette.hide();
        Move_Client_To(palette, Client_Position(palette));
        palette.show();
    }
    EXPECT_EQ(Client_Position(palette), QPoint(40, 150));
    EXPECT_EQ(palette.geometry().topLeft(), QPoint(40, 150));
    Set_Owner_Window(&palette, nullptr);
    EXPECT_EQ(Client_Position(palette), QPoint(40, 150));
}

TEST(Window_Places, AWindowNeverSizedTakesItsLayoutsSizeWhenShown) {
    QDialog dialog;
    Move_Client_To(dialog, {30, 20});
    // Qt sets this attribute on an explicit resize and then no longer fits the window to its
    // layout on show, so moving must not count as sizing.
    EXPECT_FALSE(dialog.testAttribute(Qt::WA_Resized));
}

TEST(Main_Window_Sizes, AreTwipsOfPixels) {
    QMainWindow main;
    main.resize(640, 480);
    EXPECT_EQ(Inner_Width_twip(&main), 640 * 15);
    EXPECT_EQ(Inner_Height_twip(&main), 480 * 15);
    // The screen depends on the machine, so only a positive width can be expected.
    EXPECT_GT(Screen_Width_twip(&main), 0);
    EXPECT_EQ(Window_State_Of(&main), Window_State::Normal);
}

}  // namespace
}  // namespace marvok
