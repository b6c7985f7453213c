// Inserting a step into a full job (about 3000 steps), with its NC block and
// a joining move at each seam, must stay well under 1 ms: the operator does
// it at every OK of the palette.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>
#include <string>

#include "engine/insert_laser_data.h"
#include "engine/nc_test_env.h"

namespace {

using namespace marvok;

// A continuous path of straight moves and cuts, each with its stored block,
// some of them longer than a short-string buffer.
void Full_Job(marvok::testing::NC_Env& env, int16_t count) {
    Definition& d = env.d();
    d.Parent_Object_Set_Flag = true;
    d.Button_Wave_SoundOn = false;
    Coordinates_Type at{0, 0};
    for (int i = 1; i <= count; ++i) {
        Laser_Data_Type& r = d.Laser_Data[static_cast<std::size_t>(i)];
        const bool cut = i % 3 != 0;
        r.Operation = cut ? Op_Straight_Cut : Op_Straight_Move;
        r.Sub_Operation.Sub_Operation_Code = r.Operation;
        r.Option = r.Sub_Operation.Sub_Option_Code = Empty_Option;
        r.Start_mm = at;
        r.End_mm = {static_cast<float>(i % 400) + 0.125f, static_cast<float>(i % 97) + 0.5f};
        r.ForwardingSpeed = cut ? 500 : 0;
        r.CodeDirectStrings = std::string(cut ? "G01" : "G00") + "X" + std::to_string(i % 400) + ".125Y" +
                              std::to_string(i % 97) + ".5" + (cut ? "F500;" : ";");
        at = r.End_mm;
    }
    d.Laser_Data_Counter = d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point = count;
}

// Inserts a straight cut after `target` that touches neither neighbour, so
// that both seams get a joining move (three new steps), then takes the three
// steps out again outside the timing.
void Insert_With_Joining(benchmark::State& state, int16_t target) {
    marvok::testing::NC_Env env;
    Definition& d = env.d();
    const int16_t count = Max_Laser_Data - 3;
    Full_Job(env, count);
    env.Numerical_Input.ComboEdit = Edit_Insert;
    env.Numerical_Input.ComboOperation = Op_Straight_Cut;
    d.Operation_Changed_Flag = true;
    env.Numerical_Input.Forwarding_Speed[Op_Straight_Cut] = "450";
    env.Numerical_Input.X_Text[NifStart_Index] = "455.5";
    env.Numerical_Input.Y_Text[NifStart_Index] = "120";
    env.Numerical_Input.X_Text[NifEnd_Index] = "470.25";
    env.Numerical_Input.Y_Text[NifEnd_Index] = "130";
    auto select = [&] {
        d.Laser_Data[static_cast<std::size_t>(target)].Selected = true;
        d.Selected_Flag = true;
        d.Laser_Data_Target_Point = target;
        d.Laser_Data_Trace_Point = count;
    };
    select();
    for (auto _ : state) {
        if (!Insert_one_Laser_Data(d, env.S, 0, 0) || d.Laser_Data_Counter != count + 3) {
            state.SkipWithError("the insertion failed");
            break;
        }
        state.PauseTiming();
        auto first = d.Laser_Data.begin() + target + 1;
        std::move(first + 3, d.Laser_Data.begin() + count + 4, first);
        d.Laser_Data_Counter = count;
        for (int i = 1; i <= count; ++i) d.Laser_Data[static_cast<std::size_t>(i)].Selected = false;
        select();
        env.Step_Drawing.Drawn.clear();
        env.Numerical_Input.Calls.clear();
        env.Parent.Calls.clear();
        state.ResumeTiming();
    }
}

void BM_Insert_With_Joining_Near_The_Front(benchmark::State& state) { Insert_With_Joining(state, 1); }
BENCHMARK(BM_Insert_With_Joining_Near_The_Front)->Unit(benchmark::kMicrosecond);

void BM_Insert_With_Joining_In_The_Middle(benchmark::State& state) { Insert_With_Joining(state, 1500); }
BENCHMARK(BM_Insert_With_Joining_In_The_Middle)->Unit(benchmark::kMicrosecond);

void BM_Insert_With_Joining_Near_The_End(benchmark::State& state) { Insert_With_Joining(state, Max_Laser_Data - 5); }
BENCHMARK(BM_Insert_With_Joining_Near_The_End)->Unit(benchmark::kMicrosecond);

// Inserts one input of another kind after `target` in the middle of a full
// job, then takes the new steps out again outside the timing. The job's
// steps 1400..1403 form one group of a long hole, so that typed code placed
// inside it shifts the group's pointers.
void Insert_Kind(benchmark::State& state, int16_t operation, int16_t target, int16_t added,
                 const std::function<void(marvok::testing::NC_Env&)>& enter) {
    marvok::testing::NC_Env env;
    Definition& d = env.d();
    const int16_t count = static_cast<int16_t>(Max_Laser_Data - added);
    Full_Job(env, count);
    for (int i = 1400; i <= 1403; ++i) {
        Laser_Data_Type& r = d.Laser_Data[static_cast<std::size_t>(i)];
        r.Group = 1;
        r.Sub_Operation.Sub_Operation_Code = Op_Long_Hole;
        r.Sub_Operation.Displacement_Pointer = static_cast<int16_t>(1400 - i);
    }
    d.Laser_Data_Group_Counter = 1;
    d.Origin_mm = {50, 50};
    env.Numerical_Input.ComboEdit = Edit_Insert;
    env.Numerical_Input.ComboOperation = operation;
    d.Operation_Changed_Flag = operation >= Op_Straight_Cut && operation <= Op_Circle_Cut;
    env.Numerical_Input.Forwarding_Speed[static_cast<std::size_t>(operation)] = "450";
    enter(env);
    const auto first = d.Laser_Data.begin() + target + 1;
    const std::vector<Laser_Data_Type> kept(first, first + added);
    const Laser_Data_Type kept_group[4] = {d.Laser_Data[1400], d.Laser_Data[1401], d.Laser_Data[1402],
                                           d.Laser_Data[1403]};
    for (auto _ : state) {
        d.Laser_Data[static_cast<std::size_t>(target)].Selected = true;
        d.Selected_Flag = true;
        d.Laser_Data_Target_Point = target;
        d.Laser_Data_Trace_Point = count;
        if (!Insert_one_Laser_Data(d, env.S, 0, 0) || d.Laser_Data_Counter != count + added) {
            state.SkipWithError("the insertion failed");
            break;
        }
        state.PauseTiming();
        std::move(first + added, d.Laser_Data.begin() + count + added + 1, first);
        std::copy(kept.begin(), kept.end(), d.Laser_Data.begin() + count + 1);
        d.Laser_Data_Counter = count;
        for (int i = 1; i <= count; ++i) d.Laser_Data[static_cast<std::size_t>(i)].Selected = false;
        std::copy(std::begin(kept_group), std::end(kept_group), d.Laser_Data.begin() + 1400);
        env.Step_Drawing.Drawn.clear();
        env.Numerical_Input.Calls.clear();
        env.Parent.Calls.clear();
        state.ResumeTiming();
    }
}

void Enter_Row(marvok::testing::NC_Env& env, int16_t row, const char* x, const char* y) {
    env.Numerical_Input.X_Text[static_cast<std::size_t>(row)] = x;
    env.Numerical_Input.Y_Text[static_cast<std::size_t>(row)] = y;
}

// A pierced circle: a joining move, the lead-in, the circle, a joining move.
void BM_Insert_Pierced_Circle(benchmark::State& state) {
    Insert_Kind(state, Op_Circle, 1500, 4, [](marvok::testing::NC_Env& env) {
        Enter_Row(env, NifCenter1_Index, "200", "150");
        Enter_Row(env, NifDiameter_Index, "20", "");
        env.Numerical_Input.ComboOption[6] = 0;
        env.Numerical_Input.ComboOption[7] = 1;
        env.Numerical_Input.ComboOption[8] = 0;
    });
}
BENCHMARK(BM_Insert_Pierced_Circle)->Unit(benchmark::kMicrosecond);

// A long hole pierced outside: a joining move, five steps, a joining move;
// near the end of the job, where every block before it is looked at.
void BM_Insert_Long_Hole(benchmark::State& state) {
    Insert_Kind(state, Op_Long_Hole, Max_Laser_Data - 10, 7, [](marvok::testing::NC_Env& env) {
        Enter_Row(env, NifCenter1_Index, "200", "150");
        Enter_Row(env, NifCenter2_Index, "230", "170");
        Enter_Row(env, NifRadius_Index, "6", "");
        env.Numerical_Input.ComboOption[15] = 1;
        env.Numerical_Input.ComboOption[16] = 1;
        env.Numerical_Input.ComboOption[17] = 2;
    });
}
BENCHMARK(BM_Insert_Long_Hole)->Unit(benchmark::kMicrosecond);

// Typed code that does not convert, inside the long hole's group: its
// pointers shift, and a joining move follows it.
void BM_Insert_Typed_Code_In_A_Group(benchmark::State& state) {
    Insert_Kind(state, Op_Code_Direct, 1401, 2, [](marvok::testing::NC_Env& env) {
        Enter_Row(env, NifStart_Index, "120", "60");
        env.Numerical_Input.X_Text[NifCodeReferenceDirect_Index] = "M08G04P100";
    });
}
BENCHMARK(BM_Insert_Typed_Code_In_A_Group)->Unit(benchmark::kMicrosecond);

}  // namespace
