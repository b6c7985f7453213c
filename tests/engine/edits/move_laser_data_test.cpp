#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/edit_test_env.h"
#include "engine/edits/move_laser_data.h"
#include "engine/edits/undo_ring.h"
#include "engine/inserts/step_insertion.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::Edit_Env;
using testing::P;
using Steps = std::vector<int16_t>;

struct Move : ::testing::Test {
    Edit_Env env;
    Definition& d = env.d();

    void SetUp() override { env.Edit_Kind(Edit_Move); }
    void Displacement(const std::string& x, const std::string& y) {
        env.X(NifDisplacement_Index, x);
        env.Y(NifDisplacement_Index, y);
    }
    bool Run() { return Move_one_Laser_Data(d, env.S); }
};

TEST_F(Move, AnArcMovesItsStartEndAndCentreOnly) {
    env.Job(5);
    Laser_Data_Type& arc = env.At(3);
    arc.Operation = Op_Arc_CCW;
    arc.Sub_Operation.Sub_Operation_Code = Op_Arc_CCW;
    arc.Center_mm = P(2.5f, 0.0f);
    arc.Radius_mm = 0.5f;
    arc.Option = {{1, -1, -1}};
    arc.Base_Index.Base = {1, 2};
    arc.Base_Index.Start = {3, 4};
    arc.Sub_Operation.Sub_Base_Index.End = {5, 6};
    arc.Group = 0;
    env.Select(3, 3);
    Laser_Data_Type expected = arc;
    expected.Start_mm = P(12, 5);
    expected.End_mm = P(13, 5);
    expected.Center_mm = P(12.5f, 5);
    Displacement("10", "5");

    EXPECT_TRUE(Run());

    EXPECT_EQ(env.At(3), expected);  // the stored NC block included
    // The straight cuts on either side follow (adjust code 2 moves a cut's point).
    EXPECT_EQ(env.At(2).End_mm, P(12, 5));
    EXPECT_EQ(env.At(4).Start_mm, P(13, 5));
    EXPECT_EQ(d.Laser_Data_Counter, 5);
    EXPECT_EQ(d.Laser_Data_Target_Point, 3);
    EXPECT_EQ(env.Selected_Steps(), Steps{3});
    EXPECT_TRUE(d.Dialog_Result_Flag);
    env.Expect_Consistent();
}

TEST_F(Move, TheDisplacementIsAddedWithoutRounding) {
    env.Job(3);
    env.Select(2, 2);
    Displacement("0.1", "0.0004");
    EXPECT_TRUE(Run());
    EXPECT_EQ(env.At(2).Start_mm.X, 1.0f + 0.1f);
    EXPECT_EQ(env.At(2).End_mm.Y, 0.0f + 0.0004f);
}

TEST_F(Move, AGroupMovesAsOneAndJoinsAtBothEnds) {
    env.Job({0, 0, 8, 8, 8, 0});
    env.Select(3, 5);
    Displacement("0", "2");

    EXPECT_TRUE(Run());

    for (int i = 3; i <= 5; ++i) {
        EXPECT_EQ(env.At(i).Start_mm, P(static_cast<float>(i - 1), 2)) << i;
        EXPECT_EQ(env.At(i).Group, 8) << i;
    }
    EXPECT_EQ(env.At(2).End_mm, P(2, 2));
    EXPECT_EQ(env.At(6).Start_mm, P(5, 2));
    EXPECT_EQ(d.Laser_Data_Target_Point, 5);
    EXPECT_EQ(env.Selected_Steps(), (Steps{3, 4, 5}));
    env.Expect_Consistent();
}

TEST_F(Move, ABlockAtTheFirstStepIsJoinedToTheProcessingOriginByAJoiningMove) {
    env.Job(3);
    env.Select(1, 1);
    Displacement("5", "5");

    EXPECT_TRUE(Run());

    // Nothing of the origin record moves: a joining move goes before the block.
    EXPECT_EQ(env.Tags(), (Steps{0, 1, 2, 3}));
    EXPECT_EQ(env.At(1).Operation, Op_Straight_Move);
    EXPECT_EQ(env.At(1).Start_mm, d.Laser_Data[0].End_mm);
    EXPECT_EQ(env.At(1).End_mm, P(5, 5));
    // The target follows the moved step.
    EXPECT_EQ(d.Laser_Data_Target_Point, 2);
    EXPECT_EQ(env.At(3).Start_mm, P(6, 5));
    env.Expect_Consistent();
}

TEST_F(Move, JoiningMovesOnBothSidesWithAdjustCodeZero) {
    env.Job(4);
    env.Select(2, 2);
    d.EditEndPointAdjust_code[Edit_Move] = 0;
    d.EditStartPointAdjust_code[Edit_Move] = 0;
    Displacement("0", "1");

    EXPECT_TRUE(Run());

    EXPECT_EQ(env.Tags(), (Steps{1, 0, 2, 0, 3, 4}));
    EXPECT_EQ(d.Laser_Data_Target_Point, 3);
    EXPECT_EQ(d.Laser_Data_Trace_Point, 6);
    env.Expect_Consistent();
}

TEST_F(Move, TheProcessingOriginIsRefused) {
    env.Job(2);
    d.Laser_Data_Target_Point = 0;
    Displacement("1", "1");
    env.Expect_Programming_Error();

    EXPECT_FALSE(Run());

    EXPECT_NE(env.Programming_Error_Text().find("ﾃﾞｰﾀが先頭にある為に移動できない(Laser_Data_Target_Point = 0)"),
              std::string::npos);
    EXPECT_EQ(env.At(1).Start_mm, P(0, 0));
    EXPECT_FALSE(d.Dialog_Result_Flag);
}

// ---- A move whose joining moves the list has no room for --------------------

// Straight cuts along the x axis; step 10 moved 1 mm up, its group dissolved.
// The list has no room for every joining move the move would need: it is
// refused before anything moves, with the full-list message only.
// A refused move: no question asked, no step moved, nothing recorded, and
// the job still marked saved.
void Expect_Nothing_Moved(Edit_Env& env, const Definition& before) {
    const Definition& d = env.d();
    EXPECT_TRUE(env.Make_Sure.Shown.empty());
    EXPECT_TRUE(d.Laser_Data == before.Laser_Data);
    EXPECT_EQ(d.Laser_Data_Target_Point, before.Laser_Data_Target_Point);
    EXPECT_FALSE(d.Dialog_Result_Flag);
    EXPECT_TRUE(d.Saved_Flag);
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, before.Undo_Data_Alocation_Table_Counter);
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Last_No, before.Undo_Data_Alocation_Table_Last_No);
    env.Expect_Consistent();
}

struct Full_List_Case {
    const char* Name;
    int Steps;
    int16_t Moved;
    int16_t End_Adjust;    // the seam before the moved step
    int16_t Start_Adjust;  // the seam after it
};

std::ostream& operator<<(std::ostream& out, const Full_List_Case& c) { return out << c.Name; }

struct Move_Full_List : ::testing::TestWithParam<Full_List_Case> {
    Edit_Env env;
    Definition& d = env.d();

    void Arrange(const Full_List_Case& c) {
        env.Job(c.Steps);
        // Selected first: the palette refills from the target, and the last
        // step lies off the work area.
        env.Select(c.Moved, c.Moved);
        env.Edit_Kind(Edit_Move);
        d.EditGroup_code[Edit_Move] = 0;
        d.EditEndPointAdjust_code[Edit_Move] = c.End_Adjust;
        d.EditStartPointAdjust_code[Edit_Move] = c.Start_Adjust;
        env.X(NifDisplacement_Index, "0");
        env.Y(NifDisplacement_Index, "1");
        env.Make_Sure_Item(true);  // the refusal comes before the question
        Initialize_Undo_Data(d, env.S);
        d.Saved_Flag = true;
    }
    void Expect_Refused(const Full_List_Case& c, const Definition& before) {
        EXPECT_TRUE(env.Messages.All_Expected_Shown());
        ASSERT_EQ(env.Messages.Shown.size(), 1u);
        EXPECT_NE(env.Messages.Shown[0].Title.find("ﾃﾞｰﾀの設定数に関する警告"), std::string::npos)
            << env.Messages.Shown[0].Title;
        EXPECT_EQ(d.Laser_Data_Counter, c.Steps);
        EXPECT_EQ(d.Laser_Data_Trace_Point, before.Laser_Data_Trace_Point);
        Expect_Nothing_Moved(env, before);
    }
};

TEST_P(Move_Full_List, TheEngineRefusesBeforeAnythingMoves) {
    const Full_List_Case& c = GetParam();
    Arrange(c);
    const auto before = std::make_unique<Definition>(d);
    d.Dialog_Result_Flag = false;
    env.Messages.Expect("ﾃﾞｰﾀの設定数に関する警告");
    EXPECT_TRUE(Move_one_Laser_Data(d, env.S));
    Expect_Refused(c, *before);
}

// Through the palette's OK: no programming error, no undo step, the job
// still marked saved.
TEST_P(Move_Full_List, ThePalettesOKShowsTheFullListMessageAlone) {
    const Full_List_Case& c = GetParam();
    Arrange(c);
    const auto before = std::make_unique<Definition>(d);
    env.Messages.Expect("ﾃﾞｰﾀの設定数に関する警告");
    env.Palette_Model.cmdOK_Click();
    Expect_Refused(c, *before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Move_Full_List,
    ::testing::Values(Full_List_Case{"FullJoinAfter", Max_Laser_Data, 10, 2, 0},
                      Full_List_Case{"FullJoinBefore", Max_Laser_Data, 10, 0, 2},
                      Full_List_Case{"FullJoinToTheOrigin", Max_Laser_Data, 1, 2, 2},
                      // The first joining move takes the last place.
                      Full_List_Case{"RoomForOneOfTwoJoins", Max_Laser_Data - 1, 10, 0, 0}),
    testing::Case_Names());

// With room for the one joining move it needs, the move is made.
TEST_F(Move, AJoinThatTakesTheLastPlaceIsMade) {
    env.Job(Max_Laser_Data - 1);
    env.Select(10, 10);
    d.EditStartPointAdjust_code[Edit_Move] = 0;
    Displacement("0", "1");

    EXPECT_TRUE(Run());

    EXPECT_EQ(d.Laser_Data_Counter, Max_Laser_Data);
    EXPECT_EQ(env.At(10).Start_mm, P(9, 1));
    EXPECT_EQ(env.At(11).Operation, Op_Straight_Move);
    EXPECT_TRUE(env.Messages.Shown.empty());
    EXPECT_TRUE(d.Dialog_Result_Flag);
    env.Expect_Consistent();
}

// ---- A move whose seams would leave the work area ---------------------------------

// Two cuts (10, 10)-(50, 10)-(50, 50); one of them moved 45 mm down, its
// group dissolved (group code 0) or not. The seam the move opens would be
// closed off the work area, by a joining move or by moving the cut's point:
// the move is refused before anything moves, with the work-area warning only.
struct Off_Work_Case {
    const char* Name;
    int16_t Moved;        // the step moved
    int16_t Group_Code;   // EditGroup_code of the move
    int16_t Adjust_Code;  // both adjust codes of the move
    const char* Place;    // what the warning names
};

std::ostream& operator<<(std::ostream& out, const Off_Work_Case& c) { return out << c.Name; }

struct Move_Off_Work : ::testing::TestWithParam<Off_Work_Case> {
    Edit_Env env;
    Definition& d = env.d();

    void Arrange(const Off_Work_Case& c) {
        env.Job(2);
        env.At(1).Start_mm = P(10, 10);
        env.At(1).End_mm = env.At(2).Start_mm = P(50, 10);
        env.At(2).End_mm = P(50, 50);
        env.Picture.Redraw(d);
        env.Edit_Kind(Edit_Move);
        env.Select(c.Moved, c.Moved);
        d.EditGroup_code[Edit_Move] = c.Group_Code;
        d.EditEndPointAdjust_code[Edit_Move] = c.Adjust_Code;
        d.EditStartPointAdjust_code[Edit_Move] = c.Adjust_Code;
        env.X(NifDisplacement_Index, "0");
        env.Y(NifDisplacement_Index, "-45");
        env.Make_Sure_Item(true);  // the refusal comes before the question
        Initialize_Undo_Data(d, env.S);
        d.Saved_Flag = true;
    }
    void Expect_Refused(const Off_Work_Case& c, const Definition& before) {
        EXPECT_TRUE(env.Messages.All_Expected_Shown());
        ASSERT_EQ(env.Messages.Shown.size(), 1u);
        const std::string& text = env.Messages.Shown[0].Text;
        EXPECT_NE(text.find(std::string("場所  ") + c.Place + " (   50.000 , - 35.000 ) [㎜]"), std::string::npos)
            << text;
        EXPECT_EQ(d.Laser_Data_Counter, 2);
        Expect_Nothing_Moved(env, before);
    }
};

TEST_P(Move_Off_Work, TheEngineRefusesBeforeAnythingMoves) {
    const Off_Work_Case& c = GetParam();
    Arrange(c);
    const auto before = std::make_unique<Definition>(d);
    d.Dialog_Result_Flag = false;
    env.Messages.Expect("数値設定 ｴﾗｰ");
    EXPECT_TRUE(Move_one_Laser_Data(d, env.S));
    Expect_Refused(c, *before);
}

// Through the palette's OK, with the rows showing the selected step: the
// step itself would land off the work area, which the palette finds first
// and names by the displacement typed. No programming error, no undo step,
// the job still marked saved.
TEST_P(Move_Off_Work, ThePalettesOKShowsTheWarningAlone) {
    const Off_Work_Case& c = GetParam();
    Arrange(c);
    env.Edit_Kind(Edit_Move);
    env.X(NifDisplacement_Index, "0");
    env.Y(NifDisplacement_Index, "-45");
    const auto before = std::make_unique<Definition>(d);
    env.Messages.Expect("数値設定 ｴﾗｰ");
    env.Palette_Model.cmdOK_Click();
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    const std::string start_x = c.Moved == 1 ? "   10.000" : "   50.000";
    EXPECT_NE(env.Messages.Shown[0].Text.find("場所  変位(始点) (" + start_x + " , - 35.000 ) [㎜]"), std::string::npos)
        << env.Messages.Shown[0].Text;
    EXPECT_EQ(d.Laser_Data_Counter, 2);
    Expect_Nothing_Moved(env, *before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Move_Off_Work,
    ::testing::Values(
        // The seam before the moved step: a joining move to its new start,
        // or the first cut's end moved there.
        Off_Work_Case{"LastStepJoiningMoveGroupCode0", 2, 0, 0, "直線移動/直線加工の終点"},
        Off_Work_Case{"LastStepJoiningMoveGroupCode1", 2, 1, 0, "直線移動/直線加工の終点"},
        Off_Work_Case{"LastStepCutsEndMoved", 2, 0, 2, "直線移動/直線加工の終点"},
        Off_Work_Case{"LastStepAdjustCode1JoinsTheCut", 2, 0, 1, "直線移動/直線加工の終点"},
        // The seam after it: a joining move from its new end, or the second
        // cut's start moved there.
        Off_Work_Case{"FirstStepJoiningMove", 1, 0, 0, "直線移動/直線加工の始点"},
        Off_Work_Case{"FirstStepCutsStartMoved", 1, 0, 2, "直線移動/直線加工の始点"}),
    testing::Case_Names());

// A move that keeps its seams on the work area goes on as before.
TEST_F(Move, AMoveWhoseSeamsStayOnTheWorkAreaIsMade) {
    env.Job(2);
    env.At(1).Start_mm = P(10, 10);
    env.At(1).End_mm = env.At(2).Start_mm = P(50, 10);
    env.At(2).End_mm = P(50, 50);
    env.Picture.Redraw(d);
    env.Select(2, 2);
    d.EditEndPointAdjust_code[Edit_Move] = 2;
    Displacement("0", "-5");
    EXPECT_TRUE(Run());
    EXPECT_EQ(env.At(1).End_mm, P(50, 5));
    EXPECT_EQ(env.At(2).Start_mm, P(50, 5));
    EXPECT_TRUE(env.Messages.Shown.empty());
    EXPECT_TRUE(d.Dialog_Result_Flag);
    env.Expect_Consistent();
}

// A job read from an NC program may reach past the work area. A cut that
// starts there, where typed code switched the beam off, is moved back onto
// it: the joining move from the far point, where the job already has a
// step, to the cut's new start is made.
TEST_F(Move, AJoinFromAFarStepThatStaysIsMade) {
    env.Job(3);
    const Coordinates_Type far = P(780, 50);
    ASSERT_FALSE(Check_Data_On_Work(d, env.S, far.X, far.Y));
    env.At(1).Operation = env.At(1).Sub_Operation.Sub_Operation_Code = Op_Straight_Move;
    env.At(1).Start_mm = P(0, 0);
    env.At(1).End_mm = far;
    env.At(2).Operation = env.At(2).Sub_Operation.Sub_Operation_Code = Op_Code_Direct;
    env.At(2).CodeDirectInput = true;
    env.At(2).CodeDirectStrings = "M104;";
    env.At(2).Start_mm = env.At(2).End_mm = far;
    env.At(3).Start_mm = far;
    env.At(3).End_mm = P(790, 50);
    env.Picture.Redraw(d);
    env.Select(3, 3);
    Displacement("-500", "0");

    EXPECT_TRUE(Run());

    EXPECT_TRUE(env.Messages.Shown.empty()) << env.Messages.Shown.front().Text;
    EXPECT_EQ(env.Tags(), (Steps{1, 2, 0, 3}));
    EXPECT_EQ(env.At(3).Operation, Op_Straight_Move);
    EXPECT_EQ(env.At(3).Start_mm, far);
    EXPECT_EQ(env.At(3).End_mm, P(280, 50));
    EXPECT_EQ(env.At(4).Start_mm, P(280, 50));
    EXPECT_TRUE(d.Dialog_Result_Flag);
    env.Expect_Consistent();
}

// The palette's move of a cut that lies past the work area, with the rows
// the palette shows for it: a rapid out to (700, 50), the cut to (780, 50),
// a rapid back to (300, 300) and a cut there. The move is held to the work
// area where the cut lands, and a refusal names the displacement typed.
struct Far_Move_Case {
    const char* Name;
    const char* Dx;
    Coordinates_Type Start;  // where the cut lands
    const char* Place;       // what the warning names; none when it is made
};

std::ostream& operator<<(std::ostream& out, const Far_Move_Case& c) { return out << c.Name; }

struct Far_Move : ::testing::TestWithParam<Far_Move_Case> {
    Edit_Env env;
    Definition& d = env.d();
};

TEST_P(Far_Move, IsHeldToTheWorkAreaWhereTheCutLands) {
    const Far_Move_Case& c = GetParam();
    env.Job(4);
    const Coordinates_Type points[] = {P(0, 0), P(700, 50), P(780, 50), P(300, 300), P(350, 300)};
    for (int i = 1; i <= 4; ++i) {
        env.At(i).Start_mm = points[i - 1];
        env.At(i).End_mm = points[i];
    }
    for (int i : {1, 3}) env.At(i).Operation = env.At(i).Sub_Operation.Sub_Operation_Code = Op_Straight_Move;
    env.Picture.Redraw(d);
    env.Select(2, 2);
    env.Edit_Kind(Edit_Move);
    ASSERT_EQ(env.X_Text(NifStart_Index), "700");
    env.X(NifDisplacement_Index, c.Dx);
    env.Y(NifDisplacement_Index, "0");
    Initialize_Undo_Data(d, env.S);
    d.Saved_Flag = true;
    const auto before = std::make_unique<Definition>(d);
    if (c.Place[0] != '\0') env.Messages.Expect("数値設定 ｴﾗｰ");

    env.Palette_Model.cmdOK_Click();

    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    if (c.Place[0] != '\0') {
        ASSERT_EQ(env.Messages.Shown.size(), 1u);
        EXPECT_NE(env.Messages.Shown[0].Text.find(c.Place), std::string::npos) << env.Messages.Shown[0].Text;
        EXPECT_EQ(d.Laser_Data_Counter, 4);
        Expect_Nothing_Moved(env, *before);
        return;
    }
    EXPECT_TRUE(env.Messages.Shown.empty()) << env.Messages.Shown.front().Text;
    EXPECT_EQ(env.At(2).Start_mm, c.Start);
    EXPECT_EQ(env.At(2).End_mm, P(c.Start.X + 80, 50));
    for (int i = 2; i <= d.Laser_Data_Counter; ++i) EXPECT_EQ(env.At(i).Start_mm, env.At(i - 1).End_mm) << i;
    EXPECT_FALSE(d.Saved_Flag);
    env.Expect_Consistent();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Far_Move,
    ::testing::Values(Far_Move_Case{"BackOntoTheSheet", "-300", P(400, 50), ""},
                      Far_Move_Case{"FurtherOut", "10", P(710, 50), "場所  変位(始点) (  710.000 ,   50.000 ) [㎜]"},
                      Far_Move_Case{"OnlyTheStartOnTheSheet", "-230", P(470, 50),
                                    "場所  変位(終点) (  550.000 ,   50.000 ) [㎜]"}),
    testing::Case_Names());

}  // namespace
}  // namespace marvok
