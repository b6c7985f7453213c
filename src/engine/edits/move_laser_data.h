// Moving the target step or its group by the displacement typed in the
// palette's displacement row.
#pragma once

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Shifts start, end and centre of every step of the block (EditGroup_code of
// the move kind) by the displacement, then joins the step after the block
// and the step before it. Nothing else of a step changes. True on success
// and after a declined confirmation (nothing changed); Dialog_Result_Flag
// becomes True then. False for the processing origin as target (nothing
// changed) or a failed join (the block stays moved).
bool Move_one_Laser_Data(Definition& d, Services& s);

}  // namespace marvok
