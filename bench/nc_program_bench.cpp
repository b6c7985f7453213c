// The NC program of the job: built from the steps' blocks (the viewer
// rebuilds it after every edit while it is open, and every save writes it),
// with and without sequence numbers, and read back block by block into
// steps, as an NC program file is read. Target: under 5 ms at 3000 steps.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench_env.h"
#include "nc_build_bench.h"
#include "nc_read_bench.h"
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
    Build_Again_And_Again(state, env);
}

// Every step kept as typed code: the builder follows the machine through
// each typed block by reading it, the most a build can cost.
void BM_Build_NC_Program_All_Typed(benchmark::State& state) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    env.Keep_All_As_Typed_Code();
    Build_Again_And_Again(state, env);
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
// counts the steps read. A job of 1000 steps as well, between the two, so
// that a read growing faster than its lines shows at three lengths.
void BM_Read_NC_Program_File(benchmark::State& state) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    Definition& d = env.d();
    d.WriteSequenceNo = true;
    std::string bytes = Build_NC_Program(d, env.S).Text;
    std::size_t end = 0;
    for (int line = 0; line < Max_Laser_Data && end != std::string::npos; ++line) end = bytes.find("\r\n", end + 1);
    if (end != std::string::npos) bytes.resize(end);
    Read_Again_And_Again(state, env, bytes);
}
BENCHMARK(BM_Read_NC_Program_File)->Apply(Job_Sizes)->Arg(1000)->Unit(benchmark::kMillisecond);

// A program of 3000 lines that calls its parts again and again, as a CAM
// that repeats them writes it: after a rapid to each place, every other
// line calls a part, in turns a sub-program of the file (M98 P) and a block
// of the main program's own (M97 P); after the main program's end stand
// the 40 sub-programs and the 40 blocks it calls, each lighting the beam
// for its cut and putting it out again. Without calls, each call line is a
// machine word (M08) instead, which the reader reads on: the same lines,
// none of which calls. Numbered, each line of the main program leads with
// its sequence number, as a control's editor numbers them: each could
// begin a body a call names.
std::string Program_Of_Many_Calls(bool calls, bool numbered) {
    constexpr int parts = 40;
    constexpr int lines = 3000;
    std::vector<std::string> bodies;
    for (int k = 0; k < parts; ++k) {
        const std::string program = std::to_string(1000 + k), block = std::to_string(5000 + k);
        for (const std::string& line : {"O" + program, std::string("G22L9100;"), std::string("G91G01X5.Y0.F1000;"),
                                        std::string("G22L9101;"), std::string("G90;"), std::string("M99;")})
            bodies.push_back(line);
        for (const std::string& line : {"N" + block + "G22L9100;", std::string("G91G01X0.Y5.F1000;"),
                                        std::string("G22L9101;"), std::string("G90;"), std::string("M99;")})
            bodies.push_back(line);
    }
    std::string text = "%\r\nO0001\r\nG90G92X0.Y0.\r\n";
    const int main_lines = lines - 3 - 2 - static_cast<int>(bodies.size());
    for (int k = 0; k < main_lines; ++k) {
        const int part = (k / 2) % parts;
        if (numbered) text += "N" + std::to_string(k + 1);
        if (k % 2 == 0) {
            text += "G00X" + std::to_string(10 * (k % 37)) + ".Y" + std::to_string(10 * (k % 23)) + ".;";
        } else if (!calls) {
            text += "M08;";
        } else {
            text += (k / 2) % 2 == 0 ? "M98P" + std::to_string(1000 + part) + ";" : "M97P" + std::to_string(5000 + part) + ";";
        }
        text += "\r\n";
    }
    text += "M30;\r\n";
    for (const std::string& line : bodies) text += line + "\r\n";
    text += "%\r\n";
    return text;
}

// That program through the NC program file reader: with its calls, reading
// it should cost about what the same lines cost without them.
void BM_Read_NC_Program_Of_Many_Calls(benchmark::State& state) {
    Bench_Env env(1);
    const std::string bytes = Program_Of_Many_Calls(state.range(0) != 0, state.range(1) != 0);
    Read_Again_And_Again(state, env, bytes);
}
BENCHMARK(BM_Read_NC_Program_Of_Many_Calls)->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"calls", "numbered"})
    ->Unit(benchmark::kMillisecond);

// The job read from that program, saved: its NC program built again.
void BM_Build_NC_Program_Of_Many_Calls(benchmark::State& state) {
    Bench_Env env(1);
    if (Take_Read_Program(state, env, Program_Of_Many_Calls(state.range(0) != 0, state.range(1) != 0)))
        Build_Again_And_Again(state, env);
}
BENCHMARK(BM_Build_NC_Program_Of_Many_Calls)->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"calls", "numbered"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marvok::bench
