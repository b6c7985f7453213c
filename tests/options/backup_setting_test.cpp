/*
 * Checks the dialog model that edits the automatic backup's on/off tick and its interval in
 * minutes. A test puts values into env.Parent, loads a model from them through Open, edits it as
 * an operator would and ends with OK, Cancel or the close box. Loading stops the timer, and the
 * way the dialog ends decides whether it runs again. Edits stay in the model until OK accepts
 * them, so the assertions set the model's texts against the values in env.Parent.
 */
#include <gtest/gtest.h>

#include <string>

#include "options/backup_setting.h"
#include "support/fake_dialog_form.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Fake_Dialog_Form;
using testing::Test_Env;

const std::string Button_Wave = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Office97/Tbarctrl.wav";

// The environment and the form outlive the models, so a test can open the dialog several times on
// settings that an earlier OK has changed.
class BackUp : public ::testing::Test {
protected:
    // The counter starts at 1 and the interval at 5. An accepted OK makes the two equal, while a
    // refused one leaves the 1 in place.
    BackUp() {
        env.d().Button_Wave_FileName = Button_Wave;
        env.Parent.AutoBackUp = true;
        env.Parent.AutoBackUpTime = 5;
        env.Parent.AutoBackUpTimeCounter = 1;
        env.Parent.Timer_Enabled = true;
    }
    // Assigning the new model destroys the former one, so a reference returned earlier dangles
    // after the next call. Settings must be in env before the call, because loading brings them
    // into the controls.
    BackUp_Setting_Model& Open() {
        model = std::make_unique<BackUp_Setting_Model>(env.d(), env.S);
        model->Form_Load(form);
        return *model;
    }
    Test_Env env;
    Fake_Dialog_Form form;
    std::unique_ptr<BackUp_Setting_Model> model;
};

TEST_F(BackUp, LoadingStopsTheTimerAndShowsTheSetting) {
    Open();
    EXPECT_FALSE(env.Parent.Timer_Enabled);
    EXPECT_TRUE(model->chkBackUp());
    EXPECT_EQ(model->text_BackUp_Time(), "5");
    EXPECT_TRUE(model->text_BackUp_Time_Enabled());
    EXPECT_TRUE(model->UpDownBackUpMinute_Enabled());
    EXPECT_EQ(form.Caption, "入力ﾃﾞｰﾀ自動ﾊﾞｯｸｱｯﾌﾟ設定");

    env.Parent.AutoBackUp = false;
    Open();
    EXPECT_FALSE(model->chkBackUp());
    EXPECT_FALSE(model->text_BackUp_Time_Enabled());
    EXPECT_FALSE(model->UpDownBackUpMinute_Enabled());
    model->Set_chkBackUp(true);
    EXPECT_TRUE(model->text_BackUp_Time_Enabled());
    EXPECT_TRUE(model->UpDownBackUpMinute_Enabled());
}

TEST_F(BackUp, AnIntervalAboveThirtyIsShownAsThirtyAndStoredSo) {
    env.Parent.AutoBackUpTime = 45;
    Open();
    EXPECT_EQ(model->text_BackUp_Time(), "30");
    ASSERT_TRUE(model->cmdOK_Click(form));
    // The limit reaches the stored setting too: 45 was loaded, 30 is written, and the countdown
    // restarts from the same 30.
    EXPECT_EQ(env.Parent.AutoBackUpTime, 30);
    EXPECT_EQ(env.Parent.AutoBackUpTimeCounter, 30);
    EXPECT_TRUE(env.Parent.AutoBackUp);
    EXPECT_TRUE(env.Parent.Timer_Enabled);
}

TEST_F(BackUp, ANegativeIntervalBecomesZeroAndOKSwitchesTheBackupOff) {
    Open();
    model->Set_text_BackUp_Time("-5");
    // The setter has already raised -5 to 0, before OK is pressed, so OK meets a plain zero.
    EXPECT_EQ(model->text_BackUp_Time(), "0");
    env.Messages.Expect("ﾊﾞｯｸｱｯﾌﾟ設定");
    ASSERT_TRUE(model->cmdOK_Click(form));
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    const Message_Box_Request& box = env.Messages.Shown[0];
    EXPECT_EQ(box.Title, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ﾊﾞｯｸｱｯﾌﾟ設定");
    EXPECT_EQ(box.Text, "ﾊﾞｯｸｱｯﾌﾟ間隔が0分に設定されました。\r\nﾊﾞｯｸｱｯﾌﾟを行いません。");
    EXPECT_EQ(box.Icon, Message_Icon::Information);
    EXPECT_EQ(box.Buttons, Message_Buttons::OK);
    // The tick was still set when OK was pressed. The zero interval overrides it and the timer
    // stays stopped.
    EXPECT_FALSE(env.Parent.AutoBackUp);
    EXPECT_EQ(env.Parent.AutoBackUpTime, 0);
    EXPECT_EQ(env.Parent.AutoBackUpTimeCounter, 0);
    EXPECT_FALSE(env.Parent.Timer_Enabled);
}

TEST_F(BackUp, AClearedTickKeepsTheIntervalAndLeavesTheTimerOff) {
    Open();
    model->Set_chkBackUp(false);
    model->Set_text_BackUp_Time("10");
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_FALSE(env.Parent.AutoBackUp);
    EXPECT_EQ(env.Parent.AutoBackUpTime, 10);
    EXPECT_EQ(env.Parent.AutoBackUpTimeCounter, 10);
    EXPECT_FALSE(env.Parent.Timer_Enabled);
}

TEST_F(BackUp, AFractionRoundsHalvesToTheEvenMinute) {
    // Rounding happens at OK and not while typing. The halves go to the even neighbour, 2.5 to 2
    // and 3.5 to 4, while 2.51 lies above the half and gives 3. Blanks are dropped, so " 1 2 " is
    // read as 12.
    const std::pair<const char*, int16_t> cases[] = {{"2.5", 2}, {"3.5", 4}, {"2.51", 3}, {" 1 2 ", 12}};
    for (const auto& [text, minutes] : cases) {
        SCOPED_TRACE(text);
        // The OK of the pass before left the timer running. Opening again stops it, so the last
        // check of the pass depends on this pass's own OK.
        Open();
        model->Set_text_BackUp_Time(text);
        EXPECT_EQ(model->text_BackUp_Time(), text);
        ASSERT_TRUE(model->cmdOK_Click(form));
        EXPECT_EQ(env.Parent.AutoBackUpTime, minutes);
        EXPECT_EQ(env.Parent.AutoBackUpTimeCounter, minutes);
        EXPECT_TRUE(env.Parent.Timer_Enabled);
    }
}

TEST_F(BackUp, ANonNumberIsRefusedAndNothingIsWritten) {
    Open();
    model->Set_chkBackUp(false);
    model->Set_text_BackUp_Time("abc");
    EXPECT_EQ(model->text_BackUp_Time(), "abc");
    env.Messages.Expect("数値設定 ｴﾗｰ");
    EXPECT_FALSE(model->cmdOK_Click(form));
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    EXPECT_NE(env.Messages.Shown[0].Text.find("場所  ﾊﾞｯｸｱｯﾌﾟ間隔の設定"), std::string::npos);
    EXPECT_NE(env.Messages.Shown[0].Text.find("内容  数字以外の文字が混じっています"), std::string::npos) << env.Messages.Shown[0].Text;
    ASSERT_TRUE(model->Refusal().has_value());
    EXPECT_EQ(model->Refusal()->Control, BackUp_Setting_Model::text_BackUp_Time_Control);
    EXPECT_FALSE(model->Closed());
    // The tick was not taken over before the check: nothing changed.
    EXPECT_TRUE(env.Parent.AutoBackUp);
    EXPECT_EQ(env.Parent.AutoBackUpTime, 5);
    EXPECT_EQ(env.Parent.AutoBackUpTimeCounter, 1);
    // Loading stopped the timer, and a refused OK leaves the dialog open, so the timer must not
    // start yet.
    EXPECT_FALSE(env.Parent.Timer_Enabled);

    // Cancel after the refusal keeps nothing of it and runs the backup again.
    model->cmdCancel_Click(form);
    EXPECT_TRUE(env.Parent.AutoBackUp);
    EXPECT_TRUE(env.Parent.Timer_Enabled);
}

TEST_F(BackUp, CancelAndTheCloseBoxRearmTheTimerAsTheSettingStands) {
    for (const bool on : {true, false}) {
        env.Parent.AutoBackUp = on;
        Open();
        // The tick is set against the stored value, so a Cancel that wrote it would show in
        // AutoBackUp.
        model->Set_chkBackUp(!on);
        model->cmdCancel_Click(form);
        EXPECT_EQ(env.Parent.AutoBackUp, on);
        EXPECT_EQ(env.Parent.Timer_Enabled, on);
        // A second opening stops the timer again, which gives the close box its own timer to
        // restart when the backup is on.
        Open();
        model->Form_Unload(form);
        EXPECT_EQ(env.Parent.Timer_Enabled, on);
    }
}

TEST_F(BackUp, OKRefreshesTheDebugViewerWhileItIsShownAndFocusesThePalette) {
    env.d().Program_Debug_Flag = true;
    Open();
    model->cmdOK_Click(form);
    EXPECT_EQ(env.Viewers.Calls, (std::vector<std::string>{"Debug_Laser_Data"}));
    EXPECT_EQ(env.Numerical_Input.Calls, (std::vector<std::string>{"NumericalInputForm_SetAlwaysFocus"}));
}

struct Text_Case {
    const char* typed;
    const char* shown;
};

TEST_F(BackUp, TheBoxKeepsTextsWithinTheRangeAndNumbersLessOnes) {
    // The limits act on texts that read as a number once blanks are removed: "3 1" counts as 31
    // and " 4\t5" as 45, so both become 30. Other texts stay as typed for OK to judge, and so does
    // "1e3", which is not taken as 1000. A number within the range keeps its own spelling, such as
    // the blanks in " 7 ".
    const Text_Case cases[] = {
        {"45", "30"}, {"31", "30"}, {"30.5", "30"}, {"3 1", "30"}, {" 4\t5", "30"}, {"-5", "0"},
        {"-0.5", "0"}, {"30", "30"}, {"0", "0"}, {"abc", "abc"}, {"", ""}, {"2.5", "2.5"},
        {"12abc", "12abc"}, {"-", "-"}, {" 7 ", " 7 "}, {"1e3", "1e3"},
    };
    Open();
    for (const Text_Case& c : cases) {
        model->Set_text_BackUp_Time(c.typed);
        EXPECT_EQ(model->text_BackUp_Time(), c.shown) << c.typed;
    }
}

TEST_F(BackUp, TheArrowsStepTheLeadingWholeNumberWithinTheRangeAndSound) {
    env.Parent.SoundOn = true;
    env.d().Button_Wave_SoundOn = true;
    Open();
    // A step starts from the whole number at the front of the text: "2.5" counts as 2 and goes to
    // 3 or 1. Text without such a number counts as 0, so "abc" steps up to 1.
    const struct {
        const char* text;
        bool up;
        const char* after;
    } cases[] = {{"5", true, "6"},  {"5", false, "4"}, {"30", true, "30"}, {"0", false, "0"},
                 {"abc", true, "1"}, {"", false, "0"}, {"2.5", true, "3"}, {"2.5", false, "1"}};
    for (const auto& c : cases) {
        model->Set_text_BackUp_Time(c.text);
        env.Sound.Played.clear();
        env.Sound.Playing = false;
        if (c.up) model->UpDownBackUpMinute_UpClick();
        else model->UpDownBackUpMinute_DownClick();
        EXPECT_EQ(model->text_BackUp_Time(), c.after) << c.text << (c.up ? " up" : " down");
        // One sound is expected per click, even at a bound where the value cannot move, as with
        // "30" up or "0" down.
        EXPECT_EQ(env.Sound.Played, (std::vector<std::string>{Button_Wave}));
    }
    // Disabled with the backup off, the arrows do nothing.
    model->Set_chkBackUp(false);
    model->Set_text_BackUp_Time("5");
    model->UpDownBackUpMinute_UpClick();
    EXPECT_EQ(model->text_BackUp_Time(), "5");
}

}  // namespace
}  // namespace marvok
