// The origin dialog's model: reading the two values, moving the origin with
// the data or alone, joining the first step to the origin again, and
// leaving the job whole when the move cannot be made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/edit_test_env.h"
#include "engine/reference_lines/reference_line_texts.h"
#include "numeric_input/origin_set_form.h"
#include "numeric_input/palette_test_env.h"
#include "support/fake_dialog_form.h"

namespace marvok {
namespace {

using testing::Edit_Env;
using testing::Fake_Dialog_Form;
using testing::Step;

constexpr int16_t Data_Moves = Origin_Set_Form_Model::Move_With_Origin;
constexpr int16_t Origin_Only = Origin_Set_Form_Model::Origin_Only;
constexpr int16_t Displacement = Origin_Set_Form_Model::By_Displacement;
constexpr int16_t Coordinates = Origin_Set_Form_Model::By_Coordinates;

Coordinates_Type P(float x, float y) { return {x, y}; }

// Everything an origin move may change.
struct Job_State {
    // Positions in the records and lines are relative to this origin. Moving it alone on the table
    // therefore changes the other values, while moving the data with it leaves them as they are.
    Coordinates_Type Origin;
    std::vector<Laser_Data_Type> Records;
    std::vector<Coordinates_Type> Lines;
    int16_t Counter, Target, Trace, Group_Counter;
    std::string Text_X, Text_Y;
    // Compares each member, floats exactly, so a refused or undone move must give back the very
    // same numbers and not merely close ones.
    bool operator==(const Job_State&) const = default;
};

struct Origin_Env : Edit_Env {
    Origin_Env() {
        D->Origin_mm = P(100, 100);
        D->BasicLineX_Counter = 2;
        D->BasicLineY_Counter = 1;
        D->BasicLine_mm[1] = P(50, 40);
        D->BasicLine_mm[2] = P(-20, 0);
        Parent.AutoBackUp = true;
        Parent.Timer_Enabled = true;
        Parent.TextBasicLineX = "50";
        Parent.TextBasicLineY = "40";
        Parent.Combo_ListIndex[Reference_Axis::X] = 1;
        Parent.Combo_ListIndex[Reference_Axis::Y] = 1;
    }
    // Steps laid end to end through the points given; the target on step
    // `target`, all drawn, a fresh undo ring.
    void Job(int16_t first_operation, const std::vector<Coordinates_Type>& points, int16_t target) {
        // Step i runs from point i - 1 to point i, so three points give two steps, kept at indices
        // 1 and 2. Only the first step takes the given operation; the rest are straight cuts.
        for (std::size_t i = 1; i < points.size(); ++i) {
            Laser_Data_Type r = Step(i == 1 ? first_operation : int16_t{Op_Straight_Cut}, points[i - 1], points[i]);
            r.ForwardingSpeed = static_cast<int16_t>(i);  // tells the steps apart
            D->Laser_Data[i] = r;
        }
        D->Laser_Data_Counter = D->Laser_Data_Trace_Point = static_cast<int16_t>(points.size() - 1);
        D->Laser_Data_Target_Point = target;
        // Comes last so that the undo ring starts from the finished job. Started earlier, its
        // first state would lack the steps, and undoing a move could not bring them back.
        Initialize_Undo_Data(*D, S);
    }
    Job_State State() const {
        // The end iterator is one past the counter, so the copy takes records 0 up to and
        // including the last step.
        Job_State j{D->Origin_mm, {D->Laser_Data.begin(), D->Laser_Data.begin() + D->Laser_Data_Counter + 1}, {},
                    D->Laser_Data_Counter, D->Laser_Data_Target_Point, D->Laser_Data_Trace_Point,
                    D->Laser_Data_Group_Counter, Parent.TextBasicLineX, Parent.TextBasicLineY};
        // Reads the whole table and not just the lines in use, so a write beyond the counters
        // shows up as a change as well.
        for (int k = 0; k <= Max_BasicLine; ++k) j.Lines.push_back(D->BasicLine_mm[static_cast<std::size_t>(k)]);
        return j;
    }
    // Opens the dialog, types the values, chooses the buttons and presses
    // OK. True when the dialog closed.
    bool OK(const std::string& x, const std::string& y, int16_t move, int16_t method) {
        // Builds a new model on each call, so whatever an earlier dialog left typed or chosen is
        // gone and only what was stored in the Definition carries over.
        Open();
        model->Set_XDisplacementCoordinates(x);
        model->Set_YDisplacementCoordinates(y);
        // Set after loading, since Form_Load puts the remembered choices into the buttons.
        model->optMove_Click(move);
        model->optDisplacementCoordinates_Click(method);
        return model->cmdOK_Click(form);
    }
    Origin_Set_Form_Model& Open() {
        // Replaces the former model; a reference returned by an earlier Open no longer holds.
        model = std::make_unique<Origin_Set_Form_Model>(*D, S);
        model->Form_Load(form);
        return *model;
    }
    int16_t Undo_Position() const { return D->Undo_Data_Alocation_Table_Counter; }
    Laser_Data_Type& At(int i) { return D->Laser_Data[static_cast<std::size_t>(i)]; }

    Fake_Dialog_Form form;
    std::unique_ptr<Origin_Set_Form_Model> model;
};

struct Origin : ::testing::Test, Origin_Env {};

// ---- Loading -----------------------------------------------------------------------

TEST_F(Origin, LoadsTheRememberedChoicesWithEmptyBoxesAndClearsTheResult) {
    D->Origin_MoveSet = 0;
    D->Origin_DisplacementCoordinatesSet = 1;
    // A result left over from an earlier dialog, which loading must clear; otherwise a cancelled
    // dialog could still look like a finished move.
    D->Dialog_Result_Flag = true;
    Job(Op_Straight_Cut, {P(0, 0), P(10, 0)}, 1);
    Open();
    EXPECT_EQ(model->optMove(), 0);
    EXPECT_EQ(model->optDisplacementCoordinates(), 1);
    EXPECT_TRUE(model->frameMoveSet_Enabled());
    EXPECT_EQ(model->frameDisplacementCoordinates_Caption(), "座標[㎜]");
    EXPECT_EQ(model->XDisplacementCoordinates(), "");
    EXPECT_FALSE(D->Dialog_Result_Flag);
    EXPECT_EQ(form.Caption, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  加工原点の設定");
    EXPECT_FALSE(model->Fixed_Enabled());
    // The caption follows the button at once, without loading the form again.
    model->optDisplacementCoordinates_Click(0);
    EXPECT_EQ(model->frameDisplacementCoordinates_Caption(), "変位[㎜]");
}

// ---- Reading the values -------------------------------------------------------------------

struct Unreadable_Case {
    const char* name;
    const char* x;
    const char* y;
    int16_t method;
    const char* position;
    const char* description;
};

class Origin_Unreadable : public ::testing::TestWithParam<Unreadable_Case>, public Origin_Env {};

TEST_P(Origin_Unreadable, IsReportedForItsBoxAndNothingMoves) {
    const Unreadable_Case& c = GetParam();
    Job(Op_Straight_Cut, {P(0, 0), P(10, 0)}, 1);
    D->Origin_MoveSet = 0;
    const Job_State before = State();
    const int16_t position = Undo_Position();
    // Queued before OK is pressed, because the message comes up inside that call.
    Messages.Expect("数値設定 ｴﾗｰ");
    EXPECT_FALSE(OK(c.x, c.y, Origin_Only, c.method));
    ASSERT_TRUE(Messages.All_Expected_Shown());
    EXPECT_NE(Messages.Shown[0].Text.find(std::string("場所  ") + c.position), std::string::npos);
    EXPECT_NE(Messages.Shown[0].Text.find(c.description), std::string::npos);
    EXPECT_FALSE(model->Closed());
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Undo_Position(), position);
    EXPECT_TRUE(D->Saved_Flag);
    // No wait for the automatic backup either: the values are read before anything that prepares a
    // change.
    EXPECT_TRUE(Data_Files.Calls.empty());
    EXPECT_EQ(D->Origin_MoveSet, 0);  // the choices wait for an OK that closes
}

// A blank counts as empty, and one good box does not save the other. 40000 is made of digits only,
// so it gets past the letter check and fails at the conversion instead.
INSTANTIATE_TEST_SUITE_P(
    Boxes, Origin_Unreadable,
    ::testing::Values(Unreadable_Case{"EmptyX", "", "5", Displacement, "変位(X)", "数値が設定されていません"},
                      Unreadable_Case{"EmptyYAbsolute", "5", " ", Coordinates, "座標(Y)", "数値が設定されていません"},
                      Unreadable_Case{"LetterInX", "1a", "5", Coordinates, "座標(X)", "数字以外の文字"},
                      Unreadable_Case{"YOutOfRange", "1", "40000", Displacement, "変位(Y)", "整数値に変換できない"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Nothing to move ---------------------------------------------------------------------

TEST_F(Origin, NoDisplacementMovesNothingButKeepsTheChoicesAndCloses) {
    Job(Op_Straight_Cut, {P(0, 0), P(10, 0)}, 1);
    D->Origin_MoveSet = 1;
    D->Origin_DisplacementCoordinatesSet = 0;
    // Both pairs come to a displacement of zero: typed as 0 and -0, or as the point (100, 100)
    // where the origin already is. The second also shows that a trailing decimal point can be
    // read.
    for (const auto& [x, y, method] : {std::tuple{"0", "-0", Displacement}, std::tuple{"100", "100.", Coordinates}}) {
        SCOPED_TRACE(x);
        const Job_State before = State();
        const int16_t position = Undo_Position();
        EXPECT_TRUE(OK(x, y, Data_Moves, method));
        EXPECT_TRUE(model->Closed());
        EXPECT_EQ(State(), before);
        // The dialog closes and stores the choices, yet the result stays false, because the flag
        // tells that something moved and not that OK was pressed.
        EXPECT_FALSE(D->Dialog_Result_Flag);
        EXPECT_TRUE(D->Saved_Flag);
        EXPECT_EQ(Undo_Position(), position);
        EXPECT_TRUE(Data_Files.Calls.empty());
        EXPECT_EQ(D->Origin_MoveSet, Data_Moves);
        EXPECT_EQ(D->Origin_DisplacementCoordinatesSet, method);
    }
}

// ---- Moving -------------------------------------------------------------------------------

TEST_F(Origin, DataMovingWithTheOriginChangesOnlyTheOrigin) {
    Job(Op_Straight_Cut, {P(0, 0), P(10, 0), P(10, 10)}, 2);
    // Taken before the move and changed in one field only, so the final comparison also proves
    // that steps, lines, target and side panel texts stay untouched.
    Job_State expected = State();
    // 100 + 12.5 and 100 - 5.
    expected.Origin = P(112.5f, 95);
    // Switched off beforehand, so that finding it on afterwards shows the move sets it from
    // AutoBackUp rather than leaving it alone.
    Parent.Timer_Enabled = false;
    EXPECT_TRUE(OK("12.5", "-5", Data_Moves, Displacement));
    EXPECT_EQ(State(), expected);
    EXPECT_TRUE(D->Dialog_Result_Flag);
    EXPECT_FALSE(D->Saved_Flag);
    EXPECT_EQ(Undo_Position(), 2);
    // The move waits for a running backup exactly once before the job changes.
    EXPECT_EQ(Data_Files.Calls, std::vector<std::string>{"Wait_AutoBackUp"});
    EXPECT_TRUE(Parent.Timer_Enabled);  // running again as AutoBackUp says
    EXPECT_EQ(D->Origin_MoveSet, Data_Moves);
}

TEST_F(Origin, OnlyTheOriginMovingShiftsTheDataBackAndAFirstMoveStartsAtTheOrigin) {
    Job(Op_Straight_Move, {P(5, 5), P(20, 10), P(30, 10)}, 2);
    // Gives the second step a centre, to show that centres are shifted along with the end points.
    At(2).Center_mm = P(1, 2);
    const Job_State before = State();
    EXPECT_TRUE(OK("10", "20", Origin_Only, Displacement));
    EXPECT_EQ(D->Origin_mm, P(110, 120));
    EXPECT_EQ(D->Laser_Data_Counter, 2);
    // A plain shift would give (5 - 10, 5 - 20) = (-5, -15). A first step that is itself a move is
    // instead made to start at the new origin, so no extra step is needed and the counter stays at
    // 2.
    EXPECT_EQ(At(1).Start_mm, P(0, 0));
    // The origin went by (10, 20), so the data goes back by as much: (20 - 10, 10 - 20).
    EXPECT_EQ(At(1).End_mm, P(10, -10));
    EXPECT_EQ(At(2).Start_mm, P(10, -10));
    EXPECT_EQ(At(2).End_mm, P(20, -10));
    EXPECT_EQ(At(2).Center_mm, P(-9, -18));
    // A radius is a length and not a place, so it must not be shifted.
    EXPECT_EQ(At(2).Radius_mm, before.Records[2].Radius_mm);
    // Line 0 is the origin itself; the others keep their place on the table.
    EXPECT_EQ(D->BasicLine_mm[0], P(0, 0));
    EXPECT_EQ(D->BasicLine_mm[1], P(40, 20));
    EXPECT_EQ(D->BasicLine_mm[2].X, -30.0f);
    EXPECT_EQ(D->BasicLine_mm[2].Y, 0.0f);  // beyond the Y lines' counter
    EXPECT_EQ(Parent.TextBasicLineX, "40");
    EXPECT_EQ(Parent.TextBasicLineY, "20");
    EXPECT_EQ(D->Laser_Data_Target_Point, 2);
    EXPECT_TRUE(D->Dialog_Result_Flag);
    EXPECT_FALSE(D->Saved_Flag);
}

// Targets before and after a step is put in front. A target on a step goes up by one with it,
// while 0, the origin itself, stays 0.
struct Join_Case {
    const char* name;
    int16_t target;
    int16_t expected_target;
};

class Origin_Join : public ::testing::TestWithParam<Join_Case>, public Origin_Env {};

TEST_P(Origin_Join, AMoveIsPutBeforeAnyOtherFirstStepAndTheTargetKeepsItsStep) {
    const Join_Case& c = GetParam();
    Job(Op_Straight_Cut, {P(5, 5), P(20, 10), P(30, 10)}, c.target);
    // Marks the step that will end up third, to show that whole records are moved up and not just
    // their positions.
    At(2).Selected = true;
    D->Selected_Flag = true;
    // Chooses different lines on the two axes, so that the base index {2, 1} expected below cannot
    // come from swapped axes.
    Parent.Combo_ListIndex[Reference_Axis::X] = 2;
    EXPECT_TRUE(OK("-5", "5", Origin_Only, Displacement));
    // Two steps of the job and the joining move.
    ASSERT_EQ(D->Laser_Data_Counter, 3);
    const Laser_Data_Type& move = At(1);
    EXPECT_EQ(move.Operation, Op_Straight_Move);
    EXPECT_EQ(move.Start_mm, P(0, 0));
    // The old first step began at (5, 5); with the origin gone by (-5, 5) that is (5 + 5, 5 - 5) =
    // (10, 0). The joining move must end exactly there.
    EXPECT_EQ(move.End_mm, P(10, 0));
    EXPECT_EQ(move.Base_Index.Base, (Index_Type{2, 1}));
    EXPECT_EQ(move.Base_Index.End, (Index_Type{-1, -1}));
    EXPECT_EQ(move.Sub_Operation.Sub_Base_Index.Base, (Index_Type{2, 1}));
    EXPECT_EQ(move.Option, Empty_Option);
    EXPECT_TRUE(move.Hide_DraftMode);
    EXPECT_EQ(move.ForwardingSpeed, 0);
    // The speed was used as a tag by Job, so 1 here proves that the former first step now stands
    // second; the new move carries 0.
    EXPECT_EQ(At(2).ForwardingSpeed, 1);
    EXPECT_EQ(At(2).Start_mm, P(10, 0));
    EXPECT_TRUE(At(3).Selected);  // the mark moved with its step
    EXPECT_EQ(D->Laser_Data_Target_Point, c.expected_target);
    // The target must not pass the trace point, so both have to move up together when a step is
    // put in.
    EXPECT_LE(D->Laser_Data_Target_Point, D->Laser_Data_Trace_Point);
    EXPECT_EQ(D->Laser_Data_Trace_Point, 3);
}

INSTANTIATE_TEST_SUITE_P(Targets, Origin_Join,
                         ::testing::Values(Join_Case{"OnTheOrigin", 0, 0}, Join_Case{"OnTheFirstStep", 1, 2},
                                           Join_Case{"OnTheLastStep", 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Origin, WithoutStepsTheChoiceIsDisabledAndTheLinesMoveWithTheOrigin) {
    D->Origin_MoveSet = 1;
    Open();
    EXPECT_FALSE(model->frameMoveSet_Enabled());
    const Job_State before = State();
    // Asks for the data to move along, a choice the disabled frame does not accept, so Origin_Only
    // remains in force.
    EXPECT_TRUE(OK("30", "40", Data_Moves, Displacement));
    EXPECT_EQ(model->optMove(), Origin_Only);  // a disabled button cannot be chosen
    // Even under Origin_Only the lines keep their values when there are no steps, which means they
    // travel with the origin on the table. Only the origin differs: (100 + 30, 100 + 40).
    Job_State expected = before;
    expected.Origin = P(130, 140);
    EXPECT_EQ(State(), expected);
    EXPECT_TRUE(D->Dialog_Result_Flag);
    EXPECT_EQ(D->Origin_MoveSet, Origin_Only);
}

TEST_F(Origin, InAbsoluteModeTheOriginBecomesTheTypedPoint) {
    // Neither value can be held exactly in single precision, so the difference and the sum made
    // from them may each be rounded.
    D->Origin_mm = P(100.1f, 33.3f);
    Job(Op_Straight_Move, {P(0, 0), P(10, 0)}, 1);
    EXPECT_TRUE(OK("250.7", "0.3", Origin_Only, Coordinates));
    // Single-precision sums of values near the old origin.
    EXPECT_NEAR(D->Origin_mm.X, 250.7f, 2e-5);
    // The error comes from the size of the old origin and not of the result: floats near 33.3 lie
    // about 3.8e-6 apart.
    EXPECT_NEAR(D->Origin_mm.Y, 0.3f, 5e-6);
    // The displacement is 250.7 - 100.1 = 150.6, and the data goes back by that much.
    EXPECT_NEAR(At(1).End_mm.X, 10.0f - 150.6f, 1e-4);
}

TEST_F(Origin, CancelStoresNothingAndOneUndoRestoresAWholeMove) {
    Job(Op_Straight_Cut, {P(5, 5), P(20, 10), P(30, 10)}, 2);
    D->Origin_MoveSet = 0;
    const Job_State before = State();
    Open();
    model->Set_XDisplacementCoordinates("7");
    model->Set_YDisplacementCoordinates("7");
    // Both buttons change the model only; the Definition takes the choices over when an OK closes
    // the dialog.
    model->optMove_Click(Origin_Only);
    model->optDisplacementCoordinates_Click(Coordinates);
    model->cmdCancel_Click(form);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(D->Origin_MoveSet, 0);
    EXPECT_EQ(D->Origin_DisplacementCoordinatesSet, 0);
    EXPECT_FALSE(D->Dialog_Result_Flag);

    // This move changes the origin, the lines and the steps and also puts a joining step in front,
    // so it covers what one undo has to take back together.
    EXPECT_TRUE(OK("-5", "5", Origin_Only, Displacement));
    ASSERT_EQ(D->Laser_Data_Counter, 3);
    // A single call must be enough. If the shift and the inserted step were recorded apart, the
    // job would come back only halfway.
    Undo(*D, S, 0);
    Job_State restored = State();
    restored.Text_X = before.Text_X;  // the side panel is the main window's to refill
    restored.Text_Y = before.Text_Y;
    EXPECT_EQ(restored, before);
}

// ---- A move that would leave the job broken ---------------------------------------------

TEST_F(Origin, ARefusedJoiningMovePutsEverythingBackAndASecondOKShiftsNothingTwice) {
    std::vector<Coordinates_Type> points;
    // One point more than the limit gives exactly Max_Laser_Data steps, so there is no room for a
    // joining move. The remainder keeps the coordinates between 0 and 99, far from any range
    // limit.
    for (int i = 0; i <= Max_Laser_Data; ++i) points.push_back(P(static_cast<float>(i % 100), 0));
    Job(Op_Straight_Cut, points, 1500);
    At(7).Selected = true;
    Parent.Timer_Enabled = true;
    const Job_State before = State();
    const int16_t position = Undo_Position();
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // The dialog is opened once only: the second OK runs on the same model and job, so a shift
        // left over from the first would be doubled and show in the comparison.
        if (attempt == 0) Open();
        model->Set_XDisplacementCoordinates("10");
        model->Set_YDisplacementCoordinates("0");
        model->optMove_Click(Origin_Only);
        // The first step is a cut, so it needs a joining move in front of it, and the full table
        // makes that fail.
        Messages.Expect("ﾃﾞｰﾀの設定数に関する警告");
        EXPECT_FALSE(model->cmdOK_Click(form));
        EXPECT_TRUE(Messages.All_Expected_Shown());
        EXPECT_FALSE(model->Closed());
        EXPECT_TRUE(State() == before);
        EXPECT_FALSE(D->Dialog_Result_Flag);
        EXPECT_TRUE(D->Saved_Flag);
        // The refused attempt may not use up an undo position, or the next undo would seem to do
        // nothing.
        EXPECT_EQ(Undo_Position(), position);
        // A refusal has to leave the backup timer running as well.
        EXPECT_TRUE(Parent.Timer_Enabled);
        EXPECT_EQ(D->Origin_MoveSet, 1);
    }
}

struct Range_Case {
    const char* name;
    const char* x;
    int16_t move;
    const char* position;
};

class Origin_Range : public ::testing::TestWithParam<Range_Case>, public Origin_Env {};

TEST_P(Origin_Range, AMoveTakingAValueBeyondWhatAJobFileCarriesIsRefused) {
    const Range_Case& c = GetParam();
    D->Origin_mm = P(30000, 0);
    D->BasicLine_mm[1] = P(-100, 40);
    // This line is the one reported as 補助線1, although its index is 2.
    D->BasicLine_mm[2] = P(-32000, 0);
    Job(Op_Straight_Move, {P(0, 0), P(10, 0)}, 1);
    At(1).End_mm = P(2000, 0);  // reached by the data kept in place when the origin goes to -2767
    const Job_State before = State();
    Messages.Expect("数値設定 ｴﾗｰ");
    EXPECT_FALSE(OK(c.x, "0", c.move, Displacement));
    ASSERT_TRUE(Messages.All_Expected_Shown());
    EXPECT_NE(Messages.Shown[0].Text.find(std::string("場所  ") + c.position), std::string::npos)
        << Messages.Shown[0].Text;
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(D->Dialog_Result_Flag);
    EXPECT_TRUE(Data_Files.Calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Values, Origin_Range,
    ::testing::Values(Range_Case{"TheOriginItself", "3000", Data_Moves, "加工原点"},
                      Range_Case{"ALineKeptInPlace", "1000", Origin_Only, "補助線1(X)"},
                      Range_Case{"AStepKeptInPlace", "-32767", Origin_Only, "ﾃﾞｰﾀ番号1の終点"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The palette after the origin moved alone -----------------------------------------------

struct Base_Case {
    const char* name;
    int16_t chosen_x_line;
};

class Origin_Palette : public ::testing::TestWithParam<Base_Case>, public testing::Palette_Env {
protected:
    Origin_Palette() {
        palette.Set_ComboOperation_ListIndex(Op_Straight_Cut);
        Preset_Numerical_Input_At_Startup(palette);
    }
    // The X of the palette's start row as the engine reads it back.
    float Start_X() { return Change_NumericalInputFormTextBasicLine_To_Single(d(), env.S, "X", NifStart_Index); }
};

TEST_P(Origin_Palette, MeasuresFromTheChosenLinesNewPlaceAndShowsTheTargetAfresh) {
    const Base_Case& c = GetParam();
    Definition& d = this->d();
    d.BasicLine_mm[1] = P(250, 0);
    // A reference into the table, so it shows the moved values after OK. It still names the same
    // step then, because a first step that is a move gets none put before it.
    Laser_Data_Type& step = d.Laser_Data[1];
    step = Step(Op_Straight_Move, P(0, 0), P(300, 20));
    step.Base_Index = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
    d.Laser_Data_Counter = d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point = 1;
    // The side panel as choosing the line left it.
    const float chosen = d.BasicLine_mm[static_cast<std::size_t>(c.chosen_x_line)].X;
    env.Parent.Combo_ListIndex[Reference_Axis::X] = c.chosen_x_line;
    env.Parent.TextBasicLineX = General_Number(chosen);
    // Set by hand because no combo is clicked here; it must match the chosen line for the
    // palette's values to be read back rightly.
    d.BasicLine_Base_mm.X = chosen;
    palette.CoordinatesSupport(d.Laser_Data_Target_Point, "");
    // The step's end reads as 300 whichever line is chosen, so both cases start out equal.
    ASSERT_EQ(Start_X(), 300.0f);

    Fake_Dialog_Form form;
    Origin_Set_Form_Model model(d, env.S);
    model.Form_Load(form);
    model.Set_XDisplacementCoordinates("50");
    model.Set_YDisplacementCoordinates("0");
    model.optMove_Click(Origin_Only);
    ASSERT_TRUE(model.cmdOK_Click(form));
    ASSERT_EQ(step.End_mm.X, 250.0f);
    EXPECT_EQ(d.BasicLine_Base_mm.X, d.BasicLine_mm[static_cast<std::size_t>(c.chosen_x_line)].X);
    // Read before the palette is told to show the target again, so OK itself must have brought it
    // up to date: 300 - 50 = 250.
    EXPECT_EQ(Start_X(), 250.0f);
    // Showing the target once more must give the same value, not shift it a second time.
    palette.CoordinatesSupport(d.Laser_Data_Target_Point, "");
    EXPECT_EQ(Start_X(), 250.0f);
}

INSTANTIATE_TEST_SUITE_P(Lines, Origin_Palette,
                         ::testing::Values(Base_Case{"TheOrigin", 0}, Base_Case{"TheCentreLineAt250", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marvok
