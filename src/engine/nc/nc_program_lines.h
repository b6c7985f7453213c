// The lines of a program, as its readers follow them: a program's text, its
// lines split at CR LF or LF, and a job's own blocks as the builder writes
// them into its program.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "common/definition.h"

namespace marvok {

// Every line of a text of lines, split at CR LF or LF, until `each` returns
// false for one: false then.
template <typename Each>
bool For_Each_Text_Line(std::string_view text, Each&& each) {
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!each(line)) return false;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return true;
}

// Every line of the job's own blocks: the start text where it is written,
// every typed step (its text one line), and the end text where it is
// written, until `each` returns false for one: false then.
template <typename Each>
bool For_Each_Job_Line(const Definition& d, Each&& each) {
    if (d.Process_Start_Write_at_nc && !For_Each_Text_Line(d.Process_Start, each)) return false;
    const int last = std::min<int>(d.Laser_Data_Counter, Max_Laser_Data);
    for (int i = 1; i <= last; ++i) {
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        if (step.CodeDirectInput && !each(std::string_view(step.CodeDirectStrings))) return false;
    }
    return !d.Process_End_Write_at_nc || For_Each_Text_Line(d.Process_End, each);
}

}  // namespace marvok
