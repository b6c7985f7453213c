/*
 * Tests the check that offers to delete a step which ends where it starts, and the state it leaves
 * behind. A test builds a small job, makes a step empty and runs the check on that step number. It
 * then looks at the tags of the steps left, the target point, the dialog flag and the confirmation
 * item. The tags are feed values, one per step, so a step can still be recognised after a removal
 * renumbers it. Expected questions and error reports must be queued before the check runs, since
 * they are answered during the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/edit_test_env.h"
#include "engine/edits/empty_step_removal.h"
#include "engine/inserts/insert_laser_data.h"

namespace marvok {
namespace {

using testing::Edit_Env;
using testing::P;
using Steps = std::vector<int16_t>;

// The reference d is bound from env, and members are built in declaration order, so env has to
// stay declared before d.
struct Empty_Step_Removal : ::testing::Test {
    Edit_Env env;
    Definition& d = env.d();

    // Makes step i end where it starts.
    void Empty(int i) { env.At(i).End_mm = env.At(i).Start_mm; }
    // The work area shows the job as the test set it up, then the check runs.
    void Check(int16_t t) {
        env.Picture.Redraw(d);
        Check_Delete_Same_Start_End(d, env.S, t);
    }
};

// ---- Which steps are removed ----------------------------------------------------

struct Step_Case {
    const char* Name;
    int16_t Operation;
    bool Code_Direct;
    bool Reference_Direct;
    bool Equal_Ends;
    // Also the expected value of Dialog_Result_Flag, which the check sets true only when the step
    // went.
    bool Removed;
};

// Deriving from the plain fixture as well as the parameter interface gives the table tests the
// same env, Empty and Check as the TEST_F tests.
class Which_Steps : public Empty_Step_Removal, public ::testing::WithParamInterface<Step_Case> {};

TEST_P(Which_Steps, OnlyEmptyStraightStepsGo) {
    const Step_Case& c = GetParam();
    env.Job(5);
    Laser_Data_Type& step = env.At(3);
    step.Operation = c.Operation;
    step.CodeDirectInput = c.Code_Direct;
    step.ReferenceDirectInput = c.Reference_Direct;
    if (c.Equal_Ends) Empty(3);
    // Keeps the path joined: when step 3 was emptied its end moved back to its start, so step 4
    // has to start there too.
    env.At(4).Start_mm = step.End_mm;

    Check(3);

    EXPECT_EQ(env.Tags(), c.Removed ? (Steps{1, 2, 4, 5}) : (Steps{1, 2, 3, 4, 5}));
    EXPECT_EQ(d.Dialog_Result_Flag, c.Removed);
    env.Expect_Consistent();
}

// Equal ends alone are not enough. An arc or circle with equal ends stays, and so does a straight
// step whose code or reference was typed in.
INSTANTIATE_TEST_SUITE_P(
    Cases, Which_Steps,
    ::testing::Values(Step_Case{"EmptyStraightMove", Op_Straight_Move, false, false, true, true},
                      Step_Case{"EmptyStraightCut", Op_Straight_Cut, false, false, true, true},
                      Step_Case{"StraightCutWithLength", Op_Straight_Cut, false, false, false, false},
                      Step_Case{"EmptyArc", Op_Arc_CCW, false, false, true, false},
                      Step_Case{"EmptyCircle", Op_Circle, false, false, true, false},
                      Step_Case{"TypedCodeWithEqualEnds", Op_Straight_Move, true, false, true, false},
                      Step_Case{"ReferenceTextWithEqualEnds", Op_Straight_Cut, false, true, true, false}),
    [](const ::testing::TestParamInfo<Step_Case>& info) { return std::string(info.param.Name); });

// Element 0 is given equal ends, like a removable step, and must still be there after the check.
// Tags lists the steps from 1 on, so both drawn steps have to remain and the flag has to be false.
TEST_F(Empty_Step_Removal, TheProcessingOriginIsNeverRemoved) {
    env.Job(2);
    d.Laser_Data[0].Start_mm = d.Laser_Data[0].End_mm;
    Check(0);
    EXPECT_EQ(env.Tags(), (Steps{1, 2}));
    EXPECT_FALSE(d.Dialog_Result_Flag);
}

// ---- The question ------------------------------------------------------------------

TEST_F(Empty_Step_Removal, AnEmptyMoveLeftByJoiningIsOfferedAndRemoved) {
    // After a straight move from (1, 0) to (2, 0), a cut is inserted that
    // starts at (1, 0): with adjust code 1 the move's end goes back onto its
    // start, and the move is left empty.
    env.Job({0, 0, 0}, {Op_Straight_Cut, Op_Straight_Move, Op_Straight_Cut});
    env.Select(2, 2);
    env.Edit_Kind(Edit_Insert);
    env.Operation(Op_Straight_Cut);
    ASSERT_TRUE(d.Operation_Changed_Flag);
    // The feed 77 marks the new cut, as the job's own steps carry 1, 2 and 3.
    env.Feed(Op_Straight_Cut, "77");
    env.Row(NifStart_Index, P(1, 0));
    env.Row(NifEnd_Index, P(1, 4));
    env.Make_Sure_Item(true);
    env.Make_Sure.Expect(Make_Sure_Choice::OK);  // the insert's own question
    ASSERT_TRUE(Insert_one_Laser_Data(d, env.S, 1, 1));
    // Confirms the insert really left step 2 empty; otherwise the check below would have nothing
    // to offer.
    ASSERT_EQ(env.At(2).End_mm, env.At(2).Start_mm);
    const int16_t inserted = d.Laser_Data_Target_Point;
    ASSERT_EQ(env.At(inserted).ForwardingSpeed, 77);
    env.Make_Sure.Expect(Make_Sure_Choice::OK);

    Check(static_cast<int16_t>(inserted - 1));  // the palette looks at the step before the new one

    // Two questions in all: index 0 is the insert's own, index 1 the removal's.
    ASSERT_EQ(env.Make_Sure.Shown.size(), 2u);
    const Make_Sure_Layout& shown = env.Make_Sure.Shown[1];
    EXPECT_EQ(shown.Frame_Caption, "始点と終点が同じ座標である");
    EXPECT_EQ(shown.General.Text, "直線移動の始点と終点が同じ座標です。この加工を削除します。");
    // Before the check the tags are 1, 2, 77, 0, 3, with the new cut at step 3. Removing step 2
    // puts the cut at step 2; the 0 belongs to a step the insert added after it.
    EXPECT_EQ(env.Tags(), (Steps{1, 77, 0, 3}));
    EXPECT_EQ(env.At(1).End_mm, env.At(2).Start_mm);
    // The new cut is still the target, one place lower, and still selected.
    EXPECT_EQ(d.Laser_Data_Target_Point, inserted - 1);
    EXPECT_EQ(env.Selected_Steps(), Steps{2});
    EXPECT_TRUE(d.Dialog_Result_Flag);
    EXPECT_TRUE(env.Make_Sure_Item());
    // The hold depth has to be back at zero, or a hold on the confirmation item would outlast the
    // check.
    EXPECT_EQ(d.Make_Sure_Hold_Depth, 0);
    env.Expect_Consistent();
}

// The wording follows the operation: 直線加工 for a cut here, 直線移動 for the move in the test above.
TEST_F(Empty_Step_Removal, ACutIsNamedAsACut) {
    env.Job(3);
    Empty(2);
    env.At(3).Start_mm = env.At(2).End_mm;
    env.Make_Sure_Item(true);
    env.Make_Sure.Expect(Make_Sure_Choice::OK);
    Check(2);
    ASSERT_EQ(env.Make_Sure.Shown.size(), 1u);
    EXPECT_EQ(env.Make_Sure.Shown[0].General.Text, "直線加工の始点と終点が同じ座標です。この加工を削除します。");
}

// Closing the window counts as declining, just like Cancel. The flag is set true beforehand so
// that a false afterwards shows the check itself cleared it.
TEST_F(Empty_Step_Removal, DecliningKeepsTheStepAndLeavesTheFlagFalse) {
    for (const Make_Sure_Choice choice : {Make_Sure_Choice::Cancel, Make_Sure_Choice::Closed}) {
        env.Job(3);
        Empty(2);
        env.Make_Sure_Item(true);
        env.Make_Sure.Expect(choice);
        d.Dialog_Result_Flag = true;  // as the edit before left it

        Check(2);

        EXPECT_EQ(env.Tags(), (Steps{1, 2, 3}));
        EXPECT_FALSE(d.Dialog_Result_Flag);
        EXPECT_TRUE(env.Make_Sure_Item());
    }
}

TEST_F(Empty_Step_Removal, WithTheItemOffTheStepGoesWithoutAQuestion) {
    env.Job(3);
    Empty(2);
    env.Make_Sure_Item(false);
    Check(2);
    EXPECT_TRUE(env.Make_Sure.Shown.empty());
    EXPECT_EQ(env.Tags(), (Steps{1, 3}));
    // The item has to come back as it was found, here off, and not simply be switched on.
    EXPECT_FALSE(env.Make_Sure_Item());
}

TEST_F(Empty_Step_Removal, TheRemovalAsksNothingOfItsOwnEvenInTheDeleteKind) {
    env.Job(3);
    Empty(2);
    env.Edit_Kind(Edit_Delete);
    env.Make_Sure_Item(true);
    env.Make_Sure.Expect(Make_Sure_Choice::OK);  // only the removal's own question
    Check(2);
    EXPECT_EQ(env.Make_Sure.Shown.size(), 1u);
    EXPECT_EQ(env.Tags(), (Steps{1, 3}));
}

// ---- The target afterwards ---------------------------------------------------------

struct Target_Case {
    const char* Name;
    int16_t Target;
    int16_t Trace;
    int16_t Empty_Step;
    // One less than Target when Empty_Step lies before it, otherwise equal to Target. With target
    // 5, removing step 3 gives 4 and removing step 7 leaves 5.
    int16_t Target_After;  // the same step, renumbered
};

class Target_After_Removal : public Empty_Step_Removal, public ::testing::WithParamInterface<Target_Case> {};

TEST_P(Target_After_Removal, NamesTheSameStepAndKeepsTheCountersInOrder) {
    const Target_Case& c = GetParam();
    env.Job(8);
    d.Laser_Data_Trace_Point = c.Trace;
    d.Laser_Data_Target_Point = c.Target;
    Empty(c.Empty_Step);
    // The last of the eight steps has no successor whose start would need joining.
    if (c.Empty_Step < 8) env.At(c.Empty_Step + 1).Start_mm = env.At(c.Empty_Step).End_mm;
    env.Picture.Redraw(d);
    // Read before the removal, because afterwards the same step may stand under another number.
    const int16_t tag = env.At(c.Target).ForwardingSpeed;

    Check(c.Empty_Step);

    EXPECT_EQ(d.Laser_Data_Target_Point, c.Target_After);
    EXPECT_EQ(env.At(d.Laser_Data_Target_Point).ForwardingSpeed, tag);
    env.Expect_Consistent();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Target_After_Removal,
    ::testing::Values(Target_Case{"TwoAfter", 5, 8, 7, 5}, Target_Case{"OneAfter", 5, 8, 6, 5},
                      Target_Case{"OneBefore", 5, 8, 4, 4}, Target_Case{"TwoBefore", 5, 8, 3, 4},
                      Target_Case{"BeforeWithTheTargetAtTheTracePoint", 5, 5, 4, 4},
                      Target_Case{"FirstStepBeforeTheTarget", 2, 8, 1, 1},
                      Target_Case{"TheLastDrawnStepAfterTheTarget", 6, 7, 7, 6}),
    [](const ::testing::TestParamInfo<Target_Case>& info) { return std::string(info.param.Name); });

// Steps 4 and 5 form the selected group. Removing 7 and 6 leaves them in place; removing 3 turns
// them into 3 and 4, so that 2 is then the step just before them. Each pass works on the job the
// last one left.
TEST_F(Empty_Step_Removal, AShownSelectionStaysOnTheTarget) {
    env.Job({0, 0, 0, 4, 4, 0, 0, 0});
    env.Edit_Kind(Edit_Modify);
    env.Select(4, 5);
    for (const int16_t t : {7, 6, 3, 2}) {  // the palette's order: t + 2, t + 1, t - 1, t - 2
        SCOPED_TRACE(t);
        const int16_t target = d.Laser_Data_Target_Point;
        // Only a removal before the target lowers it, by one place.
        const int16_t shift = t < target ? 1 : 0;
        Empty(t);
        env.At(t + 1).Start_mm = env.At(t).End_mm;

        Check(t);

        EXPECT_EQ(d.Laser_Data_Target_Point, target - shift);
        const Steps selected = env.Selected_Steps();
        ASSERT_FALSE(selected.empty());
        EXPECT_EQ(selected.back(), d.Laser_Data_Target_Point);
        EXPECT_EQ(env.At(d.Laser_Data_Target_Point).Group, 4);
        env.Expect_Consistent();
    }
}

// Covers 28 pairs of trace and target, with the target never past the trace, times six empty
// steps: 168 jobs, each built afresh.
TEST_F(Empty_Step_Removal, TheCountersStayInOrderForEveryPositionAndTrace) {
    for (int16_t trace = 0; trace <= 6; ++trace)
        for (int16_t target = 0; target <= trace; ++target)
            for (int16_t t = 1; t <= 6; ++t) {
                SCOPED_TRACE("trace " + std::to_string(trace) + ", target " + std::to_string(target) + ", empty " +
                             std::to_string(t));
                env.Job(6);
                Empty(t);
                if (t < 6) env.At(t + 1).Start_mm = env.At(t).End_mm;
                d.Laser_Data_Trace_Point = trace;
                d.Laser_Data_Target_Point = target;
                env.Picture.Redraw(d);

                Check(t);

                env.Expect_Consistent();
                // Target 0 is the origin and has no tag to compare, and a target that was itself
                // removed has no same step to find. Those cases rely on the consistency check
                // alone.
                if (target != 0 && target != t) {
                    EXPECT_EQ(env.At(d.Laser_Data_Target_Point).ForwardingSpeed, target);
                }
            }
}

// ---- The item's check on every way out -------------------------------------------

TEST_F(Empty_Step_Removal, AFailedRemovalIsReportedAndTheItemKeepsItsCheck) {
    env.Job(4);
    Empty(3);
    d.EditDeleteAdjust_code[Edit_Delete] = 7;  // a join mode the delete refuses
    env.Make_Sure_Item(true);
    env.Make_Sure.Expect(Make_Sure_Choice::OK);
    // Two reports are expected because the failure is told twice, first by the delete and then by
    // the check that called it.
    env.Expect_Programming_Error();  // the delete's bad join mode
    env.Expect_Programming_Error();  // the removal's report

    Check(3);

    EXPECT_NE(env.Programming_Error_Text().find("ﾃﾞｰﾀが削除できない"), std::string::npos);
    EXPECT_NE(env.Programming_Error_Text().find("Check_Delete_Same_Start_End (01)"), std::string::npos);
    EXPECT_TRUE(env.Make_Sure_Item());
}

TEST_F(Empty_Step_Removal, TheItemIsCheckedAgainWhenTheProgramEndsInTheMiddle) {
    env.Job(4);
    Empty(3);
    d.EditDeleteAdjust_code[Edit_Delete] = 7;
    d.Marvok_Initialized_Flag = false;  // the end is immediate
    env.Make_Sure_Item(true);
    env.Make_Sure.Expect(Make_Sure_Choice::OK);
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env.Messages.Expect("強制終了");

    // The program's end arrives as an exception thrown through the check, so the item and the hold
    // depth must be restored while the stack unwinds, not by statements after the delete.
    EXPECT_THROW(Check(3), testing::Program_Ended);

    EXPECT_TRUE(env.Make_Sure_Item());
    EXPECT_EQ(d.Make_Sure_Hold_Depth, 0);
}

}  // namespace
}  // namespace marvok
