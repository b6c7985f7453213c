// Every edit of an existing step on a generated job, with its joins, its NC
// blocks, the erasing and drawing on the work area and the undo snapshot the
// palette writes afterwards, must stay well under 1 ms at 3000 steps: the
// operator pays it at every OK. The undo ring has held the full job in every
// slot, as in a long session. Only the edit and its snapshot are timed; the
// job is put back between iterations.
// (insert_delete_bench.cpp times inserting and deleting a group.)
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "bench_env.h"
#include "engine/edits/delete_laser_data.h"
#include "engine/edits/empty_step_removal.h"
#include "engine/edits/modify_laser_data.h"
#include "engine/edits/move_laser_data.h"
#include "engine/edits/undo_ring.h"

namespace marvok::bench {
namespace {

// A generated job kept as it is, the undo ring having held it in every slot.
// It has four steps fewer than the size named, room for the joining moves an
// edit may add.
struct Edited_Job {
    explicit Edited_Job(benchmark::State& state) : env(static_cast<int16_t>(state.range(0) - 4)), d(env.d()) {
        env.Parent.SoundOn = false;
        env.Parent.Enabled[Menu_Item::DeleteBack_0] = true;
        for (int i = 0; i < Undo_Slot_Count; ++i) Write_Undo_Data(d, env.S);
        env.Keep_As_Pristine();
        steps = env.Pristine_Steps();
    }
    int16_t Middle() const { return static_cast<int16_t>(steps / 2); }

    Bench_Env env;
    Definition& d;
    int16_t steps = 0;
};

// Runs one edit and the undo snapshot the palette writes after it.
void Edit_Benchmark(benchmark::State& state, int16_t kind, const std::function<int16_t(const Edited_Job&)>& target_of,
                    const std::function<bool(Edited_Job&)>& edit) {
    Edited_Job job(state);
    job.env.Numerical_Input.ComboEdit = kind;
    const int16_t target = target_of(job);
    if (target == 0) {
        state.SkipWithError("the job holds no step to edit");
        return;
    }
    for (auto _ : state) {
        job.env.Put_Back(target);
        const auto start = std::chrono::steady_clock::now();
        const bool done = edit(job);
        Write_Undo_Data(job.d, job.env.S);
        state.SetIterationTime(Seconds_Since(start));
        if (!done) {
            state.SkipWithError("the edit failed");
            break;
        }
    }
    job.env.Quiet(state);
}

int16_t Middle_Cut(const Edited_Job& j) { return j.env.Stand_Alone_Step(j.Middle(), Op_Straight_Cut); }

void BM_Delete_One_Step_In_The_Middle(benchmark::State& state) {
    Edit_Benchmark(state, Edit_Delete, Middle_Cut,
                   [](Edited_Job& j) { return Delete_one_Laser_Data(j.d, j.env.S, 0, 0); });
}
BENCHMARK(BM_Delete_One_Step_In_The_Middle)->Apply(Job_Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Delete_The_First_Step(benchmark::State& state) {
    Edit_Benchmark(
        state, Edit_Delete, [](const Edited_Job&) { return int16_t{1}; },
        [](Edited_Job& j) { return Delete_one_Laser_Data(j.d, j.env.S, 0, 0); });
}
BENCHMARK(BM_Delete_The_First_Step)->Apply(Job_Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Move_One_Step_In_The_Middle(benchmark::State& state) {
    Edit_Benchmark(state, Edit_Move, Middle_Cut, [](Edited_Job& j) {
        j.env.Numerical_Input.X_Text[NifDisplacement_Index] = "1.5";
        j.env.Numerical_Input.Y_Text[NifDisplacement_Index] = "-2";
        j.d.EditEndPointAdjust_code[Edit_Move] = j.d.EditStartPointAdjust_code[Edit_Move] = 0;  // joining moves
        return Move_one_Laser_Data(j.d, j.env.S);
    });
}
BENCHMARK(BM_Move_One_Step_In_The_Middle)->Apply(Job_Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A cut near the front: the most steps after it.
void BM_Modify_One_Step_Near_The_Front(benchmark::State& state) {
    Edit_Benchmark(
        state, Edit_Modify, [](const Edited_Job& j) { return j.env.Stand_Alone_Step(2, Op_Straight_Cut); },
        [](Edited_Job& j) {
            auto& p = j.env.Numerical_Input;
            p.ComboOperation = Op_Straight_Cut;
            j.d.Operation_Changed_Flag = true;
            p.Forwarding_Speed[Op_Straight_Cut] = "450";
            p.X_Text[NifStart_Index] = "455.5";
            p.Y_Text[NifStart_Index] = "120";
            p.X_Text[NifEnd_Index] = "470.25";
            p.Y_Text[NifEnd_Index] = "130";
            j.d.EditEndPointAdjust_code[Edit_Modify] = j.d.EditStartPointAdjust_code[Edit_Modify] = 0;
            return Modify_one_Laser_Data(j.d, j.env.S, 0, 0);
        });
}
BENCHMARK(BM_Modify_One_Step_Near_The_Front)->Apply(Job_Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Delete-last writes its own undo snapshot; nothing is selected.
void BM_Delete_The_Last_Drawn_Step(benchmark::State& state) {
    Edited_Job job(state);
    job.env.Numerical_Input.ComboEdit = Edit_Insert;
    const int16_t last = job.steps;
    for (auto _ : state) {
        job.env.Put_Back(0);
        const auto start = std::chrono::steady_clock::now();
        Laser_Data_DeleteBack(job.d, job.env.S);
        state.SetIterationTime(Seconds_Since(start));
        if (job.d.Laser_Data_Counter >= last) {
            state.SkipWithError("nothing was deleted");
            break;
        }
    }
    job.env.Quiet(state);
}
BENCHMARK(BM_Delete_The_Last_Drawn_Step)->Apply(Job_Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A straight move in the middle shortened to nothing, two steps before the
// target: the check after an edit takes it out.
void BM_Remove_An_Empty_Step_Before_The_Target(benchmark::State& state) {
    Edit_Benchmark(
        state, Edit_Insert,
        [](const Edited_Job& j) {
            const int16_t empty = j.env.Stand_Alone_Step(j.Middle(), Op_Straight_Move);
            return empty == 0 || empty + 2 > j.steps ? int16_t{0} : static_cast<int16_t>(empty + 2);
        },
        [](Edited_Job& j) {
            const int16_t at = static_cast<int16_t>(j.d.Laser_Data_Target_Point - 2);
            Laser_Data_Type& empty = j.d.Laser_Data[static_cast<std::size_t>(at)];
            empty.End_mm = empty.Start_mm;
            j.d.Laser_Data[static_cast<std::size_t>(at + 1)].Start_mm = empty.End_mm;
            Check_Delete_Same_Start_End(j.d, j.env.S, at);
            return j.d.Laser_Data_Counter == j.steps - 1;
        });
}
BENCHMARK(BM_Remove_An_Empty_Step_Before_The_Target)
    ->Apply(Job_Sizes)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marvok::bench
