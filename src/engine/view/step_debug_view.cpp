/*
 * Turns one step, one pair of reference lines and the engine's counters and switches into label
 * texts, and reads the viewer's two free-text number boxes. Build_Debug_View turns the box texts
 * into array indexes and fills a Debug_View through View_Writer, which finds each text's place by
 * label in Debug_View_Rows. The clamping and up-down functions serve the boxes separately and
 * return the text to put in them. Nothing here changes the Definition or the services.
 */
#include "engine/view/step_debug_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "common/numbers/number_format.h"

namespace marvok {

std::string Debug_Plain_Text(float value) { return General_Number(value); }
std::string Debug_Plain_Text(int16_t value) { return General_Number(value); }

// The blank keeps the place of a minus sign: 5 gives " 5", 0 gives " 0" and -5 gives "-5".
std::string Debug_Sign_Padded_Text(float value) {
    return value < 0.0f ? General_Number(value) : " " + General_Number(value);
}

std::string Debug_Sign_Padded_Text(int16_t value) {
    return value < 0 ? General_Number(value) : " " + General_Number(value);
}

// Collects the leading number by hand and stops at the first character that does not fit. "
// -12.5mm" gives -12.5, "1.2.3" gives 1.2, "1e5" gives 1, and "." or an empty text gives 0.
double Debug_Box_Number(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    bool negative = false;
    // The sign is taken off here because std::from_chars does not accept a leading plus.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::string number;
    bool any_digit = false;
    bool point = false;
    // std::from_chars reports too large and too small with the same error and leaves value
    // untouched. A nonzero digit before the point tells the two apart.
    bool whole_part_above_zero = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            number += c;
            any_digit = true;
            if (!point && c != '0') whole_part_above_zero = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    // A lone sign or point is no number, so it ends here before the conversion.
    if (!any_digit) return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    // Only a text of hundreds of digits leaves the range: past the largest
    // double it reads as infinitely large, below the smallest as 0.
    if (result.ec == std::errc::result_out_of_range) value = whole_part_above_zero ? HUGE_VAL : 0.0;
    return negative ? -value : value;
}

int16_t Debug_Box_Index(std::string_view text, int16_t max_index) {
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(Debug_Box_Number(text));
    // Negative numbers, zero and anything that rounds to zero, such as 0.5, end up at index 0.
    if (!(rounded > 0.0)) return 0;
    // The upper bound is tested on the double, before the cast, because converting a value outside
    // the int16_t range is undefined. An infinite number also stops here, and a negative max_index
    // yields 0.
    if (rounded >= static_cast<double>(max_index)) return std::max<int16_t>(max_index, 0);
    return static_cast<int16_t>(rounded);
}

// Compares the number as typed, without rounding: with limit 10, "10.4" is replaced by "10" and
// "-0.3" by "0", while "9.6" stays. Returning nothing leaves the user's text alone, so a
// half-typed "3." is not rewritten. The limit should not be negative, or the replacement would
// itself be out of range.
std::optional<std::string> Debug_Box_Clamped_Text(std::string_view text, int16_t limit) {
    const double number = Debug_Box_Number(text);
    if (number > static_cast<double>(limit)) return Debug_Plain_Text(limit);
    if (number < 0.0) return std::string("0");
    return std::nullopt;
}

std::string Debug_UpDown_Text(std::string_view box_text, int16_t maximum, int step) {
    const int top = std::max<int>(maximum, 0);
    // The box is first held within the range and then stepped, so "99" with maximum 10 goes down
    // to 9, and up stays at 10. The sum is an int, so stepping up from 32767 cannot overflow
    // before the clamp.
    const int next = std::clamp(Debug_Box_Index(box_text, static_cast<int16_t>(top)) + step, 0, top);
    return Debug_Plain_Text(static_cast<int16_t>(next));
}

int16_t Debug_Record_Limit(const Definition& d) { return d.Laser_Data_Counter; }

int16_t Debug_BasicLine_Limit(const Definition& d) {
    // With both axes empty the greater counter is -1; clamping to it would
    // turn "0" into "-1" and back without end, so the box rests on 0.
    return std::max<int16_t>({d.BasicLineX_Counter, d.BasicLineY_Counter, 0});
}

// A service that is not set leaves its fields at their defaults: -1 for the palette choices, and
// false or 0 for the backup state.
Debug_View_Sources Read_Debug_View_Sources(const Services& s) {
    Debug_View_Sources sources;
    if (s.Numerical_Input) {
        sources.Operation_code = s.Numerical_Input->ComboOperation_ListIndex();
        sources.Edit_Operation_code = s.Numerical_Input->ComboEdit_ListIndex();
    }
    if (s.Parent_Object) {
        sources.AutoBackUp = s.Parent_Object->AutoBackUp;
        sources.AutoBackUpTime = s.Parent_Object->AutoBackUpTime;
        sources.AutoBackUpTimeCounter = s.Parent_Object->AutoBackUpTimeCounter;
        sources.NowAutoBackUp = s.Parent_Object->NowAutoBackUp;
    }
    return sources;
}

namespace {

// Returns the row count for an unknown label, which callers must test before using the result as
// an index.
std::size_t Row_Of(std::string_view label) {
    for (std::size_t i = 0; i < Debug_View_Rows.size(); ++i)
        if (Debug_View_Rows[i].Label == label) return i;
    return Debug_View_Rows.size();
}

class View_Writer {
public:
    explicit View_Writer(Debug_View& view) : view_(view) {}
    void Put(std::string_view label, std::string text) {
        const std::size_t row = Row_Of(label);
        // A label missing from Debug_View_Rows is dropped without a message, so a new value needs
        // its row in that table as well as a Put.
        if (row < view_.Texts.size()) view_.Texts[row] = std::move(text);
    }
    void Plain(std::string_view label, int16_t value) { Put(label, Debug_Plain_Text(value)); }
    void Plain(std::string_view label, float value) { Put(label, Debug_Plain_Text(value)); }
    void Truth(std::string_view label, bool value) { Put(label, Boolean_Text(value)); }

    // The ten labels of one "BasicLine Index" frame: the five points' X
    // indexes, then their Y indexes.
    void Indexes(std::string_view prefix, const Base_Index_Type& index) {
        // The array holds pointers into the given index record, so it must not outlive this call.
        const std::array<std::pair<const char*, const Index_Type*>, 5> points{{
            {"Base", &index.Base},
            {"Start", &index.Start},
            {"End", &index.End},
            {"Center1", &index.Center1},
            {"Center2", &index.Center2},
        }};
        for (const auto& [name, point] : points) {
            // The label is put together from its parts: "lab_Sub_", "Start" and "X" give
            // "lab_Sub_Start_Index_X". These must match the table's spelling exactly.
            const std::string head = std::string(prefix) + name + "_Index_";
            Plain(head + "X", point->X);
            Plain(head + "Y", point->Y);
        }
    }

private:
    Debug_View& view_;
};

std::string BasicLine_Caption(int16_t m) {
    if (m == 0) return "Origin Coordinates";
    if (m == 1) return "Center Coordinates";
    // Line 2 is the first auxiliary line.
    return "Assist" + Debug_Sign_Padded_Text(static_cast<int16_t>(m - 1)) + " Coordinates";
}

}  // namespace

const std::string& Debug_View::Text(std::string_view label) const {
    // Static, so that the reference returned for an unknown label stays valid after the call.
    static const std::string none;
    const std::size_t row = Row_Of(label);
    return row < Texts.size() ? Texts[row] : none;
}

Debug_View Build_Debug_View(const Definition& d, const Debug_View_Sources& sources,
                            std::string_view record_box_text, std::string_view basic_line_box_text) {
    Debug_View view;
    View_Writer w(view);

    // The maxima follow the counters, while the shown indexes below are bounded by the array
    // sizes.
    view.Record_UpDown_Max = Debug_Record_Limit(d);
    view.BasicLine_UpDown_Max = Debug_BasicLine_Limit(d);

    w.Plain("lab_Laser_Data_Counter_No", d.Laser_Data_Counter);
    w.Plain("lab_Laser_Data_Target_Point_No", d.Laser_Data_Target_Point);
    w.Plain("lab_Laser_Data_Trace_Point_No", d.Laser_Data_Trace_Point);

    // Bounded by Max_Laser_Data and not by the counter, so with counter 5 a box holding "7" still
    // shows record 7.
    view.Record_No = Debug_Box_Index(record_box_text, static_cast<int16_t>(Max_Laser_Data));
    const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(view.Record_No)];
    w.Truth("lab_CodeDirectInput", step.CodeDirectInput);
    w.Put("lab_CodeDirectStrings", step.CodeDirectStrings);
    w.Truth("lab_ReferenceDirectInput", step.ReferenceDirectInput);
    w.Put("lab_ReferenceDirectStrings", step.ReferenceDirectStrings);
    w.Plain("lab_Operation", step.Operation);
    w.Plain("lab_Option_code_0", step.Option.Option_Code[0]);
    w.Plain("lab_Option_code_1", step.Option.Option_Code[1]);
    w.Plain("lab_Option_code_2", step.Option.Option_Code[2]);
    w.Plain("lab_Start_X", step.Start_mm.X);
    w.Plain("lab_Start_Y", step.Start_mm.Y);
    w.Plain("lab_End_X", step.End_mm.X);
    w.Plain("lab_End_Y", step.End_mm.Y);
    w.Plain("lab_Center_X", step.Center_mm.X);
    w.Plain("lab_Center_Y", step.Center_mm.Y);
    w.Plain("lab_Radius", step.Radius_mm);
    // The two calls differ only in prefix: "lab_" fills the step's own indexes and "lab_Sub_"
    // those of its sub operation.
    w.Indexes("lab_", step.Base_Index);
    const Sub_Operation_Type& sub = step.Sub_Operation;
    w.Plain("lab_Sub_Operation", sub.Sub_Operation_Code);
    w.Plain("lab_Sub_Option_code_0", sub.Sub_Option_Code.Option_Code[0]);
    w.Plain("lab_Sub_Option_code_1", sub.Sub_Option_Code.Option_Code[1]);
    w.Plain("lab_Sub_Option_code_2", sub.Sub_Option_Code.Option_Code[2]);
    w.Plain("lab_Displacement", sub.Displacement_Pointer);
    w.Indexes("lab_Sub_", sub.Sub_Base_Index);
    w.Plain("lab_ForwardingSpeed", step.ForwardingSpeed);
    w.Plain("lab_Group", step.Group);
    w.Truth("lab_Selected", step.Selected);
    w.Truth("lab_Hide_DraftMode", step.Hide_DraftMode);

    view.BasicLine_No = Debug_Box_Index(basic_line_box_text, static_cast<int16_t>(Max_BasicLine));
    // Origin and centre are shown whatever the line box holds; the centre is always entry 1 of
    // BasicLine_mm.
    w.Plain("lab_BasicLineOrigin_X", d.Origin_mm.X);
    w.Plain("lab_BasicLineOrigin_Y", d.Origin_mm.Y);
    w.Plain("lab_BasicLineCenter_X", d.BasicLine_mm[1].X);
    w.Plain("lab_BasicLineCenter_Y", d.BasicLine_mm[1].Y);
    w.Plain("lab_BasicLine_Counter_X", d.BasicLineX_Counter);
    w.Plain("lab_BasicLine_Counter_Y", d.BasicLineY_Counter);
    view.BasicLine_Caption = BasicLine_Caption(view.BasicLine_No);
    const Coordinates_Type& line = d.BasicLine_mm[static_cast<std::size_t>(view.BasicLine_No)];
    w.Plain("lab_BasicLine_X", line.X);
    w.Plain("lab_BasicLine_Y", line.Y);

    w.Plain("lab_Operation_code", sources.Operation_code);
    w.Plain("lab_Edit_Operation_code", sources.Edit_Operation_code);

    // Both rows take the same WorkSize_mm, as there is a single size for the two directions.
    w.Put("lab_WorkSize_Horizontal", Debug_Sign_Padded_Text(d.WorkSize_mm));
    w.Put("lab_WorkSize_Vertical", Debug_Sign_Padded_Text(d.WorkSize_mm));
    w.Truth("lab_Selected_Flag", d.Selected_Flag);
    w.Truth("lab_AutoBackUp", sources.AutoBackUp);
    w.Put("lab_Time_interval", Debug_Sign_Padded_Text(sources.AutoBackUpTime));
    w.Put("lab_Time_remainder", Debug_Sign_Padded_Text(sources.AutoBackUpTimeCounter));
    w.Truth("lab_Now_AutoBackUp", sources.NowAutoBackUp);
    return view;
}

}  // namespace marvok
