#include "engine/edits/empty_step_removal.h"

#include <algorithm>
#include <string>

#include "common/logs/error_message.h"
#include "common/make_sure_hold.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "engine/edits/delete_laser_data.h"
#include "engine/inserts/group_search.h"
#include "engine/edits/make_sure_form.h"
#include "engine/view/selection.h"

namespace marvok {

namespace {

constexpr const char* Check_Label = "Operate_Laser_Data:Check_Delete_Same_Start_End";

bool Is_Empty_Straight_Step(const Laser_Data_Type& step) {
    if (step.Operation != Op_Straight_Move && step.Operation != Op_Straight_Cut) return false;
    if (step.Start_mm.X != step.End_mm.X || step.Start_mm.Y != step.End_mm.Y) return false;
    return !step.CodeDirectInput && !step.ReferenceDirectInput;
}

}  // namespace

void Check_Delete_Same_Start_End(Definition& d, Services& s, int16_t target_point) {
    Trace_Scope trace(d, s, Check_Label, [&] { return "target_point = " + General_Number(target_point); });
    if (target_point <= 0 || target_point > d.Laser_Data_Counter) return trace.Exit();
    const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(target_point)];
    if (!Is_Empty_Straight_Step(step)) return trace.Exit();

    if (s.Parent_Object->Menu_Checked(Menu_Item::Option_Make_sure_Display)) {
        const std::string message =
            std::string(Operation_Names[static_cast<std::size_t>(step.Operation)]) +
            "の始点と終点が同じ座標です。この加工を削除します。";
        if (!Make_Sure_Display_SureMessageElse(d, s, "始点と終点が同じ座標である", message)) return trace.Exit();
    }

    // Where the removed block lies, to tell afterwards which steps moved.
    const int16_t remembered_target = d.Laser_Data_Target_Point;
    const int16_t counter_before = d.Laser_Data_Counter;
    int16_t start_point = 0;
    int16_t end_point = 0;
    Search_Laser_Data_Group_StartEnd_Point(d, s, target_point, start_point, end_point,
                                           d.EditGroup_code[Edit_Delete]);
    {
        // The removal asks nothing of its own; the item's check is given back
        // however this block is left, the end of the program included.
        Make_Sure_Hold no_question(d, s);
        d.Laser_Data_Target_Point = target_point;
        if (!Delete_one_Laser_Data(d, s, d.EditGroup_code[Edit_Delete], d.EditDeleteAdjust_code[Edit_Delete]))
            Programming_Error_Message(d, s, Checkpoint_Label(Check_Label, 1), "", "ﾃﾞｰﾀが削除できない");
    }

    // The remembered step keeps being the target. Before the removed block
    // its index holds; after it, it moved with the steps that followed; a
    // target inside the block went with it, and the delete's target stands.
    const int16_t left_by_delete = d.Laser_Data_Target_Point;
    if (remembered_target < start_point)
        d.Laser_Data_Target_Point = remembered_target;
    else if (remembered_target > end_point)
        d.Laser_Data_Target_Point =
            static_cast<int16_t>(remembered_target + (d.Laser_Data_Counter - counter_before));
    d.Laser_Data_Target_Point =
        std::clamp<int16_t>(d.Laser_Data_Target_Point, 0, std::max<int16_t>(d.Laser_Data_Trace_Point, 0));
    // The delete showed the selection at the step before the gap; a shown
    // selection belongs to the target.
    if (d.Laser_Data_Target_Point != left_by_delete && d.Selected_Flag && d.Laser_Data_Target_Point != 0)
        Move_Display_Selected_Laser_Data(d, s, "this");
}

}  // namespace marvok
