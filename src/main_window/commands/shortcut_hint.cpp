/*
 * Tells the operator in the status bar which Ctrl key runs a command; an empty text from the
 * builder is the signal to leave the bar alone.
 */
#include "main_window/commands/shortcut_hint.h"

#include "common/definition.h"
#include "common/window_helpers.h"

namespace marvok {

std::string Shortcut_Hint_Text(const std::string& command_name, int16_t shortcut_code) {
    if (shortcut_code == ShortCutKey_None || shortcut_code <= 32 || shortcut_code >= 127) return {};
    // Code 83 with the name X gives "(X) Ctrl+Sでも操作できます".
    return "(" + command_name + ") Ctrl+" + std::string(1, static_cast<char>(shortcut_code)) + "でも操作できます";
}

void Show_Shortcut_Hint(Definition& d, Services& s, const std::string& command_name, int16_t shortcut_code) {
    const std::string hint = Shortcut_Hint_Text(command_name, shortcut_code);
    if (!hint.empty()) ShowHint_to_StatusBar(d, s, hint);
}

}  // namespace marvok
