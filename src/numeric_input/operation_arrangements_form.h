// The explanation palette "操作手順" as a model: which of its fourteen texts
// it shows (one per operation, one per edit kind), the caption naming it,
// the button that switches between the operation's and the edit kind's
// text, the size rules of its window, its stacking and close. It follows
// the numerical input palette's lists through Display_operation_arrangements.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "numeric_input/operation_arrangements.h"
#include "numeric_input/palette_common.h"

namespace marvok {

// Bits of DisplayArrangements; bits 8-28 are carried along unchanged.
inline constexpr uint32_t Arrangements_Operation_Side = 0x80000000u;  // clear: the edit kind's text
inline constexpr uint32_t Arrangements_To_Edit = 0x40000000u;         // the button may show the edit kind's
inline constexpr uint32_t Arrangements_To_Operation = 0x20000000u;    // the button may show the operation's
inline constexpr uint32_t Arrangements_Edit_Bits = 0x000000F0u;
inline constexpr uint32_t Arrangements_Operation_Bits = 0x0000000Fu;

namespace operation_arrangements_design {
inline constexpr const char* Caption = "操作手順";
inline constexpr const char* Label_Tool_Tip = "説明されている加工/編集方法";
inline constexpr const char* Button_Tool_Tip = "説明文の切り換え";
inline constexpr const char* To_Edit_Caption = "編集説明";
inline constexpr const char* To_Operation_Caption = "加工説明";
inline constexpr int Label_Left = 120, Label_Top = 180, Label_Width = 1935, Label_Height = 255;
inline constexpr int Button_Top = 120, Button_Width = 975, Button_Height = 315, Button_Right_Margin = 240;
inline constexpr int Text_Left = 120, Text_Top = 600;
inline constexpr int Min_Width = 3510, Min_Height = 2000;  // outer
// The sizable frame: 60 twips of border on each side, and the title bar
// and borders together 465 twips of the height.
inline constexpr int Non_Client_Width = 120, Non_Client_Height = 465;
}  // namespace operation_arrangements_design

// The window's controls for an inner (client) size in twips: the size the
// window snaps back to when it is smaller than the minimum, the button's
// left edge and the size of the text boxes.
struct Arrangements_Layout {
    int Inner_Width = 0;
    int Inner_Height = 0;
    int Button_Left = 0;
    int Text_Width = 0;
    int Text_Height = 0;
    bool operator==(const Arrangements_Layout&) const = default;
};
Arrangements_Layout Lay_Out_Arrangements(int inner_width, int inner_height);

inline constexpr int Operation_Text_Count = 9;
inline constexpr int Edit_Text_Count = 5;

class Operation_Arrangements_Form : public Operation_Arrangements {
public:
    // Runs the palette's initialisation: the straight move's text shown,
    // the button barred both ways. The palette's lists are read through
    // the numerical input palette given.
    Operation_Arrangements_Form(Definition& d, Services& s, Numerical_Input_Services& palette);

    // ---- What is shown -------------------------------------------------------------
    int32_t DisplayArrangements() const { return display_arrangements_code_; }
    void Set_DisplayArrangements(int32_t code);
    // The text box shown: the operation's (True) or the edit kind's, and
    // its index; -1 when the code names no text.
    bool Operation_Side() const { return (static_cast<uint32_t>(display_arrangements_code_) & Arrangements_Operation_Side) != 0; }
    int16_t Shown_Index() const { return shown_index_; }
    const std::string& Operation_Caption() const { return label_caption_; }
    const std::string& Button_Caption() const { return button_caption_; }
    bool Button_Enabled() const { return button_enabled_; }

    // ---- The texts, filled at start-up ------------------------------------------------
    const std::string& operation_arrangements_Text(int16_t k) const;
    void Set_operation_arrangements_Text(int16_t k, const std::string& text);
    const std::string& edit_arrangements_Text(int16_t k) const;
    void Set_edit_arrangements_Text(int16_t k, const std::string& text);

    // ---- Handlers ------------------------------------------------------------------------
    // Follows the numerical input palette's lists and layout word.
    void Display_operation_arrangements() override;
    // The button: shows the other side.
    void cmd_arrangements_Click();
    // After the window's size changed (it has laid itself out).
    void Form_Resize();
    void Set_OnTop(bool on_top);
    void Form_Unload(Tool_Window& window);

    void Set_View(Palette_View* view) { view_ = view; }

private:
    void Form_Initialize();
    void Changed();

    Definition& d_;
    Services& s_;
    Numerical_Input_Services& palette_;
    Palette_View* view_ = nullptr;
    Display_Menu_Check display_item_;
    int32_t display_arrangements_code_ = 0;
    int16_t shown_index_ = -1;
    std::string label_caption_;
    std::string button_caption_;
    bool button_enabled_ = false;
    std::array<std::string, Operation_Text_Count> operation_texts_{};
    std::array<std::string, Edit_Text_Count> edit_texts_{};
};

}  // namespace marvok
