// The coordinate boxes' keys and focus, the close box and the focus hint of
// the numerical input palette.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeric_input/palette_test_env.h"

namespace marvok {
namespace {

using testing::Palette_Env;

// The main window's input-behaviour switches a case turns on.
enum Switch : unsigned {
    // Each switch has a bit of its own, so a case can join several with |: Key_Filter |
    // Clear_On_Key is 4 + 8 = 12, and the test takes them apart again with &.
    Enter_Moves = 1,    // MoveFocus_by_ReturnKey_Support
    Esc_Undoes = 2,     // UndoValue_by_EscKey_Support
    Key_Filter = 4,     // NumericalInputForm_Key_Support
    Clear_On_Key = 8,   // ClearValue_by_AnyKey_after_GotFocus_Support
    Clear_On_Focus = 16,  // ClearValue_by_GotFocus_Support
    Same_Value = 32,    // SameValue_by_GotFocus_Support
    Drop_Down = 64,     // ComboAutomaticDropDown_by_GotFocus_Support
};

// One run of events on a single box. The start row's text is given apart, because the end row may
// copy it.
struct Key_Case {
    const char* Name;
    unsigned Switches;
    Reference_Axis Axis;
    int16_t Row;
    const char* Start_Text;  // row 0's text on that axis
    const char* Text;        // the box's text before
    // "focus", "blur", "enter", "esc", "bs" or one typed character.
    std::vector<std::string> Events;
    const char* Expected_Text;
    // What the view was asked: "Tab" for each "{TAB}".
    std::vector<std::string> Expected_View;
    // Left out by most cases, which then expect no selection.
    bool Expected_Select_All = false;
};

std::ostream& operator<<(std::ostream& out, const Key_Case& c) { return out << c.Name; }

// Plays the part of the text control: the palette's handlers only see keys and change the stored
// text, so something has to put in the characters they let through.
struct Box_Keys : ::testing::TestWithParam<Key_Case>, Palette_Env {
    // A character the box takes goes in at its end, as the control does;
    // Backspace takes the last one out.
    bool select_all = false;
    void Run(const Key_Case& c) {
        // The start row is set before the box itself. When the box is the start row, the second
        // call overwrites the first and Text is what counts.
        const auto set = [&](int16_t row, const std::string& text) { palette.Set_Coordinate_Text(c.Axis, row, text); };
        set(NifStart_Index, c.Start_Text);
        set(c.Row, c.Text);
        for (const std::string& e : c.Events) {
            if (e == "focus") {
                // Each arrival replaces the former answer, so the last focus event decides what is
                // compared.
                select_all = palette.Box_GotFocus(c.Axis, c.Row).Select_All;
                continue;
            }
            if (e == "blur") {
                palette.Box_LostFocus(c.Axis, c.Row);
                continue;
            }
            int16_t key = e == "enter" ? 13 : e == "esc" ? 27 : e == "bs" ? 8 : static_cast<int16_t>(e[0]);
            // The key goes in by reference and may come back as 0, which means it was dropped or
            // used up and must not reach the text.
            palette.Box_KeyPress(c.Axis, c.Row, key);
            // Read after the handler, because that may have emptied or restored the text. With
            // Clear_On_Key and a box holding 7, typing 1 first empties it and the character then
            // makes it 1, not 71.
            std::string text = palette.Coordinate_Text(c.Axis, c.Row);
            if (key == 8 && !text.empty()) text.pop_back();
            // Only printable characters are added; an Enter or Escape that was let through, 13 or
            // 27, leaves the text alone.
            if (key >= 32) text += static_cast<char>(key);
            set(c.Row, text);
        }
    }
};

TEST_P(Box_Keys, FollowTheSwitchesReadAtEachEvent) {
    const Key_Case& c = GetParam();
    Parent_Object_Type& p = env.Parent;
    // Every switch is assigned, set or not, so a case does not depend on the environment's own
    // defaults.
    p.MoveFocus_by_ReturnKey_Support = c.Switches & Enter_Moves;
    p.UndoValue_by_EscKey_Support = c.Switches & Esc_Undoes;
    p.NumericalInputForm_Key_Support = c.Switches & Key_Filter;
    p.ClearValue_by_AnyKey_after_GotFocus_Support = c.Switches & Clear_On_Key;
    p.ClearValue_by_GotFocus_Support = c.Switches & Clear_On_Focus;
    p.SameValue_by_GotFocus_Support = c.Switches & Same_Value;
    p.ComboAutomaticDropDown_by_GotFocus_Support = c.Switches & Drop_Down;
    Run(c);
    EXPECT_EQ(palette.Coordinate_Text(c.Axis, c.Row), c.Expected_Text);
    EXPECT_EQ(view.Focus, c.Expected_View);
    EXPECT_EQ(select_all, c.Expected_Select_All);
}

constexpr auto X = Reference_Axis::X;
constexpr auto Y = Reference_Axis::Y;

// With Clear_On_Key the first key after focus empties the box, whichever key it is, unless it is
// Backspace or the filter drops it before it counts. So an Enter that is not filtered empties a
// box holding 7, and a filtered one leaves it. The text for Escape is kept before Clear_On_Focus
// empties the box, which is why 15 comes back. Row 1 is the end row, the only one to take the
// start's text, and it does so only when empty, be it from before or by the focus.
INSTANTIATE_TEST_SUITE_P(
    Keys, Box_Keys,
    ::testing::Values(
        Key_Case{"ALowerCaseLetterIsDroppedByTheFilter", Key_Filter, X, 0, "", "7", {"focus", "a", "A"}, "7", {}},
        Key_Case{"WithoutTheFilterALetterGoesIn", 0, X, 0, "", "7", {"focus", "a"}, "7a", {}},
        Key_Case{"TheFirstDigitReplacesAndTheSecondIsAppended", Key_Filter | Clear_On_Key, X, 0, "", "7",
                 {"focus", "1", "2"}, "12", {}},
        Key_Case{"ADroppedKeyIsNoFirstKey", Key_Filter | Clear_On_Key, X, 0, "", "7", {"focus", "x", "1"}, "1", {}},
        Key_Case{"BackspaceIsNoFirstKey", Clear_On_Key, X, 0, "", "78", {"focus", "bs", "1"}, "1", {}},
        Key_Case{"EnterAsFirstKeyWithItsSwitchOffEmptiesTheBox", Clear_On_Key, X, 0, "", "7", {"focus", "enter"}, "",
                 {}},
        Key_Case{"EscRestoresTheTextTheBoxHadOnFocus", Esc_Undoes, X, 0, "", "7", {"focus", "1", "2", "esc"}, "7", {}},
        Key_Case{"EscRestoresATextEmptiedOnFocus", Esc_Undoes | Clear_On_Focus, Y, 3, "", "15",
                 {"focus", "4", "esc"}, "15", {}},
        Key_Case{"AfterEscTheNextKeyIsAFirstKeyAgain", Esc_Undoes | Clear_On_Key, X, 0, "", "7",
                 {"focus", "1", "esc", "2"}, "2", {}},
        Key_Case{"EscWithItsSwitchOffIsAnOrdinaryFirstKey", Clear_On_Key, X, 0, "", "7", {"focus", "esc"}, "", {}},
        Key_Case{"LeavingTheBoxMakesTheNextKeyAFirstKey", Clear_On_Key, X, 0, "", "7", {"focus", "1", "blur", "focus", "2"},
                 "2", {}},
        Key_Case{"AnEmptyEndTakesTheStartOnFocusSelected", Same_Value, X, 1, "中心線+5", "", {"focus"}, "中心線+5", {},
                 true},
        Key_Case{"AFilledEndKeepsItsTextOnFocus", Same_Value, X, 1, "3", "9", {"focus"}, "9", {}},
        Key_Case{"AnEndEmptiedOnFocusTakesTheStart", Same_Value | Clear_On_Focus, Y, 1, "4", "9", {"focus"}, "4", {},
                 true},
        Key_Case{"OnlyTheEndTakesTheStart", Same_Value | Enter_Moves, X, 2, "3", "", {"focus", "enter"}, "", {"Tab"}},
        Key_Case{"EnterInAnEmptyEndCopiesTheStartAndMovesOn", Enter_Moves, Y, 1, "4", "", {"focus", "enter"}, "4",
                 {"Tab"}},
        Key_Case{"EnterInAFilledBoxOnlyMovesOn", Enter_Moves | Key_Filter, X, 0, "", "7", {"focus", "enter"}, "7",
                 {"Tab"}},
        Key_Case{"EnterWithTheFilterButItsSwitchOffIsDropped", Key_Filter | Clear_On_Key, X, 0, "", "7",
                 {"focus", "enter"}, "7", {}}),
    [](const ::testing::TestParamInfo<Key_Case>& info) { return std::string(info.param.Name); });

struct Palette_Common : ::testing::Test, Palette_Env {};

TEST_F(Palette_Common, TheFocusArrivalOpensTheListOnlyWithItsSwitch) {
    EXPECT_FALSE(palette.Box_GotFocus(Reference_Axis::X, 0).Drop_Down);
    // Read when the focus arrives, so the same palette answers differently from now on.
    env.Parent.ComboAutomaticDropDown_by_GotFocus_Support = true;
    EXPECT_TRUE(palette.Box_GotFocus(Reference_Axis::X, 0).Drop_Down);
}

// A palette window as the tool-window switch drives it.
struct Recording_Tool_Window : Tool_Window {
    void Set_Visible(bool visible) override { Calls.push_back(visible ? "shown" : "hidden"); }
    void Set_OnTop(bool on_top) override { Calls.push_back(on_top ? "top" : "bottom"); }
    std::vector<std::string> Calls;
};

TEST_F(Palette_Common, TheCloseBoxHidesThePaletteUnchecksItsItemAndFocusesTheMainWindow) {
    env.Parent.Checked[Menu_Item::Display_Numerical_input] = true;
    // The main window can take the focus only once it has been set, and the last part of the test
    // takes this away again.
    d().Parent_Object_Set_Flag = true;
    palette.Set_Coordinate_Text(Reference_Axis::X, 0, "中心線+3");
    Recording_Tool_Window window;
    palette.Form_Unload(window);
    EXPECT_FALSE(env.Parent.Menu_Checked(Menu_Item::Display_Numerical_input));
    EXPECT_EQ(window.Calls, (std::vector<std::string>{"hidden", "bottom"}));
    EXPECT_EQ(env.Parent.Calls, (std::vector<std::string>{"Set_Focus"}));
    // Closing only hides the palette, so what was typed is there when it is shown again.
    EXPECT_EQ(palette.Coordinate_Text(Reference_Axis::X, 0), "中心線+3");

    // Not while an error is being reported, nor before the main window is set.
    env.Parent.Calls.clear();
    d().Error_Occurred_Flag = true;
    palette.Form_Unload(window);
    // Put back before the next try, so that each condition is shown to hold back the focus by
    // itself.
    d().Error_Occurred_Flag = false;
    d().Parent_Object_Set_Flag = false;
    palette.Form_Unload(window);
    EXPECT_TRUE(env.Parent.Calls.empty());
}

TEST_F(Palette_Common, TheHintNamesTheFocusKeyWhileHintsAreOn) {
    palette.ShowHint_by_numerical_input_form();
    EXPECT_EQ(env.Parent.Comment_Text, "(数値入力を選択する) Ctrl+Wでもﾌｫｰｶｽを移すことができます");
    EXPECT_EQ(env.Parent.Comment_Picture, "Hint");
    // 74 is the key code of J. The hint has to build its text from the current setting, not from a
    // fixed letter.
    d().ShortCutKeyFocus[1] = 74;
    palette.ShowHint_by_numerical_input_form();
    EXPECT_EQ(env.Parent.Comment_Text, "(数値入力を選択する) Ctrl+Jでもﾌｫｰｶｽを移すことができます");
    // Emptied first, since with hints off the old text would simply stay and could not be told
    // from a new one.
    env.Parent.Comment_Text.clear();
    env.Parent.ShowHint_Support = false;
    palette.ShowHint_by_numerical_input_form();
    EXPECT_EQ(env.Parent.Comment_Text, "");
}

TEST_F(Palette_Common, CancelSoundsAndMovesOnButKeepsTheTexts) {
    palette.Set_Coordinate_Text(Reference_Axis::X, NifEnd_Index, "12");
    env.Parent.SoundOn = true;
    // A full path under the tests' share directory; the player must be handed exactly this name.
    d().Button_Wave_FileName = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Chimes.wav";
    palette.cmdCancel_Click();
    EXPECT_EQ(env.Sound.Played, (std::vector<std::string>{d().Button_Wave_FileName}));
    // With its switch off the click sounds but does not move the focus.
    EXPECT_TRUE(view.Focus.empty());
    env.Parent.MoveFocus_by_ReturnKey_Support = true;
    palette.cmdCancel_Click();
    // One entry after two clicks: only the second was made with the switch on.
    EXPECT_EQ(view.Focus, (std::vector<std::string>{"Tab"}));
    EXPECT_EQ(palette.Coordinate_Text(Reference_Axis::X, NifEnd_Index), "12");
}

TEST_F(Palette_Common, AlwaysFocusNeedsThePaletteShownEnabledItsItemCheckedAndTheSwitch) {
    env.Parent.Checked[Menu_Item::Display_Numerical_input] = true;
    env.Parent.NumericalInputForm_AlwaysSetFocus_Support = true;
    palette.NumericalInputForm_SetAlwaysFocus();
    // All conditions hold here, which makes this the one entry that the count at the end still
    // expects.
    EXPECT_EQ(view.Focus, (std::vector<std::string>{"palette"}));
    // Each pass takes away exactly one condition and gives the other two back: the window shown,
    // then the switch, then the checked item. Without that, an earlier block could hide a
    // condition that is not looked at.
    for (int blocked = 0; blocked < 3; ++blocked) {
        view.Window_Shown = blocked != 0;
        env.Parent.NumericalInputForm_AlwaysSetFocus_Support = blocked != 1;
        env.Parent.Checked[Menu_Item::Display_Numerical_input] = blocked != 2;
        palette.NumericalInputForm_SetAlwaysFocus();
    }
    EXPECT_EQ(view.Focus.size(), 1u);
}

}  // namespace
}  // namespace marvok
