/*
 * Checks that the group search returns the first and last step of the unbroken run of equal group
 * numbers around a target, kept within steps 1 to Laser_Data_Counter.
 */
#include <gtest/gtest.h>

#include "engine/group_search.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

struct Search_Case {
    int16_t target, mode, start, end;
};

// Six steps: 1 and 5 alone, 2 to 4 and 6 in group 5.
TEST(Search_Laser_Data_Group_StartEnd_Point_with_AllData, FindsTheRunAroundTheTarget) {
    Test_Env env;
    const int16_t groups[] = {5, 0, 5, 5, 5, 0, 5};  // record 0 too, which never belongs to a run
    for (int i = 0; i <= 6; ++i) env.d().Laser_Data[static_cast<std::size_t>(i)].Group = groups[i];
    env.d().Laser_Data_Counter = 6;
    env.d().Laser_Data[7].Group = 5;  // beyond the last step
    // Target 6 shares group 5 with steps 2 to 4, but step 5 parts them and the count ends at 6, so
    // it stands alone; mode 0 gives just the target, even inside a run.
    const Search_Case cases[] = {
        {6, 1, 6, 6}, {3, 1, 2, 4}, {5, 1, 5, 5}, {2, 1, 2, 4}, {4, 1, 2, 4}, {3, 0, 3, 3}, {1, 1, 1, 1},
    };
    for (const Search_Case& c : cases) {
        // No step is numbered -1, so a result left unwritten fails.
        int16_t start = -1, end = -1;
        Search_Laser_Data_Group_StartEnd_Point_with_AllData(env.d(), env.S, c.target, start, end, c.mode);
        EXPECT_EQ(start, c.start) << "target " << c.target << ", mode " << c.mode;
        EXPECT_EQ(end, c.end) << "target " << c.target << ", mode " << c.mode;
    }
}

TEST(Search_Laser_Data_Group_StartEnd_Point_with_AllData, ARunFromTheFirstToTheLastStep) {
    Test_Env env;
    // Same group as the run, so a search passing step 1 would give start 0.
    env.d().Laser_Data[0].Group = 3;
    for (int i = 1; i <= 4; ++i) env.d().Laser_Data[static_cast<std::size_t>(i)].Group = 3;
    env.d().Laser_Data_Counter = 4;
    env.d().Laser_Data_Trace_Point = 2;  // the whole list counts, drawn or not
    int16_t start = -1, end = -1;
    Search_Laser_Data_Group_StartEnd_Point_with_AllData(env.d(), env.S, 2, start, end, 1);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 4);
}

}  // namespace
}  // namespace marvok
