// What the typed-code insert would store, looked at before the insert runs.
#pragma once

#include <optional>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/edits/file_value_range.h"

namespace marvok {

// The first value that no job file can carry in the step the typed code
// would be stored as, standing at `at` after the step Laser_Data_Target_Point
// and read against the modal state there, as the insert reads it. The answer
// to the conversion question changes none of the step's values, so it holds
// either way. Nothing is told: a code the reader cannot read gives nothing
// here, and the insert tells the operator why.
std::optional<Step_Value_Fault> Typed_Code_Unsavable_Value(Definition& d, Services& s, const Coordinates_Type& at,
                                                           const std::string& typed_text);

}  // namespace marvok
