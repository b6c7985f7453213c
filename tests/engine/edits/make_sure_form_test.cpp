/*
 * Runs the edit confirmation against fakes and checks the result it returns, Dialog_Result_Flag,
 * the window layout, the message boxes and the sounds. Each test sets up the job, the palette or
 * the switches, queues the window's answer with env.Make_Sure.Expect and only then makes the call,
 * because the answer is taken while the call runs. The fakes record what happened in Shown,
 * Keep_Position and Played, in order of showing, and the checks read it from there. gtest builds a
 * new fixture for each test.
 */
#include <gtest/gtest.h>

#include "engine/edits/make_sure_form.h"
#include "engine/make_sure_test_env.h"
#include "support/fakes.h"

namespace marvok {
namespace {

// A job of three cuts with a gap after the second; the confirmation is on.
struct Confirmation : ::testing::Test, testing::Make_Sure_Test_Env {};

// One answer to the window and what must follow from it. Result is checked twice, as the return
// value and as Dialog_Result_Flag, so the two may not drift apart.
struct Answer_Case {
    const char* Name;
    Make_Sure_Choice Choice;
    bool Ticked;
    bool Result;
    // False only when the tick takes effect, which needs OK as well: a tick followed by Cancel or
    // the close box leaves the menu item checked.
    bool Menu_Stays_Checked;
};

// A suite of its own over the same fixture, since GetParam works only in tests that are
// instantiated with a parameter.
class Confirmation_Answers : public Confirmation, public ::testing::WithParamInterface<Answer_Case> {};

TEST_P(Confirmation_Answers, DecideTheResultAndTheMenuItem) {
    const Answer_Case& c = GetParam();
    env.Make_Sure.Expect(c.Choice, c.Ticked);
    EXPECT_EQ(Make_Sure_Display_SureMessage(d, env.S, delete_second), c.Result);
    EXPECT_EQ(d.Dialog_Result_Flag, c.Result);
    EXPECT_EQ(Menu_Checked(), c.Menu_Stays_Checked);
    // Shows that the queued answer was used: a call that skipped the window could otherwise still
    // return the expected result.
    EXPECT_TRUE(env.Make_Sure.All_Expected_Shown());
}

// The lambda's return value becomes part of the test name, so each Name must be unique and hold
// nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Confirmation_Answers,
    ::testing::Values(Answer_Case{"OK", Make_Sure_Choice::OK, false, true, true},
                      Answer_Case{"TickAndOK", Make_Sure_Choice::OK, true, true, false},
                      Answer_Case{"Cancel", Make_Sure_Choice::Cancel, false, false, true},
                      Answer_Case{"TickAndCancel", Make_Sure_Choice::Cancel, true, false, true},
                      Answer_Case{"TickAndCloseBox", Make_Sure_Choice::Closed, true, false, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Confirmation, TheWindowShowsTheSentencesOfThePalettesEditKind) {
    env.Make_Sure.Expect(Make_Sure_Choice::OK);
    Make_Sure_Display_SureMessage(d, env.S, delete_second);
    ASSERT_EQ(env.Make_Sure.Shown.size(), 1u);
    const Make_Sure_Layout& l = env.Make_Sure.Shown[0];
    EXPECT_EQ(l.Frame_Caption, "以下の条件で削除します。");
    EXPECT_EQ(l.General.Text, "削除した前の加工の終点と、削除した後の加工の始点を\"直線移動\"で結びます。");
    // The height follows from the rows shown: the condition block at 1437 gives a frame of 2169,
    // buttons at 2469 and a window of 2469 + 285 + 540 = 3294.
    EXPECT_EQ(l.Window_Height, 3294);
}

TEST_F(Confirmation, AMoveReadsItsDisplacementFromThePalette) {
    env.Numerical_Input.ComboEdit = Edit_Move;
    // Straight moves on both sides can have their points moved, so each seam gives a "move the
    // point" sentence instead of a joining line.
    d.Laser_Data[1].Operation = d.Laser_Data[3].Operation = Op_Straight_Move;
    // Closes the job's gap after the second step. Only the displacement can then open a seam, and
    // a displacement of zero must give no sentence.
    d.Laser_Data[3].Start_mm = {20.0f, 0.0f};
    // Returns a copy of the layout, not a reference: the next showing appends to Shown and may
    // reallocate it, while the first layout is still in use.
    auto shown = [&](const std::string& dx, const std::string& dy) {
        env.Numerical_Input.X_Text[NifDisplacement_Index] = dx;
        env.Numerical_Input.Y_Text[NifDisplacement_Index] = dy;
        env.Make_Sure.Expect(Make_Sure_Choice::OK);
        Make_Sure_Display_SureMessage(d, env.S, delete_second);
        return env.Make_Sure.Shown.back();
    };
    const Make_Sure_Layout moved = shown("5", "-2.5");
    EXPECT_EQ(moved.Frame_Caption, "以下の条件で移動します。");
    EXPECT_EQ(moved.End_Side.Text, "移動した前の加工の終点を、移動した加工の始点に移動します。");
    EXPECT_EQ(moved.Start_Side.Text, "移動した後の加工の始点を、移動した加工の終点に移動します。");
    const Make_Sure_Layout still = shown("0", "0");
    EXPECT_FALSE(still.End_Side.Visible);
    EXPECT_FALSE(still.Start_Side.Visible);
}

TEST_F(Confirmation, EveryShowingStartsWithoutAnAnswer) {
    // Starts from a stale true, so the test fails if a showing leaves the earlier answer in place
    // when the window is closed without one.
    d.Dialog_Result_Flag = true;
    env.Make_Sure.Expect(Make_Sure_Choice::Closed);
    EXPECT_FALSE(Make_Sure_Display_SureMessageElse(d, env.S, "題", "文"));
    EXPECT_FALSE(d.Dialog_Result_Flag);
    EXPECT_EQ(env.Make_Sure.Shown.at(0).Frame_Caption, "題");
    EXPECT_EQ(env.Make_Sure.Shown.at(0).General.Text, "文");
}

TEST_F(Confirmation, TheWindowKeepsItsPlaceOnlyWhenTheMainWindowSaysSo) {
    env.Make_Sure.Expect(Make_Sure_Choice::OK);
    env.Make_Sure.Expect(Make_Sure_Choice::OK);
    env.Parent.SaveFormDisplayPosition = false;
    Make_Sure_Display_SureMessage(d, env.S, delete_second);
    env.Parent.SaveFormDisplayPosition = true;
    Make_Sure_Display_SureMessage(d, env.S, delete_second);
    // One entry per showing, in order: the setting is read anew each time, not kept from the first
    // window.
    EXPECT_EQ(env.Make_Sure.Keep_Position, (std::vector<bool>{false, true}));
}

TEST_F(Confirmation, AFaultIsReportedAndTheWindowIsStillShown) {
    // With movable neighbours on both sides, the mode decides which point moves, so the bad value
    // below is really reached.
    d.Laser_Data[1].Operation = d.Laser_Data[3].Operation = Op_Straight_Move;
    d.EditDeleteAdjust_code[0] = 2;  // neither join mode
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    // The second box asks whether to force an end. Answering No lets the call go on to the window,
    // whose OK still gives true.
    env.Messages.Expect("強制終了", Message_Answer::No);
    env.Make_Sure.Expect(Make_Sure_Choice::OK);
    EXPECT_TRUE(Make_Sure_Display_SureMessage(d, env.S, delete_second));
    const std::string& text = env.Messages.Shown.at(0).Text;
    EXPECT_NE(text.find("ｴﾗｰ内容  始点と終点の処理ﾓｰﾄﾞの設定"), std::string::npos) << text;
    EXPECT_NE(text.find("発生場所 Make_Sure_Form:Display_SureMessage (04)"), std::string::npos) << text;
    EXPECT_EQ(env.Make_Sure.Shown.size(), 1u);
}

// One setting of the two sound switches with one answer; Played lists the expected file names in
// the order they sound.
struct Sound_Case {
    const char* Name;
    bool Question_On;
    bool Button_On;
    Make_Sure_Choice Choice;
    std::vector<std::string> Played;
};

class Confirmation_Sounds : public Confirmation, public ::testing::WithParamInterface<Sound_Case> {};

// The question sound plays as the window opens; OK and Cancel play the
// button sound, the close box nothing.
TEST_P(Confirmation_Sounds, FollowTheirSwitches) {
    const Sound_Case& c = GetParam();
    // The main switch has to be on, or neither of the two switches below could be heard.
    env.Parent.SoundOn = true;
    d.Question_Wave_SoundOn = c.Question_On;
    d.Question_Wave_FileName = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Notify.wav";
    d.Button_Wave_SoundOn = c.Button_On;
    d.Button_Wave_FileName = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Chimes.wav";
    env.Make_Sure.Expect(c.Choice);
    Make_Sure_Display_SureMessage(d, env.S, delete_second);
    std::vector<std::string> played;
    // Keeps the part after the last slash, so the expected names don't depend on the share
    // directory. Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole
    // string.
    for (const std::string& path : env.Sound.Played) played.push_back(path.substr(path.rfind('/') + 1));
    EXPECT_EQ(played, c.Played);
}

// Each case turns on one switch only, so a sound played at the wrong moment appears as an extra or
// a wrong file name.
INSTANTIATE_TEST_SUITE_P(
    Cases, Confirmation_Sounds,
    ::testing::Values(Sound_Case{"QuestionOnOpening", true, false, Make_Sure_Choice::OK, {"Notify.wav"}},
                      Sound_Case{"ButtonOnOK", false, true, Make_Sure_Choice::OK, {"Chimes.wav"}},
                      Sound_Case{"ButtonOnCancel", false, true, Make_Sure_Choice::Cancel, {"Chimes.wav"}},
                      Sound_Case{"NothingOnTheCloseBox", false, true, Make_Sure_Choice::Closed, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Confirmation, NoSoundWhileTheMainWindowsSoundIsOff) {
    // Both files are named, so a missing file name can't be the reason for the silence.
    d.Question_Wave_FileName = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Notify.wav";
    d.Button_Wave_FileName = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Chimes.wav";
    env.Make_Sure.Expect(Make_Sure_Choice::OK);
    Make_Sure_Display_SureMessage(d, env.S, delete_second);
    EXPECT_TRUE(env.Sound.Played.empty());
}

}  // namespace
}  // namespace marvok
