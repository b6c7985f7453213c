/*
 * Reads and builds RIFF/WAVE data as plain bytes in memory. Read_Wave_File loads the start of a
 * file and hands it to Parse_Wave_Header, which walks the chunks, keeps the format it meets and
 * finishes at the data chunk. Make_Tone_Wave writes the same layout the other way round. Numbers
 * are taken apart and put together byte by byte, lowest first, so the processor's own byte order
 * does not matter. A failed read or parse gives an empty optional without a reason.
 */
#include "common/sound/wave_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace marvok {

namespace {

// The caller must have made sure that four bytes exist from `at` on. Going through unsigned char
// keeps a byte of 0x80 or more from spreading its sign over the higher bytes.
uint32_t Le32(std::string_view b, std::size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint16_t Le16(std::string_view b, std::size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                                 static_cast<unsigned char>(b[at + 1]) << 8);
}

void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

}  // namespace

std::optional<Wave_Info> Parse_Wave_Header(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    std::optional<Wave_Info> info;
    bool have_format = false;
    Wave_Info w;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const uint32_t size = Le32(b, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > b.size()) return std::nullopt;
            const uint16_t format = Le16(b, body);
            if (format != 1 && format != 0xFFFE) return std::nullopt;
            w.Channels = Le16(b, body + 2);
            w.Sample_Rate = Le32(b, body + 4);
            w.Bits_Per_Sample = Le16(b, body + 14);
            // These limits also keep the division below sound: the smallest accepted rate is 1000
            // * 1 * 1 = 1000 bytes per second, never zero.
            if (w.Channels < 1 || w.Channels > 8 || w.Sample_Rate < 1000 || w.Sample_Rate > 384000 ||
                w.Bits_Per_Sample < 8 || w.Bits_Per_Sample > 32 || w.Bits_Per_Sample % 8 != 0)
                return std::nullopt;
            have_format = true;
        } else if (id == "data") {
            // The length cannot be worked out without the format, so a data chunk that comes first
            // is refused.
            if (!have_format) return std::nullopt;
            // A data chunk cut short by the end of the file still plays as far as it goes.
            w.Data_Bytes = static_cast<uint32_t>(std::min<std::size_t>(size, b.size() - body));
            const uint64_t bytes_per_second =
                static_cast<uint64_t>(w.Sample_Rate) * w.Channels * (w.Bits_Per_Sample / 8);
            // 176400 bytes at 44100 Hz, two channels and 16 bits give 176400 * 1000 / 176400 =
            // 1000 ms. The product needs 64 bits: it passes the 32-bit range at about 4.3 million
            // bytes.
            w.Length_ms = static_cast<int32_t>(static_cast<uint64_t>(w.Data_Bytes) * 1000 / bytes_per_second);
            return w;
        }
        // Chunks are padded to an even size.
        const uint64_t next = static_cast<uint64_t>(body) + size + (size & 1);
        // The sum is made in 64 bits so that a huge size cannot wrap round to an earlier place; a
        // chunk reaching past the end stops the walk.
        if (next > b.size()) break;
        at = static_cast<std::size_t>(next);
    }
    // No data chunk was found, and info is still empty here.
    return info;
}

std::optional<Wave_Info> Read_Wave_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The header and the chunk sizes are all we need; a sound file is small,
    // but never read more than a few megabytes to find them.
    std::string bytes(4 * 1024 * 1024, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer ends the read early. Cutting to the count read removes the
    // zero filling, so the parser's bounds tests see the true size.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return Parse_Wave_Header(bytes);
}

std::string Make_Tone_Wave(uint32_t sample_rate, double frequency_hz, int32_t length_ms) {
    const uint32_t samples = static_cast<uint32_t>(static_cast<uint64_t>(sample_rate) * length_ms / 1000);
    std::string out = "RIFF";
    // The size counts what follows its own field: 4 for WAVE, 24 for the format chunk and 8 for
    // the data chunk's head make 36, plus two bytes per sample.
    Put32(out, 36 + samples * 2);
    out += "WAVEfmt ";
    // The format body is 16 bytes in fixed order: PCM, one channel, sample rate, bytes per second,
    // bytes per sample frame, bits per sample.
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, sample_rate);
    Put32(out, sample_rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, samples * 2);
    const double pi = 3.14159265358979323846;
    for (uint32_t i = 0; i < samples; ++i) {
        // A short fade at both ends keeps the tone from clicking.
        const double fade = std::min({1.0, i / 200.0, (samples - i) / 200.0});
        // The peak is 0.3 * 32767, about 9830, so the conversion to 16 bits below cannot overflow.
        const double v = std::sin(2.0 * pi * frequency_hz * i / sample_rate) * 0.3 * fade;
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0))));
    }
    return out;
}

}  // namespace marvok
