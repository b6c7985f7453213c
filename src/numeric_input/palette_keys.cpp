// The numerical input palette's close box, its focus hint, and the keys and
// focus of its coordinate boxes: Enter moves on, Esc restores the text the
// box had on focus, the key filter keeps numbers only, and a box may be
// emptied on focus, on the first key, or take the start point. Each rule is
// gated by a switch of the main window, read at every event.
#include "common/logs/management_log.h"
#include "common/numbers/number_texts.h"
#include "common/sound/wave_sound.h"
#include "common/window_helpers.h"
#include "numeric_input/numerical_input_form.h"

namespace marvok {

namespace {

constexpr int16_t Key_Backspace = 8;
constexpr int16_t Key_Enter = 13;
constexpr int16_t Key_Escape = 27;

}  // namespace

void Numerical_Input_Form::Form_Unload(Tool_Window& window) {
    Trace_Scope trace(d_, s_, "numerical_input_form:Form_Unload", [] { return std::string("Cancel = 0"); });
    Hide_Palette_On_Close(d_, s_, display_item_, window);
    if (d_.Error_Occurred_Flag || !d_.Parent_Object_Set_Flag || s_.Parent_Object == nullptr) return;
    s_.Parent_Object->Set_Focus();
}

void Numerical_Input_Form::ShowHint_by_numerical_input_form() {
    Trace_Scope trace(d_, s_, "numerical_input_form:ShowHint_by_numerical_input_form");
    ShowHint_to_StatusBar(d_, s_, Focus_Hint_Text("数値入力を選択する", d_.ShortCutKeyFocus[1]));
}

void Numerical_Input_Form::cmdCancel_Click() {
    Trace_Scope trace(d_, s_, "numerical_input_form:cmdCancel_Click");
    if (s_.Parent_Object == nullptr) return;
    if (s_.Parent_Object->SoundOn && d_.Button_Wave_SoundOn) WavePlay(d_, s_, d_.Button_Wave_FileName, false);
    if (s_.Parent_Object->MoveFocus_by_ReturnKey_Support && view_) view_->Send_Tab();
}

bool& Numerical_Input_Form::KeyTyped_Flag(Reference_Axis axis, int16_t row) {
    auto& flags = axis == Reference_Axis::X ? X_KeyTyped_Flag : Y_KeyTyped_Flag;
    return flags[static_cast<std::size_t>(row)];
}

Numerical_Input_Form::Box_Focus_Actions Numerical_Input_Form::Box_GotFocus(Reference_Axis axis, int16_t row) {
    Box_Focus_Actions actions;
    if (row < 0 || row >= Nif_Row_Count || s_.Parent_Object == nullptr) return actions;
    const Parent_Object_Type& parent = *s_.Parent_Object;
    Undo_Value = Coordinate_Text(axis, row);
    if (parent.ClearValue_by_GotFocus_Support) Set_Text(axis, row, "");
    actions.Drop_Down = parent.ComboAutomaticDropDown_by_GotFocus_Support;
    // Only the end point takes the start point's value.
    if (Coordinate_Text(axis, row).empty() && row == NifEnd_Index && parent.SameValue_by_GotFocus_Support) {
        Set_Text(axis, row, Coordinate_Text(axis, NifStart_Index));
        actions.Select_All = true;
    }
    Changed();
    return actions;
}

void Numerical_Input_Form::Box_KeyPress(Reference_Axis axis, int16_t row, int16_t& KeyAscii) {
    if (row < 0 || row >= Nif_Row_Count || s_.Parent_Object == nullptr) return;
    const Parent_Object_Type& parent = *s_.Parent_Object;
    bool& typed = KeyTyped_Flag(axis, row);

    if (KeyAscii == Key_Enter && parent.MoveFocus_by_ReturnKey_Support) {
        if (row == NifEnd_Index && Coordinate_Text(axis, row).empty()) {
            Set_Text(axis, row, Coordinate_Text(axis, NifStart_Index));
            Changed();
        }
        if (view_) view_->Send_Tab();
        KeyAscii = 0;
        return;
    }
    if (KeyAscii == Key_Escape && parent.UndoValue_by_EscKey_Support) {
        Set_Text(axis, row, Undo_Value);
        typed = false;
        Changed();
        return;
    }
    if (KeyAscii == Key_Backspace) return;

    if (parent.NumericalInputForm_Key_Support && !Check_Key(KeyAscii)) return;
    if (typed) return;
    // The first key since the focus came replaces the old value.
    if (parent.ClearValue_by_AnyKey_after_GotFocus_Support) {
        Set_Text(axis, row, "");
        Changed();
    }
    typed = true;
}

void Numerical_Input_Form::Box_LostFocus(Reference_Axis axis, int16_t row) {
    if (row < 0 || row >= Nif_Row_Count) return;
    KeyTyped_Flag(axis, row) = false;
    Changed();
}

}  // namespace marvok
