// The explanation palette's model: which text it shows, its button, how it
// follows the numerical input palette, its size rules, stacking and close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeric_input/numerical_input_layout.h"
#include "numeric_input/operation_arrangements_form.h"
#include "numeric_input/palette_test_env.h"

namespace marvok {
namespace {

using testing::Recording_View;

// The two list flags are combined with OR before they go to Follow; 0 stands for neither list
// enabled.
constexpr uint32_t Edit_List = DisplayFrames_Edit_List;
constexpr uint32_t Operation_List = DisplayFrames_Operation_List;

// The numerical input palette is the plain fake: its layout word and its
// two lists are set by each test.
struct Arrangements_Palette : ::testing::Test {
    testing::Test_Env env;
    // Built from references into env, so env must stay declared above it: members are constructed
    // in declaration order.
    Operation_Arrangements_Form form{env.d(), env.S, env.Numerical_Input};
    Recording_View view;
    Arrangements_Palette() {
        // Tests that click the button stay silent unless they turn sound on themselves.
        env.Parent.SoundOn = false;
        form.Set_View(&view);
        for (int16_t k = 0; k < Operation_Text_Count; ++k) form.Set_operation_arrangements_Text(k, "op " + std::to_string(k));
        for (int16_t k = 0; k < Edit_Text_Count; ++k) form.Set_edit_arrangements_Text(k, "edit " + std::to_string(k));
    }
    // The unsigned cast lets codes with the top bit set compare directly with hex literals such as
    // 0x80000000u.
    uint32_t Code() const { return static_cast<uint32_t>(form.DisplayArrangements()); }
    // The palette shows the lists enabled as given, with kind and operation.
    void Follow(uint32_t lists, int16_t kind, int16_t operation) {
        // The extra bits are set whatever the lists are. With lists 0 the word is still
        // 0x20000003, and the form must treat both lists as disabled, so it cannot merely test the
        // word for zero.
        env.Numerical_Input.Display_Frames = static_cast<int32_t>(lists | 0x20000003u);
        env.Numerical_Input.ComboEdit = kind;
        env.Numerical_Input.ComboOperation = operation;
        form.Display_operation_arrangements();
    }
    // "op 3" or "edit 2", with the label's caption and the button's state.
    std::string Shown() const {
        return std::string(form.Operation_Side() ? "op " : "edit ") + std::to_string(form.Shown_Index()) + " | " +
               form.Operation_Caption() + " | " + form.Button_Caption() + (form.Button_Enabled() ? " on" : " off");
    }
};

TEST_F(Arrangements_Palette, StartsOnTheStraightMoveWithTheButtonBarred) {
    // A second form is needed because the fixture's constructor has already filled the texts of
    // its own; here text 0 must still be empty.
    Operation_Arrangements_Form fresh{env.d(), env.S, env.Numerical_Input};
    EXPECT_EQ(static_cast<uint32_t>(fresh.DisplayArrangements()), 0x80000000u);
    EXPECT_TRUE(fresh.Operation_Side());
    EXPECT_EQ(fresh.Shown_Index(), 0);
    EXPECT_EQ(fresh.Operation_Caption(), "直線移動");
    EXPECT_EQ(fresh.Button_Caption(), "編集説明");
    EXPECT_FALSE(fresh.Button_Enabled());
    EXPECT_EQ(fresh.operation_arrangements_Text(0), "");
}

struct Follow_Case {
    const char* Name;
    uint32_t Lists;
    // True makes the test click over to the edit side before the lists change, so the result can
    // be checked from either starting side.
    bool Edit_Side_Before;
    const char* Expected;
};

// GoogleTest uses this operator to print a failing parameter; without it the struct would be
// dumped as raw bytes.
std::ostream& operator<<(std::ostream& out, const Follow_Case& c) { return out << c.Name; }

struct Following : Arrangements_Palette, ::testing::WithParamInterface<Follow_Case> {};

TEST_P(Following, TheSideAndTheButtonFollowTheTwoLists) {
    const Follow_Case& c = GetParam();
    // Enabling both lists first gives the click a side to switch to. The second Follow keeps the
    // same kind and operation, so only the lists differ.
    Follow(Edit_List | Operation_List, Edit_Insert, Op_Circle);
    if (c.Edit_Side_Before) form.cmd_arrangements_Click();
    Follow(c.Lists, Edit_Insert, Op_Circle);
    EXPECT_EQ(Shown(), c.Expected);
}

// With both lists enabled the current side stays and the button is on. With one, its side is
// forced and the button is off; with neither, the edit side wins. The button caption names the
// side not shown. The names must be unique and made of letters, digits or underscores, as
// GoogleTest builds the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Lists, Following,
    ::testing::Values(
        Follow_Case{"BothEnabledKeepTheOperationSide", Edit_List | Operation_List, false, "op 2 | 円加工 | 編集説明 on"},
        Follow_Case{"BothEnabledKeepTheEditSide", Edit_List | Operation_List, true, "edit 3 | 挿入 | 加工説明 on"},
        Follow_Case{"OnlyTheEditListShowsTheEditKind", Edit_List, false, "edit 3 | 挿入 | 加工説明 off"},
        Follow_Case{"OnlyTheOperationListShowsTheOperation", Operation_List, true, "op 2 | 円加工 | 編集説明 off"},
        Follow_Case{"NeitherListShowsTheEditKind", 0, false, "edit 3 | 挿入 | 加工説明 off"},
        Follow_Case{"NeitherListFromTheEditSide", 0, true, "edit 3 | 挿入 | 加工説明 off"}),
    [](const ::testing::TestParamInfo<Follow_Case>& info) { return std::string(info.param.Name); });

TEST_F(Arrangements_Palette, TheButtonTwiceReturnsToTheFirstText) {
    Follow(Edit_List | Operation_List, Edit_Modify, Op_Arc_CW);
    const std::string first = Shown();
    form.cmd_arrangements_Click();
    EXPECT_EQ(Shown(), "edit 2 | 変形/確認 | 加工説明 on");
    form.cmd_arrangements_Click();
    // The exact list below also shows that Follow itself makes no focus call: two clicks, two
    // entries.
    EXPECT_EQ(Shown(), first);
    // Each press hands the focus back to the numerical input palette.
    EXPECT_EQ(env.Numerical_Input.Calls,
              (std::vector<std::string>{"NumericalInputForm_SetAlwaysFocus", "NumericalInputForm_SetAlwaysFocus"}));
}

TEST_F(Arrangements_Palette, ChangingOnlyTheOperationKeepsTheEditTextUntilTheSwitch) {
    Follow(Edit_List | Operation_List, Edit_Insert, Op_Circle);
    form.cmd_arrangements_Click();
    // The operation changes while the edit side is showing, so the new value must be stored
    // without being displayed; the next click then reveals operation 5, not the earlier 2.
    Follow(Edit_List | Operation_List, Edit_Insert, Op_Long_Hole);
    EXPECT_EQ(Shown(), "edit 3 | 挿入 | 加工説明 on");
    form.cmd_arrangements_Click();
    EXPECT_EQ(Shown(), "op 5 | 長穴加工 | 編集説明 on");
}

TEST_F(Arrangements_Palette, AListWithoutAChoiceLeavesItsBitsAndOtherBitsAreCarried) {
    // In this code the lowest hex digit is the operation (4), the next one the edit kind (2), and
    // the top bit selects the operation side. The digits 1234 above them belong to neither and
    // must survive.
    form.Set_DisplayArrangements(static_cast<int32_t>(0x80123424u));
    Follow(Edit_List | Operation_List, -1, Op_Reference);
    // Kind -1 leaves the 2 in place while the operation goes from 4 to 8, giving 28. Both lists
    // enabled turns the leading 8 into E.
    EXPECT_EQ(Code(), 0xE0123428u);
    Follow(Edit_List | Operation_List, Edit_Delete, 9);
    // Now the reverse: the edit digit becomes 0, while operation 9 is out of range and leaves the
    // earlier 8, giving 08.
    EXPECT_EQ(Code(), 0xE0123408u);
}

TEST_F(Arrangements_Palette, ACodeNamingNoTextShowsNone) {
    // Operation side with operation 12, which has no text.
    form.Set_DisplayArrangements(static_cast<int32_t>(0x8000000Cu));
    EXPECT_EQ(form.Shown_Index(), -1);
    EXPECT_EQ(form.Operation_Caption(), "");
    // The top bit is clear, so the edit digit counts, and 7 has no text either.
    form.Set_DisplayArrangements(0x70);
    EXPECT_EQ(form.Shown_Index(), -1);
}

TEST_F(Arrangements_Palette, TheSoundOfTheButtonIsTheButtonSound) {
    env.Parent.SoundOn = true;
    env.d().Button_Wave_FileName = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Chimes.wav";
    form.cmd_arrangements_Click();
    EXPECT_EQ(env.Sound.Played, (std::vector<std::string>{env.d().Button_Wave_FileName}));
    // Clearing the playing flag leaves the sound switch as the reason why the second click adds
    // nothing.
    env.Sound.Playing = false;
    env.Parent.SoundOn = false;
    form.cmd_arrangements_Click();
    EXPECT_EQ(env.Sound.Played.size(), 1u);
}

TEST(Arrangements_Size, TooSmallSnapsBackAndTheTextFillsTheInnerArea) {
    // Inner sizes: the outer minimum 3510 x 2000 less the frame.
    const Arrangements_Layout small = Lay_Out_Arrangements(1000, 500);
    EXPECT_EQ(small.Inner_Width, 3510 - 120);
    EXPECT_EQ(small.Inner_Height, 2000 - 465);
    EXPECT_EQ(small.Button_Left, 3510 - 975 - 240);
    EXPECT_EQ(small.Text_Width, 3390 - 240);
    EXPECT_EQ(small.Text_Height, 1535 - 720);

    const Arrangements_Layout big = Lay_Out_Arrangements(7380, 2100);
    EXPECT_EQ(big.Inner_Width, 7380);
    // The button is placed from the outer width, 7380 + 120 = 7500, giving 6285, whereas the text
    // width is taken from the inner width.
    EXPECT_EQ(big.Button_Left, 7500 - 975 - 240);
    EXPECT_EQ(big.Text_Width, 7140);
    EXPECT_EQ(big.Text_Height, 1380);
}

TEST_F(Arrangements_Palette, StackingResizingAndClosingHandTheFocusBack) {
    form.Set_OnTop(true);
    form.Form_Resize();
    EXPECT_EQ(view.On_Top, (std::vector<bool>{true}));
    // Stacking and resizing add two focus calls between them, though the view hears of the
    // stacking just once.
    EXPECT_EQ(env.Numerical_Input.Calls.size(), 2u);

    struct Window : Tool_Window {
        void Set_Visible(bool visible) override { Calls.push_back(visible ? "shown" : "hidden"); }
        void Set_OnTop(bool on_top) override { Calls.push_back(on_top ? "top" : "bottom"); }
        std::vector<std::string> Calls;
    } window;
    // Ticked beforehand so that the check after closing proves the tick was removed.
    env.Parent.Checked[Menu_Item::Display_Operation_arrangements] = true;
    form.Form_Unload(window);
    EXPECT_FALSE(env.Parent.Menu_Checked(Menu_Item::Display_Operation_arrangements));
    // The order matters here: the window is hidden first and only then leaves the top.
    EXPECT_EQ(window.Calls, (std::vector<std::string>{"hidden", "bottom"}));
    EXPECT_EQ(env.Numerical_Input.Calls.size(), 3u);
}

}  // namespace
}  // namespace marvok
