// Scans of text sixteen or eight characters at a time, for the readers that
// go through every character of a file: where a line ends, whether a line
// is plain ASCII, whether a text holds a character the job file cannot
// carry. Each tells exactly what a scan of one character at a time tells.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace marvok {

namespace text_scans {

inline constexpr std::uint64_t Low_Bits = 0x0101010101010101u;
inline constexpr std::uint64_t High_Bits = 0x8080808080808080u;
// Eight characters looked at as one number: the first in its lowest byte.
inline constexpr bool Eight_At_Once = std::endian::native == std::endian::little;

inline std::uint64_t Eight_At(const char* at) {
    std::uint64_t eight;
    std::memcpy(&eight, at, sizeof eight);
    return eight;
}

// The high bit of every byte of `eight` that is `c`, and maybe of bytes
// after such a byte: the lowest bit set always marks a byte that is `c`.
inline std::uint64_t Bytes_Equal(std::uint64_t eight, char c) {
    const std::uint64_t x = eight ^ (Low_Bits * static_cast<unsigned char>(c));
    return (x - Low_Bits) & ~x & High_Bits;
}

#if defined(__SSE2__)
// Sixteen characters at once where the processor compares them so: one
// bit for each of them, the first lowest.
inline constexpr bool Sixteen_At_Once = true;

template <char... Wanted>
inline unsigned Sixteen_Equal(const char* at) {
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    __m128i found = _mm_setzero_si128();
    ((found = _mm_or_si128(found, _mm_cmpeq_epi8(sixteen, _mm_set1_epi8(Wanted)))), ...);
    return static_cast<unsigned>(_mm_movemask_epi8(found));
}

inline unsigned Sixteen_High(const char* at) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at))));
}
#else
inline constexpr bool Sixteen_At_Once = false;
template <char... Wanted>
inline unsigned Sixteen_Equal(const char*) { return 0; }
inline unsigned Sixteen_High(const char*) { return 0; }
#endif

}  // namespace text_scans

// Where the first of the characters `Wanted` stands in data[from, size), or
// `size` where none does; `from` is at most `size`.
template <char... Wanted>
inline std::size_t Find_First_Of(const char* data, std::size_t from, std::size_t size) {
    std::size_t k = from;
    if constexpr (text_scans::Sixteen_At_Once) {
        if (size - from >= 16) {
            for (; k + 16 <= size; k += 16)
                if (const unsigned found = text_scans::Sixteen_Equal<Wanted...>(data + k); found != 0)
                    return k + static_cast<std::size_t>(std::countr_zero(found));
            if (k == size) return size;
            // The last characters with some already looked at before them,
            // where none was wanted: the first marked is one after them.
            const unsigned found = text_scans::Sixteen_Equal<Wanted...>(data + size - 16);
            return found != 0 ? size - 16 + static_cast<std::size_t>(std::countr_zero(found)) : size;
        }
    }
    if constexpr (text_scans::Eight_At_Once) {
        // The lowest bit of each mask marks a wanted character, and every
        // bit after it comes after that character: the lowest of all marks
        // the first.
        auto first_in = [](std::uint64_t eight) -> std::size_t {
            const std::uint64_t found = (text_scans::Bytes_Equal(eight, Wanted) | ...);
            return found == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(found)) / 8;
        };
        if (size - from >= 8) {
            for (; k + 8 <= size; k += 8)
                if (const std::size_t at = first_in(text_scans::Eight_At(data + k)); at < 8) return k + at;
            if (k == size) return size;
            // The last characters with some already looked at before them,
            // where none was wanted: the first marked is one after them.
            const std::size_t at = first_in(text_scans::Eight_At(data + size - 8));
            return at < 8 ? size - 8 + at : size;
        }
    }
    for (; k < size; ++k)
        if (((data[k] == Wanted) || ...)) return k;
    return size;
}

// True when every byte of data[0, size) is below 0x80.
inline bool All_Ascii(const char* data, std::size_t size) {
    std::size_t k = 0;
    if constexpr (text_scans::Sixteen_At_Once) {
        if (size >= 16) {
            for (; k + 16 <= size; k += 16)
                if (text_scans::Sixteen_High(data + k) != 0) return false;
            return k == size || text_scans::Sixteen_High(data + size - 16) == 0;
        }
    }
    if (size >= 8) {
        for (; k + 8 <= size; k += 8)
            if ((text_scans::Eight_At(data + k) & text_scans::High_Bits) != 0) return false;
        // The last characters, some looked at twice.
        return k == size || (text_scans::Eight_At(data + size - 8) & text_scans::High_Bits) == 0;
    }
    for (; k < size; ++k)
        if (static_cast<unsigned char>(data[k]) >= 0x80) return false;
    return true;
}

}  // namespace marvok
