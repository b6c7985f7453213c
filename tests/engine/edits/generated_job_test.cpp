// The generated jobs that the benchmarks and the fuzz seeds use: the size
// asked for, the same job for the same seed, every point on the work area,
// groups that reach their defining step, and every stored block reading back
// to its own step.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_modal_scan.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/inserts/step_insertion.h"
#include "engine/nc_test_env.h"
#include "support/job_generator.h"

namespace marvok {
namespace {

using testing::Generate_Job;
using testing::NC_Env;

TEST(Generated_Job, HasTheStepsAskedForAndRepeatsForItsSeed) {
    NC_Env a, b;
    for (int16_t steps : {1, 7, 300, 3000}) {
        Generate_Job(a.d(), a.S, steps, 13);
        Generate_Job(b.d(), b.S, steps, 13);
        EXPECT_EQ(a.d().Laser_Data_Counter, steps);
        EXPECT_EQ(a.d().Laser_Data_Target_Point, steps);
        EXPECT_EQ(a.d().Laser_Data_Trace_Point, steps);
        EXPECT_EQ(a.d().Laser_Data, b.d().Laser_Data) << steps;
        EXPECT_EQ(a.d().BasicLine_mm, b.d().BasicLine_mm);
    }
    Generate_Job(b.d(), b.S, 3000, 14);
    EXPECT_NE(a.d().Laser_Data, b.d().Laser_Data);
    EXPECT_EQ(a.d().BasicLineX_Counter, 12);
    EXPECT_EQ(a.d().BasicLineY_Counter, 12);
    EXPECT_TRUE(a.Messages.Shown.empty());
}

TEST(Generated_Job, HoldsEveryKindOfStepOnTheWorkArea) {
    NC_Env env;
    Definition& d = env.d();
    Generate_Job(d, env.S, 3000, 13);
    std::map<int16_t, int> operations;
    int groups = 0, long_holes = 0;
    for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) {
        const Laser_Data_Type& r = d.Laser_Data[static_cast<std::size_t>(i)];
        ++operations[r.Operation];
        EXPECT_EQ(r.CodeDirectInput, r.Operation == Op_Code_Direct) << i;
        EXPECT_EQ(r.ReferenceDirectInput, r.Operation == Op_Reference) << i;
        // A continuous path: every step starts where the one before ends.
        EXPECT_EQ(r.Start_mm, d.Laser_Data[static_cast<std::size_t>(i - 1)].End_mm) << i;
        for (const Coordinates_Type& p : {r.Start_mm, r.End_mm})
            EXPECT_TRUE(Check_Data_On_Work(d, env.S, p.X, p.Y)) << i;
        if (r.Operation == Op_Circle || r.Operation == Op_Circle_Cut) {
            EXPECT_TRUE(Check_Data_On_Work(d, env.S, r.Center_mm.X - r.Radius_mm, r.Center_mm.Y - r.Radius_mm)) << i;
            EXPECT_TRUE(Check_Data_On_Work(d, env.S, r.Center_mm.X + r.Radius_mm, r.Center_mm.Y + r.Radius_mm)) << i;
        }
        if (r.Group == 0) {
            EXPECT_EQ(r.Sub_Operation.Displacement_Pointer, 0) << i;
            continue;
        }
        // Index plus pointer is the group's defining step, inside the group.
        const int defining = i + r.Sub_Operation.Displacement_Pointer;
        ASSERT_GE(defining, 1);
        ASSERT_LE(defining, d.Laser_Data_Counter);
        const Laser_Data_Type& first = d.Laser_Data[static_cast<std::size_t>(defining)];
        EXPECT_EQ(first.Group, r.Group) << i;
        EXPECT_EQ(first.Sub_Operation.Displacement_Pointer, 0) << i;
        if (r.Group != d.Laser_Data[static_cast<std::size_t>(i - 1)].Group) {
            ++groups;
            long_holes += r.Sub_Operation.Sub_Operation_Code == Op_Long_Hole ? 1 : 0;
        }
    }
    for (int16_t op : {Op_Straight_Move, Op_Straight_Cut, Op_Circle, Op_Arc_CCW, Op_Circle_Cut, Op_Code_Direct,
                       Op_Reference})
        EXPECT_GT(operations[op], 0) << op;
    EXPECT_EQ(groups, d.Laser_Data_Group_Counter);
    EXPECT_GT(long_holes, 0);
    EXPECT_LT(long_holes, groups);
}

TEST(Generated_Job, EveryStoredBlockReadsBackToItsStep) {
    NC_Env env;
    Definition& d = env.d();
    Generate_Job(d, env.S, 3000, 13);
    NC_Modal_State state;
    ComeBack_from_Point_Before_and_Set_Modal_Information(d, env.S, 0, state);
    for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) {
        const Laser_Data_Type& r = d.Laser_Data[static_cast<std::size_t>(i)];
        bool error = true;
        const Laser_Data_Type read =
            Convert_for_GCode_into_A_Laser_Data(d, env.S, error, r.Start_mm, r.CodeDirectStrings, state);
        ASSERT_FALSE(error) << i << " " << r.CodeDirectStrings;
        EXPECT_EQ(read.ReferenceDirectInput, r.ReferenceDirectInput) << i;
        EXPECT_EQ(read.CodeDirectInput, r.CodeDirectInput) << i << " " << r.CodeDirectStrings;
        if (r.CodeDirectInput || r.ReferenceDirectInput) continue;
        EXPECT_EQ(read.Operation, r.Operation) << i;
        EXPECT_EQ(read.End_mm, r.End_mm) << i << " " << r.CodeDirectStrings;
        if (r.Operation == Op_Straight_Move || r.Operation == Op_Straight_Cut) continue;
        EXPECT_EQ(read.Radius_mm, r.Radius_mm) << i;
        if (r.Operation == Op_Circle) {
            EXPECT_EQ(read.Center_mm, r.Center_mm) << i;
        } else if (r.Operation == Op_Arc_CCW || r.Operation == Op_Arc_CW) {
            // The reader derives an arc's centre from its ends and radius in
            // single precision: for a small arc far from the origin it comes
            // out up to a hundredth off.
            EXPECT_NEAR(read.Center_mm.X, r.Center_mm.X, 0.01) << i;
            EXPECT_NEAR(read.Center_mm.Y, r.Center_mm.Y, 0.01) << i;
        }
    }
    EXPECT_TRUE(env.Messages.Shown.empty());
}

}  // namespace
}  // namespace marvok
