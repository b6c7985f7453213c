// What the paths that reach a block bring of the beam. A control takes
// many paths through a program (the run from top to bottom, each jump, each
// call and its return, both readings of ';'), and a block may be reached by
// several: what they bring is a set. Two sets are followed, each of four
// members: the beam the builder's program runs with, and the program's own
// truth, the beam its codes give. What a block (or a whole body) does to a
// set is a map of sets to sets: with four members there are sixteen sets,
// so a map is a table of sixteen, composed entry by entry. A map is exact
// where a block's effect hangs on the whole set arriving (the builder
// writes a code where any path needs one, and every path passes it), and a
// body's map composes its blocks' in one walk, whatever calls it.
#pragma once

#include <array>
#include <cstdint>

namespace marvok {

// The beam the program the builder writes runs with.
using Beam_Set = uint8_t;
namespace Beam_Bit {
inline constexpr Beam_Set Off_Unwritten = 1;  // off, as at the start: no beam code has been written
inline constexpr Beam_Set Off = 2;            // off by a code
inline constexpr Beam_Set On = 4;
inline constexpr Beam_Set Unknown = 8;        // a body the program does not hold may have switched it
}  // namespace Beam_Bit

// The beam the program's own codes give: its truth where the job does not
// draw.
using Truth_Set = uint8_t;
namespace Truth_Bit {
inline constexpr Truth_Set Unset = 1;  // no code of the program's tells it: the editor's beam
inline constexpr Truth_Set On = 2;     // a code of the program's (or of a body it called) turned it on
inline constexpr Truth_Set Off = 4;    // ... off
inline constexpr Truth_Set Lost = 8;   // a call or a code after a ";" may have switched it
}  // namespace Truth_Bit

// A map of sets to sets. The empty set (no path) maps to the empty set.
struct Set_Map {
    std::array<uint8_t, 16> Out{};

    static constexpr Set_Map Identity() {
        Set_Map m;
        for (uint8_t s = 0; s < 16; ++s) m.Out[s] = s;
        return m;
    }
    // Every path leaves with `set`.
    static constexpr Set_Map Constant(uint8_t set) {
        Set_Map m;
        for (uint8_t s = 1; s < 16; ++s) m.Out[s] = set;
        return m;
    }
    // Each member on its own: `member[k]` is what member k becomes.
    static constexpr Set_Map Each(const std::array<uint8_t, 4>& member) {
        Set_Map m;
        for (uint8_t s = 0; s < 16; ++s)
            for (int k = 0; k < 4; ++k)
                if (s & (1 << k)) m.Out[s] = static_cast<uint8_t>(m.Out[s] | member[static_cast<std::size_t>(k)]);
        return m;
    }
    uint8_t operator()(uint8_t set) const { return Out[set & 15u]; }
    // This map after `first`.
    Set_Map After(const Set_Map& first) const {
        Set_Map m;
        for (uint8_t s = 0; s < 16; ++s) m.Out[s] = Out[first.Out[s]];
        return m;
    }
    // What either map gives.
    Set_Map Or(const Set_Map& other) const {
        Set_Map m;
        for (uint8_t s = 0; s < 16; ++s) m.Out[s] = static_cast<uint8_t>(Out[s] | other.Out[s]);
        return m;
    }
    bool operator==(const Set_Map&) const = default;
};

// Whether a set holds only members of `allowed` (and any at all).
constexpr bool Only(uint8_t set, uint8_t allowed) { return set != 0 && (set & ~allowed) == 0; }

}  // namespace marvok
