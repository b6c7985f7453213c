// A full redraw of the work area: 3000 steps drawn through the drawing
// primitive onto the 26000-twip image, in design mode (exclusive-or) and in
// the drawing view (black, three pixels wide). A redraw must stay far below
// one frame (16 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "common/definition.h"
#include "common/services.h"
#include "common/ui/image_surface.h"

namespace marvok {
namespace {

struct Bench_Step {
    const char* code;
    int16_t xs, ys, xe, ye, xc, yc, r;
};

// A fixed mix of cuts, moves, circles and arcs spread over the work area.
std::vector<Bench_Step> Job() {
    std::vector<Bench_Step> steps;
    uint32_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int16_t>((seed >> 8) % static_cast<uint32_t>(range));
    };
    for (int i = 0; i < 3000; ++i) {
        const int16_t xc = static_cast<int16_t>(2000 + next(22000)), yc = static_cast<int16_t>(2000 + next(22000));
        const int16_t r = static_cast<int16_t>(100 + next(1800));
        switch (i % 5) {
            case 0:
            case 1:
                steps.push_back({"Line", xc, yc, static_cast<int16_t>(xc + next(6000) - 3000),
                                 static_cast<int16_t>(yc + next(6000) - 3000), 0, 0, 0});
                break;
            case 2:
                steps.push_back({"Circle", 0, 0, 0, 0, xc, yc, r});
                break;
            case 3:
                steps.push_back({"ArcReverse", static_cast<int16_t>(xc + r), yc, xc, static_cast<int16_t>(yc - r), xc,
                                 yc, r});
                break;
            default:
                steps.push_back({"ArcForward", static_cast<int16_t>(xc - r), yc, xc, static_cast<int16_t>(yc + r), xc,
                                 yc, r});
                break;
        }
    }
    return steps;
}

void Redraw(benchmark::State& state, bool design) {
    auto d = std::make_unique<Definition>();
    Services s;
    Image_Surface surface;
    surface.Resize_twip(26000, 26000, 0xFFFFFF);
    PictureDraw& picture = d->PictureDraw_Object;
    picture.Set_TargetPicture(*d, s, &surface);
    const std::vector<Bench_Step> job = Job();
    for (auto _ : state) {
        for (const Bench_Step& step : job) {
            picture.Let_ModeDesign(*d, s, design);
            picture.Let_OPColor(*d, s, 0xFFFF00);
            picture.Let_OPCode(*d, s, step.code);
            picture.Let_XStart(*d, s, step.xs);
            picture.Let_YStart(*d, s, step.ys);
            picture.Let_XEnd(*d, s, step.xe);
            picture.Let_YEnd(*d, s, step.ye);
            picture.Let_XCenter(*d, s, step.xc);
            picture.Let_YCenter(*d, s, step.yc);
            picture.Let_Radius(*d, s, step.r);
            picture.Draw(*d, s);
        }
        benchmark::DoNotOptimize(surface.Image().constBits());
    }
}

void BM_Redraw_3000_Steps_Design(benchmark::State& state) { Redraw(state, true); }
void BM_Redraw_3000_Steps_Drawing_View(benchmark::State& state) { Redraw(state, false); }

BENCHMARK(BM_Redraw_3000_Steps_Design)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redraw_3000_Steps_Drawing_View)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marvok
