#include "engine/nc/nc_beam_takeoff.h"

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

// One pass over the steps read, in their order, the run of the builder
// followed through the steps it keeps.
struct Beam_Code_Takeoff::Pass {
    Pass(Beam_Code_Takeoff& t) : d(t.d_), t(t), lines(t.d_) {}

    void Read_Lines() {
        for (std::size_t i = 0; i < t.steps_.size(); ++i) {
            const Laser_Data_Type& step = t.steps_[i];
            const int16_t number = static_cast<int16_t>(std::min<std::size_t>(i + 1, INT16_MAX));
            if (step.ReferenceDirectInput) lines.Add_Comment(step.ReferenceDirectStrings, number);
            else if (step.CodeDirectInput) lines.Add_Text(step.CodeDirectStrings, number);
            else lines.Add_Drawn(number, step);
        }
        lines.Finish();
        run.Own_Beam = lines.Own_Beam();
        read_facts.resize(t.steps_.size());
        Program_Progress progress;
        for (std::size_t i = 0; i < t.steps_.size(); ++i) {
            Block_Setting setting = Reading_Setting(i);
            setting.Line = &lines[i];
            read_facts[i] = Beam_Facts_Of_Block(d, t.steps_[i], Written_Block(t.steps_[i]), setting, progress);
        }
        facts = read_facts;
        judged.assign(t.steps_.size(), Judged::Kept);
        stripped.assign(t.steps_.size(), {});
        if (lines.Has_Edges()) course.emplace(d, lines, facts);
    }

    // The course again, of the job as the pass before left it: a code taken
    // off runs nothing, a block whose codes were taken out does what it does
    // without them. True when that job differs from the one the course was
    // worked out for: another pass then judges every code against it.
    bool Course_Of_The_Job_Left() {
        if (judged == course_judged) return false;
        course_judged = judged;
        facts = read_facts;
        Program_Progress progress;
        for (std::size_t i = 0; i < facts.size(); ++i) {
            if (judged[i] == Judged::Taken_Off) {
                facts[i] = {};
            } else if (judged[i] == Judged::Codes_Taken_Out) {
                Laser_Data_Type step = t.steps_[i];
                step.CodeDirectStrings = stripped[i];
                Block_Setting setting = Reading_Setting(i);
                setting.Motion = nullptr;
                setting.Line = &lines[i];
                facts[i] = Beam_Facts_Of_Block(d, step, Written_Block(step), setting, progress);
            }
        }
        course.emplace(d, lines, facts);
        return true;
    }

    // What the reading told of step i, for the beam rule.
    Block_Setting Reading_Setting(std::size_t i) const {
        Block_Setting setting;
        const Laser_Data_Type& step = t.steps_[i];
        if (!step.CodeDirectInput) return setting;
        const Reading& read = t.readings_[i];
        setting.Feed_In_Force = read.Feed_In_Force && step.Operation == Op_Straight_Move;
        setting.Motion = read.Motion ? &*read.Motion : nullptr;
        setting.Motion_In_Force = &read.Motion_In_Force;
        setting.Program = read.Program;
        return setting;
    }
    // ... with what the course tells of the other paths reaching it. The
    // run from top to bottom is the builder's through the steps kept, as
    // it is followed here: the codes taken off, which the course of the
    // steps read holds, give no truth of the program's.
    Block_Setting Setting(std::size_t i, const NC_Program_Run& through) const {
        Block_Setting setting = Reading_Setting(i);
        setting.Line = &lines[i];
        if (!course) return setting;
        course->Fill_Setting(i, setting);
        setting.Straight = through.Beam;
        setting.Truth = static_cast<Truth_Set>((through.Beam ? through.Program : 0) | course->Other_Truth_At(i));
        return setting;
    }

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

    // Follows the step through the builder; the beam line written before it.
    const std::string* Follow(const Laser_Data_Type& step, const Block_Setting& setting, NC_Program_Run& through) {
        return Switch_Beam_For_Block(d, step, Written_Block(step), setting, through, scratch);
    }

    // Keeps a step: read as step `from` (none for a code kept for the
    // program's beam), followed with `setting`.
    void Keep(Laser_Data_Type step, int32_t line, std::size_t from = SIZE_MAX, const Block_Setting* setting = nullptr) {
        kept.push_back(std::move(step));
        kept_lines.push_back(line);
        kept_from.push_back(from);
        kept_settings.push_back(setting ? *setting : Block_Setting{});
        ran_with.push_back(run.Beam_At_Block);
    }

    // Whether leaving out a code that turns the beam `on` before step
    // `from` leaves every block in its reach running with the beam it runs
    // with where the code stands: up to the next code, in the order the
    // lines stand, past the program's end too (an edit may yet bring such a
    // block into the run); `without` is the program's truth there without
    // the code. Either way the beam is the code's before `from`: the builder
    // writes that code there. Where another path lands in the reach, it
    // brings its own truth either way; where a jump or a call takes the
    // code's truth elsewhere, no block the program does not draw may stand
    // there before the next code.
    bool Truth_Survives(bool on, std::size_t from, Truth_Set without) {
        struct Way {
            Truth_Set Truth;
            Beam_Set Beam;
        };
        const Beam_Set code = on ? Beam_Bit::On : Beam_Bit::Off;
        Way with{on ? Truth_Bit::On : Truth_Bit::Off, code}, other{without ? without : Truth_Bit::Unset, code};
        for (std::size_t j = from; j < t.steps_.size(); ++j) {
            const Block_Beam_Facts& f = facts[j];
            if (f.Codes.Found) return true;
            if (course && course->Landed_On(j)) {
                with.Truth |= course->Other_Truth_At(j);
                other.Truth |= course->Other_Truth_At(j);
            }
            const Set_Map* call_truth = course ? course->Truth_After_Call(j) : nullptr;
            Beam_Set runs[2];
            Way* ways[2] = {&with, &other};
            for (int w = 0; w < 2; ++w) {
                Way& way = *ways[w];
                const Beam_Need need = Need_Of_Block(f, way.Truth, false);
                const bool switched = Must_Switch(f, need, way.Beam);
                runs[w] = switched ? (need == Beam_Need::Lit ? Beam_Bit::On : Beam_Bit::Off) : way.Beam;
                way.Beam = Beam_After_Block(f, need, switched, way.Beam, nullptr);
                way.Truth = Truth_After_Block(f, need, way.Truth, call_truth, run.Own_Beam);
            }
            if (f.Follows_Program && runs[0] != runs[1]) return false;
            if (with.Truth == other.Truth && with.Beam == other.Beam) return true;
            if (course && course->Leaves_The_Order(j) && Reaches_A_Block_Of_The_Program(j)) return false;
        }
        return true;
    }

    // Whether a jump or a call of line `k` takes the run to a block the
    // job does not draw that moves, before a code switches the beam: the
    // lines from each target on, in their order, and on through the jumps
    // and calls among them. A search that runs long is taken to reach one.
    bool Reaches_A_Block_Of_The_Program(std::size_t k) {
        if (searched.size() != t.steps_.size()) searched.assign(t.steps_.size(), false);
        std::fill(searched.begin(), searched.end(), false);
        std::vector<std::size_t> targets;
        auto targets_of = [&](std::size_t j) {
            const Course_Line& line = lines[j];
            for (uint32_t n = line.Jumps_At; n < line.Jumps_At + line.Jumps_Count; ++n)
                if (const int32_t at = lines.Jump_Target(lines.Jumps()[n]); at >= 0) targets.push_back(static_cast<std::size_t>(at));
            if (line.Calls)
                if (const int32_t at = lines.Body_Entry(line.Call); at >= 0) targets.push_back(static_cast<std::size_t>(at));
        };
        targets_of(k);
        while (!targets.empty()) {
            std::size_t j = targets.back();
            targets.pop_back();
            for (; j < t.steps_.size() && !searched[j]; ++j) {
                searched[j] = true;
                if (++search_budget > 8 * t.steps_.size() + 64) return true;
                if (facts[j].Codes.Found) break;
                if (facts[j].Follows_Program) return true;
                targets_of(j);
            }
        }
        return false;
    }

    // A typed block the builder put beam codes into: taken out when, from
    // the beam as the paths bring it, the builder puts them back just so,
    // and the blocks after it need what they need with them. What the
    // reading of the step's block, as it now stands, tells.
    Block_Setting Take_Codes_Out_Of_Block(Laser_Data_Type& step, const Block_Setting& read, std::size_t i) {
        if (!step.CodeDirectInput || step.ReferenceDirectInput || Reference_Text_Start(d, step.CodeDirectStrings))
            return read;
        bool found = false;
        const std::string stripped = Without_Beam_Codes(d, step.CodeDirectStrings, found);
        if (!found || Without_End_Mark(stripped).empty()) return read;
        Laser_Data_Type candidate = step;
        candidate.CodeDirectStrings = stripped;
        // What the reading told of the block holds its codes: the block
        // without them is read again.
        Block_Setting without = read;
        without.Motion = nullptr;
        NC_Program_Run trial = run;
        if (Follow(candidate, without, trial)) return read;  // the builder would write a beam line instead
        if (!Written_As_Read(block, step.CodeDirectStrings)) return read;
        if (!Truth_Survives(facts[i].Codes.On, i + 1, trial.Program)) return read;
        step.CodeDirectStrings = stripped;
        return without;
    }

    // Settles the held beam line `held` before step `next`: taken off where
    // the builder writes it there again, from the beam as the paths bring
    // it without it, and the blocks in its reach need what they need with
    // it. The builder writes nothing before a beam line.
    void Settle_Held(std::size_t held, std::size_t next) {
        const std::string* code = Beam_Line_Of(d, t.steps_[held]);
        if (!Beam_Line_Of(d, t.steps_[next])) {
            NC_Program_Run trial = run;
            const Block_Setting setting = Setting(next, run);
            // Only a typed step may hold codes to take out: a copy of it is
            // tried.
            Laser_Data_Type candidate = t.steps_[next];
            const Block_Setting tried = Take_Codes_Out_Of_Block(candidate, setting, next);
            const Truth_Set before = run.Program;
            if (held != force_kept && Follow(candidate, tried, trial) == code &&
                Truth_Survives(code == &d.BeamON_NC_Code, next, before)) {
                last_taken_off = held;
                judged[held] = Judged::Taken_Off;
                return;
            }
        }
        const Block_Setting setting = Setting(held, run);
        Follow(t.steps_[held], setting, run);
        Keep(t.steps_[held], t.lines_[held], held, &setting);
    }

    // Sees that a step the job does not draw gets the program's beam: the
    // beam before it, or the codes it holds itself. One that moves runs
    // with it, and one that does not leaves it to what runs after it.
    void Keep_Program_Beam(const Laser_Data_Type& step, const Block_Setting& setting, std::size_t i) {
        const Reading& read = t.readings_[i];
        if (!step.CodeDirectInput || Draws_A_Cut(step) || Draws_A_Move(step) || !read.Motion) return;
        const Block_Beam_Codes& own = read.Motion->Codes;
        const Program_Beam program = !own.Found ? read.Program : own.On ? Program_Beam::On : Program_Beam::Off;
        if (program != Program_Beam::On && program != Program_Beam::Off) return;
        if (!run.Beam && !setting.Landing && !setting.Through_Body) return;  // no path reaches it
        NC_Program_Run trial = run;
        Follow(step, setting, trial);
        const bool on = program == Program_Beam::On;
        const Beam_Set given = trial.Beam_At_Block;
        if (on ? given == Beam_Bit::On : Only(given, Beam_Bit::Off | Beam_Bit::Off_Unwritten)) return;
        // The program's beam code, kept before the step as a step of its own.
        const std::string& code = on ? d.BeamON_NC_Code : d.BeamOFF_NC_Code;
        Laser_Data_Type kept_code = t.make_code_step_(code, step, read.Before);
        Block_Setting code_setting = setting;
        code_setting.Line = nullptr;
        code_setting.Landing = code_setting.Through_Body = 0;
        code_setting.Landed_On = false;
        code_setting.Call_Beam = code_setting.Call_Truth = nullptr;
        code_setting.Motion = nullptr;
        Follow(kept_code, code_setting, run);
        Keep(std::move(kept_code), t.lines_[i]);
    }

    void Run() {
        run = NC_Program_Run{};
        run.Own_Beam = lines.Own_Beam();
        kept.clear();
        kept_lines.clear();
        kept_from.clear();
        kept_settings.clear();
        ran_with.clear();
        last_taken_off.reset();
        search_budget = 0;
        std::fill(judged.begin(), judged.end(), Judged::Kept);
        std::optional<std::size_t> held;
        for (std::size_t i = 0; i < t.steps_.size(); ++i) {
            if (held) Settle_Held(*held, i);
            held.reset();
            if (Beam_Line_Of(d, t.steps_[i])) {
                held = i;
                continue;
            }
            Laser_Data_Type step = t.steps_[i];
            const Block_Setting setting = Take_Codes_Out_Of_Block(step, Setting(i, run), i);
            if (step.CodeDirectStrings != t.steps_[i].CodeDirectStrings) {
                judged[i] = Judged::Codes_Taken_Out;
                stripped[i] = step.CodeDirectStrings;
            }
            Keep_Program_Beam(step, setting, i);
            Follow(step, setting, run);
            Keep(std::move(step), t.lines_[i], i, &setting);
        }
        if (!held) return;
        // The builder turns the beam off after the job, unless the job ended
        // the program: the block that did saw to the beam.
        NC_Program_Run trial = run;
        const bool builders_last_line =
            Beam_Line_Of(d, t.steps_[*held]) == &d.BeamOFF_NC_Code && Beam_Line_After_Job(d, trial) != nullptr;
        if (builders_last_line && *held != force_kept) {
            last_taken_off = *held;
            judged[*held] = Judged::Taken_Off;
            return;
        }
        const Block_Setting setting = Setting(*held, run);
        Follow(t.steps_[*held], setting, run);
        Keep(t.steps_[*held], t.lines_[*held], *held, &setting);
    }

    // Whether a step kept holds a beam code in force: in its block, after
    // its ";", or alone.
    bool Holds_Code(const Laser_Data_Type& step) const {
        if (!step.CodeDirectInput || step.ReferenceDirectInput) return false;
        const NC_Line line = Read_NC_Line(step.CodeDirectStrings);
        return Beam_Codes_Of_Block(d, line.Block).Found ||
               (line.Kind == NC_Line_Tail::Runs && Beam_Codes_Of_Block(d, line.Tail).Found);
    }

    // A program that switches its own beam keeps it lost after a call of a
    // body it does not hold, or after a code following a ";"; a job without
    // any code of its own has the editor's beam there. Where every code is
    // taken off, the steps kept are followed as the builder follows a job
    // without codes: where a block would then run with another beam than
    // it ran with here, the last code taken off stays, as the program's.
    bool Own_Beam_Survives() {
        if (!lines.Own_Beam()) return true;
        for (const Laser_Data_Type& step : kept)
            if (Holds_Code(step)) return true;
        NC_Program_Run plain;
        for (std::size_t k = 0; k < kept.size(); ++k) {
            Block_Setting setting = kept_settings[k];
            if (course && setting.From_Course) {
                setting.Straight = plain.Beam;
                setting.Truth = static_cast<Truth_Set>(plain.Program | course->Other_Truth_At(kept_from[k]));
            }
            Follow(kept[k], setting, plain);
            if (kept_from[k] < facts.size() && facts[kept_from[k]].Follows_Program && plain.Beam_At_Block != ran_with[k])
                return false;
        }
        return true;
    }

    const Definition& d;
    Beam_Code_Takeoff& t;
    Course_Lines lines;
    // What each step does to the beam as read, and in the job the last
    // pass left; what each pass did with each step.
    std::vector<Block_Beam_Facts> read_facts, facts;
    enum class Judged : uint8_t { Kept, Taken_Off, Codes_Taken_Out };
    std::vector<Judged> judged, course_judged;
    std::vector<std::string> stripped;
    std::optional<NC_Course> course;
    NC_Program_Run run;
    std::vector<Laser_Data_Type> kept;
    std::vector<int32_t> kept_lines;
    std::vector<std::size_t> kept_from;
    std::vector<Block_Setting> kept_settings;
    std::vector<Beam_Set> ran_with;
    std::optional<std::size_t> force_kept, last_taken_off;
    std::vector<bool> searched;
    std::size_t search_budget = 0;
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
    pass.kept.reserve(steps_.size());
    pass.kept_lines.reserve(steps_.size());
    pass.Read_Lines();
    pass.course_judged = pass.judged;
    pass.Run();
    // Where the program leaves the order its lines stand in, a code a body
    // or a jump target holds tells the truth of blocks before it: the
    // course of the job each pass leaves is judged again, a few times at
    // most, until the job stays the same.
    for (int again = 0; pass.course && again < 4 && pass.Course_Of_The_Job_Left(); ++again) pass.Run();
    if (pass.last_taken_off && !pass.Own_Beam_Survives()) {
        pass.force_kept = pass.last_taken_off;
        pass.Run();
    }
    steps_ = std::move(pass.kept);
    lines_ = std::move(pass.kept_lines);
    readings_.clear();
}

}  // namespace marvok
