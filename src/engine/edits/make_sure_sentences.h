// The sentences and the layout of the edit confirmation window, built from
// the job without any window: which steps the edit acts on, and how the
// step before and the step after the edited block will be joined.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/definition.h"
#include "common/ports/make_sure_port.h"

namespace marvok {

struct Make_Sure_Request {
    // The Group of the target step (0 = not grouped).
    int16_t Group_Flag = 0;
    // Delete, move, modify: the block the edit acts on. Insert, file
    // insert: the block after whose last step the new steps go.
    int16_t Group_Start_Point = 0;
    int16_t Group_End_Point = 0;
    // Modify, insert, file insert: where the new or rebuilt block starts
    // and ends, in mm.
    Coordinates_Type Set_Start_Point;
    Coordinates_Type Set_End_Point;
    // Move: the displacement typed in the palette's row 6, in mm. The
    // window reads it from the palette itself when it is shown.
    Coordinates_Type Move_Displacement;
};

// A programming error met while building; the window reports it and is
// still shown.
struct Make_Sure_Fault {
    std::string Procedure_Label;  // unit, procedure and checkpoint
    std::string Description;
    bool operator==(const Make_Sure_Fault&) const = default;
};

struct Make_Sure_Content {
    Make_Sure_Layout Layout;
    std::vector<Make_Sure_Fault> Faults;
};

// The outer frame's caption that the window takes when it loads for edit
// kind k: "以下の条件で" + the kind's name + "します。".
std::string Make_Sure_Frame_Caption(int16_t edit_kind);

// The window's content for an edit of kind edit_kind (0 delete, 1 move,
// 2 modify, 3 insert, 4 file insert) of the job in d.
Make_Sure_Content Build_SureMessage(const Definition& d, int16_t edit_kind, const Make_Sure_Request& request);

// The window's content for a free title and message.
Make_Sure_Layout Build_SureMessageElse(const std::string& title, const std::string& message);

}  // namespace marvok
