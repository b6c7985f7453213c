// A seeded generator of realistic jobs, for the benchmarks, the fuzz seeds
// and tests that need a large job: parts laid out on a grid of reference
// lines, each a reference step naming the part, now and then a typed-code
// step, holes (circles, circles with a pierce line, long holes, circle
// cuts) and an outer contour of cuts and arcs, joined by straight moves.
// Every step is stored as the editor stores it and gets its NC block from the
// block writer, with the modal state carried from block to block.
#pragma once

#include <cstdint>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok::testing {

// Gives d the built-in code tables and metal beam codes, as the program has
// them after start-up with the default settings.
void Prepare_Code_Tables(Definition& d);

// Replaces the job in d with `steps` steps (1..3000), the same job for the
// same seed: the record list, the counters (target and trace point on the
// last step), the group counter and the reference lines (the origin and
// centre line of each axis and one auxiliary line per column and row of
// parts). d must hold its code tables and beam codes (Prepare_Code_Tables).
// All points lie on a 500 mm work area, on multiples of 0.125 mm. The undo
// ring is not touched; the caller initialises it if it needs one.
void Generate_Job(Definition& d, Services& s, int16_t steps, uint32_t seed);

}  // namespace marvok::testing
