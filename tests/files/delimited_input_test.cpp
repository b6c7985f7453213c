#include <gtest/gtest.h>

#include <vector>
#include <ostream>

#include "files/delimited_input.h"
#include "support/case_names.h"

namespace marvok {
namespace {

std::vector<std::string> Fields(std::string_view text) {
    Delimited_Input input(text);
    std::vector<std::string> fields;
    while (!input.At_End()) {
        fields.push_back(input.Next_Field());
        EXPECT_EQ(input.Field_Number(), static_cast<int32_t>(fields.size()));
    }
    return fields;
}

struct Field_Case {
    const char* text;
    std::vector<std::string> fields;
};

// The case's name in the test list.
void PrintTo(const Field_Case& c, std::ostream* os) { *os << testing::Spelled_Out(c.text); }

class Delimited_Input_Table : public ::testing::TestWithParam<Field_Case> {};

TEST_P(Delimited_Input_Table, SplitsLinesIntoFields) { EXPECT_EQ(Fields(GetParam().text), GetParam().fields); }

INSTANTIATE_TEST_SUITE_P(
    Texts, Delimited_Input_Table,
    ::testing::Values(Field_Case{"", {}}, Field_Case{"\r\n", {""}}, Field_Case{"a\r\nb", {"a", "b"}},
                      Field_Case{"a\r\nb\r\n", {"a", "b"}}, Field_Case{"a\r\n\r\nb\r\n", {"a", "", "b"}},
                      Field_Case{"a\nb\rc", {"a", "b", "c"}},
                      // a comma ends a field, and one ending its line leaves an empty field
                      Field_Case{"G01X10.,G01Y5.\r\n", {"G01X10.", "G01Y5."}}, Field_Case{"a,\r\nb", {"a", "", "b"}},
                      // blanks before a field are skipped, blanks after it stay
                      Field_Case{"   M66; \r\n", {"M66; "}}, Field_Case{"\tx", {"\tx"}},
                      // a field in double quotes runs to the next quote; the rest up to a comma is dropped
                      Field_Case{"\"a,b\"c,d\r\n", {"a,b", "d"}}, Field_Case{"\"open\r\nx", {"open", "x"}},
                      Field_Case{"[.Selected]\t\tTrue\r\n", {"[.Selected]\t\tTrue"}}), marvok::testing::Case_Names());

std::vector<std::string> Lines(std::string_view text) {
    Delimited_Input input(text);
    std::vector<std::string> lines;
    while (!input.At_End()) {
        lines.push_back(std::string(input.Next_Line_View()));
        EXPECT_EQ(input.Field_Number(), static_cast<int32_t>(lines.size()));
    }
    return lines;
}

class Delimited_Input_Lines : public ::testing::TestWithParam<Field_Case> {};

// Read a line at a time, commas and double quotes stay in their line; line
// ends and the blanks before a line are as for fields.
TEST_P(Delimited_Input_Lines, GivesWholeLines) { EXPECT_EQ(Lines(GetParam().text), GetParam().fields); }

INSTANTIATE_TEST_SUITE_P(
    Texts, Delimited_Input_Lines,
    ::testing::Values(Field_Case{"", {}}, Field_Case{"\r\n", {""}}, Field_Case{"a\nb\rc", {"a", "b", "c"}},
                      Field_Case{"a\r\n\r\nb\r\n", {"a", "", "b"}},
                      Field_Case{"G01X10.,G01Y5.\r\n", {"G01X10.,G01Y5."}}, Field_Case{"a,\r\nb", {"a,", "b"}},
                      Field_Case{"   (A, B) \r\n", {"(A, B) "}}, Field_Case{"\"a,b\"c,d\r\n", {"\"a,b\"c,d"}}),
    marvok::testing::Case_Names());

}  // namespace
}  // namespace marvok
