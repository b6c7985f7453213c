// Conversions between job millimetres (from the processing origin, Y up) and
// work-area twips (from the picture's top-left corner, Y down), the 16-bit
// range checks, and rounding to three decimals.
#pragma once

#include <cstdint>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

int16_t ABS_mm_To_twip(Definition& d, Services& s, float mm);
int16_t ABS_mm_To_twip_X(Definition& d, Services& s, float mm);
int16_t ABS_mm_To_twip_Y(Definition& d, Services& s, float mm);
int16_t Relative_mm_To_twip_X(Definition& d, Services& s, float mm);
int16_t Relative_mm_To_twip_Y(Definition& d, Services& s, float mm);
bool Check_Relative_mm_To_twip_X(Definition& d, Services& s, float mm);
bool Check_Relative_mm_To_twip_Y(Definition& d, Services& s, float mm);
float ABS_twip_To_mm(Definition& d, Services& s, int16_t twip);
float Relative_twip_To_mm_X(Definition& d, Services& s, int16_t twip);
float Relative_twip_To_mm_Y(Definition& d, Services& s, int16_t twip);
bool Check_Single_To_Integer(Definition& d, Services& s, float single_value);
// Clips to the 16-bit range with one warning (written back into the
// caller's value), then rounds half away from zero.
int16_t Change_Single_To_Integer(Definition& d, Services& s, float& single_value);
// Rounds to three decimals, half away from zero.
float Change_Single_To_Single(Definition& d, Services& s, float single_value);

}  // namespace marvok
