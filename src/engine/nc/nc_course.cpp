#include "engine/nc/nc_course.h"

#include <algorithm>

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

// Most rounds of the walk add nothing after the first few; a program whose
// paths keep bringing more (never, as the sets only grow) stops here.
constexpr int Most_Rounds = 24;
// A body run more often than this leaves what four runs leave: its map
// settles within as many.
constexpr int Most_Runs = 4;

}  // namespace

NC_Course::NC_Course(const Definition& d, const Course_Lines& lines) : d_(d), lines_(lines) {
    own_beam_ = lines.Own_Beam();
    facts_.reserve(lines.Size());
    for (const Course_Line& line : lines.Lines()) facts_.push_back(Facts_Of_Line(line));
    start_ = NC_Program_Run::Start(own_beam_);
    Find_Bodies();
    Solve(Domain::Truth);
}

NC_Course::NC_Course(const Definition& d, const Course_Lines& lines, std::vector<Block_Beam_Facts> facts,
                     bool own_beam)
    : d_(d), lines_(lines), facts_(std::move(facts)), beam_(true) {
    own_beam_ = own_beam;
    start_ = NC_Program_Run::Start(own_beam_);
    for (std::size_t k = facts_.size(); k < lines.Size(); ++k) facts_.push_back(Facts_Of_Line(lines[k]));
    Find_Bodies();
    Solve(Domain::Truth);
    Solve(Domain::Beam);
}

void NC_Course::Find_Bodies() {
    const std::size_t n = lines_.Size();
    flow_.assign(n, {});
    body_of_call_.assign(n, -1);
    for (std::size_t k = 0; k < n; ++k) {
        const Course_Line& line = lines_[k];
        if (!line.Calls) continue;
        const int32_t entry = lines_.Body_Entry(line.Call);
        if (entry < 0 || static_cast<std::size_t>(entry) >= n) continue;
        auto found = std::find_if(bodies_.begin(), bodies_.end(), [entry](const Body& b) { return b.Entry == entry; });
        if (found == bodies_.end()) {
            bodies_.push_back({});
            bodies_.back().Entry = entry;
            found = bodies_.end() - 1;
        }
        body_of_call_[k] = static_cast<int32_t>(found - bodies_.begin());
        // A call lands on the body's first line.
        flow_[static_cast<std::size_t>(entry)].Landed_On = true;
    }
}

NC_Course::Body* NC_Course::Body_Called(std::size_t k) {
    return body_of_call_[k] < 0 ? nullptr : &bodies_[static_cast<std::size_t>(body_of_call_[k])];
}
const NC_Course::Body* NC_Course::Body_Called(std::size_t k) const {
    return body_of_call_[k] < 0 ? nullptr : &bodies_[static_cast<std::size_t>(body_of_call_[k])];
}

bool NC_Course::Run_Goes_On_After(std::size_t k) const {
    const Course_Line& line = lines_[k];
    return line.End != Program_End_Kind::Ends || line.Run_Goes_On;
}

int16_t NC_Course::Line_Motion(std::size_t k) const {
    const Course_Line& line = lines_[k];
    if (line.Kind == Course_Line_Kind::Comment) return Course_Motion_Unchanged;
    if (line.Kind == Course_Line_Kind::Drawn) return line.Motion;
    if (line.Words_Read) return line.Motion;
    // A line read at a look names no word that puts a motion in force
    // unless it holds a G.
    if (!Holds_Letter(line.Text, 'G')) return Course_Motion_Unchanged;
    static const NC_Modal_State plain_state;
    const Normalized_Block normalized(line.Text);
    return Motion_Put_In_Force(Read_Block_Words(d_, normalized.View(), plain_state, Program_Under_Way,
                                                Read_NC_Line(line.Text, normalized.Block_End()),
                                                Block_Values::Modal));
}

// What line k does on a path, up to the call it makes: its own codes and
// the builder's switching.
Set_Map NC_Course::Before_Call_Map(std::size_t k, Domain domain) {
    Block_Beam_Facts facts = facts_[k];
    facts.Calls = facts.Beam_Unknown_After = false;
    const Arrival& at = flow_[k];
    Set_Map map;
    for (uint8_t s = 1; s < 16; ++s) {
        const Beam_Need need = Need_Of_Block(facts, domain == Domain::Truth ? s : at.Truth, at.Runs_On);
        map.Out[s] = domain == Domain::Truth
                         ? Truth_After_Block(facts, need, s, nullptr, own_beam_)
                         : Beam_After_Block(facts, need, Must_Switch(facts, need, s), s, nullptr);
    }
    return map;
}

// What line k does on a path through it, its call's body included.
Set_Map NC_Course::Line_Map(std::size_t k, Domain domain) {
    const Block_Beam_Facts& facts = facts_[k];
    const Arrival& at = flow_[k];
    const Set_Map* call = nullptr;
    Body* body = Body_Called(k);
    if (body) {
        if (!body->Walked) Walk_Body(*body, domain);
        if (!body->Walking) call = domain == Domain::Truth ? &body->Truth : &body->Beam;
    }
    // A call of its body many times over.
    Set_Map repeated;
    if (call && lines_[k].Call.Times > 1) {
        repeated = *call;
        for (int t = 1; t < std::min<int>(lines_[k].Call.Times, Most_Runs); ++t) repeated = call->After(repeated);
        call = &repeated;
    }
    Set_Map map;
    const bool runs_on = at.Runs_On;
    for (uint8_t s = 1; s < 16; ++s) {
        if (domain == Domain::Truth) {
            map.Out[s] = Truth_After_Block(facts, Need_Of_Block(facts, s, runs_on), s, call, own_beam_);
        } else {
            const Beam_Need need = Need_Of_Block(facts, at.Truth, runs_on);
            map.Out[s] = Beam_After_Block(facts, need, Must_Switch(facts, need, s), s, call);
        }
    }
    return map;
}

// Walks a body once from its entry along the run, up to the line it
// returns by (M99, an "endsub"), the next program's number, or the end of
// the lines: what it does to the set, composed line after line, and what it
// brings to each of its lines from its entry. A body that jumps, or calls
// itself, is one the walk cannot follow.
void NC_Course::Walk_Body(Body& body, Domain domain) {
    body.Walking = true;
    body.Unknown = false;
    std::vector<std::pair<int32_t, Set_Map>>& to = domain == Domain::Truth ? body.Truth_To : body.Beam_To;
    to.clear();
    Set_Map composed = Set_Map::Identity();
    int16_t motion = Course_Motion_Unchanged;
    bool returned = false;
    for (std::size_t k = static_cast<std::size_t>(body.Entry); k < lines_.Size(); ++k) {
        const Course_Line& line = lines_[k];
        if (line.Program_Begun >= 0) break;
        to.emplace_back(static_cast<int32_t>(k), composed);
        if (line.Jumps_Count > 0) {
            body.Unknown = true;
            break;
        }
        Body* called = Body_Called(k);
        if (called && called->Walking) {
            body.Unknown = true;
            break;
        }
        composed = Line_Map(k, domain).After(composed);
        const int16_t own = Line_Motion(k);
        if (own != Course_Motion_Unchanged) motion = own;
        if (called && called->Motion != Course_Motion_Unchanged) motion = called->Motion;
        if (line.Returns) {
            returned = true;
            break;
        }
        // The program ends within the body: nothing comes back from it.
        if (!Run_Goes_On_After(k)) {
            composed = Set_Map{};
            break;
        }
    }
    (void)returned;
    Set_Map& map = domain == Domain::Truth ? body.Truth : body.Beam;
    if (body.Unknown) {
        map = domain == Domain::Truth ? (own_beam_ ? Set_Map::Constant(Truth_Bit::Lost) : Set_Map::Identity())
                                      : Set_Map::Constant(Beam_Bit::Unknown);
        body.Motion = Course_Motion_Unknown;
    } else {
        map = composed;
        body.Motion = motion;
    }
    body.Walking = false;
    body.Walked = true;
}

void NC_Course::Solve(Domain domain) {
    const std::size_t n = lines_.Size();
    const bool truth = domain == Domain::Truth;
    std::vector<uint8_t> jumps_in(n, 0);
    std::vector<uint8_t> straight(n, 0), landing(n, 0), through(n, 0);
    for (int round = 0; round < Most_Rounds; ++round) {
        for (Body& body : bodies_) body.Walked = false;
        bool more = false;
        auto add = [&more](uint8_t& into, uint8_t set) {
            if ((into | set) != into) {
                into = static_cast<uint8_t>(into | set);
                more = true;
            }
        };
        // The run from top to bottom, and the jumps it takes.
        uint8_t carry = truth ? start_.Program : start_.Beam;
        bool runs_on = false;
        for (std::size_t k = 0; k < n; ++k) {
            const Course_Line& line = lines_[k];
            if (line.Stands_Apart) continue;
            if (facts_[k].Of != Block_Beam_Facts::Kind::Runs_Nothing) {
                flow_[k].Runs_On = runs_on;
                runs_on = line.End == Program_End_Kind::Ends_After_Its_Block;
            }
            add(straight[k], carry);
            const uint8_t in = static_cast<uint8_t>(carry | jumps_in[k]);
            const uint8_t out = in ? Line_Map(k, domain)(in) : 0;
            carry = Run_Goes_On_After(k) ? out : 0;
            for (uint32_t j = line.Jumps_At; j < line.Jumps_At + line.Jumps_Count; ++j) {
                const int32_t target = lines_.Jump_Target(lines_.Jumps()[j]);
                if (target < 0) continue;
                flow_[static_cast<std::size_t>(target)].Landed_On = true;
                add(jumps_in[static_cast<std::size_t>(target)], out);
            }
            if (line.Step > 0 && !truth) end_beam_ = carry;
        }
        // What the calls bring each body, and through it each of its lines.
        for (Body& body : bodies_) {
            body.Entered = 0;
            body.Entered_Truth = 0;
        }
        for (std::size_t k = 0; k < n; ++k) {
            Body* body = Body_Called(k);
            if (!body) continue;
            const uint8_t all = truth ? flow_[k].Truth : flow_[k].Beam();
            const uint8_t reached = static_cast<uint8_t>(all | straight[k] | landing[k] | through[k] | jumps_in[k]);
            if (!reached) continue;
            uint8_t entered = Before_Call_Map(k, domain)(reached);
            if (!body->Walked) Walk_Body(*body, domain);
            const Set_Map& runs = truth ? body->Truth : body->Beam;
            uint8_t again = entered;
            for (int t = 1; t < std::min<int>(lines_[k].Call.Times, Most_Runs); ++t) {
                again = runs(again);
                entered = static_cast<uint8_t>(entered | again);
            }
            (truth ? body->Entered_Truth : body->Entered) |= entered;
        }
        for (Body& body : bodies_) {
            const uint8_t entered = truth ? body.Entered_Truth : body.Entered;
            if (!entered) continue;
            if (!body.Walked) Walk_Body(body, domain);
            // A call lands on a block by its number; a program's or a
            // subroutine's body it enters from its first line, the one
            // after the line that begins it, and a line before that runs
            // in the body.
            const bool by_number = body.Entry == 0 || (lines_[static_cast<std::size_t>(body.Entry - 1)].Program_Begun < 0 &&
                                                       lines_[static_cast<std::size_t>(body.Entry - 1)].Subroutine_Begun < 0);
            for (const auto& [k, map] : truth ? body.Truth_To : body.Beam_To) {
                const std::size_t at = static_cast<std::size_t>(k);
                if (k == body.Entry && by_number) add(landing[at], entered);
                else add(through[at], map(entered));
            }
        }
        for (std::size_t k = 0; k < n; ++k) add(landing[k], jumps_in[k]);
        for (std::size_t k = 0; k < n; ++k) {
            Arrival& at = flow_[k];
            if (truth) {
                at.Truth = static_cast<uint8_t>(straight[k] | landing[k] | through[k]);
                at.Straight_Truth = straight[k];
                at.Other_Truth = static_cast<uint8_t>(landing[k] | through[k]);
            } else {
                at.Straight = straight[k];
                at.Landing = landing[k];
                at.Through_Body = through[k];
            }
        }
        if (!more && round > 0) break;
    }
    for (Body& body : bodies_) body.Walked = false;
    // The bodies' maps as the last round left them.
    for (Body& body : bodies_) Walk_Body(body, domain);
}

void NC_Course::Fill_Setting(std::size_t k, Block_Setting& setting) const {
    const Arrival& at = flow_[k];
    setting.Line = &lines_[k];
    setting.From_Course = true;
    setting.Straight = at.Straight;
    setting.Landing = at.Landing;
    setting.Through_Body = at.Through_Body;
    setting.Truth = at.Truth;
    setting.Landed_On = at.Landed_On;
    if (const Body* body = Body_Called(k)) {
        setting.Call_Beam = &body->Beam;
        setting.Call_Truth = &body->Truth;
    }
}

bool NC_Course::Leaves_The_Order(std::size_t k) const {
    if (Body_Called(k)) return true;
    const Course_Line& line = lines_[k];
    for (uint32_t j = line.Jumps_At; j < line.Jumps_At + line.Jumps_Count; ++j)
        if (lines_.Jump_Target(lines_.Jumps()[j]) >= 0) return true;
    return false;
}

std::vector<std::size_t> NC_Course::Returns_To(std::size_t k) const {
    std::vector<std::size_t> to;
    for (std::size_t b = 0; b < bodies_.size(); ++b) {
        const Body& body = bodies_[b];
        const auto& lines = body.Truth_To.empty() ? body.Beam_To : body.Truth_To;
        if (std::none_of(lines.begin(), lines.end(), [k](const auto& at) { return static_cast<std::size_t>(at.first) == k; }))
            continue;
        for (std::size_t c = 0; c < body_of_call_.size(); ++c)
            if (body_of_call_[c] == static_cast<int32_t>(b) && c + 1 < lines_.Size()) to.push_back(c + 1);
    }
    return to;
}

std::vector<std::size_t> NC_Course::Landing_Sources(std::size_t k) const {
    std::vector<std::size_t> from;
    for (std::size_t j = 0; j < lines_.Size(); ++j) {
        const Course_Line& line = lines_[j];
        for (uint32_t n = line.Jumps_At; n < line.Jumps_At + line.Jumps_Count; ++n)
            if (lines_.Jump_Target(lines_.Jumps()[n]) == static_cast<int32_t>(k)) from.push_back(j);
        if (const Body* body = Body_Called(j); body && body->Entry == static_cast<int32_t>(k)) from.push_back(j);
    }
    return from;
}

std::optional<std::size_t> NC_Course::Return_Line_Of_Call(std::size_t k) const {
    const Body* body = Body_Called(k);
    if (!body) return std::nullopt;
    const auto& lines = body->Beam_To.empty() ? body->Truth_To : body->Beam_To;
    if (lines.empty()) return std::nullopt;
    return static_cast<std::size_t>(lines.back().first);
}

int16_t NC_Course::Motion_After_Call(std::size_t k) const {
    const Body* body = Body_Called(k);
    return body ? body->Motion : Course_Motion_Unknown;
}

const Set_Map* NC_Course::Truth_After_Call(std::size_t k) const {
    const Body* body = Body_Called(k);
    return body ? &body->Truth : nullptr;
}

}  // namespace marvok
