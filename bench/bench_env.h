// The state and services of one benchmark: a generated job of the given
// size with its NC blocks, the built-in code tables and metal beam codes,
// the work-area image at scale 1 (500 mm, 26000 twips square) that steps
// are drawn on through the real drawing procedure, and the undo ring
// initialised on the job. The other ports are the test fakes; a benchmark
// reports an error when one of them was asked for a message box.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "common/ui/image_surface.h"
#include "engine/nc_test_env.h"
#include "engine/view/step_drawing.h"
#include "engine/edits/undo_ring.h"
#include "engine/nc/nc_block_regeneration.h"
#include "support/job_generator.h"

namespace marvok::bench {

inline constexpr uint32_t Job_Seed = 13;
inline constexpr Colour_Value Work_Area_Colour = 0xFFFFFF;

struct Bench_Env : marvok::testing::NC_Env {
    explicit Bench_Env(int16_t steps) : Drawing(*D, S), Snapshot(*D, S) {
        Definition& job = *D;
        job.Parent_Object_Set_Flag = true;
        job.Button_Wave_SoundOn = false;
        Surface.Resize_twip(Parent.Picture_Width, Parent.Picture_Height, Work_Area_Colour);
        job.PictureDraw_Object.Set_TargetPicture(job, S, &Surface);
        S.Step_Drawing = &Drawing;
        S.Undo_Snapshot = &Snapshot;
        marvok::testing::Generate_Job(job, S, steps, Job_Seed);
        Initialize_Undo_Data(job, S);
    }

    // Clears the recording fakes, which grow with every call; outside the
    // timed part.
    void Forget_Calls() {
        Parent.Calls.clear();
        Numerical_Input.Calls.clear();
        Viewers.Calls.clear();
    }

    // False (and the benchmark marked failed) when a message box was shown.
    bool Quiet(benchmark::State& state) {
        if (Messages.Shown.empty()) return true;
        state.SkipWithError(("a message box was shown: " + Messages.Shown.front().Title).c_str());
        return false;
    }

    // Keeps every step but reference text as typed code, its block as the
    // builder writes it: a job read from a program all as typed code.
    void Keep_All_As_Typed_Code() {
        Definition& job = *D;
        Regenerate_NC_Blocks(job, S);
        for (int16_t i = 1; i <= job.Laser_Data_Counter; ++i) {
            Laser_Data_Type& step = job.Laser_Data[static_cast<std::size_t>(i)];
            if (!step.ReferenceDirectInput) step.CodeDirectInput = true;
        }
    }

    // Remembers the job as it stands now, for Put_Back.
    void Keep_As_Pristine() {
        Definition& job = *D;
        Pristine.assign(job.Laser_Data.begin(), job.Laser_Data.begin() + job.Laser_Data_Counter + 1);
        Pristine_Group_Counter = job.Laser_Data_Group_Counter;
    }
    int16_t Pristine_Steps() const { return static_cast<int16_t>(Pristine.size() - 1); }
    const Laser_Data_Type& Pristine_Step(int16_t i) const { return Pristine[static_cast<std::size_t>(i)]; }

    // The kept job again, every step drawn, with step `target` alone
    // selected (none when 0); outside the timed part.
    void Put_Back(int16_t target) {
        Definition& job = *D;
        std::copy(Pristine.begin(), Pristine.end(), job.Laser_Data.begin());
        for (std::size_t i = Pristine.size(); i < job.Laser_Data.size(); ++i)
            if (!(job.Laser_Data[i] == Laser_Data_Type{})) job.Laser_Data[i] = Laser_Data_Type{};
        job.Laser_Data_Counter = job.Laser_Data_Trace_Point = Pristine_Steps();
        job.Laser_Data_Group_Counter = Pristine_Group_Counter;
        job.Laser_Data[static_cast<std::size_t>(target)].Selected = target != 0;
        job.Selected_Flag = target != 0;
        job.Laser_Data_Target_Point = target != 0 ? target : Pristine_Steps();
        Forget_Calls();
    }

    // The first step from `from` on (the last from `from` back when
    // backwards) that is of `operation` and of no group; 0 when none is.
    int16_t Stand_Alone_Step(int16_t from, int16_t operation, bool backwards = false) const {
        for (int16_t i = from; i >= 1 && i <= Pristine_Steps(); i = static_cast<int16_t>(backwards ? i - 1 : i + 1)) {
            const Laser_Data_Type& r = Pristine_Step(i);
            if (r.Operation == operation && r.Group == 0) return i;
        }
        return 0;
    }

    // The first step of the first long hole from `from` on: a group of
    // five steps; 0 when there is none.
    int16_t Long_Hole_From(int16_t from) const {
        const Definition& job = *D;
        for (int16_t i = std::max<int16_t>(from, 1); i <= job.Laser_Data_Counter; ++i) {
            const Laser_Data_Type& r = job.Laser_Data[static_cast<std::size_t>(i)];
            if (r.Group != 0 && r.Sub_Operation.Sub_Operation_Code == Op_Long_Hole) return i;
        }
        return 0;
    }

    Image_Surface Surface;
    Step_Drawing_Adapter Drawing;
    Undo_Ring_Snapshot Snapshot;
    std::vector<Laser_Data_Type> Pristine;
    int16_t Pristine_Group_Counter = 0;
};

// The seconds since `start`, for benchmarks that time only part of an
// iteration (UseManualTime) and put the job back in the rest.
inline double Seconds_Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every benchmark runs at a full job and at a tenth of one, so growth shows.
inline void Job_Sizes(benchmark::internal::Benchmark* b) { b->Arg(3000)->Arg(300)->ArgName("steps"); }

}  // namespace marvok::bench
