/*
 * Finds the first and last step of the group around a given step by walking outwards while the
 * neighbours carry the same non-zero Group number, and dissolves such a group. One search does the
 * walking over all records; the other calls it and then caps the end at the trace point. Unpacking
 * uses the uncapped bounds, so steps beyond the trace point are released too.
 */
#include "engine/group_search.h"

#include "common/management_log.h"
#include "common/number_format.h"

namespace marvok {

namespace {

auto Search_Args(const int16_t& target_point, const int16_t& start_point, const int16_t& end_point,
                 const int16_t& group_mode) {
    // The captures refer to the caller's own variables, so the text shows their values at the
    // moment it is built, and the lambda must not outlive them.
    return [&] {
        return "target_point = " + General_Number(target_point) + ", start_point = " + General_Number(start_point) +
               ", end_point = " + General_Number(end_point) + ", group_mode = " + General_Number(group_mode);
    };
}

}  // namespace

void Search_Laser_Data_Group_StartEnd_Point_with_AllData(Definition& d, Services& s, int16_t target_point,
                                                         int16_t& start_point, int16_t& end_point,
                                                         int16_t group_mode) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Search_Laser_Data_Group_StartEnd_Point_with_AllData",
                      Search_Args(target_point, start_point, end_point, group_mode));
    start_point = target_point;
    end_point = target_point;
    if (target_point < 1 || target_point > Max_Laser_Data) return;
    const int16_t group = d.Laser_Data[static_cast<std::size_t>(target_point)].Group;
    if (group_mode == 0 || group == 0) return;

    // With groups 0, 4, 4, 4, 7 in records 1 to 5, target 3 gives start 2 and end 4.
    auto group_of = [&d](int i) { return d.Laser_Data[static_cast<std::size_t>(i)].Group; };
    while (start_point > 1 && group_of(start_point - 1) == group) --start_point;
    const int last = d.Laser_Data_Counter < Max_Laser_Data ? d.Laser_Data_Counter : Max_Laser_Data;
    while (end_point < last && group_of(end_point + 1) == group) ++end_point;
}

void Search_Laser_Data_Group_StartEnd_Point(Definition& d, Services& s, int16_t target_point, int16_t& start_point,
                                            int16_t& end_point, int16_t group_mode) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Search_Laser_Data_Group_StartEnd_Point",
                      Search_Args(target_point, start_point, end_point, group_mode));
    Search_Laser_Data_Group_StartEnd_Point_with_AllData(d, s, target_point, start_point, end_point, group_mode);
    // The end can fall below the start: a group at 4 to 8 with the trace point at 3 gives 4 and 3.
    if (end_point > d.Laser_Data_Trace_Point) end_point = d.Laser_Data_Trace_Point;
}

void Unpack_Group(Definition& d, Services& s, int16_t target_point) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Unpack_Group",
                      [&] { return "target_point = " + General_Number(target_point); });
    int16_t start_point = 0;
    int16_t end_point = 0;
    Search_Laser_Data_Group_StartEnd_Point_with_AllData(d, s, target_point, start_point, end_point, 1);
    // A target outside the records comes back unchanged as both bounds, so this stops it before
    // the array is indexed.
    if (start_point < 0 || end_point > Max_Laser_Data) return;
    for (int i = start_point; i <= end_point; ++i) {
        Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        step.Group = 0;
        step.Sub_Operation.Sub_Operation_Code = step.Operation;
        step.Sub_Operation.Sub_Option_Code = step.Option;
        step.Sub_Operation.Displacement_Pointer = 0;
    }
}

}  // namespace marvok
