/*
 * Checks two item-line readers against slow models written here that walk a line one character at
 * a time. One model gives the value of a plain item line; the other splits a pair line into its
 * two parts, which the general integer checks then turn into the expected numbers. Hand-picked
 * lines cover known shapes, and lines generated from a fixed seed cover the rest. The tests share
 * no state.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "common/numbers/number_texts.h"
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
            // A "]" drops what was collected before it even when no bracket is open: "[.a]\t5]6"
            // gives "6", not "56".
            collected.clear();
        } else if (c == '\t') {
            // A TAB clears the text but does not close a bracket, so "[.Operation\t\t3" ends with
            // an empty value.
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
        // The old text must be replaced even when the value is empty, as it is for "[" or the
        // empty line.
        std::string value = "old";
        EXPECT_TRUE(Read_one_String_Data_with_SubItem(line, value));
        EXPECT_EQ(value, Value_Character_By_Character(line)) << line;
    }
    std::mt19937 random(32);
    const char alphabet[] = {'[', ']', '\t', ' ', '.', 'a', '1', '-'};
    // alphabet is a plain array with no closing null character, so its size is 8 and both ends of
    // the range, 0 and 7, are valid indexes.
    std::uniform_int_distribution<int> length(0, 14), pick(0, sizeof alphabet - 1);
    for (int i = 0; i < 100000; ++i) {
        std::string line(static_cast<std::size_t>(length(random)), ' ');
        for (char& c : line) c = alphabet[pick(random)];
        std::string value;
        Read_one_String_Data_with_SubItem(line, value);
        ASSERT_EQ(value, Value_Character_By_Character(line)) << '"' << line << '"';
    }
}

// The two parts of a pair line, character by character.
void Pair_Character_By_Character(const std::string& line, std::string& x, std::string& y) {
    enum class Part { None, X, Y } part = Part::None;
    bool in_bracket = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '[') {
            in_bracket = true;
            // Near the end of the line substr gives fewer than four characters, which match
            // neither name. An unknown or unclosed name, such as "[.Z]" or "[.Y" followed by a
            // TAB, sets None, and its text is dropped.
            const std::string head = line.substr(i, 4);
            part = head == "[.X]" ? Part::X : head == "[.Y]" ? Part::Y : Part::None;
        } else if (c == ']') {
            in_bracket = false;
        } else if (!in_bracket && c != '\t') {
            if (part == Part::X) x += c;
            if (part == Part::Y) y += c;
        }
    }
}

std::optional<int16_t> Integer_By_The_General_Checks(std::string text) {
    if (Cut_Space_Check_Integer(text) != 0) return std::nullopt;
    return static_cast<int16_t>(Checked_Text_Value(text));
}

// Pair lines of integers, well formed and damaged: each part is read as the
// general number checks read it, the common short forms included.
TEST(Job_File_Item_Values, PairOfIntegersReadsAsTheGeneralChecksDo) {
    const char* const parts[] = {"0", "-1", "12", "-32768", "32767", "32768", "-32769", "007", "-0", "-",
                                 "+5", "1 2", "", "1.5", "99999", "123456", "--1", "a"};
    const char* const joints[] = {"\t[.Y]\t", "[.Y]", "\t[.Z]\t", "\t[.Y\t", "\t"};
    // 18 texts for each part and 5 joints make 1620 lines.
    for (const char* x_text : parts)
        for (const char* y_text : parts)
            for (const char* joint : joints) {
                const std::string line = std::string("[.Base.Base]   \t[.X]\t") + x_text + joint + y_text;
                std::string x, y;
                Pair_Character_By_Character(line, x, y);
                const auto want_x = Integer_By_The_General_Checks(x);
                const auto want_y = Integer_By_The_General_Checks(y);
                // 77 is not among the part texts, so finding it after a refused line shows that
                // got.X was not written.
                Index_Type got{77, 77};
                const bool ok = Read_one_XY_Integer_Data_with_SubItem(line, got);
                ASSERT_EQ(ok, want_x && want_y) << line;
                if (ok) {
                    EXPECT_EQ(got.X, *want_x) << line;
                    EXPECT_EQ(got.Y, *want_y) << line;
                } else {
                    EXPECT_EQ(got.X, 77) << line;
                }
            }
}

}  // namespace
}  // namespace marvok
