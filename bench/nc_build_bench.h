// Building the job's NC program at every iteration, for the benchmarks of
// builds: "bytes" counts its text. A job read from a program's bytes is
// built as a save of it builds it.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "bench_env.h"
#include "engine/nc/nc_program_builder.h"
#include "files/nc_program_reader.h"

namespace marvok::bench {

inline void Build_Again_And_Again(benchmark::State& state, Bench_Env& env) {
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

// The job becomes the steps read from `bytes`, written with no start or
// end text of the editor's own. False, with the benchmark skipped, where
// the program cannot be read into a job.
inline bool Take_Read_Program(benchmark::State& state, Bench_Env& env, const std::string& bytes) {
    Definition& d = env.d();
    const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, bytes);
    if (!read.Ok() || read.Records.size() > static_cast<std::size_t>(Max_Laser_Data)) {
        state.SkipWithError("the program could not be read into a job");
        return false;
    }
    d.Process_Start_Write_at_nc = d.Process_End_Write_at_nc = false;
    for (std::size_t k = 0; k < read.Records.size(); ++k) d.Laser_Data[k + 1] = read.Records[k];
    d.Laser_Data_Counter = static_cast<int16_t>(read.Records.size());
    return true;
}

}  // namespace marvok::bench
