#include <gtest/gtest.h>

#include <random>
#include <string>

#include "files/job_file_reader.h"

namespace marvok {
namespace {

// The value of a plain item line, character by character: what lies outside
// brackets after the last "]" or TAB. The reader takes it in one run; both
// must agree on every line, well formed or not.
std::string Value_Character_By_Character(const std::string& line) {
    std::string collected;
    bool in_bracket = false;
    for (char c : line) {
        if (c == '[') {
            in_bracket = true;
        } else if (c == ']') {
            in_bracket = false;
            collected.clear();
        } else if (c == '\t') {
            collected.clear();
        } else if (!in_bracket) {
            collected += c;
        }
    }
    return collected;
}

TEST(Job_File_Item_Values, PlainValueIsWhatLiesOutsideBracketsAfterTheLastCloseOrTab) {
    const char* const lines[] = {
        "[.Operation]                      \t\t3",
        "[.Operation]\t\t3[x]",
        "[.Operation]\t\t3[x",
        "[.Operation\t\t3",
        "[.a]\t[.b\t5",
        "[.a]\t5]6",
        "5",
        "",
        "]",
        "\t",
        "[",
        "a[b]c\td[e",
    };
    for (const char* line : lines) {
        std::string value = "old";
        EXPECT_TRUE(Read_one_String_Data_with_SubItem(line, value));
        EXPECT_EQ(value, Value_Character_By_Character(line)) << line;
    }
    std::mt19937 random(32);
    const char alphabet[] = {'[', ']', '\t', ' ', '.', 'a', '1', '-'};
    std::uniform_int_distribution<int> length(0, 14), pick(0, sizeof alphabet - 1);
    for (int i = 0; i < 100000; ++i) {
        std::string line(static_cast<std::size_t>(length(random)), ' ');
        for (char& c : line) c = alphabet[pick(random)];
        std::string value;
        Read_one_String_Data_with_SubItem(line, value);
        ASSERT_EQ(value, Value_Character_By_Character(line)) << '"' << line << '"';
    }
}

}  // namespace
}  // namespace marvok
