// A dialog window as the settings dialog frame sees it: a size, a state, a
// position the test can move, its owner, its raises and its caption.
#pragma once

#include <string>

#include "options/settings_dialog_frame.h"
#include "support/recording_surface.h"

namespace marvok::testing {

class Fake_Dialog_Form : public Dialog_Form {
public:
    std::string hWnd_Text() const override { return "4343"; }
    Window_State State() const override { return Form_State; }
    double Width_twip() const override { return Width; }
    double Height_twip() const override { return Height; }
    void Set_Top_twip(int32_t top) override { Top = top; }
    void Set_Left_twip(int32_t left) override { Left = left; }
    Drawing_Surface& Surface() override { return Picture; }
    int32_t Top_twip() const override { return Top; }
    int32_t Left_twip() const override { return Left; }
    void Set_Owner(bool owned) override { Owned = owned; }
    void Set_On_Top() override { ++Raised; }
    void Set_Caption(const std::string& caption) override { Caption = caption; }

    Window_State Form_State = Window_State::Normal;
    double Width = 4000;
    double Height = 3000;
    int32_t Top = 0;
    int32_t Left = 0;
    bool Owned = false;
    int Raised = 0;
    std::string Caption;
    Recording_Surface Picture;
};

}  // namespace marvok::testing
