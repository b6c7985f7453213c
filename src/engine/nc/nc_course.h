// The course of a program: one walk over its lines (see Course_Lines) works
// out, for every line, what each path a control takes brings to it: the run
// from top to bottom, each jump (a GOTO and an M96 may also be passed by,
// an M99 P in the main program always jumps, a jump after a ";" runs only
// where ';' ends the block), each call of a body the program holds (a
// program by its number, a block by the number that leads it, a
// subroutine by its name; local bodies in the main run too) and its
// return. A body is walked once: what it does to the beam, to the
// program's truth and to the motion in force is kept as a map (see
// Set_Map), which every call of it applies, nested calls too; a body called
// again while it runs, or one that jumps, leaves all three unknown. Where
// the program leaves the order its lines stand in nowhere, the walk is the
// run itself; otherwise it goes round until no path brings more, a few
// times at most. The reader asks it the program's truth before each line
// and the motion a call leaves; the builder and the beam takeoff ask it
// what every path brings of the beam to each block they write, so that
// they agree by construction; nothing else follows the program's paths.
#pragma once

#include <cstdint>
#include <optional>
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
    Truth_Set Truth_At(std::size_t k) const { return flow_[k].Truth; }
    Truth_Set Straight_Truth_At(std::size_t k) const { return flow_[k].Straight_Truth; }
    Truth_Set Other_Truth_At(std::size_t k) const { return flow_[k].Other_Truth; }
    Beam_Set Straight_At(std::size_t k) const { return flow_[k].Straight; }
    // Whether a path other than the run from the line before comes to line
    // k: a jump lands there, or a body the program calls begins there.
    bool Landed_On(std::size_t k) const { return flow_[k].Landed_On || flow_[k].Landing != 0; }
    // Whether line k sends a path elsewhere than to the next line: a jump
    // whose target the program holds, or a call of a body it holds.
    bool Leaves_The_Order(std::size_t k) const;
    // The lines a return at line k goes back to: the line after each call of
    // every body line k stands in.
    std::vector<std::size_t> Returns_To(std::size_t k) const;
    // The lines that come to line k otherwise than from the line before it:
    // each jump that lands on it, each call of a body that begins there.
    std::vector<std::size_t> Landing_Sources(std::size_t k) const;
    // The last line of the body line k calls, which the run comes back to
    // the line after k from; none where k calls no body the program holds.
    std::optional<std::size_t> Return_Line_Of_Call(std::size_t k) const;
    // Whether a path comes to line k from the line before it: the run from
    // top to bottom, or a body k stands in.
    bool Reached_From_Line_Before(std::size_t k) const { return flow_[k].Straight || flow_[k].Through_Body; }
    // What the course tells the builder of line k (see Block_Setting): what
    // each path brings, where a jump may land, what the body it calls does.
    void Fill_Setting(std::size_t k, Block_Setting& setting) const;
    // What every path brings of the beam after the last line: the builder
    // writes its beam-off after the job where it may be on.
    Beam_Set Beam_At_End() const { return end_beam_; }
    // The motion the body line k calls leaves in force (see
    // Course_Line::Motion), and what it does to the program's truth; a call
    // of a body the program does not hold leaves the motion unknown.
    int16_t Motion_After_Call(std::size_t k) const;
    bool Calls_Held_Body(std::size_t k) const { return Body_Called(k) != nullptr; }
    const Set_Map* Truth_After_Call(std::size_t k) const;

private:
    // What the paths bring to one line.
    struct Arrival {
        Beam_Set Straight = 0, Landing = 0, Through_Body = 0;
        Truth_Set Truth = 0, Straight_Truth = 0, Other_Truth = 0;
        bool Landed_On = false;
        // The line before it on the run ended the program only by words
        // after its ";": a control that reads on runs it with its beam off.
        bool Runs_On = false;
        Beam_Set Beam() const { return static_cast<Beam_Set>(Straight | Landing | Through_Body); }
    };
    // What a body does, walked once from its entry.
    struct Body {
        int32_t Entry = -1;
        bool Walked = false, Walking = false;
        bool Unknown = false;  // it jumps, calls itself, or runs off where it cannot be followed
        Set_Map Beam = Set_Map::Identity(), Truth = Set_Map::Identity();
        int16_t Motion = Course_Motion_Unchanged;
        // Its lines, from the entry up to the one it returns by, and what it
        // brings to each from its entry.
        std::vector<std::pair<int32_t, Set_Map>> Beam_To, Truth_To;
        Beam_Set Entered = 0;   // what the calls bring it
        Truth_Set Entered_Truth = 0;
    };
    enum class Domain { Truth, Beam };

    void Find_Bodies();
    Body* Body_Called(std::size_t k);
    const Body* Body_Called(std::size_t k) const;
    void Walk_Body(Body& body, Domain domain);
    Set_Map Line_Map(std::size_t k, Domain domain);
    Set_Map Before_Call_Map(std::size_t k, Domain domain);
    int16_t Line_Motion(std::size_t k) const;
    void Solve(Domain domain);
    bool Run_Goes_On_After(std::size_t k) const;

    const Definition& d_;
    const Course_Lines& lines_;
    std::vector<Block_Beam_Facts> facts_;
    bool beam_ = false;
    bool own_beam_ = false;
    NC_Program_Run start_;
    std::vector<Arrival> flow_;
    std::vector<Body> bodies_;
    std::vector<int32_t> body_of_call_;  // for each line, its body among bodies_, -1 for none
    Beam_Set end_beam_ = 0;
};

}  // namespace marvok
