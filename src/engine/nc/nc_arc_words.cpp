#include "engine/nc/nc_arc_words.h"

#include <cmath>
#include <string_view>

#include "common/geometry/work_area_units.h"
#include "engine/nc/nc_block_figure.h"
#include "engine/nc/nc_block_words.h"

namespace marvok::arc_words {

namespace {

// How far a machine may run from the arc the step is drawn as.
constexpr double Arc_Tolerance_mm = 0.001;
// Keeps an exact tie at the tolerance on the side of the R block.
constexpr double Tie_mm = 1.0e-9;
// How far from the drawn centre the words an arc is written with may turn
// the machine where those it asks for would not read back to themselves:
// two roundings of a thousandth, and a millionth for the single precision
// the centre is held in.
constexpr double Settled_Centre_Limit_mm = 2.0 * Arc_Tolerance_mm + 1.0e-6;

// Ends a whole diameter apart, to the last digits of the sums that place
// them, are a half turn about the chord's middle, whichever way those digits
// fall, as the block reader takes them; ends further apart name no centre.
// Kept out of line: few R blocks come here.
[[gnu::noinline]] std::optional<Plane_Point> Half_Turn_To_The_Last_Digits(const Plane_Point& start,
                                                                          const Plane_Point& end, double r) {
    constexpr double Same_Length_mm = 1.0e-9;
    if (!(std::hypot(end.X - start.X, end.Y - start.Y) - 2.0 * std::fabs(r) <= 2.0 * Same_Length_mm)) return {};
    return Plane_Point{(start.X + end.X) / 2.0, (start.Y + end.Y) / 2.0};
}

// The centre a machine takes for an R block (R_Block_Centre), a half turn
// to the last digits too.
inline std::optional<Plane_Point> R_Block_Turning_Centre(const Plane_Point& start, const Plane_Point& end, double r,
                                                         bool counter_clockwise) {
    std::optional<Plane_Point> turned = R_Block_Centre(start, end, r, counter_clockwise);
    if (!turned) [[unlikely]] turned = Half_Turn_To_The_Last_Digits(start, end, r);
    return turned;
}

// Whether a machine following an R block would leave the drawn arc by more
// than the tolerance: the distance of the centre it takes
// (R_Block_Turning_Centre) from the drawn centre and the difference of the
// radii, added. `start`, `end` and `r` are what the machine receives (r
// negative for more than half a turn); `centre` and `radius` are the drawn
// arc's, in the same frame. Where the diameter is shorter than the chord the
// block names no centre at all. Ends that coincide name no centre either
// way: such a block stays as it was.
bool R_Block_Leaves_The_Arc(const Plane_Point& start, const Plane_Point& end, double r, bool counter_clockwise,
                            const Plane_Point& centre, double radius) {
    if (start.X == end.X && start.Y == end.Y) return false;
    const std::optional<Plane_Point> turned = R_Block_Turning_Centre(start, end, r, counter_clockwise);
    if (!turned) return true;
    const double off = std::hypot(turned->X - centre.X, turned->Y - centre.Y) + std::fabs(std::fabs(r) - radius);
    return off > Arc_Tolerance_mm + Tie_mm;
}

// One axis of the arc from where the machine stands, or from the step's
// start where the machine is not known there. Empty where a value is too
// large to be written through thousandths.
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
    axis.Reached = move->Reached;
    axis.From = machine_known ? machine : Thousandths_Point(start);
    return axis;
}

// The centre on one axis in the arc's frame, in millimetres; empty where it
// cannot be written through thousandths.
std::optional<double> Centre_As_Written(const Written_Axis& axis, float centre) {
    if (!Has_NC_Thousandths(centre - axis.Frame)) return std::nullopt;
    return static_cast<double>(centre) - static_cast<double>(axis.Frame);
}

// An I or J word of whole thousandths as the reader holds it: a float. Kept
// out of line: the vectorizer of the compiler this is built with, working
// on both words at once, may leave out the rounding to single precision, and
// the centre would then be worked out otherwise than the reader does.
[[gnu::noinline]] float Offset_As_Read(int64_t thousandths) {
    return static_cast<float>(static_cast<double>(thousandths) / 1000.0);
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
    const int64_t nearest = Nearest_Whole(written - axis.Start);
    const double tool = axis.Start / 1000.0 + static_cast<double>(axis.Frame);
    for (const int64_t offset : {nearest, nearest - 1, nearest + 1}) {
        const float named = Offset_As_Read(offset);
        if (Change_Single_To_Single(d, s, static_cast<float>(tool + named)) == centre) return offset;
    }
    return nearest;
}

// Where the machine turns about for these I and J, in the arc's frame.
Plane_Point Centre_Named(const Written_Arc& arc, const Centre_Words& words) {
    if (arc.Centre_Absolute)
        return {static_cast<double>(words.I) / 1000.0 + arc.Origin.X - arc.X.Frame,
                static_cast<double>(words.J) / 1000.0 + arc.Origin.Y - arc.Y.Frame};
    const Plane_Point start = arc.Start();
    return {start.X + static_cast<double>(words.I) / 1000.0, start.Y + static_cast<double>(words.J) / 1000.0};
}

// Whether a machine following I and J turns the arc the other way round
// than it is drawn: the long way for a short arc, the short way for a long
// one. Only an arc whose chord is shorter than its radius is judged, far
// from half a turn: one a hair short of a whole turn, or a hair long, whose
// ends, each rounded to thousandths, may fall either way round.
bool Turns_Other_Way(const Written_Arc& arc, const Centre_Words& words, float radius, int16_t size) {
    const Plane_Point start = arc.Start(), end = arc.End();
    if (!(std::hypot(end.X - start.X, end.Y - start.Y) < static_cast<double>(radius))) return false;
    const bool long_way = block_reading::Named_Arc_Long({start, end, Centre_Named(arc, words)}, arc.Operation);
    return long_way != (size == Arc_Long);
}

// Under G90.1 I and J name the centre itself, where thousandths can name it.
void Name_Centre_Itself(const Written_Arc& arc, const Coordinates_Type& centre, Centre_Words& words) {
    const float x_named = centre.X - arc.Origin.X, y_named = centre.Y - arc.Origin.Y;
    if (arc.Centre_Absolute && Has_NC_Thousandths(x_named) && Has_NC_Thousandths(y_named)) {
        words.I = NC_Thousandths(x_named);
        words.J = NC_Thousandths(y_named);
    }
}

// The centre the reader takes from I and J read where the tool stands, and
// the axes on which it lies off the start (see Centre_Named_Absolutely).
Coordinates_Type Centre_As_Read(const Written_Arc& arc, const Centre_Words& words, const Plane_Point& tool,
                                bool& off_x, bool& off_y) {
    if (arc.Centre_Absolute)
        return block_reading::Centre_Named_Absolutely(static_cast<double>(words.I) / 1000.0,
                                                      static_cast<double>(words.J) / 1000.0, arc.Origin, tool, off_x,
                                                      off_y);
    const float i = Offset_As_Read(words.I);
    const float j = Offset_As_Read(words.J);
    off_x = i != 0.0f;
    off_y = j != 0.0f;
    return block_reading::Centre_Off_Start(tool, i, j);
}

// Whether the reader, where the machine stands, takes the centre I and J
// name under G90.1 for one on the start's lines on both axes (see
// Centre_Named_Absolutely): such words name the start itself, as offsets of
// 0 do. A centre of a few thousandths off the start, written on
// thousandths, lies so.
bool Centre_Itself_On_The_Start(const Written_Arc& arc, const Centre_Words& words) {
    if (!arc.Centre_Absolute) return false;
    const Plane_Point tool{arc.X.Start / 1000.0 + arc.X.Frame, arc.Y.Start / 1000.0 + arc.Y.Frame};
    bool off_x = false, off_y = false;
    Centre_As_Read(arc, words, tool, off_x, off_y);
    return !off_x && !off_y;
}

// The words of an arc whose I and J would name its start itself, from the R
// words `by_r` it asks for (see Centre_Words::Centre_On_Start). Kept out of
// line: only arcs of a few thousandths come here.
[[gnu::noinline]] Centre_Words Centre_On_Start(Centre_Words by_r, const Written_Arc& arc,
                                               const Coordinates_Type& centre) {
    by_r.By_R = false;
    by_r.Centre_On_Start = true;
    by_r.I = by_r.J = 0;
    Name_Centre_Itself(arc, centre, by_r);
    return by_r;
}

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
    const bool ends_meet = arc.Ends_Meet();
    if (!ends_meet && !R_Block_Leaves_The_Arc(arc.Start(), arc.End(), static_cast<double>(words.R) / 1000.0,
                                              arc.Counter_Clockwise(), {*x, *y}, static_cast<double>(radius)))
        return words;
    const int64_t i = Centre_Offset(d, s, arc.X, centre.X);
    const int64_t j = Centre_Offset(d, s, arc.Y, centre.Y);
    if (i == 0 && j == 0) return Centre_On_Start(words, arc, centre);
    const Centre_Words by_r = words;
    words.By_R = false;
    words.R = 0;
    words.I = i;
    words.J = j;
    Name_Centre_Itself(arc, centre, words);
    if (Centre_Itself_On_The_Start(arc, words)) return Centre_On_Start(by_r, arc, centre);
    // Ends that meet on thousandths make a whole circle of any arc named by
    // I and J, and no move of one named by R. A long arc is then written as
    // the whole circle it is on thousandths; so is one whose rounded ends
    // the machine would turn the short way. A short arc the machine would
    // turn the long way takes R, which turns it the short way (its ends
    // never meet: see Arc_As_Written).
    if (ends_meet || Turns_Other_Way(arc, words, radius, size)) {
        if (size != Arc_Long) return by_r;
        words.Whole = true;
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

// Where the block reader puts the ends of an arc block, and where the tool
// stands and the block takes it to every digit, in the editor's frame.
struct Ends_As_Read {
    Coordinates_Type Start, End;
    Plane_Point Tool, Exact_End;
};

Ends_As_Read Read_Ends(const Written_Arc& arc) {
    Ends_As_Read ends;
    auto place = [](const Written_Axis& axis, float& start, float& end, double& tool, double& exact_end) {
        const double from = axis.Start / 1000.0;
        const double move = static_cast<double>(axis.Move) / 1000.0;
        if (axis.Absolute) {
            start = Absolute_Point_As_Read(from, axis.Frame);
            end = Absolute_Point_As_Read(move, axis.Frame);
            tool = from + static_cast<double>(axis.Frame);
            exact_end = move + static_cast<double>(axis.Frame);
        } else {
            start = On_Thousandths(from);
            end = On_Thousandths(from + move);
            tool = from;
            exact_end = from + move;
        }
    };
    place(arc.X, ends.Start.X, ends.End.X, ends.Tool.X, ends.Exact_End.X);
    place(arc.Y, ends.Start.Y, ends.End.Y, ends.Tool.Y, ends.Exact_End.Y);
    return ends;
}

std::optional<Arc_As_Read> Read_Back(Definition& d, Services& s, const Written_Arc& arc, const Centre_Words& words) {
    const Ends_As_Read ends = Read_Ends(arc);
    const Coordinates_Type& start = ends.Start;
    const Coordinates_Type& end = ends.End;
    const Plane_Point& tool = ends.Tool;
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
    read.Centre = Centre_As_Read(arc, words, tool, off_x, off_y);
    if (!off_x && !off_y) return std::nullopt;
    const block_reading::Named_Arc named{
        tool, ends.Exact_End,
        arc.Centre_Absolute
            ? Plane_Point{static_cast<double>(words.I) / 1000.0 + arc.Origin.X,
                          static_cast<double>(words.J) / 1000.0 + arc.Origin.Y}
            : Plane_Point{tool.X + (off_x ? static_cast<double>(words.I) / 1000.0 : 0.0),
                          tool.Y + (off_y ? static_cast<double>(words.J) / 1000.0 : 0.0)}};
    read.Radius = block_reading::Radius_To_Named_Centre(d, s, start, read.Centre, off_x, off_y);
    if (block_reading::Arc_Centre_From_I_J(d, s, arc.Operation, start, end, named, read.Radius, read.Centre,
                                           read.Size) != block_reading::I_J_Arc::Found)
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
    Plane_Point turned = Centre_Named(arc, words);
    if (words.By_R) {
        const std::optional<Plane_Point> r_centre = R_Block_Turning_Centre(
            arc.Start(), arc.End(), static_cast<double>(words.R) / 1000.0, arc.Counter_Clockwise());
        if (!r_centre) return HUGE_VAL;
        turned = *r_centre;
    }
    return std::hypot(turned.X - centre.X, turned.Y - centre.Y);
}

// Writes the end of a short arc whose ends would meet on thousandths a
// thousandth further on, along the axis the arc mostly leaves its start by,
// the way it turns: with ends that meet the block would be a whole circle
// (by I and J) or no move (by R), where the machine is to cut a short arc of
// less than a thousandth.
// The way an arc step leaves its start, the way it turns: along the axis
// it mostly leaves by, a thousandth up or down; and along the other axis.
struct Way_Off {
    bool Along_X = true;
    int64_t By = 1, By_Other = 1;
};

Way_Off Way_Off_The_Start(const Laser_Data_Type& step) {
    const double out_x = static_cast<double>(step.Start_mm.X) - step.Center_mm.X;
    const double out_y = static_cast<double>(step.Start_mm.Y) - step.Center_mm.Y;
    const bool counter_clockwise = step.Operation == Op_Arc_CCW;
    const double way_x = counter_clockwise ? -out_y : out_y;
    const double way_y = counter_clockwise ? out_x : -out_x;
    Way_Off way;
    way.Along_X = std::fabs(way_x) >= std::fabs(way_y);
    way.By = (way.Along_X ? way_x : way_y) < 0.0 ? -1 : 1;
    way.By_Other = (way.Along_X ? way_y : way_x) < 0.0 ? -1 : 1;
    return way;
}

void Step_Off_The_Start(const Laser_Data_Type& step, Written_Arc& arc) {
    const Way_Off way = Way_Off_The_Start(step);
    Written_Axis& axis = way.Along_X ? arc.X : arc.Y;
    const int64_t by = way.By;
    axis.Move += by;
    axis.End += static_cast<double>(by);
    // As Move_On_Axis finds it, and a reader adding the written value.
    axis.Reached = axis.Absolute ? static_cast<double>(axis.Move) / 1000.0 + axis.Frame
                                 : axis.From + static_cast<double>(axis.Move) / 1000.0;
}

// A length in millimetres as whole thousandths, where it lies on one.
std::optional<int64_t> On_Thousandths_Exactly(double mm) {
    const double thousandths = mm * 1000.0;
    const double whole = std::round(thousandths);
    if (!(std::fabs(thousandths - whole) < 1.0e-6) || !(std::fabs(whole) < 1.0e12)) return std::nullopt;
    return static_cast<int64_t>(whole);
}

// The characters of an axis word's number as written: digits, a point, a
// sign, and blanks between them.
bool Is_Number_Character(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || Is_Passed_Over(c);
}

// Makes the X and Y words of a typed block (before the ";" that ends it,
// comments aside) name the values given, in thousandths, where they name
// others; an axis given no value is left as it is. The words keep their
// places in the block. True when a word was changed.
bool Name_Axis_Values(std::string& block, std::optional<int64_t> x, std::optional<int64_t> y) {
    const std::size_t block_end = NC_Block_End(block);
    std::string named;
    std::size_t copied = 0;  // the block up to here is in `named`
    for (std::size_t k = 0; k < block_end; ++k) {
        const char c = block[k];
        if (c == '(') {
            const std::size_t close = block.find(')', k);
            if (close == std::string::npos || close >= block_end) break;
            k = close;
            continue;
        }
        const std::optional<int64_t>& value = c == 'X' || c == 'x' ? x : c == 'Y' || c == 'y' ? y : std::nullopt;
        if (!value) continue;
        std::size_t after = k + 1;
        while (after < block_end && Is_Number_Character(block[after])) ++after;
        const std::optional<double> written =
            Axis_Word_Value(std::string_view(block).substr(k + 1, after - k - 1));
        // A value that names the same thousandth to a ten-millionth is left
        // as it is written.
        if (!written || !(std::fabs(*written * 1000.0 - static_cast<double>(*value)) > 1.0e-4)) continue;
        named.append(block, copied, k + 1 - copied);
        Append_NC_Thousandths(named, *value);
        copied = after;
        k = after - 1;
    }
    if (copied == 0) return false;
    named.append(block, copied);
    block = std::move(named);
    return true;
}

}  // namespace

bool Arc_As_Written(const Laser_Data_Type& step, const NC_Modal_State& state, const Machine_Start& machine,
                    Written_Arc& arc) {
    const Coordinates_Type& offset = state.Coordinate_Starting_Point;
    const bool absolute = state.Absolute_Value_Mode;
    arc.Operation = step.Operation;
    arc.Centre_Absolute = state.Arc_Centre_Absolute;
    arc.Origin = offset;
    const std::optional<Written_Axis> x =
        Axis_As_Written(step.Start_mm.X, step.End_mm.X, offset.X, absolute, machine.Known, machine.X);
    const std::optional<Written_Axis> y =
        Axis_As_Written(step.Start_mm.Y, step.End_mm.Y, offset.Y, absolute, machine.Known, machine.Y);
    if (!x || !y) return false;
    arc.X = *x;
    arc.Y = *y;
    if (step.Option.Option_Code[0] == Arc_Short && arc.Ends_Meet()) Step_Off_The_Start(step, arc);
    return true;
}

// The R block of an arc whose I and J, under G90.1, would name its start
// (see Centre_Words::Centre_On_Start), where the reader turns it within the
// tolerance of the drawn arc (`centre` in the arc's frame, `radius`) and the
// arc it reads back as asks for the same R again. No I and J a thousandth
// either side name a centre within the rounding of the start under G90.1,
// and an R a thousandth longer may turn nearer an arc read back than the
// one it was read from: taken before any of them, that R is written at
// every save.
std::optional<Centre_Words> Own_R_Reading_Back(Definition& d, Services& s, const Written_Arc& arc,
                                               const Centre_Words& asked, const Plane_Point& centre, double radius) {
    Centre_Words by_r;
    by_r.R = asked.R;
    const std::optional<Arc_As_Read> read = Read_Back(d, s, arc, by_r);
    if (!read) return std::nullopt;
    const double off = std::hypot(static_cast<double>(read->Centre.X) - arc.X.Frame - centre.X,
                                  static_cast<double>(read->Centre.Y) - arc.Y.Frame - centre.Y) +
                       std::fabs(static_cast<double>(read->Radius) - radius);
    if (!(off <= Arc_Tolerance_mm + Tie_mm)) return std::nullopt;
    const std::optional<Centre_Words> again = Words_Asked_For(d, s, arc, read->Centre, read->Radius, read->Size);
    if (!again || !(again->By_R || again->Centre_On_Start) || again->R != by_r.R) return std::nullopt;
    return by_r;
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
// stand from the one read, two roundings of a thousandth. Under G90.1 an
// arc whose I and J would name its start takes its own R before them, where
// that R reads back within the tolerance (see Own_R_Reading_Back). Where
// none does, the words the arc asks for are written. Empty for the R block
// of the step's radius.
std::optional<Centre_Words> Centre_Words_For(Definition& d, Services& s, const Laser_Data_Type& step,
                                             const Written_Arc& arc) {
    const std::optional<Centre_Words> asked =
        Words_Asked_For(d, s, arc, step.Center_mm, step.Radius_mm, step.Option.Option_Code[0]);
    // An R block reads back as the arc it names, which asks for it again;
    // a whole circle as itself. I and J on the start read back as no arc.
    if (!asked || asked->By_R) return std::nullopt;
    if (asked->Whole || Settled(d, s, arc, *asked)) return asked;
    const Plane_Point centre{static_cast<double>(step.Center_mm.X) - arc.X.Frame,
                             static_cast<double>(step.Center_mm.Y) - arc.Y.Frame};
    if (asked->Centre_On_Start && arc.Centre_Absolute) {
        if (const std::optional<Centre_Words> by_r = Own_R_Reading_Back(d, s, arc, *asked, centre, step.Radius_mm))
            return by_r;
    }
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
            by_i_j.R = 0;
            by_i_j.Centre_On_Start = false;
            by_i_j.Asked = false;
            by_i_j.I += more;
            by_i_j.J += more_j;
            if (by_i_j.I != 0 || by_i_j.J != 0 || arc.Centre_Absolute) consider(by_i_j);
        }
    }
    if (best) return best;
    // Nothing near reads back to itself: the words asked for, and R where
    // I and J would name the start. Where the ends meet, though, an R block
    // makes no move and the arc would be lost: under G90.1 the centre
    // itself is written, as the whole circle the arc all but is.
    if (!asked->Centre_On_Start) return asked;
    if (arc.Ends_Meet() && arc.Centre_Absolute && (asked->I != 0 || asked->J != 0)) {
        Centre_Words whole = *asked;
        whole.Whole = true;
        return whole;
    }
    Centre_Words by_r;
    by_r.R = asked->R;
    return by_r;
}

void Append_Circle_Centre_Itself(const Coordinates_Type& start, float r, int16_t side, const Coordinates_Type& origin,
                                 std::string& block) {
    float dx = 0.0f, dy = 0.0f;
    switch (side) {
        case 0: dy = r; break;
        case 1: dx = -r; break;
        case 2: dy = -r; break;
        default: dx = r; break;
    }
    block += 'I';
    Append_NC_Number(block, start.X + dx - origin.X);
    block += 'J';
    Append_NC_Number(block, start.Y + dy - origin.Y);
}

// The centre of an arc written as the whole circle it is on thousandths,
// from where the machine stands and with no end, as its block reads back
// and is written again: a circle step where the centre lies off the start
// on one axis alone (its start side told by that axis), written as a circle
// step is; otherwise both I and J, the block kept as typed code when read
// back. The machine stays where it stands.
void Append_Whole_Circle_Centre(Definition& d, Services& s, const Written_Arc& arc, const Centre_Words& words,
                                std::string& block) {
    const Ends_As_Read ends = Read_Ends(arc);
    bool off_x = false, off_y = false;
    const Coordinates_Type centre = Centre_As_Read(arc, words, ends.Tool, off_x, off_y);
    if (off_x != off_y) {
        const Coordinates_Type& start = ends.Start;
        if (arc.Centre_Absolute) {
            const float r = block_reading::Radius_To_Named_Centre(d, s, start, centre, off_x, off_y);
            const int16_t side = off_x ? (start.X - centre.X > 0.0f ? 1 : 3) : (start.Y - centre.Y > 0.0f ? 2 : 0);
            // Beside where the machine stands, as a circle step is written.
            const Coordinates_Type machine{static_cast<float>(ends.Tool.X), static_cast<float>(ends.Tool.Y)};
            Append_Circle_Centre_Itself(machine, r, side, arc.Origin, block);
            return;
        }
        block += off_x ? 'I' : 'J';
        Append_NC_Thousandths(block, off_x ? words.I : words.J);
        return;
    }
    block += 'I';
    Append_NC_Thousandths(block, words.I);
    block += 'J';
    Append_NC_Thousandths(block, words.J);
}

// A typed whole circle whose absolute X and Y name its start is a whole
// circle only where the machine stands on that very point: after a block
// the writer rounded to thousandths it stands a rounding away, and the
// block would cut an arc of that rounding instead (or, read again, be
// written as one). Its X and Y are made to name where the machine stands,
// where that lies on thousandths. True when a word was changed.
bool Circle_From_The_Machine(std::string& block, double x, double y, const Coordinates_Type& origin) {
    const std::optional<int64_t> named_x = On_Thousandths_Exactly(x - static_cast<double>(origin.X));
    const std::optional<int64_t> named_y = On_Thousandths_Exactly(y - static_cast<double>(origin.Y));
    return (named_x || named_y) && Name_Axis_Values(block, named_x, named_y);
}

// A typed arc whose absolute X and Y name the very point the machine stands
// on cuts a whole circle (by I and J) or makes no move (by R), where the
// step was read as an arc of less than a whole turn, its ends apart. The end
// is made to name a point a thousandth off the machine's: on the way the arc
// leaves its start for a short arc, back against it for a long one, along
// the axis it mostly leaves by, or along the other where the block names no
// word for that one.
bool Arc_End_Off_The_Machine(std::string& block, const Laser_Data_Type& step, double x, double y,
                             const Coordinates_Type& origin) {
    const std::optional<int64_t> named_x = On_Thousandths_Exactly(x - static_cast<double>(origin.X));
    const std::optional<int64_t> named_y = On_Thousandths_Exactly(y - static_cast<double>(origin.Y));
    if (!named_x || !named_y) return false;
    const Way_Off way = Way_Off_The_Start(step);
    const int64_t back = step.Option.Option_Code[0] == Arc_Long ? -1 : 1;
    const int64_t by = way.By * back, by_other = way.By_Other * back;
    if (way.Along_X) {
        return Name_Axis_Values(block, *named_x + by, std::nullopt) ||
               Name_Axis_Values(block, std::nullopt, *named_y + by_other);
    }
    return Name_Axis_Values(block, std::nullopt, *named_y + by) ||
           Name_Axis_Values(block, *named_x + by_other, std::nullopt);
}

}  // namespace marvok::arc_words
