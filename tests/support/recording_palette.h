// The real numerical input palette model, seen through a wrapper that
// records the calls other code makes on it, as the plain fake records them
// ("Set_ComboEdit_ListIndex(3)", "CoordinatesSupport(6, \"\")",
// "cmdOK_Click" ...). The palette's calls on itself are not recorded.
// Tests of the engine set the palette up through the model, as the operator
// would: the edit kind and operation through their handlers, then the rows,
// options and feed speeds.
#pragma once

#include <string>
#include <vector>

#include "numeric_input/numerical_input_form.h"

namespace marvok::testing {

class Recording_Numerical_Input : public Numerical_Input_Services {
public:
    explicit Recording_Numerical_Input(Numerical_Input_Form& model) : Model(model) {}

    void NumericalInputForm_SetAlwaysFocus() override;
    void NumericalInputForm_SetFocus() override;
    void Set_ComboEdit_ListIndex(int16_t index) override;
    void Set_ComboOperation_ListIndex(int16_t index) override;
    bool OperationOptionForm_Visible() const override { return Model.OperationOptionForm_Visible(); }
    void OperationOptionForm_SetFocus() override;
    int16_t ComboEdit_ListIndex() const override { return Model.ComboEdit_ListIndex(); }
    int16_t ComboOperation_ListIndex() const override { return Model.ComboOperation_ListIndex(); }
    std::string Coordinate_Text(Reference_Axis axis, int16_t row) const override {
        return Model.Coordinate_Text(axis, row);
    }
    const std::string& Frame_Name(int16_t row) const override { return Model.Frame_Name(row); }
    void Focus_Box(Reference_Axis axis, int16_t row) override;
    void Set_Coordinate_Text(Reference_Axis axis, int16_t row, const std::string& text) override {
        Model.Set_Coordinate_Text(axis, row, text);
    }
    std::optional<float> Job_Value_Shown(Reference_Axis axis, int16_t row, float read) const override {
        return Model.Job_Value_Shown(axis, row, read);
    }
    int16_t ComboOption_ListIndex(int16_t index) const override { return Model.ComboOption_ListIndex(index); }
    std::string TextForwardingSpeed(int16_t operation) const override { return Model.TextForwardingSpeed(operation); }
    void CoordinatesSupport(int16_t& target_point, const std::string& called_by) override;
    void Reference_List_Clear(Reference_Axis axis, int16_t row) override { Model.Reference_List_Clear(axis, row); }
    void Reference_List_AddItem(Reference_Axis axis, int16_t row, const std::string& name, int16_t index) override {
        Model.Reference_List_AddItem(axis, row, name, index);
    }
    void Reference_List_RemoveItem(Reference_Axis axis, int16_t row, int16_t index) override {
        Model.Reference_List_RemoveItem(axis, row, index);
    }
    void Reference_List_Set_Item(Reference_Axis axis, int16_t row, int16_t index, const std::string& name) override {
        Model.Reference_List_Set_Item(axis, row, index, name);
    }
    void cmdOK_Click() override;
    int32_t DisplayFrames() const override { return Model.DisplayFrames(); }
    void Set_DisplayFrames(int32_t code) override { Model.Set_DisplayFrames(code); }
    float Form_Measure_twip(Palette_Form form, Form_Measure measure) const override {
        return Model.Form_Measure_twip(form, measure);
    }
    void Set_Form_Measure_twip(Palette_Form form, Form_Measure measure, float twips) override {
        Model.Set_Form_Measure_twip(form, measure, twips);
    }
    void Set_ComboOption_ListIndex(int16_t index, int16_t list_index) override {
        Model.Set_ComboOption_ListIndex(index, list_index);
    }
    int16_t ComboOption_ListCount(int16_t index) const override { return Model.ComboOption_ListCount(index); }

    // The items of a point row's reference-line list.
    const std::vector<std::string>& Lists(Reference_Axis axis, int16_t row) const {
        return Model.Reference_List(axis, row);
    }

    Numerical_Input_Form& Model;
    std::vector<std::string> Calls;
};

}  // namespace marvok::testing
