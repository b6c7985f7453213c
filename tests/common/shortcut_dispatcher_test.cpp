/*
 * Drives ShortCutKey with key codes and shift states and compares what reached the fake main
 * window, palettes and sound player. The fixture starts with all buttons enabled, both palettes
 * available and sound on, and each test then takes away what it is about. The tests pin down the
 * order of decisions: Alt first, then anything but Ctrl alone, then the focus keys, then the
 * action tables, where the first table holding the key decides. A button's enabled bit is what
 * lets its command and its sound through, and the hint is cleared whichever way the call ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <ostream>

#include "common/shortcut_dispatcher.h"
#include "support/fakes.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::Test_Env;
using Calls = std::vector<std::string>;

constexpr int16_t Ctrl = Shift_Bit_Ctrl;
constexpr int16_t Alt = Shift_Bit_Alt;
// The low bits stay zero, so code that tested bit k in place of bit 16 + k would find no button
// enabled.
constexpr int32_t All_Enabled = 0x01FF0000;  // bits 16 + k for k = 0..8

const std::vector<ToolBar_Group> All_Groups{ToolBar_Group::File,       ToolBar_Group::Undo,
                                            ToolBar_Group::EditSelect, ToolBar_Group::Edit,
                                            ToolBar_Group::DeleteBack, ToolBar_Group::Operation,
                                            ToolBar_Group::Trace};

// For capital letters the key code equals the character code, so 'N' gives 78.
int16_t Key(char letter) { return static_cast<int16_t>(letter); }

// Shared starting point in which each shortcut can succeed. A test that expects nothing to happen
// must therefore switch something off itself or send a key or shift state that has no effect.
struct Shortcuts : ::testing::Test {
    Test_Env env;
    const std::string button_wave = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Office97/Tbarctrl.wav";

    // Both sound switches are turned on here, since the button sound needs the one in the shared
    // data and the one of the main window.
    void SetUp() override {
        env.d().Parent_Object_Set_Flag = true;
        env.d().Marvok_Initialized_Flag = true;
        env.d().Button_Wave_FileName = button_wave;
        env.d().Button_Wave_SoundOn = true;
        env.Parent.SoundOn = true;
        for (ToolBar_Group g : All_Groups) env.Parent.Masks[g] = All_Enabled;
        env.Parent.Checked[Menu_Item::Display_Numerical_input] = true;
        env.Parent.Checked[Menu_Item::Display_Operation_option] = true;
        env.Numerical_Input.Option_Form_Visible = true;
        Show_Hint();
    }
    // Puts text and a picture in the comment area, so that a later Hint_Cleared proves a change
    // and not just an area that was empty from the start.
    void Show_Hint() { env.Parent.Set_Comment("Ctrl+Nでも操作できます", "Hint"); }
    void Press(int16_t key_code, int16_t shift) { ShortCutKey(env.d(), env.S, key_code, shift); }
    // What reached the main window and the palettes, in one list.
    Calls All_Calls() const {
        // The window's calls come first and the palettes' after them, whatever their real order.
        // An empty list proves that neither was called, but the list cannot prove which of the two
        // was called first.
        Calls all = env.Parent.Calls;
        all.insert(all.end(), env.Numerical_Input.Calls.begin(), env.Numerical_Input.Calls.end());
        return all;
    }
    // Both parts must be reset: an empty text beside a leftover picture does not count as cleared.
    bool Hint_Cleared() const { return env.Parent.Comment_Text.empty() && env.Parent.Comment_Picture == "No_Picture"; }
    Calls Sounds() const { return env.Sound.Played; }
    Calls One_Sound() const { return {button_wave}; }
};

// ---- Alt and the other shift states -------------------------------------------

TEST_F(Shortcuts, AltWithAnyKeyGivesTheMainWindowTheFocusWithoutSound) {
    for (int16_t key : {Key('N'), Key('Q'), int16_t{18}, int16_t{0}, int16_t{64}, int16_t{112}}) {
        // The calls are emptied for each key, so the comparison sees one Set_Focus per press. The
        // sounds are left to pile up and are checked once after the loop.
        env.Parent.Calls.clear();
        Show_Hint();
        Press(key, Alt);
        EXPECT_EQ(All_Calls(), Calls{"Set_Focus"}) << "key " << key;
        EXPECT_TRUE(Hint_Cleared());
    }
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(Shortcuts, ShiftStatesOtherThanCtrlAloneDoNothing) {
    // 3 is Ctrl+Shift, 6 Ctrl+Alt; every key of every table is tried.
    for (int16_t shift : {0, 1, 3, 5, 6, 7}) {
        for (int16_t key : {Key('Q'), Key('W'), Key('E'), Key('N'), Key('U'), Key('C'), Key('D'), Key('F')}) {
            Show_Hint();
            Press(key, shift);
            EXPECT_TRUE(Hint_Cleared());
        }
    }
    EXPECT_TRUE(All_Calls().empty());
    EXPECT_TRUE(Sounds().empty());
}

// ---- The File group's first button --------------------------------------------

TEST_F(Shortcuts, CtrlNWithItsButtonEnabledPlaysTheSoundAndStartsANewJob) {
    // Bit 16 belongs to button 0, so the mask is 0x00010000 and the other File buttons count as
    // disabled.
    env.Parent.Masks[ToolBar_Group::File] = 1 << 16;  // only button 0 enabled
    Press(Key('N'), Ctrl);
    EXPECT_EQ(All_Calls(), Calls{"File_Operation(0)"});
    EXPECT_EQ(Sounds(), One_Sound());
    EXPECT_TRUE(Hint_Cleared());
}

TEST_F(Shortcuts, CtrlNWithItsButtonDisabledDoesNothingAtAll) {
    // Every other bit set, pressed bit 0 included: only bit 16 decides.
    env.Parent.Masks[ToolBar_Group::File] = ~(int32_t{1} << 16);
    Press(Key('N'), Ctrl);
    EXPECT_TRUE(All_Calls().empty());
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(Hint_Cleared());
}

// ---- Every action of the default tables -------------------------------------------

struct Action_Case {
    char Letter;
    ToolBar_Group Group;
    int Button;
    const char* Call;
};

// The case's name in the test list.
void PrintTo(const Action_Case& c, std::ostream* os) { *os << "Ctrl " << c.Letter; }

// Joins the fixture with a table parameter, so each row starts from a fresh environment and
// changes to the key tables do not leak into the next row.
struct Shortcut_Actions : Shortcuts, ::testing::WithParamInterface<Action_Case> {};

TEST_P(Shortcut_Actions, RunsTheCommandOfTheEnabledButtonOnly) {
    const Action_Case c = GetParam();
    // The Edit and Operation tables have no keys by default: give one.
    if (c.Group == ToolBar_Group::Edit) env.d().ShortCutKeyEdit[static_cast<size_t>(c.Button)] = Key(c.Letter);
    if (c.Group == ToolBar_Group::Operation)
        env.d().ShortCutKeyOperation[static_cast<size_t>(c.Button)] = Key(c.Letter);

    // All buttons of the group but the tested one are enabled. For button 7 the cleared bit is 23,
    // which leaves 0x017F0000; a lookup that read a neighbour's bit would run the command here and
    // fail the test.
    env.Parent.Masks[c.Group] = All_Enabled & ~(int32_t{1} << (16 + c.Button));
    Press(Key(c.Letter), Ctrl);
    EXPECT_TRUE(All_Calls().empty()) << "with its own button disabled";
    EXPECT_TRUE(Sounds().empty());

    // Now the reverse, with the tested button as the only one enabled. The calls need no clearing,
    // because the first press has just been shown to leave none.
    env.Parent.Masks[c.Group] = int32_t{1} << (16 + c.Button);
    Press(Key(c.Letter), Ctrl);
    EXPECT_EQ(All_Calls(), Calls{c.Call});
    EXPECT_EQ(Sounds(), One_Sound());
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, Shortcut_Actions,
    ::testing::Values(Action_Case{'N', ToolBar_Group::File, 0, "File_Operation(0)"},
                      Action_Case{'O', ToolBar_Group::File, 1, "File_Operation(1)"},
                      Action_Case{'S', ToolBar_Group::File, 2, "File_Operation(2)"},
                      Action_Case{'A', ToolBar_Group::File, 3, "File_Operation(3)"},
                      Action_Case{'U', ToolBar_Group::Undo, 0, "Undo(0)"},
                      Action_Case{'R', ToolBar_Group::Undo, 1, "Undo(1)"},
                      Action_Case{'C', ToolBar_Group::EditSelect, 0, "Change_Select_Data(0)"},
                      Action_Case{'V', ToolBar_Group::EditSelect, 1, "Change_Select_Data(1)"},
                      Action_Case{'B', ToolBar_Group::EditSelect, 2, "Change_Select_Data(2)"},
                      Action_Case{'I', ToolBar_Group::Edit, 3, "Set_ComboEdit_ListIndex(3)"},
                      Action_Case{'M', ToolBar_Group::Edit, 0, "Set_ComboEdit_ListIndex(0)"},
                      Action_Case{'D', ToolBar_Group::DeleteBack, 0, "Laser_Data_DeleteBack"},
                      Action_Case{'T', ToolBar_Group::Operation, 7, "Set_ComboOperation_ListIndex(7)"},
                      Action_Case{'X', ToolBar_Group::Operation, 8, "Set_ComboOperation_ListIndex(8)"},
                      Action_Case{'F', ToolBar_Group::Trace, 0, "Trace_Operation(0)"},
                      Action_Case{'G', ToolBar_Group::Trace, 1, "Trace_Operation(1)"},
                      Action_Case{'H', ToolBar_Group::Trace, 2, "Trace_Operation(2)"},
                      Action_Case{'J', ToolBar_Group::Trace, 3, "Trace_Operation(3)"},
                      Action_Case{'K', ToolBar_Group::Trace, 4, "Trace_Operation(4)"},
                      Action_Case{'L', ToolBar_Group::Trace, 5, "Trace_Operation(5)"}), marvok::testing::Case_Names());

// ---- Search order and empty entries -----------------------------------------------

TEST_F(Shortcuts, AKeyInTwoTablesIsTriedOnlyInTheFirst) {
    env.d().ShortCutKeyTrace[3] = Key('N');  // N is also File button 0
    env.Parent.Masks[ToolBar_Group::File] = 0;
    // If the search went on after the disabled File button, Trace button 3, which is enabled,
    // would run.
    Press(Key('N'), Ctrl);
    EXPECT_TRUE(All_Calls().empty()) << "the File group decides, though its button is disabled";
    EXPECT_TRUE(Sounds().empty());

    env.Parent.Masks[ToolBar_Group::File] = All_Enabled;
    Press(Key('N'), Ctrl);
    EXPECT_EQ(All_Calls(), Calls{"File_Operation(0)"});
}

// Trace buttons 0 and 4 are both enabled and both hold F, so the place in the table alone decides.
TEST_F(Shortcuts, AKeyTwiceInOneTableRunsItsFirstButton) {
    env.d().ShortCutKeyTrace[4] = Key('F');  // F is also Trace button 0
    Press(Key('F'), Ctrl);
    EXPECT_EQ(All_Calls(), Calls{"Trace_Operation(0)"});
}

TEST_F(Shortcuts, AnEmptyEntryNeverMatches) {
    // By default the Edit and Operation tables are all empty; make the rest
    // empty too, then offer the empty code itself with every shift state.
    env.d().ShortCutKeyFocus.fill(ShortCutKey_None);
    env.d().ShortCutKeyFile[1] = ShortCutKey_None;
    env.d().ShortCutKeyTrace[5] = ShortCutKey_None;
    // The shift states stop at 3 because Alt, which is 4, gives the main window the focus with any
    // key and would add a call.
    for (int16_t shift : {0, 1, 2, 3}) Press(ShortCutKey_None, shift);
    EXPECT_TRUE(All_Calls().empty());
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(Shortcuts, AKeyInNoTableDoesNothing) {
    for (int16_t key : {Key('Z'), Key('1'), int16_t{0}, int16_t{112}}) Press(key, Ctrl);
    EXPECT_TRUE(All_Calls().empty());
    EXPECT_TRUE(Sounds().empty());
}

// ---- The focus keys -----------------------------------------------------------------

TEST_F(Shortcuts, CtrlQGivesTheMainWindowTheFocusWithTheSound) {
    Press(Key('Q'), Ctrl);
    EXPECT_EQ(All_Calls(), Calls{"Set_Focus"});
    EXPECT_EQ(Sounds(), One_Sound());
}

TEST_F(Shortcuts, CtrlWGivesTheNumericalInputPaletteTheFocusWhileItsItemIsChecked) {
    Press(Key('W'), Ctrl);
    EXPECT_EQ(All_Calls(), Calls{"NumericalInputForm_SetFocus"});
    EXPECT_EQ(Sounds(), One_Sound());
}

// The sound comes before the menu item is looked at, so it is heard although no palette takes the
// focus.
TEST_F(Shortcuts, CtrlWWithItsItemUncheckedOnlyPlaysTheSound) {
    env.Parent.Checked[Menu_Item::Display_Numerical_input] = false;
    Press(Key('W'), Ctrl);
    EXPECT_TRUE(All_Calls().empty());
    EXPECT_EQ(Sounds(), One_Sound());
}

// An unchecked item does not end the call: the search goes on, and a table that also holds W still
// gets its turn.
TEST_F(Shortcuts, CtrlWWithItsItemUncheckedGoesOnToTheActionTables) {
    env.Parent.Checked[Menu_Item::Display_Numerical_input] = false;
    env.d().ShortCutKeyTrace[0] = Key('W');
    Press(Key('W'), Ctrl);
    EXPECT_EQ(All_Calls(), Calls{"Trace_Operation(0)"});
}

// Visibility is tested before the sound and ends the whole call, unlike the unchecked item of
// Ctrl+W. The Trace entry for E would show a call if the search went on.
TEST_F(Shortcuts, CtrlEWhileTheOptionPaletteIsHiddenDoesNothingNotEvenTheSound) {
    env.Numerical_Input.Option_Form_Visible = false;
    env.d().ShortCutKeyTrace[0] = Key('E');  // not reached either
    Press(Key('E'), Ctrl);
    EXPECT_TRUE(All_Calls().empty());
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(Hint_Cleared());
}

TEST_F(Shortcuts, CtrlEGivesTheOptionPaletteTheFocusWhileItIsShownAndChecked) {
    Press(Key('E'), Ctrl);
    EXPECT_EQ(All_Calls(), Calls{"OperationOptionForm_SetFocus"});
    EXPECT_EQ(Sounds(), One_Sound());
}

// The palette is still visible here, so the call gets past that test and plays the sound; the
// unchecked item then withholds the focus.
TEST_F(Shortcuts, CtrlEWithItsItemUncheckedOnlyPlaysTheSound) {
    env.Parent.Checked[Menu_Item::Display_Operation_option] = false;
    Press(Key('E'), Ctrl);
    EXPECT_TRUE(All_Calls().empty());
    EXPECT_EQ(Sounds(), One_Sound());
}

// ---- Sound switches, hint and trace -----------------------------------------------

TEST_F(Shortcuts, EitherSoundSwitchOffSilencesTheButtonSoundButNotTheAction) {
    // Each pass turns one switch off and leaves the other on: first the window's, then the one in
    // the shared data. One of them alone must be enough to silence the sound.
    for (bool global : {false, true}) {
        env.Parent.SoundOn = global;
        env.d().Button_Wave_SoundOn = !global;
        Press(Key('N'), Ctrl);
    }
    // Both presses are in the list, one from each pass. The extra parentheses keep the macro from
    // splitting the braces at the comma.
    EXPECT_EQ(All_Calls(), (Calls{"File_Operation(0)", "File_Operation(0)"}));
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(Shortcuts, EveryCallClearsTheHint) {
    struct Stroke {
        int16_t Key_Code, Shift;
    };
    // Alt, not Ctrl, no match, empty code, disabled button, hidden palette, action.
    env.Parent.Masks[ToolBar_Group::Undo] = 0;
    env.Numerical_Input.Option_Form_Visible = false;
    for (Stroke k : {Stroke{65, Alt}, Stroke{65, 1}, Stroke{Key('Z'), Ctrl}, Stroke{64, Ctrl}, Stroke{Key('U'), Ctrl},
                     Stroke{Key('E'), Ctrl}, Stroke{Key('F'), Ctrl}}) {
        // The hint is shown again before each stroke, as the one before has already cleared it.
        Show_Hint();
        Press(k.Key_Code, k.Shift);
        EXPECT_TRUE(Hint_Cleared()) << "key " << k.Key_Code << ", shift " << k.Shift;
    }
}

TEST_F(Shortcuts, TraceShowsTheKeyAndHowTheCallEnded) {
    env.Trace_On();
    struct Case {
        int16_t Key_Code, Shift;
        const char* Entry;
        const char* Exit;
    };
    // An action and Alt leave early and log "Exit Sub"; a key found in no table runs to the bottom
    // and logs "End Sub". The entry line shows the plain numbers, 78 for N and 2 for Ctrl.
    for (Case c : {Case{Key('N'), Ctrl, "KeyCode = 78, Shift = 2", "Exit Sub"},
                   Case{Key('Z'), Ctrl, "KeyCode = 90, Shift = 2", "End Sub"},
                   Case{Key('Q'), Alt, "KeyCode = 81, Shift = 4", "Exit Sub"}}) {
        env.Trace_Log.Lines.clear();
        Press(c.Key_Code, c.Shift);
        // This stops the test before front and back, which are undefined on an empty list.
        ASSERT_FALSE(env.Trace_Log.Lines.empty());
        EXPECT_EQ(env.Trace_Log.Lines.front(), std::string("[Basic_Functions:ShortCutKey] ") + c.Entry);
        EXPECT_EQ(env.Trace_Log.Lines.back(), std::string("[Basic_Functions:ShortCutKey] ") + c.Exit);
        // The indent must be back at 0 on the early exits too, or later trace lines would drift to
        // the right.
        EXPECT_EQ(env.d().TAB_indent, 0);
    }
}

}  // namespace
}  // namespace marvok
