/*
 * Checks the switch that makes a palette follow a checked menu item. The switch lives in the
 * shared data and keeps its two bindings between calls, so a test binds an item and a window and
 * then switches, once or repeatedly. Each switch reads the check twice, first for visibility and
 * then for the on-top state, and the fakes record the calls in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/tool_window_switch.h"
#include "support/fake_tool_window.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Fake_Checked_Menu_Item;
using testing::Fake_Tool_Window;
using testing::Test_Env;
using Calls = std::vector<std::string>;

struct Tool_Window_Switch : ::testing::Test {
    Test_Env env;
    ChkMenuAndDispForm& sw() { return env.d().Tool_Window_Switch; }
    // The switch is given addresses, so item and palette must outlive the last Switch that uses
    // them.
    void Bind(Checked_Menu_Item& item, Tool_Window& form) {
        sw().Set_TargetMenuItem(env.d(), env.S, &item);
        sw().Set_TargetForm(env.d(), env.S, &form);
    }
    void Switch() { sw().ChkMenuDispForm(env.d(), env.S); }
};

TEST_F(Tool_Window_Switch, CheckedShowsThePaletteThenPutsItOnTop) {
    Fake_Checked_Menu_Item item(true);
    Fake_Tool_Window palette;
    Bind(item, palette);
    Switch();
    EXPECT_EQ(palette.Calls, (Calls{"Set_Visible(True)", "Set_OnTop(True)"}));
    EXPECT_TRUE(palette.Visible);
    EXPECT_TRUE(palette.OnTop);
}

TEST_F(Tool_Window_Switch, UncheckedHidesThePaletteAndSendsItToTheBottom) {
    Fake_Checked_Menu_Item item(false);
    Fake_Tool_Window palette;
    // The palette starts shown and on top, so the final state proves that both were changed.
    palette.Visible = true;
    palette.OnTop = true;
    Bind(item, palette);
    Switch();
    EXPECT_EQ(palette.Calls, (Calls{"Set_Visible(False)", "Set_OnTop(False)"}));
    EXPECT_FALSE(palette.Visible);
    EXPECT_FALSE(palette.OnTop);
}

TEST_F(Tool_Window_Switch, ReadsTheCheckAnewForEachSetting) {
    // The check changes between the two reads, as a palette's own handler
    // may change it while it is being shown.
    Fake_Checked_Menu_Item item;
    // The first answer goes to visibility and the second to the on-top state. A switch that read
    // the check once and reused it would give Set_OnTop(True).
    item.Answers = {true, false};
    Fake_Tool_Window palette;
    Bind(item, palette);
    Switch();
    EXPECT_EQ(item.Reads, 2);
    EXPECT_EQ(palette.Calls, (Calls{"Set_Visible(True)", "Set_OnTop(False)"}));
}

TEST_F(Tool_Window_Switch, SwitchingTwiceLeavesThePaletteAsAfterTheFirst) {
    for (bool checked : {true, false}) {
        Fake_Checked_Menu_Item item(checked);
        Fake_Tool_Window palette;
        Bind(item, palette);
        Switch();
        // The state after the first switch is kept for comparison, which would expose a switch
        // that toggles.
        const bool visible = palette.Visible, on_top = palette.OnTop;
        Switch();
        EXPECT_EQ(palette.Visible, visible);
        EXPECT_EQ(palette.OnTop, on_top);
        EXPECT_EQ(palette.Visible, checked);
    }
}

TEST_F(Tool_Window_Switch, SwitchesOnlyThePaletteBoundAtTheTimeOfTheCall) {
    Fake_Checked_Menu_Item item(true);
    Fake_Tool_Window first, second;
    Bind(item, first);
    Switch();
    // Only the window is bound anew; the item stays bound, and its changed check is seen by the
    // next switch.
    sw().Set_TargetForm(env.d(), env.S, &second);
    item.Is_Checked = false;
    Switch();
    EXPECT_EQ(first.Calls, (Calls{"Set_Visible(True)", "Set_OnTop(True)"}));
    EXPECT_EQ(second.Calls, (Calls{"Set_Visible(False)", "Set_OnTop(False)"}));
}

TEST_F(Tool_Window_Switch, AnUnboundSwitchLeavesEveryWindowAsItIs) {
    Fake_Checked_Menu_Item item(true);
    Fake_Tool_Window palette;
    Switch();  // nothing bound
    // With a window but no item there is no check to follow, so the palette must not be touched,
    // not even hidden.
    sw().Set_TargetForm(env.d(), env.S, &palette);
    Switch();  // no menu item
    EXPECT_TRUE(palette.Calls.empty());
    EXPECT_EQ(item.Reads, 0);
}

TEST_F(Tool_Window_Switch, TracesEachPropertyAndTheSwitch) {
    env.Trace_On();
    Fake_Checked_Menu_Item item(true);
    Fake_Tool_Window palette;
    Bind(item, palette);
    Switch();
    EXPECT_EQ(env.Trace_Log.Lines,
              (Calls{"[ChkMenuAndDispForm:Set TargetMenuItem] Target_Menu_Item = ???" "(Object)",
                     "[ChkMenuAndDispForm:Set TargetMenuItem] End Property",
                     "[ChkMenuAndDispForm:Set TargetForm] Target_Form = ???" "(Object)",
                     "[ChkMenuAndDispForm:Set TargetForm] End Property", "[ChkMenuAndDispForm:ChkMenuDispForm] ",
                     "[ChkMenuAndDispForm:ChkMenuDispForm] End Sub"}));
    EXPECT_EQ(env.d().TAB_indent, 0);
}

}  // namespace
}  // namespace marvok
