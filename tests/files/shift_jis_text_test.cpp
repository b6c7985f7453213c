#include <gtest/gtest.h>
#include <ostream>

#include "files/shift_jis_text.h"
#include "support/case_names.h"

namespace marvok {
namespace {

struct Encode_Case {
    const char* Name;
    const char* utf8;
    const char* bytes;  // nullptr: cannot be encoded
};

// The case's name in the test list, and what a failure shows.
void PrintTo(const Encode_Case& c, std::ostream* os) { *os << c.Name << " " << c.utf8; }

class Shift_JIS_Encode : public ::testing::TestWithParam<Encode_Case> {};

TEST_P(Shift_JIS_Encode, GivesTheBytesOfTheCodePageOrNothing) {
    const auto bytes = Encode_Shift_JIS(GetParam().utf8);
    if (!GetParam().bytes) {
        EXPECT_FALSE(bytes.has_value());
        EXPECT_FALSE(Can_Encode_Shift_JIS(GetParam().utf8));
        return;
    }
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, GetParam().bytes);
    // And back.
    EXPECT_EQ(Decode_Shift_JIS(*bytes), std::string(GetParam().utf8));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Shift_JIS_Encode,
    ::testing::Values(Encode_Case{"Ascii", "G01X1.;\r\n", "G01X1.;\r\n"},
                      // half-width katakana are single bytes
                      Encode_Case{"HalfWidthKatakana", "ﾚｰｻﾞｰ", "\xDA\xB0\xBB\xDE\xB0"},
                      Encode_Case{"Kanji", "加工", "\x89\xC1\x8D\x48"},
                      // the full-width blank, and the code page's own signs
                      Encode_Case{"FullWidthBlank", "　", "\x81\x40"}, Encode_Case{"MillimetreSign", "㎜", "\x87\x6F"}, Encode_Case{"CircledOne", "①", "\x87\x40"},
                      Encode_Case{"FullWidthTilde", "～", "\x81\x60"},
                      // a trail byte that is "\" in ASCII
                      Encode_Case{"TrailByteIsBackslash", "ソ", "\x83\x5C"},
                      Encode_Case{"EuroRefused", "€", nullptr}, Encode_Case{"EmojiRefused", "😀", nullptr}, Encode_Case{"YenSignRefused", "¥", nullptr},
                      Encode_Case{"NotUtf8Refused", "\xff", nullptr}), marvok::testing::Case_Names());  // not UTF-8

TEST(Shift_JIS_Decode, RefusesBytesThatAreNoShiftJis) {
    EXPECT_FALSE(Decode_Shift_JIS("\x82").has_value());      // a lead byte alone
    EXPECT_FALSE(Decode_Shift_JIS("\x85\x40").has_value());  // unassigned
    EXPECT_FALSE(Decode_Shift_JIS("a\xff").has_value());
    EXPECT_EQ(Decode_Shift_JIS(""), std::string());
    EXPECT_EQ(Decode_Shift_JIS(std::string("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
}  // namespace marvok
