#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/edit_test_env.h"
#include "engine/edits/delete_laser_data.h"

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

}  // namespace
}  // namespace marvok
