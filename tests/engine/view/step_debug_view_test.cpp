/*
 * Checks how one recorded step and the job state around it become the label texts of a debug
 * viewer, and how the two number boxes that choose the step and the line are read.
 * Build_Debug_View takes the job data, a snapshot of palette and main-window values and the raw
 * texts of the two boxes; the tests then look up its result by label name. The later tests call
 * the helpers directly: text to number, number to index, the replacement of an out-of-range entry,
 * the up-down step and the number formats. Tests that need job data work on their own Test_Env, so
 * what one changes does not reach the next.
 */
#include "engine/view/step_debug_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>
#include <ostream>

#include "support/fakes.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::Test_Env;

// A step with a distinct value in every field, so that a label showing the
// wrong field is caught.
Laser_Data_Type Fixture_Step() {
    Laser_Data_Type step;
    // The two direct-input flags are opposites, as are Selected and Hide_DraftMode further down,
    // so swapping either pair changes the labels from True to False.
    step.CodeDirectInput = true;
    step.CodeDirectStrings = "G03X100.Y.001R45.125;";
    step.ReferenceDirectInput = false;
    step.ReferenceDirectStrings = "(ﾘﾌｧﾚﾝｽ)";
    step.Operation = 3;
    step.Option = {{1, 0, -1}};
    step.Start_mm = {12.5f, -3.25f};
    step.End_mm = {100.0f, 0.001f};
    step.Center_mm = {56.25f, -7.0f};
    step.Radius_mm = 45.125f;
    // The five pairs are, in order, the base, start, end, first centre and second centre indices.
    // The third pair {6, 7} must therefore come back as lab_End_Index_X 6 and lab_End_Index_Y 7.
    step.Base_Index = {{2, 3}, {4, 5}, {6, 7}, {8, 9}, {-1, 10}};
    step.ForwardingSpeed = 500;
    step.Sub_Operation.Sub_Operation_Code = 5;
    step.Sub_Operation.Sub_Option_Code = {{0, 2, 1}};
    step.Sub_Operation.Displacement_Pointer = -2;
    // Same order of pairs as Base_Index, but with numbers from 11 up, so a sub-operation label
    // that reads the main operation's indices shows a wrong number.
    step.Sub_Operation.Sub_Base_Index = {{11, 12}, {13, 14}, {15, 16}, {17, 18}, {19, -1}};
    step.Group = 7;
    step.Selected = true;
    step.Hide_DraftMode = false;
    return step;
}

Debug_View_Sources Fixture_Sources() {
    Debug_View_Sources sources;
    // The two operation codes differ from each other, and this 3 equals the step's own Operation.
    // The -1 for absent services and the 6 in the palette test cover where the code really comes
    // from.
    sources.Operation_code = 3;
    sources.Edit_Operation_code = 2;
    sources.AutoBackUp = true;
    sources.AutoBackUpTime = 10;
    sources.AutoBackUpTimeCounter = 0;
    sources.NowAutoBackUp = false;
    return sources;
}

// GoogleTest builds a new fixture object and runs SetUp for each test, so a test may overwrite the
// job data freely before it builds the view.
class Step_Debug_View_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Definition& d = env.d();
        // Counter, target and trace point are all different, so each of the three labels can match
        // only its own source. Step 3 is the one filled in, which makes the target step also the
        // step that the first test chooses.
        d.Laser_Data_Counter = 5;
        d.Laser_Data_Target_Point = 3;
        d.Laser_Data_Trace_Point = 4;
        d.Laser_Data[3] = Fixture_Step();
        d.Origin_mm = {250.0f, 125.5f};
        d.BasicLine_mm[0] = {0.0f, 0.0f};
        d.BasicLine_mm[1] = {10.5f, -20.0f};
        d.BasicLine_mm[2] = {33.3f, 44.4f};
        d.BasicLine_mm[3] = {-1.5f, 0.0f};
        // The X and Y counters differ so that the maximum of the line box can be told apart: it
        // has to be the larger one, 3, and not the Y counter's 2.
        d.BasicLineX_Counter = 3;
        d.BasicLineY_Counter = 2;
        // One work size feeds both the horizontal and the vertical label.
        d.WorkSize_mm = 500.0f;
        d.Selected_Flag = true;
    }
    Test_Env env;
};

TEST_F(Step_Debug_View_Test, ShowsEveryFieldOfTheChosenStepAndTheState) {
    const Debug_View view = Build_Debug_View(env.d(), Fixture_Sources(), " 3", " 2");
    struct Case {
        const char* Label;
        const char* Text;
    };
    // Expected texts are literal, so the formatting is checked along with the choice of field:
    // whole floats lose their decimals (100.0f gives "100"), and flags read "True" or "False". The
    // centre labels come from BasicLine_mm[1], while lab_BasicLine_X and Y come from the chosen
    // line, here BasicLine_mm[2].
    const std::vector<Case> cases{
        {"lab_CodeDirectInput", "True"},
        {"lab_CodeDirectStrings", "G03X100.Y.001R45.125;"},
        {"lab_ReferenceDirectInput", "False"},
        {"lab_ReferenceDirectStrings", "(ﾘﾌｧﾚﾝｽ)"},
        {"lab_Operation", "3"},
        {"lab_Option_code_0", "1"},
        {"lab_Option_code_1", "0"},
        {"lab_Option_code_2", "-1"},
        {"lab_Start_X", "12.5"},
        {"lab_Start_Y", "-3.25"},
        {"lab_End_X", "100"},
        {"lab_End_Y", "0.001"},
        {"lab_Center_X", "56.25"},
        {"lab_Center_Y", "-7"},
        {"lab_Radius", "45.125"},
        {"lab_Base_Index_X", "2"},
        {"lab_Base_Index_Y", "3"},
        {"lab_Start_Index_X", "4"},
        {"lab_Start_Index_Y", "5"},
        {"lab_End_Index_X", "6"},
        {"lab_End_Index_Y", "7"},
        {"lab_Center1_Index_X", "8"},
        {"lab_Center1_Index_Y", "9"},
        {"lab_Center2_Index_X", "-1"},
        {"lab_Center2_Index_Y", "10"},
        {"lab_Sub_Operation", "5"},
        {"lab_Sub_Option_code_0", "0"},
        {"lab_Sub_Option_code_1", "2"},
        {"lab_Sub_Option_code_2", "1"},
        {"lab_Displacement", "-2"},
        {"lab_Sub_Base_Index_X", "11"},
        {"lab_Sub_Base_Index_Y", "12"},
        {"lab_Sub_Start_Index_X", "13"},
        {"lab_Sub_Start_Index_Y", "14"},
        {"lab_Sub_End_Index_X", "15"},
        {"lab_Sub_End_Index_Y", "16"},
        {"lab_Sub_Center1_Index_X", "17"},
        {"lab_Sub_Center1_Index_Y", "18"},
        {"lab_Sub_Center2_Index_X", "19"},
        {"lab_Sub_Center2_Index_Y", "-1"},
        {"lab_ForwardingSpeed", "500"},
        {"lab_Group", "7"},
        {"lab_Selected", "True"},
        {"lab_Hide_DraftMode", "False"},
        {"lab_Laser_Data_Counter_No", "5"},
        {"lab_Laser_Data_Target_Point_No", "3"},
        {"lab_Laser_Data_Trace_Point_No", "4"},
        {"lab_BasicLineOrigin_X", "250"},
        {"lab_BasicLineOrigin_Y", "125.5"},
        {"lab_BasicLineCenter_X", "10.5"},
        {"lab_BasicLineCenter_Y", "-20"},
        {"lab_BasicLine_Counter_X", "3"},
        {"lab_BasicLine_Counter_Y", "2"},
        {"lab_BasicLine_X", "33.3"},
        {"lab_BasicLine_Y", "44.4"},
        {"lab_Operation_code", "3"},
        {"lab_Edit_Operation_code", "2"},
        {"lab_Selected_Flag", "True"},
        {"lab_AutoBackUp", "True"},
        {"lab_Time_interval", " 10"},
        {"lab_Time_remainder", " 0"},
        {"lab_Now_AutoBackUp", "False"},
        {"lab_WorkSize_Horizontal", " 500"},
        {"lab_WorkSize_Vertical", " 500"},
    };
    // A set drops repeated labels, so its size equals the table's only when no label is listed
    // twice.
    std::set<std::string> covered;
    for (const Case& c : cases) {
        EXPECT_EQ(view.Text(c.Label), c.Text) << c.Label;
        covered.insert(c.Label);
    }
    // The table above names every value label of the viewer exactly once.
    EXPECT_EQ(covered.size(), cases.size());
    // A row added to Debug_View_Rows without a case in the table fails here, with the label named
    // in the message.
    for (const Debug_View_Row& row : Debug_View_Rows) EXPECT_TRUE(covered.count(std::string(row.Label))) << row.Label;

    EXPECT_EQ(view.Record_No, 3);
    EXPECT_EQ(view.BasicLine_No, 2);
    EXPECT_EQ(view.Record_UpDown_Max, 5);
    EXPECT_EQ(view.BasicLine_UpDown_Max, 3);
    EXPECT_EQ(view.BasicLine_Caption, "Assist 1 Coordinates");
}

// With no recorded steps the box can only hold 0, and record 0 is still read and shown. Its end
// point is given values here so that blank or default labels would not pass.
TEST_F(Step_Debug_View_Test, AnEmptyJobShowsTheOriginRecord) {
    Definition& d = env.d();
    d.Laser_Data_Counter = 0;
    d.Laser_Data_Target_Point = 0;
    d.Laser_Data_Trace_Point = 0;
    d.Laser_Data[0].End_mm = {7.5f, -2.0f};
    const Debug_View view = Build_Debug_View(d, Fixture_Sources(), " 0", " 0");
    EXPECT_EQ(view.Record_No, 0);
    EXPECT_EQ(view.Record_UpDown_Max, 0);
    EXPECT_EQ(view.Text("lab_End_X"), "7.5");
    EXPECT_EQ(view.Text("lab_End_Y"), "-2");
    EXPECT_EQ(view.Text("lab_Laser_Data_Counter_No"), "0");
}

TEST_F(Step_Debug_View_Test, AStepOtherThanTheTargetShowsOnlyItsOwnFields) {
    // Only some fields are assigned. The others keep the type's defaults, which is why
    // lab_CodeDirectInput is expected to be "False" where the target step would give "True".
    Laser_Data_Type other;
    other.Operation = 1;
    other.Base_Index = {{21, 22}, {23, 24}, {25, 26}, {27, 28}, {29, 30}};
    other.Sub_Operation.Sub_Base_Index = {{31, 32}, {33, 34}, {35, 36}, {37, 38}, {39, 40}};
    other.End_mm = {1.0f, 2.0f};
    env.d().Laser_Data[2] = other;

    // The box says 2 while the target point stays 3, so labels taken from the target step instead
    // of the chosen one would show 3 for the operation and 100 for the end X.
    const Debug_View view = Build_Debug_View(env.d(), Fixture_Sources(), "2", "0");
    EXPECT_EQ(view.Record_No, 2);
    EXPECT_EQ(view.Text("lab_Operation"), "1");
    EXPECT_EQ(view.Text("lab_End_X"), "1");
    EXPECT_EQ(view.Text("lab_CodeDirectInput"), "False");
    EXPECT_EQ(view.Text("lab_Base_Index_X"), "21");
    EXPECT_EQ(view.Text("lab_Center2_Index_Y"), "30");
    EXPECT_EQ(view.Text("lab_Sub_Base_Index_X"), "31");
    EXPECT_EQ(view.Text("lab_Sub_Center2_Index_Y"), "40");
    // The counters still show the target step.
    EXPECT_EQ(view.Text("lab_Laser_Data_Target_Point_No"), "3");
}

TEST_F(Step_Debug_View_Test, TheLineFrameNamesTheChosenLine) {
    struct Case {
        const char* Box;
        const char* Caption;
        const char* X;
        const char* Y;
    };
    const Case cases[] = {
        {" 0", "Origin Coordinates", "0", "0"},
        {"1", "Center Coordinates", "10.5", "-20"},
        {"2", "Assist 1 Coordinates", "33.3", "44.4"},
        {"3", "Assist 2 Coordinates", "-1.5", "0"},
    };
    for (const Case& c : cases) {
        const Debug_View view = Build_Debug_View(env.d(), Fixture_Sources(), "3", c.Box);
        EXPECT_EQ(view.BasicLine_Caption, c.Caption) << c.Box;
        EXPECT_EQ(view.Text("lab_BasicLine_X"), c.X) << c.Box;
        EXPECT_EQ(view.Text("lab_BasicLine_Y"), c.Y) << c.Box;
        // The origin and centre frames do not follow the chosen line.
        EXPECT_EQ(view.Text("lab_BasicLineCenter_X"), "10.5");
    }
}

// The blank stands where a minus sign would go, so it appears for zero and positive values only: 5
// becomes " 5", but -1 stays "-1". Counters and coordinates are written without it.
TEST_F(Step_Debug_View_Test, OnlyTheWorkSizeAndTheBackupTimesCarryALeadingBlank) {
    Debug_View_Sources sources = Fixture_Sources();
    sources.AutoBackUpTime = 5;
    sources.AutoBackUpTimeCounter = -1;
    env.d().WorkSize_mm = 1250.5f;
    const Debug_View view = Build_Debug_View(env.d(), sources, "3", "0");
    EXPECT_EQ(view.Text("lab_WorkSize_Horizontal"), " 1250.5");
    EXPECT_EQ(view.Text("lab_Time_interval"), " 5");
    EXPECT_EQ(view.Text("lab_Time_remainder"), "-1");
    EXPECT_EQ(view.Text("lab_Laser_Data_Counter_No"), "5");
    EXPECT_EQ(view.Text("lab_Start_X"), "12.5");
}

// Every value set here differs from the one in Fixture_Sources or from its neighbours, and the two
// codes come from the palette while the backup values come from the main window.
TEST(Step_Debug_View, SourcesAreReadFromThePaletteAndTheMainWindow) {
    Test_Env env;
    env.Numerical_Input.ComboOperation = 6;
    env.Numerical_Input.ComboEdit = 4;
    env.Parent.AutoBackUp = true;
    env.Parent.AutoBackUpTime = 15;
    env.Parent.AutoBackUpTimeCounter = 3;
    env.Parent.NowAutoBackUp = true;
    const Debug_View_Sources sources = Read_Debug_View_Sources(env.S);
    EXPECT_EQ(sources.Operation_code, 6);
    EXPECT_EQ(sources.Edit_Operation_code, 4);
    EXPECT_TRUE(sources.AutoBackUp);
    EXPECT_EQ(sources.AutoBackUpTime, 15);
    EXPECT_EQ(sources.AutoBackUpTimeCounter, 3);
    EXPECT_TRUE(sources.NowAutoBackUp);

    // A Services object with nothing filled in must still be readable; the operation code then
    // reads -1.
    Services none;
    EXPECT_EQ(Read_Debug_View_Sources(none).Operation_code, -1);
}

// ---- The number boxes ------------------------------------------------------------

struct Number_Case {
    const char* Text;
    double Number;
};

// The case's name in the test list.
void PrintTo(const Number_Case& c, std::ostream* os) { *os << testing::Spelled_Out(c.Text); }

class Debug_Box_Number_Test : public ::testing::TestWithParam<Number_Case> {};

TEST_P(Debug_Box_Number_Test, ReadsTheLeadingDecimalNumber) {
    // Exact comparison of doubles holds here because each expected value, such as 2.5 or 0.5, has
    // an exact binary form.
    EXPECT_EQ(Debug_Box_Number(GetParam().Text), GetParam().Number) << '"' << GetParam().Text << '"';
}

// Reading skips leading blanks and tabs, takes an optional sign, digits and one decimal point, and
// stops at the first character that does not fit. So "1.5.2" gives 1.5, "1e3" gives 1 because
// exponents are not read, and "- 5" gives 0 because the sign must touch the number. Half-width
// kana and full-width digits do not count as digits.
INSTANTIATE_TEST_SUITE_P(
    AnyText, Debug_Box_Number_Test,
    ::testing::Values(Number_Case{"", 0.0}, Number_Case{"abc", 0.0}, Number_Case{" 5", 5.0},
                      Number_Case{"  \t12", 12.0}, Number_Case{"+7", 7.0}, Number_Case{"-3", -3.0},
                      Number_Case{"2.5", 2.5}, Number_Case{".5", 0.5}, Number_Case{"5.", 5.0},
                      Number_Case{"1.5.2", 1.5}, Number_Case{"12abc", 12.0}, Number_Case{"1e3", 1.0},
                      Number_Case{"1 2", 1.0}, Number_Case{"- 5", 0.0}, Number_Case{"-", 0.0},
                      Number_Case{".", 0.0}, Number_Case{"ｱ5", 0.0}, Number_Case{"３", 0.0},
                      Number_Case{"0x10", 0.0}), marvok::testing::Case_Names());

// Four hundred nines exceed the largest double and become infinity, while a 1 after four hundred
// decimal zeros is below the smallest double and becomes 0. The index must be clamped before it is
// narrowed to int16_t, since converting an out-of-range floating value to an integer is undefined
// in C++.
TEST(Debug_Box_Number, TextsOfHundredsOfDigitsDoNotBreakTheReading) {
    EXPECT_TRUE(std::isinf(Debug_Box_Number(std::string(400, '9'))));
    EXPECT_EQ(Debug_Box_Number("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(Debug_Box_Index(std::string(400, '9'), 5), 5);
    EXPECT_EQ(Debug_Box_Index("-" + std::string(400, '9'), 5), 0);
}

TEST(Debug_Box_Index, RoundsToTheNearestTiesToEvenWithinRange) {
    struct Case {
        const char* Text;
        int16_t Max;
        int16_t Index;
    };
    // Ties go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2, and 3.5 gives 4. With a
    // maximum of -1 the lower bound wins and the index is 0.
    const Case cases[] = {
        {"0.5", 10, 0}, {"1.5", 10, 2}, {"2.5", 10, 2}, {"3.5", 10, 4}, {"2.4999", 10, 2},
        {"-0.4", 10, 0}, {"-3", 10, 0}, {"11", 10, 10}, {"10.4", 10, 10}, {"abc", 10, 0},
        {"", 10, 0},     {"3000", 3000, 3000}, {"70000", 3000, 3000}, {"7", -1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Debug_Box_Index(c.Text, c.Max), c.Index) << c.Text << " max " << c.Max;
}

TEST(Debug_Box_Clamped_Text, PutsTheLimitOrZeroInPlaceOfANumberOutOfRange) {
    struct Case {
        const char* Text;
        int16_t Limit;
        // An empty optional means the box keeps its text; a value is what must be written into it.
        std::optional<std::string> Replacement;
    };
    // The comparison uses the number as typed, before rounding: 5.2 would round to 5 but is still
    // replaced. "-0" is kept because negative zero is not less than 0.
    const Case cases[] = {
        {"7", 5, "5"},            // above the counter: the counter, plain
        {"5.2", 5, "5"},          // above by a fraction
        {"-1", 5, "0"},           // below 0
        {"-0.2", 5, "0"},         //
        {"5", 5, std::nullopt},   // at the counter
        {" 3", 5, std::nullopt},  // in range, as written by a refresh
        {"abc", 5, std::nullopt}, // no number reads as 0: kept as typed
        {"", 5, std::nullopt},    // empty: kept
        {"0", 0, std::nullopt},   //
        {"1", 0, "0"},            // an empty job
        {"-0", 5, std::nullopt},  //
    };
    for (const Case& c : cases) EXPECT_EQ(Debug_Box_Clamped_Text(c.Text, c.Limit), c.Replacement) << c.Text;
}

TEST(Debug_UpDown_Text, StepsByOneWithinZeroAndTheMaximum) {
    struct Case {
        const char* Box;
        int16_t Maximum;
        int Step;
        const char* Text;
    };
    // The box is first brought into range and then stepped, so "9" with maximum 5 and step -1
    // gives "4", not "5". The new text has no leading blank, even when the old one had.
    const Case cases[] = {
        {" 3", 5, +1, "4"}, {"3", 5, -1, "2"}, {"5", 5, +1, "5"}, {"0", 5, -1, "0"},
        {"abc", 5, +1, "1"}, {"", 5, -1, "0"}, {"9", 5, -1, "4"}, {"0", -1, +1, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Debug_UpDown_Text(c.Box, c.Maximum, c.Step), c.Text) << c.Box << " " << c.Step;
}

TEST(Debug_Box_Limits, TheLineBoxRestsOnZeroWhenNoLineExists) {
    Test_Env env;
    Definition& d = env.d();
    // The limit is the larger of the two counters, but never below 0: -1 and -1 give 0, and 4 and
    // 9 give 9.
    d.BasicLineX_Counter = -1;
    d.BasicLineY_Counter = -1;
    EXPECT_EQ(Debug_BasicLine_Limit(d), 0);
    // "0" is in range, so a change of the box settles at once.
    EXPECT_EQ(Debug_Box_Clamped_Text("0", Debug_BasicLine_Limit(d)), std::nullopt);
    d.BasicLineX_Counter = 4;
    d.BasicLineY_Counter = 9;
    EXPECT_EQ(Debug_BasicLine_Limit(d), 9);
    d.Laser_Data_Counter = 12;
    EXPECT_EQ(Debug_Record_Limit(d), 12);
}

TEST(Debug_Text_Forms, PlainAndSignPadded) {
    EXPECT_EQ(Debug_Plain_Text(500.0f), "500");
    EXPECT_EQ(Debug_Sign_Padded_Text(500.0f), " 500");
    EXPECT_EQ(Debug_Sign_Padded_Text(-2.5f), "-2.5");
    EXPECT_EQ(Debug_Sign_Padded_Text(0.0f), " 0");
    // The casts select the int16_t form, as a bare 0 or -7 would be an int.
    EXPECT_EQ(Debug_Sign_Padded_Text(static_cast<int16_t>(0)), " 0");
    EXPECT_EQ(Debug_Sign_Padded_Text(static_cast<int16_t>(-7)), "-7");
    EXPECT_EQ(Debug_Plain_Text(static_cast<int16_t>(-7)), "-7");
    // Floats are shown with seven significant digits; more would expose the rounding of the stored
    // float.
    EXPECT_EQ(Debug_Plain_Text(1.0f / 3.0f), "0.3333333");
}

}  // namespace
}  // namespace marvok
