// The numerical input palette's design and its layout word DisplayFrames:
// which controls are shown or enabled, and how the shown ones stack from top
// to bottom. Positions and sizes are twips inside each control's container.
#pragma once

#include <array>
#include <cstdint>

#include "common/ports/palette_services.h"

namespace marvok {

// Bits of DisplayFrames.
inline constexpr uint32_t DisplayFrames_Edit_Frame = 0x80000000u;      // bit 31: FrameEdit shown
inline constexpr uint32_t DisplayFrames_Edit_List = 0x40000000u;       // bit 30: ComboEdit enabled
inline constexpr uint32_t DisplayFrames_Operation_Frame = 0x20000000u; // bit 29: frameOperation shown
inline constexpr uint32_t DisplayFrames_Operation_List = 0x10000000u;  // bit 28: ComboOperation enabled
inline constexpr uint32_t DisplayFrames_Cancel = 0x08000000u;          // bit 27: cmdCancel shown
inline constexpr uint32_t DisplayFrames_OK = 0x04000000u;              // bit 26: cmdOK shown
inline constexpr uint32_t DisplayFrames_Rows_Enabled = 0x00100000u;    // bit 20: rows 0-5 enabled
inline constexpr uint32_t DisplayFrames_Row(int row) { return 1u << row; }  // bits 0-8: row shown

namespace numerical_input_design {
inline constexpr int Client_Width = 4095;
inline constexpr int Frame_Left = 120, Frame_Width = 3855, Frame_Height = 615;
inline constexpr int List_Left = 240, List_Top = 240, List_Width = 3495, List_Height = 300;
inline constexpr int LabX_Left = 120, LabY_Left = 1980, Label_Top = 280, Label_Width = 135, Label_Height = 255;
inline constexpr int X_Left = 240, Y_Left = 2100, Box_Top = 210, Box_Width = 1635, Box_Height = 315;
inline constexpr int Wide_Box_Width = 3435;  // X(8), the typed code or reference text
inline constexpr int Cancel_Left = 760, OK_Left = 2620, Button_Width = 1215, Button_Height = 285;
inline constexpr int First_Top = 60, Gap = 45, Button_Gap = 60;
// Title bar and borders of the fixed window frame, included in Height.
inline constexpr int Non_Client_Height = 435;
}  // namespace numerical_input_design

// Top and shown state of one stacked control; a hidden control has no Top
// of its own (0) and keeps wherever it stood.
struct Stacked_Place {
    int32_t Top = 0;
    bool Visible = false;
    bool operator==(const Stacked_Place&) const = default;
};

struct Numerical_Input_Layout {
    Stacked_Place FrameEdit;
    bool ComboEdit_Enabled = false;
    Stacked_Place frameOperation;
    bool ComboOperation_Enabled = false;
    std::array<Stacked_Place, Nif_Row_Count> Frame{};
    // Frame(i), labX(i), labY(i), X(i) and Y(i) enabled.
    std::array<bool, Nif_Row_Count> Row_Enabled{};
    Stacked_Place cmdCancel;
    Stacked_Place cmdOK;
    // The window's outer height; its client area is 435 twips less.
    int32_t Height = 0;
    bool operator==(const Numerical_Input_Layout&) const = default;
};

// The layout a DisplayFrames code gives. Rows 6-8 are never disabled; the
// buttons share one line and take the OK button's height even when only
// Cancel is shown.
Numerical_Input_Layout Lay_Out_Numerical_Input(int32_t display_frame_code);

}  // namespace marvok

namespace marvok::numerical_input_design {

// Designed captions and tool tips of the rows; rows 2 and 8 change their
// caption with the operation.
inline constexpr std::array<const char*, Nif_Row_Count> Row_Captions{
    "始点[㎜]", "終点[㎜]", "中心1[㎜]", "中心2[㎜]", "直径[㎜]", "半径[㎜]", "変位[㎜]", "座標[㎜]", "ｺｰﾄﾞ/ﾘﾌｧﾚﾝｽ"};
inline constexpr std::array<const char*, Nif_Row_Count> Row_Tool_Tips{
    "加工の始点", "加工の終点", "加工の中心", "加工の中心", "加工の直径",
    "加工の半径", "移動距離",   "加工ﾌｧｲﾙを挿入する位置", "ｺｰﾄﾞまたはﾘﾌｧﾚﾝｽを直接入力"};
inline constexpr const char* Caption = "数値入力";
inline constexpr const char* Edit_Caption = "編集";
inline constexpr const char* Edit_Tool_Tip = "編集方法";
inline constexpr const char* Operation_Caption = "加工種類";
inline constexpr const char* Operation_Tool_Tip = "加工方法";
inline constexpr const char* Cancel_Caption = "ｷｬﾝｾﾙ";
inline constexpr const char* Cancel_Tool_Tip = "設定をｷｬﾝｾﾙ";
inline constexpr const char* OK_Caption = "OK";
inline constexpr const char* OK_Tool_Tip = "入力･編集を確定";

}  // namespace marvok::numerical_input_design
