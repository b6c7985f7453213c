// The course of a program: one walk over its lines (see Course_Lines) works
// out, for every line, what each path a control takes brings to it: the run
// from top to bottom, each jump (a GOTO and an M96 may also be passed by,
// an M99 P in the main program always jumps, a jump after a ";" runs only
// where ';' ends the block), a "/" line both passed over (block skip on)
// and run with its beam codes and jumps (block skip off), each call of a
// body the program holds (a program by its number, a block by the number
// that leads it, a subroutine by its name; local bodies in the main run
// too, as often as the call runs it) and its return. What a body does to
// the beam, to the program's truth and to the motion in force is worked
// out once, from each of its lines to its return, and kept as a map (see
// Set_Map) that every call of it applies, nested calls too; a body called
// again while it runs leaves all three unknown. A body that jumps, returns
// by M99 P (to the caller's block of that number) or calls such a body has
// no map: its lines are followed as the run's are, from every call into it
// and from every return back to every call of it. The walk takes a line
// again only where a path brings it more than it had: the sets only grow,
// so it settles exactly, each line taken a few times at most, whatever the
// program's jumps. The reader asks it the program's truth before each line
// and the motion a call leaves; the builder and the beam takeoff ask it
// what every path brings of the beam to each block they write, so that
// they agree by construction; nothing else follows the program's paths.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "common/definition.h"
#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_beam_sets.h"
#include "engine/nc/nc_course_lines.h"

namespace marvok {

// What a line of a text does to the beam where the builder writes nothing
// into it (a line of a program read, of the start or end text): its own
// codes switch it, a call enters its body, and what neither reading of the
// line can tell leaves it unknown. A comment, a line of a parameter entry,
// and one of a program standing apart run nothing in the order they stand.
Block_Beam_Facts Facts_Of_Line(const Course_Line& line);

class NC_Course {
public:
    // The course of the lines with what the program's own codes give: the
    // truth every path brings to each line. `lines` must be finished and
    // outlive the course.
    NC_Course(const Definition& d, const Course_Lines& lines);
    // ... and with what each line does to the beam as the builder writes
    // it (`facts`, one for each line: see Beam_Facts_Of_Block): the beam
    // every path brings. `own_beam`: the job switches its own beam (see
    // Course_Lines::Own_Beam), which a job read may no longer, once the
    // builder's codes are taken off.
    NC_Course(const Definition& d, const Course_Lines& lines, std::vector<Block_Beam_Facts> facts, bool own_beam);

    const Course_Lines& Lines() const { return lines_; }

    // The program's truth every path brings to line k, before it, and what
    // the run from the line before brings of it and of the beam.
    Truth_Set Truth_At(std::size_t k) const { return truth_.All(k); }
    Truth_Set Straight_Truth_At(std::size_t k) const { return truth_.Straight[k]; }
    Truth_Set Other_Truth_At(std::size_t k) const {
        return static_cast<Truth_Set>(truth_.Landing(k) | truth_.Through[k]);
    }
    Beam_Set Beam_At(std::size_t k) const { return beam_.All(k); }
    // The beam the run from the line before brings line k, that the paths
    // landing on it bring (passing no line before it), and that the paths
    // through a body it stands in bring.
    Beam_Set Beam_Straight_At(std::size_t k) const { return beam_.Straight[k]; }
    Beam_Set Beam_Landing_At(std::size_t k) const { return beam_.Landing(k); }
    Beam_Set Beam_Through_At(std::size_t k) const { return beam_.Through[k]; }
    // ... and what the run brings it (from the line before, or by a jump),
    // and the paths that run a body it stands in (entering there, or
    // through the lines before).
    Beam_Set Beam_Run_At(std::size_t k) const { return static_cast<Beam_Set>(beam_.Straight[k] | beam_.Jumped[k]); }
    Beam_Set Beam_Body_At(std::size_t k) const { return static_cast<Beam_Set>(beam_.Entered[k] | beam_.Through[k]); }
    // Whether an M99 P of a body returns to line k: the body left the tool
    // where no drawing can name it, whatever the line before left.
    bool Returned_To(std::size_t k) const { return groups_ > 0 && returned_to_[k] != 0; }
    // Whether the reader and the builder take the modes every path brings
    // line k (see Modes_At) in place of those the line before it left: an
    // M99 P returns to it, or it is a body's first line that only the
    // body's calls (and jumps inside the body) reach, the line before it
    // in the file ending the program or another body.
    bool Takes_Brought_Modes(std::size_t k) const { return !brought_.empty() && brought_[k] != 0; }
    // Whether line k names a motion word of its own (see Course_Line::Motion).
    bool Names_Motion(std::size_t k) const { return Line_Modes(k).Motion != Course_Motion_Unchanged; }
    // Whether a body's return leaves the order its lines stand in: the
    // lines after a call may then be reached by no path.
    bool Returns_Elsewhere() const { return groups_ > 0; }
    // Whether some path reaches line k: the run, a jump, a call, a return.
    bool Reached(std::size_t k) const { return truth_.All(k) != 0; }
    // Whether a path other than the run from the line before comes to line
    // k: a jump lands there, or a body the program calls begins there.
    bool Landed_On(std::size_t k) const {
        return landed_on_[k] || truth_.Landing(k) != 0 || (has_beam_ && beam_.Landing(k) != 0);
    }
    // Whether the paths that reach line k bring it different motions in
    // force, or one not known: a block that names no motion word of its
    // own moves by each path's, which the drawing cannot show as one.
    bool Motion_Differs(std::size_t k) const {
        const Walk_Set motions = k < motion_.Straight.size() ? static_cast<Walk_Set>(motion_.All(k) & Motions) : 0;
        return (motions & (motions - 1)) != 0;
    }
    // ... and which of the motions, the distance modes (G90, G91) and the
    // units (G20, G21) differ, or are not known, as Course_Modes tells them:
    // each Course_Motion_Unknown where it does, else Course_Motion_Unchanged.
    // A block moves by each path's, and is not drawn.
    Course_Modes Modes_Differing(std::size_t k) const {
        if (k >= motion_.Straight.size()) return {};
        const Walk_Set set = motion_.All(k);
        auto of = [&](Walk_Set kind) -> int8_t {
            const Walk_Set modes = static_cast<Walk_Set>(set & kind);
            return (modes & (modes - 1)) != 0 ? Course_Motion_Unknown : Course_Motion_Unchanged;
        };
        return {of(Motions), of(Distance_Modes), of(Units)};
    }
    // The motion, distance mode and units that every path brings line k
    // where they are one, Course_Motion_Unknown where they differ or are
    // not known (see Course_Modes): a body's M99 P returns to k from where
    // the line before did not take them.
    Course_Modes Modes_At(std::size_t k) const {
        if (k >= motion_.Straight.size()) return {};
        const Walk_Set set = motion_.All(k);
        Course_Modes modes = Modes_Of(set);
        const int16_t motion = Single_Motion(set);
        modes.Motion = motion >= 0 ? motion : Course_Motion_Unknown;
        return modes;
    }
    // Whether the paths that land on line k (a jump, an M99 P's return)
    // bring it another motion than the run from the line before, where it
    // names none of its own and moves by each path's, and no code of the
    // program tells its beam (`truth`): then what it needs is each path's.
    // Its facts tell what the run from the line before needs, which a line
    // of its own before it gives; no code can go into it for the others,
    // so each path that lands is made to bring the beam its motion needs
    // before it leaves (see Line_Settling_Landings), and passes it on.
    bool Splits_Need(std::size_t k, Truth_Set truth) const {
        return splits_ && landing_from_at_[k] != landing_from_at_[k + 1] &&
               split_need_[landing_from_at_[k]] != 0 && Only(truth, Truth_Bit::Unset);
    }
    // What the course tells the builder of line k (see Block_Setting): what
    // each path brings, and where a jump may land.
    void Fill_Setting(std::size_t k, Block_Setting& setting) const;
    // What every path brings of the beam after the last line: the builder
    // writes its beam-off after the job where it may be on.
    Beam_Set Beam_At_End() const { return end_beam_; }
    // The motion the body line k calls leaves in force (see
    // Course_Line::Motion); a call of a body the program does not hold
    // leaves it unknown.
    int16_t Motion_After_Call(std::size_t k) const { return Modes_After_Call(k).Motion; }
    // ... and the distance mode and units it leaves: those the body leaves
    // where the program holds it (a body followed line by line leaves
    // what every path back from it brings), else as they were.
    Course_Modes Modes_After_Call(std::size_t k) const {
        // Most lines call no body the program holds: asked of each line read.
        if (body_of_call_[k] < 0) [[likely]]
            return {Course_Motion_Unknown, Course_Motion_Unchanged, Course_Motion_Unchanged};
        return Held_Body_Modes_After_Call(k);
    }
    bool Calls_Held_Body(std::size_t k) const { return body_of_call_[k] >= 0; }
    // What the body line k calls does to the program's truth; null where k
    // calls no body the program holds.
    const Set_Map* Truth_After_Call(std::size_t k) const;

    // The program's truth every path brings to each line where the lines
    // `drop` marks do as `dropped` tells instead of as the facts of the
    // course tell (a beam code the takeoff takes off), in a job that
    // switches its own beam or not.
    std::vector<Truth_Set> Truth_Of(const std::vector<uint8_t>& drop, const std::vector<Block_Beam_Facts>& dropped,
                                    bool own_beam) const;

    // Whether the line before line k on the run ended the program only by
    // words after its ";" (see Need_Of_Block).
    bool Runs_On(std::size_t k) const { return runs_on_[k] != 0; }
    // A jump or a call may land on line k.
    bool May_Be_Landed_On(std::size_t k) const { return landed_on_[k] != 0; }
    // Back along every path that comes to the lines `from`, up to the first
    // line on each that `stop` or `wanted` marks: the lines `wanted` marks
    // that some path passes last before it comes to one of them, marked in
    // `found`. A path back through a call passes every line of the body
    // called, and of the bodies it calls: each may be the one passed last.
    void Find_Last_Passed(const std::vector<std::size_t>& from, const std::vector<uint8_t>& stop,
                          const std::vector<uint8_t>& wanted, std::vector<uint8_t>& found) const;

    // How the builder makes the paths that land where line s jumps or calls
    // agree (see Settle_Landings), where the paths bring s `arriving`:
    // whether it does so at s (then s switches nothing of its own), and the
    // beam line it writes before s, if any: the beam-off, where s would
    // otherwise bring a lit beam where a path needs a beam-on in the block
    // it lands on; the beam-on, where s brings it dark there and a path
    // that cannot be made dark brings it lit. `truth`: the truth the paths
    // bring each line (by default, the course's own).
    struct Settling_Line {
        bool Settles = false;
        bool Lit = false;  // made lit (the block switches nothing of its own), not dark
        const std::string* Line = nullptr;
    };
    // The job the course's lines give where the lines `Drop` marks do as
    // `Dropped` tells instead of as the facts of the course tell (see
    // Truth_Of), and the paths bring each line the truth `Truth`.
    struct Job_Asked {
        const std::vector<uint8_t>* Drop = nullptr;
        const std::vector<Block_Beam_Facts>* Dropped = nullptr;
        const std::vector<Truth_Set>* Truth = nullptr;
    };
    Settling_Line Line_Settling_Landings(std::size_t s, Beam_Set arriving, const Job_Asked* job = nullptr) const;

    // The lines the walks took, every time each was taken: the work of the
    // course, which grows with the lines and jumps of the program.
    std::size_t Visited() const { return visited_; }

private:
    enum class Domain : uint8_t { Truth, Beam, Dropped_Truth, Motion };
    // A set a walk carries: of the program's truth or of the beam (see
    // Truth_Bit, Beam_Bit), or in the motion domain the motions in force
    // (see Motion_Bit), the distance modes and the units, one member each.
    using Walk_Set = uint16_t;
    static constexpr Walk_Set Motions = 0x7F;
    static constexpr Walk_Set Absolute_Bit = 1u << 8, Incremental_Bit = 1u << 9;
    static constexpr Walk_Set Metric_Bit = 1u << 10, Inch_Bit = 1u << 11;
    static constexpr Walk_Set Distance_Modes = Absolute_Bit | Incremental_Bit;
    static constexpr Walk_Set Units = Metric_Bit | Inch_Bit;
    // What the paths bring to each line, in one domain: from the line
    // before on the run, by a jump, by a call entering a body at the line
    // its number leads, and through a body the line stands in. The truth
    // and the beam are held a byte a line; the modes take more.
    template <typename Set>
    struct Arrivals_Of {
        std::vector<Set> Straight, Jumped, Entered, Through;
        void Resize(std::size_t n) {
            Straight.assign(n, 0);
            Jumped.assign(n, 0);
            Entered.assign(n, 0);
            Through.assign(n, 0);
        }
        Walk_Set Landing(std::size_t k) const { return static_cast<Walk_Set>(Jumped[k] | Entered[k]); }
        Walk_Set All(std::size_t k) const {
            return static_cast<Walk_Set>(Straight[k] | Jumped[k] | Entered[k] | Through[k]);
        }
    };
    using Arrivals = Arrivals_Of<uint8_t>;
    using Mode_Arrivals = Arrivals_Of<Walk_Set>;
    // A body a call enters, and what it does, worked out once per domain.
    struct Body {
        int32_t Entry = -1;
        // A call lands on a block by its number; a program's or a
        // subroutine's body it enters through the line that begins it.
        bool By_Number = false;
    };
    // What the lines from one line up to its body's return do, per domain.
    struct Suffix {
        Set_Map Map[3];
        bool Known[3] = {false, false, false};
        bool Pending = false;
        bool Unknown = false;  // a jump, or a call of a body that runs it again
        Course_Modes Modes;  // the modes the lines leave
    };
    // The facts and maps a walk reads, per domain.
    struct Walk {
        Domain Of;
        bool Own_Beam;
        const std::vector<Block_Beam_Facts>* Facts;
        const std::vector<uint8_t>* Drop = nullptr;
        const std::vector<Block_Beam_Facts>* Dropped = nullptr;
        const std::vector<uint8_t>* Truth = nullptr;  // the truth at each line, for the beam
    };

    void Find_Structure();
    int32_t Body_Of(std::size_t k) const { return body_of_call_[k]; }
    bool Run_Goes_On_After(std::size_t k) const {
        const Course_Line& line = lines_[k];
        return line.End != Program_End_Kind::Ends || line.Run_Goes_On;
    }
    bool Region_Goes_On(std::size_t k) const;
    bool Body_Goes_On(std::size_t k) const;
    void Find_Inline_Bodies(bool jumps);
    bool Inline(int32_t b) const { return b >= 0 && inline_body_[static_cast<std::size_t>(b)] != 0; }
    Course_Modes Line_Modes(std::size_t k) const;
    Course_Modes Body_Modes(std::size_t k) const;
    Course_Modes Held_Body_Modes_After_Call(std::size_t k) const;
    static Course_Modes Modes_Of(Walk_Set set) {
        Course_Modes modes;
        const Walk_Set distance = static_cast<Walk_Set>(set & Distance_Modes), units = static_cast<Walk_Set>(set & Units);
        modes.Absolute = distance == Absolute_Bit ? 1 : distance == Incremental_Bit ? 0 : Course_Motion_Unknown;
        modes.Inch = units == Inch_Bit ? 1 : units == Metric_Bit ? 0 : Course_Motion_Unknown;
        return modes;
    }
    // Whether two paths go through line k to the next: a "/" line both
    // passed over and run, where its run goes on. Most programs hold no
    // "/" line, which their lines tell once for all.
    bool Two_Paths(std::size_t k) const {
        return lines_.Has_Skipped_Lines() && lines_[k].Skippable && !lines_[k].Skipped_Run_Stops;
    }
    // What line k does to a set on the paths through it to the next line.
    Walk_Set Apply(const Walk& walk, std::size_t k, Walk_Set set, bool before_call) const {
        if (Two_Paths(k)) [[unlikely]]
            return static_cast<Walk_Set>(Apply_Line(walk, k, set, before_call) | Skipped_Run(walk, k, set));
        return Apply_Line(walk, k, set, before_call);
    }
    Walk_Set Apply_Line(const Walk& walk, std::size_t k, Walk_Set set, bool before_call) const;
    Walk_Set Jumped_From(const Walk& walk, std::size_t k, Walk_Set set) const;
    // What the run brings line `next` from the line before it: past the
    // job's end, the builder's beam-off line stands between them (see
    // Course_Lines::Job_End).
    Walk_Set Run_Into(const Walk& walk, std::size_t next, Walk_Set set) const {
        if (next == lines_.Job_End() && walk.Of == Domain::Beam && (set & (Beam_Bit::On | Beam_Bit::Unknown)) != 0)
            [[unlikely]]
            return Beam_Bit::Off;
        return set;
    }
    Walk_Set Skipped_Run(const Walk& walk, std::size_t k, Walk_Set set) const;
    Set_Map Line_Map(const Walk& walk, std::size_t k, bool before_call) const;
    const Suffix& Suffix_Of(const Walk& walk, std::size_t k) const;
    Set_Map Call_Map(const Walk& walk, std::size_t k) const;
    template <typename Into>
    void Solve(const Walk& walk, Into& into, Walk_Set start) const;
    template <typename Into>
    void Solve_In_Order(const Walk& walk, Into& into, std::size_t first, Walk_Set start) const;
    template <typename Into>
    void Solve_Line_In_Order(const Walk& walk, Into& into, std::size_t k, Walk_Set& carry) const;
    Walk Walk_Of(Domain domain) const;
    void Index_Landings();
    const Block_Beam_Facts& Facts_In(const Job_Asked& job, std::size_t k) const {
        return job.Drop && k < job.Drop->size() && (*job.Drop)[k] ? (*job.Dropped)[k] : facts_[k];
    }
    bool Needs_Beam_On_In_Block(std::size_t t, Beam_Set landing, const Job_Asked& job, bool& only_before) const;
    uint8_t Landing_From(std::size_t s, std::size_t t, uint8_t arriving, const Job_Asked& job) const;
    bool Moves_Nothing(std::size_t k, const Block_Beam_Facts& facts) const;
    // Each_Own: each path landing is made to bring what it needs (see
    // Settle_Split).
    enum class Settling : uint8_t { None, Darken_Lit, Light_Dark, Each_Own };
    Settling Settle(std::size_t t, std::size_t changed, uint8_t changed_brings, const Job_Asked& job) const;
    bool Settle_Landings();
    void Find_Split_Needs();
    Beam_Need Split_Need_From(std::size_t s, std::size_t t) const;
    void Settle_Own(Beam_Need need, uint8_t brings, std::size_t s, bool& darken, bool& light) const;
    // Whether the path from line s brings `brings` where it lands needing
    // `need`, and no line before s makes it so yet.
    bool Brings_Otherwise(Beam_Need need, uint8_t brings, std::size_t s) const {
        if (need == Beam_Need::Lit) return (brings & ~Beam_Bit::On) != 0 && !light_before_[s];
        return need == Beam_Need::Dark && (brings & (Beam_Bit::On | Beam_Bit::Unknown)) != 0 && !dark_before_[s];
    }
    Settling Settle_Split(std::size_t t, std::size_t changed, uint8_t changed_brings, const Job_Asked& job) const;

    const Definition& d_;
    const Course_Lines& lines_;
    std::vector<Block_Beam_Facts> facts_;
    bool has_beam_ = false;
    bool own_beam_ = false;
    std::vector<Body> bodies_;
    std::vector<int32_t> body_of_call_;  // for each line, its body among bodies_, -1 for none
    std::vector<int32_t> next_run_;      // the line the run goes on to after each line, past lines standing apart
    std::vector<uint8_t> runs_on_;       // the line before it on the run ended the program only after its ";"
    enum class Quick : uint8_t { Other, Passes, Drawn_Cut, Drawn_Move, Code_On, Code_Off };
    std::vector<Quick> quick_;
    std::vector<uint8_t> landed_on_;     // a jump or a call may land on it
    std::vector<uint8_t> in_region_;     // it stands in a body a call enters
    // The bodies whose paths leave the order their lines stand in (a jump
    // in them, an M99 P, a call of such a body): no map tells what they do.
    // Their lines are followed as the run is, from each call into the body
    // and from each return back to every call of it (after the call, or
    // where its M99 P names). Bodies whose lines meet form one group. The
    // vectors over the lines are made only where there is a group.
    std::vector<uint8_t> inline_body_;
    std::vector<int32_t> group_of_body_, group_of_line_;
    std::vector<uint32_t> group_calls_at_, group_calls_;  // the calls of each group's bodies
    std::vector<uint32_t> group_lines_at_, group_lines_;  // the lines of each group
    std::size_t groups_ = 0;
    std::vector<uint8_t> returned_to_;
    // The lines returned to, and the bodies' first lines only calls reach
    // (see Takes_Brought_Modes); made only where there is one.
    std::vector<uint8_t> brought_;
    void Find_Brought_Modes();
    // The lines a jump or a call lands on each line from (a body's return
    // too, where a call runs it again).
    std::vector<uint32_t> landing_from_at_, landing_from_;
    // The builder puts the beam off, or on, on a line before it (see
    // Settle_Landings).
    std::vector<uint8_t> dark_before_, light_before_;
    // Beside each line a line is landed on from (see landing_from_), where
    // the need of the line landed on is each path's (see Splits_Need):
    // 1 + what the path from it needs; 0 for the others. Made only where
    // a line splits.
    std::vector<uint8_t> split_need_;
    bool splits_ = false;  // whether it is made: asked of most lines
    mutable std::vector<Suffix> suffix_;
    Arrivals truth_, beam_;
    Mode_Arrivals motion_;
    // The motions in force, as a set: one member for each of the table's
    // motion words, one for a motion not known.
    static Walk_Set Motion_Bit(int16_t motion) {
        if (motion == Op_Straight_Move || motion == Op_Straight_Cut || motion == Op_Arc_CW || motion == Op_Arc_CCW)
            return static_cast<Walk_Set>(1u << motion);
        return 1u << 6;
    }
    // The one motion every path of `set` brings (its bit is the
    // operation's own: see Motion_Bit); -1 for none known, or more.
    static int16_t Single_Motion(Walk_Set set) {
        const unsigned motions = set & Motions;
        constexpr unsigned known = 1u << Op_Straight_Move | 1u << Op_Straight_Cut | 1u << Op_Arc_CW | 1u << Op_Arc_CCW;
        return std::has_single_bit(motions) && (motions & known) != 0 ? static_cast<int16_t>(std::countr_zero(motions))
                                                                     : int16_t{-1};
    }
    static Walk_Set Put_In_Force(const Course_Modes& modes, Walk_Set set);
    Walk_Set Motion_After(std::size_t k, Walk_Set set, bool before_call) const;
    void Solve_Motion();
    std::vector<uint8_t> truth_at_;
    Beam_Set end_beam_ = 0;
    mutable std::size_t visited_ = 0;
};

}  // namespace marvok
