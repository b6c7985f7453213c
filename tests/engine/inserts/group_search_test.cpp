/*
 * Checks how the first and last step of a group are found around a target step, and how a group is
 * dissolved into single steps. A group is a run of neighbouring steps with the same non-zero
 * number, so equal numbers further along do not belong to it. One search stops at the last step of
 * the job, the other at the trace point, the last step drawn. Unpacking changes the steps from the
 * found start to the found end and leaves their neighbours alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/inserts/group_search.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

// Holds a fresh environment for each test and wraps both searches so that their two output bounds
// can be compared as one pair.
struct Groups : ::testing::Test {
    Test_Env env;
    // Steps 1..n with the given group numbers, all drawn.
    void Job(const std::vector<int16_t>& groups) {
        Definition& d = env.d();
        for (std::size_t i = 0; i < groups.size(); ++i) {
            Laser_Data_Type& step = d.Laser_Data[i + 1];
            step.Operation = Op_Straight_Cut;
            step.Group = groups[i];
        }
        d.Laser_Data_Counter = static_cast<int16_t>(groups.size());
        d.Laser_Data_Trace_Point = d.Laser_Data_Counter;
        d.Laser_Data_Target_Point = d.Laser_Data_Counter;
    }
    std::pair<int16_t, int16_t> All(int16_t target, int16_t mode) {
        // Both bounds start at -99, which no search here should return, so a bound that is not
        // written shows up in the comparison.
        int16_t start = -99, end = -99;
        Search_Laser_Data_Group_StartEnd_Point_with_AllData(env.d(), env.S, target, start, end, mode);
        return {start, end};
    }
    std::pair<int16_t, int16_t> Drawn(int16_t target, int16_t mode) {
        int16_t start = -99, end = -99;
        Search_Laser_Data_Group_StartEnd_Point(env.d(), env.S, target, start, end, mode);
        return {start, end};
    }
};

using Bounds = std::pair<int16_t, int16_t>;

TEST_F(Groups, SearchesOnTheSixStepJob) {
    Job({0, 5, 5, 5, 0, 5});
    EXPECT_EQ(All(6, 1), (Bounds{6, 6}));  // same number, but separated from 2-4
    EXPECT_EQ(All(3, 1), (Bounds{2, 4}));
    EXPECT_EQ(All(5, 1), (Bounds{5, 5}));
    EXPECT_EQ(All(2, 1), (Bounds{2, 4}));
    EXPECT_EQ(All(4, 1), (Bounds{2, 4}));
    EXPECT_EQ(All(3, 0), (Bounds{3, 3}));  // group mode off
    EXPECT_EQ(All(3, 7), (Bounds{2, 4}));  // any non-zero mode takes the group
}

TEST_F(Groups, TheOriginNeverJoinsTheFirstGroup) {
    Job({5, 5, 5});
    // Step 0 gets the group's own number, so a search walking back one step too far would answer 0
    // instead of 1.
    env.d().Laser_Data[0].Group = 5;
    EXPECT_EQ(All(2, 1), (Bounds{1, 3}));
    EXPECT_EQ(All(0, 1), (Bounds{0, 0}));
}

TEST_F(Groups, AGroupRunningToTheLastStepEndsAtTheCounterOrAtTheTracePoint) {
    Job({0, 7, 7, 7, 7});
    env.d().Laser_Data_Trace_Point = 3;
    // Stale group numbers beyond the counter are never read.
    env.d().Laser_Data[6].Group = 7;
    // The same group seen by both searches: it ends at 5, the counter, in one and at 3, the trace
    // point, in the other.
    EXPECT_EQ(All(3, 1), (Bounds{2, 5}));
    EXPECT_EQ(Drawn(3, 1), (Bounds{2, 3}));
    // The start is not limited: a target beyond the trace point keeps its start.
    EXPECT_EQ(Drawn(5, 1), (Bounds{2, 3}));
    // With group mode off the start is the target itself, while the end is still held to the trace
    // point. The end can therefore lie below the start.
    EXPECT_EQ(Drawn(5, 0), (Bounds{5, 3}));
}

TEST_F(Groups, UnpackMakesEveryStepOfTheGroupStandAlone) {
    Job({0, 4, 4, 4, 0});
    Definition& d = env.d();
    const Base_Index_Type base{{1, 2}, {0, 1}, {2, 2}, {-1, -1}, {-1, -1}};
    for (int i = 2; i <= 4; ++i) {
        Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        step.Operation = static_cast<int16_t>(i == 3 ? Op_Arc_CCW : Op_Straight_Cut);
        step.Option = {{static_cast<int16_t>(i), 1, -1}};
        step.Sub_Operation.Sub_Operation_Code = Op_Long_Hole;
        step.Sub_Operation.Sub_Option_Code = {{0, 2, 1}};
        // The pointers are 0, -1 and -2 for steps 2, 3 and 4, so each of them leads back to step
        // 2.
        step.Sub_Operation.Displacement_Pointer = static_cast<int16_t>(2 - i);
        step.Sub_Operation.Sub_Base_Index = base;
    }
    const Laser_Data_Type before_1 = d.Laser_Data[1];
    const Laser_Data_Type before_5 = d.Laser_Data[5];

    Unpack_Group(d, env.S, 3);

    for (int i = 2; i <= 4; ++i) {
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        EXPECT_EQ(step.Group, 0) << i;
        // A step that stands alone describes itself: its own operation and option replace those of
        // the long hole, and its pointer becomes 0. The base index is kept.
        EXPECT_EQ(step.Sub_Operation.Sub_Operation_Code, step.Operation) << i;
        EXPECT_EQ(step.Sub_Operation.Sub_Option_Code, step.Option) << i;
        EXPECT_EQ(step.Sub_Operation.Displacement_Pointer, 0) << i;
        EXPECT_EQ(step.Sub_Operation.Sub_Base_Index, base) << i;
    }
    EXPECT_EQ(d.Laser_Data[1], before_1);
    EXPECT_EQ(d.Laser_Data[5], before_5);
}

TEST_F(Groups, UnpackOfAStepOutsideAGroupResetsItAlone) {
    // The steps on both sides share number 3, so a reset reaching past step 2 would show in their
    // groups.
    Job({3, 0, 3});
    Definition& d = env.d();
    d.Laser_Data[2].Operation = Op_Circle;
    d.Laser_Data[2].Option = {{1, 2, 0}};
    d.Laser_Data[2].Sub_Operation.Sub_Operation_Code = Op_Straight_Move;
    d.Laser_Data[2].Sub_Operation.Displacement_Pointer = 3;
    Unpack_Group(d, env.S, 2);
    EXPECT_EQ(d.Laser_Data[2].Sub_Operation.Sub_Operation_Code, Op_Circle);
    EXPECT_EQ(d.Laser_Data[2].Sub_Operation.Sub_Option_Code, (Option_Type{{1, 2, 0}}));
    EXPECT_EQ(d.Laser_Data[2].Sub_Operation.Displacement_Pointer, 0);
    EXPECT_EQ(d.Laser_Data[1].Group, 3);
    EXPECT_EQ(d.Laser_Data[3].Group, 3);
}

}  // namespace
}  // namespace marvok
