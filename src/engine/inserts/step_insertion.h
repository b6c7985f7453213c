// Every new step enters the record list here: it goes in directly after the
// step being edited, becomes the step being edited, gets its NC block and is
// drawn. And the test that a point lies on the work area.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/nc/nc_modal_state.h"

namespace marvok {

// True when the point (job millimetres) lies on the work area; both edges
// count as on it. Reports nothing.
bool Check_Data_On_Work(Definition& d, Services& s, float X_mm, float Y_mm);

// Stores `new_step` at Laser_Data_Target_Point + 1; the three counters grow
// by one. The record's fields are stored as given, except that Selected
// becomes False and CodeDirectStrings becomes the block generated against
// the blocks before it (for typed code: the code with one ";" at its end).
// A compensation number is not passed on its own: a step keeps it in
// Option_Code(1).
// Refused, with its message and nothing changed: a full list (3000 steps),
// operation 5 or outside 0..8, a point of the step off the work area, a
// centre or radius outside what the job file carries (-32768..32767 mm).
bool Set_one_Laser_Data(Definition& d, Services& s, const Laser_Data_Type& new_step);

// Points that the job already holds, which the work-area check of a new
// step leaves alone: a joining move runs from or to a step that stays where
// it is, an insert starts where the step before it ends, and a modify keeps
// what the operator left of the steps it replaces. A job read from an NC
// program may reach past the work area; the check guards what an edit
// brings in.
class Held_Points {
public:
    Held_Points() = default;
    Held_Points(std::initializer_list<Coordinates_Type> points) : points_(points) {}
    void Add(const Coordinates_Type& point) { points_.push_back(point); }
    // Every point of `step` that the work-area check tests.
    void Add_Step(const Laser_Data_Type& step);
    bool Holds(const Coordinates_Type& point) const;

private:
    std::vector<Coordinates_Type> points_;
};

// The points the job holds about the block of steps `first`..`last` that an
// edit replaces (an insert after step t replaces the empty block t + 1..t):
// where the step before the block ends, and every point of the block's
// steps that the work-area check tests. A new step on one of them brings
// nothing new there.
Held_Points Points_Held_About(const Definition& d, int16_t first, int16_t last);

// The same for a caller that stores several steps one after another, each
// after the one before: `modal_state` holds, when it is given, the NC modal
// state after the blocks up to Laser_Data_Target_Point, so that the blocks
// before are not looked at again; without it the state is gathered from
// them. Afterwards it holds the state after the new step's block (left as
// it was when the step is refused). The `held` points are not tested
// against the work area.
bool Set_one_Laser_Data(Definition& d, Services& s, const Laser_Data_Type& new_step,
                        std::optional<NC_Modal_State>& modal_state, const Held_Points& held = {});

}  // namespace marvok
