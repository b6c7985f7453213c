// The option palette's model: frame layout, keys, stacking, close and hint,
// and which frame the operation shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeric_input/operation_option_form.h"
#include "numeric_input/palette_test_env.h"

namespace marvok {
namespace {

using testing::Recording_Option_Window;
using testing::Recording_View;

// The members are built in the order declared, and form takes env's parts and the values in its
// initialiser, so env and values must stay above it. Each test gets a fresh set, so recorded calls
// do not carry over from one test to the next.
struct Option_Form : ::testing::Test {
    testing::Test_Env env;
    Operation_Option_Values values;
    Operation_Option_Form form{env.d(), env.S, values};
    Recording_View view;
    // The palette as the operator meets it: the program has started.
    Option_Form() {
        // Lets a chosen operation switch the window on or off; while this is false only the frame
        // is passed on to the window.
        env.d().Marvok_Initialized_Flag = true;
        form.Set_View(&view);
    }
};

// The heights follow from the rows: a frame is 285 plus 600 for each row, the feed row included,
// and the window is 660 higher. Operation 1 has three rows and the feed, so 285 + 4 * 600 = 2685
// and 2685 + 660 = 3345.
struct Frame_Case {
    int16_t Operation;
    int Used_Rows;
    bool Feed;
    int Frame_Height;
    int Window_Height;
};

TEST(Option_Frames, StackTheirRowsAndTheFeedSpeedAndSizeTheWindow) {
    Operation_Option_Values values;
    for (const Frame_Case& c : {Frame_Case{0, 2, false, 1485, 2145}, Frame_Case{1, 3, true, 2685, 3345},
                                Frame_Case{2, 3, true, 2685, 3345}, Frame_Case{3, 2, true, 2085, 2745},
                                Frame_Case{4, 2, true, 2085, 2745}, Frame_Case{5, 3, true, 2685, 3345},
                                Frame_Case{6, 2, true, 2085, 2745}}) {
        const Option_Frame_Layout layout = Lay_Out_Option_Frame(values, c.Operation);
        EXPECT_EQ(layout.Used_Rows, c.Used_Rows) << c.Operation;
        EXPECT_EQ(layout.Feed_Visible, c.Feed) << c.Operation;
        EXPECT_EQ(layout.Frame_Height, c.Frame_Height) << c.Operation;
        EXPECT_EQ(layout.Window_Height, c.Window_Height) << c.Operation;
        // The second row sits at the same place in each frame; only what comes below it differs.
        EXPECT_EQ(layout.Label_Top[1], 840) << c.Operation;
        EXPECT_EQ(layout.List_Top[1], 1050) << c.Operation;
        // The feed row takes the place of the row after the last.
        EXPECT_EQ(layout.Feed_Top, 450 + 600 * c.Used_Rows) << c.Operation;
        EXPECT_EQ(layout.Feed_Label_Top, layout.Feed_Top + 50) << c.Operation;
    }
    // Code 7 has no frame, and the answer is then a value-initialised layout.
    EXPECT_EQ(Lay_Out_Option_Frame(values, 7), Option_Frame_Layout{});
}

TEST(Option_Frames, EscapeEmptiesOnlyTheListsThatMayBeEmpty) {
    std::vector<int16_t> clearing;
    // Rows are asked in ascending order, so the expected list has to be ascending too.
    for (int16_t row = 0; row < Option_Row_Count; ++row)
        if (Escape_Clears_Option(row)) clearing.push_back(row);
    EXPECT_EQ(clearing, (std::vector<int16_t>{0, 1, 3, 4, 5, 10, 13, 19}));
}

TEST_F(Option_Form, EscapeClearsTheCompensationNumberButNotTheStartPosition) {
    // Both rows need a choice first, because a row without one reads -1 with or without Escape.
    // Row 4 may be emptied and row 7 may not.
    values.Set_ListIndex(4, 12);
    values.Set_ListIndex(7, 2);
    int16_t key = 27;
    form.ComboOption_KeyPress(4, key);
    EXPECT_EQ(values.ListIndex(4), -1);
    EXPECT_EQ(key, 27);  // the key goes on
    // key still holds 27 because the handler left it as it was, so this is a second Escape.
    form.ComboOption_KeyPress(7, key);
    EXPECT_EQ(values.ListIndex(7), 2);
}

TEST_F(Option_Form, EnterMovesOnOnlyWithTheMainWindowsSwitch) {
    // The handlers take the key by reference: 0 afterwards means the key was used up, 13 that it
    // goes on to the control.
    int16_t key = 13;
    form.ComboOption_KeyPress(6, key);
    form.TextForwardingSpeed_KeyPress(2, key);
    EXPECT_EQ(key, 13);
    EXPECT_TRUE(view.Focus.empty());
    env.Parent.MoveFocus_by_ReturnKey_Support = true;
    form.ComboOption_KeyPress(6, key);
    EXPECT_EQ(key, 0);
    // The combo's handler has just set key to 0, so Enter must be put back before the next box is
    // tried.
    key = 13;
    form.TextForwardingSpeed_KeyPress(2, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(view.Focus, (std::vector<std::string>{"Tab", "Tab"}));
    // Enter is no Escape: a clearing list keeps its choice.
    values.Set_ListIndex(0, 1);
    key = 13;
    form.ComboOption_KeyPress(0, key);
    EXPECT_EQ(values.ListIndex(0), 1);
}

TEST_F(Option_Form, StackingPassesTheFocusRuleOnToTheNumericalInputPalette) {
    // Lowering the window has to apply the focus rule as raising it does, hence two calls.
    form.Set_OnTop(true);
    form.Set_OnTop(false);
    EXPECT_EQ(view.On_Top, (std::vector<bool>{true, false}));
    EXPECT_EQ(env.Numerical_Input.Calls,
              (std::vector<std::string>{"NumericalInputForm_SetAlwaysFocus", "NumericalInputForm_SetAlwaysFocus"}));
}

TEST_F(Option_Form, TheCloseBoxHidesTheFormAndGivesTheFocusBackUnlessTheMainWindowIsMinimised) {
    std::vector<std::string> focus;
    Recording_Option_Window window{focus};
    // Checked first, so that the unchecked item below is the work of Form_Unload.
    env.Parent.Checked[Menu_Item::Display_Operation_option] = true;
    form.Form_Unload(window);
    EXPECT_FALSE(env.Parent.Menu_Checked(Menu_Item::Display_Operation_option));
    EXPECT_EQ(window.Switched, (std::vector<std::string>{"hidden", "bottom"}));
    EXPECT_EQ(env.Numerical_Input.Calls, (std::vector<std::string>{"NumericalInputForm_SetAlwaysFocus"}));
    // Emptied so that the second unload is judged by its own calls; the minimised main window is
    // what keeps it from asking for the focus.
    env.Numerical_Input.Calls.clear();
    env.Parent.Main_State = Window_State::Minimized;
    form.Form_Unload(window);
    EXPECT_TRUE(env.Numerical_Input.Calls.empty());
}

TEST_F(Option_Form, TheHintNamesItsOwnFocusKey) {
    form.ShowHint_by_operation_option_form();
    EXPECT_EQ(env.Parent.Comment_Text, "(加工ｵﾌﾟｼｮﾝを選択する) Ctrl+Eでもﾌｫｰｶｽを移すことができます");
}

TEST_F(Option_Form, TheListsOpenOnFocusWithTheMainWindowsSwitch) {
    // The switch is read at each call, so turning it on takes effect on the same form.
    EXPECT_FALSE(form.ComboOption_GotFocus_Drops_Down());
    env.Parent.ComboAutomaticDropDown_by_GotFocus_Support = true;
    EXPECT_TRUE(form.ComboOption_GotFocus_Drops_Down());
}

TEST_F(Option_Form, TypedCodeAndReferenceHideThePaletteWhateverItsItemSays) {
    std::vector<std::string> focus;
    Recording_Option_Window window{focus};
    values.Set_Window(&window);
    env.Parent.Checked[Menu_Item::Display_Operation_option] = true;
    // Code 7 passes its frame to the window but asks for no switch, so the one shown and top pair
    // recorded comes from code 2 and the checked item.
    values.Set_OptionWithOperation(env.d(), env.S, 7);
    values.Set_OptionWithOperation(env.d(), env.S, 2);
    EXPECT_EQ(window.Shown, (std::vector<int16_t>{7, 2}));
    EXPECT_EQ(window.Switched, (std::vector<std::string>{"shown", "top"}));  // 7 leaves the switch alone
    EXPECT_TRUE(env.Parent.Menu_Checked(Menu_Item::Display_Operation_option));

    // With the item unchecked the frame is still chosen, the palette hidden.
    window.Switched.clear();
    env.Parent.Checked[Menu_Item::Display_Operation_option] = false;
    values.Set_OptionWithOperation(env.d(), env.S, 5);
    EXPECT_EQ(window.Shown.back(), 5);
    EXPECT_EQ(window.Switched, (std::vector<std::string>{"hidden", "bottom"}));
}

}  // namespace
}  // namespace marvok
