// The job file, the NC program and the other files that machines and older
// installations read are Shift-JIS (windows-31j, half-width katakana as one
// byte); the program itself holds text in UTF-8. These convert between the
// two and say when a text cannot be converted, so that a writer can refuse
// before it touches a file and a reader can refuse bytes it cannot read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace marvok {

// The Shift-JIS bytes of a UTF-8 text, or nothing when the text holds a
// character that Shift-JIS cannot carry (or is not valid UTF-8).
std::optional<std::string> Encode_Shift_JIS(std::string_view utf8);

// True when Encode_Shift_JIS would succeed.
bool Can_Encode_Shift_JIS(std::string_view utf8);

// The UTF-8 text of Shift-JIS bytes, or nothing when the bytes hold a
// sequence that is not Shift-JIS.
std::optional<std::string> Decode_Shift_JIS(std::string_view bytes);

}  // namespace marvok
