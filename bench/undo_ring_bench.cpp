// The cost of an undo snapshot of a full job (3000 steps), which every edit
// pays, and of restoring one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/basic_line_addition.h"
#include "engine/undo_ring.h"

namespace {

using namespace marvok;

std::unique_ptr<Definition> Full_Job(Services& s) {
    auto d = std::make_unique<Definition>();
    for (int i = 1; i <= Max_Laser_Data; ++i) {
        Laser_Data_Type& step = d->Laser_Data[i];
        step.Operation = Op_Straight_Cut;
        step.Start_mm = {static_cast<float>(i - 1), 0.0f};
        step.End_mm = {static_cast<float>(i), 0.0f};
        step.CodeDirectStrings = "G01X" + std::to_string(i) + ".125Y-" + std::to_string(i % 97) + ".5F500;";
        step.Group = static_cast<int16_t>(i);
    }
    d->Laser_Data_Counter = d->Laser_Data_Target_Point = d->Laser_Data_Trace_Point = Max_Laser_Data;
    for (Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y}) {
        Addition_BasicLine(*d, s, axis, 0.0f);
        Addition_BasicLine(*d, s, axis, 0.0f);
    }
    Initialize_Undo_Data(*d, s);
    // Every slot has held a full job once, as in a long session.
    for (int i = 0; i < Undo_Slot_Count; ++i) Write_Undo_Data(*d, s);
    return d;
}

void BM_Write_Undo_Data_3000_Steps(benchmark::State& state) {
    Services s;
    auto d = Full_Job(s);
    for (auto _ : state) {
        d->Laser_Data[1500].End_mm.X += 1.0f;  // an edit in the middle
        Write_Undo_Data(*d, s);
        benchmark::DoNotOptimize(d->Undo_Data_Alocation_Table_Counter);
    }
}
BENCHMARK(BM_Write_Undo_Data_3000_Steps)->Unit(benchmark::kMicrosecond);

void BM_Undo_And_Redo_3000_Steps(benchmark::State& state) {
    Services s;
    auto d = Full_Job(s);
    for (auto _ : state) {
        Undo(*d, s, 0);
        Undo(*d, s, 1);
        benchmark::DoNotOptimize(d->Laser_Data_Counter);
    }
}
BENCHMARK(BM_Undo_And_Redo_3000_Steps)->Unit(benchmark::kMicrosecond);

}  // namespace
