// One step of the job to its NC block: a line of code words ending with ";".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_writing_track.h"

namespace marvok {

// Writes the block of step Laser_Data_convert_target_point against the modal
// state in force before it, then applies the block's own words to that
// state, so that converting steps one after another carries it forward.
// False (with an empty block and the state untouched) only for an operation
// that has no block: 5 or outside 0..8, on a step that is neither typed code
// nor reference text. An option value that the block needs and does not
// know is reported as a programming error and its word left out. A program
// written block after block carries an NC_Writing_Track.
bool Convert_for_Laser_Data_into_A_GCode(Definition& d, Services& s, int16_t Laser_Data_convert_target_point,
                                         std::string& converted_GCode, NC_Modal_State& state,
                                         NC_Writing_Track* track = nullptr);

// The motion word a converted step's block is written with (after a G09):
// G00, G01, G02, G03, G12 or G13 of the code table; empty for an operation
// that writes none.
const std::string& Step_Motion_Word(const Definition& d, const Laser_Data_Type& step);

}  // namespace marvok
