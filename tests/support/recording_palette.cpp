#include "support/recording_palette.h"

namespace marvok::testing {

void Recording_Numerical_Input::NumericalInputForm_SetAlwaysFocus() {
    Calls.push_back("NumericalInputForm_SetAlwaysFocus");
    Model.NumericalInputForm_SetAlwaysFocus();
}

void Recording_Numerical_Input::NumericalInputForm_SetFocus() {
    Calls.push_back("NumericalInputForm_SetFocus");
    Model.NumericalInputForm_SetFocus();
}

void Recording_Numerical_Input::Set_ComboEdit_ListIndex(int16_t index) {
    Calls.push_back("Set_ComboEdit_ListIndex(" + std::to_string(index) + ")");
    Model.Set_ComboEdit_ListIndex(index);
}

void Recording_Numerical_Input::Set_ComboOperation_ListIndex(int16_t index) {
    Calls.push_back("Set_ComboOperation_ListIndex(" + std::to_string(index) + ")");
    Model.Set_ComboOperation_ListIndex(index);
}

void Recording_Numerical_Input::OperationOptionForm_SetFocus() {
    Calls.push_back("OperationOptionForm_SetFocus");
    Model.OperationOptionForm_SetFocus();
}

void Recording_Numerical_Input::Focus_Box(Reference_Axis axis, int16_t row) {
    Calls.push_back(std::string("Focus_Box(") + (axis == Reference_Axis::X ? "X" : "Y") + ", " + std::to_string(row) +
                    ")");
    Model.Focus_Box(axis, row);
}

void Recording_Numerical_Input::CoordinatesSupport(int16_t& target_point, const std::string& called_by) {
    Calls.push_back("CoordinatesSupport(" + std::to_string(target_point) + ", \"" + called_by + "\")");
    Model.CoordinatesSupport(target_point, called_by);
}

void Recording_Numerical_Input::cmdOK_Click() {
    Calls.push_back("cmdOK_Click");
    Model.cmdOK_Click();
}

}  // namespace marvok::testing
