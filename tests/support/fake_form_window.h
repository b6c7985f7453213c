// A dialog as the window helpers see it: a size, a state, the position it
// was given, and a recording surface to draw on.
#pragma once

#include <optional>
#include <string>

#include "common/window_helpers.h"
#include "support/recording_surface.h"

namespace marvok::testing {

class Fake_Form_Window : public Form_Window {
public:
    std::string hWnd_Text() const override { return Handle; }
    Window_State State() const override { return Form_State; }
    double Width_twip() const override { return Width; }
    double Height_twip() const override { return Height; }
    void Set_Top_twip(int32_t top) override { Top = top; }
    void Set_Left_twip(int32_t left) override { Left = left; }
    Drawing_Surface& Surface() override { return Picture; }

    std::string Handle = "4242";
    Window_State Form_State = Window_State::Normal;
    double Width = 4000;
    double Height = 3000;
    std::optional<int32_t> Top;
    std::optional<int32_t> Left;
    Recording_Surface Picture;
};

}  // namespace marvok::testing
