// The lines of the program the builder writes from a job, each a line of
// the course of the program, in the order they are written: the job's
// leading lines a control reads first (see Steps_Before_Start_Text), the
// start text where it is written, the other steps, the end text. Every step
// is one line.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/definition.h"
#include "engine/nc/nc_course_lines.h"
#include "engine/nc/nc_job_view.h"

namespace marvok {

struct Job_Lines {
    // The lines of the job `view` shows; a drawn line's step is its number
    // in the view. `keep_words`: the words of typed lines are kept for the
    // writer to follow them by (see Course_Lines::Words_Of).
    explicit Job_Lines(const Job_View& view, bool keep_words = false);

    Course_Lines Lines;
    int16_t Head = 0;             // the steps before the start text
    std::size_t Start_Lines = 0;  // the start text's lines where it is written

    std::size_t Line_Of_Step(int16_t i) const {
        return static_cast<std::size_t>(i - 1) + (i > Head ? Start_Lines : 0);
    }
};

}  // namespace marvok
