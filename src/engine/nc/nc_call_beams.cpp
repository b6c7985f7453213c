#include "engine/nc/nc_call_beams.h"

#include <algorithm>
#include <string>

#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_called_programs.h"
#include "engine/nc/nc_jump_targets.h"
#include "engine/nc/nc_line_tail.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_program_lines.h"
#include "engine/nc/nc_word_classes.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

using Found_Body = std::pair<int32_t, Body_Leaves>;

// A number as its digits name it, leading zeros aside; -1 for no digits or
// more than nine.
int32_t Number_Of(std::string_view digits) {
    if (digits.empty() || digits.size() > 9) return -1;
    int32_t number = 0;
    for (const char c : digits) number = number * 10 + (c - '0');
    return number;
}

// Whether a word of the block ends a body: M99, the program's end, or the
// tape's.
bool Ends_Body(const Block_Words& words) {
    for (int k = 0; k < words.Count; ++k) {
        const Word_Kind kind = words.List[static_cast<std::size_t>(k)].Kind;
        if (kind == Word_Kind::Jump_With_P || kind == Word_Kind::Program_End || kind == Word_Kind::Percent) return true;
    }
    return false;
}

// What one line of a body does to the beam and the motion the body leaves.
struct Body_Line {
    Block_Beam_Codes Codes;  // its beam codes, the last of which holds
    // The motion word it puts in force (Body_Motion_Unknown for one the
    // table does not write, or one after its ";").
    int16_t Motion = Body_Motion_Unchanged;
    bool Ends = false;       // the body ends with it
    // The beam after it cannot be told: it calls, a beam code or a call
    // stands after its ";", or it branches (which line runs next is not
    // known).
    bool Unknown = false;
};

Body_Line Follow_Body_Line(const Definition& d, std::string_view text, const Normalized_Block& normalized) {
    Body_Line body;
    const NC_Line line = Read_NC_Line(text, normalized.Block_End());
    // Most lines of a body neither call, nor end or branch, nor run words
    // after a ";", and many name no G word: only their beam codes count.
    if (line.Kind != NC_Line_Tail::Runs && !May_End_Program(normalized.View()) && !May_Call(d, normalized.View()) &&
        normalized.View().find('G') == std::string_view::npos) {
        body.Codes = Beam_Codes_Of_Block(d, line.Block);
        return body;
    }
    static const NC_Modal_State plain_state;
    const Block_Words words =
        Read_Block_Words(d, normalized.View(), plain_state, Program_Under_Way, line, Block_Values::Modal);
    const bool tail_codes = line.Kind == NC_Line_Tail::Runs && Beam_Codes_Of_Block(d, line.Tail).Found;
    if (words.Calls || words.Tail_Calls || tail_codes) {
        body.Unknown = true;
        return body;
    }
    body.Codes = Beam_Codes_Of_Block(d, line.Block);
    if (!words.Other_Motion.empty() || words.Tail_Names_Motion || words.Too_Many) body.Motion = Body_Motion_Unknown;
    else if (words.Motion >= 0) body.Motion = words.Motion;
    body.Ends = Ends_Body(words);
    body.Unknown = words.Ends_Program && !body.Ends;
    return body;
}

// What the program builder may write of its own into a line of the job's
// program, beside the line's own codes, as a body running through it sees
// it.
enum class Builder_Code : uint8_t {
    None,
    Unknown,  // a code the builder chooses as it writes the program
};

// One walk through a program's lines finds every body. The bodies begun
// and not yet ended run through the same lines, so each needs only how
// many beam switches had been seen when it began: where one has been seen
// since, the last one seen is what it leaves (unknown where the builder
// chooses it); else it leaves the beam unchanged. A line that ends the
// bodies, or leaves their beam unknown whatever follows, ends all of them
// at once.
class Body_Walk {
public:
    // A block's body begins at a number `landed_on` names, where it is
    // given; else at any.
    Body_Walk(const Definition& d, const Jump_Targets* landed_on) : d_(d), landed_on_(landed_on) {}

    void Line(std::string_view line, Builder_Code builder = Builder_Code::None) {
        // A line that begins no body, where none is running, is passed over
        // unread: only a line that holds an O or a ":" can be a program's
        // number.
        const int32_t block = Block_Begun_At(line);
        const bool may_be_numbered = line.find_first_of("Oo:") != std::string_view::npos;
        if (open_.empty() && block < 0 && !may_be_numbered) return;
        const Normalized_Block normalized(line);
        // Another program's number ends the bodies before its line; its
        // own begins after it.
        const int32_t program = may_be_numbered ? Number_Of(Program_Number_Digits(d_, normalized.View())) : -1;
        if (program >= 0) End_All(false);
        if (block >= 0) Begin(block, true);
        if (builder == Builder_Code::Unknown) Switch(Body_Beam::Unknown);
        if (!open_.empty() && !line.empty() && !Reference_Text_Start(d_, line)) {
            const Body_Line body = Follow_Body_Line(d_, line, normalized);
            if (body.Unknown) {
                End_All(true);
            } else {
                if (body.Codes.Found) Switch(body.Codes.On ? Body_Beam::On : Body_Beam::Off);
                if (body.Motion != Body_Motion_Unchanged) Put_In_Force(body.Motion);
                if (body.Ends) End_All(false);
            }
        }
        if (program >= 0) Begin(program, false);
    }
    // A line the builder writes itself, with the beam codes it chooses.
    void Builder_Line() {
        Switch(Body_Beam::Unknown);
        Put_In_Force(Body_Motion_Unknown);
    }

    // The bodies found, each by its number, sorted. A program's number
    // written twice names the first; a block's number that leads two lines
    // names no block the call can be told to land on.
    void Finish(std::vector<Found_Body>& programs, std::vector<Found_Body>& blocks) {
        End_All(false);
        auto by_number = [](const Ended& a, const Ended& b) {
            return a.Number != b.Number ? a.Number < b.Number : a.Begun < b.Begun;
        };
        std::sort(ended_.begin(), ended_.end(), by_number);
        for (const Ended& e : ended_) {
            std::vector<Found_Body>& found = e.Block ? blocks : programs;
            if (!found.empty() && found.back().first == e.Number) {
                if (e.Block) found.back().second = Body_Leaves{};
                continue;
            }
            found.emplace_back(e.Number, e.Leaves);
        }
    }

private:
    struct Open {
        int32_t Number;
        bool Block;
        uint32_t Begun;            // the bodies begun before it
        uint32_t Switches_Before;  // the beam switches seen before it
        uint32_t Motions_Before;   // ... and the motion words
    };
    struct Ended {
        int32_t Number;
        bool Block;
        uint32_t Begun;
        Body_Leaves Leaves;
    };

    int32_t Block_Begun_At(std::string_view line) const {
        const std::string_view digits = Leading_Sequence_Digits(d_, line);
        if (digits.empty() || (landed_on_ && !landed_on_->Names(digits))) return -1;
        return Number_Of(digits);
    }
    void Begin(int32_t number, bool block) { open_.push_back({number, block, begun_++, switches_, motions_}); }
    void Switch(Body_Beam beam) {
        ++switches_;
        last_ = beam;
    }
    void Put_In_Force(int16_t motion) {
        ++motions_;
        last_motion_ = motion;
    }
    void End_All(bool unknown) {
        for (const Open& o : open_) {
            Body_Leaves leaves;  // unknown
            if (!unknown) {
                leaves.Beam = switches_ > o.Switches_Before ? last_ : Body_Beam::Unchanged;
                leaves.Motion = motions_ > o.Motions_Before ? last_motion_ : Body_Motion_Unchanged;
            }
            ended_.push_back({o.Number, o.Block, o.Begun, leaves});
        }
        open_.clear();
    }

    const Definition& d_;
    const Jump_Targets* landed_on_;
    std::vector<Open> open_;
    std::vector<Ended> ended_;
    uint32_t begun_ = 0, switches_ = 0, motions_ = 0;
    Body_Beam last_ = Body_Beam::Unchanged;
    int16_t last_motion_ = Body_Motion_Unchanged;
};

// Where the program builder may put beam codes of its own among the job's
// blocks (see Switch_Beam_For_Block), followed step by step: before the
// program's end, around every step it writes from its figure and around
// typed code that moves, ends the program or is landed on, unless the
// block switches the beam itself; the block after a line that ends the
// program only after its ";" (a beam-off for a control that reads on).
// Past the end, and in the programs a call names written before the
// program that runs, it writes every line as it stands. A line it may
// write a code into leaves a body through it unknown: a look wider than
// the builder's own judgement, never narrower.
class Builder_Codes {
public:
    Builder_Codes(const Definition& d, const Called_Programs& calls, const Jump_Targets& landed_on)
        : d_(d), calls_(calls), targets_(landed_on), progress_(Start_Text_Progress(d)) {}

    Builder_Code At_Typed(std::string_view line) {
        if (ended_) return Builder_Code::None;
        if (Runs_On()) return Builder_Code::Unknown;
        if (line.empty() || Reference_Text_Start(d_, line)) return Builder_Code::None;
        const Normalized_Block normalized(line);
        if (!progress_.Begun && Stands_In_Called_Program(d_, normalized.View(), calls_, inside_))
            return Builder_Code::None;
        const bool own = Beam_Codes_Of_Block(d_, normalized).Found;
        const bool landed_on = Is_Jump_Target(d_, targets_, normalized.View());
        const Program_End_Kind end = Program_End_Of_Line(d_, line, normalized.View(), progress_);
        ended_ = end == Program_End_Kind::Ends;
        runs_on_ = end == Program_End_Kind::Ends_After_Its_Block;
        if (own) return Builder_Code::None;
        const bool chosen = landed_on || end != Program_End_Kind::None || May_Move_The_Tool(normalized.View()) ||
                            Moves_Another_Axis(normalized.View());
        return chosen ? Builder_Code::Unknown : Builder_Code::None;
    }
    // A step written from its figure.
    bool Writes_Codes_At_Drawn_Step() {
        if (ended_) return false;
        if (Runs_On()) return true;
        if (!progress_.Begun && inside_) return false;
        progress_ = Program_Under_Way;
        return true;
    }
    // After the last step, a beam-off line unless the job ended the program.
    bool Writes_Codes_After_Job() const { return !ended_; }

private:
    // A Z move or one of another axis alone, which the builder may switch
    // the beam for as for any motion.
    bool Moves_Another_Axis(std::string_view normalized) const {
        static const NC_Modal_State plain_state;
        return Read_Block_Words(d_, normalized, plain_state, Program_Under_Way, {}, Block_Values::Modal)
            .Names_Other_Axis;
    }
    // The block after a run-on end: the builder's last chance to write.
    bool Runs_On() {
        if (!runs_on_) return false;
        runs_on_ = false;
        ended_ = true;
        return true;
    }

    const Definition& d_;
    const Called_Programs& calls_;
    const Jump_Targets& targets_;
    Program_Progress progress_;
    bool inside_ = false;  // within a program a call names, before the one that runs
    bool ended_ = false;
    bool runs_on_ = false;
};

Body_Leaves Found(const std::vector<Found_Body>& found, int32_t number) {
    const auto at = std::lower_bound(found.begin(), found.end(), number,
                                     [](const Found_Body& f, int32_t n) { return f.first < n; });
    return at != found.end() && at->first == number ? at->second : Body_Leaves{};
}

}  // namespace

Call_Body_Beams Call_Body_Beams::Of_Text(const Definition& d, std::string_view text, const Jump_Targets* landed_on) {
    Call_Body_Beams bodies;
    bodies.d_ = &d;
    bodies.text_ = text;
    bodies.landed_on_ = landed_on;
    return bodies;
}

Call_Body_Beams Call_Body_Beams::Of_Job(const Definition& d, const Called_Programs& calls,
                                        std::optional<Jump_Targets>& landed_on) {
    Call_Body_Beams bodies;
    bodies.d_ = &d;
    bodies.job_ = true;
    bodies.job_calls_ = &calls;
    bodies.job_landed_on_ = &landed_on;
    return bodies;
}

void Call_Body_Beams::Collect() const {
    collected_ = true;
    if (!d_) return;
    const Definition& d = *d_;
    if (job_ && !*job_landed_on_) *job_landed_on_ = Job_Jump_Targets(d);
    Body_Walk walk(d, job_ ? &**job_landed_on_ : landed_on_);
    auto line = [&walk](std::string_view text) {
        walk.Line(text);
        return true;
    };
    For_Each_Text_Line(text_, line);
    if (job_) {
        // The job's own blocks, as the builder writes them: the start text,
        // every step with the codes the builder puts in or around it, the
        // end text.
        if (d.Process_Start_Write_at_nc) For_Each_Text_Line(d.Process_Start, line);
        Builder_Codes builder(d, *job_calls_, **job_landed_on_);
        const int last = std::min<int>(d.Laser_Data_Counter, Max_Laser_Data);
        for (int i = 1; i <= last; ++i) {
            const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
            if (step.CodeDirectInput) walk.Line(step.CodeDirectStrings, builder.At_Typed(step.CodeDirectStrings));
            else if (!step.ReferenceDirectInput && builder.Writes_Codes_At_Drawn_Step()) walk.Builder_Line();
        }
        if (builder.Writes_Codes_After_Job()) walk.Builder_Line();
        if (d.Process_End_Write_at_nc) For_Each_Text_Line(d.Process_End, line);
    }
    walk.Finish(programs_, blocks_);
}

Body_Leaves Call_Body_Beams::Leaves(int32_t called) const {
    if (called < 0) return {};
    if (!collected_) Collect();
    if (called >= Called_Body::Block_Mark) return Found(blocks_, called - Called_Body::Block_Mark);
    return Found(programs_, called);
}

}  // namespace marvok
