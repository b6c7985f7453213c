// Whether a pointer position lies on one step, within a tolerance that is a
// fixed distance on the screen (one millimetre at scale 1).
#pragma once

#include <cstdint>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// mouse_point is in job millimetres. On a hit the result is True and
// target_point_operation_code receives the operation reported: the step's own
// operation, or, while the palette's edit kind acts on groups, the operation
// the group was entered as (5 for a long hole), with target_point moved to
// the group's first step. Without a hit both stay as they were.
bool Check_Search_Operation_on_MousePointer(Definition& d, Services& s, const Coordinates_Type& mouse_point,
                                            int16_t& target_point, int16_t& target_point_operation_code);

}  // namespace marvok
