/*
 * Builds the course lines of a job's program by appending them in written order, then finishes the
 * course. Each step must add exactly one line, since Line_Of_Step finds a step's line by
 * arithmetic alone.
 */
#include "engine/nc/nc_job_lines.h"

#include <algorithm>

#include "engine/nc/nc_called_programs.h"
#include "engine/nc/nc_program_lines.h"

namespace marvok {

namespace {

// The comment flag is tested first, so a step with both flags set goes in as a comment.
void Add_Step_Line(const Job_View& view, int16_t i, Course_Lines& lines) {
    const Laser_Data_Type& step = view.Step(i);
    if (step.ReferenceDirectInput) lines.Add_Comment(step.ReferenceDirectStrings, i);
    else if (step.CodeDirectInput) lines.Add_Text(step.CodeDirectStrings, i);
    else lines.Add_Drawn(i, step);
}

}  // namespace

Job_Lines::Job_Lines(const Job_View& view, bool keep_words) : Lines(view.D(), keep_words) {
    const Definition& d = view.D();
    Head = Steps_Before_Start_Text(view, Called_Programs::Of_Job(view));
    const int16_t last = view.Size();
    Lines.Reserve(static_cast<std::size_t>(last) + 16);
    for (int16_t i = 1; i <= std::min(Head, last); ++i) Add_Step_Line(view, i, Lines);
    if (d.Process_Start_Write_at_nc) {
        const std::size_t before = Lines.Size();
        For_Each_Text_Line(d.Process_Start, [this](std::string_view line) {
            Lines.Add_Start_Text(line);
            return true;
        });
        // Counted from the lines really added: with Head 2 and 3 start lines, step 3 is at index 2
        // + 3 = 5.
        Start_Lines = Lines.Size() - before;
    }
    for (int16_t i = static_cast<int16_t>(Head + 1); i <= last; ++i) Add_Step_Line(view, i, Lines);
    Lines.Mark_Job_End();
    if (d.Process_End_Write_at_nc) For_Each_Text_Line(d.Process_End, [this](std::string_view line) {
        Lines.Add_Text(line);
        return true;
    });
    Lines.Finish();
}

}  // namespace marvok
