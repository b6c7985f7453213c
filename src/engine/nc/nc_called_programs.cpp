#include "engine/nc/nc_called_programs.h"

#include <algorithm>

#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_jump_targets.h"
#include "engine/nc/nc_line_tail.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

std::string_view Leading_Digits(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && Is_Digit(text[n])) ++n;
    return text.substr(0, n);
}

// Every line of a text of lines, split at CR LF or LF.
template <typename Each>
void For_Each_Line(std::string_view text, Each each) {
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        each(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

}  // namespace

Called_Programs Called_Programs::Of_Text(const Definition& d, std::string_view text) {
    Called_Programs calls;
    calls.d_ = &d;
    calls.text_ = text;
    calls.collected_ = false;
    return calls;
}

Called_Programs Called_Programs::Of_Job(const Definition& d) { return Of_Job(Job_View(d)); }

Called_Programs Called_Programs::Of_Job(const Job_View& view) {
    Called_Programs calls;
    calls.d_ = &view.D();
    calls.job_ = view;
    calls.collected_ = false;
    return calls;
}

void Called_Programs::Collect() const {
    collected_ = true;
    // The numbers found join those of the lines added before.
    auto add_lines = [this](std::string_view text) {
        For_Each_Line(text, [this](std::string_view line) { Add_Numbers(line); });
    };
    add_lines(text_);
    if (!job_) return;
    const Definition& d = *d_;
    if (d.Process_Start_Write_at_nc) add_lines(d.Process_Start);
    for (int i = 1; i <= job_->Size(); ++i) {
        const Laser_Data_Type& step = job_->Step(i);
        if (step.CodeDirectInput) Add_Numbers(step.CodeDirectStrings);
    }
    if (d.Process_End_Write_at_nc) add_lines(d.Process_End);
}

void Called_Programs::Add_Line(std::string_view line) { Add_Numbers(line); }

void Called_Programs::Add_Program(std::string_view digits) {
    const std::string_view number = Significant_Digits(digits);
    const auto at = std::lower_bound(numbers_.begin(), numbers_.end(), number);
    if (at == numbers_.end() || *at != number) numbers_.insert(at, std::string(number));
}

void Called_Programs::Add_Numbers(std::string_view line) const {
    // Every call of a program names it by a P.
    if (!d_ || !Holds_Letter(line, 'P')) return;
    // Which program a call names does not hang on the modes in force.
    static const NC_Modal_State plain_state;
    auto add = [this](std::string_view digits) {
        const std::string_view number = Significant_Digits(digits);
        const auto at = std::lower_bound(numbers_.begin(), numbers_.end(), number);
        if (at == numbers_.end() || *at != number) numbers_.insert(at, std::string(number));
    };
    for (std::string_view rest = line;;) {
        const Normalized_Block normalized(rest);
        if (May_Name_A_Program(normalized.View())) {
            const Block_Words words =
                Read_Block_Words(*d_, normalized.View(), plain_state, Program_Under_Way, {}, Block_Values::Modal);
            // A number written with a point, or worked out by the control,
            // names no program this program can tell.
            const std::string_view program = words.Program_Target.Text;
            if (!program.empty() && Leading_Digits(program).size() == program.size()) {
                add(program);
                if (program.size() > 4 && !words.Call_Count_Given) add(program.substr(program.size() - 4));
            }
        }
        if (normalized.Block_End() >= rest.size()) break;
        rest.remove_prefix(normalized.Block_End() + 1);
    }
}

bool Called_Programs::Names(std::string_view digits) const {
    if (!collected_) Collect();
    return std::binary_search(numbers_.begin(), numbers_.end(), Significant_Digits(digits));
}

std::string_view Program_Number_Digits(const Definition& d, std::string_view normalized) {
    std::string_view block = normalized;
    if (First_Char_Is(block, d.SequenceNoWord)) {
        const std::string_view number = Leading_Digits(block.substr(1));
        if (!number.empty()) block.remove_prefix(1 + number.size());
    }
    if (block.empty() || (block[0] != 'O' && block[0] != ':')) return {};
    // "O100SUB", "O100CALL": a statement of the O-word form, no program's
    // number.
    if (block[0] == 'O' && !O_Word_Keyword(block).empty()) return {};
    return Leading_Digits(block.substr(1));
}

bool Stands_In_Called_Program(const Definition& d, std::string_view normalized, const Called_Programs& calls,
                              bool& inside) {
    const std::string_view digits = Program_Number_Digits(d, normalized);
    if (!digits.empty()) inside = calls.Names(digits);
    return inside;
}

int16_t Steps_Before_Start_Text(const Definition& d) { return Steps_Before_Start_Text(d, Called_Programs::Of_Job(d)); }

int16_t Steps_Before_Start_Text(const Definition& d, const Called_Programs& calls) {
    return Steps_Before_Start_Text(Job_View(d), calls);
}

int16_t Steps_Before_Start_Text(const Job_View& view, const Called_Programs& calls) {
    const Definition& d = view.D();
    if (!d.Process_Start_Write_at_nc) return 0;
    const int steps = view.Size();
    int16_t marks = 0;  // the tape marks the job begins with, and the comments before them
    // Within a program the calls name; until one begins, every step so far
    // was a tape mark or a comment.
    bool inside = false;
    for (int i = 1; i <= steps; ++i) {
        const Laser_Data_Type& step = view.Step(i);
        const bool typed = step.CodeDirectInput && !step.ReferenceDirectInput;
        // A comment runs nothing: one before the program's number ("%",
        // "(PART 1)", "O0001") leaves that number the program's own, and
        // one before the tape mark ("(PART 1)", "%") goes with the mark,
        // before the start text: a control that reads from the mark would
        // pass over a start text written before it.
        if (typed && !inside && Is_Tape_Mark_Block(step.CodeDirectStrings)) {
            marks = static_cast<int16_t>(i);
            continue;
        }
        if (!typed) {
            if (inside || step.ReferenceDirectInput) continue;
            break;
        }
        const Normalized_Block normalized(step.CodeDirectStrings);
        const std::string_view digits = Program_Number_Digits(d, normalized.View());
        if (digits.empty()) {
            const std::string_view block = normalized.View();
            if (inside || block.empty() || (block[0] == '(' && Holds_Only_Comments(block))) continue;
            break;
        }
        inside = calls.Names(digits);
        if (inside) continue;
        // The number of the program that runs: the start text follows it,
        // where it stands alone with a comment at most ("O0001(MAIN)").
        const std::string_view block = normalized.View();
        const std::size_t after = static_cast<std::size_t>(digits.data() + digits.size() - block.data());
        return static_cast<int16_t>(Holds_Only_Comments(block.substr(after)) ? i : i - 1);
    }
    return marks;
}

int16_t Last_Step_Of_Called_Programs(const Definition& d) {
    return Last_Step_Of_Called_Programs(d, Called_Programs::Of_Job(d));
}

int16_t Last_Step_Of_Called_Programs(const Definition& d, const Called_Programs& calls) {
    const int16_t head = Steps_Before_Start_Text(d, calls);
    Program_Progress progress;
    bool inside = false;
    int16_t last = 0;
    const int steps = std::min<int>(d.Laser_Data_Counter, Max_Laser_Data);
    for (int i = 1; i <= steps; ++i) {
        if (i == head + 1) {
            // The start text, written here, begins the program that runs
            // where it holds a block that does.
            progress = Start_Text_Progress(d, progress);
            if (progress.Begun) return last;
        }
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        if (step.ReferenceDirectInput) continue;
        if (step.CodeDirectInput) {
            const Normalized_Block normalized(step.CodeDirectStrings);
            if (!Stands_In_Called_Program(d, normalized.View(), calls, inside)) {
                Ends_The_Program(d, step.CodeDirectStrings, normalized.View(), progress);
                if (progress.Begun) return last;
                continue;
            }
        } else if (!inside) {
            return last;  // a step of the editor's own runs
        }
        last = static_cast<int16_t>(i);
    }
    return last;
}

}  // namespace marvok
