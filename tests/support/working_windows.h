// The main window as far as commands that drive it in code need it to work:
// selecting groups, choosing the edit kind and the reference lines, and
// tracing to the end. The palette is the real one. Calls are recorded as by
// the plain fake.
#pragma once

#include "support/fakes.h"

namespace marvok::testing {

class Working_Parent_Object : public Fake_Parent_Object {
public:
    Working_Parent_Object(Definition& d, Services& s, Numerical_Input_Services& palette)
        : d_(d), s_(s), palette_(palette) {}
    // The next-group item is enabled while a group follows the target among
    // the drawn steps.
    bool Menu_Enabled(Menu_Item item) const override;
    // 5 (end) draws every step; the target is the last one.
    void Trace_Operation(int16_t index) override;
    void mnu_Edit_C_Item_Click(int16_t index) override;
    void mnu_Edit_Select_C_Item_Click(int16_t index) override;
    // The combo box's click handler: the line's position beside it, the line
    // drawn when not shown, and the palette re-based.
    void Set_ComboBasicLine_ListIndex(Reference_Axis axis, int16_t index) override;

private:
    Definition& d_;
    Services& s_;
    Numerical_Input_Services& palette_;
};

}  // namespace marvok::testing
