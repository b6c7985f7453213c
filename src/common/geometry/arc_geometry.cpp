#include "common/geometry/arc_geometry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/geometry/work_area_units.h"

// Precision: the centre is computed in double from the float ends and
// radius, from the chord's midpoint along its perpendicular, which stays
// well conditioned whichever way the chord runs and wherever it lies on the
// sheet. Only the result is stored back into floats, rounded to three
// decimals, so that a centre compares equal to the coordinates the engine
// stores.

namespace marvok {

namespace {

constexpr const char* Arc_Center_Label = "Basic_Functions:Comput_Arc_Center";
constexpr const char* Arc_Center_Description = "円弧の中心の計算";
constexpr const char* Size_Code_Description = "加工ｵﾌﾟｼｮﾝ(Operation_Option_code(targer_operation_code, 0))の設定";

// A coordinate or length as the engine stores it: a float on thousandths.
float Round3(Definition& d, Services& s, double v) { return Change_Single_To_Single(d, s, static_cast<float>(v)); }

std::string Checkpoint(const char* label, int number) { return Checkpoint_Label(label, number); }

std::string Point_Text(const char* name, const Coordinates_Type& p) {
    return std::string(name) + ".X = " + General_Number(p.X) + ", " + name + ".Y = " + General_Number(p.Y);
}

// The two centres of the arcs of `radius` through both ends: the chord's
// midpoint plus and minus the unit normal times the distance from the chord
// to the centre, sqrt(r² - (c/2)²). Candidate 1 is the one with the greater
// X, or with the greater Y when the ends share their Y. `distance2` is the
// square of that distance: negative when the chord is longer than the
// diameter, and then no centre is written.
struct Chord_Centres {
    double distance2 = 0.0;
    Coordinates_Type first;
    Coordinates_Type second;
};

Chord_Centres Centres_From_Chord(Definition& d, Services& s, const Coordinates_Type& start,
                                 const Coordinates_Type& end, double radius) {
    const double sx = start.X, sy = start.Y, ex = end.X, ey = end.Y;
    const double mid_x = (sx + ex) / 2.0;
    const double mid_y = (sy + ey) / 2.0;
    const double chord = std::hypot(ex - sx, ey - sy);
    const double half = chord / 2.0;
    Chord_Centres result;
    // (r - h)(r + h) keeps the digits of a chord close to the diameter.
    result.distance2 = (radius - half) * (radius + half);
    if (result.distance2 < 0.0) return result;
    const double distance = std::sqrt(result.distance2);
    double off_x = -(ey - sy) / chord * distance;
    double off_y = (ex - sx) / chord * distance;
    if (sy == ey ? off_y < 0.0 : off_x < 0.0) {
        off_x = -off_x;
        off_y = -off_y;
    }
    result.first = {Round3(d, s, mid_x + off_x), Round3(d, s, mid_y + off_y)};
    result.second = {Round3(d, s, mid_x - off_x), Round3(d, s, mid_y - off_y)};
    return result;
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

Drawn_Box Arc_Drawn_Box(Definition& d, Services& s, const Laser_Data_Type& step) {
    const Coordinates_Type& c = step.Center_mm;
    const float r = step.Radius_mm;
    const Drawn_Box whole{{c.X - r, c.Y - r}, {c.X + r, c.Y + r}};
    const float start = Comput_Radian(d, s, step.Start_mm, c);
    const float end = Comput_Radian(d, s, step.End_mm, c);
    if (start == -1.0f || end == -1.0f) return whole;
    const bool counter_clockwise = step.Operation == Op_Arc_CCW;
    const double from = counter_clockwise ? start : end;
    const double to = counter_clockwise ? end : start;
    const double two_pi = 2.0 * static_cast<double>(d.PI);
    double sweep = std::fmod(to - from, two_pi);
    if (sweep < 0.0) sweep += two_pi;
    if (sweep == 0.0) return whole;
    // The directions are those Comput_Radian gives a point straight right,
    // up, left and down of the centre, so an end there compares equal.
    auto passes = [&](float direction) {
        double turn = std::fmod(static_cast<double>(direction) - from, two_pi);
        if (turn < 0.0) turn += two_pi;
        return turn <= sweep;
    };
    const float pi = d.PI;
    Drawn_Box box{{std::min(step.Start_mm.X, step.End_mm.X), std::min(step.Start_mm.Y, step.End_mm.Y)},
                  {std::max(step.Start_mm.X, step.End_mm.X), std::max(step.Start_mm.Y, step.End_mm.Y)}};
    if (passes(0.0f)) box.High.X = std::max(box.High.X, whole.High.X);
    if (passes(pi / 2.0f)) box.High.Y = std::max(box.High.Y, whole.High.Y);
    if (passes(pi)) box.Low.X = std::min(box.Low.X, whole.Low.X);
    if (passes(3.0f * pi / 2.0f)) box.Low.Y = std::min(box.Low.Y, whole.Low.Y);
    return box;
}

std::optional<Plane_Point> R_Block_Centre(const Plane_Point& start, const Plane_Point& end, double r,
                                          bool counter_clockwise) {
    const double dx = end.X - start.X;
    const double dy = end.Y - start.Y;
    const double chord = std::hypot(dx, dy);
    if (!(chord > 0.0) || !std::isfinite(chord)) return std::nullopt;
    const double half = chord / 2.0;
    const double size = std::fabs(r);
    // (r - h)(r + h) keeps the digits of a chord close to the diameter.
    const double distance2 = (size - half) * (size + half);
    if (!(distance2 >= 0.0)) return std::nullopt;
    const double distance = std::sqrt(distance2);
    const double side = counter_clockwise == (r > 0.0) ? 1.0 : -1.0;
    return Plane_Point{(start.X + end.X) / 2.0 - side * distance * dy / chord,
                       (start.Y + end.Y) / 2.0 + side * distance * dx / chord};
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
    auto round3 = [&](double v) { return Round3(d, s, v); };
    const Coordinates_Type start = draw_start;
    const Coordinates_Type end = draw_end;
    const float r = draw_radius;

    if (start.X == end.X && start.Y == end.Y) {
        trace.Exit("Exit Function");
        return false;
    }

    const double chord_x = static_cast<double>(start.X) - end.X;
    const double chord_y = static_cast<double>(start.Y) - end.Y;
    const float chord = round3(std::sqrt(chord_x * chord_x + chord_y * chord_y));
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

    // A radius whose square leaves single precision gives no centre that
    // could be stored or drawn.
    if (!std::isfinite(r * r)) {
        trace.Exit("Exit Function");
        return false;
    }

    const Chord_Centres centres = Centres_From_Chord(d, s, start, end, r);
    if (centres.distance2 < 0.0) {
        // Only a chord truly longer than the diameter, which the rounded
        // comparison above has already refused.
        const int checkpoint = start.X == end.X ? 1 : (start.Y == end.Y ? 2 : 3);
        Programming_Error_Message(d, s, Checkpoint(Arc_Center_Label, checkpoint), "", Arc_Center_Description);
        trace.Exit("Exit Function");
        return false;
    }
    const Coordinates_Type candidate1 = centres.first;
    const Coordinates_Type candidate2 = centres.second;

    // Ends near the limit of single precision can have centres beyond it.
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
