// The main window and the numerical input palette as far as commands that
// drive them in code need them to work: selecting groups, choosing the edit
// kind and the reference lines, tracing to the end, refilling the palette
// from a step and pressing OK (the stand-in modify OK). Calls are recorded as
// by the plain fakes.
#pragma once

#include "support/fakes.h"

namespace marvok::testing {

class Working_Numerical_Input : public Fake_Numerical_Input {
public:
    Working_Numerical_Input(Definition& d, Services& s) : d_(d), s_(s) {}
    // Fills the palette from step target_point (or proposes the next step's
    // points in the insert kind); with "X" or "Y" after a reference-line
    // choice outside the insert kind it refills without touching the main
    // window's choice, inside it re-bases the plain numbers of that axis.
    void CoordinatesSupport(int16_t& target_point, const std::string& called_by) override;
    void cmdOK_Click() override;

    // Kept by the main window's reference-line choice.
    Coordinates_Type BasicLine_Selected_mm;
    bool BasicLineX_Not_Selected_Flag = true;
    bool BasicLineY_Not_Selected_Flag = true;

private:
    void Point_Text(Reference_Axis axis, int16_t row, float value, int16_t line);
    void Point_Texts(int16_t row, const Coordinates_Type& point, const Index_Type& lines);
    Definition& d_;
    Services& s_;
};

class Working_Parent_Object : public Fake_Parent_Object {
public:
    Working_Parent_Object(Definition& d, Services& s, Working_Numerical_Input& palette)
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
    Working_Numerical_Input& palette_;
};

}  // namespace marvok::testing
