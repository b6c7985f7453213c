// The job is machined as one continuous path, so every edit closes the gap
// it may open at its two seams: the seam before the edited steps (the step at
// Laser_Data_Target_Point must end where they start) and the seam after them
// (the step after the target must start where the target ends). A seam is
// closed either by moving the neighbour's point or by inserting a joining
// straight move (beam off), as the edit kind's adjust code says:
//   0 always a joining move;
//   1 move the neighbour's point when it was entered as a straight move;
//   2 the same for straight moves and straight cuts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/nc/nc_tool_course.h"

namespace marvok {

// How a seam whose two points differ is closed, or why it cannot be.
enum class Seam_Closing {
    Move_Point,
    Joining_Move,
    Bad_Kind_Code_1,  // code 1, the neighbour's kind outside 0..6
    Bad_Kind_Code_2,  // code 2, the neighbour's kind outside 0..6
    Bad_Code,         // a code other than 0, 1 or 2
};

// The closing for an adjust code and a neighbour entered as `neighbour_kind`
// (its Sub_Operation_Code). A neighbour holding typed code or reference
// text is always joined by a move: its stored point does not drive its NC
// block, so moving the point would leave the gap in the NC program.
Seam_Closing Decide_Seam_Closing(int16_t details_EndStart_mode, const Laser_Data_Type& neighbour,
                                 int16_t neighbour_kind);

// Whose point the block's side of a seam is. The neighbour's side is always
// a point of the job; the block's side is new when the edit brings it (an
// insert, a move, a modify) and already in the job when a delete closes the
// gap between two steps that stay. Only new points are held to the work
// area: a job read from an NC program may reach past it, and joining its
// steps again is no reason to refuse an edit.
enum class Block_Point { New, In_Job };

// One seam of an edited block, planned before anything changes: how the
// joining will close it and the gap it closes, from the point the path
// comes from to the point it goes on at. Every edit asks the planner, and
// the joining itself closes the seam the plan names, so the two never part.
struct Seam_Plan {
    Seam_Closing Closing = Seam_Closing::Joining_Move;
    bool Before = true;      // the seam before the block: the neighbour's end moves
    Coordinates_Type From;   // the neighbour's end (before) or the block's end (after)
    Coordinates_Type To;     // the block's start (before) or the neighbour's start (after)
    Block_Point Block = Block_Point::New;
};

// The seam before a block that starts at `block_start`: step `neighbour`
// must end there. Nothing when it does. After the processing origin
// (neighbour 0) only a joining move closes it. `released`: the neighbour's
// group is dissolved before the seam is closed, so it is judged as its own
// operation rather than as the kind it was entered as.
std::optional<Seam_Plan> Plan_Seam_Before(const Definition& d, int16_t neighbour,
                                          const Coordinates_Type& block_start, int16_t details_EndStart_mode,
                                          bool released);

// The seam after a block that ends at `block_end`: step `neighbour` must
// start there. Nothing when it does.
std::optional<Seam_Plan> Plan_Seam_After(const Definition& d, int16_t neighbour, const Coordinates_Type& block_end,
                                         int16_t details_EndStart_mode, bool released);

// True when the seam's joining move, if it takes one, finds a place in the
// list, `promised` places being already taken by seams closed before it.
bool Seam_Has_Room(const Definition& d, const Seam_Plan& seam, int promised = 0);

// Reports a bad closing as the programming error of the seam's procedure
// (before: Compensate_End_Adjust; after: Compensate_Start_Adjust). Nothing
// for a closing that is not bad. True when it reported.
bool Report_Seam_Fault(Definition& d, Services& s, const Seam_Plan& seam);

// Whether closing the seam keeps the path on the work area where the edit
// brings new points: the block's point (the start for the seam before, the
// end for the seam after), whether a joining move runs to it or the
// neighbour's point moves onto it, unless it is already in the job. The
// neighbour's own point is never tested, and storing a joining move tests
// the same ends. Tells the operator with the work-area message when it
// does not, and changes nothing. A bad closing passes: the joining reports it.
bool Seam_Closing_On_Work(Definition& d, Services& s, const Seam_Plan& seam);

// What the reader of the job's program knows of where the tool stands at
// the seams of the steps first..last that an edit moves, replaces or
// removes (the empty block t + 1..t for an insert after step t), taken
// before anything changes but judged on the job the edit leaves: Before
// where step first - 1 ends and the block starts, After where the block
// ends and step last + 1 starts. A step the reader could not place stores
// a point the machine is not at (see Tool_Course).
// With it, the modes the reader has there (see Tool_Course::Modes), which
// a block the edit writes or reads at a seam is written or read under.
struct Seam_Tool_Knowledge {
    int16_t First = 1;
    int16_t Last = 0;
    Tool_Knowledge Before, After;
    NC_Modal_State Modes_Before, Modes_After;
    bool Own_Beam = false;
};
// What the edit leaves of the block: the steps moved (Kept); steps the
// edit brings in their place (Brought: a job file's, none for a delete),
// read where they go in; or the operator's new steps (Drawn_Anew), which
// end at a point they name wherever their start is placed.
enum class Edited_Block { Kept, Brought, Drawn_Anew };
Seam_Tool_Knowledge Tool_Known_About(Definition& d, Services& s, int16_t first, int16_t last, Edited_Block block,
                                     std::span<const Laser_Data_Type> brought = {});
// ... at the seams of an insert after step `after`, whose new steps take
// the place of none.
inline Seam_Tool_Knowledge Tool_Known_About_Insert(Definition& d, Services& s, int16_t after) {
    return Tool_Known_About(d, s, static_cast<int16_t>(after + 1), after, Edited_Block::Drawn_Anew);
}

// Whether the seam's closing puts the machine where the drawing has it. A
// moved neighbour point must be a point the reader places the tool at. A
// joining move runs dark and names the absolute point it ends at: it may
// start where the reader lost the tool (after a word of no class, a return,
// a call), as long as a move written there goes where it names; in a frame
// the reader cannot place (rotated, scaled, in inches) it would not. A join
// that would have the machine run, or cut, what neither the drawing nor the
// program shows is refused, the step whose point it is named, and nothing
// changes: also a joining move where the program's own beam is lost, which
// would be written with a beam-off the program does not have, and a moved
// point in a frame a word has shifted. A bad closing passes: the joining
// reports it.
bool Seam_Join_Placed(Definition& d, Services& s, const Seam_Plan& seam, const Seam_Tool_Knowledge& known);

// Whether each typed step of first..last whose block an edit rewrites to
// name other points (`rewritten`) starts where the reader places the tool:
// one whose start it does not know would have only its end moved, its cut
// running from wherever the machine stands to the new end. The first that
// does not is refused as a join at such a point is, and nothing changes.
// `rewritten` gives, for such a step, what the reader knows of the tool
// where it starts, and null for any other.
bool Rewritten_Steps_Placed(Definition& d, Services& s, int16_t first, int16_t last,
                            const std::function<const Tool_Knowledge*(int16_t)>& rewritten);

// Whether the step after a block first..last that a delete takes away, the
// gap closed by no joining move, still starts where the program had it:
// where the reader does not know the tool before the block, a block that
// moves it would leave the step after cutting from elsewhere. Refused as
// a join at such a point is, naming the step after, and nothing changes.
bool Gap_Start_Placed(Definition& d, Services& s, int16_t first, int16_t last);

// Whether a block whose first step has a path, and before which no joining
// move is closed, starts where the reader places the tool: one drawn from
// the last point the reader knew would be cut from wherever the machine
// stands. Refused as a join at such a point is, and nothing changes.
bool Block_Start_Placed(Definition& d, Services& s, const Seam_Tool_Knowledge& known);

// Whether the seam's closing starts or ends at a point whose placing
// Seam_Join_Placed judges: a joining move or a moved neighbour point. Only
// then is the course of the reader through the job followed, which in a
// job of typed code costs a reading of its program.
inline bool Seam_Asks_Where_The_Tool_Is(const Seam_Plan& seam) {
    return seam.Closing == Seam_Closing::Move_Point || seam.Closing == Seam_Closing::Joining_Move;
}

// Whether both seams of an insert can be closed, or what stops them.
enum class Seam_Check { Closable, Bad_Code, Off_Work, Unplaced };

// Both seams of steps about to be inserted after Laser_Data_Target_Point,
// from `first_start` to `last_end`, judged before anything changes as they
// will stand when they are closed: with `breaks_group` the target's group
// is dissolved first, so the target and the step after it, when of that
// group, are taken as their own operation. Without a `before_mode` the
// insert closes no seam before its steps and only the seam after is
// judged. A bad closing is reported (Bad_Code). A join at a point the
// reader could not place, as `known` tells when a seam asks it (see
// Seam_Join_Placed), is refused (Unplaced), and so is a block with a
// `path` from its start that no joining move before it places (see
// Block_Start_Placed), and one that moves the tool, or is joined, before a
// step whose start the reader does not know. With `joining_on_work` a joining move must also lie
// on the work area (Off_Work, told with the work-area message): for an
// insert that stores its joining moves where a refusal would leave it half
// done.
Seam_Check Check_Insert_Seams(Definition& d, Services& s, const Coordinates_Type& first_start,
                              const Coordinates_Type& last_end, std::optional<int16_t> before_mode,
                              int16_t after_mode, bool breaks_group, bool joining_on_work, bool path,
                              const std::function<const Seam_Tool_Knowledge&()>& known);

// The same for a block that will stand between step `before` and step
// `after` (past the counter when none follows): a modify judges the block
// that will replace the steps between them before it asks or changes
// anything.
Seam_Check Check_Block_Seams(Definition& d, Services& s, int16_t before, int16_t after,
                             const Coordinates_Type& first_start, const Coordinates_Type& last_end,
                             std::optional<int16_t> before_mode, int16_t after_mode, bool breaks_group,
                             bool joining_on_work, bool path,
                             const std::function<const Seam_Tool_Knowledge&()>& known);

// The seam before: makes step Laser_Data_Target_Point end at
// Insert_draw_start, by moving its end point or by inserting a joining move
// after it (which then becomes the target). After the processing origin a
// joining move is inserted whatever the code. False when the joining move
// could not be stored, or for a bad code or step kind (a programming error;
// nothing changes). `block`: whether Insert_draw_start is new to the job.
// `modes`, where given, holds the modes at the target (see
// Tool_Course::Modes), and after a joining move stored those it leaves;
// without, the joining move's block is written under the modes the course
// of the job brings there.
bool Compensate_End_Adjust(Definition& d, Services& s, const Coordinates_Type& Insert_draw_start,
                           int16_t details_EndStart_mode, Block_Point block = Block_Point::New,
                           std::optional<NC_Modal_State>* modes = nullptr);

// The seam after: makes the step after Laser_Data_Target_Point start where
// the target ends. The caller makes sure that step exists. The target names
// the same step afterwards; a joining move stays drawn only when the target
// lies inside the drawn part. `block`: whether the target's end is new to
// the job.
bool Compensate_Start_Adjust(Definition& d, Services& s, int16_t details_EndStart_mode,
                             Block_Point block = Block_Point::New, std::optional<NC_Modal_State>* modes = nullptr);

}  // namespace marvok
