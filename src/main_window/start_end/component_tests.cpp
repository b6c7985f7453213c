/*
 * Builds the fixed table of texts for the control tests, one row per tested kind. Component_Tests
 * hands out the table, which Build fills from its stand_ins rows on the first call. Listing lays
 * out a row's text block as a list of lines, with Pad aligning the continuation lines, and Join
 * turns that list into one string.
 */
#include "main_window/start_end/component_tests.h"

#include <QtGlobal>

#include <cstddef>
#include <vector>

namespace marvok {

namespace {

constexpr const char* CRLF = "\r\n";

// One control's stand-in: the class the test window hosts, the library it
// comes from and what that uses, and the module's classes the program uses.
struct Stand_In {
    Tested_Component Component;
    // Goes into both form names: "ToolBar" gives "TestStart_ToolBar_Form" and "Test_ToolBar_Form".
    const char* Name;      // "TabbedDialog"
    const char* Caption;   // the window's caption
    // Can differ from Name: the ScrollBar row is shown as "FlatScrollBar".
    const char* Shown_As;  // the name in the question and the first line
    const char* Class_Name;
    std::vector<const char*> Classes_Used;
};

const char* const Library_Module = "QtWidgets";
const char* const Library_File = "libQt6Widgets.so.6";
const char* const Library_Package = "(Debian)libqt6widgets6";
const std::vector<const char*> Library_Uses{"libQt6Gui.so.6", "libQt6Core.so.6", "libstdc++.so.6"};

std::string Pad(std::size_t count) { return std::string(count, ' '); }

// Puts CR LF only between lines, so the text has no trailing break and an empty entry becomes a
// blank line.
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += CRLF;
        text += lines[i];
    }
    return text;
}

std::string Listing(const Stand_In& c) {
    std::vector<std::string> lines;
    // The class line.
    lines.push_back(std::string("Class ") + c.Class_Name + " : " + Library_Module + "のﾒﾝﾊﾞ");
    lines.emplace_back();
    // The library block, its continuation lines aligned on the colon.
    const std::string library_head = std::string("   Library ") + Library_Module + " ";
    lines.push_back(library_head + ": (LibPath)" + Library_File);
    // The padding counts bytes, which match characters because the head is plain ASCII: "
    // Library QtWidgets " is 3+7+1+9+1 = 21, so the colon comes 22nd on all three lines.
    lines.push_back(Pad(library_head.size()) + ": " + Component_Library_Name());
    lines.push_back(Pad(library_head.size()) + ": " + Library_Package);
    lines.emplace_back();
    // The files the library uses, one a line.
    const std::string use_head = std::string("   [") + Library_File + "]Use : ";
    // Only the first file shares its line with the head; the others are indented by the head's
    // length.
    for (std::size_t i = 0; i < Library_Uses.size(); ++i)
        lines.push_back((i == 0 ? use_head : Pad(use_head.size())) + Library_Uses[i]);
    lines.emplace_back();
    // The module's classes the program uses for this control.
    const std::string control_head = "   [" + Component_Library_Name() + "]Control ";
    for (std::size_t i = 0; i < c.Classes_Used.size(); ++i)
        lines.push_back((i == 0 ? control_head : Pad(control_head.size())) + ": " + c.Classes_Used[i]);
    return Join(lines);
}

std::array<Component_Test_Texts, Tested_Component_Count> Build() {
    // Build pairs these rows with the table by index, so their order is the table's order and
    // there must be at least Tested_Component_Count of them.
    const Stand_In stand_ins[] = {
        {Tested_Component::TabbedDialog, "TabbedDialog", "TabbedDialog Test", "TabbedDialog", "QTabWidget",
         {"QTabWidget", "QTabBar"}},
        {Tested_Component::RichTextBox, "RichTextBox", "RichTextBox Test", "RichTextBox", "QPlainTextEdit",
         {"QPlainTextEdit"}},
        {Tested_Component::ToolBar, "ToolBar", "ToolBar Test", "ToolBar", "QToolBar",
         {"QToolBar", "QToolButton", "QStatusBar", "QProgressBar", "QSlider", "QListWidget", "QComboBox"}},
        {Tested_Component::ScrollBar, "ScrollBar", "FlatScrollBarBar Test", "FlatScrollBar", "QScrollBar",
         {"QScrollBar", "QLineEdit", "QToolButton"}},
        {Tested_Component::CoolBar, "CoolBar", "CoolBar Test", "CoolBar", "QWidget", {"QWidget", "QHBoxLayout"}},
    };
    std::array<Component_Test_Texts, Tested_Component_Count> table;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Stand_In& c = stand_ins[i];
        table[i] = {c.Component,
                    std::string("TestStart_") + c.Name + "_Form",
                    std::string("Test_") + c.Name + "_Form",
                    c.Caption,
                    std::string(c.Shown_As) + "が表示されましたか？",
                    std::string(c.Shown_As) + "のﾃｽﾄを行います" + CRLF + CRLF + Component_Library_Name(),
                    Listing(c)};
    }
    return table;
}

}  // namespace

// QT_VERSION_STR is fixed when the program is compiled, so this names the Qt it was built against,
// even if another release is loaded at run time.
std::string Component_Library_Name() { return std::string("Qt Widgets ") + QT_VERSION_STR; }

const std::array<Component_Test_Texts, Tested_Component_Count>& Component_Tests() {
    // Initialised once, even if threads make the first call together; callers get a reference to
    // this one table, not a copy.
    static const std::array<Component_Test_Texts, Tested_Component_Count> table = Build();
    return table;
}

}  // namespace marvok
