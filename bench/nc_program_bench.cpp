// The NC program of a full job (3000 steps) must build in well under 5 ms:
// the viewer rebuilds it after every edit while it is open.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/code_table_catalogue.h"
#include "engine/nc_block_reader.h"
#include "engine/nc_modal_state.h"
#include "engine/nc_program_builder.h"

namespace {

using namespace marvok;

std::unique_ptr<Definition> Full_Job() {
    auto d = std::make_unique<Definition>();
    Load_Default_Code_Tables(*d);
    Set_Code_Role_Indexes(*d);
    d->BeamON_NC_Code = "G22L9100";
    d->BeamOFF_NC_Code = "G22L9101";
    Coordinates_Type at{0, 0};
    for (int i = 1; i <= Max_Laser_Data; ++i) {
        Laser_Data_Type& r = d->Laser_Data[static_cast<std::size_t>(i)];
        r.Start_mm = at;
        r.Option = Empty_Option;
        switch (i % 6) {
            case 0: r.Operation = Op_Straight_Move; r.End_mm = {at.X + 12.5f, at.Y + 3.25f}; break;
            case 1: r.Operation = Op_Straight_Cut; r.End_mm = {at.X + 10.125f, at.Y}; r.ForwardingSpeed = 500;
                    r.Option = {{1, 0, 1}}; break;
            case 2: r.Operation = Op_Arc_CCW; r.End_mm = {at.X + 10, at.Y}; r.Radius_mm = 6;
                    r.Option = {{0, 0, -1}}; break;
            case 3: r.Operation = Op_Circle; r.End_mm = at; r.Radius_mm = 5; r.Option = {{0, 1, 1}};
                    r.ForwardingSpeed = 300; break;
            case 4: r.Operation = Op_Circle_Cut; r.End_mm = at; r.Radius_mm = 2.5f; r.Option = {{1, 0, -1}}; break;
            default: r.Operation = Op_Straight_Cut; r.End_mm = {at.X, at.Y + 0.5f}; break;
        }
        at = r.End_mm;
    }
    d->Laser_Data_Counter = Max_Laser_Data;
    return d;
}

void BM_Build_NC_Program_3000_Steps(benchmark::State& state) {
    auto d = Full_Job();
    Services s;
    for (auto _ : state) {
        NC_Program program = Build_NC_Program(*d, s);
        benchmark::DoNotOptimize(program.Text.data());
    }
}
BENCHMARK(BM_Build_NC_Program_3000_Steps)->Unit(benchmark::kMillisecond);

void BM_Read_NC_Program_3000_Steps(benchmark::State& state) {
    auto d = Full_Job();
    Services s;
    const std::string text = Build_NC_Program(*d, s).Text;
    for (auto _ : state) {
        NC_Modal_State modal = Start_NC_Modal_State(*d);
        Coordinates_Type tool{};
        std::size_t from = 0;
        while (from <= text.size()) {
            std::size_t to = text.find("\r\n", from);
            if (to == std::string::npos) to = text.size();
            bool error = false;
            const Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(
                *d, s, error, tool, std::string_view(text).substr(from, to - from), modal);
            tool = r.End_mm;
            from = to + 2;
        }
        benchmark::DoNotOptimize(tool);
    }
}
BENCHMARK(BM_Read_NC_Program_3000_Steps)->Unit(benchmark::kMillisecond);

}  // namespace
