/*
 * Holds the choices of the edit adjustment dialog apart from the definition until they are
 * committed. Loading, defaults and clicks all go through the Select_ methods, which store the code
 * and then run the click handler; the handler passes the index to Copy_Choice, which may repeat
 * the choice for the other kinds. Form_Loaded_Flag and Option_Changing_Flag decide whether that
 * copying happens, so Before_Load must run ahead of the pages' Load and After_Load behind it.
 * Commit finally writes the stored codes back.
 */
#include "options/edit_details_option.h"

#include "common/logs/management_log.h"
#include "options/settings_defaults.h"

namespace marvok {

namespace {

constexpr int Codes_Per_Point = 3;  // joining codes 0..2
constexpr int Codes_Per_Group = 2;  // group codes 0..1

// The kinds' words in the keys of their settings.
constexpr std::array<const char*, Edit_Kind_Count> Key_Words{"Delete", "Move", "Modify", "Insert", "FileInsert"};

// The rows stand in the order of the edit kinds, the same order as Key_Words and Edited_Words; a
// kind's number indexes all three tables.
constexpr std::array<Edit_Kind_Captions, Edit_Kind_Count> Captions{{
    {"編集(削除)設定", "削除", "削除に関する設定", "削除する範囲", "編集を施す範囲", "単独の加工のみ削除対象とする。",
     "まとまったｸﾞﾙｰﾌﾟを削除対象とする。"},
    {"編集(移動)設定", "移動", "移動に関する設定", "移動する範囲", "編集を施す範囲", "単独の加工のみ移動対象とする。",
     "まとまったｸﾞﾙｰﾌﾟを移動対象とする。"},
    {"編集(変形)設定", "変形", "変形に関する設定", "変形する範囲", "編集を施す範囲", "単独の加工のみ変形対象とする。",
     "まとまったｸﾞﾙｰﾌﾟを変形対象とする。"},
    {"編集(挿入)･入力設定", "挿入･入力", "挿入･入力に関する設定", "挿入･入力する範囲", "挿入位置",
     "単独の加工の後に挿入･入力とする。", "まとまったｸﾞﾙｰﾌﾟの後に挿入･入力する。"},
    {"編集(ﾌｧｲﾙの挿入)設定", "ﾌｧｲﾙの挿入", "ﾌｧｲﾙの挿入に関する設定", "ﾌｧｲﾙを挿入する範囲", "挿入位置",
     "単独の加工の後にﾌｧｲﾙを挿入する。", "まとまったｸﾞﾙｰﾌﾟの後にﾌｧｲﾙを挿入する。"},
}};

// The edited place as the captions of kinds 1..4 name it.
constexpr std::array<const char*, Edit_Kind_Count> Edited_Words{"", "移動した加工", "変形した加工", "入力した加工",
                                                                "挿入したﾌｧｲﾙ"};

// Builds a per-kind settings key: "EditGroup_code" with kind 1 gives "EditGroup_code_Move". The
// kind is not checked here.
std::string Key(const char* array_name, int kind) {
    return std::string(array_name) + "_" + Key_Words[static_cast<std::size_t>(kind)];
}

bool Valid_Kind(int kind) { return kind >= 0 && kind < Edit_Kind_Count; }

}  // namespace

// Builds the caption from a few words chosen by side and kind. A kind above 0 indexes Edited_Words
// unchecked, so it must be a valid edit kind.
std::string Joining_Caption(Joining_Side side, int kind, int code) {
    const bool end = side == Joining_Side::End_Point;
    const std::string q = "\"";
    if (kind == 0) {
        // A delete leaves the step before and the step after to be joined.
        if (code < 0)
            return std::string("前の加工の終点と後の加工の始点の座標が異なる場合の、削除した加工の") +
                   (end ? "前の加工の終点の処理" : "後の加工の始点の処理");
        // With a delete there is no edited place left, so this caption names both neighbours and
        // is the same for either side.
        if (code == 0) return "前の加工の終点と、後の加工の始点を常に" + q + "直線移動" + q + "で結ぶ。";
    }
    // For a delete the neighbour on the far side takes the role of the edited place: on the end
    // point side the point treated belongs to the step before, and w names the step after.
    const std::string w = kind == 0 ? (end ? "後の加工" : "前の加工") : Edited_Words[static_cast<std::size_t>(kind)];
    const std::string near = end ? "前の加工" : "後の加工";       // the neighbour treated
    const std::string point = end ? "終点" : "始点";              // its point
    const std::string other = end ? "始点" : "終点";              // the edited place's point
    switch (code) {
    case -1:
        // near depends on the side alone, so this test is another way of asking for the end point
        // side.
        return near == "前の加工"
                   ? "前の加工の終点と" + w + "の始点の座標が異なる場合の、" + w + "の前の加工の終点の処理"
                   : "後の加工の始点と" + w + "の終点の座標が異なる場合の、" + w + "の後の加工の始点の処理";
    case 0: return near + "の" + point + "と、" + w + "の" + other + "を常に" + q + "直線移動" + q + "で結ぶ。";
    case 1:
        return near + "が" + q + "直線移動" + q + "の場合は" + near + "の" + point + "を" + w + "の" + other +
               "に移動し、それ以外の場合は終点と始点を" + q + "直線移動" + q + "で結ぶ。";
    case 2:
        // Code 2 moves the point for a straight move or a straight cut, and adds a joining move
        // for a circle, arc or long hole; code 1 moves it for a straight move only.
        return near + "が" + q + "直線移動" + q + q + "直線加工" + q + "の場合は" + near + "の" + point + "を" + w +
               "の" + other + "に移動し、" + near + "が" + q + "円" + q + q + "円弧" + q + q + "長穴" + q +
               "の場合は終点と始点を" + q + "直線移動" + q + "で結ぶ。";
    default: return "";
    }
}

// The index is not checked, so the kind must be valid. The reference points into a constant table
// and stays good for the whole run.
const Edit_Kind_Captions& Edit_Kind_Caption(int kind) { return Captions[static_cast<std::size_t>(kind)]; }

Edit_Details_Option_Model::Edit_Details_Option_Model(Definition& d, Services& s)
    : Settings_Dialog_Model(d, s, Dialog_Kind::Edit_Details_Option) {
    // A page starts without an owner, and its Load, Defaults and Commit all go through that
    // pointer, so the pages are attached before anything else can use them.
    for (int k = 0; k < Kinds; ++k) pages_[static_cast<std::size_t>(k)].Attach(this, k);
    // Nothing is selected until the dialog loads.
    end_.fill(-1);
    // -1 means no button is selected. Commit skips negative codes, whereas the 0 these members
    // start with would be written as a real choice.
    start_.fill(-1);
    group_.fill(-1);
    delete_adjust_ = -1;
}

// ---- Loading --------------------------------------------------------------------

void Edit_Details_Option_Model::Before_Load() {
    // Either flag keeps Copy_Choice from acting, so codes selected while loading stay with their
    // own kind.
    Form_Loaded_Flag = false;
    Option_Changing_Flag = true;
}

// Loads through the Select_ methods rather than setting the arrays, so that the click handlers run
// too; for the delete kind this also sets which frame is enabled.
void Edit_Details_Option_Model::Kind_Page::Load() {
    Edit_Details_Option_Model& m = *owner_;
    const std::size_t k = static_cast<std::size_t>(kind_);
    if (kind_ == 0) m.Select_optEditDeleteAdjust(m.d_.EditDeleteAdjust_code[0]);
    // A stored code outside its buttons selects none, and OK leaves it.
    const auto select = [&m](void (Edit_Details_Option_Model::*select)(int), int per_kind, int kind, int16_t code) {
        // The range is checked before the index is formed: a stored code 3 of kind 0 would
        // otherwise become index 3, which is code 0 of kind 1.
        if (code >= 0 && code < per_kind) (m.*select)(per_kind * kind + code);
    };
    select(&Edit_Details_Option_Model::Select_optEditEndPointAdjust, Codes_Per_Point, kind_,
           m.d_.EditEndPointAdjust_code[k]);
    select(&Edit_Details_Option_Model::Select_optEditStartPointAdjust, Codes_Per_Point, kind_,
           m.d_.EditStartPointAdjust_code[k]);
    select(&Edit_Details_Option_Model::Select_optEditGroup, Codes_Per_Group, kind_, m.d_.EditGroup_code[k]);
}

void Edit_Details_Option_Model::After_Load() {
    Option_Changing_Flag = false;
    // The tick is not a stored setting; it is taken off at each load.
    Set_CheckAllEditAdjust(false);
    Form_Loaded_Flag = true;
}

// ---- Option buttons ----------------------------------------------------------------

void Edit_Details_Option_Model::Select_optEditEndPointAdjust(int index) {
    // The index holds both kind and code: 7 is kind 2 (7 / 3), code 1 (7 % 3).
    if (index < 0 || index >= Codes_Per_Point * Kinds) return;
    end_[static_cast<std::size_t>(index / Codes_Per_Point)] = static_cast<int16_t>(index % Codes_Per_Point);
    optEditEndPointAdjust_Click(index);
}

void Edit_Details_Option_Model::Select_optEditStartPointAdjust(int index) {
    if (index < 0 || index >= Codes_Per_Point * Kinds) return;
    start_[static_cast<std::size_t>(index / Codes_Per_Point)] = static_cast<int16_t>(index % Codes_Per_Point);
    optEditStartPointAdjust_Click(index);
}

void Edit_Details_Option_Model::Select_optEditGroup(int index) {
    if (index < 0 || index >= Codes_Per_Group * Kinds) return;
    // Two buttons per kind here, so index 5 is kind 2, code 1.
    group_[static_cast<std::size_t>(index / Codes_Per_Group)] = static_cast<int16_t>(index % Codes_Per_Group);
    optEditGroup_Click(index);
}

void Edit_Details_Option_Model::Select_optEditDeleteAdjust(int index) {
    // This array belongs to the delete kind alone, so its bound is not multiplied by Kinds.
    if (index < 0 || index >= Codes_Per_Group) return;
    delete_adjust_ = static_cast<int16_t>(index);
    optEditDeleteAdjust_Click(index);
}

void Edit_Details_Option_Model::optEditDeleteAdjust_Click(int index) {
    Trace_Scope trace(d_, s_, "Edit_Details_Option:optEditDeleteAdjust_Click",
                      [index] { return "Index = " + std::to_string(index); });
    // Exactly one of the two frames is enabled after a click: code 0 opens the end point frame,
    // code 1 the start point frame.
    end_delete_enabled_ = index == 0;
    start_delete_enabled_ = index != 0;
}

void Edit_Details_Option_Model::optEditEndPointAdjust_Click(int index) {
    Trace_Scope trace(d_, s_, "Edit_Details_Option:optEditEndPointAdjust_Click",
                      [index] { return "Index = " + std::to_string(index); });
    Copy_Choice(index, Codes_Per_Point, &Edit_Details_Option_Model::Select_optEditEndPointAdjust);
}

void Edit_Details_Option_Model::optEditStartPointAdjust_Click(int index) {
    Trace_Scope trace(d_, s_, "Edit_Details_Option:optEditStartPointAdjust_Click",
                      [index] { return "Index = " + std::to_string(index); });
    Copy_Choice(index, Codes_Per_Point, &Edit_Details_Option_Model::Select_optEditStartPointAdjust);
}

void Edit_Details_Option_Model::optEditGroup_Click(int index) {
    Trace_Scope trace(d_, s_, "Edit_Details_Option:optEditGroup_Click",
                      [index] { return "Index = " + std::to_string(index); });
    Copy_Choice(index, Codes_Per_Group, &Edit_Details_Option_Model::Select_optEditGroup);
}

void Edit_Details_Option_Model::Copy_Choice(int index, int per_kind, void (Edit_Details_Option_Model::*select)(int)) {
    // Copies only while the tick is on, the dialog is loaded and no other copying or bulk change
    // is under way.
    if (!check_all_ || !Form_Loaded_Flag || Option_Changing_Flag) return;
    const int t = Tab();
    // n is the code relative to the tab shown. On tab 1, index 5 gives n = 2, copied to indexes 2,
    // 8, 11 and 14; index 7 gives 4, which belongs to another kind, and nothing is copied.
    const int n = index - per_kind * t;
    if (!Valid_Kind(t) || n < 0 || n >= per_kind) return;
    // Each select below runs its click handler and so comes back to Copy_Choice; the flag makes
    // those inner calls return at once.
    Option_Changing_Flag = true;
    for (int k = 0; k < Kinds; ++k)
        if (k != t) (this->*select)(per_kind * k + n);
    Option_Changing_Flag = false;
}

// ---- Applying to all kinds -----------------------------------------------------------

void Edit_Details_Option_Model::Set_CheckAllEditAdjust(bool ticked) {
    // Setting the tick to the state it already has runs no click.
    if (ticked == check_all_) return;
    check_all_ = ticked;
    CheckAllEditAdjust_Click();
}

// Ticking the box spreads the choices of the tab shown to the other kinds at once; taking the tick
// off leaves the codes as they are.
void Edit_Details_Option_Model::CheckAllEditAdjust_Click() {
    Trace_Scope trace(d_, s_, "Edit_Details_Option:CheckAllEditAdjust_Click");
    if (!check_all_ || !Form_Loaded_Flag) return;
    const int t = Tab();
    if (!Valid_Kind(t)) return;
    const std::size_t k = static_cast<std::size_t>(t);
    const int e = end_[k], st = start_[k], g = group_[k];
    // Copy_Choice would return at once if this flag were still set.
    Option_Changing_Flag = false;
    // The handler is called directly, since the tab's own code is already stored and only the
    // copying is wanted. A group with nothing selected is passed over.
    if (e >= 0) optEditEndPointAdjust_Click(Codes_Per_Point * t + e);
    if (st >= 0) optEditStartPointAdjust_Click(Codes_Per_Point * t + st);
    if (g >= 0) optEditGroup_Click(Codes_Per_Group * t + g);
}

// ---- "既定値" and OK -------------------------------------------------------------------

void Edit_Details_Option_Model::Defaults_Of_Tab(int tab) {
    // Cleared first, so that the defaults of one tab reach no other.
    Set_CheckAllEditAdjust(false);
    if (!Valid_Kind(tab)) return;
    Option_Changing_Flag = true;
    Page(tab).Defaults();
    Option_Changing_Flag = false;
}

// Puts the defaults into the selection only; Commit carries them to the definition. Kind 2 looks
// up "EditEndPointAdjust_code_Modify" and its two companions.
void Edit_Details_Option_Model::Kind_Page::Defaults() {
    Edit_Details_Option_Model& m = *owner_;
    Definition& d = m.d_;
    Services& s = m.s_;
    m.Select_optEditEndPointAdjust(Codes_Per_Point * kind_ + Default_Integer(d, s, Key("EditEndPointAdjust_code", kind_)));
    m.Select_optEditStartPointAdjust(Codes_Per_Point * kind_ +
                                     Default_Integer(d, s, Key("EditStartPointAdjust_code", kind_)));
    m.Select_optEditGroup(Codes_Per_Group * kind_ + Default_Integer(d, s, Key("EditGroup_code", kind_)));
    if (kind_ == 0) m.Select_optEditDeleteAdjust(Default_Integer(d, s, Key("EditDeleteAdjust_code", 0)));
}

// Negative codes leave the definition's value alone. The enabled state of the delete frames is not
// asked, so the code in the disabled frame is written as well.
void Edit_Details_Option_Model::Kind_Page::Commit() {
    Edit_Details_Option_Model& m = *owner_;
    const std::size_t k = static_cast<std::size_t>(kind_);
    if (kind_ == 0 && m.delete_adjust_ >= 0) m.d_.EditDeleteAdjust_code[0] = m.delete_adjust_;
    if (m.end_[k] >= 0) m.d_.EditEndPointAdjust_code[k] = m.end_[k];
    if (m.start_[k] >= 0) m.d_.EditStartPointAdjust_code[k] = m.start_[k];
    if (m.group_[k] >= 0) m.d_.EditGroup_code[k] = m.group_[k];
}

}  // namespace marvok
