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
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/insert_test_env.h"
#include "engine/nc/nc_beam_rule.h"
#include "engine/typed_edit_env.h"
#include "support/beam_code_tables.h"
#include "support/edited_job.h"

namespace marvok {
namespace {

using testing::Beam_Codes;
using testing::Delete_Step;
using testing::Insert_Typed;
using testing::Modify_Into_Typed;
using testing::Move_Step;
using testing::P;
using testing::Typed_Edit_Env;

// The programs light the beam at (18, 20) and call a body there; after the
// call a part runs to the beam-off, and the tool goes home. "ON;" and "OFF;"
// stand for the program's beam codes. `bodies` follow M30. A local body is
// called once more after the part, so that its number stays one a call
// names.
enum class Calls { Once, Again_After_The_Part };

std::vector<std::string> Calling(const std::string& call, const std::vector<std::string>& part,
                                 const std::vector<std::string>& bodies = {}, Calls calls = Calls::Once) {
    std::vector<std::string> lines{"G90;", "G92X0.Y0.;", "G00X18.Y20.;", "ON;", call};
    lines.insert(lines.end(), part.begin(), part.end());
    lines.push_back("OFF;");
    if (calls == Calls::Again_After_The_Part) lines.push_back(call);
    lines.insert(lines.end(), {"G00X0.Y0.;", "M30;"});
    lines.insert(lines.end(), bodies.begin(), bodies.end());
    return lines;
}

// A body that leaves G01 in force.
const std::vector<std::string> Body_Leaving_G01 = {"O2002;", "G01X20.Y20.F1000;", "M99;"};
// Local bodies that may switch the beam off or not, entered by M98 H or
// M97 P (N900) and by M98 P (O2003).
const std::vector<std::string> Local_Body_N900 = {"N900M96P910Q1;", "OFF;", "N910M99;"};
const std::vector<std::string> Local_Body_O2003 = {"O2003;", "M96P910Q1;", "OFF;", "N910M99;"};
// A local body that leaves the motion unknown: a rapid or a feed, by the
// jump taken.
const std::vector<std::string> Local_Body_Leaving_An_Unknown_Motion = {
    "N900M96P910Q1;", "G91G00X2.Y0.;", "GOTO920;", "N910G91G01X2.Y0.F1000;", "N920G90;", "M99;"};

// "X30.Y20." places the tool again after the call, naming no motion word;
// so does the feed after it.
const auto Body_Feed_Program = Calling("M98P2002;", {"X30.Y20.;", "X30.Y30.;"}, Body_Leaving_G01);
// The same where the body is not the program's: the motion it leaves is
// not known.
const auto Unknown_Body_Program = Calling("M98P9100;", {"X30.Y20.;", "G01X30.Y30.F1000;"});
// A cut right after a call of a body the program does not hold, naming its
// motion: the call leaves none known, the cut puts G01 in force.
const auto Unknown_Body_Cut_Program = Calling("M98P9100;", {"G01X30.Y20.F1000;", "G01X30.Y30.;"});
// The same where the feed after the cut names no motion word: G01 runs
// there as the cut before it put it in force.
const auto Unknown_Body_Cut_Feed_Program = Calling("M98P9100;", {"G01X30.Y20.F1000;", "X30.Y30.;"});
// Calls after which the program's beam is lost, so that the feed naming no
// motion word after the cut is kept typed as read: a macro call of a body
// the program does not hold, and local bodies entered by M98 H, M98 P and
// M97 P, or leaving the motion unknown. One-axis feeds too.
const auto Macro_Call_Cut_Feed_Program = Calling("G65P9100;", {"G01X30.Y20.F1000;", "X30.Y30.;"});
const auto Unknown_Body_Cut_One_Axis_Feed_Program = Calling("M98P9100;", {"G01X30.Y20.F1000;", "Y30.;", "X40.;"});
const auto Local_Body_By_H_Cut_Feed_Program =
    Calling("M98H900;", {"G01X30.Y20.F1000;", "X30.Y30.;"}, Local_Body_N900, Calls::Again_After_The_Part);
const auto Local_Body_By_P_Cut_Feed_Program =
    Calling("M98P2003;", {"G01X30.Y20.F1000;", "X30.Y30.;"}, Local_Body_O2003);
const auto Local_Body_By_M97_Cut_Feed_Program =
    Calling("M97P900;", {"G01X30.Y20.F1000;", "X30.Y30.;"}, Local_Body_N900, Calls::Again_After_The_Part);
const auto Local_Body_Unknown_Motion_Cut_Feed_Program = Calling(
    "M98H900;", {"G01X30.Y20.F1000;", "X30.Y30.;"}, Local_Body_Leaving_An_Unknown_Motion, Calls::Again_After_The_Part);
// A local body called only once: once its call is modified away, no call
// or jump names its number.
const auto Local_Body_Called_Once_Cut_Feed_Program =
    Calling("M98H900;", {"G01X30.Y20.F1000;", "X30.Y30.;"}, Local_Body_N900);

// The feed after the call keeps typed: its M08 is no word of a step.
const auto Body_Typed_Feed_Program = Calling("M98P2002;", {"X30.Y20.;", "X30.Y30.M08;"}, Body_Leaving_G01);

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

const std::vector<After_Call_Row>& Rows() {
    static const std::vector<After_Call_Row> rows{
        // Read where the lines before the call name G00, it would be a dark
        // rapid where the machine feeds.
        {"TypedBlockInsertedAfterTheCall", &Body_Feed_Program,
         [](Typed_Edit_Env& env) { Insert_Typed(env, env.Step_Holding("X30.Y20.;"), P(30, 20), "X40.Y20."); },
         Read_As::Cut, P(30, 20), P(40, 20)},
        {"TypedFeedMovedAfterTheCall", &Body_Typed_Feed_Program,
         [](Typed_Edit_Env& env) { Move_Step(env, env.Step_Holding("X30.Y30.M08;"), "2", "0"); }, Read_As::Cut, P(32, 20),
         P(32, 30)},
        {"FeedAfterTheCallDeleted", &Body_Feed_Program,
         [](Typed_Edit_Env& env) { Delete_Step(env, env.Step_Holding("X30.Y30.;")); }},
        {"TypedFeedAfterTheCallDeleted", &Body_Typed_Feed_Program,
         [](Typed_Edit_Env& env) { Delete_Step(env, env.Step_Holding("X30.Y20.;")); }},
        // Entered where the program's own code has lit the beam, before a
        // call of a body of its own that may switch it off: read lit, the
        // G00 in force would make it a lit rapid; it is the editor's dark
        // rapid, as where no body is the program's.
        {"TypedBlockInsertedWhereTheProgramLitTheBeam", &Local_Body_By_H_Cut_Feed_Program,
         [](Typed_Edit_Env& env) {
             Insert_Typed(env, env.Step_Holding(testing::Lines_With_Codes(env.d(), {"ON;"}).front()), P(18, 20),
                          "X40.Y20.");
         },
         Read_As::Rapid, P(18, 20), P(40, 20)},
        // Nothing tells the motion the call leaves.
        {"TypedBlockInsertedAfterAnUnknownBody", &Unknown_Body_Program,
         [](Typed_Edit_Env& env) { Insert_Typed(env, env.Step_Holding("X30.Y20.;"), P(30, 20), "X40.Y20."); },
         Read_As::Refused},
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
    testing::Read_Under_Codes(env, *row.Program, codes);
    if (::testing::Test::HasFatalFailure()) return;
    env.Make_Sure_Item(false);
    row.Arrange(env);
    const auto before = testing::Job_Snapshot::With_Save(env);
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
        before.Expect_Unchanged(env);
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
        testing::Expect_Written_The_Same_At_The_Next_Save(env.Saved(), codes, numbered);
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
    // The call modified into a block placing the tool at (40, 20), which
    // the editor reads as its own rapid from (18, 20); or deleted.
    static const auto modified = [](const char* name, const std::vector<std::string>& program, const char* call,
                                    Message_Answer offer_answer = Message_Answer::Yes) {
        return After_Call_Row{name, &program,
                              [call](Typed_Edit_Env& env) {
                                  Modify_Into_Typed(env, env.Step_Holding(call), P(18, 20), "X40.Y20.");
                              },
                              Read_As::Rapid, P(18, 20), P(40, 20), offer_answer};
    };
    static const auto deleted = [](const char* name, const std::vector<std::string>& program, const char* call) {
        return After_Call_Row{name, &program, [call](Typed_Edit_Env& env) { Delete_Step(env, env.Step_Holding(call)); }};
    };
    static const std::vector<After_Call_Row> rows{
        modified("CallOfAnUnknownBodyModified", Unknown_Body_Cut_Feed_Program, "M98P9100;"),
        modified("MacroCallOfAnUnknownBodyModified", Macro_Call_Cut_Feed_Program, "G65P9100;"),
        modified("CallOfAnUnknownBodyModifiedBeforeOneAxisFeeds", Unknown_Body_Cut_One_Axis_Feed_Program,
                 "M98P9100;"),
        modified("CallOfALocalBodyByHModified", Local_Body_By_H_Cut_Feed_Program, "M98H900;"),
        modified("CallOfALocalBodyByPModified", Local_Body_By_P_Cut_Feed_Program, "M98P2003;"),
        modified("CallOfALocalBodyByM97Modified", Local_Body_By_M97_Cut_Feed_Program, "M97P900;"),
        modified("CallOfALocalBodyLeavingAnUnknownMotionModified", Local_Body_Unknown_Motion_Cut_Feed_Program,
                 "M98H900;"),
        modified("CallOfALocalBodyCalledOnceModified", Local_Body_Called_Once_Cut_Feed_Program, "M98H900;"),
        // The offer to store the block as the editor's rapid answered No:
        // it stays typed, and is saved as every later save writes it.
        modified("CallOfAnUnknownBodyModifiedKeptTyped", Unknown_Body_Cut_Feed_Program, "M98P9100;",
                 Message_Answer::No),
        modified("CallOfALocalBodyByHModifiedKeptTyped", Local_Body_By_H_Cut_Feed_Program, "M98H900;",
                 Message_Answer::No),
        deleted("CallOfAnUnknownBodyDeleted", Unknown_Body_Cut_Feed_Program, "M98P9100;"),
        deleted("CallOfALocalBodyByHDeleted", Local_Body_By_H_Cut_Feed_Program, "M98H900;"),
        deleted("CallOfALocalBodyByPDeleted", Local_Body_By_P_Cut_Feed_Program, "M98P2003;"),
        deleted("CallOfALocalBodyByM97Deleted", Local_Body_By_M97_Cut_Feed_Program, "M97P900;"),
        deleted("CallOfALocalBodyCalledOnceDeleted", Local_Body_Called_Once_Cut_Feed_Program, "M98H900;"),
        deleted("CallOfALocalBodyLeavingAnUnknownMotionDeleted", Local_Body_Unknown_Motion_Cut_Feed_Program,
                "M98H900;"),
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
