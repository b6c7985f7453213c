// The automatic backup of a job, written (the text made and the file
// replaced through its temporary) and read back (the file read and the text
// checked into a staged job). Target: each under 20 ms at 3000 steps.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench_env.h"
#include "files/auto_backup.h"
#include "files/backup_text.h"
#include "files/file_bytes.h"

namespace marvok::bench {
namespace {

void BM_BackUp_Write(benchmark::State& state) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    QTemporaryDir dir;
    const std::string path = dir.filePath("LaserDataBackUp.LBK").toStdString();
    for (auto _ : state) {
        if (auto failure = Write_File_Replacing_Whole(path, Make_BackUp_Text(env.d()))) {
            state.SkipWithError(failure->c_str());
            break;
        }
    }
    env.Quiet(state);
}
BENCHMARK(BM_BackUp_Write)->Apply(Job_Sizes)->Unit(benchmark::kMillisecond);

void BM_BackUp_Read(benchmark::State& state) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    QTemporaryDir dir;
    const std::string path = dir.filePath("LaserDataBackUp.LBK").toStdString();
    if (Write_File_Replacing_Whole(path, Make_BackUp_Text(env.d()))) {
        state.SkipWithError("the backup could not be written");
        return;
    }
    for (auto _ : state) {
        const File_Bytes_Result file = Read_File_Bytes(path);
        const BackUp_Read_Result result = Read_BackUp_Text(*file.Bytes);
        if (!result.Ok()) {
            state.SkipWithError(result.Fault->Description.c_str());
            break;
        }
        benchmark::DoNotOptimize(result.Job.Laser_Data_Counter);
    }
    env.Quiet(state);
}
BENCHMARK(BM_BackUp_Read)->Apply(Job_Sizes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marvok::bench
