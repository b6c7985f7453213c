// Adding a reference line to the X or Y table, with the name lists of the
// main window and of the numerical input palette kept in step.
#pragma once

#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// The name of reference line `index` (the same on both axes): 0 "加工原点",
// 1 "中心線", k >= 2 "補助線" followed by k - 1.
std::string BasicLine_Name(int16_t index);

// Appends a line of the axis at basic_line_mm (mm from the processing
// origin) and names it in the main window's combo box and in the palette's
// four lists. An auxiliary line (index 2 and above) is one undo step. A full
// axis (index 128 in use) is refused with a warning.
void Addition_BasicLine(Definition& d, Services& s, Reference_Axis x_y, float basic_line_mm);

// Adds the name at position addition_basic_point_counter to the palette's
// reference lists of the axis, point rows start, end, centre 1 and centre 2
// in that order.
void Addition_BasicLine_for_numerical_input_form(Definition& d, Services& s, Reference_Axis x_y,
                                                 const std::string& addition_basic_point_string,
                                                 int16_t addition_basic_point_counter);

}  // namespace marvok
