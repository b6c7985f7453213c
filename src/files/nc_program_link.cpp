#include "files/nc_program_link.h"

namespace marvok {

NC_Program_For_Save Make_NC_Program_For_Save(Definition&, Services&) { return NC_Program_For_Save{true, ""}; }

void Renew_Beam_Codes(Definition&, Services&) {}

struct NC_Block_Reading::State {};

NC_Block_Reading::NC_Block_Reading(Definition& d, Services& s) : d_(d), s_(s), state_(std::make_unique<State>()) {}

NC_Block_Reading::~NC_Block_Reading() = default;

Laser_Data_Type NC_Block_Reading::Read(const Coordinates_Type& start_work, std::string_view block,
                                       bool& convert_error_flag) {
    convert_error_flag = false;
    Laser_Data_Type r;
    r.CodeDirectInput = true;
    r.CodeDirectStrings = std::string(block);
    r.Start_mm = r.End_mm = start_work;
    return r;
}

}  // namespace marvok
