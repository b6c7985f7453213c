// What the "既定値" buttons put into their controls: the built-in default
// of the setting each control stands for, as the settings store's key table
// gives it (the same value the return to all defaults sets).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

bool Default_Boolean(Definition& d, Services& s, std::string_view key);
int16_t Default_Integer(Definition& d, Services& s, std::string_view key);
int32_t Default_Long(Definition& d, Services& s, std::string_view key);
float Default_Single(Definition& d, Services& s, std::string_view key);
std::string Default_Text(Definition& d, Services& s, std::string_view key);

}  // namespace marvok
