/*
 * Compares General_Number with fixed examples and with a slower layout built on snprintf, which
 * serves as the reference. The reference takes the rounded digits and the exponent from the
 * printed text and places the decimal point itself. Random values then go through both, and the
 * first difference stops the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include "common/numbers/number_format.h"

namespace marvok {
namespace {

// The general form laid out from printf's rounding: the form the files were
// always written in, which every faster path must give byte for byte.
std::string Printf_General_Number(double value, int significant_digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Negative zero also compares equal to 0.0, so it loses its sign here.
    if (value == 0.0) return "0";
    char buffer[64];
    // The precision counts digits after the point, hence one less: 12.5 with 7 digits prints as
    // 1.250000e+01.
    std::snprintf(buffer, sizeof buffer, "%.*e", significant_digits - 1, value);
    std::string text(buffer);
    const bool negative = text[0] == '-';
    const std::size_t e_pos = text.find('e');
    const int exponent = std::atoi(text.c_str() + e_pos + 1);
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e_pos; ++i)
        if (text[i] != '.') digits += text[i];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string result;
    if (exponent < 0) {
        // For 0.000125 the exponent is -4, so three zeros go between the point and 125.
        result = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        // The digits end before the units place: 123456789 leaves 1234568 with exponent 8, so two
        // zeros are added.
        result = digits + std::string(exponent + 1 - digits.size(), '0');
    } else {
        result = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
    return negative ? "-" + result : result;
}

TEST(General_Number, Lays_Out_Rounded_Digits_Without_Exponent_Or_Trailing_Zeros) {
    EXPECT_EQ(General_Number(0.0f), "0");
    EXPECT_EQ(General_Number(-0.0f), "0");
    EXPECT_EQ(General_Number(12.5f), "12.5");
    EXPECT_EQ(General_Number(-12.5f), "-12.5");
    EXPECT_EQ(General_Number(0.1f), "0.1");
    EXPECT_EQ(General_Number(100.0f), "100");
    EXPECT_EQ(General_Number(1234567.0f), "1234567");
    EXPECT_EQ(General_Number(123456789.0f), "123456800");
    EXPECT_EQ(General_Number(0.000125f), "0.000125");
    // Rounding to seven digits carries through all the nines, and the zeros after the point are
    // dropped.
    EXPECT_EQ(General_Number(32767.996f), "32768");
    EXPECT_EQ(General_Number(1e-30f), "0.000000000000000000000000000001");
    EXPECT_EQ(General_Number(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(General_Number(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(General_Number(0.1, 15), "0.1");
    EXPECT_EQ(General_Number(2.0 / 3.0, 15), "0.666666666666667");
    EXPECT_EQ(General_Number(int64_t{-32768}), "-32768");
    // The magnitude of this value does not fit in int64_t, so simply negating it would overflow.
    EXPECT_EQ(General_Number(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

// Every float pattern class (tiny, huge, halves at the seventh digit) and
// doubles at 15 digits, against the printf layout.
TEST(General_Number, Matches_The_Printf_Layout_For_Random_Values) {
    std::mt19937 random(20261214);
    std::uniform_int_distribution<uint32_t> bits;
    std::uniform_int_distribution<int> thousandths(-32768000, 32767000);
    for (int i = 0; i < 200000; ++i) {
        float any;
        const uint32_t b = bits(random);
        // Copying the bits reaches NaN, infinities and denormals as well.
        std::memcpy(&any, &b, sizeof any);
        // Prints the bit pattern on failure, because a NaN would not identify its input.
        ASSERT_EQ(General_Number(any), Printf_General_Number(any, 7)) << b;
        const float millimetres = static_cast<float>(thousandths(random)) / 1000.0f;
        ASSERT_EQ(General_Number(millimetres), Printf_General_Number(millimetres, 7)) << millimetres;
        // Dividing by 7 mostly gives endless decimals, so the fifteenth digit has to be rounded.
        const double wide = static_cast<double>(thousandths(random)) / 7.0;
        ASSERT_EQ(General_Number(wide, 15), Printf_General_Number(wide, 15)) << wide;
    }
}

}  // namespace
}  // namespace marvok
