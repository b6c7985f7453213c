// The NC program of the job: built from the steps' blocks (the viewer
// rebuilds it after every edit while it is open, and every save writes it),
// with and without sequence numbers, and read back block by block into
// steps, as an NC program file is read. Target: under 5 ms at 3000 steps.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "bench_env.h"
#include "engine/nc_block_reader.h"
#include "engine/nc_modal_state.h"
#include "engine/nc_program_builder.h"

namespace marvok::bench {
namespace {

void Build(benchmark::State& state, bool numbered) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    env.d().WriteSequenceNo = numbered;
    std::size_t bytes = 0;
    for (auto _ : state) {
        NC_Program program = Build_NC_Program(env.d(), env.S);
        bytes = program.Text.size();
        benchmark::DoNotOptimize(program.Text.data());
        if (!program.Converted) {
            state.SkipWithError("a step did not convert");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    env.Quiet(state);
}

void BM_Build_NC_Program(benchmark::State& state) { Build(state, false); }
void BM_Build_NC_Program_Numbered(benchmark::State& state) { Build(state, true); }
BENCHMARK(BM_Build_NC_Program)->Apply(Job_Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build_NC_Program_Numbered)->Apply(Job_Sizes)->Unit(benchmark::kMillisecond);

// Every line of the program, from the start text to the end text, through
// the block reader with the modal state and the tool position carried on.
void BM_Read_NC_Program(benchmark::State& state) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    Definition& d = env.d();
    d.WriteSequenceNo = true;
    const std::string text = Build_NC_Program(d, env.S).Text;
    int blocks = 0;
    for (auto _ : state) {
        NC_Modal_State modal = Start_NC_Modal_State(d);
        Coordinates_Type tool{};
        blocks = 0;
        bool error = false;
        const std::string_view all(text);
        for (std::size_t from = 0; from < all.size() && !error;) {
            std::size_t to = all.find("\r\n", from);
            if (to == std::string_view::npos) to = all.size();
            const Laser_Data_Type step =
                Convert_for_GCode_into_A_Laser_Data(d, env.S, error, tool, all.substr(from, to - from), modal);
            benchmark::DoNotOptimize(step.Operation);
            tool = step.End_mm;
            ++blocks;
            from = to + 2;
        }
        if (error) {
            state.SkipWithError("a block could not be read");
            break;
        }
    }
    state.counters["blocks"] = blocks;
    env.Quiet(state);
}
BENCHMARK(BM_Read_NC_Program)->Apply(Job_Sizes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marvok::bench
