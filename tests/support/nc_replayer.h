// A small machine of the tests' own that follows an NC program block by
// block and tells where the tool stands, to check what the editor writes and
// reads against. It shares no code with the editor's block reader and knows
// only what a plain cutting machine does with the words:
//   G00 G01 G02 G03   motion, modal (also written G0 to G3); X and Y give
//                     the end, an arc its centre by R (negative: more than
//                     half a turn) or by I and J; an arc without X and Y is
//                     a full circle and ends where it began;
//   G90 G91           absolute or incremental X and Y;
//   G92               the point where the tool stands is, from now on, the
//                     X (and Y) the block names: absolute X and Y are
//                     measured from the origin this gives; an increment is
//                     the move alone;
//   G28 G30           a rapid to the machine's reference point on the axes
//                     the block names (the point lies where no program
//                     would guess it);
//   G20 G21           inch or millimetre values;
//   G54 to G59        work frames, each with an origin of its own;
//   G17 G18 G19       the arc plane: an arc outside the X-Y plane has no
//                     centre in it, though its X and Y still end the move;
//   G04               a dwell: its words move nothing;
//   G12 G13           a circle cut: the tool comes back where it began;
//   "(" ... ")"       a comment; a block beginning with "/" is skipped.
// Every other word (N, F, H, D, M, S, T, L, P, Z, G09, G22, G40 to G42, ...)
// is skipped. Positions are held in whole millionths of a millimetre, so
// that a program written with four decimals is followed exactly.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace marvok::testing {

struct Replayed_Point {
    int64_t X = 0;  // millionths of a millimetre
    int64_t Y = 0;
    static Replayed_Point At_mm(double x, double y) { return {std::llround(x * 1e6), std::llround(y * 1e6)}; }
    double X_mm() const { return static_cast<double>(X) / 1e6; }
    double Y_mm() const { return static_cast<double>(Y) / 1e6; }
    bool operator==(const Replayed_Point&) const = default;
};

// What one block did.
struct Replayed_Block {
    bool Moved = false;
    int Motion = 1;  // 0 to 3: the motion of the block's move (a reference-point return is 0)
    Replayed_Point Start, End;
    std::optional<double> Centre_X, Centre_Y;  // an arc's centre, in millimetres
};

class NC_Replayer {
public:
    // Where the reference-point returns G28 and G30 take the tool.
    static constexpr double Reference_X_mm = -417.0625;
    static constexpr double Reference_Y_mm = 1283.5;

    // Follows one block (one line of the program).
    Replayed_Block Block(std::string_view line);
    const Replayed_Point& Position() const { return position_; }
    bool Incremental() const { return incremental_; }

private:
    Replayed_Point position_;
    // What an absolute X or Y of the program adds to give the position: the
    // G92 shift and the origin of the work frame in force.
    Replayed_Point shift_;
    int frame_ = 0;  // 0 for G54, 1 for G55, ...
    bool incremental_ = false;
    bool inches_ = false;
    bool xy_plane_ = true;
    int motion_ = 1;
};

}  // namespace marvok::testing
