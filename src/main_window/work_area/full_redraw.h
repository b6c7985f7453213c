// The full redraw of the work area, which is also the main window's resize
// handler: the window kept from becoming too small, the work size and scale
// worked out, the bars docked, the picture laid out with its background,
// grid and origin mark, then the reference lines and the job's steps drawn
// while the progress window shows how far it has come.
#pragma once

#include <cstdint>

#include "common/definition.h"
#include "common/geometry/drawing_surface.h"
#include "common/ports/services.h"
#include "main_window/work_area/work_area_scaling.h"
#include "main_window/work_area/work_area_window.h"

namespace marvok {

// The smallest outer size of a normal main window, in twips.
inline constexpr int32_t Main_Window_Min_Height_twip = 3645;
inline constexpr int32_t Main_Window_Min_Width_twip = 5850;

// The grid pitch in millimetres for a scale: 1 above 40 twips per
// millimetre, 5 from 10 to 40, 10 below 10.
int16_t Grid_Pitch_mm(float twip_per_mm);

// Clears the picture and, in design mode, draws the grid (lines or dots,
// measured from the work area's lower-left corner) and the origin cross.
// The drawing view gets a white picture and nothing more.
void Graph_Draw(Definition& d, Services& s, Drawing_Surface& picture);

// The full redraw. Does nothing while Resize_Enabled_Flag is off, nor for a
// minimised window; a normal window below its smallest size is enlarged
// instead (which raises another resize). The first call finishes start-up.
void Form_Resize(Definition& d, Services& s, Work_Area_Window& w, Work_Area_Layout_State& state);

}  // namespace marvok
