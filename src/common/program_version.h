// The running program's version numbers: the one place they are kept. The
// settings store records them at exit, so that the next start can tell a
// newer or older program; the job data file carries them in its version
// section.
#pragma once

#include <cstdint>
#include <string>

namespace marvok {

inline constexpr int16_t Program_Major = 0;
inline constexpr int16_t Program_Minor = 361;
inline constexpr int16_t Program_Revision = 156;

// The version as the program shows it: the major number, the minor number
// padded to two digits ("0.361"), and with the revision padded to four
// digits ("0.361.0156").
std::string Program_Version_MajorMinor_Text();
std::string Program_Version_Text();

}  // namespace marvok
