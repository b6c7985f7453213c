// The edits, as the operator's OK runs them: the edit itself (with the new
// steps' NC blocks, the joining moves at the seams and their drawing) and the
// undo snapshot written after it. Target: under 1 ms at 3000 steps. Only the
// edit and its snapshot are timed; the job is put back (an undo) between
// iterations.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_env.h"
#include "common/number_format.h"
#include "engine/insert_laser_data.h"
#include "engine/undo_ring.h"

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

}  // namespace
}  // namespace marvok::bench
