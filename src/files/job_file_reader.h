// Reading a job data file's bytes into a staged result: every line and value
// is tested on the way, and the first fault stops the read with the line
// number and a description. Nothing of the program's state is changed here;
// the caller applies the staged result only when the whole file was read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/definition.h"
#include "files/job_file_progress.h"

namespace marvok {

// Line classes.
enum class Job_File_Line_Class : int16_t { Text = -1, Empty = 0, Section = 1, Item = 2 };

// The class of a line; item_string receives its name (up to and including
// the first "]") for sections and items, and is emptied otherwise.
Job_File_Line_Class Check_Return_Item(std::string_view read_line, std::string& item_string);
// The same, item_string a view into read_line.
Job_File_Line_Class Check_Return_Item(std::string_view read_line, std::string_view& item_string);

// The item readers: the value text is taken from the line as the item's
// kind says and tested. On False the target keeps its value (a Boolean
// becomes False).
bool Read_one_String_Data_with_SubItem(std::string_view read_line_string, std::string& value);
bool Read_one_Boolean_Data_with_SubItem(std::string_view read_line_string, bool& value);
bool Read_one_Integer_Data_with_SubItem(std::string_view read_line_string, int16_t& value);
bool Read_one_Value_Data_with_SubItem(std::string_view read_line_string, float& value);
bool Read_one_Integer_Data_with_Number_and_SubItem(std::string_view read_line_string, int16_t& number_item,
                                                   int16_t& value);
bool Read_one_XY_Integer_Data_with_SubItem(std::string_view read_line_string, Index_Type& value);
bool Read_one_XY_Value_Data_with_SubItem(std::string_view read_line_string, Coordinates_Type& value);

// The version number formed from the three parts (major "." minor
// revision, as a 32-bit number); nothing when that text is no number.
std::optional<float> Job_File_Version_Number(int16_t major, int16_t minor, int16_t revision);

struct Job_File_Read_Request {
    bool New_File_Read = true;
    // The group counter handed in; an insert read numbers groups on from it.
    int16_t Group_Counter_On_Entry = 0;
};

// Everything a successful read gives, to be applied by the caller.
struct Job_File_Staged {
    // Records 0..Laser_Data_Counter (element 0 as the read buffer held it,
    // unless items before the first record changed it).
    std::vector<Laser_Data_Type> Records;
    int16_t Laser_Data_Counter = 0;
    int16_t Group_Counter = 0;
    // [BasicLine]; a new-job read takes these over.
    std::array<Coordinates_Type, Max_BasicLine + 1> BasicLine_mm{};
    int16_t BasicLineX_Counter = -1;
    int16_t BasicLineY_Counter = -1;
    // Settings that a new-job read takes over (set only when the file holds
    // them and the switches ask for them).
    std::optional<bool> UseGCordAndSubProgramNoWithBeamOnOff;
    std::optional<std::string> MetalBeamON, MetalBeamOFF, PlasticBeamON, PlasticBeamOFF;
    std::optional<std::string> Process_Start, Process_End;
    std::optional<bool> Material_Metal;
    std::optional<bool> Max_WorkSize_2000mm_Support;
    std::optional<float> WorkSize_mm;
    std::optional<Coordinates_Type> Origin_mm;
    // Sections that ended on the head of a following section.
    bool Process_Start_Completed = false;
    bool Process_End_Completed = false;
    bool Metal_Completed = false;
    bool Plastic_Completed = false;
    float Version_Number = 0.0f;
    // Steps whose pointer to their group's defining step led outside the
    // job: each was read as a step of its own. The caller notes it.
    int Steps_Made_Stand_Alone = 0;
    int16_t First_Step_Made_Stand_Alone = 0;
};

struct Job_File_Fault {
    enum class Kind {
        Format,     // a line or value: told with the line number
        Too_Old,    // written by version 0.30.66 or before
    };
    Kind What = Kind::Format;
    std::string Description;
    int32_t Line = 0;
};

struct Job_File_Read_Result {
    std::optional<Job_File_Fault> Fault;  // empty: the whole file was read
    // The file has no [Version] and the read came as far as [Laser Data];
    // the operator is warned before anything else is reported.
    bool Version_Missing = false;
    Job_File_Staged Staged;
    bool Ok() const { return !Fault.has_value(); }
};

// Reads the file's bytes (Shift-JIS). `d` supplies the read switches, the
// reference-line counters of the job in memory (an insert read puts them
// into the records) and element 0 of the read buffer. progress may be null.
Job_File_Read_Result Read_Marvok_Data_Bytes(const Definition& d, const Job_File_Read_Request& request,
                                            std::string_view bytes, File_Progress* progress);

}  // namespace marvok
