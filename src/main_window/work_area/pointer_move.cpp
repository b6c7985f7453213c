/*
 * Turns each pointer move into a position in millimetres, shows it, and looks for what lies
 * beneath: first the drawn steps, then the origin, then the X lines and last the Y lines, where
 * the first hit ends the search. A hit is kept in the target members, the popup state and the tool
 * tip. The popup's reference-line command works from the line remembered there, so a move over a
 * line has to come before it. A right press runs the move handling again for the same reason.
 */
#include "main_window/work_area/pointer_move.h"

#include <algorithm>
#include <cmath>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_texts.h"
#include "common/window_helpers.h"
#include "common/geometry/work_area_units.h"
#include "engine/view/step_hit_test.h"

namespace marvok {

namespace {

float Floor_Thousandth(double x) { return static_cast<float>(std::floor((x + 0.0005) * 1000.0) / 1000.0); }

// Both ends count as inside, so a pointer exactly one tolerance away still hits.
bool Within(float value, float line, float tolerance) { return line - tolerance <= value && value <= line + tolerance; }

// Index 1 is the centre line and the auxiliary lines are numbered from 1 after it, so index 3 on X
// reads "X 補助線2".
std::string Line_Tip(const char* axis, int16_t index) {
    if (index == 1) return std::string(axis) + " " + "中心線";
    return std::string(axis) + " " + "補助線" + std::to_string(index - 1);
}

}  // namespace

// PicPicture_MouseMove builds the same layout by itself, so a change of format concerns both
// places.
std::string Mouse_Readout(const char* axis, float mm) {
    return std::string(axis) + " = " + Numerical_To_String(mm) + " [㎜]";
}

// The work-area conversions, without their 16-bit limit: a work area of up
// to 2000 mm runs past 32767 twips, and the pointer may go anywhere on it
// without a range warning at every move.
float Work_Area_Pointer::To_mm_X(double twip) const {
    // The result is measured from the origin, not from the picture's edge: at 40 twips per
    // millimetre with the origin at 10 mm, 1000 twips give 25 - 10 = 15 mm.
    return Floor_Thousandth(static_cast<double>(static_cast<float>(twip)) / d_.Twip_per_mm -
                            static_cast<double>(d_.Origin_mm.X));
}

// Twips count down from the top while millimetres count up from the bottom, hence the subtraction
// from the height: at height 4000, 40 twips per millimetre and origin 10, 1000 twips give 75 - 10
// = 65 mm.
float Work_Area_Pointer::To_mm_Y(double twip) const {
    return Floor_Thousandth((Picture_Height() - static_cast<double>(static_cast<float>(twip))) / d_.Twip_per_mm -
                            static_cast<double>(d_.Origin_mm.Y));
}

double Work_Area_Pointer::Picture_Height() const {
    return s_.Parent_Object ? static_cast<double>(s_.Parent_Object->Picture_Height_twip()) : 0.0;
}

// Converts the rounded millimetres back to twips and replaces a coordinate beyond an edge by that
// edge's own value, so both coordinates must be set first. With width 4000, 40 twips per
// millimetre and origin 10, a pointer at 4200 reads 95 mm and is held at 90 mm.
void Work_Area_Pointer::Keep_On_Picture() {
    const double width = s_.Parent_Object ? s_.Parent_Object->Picture_Width_twip() : 0;
    const double height = Picture_Height();
    // Whole twips are compared, so the small error left by rounding to thousandths does not count
    // as leaving the picture.
    const auto twips = [](double value) { return std::round(static_cast<double>(static_cast<float>(value))); };
    const double x = twips((static_cast<double>(d_.Origin_mm.X) + MousePointer_mm.X) * d_.Twip_per_mm);
    if (x < 0) MousePointer_mm.X = To_mm_X(0);
    else if (x > width) MousePointer_mm.X = To_mm_X(std::nearbyint(width));
    const double y = twips(height - (static_cast<double>(d_.Origin_mm.Y) + MousePointer_mm.Y) * d_.Twip_per_mm);
    if (y < 0) MousePointer_mm.Y = To_mm_Y(0);
    else if (y > height) MousePointer_mm.Y = To_mm_Y(std::nearbyint(height));
}

void Work_Area_Pointer::Show_Tool_Tip(const std::string& text) {
    // An unchanged text is not set again, since this runs on every move.
    if (s_.Tool_Tip && s_.Tool_Tip->ShowToolTip() != text) s_.Tool_Tip->Set_ShowToolTip(text);
}

void Work_Area_Pointer::PicPicture_MouseMove(float x_twip, float y_twip) {
    // Runs on every move: no trace lines, which would flood the log.
    MousePointer_mm.X = To_mm_X(std::floor(static_cast<double>(x_twip)));
    MousePointer_mm.Y = To_mm_Y(std::floor(static_cast<double>(y_twip)));
    Keep_On_Picture();

    const std::string x_text = Numerical_To_String(MousePointer_mm.X);
    const std::string y_text = Numerical_To_String(MousePointer_mm.Y);
    status_bar_.Set_Status_Panel_Text("XMouse_mm", "X = " + x_text + " [㎜]");
    status_bar_.Set_Status_Panel_Text("YMouse_mm", "Y = " + y_text + " [㎜]");
    if (s_.Numerical_Input) {
        s_.Numerical_Input->Set_XMousePointer_Text(x_text);
        s_.Numerical_Input->Set_YMousePointer_Text(y_text);
    }

    // A comment starting with "(" outlives the move; the hint text of PicPicture_Click begins that
    // way.
    const std::string comment = status_bar_.Status_Panel_Text(Comment_Panel_Key);
    if (!comment.empty() && comment[0] != '(') EraseComment_of_StatusBar(d_, s_);

    // Everything optional is switched off before the search, because the early returns below would
    // otherwise leave the previous target's items showing.
    popup_.Select_Enabled = false;
    popup_.dividedline2_Visible = popup_.BasicLine_Visible = false;
    popup_.dividedline3_Visible = popup_.Hide_DraftMode_Visible = false;
    const bool design = s_.Parent_Object == nullptr || s_.Parent_Object->ToolBarModeDesign();

    // Searching backwards from the trace point lets the later step win where steps overlap; steps
    // beyond the trace point and entry 0 are not tested.
    const int last = std::clamp<int>(d_.Laser_Data_Trace_Point, 0, static_cast<int>(d_.Laser_Data.size()) - 1);
    for (int i = last; i >= 1; --i) {
        // The hit test works on local copies, so a miss leaves the remembered target as it was.
        int16_t point = static_cast<int16_t>(i);
        int16_t operation = Target_Operation_on_MousePointer;
        if (!Check_Search_Operation_on_MousePointer(d_, s_, MousePointer_mm, point, operation)) continue;
        Target_Point_on_MousePointer = point;
        Target_Operation_on_MousePointer = operation;
        if (design) popup_.Select_Enabled = true;
        popup_.dividedline3_Visible = popup_.Hide_DraftMode_Visible = true;
        const std::size_t at = static_cast<std::size_t>(std::clamp<int>(point, 0, last));
        // The caption names the change on offer, so a hidden step gets the "show" text.
        popup_.Hide_DraftMode_Caption =
            d_.Laser_Data[at].Hide_DraftMode ? Hide_DraftMode_Show_Caption : Hide_DraftMode_Hide_Caption;
        if (design) ShowHint_to_StatusBar(d_, s_, "右ｸﾘｯｸから選択や図面表示ﾓｰﾄﾞでの表示/非表示の切り換えができます");
        // An operation outside the name table gives an empty tip instead of an index past its end.
        const bool known = operation >= 0 && operation < Operation_Count;
        Show_Tool_Tip(known ? Operation_Names[static_cast<std::size_t>(operation)] : "");
        return;
    }

    const float t = ABS_twip_To_mm(d_, s_, d_.Mouse_Search_Range);
    const float x = MousePointer_mm.X, y = MousePointer_mm.Y;
    // Entry 0 holds the origin and must match on both axes; the line searches therefore start at
    // 1.
    if (Within(x, d_.BasicLine_mm[0].X, t) && Within(y, d_.BasicLine_mm[0].Y, t)) {
        Show_Tool_Tip("加工原点");
        return;
    }
    const auto line_found = [&](const char* axis, int16_t index) {
        // Only this axis's index is updated; the other keeps an older value, and the axis text
        // tells which one counts.
        Target_Point_on_BasicLine = axis;
        (axis[0] == 'X' ? BasicLine_Index_on_MousePointer.X : BasicLine_Index_on_MousePointer.Y) = index;
        if (design) {
            popup_.dividedline2_Visible = popup_.BasicLine_Visible = true;
            ShowHint_to_StatusBar(d_, s_, "右ｸﾘｯｸから数値入力の基準線に設定できます");
        }
        Show_Tool_Tip(Line_Tip(axis, index));
    };
    // The count is capped to stay inside the line array. X goes first, so at a crossing the X line
    // is reported.
    const int x_lines = std::min<int>(d_.BasicLineX_Counter, Max_BasicLine);
    for (int i = 1; i <= x_lines; ++i) {
        if (Within(x, d_.BasicLine_mm[static_cast<std::size_t>(i)].X, t)) return line_found("X", static_cast<int16_t>(i));
    }
    const int y_lines = std::min<int>(d_.BasicLineY_Counter, Max_BasicLine);
    for (int i = 1; i <= y_lines; ++i) {
        if (Within(y, d_.BasicLine_mm[static_cast<std::size_t>(i)].Y, t)) return line_found("Y", static_cast<int16_t>(i));
    }
    Show_Tool_Tip("");
}

bool Work_Area_Pointer::PicPicture_MouseDown(int16_t button, float x_twip, float y_twip, bool play_checked) {
    if (button != 2 || play_checked) return false;
    PicPicture_MouseMove(x_twip, y_twip);
    return true;
}

void Work_Area_Pointer::PicPicture_MouseLeave() { Show_Tool_Tip(""); }

void Work_Area_Pointer::PicPicture_Click() {
    const int16_t key = d_.ShortCutKeyFocus[0];
    // Only the printable codes 33 to 126 can be shown as a key; 70 gives "Ctrl+F".
    if (key == ShortCutKey_None || key <= 32 || key >= 127) return;
    if (s_.Parent_Object && !s_.Parent_Object->ToolBarModeDesign()) return;
    ShowHint_to_StatusBar(d_, s_,
                          "(ﾂｰﾙﾊﾞｰ/ﾒﾆｭｰにﾌｫｰｶｽを移す)  Ctrl+" + std::string(1, static_cast<char>(key)) +
                              "でもﾌｫｰｶｽを移すことができます");
}

void Work_Area_Pointer::Form_Click() {
    Trace_Scope trace(d_, s_, "Marvok:Form_Click");
    PicPicture_Click();
}

void Work_Area_Pointer::popupmnu_Graph_BasicLine_Item_Click() {
    Trace_Scope trace(d_, s_, "Marvok:popupmnu_Graph_BasicLine_Item_Click");
    if (s_.Parent_Object == nullptr) return;
    if (Target_Point_on_BasicLine == "X") {
        s_.Parent_Object->Set_ComboBasicLine_ListIndex(Reference_Axis::X, BasicLine_Index_on_MousePointer.X);
    } else if (Target_Point_on_BasicLine == "Y") {
        s_.Parent_Object->Set_ComboBasicLine_ListIndex(Reference_Axis::Y, BasicLine_Index_on_MousePointer.Y);
    } else {
        // Reached when no line has been hit yet, as the axis text is then still empty.
        Programming_Error_Message(d_, s_, Checkpoint_Label("Marvok:popupmnu_Graph_BasicLine_Item_Click", 1), "",
                                  "Target_Point_on_BasicLineの設定");
    }
}

}  // namespace marvok
