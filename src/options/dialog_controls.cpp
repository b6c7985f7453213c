/*
 * Works out the text an up-down arrow leaves in its box, and converts line ends between a
 * multi-line box and memory.
 */
#include "options/dialog_controls.h"

#include <algorithm>
#include <cmath>

#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"
#include "engine/reference_lines/reference_line_texts.h"

namespace marvok {

std::string Up_Down_Step(const std::string& text, int step, const Up_Down_Range& range) {
    const double leading = std::trunc(Leading_Number(Cut_Space(text)));
    // Far outside the range the number only needs to be past its edge.
    const double held = std::clamp(leading, static_cast<double>(range.Min) - 1.0, static_cast<double>(range.Max) + 1.0);
    // held is at most one past either edge, so the cast to int stays near the range: in 0..10,
    // "500" with step -1 gives held 11 and result 10.
    const int value = std::clamp(static_cast<int>(held) + step, range.Min, range.Max);
    return General_Number(static_cast<int64_t>(value));
}

std::string Multi_Line_Box_Text(const std::string& memory_text) {
    std::string shown;
    shown.reserve(memory_text.size());
    for (std::size_t i = 0; i < memory_text.size(); ++i) {
        // Only the CR of a CR LF pair is dropped; a lone CR stays.
        if (memory_text[i] == '\r' && i + 1 < memory_text.size() && memory_text[i + 1] == '\n') continue;
        shown += memory_text[i];
    }
    return shown;
}

std::string Multi_Line_Memory_Text(const std::string& box_text) {
    std::string kept;
    kept.reserve(box_text.size() + box_text.size() / 8);
    for (std::size_t i = 0; i < box_text.size(); ++i) {
        // The CR is added without looking back, so text already holding CR LF would get CR CR LF.
        if (box_text[i] == '\n') kept += '\r';
        kept += box_text[i];
    }
    return kept;
}

}  // namespace marvok
