// One NC block back to the step it describes: a straight move or cut, a
// circle, an arc or a circle cut when the block uses only the words this
// program writes; a reference step for a comment or skippable block; a
// typed-code step holding the block for anything else.
#pragma once

#include <string_view>

#include "common/definition.h"
#include "common/services.h"
#include "engine/nc_modal_state.h"

namespace marvok {

// Reads the block where the tool stands at `start_work`, against the modal
// state before it, and leaves the state as the block sets it.
// convert_error_flag is True when the block could not be read at all (an
// empty block, a motion code in force that is no motion word, 20 words or
// more, an arc whose centre cannot be found); each is reported, and the
// caller stops reading. A block that merely stays typed code is no error.
// Reference, typed-code and error records stand where the tool stands:
// Start_mm = start_work, and End_mm the end point the block moved to.
Laser_Data_Type Convert_for_GCode_into_A_Laser_Data(Definition& d, Services& s, bool& convert_error_flag,
                                                    const Coordinates_Type& start_work,
                                                    std::string_view GCode_to_convert_into,
                                                    NC_Modal_State& state);

// The most words a block may have to be read as a step.
inline constexpr int Max_Words_Per_Block = 19;

}  // namespace marvok
