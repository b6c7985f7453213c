// The edit-kind and operation choices of the numerical input palette: each
// re-lays the palette, mirrors the choice in the main toolbar's Edit and
// Operation groups and enables the option lists; the edit kind also refills
// the rows from the step being edited.
#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "engine/view/selection.h"
#include "numeric_input/numerical_input_form.h"

namespace marvok {

namespace {

constexpr uint32_t Upper_Half = 0xFFFF0000u;
constexpr uint32_t Lower_Half = 0x0000FFFFu;

// The pressed bit of button `index` of a group of `count` buttons; none for
// an index outside the group.
uint32_t Pressed_Bit(int16_t index, int count) { return index >= 0 && index < count ? 1u << index : 0u; }

int32_t As_Mask(uint32_t value) { return static_cast<int32_t>(value); }

struct Operation_Rows {
    uint32_t Rows;
    const char* Row2_Name;  // null: row 2 keeps its name
    const char* Row8_Name;  // null: row 8 keeps its name
    bool Carries_Feed;
};

constexpr std::array<Operation_Rows, Operation_Count> Rows_Of_Operation{{
    {0x003, nullptr, nullptr, false},    // straight move
    {0x003, nullptr, nullptr, true},     // straight cut
    {0x014, "中心", nullptr, true},      // circle
    {0x023, nullptr, nullptr, true},     // arc counter-clockwise
    {0x023, nullptr, nullptr, true},     // arc clockwise
    {0x02C, "中心1", nullptr, true},     // long hole
    {0x014, "中心", nullptr, true},      // circle cut
    {0x100, nullptr, "ｺｰﾄﾞ", false},     // typed code
    {0x100, nullptr, "ﾘﾌｧﾚﾝｽ", false},  // reference text
}};

}  // namespace

void Numerical_Input_Form::Set_ComboEdit_ListIndex(int16_t index) {
    combo_edit_index_ = index;
    Changed();
    ComboEdit_Click();
}

void Numerical_Input_Form::Set_ComboOperation_ListIndex(int16_t index) {
    combo_operation_index_ = index;
    Changed();
    ComboOperation_Click();
}

void Numerical_Input_Form::ComboEdit_Click() {
    Trace_Scope trace(d_, s_, "numerical_input_form:ComboEdit_Click");
    Parent_Object_Type& parent = *s_.Parent_Object;
    const int16_t kind = combo_edit_index_;

    uint32_t frames = static_cast<uint32_t>(display_frame_code_);
    if (d_.Selected_Flag)
        frames |= DisplayFrames_Edit_Frame | DisplayFrames_Edit_List;
    else
        frames &= ~(DisplayFrames_Edit_Frame | DisplayFrames_Edit_List);

    const uint32_t operation_mask = static_cast<uint32_t>(parent.ToolBar_Mask(ToolBar_Group::Operation));
    const uint32_t edit_mask = static_cast<uint32_t>(parent.ToolBar_Mask(ToolBar_Group::Edit));
    parent.Set_ToolBar_Mask(ToolBar_Group::Edit, As_Mask((edit_mask & Upper_Half) + Pressed_Bit(kind, Edit_Kind_Count)));

    const auto enable_options = [this](bool enabled) {
        for (int16_t i = 0; i < Option_Row_Count; ++i) options_.Set_Enabled(i, enabled);
    };
    switch (kind) {
    case Edit_Delete:
        Set_DisplayFrames(As_Mask(frames & 0xEFEFFF3Fu));
        parent.Set_ToolBar_Mask(ToolBar_Group::Operation, As_Mask(operation_mask & Lower_Half));
        ComboOperation_Click();
        enable_options(false);
        break;
    case Edit_Move:
        Set_DisplayFrames(As_Mask((frames & 0xEFEFFF7Fu) | DisplayFrames_Row(NifDisplacement_Index)));
        parent.Set_ToolBar_Mask(ToolBar_Group::Operation, As_Mask(operation_mask & Lower_Half));
        enable_options(false);
        Request_Focus(Reference_Axis::X, NifDisplacement_Index);
        break;
    case Edit_Modify:
    case Edit_Insert:
        Set_DisplayFrames(As_Mask((frames & 0xFFFFFF3Fu) | 0x30100000u));
        // In drawing-view mode the insert leaves the operation buttons'
        // enabled state to that mode.
        if (kind == Edit_Modify || parent.ToolBarModeDesign())
            parent.Set_ToolBar_Mask(ToolBar_Group::Operation, As_Mask(operation_mask | Upper_Half));
        ComboOperation_Click();
        enable_options(true);
        break;
    case Edit_File_Insert:
        Set_DisplayFrames(As_Mask((frames & 0xEFEFFFBFu) | DisplayFrames_Row(NifCoordinates_Index)));
        parent.Set_ToolBar_Mask(ToolBar_Group::Operation, As_Mask(operation_mask & Lower_Half));
        enable_options(false);
        Request_Focus(Reference_Axis::X, NifCoordinates_Index);
        break;
    default:
        Programming_Error_Message(d_, s_, Checkpoint_Label("numerical_input_form:ComboEdit_Click", 1), "",
                                  "ComboEdit.ListIndexの設定");
        return trace.Exit();
    }

    Display_operation_arrangements();
    const bool selected = parent.Trace_Search_Selected();
    if (selected && parent.ToolBarModeDesign()) Move_Display_Selected_Laser_Data(d_, s_, "this");
    CoordinatesSupport(d_.Laser_Data_Target_Point, "");
    if (d_.Program_Debug_Flag && s_.Viewers) s_.Viewers->Debug_Laser_Data();
}

void Numerical_Input_Form::ComboOperation_Click() {
    Trace_Scope trace(d_, s_, "numerical_input_form:ComboOperation_Click");
    Parent_Object_Type& parent = *s_.Parent_Object;
    const int16_t op = combo_operation_index_;

    uint32_t frames = static_cast<uint32_t>(display_frame_code_);
    frames = (frames & ~0x13Fu) | DisplayFrames_Operation_Frame;
    const uint32_t operation_mask = static_cast<uint32_t>(parent.ToolBar_Mask(ToolBar_Group::Operation));
    parent.Set_ToolBar_Mask(ToolBar_Group::Operation,
                            As_Mask((operation_mask & Upper_Half) + Pressed_Bit(op, Operation_Count)));

    if (op < 0 || op >= Operation_Count) {
        Programming_Error_Message(d_, s_, Checkpoint_Label("numerical_input_form:ComboOperation_Click", 1), "",
                                  "ComboOperation.ListIndexの設定");
        return trace.Exit();
    }
    const Operation_Rows& rows = Rows_Of_Operation[static_cast<std::size_t>(op)];
    // The row is renamed before the layout shows it.
    if (rows.Row2_Name) {
        frame_name_[NifCenter1_Index] = rows.Row2_Name;
        frame_caption_[NifCenter1_Index] = std::string(rows.Row2_Name) + "[㎜]";
    }
    if (rows.Row8_Name) {
        frame_name_[NifCodeReferenceDirect_Index] = rows.Row8_Name;
        frame_caption_[NifCodeReferenceDirect_Index] = rows.Row8_Name;
    }
    Set_DisplayFrames(As_Mask(frames | rows.Rows));
    d_.Operation_Changed_Flag = rows.Carries_Feed;

    options_.Set_OptionWithOperation(d_, s_, op);
    Display_operation_arrangements();
    if (d_.Program_Debug_Flag && s_.Viewers) s_.Viewers->Debug_Laser_Data();
}

}  // namespace marvok
