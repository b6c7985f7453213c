// The text of the automatic backup and its reading, both pure. The backup
// holds the reference lines and every record of the job, one value per line
// (UTF-8, CR LF), without names or counts: floats in the shortest text that
// reads back to the same float, 16-bit integers in decimal, Booleans as
// "True" or "False", texts exactly as held (each on a line of its own, so a
// comma or a double quote in a text reads back whole).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/definition.h"

namespace marvok {

// A text the backup cannot carry (a line break inside a record's text): the
// step and the field.
struct BackUp_Refusal {
    int16_t Step = 0;
    std::string Field;
};
std::optional<BackUp_Refusal> Check_BackUp_Can_Be_Written(const Definition& d);

// The whole backup of the job in d. The caller has checked it can be written.
std::string Make_BackUp_Text(const Definition& d);

// What a whole, valid backup gives, to be applied by the caller.
struct BackUp_Job {
    // Lines 0 and 1 of both axes, and 2..counter of each axis with its drawn
    // mark; the rest stays 0.
    std::array<Coordinates_Type, Max_BasicLine + 1> BasicLine_mm{};
    std::array<Bool_Index_Type, Max_BasicLine + 1> BasicLine_Attribute{};
    int16_t BasicLineX_Counter = 1;
    int16_t BasicLineY_Counter = 1;
    // Records 0..Laser_Data_Counter (record 0 is the processing origin),
    // none of them selected.
    std::vector<Laser_Data_Type> Records;
    int16_t Laser_Data_Counter = 0;
    // The highest group number of the steps (0 when none is grouped), from
    // which the next group is numbered.
    int16_t Group_Counter = 0;
    // Steps whose pointer to their group's defining step led outside the job:
    // each was made a step of its own. The caller notes it.
    int Steps_Made_Stand_Alone = 0;
    int16_t First_Step_Made_Stand_Alone = 0;
};

struct BackUp_Fault {
    int32_t Line = 0;  // 1, 2, ... (the line after the last one when the file ends early)
    std::string Description;
};

struct BackUp_Read_Result {
    std::optional<BackUp_Fault> Fault;  // empty: the whole backup was read
    BackUp_Job Job;
    bool Ok() const { return !Fault.has_value(); }
};

// Reads any bytes; the first fault ends the reading.
BackUp_Read_Result Read_BackUp_Text(std::string_view bytes);

// The shortest text of a float that reads back to the same float ("-0",
// "12.5", "1e+20").
std::string BackUp_Float_Text(float value);

}  // namespace marvok
