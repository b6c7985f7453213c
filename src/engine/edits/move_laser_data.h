// Moving the target step or its group by the displacement typed in the
// palette's displacement row.
#pragma once

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Shifts start, end and centre of every step of the block (EditGroup_code of
// the move kind) by the displacement, then joins the step after the block
// and the step before it. Nothing else of a step changes, but the block of
// typed code that moves the tool, whose coordinates are rewritten to go
// where the step is drawn (see Plan_Step_Move). True on success and after a
// declined confirmation (nothing changed); Dialog_Result_Flag becomes True
// then. A move whose points the job file cannot carry, a typed step whose
// block cannot be rewritten, or a move whose seams cannot be closed (at a
// point where the reader of the program does not know the tool, off the
// work area, or a joining move the full list has no room for), is refused
// with its message before anything changes: True, Dialog_Result_Flag left
// as it was. So is a move whose joining moves would stand inside a parameter
// entry (see Find_Parameter_Entry_Break): it is given back whole once made,
// with its message. False for the processing origin
// as target (nothing changed) or a join that fails all the same (a
// programming error; the block stays moved).
bool Move_one_Laser_Data(Definition& d, Services& s);

}  // namespace marvok
