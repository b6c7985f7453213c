// The palette brought into line with the step being edited, and the texts
// it writes for each operation.
#include <gtest/gtest.h>

#include <vector>

#include "common/numbers/number_texts.h"
#include "numeric_input/palette_test_env.h"

namespace marvok {
namespace {

using testing::Palette_Env;

// Checks what CoordinatesSupport writes into the palette when the step being edited changes: the
// coordinate rows, the operation and option lists, the feed speed and the laser position. The
// fixtures set up a job in the shared Definition, Refill makes one element the target and runs the
// refill, and the tests read the result back through X and Y. The insert kind runs on the bare
// Refresh fixture, while Refill_Job and Long_Hole_Rows add steps and switch to the modify kind.
// The last test installs a parent window that calls the refill again from inside it and checks the
// order of the nested calls.
constexpr Index_Type No_Line{-1, -1};
// Index 0 is a real line, the 加工原点, so a point without a line needs -1. Its row then shows a plain
// number measured from the current BasicLine_Base_mm.
constexpr Base_Index_Type No_Lines{No_Line, No_Line, No_Line, No_Line, No_Line};

// The constructor chooses the operation before it runs the startup preset, and the preset does a
// refill of its own, so the rows are not blank when a test begins. The palette stays in the insert
// kind until Kind is called.
struct Refresh : ::testing::Test, Palette_Env {
    Refresh() {
        palette.Set_ComboOperation_ListIndex(Op_Straight_Cut);
        Preset_Numerical_Input_At_Startup(palette);
    }
    // Steps count from 1. Element 0 is the origin element that stands before the first step, and
    // it is the target of an empty job.
    Laser_Data_Type& Step(int i) { return d().Laser_Data[static_cast<std::size_t>(i)]; }
    // The target is stored in the Definition as well as passed on, because a parent window that
    // re-enters the refill reads it from there.
    void Refill(int16_t t, const std::string& called_by = "") {
        d().Laser_Data_Target_Point = t;
        palette.CoordinatesSupport(d().Laser_Data_Target_Point, called_by);
    }
    // Switches the kind without a refill of its own.
    void Kind(int16_t kind) {
        // With this flag down a refill returns without touching the palette. It has to go up again
        // afterwards, or the Refill calls of the test would do nothing.
        d().Marvok_Initialized_Flag = false;
        palette.Set_ComboEdit_ListIndex(kind);
        d().Marvok_Initialized_Flag = true;
    }
    void Set_X(int16_t row, const std::string& text) { palette.Set_Coordinate_Text(Reference_Axis::X, row, text); }
    void Set_Y(int16_t row, const std::string& text) { palette.Set_Coordinate_Text(Reference_Axis::Y, row, text); }
};

// ---- Insert kind ---------------------------------------------------------------------

TEST_F(Refresh, InsertProposesTheTargetsEndAsStartAndCentres) {
    d().BasicLine_mm[1] = {100.0f, 0.0f};
    Step(0).End_mm = {105.0f, -6.5f};
    Step(0).Base_Index.End = {1, 0};
    // A leftover end text, there to show that an insert refill empties row 1 while it fills the
    // start and the centres.
    Set_X(NifEnd_Index, "7");
    Refill(0);  // the empty job's origin element
    EXPECT_EQ(X(0), "中心線+5");
    EXPECT_EQ(Y(0), "加工原点-6.5");
    EXPECT_EQ(X(1), "");
    EXPECT_EQ(Y(1), "");
    EXPECT_EQ(X(2), "中心線+5");
    EXPECT_EQ(Y(3), "加工原点-6.5");

    d().Laser_Data_Counter = 1;
    Step(1).End_mm = {42.5f, 7.25f};
    Step(1).Base_Index.End = No_Line;
    // The end now has no line, so the text is its distance from the base: 42.5 - 30 = 12.5 for X
    // and 7.25 - 0 = 7.25 for Y.
    d().BasicLine_Base_mm = {30.0f, 0.0f};
    // This flag holds the centre rows. The start row follows the new target, but rows 2 and 3 keep
    // the text of the first refill.
    env.Parent.CircleCenter_NotChange_Support = true;
    Refill(1);
    EXPECT_EQ(X(0), "12.5");
    EXPECT_EQ(Y(0), "7.25");
    EXPECT_EQ(X(2), "中心線+5");  // the centre typed before stays
    EXPECT_EQ(X(3), "中心線+5");
}

TEST_F(Refresh, AReferenceLineChangeKeepsPlainNumbersAtTheirPosition) {
    // The base has moved from 30 to 50. A plain 12.5 meant position 42.5, and seen from 50 that is
    // -7.5. A text that names its line does not depend on the base and must stay as typed.
    d().BasicLine_Selected_mm.X = 30.0f;
    d().BasicLine_Base_mm.X = 50.0f;
    Set_X(0, "12.5");
    Set_X(1, "中心線+10");
    Set_X(2, "");
    Set_X(3, "12a");
    // Y row 0 and X row 4 hold plain numbers as well. They show that a call for X leaves the other
    // axis alone and does not convert row 4.
    Set_Y(0, "4");
    Set_X(4, "8");
    Refill(0, "X");
    EXPECT_EQ(X(0), "-7.5");
    EXPECT_EQ(X(1), "中心線+10");
    EXPECT_EQ(X(2), "");
    EXPECT_EQ(X(3), "12a");  // left for OK to report
    EXPECT_EQ(Y(0), "4");
    EXPECT_EQ(X(4), "8");
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST_F(Refresh, AnUnknownCallerIsAProgrammingErrorWithoutTheCommonEnd) {
    // Row NifCoordinates_Index is written at the common end of the refill, so finding the text
    // unchanged proves that the error left the method before that point.
    Set_X(NifCoordinates_Index, "keep");
    Expect_Programming_Error();
    Refill(0, "Z");
    EXPECT_NE(Last_Error_Text().find("numerical_input_form:CoordinatesSupport (01)"), std::string::npos);
    EXPECT_NE(Last_Error_Text().find("called_by_ComboBasicLineX_Clickの設定 (Z)"), std::string::npos);
    EXPECT_EQ(X(NifCoordinates_Index), "keep");
}

TEST_F(Refresh, NothingChangesBeforeTheMainWindowIsInitialised) {
    d().Marvok_Initialized_Flag = false;
    Step(0).End_mm = {5.0f, 5.0f};
    Set_X(NifEnd_Index, "3");
    // The laser position is taken before the call, since it must come through unchanged along with
    // the rows.
    const std::string laser = coordinates.XLaserPosition();
    EXPECT_EQ(X(0), "加工原点");  // the preset's own refill
    Refill(0);
    EXPECT_EQ(X(0), "加工原点");
    EXPECT_EQ(X(NifEnd_Index), "3");
    EXPECT_EQ(coordinates.XLaserPosition(), laser);
}

// ---- Other kinds ------------------------------------------------------------------------

struct Refill_Job : Refresh {
    Refill_Job() {
        d().Laser_Data_Counter = 3;
        d().BasicLine_mm[1] = {100.0f, 50.0f};
        // Step 1 shapes the group of steps 1-2; step 3 stands alone.
        for (int i = 1; i <= 3; ++i) {
            Step(i).Start_mm = {static_cast<float>(10 * i), 1.0f};
            Step(i).End_mm = {static_cast<float>(10 * i + 5), 2.0f};
            Step(i).Base_Index = No_Lines;
            Step(i).Sub_Operation.Sub_Base_Index = No_Lines;
        }
        Step(1).Operation = Op_Straight_Cut;
        Step(1).Sub_Operation.Sub_Operation_Code = Op_Straight_Cut;
        Step(1).Sub_Operation.Sub_Option_Code = {{2, 39, 1}};
        Step(1).Sub_Operation.Sub_Base_Index.Base = {1, 0};
        Step(1).Sub_Operation.Sub_Base_Index.Start = {1, -1};
        Step(1).ForwardingSpeed = 1500;
        Step(2).Operation = Op_Straight_Move;
        Step(2).Option = {{1, 3, -1}};
        Step(2).Base_Index.Base = {0, 1};
        Step(2).Sub_Operation.Sub_Operation_Code = Op_Straight_Cut;
        // The pointer is an offset back to the step that holds the shape: 2 + (-1) = 1.
        Step(2).Sub_Operation.Displacement_Pointer = -1;
        Step(3).Operation = Op_Straight_Cut;
        Step(3).Sub_Operation.Sub_Operation_Code = Op_Straight_Cut;
        Step(3).ForwardingSpeed = 0;
        Kind(Edit_Modify);
    }
};

TEST_F(Refill_Job, GroupModeShowsTheShapeStep) {
    // A speed typed earlier, so that 1500 in the box can only have come from the refill.
    options.Set_TextForwardingSpeed(Op_Straight_Cut, "77");
    Refill(2);
    EXPECT_EQ(palette.ComboOperation_ListIndex(), Op_Straight_Cut);
    EXPECT_EQ(env.Parent.Combo_ListIndex[Reference_Axis::X], 1);
    EXPECT_EQ(env.Parent.Combo_ListIndex[Reference_Axis::Y], 0);
    EXPECT_EQ(options.ListIndex(3), 2);
    EXPECT_EQ(options.ListIndex(4), 39);
    EXPECT_EQ(options.ListIndex(5), 1);
    EXPECT_EQ(options.TextForwardingSpeed(Op_Straight_Cut), "1500");
    EXPECT_EQ(X(0), "中心線-90");  // step 1's start, from its own line
    EXPECT_EQ(Y(0), "1");
    EXPECT_EQ(X(1), "15");
    // Row 7 and the laser position show where the target itself ends.
    EXPECT_EQ(X(NifCoordinates_Index), "25");
    EXPECT_EQ(Y(NifCoordinates_Index), "2");
    EXPECT_EQ(coordinates.XLaserPosition(), Numerical_To_String(25.0f));
    EXPECT_EQ(coordinates.YLaserPosition(), Numerical_To_String(2.0f));
}

TEST_F(Refill_Job, SingleStepModeShowsTheStepItself) {
    // Code 0 turns group mode off for the modify kind. The refill then stays on step 2 and does
    // not follow its pointer to step 1.
    d().EditGroup_code[Edit_Modify] = 0;
    Refill(2);
    EXPECT_EQ(palette.ComboOperation_ListIndex(), Op_Straight_Move);
    EXPECT_EQ(env.Parent.Combo_ListIndex[Reference_Axis::X], 0);
    EXPECT_EQ(env.Parent.Combo_ListIndex[Reference_Axis::Y], 1);
    EXPECT_EQ(options.ListIndex(0), 1);
    EXPECT_EQ(options.ListIndex(1), 3);
    EXPECT_EQ(options.ListIndex(2), -1);  // the hidden slot is not written
    EXPECT_EQ(X(0), "20");
}

// A speed of 0 is shown as an empty text, not as "0", and it must also clear what the box held.
// The refill for step 1 shows that a real speed comes back afterwards.
TEST_F(Refill_Job, FeedSpeedZeroShowsAnEmptyBox) {
    options.Set_TextForwardingSpeed(Op_Straight_Cut, "500");
    Refill(3);
    EXPECT_EQ(options.TextForwardingSpeed(Op_Straight_Cut), "");
    Refill(1);
    EXPECT_EQ(options.TextForwardingSpeed(Op_Straight_Cut), "1500");
}

TEST_F(Refill_Job, AnOptionCodeTheListDoesNotHoldShowsNoChoice) {
    // None of these three codes is an entry of its list. Each slot falls to -1 with no message,
    // unlike an unknown start side of a long hole, which is a programming error.
    Step(1).Sub_Operation.Sub_Option_Code = {{3, 40, -7}};
    options.Set_ListIndex(3, 1);
    Refill(1);
    EXPECT_EQ(options.ListIndex(3), -1);
    EXPECT_EQ(options.ListIndex(4), -1);
    EXPECT_EQ(options.ListIndex(5), -1);
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST_F(Refill_Job, CirclesShowTheDiameterAndArcsTheRadius) {
    Step(3).Operation = Op_Circle;
    Step(3).Center_mm = {100.0f, 50.0f};
    Step(3).Base_Index.Center1 = {1, 1};
    // A circle shows twice the stored radius, 2 * 5 = 10, whereas the arc further down shows its
    // 7.5 as stored.
    Step(3).Radius_mm = 5.0f;
    d().EditGroup_code[Edit_Modify] = 0;
    Refill(3);
    EXPECT_EQ(X(NifDiameter_Index), "10");
    EXPECT_EQ(X(NifCenter1_Index), "100");  // shown from its shape's lines: none
    Step(3).Sub_Operation.Sub_Base_Index.Center1 = {1, 1};
    Refill(3);
    EXPECT_EQ(X(NifCenter1_Index), "中心線");
    EXPECT_EQ(Y(NifCenter1_Index), "中心線");

    Step(3).Operation = Op_Arc_CW;
    Step(3).Radius_mm = 7.5f;
    Refill(3);
    EXPECT_EQ(X(NifRadius_Index), "7.5");
    EXPECT_EQ(palette.ComboOperation_ListIndex(), Op_Arc_CW);
}

TEST_F(Refill_Job, TypedCodeShowsItsTextAndItsPoint) {
    Step(3).Operation = Op_Straight_Move;
    Step(3).CodeDirectInput = true;
    // The leading and the double blanks are deliberate: the text has to reach the row exactly as
    // it is stored.
    Step(3).CodeDirectStrings = " G04  X1.5 ;";
    Step(3).Start_mm = {112.5f, 4.0f};
    Step(3).Sub_Operation.Sub_Base_Index.Start = {1, -1};
    d().EditGroup_code[Edit_Modify] = 0;
    options.Set_ListIndex(0, 2);
    Refill(3);
    EXPECT_EQ(palette.ComboOperation_ListIndex(), Op_Code_Direct);
    EXPECT_EQ(X(NifCodeReferenceDirect_Index), " G04  X1.5 ;");
    // Row 0 holds the point the modify and the insert take for the step.
    EXPECT_EQ(X(NifStart_Index), "中心線+12.5");
    EXPECT_EQ(Y(NifStart_Index), "4");
    EXPECT_EQ(options.ListIndex(0), 2);  // the option palette keeps its state

    // CodeDirectInput is still set here, so this also fixes the precedence: with both flags up the
    // step is shown as a reference text.
    Step(3).ReferenceDirectInput = true;
    Step(3).ReferenceDirectStrings = "(ﾘﾌｧﾚﾝｽ)";
    Refill(3);
    EXPECT_EQ(palette.ComboOperation_ListIndex(), Op_Reference);
    EXPECT_EQ(X(NifCodeReferenceDirect_Index), "(ﾘﾌｧﾚﾝｽ)");
}

TEST_F(Refill_Job, ALongHoleOutsideGroupModeIsAProgrammingErrorWithoutTheCommonEnd) {
    Step(3).Operation = Op_Long_Hole;
    d().EditGroup_code[Edit_Modify] = 0;
    Set_X(NifCoordinates_Index, "keep");
    const std::string laser = coordinates.XLaserPosition();
    Expect_Programming_Error();
    Refill(3);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_NE(Last_Error_Text().find("numerical_input_form:CoordinatesSupport (05)"), std::string::npos);
    EXPECT_EQ(X(NifCoordinates_Index), "keep");
    EXPECT_EQ(coordinates.XLaserPosition(), laser);
}

// ---- Long hole rows --------------------------------------------------------------------

struct Long_Hole_Case {
    // Also used as the option code in the second slot of the group's first step.
    int16_t Start_Side;
    int Row2, Row3, Row0, Row1;  // X of centre 1, centre 2, start, end
};

// X values encode step and point: 10 * i + 1 is a start, + 2 an end and + 3 a centre, so 123 is
// the centre of step 12. Steps 10 to 13 form the long hole as arc, line, arc, line, and each
// points back to step 10, which holds the radius and the options.
class Long_Hole_Rows : public Refresh, public ::testing::WithParamInterface<Long_Hole_Case> {
protected:
    Long_Hole_Rows() {
        d().Laser_Data_Counter = 14;
        for (int i = 1; i <= 14; ++i) {
            Step(i).Start_mm = {static_cast<float>(10 * i + 1), 0.0f};
            Step(i).End_mm = {static_cast<float>(10 * i + 2), 0.0f};
            Step(i).Center_mm = {static_cast<float>(10 * i + 3), 0.0f};
            Step(i).Base_Index = No_Lines;
            Step(i).Sub_Operation.Sub_Base_Index = No_Lines;
        }
        for (int i = 10; i <= 13; ++i) {
            Step(i).Operation = i % 2 == 0 ? Op_Arc_CCW : Op_Straight_Cut;
            Step(i).Group = 4;
            Step(i).Sub_Operation.Sub_Operation_Code = Op_Long_Hole;
            Step(i).Sub_Operation.Displacement_Pointer = static_cast<int16_t>(10 - i);
        }
        Step(10).Radius_mm = 5.0f;
        Kind(Edit_Modify);
    }
};

// Side 0 gives centres 103 and 123 from the arcs 10 and 12, start 101 from step 10 and end 132
// from step 13. Side 1 swaps the centres and takes start 91 from step 9, just before the group,
// and end 122 from step 12. The target is step 11, so the shape is reached through the pointer.
TEST_P(Long_Hole_Rows, FollowTheStartSide) {
    const Long_Hole_Case& c = GetParam();
    Step(10).Sub_Operation.Sub_Option_Code = {{0, c.Start_Side, 1}};
    Refill(11);
    EXPECT_EQ(palette.ComboOperation_ListIndex(), Op_Long_Hole);
    EXPECT_EQ(X(NifCenter1_Index), std::to_string(c.Row2));
    EXPECT_EQ(X(NifCenter2_Index), std::to_string(c.Row3));
    EXPECT_EQ(X(NifStart_Index), std::to_string(c.Row0));
    EXPECT_EQ(X(NifEnd_Index), std::to_string(c.Row1));
    EXPECT_EQ(X(NifRadius_Index), "5");
    EXPECT_TRUE(env.Messages.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Sides, Long_Hole_Rows,
                         ::testing::Values(Long_Hole_Case{0, 103, 123, 101, 132}, Long_Hole_Case{1, 123, 103, 91, 122},
                                           Long_Hole_Case{2, 123, 103, 101, 132},
                                           Long_Hole_Case{3, 103, 123, 91, 122}),
                         [](const ::testing::TestParamInfo<Long_Hole_Case>& info) {
                             return "StartSide" + std::to_string(info.param.Start_Side);
                         });

TEST_F(Long_Hole_Rows, TypedCodeKeptInsideTheGroupIsPassedOver) {
    // Typed code after the first arc and a reference text after the second:
    // the shape's steps 10, 11, 12 and 13 now stand at 10, 12, 13 and 15.
    std::vector<Laser_Data_Type> steps;
    for (int i = 1; i <= 14; ++i) steps.push_back(Step(i));
    Laser_Data_Type typed = Step(11);
    typed.CodeDirectInput = true;
    // A centre no real step has: if the refill counted this element as part of the shape, 999
    // could turn up in a row.
    typed.Center_mm = {999.0f, 0.0f};
    Laser_Data_Type note = typed;
    note.CodeDirectInput = false;
    note.ReferenceDirectInput = true;
    // The later position goes in first. Inserting at 10 beforehand would shift the second arc, and
    // offset 12 would no longer fall behind it.
    steps.insert(steps.begin() + 12, note);   // after the second arc (old 12)
    steps.insert(steps.begin() + 10, typed);  // after the first arc (10)
    for (std::size_t k = 0; k < steps.size(); ++k) Step(static_cast<int>(k) + 1) = steps[k];
    d().Laser_Data_Counter = static_cast<int16_t>(steps.size());
    // The copied pointers hold the old distances. The second arc moved from 12 to 13, so its -2
    // must become -3 to reach step 10 again.
    for (int i = 10; i <= 15; ++i) Step(i).Sub_Operation.Displacement_Pointer = static_cast<int16_t>(10 - i);
    for (const Long_Hole_Case& c : {Long_Hole_Case{0, 103, 123, 101, 132}, Long_Hole_Case{1, 123, 103, 91, 122},
                                    Long_Hole_Case{2, 123, 103, 101, 132}, Long_Hole_Case{3, 103, 123, 91, 122}}) {
        Step(10).Sub_Operation.Sub_Option_Code = {{0, c.Start_Side, 1}};
        Refill(13);
        EXPECT_EQ(X(NifCenter1_Index), std::to_string(c.Row2)) << c.Start_Side;
        EXPECT_EQ(X(NifCenter2_Index), std::to_string(c.Row3)) << c.Start_Side;
        EXPECT_EQ(X(NifStart_Index), std::to_string(c.Row0)) << c.Start_Side;
        EXPECT_EQ(X(NifEnd_Index), std::to_string(c.Row1)) << c.Start_Side;
    }
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST_F(Long_Hole_Rows, AStartSideTheListDoesNotHoldIsAProgrammingError) {
    // The sides covered by the cases are 0 to 3. With 7 there is no rule for choosing the rows,
    // and the refill stops with error (03).
    Step(10).Sub_Operation.Sub_Option_Code = {{0, 7, 1}};
    Expect_Programming_Error();
    Refill(10);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_NE(Last_Error_Text().find("numerical_input_form:CoordinatesSupport (03)"), std::string::npos);
}

// ---- The main window's reference-line choice re-entering the refill ------------------

// The main window's line change: it records the line positions, lowers both
// flags, refills the palette for that axis and raises the flags again.
class Reentering_Parent : public testing::Fake_Parent_Object {
public:
    Reentering_Parent(Definition& d, Numerical_Input_Services& palette) : d_(d), palette_(palette) {}
    void Set_ComboBasicLine_ListIndex(Reference_Axis axis, int16_t index) override {
        Fake_Parent_Object::Set_ComboBasicLine_ListIndex(axis, index);
        // A negative index means no line is chosen, and as a size_t it would address far outside
        // BasicLine_mm.
        if (index < 0) return;
        const bool x = axis == Reference_Axis::X;
        (x ? d_.BasicLine_Selected_mm.X : d_.BasicLine_Selected_mm.Y) = x ? d_.BasicLine_Base_mm.X : d_.BasicLine_Base_mm.Y;
        // The old base has already been saved as the selected position. Overwriting the base
        // earlier would lose the value from which plain numbers are converted.
        const Coordinates_Type& line = d_.BasicLine_mm[static_cast<std::size_t>(index)];
        (x ? d_.BasicLine_Base_mm.X : d_.BasicLine_Base_mm.Y) = x ? line.X : line.Y;
        d_.BasicLineX_Not_Selected_Flag = false;
        d_.BasicLineY_Not_Selected_Flag = false;
        // Naming the axis makes the nested call convert that axis only, instead of loading the
        // step again.
        palette_.CoordinatesSupport(d_.Laser_Data_Target_Point, x ? "X" : "Y");
        d_.BasicLineX_Not_Selected_Flag = true;
        d_.BasicLineY_Not_Selected_Flag = true;
    }

private:
    Definition& d_;
    Numerical_Input_Services& palette_;
};

TEST_F(Refill_Job, AModifyRefillReentersOncePerAxisAndTheNestedCallsLeaveTheLists) {
    Reentering_Parent parent(d(), palette);
    env.S.Parent_Object = &parent;
    env.Trace_On();
    Refill(2);

    std::vector<std::string> refills;
    for (const std::string& line : env.Trace_Log.Lines) {
        const auto at = line.find("[numerical_input_form:CoordinatesSupport] ");
        if (at == std::string::npos) continue;
        // 42 is the length of the searched prefix and 34 that of the caller label below. Both must
        // follow if the trace texts change.
        const std::string status = line.substr(at + 42);
        const auto by = status.find("called_by_ComboBasicLineX_Click = ");
        refills.push_back(by == std::string::npos ? status : "enter " + status.substr(by + 34));
    }
    // The two inner pairs lie between the outer entry and the final End Sub. A nested call that
    // set the lists itself would add further entries here.
    EXPECT_EQ(refills, (std::vector<std::string>{"enter ", "enter X", "End Sub", "enter Y", "End Sub", "End Sub"}));
    EXPECT_EQ(parent.Calls,
              (std::vector<std::string>{"Set_ComboBasicLine_ListIndex(X, 1)", "Set_ComboBasicLine_ListIndex(Y, 0)"}));
    EXPECT_EQ(d().BasicLine_Base_mm.X, 100.0f);
    // The outer call finished last: the rows are those of the shape step.
    EXPECT_EQ(X(0), "中心線-90");
    // The parent moved the X base to 100, so the target's end reads 25 - 100 = -75, where the
    // plain fake parent leaves it at 25.
    EXPECT_EQ(X(NifCoordinates_Index), "-75");
    // The local parent dies at the end of this test, before the fixture does, so the services must
    // not keep its address.
    env.S.Parent_Object = &env.Parent;
}

}  // namespace
}  // namespace marvok
