// Deleting steps: the target step or its group, chosen in the palette, and
// the last drawn group, from the Edit menu, its toolbar button or its key.
#pragma once

#include <cstdint>
#include <optional>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/inserts/neighbour_joining.h"

namespace marvok {

// The join a delete of the block start_point..end_point makes across the
// gap it leaves, worked out before anything changes by the seam planner,
// with the neighbours judged as they will stand once the block is gone (a
// member of the target's group the delete dissolves, or of a group whose
// defining step goes with the block, as its own operation). The delete
// makes this join, and its confirmation names it.
struct Delete_Join {
    // The join mode: start_end_mode, or 1 for a block that starts at step 1.
    int16_t Mode = 0;
    // The seam (mode 0: the step before the gap is to end where the step
    // after it starts; mode 1: that step is to start where the step before
    // ends, or at the processing origin). Nothing when no step follows the
    // block, the two points already meet, or the mode is neither 0 nor 1.
    std::optional<Seam_Plan> Seam;
};
Delete_Join Plan_Delete_Join(const Definition& d, int16_t start_point, int16_t end_point, int16_t group_mode,
                             int16_t start_end_mode);

// Removes the target's block (group_mode 0: the target alone; otherwise its
// group within the drawn steps) and closes the gap it leaves as
// Plan_Delete_Join plans it: start_end_mode 0 makes the step before the gap
// end where the step after it starts, 1 makes the step after it start where
// the step before it ends. A block starting at step 1 is always joined the
// second way, to the processing origin.
// The gap lies between two steps that stay, so a joining move across it is
// never refused for lying off the work area: the job holds both its ends.
// True on success and after a declined confirmation (nothing changed);
// Dialog_Result_Flag becomes True then. True also after a join that failed
// with its message shown: the job is given back as it was and
// Dialog_Result_Flag is left as it was before the delete; so too, before
// anything is asked or changed, for a join that would start or end where
// the reader of the program does not know the tool (see Seam_Join_Placed).
// True too for a delete that would break a parameter entry (see
// Find_Parameter_Entry_Break): refused with its message, before anything is
// asked when the block itself breaks it, given back whole when the join
// would; Dialog_Result_Flag is left as it was. False for the
// processing origin as target (nothing changed) and a bad join mode (the
// block is already removed).
bool Delete_one_Laser_Data(Definition& d, Services& s, int16_t group_mode, int16_t start_end_mode);

// Deletes the last drawn group without asking, marks the job unsaved and
// writes one undo step. Refused (a programming error) while the main window's
// delete-last item is disabled. A delete given back whole after its message
// leaves the target where it was and writes nothing.
void Laser_Data_DeleteBack(Definition& d, Services& s);

}  // namespace marvok
