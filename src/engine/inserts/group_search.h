// Where the group around a step starts and ends. A group is a run of
// consecutive steps with the same non-zero `Group` number; record 0 (the
// processing origin) never belongs to a run.
#pragma once

#include <cstdint>

#include "common/definition.h"
#include "common/ports/services.h"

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

// Makes one step stand-alone as Unpack_Group does: group 0, its own operation
// and options as its sub-operation, pointer 0.
void Release_From_Group(Laser_Data_Type& step);

// True when the step's index plus its pointer names its group's defining
// step: a step of the job in the same group whose own pointer is 0. A
// stand-alone step qualifies only with pointer 0.
bool Points_Into_Its_Group(const Definition& d, int16_t index);

// Makes every step that fails Points_Into_Its_Group stand-alone, so that no
// edit leaves a pointer naming a step outside its own group. Returns how many.
int Release_Steps_Outside_Their_Group(Definition& d);

}  // namespace marvok
