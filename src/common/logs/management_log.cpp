/*
 * Writes indented call lines to the trace log and dumps the job's counters and one step record to
 * the operation log. The depth lives in d.TAB_indent, a 1-based column that entry lines push right
 * by four and closing lines pull back, so an entry needs its matching closing line. The trace
 * writers go quiet when tracing is off or s.Log is null; the dump needs only s.Log, since its
 * lines bypass the trace switch.
 */
#include "common/logs/management_log.h"

#include <algorithm>

#include "common/numbers/number_format.h"

namespace marvok {

namespace {

// Column 1 means no blanks and column 5 means four; zero and negative columns also give none, so
// the cast to an unsigned size cannot wrap.
void Write_Trace_Line_At(Services& s, int column, std::string_view text) {
    if (!s.Log) return;
    const int blanks = std::clamp(column - 1, 0, Max_Trace_Indent_Blanks);
    std::string line(static_cast<std::size_t>(blanks), ' ');
    line += text;
    s.Log->Write_Trace(line);
}

// Text already at or past the width comes back whole, so a long name pushes its value right
// instead of being cut.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

// The status alone decides the direction: text starting with End or Exit closes, anything else,
// the empty status included, opens. From TAB_indent 1 an entry prints at column 1 and leaves 5; a
// nested entry prints at 5 and leaves 9; its End steps back to 5 before printing, so both lines of
// a pair align.
void Write_ManagementLog(Definition& d, Services& s, std::string_view label, std::string_view status) {
    if (!Tracing_On(d)) return;
    const bool closing = status.substr(0, 3) == "End" || status.substr(0, 4) == "Exit";
    if (closing) d.TAB_indent = static_cast<int16_t>(d.TAB_indent - 4);
    // A count driven below zero is reported at column 1 but not reset; the line itself still
    // follows, with no blanks.
    if (d.TAB_indent < 0) {
        Write_Trace_Line_At(s, 1, "[Write_ManagementLog] TAB_indent < 0 (" + General_Number(d.TAB_indent) + ")");
    }
    std::string line = "[";
    line += label;
    line += "] ";
    line += status;
    Write_Trace_Line_At(s, d.TAB_indent, line);
    // The count itself saturates rather than wrapping the 16-bit value.
    if (!closing && d.TAB_indent <= INT16_MAX - 4) d.TAB_indent = static_cast<int16_t>(d.TAB_indent + 4);
}

void Write_ManagementLog_At_Column_1(Definition& d, Services& s, std::string_view line) {
    if (!Tracing_On(d)) return;
    Write_Trace_Line_At(s, 1, line);
}

void Write_ManagementLog_Note(Definition& d, Services& s, std::string_view label, std::string_view text) {
    if (!Tracing_On(d)) return;
    std::string line = "[";
    line += label;
    line += "] ";
    line += text;
    Write_Trace_Line_At(s, d.TAB_indent, line);
}

void Write_Error_Details(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Error_Message:Write_Error_Details");
    if (!s.Log) return;
    const int16_t t = d.Laser_Data_Target_Point;
    // The clamp makes a target outside 0 to Max_Laser_Data read the nearest end record, while the
    // label keeps the raw number: a target of -1 prints record 0 as Laser_Data(-1).
    const Laser_Data_Type& r = d.Laser_Data[static_cast<std::size_t>(std::clamp<int>(t, 0, Max_Laser_Data))];
    const std::string head = "           ";
    const std::string rec = head + "Laser_Data(" + General_Number(t);
    auto out = [&](const std::string& line) { s.Log->Write_Operation(line); };
    auto counter = [&](const char* name, int16_t value) { out(head + Padded(name, 25) + General_Number(value)); };
    // The part from ")." on is padded to a fixed width before the value.
    auto field = [&](const std::string& name, std::size_t width, const std::string& value) {
        out(rec + Padded(")." + name, width) + value);
    };
    // Generic so that the field's own type picks the General_Number overload: a float rounds to 7
    // digits, a 16-bit integer prints plainly.
    auto num = [](auto v) { return General_Number(v); };

    counter("Laser_Data_Counter", d.Laser_Data_Counter);
    counter("Laser_Data_Target_Point", d.Laser_Data_Target_Point);
    counter("Laser_Data_Trace_Point", d.Laser_Data_Trace_Point);
    counter("Laser_Data_Group_Counter", d.Laser_Data_Group_Counter);
    field("CodeDirectInput", 26, Boolean_Text(r.CodeDirectInput));
    field("CodeDirectStrings", 27, r.CodeDirectStrings);
    field("ReferenceDirectInput", 26, Boolean_Text(r.ReferenceDirectInput));
    field("ReferenceDirectStrings", 27, r.ReferenceDirectStrings);
    field("Operation", 26, num(r.Operation));
    for (int k = 0; k < 3; ++k)
        out(rec + ").Option.Option_Code(" + std::to_string(k) + ")" + num(r.Option.Option_Code[k]));
    field("Start_mm.X", 26, num(r.Start_mm.X));
    field("Start_mm.Y", 26, num(r.Start_mm.Y));
    field("End_mm.X", 26, num(r.End_mm.X));
    field("End_mm.Y", 26, num(r.End_mm.Y));
    field("Center_mm.X", 26, num(r.Center_mm.X));
    field("Center_mm.Y", 26, num(r.Center_mm.Y));
    field("Radius_mm", 26, num(r.Radius_mm));
    const std::pair<const char*, const Index_Type*> points[] = {
        {"Base", &r.Base_Index.Base},       {"Start", &r.Base_Index.Start},
        {"End", &r.Base_Index.End},         {"Center1", &r.Base_Index.Center1},
        {"Center2", &r.Base_Index.Center2}};
    for (const auto& [name, index] : points) {
        field(std::string("Base_Index.") + name + ".X", 26, num(index->X));
        field(std::string("Base_Index.") + name + ".Y", 26, num(index->Y));
    }
    const Sub_Operation_Type& sub = r.Sub_Operation;
    // These names overrun a width of 26; the longest, with its leading ").", takes 40 characters,
    // so 48 keeps the values in one column.
    field("Sub_Operation.Sub_Operation_Code", 48, num(sub.Sub_Operation_Code));
    for (int k = 0; k < 3; ++k)
        out(rec + ").Sub_Operation.Sub_Option_Code.Option_Code(" + std::to_string(k) + ") " +
            num(sub.Sub_Option_Code.Option_Code[k]));
    field("Sub_Operation.Displacement_Pointer", 48, num(sub.Displacement_Pointer));
    const std::pair<const char*, const Index_Type*> sub_points[] = {
        {"Base", &sub.Sub_Base_Index.Base},       {"Start", &sub.Sub_Base_Index.Start},
        {"End", &sub.Sub_Base_Index.End},         {"Center1", &sub.Sub_Base_Index.Center1},
        {"Center2", &sub.Sub_Base_Index.Center2}};
    for (const auto& [name, index] : sub_points) {
        field(std::string("Sub_Operation.Sub_Base_Index.") + name + ".X", 48, num(index->X));
        field(std::string("Sub_Operation.Sub_Base_Index.") + name + ".Y", 48, num(index->Y));
    }
    field("ForwardingSpeed", 26, num(r.ForwardingSpeed));
    field("Group", 26, num(r.Group));
    field("Selected", 26, Boolean_Text(r.Selected));
    field("Hide_DraftMode", 26, Boolean_Text(r.Hide_DraftMode));
}

}  // namespace marvok
