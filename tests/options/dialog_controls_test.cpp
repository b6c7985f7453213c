#include <gtest/gtest.h>

#include <string>

#include "options/dialog_controls.h"

namespace marvok {
namespace {

struct Multi_Line_Case {
    const char* Name;
    const char* Memory;  // as memory keeps it
    const char* Box;     // as the box shows it
    const char* Back;    // the box's text as memory takes it back
};

class Multi_Line : public ::testing::TestWithParam<Multi_Line_Case> {};

TEST_P(Multi_Line, ShowsLFAndGivesBackCRLF) {
    const Multi_Line_Case& c = GetParam();
    EXPECT_EQ(Multi_Line_Box_Text(c.Memory), c.Box);
    EXPECT_EQ(Multi_Line_Memory_Text(c.Box), c.Back);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Multi_Line,
    ::testing::Values(Multi_Line_Case{"Empty", "", "", ""},
                      Multi_Line_Case{"OneLine", "M66;", "M66;", "M66;"},
                      Multi_Line_Case{"NoBreakAfterTheLast", "M66;\r\nG90;", "M66;\nG90;", "M66;\r\nG90;"},
                      Multi_Line_Case{"EmptyLines", "\r\nA\r\n\r\n", "\nA\n\n", "\r\nA\r\n\r\n"},
                      // A bare LF in memory is shown as a break and comes back as CR LF.
                      Multi_Line_Case{"BareLF", "A\nB", "A\nB", "A\r\nB"},
                      // A CR without LF is no break: it stays, also before a break.
                      Multi_Line_Case{"BareCR", "A\rB", "A\rB", "A\rB"},
                      Multi_Line_Case{"CRBeforeABreak", "A\r\r\nB", "A\r\nB", "A\r\r\nB"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace marvok
