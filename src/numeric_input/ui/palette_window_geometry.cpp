/*
 * Converts between a palette window's pixels and the twips its settings use. Reading adds the
 * designed border to the inner size and setting subtracts it again, while positions refer to the
 * client area both ways. Each setter changes one measure and keeps the other as the window has it.
 */
#include "numeric_input/ui/palette_window_geometry.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

#include "common/ui/image_surface.h"
#include "common/ui/qt_form_window.h"

namespace marvok {

namespace {

constexpr int Window_Font_Pixel_Size = 12;
constexpr int Box_Font_Pixel_Size = 13;

// The given families go in front and the widget's former ones stay behind them as fallbacks. The
// pixel size replaces any point size.
void Use_Font(QWidget& widget, const QStringList& families, int pixel_size) {
    QFont f = widget.font();
    f.setFamilies(families + f.families());
    f.setPixelSize(pixel_size);
    widget.setFont(f);
}

// Clamping first keeps the rounded result well inside int. At 15 twips a pixel, 100 twips become 7
// pixels and -100 become -7.
int Pixels_Of(float twips) {
    return static_cast<int>(std::lround(static_cast<double>(std::clamp(twips, -1.0e8f, 1.0e8f)) / Twips_Per_Pixel));
}

}  // namespace

float Palette_Measure_twip(const QWidget& window, Form_Measure measure, int non_client_width_twip,
                           int non_client_height_twip) {
    // The place is the client area's and the size the inner size plus the
    // palette's own border, whatever frame the window manager draws, so
    // that a place or size read back and given again at the next start
    // stays the same.
    const QPoint place = Client_Position(window);
    switch (measure) {
    case Form_Measure::Top: return static_cast<float>(Twips_Of_Pixels(place.y()));
    case Form_Measure::Left: return static_cast<float>(Twips_Of_Pixels(place.x()));
    case Form_Measure::Height: return static_cast<float>(Twips_Of_Pixels(window.height()) + non_client_height_twip);
    case Form_Measure::Width: break;
    }
    return static_cast<float>(Twips_Of_Pixels(window.width()) + non_client_width_twip);
}

// Width and Height match neither test, so they leave the window where it is.
void Set_Palette_Position_twip(QWidget& window, Form_Measure measure, float twips) {
    const int pixels = Pixels_Of(twips);
    const QPoint place = Client_Position(window);
    if (measure == Form_Measure::Top) Move_Client_To(window, {place.x(), pixels});
    if (measure == Form_Measure::Left) Move_Client_To(window, {pixels, place.y()});
}

// With a border of 90, a width of 3090 gives (3090 - 90) / 15 = 200 pixels, which reads back as
// 3090. A size no larger than the border ends at 1 pixel, and Top and Left change nothing.
void Set_Palette_Size_twip(QWidget& window, Form_Measure measure, float twips, int non_client_width_twip,
                           int non_client_height_twip) {
    if (measure == Form_Measure::Width)
        window.resize(std::max(Pixels_Of(twips - static_cast<float>(non_client_width_twip)), 1), window.height());
    if (measure == Form_Measure::Height)
        window.resize(window.width(), std::max(Pixels_Of(twips - static_cast<float>(non_client_height_twip)), 1));
}

void Use_Palette_Font(QWidget& window) {
    Use_Font(window, {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")}, Window_Font_Pixel_Size);
}

void Use_Palette_Box_Font(QWidget& box) {
    Use_Font(box, {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")}, Box_Font_Pixel_Size);
}

}  // namespace marvok
