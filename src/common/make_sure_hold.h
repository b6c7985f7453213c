// Switching the edit confirmation off for the length of one command. An edit
// that must not ask (delete-last, the removal of an empty step) unchecks
// mnu_Option_Make_sure_Display_Item while it runs; the check must come back
// on every way out, the end of the program included, because the settings
// recorded at the end hold the item's check.
#pragma once

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Unchecks the item for the guard's life and gives it its old check back when
// the guard goes, also when an exception (the program ending) passes through.
// Holds may nest; each gives back the check it found.
class Make_Sure_Hold {
public:
    Make_Sure_Hold(Definition& d, Services& s);
    ~Make_Sure_Hold();
    Make_Sure_Hold(const Make_Sure_Hold&) = delete;
    Make_Sure_Hold& operator=(const Make_Sure_Hold&) = delete;

    // The check the item had when the hold began.
    bool Was_Checked() const { return was_checked_; }

private:
    Definition& d_;
    Services& s_;
    bool was_checked_ = false;
};

// Gives the item the check it had before the outermost hold still in force.
// The end of the program calls this before it records the settings, since an
// ending program leaves without unwinding the holds.
void Release_Make_Sure_Holds(Definition& d, Services& s);

}  // namespace marvok
