// Directions about a centre and the centre of an arc given by its two ends,
// its radius, its turning direction and whether it is the short or the long
// arc. Arcs are stored by their ends and radius (the NC word R); their centre
// is derived here whenever one is entered, modified or read from NC text.
#pragma once

#include <cstdint>
#include <optional>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Arc size codes (the arc's option slot 0).
inline constexpr int16_t Arc_Short = 0;  // sweeps at most half a turn
inline constexpr int16_t Arc_Long = 1;   // sweeps more than half a turn

// The direction of `point` seen from `center`, in radians counter-clockwise
// from +X, 0 up to 2*PI; -1 when the point lies on the centre. Exact
// comparisons, no tolerance.
float Comput_Radian(Definition& d, Services& s, const Coordinates_Type& point, const Coordinates_Type& center);

// The centre of the arc of `draw_radius` from `draw_start` to `draw_end`,
// operation 3 (counter-clockwise) or 4 (clockwise), short or long by
// `arc_short_long_code`. Writes `draw_center` only when the result is True;
// False means no such arc exists (the callers report numeric-input error -6).
bool Comput_Arc_Center(Definition& d, Services& s, int16_t target_Operation_code, int16_t arc_short_long_code,
                       const Coordinates_Type& draw_start, const Coordinates_Type& draw_end,
                       Coordinates_Type& draw_center, float draw_radius);

// The box an arc draws in: its two ends, widened to its circle's rightmost,
// topmost, leftmost and bottommost points where the arc passes them. A
// counter-clockwise arc (operation 3) runs from Start_mm to End_mm, a
// clockwise one (operation 4) from End_mm back to Start_mm counter-clockwise,
// as the work area draws it. An arc whose ends meet draws its whole circle,
// and so counts; so does one with an end on its centre (no direction).
struct Drawn_Box {
    Coordinates_Type Low;
    Coordinates_Type High;
};
Drawn_Box Arc_Drawn_Box(Definition& d, Services& s, const Laser_Data_Type& step);

// A point worked in double: a point as an NC program names it.
struct Plane_Point {
    double X = 0.0, Y = 0.0;
};

// The centre a machine takes for an arc block written with R: on the
// chord's perpendicular through its middle, left of the way from start to
// end for a counter-clockwise arc with R above 0 (at most half a turn),
// right of it for a clockwise one, on the other side for R below 0. Computed
// in double from the ends and R as written: near half a turn the least
// difference of an end moves the centre a long way. Empty where the ends
// coincide or the chord is longer than the diameter (no such centre).
std::optional<Plane_Point> R_Block_Centre(const Plane_Point& start, const Plane_Point& end, double r,
                                          bool counter_clockwise);

}  // namespace marvok
