/*
 * Checks that the platform layer reports at least one screen with a positive area in twips, and
 * gives fixed answers about system family and build.
 */
#include <gtest/gtest.h>

#include "platform/qt_platform_info.h"

namespace marvok {
namespace {

TEST(Qt_Platform_Info, GivesEveryScreensUsableAreaInTwips) {
    Qt_Platform_Info info;
    const auto areas = info.Available_Screen_Areas();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(areas.empty());
    for (const Screen_Area_twip& a : areas) {
        EXPECT_GT(a.Width, 0);
        EXPECT_GT(a.Height, 0);
        // Whole pixels of 15 twips.
        EXPECT_EQ(static_cast<long>(a.Width) % 15, 0);
    }
    EXPECT_FALSE(info.Windows9x_Family());
    EXPECT_TRUE(info.Built_Program());
}

}  // namespace
}  // namespace marvok
