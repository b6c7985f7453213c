#include "files/nc_program_link.h"

namespace marvok {

NC_Program_For_Save Make_NC_Program_For_Save(Definition&, Services&) { return NC_Program_For_Save{true, ""}; }

void Renew_Beam_Codes(Definition&, Services&) {}

}  // namespace marvok
