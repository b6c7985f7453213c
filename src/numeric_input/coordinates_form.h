// The coordinates palette "座標" as a model: its four boxes' texts
// (Coordinates_Form_Texts) and its close box. It has no commands and no
// hint; putting it on top only raises or lowers its window.
#pragma once

#include "common/definition.h"
#include "common/ports/services.h"
#include "numeric_input/coordinates_form_texts.h"
#include "numeric_input/palette_common.h"

namespace marvok {

namespace coordinates_design {
inline constexpr const char* Caption = "座標";
inline constexpr const char* Laser_Caption = "現在のﾚｰｻﾞｰﾋﾞｰﾑの位置[㎜]";
inline constexpr const char* Laser_Tool_Tip = "描画されている最後のﾃﾞｰﾀまたは選択しているﾃﾞｰﾀの位置";
inline constexpr const char* Pointer_Caption = "ﾏｳｽﾎﾟｲﾝﾀの位置[㎜]";
inline constexpr const char* Pointer_Tool_Tip = "ﾏｳｽﾎﾟｲﾝﾀの位置";
inline constexpr int Client_Width = 2760, Client_Height = 1440;
inline constexpr int Frame_Left = 120, Frame_Width = 2535, Frame_Height = 615;
inline constexpr int Laser_Frame_Top = 60, Pointer_Frame_Top = 720;
inline constexpr int LabX_Left = 120, LabY_Left = 1320, Label_Top = 280, Label_Width = 135, Label_Height = 255;
inline constexpr int X_Left = 240, Y_Left = 1440, Box_Top = 240, Box_Width = 975, Box_Height = 285;
}  // namespace coordinates_design

class Coordinates_Form {
public:
    Coordinates_Form(Definition& d, Services& s, Coordinates_Form_Texts& texts);
    Coordinates_Form_Texts& Texts() { return texts_; }
    // The close box: hidden, its Display item unchecked; the numerical input
    // palette takes the focus unless the main window is minimised.
    void Form_Unload(Tool_Window& window);

private:
    Definition& d_;
    Services& s_;
    Coordinates_Form_Texts& texts_;
    Display_Menu_Check display_item_;
};

}  // namespace marvok
