// The tangent points of a long hole (slot) and the straight line through two
// points. The long-hole insertion and modification build their steps from
// the four points; the hit test and the NC block reader use the lines.
#pragma once

#include <cstdint>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// The four points where the slot's straight sides touch its end circles, in
// machining order. `draw_turn_code`: 0 counter-clockwise, 1 clockwise.
// `draw_start_point_code`: 0 arc about centre 1, 1 straight cut leaving
// centre 1, 2 arc about centre 2, 3 straight cut leaving centre 2. For codes
// 2 and 3 the centres come back exchanged, so that `draw_center1` is always
// where machining starts. The points are written only when True is returned.
bool Comput_LongCircle_4Coordinates(Definition& d, Services& s, int16_t draw_turn_code,
                                    int16_t draw_start_point_code, Coordinates_Type& draw_center1,
                                    Coordinates_Type& draw_center2, float draw_radius,
                                    Coordinates_Type& coordinates1, Coordinates_Type& coordinates2,
                                    Coordinates_Type& coordinates3, Coordinates_Type& coordinates4);

// y = slope·x + intercept through both points, each rounded to three
// decimals. False (nothing written) when both points share their X.
bool Compute_Equation_of_StraightLine(Definition& d, Services& s, const Coordinates_Type& draw_point1,
                                      const Coordinates_Type& draw_point2, float& slope, float& intercept);

// -1 when the point lies below the line, 0 on it (within half a thousandth),
// 1 above it.
int16_t Check_Point_and_Relation_of_Equation_of_StraightLine(Definition& d, Services& s,
                                                             const Coordinates_Type& draw_point, float slope,
                                                             float intercept);

// Liang-Barsky: the part of the segment from (x0, y0) to (x1, y1) inside the
// square low <= x, y <= high, as the parameters t0 <= t1 (within 0 to 1)
// along it. False, with nothing written, when nothing of it lies inside.
bool Segment_Inside_Square(double x0, double y0, double x1, double y1, double low, double high, double& t0,
                           double& t1);

}  // namespace marvok
