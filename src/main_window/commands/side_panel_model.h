// The side panel's behaviour: the selection range of the chosen edit kind,
// the grid and reference-line display choices, and the reference line of
// numeric input chosen on each axis. The lists themselves are the window's;
// their click handlers run here, whether the operator or code chose.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "common/definition.h"
#include "common/ports/parent_object.h"
#include "common/ports/services.h"

namespace marvok {

class Marvok_Commands;

// A reference line's position as the panel's box shows it and as typed
// texts are compared with it: the shortest text of at most seven
// significant digits, without blanks and without a zero before the point of
// a value below 1 (0.5 gives ".5", -0.5 gives "-.5").
std::string BasicLine_Text(float position_mm);

class Side_Panel_Model {
public:
    Side_Panel_Model(Definition& d, Services& s, Marvok_Commands& commands) : d_(d), s_(s), commands_(commands) {}

    // The caption of labelSelectMethod_Edit changed: the range list shows
    // (and so sets) the range of the edit kind now chosen.
    void labelSelectMethod_Edit_Change();
    // How the window's range list comes to show an index that code set.
    void Set_Range_List_Shows(std::function<void(int16_t)> show) { show_range_ = std::move(show); }
    void ComboSelectMethod_Click(int16_t list_index);
    void ComboDisplayGraphMethod_Click(int16_t list_index);
    void ComboDisplayBasicLineMethod_Click(int16_t list_index);
    // The reference-line list of the axis, at the index the window's list
    // now shows (Parent_Object's ComboBasicLine_ListIndex).
    void ComboBasicLine_Click(Reference_Axis axis);

    // What the range list shows; the window keeps its list on this.
    int16_t ComboSelectMethod_ListIndex() const { return select_method_; }
    // Sets the range list as code does, which runs its click handler.
    void Set_ComboSelectMethod_ListIndex(int16_t index) { ComboSelectMethod_Click(index); }

private:
    int16_t Edit_Kind() const;

    Definition& d_;
    Services& s_;
    Marvok_Commands& commands_;
    int16_t select_method_ = 0;
    std::function<void(int16_t)> show_range_;
};

}  // namespace marvok
