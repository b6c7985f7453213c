/*
 * Tests the command model that decides which toolbar buttons and menu items are pressed or
 * enabled. A button group keeps one 32-bit mask: bit i presses the button at index i, bit 16 + i
 * enables it, and a set passes both on to the button and its menu item. The first tests set masks
 * directly; later ones let Display_ToolBar, trace play and pause, and the drawing view derive them
 * from the job and the selection. Those rules also read the earlier masks, so tests set these on
 * purpose.
 */
#include <gtest/gtest.h>

#include <random>

#include "main_window/commands/menu_catalogue.h"
#include "main_window/command_test_env.h"

namespace marvok::testing {
namespace {

// The index must stay within 0 to 31, since a shift by the full width or more is undefined.
constexpr uint32_t Bit(int i) { return uint32_t{1} << i; }
// Masks are stored signed, and a set top bit makes them negative. The conversion keeps the bit
// pattern, so -65536 becomes 0xFFFF0000 and a right shift then brings in zeros.
uint32_t U(int32_t m) { return static_cast<uint32_t>(m); }

// Turns a mask group into its button keys in bit order. It looks for the button group that maps to
// g, then collects that group's keys from the catalogue; the position in the result is the bit
// number within either half of the mask. If nothing maps to g, the keys are those of File.
std::vector<std::string> Group_Keys(ToolBar_Group g) {
    Button_Group group = Button_Group::File;
    for (int i = 0; i < Button_Group_Count; ++i) {
        ToolBar_Group m;
        // The call fills m, so m is compared only after the call has returned true.
        if (Mask_Group_Of(static_cast<Button_Group>(i), m) && m == g) group = static_cast<Button_Group>(i);
    }
    std::vector<std::string> keys;
    // Separators take no bit; counting one would shift each key after it to the wrong index.
    for (const Toolbar_Button& b : MarvokToolbar_Catalogue())
        if (b.Style != Button_Style::Separator && b.Group == group) keys.push_back(b.Key);
    return keys;
}

// ---- A group's mask on its buttons and menu items ------------------------------------------

struct Mask_Case {
    ToolBar_Group Group;
    // Serves as the test's name and as the property name expected in the trace line, so it must be
    // a valid GoogleTest name and match the text the setter writes.
    const char* Name;
};

class Group_Mask : public ::testing::TestWithParam<Mask_Case> {};

TEST_P(Group_Mask, PressesAndEnablesExactlyTheBitsItNames) {
    Command_Env env;
    const ToolBar_Group g = GetParam().Group;
    const auto keys = Group_Keys(g);
    const int n = Mask_Group_Size(g);
    ASSERT_EQ(static_cast<int>(keys.size()), n);
    const std::string array = Mask_Group_Menu_Array(g);
    // Every other button pressed, the last one disabled, and bits beyond the
    // group stored and ignored.
    uint32_t mask = 0xFFFF0000u & ~Bit(16 + n - 1);
    // With the six trace buttons, bits 0, 2 and 4 give 0x15 and the cleared bit 21 leaves
    // 0xFFDF0000, so together with bit 15 the mask is 0xFFDF8015.
    for (int i = 0; i < n; i += 2) mask |= Bit(i);
    mask |= Bit(15);
    env.Commands.Set_ToolBar_Mask(g, static_cast<int32_t>(mask));
    EXPECT_EQ(U(env.Mask(g)), mask);
    for (int i = 0; i < n; ++i) {
        const std::string item = Menu_Array_Key(array, i);
        ASSERT_NE(Find_Menu_Entry(item), nullptr) << item;
        EXPECT_EQ(env.Pressed(Control_Kind::Button, keys[i]), i % 2 == 0) << keys[i];
        EXPECT_EQ(env.Pressed(Control_Kind::Menu_Item, item), i % 2 == 0) << item;
        EXPECT_EQ(env.Enabled(Control_Kind::Button, keys[i]), i != n - 1) << keys[i];
        EXPECT_EQ(env.Enabled(Control_Kind::Menu_Item, item), i != n - 1) << item;
    }
    env.Commands.Set_ToolBar_Mask(g, 0);
    for (int i = 0; i < n; ++i) {
        EXPECT_FALSE(env.Pressed(Control_Kind::Button, keys[i]));
        EXPECT_FALSE(env.Enabled(Control_Kind::Button, keys[i]));
        EXPECT_FALSE(env.Enabled(Control_Kind::Menu_Item, Menu_Array_Key(array, i)));
    }
    // All of the upper half: a negative number, returned as it was.
    env.Commands.Set_ToolBar_Mask(g, static_cast<int32_t>(0xFFFF0000u));
    EXPECT_EQ(env.Mask(g), static_cast<int32_t>(0xFFFF0000u));
    EXPECT_LT(env.Mask(g), 0);
}

TEST_P(Group_Mask, WritesItsTraceLines) {
    Command_Env env;
    env.Trace_On();
    // 65537 is 0x10001, the first button pressed and enabled; the trace is expected to show it in
    // decimal.
    env.Commands.Set_ToolBar_Mask(GetParam().Group, 65537);
    std::string log;
    for (const std::string& line : env.Trace_Log.Lines) log += line + "\n";
    EXPECT_NE(log.find(std::string("Marvok:Let ") + GetParam().Name), std::string::npos) << log;
    EXPECT_NE(log.find(std::string(Mask_Group_Argument_Text(GetParam().Group)) + "65537"), std::string::npos) << log;
    EXPECT_NE(log.find("End Property"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    AllGroups, Group_Mask,
    ::testing::Values(Mask_Case{ToolBar_Group::File, "ToolBarFile"}, Mask_Case{ToolBar_Group::Undo, "ToolBarUndo"},
                      Mask_Case{ToolBar_Group::EditSelect, "ToolBarEditSelect"},
                      Mask_Case{ToolBar_Group::Edit, "ToolBarEdit"},
                      Mask_Case{ToolBar_Group::DeleteBack, "ToolBarDeleteBack"},
                      Mask_Case{ToolBar_Group::Coordinates, "ToolBarCoordinates"},
                      Mask_Case{ToolBar_Group::Operation, "ToolBarOperation"},
                      Mask_Case{ToolBar_Group::Trace, "ToolBarTrace"}),
    [](const auto& info) { return std::string(info.param.Name); });

// 0x30001 presses Undo and enables both buttons. The group is gone through twice, once for each
// half of the mask, and a button is reported just before its menu item, so two buttons give 2 x 2
// x 2 = 8 entries. The listener drops the state, so which half comes first is not checked.
TEST(GroupMask, ButtonComesBeforeItsMenuItemAndEachHalfInIndexOrder) {
    Command_Env env;
    std::vector<std::string> order;
    env.State().Set_Listener([&](Control_Kind k, const std::string& key, const Control_State&) {
        order.push_back((k == Control_Kind::Button ? "B:" : k == Control_Kind::Menu_Item ? "M:" : "P:") + key);
    });
    env.Commands.Set_ToolBar_Mask(ToolBar_Group::Undo, 0x30001);
    EXPECT_EQ(order, (std::vector<std::string>{"B:Undo", "M:mnu_Undo_C_Item(0)", "B:Redo", "M:mnu_Undo_C_Item(1)",
                                               "B:Undo", "M:mnu_Undo_C_Item(0)", "B:Redo",
                                               "M:mnu_Undo_C_Item(1)"}));
}

// 0x70002 enables all three items and presses the one at index 1. The popup item needs its enable
// bit and a selection together, and the selection is looked at only while the mask is being set.
TEST(GroupMask, PopupSelectionItemsNeedASelectionAtTheTimeOfTheSet) {
    Command_Env env;
    env.d().Selected_Flag = false;
    env.Commands.Set_ToolBar_Mask(ToolBar_Group::EditSelect, 0x70002);
    const std::string popup = "popupmnu_Graph_Edit_Select_C_Item(1)";
    EXPECT_TRUE(env.Enabled(Control_Kind::Button, "EditSelect_Clear"));
    EXPECT_TRUE(env.Enabled(Control_Kind::Menu_Item, "mnu_Edit_Select_C_Item(1)"));
    EXPECT_FALSE(env.Enabled(Control_Kind::Popup_Item, popup));
    EXPECT_TRUE(env.Pressed(Control_Kind::Popup_Item, popup));
    env.d().Selected_Flag = true;
    // Raising the flag alone refreshes nothing; setting the same mask again does, so the setter
    // must not return early on an unchanged value.
    EXPECT_FALSE(env.Enabled(Control_Kind::Popup_Item, popup));
    env.Commands.Set_ToolBar_Mask(ToolBar_Group::EditSelect, 0x70002);
    EXPECT_TRUE(env.Enabled(Control_Kind::Popup_Item, popup));
}

// The menu item of the current mode is checked and locked while the other one is free, and the
// shared button counts as pressed in design mode.
TEST(ModeDesign, StartsTrueAndASetRunsItsDisplayEvenUnchanged) {
    Command_Env env;
    EXPECT_TRUE(env.Commands.ToolBarModeDesign());
    EXPECT_FALSE(env.Enabled(Control_Kind::Menu_Item, "mnu_Mode_Design"));
    // Both calls pass the value already held, and the grid rate is still displayed twice, so the
    // display work must not depend on a change.
    env.Commands.Set_ToolBarModeDesign(true);
    env.Commands.Set_ToolBarModeDesign(true);
    EXPECT_TRUE(env.Commands.ToolBarModeDesign());
    EXPECT_TRUE(env.Pressed(Control_Kind::Menu_Item, "mnu_Mode_Design"));
    EXPECT_FALSE(env.Enabled(Control_Kind::Menu_Item, "mnu_Mode_Design"));
    EXPECT_FALSE(env.Pressed(Control_Kind::Menu_Item, "mnu_Mode_Draft"));
    EXPECT_TRUE(env.Enabled(Control_Kind::Menu_Item, "mnu_Mode_Draft"));
    EXPECT_TRUE(env.Pressed(Control_Kind::Button, "Mode_Design_Draft"));
    EXPECT_EQ(std::count(env.Host.Calls.begin(), env.Host.Calls.end(), "Display_GridRate"), 2);

    env.Commands.Set_ToolBarModeDesign(false);
    EXPECT_FALSE(env.Commands.ToolBarModeDesign());
    EXPECT_FALSE(env.Pressed(Control_Kind::Button, "Mode_Design_Draft"));
    EXPECT_TRUE(env.Enabled(Control_Kind::Menu_Item, "mnu_Mode_Design"));
    EXPECT_TRUE(env.Pressed(Control_Kind::Menu_Item, "mnu_Mode_Draft"));
    EXPECT_FALSE(env.Enabled(Control_Kind::Menu_Item, "mnu_Mode_Draft"));
}

// ---- The enabling rules --------------------------------------------------------------------

TEST(DisplayToolBar, EmptyJobLeavesOnlyModeAndRedraw) {
    Command_Env env;
    env.Job(0, 0);
    env.d().Selected_Flag = true;
    env.Numerical_Input.ComboEdit = Edit_Move;
    env.Numerical_Input.Display_Frames = static_cast<int32_t>(0xC0000000u);
    // The groups start with the whole enable half on and the first button pressed. Afterwards a 1
    // in four of them shows that Display_ToolBar clears the enable half and keeps the pressed
    // half, while File is not touched.
    for (ToolBar_Group g : All_Mask_Groups) env.Commands.Set_ToolBar_Mask(g, static_cast<int32_t>(0xFFFF0001u));
    // Disabled on purpose, so that the check below shows Display_ToolBar enabling it and not a
    // leftover state.
    env.State().Set_Enabled(Control_Kind::Button, "Mode_Design_Draft", false);
    env.Commands.Display_ToolBar();
    EXPECT_FALSE(env.d().Selected_Flag);
    for (ToolBar_Group g : {ToolBar_Group::EditSelect, ToolBar_Group::Edit, ToolBar_Group::DeleteBack,
                            ToolBar_Group::Trace})
        EXPECT_EQ(env.Mask(g), 1) << Mask_Group_Property(g);
    EXPECT_EQ(U(env.Mask(ToolBar_Group::File)), 0xFFFF0001u);
    EXPECT_EQ(env.Numerical_Input.ComboEdit, Edit_Insert);
    EXPECT_EQ(U(env.Numerical_Input.Display_Frames), 0x40000000u);
    EXPECT_TRUE(env.Enabled(Control_Kind::Button, "Mode_Design_Draft"));
    EXPECT_TRUE(env.Enabled(Control_Kind::Button, "Display_Resize"));
    EXPECT_EQ(env.State().State(Control_Kind::Side_Control, "labelSelectMethod_Edit").Caption, "挿入");
}

TEST(DisplayToolBar, NothingDrawnOffersOnlyTheWayAhead) {
    Command_Env env;
    // With five entries and trace point 0, ahead, play and end get bits 19 to 21, which is
    // 0x380000. Pause had enable bit 18 and pressed bit 2 from before, and both survive, giving
    // 0x3C0004 in total.
    env.Job(5, 0);
    env.Commands.Set_ToolBar_Mask(ToolBar_Group::Trace, static_cast<int32_t>(0x40004u));
    env.Commands.Set_ToolBar_Mask(ToolBar_Group::DeleteBack, 0x10000);
    env.Commands.Set_ToolBar_Mask(ToolBar_Group::EditSelect, 0x70000);
    env.Commands.Display_ToolBar();
    // Pause keeps its enable bit and pressed bits stay.
    EXPECT_EQ(U(env.Mask(ToolBar_Group::Trace)), 0x380004u | 0x40000u);
    EXPECT_EQ(env.Mask(ToolBar_Group::DeleteBack), 0);
    EXPECT_EQ(env.Mask(ToolBar_Group::EditSelect), 0);
}

TEST(DisplayToolBar, AllDrawnLeavesStartAndBackAndHidesTheEditFrameWithoutSelection) {
    Command_Env env;
    env.Job(4, 4, 4);
    env.Numerical_Input.Display_Frames = static_cast<int32_t>(0xC0000000u);
    env.Commands.Display_ToolBar();
    EXPECT_EQ(env.Mask(ToolBar_Group::Trace), 0x30000);
    EXPECT_EQ(env.Mask(ToolBar_Group::DeleteBack), 0x10000);
    EXPECT_EQ(U(env.Numerical_Input.Display_Frames) & 0xC0000000u, 0u);
    EXPECT_EQ(env.Mask(ToolBar_Group::Edit), 0);

    env.d().Selected_Flag = true;
    // Editing needs the flag and a selected entry at or before the trace point. Entry 2 with the
    // trace point at 4 meets both, so the frame bits come back together with the enable half of
    // Edit.
    env.d().Laser_Data[2].Selected = true;
    env.Commands.Display_ToolBar();
    EXPECT_EQ(U(env.Numerical_Input.Display_Frames) & 0xC0000000u, 0xC0000000u);
    EXPECT_EQ(U(env.Mask(ToolBar_Group::Edit)), 0xFFFF0000u);
}

TEST(DisplayToolBar, PartlyDrawnWithoutSelectionShowsTheFrameLockedOnInsert) {
    Command_Env env;
    // Some entries are drawn but nothing is selected: the two top frame bits change places, from
    // 0x40000000 to 0x80000000, and the delete choice falls back to insert.
    env.Job(6, 3, 2);
    env.Numerical_Input.ComboEdit = Edit_Delete;
    env.Numerical_Input.Display_Frames = static_cast<int32_t>(0x40000000u);
    env.Commands.Display_ToolBar();
    EXPECT_EQ(U(env.Numerical_Input.Display_Frames) & 0xC0000000u, 0x80000000u);
    EXPECT_EQ(env.Numerical_Input.ComboEdit, Edit_Insert);
    EXPECT_EQ(env.Mask(ToolBar_Group::Trace), Trace_Mask_Idle);
}

// The ahead bit is set beforehand to show that it is taken away when target and trace point are
// both 3; back and clear make 0x30000. With target 0 there is no step back, and clear and ahead
// make 0x60000.
TEST(DisplayToolBar, TargetAtTheTracePointOrZeroLimitsTheSelectionSteps) {
    Command_Env env;
    env.Job(6, 3, 3);
    env.d().Selected_Flag = true;
    env.Commands.Set_ToolBar_Mask(ToolBar_Group::EditSelect, 0x40000);
    env.Commands.Display_ToolBar();
    EXPECT_EQ(env.Mask(ToolBar_Group::EditSelect), 0x30000);  // back and clear, no ahead
    env.Job(6, 3, 0);
    env.Commands.Display_ToolBar();
    EXPECT_EQ(env.Mask(ToolBar_Group::EditSelect), 0x60000);  // clear and ahead, no back
}

// Play keeps the first seven masks, clears them and locks other controls; pause puts the masks
// back. Trace is not among the seven: pause works it out again from the job, and trace point 3 of
// 6 gives the idle mask.
TEST(TracePlay, PauseRestoresTheSevenSavedMasksAndRecomputesTrace) {
    Command_Env env;
    env.Job(6, 3, 1);
    const int32_t saved[] = {0x0B0000, 0x10000, 0x50000, static_cast<int32_t>(0xFFFF0008u), 0x10000,
                             static_cast<int32_t>(0xFFFF0000u), static_cast<int32_t>(0xFFFF0002u)};
    for (std::size_t i = 0; i < 7; ++i) env.Commands.Set_ToolBar_Mask(All_Mask_Groups[i], saved[i]);
    env.Commands.Display_ToolBar_with_Trace_Play();
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(env.Mask(All_Mask_Groups[i]), 0);
    EXPECT_EQ(env.Mask(ToolBar_Group::Trace), Trace_Mask_Playing);
    EXPECT_FALSE(env.State().AllowCustomize());
    EXPECT_FALSE(env.Enabled(Control_Kind::Menu_Item, "mnu_Files"));
    EXPECT_TRUE(env.Enabled(Control_Kind::Menu_Item, "mnu_Trace"));
    EXPECT_FALSE(env.Enabled(Control_Kind::Button, "GridRate_Up"));
    EXPECT_FALSE(env.Commands.FrameSelectMethodEnabled());
    EXPECT_FALSE(env.Commands.FrameBasicLineEnabled());
    EXPECT_TRUE(env.Enabled(Control_Kind::Side_Control, "ComboDisplayGraphMethod"));
    EXPECT_EQ(env.Host.Calls.back(), "Palette_Enabled(3, 0)");

    env.Commands.Display_ToolBar_with_Trace_Pause();
    EXPECT_EQ(env.Mask(ToolBar_Group::File), saved[0]);
    EXPECT_EQ(env.Mask(ToolBar_Group::Undo), saved[1]);
    EXPECT_EQ(U(env.Mask(ToolBar_Group::Coordinates)), 0xFFFF0000u);
    EXPECT_EQ(U(env.Mask(ToolBar_Group::Operation)), 0xFFFF0002u);
    EXPECT_EQ(env.Mask(ToolBar_Group::Trace), Trace_Mask_Idle);
    EXPECT_TRUE(env.State().AllowCustomize());
    EXPECT_TRUE(env.Enabled(Control_Kind::Menu_Item, "mnu_Files"));
    EXPECT_TRUE(env.Commands.FrameBasicLineEnabled());
    EXPECT_EQ(env.Host.Calls.back(), "Palette_Enabled(3, 1)");
}

TEST(TracePlay, PauseAtTracePointZeroLeavesFiveTraceItemsChecked) {
    Command_Env env;
    env.Job(6, 0);
    env.Commands.Display_ToolBar_with_Trace_Play();
    env.Commands.Display_ToolBar_with_Trace_Pause();
    // The low half 0xFFEF has all its bits but bit 4, so five of the six items show as pressed and
    // play does not. The high half 0xFFF8 leaves bits 16 to 18 clear and enables ahead, play and
    // end from bit 19 on.
    EXPECT_EQ(U(env.Mask(ToolBar_Group::Trace)), 0xFFF8FFEFu);
    const char* const keys[] = {"Trace_Start", "Trace_Back", "Trace_Pause", "Trace_Ahead", "Trace_Play", "Trace_End"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(env.Pressed(Control_Kind::Button, keys[i]), i != 4) << keys[i];
        EXPECT_EQ(env.Pressed(Control_Kind::Menu_Item, Menu_Array_Key("mnu_Trace_C_Item", i)), i != 4);
    }
}

TEST(DrawingView, ThereAndBackRestoresAllEightMasksExactly) {
    Command_Env env;
    env.Job(6, 3, 2);
    env.d().Selected_Flag = true;
    env.d().Laser_Data[2].Selected = true;
    env.Commands.Set_ToolBar_Mask(ToolBar_Group::File, static_cast<int32_t>(0xFFFB0000u));
    env.Commands.Set_ToolBar_Mask(ToolBar_Group::Undo, 0x10000);
    env.Commands.Set_ToolBar_Mask(ToolBar_Group::Coordinates, static_cast<int32_t>(0xFFFF0000u));
    env.Commands.Set_ToolBar_Mask(ToolBar_Group::Operation, static_cast<int32_t>(0xFFFF0002u));
    env.Commands.Set_ToolBar_Mask(ToolBar_Group::Edit, static_cast<int32_t>(0xFFFF0008u));
    // Display_ToolBar has just run, so these masks already follow the job; the return to design
    // must give the same eight values, pressed bits included.
    env.Commands.Display_ToolBar();
    std::array<int32_t, 8> before{};
    for (std::size_t i = 0; i < 8; ++i) before[i] = env.Mask(All_Mask_Groups[i]);
    env.Host.Menu_Checks["mnu_Display_Numerical_input_Item"].Value = true;

    // False switches to the drawing view, which sets all eight masks to 0, so the old values have
    // to be kept elsewhere until the switch back.
    env.Commands.Set_ToolBarModeDesign(false);
    for (ToolBar_Group g : All_Mask_Groups) EXPECT_EQ(env.Mask(g), 0);
    EXPECT_TRUE(env.State().Visible(Control_Kind::Popup_Item, "popupmnu_Graph_ClipboardCopy_Item"));
    EXPECT_EQ(env.Host.Panel_Text["WorkSize"], "図面表示ﾓｰﾄﾞ");
    EXPECT_FALSE(env.Enabled(Control_Kind::Menu_Item, "mnu_Display_Toolbar_Item"));
    EXPECT_TRUE(env.Enabled(Control_Kind::Menu_Item, "mnu_Display_Resize_Item"));
    EXPECT_TRUE(env.Enabled(Control_Kind::Button, "Display_Resize"));
    EXPECT_FALSE(env.Enabled(Control_Kind::Button, "WorkSize_Up"));

    env.Commands.Set_ToolBarModeDesign(true);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(env.Mask(All_Mask_Groups[i]), before[i]) << Mask_Group_Property(All_Mask_Groups[i]);
    EXPECT_FALSE(env.State().Visible(Control_Kind::Popup_Item, "popupmnu_Graph_ClipboardCopy_Item"));
    EXPECT_EQ(env.Host.Panel_Tip["WorkSize"], "加工領域のｻｲｽﾞ");
    EXPECT_TRUE(env.Commands.FrameGraphEnabled());
}

// The availability table, over random jobs, selections and earlier masks.
TEST(DisplayToolBar, AvailabilityFollowsTheTableOverRandomStates) {
    // A fixed seed gives the same generator output on each run, so a failure can be repeated; the
    // distributions may still differ between standard libraries.
    std::mt19937 random(1234);
    for (int round = 0; round < 400; ++round) {
        Command_Env env;
        // Starts at 1, because the empty job follows its own rules and has its own test above.
        const int16_t count = static_cast<int16_t>(std::uniform_int_distribution<int>(1, 12)(random));
        const int16_t trace = static_cast<int16_t>(std::uniform_int_distribution<int>(0, count)(random));
        const int16_t target = static_cast<int16_t>(std::uniform_int_distribution<int>(0, count)(random));
        env.Job(count, trace, target);
        env.d().Selected_Flag = random() % 2 == 0;
        // Becomes true when a selected entry lies at or before the trace point; entries are
        // numbered from 1. One selected beyond that point must not enable editing.
        bool selected_drawn = false;
        for (int i = 1; i <= count; ++i) {
            const bool s = random() % 4 == 0;
            env.d().Laser_Data[static_cast<std::size_t>(i)].Selected = s;
            if (s && i <= trace) selected_drawn = true;
        }
        // Random earlier masks, pressed bits included, show which old bits the rules keep. They
        // are read back before the call because the ahead and pause rules depend on them.
        for (ToolBar_Group g : All_Mask_Groups) env.Commands.Set_ToolBar_Mask(g, static_cast<int32_t>(random()));
        const uint32_t old_select = U(env.Mask(ToolBar_Group::EditSelect));
        const uint32_t old_trace = U(env.Mask(ToolBar_Group::Trace));
        const uint32_t old_edit = U(env.Mask(ToolBar_Group::Edit));
        const bool selection = env.d().Selected_Flag;
        env.Commands.Display_ToolBar();

        const uint32_t select = U(env.Mask(ToolBar_Group::EditSelect));
        const uint32_t tr = U(env.Mask(ToolBar_Group::Trace));
        const uint32_t edit = U(env.Mask(ToolBar_Group::Edit));
        SCOPED_TRACE("count " + std::to_string(count) + " trace " + std::to_string(trace) + " target " +
                     std::to_string(target) + " selected " + std::to_string(selection));
        const bool on = trace > 0;
        EXPECT_EQ((select & Bit(16)) != 0, on && target > 0);
        EXPECT_EQ((select & Bit(17)) != 0, on && selection);
        // Ahead also survives without a selection if it was enabled before: trace 3 with target 2
        // keeps an old bit 18, while target 3 drops it even with a selection.
        EXPECT_EQ((select & Bit(18)) != 0, on && target < trace && (selection || (old_select & Bit(18))));
        EXPECT_EQ((U(env.Mask(ToolBar_Group::DeleteBack)) & Bit(16)) != 0, on);
        EXPECT_EQ((tr & Bit(16)) != 0, on);
        EXPECT_EQ((tr & Bit(17)) != 0, on);
        EXPECT_EQ((tr & Bit(18)) != 0, on ? false : (old_trace & Bit(18)) != 0);
        for (int b : {19, 20, 21}) EXPECT_EQ((tr & Bit(b)) != 0, trace < count);
        const bool edits = selection && selected_drawn;
        // The whole upper half is switched, not just the bits of the group's own buttons; the
        // pressed half must come through unchanged.
        EXPECT_EQ(edit >> 16, edits ? 0xFFFFu : 0u);
        EXPECT_EQ(edit & 0xFFFFu, old_edit & 0xFFFFu);
        EXPECT_EQ(select & 0xFFFFu, old_select & 0xFFFFu);
        if (!edits) {
            EXPECT_EQ(env.Numerical_Input.ComboEdit, Edit_Insert);
        }
    }
}

// ---- Properties with effects -----------------------------------------------------------------

TEST(MainWindowProperties, AlwaysFocusNeedsTheOperatorsChoice) {
    Test_Env env;
    // The base flag is a gate: while it is false, a set to true is dropped; once it is true, the
    // same set goes through.
    env.Parent.NumericalInputForm_AlwaysSetFocus_Support_Base = false;
    env.Parent.Set_NumericalInputForm_AlwaysSetFocus_Support(true);
    EXPECT_FALSE(env.Parent.NumericalInputForm_AlwaysSetFocus_Support);
    env.Parent.NumericalInputForm_AlwaysSetFocus_Support_Base = true;
    env.Parent.Set_NumericalInputForm_AlwaysSetFocus_Support(true);
    EXPECT_TRUE(env.Parent.NumericalInputForm_AlwaysSetFocus_Support);
}

TEST(MainWindowProperties, DisplayBasicLineChecksAndLocksTheChosenItemOnly) {
    Command_Env env;
    for (int round = 0; round < 2; ++round) {
        env.Commands.Show_DisplayBasicLine(1);
        for (int i = 0; i < 3; ++i) {
            const std::string key = Menu_Array_Key("mnu_Option_DisplayBasicLine_C_Item", i);
            EXPECT_EQ(env.Pressed(Control_Kind::Menu_Item, key), i == 1);
            EXPECT_EQ(env.Enabled(Control_Kind::Menu_Item, key), i != 1);
        }
    }
}

// Delete and Edit say whether those buttons are enabled for the chosen list index: 0 offers
// neither, 1 can be edited but not deleted, and 2 and 7 offer both.
struct Line_Case {
    int16_t Chosen;
    bool Delete, Edit;
};

class Basic_Line_Frame : public ::testing::TestWithParam<Line_Case> {};

TEST_P(Basic_Line_Frame, ButtonsFollowTheChosenLine) {
    Command_Env env;
    env.Parent.Combo_ListIndex[Reference_Axis::X] = GetParam().Chosen;
    env.Parent.Combo_ListIndex[Reference_Axis::Y] = GetParam().Chosen;
    // The list indexes are set first because enabling the frame reads them; addition is expected
    // for each line in the table.
    env.Commands.Set_FrameBasicLineEnabled(true);
    for (const char* a : {"X", "Y"}) {
        EXPECT_TRUE(env.Enabled(Control_Kind::Button, std::string("BasicLine_Addition_") + a));
        EXPECT_EQ(env.Enabled(Control_Kind::Button, std::string("BasicLine_Delete_") + a), GetParam().Delete);
        EXPECT_EQ(env.Enabled(Control_Kind::Button, std::string("BasicLine_Edit_") + a), GetParam().Edit);
        EXPECT_TRUE(env.Enabled(Control_Kind::Side_Control, std::string("BasicLine") + a + "Toolbar"));
    }
    env.Commands.Set_FrameBasicLineEnabled(false);
    EXPECT_FALSE(env.Commands.FrameBasicLineEnabled());
    for (const char* a : {"X", "Y"}) {
        for (const char* k : {"BasicLine_Addition_", "BasicLine_Edit_", "BasicLine_Delete_"})
            EXPECT_FALSE(env.Enabled(Control_Kind::Button, std::string(k) + a));
        EXPECT_FALSE(env.Enabled(Control_Kind::Side_Control, std::string("TextBasicLine") + a));
    }
    EXPECT_FALSE(env.Enabled(Control_Kind::Side_Control, "frameBasicLine"));
}

INSTANTIATE_TEST_SUITE_P(Lines, Basic_Line_Frame,
                         ::testing::Values(Line_Case{0, false, false}, Line_Case{1, false, true},
                                           Line_Case{2, true, true}, Line_Case{7, true, true}),
                         [](const auto& info) { return "Line" + std::to_string(info.param.Chosen); });

}  // namespace
}  // namespace marvok::testing
