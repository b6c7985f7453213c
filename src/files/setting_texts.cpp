/*
 * Converts settings between typed values and their stored texts. Writing follows the alternative
 * the value holds; reading is told the kind, trims the text and hands it to a strict number parser
 * that must use it up, then tests the kind's range before narrowing. A text that fails gives
 * nothing, which leaves the choice of a substitute to the caller.
 */
#include "files/setting_texts.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "common/numbers/number_format.h"

namespace marvok {

namespace {

std::string_view Trim_Blanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool Equals_Ignoring_Case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Drops a leading "+"; False when a second sign follows it.
bool Drop_Plus(std::string_view& text) {
    // std::from_chars takes a minus but no plus, so the plus is removed first. The second test
    // keeps "+-5" from being read as -5.
    if (text.empty() || text.front() != '+') return true;
    text.remove_prefix(1);
    return text.empty() || (text.front() != '+' && text.front() != '-');
}

// A whole decimal number: an optional sign, then digits only.
std::optional<int64_t> Parse_Whole(std::string_view text) {
    if (!Drop_Plus(text) || text.empty()) return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parser must reach the end of the text: "12a" stops at the letter and is refused, as is a
    // number beyond 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A decimal number in the C locale: sign, digits, point, digits, exponent.
// Words such as "inf" and "nan", and hexadecimal, are not numbers here.
std::optional<double> Parse_Decimal(std::string_view text) {
    if (!Drop_Plus(text) || text.empty()) return std::nullopt;
    for (char c : text) {
        // This filter comes first because std::from_chars would itself accept "inf" and "nan".
        const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed) return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string Setting_Text(const Setting_Value& value) {
    switch (Kind_Of(value)) {
    case Setting_Kind::Boolean: return Boolean_Text(std::get<bool>(value));
    case Setting_Kind::Integer: return General_Number(std::get<int16_t>(value));
    case Setting_Kind::Long: return General_Number(std::get<int32_t>(value));
    case Setting_Kind::Single: return General_Number(std::get<float>(value));
    case Setting_Kind::Text: break;
    }
    // Text leaves the switch and is returned here unchanged.
    return std::get<std::string>(value);
}

std::optional<Setting_Value> Parse_Setting_Text(Setting_Kind kind, std::string_view text) {
    // Text is taken before the trimming, so its leading and trailing blanks survive.
    if (kind == Setting_Kind::Text) return Setting_Value(std::string(text));
    const std::string_view t = Trim_Blanks(text);
    switch (kind) {
    case Setting_Kind::Boolean: {
        if (Equals_Ignoring_Case(t, "True")) return Setting_Value(true);
        if (Equals_Ignoring_Case(t, "False")) return Setting_Value(false);
        const auto number = Parse_Decimal(t);
        if (!number) return std::nullopt;
        // "-1" reads as True and "0.0" as False.
        return Setting_Value(*number != 0.0);
    }
    case Setting_Kind::Integer: {
        const auto number = Parse_Whole(t);
        // The range is tested on the 64-bit value, since 40000 would change its value once
        // narrowed to 16 bits.
        if (!number || *number < std::numeric_limits<int16_t>::min() || *number > std::numeric_limits<int16_t>::max())
            return std::nullopt;
        return Setting_Value(static_cast<int16_t>(*number));
    }
    case Setting_Kind::Long: {
        const auto number = Parse_Whole(t);
        if (!number || *number < std::numeric_limits<int32_t>::min() || *number > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return Setting_Value(static_cast<int32_t>(*number));
    }
    case Setting_Kind::Single: {
        const auto number = Parse_Decimal(t);
        // 1e39 is a finite double but beyond the largest float, about 3.4e38, so it is refused
        // before the cast.
        if (!number || std::fabs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
        return Setting_Value(static_cast<float>(*number));
    }
    case Setting_Kind::Text: break;
    }
    return std::nullopt;
}

}  // namespace marvok
