#include "files/nc_program_link.h"

#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_program_builder.h"
#include "engine/nc/nc_words.h"

namespace marvok {

NC_Program_For_Save Make_NC_Program_For_Save(Definition& d, Services& s) {
    NC_Program_For_Save program;
    program.Converted = Make_NC_Data_Text(d, s, program.Text);
    return program;
}

void Renew_Beam_Codes(Definition& d, Services& s) { Set_NCCode_of_BeamONOFF(d, s); }

}  // namespace marvok
