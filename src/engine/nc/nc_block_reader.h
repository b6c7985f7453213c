// One NC block back to the step it describes: a straight move or cut, a
// circle, an arc or a circle cut when the block uses only the words this
// program writes; a reference step for a comment or skippable block; a
// typed-code step holding the block for anything else.
#pragma once

#include <string_view>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/nc/nc_modal_state.h"

namespace marvok {

// Reads the block where the tool stands at `start_work`, against the modal
// state before it, and leaves the state as the block sets it.
// convert_error_flag is True when the block could not be read at all (an
// empty block, a motion code in force that is no motion word, 20 words or
// more, an arc whose centre cannot be found); each is reported, and the
// caller stops reading. A block that merely stays typed code is no error.
// Reference, typed-code and error records stand where the tool stands:
// Start_mm = start_work, and End_mm the end point the block moved to. An M,
// S, T or Z word, a G90 or G91 word and an F word that is no whole number
// make the block typed code without ending its reading, and so do the beam
// codes in force, which the program builder may put into a typed block; a G
// word or other letter the reader does not know (G92, G04, ...) ends it.
// A G90 or G91 word holds for every X and Y of its block. An absolute X or Y
// is taken from the program's origin, which the G92 blocks set (see
// NC_Modal_State); an increment from where the tool stands.
// A look ahead at the step a block would give reads it with
// Block_Read_Errors::Silent: nothing is told, and the read that stores the
// step tells the operator.
enum class Block_Read_Errors { Told, Silent };
Laser_Data_Type Convert_for_GCode_into_A_Laser_Data(Definition& d, Services& s, bool& convert_error_flag,
                                                    const Coordinates_Type& start_work,
                                                    std::string_view GCode_to_convert_into,
                                                    NC_Modal_State& state,
                                                    Block_Read_Errors errors = Block_Read_Errors::Told);

// The most words a block may have to be read as a step. The beam codes that
// the program builder puts into a typed block do not count.
inline constexpr int Max_Words_Per_Block = 19;

// How much longer than the diameter, in thousandths, the chord of a half
// turn written with R may come out: each of its two ends was rounded to
// thousandths on writing.
inline constexpr int Half_Turn_Rounding_Thousandths = 2;

}  // namespace marvok
