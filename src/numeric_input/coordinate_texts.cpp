#include "numeric_input/coordinate_texts.h"

#include <cmath>

#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"
#include "engine/reference_lines/basic_line_addition.h"

namespace marvok {

namespace {

// Offsets and plain numbers are read back to the step's own three decimals,
// so they keep one more than that.
constexpr double Text_Steps_Per_mm = 10000.0;

double Round_To_Text_Step(double value) {
    return std::round(value * Text_Steps_Per_mm) / Text_Steps_Per_mm;  // halves away from zero
}

float Axis_Value(const Coordinates_Type& point, Reference_Axis axis) {
    return axis == Reference_Axis::X ? point.X : point.Y;
}

int16_t Line_Counter(const Definition& d, Reference_Axis axis) {
    return axis == Reference_Axis::X ? d.BasicLineX_Counter : d.BasicLineY_Counter;
}

}  // namespace

std::string Plain_Number_Text(double value) {
    const double rounded = Round_To_Text_Step(value);
    std::string text = General_Number(rounded, 7);
    if (text == "-0") text = "0";
    if (text.starts_with("0.")) text.erase(0, 1);
    else if (text.starts_with("-0.")) text.erase(1, 1);
    return Cut_Space(text);
}

std::string Offset_Text(double offset) {
    const double rounded = Round_To_Text_Step(offset);
    if (rounded == 0.0) return "";
    const std::string text = Plain_Number_Text(rounded);
    return rounded > 0.0 ? "+" + text : text;
}

std::string Point_Text(const Definition& d, Reference_Axis axis, float v, int16_t line) {
    const bool names_a_line = line >= 0 && line <= Max_BasicLine && line <= Line_Counter(d, axis);
    if (!names_a_line)
        return Plain_Number_Text(static_cast<double>(v) - static_cast<double>(Axis_Value(d.BasicLine_Base_mm, axis)));
    const float position = Axis_Value(d.BasicLine_mm[static_cast<std::size_t>(line)], axis);
    return BasicLine_Name(line) + Offset_Text(static_cast<double>(v) - static_cast<double>(position));
}

}  // namespace marvok
