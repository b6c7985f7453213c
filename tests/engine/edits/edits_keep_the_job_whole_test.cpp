// No edit may leave the job in a state its own files cannot hold, nor drop
// what the operator typed: delete, move and modify leave every group pointer
// naming its group's defining step, refuse points the job file cannot carry,
// and a modify of a group keeps the typed code and reference text inside it.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/basic_line_test_env.h"
#include "engine/edit_test_env.h"
#include "engine/reference_lines/basic_line_move.h"
#include "engine/edits/delete_laser_data.h"
#include "engine/edits/file_value_range.h"
#include "engine/inserts/group_search.h"
#include "engine/edits/modify_laser_data.h"
#include "engine/edits/move_laser_data.h"
#include "engine/nc/nc_program_builder.h"
#include "engine/insert_test_env.h"

namespace marvok {
namespace {

using testing::Edit_Env;
using testing::Insert_Env;
using testing::Line_Env;
using testing::P;

// Every step's pointer names its group's defining step.
void Expect_Pointers_Into_Their_Groups(const Definition& d) {
    for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) EXPECT_TRUE(Points_Into_Its_Group(d, i)) << "step " << i;
}

std::vector<std::string> Program_Lines(Definition& d, Services& s) {
    const NC_Program program = Build_NC_Program(d, s);
    EXPECT_TRUE(program.Converted);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = program.Text.find("\r\n", start);
        lines.push_back(program.Text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

// ---- Pointers after a delete ------------------------------------------------------------

// A circle with its inside lead-in, then the circle deleted alone: the lead-in
// is left without its defining step and becomes a step of its own.
TEST(Edits_Keep_Pointers, DeletingACircleAloneReleasesItsLeadIn) {
    for (bool selected : {false, true}) {
        Insert_Env env;
        Definition& d = env.d();
        env.Enter_Circle(Op_Circle, {50, 50}, 10, {{0, 0, 0}});
        ASSERT_TRUE(env.Insert());
        ASSERT_EQ(d.Laser_Data_Counter, 3);  // the move there, the lead-in, the circle
        ASSERT_EQ(d.Laser_Data[2].Sub_Operation.Displacement_Pointer, 1);
        d.EditGroup_code[Edit_Delete] = 0;
        if (selected) {
            for (int i = 2; i <= 3; ++i) d.Laser_Data[static_cast<std::size_t>(i)].Selected = true;
            d.Selected_Flag = true;
        }
        d.Laser_Data_Target_Point = 3;
        ASSERT_TRUE(Delete_one_Laser_Data(d, env.S, 0, 0));
        ASSERT_EQ(d.Laser_Data_Counter, 2);
        const Laser_Data_Type& lead_in = d.Laser_Data[2];
        EXPECT_EQ(lead_in.Group, 0);
        EXPECT_EQ(lead_in.Sub_Operation.Displacement_Pointer, 0);
        EXPECT_EQ(lead_in.Sub_Operation.Sub_Operation_Code, Op_Straight_Cut);
        EXPECT_EQ(lead_in.Sub_Operation.Sub_Option_Code, lead_in.Option);
        Expect_Pointers_Into_Their_Groups(d);
    }
}

// ---- Values the job file cannot carry ----------------------------------------------------

struct Out_Of_File_Range : ::testing::Test {
    Edit_Env env;
    Definition& d = env.d();
};

TEST_F(Out_Of_File_Range, ASecondMoveBy30000IsRefusedBeforeAnythingChanges) {
    env.Job(3);
    env.Edit_Kind(Edit_Move);
    env.X(NifDisplacement_Index, "30000");
    env.Y(NifDisplacement_Index, "0");
    d.EditGroup_code[Edit_Move] = 1;
    env.Make_Sure_Item(true);
    // Already moved by 30000 once, as a job file can hold it: a move can no
    // longer take a step off the work area.
    env.At(1).End_mm = env.At(2).Start_mm = P(30001, 0);
    env.At(2).End_mm = env.At(3).Start_mm = P(30002, 0);
    env.Picture.Redraw(d);
    env.Select(2, 2);

    const auto before = std::make_unique<Definition>(d);
    d.Dialog_Result_Flag = false;
    env.Messages.Expect("数値設定 ｴﾗｰ");
    ASSERT_TRUE(Move_one_Laser_Data(d, env.S));  // no confirmation is asked
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_TRUE(env.Make_Sure.Shown.empty());
    const std::string& text = env.Messages.Shown.back().Text;
    EXPECT_NE(text.find("場所  ﾃﾞｰﾀ番号2の始点 (  60001.000 ,    0.000 ) [㎜]"), std::string::npos) << text;
    EXPECT_TRUE(d.Laser_Data == before->Laser_Data);
    EXPECT_EQ(d.Laser_Data_Counter, before->Laser_Data_Counter);
    EXPECT_FALSE(d.Dialog_Result_Flag);
    env.Expect_Consistent();
}

TEST_F(Out_Of_File_Range, AStepCentredAt0MovedFarIsRefusedByItsCentre) {
    env.Job(3);  // straight cuts: their centre is (0, 0) and moves with them
    env.Edit_Kind(Edit_Move);
    env.X(NifDisplacement_Index, "0");
    env.Y(NifDisplacement_Index, "-32769");
    env.Select(2, 2);
    env.Messages.Expect("数値設定 ｴﾗｰ");
    ASSERT_TRUE(Move_one_Laser_Data(d, env.S));
    EXPECT_NE(env.Messages.Shown.back().Text.find("ﾃﾞｰﾀ番号2の始点"), std::string::npos);
    EXPECT_EQ(env.At(2).Start_mm, P(1, 0));
}

TEST(Out_Of_File_Range_Insert, AnArcWhoseCentreTheFileCannotCarryIsRefused) {
    Insert_Env env;
    Definition& d = env.d();
    env.Job({testing::Step(Op_Straight_Move, {0, 0}, {400, 400})});
    env.Enter(Op_Arc_CCW, {400, 400}, {410, 400}, 32767);
    env.Options_Of(Op_Arc_CCW, {{0, 0, -1}});
    const auto before = std::make_unique<Definition>(d);
    env.Messages.Expect("数値設定 ｴﾗｰ");
    EXPECT_FALSE(env.Insert());
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_NE(env.Messages.Shown[0].Text.find("場所  円弧加工の中心 (  405.000 ,  33167.000 ) [㎜]"), std::string::npos)
        << env.Messages.Shown[0].Text;
    EXPECT_TRUE(d.Laser_Data == before->Laser_Data);
    EXPECT_EQ(d.Laser_Data_Counter, 1);

    // A radius that keeps the centre in range is stored.
    env.Enter(Op_Arc_CCW, {400, 400}, {410, 400}, 30000);
    EXPECT_TRUE(env.Insert());
    EXPECT_EQ(d.Laser_Data_Counter, 2);
    EXPECT_TRUE(In_File_Range(d.Laser_Data[2].Center_mm));
}

// The same arc typed as NC code: taken as a step or kept as typed, its
// centre goes with it into the job file.
TEST(Out_Of_File_Range_Insert, TypedCodeOfSuchAnArcIsRefusedEitherWay) {
    for (const Message_Answer answer : {Message_Answer::Yes, Message_Answer::No}) {
        Insert_Env env;
        Definition& d = env.d();
        env.Job({testing::Step(Op_Straight_Move, {0, 0}, {400, 400})});
        env.Enter_Text(Op_Code_Direct, {400, 400}, "G03X410.Y400.R32767.");
        env.Messages.Expect("ｺｰﾄﾞ直接入力", answer);
        env.Messages.Expect("数値設定 ｴﾗｰ");
        EXPECT_FALSE(env.Insert());
        EXPECT_TRUE(env.Messages.All_Expected_Shown());
        EXPECT_NE(env.Messages.Shown[1].Text.find("場所  円弧加工の中心"), std::string::npos);
        EXPECT_EQ(d.Laser_Data_Counter, 1);
    }
}

TEST_F(Out_Of_File_Range, AModifyToSuchAnArcChangesNothing) {
    env.Job(3);
    env.Edit_Kind(Edit_Modify);
    env.Operation(Op_Arc_CCW);
    env.X(NifStart_Index, "1");
    env.Y(NifStart_Index, "100");
    env.X(NifEnd_Index, "11");
    env.Y(NifEnd_Index, "100");
    env.X(NifRadius_Index, "32767");
    env.Option(3 * Op_Arc_CCW, 0);
    d.Laser_Data_Target_Point = 2;
    const auto before = std::make_unique<Definition>(d);
    env.Messages.Expect("数値設定 ｴﾗｰ");
    EXPECT_TRUE(Modify_one_Laser_Data(d, env.S, 0, 0));
    EXPECT_TRUE(d.Laser_Data == before->Laser_Data);
    EXPECT_FALSE(d.Dialog_Result_Flag);
    env.Expect_Consistent();
}

// The check a shift of the origin uses: the first step point or reference
// line that would leave the range.
TEST(File_Value_Range, ShiftsAreCheckedPointByPointAndLineByLine) {
    auto d = std::make_unique<Definition>();
    d->Laser_Data_Counter = 2;
    d->Laser_Data[1].End_mm = {32000, 0};
    d->Laser_Data[2].Start_mm = {32000, 0};
    d->Laser_Data[2].Center_mm = {0, -32000};
    EXPECT_FALSE(Find_Step_Shift_Overrun(*d, 1, 2, 767, 0));
    const auto right = Find_Step_Shift_Overrun(*d, 1, 2, 767.5f, 0);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->Position, "ﾃﾞｰﾀ番号1の終点");
    EXPECT_EQ(right->Point, (Coordinates_Type{32767.5f, 0}));
    const auto down = Find_Step_Shift_Overrun(*d, 1, 2, 0, -769);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->Position, "ﾃﾞｰﾀ番号2の中心");

    d->BasicLineX_Counter = 2;
    d->BasicLineY_Counter = 1;
    d->BasicLine_mm[2] = {-32000, 0};
    d->BasicLine_mm[1] = {0, 100};
    EXPECT_FALSE(Find_Line_Shift_Overrun(*d, -768, 32667));
    const auto line = Find_Line_Shift_Overrun(*d, -769, 0);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Position, "補助線1(X)");
    const auto y_line = Find_Line_Shift_Overrun(*d, 0, 32668);
    ASSERT_TRUE(y_line);
    EXPECT_EQ(y_line->Position, "中心線(Y)");
    EXPECT_FALSE(In_File_Range(std::numeric_limits<float>::infinity()));
}

// ---- Typed code inside a modified group --------------------------------------------------

// A long hole pierced inside: 1 the move to it, 2 the approach, 3 the first
// arc (the defining step), 4 "M08" typed after it, 5 cut, 6 arc, 7 cut.
struct Typed_In_Long_Hole : ::testing::Test {
    Insert_Env env;
    Definition& d = env.d();

    void SetUp() override {
        for (int16_t op = 0; op < Operation_Count; ++op) env.Feed(op, "500");
        env.Enter_Long_Hole({100, 100}, {110, 100}, 2, 0, 0, 0);
        ASSERT_TRUE(env.Insert());
        ASSERT_EQ(d.Laser_Data_Counter, 6);
        Insert_Text_After(3, Op_Code_Direct, "M08");
        ASSERT_EQ(d.Laser_Data_Counter, 7);
        ASSERT_TRUE(d.Laser_Data[4].CodeDirectInput);
        ASSERT_EQ(d.Laser_Data[4].Group, d.Laser_Data[3].Group);
    }
    // Typed code or a reference text inserted after step t, where it ends,
    // with t shown as the selection.
    void Insert_Text_After(int16_t t, int16_t operation, const std::string& text) {
        env.Select(t);
        env.Enter_Text(operation, d.Laser_Data[static_cast<std::size_t>(t)].End_mm, text);
        ASSERT_TRUE(env.Insert());
        for (int i = 1; i <= d.Laser_Data_Counter; ++i) d.Laser_Data[static_cast<std::size_t>(i)].Selected = false;
        d.Selected_Flag = false;
    }
    // The long hole again, as the palette's OK in the modify kind on the
    // whole group.
    // The group is shown as the selection, the target on its last step.
    void Enter_Modify(float radius, int16_t piercing) {
        // The kind first: choosing it fills the rows from the target.
        env.Edit_Kind(Edit_Modify);
        env.Enter_Long_Hole({100, 100}, {110, 100}, radius, 0, 0, piercing);
        const int first = First_Of_Group();
        int last = first;
        while (last < d.Laser_Data_Counter &&
               d.Laser_Data[static_cast<std::size_t>(last + 1)].Group == d.Laser_Data[static_cast<std::size_t>(first)].Group)
            ++last;
        for (int i = first; i <= last; ++i) d.Laser_Data[static_cast<std::size_t>(i)].Selected = true;
        d.Selected_Flag = true;
        d.Laser_Data_Target_Point = static_cast<int16_t>(last);
    }
    // The first step of the long hole's group.
    int First_Of_Group() const {
        for (int i = 1; i <= d.Laser_Data_Counter; ++i)
            if (d.Laser_Data[static_cast<std::size_t>(i)].Group != 0) return i;
        return 0;
    }
    // What the group's steps are, typed code as 7 and reference text as 8.
    std::vector<int16_t> Group_Kinds() const {
        std::vector<int16_t> kinds;
        const int first = First_Of_Group();
        for (int i = first; first > 0 && i <= d.Laser_Data_Counter; ++i) {
            const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
            if (step.Group != d.Laser_Data[static_cast<std::size_t>(first)].Group) break;
            kinds.push_back(step.CodeDirectInput ? int16_t{7} : step.ReferenceDirectInput ? int16_t{8} : step.Operation);
        }
        return kinds;
    }
};

// A step taken out of the middle of a group without a gap (no joining move
// comes in): the steps after it still name the same defining step.
TEST_F(Typed_In_Long_Hole, DeletingTheTypedCodeAloneKeepsTheOthersOnTheirDefiningStep) {
    d.EditGroup_code[Edit_Delete] = 0;
    d.Laser_Data_Target_Point = 4;
    ASSERT_TRUE(Delete_one_Laser_Data(d, env.S, 0, 0));
    ASSERT_EQ(d.Laser_Data_Counter, 6);
    for (int i = 2; i <= 6; ++i) {
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        EXPECT_NE(step.Group, 0) << i;
        EXPECT_EQ(i + step.Sub_Operation.Displacement_Pointer, 3) << i;
    }
    Expect_Pointers_Into_Their_Groups(d);
}

TEST_F(Typed_In_Long_Hole, AModifyToAnotherRadiusKeepsTheTypedCodeInItsPlace) {
    Enter_Modify(3, 0);
    ASSERT_TRUE(Modify_one_Laser_Data(d, env.S, 1, 0));
    EXPECT_TRUE(d.Dialog_Result_Flag);
    ASSERT_EQ(d.Laser_Data_Counter, 7);
    EXPECT_EQ(d.Laser_Data[3].Radius_mm, 3.0f);  // the new shape
    EXPECT_EQ(Group_Kinds(), (std::vector<int16_t>{Op_Straight_Cut, Op_Arc_CCW, Op_Code_Direct, Op_Straight_Cut,
                                                   Op_Arc_CCW, Op_Straight_Cut}));
    const Laser_Data_Type& typed = d.Laser_Data[4];
    EXPECT_EQ(typed.CodeDirectStrings, "M08;");
    EXPECT_EQ(typed.Sub_Operation.Sub_Operation_Code, Op_Long_Hole);
    EXPECT_EQ(typed.Start_mm, d.Laser_Data[3].End_mm);
    EXPECT_EQ(typed.End_mm, d.Laser_Data[3].End_mm);
    EXPECT_EQ(d.Laser_Data[5].Start_mm, typed.End_mm);
    for (int i = 2; i <= 7; ++i)
        EXPECT_EQ(i + d.Laser_Data[static_cast<std::size_t>(i)].Sub_Operation.Displacement_Pointer, 3) << i;
    Expect_Pointers_Into_Their_Groups(d);
    EXPECT_EQ(d.Laser_Data_Target_Point, 7);
    // In the NC program it follows the first arc's block, as before.
    const std::vector<std::string> lines = Program_Lines(d, env.S);
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != "M08;") ++at;
    ASSERT_LT(at, lines.size());
    EXPECT_EQ(lines[at - 1], "G03X100.Y97.R3.F500;");
    EXPECT_EQ(lines[at + 1].rfind("G01", 0), 0u) << lines[at + 1];
    EXPECT_TRUE(env.Messages.Shown.empty());
    EXPECT_EQ(d.Laser_Data_Trace_Point, d.Laser_Data_Counter);
}

TEST_F(Typed_In_Long_Hole, ANewShapeOfFewerStepsTakesTheTextAtItsEnd) {
    // A reference text inside the group before its last cut, another one
    // after the group.
    Insert_Text_After(6, Op_Reference, "NOTE");
    Insert_Text_After(8, Op_Reference, "END");
    ASSERT_EQ(Group_Kinds(), (std::vector<int16_t>{Op_Straight_Cut, Op_Arc_CCW, Op_Code_Direct, Op_Straight_Cut,
                                                   Op_Arc_CCW, Op_Reference, Op_Straight_Cut}));
    ASSERT_EQ(d.Laser_Data[9].Group, 0);

    // Pierced on the contour the new shape has four steps and no approach:
    // "M08" had two shape steps before it, so it follows the first cut; the
    // reference text had four, so it follows the last step.
    Enter_Modify(2, 1);
    ASSERT_TRUE(Modify_one_Laser_Data(d, env.S, 1, 0));
    EXPECT_EQ(Group_Kinds(), (std::vector<int16_t>{Op_Arc_CCW, Op_Straight_Cut, Op_Code_Direct, Op_Arc_CCW,
                                                   Op_Straight_Cut, Op_Reference}));
    const int first = First_Of_Group();
    const Laser_Data_Type& note = d.Laser_Data[static_cast<std::size_t>(first + 5)];
    EXPECT_EQ(note.ReferenceDirectStrings, "NOTE");
    EXPECT_EQ(note.Start_mm, d.Laser_Data[static_cast<std::size_t>(first + 4)].End_mm);
    const Laser_Data_Type& end = d.Laser_Data[static_cast<std::size_t>(first + 6)];
    EXPECT_EQ(end.ReferenceDirectStrings, "END");
    EXPECT_EQ(end.Group, 0);
    EXPECT_EQ(d.Laser_Data_Target_Point, first + 5);
    Expect_Pointers_Into_Their_Groups(d);
    EXPECT_EQ(d.Laser_Data_Trace_Point, d.Laser_Data_Counter);
}

TEST_F(Typed_In_Long_Hole, NoRoomForTheTypedCodeChangesNothing) {
    // The approach made a move of its own, so that the group holds four
    // shape steps; the new shape, pierced inside, has five. With the job
    // filled to the brim, "M08" would find no room.
    Laser_Data_Type& approach = d.Laser_Data[2];
    approach.Operation = Op_Straight_Move;
    Release_From_Group(approach);
    Coordinates_Type at = d.Laser_Data[7].End_mm;
    for (int16_t i = 8; i <= Max_Laser_Data; ++i) {
        const Laser_Data_Type cut = testing::Step(Op_Straight_Cut, at, {at.X, at.Y + 0.01f}, {{-1, -1, 0}});
        at = cut.End_mm;
        d.Laser_Data[static_cast<std::size_t>(i)] = cut;
    }
    d.Laser_Data_Counter = d.Laser_Data_Trace_Point = Max_Laser_Data;
    Enter_Modify(2, 0);
    d.Dialog_Result_Flag = false;
    const auto before = std::make_unique<Definition>(d);
    env.Messages.Expect("ﾃﾞｰﾀの設定数に関する警告");
    EXPECT_TRUE(Modify_one_Laser_Data(d, env.S, 1, 0));
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_TRUE(d.Laser_Data == before->Laser_Data);
    EXPECT_EQ(d.Laser_Data_Counter, Max_Laser_Data);
    EXPECT_FALSE(d.Dialog_Result_Flag);
}

// The reference-line move rebuilds each dependent group with the modify: the
// typed code inside stays.
TEST(Typed_In_Moved_Long_Hole, MovingTheLineItHangsOnKeepsTheTypedCode) {
    Line_Env env;
    Definition& d = env.d();
    env.X_Lines({100.0f});  // line 2, "補助線1"
    env.Job({});
    env.Edit_Kind(Edit_Insert);
    env.Operation(Op_Long_Hole);
    for (int16_t op = 0; op < Operation_Count; ++op) env.Feed(op, "500");
    ASSERT_TRUE(d.Operation_Changed_Flag);
    env.X(NifCenter1_Index, "補助線1");
    env.Y(NifCenter1_Index, "100");
    env.X(NifCenter2_Index, "補助線1+10");
    env.Y(NifCenter2_Index, "100");
    env.X(NifRadius_Index, "2");
    env.Options_Of(Op_Long_Hole, {{0, 0, 0}});
    ASSERT_TRUE(Insert_one_Laser_Data(d, env.S, 1, 1));
    ASSERT_EQ(d.Laser_Data_Counter, 6);
    d.Laser_Data_Target_Point = 3;
    d.Laser_Data[3].Selected = true;
    d.Selected_Flag = true;
    env.Operation(Op_Code_Direct);
    env.X(NifStart_Index, General_Number(d.Laser_Data[3].End_mm.X));
    env.Y(NifStart_Index, General_Number(d.Laser_Data[3].End_mm.Y));
    env.X(NifCodeReferenceDirect_Index, "M08");
    ASSERT_TRUE(Insert_one_Laser_Data(d, env.S, 1, 1));
    ASSERT_EQ(d.Laser_Data_Counter, 7);
    for (int i = 1; i <= 7; ++i) d.Laser_Data[static_cast<std::size_t>(i)].Selected = false;
    d.Selected_Flag = false;
    d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point = d.Laser_Data_Counter;
    env.Picture.Redraw(d);

    env.Basic_Line_Move_Question.Expect("Move");
    Edit_BasicLine(d, env.S, Reference_Axis::X, 2, 120.0f);
    EXPECT_TRUE(env.Basic_Line_Move_Question.All_Expected_Shown());
    ASSERT_EQ(d.Laser_Data_Counter, 7);
    // The long hole moved with the line, "M08" with it.
    EXPECT_EQ(d.Laser_Data[3].Center_mm, P(120, 100));
    const Laser_Data_Type& typed = d.Laser_Data[4];
    ASSERT_TRUE(typed.CodeDirectInput);
    EXPECT_EQ(typed.CodeDirectStrings, "M08;");
    EXPECT_EQ(typed.Group, d.Laser_Data[3].Group);
    EXPECT_NE(typed.Group, 0);
    EXPECT_EQ(typed.Start_mm, d.Laser_Data[3].End_mm);
    EXPECT_EQ(4 + typed.Sub_Operation.Displacement_Pointer, 3);
    Expect_Pointers_Into_Their_Groups(d);
    const std::vector<std::string> lines = Program_Lines(d, env.S);
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != "M08;") ++at;
    ASSERT_LT(at, lines.size());
    EXPECT_EQ(lines[at - 1].rfind("G03", 0), 0u) << lines[at - 1];
    env.Expect_Consistent();
}

}  // namespace
}  // namespace marvok
