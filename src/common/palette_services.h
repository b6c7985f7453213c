// What the engine and the viewers use of the numerical input palette and the
// option palette. The palettes implement it; tests use a recording fake.
#pragma once

namespace marvok {

class Numerical_Input_Services {
public:
    virtual ~Numerical_Input_Services() = default;
    // Gives the numerical input palette the focus when it is shown and
    // enabled and the main window asks for it to keep the focus.
    virtual void NumericalInputForm_SetAlwaysFocus() = 0;
};

}  // namespace marvok
