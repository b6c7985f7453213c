// libFuzzer target: any text read as NC blocks, one block a line, through
// the block reader as an NC program is read: the modal state and the tool
// position carried from block to block, stopping at the first block that
// cannot be read. A block that becomes a step must give a sound step.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_words.h"
#include "fuzz_env.h"

namespace {

using namespace marvok;
using marvok::fuzzing::Fail;

bool Finite(const Coordinates_Type& p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

void Check_Step(const Definition& d, const Laser_Data_Type& step, const Coordinates_Type& tool, bool tool_known,
                const NC_Modal_State& state, std::string_view block) {
    const std::string text(block);
    const auto& g = d.GCord_Table;
    const std::string& motion = state.Agroup_Gcode;
    if (motion != Code_Word(g, d.G00_Index) && motion != Code_Word(g, d.G01_Index) &&
        motion != Code_Word(g, d.G02_Index) && motion != Code_Word(g, d.G03_Index))
        Fail("the motion word in force is no motion word", text.c_str());
    // Where the reader no longer knows where the tool stands, a step is
    // typed code with no path: it starts where it ends.
    if (tool_known && !(step.Start_mm == tool)) Fail("a step does not start where the tool stands", text.c_str());
    if (!tool_known && !(step.Start_mm == step.End_mm)) Fail("a step from an unknown point has a path", text.c_str());
    if (!tool_known && !step.ReferenceDirectInput && !(step.CodeDirectInput && step.Operation == Op_Code_Direct))
        Fail("a step from an unknown point is not typed code", text.c_str());
    if (step.ReferenceDirectInput || step.CodeDirectInput) return;
    switch (step.Operation) {
        case Op_Straight_Move:
        case Op_Straight_Cut:
        case Op_Circle:
        case Op_Arc_CCW:
        case Op_Arc_CW:
        case Op_Circle_Cut:
            break;
        default:
            Fail("a step of an operation that has no block", text.c_str());
    }
    if (!Finite(step.End_mm) || !Finite(step.Center_mm) || !std::isfinite(step.Radius_mm) || step.Radius_mm < 0.0f)
        Fail("a step with a point or radius that is no finite number", text.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static marvok::fuzzing::Fuzz_Env env;
    Definition& d = *env.D;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    NC_Modal_State state = Start_NC_Modal_State(d);
    Coordinates_Type tool{};
    for (std::size_t from = 0; from < text.size();) {
        std::size_t to = text.find('\n', from);
        if (to == std::string_view::npos) to = text.size();
        std::string_view block = text.substr(from, to - from);
        if (!block.empty() && block.back() == '\r') block.remove_suffix(1);
        from = to + 1;
        bool error = false;
        const bool tool_known = state.Knows_Tool();
        const Laser_Data_Type step = Convert_for_GCode_into_A_Laser_Data(d, env.S, error, tool, block, state);
        if (error) break;
        Check_Step(d, step, tool, tool_known, state, block);
        tool = step.End_mm;
    }
    return 0;
}
