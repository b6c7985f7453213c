/*
 * Sets one edit kind's three codes to 1 while a guard lives; each guard keeps what it found, and
 * the outermost also records it in the Definition, where the release can reach it.
 */
#include "common/edit_codes_hold.h"

namespace marvok {

namespace {

std::array<int16_t, 3> Codes_Of(const Definition& d, int16_t kind) {
    const auto k = static_cast<std::size_t>(kind);
    // Set_Codes relies on this order: end, start, group.
    return {d.EditEndPointAdjust_code[k], d.EditStartPointAdjust_code[k], d.EditGroup_code[k]};
}

void Set_Codes(Definition& d, int16_t kind, const std::array<int16_t, 3>& codes) {
    const auto k = static_cast<std::size_t>(kind);
    d.EditEndPointAdjust_code[k] = codes[0];
    d.EditStartPointAdjust_code[k] = codes[1];
    d.EditGroup_code[k] = codes[2];
}

}  // namespace

Edit_Codes_Hold::Edit_Codes_Hold(Definition& d, int16_t kind) : d_(d), kind_(kind) {
    if (kind < 0 || kind >= Edit_Kind_Count) return;
    found_ = Codes_Of(d_, kind_);
    // A nested hold on the same kind finds 1, 1, 1, so recording it would lose the operator's
    // codes.
    if (d_.Edit_Codes_Hold_Depth <= 0) {
        d_.Edit_Codes_Hold_Depth = 0;
        d_.Edit_Codes_Held_Kind = kind_;
        d_.Edit_Codes_Held = found_;
    }
    ++d_.Edit_Codes_Hold_Depth;
    held_ = true;
    Set_Codes(d_, kind_, {1, 1, 1});
}

Edit_Codes_Hold::~Edit_Codes_Hold() {
    if (!held_) return;
    if (d_.Edit_Codes_Hold_Depth > 0) --d_.Edit_Codes_Hold_Depth;
    Set_Codes(d_, kind_, found_);
}

void Release_Edit_Codes_Holds(Definition& d) {
    // At depth 0 the recorded codes may be left from an earlier hold.
    if (d.Edit_Codes_Hold_Depth <= 0) return;
    if (d.Edit_Codes_Held_Kind < 0 || d.Edit_Codes_Held_Kind >= Edit_Kind_Count) return;
    Set_Codes(d, d.Edit_Codes_Held_Kind, d.Edit_Codes_Held);
}

}  // namespace marvok
