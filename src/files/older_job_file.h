// The older NC-style job file (".mkr"), written by Save As on request:
// comment lines with the material, the processing origin, the beam codes and
// the process start and end texts, then one motion line per step with its
// group number; beside it an NC program made from the same lines. Only
// straight moves, straight cuts, circles and arcs can be written this way,
// and nothing reads the file back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// A step the older form cannot carry: its number, the checkpoint of the
// report and the report's description. A kind of step the form has no line
// for (long hole, circle cut, typed code, reference text) is the operator's
// choice, not a fault of the program: Not_Carried marks it, and the writer
// warns instead of reporting a programming error.
struct Older_Job_Refusal {
    int16_t Step = 0;
    int Checkpoint = 0;
    const char* Description = "";
    bool Not_Carried = false;
};
std::optional<Older_Job_Refusal> Check_Marvok_Data_Ver02x(const Definition& d);

// Both files' texts (UTF-8, CR LF). The steps must have passed the check.
struct Older_Job_Texts {
    std::string Job;
    std::string NC;
};
Older_Job_Texts Make_Marvok_Data_Ver02x_Texts(const Definition& d, bool material_metal);

// Writes both files: the job file at path and the NC program beside it. Every
// step is checked and every text encoded before either file is touched;
// both are replaced only together. True when both were written. The job's
// name, file state and saved state are not changed.
bool File_Write_Marvok_Data_Ver02x(Definition& d, Services& s, const std::string& path);

}  // namespace marvok
