// Event sounds and the text commands of the sound preview's media device.
#pragma once

#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Plays the wave file of an event sound. A missing file is reported as a
// missing system file (fatal) and gives False; a file that exists but does
// not start is only logged, and still gives True.
bool WavePlay(Definition& d, Services& s, const std::string& WaveFile_Name, bool WaveLoop);

// Sends one command to the preview's media device (alias "wavefile") and
// puts the reply, or the error text, into result. Returns 0 on success or
// the error code.
int16_t SendMCICommand(Definition& d, Services& s, const std::string& cmd, std::string& result);

// Error codes of the media device, with the numbers the preview has always seen.
enum Media_Error : int16_t {
    Media_No_Error = 0,
    Media_Invalid_Device = 257,
    Media_Unrecognized_Command = 261,
    Media_Device_Not_Open = 263,
    Media_Bad_Argument = 274,
    Media_File_Not_Found = 275,
};

}  // namespace marvok
