/*
 * Adds reference lines to a fake job and checks that the places that must agree stay in step: the
 * axis counter, the stored position, the main window's list, the palette's row lists and the undo
 * position. The fixture runs once per axis, and Counter() and Position() pick the fields of the
 * axis under test. A counter holds the highest line index, not the number of lines, so a list has
 * one entry more than its counter.
 */
#include <gtest/gtest.h>

#include "engine/reference_lines/basic_line_addition.h"
#include "engine/edits/undo_ring.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

TEST(BasicLine_Name, NamesTheOriginTheCentreLineAndTheAuxiliaryLines) {
    // An auxiliary line's number is its index less one, because indexes 0 and 1 belong to the
    // origin and the centre line: index 11 gives 補助線10, and index 128 gives 補助線127.
    const std::pair<int16_t, const char*> cases[] = {
        {0, "加工原点"}, {1, "中心線"}, {2, "補助線1"}, {11, "補助線10"}, {128, "補助線127"}};
    for (const auto& [index, name] : cases) EXPECT_EQ(BasicLine_Name(index), name) << index;
}

struct Adding_Lines : ::testing::TestWithParam<Reference_Axis> {
    Test_Env env;
    Definition& d = env.d();
    Reference_Axis axis = GetParam();
    int16_t& Counter() { return axis == Reference_Axis::X ? d.BasicLineX_Counter : d.BasicLineY_Counter; }
    float Position(int k) { return axis == Reference_Axis::X ? d.BasicLine_mm[k].X : d.BasicLine_mm[k].Y; }

    // A new job: origin and centre line on both axes, a fresh ring.
    void SetUp() override {
        env.Parent.SoundOn = false;
        for (Reference_Axis a : {Reference_Axis::X, Reference_Axis::Y}) {
            // The order counts: the first line added to an axis becomes index 0 and the second
            // index 1, though both stand at 0 here.
            Addition_BasicLine(d, env.S, a, 0.0f);
            Addition_BasicLine(d, env.S, a, 0.0f);
        }
        // The ring is started after the fixed lines are in, so the tests begin at position 1 with
        // undo disabled.
        Initialize_Undo_Data(d, env.S);
    }
};

TEST_P(Adding_Lines, TheOriginAndTheCentreLineAreNoUndoStep) {
    EXPECT_EQ(Counter(), 1);
    EXPECT_EQ(env.Parent.Combo_Items[axis], (std::vector<std::string>{"加工原点", "中心線"}));
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, 1);
    EXPECT_EQ(env.Parent.ToolBar_Mask(ToolBar_Group::Undo), 0);
}

TEST_P(Adding_Lines, TheFirstAddedLineIsAuxiliaryLineOneInEveryListAndAnUndoStep) {
    Addition_BasicLine(d, env.S, axis, -42.125f);
    EXPECT_EQ(Counter(), 2);
    EXPECT_EQ(Position(2), -42.125f);
    const std::vector<std::string> names{"加工原点", "中心線", "補助線1"};
    EXPECT_EQ(env.Parent.Combo_Items[axis], names);
    for (int16_t row = 0; row < 4; ++row) EXPECT_EQ((env.Numerical_Input.Lists[{axis, row}]), names) << row;
    // The other axis is untouched.
    const Reference_Axis other = axis == Reference_Axis::X ? Reference_Axis::Y : Reference_Axis::X;
    EXPECT_EQ(env.Parent.Combo_Items[other].size(), 2u);
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, 2);
    EXPECT_EQ(env.Parent.ToolBar_Mask(ToolBar_Group::Undo), ToolBarUndo_Undo_Enabled);
}

TEST_P(Adding_Lines, AFullAxisRefusesTheNextLineWithAWarning) {
    // With the counter at 1, 127 additions bring it to 128, the last index; the lists then hold
    // 129 names, as index 0 counts too.
    for (int i = 0; i < 127; ++i) Addition_BasicLine(d, env.S, axis, static_cast<float>(i));
    ASSERT_EQ(Counter(), 128);
    EXPECT_EQ(env.Parent.Combo_Items[axis].back(), "補助線127");
    const int16_t position = d.Undo_Data_Alocation_Table_Counter;

    env.Messages.Expect("警告");
    Addition_BasicLine(d, env.S, axis, 999.0f);
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    const std::string& text = env.Messages.Shown[0].Text;
    const bool x = axis == Reference_Axis::X;
    EXPECT_NE(text.find(x ? "BasicLineX_Counter >= BasicLine_Counter_Max" : "BasicLineY_Counter >= BasicLine_Counter_Max"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(x ? "Operate_Laser_Data:Addition_BasicLine (01)" : "Operate_Laser_Data:Addition_BasicLine (02)"),
              std::string::npos)
        << text;
    EXPECT_EQ(Counter(), 128);
    EXPECT_EQ(env.Parent.Combo_Items[axis].size(), 129u);
    EXPECT_EQ((env.Numerical_Input.Lists[{axis, 0}].size()), 129u);
    EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, position);
}

INSTANTIATE_TEST_SUITE_P(Axes, Adding_Lines, ::testing::Values(Reference_Axis::X, Reference_Axis::Y),
                         [](const auto& info) { return info.param == Reference_Axis::X ? "X" : "Y"; });

}  // namespace
}  // namespace marvok
