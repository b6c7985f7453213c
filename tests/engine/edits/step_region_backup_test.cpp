#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/edit_test_env.h"
#include "engine/edits/block_edit_support.h"
#include "engine/inserts/step_insertion.h"
#include "engine/edits/step_region_backup.h"

namespace marvok {
namespace {

using testing::Edit_Env;
using testing::P;
using Steps = std::vector<int16_t>;

struct Change_Case {
    const char* Name;
    int16_t Trace;    // steps drawn before the change
    int16_t Removed;  // steps 3.. removed
    int16_t Added;    // new steps stored after step 2
};

class Step_Region_Backup_Restore : public ::testing::TestWithParam<Change_Case> {};

// Region 2..6 of an eight-step job is backed up; steps from 3 on are removed
// and new ones stored in their place, the step before gets a new end, the
// group counter and the selection change. Restoring gives the job back.
TEST_P(Step_Region_Backup_Restore, GivesTheJobBackWhateverTheRegionBecame) {
    const Change_Case& c = GetParam();
    Edit_Env env;
    Definition& d = env.d();
    env.Job(8);
    d.Laser_Data_Trace_Point = c.Trace;
    d.Laser_Data_Target_Point = 4;
    d.Laser_Data_Group_Counter = 3;
    env.Picture.Redraw(d);
    const std::vector<Laser_Data_Type> before(d.Laser_Data.begin(), d.Laser_Data.begin() + 9);

    const Step_Region_Backup backup(d, 2, 6);
    env.Step_Drawing.Draw_Laser_Data(2);  // erased, given a new end, drawn again, as a join does
    env.At(2).End_mm = P(2, 9);
    env.Step_Drawing.Draw_Laser_Data(2);
    Remove_Laser_Data_Block(d, env.S, 3, static_cast<int16_t>(2 + c.Removed));
    for (int k = 0; k < c.Added; ++k) {
        Laser_Data_Type r = testing::Step(Op_Straight_Cut, P(2, 9), P(static_cast<float>(10 + k), 9));
        r.ForwardingSpeed = static_cast<int16_t>(100 + k);
        ASSERT_TRUE(Set_one_Laser_Data(d, env.S, r));
    }
    d.Laser_Data_Group_Counter = 4;
    d.Selected_Flag = true;
    ASSERT_EQ(d.Laser_Data_Counter, 8 - c.Removed + c.Added);

    backup.Restore(d, env.S);

    EXPECT_EQ(std::vector<Laser_Data_Type>(d.Laser_Data.begin(), d.Laser_Data.begin() + 9), before);
    EXPECT_EQ(d.Laser_Data_Counter, 8);
    EXPECT_EQ(d.Laser_Data_Trace_Point, c.Trace);
    EXPECT_EQ(d.Laser_Data_Target_Point, 4);
    EXPECT_EQ(d.Laser_Data_Group_Counter, 3);
    EXPECT_FALSE(d.Selected_Flag);
    // Nothing is left behind the end of the list.
    for (int i = 9; i <= 12; ++i) EXPECT_EQ(env.At(i), Laser_Data_Type{}) << i;
    env.Expect_Consistent();
}

INSTANTIATE_TEST_SUITE_P(Changes, Step_Region_Backup_Restore,
                         ::testing::Values(Change_Case{"Grew", 8, 3, 5}, Change_Case{"SameSize", 8, 3, 3},
                                           Change_Case{"Shrank", 8, 3, 1}, Change_Case{"OnlyRemoved", 8, 1, 0},
                                           Change_Case{"GrewWithUndrawnTail", 6, 2, 4},
                                           Change_Case{"ShrankWithUndrawnTail", 6, 3, 0}),
                         [](const ::testing::TestParamInfo<Change_Case>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace marvok
