// Where the reader of the job's program knows the tool, step by step. After
// a block whose move it cannot follow (a word of no class, a return, a
// call), within a part it cannot place (rotated, scaled, in inches, in a
// frame it does not know) and past the program's end, the reader keeps the
// blocks as typed code with no path: such a step stores as its start and
// end the last point the reader knew, which is no point the machine stands
// on. A step carries no mark of it, and the job file no field: every typed
// block is stored as written, and reading the blocks again in their order,
// as the program written from the job is read, tells it anew.
#pragma once

#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_called_programs.h"
#include "engine/nc/nc_modal_state.h"

namespace marvok {

// What the reader knows of where the tool stands at one point of the
// program, and, where it does not, where it lost it: the step whose block
// left the tool unknown, among the steps an edit brings when
// `Among_Brought`, and the word that did where the reader names one ("G68",
// "E2").
struct Tool_Knowledge {
    bool Known = true;
    int16_t Lost_At = 0;
    bool Among_Brought = false;
    std::string Lost_By;
};

class Tool_Course {
public:
    // At the program's start, before the job's first step. `calls` are the
    // programs the program's calls name (see Called_Programs); it must
    // outlive the course.
    Tool_Course(Definition& d, Services& s, const Called_Programs& calls);

    // Follows the job's steps after those already followed up to step
    // `last`, with the start text where the builder writes it among them
    // (see Steps_Before_Start_Text). The tool stands where the job begins:
    // the start text sets the machine up for the steps, which are drawn
    // from the processing origin, and loses nothing.
    void Follow_Job_To(int16_t last);
    // Follows step `number` of steps an edit brings, not (yet) the job's,
    // after those followed. A step of the editor's own among them is read,
    // where it must be, as its block stands in the step, as a job file
    // holds it.
    void Follow_Brought(const Laser_Data_Type& step, int16_t number);

    const Tool_Knowledge& Knowledge() const { return knowledge_; }

    // Every step's block is written and read, also where the reader knows
    // the tool in a frame it knows and a step of the editor's own cannot
    // change that: for the tests, which hold the two ways alike.
    void Read_Every_Block() { read_every_block_ = true; }

private:
    void Follow_Start_Text();
    void Follow(const Laser_Data_Type& step, int16_t number, bool brought);
    void Follow_Drawn(const Laser_Data_Type& step, int16_t number, bool brought);
    bool Passed_Over(const Laser_Data_Type& step);
    void Settle_Drawn();
    void Read_Line(std::string_view line, const Coordinates_Type& at, int16_t number, bool brought);
    // Notes what the reader knows after a line or step: where it lost the
    // tool, and whether the steps of the editor's own after it may be taken
    // as they stand.
    void Note(bool known_before, int16_t number, bool brought);

    Definition& d_;
    Services& s_;
    const Called_Programs& calls_;
    NC_Modal_State state_;
    NC_Reading_Track track_;
    Tool_Knowledge knowledge_;
    int16_t followed_ = 0;  // the job's steps followed
    int16_t head_ = 0;      // the job's steps before the start text
    bool start_text_followed_ = false;
    // No block has run yet, or the lines stand in a program a call names.
    bool opening_ = true;
    bool in_called_ = false;
    bool read_every_block_ = false;
    // The reader knows the tool, in a frame it knows, past the program's
    // opening: a step of the editor's own cannot change that.
    bool plain_ = false;
    // Steps of the editor's own taken as they stand since the state was
    // last read, and the last of them that puts its motion word in force.
    bool drawn_pending_ = false;
    const Laser_Data_Type* motion_step_ = nullptr;
};

}  // namespace marvok
