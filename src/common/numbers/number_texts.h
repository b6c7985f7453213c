// Reading and writing numbers and lines of text: fixed-width millimetre
// texts, hexadecimal, removal of blanks, the checks of typed numbers, the
// shortening of decimals in NC words and line splitting. All pure.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace marvok {

// Fixed-width signed text of a millimetre value ("··12.500", "-··.500").
std::string Numerical_To_String(float numerical);
// Upper-case hexadecimal, an even number of digits for 1 and 3 digits.
std::string LongNumerical_To_Hex(int32_t numerical);
// The text without blanks and tabs.
std::string Cut_Space(std::string_view strings);
// Appends the text without its blanks and tabs, but for those inside a "("
// comment (up to its ")", or to the end when none closes it): a comment is
// the operator's own text and keeps every character. So does what follows a
// ";" outside a comment when it is more than blanks and ";": the comment or
// the words a line holds after its block. `in_comment`: the text begins
// inside a comment opened before it.
void Append_Cut_Space_Outside_Comments(std::string& out, std::string_view strings, bool in_comment = false);
// Checks a typed 16-bit integer / decimal number; strings becomes its
// blank-free form. Returns 0 or a numeric-input error code (-1..-4, -9).
int16_t Cut_Space_Check_Integer(std::string& strings);
int16_t Cut_Space_Check_Value(std::string& strings);
// The same check of a text that holds no blanks, without copying it; its
// value (Checked_Text_Value) is set where the code is 0 or -9.
int16_t Check_Number_View(std::string_view strings, bool decimal_allowed, double& value);
// Drops the zeros that end the decimals of every number ("X12.500" -> "X12.5").
std::string Cut_Decimal(std::string_view strings);
// Left pads the blank-free text with zeros to `place` characters.
std::string Adjust_NumericalString(std::string_view numerical_string, int16_t place);
// The text before the first NUL character.
std::string StripNull(std::string_view strip_string);
// Moves the first CR LF line of the text into top_one_line; False when the
// text is empty.
bool PullOut_TopOneLine(std::string& plural_number_line_string, std::string& top_one_line);
// The key filter of numeric text boxes: digits, "+", "-" and "." pass; any
// other key is swallowed (KeyAscii = 0) and False returned.
bool Check_Key(int16_t& KeyAscii);

// The value of a text that passed Cut_Space_Check_Value (sign, digits, at
// most one point; "+." and "-" style texts count as 0).
double Checked_Text_Value(std::string_view checked_text);

}  // namespace marvok
