// One set of Ctrl-key shortcuts for the whole program, whichever window has
// the focus. Every key-down of the main window and the palettes comes here
// with its virtual key code and shift state.
#pragma once

#include <cstdint>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Shift-state bits of a key event, added together.
inline constexpr int16_t Shift_Bit_Shift = 1;
inline constexpr int16_t Shift_Bit_Ctrl = 2;
inline constexpr int16_t Shift_Bit_Alt = 4;

// Alt alone (with any key) gives the main window the focus. Ctrl alone with a
// key of the focus table moves the focus, and with a key of an action table
// runs that toolbar button's command when the button is enabled. Every call
// first clears the status-bar hint.
void ShortCutKey(Definition& d, Services& s, int16_t KeyCode, int16_t Shift);

}  // namespace marvok
