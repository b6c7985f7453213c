// Group numbers: every input that becomes several steps (a pierced circle,
// a long hole, the steps of an inserted file) gets a number of its own from
// Laser_Data_Group_Counter, which only grows. The counter is 16-bit, so a
// long session would run out; before it would pass 32767 the job's groups
// are numbered afresh from 1, which a job of at most 3000 steps always
// leaves room for.
#pragma once

#include <cstdint>

#include "common/definition.h"

namespace marvok {

// Numbers the groups of steps 1..Laser_Data_Counter 1..k, keeping the order
// of their old numbers (steps that shared a number still share one, and no
// two different numbers come to be equal), and sets the counter to k.
// Steps without a group keep 0. Returns k.
int16_t Renumber_Groups_Compactly(Definition& d);

// Makes sure `count` further numbers fit after the counter, renumbering the
// groups first when they would not. False when they do not fit even then
// (more than 32767 groups asked for); nothing is changed in that case.
bool Make_Room_For_Group_Numbers(Definition& d, int count);

// Gives out the next group number: the counter grows by one and its new
// value is returned.
int16_t Take_New_Group_Number(Definition& d);

}  // namespace marvok
