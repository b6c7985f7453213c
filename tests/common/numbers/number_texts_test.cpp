/*
 * Checks the helpers that format numbers as text and those that clean, check, read and split
 * texts. Two tables of cases drive the fixed-width and error-code tests; the rest carry their data
 * in the body. Several helpers change their argument in place, so the tests look at what is left
 * in it as well as at the return value.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <ostream>
#include <random>
#include <string>

#include "common/numbers/number_texts.h"
#include "support/case_names.h"

namespace marvok {
namespace {

struct To_String_Case {
    float value;
    const char* expected;
};

// The case's name in the test list.
void PrintTo(const To_String_Case& c, std::ostream* os) { *os << c.value; }

class Numerical_To_String_Table : public ::testing::TestWithParam<To_String_Case> {};

// The layout is a sign place, the whole part right-aligned in three places, the point and three
// decimals. A whole part of zero is left blank, so 0.5 gives "    .500", but zero itself keeps its
// 0. Width follows the rounded number: 999.9996 becomes 1000.000 and takes nine characters.
TEST_P(Numerical_To_String_Table, FormatsFixedWidth) {
    EXPECT_EQ(Numerical_To_String(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Numerical_To_String_Table,
    ::testing::Values(To_String_Case{12.5f, "  12.500"}, To_String_Case{123.456f, " 123.456"},
                      To_String_Case{0.5f, "    .500"}, To_String_Case{0.0f, "   0.000"},
                      To_String_Case{-12.5f, "- 12.500"}, To_String_Case{-0.5f, "-   .500"},
                      To_String_Case{1234.5f, " 1234.500"}, To_String_Case{0.0005f, "    .001"},
                      To_String_Case{999.9996f, " 1000.000"},
                      // An exact half in the fourth decimal goes away from zero.
                      To_String_Case{0.0625f, "    .063"}, To_String_Case{-0.0625f, "-   .063"}),
    marvok::testing::Case_Names());

TEST(Numerical_To_String, NegativeKeepsSignFirstAndIsEightCharactersBelowAThousand) {
    // The sign stands where a positive value has its blank.
    EXPECT_EQ(Numerical_To_String(-12.5f), "-" + Numerical_To_String(12.5f).substr(1));
    EXPECT_EQ(Numerical_To_String(-999.5f).size(), 8u);
}

struct Check_Case {
    const char* text;
    int16_t integer_code;
    int16_t value_code;
};

// The case's name in the test list.
void PrintTo(const Check_Case& c, std::ostream* os) { *os << testing::Spelled_Out(c.text); }

class Number_Check_Table : public ::testing::TestWithParam<Check_Case> {};

// Of two wrong characters the first decides: "1a+" gives -2 for the letter, "1+a" gives -3 for the
// late sign. The integer check reports a point before the range, so "32767.4" is -4 there but -9
// as a value, being above 32767.
TEST_P(Number_Check_Table, GivesErrorCodes) {
    // Each check rewrites the string it is given, so each gets its own copy.
    std::string a = GetParam().text, b = GetParam().text;
    EXPECT_EQ(Cut_Space_Check_Integer(a), GetParam().integer_code) << GetParam().text;
    EXPECT_EQ(Cut_Space_Check_Value(b), GetParam().value_code) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Number_Check_Table,
    ::testing::Values(Check_Case{"12", 0, 0}, Check_Case{"-5", 0, 0}, Check_Case{"+", -2, -2},
                      Check_Case{"1.5", -4, 0}, Check_Case{"1.2.3", -4, -4}, Check_Case{"5*2", -3, -3},
                      Check_Case{"1a+", -2, -2}, Check_Case{"1+a", -3, -3}, Check_Case{"32768", -9, -9},
                      Check_Case{"-32768", 0, 0}, Check_Case{"+.", -4, 0}, Check_Case{"", -1, -1},
                      Check_Case{" \t ", -1, -1}, Check_Case{"7", 0, 0}, Check_Case{"x", -2, -2},
                      Check_Case{"1.0", -4, 0}, Check_Case{"-", -2, -2}, Check_Case{"-.", -4, 0},
                      Check_Case{"*5", -3, -3}, Check_Case{"/5", -3, -3}, Check_Case{"32767", 0, 0},
                      Check_Case{"-32769", -9, -9}, Check_Case{"32767.4", -4, -9},
                      Check_Case{"１", -2, -2},
                      // Overlong digit strings are out of range, never undefined.
                      Check_Case{"99999999999999999999999999999999999999999999999", -9, -9},
                      Check_Case{"0000000000000000000000000000000000000000000012", 0, 0}),
    marvok::testing::Case_Names());

TEST(Cut_Space_Check, GivesTheBlankFreeTextBack) {
    std::string text = "  1 2 ";
    EXPECT_EQ(Cut_Space_Check_Integer(text), 0);
    EXPECT_EQ(text, "12");
    std::string bad = " a b";
    EXPECT_EQ(Cut_Space_Check_Value(bad), -2);
    EXPECT_EQ(bad, "ab");
}

TEST(Cut_Space_Check, AThousandDigitNumberIsOutOfRange) {
    // A thousand nines is more than a double can hold (about 1.8e308), yet the answer must be the
    // ordinary range code.
    std::string huge(1000, '9');
    EXPECT_EQ(Cut_Space_Check_Value(huge), -9);
    std::string huge_decimal = "0." + std::string(2000, '1');
    EXPECT_EQ(Cut_Space_Check_Value(huge_decimal), 0);
}

// The value of a checked text is the double nearest it, to the last bit, as
// the standard library reads it, whether it has few digits or many.
TEST(Checked_Text_Value, IsTheDoubleNearestTheText) {
    std::mt19937 random(7);
    for (int n = 0; n < 20000; ++n) {
        const int digits = 1 + static_cast<int>(random() % 19);
        std::string text;
        for (int k = 0; k < digits; ++k) text += static_cast<char>('0' + random() % 10);
        // With three digits the place is 0 to 4: 0 gives ".123", 3 gives "123." and 4 leaves the
        // point out.
        const std::size_t point = random() % (text.size() + 2);
        if (point <= text.size()) text.insert(point, ".");
        double expected = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), expected, std::chars_format::fixed);
        const double read = Checked_Text_Value(text);
        // The bytes are compared because == would also accept a zero of the wrong sign.
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text;
        // This == does not see the sign of a zero; the signbit check after the loop covers that.
        EXPECT_EQ(Checked_Text_Value("-" + text), -expected) << text;
    }
    EXPECT_TRUE(std::signbit(Checked_Text_Value("-0.000")));
}

TEST(Cut_Space, RemovesOnlySpacesAndTabs) {
    EXPECT_EQ(Cut_Space(" \t \t"), "");
    EXPECT_EQ(Cut_Space("a b\tc　d"), "abc　d");  // a full-width blank is ordinary
}

// The point stays when all decimals go, so "3.000" becomes "3.". A number without a point is left
// alone, since F500 cut to F5 would be another value, and an inner zero, as in 10.05, is kept.
TEST(Cut_Decimal, DropsTrailingZerosOfEveryNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"X12.500Y3.000", "X12.5Y3."}, {"10.050", "10.05"}, {"0.000", "0."}, {"F500", "F500"},
        {"12.500", "12.5"},            {"0.050", "0.05"},   {"1.0X", "1.X"}, {"X1.500\nY2.000", "X1.5\nY2."},
        {"G01X100.Y20.0;", "G01X100.Y20.;"}, {"", ""}};
    for (const auto& [in, out] : cases) EXPECT_EQ(Cut_Decimal(in), out) << in;
}

// One or three digits get a leading zero; five stay odd, as in 10000. A negative number is written
// as its 32-bit two's complement, so -1 gives FFFFFFFF.
TEST(LongNumerical_To_Hex, PadsOddShortTexts) {
    const std::pair<int32_t, const char*> cases[] = {{5, "05"},         {255, "FF"},   {4095, "0FFF"},
                                                     {65536, "10000"},  {0, "00"},     {-1, "FFFFFFFF"},
                                                     {0xABCDE, "ABCDE"}, {0x123, "0123"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(LongNumerical_To_Hex(in), out) << in;
}

// Blanks go before the padding is counted: " 1 2" becomes "12", then "012". A text longer than the
// width is not shortened.
TEST(Adjust_NumericalString, PadsWithZeros) {
    EXPECT_EQ(Adjust_NumericalString("7", 4), "0007");
    EXPECT_EQ(Adjust_NumericalString(" 1 2", 3), "012");
    EXPECT_EQ(Adjust_NumericalString("12345", 4), "12345");
}

TEST(StripNull, CutsAtTheFirstNul) {
    // The length is given because a string built from the literal alone would already end at the
    // NUL.
    EXPECT_EQ(StripNull(std::string("abc\0def", 7)), "abc");
    EXPECT_EQ(StripNull("abc"), "abc");
}

// Each call takes the first line off the text and overwrites line with it. An empty line and the
// end of the text both leave "", so only the return value tells them apart.
TEST(PullOut_TopOneLine, GivesTheLinesInOrder) {
    std::string text = "A\r\n\r\nB";
    std::string line = "junk";
    ASSERT_TRUE(PullOut_TopOneLine(text, line));
    EXPECT_EQ(line, "A");
    ASSERT_TRUE(PullOut_TopOneLine(text, line));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(PullOut_TopOneLine(text, line));
    EXPECT_EQ(line, "B");
    EXPECT_FALSE(PullOut_TopOneLine(text, line));
    EXPECT_EQ(line, "");

    // A line end at the very end closes the last line and starts no empty one.
    std::string trailing = "X\r\nY\r\n";
    ASSERT_TRUE(PullOut_TopOneLine(trailing, line));
    ASSERT_TRUE(PullOut_TopOneLine(trailing, line));
    EXPECT_EQ(line, "Y");
    EXPECT_FALSE(PullOut_TopOneLine(trailing, line));

    std::string lone = "a\rb\nc";
    ASSERT_TRUE(PullOut_TopOneLine(lone, line));
    EXPECT_EQ(line, "a\rb\nc");  // a lone CR or LF stays in the line
}

// The key code comes back through the same variable: unchanged if accepted, 0 if refused.
TEST(Check_Key, PassesNumberKeysAndSwallowsTheRest) {
    for (char c : std::string("0123456789+-.")) {
        int16_t key = c;
        EXPECT_TRUE(Check_Key(key));
        EXPECT_EQ(key, c);
    }
    for (char c : std::string("a ,Z*")) {
        int16_t key = c;
        EXPECT_FALSE(Check_Key(key));
        EXPECT_EQ(key, 0);
    }
}

}  // namespace
}  // namespace marvok
