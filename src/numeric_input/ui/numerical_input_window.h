// The numerical input palette's window "数値入力": a fixed tool window owned
// by the main window. It shows the palette model and writes what the
// operator picks and types straight into it; every rule lives in the model.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "common/definition.h"
#include "common/ports/services.h"
#include "common/tool_window_switch.h"
#include "numeric_input/numerical_input_form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace marvok {

class Numerical_Input_Window : public QWidget,
                               public Numerical_Input_View,
                               public Tool_Window,
                               public Palette_Window_Geometry {
    Q_OBJECT
public:
    // The window starts hidden; the Display menu item's switch shows it.
    Numerical_Input_Window(Definition& d, Services& s, Numerical_Input_Form& model, QWidget* main_window);
    ~Numerical_Input_Window() override;

    // ---- Numerical_Input_View --------------------------------------------------
    void Show_Model() override;
    void Focus_Box(Reference_Axis axis, int16_t row) override;
    void Take_Focus() override;
    bool Shown_And_Enabled() const override;
    void Place_On_Top(bool on_top) override;
    void Send_Tab() override;

    // ---- Tool_Window: the Display menu item's switch ---------------------------
    void Set_Visible(bool visible) override { setVisible(visible); }
    void Set_OnTop(bool on_top) override { model_.Set_OnTop(on_top); }

    // ---- Palette_Window_Geometry: the window's outer position and size ----------
    // The size follows the layout word; only the position can be set.
    float Measure_twip(Form_Measure measure) const override;
    void Set_Measure_twip(Form_Measure measure, float twips) override;

    // ---- The controls, by their names -----------------------------------------
    QGroupBox* FrameEdit() const { return frame_edit_; }
    QComboBox* ComboEdit() const { return combo_edit_; }
    QGroupBox* frameOperation() const { return frame_operation_; }
    QComboBox* ComboOperation() const { return combo_operation_; }
    QGroupBox* Frame(int row) const { return rows_.at(static_cast<std::size_t>(row)).Frame; }
    QLabel* labX(int row) const { return rows_.at(static_cast<std::size_t>(row)).LabX; }
    QLabel* labY(int row) const { return rows_.at(static_cast<std::size_t>(row)).LabY; }
    QComboBox* X(int row) const { return rows_.at(static_cast<std::size_t>(row)).X; }
    QComboBox* Y(int row) const { return rows_.at(static_cast<std::size_t>(row)).Y; }
    QPushButton* cmdCancel() const { return cmd_cancel_; }
    QPushButton* cmdOK() const { return cmd_ok_; }


protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The close box only hides the palette.
    void closeEvent(QCloseEvent* event) override;
    // A click on the window, a frame or a label (none of which takes the
    // click itself) shows the focus hint.
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Row {
        QGroupBox* Frame = nullptr;
        QLabel* LabX = nullptr;
        QLabel* LabY = nullptr;
        QComboBox* X = nullptr;
        QComboBox* Y = nullptr;
    };
    void Build_Controls();
    QComboBox* Make_Box(QGroupBox* frame, Reference_Axis axis, int16_t row);
    void Show_Box(QComboBox* box, Reference_Axis axis, int16_t row, bool row_enabled);
    QComboBox* Box(Reference_Axis axis, int16_t row) const;
    // The keys and focus of a coordinate box, handed to the model.
    bool Box_Event(QComboBox* box, Reference_Axis axis, int16_t row, QEvent* event);

    Definition& d_;
    Services& s_;
    Numerical_Input_Form& model_;
    QGroupBox* frame_edit_ = nullptr;
    QComboBox* combo_edit_ = nullptr;
    QGroupBox* frame_operation_ = nullptr;
    QComboBox* combo_operation_ = nullptr;
    std::array<Row, Nif_Row_Count> rows_{};
    QPushButton* cmd_cancel_ = nullptr;
    QPushButton* cmd_ok_ = nullptr;
};

}  // namespace marvok
