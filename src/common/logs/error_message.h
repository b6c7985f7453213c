// One procedure for each kind of failure. Each shows one modal box titled
// "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  " + the kind, plays the button sound, writes an
// operation-log entry and marks itself in the trace log. The fatal kinds end
// in the close confirmation, which either ends the program (never returning)
// or returns when the operator declines.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "common/definition.h"
#include "common/logs/checkpoint_label.h"
#include "common/ports/services.h"

namespace marvok {

inline constexpr const char* Message_Title_Head = "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ";

void Unexpected_Error_Message(Definition& d, Services& s, const std::string& error_No_String,
                              const std::string& error_description_string);
void Programming_Error_Message(Definition& d, Services& s, const std::string& procedure_name,
                               const std::string& error_No_String, const std::string& error_description_string);
void Single_To_Integer_Error_Message(Definition& d, Services& s, float single_value);
void SystemPath_notfound_Error_Message(Definition& d, Services& s, const std::string& Path_Name);
void SystemFile_notfound_Error_Message(Definition& d, Services& s, const std::string& File_Name);
void File_notfound_Error_Message(Definition& d, Services& s, const std::string& File_Name);
void Numerical_Error_Message(Definition& d, Services& s, const std::string& position_string,
                             int16_t error_description_No);
void Data_OnWork_Error_Message(Definition& d, Services& s, const std::string& position_string,
                               float coordinates_X_mm, float coordinates_Y_mm);
// A text typed into a box holds a character that the job file cannot carry
// (the field delimiters "," "[" "]"): the box and the character are named.
void Unsavable_Character_Error_Message(Definition& d, Services& s, const std::string& position_string,
                                       char character);
// A text typed into a box would make a step hold a value that the job file
// cannot carry: the box is named, and the value with why it cannot be
// saved ("終点(X)の値(40000)が保存できる範囲(-32768～32767)の外にある").
void Unsavable_Value_Error_Message(Definition& d, Services& s, const std::string& position_string,
                                   const std::string& value_description);
void Max_Data_Error_Message(Definition& d, Services& s);
// A move of the job's step `step_No` (typed code, `code` as it stands) is
// refused: its block cannot be rewritten to go where the step would be
// drawn ("ﾜｰﾄﾞ(G28)による工具の動きが分からない").
void Typed_Code_Move_Error_Message(Definition& d, Services& s, int16_t step_No, const std::string& code,
                                   const std::string& reason);
// An edit of the job is refused: the join it would make to close a seam
// starts or ends at the point of step `step_No` (typed code `code`, empty
// for a step of the editor's own) where the reader of the job's program
// does not know the tool ("ﾃﾞｰﾀ番号5のﾜｰﾄﾞ(G68)の後は工具の位置が分からない").
void Unplaced_Join_Error_Message(Definition& d, Services& s, int16_t step_No, const std::string& code,
                                 const std::string& reason);

// An edit is refused: it would break the parameter entry that the job's
// step `step_No` (typed code, `code` as it stands) begins with its G10
// ("ﾊﾟﾗﾒｰﾀ入力がG11で終わらなくなる").
void Parameter_Entry_Edit_Error_Message(Definition& d, Services& s, int16_t step_No, const std::string& code,
                                        const std::string& reason);
// The line number is 32-bit: a job file of 3000 steps runs to about 100 000 lines.
void Marvok_Data_File_Error_Message(Definition& d, Services& s, const std::string& error_file_name,
                                    const std::string& error_description_string, int32_t error_line_No);
void Marvok_Data_Convert_into_NCData_Error_Message(Definition& d, Services& s, int16_t error_point_No);
void Donot_Set_data_Error_Message(Definition& d, Services& s);
void Some_Error_Message(Definition& d, Services& s, const std::string& procedure_name,
                        const std::string& error_description_string);
// The warning of Some_Error_Message where nobody can answer a box (an end
// asked for by a signal): the same operation-log entry and trace lines, and
// one line on err instead of the box.
void Some_Error_Note(Definition& d, Services& s, const std::string& procedure_name,
                     const std::string& error_description_string, std::ostream& err);
void MakeSure_Close_Marvok_Message(Definition& d, Services& s);
void Debug_Message(Definition& d, Services& s, const std::string& place, const std::string& message);

}  // namespace marvok
