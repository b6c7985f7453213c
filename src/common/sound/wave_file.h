// Reads the header of a RIFF/WAVE file, so that whether a sound can start
// is known at once, before the player gets it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace marvok {

struct Wave_Info {
    uint16_t Channels = 0;
    uint32_t Sample_Rate = 0;
    uint16_t Bits_Per_Sample = 0;
    uint32_t Data_Bytes = 0;
    int32_t Length_ms = 0;
};

// PCM (format 1 or extensible PCM) with 1..8 channels and 8..32 bits.
std::optional<Wave_Info> Parse_Wave_Header(std::string_view bytes);
std::optional<Wave_Info> Read_Wave_File(const std::string& path);

// A mono 16-bit PCM file of a tone, for our own event sounds.
std::string Make_Tone_Wave(uint32_t sample_rate, double frequency_hz, int32_t length_ms);

}  // namespace marvok
