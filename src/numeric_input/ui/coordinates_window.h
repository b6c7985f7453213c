// The coordinates palette's window "座標": a small fixed tool window owned by
// the main window with four read-only boxes, the laser position and the
// pointer position in millimetres.
#pragma once

#include <QWidget>

#include "common/definition.h"
#include "common/ports/services.h"
#include "common/tool_window_switch.h"
#include "numeric_input/coordinates_form.h"
#include "numeric_input/numerical_input_form.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace marvok {

class Coordinates_Window : public QWidget, public Tool_Window, public Palette_Window_Geometry {
    Q_OBJECT
public:
    // The window starts hidden; the Display menu item's switch shows it.
    Coordinates_Window(Definition& d, Services& s, Coordinates_Form& form, Numerical_Input_Form& palette,
                       QWidget* main_window);
    ~Coordinates_Window() override;

    // ---- Tool_Window: shown or hidden, top or bottom; nothing more -----------------
    void Set_Visible(bool visible) override { setVisible(visible); }
    void Set_OnTop(bool on_top) override;

    // ---- Palette_Window_Geometry: the outer position -----------------------------------
    float Measure_twip(Form_Measure measure) const override;
    void Set_Measure_twip(Form_Measure measure, float twips) override;

    void Show_Texts();

    QGroupBox* frameLaserPosition() const { return frame_laser_; }
    QGroupBox* frameMousePointer() const { return frame_pointer_; }
    QLineEdit* XLaserPosition() const { return x_laser_; }
    QLineEdit* YLaserPosition() const { return y_laser_; }
    QLineEdit* XMousePointer() const { return x_pointer_; }
    QLineEdit* YMousePointer() const { return y_pointer_; }

protected:
    // The close box only hides the palette.
    void closeEvent(QCloseEvent* event) override;

private:
    Coordinates_Form& form_;
    Numerical_Input_Form& palette_;
    QGroupBox* frame_laser_ = nullptr;
    QGroupBox* frame_pointer_ = nullptr;
    QLineEdit* x_laser_ = nullptr;
    QLineEdit* y_laser_ = nullptr;
    QLineEdit* x_pointer_ = nullptr;
    QLineEdit* y_pointer_ = nullptr;
};

}  // namespace marvok
