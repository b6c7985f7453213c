#include "common/geometry/slot_line_geometry.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/geometry/work_area_units.h"

// Stored intermediates are floats; products, quotients, squares and square
// roots are taken in double and stored back into floats.

namespace marvok {

namespace {

constexpr const char* Slot_Label = "Basic_Functions:Comput_LongCircle_4Coordinates";

std::string Point_Text(const char* name, const Coordinates_Type& p) {
    return std::string(name) + ".X = " + General_Number(p.X) + ", " + name + ".Y = " + General_Number(p.Y);
}

std::string Checkpoint(int number) { return Checkpoint_Label(Slot_Label, number); }

}  // namespace

bool Comput_LongCircle_4Coordinates(Definition& d, Services& s, int16_t draw_turn_code,
                                    int16_t draw_start_point_code, Coordinates_Type& draw_center1,
                                    Coordinates_Type& draw_center2, float draw_radius,
                                    Coordinates_Type& coordinates1, Coordinates_Type& coordinates2,
                                    Coordinates_Type& coordinates3, Coordinates_Type& coordinates4) {
    Trace_Scope trace(
        d, s, Slot_Label,
        [&] {
            return "draw_turn_code = " + General_Number(draw_turn_code) +
                   ", draw_start_point_code = " + General_Number(draw_start_point_code) + ", " +
                   Point_Text("draw_center1", draw_center1) + ", " + Point_Text("draw_center2", draw_center2) +
                   ", draw_radius = " + General_Number(draw_radius) + ", " + Point_Text("coordinates1", coordinates1) +
                   ", " + Point_Text("coordinates2", coordinates2) + ", " + Point_Text("coordinates3", coordinates3) +
                   ", " + Point_Text("coordinates4", coordinates4);
        },
        "Exit Function");

    // A is the centre where machining starts, B the other.
    Coordinates_Type a;
    Coordinates_Type b;
    switch (draw_start_point_code) {
        case 0:
        case 1:
            a = draw_center1;
            b = draw_center2;
            break;
        case 2:
        case 3:
            a = draw_center2;
            b = draw_center1;
            break;
        default:
            Programming_Error_Message(d, s, Checkpoint(1), "", "draw_start_point_codeの設定");
            return false;
    }
    draw_center1 = a;
    draw_center2 = b;

    const float gap_x = a.X - b.X;
    const float gap_y = a.Y - b.Y;
    const float length = static_cast<float>(
        std::sqrt(static_cast<double>(gap_x) * gap_x + static_cast<double>(gap_y) * gap_y));
    if (length == 0.0f) {
        Programming_Error_Message(d, s, Checkpoint(2), "", "length_center = 0");
        return false;
    }

    // The unit direction from A towards B, and its length R offset.
    const float ux = static_cast<float>(static_cast<double>(b.X - a.X) / length);
    const float uy = static_cast<float>(static_cast<double>(b.Y - a.Y) / length);
    const float ox = Change_Single_To_Single(d, s, static_cast<float>(static_cast<double>(ux) * draw_radius));
    const float oy = Change_Single_To_Single(d, s, static_cast<float>(static_cast<double>(uy) * draw_radius));

    // (-uy, ux) is the left side of A→B: counter-clockwise, the contour runs
    // T1 → arc about A → T2 → T3 → arc about B → T4 → T1.
    Coordinates_Type t1, t2, t3, t4;
    switch (draw_turn_code) {
        case 0:
            t1 = {a.X - oy, a.Y + ox};
            t2 = {a.X + oy, a.Y - ox};
            t3 = {b.X + oy, b.Y - ox};
            t4 = {b.X - oy, b.Y + ox};
            break;
        case 1:
            t1 = {a.X + oy, a.Y - ox};
            t2 = {a.X - oy, a.Y + ox};
            t3 = {b.X - oy, b.Y + ox};
            t4 = {b.X + oy, b.Y - ox};
            break;
        default:
            Programming_Error_Message(d, s, Checkpoint(3), "", "draw_turn_codeの設定");
            return false;
    }

    // Starting with a straight cut keeps the loop but begins it one point on.
    if (draw_start_point_code == 1 || draw_start_point_code == 3) {
        const Coordinates_Type first = t1;
        t1 = t2;
        t2 = t3;
        t3 = t4;
        t4 = first;
    }
    coordinates1 = t1;
    coordinates2 = t2;
    coordinates3 = t3;
    coordinates4 = t4;
    return true;
}

bool Compute_Equation_of_StraightLine(Definition& d, Services& s, const Coordinates_Type& draw_point1,
                                      const Coordinates_Type& draw_point2, float& slope, float& intercept) {
    Trace_Scope trace(
        d, s, "Basic_Functions:Compute_Equation_of_StraightLine",
        [&] { return Point_Text("draw_point1", draw_point1) + ", " + Point_Text("draw_point2", draw_point2); },
        "End Function");
    const Coordinates_Type p1 = draw_point1;
    const Coordinates_Type p2 = draw_point2;
    const float run = p1.X - p2.X;
    if (run == 0.0f) return false;
    const float rise = p1.Y - p2.Y;
    const double cross = static_cast<double>(p1.X) * p2.Y - static_cast<double>(p2.X) * p1.Y;
    slope = Change_Single_To_Single(d, s, static_cast<float>(static_cast<double>(rise) / run));
    intercept = Change_Single_To_Single(d, s, static_cast<float>(cross / run));
    return true;
}

int16_t Check_Point_and_Relation_of_Equation_of_StraightLine(Definition& d, Services& s,
                                                             const Coordinates_Type& draw_point, float slope,
                                                             float intercept) {
    Trace_Scope trace(
        d, s, "Basic_Functions:Check_Point_and_Relation_of_Equation_of_StraightLine",
        [&] { return Point_Text("draw_point", draw_point); }, "End Function");
    const double line_y = static_cast<double>(draw_point.X) * slope + intercept;
    const float v = Change_Single_To_Single(d, s, static_cast<float>(draw_point.Y - line_y));
    if (v < 0.0f) return -1;
    if (v == 0.0f) return 0;
    return 1;
}

bool Segment_Inside_Square(double x0, double y0, double x1, double y1, double low, double high, double& t0,
                           double& t1) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - low, high - x0, y0 - low, high - y0};
    double from = 0.0, to = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) from = std::max(from, r);
        else to = std::min(to, r);
        if (from > to) return false;
    }
    t0 = from;
    t1 = to;
    return true;
}

}  // namespace marvok
