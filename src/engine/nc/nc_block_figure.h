// The figure of the step a block describes, once the block reader has
// judged the block and placed its points: the centre of an arc written with R
// or with I and J, the start side of a full circle, and the step filled in
// from the figure. The block reader includes this, and the block writer,
// which asks how an arc block it may write reads back.
#pragma once

#include <cmath>
#include <cstdint>

#include "common/definition.h"
#include "common/geometry/arc_geometry.h"
#include "common/ports/services.h"
#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_modal_state.h"

namespace marvok::block_reading {

// How much longer than the diameter, in thousandths, the chord of a half
// turn written with R may come out: each of its two ends was rounded to
// thousandths on writing.
inline constexpr int Half_Turn_Rounding_Thousandths = 2;

// What a block does, judged from all its words against the operation it
// ends with and the frame and knowledge in force before it.
struct Block_Judgement {
    int16_t Operation = Op_Straight_Move;  // the operation the block ends with
    bool Absolute = true;                  // how its X and Y are read
    bool Arc_Centre_Absolute = false;      // how its I and J are read
    bool Placed_Before = false;            // the reader knows where the tool stands
    bool Motion_Known = false;             // ... which way this block moves it
    // ... but for the block's call, which leaves the motion its body puts in
    // force (see Finish_Block).
    bool Motion_Known_After = false;
    // A move to the point its X and Y name, which the reader can place.
    bool Names_Point = false;
    bool Can_Place = false;
    // A G92 naming the point where a tool the reader had lost stands: the
    // editor draws on in the program's own frame from there.
    bool Anchor = false;
    bool Position_Known_After = false;
    bool Frame_Known_After = true;
    bool Base_Frame_Known_After = true;
    // Nothing the block does keeps the reader from following it.
    bool Follows = true;
    // The block stands past the program's end: it changes nothing.
    bool Past_End = false;
};

// Where the block starts and ends: to every digit, and as a step stores it.
struct Block_Points {
    // Where the tool stands to every digit: the exact point of the block
    // before, when it was rounded to this start; otherwise the start as the
    // block writer puts the machine there, on thousandths.
    double Base_X = 0.0, Base_Y = 0.0;
    bool Exact_Start = false;
    Coordinates_Type End;
    double Exact_X = 0.0, Exact_Y = 0.0;
    bool Position_Known = false;  // the reader knows where the block leaves the tool
};

// The figure of a step the reader can place: its centre, radius and
// option codes.
struct Figure {
    int16_t Operation = Op_Straight_Move;
    Option_Type Option = Empty_Option;
    Coordinates_Type Centre;
    float Radius = 0.0f;
    // An arc naming neither a centre off its start nor a radius: every
    // control stops at it, whatever stands beside it in the block.
    bool No_Centre = false;
};

// The centre of an arc written with R, as the machine finds it (see
// R_Block_Centre), from the ends as the program names them in its own frame.
// A chord longer than the diameter by no more than the rounding of its ends
// is the half turn about its middle. `frame` is added to the centre found,
// which is stored on thousandths. False where no centre can be found.
bool Arc_Centre_From_R(Definition& d, Services& s, int16_t operation, bool long_arc, const Plane_Point& start,
                       const Plane_Point& end, const Plane_Point& frame, double radius, Coordinates_Type& centre);

// The centre I and J name: their offsets added to where the tool stands, to
// every digit. A zero offset is one not given.
inline Coordinates_Type Centre_Off_Start(const Plane_Point& tool, float i, float j) {
    return {static_cast<float>(tool.X + i), static_cast<float>(tool.Y + j)};
}

// How far a centre named under G90.1 may lie off the start's line and
// still be on it: the start may stand a few roundings of a thousandth off
// the point the block writer wrote the centre from.
inline constexpr double Centre_On_Start_Line_mm = 0.002;

// The centre I and J name under G90.1: the centre itself, from the
// program's origin `offset`, as I and J are written (`i`, `j`). It counts
// as lying off the start on an axis only where it lies off the start's line
// (`tool`, where the tool stands) by more than the machine may stand off a
// written point, so that a circle's start side reads back.
inline Coordinates_Type Centre_Named_Absolutely(double i, double j, const Coordinates_Type& offset,
                                                const Plane_Point& tool, bool& off_x, bool& off_y) {
    const double cx = i + offset.X;
    const double cy = j + offset.Y;
    off_x = std::fabs(cx - tool.X) > Centre_On_Start_Line_mm;
    off_y = std::fabs(cy - tool.Y) > Centre_On_Start_Line_mm;
    return {static_cast<float>(cx), static_cast<float>(cy)};
}

// The radius a named centre gives the arc or circle that starts at `start`:
// the distance to it, or on the one axis named, on thousandths.
float Radius_To_Named_Centre(Definition& d, Services& s, const Coordinates_Type& start,
                             const Coordinates_Type& centre, bool i_given, bool j_given);

// An arc written with I and J as its words name it, to every digit, in the
// editor's frame: where the tool stands, where the block takes it and the
// centre the I and J name.
struct Named_Arc {
    Plane_Point Start, End, Centre;
};

// How far the ends of an arc written with I and J may lie from one circle
// about the centre those name, as the most lenient control takes it: a
// difference of the two radii up to Arc_Radii_Difference_mm, or up to
// Arc_Radii_Difference_Share of the radius, and never more than
// Arc_Radii_Difference_Most_mm. Beyond that no control cuts the arc, and the
// editor draws none: it would be drawn about a centre the program never
// names.
inline constexpr double Arc_Radii_Difference_mm = 0.005;
inline constexpr double Arc_Radii_Difference_Share = 0.001;
inline constexpr double Arc_Radii_Difference_Most_mm = 0.5;
bool Radii_Agree(double from_start, double from_end);

// Whether the arc the words name turns more than half a turn from its start
// to its end, the way `operation` turns; an end at the start's own angle is
// a whole turn.
bool Named_Arc_Long(const Named_Arc& arc, int16_t operation);

// What the figure's search makes of an arc written with I and J.
enum class I_J_Arc : uint8_t {
    Found,
    No_Centre,     // refused as an R arc of the same radius would be
    Radii_Differ,  // its ends lie on circles no control takes for one
};

// The centre and radius stored for an arc written with I and J, and whether
// it is the short or the long arc: `centre` and `radius` come in as the
// words name them (see Centre_Off_Start, Radius_To_Named_Centre) and are
// written only when Found is returned. `named` is the arc to every digit
// (see Named_Arc).
I_J_Arc Arc_Centre_From_I_J(Definition& d, Services& s, int16_t operation, const Coordinates_Type& start,
                            const Coordinates_Type& end, const Named_Arc& named, float& radius,
                            Coordinates_Type& centre, int16_t& size);

// Finds the figure of the block: its operation, option codes, centre and
// radius. `geometry` tells whether the block names anything a figure is made
// of; without it only the operation and the named centre are taken. False
// when the block is an arc whose centre cannot be found, or an R arc back
// where it started, which has none (and is then not convertible).
bool Find_Figure(Definition& d, Services& s, const Block_Words& w, const Block_Judgement& j, const Block_Points& p,
                 const NC_Modal_State& state, const Coordinates_Type& start_work, bool& not_convertible,
                 bool geometry, Figure& f);

// Whether an R arc is back where it started: its words take the tool back
// to the very point it stands on, to every digit, stored on one point, or
// where the step before stored that point elsewhere (a chain of increments,
// or the machine a rounding off the point a typed block was read from). It
// has no centre, and no control moves the tool for it: it is kept as
// written, and moves nothing.
inline bool R_Arc_Back_Where_It_Started(const Block_Words& w, const Block_Points& p,
                                        const Coordinates_Type& start_work) {
    return w.R_Given && p.Exact_X == p.Base_X && p.Exact_Y == p.Base_Y && (p.Exact_Start || p.End == start_work);
}

// The step a block describes: its figure, the options its numbered words
// set, its feed, and the indexes of a step read from NC code.
void Fill_Step(Laser_Data_Type& record, const Block_Words& words, const Figure& figure,
               const Coordinates_Type& start, const Coordinates_Type& end);

}  // namespace marvok::block_reading
