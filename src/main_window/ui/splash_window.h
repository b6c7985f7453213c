// The splash window `Splash`: the program's name and version, the stage
// the start-up is in with its progress, and the S-key hint. It shows its
// model (Splash_Form) and runs the model's timer.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

#include "common/definition.h"
#include "common/ports/services.h"
#include "main_window/start_end/splash_form.h"

class QLabel;
class QProgressBar;

namespace marvok {

class Component_Test_Window;

class Splash_Window : public QWidget, public Splash_View {
    Q_OBJECT
public:
    Splash_Window(Definition& d, Services& s);

    Splash_Form& Form() { return form_; }
    // Creates the main window and shows it: what the timer's tick does.
    void Set_Main_Window_Factory(std::function<void()> factory) { factory_ = std::move(factory); }

    // ---- Splash_View ------------------------------------------------------------------
    void Show_Model() override;
    void Repaint_Process() override;
    void Set_Wait_Cursor() override;
    void Centre_On_Screen() override;
    void Arm_Timer(int interval_ms) override;
    void Stop_Timer() override;
    void Run_Component_Tests() override;
    // Shows each component test window modally; tests drive them instead.
    std::function<void(Component_Test_Window&)> Component_Test_Runner;
    void Show_Load_Warning(Marvok_Load_Warning& warning) override;
    void Show_Main_Window() override;

    // ---- The controls, by their names -------------------------------------------------
    QLabel* labSplashProcess() const { return lab_process_; }
    QLabel* lab_Version() const { return lab_version_; }
    QLabel* lab_Reg_Get_Skip() const { return lab_skip_; }
    QProgressBar* SplashProgressBar() const { return progress_; }
    QTimer& SplashTimer() { return timer_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Splash_Form form_;
    std::function<void()> factory_;
    QTimer timer_;
    QLabel* lab_process_;
    QLabel* lab_version_;
    QLabel* lab_skip_;
    QProgressBar* progress_;
};

}  // namespace marvok
