/*
 * Copies a run of records with the job's counters, and puts both back after an edit has grown or
 * shrunk that run. Restore works out the region's present end from the change in step count alone.
 */
#include "engine/edits/step_region_backup.h"

#include <algorithm>

namespace marvok {

Step_Region_Backup::Step_Region_Backup(const Definition& d, int16_t first, int16_t last)
    : first_(static_cast<int16_t>(std::max<int>(first, 0))),
      last_(static_cast<int16_t>(std::min<int>(last, d.Laser_Data_Counter))),
      counter_(d.Laser_Data_Counter),
      target_(d.Laser_Data_Target_Point),
      trace_(d.Laser_Data_Trace_Point),
      group_counter_(d.Laser_Data_Group_Counter),
      selected_flag_(d.Selected_Flag) {
    // An empty region gets last_ = first_ - 1, so Restore's arithmetic still holds and drops steps
    // inserted at first_.
    if (last_ >= first_)
        records_.assign(d.Laser_Data.begin() + first_, d.Laser_Data.begin() + last_ + 1);
    else
        last_ = static_cast<int16_t>(first_ - 1);
}

void Step_Region_Backup::Restore(Definition& d, Services& s) const {
    const int now = d.Laser_Data_Counter;
    const int shift = now - counter_;              // steps the region gained
    const int changed_last = last_ + shift;        // the region's end as it stands
    const int drawn_first = std::max<int>(first_, 1);

    // Must come before the records are put back, since the drawing call gets only a step number.
    if (s.Step_Drawing)
        for (int i = std::min<int>(changed_last, d.Laser_Data_Trace_Point); i >= drawn_first; --i)
            s.Step_Drawing->Draw_Laser_Data(static_cast<int16_t>(i));  // erases it

    auto records = d.Laser_Data.begin();
    const int tail = counter_ - last_;  // steps after the region
    // With region 3 to 5 of 10 steps and two inserted, records 8 to 12 return to 6 to 10. After a
    // removal the tail moves up, so it is moved last record first.
    if (shift > 0)
        std::move(records + changed_last + 1, records + changed_last + 1 + tail, records + last_ + 1);
    else if (shift < 0)
        std::move_backward(records + changed_last + 1, records + changed_last + 1 + tail,
                           records + last_ + 1 + tail);
    std::copy(records_.begin(), records_.end(), records + first_);
    // Blanks the slots past the restored count, 11 and 12 in that example.
    if (shift > 0) std::fill(records + counter_ + 1, records + now + 1, Laser_Data_Type{});

    d.Laser_Data_Counter = counter_;
    d.Laser_Data_Target_Point = target_;
    d.Laser_Data_Trace_Point = trace_;
    d.Laser_Data_Group_Counter = group_counter_;
    d.Selected_Flag = selected_flag_;

    if (s.Step_Drawing)
        for (int i = drawn_first; i <= std::min<int>(last_, trace_); ++i)
            s.Step_Drawing->Draw_Laser_Data(static_cast<int16_t>(i));
}

}  // namespace marvok
