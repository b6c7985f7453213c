/*
 * Checks the store that holds the option rows' choices, the feed speeds and the chosen operation,
 * with a recording window in place of a real one. Choices go in through setters that check them
 * against each row's item list, and what does not fit reads back as -1 or an empty text. Choosing
 * an operation stores the code, passes a valid one to the attached window and then, depending on
 * the start-up flag and the menu item, switches that window. A window therefore has to be attached
 * before the operation is set for anything to be recorded.
 */
#include <gtest/gtest.h>

#include "numeric_input/operation_option_values.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

TEST(Option_Values, RowsStartAsInitialisationLeavesThem) {
    const Operation_Option_Values v;
    // One count for each row; a row with 0 items, such as row 2, is also the one that starts
    // hidden. The check below derives visibility from this table, so a changed count may change
    // both expectations.
    const std::array<int16_t, Option_Row_Count> counts{3, 40, 0, 3, 40, 2, 2, 4, 3, 2, 2,
                                                        0, 2, 2, 0, 2, 4, 3, 2, 40, 0};
    for (int16_t i = 0; i < Option_Row_Count; ++i) {
        EXPECT_EQ(v.ListCount(i), counts[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(v.Visible(i), counts[static_cast<std::size_t>(i)] > 0) << i;
        EXPECT_EQ(v.ListIndex(i), -1) << i;
        EXPECT_TRUE(v.Enabled(i)) << i;
    }
    // The items are numbers from 1, so index n stands for number n + 1.
    EXPECT_EQ(v.Items(1).front(), "1");
    EXPECT_EQ(v.Items(1).back(), "40");
    EXPECT_EQ(v.Items(16).at(3), "中心2の直線加工の始点");
    EXPECT_EQ(v.Caption(19), "補正番号(1～40番)");
    for (int16_t k = 0; k < Option_Operation_Count; ++k) {
        EXPECT_EQ(v.TextForwardingSpeed(k), "");
        // Operation 0 is the one without a feed speed box.
        EXPECT_EQ(v.TextForwardingSpeed_Visible(k), k != 0) << k;
    }
}

TEST(Option_Values, SlotsAndFeedsOutsideThePaletteAnswerNothing) {
    Operation_Option_Values v;
    // Row 20 is the last in the palette, so 21 is the first slot outside it. The write must be
    // dropped, not stored for the reads below to find.
    v.Set_ListIndex(21, 0);
    v.Set_TextForwardingSpeed(7, "100");
    for (int16_t i = 21; i <= 26; ++i) EXPECT_EQ(v.ListIndex(i), -1) << i;
    EXPECT_EQ(v.ListIndex(-1), -1);
    EXPECT_EQ(v.TextForwardingSpeed(7), "");
    EXPECT_EQ(v.TextForwardingSpeed(8), "");
    EXPECT_FALSE(v.Visible(21));
    EXPECT_EQ(v.ListCount(21), 0);
}

TEST(Option_Values, ACodeOutsideTheListLeavesNoChoice) {
    Operation_Option_Values v;
    v.Set_ListIndex(1, 39);  // compensation number 40
    EXPECT_EQ(v.ListIndex(1), 39);
    v.Set_ListIndex(1, 40);
    EXPECT_EQ(v.ListIndex(1), -1);
    // A valid choice is set first, the last of row 7's four items, so that the -1 below shows it
    // was cleared and not just never made.
    v.Set_ListIndex(7, 3);
    v.Set_ListIndex(7, -5);
    EXPECT_EQ(v.ListIndex(7), -1);
    // With no items even index 0 is out of range.
    v.Set_ListIndex(2, 0);  // a row without items
    EXPECT_EQ(v.ListIndex(2), -1);
}

// Plays both the palette window and its tool window by returning itself from Tool(). Frames and
// switches go into separate lists, so a test can tell a frame being chosen from the window being
// shown or hidden.
class Recording_Option_Window : public Option_Palette_Window, public Tool_Window {
public:
    void Show_Operation(int16_t operation) override { Shown.push_back(operation); }
    bool Visible() const override { return true; }
    void Set_Focus() override {}
    void Focus_Feed_Speed(int16_t) override {}
    Tool_Window& Tool() override { return *this; }
    void Set_Visible(bool visible) override { Switched.push_back(visible ? "shown" : "hidden"); }
    void Set_OnTop(bool on_top) override { Switched.push_back(on_top ? "top" : "bottom"); }
    std::vector<int16_t> Shown;
    std::vector<std::string> Switched;
};

TEST(Option_Values, OptionWithOperationStoresEveryCodeAndShowsOnlyValidOnes) {
    Test_Env env;
    Operation_Option_Values v;
    Recording_Option_Window window;
    v.Set_Window(&window);
    v.Set_OptionWithOperation(env.d(), env.S, 5);
    // Code 8 is still valid and reaches the window, so 9 is the first code to be reported.
    v.Set_OptionWithOperation(env.d(), env.S, 8);
    // The expected messages are queued before the call, because they come up and are answered
    // while it runs. The second is answered No, so the call returns and the stored code can be
    // read.
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env.Messages.Expect("強制終了", Message_Answer::No);
    v.Set_OptionWithOperation(env.d(), env.S, 9);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_NE(env.Messages.Shown.front().Text.find("operation_option_form:OptionWithOperation (01)"), std::string::npos);
    EXPECT_EQ(v.OptionWithOperation(), 9);
    EXPECT_EQ(window.Shown, (std::vector<int16_t>{5, 8}));
}

// The palette follows its Display item only once the program has started:
// before that it would show over the splash, before the main window owns it.
TEST(Option_Values, AnOperationChosenWhileTheProgramStartsShowsNoPalette) {
    for (const bool started : {false, true}) {
        Test_Env env;
        env.d().Marvok_Initialized_Flag = started;
        env.Parent.Checked[Menu_Item::Display_Operation_option] = true;
        Operation_Option_Values v;
        Recording_Option_Window window;
        v.Set_Window(&window);
        v.Set_OptionWithOperation(env.d(), env.S, Op_Straight_Cut);
        EXPECT_EQ(window.Shown, (std::vector<int16_t>{Op_Straight_Cut})) << started;
        // The frame is passed on in both passes; the switches are recorded only in the started
        // one.
        const std::vector<std::string> switched =
            started ? std::vector<std::string>{"shown", "top"} : std::vector<std::string>{};
        EXPECT_EQ(window.Switched, switched) << started;
    }
}

}  // namespace
}  // namespace marvok
