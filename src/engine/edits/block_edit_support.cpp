/*
 * Works on the step list Laser_Data, where steps count from 1 and record 0 is never removed. The
 * backup has to be taken first, because dissolving a group and removing a block change the group
 * numbers and indexes its range is computed from. Removal leaves the target on the step before the
 * gap, which is where a delete goes on to join the neighbours.
 */
#include "engine/edits/block_edit_support.h"

#include <algorithm>

#include "engine/inserts/group_search.h"
#include "engine/edits/make_sure_form.h"

namespace marvok {

namespace {

// The run of equal non-zero group numbers around a step, over the whole list
// (record 0 stands alone).
void Group_Run(const Definition& d, int16_t index, int& first, int& last) {
    // With group numbers 0, 5, 5, 5, 2 in steps 1 to 5, index 3 gives 2..4. Record 0 and ungrouped
    // steps give just themselves.
    first = last = index;
    if (index < 1) return;
    const int16_t group = d.Laser_Data[static_cast<std::size_t>(index)].Group;
    if (group == 0) return;
    auto group_of = [&d](int i) { return d.Laser_Data[static_cast<std::size_t>(i)].Group; };
    while (first > 1 && group_of(first - 1) == group) --first;
    while (last < d.Laser_Data_Counter && group_of(last + 1) == group) ++last;
}

}  // namespace

bool Block_Edit_Make_Sure_Wanted(Services& s, int16_t edit_kind) {
    // Without the palette or the main window the answer is no, so the delete goes ahead unasked.
    if (!s.Numerical_Input || !s.Parent_Object) return false;
    return s.Numerical_Input->ComboEdit_ListIndex() == edit_kind &&
           s.Parent_Object->Menu_Checked(Menu_Item::Option_Make_sure_Display);
}

bool Make_Sure_Block_Edit(Definition& d, Services& s, int16_t start_point, int16_t end_point,
                          const Coordinates_Type& set_start, const Coordinates_Type& set_end) {
    Make_Sure_Request request;
    request.Group_Flag = d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Target_Point)].Group;
    request.Group_Start_Point = start_point;
    request.Group_End_Point = end_point;
    request.Set_Start_Point = set_start;
    request.Set_End_Point = set_end;
    return Make_Sure_Display_SureMessage(d, s, request);
}

// Changes nothing, so Plan_Delete_Join can foresee with the same test what
// Dissolve_Partly_Edited_Group will do later.
bool Dissolves_Partly_Edited_Group(const Definition& d, int16_t group_mode, bool only_inside) {
    const int16_t target = d.Laser_Data_Target_Point;
    if (group_mode != 0 || !d.Laser_Data[static_cast<std::size_t>(target)].Selected) return false;
    return !only_inside || target != d.Laser_Data_Counter;
}

void Dissolve_Partly_Edited_Group(Definition& d, Services& s, int16_t group_mode, bool only_inside) {
    if (Dissolves_Partly_Edited_Group(d, group_mode, only_inside)) Unpack_Group(d, s, d.Laser_Data_Target_Point);
}

void Remove_Laser_Data_Block(Definition& d, Services& s, int16_t start_point, int16_t end_point) {
    const int counter = d.Laser_Data_Counter;
    const int first = std::max<int>(start_point, 1);
    const int last = std::min<int>(end_point, counter);
    // Set ahead of the early return, so the target moves even when the block turns out empty.
    d.Laser_Data_Target_Point = static_cast<int16_t>(start_point - 1);
    if (last < first) return;

    // Steps beyond the trace point are not on the drawing. Erasing comes before the records move,
    // since Draw_Laser_Data is given a step's index.
    const int last_drawn = std::min<int>(last, d.Laser_Data_Trace_Point);
    if (s.Step_Drawing)
        for (int t = last_drawn; t >= first; --t) s.Step_Drawing->Draw_Laser_Data(static_cast<int16_t>(t));

    // Pointers to a group's defining step keep naming the same step across
    // the gap; a step whose defining step goes becomes stand-alone.
    const int removed = last - first + 1;
    // Pointers are offsets relative to their own step, so only those that span the gap change.
    // Removing 4..5, step 7 with pointer -4 names step 3; it becomes step 5 and needs -2. This has
    // to run before the move, as it compares old indexes.
    for (int i = 1; i <= counter; ++i) {
        if (i >= first && i <= last) continue;
        Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        int16_t& pointer = step.Sub_Operation.Displacement_Pointer;
        if (pointer == 0) continue;
        const int defining = i + pointer;
        if (defining >= first && defining <= last) Release_From_Group(step);
        else if (i < first && defining > last) pointer = static_cast<int16_t>(pointer - removed);
        else if (i > last && defining < first) pointer = static_cast<int16_t>(pointer + removed);
    }

    // The later steps move down by the whole block at once; the records left
    // behind the new end are emptied.
    auto records = d.Laser_Data.begin();
    // The destination lies before the source, so the overlapping move is sound. With seven steps
    // and 4..5 removed, 6 and 7 land in 4 and 5, and records 6 and 7 are then emptied.
    std::move(records + last + 1, records + counter + 1, records + first);
    std::fill(records + counter - removed + 1, records + counter + 1, Laser_Data_Type{});

    // If the trace point is 4 and the block 4..5, one drawn step went and the trace point becomes
    // 3, while the counter drops by 2.
    const int drawn_removed = last_drawn >= first ? last_drawn - first + 1 : 0;
    d.Laser_Data_Counter = static_cast<int16_t>(counter - removed);
    d.Laser_Data_Trace_Point = static_cast<int16_t>(d.Laser_Data_Trace_Point - drawn_removed);
}

Step_Region_Backup Block_Edit_Backup(const Definition& d, int16_t start_point, int16_t end_point) {
    int target_first = 0, target_last = 0, before_first = 0, before_last = 0;
    Group_Run(d, d.Laser_Data_Target_Point, target_first, target_last);
    // For a block starting at step 1 this is record 0, which then opens the backed-up range.
    Group_Run(d, static_cast<int16_t>(start_point - 1), before_first, before_last);
    const int first = std::min({target_first, before_first, static_cast<int>(start_point)});
    // The step after the block may not exist: with a block 3..4 at the end of four steps, 5 is cut
    // back to 4 below.
    const int last = std::max({target_last, before_last, end_point + 1});
    return Step_Region_Backup(d, static_cast<int16_t>(first),
                              static_cast<int16_t>(std::min<int>(last, d.Laser_Data_Counter)));
}

}  // namespace marvok
