/*
 * Runs the splash form's start-up checks on fakes and holds them to what an operator would see.
 * One table of starts feeds a single parameterised test: each row fills the stored settings,
 * queues the answers to the message boxes, calls Form_Initialize and compares the boxes, the exit
 * code and the timer. The tests after the table cover debug mode, the S key, the timer tick, the
 * progress bar and the load warning. Settings and expected boxes go in before Form_Initialize,
 * because that call uses them as it runs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "main_window/start_end/splash_form.h"
#include "support/fake_main_window.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Fake_Splash_View;
using testing::Program_Ended;
using testing::Test_Env;

// One box of a start: a fragment of its text, the answer given, and the
// default button it must offer.
struct Box {
    const char* Text;
    Message_Answer Answer = Message_Answer::OK;
    Message_Answer Default = Message_Answer::OK;
    const char* Title = "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ";
};

// Rows are filled by position, so a field added in the middle shifts the values of the rows below.
// The defaults stand for a start that has enough colours, meets no second instance, shows no box
// and goes on.
struct Start_Case {
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Stored;
    int Colour_Bits = 24;
    bool Other_Instance = false;
    std::vector<Box> Boxes;
    std::optional<int> Ends;  // the exit code, when the start ends
    bool Initial_Reg_Get = false;
    // In the rows that go on, 1000 goes with Initial_Reg_Get true and 10 with false: the S key can
    // only skip something while the stored settings are still to be read.
    int Timer = 10;
};

// GoogleTest prints a failing row through this operator; without it the parameter would appear as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const Start_Case& c) { return os << c.Name; }

struct Start_Checks : ::testing::TestWithParam<Start_Case> {};

TEST_P(Start_Checks, AsksWhatItMustAndArmsTheTimer) {
    const Start_Case& c = GetParam();
    Test_Env env;
    for (const auto& [key, value] : c.Stored) env.Settings.Set_Startup(key, value);
    env.Platform_Info.Colour_Bits = c.Colour_Bits;
    env.Instance_Lock.Held_Elsewhere = c.Other_Instance;
    for (const Box& b : c.Boxes) env.Messages.Expect(b.Title, b.Answer);
    Fake_Splash_View view;
    Splash_Form splash(env.d(), env.S, view);

    // Stays empty unless the start throws Program_Ended, so the one comparison with Ends below
    // catches both a start that ends when it should go on and one that goes on when it should end.
    std::optional<int> ended;
    try {
        splash.Form_Initialize();
    } catch (const Program_Ended& e) {
        ended = e.Exit_Code;
    }

    // Fatal on a mismatch, because the loop indexes Shown by the row's boxes and would run past
    // its end if fewer had appeared.
    ASSERT_EQ(env.Messages.Shown.size(), c.Boxes.size());
    for (std::size_t i = 0; i < c.Boxes.size(); ++i) {
        EXPECT_NE(env.Messages.Shown[i].Text.find(c.Boxes[i].Text), std::string::npos)
            << "box " << i << ": " << env.Messages.Shown[i].Text;
        EXPECT_EQ(env.Messages.Shown[i].Default_Button, c.Boxes[i].Default) << "box " << i;
    }
    EXPECT_EQ(ended, c.Ends);
    if (c.Ends) {
        EXPECT_FALSE(splash.Timer_Enabled());
        return;
    }
    EXPECT_EQ(env.d().Initial_Reg_Get, c.Initial_Reg_Get);
    EXPECT_TRUE(splash.Timer_Enabled());
    EXPECT_EQ(splash.Timer_Interval(), c.Timer);
    EXPECT_TRUE(splash.Skip_Label_Visible());
    // The revision is padded to four digits: 156 shows as 0156, just as the stored 155 shows as
    // 0155 in the box of NewerRevisionSkipped.
    EXPECT_EQ(splash.Version_Text(), "0.361.0156");
    EXPECT_EQ(splash.Process_Text(), "ﾌﾟﾛｸﾞﾗﾑの読み込み");
    // A start never records anything of its own, not even the abnormal end.
    EXPECT_TRUE(env.Settings.Writes.empty());
}

// The version the splash itself reports, split as it is stored and without the padding. The rows
// for a newer or older program are chosen relative to these numbers, so they have to move
// together.
const std::vector<std::pair<std::string, std::string>> This_Version{
    {"Major", "0"}, {"Minor", "361"}, {"Revision", "156"}};

// Stored 0.361.155 against the running 0.361.156 makes the program newer: two boxes follow, and
// Yes to the second skips the stored settings (false, 10) while No reads them (true, 1000). Stored
// 1.0.0 makes it older, although its minor and revision are below 361 and 156, and the first box
// then defaults to No. Eight colour bits bring a question, sixteen do not. In
// AbnormalEndDebugAccepted the stored minor 360 brings no version box, because debug mode passes
// over that check.
INSTANTIATE_TEST_SUITE_P(
    Cases, Start_Checks,
    ::testing::Values(
        Start_Case{"FirstStartOnAnEmptyStore", {}, 24, false, {}, std::nullopt, false, 10},
        Start_Case{"SameVersion", This_Version, 24, false, {}, std::nullopt, true, 1000},
        Start_Case{"SameVersionStoredSkipped",
                   {{"Major", "0"}, {"Minor", "361"}, {"Revision", "156"}, {"Initial_Reg_Get", "False"}},
                   24, false, {}, std::nullopt, false, 10},
        Start_Case{"NewerRevisionSkipDeclined",
                   {{"Major", "0"}, {"Minor", "361"}, {"Revision", "155"}},
                   24,
                   false,
                   {{"新しいﾘﾋﾞｼﾞｮﾝ･ﾊﾞｰｼﾞｮﾝのﾌﾟﾛｸﾞﾗﾑを実行しようとしています。", Message_Answer::Yes, Message_Answer::Yes},
                    {"ﾘﾋﾞｼﾞｮﾝ･ﾊﾞｰｼﾞｮﾝのﾌﾟﾛｸﾞﾗﾑを実行します。", Message_Answer::No, Message_Answer::Yes}},
                   std::nullopt,
                   true,
                   1000},
        Start_Case{"NewerRevisionSkipped",
                   {{"Major", "0"}, {"Minor", "361"}, {"Revision", "155"}},
                   24,
                   false,
                   {{"ﾚｼﾞｽﾄﾘ Ver0.361.0155          実行 Ver0.361.0156", Message_Answer::Yes, Message_Answer::Yes},
                    {"ﾚｼﾞｽﾄﾘの読み込みをｽｷｯﾌﾟしますか?", Message_Answer::Yes, Message_Answer::Yes}},
                   std::nullopt,
                   false,
                   10},
        Start_Case{"OlderMinorDeclined",
                   {{"Major", "0"}, {"Minor", "362"}, {"Revision", "0"}},
                   24,
                   false,
                   {{"古いﾏｲﾅｰ･ﾊﾞｰｼﾞｮﾝのﾌﾟﾛｸﾞﾗﾑを実行しようとしています。\r\n最新のものを使用するようにして下さい。",
                     Message_Answer::No, Message_Answer::No}},
                   0},
        Start_Case{"OlderMajorAccepted",
                   {{"Major", "1"}, {"Minor", "0"}, {"Revision", "0"}},
                   24,
                   false,
                   {{"古いﾒｼﾞｬｰ･ﾊﾞｰｼﾞｮﾝ", Message_Answer::Yes, Message_Answer::No},
                    {"ﾒｼﾞｬｰ･ﾊﾞｰｼﾞｮﾝのﾌﾟﾛｸﾞﾗﾑを実行します。", Message_Answer::No, Message_Answer::Yes}},
                   std::nullopt,
                   true,
                   1000},
        Start_Case{"TwoHundredFiftySixColoursAsked",
                   {},
                   8,
                   false,
                   {{"表示色数が65536色(High Color 16ﾋﾞｯﾄ)以下となっています。", Message_Answer::Yes, Message_Answer::No}},
                   std::nullopt,
                   false,
                   10},
        Start_Case{"TwoHundredFiftySixColoursDeclined",
                   {},
                   8,
                   false,
                   {{"実行を継続しますか?", Message_Answer::No, Message_Answer::No}},
                   0},
        Start_Case{"ExactlyHighColourNotAsked", {}, 16, false, {}, std::nullopt, false, 10},
        Start_Case{"SecondInstance",
                   {},
                   24,
                   true,
                   {{"このﾌﾟﾛｸﾞﾗﾑは、既に起動されています。\r\n二重には起動できません。"}},
                   1},
        Start_Case{"AbnormalEndDebugDeclined",
                   {{"Marvok_Terminate_Value", "1"}, {"Major", "0"}, {"Minor", "361"}, {"Revision", "156"}},
                   24,
                   false,
                   {{"Marvokが正常に終了しませんでした。\r\n\r\nﾃﾞﾊﾞｯｸﾞ･ﾓｰﾄﾞで起動しますか？", Message_Answer::No,
                     Message_Answer::Yes}},
                   std::nullopt,
                   true,
                   1000},
        Start_Case{"AbnormalEndDebugAccepted",
                   {{"Marvok_Terminate_Value", "1"}, {"Major", "0"}, {"Minor", "360"}, {"Revision", "0"}},
                   24,
                   false,
                   {{"ﾃﾞﾊﾞｯｸﾞ･ﾓｰﾄﾞで起動しますか？", Message_Answer::Yes, Message_Answer::Yes},
                    {" ﾚｼﾞｽﾄﾘへの書込みをｽｷｯﾌﾟします。"},
                    {"ｺﾝﾎﾟｰﾈﾝﾄのﾃｽﾄは完了しました。", Message_Answer::OK, Message_Answer::OK, "Marvok ｺﾝﾎﾟｰﾈﾝﾄのﾃｽﾄ"}},
                   std::nullopt,
                   false,
                   10}),
    [](const ::testing::TestParamInfo<Start_Case>& info) { return std::string(info.param.Name); });

// Initial_Reg_Get is stored as True here, so a start that still used it would be caught. The fake
// settings log a read as "Startup/" plus the key, and a count of zero shows that the key was not
// asked for.
TEST(Splash, DebugModeRunsTheComponentTestsAndSkipsTheVersionAndTheStore) {
    Test_Env env;
    env.Settings.Set_Startup("Marvok_Terminate_Value", "1");
    env.Settings.Set_Startup("Initial_Reg_Get", "True");
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::Yes);
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成");
    env.Messages.Expect("Marvok ｺﾝﾎﾟｰﾈﾝﾄのﾃｽﾄ");
    Fake_Splash_View view;
    Splash_Form splash(env.d(), env.S, view);
    splash.Form_Initialize();

    EXPECT_TRUE(env.d().Debug_Mode_Flag);
    EXPECT_EQ(std::count(view.Calls.begin(), view.Calls.end(), "Run_Component_Tests"), 1);
    for (const char* key : {"Major", "Minor", "Revision", "Initial_Reg_Get"}) {
        EXPECT_EQ(std::count(env.Settings.Reads.begin(), env.Settings.Reads.end(), std::string("Startup/") + key), 0)
            << key;
    }
    // The abnormal end stays recorded until an orderly end writes 0.
    EXPECT_EQ(env.Settings.Startup("Marvok_Terminate_Value"), "1");
}

TEST(Splash, TheSKeySkipsTheStoredSettingsWhileTheTimerWaits) {
    for (const int16_t key : {int16_t{'S'}, int16_t{'s'}}) {
        Test_Env env;
        for (const auto& [k, v] : This_Version) env.Settings.Set_Startup(k, v);
        Fake_Splash_View view;
        Splash_Form splash(env.d(), env.S, view);
        splash.Form_KeyPress(key);  // before the checks: no effect
        EXPECT_FALSE(splash.Skip_Label_Chosen());
        splash.Form_Initialize();
        // The matching version must have set the flag, otherwise the key's clearing of it below
        // would prove nothing.
        ASSERT_TRUE(env.d().Initial_Reg_Get);
        splash.Form_KeyPress('x');
        EXPECT_TRUE(env.d().Initial_Reg_Get);
        splash.Form_KeyPress(key);
        EXPECT_FALSE(env.d().Initial_Reg_Get);
        EXPECT_TRUE(splash.Skip_Label_Chosen());
        EXPECT_EQ(splash.Skip_Label_Text(), "ﾚｼﾞｽﾄﾘよりの値の読み込みをｽｷｯﾌﾟ");
    }
}

TEST(Splash, TheTimerHidesTheHintAndShowsTheMainWindowOnce) {
    Test_Env env;
    Fake_Splash_View view;
    Splash_Form splash(env.d(), env.S, view);
    splash.Form_Initialize();
    splash.SplashTimer_Timer();
    EXPECT_FALSE(splash.Timer_Enabled());
    EXPECT_FALSE(splash.Skip_Label_Visible());
    EXPECT_EQ(std::count(view.Calls.begin(), view.Calls.end(), "Show_Main_Window"), 1);
    // S after the tick changes nothing.
    env.d().Initial_Reg_Get = true;
    // An empty store leaves the flag false, so it was raised by hand just above; only then would a
    // key that still worked show up.
    splash.Form_KeyPress('S');
    EXPECT_TRUE(env.d().Initial_Reg_Get);
}

// An empty step adds 2, text of the form "step n" adds n, and a bare number sets the value. The
// result is capped at 100, and an empty text keeps the one shown before.
TEST(Splash, ProgressAddsSetsAndClampsTheValue) {
    Test_Env env;
    Fake_Splash_View view;
    Splash_Form splash(env.d(), env.S, view);
    splash.Set_SplashProgressBar("初期化中", "0");
    struct Step {
        const char* Text;
        const char* Step_Text;
        int Value;
        const char* Shown;
    };
    // The steps share one form, so each value builds on the last: 0 + 2 = 2, 2 + 4 = 6, then 95 is
    // set outright, 95 + 10 = 105 is held at 100, and adding 0 leaves 100.
    for (const Step& step : {Step{"", "", 2, "初期化中"}, Step{"a", "step 4", 6, "a"}, Step{"", "95", 95, "a"},
                             Step{"b", "step 10", 100, "b"}, Step{"", "step 0", 100, "b"}}) {
        splash.Set_SplashProgressBar(step.Text, step.Step_Text);
        EXPECT_EQ(splash.SplashProgress_Value(), step.Value) << step.Step_Text;
        EXPECT_EQ(splash.Progress_Bar_Value(), step.Value) << step.Step_Text;
        EXPECT_EQ(splash.Process_Text(), step.Shown) << step.Step_Text;
    }
}

// Once Marvok_Initialized_Flag is set, the call only reports the error in two boxes and leaves
// value and text as they were. No to the second box, about a forced end, lets the call return.
TEST(Splash, ProgressAfterTheStartUpIsAProgrammingError) {
    Test_Env env;
    env.d().Marvok_Initialized_Flag = true;
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env.Messages.Expect("強制終了", Message_Answer::No);
    Fake_Splash_View view;
    Splash_Form splash(env.d(), env.S, view);
    splash.Set_SplashProgressBar("x", "50");
    EXPECT_EQ(splash.SplashProgress_Value(), 0);
    EXPECT_EQ(splash.Process_Text(), "作業内容");
    EXPECT_NE(env.Messages.Shown[0].Text.find("Splash:Set_SplashProgressBar (01)"), std::string::npos);
}

TEST(Splash, TheLoadWarningOfTheOldWindowsFamily) {
    // Start: the check box's value waits for the end of the run.
    {
        Test_Env env;
        env.Platform_Info.Windows9x = true;
        Fake_Splash_View view;
        view.On_Load_Warning = [](Marvok_Load_Warning& warning) { warning.cmd_Load_Click(true); };
        Splash_Form splash(env.d(), env.S, view);
        splash.Form_Initialize();
        EXPECT_EQ(env.d().Marvok_Load_Warning_Value, 1);
        EXPECT_TRUE(env.Settings.Writes.empty());
        EXPECT_EQ(std::count(view.Calls.begin(), view.Calls.end(), "Show_Load_Warning"), 1);
    }
    // Do not start: the value is stored at once and the program ends.
    {
        Test_Env env;
        env.Platform_Info.Windows9x = true;
        Fake_Splash_View view;
        view.On_Load_Warning = [](Marvok_Load_Warning& warning) { warning.cmd_Exit_Click(true); };
        Splash_Form splash(env.d(), env.S, view);
        // Declining ends the program inside Form_Initialize, so the value cannot wait for the end
        // of the run; the single sync below shows that it was written out before the exception
        // left.
        EXPECT_THROW(splash.Form_Initialize(), Program_Ended);
        EXPECT_EQ(env.Settings.Startup("Marvok_Load_Warning_Value"), "1");
        EXPECT_EQ(env.Settings.Syncs, 1);
    }
    // Shown no more once declined for good.
    {
        Test_Env env;
        env.Platform_Info.Windows9x = true;
        env.Settings.Set_Startup("Marvok_Load_Warning_Value", "1");
        Fake_Splash_View view;
        Splash_Form splash(env.d(), env.S, view);
        splash.Form_Initialize();
        EXPECT_EQ(std::count(view.Calls.begin(), view.Calls.end(), "Show_Load_Warning"), 0);
    }
}

}  // namespace
}  // namespace marvok
