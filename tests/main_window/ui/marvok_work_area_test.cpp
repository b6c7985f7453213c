#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QScrollBar>
#include <QToolBar>

#include "common/ui/keyed_status_bar.h"
#include "common/ui/work_area_view.h"
#include "main_window/ui/marvok_application.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/ui/side_panel.h"
#include "main_window/ui/splash_window.h"
#include "numeric_input/ui/marvok_palettes.h"
#include "support/fakes.h"
#include "support/ui/running_program.h"

namespace marvok {
namespace {

// The program started as main() starts it, up to its main window.
struct Started_Program : testing::Running_Program {
    Started_Program() { Start(); }
    // Resizes the window's client area and lets the redraw run.
    void Resize_Client(int width, int height) {
        const QSize extra = Window->size() - Window->Client()->size();
        Window->resize(QSize(width, height) + extra);
    }
};

QRect Pixels(int32_t top, int32_t left, int32_t height, int32_t width) {
    return {left / Twips_Per_Pixel, top / Twips_Per_Pixel, width / Twips_Per_Pixel, height / Twips_Per_Pixel};
}

TEST(Marvok_Work_Area, TheRunningWindowLaysOutItsPartsAndScrollsThePictureInTwips) {
    Started_Program p;
    ASSERT_NE(p.Window, nullptr);
    Marvok& w = *p.Window;
    Work_Area_View& view = *w.WorkArea();
    EXPECT_EQ(w.MarvokStatusBar()->Panel_Text("GridRate"), QString::fromUtf8("倍率 = 1/1"));
    EXPECT_EQ(w.MarvokStatusBar()->Panel_Text("WorkSize"), QString::fromUtf8("加工領域 500×500 [㎜]"));
    EXPECT_FALSE(w.Menu_Action("mnu_GridRate_C_Item(0)")->isEnabled());
    EXPECT_TRUE(w.Menu_Action("mnu_GridRate_C_Item(0)")->isChecked());
    // No progress window is left behind, and the pointer is back.
    EXPECT_EQ(w.Progress_Window(), nullptr);
    EXPECT_EQ(w.MarvokStatusBar()->Panel_Text("Marvok_comment"), QString());
    const QByteArray folder = qgetenv("MARVOK_SCREENSHOT_DIR");
    // As the running program shows it, once its event loop has laid out the window.
    auto screenshot = [&](const char* name) {
        if (folder.isEmpty()) return;
        QCoreApplication::processEvents();
        w.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
    };
    screenshot("marvok_start.png");

    // Smaller than the 26000-twip picture: both bars, the status bar 300
    // twips high at the bottom, the cool bar at the top and the side panel
    // a column between them, left of the work area.
    p.Resize_Client(700, 500);
    const Free_Area_Type free = w.Form().Layout().FreeArea;
    const QRect client = w.Client()->rect();
    EXPECT_EQ(w.MarvokStatusBar()->geometry(), QRect(0, client.height() - 20, client.width(), 20));
    EXPECT_EQ(w.MarvokCoolBar()->geometry().top(), 0);
    EXPECT_EQ(w.SidePanel()->geometry(),
              QRect(0, w.MarvokCoolBar()->height(), w.SidePanel()->width(), client.height() - 20 - w.MarvokCoolBar()->height()));
    EXPECT_EQ(free.FreeArea_Left, w.SidePanel()->width() * Twips_Per_Pixel);
    EXPECT_EQ(free.FreeArea_Top, w.MarvokCoolBar()->height() * Twips_Per_Pixel);
    QScrollBar* h = view.HScrollbar();
    QScrollBar* v = view.VScrollbar();
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(v->isVisible());
    const Twip_Rect vp = w.Form().Layout().Viewport;
    EXPECT_EQ(view.Container()->geometry(), Pixels(vp.Top, vp.Left, vp.Height, vp.Width));
    EXPECT_EQ(h->maximum(), 26000 - vp.Width);
    EXPECT_EQ(v->maximum(), 26000 - vp.Height);
    h->setValue(4500);
    EXPECT_EQ(w.Picture_Left_twip(), -4500);
    v->setValue(1500);
    EXPECT_EQ(w.Picture_Top_twip(), -1500);

    screenshot("marvok_scrolled.png");

    // At 1/8 the picture is 3250 twips: centred in the free area, no bars.
    p.d().GridRate = 0.125f;
    w.Form_Resize();
    EXPECT_EQ(w.Picture_Width_twip(), 3250);
    EXPECT_FALSE(h->isVisible());
    EXPECT_FALSE(v->isVisible());
    const Twip_Rect fit = w.Form().Layout().Viewport;
    const Free_Area_Type now = w.Form().Layout().FreeArea;
    EXPECT_EQ(fit.Width, 3250);
    EXPECT_LE(std::abs((fit.Left - now.FreeArea_Left) - (now.FreeArea_Left + now.FreeArea_Width - fit.Left - fit.Width)), 1);
    EXPECT_LE(std::abs((fit.Top - now.FreeArea_Top) - (now.FreeArea_Top + now.FreeArea_Height - fit.Top - fit.Height)), 1);
    EXPECT_EQ(w.Picture_Left_twip(), 0);
    EXPECT_EQ(w.Picture_Top_twip(), 0);
    EXPECT_EQ(w.MarvokStatusBar()->Panel_Text("GridRate"), QString::fromUtf8("倍率 = 1/8"));
    EXPECT_FALSE(w.Menu_Action("mnu_GridRate_C_Item(3)")->isEnabled());
    EXPECT_TRUE(w.Menu_Action("mnu_GridRate_C_Item(0)")->isEnabled());
    EXPECT_FALSE(w.Work_Area_Parts().Button_Enabled("GridRate_Down"));
    screenshot("marvok_fit.png");
}

TEST(Marvok_Work_Area, TheWindowKeepsItsSmallestSizeAndTheToolTipLivesWithIt) {
    Started_Program p;
    ASSERT_NE(p.Window, nullptr);
    Marvok& w = *p.Window;
    const QSize frame = w.frameGeometry().size() - w.size();
    EXPECT_EQ(w.minimumSize() + frame, QSize(390, 243));
    // A normal window made lower than 3645 twips by code grows back.
    w.setMinimumSize(0, 0);
    w.resize(w.width(), 100);
    EXPECT_EQ(w.frameGeometry().height() * Twips_Per_Pixel, 3645);

    // The Edit menu's kind presses its button and sets the palette's edit kind.
    w.mnu_Edit_C_Item_Click(1);
    EXPECT_EQ(p.App->Palettes().Numerical_Input().ComboEdit_ListIndex(), 1);
    EXPECT_EQ(w.ToolBar_Mask(ToolBar_Group::Edit) & 0xFFFF, 1 << 1);

    marvok::ToolTip* tip = w.Tool_Tip();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(w.Window_Loaded(Owned_Window::ToolTip));
    EXPECT_EQ(tip->ShowToolTip(), "");
    w.Unload_Window(Owned_Window::ToolTip);
    EXPECT_EQ(w.Tool_Tip(), nullptr);
    EXPECT_FALSE(w.Window_Loaded(Owned_Window::ToolTip));
}

}  // namespace
}  // namespace marvok
