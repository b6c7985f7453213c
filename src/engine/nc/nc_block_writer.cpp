#include "engine/nc/nc_block_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "engine/nc/nc_arc_words.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_course_lines.h"
#include "engine/nc/nc_modal_scan.h"
#include "engine/nc/nc_text_step.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

using arc_words::Axis_Move;
using arc_words::Centre_Words;
using arc_words::Machine_Start;
using arc_words::Move_On_Axis;
using arc_words::Written_Arc;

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

[[gnu::always_inline]] inline void Append_Feed(const Laser_Data_Type& step, std::string& block) {
    if (step.ForwardingSpeed == 0) return;
    block += 'F';
    Append_NC_Integer(block, step.ForwardingSpeed);
}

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

constexpr const char* Circle_Start_Description =
    "Laser_Data(Laser_Data_convert_target_point).Option.Option_Code(OofCircleStart_Index)の設定";

// A circle's centre under G90.1: both I and J, the centre itself from the
// program's origin, on the side of the start the circle starts from. The
// reader tells that side again from the axis on which the centre lies off
// the start.
void Append_Absolute_Circle_Centre(Definition& d, Services& s, const Coordinates_Type& start, float r, int16_t side,
                                   const NC_Modal_State& state, std::string& block) {
    if (side < 0 || side > 3) {
        Report(d, s, 2, Circle_Start_Description);
        return;
    }
    arc_words::Append_Circle_Centre_Itself(start, r, side, state.Coordinate_Starting_Point, block);
}

// A straight move or cut: G09 before a cut that stops exactly, the motion
// word, the end point, the compensation words and a cut's feed.
[[gnu::always_inline]] inline void Write_Straight(const Definition& d, const Laser_Data_Type& step,
                                                  const NC_Modal_State& state, const Machine_Start& machine,
                                                  std::string& block, NC_Writing_Track* track) {
    const bool cut = step.Operation == Op_Straight_Cut;
    if (cut && step.Option.Option_Code[2] == 1) block += Code_Word(d.GCord_Table, d.G09_Index);
    block += Step_Motion_Word(d, step);
    Append_End_Point(step, state, machine, block, track);
    Append_Compensation(d, step.Option, block);
    if (cut) Append_Feed(step, block);
}

// A circle: its motion word by its turn, its centre by the side it starts
// from (under G90.1 the centre itself, beside where the machine stands),
// and its feed.
void Write_Circle(Definition& d, Services& s, const Laser_Data_Type& step, const NC_Modal_State& state,
                  const Machine_Start& machine, std::string& block) {
    const int16_t turn = step.Option.Option_Code[0];
    if (turn == 0 || turn == 1) {
        block += Step_Motion_Word(d, step);
    } else {
        Report(d, s, 1, "Laser_Data(Laser_Data_convert_target_point).Option.Option_Code(OofCircleTurn_Index)の設定");
    }
    const float r = step.Radius_mm;
    if (state.Arc_Centre_Absolute) {
        const Coordinates_Type start = machine.Known ? Coordinates_Type{static_cast<float>(machine.X),
                                                                        static_cast<float>(machine.Y)}
                                                     : step.Start_mm;
        Append_Absolute_Circle_Centre(d, s, start, r, step.Option.Option_Code[1], state, block);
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
[[gnu::always_inline]] inline void Write_Arc(Definition& d, Services& s, const Laser_Data_Type& step,
                                             const NC_Modal_State& state, const Machine_Start& machine,
                                             std::string& block, NC_Writing_Track* track) {
    if (step.Option.Option_Code[1] == 1) block += Code_Word(d.GCord_Table, d.G09_Index);
    block += Step_Motion_Word(d, step);
    const int16_t size = step.Option.Option_Code[0];
    Written_Arc arc;
    const bool written = (size == 0 || size == 1) && arc_words::Arc_As_Written(step, state, machine, arc);
    const std::optional<Centre_Words> words =
        written ? arc_words::Centre_Words_For(d, s, step, arc) : std::nullopt;
    if (words && words->Whole) {
        arc_words::Append_Whole_Circle_Centre(d, s, arc, *words, block);
        Append_Feed(step, block);
        return;
    }
    if (written) arc_words::Append_Arc_End(arc, block, track);
    else Append_End_Point(step, state, machine, block, track);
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
[[gnu::always_inline]] inline void Write_Circle_Cut(Definition& d, Services& s, const Laser_Data_Type& step,
                                                    std::string& block) {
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
// In line at each caller, with the writers it calls and the feed they
// append: the writing of every drawn step comes here.
[[gnu::always_inline]] inline bool Write_Figure_Words(Definition& d, Services& s, const Laser_Data_Type& step,
                                                      const NC_Modal_State& state, const Machine_Start& machine,
                                                      std::string& block, NC_Writing_Track* track) {
    switch (step.Operation) {
        case Op_Straight_Move:
        case Op_Straight_Cut: Write_Straight(d, step, state, machine, block, track); break;
        case Op_Circle: Write_Circle(d, s, step, state, machine, block); break;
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
    // The step's word is most often one of the table's own four, told by
    // where it stands; else by its text.
    const auto is = [&](int16_t index) { return &motion == &Code_Word(g, index); };
    if (!motion.empty() && (is(d.G00_Index) || is(d.G01_Index) || is(d.G02_Index) || is(d.G03_Index))) {
        state.Agroup_Gcode = motion;
    } else {
        for (const int16_t index : {d.G00_Index, d.G01_Index, d.G02_Index, d.G03_Index})
            if (!motion.empty() && Same_Word(motion, Code_Word(g, index))) {
                state.Agroup_Gcode = motion;
                break;
            }
    }
    bool beam_found = false;
    Set_Now_BeamON_from_A_Normalized_Block(d, block, state.Now_BeamON, beam_found);
}

// Whether the text names an X or a Y: a look at each character, cheaper
// than a search for any of four.
bool Names_An_Axis(std::string_view text) {
    for (const char c : text)
        if (c == 'X' || c == 'x' || c == 'Y' || c == 'y') return true;
    return false;
}

// Whether the text may name a radius: an R or an r stands in it, in a
// comment too, where reading the block tells.
bool Names_A_Radius(std::string_view text) {
    for (const char c : text)
        if (c == 'R' || c == 'r') return true;
    return false;
}

// A typed block read silently, as a program read in reads it, from a tool
// stored at `at` that stands at `x`, `y` to every digit; `state` is left as
// the block leaves it.
// `track`, where given, tells where the block leaves the tool.
Laser_Data_Type Read_Typed_Block(Definition& d, Services& s, std::string_view block, NC_Modal_State& state,
                                 const Coordinates_Type& at, double x, double y,
                                 NC_Reading_Track* track = nullptr) {
    NC_Reading_Track own;
    NC_Reading_Track& followed = track ? *track : own;
    followed.Exact_Known = true;
    followed.Exact_X = x;
    followed.Exact_Y = y;
    followed.Exact_Stored = at;
    bool error = false;
    return Convert_for_GCode_into_A_Laser_Data(d, s, error, at, block, state, Block_Read_Errors::Silent, &followed);
}

// Whether a typed block is bare (see Is_Bare_Block): asked of its words as
// the job's lines read them (`decoded`, where the block is the step's text
// as typed: see NC_Writing_Track::Decoded), else of its words read here,
// out of line: few typed blocks a read draws differ from their text.
[[gnu::noinline]] bool Bare_Block_Read_Here(const Definition& d, std::string_view block) {
    static const NC_Modal_State plain_state;
    const Normalized_Block normalized(block);
    const NC_Line line = Read_NC_Line(block, normalized.Block_End());
    return Is_Bare_Block(
        d, Read_Block_Words(d, normalized.View(), plain_state, Program_Under_Way, line, Block_Values::Modal),
        line.Tail);
}
inline bool Bare_Block(const Definition& d, std::string_view block, const Decoded_Line* decoded) {
    return decoded ? Is_Bare_Block(d, decoded->Words, decoded->Line.Tail) : Bare_Block_Read_Here(d, block);
}

// A typed block naming no motion word that a read from where the machine
// stands draws as `read` (an edit before it made the tool, the motion or
// the beam known there again): the block that step is written as, kept on
// the track where it differs from the typed one (see
// NC_Writing_Track::Drawn_Block). `state`: the modes before the block.
// Kept out of line: a read of a saved job draws such blocks already.
[[gnu::noinline]] void Write_Drawn_Reading(Definition& d, Services& s, const Laser_Data_Type& read,
                                           std::string_view block, const NC_Modal_State& state,
                                           const Machine_Start& machine, NC_Writing_Track& track) {
    std::string drawn;
    if (!Write_Figure_Words(d, s, read, state, machine, drawn, nullptr) || drawn == block) return;
    track.Drawn_Block = std::move(drawn);
    track.Drawn_Cut = Draws_A_Cut(read);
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
    // A call of a body the program holds leaves the motion that body leaves.
    if (!state.Parameter_Entry && !Names_An_Axis(block) && !track.Calls_Held_Body &&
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
    followed.From_Course = track.From_Course;
    followed.Call_Modes = track.Call_Modes;
    followed.Exact_Known = track.Known;
    followed.Exact_X = track.X;
    followed.Exact_Y = track.Y;
    followed.Exact_Stored = step.Start_mm;
    bool error = false;
    // The block as typed: the job's lines read its words already.
    const Decoded_Line* decoded = track.Decoded && block == step.CodeDirectStrings ? track.Decoded : nullptr;
    const Laser_Data_Type read = Convert_for_GCode_into_A_Laser_Data(
        d, s, error, step.Start_mm, block, reading, Block_Read_Errors::Silent, &followed, decoded);
    if (!track.Drawn_Block.empty()) [[unlikely]]
        track.Drawn_Block.clear();
    // A step kept with no figure, or one kept typed with the figure it was
    // drawn with (an edit's block whose offer to become the editor's step
    // was declined): still bare, it runs under the motion it was drawn
    // under (see Keep_Drawn_Motion), and a read draws it as that step. Most
    // typed blocks name their motion word, told at a look; then whether the
    // step was read with the path it now has (a block whose start the read
    // did not know has none), cheaper than the rest of the block's words.
    if (!error && !read.CodeDirectInput && !(decoded && decoded->Words.Motion >= 0) &&
        !(step.Start_mm == step.End_mm) && step.End_mm == read.End_mm && Bare_Block(d, block, decoded)) [[unlikely]] {
        // A read of the saved program places the block only where the
        // machine is known before it.
        const Machine_Start from = Machine_Before(read, &track);
        if (from.Known) Write_Drawn_Reading(d, s, read, block, state, from, track);
    }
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

// A typed whole circle, as the step tells it was read, written from where
// the machine stands (`machine`), before the block is followed: read from
// there it may be an arc of the rounding. Its absolute X and Y are made to
// name that point (see Circle_From_The_Machine). Under G90.1 the reader
// tells a circle step from typed code by the axes on which the centre lies
// off the start, which a machine standing a rounding off that start may
// tell otherwise: where the block, read as the next read finds it (from
// where the machine stands), is a circle step, it is written as that step
// is, and so it is written at every save after. Kept out of line: few
// blocks are such circles.
[[gnu::noinline]] void Write_Typed_Circle_From_The_Machine(Definition& d, Services& s, const Laser_Data_Type& step,
                                                           const NC_Modal_State& state,
                                                           const NC_Writing_Track& machine, std::string& block) {
    NC_Modal_State after = state;
    Read_Typed_Block(d, s, block, after, step.Start_mm, machine.X, machine.Y);
    if (after.Absolute_Value_Mode && Names_An_Axis(block))
        arc_words::Circle_From_The_Machine(block, machine.X, machine.Y, state.Coordinate_Starting_Point);
    if (!after.Arc_Centre_Absolute) return;
    NC_Modal_State reading = state;
    const Coordinates_Type at = Read_Typed_Block(d, s, block, reading, step.Start_mm, machine.X, machine.Y).End_mm;
    reading = state;
    const Laser_Data_Type circle = Read_Typed_Block(d, s, block, reading, at, machine.X, machine.Y);
    if (circle.CodeDirectInput || circle.Operation != Op_Circle) return;
    block.clear();
    Write_Circle(d, s, circle, after, {true, machine.X, machine.Y}, block);
    block += ';';
}

// Whether a typed step may be an arc the machine, standing a rounding off
// the point the step was read from, would turn otherwise: an arc of less
// than a whole turn, or a block read with no path (an R arc back where it
// started). The machine may stand off the step's stored start, or on it
// where the step's start was stored a rounding off where the program took
// the tool (a chain of increments): the stored ends then meet for an arc,
// or lie apart for a block read with no path. A block read with no path
// whose stored ends meet and that names a radius is judged from its words
// wherever it lies: its start is held only as a single, which from 1024 mm
// on cannot tell a fourth decimal, so the machine may stand a rounding off
// the point the program took the tool to on the very single the step holds.
bool May_Turn_Otherwise(const Laser_Data_Type& step, std::string_view block, const NC_Writing_Track& machine) {
    const bool arc = step.Operation == Op_Arc_CCW || step.Operation == Op_Arc_CW;
    if (!arc && step.Operation != Op_Code_Direct) return false;
    if ((step.Start_mm == step.End_mm) == arc) return true;
    if (!arc && !(step.Radius_mm > 0.0f) && Names_A_Radius(block)) return true;
    return static_cast<float>(machine.X) != step.Start_mm.X || static_cast<float>(machine.Y) != step.Start_mm.Y;
}

// Whether the block, read from where the machine stands, moves the tool.
bool Moves_From_The_Machine(Definition& d, Services& s, const std::string& block, const Laser_Data_Type& step,
                            const NC_Modal_State& state, const NC_Writing_Track& machine) {
    NC_Modal_State after = state;
    NC_Reading_Track followed;
    Read_Typed_Block(d, s, block, after, step.Start_mm, machine.X, machine.Y, &followed);
    return !followed.Motion || followed.Motion->Moves;
}

// A typed arc written from where the machine stands (`machine`), a rounding
// off the point the program took the tool to, before the block is followed.
// Read from there, absolute X and Y that named the start may name another
// point, and others the very point the machine stands on: an R arc read as
// no move would cut a circle, and an arc read as less than a whole turn
// would cut a whole circle, or turn the other way round its centre (a hair
// short of a whole turn for a sliver, or back). A block read with no path
// whose X and Y, from the machine, name a point a rounding off where it
// stands is made to name that very point where it then moves nothing (see
// Circle_From_The_Machine): an R arc back where it started. An arc, or one
// kept with its figure and no path (made with the beam off), that the
// machine would find otherwise is made to name a point a thousandth off
// where it stands (see Arc_End_Off_The_Machine). So the machine moves as the
// program read did, and the block, read again, is written the same at every
// save after. An R arc the machine finds back where it started is left as
// it is: R names no centre for a sliver shorter than a rounding. Kept out of
// line: few blocks are such arcs.
[[gnu::noinline]] void Write_Typed_Arc_From_The_Machine(Definition& d, Services& s, const Laser_Data_Type& step,
                                                        const NC_Modal_State& state,
                                                        const NC_Writing_Track& machine, std::string& block) {
    if (!Names_An_Axis(block)) return;
    NC_Modal_State after = state;
    NC_Reading_Track followed;
    const Laser_Data_Type read = Read_Typed_Block(d, s, block, after, step.Start_mm, machine.X, machine.Y, &followed);
    if (!after.Absolute_Value_Mode || !followed.Exact_Known || !followed.Motion || !followed.Motion->Moves) return;
    const Coordinates_Type& origin = state.Coordinate_Starting_Point;
    const bool turns = read.Operation == Op_Arc_CCW || read.Operation == Op_Arc_CW || read.Operation == Op_Circle;
    if (!turns) return;
    const double off_x = std::fabs(followed.Exact_X - machine.X), off_y = std::fabs(followed.Exact_Y - machine.Y);
    constexpr double Same_Point_mm = 1.0e-9;
    const bool ends_meet = off_x < Same_Point_mm && off_y < Same_Point_mm;
    Laser_Data_Type arc = step;
    if (step.Operation == Op_Code_Direct) {
        if (!(step.Radius_mm > 0.0f)) {
            std::string named = block;
            if (!ends_meet && off_x <= Machine_Near_Start_mm && off_y <= Machine_Near_Start_mm &&
                arc_words::Circle_From_The_Machine(named, machine.X, machine.Y, origin) &&
                !Moves_From_The_Machine(d, s, named, step, state, machine))
                block = std::move(named);
            return;
        }
        // Kept with its figure: a whole circle stays whole, from where the
        // machine stands; an arc turns the way the machine finds it.
        if (step.Option.Option_Code[2] == 1) {
            arc_words::Circle_From_The_Machine(block, machine.X, machine.Y, origin);
            return;
        }
        const bool clockwise = read.Operation == Op_Circle ? read.Option.Option_Code[0] == 1 : read.Operation == Op_Arc_CW;
        arc.Operation = clockwise ? Op_Arc_CW : Op_Arc_CCW;
    }
    const bool turns_otherwise =
        read.Operation != arc.Operation || read.Option.Option_Code[0] != arc.Option.Option_Code[0];
    if (ends_meet || turns_otherwise) arc_words::Arc_End_Off_The_Machine(block, arc, machine.X, machine.Y, origin);
}

// A typed circle, or a typed arc or typed code read as no move that may turn
// otherwise (see May_Turn_Otherwise), written from where the machine stands
// (see Write_Typed_Circle_From_The_Machine and
// Write_Typed_Arc_From_The_Machine). Kept out of line: few typed steps come
// here.
[[gnu::noinline]] void Write_Typed_Figure_From_The_Machine(Definition& d, Services& s, const Laser_Data_Type& step,
                                                           const NC_Modal_State& state,
                                                           const NC_Writing_Track& machine, std::string& block) {
    if (step.Operation != Op_Circle) {
        Write_Typed_Arc_From_The_Machine(d, s, step, state, machine, block);
    } else if (state.Arc_Centre_Absolute || Names_An_Axis(block)) {
        Write_Typed_Circle_From_The_Machine(d, s, step, state, machine, block);
    }
}

// Where a motion word goes into a typed block: after its block delete mark
// and its sequence number, which a control reads first.
std::size_t Motion_Word_Place(const Definition& d, std::string_view block) {
    std::size_t k = 0;
    auto blanks = [&] {
        while (k < block.size() && (block[k] == ' ' || block[k] == '\t')) ++k;
    };
    blanks();
    if (!d.BlockDeleteWord.empty() && block.substr(k).starts_with(d.BlockDeleteWord)) {
        k += d.BlockDeleteWord.size();
        while (k < block.size() && block[k] >= '0' && block[k] <= '9') ++k;
        blanks();
    }
    const std::size_t number_at = k;
    if (k < block.size() && !d.SequenceNoWord.empty() &&
        (block[k] == d.SequenceNoWord[0] || block[k] == static_cast<char>(d.SequenceNoWord[0] - 'A' + 'a'))) {
        ++k;
        blanks();
        const std::size_t digits_at = k;
        while (k < block.size() && block[k] >= '0' && block[k] <= '9') ++k;
        if (k == digits_at) k = number_at;
    }
    return k;
}

// A typed block that names no motion word moves by the one in force where
// it runs. Drawn as a cut, an arc or a rapid, it was read under the motion
// its figure tells; where the blocks now written before it leave another
// in force (an edit put the editor's joining rapid before a typed cut), the
// block is written with that motion word in it, so that the machine moves
// it as the job draws it. A move drawn where a feed is in force may be a
// feed the program made dark (see Made_With_Beam_Off): it is written as it
// is. A program saved as read runs every such block under the motion it
// was read under: nothing is written, and only the word in force is looked
// at. Kept out of line: few typed blocks come past the first look.
[[gnu::noinline]] void Keep_Drawn_Motion(const Definition& d, const NC_Modal_State& state, int16_t drawn,
                                         const Decoded_Line* decoded, std::string& block) {
    const std::string& word = Motion_Code_Word(d, drawn);
    if (word.empty() || Same_Code_Word(state.Agroup_Gcode, word)) return;
    if (drawn == Op_Straight_Move && Is_Feed_Word(d, state.Agroup_Gcode)) return;
    if (state.Parameter_Entry || state.Program_Ended) return;
    // The job's lines read the block's words already where the block is
    // the step's text as typed: most blocks that change the motion say so.
    auto names_its_motion = [&](const Block_Words& words) {
        return Motion_Put_In_Force(words) != Course_Motion_Unchanged || words.Calls;
    };
    if (decoded) {
        if (names_its_motion(decoded->Words)) return;
    } else {
        static const NC_Modal_State plain_state;
        const Normalized_Block normalized(block);
        if (names_its_motion(Read_Block_Words(d, normalized.View(), plain_state, Program_Under_Way,
                                              Read_NC_Line(block, normalized.Block_End()), Block_Values::Modal)))
            return;
    }
    if (Reference_Text_Start(d, block)) return;
    block.insert(Motion_Word_Place(d, block), word);
}

// The block of a typed or reference step. A typed block is followed from
// where the machine stands (or from the step's start) when a track goes
// with it: true when its modal words were applied so.
bool Write_Text_Step(Definition& d, Services& s, const Laser_Data_Type& step, const Machine_Start& machine,
                     std::string& block, NC_Modal_State& state, NC_Writing_Track* track) {
    Text_Step_Block(d, step, block);
    if (step.CodeDirectInput) {
        if (track && track->Unnamed_Numbers && !state.Parameter_Entry) [[unlikely]]
            Drop_Unnamed_Number(d, *track->Unnamed_Numbers, block);
        const int16_t drawn = Motion_Put_In_Force(step);
        if (drawn >= 0 && !Same_Word(state.Agroup_Gcode, Motion_Code_Word(d, drawn)))
            Keep_Drawn_Motion(d, state, drawn,
                              track && track->Decoded && block == step.CodeDirectStrings ? track->Decoded : nullptr,
                              block);
    }
    if (!step.CodeDirectInput || !track) return false;
    if (!machine.Known) track->Known = false;
    // A straight move or cut, by far the most typed steps, is written as it
    // is: its end is where it goes from any start.
    if (track->Known && step.Operation >= Op_Circle &&
        (step.Operation == Op_Circle || May_Turn_Otherwise(step, block, *track)))
        Write_Typed_Figure_From_The_Machine(d, s, step, state, *track, block);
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
