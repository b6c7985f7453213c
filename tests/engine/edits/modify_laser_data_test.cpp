#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/edit_test_env.h"
#include "engine/edits/delete_laser_data.h"
#include "engine/edits/modify_laser_data.h"
#include "engine/edits/move_laser_data.h"
#include "engine/inserts/step_insertion.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::Edit_Env;
using testing::P;
using Steps = std::vector<int16_t>;
using Outcome = Modify_Block_Ends::Outcome;

// The whole job as it stands: records 0..counter, the counters, the group
// counter and the selection flag.
struct Job_State {
    std::vector<Laser_Data_Type> Records;
    int16_t Counter, Target, Trace, Group_Counter;
    bool Selected_Flag;
    bool operator==(const Job_State&) const = default;
    static Job_State Of(const Definition& d) {
        return {std::vector<Laser_Data_Type>(d.Laser_Data.begin(), d.Laser_Data.begin() + d.Laser_Data_Counter + 1),
                d.Laser_Data_Counter, d.Laser_Data_Target_Point, d.Laser_Data_Trace_Point,
                d.Laser_Data_Group_Counter, d.Selected_Flag};
    }
};

struct Modify : ::testing::Test {
    Edit_Env env;
    Definition& d = env.d();

    void SetUp() override {
        env.Edit_Kind(Edit_Modify);
        d.Laser_Data_Group_Counter = 20;
    }
    void Row(int16_t row, const std::string& x, const std::string& y = "") {
        env.X(row, x);
        env.Y(row, y);
    }
    // A straight cut from start to end typed in the palette, feed speed 77.
    void Enter_Cut(Coordinates_Type start, Coordinates_Type end) {
        env.Operation(Op_Straight_Cut);
        d.Operation_Changed_Flag = true;
        env.Feed(Op_Straight_Cut, "77");
        Row(NifStart_Index, General_Number(start.X), General_Number(start.Y));
        Row(NifEnd_Index, General_Number(end.X), General_Number(end.Y));
    }
    bool Run(int16_t group_mode = 0) { return Modify_one_Laser_Data(d, env.S, group_mode, d.EditDeleteAdjust_code[Edit_Modify]); }
};

// ---- Replacing the block -------------------------------------------------------------

TEST_F(Modify, AStepIsReplacedByTheStepThePaletteDescribesAndJoined) {
    env.Job(4);
    env.Select(2, 2);
    Enter_Cut(P(1, 0), P(2, 3));

    EXPECT_TRUE(Run());

    EXPECT_EQ(env.Tags(), (Steps{1, 77, 3, 4}));
    EXPECT_EQ(env.At(2).Start_mm, P(1, 0));
    EXPECT_EQ(env.At(2).End_mm, P(2, 3));
    EXPECT_FALSE(env.At(2).CodeDirectStrings.empty());
    EXPECT_EQ(env.At(3).Start_mm, P(2, 3));  // the cut after follows (adjust code 2)
    EXPECT_EQ(d.Laser_Data_Target_Point, 2);
    EXPECT_EQ(env.Selected_Steps(), Steps{2});
    EXPECT_TRUE(d.Dialog_Result_Flag);
    env.Expect_Consistent();
}

TEST_F(Modify, OneMemberOfAGroupWithGroupModeOffDissolvesTheGroup) {
    env.Job({0, 6, 6, 6, 0});
    env.At(2).Operation = Op_Straight_Move;  // entered as part of a shape
    for (int i = 2; i <= 4; ++i) env.At(i).Sub_Operation.Sub_Operation_Code = Op_Long_Hole;
    env.Select(3, 3);
    Enter_Cut(P(2, 0), P(3, 0.5f));

    EXPECT_TRUE(Run(0));

    EXPECT_EQ(env.Tags(), (Steps{1, 2, 77, 4, 5}));
    for (int i : {2, 4}) {
        EXPECT_EQ(env.At(i).Group, 0) << i;
        EXPECT_EQ(env.At(i).Sub_Operation.Sub_Operation_Code, env.At(i).Operation) << i;
    }
    EXPECT_EQ(env.At(3).Group, 0);
    // Stand-alone now, the old member after the new step is a cut whose
    // start follows.
    EXPECT_EQ(env.At(4).Start_mm, P(3, 0.5f));
    env.Expect_Consistent();
}

TEST_F(Modify, AWholeGroupIsReplacedWithGroupModeOn) {
    env.Job({0, 0, 9, 9, 9, 0});
    env.Select(3, 5);
    Enter_Cut(P(2, 0), P(5, 0));

    EXPECT_TRUE(Run(1));

    EXPECT_EQ(env.Tags(), (Steps{1, 2, 77, 6}));
    EXPECT_EQ(d.Laser_Data_Counter, 4);
    EXPECT_EQ(d.Laser_Data_Target_Point, 3);
    env.Expect_Consistent();
}

// ---- Nothing changes ------------------------------------------------------------------

TEST_F(Modify, TheProcessingOriginIsRefusedAndNothingChanges) {
    env.Job(3);
    env.Select(1, 1);
    d.Laser_Data_Target_Point = 0;  // selected back past the first group
    env.At(1).Selected = false;
    d.Laser_Data[0].Selected = true;
    d.Laser_Data[0].End_mm = P(0.5f, 0.5f);
    Enter_Cut(P(1, 1), P(2, 2));
    const Job_State before = Job_State::Of(d);
    env.Expect_Programming_Error();

    EXPECT_FALSE(Run());

    EXPECT_NE(env.Programming_Error_Text().find("Operate_Laser_Data:Modify_one_Laser_Data (09)"), std::string::npos);
    EXPECT_NE(env.Programming_Error_Text().find("ﾃﾞｰﾀが先頭にある為に変形できない(Laser_Data_Target_Point = 0)"),
              std::string::npos);
    EXPECT_EQ(Job_State::Of(d), before);
    EXPECT_FALSE(d.Dialog_Result_Flag);
}

TEST_F(Modify, AStraightStepWithEqualEndsIsRefusedWithItsMessage) {
    env.Job(3);
    env.Select(2, 2);
    Enter_Cut(P(10, 10), P(10, 10));
    const Job_State before = Job_State::Of(d);
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ");

    EXPECT_TRUE(Run());

    const Message_Box_Request& box = env.Messages.Shown.at(0);
    EXPECT_EQ(box.Title, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ");
    EXPECT_EQ(box.Text, "始点と終点が同じ座標なのでﾃﾞｰﾀとしてｾｯﾄしませんでした。");
    EXPECT_EQ(box.Icon, Message_Icon::Information);
    EXPECT_EQ(box.Buttons, Message_Buttons::OK);
    EXPECT_EQ(Job_State::Of(d), before);
    EXPECT_TRUE(d.Dialog_Result_Flag);
}

TEST_F(Modify, AnArcWithoutACentreIsRefusedAndLeavesTheFlagAlone) {
    env.Job(3);
    env.Select(2, 2);
    env.Operation(Op_Arc_CCW);
    env.Option(3 * Op_Arc_CCW, 0);
    Row(NifStart_Index, "0", "0");
    Row(NifEnd_Index, "10", "0");
    Row(NifRadius_Index, "4");
    const Job_State before = Job_State::Of(d);
    env.Messages.Expect("数値設定 ｴﾗｰ");

    EXPECT_TRUE(Run());

    EXPECT_NE(env.Messages.Shown.at(0).Text.find("始点/終点/半径"), std::string::npos);
    EXPECT_EQ(Job_State::Of(d), before);
    EXPECT_FALSE(d.Dialog_Result_Flag);
}

TEST_F(Modify, AFailedInsertGivesTheOldBlockBack) {
    // The group 3-5 is replaced by a cut whose end lies off the work area:
    // by the time the cut is refused, the block is gone and the step before
    // has been made to end at the cut's start (or a joining move stored).
    for (const int16_t before_code : {2, 0}) {
        SCOPED_TRACE(before_code);
        env.Job({0, 0, 9, 9, 9, 0, 0});
        d.Laser_Data_Trace_Point = 6;
        env.Select(3, 5);
        d.EditEndPointAdjust_code[Edit_Modify] = before_code;
        Enter_Cut(P(2, 5), P(600, 0));
        const Job_State before = Job_State::Of(d);
        env.Picture.Redraw(d);
        env.Messages.Expect("数値設定 ｴﾗｰ");   // the point off the work area
        env.Messages.Expect("ﾃﾞｰﾀｾｯﾄ ｴﾗｰ");   // no data could be set
        d.Dialog_Result_Flag = false;

        EXPECT_TRUE(Run(1));

        EXPECT_TRUE(env.Messages.All_Expected_Shown());
        EXPECT_EQ(Job_State::Of(d), before);
        EXPECT_FALSE(d.Dialog_Result_Flag);
        env.Expect_Consistent();
        env.Messages.Shown.clear();
    }
}

// ---- Declining ------------------------------------------------------------------------

struct Decline_Case {
    const char* Name;
    int16_t Kind;
};

class Declined : public Modify, public ::testing::WithParamInterface<Decline_Case> {};

TEST_P(Declined, NothingChangesTheResultIsTrueAndTheFlagTrue) {
    const Decline_Case& c = GetParam();
    env.Job({0, 0, 4, 4, 4, 0});
    env.Select(3, 5);
    env.Edit_Kind(c.Kind);
    env.Make_Sure_Item(true);
    Enter_Cut(P(2, 0), P(8, 8));
    Row(NifDisplacement_Index, "3", "3");
    const Job_State before = Job_State::Of(d);
    env.Make_Sure.Expect(Make_Sure_Choice::Cancel);
    d.Dialog_Result_Flag = false;

    bool result = false;
    switch (c.Kind) {
    case Edit_Delete: result = Delete_one_Laser_Data(d, env.S, 1, 0); break;
    case Edit_Move: result = Move_one_Laser_Data(d, env.S); break;
    case Edit_Modify: result = Run(1); break;
    }

    EXPECT_TRUE(result);
    EXPECT_TRUE(d.Dialog_Result_Flag);
    EXPECT_EQ(env.Make_Sure.Shown.size(), 1u);
    EXPECT_EQ(Job_State::Of(d), before);
    env.Expect_Consistent();
}

INSTANTIATE_TEST_SUITE_P(Edits, Declined,
                         ::testing::Values(Decline_Case{"Delete", Edit_Delete}, Decline_Case{"Move", Edit_Move},
                                           Decline_Case{"Modify", Edit_Modify}),
                         [](const ::testing::TestParamInfo<Decline_Case>& info) { return std::string(info.param.Name); });

TEST_F(Modify, TheConfirmationOfOneGroupMemberSaysTheGroupIsReleased) {
    env.Job({0, 5, 5, 5, 0});
    env.Select(3, 3);
    env.Make_Sure_Item(true);
    Enter_Cut(P(2, 0), P(3, 0));
    env.Make_Sure.Expect(Make_Sure_Choice::OK);

    EXPECT_TRUE(Run(0));

    ASSERT_EQ(env.Make_Sure.Shown.size(), 1u);
    EXPECT_NE(env.Make_Sure.Shown[0].Target.Text.find("ｸﾞﾙｰﾌﾟ化は解除されます。"), std::string::npos);
    EXPECT_EQ(env.Tags(), (Steps{1, 2, 77, 4, 5}));
}

// ---- The new block's ends ---------------------------------------------------------------

struct Ends_Case {
    const char* Name;
    int16_t Operation;
    std::vector<std::pair<int16_t, std::pair<const char*, const char*>>> Rows;
    std::vector<std::pair<int16_t, int16_t>> Options;
    Outcome Result;
    Coordinates_Type Start, End;
};

class New_Block_Ends : public Modify, public ::testing::WithParamInterface<Ends_Case> {};

TEST_P(New_Block_Ends, FollowThePalette) {
    const Ends_Case& c = GetParam();
    for (const auto& [row, xy] : c.Rows) Row(row, xy.first, xy.second);
    for (const auto& [index, value] : c.Options) env.Option(static_cast<int16_t>(index), value);
    if (c.Result == Outcome::Input_Refused) env.Messages.Expect("数値設定 ｴﾗｰ");
    if (c.Result == Outcome::Fault) env.Expect_Programming_Error();

    const Modify_Block_Ends ends = Modify_New_Block_Ends(d, env.S, c.Operation);

    EXPECT_EQ(ends.Result, c.Result);
    if (c.Result == Outcome::Ready || c.Result == Outcome::Equal_Ends) {
        EXPECT_EQ(ends.Start, c.Start);
        EXPECT_EQ(ends.End, c.End);
    }
}

constexpr int16_t Circle_Side = 3 * Op_Circle + 1, Circle_Pierce = 3 * Op_Circle + 2;
constexpr int16_t Slot_Turn = 3 * Op_Long_Hole, Slot_Start = 3 * Op_Long_Hole + 1, Slot_Pierce = 3 * Op_Long_Hole + 2;

INSTANTIATE_TEST_SUITE_P(
    Operations, New_Block_Ends,
    ::testing::Values(
        Ends_Case{"StraightCut", Op_Straight_Cut, {{0, {"1", "2"}}, {1, {"3", "4"}}}, {}, Outcome::Ready, P(1, 2), P(3, 4)},
        Ends_Case{"StraightMoveEqualEnds", Op_Straight_Move, {{0, {"5", "5"}}, {1, {"5", "5"}}}, {}, Outcome::Equal_Ends,
                  P(5, 5), P(5, 5)},
        // Diameter 4 around the origin, inside, +X: the pierce point is the centre.
        Ends_Case{"CircleSmallInsidePlusX", Op_Circle, {{2, {"0", "0"}}, {4, {"4", ""}}}, {{Circle_Side, 1}, {Circle_Pierce, 0}},
                  Outcome::Ready, P(0, 0), P(2, 0)},
        Ends_Case{"CircleSmallOutsidePlusX", Op_Circle, {{2, {"0", "0"}}, {4, {"4", ""}}}, {{Circle_Side, 1}, {Circle_Pierce, 2}},
                  Outcome::Ready, P(5, 0), P(2, 0)},
        Ends_Case{"CircleInsideMinusY", Op_Circle, {{2, {"50", "40"}}, {4, {"20", ""}}}, {{Circle_Side, 0}, {Circle_Pierce, 0}},
                  Outcome::Ready, P(50, 33), P(50, 30)},
        Ends_Case{"CircleOutsideMinusY", Op_Circle, {{2, {"50", "40"}}, {4, {"20", ""}}}, {{Circle_Side, 0}, {Circle_Pierce, 2}},
                  Outcome::Ready, P(50, 27), P(50, 30)},
        Ends_Case{"CircleOnTheCircumference", Op_Circle, {{2, {"50", "40"}}, {4, {"20", ""}}},
                  {{Circle_Side, 2}, {Circle_Pierce, 1}}, Outcome::Ready, P(50, 50), P(50, 50)},
        Ends_Case{"CircleOutsidePlusY", Op_Circle, {{2, {"50", "40"}}, {4, {"20", ""}}}, {{Circle_Side, 2}, {Circle_Pierce, 2}},
                  Outcome::Ready, P(50, 53), P(50, 50)},
        Ends_Case{"CircleInsideMinusX", Op_Circle, {{2, {"50", "40"}}, {4, {"20", ""}}}, {{Circle_Side, 3}, {Circle_Pierce, 0}},
                  Outcome::Ready, P(43, 40), P(40, 40)},
        // Radius exactly 3: the pierce length stays 3, which is the centre again.
        Ends_Case{"CircleRadiusThreeInside", Op_Circle, {{2, {"10", "10"}}, {4, {"6", ""}}}, {{Circle_Side, 1}, {Circle_Pierce, 0}},
                  Outcome::Ready, P(10, 10), P(13, 10)},
        Ends_Case{"CircleBadStartSide", Op_Circle, {{2, {"0", "0"}}, {4, {"4", ""}}}, {{Circle_Side, 4}, {Circle_Pierce, 0}},
                  Outcome::Fault, {}, {}},
        Ends_Case{"CircleBadPierce", Op_Circle, {{2, {"0", "0"}}, {4, {"4", ""}}}, {{Circle_Side, 2}, {Circle_Pierce, 3}},
                  Outcome::Fault, {}, {}},
        Ends_Case{"Arc", Op_Arc_CW, {{0, {"0", "0"}}, {1, {"10", "0"}}, {5, {"5", ""}}}, {{3 * Op_Arc_CW, 0}}, Outcome::Ready,
                  P(0, 0), P(10, 0)},
        Ends_Case{"ArcWithoutCentre", Op_Arc_CW, {{0, {"0", "0"}}, {1, {"10", "0"}}, {5, {"4", ""}}}, {{3 * Op_Arc_CW, 0}},
                  Outcome::Input_Refused, {}, {}},
        // Slot about (0, 0) and (10, 0), radius 2: it starts at (0, 2).
        Ends_Case{"SlotInside", Op_Long_Hole, {{2, {"0", "0"}}, {3, {"10", "0"}}, {5, {"2", ""}}},
                  {{Slot_Turn, 0}, {Slot_Start, 0}, {Slot_Pierce, 0}}, Outcome::Ready, P(0, 0), P(0, 2)},
        Ends_Case{"SlotOnTheContour", Op_Long_Hole, {{2, {"0", "0"}}, {3, {"10", "0"}}, {5, {"2", ""}}},
                  {{Slot_Turn, 0}, {Slot_Start, 0}, {Slot_Pierce, 1}}, Outcome::Ready, P(0, 2), P(0, 2)},
        Ends_Case{"SlotOutside", Op_Long_Hole, {{2, {"0", "0"}}, {3, {"10", "0"}}, {5, {"2", ""}}},
                  {{Slot_Turn, 0}, {Slot_Start, 0}, {Slot_Pierce, 2}}, Outcome::Ready, P(0, 5), P(0, 2)},
        // Starting about the second centre, the pierce follows that centre.
        Ends_Case{"SlotFromTheSecondCentre", Op_Long_Hole, {{2, {"0", "0"}}, {3, {"10", "0"}}, {5, {"2", ""}}},
                  {{Slot_Turn, 0}, {Slot_Start, 2}, {Slot_Pierce, 0}}, Outcome::Ready, P(10, 0), P(10, -2)},
        Ends_Case{"SlotCentresCoincide", Op_Long_Hole, {{2, {"3", "3"}}, {3, {"3", "3"}}, {5, {"2", ""}}},
                  {{Slot_Turn, 0}, {Slot_Start, 0}, {Slot_Pierce, 0}}, Outcome::Input_Refused, {}, {}},
        Ends_Case{"SlotBadPierce", Op_Long_Hole, {{2, {"0", "0"}}, {3, {"10", "0"}}, {5, {"2", ""}}},
                  {{Slot_Turn, 0}, {Slot_Start, 0}, {Slot_Pierce, 5}}, Outcome::Fault, {}, {}},
        Ends_Case{"CircleCut", Op_Circle_Cut, {{2, {"7", "8"}}}, {}, Outcome::Ready, P(7, 8), P(7, 8)},
        Ends_Case{"TypedCode", Op_Code_Direct, {{0, {"1", "1"}}}, {}, Outcome::Ready, P(1, 1), P(1, 1)},
        Ends_Case{"BadOperation", 9, {}, {}, Outcome::Fault, {}, {}}),
    [](const ::testing::TestParamInfo<Ends_Case>& info) { return std::string(info.param.Name); });

TEST_F(Modify, SlotCentresThatGiveNoContourAreRefused) {
    // A start position outside its list gives no contour: refused as -8.
    Row(NifCenter1_Index, "0", "0");
    Row(NifCenter2_Index, "10", "0");
    Row(NifRadius_Index, "2");
    env.Option(Slot_Turn, 0);
    env.Option(Slot_Start, 7);
    env.Expect_Programming_Error();  // the contour computation's own report
    env.Messages.Expect("数値設定 ｴﾗｰ");
    EXPECT_EQ(Modify_New_Block_Ends(d, env.S, Op_Long_Hole).Result, Outcome::Input_Refused);
    EXPECT_NE(env.Messages.Shown.back().Text.find("中心1/中心2/半径"), std::string::npos);
}

// ---- Modifying a step past the work area ---------------------------------------------

// The palette's modify of a cut that lies past the work area, with the rows
// the palette shows for it: a rapid out to (700.1, 50), the cut along to
// its far end (or a circle cut of radius 5 there), a rapid back to
// (300, 300) and a cut there. Only what the operator changes is held to the
// work area; a point the rows show as the palette wrote it is the job's
// own, also where its text is rounded.
struct Far_Modify_Case {
    const char* Name;
    float Far_End_X;  // where the cut ends
    // The texts typed over the shown ones, by row and axis; the feed speed
    // when nothing else.
    std::vector<std::tuple<int16_t, Reference_Axis, const char*>> Typed;
    Coordinates_Type Start, End;  // the cut afterwards
    const char* Place;            // what the warning names; none when it is made
    int16_t Operation = Op_Straight_Cut;
};

std::ostream& operator<<(std::ostream& out, const Far_Modify_Case& c) { return out << c.Name; }

struct Far_Modify : ::testing::TestWithParam<Far_Modify_Case> {
    Edit_Env env;
    Definition& d = env.d();
};

TEST_P(Far_Modify, HoldsOnlyWhatTheOperatorChanged) {
    const Far_Modify_Case& c = GetParam();
    env.Job(4);
    const Coordinates_Type points[] = {P(0, 0), P(700.1f, 50), P(c.Far_End_X, 50), P(300, 300), P(350, 300)};
    for (int i = 1; i <= 4; ++i) {
        env.At(i).Start_mm = points[i - 1];
        env.At(i).End_mm = points[i];
    }
    for (int i : {1, 3}) env.At(i).Operation = env.At(i).Sub_Operation.Sub_Operation_Code = Op_Straight_Move;
    env.At(2).Operation = env.At(2).Sub_Operation.Sub_Operation_Code = c.Operation;
    if (c.Operation == Op_Circle_Cut) {
        env.At(2).Center_mm = env.At(2).Start_mm;
        env.At(2).Radius_mm = 5;
        env.At(2).Option = env.At(2).Sub_Operation.Sub_Option_Code = {{0, -1, -1}};  // counter-clockwise
    }
    env.Picture.Redraw(d);
    env.Select(2, 2);
    env.Edit_Kind(Edit_Modify);
    ASSERT_EQ(env.X_Text(NifStart_Index), "700.1");
    ASSERT_EQ(env.Palette_Model.ComboOperation_ListIndex(), c.Operation);
    for (const auto& [row, axis, text] : c.Typed) {
        if (axis == Reference_Axis::X) env.X(row, text);
        else env.Y(row, text);
    }
    if (c.Typed.empty()) env.Feed(c.Operation, "300");
    Initialize_Undo_Data(d, env.S);
    d.Saved_Flag = true;
    const auto before = std::make_unique<Definition>(d);
    if (c.Place[0] != '\0') env.Messages.Expect("数値設定 ｴﾗｰ");

    env.Palette_Model.cmdOK_Click();

    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    if (c.Place[0] != '\0') {
        ASSERT_EQ(env.Messages.Shown.size(), 1u);
        EXPECT_NE(env.Messages.Shown[0].Text.find(c.Place), std::string::npos) << env.Messages.Shown[0].Text;
        EXPECT_TRUE(d.Laser_Data == before->Laser_Data);
        EXPECT_TRUE(d.Saved_Flag);
        EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, before->Undo_Data_Alocation_Table_Counter);
        return;
    }
    EXPECT_TRUE(env.Messages.Shown.empty()) << env.Messages.Shown.front().Text;
    // The cut where the operator put it, the points left alone exactly
    // where they were, and no joining move for a gap of a rounding.
    EXPECT_EQ(d.Laser_Data_Counter, 4);
    EXPECT_EQ(env.At(2).Operation, c.Operation);
    EXPECT_EQ(env.At(2).Start_mm, c.Start);
    EXPECT_EQ(env.At(2).End_mm, c.End);
    if (c.Typed.empty()) {
        EXPECT_EQ(env.At(2).ForwardingSpeed, 300);
    }
    for (int i = 2; i <= d.Laser_Data_Counter; ++i) EXPECT_EQ(env.At(i).Start_mm, env.At(i - 1).End_mm) << i;
    EXPECT_FALSE(d.Saved_Flag);
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, before->Undo_Data_Alocation_Table_Counter + 1);
    env.Expect_Consistent();
}

// The cut's end after a move of 80.3 from 700.1: 780.39996 in single
// precision, shown as 780.4, which reads as 780.40002.
const float Moved_Far_End = 700.1f + 80.3f;

INSTANTIATE_TEST_SUITE_P(
    Cases, Far_Modify,
    ::testing::Values(
        Far_Modify_Case{"TheEndBroughtOntoTheSheet", 780, {{NifEnd_Index, Reference_Axis::X, "500"}},
                        P(700.1f, 50), P(500, 50), ""},
        Far_Modify_Case{"TheStartBroughtOntoTheSheet", 780, {{NifStart_Index, Reference_Axis::X, "400"}},
                        P(400, 50), P(780, 50), ""},
        Far_Modify_Case{"OnlyTheFeedSpeedChanged", 780, {}, P(700.1f, 50), P(780, 50), ""},
        Far_Modify_Case{"TheStartBroughtOntoTheSheetFromAnEndShownRounded", Moved_Far_End,
                        {{NifStart_Index, Reference_Axis::X, "400"}}, P(400, 50), P(Moved_Far_End, 50), ""},
        Far_Modify_Case{"TheEndTypedFurtherOut", 780, {{NifEnd_Index, Reference_Axis::X, "800"}}, {}, {},
                        "場所  終点 (  800.000 ,   50.000 ) [㎜]"},
        Far_Modify_Case{"TheEndsYAloneChanged", 780, {{NifEnd_Index, Reference_Axis::Y, "60"}}, {}, {},
                        "場所  終点 (  780.000 ,   60.000 ) [㎜]"},
        Far_Modify_Case{"TheStartsYAloneChanged", 780, {{NifStart_Index, Reference_Axis::Y, "60"}}, {}, {},
                        "場所  始点 (  700.100 ,   60.000 ) [㎜]"},
        // A circle cut about the far point: its centre and diameter as shown
        // are the job's own, a new diameter is the operator's.
        Far_Modify_Case{"ACircleCutsFeedSpeedAloneChanged", 700.1f, {}, P(700.1f, 50), P(700.1f, 50), "",
                        Op_Circle_Cut},
        Far_Modify_Case{"ACircleCutsDiameterChanged", 700.1f, {{NifDiameter_Index, Reference_Axis::X, "20"}}, {}, {},
                        "場所  直径 (  710.100 ,   50.000 ) [㎜]", Op_Circle_Cut}),
    testing::Case_Names());

}  // namespace
}  // namespace marvok
