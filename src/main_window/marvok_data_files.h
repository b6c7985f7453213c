// The main window's data-file procedures as the library and the engine
// reach them: the job-file reader, and the automatic backup's two members.
// Until the automatic backup exists, waiting for it only stops its timer
// and a backup writes nothing.
#pragma once

#include "files/job_file_procedures.h"

namespace marvok {

class Marvok_Data_Files : public Job_Data_Files {
public:
    using Job_Data_Files::Job_Data_Files;
    void Wait_AutoBackUp() override {
        if (s_.Parent_Object) s_.Parent_Object->Set_BackUpTimer_Enabled(false);
    }
    void BakuUp_Write() override {}
};

}  // namespace marvok
