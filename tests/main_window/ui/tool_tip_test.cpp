/*
 * Exercises the tool tip widget alone, with the mouse replaced by a point the tests can move.
 * Giving the tip a new text makes it read that point and place itself relative to it, so the tests
 * tell a fresh placement from an ignored call by the position and by the number of reads. The tip
 * keeps its last text between calls, so within a test the order of the calls is part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include <QPalette>

#include "main_window/ui/tool_tip.h"

namespace marvok {
namespace {

struct Tool_Tip_Test : ::testing::Test {
    ToolTip tip;
    QPoint pointer{300, 200};
    int pointer_reads = 0;
    // The callback holds the fixture itself, not a copy of the point, so a test that assigns to
    // pointer changes what the next read returns.
    void SetUp() override {
        tip.Set_Pointer_Position([this] {
            ++pointer_reads;
            return pointer;
        });
    }
};

TEST_F(Tool_Tip_Test, LoadsOffTheScreenHiddenWithNoTextInTheToolTipColours) {
    EXPECT_EQ(tip.ShowToolTip(), "");
    EXPECT_TRUE(tip.isHidden());
    EXPECT_EQ(tip.pos(), QPoint(-200, -200));
    EXPECT_EQ(tip.windowType(), Qt::ToolTip);
    EXPECT_TRUE(tip.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(tip.testAttribute(Qt::WA_ShowWithoutActivating));
    const QPalette& colours = tip.labToolTip()->palette();
    EXPECT_EQ(colours.color(QPalette::Window), colours.color(QPalette::ToolTipBase));
    EXPECT_EQ(colours.color(QPalette::WindowText), colours.color(QPalette::ToolTipText));
}

TEST_F(Tool_Tip_Test, ATextShowsJustBelowThePointerAtTheLabelsSize) {
    tip.Set_ShowToolTip("直線切断 (3)");
    EXPECT_EQ(tip.ShowToolTip(), "直線切断 (3)");
    EXPECT_TRUE(tip.isVisible());
    // The pointer's x is kept and 20 is added to its y: 200 + 20 = 220.
    EXPECT_EQ(tip.pos(), QPoint(300, 220));
    EXPECT_EQ(tip.labToolTip()->text(), "直線切断 (3)");
    EXPECT_EQ(tip.labToolTip()->pos(), QPoint(0, 0));
    EXPECT_EQ(tip.size(), tip.labToolTip()->size());
}

TEST_F(Tool_Tip_Test, TheSameTextStaysWhereItFirstAppearedAnotherFollowsThePointer) {
    tip.Set_ShowToolTip("加工原点");
    pointer = {420, 260};
    tip.Set_ShowToolTip("加工原点");
    EXPECT_EQ(tip.pos(), QPoint(300, 220));
    // One read for two calls: the repeated text did not ask for the pointer, so its move to (420,
    // 260) had no effect.
    EXPECT_EQ(pointer_reads, 1);
    tip.Set_ShowToolTip("中心線");
    EXPECT_EQ(tip.pos(), QPoint(420, 280));
}

TEST_F(Tool_Tip_Test, AnEmptyTextHidesItAndWhileEmptyDoesNothingAtAll) {
    tip.Set_ShowToolTip("");
    EXPECT_EQ(pointer_reads, 0);
    EXPECT_EQ(tip.pos(), QPoint(-200, -200));
    tip.Set_ShowToolTip("補助線1");
    tip.Set_ShowToolTip("");
    EXPECT_TRUE(tip.isHidden());
    EXPECT_EQ(tip.ShowToolTip(), "");
    // The same text after an empty one is shown again.
    tip.Set_ShowToolTip("補助線1");
    EXPECT_TRUE(tip.isVisible());
}

TEST_F(Tool_Tip_Test, AnOwnerKeepsItATopToolTipInItsPlace) {
    QWidget main;
    tip.Set_ShowToolTip("加工原点");
    tip.Set_Owner(&main);
    EXPECT_EQ(tip.parentWidget(), &main);
    EXPECT_EQ(tip.windowType(), Qt::ToolTip);
    // Changing a Qt widget's parent hides it and can reset its window type, so type, place and
    // visibility are all checked again afterwards.
    EXPECT_EQ(tip.pos(), QPoint(300, 220));
    EXPECT_TRUE(tip.isVisible());
    tip.Set_Owner(nullptr);
    EXPECT_EQ(tip.parentWidget(), nullptr);
    EXPECT_EQ(tip.windowType(), Qt::ToolTip);
}

}  // namespace
}  // namespace marvok
