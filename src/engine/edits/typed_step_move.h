// Moving a step of typed code. The program builder writes typed code as it
// was typed, not from the step's points: a step whose block moves the tool
// is moved by rewriting the coordinates its block names, so that the block
// ends where the moved step is drawn, or it is not moved at all.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/nc/nc_tool_course.h"

namespace marvok {

// Step `index` as a move by (dx, dy) leaves it, worked out before anything
// changes: start, end and centre shifted. A typed step whose block moves
// the tool, or sets the program's origin from where the tool stands (G92),
// has the X and Y values it names as points shifted too: an absolute end,
// a G92's point, and under G90.1 an arc's I and J; an increment moves the
// tool by what it says from the shifted start and stays as written. Each
// new value is written as the block writer writes a coordinate, and every
// other word, comment and character stays as written. The step then ends,
// and has its centre and radius, where the block reader reads the new
// block from the shifted start. A block that moves nothing (an M word, a
// mode word, a dwell) and every step that is no typed code move as they
// are. A typed block is read under the modes the course of the job brings
// where it stands: `course` gives a course followed no further than step
// index - 1, which is followed there (one course serves every step of a
// block, in order); it is asked only for typed code.
struct Step_Move {
    Coordinates_Type Start;
    Coordinates_Type End;
    Coordinates_Type Center;
    float Radius = 0.0f;
    // The typed block as it is to stand; empty for a step whose text stays.
    std::optional<std::string> Typed_Block;
    // Why the step cannot be moved, in the words of the edit refusals; empty
    // when it can. A typed block is refused where the reader cannot place
    // where it takes the tool (a return to the reference point, a call, a
    // word it does not follow, words after the ";" that move the tool), or
    // where the rewritten block does not read as the old one shifted.
    std::string Fault;
    // For a typed step whose block is rewritten, what the reader knows of
    // the tool where it starts (see Rewritten_Steps_Placed).
    Tool_Knowledge Start_Known;
};

Step_Move Plan_Step_Move(Definition& d, Services& s, int16_t index, float dx, float dy,
                         const std::function<Tool_Course&()>& course);

// The block with the values of its X and Y words shifted by dx and dy, and
// of its I and J words by di and dj; a word whose shift is zero stays as
// written, and so does everything after the block's ";" and inside a "("
// comment. Empty when a word to shift has no value that can be read.
std::optional<std::string> Shift_Block_Coordinates(std::string_view block, float dx, float dy, float di, float dj);

}  // namespace marvok
