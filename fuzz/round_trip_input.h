// The bytes of an nc_round_trip_fuzz input: a step as the editor stores it
// and the modal state before its block. Fields are read little-endian from
// the front; missing bytes count as zero. Coordinates are thousandths of a
// millimetre, as the editor rounds them: points within +-500 mm (the work
// area), the G92 starting point within +-100 mm; so that every sum the
// writer and the reader form stays well within single precision's 0.001 mm.
// Options are kept within the values the editor gives each operation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/laser_data_types.h"

namespace marvok::fuzzing {

struct Round_Trip_Input {
    uint8_t Operation = 0;  // index into Round_Trip_Operations
    uint8_t Modal = 0;      // bit 0: incremental; bits 1-2: motion word G00..G03 before the block
    int32_t Start_X = 0, Start_Y = 0, End_X = 0, End_Y = 0;
    int32_t Starting_Point_X = 0, Starting_Point_Y = 0;  // of the last G92
    uint32_t Radius = 0;  // circles: the radius; arcs: how much longer than half the chord
    std::array<uint8_t, 3> Option{};
    int16_t Speed = 0;
};

inline constexpr std::array<int16_t, 6> Round_Trip_Operations{Op_Straight_Move, Op_Straight_Cut, Op_Circle,
                                                               Op_Arc_CCW,       Op_Arc_CW,       Op_Circle_Cut};
inline constexpr std::size_t Round_Trip_Input_Size = 2 + 6 * 4 + 4 + 3 + 2;

inline Round_Trip_Input Decode_Round_Trip(const uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    auto byte = [&]() -> uint8_t { return at < size ? data[at++] : (++at, uint8_t{0}); };
    auto u32 = [&] {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(byte()) << (8 * i);
        return v;
    };
    Round_Trip_Input in;
    in.Operation = byte();
    in.Modal = byte();
    for (int32_t* field : {&in.Start_X, &in.Start_Y, &in.End_X, &in.End_Y, &in.Starting_Point_X, &in.Starting_Point_Y})
        *field = static_cast<int32_t>(u32());
    in.Radius = u32();
    for (uint8_t& o : in.Option) o = byte();
    const uint32_t low = byte();
    in.Speed = static_cast<int16_t>(low | static_cast<uint32_t>(byte()) << 8);
    return in;
}

inline std::string Encode_Round_Trip(const Round_Trip_Input& in) {
    std::string out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    out += static_cast<char>(in.Operation);
    out += static_cast<char>(in.Modal);
    for (int32_t field : {in.Start_X, in.Start_Y, in.End_X, in.End_Y, in.Starting_Point_X, in.Starting_Point_Y})
        u32(static_cast<uint32_t>(field));
    u32(in.Radius);
    for (uint8_t o : in.Option) out += static_cast<char>(o);
    out += static_cast<char>(static_cast<uint16_t>(in.Speed) & 0xFF);
    out += static_cast<char>(static_cast<uint16_t>(in.Speed) >> 8);
    return out;
}

inline constexpr int32_t Round_Trip_Point_Limit = 500000;
inline constexpr int32_t Round_Trip_Starting_Point_Limit = 100000;

// Thousandths within +-limit, from any 32-bit value; values already in
// range keep theirs.
inline float Round_Trip_mm(int32_t thousandths, int32_t limit) {
    const int64_t span = 2 * static_cast<int64_t>(limit) + 1;
    const int64_t v = ((static_cast<int64_t>(thousandths) + limit) % span + span) % span - limit;
    return static_cast<float>(static_cast<double>(v) / 1000.0);
}

}  // namespace marvok::fuzzing
