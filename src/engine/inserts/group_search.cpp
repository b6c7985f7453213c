/*
 * Works on runs of neighbouring steps that share a non-zero Group number: finds their bounds,
 * dissolves them, and releases single steps whose Displacement_Pointer does not lead to a fitting
 * step of their own group. Both ways of dissolving end in the same release routine, so a released
 * step looks the same whichever path it took. The bounds come only from comparing neighbours, so
 * equal numbers separated by another step count as separate runs.
 */
#include "engine/inserts/group_search.h"

#include <algorithm>
#include <vector>

#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"

namespace marvok {

namespace {

auto Search_Args(const int16_t& target_point, const int16_t& start_point, const int16_t& end_point,
                 const int16_t& group_mode) {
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
    // Both bounds already hold the target here, so an index outside the records is handed back
    // without touching the array.
    if (target_point < 1 || target_point > Max_Laser_Data) return;
    const int16_t group = d.Laser_Data[static_cast<std::size_t>(target_point)].Group;
    if (group_mode == 0 || group == 0) return;

    auto group_of = [&d](int i) { return d.Laser_Data[static_cast<std::size_t>(i)].Group; };
    while (start_point > 1 && group_of(start_point - 1) == group) --start_point;
    // Capping at Max_Laser_Data keeps the look-ahead at end_point + 1 inside the records even if
    // the counter is too large.
    const int last = d.Laser_Data_Counter < Max_Laser_Data ? d.Laser_Data_Counter : Max_Laser_Data;
    while (end_point < last && group_of(end_point + 1) == group) ++end_point;
}

void Search_Laser_Data_Group_StartEnd_Point(Definition& d, Services& s, int16_t target_point, int16_t& start_point,
                                            int16_t& end_point, int16_t group_mode) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Search_Laser_Data_Group_StartEnd_Point",
                      Search_Args(target_point, start_point, end_point, group_mode));
    Search_Laser_Data_Group_StartEnd_Point_with_AllData(d, s, target_point, start_point, end_point, group_mode);
    if (end_point > d.Laser_Data_Trace_Point) end_point = d.Laser_Data_Trace_Point;
}

// The file insert calls this before it opens a gap inside a selected group, which would otherwise
// leave two separate runs with one number.
void Unpack_Group(Definition& d, Services& s, int16_t target_point) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Unpack_Group",
                      [&] { return "target_point = " + General_Number(target_point); });
    int16_t start_point = 0;
    int16_t end_point = 0;
    Search_Laser_Data_Group_StartEnd_Point_with_AllData(d, s, target_point, start_point, end_point, 1);
    if (start_point < 0 || end_point > Max_Laser_Data) return;
    for (int i = start_point; i <= end_point; ++i) Release_From_Group(d.Laser_Data[static_cast<std::size_t>(i)]);
}

// Pointer 0 makes the step stand for itself, so it passes Points_Into_Its_Group from then on.
void Release_From_Group(Laser_Data_Type& step) {
    step.Group = 0;
    step.Sub_Operation.Sub_Operation_Code = step.Operation;
    step.Sub_Operation.Sub_Option_Code = step.Option;
    step.Sub_Operation.Displacement_Pointer = 0;
}

// The pointer is an offset from the step's own index: at index 12, -2 names step 10. That step
// must be in the same group and have pointer 0 itself, so chains of pointers are rejected. The
// index must be a valid record, as it is not checked here.
bool Points_Into_Its_Group(const Definition& d, int16_t index) {
    const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(index)];
    const int pointer = step.Sub_Operation.Displacement_Pointer;
    if (pointer == 0) return true;
    // Without this, two ungrouped steps would pass the comparison below, since both have Group 0.
    if (step.Group == 0) return false;
    const int defining = index + pointer;
    if (defining < 1 || defining > d.Laser_Data_Counter || defining > Max_Laser_Data) return false;
    const Laser_Data_Type& named = d.Laser_Data[static_cast<std::size_t>(defining)];
    return named.Group == step.Group && named.Sub_Operation.Displacement_Pointer == 0;
}

int Release_Steps_Outside_Their_Group(Definition& d) {
    // Decided on the job as it stands, before any step is released: a step
    // released here does not change what another step's pointer names.
    std::vector<int16_t> released;
    const int last = std::min<int>(d.Laser_Data_Counter, Max_Laser_Data);
    for (int16_t i = 1; i <= last; ++i)
        if (!Points_Into_Its_Group(d, i)) released.push_back(i);
    // A step with pointer 0 is never in this list, so the steps that stay grouped keep the step
    // they point to.
    for (int16_t i : released) Release_From_Group(d.Laser_Data[static_cast<std::size_t>(i)]);
    return static_cast<int>(released.size());
}

}  // namespace marvok
