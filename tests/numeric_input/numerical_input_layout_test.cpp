/*
 * Checks how one 32-bit display code becomes the palette's layout: which controls are shown, where
 * each stands, which are enabled and how high the window is. Shown controls stack downwards from
 * 60 in the order edit frame, operation frame, rows, buttons, and a hidden one takes no space. The
 * table cases compare every position for a given code, while the later tests vary only the
 * enabling bits and the unused ones.
 */
#include <gtest/gtest.h>

#include "numeric_input/numerical_input_layout.h"

namespace marvok {
namespace {

// Rows lists only the shown rows; any row left out is expected hidden. For the first case, the
// operation frame at 60 and rows 0 and 1 follow 660 apart (720, 1380), OK comes at 1380 + 660 + 60
// = 2100, and the height is 2100 + 765 = 2865.
struct Layout_Case {
    const char* Name;
    uint32_t Code;
    int32_t Edit_Top;       // -1: hidden
    int32_t Operation_Top;  // -1: hidden
    std::vector<std::pair<int, int32_t>> Rows;  // the shown rows and their Tops
    int32_t Cancel_Top;     // -1: hidden
    int32_t OK_Top;         // -1: hidden
    int32_t Height;
};

// Turns the table's -1 into a default Stacked_Place, so a hidden control must also have the
// default position, not one left from stacking.
Stacked_Place Place(int32_t top) { return top < 0 ? Stacked_Place{} : Stacked_Place{top, true}; }

class Layout_Table : public ::testing::TestWithParam<Layout_Case> {};

TEST_P(Layout_Table, StacksTheShownControls) {
    const Layout_Case& c = GetParam();
    const Numerical_Input_Layout layout = Lay_Out_Numerical_Input(static_cast<int32_t>(c.Code));
    EXPECT_EQ(layout.FrameEdit, Place(c.Edit_Top));
    EXPECT_EQ(layout.frameOperation, Place(c.Operation_Top));
    // Starts with every row hidden, so a row shown without being listed fails the comparison too.
    std::array<Stacked_Place, Nif_Row_Count> rows{};
    for (const auto& [row, top] : c.Rows) rows[static_cast<std::size_t>(row)] = Place(top);
    EXPECT_EQ(layout.Frame, rows);
    EXPECT_EQ(layout.cmdCancel, Place(c.Cancel_Top));
    EXPECT_EQ(layout.cmdOK, Place(c.OK_Top));
    EXPECT_EQ(layout.Height, c.Height);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, Layout_Table,
    ::testing::Values(
        Layout_Case{"OperationRows0And1AndOK", 0x24000003u, -1, 60, {{0, 720}, {1, 1380}}, -1, 2100, 2865},
        Layout_Case{"EditOperationRows2And4AndOK", 0xA4000014u, 60, 720, {{2, 1380}, {4, 2040}}, -1, 2760, 3525},
        Layout_Case{"NothingShown", 0u, -1, -1, {}, -1, -1, 495},
        // Cancel alone still leaves room for the OK button's height.
        Layout_Case{"CancelAlone", 0x08000000u, -1, -1, {}, 120, -1, 885},
        Layout_Case{"BothButtonsShareALine", 0x0C000001u, -1, -1, {{0, 60}}, 780, 780, 1545},
        Layout_Case{"AllRows", 0x040001FFu, -1, -1,
                    {{0, 60}, {1, 720}, {2, 1380}, {3, 2040}, {4, 2700}, {5, 3360}, {6, 4020}, {7, 4680}, {8, 5340}},
                    -1, 6060, 6825}),
    [](const ::testing::TestParamInfo<Layout_Case>& info) { return std::string(info.param.Name); });

TEST(Layout_Enabling, Bit20GreysRows0To5OnlyAndTheListBitsEnableTheLists) {
    // Only the nine row bits are set. Rows 6 to 8 are enabled even so, as bit 20 does not govern
    // them.
    const Numerical_Input_Layout greyed = Lay_Out_Numerical_Input(0x000001FF);
    for (int i = 0; i < Nif_Row_Count; ++i) EXPECT_EQ(greyed.Row_Enabled[static_cast<std::size_t>(i)], i >= 6) << i;
    EXPECT_FALSE(greyed.ComboEdit_Enabled);
    EXPECT_FALSE(greyed.ComboOperation_Enabled);

    // Adds bit 20 for the rows and bits 28 and 30 for the two lists.
    const Numerical_Input_Layout enabled = Lay_Out_Numerical_Input(0x501001FF);
    for (int i = 0; i < Nif_Row_Count; ++i) EXPECT_TRUE(enabled.Row_Enabled[static_cast<std::size_t>(i)]) << i;
    EXPECT_TRUE(enabled.ComboEdit_Enabled);
    EXPECT_TRUE(enabled.ComboOperation_Enabled);
    // The enabling bits move nothing.
    EXPECT_EQ(enabled.Frame, greyed.Frame);
    EXPECT_EQ(enabled.Height, greyed.Height);
}

TEST(Layout_Enabling, BitsWithoutMeaningChangeNothing) {
    // The added mask covers bits 9 to 19 and 21 to 25, leaving out bit 20, which would enable rows
    // 0 to 5 and make the layouts differ.
    EXPECT_EQ(Lay_Out_Numerical_Input(0x24000003), Lay_Out_Numerical_Input(0x24000003 | 0x03EFFE00));
}

}  // namespace
}  // namespace marvok
