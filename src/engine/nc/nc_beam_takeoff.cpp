#include "engine/nc/nc_beam_takeoff.h"

#include <algorithm>
#include <utility>

#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_course.h"
#include "engine/nc/nc_course_lines.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_text_step.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

std::string_view Without_End_Mark(std::string_view text) {
    if (!text.empty() && text.back() == ';') text.remove_suffix(1);
    return text;
}

// A typed step read from a line that holds one beam code alone, read by
// its words' values.
const std::string* Beam_Line_Of(const Definition& d, const Laser_Data_Type& step) {
    if (!step.CodeDirectInput || step.ReferenceDirectInput) return nullptr;
    return Beam_Code_Alone(d, Without_End_Mark(step.CodeDirectStrings));
}

// The normalized block with every beam code in force taken out (see
// Take_Beam_Code); its ";" and what follows kept as written.
std::string Without_Beam_Codes(const Definition& d, std::string_view block, bool& found) {
    const Normalized_Block normalized(block);
    std::string_view rest = normalized.View();
    std::string out;
    found = false;
    while (!rest.empty()) {
        if (Take_Beam_Code(d, rest)) {
            found = true;
            continue;
        }
        // Up to the next character that may begin a code.
        std::size_t n = 1;
        while (n < rest.size() && !Begins_A_Word(rest[n])) ++n;
        out.append(rest.substr(0, n));
        rest.remove_prefix(n);
    }
    out.append(block.substr(NC_Block_End(block)));
    return out;
}

// Whether the builder's block is the step's text as read, normalized: the
// block with what follows its ";" as written, when that is more than the
// ";" itself and blanks (the builder keeps such a tail, and drops a lone
// ";" and the blanks after the last one).
bool Written_As_Read(std::string_view written, std::string_view text) {
    const Normalized_Block read(text);
    std::string_view tail = text.substr(read.Block_End());
    while (!tail.empty() && Is_Passed_Over(tail.back())) tail.remove_suffix(1);
    if (tail.size() <= 1) {
        written = Without_End_Mark(written);
        tail = {};
    }
    return written.size() == read.View().size() + tail.size() && Begins_With(written, read.View()) &&
           written.substr(read.View().size()) == tail;
}

}  // namespace

// The steps read, and the job they give once codes are taken off: which
// codes are, which stay, and the codes kept before blocks for the program's
// beam. Each try of the job is written as the builder writes it, and held
// against the program read code for code.
struct Beam_Code_Takeoff::Pass {
    explicit Pass(Beam_Code_Takeoff& t) : d(t.d_), t(t), lines(t.d_) {}

    // Reads the lines once, and what each step does to the beam as read,
    // and without its codes where it holds any. Every code that may be the
    // builder's is taken off at first: a beam line a block follows (the
    // builder writes none before another beam line), and the codes of a
    // typed block.
    void Read() {
        const std::size_t n = t.steps_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Laser_Data_Type& step = t.steps_[i];
            const int16_t number = static_cast<int16_t>(std::min<std::size_t>(i + 1, INT16_MAX));
            if (step.ReferenceDirectInput) lines.Add_Comment(step.ReferenceDirectStrings, number);
            else if (step.CodeDirectInput) lines.Add_Text(step.CodeDirectStrings, number);
            else lines.Add_Drawn(number, step);
        }
        lines.Finish();
        read_facts.resize(n);
        without_facts.resize(n);
        line_code.assign(n, nullptr);
        stripped.assign(n, {});
        taken_off.assign(n, false);
        kept_before.assign(n, nullptr);
        let_be.assign(n, false);
        Program_Progress progress;
        for (std::size_t i = 0; i < n; ++i) {
            const Laser_Data_Type& step = t.steps_[i];
            Block_Setting setting = Reading_Setting(i, false);
            read_facts[i] = Beam_Facts_Of_Block(d, step, Written_Block(step), setting, progress);
            line_code[i] = Beam_Line_Of(d, step);
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (line_code[i]) {
                taken_off[i] = i + 1 == n || !line_code[i + 1];
                continue;
            }
            const Laser_Data_Type& step = t.steps_[i];
            if (!read_facts[i].Codes.Found || !step.CodeDirectInput || step.ReferenceDirectInput) continue;
            bool found = false;
            std::string without = Without_Beam_Codes(d, step.CodeDirectStrings, found);
            if (!found || Without_End_Mark(without).empty()) continue;
            stripped[i] = std::move(without);
            Laser_Data_Type candidate = Step_In_Job(i, true);
            Block_Setting setting = Reading_Setting(i, true);
            without_facts[i] = Beam_Facts_Of_Block(d, candidate, Written_Block(candidate), setting, progress);
            taken_off[i] = true;
        }
    }

    // What the reading told of step i, for the beam rule; `without_codes`:
    // of the block without its codes, which is read again.
    Block_Setting Reading_Setting(std::size_t i, bool without_codes) const {
        Block_Setting setting;
        setting.Line = lines.Size() > i ? &lines[i] : nullptr;
        const Laser_Data_Type& step = t.steps_[i];
        if (!step.CodeDirectInput) return setting;
        const Reading& read = t.readings_[i];
        setting.Feed_In_Force = read.Feed_In_Force && step.Operation == Op_Straight_Move;
        setting.Motion = read.Motion && !without_codes ? &*read.Motion : nullptr;
        setting.Motion_In_Force = &read.Motion_In_Force;
        setting.Program = read.Program;
        setting.Arc_Centre_Absolute = read.Arc_Centre_Absolute;
        return setting;
    }

    // Step i as the job holds it: without its codes where they are taken out.
    Laser_Data_Type Step_In_Job(std::size_t i, bool without_codes) const {
        Laser_Data_Type step = t.steps_[i];
        if (without_codes) step.CodeDirectStrings = stripped[i];
        return step;
    }
    bool Codes_Out(std::size_t i) const { return taken_off[i] && !line_code[i]; }
    bool Line_Off(std::size_t i) const { return taken_off[i] && line_code[i]; }

    // The block the builder writes for the step, before it sees to the beam.
    std::string& Written_Block(const Laser_Data_Type& step) {
        if (step.CodeDirectInput || step.ReferenceDirectInput) {
            Text_Step_Block(d, step, block);
        } else {
            // The builder looks at the first word of a step's block alone.
            block = Step_Motion_Word(d, step);
        }
        return block;
    }

    // Whether the job switches its own beam: a code stays in it.
    bool Job_Switches_Its_Beam() const {
        for (std::size_t i = 0; i < t.steps_.size(); ++i) {
            if (kept_before[i]) return true;
            if (taken_off[i] && !lines[i].Tail_Codes) continue;
            if (read_facts[i].Codes.Found || lines[i].Tail_Codes || line_code[i]) return true;
        }
        return false;
    }

    // The job as it now stands, written as the builder writes it: every
    // place where what it writes differs from the program read is mended,
    // a code taken off staying where the builder would not write it back,
    // or a code upstream staying where the builder writes one the program
    // read has not. True when the job changed.
    bool Write_And_Mend(bool own_beam, std::size_t* differences = nullptr) {
        const std::size_t n = t.steps_.size();
        Lay_Out_The_Job(own_beam);
        std::optional<NC_Course>& course = course_now;
        NC_Program_Run run = NC_Program_Run::Start(own_beam);
        for (std::size_t jk = 0; jk < job.size(); ++jk) {
            const std::size_t i = job[jk].From;
            const bool code_kept = job[jk].Code_Kept;
            const bool out = !code_kept && Codes_Out(i);
            const Laser_Data_Type& step = job_steps[jk];
            Block_Setting setting = code_kept ? Block_Setting{} : Reading_Setting(i, out);
            if (code_kept) setting.Line = nullptr;
            if (course) course->Fill_Setting(jk, setting);
            else if (!code_kept) setting.Line = &lines[i];
            std::string& written = Written_Block(step);
            // A code on a line before a block no path comes to from the line
            // before is the builder's for the truth of the lines in their
            // order (see NC_Program_Run::Written).
            const bool apart = (setting.From_Course ? setting.Straight : run.Beam) == 0 && setting.Through_Body == 0;
            const std::string* line = Switch_Beam_For_Block(d, step, written, setting, run, scratch);
            if (code_kept) continue;
            const std::string* expected = i > 0 && Line_Off(i - 1) ? line_code[i - 1] : nullptr;
            const bool block_as_read = out ? Written_As_Read(written, t.steps_[i].CodeDirectStrings)
                                           : !step.CodeDirectInput || written == Written_Block_Of(i);
            if (differences) {
                *differences += (expected && line != expected) || (out && !block_as_read) ||
                                (!expected && line) || (!out && !block_as_read);
                continue;
            }
            // The first place where the job written differs is mended, and
            // the job written again: what follows hangs on it.
            if (expected && line != expected) {
                taken_off[i - 1] = false;
                return true;
            }
            if (out && !block_as_read) {
                taken_off[i] = false;
                return true;
            }
            if (!expected && line && !let_be[i] && Mend_Upstream(i, apart)) return true;
            if (!out && !block_as_read && !let_be[i] && Mend_Upstream(i, false)) return true;
        }
        if (n > 0 && Line_Off(n - 1) && Beam_Line_After_Job(d, run, course ? course->Beam_At_End() : 0) != line_code[n - 1]) {
            if (differences) {
                ++*differences;
                return false;
            }
            taken_off[n - 1] = false;
            return true;
        }
        return false;
    }

    // The job as it now stands, step by step, and where the program leaves
    // the order its lines stand in, its course: the lines the builder
    // writes it from.
    void Lay_Out_The_Job(bool own_beam) {
        const std::size_t n = t.steps_.size();
        job.clear();
        job_steps.clear();
        job_of.assign(n, SIZE_MAX);
        job_steps.reserve(2 * n);
        for (std::size_t i = 0; i < n; ++i) {
            if (Line_Off(i)) continue;
            if (kept_before[i]) {
                job.push_back({i, true});
                job_steps.push_back(t.make_code_step_(*kept_before[i], t.steps_[i], t.readings_[i].Before));
            }
            job_of[i] = job.size();
            job.push_back({i, false});
            job_steps.push_back(Step_In_Job(i, Codes_Out(i)));
        }
        course_now.reset();
        if (!lines.Has_Edges()) return;
        job_lines.emplace(d);
        std::vector<Block_Beam_Facts> facts(job.size());
        for (std::size_t jk = 0; jk < job.size(); ++jk) {
            const Laser_Data_Type& step = job_steps[jk];
            const int16_t number = static_cast<int16_t>(std::min<std::size_t>(jk + 1, INT16_MAX));
            if (step.ReferenceDirectInput) job_lines->Add_Comment(step.ReferenceDirectStrings, number);
            else if (step.CodeDirectInput) job_lines->Add_Text(step.CodeDirectStrings, number);
            else job_lines->Add_Drawn(number, step);
        }
        job_lines->Finish();
        Program_Progress progress;
        for (std::size_t jk = 0; jk < job.size(); ++jk) {
            const std::size_t i = job[jk].From;
            if (job[jk].Code_Kept) {
                Block_Setting setting;
                setting.Line = &(*job_lines)[jk];
                facts[jk] = Beam_Facts_Of_Block(d, job_steps[jk], Written_Block(job_steps[jk]), setting, progress);
            } else {
                facts[jk] = Codes_Out(i) ? without_facts[i] : read_facts[i];
            }
        }
        course_now.emplace(d, *job_lines, std::move(facts), own_beam);
    }
    std::string Written_Block_Of(std::size_t i) {
        std::string text;
        Text_Step_Block(d, t.steps_[i], text);
        return text;
    }

    // The builder writes a code before or into block i that the program read
    // has not: the nearest code upstream taken off, with nothing but steps
    // between, stays. Where there is none, the block keeps the program's
    // beam by a code of its own before it, where the program tells it; else
    // the builder's code is let be.
    bool Mend_Upstream(std::size_t i, bool in_order) {
        // Back along the paths that reach the block: from the line before
        // it, or from the jumps and calls that land on it; for the truth of
        // the lines in their order, back through them.
        std::vector<bool> seen(t.steps_.size(), false);
        std::vector<std::size_t> to_see = in_order ? std::vector<std::size_t>{} : Before(i);
        if (in_order && i > 0) to_see.push_back(i - 1);
        for (std::size_t looked = 0; looked < to_see.size(); ++looked) {
            const std::size_t j = to_see[looked];
            if (seen[j]) continue;
            seen[j] = true;
            if (taken_off[j]) {
                taken_off[j] = false;
                return true;
            }
            if (line_code[j] || read_facts[j].Codes.Found || lines[j].Tail_Codes || kept_before[j]) continue;
            if (in_order && j > 0) to_see.push_back(j - 1);
            if (!in_order)
                for (const std::size_t k : Before(j)) to_see.push_back(k);
        }
        const Reading& read = t.readings_[i];
        const Laser_Data_Type& step = t.steps_[i];
        const Block_Beam_Codes& own = read.Motion ? read.Motion->Codes : Block_Beam_Codes{};
        if (!kept_before[i] && step.CodeDirectInput && !Draws_A_Cut(step) && !Draws_A_Move(step) &&
            read.Motion && !own.Found && (read.Program == Program_Beam::On || read.Program == Program_Beam::Off)) {
            kept_before[i] = read.Program == Program_Beam::On ? &d.BeamON_NC_Code : &d.BeamOFF_NC_Code;
            return true;
        }
        let_be[i] = true;
        return false;
    }
    // The lines a path comes to line k from.
    std::vector<std::size_t> Before(std::size_t k) const {
        std::vector<std::size_t> before;
        const std::size_t jk = k < job_of.size() ? job_of[k] : SIZE_MAX;
        if (course_now && jk != SIZE_MAX) {
            for (const std::size_t from : course_now->Landing_Sources(jk)) before.push_back(job[from].From);
            // After a call, the run comes back from the body's last line.
            if (jk > 0)
                if (const auto back = course_now->Return_Line_Of_Call(jk - 1)) before.push_back(job[*back].From);
            if (k > 0 && (course_now->Reached_From_Line_Before(jk) || before.empty())) before.push_back(k - 1);
            return before;
        }
        if (k > 0) before.push_back(k - 1);
        return before;
    }

    // The job's steps: the codes taken off left out, the blocks whose codes
    // are taken out without them, the codes kept for the program's beam
    // before their blocks.
    void Emit() {
        for (std::size_t i = 0; i < t.steps_.size(); ++i) {
            if (Line_Off(i)) continue;
            if (kept_before[i]) {
                kept.push_back(t.make_code_step_(*kept_before[i], t.steps_[i], t.readings_[i].Before));
                kept_lines.push_back(t.lines_[i]);
            }
            kept.push_back(Step_In_Job(i, Codes_Out(i)));
            kept_lines.push_back(t.lines_[i]);
        }
    }

    const Definition& d;
    Beam_Code_Takeoff& t;
    Course_Lines lines;
    // What each step does to the beam as read, and without its codes.
    std::vector<Block_Beam_Facts> read_facts, without_facts;
    // The code a beam line holds; a block's text without its codes.
    std::vector<const std::string*> line_code;
    std::vector<std::string> stripped;
    // The job: the codes taken off (a beam line, or a block's codes), the
    // code kept before a block for the program's beam, and the blocks
    // before or in which the builder's own code is let be.
    std::vector<bool> taken_off;
    std::vector<const std::string*> kept_before;
    std::vector<bool> let_be;
    // The job as last written: its steps, each the step read it is (or the
    // code kept before that step), the place of each step read in it, its
    // lines and its course.
    struct Job_Step {
        std::size_t From;
        bool Code_Kept;
    };
    std::vector<Job_Step> job;
    std::vector<Laser_Data_Type> job_steps;
    std::vector<std::size_t> job_of;
    std::optional<Course_Lines> job_lines;
    std::optional<NC_Course> course_now;
    std::vector<Laser_Data_Type> kept;
    std::vector<int32_t> kept_lines;
    std::string block, scratch;
};

Beam_Code_Takeoff::Beam_Code_Takeoff(const Definition& d, Code_Step_Maker make_code_step)
    : d_(d), make_code_step_(std::move(make_code_step)) {}

void Beam_Code_Takeoff::Take(Laser_Data_Type step, int32_t line, Reading reading) {
    steps_.push_back(std::move(step));
    lines_.push_back(line);
    readings_.push_back(std::move(reading));
}

void Beam_Code_Takeoff::Finish() {
    Pass pass(*this);
    pass.Read();
    const bool program_beam = pass.lines.Own_Beam();
    // Each try keeps one more code, or lets one more of the builder's codes
    // be: the tries end.
    for (std::size_t tries = 0; tries <= steps_.size() * 3 + 3; ++tries) {
        const bool own = pass.Job_Switches_Its_Beam();
        if (pass.Write_And_Mend(own)) continue;
        // A program that switches its own beam keeps it lost after a call of
        // a body it does not hold, or a code after a ";"; a job with no code
        // of its own has the editor's beam there. Where the builder would
        // write codes the program read has not, and every code is taken
        // off, the last one stays, as the program's own.
        if (own || !program_beam || std::find(pass.let_be.begin(), pass.let_be.end(), true) == pass.let_be.end())
            break;
        std::size_t as_own = 0, as_none = 0;
        pass.Write_And_Mend(true, &as_own);
        pass.Write_And_Mend(false, &as_none);
        if (as_own >= as_none) break;
        std::size_t last = steps_.size();
        for (std::size_t i = steps_.size(); i-- > 0 && last == steps_.size();)
            if (pass.taken_off[i]) last = i;
        if (last == steps_.size()) break;
        pass.taken_off[last] = false;
        std::fill(pass.let_be.begin(), pass.let_be.end(), false);
    }
    pass.Emit();
    steps_ = std::move(pass.kept);
    lines_ = std::move(pass.kept_lines);
    readings_.clear();
}

}  // namespace marvok
