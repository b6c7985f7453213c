// The palette's move, modify and delete of typed steps in a program read as
// a new job: the program saved afterwards (without its start and end texts)
// cuts what the job draws, under both readings of ';' and following each
// jump once, and a motion the program read made with its beam off (a
// micro-joint) is still made dark.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/typed_edit_env.h"
#include "engine/edits/typed_step_move.h"
#include "engine/nc/nc_program_builder.h"
#include "files/nc_program_reader.h"
#include "support/case_names.h"
#include "support/cut_check.h"

namespace marvok {
namespace {

using testing::Check_Cuts;
using testing::Check_Dark_Motions_Kept;
using testing::Edit_Env;
using testing::P;
using testing::Semicolon_Reading;
using testing::Typed_Edit_Env;

// A cut, a micro-joint from (30, 10) to (31, 10) and a cut after it, the
// beam switched by the program's own codes.
const std::vector<std::string> Joint_Program = {
    "G90;",     "G92X0.Y0.;", "G00X10.Y10.;", "G22L9100;", "G01X30.Y10.F1000;", "G22L9101;",
    "G01X31.Y10.;", "G22L9100;", "G01X50.Y10.;", "G22L9101;", "G00X0.Y0.;",        "M30;"};

// ---- Move -------------------------------------------------------------------------------------

struct Move_Case {
    const char* Name;
    std::vector<std::string> Program;
    Coordinates_Type Start, End;  // the typed step moved
    const char* Dx;
    const char* Dy;
    // The moved step's block as it is to stand; empty when the move is
    // refused, with a box naming `Refusal`.
    const char* Block;
    const char* Refusal = "";
};

std::ostream& operator<<(std::ostream& out, const Move_Case& c) { return out << c.Name; }

struct Typed_Step_Move : ::testing::TestWithParam<Move_Case> {};

TEST_P(Typed_Step_Move, RewritesTheBlockOrIsRefused) {
    const Move_Case& c = GetParam();
    Typed_Edit_Env env;
    env.Read_As_New_Job(c.Program);
    if (::testing::Test::HasFatalFailure()) return;
    Definition& d = env.d();
    const int16_t moved = env.Step_From(c.Start, c.End);
    ASSERT_TRUE(env.At(moved).CodeDirectInput);
    env.Select(moved, moved);
    env.Edit_Kind(Edit_Move);
    env.X(NifDisplacement_Index, c.Dx);
    env.Y(NifDisplacement_Index, c.Dy);
    const auto before = std::make_unique<Definition>(d);
    const bool refused = c.Block[0] == '\0';
    if (refused) env.Messages.Expect("数値設定 ｴﾗｰ");

    env.Palette_Model.cmdOK_Click();

    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    if (refused) {
        ASSERT_EQ(env.Messages.Shown.size(), 1u);
        const std::string& text = env.Messages.Shown[0].Text;
        EXPECT_NE(text.find(c.Refusal), std::string::npos) << text;
        EXPECT_NE(text.find(std::to_string(moved) + "個目のﾃﾞｰﾀ"), std::string::npos) << text;
        EXPECT_TRUE(d.Laser_Data == before->Laser_Data);
        EXPECT_EQ(d.Laser_Data_Counter, before->Laser_Data_Counter);
        return;
    }
    EXPECT_TRUE(env.Messages.Shown.empty()) << env.Messages.Shown.front().Text;
    const int16_t at = env.Step_From(
        {c.Start.X + std::stof(c.Dx), c.Start.Y + std::stof(c.Dy)}, {c.End.X + std::stof(c.Dx), c.End.Y + std::stof(c.Dy)});
    EXPECT_EQ(env.At(at).CodeDirectStrings, c.Block);
    EXPECT_TRUE(env.Saved_Holds(c.Block)) << env.Saved();
    env.Expect_Cuts_As_Drawn();
    env.Expect_Consistent();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Typed_Step_Move,
    ::testing::Values(
        // The micro-joint lands where it is drawn; the cuts on either side
        // follow it.
        Move_Case{"AMicroJoint", Joint_Program, P(30, 10), P(31, 10), "0", "-2", "G01X31.Y8.;"},
        Move_Case{"AMicroJointAlongItsOwnLine", Joint_Program, P(30, 10), P(31, 10), "0.5", "0", "G01X31.5Y10.;"},
        // A rapid that also lifts the head: only the coordinates change.
        Move_Case{"ARapidWithAZWord",
                  {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X30.Y10.F1000;", "G00Z5.X100.Y20.;",
                   "G01X120.Y20.;", "G00X0.Y0.;", "M30;"},
                  P(30, 10), P(100, 20), "0", "-5", "G00Z5.X100.Y15.;"},
        // Words, letters and comments as written; a value written otherwise
        // is written as the writer writes a coordinate.
        Move_Case{"CommentsAndOtherWordsAsWritten",
                  {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X30.Y10.F1000;", "g00z5.(LIFT X1)x100y20.000;",
                   "G01X120.Y20.;", "M30;"},
                  P(30, 10), P(100, 20), "-10", "2.5", "g00z5.(LIFT X1)x90.y22.5;"},
        // An increment moves the tool by what it says from where the step
        // now starts: its block stays as written.
        Move_Case{"AnIncrementalMicroJoint",
                  {"G92X0.Y0.;", "G91;", "G00X10.Y10.;", "G22L9100;", "G01X20.Y0.F1000;", "G22L9101;",
                   "G01X1.Y0.;", "G22L9100;", "G01X19.Y0.;", "G22L9101;", "G90G00X0.Y0.;", "M30;"},
                  P(30, 10), P(31, 10), "0", "-2", "G01X1.Y0.;"},
        // The typed increment after the joint still starts where it did: a
        // joining move takes the tool back there.
        Move_Case{"AnIncrementalMicroJointBeforeTypedIncrements",
                  {"G92X0.Y0.;", "G91;", "G00X10.Y10.;", "G22L9100;", "G01X20.Y0.F1000;", "G22L9101;",
                   "G01X1.Y0.;", "G22L9100;", "G01X19.Y0.M08;", "G01X0.Y5.M08;", "G22L9101;", "G90G00X0.Y0.;",
                   "M30;"},
                  P(30, 10), P(31, 10), "0", "-2", "G01X1.Y0.;"},
        // An arc typed for its Z word: its end moves, its radius names the
        // same centre moved.
        Move_Case{"AnArcWithAZWord",
                  {"G90;", "G92X0.Y0.;", "G00X20.Y10.;", "G01X30.Y10.F1000;", "G02X40.Y10.R5.Z1.;", "G01X50.Y10.;",
                   "G00X0.Y0.;", "M30;"},
                  P(30, 10), P(40, 10), "0", "-2", "G02X40.Y8.R5.Z1.;"},
        // A G92 names where the tool stands: moved with it, it names the
        // point it now stands on, and the frame stays where it was.
        Move_Case{"AnOriginSetWhereTheToolStands",
                  {"G90;", "G00X10.Y10.;", "G92X10.Y10.;", "G01X30.Y10.F1000;", "G01X30.Y20.;", "G00X0.Y0.;",
                   "M30;"},
                  P(10, 10), P(10, 10), "5", "5", "G92X15.Y15.;"},
        // Where the reader cannot tell where the block takes the tool, the
        // move is refused, naming the step and the word.
        Move_Case{"AReturnToTheReferencePoint",
                  {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X30.Y10.F1000;", "G28X0.Y0.;", "G92X0.Y0.;",
                   "G00X10.Y20.;", "G01X30.Y20.;", "M30;"},
                  P(30, 10), P(30, 10), "0", "-2", "", "ﾜｰﾄﾞ(G28)による工具の動きが分からない"},
        Move_Case{"ACall",
                  {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X30.Y10.F1000;", "M98P100;", "G00X10.Y20.;",
                   "G01X30.Y20.;", "M30;"},
                  P(30, 10), P(30, 10), "0", "-2", "", "ﾜｰﾄﾞ(M98)による工具の動きが分からない"}),
    testing::Case_Names());

// A block that moves nothing stands where the tool stands: it moves as it
// is, with joining moves to it and back.
TEST(Typed_Step_Move_Nothing, AnMWordMovesAsItStands) {
    Typed_Edit_Env env;
    env.Read_As_New_Job({"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X30.Y10.F1000;", "M08;", "G01X50.Y10.;",
                         "G00X0.Y0.;", "M30;"});
    const int16_t m08 = env.Step_From(P(30, 10), P(30, 10));
    env.Select(m08, m08);
    env.Edit_Kind(Edit_Move);
    env.X(NifDisplacement_Index, "0");
    env.Y(NifDisplacement_Index, "-2");

    env.Palette_Model.cmdOK_Click();

    EXPECT_TRUE(env.Messages.Shown.empty());
    const int16_t moved = env.Step_From(P(30, 8), P(30, 8));
    EXPECT_EQ(env.At(moved).CodeDirectStrings, "M08;");
    env.Expect_Cuts_As_Drawn();
}

// The rewriting keeps everything but the values it shifts.
struct Shift_Case {
    const char* Name;
    const char* Block;
    float Dx, Dy, Di, Dj;
    std::optional<std::string> Shifted;
};

std::ostream& operator<<(std::ostream& out, const Shift_Case& c) { return out << c.Name; }

struct Shift_Block_Coordinates_Table : ::testing::TestWithParam<Shift_Case> {};

TEST_P(Shift_Block_Coordinates_Table, ShiftsOnlyTheNamedValues) {
    const Shift_Case& c = GetParam();
    EXPECT_EQ(Shift_Block_Coordinates(c.Block, c.Dx, c.Dy, c.Di, c.Dj), c.Shifted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Shift_Block_Coordinates_Table,
    ::testing::Values(Shift_Case{"Both", "G01X31.Y10.;", 1, -2, 0, 0, "G01X32.Y8.;"},
                      Shift_Case{"OneAxis", "G01X31.Y10.;", 0, -2, 0, 0, "G01X31.Y8.;"},
                      Shift_Case{"ToZero", "G01X2.Y10.;", -2, 0, 0, 0, "G01X0.Y10.;"},
                      Shift_Case{"ThreeDecimals", "G01X1.2345Y10.", 0.0004f, 0, 0, 0, "G01X1.235Y10."},
                      Shift_Case{"Negative", "X-.5", -1, 0, 0, 0, "X-1.5"},
                      // Zero as the writer writes it, and the reader reads it.
                      Shift_Case{"ZeroAsALonePoint", "G01X.Y10.", 1, 0, 0, 0, "G01X1.Y10."},
                      Shift_Case{"ZeroAsAMinusPoint", "G00Z5.X-.Y20.", 2, 0, 0, 0, "G00Z5.X2.Y20."},
                      Shift_Case{"PlusSignAndBlanks", "x + 1 0 . Y5", 1, 0, 0, 0, "x11. Y5"},
                      Shift_Case{"CentreWords", "G02X10.Y0.I5.J0.", 1, 1, 1, 1, "G02X11.Y1.I6.J1."},
                      Shift_Case{"CommentAndTailAsWritten", "G01X1.(X2.)Y1.;X3. (Y4)", 1, 1, 0, 0,
                                 "G01X2.(X2.)Y2.;X3. (Y4)"},
                      Shift_Case{"ValueThatCannotBeRead", "G01X#1Y1.", 1, 1, 0, 0, std::nullopt},
                      Shift_Case{"BareLetter", "G01XY1.", 1, 0, 0, 0, std::nullopt}),
    testing::Case_Names());

// ---- Modify -----------------------------------------------------------------------------------

struct Modify_Case {
    const char* Name;
    const char* Typed;  // the joint's code as the operator changes it
    // The conversion question and its answer; none when it is not asked.
    std::optional<Message_Answer> Conversion;
    bool Told_It_Cuts;  // the palette says first that the code becomes a cut
    int16_t Operation;  // the step stored
    bool Typed_Step;
    const char* Saved_Line;  // the line the saved program writes for it
};

std::ostream& operator<<(std::ostream& out, const Modify_Case& c) { return out << c.Name; }

struct Micro_Joint_Modify : ::testing::TestWithParam<Modify_Case> {};

TEST_P(Micro_Joint_Modify, CutsWhatItDraws) {
    const Modify_Case& c = GetParam();
    Typed_Edit_Env env;
    env.Read_As_New_Job(Joint_Program);
    if (::testing::Test::HasFatalFailure()) return;
    const int16_t joint = env.Step_From(P(30, 10), P(31, 10));
    env.Select(joint, joint);
    env.Edit_Kind(Edit_Modify);
    ASSERT_EQ(env.Palette_Model.ComboOperation_ListIndex(), Op_Code_Direct);
    ASSERT_EQ(env.X_Text(NifStart_Index), "30");
    env.X(NifCodeReferenceDirect_Index, c.Typed);
    if (c.Told_It_Cuts) env.Messages.Expect("ｺｰﾄﾞ直接入力");
    if (c.Conversion) env.Messages.Expect("ｺｰﾄﾞ直接入力", *c.Conversion);

    env.Palette_Model.cmdOK_Click();

    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    ASSERT_EQ(env.Messages.Shown.size(), (c.Told_It_Cuts ? 1u : 0u) + (c.Conversion ? 1u : 0u));
    if (c.Told_It_Cuts) {
        EXPECT_EQ(env.Messages.Shown[0].Icon, Message_Icon::Information);
        EXPECT_EQ(env.Messages.Shown[0].Text,
                  "変形前のｺｰﾄﾞ G01X31.Y10. は、ﾋﾞｰﾑOFFの送りです。\r\n座標以外も変更したｺｰﾄﾞ " +
                      std::string(c.Typed) +
                      " は、ﾋﾞｰﾑONの\"直線加工\"になります。\r\n\r\nﾋﾞｰﾑOFFの送りにするには、ｺｰﾄﾞの座標だけを変更して下さい。");
    }
    const Laser_Data_Type& stored = env.At(joint);
    EXPECT_EQ(stored.Operation, c.Operation);
    EXPECT_EQ(stored.CodeDirectInput, c.Typed_Step);
    EXPECT_EQ(stored.End_mm, P(31.5f, 10));
    const std::string saved = env.Saved();
    EXPECT_TRUE(env.Saved_Holds(c.Saved_Line)) << saved;
    for (const Semicolon_Reading reading : {Semicolon_Reading::Ends_Block, Semicolon_Reading::Begins_Comment})
        EXPECT_EQ(Check_Cuts(env.d(), saved, reading, true), std::vector<std::string>{}) << saved;
    // A joint made with another feed is a cut now, and the operator was told.
    if (c.Operation == Op_Straight_Move) env.Expect_Cuts_As_Drawn();
    env.Expect_Consistent();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Micro_Joint_Modify,
    ::testing::Values(
        Modify_Case{"WiderKeptAsTyped", "G01X31.5Y10.", Message_Answer::No, false, Op_Straight_Move, true,
                    "G01X31.5Y10.;"},
        Modify_Case{"WiderConvertedToTheMoveItIs", "G01X31.5Y10.", Message_Answer::Yes, false, Op_Straight_Move,
                    false, "G00X31.5Y10.;"},
        Modify_Case{"OneAxisNamed", "G01X31.5", Message_Answer::No, false, Op_Straight_Move, true, "G01X31.5;"},
        // A feed speed of its own: no move carries it, so nothing is offered.
        Modify_Case{"WithAFeedSpeedItHadNot", "G01X31.5Y10.F500", Message_Answer::No, true, Op_Straight_Cut, true,
                    "G01X31.5Y10.F500;"},
        Modify_Case{"WithAFeedSpeedConverted", "G01X31.5Y10.F500", Message_Answer::Yes, true, Op_Straight_Cut,
                    false, "G01X31.5Y10.F500;"}),
    testing::Case_Names());

// A joint written with its own feed speed keeps it: changed in its
// coordinates alone it stays a typed feed made dark, with no question.
TEST(Micro_Joint_Modify_Feed, AJointWithItsOwnFeedSpeedStaysTyped) {
    Typed_Edit_Env env;
    std::vector<std::string> program = Joint_Program;
    program[6] = "G01X31.Y10.F2000;";
    env.Read_As_New_Job(program);
    const int16_t joint = env.Step_From(P(30, 10), P(31, 10));
    env.Select(joint, joint);
    env.Edit_Kind(Edit_Modify);
    env.X(NifCodeReferenceDirect_Index, "G01X31.5Y10.F2000");

    env.Palette_Model.cmdOK_Click();

    EXPECT_TRUE(env.Messages.Shown.empty()) << env.Messages.Shown.front().Text;
    EXPECT_EQ(env.At(joint).Operation, Op_Straight_Move);
    EXPECT_TRUE(env.At(joint).CodeDirectInput);
    env.Expect_Cuts_As_Drawn();
}

// ---- Delete -----------------------------------------------------------------------------------

// A cut up to (90, 10), the cut from there to (90, 30), then a joint.
const std::vector<std::string> Corner_Program = {
    "G90;", "G92X0.Y0.;", "G00X50.Y10.;", "G22L9100;", "G01X90.Y10.F1000;", "G01X90.Y30.;",
    "G22L9101;", "G01X90.Y31.;", "G22L9100;", "G01X60.Y31.;", "G22L9101;", "G00X0.Y0.;", "M30;"};

const std::string Join_Sentence = "を\"直線移動\"で結びます。";

// What the confirmation says of the seam, and the join the delete makes:
// the neighbour's point moved, or a joining move.
struct Delete_Join_Case {
    const char* Name;
    int16_t Mode;        // EditDeleteAdjust_code(0)
    int16_t End_Code;    // EditEndPointAdjust_code(0)
    int16_t Start_Code;  // EditStartPointAdjust_code(0)
    std::string Sentence;
    bool Joining_Move;
};

std::ostream& operator<<(std::ostream& out, const Delete_Join_Case& c) { return out << c.Name; }

struct Delete_Before_A_Joint : ::testing::TestWithParam<Delete_Join_Case> {};

TEST_P(Delete_Before_A_Joint, TheConfirmationNamesTheJoinMade) {
    const Delete_Join_Case& c = GetParam();
    Typed_Edit_Env env;
    env.Read_As_New_Job(Corner_Program);
    if (::testing::Test::HasFatalFailure()) return;
    Definition& d = env.d();
    d.EditDeleteAdjust_code[Edit_Delete] = c.Mode;
    d.EditEndPointAdjust_code[Edit_Delete] = c.End_Code;
    d.EditStartPointAdjust_code[Edit_Delete] = c.Start_Code;
    const int16_t before = env.Step_From(P(50, 10), P(90, 10));
    const int16_t deleted = env.Step_From(P(90, 10), P(90, 30));
    const int16_t counter = d.Laser_Data_Counter;
    env.Select(deleted, deleted);
    env.Edit_Kind(Edit_Delete);
    env.Make_Sure_Item(true);
    env.Make_Sure.Expect(Make_Sure_Choice::OK);

    env.Palette_Model.cmdOK_Click();

    ASSERT_TRUE(env.Make_Sure.All_Expected_Shown());
    ASSERT_EQ(env.Make_Sure.Shown.size(), 1u);
    const Make_Sure_Layout& shown = env.Make_Sure.Shown[0];
    std::string sentences;
    for (const Make_Sure_Pair_Layout* pair : {&shown.End_Side, &shown.Start_Side, &shown.General})
        if (pair->Visible) sentences += pair->Text;
    EXPECT_EQ(sentences, c.Sentence);
    EXPECT_EQ(d.Laser_Data_Counter, counter - 1 + (c.Joining_Move ? 1 : 0));
    if (!c.Joining_Move && c.Mode == 0) {
        EXPECT_EQ(env.At(before).End_mm, P(90, 30));
    }
    env.Expect_Cuts_As_Drawn();
    env.Expect_Consistent();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Delete_Before_A_Joint,
    ::testing::Values(
        // As a new job is set: the cut before the gap is drawn to the joint.
        Delete_Join_Case{"TheCutBeforeEndsAtTheJoint", 0, 2, 2,
                         "削除した前の加工の終点を、削除した後の加工の始点に移動します。", false},
        Delete_Join_Case{"OnlyMovesAreMoved", 0, 1, 1,
                         "削除した前の加工の終点と、削除した後の加工の始点" + Join_Sentence, true},
        // A typed step's point is never moved.
        Delete_Join_Case{"TheJointIsNeverMoved", 1, 2, 2,
                         "削除した前の加工の終点と、削除した後の加工の始点" + Join_Sentence, true}),
    testing::Case_Names());

}  // namespace
}  // namespace marvok
