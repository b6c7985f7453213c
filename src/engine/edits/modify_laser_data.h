// Modifying the target step or its group: the old block is replaced by the
// steps built from what the palettes now hold.
#pragma once

#include <cstdint>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Where the new block will start and end, worked out from the palettes before
// anything changes; the confirmation shows the joins at these points.
struct Modify_Block_Ends {
    enum class Outcome {
        Ready,
        Equal_Ends,     // a straight step that would not move (no message shown yet)
        Input_Refused,  // the numbers describe no such shape; its message was shown
        Fault,          // an option or operation outside its list; a programming error was shown
    };
    Outcome Result = Outcome::Ready;
    Coordinates_Type Start;
    Coordinates_Type End;
};

// For the palette's operation: straight steps and arcs run from the start
// row to the end row (an arc only when its centre can be found); a circle
// ends on its circumference at the chosen side and starts at its pierce
// point (3 mm along the same axis, or the radius when that is shorter and
// the pierce is inside); a long hole ends at its first contour point and
// starts at its pierce point on the line from the first centre, rounded to
// three decimals; a circle cut starts and ends at its centre; typed code and
// reference text at the start row.
Modify_Block_Ends Modify_New_Block_Ends(Definition& d, Services& s, int16_t operation);

// Replaces the target's block (group_mode 0: the target alone, its group
// dissolved first when it is marked selected; otherwise its group within the
// drawn steps) by the steps the insert operation builds from the palettes,
// joined by the modify kind's adjust codes. start_end_mode is not used.
//
// True on success, after a declined confirmation and after a straight step
// with equal start and end (its message shown; nothing changed), with
// Dialog_Result_Flag True. True with the flag unchanged after an input the
// palette's numbers cannot describe (its message shown), after a failed
// insert (its message shown) and after new steps that would break a
// parameter entry (see Find_Parameter_Entry_Break; its message shown): in
// each case the job is as it was. False for
// the processing origin as target and for option settings outside their
// lists (programming errors; nothing changed).
bool Modify_one_Laser_Data(Definition& d, Services& s, int16_t group_mode, int16_t start_end_mode);

}  // namespace marvok
