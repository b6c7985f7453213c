#include "engine/nc/nc_block_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/geometry/arc_geometry.h"
#include "common/geometry/work_area_units.h"
#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "engine/nc/nc_block_figure.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_modal_scan.h"
#include "engine/nc/nc_text_step.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

constexpr const char* Procedure = "Operate_Laser_Data:Convert_for_Laser_Data_into_A_GCode";

void Report(Definition& d, Services& s, int checkpoint, const char* description) {
    Programming_Error_Message(d, s, Checkpoint_Label(Procedure, checkpoint), "", description);
}

// The cutter compensation words of straight moves and cuts. Kept out of
// line, so that the step writer's passes compile to no more instructions
// than one function did.
[[gnu::noinline]] void Append_Compensation(const Definition& d, const Option_Type& option, std::string& block) {
    const int16_t side = option.Option_Code[0];
    if (side == 0) {
        block += Code_Word(d.GCord_Table, d.G40_Index);
    } else if (side == 1 || side == 2) {
        block += Code_Word(d.GCord_Table, side == 1 ? d.G41_Index : d.G42_Index);
        if (option.Option_Code[1] >= 0) {
            block += 'H';
            Append_NC_Integer(block, option.Option_Code[1] + 1);
        }
    }
}

void Append_Feed(const Laser_Data_Type& step, std::string& block) {
    if (step.ForwardingSpeed == 0) return;
    block += 'F';
    Append_NC_Integer(block, step.ForwardingSpeed);
}

// Where the machine stands before a step, to every digit, when a writing
// track knows it and it lies within the rounding of a few blocks of the
// step's start; otherwise the step is written from its start, as a block
// read back places it.
struct Machine_Start {
    bool Known = false;
    double X = 0.0, Y = 0.0;
};

// How far the machine may stand from a step's stored start for the
// increments to be written from where it stands: a few roundings of a
// thousandth. Further off the track has followed something the step does
// not show, and the step's start is taken.
constexpr double Machine_Near_Start_mm = 0.002;

Machine_Start Machine_Before(const Laser_Data_Type& step, const NC_Writing_Track* track) {
    if (!track || !track->Known) return {};
    if (!(std::fabs(track->X - step.Start_mm.X) <= Machine_Near_Start_mm) ||
        !(std::fabs(track->Y - step.Start_mm.Y) <= Machine_Near_Start_mm))
        return {};
    return {true, track->X, track->Y};
}

// One axis of a move as the machine receives it. In incremental mode every
// increment is, from a start on thousandths, the difference of the two ends
// as absolute output would write them, in whole thousandths: the machine
// then stands after every block where the record's rounded end is, and the
// rounding of one increment is never carried into the next. From a machine
// standing between two thousandths it is the rounded difference, chosen so
// that the point reached reads back as the step's end; the machine stays
// within a rounding of the end and the error never adds up. An increment is
// a move: the offset of the G92 blocks does not enter it. `Reached` is
// where the machine stands after it, as a reader adding the written value
// finds it. Empty where a value is too large to be written through
// thousandths.
struct Axis_Move {
    int64_t Written = 0;  // thousandths: the absolute value, or the increment
    double Reached = 0.0;
};

std::optional<Axis_Move> Move_On_Axis(float end, float start, float offset, bool absolute, bool machine_known,
                                      double machine) {
    const float end_written = end - offset;
    if (!Has_NC_Thousandths(end_written)) return std::nullopt;
    const int64_t target = NC_Thousandths(end_written);
    Axis_Move move;
    if (absolute) {
        move.Written = target;
        move.Reached = static_cast<double>(target) / 1000.0 + offset;
        return move;
    }
    const float start_written = start - offset;
    if (!Has_NC_Thousandths(start_written)) return std::nullopt;
    if (!machine_known) {
        move.Written = target - NC_Thousandths(start_written);
        move.Reached = Thousandths_Point(start) + static_cast<double>(move.Written) / 1000.0;
        return move;
    }
    const double from = (machine - static_cast<double>(offset)) * 1000.0;
    const int64_t nearest = std::llround(static_cast<double>(target) - from);
    move.Written = nearest;
    for (const int64_t increment : {nearest, nearest - 1, nearest + 1}) {
        if (On_Thousandths(machine + static_cast<double>(increment) / 1000.0) != end) continue;
        move.Written = increment;
        break;
    }
    move.Reached = machine + static_cast<double>(move.Written) / 1000.0;
    return move;
}

// Writes the end point of a straight move or cut, or of an arc, and follows
// the machine to it. Absolute ends are written from the program's origin,
// which the G92 blocks before set. Compiled flat, its letters and axis
// moves in line: it runs for nearly every step, where a call for each letter
// costs more than the letter.
[[gnu::flatten]] void Append_End_Point(const Laser_Data_Type& step, const NC_Modal_State& state,
                                       const Machine_Start& machine, std::string& block, NC_Writing_Track* track) {
    const Coordinates_Type& offset = state.Coordinate_Starting_Point;
    const bool absolute = state.Absolute_Value_Mode;
    const std::optional<Axis_Move> x =
        Move_On_Axis(step.End_mm.X, step.Start_mm.X, offset.X, absolute, machine.Known, machine.X);
    const std::optional<Axis_Move> y =
        Move_On_Axis(step.End_mm.Y, step.Start_mm.Y, offset.Y, absolute, machine.Known, machine.Y);
    block += 'X';
    if (x) Append_NC_Thousandths(block, x->Written);
    else Append_NC_Number(block, absolute ? step.End_mm.X - offset.X : step.End_mm.X - step.Start_mm.X);
    block += 'Y';
    if (y) Append_NC_Thousandths(block, y->Written);
    else Append_NC_Number(block, absolute ? step.End_mm.Y - offset.Y : step.End_mm.Y - step.Start_mm.Y);
    if (!track) return;
    track->Known = x && y;
    if (track->Known) {
        track->X = x->Reached;
        track->Y = y->Reached;
    }
}

// How far a machine may run from the arc the step is drawn as.
constexpr double Arc_Tolerance_mm = 0.001;
// Keeps an exact tie at the tolerance on the side of the R block.
constexpr double Tie_mm = 1.0e-9;
// How far from the drawn centre the words an arc is written with may turn
// the machine where those it asks for would not read back to themselves:
// two roundings of a thousandth, and a millionth for the single precision
// the centre is held in.
constexpr double Settled_Centre_Limit_mm = 2.0 * Arc_Tolerance_mm + 1.0e-6;

// Whether a machine following an R block would leave the drawn arc by more
// than the tolerance: the distance of the centre it takes (R_Block_Centre)
// from the drawn centre and the difference of the radii, added. `start`,
// `end` and `r` are what the machine receives (r negative for more than half
// a turn); `centre` and `radius` are the drawn arc's, in the same frame.
// Where the diameter is shorter than the chord the block names no centre at
// all. Ends that coincide name no centre either way: such a block stays as
// it was.
bool R_Block_Leaves_The_Arc(const Plane_Point& start, const Plane_Point& end, double r, bool counter_clockwise,
                            const Plane_Point& centre, double radius) {
    if (start.X == end.X && start.Y == end.Y) return false;
    const std::optional<Plane_Point> turned = R_Block_Centre(start, end, r, counter_clockwise);
    if (!turned) return true;
    const double off = std::hypot(turned->X - centre.X, turned->Y - centre.Y) + std::fabs(std::fabs(r) - radius);
    return off > Arc_Tolerance_mm + Tie_mm;
}

// One axis of an arc as the machine receives it, in thousandths: the start
// where it stands and the end it goes to. Absolute values count from the
// program's origin, the G92 offset (`Frame`); in incremental mode only
// differences are written, and the points are counted without it. `Move` is
// the end's word: the absolute value, or the increment.
struct Written_Axis {
    double Start = 0.0, End = 0.0;
    int64_t Move = 0;
    float Frame = 0.0f;
    bool Absolute = true;
    bool Machine_Known = false;
};

// Empty where a value is too large to be written through thousandths.
std::optional<Written_Axis> Axis_As_Written(float start, float end, float offset, bool absolute, bool machine_known,
                                            double machine) {
    Written_Axis axis;
    axis.Frame = absolute ? offset : 0.0f;
    axis.Absolute = absolute;
    axis.Machine_Known = machine_known;
    if (!Has_NC_Thousandths(start - axis.Frame)) return std::nullopt;
    const std::optional<Axis_Move> move = Move_On_Axis(end, start, offset, absolute, machine_known, machine);
    if (!move) return std::nullopt;
    // The machine may stand between two thousandths.
    axis.Start = machine_known ? (machine - static_cast<double>(axis.Frame)) * 1000.0
                               : static_cast<double>(NC_Thousandths(start - axis.Frame));
    axis.Move = move->Written;
    axis.End = absolute ? static_cast<double>(move->Written) : axis.Start + static_cast<double>(move->Written);
    return axis;
}

struct Written_Arc {
    Written_Axis X, Y;
    int16_t Operation = Op_Arc_CCW;
    // Under G90.1 I and J name the centre itself, from the program's origin.
    bool Centre_Absolute = false;
    Coordinates_Type Origin;
    Plane_Point Start() const { return {X.Start / 1000.0, Y.Start / 1000.0}; }
    Plane_Point End() const { return {X.End / 1000.0, Y.End / 1000.0}; }
    bool Counter_Clockwise() const { return Operation == Op_Arc_CCW; }
};

// The centre on one axis in the arc's frame, in millimetres; empty where it
// cannot be written through thousandths.
std::optional<double> Centre_As_Written(const Written_Axis& axis, float centre) {
    if (!Has_NC_Thousandths(centre - axis.Frame)) return std::nullopt;
    return static_cast<double>(centre) - static_cast<double>(axis.Frame);
}

// The I or J word of the centre on one axis: its offset from where the
// machine stands, in whole thousandths, which names it to the rounding of a
// thousandth. From a machine standing between two thousandths the centre it
// names lies between two as well: of the offsets nearest, the one is taken
// whose centre the reader rounds back onto the drawn one, so that the arc
// read back is written with the same offset again.
int64_t Centre_Offset(Definition& d, Services& s, const Written_Axis& axis, float centre) {
    if (!axis.Machine_Known) return NC_Thousandths(centre - axis.Frame) - static_cast<int64_t>(axis.Start);
    const double written = (static_cast<double>(centre) - static_cast<double>(axis.Frame)) * 1000.0;
    const int64_t nearest = std::llround(written - axis.Start);
    const double tool = axis.Start / 1000.0 + static_cast<double>(axis.Frame);
    for (const int64_t offset : {nearest, nearest - 1, nearest + 1}) {
        const float named = static_cast<float>(static_cast<double>(offset) / 1000.0);
        if (Change_Single_To_Single(d, s, static_cast<float>(tool + named)) == centre) return offset;
    }
    return nearest;
}

// The words that name an arc's centre: R (in thousandths, below 0 for more
// than half a turn), or I and J (in thousandths: the offsets from the start,
// or under G90.1 the centre itself). `Asked` tells the words the drawn arc
// asks for from words chosen in their place.
struct Centre_Words {
    bool By_R = true;
    int64_t R = 0, I = 0, J = 0;
    bool Asked = true;
    bool operator==(const Centre_Words& other) const {
        return By_R == other.By_R && R == other.R && I == other.I && J == other.J;
    }
};

// The words an arc of this centre, radius and size asks for: R where the R
// block keeps the machine on the arc, I and J where it would not, and R
// where the centre lies on the start. Empty where the values cannot be
// judged through thousandths: such an arc keeps its R block.
std::optional<Centre_Words> Words_Asked_For(Definition& d, Services& s, const Written_Arc& arc,
                                            const Coordinates_Type& centre, float radius, int16_t size) {
    const std::optional<double> x = Centre_As_Written(arc.X, centre.X);
    const std::optional<double> y = Centre_As_Written(arc.Y, centre.Y);
    const float r = size == Arc_Short ? radius : -radius;
    if (!x || !y || !Has_NC_Thousandths(r)) return std::nullopt;
    Centre_Words words;
    words.R = NC_Thousandths(r);
    if (!R_Block_Leaves_The_Arc(arc.Start(), arc.End(), static_cast<double>(words.R) / 1000.0,
                                arc.Counter_Clockwise(), {*x, *y}, static_cast<double>(radius)))
        return words;
    const int64_t i = Centre_Offset(d, s, arc.X, centre.X);
    const int64_t j = Centre_Offset(d, s, arc.Y, centre.Y);
    if (i == 0 && j == 0) return words;
    words.By_R = false;
    words.R = 0;
    words.I = i;
    words.J = j;
    // Under G90.1 the centre itself, where thousandths can name it.
    const float x_named = centre.X - arc.Origin.X, y_named = centre.Y - arc.Origin.Y;
    if (arc.Centre_Absolute && Has_NC_Thousandths(x_named) && Has_NC_Thousandths(y_named)) {
        words.I = NC_Thousandths(x_named);
        words.J = NC_Thousandths(y_named);
    }
    return words;
}

// Where the block reader puts a point an absolute word names: as written,
// moved onto thousandths by the G92 offset.
float Absolute_Point_As_Read(double value, float frame) {
    const float stored = static_cast<float>(value);
    return frame != 0.0f ? On_Thousandths(static_cast<double>(stored) + frame) : stored;
}

// The arc the block reader makes of an arc block: its centre, radius and
// size as a step stores them, the ends as the reader places them (the start
// where the block before left the tool). Empty where it finds no arc.
struct Arc_As_Read {
    Coordinates_Type Centre;
    float Radius = 0.0f;
    int16_t Size = Arc_Short;
};

std::optional<Arc_As_Read> Read_Back(Definition& d, Services& s, const Written_Arc& arc, const Centre_Words& words) {
    Coordinates_Type start, end;
    Plane_Point tool;  // where the tool stands, to every digit, in the editor's frame
    auto place = [](const Written_Axis& axis, float& start, float& end, double& tool) {
        const double from = axis.Start / 1000.0;
        const double move = static_cast<double>(axis.Move) / 1000.0;
        if (axis.Absolute) {
            start = Absolute_Point_As_Read(from, axis.Frame);
            end = Absolute_Point_As_Read(move, axis.Frame);
            tool = from + static_cast<double>(axis.Frame);
        } else {
            start = On_Thousandths(from);
            end = On_Thousandths(from + move);
            tool = from;
        }
    };
    place(arc.X, start.X, end.X, tool.X);
    place(arc.Y, start.Y, end.Y, tool.Y);
    // Ends that meet make a circle of the block.
    if (start == end) return std::nullopt;
    Arc_As_Read read;
    if (words.By_R) {
        const Plane_Point frame{arc.X.Frame, arc.Y.Frame};
        const Plane_Point from{tool.X - frame.X, tool.Y - frame.Y};
        auto to = [](const Written_Axis& axis, double from) {
            const double move = static_cast<double>(axis.Move) / 1000.0;
            return axis.Absolute ? move : from + move;
        };
        const double r = static_cast<double>(words.R) / 1000.0;
        const Plane_Point end{to(arc.X, from.X), to(arc.Y, from.Y)};
        if (!block_reading::Arc_Centre_From_R(d, s, arc.Operation, words.R < 0, from, end, frame, std::fabs(r),
                                              read.Centre))
            return std::nullopt;
        read.Radius = std::fabs(static_cast<float>(r));
        read.Size = words.R < 0 ? Arc_Long : Arc_Short;
        return read;
    }
    bool off_x = false, off_y = false;
    if (arc.Centre_Absolute) {
        read.Centre = block_reading::Centre_Named_Absolutely(static_cast<double>(words.I) / 1000.0,
                                                             static_cast<double>(words.J) / 1000.0, arc.Origin, tool,
                                                             off_x, off_y);
    } else {
        const float i = static_cast<float>(static_cast<double>(words.I) / 1000.0);
        const float j = static_cast<float>(static_cast<double>(words.J) / 1000.0);
        read.Centre = block_reading::Centre_Off_Start(tool, i, j);
        off_x = i != 0.0f;
        off_y = j != 0.0f;
    }
    if (!off_x && !off_y) return std::nullopt;
    read.Radius = block_reading::Radius_To_Named_Centre(d, s, start, read.Centre, off_x, off_y);
    if (!block_reading::Arc_Centre_From_I_J(d, s, arc.Operation, start, end, read.Radius, read.Centre, read.Size))
        return std::nullopt;
    return read;
}

// Whether an arc written with these words reads back to an arc that asks
// for them again.
bool Settled(Definition& d, Services& s, const Written_Arc& arc, const Centre_Words& words) {
    const std::optional<Arc_As_Read> read = Read_Back(d, s, arc, words);
    if (!read) return false;
    const std::optional<Centre_Words> asked = Words_Asked_For(d, s, arc, read->Centre, read->Radius, read->Size);
    return asked && *asked == words;
}

// How far from the drawn centre (in the arc's frame) a machine following the
// words turns.
double Distance_From_Centre(const Written_Arc& arc, const Centre_Words& words, const Plane_Point& centre) {
    const Plane_Point start = arc.Start();
    Plane_Point turned{start.X + static_cast<double>(words.I) / 1000.0,
                       start.Y + static_cast<double>(words.J) / 1000.0};
    if (arc.Centre_Absolute)
        turned = {static_cast<double>(words.I) / 1000.0 + arc.Origin.X - arc.X.Frame,
                  static_cast<double>(words.J) / 1000.0 + arc.Origin.Y - arc.Y.Frame};
    if (words.By_R) {
        const std::optional<Plane_Point> r_centre =
            R_Block_Centre(start, arc.End(), static_cast<double>(words.R) / 1000.0, arc.Counter_Clockwise());
        if (!r_centre) return HUGE_VAL;
        turned = *r_centre;
    }
    return std::hypot(turned.X - centre.X, turned.Y - centre.Y);
}

// The words an arc's centre is written with. A program read and saved must
// be written the same at its next save, so the words must be those the arc
// they read back as asks for again: the words the drawn arc asks for are
// written where they do. Where they do not (its start has since been
// rounded, and R, rounded again, keeps to the arc the I and J name; or the
// reader moves a centre whose ends disagree), the words written are those,
// of R and of I and J a thousandth either side, whose machine turns nearest
// the drawn centre among those that read back to themselves: within the
// tolerance wherever one does, and never further than the saved program may
// stand from the one read, two roundings of a thousandth. Where none does,
// the words the arc asks for are written. Empty for the R block of the
// step's radius.
// Kept out of line, so that the step writer's passes compile as they did.
[[gnu::noinline]] std::optional<Centre_Words> Centre_Words_For(Definition& d, Services& s,
                                                               const Laser_Data_Type& step,
                                                               const NC_Modal_State& state,
                                                               const Machine_Start& machine) {
    const Coordinates_Type& offset = state.Coordinate_Starting_Point;
    const bool absolute = state.Absolute_Value_Mode;
    Written_Arc arc;
    arc.Operation = step.Operation;
    arc.Centre_Absolute = state.Arc_Centre_Absolute;
    arc.Origin = offset;
    const std::optional<Written_Axis> x =
        Axis_As_Written(step.Start_mm.X, step.End_mm.X, offset.X, absolute, machine.Known, machine.X);
    const std::optional<Written_Axis> y =
        Axis_As_Written(step.Start_mm.Y, step.End_mm.Y, offset.Y, absolute, machine.Known, machine.Y);
    if (!x || !y) return std::nullopt;
    arc.X = *x;
    arc.Y = *y;
    const std::optional<Centre_Words> asked =
        Words_Asked_For(d, s, arc, step.Center_mm, step.Radius_mm, step.Option.Option_Code[0]);
    // An R block reads back as the arc it names, which asks for it again.
    if (!asked || asked->By_R) return std::nullopt;
    if (Settled(d, s, arc, *asked)) return asked;
    const Plane_Point centre{static_cast<double>(step.Center_mm.X) - arc.X.Frame,
                             static_cast<double>(step.Center_mm.Y) - arc.Y.Frame};
    const float signed_radius = step.Option.Option_Code[0] == Arc_Short ? step.Radius_mm : -step.Radius_mm;
    const int64_t own_r = NC_Thousandths(signed_radius);
    std::optional<Centre_Words> best;
    double nearest = HUGE_VAL;
    auto consider = [&](const Centre_Words& words) {
        const double distance = Distance_From_Centre(arc, words, centre);
        if (!(distance < nearest) || !(distance <= Settled_Centre_Limit_mm) || !Settled(d, s, arc, words)) return;
        nearest = distance;
        best = words;
    };
    for (const int64_t more : {-1, 0, 1}) {
        Centre_Words by_r;
        by_r.Asked = false;
        by_r.R = own_r + (own_r < 0 ? -more : more);
        consider(by_r);
        for (const int64_t more_j : {-1, 0, 1}) {
            Centre_Words by_i_j = *asked;
            by_i_j.Asked = false;
            by_i_j.I += more;
            by_i_j.J += more_j;
            if (by_i_j.I != 0 || by_i_j.J != 0 || arc.Centre_Absolute) consider(by_i_j);
        }
    }
    if (!best) return asked;
    return best;
}

constexpr const char* Circle_Start_Description =
    "Laser_Data(Laser_Data_convert_target_point).Option.Option_Code(OofCircleStart_Index)の設定";

// A circle's centre under G90.1: both I and J, the centre itself from the
// program's origin, on the side of the start the circle starts from. The
// reader tells that side again from the axis on which the centre lies off
// the start.
void Append_Absolute_Circle_Centre(Definition& d, Services& s, const Laser_Data_Type& step,
                                   const NC_Modal_State& state, std::string& block) {
    const float r = step.Radius_mm;
    float dx = 0.0f, dy = 0.0f;
    switch (step.Option.Option_Code[1]) {
        case 0: dy = r; break;
        case 1: dx = -r; break;
        case 2: dy = -r; break;
        case 3: dx = r; break;
        default: Report(d, s, 2, Circle_Start_Description); return;
    }
    const Coordinates_Type& origin = state.Coordinate_Starting_Point;
    block += 'I';
    Append_NC_Number(block, step.Start_mm.X + dx - origin.X);
    block += 'J';
    Append_NC_Number(block, step.Start_mm.Y + dy - origin.Y);
}

// A straight move or cut: G09 before a cut that stops exactly, the motion
// word, the end point, the compensation words and a cut's feed.
void Write_Straight(const Definition& d, const Laser_Data_Type& step, const NC_Modal_State& state,
                    const Machine_Start& machine, std::string& block, NC_Writing_Track* track) {
    const bool cut = step.Operation == Op_Straight_Cut;
    if (cut && step.Option.Option_Code[2] == 1) block += Code_Word(d.GCord_Table, d.G09_Index);
    block += Step_Motion_Word(d, step);
    Append_End_Point(step, state, machine, block, track);
    Append_Compensation(d, step.Option, block);
    if (cut) Append_Feed(step, block);
}

// A circle: its motion word by its turn, its centre by the side it starts
// from (under G90.1 the centre itself), and its feed.
void Write_Circle(Definition& d, Services& s, const Laser_Data_Type& step, const NC_Modal_State& state,
                  std::string& block) {
    const int16_t turn = step.Option.Option_Code[0];
    if (turn == 0 || turn == 1) {
        block += Step_Motion_Word(d, step);
    } else {
        Report(d, s, 1, "Laser_Data(Laser_Data_convert_target_point).Option.Option_Code(OofCircleTurn_Index)の設定");
    }
    const float r = step.Radius_mm;
    if (state.Arc_Centre_Absolute) {
        Append_Absolute_Circle_Centre(d, s, step, state, block);
    } else {
        switch (step.Option.Option_Code[1]) {
            case 0: block += 'J'; Append_NC_Number(block, r); break;
            case 1: block += 'I'; Append_NC_Number(block, -r); break;
            case 2: block += 'J'; Append_NC_Number(block, -r); break;
            case 3: block += 'I'; Append_NC_Number(block, r); break;
            default: Report(d, s, 2, Circle_Start_Description);
        }
    }
    Append_Feed(step, block);
}

// An arc: G09 before one that stops exactly, the motion word, the end
// point, and the centre: by R, or by I and J where an R block would leave
// the drawn arc; then the feed.
void Write_Arc(Definition& d, Services& s, const Laser_Data_Type& step, const NC_Modal_State& state,
               const Machine_Start& machine, std::string& block, NC_Writing_Track* track) {
    if (step.Option.Option_Code[1] == 1) block += Code_Word(d.GCord_Table, d.G09_Index);
    block += Step_Motion_Word(d, step);
    const int16_t size = step.Option.Option_Code[0];
    const std::optional<Centre_Words> words =
        size == 0 || size == 1 ? Centre_Words_For(d, s, step, state, machine) : std::nullopt;
    Append_End_Point(step, state, machine, block, track);
    if (words && words->By_R) {
        // R of a thousandth more or less than the step's own.
        block += 'R';
        Append_NC_Thousandths(block, words->R);
    } else if (words && state.Arc_Centre_Absolute && words->Asked) {
        // Under G90.1 I and J name the centre itself, from the program's
        // origin.
        const Coordinates_Type& origin = state.Coordinate_Starting_Point;
        block += 'I';
        Append_NC_Number(block, step.Center_mm.X - origin.X);
        block += 'J';
        Append_NC_Number(block, step.Center_mm.Y - origin.Y);
    } else if (words) {
        // Both words, a zero one too: it reads back as the word left out
        // would, the start's own coordinate.
        block += 'I';
        Append_NC_Thousandths(block, words->I);
        block += 'J';
        Append_NC_Thousandths(block, words->J);
    } else if (size == 0 || size == 1) {
        block += 'R';
        Append_NC_Number(block, size == 0 ? step.Radius_mm : -step.Radius_mm);
    } else {
        Report(d, s, 3, "Laser_Data(Laser_Data_convert_target_point).Option.Option_Code(OofArcShort_Index)の設定");
    }
    Append_Feed(step, block);
}

// A circle cut: its word by its turn, the radius as I, the H register and
// the feed.
void Write_Circle_Cut(Definition& d, Services& s, const Laser_Data_Type& step, std::string& block) {
    const int16_t turn = step.Option.Option_Code[0];
    if (turn == 0 || turn == 1) {
        block += Step_Motion_Word(d, step);
    } else {
        Report(d, s, 4, "Laser_Data(i).Option.Option_Code(OofCircleTurn_Index)の設定");
    }
    block += 'I';
    Append_NC_Number(block, step.Radius_mm);
    block += 'H';
    Append_NC_Integer(block, step.Option.Option_Code[1] + 1);
    Append_Feed(step, block);
}

// The block of a step drawn from its figure, with the ";" that ends it.
// False, with the operation reported, for an operation that has no block.
bool Write_Figure_Words(Definition& d, Services& s, const Laser_Data_Type& step, const NC_Modal_State& state,
                        const Machine_Start& machine, std::string& block, NC_Writing_Track* track) {
    switch (step.Operation) {
        case Op_Straight_Move:
        case Op_Straight_Cut: Write_Straight(d, step, state, machine, block, track); break;
        case Op_Circle: Write_Circle(d, s, step, state, block); break;
        case Op_Arc_CCW:
        case Op_Arc_CW: Write_Arc(d, s, step, state, machine, block, track); break;
        case Op_Circle_Cut: Write_Circle_Cut(d, s, step, block); break;
        case Op_Code_Direct:
        case Op_Reference: break;
        default:
            Report(d, s, 5, "Laser_Data(Laser_Data_convert_target_point).Operationの設定");
            return false;
    }
    block += ';';
    return true;
}

// A block written from a step holds one modal word of its own, its motion
// word (a circle's too; a circle cut's is no motion word), and no mode or
// origin word: applied as the scan of its text would apply it (the tests
// hold the two alike), without reading it again; and the beam codes it
// holds.
void Apply_Figure_Block(const Definition& d, const Laser_Data_Type& step, const std::string& block,
                        NC_Modal_State& state) {
    const std::string& motion = Step_Motion_Word(d, step);
    const auto& g = d.GCord_Table;
    for (const int16_t index : {d.G00_Index, d.G01_Index, d.G02_Index, d.G03_Index})
        if (!motion.empty() && Same_Word(motion, Code_Word(g, index))) {
            state.Agroup_Gcode = motion;
            break;
        }
    bool beam_found = false;
    Set_Now_BeamON_from_A_Normalized_Block(d, block, state.Now_BeamON, beam_found);
}

// Where a typed block takes the machine: the block reader, reading it as
// the machine does from where the track says it stands, tells. Unknown
// after a block whose move it cannot follow.
// Follows the machine through a typed block. True when the block was read
// through with its modal words applied, as the scan of its text applies
// them (the tests hold the two alike): `state` then stands after it.
bool Follow_Typed_Block(Definition& d, Services& s, const Laser_Data_Type& step, std::string_view block,
                        NC_Modal_State& state, NC_Writing_Track& track) {
    // Only an X or a Y moves the tool: a block without either leaves the
    // machine where it stands (where the track knows it, or at the start).
    // The reader follows a parameter entry, the G10 that begins it too.
    if (!state.Parameter_Entry && block.find_first_of("XxYy") == std::string_view::npos &&
        !In_Parameter_Entry_After_Line(d, block, false)) {
        if (!track.Known) {
            track.Known = true;
            track.X = Thousandths_Point(step.Start_mm.X);
            track.Y = Thousandths_Point(step.Start_mm.Y);
        }
        return false;
    }
    NC_Modal_State reading = state;
    NC_Reading_Track followed;
    followed.Exact_Known = track.Known;
    followed.Exact_X = track.X;
    followed.Exact_Y = track.Y;
    followed.Exact_Stored = step.Start_mm;
    bool error = false;
    Convert_for_GCode_into_A_Laser_Data(d, s, error, step.Start_mm, block, reading, Block_Read_Errors::Silent,
                                        &followed);
    track.Known = !error && followed.Exact_Known;
    track.X = followed.Exact_X;
    track.Y = followed.Exact_Y;
    track.Typed_Motion = followed.Motion;
    state.Parameter_Entry = reading.Parameter_Entry;
    // A block past the program's end, or one that could not be read, applies
    // no modal word in the reader; the scan of its text decides then.
    if (error || reading.Program_Ended) return false;
    state.Agroup_Gcode.swap(reading.Agroup_Gcode);
    state.Absolute_Value_Mode = reading.Absolute_Value_Mode;
    state.Coordinate_Starting_Point = reading.Coordinate_Starting_Point;
    state.Now_BeamON = reading.Now_BeamON;
    state.Arc_Centre_Absolute = reading.Arc_Centre_Absolute;
    return true;
}

// The block of a typed or reference step. A typed block is followed from
// where the machine stands (or from the step's start) when a track goes
// with it: true when its modal words were applied so.
bool Write_Text_Step(Definition& d, Services& s, const Laser_Data_Type& step, const Machine_Start& machine,
                     std::string& block, NC_Modal_State& state, NC_Writing_Track* track) {
    Text_Step_Block(d, step, block);
    if (!step.CodeDirectInput || !track) return false;
    if (!machine.Known) track->Known = false;
    return Follow_Typed_Block(d, s, step, block, state, *track);
}

}  // namespace

const std::string& Step_Motion_Word(const Definition& d, const Laser_Data_Type& step) {
    const auto& g = d.GCord_Table;
    const int16_t turn = step.Option.Option_Code[0];
    switch (step.Operation) {
        case Op_Straight_Move: return Code_Word(g, d.G00_Index);
        case Op_Straight_Cut: return Code_Word(g, d.G01_Index);
        case Op_Circle:
            return Code_Word(g, turn == 0 ? d.G03_Index : turn == 1 ? d.G02_Index : static_cast<int16_t>(-1));
        case Op_Arc_CCW: return Code_Word(g, d.G03_Index);
        case Op_Arc_CW: return Code_Word(g, d.G02_Index);
        case Op_Circle_Cut:
            return Code_Word(g, turn == 0 ? d.G13_Index : turn == 1 ? d.G12_Index : static_cast<int16_t>(-1));
        default: return Code_Word(g, -1);
    }
}

bool Convert_for_Laser_Data_into_A_GCode(Definition& d, Services& s, int16_t Laser_Data_convert_target_point,
                                         std::string& converted_GCode, NC_Modal_State& state,
                                         NC_Writing_Track* track) {
    Trace_Scope trace(
        d, s, Procedure,
        [&] { return "Laser_Data_convert_target_point = " + General_Number(Laser_Data_convert_target_point); },
        "End Function");
    converted_GCode.clear();
    const int index = std::clamp<int>(Laser_Data_convert_target_point, 0, Max_Laser_Data);
    const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(index)];
    // Built in place, so that a caller converting step after step into the
    // same text reuses its buffer.
    std::string& block = converted_GCode;
    const Machine_Start machine = Machine_Before(step, track);
    if (track) track->Typed_Motion.reset();

    if (step.CodeDirectInput || step.ReferenceDirectInput) {
        if (Write_Text_Step(d, s, step, machine, block, state, track)) return true;
        NC_Modal_Found all_unconditional;
        // A G92 step stands where the tool stands.
        Set_Modal_Information_from_A_GCode_String(d, s, converted_GCode, state, all_unconditional, step.End_mm);
        return true;
    }
    if (!Write_Figure_Words(d, s, step, state, machine, block, track)) {
        converted_GCode.clear();
        trace.Exit("Exit Function");
        return false;
    }
    Apply_Figure_Block(d, step, converted_GCode, state);
    return true;
}

}  // namespace marvok
