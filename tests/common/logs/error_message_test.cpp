#include <gtest/gtest.h>

#include "common/logs/error_message.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Program_Ended;
using testing::Test_Env;

// The main window is up, the operation log is recorded, sounds are off.
struct Running : ::testing::Test {
    Test_Env env;
    void SetUp() override {
        env.d().Parent_Object_Set_Flag = true;
        env.d().Marvok_Initialized_Flag = true;
        env.Parent.LogFileWrite = true;
        env.Parent.SoundOn = false;
    }
    std::vector<std::string> Lines_Of(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t at = 0;
        while (true) {
            const std::size_t end = text.find("\r\n", at);
            lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos) return lines;
            at = end + 2;
        }
    }
};

TEST_F(Running, NumericalErrorNamesTheFaultAndThePlace) {
    env.Messages.Expect("数値設定 ｴﾗｰ");
    Numerical_Error_Message(env.d(), env.S, "変位(X)", -4);
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    const auto& box = env.Messages.Shown[0];
    EXPECT_EQ(box.Title, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  数値設定 ｴﾗｰ");
    EXPECT_EQ(box.Icon, Message_Icon::Warning);
    EXPECT_EQ(box.Buttons, Message_Buttons::OK);
    const auto lines = Lines_Of(box.Text);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "内容  小数点が(複数)書かれています");
    EXPECT_EQ(lines[4], "場所  変位(X)");
    EXPECT_EQ(env.Operation_Log.Lines,
              (std::vector<std::string>{"  ***   数値の設定が正しくない (小数点が(複数)書かれています : 変位(X)) < 9:05:07 >"}));
}

TEST_F(Running, UnknownNumericalCodesHaveNoDescription) {
    for (int16_t code : {int16_t{0}, int16_t{5}}) {
        env.Messages.Expect("数値設定");
        Numerical_Error_Message(env.d(), env.S, "p", code);
        EXPECT_EQ(Lines_Of(env.Messages.Shown.back().Text)[3], "内容  ");
    }
}

TEST_F(Running, MaxDataNamesTheLimit) {
    env.Messages.Expect("ﾃﾞｰﾀの設定数に関する警告");
    Max_Data_Error_Message(env.d(), env.S);
    EXPECT_EQ(Lines_Of(env.Messages.Shown[0].Text)[1], "設定可能なﾃﾞｰﾀの最大数は3000個までです。");
    EXPECT_EQ(env.Operation_Log.Lines[0], "  ***   ﾃﾞｰﾀの設定可能な数3000を超えて設定しようとした < 9:05:07 >");
}

TEST_F(Running, DataOnWorkGivesTheWorkAreaBounds) {
    env.d().Twip_per_mm = 52;
    env.d().Origin_mm = {30, 20};
    env.Parent.Picture_Width = 26000;
    env.Parent.Picture_Height = 26000;
    env.Messages.Expect("数値設定 ｴﾗｰ");
    Data_OnWork_Error_Message(env.d(), env.S, "終点", 480.0f, 5.0f);
    const auto lines = Lines_Of(env.Messages.Shown[0].Text);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[3], "x軸方向は -30[㎜] ～ 470[㎜] , ");
    EXPECT_EQ(lines[4], "y軸方向は -20[㎜] ～ 480[㎜] までが加工領域の大きさです。");
    EXPECT_EQ(lines[8], "場所  終点 (  480.000 ,    5.000 ) [㎜]");
}

TEST_F(Running, DataFileErrorLogsItsDetails) {
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式");
    Marvok_Data_File_Error_Message(env.d(), env.S, "a.mk3", "数値でない", 12);
    const auto lines = Lines_Of(env.Messages.Shown[0].Text);
    EXPECT_EQ(lines[4], "発生場所 12行目");
    EXPECT_EQ(env.Operation_Log.Lines,
              (std::vector<std::string>{"  ***   ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式(警告) < 9:05:07 >",
                                        "           ｴﾗｰ内容  数値でない", "           ﾌｧｲﾙ名   a.mk3",
                                        "           発生場所 12行目"}));
}

TEST_F(Running, NotFoundEntriesSplitOverTwoLines) {
    env.Messages.Expect("ﾌｧｲﾙが発見できません");
    File_notfound_Error_Message(env.d(), env.S, "x.mk3");
    EXPECT_EQ(env.Operation_Log.Lines, (std::vector<std::string>{"  ***   ﾌｧｲﾙ x.mk3",
                                                                 "             が見つからない(警告) < 9:05:07 >"}));
}

TEST_F(Running, CloseConfirmationAnsweredNoReturnsAndKeepsGoing) {
    env.d().LogFile_Write_Enabled_Flag = true;
    env.Messages.Expect("強制終了", Message_Answer::No);
    MakeSure_Close_Marvok_Message(env.d(), env.S);
    const auto& box = env.Messages.Shown[0];
    EXPECT_EQ(box.Buttons, Message_Buttons::Yes_No);
    EXPECT_EQ(box.Default_Button, Message_Answer::Yes);
    EXPECT_FALSE(env.d().Error_Occurred_Flag);
    EXPECT_FALSE(env.d().LogFile_Write_Enabled_Flag);
    EXPECT_TRUE(env.Operation_Log.Lines.empty());
}

TEST_F(Running, CloseConfirmationAnsweredYesRunsTheEndProcess) {
    env.Messages.Expect("強制終了", Message_Answer::Yes);
    EXPECT_THROW(MakeSure_Close_Marvok_Message(env.d(), env.S), Program_Ended);
    EXPECT_TRUE(env.d().Error_Occurred_Flag);
    EXPECT_EQ(env.Parent.Calls.back(), "Marvok_End_Process");
    EXPECT_EQ(env.Operation_Log.Lines.back(), "  ***   強制終了を確認 < 9:05:07 >");
}

TEST_F(Running, BeforeStartUpFinishedTheCloseIsANoticeAndEndsAtOnce) {
    env.d().Marvok_Initialized_Flag = false;
    env.Messages.Expect("強制終了", Message_Answer::OK);
    EXPECT_THROW(MakeSure_Close_Marvok_Message(env.d(), env.S), Program_Ended);
    EXPECT_EQ(env.Messages.Shown[0].Buttons, Message_Buttons::OK);
    EXPECT_FALSE(env.d().Error_Occurred_Flag);
    EXPECT_TRUE(env.Parent.Calls.empty());  // no end process
}

TEST_F(Running, ProgrammingErrorBacksUpStopsTheTimerDumpsAndAsksToClose) {
    env.Parent.Timer_Enabled = true;
    env.d().Program_Debug_Flag = true;
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env.Messages.Expect("強制終了", Message_Answer::No);
    Programming_Error_Message(env.d(), env.S, "Unit:Proc (03)", "Index", "範囲外");
    EXPECT_EQ(env.Data_Files.Calls, (std::vector<std::string>{"BakuUp_Write"}));
    EXPECT_FALSE(env.Parent.Timer_Enabled);
    EXPECT_EQ(env.Viewers.Calls, (std::vector<std::string>{"Debug_Laser_Data"}));
    EXPECT_EQ(env.Messages.Shown[0].Icon, Message_Icon::Critical);
    EXPECT_EQ(Lines_Of(env.Messages.Shown[0].Text)[7], "発生場所 Unit:Proc (03)");
    // head, three details, then the 48 lines of the dump
    ASSERT_EQ(env.Operation_Log.Lines.size(), 4u + 48u);
    EXPECT_EQ(env.Operation_Log.Lines[3], "           発生場所 Unit:Proc (03)");
}

TEST_F(Running, WithoutTheOperationLogNothingIsWrittenNorDumped) {
    env.Parent.LogFileWrite = false;
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env.Messages.Expect("強制終了", Message_Answer::No);
    Programming_Error_Message(env.d(), env.S, "U:P", "n", "e");
    EXPECT_TRUE(env.Operation_Log.Lines.empty());
}

TEST_F(Running, UnexpectedErrorClosesTheLogAndLaterWritesAreDropped) {
    env.d().Marvok_Initialized_Flag = false;  // only ever reached during start-up
    env.Messages.Expect("予期せぬｴﾗｰの発生");
    env.Messages.Expect("強制終了");
    EXPECT_THROW(Unexpected_Error_Message(env.d(), env.S, "5", "Invalid procedure call"), Program_Ended);
    EXPECT_EQ(env.Operation_Log.Lines.back(), "< 2026/12/14 9:05:07 Marvok Ver0.361.0156 強制終了 >");
    EXPECT_EQ(env.Log.Operation_Log, nullptr);
}

TEST(Message_Procedures, BeforeTheMainWindowExistsOnlyTheBoxIsShown) {
    Test_Env env;  // Parent_Object_Set_Flag is False
    env.Parent.LogFileWrite = true;
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env.Messages.Expect("強制終了", Message_Answer::No);
    Programming_Error_Message(env.d(), env.S, "U:P", "n", "e");
    EXPECT_TRUE(env.Data_Files.Calls.empty());
    EXPECT_TRUE(env.Operation_Log.Lines.empty());
    EXPECT_TRUE(env.Sound.Played.empty());
}

TEST(Message_Procedures, TraceShowsBannerAndIndentedEntry) {
    Test_Env env;
    env.Trace_On();
    env.d().TAB_indent = 4;
    env.Messages.Expect("警告");
    Some_Error_Message(env.d(), env.S, "U:P", "x");
    EXPECT_EQ(env.Trace_Log.Lines,
              (std::vector<std::string>{"<*><*><*> その他ｴﾗｰ(警告)の発生 <*><*><*>",
                                        "   [Error_Message:Some_Error_Message] procedure_name = U:P, "
                                        "error_description_string = x",
                                        "   [Error_Message:Some_Error_Message] End Sub"}));
    EXPECT_EQ(env.d().TAB_indent, 4);
}

TEST(Message_Procedures, ProgrammingErrorTracesAtColumnOneWithoutMovingTheIndent) {
    Test_Env env;
    env.Trace_On();
    env.d().TAB_indent = 8;
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ");
    env.Messages.Expect("強制終了", Message_Answer::No);
    Programming_Error_Message(env.d(), env.S, "U:P", "n", "e");
    EXPECT_EQ(env.Trace_Log.Lines[1],
              "[Error_Message:Programming_Error_Message] procedure_name = U:P, error_No_String = n, "
              "error_description_string = e");
    EXPECT_EQ(env.Trace_Log.Lines.back(), "[Error_Message:Programming_Error_Message] End Sub");
    EXPECT_EQ(env.d().TAB_indent, 8);
}

}  // namespace
}  // namespace marvok
