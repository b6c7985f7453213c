// The runtime's "general number" form, in the C locale: integers plain;
// other values in the shortest form of up to 7 significant digits (15 for
// doubles), without trailing zeros and without an exponent.
#pragma once

#include <cstdint>
#include <string>

namespace marvok {

std::string General_Number(float value);
std::string General_Number(double value, int significant_digits = 15);
std::string General_Number(int64_t value);
inline std::string General_Number(int32_t value) { return General_Number(static_cast<int64_t>(value)); }
inline std::string General_Number(int16_t value) { return General_Number(static_cast<int64_t>(value)); }

// "True" or "False", as the program writes Booleans.
inline const char* Boolean_Text(bool value) { return value ? "True" : "False"; }

}  // namespace marvok
