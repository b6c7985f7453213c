#include "engine/nc/nc_block_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "common/geometry/arc_geometry.h"
#include "common/geometry/work_area_units.h"
#include "engine/nc/nc_words.h"

namespace marvok::block_reading {

namespace {

// The ends of a half turn written with R, each rounded to thousandths on
// writing, can lie up to a thousandth further apart each than the diameter:
// such an arc is still the half turn about the chord's middle. Only a chord
// truly longer than the diameter is one: a chord a little shorter has a
// centre of its own, which the machine turns about.
constexpr double Half_Turn_Largest_Chord_mm = 1.0e9;

bool Half_Turn_Within_Rounding(double chord, double diameter) {
    if (!(chord > diameter) || !std::isfinite(chord)) return false;
    // Far beyond any work area the thousandths no longer fit a whole number;
    // such an arc is no half turn of the rounding kind anyway.
    if (chord > Half_Turn_Largest_Chord_mm) return false;
    return std::llround(chord * 1000.0) - std::llround(diameter * 1000.0) <= Half_Turn_Rounding_Thousandths;
}

// The distance of two points: no sum of squares of coordinates a float can
// hold leaves the range of a double.
double Distance(const Plane_Point& a, const Plane_Point& b) {
    const double dx = a.X - b.X, dy = a.Y - b.Y;
    return std::sqrt(dx * dx + dy * dy);
}

// How far the way from the angle `from` to the angle `to` turns, the way
// `operation` turns: above 0, and a whole turn where they are one. Angles
// a billionth of a radian apart are one: an end on the start's own ray (a
// chord along the radius) lies there only to the last digits of the sums
// that place it, which part it either way.
double Turn_Between(double from, double to, int16_t operation) {
    constexpr double Whole_Turn = 2.0 * std::numbers::pi;
    constexpr double Same_Angle = 1.0e-9;
    double turn = operation == Op_Arc_CCW ? to - from : from - to;
    while (turn <= 0.0) turn += Whole_Turn;
    while (turn > Whole_Turn) turn -= Whole_Turn;
    return turn < Same_Angle || turn > Whole_Turn - Same_Angle ? Whole_Turn : turn;
}

// The centre of an arc written with R, as the machine finds it (see
// R_Block_Centre), from the ends as the program names them in its own frame,
// so that the ends are taken exactly as the block writer judges them. A
// chord longer than the diameter by no more than the rounding of its ends
// is the half turn about its middle. `frame` is added to the centre found.
// Folded into each caller: the figure's search runs for every arc read.
[[gnu::always_inline]] inline bool Centre_From_R(Definition& d, Services& s, int16_t operation, bool long_arc,
                                                 const Plane_Point& start, const Plane_Point& end,
                                                 const Plane_Point& frame, double radius, Coordinates_Type& centre) {
    const double chord = std::hypot(end.X - start.X, end.Y - start.Y);
    if (!(chord > 0.0) || !std::isfinite(chord)) return false;
    // A radius whose square leaves single precision gives no centre that
    // could be stored or drawn.
    if (!std::isfinite(static_cast<float>(radius * radius))) return false;
    std::optional<Plane_Point> found =
        R_Block_Centre(start, end, long_arc ? -radius : radius, operation == Op_Arc_CCW);
    if (!found) {
        if (!Half_Turn_Within_Rounding(chord, radius + radius)) return false;
        found = Plane_Point{(start.X + end.X) / 2.0, (start.Y + end.Y) / 2.0};
    }
    centre = {Change_Single_To_Single(d, s, static_cast<float>(found->X + frame.X)),
              Change_Single_To_Single(d, s, static_cast<float>(found->Y + frame.Y))};
    return std::isfinite(centre.X) && std::isfinite(centre.Y);
}

// The centre of an arc written with I and J, and whether it is the short or
// the long arc. An arc whose ends lie on circles about the centre I and J
// name that differ by more than any control takes for one is refused: the
// machine stops there, and no arc could be drawn that it cuts. The machine
// turns about the centre I and J give: it is kept as it is when both ends
// lie on its circle to within the rounding of the written values, for a
// half turn too, where a centre worked out again from the rounded radius
// would move by hundredths. Ends that disagree more take the point of the
// chord's perpendicular bisector nearest it, and the radius that puts both
// on the stored circle. The arc is refused where an R arc of the same radius
// is: a rounded diameter shorter than the rounded chord, beyond the rounding
// a half turn's ends can carry. `centre` and `radius` come in as I and J
// give them and are written only when Found is returned.
[[gnu::always_inline]] inline I_J_Arc Centre_From_I_J(Definition& d, Services& s, int16_t operation,
                                                      const Coordinates_Type& start, const Coordinates_Type& end,
                                                      const Named_Arc& named, float& radius,
                                                      Coordinates_Type& centre, int16_t& size) {
    const double dx = static_cast<double>(end.X) - start.X;
    const double dy = static_cast<double>(end.Y) - start.Y;
    const double chord = std::hypot(dx, dy);
    if (!std::isfinite(chord)) return I_J_Arc::No_Centre;
    if (!Radii_Agree(Distance(named.Start, named.Centre), Distance(named.End, named.Centre)))
        return I_J_Arc::Radii_Differ;
    if (!(chord > 0.0)) {
        // Ends stored on one point that the words part (see Find_Figure):
        // about the centre as named, the way the words turn.
        const Coordinates_Type found{Change_Single_To_Single(d, s, centre.X), Change_Single_To_Single(d, s, centre.Y)};
        if (!std::isfinite(found.X) || !std::isfinite(found.Y)) return I_J_Arc::No_Centre;
        size = Named_Arc_Long(named, operation) ? Arc_Long : Arc_Short;
        centre = found;
        return I_J_Arc::Found;
    }
    const float rounded_chord = Change_Single_To_Single(d, s, static_cast<float>(chord));
    const float diameter = Change_Single_To_Single(d, s, radius + radius);
    if (diameter < rounded_chord && !Half_Turn_Within_Rounding(chord, 2.0 * static_cast<double>(radius)))
        return I_J_Arc::No_Centre;
    const double from_start = std::hypot(static_cast<double>(start.X) - centre.X, static_cast<double>(start.Y) - centre.Y);
    const double from_end = std::hypot(static_cast<double>(end.X) - centre.X, static_cast<double>(end.Y) - centre.Y);
    Coordinates_Type found{Change_Single_To_Single(d, s, centre.X), Change_Single_To_Single(d, s, centre.Y)};
    float found_radius = radius;
    if (!(std::fabs(from_start - from_end) <= Half_Turn_Rounding_Thousandths / 1000.0)) {
        const double mid_x = (static_cast<double>(start.X) + end.X) / 2.0;
        const double mid_y = (static_cast<double>(start.Y) + end.Y) / 2.0;
        // The unit normal on the chord's left, and how far along it the I/J
        // centre lies from the midpoint.
        const double nx = -dy / chord;
        const double ny = dx / chord;
        const double along = (centre.X - mid_x) * nx + (centre.Y - mid_y) * ny;
        found = {Change_Single_To_Single(d, s, static_cast<float>(mid_x + along * nx)),
                 Change_Single_To_Single(d, s, static_cast<float>(mid_y + along * ny))};
        found_radius = Change_Single_To_Single(
            d, s, static_cast<float>(std::hypot(static_cast<double>(start.X) - found.X, static_cast<double>(start.Y) - found.Y)));
    }
    if (!std::isfinite(found.X) || !std::isfinite(found.Y) || !std::isfinite(found_radius)) return I_J_Arc::No_Centre;
    // A counter-clockwise arc is short when its centre lies left of the
    // chord, a clockwise one when it lies right; a centre on the chord to
    // within half a thousandth (half a turn) counts as short. The stored
    // centre decides, so that the arc worked out again from the radius and
    // this code lies on its side. A chord shorter than the radius lies far
    // from half a turn, but may be so short (a turn a hair short of a whole
    // one, or a hair long) that its ends, each rounded where they are
    // stored, lie the other way round: the words to every digit tell the way
    // the machine turns.
    bool short_arc;
    if (chord < static_cast<double>(found_radius)) {
        short_arc = !Named_Arc_Long(named, operation);
    } else {
        const double side =
            (dx * (static_cast<double>(found.Y) - start.Y) - dy * (static_cast<double>(found.X) - start.X)) / chord;
        short_arc = std::fabs(side) < 0.0005 || (operation == Op_Arc_CCW ? side > 0.0 : side < 0.0);
    }
    size = short_arc ? Arc_Short : Arc_Long;
    centre = found;
    radius = found_radius;
    return I_J_Arc::Found;
}

// The radius a named centre gives: the distance from the start to it, or on
// the one axis named, on thousandths.
float Named_Centre_Radius(Definition& d, Services& s, const Coordinates_Type& start, const Coordinates_Type& centre,
                          bool i_given, bool j_given) {
    if (i_given && j_given) {
        const double dx = static_cast<double>(start.X - centre.X);
        const double dy = static_cast<double>(start.Y - centre.Y);
        return Change_Single_To_Single(d, s, static_cast<float>(std::sqrt(dx * dx + dy * dy)));
    }
    if (i_given) return Change_Single_To_Single(d, s, std::fabs(start.X - centre.X));
    return Change_Single_To_Single(d, s, std::fabs(start.Y - centre.Y));
}

// The centre the block's I and J name. I and J measure the centre from where
// the tool stands; under G90.1 they name the centre itself, from the
// program's origin, and a zero is a point like any other. Such a centre
// counts as offset on an axis only where it lies off the start's line by
// more than the machine may stand off a written point, so that a circle's
// start side reads back. `i_given` and `j_given` tell on which axes it lies
// off the start.
void Find_Named_Centre(const Block_Words& w, const Block_Judgement& j, const Block_Points& p,
                       const NC_Modal_State& state, bool& not_convertible, Coordinates_Type& centre, bool& i_given,
                       bool& j_given) {
    i_given = w.I_Given;
    j_given = w.J_Given;
    if (j.Arc_Centre_Absolute) {
        i_given = j_given = false;
        if (!w.I_Word.Given || !w.J_Word.Given) return;
        centre = Centre_Named_Absolutely(w.I_Word.Value, w.J_Word.Value, state.Coordinate_Starting_Point,
                                         {p.Base_X, p.Base_Y}, i_given, j_given);
        if (!std::isfinite(centre.X) || !std::isfinite(centre.Y)) {
            not_convertible = true;
            centre = {};
            i_given = j_given = false;
        }
        return;
    }
    if (!i_given && !j_given) return;
    centre = Centre_Off_Start({p.Base_X, p.Base_Y}, w.I, w.J);
    if (!std::isfinite(centre.X) || !std::isfinite(centre.Y)) {
        not_convertible = true;
        centre = {};
        i_given = j_given = false;
    }
}

// The arc the block's words name, to every digit: where the tool stands,
// where the block takes it, and the centre I and J name (see
// Find_Named_Centre), on the axes `i_given` and `j_given` tell.
Named_Arc Arc_As_Named(const Block_Words& w, const Block_Judgement& j, const Block_Points& p,
                       const NC_Modal_State& state, bool i_given, bool j_given) {
    const Coordinates_Type& offset = state.Coordinate_Starting_Point;
    const Plane_Point centre =
        j.Arc_Centre_Absolute
            ? Plane_Point{w.I_Word.Value + offset.X, w.J_Word.Value + offset.Y}
            : Plane_Point{p.Base_X + (i_given ? w.I_Word.Value : 0.0), p.Base_Y + (j_given ? w.J_Word.Value : 0.0)};
    return {{p.Base_X, p.Base_Y}, {p.Exact_X, p.Exact_Y}, centre};
}

// Whether an arc whose ends are stored on one point is parted by its words:
// its ends, to every digit, lie less than a thousandth apart (a chain of
// increments rounds each end it stores). It stays the arc it is, named by
// R or by I and J, whose ends meet: drawn as its whole circle, and written
// as the whole circle it is on thousandths when it turns more than half a
// turn, a thousandth long when less. A block back where it started to every
// digit is a whole circle.
bool Parted_By_The_Words(const Block_Words& w, const Block_Points& p, bool centre_named) {
    if (p.Exact_X == p.Base_X && p.Exact_Y == p.Base_Y) return false;
    return centre_named || w.R_Given;
}

// An arc back where it started is a full circle, its start side told by the
// one centre offset that was given.
void Make_Full_Circle(const Coordinates_Type& start_work, bool i_given, bool j_given, bool& not_convertible,
                      Figure& f) {
    Option_Type& option = f.Option;
    option.Option_Code[0] = f.Operation == Op_Arc_CW ? 1 : 0;
    option.Option_Code[2] = 1;
    f.Operation = Op_Circle;
    if (i_given && !j_given) {
        option.Option_Code[1] = start_work.X - f.Centre.X > 0.0f ? 1 : 3;
    } else if (j_given && !i_given) {
        option.Option_Code[1] = start_work.Y - f.Centre.Y > 0.0f ? 2 : 0;
    } else {
        // Both offsets, or neither (a bare "G02;"): no start side the block
        // writer could write back.
        option.Option_Code[1] = -1;
        not_convertible = true;
    }
}

// The centre of an arc written with R, in the program's frame: absolute
// values from the origin the G92 blocks set, increments from the start as it
// stands. Far beyond any work area, where no thousandths are written, the
// editor's own points are taken.
bool Centre_Of_R_Arc(Definition& d, Services& s, const Block_Words& w, const Block_Judgement& j,
                     const Block_Points& p, const NC_Modal_State& state, const Coordinates_Type& start_work,
                     Figure& f) {
    const Coordinates_Type& offset = state.Coordinate_Starting_Point;
    Plane_Point frame = j.Absolute ? Plane_Point{offset.X, offset.Y} : Plane_Point{};
    Plane_Point from = p.Exact_Start ? Plane_Point{p.Base_X - frame.X, p.Base_Y - frame.Y}
                                     : Plane_Point{Thousandths_Point(start_work.X - static_cast<float>(frame.X)),
                                                   Thousandths_Point(start_work.Y - static_cast<float>(frame.Y))};
    Plane_Point to{w.X.Given ? (j.Absolute ? w.X.Value : from.X + w.X.Value) : from.X,
                   w.Y.Given ? (j.Absolute ? w.Y.Value : from.Y + w.Y.Value) : from.Y};
    const auto written = [](double v) { return std::fabs(v) < 1.0e9; };
    if (!written(frame.X) || !written(frame.Y) || !written(start_work.X) || !written(start_work.Y)) {
        frame = {};
        from = {p.Base_X, p.Base_Y};
        to = {p.Exact_X, p.Exact_Y};
    }
    return Centre_From_R(d, s, f.Operation, f.Option.Option_Code[0] == Arc_Long, from, to, frame, std::fabs(w.R),
                         f.Centre);
}

}  // namespace

bool Find_Figure(Definition& d, Services& s, const Block_Words& w, const Block_Judgement& j, const Block_Points& p,
                 const NC_Modal_State& state, const Coordinates_Type& start_work, bool& not_convertible,
                 bool geometry, Figure& f) {
    f.Operation = j.Operation;
    if (w.R_Given) {
        f.Option.Option_Code[0] = w.R < 0.0 ? 1 : 0;
        f.Radius = std::fabs(static_cast<float>(w.R));
    }
    if (f.Operation == Op_Circle_Cut) f.Option.Option_Code[0] = w.Circle_Cut;
    bool i_given = false, j_given = false;
    Find_Named_Centre(w, j, p, state, not_convertible, f.Centre, i_given, j_given);
    if (!geometry) return true;
    const bool names_centre = w.R_Given || Names_A_Centre(w, j.Arc_Centre_Absolute);
    f.No_Centre = (f.Operation == Op_Arc_CCW || f.Operation == Op_Arc_CW) && !names_centre;

    if ((f.Operation == Op_Arc_CCW || f.Operation == Op_Arc_CW) && p.End == start_work &&
        !Parted_By_The_Words(w, p, i_given || j_given)) {
        // Only I and J name the centre of an arc back where it started: for
        // an R arc whose end is its start a Fanuc-style control makes no
        // move (R comes before I and J there) and LinuxCNC stops. There is
        // no circle to draw.
        const bool centre_named =
            i_given || j_given || (j.Arc_Centre_Absolute && w.I_Word.Given && w.J_Word.Given);
        if (w.R_Given || !centre_named) {
            not_convertible = true;
            return false;
        }
        Make_Full_Circle(start_work, i_given, j_given, not_convertible, f);
    }
    float& radius = f.Radius;
    if (i_given || j_given) radius = Named_Centre_Radius(d, s, start_work, f.Centre, i_given, j_given);
    // A centre a float can hold may still lie further from the start than a
    // float can measure.
    if (!std::isfinite(radius)) {
        not_convertible = true;
        radius = 0.0f;
    }
    // A circle is cut about the point the tool stands on: its I (or J) gives
    // the radius only, as the block writer writes it.
    if (f.Operation == Op_Circle_Cut) f.Centre = start_work;
    if (f.Operation != Op_Arc_CCW && f.Operation != Op_Arc_CW) return true;
    if (i_given || j_given) {
        const Named_Arc named = Arc_As_Named(w, j, p, state, i_given, j_given);
        const I_J_Arc arc =
            Centre_From_I_J(d, s, f.Operation, start_work, p.End, named, radius, f.Centre, f.Option.Option_Code[0]);
        // An arc no control cuts is kept as written, the tool followed to
        // its end, and not drawn.
        if (arc == I_J_Arc::Radii_Differ) not_convertible = true;
        return arc == I_J_Arc::Found;
    }
    if (!w.R_Given) return false;
    return Centre_Of_R_Arc(d, s, w, j, p, state, start_work, f);
}

void Fill_Step(Laser_Data_Type& record, const Block_Words& words, const Figure& figure,
               const Coordinates_Type& start, const Coordinates_Type& end) {
    const int16_t operation = figure.Operation;
    const bool straight = operation == Op_Straight_Move || operation == Op_Straight_Cut;
    Option_Type option = figure.Option;
    if (words.Compensation >= 0 && straight) option.Option_Code[0] = words.Compensation;
    if (words.H_Given && (straight || operation == Op_Circle_Cut))
        option.Option_Code[1] = static_cast<int16_t>(words.Compensation_Number);
    if (operation == Op_Straight_Cut) option.Option_Code[2] = words.Exact_Stop ? 1 : 0;
    if (operation == Op_Arc_CCW || operation == Op_Arc_CW) option.Option_Code[1] = words.Exact_Stop ? 1 : 0;

    record.Operation = operation;
    record.Option = option;
    record.Start_mm = start;
    record.End_mm = end;
    record.Center_mm = figure.Centre;
    record.Radius_mm = std::fabs(figure.Radius);
    record.ForwardingSpeed = static_cast<int16_t>(words.F_Given ? words.Feed : 0);
    record.Base_Index.Base = {0, 0};
    record.Base_Index.Start = record.Base_Index.End = {-1, -1};
    record.Base_Index.Center1 = record.Base_Index.Center2 = {-1, -1};
    record.Sub_Operation.Sub_Operation_Code = operation;
    record.Sub_Operation.Sub_Option_Code = option;
    record.Sub_Operation.Displacement_Pointer = 0;
    record.Sub_Operation.Sub_Base_Index = record.Base_Index;
}

// The reader's own functions stay within this file, where the compiler folds
// them into the figure's search; the block writer asks through these.
bool Arc_Centre_From_R(Definition& d, Services& s, int16_t operation, bool long_arc, const Plane_Point& start,
                       const Plane_Point& end, const Plane_Point& frame, double radius, Coordinates_Type& centre) {
    return Centre_From_R(d, s, operation, long_arc, start, end, frame, radius, centre);
}

float Radius_To_Named_Centre(Definition& d, Services& s, const Coordinates_Type& start,
                             const Coordinates_Type& centre, bool i_given, bool j_given) {
    return i_given || j_given ? Named_Centre_Radius(d, s, start, centre, i_given, j_given) : 0.0f;
}

I_J_Arc Arc_Centre_From_I_J(Definition& d, Services& s, int16_t operation, const Coordinates_Type& start,
                            const Coordinates_Type& end, const Named_Arc& named, float& radius,
                            Coordinates_Type& centre, int16_t& size) {
    return Centre_From_I_J(d, s, operation, start, end, named, radius, centre, size);
}

bool Radii_Agree(double from_start, double from_end) {
    const double difference = std::fabs(from_start - from_end);
    if (!(difference <= Arc_Radii_Difference_Most_mm)) return false;
    return difference <= Arc_Radii_Difference_mm ||
           difference <= Arc_Radii_Difference_Share * std::max(from_start, from_end);
}

bool Named_Arc_Long(const Named_Arc& arc, int16_t operation) {
    const double from = std::atan2(arc.Start.Y - arc.Centre.Y, arc.Start.X - arc.Centre.X);
    const double to = std::atan2(arc.End.Y - arc.Centre.Y, arc.End.X - arc.Centre.X);
    return Turn_Between(from, to, operation) > std::numbers::pi;
}

}  // namespace marvok::block_reading
