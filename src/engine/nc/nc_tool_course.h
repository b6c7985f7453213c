// Where the reader of the job's program knows the tool, step by step. After
// a block whose move it cannot follow (a word of no class, a return, a
// call), within a part it cannot place (rotated, scaled, in inches, in a
// frame it does not know) and past the program's end, the reader keeps the
// blocks as typed code with no path: such a step stores as its start and
// end the last point the reader knew, which is no point the machine stands
// on. A step carries no mark of it, and the job file no field: every typed
// block is stored as written, and reading the blocks again in their order,
// as the program written from the job is read, tells it anew. The job's
// program is read so along its course (see Course_Reading), as the program
// file reader reads a program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/nc/nc_course.h"
#include "engine/nc/nc_course_reading.h"
#include "engine/nc/nc_job_lines.h"
#include "engine/nc/nc_job_view.h"

namespace marvok {

// What the reader knows of where the tool stands at one point of the
// program, and, where it does not, where it lost it: the step whose block
// left the tool unknown, among the steps an edit brings when
// `Among_Brought`, and the word that did where the reader names one ("G68",
// "E2"). `Lands`: an absolute move of the editor's own written there goes
// where it names, in the frame the job is drawn in, also where the reader
// does not know where it starts from. `Framed`: the frame the job is drawn
// in holds there; after a word that shifts it (G52, G10 L2) the tool may
// still be known, but a step drawn there would be cut where the shift puts
// it, and the word named is the one that shifted it. `Beam_Lost`: the
// program switches its own beam, and what a block the reader does not
// follow (a call of a body the program does not hold, a code after a ";")
// left of it is still what the next block gets: a move of the editor's
// own written there would need a beam code the program does not have.
// `Moved`: the step followed last moves the tool, or may (a call, a
// return), as far as its words say.
struct Tool_Knowledge {
    bool Known = true;
    bool Lands = true;
    bool Framed = true;
    bool Beam_Lost = false;
    bool Moved = false;
    int16_t Lost_At = 0;
    bool Among_Brought = false;
    std::string Lost_By;
};

class Tool_Course {
public:
    // At the program's start, before the first step of `view` (the job, or
    // the job an edit would leave); the view must outlive the course.
    Tool_Course(Definition& d, Services& s, const Job_View& view);
    Tool_Course(const Tool_Course&) = delete;
    Tool_Course& operator=(const Tool_Course&) = delete;

    // Follows the view's steps after those already followed up to step
    // `last`, with the start text where the builder writes it among them.
    // The tool stands where the job begins: the start text sets the
    // machine up for the steps, which are drawn from the processing
    // origin, and loses nothing. A step brought by an edit is read, where it
    // must be, as its block stands in the step, as a job file holds it.
    void Follow_To(int16_t last);

    const Tool_Knowledge& Knowledge() const { return knowledge_; }

    // The modes the reader has after the steps followed, as the course
    // brings them there (through calls, bodies, jumps and returns): the
    // motion, G90/G91, the offset, the arc centre mode, and what the reader
    // does not know (the motion where paths bring different ones, the tool,
    // the frame). The beam is the program's where a code of its own or a
    // body the course follows told it last; a drawn cut after that leaves
    // it on, as the builder lights every drawn cut. A block an edit brings
    // is read under them.
    NC_Modal_State Modes();
    // The program switches its own beam: a block read where it is lost is
    // kept as typed (see NC_Reading_Track::Own_Beam).
    bool Own_Beam() const { return reading_.Track().Own_Beam; }

    // Every step's block is written and read, also where the reader knows
    // the tool in a frame it knows and a step of the editor's own cannot
    // change that: for the tests, which hold the two ways alike.
    void Read_Every_Block() {
        read_every_block_ = true;
        plain_ = false;
    }

private:
    void Follow(int16_t i);
    void Pass_Over_To(int end);
    void Follow_Start_Text();
    void Follow_Drawn(int16_t i);
    bool Passed_Over(const Laser_Data_Type& step);
    void Settle_Drawn();
    // Step i (`step`) read from `block`, from where the step starts.
    void Read_Line(int16_t i, const Laser_Data_Type& step, std::string_view block);
    // Notes what the reader knows after a line or step: where it lost the
    // tool, and whether the steps of the editor's own after it may be taken
    // as they stand.
    void Note(bool known_before, int16_t i);
    void Lost_There(int16_t i, Tool_Knowledge& lost);
    void Name_Loss(int16_t i);
    void Name_Later_Loss(int16_t i);
    void Name_Frame_Loss();
    void Note_Frame(bool known, int16_t i);
    void Note_Beam(int16_t i);
    void Note_Lit(int16_t i, const Laser_Data_Type& step);

    Definition& d_;
    Services& s_;
    const Job_View& view_;
    // The lines of the job's program, where its typed code may begin or
    // call a program or a body; without, its steps are read in order.
    std::optional<Job_Lines> job_;
    bool typed_ = false;  // the job holds typed code
    int16_t head_ = 0;  // the steps before the start text
    std::optional<NC_Course> course_;
    Course_Reading reading_;
    Tool_Knowledge knowledge_;
    // The frame as the last line or step left it, and where it was lost
    // while the tool was known (see Name_Loss).
    bool frame_known_ = true;
    std::optional<Tool_Knowledge> frame_lost_;
    // The line read last left the program's beam lost for the line after
    // it, and no step of the editor's own has been written since: one
    // written settles the beam as its drawing says.
    bool beam_lost_ = false;
    // A drawn cut was followed after the last code of the program's own
    // that told the beam: the beam is on.
    bool lit_by_cut_ = false;
    // What the course brings the line after the one read last, where that
    // line may have switched the beam where the reading cannot tell (a
    // call): none where the reading's state tells it.
    Truth_Set next_truth_ = 0;
    int16_t followed_ = 0;  // the steps followed
    bool start_text_followed_ = false;
    bool read_every_block_ = false;
    // The reader knows the tool, in a frame it knows, past the program's
    // opening: a step of the editor's own cannot change that, and is taken
    // as it stands unless every block is read.
    bool plain_ = false;
    // Steps of the editor's own taken as they stand since the state was
    // last read, and the last of them that puts its motion word in force.
    bool drawn_pending_ = false;
    const Laser_Data_Type* motion_step_ = nullptr;
};

// The modes after step `last` of the job as the course of its program
// brings them (see Tool_Course::Modes): for an edit that follows the job no
// further.
NC_Modal_State Course_Modes_After(Definition& d, Services& s, int16_t last);

}  // namespace marvok
