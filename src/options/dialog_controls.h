// Rows of the controls the settings pages are made of: a check box standing
// for one Boolean setting, and the rule of an up-down beside a text box.
#pragma once

#include <functional>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// A check box for one Boolean setting: ticked means True.
struct Check_Box_Row {
    std::string Name;      // the control, "check_ShowHint_Support"
    std::string Caption;
    std::string Tool_Tip;  // empty: none
    std::function<bool(const Definition&, const Services&)> Read;
    std::function<void(Definition&, Services&, bool)> Write;
    // What "既定値" puts into the box.
    std::function<bool(Definition&, Services&)> Default;
};

// The range of an up-down control.
struct Up_Down_Range {
    int Min = 0;
    int Max = 0;
};

// The text after an arrow of the up-down: the whole number the text begins
// with (none counts as 0) moved by `step`, kept within the range.
std::string Up_Down_Step(const std::string& text, int step, const Up_Down_Range& range);

// ---- Multi-line text boxes ----------------------------------------------------------
// Memory keeps the lines of a multi-line text joined by CR LF; the box
// shows them joined by LF. The text as the box shows it: every CR LF an LF.
std::string Multi_Line_Box_Text(const std::string& memory_text);
// The box's text as memory keeps it: every LF becomes CR LF, so that a text
// shown and taken back unchanged is the text memory held.
std::string Multi_Line_Memory_Text(const std::string& box_text);

}  // namespace marvok
