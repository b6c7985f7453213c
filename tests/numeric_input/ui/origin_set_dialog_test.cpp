// The origin dialog's window, opened as the origin menu item opens it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "numeric_input/ui/origin_set_dialog.h"
#include "options/ui/qt_option_dialogs.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

// The events go straight to the given box, so it needs no focus and the dialog need not be shown.
void Type(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

void Press_Return(QWidget* widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::processEvents();  // the Tab sent from code settles
}

struct Origin_Window : ::testing::Test {
    // The job has one step, a straight move to (10, 0), with the origin at (100, 100). Steps count
    // from 1, so the counter, the target point and the trace point all name entry 1.
    Origin_Window() {
        env.Parent.SoundOn = false;
        env.d().Origin_mm = {100.0f, 100.0f};
        env.d().Laser_Data_Counter = 1;
        env.d().Laser_Data[1].Operation = Op_Straight_Move;
        env.d().Laser_Data[1].End_mm = {10.0f, 0.0f};
        env.d().Laser_Data_Target_Point = env.d().Laser_Data_Trace_Point = 1;
    }
    // Runner stands in for the dialog's modal loop: act plays the user on the open dialog, and
    // when it returns the form call ends and the results can be read from d(). The cast to a
    // reference throws if another dialog was opened. Runner refers to act, which lives for this
    // call, so each opening sets it anew.
    void Open(const std::function<void(Origin_Set_Dialog&)>& act) {
        dialogs.Runner = [&](Frame_Dialog& frame) { act(dynamic_cast<Origin_Set_Dialog&>(frame)); };
        dialogs.Show_Origin_Set_Form();
    }
    Test_Env env;
    QWidget main_window;
    Qt_Option_Dialogs dialogs{env.d(), env.S, &main_window};
};

TEST_F(Origin_Window, ShowsTheRememberedChoicesAndMovesTheOriginAlone) {
    // The two remembered choices differ, so a dialog that mixed them up would check the wrong
    // buttons.
    env.d().Origin_MoveSet = 0;
    env.d().Origin_DisplacementCoordinatesSet = 1;
    Open([&](Origin_Set_Dialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  加工原点の設定");
        EXPECT_EQ(dialog.cmdFixed(), nullptr);
        EXPECT_FALSE(dialog.cmdOK()->isDefault());
        EXPECT_TRUE(dialog.optMove().Button(0)->isChecked());
        EXPECT_EQ(dialog.optMove().Group()->id(dialog.optMove().Button(1)), 1);
        EXPECT_TRUE(dialog.optDisplacementCoordinates().Button(1)->isChecked());
        EXPECT_EQ(dialog.frameDisplacementCoordinates()->title(), "座標[㎜]");
        EXPECT_EQ(dialog.frameMoveSet()->title(), "加工原点の移動にともなう、既に入力済みのﾃﾞｰﾀの処理");
        EXPECT_TRUE(dialog.frameMoveSet()->isEnabled());
        // Choosing displacement has to release the other button and rename the frame, because the
        // same two boxes now hold a distance and not a position.
        dialog.optDisplacementCoordinates().Button(0)->click();
        EXPECT_TRUE(dialog.optDisplacementCoordinates().Button(0)->isChecked());
        EXPECT_FALSE(dialog.optDisplacementCoordinates().Button(1)->isChecked());
        EXPECT_EQ(dialog.frameDisplacementCoordinates()->title(), "変位[㎜]");
        dialog.optMove().Button(1)->click();
        Type(dialog.XDisplacementCoordinates(), "5");
        Type(dialog.YDisplacementCoordinates(), "-5");
        dialog.cmdOK()->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    // The displacement is added to the origin: 100 + 5 = 105 and 100 - 5 = 95. Step ends count
    // from the origin, so to stay in place the step takes the opposite change: 10 - 5 = 5 and 0 +
    // 5 = 5.
    EXPECT_EQ(env.d().Origin_mm, (Coordinates_Type{105.0f, 95.0f}));
    EXPECT_EQ(env.d().Laser_Data[1].End_mm, (Coordinates_Type{5.0f, 5.0f}));
    EXPECT_TRUE(env.d().Dialog_Result_Flag);
    // OK writes both choices back for the next opening; each is now the reverse of what the test
    // set at the start.
    EXPECT_EQ(env.d().Origin_MoveSet, 1);
    EXPECT_EQ(env.d().Origin_DisplacementCoordinatesSet, 0);
}

TEST_F(Origin_Window, EnterMovesOnAsTabWhileTheSwitchIsOnAndOtherwiseOnlyPressesAFocusedButton) {
    for (const bool support : {true, false}) {
        SCOPED_TRACE(support);
        env.Parent.MoveFocus_by_ReturnKey_Support = support;
        // Without the switch Enter presses the focused OK, which refuses the
        // empty boxes.
        if (!support) env.Messages.Expect("数値設定 ｴﾗｰ");
        Open([&](Origin_Set_Dialog& dialog) {
            dialog.show();
            dialog.XDisplacementCoordinates()->setFocus();
            Press_Return(dialog.XDisplacementCoordinates());
            EXPECT_TRUE(dialog.isVisible());
            // With the switch on, Enter moves from X to Y. With it off the focus stays, and the
            // dialog must not take Enter as a press of OK either.
            EXPECT_EQ(dialog.focusWidget(), support ? static_cast<QWidget*>(dialog.YDisplacementCoordinates())
                                                    : static_cast<QWidget*>(dialog.XDisplacementCoordinates()));
            dialog.cmdOK()->setFocus();
            Press_Return(dialog.cmdOK());
            EXPECT_TRUE(dialog.isVisible());
            if (support) {
                EXPECT_EQ(dialog.focusWidget(), dialog.cmdCancel());
            }
            dialog.cmdCancel()->click();
        });
        EXPECT_TRUE(env.Messages.All_Expected_Shown());
        // The list of shown messages is not cleared between the rounds. The round with the switch
        // on runs first and leaves it empty, so the one entry after the second round is the
        // refusal.
        EXPECT_EQ(env.Messages.Shown.size(), support ? 0u : 1u);
    }
}

TEST_F(Origin_Window, WithoutStepsTheDataFrameIsDisabled) {
    // The step's data stays in the array; the counter alone says that there are no steps.
    env.d().Laser_Data_Counter = 0;
    Open([&](Origin_Set_Dialog& dialog) {
        dialog.show();
        EXPECT_FALSE(dialog.frameMoveSet()->isEnabled());
        // A button inside a disabled group box counts as disabled too, without a setting of its
        // own.
        EXPECT_FALSE(dialog.optMove().Button(0)->isEnabled());
        dialog.close();
    });
    // Closing without OK has to leave the result flag false, the same flag that OK sets.
    EXPECT_FALSE(env.d().Dialog_Result_Flag);
}

}  // namespace
}  // namespace marvok
