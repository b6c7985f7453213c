/*
 * Moves the dialog's settings between the main window, the Definition and a set of working
 * choices, which the four nested page classes load, set to defaults and commit. The pages keep no
 * choices of their own: they reach into the model's private fields, so the edits made through the
 * model and the writes of Commit meet there. On the colour tab the bars, captions, working colours
 * and sample must agree, and color_setting_ stops them from feeding back into each other. The
 * values noted at load are compared in Before_Unload, after the pages have committed, and the
 * result decides whether the main window is laid out again.
 */
#include "options/details_option.h"

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_texts.h"
#include "options/settings_defaults.h"

namespace marvok {

namespace {

constexpr int Bar_Max = 255;

// Hides the differing array lengths behind one accessor type, so all key groups can be walked
// alike. The span views the Definition's own array: writing through it changes the setting, and it
// must not outlive that Definition.
template <std::size_t N>
std::function<std::span<int16_t>(Definition&)> Table(std::array<int16_t, N> Definition::*member) {
    return [member](Definition& d) { return std::span<int16_t>(d.*member); };
}

// The rule for a pair of option buttons with indexes 0 and 1; the three trace groups use it as
// well.
bool Valid_Paste(int index) { return index == 0 || index == 1; }

// The button order is the reverse of the boolean: shown gives 0, hidden gives 1.
int16_t Paste_Of(bool shown) { return shown ? 0 : 1; }

}  // namespace

const std::array<Colour_Key_Row, Colour_Key_Count>& Colour_Key_Rows() {
    using C = Colour_Caption_Group;
    using R = Colour_Redraw_Group;
    // The rows must stand in the order of Colour_Key, because Scroll_Change finds a row by the
    // key's number and the pages use the row number as the index into working_.
    static const std::array<Colour_Key_Row, Colour_Key_Count> rows{{
        {"Back", "背景色", "背景の色を設定", "GraphBackColor", &Definition::GraphBackColor, C::Back,
         R::Back_Graph_Origin},
        {"Graph10", "10㎜色", "ｸﾞﾗﾌの10mmの線の色を設定", "GridColor10", &Definition::GridColor10, C::Graph,
         R::Back_Graph_Origin},
        {"Graph5", "5㎜色", "ｸﾞﾗﾌの5mmの線の色を設定", "GridColor5", &Definition::GridColor5, C::Graph,
         R::Back_Graph_Origin},
        {"Graph1", "1㎜色", "ｸﾞﾗﾌの1mmの線の色を設定", "GridColor1", &Definition::GridColor1, C::Graph,
         R::Back_Graph_Origin},
        {"Origin", "加工原点色", "加工原点の色を設定", "OriginColor", &Definition::OriginColor, C::Origin,
         R::Back_Graph_Origin},
        {"NoOperation", "移動線色", "直線移動の線の色を設定", "NOPColor", &Definition::NOPColor, C::Line, R::Line},
        {"Operation", "加工線色", "加工の線の色を設定", "OPColor", &Definition::OPColor, C::Line, R::Line},
        {"Selected", "選択線色", "編集対象の線の色を設定", "SelectedColor", &Definition::SelectedColor, C::Line,
         R::Line},
        {"Center", "中心線色", "中心線の色を設定", "CenterLineColor", &Definition::CenterLineColor, C::Center,
         R::Center},
        {"Assist", "補助線色", "補助線の色を設定", "AssistLineColor", &Definition::AssistLineColor, C::Assist,
         R::Assist},
    }};
    return rows;
}

// The order of groups and rows fixes each combo's flat index in keys_: the groups hold 3, 4, 2, 3,
// 5, 1, 9 and 6 rows, together the 33 of Shortcut_Key_Count. A row added here needs that count
// raised, or the page would write past the end of keys_. The default letters are all different, so
// the defaults pass Duplicate_Key.
const std::vector<Shortcut_Key_Group>& Shortcut_Key_Groups() {
    constexpr int16_t None = ShortCutKey_None;
    static const std::vector<Shortcut_Key_Group> groups{
        {"ShortCutKeyFocus", "ﾌｫｰｶｽの移動", "ﾌｫｰｶｽの移動に関するｼｮｰﾄｶｯﾄｷｰ",
         {{"MarvokForm", "ﾒｲﾝﾌｫｰﾑ", 'Q'}, {"NumericalInputForm", "数値入力画面", 'W'},
          {"OperationOptionForm", "加工ｵﾌﾟｼｮﾝ画面", 'E'}},
         Table(&Definition::ShortCutKeyFocus)},
        {"ShortCutKeyFile", "ﾌｧｲﾙ", "ﾌｧｲﾙに関するｼｮｰﾄｶｯﾄｷｰ",
         {{"New", "新規作成", 'N'}, {"Open", "開く", 'O'}, {"OverWrite", "上書き保存", 'S'},
          {"Save", "名前を付けて保存", 'A'}},
         Table(&Definition::ShortCutKeyFile)},
        {"ShortCutKeyUndo", "編集", "ｱﾝﾄﾞｩｰ/ﾘﾄﾞｩｰに関するｼｮｰﾄｶｯﾄｷｰ",
         {{"Undo", "元に戻す", 'U'}, {"Redo", "やり直し", 'R'}},
         Table(&Definition::ShortCutKeyUndo)},
        {"ShortCutKeyEditSelect", "編集", "加工の選択に関するｼｮｰﾄｶｯﾄｷｰ",
         {{"Back", "選択ﾃﾞｰﾀを戻す", 'C'}, {"Clear", "選択表示をｸﾘｱする", 'V'}, {"Ahead", "選択ﾃﾞｰﾀを進める", 'B'}},
         Table(&Definition::ShortCutKeyEditSelect)},
        {"ShortCutKeyEdit", "編集", "編集に関するｼｮｰﾄｶｯﾄｷｰ",
         {{"Delete", "削除", None}, {"Move", "移動", None}, {"Modify", "変形/確認", None}, {"Insert", "挿入", None},
          {"FileInsert", "ﾌｧｲﾙの挿入", None}},
         Table(&Definition::ShortCutKeyEdit)},
        {"ShortCutKeyDeleteBack", "編集", "削除に関するｼｮｰﾄｶｯﾄｷｰ",
         {{"DeleteBack", "表示されている最後の加工を削除", 'D'}},
         Table(&Definition::ShortCutKeyDeleteBack)},
        {"ShortCutKeyOperation", "加工", "加工に関するｼｮｰﾄｶｯﾄｷｰ",
         {{"NOPLine", "直線移動", None}, {"OPLine", "直線加工", None}, {"OPCircle", "円加工", None},
          {"OPArcReverse", "円弧(反時計回り)加工", None}, {"OPArcForward", "円弧(時計回り)加工", None},
          {"OPLongCircle", "長穴加工", None}, {"OPTruthCircle", "円切削加工", None},
          {"CodeDirect", "ｺｰﾄﾞ直接入力", None}, {"ReferenceDirect", "ﾘﾌｧﾚﾝｽ入力", None}},
         Table(&Definition::ShortCutKeyOperation)},
        {"ShortCutKeyTrace", "ﾄﾚｰｽ", "ﾄﾚｰｽに関するｼｮｰﾄｶｯﾄｷｰ",
         {{"Start", "描画ﾃﾞｰﾀの先頭に戻る", 'F'}, {"Back", "描画ﾃﾞｰﾀを1つ戻す", 'G'}, {"Pause", "停止", 'H'},
          {"Ahead", "描画ﾃﾞｰﾀを1つ進める", 'J'}, {"Play", "ﾄﾚｰｽ", 'K'}, {"End", "描画ﾃﾞｰﾀの最後に進める", 'L'}},
         Table(&Definition::ShortCutKeyTrace)},
    };
    return groups;
}

// ---- Pages ------------------------------------------------------------------------------

class Details_Option_Model::Display_Page : public Settings_Page {
public:
    explicit Display_Page(Details_Option_Model& m) : m_(m) {}

    // The bars' state comes from the main window and not from the Definition. The choices go
    // through the Select methods, so that the docking rule follows the loaded state as it follows
    // a click.
    void Load() override {
        Parent_Object_Type* p = m_.s_.Parent_Object;
        if (p == nullptr) return;
        m_.Toolbar_Checked_org = p->Menu_Checked(Menu_Item::Display_Toolbar);
        m_.Select_Paste(Main_Bar::MarvokCoolBar, Paste_Of(m_.Toolbar_Checked_org));
        m_.Toolbar_Align_org = p->Bar_Align(Main_Bar::MarvokCoolBar);
        m_.Select_Align(Main_Bar::MarvokCoolBar, m_.Toolbar_Align_org);
        m_.Statusbar_Checked_org = p->Menu_Checked(Menu_Item::Display_Statusbar);
        m_.Select_Paste(Main_Bar::MarvokStatusBar, Paste_Of(m_.Statusbar_Checked_org));
        m_.Statusbar_Align_org = p->Bar_Align(Main_Bar::MarvokStatusBar);
        m_.Select_Align(Main_Bar::MarvokStatusBar, m_.Statusbar_Align_org);
        m_.Select_optHScrollbarAlign(m_.d_.HScrollbar_Align);
        m_.Select_optVScrollbarAlign(m_.d_.VScrollbar_Align);
        // The stored values are noted, not the selected buttons: a stored value that no button
        // stands for selects nothing, yet must still compare as unchanged at closing.
        m_.HScrollbar_Align_org = m_.d_.HScrollbar_Align;
        m_.VScrollbar_Align_org = m_.d_.VScrollbar_Align;
    }

    // Sets the choices alone, through the same methods as a click; the main window and the stored
    // alignments take them in Commit.
    void Defaults() override {
        Definition& d = m_.d_;
        Services& s = m_.s_;
        m_.Select_Paste(Main_Bar::MarvokCoolBar, Paste_Of(Default_Boolean(d, s, "Toolbar_Visible")));
        m_.Select_Align(Main_Bar::MarvokCoolBar, Default_Integer(d, s, "Toolbar_Align"));
        m_.Select_Paste(Main_Bar::MarvokStatusBar, Paste_Of(Default_Boolean(d, s, "Statusbar_Visible")));
        m_.Select_Align(Main_Bar::MarvokStatusBar, Default_Integer(d, s, "Statusbar_Align"));
        m_.Select_optHScrollbarAlign(Default_Integer(d, s, "HScrollbar_Align"));
        m_.Select_optVScrollbarAlign(Default_Integer(d, s, "VScrollbar_Align"));
    }

    void Commit() override {
        Parent_Object_Type* p = m_.s_.Parent_Object;
        if (p != nullptr) {
            const Bar_Choices& cool = m_.Bar(Main_Bar::MarvokCoolBar);
            const Bar_Choices& status = m_.Bar(Main_Bar::MarvokStatusBar);
            // The Display menu's checks: the main window shows the bars by
            // them when it lays itself out again.
            if (Valid_Paste(cool.Paste)) p->Set_Menu_Checked(Menu_Item::Display_Toolbar, cool.Paste == 0);
            if (Valid_Paste(status.Paste)) p->Set_Menu_Checked(Menu_Item::Display_Statusbar, status.Paste == 0);
            // An Align of -1 matches no edge, so that bar stays where it is. The bars are set in
            // the order of their edges: with the toolbar at 2 and the status bar at 1, the status
            // bar is set first; at the same edge the toolbar goes first.
            for (int16_t i = 1; i <= 4; ++i) {
                if (cool.Align == i) p->Set_Bar_Align(Main_Bar::MarvokCoolBar, i);
                if (status.Align == i) p->Set_Bar_Align(Main_Bar::MarvokStatusBar, i);
            }
        }
        // With no button selected the value is -1 and the stored alignment is kept.
        if (m_.h_align_ > 0) m_.d_.HScrollbar_Align = m_.h_align_;
        if (m_.v_align_ > 0) m_.d_.VScrollbar_Align = m_.v_align_;
    }

private:
    Details_Option_Model& m_;
};

class Details_Option_Model::Colour_Page : public Settings_Page {
public:
    explicit Colour_Page(Details_Option_Model& m) : m_(m) {}

    void Load() override {
        m_.Graph_Display_org = m_.d_.Details_Option_Graph_Display;
        // This already draws the tab once, but with the working colours from before this load; the
        // redraw at the end of Load brings bars, captions and sample to the new ones.
        m_.Set_combo_Graph_ListIndex(m_.d_.Details_Option_Graph_Display);
        const auto& rows = Colour_Key_Rows();
        for (std::size_t k = 0; k < rows.size(); ++k) {
            m_.colour_org_[k] = m_.d_.*rows[k].Value;
            // Editing changes this copy, so the Definition's colours stay as they are until
            // Commit.
            m_.working_[k] = m_.colour_org_[k];
        }
        m_.Colour_Tab_Redraw();
    }

    void Defaults() override {
        Definition& d = m_.d_;
        Services& s = m_.s_;
        // The list takes its default without its click: the whole tab is
        // drawn once below, in the default colours.
        m_.graph_ = Default_Integer(d, s, "Details_Option_Graph_Display");
        const auto& rows = Colour_Key_Rows();
        // The default is looked up by the setting's name, while Load and Commit reach the same
        // setting through the row's member pointer; both must name the same setting.
        for (std::size_t k = 0; k < rows.size(); ++k) m_.working_[k] = Default_Long(d, s, rows[k].Setting);
        m_.Colour_Tab_Redraw();
    }

    void Commit() override {
        // A list without a selection (-1) leaves the stored grid kind alone.
        if (m_.graph_ >= 0) m_.d_.Details_Option_Graph_Display = m_.graph_;
        const auto& rows = Colour_Key_Rows();
        for (std::size_t k = 0; k < rows.size(); ++k) m_.d_.*rows[k].Value = m_.working_[k];
    }

private:
    Details_Option_Model& m_;
};

class Details_Option_Model::Trace_Page : public Settings_Page {
public:
    explicit Trace_Page(Details_Option_Model& m) : m_(m) {}

    void Load() override {
        m_.Select_optTraceGroup(m_.d_.TraceGroup_code);
        // Assigned directly, because Set_sliderTraceSpeed ignores values outside the slider. A
        // stored 50 stays 50 here and is written back as 50; through the setter it would be
        // dropped and Commit would store whatever speed was there before.
        m_.speed_ = m_.d_.TraceSpeed_value;
        m_.Select_optTraceBackGroup(m_.d_.TraceBackGroup_code);
        m_.Select_optTraceAheadGroup(m_.d_.TraceAheadGroup_code);
    }

    void Defaults() override {
        Definition& d = m_.d_;
        Services& s = m_.s_;
        m_.Select_optTraceGroup(Default_Integer(d, s, "TraceGroup_code"));
        m_.Set_sliderTraceSpeed(Default_Integer(d, s, "TraceSpeed_value"));
        m_.Select_optTraceBackGroup(Default_Integer(d, s, "TraceBackGroup_code"));
        m_.Select_optTraceAheadGroup(Default_Integer(d, s, "TraceAheadGroup_code"));
    }

    void Commit() override {
        if (m_.trace_group_ >= 0) m_.d_.TraceGroup_code = m_.trace_group_;
        if (m_.trace_back_ >= 0) m_.d_.TraceBackGroup_code = m_.trace_back_;
        if (m_.trace_ahead_ >= 0) m_.d_.TraceAheadGroup_code = m_.trace_ahead_;
        m_.d_.TraceSpeed_value = m_.speed_;
    }

private:
    Details_Option_Model& m_;
};

class Details_Option_Model::Keys_Page : public Settings_Page {
public:
    explicit Keys_Page(Details_Option_Model& m) : m_(m) {}

    // The index i runs on through all groups while e starts again in each, so "Move", the second
    // row of the fifth group, is keys_[13] (3 + 4 + 2 + 3 rows before it, plus 1).
    void Load() override {
        std::size_t i = 0;
        for (const Shortcut_Key_Group& g : Shortcut_Key_Groups()) {
            const std::span<int16_t> table = g.Table_Of(m_.d_);
            for (std::size_t e = 0; e < g.Keys.size(); ++e, ++i) {
                const int code = e < table.size() ? table[e] : -1;
                const int position = code - ShortCutKey_None;
                // A code outside the combo's positions becomes -1, which Commit skips, so an
                // unknown stored code survives OK unless the operator picks a key for it.
                m_.keys_[i] = position >= 0 && position < Shortcut_Key_Positions ? position : -1;
            }
        }
    }

    void Defaults() override {
        std::size_t i = 0;
        for (const Shortcut_Key_Group& g : Shortcut_Key_Groups())
            for (const Shortcut_Key_Row& key : g.Keys) m_.keys_[i++] = key.Default - ShortCutKey_None;
    }

    // Position 0 is written too, as ShortCutKey_None, which is how a key is taken away; -1 leaves
    // the table entry untouched.
    void Commit() override {
        std::size_t i = 0;
        for (const Shortcut_Key_Group& g : Shortcut_Key_Groups()) {
            const std::span<int16_t> table = g.Table_Of(m_.d_);
            for (std::size_t e = 0; e < g.Keys.size(); ++e, ++i)
                if (m_.keys_[i] >= 0 && e < table.size())
                    table[e] = static_cast<int16_t>(m_.keys_[i] + ShortCutKey_None);
        }
    }

private:
    Details_Option_Model& m_;
};

// ---- The model ----------------------------------------------------------------------------

Details_Option_Model::Details_Option_Model(Definition& d, Services& s)
    : Settings_Dialog_Model(d, s, Dialog_Kind::Details_Option) {
    // A page's place in the array is its tab number, which Page and Defaults_Of_Tab rely on.
    pages_[0] = std::make_unique<Display_Page>(*this);
    pages_[1] = std::make_unique<Colour_Page>(*this);
    pages_[2] = std::make_unique<Trace_Page>(*this);
    pages_[3] = std::make_unique<Keys_Page>(*this);
    // Zero would mean "no key" and Commit would store it; -1 marks a combo as not loaded, so its
    // setting is left alone.
    keys_.fill(-1);
}

void Details_Option_Model::Before_Frame_Load() {
    // While this is false, bars changed by loading make no button sound.
    form_loaded_ = false;
    ok_pressed_ = false;
    color_setting_ = false;
}

void Details_Option_Model::After_Load() {
    ok_pressed_ = false;
    // Run again for both bars, so the enabled states are settled even when the load selected no
    // button and Paste_Click never ran.
    Docking_Rule(Main_Bar::MarvokCoolBar);
    Docking_Rule(Main_Bar::MarvokStatusBar);
    form_loaded_ = true;
}

void Details_Option_Model::Defaults_Of_Tab(int tab) {
    if (tab >= 0 && tab < Tabs) Page(tab).Defaults();
}

// ---- Tab 0 ------------------------------------------------------------------------------------

void Details_Option_Model::Select_Paste(Main_Bar bar, int index) {
    // An invalid index is ignored, but selecting the button that is already selected still runs
    // its click.
    if (!Valid_Paste(index)) return;
    bars_[Slot(bar)].Paste = static_cast<int16_t>(index);
    Paste_Click(bar);
}

void Details_Option_Model::Paste_Click(Main_Bar bar) {
    const char* label =
        bar == Main_Bar::MarvokCoolBar ? "Details_Option:optToolbarPaste_Click" : "Details_Option:optStatusbarPaste_Click";
    Trace_Scope trace(d_, s_, label, [this, bar] { return "Index = " + std::to_string(Bar(bar).Paste); });
    Docking_Rule(bar);
}

// A hidden bar has no docking edge to choose: its frame and edges 1 and 2 are enabled only while
// Paste is 0, so with nothing selected (-1) they are disabled too. Only the enabling changes;
// Align keeps its value, and Commit still writes it.
void Details_Option_Model::Docking_Rule(Main_Bar bar) {
    Bar_Choices& b = bars_[Slot(bar)];
    b.Frame_Enabled = b.Paste == 0;
    b.Align_Enabled[1] = b.Align_Enabled[2] = b.Frame_Enabled;
    // The main window lays its bars out only at the top or the bottom, so
    // left and right are never offered, whatever the behaviour switches say.
    b.Align_Enabled[3] = b.Align_Enabled[4] = false;
}

// Edges 3 and 4 are accepted although their buttons are disabled, so a bar that already stands
// there keeps its edge through load and OK.
void Details_Option_Model::Select_Align(Main_Bar bar, int index) {
    if (index < 1 || index > 4) return;
    bars_[Slot(bar)].Align = static_cast<int16_t>(index);
}

// The horizontal scroll bar takes 1 or 2 and the vertical one 3 or 4; another index leaves the
// selection unchanged.
void Details_Option_Model::Select_optHScrollbarAlign(int index) {
    if (index == 1 || index == 2) h_align_ = static_cast<int16_t>(index);
}

void Details_Option_Model::Select_optVScrollbarAlign(int index) {
    if (index == 3 || index == 4) v_align_ = static_cast<int16_t>(index);
}

// ---- Tab 1 ------------------------------------------------------------------------------------

void Details_Option_Model::Set_combo_Graph_ListIndex(int index) {
    // A position outside the list clears the selection to -1. The sample then shows no grid, and
    // Commit keeps the stored kind.
    const bool listed = index >= 0 && index < static_cast<int>(Graph_Display_Items.size());
    graph_ = listed ? static_cast<int16_t>(index) : int16_t{-1};
    Trace_Scope trace(d_, s_, "Details_Option:combo_Graph_Click");
    Colour_Tab_Redraw();
}

// Here the working colours are the source and the bars follow, the reverse of a bar moved by the
// operator. The flag keeps Redraw from composing meanwhile: the first bar set for Back would
// otherwise compose Graph10, Graph5, Graph1 and Origin from their old bars and overwrite the
// working colours just loaded.
void Details_Option_Model::Colour_Tab_Redraw() {
    color_setting_ = true;
    Set_Color_Scroll_Value();
    // All captions are written, since a bar that already had its value runs no change handler and
    // its label would stay as it was, at first empty.
    Set_Color_Value_Caption();
    if (sample_ != nullptr) Test_Whole_Draw(*sample_, Colours(), graph_);
    color_setting_ = false;
}

void Details_Option_Model::Set_Color_Scroll_Value() {
    for (int k = 0; k < Colour_Key_Count; ++k) {
        const auto key = static_cast<Colour_Key>(k);
        // Blue is in the high byte and red in the low one: 0x00FF8040 gives blue 255, green 128
        // and red 64. Compose is the inverse and must keep the same order.
        const uint32_t colour = static_cast<uint32_t>(working_[static_cast<std::size_t>(k)]);
        Set_Scroll_Value(key, Colour_Component::Blue, static_cast<int>((colour >> 16) & 0xFF));
        Set_Scroll_Value(key, Colour_Component::Green, static_cast<int>((colour >> 8) & 0xFF));
        Set_Scroll_Value(key, Colour_Component::Red, static_cast<int>(colour & 0xFF));
    }
}

void Details_Option_Model::Set_Color_Value_Caption() {
    for (Colour_Caption_Group g : {Colour_Caption_Group::Back, Colour_Caption_Group::Graph, Colour_Caption_Group::Origin,
                                   Colour_Caption_Group::Line, Colour_Caption_Group::Center, Colour_Caption_Group::Assist})
        Set_Group_Caption(g);
}

// A group covers one or three colours, so moving a single Graph5 bar rewrites nine labels: three
// components for each of the three Graph colours.
void Details_Option_Model::Set_Group_Caption(Colour_Caption_Group group) {
    const auto& rows = Colour_Key_Rows();
    for (int k = 0; k < Colour_Key_Count; ++k) {
        if (rows[static_cast<std::size_t>(k)].Caption_Group != group) continue;
        for (Colour_Component c : {Colour_Component::Blue, Colour_Component::Green, Colour_Component::Red}) {
            const std::size_t i = Bar_Index(static_cast<Colour_Key>(k), c);
            caption_[i] = LongNumerical_To_Hex(bar_[i]);
            ++caption_writes_[i];
        }
    }
}

void Details_Option_Model::Set_Scroll_Value(Colour_Key key, Colour_Component c, int value) {
    if (value < 0 || value > Bar_Max) return;
    int& bar = bar_[Bar_Index(key, c)];
    // An unchanged value ends here, without sound, caption or drawing.
    if (bar == value) return;
    bar = value;
    Scroll_Change(key);
}

// The captions follow at once even while the whole tab is being set; Redraw drops out by itself in
// that case.
void Details_Option_Model::Scroll_Change(Colour_Key key) {
    if (form_loaded_) Dialog_Button_Sound(d_, s_);
    const Colour_Key_Row& row = Colour_Key_Rows()[static_cast<std::size_t>(key)];
    Set_Group_Caption(row.Caption_Group);
    Redraw(row.Redraw_Group);
}

// Blue 255, green 128 and red 64 give 255 * 65536 + 128 * 256 + 64 = 16744512, which is 0xFF8040.
void Details_Option_Model::Compose(Colour_Key key) {
    const int blue = Scroll_Value(key, Colour_Component::Blue);
    const int green = Scroll_Value(key, Colour_Component::Green);
    const int red = Scroll_Value(key, Colour_Component::Red);
    working_[static_cast<std::size_t>(key)] = blue * 65536 + green * 256 + red;
}

// Turns moved bars into working colours and brings the sample up to date. A layer is taken off
// correctly only if the picture still holds it in the present working colours, so working_ must
// not change between draws without a whole draw following.
void Details_Option_Model::Redraw(Colour_Redraw_Group group) {
    if (color_setting_) return;
    switch (group) {
    case Colour_Redraw_Group::Back_Graph_Origin:
        // The colours can be composed before drawing here, because the whole draw clears the
        // picture first and there is no old layer to take off.
        for (Colour_Key k : {Colour_Key::Back, Colour_Key::Graph10, Colour_Key::Graph5, Colour_Key::Graph1,
                             Colour_Key::Origin})
            Compose(k);
        if (sample_ != nullptr) Test_Whole_Draw(*sample_, Colours(), graph_);
        return;
    case Colour_Redraw_Group::Line:
        // The exclusive-or layer drawn again in its old colours goes off.
        if (sample_ != nullptr) Test_Line_Draw(*sample_, Colours());
        // Composing must stand between the two draws. Done earlier, both draws would use the new
        // colours and cancel each other out, leaving the old figures on the picture.
        for (Colour_Key k : {Colour_Key::NoOperation, Colour_Key::Operation, Colour_Key::Selected}) Compose(k);
        if (sample_ != nullptr) Test_Line_Draw(*sample_, Colours());
        return;
    case Colour_Redraw_Group::Center:
        if (sample_ != nullptr) Test_Center_Draw(*sample_, Colours());
        // The same order as for the step figures: off in the old colour, compose, on in the new
        // one.
        Compose(Colour_Key::Center);
        if (sample_ != nullptr) Test_Center_Draw(*sample_, Colours());
        return;
    case Colour_Redraw_Group::Assist:
        if (sample_ != nullptr) Test_Assist_Draw(*sample_, Colours());
        Compose(Colour_Key::Assist);
        if (sample_ != nullptr) Test_Assist_Draw(*sample_, Colours());
        return;
    }
}

Sample_Colours Details_Option_Model::Colours() const {
    const auto w = [this](Colour_Key k) { return Working_Color(k); };
    // The values fill Sample_Colours by position and share one type, so a swapped pair would
    // compile and simply draw in the wrong colours. Keep the order of the struct's fields.
    return {w(Colour_Key::Back),        w(Colour_Key::Graph10),   w(Colour_Key::Graph5),   w(Colour_Key::Graph1),
            w(Colour_Key::Origin),      w(Colour_Key::NoOperation), w(Colour_Key::Operation), w(Colour_Key::Selected),
            w(Colour_Key::Center),      w(Colour_Key::Assist)};
}

void Details_Option_Model::Picture_TestBox_MouseMove(float x, float y) {
    if (s_.Tool_Tip == nullptr) return;
    const std::string hint = Sample_Hint(x, y);
    // The tip is set only when the text differs, so moving within one element does not set it
    // again; an empty hint clears it.
    if (s_.Tool_Tip->ShowToolTip() != hint) s_.Tool_Tip->Set_ShowToolTip(hint);
}

void Details_Option_Model::Hide_ToolTip() {
    if (s_.Tool_Tip != nullptr) s_.Tool_Tip->Set_ShowToolTip("");
}

// ---- Tab 2 ------------------------------------------------------------------------------------

void Details_Option_Model::Select_optTraceGroup(int index) {
    if (Valid_Paste(index)) trace_group_ = static_cast<int16_t>(index);
}

void Details_Option_Model::Select_optTraceBackGroup(int index) {
    if (Valid_Paste(index)) trace_back_ = static_cast<int16_t>(index);
}

void Details_Option_Model::Select_optTraceAheadGroup(int index) {
    if (Valid_Paste(index)) trace_ahead_ = static_cast<int16_t>(index);
}

// A value outside the range is dropped, not clamped: 2200 leaves the speed as it was.
void Details_Option_Model::Set_sliderTraceSpeed(int value) {
    if (value >= Trace_Speed_Min && value <= Trace_Speed_Max) speed_ = static_cast<int16_t>(value);
}

// ---- Tab 3 ------------------------------------------------------------------------------------

void Details_Option_Model::Set_Key_Position(int index, int position) {
    // The -1 of an unknown code cannot be set from here. A letter already in use is accepted,
    // since duplicates are checked at OK; the operator can thus swap two letters step by step.
    if (index < 0 || index >= Shortcut_Key_Count || position < 0 || position >= Shortcut_Key_Positions) return;
    keys_[static_cast<std::size_t>(index)] = position;
}

// Reports the letter whose second use comes first: the positions 1, 2, 2, 1 give 'B', not 'A'.
// Position 17 gives 'A' + 16, which is 'Q'.
char Details_Option_Model::Duplicate_Key() const {
    std::array<bool, Shortcut_Key_Positions> used{};
    for (int position : keys_) {
        // Any number of combos may have no key (0) or an unknown code (-1); neither counts as a
        // duplicate.
        if (position <= 0) continue;
        bool& flag = used[static_cast<std::size_t>(position)];
        if (flag) return static_cast<char>('A' + position - 1);
        flag = true;
    }
    return 0;
}

void Details_Option_Model::Show_Duplicate_Key(char letter) {
    if (s_.Messages != nullptr) {
        Message_Box_Request box;
        box.Title = std::string(Message_Title_Head) + "ｼｮｰﾄｶｯﾄｷｰの設定";
        box.Text = std::string("同じｷｰ") + letter +
                   "をｼｮｰﾄｶｯﾄｷｰとして割り当てようとしています。\r\n\r\n設定を訂正してください。\r\n";
        box.Icon = Message_Icon::Information;
        box.Buttons = Message_Buttons::OK;
        s_.Messages->Show(box);
    }
    // The sound comes even where there is no message port to show the box.
    Dialog_Button_Sound(d_, s_);
}

// ---- OK and closing ------------------------------------------------------------------------------

bool Details_Option_Model::Carry_Out() {
    // A letter given twice refuses OK before any tab writes anything; the
    // tab shown stays as it is.
    if (const char letter = Duplicate_Key()) {
        Show_Duplicate_Key(letter);
        return false;
    }
    // Set only once the check has passed; Before_Unload looks for changes only when it is set.
    ok_pressed_ = true;
    return true;
}

void Details_Option_Model::Before_Unload() {
    // Cleared first, so closing without OK reports no change, whatever an earlier closing left
    // here.
    d_.Setting_Changed_Flag = false;
    if (ok_pressed_) {
        // Compares what is stored now with what was loaded, so the commits must have run before
        // this. A colour changed and set back again counts as unchanged. The trace settings and
        // shortcut keys are left out, as they do not ask for a new layout.
        bool changed = d_.HScrollbar_Align != HScrollbar_Align_org || d_.VScrollbar_Align != VScrollbar_Align_org ||
                       d_.Details_Option_Graph_Display != Graph_Display_org;
        if (const Parent_Object_Type* p = s_.Parent_Object) {
            changed = changed || p->Menu_Checked(Menu_Item::Display_Toolbar) != Toolbar_Checked_org ||
                      p->Bar_Align(Main_Bar::MarvokCoolBar) != Toolbar_Align_org ||
                      p->Menu_Checked(Menu_Item::Display_Statusbar) != Statusbar_Checked_org ||
                      p->Bar_Align(Main_Bar::MarvokStatusBar) != Statusbar_Align_org;
        }
        const auto& rows = Colour_Key_Rows();
        for (std::size_t k = 0; k < rows.size(); ++k) changed = changed || d_.*rows[k].Value != colour_org_[k];
        d_.Setting_Changed_Flag = changed;
    }
    Hide_ToolTip();
}

// ---- The opener ---------------------------------------------------------------------------------------

void Details_Option_Closed(Definition& d, Services& s) {
    Parent_Object_Type* p = s.Parent_Object;
    if (p == nullptr) return;
    // Done after every closing, with or without OK; the resize below depends on the flag from
    // Before_Unload.
    p->Set_ComboDisplayGraphMethod_ListIndex(d.Details_Option_Graph_Display);
    if (d.Setting_Changed_Flag) p->Form_Resize();
}

void Show_Details_Option(Definition& d, Services& s, int16_t tab) {
    if (s.Option_Dialogs == nullptr) return;
    // The call must return only after the dialog has closed, because the next step reads the flag
    // and grid setting that closing leaves in the Definition.
    s.Option_Dialogs->Show_Details_Option(tab);
    Details_Option_Closed(d, s);
}

}  // namespace marvok
