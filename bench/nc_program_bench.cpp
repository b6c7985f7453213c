// The NC program of the job: built from the steps' blocks (the viewer
// rebuilds it after every edit while it is open, and every save writes it),
// with and without sequence numbers, and read back block by block into
// steps, as an NC program file is read. Target: under 5 ms at 3000 steps.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "bench_env.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_block_regeneration.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_program_builder.h"
#include "files/nc_program_reader.h"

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

// Every step kept as typed code: the builder follows the machine through
// each typed block by reading it, the most a build can cost.
void BM_Build_NC_Program_All_Typed(benchmark::State& state) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    Definition& d = env.d();
    Regenerate_NC_Blocks(d, env.S);
    for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) {
        Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        if (!step.ReferenceDirectInput) step.CodeDirectInput = true;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        NC_Program program = Build_NC_Program(d, env.S);
        bytes = program.Text.size();
        benchmark::DoNotOptimize(program.Text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    env.Quiet(state);
}
BENCHMARK(BM_Build_NC_Program_All_Typed)->Apply(Job_Sizes)->Unit(benchmark::kMillisecond);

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

// The same through the NC program file reader, from the file's bytes: the
// lines split, each checked as Shift-JIS, then read. A file gives at most
// as many steps as a job holds, and the program of a full job has more lines
// than that (start and end texts, beam codes), so it is cut to its first
// 3000 lines. The beam lines the builder wrote give no step: "blocks"
// counts the steps read.
void BM_Read_NC_Program_File(benchmark::State& state) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    Definition& d = env.d();
    d.WriteSequenceNo = true;
    std::string bytes = Build_NC_Program(d, env.S).Text;
    std::size_t end = 0;
    for (int line = 0; line < Max_Laser_Data && end != std::string::npos; ++line) end = bytes.find("\r\n", end + 1);
    if (end != std::string::npos) bytes.resize(end);
    std::size_t records = 0;
    for (auto _ : state) {
        const NC_File_Read_Result result = Read_NC_Program_Bytes(d, env.S, bytes);
        if (!result.Ok()) {
            state.SkipWithError("the program could not be read");
            break;
        }
        records = result.Records.size();
        benchmark::DoNotOptimize(result.Records.data());
    }
    state.counters["blocks"] = static_cast<double>(records);
    env.Quiet(state);
}
BENCHMARK(BM_Read_NC_Program_File)->Apply(Job_Sizes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marvok::bench
