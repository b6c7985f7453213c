// The lines of a program text as the editor writes it, split at CR LF; the
// text after the last CR LF is the last line (empty for a text that ends
// with one). And a program's text from its lines, each ended by CR LF.
#pragma once

#include <string>
#include <vector>

namespace marvok::testing {

inline std::vector<std::string> Program_Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

inline std::string Program_Text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace marvok::testing
