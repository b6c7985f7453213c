/*
 * Holds the constant row of each dialog kind and runs the shared steps that open and close a
 * dialog. Dialog_Frame_Load and Dialog_Frame_Unload meet in the Dialog_Form_Place that the
 * Definition holds per kind: unloading stores the position there and the next loading applies it.
 * Its Instance_Alive flag decides whether a loading centres the form first or reuses the stored
 * place. The button and question sounds and the palette's focus are separate calls, which the
 * dialog's handlers make at their own moments.
 */
#include "options/settings_dialog_frame.h"

#include <algorithm>
#include <array>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/sound/wave_sound.h"

namespace marvok {

namespace {

// Name, caption, title before it, owned, close box, focus after OK, Cancel, close box.
constexpr std::array<Dialog_Kind_Row, Dialog_Kind_Count> Rows{{
    {"BackUp_Setting", "入力ﾃﾞｰﾀ自動ﾊﾞｯｸｱｯﾌﾟ設定", false, true, true, true, true, true},
    {"WorkSize_Setting", "加工領域の設定", false, true, true, true, true, true},
    {"Edit_Details_Option", "編集詳細設定", true, true, true, false, false, false},
    {"Details_Option", "詳細設定", true, true, true, false, false, false},
    {"Marvok_Setting", "基本動作設定", true, true, true, true, true, true},
    {"NC_Details_Option", "NCﾃﾞｰﾀ詳細設定", true, true, true, false, false, false},
    {"SoundFile_Select", "ｻｳﾝﾄﾞの指定", true, true, true, true, true, true},
    {"Origin_Set_Form", "加工原点の設定", true, true, true, false, false, false},
    {"BasicLine_AdditionEdit", "中心線/補助線の追加･変更の確認", false, true, true, false, false, false},
    {"Make_Sure_BasicLine_Edit", "中心線/補助線の移動", false, false, false, false, false, false},
}};

// Without a parent object the sounds count as switched off.
bool Sounds_On(const Services& s) { return s.Parent_Object != nullptr && s.Parent_Object->SoundOn; }

// Without a parent object no instance is kept, so the next opening centres the dialog again.
bool Keeps_Instances(const Services& s) {
    return s.Parent_Object != nullptr && s.Parent_Object->SaveFormDisplayPosition;
}

// Every label a dialog's handlers write, made once: the trace log keeps the
// pointer it is given for the scope's whole life.
struct Label_Table {
    // Dialog_Label looks handlers up by this exact text, so a new handler needs its entry here to
    // get a full label.
    static constexpr std::array<const char*, 8> Handlers{
        "Form_Initialize", "Form_Load", "cmdOK_Click", "cmdCancel_Click",
        "cmdFixed_Click",  "Form_Unload", "Form_Frame_Load", "Form_Frame_Unload"};
    // Indexed by kind, then by handler. The strings are not touched after construction, which
    // keeps their c_str pointers valid.
    std::array<std::array<std::string, Handlers.size()>, Dialog_Kind_Count> Text;
    Label_Table() {
        for (int k = 0; k < Dialog_Kind_Count; ++k)
            for (std::size_t h = 0; h < Handlers.size(); ++h)
                Text[k][h] = std::string(Rows[k].Name) + ":" + Handlers[h];
    }
};

const Label_Table& Labels() {
    // Built on the first call and kept until the program ends, so a label outlives the trace
    // scopes that point to it.
    static const Label_Table table;
    return table;
}

// Centring comes before the position is read back: the stored place has to be the centred one,
// because Dialog_Frame_Load moves the form to it right afterwards.
void Dialog_Form_Initialize(Definition& d, Services& s, Dialog_Kind kind, Dialog_Form& form) {
    Trace_Scope trace(d, s, Dialog_Label(kind, "Form_Initialize"));
    SetFormCenter(d, s, form);
    Dialog_Form_Place& place = d.Dialog_Place(kind);
    place.Position_Top = Remembered_Twips(form.Top_twip());
    place.Position_Left = Remembered_Twips(form.Left_twip());
    place.Instance_Alive = true;
}

}  // namespace

// The kind's number is the index, so Rows must stay in the order of Dialog_Kind.
const Dialog_Kind_Row& Dialog_Row(Dialog_Kind kind) { return Rows[static_cast<std::size_t>(kind)]; }

std::string Dialog_Caption(Dialog_Kind kind) {
    const Dialog_Kind_Row& row = Dialog_Row(kind);
    return row.Title_Before ? std::string(Message_Title_Head) + row.Caption : std::string(row.Caption);
}

const char* Dialog_Label(Dialog_Kind kind, const char* handler) {
    const Label_Table& table = Labels();
    // Compares the text, not the pointer, so a caller may pass its own literal.
    for (std::size_t h = 0; h < Label_Table::Handlers.size(); ++h)
        if (std::string_view(Label_Table::Handlers[h]) == handler)
            return table.Text[static_cast<std::size_t>(kind)][h].c_str();
    // An unlisted handler is traced under the dialog's name alone, which is also a lasting
    // literal.
    return Dialog_Row(kind).Name;
}

void Dialog_Button_Sound(Definition& d, Services& s) {
    if (Sounds_On(s) && d.Button_Wave_SoundOn) WavePlay(d, s, d.Button_Wave_FileName, false);
}

void Dialog_Question_Sound(Definition& d, Services& s) {
    if (Sounds_On(s) && d.Question_Wave_SoundOn) WavePlay(d, s, d.Question_Wave_FileName, false);
}

// Clamping comes before the narrowing: 40000 is remembered as 32767, where the cast alone would
// give -25536.
int16_t Remembered_Twips(int32_t twips) {
    return static_cast<int16_t>(std::clamp<int32_t>(twips, INT16_MIN, INT16_MAX));
}

void Dialog_Frame_Load(Definition& d, Services& s, Dialog_Kind kind, Dialog_Form& form) {
    // Must precede the reading of the place below, since it fills that place for a kind whose
    // instance was released.
    if (!d.Dialog_Place(kind).Instance_Alive) Dialog_Form_Initialize(d, s, kind, form);
    Trace_Scope trace(d, s, Dialog_Label(kind, "Form_Frame_Load"));
    const Dialog_Kind_Row& row = Dialog_Row(kind);
    if (row.Owned) form.Set_Owner(true);
    form.Set_On_Top();
    const Dialog_Form_Place& place = d.Dialog_Place(kind);
    form.Set_Top_twip(place.Position_Top);
    form.Set_Left_twip(place.Position_Left);
    form.Set_Caption(Dialog_Caption(kind));
}

void Dialog_Frame_Unload(Definition& d, Services& s, Dialog_Kind kind, Dialog_Form& form) {
    Trace_Scope trace(d, s, Dialog_Label(kind, "Form_Frame_Unload"));
    // The position is read while the form is still in its place, and before the owner is detached.
    Dialog_Form_Place& place = d.Dialog_Place(kind);
    place.Position_Top = Remembered_Twips(form.Top_twip());
    place.Position_Left = Remembered_Twips(form.Left_twip());
    if (Dialog_Row(kind).Owned) form.Set_Owner(false);
    // The stored position remains, but with the flag cleared the next loading overwrites it with
    // the centred one.
    if (!Keeps_Instances(s)) place.Instance_Alive = false;
}

void Dialog_Focus_Palette(Definition&, Services& s, Dialog_Kind kind, Dialog_Close how) {
    const Dialog_Kind_Row& row = Dialog_Row(kind);
    // Whatever is neither OK nor Cancel counts as the close box. For BackUp_Setting all three ways
    // give the focus back, for Origin_Set_Form none does.
    const bool focus = how == Dialog_Close::OK       ? row.Focus_After_OK
                       : how == Dialog_Close::Cancel ? row.Focus_After_Cancel
                                                     : row.Focus_After_Unload;
    if (focus && s.Numerical_Input != nullptr) s.Numerical_Input->NumericalInputForm_SetAlwaysFocus();
}

}  // namespace marvok
