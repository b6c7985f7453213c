// A palette window's outer position and size in twips, as the settings keep
// them. The outer size is the inner size plus the border the palette's
// frame is designed with, so that what is read back is what was given.
#pragma once

#include <QWidget>

#include "common/ports/palette_services.h"

namespace marvok {

float Palette_Measure_twip(const QWidget& window, Form_Measure measure, int non_client_width_twip,
                           int non_client_height_twip);
// Moves the window (Top or Left); a size measure is left to the caller.
void Set_Palette_Position_twip(QWidget& window, Form_Measure measure, float twips);
// Resizes a sizable window so that its outer Width or Height is as given.
void Set_Palette_Size_twip(QWidget& window, Form_Measure measure, float twips, int non_client_width_twip,
                           int non_client_height_twip);
// The pixels of a twip length on the screen (15 twips to a pixel).
int Palette_Pixels(int twips);
void Set_Twip_Geometry(QWidget* widget, int left, int top, int width, int height);

}  // namespace marvok
