// Drawing one reference line across the work area, or erasing it again.
#pragma once

#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Colours of the reference lines (0x00BBGGRR). The display options' colour
// settings do not change them.
inline constexpr Colour_Value Center_Line_Colour = 0x10FF00;
inline constexpr Colour_Value Assist_Line_Colour = 0x108000;

// Draws line draw_basic_line_index of the axis across the whole work area.
// Draw_Erase is "Draw" or "Erase": in design mode both draw the same
// exclusive-or image, so "Erase" removes what "Draw" put there, and the word
// records whether the line is shown. Nothing is drawn and nothing recorded
// while reference lines are not displayed. The origin line is never drawn;
// an auxiliary line is not drawn over another shown auxiliary line at the
// same position, nor, in the drawing view, left of or below the viewed area.
void DrawBasicLine(Definition& d, Services& s, Reference_Axis x_y, int16_t draw_basic_line_index,
                   const std::string& Draw_Erase);

}  // namespace marvok
