// The scan back through a job: the modal state in force after a step, read
// from the stored blocks before it through the block reader's own words, so
// that the scan and the reader agree on every block.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/nc/nc_modal_state.h"

namespace marvok {

// The state in force after step `point` (0..3000): the stored blocks from
// `point` back to step 1, then the start text when it is written, each value
// taken from the nearest block that sets it. A stored G92 block is taken
// where its step stands (its end); the start text where the tool stands
// before the job, at the origin. It follows no call, jump or body: only
// the state the job starts in (point 0: the start text) is taken so; an
// edit takes the modes where it stands from the course of the job (see
// Tool_Course::Modes).
void ComeBack_from_Point_Before_and_Set_Modal_Information(Definition& d, Services& s, int16_t point,
                                                           NC_Modal_State& state);

// Applies one block, with the tool standing at `tool_at` (which a G92 block
// needs). Comment and skippable blocks change nothing. In a block holding
// G92 every X and Y word with a number sets the offset of its axis; a G92.1
// takes the offset of the axes it names away (of both when it names none).
// G90.1 and G91.1 set how I and J are read. Code words are compared by
// their numbers (see Same_Code_Word).
void Set_Modal_Information_from_A_GCode_String(Definition& d, Services& s, std::string_view Gcode_strings,
                                               NC_Modal_State& state, NC_Modal_Found& found,
                                               const Coordinates_Type& tool_at);

}  // namespace marvok
