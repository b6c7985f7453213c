// Inserting and deleting on a generated job, as the operator's OK runs them:
// the edit itself (with the new steps' NC blocks, the joining at the seams
// and the drawing) and the undo snapshot written after it; and the undo and
// redo of a delete. Target: under 1 ms at 3000 steps. Only the edit and its
// snapshot are timed; the job is put back (an undo) between iterations.
// (edit_bench.cpp times the other edits on a job of straight steps.)
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_env.h"
#include "common/numbers/number_format.h"
#include "engine/edits/delete_laser_data.h"
#include "engine/inserts/insert_laser_data.h"
#include "engine/edits/undo_ring.h"

namespace marvok::bench {
namespace {

// Shows step t alone as the selection, the target on it.
void Select(Definition& d, int16_t t) {
    for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) d.Laser_Data[static_cast<std::size_t>(i)].Selected = false;
    d.Laser_Data[static_cast<std::size_t>(t)].Selected = true;
    d.Selected_Flag = true;
    d.Laser_Data_Target_Point = t;
}

// A straight cut inserted after the middle step, touching neither
// neighbour, so that both seams get a joining move: three new steps. The job
// has three steps fewer than the size named, so that the insertion fills it.
void BM_Insert_Cut_After_Middle_Step(benchmark::State& state) {
    const int16_t steps = static_cast<int16_t>(state.range(0) - 3);
    Bench_Env env(steps);
    Definition& d = env.d();
    env.Numerical_Input.ComboEdit = Edit_Insert;
    env.Numerical_Input.ComboOperation = Op_Straight_Cut;
    env.Numerical_Input.Forwarding_Speed[Op_Straight_Cut] = "450";
    env.Numerical_Input.X_Text[NifStart_Index] = "250.5";
    env.Numerical_Input.Y_Text[NifStart_Index] = "250.25";
    env.Numerical_Input.X_Text[NifEnd_Index] = "260.25";
    env.Numerical_Input.Y_Text[NifEnd_Index] = "255.5";
    const int16_t middle = static_cast<int16_t>(steps / 2);
    for (auto _ : state) {
        Select(d, middle);
        d.Operation_Changed_Flag = true;
        const auto start = std::chrono::steady_clock::now();
        const bool inserted = Insert_one_Laser_Data(d, env.S, 0, 0);
        Write_Undo_Data(d, env.S);
        state.SetIterationTime(Seconds_Since(start));
        if (!inserted || d.Laser_Data_Counter != steps + 3) {
            state.SkipWithError("the insertion failed");
            break;
        }
        Undo(d, env.S, 0);
        env.Forget_Calls();
    }
    env.Quiet(state);
}
BENCHMARK(BM_Insert_Cut_After_Middle_Step)->Apply(Job_Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Deletes the group of a long hole in the middle of the job, joining the
// step before the gap to the step after it, as the delete kind's settings
// are by default.
bool Delete_Group(Bench_Env& env, int16_t target) {
    Definition& d = env.d();
    env.Numerical_Input.ComboEdit = Edit_Delete;
    Select(d, target);
    return Delete_one_Laser_Data(d, env.S, d.EditGroup_code[Edit_Delete], d.EditDeleteAdjust_code[Edit_Delete]);
}

void BM_Delete_One_Group(benchmark::State& state) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    Definition& d = env.d();
    const int16_t target = env.Long_Hole_From(static_cast<int16_t>(d.Laser_Data_Counter / 2));
    const int16_t steps = d.Laser_Data_Counter;
    int deleted_steps = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool deleted = Delete_Group(env, target);
        Write_Undo_Data(d, env.S);
        state.SetIterationTime(Seconds_Since(start));
        if (target == 0 || !deleted || d.Laser_Data_Counter >= steps) {
            state.SkipWithError("the delete failed");
            break;
        }
        deleted_steps = steps - d.Laser_Data_Counter;
        Undo(d, env.S, 0);
        env.Forget_Calls();
    }
    state.counters["steps_deleted"] = deleted_steps;
    env.Quiet(state);
}
BENCHMARK(BM_Delete_One_Group)->Apply(Job_Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// After the delete: undo it, then redo it. Each restores a whole snapshot
// and rebuilds the reference-line lists; the redraw that follows is timed on
// its own (work_area_drawing_bench.cpp).
void BM_Undo_Then_Redo_Of_Group_Delete(benchmark::State& state) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    Definition& d = env.d();
    const int16_t steps = d.Laser_Data_Counter;
    if (!Delete_Group(env, env.Long_Hole_From(static_cast<int16_t>(d.Laser_Data_Counter / 2))))
        state.SkipWithError("the delete failed");
    Write_Undo_Data(d, env.S);
    const int16_t after = d.Laser_Data_Counter;
    for (auto _ : state) {
        Undo(d, env.S, 0);
        Undo(d, env.S, 1);
        benchmark::DoNotOptimize(d.Laser_Data_Counter);
    }
    if (d.Laser_Data_Counter != after || after >= steps) state.SkipWithError("undo and redo did not return");
    env.Forget_Calls();
    env.Quiet(state);
}
BENCHMARK(BM_Undo_Then_Redo_Of_Group_Delete)->Apply(Job_Sizes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marvok::bench
