// The option, coordinates and explanation palettes as titled, empty tool
// windows: shown and hidden by their Display menu items, placed where the
// settings put them, and hidden (never destroyed) when the operator closes
// them. They stand in until these palettes have their controls.
#pragma once

#include <QWidget>

#include "common/palette_services.h"
#include "common/tool_window_switch.h"
#include "numeric_input/numerical_input_form.h"
#include "numeric_input/operation_option_values.h"

namespace marvok {

// The palette windows' captions.
const char* Palette_Caption(Palette_Form form);

class Stand_In_Palette_Window : public QWidget,
                                public Tool_Window,
                                public Palette_Window_Geometry,
                                public Option_Palette_Window {
    Q_OBJECT
public:
    Stand_In_Palette_Window(Palette_Form form, QWidget* main_window);
    Palette_Form Form() const { return form_; }

    // ---- Tool_Window: the Display menu item's switch ------------------------------
    void Set_Visible(bool visible) override { setVisible(visible); }
    void Set_OnTop(bool on_top) override;

    // ---- Palette_Window_Geometry: the outer position, and the size ---------------------
    float Measure_twip(Form_Measure measure) const override;
    void Set_Measure_twip(Form_Measure measure, float twips) override;

    // ---- Option_Palette_Window: until the frames exist, the operation changes nothing ---
    void Show_Operation(int16_t) override {}
    bool Visible() const override { return isVisible(); }
    void Set_Focus() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Palette_Form form_;
};

}  // namespace marvok
