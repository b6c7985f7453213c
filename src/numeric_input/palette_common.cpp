#include "numeric_input/palette_common.h"

namespace marvok {

void Hide_Palette_On_Close(Definition& d, Services& s, Display_Menu_Check& item, Tool_Window& palette) {
    if (s.Parent_Object) s.Parent_Object->Set_Menu_Checked(item.Item(), false);
    d.Tool_Window_Switch.Set_TargetMenuItem(d, s, &item);
    d.Tool_Window_Switch.Set_TargetForm(d, s, &palette);
    d.Tool_Window_Switch.ChkMenuDispForm(d, s);
}

void Focus_After_Palette_Close(Definition&, Services& s) {
    if (s.Parent_Object == nullptr || s.Numerical_Input == nullptr) return;
    if (s.Parent_Object->Main_Window_State() == Window_State::Minimized) return;
    s.Numerical_Input->NumericalInputForm_SetAlwaysFocus();
}

std::string Focus_Hint_Text(const std::string& what, int16_t key_code) {
    // The key's character as the runtime's Chr gives it for a plain
    // character code; a code that names no character shows nothing.
    std::string key;
    if (key_code >= 32 && key_code <= 126) key = std::string(1, static_cast<char>(key_code));
    return "(" + what + ") Ctrl+" + key + "でもﾌｫｰｶｽを移すことができます";
}

}  // namespace marvok
