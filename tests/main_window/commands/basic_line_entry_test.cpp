/*
 * Checks how reference-line positions become text, how the side panel reacts to its lists, and how
 * the position box adds or changes a line. The panel and box tests build a Panel_Env, which joins
 * a Basic_Line_Entry to the command state and panel of its Window and to a recording box host.
 * Choosing a line fills the box text; a test then types keys, leaves the box or runs a command by
 * its key. Results are read from the Definition fields, the questions asked and the recorded
 * calls. Answers to questions and messages have to be queued with Expect before the call that
 * asks.
 */
#include <gtest/gtest.h>

#include "engine/basic_line_test_env.h"
#include "main_window/commands/basic_line_entry.h"
#include "main_window/commands/side_panel_model.h"
#include "support/case_names.h"

namespace marvok::testing {
namespace {

// ---- The line text -----------------------------------------------------------------

struct Text_Case {
    const char* Name;
    float Position;
    const char* Text;
};

class Line_Text : public ::testing::TestWithParam<Text_Case> {};

TEST_P(Line_Text, IsTheShortestTextWithoutALeadingZero) {
    EXPECT_EQ(BasicLine_Text(GetParam().Position), GetParam().Text);
}

// 12.5, 0.5 and 0.0625 are exact in binary, but 1234.567 is not. That case passes only if the
// stored float is rounded back to the short decimal instead of being written with its trailing
// error digits.
INSTANTIATE_TEST_SUITE_P(Cases, Line_Text,
                         ::testing::Values(Text_Case{"OneDecimal", 12.5f, "12.5"},
                                           Text_Case{"WholeNumber", 30, "30"},
                                           Text_Case{"HalfWithoutLeadingZero", 0.5f, ".5"},
                                           Text_Case{"MinusHalfWithoutLeadingZero", -0.5f, "-.5"},
                                           Text_Case{"Zero", 0, "0"},
                                           Text_Case{"NegativeWithTwoDecimals", -30.25f, "-30.25"},
                                           Text_Case{"ThreeDecimals", 1234.567f, "1234.567"},
                                           Text_Case{"FourDecimalsBelowOne", 0.0625f, ".0625"}),
                         Case_Names());

// ---- The panel and the entry on the reference-line environment -----------------------

struct Recording_Box_Host : Basic_Line_Box_Host {
    std::vector<std::string> Calls;
    void Focus_Box(Reference_Axis a) override { Calls.push_back(std::string("Focus ") + (a == Reference_Axis::X ? "X" : "Y")); }
    // The axis is not recorded, so expectations compare the bare word "Select_All".
    void Select_All(Reference_Axis) override { Calls.push_back("Select_All"); }
    // Leaves no entry, so tests that compare the whole of Calls do not depend on whether the start
    // was selected.
    void Select_Start(Reference_Axis) override {}
    void Send_Tab() override { Calls.push_back("Tab"); }
};

// Box stands before Entry because Entry takes it in its constructor. The Window, D and S it also
// needs belong to the base Line_Env and so exist already.
struct Panel_Env : Line_Env {
    Recording_Box_Host Box;
    Basic_Line_Entry Entry{*D, S, Window.Commands(), Window.Panel(), Box};

    Panel_Env() {
        // Both key supports are switched on here because the box tests below send Enter and Esc.
        Window.MoveFocus_by_ReturnKey_Support = true;
        Window.UndoValue_by_EscKey_Support = true;
        X_Lines({30, 0.5f});  // X lines 2 and 3
        Window.Set_ComboBasicLine_ListIndex(Reference_Axis::X, 2);
    }
    bool Button(const std::string& key) { return Window.Commands().State().Enabled(Control_Kind::Button, key); }
    // A key as the box takes it: the character goes in unless it was swallowed.
    void Type(char c) {
        const int16_t k = Entry.TextBasicLine_KeyPress(Reference_Axis::X, static_cast<int16_t>(c));
        // 0 means the key was swallowed; 13 is Enter and 27 is Esc, which act without leaving a
        // character. A backspace (8) would be appended as a character here, so its test calls
        // TextBasicLine_KeyPress directly.
        if (k != 0 && k != 13 && k != 27) Window.TextBasicLineX += static_cast<char>(k);
    }
    std::string Box_Text() const { return Window.TextBasicLineX; }
};

TEST(Side_Panel, TheChosenLineDecidesWhichButtonsWork) {
    Panel_Env env;
    struct Case { int16_t Index; bool Edit, Delete; };
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{3, true, true}}) {
        env.Window.Set_ComboBasicLine_ListIndex(Reference_Axis::X, c.Index);
        EXPECT_EQ(env.Button("BasicLine_Edit_X"), c.Edit) << c.Index;
        EXPECT_EQ(env.Button("BasicLine_Delete_X"), c.Delete) << c.Index;
    }
    EXPECT_EQ(env.Box_Text(), ".5");
    EXPECT_FLOAT_EQ(env.d().BasicLine_Base_mm.X, 0.5f);
    EXPECT_FLOAT_EQ(env.d().BasicLine_Selected_mm.X, 0.0f);  // the centre line, chosen before
    EXPECT_TRUE(env.d().BasicLineX_Not_Selected_Flag);
}

struct Display_Case {
    const char* Name;
    int16_t Display;
    bool Old_Shown_After, New_Shown_After;
};

class Side_Panel_Display : public ::testing::TestWithParam<Display_Case> {};

TEST_P(Side_Panel_Display, ChoosingAnotherLineErasesAndDrawsAsTheDisplayAsks) {
    const Display_Case& c = GetParam();
    Panel_Env env;
    env.Window.DisplayBasicLine = c.Display;
    for (auto& a : env.d().BasicLine_Attribute) a = {};
    if (c.Display != 0) env.d().BasicLine_Attribute[2].X = true;  // the chosen line, drawn
    env.Window.Set_ComboBasicLine_ListIndex(Reference_Axis::X, 3);
    // With display 1 the old mark goes and the new one comes; with 2 the old line stays shown as
    // well; with 0 neither is marked.
    EXPECT_EQ(env.d().BasicLine_Attribute[2].X, c.Old_Shown_After);
    EXPECT_EQ(env.d().BasicLine_Attribute[3].X, c.New_Shown_After);
}

INSTANTIATE_TEST_SUITE_P(Cases, Side_Panel_Display,
                         ::testing::Values(Display_Case{"OnlyTheChosen", 1, false, true},
                                           Display_Case{"All", 2, true, true}, Display_Case{"None", 0, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Both lists compare the choice with the current setting first, so a repeated click must cost no
// redraw.
TEST(Side_Panel, TheSameDisplayChoiceAgainDoesNotRedraw) {
    Panel_Env env;
    Side_Panel_Model& panel = env.Window.Panel();
    env.d().Details_Option_Graph_Display = 1;
    env.Window.DisplayBasicLine = 2;
    // Drops the calls made while setting up, so that the empty list below speaks only of the two
    // clicks.
    env.Window.Calls.clear();
    panel.ComboDisplayGraphMethod_Click(1);
    panel.ComboDisplayBasicLineMethod_Click(2);
    EXPECT_TRUE(env.Window.Calls.empty());
    panel.ComboDisplayGraphMethod_Click(2);
    panel.ComboDisplayBasicLineMethod_Click(0);
    EXPECT_EQ(env.d().Details_Option_Graph_Display, 2);
    // The graph choice gives the first resize. The line choice hands over its new value before it
    // asks for the second one, so the redraw already sees the new display setting.
    EXPECT_EQ(env.Window.Calls, (std::vector<std::string>{"Form_Resize", "Set_DisplayBasicLine(0)", "Form_Resize"}));
}

TEST(Side_Panel, ARangeChangeReMarksTheSelectionOfTheChosenEditKind) {
    Panel_Env env;
    env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0}), Step(Op_Straight_Cut, {10, 0}, {20, 0})});
    // Both steps share group 1, so selecting by group has a second step to reach from target step
    // 2.
    env.d().Laser_Data[1].Group = env.d().Laser_Data[2].Group = 1;
    env.Palette.Set_ComboEdit_ListIndex(Edit_Move);
    env.d().Selected_Flag = true;
    env.d().Laser_Data_Target_Point = 2;
    // Only the target step is marked at first. Range 1 must then extend the mark to step 1, and
    // range 0 must take it away again.
    env.d().Laser_Data[2].Selected = true;
    env.Window.Panel().ComboSelectMethod_Click(1);
    EXPECT_EQ(env.d().EditGroup_code[Edit_Move], 1);
    EXPECT_TRUE(env.d().Laser_Data[1].Selected);  // the whole group now
    env.Window.Panel().ComboSelectMethod_Click(0);
    EXPECT_FALSE(env.d().Laser_Data[1].Selected);
}

// A new edit kind in the palette: the range list shows, and so sets, the
// range stored for that kind, never the one it showed before.
TEST(Side_Panel, ANewEditKindPutsItsOwnRangeOnTheList) {
    Panel_Env env;
    Side_Panel_Model& panel = env.Window.Panel();
    std::vector<int16_t> shown;
    panel.Set_Range_List_Shows([&](int16_t range) { shown.push_back(range); });
    // One range per edit kind, indexed by the kind. The values differ between neighbours in the
    // order visited below, so a range carried over from the kind before would show up as a wrong
    // entry.
    env.d().EditGroup_code = {0, 1, 1, 1, 0};
    for (int16_t kind : {Edit_Insert, Edit_Delete, Edit_Move, Edit_File_Insert}) {
        // The palette's kind is set before the panel is told of the change, because the panel
        // looks up the stored range of the kind chosen there.
        env.Palette.Set_ComboEdit_ListIndex(kind);
        panel.labelSelectMethod_Edit_Change();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), env.d().EditGroup_code[static_cast<std::size_t>(kind)]) << kind;
        EXPECT_EQ(panel.ComboSelectMethod_ListIndex(), shown.back()) << kind;
    }
    // Comparing the whole vector also proves that the list was shown exactly once for each kind.
    EXPECT_EQ(shown, (std::vector<int16_t>{1, 0, 1, 0}));
    // Showing a kind's range leaves every kind's setting as it was.
    EXPECT_EQ(env.d().EditGroup_code, (std::array<int16_t, 5>{0, 1, 1, 1, 0}));
}

// ---- The box's keys -------------------------------------------------------------

TEST(Line_Box, TheFirstKeyReplacesEscRestoresAndTheNextKeyReplacesAgain) {
    Panel_Env env;
    ASSERT_EQ(env.Box_Text(), "30");
    env.Entry.TextBasicLine_GotFocus(Reference_Axis::X);
    std::vector<std::string> shown;
    // '5' replaces the whole "30", '0' is added to give "50", Esc (0x1b) brings back "30", and '7'
    // replaces again because Esc also re-arms the replacing.
    for (char c : {'5', '0', '\x1b', '7'}) {
        env.Type(c);
        shown.push_back(env.Box_Text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "50", "30", "7"}));
}

TEST(Line_Box, LettersAreIgnoredAndBackspaceEdits) {
    Panel_Env env;
    env.Entry.TextBasicLine_GotFocus(Reference_Axis::X);
    env.Type('a');
    EXPECT_EQ(env.Box_Text(), "30");
    // An ignored letter must not use up the replacing either: the box is not yet marked as
    // cleared, so the next digit would still start a new number.
    EXPECT_FALSE(env.Entry.Cleared(Reference_Axis::X));
    // The code comes back unchanged, which leaves the deleting to the box itself.
    EXPECT_EQ(env.Entry.TextBasicLine_KeyPress(Reference_Axis::X, 8), 8);
}

TEST(Line_Box, EnterWithTheLinesOwnTextOnlyMovesOn) {
    Panel_Env env;
    env.Type('\r');
    EXPECT_EQ(env.Box.Calls, (std::vector<std::string>{"Tab"}));
    EXPECT_TRUE(env.Basic_Line_Addition_Edit_Question.Asked.empty());
}

TEST(Line_Box, TheComparisonIsTextualSoPointFiveAgainstZeroPointFiveIsAChange) {
    Panel_Env env;
    env.Window.Set_ComboBasicLine_ListIndex(Reference_Axis::X, 3);
    env.Window.TextBasicLineX = "0.5";
    // The answer is matched by this exact spelling.
    env.Basic_Line_Addition_Edit_Question.Expect("Cansel");
    env.Type('\r');
    EXPECT_EQ(env.Basic_Line_Addition_Edit_Question.Asked, (std::vector<std::string>{"X 3"}));
    EXPECT_EQ(env.Box_Text(), ".5");
    // Cancelling puts the focus back on the box first, and the Enter key then still sends its Tab.
    EXPECT_EQ(env.Box.Calls, (std::vector<std::string>{"Focus X", "Tab"}));
}

// ---- Leaving the box and the commands -------------------------------------------------

TEST(Line_Entry, ANewPositionAddedBecomesTheChosenLastLine) {
    Panel_Env env;
    env.Window.TextBasicLineX = "42.5";
    env.Basic_Line_Addition_Edit_Question.Expect("Addition");
    env.Entry.TextBasicLine_LostFocus(Reference_Axis::X);
    EXPECT_EQ(env.Basic_Line_Addition_Edit_Question.Asked.size(), 1u);
    EXPECT_EQ(env.d().BasicLineX_Counter, 4);
    EXPECT_EQ(env.Window.Combo_Items[Reference_Axis::X].back(), "補助線3");
    EXPECT_EQ(env.Window.ComboBasicLine_ListIndex(Reference_Axis::X), 4);
    EXPECT_EQ(env.Box_Text(), "42.5");
    // A flag left set would silence every later leaving of the box, as
    // NothingChosenOrALineMoveRunningAsksNothing shows.
    EXPECT_FALSE(env.d().BasicLine_Edit_Flag);
    // Handled once: leaving again finds no difference.
    env.Entry.TextBasicLine_LostFocus(Reference_Axis::X);
    EXPECT_EQ(env.Basic_Line_Addition_Edit_Question.Asked.size(), 1u);
}

struct Answer_Case {
    const char* Name;
    const char* Answer;
    const char* Text_After;
    bool Focus_Back;
};

class Line_Entry_Answer : public ::testing::TestWithParam<Answer_Case> {};

// Neither answer may add a line, so the counter stays 3 in both cases. Cancelling restores "30",
// while the other case keeps the typed 42.5 for further editing.
TEST_P(Line_Entry_Answer, TheBoxFollowsTheAnswer) {
    const Answer_Case& c = GetParam();
    Panel_Env env;
    env.Window.TextBasicLineX = "42.5";
    env.Basic_Line_Addition_Edit_Question.Expect(c.Answer);
    env.Entry.TextBasicLine_LostFocus(Reference_Axis::X);
    EXPECT_EQ(env.Box_Text(), c.Text_After);
    EXPECT_EQ(env.d().BasicLineX_Counter, 3);
    // The emptiness check comes first, since reading entry 0 of an empty vector is undefined.
    EXPECT_EQ(!env.Box.Calls.empty() && env.Box.Calls[0] == "Focus X", c.Focus_Back);
}

INSTANTIATE_TEST_SUITE_P(Cases, Line_Entry_Answer,
                         ::testing::Values(Answer_Case{"Cancel", "Cansel", "30", true},
                                           Answer_Case{"ClosedOtherwise", "", "42.5", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Line_Entry, NothingChosenOrALineMoveRunningAsksNothing) {
    Panel_Env env;
    // Differs from the line's "30", so only the two conditions below can hold the question back.
    env.Window.TextBasicLineX = "42.5";
    env.d().BasicLine_Edit_Flag = true;
    env.Entry.TextBasicLine_LostFocus(Reference_Axis::X);
    // Cleared again so that the second leaving tests the missing choice alone.
    env.d().BasicLine_Edit_Flag = false;
    env.Window.Combo_ListIndex[Reference_Axis::X] = -1;
    env.Entry.TextBasicLine_LostFocus(Reference_Axis::X);
    EXPECT_TRUE(env.Basic_Line_Addition_Edit_Question.Asked.empty());
    EXPECT_EQ(env.d().BasicLineX_Counter, 3);
}

TEST(Line_Entry, TwoDecimalPointsAreRefusedWithTheWarningAndNothingChanges) {
    Panel_Env env;
    env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0})});
    // Set beforehand so that the last check can tell a refused input from one that marked the job
    // as changed.
    env.d().Saved_Flag = true;
    env.Window.TextBasicLineX = "1.2.3";
    env.Messages.Expect("");
    EXPECT_FALSE(env.Entry.BasicLine_Process(Reference_Axis::X, "BasicLine_Addition_X"));
    ASSERT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_NE(env.Messages.Shown.back().Text.find("数値入力の基準線(X座標)"), std::string::npos)
        << env.Messages.Shown.back().Text;
    EXPECT_EQ(env.Box.Calls, (std::vector<std::string>{"Focus X"}));
    EXPECT_EQ(env.d().BasicLineX_Counter, 3);
    EXPECT_TRUE(env.d().Saved_Flag);
}

TEST(Line_Entry, ChangeWithTheLinesOwnPositionStillMovesItAndMarksTheJob) {
    Panel_Env env;
    env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0})});
    env.d().Saved_Flag = true;
    // Puts the button down as a click would; the process has to release it when it is done.
    env.Window.Commands().State().Set_Pressed(Control_Kind::Button, "BasicLine_Edit_X", true);
    EXPECT_TRUE(env.Entry.BasicLine_Process(Reference_Axis::X, "BasicLine_Edit_X"));
    EXPECT_FALSE(env.Window.Commands().State().Pressed(Control_Kind::Button, "BasicLine_Edit_X"));
    // The position stays 30, yet the job becomes unsaved. Unlike leaving the box, the command does
    // not compare texts first.
    EXPECT_FLOAT_EQ(env.d().BasicLine_mm[2].X, 30);
    EXPECT_FALSE(env.d().Saved_Flag);
    EXPECT_EQ(env.Box.Calls.back(), "Select_All");
}

// The undo takes a drawn line away, but its slot keeps the mark of a shown
// line (a redraw clears only the marks of the lines there are). The line
// added next takes that slot and must still be drawn.
TEST(Line_Entry, ALineAddedAfterAnUndoIsDrawn) {
    Panel_Env env;
    env.Job({});
    env.Window.TextBasicLineX = "40";
    ASSERT_TRUE(env.Entry.BasicLine_Process(Reference_Axis::X, "BasicLine_Addition_X"));
    ASSERT_EQ(env.d().BasicLineX_Counter, 4);
    // Makes sure slot 4 really carries the mark before the undo; without it the test would prove
    // nothing about a reused slot.
    ASSERT_TRUE(env.d().BasicLine_Attribute[4].X);
    env.Window.Undo(0);
    ASSERT_EQ(env.d().BasicLineX_Counter, 3);

    // Forgets the drawing of the first line and of the undo, so the one figure expected below
    // comes from the second addition.
    env.Surface.Figures.clear();
    env.Window.TextBasicLineX = "70";
    ASSERT_TRUE(env.Entry.BasicLine_Process(Reference_Axis::X, "BasicLine_Addition_X"));
    ASSERT_EQ(env.d().BasicLineX_Counter, 4);
    EXPECT_EQ(env.d().BasicLine_mm[4].X, 70.0f);
    EXPECT_TRUE(env.d().BasicLine_Attribute[4].X);
    ASSERT_EQ(env.Surface.Figures.size(), 1u);
    EXPECT_EQ(env.Surface.Figures[0].X1, 70 * env.d().Twip_per_mm);
    // An Xor pen erases what it draws a second time, so both the mode and the single figure
    // matter: two strokes would leave the line invisible.
    EXPECT_EQ(env.Surface.Figures[0].Mode, Draw_Mode::Xor_Pen);
}

TEST(Line_Entry, AnUnknownKeyIsAProgrammingError) {
    Panel_Env env;
    // The two messages are expected in this order. The second is answered with No, after which the
    // process returns false.
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env.Messages.Expect("強制終了", Message_Answer::No);
    EXPECT_FALSE(env.Entry.BasicLine_Process(Reference_Axis::X, "BasicLine_Move_X"));
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
}

}  // namespace
}  // namespace marvok::testing
