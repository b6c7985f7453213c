// The status-bar hint of a command that also has a Ctrl-key shortcut.
#pragma once

#include <cstdint>
#include <string>

namespace marvok {

struct Definition;
struct Services;

// "(" + name + ") Ctrl+" + key + "でも操作できます"; empty for a command
// without a shortcut (ShortCutKey_None) or a code that is no printable
// character.
std::string Shortcut_Hint_Text(const std::string& command_name, int16_t shortcut_code);

// Shows that hint in the status bar (while hints are on); a command without
// a shortcut leaves the bar as it is.
void Show_Shortcut_Hint(Definition& d, Services& s, const std::string& command_name, int16_t shortcut_code);

}  // namespace marvok
