/*
 * Works out in twips where the bars, the side panel, the picture's viewport and its scroll bars
 * go, and returns the result without touching a window. Lay_Out_Docked cuts bands off the client
 * area one after another, and the free area left over is the kind of input in which Lay_Out_Graph
 * centres or clips the picture. A bad alignment does not throw: it comes back as a fault in the
 * result, which the caller has to look at before using the positions.
 */
#include "main_window/work_area/work_area_layout.h"

#include <cmath>
#include <limits>

namespace marvok {

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t Round_To_Even(double value) {
    // The caller's values are window sizes; anything beyond 32 bits is a
    // broken input and is held at the bounds rather than wrapped.
    const double rounded = std::nearbyint(value);
    // Written as a negated comparison so that NaN, for which every ordering test is false, also
    // ends at the lower bound instead of reaching the cast.
    if (!(rounded >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (rounded > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

// Rounds first and then drops the remainder towards zero: 4.6 becomes 5 and then 2, and -5 gives
// -2.
int32_t Half_Of(double difference) { return Round_To_Even(difference) / 2; }

namespace {

// Takes a bar's band off the free area, at its edge; false for an edge that
// is not one of the four.
bool Dock(Free_Area_Type& free, const Docked_Bar_Input& bar, Twip_Rect& placed) {
    switch (bar.Align) {
        case 1:
            // The fields run top, left, height, width. The bar is placed before the area shrinks:
            // with top 0, height 6000 and a bar of 400, the bar sits at 0 and the area becomes
            // 5600 high from 400.
            placed = {free.FreeArea_Top, free.FreeArea_Left, bar.Height_twip, free.FreeArea_Width};
            free.FreeArea_Top = Round_To_Even(static_cast<double>(free.FreeArea_Top) + bar.Height_twip);
            free.FreeArea_Height = Round_To_Even(static_cast<double>(free.FreeArea_Height) - bar.Height_twip);
            return true;
        case 2:
            // The bottom bar needs the height before it is reduced, here 0 + 6000 - 400 = 5600;
            // the area's top stays put.
            placed = {free.FreeArea_Top + free.FreeArea_Height - bar.Height_twip, free.FreeArea_Left,
                      bar.Height_twip, free.FreeArea_Width};
            free.FreeArea_Height = Round_To_Even(static_cast<double>(free.FreeArea_Height) - bar.Height_twip);
            return true;
        case 3:
            // A side bar is only as tall as the area still free, so bars docked earlier keep the
            // corners.
            placed = {free.FreeArea_Top, free.FreeArea_Left, free.FreeArea_Height, bar.Width_twip};
            free.FreeArea_Left = Round_To_Even(static_cast<double>(free.FreeArea_Left) + bar.Width_twip);
            free.FreeArea_Width = Round_To_Even(static_cast<double>(free.FreeArea_Width) - bar.Width_twip);
            return true;
        case 4:
            placed = {free.FreeArea_Top, free.FreeArea_Left + free.FreeArea_Width - bar.Width_twip,
                      free.FreeArea_Height, bar.Width_twip};
            free.FreeArea_Width = Round_To_Even(static_cast<double>(free.FreeArea_Width) - bar.Width_twip);
            return true;
        default:
            return false;
    }
}

}  // namespace

// The order decides who gets the corners: cool bar, status bar, then side panel. After a fault the
// layout returns at once, with the free area reduced only by what was docked before.
Docked_Layout Lay_Out_Docked(const Client_Area_twip& client, const Docked_Bar_Input& cool_bar,
                             const Docked_Bar_Input& status_bar, int32_t side_panel_width) {
    Docked_Layout layout;
    Free_Area_Type& free = layout.Free;
    free.FreeArea_Top = Round_To_Even(client.Top);
    free.FreeArea_Left = Round_To_Even(client.Left);
    free.FreeArea_Height = Round_To_Even(client.Height);
    free.FreeArea_Width = Round_To_Even(client.Width);
    // A hidden bar takes no space and its alignment is not checked.
    if (cool_bar.Shown && !Dock(free, cool_bar, layout.CoolBar)) {
        layout.Fault = Layout_Fault{1, "MarvokCoolbar.Alignの設定"};
        return layout;
    }
    if (status_bar.Shown && !Dock(free, status_bar, layout.StatusBar)) {
        layout.Fault = Layout_Fault{2, "MarvokStatusBar.Alignの設定"};
        return layout;
    }
    // The side panel would otherwise lie over the picture: it takes a column
    // of its own at the left of the free area.
    if (side_panel_width > 0) {
        layout.Side_Panel = {free.FreeArea_Top, free.FreeArea_Left, free.FreeArea_Height, side_panel_width};
        free.FreeArea_Left = Round_To_Even(static_cast<double>(free.FreeArea_Left) + side_panel_width);
        free.FreeArea_Width = Round_To_Even(static_cast<double>(free.FreeArea_Width) - side_panel_width);
    }
    return layout;
}

// Stricter than Dock: the left and right edges are faults here, with codes of their own. A cool
// bar fault returns before the status bar's fields are filled, so these keep their defaults.
Docking_Check Check_Docking(bool toolbar_checked, int16_t cool_bar_align, bool statusbar_checked,
                            int16_t status_bar_align) {
    Docking_Check check;
    check.CoolBar_Visible = toolbar_checked;
    if (cool_bar_align == 3 || cool_bar_align == 4) {
        check.Fault = Layout_Fault{1, "MarvokCoolBar.Alignの設定(左右)"};
        return check;
    }
    if (cool_bar_align != 1 && cool_bar_align != 2) {
        check.Fault = Layout_Fault{2, "MarvokCoolBar.Alignの設定"};
        return check;
    }
    // Set before the alignment test, so the wish to show the bar is reported even along with a
    // fault.
    check.StatusBar_Visible = statusbar_checked;
    if (status_bar_align == 1 || status_bar_align == 2) {
        check.StatusBar_Height_Set = true;
    } else if (status_bar_align == 3 || status_bar_align == 4) {
        check.Fault = Layout_Fault{3, "MarvokStatusBar.Alignの設定(左右)"};
    } else {
        check.Fault = Layout_Fault{4, "MarvokStatusBar.Alignの設定"};
    }
    return check;
}

namespace {

// Puts the horizontal bar above or below the viewport; a bar on top pushes
// the viewport down by its height.
void Insert_HScrollbar(Graph_Layout& g, int32_t hbar_height, int16_t align) {
    // Visible is set even for a bad alignment; Placed tells whether the position can be used.
    g.HScrollbar.Visible = true;
    switch (align) {
        case 1:
            // The bar takes the viewport's old top before the viewport moves down. The viewport's
            // height stays, as the caller has already left room for the bar.
            g.HScrollbar.Rect.Top = g.Viewport.Top;
            g.Viewport.Top += hbar_height;
            break;
        case 2:
            g.HScrollbar.Rect.Top = g.Viewport.Top + g.Viewport.Height;
            break;
        default:
            g.Faults.push_back({1, "HScrollbar_Alignの設定"});
            return;
    }
    g.HScrollbar.Placed = true;
}

void Insert_VScrollbar(Graph_Layout& g, int32_t vbar_width, int16_t align) {
    g.VScrollbar.Visible = true;
    switch (align) {
        case 3:
            // Same order as for the horizontal bar: the old left edge goes to the bar, then the
            // viewport moves right.
            g.VScrollbar.Rect.Left = g.Viewport.Left;
            g.Viewport.Left += vbar_width;
            break;
        case 4:
            g.VScrollbar.Rect.Left = g.Viewport.Left + g.Viewport.Width;
            break;
        default:
            g.Faults.push_back({1, "VScrollbar_Alignの設定"});
            return;
    }
    g.VScrollbar.Placed = true;
}

}  // namespace

Scroll_Range_twip Scroll_Range_Of(int32_t picture, int32_t viewport) {
    Scroll_Range_twip range;
    // The hidden part of the picture is the scroll distance: picture 10000 and viewport 6000 give
    // Max 4000, a large step of 2000 and a small one of 200. With nothing hidden the steps keep
    // their defaults.
    range.Max = Round_To_Even(static_cast<double>(picture) - viewport);
    if (range.Max > 0) {
        range.LargeChange = Round_To_Even(range.Max * 0.5);
        range.SmallChange = Round_To_Even(range.Max * 0.05);
    }
    range.Value = range.Min;
    return range;
}

// One bar is enough only if the other direction still fits once that bar has taken its space. With
// 5000 free in height, a picture 4900 high and too wide, and a bar of 255, only 4745 remain, so
// both bars are used.
Graph_Layout Lay_Out_Graph(const Free_Area_Type& free, int32_t picture_width, int32_t picture_height,
                           int32_t hbar_height, int32_t vbar_width, int16_t hbar_align, int16_t vbar_align) {
    const int32_t free_top = free.FreeArea_Top, free_left = free.FreeArea_Left;
    const int32_t free_h = free.FreeArea_Height, free_w = free.FreeArea_Width;
    const int32_t pic_w = picture_width, pic_h = picture_height;
    Graph_Layout g;
    if (free_w >= pic_w && free_h >= pic_h) {
        g.Case = Graph_Layout_Case::Fit;
        g.Viewport = {Half_Of(static_cast<double>(free_h) - pic_h) + free_top,
                      Half_Of(static_cast<double>(free_w) - pic_w) + free_left, pic_h, pic_w};
    } else if (free_h >= pic_h && free_w < pic_w && free_h - hbar_height >= pic_h) {
        // Room is kept for the vertical bar although only the horizontal
        // one is shown.
        g.Case = Graph_Layout_Case::Wide;
        // Picture and bar are centred as one block: with 6000 free, a picture of 4000 and a bar of
        // 200, the block starts 900 down and leaves 900 below.
        g.Viewport = {Half_Of(static_cast<double>(free_h) - pic_h - hbar_height) + free_top, free_left, pic_h,
                      free_w - vbar_width};
        // The viewport must be set before this call, which reads it and may shift it.
        Insert_HScrollbar(g, hbar_height, hbar_align);
    } else if (free_w >= pic_w && free_h < pic_h && free_w - vbar_width >= pic_w) {
        g.Case = Graph_Layout_Case::Tall;
        g.Viewport = {free_top, Half_Of(static_cast<double>(free_w) - pic_w - vbar_width) + free_left, free_h, pic_w};
        Insert_VScrollbar(g, vbar_width, vbar_align);
    } else {
        g.Case = Graph_Layout_Case::Both;
        g.Viewport = {free_top, free_left, free_h - hbar_height, free_w - vbar_width};
        Insert_HScrollbar(g, hbar_height, hbar_align);
        Insert_VScrollbar(g, vbar_width, vbar_align);
    }
    // Taken after the insertions, so each bar lines up with the viewport's final position. They
    // are filled in for hidden bars too.
    g.HScrollbar.Rect.Left = g.Viewport.Left;
    g.HScrollbar.Rect.Width = g.Viewport.Width;
    g.HScrollbar.Rect.Height = hbar_height;
    g.VScrollbar.Rect.Top = g.Viewport.Top;
    g.VScrollbar.Rect.Height = g.Viewport.Height;
    g.VScrollbar.Rect.Width = vbar_width;
    // A direction in which the viewport shows the whole picture gets a Max of 0, as both do in the
    // Fit case.
    g.HScrollbar.Range = Scroll_Range_Of(pic_w, g.Viewport.Width);
    g.VScrollbar.Range = Scroll_Range_Of(pic_h, g.Viewport.Height);
    return g;
}

}  // namespace marvok
