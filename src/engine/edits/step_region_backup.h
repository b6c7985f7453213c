// A copy of a run of records and of the counters, taken before an edit that
// can fail halfway, so that a failure can give the job back as it was.
#pragma once

#include <cstdint>
#include <vector>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Holds records first..last and the counters, group counter and selection
// flag. The edit may change, remove and insert records inside the region as
// it likes; the steps after the region may move as a whole but must not
// change. Restore puts the region back, moves the later steps back to their
// places and keeps the work area right: it erases what is drawn of the
// changed region and draws the restored one.
class Step_Region_Backup {
public:
    Step_Region_Backup(const Definition& d, int16_t first, int16_t last);
    void Restore(Definition& d, Services& s) const;

    // The region's first step, the records it held and the step count then.
    int16_t First() const { return first_; }
    const std::vector<Laser_Data_Type>& Records() const { return records_; }
    int16_t Counter() const { return counter_; }

private:
    int16_t first_;
    int16_t last_;
    std::vector<Laser_Data_Type> records_;
    int16_t counter_;
    int16_t target_;
    int16_t trace_;
    int16_t group_counter_;
    bool selected_flag_;
};

}  // namespace marvok
