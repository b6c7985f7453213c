// Inserting into a generated job, with the new steps' NC blocks, a joining
// move at each seam and the drawing, must stay well under 1 ms at 3000
// steps: the operator does it at every OK of the palette. Only the insertion
// is timed; the job is put back between iterations.
// (insert_delete_bench.cpp times it with its undo snapshot.)
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "bench_env.h"
#include "engine/inserts/insert_laser_data.h"

namespace marvok::bench {
namespace {

// Inserts one input of `operation` after the step that `target_of` picks, in
// a job `added` steps short of the size named, so that the insertion fills it.
void Insert_Benchmark(benchmark::State& state, int16_t operation, int16_t added,
                      const std::function<int16_t(const Bench_Env&)>& target_of,
                      const std::function<void(Bench_Env&)>& enter) {
    Bench_Env env(static_cast<int16_t>(state.range(0) - added));
    Definition& d = env.d();
    env.Parent.SoundOn = false;
    env.Keep_As_Pristine();
    const int16_t steps = env.Pristine_Steps();
    const int16_t target = target_of(env);
    if (target == 0) {
        state.SkipWithError("the job holds no step to insert after");
        return;
    }
    env.Numerical_Input.ComboEdit = Edit_Insert;
    env.Numerical_Input.ComboOperation = operation;
    env.Numerical_Input.Forwarding_Speed[static_cast<std::size_t>(operation)] = "450";
    enter(env);
    for (auto _ : state) {
        env.Put_Back(target);
        d.Operation_Changed_Flag = operation >= Op_Straight_Cut && operation <= Op_Circle_Cut;
        const auto start = std::chrono::steady_clock::now();
        const bool inserted = Insert_one_Laser_Data(d, env.S, 0, 0);
        state.SetIterationTime(Seconds_Since(start));
        if (!inserted || d.Laser_Data_Counter != steps + added) {
            state.SkipWithError("the insertion failed");
            break;
        }
    }
    env.Quiet(state);
}

void Enter_Row(Bench_Env& env, int16_t row, const char* x, const char* y) {
    env.Numerical_Input.X_Text[static_cast<std::size_t>(row)] = x;
    env.Numerical_Input.Y_Text[static_cast<std::size_t>(row)] = y;
}

// Cuts of their own to insert after.
int16_t First_Cut(const Bench_Env& env) { return env.Stand_Alone_Step(1, Op_Straight_Cut); }
int16_t Middle_Cut(const Bench_Env& env) {
    return env.Stand_Alone_Step(static_cast<int16_t>(env.Pristine_Steps() / 2), Op_Straight_Cut);
}
int16_t Last_Cut(const Bench_Env& env) {
    return env.Stand_Alone_Step(static_cast<int16_t>(env.Pristine_Steps() - 1), Op_Straight_Cut, true);
}

// A straight cut that touches neither neighbour, so that both seams get a
// joining move: three new steps.
void Insert_Cut_With_Joining(benchmark::State& state, const std::function<int16_t(const Bench_Env&)>& target_of) {
    Insert_Benchmark(state, Op_Straight_Cut, 3, target_of, [](Bench_Env& env) {
        Enter_Row(env, NifStart_Index, "455.5", "120");
        Enter_Row(env, NifEnd_Index, "470.25", "130");
    });
}

void BM_Insert_With_Joining_Near_The_Front(benchmark::State& state) {
    Insert_Cut_With_Joining(state, First_Cut);
}
BENCHMARK(BM_Insert_With_Joining_Near_The_Front)->Apply(Job_Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Insert_With_Joining_In_The_Middle(benchmark::State& state) {
    Insert_Cut_With_Joining(state, Middle_Cut);
}
BENCHMARK(BM_Insert_With_Joining_In_The_Middle)->Apply(Job_Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Insert_With_Joining_Near_The_End(benchmark::State& state) {
    Insert_Cut_With_Joining(state, Last_Cut);
}
BENCHMARK(BM_Insert_With_Joining_Near_The_End)->Apply(Job_Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A pierced circle in the middle: a joining move, the lead-in, the circle, a
// joining move.
void BM_Insert_Pierced_Circle(benchmark::State& state) {
    Insert_Benchmark(
        state, Op_Circle, 4,
        Middle_Cut,
        [](Bench_Env& env) {
            Enter_Row(env, NifCenter1_Index, "200", "150");
            Enter_Row(env, NifDiameter_Index, "20", "");
            env.Numerical_Input.ComboOption[6] = 0;
            env.Numerical_Input.ComboOption[7] = 1;
            env.Numerical_Input.ComboOption[8] = 0;
        });
}
BENCHMARK(BM_Insert_Pierced_Circle)->Apply(Job_Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A long hole pierced outside: a joining move, five steps, a joining move;
// near the end of the job, where every block before it is looked at.
void BM_Insert_Long_Hole(benchmark::State& state) {
    Insert_Benchmark(
        state, Op_Long_Hole, 7,
        Last_Cut,
        [](Bench_Env& env) {
            Enter_Row(env, NifCenter1_Index, "200", "150");
            Enter_Row(env, NifCenter2_Index, "230", "170");
            Enter_Row(env, NifRadius_Index, "6", "");
            env.Numerical_Input.ComboOption[15] = 1;
            env.Numerical_Input.ComboOption[16] = 1;
            env.Numerical_Input.ComboOption[17] = 2;
        });
}
BENCHMARK(BM_Insert_Long_Hole)->Apply(Job_Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Typed code that does not convert, after the first step of a long hole in
// the middle of the job, placed away from the tool: it joins the group, the
// group's pointers shift, and a joining move stands on each side of it.
void BM_Insert_Typed_Code_In_A_Group(benchmark::State& state) {
    Insert_Benchmark(
        state, Op_Code_Direct, 3,
        [](const Bench_Env& env) {
            return env.Long_Hole_From(static_cast<int16_t>(env.Pristine_Steps() / 2));
        },
        [](Bench_Env& env) {
            Enter_Row(env, NifStart_Index, "120", "60");
            env.Numerical_Input.X_Text[NifCodeReferenceDirect_Index] = "M08G04P100";
        });
}
BENCHMARK(BM_Insert_Typed_Code_In_A_Group)->Apply(Job_Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marvok::bench
