// The two text forms in which the numerical input palette shows a point:
// a plain number of millimetres, or a reference-line name followed by a
// signed offset. What these write, the palette's OK and the engine read back.
#pragma once

#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/parent_object.h"

namespace marvok {

// A plain number: the value rounded to 0.0001 mm (half away from zero), then
// written with at most seven significant digits, no trailing zeros, no
// exponent, "." as the decimal mark, "-" before a negative value and no zero
// before the mark (0.5 gives ".5", -0.25 gives "-.25", 0 gives "0").
std::string Plain_Number_Text(double value);

// The offset after a line name: nothing when the value rounds to 0, else the
// plain number with "+" in front of a positive one.
std::string Offset_Text(double offset);

// The text of one axis of a point v measured from reference line `line` of
// that axis: the line's name and the offset from it; for -1 (no line), the
// plain number measured from the line chosen in the main window
// (BasicLine_Base_mm). An index that names no existing line of the axis is
// written as for -1, so that the text still denotes the same position.
std::string Point_Text(const Definition& d, Reference_Axis axis, float v, int16_t line);

}  // namespace marvok
