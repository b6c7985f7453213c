// The palettes' services, as the library and the engine reach them: the
// numerical input palette (`numerical_input_form`), the option palette
// (`operation_option_form`) and the other palettes. The palettes implement
// this; tests use a recording fake.
#pragma once

#include <cstdint>

namespace marvok {

class Numerical_Input_Services {
public:
    virtual ~Numerical_Input_Services() = default;

    // ---- Ctrl-key shortcuts ------------------------------------------------------
    // Gives the numerical input palette the keyboard focus.
    virtual void NumericalInputForm_SetFocus() = 0;
    // Writes ComboEdit.ListIndex (edit kind) or ComboOperation.ListIndex
    // (operation); either runs the palette's own change handling, as a
    // choice in the list would.
    virtual void Set_ComboEdit_ListIndex(int16_t index) = 0;
    virtual void Set_ComboOperation_ListIndex(int16_t index) = 0;
    // The option palette: whether it is visible, and giving it the focus.
    virtual bool OperationOptionForm_Visible() const = 0;
    virtual void OperationOptionForm_SetFocus() = 0;
};

}  // namespace marvok
