// The file commands of the main window: a new job, opening a job data file
// or an NC program, Save and Save As (the job data file with its NC program,
// or the older NC-style file), and the save question that comes before a
// changed job is dropped. They decide which reader or writer runs, ask the
// operator what is needed first, and set the job's file state afterwards:
// `Data_File_Path` and `Data_File_Title` (main window), `Saved_Flag`,
// `File_Name_Set_Flag` and `Data_Read_Flag`.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/file_commands.h"
#include "common/ports/services.h"

namespace marvok {

// The file toolbar's mask after New: New, Open and Save As enabled, Save
// disabled, none pressed.
inline constexpr int32_t File_Buttons_New_Job = static_cast<int32_t>(0xFFFB0000u);

// The save question: "Save", "No_Save" or "Cancel" (empty after a
// programming error).
std::string MakeSure_Fileave(Definition& d, Services& s);

// What a command that would drop the job does after the save question.
enum class Save_Changes_Result {
    Go_On,              // saved as the job data file, or not to be saved
    Stop,               // cancelled, or not saved (a refusal, a failed write, the older NC-style file)
    Programming_Error,  // reported; the command ends at once
};
// Runs only while the job has unsaved changes. place is the caller's
// checkpoint label for the programming error of an unknown answer.
Save_Changes_Result Save_Changes_Step(Definition& d, Services& s, const std::string& place);

// A new, empty job: the origin and the centre line on both axes at 0 mm.
// From the main window's initialisation (before Marvok_Initialized_Flag) it
// neither redraws nor starts the backup timer.
void File_New(Definition& d, Services& s);

// Asks for a job data file or an NC program and reads it as the job; a
// failed read leaves the job, its name and its saved state as they were.
void File_Open(Definition& d, Services& s);

// Save: the job data file format under Data_File_Path when the job has a
// file of its own, else Save As.
void File_OverWrite(Definition& d, Services& s);

// Save As. Empty when a writer ran, "Cancel" when nothing was written. A
// job data file written gives the job its new name; a failed write keeps the
// old name and title; the older NC-style file leaves the job's name and
// saved state as they were (nothing reads that file back).
std::string File_Save(Definition& d, Services& s);

// Reads the file at Data_File_Path by its extension (mk3 or NC). True when
// the file became the job; otherwise the job, its saved state and its file
// state are as they were.
bool File_Read_Data(Definition& d, Services& s);

// The reference lines made anew from a table: the main window's and the
// palette's lists emptied, then lines 0..x_counter on X and 0..y_counter on
// Y added in order, and line 0 chosen on both axes.
void Make_BasicLines_Anew(Definition& d, Services& s, const std::array<Coordinates_Type, Max_BasicLine + 1>& table,
                          int16_t x_counter, int16_t y_counter);

// The file commands over the program's state, as the main window calls them.
class Job_File_Commands : public File_Commands {
public:
    Job_File_Commands(Definition& d, Services& s) : d_(d), s_(s) {}
    void File_New() override;
    void File_Open() override;
    void File_OverWrite() override;
    std::string File_Save() override;
    bool Save_Changes_Before_Dropping(const std::string& place) override;
    void BackUpTimer_Timer() override;
    void BackUp_Read() override;
    void Evacuate_Setting_Renewed_by_File_Read() override;
    void Evacuate_NCSetting_Renewed_by_File_Read() override;
    void PutBack_Setting_Renewed_by_File_Read(const std::string& title_words) override;

private:
    Definition& d_;
    Services& s_;
};

}  // namespace marvok
