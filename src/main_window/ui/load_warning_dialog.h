// The load warning `Marvok_Load_Warning`, shown at start on the Windows 9x
// family: start or do not start, and whether to show it again.
#pragma once

#include <QDialog>

#include "main_window/start_end/splash_form.h"

class QCheckBox;
class QPushButton;

namespace marvok {

class Load_Warning_Dialog : public QDialog {
    Q_OBJECT
public:
    Load_Warning_Dialog(Marvok_Load_Warning& warning, QWidget* parent = nullptr);

    QCheckBox* check_Marvok_Load_Warning() const { return check_; }
    QPushButton* cmd_Load() const { return load_; }
    QPushButton* cmd_Exit() const { return exit_; }

private:
    Marvok_Load_Warning& warning_;
    QCheckBox* check_;
    QPushButton* load_;
    QPushButton* exit_;
};

}  // namespace marvok
