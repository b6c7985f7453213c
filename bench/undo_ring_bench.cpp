// The undo ring on a job: the snapshot that every edit writes, and an undo
// followed by a redo (each restores a whole snapshot and rebuilds the
// reference-line lists; the redraw that follows is timed on its own).
// Target: under 1 ms at 3000 steps.
#include <benchmark/benchmark.h>

#include "bench_env.h"
#include "engine/undo_ring.h"

namespace marvok::bench {
namespace {

void BM_Write_Undo_Snapshot(benchmark::State& state) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    Definition& d = env.d();
    // Every slot has held the job once, as in a long session.
    for (int i = 0; i < Undo_Slot_Count; ++i) Write_Undo_Data(d, env.S);
    const std::size_t middle = static_cast<std::size_t>(d.Laser_Data_Counter / 2);
    for (auto _ : state) {
        d.Laser_Data[middle].End_mm.X += 0.125f;  // an edit in the middle
        Write_Undo_Data(d, env.S);
        benchmark::DoNotOptimize(d.Undo_Data_Alocation_Table_Counter);
    }
    env.Quiet(state);
}
BENCHMARK(BM_Write_Undo_Snapshot)->Apply(Job_Sizes)->Unit(benchmark::kMicrosecond);

void BM_Undo_Then_Redo(benchmark::State& state) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    Definition& d = env.d();
    // The step before differs from the present one in one step's end.
    d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Counter / 2)].End_mm.X += 0.125f;
    Write_Undo_Data(d, env.S);
    for (auto _ : state) {
        Undo(d, env.S, 0);
        Undo(d, env.S, 1);
        benchmark::DoNotOptimize(d.Laser_Data_Counter);
    }
    env.Quiet(state);
}
BENCHMARK(BM_Undo_Then_Redo)->Apply(Job_Sizes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marvok::bench
