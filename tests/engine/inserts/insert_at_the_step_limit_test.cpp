// An insertion that runs into the 3000-step limit part-way: the job is given
// back as it was, or, for a slot whose defining arc was already stored, the
// slot stays as far as it got and is an edit of its own. Either way no step
// is left pointing at a defining step that is not there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/inserts/group_search.h"
#include "engine/insert_test_env.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::Insert_Env;
using testing::Step;

constexpr const char* Max_Data_Title = "ﾃﾞｰﾀの設定数に関する警告";

// Where the new data go, and how the seam after them is closed.
enum class Place {
    End,            // after the last step
    Before_A_Cut,   // after step 1; the cut after it has its start moved (code 2)
    Before_A_Move,  // the same with code 0: a joining move would be needed
};

struct Limit_Case {
    std::string Name;
    int16_t Operation;  // Op_Circle or Op_Long_Hole
    Option_Type Option;
    int Free;  // rows free in the list
    Place Where;
};

std::ostream& operator<<(std::ostream& out, const Limit_Case& c) { return out << c.Name; }

// What the insertion needs and where its defining step comes.
int New_Steps(const Limit_Case& c) {
    const int pierce = c.Option.Option_Code[2] != 1 ? 1 : 0;
    return pierce + (c.Operation == Op_Circle ? 1 : 4);
}
int Defining_Position(const Limit_Case& c) {
    const int pierce = c.Option.Option_Code[2] != 1 ? 1 : 0;
    if (c.Operation == Op_Circle) return pierce + 1;
    return pierce + (c.Option.Option_Code[1] % 2 == 0 ? 1 : 2);
}

std::vector<Limit_Case> Limit_Cases() {
    std::vector<Limit_Case> cases;
    const std::pair<Place, const char*> places[] = {
        {Place::End, "AtTheEnd"}, {Place::Before_A_Cut, "BeforeACut"}, {Place::Before_A_Move, "BeforeAJoiningMove"}};
    for (const auto& [where, place] : places) {
        for (int free = 1; free <= 3; ++free) {
            const std::string tail = "_" + std::to_string(free) + "Free_" + place;
            for (int16_t side = 0; side <= 3; ++side)
                for (int16_t piercing = 0; piercing <= 2; ++piercing)
                    cases.push_back({"Circle_Side" + std::to_string(side) + "_Piercing" + std::to_string(piercing) + tail,
                                     Op_Circle, {{0, side, piercing}}, free, where});
            for (int16_t turn = 0; turn <= 1; ++turn)
                for (int16_t start = 0; start <= 3; ++start)
                    for (int16_t piercing = 0; piercing <= 2; ++piercing)
                        cases.push_back({"Slot_Turn" + std::to_string(turn) + "_Start" + std::to_string(start) +
                                             "_Piercing" + std::to_string(piercing) + tail,
                                         Op_Long_Hole, {{turn, start, piercing}}, free, where});
        }
    }
    return cases;
}

struct Insert_At_The_Limit : ::testing::TestWithParam<Limit_Case> {};

TEST_P(Insert_At_The_Limit, LeavesNoStepOutsideItsGroupAndTheJobWholeOrAsItWas) {
    const Limit_Case& c = GetParam();
    Insert_Env env;
    Definition& d = env.d();
    // A full list but for the free rows; every step a cut away from the new data.
    std::vector<Laser_Data_Type> steps(static_cast<std::size_t>(Max_Laser_Data - c.Free),
                                       Step(Op_Straight_Cut, {10, 10}, {20, 10}));
    steps.back() = Step(Op_Straight_Cut, {100, 100}, {140, 100});
    env.Job(steps);
    d.Laser_Data_Group_Counter = 7;
    if (c.Where != Place::End) env.Select(1);
    if (c.Operation == Op_Circle) {
        env.Enter_Circle(Op_Circle, {50, 50}, 10, c.Option);
    } else {
        env.Enter_Long_Hole({50, 50}, {60, 50}, 2, c.Option.Option_Code[0], c.Option.Option_Code[1],
                            c.Option.Option_Code[2]);
    }
    const auto before = std::make_unique<Definition>(d);
    const int16_t after_mode = c.Where == Place::Before_A_Move ? 0 : 2;
    const int needed = New_Steps(c) + (c.Where == Place::Before_A_Move ? 1 : 0);
    const bool fits = needed <= c.Free;
    if (!fits) env.Messages.Expect(Max_Data_Title);

    const bool result = env.Insert(2, after_mode);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) EXPECT_TRUE(Points_Into_Its_Group(d, i)) << "step " << i;

    const int16_t first_new = static_cast<int16_t>(before->Laser_Data_Target_Point + 1);
    if (fits) {
        EXPECT_TRUE(result);
        EXPECT_EQ(d.Laser_Data_Counter, before->Laser_Data_Counter + needed);
        // A circle without a lead-in is a step of its own.
        const bool grouped = c.Operation == Op_Long_Hole || c.Option.Option_Code[2] != 1;
        EXPECT_EQ(d.Laser_Data_Group_Counter, grouped ? 8 : 7);
        return;
    }
    EXPECT_FALSE(result);
    // The slot's defining arc got in; the seam after it can be closed
    // without a joining move.
    const bool kept = c.Operation == Op_Long_Hole && Defining_Position(c) <= c.Free && c.Where != Place::Before_A_Move;
    if (!kept) {
        testing::Expect_Steps_Unchanged(d, *before);
        EXPECT_EQ(d.Laser_Data_Group_Counter, 7);
        EXPECT_FALSE(d.Dialog_Result_Flag);
        return;
    }
    ASSERT_EQ(d.Laser_Data_Counter, Max_Laser_Data);
    EXPECT_EQ(d.Laser_Data_Group_Counter, 8);
    const int16_t last_new = static_cast<int16_t>(first_new + c.Free - 1);
    EXPECT_EQ(d.Laser_Data_Target_Point, last_new);
    for (int16_t i = first_new; i <= last_new; ++i) {
        EXPECT_EQ(d.Laser_Data[static_cast<std::size_t>(i)].Group, 8) << "step " << i;
        EXPECT_EQ(d.Laser_Data[static_cast<std::size_t>(i)].Sub_Operation.Sub_Operation_Code, Op_Long_Hole);
    }
    // The steps before and after the slot join it.
    EXPECT_EQ(d.Laser_Data[static_cast<std::size_t>(first_new - 1)].End_mm,
              d.Laser_Data[static_cast<std::size_t>(first_new)].Start_mm);
    if (last_new < d.Laser_Data_Counter) {
        EXPECT_EQ(d.Laser_Data[static_cast<std::size_t>(last_new + 1)].Start_mm,
                  d.Laser_Data[static_cast<std::size_t>(last_new)].End_mm);
    }
    // An edit of its own, for the palette's OK to mark and keep for undo.
    EXPECT_TRUE(d.Dialog_Result_Flag);
}

INSTANTIATE_TEST_SUITE_P(Cases, Insert_At_The_Limit, ::testing::ValuesIn(Limit_Cases()), testing::Case_Names());

// A straight cut refused by the limit after its seam before was closed by
// a joining move or a moved end point: neither stays.
TEST(Insert_At_The_Limit_Seams, AJoiningMoveOrAMovedEndPointIsGivenBack) {
    for (int16_t before_mode : {int16_t{0}, int16_t{1}, int16_t{2}}) {
        SCOPED_TRACE(before_mode);
        Insert_Env env;
        Definition& d = env.d();
        const int16_t count = before_mode == 2 ? Max_Laser_Data : Max_Laser_Data - 1;
        env.Job(std::vector<Laser_Data_Type>(static_cast<std::size_t>(count), Step(Op_Straight_Cut, {0, 0}, {1, 1})));
        env.Enter(Op_Straight_Cut, {5, 5}, {10, 5});
        const auto before = std::make_unique<Definition>(d);
        env.Messages.Expect(Max_Data_Title);
        EXPECT_FALSE(env.Insert(before_mode, 1));
        EXPECT_TRUE(env.Messages.All_Expected_Shown());
        testing::Expect_Steps_Unchanged(d, *before);
        EXPECT_FALSE(d.Dialog_Result_Flag);
    }
}

}  // namespace
}  // namespace marvok
