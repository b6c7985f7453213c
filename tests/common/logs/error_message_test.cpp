/*
 * Runs the procedures that report an error to the user and checks what they leave behind: the
 * message box, the operation log, the trace log, and whether the program goes on or ends. A test
 * sets state in env, queues the coming boxes with Messages.Expect, calls a procedure with env.d()
 * and env.S, then reads what the fakes recorded. Running supplies the state after start-up, and
 * Message_Texts reuses it to send a table of cases through one test body. The end of the program
 * arrives as a Program_Ended exception, so the state left at that moment can still be examined.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>

#include "common/logs/error_message.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Program_Ended;
using testing::Test_Env;

// The main window is up, the operation log is recorded, sounds are off.
struct Running : ::testing::Test {
    // GoogleTest builds a new fixture object for each test, so flags, queued boxes and recorded
    // lines start fresh and no test depends on another having run.
    Test_Env env;
    // Tests change single values after this has run, for instance to go back to the time before
    // start-up finished or to turn the operation log off.
    void SetUp() override {
        env.d().Parent_Object_Set_Flag = true;
        env.d().Marvok_Initialized_Flag = true;
        env.Parent.LogFileWrite = true;
        env.Parent.SoundOn = false;
    }
    // Splits a box text at its CR LF pairs so that a test can check one line by index. Blank lines
    // are kept, because the indexes count them: "a\r\n\r\nb" gives "a", "" and "b". An empty text
    // gives one empty line, so the result has at least one element.
    std::vector<std::string> Lines_Of(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t at = 0;
        while (true) {
            const std::size_t end = text.find("\r\n", at);
            lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos) return lines;
            // Steps over both characters of the separator. If the text ends with one, at equals
            // the length of the text, which substr accepts, and the last line comes out empty.
            at = end + 2;
        }
    }
};

TEST_F(Running, NumericalErrorNamesTheFaultAndThePlace) {
    env.Messages.Expect("数値設定 ｴﾗｰ");
    // The fault is passed as a number and the place as text. Code -4 selects the description about
    // more than one decimal point, which must turn up both in the box and in the log entry.
    Numerical_Error_Message(env.d(), env.S, "変位(X)", -4);
    // ASSERT stops the test here when no box was shown, since the next line takes a reference to
    // the first one.
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    const auto& box = env.Messages.Shown[0];
    EXPECT_EQ(box.Title, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  数値設定 ｴﾗｰ");
    EXPECT_EQ(box.Icon, Message_Icon::Warning);
    EXPECT_EQ(box.Buttons, Message_Buttons::OK);
    const auto lines = Lines_Of(box.Text);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "内容  小数点が(複数)書かれています");
    EXPECT_EQ(lines[4], "場所  変位(X)");
    // The closing time is compared literally, so it has to come from the fixed clock of the test
    // environment. The hour has no leading zero, while minutes and seconds have two digits.
    EXPECT_EQ(env.Operation_Log.Lines,
              (std::vector<std::string>{"  ***   数値の設定が正しくない (小数点が(複数)書かれています : 変位(X)) < 9:05:07 >"}));
}

TEST_F(Running, ParameterEntryEditLogsTheFaultAndTheEntry) {
    env.Messages.Expect("ﾃﾞｰﾀ編集 ｴﾗｰ");
    // The item number 4 and the code G10L52; are merged into one phrase for the place, and the
    // fault goes in front of it. The text of the box for this procedure is checked in the
    // ParameterEntryEdit case.
    Parameter_Entry_Edit_Error_Message(env.d(), env.S, 4, "G10L52;", "後のﾃﾞｰﾀがﾊﾟﾗﾒｰﾀ入力の中になる");
    EXPECT_EQ(env.Operation_Log.Lines,
              (std::vector<std::string>{"  ***   ﾊﾟﾗﾒｰﾀ入力を壊す編集をしようとした (後のﾃﾞｰﾀがﾊﾟﾗﾒｰﾀ入力の中になる : "
                                        "4個目のﾃﾞｰﾀ (ｺｰﾄﾞ G10L52;) で始まるﾊﾟﾗﾒｰﾀ入力) < 9:05:07 >"}));
}

TEST_F(Running, UnknownNumericalCodesHaveNoDescription) {
    // Codes 0 and 5 have no text of their own. The box must still appear, with its label followed
    // by nothing.
    for (int16_t code : {int16_t{0}, int16_t{5}}) {
        env.Messages.Expect("数値設定");
        Numerical_Error_Message(env.d(), env.S, "p", code);
        // Both rounds share one env, so the box of the current round is the last one shown, not
        // the first.
        EXPECT_EQ(Lines_Of(env.Messages.Shown.back().Text)[3], "内容  ");
    }
}

TEST_F(Running, MaxDataNamesTheLimit) {
    env.Messages.Expect("ﾃﾞｰﾀの設定数に関する警告");
    // No limit is passed in. The figure 3000 comes from the program itself and must be the same in
    // the box and in the log.
    Max_Data_Error_Message(env.d(), env.S);
    EXPECT_EQ(Lines_Of(env.Messages.Shown[0].Text)[1], "設定可能なﾃﾞｰﾀの最大数は3000個までです。");
    EXPECT_EQ(env.Operation_Log.Lines[0], "  ***   ﾃﾞｰﾀの設定可能な数3000を超えて設定しようとした < 9:05:07 >");
}

TEST_F(Running, DataOnWorkGivesTheWorkAreaBounds) {
    // These values fix the bounds: 26000 twips at 52 twips per mm are 500 mm in each direction.
    // The origin lies 30 mm and 20 mm inside, so x runs from -30 to 470 and y from -20 to 480.
    env.d().Twip_per_mm = 52;
    env.d().Origin_mm = {30, 20};
    env.Parent.Picture_Width = 26000;
    env.Parent.Picture_Height = 26000;
    env.Messages.Expect("数値設定 ｴﾗｰ");
    // Only x is out of range here, 480 against an upper bound of 470, while y = 5 is allowed. The
    // message gives both ranges and both coordinates all the same.
    Data_OnWork_Error_Message(env.d(), env.S, "終点", 480.0f, 5.0f);
    const auto lines = Lines_Of(env.Messages.Shown[0].Text);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[3], "x軸方向は -30[㎜] ～ 470[㎜] , ");
    EXPECT_EQ(lines[4], "y軸方向は -20[㎜] ～ 480[㎜] までが加工領域の大きさです。");
    // The coordinates are written with three decimals and padded with blanks to an equal width, so
    // the number of blanks is part of the check.
    EXPECT_EQ(lines[8], "場所  終点 (  480.000 ,    5.000 ) [㎜]");
}

TEST_F(Running, DataFileErrorLogsItsDetails) {
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式");
    // The box gives file name, place and then fault, whereas the log gives fault, file name and
    // then place. Each detail gets a log line of its own below the head, and only the head carries
    // the time.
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
    // The entry breaks right after the file name. The time stands at the end of the second line,
    // so the two lines form one entry.
    File_notfound_Error_Message(env.d(), env.S, "x.mk3");
    EXPECT_EQ(env.Operation_Log.Lines, (std::vector<std::string>{"  ***   ﾌｧｲﾙ x.mk3",
                                                                 "             が見つからない(警告) < 9:05:07 >"}));
}

TEST_F(Running, CloseConfirmationAnsweredNoReturnsAndKeepsGoing) {
    // Starts as true so that the check below proves the call cleared it. Nothing would be shown if
    // it were false from the beginning.
    env.d().LogFile_Write_Enabled_Flag = true;
    env.Messages.Expect("強制終了", Message_Answer::No);
    MakeSure_Close_Marvok_Message(env.d(), env.S);
    const auto& box = env.Messages.Shown[0];
    EXPECT_EQ(box.Buttons, Message_Buttons::Yes_No);
    EXPECT_EQ(box.Default_Button, Message_Answer::Yes);
    EXPECT_FALSE(env.d().Error_Occurred_Flag);
    EXPECT_FALSE(env.d().LogFile_Write_Enabled_Flag);
    // Answering No leaves no entry in the operation log, although LogFileWrite is on.
    EXPECT_TRUE(env.Operation_Log.Lines.empty());
}

TEST_F(Running, CloseConfirmationAnsweredYesRunsTheEndProcess) {
    env.Messages.Expect("強制終了", Message_Answer::Yes);
    // With Yes the procedure does not come back. The exception takes the place of the end of the
    // program, and the checks below see what was done before it: the error flag set, the end
    // process called last and the confirmation logged.
    EXPECT_THROW(MakeSure_Close_Marvok_Message(env.d(), env.S), Program_Ended);
    EXPECT_TRUE(env.d().Error_Occurred_Flag);
    EXPECT_EQ(env.Parent.Calls.back(), "Marvok_End_Process");
    EXPECT_EQ(env.Operation_Log.Lines.back(), "  ***   強制終了を確認 < 9:05:07 >");
}

TEST_F(Running, BeforeStartUpFinishedTheCloseIsANoticeAndEndsAtOnce) {
    // With this flag off there is nothing to ask: the box has just an OK button, and the program
    // ends after it. The error flag stays false, unlike after a Yes to the question.
    env.d().Marvok_Initialized_Flag = false;
    env.Messages.Expect("強制終了", Message_Answer::OK);
    EXPECT_THROW(MakeSure_Close_Marvok_Message(env.d(), env.S), Program_Ended);
    EXPECT_EQ(env.Messages.Shown[0].Buttons, Message_Buttons::OK);
    EXPECT_FALSE(env.d().Error_Occurred_Flag);
    EXPECT_TRUE(env.Parent.Calls.empty());  // no end process
}

TEST_F(Running, ProgrammingErrorBacksUpStopsTheTimerDumpsAndAsksToClose) {
    // Set to true so that finding it false afterwards shows that the procedure stopped the timer.
    env.Parent.Timer_Enabled = true;
    // The viewer call checked below is tested with this flag on.
    env.d().Program_Debug_Flag = true;
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    // The programming error leads on to the close question, so two boxes have to be queued. No
    // lets the call return, and the checks can follow without catching an exception.
    env.Messages.Expect("強制終了", Message_Answer::No);
    Programming_Error_Message(env.d(), env.S, "Unit:Proc (03)", "Index", "範囲外");
    EXPECT_EQ(env.Data_Files.Calls, (std::vector<std::string>{"BakuUp_Write"}));
    EXPECT_FALSE(env.Parent.Timer_Enabled);
    EXPECT_EQ(env.Viewers.Calls, (std::vector<std::string>{"Debug_Laser_Data"}));
    EXPECT_EQ(env.Messages.Shown[0].Icon, Message_Icon::Critical);
    // Index 7 is the last line of the text: one opening sentence, then the six lines that
    // Unexpected_Lines also holds, then the place.
    EXPECT_EQ(Lines_Of(env.Messages.Shown[0].Text)[7], "発生場所 Unit:Proc (03)");
    // head, three details, then the 48 lines of the dump
    ASSERT_EQ(env.Operation_Log.Lines.size(), 4u + 48u);
    // Index 0 is the head and 1 to 3 are the details, so the place is the last line before the
    // dump begins at index 4.
    EXPECT_EQ(env.Operation_Log.Lines[3], "           発生場所 Unit:Proc (03)");
}

TEST_F(Running, WithoutTheOperationLogNothingIsWrittenNorDumped) {
    // Turns off what SetUp turned on. The same call writes 52 lines while the log is on, so an
    // empty log shows that the head, the details and the dump all obey this switch.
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
    // The end is reached through two boxes, the error itself and then the close notice that
    // replaces the question while start-up is unfinished.
    EXPECT_THROW(Unexpected_Error_Message(env.d(), env.S, "5", "Invalid procedure call"), Program_Ended);
    EXPECT_EQ(env.Operation_Log.Lines.back(), "< 2026/12/14 9:05:07 Marvok Ver0.361.0156 強制終了 >");
    // The services hold the log through a pointer, and clearing it is what closes the log for
    // later writers. The fake belongs to env, so its recorded lines can still be read.
    EXPECT_EQ(env.Log.Operation_Log, nullptr);
}

// ---- Every message procedure's box and trace banner -------------------------------------------

constexpr const char* Title_Head = "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ";
// Stands in the expected texts of the errors that lead on to a close box. Keeping it in one place
// makes those cases compare against the same wording.
constexpr const char* Contact = "このｴﾗｰが続く場合は、ｼｽﾃﾑの管理者に連絡して下さい。";

// What follows the box: nothing, the close confirmation (answered so that
// the program goes on), or the end of the program after the close notice.
enum class Then { Returns, Asks_To_Close, Ends };

// One row of the table: which procedure to call, the state to call it in, and what must come out.
// The last two members have defaults, so a row for a plain warning after start-up can stop at
// Banner.
struct Message_Case {
    // Becomes the last part of the test name, so it must be unique in the table and consist of
    // letters and digits.
    const char* Name;
    // Wraps the call with its arguments, which gives procedures with different parameter lists one
    // common signature.
    std::function<void(Definition&, Services&)> Show;
    // The part of the title after Title_Head. The test also uses it to recognise the rows that
    // call the close procedure directly.
    std::string Title_Kind;
    Message_Icon Icon;
    Message_Buttons Buttons;
    std::string Text;
    // The first line expected in the trace log, ahead of the entry line for the procedure.
    std::string Banner;
    Then After = Then::Returns;
    // Copied to Marvok_Initialized_Flag before the call. When it is false, the close box is a
    // notice with OK instead of a question.
    bool Start_Up_Finished = true;
};

// Joins lines with CR LF, the reverse of Lines_Of. An empty string makes a blank line, and a list
// ending in Contact, "", "" yields a text that ends with two line breaks.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    bool first = true;
    for (const std::string& line : lines) {
        // The separator goes in front of each line but the first, so no extra line break trails
        // the text.
        if (!first) text += "\r\n";
        text += line;
        first = false;
    }
    return text;
}

// Deriving from Running brings in env and its SetUp, so a row only has to state what differs from
// a program that is up and running.
class Message_Texts : public Running, public ::testing::WithParamInterface<Message_Case> {};

TEST_P(Message_Texts, TitleIconButtonsTextAndBanner) {
    const Message_Case& c = GetParam();
    // Without tracing there would be no banner to compare.
    env.Trace_On();
    // Replaces the value from SetUp, and therefore has to come before the call.
    env.d().Marvok_Initialized_Flag = c.Start_Up_Finished;
    // The picture size and origin feed the bounds in the DataOnWork row, which expects -30 to 470
    // and -20 to 480.
    env.d().Twip_per_mm = 52;
    env.d().Origin_mm = {30, 20};
    env.Parent.Picture_Width = 26000;
    env.Parent.Picture_Height = 26000;
    // A question is answered No, so that the program goes on.
    env.Messages.Expect(Title_Head + c.Title_Kind,
                        c.Buttons == Message_Buttons::Yes_No ? Message_Answer::No : Message_Answer::OK);
    // Rows that call the close procedure directly show that box as their first one.
    // CloseNoticeAtStartUp ends the program, yet no second box follows, which is why the title is
    // tested as well.
    const bool close_box_follows = c.After != Then::Returns && c.Title_Kind != "強制終了";
    if (close_box_follows)
        env.Messages.Expect("強制終了", c.Start_Up_Finished ? Message_Answer::No : Message_Answer::OK);
    // A row marked Ends must throw. In the other branch a Program_Ended would escape and fail the
    // test, so returning normally is checked there too.
    if (c.After == Then::Ends) {
        EXPECT_THROW(c.Show(env.d(), env.S), Program_Ended);
    } else {
        c.Show(env.d(), env.S);
    }
    // Catches a box that was queued but did not appear, such as a missing close question.
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    // Guards the access to the first box below. That box belongs to the procedure under test, and
    // a close box can only come after it.
    ASSERT_GE(env.Messages.Shown.size(), 1u);
    const Message_Box_Request& box = env.Messages.Shown[0];
    EXPECT_EQ(box.Title, Title_Head + c.Title_Kind);
    EXPECT_EQ(box.Icon, c.Icon);
    EXPECT_EQ(box.Buttons, c.Buttons);
    EXPECT_EQ(box.Text, c.Text);
    ASSERT_FALSE(env.Trace_Log.Lines.empty());
    EXPECT_EQ(env.Trace_Log.Lines[0], c.Banner);
    // The close box must be the last one shown. Its banner is searched for in the whole trace,
    // because lines of the first procedure stand before it and may follow it.
    if (close_box_follows) {
        EXPECT_EQ(env.Messages.Shown.back().Title, std::string(Title_Head) + "強制終了");
        EXPECT_NE(std::find(env.Trace_Log.Lines.begin(), env.Trace_Log.Lines.end(),
                            "<*><*><*> Marvokの強制終了確認 <*><*><*>"),
                  env.Trace_Log.Lines.end());
    }
}

// Shared by the Unexpected and Programming rows. The number 5 and the description are the
// arguments those rows pass, so both places have to change together.
const std::string Unexpected_Lines = Lines({"作成中のﾃﾞｰﾀを別ﾌｧｲﾙ名にて保存して、このﾌﾟﾛｸﾞﾗﾑを終了して下さい。", "", Contact,
                                            "", "ｴﾗｰ番号  5", "ｴﾗｰ内容  Invalid procedure call"});

// Registers one test per row, with names such as
// Every/Message_Texts.TitleIconButtonsTextAndBanner/Unexpected. A new message procedure is covered
// by adding a row here.
INSTANTIATE_TEST_SUITE_P(
    Every, Message_Texts,
    ::testing::Values(
        Message_Case{"Unexpected",
                     [](Definition& d, Services& s) { Unexpected_Error_Message(d, s, "5", "Invalid procedure call"); },
                     "予期せぬｴﾗｰの発生", Message_Icon::Critical, Message_Buttons::OK,
                     "予期せぬｴﾗｰが発生しました。\r\n" + Unexpected_Lines,
                     "<*><*><*> 予期せぬｴﾗｰの発生 <*><*><*>", Then::Ends, false},
        Message_Case{"Programming",
                     [](Definition& d, Services& s) {
                         // The place is an extra argument compared with the Unexpected row, and it
                         // appears as one more line at the end of the text.
                         Programming_Error_Message(d, s, "U:P (03)", "5", "Invalid procedure call");
                     },
                     "ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生", Message_Icon::Critical, Message_Buttons::OK,
                     "ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰが発生しました。\r\n" + Unexpected_Lines + "\r\n発生場所 U:P (03)",
                     "<*><*><*> ﾌﾟﾛｸﾞﾗﾐﾝｸﾞｴﾗｰの発生 <*><*><*>", Then::Asks_To_Close},
        Message_Case{"SingleToInteger",
                     [](Definition& d, Services& s) { Single_To_Integer_Error_Message(d, s, 40000.5f); },
                     "数値変換ｴﾗｰの発生", Message_Icon::Warning, Message_Buttons::OK,
                     Lines({"数値40000.5 は整数型に変換できません。", "整数型の範囲は -32768～32767 までです。",
                            "整数型の範囲に納まるように数値を変換し処理をしますが、",
                            "正しいﾃﾞｰﾀが設定されていない可能性があります。", "", Contact, "", ""}),
                     "<*><*><*> 数値(Single)が整数型(Integer)に変換できないｴﾗｰの発生 <*><*><*>", Then::Asks_To_Close},
        Message_Case{"SystemPathNotFound",
                     [](Definition& d, Services& s) { SystemPath_notfound_Error_Message(d, s, "/opt/marvok/Help"); },
                     "ﾊﾟｽが発見できません", Message_Icon::Warning, Message_Buttons::OK,
                     Lines({"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑの実行に必要なﾊﾟｽ /opt/marvok/Help が見つかりません。",
                            "必要なﾊﾟｽを確認して下さい。", "", Contact, "", ""}),
                     "<*><*><*> ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑの実行に必要なﾊﾟｽが見つからないｴﾗｰの発生 <*><*><*>",
                     Then::Asks_To_Close},
        Message_Case{"SystemFileNotFound",
                     [](Definition& d, Services& s) { SystemFile_notfound_Error_Message(d, s, "Arrangements.txt"); },
                     "ﾌｧｲﾙが発見できません", Message_Icon::Warning, Message_Buttons::OK,
                     Lines({"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑの実行に必要なﾌｧｲﾙ Arrangements.txt が見つかりません。",
                            "必要なﾌｧｲﾙを確認して下さい。", "", Contact, "", ""}),
                     "<*><*><*> ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑの実行に必要なﾌｧｲﾙが見つからないｴﾗｰの発生 <*><*><*>",
                     Then::Asks_To_Close},
        Message_Case{"FileNotFound",
                     [](Definition& d, Services& s) { File_notfound_Error_Message(d, s, "x.mk3"); },
                     "ﾌｧｲﾙが発見できません", Message_Icon::Warning, Message_Buttons::OK,
                     "ﾌｧｲﾙ x.mk3 が見つかりません。", "<*><*><*> ﾌｧｲﾙが見つからないｴﾗｰ(警告)の発生 <*><*><*>"},
        Message_Case{"Numerical", [](Definition& d, Services& s) { Numerical_Error_Message(d, s, "終点(X座標)", -1); },
                     "数値設定 ｴﾗｰ", Message_Icon::Warning, Message_Buttons::OK,
                     Lines({"数値として正しくありません。", "確認して再度、設定して下さい。", "",
                            "内容  数値が設定されていません", "場所  終点(X座標)"}),
                     "<*><*><*> 数値設定ｴﾗｰ(警告)の発生 <*><*><*>"},
        Message_Case{"DataOnWork",
                     [](Definition& d, Services& s) { Data_OnWork_Error_Message(d, s, "終点", 480.0f, 5.0f); },
                     "数値設定 ｴﾗｰ", Message_Icon::Warning, Message_Buttons::OK,
                     Lines({"加工領域の大きさを超えた値を設定しています。", "確認して再度、設定して下さい。", "",
                            "x軸方向は -30[㎜] ～ 470[㎜] , ", "y軸方向は -20[㎜] ～ 480[㎜] までが加工領域の大きさです。",
                            "", "必要ならば加工領域のｻｲｽﾞを変更してください。", "",
                            "場所  終点 (  480.000 ,    5.000 ) [㎜]"}),
                     "<*><*><*> 加工領域の大きさを超えた設定ｴﾗｰ(警告)の発生 <*><*><*>"},
        Message_Case{"UnplacedJoin",
                     [](Definition& d, Services& s) {
                         // The number and the code make up the place line, and the reason given as
                         // the last argument becomes the content line above it.
                         Unplaced_Join_Error_Message(d, s, 6, "G01X60.Y20.;",
                                                     "ﾃﾞｰﾀ番号4のﾜｰﾄﾞ(G68)の後は工具の位置が分からない");
                     },
                     "ﾃﾞｰﾀ編集 ｴﾗｰ", Message_Icon::Warning, Message_Buttons::OK,
                     Lines({"編集したﾃﾞｰﾀは、前後のﾃﾞｰﾀと始点と終点をつなぎます。",
                            "工具の位置が分からない点にはつなげないので編集できません。", "",
                            "内容  ﾃﾞｰﾀ番号4のﾜｰﾄﾞ(G68)の後は工具の位置が分からない",
                            "場所  6個目のﾃﾞｰﾀ (ｺｰﾄﾞ G01X60.Y20.;)"}),
                     "<*><*><*> 工具の位置が分からない点につなぐ編集ｴﾗｰ(警告)の発生 <*><*><*>"},
        Message_Case{"ParameterEntryEdit",
                     [](Definition& d, Services& s) {
                         // The place line names the parameter entry that begins at item 4, not
                         // just that single item, hence its longer ending compared with
                         // UnplacedJoin.
                         Parameter_Entry_Edit_Error_Message(d, s, 4, "G10L52;", "ﾊﾟﾗﾒｰﾀ入力がG11で終わらなくなる");
                     },
                     "ﾃﾞｰﾀ編集 ｴﾗｰ", Message_Icon::Warning, Message_Buttons::OK,
                     Lines({"G10(L50/L52)からG11までのﾊﾟﾗﾒｰﾀ入力の行は、ﾊﾟﾗﾒｰﾀの番号と値です。",
                            "この編集はﾊﾟﾗﾒｰﾀ入力を壊すので行えません。", "", "内容  ﾊﾟﾗﾒｰﾀ入力がG11で終わらなくなる",
                            "場所  4個目のﾃﾞｰﾀ (ｺｰﾄﾞ G10L52;) で始まるﾊﾟﾗﾒｰﾀ入力"}),
                     "<*><*><*> ﾊﾟﾗﾒｰﾀ入力を壊す編集のｴﾗｰ(警告)の発生 <*><*><*>"},
        Message_Case{"MaxData", [](Definition& d, Services& s) { Max_Data_Error_Message(d, s); },
                     "ﾃﾞｰﾀの設定数に関する警告", Message_Icon::Warning, Message_Buttons::OK,
                     Lines({"これ以上のﾃﾞｰﾀは設定できません。", "設定可能なﾃﾞｰﾀの最大数は3000個までです。"}),
                     "<*><*><*> これ以上ﾃﾞｰﾀがｾｯﾄできないｴﾗｰ(警告)の発生 <*><*><*>"},
        Message_Case{"DataFile",
                     [](Definition& d, Services& s) { Marvok_Data_File_Error_Message(d, s, "a.mk3", "数値でない", 12); },
                     "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式", Message_Icon::Warning, Message_Buttons::OK,
                     Lines({"このﾌｧｲﾙはﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙとして正しくありません。", "ﾌｧｲﾙの読み込みを中止します。", "",
                            "ﾌｧｲﾙ名   a.mk3", "発生場所 12行目", "ｴﾗｰ内容  数値でない"}),
                     "<*><*><*> ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式のｴﾗｰ(警告)の発生 <*><*><*>"},
        Message_Case{"ConvertIntoNCData",
                     [](Definition& d, Services& s) { Marvok_Data_Convert_into_NCData_Error_Message(d, s, 12); },
                     "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの形式", Message_Icon::Warning, Message_Buttons::OK,
                     Lines({"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀからNCﾃﾞｰﾀへの変換に失敗しました。",
                            "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀが正しくない可能性があります。", "NCﾃﾞｰﾀへの変換を中止します。", "",
                            "発生場所 (編集中のﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ) 12個目のﾃﾞｰﾀ"}),
                     "<*><*><*> ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀのｴﾗｰ(NCﾃﾞｰﾀに変換できない警告)の発生 <*><*><*>"},
        Message_Case{"DonotSetData", [](Definition& d, Services& s) { Donot_Set_data_Error_Message(d, s); },
                     "ﾃﾞｰﾀｾｯﾄ ｴﾗｰ", Message_Icon::Warning, Message_Buttons::OK, "ﾃﾞｰﾀが正しくｾｯﾄできませんでした。",
                     "<*><*><*> ﾃﾞｰﾀがｾｯﾄできなかったｴﾗｰ(確認)の発生 <*><*><*>"},
        Message_Case{"SomeError", [](Definition& d, Services& s) { Some_Error_Message(d, s, "U:P (01)", "x"); },
                     "警告", Message_Icon::Warning, Message_Buttons::OK, Lines({"ｴﾗｰ内容  x", "発生場所 U:P (01)"}),
                     "<*><*><*> その他ｴﾗｰ(警告)の発生 <*><*><*>"},
        Message_Case{"CloseConfirmation", [](Definition& d, Services& s) { MakeSure_Close_Marvok_Message(d, s); },
                     "強制終了", Message_Icon::Warning, Message_Buttons::Yes_No,
                     Lines({"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑを終了しますか？", "",
                            "ここで終了した場合、作成されたﾃﾞｰﾀおよび本ﾌﾟﾛｸﾞﾗﾑの設定は保存されません。"}),
                     "<*><*><*> Marvokの強制終了確認 <*><*><*>"},
        Message_Case{"CloseNoticeAtStartUp", [](Definition& d, Services& s) { MakeSure_Close_Marvok_Message(d, s); },
                     "強制終了", Message_Icon::Warning, Message_Buttons::OK,
                     Lines({"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑを終了します。", "",
                            "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑを起動することができませんでした。"}),
                     "<*><*><*> Marvokの強制終了確認 <*><*><*>", Then::Ends, false},
        Message_Case{"Debug", [](Definition& d, Services& s) { Debug_Message(d, s, "Marvok:Form_Load", "開始"); },
                     "{ﾃﾞﾊﾞｯｸﾞ･ﾓｰﾄﾞ}", Message_Icon::Information, Message_Buttons::OK,
                     Lines({"Marvok:Form_Load", "", " 開始"}), "<*><*><*> ﾃﾞﾊﾞｯｸﾞ･ﾓｰﾄﾞのﾒｯｾｰｼﾞ <*><*><*>"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The close confirmation answers Yes by default.
TEST_F(Running, TheCloseConfirmationsDefaultIsYes) {
    // The answer given differs from the default on purpose: the default is read from the request
    // and does not depend on which button was pressed.
    env.Messages.Expect("強制終了", Message_Answer::No);
    MakeSure_Close_Marvok_Message(env.d(), env.S);
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    EXPECT_EQ(env.Messages.Shown[0].Default_Button, Message_Answer::Yes);
}

TEST(Message_Procedures, BeforeTheMainWindowExistsOnlyTheBoxIsShown) {
    // Built without Running, so the setup there does not apply. LogFileWrite is on, which shows
    // that the missing main window alone keeps the log empty, and with it the backup and the
    // sound.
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
    // An indent of 4 puts the text in column 4, after three blanks. The banner ignores the indent
    // and starts in column one.
    env.d().TAB_indent = 4;
    env.Messages.Expect("警告");
    Some_Error_Message(env.d(), env.S, "U:P", "x");
    EXPECT_EQ(env.Trace_Log.Lines,
              (std::vector<std::string>{"<*><*><*> その他ｴﾗｰ(警告)の発生 <*><*><*>",
                                        "   [Error_Message:Some_Error_Message] procedure_name = U:P, "
                                        "error_description_string = x",
                                        "   [Error_Message:Some_Error_Message] End Sub"}));
    // The entry line adds 4 and End Sub takes it off again, so callers find the indent they had.
    EXPECT_EQ(env.d().TAB_indent, 4);
}

TEST(Message_Procedures, ProgrammingErrorTracesAtColumnOneWithoutMovingTheIndent) {
    Test_Env env;
    env.Trace_On();
    // A trace that followed this indent would start with blanks. The expected lines have none, and
    // the value must still be 8 after the call.
    env.d().TAB_indent = 8;
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ");
    env.Messages.Expect("強制終了", Message_Answer::No);
    Programming_Error_Message(env.d(), env.S, "U:P", "n", "e");
    EXPECT_EQ(env.Trace_Log.Lines[1],
              "[Error_Message:Programming_Error_Message] procedure_name = U:P, error_No_String = n, "
              "error_description_string = e");
    // The close question writes its own trace lines in between, so the closing line is looked up
    // from the end instead of by a fixed index.
    EXPECT_EQ(env.Trace_Log.Lines.back(), "[Error_Message:Programming_Error_Message] End Sub");
    EXPECT_EQ(env.d().TAB_indent, 8);
}

}  // namespace
}  // namespace marvok
