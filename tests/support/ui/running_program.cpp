#include "support/ui/running_program.h"

#include <QAction>
#include <QCoreApplication>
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

}  // namespace marvok::testing
