// The display details dialog (Details_Option): four tabs, for the bars and
// the work area's scroll bars (0), the grid and the ten drawing colours with
// their sample (1), the trace (2) and the Ctrl-key letters (3). OK writes
// memory only; at every closing the dialog tells the main window through
// Setting_Changed_Flag whether what it lays out or draws has changed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/geometry/drawing_surface.h"
#include "common/ports/parent_object.h"
#include "options/colour_sample.h"
#include "options/settings_dialog_model.h"

namespace marvok {

// ---- Tab 1: the ten colours ---------------------------------------------------------

enum class Colour_Key : int { Back, Graph10, Graph5, Graph1, Origin, NoOperation, Operation, Selected, Center, Assist };
inline constexpr int Colour_Key_Count = 10;
// A colour's three bars, stacked red, green, blue.
enum class Colour_Component : int { Red, Green, Blue };
inline constexpr int Colour_Component_Count = 3;

// Colours whose value captions are rewritten together.
enum class Colour_Caption_Group { Back, Graph, Origin, Line, Center, Assist };
// Colours whose part of the sample is drawn again together: the copy-pen
// picture (background, grid, origin) or one exclusive-or layer.
enum class Colour_Redraw_Group { Back_Graph_Origin, Line, Center, Assist };

struct Colour_Key_Row {
    const char* Key;       // "Back": scroll_Back_Color_Red, frame_Back_Color ...
    const char* Caption;   // the frame's caption
    const char* Tool_Tip;  // the frame's tool tip
    const char* Setting;   // the setting OK writes
    int32_t Definition::*Value;
    Colour_Caption_Group Caption_Group;
    Colour_Redraw_Group Redraw_Group;
};
const std::array<Colour_Key_Row, Colour_Key_Count>& Colour_Key_Rows();

// The grid list's entries, at their positions.
inline constexpr std::array<const char*, 3> Graph_Display_Items{"表示しない", "線で表示", "点で表示"};

// ---- Tab 3: the Ctrl-key letters -------------------------------------------------------

struct Shortcut_Key_Row {
    const char* Element;  // "MarvokForm"
    const char* Label;    // "ﾒｲﾝﾌｫｰﾑ"
    int16_t Default;      // key code; ShortCutKey_None for no key
};
struct Shortcut_Key_Group {
    const char* Table;    // "ShortCutKeyFocus"
    const char* Caption;  // the group frame's caption
    const char* Tool_Tip;
    std::vector<Shortcut_Key_Row> Keys;
    std::function<std::span<int16_t>(Definition&)> Table_Of;
};
// The eight groups, in the order every step walks them.
const std::vector<Shortcut_Key_Group>& Shortcut_Key_Groups();
inline constexpr int Shortcut_Key_Count = 33;
// Combo positions: 0 no key, 1..26 the letters A..Z.
inline constexpr int Shortcut_Key_Positions = 27;

// The trace speed slider's range, in milliseconds.
inline constexpr int16_t Trace_Speed_Min = 100;
inline constexpr int16_t Trace_Speed_Max = 2100;

class Details_Option_Model : public Settings_Dialog_Model {
public:
    static constexpr int Tabs = 4;

    Details_Option_Model(Definition& d, Services& s);

    int Page_Count() const override { return Tabs; }
    Settings_Page& Page(int index) override { return *pages_[static_cast<std::size_t>(index)]; }

    // ---- Tab 0: bars and scroll bars ------------------------------------------------------
    // One bar's option buttons: shown (0) or hidden (1), and its docking
    // edge 1..4. -1: nothing selected.
    struct Bar_Choices {
        int16_t Paste = -1;
        int16_t Align = -1;
        bool Frame_Enabled = false;
        std::array<bool, 5> Align_Enabled{};  // by edge 1..4
    };
    const Bar_Choices& Bar(Main_Bar bar) const { return bars_[Slot(bar)]; }
    // Selecting a button by its index, as a click or as code does: it becomes
    // selected and its click handler runs. An index without a button does
    // nothing.
    void Select_Paste(Main_Bar bar, int index);
    void Select_Align(Main_Bar bar, int index);
    int16_t optHScrollbarAlign() const { return h_align_; }
    int16_t optVScrollbarAlign() const { return v_align_; }
    void Select_optHScrollbarAlign(int index);
    void Select_optVScrollbarAlign(int index);

    // ---- Tab 1: grid and colours ------------------------------------------------------------
    // The grid list's position (-1: none); setting it runs its click, which
    // draws the whole sample again.
    int16_t combo_Graph_ListIndex() const { return graph_; }
    void Set_combo_Graph_ListIndex(int index);
    // The 30 bars 0..255. Setting a bar to another value runs its change
    // handler, whoever sets it.
    int Scroll_Value(Colour_Key key, Colour_Component c) const { return bar_[Bar_Index(key, c)]; }
    void Set_Scroll_Value(Colour_Key key, Colour_Component c, int value);
    // The bar's value as its label shows it, and how often the label was
    // written.
    const std::string& Value_Caption(Colour_Key key, Colour_Component c) const { return caption_[Bar_Index(key, c)]; }
    int Caption_Writes(Colour_Key key, Colour_Component c) const { return caption_writes_[Bar_Index(key, c)]; }
    Colour_Value Working_Color(Colour_Key key) const { return working_[static_cast<std::size_t>(key)]; }
    // The picture the sample is drawn on; none draws nothing.
    void Set_Sample_Surface(Drawing_Surface* picture) { sample_ = picture; }
    // The pointer over the sample, twips of the picture: its element in the
    // tool tip.
    void Picture_TestBox_MouseMove(float x, float y);
    // The pointer over the dialog, the tab or a colour frame: no tool tip.
    void Hide_ToolTip();

    // ---- Tab 2: trace ---------------------------------------------------------------------------
    int16_t optTraceGroup() const { return trace_group_; }
    int16_t optTraceBackGroup() const { return trace_back_; }
    int16_t optTraceAheadGroup() const { return trace_ahead_; }
    void Select_optTraceGroup(int index);
    void Select_optTraceBackGroup(int index);
    void Select_optTraceAheadGroup(int index);
    // The slider's value; a stored speed outside the slider is kept until
    // the operator moves it.
    int16_t sliderTraceSpeed() const { return speed_; }
    void Set_sliderTraceSpeed(int value);

    // ---- Tab 3: shortcut keys --------------------------------------------------------------------
    // The position of combo `index` (walk order): 0 no key, 1..26 A..Z, -1
    // for a stored code that no position stands for.
    int Key_Position(int index) const { return keys_[static_cast<std::size_t>(index)]; }
    void Set_Key_Position(int index, int position);

    // ---- The dialog's own state ---------------------------------------------------------------------
    bool Form_Loaded_Flag() const { return form_loaded_; }
    bool OK_Pressed_Flag() const { return ok_pressed_; }
    bool Color_Setting_Flag() const { return color_setting_; }

protected:
    void Before_Frame_Load() override;
    void After_Load() override;
    void Defaults_Of_Tab(int tab) override;
    bool Carry_Out() override;
    void Before_Unload() override;

private:
    class Display_Page;
    class Colour_Page;
    class Trace_Page;
    class Keys_Page;

    static std::size_t Slot(Main_Bar bar) { return bar == Main_Bar::MarvokCoolBar ? 0 : 1; }
    static std::size_t Bar_Index(Colour_Key key, Colour_Component c) {
        return static_cast<std::size_t>(static_cast<int>(key) * Colour_Component_Count + static_cast<int>(c));
    }
    void Paste_Click(Main_Bar bar);
    void Docking_Rule(Main_Bar bar);
    // The colour tab drawn whole from the working colours.
    void Colour_Tab_Redraw();
    void Set_Color_Scroll_Value();
    void Set_Color_Value_Caption();
    void Set_Group_Caption(Colour_Caption_Group group);
    void Scroll_Change(Colour_Key key);
    void Redraw(Colour_Redraw_Group group);
    void Compose(Colour_Key key);
    Sample_Colours Colours() const;
    // The letter given twice first, in walk order; none: 0.
    char Duplicate_Key() const;
    void Show_Duplicate_Key(char letter);

    std::array<std::unique_ptr<Settings_Page>, Tabs> pages_;

    std::array<Bar_Choices, 2> bars_{};
    int16_t h_align_ = -1;
    int16_t v_align_ = -1;

    int16_t graph_ = -1;
    std::array<int, Colour_Key_Count * Colour_Component_Count> bar_{};
    std::array<std::string, Colour_Key_Count * Colour_Component_Count> caption_{};
    std::array<int, Colour_Key_Count * Colour_Component_Count> caption_writes_{};
    std::array<Colour_Value, Colour_Key_Count> working_{};
    Drawing_Surface* sample_ = nullptr;

    int16_t trace_group_ = -1;
    int16_t trace_back_ = -1;
    int16_t trace_ahead_ = -1;
    int16_t speed_ = Trace_Speed_Min;

    std::array<int, Shortcut_Key_Count> keys_{};

    bool form_loaded_ = false;
    bool ok_pressed_ = false;
    bool color_setting_ = false;

    // What the closing compares with: the values at load.
    bool Toolbar_Checked_org = false;
    int16_t Toolbar_Align_org = 0;
    bool Statusbar_Checked_org = false;
    int16_t Statusbar_Align_org = 0;
    int16_t HScrollbar_Align_org = 0;
    int16_t VScrollbar_Align_org = 0;
    int16_t Graph_Display_org = 0;
    std::array<Colour_Value, Colour_Key_Count> colour_org_{};
};

// The opener's steps once the dialog has closed: the side panel's grid list
// takes the grid setting, and the main window lays itself out again when
// the dialog changed what it shows.
void Details_Option_Closed(Definition& d, Services& s);
// Opens the dialog on a tab through the option dialogs' port, then runs the
// steps above; what the menu items and the bars' popups call.
void Show_Details_Option(Definition& d, Services& s, int16_t tab);

}  // namespace marvok
