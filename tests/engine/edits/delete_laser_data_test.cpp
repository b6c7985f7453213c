#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/edit_test_env.h"
#include "engine/edits/delete_laser_data.h"
#include "engine/inserts/step_insertion.h"
#include "engine/nc/nc_program_builder.h"
#include "files/nc_program_reader.h"
#include "support/case_names.h"
#include "support/program_lines.h"

namespace marvok {
namespace {

using testing::Edit_Env;
using testing::P;
using Steps = std::vector<int16_t>;

struct Delete : ::testing::Test {
    Edit_Env env;
    Definition& d = env.d();

    void SetUp() override { env.Edit_Kind(Edit_Delete); }
    bool Delete_Target(int16_t group_mode = 1, int16_t join_mode = 0) {
        return Delete_one_Laser_Data(d, env.S, group_mode, join_mode);
    }
};

TEST_F(Delete, GroupInTheMiddleIsRemovedAndTheStepBeforeIsMadeToEndWhereTheNextStarts) {
    env.Job({0, 0, 0, 4, 4, 4, 0, 0, 0, 0});
    d.Laser_Data_Target_Point = 5;
    const std::string block_of_7 = env.At(7).CodeDirectStrings;

    EXPECT_TRUE(Delete_Target());

    EXPECT_EQ(env.Tags(), (Steps{1, 2, 3, 7, 8, 9, 10}));
    EXPECT_EQ(d.Laser_Data_Counter, 7);
    EXPECT_EQ(d.Laser_Data_Trace_Point, 7);
    EXPECT_EQ(d.Laser_Data_Target_Point, 3);
    // The straight cut before the gap now ends where the old step 7 starts
    // (adjust code 2 moves a cut's point); the step after is untouched.
    EXPECT_EQ(env.At(3).End_mm, P(6, 0));
    EXPECT_EQ(env.At(3).Start_mm, P(2, 0));
    EXPECT_EQ(env.At(4).Start_mm, P(6, 0));
    EXPECT_EQ(env.At(4).CodeDirectStrings, block_of_7);
    // The removed steps are erased from the last down, before anything moves.
    ASSERT_GE(env.Step_Drawing.Drawn.size(), 3u);
    EXPECT_EQ(std::vector<int16_t>(env.Step_Drawing.Drawn.begin(), env.Step_Drawing.Drawn.begin() + 3),
              (Steps{6, 5, 4}));
    // Nothing stays behind the new end of the list.
    EXPECT_EQ(env.At(8), Laser_Data_Type{});
    EXPECT_TRUE(d.Dialog_Result_Flag);
    env.Expect_Consistent();
}

TEST_F(Delete, WithASelectionShownTheTargetIsTheLastStepOfTheGroupBefore) {
    env.Job({0, 2, 2, 4, 4, 4, 0, 0, 0, 0});
    env.Select(4, 6);

    EXPECT_TRUE(Delete_Target());

    EXPECT_EQ(d.Laser_Data_Target_Point, 3);
    EXPECT_EQ(env.Selected_Steps(), (Steps{2, 3}));
    EXPECT_TRUE(d.Selected_Flag);
    env.Expect_Consistent();
}

TEST_F(Delete, JoinByMoveInsertsAJoiningMoveAfterAnArc) {
    // Adjust code 2 cannot move an arc's point: a joining move closes the gap.
    env.Job({0, 0, 0, 0, 0}, {Op_Straight_Cut, Op_Arc_CCW, Op_Straight_Cut, Op_Straight_Cut, Op_Straight_Cut});
    d.Laser_Data_Target_Point = 3;

    EXPECT_TRUE(Delete_Target(0));

    EXPECT_EQ(env.Tags(), (Steps{1, 2, 0, 4, 5}));
    EXPECT_EQ(env.At(3).Operation, Op_Straight_Move);
    EXPECT_EQ(env.At(3).Start_mm, P(2, 0));
    EXPECT_EQ(env.At(3).End_mm, P(3, 0));
    EXPECT_EQ(d.Laser_Data_Target_Point, 3);
    env.Expect_Consistent();
}

TEST_F(Delete, GroupAtTheFirstStepJoinsTheNextStepToTheProcessingOrigin) {
    env.Job({3, 3, 0, 0, 0});
    d.Laser_Data_Target_Point = 2;
    d.EditDeleteAdjust_code[Edit_Delete] = 0;

    EXPECT_TRUE(Delete_Target(1, d.EditDeleteAdjust_code[Edit_Delete]));

    EXPECT_EQ(env.Tags(), (Steps{3, 4, 5}));
    // The following step now starts where the origin record ends.
    EXPECT_EQ(env.At(1).Start_mm, d.Laser_Data[0].End_mm);
    EXPECT_EQ(env.At(1).End_mm, P(3, 0));
    EXPECT_EQ(d.Laser_Data_Target_Point, 0);
    EXPECT_EQ(d.EditDeleteAdjust_code[Edit_Delete], 0);
    env.Expect_Consistent();
}

TEST_F(Delete, JoinModeOneMovesTheStartOfTheStepAfterTheGap) {
    env.Job(6);
    d.Laser_Data_Target_Point = 3;

    EXPECT_TRUE(Delete_Target(0, 1));

    EXPECT_EQ(env.Tags(), (Steps{1, 2, 4, 5, 6}));
    EXPECT_EQ(env.At(2).End_mm, P(2, 0));
    EXPECT_EQ(env.At(3).Start_mm, P(2, 0));
    EXPECT_EQ(d.Laser_Data_Target_Point, 2);
    env.Expect_Consistent();
}

TEST_F(Delete, TheLastStepIsRemovedWithoutAJoin) {
    env.Job(4);
    EXPECT_TRUE(Delete_Target(0));
    EXPECT_EQ(env.Tags(), (Steps{1, 2, 3}));
    EXPECT_EQ(env.At(3).End_mm, P(3, 0));
    EXPECT_EQ(d.Laser_Data_Target_Point, 3);
    env.Expect_Consistent();
}

TEST_F(Delete, OnlyTheDrawnPartOfAGroupIsRemoved) {
    env.Job({0, 5, 5, 5, 0});
    d.Laser_Data_Trace_Point = 3;
    d.Laser_Data_Target_Point = 3;
    env.Picture.Redraw(d);

    EXPECT_TRUE(Delete_Target());

    EXPECT_EQ(env.Tags(), (Steps{1, 4, 5}));
    EXPECT_EQ(d.Laser_Data_Trace_Point, 1);
    EXPECT_EQ(d.Laser_Data_Target_Point, 1);
    env.Expect_Consistent();
}

TEST_F(Delete, ASingleSelectedMemberDissolvesItsGroup) {
    env.Job({0, 7, 7, 7, 0});
    env.Select(3, 3);

    EXPECT_TRUE(Delete_Target(0));

    EXPECT_EQ(env.Tags(), (Steps{1, 2, 4, 5}));
    EXPECT_EQ(env.At(2).Group, 0);
    EXPECT_EQ(env.At(3).Group, 0);
    env.Expect_Consistent();
}

TEST_F(Delete, TheProcessingOriginIsRefused) {
    env.Job(3);
    d.Laser_Data_Target_Point = 0;
    env.Expect_Programming_Error();

    EXPECT_FALSE(Delete_Target());

    EXPECT_NE(env.Programming_Error_Text().find("ﾃﾞｰﾀが先頭にある為に削除できない(Laser_Data_Target_Point = 0)"),
              std::string::npos);
    EXPECT_NE(env.Programming_Error_Text().find("Operate_Laser_Data:Delete_one_Laser_Data (01)"), std::string::npos);
    EXPECT_EQ(env.Tags(), (Steps{1, 2, 3}));
    EXPECT_FALSE(d.Dialog_Result_Flag);
}

TEST_F(Delete, ABadJoinModeIsReportedAfterTheBlockWasRemoved) {
    env.Job(5);
    d.Laser_Data_Target_Point = 3;
    env.Expect_Programming_Error();

    EXPECT_FALSE(Delete_Target(0, 5));

    EXPECT_NE(env.Programming_Error_Text().find("始点と終点の処理ﾓｰﾄﾞの設定"), std::string::npos);
    EXPECT_EQ(env.Tags(), (Steps{1, 2, 4, 5}));
    EXPECT_FALSE(d.Dialog_Result_Flag);
    env.Expect_Consistent();
}

TEST_F(Delete, AsksWhenTheItemIsCheckedAndThePaletteShowsDelete) {
    env.Job({0, 0, 0, 4, 4, 4, 0});
    env.Select(4, 6);
    env.Make_Sure_Item(true);
    env.Make_Sure.Expect(Make_Sure_Choice::OK);

    EXPECT_TRUE(Delete_Target());

    ASSERT_EQ(env.Make_Sure.Shown.size(), 1u);
    EXPECT_EQ(env.Tags(), (Steps{1, 2, 3, 7}));
    EXPECT_TRUE(d.Dialog_Result_Flag);
}

TEST_F(Delete, DoesNotAskForAnotherEditKind) {
    env.Job(3);
    env.Make_Sure_Item(true);
    env.Edit_Kind(Edit_Insert);
    EXPECT_TRUE(Delete_Target(0));
    EXPECT_TRUE(env.Make_Sure.Shown.empty());
    EXPECT_EQ(env.Tags(), (Steps{1, 2}));
}

// ---- Delete of the last drawn group --------------------------------------------

struct Delete_Back : Delete {
    void SetUp() override {
        Delete::SetUp();
        env.Edit_Kind(Edit_Insert);
        env.Parent.Enabled[Menu_Item::DeleteBack_0] = true;
    }
    void Run() {
        env.Update_Trace_Search_Selected();
        Laser_Data_DeleteBack(d, env.S);
    }
};

TEST_F(Delete_Back, RemovesTheLastDrawnGroupWithoutAskingAndWritesOneUndoStep) {
    env.Job({0, 0, 6, 6, 0});
    d.Laser_Data_Trace_Point = 4;
    d.Laser_Data_Target_Point = 4;
    env.Picture.Redraw(d);
    env.Make_Sure_Item(true);
    env.Parent.AutoBackUp = true;
    Initialize_Undo_Data(d, env.S);
    d.Saved_Flag = true;

    Run();

    EXPECT_TRUE(env.Make_Sure.Shown.empty());
    EXPECT_TRUE(env.Make_Sure_Item());
    EXPECT_EQ(env.Tags(), (Steps{1, 2, 5}));
    EXPECT_EQ(d.Laser_Data_Trace_Point, 2);
    EXPECT_EQ(d.Laser_Data_Target_Point, 2);
    EXPECT_FALSE(d.Saved_Flag);
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, 2);
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Last_No, 2);
    EXPECT_TRUE(env.Parent.Timer_Enabled);
    EXPECT_EQ(env.Data_Files.Calls, (std::vector<std::string>{"Wait_AutoBackUp"}));
    EXPECT_EQ(env.Numerical_Input.Calls.back(), "CoordinatesSupport(2, \"\")");
    env.Expect_Consistent();
}

TEST_F(Delete_Back, LeavesAnUncheckedItemUnchecked) {
    env.Job(3);
    env.Make_Sure_Item(false);
    Run();
    EXPECT_FALSE(env.Make_Sure_Item());
    EXPECT_EQ(env.Tags(), (Steps{1, 2}));
}

TEST_F(Delete_Back, ASelectionBeforeTheDeletedGroupStaysWhereItWas) {
    env.Job({0, 2, 2, 0, 0, 9, 9});
    env.Edit_Kind(Edit_Delete);
    env.Select(2, 3);
    d.Laser_Data_Trace_Point = 7;

    Run();

    EXPECT_EQ(env.Tags(), (Steps{1, 2, 3, 4, 5}));
    EXPECT_EQ(d.Laser_Data_Target_Point, 3);
    EXPECT_EQ(env.Selected_Steps(), (Steps{2, 3}));
    env.Expect_Consistent();
}

TEST_F(Delete_Back, RefusedWhileTheItemIsDisabled) {
    env.Job(3);
    env.Parent.Enabled[Menu_Item::DeleteBack_0] = false;
    env.Expect_Programming_Error();
    Initialize_Undo_Data(d, env.S);

    Run();

    EXPECT_NE(env.Programming_Error_Text().find("削除不可能"), std::string::npos);
    EXPECT_EQ(env.Tags(), (Steps{1, 2, 3}));
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, 1);
    EXPECT_EQ(std::count(env.Data_Files.Calls.begin(), env.Data_Files.Calls.end(), "Wait_AutoBackUp"), 0);
}

TEST_F(Delete_Back, AFailedDeleteIsReportedAndTheRestStillRuns) {
    env.Job(3);
    d.Laser_Data_Trace_Point = 0;  // nothing drawn: the target becomes the origin
    d.Laser_Data_Target_Point = 0;
    env.Picture.Redraw(d);
    env.Make_Sure_Item(true);
    Initialize_Undo_Data(d, env.S);
    env.Expect_Programming_Error();  // the delete refuses the origin
    env.Expect_Programming_Error();  // delete-last reports the failure

    Run();

    EXPECT_NE(env.Programming_Error_Text().find("ﾃﾞｰﾀが削除できない"), std::string::npos);
    EXPECT_TRUE(env.Make_Sure_Item());
    EXPECT_EQ(env.Tags(), (Steps{1, 2, 3}));
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, 2);
    EXPECT_FALSE(d.Saved_Flag);
}

// The main window's end process, noting the item's check when it runs: the
// settings it records hold that check.
struct Recording_Parent : testing::Fake_Parent_Object {
    std::vector<bool> Checked_At_End;
    [[noreturn]] void Marvok_End_Process() override {
        Checked_At_End.push_back(Menu_Checked(Menu_Item::Option_Make_sure_Display));
        throw testing::Program_Ended(0);
    }
};

TEST_F(Delete_Back, TheProgramEndingInTheMiddleFindsTheItemCheckedAgain) {
    for (const bool initialized : {true, false}) {
        SCOPED_TRACE(initialized ? "after start-up (the end process)" : "during start-up (immediate end)");
        Edit_Env fresh;
        Recording_Parent parent;
        parent.Checked[Menu_Item::Option_Make_sure_Display] = true;
        parent.Enabled[Menu_Item::DeleteBack_0] = true;
        fresh.S.Parent_Object = &parent;
        Definition& fd = fresh.d();
        fresh.Job(3);
        fd.Laser_Data_Trace_Point = fd.Laser_Data_Target_Point = 0;
        fresh.Picture.Redraw(fd);
        fd.Marvok_Initialized_Flag = initialized;
        fresh.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
        fresh.Messages.Expect("強制終了", Message_Answer::Yes);  // the operator ends the program

        EXPECT_THROW(Laser_Data_DeleteBack(fd, fresh.S), testing::Program_Ended);

        EXPECT_TRUE(parent.Menu_Checked(Menu_Item::Option_Make_sure_Display));
        if (initialized) {
            EXPECT_EQ(parent.Checked_At_End, std::vector<bool>{true});
        }
        EXPECT_EQ(fd.Make_Sure_Hold_Depth, 0);
    }
}

// ---- Deleting where the job reaches past the work area ------------------------------

// A job read from an NC program may reach past the work area: a rapid out
// to the far point F, a cut along to F, the beam switched off there by typed
// code, a rapid back onto the work area (step 6) and a cut there. Step 6 is
// deleted, from the palette or as the last drawn step.
enum class Delete_Command { Palette_OK, Delete_Last };

struct Far_Case {
    const char* Name;
    Delete_Command Command;
    Coordinates_Type Far;
    int16_t Join_Mode;    // EditDeleteAdjust_code of the delete
    int16_t Adjust_Code;  // both adjust codes of the delete
    std::vector<int16_t> Tags;  // what the job holds afterwards (0: a joining move)
};

std::ostream& operator<<(std::ostream& out, const Far_Case& c) { return out << c.Name; }

struct Far_Delete : Delete {
    void Arrange(Delete_Command command, Coordinates_Type far, int16_t join_mode, int16_t adjust_code) {
        env.Job(7);
        const Coordinates_Type points[] = {P(0, 0),  P(20, 20), P(100, 20),   P(far.X - 80, far.Y),
                                           far,      far,       P(300, 300), P(350, 300)};
        const int16_t kinds[] = {Op_Straight_Move, Op_Straight_Cut, Op_Straight_Move, Op_Straight_Cut,
                                 Op_Code_Direct,   Op_Straight_Move, Op_Straight_Cut};
        for (int i = 1; i <= 7; ++i) {
            Laser_Data_Type& step = env.At(i);
            step.Operation = step.Sub_Operation.Sub_Operation_Code = kinds[i - 1];
            step.Start_mm = points[i - 1];
            step.End_mm = points[i];
        }
        env.At(5).CodeDirectInput = true;
        env.At(5).CodeDirectStrings = "M104;";
        d.EditGroup_code[Edit_Delete] = 0;
        d.EditDeleteAdjust_code[Edit_Delete] = join_mode;
        d.EditEndPointAdjust_code[Edit_Delete] = adjust_code;
        d.EditStartPointAdjust_code[Edit_Delete] = adjust_code;
        if (command == Delete_Command::Delete_Last) {
            // Traced back to the rapid, the selection left at the second cut.
            env.Edit_Kind(Edit_Insert);
            env.Parent.Enabled[Menu_Item::DeleteBack_0] = true;
            d.Laser_Data_Trace_Point = 6;
            d.Laser_Data_Target_Point = 4;
        } else {
            d.Laser_Data_Target_Point = 6;
            // The palette shows the target as choosing the edit kind leaves
            // it: its greyed rows hold the far point.
            env.Edit_Kind(Edit_Delete);
        }
        env.Picture.Redraw(d);
        Initialize_Undo_Data(d, env.S);
        d.Saved_Flag = true;
    }
    void Run(Delete_Command command) {
        if (command == Delete_Command::Palette_OK) {
            env.Palette_Model.cmdOK_Click();
        } else {
            env.Update_Trace_Search_Selected();
            Laser_Data_DeleteBack(d, env.S);
        }
    }
};

struct Far_Delete_Completes : Far_Delete, ::testing::WithParamInterface<Far_Case> {};

// The joining move has both its ends where the job already has steps: the
// delete completes, no box is shown, and the path the NC program cuts runs
// on without a gap, the beam off across the join.
TEST_P(Far_Delete_Completes, WithItsJoinAndWithoutABox) {
    const Far_Case& c = GetParam();
    Arrange(c.Command, c.Far, c.Join_Mode, c.Adjust_Code);
    ASSERT_FALSE(Check_Data_On_Work(d, env.S, c.Far.X, c.Far.Y));

    Run(c.Command);

    EXPECT_TRUE(env.Messages.Shown.empty()) << env.Messages.Shown.front().Text;
    EXPECT_EQ(env.Tags(), c.Tags);
    for (int i = 1; i <= d.Laser_Data_Counter; ++i) {
        EXPECT_EQ(env.At(i).Start_mm, env.At(i - 1).End_mm) << i;
        if (env.At(i).ForwardingSpeed == 0) {
            EXPECT_EQ(env.At(i).Operation, Op_Straight_Move) << i;
        }
    }
    EXPECT_EQ(env.At(6).Start_mm, c.Far);
    EXPECT_FALSE(d.Saved_Flag);
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, 2);
    env.Expect_Consistent();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Far_Delete_Completes,
    ::testing::Values(
        // The typed code cannot move its point: a joining move from F.
        Far_Case{"LastStepJustPastTheArea", Delete_Command::Delete_Last, P(780, 50), 0, 2, {1, 2, 3, 4, 5, 0, 7}},
        Far_Case{"PaletteJustPastTheArea", Delete_Command::Palette_OK, P(780, 50), 0, 2, {1, 2, 3, 4, 5, 0, 7}},
        Far_Case{"LastStepPastTheTwipRange", Delete_Command::Delete_Last, P(30000, -30000), 0, 2,
                 {1, 2, 3, 4, 5, 0, 7}},
        Far_Case{"PalettePastTheTwipRange", Delete_Command::Palette_OK, P(30000, -30000), 0, 2,
                 {1, 2, 3, 4, 5, 0, 7}},
        // The step after the gap joined to F: its start moved there, or a
        // joining move from F before it.
        Far_Case{"LastStepCutsStartMovedOut", Delete_Command::Delete_Last, P(780, 50), 1, 2, {1, 2, 3, 4, 5, 7}},
        Far_Case{"PaletteJoiningMoveAfterTheGap", Delete_Command::Palette_OK, P(-2000, 50), 1, 0,
                 {1, 2, 3, 4, 5, 0, 7}}),
    testing::Case_Names());

// A join that fails (here a bad adjust code, told as the programming error
// it is) gives the job back exactly as it was: no second box, nothing marked
// unsaved, no undo step, the target where it was.
struct Failed_Join_Case {
    const char* Name;
    Delete_Command Command;
    int16_t Join_Mode;
    const char* Checkpoint;
};

std::ostream& operator<<(std::ostream& out, const Failed_Join_Case& c) { return out << c.Name; }

struct Far_Delete_Given_Back : Far_Delete, ::testing::WithParamInterface<Failed_Join_Case> {};

TEST_P(Far_Delete_Given_Back, WhenItsJoinFails) {
    const Failed_Join_Case& c = GetParam();
    Arrange(c.Command, P(780, 50), c.Join_Mode, 3);
    const auto before = std::make_unique<Definition>(d);
    d.Dialog_Result_Flag = false;
    env.Expect_Programming_Error();

    Run(c.Command);

    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_EQ(env.Messages.Shown.size(), 2u);
    EXPECT_NE(env.Programming_Error_Text().find(c.Checkpoint), std::string::npos) << env.Programming_Error_Text();
    EXPECT_TRUE(d.Laser_Data == before->Laser_Data);
    EXPECT_EQ(d.Laser_Data_Counter, before->Laser_Data_Counter);
    EXPECT_EQ(d.Laser_Data_Trace_Point, before->Laser_Data_Trace_Point);
    EXPECT_EQ(d.Laser_Data_Target_Point, before->Laser_Data_Target_Point);
    EXPECT_FALSE(d.Dialog_Result_Flag);
    EXPECT_TRUE(d.Saved_Flag);
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, before->Undo_Data_Alocation_Table_Counter);
    env.Expect_Consistent();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Far_Delete_Given_Back,
    ::testing::Values(Failed_Join_Case{"LastStepJoinBefore", Delete_Command::Delete_Last, 0, "Compensate_End_Adjust (03)"},
                      Failed_Join_Case{"PaletteJoinBefore", Delete_Command::Palette_OK, 0, "Compensate_End_Adjust (03)"},
                      Failed_Join_Case{"LastStepJoinAfter", Delete_Command::Delete_Last, 1,
                                       "Compensate_Start_Adjust (03)"},
                      Failed_Join_Case{"PaletteJoinAfter", Delete_Command::Palette_OK, 1,
                                       "Compensate_Start_Adjust (03)"}),
    testing::Case_Names());

// The confirmation names the join the delete makes, also where the delete
// leaves a neighbour a step of its own (it dissolves the target's group, or
// takes away the step that defines the neighbour's group): five steps laid
// end to end, the middle three of group 5, step 3 deleted alone.
struct Delete_Join_Case {
    const char* Name;
    std::vector<int16_t> Kinds;  // the steps' operations
    // Steps 2 to 4 entered as a long hole (which no adjust code moves),
    // defined by this step; 0 when they are entered as what they are.
    int16_t Defining;
    bool Selected;       // the group shown as the selection
    int16_t Mode;        // EditDeleteAdjust_code(0)
    bool Joining_Move;   // else the neighbour's point moves
};

std::ostream& operator<<(std::ostream& out, const Delete_Join_Case& c) { return out << c.Name; }

struct Delete_Join_Named : ::testing::TestWithParam<Delete_Join_Case> {};

TEST_P(Delete_Join_Named, AsTheDeleteMakesIt) {
    const Delete_Join_Case& c = GetParam();
    Edit_Env env;
    Definition& d = env.d();
    env.Edit_Kind(Edit_Delete);
    env.Job({0, 5, 5, 5, 0}, c.Kinds);
    if (c.Defining != 0) {
        for (int i = 2; i <= 4; ++i) {
            env.At(i).Sub_Operation.Sub_Operation_Code = Op_Long_Hole;
            env.At(i).Sub_Operation.Displacement_Pointer = static_cast<int16_t>(c.Defining - i);
        }
    }
    if (c.Selected) env.Select(2, 4);
    d.Laser_Data_Target_Point = 3;
    d.EditGroup_code[Edit_Delete] = 0;
    d.EditDeleteAdjust_code[Edit_Delete] = c.Mode;
    env.Make_Sure_Item(true);
    env.Make_Sure.Expect(Make_Sure_Choice::OK);

    EXPECT_TRUE(Delete_one_Laser_Data(d, env.S, d.EditGroup_code[Edit_Delete], d.EditDeleteAdjust_code[Edit_Delete]));

    ASSERT_EQ(env.Make_Sure.Shown.size(), 1u);
    const Make_Sure_Layout& shown = env.Make_Sure.Shown[0];
    const std::string sentence = shown.General.Visible      ? shown.General.Text
                                 : shown.End_Side.Visible   ? shown.End_Side.Text
                                 : shown.Start_Side.Visible ? shown.Start_Side.Text
                                                            : std::string();
    const bool named_joining_move = sentence.find("\"直線移動\"で結びます。") != std::string::npos;
    const bool named_moved_point = sentence.find("に移動します。") != std::string::npos;
    EXPECT_NE(named_joining_move, named_moved_point) << sentence;
    EXPECT_EQ(named_joining_move, c.Joining_Move) << sentence;
    EXPECT_EQ(d.Laser_Data_Counter, c.Joining_Move ? 5 : 4);
    env.Expect_Consistent();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Delete_Join_Named,
    ::testing::Values(
        Delete_Join_Case{"CutsModeZero", {1, 1, 1, 1, 1}, 0, false, 0, false},
        Delete_Join_Case{"CutsModeOne", {1, 1, 1, 1, 1}, 0, false, 1, false},
        Delete_Join_Case{"ArcBeforeModeZero", {1, 3, 1, 1, 1}, 0, false, 0, true},
        Delete_Join_Case{"ArcBeforeModeOne", {1, 3, 1, 1, 1}, 0, false, 1, false},
        // A neighbour that stays in its long hole keeps its point.
        Delete_Join_Case{"LongHoleKept", {1, 1, 1, 1, 1}, 2, false, 1, true},
        // The defining step goes: its neighbours stand alone, as the cuts they are.
        Delete_Join_Case{"LongHoleDefinedByTheDeletedStep", {1, 1, 1, 1, 1}, 3, false, 0, false},
        // The group shown is dissolved before the join.
        Delete_Join_Case{"LongHoleDissolved", {1, 1, 1, 1, 1}, 2, true, 1, false}),
    testing::Case_Names());

// A feed speed goes with the block that names it: deleting the only block
// of a program read in that names its F would leave the feeds after it
// with none, or with another. The F goes on to the first feed after the gap
// that names none, and the job is saved so, and saved again the same, under
// every set of beam codes.
TEST(Delete_The_Block_Of_The_Feed, CarriesTheFeedOnToTheNextFeed) {
    struct Row {
        std::vector<std::string> lines;
        int16_t target;
        std::vector<std::string> saved;
    };
    const Row rows[] = {
        {{"G90;", "G00X10.Y10.;", "G01X20.Y10.F500;", "G01X30.Y10.;", "G01X30.Y20.;", "G00X0.Y0.;", "M30;"},
         3,
         {"G90;", "G00X20.Y10.;", "{ON}", "G01X30.Y10.F500;", "G01X30.Y20.;", "{OFF}", "G00X0.Y0.;", "M30;"}},
        {{"G90;", "G00X10.Y10.;", "G02X20.Y10.R5.F500;", "G01X30.Y10.;", "G00X0.Y0.;", "M30;"},
         3,
         {"G90;", "G00X20.Y10.;", "{ON}", "G01X30.Y10.F500;", "{OFF}", "G00X0.Y0.;", "M30;"}},
        // Another feed before the gap: the one removed still goes on.
        {{"G90;", "G01X5.Y5.F800;", "G00X10.Y10.;", "G01X20.Y10.F500;", "G01X30.Y10.;", "G00X0.Y0.;", "M30;"},
         4,
         {"G90;", "{ON}", "G01X5.Y5.F800;", "{OFF}", "G00X20.Y10.;", "{ON}", "G01X30.Y10.F500;", "{OFF}",
          "G00X0.Y0.;", "M30;"}},
        // The same feed before the gap: nothing to carry.
        {{"G90;", "G01X5.Y5.F500;", "G00X10.Y10.;", "G01X20.Y10.F500;", "G01X30.Y10.;", "G00X0.Y0.;", "M30;"},
         4,
         {"G90;", "{ON}", "G01X5.Y5.F500;", "{OFF}", "G00X20.Y10.;", "{ON}", "G01X30.Y10.;", "{OFF}", "G00X0.Y0.;",
          "M30;"}},
    };
    for (const int codes : {0, 1, 2}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::to_string(codes) + ": " + row.lines[row.target - 1]);
            Edit_Env env;
            Definition& d = env.d();
            if (codes > 0) {
                d.MetalBeamON = codes == 1 ? "M103" : "M3";
                d.MetalBeamOFF = codes == 1 ? "M104" : "M5";
                d.UseGCordAndSubProgramNoWithBeamOnOff = false;
            }
            Set_NCCode_of_BeamONOFF(d, env.S);
            env.Edit_Kind(Edit_Delete);
            const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, testing::Program_Text(row.lines));
            ASSERT_TRUE(read.Ok());
            for (std::size_t k = 0; k < read.Records.size(); ++k) d.Laser_Data[k + 1] = read.Records[k];
            d.Laser_Data_Counter = d.Laser_Data_Trace_Point = static_cast<int16_t>(read.Records.size());
            d.Process_Start_Write_at_nc = d.Process_End_Write_at_nc = false;
            d.Laser_Data_Target_Point = row.target;
            env.Picture.Redraw(d);
            EXPECT_TRUE(Delete_one_Laser_Data(d, env.S, 1, 0));
            EXPECT_EQ(d.Laser_Data_Counter, static_cast<int16_t>(read.Records.size() - 1));
            const NC_Program first = Build_NC_Program(d, env.S);
            ASSERT_TRUE(first.Converted);
            std::vector<std::string> expected = row.saved;
            for (std::string& line : expected) {
                if (line == "{ON}") line = d.BeamON_NC_Code;
                if (line == "{OFF}") line = d.BeamOFF_NC_Code;
            }
            EXPECT_EQ(testing::Program_Lines(first.Text), expected);
            const NC_File_Read_Result again = Read_NC_Program_Bytes(d, env.S, first.Text);
            ASSERT_TRUE(again.Ok());
            EXPECT_EQ(env.Save_Job(again.Records), first.Text);
        }
    }
}

}  // namespace
}  // namespace marvok
