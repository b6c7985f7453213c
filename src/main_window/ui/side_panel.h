// The side panel beside the work area: the selection range, the display
// choices (grid and reference lines) and the reference lines of numeric
// input for each axis. Its controls carry their program names; their
// handlers come with the panel's behaviour.
#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolBar;

namespace marvok {

class Side_Panel : public QWidget {
    Q_OBJECT
public:
    explicit Side_Panel(QWidget* parent = nullptr);

    // A list by its name ("ComboSelectMethod", "ComboDisplayGraphMethod",
    // "ComboDisplayBasicLineMethod", "ComboBasicLineX", "ComboBasicLineY"),
    // or nullptr.
    QComboBox* List(const QString& name) const;
    QLineEdit* TextBasicLineX() const { return text_x_; }
    QLineEdit* TextBasicLineY() const { return text_y_; }
    QToolBar* BasicLineXToolbar() const { return toolbar_x_; }
    QToolBar* BasicLineYToolbar() const { return toolbar_y_; }
    QLabel* labelSelectMethod_Edit() const { return label_edit_; }

private:
    QGroupBox* Axis_Frame(const QString& axis, QLineEdit*& text, QToolBar*& toolbar);

    QLabel* label_edit_ = nullptr;
    QLineEdit* text_x_ = nullptr;
    QLineEdit* text_y_ = nullptr;
    QToolBar* toolbar_x_ = nullptr;
    QToolBar* toolbar_y_ = nullptr;
};

}  // namespace marvok
