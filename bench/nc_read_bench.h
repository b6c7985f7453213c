// Reading a program's bytes through the NC program file reader at every
// iteration, for the benchmarks of reads: "blocks" counts the steps read.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "bench_env.h"
#include "files/nc_program_reader.h"

namespace marvok::bench {

inline void Read_Again_And_Again(benchmark::State& state, Bench_Env& env, const std::string& bytes) {
    std::size_t records = 0;
    for (auto _ : state) {
        const NC_File_Read_Result result = Read_NC_Program_Bytes(env.d(), env.S, bytes);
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

}  // namespace marvok::bench
