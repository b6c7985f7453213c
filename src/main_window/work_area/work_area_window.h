// What the work-area layout and the full redraw ask of the main window
// beyond its common services (Parent_Object_Type): its outer size, the sizes
// of its bars, the placing of the bars, the side panel, the viewport and the
// scroll bars, the picture, the status bar and the start-up splash. The real
// main window implements this; tests use a recording fake.
#pragma once

#include <cstdint>
#include <string>

#include "common/geometry/drawing_surface.h"
#include "common/ports/parent_object.h"
#include "main_window/work_area/work_area_layout.h"

namespace marvok {

class Work_Area_Window {
public:
    virtual ~Work_Area_Window() = default;

    // ---- The window ---------------------------------------------------------
    // Outer height and width in twips; setting one resizes the window, which
    // raises a new resize.
    virtual int32_t Form_Height_twip() const = 0;
    virtual void Set_Form_Height_twip(int32_t height) = 0;
    virtual int32_t Form_Width_twip() const = 0;
    virtual void Set_Form_Width_twip(int32_t width) = 0;
    // The client area: scale top, left, height and width.
    virtual Client_Area_twip Client_Area() const = 0;

    // ---- Docked bars and the side panel ---------------------------------------
    virtual int32_t Bar_Height_twip(Main_Bar bar) const = 0;
    virtual int32_t Bar_Width_twip(Main_Bar bar) const = 0;
    virtual void Set_StatusBar_Height_twip(int32_t height) = 0;
    // The side panel's width; 0 while it is not shown.
    virtual int32_t Side_Panel_Width_twip() const = 0;
    // Puts the bars and the side panel where the layout says.
    virtual void Place_Docked(const Docked_Layout& layout) = 0;
    // Repaints the status bar at once.
    virtual void Refresh_StatusBar() = 0;

    // ---- The work area --------------------------------------------------------
    // The viewport (picContainer) in client twips.
    virtual void Set_Viewport(const Twip_Rect& viewport) = 0;
    // The horizontal bar's height, the vertical bar's width.
    virtual int32_t Scroll_Bar_Thickness_twip(Scroll_Axis axis) const = 0;
    virtual void Set_Scroll_Bar_Visible(Scroll_Axis axis, bool visible) = 0;
    virtual void Place_Scroll_Bar(Scroll_Axis axis, const Twip_Rect& rect) = 0;
    // Sets the range and the value; the picture follows the value.
    virtual void Set_Scroll_Bar_Range(Scroll_Axis axis, const Scroll_Range_twip& range) = 0;
    // picPicture's size; the picture then reports it through
    // Parent_Object_Type::Picture_Width_twip and Picture_Height_twip.
    virtual void Set_Picture_Size_twip(int32_t width, int32_t height) = 0;
    virtual Drawing_Surface& Picture() = 0;

    // ---- Scale and work-size displays ---------------------------------------------
    // A toolbar button's enabled state, by key, and a status-bar panel's
    // text, by key.
    virtual void Set_Button_Enabled(const std::string& key, bool enabled) = 0;
    virtual void Set_Panel_Text(const std::string& key, const std::string& text) = 0;

    // ---- Start-up ---------------------------------------------------------------
    // A stage reported on the splash, and the end of start-up, which the
    // first redraw runs.
    virtual void Set_SplashProgressBar(const std::string& text, const std::string& step) = 0;
    virtual void Form_Initialize2() = 0;
};

}  // namespace marvok
