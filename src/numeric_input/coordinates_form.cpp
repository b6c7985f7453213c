#include "numeric_input/coordinates_form.h"

#include "common/logs/management_log.h"

namespace marvok {

Coordinates_Form::Coordinates_Form(Definition& d, Services& s, Coordinates_Form_Texts& texts)
    : d_(d), s_(s), texts_(texts), display_item_(s, Menu_Item::Display_Coordinates) {}

void Coordinates_Form::Form_Unload(Tool_Window& window) {
    Trace_Scope trace(d_, s_, "coordinates_form:Form_Unload", [] { return std::string("Cancel = 0"); });
    Hide_Palette_On_Close(d_, s_, display_item_, window);
    Focus_After_Palette_Close(d_, s_);
}

}  // namespace marvok
