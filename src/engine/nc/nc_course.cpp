#include "engine/nc/nc_course.h"

#include <algorithm>
#include <type_traits>

#include "engine/nc/nc_words.h"

namespace marvok {

Block_Beam_Facts Facts_Of_Line(const Course_Line& line) {
    Block_Beam_Facts facts;
    if (line.Kind != Course_Line_Kind::Typed) return facts;
    facts.Of = Block_Beam_Facts::Kind::Typed;
    facts.Codes = line.Codes;
    facts.Calls = line.Calls;
    facts.Beam_Unknown_After = line.Beam_Unknown_After;
    return facts;
}

namespace {

constexpr std::size_t Slot(int domain) { return static_cast<std::size_t>(domain); }

}  // namespace

NC_Course::NC_Course(const Definition& d, const Course_Lines& lines) : d_(d), lines_(lines) {
    own_beam_ = lines.Own_Beam();
    facts_.reserve(lines.Size());
    for (const Course_Line& line : lines.Lines()) facts_.push_back(Facts_Of_Line(line));
    Find_Structure();
    Solve(Walk_Of(Domain::Truth), truth_, NC_Program_Run::Start(own_beam_).Program);
    Solve_Motion();
    Find_Brought_Modes();
}

NC_Course::NC_Course(const Definition& d, const Course_Lines& lines, std::vector<Block_Beam_Facts> facts,
                     bool own_beam)
    : d_(d), lines_(lines), facts_(std::move(facts)), has_beam_(true), own_beam_(own_beam) {
    for (std::size_t k = facts_.size(); k < lines.Size(); ++k) facts_.push_back(Facts_Of_Line(lines[k]));
    Find_Structure();
    const NC_Program_Run start = NC_Program_Run::Start(own_beam_);
    Solve(Walk_Of(Domain::Truth), truth_, start.Program);
    Solve_Motion();
    Find_Brought_Modes();
    truth_at_.resize(lines.Size());
    for (std::size_t k = 0; k < lines.Size(); ++k) truth_at_[k] = truth_.All(k);
    Index_Landings();
    if (!bodies_.empty() || lines.Has_Edges()) Find_Split_Needs();
    Solve(Walk_Of(Domain::Beam), beam_, start.Beam);
    // Each line put dark before it changes what the paths bring: once more
    // with the lines found, until no more are. A program that never leaves
    // the order its lines stand in lands nowhere.
    if (!bodies_.empty() || lines.Has_Edges())
        while (Settle_Landings()) Solve(Walk_Of(Domain::Beam), beam_, start.Beam);
    // The beam after the job's last step, on the run.
    for (std::size_t k = lines.Size(); k-- > 0;) {
        if (lines[k].Step <= 0 || lines[k].Stands_Apart) continue;
        const uint8_t in = static_cast<uint8_t>(beam_.Straight[k] | beam_.Jumped[k]);
        end_beam_ = Run_Goes_On_After(k) && in ? Apply(Walk_Of(Domain::Beam), k, in, false) : 0;
        break;
    }
}

NC_Course::Walk NC_Course::Walk_Of(Domain domain) const {
    Walk walk{domain, own_beam_, &facts_};
    if (domain == Domain::Beam) walk.Truth = &truth_at_;
    return walk;
}

// The bodies the calls enter, the lines each stands in, where jumps and
// calls land, and the run from top to bottom past the lines that stand
// apart: what no walk changes.
void NC_Course::Find_Structure() {
    const std::size_t n = lines_.Size();
    body_of_call_.assign(n, -1);
    landed_on_.assign(n, 0);
    in_region_.assign(n, 0);
    runs_on_.assign(n, 0);
    next_run_.assign(n, -1);
    suffix_.assign(n, {});
    beam_.Resize(n);
    dark_before_.assign(n, 0);
    light_before_.assign(n, 0);
    std::vector<int32_t> body_at(n, -1);
    for (std::size_t k = 0; k < n; ++k) {
        const Course_Line& line = lines_[k];
        for (uint32_t j = line.Jumps_At; j < line.Jumps_At + line.Jumps_Count; ++j) {
            const int32_t target = lines_.Jump_Target(j);
            if (target >= 0) landed_on_[static_cast<std::size_t>(target)] = 1;
        }
        if (!line.Calls) continue;
        const int32_t entry = lines_.Body_Entry(line.Call);
        if (entry < 0 || static_cast<std::size_t>(entry) >= n) continue;
        const std::size_t e = static_cast<std::size_t>(entry);
        if (body_at[e] < 0) {
            body_at[e] = static_cast<int32_t>(bodies_.size());
            Body body;
            body.Entry = entry;
            body.By_Number = e == 0 || (lines_[e - 1].Program_Begun < 0 && lines_[e - 1].Subroutine_Begun < 0);
            bodies_.push_back(body);
        }
        body_of_call_[k] = body_at[e];
        // A call lands on the body's first line.
        landed_on_[e] = 1;
    }
    // The lines each body runs, from its entry up to its return; bodies
    // that end alike share their last lines.
    bool jumps_in_bodies = false;
    for (const Body& body : bodies_) {
        for (std::size_t j = static_cast<std::size_t>(body.Entry); j < n; ++j) {
            if (in_region_[j] || lines_[j].Program_Begun >= 0) break;
            in_region_[j] = 1;
            jumps_in_bodies |= lines_[j].Jumps_Count > 0;
            if (!Region_Goes_On(j)) break;
        }
    }
    Find_Inline_Bodies(jumps_in_bodies);
    // What each line is, to tell it at once where it runs nothing or is a
    // step drawn from its figure.
    quick_.assign(n, Quick::Other);
    for (std::size_t k = 0; k < n; ++k) {
        const Block_Beam_Facts& facts = facts_[k];
        // A "/" line whose moves need the editor's beam takes codes the
        // builder writes into it.
        if (facts.Of == Block_Beam_Facts::Kind::Runs_Nothing)
            quick_[k] = facts.Skipped() == Beam_Need::Any ? Quick::Passes : Quick::Other;
        else if (facts.Of == Block_Beam_Facts::Kind::Drawn) quick_[k] = facts.Lit ? Quick::Drawn_Cut : Quick::Drawn_Move;
        // A block that switches the beam itself, and does nothing after
        // its motion that changes it.
        else if (facts.Codes.Found && !facts.Codes.Off_After && !facts.Calls && !facts.Beam_Unknown_After &&
                 body_of_call_[k] < 0)
            quick_[k] = facts.Codes.On ? Quick::Code_On : Quick::Code_Off;
    }
    // The run from top to bottom, and where a line ended the program only
    // by words after its ";".
    int32_t before = -1;
    bool runs_on = false;
    for (std::size_t k = 0; k < n; ++k) {
        if (lines_[k].Stands_Apart) continue;
        if (before >= 0) next_run_[static_cast<std::size_t>(before)] = static_cast<int32_t>(k);
        before = static_cast<int32_t>(k);
        if (facts_[k].Of == Block_Beam_Facts::Kind::Runs_Nothing) continue;
        runs_on_[k] = runs_on;
        if (runs_on) quick_[k] = Quick::Other;
        runs_on = lines_[k].End == Program_End_Kind::Ends_After_Its_Block;
    }
}

// Whether a body that runs line k goes on to the next: not where it
// returns, jumps or ends the program, nor into another program.
bool NC_Course::Region_Goes_On(std::size_t k) const {
    const Course_Line& line = lines_[k];
    // A "/" line's jumps leave the run going on where block skip is on.
    return !line.Returns && (line.Jumps_Count == 0 || line.Skippable) && Run_Goes_On_After(k) &&
           k + 1 < lines_.Size() && lines_[k + 1].Program_Begun < 0;
}

// Whether a path through a body goes on from line k to the next, a jump
// aside: not where it returns or ends the program, nor into another
// program.
bool NC_Course::Body_Goes_On(std::size_t k) const {
    return !lines_[k].Returns && Run_Goes_On_After(k) && k + 1 < lines_.Size() && lines_[k + 1].Program_Begun < 0;
}

// The bodies no map can tell (see inline_body_), and the lines and calls of
// each group of them. Only a body with a jump among its lines can be one
// (`jumps`: some body has), and most programs have none: their lines are
// not looked at again.
void NC_Course::Find_Inline_Bodies(bool jumps) {
    const std::size_t n = lines_.Size();
    const std::size_t count = bodies_.size();
    inline_body_.assign(count, 0);
    group_of_body_.assign(count, -1);
    groups_ = 0;
    group_calls_at_.assign(1, 0);
    group_calls_.clear();
    group_lines_at_.assign(1, 0);
    group_lines_.clear();
    if (count == 0 || !jumps) return;
    auto jumps_known = [&](std::size_t j) {
        const Course_Line& line = lines_[j];
        for (uint32_t i = line.Jumps_At; i < line.Jumps_At + line.Jumps_Count; ++i)
            if (lines_.Jumps()[i].Number < 0) return false;
        return line.Jumps_Count > 0;
    };
    // Where the lines of a body stop going on in their order: at a jump of
    // its own, the body leaves it. Bodies that end alike share the work.
    std::vector<uint8_t> jumps_at_end(n, 0), calls_inline(n, 0);
    for (std::size_t j = n; j-- > 0;) {
        if (!in_region_[j]) continue;
        const bool on = Region_Goes_On(j) && j + 1 < n && in_region_[j + 1];
        jumps_at_end[j] = on ? jumps_at_end[j + 1] : jumps_known(j);
    }
    bool any = false;
    for (std::size_t b = 0; b < count; ++b) {
        const std::size_t e = static_cast<std::size_t>(bodies_[b].Entry);
        if (in_region_[e] && jumps_at_end[e]) inline_body_[b] = any = 1;
    }
    if (!any) return;
    group_of_line_.assign(n, -1);
    returned_to_.assign(n, 0);
    // A body that calls such a body is one too, whatever depth of calls:
    // back from each call of one along the lines that lead to it, each
    // line taken once.
    std::vector<int32_t> body_at(n, -1);
    std::vector<std::vector<uint32_t>> calls_of(count);
    std::vector<std::size_t> found;
    for (std::size_t b = 0; b < count; ++b) {
        body_at[static_cast<std::size_t>(bodies_[b].Entry)] = static_cast<int32_t>(b);
        if (inline_body_[b]) found.push_back(b);
    }
    for (std::size_t j = 0; j < n; ++j)
        if (body_of_call_[j] >= 0 && in_region_[j])
            calls_of[static_cast<std::size_t>(body_of_call_[j])].push_back(static_cast<uint32_t>(j));
    while (!found.empty()) {
        const std::size_t b = found.back();
        found.pop_back();
        for (const uint32_t c : calls_of[b]) {
            for (std::size_t j = c; !calls_inline[j]; --j) {
                calls_inline[j] = 1;
                const int32_t caller = body_at[j];
                if (caller >= 0 && !inline_body_[static_cast<std::size_t>(caller)]) {
                    inline_body_[static_cast<std::size_t>(caller)] = 1;
                    found.push_back(static_cast<std::size_t>(caller));
                }
                if (j == 0 || !in_region_[j - 1] || !Region_Goes_On(j - 1)) break;
            }
        }
    }
    // Each body's lines, from its entry on along the order and its jumps up
    // to its returns; a body that meets lines of another joins its group.
    std::vector<int32_t> joined;
    auto root = [&](int32_t g) {
        while (joined[static_cast<std::size_t>(g)] != g) {
            int32_t& up = joined[static_cast<std::size_t>(g)];
            up = joined[static_cast<std::size_t>(up)];
            g = up;
        }
        return g;
    };
    std::vector<std::size_t> to_see;
    for (std::size_t b = 0; b < count; ++b) {
        if (!inline_body_[b]) continue;
        const std::size_t e = static_cast<std::size_t>(bodies_[b].Entry);
        if (group_of_line_[e] >= 0) {
            group_of_body_[b] = group_of_line_[e];
            continue;
        }
        const int32_t g = static_cast<int32_t>(joined.size());
        joined.push_back(g);
        group_of_body_[b] = g;
        auto see = [&](std::size_t t) {
            if (group_of_line_[t] < 0) {
                group_of_line_[t] = g;
                to_see.push_back(t);
            } else if (root(group_of_line_[t]) != root(g)) {
                joined[static_cast<std::size_t>(root(group_of_line_[t]))] = root(g);
            }
        };
        see(e);
        while (!to_see.empty()) {
            const std::size_t j = to_see.back();
            to_see.pop_back();
            const Course_Line& line = lines_[j];
            if (line.Returns) continue;
            if (Body_Goes_On(j)) see(j + 1);
            for (uint32_t i = line.Jumps_At; i < line.Jumps_At + line.Jumps_Count; ++i) {
                const int32_t target = lines_.Jump_Target(i);
                if (target >= 0) see(static_cast<std::size_t>(target));
            }
        }
    }
    // The groups, numbered from 0, with their lines and their calls.
    std::vector<int32_t> dense(joined.size(), -1);
    for (std::size_t g = 0; g < joined.size(); ++g) {
        const int32_t r = root(static_cast<int32_t>(g));
        if (dense[static_cast<std::size_t>(r)] < 0) dense[static_cast<std::size_t>(r)] = static_cast<int32_t>(groups_++);
    }
    auto group = [&](int32_t g) { return dense[static_cast<std::size_t>(root(g))]; };
    for (int32_t& g : group_of_body_)
        if (g >= 0) g = group(g);
    group_lines_at_.assign(groups_ + 1, 0);
    group_calls_at_.assign(groups_ + 1, 0);
    for (std::size_t j = 0; j < n; ++j) {
        if (group_of_line_[j] >= 0) {
            group_of_line_[j] = group(group_of_line_[j]);
            ++group_lines_at_[static_cast<std::size_t>(group_of_line_[j]) + 1];
        }
        if (Inline(body_of_call_[j]))
            ++group_calls_at_[static_cast<std::size_t>(group_of_body_[static_cast<std::size_t>(body_of_call_[j])]) + 1];
    }
    for (std::size_t g = 0; g < groups_; ++g) {
        group_lines_at_[g + 1] += group_lines_at_[g];
        group_calls_at_[g + 1] += group_calls_at_[g];
    }
    group_lines_.resize(group_lines_at_[groups_]);
    group_calls_.resize(group_calls_at_[groups_]);
    std::vector<uint32_t> lines_put(group_lines_at_.begin(), group_lines_at_.end() - 1);
    std::vector<uint32_t> calls_put(group_calls_at_.begin(), group_calls_at_.end() - 1);
    for (std::size_t j = 0; j < n; ++j) {
        if (group_of_line_[j] >= 0) {
            group_lines_[lines_put[static_cast<std::size_t>(group_of_line_[j])]++] = static_cast<uint32_t>(j);
            // An M99 P returns to the caller's block of that number.
            const Course_Line& line = lines_[j];
            if (line.Returns && line.Jumps_Count > 0) {
                const int32_t target = lines_.Jump_Target(line.Jumps_At);
                if (target >= 0) returned_to_[static_cast<std::size_t>(target)] = 1;
            }
        }
        if (Inline(body_of_call_[j])) {
            const std::size_t g = static_cast<std::size_t>(group_of_body_[static_cast<std::size_t>(body_of_call_[j])]);
            group_calls_[calls_put[g]++] = static_cast<uint32_t>(j);
        }
    }
}

Course_Modes NC_Course::Line_Modes(std::size_t k) const {
    const Course_Line& line = lines_[k];
    if (line.Kind == Course_Line_Kind::Comment) return {};
    if (line.Kind == Course_Line_Kind::Drawn || line.Words_Read) return {line.Motion, line.Absolute, line.Inch};
    // A line read at a look names no word that puts a mode in force unless
    // it holds a G.
    if (!Holds_Letter(line.Text, 'G')) return {};
    static const NC_Modal_State plain_state;
    const Normalized_Block normalized(line.Text);
    const Block_Words words = Read_Block_Words(d_, normalized.View(), plain_state, Program_Under_Way,
                                               Read_NC_Line(line.Text, normalized.Block_End()), Block_Values::Modal);
    return {Motion_Put_In_Force(words), words.Absolute, words.Inch};
}

// What line k does to a set on a path through it, up to the call it makes
// where `before_call`, else its call's body included.
// The modes in force after `modes` are put in force on a path that brings
// `set`: each one named takes the place of those the path brought, a mode
// not known standing as both of its kind.
NC_Course::Walk_Set NC_Course::Put_In_Force(const Course_Modes& modes, Walk_Set set) {
    if (modes.Absolute != Course_Motion_Unchanged)
        set = static_cast<Walk_Set>((set & ~Distance_Modes) | (modes.Absolute == 1   ? Absolute_Bit
                                                               : modes.Absolute == 0 ? Incremental_Bit
                                                                                     : Distance_Modes));
    if (modes.Inch != Course_Motion_Unchanged)
        set = static_cast<Walk_Set>((set & ~Units) | (modes.Inch == 1 ? Inch_Bit : modes.Inch == 0 ? Metric_Bit : Units));
    return set;
}

// The modes in force after line k on a path that brings `set`: those its
// words put in force, then what its call's body leaves (a motion not known
// after a body the program does not hold).
NC_Course::Walk_Set NC_Course::Motion_After(std::size_t k, Walk_Set set, bool before_call) const {
    const Course_Modes own = Line_Modes(k);
    if (own.Motion != Course_Motion_Unchanged) set = static_cast<Walk_Set>((set & ~Motions) | Motion_Bit(own.Motion));
    // Few lines name a distance mode or units.
    if (own.Absolute != Course_Motion_Unchanged || own.Inch != Course_Motion_Unchanged) [[unlikely]]
        set = Put_In_Force(own, set);
    if (before_call || !lines_[k].Calls || (*Walk_Of(Domain::Truth).Facts)[k].Of == Block_Beam_Facts::Kind::Runs_Nothing)
        return set;
    const Course_Modes body = Body_Modes(k);
    if (body.Motion != Course_Motion_Unchanged) set = static_cast<Walk_Set>((set & ~Motions) | Motion_Bit(body.Motion));
    return Put_In_Force(body, set);
}

// The modes every path brings each line, where paths meet: a program that
// never leaves the order its lines stand in has one of each at every line.
void NC_Course::Solve_Motion() {
    if (bodies_.empty() && !lines_.Has_Edges()) return;
    const NC_Modal_State start_state = Start_NC_Modal_State(d_);
    Walk_Set start = 1u << 6;
    for (const int16_t operation : {Op_Straight_Move, Op_Straight_Cut, Op_Arc_CW, Op_Arc_CCW})
        if (Same_Code_Word(start_state.Agroup_Gcode, Motion_Code_Word(d_, operation))) start = Motion_Bit(operation);
    start = static_cast<Walk_Set>(start | (start_state.Absolute_Value_Mode ? Absolute_Bit : Incremental_Bit) |
                                  ((start_state.Foreign_Modes & Foreign_Inch_Values) ? Inch_Bit : Metric_Bit));
    Solve(Walk_Of(Domain::Motion), motion_, start);
}

// What the paths that take line k's jumps bring where they land: a "/"
// line jumps only where block skip is off and its words run.
NC_Course::Walk_Set NC_Course::Jumped_From(const Walk& walk, std::size_t k, Walk_Set set) const {
    return lines_[k].Skippable ? Skipped_Run(walk, k, set) : Apply(walk, k, set, false);
}

// A "/" line run, as block skip off runs it: the line the builder puts
// before it, then its own beam codes, or, where it holds none and the
// editor's beam holds, the codes the builder writes into it for its moves
// (see Write_Skipped_Switches). Where its moves go, and the motion it may
// put in force, are not followed.
NC_Course::Walk_Set NC_Course::Skipped_Run(const Walk& walk, std::size_t k, Walk_Set set) const {
    if (set == 0 || walk.Of == Domain::Motion) return set;
    const bool beam = walk.Of == Domain::Beam;
    if (beam && dark_before_[k] && (set & (Beam_Bit::On | Beam_Bit::Unknown)) != 0) set = Beam_Bit::Off;
    if (beam && light_before_[k]) set = Beam_Bit::On;
    // The codes the builder writes into it, which a job asked without them
    // (see Truth_Of) does not hold as its own.
    const bool dropped = walk.Drop && k < walk.Drop->size() && (*walk.Drop)[k];
    static constexpr Block_Beam_Codes none;
    const Block_Beam_Codes& codes = dropped ? none : lines_[k].Codes;
    if (codes.Found) set = codes.On ? (beam ? Beam_Bit::On : Truth_Bit::On) : (beam ? Beam_Bit::Off : Truth_Bit::Off);
    if (codes.Off_After) set = beam ? Beam_Bit::Off : Truth_Bit::Off;
    if (beam) {
        const Block_Beam_Facts& facts = dropped ? (*walk.Dropped)[k] : (*walk.Facts)[k];
        if (!codes.Found && !codes.Off_After && Skipped_Moves_Need_Beam(facts, (*walk.Truth)[k]))
            set = Beam_After_Skipped_Run(facts, set);
        // The codes after its ";" that the builder wrote there, read back.
        else if (facts.Tail_Written())
            set = Beam_After_Tail(facts, set);
    }
    return set;
}

NC_Course::Walk_Set NC_Course::Apply_Line(const Walk& walk, std::size_t k, Walk_Set set, bool before_call) const {
    if (set == 0) return 0;
    if (walk.Of == Domain::Motion) return Motion_After(k, set, before_call);
    const bool beam = walk.Of == Domain::Beam;
    if (beam && dark_before_[k] && (set & (Beam_Bit::On | Beam_Bit::Unknown)) != 0) set = Beam_Bit::Off;
    // Lit on a line before it, the line passes the beam on as it is.
    const bool lit_before = beam && light_before_[k];
    if (lit_before) set = Beam_Bit::On;
    const Block_Beam_Facts* of = &(*walk.Facts)[k];
    if (walk.Drop && k < walk.Drop->size() && (*walk.Drop)[k]) of = &(*walk.Dropped)[k];
    // Most lines switch nothing and call nothing, or are steps drawn from
    // their figures: told at once, as Need_Of_Block, Must_Switch and the
    // maps after a block tell them. Where block skip is on, a "/" line
    // passes on what the line the builder may write before it leaves.
    if (of->Of == Block_Beam_Facts::Kind::Runs_Nothing) {
        if (!beam || of->Skipped() == Beam_Need::Any || !Skipped_Moves_Need_Beam(*of, (*walk.Truth)[k])) return set;
        return Beam_Before_Skipped_Line(*of, set);
    }
    if (of->Of == Block_Beam_Facts::Kind::Drawn && !runs_on_[k] && !lit_before) {
        if (!beam) {
            if (!of->Lit) return set;
            // A drawn cut lights the program's beam, its own only where a
            // code had lit it (see Truth_After_Block).
            return static_cast<Walk_Set>(((set & Truth_Bit::On) ? Truth_Bit::On : 0) |
                                        ((set & ~Truth_Bit::On) ? Truth_Bit::Unset : 0));
        }
        if (of->Lit) return (set & ~Beam_Bit::On) ? Beam_Bit::On : set;
        return (set & (Beam_Bit::On | Beam_Bit::Unknown)) ? Beam_Bit::Off : set;
    }
    Block_Beam_Facts before;
    if (before_call && (of->Calls || of->Beam_Unknown_After)) {
        before = *of;
        before.Calls = before.Beam_Unknown_After = false;
        of = &before;
    }
    Set_Map call_map;
    const Set_Map* call = nullptr;
    if (!before_call && body_of_call_[k] >= 0) {
        call_map = Call_Map(walk, k);
        call = &call_map;
    }
    const Block_Beam_Facts& facts = *of;
    if (!beam) return Truth_After_Block(facts, Need_Of_Block(facts, set, runs_on_[k]), set, call, walk.Own_Beam);
    if (lit_before) return Beam_After_Block(facts, Beam_Need::Any, false, set, call);
    const Truth_Set truth = (*walk.Truth)[k];
    const Beam_Need need = Need_Of_Block(facts, truth, runs_on_[k]);
    const Beam_Set after = Beam_After_Block(facts, need, Must_Switch(facts, need, set), set, call);
    // Where ';' ends the block, the codes the builder writes after it run.
    return facts.Tail_Written() || Writes_Tail_Switches(facts, need, truth) ? Beam_After_Tail(facts, after) : after;
}

Set_Map NC_Course::Line_Map(const Walk& walk, std::size_t k, bool before_call) const {
    Set_Map map;
    if (Two_Paths(k)) [[unlikely]] {
        for (uint8_t s = 1; s < 16; ++s) map.Out[s] = static_cast<uint8_t>(Apply(walk, k, s, before_call));
        return map;
    }
    for (uint8_t s = 1; s < 16; ++s) map.Out[s] = static_cast<uint8_t>(Apply_Line(walk, k, s, before_call));
    return map;
}

// What the body line k calls does, run as often as the call says; a body
// that cannot be followed leaves the beam unknown and the truth of a
// program that switches its own beam lost.
Set_Map NC_Course::Call_Map(const Walk& walk, std::size_t k) const {
    const std::size_t entry = static_cast<std::size_t>(bodies_[static_cast<std::size_t>(body_of_call_[k])].Entry);
    const Suffix& suffix = suffix_[entry];
    auto unknown = [&] {
        if (walk.Of == Domain::Beam) return Set_Map::Constant(Beam_Bit::Unknown);
        return walk.Own_Beam ? Set_Map::Constant(Truth_Bit::Lost) : Set_Map::Identity();
    };
    // A body followed line by line has no map; one that runs while it is
    // worked out runs itself again.
    if (Inline(body_of_call_[k])) return unknown();
    if (suffix.Pending && !suffix.Known[Slot(static_cast<int>(walk.Of))]) return unknown();
    const Suffix& body = Suffix_Of(walk, entry);
    if (body.Unknown) return unknown();
    if (!in_region_[entry]) return Set_Map::Identity();
    const Set_Map& once = body.Map[Slot(static_cast<int>(walk.Of))];
    // Most calls run their body once.
    if (lines_[k].Call.Times == 1) return once;
    if (lines_[k].Call.Times == Course_Call::Any_Times) {
        // Run as often as any: what some number of runs leaves. Each set
        // comes round within sixteen runs.
        Set_Map any;
        for (uint8_t s = 1; s < 16; ++s) {
            uint8_t run = s;
            for (int t = 0; t < 16; ++t) {
                run = once(run);
                any.Out[s] = static_cast<uint8_t>(any.Out[s] | run);
            }
        }
        return any;
    }
    // The body's map as often as the call runs it, by squaring.
    Set_Map power = once;
    Set_Map repeated = Set_Map::Identity();
    for (uint32_t times = static_cast<uint32_t>(std::max<int32_t>(lines_[k].Call.Times, 1)); times > 0; times >>= 1) {
        if (times & 1u) repeated = power.After(repeated);
        if (times > 1) power = power.After(power);
    }
    return repeated;
}

namespace {

// The modes `later` puts in force, over those `modes` holds.
void Leave_In_Force(const Course_Modes& later, Course_Modes& modes) {
    if (later.Motion != Course_Motion_Unchanged) modes.Motion = later.Motion;
    if (later.Absolute != Course_Motion_Unchanged) modes.Absolute = later.Absolute;
    if (later.Inch != Course_Motion_Unchanged) modes.Inch = later.Inch;
}

}  // namespace

// What the lines from k up to the return of the body k stands in do, and
// the motion they leave: worked out once for each line, the lines after
// it first, so that bodies that end alike share the work.
const NC_Course::Suffix& NC_Course::Suffix_Of(const Walk& walk, std::size_t k) const {
    const std::size_t slot = Slot(static_cast<int>(walk.Of));
    if (suffix_[k].Known[slot] || !in_region_[k]) return suffix_[k];
    std::vector<std::size_t> chain;
    for (std::size_t j = k; !suffix_[j].Known[slot];) {
        chain.push_back(j);
        suffix_[j].Pending = true;
        if (!Region_Goes_On(j)) break;
        ++j;
    }
    for (std::size_t c = chain.size(); c-- > 0;) {
        const std::size_t j = chain[c];
        Suffix& s = suffix_[j];
        const Course_Line& line = lines_[j];
        ++visited_;
        bool unknown = line.Jumps_Count > 0;
        Course_Modes called;
        if (body_of_call_[j] >= 0) {
            const std::size_t entry =
                static_cast<std::size_t>(bodies_[static_cast<std::size_t>(body_of_call_[j])].Entry);
            if (suffix_[entry].Pending && !suffix_[entry].Known[slot]) {
                unknown = true;
            } else {
                const Suffix& callee = Suffix_Of(walk, entry);
                called = callee.Unknown ? Course_Modes{Course_Motion_Unknown, Course_Motion_Unknown,
                                                       Course_Motion_Unknown}
                                        : callee.Modes;
            }
        }
        const Set_Map map = Line_Map(walk, j, false);
        const bool on = Region_Goes_On(j);
        if (line.Returns || (!on && Run_Goes_On_After(j))) s.Map[slot] = map;
        else if (!Run_Goes_On_After(j)) s.Map[slot] = Set_Map{};
        else s.Map[slot] = suffix_[j + 1].Map[slot].After(map);
        s.Unknown = unknown || (on && suffix_[j + 1].Unknown);
        // What the line leaves: its words, then its call's body; what the
        // lines after it leave takes the place of either. The same in every
        // domain: worked out by the first to come.
        if (!s.Known[0] && !s.Known[1] && !s.Known[2]) {
            s.Modes = Line_Modes(j);
            Leave_In_Force(called, s.Modes);
            if (on) Leave_In_Force(suffix_[j + 1].Modes, s.Modes);
        }
        s.Known[slot] = true;
    }
    for (const std::size_t j : chain) suffix_[j].Pending = false;
    return suffix_[k];
}

// Every path from the program's start, and from each call into each body
// it enters, followed until no line is brought more than it has: a line is
// taken again only where a set it is brought grows, and sets only grow.
// A program that leaves the order its lines stand in nowhere is its run:
// each line taken once, in its order, from line `first`.
template <typename Into>
[[gnu::noinline]] void NC_Course::Solve_In_Order(const Walk& walk, Into& into, std::size_t first, Walk_Set start) const {
    const std::size_t n = lines_.Size();
    const bool beam = walk.Of == Domain::Beam;
    Walk_Set carry = start;
    // Taken in two runs, split where the builder's beam-off line stands
    // (see Run_Into; none in a program read), so no line asks for it.
    const std::size_t job_end = beam ? lines_.Job_End() : SIZE_MAX;
    const std::size_t stop = std::max(first, std::min(job_end, n));
    std::size_t k = first;
    for (; k < stop && carry; ++k) Solve_Line_In_Order(walk, into, k, carry);
    if (k != stop || stop == n || !carry) return;
    if (!lines_[k].Stands_Apart) carry = Run_Into(walk, k, carry);
    for (; k < n && carry; ++k) Solve_Line_In_Order(walk, into, k, carry);
}

template <typename Into>
[[gnu::always_inline]] inline void NC_Course::Solve_Line_In_Order(const Walk& walk, Into& into, std::size_t k, Walk_Set& carry) const {
    const bool beam = walk.Of == Domain::Beam;
    {
        if (lines_[k].Stands_Apart) return;
        ++visited_;
        into.Straight[k] = carry;
        // A step drawn from its figure, or a line that runs nothing,
        // told here at once (as Apply tells it).
        Walk_Set out;
        const bool dropped = walk.Drop && k < walk.Drop->size() && (*walk.Drop)[k];
        switch (dropped ? Quick::Other : quick_[k]) {
            case Quick::Passes: out = carry; break;
            case Quick::Drawn_Cut:
                out = beam ? ((carry & ~Beam_Bit::On) ? Beam_Bit::On : carry)
                           : static_cast<Walk_Set>(((carry & Truth_Bit::On) ? Truth_Bit::On : 0) |
                                                  ((carry & ~Truth_Bit::On) ? Truth_Bit::Unset : 0));
                break;
            case Quick::Drawn_Move:
                out = beam && (carry & (Beam_Bit::On | Beam_Bit::Unknown)) ? Beam_Bit::Off : carry;
                break;
            case Quick::Code_On: out = beam ? Beam_Bit::On : Truth_Bit::On; break;
            case Quick::Code_Off: out = beam ? Beam_Bit::Off : Truth_Bit::Off; break;
            default: out = Apply(walk, k, carry, false); break;
        }
        carry = Run_Goes_On_After(k) ? out : 0;
    }
}

template <typename Into>
void NC_Course::Solve(const Walk& walk, Into& into, Walk_Set start) const {
    const std::size_t n = lines_.Size();
    into.Resize(n);
    if (n == 0) return;
    std::size_t first = 0;
    while (first < n && lines_[first].Stands_Apart) ++first;
    if (first == n) return;
    if (bodies_.empty() && !lines_.Has_Edges()) {
        Solve_In_Order(walk, into, first, start);
        return;
    }
    // A line waits at most once at a time (queued), so n places hold the
    // stack of lines to take.
    std::vector<uint32_t> to_take(n);
    std::size_t waiting = 0;
    std::vector<uint8_t> queued(n, 0);
    std::vector<Walk_Set> entered(bodies_.size(), 0);
    auto add = [&](auto& into_set, Walk_Set set, std::size_t line) __attribute__((always_inline)) {
        if ((into_set | set) == into_set) return;
        into_set = static_cast<std::remove_reference_t<decltype(into_set)>>(into_set | set);
        if (!queued[line]) {
            queued[line] = 1;
            to_take[waiting++] = static_cast<uint32_t>(line);
        }
    };
    // What the returns of each group of bodies followed line by line bring
    // back: to the line after each call, and to each block an M99 P names.
    std::vector<Walk_Set> back(groups_, 0);
    std::vector<std::vector<std::pair<uint32_t, Walk_Set>>> back_to(groups_);
    // A return to the call c, back where the call came from: the run, a body.
    auto route = [&](std::size_t c, Walk_Set set, int32_t target) {
        if (!set) return;
        const bool run = !lines_[c].Stands_Apart && (into.Straight[c] | into.Jumped[c]) != 0;
        const bool body = (into.Entered[c] | into.Through[c]) != 0;
        if (target >= 0) {
            const std::size_t t = static_cast<std::size_t>(target);
            if (run) add(into.Jumped[t], set, t);
            if (body) add(into.Entered[t], set, t);
            return;
        }
        if (run && Run_Goes_On_After(c) && next_run_[c] >= 0) {
            const std::size_t next = static_cast<std::size_t>(next_run_[c]);
            add(into.Straight[next], Run_Into(walk, next, set), next);
        }
        if (body && Body_Goes_On(c)) add(into.Through[c + 1], set, c + 1);
        // A call that runs the body again enters it with what it left.
        if (lines_[c].Call.Times > 1) {
            const Body& called = bodies_[static_cast<std::size_t>(body_of_call_[c])];
            Walk_Set& got = entered[static_cast<std::size_t>(body_of_call_[c])];
            if ((got | set) == got) return;
            got = static_cast<Walk_Set>(got | set);
            const std::size_t e = static_cast<std::size_t>(called.Entry);
            add(called.By_Number ? into.Entered[e] : into.Through[e], got, e);
        }
    };
    auto route_group = [&](std::size_t c, std::size_t g) {
        route(c, back[g], -1);
        for (const auto& [target, set] : back_to[g]) route(c, set, static_cast<int32_t>(target));
    };
    // Most programs follow no body line by line, and hold no line whose
    // need each path's motion decides.
    const bool any_inline = groups_ > 0;
    const bool splits = !split_need_.empty() && walk.Of == Domain::Beam;
    add(into.Straight[first], start, first);
    while (waiting != 0) {
        const std::size_t k = to_take[--waiting];
        queued[k] = 0;
        ++visited_;
        const Course_Line& line = lines_[k];
        // A call of a body followed line by line goes on from its returns.
        const bool call_inline = any_inline && Inline(body_of_call_[k]);
        const Walk_Set run_in =
            line.Stands_Apart || call_inline ? 0 : static_cast<Walk_Set>(into.Straight[k] | into.Jumped[k]);
        if (run_in) {
            Walk_Set out = Apply(walk, k, run_in, false);
            // The paths that land on a line whose need each path's motion
            // decides bring the beam it needs, and it passes it on; the run
            // from the line before gets it on a line before it.
            if (splits && Splits_Need(k, (*walk.Truth)[k])) [[unlikely]]
                out = static_cast<Walk_Set>(Apply(walk, k, into.Straight[k], false) | into.Jumped[k]);
            if (Run_Goes_On_After(k) && next_run_[k] >= 0) {
                const std::size_t next = static_cast<std::size_t>(next_run_[k]);
                add(into.Straight[next], Run_Into(walk, next, out), next);
            }
            if (line.Jumps_Count > 0) {
                const Walk_Set jumped = line.Skippable ? Jumped_From(walk, k, run_in) : out;
                for (uint32_t j = line.Jumps_At; j < line.Jumps_At + line.Jumps_Count; ++j) {
                    const int32_t target = lines_.Jump_Target(j);
                    if (target >= 0)
                        add(into.Jumped[static_cast<std::size_t>(target)], jumped, static_cast<std::size_t>(target));
                }
            }
        }
        if (any_inline && group_of_line_[k] >= 0) {
            // A line of a body followed line by line: on to the next, to
            // where its jumps land, and from its return back to every call
            // of the bodies it returns from.
            const Walk_Set body_in = static_cast<Walk_Set>(into.Entered[k] | into.Through[k]);
            if (body_in && !call_inline) {
                Walk_Set out = Apply(walk, k, body_in, false);
                // As in the run: the body's own paths landing bring what
                // the line needs and pass it on.
                if (splits && Splits_Need(k, (*walk.Truth)[k])) [[unlikely]]
                    out = static_cast<Walk_Set>(Apply(walk, k, into.Through[k], false) | into.Entered[k]);
                if (line.Returns) {
                    const std::size_t g = static_cast<std::size_t>(group_of_line_[k]);
                    const int32_t target =
                        line.Jumps_Count > 0 ? lines_.Jump_Target(line.Jumps_At) : -1;
                    Walk_Set* got = &back[g];
                    if (target >= 0) {
                        got = nullptr;
                        for (auto& [t, set] : back_to[g])
                            if (t == static_cast<uint32_t>(target)) got = &set;
                        if (!got) got = &back_to[g].emplace_back(static_cast<uint32_t>(target), 0).second;
                    }
                    if ((*got | out) != *got) {
                        *got = static_cast<Walk_Set>(*got | out);
                        const Walk_Set now = *got;
                        for (uint32_t i = group_calls_at_[g]; i < group_calls_at_[g + 1]; ++i)
                            route(group_calls_[i], now, target);
                    }
                } else {
                    if (Body_Goes_On(k)) add(into.Through[k + 1], out, k + 1);
                    for (uint32_t j = line.Jumps_At; j < line.Jumps_At + line.Jumps_Count; ++j) {
                        const int32_t target = lines_.Jump_Target(j);
                        if (target >= 0)
                            add(into.Entered[static_cast<std::size_t>(target)], out, static_cast<std::size_t>(target));
                    }
                }
            }
        } else if (in_region_[k] && Region_Goes_On(k)) {
            const Walk_Set body_in = static_cast<Walk_Set>(into.Entered[k] | into.Through[k]);
            if (body_in) add(into.Through[k + 1], Apply(walk, k, body_in, false), k + 1);
        }
        const int32_t b = body_of_call_[k];
        if (b < 0) continue;
        const Walk_Set reached = into.All(k);
        if (!reached) continue;
        Walk_Set enters = Apply(walk, k, reached, true);
        const Body& body = bodies_[static_cast<std::size_t>(b)];
        const std::size_t e = static_cast<std::size_t>(body.Entry);
        if (call_inline) {
            // What its returns brought back so far goes on from this call
            // too; run again, the body is entered with what it leaves.
            const std::size_t g = static_cast<std::size_t>(group_of_body_[static_cast<std::size_t>(b)]);
            route_group(k, g);
        } else if (lines_[k].Call.Times > 1 && in_region_[e] && walk.Of == Domain::Motion) {
            // The body is entered again with what it leaves, as often as
            // the call runs it.
            enters = static_cast<Walk_Set>(enters | Motion_After(k, enters, false));
        } else if (lines_[k].Call.Times > 1 && in_region_[e]) {
            // Each run enters with what the run before left, until what
            // the runs leave comes round again: a set of sets is small.
            const Suffix& once = Suffix_Of(walk, e);
            uint16_t seen = 0;
            Walk_Set again = enters;
            for (int32_t t = 1; t < lines_[k].Call.Times && !(seen & (1u << again)); ++t) {
                seen = static_cast<uint16_t>(seen | (1u << again));
                again = once.Unknown ? (walk.Of == Domain::Beam ? Beam_Bit::Unknown : again)
                                     : once.Map[Slot(static_cast<int>(walk.Of))](again);
                enters = static_cast<Walk_Set>(enters | again);
            }
        }
        Walk_Set& got = entered[static_cast<std::size_t>(b)];
        if ((got | enters) == got) continue;
        got = static_cast<Walk_Set>(got | enters);
        add(body.By_Number ? into.Entered[e] : into.Through[e], got, e);
    }
}

// The lines whose need each path's motion decides (see Splits_Need): a
// typed block a jump or a return lands on, naming no motion word, moving
// with the editor's beam and switching nothing itself, that the run from
// the line before brings one motion and some line it is landed on from
// another, each one known; what it needs under the run's is what its facts
// tell, and what each path that lands needs is kept beside the line it
// lands from. In a body followed line by line, the run is the body's from
// the line before and the paths landing its jumps and returns. A line that
// paths reach otherwise (a call entering a body there, a body's lines that
// the main run passes too) keeps one need.
[[gnu::noinline]] void NC_Course::Find_Split_Needs() {
    const std::size_t n = lines_.Size();
    if (landing_from_.empty() || motion_.Straight.size() != n) return;
    const Walk motion = Walk_Of(Domain::Motion);
    std::vector<uint8_t> needs;
    for (std::size_t k = 0; k < n; ++k) {
        if (landing_from_at_[k] == landing_from_at_[k + 1]) continue;
        const Block_Beam_Facts& facts = facts_[k];
        if (facts.Of != Block_Beam_Facts::Kind::Typed || !facts.Follows_Program || facts.Codes.Found ||
            facts.Codes.Off_After || facts.Lit || facts.Drawn_Move || facts.Tail != 0 || facts.Calls ||
            facts.Beam_Unknown_After || runs_on_[k] || !Motion_Differs(k))
            continue;
        if (Line_Modes(k).Motion != Course_Motion_Unchanged) continue;
        // A line of a body followed line by line that only the body's own
        // paths reach: its run is the body's from the line before, and
        // the paths landing on it are the body's jumps and returns.
        const bool in_body = (motion_.Entered[k] | motion_.Through[k]) != 0;
        if (in_body && ((motion_.Straight[k] | motion_.Jumped[k]) != 0 || group_of_line_.empty() ||
                        group_of_line_[k] < 0))
            continue;
        const int16_t run = Single_Motion(in_body ? motion_.Through[k] : motion_.Straight[k]);
        if (run < 0) continue;
        const std::string_view text = lines_[k].Text;
        if (Editor_Need_Under_Motion(d_, text, facts.End, run) != facts.Editor) continue;
        needs.clear();
        bool known = true, differs = false;
        for (uint32_t i = landing_from_at_[k]; i < landing_from_at_[k + 1] && known; ++i) {
            const std::size_t s = landing_from_[i];
            // A call lands on the body's first line: no line of the caller
            // stands between the call and the body for the code.
            if (in_body && body_of_call_[s] >= 0) {
                known = false;
                break;
            }
            const int16_t brought = Single_Motion(Jumped_From(motion, s, motion_.All(s)));
            known = brought >= 0;
            if (!known) break;
            const Beam_Need need = Editor_Need_Under_Motion(d_, text, facts.End, brought);
            differs |= need != facts.Editor;
            needs.push_back(static_cast<uint8_t>(1 + static_cast<uint8_t>(need)));
        }
        if (!known || !differs) continue;
        if (split_need_.empty()) split_need_.assign(landing_from_.size(), 0);
        splits_ = true;
        std::copy(needs.begin(), needs.end(), split_need_.begin() + landing_from_at_[k]);
    }
}

// Whether the path from line s, bringing `brings` where it lands needing
// `need`, is made dark or lit on a line before s.
[[gnu::noinline]] void NC_Course::Settle_Own(Beam_Need need, uint8_t brings, std::size_t s, bool& darken,
                                             bool& light) const {
    if (Brings_Otherwise(need, brings, s)) (need == Beam_Need::Lit ? light : darken) = true;
}

// What the path from line s needs of the beam where it lands on line t,
// whose need each path's motion decides.
Beam_Need NC_Course::Split_Need_From(std::size_t s, std::size_t t) const {
    for (uint32_t i = landing_from_at_[t]; i < landing_from_at_[t + 1]; ++i)
        if (landing_from_[i] == s) return static_cast<Beam_Need>(split_need_[i] - 1);
    return Beam_Need::Any;
}

void NC_Course::Fill_Setting(std::size_t k, Block_Setting& setting) const {
    setting.Line = &lines_[k];
    setting.From_Course = true;
    setting.Straight = beam_.Straight[k];
    setting.Landing = beam_.Landing(k);
    setting.Through_Body = beam_.Through[k];
    setting.Truth = truth_.All(k);
    setting.Landed_On = landed_on_[k] != 0;
    setting.Dark_Before = dark_before_[k] != 0;
    setting.Light_Before = light_before_[k] != 0;
    // Where each path's motion decides what the block needs, the paths
    // that land bring their own.
    if (Splits_Need(k, setting.Truth)) [[unlikely]]
        setting.Landing = 0;
}

// What the body line k calls leaves, from its map; a body followed line by
// line has none, and leaves the motion not known.
Course_Modes NC_Course::Body_Modes(std::size_t k) const {
    constexpr Course_Modes unknown{Course_Motion_Unknown, Course_Motion_Unknown, Course_Motion_Unknown};
    // A body the program does not hold is taken to leave the distance mode
    // and the units as they were, as every call of a pierce or a macro
    // the control holds does.
    if (body_of_call_[k] < 0) return {Course_Motion_Unknown, Course_Motion_Unchanged, Course_Motion_Unchanged};
    if (Inline(body_of_call_[k])) return unknown;
    const std::size_t entry = static_cast<std::size_t>(bodies_[static_cast<std::size_t>(body_of_call_[k])].Entry);
    if (!in_region_[entry]) return {};
    const Suffix& body = Suffix_Of(Walk_Of(Domain::Truth), entry);
    return body.Unknown ? unknown : body.Modes;
}

Course_Modes NC_Course::Held_Body_Modes_After_Call(std::size_t k) const {
    if (!Inline(body_of_call_[k])) return Body_Modes(k);
    // A body followed line by line: what its returns bring back after the
    // call, where the paths brought it (see Solve).
    Walk_Set after = 0;
    if (!lines_[k].Stands_Apart && (motion_.Straight[k] | motion_.Jumped[k]) != 0 && next_run_[k] >= 0)
        after = static_cast<Walk_Set>(after | motion_.Straight[static_cast<std::size_t>(next_run_[k])]);
    if ((motion_.Entered[k] | motion_.Through[k]) != 0 && k + 1 < lines_.Size())
        after = static_cast<Walk_Set>(after | motion_.Through[k + 1]);
    Course_Modes modes = Modes_Of(after);
    modes.Motion = Course_Motion_Unknown;
    return modes;
}

// A body's first line that no run from the line before it reaches, nor a
// jump of the run, comes after the lines before it in the file on no path:
// its calls bring it their modes, which a block naming no motion word of
// its own moves by. A line standing apart changes nothing the reading
// knows, and keeps what its lines read alike.
void NC_Course::Find_Brought_Modes() {
    if (groups_ > 0) brought_ = returned_to_;
    if (bodies_.empty() || motion_.Straight.size() != lines_.Size()) return;
    for (const Body& body : bodies_) {
        const std::size_t e = static_cast<std::size_t>(body.Entry);
        if (lines_[e].Stands_Apart || motion_.Straight[e] != 0 || motion_.Jumped[e] != 0 || motion_.All(e) == 0)
            continue;
        if (brought_.empty()) brought_.assign(lines_.Size(), 0);
        brought_[e] = 1;
    }
}

const Set_Map* NC_Course::Truth_After_Call(std::size_t k) const {
    if (body_of_call_[k] < 0) return nullptr;
    const std::size_t entry = static_cast<std::size_t>(bodies_[static_cast<std::size_t>(body_of_call_[k])].Entry);
    static const Set_Map identity = Set_Map::Identity();
    if (!in_region_[entry]) return &identity;
    static const Set_Map lost = Set_Map::Constant(Truth_Bit::Lost);
    if (Inline(body_of_call_[k])) return own_beam_ ? &lost : &identity;
    const Suffix& body = Suffix_Of(Walk_Of(Domain::Truth), entry);
    if (body.Unknown) return own_beam_ ? &lost : &identity;
    return &body.Map[Slot(static_cast<int>(Domain::Truth))];
}

std::vector<Truth_Set> NC_Course::Truth_Of(const std::vector<uint8_t>& drop,
                                           const std::vector<Block_Beam_Facts>& dropped, bool own_beam) const {
    // The walk's maps hang on what it is asked: its bodies are worked out
    // again.
    for (Suffix& s : suffix_) s.Known[Slot(static_cast<int>(Domain::Dropped_Truth))] = false;
    Walk walk{Domain::Dropped_Truth, own_beam, &facts_};
    walk.Drop = &drop;
    walk.Dropped = &dropped;
    Arrivals truth;
    Solve(walk, truth, NC_Program_Run::Start(own_beam).Program);
    std::vector<Truth_Set> all(lines_.Size());
    for (std::size_t k = 0; k < all.size(); ++k) all[k] = truth.All(k);
    return all;
}

// The lines each line is landed on from: the jumps to it, the calls of a
// body that a call enters there by its number, and the returns of such a
// body a call runs again.
void NC_Course::Index_Landings() {
    const std::size_t n = lines_.Size();
    landing_from_at_.assign(n + 1, 0);
    landing_from_.clear();
    if (bodies_.empty() && !lines_.Has_Edges()) return;
    std::vector<std::vector<uint32_t>> from(n);
    for (std::size_t k = 0; k < n; ++k) {
        const Course_Line& line = lines_[k];
        for (uint32_t j = line.Jumps_At; j < line.Jumps_At + line.Jumps_Count; ++j) {
            const int32_t target = lines_.Jump_Target(j);
            if (target >= 0) from[static_cast<std::size_t>(target)].push_back(static_cast<uint32_t>(k));
        }
        const int32_t b = body_of_call_[k];
        if (b < 0) continue;
        const std::size_t entry = static_cast<std::size_t>(bodies_[static_cast<std::size_t>(b)].Entry);
        from[entry].push_back(static_cast<uint32_t>(k));
        if (line.Call.Times <= 1 || !bodies_[static_cast<std::size_t>(b)].By_Number) continue;
        for (std::size_t j = entry; j < n && in_region_[j]; ++j) {
            if (!Region_Goes_On(j)) {
                if (lines_[j].Returns) from[entry].push_back(static_cast<uint32_t>(j));
                break;
            }
        }
    }
    landing_from_at_.assign(n + 1, 0);
    for (std::size_t k = 0; k < n; ++k) {
        std::sort(from[k].begin(), from[k].end());
        from[k].erase(std::unique(from[k].begin(), from[k].end()), from[k].end());
        landing_from_at_[k + 1] = static_cast<uint32_t>(landing_from_at_[k] + from[k].size());
    }
    landing_from_.clear();
    landing_from_.reserve(landing_from_at_[n]);
    for (std::size_t k = 0; k < n; ++k) landing_from_.insert(landing_from_.end(), from[k].begin(), from[k].end());
}

// Whether line t needs a beam-on in its block for the paths that land on
// it bringing `landing`, where some bring it lit; or, where an M99 P
// returns to it and it names no motion word of its own (it moves by the
// one every path brings, and a beam code there would stand in its place),
// whether some bring it dark: no code goes into such a block, and only a
// beam-on before the lines they leave from lights it for them
// (`only_before`). Its words are read only where one of the two may hold.
bool NC_Course::Needs_Beam_On_In_Block(std::size_t t, Beam_Set landing, const Job_Asked& job,
                                       bool& only_before) const {
    const Block_Beam_Facts& facts = Facts_In(job, t);
    const Beam_Need need = Need_Of_Block(facts, (*job.Truth)[t], runs_on_[t]);
    if (need != Beam_Need::Lit || !Must_Switch(facts, need, landing)) return false;
    const bool lit_too = (landing & (Beam_Bit::On | Beam_Bit::Unknown)) != 0;
    if (!lit_too && !Returned_To(t)) return false;
    // Most blocks an M99 P returns to name their motion: the words the
    // lines read of them tell so at once.
    const Course_Line& line = lines_[t];
    if ((line.Words_Read && line.Motion >= 0) || Moves_By_Its_Own_Word(d_, facts, line.Text)) return lit_too;
    // Where the paths bring it different motions, what each needs is its
    // own: no path is settled for another's.
    if (!Returned_To(t) || Motion_Differs(t)) return false;
    return only_before = true;
}

// What a path from line s brings line t it lands on, where s is brought
// `arriving`: a jump's beam after s, a call's beam entering the body, a
// return's beam leaving it.
uint8_t NC_Course::Landing_From(std::size_t s, std::size_t t, uint8_t arriving, const Job_Asked& job) const {
    Walk walk = Walk_Of(Domain::Beam);
    walk.Truth = job.Truth;
    walk.Drop = job.Drop;
    walk.Dropped = job.Dropped;
    const int32_t b = body_of_call_[s];
    if (b >= 0 && static_cast<std::size_t>(bodies_[static_cast<std::size_t>(b)].Entry) == t)
        return Apply(walk, s, arriving, true);
    return Jumped_From(walk, s, arriving);
}

// Whether a block moves nothing of its own (a jump, a call, a line of
// words that set the machine up): the beam it runs with changes no cut.
// A "/" line is judged by its words, which run where block skip is off.
bool NC_Course::Moves_Nothing(std::size_t k, const Block_Beam_Facts& facts) const {
    const Course_Line& line = lines_[k];
    if (line.Skippable) return !line.Skipped_Moves && !line.Codes.Found && !line.Codes.Off_After;
    return facts.Of == Block_Beam_Facts::Kind::Typed && !facts.Codes.Found && !facts.Lit && !facts.Drawn_Move &&
           !facts.Moves_Itself;
}

// How the paths landing on line t are made to agree where t needs a
// beam-on in its block and some bring the beam lit (the path from line
// `changed` bringing `changed_brings`, where it is one of them): each that
// brings it lit is made dark on a line before the line it leaves from,
// where every such line moves nothing; else each that brings it dark is
// made lit so, where every such line moves nothing: then no path needs the
// code in the block. Else none is, and a path that brings it lit runs the
// beam-on while lit. A block that names no motion word of its own takes no
// code (see Needs_Beam_On_In_Block): only the paths that bring it dark
// made lit so settle it.
NC_Course::Settling NC_Course::Settle(std::size_t t, std::size_t changed, uint8_t changed_brings,
                                      const Job_Asked& job) const {
    if (Splits_Need(t, (*job.Truth)[t])) [[unlikely]]
        return Settle_Split(t, changed, changed_brings, job);
    uint8_t landing = beam_.Landing(t);
    bool changed_is_source = false;
    for (uint32_t i = landing_from_at_[t]; i < landing_from_at_[t + 1]; ++i)
        if (landing_from_[i] == changed) changed_is_source = true;
    if (changed_is_source) landing = static_cast<uint8_t>(landing | changed_brings);
    bool only_before = false;
    if (!Needs_Beam_On_In_Block(t, landing, job, only_before)) return Settling::None;
    bool lit_can_darken = true, dark_can_light = true;
    for (uint32_t i = landing_from_at_[t]; i < landing_from_at_[t + 1]; ++i) {
        const std::size_t s = landing_from_[i];
        const uint8_t brings = s == changed ? changed_brings : Landing_From(s, t, beam_.All(s), job);
        if (!brings) continue;
        const bool movable = Moves_Nothing(s, Facts_In(job, s));
        if ((brings & (Beam_Bit::On | Beam_Bit::Unknown)) != 0 && !dark_before_[s]) lit_can_darken &= movable;
        if ((brings & ~Beam_Bit::On) != 0 && !light_before_[s]) dark_can_light &= movable;
    }
    if (lit_can_darken && !only_before) return Settling::Darken_Lit;
    return dark_can_light ? Settling::Light_Dark : Settling::None;
}

// How the paths landing on line t, whose need each path's motion decides
// (see Splits_Need), are made to bring what each needs: each that brings
// the beam otherwise is made so on a line before the line it leaves from,
// where every such line moves nothing; else none is, and the block runs as
// each brings it.
[[gnu::noinline]] NC_Course::Settling NC_Course::Settle_Split(std::size_t t, std::size_t changed, uint8_t changed_brings,
                                            const Job_Asked& job) const {
    bool movable = true;
    for (uint32_t i = landing_from_at_[t]; i < landing_from_at_[t + 1]; ++i) {
        const std::size_t s = landing_from_[i];
        const uint8_t brings = s == changed ? changed_brings : Landing_From(s, t, beam_.All(s), job);
        if (Brings_Otherwise(static_cast<Beam_Need>(split_need_[i] - 1), brings, s))
            movable &= Moves_Nothing(s, Facts_In(job, s));
    }
    return movable ? Settling::Each_Own : Settling::None;
}

NC_Course::Settling_Line NC_Course::Line_Settling_Landings(std::size_t s, Beam_Set arriving,
                                                          const Job_Asked* asked) const {
    Settling_Line settling;
    if (!has_beam_) return settling;
    Job_Asked job = asked ? *asked : Job_Asked{};
    if (!job.Truth) job.Truth = &truth_at_;
    bool darken = dark_before_[s] != 0, light = light_before_[s] != 0;
    const Course_Line& line = lines_[s];
    const int32_t b = body_of_call_[s];
    const bool lands = line.Jumps_Count > 0 || (b >= 0 && bodies_[static_cast<std::size_t>(b)].By_Number);
    if (lands && !darken && !light && Moves_Nothing(s, Facts_In(job, s))) {
        auto settle = [&](std::size_t t) {
            const uint8_t brings = Landing_From(s, t, arriving, job);
            if (!brings) return;
            const Settling how = Settle(t, s, brings, job);
            if (how == Settling::Darken_Lit && (brings & (Beam_Bit::On | Beam_Bit::Unknown)) != 0) darken = true;
            else if (how == Settling::Light_Dark && (brings & ~Beam_Bit::On) != 0) light = true;
            else if (how == Settling::Each_Own) [[unlikely]]
                Settle_Own(Split_Need_From(s, t), brings, s, darken, light);
        };
        for (uint32_t j = line.Jumps_At; j < line.Jumps_At + line.Jumps_Count; ++j) {
            const int32_t target = lines_.Jump_Target(j);
            if (target >= 0) settle(static_cast<std::size_t>(target));
        }
        if (b >= 0 && bodies_[static_cast<std::size_t>(b)].By_Number)
            settle(static_cast<std::size_t>(bodies_[static_cast<std::size_t>(b)].Entry));
    }
    if (darken) {
        settling.Settles = true;
        if ((arriving & (Beam_Bit::On | Beam_Bit::Unknown)) != 0) settling.Line = &d_.BeamOFF_NC_Code;
    } else if (light) {
        settling.Settles = settling.Lit = true;
        if ((arriving & ~Beam_Bit::On) != 0) settling.Line = &d_.BeamON_NC_Code;
    }
    return settling;
}

// Where the paths landing on a line that needs a beam-on in its block
// bring it lit as well as dark, the builder makes them agree (see Settle).
// True where a line was found.
bool NC_Course::Settle_Landings() {
    bool found = false;
    for (std::size_t t = 0; t < lines_.Size(); ++t) {
        if (landing_from_at_[t] == landing_from_at_[t + 1]) continue;
        const Job_Asked own{nullptr, nullptr, &truth_at_};
        const Settling how = Settle(t, SIZE_MAX, 0, own);
        if (how == Settling::None) continue;
        for (uint32_t i = landing_from_at_[t]; i < landing_from_at_[t + 1]; ++i) {
            const std::size_t s = landing_from_[i];
            const uint8_t brings = Landing_From(s, t, beam_.All(s), own);
            if (how == Settling::Darken_Lit && (brings & (Beam_Bit::On | Beam_Bit::Unknown)) != 0 && !dark_before_[s] &&
                !light_before_[s]) {
                dark_before_[s] = 1;
                found = true;
            }
            if (how == Settling::Light_Dark && (brings & ~Beam_Bit::On) != 0 && !light_before_[s] && !dark_before_[s]) {
                light_before_[s] = 1;
                found = true;
            }
            if (how == Settling::Each_Own && !light_before_[s] && !dark_before_[s]) [[unlikely]] {
                bool darken = false, light = false;
                Settle_Own(static_cast<Beam_Need>(split_need_[i] - 1), brings, s, darken, light);
                if (darken) dark_before_[s] = 1;
                if (light) light_before_[s] = 1;
                found = found || darken || light;
            }
        }
    }
    return found;
}

void NC_Course::Find_Last_Passed(const std::vector<std::size_t>& from, const std::vector<uint8_t>& stop,
                                 const std::vector<uint8_t>& wanted, std::vector<uint8_t>& found) const {
    const std::size_t n = lines_.Size();
    found.assign(n, 0);
    // Where each line is come to from: the line before it on the run, the
    // jumps that land on it, the calls that enter a body there.
    std::vector<int32_t> before_on_run(n, -1);
    for (std::size_t k = 0; k < n; ++k)
        if (next_run_[k] >= 0 && Run_Goes_On_After(k)) before_on_run[static_cast<std::size_t>(next_run_[k])] = static_cast<int32_t>(k);
    std::vector<std::vector<uint32_t>> landing_from(n);
    for (std::size_t k = 0; k < n; ++k) {
        const Course_Line& line = lines_[k];
        for (uint32_t j = line.Jumps_At; j < line.Jumps_At + line.Jumps_Count; ++j) {
            const int32_t target = lines_.Jump_Target(j);
            if (target >= 0) landing_from[static_cast<std::size_t>(target)].push_back(static_cast<uint32_t>(k));
        }
        if (body_of_call_[k] >= 0)
            landing_from[static_cast<std::size_t>(bodies_[static_cast<std::size_t>(body_of_call_[k])].Entry)]
                .push_back(static_cast<uint32_t>(k));
    }
    std::vector<uint8_t> seen(n, 0), body_seen(bodies_.size(), 0);
    std::vector<std::size_t> to_see;
    // Every line a body runs, and the bodies it calls, may be passed last.
    std::vector<std::size_t> bodies;
    auto body_lines = [&](int32_t b) {
        bodies.assign(1, static_cast<std::size_t>(b));
        while (!bodies.empty()) {
            const std::size_t at = bodies.back();
            bodies.pop_back();
            if (body_seen[at]) continue;
            body_seen[at] = 1;
            if (Inline(static_cast<int32_t>(at))) {
                const std::size_t g = static_cast<std::size_t>(group_of_body_[at]);
                for (uint32_t i = group_lines_at_[g]; i < group_lines_at_[g + 1]; ++i) {
                    const std::size_t j = group_lines_[i];
                    ++visited_;
                    if (wanted[j]) found[j] = 1;
                    if (body_of_call_[j] >= 0) bodies.push_back(static_cast<std::size_t>(body_of_call_[j]));
                }
                continue;
            }
            for (std::size_t j = static_cast<std::size_t>(bodies_[at].Entry); j < n && in_region_[j]; ++j) {
                ++visited_;
                if (wanted[j]) found[j] = 1;
                if (body_of_call_[j] >= 0) bodies.push_back(static_cast<std::size_t>(body_of_call_[j]));
                if (!Region_Goes_On(j)) break;
            }
        }
    };
    auto come_from = [&](std::size_t k) {
        auto see = [&](std::size_t p) {
            if (seen[p]) return;
            seen[p] = 1;
            to_see.push_back(p);
        };
        if (before_on_run[k] >= 0) see(static_cast<std::size_t>(before_on_run[k]));
        for (const uint32_t p : landing_from[k]) see(p);
        if (k > 0 && in_region_[k] && in_region_[k - 1] && Region_Goes_On(k - 1)) see(k - 1);
    };
    for (const std::size_t k : from) come_from(k);
    while (!to_see.empty()) {
        const std::size_t p = to_see.back();
        to_see.pop_back();
        ++visited_;
        if (wanted[p]) {
            found[p] = 1;
            continue;
        }
        if (stop[p]) continue;
        if (body_of_call_[p] >= 0) body_lines(body_of_call_[p]);
        come_from(p);
    }
}

}  // namespace marvok
