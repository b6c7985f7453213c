// The state and services of one benchmark: a generated job of the given
// size with its NC blocks, the built-in code tables and metal beam codes,
// the work-area image at scale 1 (500 mm, 26000 twips square) that steps
// are drawn on through the real drawing procedure, and the undo ring
// initialised on the job. The other ports are the test fakes; a benchmark
// reports an error when one of them was asked for a message box.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "common/ui/image_surface.h"
#include "engine/nc_test_env.h"
#include "engine/step_drawing.h"
#include "engine/undo_ring.h"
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

    Image_Surface Surface;
    Step_Drawing_Adapter Drawing;
    Undo_Ring_Snapshot Snapshot;
};

// The seconds since `start`, for benchmarks that time only part of an
// iteration (UseManualTime) and put the job back in the rest.
inline double Seconds_Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every benchmark runs at a full job and at a tenth of one, so growth shows.
inline void Job_Sizes(benchmark::internal::Benchmark* b) { b->Arg(3000)->Arg(300)->ArgName("steps"); }

}  // namespace marvok::bench
