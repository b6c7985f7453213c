// Every edit of an existing step on a full job (about 3000 steps), with its
// joins, its NC blocks and the undo snapshot the palette writes afterwards,
// must stay well under 1 ms: the operator pays it at every OK.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/delete_laser_data.h"
#include "engine/empty_step_removal.h"
#include "engine/modify_laser_data.h"
#include "engine/move_laser_data.h"
#include "engine/nc_test_env.h"
#include "engine/undo_ring.h"

namespace {

using namespace marvok;

constexpr int16_t Count = Max_Laser_Data - 4;

// A continuous path of straight moves and cuts, each with its stored block,
// some of them longer than a short-string buffer; the undo ring has held the
// full job in every slot, as in a long session.
struct Full_Job {
    marvok::testing::NC_Env env;
    Definition& d = env.d();
    std::vector<Laser_Data_Type> pristine;

    Full_Job() {
        d.Parent_Object_Set_Flag = true;
        d.Button_Wave_SoundOn = false;
        env.Parent.SoundOn = false;
        env.Parent.Enabled[Menu_Item::DeleteBack_0] = true;
        Coordinates_Type at{0, 0};
        for (int i = 1; i <= Count; ++i) {
            Laser_Data_Type& r = d.Laser_Data[static_cast<std::size_t>(i)];
            const bool cut = i % 3 != 0;
            r.Operation = cut ? Op_Straight_Cut : Op_Straight_Move;
            r.Sub_Operation.Sub_Operation_Code = r.Operation;
            r.Option = r.Sub_Operation.Sub_Option_Code = Empty_Option;
            r.Start_mm = at;
            r.End_mm = {static_cast<float>(i % 400) + 0.125f, static_cast<float>(i % 97) + 0.5f};
            r.ForwardingSpeed = cut ? 500 : 0;
            r.CodeDirectStrings = std::string(cut ? "G01" : "G00") + "X" + std::to_string(i % 400) + ".125Y" +
                                  std::to_string(i % 97) + ".5" + (cut ? "F500;" : ";");
            at = r.End_mm;
        }
        d.Laser_Data_Counter = d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point = Count;
        Initialize_Undo_Data(d, env.S);
        for (int i = 0; i < Undo_Slot_Count; ++i) Write_Undo_Data(d, env.S);
        pristine.assign(d.Laser_Data.begin(), d.Laser_Data.begin() + Count + 1);
    }

    // Back to the full job with step `target` alone selected (outside the timing).
    void Reset(int16_t target) {
        std::copy(pristine.begin(), pristine.end(), d.Laser_Data.begin());
        for (std::size_t i = pristine.size(); i < d.Laser_Data.size(); ++i)
            if (!(d.Laser_Data[i] == Laser_Data_Type{})) d.Laser_Data[i] = Laser_Data_Type{};
        d.Laser_Data_Counter = d.Laser_Data_Trace_Point = Count;
        d.Laser_Data[static_cast<std::size_t>(target)].Selected = true;
        d.Selected_Flag = true;
        d.Laser_Data_Target_Point = target;
        env.Step_Drawing.Drawn.clear();
        env.Numerical_Input.Calls.clear();
        env.Parent.Calls.clear();
    }
};

// Runs one edit and the undo snapshot the palette writes after it.
void Edit_Benchmark(benchmark::State& state, int16_t target, int16_t kind,
                    const std::function<bool(Full_Job&)>& edit) {
    Full_Job job;
    job.env.Numerical_Input.ComboEdit = kind;
    job.Reset(target);
    for (auto _ : state) {
        if (!edit(job)) {
            state.SkipWithError("the edit failed");
            break;
        }
        Write_Undo_Data(job.d, job.env.S);
        state.PauseTiming();
        job.Reset(target);
        state.ResumeTiming();
    }
}

void BM_Delete_One_Step_In_The_Middle(benchmark::State& state) {
    Edit_Benchmark(state, 1500, Edit_Delete,
                   [](Full_Job& j) { return Delete_one_Laser_Data(j.d, j.env.S, 0, 0); });
}
BENCHMARK(BM_Delete_One_Step_In_The_Middle)->Unit(benchmark::kMicrosecond);

void BM_Delete_The_First_Step(benchmark::State& state) {
    Edit_Benchmark(state, 1, Edit_Delete, [](Full_Job& j) { return Delete_one_Laser_Data(j.d, j.env.S, 0, 0); });
}
BENCHMARK(BM_Delete_The_First_Step)->Unit(benchmark::kMicrosecond);

void BM_Move_One_Step_In_The_Middle(benchmark::State& state) {
    Edit_Benchmark(state, 1500, Edit_Move, [](Full_Job& j) {
        j.env.Numerical_Input.X_Text[NifDisplacement_Index] = "1.5";
        j.env.Numerical_Input.Y_Text[NifDisplacement_Index] = "-2";
        j.d.EditEndPointAdjust_code[Edit_Move] = j.d.EditStartPointAdjust_code[Edit_Move] = 0;  // joining moves
        return Move_one_Laser_Data(j.d, j.env.S);
    });
}
BENCHMARK(BM_Move_One_Step_In_The_Middle)->Unit(benchmark::kMicrosecond);

void BM_Modify_One_Step_Near_The_Front(benchmark::State& state) {
    Edit_Benchmark(state, 2, Edit_Modify, [](Full_Job& j) {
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
BENCHMARK(BM_Modify_One_Step_Near_The_Front)->Unit(benchmark::kMicrosecond);

void BM_Delete_The_Last_Drawn_Step(benchmark::State& state) {
    // Delete-last writes its own undo snapshot.
    Full_Job job;
    job.env.Numerical_Input.ComboEdit = Edit_Insert;
    job.Reset(Count);
    job.d.Selected_Flag = false;
    job.d.Laser_Data[Count].Selected = false;
    for (auto _ : state) {
        Laser_Data_DeleteBack(job.d, job.env.S);
        state.PauseTiming();
        job.Reset(Count);
        job.d.Selected_Flag = false;
        job.d.Laser_Data[Count].Selected = false;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Delete_The_Last_Drawn_Step)->Unit(benchmark::kMicrosecond);

void BM_Remove_An_Empty_Step_Before_The_Target(benchmark::State& state) {
    Edit_Benchmark(state, 1500, Edit_Insert, [](Full_Job& j) {
        Laser_Data_Type& empty = j.d.Laser_Data[1498];
        empty.End_mm = empty.Start_mm;
        j.d.Laser_Data[1499].Start_mm = empty.End_mm;
        Check_Delete_Same_Start_End(j.d, j.env.S, 1498);
        return j.d.Laser_Data_Counter == Count - 1;
    });
}
BENCHMARK(BM_Remove_An_Empty_Step_Before_The_Target)->Unit(benchmark::kMicrosecond);

}  // namespace
