// The selection: the group (or single step) that the next edit acts on,
// marked and drawn in the selection colour, stepped group by group within
// the drawn steps. While it is shown, the target is its last step.
#pragma once

#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// The select commands: 0 previous group, 1 cancel, 2 next group. Afterwards
// the current undo snapshot is overwritten with the new selection.
void Change_Select_Data(Definition& d, Services& s, int16_t Index);

// Moves the selection ("back", "ahead") or shows it where it is ("this"),
// with the group mode of the palette's edit kind. False when refused; a
// refusal is a programming error and changes nothing.
bool Move_Display_Selected_Laser_Data(Definition& d, Services& s, const std::string& direction);

// Removes every selection mark; drawn steps are redrawn unselected.
void Clear_Selected_Laser_Data(Definition& d, Services& s);

}  // namespace marvok
