// The explanation palette's window "操作手順": a resizable tool window owned
// by the main window, with a label naming what is explained, a button that
// switches between the operation's and the edit kind's text, and the
// fourteen read-only texts on top of each other, one of them shown.
#pragma once

#include <QWidget>
#include <array>

#include "common/definition.h"
#include "common/ports/services.h"
#include "common/tool_window_switch.h"
#include "numeric_input/numerical_input_form.h"
#include "numeric_input/operation_arrangements_form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace marvok {

class Operation_Arrangements_Window : public QWidget,
                                      public Palette_View,
                                      public Tool_Window,
                                      public Palette_Window_Geometry {
    Q_OBJECT
public:
    // The window starts hidden; the Display menu item's switch shows it.
    Operation_Arrangements_Window(Definition& d, Services& s, Operation_Arrangements_Form& form,
                                  Numerical_Input_Form& palette, QWidget* main_window);
    ~Operation_Arrangements_Window() override;

    // ---- Palette_View -------------------------------------------------------------------
    void Show_Model() override;
    void Place_On_Top(bool on_top) override;
    void Send_Tab() override;

    // ---- Tool_Window: the Display menu item's switch ------------------------------
    void Set_Visible(bool visible) override { setVisible(visible); }
    void Set_OnTop(bool on_top) override { form_.Set_OnTop(on_top); }

    // ---- Palette_Window_Geometry: outer position and size -------------------------------
    float Measure_twip(Form_Measure measure) const override;
    void Set_Measure_twip(Form_Measure measure, float twips) override;

    QLabel* Operation() const { return label_; }
    QPushButton* cmd_arrangements() const { return button_; }
    QPlainTextEdit* operation_arrangements_Text(int k) const { return operation_texts_.at(static_cast<std::size_t>(k)); }
    QPlainTextEdit* edit_arrangements_Text(int k) const { return edit_texts_.at(static_cast<std::size_t>(k)); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The close box only hides the palette.
    void closeEvent(QCloseEvent* event) override;

private:
    void Lay_Out();

    Operation_Arrangements_Form& form_;
    Numerical_Input_Form& palette_;
    QLabel* label_ = nullptr;
    QPushButton* button_ = nullptr;
    std::array<QPlainTextEdit*, Operation_Text_Count> operation_texts_{};
    std::array<QPlainTextEdit*, Edit_Text_Count> edit_texts_{};
};

}  // namespace marvok
