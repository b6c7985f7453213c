// One step of the job to its NC block: a line of code words ending with ";".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_modal_state.h"

namespace marvok {

// Writes the block of step Laser_Data_convert_target_point against the modal
// state in force before it, then applies the block's own words to that
// state, so that converting steps one after another carries it forward.
// False (with an empty block and the state untouched) only for an operation
// that has no block: 5 or outside 0..8, on a step that is neither typed code
// nor reference text. An option value that the block needs and does not
// know is reported as a programming error and its word left out.
//
// A program written block after block carries an NC_Writing_Track: where the
// machine stands after each block it writes, typed blocks included, to every
// digit they name. An increment is then written from there rather than from
// the step's start, so that a typed block moving the machine by more
// decimals than a step holds does not leave every later step off by its
// rounding. Without a track every increment is written from the step's
// start.
struct NC_Writing_Track {
    bool Known = false;
    double X = 0.0, Y = 0.0;  // in the editor's frame, in millimetres
    // What the typed block just written does, where following it read it.
    std::optional<Block_Motion> Typed_Motion;
};

bool Convert_for_Laser_Data_into_A_GCode(Definition& d, Services& s, int16_t Laser_Data_convert_target_point,
                                         std::string& converted_GCode, NC_Modal_State& state,
                                         NC_Writing_Track* track = nullptr);

// The motion word a converted step's block is written with (after a G09):
// G00, G01, G02, G03, G12 or G13 of the code table; empty for an operation
// that writes none.
const std::string& Step_Motion_Word(const Definition& d, const Laser_Data_Type& step);

}  // namespace marvok
