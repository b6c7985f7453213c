// The pointer over the work area: its position in millimetres on the status
// bar and the coordinates palette, the step, origin or reference line under
// it (named in the tool tip, with a hint), and the work area's popup menu
// prepared for what lies there. The popup's items are kept here and the
// window shows them as they stand when the menu opens.
#pragma once

#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// What the pointer handling reads and writes of the status bar.
class Pointer_Status_Bar {
public:
    virtual ~Pointer_Status_Bar() = default;
    virtual std::string Status_Panel_Text(const std::string& panel_key) const = 0;
    virtual void Set_Status_Panel_Text(const std::string& panel_key, const std::string& text) = 0;
};

inline constexpr const char* Hide_DraftMode_Show_Caption = "図面表示ﾓｰﾄﾞで表示(&D)";
inline constexpr const char* Hide_DraftMode_Hide_Caption = "図面表示ﾓｰﾄﾞで非表示(&D)";

// The items of `popupmnu_Graph` that the pointer decides. Before the first
// move every item is shown and Select is disabled.
struct Graph_Popup_State {
    bool Select_Enabled = false;
    bool dividedline2_Visible = true;
    bool BasicLine_Visible = true;
    bool dividedline3_Visible = true;
    bool Hide_DraftMode_Visible = true;
    std::string Hide_DraftMode_Caption = Hide_DraftMode_Hide_Caption;
};

class Work_Area_Pointer {
public:
    Work_Area_Pointer(Definition& d, Services& s, Pointer_Status_Bar& status_bar)
        : d_(d), s_(s), status_bar_(status_bar) {}

    // A move to (x, y) in twips of the picture (Y down).
    void PicPicture_MouseMove(float x_twip, float y_twip);
    // A press: True when the popup menu is to open (the right button while
    // no trace plays). The move handling runs again at the press first, so
    // the menu never acts on a state an undo or a key left behind.
    bool PicPicture_MouseDown(int16_t button, float x_twip, float y_twip, bool play_checked);
    // The pointer left the picture: nothing lies under it any more, so the
    // tool tip goes.
    void PicPicture_MouseLeave();
    // A click on the picture: the focus-shortcut hint.
    void PicPicture_Click();
    // A click on the main window's own client area: the same hint.
    void Form_Click();
    // The popup's reference-line item: that line becomes the chosen one.
    void popupmnu_Graph_BasicLine_Item_Click();

    const Graph_Popup_State& Popup() const { return popup_; }
    Coordinates_Type MousePointer_mm{};
    int16_t Target_Point_on_MousePointer = 0;
    int16_t Target_Operation_on_MousePointer = 0;
    std::string Target_Point_on_BasicLine;
    Index_Type BasicLine_Index_on_MousePointer{};

private:
    void Keep_On_Picture();
    float To_mm_X(double twip) const;
    float To_mm_Y(double twip) const;
    double Picture_Height() const;
    void Show_Tool_Tip(const std::string& text);

    Definition& d_;
    Services& s_;
    Pointer_Status_Bar& status_bar_;
    Graph_Popup_State popup_;
};

// "X =   12.500 [㎜]": a readout of the status bar.
std::string Mouse_Readout(const char* axis, float mm);

}  // namespace marvok
