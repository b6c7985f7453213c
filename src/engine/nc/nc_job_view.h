// The job's steps in the order the program is written from them: the job as
// it stands, or the job as an edit would leave it, the steps it brings in
// place of those it takes out. An edit is judged on the job it would leave
// before anything changes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "common/definition.h"

namespace marvok {

class Job_View {
public:
    // The job as it stands, whenever asked.
    explicit Job_View(const Definition& d) : d_(&d) {}
    // The job with steps `first` to `last` taken out (none where last <
    // first) and `brought` put in their place.
    Job_View(const Definition& d, int16_t first, int16_t last, std::span<const Laser_Data_Type> brought)
        : d_(&d),
          first_(std::clamp<int>(first, 1, Job_Size(d) + 1)),
          removed_(std::max(0, std::min<int>(last, Job_Size(d)) - first_ + 1)),
          brought_(brought) {}

    int16_t Size() const {
        return static_cast<int16_t>(Job_Size(*d_) - removed_ + static_cast<int>(brought_.size()));
    }
    // Step i, from 1.
    const Laser_Data_Type& Step(int i) const {
        if (i < first_) return d_->Laser_Data[static_cast<std::size_t>(i)];
        const int in_brought = i - first_;
        if (in_brought < static_cast<int>(brought_.size())) return brought_[static_cast<std::size_t>(in_brought)];
        return d_->Laser_Data[static_cast<std::size_t>(i - static_cast<int>(brought_.size()) + removed_)];
    }
    // Where step i comes from: its number among the steps brought (from 1),
    // or its number in the job.
    bool Brought(int i) const { return i >= first_ && i - first_ < static_cast<int>(brought_.size()); }
    int16_t Number(int i) const {
        if (i < first_) return static_cast<int16_t>(i);
        if (Brought(i)) return static_cast<int16_t>(i - first_ + 1);
        return static_cast<int16_t>(i - static_cast<int>(brought_.size()) + removed_);
    }
    // Where the steps brought begin, and the step after them.
    int16_t First_Brought() const { return static_cast<int16_t>(first_); }
    int16_t After_Brought() const { return static_cast<int16_t>(first_ + static_cast<int>(brought_.size())); }
    const Definition& D() const { return *d_; }

private:
    static int Job_Size(const Definition& d) { return std::clamp<int>(d.Laser_Data_Counter, 0, Max_Laser_Data); }

    const Definition* d_;
    int first_ = Max_Laser_Data + 1;
    int removed_ = 0;
    std::span<const Laser_Data_Type> brought_;
};

}  // namespace marvok
