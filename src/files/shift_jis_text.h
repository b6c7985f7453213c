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

// Encode_Shift_JIS in place, for the few megabytes of a whole file: an
// ASCII text is already its own Shift-JIS and is left as it is. False, and
// the text unchanged, when it cannot be converted.
bool To_Shift_JIS_In_Place(std::string& text);

// True when Encode_Shift_JIS would succeed.
bool Can_Encode_Shift_JIS(std::string_view utf8);

// The UTF-8 text of Shift-JIS bytes, or nothing when the bytes hold a
// sequence that is not Shift-JIS.
std::optional<std::string> Decode_Shift_JIS(std::string_view bytes);

// True when the bytes are plain ASCII, which is the same text in Shift-JIS
// and in UTF-8: a reader of such a file need not convert its lines.
bool Is_Ascii_Text(std::string_view bytes);

// The same into a buffer that a reader keeps from line to line; False, and
// utf8 unspecified, when the bytes are not Shift-JIS.
bool Decode_Shift_JIS_Into(std::string_view bytes, std::string& utf8);

}  // namespace marvok
