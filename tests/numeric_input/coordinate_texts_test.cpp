/*
 * Checks the texts written for coordinates: a plain rounded number, a signed offset, and a line's
 * name followed by the offset from it. The first tests compare fixed examples with exact texts.
 * The last one feeds thousands of random points through Point_Text and back through the engine's
 * own reader, so writing and reading are held to the same rules.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <ostream>
#include <string_view>

#include "common/numbers/number_format.h"
#include "engine/reference_lines/reference_line_texts.h"
#include "numeric_input/coordinate_texts.h"
#include "support/fakes.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::Test_Env;

// Value is the number to write, Text the exact result. No zero is written before the decimal
// point, so 0.5 becomes .5.
struct Plain_Case {
    double Value;
    const char* Text;
};

// The case's name in the test list: the text, and the value it comes from
// where that is written otherwise.
void PrintTo(const Plain_Case& c, std::ostream* os) {
    // The shortest form of a double fits well within 32 characters. to_chars writes no terminating
    // zero, which is why the view below is given its length.
    char value[32];
    const auto end = std::to_chars(value, value + sizeof value, c.Value).ptr;
    const std::string_view from(value, static_cast<std::size_t>(end - value));
    *os << testing::Spelled_Out(c.Text);
    // Adds the source value when it is spelled differently, which keeps the names apart: 12.5 and
    // 12.500000476837158 both give the text 12.5, but only the second gets the suffix.
    if (from != c.Text) *os << "_From_" << testing::Spelled_Out(from);
}

class Plain_Numbers : public ::testing::TestWithParam<Plain_Case> {};

// Four decimals are kept, and no more than seven significant digits: 0.00005 becomes .0001, while
// 1234.56785 has room for just three decimals and becomes 1234.568. Negative zero loses its sign.
TEST_P(Plain_Numbers, WriteTheRoundedValue) { EXPECT_EQ(Plain_Number_Text(GetParam().Value), GetParam().Text); }

INSTANTIATE_TEST_SUITE_P(
    Values, Plain_Numbers,
    ::testing::Values(Plain_Case{12.5, "12.5"}, Plain_Case{0.0, "0"}, Plain_Case{-0.0, "0"}, Plain_Case{0.5, ".5"},
                      Plain_Case{-0.25, "-.25"}, Plain_Case{10.0, "10"}, Plain_Case{-7.5, "-7.5"},
                      // Halves of the last kept decimal go away from zero.
                      Plain_Case{0.00005, ".0001"}, Plain_Case{-0.00005, "-.0001"}, Plain_Case{0.00004, "0"},
                      // Float noise below the kept decimals is dropped.
                      Plain_Case{12.500000476837158, "12.5"}, Plain_Case{1999.9990234375, "1999.999"},
                      // Seven significant digits at most, and never an exponent.
                      Plain_Case{1234.56785, "1234.568"}, Plain_Case{123456789.0, "123456800"}),
    marvok::testing::Case_Names());

// Line is an index into the table of lines, or -1 for a plain number measured from the line chosen
// in the main window.
struct Point_Case {
    const char* Name;
    float Value;
    int16_t Line;
    const char* Text;
};

class Point_Texts : public ::testing::TestWithParam<Point_Case> {
protected:
    // Sets up the origin at 0, the centre line at 100 and two auxiliary lines at 50 and -20.
    Point_Texts() {
        Definition& d = env.d();
        // The highest index in use, not the number of lines: indexes 0 to 3 exist, so 7 counts as
        // missing.
        d.BasicLineX_Counter = 3;
        d.BasicLine_mm[0].X = 0.0f;
        d.BasicLine_mm[1].X = 100.0f;
        d.BasicLine_mm[2].X = 50.0f;
        d.BasicLine_mm[3].X = -20.0f;
        d.BasicLine_Base_mm.X = 30.0f;  // the line chosen in the main window
    }
    Test_Env env;
};

TEST_P(Point_Texts, NameTheLineAndTheOffset) {
    const Point_Case& c = GetParam();
    EXPECT_EQ(Point_Text(env.d(), Reference_Axis::X, c.Value, c.Line), c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Point_Texts,
    ::testing::Values(Point_Case{"HalfMillimetreKept", 112.5f, 1, "中心線+12.5"},
                      Point_Case{"AuxiliaryBelow", 37.6f, 2, "補助線1-12.4"},
                      Point_Case{"SmallOffsetKept", 100.4f, 1, "中心線+.4"},
                      Point_Case{"OnTheLine", 100.0f, 1, "中心線"},
                      Point_Case{"OriginLine", 5.25f, 0, "加工原点+5.25"},
                      Point_Case{"NegativeLine", -32.5f, 3, "補助線2-12.5"},
                      Point_Case{"PlainAbove", 42.5f, -1, "12.5"},
                      Point_Case{"PlainOnChosenLine", 30.0f, -1, "0"},
                      Point_Case{"PlainBelowFraction", 29.75f, -1, "-.25"},
                      Point_Case{"PlainAboveFraction", 30.5f, -1, ".5"},
                      // A line the axis does not have keeps the position as a plain number.
                      Point_Case{"MissingLine", 42.5f, 7, "12.5"},
                      Point_Case{"IndexOutsideTable", 42.5f, 200, "12.5"}),
    [](const ::testing::TestParamInfo<Point_Case>& info) { return std::string(info.param.Name); });

// Zero is judged after rounding, so 0.00004 leaves the name alone while 0.00005 adds +.0001. A
// positive offset carries its plus sign because it is appended directly to the name.
TEST(Offset_Texts, NameAloneOnlyWhenTheRoundedOffsetIsZero) {
    EXPECT_EQ(Offset_Text(0.0), "");
    EXPECT_EQ(Offset_Text(0.00004), "");
    EXPECT_EQ(Offset_Text(0.00005), "+.0001");
    EXPECT_EQ(Offset_Text(-0.4), "-.4");
    EXPECT_EQ(Offset_Text(13.5), "+13.5");
}

// Whatever point, line and chosen line, the text reads back through the
// engine's reading of a palette box to the point's three decimals.
TEST(Point_Text_Read_Back, EveryPointOnTheGridReadsBackToItsThreeDecimals) {
    Test_Env env;
    Definition& d = env.d();
    // The engine's reader finds the palette through this pointer, so it has to be set before the
    // first reading.
    env.S.Numerical_Input = &env.Numerical_Input;
    d.Marvok_Initialized_Flag = true;
    // Makes every line in the table exist, so the random line numbers from 0 up all name a real
    // line.
    d.BasicLineX_Counter = Max_BasicLine;
    // The fixed seed repeats the same points on each run, so a failure can be reproduced.
    std::mt19937 random(20261214);
    // Whole thousandths of a millimetre, from -2000 to 2000 mm once divided by 1000.
    std::uniform_int_distribution<int> grid(-2000000, 2000000);
    std::uniform_int_distribution<int> line(-1, Max_BasicLine);
    const auto on_grid = [&] { return static_cast<float>(grid(random) / 1000.0); };
    for (int k = 0; k <= Max_BasicLine; ++k) d.BasicLine_mm[static_cast<std::size_t>(k)].X = on_grid();
    for (int n = 0; n < 20000; ++n) {
        const float chosen = on_grid();
        d.BasicLine_Base_mm.X = chosen;
        // The chosen line is set as a number and as the main window's text, so the writer and the
        // reader measure from the same place.
        env.Parent.TextBasicLineX = General_Number(chosen);
        const float v = on_grid();
        const auto k = static_cast<int16_t>(line(random));
        const std::string text = Point_Text(d, Reference_Axis::X, v, k);
        env.Numerical_Input.Set_Coordinate_Text(Reference_Axis::X, NifStart_Index, text);
        const float back = Change_NumericalInputFormTextBasicLine_To_Single(d, env.S, "X", NifStart_Index);
        // Compared as whole thousandths, because floats near 2000 are about 0.00012 apart and the
        // sum of line and offset need not give the identical float. Widening to double first keeps
        // the multiplication from adding an error of its own.
        ASSERT_EQ(std::lround(static_cast<double>(back) * 1000.0), std::lround(static_cast<double>(v) * 1000.0))
            << "v = " << v << ", line " << k << ", chosen " << chosen << ": " << text;
    }
    // A text the reader could not understand would have left a message here.
    EXPECT_TRUE(env.Messages.Shown.empty());
}

}  // namespace
}  // namespace marvok
