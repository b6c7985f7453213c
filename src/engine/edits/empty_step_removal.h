// Removing a straight move or straight cut left with equal start and end
// (joining a neighbour by moving its point can leave one). The palette's OK
// calls it for the two steps after and the two before the edited one.
#pragma once

#include <cstdint>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Removes step target_point when it is a straight move or cut (not typed code
// or reference text) whose start equals its end, asking first while the
// make-sure item is checked; the removal itself asks nothing and joins the
// gap by the delete kind's settings. Step 0 and every other step are left
// alone. Afterwards the target names the same step as before (or, when that
// step went with the removed block, the step the delete left as target) and
// 0 <= target <= trace point <= counter holds.
void Check_Delete_Same_Start_End(Definition& d, Services& s, int16_t target_point);

}  // namespace marvok
