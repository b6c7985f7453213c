// Inserting a step into a full job (about 3000 steps), with its NC block and
// a joining move at each seam, must stay well under 1 ms: the operator does
// it at every OK of the palette.
#include <benchmark/benchmark.h>

#include <algorithm>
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

}  // namespace
