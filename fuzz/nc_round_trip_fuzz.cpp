// libFuzzer target: a step as the editor stores it, written as its NC block
// and read back. Whenever the reader takes the block as a step, that step
// must be the same operation ending at the same point within 0.001 mm, with
// the same feed, radius (and a circle's centre), leave the same modal state,
// and read back to itself from the block it writes. (An arc's centre is not compared: the
// reader derives it from the ends and the radius, and near half a turn the
// smallest difference of an end moves it a long way. Where that would turn
// the machine off the arc, the writer names the centre with I and J.)
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/geometry/arc_geometry.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_words.h"
#include "fuzz_env.h"
#include "round_trip_input.h"

namespace {

using namespace marvok;
using namespace marvok::fuzzing;

bool Near(float a, float b) { return std::fabs(static_cast<double>(a) - static_cast<double>(b)) <= 0.001; }
bool Near(const Coordinates_Type& a, const Coordinates_Type& b) { return Near(a.X, b.X) && Near(a.Y, b.Y); }

// Everything of a step but the block text it keeps.
bool Same_Step(const Laser_Data_Type& a, const Laser_Data_Type& b) {
    return a.Operation == b.Operation && a.Option == b.Option && a.Start_mm == b.Start_mm && a.End_mm == b.End_mm &&
           a.Center_mm == b.Center_mm && a.Radius_mm == b.Radius_mm && a.ForwardingSpeed == b.ForwardingSpeed &&
           a.CodeDirectInput == b.CodeDirectInput && a.ReferenceDirectInput == b.ReferenceDirectInput;
}

int16_t In_Range(uint8_t byte, int low, int high) {
    return static_cast<int16_t>(low + byte % (high - low + 1));
}

// The step the input describes, or false when it describes none the editor
// could hold (an arc whose radius reaches no centre, an arc back to its start).
bool Make_Step(Definition& d, Services& s, const Round_Trip_Input& in, Laser_Data_Type& step) {
    const int16_t op = Round_Trip_Operations[in.Operation % Round_Trip_Operations.size()];
    step = Laser_Data_Type{};
    step.Operation = op;
    step.Sub_Operation.Sub_Operation_Code = op;
    step.Start_mm = {Round_Trip_mm(in.Start_X, Round_Trip_Point_Limit), Round_Trip_mm(in.Start_Y, Round_Trip_Point_Limit)};
    step.End_mm = {Round_Trip_mm(in.End_X, Round_Trip_Point_Limit), Round_Trip_mm(in.End_Y, Round_Trip_Point_Limit)};
    step.ForwardingSpeed = in.Speed;
    const float r = static_cast<float>(static_cast<double>(in.Radius % 100000 + 1) / 1000.0);
    auto& o = step.Option.Option_Code;
    switch (op) {
        case Op_Straight_Move:
        case Op_Straight_Cut:
            o = {In_Range(in.Option[0], -1, 2), In_Range(in.Option[1], -1, 39),
                 op == Op_Straight_Cut ? In_Range(in.Option[2], -1, 1) : int16_t{-1}};
            break;
        case Op_Circle: {
            const int16_t side = In_Range(in.Option[1], 0, 3);
            o = {In_Range(in.Option[0], 0, 1), side, 1};
            const Coordinates_Type offsets[] = {{0, -r}, {r, 0}, {0, r}, {-r, 0}};
            step.End_mm = step.Start_mm;
            step.Center_mm = {step.Start_mm.X - offsets[side].X, step.Start_mm.Y - offsets[side].Y};
            step.Radius_mm = r;
            break;
        }
        case Op_Circle_Cut:
            o = {In_Range(in.Option[0], 0, 1), In_Range(in.Option[1], -1, 39), -1};
            step.End_mm = step.Center_mm = step.Start_mm;
            step.Radius_mm = r;
            break;
        default: {
            o = {In_Range(in.Option[0], 0, 1), In_Range(in.Option[1], 0, 1), -1};
            if (step.End_mm == step.Start_mm) return false;
            const double chord = std::hypot(static_cast<double>(step.End_mm.X) - step.Start_mm.X,
                                            static_cast<double>(step.End_mm.Y) - step.Start_mm.Y);
            // From half the chord (half a turn) to three times that.
            const double longer = 1.0 + static_cast<double>(in.Radius % 20001) / 10000.0;
            step.Radius_mm = static_cast<float>(std::ceil(chord * 500.0 * longer) / 1000.0);
            if (!Comput_Arc_Center(d, s, op, o[0], step.Start_mm, step.End_mm, step.Center_mm, step.Radius_mm))
                return false;
        }
    }
    step.Sub_Operation.Sub_Option_Code = step.Option;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Fuzz_Env env;
    Definition& d = *env.D;
    Services& s = env.S;
    const Round_Trip_Input in = Decode_Round_Trip(data, size);

    NC_Modal_State before = Start_NC_Modal_State(d);
    before.Absolute_Value_Mode = (in.Modal & 1) == 0;
    const int16_t motions[] = {d.G00_Index, d.G01_Index, d.G02_Index, d.G03_Index};
    before.Agroup_Gcode = Code_Word(d.GCord_Table, motions[(in.Modal >> 1) & 3]);
    before.Coordinate_Starting_Point = {Round_Trip_mm(in.Starting_Point_X, Round_Trip_Starting_Point_Limit),
                                        Round_Trip_mm(in.Starting_Point_Y, Round_Trip_Starting_Point_Limit)};

    Laser_Data_Type step;
    // What a broken property reports besides the block: where the step
    // starts and the modal state before it.
    std::string context;
    auto why = [&](const std::string& blocks) {
        context = blocks + " from (" + std::to_string(step.Start_mm.X) + ", " + std::to_string(step.Start_mm.Y) +
                  "), " + (before.Absolute_Value_Mode ? "G90" : "G91") + " " + before.Agroup_Gcode + " G92 (" +
                  std::to_string(before.Coordinate_Starting_Point.X) + ", " +
                  std::to_string(before.Coordinate_Starting_Point.Y) + ")";
        return context.c_str();
    };
    const int boxes = env.Messages.Shown;
    if (!Make_Step(d, s, in, step)) return 0;
    d.Laser_Data[1] = step;
    NC_Modal_State write_state = before;
    std::string block;
    if (!Convert_for_Laser_Data_into_A_GCode(d, s, 1, block, write_state)) Fail("the writer refused a step");
    if (env.Messages.Shown != boxes) Fail("the writer reported a step the editor can hold", why(block));

    NC_Modal_State read_state = before;
    bool error = false;
    const Laser_Data_Type read = Convert_for_GCode_into_A_Laser_Data(d, s, error, step.Start_mm, block, read_state);
    if (error || read.CodeDirectInput || read.ReferenceDirectInput) return 0;

    if (read.Operation != step.Operation) Fail("operation", why(block));
    if (!Near(read.End_mm, step.End_mm)) Fail("end point", why(block));
    if (read.ForwardingSpeed != (step.Operation == Op_Straight_Move ? 0 : step.ForwardingSpeed))
        Fail("feed", why(block));
    // An arc written with I and J is read with the radius from its start to
    // the centre they name, each on thousandths: the rounding of both the
    // centre and that distance lies between it and the radius stored.
    const bool centre_words = block.find('I') != std::string::npos || block.find('J') != std::string::npos;
    const double radius_allowance = centre_words && step.Operation != Op_Circle ? 0.0015 : 0.001;
    if (step.Operation != Op_Straight_Move && step.Operation != Op_Straight_Cut &&
        !(std::fabs(static_cast<double>(read.Radius_mm) - step.Radius_mm) <= radius_allowance))
        Fail("radius", why(block));
    if (step.Operation == Op_Circle && !Near(read.Center_mm, step.Center_mm)) Fail("circle centre", why(block));
    if (!(read_state == write_state)) Fail("modal state", why(block));

    // The step read back reads back to itself from its own block, value for
    // value. (The text may differ where a value rounds to zero: the writer
    // gives "X." or "X-." for a sliver either side of it and "X0." for zero
    // itself, all of them zero to the reader.) Only an arc may move its
    // centre, by no more than the writer lets a machine run off the drawn
    // arc and the rounding of a centre to thousandths: one read with I and J
    // whose R block keeps within that is written with R, and read about the
    // centre R names. From there it stays.
    auto write_and_read = [&](const Laser_Data_Type& from, const NC_Modal_State& from_state, std::string& text,
                              NC_Modal_State& state) {
        d.Laser_Data[1] = from;
        NC_Modal_State write = before;
        if (!Convert_for_Laser_Data_into_A_GCode(d, s, 1, text, write)) Fail("the writer refused a step read back");
        state = before;
        const Laser_Data_Type result = Convert_for_GCode_into_A_Laser_Data(d, s, error, from.Start_mm, text, state);
        if (error || !(state == from_state)) Fail("the step read back does not read back to itself", why(block + " / " + text));
        return result;
    };
    std::string again;
    NC_Modal_State reread_state;
    const Laser_Data_Type reread = write_and_read(read, read_state, again, reread_state);
    if (Same_Step(reread, read)) return 0;
    Laser_Data_Type moved = reread;
    moved.Center_mm = read.Center_mm;
    const bool arc = read.Operation == Op_Arc_CCW || read.Operation == Op_Arc_CW;
    const double shift = std::hypot(static_cast<double>(reread.Center_mm.X) - read.Center_mm.X,
                                    static_cast<double>(reread.Center_mm.Y) - read.Center_mm.Y);
    if (!arc || !Same_Step(moved, read) || !(shift <= 0.001 + 0.0008))
        Fail("the step read back does not read back to itself", why(block + " / " + again));
    std::string third;
    NC_Modal_State third_state;
    if (!Same_Step(write_and_read(reread, reread_state, third, third_state), reread))
        Fail("the step read back twice does not read back to itself", why(block + " / " + again + " / " + third));
    return 0;
}
