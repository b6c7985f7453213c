#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/numbers/number_format.h"
#include "engine/basic_line_test_env.h"
#include "engine/nc/nc_program_builder.h"
#include "engine/reference_lines/basic_line_deletion.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::Line_Env;
using testing::Lined_Step;
using testing::P;
using Names = std::vector<std::string>;

struct Line_Delete : ::testing::Test {
    Line_Env env;
    Definition& d = env.d();

    void SetUp() override { env.X_Lines({10.0f, 20.0f, 30.0f}); }  // lines 2, 3, 4
    void Choose(int16_t line) { env.Window.Set_ComboBasicLine_ListIndex(Reference_Axis::X, line); }
    void Expect_Lists(const Names& names) {
        EXPECT_EQ(env.Window.Combo_Items[Reference_Axis::X], names);
        for (int16_t row = 0; row < 4; ++row) EXPECT_EQ(env.Palette.Lists(Reference_Axis::X, row), names) << row;
    }
};

TEST_F(Line_Delete, AnUnusedLineGoesWithoutAQuestionAndTheHigherLinesMoveDown) {
    // Step 1 is measured from line 4 only.
    env.Job({Lined_Step(Op_Straight_Cut, P(30, 0), P(35, 0), 4, 4)});
    const int16_t position = d.Undo_Data_Alocation_Table_Counter;
    Choose(3);
    Delete_BasicLine(d, env.S, Reference_Axis::X);

    EXPECT_EQ(d.BasicLineX_Counter, 3);
    EXPECT_EQ(d.BasicLine_mm[2].X, 10.0f);
    EXPECT_EQ(d.BasicLine_mm[3].X, 30.0f);  // old line 4, now "補助線2"
    Expect_Lists({"加工原点", "中心線", "補助線1", "補助線2"});
    EXPECT_EQ(env.At(1).Base_Index.Start.X, 3);
    EXPECT_EQ(env.At(1).Sub_Operation.Sub_Base_Index.End.X, 3);
    EXPECT_EQ(env.At(1).Start_mm, P(30, 0));
    EXPECT_EQ(d.BasicLineX_Index, 0);  // the origin line is chosen afterwards
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, position + 1);
    EXPECT_TRUE(env.Messages.Shown.empty());
    // The Y axis is untouched.
    EXPECT_EQ(env.At(1).Base_Index.Start.Y, 0);
}

TEST_F(Line_Delete, ALineAStepIsMeasuredFromAsksAndYesReBasesTheStepOntoTheOrigin) {
    env.Job({Lined_Step(Op_Straight_Cut, P(20, 0), P(30, 0), 3, 4, 3)});
    Choose(3);
    env.Messages.Expect("補助線の削除", Message_Answer::Yes);
    Delete_BasicLine(d, env.S, Reference_Axis::X);

    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    const Message_Box_Request& box = env.Messages.Shown[0];
    EXPECT_EQ(box.Title, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  補助線の削除");
    EXPECT_EQ(box.Text,
              "補助線2は、幾つかのﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの基準線として使用されています。\r\n"
              "補助線2を削除した場合、これらのﾃﾞｰﾀの基準線は加工原点となります。\r\n\r\n"
              "X座標の補助線2を削除しますか？");
    EXPECT_EQ(box.Buttons, Message_Buttons::Yes_No);
    EXPECT_EQ(box.Default_Button, Message_Answer::Yes);
    const Laser_Data_Type& step = env.At(1);
    EXPECT_EQ(step.Base_Index.Start.X, -1);
    EXPECT_EQ(step.Base_Index.Base.X, 0);
    EXPECT_EQ(step.Base_Index.End.X, 3);  // old line 4 renumbered
    EXPECT_EQ(step.Sub_Operation.Sub_Base_Index, step.Base_Index);
    EXPECT_EQ(step.Start_mm, P(20, 0));
    EXPECT_EQ(d.BasicLineX_Counter, 3);
}

TEST_F(Line_Delete, NoLeavesEverythingAsItWas) {
    env.Job({Lined_Step(Op_Straight_Cut, P(20, 0), P(30, 0), 3, 4, 3)});
    Choose(3);
    const testing::Whole_Job before = testing::Whole_Job::Of(d);
    const int16_t position = d.Undo_Data_Alocation_Table_Counter;
    env.Messages.Expect("補助線の削除", Message_Answer::No);
    Delete_BasicLine(d, env.S, Reference_Axis::X);
    EXPECT_EQ(testing::Whole_Job::Of(d), before);
    EXPECT_EQ(d.BasicLineX_Counter, 4);
    Expect_Lists({"加工原点", "中心線", "補助線1", "補助線2", "補助線3"});
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, position);
}

TEST_F(Line_Delete, ABaseLineWhosePointsAllNameOtherLinesIsNotInUse) {
    env.Job({Lined_Step(Op_Straight_Cut, P(20, 0), P(30, 0), 2, 4, 3)});
    Choose(3);
    Delete_BasicLine(d, env.S, Reference_Axis::X);  // no question
    EXPECT_EQ(d.BasicLineX_Counter, 3);
    // The base falls back to the origin line rather than name old line 4.
    EXPECT_EQ(env.At(1).Base_Index.Base.X, 0);
    EXPECT_EQ(env.At(1).Base_Index.Start.X, 2);
    EXPECT_EQ(env.At(1).Base_Index.End.X, 3);
    EXPECT_EQ(env.At(1).Start_mm, P(20, 0));
}

TEST_F(Line_Delete, TheHighestLineLeavesNoShownMarkBehind) {
    env.Job({});
    Choose(4);
    ASSERT_TRUE(d.BasicLine_Attribute[4].X);
    Delete_BasicLine(d, env.S, Reference_Axis::X);
    EXPECT_EQ(d.BasicLineX_Counter, 3);
    EXPECT_FALSE(d.BasicLine_Attribute[4].X);
}

TEST_F(Line_Delete, TheOriginAndTheCentreLineAreRefused) {
    env.Job({});
    for (int16_t line : {0, 1}) {
        Choose(line);
        env.Expect_Programming_Error();
        Delete_BasicLine(d, env.S, Reference_Axis::X);
        EXPECT_NE(env.Programming_Error_Text().find("加工原点/中心線を削除しようとした"), std::string::npos);
        EXPECT_EQ(d.BasicLineX_Counter, 4);
    }
}

// ---- Typed code and reference text measured from the line ------------------------------

// Job files and generated jobs carry typed steps whose base is a line. They
// stand where the tool stands, no point of theirs is measured from it, and
// they fall back to the origin line like any other step.
struct Typed_Case {
    const char* Name;
    int16_t Operation;
};

class Line_Delete_Typed : public Line_Delete, public ::testing::WithParamInterface<Typed_Case> {};

TEST_P(Line_Delete_Typed, TheStepFallsBackToTheOriginAndTheLineGoes) {
    Laser_Data_Type step = Lined_Step(GetParam().Operation, P(20, 0), P(20, 0), -1, -1, 3);
    step.CodeDirectInput = GetParam().Operation == Op_Code_Direct;
    step.CodeDirectStrings = step.CodeDirectInput ? "M08;" : "";
    step.ReferenceDirectInput = GetParam().Operation == Op_Reference;
    step.ReferenceDirectStrings = step.ReferenceDirectInput ? "PART" : "";
    env.Job({Lined_Step(Op_Straight_Move, P(0, 0), P(20, 0), -1, -1), step});
    Choose(3);
    Delete_BasicLine(d, env.S, Reference_Axis::X);  // no question, no programming error

    EXPECT_TRUE(env.Messages.Shown.empty());
    EXPECT_EQ(d.BasicLineX_Counter, 3);
    EXPECT_EQ(d.BasicLine_mm[3].X, 30.0f);
    EXPECT_EQ(env.At(2).Base_Index.Base.X, 0);
    EXPECT_EQ(env.At(2).Sub_Operation.Sub_Base_Index.Base.X, 0);
    EXPECT_EQ(env.At(2).Start_mm, P(20, 0));
    EXPECT_EQ(d.BasicLineX_Index, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Line_Delete_Typed,
                         ::testing::Values(Typed_Case{"TypedCode", Op_Code_Direct},
                                           Typed_Case{"ReferenceText", Op_Reference}),
                         testing::Case_Names());

// ---- The palette after the chosen line is deleted ----------------------------------------

// X lines 20 (line 2) and 60 (line 3) on an empty job. A cut is typed with
// its end X measured from one line; then a line is chosen and deleted. The
// palette's numbers are measured from the origin line afterwards, and its
// start point is still where the job ends.
struct Chosen_Case {
    const char* Name;
    int16_t Measured_From;  // the line chosen while the first cut is typed
    const char* End_X;      // the first cut's end X as typed
    float Job_End_X;        // where the first cut ends
    int16_t Deleted;        // the line chosen and deleted
    bool In_Use;            // the first cut is measured from it: asked
};

class Chosen_Line_Delete : public ::testing::TestWithParam<Chosen_Case> {
protected:
    Line_Env env;
    Definition& d = env.d();

    void Choose(int16_t line) { env.Window.Set_ComboBasicLine_ListIndex(Reference_Axis::X, line); }
    void Cut_To(const char* x) {
        env.X(NifEnd_Index, x);
        env.Y(NifEnd_Index, "0");
        env.Palette_Model.cmdOK_Click();
    }
};

TEST_P(Chosen_Line_Delete, TheNextStepStartsWhereTheJobEnds) {
    const Chosen_Case& c = GetParam();
    env.X_Lines({20.0f, 60.0f});
    env.Job({});
    int16_t origin = 0;
    env.Numerical_Input.CoordinatesSupport(origin, "");
    Choose(c.Measured_From);
    Cut_To(c.End_X);
    ASSERT_EQ(d.Laser_Data_Counter, 1);
    ASSERT_EQ(env.At(1).End_mm, P(c.Job_End_X, 0));

    Choose(c.Deleted);
    if (c.In_Use) env.Messages.Expect("補助線の削除", Message_Answer::Yes);
    Delete_BasicLine(d, env.S, Reference_Axis::X);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_EQ(d.BasicLineX_Counter, 2);
    EXPECT_EQ(d.BasicLineX_Index, 0);
    EXPECT_EQ(d.BasicLine_Base_mm.X, 0.0f);
    EXPECT_EQ(env.X_Text(NifStart_Index), General_Number(c.Job_End_X));
    EXPECT_EQ(env.Y_Text(NifStart_Index), "0");

    Cut_To("80");
    ASSERT_EQ(d.Laser_Data_Counter, 2);
    EXPECT_EQ(env.At(2).Operation, Op_Straight_Cut);
    EXPECT_EQ(env.At(2).Start_mm, env.At(1).End_mm);
    EXPECT_EQ(env.At(2).End_mm, P(80, 0));
    // The program cuts on from where the first cut ended: no move between.
    const NC_Program program = Build_NC_Program(d, env.S);
    ASSERT_TRUE(program.Converted);
    EXPECT_EQ(program.Text.find("G00"), std::string::npos) << program.Text;
    EXPECT_NE(program.Text.find("G01X" + General_Number(c.Job_End_X) + ".Y0.;\r\nG01X80.Y0.;"), std::string::npos)
        << program.Text;
}

INSTANTIATE_TEST_SUITE_P(Lines, Chosen_Line_Delete,
                         ::testing::Values(Chosen_Case{"AMiddleLineInUse", 2, "10", 30.0f, 2, true},
                                           Chosen_Case{"TheHighestLineInUse", 3, "10", 70.0f, 3, true},
                                           Chosen_Case{"ALineNotInUse", 0, "30", 30.0f, 2, false}),
                         testing::Case_Names());

}  // namespace
}  // namespace marvok
