// The origin dialog's window "加工原点の設定": how the typed values are meant
// (displacement or table coordinates), the two values, and what happens to
// the entered data, over the model. Its option buttons sit in button groups
// whose ids are the array indexes; Enter moves the focus on as Tab does
// while the main window's switch says so.
#pragma once

#include "numeric_input/origin_set_form.h"
#include "options/ui/dialog_widgets.h"
#include "options/ui/settings_dialog_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace marvok {

class Origin_Set_Dialog : public Settings_Dialog_Window {
    Q_OBJECT

public:
    Origin_Set_Dialog(Definition& d, Services& s, Origin_Set_Form_Model& model, QWidget* main_window);

    QLineEdit* XDisplacementCoordinates() const;
    QLineEdit* YDisplacementCoordinates() const;
    Option_Button_Array& optMove() const;
    Option_Button_Array& optDisplacementCoordinates() const;
    QGroupBox* frameMoveSet() const;
    QGroupBox* frameDisplacementCoordinates() const;
    QGroupBox* frameDisplacementCoordinatesSet() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Page;
    Page* page_;
    Origin_Set_Form_Model& model_;
};

}  // namespace marvok
