// The system questions answered on Linux, with the screens known to Qt.
#pragma once

#include "common/ports/platform_info.h"

namespace marvok {

class Qt_Platform_Info : public Linux_Platform_Info {
public:
    // Every screen's available geometry, at 15 twips to a pixel.
    std::vector<Screen_Area_twip> Available_Screen_Areas() const override;
    // The bits per pixel of the primary screen.
    int Display_Colour_Bits() const override;
};

}  // namespace marvok
