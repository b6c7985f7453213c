// The header of one undo snapshot: everything of the job that is not a
// record or a reference-line position.
#pragma once

#include <cstdint>

#include "common/laser_data_types.h"

namespace marvok {

// Positions of the undo ring, and so the slots it hands out (1..16).
inline constexpr int Undo_Slot_Count = 16;

struct Undo_Snapshot_Header_Type {
    Coordinates_Type Origin_mm;
    int16_t Laser_Data_Counter = 0;
    int16_t Laser_Data_Target_Point = 0;
    int16_t Laser_Data_Trace_Point = 0;
    int16_t Laser_Data_Group_Counter = 0;
    bool File_Name_Set_Flag = false;
    bool Saved_Flag = false;
    bool Selected_Flag = false;
    int16_t BasicLineX_Counter = -1;  // -1: no line
    int16_t BasicLineY_Counter = -1;
    // The lines chosen in the main window's reference-line combo boxes.
    int16_t BasicLineX_Index = 0;
    int16_t BasicLineY_Index = 0;
    bool operator==(const Undo_Snapshot_Header_Type&) const = default;
};

}  // namespace marvok
