/*
 * Finds coordinates, radii and feed speeds that a job file cannot hold and puts the first one
 * found into words. The two shift finders work out where steps or reference lines would come to
 * lie and leave the job as it is, so an edit can ask before it changes anything. Their result can
 * go straight to the reporter, whose True means that the operator was told and the edit has to
 * stop. The values of a single step are judged separately, in a fixed order that decides which
 * fault is named.
 */
#include "engine/edits/file_value_range.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "common/logs/error_message.h"
#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"
#include "engine/reference_lines/basic_line_addition.h"

namespace marvok {

std::optional<File_Range_Overrun> Find_Step_Shift_Overrun(const Definition& d, int16_t first, int16_t last, float dx,
                                                          float dy) {
    // Both ends are clamped to 0..Max_Laser_Data, so a block reaching beyond the list is cut
    // short. With last below first the loop does not run and no overrun is found.
    const int from = std::max<int>(first, 0);
    const int to = std::min<int>(last, Max_Laser_Data);
    for (int i = from; i <= to; ++i) {
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        const std::pair<const char*, const Coordinates_Type*> points[] = {
            {"の始点", &step.Start_mm}, {"の終点", &step.End_mm}, {"の中心", &step.Center_mm}};
        for (const auto& [name, point] : points) {
            // For example, an end at X 32760 in step 5 with dx 10 comes to 32770, above 32767, and
            // is returned as "ﾃﾞｰﾀ番号5の終点" with the shifted point.
            const Coordinates_Type shifted{point->X + dx, point->Y + dy};
            if (!In_File_Range(shifted)) return File_Range_Overrun{"ﾃﾞｰﾀ番号" + std::to_string(i) + name, shifted};
        }
    }
    return std::nullopt;
}

std::optional<File_Range_Overrun> Find_Line_Shift_Overrun(const Definition& d, float dx, float dy) {
    // X line k and Y line k share record k, one using its X and the other its Y, and each axis has
    // its own counter. Hence two loops, each testing one coordinate; the other may be left over
    // and must not count.
    for (int k = 1; k <= std::min<int>(d.BasicLineX_Counter, Max_BasicLine); ++k) {
        const float x = d.BasicLine_mm[static_cast<std::size_t>(k)].X + dx;
        if (!In_File_Range(x))
            return File_Range_Overrun{BasicLine_Name(static_cast<int16_t>(k)) + "(X)", Coordinates_Type{x, 0.0f}};
    }
    for (int k = 1; k <= std::min<int>(d.BasicLineY_Counter, Max_BasicLine); ++k) {
        const float y = d.BasicLine_mm[static_cast<std::size_t>(k)].Y + dy;
        if (!In_File_Range(y))
            return File_Range_Overrun{BasicLine_Name(static_cast<int16_t>(k)) + "(Y)", Coordinates_Type{0.0f, y}};
    }
    return std::nullopt;
}

std::string Step_Value_Fault::Description() const {
    // Negative picks the wording alone; Value is already text and goes in unchanged.
    return Item + "の値(" + Value + ")" + (Negative ? "が負の数である" : "が保存できる範囲(-32768～32767)の外にある");
}

std::optional<Step_Value_Fault> Name_Unsavable_Step_Value(const Laser_Data_Type& step) {
    const auto text = [](float value) { return Cut_Space(General_Number(value)); };
    const std::pair<const char*, const Coordinates_Type*> ends[] = {{"始点", &step.Start_mm}, {"終点", &step.End_mm}};
    const auto point_fault = [&](const char* name, const Coordinates_Type& point) -> std::optional<Step_Value_Fault> {
        if (!In_File_Range(point.X)) return Step_Value_Fault{std::string(name) + "(X)", text(point.X)};
        if (!In_File_Range(point.Y)) return Step_Value_Fault{std::string(name) + "(Y)", text(point.Y)};
        return std::nullopt;
    };
    for (const auto& [name, point] : ends)
        if (auto fault = point_fault(name, *point)) return fault;
    // The radius before the centre: a centre far away comes from the radius
    // the operator wrote.
    if (!In_File_Range(step.Radius_mm)) return Step_Value_Fault{"半径", text(step.Radius_mm)};
    if (auto fault = point_fault("中心", step.Center_mm)) return fault;
    // Reached once every coordinate and the radius have passed. The third member, true, makes
    // Description speak of a negative number instead of the range.
    if (step.ForwardingSpeed < 0)
        return Step_Value_Fault{"切削送り速度", std::to_string(step.ForwardingSpeed), true};
    return std::nullopt;
}

// True means a fault was told, the reverse of Check_Point_In_File_Range, where True means the
// point is good. Swapping the two without turning the test round would let overruns through.
bool Report_File_Range_Overrun(Definition& d, Services& s, const std::optional<File_Range_Overrun>& overrun) {
    if (!overrun) return false;
    Data_OnWork_Error_Message(d, s, overrun->Position, overrun->Point.X, overrun->Point.Y);
    return true;
}

bool Check_Point_In_File_Range(Definition& d, Services& s, const std::string& position, const Coordinates_Type& point) {
    if (In_File_Range(point)) return true;
    Data_OnWork_Error_Message(d, s, position, point.X, point.Y);
    return false;
}

}  // namespace marvok
