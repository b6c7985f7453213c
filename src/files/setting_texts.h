// The kinds of stored settings and their texts. A value is written as the
// program's own text for its kind and read back from any text the kind
// accepts; a text that does not convert gives nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace marvok {

// The order matches Setting_Value's alternatives.
enum class Setting_Kind { Boolean, Integer, Long, Single, Text };

// One setting's value: Boolean, Integer (16-bit), Long (32-bit), Single
// (32-bit float) or Text.
using Setting_Value = std::variant<bool, int16_t, int32_t, float, std::string>;

inline Setting_Kind Kind_Of(const Setting_Value& value) { return static_cast<Setting_Kind>(value.index()); }

// The stored text: "True" or "False"; Integer and Long in decimal; Single in
// the general number form (C locale, up to 7 significant digits); Text as
// it is, line breaks included.
std::string Setting_Text(const Setting_Value& value);

// The value of a stored text, or nothing when it does not convert. Blanks
// around a number or a Boolean are ignored. Boolean: "True" or "False" in
// any letter case, or a number (0 is False, any other True). Integer and
// Long: a whole decimal number within the kind's range. Single: a finite
// decimal number within the float range. Text: any text, as it is.
std::optional<Setting_Value> Parse_Setting_Text(Setting_Kind kind, std::string_view text);

}  // namespace marvok
