// What delete, move and modify share: whether they ask first, the question
// itself, dissolving a group that is only partly edited, and taking a block
// of steps out of the record list.
#pragma once

#include <cstdint>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/edits/step_region_backup.h"

namespace marvok {

// An edit asks first only when the palette shows its own kind and the
// make-sure item is checked.
bool Block_Edit_Make_Sure_Wanted(Services& s, int16_t edit_kind);

// Shows the confirmation for the block start_point..end_point of the target's
// group, with the points where the new or changed block will start and end
// (zero for delete and move). True when the operator confirmed.
bool Make_Sure_Block_Edit(Definition& d, Services& s, int16_t start_point, int16_t end_point,
                          const Coordinates_Type& set_start, const Coordinates_Type& set_end);

// An edit acting on single steps (group mode 0) whose target is marked
// selected first makes every step of the target's group stand-alone. Delete
// and move leave the last step of the job alone (only_inside); modify
// dissolves for any target.
void Dissolve_Partly_Edited_Group(Definition& d, Services& s, int16_t group_mode, bool only_inside);
// Whether it will, asked before anything changes.
bool Dissolves_Partly_Edited_Group(const Definition& d, int16_t group_mode, bool only_inside);

// Takes steps start_point..end_point out of the list: each drawn one is erased
// (drawn again, from the last down), the later steps move down in one pass,
// and the counter and the trace point go down by the steps removed (the trace
// point only by the drawn ones). The target becomes start_point - 1. An empty
// block (end before start) removes nothing. A pointer to a group's defining
// step still names that step afterwards; a step whose defining step was
// removed becomes stand-alone.
void Remove_Laser_Data_Block(Definition& d, Services& s, int16_t start_point, int16_t end_point);

// Everything a delete or modify of the target's block start_point..end_point
// can touch before it is complete: the target's whole group (dissolved), the
// block, the group of the step before it (which an insert may dissolve, and
// whose end a join may move) and the step after it (whose start a join may
// move). Restoring it gives the job back as it was.
Step_Region_Backup Block_Edit_Backup(const Definition& d, int16_t start_point, int16_t end_point);

}  // namespace marvok
