// Where the group around a step starts and ends. A group is a run of
// consecutive steps with the same non-zero `Group` number; record 0 (the
// processing origin) never belongs to a run.
#pragma once

#include <cstdint>

#include "common/definition.h"
#include "common/services.h"

namespace marvok {

// Bounds of target_point's group over the whole record list. With group_mode
// 0, or a step outside any group, both bounds are the step itself.
void Search_Laser_Data_Group_StartEnd_Point_with_AllData(Definition& d, Services& s, int16_t target_point,
                                                         int16_t& start_point, int16_t& end_point,
                                                         int16_t group_mode);

// The same, with the end lowered to the last drawn step (the trace point)
// when it lies beyond it; the start is not limited.
void Search_Laser_Data_Group_StartEnd_Point(Definition& d, Services& s, int16_t target_point, int16_t& start_point,
                                            int16_t& end_point, int16_t group_mode);

// Makes every step of target_point's group a stand-alone step: group 0, and
// its own operation and options as its sub-operation. The reference lines of
// the sub-operation are kept.
void Unpack_Group(Definition& d, Services& s, int16_t target_point);

}  // namespace marvok
