// The data-file, backup and settings procedures that the library and the
// engine call on the main window.
#pragma once

#include <cstdint>
#include <string>

namespace marvok {

class Data_File_Services {
public:
    virtual ~Data_File_Services() = default;
    // Waits while an automatic backup is being written, then stops the
    // backup timer. Called before an edit changes the job.
    virtual void Wait_AutoBackUp() = 0;
    // Writes the job to the backup file when automatic backup is on and the
    // job holds a step, and restarts the countdown.
    virtual void BakuUp_Write() = 0;
    // Reads a job data file. In insert mode (new_file_read_flag False) the
    // steps go to Read_Laser_Data(1..n) and laser_data_counter_work gets n.
    // On failure it reports the fault itself and returns False with both
    // counters as they were.
    virtual bool File_Read_Marvok_Data(bool new_file_read_flag, const std::string& open_file_name,
                                       int16_t& laser_data_counter_work,
                                       int16_t& group_counter) = 0;
};

}  // namespace marvok
