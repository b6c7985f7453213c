// Every insert and modify of the palette looks through the job for a step
// that ends the program before it, at OK and again where the step is stored:
// both together must stay well under 1 ms at 3000 steps. A job kept all as
// typed code, searched to its last step, is the most the look can cost.
#include <benchmark/benchmark.h>

#include "bench_env.h"
#include "engine/inserts/neighbour_joining.h"
#include "engine/inserts/program_end.h"
#include "engine/nc/nc_block_regeneration.h"

namespace marvok::bench {
namespace {

void BM_Program_Course_All_Typed(benchmark::State& state) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    Definition& d = env.d();
    env.Keep_All_As_Typed_Code();
    for (auto _ : state) {
        const Program_Course course = Program_Course_Up_To(d, d.Laser_Data_Counter);
        benchmark::DoNotOptimize(course.Ended_At);
        if (course.Ended_At != 0) {
            state.SkipWithError("the generated job ends before its last step");
            break;
        }
    }
    env.Quiet(state);
}
BENCHMARK(BM_Program_Course_All_Typed)->Apply(Job_Sizes)->Unit(benchmark::kMicrosecond);

// Every insert, move, modify and delete asks where the reader knows the tool
// at its seams: at the job's last step, the whole job is followed.
void BM_Tool_Course_All_Typed(benchmark::State& state) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    Definition& d = env.d();
    env.Keep_All_As_Typed_Code();
    const int16_t last = d.Laser_Data_Counter;
    for (auto _ : state) {
        const Seam_Tool_Knowledge known = Tool_Known_About(d, env.S, last, last, Edited_Block::Kept);
        benchmark::DoNotOptimize(known.After.Known);
        if (!known.After.Known) {
            state.SkipWithError("the generated job loses the tool");
            break;
        }
    }
    env.Quiet(state);
}
BENCHMARK(BM_Tool_Course_All_Typed)->Apply(Job_Sizes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marvok::bench
