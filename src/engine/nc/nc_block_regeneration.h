// The NC block every step of the job keeps, generated anew from the steps
// themselves. A step's block is written when the step is stored, against the
// code tables and the modal state in force then; later reads of the job (the
// modal scan of the next insert, the job file) take it as it stands. Whatever
// changes what a block would say (steps put in before it, another word in a
// code table) regenerates the blocks so that they say it again.
#pragma once

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Every step's block anew, from step 1 to the last, the modal state carried
// from the start of the job. A step that has no block keeps the one it had.
// True when any stored block changed.
bool Regenerate_NC_Blocks(Definition& d, Services& s);

}  // namespace marvok
