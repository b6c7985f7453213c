/*
 * Tests the procedures that read a palette coordinate text such as 中心線+12.5: whether it properly
 * names a line, which index it names, its value in millimetres, and the signed offset after the
 * name. The check answers a bad text with a result and a code, while the index, value and offset
 * procedures treat one as a programming error, so the check has to come first. Except for the
 * offset, which takes its text directly, they read the box that Box() fills for an axis and row,
 * and measure against the fixture's lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/reference_lines/reference_line_texts.h"
#include "support/fakes.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::Test_Env;

struct Reference_Texts : ::testing::Test {
    Test_Env env;
    void SetUp() override {
        env.d().Parent_Object_Set_Flag = true;
        env.d().Marvok_Initialized_Flag = true;
        env.Parent.SoundOn = false;
        // X lines 0..3 and Y lines 0..1.
        env.d().BasicLineX_Counter = 3;
        // Y has only the origin and the centre line, so a text that is valid on X can be refused
        // on Y.
        env.d().BasicLineY_Counter = 1;
        env.d().BasicLine_mm[0] = {0.0f, 0.0f};
        env.d().BasicLine_mm[1] = {250.0f, 150.0f};
        env.d().BasicLine_mm[2] = {100.0f, 0.0f};
        env.d().BasicLine_mm[3] = {320.5f, 0.0f};
        // The position of the chosen line on each axis, which a plain number in a point row is
        // added to: 15 on X becomes 55, and 15 on Y becomes 7.5.
        env.Parent.TextBasicLineX = "40";
        env.Parent.TextBasicLineY = "-7.5";
    }
    void Box(const char* x_y, int16_t row, const std::string& text) {
        env.Numerical_Input.Set_Coordinate_Text(std::string(x_y) == "X" ? Reference_Axis::X : Reference_Axis::Y,
                                                row, text);
    }
    // Expects the close confirmation after a programming error, declined.
    void Expect_Programming_Error() {
        // Both answers must be queued before the call under test. Declining the close lets the
        // procedure return its fallback value, which the tests then compare.
        env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
        env.Messages.Expect("強制終了", Message_Answer::No);
    }
    // The error box is followed by the close confirmation, so the error is the last but one. With
    // fewer than two boxes the subtraction gives an index out of range and at() throws.
    std::string Last_Box_Text() const { return env.Messages.Shown.at(env.Messages.Shown.size() - 2).Text; }
};

// ---- The check -----------------------------------------------------------------

struct Check_Case {
    const char* Text;
    bool Result;
    int16_t Code;  // 99: left as it was (the caller's value)
};

// The case's name in the test list.
void PrintTo(const Check_Case& c, std::ostream* os) {
    *os << testing::Spelled_Out(c.Text, {{"加工原点", "ProcessingOrigin"},
                                         {"中心線", "CentreLine"},
                                         {"補助線", "AuxiliaryLine"},
                                         {"原点", "Origin"}});
}

// There are three outcomes: true with code 0 for a usable line name; false with -10 for a text
// that starts with a line name but is malformed or names a line not in use; and false with the
// code untouched for a text that names no line. A caller has to set the code beforehand to tell
// the last two apart.
class Check_Texts : public Reference_Texts, public ::testing::WithParamInterface<Check_Case> {};

TEST_P(Check_Texts, ClassifiesTheText) {
    const Check_Case c = GetParam();
    Box("X", 0, c.Text);
    int16_t code = 99;
    EXPECT_EQ(Check_NumericalInputFormTextBasicLine(env.d(), env.S, "X", 0, code), c.Result) << c.Text;
    EXPECT_EQ(code, c.Code) << c.Text;
}

// 補助線n names index n + 1, so 補助線2 is index 3, equal to the X counter and still valid, while 補助線3
// is index 4 and refused. The minus in 補助線-2 belongs to the line number, giving index -1, and is
// not an offset from the centre line.
INSTANTIATE_TEST_SUITE_P(
    Cases, Check_Texts,
    ::testing::Values(
        Check_Case{"加工原点", true, 0}, Check_Case{"中心線", true, 0}, Check_Case{"中心線+12.5", true, 0},
        Check_Case{"中心線 - 12.5", true, 0}, Check_Case{"  中心線-.5 ", true, 0}, Check_Case{"補助線1", true, 0},
        Check_Case{"補助線1+2", true, 0}, Check_Case{"補助線2-3", true, 0},
        // Naming index 4, beyond the counter 3.
        Check_Case{"補助線3", false, -10}, Check_Case{"補助線3+1", false, -10},
        // The name is read as "補助線1"; the character after it is "1".
        Check_Case{"補助線01+2", false, -10}, Check_Case{"補助線01", false, -10},
        Check_Case{"加工原点+", false, -10}, Check_Case{"加工原点*5", false, -10},
        Check_Case{"加工原点+1a", false, -10}, 
        // The offset may carry its own sign after the one that joins it.
        Check_Case{"加工原点++1", true, 0},
        Check_Case{"中心線+99999", false, -10}, Check_Case{"中心線＋1", false, -10},
        // No auxiliary number reads as 0: the centre line.
        Check_Case{"補助線", true, 0}, Check_Case{"補助線-2", false, -10},
        Check_Case{"補助線99999999999999999999999", false, -10},
        // Plain numbers and other texts name no line.
        Check_Case{"15", false, 99}, Check_Case{"", false, 99}, Check_Case{"abc", false, 99},
        Check_Case{"原点", false, 99}), marvok::testing::Case_Names());

TEST_F(Reference_Texts, OnlyTheOriginAndCentreLineMakeAuxiliaryOneInvalid) {
    Box("Y", 2, "補助線1");
    int16_t code = 0;
    EXPECT_FALSE(Check_NumericalInputFormTextBasicLine(env.d(), env.S, "Y", 2, code));
    EXPECT_EQ(code, Numeric_Bad_Reference_Line);
}

// The same text names index 3 on both axes: it fits the X counter of 3 but not the Y counter of 1.
// Starting the code at 5 shows that success writes 0.
TEST_F(Reference_Texts, TheAxisDecidesWhichCounterIsRead) {
    Box("X", 1, "補助線2");
    Box("Y", 1, "補助線2");
    int16_t code = 5;
    EXPECT_TRUE(Check_NumericalInputFormTextBasicLine(env.d(), env.S, "X", 1, code));
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(Check_NumericalInputFormTextBasicLine(env.d(), env.S, "Y", 1, code));
    EXPECT_EQ(code, -10);
}

// Only the exact capitals pass: "Z", a small "x" and an empty string are each refused. The
// fallbacks differ by procedure: false with the code untouched, index -1, and 0.0.
TEST_F(Reference_Texts, AnAxisOtherThanXOrYIsAProgrammingErrorInEachProcedure) {
    Box("X", 0, "中心線");
    int16_t code = 7;
    Expect_Programming_Error();
    EXPECT_FALSE(Check_NumericalInputFormTextBasicLine(env.d(), env.S, "Z", 0, code));
    EXPECT_EQ(code, 7);
    EXPECT_NE(Last_Box_Text().find("Operate_Laser_Data:Check_NumericalInputFormTextBasicLine (01)"), std::string::npos);
    EXPECT_NE(Last_Box_Text().find("x_yの値"), std::string::npos);

    Expect_Programming_Error();
    EXPECT_EQ(Index_NumericalInputFormTextBasicLine(env.d(), env.S, "x", 0), -1);
    EXPECT_NE(Last_Box_Text().find("Index_NumericalInputFormTextBasicLine (03)"), std::string::npos);

    Expect_Programming_Error();
    EXPECT_EQ(Change_NumericalInputFormTextBasicLine_To_Single(env.d(), env.S, "", 0), 0.0f);
    EXPECT_NE(Last_Box_Text().find("Change_NumericalInputFormTextBasicLine_To_Single (03)"), std::string::npos);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
}

// ---- Index and value ------------------------------------------------------------

struct Value_Case {
    const char* Text;
    // The row matters only for a plain number, which is added to the chosen line in rows 0 and 3
    // but stands for itself in rows 4 and 8. A named line gives the same kind of value in any row
    // tried here: 補助線1 in row 5 is still 100.
    int16_t Row;
    // -1 means that the text names no line.
    int16_t Index;
    float Value;
};

// The case's name in the test list.
void PrintTo(const Value_Case& c, std::ostream* os) { *os << c.Text << " row " << c.Row; }

class Values : public Reference_Texts, public ::testing::WithParamInterface<Value_Case> {};

TEST_P(Values, IndexAndValueInMillimetres) {
    const Value_Case c = GetParam();
    Box("X", c.Row, c.Text);
    // For 補助線2-3 the index is 2 + 1 = 3, and the value is that line's 320.5 less 3, which is
    // 317.5.
    EXPECT_EQ(Index_NumericalInputFormTextBasicLine(env.d(), env.S, "X", c.Row), c.Index) << c.Text;
    EXPECT_EQ(Change_NumericalInputFormTextBasicLine_To_Single(env.d(), env.S, "X", c.Row), c.Value) << c.Text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Values,
    ::testing::Values(Value_Case{"中心線+12.5", 0, 1, 262.5f}, Value_Case{"中心線 - 12.5", 0, 1, 237.5f},
                      Value_Case{"中心線", 0, 1, 250.0f}, Value_Case{"加工原点+3", 1, 0, 3.0f},
                      Value_Case{"補助線2-3", 2, 3, 317.5f}, Value_Case{"補助線1+2", 3, 2, 102.0f},
                      Value_Case{"補助線1", 5, 2, 100.0f},
                      // A plain number in a point row is measured from the chosen line (40).
                      Value_Case{"15", 0, -1, 55.0f}, Value_Case{"-15", 3, -1, 25.0f},
                      // In the other rows it is the value itself.
                      Value_Case{"15", 4, -1, 15.0f}, Value_Case{"2.25", 8, -1, 2.25f}), marvok::testing::Case_Names());

TEST_F(Reference_Texts, APlainNumberInRowZeroIsMeasuredFromTheChosenLineOfItsAxis) {
    Box("Y", 0, "15");
    EXPECT_EQ(Change_NumericalInputFormTextBasicLine_To_Single(env.d(), env.S, "Y", 0), 7.5f);
    int16_t code = 3;
    EXPECT_FALSE(Check_NumericalInputFormTextBasicLine(env.d(), env.S, "Y", 0, code));
    EXPECT_EQ(code, 3);
}

TEST_F(Reference_Texts, TheSumIsStoredAsASingleWithoutRoundingToThousandths) {
    env.d().BasicLine_mm[1].X = 0.1f;
    Box("X", 0, "中心線+0.0004");
    // Each operand is first narrowed to a single, the sum is formed in double, and only the result
    // is narrowed again. Rounding to thousandths would turn 0.1004 into 0.1.
    const float expected = static_cast<float>(static_cast<double>(0.0004f) + static_cast<double>(0.1f));
    EXPECT_EQ(Change_NumericalInputFormTextBasicLine_To_Single(env.d(), env.S, "X", 0), expected);
}

// The 1 is added before rounding. Rounding first would give 0 + 1 = 1 and 2 + 1 = 3, two different
// lines. The check, index and value procedures must agree on this, or a checked text could resolve
// to another line.
TEST_F(Reference_Texts, AnAuxiliaryNumberRoundsHalfToEven) {
    // n = 0.5 names line 1.5, which rounds to 2; n = 1.5 names 2.5, also 2.
    for (const char* text : {"補助線0.5", "補助線1.5"}) {
        Box("X", 0, text);
        int16_t code = 0;
        EXPECT_TRUE(Check_NumericalInputFormTextBasicLine(env.d(), env.S, "X", 0, code)) << text;
        EXPECT_EQ(Index_NumericalInputFormTextBasicLine(env.d(), env.S, "X", 0), 2) << text;
        EXPECT_EQ(Change_NumericalInputFormTextBasicLine_To_Single(env.d(), env.S, "X", 0), 100.0f) << text;
    }
}

TEST_F(Reference_Texts, AnAuxiliaryLineBeyondTheCounterIsAProgrammingErrorPerAxis) {
    // Only texts that passed the check should come here; the guard keeps a
    // wrong one from reading past the lines in use.
    struct Case {
        const char* X_Y;
        const char* Text;
        const char* Checkpoint;
        const char* Description;
    };
    // The texts name indexes 4, 201 and -4 on X and 2 on Y. The negative one ends at the same
    // checkpoint, with the same description, as those above the counter.
    const Case cases[] = {{"X", "補助線3", "(01)", "補助線の番号 > BasicLineX_Counter"},
                          {"X", "補助線200", "(01)", "補助線の番号 > BasicLineX_Counter"},
                          {"X", "補助線-5", "(01)", "補助線の番号 > BasicLineX_Counter"},
                          {"Y", "補助線1", "(02)", "補助線の番号 > BasicLineY_Counter"}};
    for (const Case& c : cases) {
        Box(c.X_Y, 0, c.Text);
        Expect_Programming_Error();
        // The fallback index here is 0, the origin line, unlike the -1 for a text that names no
        // line.
        EXPECT_EQ(Index_NumericalInputFormTextBasicLine(env.d(), env.S, c.X_Y, 0), 0) << c.Text;
        EXPECT_NE(Last_Box_Text().find(std::string("Index_NumericalInputFormTextBasicLine ") + c.Checkpoint),
                  std::string::npos);
        EXPECT_NE(Last_Box_Text().find(c.Description), std::string::npos);
        Expect_Programming_Error();
        EXPECT_EQ(Change_NumericalInputFormTextBasicLine_To_Single(env.d(), env.S, c.X_Y, 0), 0.0f) << c.Text;
        EXPECT_NE(Last_Box_Text().find(std::string("Change_NumericalInputFormTextBasicLine_To_Single ") +
                                       c.Checkpoint),
                  std::string::npos);
    }
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
}

// ---- The offset -----------------------------------------------------------------

TEST_F(Reference_Texts, OffsetAfterTheName) {
    // In 補助線1.5-1 the decimals belong to the line number and only -1 is the offset. In 中心線--1 the
    // first minus joins and the second is the number's own sign, so the result is +1. A plain
    // number or a bare name has offset 0.
    const std::pair<const char*, float> cases[] = {
        {"中心線+12.5", 12.5f}, {"中心線 - 12.5", -12.5f}, {"中心線", 0.0f},    {"加工原点-.25", -0.25f},
        {"補助線2+7", 7.0f},    {"補助線1.5-1", -1.0f},    {"中心線--1", 1.0f},    {"15", 0.0f},        {"補助線", 0.0f}};
    for (auto [text, offset] : cases)
        EXPECT_EQ(Comput_NumericalInputFormTextBasicLine_To_AddSingle(env.d(), env.S, text), offset) << text;
}

TEST_F(Reference_Texts, AMalformedOffsetIsAProgrammingErrorWithItsCheckpoint) {
    struct Case {
        const char* Text;
        const char* Checkpoint;
        const char* Description;
    };
    // The checkpoints run in threes, for the origin, the centre line and the auxiliary lines.
    // Within each three the causes are a sign with nothing after it, an offset that is not a
    // number, and a first character that is neither + nor -.
    const Case cases[] = {
        {"加工原点+", "(01)", "加工原点に加算/減算する値の設定(文字列長が足りない)"},
        {"加工原点+1a", "(02)", "加工原点に加算/減算する値の設定(値が数値ではない)"},
        {"加工原点*5", "(03)", "加工原点に加算/減算する値の設定(最初の符号が+-ではない)"},
        {"中心線-", "(04)", "中心線に加算/減算する値の設定(文字列長が足りない)"},
        {"中心線+x", "(05)", "中心線に加算/減算する値の設定(値が数値ではない)"},
        {"中心線=1", "(06)", "中心線に加算/減算する値の設定(最初の符号が+-ではない)"},
        {"補助線1+", "(07)", "補助線に加算/減算する値の設定(文字列長が足りない)"},
        {"補助線1+1+1", "(08)", "補助線に加算/減算する値の設定(値が数値ではない)"},
        {"補助線01+2", "(09)", "補助線に加算/減算する値の設定(最初の符号が+-ではない)"},
    };
    for (const Case& c : cases) {
        Expect_Programming_Error();
        EXPECT_EQ(Comput_NumericalInputFormTextBasicLine_To_AddSingle(env.d(), env.S, c.Text), 0.0f) << c.Text;
        const std::string text = Last_Box_Text();
        EXPECT_NE(text.find(std::string("Comput_NumericalInputFormTextBasicLine_To_AddSingle ") + c.Checkpoint),
                  std::string::npos)
            << c.Text;
        EXPECT_NE(text.find(c.Description), std::string::npos) << c.Text;
    }
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
}

TEST_F(Reference_Texts, ProceduresWriteTheirTraceLines) {
    env.Trace_On();
    Box("X", 0, "中心線+1");
    int16_t code = 0;
    Check_NumericalInputFormTextBasicLine(env.d(), env.S, "X", 0, code);
    // Only the first and last lines are compared, which leaves room for others between them. The
    // entry line shows the arguments as they came in, and the indent must be back at 0 after the
    // end line, or later trace lines would be shifted.
    ASSERT_GE(env.Trace_Log.Lines.size(), 2u);
    EXPECT_EQ(env.Trace_Log.Lines.front(),
              "[Operate_Laser_Data:Check_NumericalInputFormTextBasicLine] x_y = X, Nif_index = 0, "
              "Check_NumericalInputFormTextBasicLine_error_code = 0");
    EXPECT_EQ(env.Trace_Log.Lines.back(), "[Operate_Laser_Data:Check_NumericalInputFormTextBasicLine] End Function");
    EXPECT_EQ(env.d().TAB_indent, 0);
}

}  // namespace
}  // namespace marvok
