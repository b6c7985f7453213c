// Edits right after a call of a body the program holds, which leaves a
// motion of its own in force: typed code entered or moved there, and a
// delete beside it, are read in the modes the machine has there, as the
// program read draws them, not in those the lines before the call name.
// A block naming no motion word after the call feeds as the body left it;
// one that takes the place of a step by a modify runs under the modes
// before that step, and OK's early look at it reads it there too;
// the save cuts what the machine cuts, and is written the same at the next
// save. Where nothing tells the motion the call leaves (a body the program
// does not hold), typed code that would move by it is refused. Each is
// tried under the built-in calls, M103/M104 and M3/M5.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/insert_test_env.h"
#include "engine/nc/nc_beam_rule.h"
#include "engine/typed_edit_env.h"
#include "support/beam_code_tables.h"
#include "support/program_lines.h"
#include "support/saved_program_checks.h"

namespace marvok {
namespace {

using testing::Beam_Codes;
using testing::P;
using testing::Typed_Edit_Env;

// The body leaves G01 in force. "X30.Y20." places the tool again after the
// call, naming no motion word; so does the feed after it. "ON;" and "OFF;"
// stand for the program's beam codes.
const std::vector<std::string> Body_Feed_Program = {
    "G90;", "G92X0.Y0.;", "G00X18.Y20.;", "ON;", "M98P2002;", "X30.Y20.;", "X30.Y30.;", "OFF;", "G00X0.Y0.;",
    "M30;", "O2002;", "G01X20.Y20.F1000;", "M99;"};
// The same where the body is not the program's: the motion it leaves is
// not known.
const std::vector<std::string> Unknown_Body_Program = {
    "G90;", "G92X0.Y0.;", "G00X18.Y20.;", "ON;", "M98P9100;", "X30.Y20.;", "G01X30.Y30.F1000;", "OFF;",
    "G00X0.Y0.;", "M30;"};
// A cut right after a call of a body the program does not hold, naming its
// motion: the call leaves none known, the cut puts G01 in force.
const std::vector<std::string> Unknown_Body_Cut_Program = {
    "G90;", "G92X0.Y0.;", "G00X18.Y20.;", "ON;", "M98P9100;", "G01X30.Y20.F1000;", "G01X30.Y30.;", "OFF;",
    "G00X0.Y0.;", "M30;"};
// The same where the feed after the cut names no motion word: G01 runs
// there as the cut before it put it in force.
const std::vector<std::string> Unknown_Body_Cut_Feed_Program = {
    "G90;", "G92X0.Y0.;", "G00X18.Y20.;", "ON;", "M98P9100;", "G01X30.Y20.F1000;", "X30.Y30.;", "OFF;",
    "G00X0.Y0.;", "M30;"};
// Calls after which the program's beam is lost, so that the feed naming no
// motion word after the cut is kept typed as read: a macro call of a body
// the program does not hold, and local bodies that may switch the beam off
// or not, entered by M98 H, M98 P and M97 P. One-axis feed too.
const std::vector<std::string> Macro_Call_Cut_Feed_Program = {
    "G90;", "G92X0.Y0.;", "G00X18.Y20.;", "ON;", "G65P9100;", "G01X30.Y20.F1000;", "X30.Y30.;", "OFF;",
    "G00X0.Y0.;", "M30;"};
const std::vector<std::string> Unknown_Body_Cut_One_Axis_Feed_Program = {
    "G90;", "G92X0.Y0.;", "G00X18.Y20.;", "ON;", "M98P9100;", "G01X30.Y20.F1000;", "Y30.;", "X40.;", "OFF;",
    "G00X0.Y0.;", "M30;"};
// The body is called once more after the part, so that its number stays
// one a call names.
const std::vector<std::string> Local_Body_By_H_Cut_Feed_Program = {
    "G90;", "G92X0.Y0.;", "G00X18.Y20.;", "ON;", "M98H900;", "G01X30.Y20.F1000;", "X30.Y30.;", "OFF;",
    "M98H900;", "G00X0.Y0.;", "M30;", "N900M96P910Q1;", "OFF;", "N910M99;"};
const std::vector<std::string> Local_Body_By_P_Cut_Feed_Program = {
    "G90;", "G92X0.Y0.;", "G00X18.Y20.;", "ON;", "M98P2003;", "G01X30.Y20.F1000;", "X30.Y30.;", "OFF;",
    "G00X0.Y0.;", "M30;", "O2003;", "M96P910Q1;", "OFF;", "N910M99;"};
const std::vector<std::string> Local_Body_By_M97_Cut_Feed_Program = {
    "G90;", "G92X0.Y0.;", "G00X18.Y20.;", "ON;", "M97P900;", "G01X30.Y20.F1000;", "X30.Y30.;", "OFF;",
    "M97P900;", "G00X0.Y0.;", "M30;", "N900M96P910Q1;", "OFF;", "N910M99;"};
// A local body that leaves the motion unknown (a rapid or a feed, by the
// jump taken): the feed after the cut is kept typed as read here too.
const std::vector<std::string> Local_Body_Unknown_Motion_Cut_Feed_Program = {
    "G90;", "G92X0.Y0.;", "G00X18.Y20.;", "ON;", "M98H900;", "G01X30.Y20.F1000;", "X30.Y30.;", "OFF;",
    "M98H900;", "G00X0.Y0.;", "M30;", "N900M96P910Q1;", "G91G00X2.Y0.;", "GOTO920;", "N910G91G01X2.Y0.F1000;",
    "N920G90;", "M99;"};
// A local body called only once: once its call is modified away, no call
// or jump names its number.
const std::vector<std::string> Local_Body_Called_Once_Cut_Feed_Program = {
    "G90;", "G92X0.Y0.;", "G00X18.Y20.;", "ON;", "M98H900;", "G01X30.Y20.F1000;", "X30.Y30.;", "OFF;",
    "G00X0.Y0.;", "M30;", "N900M96P910Q1;", "OFF;", "N910M99;"};

// The feed after the call keeps typed: its M08 is no word of a step.
const std::vector<std::string> Body_Typed_Feed_Program = {
    "G90;", "G92X0.Y0.;", "G00X18.Y20.;", "ON;", "M98P2002;", "X30.Y20.;", "X30.Y30.M08;", "OFF;",
    "G00X0.Y0.;", "M30;", "O2002;", "G01X20.Y20.F1000;", "M99;"};

// What the edit must make of the block it reads: a cut (the program's
// beam is on there), a rapid, or nothing, the edit refused as a move the
// reader cannot follow.
enum class Read_As { Nothing_Read, Cut, Rapid, Refused };

struct After_Call_Row {
    const char* Name;
    const std::vector<std::string>* Program;
    std::function<void(Typed_Edit_Env&)> Arrange;
    Read_As Kind = Read_As::Nothing_Read;
    // The step the edit reads, by where it runs afterwards.
    Coordinates_Type From{}, To{};
    // The answer to the offer to store the block read as the editor's own
    // step: No keeps it typed.
    Message_Answer Offer_Answer = Message_Answer::Yes;
};

std::ostream& operator<<(std::ostream& out, const After_Call_Row& r) { return out << r.Name; }

void Insert_Typed(Typed_Edit_Env& env, const std::string& after, Coordinates_Type at, const std::string& code) {
    const int16_t target = env.Step_Holding(after);
    env.Select(target, target);
    env.Edit_Kind(Edit_Insert);
    env.Operation(Op_Code_Direct);
    env.Row(NifStart_Index, at);
    env.X(NifCodeReferenceDirect_Index, code);
}

// A modify of the typed step holding `step` into typed code: the block
// takes the step's place, so it runs under the modes in force before it,
// not under those the step it replaces puts in force.
void Modify_Into_Typed(Typed_Edit_Env& env, int16_t target, Coordinates_Type at, const std::string& code) {
    env.Select(target, target);
    env.Edit_Kind(Edit_Modify);
    env.Operation(Op_Code_Direct);
    env.Row(NifStart_Index, at);
    env.X(NifCodeReferenceDirect_Index, code);
}

void Move_Step(Typed_Edit_Env& env, const std::string& code, const char* dx, const char* dy) {
    const int16_t step = env.Step_Holding(code);
    env.Select(step, step);
    env.Edit_Kind(Edit_Move);
    env.X(NifDisplacement_Index, dx);
    env.Y(NifDisplacement_Index, dy);
}

void Delete_Step(Typed_Edit_Env& env, const std::string& code) {
    const int16_t step = env.Step_Holding(code);
    env.Select(step, step);
    env.Edit_Kind(Edit_Delete);
}

const std::vector<After_Call_Row>& Rows() {
    static const std::vector<After_Call_Row> rows{
        // Read where the lines before the call name G00, it would be a dark
        // rapid where the machine feeds.
        {"TypedBlockInsertedAfterTheCall", &Body_Feed_Program,
         [](Typed_Edit_Env& env) { Insert_Typed(env, "X30.Y20.;", P(30, 20), "X40.Y20."); }, Read_As::Cut, P(30, 20),
         P(40, 20)},
        {"TypedFeedMovedAfterTheCall", &Body_Typed_Feed_Program,
         [](Typed_Edit_Env& env) { Move_Step(env, "X30.Y30.M08;", "2", "0"); }, Read_As::Cut, P(32, 20),
         P(32, 30)},
        {"FeedAfterTheCallDeleted", &Body_Feed_Program, [](Typed_Edit_Env& env) { Delete_Step(env, "X30.Y30.;"); }},
        {"TypedFeedAfterTheCallDeleted", &Body_Typed_Feed_Program,
         [](Typed_Edit_Env& env) { Delete_Step(env, "X30.Y20.;"); }},
        // Entered where the program's own code has lit the beam, before a
        // call of a body of its own that may switch it off: read lit, the
        // G00 in force would make it a lit rapid; it is the editor's dark
        // rapid, as where no body is the program's.
        {"TypedBlockInsertedWhereTheProgramLitTheBeam", &Local_Body_By_H_Cut_Feed_Program,
         [](Typed_Edit_Env& env) {
             Insert_Typed(env, testing::Lines_With_Codes(env.d(), {"ON;"}).front(), P(18, 20), "X40.Y20.");
         },
         Read_As::Rapid, P(18, 20), P(40, 20)},
        // Nothing tells the motion the call leaves.
        {"TypedBlockInsertedAfterAnUnknownBody", &Unknown_Body_Program,
         [](Typed_Edit_Env& env) { Insert_Typed(env, "X30.Y20.;", P(30, 20), "X40.Y20."); }, Read_As::Refused},
        // The call replaced: the block runs under the G00 before it, which
        // the call it replaces would have left unknown.
        {"CallOfAnUnknownBodyModifiedIntoABlock", &Unknown_Body_Cut_Program,
         [](Typed_Edit_Env& env) {
             Modify_Into_Typed(env, env.Step_Holding("M98P9100;"), P(18, 20), "X40.Y20.");
         },
         Read_As::Rapid, P(18, 20), P(40, 20)},
        // The cut after the block placing the tool replaced: its G01 does
        // not run before the new block, and nothing tells the motion the
        // call leaves.
        {"CutAfterAnUnknownBodyModifiedIntoABlock", &Unknown_Body_Program,
         [](Typed_Edit_Env& env) {
             Modify_Into_Typed(env, env.Step_From(P(30, 20), P(30, 30)), P(30, 20), "X40.Y20.");
         },
         Read_As::Refused},
    };
    return rows;
}

void Expect_Read_In_The_Machines_Modes(const After_Call_Row& row, Beam_Codes codes) {
    Typed_Edit_Env env;
    Definition& d = env.d();
    testing::Use_Beam_Codes(d, env.S, codes);
    env.Read_As_New_Job(testing::Lines_With_Codes(d, *row.Program));
    if (::testing::Test::HasFatalFailure()) return;
    env.Make_Sure_Item(false);
    row.Arrange(env);
    const auto before = std::make_unique<Definition>(d);
    const std::string saved_before = env.Saved();
    // A block read as a step of the editor's own is offered as one.
    const int16_t kind = env.S.Numerical_Input->ComboEdit_ListIndex();
    const bool offered = (row.Kind == Read_As::Cut || row.Kind == Read_As::Rapid) &&
                         (kind == Edit_Insert || kind == Edit_Modify);
    if (offered) env.Messages.Expect("ｺｰﾄﾞ直接入力", row.Offer_Answer);
    if (row.Kind == Read_As::Refused) env.Messages.Expect("数値設定 ｴﾗｰ");

    env.Palette_Model.cmdOK_Click();

    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    ASSERT_EQ(env.Messages.Shown.size(), offered || row.Kind == Read_As::Refused ? 1u : 0u)
        << (env.Messages.Shown.empty() ? std::string() : env.Messages.Shown.back().Text);
    if (row.Kind == Read_As::Refused) {
        EXPECT_NE(env.Messages.Shown[0].Text.find("ﾜｰﾄﾞ(X40.Y20.)による工具の動きが分からない"), std::string::npos)
            << env.Messages.Shown[0].Text;
        testing::Expect_Steps_Unchanged(d, *before);
        EXPECT_EQ(env.Saved(), saved_before);
        return;
    }
    if (row.Kind == Read_As::Cut || row.Kind == Read_As::Rapid) {
        const Laser_Data_Type& read = d.Laser_Data[static_cast<std::size_t>(env.Step_From(row.From, row.To))];
        EXPECT_EQ(Draws_A_Cut(read), row.Kind == Read_As::Cut) << "operation " << read.Operation;
        if (offered) {
            EXPECT_EQ(read.CodeDirectInput, row.Offer_Answer == Message_Answer::No);
        }
    }
    // The save cuts what the job draws, and what the program read made
    // dark it still makes dark.
    env.Expect_Both_Truths_Kept();
    // Read again, the save keeps what it lit and is written the same;
    // numbered too, where the counter passes over the numbers lines keep.
    for (const bool numbered : {false, true}) {
        SCOPED_TRACE(numbered ? "numbered" : "plain");
        d.WriteSequenceNo = numbered;
        const std::string saved = env.Saved();
        SCOPED_TRACE(saved);
        Typed_Edit_Env again;
        testing::Use_Beam_Codes(again.d(), again.S, codes);
        std::vector<std::string> lines = testing::Program_Lines(saved);
        if (!lines.empty() && lines.back().empty()) lines.pop_back();
        again.Read_As_New_Job(lines);
        if (::testing::Test::HasFatalFailure()) return;
        again.d().WriteSequenceNo = numbered;
        const std::string saved_again = again.Saved();
        testing::Expect_Save_Keeps_The_Program(again.d(), saved, saved_again);
        EXPECT_EQ(saved_again, saved);
    }
}

struct Edit_After_A_Call : ::testing::TestWithParam<std::tuple<After_Call_Row, Beam_Codes>> {};

TEST_P(Edit_After_A_Call, ReadsInTheModesTheMachineHasThere) {
    const auto& [row, codes] = GetParam();
    Expect_Read_In_The_Machines_Modes(row, codes);
}

// The call replaced by a block placing the tool, or deleted, before a cut
// and a feed naming no motion word that the call kept typed as read:
// without the call, the tool, the motion and the beam are known there, so
// a read of the save draws the feed as a cut, and the save writes it as
// such a cut is written ("G01X30.Y30."), with the motion it runs under.
// The machine runs both alike; the save is written the same at the next.
const std::vector<After_Call_Row>& Settling_Rows() {
    static const auto modify_call = [](const char* call) {
        return [call](Typed_Edit_Env& env) { Modify_Into_Typed(env, env.Step_Holding(call), P(18, 20), "X40.Y20."); };
    };
    static const auto delete_call = [](const char* call) {
        return [call](Typed_Edit_Env& env) { Delete_Step(env, call); };
    };
    static const std::vector<After_Call_Row> rows{
        {"CallOfAnUnknownBodyModified", &Unknown_Body_Cut_Feed_Program, modify_call("M98P9100;"), Read_As::Rapid,
         P(18, 20), P(40, 20)},
        {"MacroCallOfAnUnknownBodyModified", &Macro_Call_Cut_Feed_Program, modify_call("G65P9100;"), Read_As::Rapid,
         P(18, 20), P(40, 20)},
        {"CallOfAnUnknownBodyModifiedBeforeOneAxisFeeds", &Unknown_Body_Cut_One_Axis_Feed_Program,
         modify_call("M98P9100;"), Read_As::Rapid, P(18, 20), P(40, 20)},
        {"CallOfALocalBodyByHModified", &Local_Body_By_H_Cut_Feed_Program, modify_call("M98H900;"), Read_As::Rapid,
         P(18, 20), P(40, 20)},
        {"CallOfALocalBodyByPModified", &Local_Body_By_P_Cut_Feed_Program, modify_call("M98P2003;"), Read_As::Rapid,
         P(18, 20), P(40, 20)},
        {"CallOfALocalBodyByM97Modified", &Local_Body_By_M97_Cut_Feed_Program, modify_call("M97P900;"),
         Read_As::Rapid, P(18, 20), P(40, 20)},
        {"CallOfALocalBodyLeavingAnUnknownMotionModified", &Local_Body_Unknown_Motion_Cut_Feed_Program,
         modify_call("M98H900;"), Read_As::Rapid, P(18, 20), P(40, 20)},
        {"CallOfALocalBodyCalledOnceModified", &Local_Body_Called_Once_Cut_Feed_Program, modify_call("M98H900;"),
         Read_As::Rapid, P(18, 20), P(40, 20)},
        // The offer to store the block as the editor's rapid answered No:
        // it stays typed, and is saved as every later save writes it.
        {"CallOfAnUnknownBodyModifiedKeptTyped", &Unknown_Body_Cut_Feed_Program, modify_call("M98P9100;"),
         Read_As::Rapid, P(18, 20), P(40, 20), Message_Answer::No},
        {"CallOfALocalBodyByHModifiedKeptTyped", &Local_Body_By_H_Cut_Feed_Program, modify_call("M98H900;"),
         Read_As::Rapid, P(18, 20), P(40, 20), Message_Answer::No},
        {"CallOfAnUnknownBodyDeleted", &Unknown_Body_Cut_Feed_Program, delete_call("M98P9100;")},
        {"CallOfALocalBodyByHDeleted", &Local_Body_By_H_Cut_Feed_Program, delete_call("M98H900;")},
        {"CallOfALocalBodyByPDeleted", &Local_Body_By_P_Cut_Feed_Program, delete_call("M98P2003;")},
        {"CallOfALocalBodyByM97Deleted", &Local_Body_By_M97_Cut_Feed_Program, delete_call("M97P900;")},
        {"CallOfALocalBodyCalledOnceDeleted", &Local_Body_Called_Once_Cut_Feed_Program, delete_call("M98H900;")},
        {"CallOfALocalBodyLeavingAnUnknownMotionDeleted", &Local_Body_Unknown_Motion_Cut_Feed_Program,
         delete_call("M98H900;")},
    };
    return rows;
}

struct Edit_After_A_Call_Settling : ::testing::TestWithParam<std::tuple<After_Call_Row, Beam_Codes>> {};

TEST_P(Edit_After_A_Call_Settling, CallModifiedOrDeletedBeforeABareFeedIsWrittenTheSameAtTheNextSave) {
    const auto& [row, codes] = GetParam();
    Expect_Read_In_The_Machines_Modes(row, codes);
}

std::string Row_Name(const ::testing::TestParamInfo<std::tuple<After_Call_Row, Beam_Codes>>& info) {
    return std::string(std::get<0>(info.param).Name) + "_" + testing::Beam_Codes_Camel_Name(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Edits, Edit_After_A_Call_Settling,
                         ::testing::Combine(::testing::ValuesIn(Settling_Rows()),
                                            ::testing::ValuesIn(testing::All_Beam_Codes)),
                         Row_Name);

INSTANTIATE_TEST_SUITE_P(Edits, Edit_After_A_Call,
                         ::testing::Combine(::testing::ValuesIn(Rows()),
                                            ::testing::ValuesIn(testing::All_Beam_Codes)),
                         Row_Name);

}  // namespace
}  // namespace marvok
