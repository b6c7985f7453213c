// Arcs across the sheet with their exact centres: R and I/J, short and long,
// both turns, chords along each axis, nearly along each axis and at 45°,
// near the origin, near (500, 500) and near (2000, 1100), and half turns.
// Ends, radii and offsets are whole thousandths, as an NC block or the
// palette gives them; the exact centre is worked out here in long double,
// apart from the code under test: for R the centre the machine derives from
// the written ends and radius, for I/J the one the offsets name.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/definition.h"
#include "common/laser_data_types.h"
#include "common/geometry/arc_geometry.h"

namespace marvok::testing {

struct Thousandths {
    long long X = 0, Y = 0;
};

struct Exact_Arc {
    std::string Name;
    int16_t Operation = Op_Arc_CCW;
    int16_t Size = Arc_Short;
    bool With_I_J = false;  // the NC block names the centre by I and J rather than R
    Thousandths Start, End;
    long long Radius = 0;  // the R word (for I/J arcs too, on the palette)
    Thousandths I_J;       // the centre less the start, for I/J arcs
    long double Centre_X = 0, Centre_Y = 0;

    Coordinates_Type Start_mm() const { return Point(Start); }
    Coordinates_Type End_mm() const { return Point(End); }
    float Radius_mm() const { return static_cast<float>(Radius / 1000.0L); }
    long double Start_X() const { return Start.X / 1000.0L; }
    long double Start_Y() const { return Start.Y / 1000.0L; }
    long double End_X() const { return End.X / 1000.0L; }
    long double End_Y() const { return End.Y / 1000.0L; }

    // The move to the start and the arc, as NC blocks.
    std::string Move_Block() const { return "G00X" + Text(Start.X) + "Y" + Text(Start.Y) + ";"; }
    std::string Arc_Block() const {
        std::string block = std::string(Operation == Op_Arc_CW ? "G02" : "G03") + "X" + Text(End.X) + "Y" + Text(End.Y);
        if (With_I_J) return block + "I" + Text(I_J.X) + "J" + Text(I_J.Y) + ";";
        return block + "R" + Text(Size == Arc_Short ? Radius : -Radius) + ";";
    }

    static Coordinates_Type Point(Thousandths p) {
        return {static_cast<float>(p.X / 1000.0L), static_cast<float>(p.Y / 1000.0L)};
    }
    static std::string Text(long long thousandths) {
        char text[40];
        std::snprintf(text, sizeof text, "%s%lld.%03lld", thousandths < 0 ? "-" : "", std::llabs(thousandths) / 1000,
                      std::llabs(thousandths) % 1000);
        return text;
    }
};

inline void PrintTo(const Exact_Arc& a, std::ostream* os) { *os << a.Name << ": " << a.Arc_Block(); }

// The centre a machine turns about for an R arc: from the chord's midpoint
// along its normal, on the side the turn and the size put it; a chord the
// rounding has made a little longer than the diameter is a half turn.
inline void Set_R_Centre(Exact_Arc& a) {
    const long double dx = a.End_X() - a.Start_X(), dy = a.End_Y() - a.Start_Y();
    const long double chord = std::sqrt(dx * dx + dy * dy);
    const long double r = a.Radius / 1000.0L;
    const long double square = r * r - chord * chord / 4.0L;
    const long double distance = square > 0.0L ? std::sqrt(square) : 0.0L;
    const bool left = (a.Operation == Op_Arc_CCW) == (a.Size == Arc_Short);
    const long double side = left ? 1.0L : -1.0L;
    a.Centre_X = (a.Start_X() + a.End_X()) / 2.0L - side * dy / chord * distance;
    a.Centre_Y = (a.Start_Y() + a.End_Y()) / 2.0L + side * dx / chord * distance;
}

// An I/J arc is short when its centre lies on the side of the chord its
// turn leans to (left for counter-clockwise), or on the chord to within half
// a thousandth: half a turn.
inline void Set_I_J_Size(Exact_Arc& a) {
    const long double dx = a.End_X() - a.Start_X(), dy = a.End_Y() - a.Start_Y();
    const long double side =
        (dx * (a.Centre_Y - a.Start_Y()) - dy * (a.Centre_X - a.Start_X())) / std::sqrt(dx * dx + dy * dy);
    const bool short_arc = std::fabs(side) < 0.0005L || (a.Operation == Op_Arc_CCW) == (side > 0.0L);
    a.Size = short_arc ? Arc_Short : Arc_Long;
}

inline long long Nearest_Thousandth(long double mm) { return std::llround(mm * 1000.0L); }

// The arc about `centre` of `radius` (mm) sweeping `sweep_degrees` whose
// chord runs at `direction_degrees`, its ends put on thousandths.
inline Exact_Arc Arc_About(const std::string& name, int16_t operation, bool with_i_j, Thousandths centre,
                           long long radius, long double direction_degrees, long double sweep_degrees) {
    const long double pi = std::acos(-1.0L);
    const long double phi = direction_degrees * pi / 180.0L, half = sweep_degrees * pi / 360.0L;
    const long double r = radius / 1000.0L, cx = centre.X / 1000.0L, cy = centre.Y / 1000.0L;
    const long double ux = std::cos(phi), uy = std::sin(phi);
    // The centre lies left of the chord for a short counter-clockwise arc.
    const long double normal = (operation == Op_Arc_CCW ? 1.0L : -1.0L) * r * std::cos(half);
    const long double mx = cx + uy * normal, my = cy - ux * normal;
    const long double h = r * std::sin(half);
    const Thousandths start{Nearest_Thousandth(mx - h * ux), Nearest_Thousandth(my - h * uy)};
    const Thousandths end{Nearest_Thousandth(mx + h * ux), Nearest_Thousandth(my + h * uy)};
    Exact_Arc a{name, operation, sweep_degrees > 180.0L ? Arc_Long : Arc_Short, with_i_j, start, end, radius,
                {centre.X - start.X, centre.Y - start.Y}, cx, cy};
    // The centre the offsets name is exact; the one R gives is worked out
    // from the rounded ends.
    if (with_i_j) {
        Set_I_J_Size(a);
    } else {
        Set_R_Centre(a);
    }
    return a;
}

inline Exact_Arc R_Arc(const std::string& name, int16_t operation, int16_t size, Thousandths start, Thousandths end,
                       long long radius) {
    Exact_Arc a{name, operation, size, false, start, end, radius, {}, 0.0L, 0.0L};
    Set_R_Centre(a);
    return a;
}

inline Exact_Arc I_J_Arc(const std::string& name, int16_t operation, Thousandths start, Thousandths end,
                         Thousandths i_j) {
    const long double rx = i_j.X / 1000.0L, ry = i_j.Y / 1000.0L;
    Exact_Arc a{name, operation, Arc_Short, true, start, end, Nearest_Thousandth(std::sqrt(rx * rx + ry * ry)), i_j,
                (start.X + i_j.X) / 1000.0L, (start.Y + i_j.Y) / 1000.0L};
    Set_I_J_Size(a);
    return a;
}

inline std::vector<Exact_Arc> Exact_Arcs() {
    struct Place {
        const char* name;
        Thousandths centre;
    };
    struct Direction {
        const char* name;
        long double degrees;
    };
    const Place places[] = {{"NearOrigin", {12345, 10500}}, {"Near500", {500250, 499750}},
                            {"Near2000x1100", {2000493, 1128280}}};
    // "Nearly" leans 0.2 mm over 20 mm.
    const long double lean = std::atan(0.01L) * 180.0L / std::acos(-1.0L);
    const Direction directions[] = {{"AlongX", 0.0L},        {"AlongY", 90.0L},         {"NearlyX", lean},
                                    {"NearlyY", 90.0L - lean}, {"At45", 45.0L},         {"BackAlongX", 180.0L}};
    std::vector<Exact_Arc> arcs;
    for (const Place& p : places) {
        for (const Direction& dir : directions) {
            for (int16_t operation : {int16_t{Op_Arc_CCW}, int16_t{Op_Arc_CW}}) {
                for (long double sweep : {100.0L, 250.0L}) {
                    for (bool with_i_j : {false, true}) {
                        const std::string name = std::string(p.name) + dir.name +
                                                 (operation == Op_Arc_CCW ? "Ccw" : "Cw") +
                                                 (sweep < 180.0L ? "Short" : "Long") + (with_i_j ? "IJ" : "R");
                        arcs.push_back(Arc_About(name, operation, with_i_j, p.centre, 10000, dir.degrees, sweep));
                    }
                }
            }
        }
    }
    // The reported arcs: a clockwise R10 after a move to its start, and a
    // long thin I/J arc.
    arcs.push_back(R_Arc("ReportedNearAxis", Op_Arc_CW, Arc_Short, {100000, 100000}, {119990, 100200}, 10000));
    arcs.push_back(R_Arc("ReportedAt500", Op_Arc_CW, Arc_Short, {223802, 248100}, {237942, 247853}, 10000));
    arcs.push_back(R_Arc("ReportedNested2000", Op_Arc_CW, Arc_Short, {2007440, 1121087}, {1993300, 1121333}, 10000));
    arcs.push_back(I_J_Arc("ReportedThinIJ", Op_Arc_CCW, {116000, 116010}, {120000, 116015}, {1810, 156335}));
    // Half turns: exact ones, and one written with I and J whose rounded
    // chord is a thousandth longer than its rounded diameter.
    arcs.push_back(R_Arc("HalfTurnAlongX", Op_Arc_CCW, Arc_Short, {490000, 500000}, {510000, 500000}, 10000));
    arcs.push_back(R_Arc("HalfTurnOblique", Op_Arc_CW, Arc_Short, {1997000, 1096000}, {2003000, 1104000}, 5000));
    arcs.push_back(I_J_Arc("HalfTurnIJ", Op_Arc_CCW, {11545, 7428}, {8455, 12572}, {-1545, 2572}));
    return arcs;
}

// The step's centre lies within a thousandth of the exact centre, and both
// its ends within a thousandth of the circle it is stored (and drawn) with.
inline void Expect_On_Exact_Arc(const Laser_Data_Type& step, const Exact_Arc& a) {
    EXPECT_EQ(step.Operation, a.Operation);
    EXPECT_EQ(step.Start_mm, a.Start_mm());
    EXPECT_EQ(step.End_mm, a.End_mm());
    EXPECT_EQ(step.Option.Option_Code[0], a.Size);
    const long double cx = step.Center_mm.X, cy = step.Center_mm.Y;
    EXPECT_LE(std::hypot(cx - a.Centre_X, cy - a.Centre_Y), 0.001L)
        << "centre (" << step.Center_mm.X << ", " << step.Center_mm.Y << "), exact (" << static_cast<double>(a.Centre_X)
        << ", " << static_cast<double>(a.Centre_Y) << ")";
    const long double r = step.Radius_mm;
    EXPECT_LE(std::fabs(std::hypot(a.Start_X() - cx, a.Start_Y() - cy) - r), 0.001L) << "start, radius " << r;
    EXPECT_LE(std::fabs(std::hypot(a.End_X() - cx, a.End_Y() - cy) - r), 0.001L) << "end, radius " << r;
}

}  // namespace marvok::testing
