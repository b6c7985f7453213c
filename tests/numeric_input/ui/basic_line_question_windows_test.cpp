// The two reference-line questions as windows, driven through the ports
// that ask them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "engine/reference_lines/basic_line_move.h"
#include "engine/basic_line_test_env.h"
#include "numeric_input/ui/basic_line_question_dialogs.h"
#include "numeric_input/ui/qt_basic_line_questions.h"

namespace marvok {
namespace {

using testing::Line_Env;
using testing::Lined_Step;
using testing::P;
using testing::Test_Env;

// Drives the two reference-line questions through their ports without a user. A test sets the
// port's Runner, Ask hands it the dialog, and the Runner checks the window and presses a button
// before Ask returns the matching word. The move question closes by its own buttons only, while
// the add-or-change question may also be closed without an answer. One suite runs a whole line
// move to see how often the question comes up. Escape is delivered with sendEvent, so its effect
// is there as soon as the helper returns.
void Press_Escape(QWidget* widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// ---- The move question --------------------------------------------------------------

class Move_Question_Window : public ::testing::TestWithParam<int> {
protected:
    Test_Env env;
    Qt_Basic_Line_Move_Question port{env.d(), env.S};
};

// The parameter is an index into Move_Answer_Buttons, which supplies the caption expected on the
// button and the word expected from Ask.
TEST_P(Move_Question_Window, OnlyItsButtonsCloseItEachGivingItsWord) {
    const int k = GetParam();
    env.Parent.SoundOn = false;
    port.Runner = [&](Frame_Dialog& frame) {
        auto& dialog = dynamic_cast<Make_Sure_BasicLine_Edit_Dialog&>(frame);
        // The dialog must be visible first, or the later checks that it stayed open and then
        // closed would prove nothing.
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "中心線/補助線の移動");
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(dialog.parentWidget(), nullptr);
        // Ask receives a CR LF break, and the label has to show a bare line feed.
        EXPECT_EQ(dialog.lab_Make_Sure_BasicLine_Edit()->text(), "一行目\n二行目");
        Press_Escape(&dialog);
        dialog.close();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Answer_Button(k)->text().toStdString(), Move_Answer_Buttons[static_cast<std::size_t>(k)].Caption);
        dialog.Answer_Button(k)->click();
        EXPECT_FALSE(dialog.isVisible());
    };
    EXPECT_EQ(port.Ask("一行目\r\n二行目"), Move_Answer_Buttons[static_cast<std::size_t>(k)].Answer);
}

// Range leaves out its upper bound, so the buttons are 0 to 3.
INSTANTIATE_TEST_SUITE_P(Buttons, Move_Question_Window, ::testing::Range(0, 4), [](const auto& info) {
    return std::string(Move_Answer_Buttons[static_cast<std::size_t>(info.param)].Name);
});

struct Line_Move_Window : ::testing::TestWithParam<int> {
    Line_Env env;
    Qt_Basic_Line_Move_Question port{env.d(), env.S};
    int shown = 0;
};

TEST_P(Line_Move_Window, AnAllAnswerEndsTheAskingForThatMove) {
    const int all = GetParam();
    env.S.Basic_Line_Move_Question = &port;
    // The line moves from 50 to 55 below, a shift of 5. Several steps lie on it, so without an
    // answer for all of them the question could come up more than once.
    env.X_Lines({50.0f});  // line 2, "補助線1"
    env.Job({Lined_Step(Op_Straight_Move, P(0, 0), P(60, 10), 0, 0),
             Lined_Step(Op_Straight_Cut, P(60, 10), P(60, 30), 2, 2),
             Lined_Step(Op_Straight_Move, P(60, 30), P(70, 50), 2, 2),
             Lined_Step(Op_Straight_Cut, P(70, 50), P(70, 70), 2, 2)});
    port.Runner = [&](Frame_Dialog& frame) {
        ++shown;
        auto& dialog = dynamic_cast<Make_Sure_BasicLine_Edit_Dialog&>(frame);
        EXPECT_TRUE(dialog.lab_Make_Sure_BasicLine_Edit()->text().startsWith("変更しようとするX座標の補助線1"));
        dialog.Answer_Button(all)->click();
    };
    Edit_BasicLine(env.d(), env.S, Reference_Axis::X, 2, 55.0f);
    EXPECT_EQ(shown, 1);
    // Button 1 carries the steps along, 60 + 5 = 65 and 70 + 5 = 75 at the last end. Button 3
    // leaves them at 60 and 70. Either way the question is shown once.
    const float moved = all == 1 ? 65.0f : 60.0f;
    EXPECT_EQ(env.At(2).Start_mm.X, moved);
    EXPECT_EQ(env.At(env.d().Laser_Data_Counter).End_mm.X, all == 1 ? 75.0f : 70.0f);
}

INSTANTIATE_TEST_SUITE_P(Answers, Line_Move_Window, ::testing::Values(1, 3), [](const auto& info) {
    return std::string(Move_Answer_Buttons[static_cast<std::size_t>(info.param)].Answer);
});

// ---- The add-or-change question ---------------------------------------------------------

struct Addition_Edit_Window : ::testing::Test {
    Addition_Edit_Window() { env.Parent.SoundOn = false; }
    Test_Env env;
    QWidget main_window;
    // Declared after env and main_window because it refers to both: they are built before it and
    // destroyed after it.
    Qt_Basic_Line_Addition_Edit_Question port{env.d(), env.S, &main_window};
};

// Closing without a button gives an empty word, which stays distinct from the "Cansel" of the
// cancel button.
TEST_F(Addition_Edit_Window, TheCloseBoxAndEscGiveNoAnswer) {
    for (const bool escape : {false, true}) {
        port.Runner = [&](Frame_Dialog& frame) {
            auto& dialog = dynamic_cast<BasicLine_AdditionEdit_Dialog&>(frame);
            dialog.show();
            EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
            if (escape) Press_Escape(&dialog);
            else dialog.close();
            EXPECT_FALSE(dialog.isVisible());
        };
        EXPECT_EQ(port.Ask("X", 1), "");
    }
}

TEST_F(Addition_Edit_Window, ShowsTheQuestionAndAnswersWithTheButtonPressed) {
    port.Runner = [&](Frame_Dialog& frame) {
        auto& dialog = dynamic_cast<BasicLine_AdditionEdit_Dialog&>(frame);
        EXPECT_EQ(dialog.windowTitle(), "中心線/補助線の追加･変更の確認");
        EXPECT_EQ(dialog.parentWidget(), &main_window);
        EXPECT_EQ(dialog.cmdAddition()->text(), "追加");
        EXPECT_EQ(dialog.cmdEdit()->text(), "変更");
        EXPECT_FALSE(dialog.cmdEdit()->isEnabled());
        EXPECT_TRUE(dialog.labBasicLineAdditionEdit()->text().startsWith(
            "加工原点として設定されている値と異なる数値が入力されています。\n\n"));
        dialog.cmdCancel()->click();
    };
    EXPECT_EQ(port.Ask("Y", 0), "Cansel");

    port.Runner = [&](Frame_Dialog& frame) {
        auto& dialog = dynamic_cast<BasicLine_AdditionEdit_Dialog&>(frame);
        EXPECT_TRUE(dialog.cmdEdit()->isEnabled());
        dialog.cmdEdit()->click();
    };
    EXPECT_EQ(port.Ask("X", 2), "Edit");
    // The place record must show no living window once Ask has returned, even after two questions
    // in a row.
    EXPECT_FALSE(env.d().Dialog_Place(Dialog_Kind::BasicLine_AdditionEdit).Instance_Alive);
}

}  // namespace
}  // namespace marvok
