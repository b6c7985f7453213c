// The trace point is the last step drawn on the work area. Stepping it back
// erases the last drawn step (or the drawn part of its group); stepping it
// ahead draws the next step. Neither moves the target; the caller sets it.
#pragma once

#include <cstdint>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// False when nothing is drawn (a programming error; nothing changes).
bool Back_Laser_Data_sub(Definition& d, Services& s, int16_t group_mode);

// False when every step is drawn (a programming error; nothing changes).
// Draws exactly one step whatever the group mode: the group search is held
// to the drawn range, which ends at the new step.
bool Ahead_Laser_Data_sub(Definition& d, Services& s, int16_t group_mode);

}  // namespace marvok
