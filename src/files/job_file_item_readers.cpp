// The line classes and the seven item readers of the job data file.
#include <string>

#include "common/numbers/number_texts.h"
#include "files/job_file_reader.h"

namespace marvok {

namespace {

// Plain extraction: the characters outside brackets after the last "]" or
// TAB (the name, its blanks and the TABs fall away). Brackets do not nest,
// so the value is one run of the line: from after the last "]" or TAB up to
// the next "[", or nothing when that TAB stands inside an open bracket.
std::string_view Plain_Value(std::string_view line) {
    const std::size_t last = line.find_last_of("]\t");
    std::size_t begin = 0;
    if (last != std::string_view::npos) {
        begin = last + 1;
        if (line[last] == '\t') {
            const std::size_t open = line.rfind('[', last);
            const std::size_t close = line.rfind(']', last);
            if (open != std::string_view::npos && (close == std::string_view::npos || open > close)) return {};
        }
    }
    const std::size_t open = line.find('[', begin);
    return line.substr(begin, open == std::string_view::npos ? std::string_view::npos : open - begin);
}

// The element number of a numbered line: the characters inside every
// bracket that opens after the first "]", without "[", "." and "]".
std::string Element_Number(std::string_view line) {
    std::string number;
    const std::size_t first_close = line.find(']');
    if (first_close == std::string_view::npos) return number;
    bool in_bracket = false;
    for (std::size_t i = first_close + 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '[') {
            in_bracket = true;
        } else if (c == ']') {
            in_bracket = false;
        } else if (in_bracket && c != '.') {
            number += c;
        }
    }
    return number;
}

// Pair extraction: "[.X]" opens the X part, "[.Y]" the Y part, any other
// bracket ends both; characters outside brackets other than TAB go to the
// open part. Taken a run of such characters at a time.
void Pair_Values(std::string_view line, std::string& x, std::string& y) {
    enum class Part { None, X, Y } part = Part::None;
    bool in_bracket = false;
    const std::size_t n = line.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = line[i];
        if (c == '[') {
            in_bracket = true;
            const std::string_view head = line.substr(i, 4);
            part = head == "[.X]" ? Part::X : head == "[.Y]" ? Part::Y : Part::None;
            ++i;
        } else if (c == ']') {
            in_bracket = false;
            ++i;
        } else if (in_bracket || c == '\t') {
            ++i;
        } else {
            std::size_t end = i + 1;
            while (end < n && line[end] != '[' && line[end] != ']' && line[end] != '\t') ++end;
            if (part == Part::X) x.append(line.substr(i, end - i));
            if (part == Part::Y) y.append(line.substr(i, end - i));
            i = end;
        }
    }
}

// A text of one to five digits alone, the common case, read without the
// general checks; what it gives is what they would give.
bool Plain_Digits(std::string_view text, int32_t& value) {
    if (text.empty() || text.size() > 5) return false;
    int32_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    value = v;
    return true;
}

bool Integer_Text(std::string_view digits, int16_t& value) {
    int32_t plain = 0;
    const bool negative = !digits.empty() && digits[0] == '-';
    if (Plain_Digits(negative ? digits.substr(1) : digits, plain) && plain <= 32767 + (negative ? 1 : 0)) {
        value = static_cast<int16_t>(negative ? -plain : plain);
        return true;
    }
    std::string text(digits);
    if (Cut_Space_Check_Integer(text) != 0) return false;
    value = static_cast<int16_t>(Checked_Text_Value(text));
    return true;
}

bool Value_Text(std::string_view digits, float& value) {
    std::string text(digits);
    if (Cut_Space_Check_Value(text) != 0) return false;
    value = static_cast<float>(Checked_Text_Value(text));
    return true;
}

}  // namespace

Job_File_Line_Class Check_Return_Item(std::string_view read_line, std::string_view& item_string) {
    item_string = {};
    if (read_line.empty()) return Job_File_Line_Class::Empty;
    const std::size_t close = read_line.find(']');
    if (read_line[0] != '[' || close == std::string_view::npos) return Job_File_Line_Class::Text;
    item_string = read_line.substr(0, close + 1);
    return read_line.size() >= 2 && read_line[1] == '.' ? Job_File_Line_Class::Item : Job_File_Line_Class::Section;
}

Job_File_Line_Class Check_Return_Item(std::string_view read_line, std::string& item_string) {
    std::string_view item;
    const Job_File_Line_Class line_class = Check_Return_Item(read_line, item);
    item_string.assign(item);
    return line_class;
}

bool Read_one_String_Data_with_SubItem(std::string_view read_line_string, std::string& value) {
    value.assign(Plain_Value(read_line_string));
    return true;
}

bool Read_one_Boolean_Data_with_SubItem(std::string_view read_line_string, bool& value) {
    const std::string_view text = Plain_Value(read_line_string);
    value = text == "True";
    return text == "True" || text == "False";
}

bool Read_one_Integer_Data_with_SubItem(std::string_view read_line_string, int16_t& value) {
    return Integer_Text(Plain_Value(read_line_string), value);
}

bool Read_one_Value_Data_with_SubItem(std::string_view read_line_string, float& value) {
    return Value_Text(Plain_Value(read_line_string), value);
}

bool Read_one_Integer_Data_with_Number_and_SubItem(std::string_view read_line_string, int16_t& number_item,
                                                   int16_t& value) {
    int16_t number = 0, v = 0;
    if (!Integer_Text(Element_Number(read_line_string), number)) return false;
    if (!Integer_Text(Plain_Value(read_line_string), v)) return false;
    number_item = number;
    value = v;
    return true;
}

bool Read_one_XY_Integer_Data_with_SubItem(std::string_view read_line_string, Index_Type& value) {
    std::string x, y;
    Pair_Values(read_line_string, x, y);
    Index_Type v;
    if (!Integer_Text(x, v.X) || !Integer_Text(y, v.Y)) return false;
    value = v;
    return true;
}

bool Read_one_XY_Value_Data_with_SubItem(std::string_view read_line_string, Coordinates_Type& value) {
    std::string x, y;
    Pair_Values(read_line_string, x, y);
    Coordinates_Type v;
    if (!Value_Text(x, v.X) || !Value_Text(y, v.Y)) return false;
    value = v;
    return true;
}

std::optional<float> Job_File_Version_Number(int16_t major, int16_t minor, int16_t revision) {
    std::string text = std::to_string(major) + "." + std::to_string(minor) + std::to_string(revision);
    float value = 0.0f;
    if (!Value_Text(text, value)) return std::nullopt;
    return value;
}

}  // namespace marvok
