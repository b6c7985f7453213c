// The four palettes of the program: the numerical input palette (its model
// is the palettes' service for the whole program, and it keeps the option
// and coordinates palettes' values) and, until they have their controls,
// the option, coordinates and explanation palettes as empty windows. The
// main window loads, owns and unloads the windows through Palette_Windows;
// the explanation texts are kept here for the explanation palette.
#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <string>

#include "common/definition.h"
#include "common/services.h"
#include "common/ui/palette_windows.h"
#include "numeric_input/coordinates_form_texts.h"
#include "numeric_input/numerical_input_form.h"
#include "numeric_input/operation_option_values.h"
#include "numeric_input/ui/numerical_input_window.h"
#include "numeric_input/ui/stand_in_palettes.h"

namespace marvok {

class Marvok_Palettes : public Palette_Windows, public Operation_Arrangements_Texts {
public:
    Marvok_Palettes(Definition& d, Services& s);
    ~Marvok_Palettes() override;

    // The palettes' service (Services::Numerical_Input).
    Numerical_Input_Form& Numerical_Input() { return numerical_; }
    Operation_Option_Values& Options() { return options_; }
    Coordinates_Form_Texts& Coordinates() { return coordinates_; }
    // The window the palettes belong to; loading gives it to them.
    void Set_Main_Window(QWidget* main_window) { main_window_ = main_window; }

    // ---- Palette_Windows -----------------------------------------------------------
    void Load_Palette(Palette_Form form) override;
    void Unload_Palette(Palette_Form form) override;
    QWidget* Palette_Widget(Palette_Form form) const override;
    Tool_Window* Palette_Tool_Window(Palette_Form form) override;

    // ---- Operation_Arrangements_Texts ------------------------------------------------
    std::string Arrangements_Text(Arrangements_Kind kind, int16_t index) const override;
    void Set_Arrangements_Text(Arrangements_Kind kind, int16_t index, const std::string& text) override;

private:
    Stand_In_Palette_Window* Stand_In(Palette_Form form) const;

    Definition& d_;
    Services& s_;
    Operation_Option_Values options_;
    Coordinates_Form_Texts coordinates_;
    Numerical_Input_Form numerical_;
    QPointer<QWidget> main_window_;
    QPointer<Numerical_Input_Window> numerical_window_;
    // The option, coordinates and explanation palettes, by Palette_Form.
    std::array<QPointer<Stand_In_Palette_Window>, 4> stand_ins_{};
    std::array<std::string, Operation_Count> operation_texts_{};
    std::array<std::string, Edit_Kind_Count> edit_texts_{};
};

}  // namespace marvok
