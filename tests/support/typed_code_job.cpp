#include "support/typed_code_job.h"

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_modal_scan.h"
#include "engine/nc/nc_modal_state.h"
#include "support/job_generator.h"

namespace marvok::testing {

namespace {

int64_t Thousandths(float value) { return std::llround(static_cast<double>(value) * 1000.0); }

// A number as an operator types it: sign, digits and three decimals.
std::string Number_Text(int64_t thousandths) {
    char text[40];
    const int64_t magnitude = thousandths < 0 ? -thousandths : thousandths;
    std::snprintf(text, sizeof text, "%s%lld.%03lld", thousandths < 0 ? "-" : "", static_cast<long long>(magnitude / 1000),
                  static_cast<long long>(magnitude % 1000));
    return text;
}

// The parts of the job, told apart by their reference steps, each shifted by
// a fourth decimal of its own; the steps that join them (the reference step
// and the move after it) follow where the tool stands.
void Shift_Parts(std::vector<Laser_Data_Type>& steps) {
    int part = 0;
    Coordinates_Type at{};
    for (Laser_Data_Type& r : steps) {
        if (r.ReferenceDirectInput) ++part;
        const float dx = 0.0001f * static_cast<float>((part * 7) % 9 - 4);
        const float dy = 0.0001f * static_cast<float>((part * 5) % 9 - 4);
        for (Coordinates_Type* p : {&r.Start_mm, &r.End_mm, &r.Center_mm}) {
            p->X = p->X + dx;
            p->Y = p->Y + dy;
        }
        if (r.ReferenceDirectInput || r.CodeDirectInput) r.End_mm = at;
        r.Start_mm = at;
        at = r.End_mm;
    }
}

struct Typed_Code_Builder {
    Definition& d;
    Services& s;
    std::mt19937 random;
    NC_Modal_State state;
    int16_t count = 0;
    Coordinates_Type at{};

    int Pick(int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); }

    void Append(const Laser_Data_Type& r) {
        ++count;
        Laser_Data_Type& stored = d.Laser_Data[static_cast<std::size_t>(count)];
        stored = r;
        std::string block;
        Convert_for_Laser_Data_into_A_GCode(d, s, count, block, state);
        stored.CodeDirectStrings = block;
        at = stored.End_mm;
    }

    // A typed step as the typed-code insert stores it when the operator
    // keeps the code: read where the tool stands, kept as typed.
    void Typed(const std::string& code) {
        NC_Modal_State reading = state;
        bool error = false;
        Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(d, s, error, at, code, reading);
        if (error) return;
        r.CodeDirectInput = true;
        r.CodeDirectStrings = code;
        r.ReferenceDirectInput = false;
        r.ReferenceDirectStrings.clear();
        Append(r);
    }

    void Move_Back_To(const Coordinates_Type& point) {
        if (at == point) return;
        Laser_Data_Type r;
        r.Operation = Op_Straight_Move;
        r.Option = Empty_Option;
        r.Start_mm = at;
        r.End_mm = point;
        r.Base_Index.Base = {0, 0};
        r.Base_Index.Start = r.Base_Index.End = r.Base_Index.Center1 = r.Base_Index.Center2 = {-1, -1};
        r.Sub_Operation.Sub_Operation_Code = Op_Straight_Move;
        r.Sub_Operation.Sub_Option_Code = Empty_Option;
        r.Sub_Operation.Sub_Base_Index = r.Base_Index;
        r.Hide_DraftMode = true;
        Append(r);
    }

    // X and Y words to a point a few millimetres away, written for the mode
    // and the G92 offset in force (which absolute values only take).
    std::string Target_Words(int64_t& chord) {
        const int64_t dx = Pick(10001) - 5000, dy = Pick(10001) - 5000;
        chord = std::llround(std::hypot(static_cast<double>(dx), static_cast<double>(dy)));
        const int64_t sx = Thousandths(state.Coordinate_Starting_Point.X);
        const int64_t sy = Thousandths(state.Coordinate_Starting_Point.Y);
        const int64_t x = state.Absolute_Value_Mode ? Thousandths(at.X) + dx - sx : dx;
        const int64_t y = state.Absolute_Value_Mode ? Thousandths(at.Y) + dy - sy : dy;
        return "X" + Number_Text(x) + "Y" + Number_Text(y);
    }

    // One typed step of a kind picked at random, and the move back when it
    // took the tool away.
    void Any_Typed_Code() {
        const Coordinates_Type back = at;
        int64_t chord = 0;
        switch (Pick(13)) {
        case 0: Typed("M08"); break;
        case 1: Typed("M08G01" + Target_Words(chord)); break;
        case 2: {
            // Picks sequenced one by one: operand order differs between compilers.
            const std::string words = Target_Words(chord);
            Typed("F" + std::to_string(300 + 100 * Pick(5)) + "G01" + words);
            break;
        }
        case 3: Typed("M09G00" + Target_Words(chord)); break;
        case 4: Typed(Pick(2) == 0 ? "S1200M03" : "T05M06"); break;
        case 5: {
            const std::string words = Target_Words(chord);
            if (chord == 0) break;
            // A radius somewhat over half the chord, in whole thousandths.
            const int64_t radius = chord / 2 + 1 + Pick(3000);
            const int turn = 2 + Pick(2);
            Typed("M08G0" + std::to_string(turn) + words + "R" + Number_Text(radius));
            break;
        }
        case 6: Typed("G04X0.5"); break;
        case 7: Typed("M98"); break;
        case 8: Typed(state.Absolute_Value_Mode ? "G91" : "G90"); break;
        case 9: {
            const int64_t y = Pick(4001) - 2000;
            const int64_t x = Pick(4001) - 2000;
            Typed("G92X" + Number_Text(x) + "Y" + Number_Text(y));
            break;
        }
        case 10: Typed("/M01"); break;
        case 11: Typed("M08G01" + Target_Words(chord) + "M09"); break;
        default: Typed("M05"); break;
        }
        Move_Back_To(back);
    }
};

}  // namespace

void Generate_Job_With_Typed_Code(Definition& d, Services& s, int16_t steps, uint32_t seed, bool incremental) {
    // The G91 that leads an incremental job takes a place of the list.
    Generate_Job(d, s, incremental ? std::min<int16_t>(steps, Max_Laser_Data - 1) : steps, seed);
    std::vector<Laser_Data_Type> job(d.Laser_Data.begin() + 1, d.Laser_Data.begin() + d.Laser_Data_Counter + 1);
    Shift_Parts(job);

    Typed_Code_Builder build{d, s, std::mt19937(seed * 7919u + 1u), {}, 0, {}};
    ComeBack_from_Point_Before_and_Set_Modal_Information(d, s, 0, build.state);
    if (incremental) build.Typed("G91");
    // Room for the longest run of typed code between two steps.
    constexpr int Room = 2;
    for (std::size_t k = 0; k < job.size(); ++k) {
        build.Append(job[k]);
        const bool inside_group = k + 1 < job.size() && job[k].Group != 0 && job[k + 1].Group == job[k].Group;
        const int left = static_cast<int>(job.size() - k - 1);
        if (inside_group || build.count + left + Room > Max_Laser_Data) continue;
        if (build.Pick(3) == 0) build.Any_Typed_Code();
    }
    d.Laser_Data_Counter = d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point = build.count;
}

}  // namespace marvok::testing
