/*
 * Formats floats, doubles and integers as plain decimal text. The float form widens to double and
 * asks for 7 digits; the double form takes the rounded digits and the exponent apart and lays them
 * out again, branching on where the point falls. The integer form converts directly.
 */
#include "common/numbers/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace marvok {

std::string General_Number(float value) { return General_Number(static_cast<double>(value), 7); }

std::string General_Number(double value, int significant_digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0.0) return "0";

    // Round to the wanted significant digits (to_chars rounds as printf's
    // "%.*e" does, without its locale and its cost: files hold thousands of
    // these), then lay the digits out in fixed notation.
    significant_digits = significant_digits < 1 ? 1 : significant_digits > 40 ? 40 : significant_digits;
    // With at most 40 digits the longest text is 47 characters: sign, 40 digits, point, e,
    // exponent sign and three exponent digits, so the conversion fits and its error code need not
    // be read.
    char text[64];
    const auto done = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                                    significant_digits - 1);
    // to_chars writes no terminating null, so the scans below must stop at this end.
    const char* const end = done.ptr;
    const bool negative = text[0] == '-';
    const char* e = text;
    while (e < end && *e != 'e') ++e;
    int exponent = 0;
    {
        const char* p = e + 1;
        const bool exponent_negative = p < end && *p == '-';
        if (p < end && (*p == '-' || *p == '+')) ++p;
        for (; p < end; ++p) exponent = exponent * 10 + (*p - '0');
        if (exponent_negative) exponent = -exponent;
    }
    char digits[48];
    std::size_t count = 0;
    for (const char* p = text + (negative ? 1 : 0); p < e; ++p)
        if (*p != '.') digits[count++] = *p;
    while (count > 1 && digits[count - 1] == '0') --count;

    std::string result;
    result.reserve(count + static_cast<std::size_t>(std::abs(exponent)) + 3);
    if (negative) result += '-';
    if (exponent < 0) {
        result += "0.";
        result.append(static_cast<std::size_t>(-exponent - 1), '0');
        result.append(digits, count);
    } else if (static_cast<std::size_t>(exponent) + 1 >= count) {
        result.append(digits, count);
        result.append(static_cast<std::size_t>(exponent) + 1 - count, '0');
    } else {
        // Reached only when the digits outnumber the whole part, so a digit follows the point:
        // 1234.5 gives whole 4 and count 5.
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        result.append(digits, whole);
        result += '.';
        result.append(digits + whole, count - whole);
    }
    return result;
}

std::string General_Number(int64_t value) {
    // The longest 64-bit value, the minimum, takes 20 characters with its sign.
    char text[24];
    const auto done = std::to_chars(text, text + sizeof text, value);
    return std::string(text, done.ptr);
}

}  // namespace marvok
