// The lines of a program as its course follows them, each read once into a
// record of what it does to the run: the number that leads it, the program
// or named subroutine it begins, the body its call enters, the blocks its
// jumps land on, where it ends the program or a body, and the beam codes it
// holds. At read the lines are the program's own, in their order; at save
// they are the job's blocks in the order the builder writes them: the start
// text where it is written, each step (a step the editor writes from its
// figure holds none of these, whatever its block), the end text. The index
// over them answers what the scans ahead of a read used to find each on its
// own: the numbers that jumps and calls name, the programs that calls name,
// whether the program switches its own beam, and where each body begins.
// Like a control, the course finds a block by the number that leads it, a
// program by its number line and a subroutine by its name, each the first
// time it is read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/definition.h"
#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_called_programs.h"
#include "engine/nc/nc_jump_targets.h"
#include "engine/nc/nc_line_tail.h"
#include "engine/nc/nc_modal_state.h"

namespace marvok {

enum class Course_Line_Kind : uint8_t {
    Typed,    // read from its words: typed code, a line of a text
    Drawn,    // a step the editor writes from its figure
    Comment,  // a comment or skippable block, an empty line, a line of a parameter entry: runs nothing
};

// A jump a line makes: where the run may go on after it, besides (or
// instead of) the next line.
struct Course_Jump {
    // The sequence number it names (its significant digits); -1 for one the
    // control works out (GOTO#1), which may land anywhere.
    int32_t Number = -1;
    // The next line may run too: a GOTO (which may stand after IF [...]) or
    // an M96 is taken on a condition; an M99 P in the main program always
    // jumps.
    bool Falls_Through = false;
    // It stands after the line's ";": only a control that ends the block
    // there takes it.
    bool After_Semicolon = false;
};

// What a call names, to look up among the program's bodies: a program by
// its number, a block of this program by its sequence number (see
// Called_Body), a subroutine by its name ("o<hole> call", "O100 CALL").
struct Course_Call {
    int32_t Body = -1;   // Called_Body::Program or Called_Body::Block; -1 where it names none of those
    int32_t Name = -1;   // the subroutine's name among Course_Lines::Names(); -1 where it names none
    // How often it runs (its L, or what its P tells): 1 where none is
    // told, Any_Times where controls read it apart (see Call_Times).
    int32_t Times = 1;
    static constexpr int32_t Any_Times = INT32_MAX;
    bool Named() const { return Body >= 0 || Name >= 0; }
};

struct Course_Line {
    std::string_view Text;  // as written; empty for a drawn step
    int16_t Step = 0;       // the job's step; 0 for a line of the start or end text, or of a program read
    Course_Line_Kind Kind = Course_Line_Kind::Typed;
    // The beam codes in force its block holds (the last deciding), and
    // whether beam codes stand after its ";" where words run.
    Block_Beam_Codes Codes;
    bool Tail_Codes = false;
    // How it stands to the program's end, the lines before it followed; and
    // whether, ending it, it only jumps on a condition (a GOTO, which may
    // stand after IF [...], or an M96 P): the next line may run too.
    Program_End_Kind End = Program_End_Kind::None;
    bool Run_Goes_On = false;
    // The number that leads it (its significant digits, at most nine);
    // -1 where none does.
    int32_t Number = -1;
    // The program it begins ("O1000", ":1000"), or the subroutine
    // ("o<hole> sub", its name's place in Names()); -1 where none.
    int32_t Program_Begun = -1;
    int32_t Subroutine_Begun = -1;
    // It ends a body it runs in: M99 (with a P too: a control goes back to
    // the caller), "o<name> endsub" or "o<name> return". In the main
    // program a bare M99 is this controller's tracing control and ends
    // nothing (see Program_End_Kind).
    bool Returns = false;
    // A call of its block (not one after its ";"): of a body the program
    // holds where Course_Lines::Body_Entry finds it, else of one elsewhere
    // (a macro of the control's, a body named by a variable).
    Course_Call Call;
    bool Calls = false;
    // After it the beam is what neither reading of the line can tell,
    // whatever the program holds: a modal call's move calls the macro, and
    // beam codes or a call after its ";" run on one control and not on
    // another.
    bool Beam_Unknown_After = false;
    // Its jumps, Jumps_Count of them from Jumps_At in Course_Lines::Jumps().
    uint32_t Jumps_At = 0;
    uint16_t Jumps_Count = 0;
    // It stands in a program the program's own calls name, written before
    // the program that runs, or in a subroutine's definition ("o<hole>
    // sub" up to its "endsub"): no run reaches it in the order it stands,
    // only a call does.
    bool Stands_Apart = false;
    bool Ends_Subroutine = false;  // an "endsub"
    // The motion it puts in force (the operation of its last motion word,
    // G00 to G03), where its words were read: Course_Motion_Unchanged for
    // none, Course_Motion_Unknown for one the table does not write (a
    // canned cycle) or one after its ";".
    bool Words_Read = false;
    int16_t Motion = -1;
    // ... and the distance mode (G90 1, G91 0) and the units (G20 1, G21
    // 0) it puts in force, -1 for none: a body may leave either changed.
    int8_t Absolute = -1;
    int8_t Inch = -1;
    // A "/" line: a control with block skip on passes it over, one with it
    // off runs its words. A comment all the same to every reader of the
    // line; its beam codes (in Codes) and its jumps (each taken on a
    // condition, the next line running too) are those of its words, and
    // where they end the program or always jump, only block skip on goes
    // on to the next line. Its calls and moves are not followed.
    bool Skippable = false;
    bool Skipped_Run_Stops = false;
    bool Skipped_Moves = false;  // its words move the tool, or call
    // ... and the motion the "/" lines before it put in force, where no
    // line between them names another (Course_Motion_Unchanged where none
    // did): block skip off runs them all, and its words move by it.
    int16_t Skipped_Motion_In_Force = -1;
};

inline constexpr int16_t Course_Motion_Unchanged = -1;
inline constexpr int16_t Course_Motion_Unknown = -2;

// The modes a line puts in force, or a body run through leaves: the motion
// (see Course_Line::Motion), the distance mode (1 absolute, 0 incremental)
// and the units (1 inches, 0 millimetres), each Course_Motion_Unchanged
// where it is left as it was and Course_Motion_Unknown where no reader can
// tell it.
struct Course_Modes {
    int16_t Motion = Course_Motion_Unchanged;
    int8_t Absolute = Course_Motion_Unchanged;
    int8_t Inch = Course_Motion_Unchanged;
};

// The motion a line puts in force, from its words (see Course_Line::Motion),
// and the one a step the editor writes from its figure puts in force (a
// circle cut leaves the motion in force as it was).
int16_t Motion_Put_In_Force(const Block_Words& words);
int16_t Motion_Put_In_Force(const Laser_Data_Type& drawn);

class Course_Lines {
public:
    // `keep_words`: every line's words are read whole, and kept for the
    // block reader to read the line from (see Words_Of).
    explicit Course_Lines(const Definition& d, bool keep_words = false);

    // A line of a program read, or typed code of the job (`step`, its
    // step); a line of the start text, which can only begin the program (a
    // program number there is the program's own, and no line of it ends
    // the program); a step the editor writes from its figure; and a
    // comment or skippable block of the job. Each is read in its turn,
    // after those added before it. `text` must outlive the lines.
    void Add_Text(std::string_view text, int16_t step = 0);
    void Add_Start_Text(std::string_view text);
    void Add_Drawn(int16_t step, const Laser_Data_Type& drawn);
    // Room for `lines` lines in all.
    void Reserve(std::size_t lines) {
        lines_.reserve(lines);
        roles_.reserve(lines);
        if (keep_words_) decoded_at_.reserve(lines);
    }
    void Add_Comment(std::string_view text, int16_t step);
    // Every line added: the bodies are found, the calls looked up and the
    // lines of called programs written before the one that runs marked.
    void Finish();

    const std::vector<Course_Line>& Lines() const { return lines_; }
    // The words of line k as read, where they are kept; null for a comment,
    // a line of a parameter entry or a step the editor writes from its
    // figure.
    const Decoded_Line* Words_Of(std::size_t k) const {
        return k < decoded_at_.size() && decoded_at_[k] >= 0 ? &Decoded(static_cast<std::size_t>(decoded_at_[k]))
                                                              : nullptr;
    }
    // How many times a line's words were read.
    std::size_t Lines_Decoded() const { return lines_decoded_; }
    const Course_Line& operator[](std::size_t k) const { return lines_[k]; }
    std::size_t Size() const { return lines_.size(); }
    const std::vector<Course_Jump>& Jumps() const { return jumps_; }
    const std::vector<std::string>& Names() const { return names_; }

    // The numbers the jumps and block calls name, the programs the calls
    // name, and whether a line holds a beam code in force, in its block or
    // after its ";" (such a program switches its own beam).
    const Jump_Targets& Targets() const { return targets_; }
    const Called_Programs& Calls() const { return calls_; }
    bool Own_Beam() const { return own_beam_; }
    // Whether the run leaves the order the lines stand in anywhere: a jump
    // the program holds a target of, a call of a body it holds, words after
    // a ";" that run a jump. A program without any is followed in one walk
    // from top to bottom.
    bool Has_Edges() const { return has_edges_; }
    // Whether some line is a "/" line (see Course_Line::Skippable).
    bool Has_Skipped_Lines() const { return skipped_lines_; }
    // Whether some line holds beam codes after its ";" where words run
    // (see Course_Line::Tail_Codes): few programs do, and the rest need not
    // be asked line by line.
    bool Has_Tail_Codes() const { return tail_codes_; }
    // Whether a step of the job holds a leading number that no jump or
    // call names (where none names a number the control works out): a
    // read drops such a number, so the builder asks each step's block only
    // where some step holds one.
    bool Has_Unnamed_Step_Numbers() const { return unnamed_step_numbers_; }
    // The job's lines end here, before the end text: the builder writes its
    // beam-off line there where the beam may arrive on from the last step,
    // so the run goes on into the end text dark. Marked only for a job's
    // lines; a program read holds such a line as one of its own.
    void Mark_Job_End() { job_end_ = lines_.size(); }
    std::size_t Job_End() const { return job_end_; }

    // The first line of the body a call enters: the line after its program's
    // number line, the line its number leads, the line after its
    // subroutine's "sub"; -1 where the program holds none.
    int32_t Body_Entry(const Course_Call& call) const;
    // The line a jump lands on: the first line its number leads; -1 for
    // none (or one the control works out).
    int32_t Jump_Target(const Course_Jump& jump) const;
    // ... of the jump Jumps()[j], looked up once when the lines are finished.
    int32_t Jump_Target(uint32_t j) const { return jump_targets_[j]; }

private:
    enum class Role : uint8_t { Line, Start_Text, Drawn, Comment };
    void Add(std::string_view text, int16_t step, Role role);
    Course_Line& New_Line(std::string_view text, int16_t step, Course_Line_Kind kind);
    void Read_Line(Course_Line& line, bool start_text);
    void Read_Words(Course_Line& line, const Normalized_Block& normalized, const NC_Line& nc_line);
    void Take_Words(Course_Line& line, std::string_view block, const NC_Line& nc_line, const Block_Words& words);
    void Read_Tail_Jumps(const NC_Line& nc_line);
    void Read_Skipped_Line(Course_Line& line, std::string_view block);
    void Read_And_Keep(Course_Line& line, bool start_text);
    int32_t Name_Of(std::string_view name);
    bool Program_Apart_In_The_Opening() const;
    void Read_Again_Apart();

    const Definition& d_;
    bool keep_words_ = false;
    std::vector<Course_Line> lines_;
    // The words kept, in chunks that never move; how many are in use.
    static constexpr std::size_t Chunk = 64;
    std::vector<std::unique_ptr<Decoded_Line[]>> decoded_;
    std::size_t decoded_count_ = 0, decoded_used_ = 0;
    std::vector<int32_t> decoded_at_;
    const Decoded_Line& Decoded(std::size_t at) const { return decoded_[at / Chunk][at % Chunk]; }
    Decoded_Line& Next_Decoded();
    std::size_t lines_decoded_ = 0;
    std::vector<Course_Jump> jumps_;
    std::vector<int32_t> jump_targets_;
    std::vector<std::string> names_;
    Jump_Targets targets_;
    Called_Programs calls_;
    bool own_beam_ = false;
    bool has_edges_ = false;
    bool skipped_lines_ = false;
    bool tail_codes_ = false;
    bool unnamed_step_numbers_ = false;
    // The motion the last "/" line naming one put in force, and the line
    // after it (see Course_Line::Skipped_Motion_In_Force).
    int16_t skipped_motion_ = -1;
    std::size_t skipped_motion_from_ = 0;
    std::size_t job_end_ = SIZE_MAX;
    Program_Progress progress_;
    bool parameter_entry_ = false;
    bool modal_call_ = false;
    // What each line was added as, to read the lines again.
    std::vector<Role> roles_;
    // The first line at which a block had run (the lines' count while none
    // has). Reading again, the lines stand apart where a program a call
    // names begins before it.
    std::size_t begun_at_ = SIZE_MAX;
    bool apart_known_ = false;
    bool inside_ = false;
    bool in_subroutine_ = false;
    // Sorted (number, line) pairs, the first line of each number kept.
    std::vector<std::pair<int32_t, int32_t>> numbered_, programs_, subroutines_;
};

}  // namespace marvok
