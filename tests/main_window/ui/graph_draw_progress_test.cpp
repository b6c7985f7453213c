/*
 * Checks the small window that shows how far a drawing has got, then the host that opens and
 * closes it for the main window. The fixture tests drive one window directly through
 * Set_GraphProgressBar and read back its number, bar and repaint count. The placement tests build
 * their own main window, because the position depends on whether that window is maximised. The
 * host tests go through Show, Set_Bar, Set_Label and Unload, and the last one runs a real
 * Graph_Draw whose reports reach the host through a fake parent object.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <memory>

#include "common/ui/image_surface.h"
#include "main_window/work_area/full_redraw.h"
#include "main_window/ui/graph_draw_progress.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

struct Progress_Window : ::testing::Test {
    QWidget main;
    // Declared after main so that it is destroyed first. The other way round, main would delete
    // its child and this pointer would then delete it again.
    std::unique_ptr<GraphDrawProgress> window;
    void SetUp() override {
        main.resize(800, 600);
        main.show();
        window = std::make_unique<GraphDrawProgress>(&main, 17);
    }
    bool Figures_Shown() const {
        return !window->LabGraphDrawProgressNum()->isHidden() && !window->LabGraphDrawProgressPer()->isHidden();
    }
};

TEST_F(Progress_Window, LoadsOwnedByTheMainWindowAtZeroAndShowsWithoutTakingTheFocus) {
    EXPECT_EQ(window->parentWidget(), &main);
    EXPECT_EQ(window->windowType(), Qt::Tool);
    EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(window->LabGraphDrawProgressNum()->text(), "0");
    EXPECT_EQ(window->LabGraphDrawProgressPer()->text(), "% 終了");
    EXPECT_EQ(window->GraphDrawProgressBar()->minimum(), 0);
    EXPECT_EQ(window->GraphDrawProgressBar()->maximum(), 100);
    EXPECT_EQ(window->GraphDrawProgressBar()->value(), 0);
    // Laid out in twips at 15 to a pixel.
    EXPECT_EQ(window->LabGraphDrawProgress()->geometry(), QRect(8, 8, 225, 13));
    EXPECT_EQ(window->LabGraphDrawProgressNum()->geometry(), QRect(232, 8, 25, 13));
    EXPECT_EQ(window->LabGraphDrawProgressPer()->geometry(), QRect(260, 8, 41, 13));
    EXPECT_EQ(window->GraphDrawProgressBar()->geometry(), QRect(8, 24, 473, 17));
}

TEST_F(Progress_Window, HiddenFiguresStayHiddenUntilARateOtherThanTheShownNumber) {
    // A rate of -1 hides both figures and leaves the number's text alone. That text is still "0"
    // from loading, so the rate 0 below counts as unchanged and does not bring the figures back,
    // while 5 does.
    window->Set_GraphProgressBar(-1);
    EXPECT_TRUE(window->LabGraphDrawProgressNum()->isHidden());
    EXPECT_TRUE(window->LabGraphDrawProgressPer()->isHidden());
    window->Set_GraphProgressBar(0);
    EXPECT_TRUE(window->LabGraphDrawProgressNum()->isHidden());
    window->Set_GraphProgressBar(5);
    EXPECT_TRUE(Figures_Shown());
    EXPECT_EQ(window->LabGraphDrawProgressNum()->text(), "5");
    EXPECT_EQ(window->GraphDrawProgressBar()->value(), 5);
    // The bar goes back to 0 but the number keeps "5", so the two may differ while the figures are
    // hidden.
    window->Set_GraphProgressBar(-1);
    EXPECT_EQ(window->GraphDrawProgressBar()->value(), 0);
    EXPECT_EQ(window->LabGraphDrawProgressNum()->text(), "5");
}

TEST_F(Progress_Window, TheSameRateTwiceChangesTheWindowOnce) {
    window->Set_GraphProgressBar(37);
    window->Set_GraphProgressBar(37);
    EXPECT_EQ(window->Number_Repaints(), 1);
    EXPECT_EQ(window->GraphDrawProgressBar()->value(), 37);
}

TEST_F(Progress_Window, ARateAbove100ShowsAs100) {
    window->Set_GraphProgressBar(101);
    EXPECT_EQ(window->LabGraphDrawProgressNum()->text(), "100");
    EXPECT_EQ(window->GraphDrawProgressBar()->value(), 100);
    // The limit is applied before the comparison with the shown number: 101 has already become
    // 100, so neither of these calls repaints and the count stays at 1.
    window->Set_GraphProgressBar(100);
    window->Set_GraphProgressBar(101);
    EXPECT_EQ(window->Number_Repaints(), 1);
}

TEST_F(Progress_Window, TheBackgroundRunsFromWhiteAtTheTopToBlackAtTheBottom) {
    const QImage picture = window->grab().toImage();
    const int x = picture.width() - 3;  // clear of the labels and the bar
    EXPECT_EQ(picture.pixel(x, 0), qRgb(255, 255, 255));
    // One above the largest channel value, so that the white top row (255) passes the strict
    // comparison. Each later row must be darker than the one above it, which only a picture of at
    // most 256 rows can satisfy.
    int previous = 256;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb pixel = picture.pixel(x, y);
        ASSERT_EQ(qRed(pixel), qGreen(pixel));
        ASSERT_EQ(qRed(pixel), qBlue(pixel));
        ASSERT_LT(qRed(pixel), previous) << y;
        previous = qRed(pixel);
    }
    EXPECT_LT(previous, 10);
}

TEST(Progress_Window_Place, ANormalMainWindowPutsItAtTheScreensLowerRightAbove600Twips) {
    QWidget main;
    main.resize(800, 600);
    main.show();
    GraphDrawProgress window(&main, 17);
    const QRect screen = main.screen()->geometry();
    // QRect::right() and bottom() give the last pixel inside, hence the + 1: a screen 1920 wide
    // from 0 has right() 1919. The 40 pixels are 600 twips at 15 to a pixel.
    EXPECT_EQ(window.pos(), QPoint(screen.right() + 1 - window.width(), screen.bottom() + 1 - window.height() - 40));
}

TEST(Progress_Window_Place, AMaximisedMainWindowPutsItInItsLowerRightLeftOfTheScrollBar) {
    QWidget main;
    main.showMaximized();
    // Without a truly maximised window the other placement rule would be the one measured.
    ASSERT_TRUE(main.isMaximized());
    GraphDrawProgress window(&main, 17);
    const QPoint expected = main.mapToGlobal(QPoint(main.width() - window.width() - 20, main.height() - window.height()));
    EXPECT_EQ(window.pos(), expected);
}

// ---- The main window's side -------------------------------------------------------------

TEST(Progress_Host, EachUseIsAFreshWindowAndUnloadingGivesThePaletteTheFocus) {
    Test_Env env;
    QWidget main;
    Graph_Draw_Progress_Host host(&main, env.S);
    host.Set_Bar(50);  // nothing shown: dropped
    EXPECT_EQ(host.Window(), nullptr);
    host.Show("ｸﾞﾗﾌの描画処理中");
    ASSERT_NE(host.Window(), nullptr);
    EXPECT_TRUE(host.Window()->isVisible());
    EXPECT_EQ(host.Window()->LabGraphDrawProgress()->text(), "ｸﾞﾗﾌの描画処理中");
    host.Set_Bar(42);
    host.Set_Label("加工領域のｻｲｽﾞの処理中");
    EXPECT_EQ(host.Window()->LabGraphDrawProgress()->text(), "加工領域のｻｲｽﾞの処理中");
    host.Unload();
    EXPECT_EQ(host.Window(), nullptr);
    // The whole list is compared, so the focus call must come once, from the unload, and not from
    // showing or updating.
    EXPECT_EQ(env.Numerical_Input.Calls, (std::vector<std::string>{"NumericalInputForm_SetAlwaysFocus"}));
    host.Show("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの描画処理中");
    // The 42 set before the unload is gone with the old window.
    EXPECT_EQ(host.Window()->LabGraphDrawProgressNum()->text(), "0");
    EXPECT_EQ(host.Window()->GraphDrawProgressBar()->value(), 0);
}

// The main window hands its progress members to the host; the count of
// repaints is read before each unload.
class Progress_Parent : public testing::Fake_Parent_Object {
public:
    explicit Progress_Parent(Graph_Draw_Progress_Host& host) : host_(host) {}
    void Show_GraphDrawProgress(const std::string& label) override { host_.Show(label); }
    void Set_GraphDrawProgress_Label(const std::string& label) override { host_.Set_Label(label); }
    void Set_GraphProgressBar(int16_t rate) override {
        ++Reports;
        host_.Set_Bar(rate);
    }
    void Unload_GraphDrawProgress() override {
        // One entry for each window unloaded; once the host has unloaded, the count can no longer
        // be reached.
        if (host_.Window()) Repaints.push_back(host_.Window()->Number_Repaints());
        host_.Unload();
    }
    long Reports = 0;
    std::vector<int> Repaints;

private:
    Graph_Draw_Progress_Host& host_;
};

TEST(Progress_Host, ADotsGridsQuarterMillionReportsRepaintTheNumberAtMost101Times) {
    Test_Env env;
    QWidget main;
    Graph_Draw_Progress_Host host(&main, env.S);
    Progress_Parent parent(host);
    env.S.Parent_Object = &parent;
    Image_Surface picture;
    picture.Resize_twip(26000, 26000, 0xFFFFFF);
    Definition& d = env.d();
    d.Details_Option_Graph_Display = 2;
    Graph_Draw(d, env.S, picture);
    // 501 times 501 is 251001 reports, and one more makes 251002.
    EXPECT_EQ(parent.Reports, 1 + 501L * 501L);
    ASSERT_EQ(parent.Repaints.size(), 1u);
    // A number that starts at 0 and steps through 1 to 100 changes 100 times; the upper bound
    // leaves room for one further repaint.
    EXPECT_LE(parent.Repaints[0], 101);
    EXPECT_GE(parent.Repaints[0], 100);
    // The drawing itself has closed the window by the time it returns.
    EXPECT_EQ(host.Window(), nullptr);
}

}  // namespace
}  // namespace marvok
