// Programs of every kind a read must keep cheap (see
// tests/support/program_kinds.h), each read through the NC program file
// reader at 300, 1000 and 3000 lines, and the job read from each saved
// again: what one line costs should not grow with the program, whatever
// its calls, bodies and jumps. Each is labelled with its kind; "blocks"
// counts the steps read, "bytes" the program built.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_env.h"
#include "nc_build_bench.h"
#include "nc_read_bench.h"
#include "support/program_kinds.h"

namespace marvok::bench {
namespace {

using marvok::testing::All_Program_Kinds;
using marvok::testing::Program_Kind;

// The program's text is written once, outside the timed part, and read
// from its bytes at every iteration.
void BM_Read_NC_Program_Of_Kind(benchmark::State& state) {
    const Program_Kind kind = All_Program_Kinds[static_cast<std::size_t>(state.range(0))];
    Bench_Env env(1);
    const std::string bytes = marvok::testing::Program_Of_Kind(kind, static_cast<int>(state.range(1)));
    state.SetLabel(marvok::testing::Program_Kind_Name(kind));
    Read_Again_And_Again(state, env, bytes);
}

void Kinds_And_Lengths(benchmark::internal::Benchmark* b) {
    for (std::size_t kind = 0; kind < All_Program_Kinds.size(); ++kind)
        for (const int lines : {300, 1000, 3000}) b->Args({static_cast<int64_t>(kind), lines});
    b->ArgNames({"kind", "lines"});
}
BENCHMARK(BM_Read_NC_Program_Of_Kind)->Apply(Kinds_And_Lengths)->Unit(benchmark::kMillisecond);

// The job read from the program once, its NC program built at every
// iteration, as every save builds it.
void BM_Build_NC_Program_Of_Kind(benchmark::State& state) {
    const Program_Kind kind = All_Program_Kinds[static_cast<std::size_t>(state.range(0))];
    Bench_Env env(1);
    state.SetLabel(marvok::testing::Program_Kind_Name(kind));
    if (Take_Read_Program(state, env, marvok::testing::Program_Of_Kind(kind, static_cast<int>(state.range(1)))))
        Build_Again_And_Again(state, env);
}
BENCHMARK(BM_Build_NC_Program_Of_Kind)->Apply(Kinds_And_Lengths)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marvok::bench
