#include "support/job_generator.h"

#include <algorithm>
#include <random>
#include <string>

#include "engine/reference_lines/basic_line_addition.h"
#include "engine/nc/code_table_catalogue.h"
#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_modal_scan.h"
#include "engine/nc/nc_modal_state.h"

namespace marvok::testing {

namespace {

// Parts sit in cells of a square grid; a job with more parts than cells goes
// round again, half a millimetre further up and right.
constexpr int Grid_Columns = 11;
constexpr float Cell_mm = 44.0f;
constexpr float Grid_Start_mm = 8.0f;

struct Job_Builder {
    Definition& d;
    std::mt19937 random;
    int16_t wanted;
    int16_t count = 0;
    Coordinates_Type at{};  // where the tool stands
    Index_Type base{0, 0};  // the reference lines of the current part

    // Uniform in 0..n-1, the same on every standard library.
    int Pick(int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); }
    // Multiples of 0.125 mm from low to high.
    float Eighths(float low, float high) {
        const int steps = static_cast<int>((high - low) * 8.0f);
        return low + static_cast<float>(Pick(steps + 1)) / 8.0f;
    }
    int16_t Remaining() const { return static_cast<int16_t>(wanted - count); }

    Laser_Data_Type& Add(int16_t operation, Coordinates_Type end, Option_Type option = Empty_Option,
                         int16_t speed = 0) {
        ++count;
        Laser_Data_Type& r = d.Laser_Data[static_cast<std::size_t>(count)];
        r = Laser_Data_Type{};
        r.Operation = operation;
        r.Option = option;
        r.Start_mm = at;
        r.End_mm = end;
        r.ForwardingSpeed = speed;
        r.Base_Index.Base = base;
        r.Base_Index.Start = r.Base_Index.End = r.Base_Index.Center1 = r.Base_Index.Center2 = {-1, -1};
        r.Sub_Operation.Sub_Operation_Code = operation;
        r.Sub_Operation.Sub_Option_Code = option;
        r.Sub_Operation.Sub_Base_Index = r.Base_Index;
        at = end;
        return r;
    }
    void Move_To(Coordinates_Type point) {
        if (!(point == at)) Add(Op_Straight_Move, point);
    }
    void Into_Group(Laser_Data_Type& r, int16_t group, int16_t sub_operation, Option_Type sub_option,
                    int16_t displacement) {
        r.Group = group;
        r.Sub_Operation.Sub_Operation_Code = sub_operation;
        r.Sub_Operation.Sub_Option_Code = sub_option;
        r.Sub_Operation.Displacement_Pointer = displacement;
    }
    int16_t New_Group() { return ++d.Laser_Data_Group_Counter; }
    int16_t Feed() { return static_cast<int16_t>(300 + 100 * Pick(8)); }

    // ---- One step each -----------------------------------------------------

    void Reference(int part) {
        Laser_Data_Type& r = Add(Op_Reference, at);
        r.ReferenceDirectInput = true;
        r.ReferenceDirectStrings = "PART-" + std::to_string(part);
    }
    void Typed_Code(int part) {
        Laser_Data_Type& r = Add(Op_Code_Direct, at);
        r.CodeDirectInput = true;
        r.CodeDirectStrings = part % 2 == 0 ? "G04X0.5;" : "M" + std::to_string(50 + part % 4) + ";";
    }

    // ---- Holes ---------------------------------------------------------------

    // A move to the circle's start and the circle. Two steps at most.
    void Circle(Coordinates_Type c) {
        const float r = Eighths(1.5f, 4.0f);
        const int16_t side = static_cast<int16_t>(Pick(4));
        const Coordinates_Type offsets[] = {{0, -r}, {r, 0}, {0, r}, {-r, 0}};
        const Coordinates_Type start{c.X + offsets[side].X, c.Y + offsets[side].Y};
        Move_To(start);
        // Picks sequenced one by one: argument order differs between compilers.
        const int16_t speed = Feed();
        const int16_t turn = static_cast<int16_t>(Pick(2));
        Laser_Data_Type& circle = Add(Op_Circle, start, {{turn, side, 1}}, speed);
        circle.Center_mm = c;
        circle.Radius_mm = r;
    }
    // A move to the pierce point inside, then a group of the pierce line
    // (hidden in the drawing view) and the circle. Three steps at most.
    void Pierced_Circle(Coordinates_Type c) {
        const float r = Eighths(2.0f, 4.0f);
        const float pierce = std::min(3.0f, r);
        const Coordinates_Type start{c.X, c.Y - r};
        const Option_Type option{{static_cast<int16_t>(Pick(2)), 0, 1}};
        const int16_t group = New_Group();
        Move_To({c.X, c.Y - r + pierce});
        Laser_Data_Type& line = Add(Op_Straight_Cut, start, Empty_Option, Feed());
        line.Center_mm = c;
        line.Radius_mm = r;
        line.Hide_DraftMode = true;
        Into_Group(line, group, Op_Circle, option, 1);
        Laser_Data_Type& circle = Add(Op_Circle, start, option);
        circle.Center_mm = c;
        circle.Radius_mm = r;
        Into_Group(circle, group, Op_Circle, option, 0);
    }
    // A horizontal long hole entered counter-clockwise from the top of its
    // first centre, pierced inside: a move, then the group of the approach,
    // arc, cut, arc and cut. Six steps at most.
    void Long_Hole(Coordinates_Type a) {
        const float r = Eighths(1.0f, 2.0f);
        const Coordinates_Type b{a.X + Eighths(3.0f, 5.0f), a.Y};
        const Option_Type sub_option{{0, 0, 0}};
        const Option_Type arc_option{{Arc_Short_Code, 0, 0}};
        const int16_t speed = Feed();
        const int16_t group = New_Group();
        Move_To({a.X, a.Y + r - std::min(3.0f, r)});
        const Coordinates_Type t1{a.X, a.Y + r}, t2{a.X, a.Y - r}, t3{b.X, b.Y - r}, t4{b.X, b.Y + r};
        struct Piece {
            int16_t operation;
            Coordinates_Type end, centre;
            int16_t displacement;
        };
        const Piece pieces[] = {{Op_Straight_Cut, t1, a, 1}, {Op_Arc_CCW, t2, a, 0}, {Op_Straight_Cut, t3, a, -1},
                                {Op_Arc_CCW, t4, b, -2},     {Op_Straight_Cut, t1, b, -3}};
        for (const Piece& p : pieces) {
            Laser_Data_Type& step =
                Add(p.operation, p.end, p.operation == Op_Arc_CCW ? arc_option : Empty_Option, speed);
            step.Center_mm = p.centre;
            step.Radius_mm = r;
            step.Hide_DraftMode = p.displacement == 1;
            Into_Group(step, group, Op_Long_Hole, sub_option, p.displacement);
        }
    }
    // A move to the centre and the circle cut. Two steps at most.
    void Circle_Cut(Coordinates_Type c) {
        Move_To(c);
        const int16_t speed = Feed();
        const int16_t turn = static_cast<int16_t>(Pick(2));
        Laser_Data_Type& cut = Add(Op_Circle_Cut, c, {{turn, 0, -1}}, speed);
        cut.Center_mm = c;
        cut.Radius_mm = Eighths(1.0f, 3.5f);
    }

    // ---- Outer contours ------------------------------------------------------

    // A rounded rectangle, cut counter-clockwise with compensation on the
    // left: a move and four cuts and four quarter arcs. Nine steps at most.
    void Rounded_Rectangle(float x1, float y1, float x2, float y2) {
        const float rc = Eighths(2.0f, 5.0f);
        Move_To({x1 + rc, y1});
        Add(Op_Straight_Cut, {x2 - rc, y1}, {{1, 0, 0}}, Feed());
        const struct {
            Coordinates_Type arc_end, centre, cut_end;
        } corners[] = {{{x2, y1 + rc}, {x2 - rc, y1 + rc}, {x2, y2 - rc}},
                       {{x2 - rc, y2}, {x2 - rc, y2 - rc}, {x1 + rc, y2}},
                       {{x1, y2 - rc}, {x1 + rc, y2 - rc}, {x1, y1 + rc}},
                       {{x1 + rc, y1}, {x1 + rc, y1 + rc}, {}}};
        for (int k = 0; k < 4; ++k) {
            Laser_Data_Type& arc = Add(Op_Arc_CCW, corners[k].arc_end, {{Arc_Short_Code, 0, -1}});
            arc.Center_mm = corners[k].centre;
            arc.Radius_mm = rc;
            if (k < 3) Add(Op_Straight_Cut, corners[k].cut_end, {{-1, -1, k == 1 ? int16_t{1} : int16_t{0}}});
        }
    }
    // A plain rectangle: a move and four cuts. Five steps at most.
    void Rectangle(float x1, float y1, float x2, float y2) {
        Move_To({x1, y1});
        Add(Op_Straight_Cut, {x2, y1}, {{1, 0, 0}}, Feed());
        Add(Op_Straight_Cut, {x2, y2}, {{-1, -1, 0}});
        Add(Op_Straight_Cut, {x1, y2}, {{-1, -1, 0}});
        Add(Op_Straight_Cut, {x1, y1}, {{0, -1, 0}});
    }

    // Short cuts back and forth, to end on the exact count.
    void Fill() {
        while (Remaining() > 0) {
            const float dx = count % 2 == 0 ? 0.5f : -0.5f;
            Add(Op_Straight_Cut, {at.X + dx, at.Y + 0.25f}, {{-1, -1, 0}});
        }
    }

    static constexpr int16_t Arc_Short_Code = 0;

    void Part(int part) {
        const int cell = part % (Grid_Columns * Grid_Columns);
        const int column = cell % Grid_Columns;
        const int row = cell / Grid_Columns;
        const float round = 0.5f * static_cast<float>(part / (Grid_Columns * Grid_Columns));
        const float x0 = Grid_Start_mm + Cell_mm * static_cast<float>(column) + round;
        const float y0 = Grid_Start_mm + Cell_mm * static_cast<float>(row) + round;
        // Auxiliary line k - 1 (index k + 1) runs through column or row k.
        base = {static_cast<int16_t>(column + 2), static_cast<int16_t>(row + 2)};

        if (Remaining() < 1) return;
        Reference(part);
        if (part % 3 == 0 && Remaining() >= 1) Typed_Code(part);

        // Holes on a 3 x 3 grid inside the contour, in machining order.
        const int holes = 2 + Pick(6);
        for (int h = 0; h < holes; ++h) {
            const int place = (h * 4 + part) % 9;
            const Coordinates_Type c{x0 + 12.0f + 10.0f * static_cast<float>(place % 3),
                                     y0 + 12.0f + 10.0f * static_cast<float>(place / 3)};
            switch (Pick(8)) {
                case 0:
                case 1:
                    if (Remaining() < 2) return Fill();
                    Circle(c);
                    break;
                case 2:
                case 3:
                    if (Remaining() < 3) return Fill();
                    Pierced_Circle(c);
                    break;
                case 4:
                case 5:
                    if (Remaining() < 6) return Fill();
                    Long_Hole({c.X - 2.0f, c.Y});
                    break;
                default:
                    if (Remaining() < 2) return Fill();
                    Circle_Cut(c);
                    break;
            }
        }
        const float x1 = x0 + 2.0f, y1 = y0 + 2.0f, x2 = x0 + 42.0f, y2 = y0 + 42.0f;
        if (Pick(10) < 7) {
            if (Remaining() < 9) return Fill();
            Rounded_Rectangle(x1, y1, x2, y2);
        } else {
            if (Remaining() < 5) return Fill();
            Rectangle(x1, y1, x2, y2);
        }
    }
};

}  // namespace

void Prepare_Code_Tables(Definition& d) {
    Load_Default_Code_Tables(d);
    Set_Code_Role_Indexes(d);
    d.BeamON_NC_Code = d.GCord_Table[static_cast<std::size_t>(d.G22_Index)] + d.MetalBeamON;
    d.BeamOFF_NC_Code = d.GCord_Table[static_cast<std::size_t>(d.G22_Index)] + d.MetalBeamOFF;
}

void Generate_Job(Definition& d, Services& s, int16_t steps, uint32_t seed) {
    steps = std::clamp<int16_t>(steps, 1, Max_Laser_Data);
    for (std::size_t i = 1; i <= Max_Laser_Data; ++i) d.Laser_Data[i] = Laser_Data_Type{};
    d.Laser_Data_Counter = d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point = 0;
    d.Laser_Data_Group_Counter = 0;

    // The reference lines: the origin and the centre line, then one
    // auxiliary line through each column and row of parts. Adding them is
    // no undo step of this job.
    const bool undo_enabled = d.Undo_Enabled_Flag;
    d.Undo_Enabled_Flag = false;
    d.BasicLineX_Counter = d.BasicLineY_Counter = -1;
    for (Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y}) {
        Addition_BasicLine(d, s, axis, 0.0f);
        Addition_BasicLine(d, s, axis, d.WorkSize_mm / 2.0f);
        for (int k = 0; k < Grid_Columns; ++k)
            Addition_BasicLine(d, s, axis, Grid_Start_mm + Cell_mm * static_cast<float>(k));
    }
    d.Undo_Enabled_Flag = undo_enabled;

    Job_Builder job{d, std::mt19937(seed), steps};
    for (int part = 1; job.Remaining() > 0; ++part) job.Part(part);
    d.Laser_Data_Counter = d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point = steps;

    // Every step's block, written as the job is built: against the blocks
    // before it and the start text.
    NC_Modal_State state;
    ComeBack_from_Point_Before_and_Set_Modal_Information(d, s, 0, state);
    std::string block;
    for (int16_t i = 1; i <= steps; ++i) {
        Convert_for_Laser_Data_into_A_GCode(d, s, i, block, state);
        d.Laser_Data[static_cast<std::size_t>(i)].CodeDirectStrings = block;
    }
}

}  // namespace marvok::testing
