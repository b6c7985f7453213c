// libFuzzer target: any bytes through the WAV header reader. A header it
// accepts must describe PCM it can play: 1..8 channels, 1000..384000
// samples a second, 8..32 bits in whole bytes, no more data than the bytes
// hold and a length that is not negative. And a tone of our own, made from
// the input's numbers, must read back as made.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/sound/wave_file.h"
#include "fuzz_env.h"

using marvok::fuzzing::Fail;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto info = marvok::Parse_Wave_Header(bytes)) {
        if (info->Channels < 1 || info->Channels > 8) Fail("channels");
        if (info->Sample_Rate < 1000 || info->Sample_Rate > 384000) Fail("sample rate");
        if (info->Bits_Per_Sample < 8 || info->Bits_Per_Sample > 32 || info->Bits_Per_Sample % 8 != 0) Fail("bits");
        if (info->Data_Bytes > size) Fail("data beyond the bytes");
        if (info->Length_ms < 0) Fail("length");
    }
    if (size >= 5) {
        const uint32_t rate = 1000 + (static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8) % 47001;
        const double frequency = 20.0 + data[2] * 40.0;
        const int32_t length_ms = (data[3] | data[4] << 8) % 500;
        const auto tone = marvok::Parse_Wave_Header(marvok::Make_Tone_Wave(rate, frequency, length_ms));
        if (!tone || tone->Channels != 1 || tone->Sample_Rate != rate || tone->Bits_Per_Sample != 16)
            Fail("a tone of our own does not read back");
        const uint32_t samples = static_cast<uint32_t>(static_cast<uint64_t>(rate) * length_ms / 1000);
        if (tone->Data_Bytes != samples * 2 || tone->Length_ms > length_ms || tone->Length_ms < length_ms - 1)
            Fail("a tone of our own has another length");
    }
    return 0;
}
