/*
 * Computes where an operation's option controls stand and handles the palette's keys, stacking and
 * closing. The layout is a free function that reads which rows are visible from
 * Operation_Option_Values and holds no state. Key handlers try the Enter rule first, then write
 * choices back into the same values, whose listener can refresh the window.
 */
#include "numeric_input/operation_option_form.h"

#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/window_helpers.h"

namespace marvok {

namespace design = operation_option_design;

namespace {

constexpr int16_t Key_Enter = 13;
constexpr int16_t Key_Escape = 27;
// Vertical distance in twips from one label-and-list pair to the next.
constexpr int Row_Pitch = 600;

}  // namespace

// Operation 1 uses three rows: lists at 450, 1050 and 1650, feed box at 2250, frame 600 * 4 + 285
// = 2685, window 3345. Operation 0 uses two rows and no feed box: frame 1485, window 2145.
Option_Frame_Layout Lay_Out_Option_Frame(const Operation_Option_Values& values, int16_t operation) {
    Option_Frame_Layout layout;
    if (operation < 0 || operation >= Option_Operation_Count) return layout;
    int n = 0;
    // Counting is enough because the used slots of an operation come first, so layout row r is
    // also slot r.
    for (int16_t slot = 0; slot < 3; ++slot)
        if (values.Visible(static_cast<int16_t>(3 * operation + slot))) ++n;
    layout.Used_Rows = n;
    for (int r = 0; r < n; ++r) {
        layout.Label_Top[static_cast<std::size_t>(r)] = 240 + Row_Pitch * r;
        layout.List_Top[static_cast<std::size_t>(r)] = 450 + Row_Pitch * r;
    }
    // The feed row takes the place of the row after the last one.
    layout.Feed_Visible = values.TextForwardingSpeed_Visible(operation);
    layout.Feed_Top = 450 + Row_Pitch * n;
    layout.Feed_Label_Top = layout.Feed_Top + 50;
    // The feed row adds one pitch to the height, except for the straight move, which has no feed
    // box.
    const int m = operation == Op_Straight_Move ? n : n + 1;
    layout.Frame_Height = Row_Pitch * m + 285;
    // The 660 covers the frame's top offset of 120, the 435 of title bar and borders, and 105
    // below the frame.
    layout.Window_Height = layout.Frame_Height + 660;
    return layout;
}

// Rows 0 and 3 hold the side, 1, 4 and 19 the number, 5, 10 and 13 the deceleration. Other rows
// keep their choice on Escape.
bool Escape_Clears_Option(int16_t row) {
    switch (row) {
    case 0: case 1: case 3: case 4: case 5: case 10: case 13: case 19: return true;
    default: return false;
    }
}

Operation_Option_Form::Operation_Option_Form(Definition& d, Services& s, Operation_Option_Values& values)
    : d_(d), s_(s), values_(values), display_item_(s, Menu_Item::Display_Operation_option) {}

void Operation_Option_Form::Set_OnTop(bool on_top) {
    Trace_Scope trace(d_, s_, "operation_option_form:OnTop",
                      [&] { return std::string("SetOnTop = ") + Boolean_Text(on_top); });
    if (view_) view_->Place_On_Top(on_top);
    if (s_.Numerical_Input) s_.Numerical_Input->NumericalInputForm_SetAlwaysFocus();
}

void Operation_Option_Form::Form_Unload(Tool_Window& window) {
    Trace_Scope trace(d_, s_, "operation_option_form:Form_Unload", [] { return std::string("Cancel = 0"); });
    Hide_Palette_On_Close(d_, s_, display_item_, window);
    Focus_After_Palette_Close(d_, s_);
}

// Returns true when the key was used up, so the caller stops there. Zeroing KeyAscii through the
// reference is what drops the key.
bool Operation_Option_Form::Enter_Moves_On(int16_t& KeyAscii) {
    if (KeyAscii != Key_Enter || s_.Parent_Object == nullptr || !s_.Parent_Object->MoveFocus_by_ReturnKey_Support)
        return false;
    if (view_) view_->Send_Tab();
    KeyAscii = 0;
    return true;
}

void Operation_Option_Form::ComboOption_KeyPress(int16_t row, int16_t& KeyAscii) {
    if (Enter_Moves_On(KeyAscii)) return;
    // KeyAscii is left as it is, so Escape still reaches whatever handles it next.
    if (KeyAscii == Key_Escape && Escape_Clears_Option(row)) values_.Set_ListIndex(row, -1);
}

// Nothing follows the Enter rule here, so its result is not needed.
void Operation_Option_Form::TextForwardingSpeed_KeyPress(int16_t, int16_t& KeyAscii) { Enter_Moves_On(KeyAscii); }

bool Operation_Option_Form::ComboOption_GotFocus_Drops_Down() const {
    return s_.Parent_Object != nullptr && s_.Parent_Object->ComboAutomaticDropDown_by_GotFocus_Support;
}

void Operation_Option_Form::ShowHint_by_operation_option_form() {
    Trace_Scope trace(d_, s_, "operation_option_form:ShowHint_by_operation_option_form");
    ShowHint_to_StatusBar(d_, s_, Focus_Hint_Text("加工ｵﾌﾟｼｮﾝを選択する", d_.ShortCutKeyFocus[2]));
}

}  // namespace marvok
