// The file commands as the main window reaches them: its File menu and
// toolbar (New, Open, Save, Save As), the save question before a job is
// dropped, the backup timer and the backup read of the Tools menu, and the
// settings that a file read replaced. The core implements this over the
// program's state (src/files/file_commands.h); tests use a recording fake.
#pragma once

#include <string>

namespace marvok {

class File_Commands {
public:
    virtual ~File_Commands() = default;

    // ---- File menu --------------------------------------------------------------
    // A new, empty job (after the save question when the job has changes).
    virtual void File_New() = 0;
    // Opens a job data file or an NC program as the job.
    virtual void File_Open() = 0;
    // Save: the job data file under the job's own name, or Save As when the
    // job has none.
    virtual void File_OverWrite() = 0;
    // Save As: empty when a writer ran, "Cancel" when nothing was written.
    // Whether the job is now saved is Saved_Flag.
    virtual std::string File_Save() = 0;

    // ---- Before a job is dropped --------------------------------------------------
    // While the job has unsaved changes: asks whether to save it and saves it
    // when told to. True when the caller may drop the job: it was saved as
    // its job data file, or the operator chose not to save. place names the
    // caller in a programming-error report ("Marvok:mnu_File_End_Item_Click
    // (01)").
    virtual bool Save_Changes_Before_Dropping(const std::string& place) = 0;

    // ---- Automatic backup ---------------------------------------------------------
    // One tick of the main window's 60-second backup timer.
    virtual void BackUpTimer_Timer() = 0;
    // Reads the backup back as the job, after asking (the Tools menu item).
    virtual void BackUp_Read() = 0;

    // ---- Settings a file read replaced ------------------------------------------------
    // Keeps the settings as they are now (at start-up, after the settings
    // were read or set to their defaults).
    virtual void Evacuate_Setting_Renewed_by_File_Read() = 0;
    // Keeps only the NC output settings (the NC output dialog's OK).
    virtual void Evacuate_NCSetting_Renewed_by_File_Read() = 0;
    // Offers to put the kept settings back; title_words follow the program
    // title in the question ("終了" at the end of the program).
    virtual void PutBack_Setting_Renewed_by_File_Read(const std::string& title_words) = 0;
};

}  // namespace marvok
