// Drawing the job on the work-area image at scale 1, through the engine's
// step drawing and the drawing primitive: the full redraw after a resize,
// an undo or a change of view (the image cleared, then every step), and the
// exclusive-or erase and redraw of one step, which every edit and selection
// does. Target: a full redraw under one frame (16 ms) at 3000 steps.
#include <benchmark/benchmark.h>

#include "bench_env.h"
#include "engine/view/step_drawing.h"

namespace marvok::bench {
namespace {

void Redraw(benchmark::State& state, bool design) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    Definition& d = env.d();
    env.Parent.Set_ToolBarModeDesign(design);
    for (auto _ : state) {
        env.Surface.Clear(Work_Area_Colour);
        for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) Draw_Laser_Data(d, env.S, i);
        benchmark::DoNotOptimize(env.Surface.Image().constBits());
    }
    env.Quiet(state);
}

void BM_Full_Redraw_Design(benchmark::State& state) { Redraw(state, true); }
void BM_Full_Redraw_Drawing_View(benchmark::State& state) { Redraw(state, false); }
BENCHMARK(BM_Full_Redraw_Design)->Apply(Job_Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Full_Redraw_Drawing_View)->Apply(Job_Sizes)->Unit(benchmark::kMillisecond);

// Erasing a step and drawing it again, one step after another through the
// whole job, so the time is the average over the job's own figures.
void BM_Erase_And_Redraw_One_Step(benchmark::State& state) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    Definition& d = env.d();
    for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) Draw_Laser_Data(d, env.S, i);
    int16_t step = 0;
    for (auto _ : state) {
        step = static_cast<int16_t>(step % d.Laser_Data_Counter + 1);
        Draw_Laser_Data(d, env.S, step);
        Draw_Laser_Data(d, env.S, step);
        benchmark::DoNotOptimize(env.Surface.Image().constBits());
    }
    env.Quiet(state);
}
BENCHMARK(BM_Erase_And_Redraw_One_Step)->Apply(Job_Sizes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marvok::bench
