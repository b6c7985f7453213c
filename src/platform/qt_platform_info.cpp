/*
 * Answers questions about screen areas and colour depth from Qt, with a fallback for when no GUI
 * application exists.
 */
#include "platform/qt_platform_info.h"

#include <QGuiApplication>
#include <QScreen>

#include "common/ui/image_surface.h"

namespace marvok {

std::vector<Screen_Area_twip> Qt_Platform_Info::Available_Screen_Areas() const {
    std::vector<Screen_Area_twip> areas;
    if (!qGuiApp) return areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect r = screen->availableGeometry();
        // At 15 twips to a pixel, a width of 1920 becomes 28800.
        const double scale = Twips_Per_Pixel;
        areas.push_back({r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale});
    }
    return areas;
}

int Qt_Platform_Info::Display_Colour_Bits() const {
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    // Without a screen the base class answers.
    return screen ? screen->depth() : Linux_Platform_Info::Display_Colour_Bits();
}

}  // namespace marvok
