// A small machine of the tests' own that follows an NC program block by
// block and tells where the tool stands, to check what the editor writes and
// reads against. It shares no code with the editor's block reader and knows
// only what a plain cutting machine does with the words:
//   G00 G01 G02 G03   motion, modal; X and Y give the end, an arc its centre
//                     by R (negative: more than half a turn) or by I and J;
//                     an arc without X and Y is a full circle and ends where
//                     it began;
//   G90 G91           absolute or incremental X and Y;
//   G92               the point where the tool stands is, from now on, the
//                     X (and Y) the block names: absolute X and Y are
//                     measured from the origin this gives; an increment is
//                     the move alone;
//   G04               a dwell: its words move nothing;
//   G12 G13           a circle cut: the tool comes back where it began;
//   "(" ... ")"       a comment; a block beginning with "/" is skipped.
// Every other word (N, F, H, M, S, T, L, P, G09, G22, G40 to G42, ...) is
// skipped. Positions are held in whole thousandths of a millimetre, as the
// program's numbers are written.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace marvok::testing {

struct Replayed_Point {
    int64_t X = 0;  // thousandths of a millimetre
    int64_t Y = 0;
    double X_mm() const { return static_cast<double>(X) / 1000.0; }
    double Y_mm() const { return static_cast<double>(Y) / 1000.0; }
    bool operator==(const Replayed_Point&) const = default;
};

// What one block did.
struct Replayed_Block {
    bool Moved = false;
    int Motion = 1;  // 0 to 3: the motion word in force for the block
    Replayed_Point Start, End;
    std::optional<double> Centre_X, Centre_Y;  // an arc's centre, in millimetres
};

class NC_Replayer {
public:
    // Follows one block (one line of the program).
    Replayed_Block Block(std::string_view line);
    const Replayed_Point& Position() const { return position_; }
    bool Incremental() const { return incremental_; }

private:
    Replayed_Point position_;
    // What an absolute X or Y of the program adds to give the position.
    Replayed_Point offset_;
    bool incremental_ = false;
    int motion_ = 1;
};

}  // namespace marvok::testing
