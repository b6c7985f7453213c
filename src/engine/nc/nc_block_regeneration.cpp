#include "engine/nc/nc_block_regeneration.h"

#include <string>

#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_called_programs.h"
#include "engine/nc/nc_modal_scan.h"
#include "engine/nc/nc_modal_state.h"

namespace marvok {

bool Regenerate_NC_Blocks(Definition& d, Services& s) {
    NC_Modal_State state;
    ComeBack_from_Point_Before_and_Set_Modal_Information(d, s, 0, state);
    // Programs that run only where they are called, written before the one
    // that runs, leave it the modes as they were before them.
    const int16_t called_end = Last_Step_Of_Called_Programs(d);
    const NC_Modal_State before_called = called_end > 0 ? state : NC_Modal_State{};
    bool changed = false;
    std::string block;
    for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) {
        const bool converted = Convert_for_Laser_Data_into_A_GCode(d, s, i, block, state);
        if (i == called_end) state = before_called;
        if (!converted) continue;
        std::string& stored = d.Laser_Data[static_cast<std::size_t>(i)].CodeDirectStrings;
        if (stored == block) continue;
        stored.swap(block);
        changed = true;
    }
    return changed;
}

}  // namespace marvok
