// The values a job file can carry: every coordinate and radius of a step, the
// reference lines and the origin lie within -32768..32767 mm, and the job-file
// reader refuses anything else. An edit that would take a value there is
// refused before anything changes, with the message of the work-area check,
// so that every job the editor holds can be saved and opened again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "common/ports/services.h"
#include "common/text_scans.h"

namespace marvok {

inline constexpr float File_Value_Lowest = -32768.0f;
inline constexpr float File_Value_Highest = 32767.0f;

// How an arc's centre is named to the operator.
inline constexpr const char* Arc_Centre_Position = "円弧加工の中心";

// The job file's field delimiters, which no stored text may hold.
inline constexpr const char* Unsavable_Text_Characters = ",[]";

// False also for a value that is no finite number. In line: every value of
// every step a program read gives is asked about.
inline bool In_File_Range(float value) { return value >= File_Value_Lowest && value <= File_Value_Highest; }
inline bool In_File_Range(const Coordinates_Type& point) { return In_File_Range(point.X) && In_File_Range(point.Y); }

// A point that would leave the range: what it is, for the operator, and
// where it would come to lie.
struct File_Range_Overrun {
    std::string Position;
    Coordinates_Type Point;
};

// The first start, end or centre of steps first..last (in that order, step by
// step) that leaves the range when (dx, dy) is added to it in single
// precision, as a move or a shift of the origin adds it.
std::optional<File_Range_Overrun> Find_Step_Shift_Overrun(const Definition& d, int16_t first, int16_t last, float dx,
                                                          float dy);

// The first reference line, X lines 1..BasicLineX_Counter and then Y lines
// 1..BasicLineY_Counter, that leaves the range when dx is added to the X lines
// and dy to the Y lines. The point shows the line's new position on its own
// axis and 0 on the other.
std::optional<File_Range_Overrun> Find_Line_Shift_Overrun(const Definition& d, float dx, float dy);

// A value of one step that no job file can carry: a start, end or centre
// coordinate or a radius outside the range, or a feed speed below 0.
struct Step_Value_Fault {
    std::string Item;   // as the operator knows it: "終点(X)", "半径", "切削送り速度"
    std::string Value;  // the value as written
    bool Negative = false;  // a feed speed below 0; otherwise a value outside the range
    // "終点(X)の値(40000)が保存できる範囲(-32768～32767)の外にある", in the
    // words of the job-file and backup readers' refusals.
    std::string Description() const;
};

// The first such value of the step: start, end, radius, centre, feed speed.
// In line: every step a program read gives is asked about, and nearly every
// one is told at one look to have none; Name_Unsavable_Step_Value looks
// for the value and names it.
std::optional<Step_Value_Fault> Name_Unsavable_Step_Value(const Laser_Data_Type& step);
inline std::optional<Step_Value_Fault> Find_Unsavable_Step_Value(const Laser_Data_Type& step) {
    if (In_File_Range(step.Start_mm) && In_File_Range(step.End_mm) && In_File_Range(step.Radius_mm) &&
        In_File_Range(step.Center_mm) && step.ForwardingSpeed >= 0)
        return std::nullopt;
    return Name_Unsavable_Step_Value(step);
}

// The first character of the text that the job file cannot carry. In line,
// for the same reason; a search for any of three looks three times at each
// character, this at sixteen or eight characters at a look.
inline std::optional<char> Find_Unsavable_Character(const std::string& text) {
    static_assert(std::string_view(Unsavable_Text_Characters) == ",[]");
    const std::size_t at = Find_First_Of<',', '[', ']'>(text.data(), 0, text.size());
    if (at == text.size()) return std::nullopt;
    return text[at];
}

// The first character of the step's typed code or reference text that the
// job file cannot carry.
inline std::optional<char> Find_Unsavable_Step_Character(const Laser_Data_Type& step) {
    if (const auto bad = Find_Unsavable_Character(step.CodeDirectStrings)) return bad;
    return Find_Unsavable_Character(step.ReferenceDirectStrings);
}

// Tells the operator of an overrun with the work-area message. True when
// there was one to tell.
bool Report_File_Range_Overrun(Definition& d, Services& s, const std::optional<File_Range_Overrun>& overrun);

// A single point (an arc's centre): True when it lies in the range,
// otherwise the operator is told with the position given.
bool Check_Point_In_File_Range(Definition& d, Services& s, const std::string& position, const Coordinates_Type& point);

}  // namespace marvok
