// The about window's behaviour without its widgets: the sounds of opening and
// closing, the focus given back on closing, and the OK label's shadow, whose
// colour records whether the pointer was last over the OK labels.
#pragma once

#include "common/definition.h"
#include "common/geometry/drawing_surface.h"
#include "common/ports/services.h"

namespace marvok {

inline constexpr Colour_Value Version_Label_Colour = 0x404040;
inline constexpr Colour_Value Version_Shadow_Hover_Colour = 255;  // red

class Version_Form {
public:
    Version_Form(Definition& d, Services& s) : d_(d), s_(s) {}

    // The completion sound once the window is set up.
    void Form_Load();
    // The button sound, then the numerical input palette takes the focus
    // back when that behaviour is on. The window closes itself.
    void Version_Quit();

    // The pointer moved over the OK label or its shadow, or over the
    // window's own background. The other labels and pictures change nothing.
    void Pointer_Over_OK() { shadow_colour_ = Version_Shadow_Hover_Colour; }
    void Pointer_Over_Background() { shadow_colour_ = Version_Label_Colour; }
    Colour_Value LabOKShadow_ForeColor() const { return shadow_colour_; }

private:
    Definition& d_;
    Services& s_;
    Colour_Value shadow_colour_ = Version_Label_Colour;
};

}  // namespace marvok
