#include "common/geometry/work_area_units.h"

#include <cmath>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"

namespace marvok {

namespace {

double Picture_Height(const Services& s) {
    return s.Parent_Object ? static_cast<double>(s.Parent_Object->Picture_Height_twip()) : 0.0;
}

auto Mm_Args(float mm) {
    return [mm] { return "mm = " + General_Number(mm); };
}
auto Twip_Args(int16_t twip) {
    return [twip] { return "twip = " + General_Number(twip); };
}

// Largest thousandth not above x + 0.0005: halves go up, for negatives too.
float Floor_To_Thousandth(double x) {
    return static_cast<float>(std::floor((x + 0.0005) * 1000.0) / 1000.0);
}

int16_t To_Twip(Definition& d, Services& s, double value) {
    float as_single = static_cast<float>(value);
    return Change_Single_To_Integer(d, s, as_single);
}

// Beyond this a single's fraction no longer counts, and a double value past
// single precision must not be narrowed to one.
constexpr double Wide_Rounding_Limit = 1.0e9;

// Change_Single_To_Integer's rounding (half away from zero, in single
// precision) without its bound.
double Whole_Wide_Twips(double value) {
    if (!(std::fabs(value) < Wide_Rounding_Limit)) return value;
    const float single = static_cast<float>(value);
    const float shifted = single >= 0.0f ? single + 0.5f : single - 0.5f;
    return static_cast<double>(std::trunc(shifted));
}

}  // namespace

int16_t ABS_mm_To_twip(Definition& d, Services& s, float mm) {
    Trace_Scope trace(d, s, "Basic_Functions:ABS_mm_To_twip", Mm_Args(mm), "End Function");
    return To_Twip(d, s, static_cast<double>(d.Twip_per_mm) * mm);
}

int16_t ABS_mm_To_twip_X(Definition& d, Services& s, float mm) {
    Trace_Scope trace(d, s, "Basic_Functions:ABS_mm_To_twip_X", Mm_Args(mm), "End Function");
    return To_Twip(d, s, static_cast<double>(d.Twip_per_mm) * mm);
}

int16_t ABS_mm_To_twip_Y(Definition& d, Services& s, float mm) {
    Trace_Scope trace(d, s, "Basic_Functions:ABS_mm_To_twip_Y", Mm_Args(mm), "End Function");
    return To_Twip(d, s, Picture_Height(s) - static_cast<double>(d.Twip_per_mm) * mm);
}

int16_t Relative_mm_To_twip_X(Definition& d, Services& s, float mm) {
    Trace_Scope trace(d, s, "Basic_Functions:Relative_mm_To_twip_X", Mm_Args(mm), "End Function");
    return To_Twip(d, s, (static_cast<double>(d.Origin_mm.X) + mm) * d.Twip_per_mm);
}

int16_t Relative_mm_To_twip_Y(Definition& d, Services& s, float mm) {
    Trace_Scope trace(d, s, "Basic_Functions:Relative_mm_To_twip_Y", Mm_Args(mm), "End Function");
    return To_Twip(d, s, Picture_Height(s) - (static_cast<double>(d.Origin_mm.Y) + mm) * d.Twip_per_mm);
}

bool Check_Relative_mm_To_twip_X(Definition& d, Services& s, float mm) {
    Trace_Scope trace(d, s, "Basic_Functions:Check_Relative_mm_To_twip_X", Mm_Args(mm), "End Function");
    return Check_Single_To_Integer(d, s,
                                   static_cast<float>((static_cast<double>(d.Origin_mm.X) + mm) * d.Twip_per_mm));
}

bool Check_Relative_mm_To_twip_Y(Definition& d, Services& s, float mm) {
    Trace_Scope trace(d, s, "Basic_Functions:Check_Relative_mm_To_twip_Y", Mm_Args(mm), "End Function");
    return Check_Single_To_Integer(
        d, s, static_cast<float>(Picture_Height(s) - (static_cast<double>(d.Origin_mm.Y) + mm) * d.Twip_per_mm));
}

float ABS_twip_To_mm(Definition& d, Services& s, int16_t twip) {
    Trace_Scope trace(d, s, "Basic_Functions:ABS_twip_To_mm", Twip_Args(twip), "End Function");
    return Floor_To_Thousandth(static_cast<double>(static_cast<float>(twip)) / d.Twip_per_mm);
}

float Relative_twip_To_mm_X(Definition& d, Services& s, int16_t twip) {
    Trace_Scope trace(d, s, "Basic_Functions:Relative_twip_To_mm_X", Twip_Args(twip), "End Function");
    return Floor_To_Thousandth(static_cast<double>(static_cast<float>(twip)) / d.Twip_per_mm -
                               static_cast<double>(d.Origin_mm.X));
}

float Relative_twip_To_mm_Y(Definition& d, Services& s, int16_t twip) {
    Trace_Scope trace(d, s, "Basic_Functions:Relative_twip_To_mm_Y", Twip_Args(twip), "End Function");
    return Floor_To_Thousandth((Picture_Height(s) - static_cast<float>(twip)) / d.Twip_per_mm -
                               static_cast<double>(d.Origin_mm.Y));
}

bool Check_Single_To_Integer(Definition& d, Services& s, float single_value) {
    Trace_Scope trace(d, s, "Basic_Functions:Check_Single_To_Integer",
                      [single_value] { return "single_value = " + General_Number(single_value); },
                      "End Function");
    const bool in_range = single_value >= -32768.0f && single_value <= 32767.0f;
    if (!in_range) trace.Exit("Exit Function");
    return in_range;
}

int16_t Change_Single_To_Integer(Definition& d, Services& s, float& single_value) {
    Trace_Scope trace(d, s, "Basic_Functions:Change_Single_To_Integer",
                      [single_value] { return "single_value = " + General_Number(single_value); },
                      "End Function");
    // NaN compares false everywhere: treat it as the lower bound, so nothing
    // undefined reaches the integer conversion.
    if (single_value < -32768.0f || std::isnan(single_value)) {
        Single_To_Integer_Error_Message(d, s, single_value);
        single_value = -32768.0f;
    }
    if (single_value > 32767.0f) {
        Single_To_Integer_Error_Message(d, s, single_value);
        single_value = 32767.0f;
    }
    const float shifted = single_value >= 0.0f ? single_value + 0.5f : single_value - 0.5f;
    const float truncated = std::trunc(shifted);
    // 32767.4 + 0.5 truncates to 32767; only -32768 - 0.5 can leave the range.
    if (truncated > 32767.0f) return 32767;
    if (truncated < -32768.0f) return -32768;
    return static_cast<int16_t>(truncated);
}

float Change_Single_To_Single(Definition& d, Services& s, float single_value) {
    Trace_Scope trace(d, s, "Basic_Functions:Change_Single_To_Single",
                      [single_value] { return "single_value = " + General_Number(single_value); },
                      "End Function");
    const float shifted = single_value >= 0.0f ? single_value + 0.0005f : single_value - 0.0005f;
    // Single precision throughout, so a typed 2.3455 (held as 2.34549999)
    // still rounds up as the operator expects.
    const float scaled = shifted * 1000.0f;
    // A value so large that a thousand times it leaves single precision (one
    // read from an NC block, say) has no decimals to round: it stays as it
    // is rather than becoming infinite.
    if (std::isinf(scaled)) return single_value;
    return std::trunc(scaled) / 1000.0f;
}

double Relative_mm_To_Wide_twip_X(const Definition& d, const Services&, float mm) {
    return Whole_Wide_Twips((static_cast<double>(d.Origin_mm.X) + mm) * d.Twip_per_mm);
}

double Relative_mm_To_Wide_twip_Y(const Definition& d, const Services& s, float mm) {
    return Whole_Wide_Twips(Picture_Height(s) - (static_cast<double>(d.Origin_mm.Y) + mm) * d.Twip_per_mm);
}

double ABS_mm_To_Wide_twip(const Definition& d, float mm) {
    return Whole_Wide_Twips(static_cast<double>(d.Twip_per_mm) * mm);
}

bool Within_twip_Range(double twip) { return twip >= -32768.0 && twip <= 32767.0; }

}  // namespace marvok
