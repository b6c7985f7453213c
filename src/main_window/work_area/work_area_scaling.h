// The main window's procedures that size the work area to scale and place
// it: the work-size bounds, the scale chain, the free area, the docking
// check, the picture with its viewport and scroll bars, the scale and
// work-size displays, and keeping the design-mode state while the drawing
// view replaces it.
#pragma once

#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "main_window/work_area/work_area_layout.h"
#include "main_window/work_area/work_area_window.h"

namespace marvok {

// The design-mode state kept while the drawing view is shown, field by field
// in the order it has always had.
struct DesignMode_Variable_Type {
    float WorkSize_mm = 0.0f;
    float Max_WorkSize_mm = 0.0f;
    float Min_WorkSize_mm = 0.0f;
    float GridRate = 0.0f;
    float Twip_per_mm = 0.0f;
    int16_t Twip_per_mm_org = 0;
    Coordinates_Type Origin_mm;
    int16_t DisplayBasicLine = 0;
    int16_t ComboDisplayGraphMethod_ListIndex = 0;
    int16_t ComboDisplayBasicLineMethod_ListIndex = 0;
    int16_t ComboEdit_ListIndex = 0;
    int16_t EditGroup_code_Insert = 0;  // EditGroup_code(3)
    int16_t ComboBasicLineX_ListIndex = 0;
    int16_t ComboBasicLineY_ListIndex = 0;
    int16_t Laser_Data_Trace_Point = 0;
    bool operator==(const DesignMode_Variable_Type&) const = default;
};

// The main window's own layout variables.
struct Work_Area_Layout_State {
    // Recomputed by a design-mode redraw only; the drawing view fits its
    // picture to the height of the last one.
    Free_Area_Type FreeArea;
    // The viewport as last placed.
    Twip_Rect Viewport;
    DesignMode_Variable_Type DesignMode_Variable;
};

// Status-bar panel keys and toolbar button keys of the scale and work size.
inline constexpr const char* GridRate_Panel_Key = "GridRate";
inline constexpr const char* WorkSize_Panel_Key = "WorkSize";
inline constexpr const char* GridRate_Up_Key = "GridRate_Up";
inline constexpr const char* GridRate_Down_Key = "GridRate_Down";
inline constexpr const char* WorkSize_Down_Key = "WorkSize_Down";
inline constexpr const char* WorkSize_Up_Key = "WorkSize_Up";

// ---- Work size and scale ------------------------------------------------------------

// Max_WorkSize_mm and Min_WorkSize_mm from the largest size the operator may
// set and the job's upper extents, both snapped to 26000 twips divided by a
// whole number; WorkSize_mm is brought within them. A job reaching past the
// largest size is reported once, and WorkSize_mm becomes the largest size;
// the job itself is left as it is and is drawn clipped.
void Comput_Max_Min_WorkSize(Definition& d, Services& s);
// Twip_per_mm_org for WorkSize_mm, and WorkSize_mm snapped to it.
void Comput_Twip_mm_org(Definition& d, Services& s);

// ---- Layout ---------------------------------------------------------------------------

// The bars and the side panel as the window now holds them, laid out.
Docked_Layout Docked_Layout_Of(Services& s, const Work_Area_Window& w);
// Places the bars and the side panel and keeps the free area they leave.
void Comput_FreeArea(Definition& d, Services& s, Work_Area_Window& w, Work_Area_Layout_State& state);
// Shows or hides the two bars as their Display menu items say; they may
// dock only at the top or the bottom.
void Insert_Toolbar_Statusbar(Definition& d, Services& s, Work_Area_Window& w);
// Sizes the picture to scale, places the viewport and the scroll bars in the
// free area, draws the background, grid and origin mark, and sets the
// scroll ranges back to their start.
void SetGraphSize_GraphDraw_SetScrollbar(Definition& d, Services& s, Work_Area_Window& w,
                                         Work_Area_Layout_State& state);

// ---- Scale and work-size displays ---------------------------------------------------

// The menu index of a scale factor (0 for 1, 1 for 1/2, 2 for 1/4, 3 for 1/8).
int16_t GridRate_Index(float grid_rate);
// "倍率 = 1/4" for index 2.
std::string GridRate_Panel_Text(int16_t index);
// "加工領域 500×500 [㎜]".
std::string WorkSize_Panel_Text(Definition& d, Services& s);

void Display_GridRate(Definition& d, Services& s, Work_Area_Window& w);
void Display_WorkSize(Definition& d, Services& s, Work_Area_Window& w);

// ---- Drawing view -----------------------------------------------------------------------

// Keeps the design-mode state and sets the choices the drawing view shows
// with: every reference line, no grid, the edit kind insert, no reference
// line chosen, every step.
void Save_DesignMode_Variable(Definition& d, Services& s, DesignMode_Variable_Type& kept);
// Puts the kept design-mode state back; the caller redraws.
void Load_DesignMode_Variable(Definition& d, Services& s, const DesignMode_Variable_Type& kept);

}  // namespace marvok
