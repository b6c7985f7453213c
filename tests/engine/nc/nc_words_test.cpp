#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>
#include <ostream>

#include "common/numbers/number_texts.h"
#include "engine/nc/nc_words.h"
#include "support/case_names.h"

namespace marvok {
namespace {

std::vector<std::string> Split(std::string block) {
    std::vector<std::string> words;
    while (!block.empty()) words.push_back(Extract_A_Word_from_A_GCode(block));
    return words;
}

TEST(Extract_A_Word, TakesUpperCaseWordsWithoutBlanksAndTheEndingSemicolon) {
    std::string block = "g01 x10.5 y3;";
    EXPECT_EQ(Extract_A_Word_from_A_GCode(block), "G01");
    EXPECT_EQ(Extract_A_Word_from_A_GCode(block), "X10.5");
    EXPECT_EQ(Extract_A_Word_from_A_GCode(block), "Y3");
    EXPECT_TRUE(block.empty());
    EXPECT_EQ(Extract_A_Word_from_A_GCode(block), "");
}

struct Split_Case {
    std::string block;
    std::vector<std::string> words;
};

// The case's name in the test list.
void PrintTo(const Split_Case& c, std::ostream* os) { *os << c.block; }

class Word_Split_Table : public ::testing::TestWithParam<Split_Case> {};

TEST_P(Word_Split_Table, SplitsAsTheProgramReadsBlocks) { EXPECT_EQ(Split(GetParam().block), GetParam().words); }

INSTANTIATE_TEST_SUITE_P(
    Blocks, Word_Split_Table,
    ::testing::Values(
        Split_Case{"G09G01X12.5Y3.G41H1F500;", {"G09", "G01", "X12.5", "Y3.", "G41", "H1", "F500"}},
        // A comment runs to its ")", and "(" ends the word before it; it
        // keeps its case and its blanks.
        Split_Case{"N0003(cut)", {"N0003", "(cut)"}},
        Split_Case{"(CUT A);", {"(CUT A)"}},
        Split_Case{"g01 (open  x", {"G01", "(open  x"}},
        Split_Case{"x 1 (a b) y 2", {"X1", "(a b)", "Y2"}},
        // The block ends at its first ";" outside a comment: the words after
        // it are no words of the block.
        Split_Case{";;M66", {""}},
        Split_Case{"M08;G01X5.;", {"M08"}},
        Split_Case{"G01X1.(a;b)Y2.;G91", {"G01", "X1.", "(a;b)", "Y2."}},
        // A line end is a word of its own, the empty one.
        Split_Case{"\r\nX1", {"", "", "X1"}},
        // A tape reader passes over NUL, DC1 to DC4 and DEL.
        Split_Case{std::string("G0\0""1X\x12""5.\x7f", 10), {"G01", "X5."}},
        // "#" ends a word; so does any letter.
        Split_Case{"G65#1=5", {"G65", "#1=5"}},
        Split_Case{"/G01X5.;", {"/", "G01", "X5."}},
        Split_Case{"X-.5Y+1", {"X-.5", "Y+1"}},
        Split_Case{"\t g 0 0 ", {"G00"}}), marvok::testing::Case_Names());

struct Line_Case {
    const char* line;
    const char* block;
    NC_Line_Tail kind;
};

void PrintTo(const Line_Case& c, std::ostream* os) { *os << c.line; }

class NC_Line_Table : public ::testing::TestWithParam<Line_Case> {};

// A ";" ends the block; what follows it is nothing, a comment no control
// could run, or words that one control runs and another does not.
TEST_P(NC_Line_Table, EndsTheBlockAtItsFirstSemicolonAndJudgesTheRest) {
    const NC_Line line = Read_NC_Line(GetParam().line);
    EXPECT_EQ(line.Block, GetParam().block);
    EXPECT_EQ(line.Tail, std::string_view(GetParam().line).substr(line.Block.size()));
    EXPECT_EQ(line.Kind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NC_Line_Table,
    ::testing::Values(
        Line_Case{"G01X10.;", "G01X10.", NC_Line_Tail::Nothing}, Line_Case{"G01X10.", "G01X10.", NC_Line_Tail::Nothing},
        Line_Case{"G01X10.;; ;\t", "G01X10.", NC_Line_Tail::Nothing},
        // Comments: letters with no value, or a word that begins with none.
        Line_Case{"G01 X60 Y20 F1000 ; cut to corner", "G01 X60 Y20 F1000 ", NC_Line_Tail::Comment},
        Line_Case{"; OUTER CONTOUR OF THE BRACKET PLATE", "", NC_Line_Tail::Comment},
        Line_Case{"G00X0;metric skip ihs", "G00X0", NC_Line_Tail::Comment},
        Line_Case{"G00X0 ; 10 mm", "G00X0 ", NC_Line_Tail::Comment},
        Line_Case{"G00X0 ; on the top", "G00X0 ", NC_Line_Tail::Comment},
        Line_Case{"G01X1.(a;b);(c)", "G01X1.(a;b)", NC_Line_Tail::Comment},
        // Words that run.
        Line_Case{"G01X60.Y20.F1000 ;X40.", "G01X60.Y20.F1000 ", NC_Line_Tail::Runs},
        Line_Case{"; G92 X0 Y0", "", NC_Line_Tail::Runs}, Line_Case{";G91", "", NC_Line_Tail::Runs},
        Line_Case{"(NOTE);G91", "(NOTE)", NC_Line_Tail::Runs}, Line_Case{"G01X1.;;G91", "G01X1.", NC_Line_Tail::Runs},
        Line_Case{"G00X100.Y20.;M103;G01X140.Y20.;", "G00X100.Y20.", NC_Line_Tail::Runs},
        Line_Case{"F1500 ;F2400", "F1500 ", NC_Line_Tail::Runs},
        Line_Case{"X1.; cut;G91", "X1.", NC_Line_Tail::Runs},
        // Macro statements run, though written with letters alone.
        Line_Case{"X1.;GOTO 10", "X1.", NC_Line_Tail::Runs}, Line_Case{"X1.;#1=2", "X1.", NC_Line_Tail::Runs},
        Line_Case{"X1.;o100 sub", "X1.", NC_Line_Tail::Runs}, Line_Case{"X1.;DO1", "X1.", NC_Line_Tail::Runs}),
    marvok::testing::Case_Names());

struct Number_Case {
    float value;
    const char* text;
};

// The case's name in the test list.
void PrintTo(const Number_Case& c, std::ostream* os) {
    *os << testing::Spelled_Out(c.text) << (c.value == 0.0f && std::signbit(c.value) ? "_FromMinusZero" : "");
}

class NC_Number_Table : public ::testing::TestWithParam<Number_Case> {};

TEST_P(NC_Number_Table, WritesTheShortDecimalForm) {
    std::string out;
    Append_NC_Number(out, GetParam().value);
    EXPECT_EQ(out, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, NC_Number_Table,
                         ::testing::Values(Number_Case{12.5f, "12.5"}, Number_Case{10.0f, "10."},
                                           Number_Case{0.0f, "0."}, Number_Case{-0.0f, "0."},
                                           Number_Case{0.5f, ".5"}, Number_Case{-0.5f, "-.5"},
                                           Number_Case{-12.25f, "-12.25"}, Number_Case{10.05f, "10.05"},
                                           Number_Case{0.0625f, ".063"}, Number_Case{-0.0625f, "-.063"},
                                           Number_Case{999.9996f, "1000."}, Number_Case{0.0004f, "."},
                                           Number_Case{-0.0004f, "-."}, Number_Case{40000.0f, "40000."}),
    marvok::testing::Case_Names());

// The fast writer gives the same text as the general number texts do, for
// every kind of value, half-way values in the fourth decimal included.
TEST(NC_Number, AgreesWithTheFixedWidthTextShortened) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> wide(-50000.0f, 50000.0f);
    std::uniform_int_distribution<int> halves(-2000000, 2000000);
    auto check = [](float v) {
        std::string out;
        Append_NC_Number(out, v);
        ASSERT_EQ(out, Cut_Decimal(Cut_Space(Numerical_To_String(v)))) << v;
    };
    for (int i = 0; i < 20000; ++i) {
        check(wide(random));
        check(static_cast<float>(halves(random)) / 2000.0f);
        check(static_cast<float>(halves(random) / 100) / 1000.0f);
    }
    for (float v : {1.0e9f, -3.0e9f, 1.0e20f}) check(v);
}

TEST(NC_Integer, WritesDigitsWithSign) {
    std::string out;
    Append_NC_Integer(out, 500);
    Append_NC_Integer(out, -7);
    Append_NC_Integer(out, 0);
    EXPECT_EQ(out, "500-70");
}

}  // namespace
}  // namespace marvok

namespace marvok {
namespace {

// G words as a controller reads them: by their numbers, a decimal making a
// word of its own.
TEST(G_Words, AreComparedByTheirNumbers) {
    struct Row {
        const char* word;
        const char* table_word;
        bool same;
    };
    for (const Row row : {Row{"G1", "G01", true}, Row{"G001", "G01", true}, Row{"g0", "G00", true},
                          Row{"G00", "G0", true}, Row{"G4", "G04", true}, Row{"G92.1", "G92", false},
                          Row{"G92.10", "G92.1", true}, Row{"G92.", "G92", false}, Row{"G", "G00", false},
                          Row{"G1A", "G01", false}, Row{"G10", "G01", false}, Row{"M8", "M08", false},
                          Row{"G0000001", "G01", true}, Row{"G1234567", "G1234567", true},
                          Row{"G1234567", "G01234567", false}}) {
        EXPECT_EQ(Same_Code_Word(row.word, row.table_word), row.same) << row.word << " " << row.table_word;
    }
    EXPECT_EQ(Read_G_Number("G54.1"), (G_Number{54, 1}));
    EXPECT_EQ(Read_G_Number("G050.10"), (G_Number{50, 1}));
    EXPECT_FALSE(Read_G_Number("X1").has_value());
}

// A comment or skippable block is found after blanks, tabs and its number.
TEST(Reference_Text, StartsAtItsMark) {
    const auto d = std::make_unique<Definition>();
    struct Row {
        const char* block;
        std::optional<std::size_t> at;
    };
    for (const Row row : {Row{"(CUT)", 0}, Row{"/G01X5.", 0}, Row{"\t/G01", 1}, Row{" N0012/G00", 6},
                          Row{"n12 \t(A)", 5}, Row{"N12G01X5.", std::nullopt}, Row{"G01/X5.", std::nullopt},
                          Row{"N", std::nullopt}, Row{"", std::nullopt}, Row{"  ", std::nullopt}}) {
        EXPECT_EQ(Reference_Text_Start(*d, row.block), row.at) << row.block;
    }
}

}  // namespace
}  // namespace marvok
