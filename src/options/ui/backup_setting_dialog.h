// The automatic backup dialog's window: a tick, the interval box with its
// up-down and the minutes label over the model.
#pragma once

#include "options/backup_setting.h"
#include "options/ui/dialog_widgets.h"
#include "options/ui/settings_dialog_window.h"

class QCheckBox;
class QLabel;

namespace marvok {

class BackUp_Setting_Dialog : public Settings_Dialog_Window {
    Q_OBJECT

public:
    BackUp_Setting_Dialog(Definition& d, Services& s, BackUp_Setting_Model& model, QWidget* main_window);

    QCheckBox* chkBackUp() const;
    QLineEdit* text_BackUp_Time() const;
    Up_Down_Box* UpDownBackUpMinute() const;
    QLabel* labBackUpMinute() const;

private:
    class Page;
    Page* page_;
};

}  // namespace marvok
