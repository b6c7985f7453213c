// The palette windows as the main window loads, owns and unloads them. The
// palettes' implementation creates each window on loading (hidden) and
// destroys it on unloading.
#pragma once

#include <QWidget>

#include "common/ports/palette_services.h"
#include "common/tool_window_switch.h"

namespace marvok {

class Palette_Windows {
public:
    virtual ~Palette_Windows() = default;
    virtual void Load_Palette(Palette_Form form) = 0;
    virtual void Unload_Palette(Palette_Form form) = 0;
    // The window, or nullptr while the palette is not loaded.
    virtual QWidget* Palette_Widget(Palette_Form form) const = 0;
    // The palette as the Display menu's switch shows and hides it; nullptr
    // while not loaded.
    virtual Tool_Window* Palette_Tool_Window(Palette_Form form) = 0;
};

}  // namespace marvok
