/*
 * Runs one palette edit from start to finish: it picks the rows that belong to the operation,
 * tests their texts, tests their points against the work area, and only then changes the laser
 * data. The order matters, since points are converted from texts that must already have passed. A
 * failed test shows its message and returns before any data is touched. After the edit, the steps
 * around the target are tidied and the toolbar, backup timer and viewers are brought up to date.
 */
#include "support/palette_ok_modify.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/error_message.h"
#include "common/number_texts.h"
#include "engine/empty_step_removal.h"
#include "engine/modify_laser_data.h"
#include "engine/reference_line_texts.h"
#include "engine/step_insertion.h"
#include "engine/undo_ring.h"

namespace marvok::testing {

namespace {

// Indexed directly by the Nif row constants, so the order here must follow theirs.
constexpr std::array<const char*, Nif_Row_Count> Row_Names{"始点", "終点", "中心1", "中心2", "直径",
                                                            "半径", "変位", "座標", "ｺｰﾄﾞ/ﾘﾌｧﾚﾝｽ"};

// The rows the palette shows for an operation in the modify kind.
std::vector<int16_t> Shown_Rows(int16_t operation) {
    // An operation not listed gives no rows, so both checks have nothing to test and the modify
    // goes ahead.
    switch (operation) {
    case Op_Straight_Move:
    case Op_Straight_Cut: return {NifStart_Index, NifEnd_Index};
    case Op_Circle:
    case Op_Circle_Cut: return {NifCenter1_Index, NifDiameter_Index};
    case Op_Arc_CCW:
    case Op_Arc_CW: return {NifStart_Index, NifEnd_Index, NifRadius_Index};
    case Op_Long_Hole: return {NifCenter1_Index, NifCenter2_Index, NifRadius_Index};
    default: return {};
    }
}

bool Row_Text_Fine(Definition& d, Services& s, Reference_Axis axis, int16_t row) {
    std::string text = s.Numerical_Input->Coordinate_Text(axis, row);
    int16_t code = Cut_Space_Check_Value(text);
    const char* x_y = axis == Reference_Axis::X ? "X" : "Y";
    Check_NumericalInputFormTextBasicLine(d, s, x_y, row, code);
    if (code == Numeric_OK) return true;
    // A size is a single number: a bad X text stops the OK and is reported without an axis, while
    // a bad Y text is let through.
    const bool size_row = row == NifDiameter_Index || row == NifRadius_Index;
    if (size_row && axis == Reference_Axis::Y) return true;  // the hidden Y box
    std::string position = Row_Names[static_cast<std::size_t>(row)];
    if (!size_row) position += axis == Reference_Axis::X ? "(X座標)" : "(Y座標)";
    Numerical_Error_Message(d, s, position, code);
    return false;
}

Coordinates_Type Row_Point(Definition& d, Services& s, int16_t row) {
    return {Change_NumericalInputFormTextBasicLine_To_Single(d, s, "X", row),
            Change_NumericalInputFormTextBasicLine_To_Single(d, s, "Y", row)};
}

bool Rows_On_Work(Definition& d, Services& s, const std::vector<int16_t>& rows) {
    for (int16_t row : rows) {
        // Rows past the second centre hold no point to place. For a circle only the centre is
        // tested, not how far its diameter reaches.
        if (row > NifCenter2_Index) continue;
        const Coordinates_Type p = Row_Point(d, s, row);
        if (!Check_Data_On_Work(d, s, p.X, p.Y)) {
            Data_OnWork_Error_Message(d, s, Row_Names[static_cast<std::size_t>(row)], p.X, p.Y);
            return false;
        }
    }
    return true;
}

}  // namespace

void Palette_OK_Modify(Definition& d, Services& s) {
    Numerical_Input_Services& palette = *s.Numerical_Input;
    if (palette.ComboEdit_ListIndex() != Edit_Modify) {
        ADD_FAILURE() << "The stand-in OK edits only in the modify kind, not kind " << palette.ComboEdit_ListIndex();
        return;
    }
    const std::vector<int16_t> rows = Shown_Rows(palette.ComboOperation_ListIndex());
    for (int16_t row : rows)
        for (Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y})
            if (!Row_Text_Fine(d, s, axis, row)) return;
    if (!Rows_On_Work(d, s, rows)) return;

    if (s.Data_Files) s.Data_Files->Wait_AutoBackUp();
    // Cleared here so that the test further down sees only what the calls in between have set.
    d.Dialog_Result_Flag = false;
    if (!Modify_one_Laser_Data(d, s, d.EditGroup_code[Edit_Modify], d.EditDeleteAdjust_code[Edit_Modify]))
        Programming_Error_Message(d, s, "numerical_input_form:cmdOK_Click (03)", "",
                                  "ﾃﾞｰﾀが変形できない(Modify_one_Laser_Data=False)");

    // Neighbours are visited from the highest index down, so a removal that closes up the list
    // does not shift those still to come. With t = 5 and a counter of 7, steps 6, 4 and 3 are
    // checked; the target itself and step 0 are not passed.
    const int16_t t = d.Laser_Data_Target_Point;
    if (t + 2 < d.Laser_Data_Counter) Check_Delete_Same_Start_End(d, s, static_cast<int16_t>(t + 2));
    if (t + 1 < d.Laser_Data_Counter) Check_Delete_Same_Start_End(d, s, static_cast<int16_t>(t + 1));
    if (t - 1 > 0) Check_Delete_Same_Start_End(d, s, static_cast<int16_t>(t - 1));
    if (t - 2 > 0) Check_Delete_Same_Start_End(d, s, static_cast<int16_t>(t - 2));
    s.Parent_Object->Display_ToolBar();
    if (d.Dialog_Result_Flag) {
        palette.CoordinatesSupport(d.Laser_Data_Target_Point, "");
        d.Saved_Flag = false;
        Write_Undo_Data(d, s);
    }
    s.Parent_Object->Set_BackUpTimer_Enabled(s.Parent_Object->AutoBackUp);
    if (s.Viewers) {
        if (d.NC_Data_Indication_Flag) s.Viewers->Make_NC_Data_Display();
        if (d.Program_Debug_Flag) s.Viewers->Debug_Laser_Data();
    }
}

}  // namespace marvok::testing
