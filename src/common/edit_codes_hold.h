// Holding one edit kind's settings at fixed values for the length of one
// command. The reference-line move rebuilds each dependent group with the
// modify edit acting on whole groups and joining both seams by adjust code 1,
// whatever the operator chose; the operator's codes must come back on every
// way out, the end of the program included, because the settings recorded at
// the end hold them.
#pragma once

#include <array>
#include <cstdint>

#include "common/definition.h"

namespace marvok {

// Sets EditEndPointAdjust_code, EditStartPointAdjust_code and EditGroup_code
// of `kind` to 1 for the guard's life and gives them their old values back
// when the guard goes, also when an exception (the program ending) passes
// through. A kind outside 0..4 is left alone. Holds may nest; each gives back
// what it found.
class Edit_Codes_Hold {
public:
    Edit_Codes_Hold(Definition& d, int16_t kind);
    ~Edit_Codes_Hold();
    Edit_Codes_Hold(const Edit_Codes_Hold&) = delete;
    Edit_Codes_Hold& operator=(const Edit_Codes_Hold&) = delete;

private:
    Definition& d_;
    int16_t kind_;
    bool held_ = false;
    std::array<int16_t, 3> found_{};
};

// Gives the held kind the codes it had before the outermost hold still in
// force. The end of the program calls this before it records the settings,
// since an ending program leaves without unwinding the holds.
void Release_Edit_Codes_Holds(Definition& d);

}  // namespace marvok
