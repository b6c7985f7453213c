/*
 * Checks the debug window that shows one step record and one reference line of the job. The
 * fixture fills three steps and two lines and routes the engine's refresh calls through an adapter
 * to the viewer, so tests can change the data and call Debug_Laser_Data as the engine would. Each
 * number box drives the labels beside it: a changed number is first held to the job's counters,
 * then the record is shown. Closing either discards the form through a deferred delete or keeps it
 * for reopening.
 */
#include "engine/ui/step_debug_viewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <memory>

#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

// The members are destroyed from the last up: adapter, viewer, main window, then the environment
// they work on.
class Step_Debug_Viewer_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Definition& d = env.d();
        d.Laser_Data_Counter = 3;
        for (int16_t i = 1; i <= 3; ++i) {
            d.Laser_Data[i].Operation = 1;
            // Start X is ten times the step number, so a label reading 20 proves that record 2 is
            // shown.
            d.Laser_Data[i].Start_mm = {static_cast<float>(i) * 10.0f, 0.5f};
            d.Laser_Data[i].Group = i;
        }
        d.Laser_Data_Target_Point = 2;
        d.Laser_Data_Trace_Point = 3;
        // The two counters differ so that tests can tell that the line box is held to the greater
        // one, 2.
        d.BasicLineX_Counter = 2;
        d.BasicLineY_Counter = 1;
        // The work size label is expected to read 500, twice the 250 given here.
        d.BasicLine_mm[1] = {250.0f, 250.0f};
        d.BasicLine_mm[2] = {12.0f, 0.0f};
        d.Button_Wave_FileName = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Office97/Tbarctrl.wav";
        main_window = std::make_unique<QWidget>();
        viewer = std::make_unique<Step_Debug_Viewer>(env.d(), env.S, main_window.get());
        port = std::make_unique<Viewer_Port_Adapter>(*viewer);
        env.S.Viewers = port.get();
    }

    void TearDown() override {
        // Deletes a form left open or kept; after a discard Form() is null and this does nothing.
        // Being deleted before its parent, the form is taken out of the main window's children and
        // is not freed twice.
        delete viewer->Form();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A label name that does not exist gives a text no test expects, so the comparison fails
    // instead of crashing. The window must be open.
    QString Text(const char* label) const {
        QLabel* l = viewer->Form()->Value_Label(label);
        return l ? l->text() : QString("<no label>");
    }

    // The reference holds until the form is discarded; a test that closes the window has to ask
    // the viewer for it again.
    Program_Debug& Open() {
        viewer->mnu_Tools_DebugLaserData_Item_Click();
        return *viewer->Form();
    }

    static void Type(QLineEdit* box, QChar c) {
        // The line edit inserts the event's text, so the key code can stay 0.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }

    Test_Env env;
    std::unique_ptr<QWidget> main_window;
    std::unique_ptr<Step_Debug_Viewer> viewer;
    std::unique_ptr<Viewer_Port_Adapter> port;
};

TEST_F(Step_Debug_Viewer_Test, ShowsTheTargetStepAndFollowsEveryChange) {
    Program_Debug& form = Open();
    EXPECT_TRUE(env.d().Program_Debug_Flag);
    EXPECT_TRUE(env.Parent.Menu_Checked(Menu_Item::Tools_DebugLaserData));
    EXPECT_EQ(form.windowTitle(), "Marvok Debug");
    EXPECT_EQ(form.parentWidget(), main_window.get());
    EXPECT_TRUE(form.windowFlags() & Qt::Tool);
    // The leading space belongs to the number the form writes itself on a refresh; a number held
    // to its limit or stepped by the buttons comes without it.
    EXPECT_EQ(form.text_Display_No()->text(), " 2");
    EXPECT_EQ(Text("lab_Start_X"), "20");
    EXPECT_EQ(Text("lab_Group"), "2");
    EXPECT_EQ(form.text_BasicLine_No()->text(), " 0");
    EXPECT_EQ(form.frameBasicLineCoordinates()->title(), "Origin Coordinates");
    EXPECT_EQ(Text("lab_WorkSize_Horizontal"), " 500");

    // The operator chooses another step.
    form.text_Display_No()->setText("1");
    EXPECT_EQ(Text("lab_Start_X"), "10");

    // A change of the data brings the box back to the target step.
    env.d().Laser_Data[2].Start_mm.X = 99.5f;
    env.d().Laser_Data_Counter = 4;
    env.S.Viewers->Debug_Laser_Data();
    EXPECT_EQ(form.text_Display_No()->text(), " 2");
    EXPECT_EQ(Text("lab_Start_X"), "99.5");
    EXPECT_EQ(Text("lab_Laser_Data_Counter_No"), "4");
}

TEST_F(Step_Debug_Viewer_Test, TheRecordBoxTakesAnyTextAndIsHeldToTheCounter) {
    Program_Debug& form = Open();
    QLineEdit* box = form.text_Display_No();
    // Numbers are held between 0 and the counter, 3: 9 becomes 3 and -4 becomes 0. Text that is no
    // number stays as typed and shows record 0, as the empty box does.
    box->setText("9");
    EXPECT_EQ(box->text(), "3");
    EXPECT_EQ(Text("lab_Start_X"), "30");
    box->setText("-4");
    EXPECT_EQ(box->text(), "0");
    box->setText("abc");
    EXPECT_EQ(box->text(), "abc");
    EXPECT_EQ(Text("lab_Operation"), "0");  // record 0
    box->setText("");
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(Text("lab_Start_X"), "0");
}

TEST_F(Step_Debug_Viewer_Test, UpDownStepsTheBoxesWithTheButtonSound) {
    Program_Debug& form = Open();
    // From the target step 2 up to 3, the last one.
    form.UpDownDebugDataNo_Up()->click();
    EXPECT_EQ(form.text_Display_No()->text(), "3");
    EXPECT_EQ(Text("lab_Start_X"), "30");
    form.UpDownDebugDataNo_Up()->click();  // at the counter: stays
    EXPECT_EQ(form.text_Display_No()->text(), "3");
    ASSERT_FALSE(env.Sound.Played.empty());
    EXPECT_EQ(env.Sound.Played.front(), env.d().Button_Wave_FileName);
    EXPECT_EQ(env.Numerical_Input.Calls.back(), "NumericalInputForm_SetAlwaysFocus");

    form.UpDownDebugBasicLineNo_Up()->click();
    form.UpDownDebugBasicLineNo_Up()->click();
    // The box opened at 0, so the clicks give 1, then 2, then no change.
    form.UpDownDebugBasicLineNo_Up()->click();  // the greater counter is 2
    EXPECT_EQ(form.text_BasicLine_No()->text(), "2");
    EXPECT_EQ(form.frameBasicLineCoordinates()->title(), "Assist 1 Coordinates");
    EXPECT_EQ(Text("lab_BasicLine_X"), "12");
}

TEST_F(Step_Debug_Viewer_Test, ATypedCharacterReplacesTheLineBoxText) {
    Program_Debug& form = Open();
    QLineEdit* box = form.text_BasicLine_No();
    box->setFocus();
    // The box held " 0": the typed character takes the place of that text and is not added to it.
    Type(box, '1');
    EXPECT_EQ(box->text(), "1");
    EXPECT_EQ(form.frameBasicLineCoordinates()->title(), "Center Coordinates");
    // Replaces the 1, and 7 is then lowered to 2.
    Type(box, '7');  // above the greater counter
    EXPECT_EQ(box->text(), "2");
    EXPECT_EQ(form.frameBasicLineCoordinates()->title(), "Assist 1 Coordinates");
    // The record box is edited normally.
    form.text_Display_No()->clear();
    // Here the characters add up: 1 and then 0 make 10, which is held to 3. Had the second
    // replaced the first, the box would read 0.
    Type(form.text_Display_No(), '1');
    Type(form.text_Display_No(), '0');
    EXPECT_EQ(form.text_Display_No()->text(), "3");
}

TEST_F(Step_Debug_Viewer_Test, OpensOnceAndClosingStopsTheRefreshes) {
    Program_Debug* first = &Open();
    // Moved off the target step so that a second opening which refreshed the form would show, by
    // putting " 2" back.
    first->text_Display_No()->setText("1");
    viewer->mnu_Tools_DebugLaserData_Item_Click();  // already open: nothing
    EXPECT_EQ(viewer->Form(), first);
    EXPECT_EQ(first->text_Display_No()->text(), "1");

    first->close();
    EXPECT_FALSE(env.d().Program_Debug_Flag);
    EXPECT_FALSE(env.Parent.Menu_Checked(Menu_Item::Tools_DebugLaserData));
    EXPECT_EQ(env.Numerical_Input.Calls.back(), "NumericalInputForm_SetAlwaysFocus");
    // The closed form may still exist here, as its deletion is not delivered until the line after
    // next; refreshes in between must not bring it back.
    env.S.Viewers->Debug_Laser_Data();
    env.S.Viewers->Debug_Laser_Data_Sub();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(viewer->Form(), nullptr);  // positions are not kept: discarded

    Open();
    EXPECT_NE(viewer->Form(), nullptr);
    EXPECT_TRUE(env.d().Program_Debug_Flag);
}

TEST_F(Step_Debug_Viewer_Test, WithKeptPositionsItReopensWhereItWasClosed) {
    env.Parent.SaveFormDisplayPosition = true;
    Program_Debug* form = &Open();
    form->move(150, 90);
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The same form has outlived the delivery of deferred deletes, so it was kept; the test cannot
    // go on without it.
    ASSERT_EQ(viewer->Form(), form);
    // In twips at 15 to a pixel: 2250 from the left and 1350 from the top.
    EXPECT_EQ(env.d().Program_Debug_Position_Left, 150 * 15);
    EXPECT_EQ(env.d().Program_Debug_Position_Top, 90 * 15);
    // Moves the hidden form away, so that finding it at (150, 90) again proves that opening
    // applies the stored position.
    form->move(0, 0);
    Open();
    EXPECT_EQ(viewer->Form(), form);
    EXPECT_EQ(form->pos(), QPoint(150, 90));
}

}  // namespace
}  // namespace marvok
