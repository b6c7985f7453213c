/*
 * Tests how the gap between two neighbouring steps is closed: by moving the neighbour's point, or
 * by storing a straight joining move between them. The code 0, 1 or 2 and the neighbour's kind
 * decide which, and a code or kind out of range is a programming error that leaves the steps as
 * they were. Some tests run a whole Insert with a code for each seam; others call the adjusting,
 * deciding and planning functions directly. Besides the steps they follow the target point, the
 * trace point up to which the job is drawn, and the order of drawing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/inserts/neighbour_joining.h"
#include "engine/inserts/step_insertion.h"
#include "engine/insert_test_env.h"

namespace marvok {
namespace {

using testing::Insert_Env;
using testing::Part_Step;
using testing::Reference_Text;
using testing::Step;
using testing::Typed_Code;

// The tests that loop over codes or take parameters build their own Insert_Env where they need a
// fresh one.
struct Joining : ::testing::Test {
    Insert_Env env;
    Definition& d = env.d();
};

// Holds for a joining move between steps of no group, as Group and the pointer must be 0. One
// stored inside a group carries the group's number and would fail here.
void Expect_Joining_Move(const Laser_Data_Type& step, Coordinates_Type from, Coordinates_Type to) {
    EXPECT_EQ(step.Operation, Op_Straight_Move);
    EXPECT_EQ(step.Start_mm, from);
    EXPECT_EQ(step.End_mm, to);
    EXPECT_EQ(step.Option, Empty_Option);
    EXPECT_EQ(step.Center_mm, (Coordinates_Type{0, 0}));
    EXPECT_EQ(step.Radius_mm, 0.0f);
    // A joining move refers to no stored points: the base is (0, 0), the other four indices are
    // (-1, -1), and the index kept in Sub_Operation has to be an equal copy.
    EXPECT_EQ(step.Base_Index.Base, (Index_Type{0, 0}));
    for (const Index_Type& i : {step.Base_Index.Start, step.Base_Index.End, step.Base_Index.Center1,
                                step.Base_Index.Center2})
        EXPECT_EQ(i, (Index_Type{-1, -1}));
    EXPECT_EQ(step.ForwardingSpeed, 0);
    EXPECT_EQ(step.Sub_Operation.Sub_Operation_Code, Op_Straight_Move);
    EXPECT_EQ(step.Sub_Operation.Sub_Option_Code, Empty_Option);
    EXPECT_EQ(step.Sub_Operation.Displacement_Pointer, 0);
    EXPECT_EQ(step.Sub_Operation.Sub_Base_Index, step.Base_Index);
    EXPECT_EQ(step.Group, 0);
    EXPECT_TRUE(step.Hide_DraftMode);
    EXPECT_FALSE(step.CodeDirectInput);
    EXPECT_FALSE(step.ReferenceDirectInput);
    EXPECT_FALSE(step.CodeDirectStrings.empty());  // its NC block
}

// ---- The seam before: a straight cut from (20, 0) after a step ending at (10, 0) -------

struct Before_Case {
    const char* Name;
    Laser_Data_Type Neighbour;  // ends at (10, 0)
    // The code for the seam before, passed as the first argument of Insert.
    int16_t Code;
    // True when the neighbour's end is moved to (20, 0), which leaves two steps; false when a
    // joining move makes a third.
    bool Moves_Point;
};

struct Seam_Before : ::testing::TestWithParam<Before_Case> {};

TEST_P(Seam_Before, MovesTheEndOrInsertsAJoiningMove) {
    const Before_Case& c = GetParam();
    Insert_Env env;
    Definition& d = env.d();
    env.Job({c.Neighbour});
    env.Enter(Op_Straight_Cut, {20, 0}, {30, 0});
    // The new step is the last one, so there is no seam after it and the second code plays no
    // part.
    ASSERT_TRUE(env.Insert(c.Code, 1));
    if (c.Moves_Point) {
        ASSERT_EQ(d.Laser_Data_Counter, 2);
        EXPECT_EQ(d.Laser_Data[1].End_mm, (Coordinates_Type{20, 0}));
        // Only the end may follow the new step; the neighbour's start still belongs to the seam
        // before it.
        EXPECT_EQ(d.Laser_Data[1].Start_mm, c.Neighbour.Start_mm);
        // Erased, moved, drawn again; then the new step drawn.
        EXPECT_EQ(env.Step_Drawing.Drawn, (std::vector<int16_t>{1, 1, 2}));
    } else {
        ASSERT_EQ(d.Laser_Data_Counter, 3);
        // The neighbour is compared as a whole, so that a joining move cannot go along with a
        // change to the step it starts from.
        EXPECT_EQ(d.Laser_Data[1], c.Neighbour);
        Expect_Joining_Move(d.Laser_Data[2], {10, 0}, {20, 0});
        EXPECT_EQ(d.Laser_Data[2].CodeDirectStrings, "G00X20.Y0.;");
    }
    const Laser_Data_Type& cut = d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Counter)];
    EXPECT_EQ(cut.Operation, Op_Straight_Cut);
    EXPECT_EQ(cut.Start_mm, (Coordinates_Type{20, 0}));
    // Both points stand on the new step at the end of the job, not on a joining move stored ahead
    // of it.
    EXPECT_EQ(d.Laser_Data_Target_Point, d.Laser_Data_Counter);
    EXPECT_EQ(d.Laser_Data_Trace_Point, d.Laser_Data_Counter);
}

// Operation and kind are given separately because the kind decides the closing. A long hole's
// straight part has the operation of a cut, yet it is joined by a move under code 2, where a plain
// cut has its end moved.
Laser_Data_Type Ends_At_10(int16_t operation, int16_t kind) { return Part_Step(operation, kind, {0, 0}, {10, 0}); }

// Dressed up as a straight move that ends at (10, 0), with the kind chosen by the case. With kind
// 0 and code 2 an ordinary step would have its end moved, so a joining move here can only come
// from its being typed code.
Laser_Data_Type Typed_Code_Ending_At_10(int16_t kind) {
    Laser_Data_Type r = Typed_Code("G00X10.Y0.;");
    r.Operation = Op_Straight_Move;
    r.Sub_Operation.Sub_Operation_Code = kind;
    r.End_mm = {10, 0};
    return r;
}

// The same for reference text: as an ordinary move it would have its end moved under code 1.
Laser_Data_Type Reference_Ending_At_10() {
    Laser_Data_Type r = Reference_Text("abc");
    r.Operation = Op_Straight_Move;
    r.Sub_Operation.Sub_Operation_Code = Op_Straight_Move;
    r.End_mm = {10, 0};
    return r;
}

// Read by code: 0 moves no point, 1 moves the end of a straight move only, and 2 moves that of a
// straight move or a straight cut. Arcs and circles get a joining move under codes 1 and 2 as
// well.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Seam_Before,
    ::testing::Values(
        Before_Case{"MoveCode0", Ends_At_10(Op_Straight_Move, 0), 0, false},
        Before_Case{"MoveCode1", Ends_At_10(Op_Straight_Move, 0), 1, true},
        Before_Case{"MoveCode2", Ends_At_10(Op_Straight_Move, 0), 2, true},
        Before_Case{"CutCode0", Ends_At_10(Op_Straight_Cut, 1), 0, false},
        Before_Case{"CutCode1", Ends_At_10(Op_Straight_Cut, 1), 1, false},
        Before_Case{"CutCode2", Ends_At_10(Op_Straight_Cut, 1), 2, true},
        Before_Case{"ArcCode2", Ends_At_10(Op_Arc_CCW, 3), 2, false},
        Before_Case{"ClockwiseArcCode1", Ends_At_10(Op_Arc_CW, 4), 1, false},
        Before_Case{"CircleCode2", Ends_At_10(Op_Circle, 2), 2, false},
        Before_Case{"CircleCutCode2", Ends_At_10(Op_Circle_Cut, 6), 2, false},
        // A long hole's straight part carries the long hole's kind.
        Before_Case{"LongHoleCutCode2", Ends_At_10(Op_Straight_Cut, 5), 2, false},
        Before_Case{"LongHoleArcCode1", Ends_At_10(Op_Arc_CW, 5), 1, false},
        // Typed code and reference text keep their NC text whatever their
        // stored point says, so they are always joined by a move.
        Before_Case{"TypedCodeEnteredAsMoveCode2", Typed_Code_Ending_At_10(0), 2, false},
        Before_Case{"TypedCodeEnteredAsCutCode2", Typed_Code_Ending_At_10(1), 2, false},
        Before_Case{"TypedCodeOfItsOwnKindCode1", Typed_Code_Ending_At_10(Op_Code_Direct), 1, false},
        Before_Case{"ReferenceTextCode1", Reference_Ending_At_10(), 1, false}),
    [](const ::testing::TestParamInfo<Before_Case>& info) { return std::string(info.param.Name); });

TEST_F(Joining, AfterTheOriginEveryCodeInsertsAJoiningMove) {
    for (int16_t code : {int16_t{0}, int16_t{1}, int16_t{2}, int16_t{7}, int16_t{-1}}) {
        // Each code needs an empty job again, so the fixture's env and d are hidden by fresh ones.
        Insert_Env env;
        Definition& d = env.d();
        // Step 0 is the origin. Its end is set away from (0, 0) to show that the joining move
        // starts from the stored point.
        d.Laser_Data[0].End_mm = {1, 1};
        env.Enter(Op_Straight_Move, {20, 0}, {30, 0});
        // The origin is not moved, so the code has nothing to decide: even 7 and -1, which are
        // refused behind a real step, store the move and show no message.
        ASSERT_TRUE(env.Insert(code, code)) << code;
        ASSERT_EQ(d.Laser_Data_Counter, 2) << code;
        Expect_Joining_Move(d.Laser_Data[1], {1, 1}, {20, 0});
        EXPECT_EQ(d.Laser_Data[0].End_mm, (Coordinates_Type{1, 1}));
        EXPECT_TRUE(env.Messages.Shown.empty());
    }
}

TEST_F(Joining, AClosedSeamIsLeftAloneWhateverTheCode) {
    env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0})});
    const Laser_Data_Type before = d.Laser_Data[1];
    // Step 1 already ends at (10, 0), so there is nothing to close and the call succeeds before
    // the code matters, although 9 is not a valid one.
    ASSERT_TRUE(Compensate_End_Adjust(d, env.S, {10, 0}, 9));
    EXPECT_EQ(d.Laser_Data[1], before);
    EXPECT_EQ(d.Laser_Data_Counter, 1);
    EXPECT_TRUE(env.Step_Drawing.Drawn.empty());
    EXPECT_TRUE(env.Messages.Shown.empty());
}

// ---- The seam after: a straight cut ending at (30, 0) before a move from (20, 0) ------

struct Seam_After : Joining {
    // Cut 1, the move 2 starting at (20, 0), cut 3; the target is step 1.
    void SetUp() override {
        // Step 1 ends at (10, 0) and step 2 starts at (20, 0). The new step runs from (10, 0) to
        // (30, 0), so its seam before is closed and only the one after, from (30, 0) to (20, 0),
        // is open.
        env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0}), Step(Op_Straight_Move, {20, 0}, {40, 0}),
                 Step(Op_Straight_Cut, {40, 0}, {50, 0}, Empty_Option, 300)});
        env.Select(1);
        env.Enter(Op_Straight_Cut, {10, 0}, {30, 0});
    }
};

TEST_F(Seam_After, Codes1And2MoveTheStartOfTheMove) {
    for (int16_t code : {int16_t{1}, int16_t{2}}) {
        // The framework has already run SetUp once; calling it again gives the second code the
        // same untouched job instead of the result of the first.
        SetUp();
        // Drops what the set-up may have drawn, so that the list starts with the drawing done by
        // Insert.
        env.Step_Drawing.Drawn.clear();
        ASSERT_TRUE(env.Insert(1, code));
        ASSERT_EQ(d.Laser_Data_Counter, 4);
        EXPECT_EQ(d.Laser_Data[2].Start_mm, (Coordinates_Type{10, 0}));
        EXPECT_EQ(d.Laser_Data[3].Operation, Op_Straight_Move);
        EXPECT_EQ(d.Laser_Data[3].Start_mm, (Coordinates_Type{30, 0}));
        EXPECT_EQ(d.Laser_Data[3].End_mm, (Coordinates_Type{40, 0}));
        EXPECT_EQ(d.Laser_Data_Target_Point, 2);
        // The three old steps were drawn, so the trace point moves on with the new step to 4. The
        // target stays on the new step, 2.
        EXPECT_EQ(d.Laser_Data_Trace_Point, 4);
        // The new step drawn, the drawn move erased and drawn moved.
        ASSERT_GE(env.Step_Drawing.Drawn.size(), 3u);
        // Only the first three entries are fixed; whatever is drawn after them is left open.
        EXPECT_EQ(std::vector<int16_t>(env.Step_Drawing.Drawn.begin(), env.Step_Drawing.Drawn.begin() + 3),
                  (std::vector<int16_t>{2, 3, 3}));
    }
}

TEST_F(Seam_After, Code0InsideTheDrawnPartKeepsTheJoiningMoveDrawn) {
    ASSERT_TRUE(env.Insert(1, 0));
    // The old move and cut are now steps 4 and 5, behind the new step 2 and the joining move 3.
    ASSERT_EQ(d.Laser_Data_Counter, 5);
    Expect_Joining_Move(d.Laser_Data[3], {30, 0}, {20, 0});
    EXPECT_EQ(d.Laser_Data[4].Start_mm, (Coordinates_Type{20, 0}));
    EXPECT_EQ(d.Laser_Data_Target_Point, 2);  // the inserted step
    // Steps 1 to 3 were drawn before, and both added steps lie within that stretch, so the trace
    // point rises by two.
    EXPECT_EQ(d.Laser_Data_Trace_Point, 5);
    // Each drawn once, never erased.
    ASSERT_GE(env.Step_Drawing.Drawn.size(), 2u);
    EXPECT_EQ(std::vector<int16_t>(env.Step_Drawing.Drawn.begin(), env.Step_Drawing.Drawn.begin() + 2),
              (std::vector<int16_t>{2, 3}));
    // The selection follows the inserted step.
    EXPECT_TRUE(d.Laser_Data[2].Selected);
    EXPECT_FALSE(d.Laser_Data[1].Selected);
}

TEST_F(Seam_After, Code0AtTheEndOfTheDrawnPartLeavesTheJoiningMoveUndrawn) {
    // Only step 1 is drawn; nothing selected.
    d.Laser_Data[1].Selected = false;
    d.Selected_Flag = false;
    // The trace point is the last step drawn, so steps 2 and 3 count as not drawn although they
    // are in the job.
    d.Laser_Data_Trace_Point = 1;
    ASSERT_TRUE(env.Insert(1, 0));
    ASSERT_EQ(d.Laser_Data_Counter, 5);
    Expect_Joining_Move(d.Laser_Data[3], {30, 0}, {20, 0});
    EXPECT_EQ(d.Laser_Data_Target_Point, 2);
    // Rises by one, for the new step alone. The joining move lies behind it, in the part not
    // drawn, and so do the old steps.
    EXPECT_EQ(d.Laser_Data_Trace_Point, 2);
    // New step drawn; joining move drawn and erased again.
    EXPECT_EQ(env.Step_Drawing.Drawn, (std::vector<int16_t>{2, 3, 3}));
    EXPECT_TRUE(env.Numerical_Input.Calls.empty());  // no selection shown
}

TEST_F(Seam_After, AnUndrawnNeighbourMovesWithoutDrawing) {
    d.Laser_Data[1].Selected = false;
    d.Selected_Flag = false;
    d.Laser_Data_Trace_Point = 1;
    // The start of the move still changes from (20, 0) to (30, 0), but step 3 is behind the trace
    // point: there is nothing to erase, and only the new step is drawn.
    ASSERT_TRUE(env.Insert(1, 1));
    EXPECT_EQ(d.Laser_Data[3].Start_mm, (Coordinates_Type{30, 0}));
    EXPECT_EQ(env.Step_Drawing.Drawn, (std::vector<int16_t>{2}));
}

TEST_F(Seam_After, ATypedCodeNeighbourIsJoinedByAMove) {
    Laser_Data_Type typed = Typed_Code("G00X40.Y0.;");
    typed.Operation = Op_Straight_Move;
    typed.Sub_Operation.Sub_Operation_Code = Op_Straight_Move;
    typed.Start_mm = {20, 0};
    typed.End_mm = {40, 0};
    // Written over the plain move of SetUp. Its kind is that of a straight move, for which code 2
    // would otherwise move the start.
    d.Laser_Data[2] = typed;
    ASSERT_TRUE(env.Insert(1, 2));
    ASSERT_EQ(d.Laser_Data_Counter, 5);
    Expect_Joining_Move(d.Laser_Data[3], {30, 0}, {20, 0});
    // Compared as a whole: its point and its NC text are both untouched, only its index has gone
    // from 2 to 4.
    EXPECT_EQ(d.Laser_Data[4], typed);
}

// ---- Direct calls -------------------------------------------------------------------------

TEST_F(Joining, AJoiningMoveAfterTheTargetBecomesTheTarget) {
    env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0}), Step(Op_Straight_Cut, {10, 0}, {20, 0})});
    d.Laser_Data_Target_Point = 1;
    // Closes the gap from the end of step 1 to a step that is yet to come at (15, 5). Once the
    // move is stored as step 2 the target advances to it, so that the coming step lands behind the
    // move and not ahead of it.
    ASSERT_TRUE(Compensate_End_Adjust(d, env.S, {15, 5}, 0));
    EXPECT_EQ(d.Laser_Data_Counter, 3);
    EXPECT_EQ(d.Laser_Data_Target_Point, 2);
    // Both steps were drawn, so the move stored between them raises the trace point from 2 to 3.
    EXPECT_EQ(d.Laser_Data_Trace_Point, 3);
    Expect_Joining_Move(d.Laser_Data[2], {10, 0}, {15, 5});
}

TEST_F(Joining, AFullListRefusesTheJoiningMove) {
    std::vector<Laser_Data_Type> steps(Max_Laser_Data, Step(Op_Straight_Cut, {0, 0}, {0, 0}));
    env.Job(steps);
    // Opens the seam. With the last step ending at the point asked for, no move would be needed
    // and the full list would not come into play. The index is valid because step 0 is the origin
    // and the steps count from 1.
    d.Laser_Data[Max_Laser_Data].End_mm = {10, 0};
    env.Messages.Expect("ﾃﾞｰﾀの設定数に関する警告");
    EXPECT_FALSE(Compensate_End_Adjust(d, env.S, {20, 0}, 0));
    EXPECT_EQ(d.Laser_Data_Counter, Max_Laser_Data);
}

struct Bad_Seam_Case {
    const char* Name;
    // Chooses the function called: Compensate_End_Adjust when true, Compensate_Start_Adjust when
    // false.
    bool Seam_Before;
    int16_t Code;
    // Given to the steps on both sides of the gap, so that the same set-up serves either seam.
    int16_t Neighbour_Kind;
    // The text naming the place of the error: (01) and (02) stand for a bad kind under code 1 and
    // code 2, (03) for a bad code.
    const char* Checkpoint;
    const char* Description;
};

struct Bad_Seam : ::testing::TestWithParam<Bad_Seam_Case> {};

TEST_P(Bad_Seam, IsAProgrammingErrorAndChangesNothing) {
    const Bad_Seam_Case& c = GetParam();
    Insert_Env env;
    Definition& d = env.d();
    env.Job({Part_Step(Op_Straight_Cut, c.Neighbour_Kind, {0, 0}, {10, 0}),
             Part_Step(Op_Straight_Cut, c.Neighbour_Kind, {20, 0}, {30, 0})});
    // Puts the seam between steps 1 and 2, from (10, 0) to (20, 0). The call for the seam before
    // brings its own point, (15, 0), so there too the gap is open.
    d.Laser_Data_Target_Point = 1;
    const auto before = std::make_unique<Definition>(d);
    env.Expect_Programming_Error();
    if (c.Seam_Before)
        EXPECT_FALSE(Compensate_End_Adjust(d, env.S, {15, 0}, c.Code));
    else
        EXPECT_FALSE(Compensate_Start_Adjust(d, env.S, c.Code));
    // Code and kind have to be judged before anything is written: steps, count and target must all
    // be as they were.
    EXPECT_TRUE(d.Laser_Data == before->Laser_Data);
    EXPECT_EQ(d.Laser_Data_Counter, 2);
    EXPECT_EQ(d.Laser_Data_Target_Point, 1);
    const std::string text = env.Programming_Error_Text();
    EXPECT_NE(text.find(c.Checkpoint), std::string::npos) << text;
    EXPECT_NE(text.find(c.Description), std::string::npos) << text;
    // Moving a point begins with erasing the drawn step, so an empty list shows that the error
    // came ahead of that as well.
    EXPECT_TRUE(env.Step_Drawing.Drawn.empty());
}

constexpr const char* Kind_Text = "加工種類(Laser_Data(Laser_Data_Target_Point).Sub_Operation.Sub_Operation_Code)の設定";

// The bad codes, 3 and -1, come with kinds 0 and 1, which are valid, so that only the code is at
// fault. The bad kinds lie on either side of the valid range 0 to 6.
INSTANTIATE_TEST_SUITE_P(
    Codes, Bad_Seam,
    ::testing::Values(
        Bad_Seam_Case{"BeforeCode3", true, 3, 0, "Operate_Laser_Data:Compensate_End_Adjust (03)",
                      "終点と始点の補完方法(details_EndStart_mode)の設定"},
        Bad_Seam_Case{"BeforeCodeMinus1", true, -1, 1, "Operate_Laser_Data:Compensate_End_Adjust (03)",
                      "終点と始点の補完方法(details_EndStart_mode)の設定"},
        Bad_Seam_Case{"BeforeKind9Code1", true, 1, 9, "Operate_Laser_Data:Compensate_End_Adjust (01)", Kind_Text},
        Bad_Seam_Case{"BeforeKind7Code2", true, 2, 7, "Operate_Laser_Data:Compensate_End_Adjust (02)", Kind_Text},
        Bad_Seam_Case{"AfterCode3", false, 3, 0, "Operate_Laser_Data:Compensate_Start_Adjust (03)",
                      "終点と始点の補完方法(Details_Option_EndStart)の設定"},
        Bad_Seam_Case{"AfterKindMinus1Code1", false, 1, -1, "Operate_Laser_Data:Compensate_Start_Adjust (01)",
                      Kind_Text},
        Bad_Seam_Case{"AfterKind8Code2", false, 2, 8, "Operate_Laser_Data:Compensate_Start_Adjust (02)",
                      Kind_Text}),
    [](const ::testing::TestParamInfo<Bad_Seam_Case>& info) { return std::string(info.param.Name); });

TEST(Seam_Closing_Table, FollowsTheCodeAndTheNeighboursKind) {
    using C = Seam_Closing;
    // Neither typed code nor reference text, so the kind passed beside it decides together with
    // the code.
    const Laser_Data_Type plain;
    // Kinds -1, 0, 1, 2..6, 7 for codes 0, 1, 2 and 3.
    const std::vector<int16_t> kinds{-1, 0, 1, 2, 3, 4, 5, 6, 7};
    // One row per code, one column per kind. Code 0 does not look at the kind, so even -1 and 7
    // give a joining move there; code 3 is refused whatever the kind. Code 1 with kind 1 joins by
    // a move, while code 2 with kind 1 moves the point.
    const std::vector<std::vector<C>> expected{
        {C::Joining_Move, C::Joining_Move, C::Joining_Move, C::Joining_Move, C::Joining_Move, C::Joining_Move,
         C::Joining_Move, C::Joining_Move, C::Joining_Move},
        {C::Bad_Kind_Code_1, C::Move_Point, C::Joining_Move, C::Joining_Move, C::Joining_Move, C::Joining_Move,
         C::Joining_Move, C::Joining_Move, C::Bad_Kind_Code_1},
        {C::Bad_Kind_Code_2, C::Move_Point, C::Move_Point, C::Joining_Move, C::Joining_Move, C::Joining_Move,
         C::Joining_Move, C::Joining_Move, C::Bad_Kind_Code_2},
        {C::Bad_Code, C::Bad_Code, C::Bad_Code, C::Bad_Code, C::Bad_Code, C::Bad_Code, C::Bad_Code, C::Bad_Code,
         C::Bad_Code},
    };
    for (int16_t code = 0; code <= 3; ++code)
        for (std::size_t k = 0; k < kinds.size(); ++k)
            EXPECT_EQ(Decide_Seam_Closing(code, plain, kinds[k]), expected[static_cast<std::size_t>(code)][k])
                << "code " << code << " kind " << kinds[k];
}

// ---- The work area and the points a joining move runs between ----------------------

// A joining move (code 0) across one seam, one of its ends off the work
// area. Only a point new to the job is held to the work area: never the
// neighbour's own, and the block's only when the edit brings it. The plan's
// check and the joining itself agree.
struct Held_Case {
    const char* Name;
    bool Seam_Before;
    bool Neighbour_Far;  // otherwise the block's point is the far one
    // Whether the point on the block's side comes with the edit (New) or already stands in the job
    // (In_Job).
    Block_Point Block;
    const char* Refused_As;  // nothing: the joining move is stored
};

struct Joining_Move_On_Work : ::testing::TestWithParam<Held_Case> {};

TEST_P(Joining_Move_On_Work, TestsOnlyThePointsNewToTheJob) {
    const Held_Case& c = GetParam();
    Insert_Env env;
    Definition& d = env.d();
    const Coordinates_Type far{-40, 5};
    const Coordinates_Type near{10, 0};
    // Makes sure of the premise: if the work area took in the far point, no case could tell a
    // tested point from an untested one.
    ASSERT_FALSE(Check_Data_On_Work(d, env.S, far.X, far.Y));
    // Step 1 ends where the seam comes from; step 2 starts where it goes on.
    const Coordinates_Type from = c.Seam_Before == c.Neighbour_Far ? far : near;
    const Coordinates_Type to = c.Seam_Before == c.Neighbour_Far ? near : far;
    env.Job({Step(Op_Arc_CCW, {0, 0}, from), Step(Op_Arc_CCW, to, {20, 0})});
    d.Laser_Data_Target_Point = 1;
    // The index is the neighbour's, 1 or 2, and the point handed over is the one on the block's
    // side of the seam.
    std::optional<Seam_Plan> plan = c.Seam_Before ? Plan_Seam_Before(d, 1, to, 0, false)
                                                  : Plan_Seam_After(d, 2, from, 0, false);
    ASSERT_TRUE(plan.has_value());
    // Set by hand because the planning call is not told where the block's point comes from, while
    // the adjusting calls below take it as an argument.
    plan->Block = c.Block;
    if (c.Refused_As) {
        // Queued twice because the same refusal comes up twice: once from the check of the plan
        // and once from the joining itself.
        env.Messages.Expect("数値設定 ｴﾗｰ");
        env.Messages.Expect("数値設定 ｴﾗｰ");
    }

    // The check has to run first, while the job is still as planned; the joining call below stores
    // its move when it succeeds.
    const bool planned = Seam_Closing_On_Work(d, env.S, *plan);
    const bool joined = c.Seam_Before ? Compensate_End_Adjust(d, env.S, to, 0, c.Block)
                                      : Compensate_Start_Adjust(d, env.S, 0, c.Block);

    EXPECT_EQ(planned, c.Refused_As == nullptr);
    EXPECT_EQ(joined, c.Refused_As == nullptr);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    for (const auto& box : env.Messages.Shown) EXPECT_NE(box.Text.find(c.Refused_As), std::string::npos) << box.Text;
    // A refused move leaves the two arcs alone; an accepted one stands between them as step 2.
    EXPECT_EQ(d.Laser_Data_Counter, c.Refused_As ? 2 : 3);
    if (!c.Refused_As) Expect_Joining_Move(d.Laser_Data[2], from, to);
}

// Only a far point that is also new is refused. The message names it by its place in the joining
// move: a block's start is the end of the move before it, and a block's end is the start of the
// move after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Joining_Move_On_Work,
    ::testing::Values(
        Held_Case{"BeforeFromAFarNeighbour", true, true, Block_Point::New, nullptr},
        Held_Case{"BeforeToAFarNewStart", true, false, Block_Point::New, "直線移動/直線加工の終点"},
        Held_Case{"BeforeToAFarStartInTheJob", true, false, Block_Point::In_Job, nullptr},
        Held_Case{"AfterToAFarNeighbour", false, true, Block_Point::New, nullptr},
        Held_Case{"AfterFromAFarNewEnd", false, false, Block_Point::New, "直線移動/直線加工の始点"},
        Held_Case{"AfterFromAFarEndInTheJob", false, false, Block_Point::In_Job, nullptr}),
    [](const ::testing::TestParamInfo<Held_Case>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace marvok
