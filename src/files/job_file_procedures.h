// Saving the job as its job data file with the NC program beside it, and
// reading a job data file as a new job or for the file insert. The file
// work itself is in the writer and reader; these add what the operator
// sees (status bar, progress window, pointer, messages, sounds) and change
// the program's state only when the whole save or read succeeded.
#pragma once

#include <cstdint>
#include <string>

#include "common/ports/data_file_services.h"
#include "common/definition.h"
#include "common/ports/services.h"
#include "files/job_file_reader.h"

namespace marvok {

// Saves the job to the main window's Data_File_Path and its NC program
// beside it. Success (True): Saved_Flag and File_Name_Set_Flag become True.
// A job that cannot be converted to NC, holds a text the file cannot carry,
// or cannot be written leaves both files on disk and both flags as they were.
bool File_Write_Marvok_Data(Definition& d, Services& s);

// The NC program's file for a job file: beside it, named by the job file's
// own name up to its first ".", with ".NC".
std::string NC_File_Name_For(Definition& d, Services& s, const std::string& job_file_path);

// Reads a job data file into the read buffer (Read_Laser_Data and, for a
// new job, Read_BasicLine_mm with its counters). A new-job read
// (new_file_read_flag True) also takes over the file's settings. The
// counters get the file's step count and last group number. On any fault
// the operator is told the file, the line and the fault, nothing is changed
// and False is returned.
bool File_Read_Marvok_Data(Definition& d, Services& s, bool new_file_read_flag, const std::string& open_file_name,
                           int16_t& laser_data_counter_work, int16_t& laser_data_group_counter_work);

// The operation log's note on steps read as steps of their own, because
// their group's defining step was not in the file.
std::string Stand_Alone_Steps_Note(const std::string& file_name, int16_t first_step, int steps);

// Applies a successful read's staged result (the last step of the read).
void Apply_Job_File_Read(Definition& d, Services& s, const Job_File_Staged& staged, bool new_file_read_flag);

// The main window's data-file procedures as the library and the engine
// reach them: the job file reader and the automatic backup.
class Job_Data_Files : public Data_File_Services {
public:
    Job_Data_Files(Definition& d, Services& s) : d_(d), s_(s) {}
    bool File_Read_Marvok_Data(bool new_file_read_flag, const std::string& open_file_name,
                               int16_t& laser_data_counter_work, int16_t& group_counter) override;
    // ---- Automatic backup (files/auto_backup.h) ----
    void Wait_AutoBackUp() override;
    void BakuUp_Write() override;

protected:
    Definition& d_;
    Services& s_;
};

}  // namespace marvok
