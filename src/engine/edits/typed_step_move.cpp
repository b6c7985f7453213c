#include "engine/edits/typed_step_move.h"

#include <cmath>

#include "engine/inserts/program_end.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

// How far a block read again may end from where its step ends: the
// rounding of a value written with three decimals, and the float's own.
constexpr float Reading_Tolerance_mm = 0.0006f;

// Why a typed block whose move the reader follows cannot be rewritten.
constexpr const char* Not_Rewritable = "ｺｰﾄﾞの座標を移動先に書き換えられない";

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool Near(const Coordinates_Type& a, const Coordinates_Type& b) {
    return std::fabs(a.X - b.X) <= Reading_Tolerance_mm && std::fabs(a.Y - b.Y) <= Reading_Tolerance_mm;
}

Coordinates_Type Shifted(Coordinates_Type point, float dx, float dy) {
    point.X = point.X + dx;
    point.Y = point.Y + dy;
    return point;
}

// An arc or a circle: the kinds whose centre and radius a move takes from
// the block read again.
bool Has_Centre(int16_t operation) {
    return operation == Op_Arc_CCW || operation == Op_Arc_CW || operation == Op_Circle;
}

bool Is_Value_Character(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-'; }

// One reading of a typed block from a point, and what it leaves.
struct Block_Reading {
    Laser_Data_Type Step;
    NC_Modal_State State;
    NC_Reading_Track Track;
    bool Error = false;
};

// The block read as the reader reads it within a program under way: after
// blocks that ran and steps that were drawn.
Block_Reading Read_At(Definition& d, Services& s, const Coordinates_Type& at, const std::string& block,
                      const NC_Modal_State& before) {
    Block_Reading r;
    r.State = before;
    r.Track.Progress = Program_Under_Way;
    r.Track.Drawn = true;
    r.Step = Convert_for_GCode_into_A_Laser_Data(d, s, r.Error, at, block, r.State, Block_Read_Errors::Silent,
                                                 &r.Track);
    return r;
}

// Whether the rewritten block reads as the old one moved: the same kind of
// step, the modes and the origin left as they were, the tool known after
// it, and every point it names moved by the displacement.
bool Reads_As_Moved(const Block_Reading& old_read, const Block_Reading& new_read, float dx, float dy) {
    if (new_read.Error || !new_read.Track.Exact_Known || !(new_read.State == old_read.State)) return false;
    const Laser_Data_Type& a = old_read.Step;
    const Laser_Data_Type& b = new_read.Step;
    if (a.Operation != b.Operation || a.CodeDirectInput != b.CodeDirectInput) return false;
    if (!Near(b.End_mm, Shifted(a.End_mm, dx, dy))) return false;
    return !Has_Centre(a.Operation) || (Near(b.Center_mm, Shifted(a.Center_mm, dx, dy)) &&
                                        std::fabs(a.Radius_mm - b.Radius_mm) <= Reading_Tolerance_mm);
}

// The typed block of `step` moved by (dx, dy), read under `before`: the
// rewritten block and where it takes the tool, or why it cannot be.
void Plan_Typed_Block(Definition& d, Services& s, const Laser_Data_Type& step, const NC_Modal_State& before,
                      float dx, float dy, Step_Move& move) {
    const std::string& block = step.CodeDirectStrings;
    if (block.empty() || Reference_Text_Start(d, block)) return;
    const Normalized_Block normalized(block);
    const NC_Line line = Read_NC_Line(block, normalized.Block_End());
    const Block_Words words = Read_Block_Words(d, normalized.View(), before, Program_Under_Way, line);

    const Block_Reading old_read = Read_At(d, s, step.Start_mm, block, before);
    if (old_read.Error) {
        move.Fault = Not_Rewritable;
        return;
    }
    const bool moves = old_read.Track.Motion && old_read.Track.Motion->Moves;
    const bool sets_origin = words.Set_Origin && (words.X.Given || words.Y.Given);
    if (!moves && !sets_origin && !words.Tail_Moves_Tool) return;
    // The reader must place the block where the step stands.
    if (!old_read.Track.Exact_Known || !Near(old_read.Step.End_mm, step.End_mm)) {
        move.Fault = old_read.Track.Unfollowed_Word.empty() ? std::string(Not_Rewritable)
                                                             : Unfollowed_Move_Text(old_read.Track.Unfollowed_Word);
        return;
    }

    // An absolute end and a G92's point are points of the program's frame,
    // which the move leaves where it is; an increment, a dwell's time and
    // the like are no points.
    const bool absolute = words.Absolute >= 0 ? words.Absolute == 1 : before.Absolute_Value_Mode;
    const bool centre_absolute =
        words.Arc_Centre_Absolute >= 0 ? words.Arc_Centre_Absolute == 1 : before.Arc_Centre_Absolute;
    const bool points = sets_origin || (absolute && !words.Names_Values);
    const bool centre = centre_absolute && !words.Names_Values;
    const std::optional<std::string> rewritten = Shift_Block_Coordinates(
        block, points ? dx : 0.0f, points ? dy : 0.0f, centre ? dx : 0.0f, centre ? dy : 0.0f);
    if (!rewritten) {
        move.Fault = Not_Rewritable;
        return;
    }
    const Block_Reading new_read = Read_At(d, s, move.Start, *rewritten, before);
    if (!Reads_As_Moved(old_read, new_read, dx, dy)) {
        move.Fault = Not_Rewritable;
        return;
    }
    move.End = new_read.Step.End_mm;
    if (Has_Centre(new_read.Step.Operation)) {
        move.Center = new_read.Step.Center_mm;
        move.Radius = new_read.Step.Radius_mm;
    }
    if (*rewritten != block) move.Typed_Block = *rewritten;
}

}  // namespace

std::optional<std::string> Shift_Block_Coordinates(std::string_view block, float dx, float dy, float di, float dj) {
    const auto shift_of = [&](char letter) {
        switch (letter) {
        case 'X': return dx;
        case 'Y': return dy;
        case 'I': return di;
        case 'J': return dj;
        default: return 0.0f;
        }
    };
    const std::size_t block_end = NC_Block_End(block);
    std::string out;
    out.reserve(block.size() + 8);
    std::size_t i = 0;
    while (i < block_end) {
        const char c = block[i];
        if (c == '(') {
            // A comment is kept as written, up to its ")".
            const std::size_t close = block.find(')', i);
            const std::size_t next = close == std::string_view::npos || close >= block_end ? block_end : close + 1;
            out.append(block.substr(i, next - i));
            i = next;
            continue;
        }
        out += c;
        ++i;
        const float shift = shift_of(Upper(c));
        if (shift == 0.0f) continue;
        // The value runs over the characters a word's number is made of; the
        // blanks and fillers within it are passed over, as the reader does.
        std::string digits;
        std::size_t j = i;
        std::size_t value_end = i;
        while (j < block_end && (Is_Value_Character(block[j]) || Is_Passed_Over(block[j]))) {
            if (!Is_Passed_Over(block[j])) {
                digits += block[j];
                value_end = j + 1;
            }
            ++j;
        }
        const std::optional<double> value = Axis_Word_Value(digits);
        if (!value) return std::nullopt;
        const float moved = static_cast<float>(*value + static_cast<double>(shift));
        if (!Has_NC_Thousandths(moved)) return std::nullopt;
        Append_NC_Number(out, moved);
        i = value_end;
    }
    out.append(block.substr(block_end));
    return out;
}

Step_Move Plan_Step_Move(Definition& d, Services& s, int16_t index, float dx, float dy,
                         const std::function<Tool_Course&()>& course_of_job) {
    const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(index)];
    Step_Move move;
    move.Start = Shifted(step.Start_mm, dx, dy);
    move.End = Shifted(step.End_mm, dx, dy);
    move.Center = Shifted(step.Center_mm, dx, dy);
    move.Radius = step.Radius_mm;
    if (!step.CodeDirectInput || step.ReferenceDirectInput) return move;
    Tool_Course& course = course_of_job();
    course.Follow_To(static_cast<int16_t>(index - 1));
    move.Start_Known = course.Knowledge();
    Plan_Typed_Block(d, s, step, course.Modes(), dx, dy, move);
    return move;
}

}  // namespace marvok
