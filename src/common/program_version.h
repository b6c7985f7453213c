// The running program's version numbers: the one place they are kept. The
// settings store records them at exit, so that the next start can tell a
// newer or older program; the job data file carries them in its version
// section.
#pragma once

#include <cstdint>

namespace marvok {

inline constexpr int16_t Program_Major = 0;
inline constexpr int16_t Program_Minor = 361;
inline constexpr int16_t Program_Revision = 156;

}  // namespace marvok
