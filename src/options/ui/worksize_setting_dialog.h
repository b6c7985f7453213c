// The work size dialog's window: the message, the slider and the size label
// over the model.
#pragma once

#include "options/worksize_setting.h"
#include "options/ui/settings_dialog_window.h"

class QLabel;
class QSlider;

namespace marvok {

class WorkSize_Setting_Dialog : public Settings_Dialog_Window {
    Q_OBJECT

public:
    WorkSize_Setting_Dialog(Definition& d, Services& s, WorkSize_Setting_Model& model, QWidget* main_window);

    QSlider* sliderWorkSize() const;
    QLabel* labWorkSize_Value() const;
    QLabel* labWorkSize_Setting_mm() const;
    QLabel* labWorkSize_Setting1() const;

private:
    class Page;
    Page* page_;
};

}  // namespace marvok
