// The question before a command that would drop a changed job: save it,
// leave it unsaved, or cancel the command.
#pragma once

#include <string>

#include "common/definition.h"
#include "common/services.h"

namespace marvok {

// "Save", "No_Save" or "Cancel" by the answer; the empty text after a
// programming error (an answer the box cannot give).
std::string MakeSure_Fileave(Definition& d, Services& s);

}  // namespace marvok
