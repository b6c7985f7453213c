/*
 * Checks the window geometry as plain calculations: numbers go in and rectangles come out, with no
 * window behind them. Lay_Out_Docked takes the bars and the side panel off the client area, and
 * the free area that remains is what Lay_Out_Graph divides among viewport and scroll bars. Sizes
 * are in twips, and rectangles are written top, left, height, width. Bad edge settings come back
 * as a fault with a checkpoint number and a text, beside whatever had been laid out by then.
 */
#include <gtest/gtest.h>

#include <string>

#include "main_window/work_area/work_area_layout.h"

namespace marvok {
namespace {

// ---- Rounding ----------------------------------------------------------------------

struct Rounding_Case {
    const char* Name;
    double Value;
    int32_t Even;
    int32_t Half;
};

class Layout_Rounding : public ::testing::TestWithParam<Rounding_Case> {};

// Half_Of rounds to the even neighbour first and then halves as an integer: 3.5 becomes 4 and then
// 2, where halving first would give 1.75 and 1. Likewise -5 gives -2, not -3.
TEST_P(Layout_Rounding, HalvesGoToTheEvenNeighbourAndHalvingTruncatesTowardZero) {
    EXPECT_EQ(Round_To_Even(GetParam().Value), GetParam().Even);
    EXPECT_EQ(Half_Of(GetParam().Value), GetParam().Half);
}

// Halves are exact in a double, so these are true ties and do not depend on representation error.
INSTANTIATE_TEST_SUITE_P(
    Halves, Layout_Rounding,
    ::testing::Values(Rounding_Case{"ZeroPointFive", 0.5, 0, 0}, Rounding_Case{"OnePointFive", 1.5, 2, 1},
                      Rounding_Case{"TwoPointFive", 2.5, 2, 1}, Rounding_Case{"ThreePointFive", 3.5, 4, 2},
                      Rounding_Case{"Five", 5.0, 5, 2}, Rounding_Case{"MinusFive", -5.0, -5, -2},
                      Rounding_Case{"MinusOnePointFive", -1.5, -2, -1}, Rounding_Case{"MinusTwoPointFive", -2.5, -2, -1},
                      Rounding_Case{"FourPointFive", 4.5, 4, 2}, Rounding_Case{"FivePointFive", 5.5, 6, 3}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Scroll ranges -------------------------------------------------------------------

struct Range_Case {
    const char* Name;
    int32_t Picture, Viewport;
    int32_t Max, Large, Small;
};

class Scroll_Ranges : public ::testing::TestWithParam<Range_Case> {};

// Max is picture minus viewport and may be negative. Ties go to even: a maximum of 5 gives 2.5 and
// so 2, 7 gives 3.5 and so 4; for the small step 10 / 20 = 0.5 gives 0 and 30 / 20 = 1.5 gives 2.
// With nothing to scroll both steps are 1, while a negative maximum is returned as it is.
TEST_P(Scroll_Ranges, LargeIsHalfAndSmallATwentiethOfTheMaximumRoundedToEven) {
    const Range_Case& c = GetParam();
    const Scroll_Range_twip r = Scroll_Range_Of(c.Picture, c.Viewport);
    EXPECT_EQ(r.Min, 0);
    EXPECT_EQ(r.Max, c.Max);
    EXPECT_EQ(r.LargeChange, c.Large);
    EXPECT_EQ(r.SmallChange, c.Small);
    EXPECT_EQ(r.Value, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Scroll_Ranges,
    ::testing::Values(Range_Case{"NothingToScroll", 26000, 26000, 0, 1, 1},
                      Range_Case{"ViewportLargerThanPicture", 3250, 5000, -1750, 1, 1},
                      Range_Case{"LargeHalfGoesDown", 26000, 25995, 5, 2, 0},
                      Range_Case{"LargeHalfGoesUp", 26000, 25993, 7, 4, 0},
                      Range_Case{"SmallHalfGoesDown", 26000, 25990, 10, 5, 0},
                      Range_Case{"SmallHalfGoesUp", 26000, 25970, 30, 15, 2},
                      Range_Case{"Ordinary", 26000, 9000, 17000, 8500, 850}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Docked bars, side panel, free area ------------------------------------------------

const Client_Area_twip Client{0, 0, 9000, 12000};

// The edge codes are 1 top, 2 bottom, 3 left and 4 right. At 1 and 2 the height counts, at 3 and 4
// the width.
Docked_Bar_Input Bar(bool shown, int16_t align, int32_t height, int32_t width) {
    return {shown, align, height, width};
}

TEST(Docked_Layout, TheCoolBarTakesItsEdgeFirstAndTheStatusBarTheNextBand) {
    // 9000 - 600 - 300 leaves 8100 of height. The status bar starts at 600 + 8100 = 8700.
    const Docked_Layout top = Lay_Out_Docked(Client, Bar(true, 1, 600, 12000), Bar(true, 2, 300, 12000), 0);
    EXPECT_FALSE(top.Fault);
    EXPECT_EQ(top.Free, (Free_Area_Type{600, 0, 8100, 12000}));
    EXPECT_EQ(top.CoolBar, (Twip_Rect{0, 0, 600, 12000}));
    EXPECT_EQ(top.StatusBar, (Twip_Rect{8700, 0, 300, 12000}));

    // Both at the bottom: the cool bar at the very bottom, the status bar
    // above it.
    const Docked_Layout bottom = Lay_Out_Docked(Client, Bar(true, 2, 600, 12000), Bar(true, 2, 300, 12000), 0);
    // The cool bar is taken off first, so it gets the outer band at 9000 - 600 = 8400, and the
    // status bar goes 300 above that.
    EXPECT_EQ(bottom.Free, (Free_Area_Type{0, 0, 8100, 12000}));
    EXPECT_EQ(bottom.CoolBar, (Twip_Rect{8400, 0, 600, 12000}));
    EXPECT_EQ(bottom.StatusBar, (Twip_Rect{8100, 0, 300, 12000}));

    // Left and right take widths.
    const Docked_Layout sides = Lay_Out_Docked(Client, Bar(true, 3, 9000, 900), Bar(true, 4, 9000, 450), 0);
    // 12000 - 900 - 450 = 10650 of width remains, and the right bar starts at 900 + 10650 = 11550.
    EXPECT_EQ(sides.Free, (Free_Area_Type{0, 900, 9000, 10650}));
    EXPECT_EQ(sides.StatusBar, (Twip_Rect{0, 11550, 9000, 450}));
}

TEST(Docked_Layout, HiddenBarsTakeNothingAndTheClientAreaIsRoundedToEven) {
    const Docked_Layout layout =
        Lay_Out_Docked({0.5, 1.5, 8999.5, 12000.5}, Bar(false, 1, 600, 12000), Bar(false, 2, 300, 12000), 0);
    // Each value is a tie: 0.5 goes to 0, 1.5 to 2, 8999.5 to 9000 and 12000.5 to 12000.
    EXPECT_EQ(layout.Free, (Free_Area_Type{0, 2, 9000, 12000}));
    EXPECT_EQ(layout.CoolBar, Twip_Rect{});
}

TEST(Docked_Layout, TheSidePanelIsAColumnLeftOfTheWorkAreaBetweenTheBars) {
    const Docked_Layout layout = Lay_Out_Docked(Client, Bar(true, 1, 600, 12000), Bar(true, 2, 300, 12000), 3000);
    // The panel comes off after the bars, so it has their remaining height of 8100 and not the
    // full 9000. Its 3000 is taken from the left of the free area.
    EXPECT_EQ(layout.Side_Panel, (Twip_Rect{600, 0, 8100, 3000}));
    EXPECT_EQ(layout.Free, (Free_Area_Type{600, 3000, 8100, 9000}));
}

TEST(Docked_Layout, AnEdgeOutsideTheFourEndsTheComputationWhereItWasFound) {
    const Docked_Layout cool = Lay_Out_Docked(Client, Bar(true, 5, 600, 12000), Bar(true, 2, 300, 12000), 3000);
    EXPECT_EQ(cool.Fault, (Layout_Fault{1, "MarvokCoolbar.Alignの設定"}));
    // The free area is still the whole client area: neither the status bar nor the 3000 wide panel
    // was taken off after the fault.
    EXPECT_EQ(cool.Free, (Free_Area_Type{0, 0, 9000, 12000}));
    const Docked_Layout status = Lay_Out_Docked(Client, Bar(true, 1, 600, 12000), Bar(true, 0, 300, 12000), 3000);
    EXPECT_EQ(status.Fault, (Layout_Fault{2, "MarvokStatusBar.Alignの設定"}));
    // Here the cool bar had already taken its 600, so 8400 remains, and the panel stays empty.
    EXPECT_EQ(status.Free, (Free_Area_Type{600, 0, 8400, 12000}));
    EXPECT_EQ(status.Side_Panel, Twip_Rect{});
    // A hidden bar's edge is not looked at.
    EXPECT_FALSE(Lay_Out_Docked(Client, Bar(false, 9, 600, 12000), Bar(false, 9, 300, 12000), 0).Fault);
}

// ---- Docking check ----------------------------------------------------------------------

struct Docking_Case {
    const char* Name;
    int16_t Cool_Align, Status_Align;
    // False when the cool bar's edge already stopped the check. StatusBar_Visible is then empty,
    // and the caller has no value to apply.
    bool Status_Reached;
    bool Height_Set;
    int Checkpoint;  // 0 for none
    const char* Text;
};

class Docking_Checks : public ::testing::TestWithParam<Docking_Case> {};

TEST_P(Docking_Checks, BarsDockOnlyAtTheTopOrBottom) {
    const Docking_Case& c = GetParam();
    // The bars get opposite visibility, so a mix-up of the two would show.
    const Docking_Check check = Check_Docking(true, c.Cool_Align, false, c.Status_Align);
    EXPECT_TRUE(check.CoolBar_Visible);
    EXPECT_EQ(check.StatusBar_Visible.has_value(), c.Status_Reached);
    if (c.Status_Reached) {
        EXPECT_FALSE(*check.StatusBar_Visible);
    }
    // The height is set only once both edges have passed.
    EXPECT_EQ(check.StatusBar_Height_Set, c.Height_Set);
    if (c.Checkpoint == 0) {
        EXPECT_FALSE(check.Fault);
    } else {
        EXPECT_EQ(check.Fault, (Layout_Fault{c.Checkpoint, c.Text}));
    }
}

// Left and right are refused here although Lay_Out_Docked can place them. They have their own
// checkpoints, 1 and 3, apart from 2 and 4 for values that are no edge at all.
INSTANTIATE_TEST_SUITE_P(
    Edges, Docking_Checks,
    ::testing::Values(Docking_Case{"TopAndBottom", 1, 2, true, true, 0, ""},
                      Docking_Case{"BottomAndTop", 2, 1, true, true, 0, ""},
                      Docking_Case{"CoolBarLeft", 3, 2, false, false, 1, "MarvokCoolBar.Alignの設定(左右)"},
                      Docking_Case{"CoolBarRight", 4, 2, false, false, 1, "MarvokCoolBar.Alignの設定(左右)"},
                      Docking_Case{"CoolBarNone", 0, 2, false, false, 2, "MarvokCoolBar.Alignの設定"},
                      Docking_Case{"StatusBarLeft", 1, 3, true, false, 3, "MarvokStatusBar.Alignの設定(左右)"},
                      Docking_Case{"StatusBarRight", 1, 4, true, false, 3, "MarvokStatusBar.Alignの設定(左右)"},
                      Docking_Case{"StatusBarNone", 1, 7, true, false, 4, "MarvokStatusBar.Alignの設定"}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Picture, viewport and scroll bars -----------------------------------------------------

constexpr int32_t Bar_H = 255, Bar_W = 255, Pic = 26000;

// Takes width before height, while the area passed on has height first. By default the horizontal
// bar is at the bottom (2) and the vertical one at the right (4).
Graph_Layout Layout_In(int32_t free_w, int32_t free_h, int16_t h_align = 2, int16_t v_align = 4) {
    return Lay_Out_Graph({600, 3000, free_h, free_w}, Pic, Pic, Bar_H, Bar_W, h_align, v_align);
}

TEST(Graph_Layout, AWindowExactlyAsLargeAsThePictureShowsNoBar) {
    const Graph_Layout g = Layout_In(Pic, Pic);
    EXPECT_EQ(g.Case, Graph_Layout_Case::Fit);
    EXPECT_EQ(g.Viewport, (Twip_Rect{600, 3000, Pic, Pic}));
    EXPECT_FALSE(g.HScrollbar.Visible);
    EXPECT_FALSE(g.VScrollbar.Visible);
    EXPECT_EQ(g.HScrollbar.Range.Max, 0);
}

// The missing twip calls for the horizontal bar. That takes 255 from the height, which now falls
// short too, and the vertical bar then takes 255 from the width: 26000 - (25999 - 255) = 256 to
// scroll across.
TEST(Graph_Layout, OneTwipNarrowerNeedsTheHorizontalBarAndThenBoth) {
    const Graph_Layout g = Layout_In(Pic - 1, Pic);
    EXPECT_EQ(g.Case, Graph_Layout_Case::Both);
    EXPECT_TRUE(g.HScrollbar.Visible);
    EXPECT_TRUE(g.VScrollbar.Visible);
    EXPECT_EQ(g.Viewport, (Twip_Rect{600, 3000, Pic - Bar_H, Pic - 1 - Bar_W}));
    EXPECT_EQ(g.HScrollbar.Range.Max, 1 + Bar_W);
    EXPECT_EQ(g.VScrollbar.Range.Max, Bar_H);
}

TEST(Graph_Layout, ALargerAreaCentresThePicture) {
    const Graph_Layout g = Lay_Out_Graph({600, 3000, 9001, 12001}, 3250, 3250, Bar_H, Bar_W, 2, 4);
    EXPECT_EQ(g.Case, Graph_Layout_Case::Fit);
    // (9001 - 3250) = 5751 rounds to itself and halves to 2875.
    EXPECT_EQ(g.Viewport, (Twip_Rect{600 + 2875, 3000 + 4375, 3250, 3250}));
}

TEST(Graph_Layout, WideKeepsRoomForTheVerticalBarAndShowsOnlyTheHorizontalOne) {
    const Graph_Layout g = Lay_Out_Graph({600, 3000, 5000, 3000}, 3250, 3250, Bar_H, Bar_W, 2, 4);
    // The width of 3000 is too small for 3250, but 5000 - 255 is still enough height, so no
    // vertical bar is needed. Its 255 are left free all the same, which makes the range 3250 -
    // 2745 = 505.
    EXPECT_EQ(g.Case, Graph_Layout_Case::Wide);
    EXPECT_EQ(g.Viewport, (Twip_Rect{600 + (5000 - 3250 - 255) / 2, 3000, 3250, 3000 - 255}));
    EXPECT_TRUE(g.HScrollbar.Visible);
    EXPECT_FALSE(g.VScrollbar.Visible);
    EXPECT_EQ(g.HScrollbar.Rect, (Twip_Rect{g.Viewport.Top + 3250, 3000, 255, 3000 - 255}));
    EXPECT_EQ(g.HScrollbar.Range.Max, 3250 - (3000 - 255));
}

TEST(Graph_Layout, TallTakesTheFullFreeHeight) {
    const Graph_Layout g = Lay_Out_Graph({600, 3000, 3000, 5000}, 3250, 3250, Bar_H, Bar_W, 2, 4);
    EXPECT_EQ(g.Case, Graph_Layout_Case::Tall);
    // 5000 - 3250 - 255 = 1495, rounded to itself, halved to 747.
    EXPECT_EQ(g.Viewport, (Twip_Rect{600, 3000 + 747, 3000, 3250}));
    EXPECT_FALSE(g.HScrollbar.Visible);
    EXPECT_TRUE(g.VScrollbar.Visible);
    EXPECT_EQ(g.VScrollbar.Rect, (Twip_Rect{600, 3000 + 747 + 3250, 3000, 255}));
}

TEST(Graph_Layout, BarsOnTheTopAndLeftPushTheViewportAside) {
    const Graph_Layout g = Layout_In(9000, 8000, 1, 3);
    EXPECT_EQ(g.Case, Graph_Layout_Case::Both);
    // Each bar starts past the other's band, so the 255 by 255 corner at the top left belongs to
    // neither. The viewport moves by that much both ways.
    EXPECT_EQ(g.HScrollbar.Rect, (Twip_Rect{600, 3000 + Bar_W, Bar_H, 9000 - Bar_W}));
    EXPECT_EQ(g.VScrollbar.Rect, (Twip_Rect{600 + Bar_H, 3000, 8000 - Bar_H, Bar_W}));
    EXPECT_EQ(g.Viewport, (Twip_Rect{600 + Bar_H, 3000 + Bar_W, 8000 - Bar_H, 9000 - Bar_W}));
}

TEST(Graph_Layout, ABarSideOutsideItsTwoValuesShowsTheBarUnplacedAndIsReported) {
    // The values are swapped: 3 is good for the vertical bar and 1 for the horizontal one, but not
    // the other way round.
    const Graph_Layout g = Layout_In(9000, 8000, 3, 1);
    EXPECT_TRUE(g.HScrollbar.Visible);
    EXPECT_TRUE(g.VScrollbar.Visible);
    // Both faults are collected, where the docked layout stops at its first. They share checkpoint
    // 1, so the text tells them apart.
    ASSERT_EQ(g.Faults.size(), 2u);
    EXPECT_EQ(g.Faults[0], (Layout_Fault{1, "HScrollbar_Alignの設定"}));
    EXPECT_EQ(g.Faults[1], (Layout_Fault{1, "VScrollbar_Alignの設定"}));
    // The viewport still gives up the room for both bars but is not pushed aside.
    EXPECT_EQ(g.Viewport, (Twip_Rect{600, 3000, 8000 - Bar_H, 9000 - Bar_W}));
}

}  // namespace
}  // namespace marvok
