// Deleting an auxiliary reference line: the steps entered against it are
// re-based onto the processing origin (after a question), the higher lines
// and every step's references to them are renumbered, and the name lists of
// the main window and of the numerical input palette follow.
#pragma once

#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Deletes the line of the axis chosen in the main window; one undo step.
// The origin and the centre line cannot be deleted (a programming error).
void Delete_BasicLine(Definition& d, Services& s, Reference_Axis x_y);

// Removes item addition_basic_point_index from the palette's four reference
// lists of the axis (point rows start, end, centre 1, centre 2).
void Delete_BasicLine_for_numerical_input_form(Definition& d, Services& s, Reference_Axis x_y,
                                               int16_t addition_basic_point_index);

// Renames item addition_basic_point_index of the same four lists.
void Renamed_by_Delete_BasicLine_for_numerical_input_form(Definition& d, Services& s, Reference_Axis x_y,
                                                          const std::string& addition_basic_point_string,
                                                          int16_t addition_basic_point_index);

}  // namespace marvok
