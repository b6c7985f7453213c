#include "numeric_input/ui/marvok_palettes.h"

#include "numeric_input/ui/coordinates_window.h"
#include "numeric_input/ui/numerical_input_window.h"
#include "numeric_input/ui/operation_arrangements_window.h"
#include "numeric_input/ui/operation_option_window.h"

namespace marvok {

Marvok_Palettes::Marvok_Palettes(Definition& d, Services& s)
    : d_(d),
      s_(s),
      numerical_(d, s, options_, coordinates_),
      option_form_(d, s, options_),
      coordinates_form_(d, s, coordinates_),
      arrangements_form_(d, s, numerical_) {
    numerical_.Set_Arrangements(&arrangements_form_);
}

Marvok_Palettes::~Marvok_Palettes() {
    for (Palette_Form form : {Palette_Form::Numerical_Input, Palette_Form::Operation_Option, Palette_Form::Coordinates,
                              Palette_Form::Operation_Arrangements}) {
        Unload_Palette(form);
    }
    numerical_.Set_Arrangements(nullptr);
}

void Marvok_Palettes::Load_Palette(Palette_Form form) {
    if (Palette_Widget(form)) return;
    switch (form) {
    case Palette_Form::Numerical_Input:
        numerical_window_ = new Numerical_Input_Window(d_, s_, numerical_, main_window_);
        break;
    case Palette_Form::Operation_Option:
        option_window_ = new Operation_Option_Window(d_, s_, option_form_, numerical_, main_window_);
        break;
    case Palette_Form::Coordinates:
        coordinates_window_ = new Coordinates_Window(d_, s_, coordinates_form_, numerical_, main_window_);
        break;
    case Palette_Form::Operation_Arrangements:
        arrangements_window_ = new Operation_Arrangements_Window(d_, s_, arrangements_form_, numerical_, main_window_);
        break;
    }
}

void Marvok_Palettes::Unload_Palette(Palette_Form form) {
    // Each window takes itself off its model when it goes.
    switch (form) {
    case Palette_Form::Numerical_Input: delete numerical_window_.data(); break;
    case Palette_Form::Operation_Option: delete option_window_.data(); break;
    case Palette_Form::Coordinates: delete coordinates_window_.data(); break;
    case Palette_Form::Operation_Arrangements: delete arrangements_window_.data(); break;
    }
}

QWidget* Marvok_Palettes::Palette_Widget(Palette_Form form) const {
    switch (form) {
    case Palette_Form::Numerical_Input: return numerical_window_.data();
    case Palette_Form::Operation_Option: return option_window_.data();
    case Palette_Form::Coordinates: return coordinates_window_.data();
    case Palette_Form::Operation_Arrangements: return arrangements_window_.data();
    }
    return nullptr;
}

Tool_Window* Marvok_Palettes::Palette_Tool_Window(Palette_Form form) {
    switch (form) {
    case Palette_Form::Numerical_Input: return numerical_window_.data();
    case Palette_Form::Operation_Option: return option_window_.data();
    case Palette_Form::Coordinates: return coordinates_window_.data();
    case Palette_Form::Operation_Arrangements: return arrangements_window_.data();
    }
    return nullptr;
}

std::string Marvok_Palettes::Arrangements_Text(Arrangements_Kind kind, int16_t index) const {
    return kind == Arrangements_Kind::Operation ? arrangements_form_.operation_arrangements_Text(index)
                                                : arrangements_form_.edit_arrangements_Text(index);
}

void Marvok_Palettes::Set_Arrangements_Text(Arrangements_Kind kind, int16_t index, const std::string& text) {
    if (kind == Arrangements_Kind::Operation) arrangements_form_.Set_operation_arrangements_Text(index, text);
    else arrangements_form_.Set_edit_arrangements_Text(index, text);
}

}  // namespace marvok
