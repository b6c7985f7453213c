#include "engine/nc/nc_beam_takeoff.h"

#include <algorithm>
#include <utility>

#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_course.h"
#include "engine/nc/nc_jump_targets.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_text_step.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

std::string_view Without_End_Mark(std::string_view text) {
    if (!text.empty() && text.back() == ';') text.remove_suffix(1);
    return text;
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

// Whether what a block needs of the beam hangs on the program's truth the
// paths bring it (see Need_Of_Block).
bool Need_Hangs_On_Truth(const Block_Beam_Facts& facts, bool runs_on) {
    using Kind = Block_Beam_Facts::Kind;
    if (facts.Of == Kind::Runs_Nothing) return false;
    if (runs_on) return true;
    if (facts.Of == Kind::Drawn || facts.Codes.Found || facts.Lit || facts.Drawn_Move) return false;
    return facts.Follows_Program || facts.End == Program_End_Kind::Ends;
}

}  // namespace

void Beam_Code_Takeoff::Take(Laser_Data_Type step, int32_t line, Reading reading) {
    steps_.push_back(std::move(step));
    lines_.push_back(line);
    readings_.push_back(std::move(reading));
}

// The codes of the steps read, judged on the course of the job that keeps
// them all: the job the program read is, as the builder would write it.
struct Beam_Code_Takeoff::Judge {
    // A beam line before a block a path reaches, or one before a block no
    // path reaches (which the builder writes following the truth in the
    // order the blocks stand), and the codes of a typed block.
    // The codes after a typed block's ";" the builder writes there where
    // the editor's beam holds (see Write_Tail_Switches). The codes of a
    // "/" line the builder writes into it where the editor's beam holds
    // (see Write_Skipped_Switches).
    enum Candidate : uint8_t { None, Line_Before, Line_In_Order, In_Skipped, In_Block, In_Tail };

    Judge(Beam_Code_Takeoff& t, const Course_Lines& lines)
        : d(t.d_), t(t), lines(lines), n(t.steps_.size()), course(t.d_, lines, Facts(), lines.Own_Beam()) {}

    std::vector<Block_Beam_Facts> Facts() {
        facts.resize(n);
        line_code.assign(n, nullptr);
        Program_Progress progress;
        uint8_t tails = 0;
        const bool tail_codes = lines.Has_Tail_Codes();
        const bool any_skipped = lines.Has_Skipped_Lines();
        for (std::size_t k = 0; k < n; ++k) {
            const Laser_Data_Type& step = t.steps_[k];
            // The reading told what each typed block does, and its line
            // where it ends the program: its text is not looked at again.
            // A "/" line's moves are read from its block.
            if (any_skipped && k < lines.Size() && lines[k].Skippable) [[unlikely]]
                Skipped_Line_Facts(k, progress);
            else
                facts[k] = Beam_Facts_Of_Block(d, step, step.CodeDirectStrings, Reading_Setting(k, false), progress);
            // A line holding one beam code alone, with no number left that
            // a jump or call names.
            if (step.CodeDirectInput && !step.ReferenceDirectInput && facts[k].Codes.Found &&
                Leading_Sequence_Digits(d, step.CodeDirectStrings).empty())
                line_code[k] = Beam_Code_Alone(d, Without_End_Mark(step.CodeDirectStrings));
            // Codes after a ";" leave the beam unknown, as read.
            if (tail_codes && facts[k].Beam_Unknown_After && k < lines.Size() && lines[k].Tail_Codes &&
                step.CodeDirectInput && !step.ReferenceDirectInput) [[unlikely]]
                Tail_Candidate(k, progress);
            tails |= facts[k].Tail;
        }
        any_tail = (tails & Block_Beam_Facts::Tail_Bits) != 0;
        return facts;
    }

    // A typed block whose codes after its ";" are those the builder
    // writes there, where the block needs the editor's beam: the block is
    // what it does without them, with those codes written.
    void Tail_Candidate(std::size_t k, Program_Progress progress) {
        const std::string& text = t.steps_[k].CodeDirectStrings;
        const std::size_t end = Normalized_Block(text).Block_End();
        if (end >= text.size() || !Tail_Codes_Are_Builders(d, std::string_view(text).substr(end))) return;
        Laser_Data_Type bare = t.steps_[k];
        bare.CodeDirectStrings = text.substr(0, end) + Tail_Without_Codes(d, std::string_view(text).substr(end));
        const Block_Setting setting = Reading_Setting(k, true);
        Block_Beam_Facts of = Beam_Facts_Of_Block(d, bare, bare.CodeDirectStrings, setting, progress);
        if (of.Tail == 0 || !of.Follows_Program || of.Editor == Beam_Need::Any) return;
        std::string written = bare.CodeDirectStrings;
        Write_Tail_Switches(d, written, setting.Motion_In_Force, of.Editor == Beam_Need::Lit, scratch);
        if (written != text) return;
        of.Tail |= Block_Beam_Facts::Tail_Written_Bit;
        facts[k] = of;
        if (tail_bare.empty()) tail_bare.resize(n);
        tail_bare[k] = std::move(bare.CodeDirectStrings);
    }

    // What the reading told of step k, for the beam rule; `without_codes`:
    // of the block without its codes, which is read again.
    Block_Setting Reading_Setting(std::size_t k, bool without_codes) const {
        Block_Setting setting;
        setting.Line = k < lines.Size() ? &lines[k] : nullptr;
        const Laser_Data_Type& step = t.steps_[k];
        if (!step.CodeDirectInput) {
            // A "/" line's moves run by the motion in force there.
            if (step.ReferenceDirectInput && setting.Line && setting.Line->Skippable) [[unlikely]] {
                setting.Motion_In_Force = &Motion_Word_Of(t.readings_[k].Motion_In_Force);
                setting.Motion_In_Force = Skipped_Line_Motion(d, setting);
            }
            return setting;
        }
        const Reading& read = t.readings_[k];
        setting.Feed_In_Force = read.Feed_In_Force && step.Operation == Op_Straight_Move;
        setting.Motion = read.Motion && !without_codes ? &*read.Motion : nullptr;
        setting.Motion_In_Force = &Motion_Word_Of(read.Motion_In_Force);
        setting.Program = read.Program;
        setting.Arc_Centre_Absolute = read.Arc_Centre_Absolute;
        return setting;
    }

    // The table's word of a motion in force (see Reading), or none.
    const std::string& Motion_Word_Of(int16_t motion) const {
        static const std::string other_motion;
        return motion >= 0 ? Motion_Code_Word(d, motion) : other_motion;
    }
    // The text a typed or reference step holds.
    static std::string& Text_Of(Laser_Data_Type& step) {
        return step.CodeDirectInput ? step.CodeDirectStrings : step.ReferenceDirectStrings;
    }
    // A "/" line's facts, read from its block; one holding the builder's
    // codes after its ";" read for them.
    [[gnu::noinline]] void Skipped_Line_Facts(std::size_t k, Program_Progress& progress) {
        facts[k] = Beam_Facts_Of_Block(d, t.steps_[k], Written_Block(t.steps_[k]), Reading_Setting(k, false), progress);
        if (lines[k].Skipped_Moves && facts[k].Skipped() == Beam_Need::Any) Skipped_Tail_Read(k);
    }
    // A "/" line holding the codes the builder writes after its ";" (see
    // Write_Skipped_Switches), read back: the beam its moves there leave,
    // as the builder wrote them.
    void Skipped_Tail_Read(std::size_t k) {
        std::optional<Bare_Skipped_Line> bare = Without_Builder_Codes(k);
        if (!bare || bare->Of.Skipped() == Beam_Need::Any || !bare->Of.Moves_After_Semicolon()) return;
        Write_Skipped_Switches(d, bare->Of, lines[k].Codes.Found, bare->Setting.Motion_In_Force, bare->Written,
                               scratch);
        if (bare->Written == Written_Block(t.steps_[k]))
            facts[k].Tail = static_cast<uint8_t>((bare->Of.Tail & Block_Beam_Facts::Tail_Bits) |
                                                 Block_Beam_Facts::Tail_Written_Bit);
    }
    // A "/" line whose codes are those the builder writes into it, where
    // the paths bring it the beam as read: the line is what it does
    // without them, with those codes written (see Write_Skipped_Switches).
    void Skipped_Candidate(std::size_t b) {
        std::optional<Bare_Skipped_Line> bare = Without_Builder_Codes(b);
        if (!bare || bare->Of.Skipped() == Beam_Need::Any) return;
        const Beam_Set at = Beam_Before_Skipped_Line(bare->Of, course.Beam_At(b));
        Write_Skipped_Switches(d, bare->Of, Switches_Skipped_Move(bare->Of, at), bare->Setting.Motion_In_Force,
                               bare->Written, scratch);
        if (bare->Written != Written_Block(t.steps_[b])) return;
        candidate[b] = In_Skipped;
        dropped[b] = bare->Of;
        stripped_at[b] = static_cast<int32_t>(stripped.size());
        stripped.push_back(std::move(bare->Without));
    }
    // A "/" line read without the codes the builder writes into it (see
    // Skipped_Line_Without_Codes): its text so, the block written of it
    // before the beam is seen to, and what that block does; none where the
    // line holds no such code.
    struct Bare_Skipped_Line {
        std::string Without, Written;
        Block_Setting Setting;
        Block_Beam_Facts Of;
    };
    std::optional<Bare_Skipped_Line> Without_Builder_Codes(std::size_t k) {
        Laser_Data_Type bare = t.steps_[k];
        std::string& text = Text_Of(bare);
        Bare_Skipped_Line line{Skipped_Line_Without_Codes(d, text), {}, Reading_Setting(k, true), {}};
        if (line.Without == text) return std::nullopt;
        text = line.Without;
        Program_Progress progress;
        line.Written = Written_Block(bare);
        line.Of = Beam_Facts_Of_Block(d, bare, line.Written, line.Setting, progress);
        return line;
    }
    // Whether the builder, writing the job without the beam line c and the
    // codes of the "/" line after it, writes the line back: the beam put
    // off before the line, where the paths bring it the truth `truth`.
    bool Skipped_Line_Before_Written_Back(std::size_t c, Truth_Set truth) const {
        const std::size_t b = c + 1;
        const Beam_Set arriving = static_cast<Beam_Set>(Passing_Without(c) | course.Beam_Landing_At(c) |
                                                        course.Beam_Landing_At(b));
        return line_code[c] == &d.BeamOFF_NC_Code && Skipped_Moves_Need_Beam(dropped[b], truth) &&
               Darkens_Before_Skipped_Line(dropped[b], arriving);
    }

    // The block the builder writes for the step, before it sees to the beam.
    std::string& Written_Block(const Laser_Data_Type& step) {
        if (step.CodeDirectInput || step.ReferenceDirectInput) Text_Step_Block(d, step, block);
        else block = Step_Motion_Word(d, step);  // the builder looks at the first word of a step's block alone
        return block;
    }

    // The codes the builder may write back: a beam line before a block the
    // run comes to from it alone, and the codes in a typed block. Judged on
    // the beam alone here; on the truth once the truth every job the
    // takeoff may leave brings is known.
    void Find_Candidates() {
        candidate.assign(n, None);
        dropped.assign(n, Block_Beam_Facts{});
        stripped_at.assign(n, -1);
        stripped.clear();
        for (std::size_t b = 0; b < n; ++b)
            if (!line_code[b] && course.Beam_At(b) != 0) In_Block_Candidate(b);
        if (lines.Has_Skipped_Lines()) [[unlikely]]
            for (std::size_t b = 0; b < n && b < lines.Size(); ++b)
                if (lines[b].Skippable && lines[b].Skipped_Moves && course.Beam_At(b) != 0) Skipped_Candidate(b);
        for (std::size_t b = 0; b < tail_bare.size(); ++b)
            if (facts[b].Tail_Written() && !lines[b].Skippable && course.Beam_At(b) != 0) {
                candidate[b] = In_Tail;
                dropped[b] = facts[b];
            }
        for (std::size_t c = 0; c < n; ++c) {
            if (!line_code[c]) continue;
            dropped[c].Of = Block_Beam_Facts::Kind::Typed;
            const bool reached = course.Beam_At(c) != 0;
            if (c + 1 == n) {
                if (reached && After_Job_Candidate(c)) candidate[c] = Line_Before;
                continue;
            }
            if (!Line_Candidate(c)) continue;
            const std::size_t b = c + 1;
            const Block_Beam_Facts& of = candidate[b] == In_Block ? dropped[b] : facts[b];
            if (reached) candidate[c] = Line_Before;
            else if (course.Beam_Straight_At(b) == 0 && course.Beam_Through_At(b) == 0 && of.Follows_Program)
                candidate[c] = Line_In_Order;
        }
    }

    // A beam line before block c + 1, which every path through it comes to
    // next: in the run, or in a program that runs only where called. A "/"
    // line that jumps may have one the builder writes to settle where it
    // lands (see NC_Course::Line_Settling_Landings).
    bool Line_Candidate(std::size_t c) const {
        const std::size_t b = c + 1;
        return lines[b].Stands_Apart == lines[c].Stands_Apart && !line_code[b] &&
               (facts[b].Of != Block_Beam_Facts::Kind::Runs_Nothing ||
                (lines[b].Skippable && lines[b].Jumps_Count > 0) || candidate[b] == In_Skipped);
    }
    // What the paths that pass line c bring block c + 1 without the line:
    // what they bring the line.
    Beam_Set Passing_Without(std::size_t c) const {
        const std::size_t b = c + 1;
        Beam_Set arriving = 0;
        if (course.Beam_Straight_At(b)) arriving |= course.Beam_Run_At(c);
        if (course.Beam_Through_At(b)) arriving |= course.Beam_Body_At(c);
        return arriving;
    }
    // What the paths that land on line c, or on block b, bring the block
    // for the builder to switch for: none where each path's motion
    // decides what b needs (see NC_Course::Splits_Need), where the
    // paths bring the truth `truth`.
    Beam_Set Landing_At(std::size_t c, std::size_t b, Truth_Set truth) const {
        const Beam_Set at_b = course.Splits_Need(b, truth) ? Beam_Set{0} : course.Beam_Landing_At(b);
        return static_cast<Beam_Set>((c == b ? 0 : course.Beam_Landing_At(c)) | at_b);
    }
    // The beam line after the job's last block: the builder writes the
    // beam-off there where the beam may be on.
    bool After_Job_Candidate(std::size_t c) const {
        return line_code[c] == &d.BeamOFF_NC_Code && !course.Landed_On(c) && !course.May_Be_Landed_On(c) &&
               (course.Beam_At(c) & (Beam_Bit::On | Beam_Bit::Unknown)) != 0;
    }
    // The codes of a typed block that holds more: the block without them.
    void In_Block_Candidate(std::size_t b) {
        const Laser_Data_Type& step = t.steps_[b];
        if (!facts[b].Codes.Found || !step.CodeDirectInput || step.ReferenceDirectInput || lines[b].Tail_Codes) return;
        bool found = false;
        std::string without = Without_Beam_Codes(d, step.CodeDirectStrings, found);
        if (!found || Without_End_Mark(without).empty()) return;
        Laser_Data_Type bare = step;
        bare.CodeDirectStrings = std::move(without);
        Program_Progress progress;
        dropped[b] = Beam_Facts_Of_Block(d, bare, Written_Block(bare), Reading_Setting(b, true), progress);
        stripped_at[b] = static_cast<int32_t>(stripped.size());
        stripped.push_back(std::move(bare.CodeDirectStrings));
        candidate[b] = In_Block;
    }

    // Whether the builder, writing the job without the code of candidate
    // c, writes it back at that very place, where the paths bring the
    // truth `truth` to the block.
    bool Written_Back(std::size_t c, Truth_Set truth) {
        if (candidate[c] == Line_Before && c + 1 == n) return true;
        const bool line = candidate[c] != In_Block;
        const std::size_t b = line ? c + 1 : c;
        const Block_Beam_Facts& of = line ? facts[b] : dropped[b];
        const bool runs_on = course.Runs_On(line ? c : b);
        const Beam_Need need = Need_Of_Block(of, truth, runs_on);
        if (line) {
            // The beam put off before a "/" line whose codes the builder
            // writes into it.
            if (candidate[b] == In_Skipped) [[unlikely]]
                return Skipped_Line_Before_Written_Back(c, truth);
            // Without the line, the block stands where it stood: a call
            // entering a program's body there enters at the block; the
            // paths landing on the block land there still.
            // A step drawn from its figure takes a code on a line of its own
            // but where it goes into the block: which word it goes before
            // is not asked.
            const Laser_Data_Type& step = t.steps_[b];
            if (step.CodeDirectInput || step.ReferenceDirectInput) Written_Block(step);
            else block.clear();
            const Beam_Switch written =
                Write_Beam_Switch(d, of, need, Passing_Without(c), Landing_At(c, b, truth),
                                  course.May_Be_Landed_On(c) || course.May_Be_Landed_On(b), runs_on, block, scratch);
            // A jump or a call of the block lands where the paths landing
            // must be made to agree.
            const NC_Course::Settling_Line settling = course.Line_Settling_Landings(b, Passing_Without(c), &job_now);
            if (settling.Settles) return settling.Line == line_code[c];
            return written.Switched && written.Line == line_code[c] && !written.Into_Block;
        }
        Laser_Data_Type bare = t.steps_[b];
        bare.CodeDirectStrings = Stripped(b);
        std::string& written_block = Written_Block(bare);
        const Beam_Switch written =
            Write_Beam_Switch(d, of, need, static_cast<Beam_Set>(course.Beam_Straight_At(b) | course.Beam_Through_At(b)),
                              Landing_At(b, b, truth), course.May_Be_Landed_On(b), runs_on, written_block, scratch);
        return written.Switched && !written.Line && Written_As_Read(written_block, t.steps_[b].CodeDirectStrings);
    }

    // Whether the builder, writing the job without the beam line c and the
    // codes of the block after it, writes both back: the beam put off on
    // the line, and the code put into the block (see Write_Beam_Switch).
    bool Pair_Written_Back(std::size_t c, Truth_Set truth) {
        const std::size_t b = c + 1;
        const bool runs_on = course.Runs_On(c);
        const Beam_Need need = Need_Of_Block(dropped[b], truth, runs_on);
        Laser_Data_Type bare = t.steps_[b];
        bare.CodeDirectStrings = Stripped(b);
        std::string& written_block = Written_Block(bare);
        const Beam_Switch written =
            Write_Beam_Switch(d, dropped[b], need, Passing_Without(c), Landing_At(c, b, truth),
                              course.May_Be_Landed_On(c) || course.May_Be_Landed_On(b), runs_on, written_block, scratch);
        return written.Switched && written.Line == line_code[c] &&
               Written_As_Read(written_block, t.steps_[b].CodeDirectStrings);
    }

    // What the builder judges of the beam at block u of these facts, where
    // the paths bring the truth `truth` (the job asked `job`): what the
    // block needs, whether it switches for it, and the line it writes for
    // the paths that land where u jumps or calls (see
    // NC_Course::Line_Settling_Landings). As Switch_Beam_For_Block judges.
    struct Builder_Beam {
        Beam_Need Need = Beam_Need::Any;
        bool Switched = false;
        const std::string* Settling = nullptr;
        bool operator==(const Builder_Beam&) const = default;
    };
    [[gnu::always_inline]] Builder_Beam Beam_Of(std::size_t u, const Block_Beam_Facts& of, Truth_Set truth,
                                                const NC_Course::Job_Asked* job) const {
        Builder_Beam beam;
        const Beam_Set arriving = course.Beam_At(u);
        if (arriving == 0) return beam;
        const NC_Course::Settling_Line settling = course.Line_Settling_Landings(u, arriving, job);
        beam.Settling = settling.Line;
        if (settling.Settles && settling.Lit) {
            beam.Need = Beam_Need::Lit;
            beam.Switched = settling.Line != nullptr;
            return beam;
        }
        beam.Need = Need_Of_Block(of, truth, course.Runs_On(u));
        beam.Switched = Must_Switch(of, beam.Need,
                                    course.Splits_Need(u, truth)
                                        ? static_cast<Beam_Set>(course.Beam_Straight_At(u) | course.Beam_Through_At(u))
                                        : arriving);
        return beam;
    }
    // What the builder writes at block u: the code before or in it, or a
    // line settling landings, or none.
    using Written = std::pair<const std::string*, const std::string*>;
    Written Written_For(const Builder_Beam& beam) const {
        const std::string* code = !beam.Switched                 ? nullptr
                                  : beam.Need == Beam_Need::Lit ? &d.BeamON_NC_Code
                                                                 : &d.BeamOFF_NC_Code;
        return {code, beam.Settling};
    }
    // In line at each caller, as Beam_Of: each look asks it of most blocks.
    [[gnu::always_inline]] Written Written_At(std::size_t u, Truth_Set truth,
                                              const NC_Course::Job_Asked* job = nullptr) const {
        return Written_For(Beam_Of(u, facts[u], truth, job));
    }
    // ... for the job as read, which every look asks again: judged once.
    [[gnu::always_inline]] Written Written_As_Read_At(std::size_t u) {
        if (as_read_known.empty()) {
            as_read_known.assign(n, 0);
            as_read_written.resize(n);
        }
        if (!as_read_known[u]) {
            as_read_written[u] = Written_At(u, course.Truth_At(u));
            as_read_known[u] = 1;
        }
        return as_read_written[u];
    }

    // Whether block u is one a candidate's code goes back into or before.
    // A "/" line's codes switch nothing for a block.
    bool Into_Block(std::size_t u) const { return candidate[u] >= In_Block; }
    bool Written_Back_Here(std::size_t u) const {
        return Into_Block(u) || (u > 0 && (candidate[u - 1] == Line_Before || candidate[u - 1] == Line_In_Order));
    }
    // ... among the candidates `drop` marks, where a path reaches it.
    bool Written_Back_Here(std::size_t u, const std::vector<uint8_t>& drop) const {
        return (drop[u] && Into_Block(u)) ||
               (u > 0 && drop[u - 1] && candidate[u - 1] == Line_Before);
    }

    // The lines the builder writes, following the truth in the order the
    // blocks stand, before the blocks no path from the line before reaches
    // (see Follow_Truth_In_Order), where the lines `drop` marks do without
    // their codes and the paths bring the truth `truth`.
    std::vector<const std::string*> Written_In_Order(const std::vector<uint8_t>& drop, bool own_beam,
                                                     const std::vector<Truth_Set>& truth,
                                                     const NC_Course::Job_Asked* job) const {
        std::vector<const std::string*> written(n, nullptr);
        NC_Program_Run run = NC_Program_Run::Start(own_beam);
        if (job) beam_now.resize(n);
        for (std::size_t u = 0; u < n; ++u) {
            const Block_Beam_Facts& of = drop[u] ? dropped[u] : facts[u];
            const Beam_Set arriving = course.Beam_At(u);
            const bool runs_on = course.Runs_On(u);
            Builder_Beam beam = Beam_Of(u, of, truth[u], job);
            if (job) beam_now[u] = beam;
            if (Written_Back_Here(u, drop)) beam.Switched = true;
            written[u] = Follow_Truth_In_Order(d, of, &lines[u], course.Beam_Straight_At(u), course.Beam_Through_At(u),
                                               arriving, beam.Need, beam.Switched, runs_on, run);
        }
        return written;
    }

    // The codes that stay after all, for the truth: each the last code a
    // path passes before a block the builder would write otherwise.
    void Keep_Last_Codes(const std::vector<std::size_t>& otherwise) {
        std::vector<uint8_t> stop(n, 0), wanted(n, 0), found;
        for (std::size_t k = 0; k < n; ++k) {
            const Block_Beam_Facts& f = facts[k];
            wanted[k] = candidate[k] != None;
            stop[k] = !wanted[k] && (f.Codes.Found || f.Codes.Off_After || f.Beam_Unknown_After ||
                                     (f.Calls && !course.Calls_Held_Body(k)));
        }
        course.Find_Last_Passed(otherwise, stop, wanted, found);
        for (std::size_t k = 0; k < n; ++k)
            if (found[k]) candidate[k] = None;
    }

    // Whether the job keeps a code of its own once the candidates are
    // taken off: it switches its own beam still.
    bool Code_Left() const {
        for (std::size_t k = 0; k < n; ++k) {
            if (candidate[k] == None && (facts[k].Codes.Found || facts[k].Codes.Off_After)) return true;
            if (candidate[k] == In_Block && dropped[k].Codes.Off_After) return true;
        }
        // ... or codes after a ";", which few programs hold.
        if (lines.Has_Tail_Codes()) [[unlikely]]
            for (std::size_t k = 0; k < n; ++k)
                if (lines[k].Tail_Codes && candidate[k] != In_Tail) return true;
        // ... and a "/" line's.
        if (lines.Has_Skipped_Lines()) [[unlikely]]
            for (std::size_t k = 0; k < n; ++k)
                if (lines[k].Skippable && (lines[k].Codes.Found || lines[k].Codes.Off_After) && candidate[k] != In_Skipped)
                    return true;
        return false;
    }

    // One look at the job without the codes still taken off, with the
    // truth it then brings each block: the codes the builder would not
    // write back stay, and so does the last code a path passes before a
    // block the builder would write otherwise. True where any stays.
    bool Keep_What_The_Job_Needs() {
        // Where no code of the program's would be left, the job no longer
        // switches its own beam: the editor's beam is then its truth.
        const bool own_beam = lines.Own_Beam() && Code_Left();
        std::vector<uint8_t> drop(n, 0);
        for (std::size_t k = 0; k < n; ++k) drop[k] = candidate[k] != None;
        const std::vector<Truth_Set> truth = course.Truth_Of(drop, dropped, own_beam);
        job_now = {&drop, &dropped, &truth};
        bool kept = false;
        // Before a block no path from the line before reaches, the builder
        // keeps the truth the job's codes give it in their order.
        const std::vector<const std::string*> in_order =
            in_order_matters ? Written_In_Order(drop, own_beam, truth, &job_now) : as_read_in_order;
        for (std::size_t c = 0; c < n; ++c) {
            if (candidate[c] == None) continue;
            // The builder writes codes after a block's ";" only where the
            // editor's beam holds.
            if (candidate[c] == In_Tail) {
                if (Only(truth[c], Truth_Bit::Unset)) continue;
                candidate[c] = None;
                kept = true;
                continue;
            }
            // ... and into a "/" line only where it holds too.
            if (candidate[c] == In_Skipped) {
                if (Skipped_Moves_Need_Beam(dropped[c], truth[c])) continue;
                candidate[c] = None;
                kept = true;
                continue;
            }
            // A beam line and the codes of the block after it, which the
            // builder writes together, go together; or the block's alone,
            // the line staying.
            const bool pair = candidate[c] == Line_Before && c + 1 < n && candidate[c + 1] == In_Block;
            if (pair && !Pair_Written_Back(c, truth[c + 1])) {
                candidate[c] = None;
                kept = true;
            }
            if (pair || (candidate[c] == In_Block && c > 0 && candidate[c - 1] == Line_Before)) continue;
            const std::size_t b = candidate[c] != In_Block && c + 1 < n ? c + 1 : c;
            if (candidate[c] == Line_In_Order ? in_order[b] == line_code[c] : Written_Back(c, truth[b])) continue;
            candidate[c] = None;
            kept = true;
        }
        std::vector<std::size_t> otherwise;
        for (std::size_t u = 0; u < n; ++u) {
            const bool gone = candidate[u] == Line_Before || candidate[u] == Line_In_Order;
            if (gone || Written_Back_Here(u) || !Need_Hangs_On_Truth(facts[u], course.Runs_On(u))) continue;
            if (course.Beam_At(u) == 0) continue;
            // Written_In_Order judged the block for this job already: no
            // code of its own is taken off here.
            const Written now = in_order_matters ? Written_For(beam_now[u]) : Written_At(u, truth[u], &job_now);
            if (now != Written_As_Read_At(u)) otherwise.push_back(u);
        }
        // Codes after a block's ";" hang on whether the editor's beam holds
        // there, whatever is written before the block.
        for (std::size_t u = 0; any_tail && u < n; ++u) {
            if (facts[u].Tail == 0 || candidate[u] == In_Tail || course.Beam_At(u) == 0) continue;
            const bool runs_on = course.Runs_On(u);
            const Truth_Set was = course.Truth_At(u);
            if (Writes_Tail_Switches(facts[u], Need_Of_Block(facts[u], was, runs_on), was) !=
                Writes_Tail_Switches(facts[u], Need_Of_Block(facts[u], truth[u], runs_on), truth[u]))
                otherwise.push_back(u);
        }
        // Where it would write otherwise there, the last code before the
        // block stays.
        std::size_t last_code = n;
        for (std::size_t u = 0; u < n; ++u) {
            const bool written_back_here = u > 0 && candidate[u - 1] == Line_In_Order;
            if (!written_back_here && in_order[u] != as_read_in_order[u] && last_code < n && candidate[last_code] != None) {
                candidate[last_code] = None;
                kept = true;
            }
            if (facts[u].Codes.Found || facts[u].Codes.Off_After) last_code = u;
        }
        if (!otherwise.empty()) {
            const std::size_t before = std::count(candidate.begin(), candidate.end(), None);
            Keep_Last_Codes(otherwise);
            kept = kept || static_cast<std::size_t>(std::count(candidate.begin(), candidate.end(), None)) != before;
            // A job that no longer switches its own beam, with no candidate
            // a path passes last: the last code stays, the program's own.
            if (!own_beam && !Code_Left())
                for (std::size_t k = n; k-- > 0;)
                    if (candidate[k] != None) {
                        candidate[k] = None;
                        kept = true;
                        break;
                    }
        }
        return kept;
    }

    void Decide() {
        Find_Candidates();
        if (std::none_of(candidate.begin(), candidate.end(), [](uint8_t c) { return c != None; })) return;
        // The builder follows the truth in the order the blocks stand only
        // before a block no path from the line before reaches.
        for (std::size_t u = 0; u < n && !in_order_matters; ++u)
            in_order_matters = course.Beam_Straight_At(u) == 0 && course.Beam_Through_At(u) == 0 &&
                               (facts[u].Follows_Program || (candidate[u] == In_Block && dropped[u].Follows_Program));
        const std::vector<uint8_t> none(n, 0);
        if (in_order_matters)
            as_read_in_order =
                Written_In_Order(none, lines.Own_Beam(), course.Truth_Of(none, dropped, lines.Own_Beam()), nullptr);
        else as_read_in_order.assign(n, nullptr);
        // Each look keeps codes and takes none back: the looks end, most
        // often after the first. A program whose codes each keep the next
        // one in turn keeps every code a block that hangs on the truth may
        // be reached from, after a few.
        constexpr int Most_Looks = 6;
        for (int look = 0; look < Most_Looks; ++look)
            if (!Keep_What_The_Job_Needs()) return;
        std::vector<std::size_t> hangs;
        for (std::size_t u = 0; u < n; ++u)
            if (Need_Hangs_On_Truth(facts[u], course.Runs_On(u))) hangs.push_back(u);
        Keep_Last_Codes(hangs);
        for (std::size_t c = 0; c + 1 < n; ++c)
            if (candidate[c] == Line_Before && Need_Hangs_On_Truth(facts[c + 1], course.Runs_On(c))) candidate[c] = None;
        while (Keep_What_The_Job_Needs()) {
        }
    }

    // The job's steps: the lines taken off left out, the blocks whose codes
    // are taken out without them.
    void Emit() {
        std::size_t kept = 0;
        for (std::size_t k = 0; k < n; ++k) {
            if (candidate[k] == Line_Before || candidate[k] == Line_In_Order) continue;
            if (candidate[k] >= In_Skipped) {
                if (candidate[k] == In_Tail) t.steps_[k].CodeDirectStrings = std::move(tail_bare[k]);
                else Text_Of(t.steps_[k]) = std::move(stripped[static_cast<std::size_t>(stripped_at[k])]);
            }
            if (kept != k) {
                t.steps_[kept] = std::move(t.steps_[k]);
                t.lines_[kept] = t.lines_[k];
            }
            ++kept;
        }
        t.steps_.resize(kept);
        t.lines_.resize(kept);
    }

    const Definition& d;
    Beam_Code_Takeoff& t;
    const Course_Lines& lines;
    const std::size_t n;
    std::string block, scratch;
    // What each step does to the beam as read; the code a beam line holds.
    std::vector<Block_Beam_Facts> facts;
    std::vector<const std::string*> line_code;
    // A block's text without the codes after its ";", where they are the
    // builder's (see Tail_Candidate).
    std::vector<std::string> tail_bare;
    bool any_tail = false;  // a block moves after its ";" with the editor's beam
    NC_Course course;
    // The codes that may be the builder's, and each line as the job holds
    // it without them: the facts, and a block's text.
    std::vector<uint8_t> candidate;
    std::vector<Block_Beam_Facts> dropped;
    std::vector<int32_t> stripped_at;
    std::vector<std::string> stripped;
    const std::string& Stripped(std::size_t b) const { return stripped[static_cast<std::size_t>(stripped_at[b])]; }
    // The job being judged: the codes it takes off, and the truth it
    // brings each line.
    NC_Course::Job_Asked job_now;
    bool in_order_matters = false;
    // What the builder writes in the order the blocks stand for the job
    // read, every code kept.
    std::vector<const std::string*> as_read_in_order;
    // What the builder judges at each block for the job being judged, as
    // Written_In_Order found it; and at each block of the job as read.
    mutable std::vector<Builder_Beam> beam_now;
    std::vector<uint8_t> as_read_known;
    std::vector<Written> as_read_written;
};

void Beam_Code_Takeoff::Finish(const Course_Lines& lines) {
    if (steps_.empty()) return;
    Judge judge(*this, lines);
    judge.Decide();
    visited_ += judge.course.Visited();
    judge.Emit();
    readings_.clear();
}

}  // namespace marvok
