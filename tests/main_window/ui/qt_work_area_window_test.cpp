/*
 * Drives a window adapter against real Qt widgets and checks both directions of its unit
 * conversion, 15 twips to the pixel. Each test builds its own Host, gives the adapter layout
 * figures in twips, and reads back the pixel geometry, scroll bars, toolbar actions or status
 * text. Scroll values and picture offsets stay in twips throughout.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QToolBar>

#include "common/ui/image_surface.h"
#include "common/ui/keyed_status_bar.h"
#include "common/ui/work_area_view.h"
#include "main_window/ui/qt_work_area_window.h"

namespace marvok {
namespace {

// A window with the parts the layout places, as plain widgets.
struct Host {
    Host() {
        window.resize(600, 400);
        cool_bar = new QWidget(&window);
        cool_bar->setMinimumHeight(40);
        toolbar = new QToolBar(cool_bar);
        // The adapter finds a button by its action's object name, so this name has to match the
        // one passed to Set_Button_Enabled.
        toolbar->addAction("up")->setObjectName("GridRate_Up");
        status_bar = new Keyed_Status_Bar(&window);
        for (const char* key : {"GridRate", "WorkSize", "Marvok_comment"}) status_bar->Add_Panel(key);
        side_panel = new QWidget(&window);
        side_panel->setMinimumWidth(200);
        view = new Work_Area_View(&window);
        view->Set_Surface(&picture);
        // Built last because it takes pointers to parts that must already exist. As the last
        // member it is also destroyed first, while those parts are still alive.
        adapter = std::make_unique<Qt_Work_Area_Window>(
            Work_Area_Window_Parts{&window, &window, cool_bar, toolbar, status_bar, side_panel, view, &picture});
    }
    QWidget window;
    QWidget* cool_bar;
    QToolBar* toolbar;
    Keyed_Status_Bar* status_bar;
    QWidget* side_panel;
    Work_Area_View* view;
    Image_Surface picture;
    std::unique_ptr<Qt_Work_Area_Window> adapter;
};

TEST(Qt_Work_Area_Window, PlacesThePartsInClientTwipsWithTheViewBeneathThem) {
    Host h;
    Qt_Work_Area_Window& w = *h.adapter;
    EXPECT_EQ(w.Client_Area().Height, 400 * 15);
    EXPECT_EQ(w.Client_Area().Width, 600 * 15);
    // The style's size hint may exceed the 40 pixel minimum, so the larger of the two is expected.
    EXPECT_EQ(w.Bar_Height_twip(Main_Bar::MarvokCoolBar), std::max(40, h.cool_bar->sizeHint().height()) * 15);
    w.Set_StatusBar_Height_twip(300);
    EXPECT_EQ(w.Bar_Height_twip(Main_Bar::MarvokStatusBar), 300);
    EXPECT_EQ(w.Side_Panel_Width_twip(), std::max(200, h.side_panel->sizeHint().width()) * 15);
    // A hidden panel takes no width, whatever its minimum says.
    h.side_panel->hide();
    EXPECT_EQ(w.Side_Panel_Width_twip(), 0);
    h.side_panel->show();

    Docked_Layout layout;
    // Rectangles run top, left, height, width, unlike QRect. The side panel's {600, 0, 5100, 3000}
    // divides by 15 to top 40, left 0, height 340 and width 200.
    layout.CoolBar = {0, 0, 600, 9000};
    layout.StatusBar = {5700, 0, 300, 9000};
    layout.Side_Panel = {600, 0, 5100, 3000};
    w.Place_Docked(layout);
    EXPECT_EQ(h.cool_bar->geometry(), QRect(0, 0, 600, 40));
    EXPECT_EQ(h.status_bar->geometry(), QRect(0, 380, 600, 20));
    EXPECT_EQ(h.side_panel->geometry(), QRect(0, 40, 200, 340));
    EXPECT_EQ(h.view->geometry(), h.window.rect());
    // Beneath the other parts: the first child painted.
    EXPECT_EQ(h.window.children().indexOf(h.view), 0);

    // The view fills the client area from its corner, so client twips need no offset inside it.
    // The scroll bar starts where the viewport ends: 600 + 4845 = 5445 twips, pixel row 363.
    w.Set_Viewport({600, 3000, 4845, 5745});
    EXPECT_EQ(h.view->Container()->geometry(), QRect(200, 40, 383, 323));
    w.Place_Scroll_Bar(Scroll_Axis::Horizontal, {5445, 3000, 255, 5745});
    EXPECT_EQ(h.view->HScrollbar()->geometry(), QRect(200, 363, 383, 17));
}

TEST(Qt_Work_Area_Window, ScrollRangesAreTwipsAndThePictureFollowsTheValue) {
    Host h;
    Qt_Work_Area_Window& w = *h.adapter;
    w.Set_Picture_Size_twip(26000, 26000);
    EXPECT_EQ(h.picture.Width_twip(), 26000);
    // Moves the picture off its start, so that the zero expected below can only come from setting
    // the range.
    h.view->Set_Picture_Left_twip(-900);
    w.Set_Scroll_Bar_Range(Scroll_Axis::Horizontal, {0, 20000, 10000, 1000, 0});
    QScrollBar* bar = h.view->HScrollbar();
    EXPECT_EQ(bar->maximum(), 20000);
    EXPECT_EQ(bar->pageStep(), 10000);
    EXPECT_EQ(bar->singleStep(), 1000);
    // Back at the start of the range, the picture too.
    EXPECT_EQ(h.view->Picture_Left_twip(), 0);
    // The picture moves against the bar: a value of 4500 puts its left edge at -4500.
    bar->setValue(4500);
    EXPECT_EQ(h.view->Picture_Left_twip(), -4500);
    w.Set_Scroll_Bar_Range(Scroll_Axis::Vertical, {0, 300, 150, 15, 0});
    h.view->VScrollbar()->setValue(300);
    EXPECT_EQ(h.view->Picture_Top_twip(), -300);
}

TEST(Qt_Work_Area_Window, TheOuterSizeAndTheDisplaysGoToTheWindow) {
    Host h;
    Qt_Work_Area_Window& w = *h.adapter;
    w.Set_Form_Height_twip(3645);
    w.Set_Form_Width_twip(5850);
    EXPECT_EQ(w.Form_Height_twip(), 3645);
    EXPECT_EQ(w.Form_Width_twip(), 5850);
    w.Apply_Minimum_Size();
    // Qt's minimum size leaves out the frame, so the frame is added back before comparing with the
    // outer size: 5850 / 15 = 390 and 3645 / 15 = 243.
    EXPECT_EQ(h.window.minimumSize() + (h.window.frameGeometry().size() - h.window.size()), QSize(390, 243));

    w.Set_Button_Enabled("GridRate_Up", false);
    // The Host's toolbar has no such action, yet the adapter remembers the state. A name that was
    // never set reads as enabled.
    w.Set_Button_Enabled("WorkSize_Up", false);
    EXPECT_FALSE(h.toolbar->actions().front()->isEnabled());
    EXPECT_FALSE(w.Button_Enabled("WorkSize_Up"));
    EXPECT_TRUE(w.Button_Enabled("WorkSize_Down"));
    w.Set_Panel_Text("WorkSize", "加工領域 500×500 [㎜]");
    EXPECT_EQ(h.status_bar->Panel_Text("WorkSize"), QString("加工領域 500×500 [㎜]"));

    std::vector<std::string> calls;
    w.On_Splash = [&](const std::string& text, const std::string& step) { calls.push_back(text + "/" + step); };
    w.On_Form_Initialize2 = [&] { calls.push_back("Form_Initialize2"); };
    w.Set_SplashProgressBar("a", "step 4");
    w.Form_Initialize2();
    EXPECT_EQ(calls, (std::vector<std::string>{"a/step 4", "Form_Initialize2"}));
}

}  // namespace
}  // namespace marvok
