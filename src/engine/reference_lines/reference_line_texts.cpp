#include "engine/reference_lines/reference_line_texts.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"

namespace marvok {

namespace {

constexpr std::string_view Origin_Name = "加工原点";
constexpr std::string_view Centre_Name = "中心線";
constexpr std::string_view Auxiliary_Name = "補助線";

constexpr const char* Check_Label = "Operate_Laser_Data:Check_NumericalInputFormTextBasicLine";
constexpr const char* Index_Label = "Operate_Laser_Data:Index_NumericalInputFormTextBasicLine";
constexpr const char* Change_Label = "Operate_Laser_Data:Change_NumericalInputFormTextBasicLine_To_Single";
constexpr const char* Comput_Label = "Operate_Laser_Data:Comput_NumericalInputFormTextBasicLine_To_AddSingle";

void Programming_Error(Definition& d, Services& s, const char* label, int checkpoint,
                       const std::string& description) {
    Programming_Error_Message(d, s, Checkpoint_Label(label, checkpoint), "", description);
}

std::optional<Reference_Axis> Axis_Of(const std::string& x_y) {
    if (x_y == "X") return Reference_Axis::X;
    if (x_y == "Y") return Reference_Axis::Y;
    return std::nullopt;
}

// Positions inside a text count characters, not bytes: the names are
// Japanese, and an offset may be followed by anything the operator typed.
bool Starts_Character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

std::size_t Character_Count(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += Starts_Character(c) ? 1 : 0;
    return count;
}

// Byte offset of character k (the size when the text has no such character).
std::size_t Character_Offset(std::string_view text, std::size_t k) {
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!Starts_Character(text[at])) continue;
        if (seen == k) return at;
        ++seen;
    }
    return text.size();
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// The numeric value of a typed text, blanks ignored.
double Text_Number(std::string_view text) { return Leading_Number(Cut_Space(text)); }

enum class Line_Kind { None, Origin, Centre, Auxiliary };

struct Line_Name {
    Line_Kind Kind = Line_Kind::None;
    std::string Name;      // the name as the text is read against
    double Number = 0.0;   // the auxiliary line's number n (line index n + 1)
};

// The first name the blank-free text begins with. An auxiliary name is
// "補助線" followed by its number written plainly, whatever digits were
// typed, so "補助線01+2" is read against the name "補助線1".
Line_Name Read_Line_Name(std::string_view text) {
    if (text.starts_with(Origin_Name)) return {Line_Kind::Origin, std::string(Origin_Name), 0.0};
    if (text.starts_with(Centre_Name)) return {Line_Kind::Centre, std::string(Centre_Name), 0.0};
    if (text.starts_with(Auxiliary_Name)) {
        const double n = Leading_Number(text.substr(Auxiliary_Name.size()));
        return {Line_Kind::Auxiliary, std::string(Auxiliary_Name) + General_Number(n), n};
    }
    return {};
}

enum class Offset_Fault { None, Too_Short, Not_Numeric, Sign };

struct Offset_Reading {
    Offset_Fault Fault = Offset_Fault::None;
    double Value = 0.0;
};

// The part after the name: nothing, or "+" / "-" and a number that the
// value check accepts.
Offset_Reading Read_Offset(std::string_view text, std::string_view name) {
    const std::size_t text_chars = Character_Count(text);
    const std::size_t name_chars = Character_Count(name);
    if (text_chars <= name_chars) return {};
    if (text_chars < name_chars + 2) return {Offset_Fault::Too_Short, 0.0};
    const std::size_t at = Character_Offset(text, name_chars);
    const char sign = text[at];
    if (sign != '+' && sign != '-') return {Offset_Fault::Sign, 0.0};
    std::string rest(text.substr(at + 1));
    if (Cut_Space_Check_Value(rest) != Numeric_OK) return {Offset_Fault::Not_Numeric, 0.0};
    const double value = Checked_Text_Value(rest);
    return {Offset_Fault::None, sign == '-' ? -value : value};
}

float Line_Position(const Definition& d, Reference_Axis axis, int16_t line) {
    const Coordinates_Type& position = d.BasicLine_mm[static_cast<std::size_t>(line)];
    return axis == Reference_Axis::X ? position.X : position.Y;
}

int16_t Line_Counter(const Definition& d, Reference_Axis axis) {
    return axis == Reference_Axis::X ? d.BasicLineX_Counter : d.BasicLineY_Counter;
}

// The line index n + 1 of an auxiliary name, halves to even. Only texts that
// passed the check come here; anything else naming no existing line is a
// programming error of the caller, reported with checkpoint (01) for X and
// (02) for Y, and gives no index.
std::optional<int16_t> Auxiliary_Line_Index(Definition& d, Services& s, const char* label, Reference_Axis axis,
                                            double n) {
    const double line = std::nearbyint(n + 1.0);
    if (line >= 0.0 && line <= static_cast<double>(Line_Counter(d, axis))) return static_cast<int16_t>(line);
    if (axis == Reference_Axis::X)
        Programming_Error(d, s, label, 1, "補助線の番号 > BasicLineX_Counter");
    else
        Programming_Error(d, s, label, 2, "補助線の番号 > BasicLineY_Counter");
    return std::nullopt;
}

std::string Box_Text(Services& s, Reference_Axis axis, int16_t Nif_index) {
    return Cut_Space(s.Numerical_Input->Coordinate_Text(axis, Nif_index));
}

auto Box_Args(const std::string& x_y, int16_t Nif_index) {
    return [&x_y, Nif_index] { return "x_y = " + x_y + ", Nif_index = " + General_Number(Nif_index); };
}

}  // namespace

double Leading_Number(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    while (at < text.size() && Is_Digit(text[at])) ++at;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && Is_Digit(text[at])) ++at;
    }
    return Checked_Text_Value(text.substr(0, at));
}

bool Check_NumericalInputFormTextBasicLine(Definition& d, Services& s, const std::string& x_y, int16_t Nif_index,
                                           int16_t& Check_NumericalInputFormTextBasicLine_error_code) {
    Trace_Scope trace(
        d, s, Check_Label,
        [&] {
            return "x_y = " + x_y + ", Nif_index = " + General_Number(Nif_index) +
                   ", Check_NumericalInputFormTextBasicLine_error_code = " +
                   General_Number(Check_NumericalInputFormTextBasicLine_error_code);
        },
        "End Function");
    const auto axis = Axis_Of(x_y);
    if (!axis) {
        Programming_Error(d, s, Check_Label, 1, "x_yの値");
        return false;
    }
    const std::string text = Box_Text(s, *axis, Nif_index);
    const Line_Name name = Read_Line_Name(text);
    if (name.Kind == Line_Kind::None) return false;
    if (name.Kind == Line_Kind::Auxiliary) {
        const double line = name.Number + 1.0;
        if (line < 0.0 || line > static_cast<double>(Line_Counter(d, *axis))) {
            Check_NumericalInputFormTextBasicLine_error_code = Numeric_Bad_Reference_Line;
            return false;
        }
    }
    if (Read_Offset(text, name.Name).Fault != Offset_Fault::None) {
        Check_NumericalInputFormTextBasicLine_error_code = Numeric_Bad_Reference_Line;
        return false;
    }
    Check_NumericalInputFormTextBasicLine_error_code = Numeric_OK;
    return true;
}

int16_t Index_NumericalInputFormTextBasicLine(Definition& d, Services& s, const std::string& x_y, int16_t Nif_index) {
    Trace_Scope trace(d, s, Index_Label, Box_Args(x_y, Nif_index), "End Function");
    const auto axis = Axis_Of(x_y);
    if (!axis) {
        Programming_Error(d, s, Index_Label, 3, "x_yの値");
        return -1;
    }
    const Line_Name name = Read_Line_Name(Box_Text(s, *axis, Nif_index));
    switch (name.Kind) {
    case Line_Kind::Origin: return 0;
    case Line_Kind::Centre: return 1;
    case Line_Kind::Auxiliary: return Auxiliary_Line_Index(d, s, Index_Label, *axis, name.Number).value_or(0);
    case Line_Kind::None: break;
    }
    return -1;
}

float Change_NumericalInputFormTextBasicLine_To_Single(Definition& d, Services& s, const std::string& x_y,
                                                       int16_t Nif_index) {
    Trace_Scope trace(d, s, Change_Label, Box_Args(x_y, Nif_index), "End Function");
    const auto axis = Axis_Of(x_y);
    if (!axis) {
        Programming_Error(d, s, Change_Label, 3, "x_yの値");
        return 0.0f;
    }
    const std::string text = Box_Text(s, *axis, Nif_index);
    const Line_Name name = Read_Line_Name(text);
    float read = 0.0f;
    switch (name.Kind) {
    case Line_Kind::None: {
        double value = Text_Number(text);
        if (Nif_index >= NifStart_Index && Nif_index <= NifCenter2_Index)
            value += Text_Number(s.Parent_Object->TextBasicLine_Text(*axis));
        read = static_cast<float>(value);
        break;
    }
    default: {
        int16_t line = name.Kind == Line_Kind::Centre ? 1 : 0;
        if (name.Kind == Line_Kind::Auxiliary) {
            const auto index = Auxiliary_Line_Index(d, s, Change_Label, *axis, name.Number);
            if (!index) return 0.0f;
            line = *index;
        }
        const float offset = Comput_NumericalInputFormTextBasicLine_To_AddSingle(d, s, text);
        read = static_cast<float>(static_cast<double>(offset) + static_cast<double>(Line_Position(d, *axis, line)));
        break;
    }
    }
    // A value of the job that the palette shows reads as itself, not as its
    // text's rounding: a point the job holds stays where it is when an edit
    // keeps it, and is known as the job's own wherever it lies.
    if (const std::optional<float> job = s.Numerical_Input->Job_Value_Shown(*axis, Nif_index, read)) return *job;
    return read;
}

float Comput_NumericalInputFormTextBasicLine_To_AddSingle(Definition& d, Services& s,
                                                          const std::string& NumericalInputFormTextBasicLineString) {
    Trace_Scope trace(
        d, s, Comput_Label,
        [&] { return "NumericalInputFormTextBasicLineString = " + NumericalInputFormTextBasicLineString; },
        "End Function");
    const std::string text = Cut_Space(NumericalInputFormTextBasicLineString);
    const Line_Name name = Read_Line_Name(text);
    if (name.Kind == Line_Kind::None) return 0.0f;
    const Offset_Reading offset = Read_Offset(text, name.Name);
    if (offset.Fault == Offset_Fault::None) return static_cast<float>(offset.Value);

    // Checkpoints (01)-(03) after the origin, (04)-(06) after the centre
    // line, (07)-(09) after an auxiliary line.
    const char* head = name.Kind == Line_Kind::Origin   ? "加工原点"
                       : name.Kind == Line_Kind::Centre ? "中心線"
                                                        : "補助線";
    const int base = name.Kind == Line_Kind::Origin ? 1 : name.Kind == Line_Kind::Centre ? 4 : 7;
    int checkpoint = base;
    const char* what = "(文字列長が足りない)";
    if (offset.Fault == Offset_Fault::Not_Numeric) {
        checkpoint = base + 1;
        what = "(値が数値ではない)";
    } else if (offset.Fault == Offset_Fault::Sign) {
        checkpoint = base + 2;
        what = "(最初の符号が+-ではない)";
    }
    Programming_Error(d, s, Comput_Label, checkpoint,
                      std::string(head) + "に加算/減算する値の設定" + what);
    return 0.0f;
}

}  // namespace marvok
