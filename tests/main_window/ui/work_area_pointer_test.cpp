// The work area's pointer, the trace and the reference-line boxes on the
// real main window, started as main() starts it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

#include "common/ui/work_area_view.h"
#include "main_window/ui/marvok_application.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/ui/side_panel.h"
#include "main_window/ui/splash_window.h"
#include "support/fakes.h"
#include "support/ui/running_program.h"

namespace marvok {
namespace {

using testing::Fake_Basic_Line_Addition_Edit_Question;

// Starts the program for each test with a fake in place of the question about reference lines,
// which lets a test supply the answer beforehand.
struct Work_Area_Pointer_Window : ::testing::Test, testing::Running_Program {
    Work_Area_Pointer_Window() {
        // Set before the start, so that the program already has the fake when its window comes up.
        App->S().Basic_Line_Addition_Edit_Question = &Question;
        Start();
        if (!Window) return;
        Window->activateWindow();
        QApplication::setActiveWindow(Window);
    }
    // The body runs before the members are destroyed, so Question, whose address the program
    // holds, is still alive during the end.
    ~Work_Area_Pointer_Window() override {
        if (Window) {
            d().Saved_Flag = true;
            Exit();
        }
    }

    Fake_Basic_Line_Addition_Edit_Question Question;
};

TEST_F(Work_Area_Pointer_Window, ATypedPositionLeftByTabIsAddedAsANewLine) {
    ASSERT_NE(Window, nullptr);
    QLineEdit* box = Window->SidePanel()->TextBasicLineX();
    const int16_t lines = d().BasicLineX_Counter;
    // The answer is laid down first, because the question comes up while the Tab key is being
    // handled.
    Question.Expect("Addition");
    box->setFocus();
    // Tab acts through the loss of focus, so the box must really have the focus before anything is
    // typed.
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClicks(box, "42.5");
    EXPECT_EQ(box->text(), "42.5");
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(Question.Asked.size(), 1u);
    EXPECT_EQ(d().BasicLineX_Counter, lines + 1);
    // Lines are stored from index 1. With one line before, the new one goes to index 2 and list
    // row 2, yet its name is 補助線1, one behind its index.
    EXPECT_FLOAT_EQ(d().BasicLine_mm[static_cast<std::size_t>(lines + 1)].X, 42.5f);
    QComboBox* list = Window->SidePanel()->List("ComboBasicLineX");
    EXPECT_EQ(list->currentIndex(), lines + 1);
    EXPECT_EQ(list->currentText().toStdString(), "補助線" + std::to_string(lines));
    EXPECT_EQ(box->text(), "42.5");
}

TEST_F(Work_Area_Pointer_Window, APointerOverADrawnCutNamesItAndTheRightPressOffersSelect) {
    ASSERT_NE(Window, nullptr);
    Two_Steps();
    // This point lies on the second step's line, which is why the step found below is 2.
    const QPoint at = Picture_Twips(45, 10);
    emit Window->WorkArea()->Picture_Mouse_Move(Qt::NoButton, Qt::NoModifier, at.x(), at.y());
    ASSERT_NE(Window->Tool_Tip(), nullptr);
    EXPECT_EQ(Window->Tool_Tip()->ShowToolTip(), "直線加工");
    EXPECT_EQ(Window->Pointer().Target_Point_on_MousePointer, 2);

    bool opened = false, select_enabled = false;
    // The runner takes the place of opening the menu and notes whether its first item, the select
    // item, is enabled at that moment.
    Window->Set_Popup_Runner([&](QMenu* menu) {
        opened = true;
        select_enabled = menu->actions().front()->isEnabled();
    });
    emit Window->WorkArea()->Picture_Mouse_Down(Qt::RightButton, Qt::NoModifier, at.x(), at.y());
    EXPECT_TRUE(opened);
    EXPECT_TRUE(select_enabled);
    // Select from the popup makes the step under the pointer the target.
    d().Laser_Data_Target_Point = 1;
    // The target was set to 1 just before, so a 2 afterwards can only come from this item.
    Window->popupmnu_Graph()->actions().front()->trigger();
    EXPECT_EQ(d().Laser_Data_Target_Point, 2);

    // Pictures for a person to look at, when the environment names a folder.
    const QByteArray folder = qgetenv("MARVOK_SCREENSHOT_DIR");
    // All checks are done by this point, so returning here skips nothing but the pictures.
    if (folder.isEmpty()) return;
    const QString dir = QString::fromLocal8Bit(folder);
    QApplication::processEvents();
    Window->grab().save(dir + "/pointer_main_window.png");
    Window->SidePanel()->grab().save(dir + "/side_panel.png");
    Window->popupmnu_Graph()->adjustSize();
    Window->popupmnu_Graph()->grab().save(dir + "/popup.png");
    Window->Tool_Tip()->grab().save(dir + "/tool_tip.png");
}

TEST_F(Work_Area_Pointer_Window, TheTraceButtonsStepTheJob) {
    ASSERT_NE(Window, nullptr);
    Two_Steps();
    // Starting puts the trace point at 0, before the first step, and each step ahead adds one.
    Window->Toolbar_Action("Trace_Start")->trigger();
    EXPECT_EQ(d().Laser_Data_Trace_Point, 0);
    ASSERT_TRUE(Window->Toolbar_Action("Trace_Ahead")->isEnabled());
    Window->Toolbar_Action("Trace_Ahead")->trigger();
    EXPECT_EQ(d().Laser_Data_Trace_Point, 1);
    Window->Toolbar_Action("Trace_Play")->trigger();
    EXPECT_TRUE(Window->TraceTimer().isActive());
    // No popup while playing.
    bool opened = false;
    Window->Set_Popup_Runner([&](QMenu*) { opened = true; });
    // The position does not matter here: the press is refused because the trace is playing.
    emit Window->WorkArea()->Picture_Mouse_Down(Qt::RightButton, Qt::NoModifier, 100, 100);
    EXPECT_FALSE(opened);
    // One tick is given by hand instead of waiting for the timer. It moves from step 1 to step 2,
    // the last of the job, and so playing stops by itself.
    Window->Trace().TraceTimer_Timer();
    EXPECT_EQ(d().Laser_Data_Trace_Point, 2);
    EXPECT_FALSE(Window->TraceTimer().isActive());
    // Stepping back works again once playing has stopped, and goes from 2 to 1.
    Window->Toolbar_Action("Trace_Back")->trigger();
    EXPECT_EQ(d().Laser_Data_Trace_Point, 1);
}

}  // namespace
}  // namespace marvok
