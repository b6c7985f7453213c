// The arithmetic of the main window's layout, as plain functions of twips:
// the docked bars and the side panel, the free area they leave, the picture's
// viewport with its scroll bars, and the scroll ranges. Nothing here touches
// a window; the procedures of work_area_scaling.h apply the results.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marvok {

// The work area is this many twips across at scale factor 1.
inline constexpr int32_t Work_Area_Span_twip = 26000;

// The nearest whole number, halves going to the even neighbour.
int32_t Round_To_Even(double value);
// A difference rounded to even, then halved with truncation toward zero.
int32_t Half_Of(double difference);

struct Twip_Rect {
    int32_t Top = 0;
    int32_t Left = 0;
    int32_t Height = 0;
    int32_t Width = 0;
    bool operator==(const Twip_Rect&) const = default;
};

// A setting that the layout cannot follow: the checkpoint of the step that
// found it (1 for "(01)") and the description the report gives.
struct Layout_Fault {
    int Checkpoint = 0;
    std::string Text;
    bool operator==(const Layout_Fault&) const = default;
};

// ---- Docked bars, side panel and free area -------------------------------------

// The window's client area (its scale top, left, height and width).
struct Client_Area_twip {
    double Top = 0;
    double Left = 0;
    double Height = 0;
    double Width = 0;
};

// A docked bar: shown (its Display menu item checked), its edge (1 top,
// 2 bottom, 3 left, 4 right) and its size.
struct Docked_Bar_Input {
    bool Shown = false;
    int16_t Align = 1;
    int32_t Height_twip = 0;
    int32_t Width_twip = 0;
};

// What the docked bars and the side panel leave for the picture. Kept in 32
// bits: a client area on a large screen is wider than 32767 twips.
struct Free_Area_Type {
    int32_t FreeArea_Top = 0;
    int32_t FreeArea_Left = 0;
    int32_t FreeArea_Height = 0;
    int32_t FreeArea_Width = 0;
    bool operator==(const Free_Area_Type&) const = default;
};

struct Docked_Layout {
    Free_Area_Type Free;
    // Where each bar and the side panel go; empty when not shown.
    Twip_Rect CoolBar;
    Twip_Rect StatusBar;
    Twip_Rect Side_Panel;
    // An edge outside 1..4 ends the computation where it was found.
    std::optional<Layout_Fault> Fault;
};

// The cool bar takes its edge of the client area first, the status bar the
// next band on its own edge; the side panel is a column at the left of what
// remains, between them, and the free area is the rest.
Docked_Layout Lay_Out_Docked(const Client_Area_twip& client, const Docked_Bar_Input& cool_bar,
                             const Docked_Bar_Input& status_bar, int32_t side_panel_width);

// ---- Docking check ---------------------------------------------------------------

// The bars may dock only at the top or the bottom. The cool bar is shown as
// its menu item says; a refused edge ends the check before the status bar is
// looked at. The status bar is shown as its item says and gets its fixed
// height when its edge is accepted.
struct Docking_Check {
    bool CoolBar_Visible = false;
    std::optional<bool> StatusBar_Visible;
    bool StatusBar_Height_Set = false;
    std::optional<Layout_Fault> Fault;
};
inline constexpr int32_t StatusBar_Height_twip = 300;
Docking_Check Check_Docking(bool toolbar_checked, int16_t cool_bar_align, bool statusbar_checked,
                            int16_t status_bar_align);

// ---- Picture, viewport and scroll bars --------------------------------------------

enum class Graph_Layout_Case { Fit, Wide, Tall, Both };

// Minimum 0, maximum, large and small change, and the value, in twips.
struct Scroll_Range_twip {
    int32_t Min = 0;
    int32_t Max = 0;
    int32_t LargeChange = 1;
    int32_t SmallChange = 1;
    int32_t Value = 0;
    bool operator==(const Scroll_Range_twip&) const = default;
};

struct Scroll_Bar_Placement {
    bool Visible = false;
    // The horizontal bar takes the viewport's left and width, the vertical
    // bar its top and height; the other side is set only when the bar is
    // placed beside the viewport (Placed).
    Twip_Rect Rect;
    bool Placed = false;
    Scroll_Range_twip Range;
};

struct Graph_Layout {
    Graph_Layout_Case Case = Graph_Layout_Case::Fit;
    Twip_Rect Viewport;
    Scroll_Bar_Placement HScrollbar;
    Scroll_Bar_Placement VScrollbar;
    // A scroll-bar side outside its two values: that bar is shown but not
    // placed.
    std::vector<Layout_Fault> Faults;
};

// hbar_height is the horizontal bar's height, vbar_width the vertical bar's
// width; hbar_align 1 top or 2 bottom, vbar_align 3 left or 4 right.
Graph_Layout Lay_Out_Graph(const Free_Area_Type& free, int32_t picture_width, int32_t picture_height,
                           int32_t hbar_height, int32_t vbar_width, int16_t hbar_align, int16_t vbar_align);

// The range of a bar that scrolls `picture` twips through `viewport` twips,
// at its start.
Scroll_Range_twip Scroll_Range_Of(int32_t picture, int32_t viewport);

}  // namespace marvok
