// The option palette "加工ｵﾌﾟｼｮﾝ" as a model: its frames' layout, its stacking
// and close, the keys of its lists and feed-speed boxes, and its focus hint.
// The values it shows live in Operation_Option_Values; a window shows both.
#pragma once

#include <array>
#include <cstdint>

#include "common/definition.h"
#include "common/ports/services.h"
#include "numeric_input/operation_option_values.h"
#include "numeric_input/palette_common.h"

namespace marvok {

namespace operation_option_design {
inline constexpr const char* Caption = "加工ｵﾌﾟｼｮﾝ";
inline constexpr const char* Tool_Tip = "加工方法の詳細を設定";
inline constexpr const char* Escape_Tool_Tip = "Escｷｰでｸﾘｱ";
inline constexpr const char* Feed_Caption = "切削送り速度";
inline constexpr const char* Feed_Tool_Tip = "切削送り速度を10進数値で設定";
inline constexpr const char* Feed_Caption_Tool_Tip = "切削送り速度を10進数で設定";
// The window's outer width; its frame adds 45 twips on each side, and its
// title bar and borders 435 twips to the height (as for the numerical
// input palette's fixed frame).
inline constexpr int Window_Width = 3345;
inline constexpr int Non_Client_Width = 90, Non_Client_Height = 435;
inline constexpr int Frame_Left = 120, Frame_Top = 120, Frame_Width = 3015;
inline constexpr int Label_Left = 120, Label_Width = 2295, Label_Height = 255;
inline constexpr int List_Left = 240, List_Width = 2655, List_Height = 300;
inline constexpr int Feed_Left = 1320, Feed_Width = 1545, Feed_Height = 300;
inline constexpr int Feed_Label_Left = 120, Feed_Label_Width = 1095, Feed_Label_Height = 255;
}  // namespace operation_option_design

// Where the controls of one operation's frame stand, in twips inside the
// frame, and the height of the frame and of the window showing it.
struct Option_Frame_Layout {
    int Used_Rows = 0;
    std::array<int, 3> Label_Top{};
    std::array<int, 3> List_Top{};
    bool Feed_Visible = false;
    int Feed_Top = 0;
    int Feed_Label_Top = 0;
    int Frame_Height = 0;
    int Window_Height = 0;  // outer
    bool operator==(const Option_Frame_Layout&) const = default;
};

// The layout of operation 0-6's frame (its used rows as the values hold
// them); any other operation gives an empty layout.
Option_Frame_Layout Lay_Out_Option_Frame(const Operation_Option_Values& values, int16_t operation);

// The lists whose choice Escape removes: compensation side and number, and
// automatic deceleration.
bool Escape_Clears_Option(int16_t row);

class Operation_Option_Form {
public:
    Operation_Option_Form(Definition& d, Services& s, Operation_Option_Values& values);

    Operation_Option_Values& Values() { return values_; }

    // Top or bottom of the window order; then the numerical input palette
    // takes the focus when its rule allows.
    void Set_OnTop(bool on_top);
    // The close box: hidden, its Display item unchecked; the numerical input
    // palette takes the focus unless the main window is minimised.
    void Form_Unload(Tool_Window& window);

    // Enter moves on (with the main window's switch) and is dropped; Escape
    // removes the choice of the lists that may be empty, and goes on.
    void ComboOption_KeyPress(int16_t row, int16_t& KeyAscii);
    void TextForwardingSpeed_KeyPress(int16_t operation, int16_t& KeyAscii);
    // Whether a list opens when it gets the focus.
    bool ComboOption_GotFocus_Drops_Down() const;
    // The status-bar hint naming the palette's focus shortcut.
    void ShowHint_by_operation_option_form();

    void Set_View(Palette_View* view) { view_ = view; }

private:
    bool Enter_Moves_On(int16_t& KeyAscii);

    Definition& d_;
    Services& s_;
    Operation_Option_Values& values_;
    Palette_View* view_ = nullptr;
    Display_Menu_Check display_item_;
};

}  // namespace marvok
