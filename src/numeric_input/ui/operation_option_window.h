// The option palette's window "加工ｵﾌﾟｼｮﾝ": a fixed tool window owned by the
// main window, one frame per operation with its option lists and feed-speed
// box, only the chosen operation's frame shown. It shows the option values
// and writes the operator's choices straight into them.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "common/definition.h"
#include "common/ports/services.h"
#include "common/tool_window_switch.h"
#include "numeric_input/numerical_input_form.h"
#include "numeric_input/operation_option_form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace marvok {

class Operation_Option_Window : public QWidget,
                                public Option_Palette_Window,
                                public Tool_Window,
                                public Palette_View,
                                public Palette_Window_Geometry {
    Q_OBJECT
public:
    // The window starts hidden; the operation choice and the Display menu
    // item's switch show it. Its position goes to the settings through the
    // numerical input palette.
    Operation_Option_Window(Definition& d, Services& s, Operation_Option_Form& form, Numerical_Input_Form& palette,
                            QWidget* main_window);
    ~Operation_Option_Window() override;

    // ---- Option_Palette_Window ------------------------------------------------------
    void Show_Operation(int16_t operation) override;
    bool Visible() const override { return isVisible(); }
    void Set_Focus() override;
    void Focus_Feed_Speed(int16_t operation) override;
    Tool_Window& Tool() override { return *this; }

    // ---- Tool_Window: the Display menu item's switch ------------------------------
    void Set_Visible(bool visible) override { setVisible(visible); }
    void Set_OnTop(bool on_top) override { form_.Set_OnTop(on_top); }

    // ---- Palette_View -------------------------------------------------------------------
    void Show_Model() override;
    void Place_On_Top(bool on_top) override;
    void Send_Tab() override;

    // ---- Palette_Window_Geometry: the outer position (the size follows the frame) --
    float Measure_twip(Form_Measure measure) const override;
    void Set_Measure_twip(Form_Measure measure, float twips) override;

    // ---- The controls, by their names --------------------------------------------------
    QGroupBox* frameOption(int operation) const { return frames_.at(static_cast<std::size_t>(operation)); }
    QLabel* LabOption(int row) const { return labels_.at(static_cast<std::size_t>(row)); }
    QComboBox* ComboOption(int row) const { return lists_.at(static_cast<std::size_t>(row)); }
    QLineEdit* TextForwardingSpeed(int operation) const { return feeds_.at(static_cast<std::size_t>(operation)); }
    QLabel* labForwardingSpeed(int operation) const { return feed_labels_.at(static_cast<std::size_t>(operation)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The close box only hides the palette.
    void closeEvent(QCloseEvent* event) override;
    // A click on the window, a frame or a caption shows the focus hint.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Build_Controls();

    Definition& d_;
    Services& s_;
    Operation_Option_Form& form_;
    Numerical_Input_Form& palette_;
    std::array<QGroupBox*, Option_Operation_Count> frames_{};
    std::array<QLabel*, Option_Row_Count> labels_{};
    std::array<QComboBox*, Option_Row_Count> lists_{};
    std::array<QLineEdit*, Option_Operation_Count> feeds_{};
    std::array<QLabel*, Option_Operation_Count> feed_labels_{};
};

}  // namespace marvok
