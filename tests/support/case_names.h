// Readable, stable names for the cases of a parameterised test, so that a
// failing case is found by its name and ctest lists no byte dumps. A case
// is named by its Name (or name) member when it has one, and otherwise by
// its value as GoogleTest prints it (PrintTo, operator<<, numbers, texts).
// Characters a test name cannot hold become underscores.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace marvok::testing {

// A digit, or a point before one, after any blanks.
inline bool Number_Follows(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i != std::string_view::npos && text[i] == '.') ++i;
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

// Letters and digits kept; a minus sign before a number becomes "m"; every
// other run of characters becomes one underscore, none at either end.
inline std::string Case_Name(std::string_view text) {
    std::string name;
    bool gap = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c) && c < 0x80) {
            if (gap && !name.empty()) name += '_';
            gap = false;
            name += static_cast<char>(c);
        } else if (c == '-' && Number_Follows(text.substr(i + 1))) {
            if (gap && !name.empty()) name += '_';
            gap = false;
            name += 'm';
        } else {
            gap = true;
        }
    }
    return name;
}

// A text spelled out for a case name, for tables whose texts differ in their
// signs: each sign becomes a word ("+." is "Plus_Point"), each of `words`
// the name it is given, any other character outside ASCII "Wide"; an empty
// text is "Empty". Letters and digits stay as they are.
inline std::string Spelled_Out(std::string_view text,
                               std::initializer_list<std::pair<std::string_view, std::string_view>> words = {}) {
    if (text.empty()) return "Empty";
    static constexpr std::pair<char, const char*> Signs[] = {
        {'+', "Plus"},    {'-', "Minus"},  {'.', "Point"},     {'*', "Times"}, {'/', "Slash"}, {' ', "Blank"},
        {'\t', "Tab"},    {'\r', "CR"},     {'\n', "LF"},        {',', "Comma"}, {';', "Semicolon"},
        {'(', "Open"},    {')', "Close"},  {'%', "Percent"},   {'=', "Equals"}, {':', "Colon"},
        {'"', "Quote"},   {'\'', "Apostrophe"}, {'#', "Hash"}, {'_', "Underscore"},
        {'[', "OpenBracket"}, {']', "CloseBracket"}};
    std::string out;
    const auto add = [&out](std::string_view word) {
        if (!out.empty()) out += '_';
        out += word;
    };
    const auto plain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80; };
    std::size_t i = 0;
    while (i < text.size()) {
        bool named = false;
        for (const auto& [from, to] : words) {
            if (!from.empty() && text.substr(i).starts_with(from)) {
                add(to);
                i += from.size();
                named = true;
                break;
            }
        }
        if (named) continue;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (plain(text[i])) {
            std::size_t end = i;
            while (end < text.size() && plain(text[end])) ++end;
            add(text.substr(i, end - i));
            i = end;
        } else if (c >= 0x80) {
            // One character of UTF-8, whatever its length.
            add("Wide");
            ++i;
            while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        } else {
            const char* word = "Sign";
            for (const auto& [sign, name] : Signs)
                if (sign == text[i]) word = name;
            add(word);
            ++i;
        }
    }
    return out;
}

// The name generator: INSTANTIATE_TEST_SUITE_P(Prefix, Suite, values, Case_Names()).
struct Case_Names {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        std::string name;
        if constexpr (requires { std::string_view(info.param.Name); })
            name = Case_Name(info.param.Name);
        else if constexpr (requires { std::string_view(info.param.name); })
            name = Case_Name(info.param.name);
        else
            name = Case_Name(::testing::PrintToString(info.param));
        // A case that names itself with nothing a test name can hold (only
        // Japanese text, say) is known by its place in the table, and so is
        // one whose name an earlier case of the table took (texts that
        // differ only in punctuation). GoogleTest names a table's cases in
        // order from the first for each test, so the names seen are
        // forgotten at the first case.
        static std::set<std::string> seen;
        if (info.index == 0) seen.clear();
        if (name.empty()) name = "Case" + std::to_string(info.index);
        else if (seen.count(name) != 0) name += "_case" + std::to_string(info.index);
        seen.insert(name);
        return name;
    }
};

}  // namespace marvok::testing
