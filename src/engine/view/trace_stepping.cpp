#include "engine/view/trace_stepping.h"

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "engine/inserts/group_search.h"

namespace marvok {

namespace {

auto Mode_Args(const int16_t& group_mode) {
    return [&group_mode] { return "group_mode = " + General_Number(group_mode); };
}

}  // namespace

bool Back_Laser_Data_sub(Definition& d, Services& s, int16_t group_mode) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Back_Laser_Data_sub", Mode_Args(group_mode));
    if (d.Laser_Data_Trace_Point <= 0) {
        Programming_Error_Message(d, s, Checkpoint_Label("Operate_Laser_Data:Back_Laser_Data_sub", 1), "",
                                  "描画を戻すことができない(Laser_Data_Trace_Point = 0)");
        trace.Exit();
        return false;
    }
    int16_t start_point = 0;
    int16_t end_point = 0;
    Search_Laser_Data_Group_StartEnd_Point(d, s, d.Laser_Data_Trace_Point, start_point, end_point, group_mode);
    for (int i = d.Laser_Data_Trace_Point; i >= start_point; --i)
        s.Step_Drawing->Draw_Laser_Data(static_cast<int16_t>(i));  // erases it
    d.Laser_Data_Trace_Point = static_cast<int16_t>(start_point - 1);
    return true;
}

bool Ahead_Laser_Data_sub(Definition& d, Services& s, int16_t group_mode) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Ahead_Laser_Data_sub", Mode_Args(group_mode));
    if (d.Laser_Data_Trace_Point >= d.Laser_Data_Counter) {
        Programming_Error_Message(d, s, Checkpoint_Label("Operate_Laser_Data:Ahead_Laser_Data_sub", 1), "",
                                  "描画を進めることができない(Laser_Data_Trace_Point = Laser_Data_Counter)");
        trace.Exit();
        return false;
    }
    ++d.Laser_Data_Trace_Point;
    int16_t start_point = 0;
    int16_t end_point = 0;
    Search_Laser_Data_Group_StartEnd_Point(d, s, d.Laser_Data_Trace_Point, start_point, end_point, group_mode);
    for (int i = d.Laser_Data_Trace_Point; i <= end_point; ++i)
        s.Step_Drawing->Draw_Laser_Data(static_cast<int16_t>(i));
    d.Laser_Data_Trace_Point = end_point;
    return true;
}

}  // namespace marvok
