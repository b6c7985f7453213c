// The menu texts that show each command's Ctrl key beside its caption, from
// the shortcut tables as they stand (the settings read, a reset, the
// shortcut dialog change them).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/definition.h"

namespace marvok {

// The caption of a menu item with its Ctrl key ("元に戻す(&U)\tCtrl+U"), or
// the caption alone for a command without one.
std::string Caption_With_Shortcut(const std::string& caption, int16_t shortcut_code);

// Every menu item a shortcut table reaches, by key, with its text.
std::vector<std::pair<std::string, std::string>> Shortcut_Menu_Texts(const Definition& d);

}  // namespace marvok
