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

// The same positions and lengths without the 16-bit bound, for telling where
// a figure lies before its points are clipped. Whole twips, rounded as the
// bounded conversions round them, so that a value within the range is
// exactly the one they give; a value too far off for single precision to
// hold a fraction is left as it is. They neither trace nor report: the
// drawing asks for them for every figure.
double Relative_mm_To_Wide_twip_X(const Definition& d, const Services& s, float mm);
double Relative_mm_To_Wide_twip_Y(const Definition& d, const Services& s, float mm);
double ABS_mm_To_Wide_twip(const Definition& d, float mm);
// Whether a whole twip value fits the 16-bit range.
bool Within_twip_Range(double twip);

}  // namespace marvok
