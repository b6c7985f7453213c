/*
 * Turns numbers into plain decimal text by rounding through an exponent form and then placing the
 * point by hand.
 */
#include "common/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace marvok {

std::string General_Number(float value) { return General_Number(static_cast<double>(value), 7); }

std::string General_Number(double value, int significant_digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Catches negative zero too, which would otherwise print as "-0".
    if (value == 0.0) return "0";

    // Round to the wanted significant digits, then lay the digits out in
    // fixed notation.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant_digits - 1, value);
    std::string text(buffer);
    const bool negative = text[0] == '-';
    const std::size_t e_pos = text.find('e');
    const int exponent = std::atoi(text.c_str() + e_pos + 1);
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e_pos; ++i)
        if (text[i] != '.') digits += text[i];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    // The exponent places the point: 0.05 has digits 5 and exponent -2, giving "0.", one zero and
    // 5; 120 has digits 12 and exponent 2, so one zero is appended; 1234.5 has exponent 3 and
    // splits after four digits.
    std::string result;
    if (exponent < 0) {
        result = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        result = digits + std::string(exponent + 1 - digits.size(), '0');
    } else {
        result = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
    return negative ? "-" + result : result;
}

std::string General_Number(int64_t value) { return std::to_string(value); }

}  // namespace marvok
