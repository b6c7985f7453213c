// An edit that moves the program's end: the blocks read after it come into
// the run, each with the beam its program gave it as read. The beam-off
// before a return that ended the program is taken off at read (the builder
// writes one back there); once the end is deleted the builder writes none,
// and the block after the return must still run dark.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/nc/nc_modal_state.h"
#include "engine/typed_edit_env.h"
#include "support/case_names.h"
#include "support/cut_check.h"

namespace marvok {
namespace {

using testing::Semicolon_Reading;
using testing::Typed_Edit_Env;

struct End_Edit_Case {
    const char* Name;
    // The beam codes the program is written with; empty: the built-in calls.
    const char* On;
    const char* Off;
};

std::ostream& operator<<(std::ostream& out, const End_Edit_Case& c) { return out << c.Name; }

struct Program_End_Deleted : ::testing::TestWithParam<End_Edit_Case> {};

TEST_P(Program_End_Deleted, TheBlocksAfterItKeepTheirBeam) {
    const End_Edit_Case& c = GetParam();
    Typed_Edit_Env env;
    Definition& d = env.d();
    if (c.On[0] != '\0') {
        d.MetalBeamON = c.On;
        d.MetalBeamOFF = c.Off;
        d.UseGCordAndSubProgramNoWithBeamOnOff = false;
    }
    Set_NCCode_of_BeamONOFF(d, env.S);
    env.Read_As_New_Job({"G90;", "G92X0.Y0.;", "G00X10.Y10.;", d.BeamON_NC_Code + ";", "G01X40.Y10.F1000;",
                         d.BeamOFF_NC_Code + ";", "G28X0.Y0.;", "M30;", "G91G01X5.Y5.;", "G90;"});
    if (::testing::Test::HasFatalFailure()) return;
    const int16_t end = env.Step_Holding("M30;");
    env.Select(end, end);
    env.Edit_Kind(Edit_Delete);

    env.Palette_Model.cmdOK_Click();

    ASSERT_EQ(env.Step_Holding("G28X0.Y0.;") + 1, env.Step_Holding("G91G01X5.Y5.;"));
    const std::string saved = env.Saved();
    SCOPED_TRACE(saved);
    for (const Semicolon_Reading reading : {Semicolon_Reading::Ends_Block, Semicolon_Reading::Begins_Comment}) {
        int lit = 0, after_return = 0;
        for (const testing::Replayed_Move& move :
             testing::Where_The_Program_Cuts(saved, d.BeamON_NC_Code, d.BeamOFF_NC_Code, reading, true)) {
            lit += move.Lit ? 1 : 0;
            after_return += move.Motion == 1 && move.Start.X != move.End.X && move.Start.Y != move.End.Y ? 1 : 0;
            EXPECT_FALSE(move.Lit && move.Start.Y != move.End.Y) << testing::Move_Text(move);
        }
        EXPECT_EQ(lit, 1);           // the cut along y = 10, and only it
        EXPECT_EQ(after_return, 1);  // the diagonal feed after the return is made, dark
    }
    env.Expect_Cuts_As_Drawn();
    env.Expect_Both_Truths_Kept();
    env.Expect_Consistent();
}

INSTANTIATE_TEST_SUITE_P(Codes, Program_End_Deleted,
                         ::testing::Values(End_Edit_Case{"BuiltInCalls", "", ""},
                                           End_Edit_Case{"MWords", "M103", "M104"},
                                           End_Edit_Case{"TorchWords", "M3", "M5"}),
                         testing::Case_Names());

}  // namespace
}  // namespace marvok
