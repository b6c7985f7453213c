// What the engine and the viewers use of the numerical input palette and the
// option palette. The palettes implement it; tests use a recording fake.
#pragma once

#include <cstdint>

namespace marvok {

class Numerical_Input_Services {
public:
    virtual ~Numerical_Input_Services() = default;

    // ---- Step debug viewer --------------------------------------------------------
    // ComboOperation.ListIndex (the operation) and ComboEdit.ListIndex (the
    // edit kind) as they stand; -1 while nothing is chosen.
    virtual int16_t ComboOperation_ListIndex() const = 0;
    virtual int16_t ComboEdit_ListIndex() const = 0;
    // Gives the numerical input palette the focus when it is shown and
    // enabled and the main window asks for it to keep the focus.
    virtual void NumericalInputForm_SetAlwaysFocus() = 0;
};

}  // namespace marvok
