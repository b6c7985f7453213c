#include "engine/nc/nc_block_regeneration.h"

#include <string>

#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_modal_scan.h"
#include "engine/nc/nc_modal_state.h"

namespace marvok {

bool Regenerate_NC_Blocks(Definition& d, Services& s) {
    NC_Modal_State state;
    ComeBack_from_Point_Before_and_Set_Modal_Information(d, s, 0, state);
    bool changed = false;
    std::string block;
    for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) {
        if (!Convert_for_Laser_Data_into_A_GCode(d, s, i, block, state)) continue;
        std::string& stored = d.Laser_Data[static_cast<std::size_t>(i)].CodeDirectStrings;
        if (stored == block) continue;
        stored.swap(block);
        changed = true;
    }
    return changed;
}

}  // namespace marvok
