/*
 * Edits the switch and wave file of each event sound on working copies, which reach the settings
 * only in Commit. One constant table ties a list row to its two settings through pointers to
 * members, so loading, defaults and committing are plain loops over it. A text change runs through
 * Set_textSoundFileName to textSoundFileName_Change, which stores the name for the row in
 * selected_ and reloads the preview. Code that moves the selection must therefore set selected_
 * before it sets the text.
 */
#include "options/soundfile_select.h"

#include <optional>

#include "common/logs/error_message.h"
#include "common/file_path_tests.h"
#include "common/logs/management_log.h"

namespace marvok {

namespace {

// List text, switch, file, "既定値" tick, default file within the sound folder.
const std::array<Sound_Event_Row, SoundFile_Select_Model::Event_Count> Event_Rows{{
    {"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑの起動", &Definition::Marvok_Start_Wave_SoundOn,
     &Definition::Marvok_Start_Wave_FileName, false, "Notify.wav"},
    // The end sound's default names the folder only, so it stays off.
    {"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑの終了", &Definition::Marvok_End_Wave_SoundOn,
     &Definition::Marvok_End_WaveFile_Name, false, ""},
    {"ﾎﾞﾀﾝ", &Definition::Button_Wave_SoundOn, &Definition::Button_Wave_FileName, true, "Office97/Tbarctrl.wav"},
    {"ﾃﾞｰﾀの選択", &Definition::Select_Wave_SoundOn, &Definition::Select_Wave_FileName, true, "Office97/Plysel.wav"},
    {"ﾃﾞｰﾀの選択解除", &Definition::SelectClear_Wave_SoundOn, &Definition::SelectClear_Wave_FileName, true,
     "Office97/Clear.wav"},
    {"ﾃﾞｰﾀの削除", &Definition::Delete_Wave_SoundOn, &Definition::Delete_Wave_FileName, true, "Office97/Delete.wav"},
    {"ﾃﾞｰﾀの移動", &Definition::Move_Wave_SoundOn, &Definition::Move_Wave_FileName, true, "Office97/Drop.wav"},
    {"ﾃﾞｰﾀの変形", &Definition::Edit_Wave_SoundOn, &Definition::Edit_Wave_FileName, true, "Office97/Group.wav"},
    {"ﾃﾞｰﾀの挿入", &Definition::Insert_Wave_SoundOn, &Definition::Insert_Wave_FileName, true, "Office97/Insert.wav"},
    {"処理の完了", &Definition::Complete_Wave_SoundOn, &Definition::Complete_Wave_FileName, true,
     "Office97/Complete.wav"},
    {"ﾒｯｾｰｼﾞ(問い合わせ)", &Definition::Question_Wave_SoundOn, &Definition::Question_Wave_FileName, true,
     "Chimes.wav"},
}};

constexpr const char* Chooser_Filter = "ｻｳﾝﾄﾞ (*.wav)|*.wav";
constexpr const char* Selected_Index_Text = "ListViewSound.SelectedItem.Index - 1 の値";

}  // namespace

const std::array<Sound_Event_Row, SoundFile_Select_Model::Event_Count>& SoundFile_Select_Model::Events() {
    return Event_Rows;
}

std::string SoundFile_Select_Model::Default_File_Name(const Definition& d, int event) {
    // The folder and the file are joined with one slash: with WaveFile_Path "C:/Sounds", event 2
    // gives "C:/Sounds/Office97/Tbarctrl.wav". The event must be from 0 to 10.
    return d.WaveFile_Path + "/" + Event_Rows[Row(event)].Default_File;
}

SoundFile_Select_Model::SoundFile_Select_Model(Definition& d, Services& s)
    : Settings_Dialog_Model(d, s, Dialog_Kind::SoundFile_Select), preview_(d, s) {}

void SoundFile_Select_Model::Before_Load() {
    // -1 means that no row has been clicked yet, so the first click has no earlier event to store
    // the text for, although selected_ already points at row 0.
    Sound_Index_ = -1;
    selected_ = 0;
    selection_shown_ = false;
    cmdFile_enabled_ = false;
    preview_.Empty_State();
}

void SoundFile_Select_Model::Load() {
    // The box stays empty: no file is shown until an event is.
    for (int e = 0; e < Event_Count; ++e) {
        const Sound_Event_Row& row = Event_Rows[Row(e)];
        // The row's member pointers pick the fields of d_. Later edits touch these copies, not d_.
        items_[Row(e)] = {row.List_Text, d_.*row.SoundOn};
        Sound_FileName_[Row(e)] = d_.*row.FileName;
    }
}

void SoundFile_Select_Model::ListViewSound_ItemClick(int row) {
    Trace_Scope trace(d_, s_, "SoundFile_Select:ListViewSound_ItemClick");
    if (!In_Range(row)) {
        Programming_Error_Message(d_, s_, Checkpoint_Label("SoundFile_Select:ListViewSound_ItemClick", 1), "",
                                  "Item.Index - 1 の値");
        trace.Exit();
        return;
    }
    selection_shown_ = true;
    cmdFile_enabled_ = true;
    // The text goes back to the event clicked before, while Sound_Index_ still names it. Going
    // from row 2 to row 3, text_ is stored in slot 2 first, and then both indexes become 3.
    if (In_Range(Sound_Index_)) Sound_FileName_[Row(Sound_Index_)] = text_;
    // Must come before Set_textSoundFileName, whose change handler writes into the slot of
    // selected_. With the old row still selected, the new row's file name would overwrite the old
    // row's.
    selected_ = row;
    Sound_Index_ = static_cast<int16_t>(row);
    Set_textSoundFileName(Sound_FileName_[Row(row)]);
}

void SoundFile_Select_Model::Set_Item_Checked(int row, bool ticked) {
    // Setting a tick to the state it already has ends here, without a trace or a change of the
    // box.
    if (!In_Range(row) || items_[Row(row)].Checked == ticked) return;
    items_[Row(row)].Checked = ticked;
    Trace_Scope trace(d_, s_, "SoundFile_Select:ListViewSound_ItemCheck");
    // The box shows the selected event's file, whichever row was ticked.
    if (In_Range(selected_)) Set_textSoundFileName(Sound_FileName_[Row(selected_)]);
}

void SoundFile_Select_Model::Set_textSoundFileName(const std::string& text) {
    // Equal text ends here, so the change handler does not run and the preview is not reloaded.
    if (text == text_) return;
    text_ = text;
    textSoundFileName_Change();
}

void SoundFile_Select_Model::textSoundFileName_Change() {
    Trace_Scope trace(d_, s_, "SoundFile_Select:textSoundFileName_Change");
    if (!In_Range(selected_)) {
        Programming_Error_Message(d_, s_, Checkpoint_Label("SoundFile_Select:textSoundFileName_Change", 1), "",
                                  Selected_Index_Text);
        trace.Exit();
        return;
    }
    // Nothing is checked here: a missing file only empties the preview.
    Sound_FileName_[Row(selected_)] = text_;
    preview_.Reload(text_);
}

void SoundFile_Select_Model::cmdFile_Click() {
    if (!cmdFile_enabled_ || Closed()) return;
    Trace_Scope trace(d_, s_, "SoundFile_Select:cmdFile_Click");
    if (s_.File_Chooser == nullptr) return;
    const std::string title = std::string(Message_Title_Head) + "ｻｳﾝﾄﾞ･ﾌｧｲﾙの指定";
    std::string chosen;
    for (;;) {
        const std::optional<std::string> answer = s_.File_Chooser->Open_File(title, Chooser_Filter);
        // An empty answer counts as a cancel: the box and the working copy keep what they had.
        if (!answer || answer->empty()) {
            trace.Exit();
            return;
        }
        if (File_Exist(d_, s_, *answer)) {
            chosen = *answer;
            break;
        }
        File_notfound_Error_Message(d_, s_, *answer);
    }
    if (!In_Range(selected_)) {
        Programming_Error_Message(d_, s_, Checkpoint_Label("SoundFile_Select:cmdFile_Click", 1), "",
                                  Selected_Index_Text);
        trace.Exit();
        return;
    }
    Set_textSoundFileName(chosen);
    // Covers the case in which the chosen name equals the text already in the box, where the
    // change handler does not run.
    Sound_FileName_[Row(selected_)] = text_;
}

void SoundFile_Select_Model::Defaults() {
    selection_shown_ = true;
    cmdFile_enabled_ = true;
    for (int e = 0; e < Event_Count; ++e) {
        items_[Row(e)].Checked = Event_Rows[Row(e)].Default_On;
        Sound_FileName_[Row(e)] = Default_File_Name(d_, e);
    }
    // The box has to follow the selected event's new name, or its old text would be stored back
    // over the default at the next click on another row.
    if (In_Range(selected_)) Set_textSoundFileName(Sound_FileName_[Row(selected_)]);
    Dialog_Button_Sound(d_, s_);
}

void SoundFile_Select_Model::Commit() {
    // Every setting is written before any file is tested, so that the Button
    // sounds between the reports already use the new Button settings.
    for (int e = 0; e < Event_Count; ++e) {
        const Sound_Event_Row& row = Event_Rows[Row(e)];
        d_.*row.SoundOn = items_[Row(e)].Checked;
        d_.*row.FileName = Sound_FileName_[Row(e)];
    }
    for (int e = 0; e < Event_Count; ++e) {
        const Sound_Event_Row& row = Event_Rows[Row(e)];
        // The switch is tested first, so the file of a silent event is neither looked up nor
        // reported.
        if (d_.*row.SoundOn && !File_Exist(d_, s_, d_.*row.FileName)) Missing_File_Report(e);
    }
    // The reports above can reload the preview through the text box, so it is closed only after
    // the loop.
    preview_.Close();
    Dialog_Button_Sound(d_, s_);
}

void SoundFile_Select_Model::Missing_File_Report(int event) {
    const Sound_Event_Row& row = Event_Rows[Row(event)];
    // The operator sees the event reported: selected, its file in the box
    // (which also stops the preview).
    selected_ = event;
    // selected_ is already set, so the change handler stores the name in this event's own slot.
    Set_textSoundFileName(d_.*row.FileName);
    if (On_Change) On_Change();
    if (s_.Messages != nullptr) {
        const std::string text = row.List_Text;
        Message_Box_Request box;
        box.Title = std::string(Message_Title_Head) + "ｻｳﾝﾄﾞ･ﾌｧｲﾙが発見できません";
        box.Text = "[" + text + "] で鳴らすｻｳﾝﾄﾞ･ﾌｧｲﾙが見つかりません。\r\n[" + text +
                   "] では音を鳴らしません。\r\n\r\nｻｳﾝﾄﾞ･ﾌｧｲﾙを確認して下さい。";
        box.Icon = Message_Icon::Information;
        box.Buttons = Message_Buttons::OK;
        s_.Messages->Show(box);
    }
    // A Button file that is itself missing is reported by this loop in its
    // turn, gently, rather than by the sound as a missing system file.
    if (event != Button_Event && d_.Button_Wave_SoundOn && File_Exist(d_, s_, d_.Button_Wave_FileName))
        Dialog_Button_Sound(d_, s_);
    // For row 2 this turns the Button sound off, so the reports of rows 3 to 10 fail the test
    // above and play nothing. Rows 0 and 1 are reported before row 2 has been tested, which is why
    // the test above looks for the file itself.
    d_.*row.SoundOn = false;
}

void SoundFile_Select_Model::Before_Cancel() { preview_.Close(); }

void SoundFile_Select_Model::Before_Unload() { preview_.Close(); }

}  // namespace marvok
