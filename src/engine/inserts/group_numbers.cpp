#include "engine/inserts/group_numbers.h"

#include <algorithm>
#include <vector>

namespace marvok {

int16_t Renumber_Groups_Compactly(Definition& d) {
    const int last = std::clamp<int>(d.Laser_Data_Counter, 0, Max_Laser_Data);
    // Old number (offset by 32768) to new number; 0 while unseen.
    std::vector<int16_t> renumbered(65536, 0);
    for (int i = 1; i <= last; ++i) {
        const int16_t group = d.Laser_Data[static_cast<std::size_t>(i)].Group;
        if (group != 0) renumbered[static_cast<std::size_t>(group + 32768)] = 1;
    }
    // At most one number per step, so k stays within 3000.
    int16_t k = 0;
    for (int16_t& n : renumbered)
        if (n != 0) n = ++k;
    for (int i = 1; i <= last; ++i) {
        Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        if (step.Group != 0) step.Group = renumbered[static_cast<std::size_t>(step.Group + 32768)];
    }
    d.Laser_Data_Group_Counter = k;
    return k;
}

bool Make_Room_For_Group_Numbers(Definition& d, int count) {
    if (count <= 0) return true;
    if (d.Laser_Data_Group_Counter >= 0 && count <= INT16_MAX - d.Laser_Data_Group_Counter) return true;
    // Count the groups first, so that a request that cannot fit changes nothing.
    const int last = std::clamp<int>(d.Laser_Data_Counter, 0, Max_Laser_Data);
    std::vector<int16_t> numbers;
    numbers.reserve(static_cast<std::size_t>(last));
    for (int i = 1; i <= last; ++i) {
        const int16_t group = d.Laser_Data[static_cast<std::size_t>(i)].Group;
        if (group != 0) numbers.push_back(group);
    }
    std::sort(numbers.begin(), numbers.end());
    const auto groups = std::unique(numbers.begin(), numbers.end()) - numbers.begin();
    if (count > INT16_MAX - groups) return false;
    Renumber_Groups_Compactly(d);
    return true;
}

int16_t Take_New_Group_Number(Definition& d) {
    // One more number always fits once the groups are renumbered: a job
    // holds at most 3000 of them.
    Make_Room_For_Group_Numbers(d, 1);
    return ++d.Laser_Data_Group_Counter;
}

}  // namespace marvok
