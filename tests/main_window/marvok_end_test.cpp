/*
 * Starts the program in a fake environment, ends it in different ways and checks what was
 * recorded, logged and closed. Each test builds an End_Env, prepares stored settings before Start,
 * announces the message boxes it expects and passes an end command to Run. Run turns the end of
 * the program into an exit code, while a cancelled end gives no value. Afterwards the tests read
 * the settings writes, log lines and window calls, where order matters: Marvok_Terminate_Value is
 * the last setting written.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include <optional>

#include "common/logs/error_message.h"
#include "common/numbers/number_format.h"
#include "files/settings_keys.h"
#include "start_test_env.h"

namespace marvok {
namespace {

using testing::Program_Ended;
using testing::Start_Env;

// The front part of the closing lines in both logs. Its version follows the settings made in
// End_Env, where 0, 361 and 156 become 0.361.0156 with the revision padded to four digits, so the
// two must change together.
const std::string Head = "< 2026/12/14 9:05:07 Marvok Ver0.361.0156 ";

// A started program, then the operator's way out.
struct End_Env : Start_Env {
    End_Env() {
        // Stored before Start, which works from these settings. LogFile switches the operation log
        // on; a test can still override a value between construction and Start.
        for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
                 {"Major", "0"}, {"Minor", "361"}, {"Revision", "156"}, {"Reg_LogFile", "True"}, {"LogFile", "True"}}) {
            Settings.Set_Startup(key, value);
        }
    }
    // Runs the command; the exit code when the program ended.
    template <class Command>
    std::optional<int> Run(Command command) {
        // In the tests the end of the program is thrown as Program_Ended, so it unwinds out of the
        // command instead of ending the test process. A command that returns normally was
        // cancelled or ignored and gives nullopt.
        try {
            command();
        } catch (const Program_Ended& e) {
            return e.Exit_Code;
        }
        return std::nullopt;
    }
    // Leaves out Marvok_Terminate_Value, which is written even by an end that records no settings,
    // so the number can be compared with Keys_Written_At_Exit.
    std::size_t Settings_Written() const {
        std::size_t n = 0;
        for (const std::string& w : Settings.Writes) n += w != "Startup/Marvok_Terminate_Value";
        return n;
    }
};

std::size_t Keys_Written_At_Exit() {
    std::size_t n = 0;
    // Written_At_Exit is added as 0 or 1, so the total follows the table when a key is added.
    for (const Setting_Key& row : Setting_Keys()) n += row.Written_At_Exit;
    return n;
}

TEST(Marvok_End, ClosingWithASavedJobRecordsEverythingAndEndsInOrder) {
    End_Env env;
    env.Start();
    const std::string trace_log = env.d().ManagementLogFile_Path;
    bool cancelled = false;
    const std::optional<int> ended = env.Run([&] { cancelled = env.Form.Form_Unload(); });

    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(env.Messages.Shown.empty());
    EXPECT_EQ(env.Settings_Written(), Keys_Written_At_Exit());
    EXPECT_EQ(env.Settings.Startup("Marvok_Terminate_Value"), "0");
    EXPECT_EQ(env.Settings.Startup("Major"), "0");
    EXPECT_EQ(env.Settings.Startup("Revision"), "156");
    // The 0 that marks an orderly end is written after the settings, not before them.
    EXPECT_EQ(env.Settings.Writes.back(), "Startup/Marvok_Terminate_Value");
    EXPECT_GE(env.Settings.Syncs, 2);
    // The logs: the operation log's end head line, the trace log closed and deleted.
    EXPECT_EQ(env.Operation_Log.Lines.back(), Head + "終了 >");
    EXPECT_FALSE(env.Log_Files.Operation_Open);
    EXPECT_EQ(env.Trace_Log.Lines.back(), Head + "終了 >");
    EXPECT_FALSE(env.Log_Files.Trace_Open);
    EXPECT_FALSE(env.Log_Files.Log_File_Exists(trace_log));
    EXPECT_FALSE(env.d().ManagementLogFile_Open_Flag);
    // The owned windows: released first, then unloaded, each in order; the help viewer closed.
    std::vector<std::string> windows;
    for (const std::string& call : env.View.Calls) {
        // Of the ownership calls, those with False are the releases. Both filters feed one list,
        // so the comparison also proves that the releases come before the first unload and the
        // help viewer last.
        if (call.find("_Owned(") != std::string::npos && call.find("False") != std::string::npos)
            windows.push_back(call);
        if (call.rfind("Unload_Window", 0) == 0 || call == "Close_Help_Viewer") windows.push_back(call);
    }
    EXPECT_EQ(windows, (std::vector<std::string>{
                           "Set_Window_Owned(operation_option_form, False)",
                           "Set_Window_Owned(operation_arrangements_form, False)",
                           "Set_Window_Owned(numerical_input_form, False)", "Set_Window_Owned(coordinates_form, False)",
                           "Set_Window_Owned(ToolTip, False)", "Unload_Window(operation_option_form)",
                           "Unload_Window(operation_arrangements_form)", "Unload_Window(numerical_input_form)",
                           "Unload_Window(coordinates_form)", "Unload_Window(ToolTip)", "Close_Help_Viewer"}));
    EXPECT_FALSE(env.d().Resize_Enabled_Flag);
    EXPECT_FALSE(env.Instance_Lock.Locked);
}

TEST(Marvok_End, UnsavedChangesCancelledKeepTheWindowAndWriteNothing) {
    // Cancel at the save question, or Save ended early at the material question.
    for (const Message_Answer answer : {Message_Answer::Cancel, Message_Answer::Yes}) {
        End_Env env;
        env.Start();
        env.d().Saved_Flag = false;
        env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", answer);
        // Yes leads on to the material question, and No there breaks the save off, which has to
        // count as a cancelled end as well.
        if (answer == Message_Answer::Yes) env.Messages.Expect("加工対象となる材料の確認", Message_Answer::No);
        const std::optional<int> ended = env.Run([&] { env.Form.Form_Unload(); });
        EXPECT_EQ(ended, std::nullopt);
        EXPECT_EQ(env.Messages.Shown[0].Text, "新規作成は変更されています。\r\n\r\n保存しますか？");
        EXPECT_EQ(env.Messages.Shown[0].Buttons, Message_Buttons::Yes_No_Cancel);
        // Not even Marvok_Terminate_Value is written, as the program is still running.
        EXPECT_TRUE(env.Settings.Writes.empty());
        EXPECT_TRUE(env.Log_Files.Operation_Open);
        EXPECT_TRUE(env.d().Resize_Enabled_Flag);
        EXPECT_FALSE(env.Form.End_Process_Started());
    }
}

// An end asked for by a signal and cancelled at the save question leaves
// the program running as the operator's own: the next ordinary end warns of
// a failed settings write with a box, not on the log alone.
TEST(Marvok_End, ASignalsEndCancelledLeavesTheNextEndToWarnWithABox) {
    End_Env env;
    env.Start();
    env.d().Saved_Flag = false;
    env.d().End_Requested_By_Signal = true;  // as the signal relay marks it
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::Cancel);
    EXPECT_EQ(env.Run([&] { env.Form.Form_Unload(); }), std::nullopt);
    EXPECT_FALSE(env.Form.End_Process_Started());
    // The cancel also clears the signal mark; left set, it would still count the later end as one
    // asked for by a signal.
    EXPECT_FALSE(env.d().End_Requested_By_Signal);

    env.d().Saved_Flag = true;
    // The job counts as saved this time, so the end asks nothing and the failing sync is what
    // brings up the box. It does not stop the end: the exit code is still 0.
    env.Settings.Fail_Sync = true;
    env.Messages.Expect("警告");
    EXPECT_EQ(env.Run([&] { env.Form.mnu_File_End_Item_Click(); }), 0);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    ASSERT_EQ(env.Messages.Shown.size(), 2u);
    EXPECT_NE(env.Messages.Shown[1].Text.find("に設定を記録できませんでした。"), std::string::npos);
}

TEST(Marvok_End, UnsavedChangesSavedAsTheJobFileEndTheProgram) {
    End_Env env;
    env.Start();
    env.d().Saved_Flag = false;
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::Yes);
    env.Messages.Expect("加工対象となる材料の確認", Message_Answer::Yes);
    // One chosen name yields two files: job.mk3 itself and job.NC beside it.
    const std::string job = env.Data() + "job.mk3";
    env.File_Chooser.Expect_Save(job);
    EXPECT_EQ(env.Run([&] { env.Form.mnu_File_End_Item_Click(); }), 0);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(job)));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(env.Data() + "job.NC")));
}

TEST(Marvok_End, AReadFilesSettingsAreOfferedBackBeforeTheyAreRecorded) {
    End_Env env;
    env.Start();
    const float start_size = env.d().WorkSize_mm;
    // As a job file read would: its work size replaced the one of start-up.
    env.d().Data_Read_Flag = true;
    env.d().WorkSize_mm = start_size + 100.0f;
    // Yes puts the start-up size back. The stored WorkSize_mm equals start_size and not start_size
    // + 100, which shows that the question comes before the recording.
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  終了", Message_Answer::Yes);
    EXPECT_EQ(env.Run([&] { env.Form.mnu_File_End_Item_Click(); }), 0);
    EXPECT_EQ(env.d().WorkSize_mm, start_size);
    EXPECT_EQ(env.Settings.Startup("WorkSize_mm"), General_Number(start_size));
}

TEST(Marvok_End, UnsavedChangesDroppedEndTheProgram) {
    End_Env env;
    env.Start();
    env.d().Saved_Flag = false;
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::No);
    EXPECT_EQ(env.Run([&] { env.Form.mnu_File_End_Item_Click(); }), 0);
    EXPECT_EQ(env.Settings.Startup("Marvok_Terminate_Value"), "0");
}

TEST(Marvok_End, ExitWithoutRecordingLeavesTheStoredSettingsAsTheyWere) {
    End_Env env;
    // Set before Start and not written again, so it still reads True at the end, while Sound,
    // which had no stored value, stays absent.
    env.Settings.Set_Startup("Quit_Reg_Save", "True");
    env.Start();
    env.Parent.SoundOn = false;  // a change that must not reach the store
    EXPECT_EQ(env.Run([&] { env.Form.mnu_File_End_RegNoSave_Item_Click(); }), 0);
    EXPECT_EQ(env.Settings.Writes, (std::vector<std::string>{"Startup/Marvok_Terminate_Value"}));
    EXPECT_EQ(env.Settings.Startup("Quit_Reg_Save"), "True");
    EXPECT_FALSE(env.Settings.Startup("Sound").has_value());
    EXPECT_EQ(env.Operation_Log.Lines.back(), Head + "終了 >");
}

TEST(Marvok_End, AForcedCloseAfterAFatalErrorStillEndsInOrder) {
    End_Env env;
    env.Start();
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    // The question follows the error report, and Yes ends the program with code 1, where an
    // ordinary end gives 0.
    env.Messages.Expect("強制終了", Message_Answer::Yes);
    EXPECT_EQ(env.Run([&] { Programming_Error_Message(env.d(), env.S, "Marvok:Test (01)", "", "何か"); }), 1);
    EXPECT_TRUE(env.d().Error_Occurred_Flag);
    EXPECT_EQ(env.Trace_Log.Lines.back(), Head + "強制終了(ｴﾗｰ発生) >");
    EXPECT_EQ(env.Operation_Log.Lines.back(), Head + "終了 >");
    EXPECT_EQ(env.Settings.Startup("Marvok_Terminate_Value"), "0");
    // The forced close keeps the trace log for the operator.
    EXPECT_TRUE(env.Log_Files.Log_File_Exists(env.d().ManagementLogFile_Path));
}

TEST(Marvok_End, DebugModeRecordsNoSettingsAndKeepsTheTraceLog) {
    End_Env env;
    // With 1 stored, the start asks first, and Yes leads into debug mode with its extra boxes.
    env.Settings.Set_Startup("Marvok_Terminate_Value", "1");
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::Yes);
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成");
    env.Messages.Expect("Marvok ｺﾝﾎﾟｰﾈﾝﾄのﾃｽﾄ");
    env.Expect_Debug_Boxes(54);
    env.Start();
    // Announced just before the end: 1 opening box, 5 releases, 5 unloads, the help viewer, the
    // log, the stored mark and End Sub make 15.
    env.Expect_Debug_Boxes(15);
    EXPECT_EQ(env.Run([&] { env.Form.mnu_File_End_Item_Click(); }), 0);
    EXPECT_EQ(env.Settings.Writes, (std::vector<std::string>{"Startup/Marvok_Terminate_Value"}));
    EXPECT_EQ(env.Settings.Startup("Marvok_Terminate_Value"), "0");
    EXPECT_TRUE(env.Log_Files.Log_File_Exists(env.d().ManagementLogFile_Path));
    const std::vector<std::string> boxes = env.Debug_Boxes();
    const std::string e = "Marvok.Marvok_End_Process: ";
    const auto first = std::find(boxes.begin(), boxes.end(), e + "開始");
    EXPECT_EQ(std::vector<std::string>(first, boxes.end()),
              (std::vector<std::string>{
                  e + "開始", e + "operation_option_formの親子関係をｸﾘｱする - 完了",
                  e + "operation_arrangements_formの親子関係をｸﾘｱする - 完了",
                  e + "numerical_input_formの親子関係をｸﾘｱする - 完了", e + "coordinates_formの親子関係をｸﾘｱする - 完了",
                  e + "ToolTipの親子関係をｸﾘｱする - 完了", e + "加工ｵﾌﾟｼｮﾝﾌｫｰﾑをｱﾝﾛｰﾄﾞ - 完了",
                  e + "操作手順ﾌｫｰﾑをｱﾝﾛｰﾄﾞ - 完了", e + "数値入力ﾌｫｰﾑをｱﾝﾛｰﾄﾞ - 完了",
                  e + "座標表示ﾌｫｰﾑをｱﾝﾛｰﾄﾞ - 完了", e + "ﾂｰﾙﾁｯﾌﾟﾌｫｰﾑをｱﾝﾛｰﾄﾞ - 完了", e + "ﾍﾙﾌﾟを閉じる - 完了",
                  e + "実行管理ﾛｸﾞﾌｧｲﾙをｸﾛｰｽﾞ - 完了", e + "Marvok正常終了をﾚｼﾞｽﾄﾘに書込み - 完了",
                  e + "End Sub"}));
}

TEST(Marvok_End, WithoutTheOperationLogNothingIsWrittenToIt) {
    End_Env env;
    // Replaces the True set in the constructor; it has to happen before Start.
    env.Settings.Set_Startup("LogFile", "False");
    env.Start();
    EXPECT_EQ(env.Run([&] { env.Form.mnu_File_End_Item_Click(); }), 0);
    EXPECT_TRUE(env.Operation_Log.Lines.empty());
    for (const std::string& call : env.Log_Files.Calls) EXPECT_EQ(call.find("Operation_Log"), std::string::npos) << call;
}

TEST(Marvok_End, ASecondEndRequestDuringTheEndIsIgnored) {
    End_Env env;
    env.Start();
    int requests = 0;
    // The hook fires in the middle of the end and sends in all three requests. Had one been
    // carried out, it would have reached the help viewer again and requests would exceed 1.
    env.View.On_Call = [&](const std::string& call) {
        if (call != "Close_Help_Viewer") return;
        ++requests;
        env.Form.Form_Unload();
        env.Form.mnu_File_End_Item_Click();
        env.Form.mnu_File_End_RegNoSave_Item_Click();
    };
    EXPECT_EQ(env.Run([&] { env.Form.mnu_File_End_Item_Click(); }), 0);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(env.d().Quit_Reg_Save);
    EXPECT_EQ(std::count(env.Operation_Log.Lines.begin(), env.Operation_Log.Lines.end(), Head + "終了 >"), 1);
    EXPECT_EQ(std::count(env.Settings.Writes.begin(), env.Settings.Writes.end(), "Startup/Marvok_Terminate_Value"), 1);
}

}  // namespace
}  // namespace marvok
