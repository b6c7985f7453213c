#include "engine/nc/nc_beam_takeoff.h"

#include <utility>

#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_text_step.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_program_builder.h"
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

Beam_Code_Takeoff::Beam_Code_Takeoff(const Definition& d, const Jump_Targets& jump_targets,
                                     const Called_Programs* calls, const Call_Body_Beams* bodies,
                                     Code_Step_Maker make_code_step)
    : d_(d), jump_targets_(jump_targets), make_code_step_(std::move(make_code_step)) {
    run_.Calls = calls;
    run_.Bodies = bodies;
}

std::string& Beam_Code_Takeoff::Written_Block(const Laser_Data_Type& step) {
    if (step.CodeDirectInput || step.ReferenceDirectInput) {
        Text_Step_Block(d_, step, block_);
    } else {
        // The builder looks at the first word of a step's block alone.
        block_ = Step_Motion_Word(d_, step);
    }
    return block_;
}

const std::string* Beam_Code_Takeoff::Follow(const Laser_Data_Type& step, const Block_Setting& read,
                                             NC_Program_Run& run) {
    std::string& block = Written_Block(step);
    Block_Setting setting;
    if (step.CodeDirectInput) {
        setting = read;
        setting.Jump_Target = Is_Jump_Target(d_, jump_targets_, block);
    }
    return Switch_Beam_For_Block(d_, step, block, setting, run, scratch_);
}

// A typed block the builder put beam codes into: taken out when, from the
// beam as it stands, the builder puts them back just so.
Block_Setting Beam_Code_Takeoff::Take_Codes_Out_Of_Block(Laser_Data_Type& step, const Block_Setting& read) {
    if (!step.CodeDirectInput || step.ReferenceDirectInput || Reference_Text_Start(d_, step.CodeDirectStrings))
        return read;
    bool found = false;
    const std::string stripped = Without_Beam_Codes(d_, step.CodeDirectStrings, found);
    if (!found || Without_End_Mark(stripped).empty()) return read;
    Laser_Data_Type candidate = step;
    candidate.CodeDirectStrings = stripped;
    // What the reading told of the block holds its codes: the block
    // without them is read again.
    Block_Setting without = read;
    without.Motion = nullptr;
    NC_Program_Run run = run_;
    if (Follow(candidate, without, run)) return read;  // the builder would write a beam line instead
    if (!Written_As_Read(block_, step.CodeDirectStrings)) return read;
    step.CodeDirectStrings = stripped;
    return without;
}

void Beam_Code_Takeoff::Settle(Settled settled) {
    steps_.push_back(std::move(settled.Step));
    lines_.push_back(settled.Line);
}

void Beam_Code_Takeoff::Settle_Held(const Laser_Data_Type& step, const Block_Setting& read) {
    // The held line is the builder's own when it writes it before this
    // step, from the beam as it stands without it.
    const std::string* held_code = Beam_Line_Of(d_, Held()->Step);
    NC_Program_Run run = run_;
    // Only a typed step may hold codes to take out: a copy of it is tried.
    std::optional<Laser_Data_Type> typed;
    Block_Setting next_read = read;
    if (step.CodeDirectInput) next_read = Take_Codes_Out_Of_Block(typed.emplace(step), read);
    const std::string* line_before = Follow(typed ? *typed : step, next_read, run);
    if (line_before && held_code && *line_before == *held_code) {
        // Taken off. Where the builder's run after the step does not hold
        // the code as the program's own, a block the job does not draw may
        // yet need it back.
        const Program_Beam code = held_code == &d_.BeamON_NC_Code ? Program_Beam::On : Program_Beam::Off;
        if (run.Program != code || !run.Program_By_Code) {
            held_at_ = 1 - held_at_;
            taken_off_ = Taken_Off{steps_.size(), run.Program, run.Program_By_Code};
        }
    } else {
        Follow(Held()->Step, {}, run_);
        Settle(std::move(*Held()));
    }
    Held().reset();
}

void Beam_Code_Takeoff::Keep_Program_Beam(const Laser_Data_Type& step, int32_t line, const Block_Setting& setting,
                                          Program_Beam program) {
    // Past the program's end every block is written as it stands.
    if (run_.Ended) return;
    NC_Program_Run trial = run_;
    Follow(step, setting, trial);
    const bool on = program == Program_Beam::On;
    const Beam_State given = trial.Beam_At_Block;
    if (on ? given == Beam_State::On : given == Beam_State::Off || given == Beam_State::Off_Unwritten) return;
    const std::string& code = on ? d_.BeamON_NC_Code : d_.BeamOFF_NC_Code;
    if (taken_off_ && Beam_Line_Of(d_, Taken_Line()->Step) == &code) {
        // The line taken off was the program's own: it goes back where it
        // stood, where the builder writes it as the program did, and from
        // there on the program's beam is its code.
        const auto at = static_cast<std::ptrdiff_t>(taken_off_->At);
        steps_.insert(steps_.begin() + at, std::move(Taken_Line()->Step));
        lines_.insert(lines_.begin() + at, Taken_Line()->Line);
        taken_off_.reset();
        run_.Program = program;
        run_.Program_By_Code = true;
        return;
    }
    // The program's beam code, kept before the step as a step of its own.
    Settled kept{make_code_step_(code, step), line};
    Follow(kept.Step, {}, run_);
    Settle(std::move(kept));
}

void Beam_Code_Takeoff::Take(Laser_Data_Type step, int32_t line, const Block_Setting& read) {
    if (Held()) Settle_Held(step, read);
    if (Beam_Line_Of(d_, step)) {
        Held() = Settled{std::move(step), line};
        return;
    }
    const Block_Setting setting = Take_Codes_Out_Of_Block(step, read);
    // A typed block the job does not draw keeps the program's beam: the
    // beam before it, or the codes it holds itself. One that moves runs
    // with it, and one that does not leaves it to what runs after it, a
    // jump's target among them.
    if (step.CodeDirectInput && !Draws_A_Cut(step) && !Draws_A_Move(step) && read.Motion) {
        const Block_Beam_Codes& own = read.Motion->Codes;
        const Program_Beam program = !own.Found ? read.Program : own.On ? Program_Beam::On : Program_Beam::Off;
        if (program == Program_Beam::On || program == Program_Beam::Off)
            Keep_Program_Beam(step, line, setting, program);
    }
    Follow(step, setting, run_);
    Settle({std::move(step), line});
    // Once the program's beam has changed, the line taken off no longer
    // stands for it.
    if (taken_off_ && (run_.Program != taken_off_->After || run_.Program_By_Code != taken_off_->After_By_Code))
        taken_off_.reset();
}

void Beam_Code_Takeoff::Finish() {
    if (!Held()) return;
    // ... unless the job ended the program: the block that did saw to the
    // beam.
    NC_Program_Run run = run_;
    const bool builders_last_line =
        Beam_Line_Of(d_, Held()->Step) == &d_.BeamOFF_NC_Code && Beam_Line_After_Job(d_, run) != nullptr;
    if (!builders_last_line) {
        Follow(Held()->Step, {}, run_);
        Settle(std::move(*Held()));
    }
    Held().reset();
}

}  // namespace marvok
