/*
 * Runs the program's start-up against recording fakes and checks what it leaves behind: paths,
 * logs, sounds, palettes, menus, stored settings and the empty job. Most tests seed the store or
 * the fakes and then call Start; those that look between stages call Splash.Form_Initialize,
 * Form.Form_Initialize and Form.Form_Resize themselves, in that order. The order matters because
 * creation leaves the window disabled and the first resize finishes the start. Each test builds
 * its own Start_Env, so stored keys and recorded calls do not pass from one to the next. The last
 * test goes on to write NC blocks and save settings with the tables a start leaves.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include <stdexcept>

#include "common/numbers/number_texts.h"
#include "engine/reference_lines/basic_line_drawing.h"
#include "engine/nc/nc_block_writer.h"
#include "files/settings_keys.h"
#include "files/settings_store_procedures.h"
#include "start_test_env.h"

namespace marvok {
namespace {

using testing::Program_Ended;
using testing::Recorded_Figure;
using testing::Start_Env;

// Common beginning of the head lines in both logs; a test appends the event and the closing " >".
// The time is the fixed one the fakes give, with an unpadded hour, whereas the name of a kept
// trace log spells the same moment 090507.
const std::string Head = "< 2026/12/14 9:05:07 Marvok Ver0.361.0156 ";

TEST(Marvok_Start, OnAnEmptyStoreOpensTheWindowOnAnEmptyJobWithoutAskingAnything) {
    Start_Env env;
    env.Start();

    EXPECT_TRUE(env.Messages.Shown.empty());
    EXPECT_TRUE(env.d().Marvok_Initialized_Flag);
    EXPECT_TRUE(env.View.Window_Enabled);
    EXPECT_TRUE(env.Called(env.View.Calls, "Unload_Splash"));
    // Taking the last recorded call checks the order too: once the end of the start-up is
    // announced, nothing more may be asked of the view.
    EXPECT_EQ(env.View.Calls.back(), "Start_Up_Finished");
    EXPECT_EQ(env.Splash.SplashProgress_Value(), 100);
    EXPECT_TRUE(env.Err.str().empty());
    // A start on an empty store works with defaults in memory and stores none of them.
    EXPECT_TRUE(env.Settings.Writes.empty());

    // The program's folders: written files in the data folder, the rest from the share folder.
    const std::string share = MARVOK_TEST_SHARE_DIR;
    // Data() is joined without a slash and must therefore end in one, while the share folder is
    // given without it.
    EXPECT_EQ(env.d().LogFile_Path, env.Data() + "Log/Marvok.log");
    EXPECT_EQ(env.d().ManagementLogFile_Path, env.Data() + "Log/MarvokManagement.log");
    EXPECT_EQ(env.d().BackUp_File_Path, env.Data() + "BackUp/LaserDataBackUp.LBK");
    EXPECT_EQ(env.d().Arrangements_File_Path, share + "/Arrangements.txt");
    EXPECT_EQ(env.d().Help_File_Path, share + "/Help/index.html");
    EXPECT_EQ(env.d().WaveFile_Path, share + "/Media");
    // QFileInfo asks the real file system, so the start has to create these two folders on disk
    // even though the logs themselves go through fakes.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(env.Data() + "Log")).isDir());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(env.Data() + "BackUp")).isDir());

    // The trace log holds its head lines only; the operation log is not recorded.
    EXPECT_EQ(env.Trace_Log.Lines, (std::vector<std::string>{Head + "起動 >", Head + "実行管理ﾛｸﾞﾌｧｲﾙに記録しない >"}));
    // The trace file is open although the head line above says that nothing is recorded: being
    // open and being recorded are two separate states.
    EXPECT_TRUE(env.d().ManagementLogFile_Open_Flag);
    EXPECT_FALSE(env.Log_Files.Operation_Open);
    EXPECT_TRUE(env.Operation_Log.Lines.empty());

    // Sounds: every event whose file came with the program, but the start and the end.
    EXPECT_FALSE(env.d().Marvok_Start_Wave_SoundOn);
    EXPECT_FALSE(env.d().Marvok_End_Wave_SoundOn);
    for (bool on : {env.d().Button_Wave_SoundOn, env.d().Select_Wave_SoundOn, env.d().SelectClear_Wave_SoundOn,
                    env.d().Delete_Wave_SoundOn, env.d().Move_Wave_SoundOn, env.d().Edit_Wave_SoundOn,
                    env.d().Insert_Wave_SoundOn, env.d().Complete_Wave_SoundOn, env.d().Question_Wave_SoundOn}) {
        EXPECT_TRUE(on);
    }
    EXPECT_EQ(env.d().Button_Wave_FileName, share + "/Media/Office97/Tbarctrl.wav");
    EXPECT_TRUE(env.Parent.SoundOn);
    EXPECT_TRUE(env.Parent.Menu_Checked(Menu_Item::Option_Sound));

    // The explanation palette got every text.
    for (const std::string& text : env.Arrangements.Operation) EXPECT_FALSE(text.empty());
    for (const std::string& text : env.Arrangements.Edit) EXPECT_FALSE(text.empty());
    // rfind with position 0 can match only at the very beginning, so a result of 0 means that the
    // text starts with these words.
    EXPECT_EQ(env.Arrangements.Operation[0].rfind("ﾚｰｻﾞｰを切ったまま", 0), 0u);

    // The processing origin record.
    const Laser_Data_Type& origin = env.d().Laser_Data[0];
    // Record 0 is filled although Laser_Data_Counter is 0 below: the origin is not counted, and
    // the steps of a job begin at index 1.
    EXPECT_TRUE(origin.Hide_DraftMode);
    EXPECT_EQ(origin.Option, Empty_Option);
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(origin.Base_Index.Base, (Index_Type{0, 0}));
    EXPECT_EQ(origin.Base_Index.Center2, (Index_Type{-1, -1}));
    EXPECT_EQ(origin.Sub_Operation.Sub_Base_Index.Start, (Index_Type{-1, -1}));

    // The empty job: origin and centre line on each axis, in the side panel and the palette.
    EXPECT_EQ(env.View.Caption, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  [新規作成] 金属加工");
    EXPECT_EQ(env.d().Laser_Data_Counter, 0);
    // The counter is 1 while the lists below show two entries, because the origin is entry 0 and
    // is left out of the count. The centre line is therefore number 1, the index used for
    // BasicLine_Attribute further down.
    EXPECT_EQ(env.d().BasicLineX_Counter, 1);
    EXPECT_EQ(env.d().BasicLineY_Counter, 1);
    EXPECT_EQ(env.Parent.Combo_Items[Reference_Axis::X], (std::vector<std::string>{"加工原点", "中心線"}));
    EXPECT_EQ(env.Parent.Combo_ListIndex[Reference_Axis::Y], 0);
    EXPECT_EQ((env.Numerical_Input.Lists[{Reference_Axis::Y, NifCenter2_Index}]),
              (std::vector<std::string>{"加工原点", "中心線"}));
    EXPECT_TRUE(env.d().Saved_Flag);

    // Drawn on a work area of 26000 twips: the two centre lines (the origin line is never drawn).
    EXPECT_EQ(env.Parent.Picture_Width, 26000);
    EXPECT_EQ(std::count_if(env.View.Picture.Figures.begin(), env.View.Picture.Figures.end(),
                            [](const Recorded_Figure& f) { return f.Colour == Center_Line_Colour; }),
              2);
    EXPECT_TRUE(env.d().BasicLine_Attribute[1].X);
    EXPECT_TRUE(env.d().BasicLine_Attribute[1].Y);

    // The side panel's lists and the status bar's pictures.
    EXPECT_EQ(env.View.Side_Lists["ComboDisplayGraphMethod"],
              (std::vector<std::string>{"表示しない", "線で表示", "点で表示"}));
    // List indexes count from 0, so 1 picks the second entry, "線で表示".
    EXPECT_EQ(env.View.Side_Index["ComboDisplayGraphMethod"], 1);
    EXPECT_EQ(env.View.Side_Index["ComboDisplayBasicLineMethod"], 2);
    EXPECT_EQ(env.View.Side_Lists["ComboSelectMethod"], (std::vector<std::string>{"単独の加工", "まとまったｸﾞﾙｰﾌﾟ"}));
    EXPECT_EQ(env.View.Panel_Pictures["XMouse_mm"], "Mouse");
    EXPECT_EQ(env.View.Panel_Pictures["Marvok_comment"], "No_Picture");
    EXPECT_EQ(env.View.BackUpTimer_Interval, 60000);
    EXPECT_EQ(env.View.CoolBar_Height, 570);

    // The palettes shown by their Display items' checks; the numerical one set to insert a straight cut.
    EXPECT_TRUE(env.View.Palettes[Owned_Window::Numerical_Input].Visible);
    EXPECT_TRUE(env.View.Palettes[Owned_Window::Operation_Option].Visible);
    EXPECT_FALSE(env.View.Palettes[Owned_Window::Coordinates].Visible);
    EXPECT_FALSE(env.View.Palettes[Owned_Window::Operation_Arrangements].Visible);
    const std::vector<std::string>& calls = env.Numerical_Input.Calls;
    // Everything from the first matching call to the end is compared, so the preset must also be
    // the last thing done to the palette. The frames are set twice, before and after the two lists
    // are chosen; a call added behind them would fail here.
    const auto preset = std::find(calls.begin(), calls.end(), "Set_DisplayFrames(0x4000000)");
    ASSERT_NE(preset, calls.end());
    EXPECT_EQ(std::vector<std::string>(preset, calls.end()),
              (std::vector<std::string>{"Set_DisplayFrames(0x4000000)", "Set_ComboEdit_ListIndex(3)",
                                        "Set_ComboOperation_ListIndex(1)", "Set_DisplayFrames(0x4000000)"}));
    // The start ends with the timer still armed; focusing the palette is left to its tick, which
    // the tests fire by hand.
    EXPECT_TRUE(env.View.Wait_Timer_Armed);
}

// The side panel's range list shows the range of the edit kind the start
// leaves chosen (insert), as the settings read have it.
struct Start_Range_Case {
    // Becomes the suffix of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* Name;
    const char* Stored_Insert_Range;  // null: not in the store
    // Index in the side panel's range list, expected in the settings and on the panel alike: 0 is
    // the single step, 1 the whole group.
    int16_t Shown;
};

class Start_Range : public ::testing::TestWithParam<Start_Range_Case> {};

TEST_P(Start_Range, TheRangeListShowsTheStoredRangeOfInsert) {
    Start_Env env;
    if (GetParam().Stored_Insert_Range) {
        // A store this version wrote.
        for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
                 {"Major", "0"}, {"Minor", "361"}, {"Revision", "156"}, {"Initial_Reg_Get", "True"}})
            env.Settings.Set_Startup(key, value);
        // Only this key differs between the stored cases.
        env.Settings.Set_Startup("EditGroup_code_Insert", GetParam().Stored_Insert_Range);
    }
    env.Start();
    // The list shows the range of whichever edit kind is chosen, so the checks below say something
    // about insert only if insert is the chosen one.
    ASSERT_EQ(env.Numerical_Input.ComboEdit_ListIndex(), Edit_Insert);
    EXPECT_EQ(env.d().EditGroup_code[Edit_Insert], GetParam().Shown);
    EXPECT_EQ(env.Parent.ComboSelectMethod_ListIndex(), GetParam().Shown);
}

// An empty store and a stored "1" both end at 1, so these two cannot tell a value that was read
// from the default. The stored "0" does: it shows 0 only if the key is really taken.
INSTANTIATE_TEST_SUITE_P(Stores, Start_Range,
                         ::testing::Values(Start_Range_Case{"Empty", nullptr, 1},
                                           Start_Range_Case{"WholeGroupStored", "1", 1},
                                           Start_Range_Case{"SingleStepStored", "0", 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Marvok_Start, TheFirstResizeFinishesTheStartUpExactlyOnce) {
    Start_Env env;
    env.Splash.Form_Initialize();
    env.Form.Form_Initialize();
    // Creation alone does not complete the start: the window stays disabled until the first
    // resize.
    EXPECT_FALSE(env.d().Marvok_Initialized_Flag);
    EXPECT_FALSE(env.View.Window_Enabled);
    env.Form.Form_Resize();
    // By now the start-up is finished, so this resize may only redraw. The direct call of
    // Form_Initialize2 after it must do nothing either, which is why three chances to finish still
    // give one "Unload_Splash" and one "Start_Up_Finished".
    env.Form.Form_Resize();
    env.Form.Form_Initialize2();
    EXPECT_EQ(std::count(env.View.Calls.begin(), env.View.Calls.end(), "Unload_Splash"), 1);
    EXPECT_EQ(std::count(env.View.Calls.begin(), env.View.Calls.end(), "Start_Up_Finished"), 1);
    // Both redraws laid the work area out.
    EXPECT_EQ(std::count(env.View.Work_Area.Calls.begin(), env.View.Work_Area.Calls.end(), "Refresh_StatusBar"), 2);
}

TEST(Marvok_Start, TheWaitTimerFocusesThePaletteOnce) {
    Start_Env env;
    env.Start();
    env.Form.Wait_numerical_input_form_Display_Timer_Timer();
    // The tick disarms its own timer, which is what makes the focusing happen once. After a
    // finished start it uses SetAlwaysFocus; a tick during the start-up takes the plain SetFocus
    // instead.
    EXPECT_FALSE(env.View.Wait_Timer_Armed);
    EXPECT_EQ(env.Numerical_Input.Calls.back(), "NumericalInputForm_SetAlwaysFocus");
}

TEST(Marvok_Start, ATraceLogLeftByTheLastRunIsKeptUnderTheTimeOfThisStart) {
    Start_Env env;
    const std::string trace_log = env.Data() + "Log/MarvokManagement.log";
    // Marks the log as present in the fake only; no file is written for it.
    env.Log_Files.Existing.insert(trace_log);
    env.Start();
    const auto& calls = env.Log_Files.Calls;
    // The copy is named after the time of this start, with each part padded: 2026/12/14 9:05:07
    // becomes 2026Dec14_090507.
    const auto copy = std::find(calls.begin(), calls.end(),
                                "Copy_Log_File(" + trace_log + ", " + env.Data() + "Log/2026Dec14_090507.log)");
    const auto open = std::find(calls.begin(), calls.end(), "Open_Trace_Log(" + trace_log + ")");
    ASSERT_NE(copy, calls.end());
    // The copy has to be made while the file still holds the last run's lines, thus before the log
    // is opened for this run.
    EXPECT_LT(copy, open);
}

TEST(Marvok_Start, StoredSettingsSkippedReadsNoSoundKey) {
    Start_Env env;
    // Each stored sound value is the opposite of what an empty store gives: Sound and the button
    // sound off instead of on, the start sound on instead of off. The results below can equal the
    // defaults only if none of them was taken. The version keys match the Ver0.361.0156 of the
    // head lines, so Initial_Reg_Get is what holds the reading back.
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"Major", "0"}, {"Minor", "361"}, {"Revision", "156"}, {"Initial_Reg_Get", "False"},
             {"Sound", "False"}, {"Button_Wave_SoundOn", "False"}, {"Marvok_Start_Wave_SoundOn", "True"}}) {
        env.Settings.Set_Startup(key, value);
    }
    env.Start();
    // Reads are recorded with their section in front. Searching for "Wave" covers the switches and
    // the file names together, while the general switch is compared by its whole key.
    for (const std::string& read : env.Settings.Reads) {
        EXPECT_EQ(read.find("Wave"), std::string::npos) << read;
        EXPECT_NE(read, "Startup/Sound");
    }
    EXPECT_TRUE(env.Parent.SoundOn);
    EXPECT_TRUE(env.d().Button_Wave_SoundOn);
    EXPECT_FALSE(env.d().Marvok_Start_Wave_SoundOn);
    EXPECT_FALSE(env.d().Marvok_End_Wave_SoundOn);
}

TEST(Marvok_Start, StoredSoundsAndLogsAreTakenAndAMissingSoundFileSilencesItsEvent) {
    Start_Env env;
    // Three sound events cover three cases. Delete has no stored switch and would be on by
    // default, but its file does not exist, so it goes silent; Edit is switched off by its stored
    // value; Move has nothing stored and stays on.
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"Major", "0"}, {"Minor", "361"}, {"Revision", "156"}, {"Reg_LogFile", "True"}, {"LogFile", "True"},
             {"Reg_ManagementLogFile", "True"}, {"ManagementLogFile", "True"},
             {"Delete_Wave_FileName", "/nowhere/gone.wav"}, {"Edit_Wave_SoundOn", "False"}}) {
        env.Settings.Set_Startup(key, value);
    }
    env.Start();
    EXPECT_FALSE(env.d().Delete_Wave_SoundOn);
    EXPECT_FALSE(env.d().Edit_Wave_SoundOn);
    EXPECT_TRUE(env.d().Move_Wave_SoundOn);
    // Tracing from the start: the creation handler's own line follows the head.
    ASSERT_GE(env.Trace_Log.Lines.size(), 2u);
    EXPECT_EQ(env.Trace_Log.Lines[1], "[Marvok:Form_Initialize中] ﾛｸﾞ開始");
    EXPECT_TRUE(env.Parent.Menu_Checked(Menu_Item::Tools_WriteManagementLogFile));
    // The operation log is opened and gets its start head line.
    EXPECT_EQ(env.Operation_Log.Lines, (std::vector<std::string>{"", Head + "起動 >"}));
    EXPECT_TRUE(env.Log_Files.Operation_Open);
}

TEST(Marvok_Start, RefusedStoredSettingsAreNotedInTheOperationLogOrOnStandardError) {
    // LogFile is "True" in both passes and only Reg_LogFile changes. With "False" there the log is
    // not recorded, and the note has to go to standard error or it would be lost.
    for (const bool logged : {true, false}) {
        Start_Env env;
        for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
                 {"Major", "0"}, {"Minor", "361"}, {"Revision", "156"}, {"Reg_LogFile", logged ? "True" : "False"},
                 {"LogFile", "True"}, {"TraceSpeed_value", "fast"}}) {
            env.Settings.Set_Startup(key, value);
        }
        env.Start();
        const std::string note = "TraceSpeed_value = \"fast\" (既定値を使用)";
        if (logged) {
            // One refused setting gives exactly one entry. The assertion stops the test here if
            // there is none, since the next line reads element 0.
            ASSERT_EQ(env.Parent.Log_Entries.size(), 1u);
            EXPECT_EQ(env.Parent.Log_Entries[0].second, note);
            EXPECT_TRUE(env.Err.str().empty());
        } else {
            EXPECT_NE(env.Err.str().find(note), std::string::npos);
        }
        // The list is emptied once the notes are out, whichever way they went, so the same refusal
        // is not reported again.
        EXPECT_TRUE(env.d().Refused_Settings.empty());
    }
}

TEST(Marvok_Start, AStageThatFailsRecordsTheAbnormalEndReportsAndEnds) {
    Start_Env env;
    // The view calls this hook with the text of each call it records, so throwing on one chosen
    // text makes a single stage fail in the middle of Form_Initialize. It has to be set before the
    // handlers run.
    env.View.On_Call = [](const std::string& call) {
        if (call == "Load_Window(ToolTip)") throw std::runtime_error("ToolTipが作れない");
    };
    // The report of the error comes first and the notice of the forced end second; Shown[0] below
    // relies on this order to find the exception's text.
    env.Messages.Expect("予期せぬｴﾗｰの発生");
    env.Messages.Expect("強制終了");
    env.Splash.Form_Initialize();
    // Caught by hand rather than with EXPECT_THROW because the exit code is needed as well.
    // Program_Ended takes the place of the process ending, so the checks after the block can still
    // run.
    try {
        env.Form.Form_Initialize();
        FAIL() << "the start-up went on";
    } catch (const Program_Ended& e) {
        EXPECT_EQ(e.Exit_Code, 1);
    }
    // The mark of an abnormal end. The next start finds it and asks a question first, as the debug
    // mode test shows by storing the same "1".
    EXPECT_EQ(env.Settings.Startup("Marvok_Terminate_Value"), "1");
    // The program ends right after this, so the mark must have been synced to the store by then.
    EXPECT_GE(env.Settings.Syncs, 1);
    EXPECT_NE(env.Messages.Shown[0].Text.find("ToolTipが作れない"), std::string::npos);
    EXPECT_FALSE(env.d().Marvok_Initialized_Flag);
}

TEST(Marvok_Start, AHostedRunDoesNotTrapAFailure) {
    Start_Env env;
    // Makes this a hosted run. The same failure as in the test above now leaves Form_Initialize as
    // the original runtime_error, with no message box and no mark in the store.
    env.Platform_Info.Built = false;
    env.View.On_Call = [](const std::string& call) {
        if (call == "Load_Window(ToolTip)") throw std::runtime_error("ToolTipが作れない");
    };
    env.Splash.Form_Initialize();
    EXPECT_THROW(env.Form.Form_Initialize(), std::runtime_error);
    EXPECT_FALSE(env.Settings.Startup("Marvok_Terminate_Value").has_value());
}

TEST(Marvok_Start, AMissingFileThatComesWithTheProgramEndsTheStart) {
    Start_Env env;
    env.Platform_Info.Share = env.Data();  // no explanation texts there
    // A missing file has its own box in place of the one for an unexpected error, but the same
    // notice of the forced end follows and the program ends just as well.
    env.Messages.Expect("ﾌｧｲﾙが発見できません");
    env.Messages.Expect("強制終了");
    env.Splash.Form_Initialize();
    EXPECT_THROW(env.Form.Form_Initialize(), Program_Ended);
}

TEST(Marvok_Start, DebugModeAnnouncesEveryStageInOrder) {
    Start_Env env;
    // The mark of an abnormal end makes the start open with a question, and answering Yes to it
    // turns the debug mode on. The two further boxes come before the stages are announced.
    env.Settings.Set_Startup("Marvok_Terminate_Value", "1");
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::Yes);
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成");
    env.Messages.Expect("Marvok ｺﾝﾎﾟｰﾈﾝﾄのﾃｽﾄ");
    // The sum of the list below: 31 boxes from Form_Initialize, 9 from Form_Resize and 14 from
    // Form_Initialize2. A stage added or removed changes both this number and the list.
    env.Expect_Debug_Boxes(54);
    // While a box of the finishing stages is open, the focus timer ticks.
    env.Messages.On_Show = [&](const Message_Box_Request& box) {
        // The text occurs in a single box of the list, so the timer ticks exactly once, at a
        // moment when the start-up is not finished. The focus counts at the end of the test depend
        // on that.
        if (box.Text.find("数値入力ﾌｫｰﾑ表示待ち") != std::string::npos)
            env.Form.Wait_numerical_input_form_Display_Timer_Timer();
    };
    env.Splash.Form_Initialize();
    env.Form.Form_Initialize();
    env.Form.Form_Resize();

    const std::string i1 = "Marvok.Form_Initialize: ";
    const std::string i2 = "Marvok.Form_Initialize2: ";
    const std::string r = "Marvok.Form_Resize: ";
    // The whole sequence is compared, so the order of the stages counts as much as their presence.
    // The test does not call Form_Initialize2 itself: its boxes appear because the first resize
    // runs it, after the new job's picture has been drawn.
    EXPECT_EQ(env.Debug_Boxes(),
              (std::vector<std::string>{
                  i1 + "開始", i1 + "MarvokがMarvok.exeで動作中かﾁｪｯｸ - 完了", i1 + "各種ﾌｧｲのﾊﾟｽ名の設定 - 完了",
                  i1 + "ｽﾌﾟﾗｯｼｭ画面とMarvokとの親子関係を設定 - 完了", i1 + "Windowsﾃﾞｨﾚｸﾄﾘを取得 - 完了",
                  i1 + "親ｵﾌﾞｼﾞｪｸﾄ(Marvok)の設定 - 完了", i1 + "描画対象となるｵﾌﾞｼﾞｪｸﾄをPicPictureに設定 - 完了",
                  i1 + "Marvokのﾊﾟｽの取得 - 完了", i1 + "ﾛｸﾞﾌｧｲﾙのﾊﾟｽとﾌｧｲﾙ名の設定 - 完了",
                  i1 + "実行管理ﾛｸﾞﾌｧｲﾙを作成 - 完了", i1 + "実行管理ﾛｸﾞﾌｧｲﾙに書込み開始 - 完了",
                  i1 + "実行管理ﾛｸﾞﾌｧｲﾙにﾛｸﾞ開始を書き込む - 完了", i1 + "ｻｳﾝﾄﾞ設定 - 完了",
                  i1 + "ｻｳﾝﾄﾞ･ﾌｧｲﾙ設定 - 完了", i1 + "操作手順ﾌｧｲﾙ設定 - 完了", i1 + "ﾍﾙﾌﾟ･ﾌｧｲﾙ設定 - 完了",
                  i1 + "ﾊﾞｯｸｱｯﾌﾟ･ﾌｧｲﾙ設定 - 完了", i1 + "ﾒﾓ帳へのﾊﾟｽの取得 - 完了",
                  i1 + "加工ｵﾌﾟｼｮﾝﾌｫｰﾑをﾛｰﾄﾞ - 完了", i1 + "操作手順ﾌｫｰﾑをﾛｰﾄﾞ - 完了",
                  i1 + "数値入力ﾌｫｰﾑをﾛｰﾄﾞ - 完了", i1 + "座標表示ﾌｫｰﾑをﾛｰﾄﾞ - 完了",
                  i1 + "ﾂｰﾙﾁｯﾌﾟﾌｫｰﾑをﾛｰﾄﾞ - 完了", i1 + "初期値の設定 - 完了",
                  i1 + "操作手順ﾌｧｲﾙをｵｰﾌﾟﾝ - 完了", i1 + "操作手順ﾌｧｲﾙをｸﾛｰｽﾞ - 完了",
                  i1 + "加工ﾃﾞｰﾀの初期化 - 完了", i1 + "ｽﾃｰﾀｽﾊﾞｰの初期化 - 完了",
                  i1 + "ｸｰﾙﾊﾞｰ/ｽﾃｰﾀｽﾊﾞｰの設定 - 完了", i1 + "ﾃﾞｰﾀの新規作成 - 完了", i1 + "Exit Sub",
                  // The first redraw's stages, until it finishes the start-up.
                  r + "開始", r + "加工領域の設定可能なｻｲｽﾞ[㎜]の計算 - 完了",
                  r + "加工領域の大きさに応じたtwip/1㎜の計算 - 完了",
                  r + "ﾏｳｽﾎﾟｲﾝﾀの位置として許される幅[twip]の計算 - 完了",
                  r + "描画窓,ｽｸﾛｰﾙﾊﾞｰが表示されないようにする - 完了", r + "ｽﾃｰﾀｽﾊﾞｰの表示 - 完了",
                  r + "ﾂｰﾙﾊﾞｰとｽﾃｰﾀｽﾊﾞｰの貼り付け - 完了", r + "描画画面のｻｲｽﾞ計算 - 完了",
                  r + "新規作成画面を描画 - 完了",
                  i2 + "ｽﾌﾟﾗｯｼｭ画面ｱﾝﾛｰﾄﾞ - 完了", i2 + "operation_option_formをMarvokの子ﾌｫｰﾑとする - 完了",
                  i2 + "operation_arrangements_formをMarvokの子ﾌｫｰﾑとする - 完了",
                  i2 + "numerical_input_formをMarvokの子ﾌｫｰﾑとする - 完了",
                  i2 + "coordinates_formをMarvokの子ﾌｫｰﾑとする - 完了", i2 + "ToolTipをMarvokの子ﾌｫｰﾑとする - 完了",
                  i2 + "加工ｵﾌﾟｼｮﾝﾌｫｰﾑの表示/非表示 - 完了", i2 + "操作手順ﾌｫｰﾑの表示/非表示 - 完了",
                  i2 + "数値入力ﾌｫｰﾑの表示/非表示 - 完了", i2 + "座標表示ﾌｫｰﾑの表示/非表示 - 完了",
                  i2 + "数値入力ﾌｫｰﾑ表示待ち - 完了", i2 + "ｸｰﾙﾊﾞｰの高さの変更 - 完了",
                  i2 + "numerical_input_form.DisplayFramesﾌﾟﾛﾊﾟﾃｨの初期化 - 完了", i2 + "Exit Sub"}));

    // Sounds off; the title carried the debug mark until the new job's title.
    EXPECT_FALSE(env.Parent.SoundOn);
    EXPECT_TRUE(env.Called(env.View.Calls, "Set_Caption(ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  {ﾃﾞﾊﾞｯｸﾞ･ﾓｰﾄﾞ}  )"));
    // Tracing was on from the start: the head names the debug mode.
    EXPECT_EQ(env.Trace_Log.Lines[0], Head + "起動 {ﾃﾞﾊﾞｯｸﾞ･ﾓｰﾄﾞ} >");
    // The early tick only focused the palette, whose Display item is checked.
    const auto& calls = env.Numerical_Input.Calls;
    // One tick gives one plain SetFocus. SetAlwaysFocus belongs to a tick after a finished start
    // and must not appear here.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "NumericalInputForm_SetFocus"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "NumericalInputForm_SetAlwaysFocus"), 0);
}

TEST(Marvok_Start, AnEarlyTickLeavesAnUncheckedPaletteAlone) {
    Start_Env env;
    env.Splash.Form_Initialize();
    env.Form.Form_Initialize();
    // Cleared after Form_Initialize, so nothing in that stage can set the check again. No resize
    // follows, which keeps the tick an early one.
    env.Parent.Checked[Menu_Item::Display_Numerical_input] = false;
    env.Form.Wait_numerical_input_form_Display_Timer_Timer();
    EXPECT_EQ(std::count(env.Numerical_Input.Calls.begin(), env.Numerical_Input.Calls.end(),
                         "NumericalInputForm_SetFocus"),
              0);
}

TEST(Marvok_Start, NotepadIsTheUsersEditorOrXdgOpen) {
    struct Case {
        // The environment the start sees, set through the process fake so that the real one plays
        // no part.
        std::map<std::string, std::string> Variables;
        // Program name to the full path under which it is found; a name not listed here counts as
        // not installed.
        std::map<std::string, std::string> Programs;
        // Empty when no program is found, in which case the flag and both menu items must be off.
        std::string Expected;
    };
    // In order: xdg-open serves when neither variable is set; only the first word of EDITOR is
    // looked up, so "mousepad --new-window" gives /usr/bin/mousepad and wins over xdg-open; VISUAL
    // goes before EDITOR; a VISUAL that is not installed falls through to EDITOR; with nothing
    // found the path stays empty.
    for (const Case& c : std::vector<Case>{
             {{}, {{"xdg-open", "/usr/bin/xdg-open"}}, "/usr/bin/xdg-open"},
             {{{"EDITOR", "mousepad --new-window"}}, {{"mousepad", "/usr/bin/mousepad"}, {"xdg-open", "/x"}},
              "/usr/bin/mousepad"},
             {{{"VISUAL", "gedit"}, {"EDITOR", "vi"}}, {{"gedit", "/g"}, {"vi", "/v"}}, "/g"},
             {{{"VISUAL", "missing"}, {"EDITOR", "vi"}}, {{"vi", "/v"}}, "/v"},
             {{}, {}, ""}}) {
        Start_Env env;
        // Variables and programs must be in place before Start, which looks the editor up once and
        // keeps the path.
        env.Processes.Variables = c.Variables;
        env.Processes.Programs = c.Programs;
        env.Start();
        EXPECT_EQ(env.d().Notepad_Path, c.Expected);
        EXPECT_EQ(env.d().Notepad_Exist_Flag, !c.Expected.empty());
        EXPECT_EQ(env.View.Menu_Enabled["mnu_Tools_DisplayLogFile_Item"], !c.Expected.empty());
        EXPECT_EQ(env.View.Menu_Enabled["mnu_Tools_DisplayLaserData_Item"], !c.Expected.empty());
    }
}

// ---- The built-in code tables after a start on an empty store ----------------------------

TEST(Marvok_Start, TheBuiltInCodeTablesWriteTheBlocks) {
    Start_Env env;
    env.Start();
    EXPECT_EQ(env.d().GCord_Table[1], "G01");
    EXPECT_EQ(env.d().MCord_Table[28], "M87");
    // The built-in G entries end at 60 and the M entries at 37. Both loops include Max_Code_Table
    // itself, so that index must exist in the tables.
    for (int i = 61; i <= Max_Code_Table; ++i) EXPECT_TRUE(env.d().GCord_Table[static_cast<std::size_t>(i)].empty());
    for (int i = 38; i <= Max_Code_Table; ++i) EXPECT_TRUE(env.d().MCord_Table[static_cast<std::size_t>(i)].empty());
    EXPECT_EQ(env.d().Agroup_Gcode_Default_Index, 1);
    EXPECT_EQ(env.d().Absolute_Value_Mode_Default_Index, 45);

    // Writes one step as the only step of the job and returns its block. EXPECT_TRUE is used
    // because a fatal assertion cannot stand in a function that returns a value.
    auto block = [&](const Laser_Data_Type& step) {
        env.d().Laser_Data[1] = step;
        env.d().Laser_Data_Counter = 1;
        // Each block starts from a fresh modal state; one carried over could make the writer leave
        // out a word already in force, and the comparisons of whole blocks would then depend on
        // their order.
        NC_Modal_State state = Start_NC_Modal_State(env.d());
        std::string code;
        EXPECT_TRUE(Convert_for_Laser_Data_into_A_GCode(env.d(), env.S, 1, code, state));
        return code;
    };
    Laser_Data_Type cut;
    cut.Operation = Op_Straight_Cut;
    cut.Option = Empty_Option;
    cut.End_mm = {10, 0};
    Laser_Data_Type circle_cut;
    circle_cut.Operation = Op_Circle_Cut;
    circle_cut.Option = {{0, 0, -1}};
    circle_cut.Radius_mm = 2.5f;
    EXPECT_EQ(block(cut).substr(0, 3), "G01");
    EXPECT_EQ(block(circle_cut).substr(0, 3), "G13");

    // An entry's word is the function's word; an entry without a function changes nothing.
    const std::string before = block(cut);
    env.d().GCord_Table[4] = "G99";
    EXPECT_EQ(block(cut), before);
    env.d().GCord_Table[1] = "G1";
    // The word is taken as it stands, without padding: "G1" is followed directly by the X of the
    // end point, where the built-in entry gave "G01".
    EXPECT_EQ(block(cut).substr(0, 3), "G1X");

    // Entries after the built-in ones are never stored.
    Reg_SaveSetting(env.d(), env.S);
    // 60 and 37 are the last built-in entries, so each pair of checks sits on the boundary: the
    // last one is stored and the one after it is not.
    EXPECT_TRUE(env.Settings.Startup("GCord_60").has_value());
    EXPECT_FALSE(env.Settings.Startup("GCord_61").has_value());
    EXPECT_TRUE(env.Settings.Startup("MCord_37").has_value());
    EXPECT_FALSE(env.Settings.Startup("MCord_38").has_value());
}

}  // namespace
}  // namespace marvok
