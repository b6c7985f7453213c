/*
 * Exercises the dialog that gives each sound event a wave file and an on/off tick. The settings
 * sit in env.D and are reached through the member pointers of the M::Events rows. Form_Load copies
 * them into the model, where ticks, typed paths and defaults change only that copy; cmdOK_Click
 * writes it back and Cancel drops it. OK also reports each ticked event whose file is missing and
 * switches it off. A message box wrapper between the model and the fakes records how sounds and
 * boxes follow each other.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "options/soundfile_select.h"
#include "support/fake_dialog_form.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Fake_Dialog_Form;
using testing::Test_Env;
using M = SoundFile_Select_Model;

const std::string Media = std::string(MARVOK_TEST_SHARE_DIR) + "/Media";
const std::string Missing = "/nonexistent/marvok/sound.wav";

// Every box shown, and how many sounds had played when it was shown.
class Counting_Boxes : public Message_Box_Port {
public:
    Counting_Boxes(testing::Fake_Message_Box& boxes, testing::Fake_Sound_Player& sound) : boxes_(boxes), sound_(sound) {}
    Message_Answer Show(const Message_Box_Request& request) override {
        // Noted before the box is passed on, so entries 0, 1, 2 mean that one sound was played
        // between each box and the next.
        Sounds_Before.push_back(sound_.Played.size());
        return boxes_.Show(request);
    }
    std::vector<std::size_t> Sounds_Before;

private:
    testing::Fake_Message_Box& boxes_;
    testing::Fake_Sound_Player& sound_;
};

// The 22 sound settings.
using Sound_Settings = std::array<std::pair<bool, std::string>, M::Event_Count>;

class Sound_Files : public ::testing::Test {
protected:
    // boxes takes references into env, so env has to stay declared before it.
    Sound_Files() : boxes(env.Messages, env.Sound) {
        env.S.Messages = &boxes;
        env.Parent.SoundOn = true;
        env.Sound.Ends_At_Once = true;
        env.d().WaveFile_Path = Media;
        // Every event on and its file there, but the end sound's.
        for (int e = 0; e < M::Event_Count; ++e) {
            // The row holds pointers to two members, the switch and the file name, so one loop can
            // set them all. Event 1 stays off: its default name is only the folder, and if it were
            // on, OK would report it as missing.
            const Sound_Event_Row& row = M::Events()[static_cast<std::size_t>(e)];
            (*env.D).*row.SoundOn = e != 1;
            (*env.D).*row.FileName = M::Default_File_Name(env.d(), e);
        }
    }
    M& Open() {
        model = std::make_unique<M>(env.d(), env.S);
        model->Form_Load(form);
        // Drops what was played so far, so tests count only the sounds after opening.
        env.Sound.Played.clear();
        return *model;
    }
    Sound_Settings Settings() const {
        Sound_Settings out;
        for (int e = 0; e < M::Event_Count; ++e) {
            const Sound_Event_Row& row = M::Events()[static_cast<std::size_t>(e)];
            out[static_cast<std::size_t>(e)] = {(*env.D).*row.SoundOn, (*env.D).*row.FileName};
        }
        return out;
    }
    // Changes the settings and not an open dialog, whose copy was taken by Form_Load, so call it
    // before Open.
    void Set(int event, bool on, const std::string& file) {
        const Sound_Event_Row& row = M::Events()[static_cast<std::size_t>(event)];
        (*env.D).*row.SoundOn = on;
        (*env.D).*row.FileName = file;
    }
    bool On(int event) const { return (*env.D).*M::Events()[static_cast<std::size_t>(event)].SoundOn; }
    const std::string& File(int event) const { return (*env.D).*M::Events()[static_cast<std::size_t>(event)].FileName; }
    std::string Button_File() const { return Media + "/Office97/Tbarctrl.wav"; }
    static std::string Missing_Box_Text(const std::string& event) {
        return "[" + event + "] で鳴らすｻｳﾝﾄﾞ･ﾌｧｲﾙが見つかりません。\r\n[" + event +
               "] では音を鳴らしません。\r\n\r\nｻｳﾝﾄﾞ･ﾌｧｲﾙを確認して下さい。";
    }

    Test_Env env;
    Counting_Boxes boxes;
    Fake_Dialog_Form form;
    std::unique_ptr<M> model;
};

TEST_F(Sound_Files, OpensOnTheSettingsWithNothingShownYet) {
    Set(4, false, "/x/y.wav");
    Open();
    EXPECT_EQ(form.Caption, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ｻｳﾝﾄﾞの指定");
    EXPECT_EQ(model->Item_Text(0), "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑの起動");
    EXPECT_EQ(model->Item_Text(10), "ﾒｯｾｰｼﾞ(問い合わせ)");
    EXPECT_FALSE(model->Item_Checked(4));
    EXPECT_TRUE(model->Item_Checked(5));
    EXPECT_EQ(model->Sound_FileName(4), "/x/y.wav");
    // -1 means that no event has been clicked yet, although the list already has row 0 selected.
    EXPECT_EQ(model->Sound_Index(), -1);
    EXPECT_EQ(model->Selected_Item(), 0);
    EXPECT_FALSE(model->Selection_Shown());
    EXPECT_FALSE(model->cmdFile_Enabled());
    EXPECT_EQ(model->textSoundFileName(), "");
    EXPECT_EQ(model->Preview().Current_State(), Sound_Preview::State::Empty);
    EXPECT_FALSE(model->Preview().labFileNotExist_Visible());
    EXPECT_TRUE(env.Sound.Played.empty());
}

TEST_F(Sound_Files, OKAtOnceWritesTheSameValuesAndStillReportsAnEnabledMissingFile) {
    // An untouched dialog still checks its files at OK, so a ticked event whose file is missing is
    // caught without any edit.
    Set(5, true, Missing);
    const Sound_Settings before = Settings();
    Open();
    env.Messages.Expect("ｻｳﾝﾄﾞ･ﾌｧｲﾙが発見できません");
    EXPECT_TRUE(model->cmdOK_Click(form));
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    const Message_Box_Request& box = env.Messages.Shown[0];
    EXPECT_EQ(box.Title, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ｻｳﾝﾄﾞ･ﾌｧｲﾙが発見できません");
    EXPECT_EQ(box.Text, Missing_Box_Text("ﾃﾞｰﾀの削除"));
    EXPECT_EQ(box.Icon, Message_Icon::Information);
    EXPECT_EQ(box.Buttons, Message_Buttons::OK);
    Sound_Settings expected = before;
    expected[5].first = false;  // switched off, its name kept
    EXPECT_EQ(Settings(), expected);
    // The Button sound after the report, and once more last.
    EXPECT_EQ(env.Sound.Played, (std::vector<std::string>{Button_File(), Button_File()}));
    EXPECT_TRUE(model->Closed());
    EXPECT_EQ(env.Numerical_Input.Calls.back(), "NumericalInputForm_SetAlwaysFocus");
}

TEST_F(Sound_Files, DefaultsWithTheEndSoundTickedReportItsFolderAtOK) {
    Set(3, false, Missing);
    Open();
    // The defaults go into the dialog's copy only: event 3 is ticked there while its setting stays
    // off until OK.
    model->cmdFixed_Click();
    EXPECT_EQ(env.Sound.Played, std::vector<std::string>{Button_File()});
    EXPECT_TRUE(model->Selection_Shown());
    EXPECT_TRUE(model->cmdFile_Enabled());
    EXPECT_EQ(model->textSoundFileName(), Media + "/Notify.wav");
    EXPECT_EQ(model->Sound_FileName(1), Media + "/");
    EXPECT_TRUE(model->Item_Checked(3));
    EXPECT_FALSE(On(3));  // nothing written yet
    // The default name of event 1 is the bare folder, which counts as a missing file once the
    // event is ticked.
    model->Set_Item_Checked(1, true);
    env.Messages.Expect("ｻｳﾝﾄﾞ･ﾌｧｲﾙが発見できません");
    model->cmdOK_Click(form);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    EXPECT_EQ(env.Messages.Shown[0].Text, Missing_Box_Text("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑの終了"));
    EXPECT_FALSE(On(1));
    EXPECT_EQ(File(1), Media + "/");
    EXPECT_TRUE(On(3));
    EXPECT_EQ(File(3), Media + "/Office97/Plysel.wav");
    // The fixture had event 0 on, so this off comes from the defaults, written by OK without a
    // click on that row.
    EXPECT_FALSE(On(0));
}

TEST_F(Sound_Files, DefaultsThenCancelChangeNothing) {
    Set(0, true, Missing);
    Set(4, false, Media + "/Chimes.wav");
    const Sound_Settings before = Settings();
    Open();
    model->cmdFixed_Click();
    model->cmdCancel_Click(form);
    EXPECT_EQ(Settings(), before);
    EXPECT_TRUE(env.Messages.Shown.empty());
    EXPECT_EQ(env.Sound.Played.size(), 2u);  // "既定値" and Cancel
}

TEST_F(Sound_Files, MissingFilesAreReportedInEventOrderWithTheButtonSoundBetween) {
    // The event number at the end makes three different missing paths, so a name written to the
    // wrong event would show.
    for (const int e : {0, 4, 10}) Set(e, true, Missing + std::to_string(e));
    Open();
    for (int i = 0; i < 3; ++i) env.Messages.Expect("ｻｳﾝﾄﾞ･ﾌｧｲﾙが発見できません");
    EXPECT_TRUE(model->cmdOK_Click(form));
    ASSERT_EQ(env.Messages.Shown.size(), 3u);
    EXPECT_NE(env.Messages.Shown[0].Text.find("[ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑの起動]"), std::string::npos);
    EXPECT_NE(env.Messages.Shown[1].Text.find("[ﾃﾞｰﾀの選択解除]"), std::string::npos);
    EXPECT_NE(env.Messages.Shown[2].Text.find("[ﾒｯｾｰｼﾞ(問い合わせ)]"), std::string::npos);
    // One sound after each box, and the last one of OK.
    EXPECT_EQ(boxes.Sounds_Before, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(env.Sound.Played.size(), 4u);
    // Reporting moves the selection along, so it ends on the last missing event with its path in
    // the text box.
    EXPECT_EQ(model->Selected_Item(), 10);
    EXPECT_EQ(model->textSoundFileName(), Missing + "10");
    EXPECT_TRUE(model->Closed());
    for (const int e : {0, 4, 10}) {
        EXPECT_FALSE(On(e)) << e;
        EXPECT_EQ(File(e), Missing + std::to_string(e)) << e;
    }
}

TEST_F(Sound_Files, AMissingButtonFileIsReportedByTheListNotAsAMissingSystemFile) {
    // Event 2 is the button sound itself. With its file missing, no sound follows the boxes, and
    // it adds no further box beyond the three for the list.
    for (const int e : {0, 2, 6}) Set(e, true, Missing + std::to_string(e));
    Open();
    for (int i = 0; i < 3; ++i) env.Messages.Expect("ｻｳﾝﾄﾞ･ﾌｧｲﾙが発見できません");
    EXPECT_TRUE(model->cmdOK_Click(form));
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    ASSERT_EQ(env.Messages.Shown.size(), 3u);
    EXPECT_NE(env.Messages.Shown[1].Text.find("[ﾎﾞﾀﾝ]"), std::string::npos);
    EXPECT_TRUE(env.Sound.Played.empty());
    EXPECT_FALSE(On(2));
    EXPECT_EQ(model->Selected_Item(), 6);
}

TEST_F(Sound_Files, WithTheButtonSoundOffNoSoundFollowsTheReports) {
    // The file name is the usual one, so the silence comes from the switch alone.
    Set(2, false, Button_File());
    Set(8, true, Missing);
    Open();
    env.Messages.Expect("ｻｳﾝﾄﾞ･ﾌｧｲﾙが発見できません");
    model->cmdOK_Click(form);
    EXPECT_TRUE(env.Sound.Played.empty());
}

TEST_F(Sound_Files, UntickedMissingFilesAskNothing) {
    Set(6, true, Missing);
    Open();
    model->ListViewSound_ItemClick(6);
    model->Set_Item_Checked(6, false);
    EXPECT_TRUE(model->cmdOK_Click(form));
    EXPECT_TRUE(env.Messages.Shown.empty());
    EXPECT_FALSE(On(6));
    // The name is written back even though its file is missing, so unticking does not lose it.
    EXPECT_EQ(File(6), Missing);
}

TEST_F(Sound_Files, ATypedPathIsStoredAtOnceAndReportedOnlyAtOKWhileTicked) {
    Open();
    model->ListViewSound_ItemClick(7);
    EXPECT_EQ(model->textSoundFileName(), Media + "/Office97/Group.wav");
    EXPECT_EQ(model->Preview().Current_State(), Sound_Preview::State::Ready);
    model->Set_textSoundFileName("/typed/none.wav");
    EXPECT_EQ(model->Sound_FileName(7), "/typed/none.wav");
    // The preview shows the missing file at once through its label; the message box waits for OK.
    EXPECT_TRUE(model->Preview().labFileNotExist_Visible());
    EXPECT_TRUE(env.Messages.Shown.empty());
    model->ListViewSound_ItemClick(8);
    model->Set_textSoundFileName("/typed/other.wav");
    // The tick decides: both typed paths are missing, but event 8 is unticked and so stays out of
    // the report.
    model->Set_Item_Checked(8, false);
    env.Messages.Expect("ｻｳﾝﾄﾞ･ﾌｧｲﾙが発見できません");
    model->cmdOK_Click(form);
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    EXPECT_NE(env.Messages.Shown[0].Text.find("[ﾃﾞｰﾀの変形]"), std::string::npos);
    EXPECT_EQ(File(7), "/typed/none.wav");
    EXPECT_FALSE(On(7));
    EXPECT_EQ(File(8), "/typed/other.wav");
    EXPECT_FALSE(On(8));
}

TEST_F(Sound_Files, ATickBeforeAnyClickShowsTheFirstEventsFile) {
    Open();
    // Unticking row 9 fills the text box and the preview from event 0, while Sound_Index stays -1.
    model->Set_Item_Checked(9, false);
    EXPECT_EQ(model->textSoundFileName(), Media + "/Notify.wav");
    EXPECT_EQ(model->Sound_Index(), -1);
    EXPECT_FALSE(model->Item_Checked(9));
    EXPECT_EQ(model->Preview().Current_State(), Sound_Preview::State::Ready);
}

TEST_F(Sound_Files, EachClickKeepsTheBoxForTheEventItWasShownFor) {
    Open();
    model->ListViewSound_ItemClick(3);
    model->Set_textSoundFileName("/a.wav");
    // A move of the current row is a click: the typed path stays with event 4.
    model->ListViewSound_ItemClick(5);
    EXPECT_EQ(model->Sound_Index(), 5);
    model->Set_textSoundFileName("/b.wav");
    // Unticking row 9 does not move the text box to that row, so /b.wav stays with event 5.
    model->Set_Item_Checked(9, false);
    model->ListViewSound_ItemClick(1);
    EXPECT_EQ(model->Sound_FileName(3), "/a.wav");
    EXPECT_EQ(model->Sound_FileName(5), "/b.wav");
    EXPECT_EQ(model->Sound_FileName(1), Media + "/");
    EXPECT_EQ(model->textSoundFileName(), Media + "/");
}

TEST_F(Sound_Files, BrowseAsksAgainAfterAMissingNameAndItsCancelLeavesTheBox) {
    Open();
    model->cmdFile_Click();  // not before the first click
    EXPECT_TRUE(env.File_Chooser.Shown.empty());
    model->ListViewSound_ItemClick(4);
    // The three answers are used in this order: a missing file, the box about it, then a cancel.
    // The missing name does not stay in the text box, which still holds event 4's old path.
    env.File_Chooser.Expect(Missing);
    env.Messages.Expect("ﾌｧｲﾙが発見できません");
    env.File_Chooser.Expect(std::nullopt);
    model->cmdFile_Click();
    EXPECT_TRUE(env.File_Chooser.All_Expected_Shown());
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    ASSERT_EQ(env.File_Chooser.Shown.size(), 2u);
    EXPECT_EQ(env.File_Chooser.Shown[0].Title, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ｻｳﾝﾄﾞ･ﾌｧｲﾙの指定");
    EXPECT_EQ(env.File_Chooser.Shown[0].Filter, "ｻｳﾝﾄﾞ (*.wav)|*.wav");
    EXPECT_EQ(env.Messages.Shown[0].Text, "ﾌｧｲﾙ " + Missing + " が見つかりません。");
    EXPECT_EQ(model->textSoundFileName(), Media + "/Office97/Clear.wav");

    // An existing file goes to the text box, the event's copy and the preview in one step.
    env.File_Chooser.Expect(Media + "/Chimes.wav");
    model->cmdFile_Click();
    EXPECT_EQ(model->textSoundFileName(), Media + "/Chimes.wav");
    EXPECT_EQ(model->Sound_FileName(4), Media + "/Chimes.wav");
    EXPECT_EQ(env.Sound.Open_Path, Media + "/Chimes.wav");
}

TEST_F(Sound_Files, AClickOutsideTheListIsAProgrammingError) {
    Open();
    // The rows run from 0 to 10, so these are the nearest values outside.
    for (const int row : {-1, 11}) {
        env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
        // Answering No keeps the program running, so the second row can be tried.
        env.Messages.Expect("強制終了", Message_Answer::No);
        model->ListViewSound_ItemClick(row);
    }
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_NE(env.Messages.Shown[0].Text.find("SoundFile_Select:ListViewSound_ItemClick (01)"), std::string::npos);
    EXPECT_NE(env.Messages.Shown[0].Text.find("Item.Index - 1 の値"), std::string::npos);
    EXPECT_EQ(model->Sound_Index(), -1);
    EXPECT_FALSE(model->cmdFile_Enabled());
}

TEST_F(Sound_Files, EveryClosingClosesThePreview) {
    for (const int how : {0, 1, 2}) {
        SCOPED_TRACE(how);
        Open();
        // The file of event 2 can be loaded, so the preview really plays and each closing has
        // something to stop.
        model->ListViewSound_ItemClick(2);
        model->Preview().ToolbarSoundFile_ButtonClick("Wave_Play");
        ASSERT_TRUE(env.Sound.Media_Playing);
        if (how == 0) model->cmdOK_Click(form);
        else if (how == 1) model->cmdCancel_Click(form);
        else model->Form_Unload(form);
        EXPECT_FALSE(env.Sound.Media_Is_Open());
        EXPECT_FALSE(model->Preview().Timer_Enabled());
        // OK and Cancel sound once, the close box not at all.
        EXPECT_EQ(env.Sound.Played.size(), how == 2 ? 0u : 1u);
    }
}

}  // namespace
}  // namespace marvok
