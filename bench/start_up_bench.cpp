// The whole program as a process, from its start to the shown main window.
//
// Method. Each run starts the built program (build/bin/marvok) with an
// argument list, no shell, on the offscreen platform and with a temporary
// MARVOK_HOME of its own, then:
//   1. waits until the single-instance lock file (Marvok.lock) appears in
//      MARVOK_HOME: the splash takes it in its checks, and the SIGTERM
//      handler was installed before the splash existed;
//   2. sends SIGTERM at once. The program turns it into the main window's
//      close request, which waits for the end of the start-up, then runs
//      the end process (settings written, logs closed, lock given back);
//   3. waits for the exit, which must be code 0.
// The time from the spawn to the exit is the start-up plus the end process,
// with nothing idle in between. BM_End_Process times the end process alone
// (SIGTERM sent once the started program has gone idle), so the start to
// the shown main window is the difference of the two figures.
//
// The splash waits on its timer before it creates the main window: 10 ms
// when the stored settings are not read (no settings yet, or the behaviour
// option "起動時にﾚｼﾞｽﾄﾘより設定を読み込む" unticked), 1000 ms when they
// are. That wait is idle time and is taken out of the figure: the timed
// value is the wall time less the configured interval. The 10 ms timer is
// a precise one; the 1000 ms one is a coarse Qt timer, which may fire up to
// 5 % (50 ms) early or late to align with other wake-ups, so a single run of
// BM_Start_With_Stored_Settings is known to that much only; the mean over
// the repetitions evens it out. BM_Start_With_Stored_Settings_Not_Read uses
// the program's own option to skip the long wait on a store a run left.
//
// Counters: whole_ms is the wall time with the splash wait in it.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstring>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Without the program in the build there is nothing to time.
#ifdef MARVOK_BINARY

extern char** environ;

namespace marvok::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double Splash_Wait_Settings_Skipped_s = 0.010;
constexpr double Splash_Wait_Settings_Read_s = 1.000;
constexpr auto Poll_Interval = std::chrono::microseconds(200);
constexpr auto Give_Up_After = std::chrono::seconds(30);

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The program started on `home`, its output thrown away; killed if left running.
class Program_Run {
public:
    explicit Program_Run(const QString& home) {
        const std::string home_entry = "MARVOK_HOME=" + home.toStdString();
        std::vector<std::string> entries;
        for (char** e = environ; *e != nullptr; ++e) {
            if (std::strncmp(*e, "MARVOK_HOME=", 12) == 0 || std::strncmp(*e, "QT_QPA_PLATFORM=", 16) == 0) continue;
            entries.emplace_back(*e);
        }
        entries.push_back(home_entry);
        entries.emplace_back("QT_QPA_PLATFORM=offscreen");
        std::vector<char*> env;
        for (std::string& e : entries) env.push_back(e.data());
        env.push_back(nullptr);
        std::string program = MARVOK_BINARY;
        char* argv[] = {program.data(), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        Started = Clock::now();
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, env.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        lock_ = (home + "/Marvok.lock").toStdString();
    }
    ~Program_Run() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Program_Run(const Program_Run&) = delete;
    Program_Run& operator=(const Program_Run&) = delete;

    bool Spawned() const { return pid_ > 0; }

    // False when the program ended or took too long before it held its lock.
    bool Wait_For_Lock() {
        struct stat st {};
        const Clock::time_point deadline = Clock::now() + Give_Up_After;
        while (Clock::now() < deadline) {
            if (::stat(lock_.c_str(), &st) == 0) return true;
            if (Reap(false)) return false;
            std::this_thread::sleep_for(Poll_Interval);
        }
        return false;
    }

    // Waits until the program uses no processor time for `quiet`: its
    // start-up has finished and it waits for input.
    bool Wait_Until_Idle(std::chrono::milliseconds quiet) {
        const Clock::time_point deadline = Clock::now() + Give_Up_After;
        long last = -1;
        Clock::time_point since = Clock::now();
        while (Clock::now() < deadline) {
            const long used = Processor_Ticks();
            if (used < 0) return false;
            if (used != last) {
                last = used;
                since = Clock::now();
            } else if (Clock::now() - since >= quiet) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    void Ask_To_Close() { ::kill(pid_, SIGTERM); }

    // The exit code, or nothing when the program was killed by a signal or
    // did not end in time.
    std::optional<int> Wait_For_Exit() {
        const Clock::time_point deadline = Clock::now() + Give_Up_After;
        while (Clock::now() < deadline) {
            if (Reap(false)) break;
            std::this_thread::sleep_for(Poll_Interval);
        }
        if (pid_ > 0) return std::nullopt;
        return exit_code_;
    }

    Clock::time_point Started;
    Clock::time_point Ended;

private:
    // True once the program has ended (then reaped).
    bool Reap(bool block) {
        if (pid_ <= 0) return true;
        int status = 0;
        const pid_t r = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
        if (r != pid_) return false;
        Ended = Clock::now();
        pid_ = -1;
        if (WIFEXITED(status)) exit_code_ = WEXITSTATUS(status);
        return true;
    }

    // User and system clock ticks of the process; -1 when it is gone.
    long Processor_Ticks() const {
        std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
        std::string text;
        if (!std::getline(in, text)) return -1;
        // Fields after the command name, which is in parentheses.
        const std::size_t close = text.rfind(')');
        if (close == std::string::npos) return -1;
        std::vector<std::string> fields;
        std::size_t pos = close + 2;
        while (pos < text.size() && fields.size() < 13) {
            const std::size_t end = text.find(' ', pos);
            fields.push_back(text.substr(pos, end - pos));
            if (end == std::string::npos) break;
            pos = end + 1;
        }
        if (fields.size() < 13) return -1;
        // utime and stime: the 14th and 15th fields of the whole line.
        return std::stol(fields[11]) + std::stol(fields[12]);
    }

    pid_t pid_ = -1;
    std::optional<int> exit_code_;
    std::string lock_;
};

// One run from the spawn to the exit; the wall time, or an error.
std::optional<double> Start_And_Close(benchmark::State& state, const QString& home) {
    Program_Run run(home);
    if (!run.Spawned()) {
        state.SkipWithError("the program could not be started");
        return std::nullopt;
    }
    if (!run.Wait_For_Lock()) {
        state.SkipWithError("the program never held its lock");
        return std::nullopt;
    }
    run.Ask_To_Close();
    const std::optional<int> code = run.Wait_For_Exit();
    if (code != 0) {
        state.SkipWithError(code ? "the program ended with a code other than 0"
                                 : "the program did not end in order: it may be asking something");
        return std::nullopt;
    }
    return Seconds(run.Ended - run.Started);
}

// A settings store as a run of the program leaves it, made once.
const QByteArray* Stored_Settings(benchmark::State& state) {
    static std::optional<QByteArray> kept;
    if (kept) return &*kept;
    QTemporaryDir home;
    if (!Start_And_Close(state, home.path())) return nullptr;
    QFile file(home.filePath("Marvok.ini"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the first run left no settings");
        return nullptr;
    }
    kept = file.readAll();
    return &*kept;
}

// Times starts on homes that `prepare` fills, less the splash wait.
template <typename Prepare>
void Time_Starts(benchmark::State& state, double splash_wait, Prepare prepare) {
    double whole = 0;
    for (auto _ : state) {
        QTemporaryDir home;
        if (!prepare(home)) {
            state.SkipWithError("the settings could not be put in place");
            return;
        }
        const std::optional<double> seconds = Start_And_Close(state, home.path());
        if (!seconds) return;
        whole += *seconds;
        state.SetIterationTime(*seconds - splash_wait);
    }
    state.counters["whole_ms"] = benchmark::Counter(whole * 1000, benchmark::Counter::kAvgIterations);
}

bool Put_Settings(const QTemporaryDir& home, const QByteArray& settings, std::optional<bool> read_at_start) {
    const QString path = home.filePath("Marvok.ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size()) return false;
    }
    if (read_at_start) {
        QSettings store(path, QSettings::IniFormat);
        store.setValue("Startup/Initial_Reg_Get", *read_at_start ? "True" : "False");
        store.sync();
        if (store.status() != QSettings::NoError) return false;
    }
    return true;
}

// The first start of all: no settings yet, so none are read.
void BM_Start_First_Run(benchmark::State& state) {
    Time_Starts(state, Splash_Wait_Settings_Skipped_s, [](const QTemporaryDir& home) { return home.isValid(); });
}

// A start on the store a previous run left, its settings read.
void BM_Start_With_Stored_Settings(benchmark::State& state) {
    const QByteArray* settings = Stored_Settings(state);
    if (!settings) return;
    Time_Starts(state, Splash_Wait_Settings_Read_s,
                [&](const QTemporaryDir& home) { return Put_Settings(home, *settings, std::nullopt); });
}

// The same store with reading it at start unticked in the behaviour options.
void BM_Start_With_Stored_Settings_Not_Read(benchmark::State& state) {
    const QByteArray* settings = Stored_Settings(state);
    if (!settings) return;
    Time_Starts(state, Splash_Wait_Settings_Skipped_s,
                [&](const QTemporaryDir& home) { return Put_Settings(home, *settings, false); });
}

// The end process alone: from SIGTERM, sent once the started program is
// idle, to its exit.
void BM_End_Process(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir home;
        Program_Run run(home.path());
        if (!run.Spawned() || !run.Wait_For_Lock() || !run.Wait_Until_Idle(std::chrono::milliseconds(300))) {
            state.SkipWithError("the program did not start and settle");
            return;
        }
        const Clock::time_point asked = Clock::now();
        run.Ask_To_Close();
        if (run.Wait_For_Exit() != 0) {
            state.SkipWithError("the program did not end in order");
            return;
        }
        state.SetIterationTime(Seconds(run.Ended - asked));
    }
}

void Process_Runs(benchmark::internal::Benchmark* b) {
    b->Iterations(3)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Start_First_Run)->Apply(Process_Runs);
BENCHMARK(BM_Start_With_Stored_Settings)->Apply(Process_Runs);
BENCHMARK(BM_Start_With_Stored_Settings_Not_Read)->Apply(Process_Runs);
BENCHMARK(BM_End_Process)->Apply(Process_Runs);

}  // namespace
}  // namespace marvok::bench

#endif  // MARVOK_BINARY
