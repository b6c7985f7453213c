// The job data file's text from the job: section by section, with the
// groups renumbered, as UTF-8 with CR LF line ends (the caller converts it to
// Shift-JIS). And the check that comes before: values the format cannot
// carry are refused before any file is touched.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "files/job_file_progress.h"

namespace marvok {

// What the file carries of the main window's state.
struct Job_File_Window_State {
    bool Material_Metal = true;               // check of mnu_Process_Metal_Item
    bool Max_WorkSize_2000mm_Support = false;
};

// A value the job file cannot carry: the step (0 for a setting), the field
// and the description for the operator.
struct Job_Save_Refusal {
    int16_t Step = 0;
    std::string Field;
    std::string Description;
};

// Texts that would not read back as written: a comma, "[", "]" or a line
// break in a string value; a comma, a lone CR or LF, or a line that begins
// with a double quote in a process text; and any character that Shift-JIS
// cannot carry. Numbers the reader refuses: a work size, origin, reference
// line or a step's start, end, centre or radius outside -32768..32767, and a
// negative feed speed. Only what the file will hold is checked.
std::optional<Job_Save_Refusal> Check_Job_Can_Be_Saved(const Definition& d);

// The whole file's text. progress may be null.
std::string Make_Marvok_Data_Text(const Definition& d, const Job_File_Window_State& window,
                                  File_Progress* progress);

// The group numbers as written: each run of consecutive steps with the same
// non-zero group gets the next number from 1; 0 stays 0.
class Group_Renumbering {
public:
    // The number written for the next step, given its group in memory.
    int16_t Next(int16_t group);

private:
    int16_t counter_ = 0;
    int16_t previous_ = 0;
};

// The item writers: each appends one item line (name padded to 33 columns,
// then the value text, without blanks or TABs) and a CR LF. They cannot fail.
bool Write_one_Strings_Data_with_SubItem(std::string& out, std::string_view sub_item, std::string_view write_string);
bool Write_one_Boolean_Data_with_SubItem(std::string& out, std::string_view sub_item, bool write_boolean);
bool Write_one_Integer_Data_with_SubItem(std::string& out, std::string_view sub_item, int16_t write_value);
bool Write_one_Value_Data_with_SubItem(std::string& out, std::string_view sub_item, float write_value);
bool Write_one_Integer_Data_with_Number_and_SubItem(std::string& out, std::string_view sub_item, int16_t number_item,
                                                    int16_t write_value);
bool Write_one_XY_Integer_Data_with_SubItem(std::string& out, std::string_view sub_item, const Index_Type& write_value);
bool Write_one_XY_Value_Data_with_SubItem(std::string& out, std::string_view sub_item,
                                          const Coordinates_Type& write_coordinates_value);

// Number of CR characters in a process text: its count of lines less one.
int32_t Count_Process_Text_Lines(std::string_view text);

}  // namespace marvok
