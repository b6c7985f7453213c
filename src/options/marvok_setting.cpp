/*
 * Describes the check boxes of the program settings dialog as two tables of rows, one per tab,
 * each row carrying functions that read, write and look up the default of its setting. The pages
 * run over these tables: Load fills basic_ and reg_ from the settings, Defaults changes only those
 * arrays, and Commit passes them to the rows' Write functions. The tables are built once and
 * shared, so the row functions receive the definition and services as arguments instead of keeping
 * them. Row positions matter, because the Row_ constants and the arrays use the same indexes.
 */
#include "options/marvok_setting.h"

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/window_helpers.h"
#include "files/settings_keys.h"
#include "files/shift_jis_text.h"
#include "options/settings_defaults.h"

namespace marvok {

namespace {

constexpr const char* Not_To_Tick = "この項目はﾁｪｯｸしないこと";

using Switch_Member = bool Parent_Object_Type::*;

// A behaviour switch of the main window, stored under its own name.
Check_Box_Row Behaviour(const char* name, const char* caption, Switch_Member member, const char* tool_tip = "") {
    // One name serves twice: with "check_" in front it names the control, and alone it is the key
    // of the default. The lambdas keep the member pointer rather than an object, so the row works
    // with whichever main window the services hold at the time. Without a main window the box
    // reads as unticked and a write does nothing.
    return {std::string("check_") + name,
            caption,
            tool_tip,
            [member](const Definition&, const Services& s) { return s.Parent_Object && s.Parent_Object->*member; },
            [member](Definition&, Services& s, bool v) {
                if (s.Parent_Object) s.Parent_Object->*member = v;
            },
            [key = std::string(name)](Definition& d, Services& s) { return Default_Boolean(d, s, key); }};
}

// The order of the rows must agree with the Row_ constants: three rows get another Write by index
// below, and Basic_Page::Commit writes by index too.
std::vector<Check_Box_Row> Make_Basic_Rows() {
    using P = Parent_Object_Type;
    std::vector<Check_Box_Row> rows{
        Behaviour("AllowCoolBarAlignLeftRight", "ｸｰﾙﾊﾞｰの左右貼付けを許可する。", &P::AllowCoolBarAlignLeftRight,
                  Not_To_Tick),
        Behaviour("AllowStatusBarAlignLeftRight", "ｽﾃｰﾀｽﾊﾞｰの左右貼付けを許可する。", &P::AllowStatusBarAlignLeftRight,
                  Not_To_Tick),
        Behaviour("SaveFormDisplayPosition", "各種(数値入力/加工ｵﾌﾟｼｮﾝ/座標/操作手順を除く)画面の表示位置を保存する。",
                  &P::SaveFormDisplayPosition),
        Behaviour("ComboAutomaticDropDown_by_GotFocus_Support", "ｺﾝﾎﾞﾎﾞｯｸｽがﾌｫｰｶｽを得た時に自動的にﾄﾞﾛｯﾌﾟﾀﾞｳﾝする。",
                  &P::ComboAutomaticDropDown_by_GotFocus_Support, Not_To_Tick),
        Behaviour("MoveFocus_by_ReturnKey_Support", "Enterｷｰによってﾌｫｰｶｽを移動する。",
                  &P::MoveFocus_by_ReturnKey_Support),
        Behaviour("UndoValue_by_EscKey_Support", "Escｷｰによってﾃｷｽﾄﾎﾞｯｸｽの値を元に戻す。",
                  &P::UndoValue_by_EscKey_Support),
        Behaviour("NumericalInputForm_Key_Support", "数値入力ﾎﾞｯｸｽで数値以外のｷｰは受け付けない。",
                  &P::NumericalInputForm_Key_Support),
        Behaviour("ClearValue_by_GotFocus_Support", "数値入力ﾎﾞｯｸｽに新たにﾌｫｰｶｽが移った時にﾎﾞｯｸｽの値をｸﾘｱする。",
                  &P::ClearValue_by_GotFocus_Support),
        Behaviour("ClearValue_by_AnyKey_after_GotFocus_Support",
                  "数値入力ﾎﾞｯｸｽに新たにﾌｫｰｶｽが移った後にｷｰを押した時にﾎﾞｯｸｽの値をｸﾘｱする。",
                  &P::ClearValue_by_AnyKey_after_GotFocus_Support),
        Behaviour("SameValue_by_GotFocus_Support", "数値入力ﾎﾞｯｸｽの空の終点ﾎﾞｯｸｽにﾌｫｰｶｽが移った時に始点の値をｺﾋﾟｰする。",
                  &P::SameValue_by_GotFocus_Support),
        Behaviour("CircleCenter_NotChange_Support",
                  "数値入力ﾎﾞｯｸｽの円加工の中心の座標のﾃﾞﾌｫﾙﾄ値を前の円加工の中心とする。",
                  &P::CircleCenter_NotChange_Support),
        // The box shows the operator's choice; the switch in force follows it.
        Behaviour("NumericalInputForm_AlwaysSetFocus_Support", "常にﾌｫｰｶｽを数値入力画面に戻す。",
                  &P::NumericalInputForm_AlwaysSetFocus_Support_Base),
        Behaviour("AdjustScrollBarValue_Support", "ﾃﾞｰﾀが画面上に表示されるようにｽｸﾛｰﾙﾊﾞｰの自動調整を行う。",
                  &P::AdjustScrollBarValue_Support),
        Behaviour("ShowHint_Support", "ﾋﾝﾄを表示する。", &P::ShowHint_Support),
        Behaviour("Max_WorkSize_2000mm_Support", "加工領域の設定可能最大ｻｲｽﾞを2000[㎜]×2000[㎜]に拡大する。",
                  &P::Max_WorkSize_2000mm_Support),
        {"check_Initial_Reg_Get_Flag", "起動時にﾚｼﾞｽﾄﾘより設定を読み込む。", "この項目をﾁｪｯｸした場合のみこれらの設定は有効",
         [](const Definition& d, const Services&) { return d.Initial_Reg_Get; },
         [](Definition& d, Services&, bool v) { d.Initial_Reg_Get = v; },
         [](Definition& d, Services& s) { return Default_Boolean(d, s, "Initial_Reg_Get"); }},
        {"check_Quit_Reg_Save_Flag", "終了時にﾚｼﾞｽﾄﾘに設定を記録する。", "",
         [](const Definition& d, const Services&) { return d.Quit_Reg_Save; },
         [](Definition& d, Services& s, bool v) {
             // Stored before the main window is looked for, so the setting is kept even without
             // one.
             d.Quit_Reg_Save = v;
             if (s.Parent_Object == nullptr) return;
             // With saving on, the menu item can be chosen and has no check mark; with saving off,
             // it is disabled and checked.
             s.Parent_Object->Set_Menu_Enabled(Menu_Item::File_End_RegNoSave, d.Quit_Reg_Save);
             s.Parent_Object->Set_Menu_Checked(Menu_Item::File_End_RegNoSave, !d.Quit_Reg_Save);
         },
         [](Definition& d, Services& s) { return Default_Boolean(d, s, "Quit_Reg_Save"); }},
    };
    // The switch in force is set with the choice: on only when chosen.
    rows[Marvok_Setting_Model::Row_AlwaysSetFocus].Write = [](Definition&, Services& s, bool v) {
        // Replaces the Write made by Behaviour, which would set the _Base member alone. After this
        // both members equal v; Read and Default still come from Behaviour.
        if (s.Parent_Object == nullptr) return;
        s.Parent_Object->NumericalInputForm_AlwaysSetFocus_Support_Base = v;
        s.Parent_Object->NumericalInputForm_AlwaysSetFocus_Support =
            s.Parent_Object->NumericalInputForm_AlwaysSetFocus_Support_Base && v;
    };
    // Without hints the hint shown last goes at once.
    rows[Marvok_Setting_Model::Row_ShowHint].Write = [](Definition& d, Services& s, bool v) {
        // Commit writes each row at every OK, so the status bar is cleared whenever the box is
        // unticked, not just when it was changed.
        if (s.Parent_Object == nullptr) return;
        s.Parent_Object->ShowHint_Support = v;
        if (!v) EraseComment_of_StatusBar(d, s);
    };
    // The largest work size the operator may set follows the switch.
    rows[Marvok_Setting_Model::Row_Max_WorkSize_2000mm].Write = [](Definition& d, Services& s, bool v) {
        // Only the switch itself needs the main window; the limit below is kept in the definition
        // and set in either case.
        if (s.Parent_Object != nullptr) s.Parent_Object->Max_WorkSize_2000mm_Support = v;
        if (v) {
            d.Max_WorkSize_Limit_mm = 2000.0f;
        } else {
            // Lowering the limit also pulls the current size down: 800 becomes 600, while 500
            // stays. Ticking the box raises the limit but leaves the size alone.
            d.Max_WorkSize_Limit_mm = 600.0f;
            if (d.WorkSize_mm > 600.0f) d.WorkSize_mm = 600.0f;
        }
    };
    return rows;
}

// Name is both the control's name after "check_" and the key of the default, so a change of
// spelling here changes the key that is looked up. An empty Menu_Path means the caption is Text
// alone.
struct Reg_Row_Text {
    Reg_Switch Switch;
    const char* Name;
    const char* Text;
    const char* Menu_Path;
};

// Reg_Row_Count must match the number of entries. Too many do not compile, but too few would leave
// rows with null pointers, from which Make_Reg_Rows would build strings. The order here is also
// the order of reg_ and of the boxes' indexes.
constexpr Reg_Row_Text Reg_Texts[Marvok_Setting_Model::Reg_Row_Count]{
    {Reg_Switch::ShortCutKey, "Reg_ShortCutKey", "ｼｮｰﾄｶｯﾄｷｰの設定", "([設定][ｼｮｰﾄｶｯﾄｷｰ詳細設定]の設定内容)"},
    {Reg_Switch::CoolBar, "Reg_CoolBar", "ｸｰﾙﾊﾞｰの表示/非表示と貼付け位置", "([設定][表示詳細設定]の設定内容)"},
    {Reg_Switch::StatusBar, "Reg_StatusBar", "ｽﾃｰﾀｽﾊﾞｰの表示/非表示と貼付け位置", "([設定][表示詳細設定]の設定内容)"},
    {Reg_Switch::HScrollbar, "Reg_HScrollbar", "水平ｽｸﾛｰﾙﾊﾞｰの貼付け位置", "([設定][表示詳細設定]の設定内容)"},
    {Reg_Switch::VScrollbar, "Reg_VScrollbar", "垂直ｽｸﾛｰﾙﾊﾞｰの貼付け位置", "([設定][表示詳細設定]の設定内容)"},
    {Reg_Switch::NumericalInputForm, "Reg_NumericalInputForm", "数値入力画面の表示/非表示と位置", ""},
    {Reg_Switch::OperationOptionForm, "Reg_OperationOptionForm", "加工ｵﾌﾟｼｮﾝ画面の表示/非表示と位置", ""},
    {Reg_Switch::CoordinatesForm, "Reg_CoordinatesForm", "座標表示画面の表示/非表示と位置", ""},
    {Reg_Switch::OperationArrangementsForm, "Reg_OperationArrangementsForm", "操作手順画面の表示/非表示と位置", ""},
    {Reg_Switch::OPCircleProcessOption, "Reg_OPCircleProcessOption", "円加工の加工ｵﾌﾟｼｮﾝ", ""},
    {Reg_Switch::OPArcProcessOption, "Reg_OPArcProcessOption", "円弧加工の加工ｵﾌﾟｼｮﾝ", ""},
    {Reg_Switch::OPLongCircleProcessOption, "Reg_OPLongCircleProcessOption", "長穴加工の加工ｵﾌﾟｼｮﾝ", ""},
    {Reg_Switch::OPTruthCircleProcessOption, "Reg_OPTruthCircleProcessOption", "円切削加工の加工ｵﾌﾟｼｮﾝ", ""},
    {Reg_Switch::GridRate, "Reg_GridRate", "縮小率", ""},
    {Reg_Switch::WorkSize, "Reg_WorkSize", "加工領域のｻｲｽﾞ", ""},
    {Reg_Switch::OriginCoordinates, "Reg_OriginCoordinates", "加工原点の座標", ""},
    {Reg_Switch::ProcessMetal, "Reg_ProcessMetal", "金属加工/ﾌﾟﾗｽﾁｯｸ加工", ""},
    {Reg_Switch::ProcessStartEnd, "Reg_ProcessStartEnd", "NCﾃﾞｰﾀの加工開始/終了設定",
     "([設定][加工開始･終了設定]の設定内容)"},
    {Reg_Switch::BeamOnOff, "Reg_BeamOnOff", "NCﾃﾞｰﾀのﾋﾞｰﾑON/OFF", "([設定][ﾋﾞｰﾑON･OFF設定]の設定内容)"},
    {Reg_Switch::SequenceNo, "Reg_SequenceNo", "NCﾃﾞｰﾀのｼｰｹﾝｽ番号", "([設定][ｼｰｹﾝｽ番号/特定ｺｰﾄﾞ設定]の設定内容)"},
    {Reg_Switch::ReferenceBlock, "Reg_ReferenceBlock", "NCﾃﾞｰﾀのﾘﾌｧﾚﾝｽﾌﾞﾛｯｸ",
     "([設定][ｼｰｹﾝｽ番号/特定ｺｰﾄﾞ設定]の設定内容)"},
    {Reg_Switch::BlockDelete, "Reg_BlockDelete", "NCﾃﾞｰﾀのﾌﾞﾛｯｸﾃﾞﾘｰﾄ", "([設定][ｼｰｹﾝｽ番号/特定ｺｰﾄﾞ設定]の設定内容)"},
    {Reg_Switch::AddSequenceNoToReferenceBlockAndBlockDelete, "Reg_AddSequenceNoToReferenceBlockAndBlockDelete",
     "NCﾃﾞｰﾀのﾘﾌｧﾚﾝｽﾌﾞﾛｯｸ･ﾌﾞﾛｯｸﾃﾞﾘｰﾄとｼｰｹﾝｽ番号", "([設定][ｼｰｹﾝｽ番号/特定ｺｰﾄﾞ設定]の設定内容)"},
    {Reg_Switch::GCordMCord, "Reg_GCordMCord", "NCﾃﾞｰﾀのGｺｰﾄﾞ/Mｺｰﾄﾞ", "([設定][Gｺｰﾄﾞ設定]/[Mｺｰﾄﾞ設定]の設定内容)"},
    {Reg_Switch::EditDatails, "Reg_EditDatails", "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの編集詳細設定",
     "([設定][編集(･･･)詳細設定]の設定内容)"},
    {Reg_Switch::Trace, "Reg_Trace", "ﾄﾚｰｽの詳細設定", "([設定][ﾄﾚｰｽ詳細設定]の設定内容)"},
    {Reg_Switch::GraphDrawColor, "Reg_GraphDrawColor", "描画(ｸﾞﾗﾌ)色の詳細設定",
     "([設定][描画(ｸﾞﾗﾌ)色詳細設定]の設定内容)"},
    {Reg_Switch::MakeSureMessage, "Reg_MakeSureMessage", "ﾃﾞｰﾀの編集時に確認ﾒｯｾｰｼﾞを表示する",
     "([設定][編集確認ﾒｯｾｰｼﾞを表示する])"},
    {Reg_Switch::Sound, "Reg_Sound", "操作の結果を音で知らせる", "([設定][操作の結果を音で知らせる])"},
    {Reg_Switch::SoundFile, "Reg_SoundFile", "ｻｳﾝﾄﾞの指定", "([設定][ｻｳﾝﾄﾞの指定])"},
    {Reg_Switch::DisplayBasicLine, "Reg_DisplayBasicLine", "中心線/補助線の表示方法",
     "([編集][中心線/補助線の表示]の設定内容)"},
    {Reg_Switch::OriginSetting, "Reg_OriginSetting", "加工原点の設定方法",
     "([加工][加工原点の設定]の加工原点の設定方法)"},
    {Reg_Switch::AutoBackUp, "Reg_AutoBackUp", "自動ﾊﾞｯｸｱｯﾌﾟの設定",
     "([ﾂｰﾙ][ﾊﾞｯｸｱｯﾌﾟ][ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙの設定]の設定内容)"},
    {Reg_Switch::LogFile, "Reg_LogFile", "ﾛｸﾞﾌｧｲﾙの設定", "([ﾂｰﾙ][ﾛｸﾞﾌｧｲﾙ][ﾛｸﾞﾌｧｲﾙに記録を行う])"},
    {Reg_Switch::ManagementLogFile, "Reg_ManagementLogFile", "実行管理ﾛｸﾞﾌｧｲﾙの設定",
     "([ﾂｰﾙ][ﾛｸﾞﾌｧｲﾙ][実行管理ﾛｸﾞﾌｧｲﾙに記録を行う])"},
};

// Turns the text table into full rows. All of these settings live in the definition, so unlike the
// behaviour switches they need no main window.
std::vector<Check_Box_Row> Make_Reg_Rows() {
    std::vector<Check_Box_Row> rows;
    for (const Reg_Row_Text& t : Reg_Texts) {
        // Captured by value, since the row's functions live on after the loop has ended.
        const Reg_Switch sw = t.Switch;
        Check_Box_Row row{std::string("check_") + t.Name,
                          Reg_Caption(t.Text, t.Menu_Path),
                          "",
                          [sw](const Definition& d, const Services&) { return Reg_Switch_Value(d, sw); },
                          [sw](Definition& d, Services&, bool v) { Reg_Switch_Value(d, sw) = v; },
                          [key = std::string(t.Name)](Definition& d, Services& s) { return Default_Boolean(d, s, key); }};
        // Its stored key starts off so that a store without it keeps the
        // numbering settings as they always started; the dialog's defaults
        // tick it all the same.
        if (sw == Reg_Switch::AddSequenceNoToReferenceBlockAndBlockDelete)
            row.Default = [](Definition&, Services&) { return true; };
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

// Pads the text with blanks so that the menu paths start at the same column. The width is counted
// in Shift_JIS bytes, where a half-width kana takes one byte and a kanji or hiragana two, which
// matches their width in a fixed-pitch font. "ｻｳﾝﾄﾞの指定" is 5 + 6 = 11 bytes, so it gets
// Reg_Caption_Bytes - 11 blanks.
std::string Reg_Caption(const std::string& text, const std::string& menu_path) {
    if (menu_path.empty()) return text;
    const std::optional<std::string> bytes = Encode_Shift_JIS(text);
    // If the text cannot be encoded, its own byte count is used; the caption is still complete,
    // though the column may be off.
    const int width = static_cast<int>(bytes ? bytes->size() : text.size());
    // A text wider than the column makes this negative. It is held at 0 before the cast, as a
    // negative count would turn into a huge size; the path then follows the text directly.
    const int blanks = Marvok_Setting_Model::Reg_Caption_Bytes - width;
    return text + std::string(static_cast<std::size_t>(blanks > 0 ? blanks : 0), ' ') + menu_path;
}

// Built at the first call and kept until the program ends, so callers may hold on to the
// reference. The rows must therefore not store anything that belongs to one dialog.
const std::vector<Check_Box_Row>& Marvok_Setting_Model::Basic_Rows() {
    static const std::vector<Check_Box_Row> rows = Make_Basic_Rows();
    return rows;
}

const std::vector<Check_Box_Row>& Marvok_Setting_Model::Reg_Rows() {
    static const std::vector<Check_Box_Row> rows = Make_Reg_Rows();
    return rows;
}

// The two texts differ only in the sentence about when the settings take effect. Each tab number
// other than Basic_Tab gets the second form, so Set_Tab checks the number before calling.
std::string Marvok_Setting_Model::Explanation(int tab) {
    const std::string crlf = "\r\n";
    const std::string fifth = tab == Basic_Tab
                                  ? "これらの設定は[起動時にﾚｼﾞｽﾄﾘより設定を読み込む]をﾁｪｯｸした場合のみ有効です。"
                                  : "このﾀﾌﾞの設定は[基本動作]ﾀﾌﾞで[起動時にﾚｼﾞｽﾄﾘより設定を読み込む]をﾁｪｯｸした場合のみ有効です。";
    return "この設定を変えると、本ﾌﾟﾛｸﾞﾗﾑの動作に影響を与えます。(動作確認不十分な項目もあります。)" + crlf + crlf +
           "変更を行う前に、現在作成中のﾃﾞｰﾀを保存して下さい。" + crlf + crlf + fifth + crlf +
           "(ﾁｪｯｸ･ｵﾌの場合、規定値の設定となります)";
}

Marvok_Setting_Model::Marvok_Setting_Model(Definition& d, Services& s)
    : Settings_Dialog_Model(d, s, Dialog_Kind::Marvok_Setting) {
    // The pages reach the model's arrays, definition and services through this pointer, so it is
    // set before any page can be used.
    basic_page_.m = this;
    reg_page_.m = this;
}

// Each index other than Basic_Tab yields the second page; callers that must tell a wrong index
// apart have to check it themselves, as Defaults_Of_Tab does.
Settings_Page& Marvok_Setting_Model::Page(int index) {
    if (index == Basic_Tab) return basic_page_;
    return reg_page_;
}

// The base class takes the new tab first, then the explanation is changed to suit it. A number
// that is neither tab leaves the explanation as it was.
void Marvok_Setting_Model::Set_Tab(int tab) {
    Settings_Dialog_Model::Set_Tab(tab);
    Trace_Scope trace(d_, s_, "Marvok_Setting:tab_Marvok_Setting_Click");
    if (tab == Basic_Tab || tab == Reg_Tab) explanation_ = Explanation(tab);
}

// ---- Loading --------------------------------------------------------------------------

void Marvok_Setting_Model::Before_Load() {
    // Always opens on the first tab.
    Set_Tab(Basic_Tab);
}

void Marvok_Setting_Model::Basic_Page::Load() {
    const auto& rows = Basic_Rows();
    // basic_ and the row table share their indexes, so Basic_Row_Count may not exceed the number
    // of rows.
    for (int i = 0; i < Basic_Row_Count; ++i)
        m->basic_[static_cast<std::size_t>(i)] = rows[static_cast<std::size_t>(i)].Read(m->d_, m->s_);
    // Taken from the box just filled, so it has to follow the loop. Commit compares against it to
    // see whether the operator changed the box.
    m->Max_WorkSize_2000mm_Value_at_Load = m->basic_[Row_Max_WorkSize_2000mm];
    // The largest size can change by hand only while the job has no steps.
    m->max_2000_enabled_ = m->d_.Laser_Data_Counter == 0;
}

// Copies the switches into reg_, where the boxes can change without touching the definition before
// OK.
void Marvok_Setting_Model::Reg_Page::Load() {
    const auto& rows = Reg_Rows();
    for (int i = 0; i < Reg_Row_Count; ++i)
        m->reg_[static_cast<std::size_t>(i)] = rows[static_cast<std::size_t>(i)].Read(m->d_, m->s_);
}

// ---- "既定値" ---------------------------------------------------------------------------

void Marvok_Setting_Model::Defaults_Of_Tab(int tab) {
    // Checked here because Page would answer a wrong number with the second page and its boxes
    // would be reset; such a number is reported as a programming error instead.
    if (tab == Basic_Tab || tab == Reg_Tab) {
        Page(tab).Defaults();
        return;
    }
    Programming_Error_Message(d_, s_, Checkpoint_Label("Marvok_Setting:cmdFixed_Click", 1), "",
                              "tab_Marvok_Setting.Tabの値");
}

// Only the boxes change here. Effects such as the menu state, the cleared hint or the new size
// limit come with Commit, when the rows' Write functions run.
void Marvok_Setting_Model::Basic_Page::Defaults() {
    const auto& rows = Basic_Rows();
    for (int i = 0; i < Basic_Row_Count; ++i) {
        // A locked 2000 mm box stays: the job's steps may already need more
        // than the smaller limit.
        if (i == Row_Max_WorkSize_2000mm && !m->max_2000_enabled_) continue;
        m->basic_[static_cast<std::size_t>(i)] = rows[static_cast<std::size_t>(i)].Default(m->d_, m->s_);
    }
}

// Nothing is locked on this tab, so each box takes its default.
void Marvok_Setting_Model::Reg_Page::Defaults() {
    const auto& rows = Reg_Rows();
    for (int i = 0; i < Reg_Row_Count; ++i)
        m->reg_[static_cast<std::size_t>(i)] = rows[static_cast<std::size_t>(i)].Default(m->d_, m->s_);
}

// ---- OK -----------------------------------------------------------------------------------

void Marvok_Setting_Model::Before_Commit() { d_.Setting_Changed_Flag = false; }

// Writes by row position, in an order of its own: the plain switches up to the hint row, then the
// size limit, then the two registry settings, saving before loading.
void Marvok_Setting_Model::Basic_Page::Commit() {
    const auto& rows = Basic_Rows();
    const auto write = [this, &rows](int i) {
        rows[static_cast<std::size_t>(i)].Write(m->d_, m->s_, m->basic_[static_cast<std::size_t>(i)]);
    };
    // The loop ends at the hint row, and the rows after it are written one by one below. A row
    // added behind it needs its own write call, or its box would have no effect.
    for (int i = 0; i <= Row_ShowHint; ++i) write(i);
    // At every OK, also when the box did not change; only a change of the
    // box asks the main window to lay itself out again.
    write(Row_Max_WorkSize_2000mm);
    // Before_Commit has cleared the flag, so it ends up set only when the box differs from its
    // loaded state: ticked at load and still ticked at OK leaves it false.
    if (m->basic_[Row_Max_WorkSize_2000mm] != m->Max_WorkSize_2000mm_Value_at_Load)
        m->d_.Setting_Changed_Flag = true;
    // This write also brings the menu item for ending without saving into line with the box.
    write(Row_Quit_Reg_Save);
    write(Row_Initial_Reg_Get);
}

// Each write sets one switch in the definition and nothing else, so the order of the rows does not
// matter here.
void Marvok_Setting_Model::Reg_Page::Commit() {
    const auto& rows = Reg_Rows();
    for (int i = 0; i < Reg_Row_Count; ++i)
        rows[static_cast<std::size_t>(i)].Write(m->d_, m->s_, m->reg_[static_cast<std::size_t>(i)]);
}

}  // namespace marvok
