/*
 * Checks the sentences, row positions and faults that Build_SureMessage works out for an edit,
 * without opening a window. The Sentences fixture lays out a job with Job, a test may then open a
 * gap or change an adjust code, and Build passes the edit kind and step range on and returns the
 * layout with its faults. Two tables cover the choice at a seam: one for delete, which closes the
 * gap between the two neighbours, and one for the seams before and after a modified or inserted
 * block. In both, the outcome is to move a neighbour's point, to join by a straight move, or to
 * report a fault.
 */
#include <gtest/gtest.h>

#include "engine/edits/make_sure_sentences.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

// The shared ending of the sentences that join two points by a straight move. It has to stay above
// the strings further down that are built from it, since globals of one file are initialized in
// the order they are written.
const std::string J = "を\"直線移動\"で結びます。";

// How a step was entered, kept apart from its operation: a step can have the operation of a
// straight move and still be typed code, and the seam rules treat it differently then.
enum class Typed { No, Code, Reference };

struct Step_Spec {
    int16_t Operation = Op_Straight_Cut;
    Typed Kind = Typed::No;
};

// Sets the operation and the sub-operation code to the same value, and at most one of the two
// typed flags.
Laser_Data_Type Make_Step(Step_Spec spec, Coordinates_Type start, Coordinates_Type end) {
    Laser_Data_Type step;
    step.Operation = step.Sub_Operation.Sub_Operation_Code = spec.Operation;
    step.CodeDirectInput = spec.Kind == Typed::Code;
    step.ReferenceDirectInput = spec.Kind == Typed::Reference;
    step.Start_mm = start;
    step.End_mm = end;
    return step;
}

// A job of steps laid end to end along X, ten millimetres each, unless a
// test moves a point.
struct Sentences : ::testing::Test {
    // Has to be declared before d, which is bound to this object's definition: members are
    // initialized in the order of their declaration.
    Test_Env env;
    Definition& d = env.d();

    // Fills the job from index 1, so that step i runs from 10(i - 1) to 10i: step 2 goes from (10,
    // 0) to (20, 0). Neighbours meet exactly, and a seam opens only where a test moves a point or
    // an edit takes a step away.
    void Job(std::initializer_list<Step_Spec> steps) {
        int16_t i = 0;
        for (const Step_Spec& spec : steps) {
            ++i;
            d.Laser_Data[i] = Make_Step(spec, {10.0f * (i - 1), 0.0f}, {10.0f * i, 0.0f});
        }
        // i has stopped at the last step filled, so the job ends there and "no step after" can be
        // tested by naming the last step.
        d.Laser_Data_Counter = d.Laser_Data_Trace_Point = i;
    }
    // Takes the request by value: the range is written into the copy, and a test can use its own
    // request again for the next call. With s equal to e the sentences speak of a single step,
    // with s below e of several. Zero for both stands for inserting before step 1.
    Make_Sure_Content Build(int16_t kind, int16_t s, int16_t e, Make_Sure_Request r = {}) {
        d.Laser_Data_Target_Point = e;
        r.Group_Start_Point = s;
        r.Group_End_Point = e;
        return Build_SureMessage(d, kind, r);
    }
};

// Checks what lies below the last sentence, all of it derived from the top of the condition block.
// With no sentence after the target the block is at 897, which gives a frame of 1629, buttons at
// 1929 and a window of 2754. One sentence moves it to 1437, two to 1977.
void Expect_Closing_Layout_After(const Make_Sure_Layout& l, int16_t condition_top) {
    EXPECT_TRUE(l.Condition_Visible);
    EXPECT_EQ(l.Condition_Top, condition_top);
    EXPECT_EQ(l.Frame_Height, condition_top + 612 + 45 + 75);
    EXPECT_EQ(l.Buttons_Top, l.Frame_Height + 300);
    EXPECT_EQ(l.Window_Height, l.Buttons_Top + 285 + 540);
}

TEST_F(Sentences, DeletingAStepBetweenTwoCutsJoinsThemByAStraightMove) {
    Job({{Op_Straight_Cut}, {Op_Straight_Cut}, {Op_Straight_Cut}});
    // The job's own step 3 would start at 20; now the delete has to bridge from 10, the end of
    // step 1, to 25.
    d.Laser_Data[3].Start_mm = {25.0f, 0.0f};
    // Only a straight move's end is moved.
    d.EditEndPointAdjust_code[Edit_Delete] = 1;
    const Make_Sure_Content c = Build(Edit_Delete, 2, 2);
    const Make_Sure_Layout& l = c.Layout;
    EXPECT_TRUE(c.Faults.empty());
    EXPECT_EQ(l.Frame_Caption, "以下の条件で削除します。");
    EXPECT_TRUE(l.Target.Visible);
    EXPECT_EQ(l.Target.Text, "単一の加工\"直線加工\"に対して削除を行います。");
    EXPECT_TRUE(l.General.Visible);
    // Step 1 is a cut, which code 1 does not allow to be adjusted, so the two points stay put and
    // are joined. The text goes to the general row, not to either side's row.
    EXPECT_EQ(l.General.Text, "削除した前の加工の終点と、削除した後の加工の始点" + J);
    EXPECT_FALSE(l.End_Side.Visible);
    EXPECT_FALSE(l.Start_Side.Visible);
    // The designed heights give these positions, in twips.
    EXPECT_EQ(l.Target.Top, 360);
    EXPECT_EQ(l.General.Top, 897);
    EXPECT_EQ(l.Condition_Top, 1437);
    EXPECT_EQ(l.Frame_Height, 2169);
    EXPECT_EQ(l.Buttons_Top, 2469);
    EXPECT_EQ(l.Window_Height, 3294);
}

TEST_F(Sentences, ModifyingOneMemberOfAGroupSaysTheGroupIsDissolved) {
    Job({{Op_Straight_Cut}, {Op_Arc_CCW}, {Op_Straight_Cut}});
    Make_Sure_Request r;
    // The extra line needs three things at once: a group flag other than 0, a range of one step,
    // and the modify kind. The calls below take away one of them at a time.
    r.Group_Flag = 4;
    r.Set_Start_Point = {10.0f, 0.0f};
    r.Set_End_Point = {20.0f, 0.0f};
    EXPECT_EQ(Build(Edit_Modify, 2, 2, r).Layout.Target.Text,
              "単一の加工\"円弧加工(反時計回り)\"に対して変形を行います。\r\nｸﾞﾙｰﾌﾟ化は解除されます。");
    // The whole group, or a step of no group, says nothing of groups.
    EXPECT_EQ(Build(Edit_Modify, 1, 2, r).Layout.Target.Text, "複数の加工に対して変形を行います。");
    r.Group_Flag = 0;
    EXPECT_EQ(Build(Edit_Modify, 2, 2, r).Layout.Target.Text, "単一の加工\"円弧加工(反時計回り)\"に対して変形を行います。");
    // Only modify dissolves a group.
    r.Group_Flag = 4;
    EXPECT_EQ(Build(Edit_Move, 2, 2, r).Layout.Target.Text, "単一の加工\"円弧加工(反時計回り)\"に対して移動を行います。");
}

TEST_F(Sentences, InsertAndFileInsertNameTheBlockTheyFollow) {
    Job({{Op_Straight_Cut}, {Op_Circle}, {Op_Straight_Cut}});
    Make_Sure_Request r;
    // Both points lie at (20, 0), where step 2 ends and step 3 starts, so the insert leaves no gap
    // on either side.
    r.Set_Start_Point = {20.0f, 0.0f};
    r.Set_End_Point = {20.0f, 0.0f};
    EXPECT_EQ(Build(Edit_Insert, 2, 2, r).Layout.Target.Text, "選択表示されている単一の加工\"円加工\"の後に挿入を行います。");
    EXPECT_EQ(Build(Edit_Insert, 1, 2, r).Layout.Target.Text, "選択表示されてい複数の加工の後に挿入を行います。");

    const Make_Sure_Content c = Build(Edit_File_Insert, 2, 2, r);
    EXPECT_EQ(c.Layout.Frame_Caption, "以下の条件でﾌｧｲﾙの挿入します。");
    EXPECT_EQ(c.Layout.Target.Text, "選択表示されている単一の加工\"円加工\"の後にﾌｧｲﾙの挿入を行います。");
    EXPECT_TRUE(c.Layout.General.Visible);
    // File insert uses the general row to say how the file's origin is placed. That one row puts
    // the condition block at 1437.
    EXPECT_EQ(c.Layout.General.Text, "挿入するﾌｧｲﾙの加工原点を、設定されている座標に合わせて挿入します。");
    EXPECT_EQ(c.Layout.General.Top, 897);
    Expect_Closing_Layout_After(c.Layout, 1437);
}

TEST_F(Sentences, BothJunctionsAreListedTopToBottomInTheirOrder) {
    Job({{Op_Straight_Move}, {Op_Straight_Cut}, {Op_Straight_Move}});
    Make_Sure_Request r;
    // The new start, 12, misses the end of step 1 at 10, and the new end, 18, misses the start of
    // step 3 at 20, so both seams need a sentence.
    r.Set_Start_Point = {12.0f, 0.0f};
    r.Set_End_Point = {18.0f, 0.0f};
    const Make_Sure_Layout l = Build(Edit_Modify, 2, 2, r).Layout;
    EXPECT_EQ(l.Frame_Caption, "以下の条件で変形/確認します。");
    EXPECT_EQ(l.Target.Top, 360);
    EXPECT_EQ(l.End_Side.Top, 897);
    EXPECT_EQ(l.End_Side.Text, "変形した前の加工の終点を、変形した加工の始点に移動します。");
    // The second sentence takes the row after the first. A sentence that isn't shown takes no row,
    // so this same text would stand at 897 if the seam before were closed.
    EXPECT_EQ(l.Start_Side.Top, 1437);
    EXPECT_EQ(l.Start_Side.Text, "変形した後の加工の始点を、変形した加工の終点に移動します。");
    EXPECT_FALSE(l.General.Visible);
    Expect_Closing_Layout_After(l, 1977);
    EXPECT_EQ(l.Window_Height, 3834);
}

TEST_F(Sentences, ABlockAtTheEndOfTheJobHasNoStartSide) {
    Job({{Op_Straight_Move}, {Op_Straight_Cut}});
    Make_Sure_Request r;
    // Far from everything, yet it must give no sentence: with no step after the block there is no
    // point to compare it with.
    r.Set_End_Point = {99.0f, 0.0f};
    // Each starts where the step before it ends.
    const std::pair<int16_t, Coordinates_Type> cases[] = {{Edit_Modify, {10.0f, 0.0f}}, {Edit_Insert, {20.0f, 0.0f}}};
    // The step before differs by kind: a modify of step 2 replaces it and so follows step 1, which
    // ends at 10, while an insert comes after step 2, which ends at 20.
    for (const auto& [kind, start] : cases) {
        r.Set_Start_Point = start;
        const Make_Sure_Layout l = Build(kind, 2, 2, r).Layout;
        EXPECT_FALSE(l.Start_Side.Visible) << kind;
        EXPECT_FALSE(l.End_Side.Visible) << kind;
        Expect_Closing_Layout_After(l, 897);
    }
}

TEST_F(Sentences, AMoveShiftsBothJunctionPointsByTheTypedDisplacement) {
    Job({{Op_Straight_Move}, {Op_Straight_Cut}, {Op_Straight_Move}});
    Make_Sure_Request r;
    // Step 2 would run from (15, -2.5) to (25, -2.5), away from the end of step 1 at (10, 0) and
    // the start of step 3 at (20, 0).
    r.Move_Displacement = {5.0f, -2.5f};
    const Make_Sure_Layout moved = Build(Edit_Move, 2, 2, r).Layout;
    EXPECT_EQ(moved.End_Side.Text, "移動した前の加工の終点を、移動した加工の始点に移動します。");
    EXPECT_EQ(moved.Start_Side.Text, "移動した後の加工の始点を、移動した加工の終点に移動します。");
    // Modify's points are not a move's: a move ignores them.
    r.Move_Displacement = {0.0f, 0.0f};
    r.Set_Start_Point = {99.0f, 99.0f};
    r.Set_End_Point = {99.0f, 99.0f};
    const Make_Sure_Layout still = Build(Edit_Move, 2, 2, r).Layout;
    EXPECT_FALSE(still.End_Side.Visible);
    EXPECT_FALSE(still.Start_Side.Visible);
    Expect_Closing_Layout_After(still, 897);
}

TEST_F(Sentences, ANewStartAwayFromTheOriginIsJoinedToItWhateverTheCode) {
    Job({{Op_Straight_Move}, {Op_Straight_Cut}});
    // The same kind of value at a seam between two steps is a fault. Before the first step there
    // is no neighbour to adjust, so the code must not be looked at.
    d.EditEndPointAdjust_code = {7, 7, 7, 7, 7};  // not a code at all
    Make_Sure_Request r;
    r.Set_Start_Point = {3.0f, 4.0f};
    r.Set_End_Point = {10.0f, 0.0f};
    const Make_Sure_Content modify = Build(Edit_Modify, 1, 1, r);
    EXPECT_TRUE(modify.Faults.empty());
    EXPECT_EQ(modify.Layout.End_Side.Text, "変形した加工の始点と、加工原点" + J);
    // Inserting after step 0 puts the block in front of step 1, so its start is compared with the
    // origin, as in the modify of step 1 above.
    const Make_Sure_Content insert = Build(Edit_Insert, 0, 0, r);
    EXPECT_TRUE(insert.Faults.empty());
    EXPECT_EQ(insert.Layout.End_Side.Text, "挿入した加工の始点と、加工原点" + J);
    // Starting at the origin needs nothing.
    r.Set_Start_Point = {0.0f, 0.0f};
    EXPECT_FALSE(Build(Edit_Modify, 1, 1, r).Layout.End_Side.Visible);
}

// ---- Delete --------------------------------------------------------------

struct Delete_Case {
    const char* Name;
    Step_Spec Before;  // the step before the deleted one (none when it is step 1)
    Step_Spec After;
    bool First_Step;   // the deleted step is step 1
    // Mode 0 adjusts the step before, mode 1 the step after, and 2 is a fault. If the step on the
    // chosen side can't be adjusted, the points are joined, even if the other side could move: a
    // cut before reference text gives 'E' in mode 0 but 'G' in mode 1.
    int16_t Mode;      // EditDeleteAdjust_code(0)
    char Pair;         // 'E' end side, 'S' start side, 'G' general, '-' none, 'F' fault
    const char* Text;  // the sentence, or the fault's label
};

class Delete_Sentences : public Sentences, public ::testing::WithParamInterface<Delete_Case> {};

TEST_P(Delete_Sentences, FollowTheNeighbours) {
    const Delete_Case& c = GetParam();
    // Before is left out of the job here, so the gap lies between the origin and the step after.
    if (c.First_Step) Job({{Op_Straight_Cut}, c.After});
    else Job({c.Before, {Op_Straight_Cut}, c.After});
    // The deleted step is a cut in either layout. Its own kind plays no part in these cases, only
    // its neighbours do.
    const int16_t deleted = c.First_Step ? 1 : 2;
    d.Laser_Data[deleted + 1].Start_mm = {25.0f, 0.0f};  // a gap to close
    d.EditDeleteAdjust_code[0] = c.Mode;
    const Make_Sure_Content r = Build(Edit_Delete, deleted, deleted);
    const Make_Sure_Layout& l = r.Layout;
    // 'F' matches none of the letters and gives null, so the loop below then requires all three
    // rows to be hidden.
    const Make_Sure_Pair_Layout* shown = c.Pair == 'E' ? &l.End_Side : c.Pair == 'S' ? &l.Start_Side
                                       : c.Pair == 'G' ? &l.General : nullptr;
    for (const Make_Sure_Pair_Layout* pair : {&l.End_Side, &l.Start_Side, &l.General})
        EXPECT_EQ(pair->Visible, pair == shown);
    if (c.Pair == 'F') {
        // Exactly one fault: the building stops at the first and does not go on to report others.
        ASSERT_EQ(r.Faults.size(), 1u);
        EXPECT_EQ(r.Faults[0].Procedure_Label, c.Text);
        // The building stopped: the closing layout keeps its designed values.
        EXPECT_EQ(l.Frame_Height, 3732);
        EXPECT_EQ(l.Buttons_Top, 4080);
        return;
    }
    EXPECT_TRUE(r.Faults.empty());
    if (shown) {
        EXPECT_EQ(shown->Text, c.Text);
        // The single sentence takes the first row after the target, whichever of the three it is.
        EXPECT_EQ(shown->Top, 897);
        Expect_Closing_Layout_After(l, 1437);
    } else {
        Expect_Closing_Layout_After(l, 897);
    }
}

// The neighbours used by both tables, named by what the seam rules see in them.
const Step_Spec Move{Op_Straight_Move}, Cut{Op_Straight_Cut}, Arc{Op_Arc_CW}, Circle_Cut{Op_Circle_Cut};
// Typed_Move and Untyped_Code are opposites. The first has a movable operation but the typed flag,
// which forbids moving it; the second has the operation of typed code without its flag, so the
// rules go by an operation they don't handle and report a fault.
const Step_Spec Typed_Move{Op_Straight_Move, Typed::Code}, Typed_Code{Op_Code_Direct, Typed::Code},
    Reference_Text{Op_Reference, Typed::Reference}, Untyped_Slot{Op_Long_Hole}, Untyped_Code{Op_Code_Direct};

// The delete cases store only c_str() pointers to these strings, so they have to be globals that
// live as long as the tests and are never changed.
const std::string Move_End_To_Start = "削除した前の加工の終点を、削除した後の加工の始点に移動します。";
const std::string Move_Start_To_End = "削除した後の加工の始点を、削除した前の加工の終点に移動します。";
const std::string Connect_Both = "削除した前の加工の終点と、削除した後の加工の始点" + J;
// Deleting step 1 leaves the origin in the place of the step before. These two sentences go to the
// start side, even though the cases pass mode 0.
const std::string Connect_Origin = "加工原点と、削除した後の加工の始点" + J;
const std::string Move_Start_To_Origin = "削除した後の加工の始点を、加工原点に移動します。";

// The sentence names the join the delete makes: with a new job's adjust
// codes (2) a straight move's or cut's point moves, and any other step is
// joined by a straight move.
INSTANTIATE_TEST_SUITE_P(
    Cases, Delete_Sentences,
    ::testing::Values(
        Delete_Case{"MovesBothSidesModeZero", Move, Move, false, 0, 'E', Move_End_To_Start.c_str()},
        Delete_Case{"MovesBothSidesModeOne", Move, Move, false, 1, 'S', Move_Start_To_End.c_str()},
        Delete_Case{"MovesBothSidesBadMode", Move, Move, false, 2, 'F', "Make_Sure_Form:Display_SureMessage (04)"},
        Delete_Case{"MoveBeforeCutAfterBadMode", Move, Cut, false, 2, 'F', "Make_Sure_Form:Display_SureMessage (04)"},
        Delete_Case{"MoveBeforeCutAfterModeZero", Move, Cut, false, 0, 'E', Move_End_To_Start.c_str()},
        Delete_Case{"MoveBeforeCutAfterModeOne", Move, Cut, false, 1, 'S', Move_Start_To_End.c_str()},
        Delete_Case{"CutBeforeMoveAfterModeZero", Cut, Move, false, 0, 'E', Move_End_To_Start.c_str()},
        Delete_Case{"CutBeforeMoveAfterModeOne", Cut, Move, false, 1, 'S', Move_Start_To_End.c_str()},
        Delete_Case{"ArcBeforeCircleCutAfter", Arc, Circle_Cut, false, 0, 'G', Connect_Both.c_str()},
        Delete_Case{"ArcBeforeCutAfterModeOne", Arc, Cut, false, 1, 'S', Move_Start_To_End.c_str()},
        // Typed code and reference text are never moved, whatever their operation.
        Delete_Case{"TypedMoveBeforeMoveAfter", Typed_Move, Move, false, 0, 'G', Connect_Both.c_str()},
        Delete_Case{"MoveBeforeTypedMoveAfter", Move, Typed_Move, false, 1, 'G', Connect_Both.c_str()},
        Delete_Case{"CutBeforeReferenceAfterModeZero", Cut, Reference_Text, false, 0, 'E', Move_End_To_Start.c_str()},
        Delete_Case{"CutBeforeReferenceAfterModeOne", Cut, Reference_Text, false, 1, 'G', Connect_Both.c_str()},
        Delete_Case{"FirstStepMoveAfter", {}, Move, true, 0, 'S', Move_Start_To_Origin.c_str()},
        Delete_Case{"FirstStepCutAfter", {}, Cut, true, 0, 'S', Move_Start_To_Origin.c_str()},
        Delete_Case{"FirstStepArcAfter", {}, Arc, true, 0, 'S', Connect_Origin.c_str()},
        Delete_Case{"FirstStepTypedCodeAfter", {}, Typed_Code, true, 0, 'S', Connect_Origin.c_str()},
        Delete_Case{"FirstStepTypedMoveAfter", {}, Typed_Move, true, 0, 'S', Connect_Origin.c_str()},
        Delete_Case{"FirstStepUnknownOperationAfter", {}, Untyped_Code, true, 0, 'F',
                    "Make_Sure_Form:Display_SureMessage (03)"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Neither the mode nor the adjust codes are set here, so this pins down the values a new job
// starts with: they must give the same sentence as mode 0 between two moves.
TEST_F(Sentences, ANewJobDeletesBetweenTwoMovesByAdjustingTheStepBefore) {
    Job({{Op_Straight_Move}, {Op_Straight_Cut}, {Op_Straight_Move}});
    d.Laser_Data[3].Start_mm = {25.0f, 0.0f};
    const Make_Sure_Content c = Build(Edit_Delete, 2, 2);
    EXPECT_TRUE(c.Faults.empty());
    EXPECT_EQ(c.Layout.End_Side.Text, Move_End_To_Start);
}

TEST_F(Sentences, DeletingTheLastStepsOrClosedSeamsNeedsNoJunctionText) {
    Job({{Op_Straight_Cut}, {Op_Straight_Cut}, {Op_Straight_Cut}});
    // Steps 2 and 3 are the end of the job, so nothing follows that would have to be joined to
    // step 1.
    const Make_Sure_Layout last = Build(Edit_Delete, 2, 3).Layout;
    EXPECT_EQ(last.Target.Text, "複数の加工に対して削除を行います。");
    Expect_Closing_Layout_After(last, 897);
    // Step 3 now starts at 10, where step 1 ends. Deleting step 2 leaves no gap, so neither
    // neighbour needs a change.
    d.Laser_Data[3].Start_mm = d.Laser_Data[1].End_mm;
    const Make_Sure_Layout closed = Build(Edit_Delete, 2, 2).Layout;
    EXPECT_FALSE(closed.General.Visible);
    Expect_Closing_Layout_After(closed, 897);
}

// ---- The junction rule of the other kinds ---------------------------------

struct Junction_Case {
    const char* Name;
    // Code 0 joins whatever the neighbour is, 1 moves the point of a straight move only, and 2
    // that of a straight move or a cut. Anything else is a fault, and that is decided before the
    // typed flag is looked at: typed code with code -1 faults, while with code 2 it is joined.
    int16_t Code;
    Step_Spec Neighbour;
    char Result;            // 'M' move the point, 'C' straight move, 'F' fault
    // The checkpoints of the end side are numbered one higher than those of the start side for the
    // same fault, for example (04) against (03) for a code outside the list.
    const char* End_Fault;  // the checkpoint of each side's fault
    const char* Start_Fault;
};

class Junction_Rule : public Sentences, public ::testing::WithParamInterface<Junction_Case> {};

TEST_P(Junction_Rule, AtTheSeamBefore) {
    const Junction_Case& c = GetParam();
    // The neighbour comes first and ends at 10. The new start of 12 opens that seam, and the new
    // end of 20 meets step 3, so only the end side can speak.
    Job({c.Neighbour, {Op_Straight_Cut}, {Op_Straight_Cut}});
    // The codes are looked up by edit kind, so the value has to go into the slot of the kind that
    // is built below.
    d.EditEndPointAdjust_code[Edit_Modify] = c.Code;
    Make_Sure_Request r;
    r.Set_Start_Point = {12.0f, 0.0f};
    r.Set_End_Point = {20.0f, 0.0f};
    const Make_Sure_Content got = Build(Edit_Modify, 2, 2, r);
    if (c.Result == 'F') {
        ASSERT_EQ(got.Faults.size(), 1u);
        EXPECT_EQ(got.Faults[0].Procedure_Label, std::string("Make_Sure_Form:method_of_managing_end ") + c.End_Fault);
        EXPECT_FALSE(got.Layout.End_Side.Visible);
        // Only that procedure stopped; the window is still laid out.
        Expect_Closing_Layout_After(got.Layout, 897);
        return;
    }
    EXPECT_TRUE(got.Faults.empty());
    EXPECT_EQ(got.Layout.End_Side.Text, c.Result == 'M' ? "変形した前の加工の終点を、変形した加工の始点に移動します。"
                                                         : "変形した前の加工の終点と、変形した加工の始点" + J);
}

TEST_P(Junction_Rule, AtTheSeamAfter) {
    const Junction_Case& c = GetParam();
    // The neighbour comes last and starts at 20. The inserted block starts at 20, where step 2
    // ends, and ends at 24, so only the seam after it is open.
    Job({{Op_Straight_Cut}, {Op_Straight_Cut}, c.Neighbour});
    d.EditStartPointAdjust_code[Edit_Insert] = c.Code;
    Make_Sure_Request r;
    r.Set_Start_Point = {20.0f, 0.0f};
    r.Set_End_Point = {24.0f, 0.0f};
    const Make_Sure_Content got = Build(Edit_Insert, 2, 2, r);
    if (c.Result == 'F') {
        ASSERT_EQ(got.Faults.size(), 1u);
        EXPECT_EQ(got.Faults[0].Procedure_Label,
                  std::string("Make_Sure_Form:method_of_managing_start ") + c.Start_Fault);
        EXPECT_FALSE(got.Layout.Start_Side.Visible);
        return;
    }
    EXPECT_TRUE(got.Faults.empty());
    // A joining sentence names the two points in the order of the path: here the end of the
    // inserted block first, then the start of the step after it.
    EXPECT_EQ(got.Layout.Start_Side.Text, c.Result == 'M' ? "挿入した後の加工の始点を、挿入した加工の終点に移動します。"
                                                           : "挿入した加工の終点と、挿入した後の加工の始点" + J);
}

// Both seam tests run for every case, which makes 32 tests of these 16. Op_Reference shows what
// the typed flag does: under code 1 it is a fault without the flag, and joined by a straight move
// with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Junction_Rule,
    ::testing::Values(Junction_Case{"Code0Move", 0, Move, 'C', "", ""},
                      Junction_Case{"Code0UnknownOperation", 0, {Op_Reference}, 'C', "", ""},
                      Junction_Case{"Code1Move", 1, Move, 'M', "", ""},
                      Junction_Case{"Code1Cut", 1, Cut, 'C', "", ""},
                      Junction_Case{"Code1Arc", 1, Arc, 'C', "", ""},
                      Junction_Case{"Code1UnknownOperation", 1, {Op_Reference}, 'F', "(02)", "(01)"},
                      Junction_Case{"Code2Move", 2, Move, 'M', "", ""},
                      Junction_Case{"Code2Cut", 2, Cut, 'M', "", ""},
                      Junction_Case{"Code2Circle", 2, {Op_Circle}, 'C', "", ""},
                      Junction_Case{"Code2CircleCut", 2, Circle_Cut, 'C', "", ""},
                      Junction_Case{"Code2UntypedSlot", 2, Untyped_Slot, 'F', "(03)", "(02)"},
                      Junction_Case{"Code3", 3, Move, 'F', "(04)", "(03)"},
                      // Typed code and reference text are joined by a straight move.
                      Junction_Case{"Code2TypedMove", 2, Typed_Move, 'C', "", ""},
                      Junction_Case{"Code2TypedCode", 2, Typed_Code, 'C', "", ""},
                      Junction_Case{"Code1ReferenceText", 1, Reference_Text, 'C', "", ""},
                      Junction_Case{"BadCodeTypedCode", -1, Typed_Code, 'F', "(04)", "(03)"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Sentences, AnEditKindOutsideTheListIsAFaultAndLeavesTheDesignedLayout) {
    Job({{Op_Straight_Cut}, {Op_Straight_Cut}});
    const Make_Sure_Content single = Build(5, 1, 1);
    // The caption is built before the kind is checked, so it appears without a word for the edit.
    EXPECT_EQ(single.Layout.Frame_Caption, "以下の条件でします。");
    ASSERT_EQ(single.Faults.size(), 1u);
    EXPECT_EQ(single.Faults[0],
              (Make_Sure_Fault{"Make_Sure_Form:Display_SureMessage (01)",
                               "編集種類(numerical_input_form.ComboEdit.ListIndex)の設定"}));
    EXPECT_FALSE(single.Layout.Target.Visible);
    EXPECT_EQ(single.Layout.Window_Height, make_sure_design::Window_Height);
    // A range of several steps takes another branch with a checkpoint of its own, so the kind has
    // to be wrong there too to reach (02).
    const Make_Sure_Content several = Build(-1, 1, 2);
    ASSERT_EQ(several.Faults.size(), 1u);
    EXPECT_EQ(several.Faults[0].Procedure_Label, "Make_Sure_Form:Display_SureMessage (02)");
}

// Needs no job, since both texts come from the caller. The one sentence stands at 360, the row the
// target has in the other layouts, and there is no condition block. The distances below the frame
// are the same as elsewhere: 975 + 300 = 1275 for the buttons and 1275 + 825 = 2100 for the
// window.
TEST(SureMessageElse, ShowsOneSentenceUnderTheGivenTitle) {
    const Make_Sure_Layout l = Build_SureMessageElse("空の加工の削除", "直線移動の始点と終点が同じ座標です。");
    EXPECT_EQ(l.Frame_Caption, "空の加工の削除");
    EXPECT_TRUE(l.General.Visible);
    EXPECT_EQ(l.General.Text, "直線移動の始点と終点が同じ座標です。");
    EXPECT_EQ(l.General.Top, 360);
    EXPECT_FALSE(l.Target.Visible);
    EXPECT_FALSE(l.End_Side.Visible);
    EXPECT_FALSE(l.Start_Side.Visible);
    EXPECT_FALSE(l.Condition_Visible);
    EXPECT_EQ(l.Frame_Height, 975);
    EXPECT_EQ(l.Buttons_Top, 1275);
    EXPECT_EQ(l.Window_Height, 2100);
}

}  // namespace
}  // namespace marvok
