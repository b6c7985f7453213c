// What the numerical input palette's OK does for a modify, until the palette
// itself is built: check the rows, modify the target's block, remove the
// empty straight steps beside it and, when the edit was made, refill the
// palette, mark the job unsaved and write an undo snapshot. Tests of commands
// that press OK in code use it; it is replaced by the palette's own OK.
#pragma once

#include "common/definition.h"
#include "common/services.h"

namespace marvok::testing {

// The palette's OK in the modify kind. Any other kind fails the test.
void Palette_OK_Modify(Definition& d, Services& s);

}  // namespace marvok::testing
