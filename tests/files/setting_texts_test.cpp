/*
 * Checks both directions between a typed setting value and the text that stores it.
 * Parse_Setting_Text takes a kind and a text and gives a value, or nothing when the text does not
 * fit; Setting_Text goes the other way. A table covers parsing, a few fixed examples cover
 * writing, and the last test joins the two by reading back what was written.
 */
#include <gtest/gtest.h>

#include "files/setting_texts.h"

namespace marvok {
namespace {

// The expected value carries its type as well as its number, which is why the rows spell out
// int16_t, int32_t or a float literal: 64 as an Integer and 64 as a Long are different values. The
// name ends up in the test's name and must stay letters and digits.
struct Parse_Case {
    const char* name;
    Setting_Kind kind;
    const char* text;
    std::optional<Setting_Value> expected;  // nothing: the text does not convert
};

class Setting_Text_Parsing : public ::testing::TestWithParam<Parse_Case> {};

TEST_P(Setting_Text_Parsing, ConvertsOrRefuses) {
    EXPECT_EQ(Parse_Setting_Text(GetParam().kind, GetParam().text), GetParam().expected) << GetParam().text;
}

using K = Setting_Kind;
// Converts to an empty optional in the rows below, so a refusal is compared in the same way as a
// value.
const auto None = std::nullopt;

// Rows sit on both sides of a limit where there is one: -32768 is taken and 32768 refused for an
// Integer, 2147483647 taken and 2147483648 refused for a Long. A number given for a Boolean is
// true unless it is zero, so 0.5 counts as True. Blanks around a word or an integer are dropped,
// but a Text keeps its own.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Setting_Text_Parsing,
    ::testing::Values(
        // Booleans as the runtime took them: the words in any case, or numbers.
        Parse_Case{"BooleanTrue", K::Boolean, "True", Setting_Value(true)},
        Parse_Case{"BooleanFalseLower", K::Boolean, "false", Setting_Value(false)},
        Parse_Case{"BooleanUpper", K::Boolean, "TRUE", Setting_Value(true)},
        Parse_Case{"BooleanBlanks", K::Boolean, " False ", Setting_Value(false)},
        Parse_Case{"BooleanZero", K::Boolean, "0", Setting_Value(false)},
        Parse_Case{"BooleanMinusOne", K::Boolean, "-1", Setting_Value(true)},
        Parse_Case{"BooleanFraction", K::Boolean, "0.5", Setting_Value(true)},
        Parse_Case{"BooleanWord", K::Boolean, "yes", None},
        Parse_Case{"BooleanEmpty", K::Boolean, "", None},
        Parse_Case{"BooleanPrefix", K::Boolean, "Tru", None},
        // Integers: whole decimal numbers within 16 bits.
        Parse_Case{"IntegerPlain", K::Integer, "64", Setting_Value(int16_t{64})},
        Parse_Case{"IntegerNegative", K::Integer, "-1", Setting_Value(int16_t{-1})},
        Parse_Case{"IntegerPlus", K::Integer, "+7", Setting_Value(int16_t{7})},
        Parse_Case{"IntegerBlanks", K::Integer, " 4 ", Setting_Value(int16_t{4})},
        Parse_Case{"IntegerLowest", K::Integer, "-32768", Setting_Value(int16_t{-32768})},
        Parse_Case{"IntegerOverflow", K::Integer, "32768", None},
        Parse_Case{"IntegerFraction", K::Integer, "4.5", None},
        Parse_Case{"IntegerTwoSigns", K::Integer, "+-4", None},
        Parse_Case{"IntegerHex", K::Integer, "0x10", None},
        Parse_Case{"IntegerEmpty", K::Integer, "", None},
        Parse_Case{"IntegerInnerBlank", K::Integer, "1 2", None},
        // Longs: 32 bits.
        Parse_Case{"LongColour", K::Long, "16777215", Setting_Value(int32_t{16777215})},
        Parse_Case{"LongHighest", K::Long, "2147483647", Setting_Value(int32_t{2147483647})},
        Parse_Case{"LongOverflow", K::Long, "2147483648", None},
        // Singles: finite decimal numbers in the C locale.
        Parse_Case{"SingleWhole", K::Single, "2220", Setting_Value(2220.0f)},
        Parse_Case{"SingleHalf", K::Single, "0.5", Setting_Value(0.5f)},
        Parse_Case{"SingleNegative", K::Single, "-12.125", Setting_Value(-12.125f)},
        Parse_Case{"SingleExponent", K::Single, "1e3", Setting_Value(1000.0f)},
        Parse_Case{"SingleLocaleComma", K::Single, "0,5", None},
        Parse_Case{"SingleInfinity", K::Single, "inf", None},
        Parse_Case{"SingleNaN", K::Single, "nan", None},
        Parse_Case{"SingleBeyondFloat", K::Single, "1e39", None},
        Parse_Case{"SingleEmpty", K::Single, "", None},
        // Texts as they are, blanks and line breaks kept.
        Parse_Case{"TextLines", K::Text, " M66;\r\nG90; ", Setting_Value(std::string(" M66;\r\nG90; "))},
        Parse_Case{"TextEmpty", K::Text, "", Setting_Value(std::string())}),
    [](const auto& info) { return std::string(info.param.name); });

// A Single with a whole value is written without a point, 500 and not 500.0, and a fraction gets
// just the digits it needs. Line breaks in a text go out unchanged, so one value may span several
// lines.
TEST(Setting_Text, WritesEachKindInTheProgramsOwnForm) {
    EXPECT_EQ(Setting_Text(true), "True");
    EXPECT_EQ(Setting_Text(false), "False");
    EXPECT_EQ(Setting_Text(int16_t{-1}), "-1");
    EXPECT_EQ(Setting_Text(int32_t{16723744}), "16723744");
    EXPECT_EQ(Setting_Text(500.0f), "500");
    EXPECT_EQ(Setting_Text(0.125f), "0.125");
    EXPECT_EQ(Setting_Text(-11895.5f), "-11895.5");
    EXPECT_EQ(Setting_Text(std::string("M75;\r\n%;")), "M75;\r\n%;");
}

TEST(Setting_Text, EveryWrittenNumberReadsBackAsItself) {
    // 0.1 and 1234.567 have no exact binary form, so writing too few digits would make the
    // comparison fail. The lowest Long is spelled as a subtraction because 2147483648 does not fit
    // an int before the minus sign is applied.
    for (const Setting_Value& v : {Setting_Value(int16_t{-32768}), Setting_Value(int16_t{32767}),
                                  Setting_Value(int32_t{-2147483647 - 1}), Setting_Value(0.1f),
                                  Setting_Value(1234.567f), Setting_Value(-0.0078125f), Setting_Value(26000.0f)}) {
        // The kind is taken from the value itself, so the text is read back as the type it came
        // from and the comparison is exact, with no tolerance.
        EXPECT_EQ(Parse_Setting_Text(Kind_Of(v), Setting_Text(v)), v) << Setting_Text(v);
    }
}

}  // namespace
}  // namespace marvok
