#include "engine/edits/parameter_entries.h"

#include <algorithm>
#include <utility>

#include "common/logs/error_message.h"
#include "engine/nc/nc_block_words.h"

namespace marvok {

namespace {

// How far a walk through the steps has come: whether it stands inside an
// entry, and the step whose G10 began that entry.
struct Entry_Walk {
    bool Open = false;
    int16_t Begun_At = 0;
    const Laser_Data_Type* Begun_By = nullptr;
};

// Only typed code begins or ends an entry, as the builder and the reader
// follow it; a comment or a skipped block is kept within one as it stands.
bool Is_Typed(const Laser_Data_Type& step) { return step.CodeDirectInput && !step.ReferenceDirectInput; }

void Follow(const Definition& d, Entry_Walk& walk, const Laser_Data_Type& step, int number) {
    if (!Is_Typed(step)) return;
    const bool open = In_Parameter_Entry_After_Line(d, step.CodeDirectStrings, walk.Open);
    if (open && !walk.Open) {
        walk.Begun_At = static_cast<int16_t>(number);
        walk.Begun_By = &step;
    }
    walk.Open = open;
}

Parameter_Entry_Break Break_Of(const Entry_Walk& walk, std::string reason) {
    Parameter_Entry_Break fault;
    fault.Step_No = walk.Begun_At;
    if (walk.Begun_By) fault.Code = walk.Begun_By->CodeDirectStrings;
    fault.Reason = std::move(reason);
    return fault;
}

// A step of the editor's own standing inside the entry the walk is in.
Parameter_Entry_Break Step_Inside(const Entry_Walk& walk, int16_t operation) {
    const std::size_t k = static_cast<std::size_t>(operation);
    const char* name = k < Operation_Names.size() ? Operation_Names[k] : "";
    return Break_Of(walk, "加工(" + std::string(name) + ")がﾊﾟﾗﾒｰﾀ入力の中になる");
}

}  // namespace

std::optional<Parameter_Entry_Break> Find_Parameter_Entry_Break(const Definition& d, int16_t first,
                                                                std::span<const Laser_Data_Type> replaced,
                                                                std::span<const Laser_Data_Type> replacing,
                                                                bool steps_follow,
                                                                const std::optional<Region_Seams>& seams) {
    Entry_Walk before;
    const int kept = std::min<int>(first - 1, std::min<int>(d.Laser_Data_Counter, Max_Laser_Data));
    for (int i = 1; i <= kept; ++i) Follow(d, before, d.Laser_Data[static_cast<std::size_t>(i)], i);

    Entry_Walk old_walk = before;
    for (std::size_t k = 0; k < replaced.size(); ++k)
        Follow(d, old_walk, replaced[k], first + static_cast<int>(k));

    Entry_Walk new_walk = before;
    if (seams && new_walk.Open && !replacing.empty() && !(replacing.front().Start_mm == seams->Before_End))
        return Step_Inside(new_walk, Op_Straight_Move);
    for (std::size_t k = 0; k < replacing.size(); ++k) {
        const Laser_Data_Type& step = replacing[k];
        if (new_walk.Open && !step.CodeDirectInput && !step.ReferenceDirectInput)
            return Step_Inside(new_walk, step.Operation);
        Follow(d, new_walk, step, first + static_cast<int>(k));
    }
    if (seams && seams->After_Start && new_walk.Open && !replacing.empty() &&
        !(replacing.back().End_mm == *seams->After_Start))
        return Step_Inside(new_walk, Op_Straight_Move);

    if (steps_follow) {
        if (new_walk.Open && !old_walk.Open) return Break_Of(new_walk, "後のﾃﾞｰﾀがﾊﾟﾗﾒｰﾀ入力の中になる");
        if (old_walk.Open && !new_walk.Open) return Break_Of(old_walk, "後のﾃﾞｰﾀがﾊﾟﾗﾒｰﾀ入力の外になる");
        return std::nullopt;
    }
    // At the job's end the builder's own lines follow, and a program whose
    // entry no G11 closes is refused when read.
    if (new_walk.Open && !old_walk.Open)
        return Break_Of(new_walk, "ﾊﾟﾗﾒｰﾀ入力がG11で終わらなくなる");
    return std::nullopt;
}

std::optional<Parameter_Entry_Break> Find_Parameter_Entry_Break(const Definition& d,
                                                                const Step_Region_Backup& backup) {
    const int first = backup.First();
    const int held = static_cast<int>(backup.Records().size());
    const int now = std::clamp(held + (d.Laser_Data_Counter - backup.Counter()), 0,
                               std::max(0, d.Laser_Data_Counter - first + 1));
    const std::span<const Laser_Data_Type> replacing(d.Laser_Data.data() + first, static_cast<std::size_t>(now));
    return Find_Parameter_Entry_Break(d, static_cast<int16_t>(first), backup.Records(), replacing,
                                      first + now - 1 < d.Laser_Data_Counter);
}

void Report_Parameter_Entry_Break(Definition& d, Services& s, const Parameter_Entry_Break& fault) {
    Parameter_Entry_Edit_Error_Message(d, s, fault.Step_No, fault.Code, fault.Reason);
}

bool Give_Back_Broken_Parameter_Entry(Definition& d, Services& s, const Step_Region_Backup& backup) {
    const std::optional<Parameter_Entry_Break> fault = Find_Parameter_Entry_Break(d, backup);
    if (!fault) return false;
    backup.Restore(d, s);
    Report_Parameter_Entry_Break(d, s, *fault);
    return true;
}

}  // namespace marvok
