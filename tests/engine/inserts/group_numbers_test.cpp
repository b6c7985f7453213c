/*
 * Builds small jobs with chosen group numbers and checks how the numbers are compacted, how a new
 * one is taken and how room is made for several at once. The job's counter holds the last number
 * given out, and numbers end at 32767, so the tests set the counter near that limit by hand.
 * Renumbering rewrites the steps and the counter together, while a request for room that already
 * fits leaves both alone. The last test reaches the same renumbering through a whole insertion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/inserts/group_numbers.h"
#include "engine/insert_test_env.h"

namespace marvok {
namespace {

using testing::Insert_Env;
using testing::Step;

// Steps count from 1, so groups[i] goes to step i + 1 and step 0 is left as it was created.
std::unique_ptr<Definition> Job_With_Groups(const std::vector<int16_t>& groups) {
    auto d = std::make_unique<Definition>();
    for (std::size_t i = 0; i < groups.size(); ++i) d->Laser_Data[i + 1].Group = groups[i];
    d->Laser_Data_Counter = static_cast<int16_t>(groups.size());
    return d;
}

std::vector<int16_t> Groups(const Definition& d) {
    std::vector<int16_t> out;
    for (int i = 1; i <= d.Laser_Data_Counter; ++i) out.push_back(d.Laser_Data[static_cast<std::size_t>(i)].Group);
    return out;
}

TEST(Group_Numbers, AreRenumberedCompactlyInTheOrderOfTheirOldNumbers) {
    auto d = Job_With_Groups({7, 7, 0, 300, 300, 12, 32767, 0, 7, -3});
    d->Laser_Data_Group_Counter = 32767;
    // Beyond the job: not looked at.
    d->Laser_Data[11].Group = 500;
    EXPECT_EQ(Renumber_Groups_Compactly(*d), 5);
    // The distinct numbers in rising order are -3, 7, 12, 300 and 32767, and they become 1 to 5. A
    // 0 means no group and stays 0.
    EXPECT_EQ(Groups(*d), (std::vector<int16_t>{2, 2, 0, 4, 4, 3, 5, 0, 2, 1}));
    EXPECT_EQ(d->Laser_Data_Group_Counter, 5);
    EXPECT_EQ(d->Laser_Data[11].Group, 500);
}

TEST(Group_Numbers, AJobWithoutGroupsStartsAgainAtOne) {
    auto d = Job_With_Groups({0, 0});
    d->Laser_Data_Group_Counter = 32767;
    EXPECT_EQ(Take_New_Group_Number(*d), 1);
    EXPECT_EQ(Groups(*d), (std::vector<int16_t>{0, 0}));
}

TEST(Group_Numbers, AreOnlyRenumberedWhenTheCounterWouldPass32767) {
    auto d = Job_With_Groups({9, 32766});
    d->Laser_Data_Group_Counter = 32766;
    EXPECT_EQ(Take_New_Group_Number(*d), 32767);
    EXPECT_EQ(Groups(*d), (std::vector<int16_t>{9, 32766}));
    // The counter now stands at 32767, so 9 and 32766 become 1 and 2 first and the new number is
    // 3.
    EXPECT_EQ(Take_New_Group_Number(*d), 3);
    EXPECT_EQ(Groups(*d), (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(d->Laser_Data_Group_Counter, 3);
}

TEST(Group_Numbers, RoomForManyNumbersAtOnce) {
    auto d = Job_With_Groups({100, 200});
    d->Laser_Data_Group_Counter = 32000;
    EXPECT_TRUE(Make_Room_For_Group_Numbers(*d, 767));
    EXPECT_EQ(d->Laser_Data_Group_Counter, 32000);
    // 32000 + 767 is exactly 32767 and still fits; one more forces the renumbering, which leaves
    // the counter at the 2 groups in use.
    EXPECT_TRUE(Make_Room_For_Group_Numbers(*d, 768));
    EXPECT_EQ(d->Laser_Data_Group_Counter, 2);
    EXPECT_EQ(Groups(*d), (std::vector<int16_t>{1, 2}));
    // More than can ever fit: nothing changes.
    d->Laser_Data_Group_Counter = 32000;
    d->Laser_Data[1].Group = 5000;
    // Even after compacting, the two groups 5000 and 2 would leave 32765 numbers, one short of the
    // request.
    EXPECT_FALSE(Make_Room_For_Group_Numbers(*d, 32766));
    EXPECT_EQ(d->Laser_Data_Group_Counter, 32000);
    EXPECT_EQ(Groups(*d), (std::vector<int16_t>{5000, 2}));
}

TEST(Group_Numbers, ALongHoleInsertedAtTheLastNumberRenumbersTheJobFirst) {
    Insert_Env env;
    Definition& d = env.d();
    d.Origin_mm = {100, 100};
    std::vector<Laser_Data_Type> steps(4, Step(Op_Straight_Cut, {0, 2}, {0, 2}));
    env.Job(steps);
    d.Laser_Data[1].Group = d.Laser_Data[2].Group = 32767;
    d.Laser_Data[3].Group = 40;
    d.Laser_Data_Group_Counter = 32767;
    env.Enter_Long_Hole({0, 0}, {10, 0}, 2, 0, 0, 1);
    ASSERT_TRUE(env.Insert());
    ASSERT_EQ(d.Laser_Data_Counter, 8);
    // Group 40 becomes 1 and 32767 becomes 2, so the four steps of the long hole share the new
    // number 3.
    EXPECT_EQ(Groups(d), (std::vector<int16_t>{2, 2, 1, 0, 3, 3, 3, 3}));
    EXPECT_EQ(d.Laser_Data_Group_Counter, 3);
}

}  // namespace
}  // namespace marvok
