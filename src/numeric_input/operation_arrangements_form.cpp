/*
 * Keeps one 32-bit code word as the source of what the palette shows. Set_DisplayArrangements
 * stores the word and derives the text index, caption and button state from it. The constructor,
 * the list follower Display_operation_arrangements and the button handler each build a new word
 * and pass it there, so the derived fields change together. The view is told last, through
 * Changed, and reads the model back.
 */
#include "numeric_input/operation_arrangements_form.h"

#include <algorithm>

#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/sound/wave_sound.h"
#include "numeric_input/numerical_input_layout.h"

namespace marvok {

namespace design = operation_arrangements_design;

namespace {
// The text getters return references, so an index out of range needs an empty string that outlives
// the call.
const std::string No_Text;
}  // namespace

// Sizes below the minimum are raised first, and the rest follows from the raised size. An inner
// 3000 x 1000 becomes 3390 x 1535 (3510 - 120, 2000 - 465), with the button at 2295 and text boxes
// of 3150 x 815.
Arrangements_Layout Lay_Out_Arrangements(int inner_width, int inner_height) {
    Arrangements_Layout layout;
    layout.Inner_Width = std::max(inner_width, design::Min_Width - design::Non_Client_Width);
    layout.Inner_Height = std::max(inner_height, design::Min_Height - design::Non_Client_Height);
    const int outer_width = layout.Inner_Width + design::Non_Client_Width;
    // Measured from the outer width, so the right margin of 240 includes the 120 of borders. At
    // the minimum width the button ends at 2295 + 975 = 3270, level with the text box's right edge
    // at 120 + 3150.
    layout.Button_Left = outer_width - design::Button_Width - design::Button_Right_Margin;
    layout.Text_Width = layout.Inner_Width - 2 * design::Text_Left;
    // Text_Left serves as the bottom margin too.
    layout.Text_Height = layout.Inner_Height - design::Text_Top - design::Text_Left;
    return layout;
}

Operation_Arrangements_Form::Operation_Arrangements_Form(Definition& d, Services& s, Numerical_Input_Services& palette)
    : d_(d), s_(s), palette_(palette), display_item_(s, Menu_Item::Display_Operation_arrangements) {
    // No view is set yet, so the Changed call at the end of this does nothing.
    Form_Initialize();
}

void Operation_Arrangements_Form::Form_Initialize() {
    Trace_Scope trace(d_, s_, "operation_arrangements_form:Form_Initialize");
    // The top bit alone means operation side, index 0 and a disabled button.
    Set_DisplayArrangements(static_cast<int32_t>(Arrangements_Operation_Side));
}

void Operation_Arrangements_Form::Set_DisplayArrangements(int32_t code) {
    Trace_Scope trace(d_, s_, "operation_arrangements_form:DisplayArrangements",
                      [&] { return "arrangements_code = " + General_Number(code); }, "End Property");
    // The whole word is kept, including bits not decoded here, because later changes start from
    // it.
    display_arrangements_code_ = code;
    const auto bits = static_cast<uint32_t>(code);
    // Bits that name no text show none (the caller keeps to the ranges).
    if (bits & Arrangements_Operation_Side) {
        // Four bits can hold 0-15 but the texts end at 8. 0xC0000003 gives index 3 with the button
        // enabled; a low digit of 9 gives -1 and an empty caption.
        const auto k = static_cast<int16_t>(bits & Arrangements_Operation_Bits);
        shown_index_ = k < Operation_Text_Count ? k : int16_t{-1};
        label_caption_ = shown_index_ >= 0 ? Operation_Names[static_cast<std::size_t>(k)] : "";
        button_caption_ = design::To_Edit_Caption;
        button_enabled_ = (bits & Arrangements_To_Edit) != 0;
    } else {
        // The edit kind sits one hex digit higher: 0x20000020 gives index 2 with the button
        // enabled, and 0x50 gives 5, which names no text.
        const auto k = static_cast<int16_t>((bits & Arrangements_Edit_Bits) >> 4);
        shown_index_ = k < Edit_Text_Count ? k : int16_t{-1};
        label_caption_ = shown_index_ >= 0 ? Edit_Kind_Names[static_cast<std::size_t>(k)] : "";
        button_caption_ = design::To_Operation_Caption;
        button_enabled_ = (bits & Arrangements_To_Operation) != 0;
    }
    // Runs after the last derived field is set, so the view never reads a half-updated model.
    Changed();
}

// Starts from the current word, so the side picked with the button survives while both lists are
// shown. With 0x80000000, both lists shown, edit kind 2 and operation 3, the word becomes
// 0xE0000023.
void Operation_Arrangements_Form::Display_operation_arrangements() {
    Trace_Scope trace(d_, s_, "operation_arrangements_form:Display_operation_arrangements");
    auto code = static_cast<uint32_t>(display_arrangements_code_);
    const auto frames = static_cast<uint32_t>(palette_.DisplayFrames());
    if (frames & DisplayFrames_Edit_List) {
        code |= Arrangements_To_Edit;
    } else {
        code &= ~Arrangements_To_Edit;
        // Without the edit list the edit side cannot stay, so the operation side takes over.
        if (!(code & Arrangements_Operation_Side)) code |= Arrangements_Operation_Side;
    }
    if (frames & DisplayFrames_Operation_List) {
        code |= Arrangements_To_Operation;
    } else {
        code &= ~Arrangements_To_Operation;
        // Tested after the edit list, so with both lists hidden this step wins: the word ends on
        // the edit side with the button barred both ways.
        if (code & Arrangements_Operation_Side) code &= ~Arrangements_Operation_Side;
    }
    // A list without a valid choice leaves its bits as they were.
    const int16_t kind = palette_.ComboEdit_ListIndex();
    if (kind >= 0 && kind < Edit_Text_Count) code = (code & ~Arrangements_Edit_Bits) | (static_cast<uint32_t>(kind) << 4);
    const int16_t op = palette_.ComboOperation_ListIndex();
    if (op >= 0 && op < Operation_Text_Count) code = (code & ~Arrangements_Operation_Bits) | static_cast<uint32_t>(op);
    Set_DisplayArrangements(static_cast<int32_t>(code));
}

void Operation_Arrangements_Form::cmd_arrangements_Click() {
    Trace_Scope trace(d_, s_, "operation_arrangements_form:cmd_arrangements_Click");
    if (s_.Parent_Object != nullptr && s_.Parent_Object->SoundOn && d_.Button_Wave_SoundOn)
        WavePlay(d_, s_, d_.Button_Wave_FileName, false);
    // Flips the side bit and keeps both indices: 0xE0000023 shows operation text 3, 0x60000023
    // edit text 2, and a second click returns to the first.
    Set_DisplayArrangements(static_cast<int32_t>(static_cast<uint32_t>(display_arrangements_code_) ^
                                                 Arrangements_Operation_Side));
    if (s_.Numerical_Input) s_.Numerical_Input->NumericalInputForm_SetAlwaysFocus();
}

void Operation_Arrangements_Form::Form_Resize() {
    Trace_Scope trace(d_, s_, "operation_arrangements_form:Form_Resize");
    if (s_.Numerical_Input) s_.Numerical_Input->NumericalInputForm_SetAlwaysFocus();
}

void Operation_Arrangements_Form::Set_OnTop(bool on_top) {
    Trace_Scope trace(d_, s_, "operation_arrangements_form:OnTop",
                      [&] { return std::string("SetOnTop = ") + Boolean_Text(on_top); });
    if (view_) view_->Place_On_Top(on_top);
    if (s_.Numerical_Input) s_.Numerical_Input->NumericalInputForm_SetAlwaysFocus();
}

void Operation_Arrangements_Form::Form_Unload(Tool_Window& window) {
    Trace_Scope trace(d_, s_, "operation_arrangements_form:Form_Unload", [] { return std::string("Cancel = 0"); });
    Hide_Palette_On_Close(d_, s_, display_item_, window);
    Focus_After_Palette_Close(d_, s_);
}

const std::string& Operation_Arrangements_Form::operation_arrangements_Text(int16_t k) const {
    return k >= 0 && k < Operation_Text_Count ? operation_texts_[static_cast<std::size_t>(k)] : No_Text;
}

void Operation_Arrangements_Form::Set_operation_arrangements_Text(int16_t k, const std::string& text) {
    // An index out of range is dropped without telling the view.
    if (k < 0 || k >= Operation_Text_Count) return;
    operation_texts_[static_cast<std::size_t>(k)] = text;
    Changed();
}

const std::string& Operation_Arrangements_Form::edit_arrangements_Text(int16_t k) const {
    return k >= 0 && k < Edit_Text_Count ? edit_texts_[static_cast<std::size_t>(k)] : No_Text;
}

void Operation_Arrangements_Form::Set_edit_arrangements_Text(int16_t k, const std::string& text) {
    if (k < 0 || k >= Edit_Text_Count) return;
    edit_texts_[static_cast<std::size_t>(k)] = text;
    Changed();
}

// The view is optional; without one the model still changes and can be read later.
void Operation_Arrangements_Form::Changed() {
    if (view_) view_->Show_Model();
}

}  // namespace marvok
