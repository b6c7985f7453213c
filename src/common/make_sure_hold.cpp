/*
 * Unchecks one menu item during nested holds, each destructor putting back the check its
 * constructor found, and lets the program's end restore the outermost one directly; with no
 * Parent_Object nothing happens.
 */
#include "common/make_sure_hold.h"

namespace marvok {

Make_Sure_Hold::Make_Sure_Hold(Definition& d, Services& s) : d_(d), s_(s) {
    if (!s_.Parent_Object) return;
    was_checked_ = s_.Parent_Object->Menu_Checked(Menu_Item::Option_Make_sure_Display);
    // Only the outermost hold records the shared value; an inner one would normally record the
    // false set by the hold around it.
    if (d_.Make_Sure_Hold_Depth <= 0) {
        d_.Make_Sure_Hold_Depth = 0;
        d_.Make_Sure_Held_Checked = was_checked_;
    }
    ++d_.Make_Sure_Hold_Depth;
    s_.Parent_Object->Set_Menu_Checked(Menu_Item::Option_Make_sure_Display, false);
}

Make_Sure_Hold::~Make_Sure_Hold() {
    if (!s_.Parent_Object) return;
    if (d_.Make_Sure_Hold_Depth > 0) --d_.Make_Sure_Hold_Depth;
    s_.Parent_Object->Set_Menu_Checked(Menu_Item::Option_Make_sure_Display, was_checked_);
}

void Release_Make_Sure_Holds(Definition& d, Services& s) {
    if (d.Make_Sure_Hold_Depth <= 0 || !s.Parent_Object) return;
    s.Parent_Object->Set_Menu_Checked(Menu_Item::Option_Make_sure_Display, d.Make_Sure_Held_Checked);
}

}  // namespace marvok
