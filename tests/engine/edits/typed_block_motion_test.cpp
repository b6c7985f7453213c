// A typed block that names no motion word of its own moves by the motion in
// force where it runs. An edit that changes what runs before it (a move of
// the block, a delete or a move of the cut before it, an insert before it)
// may put the editor's joining rapid there: the block must still run as the
// cut it is drawn as, not as a rapid with the beam on. The program saved
// after each edit, under every join mode and beam code, cuts what the job
// draws, and the program read where the job does not draw.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/nc/nc_modal_state.h"
#include "engine/typed_edit_env.h"
#include "support/beam_code_tables.h"
#include "support/case_names.h"
#include "support/cut_check.h"
#include "support/edited_job.h"

namespace marvok {
namespace {

using testing::Delete_Step;
using testing::Enter_Straight;
using testing::Move_Step;
using testing::P;
using testing::Semicolon_Reading;
using testing::Typed_Edit_Env;

struct Edit {
    const char* Name;
    // Fills in the palette as the operator would; `typed` is the typed
    // block's step, `cut` the cut before it.
    std::function<void(Typed_Edit_Env&, int16_t typed, int16_t cut)> Arrange;
};

const std::vector<Edit>& Edits() {
    static const std::vector<Edit> edits{
        {"MoveOfTheBlock", [](Typed_Edit_Env& env, int16_t typed, int16_t) { Move_Step(env, typed, "0", "-2"); }},
        {"MoveOfTheBlockAlongItself",
         [](Typed_Edit_Env& env, int16_t typed, int16_t) { Move_Step(env, typed, "3", "0"); }},
        {"DeleteOfTheCutBefore",
         [](Typed_Edit_Env& env, int16_t, int16_t cut) { Delete_Step(env, cut); }},
        {"MoveOfTheCutBefore", [](Typed_Edit_Env& env, int16_t, int16_t cut) { Move_Step(env, cut, "-3", "0"); }},
        {"InsertOfAMoveBefore",
         [](Typed_Edit_Env& env, int16_t, int16_t cut) {
             Enter_Straight(env, Edit_Insert, cut, Op_Straight_Move, P(20, 50), P(30, 60));
         }},
    };
    return edits;
}

const char* const Words[] = {"M08", "S100", "T1", "H1", "D1", "M88"};

constexpr const auto& Codes = testing::All_Beam_Codes;

using Case = std::tuple<std::size_t, const char*, std::size_t, int16_t>;

struct Typed_Block_Motion : ::testing::TestWithParam<Case> {};

TEST_P(Typed_Block_Motion, RunsUnderTheMotionItWasDrawnWith) {
    const auto& [edit_at, word, codes_at, join] = GetParam();
    const Edit& edit = Edits()[edit_at];
    const testing::Beam_Codes codes = Codes[codes_at];
    Typed_Edit_Env env;
    Definition& d = env.d();
    testing::Use_Beam_Codes(d, env.S, codes);
    for (int16_t kind = 0; kind < Edit_Kind_Count; ++kind) {
        d.EditEndPointAdjust_code[static_cast<std::size_t>(kind)] = join;
        d.EditStartPointAdjust_code[static_cast<std::size_t>(kind)] = join;
    }
    const std::string typed_block = std::string("X44.") + word + ";";
    env.Read_As_New_Job({"G90;", "G92X0.Y0.;", "G00X20.Y35.;", d.BeamON_NC_Code + ";", "G01X20.Y50.F2500;",
                         typed_block, "G01X70.;", d.BeamOFF_NC_Code + ";", "G00X0.Y0.;", "M30;"});
    if (::testing::Test::HasFatalFailure()) return;
    const int16_t typed = env.Step_Holding(typed_block);
    const int16_t cut = env.Step_From(P(20, 35), P(20, 50));
    // Read under the cut's G01 with the beam on, the block is drawn as a cut.
    ASSERT_EQ(env.At(typed).Operation, Op_Straight_Cut);
    edit.Arrange(env, typed, cut);

    env.Palette_Model.cmdOK_Click();

    EXPECT_TRUE(env.Messages.Shown.empty()) << env.Messages.Shown.front().Text;
    const std::string saved = env.Saved();
    SCOPED_TRACE(saved);
    // The block runs as a feed, lit, wherever the job now draws it.
    for (const Semicolon_Reading reading : {Semicolon_Reading::Ends_Block, Semicolon_Reading::Begins_Comment}) {
        bool made = false;
        for (const testing::Replayed_Move& move :
             testing::Where_The_Program_Cuts(saved, d.BeamON_NC_Code, d.BeamOFF_NC_Code, reading, true)) {
            EXPECT_FALSE(move.Lit && move.Motion == 0) << testing::Move_Text(move);
            if (move.End.X_mm() == (edit_at == 1 ? 47.0 : 44.0) && move.Lit && move.Motion == 1) made = true;
        }
        EXPECT_TRUE(made);
    }
    env.Expect_Cuts_As_Drawn();
    env.Expect_Both_Truths_Kept();
    env.Expect_Consistent();
}

std::string Case_Name(const ::testing::TestParamInfo<Case>& info) {
    const std::size_t edit_at = std::get<0>(info.param);
    const std::size_t codes_at = std::get<2>(info.param);
    return std::string(Edits()[edit_at].Name) + "_" + std::get<1>(info.param) + "_" +
           testing::Beam_Codes_Camel_Name(Codes[codes_at]) + "_Join" + std::to_string(std::get<3>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Edits, Typed_Block_Motion,
                         ::testing::Combine(::testing::Range<std::size_t>(0, 5), ::testing::ValuesIn(Words),
                                            ::testing::Range<std::size_t>(0, 3), ::testing::Values<int16_t>(0, 1, 2)),
                         Case_Name);

// A typed arc drawn so keeps its turn where the cut before it is deleted
// and the cut before that, stretched to it, leaves a line in force.
struct Kept_Case {
    const char* Name;
    const char* Before;  // the drawn step before the typed block, deleted
    const char* Typed;
    Coordinates_Type Cut_Start, Cut_End;
    const char* Saved;  // the typed block as the save writes it
};

std::ostream& operator<<(std::ostream& out, const Kept_Case& c) { return out << c.Name; }

struct Typed_Block_Motion_Word : ::testing::TestWithParam<Kept_Case> {};

TEST_P(Typed_Block_Motion_Word, IsWrittenIntoTheBlock) {
    const Kept_Case& c = GetParam();
    Typed_Edit_Env env;
    Definition& d = env.d();
    env.Read_As_New_Job({"G90;", "G92X0.Y0.;", "G00X20.Y35.;", d.BeamON_NC_Code + ";", "G01X20.Y50.F2500;", c.Before,
                         c.Typed, "G01X70.;", d.BeamOFF_NC_Code + ";", "G00X0.Y0.;", "M30;"});
    if (::testing::Test::HasFatalFailure()) return;
    const int16_t before = env.Step_From(c.Cut_Start, c.Cut_End);
    env.Select(before, before);
    env.Edit_Kind(Edit_Delete);

    env.Palette_Model.cmdOK_Click();

    EXPECT_TRUE(env.Messages.Shown.empty()) << env.Messages.Shown.front().Text;
    EXPECT_TRUE(env.Saved_Holds(c.Saved)) << env.Saved();
    env.Expect_Cuts_As_Drawn();
    env.Expect_Both_Truths_Kept();
    env.Expect_Consistent();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Typed_Block_Motion_Word,
    ::testing::Values(Kept_Case{"AClockwiseArc", "G02X30.Y60.R10.;", "X40.Y50.R10.M08;", P(20, 50), P(30, 60),
                                "G02X40.Y50.R10.M08;"},
                      Kept_Case{"ACounterClockwiseArc", "G03X30.Y60.R10.;", "X40.Y70.R10.M08;", P(20, 50),
                                P(30, 60), "G03X40.Y70.R10.M08;"}),
    testing::Case_Names());

}  // namespace
}  // namespace marvok
