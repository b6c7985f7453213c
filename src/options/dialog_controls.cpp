#include "options/dialog_controls.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "common/number_texts.h"
#include "engine/reference_line_texts.h"

namespace marvok {

std::string Up_Down_Step(const std::string& text, int step, const Up_Down_Range& range) {
    const double leading = std::trunc(Leading_Number(Cut_Space(text)));
    // Far outside the range the number only needs to be past its edge.
    const double held = std::clamp(leading, static_cast<double>(range.Min) - 1.0, static_cast<double>(range.Max) + 1.0);
    const int value = std::clamp(static_cast<int>(held) + step, range.Min, range.Max);
    return General_Number(static_cast<int64_t>(value));
}

}  // namespace marvok
