/*
 * Creates, finds and deletes the palette windows by their kind, and keeps the explanation texts in
 * two tables with checked indexes. The numerical input palette has its own window class, while the
 * other kinds share one class and sit in a table indexed by the enum value. Unloading undoes what
 * loading registered with the models before the window is deleted.
 */
#include "numeric_input/ui/marvok_palettes.h"

namespace marvok {

namespace {

std::size_t Slot(Palette_Form form) { return static_cast<std::size_t>(form); }

}  // namespace

// numerical_ is built from options_ and coordinates_, so those two must stay declared before it in
// the class.
Marvok_Palettes::Marvok_Palettes(Definition& d, Services& s)
    : d_(d), s_(s), numerical_(d, s, options_, coordinates_) {}

// The windows go while the models still exist: members are destroyed only after this body, and the
// numerical input window calls its model from its destructor.
Marvok_Palettes::~Marvok_Palettes() {
    for (Palette_Form form : {Palette_Form::Numerical_Input, Palette_Form::Operation_Option, Palette_Form::Coordinates,
                              Palette_Form::Operation_Arrangements}) {
        Unload_Palette(form);
    }
}

Stand_In_Palette_Window* Marvok_Palettes::Stand_In(Palette_Form form) const { return stand_ins_[Slot(form)]; }

void Marvok_Palettes::Load_Palette(Palette_Form form) {
    // Loading a palette that already has a window does nothing, so there is at most one window for
    // each kind.
    if (Palette_Widget(form)) return;
    if (form == Palette_Form::Numerical_Input) {
        // This window registers itself with the model in its constructor, so no Set_Palette_Window
        // call is needed here as it is below.
        numerical_window_ = new Numerical_Input_Window(d_, s_, numerical_, main_window_);
        return;
    }
    auto* window = new Stand_In_Palette_Window(form, main_window_);
    stand_ins_[Slot(form)] = window;
    numerical_.Set_Palette_Window(form, window);
    if (form == Palette_Form::Operation_Option) options_.Set_Window(window);
}

void Marvok_Palettes::Unload_Palette(Palette_Form form) {
    if (form == Palette_Form::Numerical_Input) {
        // Deleting a null pointer does nothing, so unloading twice is harmless. The QPointer turns
        // null with the deletion, which lets a later load create a new window.
        delete numerical_window_.data();
        return;
    }
    if (Stand_In_Palette_Window* window = Stand_In(form)) {
        numerical_.Set_Palette_Window(form, nullptr);
        if (form == Palette_Form::Operation_Option) options_.Set_Window(nullptr);
        delete window;
    }
}

QWidget* Marvok_Palettes::Palette_Widget(Palette_Form form) const {
    if (form == Palette_Form::Numerical_Input) return numerical_window_;
    return Stand_In(form);
}

Tool_Window* Marvok_Palettes::Palette_Tool_Window(Palette_Form form) {
    if (form == Palette_Form::Numerical_Input) return numerical_window_.data();
    return Stand_In(form);
}

// An index below zero or at the count and beyond gives an empty text, the same as an entry that
// was never set.
std::string Marvok_Palettes::Arrangements_Text(Arrangements_Kind kind, int16_t index) const {
    if (kind == Arrangements_Kind::Operation) {
        return index >= 0 && index < Operation_Count ? operation_texts_[static_cast<std::size_t>(index)]
                                                     : std::string();
    }
    return index >= 0 && index < Edit_Kind_Count ? edit_texts_[static_cast<std::size_t>(index)] : std::string();
}

// An index outside the table is dropped silently and changes nothing.
void Marvok_Palettes::Set_Arrangements_Text(Arrangements_Kind kind, int16_t index, const std::string& text) {
    if (kind == Arrangements_Kind::Operation) {
        if (index >= 0 && index < Operation_Count) operation_texts_[static_cast<std::size_t>(index)] = text;
    } else if (index >= 0 && index < Edit_Kind_Count) {
        edit_texts_[static_cast<std::size_t>(index)] = text;
    }
}

}  // namespace marvok
