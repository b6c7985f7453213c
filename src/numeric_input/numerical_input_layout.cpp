/*
 * Turns the bits of one code into a top-to-bottom stack: a running position starts at the first
 * top, and each shown frame or button line takes it and moves it on, so a hidden one leaves no
 * hole.
 */
#include "numeric_input/numerical_input_layout.h"

#include <cmath>

namespace marvok {

namespace design = numerical_input_design;

namespace {

// The running position is a 16-bit integer; each sum is formed in floating
// point and stored back rounded.
int16_t Advance(int16_t y, double by) { return static_cast<int16_t>(std::nearbyint(static_cast<double>(y) + by)); }

}  // namespace

Numerical_Input_Layout Lay_Out_Numerical_Input(int32_t display_frame_code) {
    // Unsigned, so bit 31, which makes the int32_t code negative, is tested like the others.
    const uint32_t code = static_cast<uint32_t>(display_frame_code);
    const auto bit = [code](uint32_t mask) { return (code & mask) != 0; };
    Numerical_Input_Layout layout;
    int16_t y = design::First_Top;

    if (bit(DisplayFrames_Edit_Frame)) {
        layout.FrameEdit = {design::First_Top, true};
        y = Advance(design::First_Top, design::Frame_Height + design::Gap);
    }
    layout.ComboEdit_Enabled = bit(DisplayFrames_Edit_List);
    if (bit(DisplayFrames_Operation_Frame)) {
        layout.frameOperation = {y, true};
        y = Advance(y, design::Frame_Height + design::Gap);
    }
    layout.ComboOperation_Enabled = bit(DisplayFrames_Operation_List);
    for (int i = 0; i < Nif_Row_Count; ++i) {
        if (!bit(DisplayFrames_Row(i))) continue;
        layout.Frame[static_cast<std::size_t>(i)] = {y, true};
        y = Advance(y, design::Frame_Height + design::Gap);
    }
    // Set for hidden rows too: enabling does not depend on the row being shown.
    for (int i = 0; i < Nif_Row_Count; ++i)
        layout.Row_Enabled[static_cast<std::size_t>(i)] = i > NifRadius_Index || bit(DisplayFrames_Rows_Enabled);

    const bool buttons = bit(DisplayFrames_OK) || bit(DisplayFrames_Cancel);
    if (buttons) y = Advance(y, design::Button_Gap);
    if (bit(DisplayFrames_Cancel)) layout.cmdCancel = {y, true};
    if (bit(DisplayFrames_OK)) layout.cmdOK = {y, true};
    if (buttons) y = Advance(y, design::Button_Height + design::Gap);
    // y already holds the gap below the last control. With both upper frames, rows 0 and 1 and OK,
    // the tops are 60, 720, 1380, 2040 and 2760; y ends at 3090 and Height is 3525.
    layout.Height = y + design::Non_Client_Height;
    return layout;
}

}  // namespace marvok
