// libFuzzer target: any text through the number-text checks and helpers.
// The checks must give one of their codes, a text that passes must have a
// value in range, checking a checked text again must change nothing, and
// the helpers must keep what they promise to keep.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/numbers/number_texts.h"
#include "fuzz_env.h"

namespace {

using marvok::fuzzing::Fail;

bool Is_Check_Code(int16_t code) { return code == 0 || code == -1 || code == -2 || code == -3 || code == -4 || code == -9; }

void Check_Typed_Number(std::string_view input, bool decimal) {
    std::string text(input);
    const int16_t code = decimal ? marvok::Cut_Space_Check_Value(text) : marvok::Cut_Space_Check_Integer(text);
    if (!Is_Check_Code(code)) Fail("check code", text.c_str());
    if (text != marvok::Cut_Space(input)) Fail("checked text is not the blank-free text");
    std::string again = text;
    const int16_t code_again =
        decimal ? marvok::Cut_Space_Check_Value(again) : marvok::Cut_Space_Check_Integer(again);
    if (code_again != code || again != text) Fail("checking twice differs", text.c_str());
    if (code != 0) return;
    const double value = marvok::Checked_Text_Value(text);
    if (!std::isfinite(value)) Fail("accepted text has no finite value", text.c_str());
    const float single = static_cast<float>(value);
    if (single < -32768.0f || single > 32767.0f) Fail("accepted value out of range", text.c_str());
    if (!decimal && (text.find('.') != std::string::npos || value != std::trunc(value)))
        Fail("accepted integer has decimals", text.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    Check_Typed_Number(input, false);
    Check_Typed_Number(input, true);
    (void)marvok::Checked_Text_Value(input);

    // Blanks go, nothing else.
    const std::string cut = marvok::Cut_Space(input);
    std::size_t blanks = 0;
    for (char c : input) blanks += (c == ' ' || c == '\t') ? 1 : 0;
    if (cut.size() != input.size() - blanks || cut.find_first_of(" \t") != std::string::npos)
        Fail("Cut_Space");

    // Only zeros are dropped, and never more than there were.
    const std::string shortened = marvok::Cut_Decimal(input);
    std::string without_zeros_in, without_zeros_out;
    for (char c : input)
        if (c != '0') without_zeros_in += c;
    for (char c : shortened)
        if (c != '0') without_zeros_out += c;
    if (shortened.size() > input.size() || without_zeros_in != without_zeros_out) Fail("Cut_Decimal");

    const int16_t place = size > 0 ? static_cast<int16_t>(static_cast<int8_t>(data[0])) : int16_t{0};
    const std::string padded = marvok::Adjust_NumericalString(input, place);
    if (place > 0 && padded.size() < static_cast<std::size_t>(place)) Fail("Adjust_NumericalString");

    const std::string stripped = marvok::StripNull(input);
    if (stripped.find('\0') != std::string::npos || input.substr(0, stripped.size()) != stripped)
        Fail("StripNull");

    // The lines, joined again with CR LF, give the text back.
    std::string rest(input), line, joined;
    int lines = 0;
    while (marvok::PullOut_TopOneLine(rest, line)) {
        if (lines++ > 0) joined += "\r\n";
        joined += line;
        if (lines > static_cast<int>(size) + 1) Fail("PullOut_TopOneLine does not end");
    }
    if (joined != input && joined + "\r\n" != input) Fail("PullOut_TopOneLine");

    if (size >= 4) {
        float value;
        std::memcpy(&value, data, sizeof value);
        const std::string fixed = marvok::Numerical_To_String(value);
        // Three decimals, rounded half away from zero, on a value the text
        // can show exactly enough.
        if (std::isfinite(value) && std::fabs(value) < 1.0e6f) {
            const double back = marvok::Checked_Text_Value(marvok::Cut_Space(fixed));
            if (std::fabs(back - static_cast<double>(value)) > 0.0005 + 1e-9) Fail("Numerical_To_String", fixed.c_str());
        }
        int32_t whole;
        std::memcpy(&whole, data, sizeof whole);
        const std::string hex = marvok::LongNumerical_To_Hex(whole);
        if (hex.size() % 2 != 0 && hex.size() != 5 && hex.size() != 7) Fail("LongNumerical_To_Hex length", hex.c_str());
        if (static_cast<uint32_t>(std::stoul(hex, nullptr, 16)) != static_cast<uint32_t>(whole))
            Fail("LongNumerical_To_Hex value", hex.c_str());
        int16_t key = static_cast<int16_t>(whole);
        const bool accepted = marvok::Check_Key(key);
        if (accepted != (key != 0)) Fail("Check_Key");
    }
    return 0;
}
