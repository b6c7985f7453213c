// A palette window's place and size in twips, as the settings keep them.
// The place is its client area's top-left corner, read and given the same
// way whatever frame the window manager draws; the outer size is the inner
// size plus the border the palette's frame is designed with, so that what
// is read back is what was given.
#pragma once

#include <QWidget>

#include "common/ports/palette_services.h"
#include "common/ui/qt_form_window.h"

namespace marvok {

float Palette_Measure_twip(const QWidget& window, Form_Measure measure, int non_client_width_twip,
                           int non_client_height_twip);
// Moves the window (Top or Left); a size measure is left to the caller.
void Set_Palette_Position_twip(QWidget& window, Form_Measure measure, float twips);
// Resizes a sizable window so that its outer Width or Height is as given.
void Set_Palette_Size_twip(QWidget& window, Form_Measure measure, float twips, int non_client_width_twip,
                           int non_client_height_twip);

// The palettes' own font, a small proportional Japanese gothic, given to a
// palette window and so to its controls.
void Use_Palette_Font(QWidget& window);
// The boxes' font: a fixed-pitch gothic at 9.75 points (13 pixels on a
// 96-dpi screen, where a pixel is 15 twips).
void Use_Palette_Box_Font(QWidget& box);

}  // namespace marvok
