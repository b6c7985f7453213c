// A pointer move over the work area with the whole job drawn: the readouts,
// the hit test from the last drawn step down and the reference lines, at
// random points of the work area (most of them hit nothing, so every drawn
// step is tested). Target: well under a frame (16 ms) at 3000 steps.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>

#include "bench_env.h"
#include "main_window/work_area/pointer_move.h"

namespace marvok::bench {
namespace {

class Bench_Status_Bar : public Pointer_Status_Bar {
public:
    std::string Status_Panel_Text(const std::string& key) const override {
        const auto it = panels_.find(key);
        return it == panels_.end() ? std::string() : it->second;
    }
    void Set_Status_Panel_Text(const std::string& key, const std::string& text) override { panels_[key] = text; }

private:
    std::map<std::string, std::string> panels_;
};

void BM_Pointer_Move_Over_Drawn_Job(benchmark::State& state) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    Definition& d = env.d();
    d.Laser_Data_Trace_Point = d.Laser_Data_Counter;
    Bench_Status_Bar status;
    Work_Area_Pointer pointer(d, env.S, status);
    std::mt19937 random(7);
    const auto width = static_cast<uint32_t>(env.Parent.Picture_Width);
    const auto height = static_cast<uint32_t>(env.Parent.Picture_Height);
    for (auto _ : state) {
        pointer.PicPicture_MouseMove(static_cast<float>(random() % width), static_cast<float>(random() % height));
        benchmark::DoNotOptimize(pointer.Target_Point_on_MousePointer);
        state.PauseTiming();
        env.Tool_Tip.Sets.clear();
        state.ResumeTiming();
    }
    env.Quiet(state);
}
BENCHMARK(BM_Pointer_Move_Over_Drawn_Job)->Apply(Job_Sizes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marvok::bench
