#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "common/text_scans.h"

namespace marvok {
namespace {

// The scans one character at a time that the eight-at-a-time ones stand in for.
std::size_t First_Line_End_By_Character(const std::string& text, std::size_t from) {
    std::size_t k = from;
    while (k < text.size() && text[k] != '\r' && text[k] != '\n') ++k;
    return k;
}

bool Ascii_By_Character(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

TEST(Text_Scans, FindTheFirstLineEndWhereverItStands) {
    // Every place of a line end in texts of up to forty characters, after
    // every start, with characters around it that differ from it by one bit
    // or one step (a borrow between bytes must not mark a false one).
    const std::string fillers[] = {"a", "\x0c", "\x0e", "\x0b", "\x01", "\x80", "\xff", "\r\r", "\n\x0d"};
    for (const std::string& filler : fillers)
        for (std::size_t length = 0; length <= 40; ++length)
            for (std::size_t at = 0; at <= length; ++at)
                for (const char end : {'\r', '\n'}) {
                    std::string text;
                    while (text.size() < length) text += filler;
                    text.resize(length);
                    if (at < length) text[at] = end;
                    for (std::size_t from = 0; from <= length; ++from)
                        EXPECT_EQ((Find_First_Of<'\r', '\n'>(text.data(), from, text.size())),
                                  First_Line_End_By_Character(text, from))
                            << length << " " << at << " " << from;
                }
}

TEST(Text_Scans, FindTheFirstOfThreeWhereverItStands) {
    // The job file's delimiters, among characters one bit or one step from
    // them.
    for (std::size_t length = 0; length <= 40; ++length)
        for (std::size_t at = 0; at <= length; ++at)
            for (const char wanted : {',', '[', ']'})
                for (const char filler : {'+', '-', 'Z', '\\', '^', '\x5c', 'Y'}) {
                    std::string text(length, filler);
                    if (at < length) text[at] = wanted;
                    if (at + 1 < length) text[at + 1] = wanted == ',' ? '[' : ',';
                    std::size_t by_character = 0;
                    while (by_character < length && text[by_character] != ',' && text[by_character] != '[' &&
                           text[by_character] != ']')
                        ++by_character;
                    EXPECT_EQ((Find_First_Of<',', '[', ']'>(text.data(), 0, text.size())), by_character)
                        << length << " " << at;
                }
}

TEST(Text_Scans, FindTheFirstOfEitherWhenBothStand) {
    const std::string text = "N0001G01X10.Y20.F1000\n\rM02\r\n";
    EXPECT_EQ((Find_First_Of<'\r', '\n'>(text.data(), 0, text.size())), 21u);
    EXPECT_EQ((Find_First_Of<'\n', '\r'>(text.data(), 22, text.size())), 22u);
    EXPECT_EQ((Find_First_Of<',', '[', ']'>(text.data(), 0, text.size())), text.size());
    EXPECT_EQ((Find_First_Of<',', '[', ']'>("X1.Y2.(A]B,C)", 0, 13)), 8u);
}

TEST(Text_Scans, TellAsciiAsOneCharacterAtATimeDoes) {
    for (std::size_t length = 0; length <= 40; ++length)
        for (std::size_t at = 0; at <= length; ++at)
            for (const char high : {'\x80', '\xff', '\x7f'}) {
                std::string text(length, 'G');
                if (at < length) text[at] = high;
                EXPECT_EQ(All_Ascii(text.data(), text.size()), Ascii_By_Character(text)) << length << " " << at;
            }
}

}  // namespace
}  // namespace marvok
