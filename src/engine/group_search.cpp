#include "engine/group_search.h"

#include "common/management_log.h"
#include "common/number_format.h"

namespace marvok {

void Search_Laser_Data_Group_StartEnd_Point_with_AllData(Definition& d, Services& s, int16_t target_point,
                                                         int16_t& start_point, int16_t& end_point,
                                                         int16_t group_mode) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Search_Laser_Data_Group_StartEnd_Point_with_AllData", [&] {
        return "target_point = " + General_Number(target_point) + ", start_point = " + General_Number(start_point) +
               ", end_point = " + General_Number(end_point) + ", group_mode = " + General_Number(group_mode);
    });
    start_point = target_point;
    end_point = target_point;
    if (target_point < 1 || target_point > Max_Laser_Data) return;
    const int16_t group = d.Laser_Data[static_cast<std::size_t>(target_point)].Group;
    if (group_mode == 0 || group == 0) return;

    auto group_of = [&d](int i) { return d.Laser_Data[static_cast<std::size_t>(i)].Group; };
    while (start_point > 1 && group_of(start_point - 1) == group) --start_point;
    const int last = d.Laser_Data_Counter < Max_Laser_Data ? d.Laser_Data_Counter : Max_Laser_Data;
    while (end_point < last && group_of(end_point + 1) == group) ++end_point;
}

}  // namespace marvok
