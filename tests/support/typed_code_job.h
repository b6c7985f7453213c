// Generated jobs for checking what the editor writes and reads back: the
// realistic job of the job generator, each part shifted by a fourth decimal of
// its own (as reference-line sums leave them), with typed code of every kind
// put between its steps: machine words, machine words before X and Y, blocks
// that will receive a beam code, a typed arc, a dwell, mode words, G92 blocks
// and skipped blocks. Each typed step ends where the editor's block reader
// finds its block takes the tool, as the typed-code insert stores it; after a
// typed step that moves the tool a straight move leads back to where the job
// goes on.
#pragma once

#include <cstdint>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok::testing {

// Replaces the job in d (which must hold its code tables and beam codes) with
// a generated job of about `steps` steps before the typed code goes in, and
// at most 3000 in all. `incremental`: the job begins with a typed G91.
void Generate_Job_With_Typed_Code(Definition& d, Services& s, int16_t steps, uint32_t seed, bool incremental);

}  // namespace marvok::testing
