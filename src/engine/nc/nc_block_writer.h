// One step of the job to its NC block: a line of code words ending with ";".
#pragma once

#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/nc/nc_modal_state.h"

namespace marvok {

// Writes the block of step Laser_Data_convert_target_point against the modal
// state in force before it, then applies the block's own words to that
// state, so that converting steps one after another carries it forward.
// False (with an empty block and the state untouched) only for an operation
// that has no block: 5 or outside 0..8, on a step that is neither typed code
// nor reference text. An option value that the block needs and does not
// know is reported as a programming error and its word left out.
bool Convert_for_Laser_Data_into_A_GCode(Definition& d, Services& s, int16_t Laser_Data_convert_target_point,
                                         std::string& converted_GCode, NC_Modal_State& state);

}  // namespace marvok
