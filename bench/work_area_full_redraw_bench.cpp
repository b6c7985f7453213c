// The full redraw as the main window runs it after a resize, a change of
// scale or an undo: the work size and scale worked out, the layout, the
// picture cleared, the grid, the origin cross, the reference lines and every
// step, on the work area's own image at scale 1, with the progress reports
// going to a sink that only counts them. Target: under one frame (16 ms) at
// 3000 steps, for a lines grid at 500 mm (a line every millimetre), a lines
// grid at the largest size (604.651 mm) and a dots grid at 500 mm.
#include <benchmark/benchmark.h>

#include "bench_env.h"
#include "main_window/work_area/full_redraw.h"
#include "support/fake_work_area_window.h"

namespace marvok::bench {
namespace {

// The main window's progress members, counting.
class Counting_Parent : public marvok::testing::Fake_Parent_Object {
public:
    void Show_GraphDrawProgress(const std::string&) override { ++Shown; }
    void Set_GraphDrawProgress_Label(const std::string&) override {}
    void Set_GraphProgressBar(int16_t) override { ++Reports; }
    void Unload_GraphDrawProgress() override {}
    void Set_Comment(const std::string&, const std::string&) override {}
    long Shown = 0;
    long Reports = 0;
};

enum class Grid { Lines_500, Lines_Largest, Dots_500 };

void Full_Redraw(benchmark::State& state, Grid grid) {
    Bench_Env env(static_cast<int16_t>(state.range(0)));
    Definition& d = env.d();
    Counting_Parent parent;
    parent.SoundOn = false;
    parent.Set_Menu_Checked(Menu_Item::Display_Toolbar, true);
    parent.Set_Menu_Checked(Menu_Item::Display_Statusbar, true);
    env.S.Parent_Object = &parent;
    marvok::testing::Fake_Work_Area_Window window(parent, env.Surface);
    window.On_Set_Picture_Size = [&env](int32_t w, int32_t h) {
        if (w != env.Surface.Width_twip() || h != env.Surface.Height_twip()) env.Surface.Resize_twip(w, h, 0xFFFFFF);
    };
    Work_Area_Layout_State layout;
    d.Details_Option_Graph_Display = grid == Grid::Dots_500 ? 2 : 1;
    d.WorkSize_mm = grid == Grid::Lines_Largest ? 604.651f : 500.0f;
    d.Max_WorkSize_Limit_mm = 600.0f;
    for (auto _ : state) {
        Form_Resize(d, env.S, window, layout);
        benchmark::DoNotOptimize(env.Surface.Image().constBits());
    }
    state.counters["reports"] = static_cast<double>(parent.Reports) / static_cast<double>(state.iterations());
    env.Quiet(state);
}

void BM_Full_Redraw_Grid_Lines_500mm(benchmark::State& state) { Full_Redraw(state, Grid::Lines_500); }
void BM_Full_Redraw_Grid_Lines_604mm(benchmark::State& state) { Full_Redraw(state, Grid::Lines_Largest); }
void BM_Full_Redraw_Grid_Dots_500mm(benchmark::State& state) { Full_Redraw(state, Grid::Dots_500); }
BENCHMARK(BM_Full_Redraw_Grid_Lines_500mm)->Apply(Job_Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Full_Redraw_Grid_Lines_604mm)->Apply(Job_Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Full_Redraw_Grid_Dots_500mm)->Apply(Job_Sizes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marvok::bench
