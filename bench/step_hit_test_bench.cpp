// A click on the work area: the pointer tested against the steps one by
// one until one is hit, at random points of the work area (most of them hit
// nothing, so the whole job is searched). Target: under 1 ms at 3000 steps.
#include <benchmark/benchmark.h>

#include <random>

#include "bench_env.h"
#include "engine/view/step_hit_test.h"

namespace marvok::bench {
namespace {

void BM_Hit_Test_At_Random_Point(benchmark::State& state) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    Definition& d = env.d();
    std::mt19937 random(7);
    int64_t hits = 0, tests = 0;
    for (auto _ : state) {
        const Coordinates_Type pointer{static_cast<float>(random() % 500000) / 1000.0f,
                                       static_cast<float>(random() % 500000) / 1000.0f};
        for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) {
            int16_t target = i, operation = -1;
            ++tests;
            if (Check_Search_Operation_on_MousePointer(d, env.S, pointer, target, operation)) {
                ++hits;
                break;
            }
        }
    }
    state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.counters["steps_tested"] = static_cast<double>(tests) / static_cast<double>(state.iterations());
    env.Quiet(state);
}
BENCHMARK(BM_Hit_Test_At_Random_Point)->Apply(Job_Sizes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marvok::bench
