// Deleting steps: the target step or its group, chosen in the palette, and
// the last drawn group, from the Edit menu, its toolbar button or its key.
#pragma once

#include <cstdint>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Removes the target's block (group_mode 0: the target alone; otherwise its
// group within the drawn steps) and closes the gap it leaves: start_end_mode
// 0 makes the step before the gap end where the step after it starts, 1 makes
// the step after it start where the step before it ends. A block starting at
// step 1 is always joined the second way, to the processing origin.
// True on success, after a declined confirmation (nothing changed) and after
// a refusal whose message was shown; Dialog_Result_Flag becomes True then.
// False for the processing origin as target (nothing changed), a bad join
// mode or a failed join (the block is already removed).
bool Delete_one_Laser_Data(Definition& d, Services& s, int16_t group_mode, int16_t start_end_mode);

// Deletes the last drawn group without asking, marks the job unsaved and
// writes one undo step. Refused (a programming error) while the main window's
// delete-last item is disabled.
void Laser_Data_DeleteBack(Definition& d, Services& s);

}  // namespace marvok
