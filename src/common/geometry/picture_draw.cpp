#include "common/geometry/picture_draw.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/geometry/arc_geometry.h"
#include "common/geometry/slot_line_geometry.h"
#include "common/definition.h"
#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/ports/services.h"
#include "common/geometry/work_area_units.h"

namespace marvok {

namespace {

constexpr const char* Draw_Label = "PictureDraw:Draw";

template <class Value>
auto Property_Args(const char* name, Value value) {
    return [name, value] { return std::string(name) + " = " + General_Number(value); };
}

enum class Figure { None, Line, Circle, Arc_Reverse, Arc_Forward, Double_Circle, Unknown };

// Codes are compared exactly as written: "line" is not a figure.
Figure Figure_Of(const std::string& code) {
    if (code == "NoLine") return Figure::None;
    if (code == "Line") return Figure::Line;
    if (code == "Circle") return Figure::Circle;
    if (code == "ArcReverse") return Figure::Arc_Reverse;
    if (code == "ArcForward") return Figure::Arc_Forward;
    if (code == "TruthDoubleCircle") return Figure::Double_Circle;
    return Figure::Unknown;
}

std::string Point_Text(const char* name, const Coordinates_Type& p) {
    return std::string(name) + ".X = " + General_Number(p.X) + ", " + name + ".Y = " + General_Number(p.Y);
}

// ---- Where a figure lies against the drawable range -------------------------------
//
// The range is the square of 16-bit twips. The picture lies well within it,
// so nothing of a figure that misses the square could show.

constexpr double Range_Low = -32768.0;
constexpr double Range_High = 32767.0;

struct Twip_Point {
    double X = 0.0;
    double Y = 0.0;
};

Twip_Point Wide_Point(const Definition& d, const Services& s, const Coordinates_Type& mm) {
    return {Relative_mm_To_Wide_twip_X(d, s, mm.X), Relative_mm_To_Wide_twip_Y(d, s, mm.Y)};
}

bool Within_Range(const Twip_Point& p) { return Within_twip_Range(p.X) && Within_twip_Range(p.Y); }

bool Finite(const Twip_Point& p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

// Whether any part of the segment lies in the square. A point that is not a
// number meets nothing.
bool Segment_Meets_Range(const Twip_Point& a, const Twip_Point& b) {
    if (!Finite(a) || !Finite(b)) return false;
    double t0 = 0.0, t1 = 1.0;
    return Segment_Inside_Square(a.X, a.Y, b.X, b.Y, Range_Low, Range_High, t0, t1);
}

// Whether the stroke of a circle meets the square: its radius lies between
// the nearest and the farthest distance of the square from its centre.
bool Ring_Meets_Range(const Twip_Point& c, double radius) {
    if (!Finite(c) || !std::isfinite(radius)) return false;
    const double near_x = std::max({Range_Low - c.X, 0.0, c.X - Range_High});
    const double near_y = std::max({Range_Low - c.Y, 0.0, c.Y - Range_High});
    const double far_x = std::max(std::fabs(c.X - Range_Low), std::fabs(c.X - Range_High));
    const double far_y = std::max(std::fabs(c.Y - Range_Low), std::fabs(c.Y - Range_High));
    return std::hypot(near_x, near_y) <= radius && radius <= std::hypot(far_x, far_y);
}

// The part of a line within the range, from its own geometry: an end past
// the range is cut where the line leaves it, so that what shows keeps the
// line's slope; an end within it keeps its twip point, so that the line meets
// its neighbours pixel for pixel. False when the line stays within the range.
bool Line_Cut_To_Range(const Definition& d, const Services& s, const Figure_Geometry_mm& g, double& x0, double& y0,
                       double& x1, double& y1) {
    const Twip_Point a = Wide_Point(d, s, g.Start), b = Wide_Point(d, s, g.End);
    if (Within_Range(a) && Within_Range(b)) return false;
    double t0 = 0.0, t1 = 1.0;
    if (!Finite(a) || !Finite(b) || !Segment_Inside_Square(a.X, a.Y, b.X, b.Y, Range_Low, Range_High, t0, t1))
        return false;
    auto at = [&](double t, double from, double to) {
        return std::clamp(std::round(from + t * (to - from)), Range_Low, Range_High);
    };
    if (!Within_Range(a)) {
        x0 = at(t0, a.X, b.X);
        y0 = at(t0, a.Y, b.Y);
    }
    if (!Within_Range(b)) {
        x1 = at(t1, a.X, b.X);
        y1 = at(t1, a.Y, b.Y);
    }
    return true;
}

// ---- A circle the twip properties cannot hold -------------------------------------
//
// A centre or a radius past the range would be clipped, and a circle about a
// clipped centre lies somewhere else. Such a circle, or arc, is drawn as a
// chain of chords of its true circle where that lies within the range.
// Consecutive chords share their joint point exactly, and a line leaves out
// its end pixel, so an exclusive-or chain toggles each joint once; a circle
// that shows has a radius of hundreds of pixels, so that chords a few
// degrees long never come back over each other's pixels.

constexpr double Two_Pi = 6.283185307179586;
// How far a chord may depart from its circle: a quarter of a screen pixel.
constexpr double Chord_Sag_twip = 4.0;
constexpr double Longest_Chord_Angle = Two_Pi / 16.0;

struct True_Circle {
    Twip_Point Centre;
    double Radius = 0.0;
};

// Whether the centre and the radius are whole twips the properties hold:
// then the circle they draw is the true one.
bool Held_By_Twips(const True_Circle& c) { return Within_Range(c.Centre) && Within_twip_Range(c.Radius); }

// The point at an angle counter-clockwise on the screen from +X (twip Y
// runs downwards).
Twip_Point On_Circle(const True_Circle& c, double angle) {
    return {c.Centre.X + c.Radius * std::cos(angle), c.Centre.Y - c.Radius * std::sin(angle)};
}

bool Inside_Range(const Twip_Point& p) {
    return p.X >= Range_Low && p.X <= Range_High && p.Y >= Range_Low && p.Y <= Range_High;
}

// The chords from one angle to another, each cut to the range.
void Chain_Of_Chords(Drawing_Surface& picture, Colour_Value colour, const True_Circle& c, double from, double to,
                     const Twip_Point& last) {
    const double ratio = Chord_Sag_twip / c.Radius;
    const double longest = ratio < 1.0 ? std::min(Longest_Chord_Angle, 2.0 * std::acos(1.0 - ratio))
                                       : Longest_Chord_Angle;
    const int count = std::max(1, static_cast<int>(std::ceil((to - from) / longest)));
    Twip_Point a = On_Circle(c, from);
    for (int k = 1; k <= count; ++k) {
        const Twip_Point b = k == count ? last : On_Circle(c, from + (to - from) * k / count);
        double t0 = 0.0, t1 = 1.0;
        if (Segment_Inside_Square(a.X, a.Y, b.X, b.Y, Range_Low, Range_High, t0, t1)) {
            const double dx = b.X - a.X, dy = b.Y - a.Y;
            // An uncut end keeps its exact point, shared with the next chord.
            const Twip_Point p = t0 > 0.0 ? Twip_Point{a.X + t0 * dx, a.Y + t0 * dy} : a;
            const Twip_Point q = t1 < 1.0 ? Twip_Point{a.X + t1 * dx, a.Y + t1 * dy} : b;
            picture.Line(p.X, p.Y, q.X, q.Y, colour);
        }
        a = b;
    }
}

// The circle from `from` counter-clockwise through `sweep` (0: the whole
// circle), where it lies within the range. The angles where it crosses the
// range's edges split it into pieces wholly within or wholly without.
void Draw_True_Circle(Drawing_Surface& picture, Colour_Value colour, const True_Circle& c, double from,
                      double sweep) {
    const bool whole = sweep == 0.0;
    if (whole) sweep = Two_Pi;
    std::array<double, 10> cuts{};
    std::size_t n = 0;
    cuts[n++] = from;
    cuts[n++] = from + sweep;
    auto add = [&](double angle) {
        double turn = std::fmod(angle - from, Two_Pi);
        if (turn < 0.0) turn += Two_Pi;
        if (turn > 0.0 && turn < sweep) cuts[n++] = from + turn;
    };
    for (const double edge : {Range_Low, Range_High}) {
        const double cos_value = (edge - c.Centre.X) / c.Radius;
        if (std::fabs(cos_value) <= 1.0) {
            add(std::acos(cos_value));
            add(-std::acos(cos_value));
        }
        const double sin_value = (c.Centre.Y - edge) / c.Radius;
        if (std::fabs(sin_value) <= 1.0) {
            add(std::asin(sin_value));
            add(Two_Pi / 2.0 - std::asin(sin_value));
        }
    }
    std::sort(cuts.begin(), cuts.begin() + static_cast<std::ptrdiff_t>(n));
    // A whole circle closes on its first point exactly.
    const Twip_Point end = On_Circle(c, whole ? from : from + sweep);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const double u = cuts[k], v = cuts[k + 1];
        if (!(v > u) || !Inside_Range(On_Circle(c, (u + v) / 2.0))) continue;
        Chain_Of_Chords(picture, colour, c, u, v, k + 2 == n ? end : On_Circle(c, v));
    }
    // Like an arc the surface draws, the chain keeps its end pixel.
    if (!whole && Inside_Range(end)) picture.Point(end.X, end.Y, colour);
}

// A circle, an arc from a1 counter-clockwise to a2, or a circle cut (with
// its small circle in design mode) on its true circle.
void Draw_On_True_Circle(Drawing_Surface& picture, Colour_Value colour, bool design, Figure figure,
                         const True_Circle& circle, float a1, float a2) {
    if (figure == Figure::Arc_Reverse || figure == Figure::Arc_Forward) {
        double sweep = std::fmod(static_cast<double>(a2) - a1, Two_Pi);
        if (sweep < 0.0) sweep += Two_Pi;
        Draw_True_Circle(picture, colour, circle, a1, sweep);
        return;
    }
    if (figure == Figure::Double_Circle && design) {
        const double half = circle.Radius / 2.0;
        Draw_True_Circle(picture, colour, {{circle.Centre.X + half, circle.Centre.Y}, half}, 0.0, 0.0);
    }
    Draw_True_Circle(picture, colour, circle, 0.0, 0.0);
}

// Whether an arc's start, end and centre all lie within the range: then
// its twip points are the figure's own, not clipped ones.
bool Arc_Points_Within_Range(const Definition& d, const Services& s, const Figure_Geometry_mm& g) {
    return Within_Range(Wide_Point(d, s, g.Start)) && Within_Range(Wide_Point(d, s, g.End)) &&
           Within_Range(Wide_Point(d, s, g.Center));
}

// Whether nothing of the figure, as drawn in this mode, meets the range.
// An arc counts as its whole circle.
bool Wholly_Off_Range(const Definition& d, const Services& s, Figure figure, bool design,
                      const Figure_Geometry_mm& g) {
    if (figure == Figure::Line) return !Segment_Meets_Range(Wide_Point(d, s, g.Start), Wide_Point(d, s, g.End));
    const Twip_Point centre = Wide_Point(d, s, g.Center);
    const double radius = ABS_mm_To_Wide_twip(d, g.Radius);
    if (Ring_Meets_Range(centre, radius)) return false;
    if (figure != Figure::Double_Circle || !design) return true;
    // The small circle of a circle cut, through the centre, inside the big one.
    const double half = radius / 2.0;
    return !Ring_Meets_Range({centre.X + half, centre.Y}, half);
}

}  // namespace

void PictureDraw::Set_TargetPicture(Definition& d, Services& s, Drawing_Surface* picture) {
    // The picture's default value is the handle of a picture loaded into it;
    // the work area never has one.
    Trace_Scope trace(d, s, "PictureDraw:Set TargetPicture", [] { return std::string("Target_Picture = 0"); },
                      "End Property");
    target_picture_ = picture;
}

void PictureDraw::Let_OPCode(Definition& d, Services& s, const std::string& value) {
    Trace_Scope trace(d, s, "PictureDraw:Let OPCode", [&value] { return "Op_code = " + value; }, "End Property");
    op_code_ = value;
}

void PictureDraw::Let_OPColor(Definition& d, Services& s, Colour_Value value) {
    Trace_Scope trace(d, s, "PictureDraw:Let OPColor", Property_Args("Op_Color", value), "End Property");
    op_color_ = value;
}

void PictureDraw::Let_XStart(Definition& d, Services& s, int16_t value) {
    Trace_Scope trace(d, s, "PictureDraw:Let XStart", Property_Args("X_Start", value), "End Property");
    x_start_ = value;
}

void PictureDraw::Let_YStart(Definition& d, Services& s, int16_t value) {
    Trace_Scope trace(d, s, "PictureDraw:Let YStart", Property_Args("Y_Start", value), "End Property");
    y_start_ = value;
}

void PictureDraw::Let_XEnd(Definition& d, Services& s, int16_t value) {
    Trace_Scope trace(d, s, "PictureDraw:Let XEnd", Property_Args("X_End", value), "End Property");
    x_end_ = value;
}

void PictureDraw::Let_YEnd(Definition& d, Services& s, int16_t value) {
    Trace_Scope trace(d, s, "PictureDraw:Let YEnd", Property_Args("Y_End", value), "End Property");
    y_end_ = value;
}

void PictureDraw::Let_XCenter(Definition& d, Services& s, int16_t value) {
    Trace_Scope trace(d, s, "PictureDraw:Let XCenter", Property_Args("X_Center", value), "End Property");
    x_center_ = value;
}

void PictureDraw::Let_YCenter(Definition& d, Services& s, int16_t value) {
    Trace_Scope trace(d, s, "PictureDraw:Let YCenter", Property_Args("Y_Center", value), "End Property");
    y_center_ = value;
}

void PictureDraw::Let_Radius(Definition& d, Services& s, int16_t value) {
    Trace_Scope trace(d, s, "PictureDraw:Let Radius", Property_Args("R_Radius", value), "End Property");
    radius_ = value;
}

void PictureDraw::Let_ModeDesign(Definition& d, Services& s, bool value) {
    Trace_Scope trace(d, s, "PictureDraw:Let ModeDesign",
                      [value] { return std::string("T_ModeDesign = ") + Boolean_Text(value); }, "End Property");
    mode_design_ = value;
}

void PictureDraw::Let_Figure_mm(Definition& d, Services& s, const Figure_Geometry_mm& value) {
    Trace_Scope trace(
        d, s, "PictureDraw:Let Figure_mm",
        [&value] {
            return Point_Text("Start_mm", value.Start) + ", " + Point_Text("End_mm", value.End) + ", " +
                   Point_Text("Center_mm", value.Center) + ", Radius_mm = " + General_Number(value.Radius);
        },
        "End Property");
    figure_mm_ = value;
}

void PictureDraw::Set_Pen() {
    if (mode_design_) {
        target_picture_->Set_DrawMode(Draw_Mode::Xor_Pen);
        target_picture_->Set_DrawWidth(1);
    } else {
        target_picture_->Set_DrawMode(Draw_Mode::Blackness);
        target_picture_->Set_DrawWidth(3);
    }
}

void PictureDraw::Restore_Pen() {
    target_picture_->Set_DrawMode(Draw_Mode::Copy_Pen);
    target_picture_->Set_DrawStyle(Draw_Style::Solid);
    target_picture_->Set_DrawWidth(1);
}

float PictureDraw::Angle_About_Center(Definition& d, Services& s, int16_t x, int16_t y) {
    const Coordinates_Type point{Relative_twip_To_mm_X(d, s, x), Relative_twip_To_mm_Y(d, s, y)};
    const Coordinates_Type center{Relative_twip_To_mm_X(d, s, x_center_), Relative_twip_To_mm_Y(d, s, y_center_)};
    return Comput_Radian(d, s, point, center);
}

float PictureDraw::End_Angle(Definition& d, Services& s, bool start_point, bool twips_unclipped) {
    if (twips_unclipped) {
        // The twip points are what is drawn, so the arc meets its neighbours
        // pixel for pixel.
        const float angle = start_point ? Angle_About_Center(d, s, x_start_, y_start_)
                                        : Angle_About_Center(d, s, x_end_, y_end_);
        // Rounded to whole twips, an end of a very small arc can fall on its
        // centre; the figure itself still has its angle.
        if (angle != -1.0f || !figure_mm_) return angle;
    }
    const Figure_Geometry_mm& g = *figure_mm_;
    return Comput_Radian(d, s, start_point ? g.Start : g.End, g.Center);
}

void PictureDraw::Draw(Definition& d, Services& s) {
    Trace_Scope trace(d, s, Draw_Label);
    const Figure figure = Figure_Of(op_code_);
    if (figure == Figure::Unknown) {
        Programming_Error_Message(d, s, Checkpoint_Label(Draw_Label, 5), "", "OPCodeﾌﾟﾛﾊﾟﾃｨの設定");
        return;
    }
    // Nothing to draw on yet (the main window gives the picture at start-up).
    if (figure == Figure::None || target_picture_ == nullptr) return;

    // Arcs: the angles first; an arc that has none leaves the pen as it was.
    // Clipped twip points say nothing of an arc's angles (an end and the
    // centre past the range clip onto the same point): then they come from
    // its own geometry, and only an end on its centre there is an error.
    float a1 = 0.0f, a2 = 0.0f;
    if (figure == Figure::Arc_Reverse || figure == Figure::Arc_Forward) {
        const bool reverse = figure == Figure::Arc_Reverse;
        const bool unclipped = !figure_mm_ || Arc_Points_Within_Range(d, s, *figure_mm_);
        // Counter-clockwise from the start point; clockwise is drawn
        // counter-clockwise from the end point back to the start point.
        a1 = End_Angle(d, s, reverse, unclipped);
        if (a1 == -1.0f) {
            Programming_Error_Message(d, s, Checkpoint_Label(Draw_Label, reverse ? 1 : 3), "",
                                      reverse ? "円弧の角度(ﾗｼﾞｱﾝ)の計算(反時計回り:始点)"
                                              : "円弧の角度(ﾗｼﾞｱﾝ)の計算(時計回り:始点)");
            trace.Exit("Exit Sub");
            return;
        }
        a2 = End_Angle(d, s, !reverse, unclipped);
        if (a2 == -1.0f) {
            Programming_Error_Message(d, s, Checkpoint_Label(Draw_Label, reverse ? 2 : 4), "",
                                      reverse ? "円弧の角度(ﾗｼﾞｱﾝ)の計算(反時計回り:終点)"
                                              : "円弧の角度(ﾗｼﾞｱﾝ)の計算(時計回り:終点)");
            trace.Exit("Exit Sub");
            return;
        }
    }

    // A figure wholly off the range is left out: nothing of it could show,
    // and its clipped points could draw a false one along the range's edge.
    // A line partly within it is cut where it leaves the range; a circle or
    // an arc whose centre or radius lies past it is drawn on its true circle.
    if (figure_mm_ && Wholly_Off_Range(d, s, figure, mode_design_, *figure_mm_)) return;

    Set_Pen();
    Drawing_Surface& picture = *target_picture_;
    if (figure != Figure::Line && figure_mm_) {
        const True_Circle circle{Wide_Point(d, s, figure_mm_->Center), ABS_mm_To_Wide_twip(d, figure_mm_->Radius)};
        if (!Held_By_Twips(circle)) {
            Draw_On_True_Circle(picture, op_color_, mode_design_, figure, circle, a1, a2);
            Restore_Pen();
            return;
        }
    }
    switch (figure) {
        case Figure::Line: {
            double x0 = x_start_, y0 = y_start_, x1 = x_end_, y1 = y_end_;
            if (figure_mm_) Line_Cut_To_Range(d, s, *figure_mm_, x0, y0, x1, y1);
            picture.Line(x0, y0, x1, y1, op_color_);
            break;
        }
        case Figure::Circle:
            picture.Circle(x_center_, y_center_, radius_, op_color_);
            break;
        case Figure::Arc_Reverse:
        case Figure::Arc_Forward:
            picture.Arc(x_center_, y_center_, radius_, op_color_, a1, a2);
            break;
        case Figure::Double_Circle:
            if (mode_design_) {
                // The small circle passes through the centre and touches the
                // big one at its rightmost point; halves are kept unrounded.
                const double half = static_cast<double>(radius_) / 2.0;
                picture.Circle(x_center_ + half, y_center_, half, op_color_);
            }
            picture.Circle(x_center_, y_center_, radius_, op_color_);
            break;
        case Figure::None:
        case Figure::Unknown:
            break;
    }
    Restore_Pen();
}

}  // namespace marvok
