// The NC test environment with the real numerical input palette: its model
// (with the option values and coordinate texts) answers the engine, through
// a wrapper that records the engine's calls on it. Set-up goes through the
// model as the operator's choices would: the edit kind and the operation
// run their handlers, then rows, options and feed speeds are filled in.
#pragma once

#include <string>

#include "common/numbers/number_format.h"
#include "nc_test_env.h"
#include "numeric_input/numerical_input_form.h"
#include "support/recording_palette.h"

namespace marvok::testing {

struct Palette_NC_Env : NC_Env {
    Operation_Option_Values Option_Values;
    Coordinates_Form_Texts Coordinate_Texts;
    Numerical_Input_Form Palette_Model{*D, S, Option_Values, Coordinate_Texts};
    // Hides the plain fake: the engine reaches the real palette.
    Recording_Numerical_Input Numerical_Input{Palette_Model};

    // As start-up leaves the palette: a new job's straight cut, then
    // inserting it.
    Palette_NC_Env() {
        S.Numerical_Input = &Numerical_Input;
        Palette_Model.Set_ComboOperation_ListIndex(Op_Straight_Cut);
        Preset_Numerical_Input_At_Startup(Palette_Model);
        Parent.Calls.clear();
    }

    // ComboEdit.ListIndex set as a choice in the list: the palette lays
    // itself out and refills from the target. What that did to the main
    // window's recordings is forgotten.
    void Edit_Kind(int16_t kind) {
        Palette_Model.Set_ComboEdit_ListIndex(kind);
        Parent.Calls.clear();
    }
    // ComboOperation.ListIndex set likewise.
    void Operation(int16_t operation) {
        Palette_Model.Set_ComboOperation_ListIndex(operation);
        Parent.Calls.clear();
    }
    void X(int16_t row, const std::string& text) { Palette_Model.Set_Coordinate_Text(Reference_Axis::X, row, text); }
    void Y(int16_t row, const std::string& text) { Palette_Model.Set_Coordinate_Text(Reference_Axis::Y, row, text); }
    void Row(int16_t row, Coordinates_Type point) {
        X(row, General_Number(point.X));
        Y(row, General_Number(point.Y));
    }
    // ComboOption(index).ListIndex; a code outside the list leaves no choice.
    void Option(int16_t index, int16_t list_index) { Option_Values.Set_ListIndex(index, list_index); }
    void Options_Of(int16_t operation, Option_Type option) {
        for (int16_t j = 0; j < 3; ++j)
            Option(static_cast<int16_t>(3 * operation + j), option.Option_Code[static_cast<std::size_t>(j)]);
    }
    void Feed(int16_t operation, const std::string& text) { Option_Values.Set_TextForwardingSpeed(operation, text); }
    std::string X_Text(int16_t row) const { return Palette_Model.Coordinate_Text(Reference_Axis::X, row); }
    std::string Y_Text(int16_t row) const { return Palette_Model.Coordinate_Text(Reference_Axis::Y, row); }
};

}  // namespace marvok::testing
