// Coordinate texts measured from a reference line. Every coordinate box of
// the numerical input palette holds either a plain number or a line name
// ("加工原点", "中心線", "補助線" + number) optionally followed directly by
// "+" or "-" and an offset in millimetres. x_y is the text "X" or "Y";
// Nif_index is the palette row.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// The number at the start of a text: an optional sign, digits and one
// decimal point, read as far as they form a number; nothing gives 0.
double Leading_Number(std::string_view text);

// True for a valid reference-line text (error code 0); False with error code
// -10 for an invalid one; False with the error code untouched for a text that
// names no line (the caller treats it as a plain number).
bool Check_NumericalInputFormTextBasicLine(Definition& d, Services& s, const std::string& x_y, int16_t Nif_index,
                                           int16_t& Check_NumericalInputFormTextBasicLine_error_code);

// Index of the line the box names, or -1 for a plain number.
int16_t Index_NumericalInputFormTextBasicLine(Definition& d, Services& s, const std::string& x_y, int16_t Nif_index);

// The box's value in millimetres from the processing origin. A plain number
// in the point rows (0 to 3) is measured from the line chosen in the main
// window; in the other rows it is the value itself. A box that holds the
// text the palette wrote for a value of the job reads as that value
// (Numerical_Input_Services::Job_Value_Shown).
float Change_NumericalInputFormTextBasicLine_To_Single(Definition& d, Services& s, const std::string& x_y,
                                                       int16_t Nif_index);

// The signed offset after the line name; 0 when there is none.
float Comput_NumericalInputFormTextBasicLine_To_AddSingle(Definition& d, Services& s,
                                                          const std::string& NumericalInputFormTextBasicLineString);

}  // namespace marvok
