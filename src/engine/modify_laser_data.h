// Modifying the target step or its group: the old block is replaced by the
// steps built from what the palettes now hold.
#pragma once

#include <cstdint>

#include "common/definition.h"
#include "common/services.h"

namespace marvok {

// Replaces the target's block (group_mode 0: the target alone, its group
// dissolved first when it is marked selected; otherwise its group within the
// drawn steps) by the steps the insert operation builds from the palettes,
// joined by the modify kind's adjust codes. start_end_mode is not used.
//
// True on success, after a declined confirmation and after a straight step
// with equal start and end (its message shown; nothing changed), with
// Dialog_Result_Flag True. True with the flag unchanged after an input the
// palette's numbers cannot describe (its message shown) and after a failed
// insert (its message shown): in both cases the job is as it was. False for
// the processing origin as target and for option settings outside their
// lists (programming errors; nothing changed).
bool Modify_one_Laser_Data(Definition& d, Services& s, int16_t group_mode, int16_t start_end_mode);

}  // namespace marvok
