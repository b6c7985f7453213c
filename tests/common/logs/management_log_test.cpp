/*
 * Checks the trace log writer and its scope object, the dump of counters and step data, the number
 * layout used in logs, and the fake message box that other tests rely on. The trace tests share
 * one piece of state, TAB_indent in the Definition: an entry line raises it by 4 after writing,
 * and a closing line lowers it by 4 before writing. Entries and exits must therefore pair up for
 * the indent to return to its old value. Trace_On has to be called first, since nothing is written
 * while tracing is off.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

TEST(Write_ManagementLog, IndentsNestedCallsAndReturnsToZero) {
    Test_Env env;
    env.Trace_On();
    // The indent goes 0, 4, 8 on the way in and 4, 0 on the way out. Since 4 stands for three
    // blanks, the entry and exit of the inner call line up.
    Write_ManagementLog(env.d(), env.S, "Unit:Outer", "a = 1");
    Write_ManagementLog(env.d(), env.S, "Unit:Inner", "");
    Write_ManagementLog(env.d(), env.S, "Unit:Inner", "End Sub");
    Write_ManagementLog(env.d(), env.S, "Unit:Outer", "End Function");
    EXPECT_EQ(env.Trace_Log.Lines, (std::vector<std::string>{"[Unit:Outer] a = 1", "   [Unit:Inner] ",
                                                             "   [Unit:Inner] End Sub",
                                                             "[Unit:Outer] End Function"}));
    EXPECT_EQ(env.d().TAB_indent, 0);
}

TEST(Write_ManagementLog, ExtraExitWarnsAndStaysAtColumnOne) {
    Test_Env env;
    env.Trace_On();
    // An exit with no entry takes the indent from 0 to -4. The warning comes before the line
    // itself, and the text starts in column one. The next entry still finds -4, warns again and
    // brings the indent back to 0.
    Write_ManagementLog(env.d(), env.S, "U:P", "Exit Sub");
    Write_ManagementLog(env.d(), env.S, "U:Q", "x = 2");
    EXPECT_EQ(env.Trace_Log.Lines, (std::vector<std::string>{"[Write_ManagementLog] TAB_indent < 0 (-4)",
                                                             "[U:P] Exit Sub",
                                                             "[Write_ManagementLog] TAB_indent < 0 (-4)",
                                                             "[U:Q] x = 2"}));
    EXPECT_EQ(env.d().TAB_indent, 0);
}

TEST(Write_ManagementLog, ClosingIsCaseSensitive) {
    Test_Env env;
    env.Trace_On();
    Write_ManagementLog(env.d(), env.S, "U:P", "End");
    EXPECT_EQ(env.d().TAB_indent, -4);
    // Back to 0 so that the second call is measured alone. In lower case the text counts as an
    // entry, so the indent rises by 4.
    env.d().TAB_indent = 0;
    Write_ManagementLog(env.d(), env.S, "U:P", "end sub");
    EXPECT_EQ(env.d().TAB_indent, 4);
}

TEST(Write_ManagementLog, WritesNothingUnlessBothSwitchesAreOn) {
    Test_Env env;
    // Each round turns on just one of the two switches. The indent must not move either, or it
    // would be wrong once tracing starts.
    for (auto [open, wanted] : {std::pair{true, false}, std::pair{false, true}}) {
        env.d().ManagementLogFile_Open_Flag = open;
        env.d().ManagementLogFile = wanted;
        Write_ManagementLog(env.d(), env.S, "U:P", "");
    }
    EXPECT_TRUE(env.Trace_Log.Lines.empty());
    EXPECT_EQ(env.d().TAB_indent, 0);
}

TEST(Write_ManagementLog, CapsTheBlanksWrittenButKeepsTheCount) {
    Test_Env env;
    env.Trace_On();
    // The blanks stop at Max_Trace_Indent_Blanks, but the count still goes from 1000 to 1004, so
    // later exits keep matching their entries.
    env.d().TAB_indent = 1000;
    Write_ManagementLog(env.d(), env.S, "U:P", "");
    EXPECT_EQ(env.Trace_Log.Lines[0], std::string(Max_Trace_Indent_Blanks, ' ') + "[U:P] ");
    EXPECT_EQ(env.d().TAB_indent, 1004);
}

TEST(Trace_Scope, BuildsNoTextWhileTracingIsOff) {
    Test_Env env;
    int built = 0;
    {
        // The text is passed as a function, so the cost of building it arises only when it is
        // going to be written. The braces end the scope before tracing is turned on.
        Trace_Scope trace(env.d(), env.S, "U:P", [&] { ++built; return std::string("a = 1"); });
    }
    EXPECT_EQ(built, 0);
    env.Trace_On();
    {
        Trace_Scope trace(env.d(), env.S, "U:F", [&] { ++built; return std::string("a = 1"); }, "End Function");
        // Exit writes the closing line in place of the End Function given above. The destructor
        // adds no second one, as the two recorded lines show.
        trace.Exit("Exit Function");
    }
    EXPECT_EQ(built, 1);
    EXPECT_EQ(env.Trace_Log.Lines, (std::vector<std::string>{"[U:F] a = 1", "[U:F] Exit Function"}));
}

TEST(Write_Error_Details, DumpsCountersAndTheTargetStep) {
    Test_Env env;
    Definition& d = env.d();
    d.Laser_Data_Counter = 12;
    d.Laser_Data_Target_Point = 12;
    d.Laser_Data_Trace_Point = 12;
    d.Laser_Data_Group_Counter = 3;
    Laser_Data_Type& r = d.Laser_Data[12];
    // The three codes differ, so a swapped index would show up in the dump.
    r.Option.Option_Code = {1, 0, -1};
    r.CodeDirectStrings = "G01X1.Y2.;";
    r.Start_mm = {1.5f, -2.25f};
    r.Sub_Operation.Sub_Option_Code.Option_Code = {2, -1, 0};
    r.Sub_Operation.Sub_Base_Index.Center2.Y = -1;
    r.Selected = true;
    Write_Error_Details(d, env.S);
    const auto& L = env.Operation_Log.Lines;
    // Four counter lines are followed by 44 lines for the step. Tests elsewhere count on this
    // total.
    ASSERT_EQ(L.size(), 48u);
    EXPECT_EQ(L[0], "           Laser_Data_Counter       12");
    EXPECT_EQ(L[3], "           Laser_Data_Group_Counter 3");
    EXPECT_EQ(L[4], "           Laser_Data(12).CodeDirectInput         False");
    EXPECT_EQ(L[5], "           Laser_Data(12).CodeDirectStrings        G01X1.Y2.;");
    // The blanks behind a label are part of the expected text. These three labels have none, so
    // the value follows the bracket directly.
    EXPECT_EQ(L[9], "           Laser_Data(12).Option.Option_Code(0)1");
    EXPECT_EQ(L[10], "           Laser_Data(12).Option.Option_Code(1)0");
    EXPECT_EQ(L[11], "           Laser_Data(12).Option.Option_Code(2)-1");
    EXPECT_EQ(L[12], "           Laser_Data(12).Start_mm.X              1.5");
    EXPECT_EQ(L[13], "           Laser_Data(12).Start_mm.Y              -2.25");
    EXPECT_EQ(L[19], "           Laser_Data(12).Base_Index.Base.X       0");
    EXPECT_EQ(L[29], "           Laser_Data(12).Sub_Operation.Sub_Operation_Code              0");
    EXPECT_EQ(L[30], "           Laser_Data(12).Sub_Operation.Sub_Option_Code.Option_Code(0) 2");
    EXPECT_EQ(L[33], "           Laser_Data(12).Sub_Operation.Displacement_Pointer            0");
    EXPECT_EQ(L[43], "           Laser_Data(12).Sub_Operation.Sub_Base_Index.Center2.Y        -1");
    EXPECT_EQ(L[46], "           Laser_Data(12).Selected                True");
    EXPECT_EQ(L[47], "           Laser_Data(12).Hide_DraftMode          False");
}

TEST(Write_Error_Details, TargetZeroShowsTheOrigin) {
    Test_Env env;
    // Step 0 is dumped like any other step and not skipped as an empty target. Start_mm.X has the
    // same index, 12, as in the test above.
    env.d().Laser_Data[0].Start_mm.X = 7.0f;
    Write_Error_Details(env.d(), env.S);
    EXPECT_EQ(env.Operation_Log.Lines[12], "           Laser_Data(0).Start_mm.X              7");
}

TEST(General_Number, UsesShortestFormWithoutExponent) {
    // Seven significant digits are kept: 12345678 rounds to 1234568 and a zero fills the last
    // place, giving 12345680. Small values are written out in full instead of with an exponent.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"},         {12.0f, "12"},         {-0.5f, "-0.5"},       {2.346f, "2.346"},
        {0.1f, "0.1"},       {1234567.0f, "1234567"}, {12345678.0f, "12345680"}, {0.0001f, "0.0001"},
        {1e-8f, "0.00000001"}, {-19.231f, "-19.231"}, {32767.0f, "32767"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(General_Number(in), out) << in;
    EXPECT_EQ(General_Number(int16_t{-4}), "-4");
}

TEST(Fake_Message_Box, FailsOnABoxNobodyExpected) {
    Test_Env env;
    Message_Box_Request box{"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  警告", "本文", Message_Icon::Warning};
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // Nothing has been queued, so the fake must report a failure. The reporter catches it,
        // which keeps this test from failing itself.
        env.Messages.Show(box);
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  警告"),
              std::string::npos);
    // Once queued, the same box gets the chosen answer. Part of the title is enough for a match.
    env.Messages.Expect("警告", Message_Answer::Yes);
    EXPECT_EQ(env.Messages.Show(box), Message_Answer::Yes);
}

}  // namespace
}  // namespace marvok
