// The four palettes of the program: the numerical input palette (its model
// is the palettes' service for the whole program, and it keeps the option
// and coordinates palettes' values), the option palette, the coordinates
// palette and the explanation palette. The models live as long as the
// program; the main window loads, owns and unloads the windows through
// Palette_Windows. The explanation texts start-up reads go to the
// explanation palette's model.
#pragma once

#include <QPointer>
#include <QWidget>

#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "common/ui/palette_windows.h"
#include "numeric_input/coordinates_form_texts.h"
#include "numeric_input/numerical_input_form.h"
#include "numeric_input/operation_option_values.h"
#include "numeric_input/coordinates_form.h"
#include "numeric_input/operation_arrangements_form.h"
#include "numeric_input/operation_option_form.h"

namespace marvok {

class Coordinates_Window;
class Numerical_Input_Window;
class Operation_Arrangements_Window;
class Operation_Option_Window;

class Marvok_Palettes : public Palette_Windows, public Operation_Arrangements_Texts {
public:
    Marvok_Palettes(Definition& d, Services& s);
    ~Marvok_Palettes() override;

    // The palettes' service (Services::Numerical_Input).
    Numerical_Input_Form& Numerical_Input() { return numerical_; }
    Operation_Option_Values& Options() { return options_; }
    Coordinates_Form_Texts& Coordinates() { return coordinates_; }
    Operation_Option_Form& Option_Form() { return option_form_; }
    Coordinates_Form& Coordinates_Palette() { return coordinates_form_; }
    Operation_Arrangements_Form& Arrangements() { return arrangements_form_; }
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
    Definition& d_;
    Services& s_;
    Operation_Option_Values options_;
    Coordinates_Form_Texts coordinates_;
    Numerical_Input_Form numerical_;
    Operation_Option_Form option_form_;
    Coordinates_Form coordinates_form_;
    Operation_Arrangements_Form arrangements_form_;
    QPointer<QWidget> main_window_;
    QPointer<Numerical_Input_Window> numerical_window_;
    QPointer<Operation_Option_Window> option_window_;
    QPointer<Coordinates_Window> coordinates_window_;
    QPointer<Operation_Arrangements_Window> arrangements_window_;
};

}  // namespace marvok
