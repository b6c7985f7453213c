/*
 * Drives the details dialog through its real widgets and checks the colour sample's drawing pixel
 * by pixel. A dialog test hands Open a function that works on the window while it is up; what
 * reached the settings is read from the test environment, mostly after Open returns. The image
 * tests need no window: they draw on surfaces in memory and compare them, relying on the sample's
 * lines being combined by XOR.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "common/ui/image_surface.h"
#include "options/colour_sample.h"
#include "options/ui/details_option_dialog.h"
#include "options/ui/qt_option_dialogs.h"
#include "support/fake_dialog_form.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;
using C = Colour_Component;
using K = Colour_Key;

// The event goes straight to the widget and is handled before sendEvent returns, so a caller can
// read the tool tip on its next line. No button is down: this is hovering, not dragging.
void Move_Pointer(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Members are built in the order they are declared, so env has to stay above dialogs, whose
// constructor is given parts of it.
class Details_Window : public ::testing::Test {
protected:
    Details_Window() : dialogs(env.d(), env.S) {
        env.Parent.SoundOn = false;
        env.Parent.Set_Menu_Checked(Menu_Item::Display_Toolbar, true);
        env.Parent.Set_Menu_Checked(Menu_Item::Display_Statusbar, true);
    }
    void Open(int16_t tab, const std::function<void(Details_Option_Dialog&)>& act) {
        // The runner holds act by reference, so it is good only during this call. A failed ASSERT
        // leaves the runner alone, not the test: act is skipped and the checks after Open still
        // run.
        dialogs.Runner = [&](Frame_Dialog& dialog) {
            auto* details = dynamic_cast<Details_Option_Dialog*>(&dialog);
            ASSERT_NE(details, nullptr);
            act(*details);
        };
        dialogs.Show_Details_Option(tab);
    }
    Test_Env env;
    Qt_Option_Dialogs dialogs;
};

TEST_F(Details_Window, OpensOnTheTabAskedShowingTheSettings) {
    // The bytes run blue, green, red from the top: 0xFF2F20 puts the blue bar at 255 and the green
    // label at 2F.
    env.d().SelectedColor = 0xFF2F20;
    env.Parent.Set_Menu_Checked(Menu_Item::Display_Toolbar, false);
    Open(1, [](Details_Option_Dialog& w) {
        EXPECT_EQ(w.Tabs()->currentIndex(), 1);
        EXPECT_EQ(w.Tabs()->tabText(1), QStringLiteral("描画(ｸﾞﾗﾌ)色設定"));
        EXPECT_EQ(w.Scroll(K::Selected, C::Blue)->value(), 255);
        EXPECT_EQ(w.Value_Label(K::Selected, C::Green)->text(), QStringLiteral("2F"));
        EXPECT_EQ(w.combo_Graph()->currentIndex(), 1);
        EXPECT_TRUE(w.optToolbarPaste().Button(1)->isChecked());
        EXPECT_FALSE(w.frameToolbarPaste()->isEnabled());
        EXPECT_EQ(w.Key_Combo(0)->currentText(), QStringLiteral("Q"));
        EXPECT_EQ(w.Sample_Surface().Image().pixel(0, 5), Image_Surface::Rgb_Of(0xFFFF40));  // 10 mm grid at x = 0
        // The toolbar was hidden above, so button 1 was checked and the frame greyed; choosing
        // button 0 has to enable the frame at once, before OK.
        w.optToolbarPaste().Button(0)->click();
        EXPECT_TRUE(w.frameToolbarPaste()->isEnabled());
        EXPECT_TRUE(w.optToolbarAlign().Button(2)->isEnabled());
        EXPECT_FALSE(w.optToolbarAlign().Button(4)->isEnabled());
        w.Scroll(K::Back, C::Red)->setValue(0);
        EXPECT_EQ(w.Value_Label(K::Back, C::Red)->text(), QStringLiteral("00"));
        w.cmdOK()->click();
    });
    // 16776960 is 0xFFFF00: the red byte, the lowest, went to 0 with the bar while blue and green
    // kept FF.
    EXPECT_EQ(env.d().GraphBackColor, 16776960);
    EXPECT_TRUE(env.Parent.Menu_Checked(Menu_Item::Display_Toolbar));
    EXPECT_TRUE(env.d().Setting_Changed_Flag);
}

// The tabs smaller than the colour tab fill their page: each one's frame
// reaches down to the page's foot, and its last control lies in the lower
// part of the frame.
TEST_F(Details_Window, TheDisplayAndTraceTabsFillTheirPage) {
    Open(0, [](Details_Option_Dialog& w) {
        w.show();
        for (const int tab : {0, 2}) {
            w.Tabs()->setCurrentIndex(tab);
            // Lets the pending layout of the newly shown page run; the geometry read below would
            // otherwise be stale.
            QApplication::processEvents();
            QWidget* page = w.Tabs()->widget(tab);
            auto* frame = page->findChild<QGroupBox*>(tab == 0 ? QStringLiteral("frameDisplay")
                                                               : QStringLiteral("frameTrace"));
            ASSERT_NE(frame, nullptr) << tab;
            EXPECT_GE(frame->geometry().bottom(), page->height() - 20) << tab;
            int lowest = 0;
            // A button's own position is relative to its parent, so its lower edge is mapped into
            // the frame before the heights are compared.
            for (QRadioButton* button : frame->findChildren<QRadioButton*>())
                lowest = std::max(lowest, button->mapTo(frame, QPoint(0, button->height())).y());
            EXPECT_GE(lowest, frame->height() * 3 / 4) << tab;
        }
        w.cmdCancel()->click();
    });
}

TEST_F(Details_Window, ADuplicateKeyKeepsTheDialogOpenOnTheTabShown) {
    bool still_open = false;
    Open(0, [&](Details_Option_Dialog& w) {
        QComboBox* trace = w.Key_Combo(Shortcut_Key_Count - 3);  // the trace's "ahead"
        // Entry 0 comes before the letters, so 'Q' is entry 17. Key combo 0 already shows Q, which
        // makes this a duplicate.
        trace->setCurrentIndex('Q' - 'A' + 1);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // test emits it itself.
        emit trace->activated(trace->currentIndex());
        env.Messages.Expect("ｼｮｰﾄｶｯﾄｷｰの設定");
        w.cmdOK()->click();
        // Rejected is 0 too, so the result alone cannot tell an open dialog from a cancelled one;
        // the model's Closed settles it.
        still_open = w.result() == 0 && !w.Model().Closed();
        EXPECT_EQ(w.Tabs()->currentIndex(), 0);
        w.cmdCancel()->click();
    });
    EXPECT_TRUE(still_open);
    EXPECT_EQ(env.Messages.Shown.size(), 1u);
    EXPECT_EQ(env.d().ShortCutKeyTrace[3], 'J');
}

TEST_F(Details_Window, TheToolTipHidesOverTheTabAndFramesButNotOverBarsOrLabels) {
    Open(1, [&](Details_Option_Dialog& w) {
        w.resize(w.sizeHint());
        Sample_Picture* picture = w.picture_TestBox();
        // Positions on the sample are in twips, 15 to a pixel: (440, 1000) becomes pixel (29, 66)
        // after integer division.
        Move_Pointer(picture, QPoint(440 / 15, 1000 / 15));
        EXPECT_EQ(env.Tool_Tip.Text, "補助線");

        QGroupBox* frame = w.Colour_Frame("frame_Back_Color");
        ASSERT_NE(frame, nullptr);
        Move_Pointer(w.Scroll(K::Back, C::Red), QPoint(3, 3));
        Move_Pointer(w.Value_Label(K::Back, C::Red), QPoint(1, 1));
        EXPECT_EQ(env.Tool_Tip.Text, "補助線");
        Move_Pointer(frame, QPoint(1, frame->height() - 2));
        EXPECT_EQ(env.Tool_Tip.Text, "");

        // Brings the tip back first, so that the empty text below can only come from the move over
        // the tab bar.
        Move_Pointer(picture, QPoint(440 / 15, 1000 / 15));
        Move_Pointer(w.Tabs()->tabBar(), QPoint(2, 2));
        EXPECT_EQ(env.Tool_Tip.Text, "");
        w.cmdCancel()->click();
    });
}

// ---- The sample on an image ----------------------------------------------------------------------

Sample_Colours Colours() {
    // The three step colours use only the upper half of a byte, the centre and assist lines only
    // the lower half. An XOR of one of each therefore loses neither: 0x0000F0 with 0x000F0F gives
    // 0x000FFF. The black ground leaves single lines in their own colour.
    Sample_Colours c;
    c.Back_Color = 0x000000;
    c.NoOperation_Color = 0x0000F0;
    c.Operation_Color = 0x00F000;
    c.Selected_Color = 0xF00000;
    c.Center_Color = 0x000F0F;
    c.Assist_Color = 0x0F0F00;
    c.Origin_Color = 0x808080;
    return c;
}

Image_Surface Blank() {
    Image_Surface s;
    s.Resize_twip(Sample_Width_twip, Sample_Height_twip, 0);
    return s;
}

TEST(Sample_Image, WhereAStepFigureCrossesACentreLineThePixelIsTheXorOfBoth) {
    Sample_Colours c = Colours();
    c.Assist_Color = 0;  // no third line at the crossings
    Image_Surface whole = Blank(), centre = Blank(), figures = Blank();
    Test_Whole_Draw(whole, c, Sample_Grid_None);
    Test_Center_Draw(centre, c);
    Test_Line_Draw(figures, c);
    const QRgb black = Image_Surface::Rgb_Of(0);
    int crossings = 0;
    for (int y = 0; y < whole.Image().height(); ++y)
        for (int x = 0; x < whole.Image().width(); ++x) {
            // Counts only pixels that the centre lines touch and where the figures alone leave the
            // plain no-operation colour, so just these two colours meet there.
            if (centre.Image().pixel(x, y) == black || figures.Image().pixel(x, y) != Image_Surface::Rgb_Of(0x0000F0))
                continue;
            ++crossings;
            EXPECT_EQ(whole.Image().pixel(x, y), Image_Surface::Rgb_Of(0x0000F0 ^ 0x000F0F)) << x << "," << y;
        }
    // Without this the test would pass even if no crossing had been found and nothing compared.
    EXPECT_GT(crossings, 0);
}

TEST(Sample_Image, ASelectedLineBarMovedAndBackLeavesTheImageAsItWas) {
    Image_Surface picture;
    Test_Env env;
    env.Parent.SoundOn = false;
    Details_Option_Model model(env.d(), env.S);
    model.Set_Sample_Surface(&picture);
    picture.Resize_twip(Sample_Width_twip, Sample_Height_twip, 0);
    testing::Fake_Dialog_Form form;
    model.Form_Load(form);
    // A deep copy: later drawing on the surface cannot alter the picture kept for comparison.
    const QImage before = picture.Image().copy();

    // Only the selected figure's pixels may differ while the bar is moved.
    Image_Surface selected = Blank();
    // White XORed onto black marks the figure's pixels as non-black, whatever its real colour; the
    // loop below uses them as a mask.
    selected.Set_DrawMode(Draw_Mode::Xor_Pen);
    Test_1Line_Draw(selected, {440, 2200}, 0xFFFFFF);
    model.Set_Scroll_Value(K::Selected, C::Green, 0x80);
    const QImage moved = picture.Image().copy();
    int changed = 0;
    for (int y = 0; y < moved.height(); ++y)
        for (int x = 0; x < moved.width(); ++x)
            if (moved.pixel(x, y) != before.pixel(x, y)) {
                ++changed;
                EXPECT_NE(selected.Image().pixel(x, y), Image_Surface::Rgb_Of(0)) << x << "," << y;
            }
    EXPECT_GT(changed, 0);

    // 0x2F is the green the sample was first drawn with, so the image must return exactly, with no
    // trace of the 0x80 drawing.
    model.Set_Scroll_Value(K::Selected, C::Green, 0x2F);
    EXPECT_TRUE(picture.Image() == before);
}

// Grabs each tab into $MARVOK_SCREENSHOT_DIR, for looking at under a real display.
TEST_F(Details_Window, DISABLED_Screenshots) {
    // The DISABLED_ prefix keeps this out of normal runs, and without the variable it skips itself
    // even when asked for.
    const char* dir = std::getenv("MARVOK_SCREENSHOT_DIR");
    if (dir == nullptr) GTEST_SKIP();
    Open(0, [&](Details_Option_Dialog& w) {
        w.show();
        for (int t = 0; t < 4; ++t) {
            w.Tabs()->setCurrentIndex(t);
            QApplication::processEvents();
            w.grab().save(QString::fromUtf8(dir) + QStringLiteral("/details_tab%1.png").arg(t));
        }
        w.cmdCancel()->click();
    });
}

}  // namespace
}  // namespace marvok
