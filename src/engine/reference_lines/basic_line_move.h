// Moving a reference line with the steps measured from it. The move walks
// every group of the job, asks for each group that depends on the line
// whether it moves with the line, rewrites the palette's coordinate texts of
// that group and presses the palette's OK in code, so that the group is
// rebuilt by the ordinary modify edit with its neighbour joining. The whole
// move is one undo step.
#pragma once

#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Moves line move_target_basicline_Index of the axis to
// move_target_basic_line_mm (mm from the processing origin). While the walk
// runs, the modify kind acts on whole groups, joins both seams by adjust
// code 1 and asks no confirmation; the operator's settings come back on every
// way out. Cancel at an arc warning leaves the line and every step as they
// were.
void Edit_BasicLine(Definition& d, Services& s, Reference_Axis x_y, int16_t move_target_basicline_Index,
                    float move_target_basic_line_mm);

// The treatment of the one group that is selected and shown in the palette.
void Move_Coordinates_by_Edit_BasicLine(Definition& d, Services& s, Reference_Axis x_y,
                                        int16_t move_target_basicline_Index, float after_move_target_basic_line_mm);

// Ask whether the selected group moves with the line; the answer is left in
// Make_Sure_BasicLine_Edit_Return_code. An earlier "all" answer of the same
// move stands without asking.
void Display_Make_Sure_BasicLine_Edit_X(Definition& d, Services& s, int16_t move_target_basicline_Index);
void Display_Make_Sure_BasicLine_Edit_Y(Definition& d, Services& s, int16_t move_target_basicline_Index);

// Warns of every arc measured from the line whose other point is measured
// from another line. False when the operator cancels at a warning.
bool Check_Make_Sure_Move_BasicLine_Include_Arc(Definition& d, Services& s, Reference_Axis x_y,
                                                int16_t move_target_basicline_Index);

}  // namespace marvok
