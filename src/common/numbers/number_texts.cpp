#include "common/numbers/number_texts.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

#include "common/text_scans.h"

namespace marvok {

namespace {

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// The value of digits with at most one point, where they are few: the
// digits read as a whole number and divided by the power of ten the point
// stands for. Both are exact in a double up to 15 digits and 10^22, so the
// one rounding of the division gives the double nearest the text, as
// from_chars does; empty for any other text.
std::optional<double> Short_Decimal_Value(std::string_view text) {
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::int64_t whole = 0;
    int digits = 0;          // significant digits, leading zeros aside
    int decimals = -1;       // digits after the point, -1 before it
    for (const char c : text) {
        if (c == '.') {
            if (decimals >= 0) return std::nullopt;
            decimals = 0;
            continue;
        }
        if (!Is_Digit(c)) return std::nullopt;
        if (decimals >= 0) ++decimals;
        if (whole == 0 && c == '0') continue;
        if (++digits > 15) return std::nullopt;
        whole = whole * 10 + (c - '0');
    }
    if (decimals > 22) return std::nullopt;
    const double value = static_cast<double>(whole);
    return decimals > 0 ? value / powers[decimals] : value;
}
bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

// The value rounded to three decimals, half away from zero, on the float as
// stored. A float times 1000 is exact in double, so no false halves appear.
double Round_To_Thousandths(float value) {
    const double scaled = static_cast<double>(value) * 1000.0;
    return std::round(scaled) / 1000.0;
}

int16_t Check_Number_Text(std::string& strings, bool decimal_allowed) {
    strings = Cut_Space(strings);
    double value = 0.0;
    return Check_Number_View(strings, decimal_allowed, value);
}

}  // namespace

std::string Numerical_To_String(float numerical) {
    if (numerical == 0.0f) return "   0.000";
    const double rounded = Round_To_Thousandths(numerical);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%07.3f", std::fabs(rounded));
    std::string digits(buffer);  // at least "000.000"
    for (char& c : digits) {
        if (c != '0') break;
        c = ' ';
    }
    return numerical > 0.0f ? " " + digits : "-" + digits;
}

std::string LongNumerical_To_Hex(int32_t numerical) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%X", static_cast<uint32_t>(numerical));
    std::string text(buffer);
    if (text.size() == 1 || text.size() == 3) text.insert(text.begin(), '0');
    return text;
}

std::string Cut_Space(std::string_view strings) {
    std::string out;
    out.reserve(strings.size());
    for (char c : strings)
        if (!Is_Blank(c)) out += c;
    return out;
}

void Append_Cut_Space_Outside_Comments(std::string& out, std::string_view strings, bool in_comment) {
    // What no block reads: blanks, tabs, line ends, ";" and a tape's fillers.
    static constexpr std::string_view Unread(" \t\r\n;\0\x11\x12\x13\x14\x7f", 11);
    // Copied a run at a time between the blanks that are dropped. Outside a
    // comment most characters are words: passed over many at a time.
    std::size_t from = 0;
    for (std::size_t k = 0; k < strings.size(); ++k) {
        if (!in_comment) k = Find_First_Of<' ', '\t', '(', ';'>(strings.data(), k, strings.size());
        if (k == strings.size()) break;
        const char c = strings[k];
        if (in_comment) {
            in_comment = c != ')';
        } else if (c == '(') {
            in_comment = true;
        } else if (c == ';' && k + 1 < strings.size()) {
            // What follows the ";" that ends the block, when it is more than
            // blanks: a comment or words of the line, kept as written.
            const std::size_t last = strings.find_last_not_of(Unread);
            if (last != std::string_view::npos && last > k) break;
        } else if (Is_Blank(c)) {
            out.append(strings.substr(from, k - from));
            from = k + 1;
        }
    }
    out.append(strings.substr(from));
}

int16_t Cut_Space_Check_Integer(std::string& strings) { return Check_Number_Text(strings, false); }

int16_t Cut_Space_Check_Value(std::string& strings) { return Check_Number_Text(strings, true); }

int16_t Check_Number_View(std::string_view strings, bool decimal_allowed, double& value) {
    const std::size_t size = strings.size();
    if (size == 0) return -1;
    const char* const text = strings.data();
    if (size == 1) {
        if (!Is_Digit(text[0])) return -2;
        value = text[0] - '0';
        return 0;
    }
    // The text is checked and its value read in one pass: every coordinate
    // of an NC program comes this way. Up to 15 digits, leading zeros among
    // them, are read as Short_Decimal_Value reads them; a text of more is
    // read again by Checked_Text_Value.
    static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = text[0] == '-';
    const std::size_t first = (negative || text[0] == '+') ? 1 : 0;
    std::uint64_t whole = 0;
    std::size_t after_point = 0;  // where the digits after the point begin; 0 before one is seen
    for (std::size_t i = first; i < size; ++i) {
        const char c = text[i];
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
        if (digit <= 9) {
            whole = whole * 10 + digit;
            continue;
        }
        if (c == '.') {
            if (!decimal_allowed || after_point != 0) return -4;
            after_point = i + 1;
            continue;
        }
        if (c == '+' || c == '-' || c == '*' || c == '/') return -3;
        return -2;
    }
    const std::size_t digits = size - first - (after_point != 0 ? 1 : 0);
    if (digits == 0) {
        value = 0.0;
    } else if (digits > 15) {
        value = Checked_Text_Value(strings);
    } else {
        const double read = static_cast<double>(whole);
        const std::size_t decimals = after_point != 0 ? size - after_point : 0;
        const double magnitude = decimals > 0 ? read / powers[decimals] : read;
        value = negative ? -magnitude : magnitude;
    }
    // Compare as the 32-bit float the program works on; a value beyond the
    // float's range is out of range too, and is never converted.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return -9;
    const float as_single = static_cast<float>(value);
    if (as_single < -32768.0f || as_single > 32767.0f) return -9;
    return 0;
}

double Checked_Text_Value(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    bool any_digit = false;
    for (char c : text) any_digit = any_digit || Is_Digit(c);
    if (!any_digit) return 0.0;
    if (const std::optional<double> short_value = Short_Decimal_Value(text))
        return negative ? -*short_value : *short_value;
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value,
                                        std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

std::string Cut_Decimal(std::string_view strings) {
    std::string out;
    out.reserve(strings.size());
    bool in_decimals = false;
    std::size_t last = 0;
    for (std::size_t i = 0; i < strings.size(); ++i) {
        const char c = strings[i];
        if (c == '\n') {
            out += c;
            in_decimals = false;
        } else if (c == '.') {
            out += c;
            in_decimals = true;
            last = i;
        } else if (Is_Digit(c) && !in_decimals) {
            out += c;
        } else if (Is_Digit(c) && c != '0') {
            out.append(strings.substr(last + 1, i - last));
            last = i;
        } else if (c == '0') {
            // held back until a later digit shows it is not a trailing zero
        } else {
            out += c;
            in_decimals = false;
        }
    }
    return out;
}

std::string Adjust_NumericalString(std::string_view numerical_string, int16_t place) {
    std::string s = Cut_Space(numerical_string);
    if (place > 0 && s.size() < static_cast<std::size_t>(place)) s.insert(0, place - s.size(), '0');
    return s;
}

std::string StripNull(std::string_view strip_string) {
    const std::size_t nul = strip_string.find('\0');
    return std::string(nul == std::string_view::npos ? strip_string : strip_string.substr(0, nul));
}

bool PullOut_TopOneLine(std::string& plural_number_line_string, std::string& top_one_line) {
    top_one_line.clear();
    if (plural_number_line_string.empty()) return false;
    const std::size_t end = plural_number_line_string.find("\r\n");
    if (end == std::string::npos) {
        top_one_line = std::move(plural_number_line_string);
        plural_number_line_string.clear();
    } else {
        top_one_line = plural_number_line_string.substr(0, end);
        plural_number_line_string.erase(0, end + 2);
    }
    return true;
}

bool Check_Key(int16_t& KeyAscii) {
    const bool accepted = (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '+' || KeyAscii == '-' ||
                          KeyAscii == '.';
    if (!accepted) KeyAscii = 0;
    return accepted;
}

}  // namespace marvok
