// The engine's NC program builder, block reader and beam codes as the file
// procedures use them; kept in one place so that the procedures depend on
// the engine only here.
#pragma once

#include <string>
#include <string_view>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_course.h"
#include "engine/nc/nc_course_reading.h"

namespace marvok {

struct NC_Program_For_Save {
    bool Converted = false;  // False: a step could not be converted (the operator has been told which)
    std::string Text;        // the NC program, lines joined by CR LF
};

// Builds the NC program of the whole job, as the NC viewer shows it, and
// reports a step that cannot be converted.
NC_Program_For_Save Make_NC_Program_For_Save(Definition& d, Services& s);

// Works out the beam-on and beam-off codes anew from the beam settings and
// the material.
void Renew_Beam_Codes(Definition& d, Services& s);

}  // namespace marvok
