// How an arc step's block names its end and its centre. The machine
// receives the ends from where it stands, on thousandths, and the centre by
// R where the R block keeps it on the drawn arc, by I and J where it would
// not: the words that, read back, make an arc that asks for them again, so
// that a program read in is written the same from its first save on. An arc
// whose ends meet on thousandths is no arc to the machine: a long one is
// written as the whole circle it is, a short one a thousandth long. The
// block writer writes every arc step through these, and a typed whole
// circle from where the machine stands.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "common/definition.h"
#include "common/geometry/arc_geometry.h"
#include "common/ports/services.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_words.h"
#include "engine/nc/nc_writing_track.h"

namespace marvok::arc_words {

// Where the machine stands before a step, to every digit, when a writing
// track knows it and it lies within the rounding of a few blocks of the
// step's start; otherwise the step is written from its start, as a block
// read back places it.
struct Machine_Start {
    bool Known = false;
    double X = 0.0, Y = 0.0;
};

// One axis of a move as the machine receives it. In incremental mode every
// increment is, from a start on thousandths, the difference of the two ends
// as absolute output would write them, in whole thousandths: the machine
// then stands after every block where the record's rounded end is, and the
// rounding of one increment is never carried into the next. From a machine
// standing between two thousandths it is the rounded difference, chosen so
// that the point reached reads back as the step's end; the machine stays
// within a rounding of the end and the error never adds up. An increment is
// a move: the offset of the G92 blocks does not enter it. `Reached` is
// where the machine stands after it, as a reader adding the written value
// finds it. Empty where a value is too large to be written through
// thousandths.
struct Axis_Move {
    int64_t Written = 0;  // thousandths: the absolute value, or the increment
    double Reached = 0.0;
};

inline std::optional<Axis_Move> Move_On_Axis(float end, float start, float offset, bool absolute, bool machine_known,
                                             double machine) {
    const float end_written = end - offset;
    if (!Has_NC_Thousandths(end_written)) return std::nullopt;
    const int64_t target = NC_Thousandths(end_written);
    Axis_Move move;
    if (absolute) {
        move.Written = target;
        move.Reached = static_cast<double>(target) / 1000.0 + offset;
        return move;
    }
    const float start_written = start - offset;
    if (!Has_NC_Thousandths(start_written)) return std::nullopt;
    if (!machine_known) {
        move.Written = target - NC_Thousandths(start_written);
        move.Reached = Thousandths_Point(start) + static_cast<double>(move.Written) / 1000.0;
        return move;
    }
    const double from = (machine - static_cast<double>(offset)) * 1000.0;
    const int64_t nearest = Nearest_Whole(static_cast<double>(target) - from);
    move.Written = nearest;
    for (const int64_t increment : {nearest, nearest - 1, nearest + 1}) {
        if (On_Thousandths(machine + static_cast<double>(increment) / 1000.0) != end) continue;
        move.Written = increment;
        break;
    }
    move.Reached = machine + static_cast<double>(move.Written) / 1000.0;
    return move;
}

// One axis of an arc as the machine receives it, in thousandths: the start
// where it stands and the end it goes to. Absolute values count from the
// program's origin, the G92 offset (`Frame`); in incremental mode only
// differences are written, and the points are counted without it. `Move` is
// the end's word: the absolute value, or the increment.
struct Written_Axis {
    double Start = 0.0, End = 0.0;
    int64_t Move = 0;
    float Frame = 0.0f;
    bool Absolute = true;
    bool Machine_Known = false;
    double Reached = 0.0;  // where the machine stands after the block, in the editor's frame
    double From = 0.0;     // where an increment is counted from, in the editor's frame
};

// An arc as the machine receives it, and the frame its I and J name the
// centre in.
struct Written_Arc {
    Written_Axis X, Y;
    int16_t Operation = Op_Arc_CCW;
    // Under G90.1 I and J name the centre itself, from the program's origin.
    bool Centre_Absolute = false;
    Coordinates_Type Origin;
    Plane_Point Start() const { return {X.Start / 1000.0, Y.Start / 1000.0}; }
    Plane_Point End() const { return {X.End / 1000.0, Y.End / 1000.0}; }
    bool Counter_Clockwise() const { return Operation == Op_Arc_CCW; }
    // The machine ends where it starts: the block is a whole circle, or
    // (with R) no move at all. A machine standing between two thousandths
    // meets no end written on thousandths.
    bool Ends_Meet() const {
        return std::fabs(X.End - X.Start) < Same_Point_Thousandths && std::fabs(Y.End - Y.Start) < Same_Point_Thousandths;
    }
    static constexpr double Same_Point_Thousandths = 1.0e-6;
};

// The words that name an arc's centre: R (in thousandths, below 0 for more
// than half a turn), or I and J (in thousandths: the offsets from the start,
// or under G90.1 the centre itself). `Asked` tells the words the drawn arc
// asks for from words chosen in their place.
struct Centre_Words {
    bool By_R = true;
    int64_t R = 0, I = 0, J = 0;
    bool Asked = true;
    // The arc is written as the whole circle about the centre I and J name,
    // from where the machine stands, with no end.
    bool Whole = false;
    // I and J would name the start itself, which names no centre; R holds
    // the R the arc asks for there. Those words are written only where none
    // near them reads back to itself: the R block may turn elsewhere than
    // the drawn arc, or about no centre at all.
    bool Centre_On_Start = false;
    bool operator==(const Centre_Words& other) const {
        return By_R == other.By_R && R == other.R && I == other.I && J == other.J && Whole == other.Whole;
    }
};

// The arc as the machine receives it: its ends from where the machine
// stands, a short arc's end stepped off its start where the two would meet
// on thousandths. False where a value is too large to be written through
// thousandths.
bool Arc_As_Written(const Laser_Data_Type& step, const NC_Modal_State& state, const Machine_Start& machine,
                    Written_Arc& arc);

// The words the arc's centre is written with; empty for the R block of the
// step's own radius.
std::optional<Centre_Words> Centre_Words_For(Definition& d, Services& s, const Laser_Data_Type& step,
                                             const Written_Arc& arc);

// Writes the end of an arc as the machine receives it, and follows the
// machine to it.
inline void Append_Arc_End(const Written_Arc& arc, std::string& block, NC_Writing_Track* track) {
    block += 'X';
    Append_NC_Thousandths(block, arc.X.Move);
    block += 'Y';
    Append_NC_Thousandths(block, arc.Y.Move);
    if (!track) return;
    track->Known = true;
    track->X = arc.X.Reached;
    track->Y = arc.Y.Reached;
}

// The centre of an arc written as the whole circle it is on thousandths,
// from where the machine stands and with no end (see Centre_Words::Whole).
void Append_Whole_Circle_Centre(Definition& d, Services& s, const Written_Arc& arc, const Centre_Words& words,
                                std::string& block);

// A circle's centre under G90.1: both I and J, the centre itself from the
// program's origin, a radius `r` off `start` on the side `side` (0 to 3) the
// circle starts from. The reader tells that side again from the axis on
// which the centre lies off the start.
void Append_Circle_Centre_Itself(const Coordinates_Type& start, float r, int16_t side, const Coordinates_Type& origin,
                                 std::string& block);

// Makes the absolute X and Y of a typed whole circle, which name its start,
// name where the machine stands (`x`, `y`, in the editor's frame) where that
// lies on thousandths: a whole circle only where the machine stands on the
// very point they name. `origin` is the program's origin the G92 blocks
// set. True when a word was changed.
bool Circle_From_The_Machine(std::string& block, double x, double y, const Coordinates_Type& origin);

// Makes the absolute X and Y of a typed arc step, read as an arc of less
// than a whole turn, which name where the machine stands (`x`, `y`, in the
// editor's frame, on thousandths), name a point a thousandth off it the way
// the step's arc leaves its start (back against that way for a long arc):
// with ends that meet the machine would cut a whole circle or make no move.
// True when a word was changed.
bool Arc_End_Off_The_Machine(std::string& block, const Laser_Data_Type& step, double x, double y,
                             const Coordinates_Type& origin);

}  // namespace marvok::arc_words
