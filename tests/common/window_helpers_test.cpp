#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/window_helpers.h"
#include "support/fake_form_window.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Fake_Form_Window;
using testing::Recorded_Figure;
using testing::Test_Env;

TEST(Status_Bar_Hint, ShowsTheHintOnlyWhileHintsAreOn) {
    Test_Env env;
    env.Parent.Comment_Text = "old";
    env.Parent.Comment_Picture = "File";
    env.Parent.ShowHint_Support = false;
    ShowHint_to_StatusBar(env.d(), env.S, "(ﾌｧｲﾙ) Ctrl+Nでも操作できます");
    EXPECT_EQ(env.Parent.Comment_Text, "old");
    EXPECT_EQ(env.Parent.Comment_Picture, "File");

    env.Parent.ShowHint_Support = true;
    ShowHint_to_StatusBar(env.d(), env.S, "(ﾌｧｲﾙ) Ctrl+Nでも操作できます");
    EXPECT_EQ(env.Parent.Comment_Text, "(ﾌｧｲﾙ) Ctrl+Nでも操作できます");
    EXPECT_EQ(env.Parent.Comment_Picture, "Hint");
}

TEST(Status_Bar_Hint, EraseClearsThePanelEvenWithHintsOff) {
    Test_Env env;
    env.Parent.ShowHint_Support = false;
    env.Parent.Comment_Text = "描画中";
    env.Parent.Comment_Picture = "Wait";
    EraseComment_of_StatusBar(env.d(), env.S);
    EXPECT_EQ(env.Parent.Comment_Text, "");
    EXPECT_EQ(env.Parent.Comment_Picture, "No_Picture");
}

struct Centre_Case {
    Window_State form_state;
    Window_State main_state;
    double inner_w, inner_h;   // the main window's client area
    double form_w, form_h;
    bool moved;
    int32_t left, top;
};

TEST(SetFormCenter, CentresInTheMainWindowWhenMaximisedElseOnTheScreen) {
    const Centre_Case cases[] = {
        // Maximised main window: 9001 - 3000 = 6001, halved towards zero.
        {Window_State::Normal, Window_State::Maximized, 12000, 9001, 4000, 3000, true, 4000, 3000},
        // Not maximised: the screen of 19200 × 14400 twips.
        {Window_State::Normal, Window_State::Normal, 12000, 9001, 4000, 3000, true, 7600, 5700},
        {Window_State::Normal, Window_State::Minimized, 12000, 9001, 4000, 3000, true, 7600, 5700},
        // Halves of a twip go to the even twip first.
        {Window_State::Normal, Window_State::Maximized, 12000.5, 9000.5, 4000, 3000, true, 4000, 3000},
        {Window_State::Normal, Window_State::Maximized, 12001.5, 9001.5, 4000, 3000, true, 4001, 3001},
        // A window larger than the area gets a negative position.
        {Window_State::Normal, Window_State::Maximized, 3000, 2000, 9001, 8001, true, -3000, -3000},
        // A minimised or maximised window is left where it is.
        {Window_State::Minimized, Window_State::Maximized, 12000, 9001, 4000, 3000, false, 0, 0},
        {Window_State::Maximized, Window_State::Normal, 12000, 9001, 4000, 3000, false, 0, 0},
    };
    for (const Centre_Case& c : cases) {
        Test_Env env;
        env.Parent.Main_State = c.main_state;
        env.Parent.Inner_Width = c.inner_w;
        env.Parent.Inner_Height = c.inner_h;
        Fake_Form_Window form;
        form.Form_State = c.form_state;
        form.Width = c.form_w;
        form.Height = c.form_h;
        SetFormCenter(env.d(), env.S, form);
        EXPECT_EQ(form.Top.has_value(), c.moved);
        EXPECT_EQ(form.Left.has_value(), c.moved);
        if (c.moved) {
            EXPECT_EQ(form.Left.value_or(-1), c.left) << c.inner_w << " - " << c.form_w;
            EXPECT_EQ(form.Top.value_or(-1), c.top) << c.inner_h << " - " << c.form_h;
        }
    }
}

TEST(Draw3DLine, DrawsShadowThenHighlightTwentyTwipsLower) {
    Test_Env env;
    env.Trace_On();
    Fake_Form_Window form;
    Draw3DLine(env.d(), env.S, form, 120, 900, 4000);
    const auto& lines = form.Picture.Figures;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ((std::array{lines[0].X1, lines[0].Y1, lines[0].X2, lines[0].Y2}), (std::array{120.0, 900.0, 4120.0, 900.0}));
    EXPECT_EQ(lines[0].Colour, System_Colour(System_Colour_Button_Shadow));
    EXPECT_EQ((std::array{lines[1].X1, lines[1].Y1, lines[1].X2, lines[1].Y2}), (std::array{120.0, 920.0, 4120.0, 920.0}));
    EXPECT_EQ(lines[1].Colour, System_Colour(System_Colour_3D_Highlight));
    EXPECT_EQ(env.Trace_Log.Lines.front(),
              "[Basic_Functions:Draw3DLine] AnyForm.hWnd = 4242, lngStartX = 120, lngStartY = 900, lngLength = 4000");
}

// The visible part starts 2000 twips in and is 9000 twips across; the scroll
// bars run from 0 to 17000. At 10 twips to the millimetre, origin at the
// lower-left corner of a 26000-twip picture.
struct Scroll_Case {
    int32_t twip;       // the point's twip position on the axis
    int32_t value;      // the scroll value afterwards
};

const Scroll_Case Scroll_Cases[] = {
    {2000, 2000},    // at the left or top edge: no scrolling
    {11000, 2000},   // at the right or bottom edge: no scrolling
    {6000, 2000},    // inside
    {1500, 1500},    // before: comes to the left or top edge
    {-500, 0},       // before and negative: the minimum
    {11010, 2010},   // after: comes to the right or bottom edge
    {30000, 17000},  // after and beyond the maximum: the maximum
};

TEST(Set_ScrollBar_Value, ScrollsEachAxisOnlyAsFarAsNeeded) {
    for (const Scroll_Case& c : Scroll_Cases) {
        for (bool horizontal : {true, false}) {
            Test_Env env;
            env.d().Twip_per_mm = 10;
            env.Parent.Picture_Height = 26000;
            env.Parent.Container_Width = 9000;
            env.Parent.Container_Height = 9000;
            env.Parent.Picture_Left = -2000;
            env.Parent.Picture_Top = -2000;
            env.Parent.HScrollbar = {0, 17000, 2000};
            env.Parent.VScrollbar = {0, 17000, 2000};
            // The other axis sits at a visible position.
            const float mm = static_cast<float>(c.twip) / 10;
            const Coordinates_Type point = horizontal ? Coordinates_Type{mm, (26000 - 6000) / 10.0f}
                                                      : Coordinates_Type{600, (26000 - c.twip) / 10.0f};
            Set_ScrollBar_Value(env.d(), env.S, point);
            const Scroll_Bar_Values& moved = horizontal ? env.Parent.HScrollbar : env.Parent.VScrollbar;
            const Scroll_Bar_Values& still = horizontal ? env.Parent.VScrollbar : env.Parent.HScrollbar;
            EXPECT_EQ(moved.Value, c.value) << (horizontal ? "X " : "Y ") << c.twip;
            EXPECT_EQ(still.Value, 2000) << (horizontal ? "X " : "Y ") << c.twip;
            EXPECT_EQ(env.Parent.Picture_Left, -env.Parent.HScrollbar.Value);
            EXPECT_EQ(env.Parent.Picture_Top, -env.Parent.VScrollbar.Value);
            EXPECT_TRUE(env.Messages.Shown.empty());
        }
    }
}

TEST(Set_ScrollBar_Value, TracesThePoint) {
    Test_Env env;
    env.Trace_On();
    Set_ScrollBar_Value(env.d(), env.S, {12.5f, -3});
    EXPECT_EQ(env.Trace_Log.Lines.front(), "[Basic_Functions:Set_ScrollBar_Value] point.X = 12.5, point.Y = -3");
    EXPECT_EQ(env.Trace_Log.Lines.back(), "[Basic_Functions:Set_ScrollBar_Value] End Sub");
}

}  // namespace
}  // namespace marvok
