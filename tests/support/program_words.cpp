/*
 * Splits program lines into letter and value words in one normal form, so that numbers can be
 * compared as plain strings: N0010 and GOTO10 both give "10". The code count, the search for named
 * numbers and the test of a line's first word all rest on that form.
 */
#include "support/program_words.h"

#include <cctype>

#include "support/program_lines.h"

namespace marvok::testing {

std::vector<Program_Word> Words_Of(std::string_view line) {
    std::vector<Program_Word> words;
    bool comment = false;
    // Comments do not nest: the first ")" ends one, and an unclosed one hides the rest of the
    // line. Characters before the first letter, such as "%", belong to no word and are dropped.
    for (const char raw : line) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(raw)));
        if (comment) {
            comment = c != ')';
            continue;
        }
        if (c == '(') comment = true;
        else if (c == ';') break;
        else if (c >= 'A' && c <= 'Z') words.push_back({c, {}});
        else if (c != ' ' && !words.empty()) words.back().Value += c;
    }
    // "01" becomes "1", "120." becomes "120" and "000" becomes "0", while a letter with no value
    // keeps an empty one. Zeros after a point stay, so "1.0" and "1" differ.
    for (Program_Word& w : words) {
        if (!w.Value.empty() && w.Value.back() == '.') w.Value.pop_back();
        const std::size_t digit = w.Value.find_first_not_of('0');
        w.Value = digit == std::string::npos ? (w.Value.empty() ? "" : "0") : w.Value.substr(digit);
    }
    return words;
}

int Count_Code(std::string_view line, std::string_view code) {
    const std::vector<Program_Word> words = Words_Of(line), code_words = Words_Of(code);
    int count = 0;
    // The sum on the left keeps a code longer than the line from wrapping the unsigned bound. The
    // code must hold at least one word, as an empty one matches at every position.
    for (std::size_t k = 0; k + code_words.size() <= words.size(); ++k) {
        bool same = true;
        for (std::size_t j = 0; j < code_words.size() && same; ++j)
            same = words[k + j].Letter == code_words[j].Letter && words[k + j].Value == code_words[j].Value;
        count += same;
    }
    return count;
}

std::vector<std::string> Named_Numbers(const std::string& text) {
    std::vector<std::string> named;
    for (const std::string& line : testing::Program_Lines(text)) {
        std::string_view rest = line;
        if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
        const std::vector<Program_Word> words = Words_Of(rest);
        for (std::size_t k = 0; k < words.size(); ++k) {
            const Program_Word& w = words[k];
            const bool m = w.Letter == 'M';
            const bool names_by_p = m && (w.Value == "99" || w.Value == "96" || w.Value == "97");
            // M98 P is left out because it names a program, not a block.
            const bool names_by_h_or_q = m && w.Value == "98";
            for (std::size_t j = k + 1; j < words.size(); ++j) {
                if ((names_by_p && words[j].Letter == 'P') ||
                    (names_by_h_or_q && (words[j].Letter == 'H' || words[j].Letter == 'Q')))
                    named.push_back(words[j].Value);
            }
        }
        // GOTO is sought in the raw line, since Words_Of would split it into G, O, T and O. Its
        // digits then lose their leading zeros just as a word's value does.
        for (std::size_t at = line.find("GOTO"); at != std::string::npos; at = line.find("GOTO", at + 4)) {
            std::string digits;
            for (std::size_t k = at + 4; k < line.size() && std::isdigit(static_cast<unsigned char>(line[k])); ++k)
                digits += line[k];
            const std::size_t digit = digits.find_first_not_of('0');
            if (!digits.empty()) named.push_back(digit == std::string::npos ? "0" : digits.substr(digit));
        }
    }
    return named;
}

bool Leads_A_Line(const std::string& text, const std::string& number) {
    for (const std::string& line : testing::Program_Lines(text)) {
        std::string_view rest = line;
        if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
        const std::vector<Program_Word> words = Words_Of(rest);
        // The number must come without leading zeros, as Named_Numbers gives it; "0010" would
        // match nothing.
        if (!words.empty() && words.front().Letter == 'N' && words.front().Value == number) return true;
    }
    return false;
}

}  // namespace marvok::testing
