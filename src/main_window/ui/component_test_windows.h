// The debug mode's component test windows: an introduction window and a
// window hosting the stand-in control for each of the five controls, shown
// modally one after another at the screen's top-left corner.
#pragma once

#include <QDialog>

#include <functional>

#include "main_window/start_end/component_tests.h"

class QLabel;
class QPushButton;

namespace marvok {

class Component_Test_Window : public QDialog {
    Q_OBJECT
public:
    // An introduction window (test = false) or the window hosting the control.
    Component_Test_Window(const Component_Test_Texts& texts, bool test, QWidget* parent = nullptr);

    // Places the window at the screen's top-left corner.
    void Form_Load();
    QPushButton* cmdOK() const { return ok_; }
    // The hosted control (nullptr in an introduction window).
    QWidget* Control() const { return control_; }

private:
    QPushButton* ok_;
    QWidget* control_ = nullptr;
};

// Shows the ten windows in order, each through the runner (which shows it
// modally and returns once it has closed; exec() when none is given).
void Run_Component_Test_Windows(const std::function<void(Component_Test_Window&)>& runner = {});

}  // namespace marvok
