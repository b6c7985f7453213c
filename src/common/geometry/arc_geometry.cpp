#include "common/geometry/arc_geometry.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/geometry/work_area_units.h"

// Precision: every stored intermediate is a float, as in the rest of the
// geometry; squares and square roots are taken in double and stored back into
// floats, and coordinates leave rounded to three decimals, so that a centre
// compares equal to the coordinates the engine stores.

namespace marvok {

namespace {

constexpr const char* Arc_Center_Label = "Basic_Functions:Comput_Arc_Center";
constexpr const char* Arc_Center_Description = "円弧の中心の計算";
constexpr const char* Size_Code_Description = "加工ｵﾌﾟｼｮﾝ(Operation_Option_code(targer_operation_code, 0))の設定";

double Square(float v) { return static_cast<double>(v) * static_cast<double>(v); }

std::string Checkpoint(const char* label, int number) { return Checkpoint_Label(label, number); }

std::string Point_Text(const char* name, const Coordinates_Type& p) {
    return std::string(name) + ".X = " + General_Number(p.X) + ", " + name + ".Y = " + General_Number(p.Y);
}

// The two centres taken straight from the chord: its exact midpoint plus and
// minus the normal times the distance from the chord to the centre. Used when
// the circle-intersection formulas lose the discriminant to rounding, which
// happens for valid arcs whose chord is close to the diameter. Candidate 1 is
// the one with the greater X, or with the greater Y when the ends share their
// Y, as the formulas order them.
std::pair<Coordinates_Type, Coordinates_Type> Centres_From_Chord(Definition& d, Services& s,
                                                                const Coordinates_Type& start,
                                                                const Coordinates_Type& end, double radius) {
    const double sx = start.X, sy = start.Y, ex = end.X, ey = end.Y;
    const double mid_x = (sx + ex) / 2.0;
    const double mid_y = (sy + ey) / 2.0;
    const double chord = std::hypot(ex - sx, ey - sy);
    const double half = chord / 2.0;
    const double distance = std::sqrt(std::max(0.0, radius * radius - half * half));
    double off_x = -(ey - sy) / chord * distance;
    double off_y = (ex - sx) / chord * distance;
    if (sy == ey ? off_y < 0.0 : off_x < 0.0) {
        off_x = -off_x;
        off_y = -off_y;
    }
    const Coordinates_Type first{Change_Single_To_Single(d, s, static_cast<float>(mid_x + off_x)),
                                 Change_Single_To_Single(d, s, static_cast<float>(mid_y + off_y))};
    const Coordinates_Type second{Change_Single_To_Single(d, s, static_cast<float>(mid_x - off_x)),
                                  Change_Single_To_Single(d, s, static_cast<float>(mid_y - off_y))};
    return {first, second};
}

}  // namespace

float Comput_Radian(Definition& d, Services& s, const Coordinates_Type& point, const Coordinates_Type& center) {
    Trace_Scope trace(
        d, s, "Basic_Functions:Comput_Radian",
        [&] { return Point_Text("point", point) + ", " + Point_Text("center", center); }, "End Function");
    const float pi = d.PI;
    if (point.X == center.X) {
        const float dy = point.Y - center.Y;
        if (dy > 0.0f) return pi / 2.0f;
        if (dy == 0.0f) return -1.0f;
        return 3.0f * pi / 2.0f;
    }
    const float dx = point.X - center.X;
    if (point.Y == center.Y) return dx > 0.0f ? 0.0f : pi;
    const float dy = point.Y - center.Y;
    const float a = static_cast<float>(std::atan(std::fabs(static_cast<double>(dy)) / std::fabs(static_cast<double>(dx))));
    if (dx > 0.0f) return dy > 0.0f ? a : 2.0f * pi - a;
    return dy > 0.0f ? pi - a : pi + a;
}

bool Comput_Arc_Center(Definition& d, Services& s, int16_t target_Operation_code, int16_t arc_short_long_code,
                       const Coordinates_Type& draw_start, const Coordinates_Type& draw_end,
                       Coordinates_Type& draw_center, float draw_radius) {
    Trace_Scope trace(
        d, s, Arc_Center_Label,
        [&] {
            return "target_Operation_code = " + General_Number(target_Operation_code) +
                   ", arc_short_long_code = " + General_Number(arc_short_long_code) + ", " +
                   Point_Text("draw_start", draw_start) + ", " + Point_Text("draw_end", draw_end) + ", " +
                   Point_Text("draw_center", draw_center) + ", draw_radius = " + General_Number(draw_radius);
        },
        "End Function");
    auto round3 = [&](double v) { return Change_Single_To_Single(d, s, static_cast<float>(v)); };
    const Coordinates_Type start = draw_start;
    const Coordinates_Type end = draw_end;
    const float r = draw_radius;

    if (start.X == end.X && start.Y == end.Y) {
        trace.Exit("Exit Function");
        return false;
    }

    const float chord_x = start.X - end.X;
    const float chord_y = start.Y - end.Y;
    const float chord = round3(std::sqrt(Square(chord_x) + Square(chord_y)));
    const float diameter = round3(r + r);
    if (diameter < chord) {
        trace.Exit("Exit Function");
        return false;
    }
    if (diameter == chord) {
        const Coordinates_Type middle{round3((start.X + end.X) / 2.0f), round3((start.Y + end.Y) / 2.0f)};
        // Ends near the limit of single precision can have no midpoint in it.
        if (!std::isfinite(middle.X) || !std::isfinite(middle.Y)) {
            trace.Exit("Exit Function");
            return false;
        }
        draw_center = middle;
        return true;
    }

    // The two circles of radius r about the ends: x² + y² + a·x + b·y + c = 0.
    const float a1 = -2.0f * start.X;
    const float b1 = -2.0f * start.Y;
    const float c1 = static_cast<float>(Square(start.X) + Square(start.Y) - Square(r));
    const float a2 = -2.0f * end.X;
    const float b2 = -2.0f * end.Y;
    const float c2 = static_cast<float>(Square(end.X) + Square(end.Y) - Square(r));

    Coordinates_Type candidate1;
    Coordinates_Type candidate2;
    float disc = 0.0f;
    int checkpoint = 0;
    if (start.X == end.X) {
        const float y0 = round3((end.Y + start.Y) / 2.0f);
        disc = static_cast<float>(Square(a1) - 4.0 * (Square(y0) + static_cast<double>(y0 * b1) + c1));
        if (disc > 0.0f) {
            const double root = std::sqrt(static_cast<double>(disc));
            candidate1 = {round3((-a1 + root) / 2.0), y0};
            candidate2 = {round3((-a1 - root) / 2.0), y0};
        } else {
            checkpoint = 1;
        }
    } else if (start.Y == end.Y) {
        const float x0 = round3((start.X + end.X) / 2.0f);
        disc = static_cast<float>(Square(b1) - 4.0 * (Square(x0) + static_cast<double>(x0 * a1) + c1));
        if (disc > 0.0f) {
            const double root = std::sqrt(static_cast<double>(disc));
            candidate1 = {x0, round3((-b1 + root) / 2.0)};
            candidate2 = {x0, round3((-b1 - root) / 2.0)};
        } else {
            checkpoint = 2;
        }
    } else {
        // p·x + q·y + t = 0 is the line through both intersections.
        const float p = a1 - a2;
        const float q = b1 - b2;
        const float t = c1 - c2;
        const float P = static_cast<float>(Square(p) + Square(q));
        const float Q = static_cast<float>(Square(q) * a1 + static_cast<double>(2.0f * p * t) -
                                           static_cast<double>(p * b1 * q));
        const float R = static_cast<float>(Square(t) - static_cast<double>(q * b1 * t) + Square(q) * c1);
        disc = static_cast<float>(Square(Q) - static_cast<double>(4.0f * P * R));
        if (disc > 0.0f) {
            const double root = std::sqrt(static_cast<double>(disc));
            const double twice_P = static_cast<double>(2.0f * P);
            const float x1 = round3((-Q + root) / twice_P);
            const float x2 = round3((-Q - root) / twice_P);
            candidate1 = {x1, round3(-(p / q) * x1 - t / q)};
            candidate2 = {x2, round3(-(p / q) * x2 - t / q)};
        } else {
            checkpoint = 3;
        }
    }

    if (checkpoint != 0) {
        // Rounding can leave no discriminant for an arc whose chord is only
        // just shorter than its diameter; such an arc exists, so take its
        // centres from the chord itself. Only a chord truly longer than the
        // diameter is a fault of the computation above.
        const double exact_chord = std::hypot(static_cast<double>(end.X) - start.X, static_cast<double>(end.Y) - start.Y);
        if (exact_chord <= 2.0 * static_cast<double>(r)) {
            std::tie(candidate1, candidate2) = Centres_From_Chord(d, s, start, end, r);
        } else {
            Programming_Error_Message(d, s, Checkpoint(Arc_Center_Label, checkpoint), "", Arc_Center_Description);
            trace.Exit("Exit Function");
            return false;
        }
    }

    // A radius so large that its square leaves single precision gives no
    // centre that could be stored or drawn.
    if (!std::isfinite(candidate1.X) || !std::isfinite(candidate1.Y) || !std::isfinite(candidate2.X) ||
        !std::isfinite(candidate2.Y)) {
        trace.Exit("Exit Function");
        return false;
    }

    const float start_angle1 = Comput_Radian(d, s, start, candidate1);
    const float end_angle1 = Comput_Radian(d, s, end, candidate1);
    const float start_angle2 = Comput_Radian(d, s, start, candidate2);
    const float end_angle2 = Comput_Radian(d, s, end, candidate2);
    if (start_angle1 == -1.0f || end_angle1 == -1.0f || start_angle2 == -1.0f || end_angle2 == -1.0f) {
        trace.Exit("Exit Function");
        return false;
    }

    const float two_pi = 2.0f * d.PI;
    int size_checkpoint = 0;
    float sweep = 0.0f;
    if (target_Operation_code == Op_Arc_CCW) {
        float from = start_angle1;
        if (from > end_angle1) from = from - two_pi;
        sweep = end_angle1 - from;
        size_checkpoint = 4;
    } else if (target_Operation_code == Op_Arc_CW) {
        float to = end_angle1;
        if (to > start_angle1) to = to - two_pi;
        sweep = start_angle1 - to;
        size_checkpoint = 5;
    } else {
        Programming_Error_Message(d, s, Checkpoint(Arc_Center_Label, 6), "",
                                  "加工種類(target_Operation_code)の設定");
        trace.Exit("Exit Function");
        return false;
    }

    if (arc_short_long_code == Arc_Short) {
        draw_center = sweep <= d.PI ? candidate1 : candidate2;
    } else if (arc_short_long_code == Arc_Long) {
        draw_center = sweep > d.PI ? candidate1 : candidate2;
    } else {
        Programming_Error_Message(d, s, Checkpoint(Arc_Center_Label, size_checkpoint), "", Size_Code_Description);
        trace.Exit("Exit Function");
        return false;
    }
    return true;
}

}  // namespace marvok
