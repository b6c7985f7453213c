/*
 * Holds the two steps that open a data file reading: a trace of the reader's arguments, and the
 * loading of the whole file with the status bar and progress window set first.
 */
#include "files/data_file_opening.h"

#include "common/logs/error_message.h"
#include "common/numbers/number_format.h"
#include "files/file_bytes.h"

namespace marvok {

Trace_Scope Data_File_Read_Trace(Definition& d, Services& s, const char* label, bool new_file_read_flag,
                                 const std::string& open_file_name, int16_t laser_data_counter_work,
                                 int16_t laser_data_group_counter_work) {
    // Returned without a copy, so the scope lives in the caller's variable and ends with it.
    return Trace_Scope(
        d, s, label,
        [&] {
            return std::string("new_file_read_flag = ") + Boolean_Text(new_file_read_flag) +
                   ", open_file_name = " + open_file_name +
                   ", laser_data_counter_work = " + General_Number(laser_data_counter_work) +
                   ", laser_data_group_counter_work = " + General_Number(laser_data_group_counter_work);
        },
        "End Function");
}

std::optional<std::string> Open_Data_File_For_Reading(Definition& d, Services& s, const std::string& open_file_name,
                                                      const std::string& comment) {
    Parent_Object_Type& p = *s.Parent_Object;
    p.Set_Comment(comment, "File");
    p.Show_GraphDrawProgress("ﾌｧｲﾙ読み込み開始");
    p.Set_GraphProgressBar(-1);

    File_Bytes_Result file = Read_File_Bytes(open_file_name);
    // After the message the function runs on and returns the empty optional.
    if (!file.Bytes)
        Marvok_Data_File_Error_Message(d, s, open_file_name, "ﾌｧｲﾙを読み込めない(" + file.Error + ")", 0);
    // The move spares a copy of the whole file, since a member of a local is not moved by itself.
    return std::move(file.Bytes);
}

}  // namespace marvok
