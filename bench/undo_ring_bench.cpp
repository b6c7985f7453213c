// The undo snapshot that every edit writes, of a job whose every slot has
// held it once. Target: under 1 ms at 3000 steps. (The undo and redo of an
// edit are timed in insert_delete_bench.cpp.)
#include <benchmark/benchmark.h>

#include "bench_env.h"
#include "engine/edits/undo_ring.h"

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

}  // namespace
}  // namespace marvok::bench
