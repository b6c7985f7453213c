// The debug mode's component tests: for each of the five kinds of control the
// program depends on, an introduction window and a window hosting the control
// that stands in for it here, shown one after another. This holds their
// order, captions, questions and the listings of what stands in for each.
#pragma once

#include <array>
#include <string>

namespace marvok {

enum class Tested_Component { TabbedDialog, RichTextBox, ToolBar, ScrollBar, CoolBar };
inline constexpr int Tested_Component_Count = 5;

struct Component_Test_Texts {
    Tested_Component Component;
    std::string Start_Form_Name;  // "TestStart_TabbedDialog_Form"
    std::string Test_Form_Name;   // "Test_TabbedDialog_Form"
    std::string Caption;          // both windows: "TabbedDialog Test"
    std::string Question;         // the test window's LabTest
    std::string Title;            // the introduction window's LabObjectTitle
    std::string Listing;          // LabObject of both windows, lines joined by CR LF
};

// The five controls in the order they are shown.
const std::array<Component_Test_Texts, Tested_Component_Count>& Component_Tests();

// The full name of the library the stand-in comes from ("Qt Widgets 6.4.2").
std::string Component_Library_Name();

}  // namespace marvok
