/*
 * Checks the operation log and its menu commands: writing entries, switching the recording,
 * showing the file in an editor and clearing it. Log_Env sets up the state a start would leave,
 * and each test calls the handlers directly and then compares the recorded lines, the recording
 * flag, the menu check and whether the file is open. These have to agree after every command,
 * failed ones included. The trace log has a switch of its own, tested last on a plain Test_Env.
 */
#include <gtest/gtest.h>

#include "main_window/start_end/operation_log.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

const std::string Head = "< 2026/12/14 9:05:07 Marvok Ver0.361.0156 ";

// The operation log as the start-up leaves it: recorded or not, the editor found.
struct Log_Env : Test_Env {
    explicit Log_Env(bool recording) {
        // The blank in the folder name is deliberate: the path must reach the editor as one
        // argument.
        d().LogFile_Path = "/home/operator/My Jobs/Log/Marvok.log";
        d().Notepad_Path = "/usr/bin/mousepad";
        d().Notepad_Exist_Flag = true;
        Parent.SoundOn = false;
        // No log is attached at first; only the recording case opens one.
        Log.Operation_Log = nullptr;
        Log_Files.Existing.insert(d().LogFile_Path);
        if (recording) {
            Log_Files.Open_Operation_Log(d().LogFile_Path, false);
            Parent.LogFileWrite = true;
        }
        // Set last, so the contents are known whatever opening the log wrote. "old" stands for
        // earlier entries and shows whether a command kept or dropped them.
        Operation_Log.Lines = {"old"};
    }
};

TEST(Operation_Log, AnEntryWithoutAMessageIsOneLineAndNoneWhileNotRecording) {
    Log_Env env(true);
    // With an empty message only the title line is written; the second call adds an indented line
    // for its message, which makes three lines after "old".
    Write_LogFile(env.d(), env.S, "Waveﾌｧｲﾙ再生失敗", "");
    Write_LogFile(env.d(), env.S, "題", "本文");
    EXPECT_EQ(env.Operation_Log.Lines, (std::vector<std::string>{"old", "  ***   Waveﾌｧｲﾙ再生失敗 < 9:05:07 >",
                                                                  "  ***   題 < 9:05:07 >", "           本文"}));
    Log_Env off(false);
    Write_LogFile(off.d(), off.S, "題", "本文");
    EXPECT_EQ(off.Operation_Log.Lines, (std::vector<std::string>{"old"}));
}

TEST(Operation_Log, SwitchingOffAndOnMarksBothInTheLog) {
    Log_Env env(true);
    // The stop line has to be written while the log is still open. Switching on again adds an
    // empty line and a head behind the old contents.
    mnu_Tools_WriteLogFile_Item_Click(env.d(), env.S);
    EXPECT_FALSE(env.Parent.LogFileWrite);
    EXPECT_FALSE(env.Parent.Menu_Checked(Menu_Item::Tools_WriteLogFile));
    EXPECT_FALSE(env.Log_Files.Operation_Open);
    mnu_Tools_WriteLogFile_Item_Click(env.d(), env.S);
    EXPECT_TRUE(env.Parent.LogFileWrite);
    EXPECT_TRUE(env.Parent.Menu_Checked(Menu_Item::Tools_WriteLogFile));
    EXPECT_TRUE(env.Log_Files.Operation_Open);
    EXPECT_EQ(env.Operation_Log.Lines,
              (std::vector<std::string>{"old", Head + "ﾛｸﾞﾌｧｲﾙへの記録停止 >", "", Head + "ﾛｸﾞﾌｧｲﾙへの記録再開 >"}));
}

TEST(Operation_Log, ALogThatCannotBeOpenedStaysOffAndIsReported) {
    Log_Env env(false);
    env.Log_Files.Fail_Open_Operation = true;
    env.Messages.Expect("警告");
    mnu_Tools_WriteLogFile_Item_Click(env.d(), env.S);
    // The flag and the menu check must not run ahead of the file: both stay off when the opening
    // fails.
    EXPECT_FALSE(env.Parent.LogFileWrite);
    EXPECT_FALSE(env.Parent.Menu_Checked(Menu_Item::Tools_WriteLogFile));
}

TEST(Operation_Log, ShowingTheLogStopsRecordingFirstAndPassesThePathWhole) {
    Log_Env env(true);
    mnu_Tools_DisplayLogFile_Item_Click(env.d(), env.S);
    // The reason, the stop line and the closing all come before the editor is started.
    EXPECT_EQ(env.Operation_Log.Lines,
              (std::vector<std::string>{"old", "  ***   ﾛｸﾞﾌｧｲﾙを表示する為に記録を停止 < 9:05:07 >",
                                        Head + "ﾛｸﾞﾌｧｲﾙへの記録停止 >"}));
    EXPECT_FALSE(env.Parent.LogFileWrite);
    EXPECT_FALSE(env.Log_Files.Operation_Open);
    // One argument, blank and all: no shell splits it.
    ASSERT_EQ(env.Processes.Starts.size(), 1u);
    EXPECT_EQ(env.Processes.Starts[0].Program, "/usr/bin/mousepad");
    EXPECT_EQ(env.Processes.Starts[0].Arguments, (std::vector<std::string>{"/home/operator/My Jobs/Log/Marvok.log"}));
}

TEST(Operation_Log, ShowingTheLogDoesNothingWithoutTheFileOrTheEditor) {
    {
        Log_Env env(false);
        env.Log_Files.Existing.clear();
        mnu_Tools_DisplayLogFile_Item_Click(env.d(), env.S);
        EXPECT_TRUE(env.Processes.Starts.empty());
    }
    {
        Log_Env env(true);
        env.d().Notepad_Exist_Flag = false;
        mnu_Tools_DisplayLogFile_Item_Click(env.d(), env.S);
        EXPECT_TRUE(env.Processes.Starts.empty());
        // The editor is checked before the recording is stopped, so a command that cannot be
        // carried out leaves the log running.
        EXPECT_TRUE(env.Parent.LogFileWrite);
    }
}

TEST(Operation_Log, AnEditorThatDoesNotStartIsAWarningOnly) {
    Log_Env env(false);
    env.Processes.Start_Succeeds = false;
    env.Messages.Expect("警告");
    mnu_Tools_DisplayLogFile_Item_Click(env.d(), env.S);
    EXPECT_NE(env.Messages.Shown[0].Text.find("ﾛｸﾞﾌｧｲﾙを開くことができませんでした。"), std::string::npos);
    EXPECT_EQ(env.Operation_Log.Lines, (std::vector<std::string>{"old"}));
}

TEST(Operation_Log, ClearingStartsTheFileAnewAndKeepsTheRecordingState) {
    for (const bool recording : {true, false}) {
        Log_Env env(recording);
        env.Messages.Expect("ﾛｸﾞﾌｧｲﾙのｸﾘｱ", Message_Answer::Yes);
        mnu_Tools_ClearLogFile_Item_Click(env.d(), env.S);
        EXPECT_EQ(env.Messages.Shown[0].Title, "ﾛｸﾞﾌｧｲﾙのｸﾘｱ");
        EXPECT_EQ(env.Messages.Shown[0].Text, "ﾛｸﾞﾌｧｲﾙをｸﾘｱします。\r\n\r\nよろしいですか?");
        // "old" is gone in both passes, and the head is written even when recording is off; the
        // file is then left open only if it was being recorded.
        EXPECT_EQ(env.Operation_Log.Lines, (std::vector<std::string>{"", Head + "ﾛｸﾞﾌｧｲﾙｸﾘｱ >"}));
        EXPECT_EQ(env.Log_Files.Operation_Open, recording);
        EXPECT_EQ(env.Parent.LogFileWrite, recording);
        Write_LogFile(env.d(), env.S, "次", "");
        // The two lines left by clearing plus the new entry make 3; without recording the entry is
        // dropped and 2 remain.
        EXPECT_EQ(env.Operation_Log.Lines.size(), recording ? 3u : 2u);
    }
}

TEST(Operation_Log, ClearingDeclinedLeavesTheFile) {
    Log_Env env(true);
    env.Messages.Expect("ﾛｸﾞﾌｧｲﾙのｸﾘｱ", Message_Answer::No);
    mnu_Tools_ClearLogFile_Item_Click(env.d(), env.S);
    EXPECT_EQ(env.Operation_Log.Lines.front(), "old");
    EXPECT_TRUE(env.Log_Files.Operation_Open);
}

TEST(Operation_Log, SwitchingTheTraceLogWritesItsHeadLineEitherWay) {
    Test_Env env;
    env.d().ManagementLogFile_Open_Flag = true;
    env.d().ManagementLogFile = true;
    mnu_Tools_WriteManagementLogFile_Item_Click(env.d(), env.S);
    EXPECT_FALSE(env.d().ManagementLogFile);
    EXPECT_FALSE(env.Parent.Menu_Checked(Menu_Item::Tools_WriteManagementLogFile));
    mnu_Tools_WriteManagementLogFile_Item_Click(env.d(), env.S);
    EXPECT_TRUE(env.Parent.Menu_Checked(Menu_Item::Tools_WriteManagementLogFile));
    // The stop line is written although the command turns the tracing off, and no empty line parts
    // the two heads, unlike in the operation log.
    EXPECT_EQ(env.Trace_Log.Lines,
              (std::vector<std::string>{Head + "ﾛｸﾞﾌｧｲﾙへの記録停止 >", Head + "ﾛｸﾞﾌｧｲﾙへの記録再開 >"}));
}

}  // namespace
}  // namespace marvok
