// Saving a generated job as the operator's Save does it (the NC program
// built, the job file's text made, both converted to Shift-JIS and written
// through their temporaries to a temporary folder), and reading each file
// back through its reader from the disk: the job file as a new job, and the
// NC program converted into steps. Target: each under 20 ms at 3000 steps.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "bench_env.h"
#include "files/job_file_procedures.h"
#include "files/nc_program_reader.h"

namespace marvok::bench {
namespace {

// The job saved as job.mk3, with job.NC beside it, in a folder of its own.
struct Saved_Job {
    explicit Saved_Job(benchmark::State& state) : env(static_cast<int16_t>(state.range(0))) {
        env.Parent.SoundOn = false;
        env.Parent.Data_File_Path = Job_Path();
    }
    std::string Job_Path() const { return dir.filePath("job.mk3").toStdString(); }
    std::string NC_Path() const { return dir.filePath("job.NC").toStdString(); }
    bool Save() {
        const bool saved = File_Write_Marvok_Data(env.d(), env.S);
        env.Forget_Calls();
        return saved;
    }
    static qint64 Size(const std::string& path) { return QFile(QString::fromStdString(path)).size(); }

    QTemporaryDir dir;
    Bench_Env env;
};

void BM_Save_Job_File_And_NC_Program(benchmark::State& state) {
    Saved_Job job(state);
    for (auto _ : state) {
        if (!job.Save()) {
            state.SkipWithError("the job was not saved");
            break;
        }
    }
    state.counters["job_bytes"] = static_cast<double>(Saved_Job::Size(job.Job_Path()));
    state.counters["nc_bytes"] = static_cast<double>(Saved_Job::Size(job.NC_Path()));
    job.env.Quiet(state);
}
BENCHMARK(BM_Save_Job_File_And_NC_Program)->Apply(Job_Sizes)->Unit(benchmark::kMillisecond);

// Saves the job, lets `prepare` ready the file, then times `read`, which
// reads it back and gives the steps it read.
void Read_Back(benchmark::State& state, const char* counter_name, const std::function<bool(Saved_Job&)>& prepare,
               const std::function<bool(Saved_Job&, int16_t&)>& read) {
    Saved_Job job(state);
    if (!job.Save() || !prepare(job)) {
        state.SkipWithError("the job could not be saved");
        return;
    }
    int16_t steps = 0;
    for (auto _ : state) {
        if (!read(job, steps)) {
            state.SkipWithError("the file was not read back whole");
            break;
        }
        job.env.Forget_Calls();
    }
    state.counters[counter_name] = steps;
    job.env.Quiet(state);
}

void BM_Read_Job_File(benchmark::State& state) {
    int16_t saved_steps = 0;
    Read_Back(
        state, "steps",
        [&](Saved_Job& job) {
            saved_steps = job.env.d().Laser_Data_Counter;
            return true;
        },
        [&](Saved_Job& job, int16_t& steps) {
            int16_t groups = 0;
            return File_Read_Marvok_Data(job.env.d(), job.env.S, true, job.Job_Path(), steps, groups) &&
                   steps == saved_steps;
        });
}
BENCHMARK(BM_Read_Job_File)->Apply(Job_Sizes)->Unit(benchmark::kMillisecond);

// A file gives at most as many steps as a job holds, and the program of a
// full job has more blocks than that (start and end texts, beam codes), so
// the saved program is cut to its first 3000 lines before it is read.
bool Cut_To_A_Jobs_Worth(Saved_Job& job) {
    QFile file(QString::fromStdString(job.NC_Path()));
    if (!file.open(QIODevice::ReadWrite)) return false;
    const QByteArray all = file.readAll();
    qsizetype end = 0;
    for (int line = 0; line < Max_Laser_Data && end >= 0; ++line) end = all.indexOf("\r\n", end + 1);
    return end < 0 || file.resize(end);
}

void BM_Read_NC_Program_File_Converting(benchmark::State& state) {
    Read_Back(state, "blocks", Cut_To_A_Jobs_Worth, [](Saved_Job& job, int16_t& steps) {
        int16_t groups = 0;
        return File_Read_Marvok_Data_type_NC(job.env.d(), job.env.S, true, job.NC_Path(), steps, groups);
    });
}
BENCHMARK(BM_Read_NC_Program_File_Converting)->Apply(Job_Sizes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marvok::bench
