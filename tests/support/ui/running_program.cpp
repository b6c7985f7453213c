#include "support/ui/running_program.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QEvent>

#include <gtest/gtest.h>

#include "main_window/ui/marvok_window.h"
#include "main_window/ui/splash_window.h"
#include "numeric_input/ui/marvok_palettes.h"
#include "numeric_input/ui/numerical_input_window.h"
#include "numeric_input/ui/operation_option_window.h"

namespace marvok::testing {

std::string Build_Platform_Info::Share_Folder() const { return MARVOK_TEST_SHARE_DIR; }

Running_Program::Running_Program() {
    qputenv("MARVOK_HOME", Home.path().toUtf8());
    Ports.Messages = &Messages;
    Ports.Program_End = &Program_End;
    Ports.Platform_Info = &Platform_Info;
    Ports.Sound = &Sound;
    Ports.File_Chooser = &Chooser;
    Make_Application();
}

Running_Program::~Running_Program() {
    Window = nullptr;
    App.reset();
    qunsetenv("MARVOK_HOME");
}

void Running_Program::Make_Application() {
    App = std::make_unique<Marvok_Application>(Ports);
    App->S().Make_Sure = &Make_Sure;
}

void Running_Program::Start() {
    App->Start();
    Splash_Window* splash = App->Splash();
    ASSERT_NE(splash, nullptr) << "the start stopped before the splash";
    splash->SplashTimer().stop();
    splash->Form().SplashTimer_Timer();
    Window = App->Main_Window();
    ASSERT_NE(Window, nullptr) << "the splash did not go on to the main window";
    // The splash deletes itself later; let it go now, as the event loop would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Running_Program::Exit() {
    ASSERT_NE(Window, nullptr);
    EXPECT_THROW(Window->Close_Request(), Program_Ended);
}

void Running_Program::Restart() {
    Window = nullptr;
    App.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Make_Application();
    Start();
}

Numerical_Input_Window* Running_Program::Numerical() {
    return qobject_cast<Numerical_Input_Window*>(Palettes().Palette_Widget(Palette_Form::Numerical_Input));
}

Operation_Option_Window* Running_Program::Options() {
    return qobject_cast<Operation_Option_Window*>(Palettes().Palette_Widget(Palette_Form::Operation_Option));
}

void Running_Program::Click(const std::string& key) {
    ASSERT_NE(Window, nullptr);
    QAction* action = Window->Menu_Action(key);
    ASSERT_NE(action, nullptr) << key;
    action->trigger();
}

void Running_Program::Keys(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, c.toLatin1());
        } else {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &release);
        }
    }
}

void Running_Program::Choose(QComboBox* list, int index) {
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->currentIndex(), index);
}

void Running_Program::Type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    Keys(box, text);
    ASSERT_EQ(box->text(), text);
}

void Running_Program::Type(int row, const QString& x, const QString& y) {
    Type(Numerical()->X(row)->lineEdit(), x);
    if (!y.isNull()) Type(Numerical()->Y(row)->lineEdit(), y);
}

void Running_Program::Operation(int16_t operation) { Choose(Numerical()->ComboOperation(), operation); }

QPoint Running_Program::Picture_Twips(float x_mm, float y_mm) {
    return {static_cast<int>((d().Origin_mm.X + x_mm) * d().Twip_per_mm),
            static_cast<int>(Window->Picture_Height_twip() - (d().Origin_mm.Y + y_mm) * d().Twip_per_mm)};
}

void Running_Program::Two_Steps() {
    Laser_Data_Type& move = d().Laser_Data[1];
    move.Operation = move.Sub_Operation.Sub_Operation_Code = Op_Straight_Move;
    move.Start_mm = {0, 0};
    move.End_mm = {20, 10};
    Laser_Data_Type& cut = d().Laser_Data[2];
    cut.Operation = cut.Sub_Operation.Sub_Operation_Code = Op_Straight_Cut;
    cut.Start_mm = {20, 10};
    cut.End_mm = {70, 10};
    d().Laser_Data_Counter = d().Laser_Data_Trace_Point = d().Laser_Data_Target_Point = 2;
    Window->Form_Resize();
    Window->Display_ToolBar();
}

}  // namespace marvok::testing
