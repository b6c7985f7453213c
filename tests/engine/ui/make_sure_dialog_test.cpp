/*
 * Checks the confirmation window in two ways. The layout tests build a message, apply its layout
 * to a dialog of their own and read the widgets back. The others go through
 * Make_Sure_Display_SureMessage, which reaches the window by the port the fixture installs; there
 * a Runner set on the port acts as the operator, or, with none set, a timer presses the button
 * inside the modal run. Those tests hold the returned answer, the menu item's tick and the
 * window's position against what was pressed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "common/ui/qt_form_window.h"
#include "engine/edits/make_sure_form.h"
#include "engine/ui/make_sure_dialog.h"
#include "engine/make_sure_test_env.h"
#include "engine/ui/qt_make_sure_port.h"
#include "support/fakes.h"

namespace marvok {
namespace {

// Twips to pixels at 15 twips a pixel.
int Px(int twips) { return Layout_Pixels(twips); }

// The job of the confirmation tests, confirmed through the real window.
struct Make_Sure_Window : ::testing::Test, testing::Make_Sure_Test_Env {
    // The environment is a base class, so it is already built when the port is hooked into it, and
    // it outlives the port, which is a member.
    Make_Sure_Window() { env.S.Make_Sure = &port; }
    Qt_Make_Sure_Port port;
};

TEST_F(Make_Sure_Window, IsLaidOutInPixelsAsTheLayoutSaysInTwips) {
    Make_Sure_Dialog dialog;
    dialog.Apply_Layout(Build_SureMessage(d, Edit_Delete, delete_second).Layout);
    EXPECT_EQ(dialog.windowTitle(), "確認");
    EXPECT_EQ(dialog.frame_sure_message()->title(), "以下の条件で削除します。");
    EXPECT_EQ(dialog.frame_sure_message()->geometry(), QRect(Px(120), Px(120), Px(8052), Px(2169)));
    EXPECT_EQ(dialog.GroupSureMessage()->geometry(), QRect(Px(480), Px(360), Px(7452), Px(492)));
    EXPECT_EQ(dialog.GroupSureMessageMark()->geometry().topLeft(), QPoint(Px(240), Px(360)));
    EXPECT_EQ(dialog.SureMessageElse()->geometry(), QRect(Px(480), Px(897), Px(7452), Px(495)));
    EXPECT_EQ(dialog.SureMessageElse()->text(), "削除した前の加工の終点と、削除した後の加工の始点を\"直線移動\"で結びます。");
    EXPECT_EQ(dialog.SureMessageElseMark()->text(), "●");
    EXPECT_EQ(dialog.frameConditionChange()->geometry(), QRect(Px(120), Px(1437), Px(7812), Px(612)));
    EXPECT_EQ(dialog.cmdOK()->geometry(), QRect(Px(5880), Px(2469), Px(975), Px(285)));
    EXPECT_EQ(dialog.cmdCancel()->geometry(), QRect(Px(7200), Px(2469), Px(975), Px(285)));
    EXPECT_EQ(dialog.CheckNotDisplay()->geometry().topLeft(), QPoint(Px(360), Px(2469)));
    // The client area: the window's 3294 twips less its title bar and frame.
    EXPECT_EQ(dialog.size(), QSize(Px(8310), Px(3294 - Make_Sure_Dialog::Non_Client_Height_twip)));
    // Equal limits mean the operator cannot resize the window.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());

    // A child widget counts as visible only once its window is shown, so the visibility checks
    // have to come after this.
    dialog.show();
    EXPECT_TRUE(dialog.GroupSureMessage()->isVisible());
    EXPECT_TRUE(dialog.SureMessageElse()->isVisible());
    EXPECT_FALSE(dialog.SureMessageEndPointAdjust()->isVisible());
    EXPECT_FALSE(dialog.SureMessageEndPointAdjustMark()->isVisible());
    EXPECT_FALSE(dialog.SureMessageStartPointAdjust()->isVisible());
    EXPECT_TRUE(dialog.frameConditionChange()->isVisible());
    EXPECT_EQ(dialog.labConditionChange()->text(),
              "条件を変更するには[ｷｬﾝｾﾙ]ﾎﾞﾀﾝを押した後、[設定][編集(･･･)詳細設定]で変更してください。");
    dialog.hide();
}

TEST_F(Make_Sure_Window, ShowsAGroupNoteOnItsOwnLine) {
    // The step's group and the request's Group_Flag are set to the same number, 3, and the text is
    // then expected to add the line saying that the grouping is dissolved.
    d.Laser_Data[2].Group = 3;
    env.Numerical_Input.ComboEdit = Edit_Modify;
    Make_Sure_Request r = delete_second;
    r.Group_Flag = 3;
    r.Set_Start_Point = {10.0f, 0.0f};
    r.Set_End_Point = {25.0f, 0.0f};
    Make_Sure_Dialog dialog;
    dialog.Apply_Layout(Build_SureMessage(d, Edit_Modify, r).Layout);
    EXPECT_EQ(dialog.GroupSureMessage()->text(), "単一の加工\"直線加工\"に対して変形を行います。\nｸﾞﾙｰﾌﾟ化は解除されます。");
    // The text holds a line break of its own; word wrap also lets a long line fold inside the
    // label's fixed width.
    EXPECT_TRUE(dialog.GroupSureMessage()->wordWrap());
}

TEST_F(Make_Sure_Window, TheFreeMessageLayoutIsShorter) {
    Make_Sure_Dialog dialog;
    dialog.Apply_Layout(Build_SureMessageElse("題", "文"));
    dialog.show();
    EXPECT_EQ(dialog.frame_sure_message()->title(), "題");
    EXPECT_EQ(dialog.frame_sure_message()->height(), Px(975));
    EXPECT_EQ(dialog.cmdOK()->y(), Px(1275));
    // The window's 2100 twips include title bar and frame, while height() measures the client area
    // alone, so the constant is taken off before the conversion to pixels.
    EXPECT_EQ(dialog.height(), Px(2100 - Make_Sure_Dialog::Non_Client_Height_twip));
    EXPECT_TRUE(dialog.SureMessageElse()->isVisible());
    EXPECT_EQ(dialog.SureMessageElse()->y(), Px(360));
    EXPECT_FALSE(dialog.GroupSureMessage()->isVisible());
    EXPECT_FALSE(dialog.frameConditionChange()->isVisible());
    dialog.hide();
}

TEST_F(Make_Sure_Window, OKIsTheDefaultTheTabOrderStartsThereAndEscDoesNothing) {
    Make_Sure_Dialog dialog;
    EXPECT_TRUE(dialog.cmdOK()->isDefault());
    // The Tab key's round: OK, Cancel, the tick, and back to OK.
    auto next_tab_stop = [](QWidget* w) {
        // Steps on at least once, then past widgets that Tab does not stop at, such as labels and
        // frames. The focus chain is a ring, so the loop ends at the latest back at the widget it
        // started from, provided that one takes Tab itself, as the three asked about here do.
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(next_tab_stop(dialog.cmdOK()), dialog.cmdCancel());
    EXPECT_EQ(next_tab_stop(dialog.cmdCancel()), dialog.CheckNotDisplay());
    EXPECT_EQ(next_tab_stop(dialog.CheckNotDisplay()), dialog.cmdOK());
    EXPECT_EQ(dialog.CheckNotDisplay()->text(), "今後、このﾒｯｾｰｼﾞは表示しない。");
    EXPECT_EQ(dialog.cmdCancel()->text(), "ｷｬﾝｾﾙ");
    EXPECT_EQ(dialog.cmdOK()->toolTip(), "編集を確定");
    dialog.show();
    EXPECT_EQ(dialog.focusWidget(), dialog.cmdOK());
    // A plain QDialog closes on Escape, so the window has to hold this key back. sendEvent
    // delivers at once, with no event loop running, and the result can be checked on the next
    // line.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_TRUE(dialog.isVisible());
    // Return goes to the dialog, not to the button: it is the default button that turns it into
    // OK.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &enter);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Answer().Choice, Make_Sure_Choice::OK);
}

enum class Press { OK, Cancel, Close_Box };

// One way of leaving the window, with the answer the engine should return and whether the menu
// item should still be checked afterwards.
struct Press_Case {
    const char* Name;
    Press How;
    bool Result;
    bool Menu_Stays_Checked;
};

// Adds the parameter to the fixture above, so the cases share its job and port.
class Make_Sure_Ticked : public Make_Sure_Window, public ::testing::WithParamInterface<Press_Case> {};

// Through the engine and the real window: the tick only counts with OK.
TEST_P(Make_Sure_Ticked, AnswersAndTheMenuItem) {
    const Press_Case& c = GetParam();
    // Called while Make_Sure_Display_SureMessage below waits for its answer. It captures by
    // reference, which holds because that call is made before this test body ends.
    port.Runner = [&](Make_Sure_Dialog& dialog) {
        dialog.show();
        EXPECT_FALSE(dialog.CheckNotDisplay()->isChecked());
        // Ticked in all three cases, so that Cancel and the close box prove the tick is dropped:
        // with OK the menu item ends unchecked, with the other two it stays checked.
        dialog.CheckNotDisplay()->click();
        switch (c.How) {
        case Press::OK: dialog.cmdOK()->click(); break;
        case Press::Cancel: dialog.cmdCancel()->click(); break;
        case Press::Close_Box: dialog.close(); break;
        }
        EXPECT_FALSE(dialog.isVisible());
    };
    EXPECT_EQ(Make_Sure_Display_SureMessage(d, env.S, delete_second), c.Result);
    EXPECT_EQ(Menu_Checked(), c.Menu_Stays_Checked);
}

// The last argument names each case from its Name field; GoogleTest accepts just letters, digits
// and underscores there, hence "CloseBox" without a space.
INSTANTIATE_TEST_SUITE_P(Cases, Make_Sure_Ticked,
                         ::testing::Values(Press_Case{"OK", Press::OK, true, false},
                                           Press_Case{"Cancel", Press::Cancel, false, true},
                                           Press_Case{"CloseBox", Press::Close_Box, false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Make_Sure_Window, RunsModallyUntilAButtonIsPressed) {
    // Queued before the call that blocks: the timer can fire only once the modal run is handling
    // events, and without its click that run would not return.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<Make_Sure_Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isModal());
        dialog->cmdOK()->click();
    });
    EXPECT_TRUE(Make_Sure_Display_SureMessage(d, env.S, delete_second));
    // OK without the tick leaves the message switched on.
    EXPECT_TRUE(Menu_Checked());
}

TEST_F(Make_Sure_Window, ReopensWhereItWasClosedOnlyWhileItIsKept) {
    QPoint shown_at;
    QPoint move_to(37, 41);
    // Notes where the window opened before moving it. move_to is captured by reference, so a new
    // value set between two calls is where the next run leaves the window.
    port.Runner = [&](Make_Sure_Dialog& dialog) {
        shown_at = dialog.pos();
        dialog.move(move_to);
        dialog.cmdOK()->click();
    };
    env.Parent.SaveFormDisplayPosition = true;
    Make_Sure_Display_SureMessage(d, env.S, delete_second);
    // Nothing is kept yet on the first run, so this is the default place, which the last run must
    // return to.
    const QPoint centred = shown_at;
    move_to = QPoint(53, 59);
    Make_Sure_Display_SureMessage(d, env.S, delete_second);
    EXPECT_EQ(shown_at, QPoint(37, 41));
    // Switched off while a window is still kept from the second run, left at (53, 59). The third
    // run therefore still opens there, and the fourth starts afresh.
    env.Parent.SaveFormDisplayPosition = false;
    Make_Sure_Display_SureMessage(d, env.S, delete_second);  // reopens where kept, then is let go
    EXPECT_EQ(shown_at, QPoint(53, 59));
    Make_Sure_Display_SureMessage(d, env.S, delete_second);
    EXPECT_EQ(shown_at, centred);
}

}  // namespace
}  // namespace marvok
