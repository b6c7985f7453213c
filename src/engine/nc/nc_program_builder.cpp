#include "engine/nc/nc_program_builder.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_texts.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_called_programs.h"
#include "engine/nc/nc_course.h"
#include "engine/nc/nc_course_lines.h"
#include "engine/nc/nc_line_tail.h"
#include "engine/nc/nc_job_lines.h"
#include "engine/nc/nc_jump_targets.h"
#include "engine/nc/nc_modal_scan.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_program_lines.h"
#include "engine/nc/nc_text_step.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

// The first character of the text once its blanks are removed.
[[gnu::always_inline]] inline std::string_view First_Non_Blank(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!Is_Blank(text[i])) return text.substr(i, 1);
    return {};
}

// Appends one line: an empty text takes the line as it is (so an empty first
// line leaves it empty), otherwise CR LF and the line. Blanks are removed,
// but for those of a comment, which is the operator's own text, and of what
// follows the block's ";" when that is more than blanks (see Read_NC_Line).
// Kept out of line, so that its copying loop compiles the same at every
// kind of line.
[[gnu::noinline]] void Append_Line(std::string& text, std::string_view number, std::string_view content) {
    if (!text.empty()) text += "\r\n";
    text += number;
    Append_Cut_Space_Outside_Comments(text, content);
}

// Whether a line that begins with `first`, a program number mark, a tape
// filler or a tape mark, is a program number line ("O1000", ":1000"), a
// line of a tape's fillers or, where `tape_marks`, a tape mark (see
// Tape_Line_Of).
[[gnu::noinline]] bool Program_Number_Or_Fillers(char first, std::string_view content, bool tape_marks) {
    if (first == 'O' || first == 'o' || first == ':') {
        std::size_t k = content.find(first) + 1;
        while (k < content.size() && Is_Blank(content[k])) ++k;
        return k < content.size() && content[k] >= '0' && content[k] <= '9';
    }
    switch (Tape_Line_Of(content)) {
        case Tape_Line::Mark: return tape_marks;
        case Tape_Line::Fillers: return true;
        case Tape_Line::Block: return false;
    }
    return false;
}

// A line that keeps no sequence number: one that begins with a program
// number, by which a control finds the program, and a line of a tape's
// fillers, which a reader passes over as a blank line. A tape mark of the
// job takes none either (a loader takes a numbered one for no mark, and
// LinuxCNC refuses the program); the start and end texts are the
// operator's own and numbered as written, their "%;" too. Most lines begin
// with a letter that settles it at one look: every other such line begins
// with "O", ":", a tape filler or "%".
[[gnu::always_inline]] inline bool Takes_No_Number(std::string_view first_character, std::string_view content,
                                                   bool tape_marks) {
    if (first_character.empty()) return false;
    const char first = first_character[0];
    if (first >= 'A' && first != 'O' && first != 'o' && first != '\x7f') return false;
    return Program_Number_Or_Fillers(first, content, tape_marks);
}

class Program_Writer {
public:
    Program_Writer(const Definition& d, std::string& text) : d_(d), text_(text) {}

    // The numbers the job's blocks hold themselves, and the lines of the
    // start and end texts that keep theirs (see Text_Line), which the
    // counter gives no other line: a jump to one must land on its own
    // block, and read back and saved, the program's other lines are
    // numbered as before. So are the numbers the job's jumps name, every
    // one of them: a jump to a number no block holds must find none, not a
    // line the counter numbered. The
    // number of a parameter, which a line of a parameter entry begins with
    // (see In_Parameter_Entry_After), is no sequence number, and such a
    // line names no jump: the entries are followed in the order the lines
    // are written, the job's first `head` steps before the start text.
    void Reserve_Own_Numbers(int16_t head, const Jump_Targets& jumps) {
        jumps_ = &jumps;
        if (!d_.WriteSequenceNo) return;
        bool entry = false;
        Reserve_Steps(1, head, entry);
        if (d_.Process_Start_Write_at_nc) Reserve_Text(d_.Process_Start, entry);
        Reserve_Steps(static_cast<int16_t>(head + 1), d_.Laser_Data_Counter, entry);
        if (d_.Process_End_Write_at_nc) Reserve_Text(d_.Process_End, entry);
        reserved_.insert(reserved_.end(), jumps.Numbers.begin(), jumps.Numbers.end());
        std::sort(reserved_.begin(), reserved_.end());
    }
    // A step's block that holds its own number keeps it and takes none
    // from the counter (a line of the start or end text that does is
    // written by Text_Line).
    bool Holds_Own_Number(std::string_view block) const {
        if (reserved_.empty()) return false;
        if (!Leading_Sequence_Digits(d_, block).empty()) return true;
        return !block.empty() && !d_.BlockDeleteWord.empty() && block[0] == d_.BlockDeleteWord[0] &&
               Skipped_Line_Holds_Number(block);
    }
    // A "/" line kept as typed code for the number behind its mark, which
    // a jump names: a number of the builder's before the mark would lead
    // the line, and the jump would find none. Kept out of line: few lines
    // are "/" lines.
    [[gnu::noinline]] bool Skipped_Line_Holds_Number(std::string_view block) const {
        return First_Char_Is(block, d_.BlockDeleteWord) &&
               !Leading_Sequence_Digits(d_, block.substr(d_.BlockDeleteWord.size())).empty();
    }
    // In line at every caller, as a few instructions a line. `tape_marks`:
    // a line that is only a tape mark takes no number.
    [[gnu::always_inline]] void Line(std::string_view first_character, std::string_view content,
                                     bool own_number = false, bool tape_marks = true) {
        // Without sequence numbers no line gets one, and the counter is not
        // asked.
        if (!d_.WriteSequenceNo) {
            Append_Line(text_, {}, content);
            return;
        }
        Append_Line(text_, Number(first_character, content, own_number, tape_marks), content);
    }
    // A line of the start or end text, numbered as the operator wrote it but
    // for a program number, a tape's fillers and the lines of a parameter
    // entry. `entry`: whether the program is in a parameter entry before
    // the line, and after it. A comment or skippable line ends its block as
    // the block writer ends the reference step the program read back gives
    // of it: with one ";", written where the operator wrote none, so that
    // the program read back and saved is written the same. Any other line
    // that holds a block or a tape mark ends so as the typed-code step read
    // back of it is written: with the ";" the reader's step gets (none for a
    // beam code alone).
    void Text_Line(std::string_view first_character, std::string_view content, bool& entry) {
        const bool data = entry;
        entry = In_Parameter_Entry_After_Line(d_, content, entry);
        // A comment or skippable line behind a number of the operator's own
        // keeps it and takes none from the counter, and is written as the
        // typed-code step a read gives of it (see Keep_Own_Text_Line_Number).
        if (!data && Holds_Own_Text_Line_Number(d_, content)) {
            Typed_Code_Block(d_, content, typed_);
            Line(first_character, typed_, true, false);
            return;
        }
        // Any other number leading the line is kept where a read keeps it,
        // and takes none from the counter; where a read drops it, the line
        // is written as the step read back of it is: numbered as the
        // builder numbers its text, or not at all. A line never gets two
        // numbers, and read and saved it is written the same.
        bool own_number = data, dropped = false;
        if (!data) {
            if (const std::optional<std::string_view> rest = Text_After_Dropped_Number(content)) {
                content = *rest;
                first_character = First_Non_Blank(content);
                dropped = true;
            } else {
                own_number = !Leading_Sequence_Digits(d_, content).empty();
            }
        }
        if (const std::optional<std::size_t> text_at = Reference_Text_Start(d_, content)) {
            std::string_view text = content.substr(*text_at);
            while (!text.empty() && Is_Passed_Over(text.back())) text.remove_suffix(1);
            std::string line(content.substr(0, *text_at));
            Append_Reference_Text_Block(d_, text, line);
            Line(first_character, line, own_number, false);
            return;
        }
        // A number alone is an empty block to a read, not a blank line.
        if (!dropped && (Tape_Line_Of(content) == Tape_Line::Fillers ||
                         std::all_of(content.begin(), content.end(), [](char c) { return Is_Passed_Over(c); }))) {
            Line(first_character, content, own_number, false);
            return;
        }
        Typed_Code_Block(d_, content, typed_);
        Line(first_character, typed_, own_number, false);
    }
    // A line of the beam code in force; none stands in a parameter entry
    // but where the job puts a step of its own there.
    void Beam_Line(const std::string& code, bool in_parameter_entry) {
        Line(code.substr(0, 1), code, in_parameter_entry);
    }

private:
    // The numbers the lines of a start or end text keep as their own (see
    // Text_Line).
    void Reserve_Text(const std::string& text, bool& entry) {
        std::string lines = text, line;
        while (PullOut_TopOneLine(lines, line)) {
            const bool data = entry;
            entry = In_Parameter_Entry_After_Line(d_, line, entry);
            if (!data && !Text_After_Dropped_Number(line)) {
                const std::string_view digits = Leading_Sequence_Digits(d_, line);
                if (!digits.empty()) reserved_.emplace_back(Significant_Digits(digits));
            }
        }
    }
    // The text after the number leading a line, where a read drops it (see
    // the free function of that name), against the numbers the job's
    // jumps and calls name.
    std::optional<std::string_view> Text_After_Dropped_Number(std::string_view line) const {
        return marvok::Text_After_Dropped_Number(d_, jumps_, line);
    }
    void Reserve_Steps(int16_t first, int16_t last, bool& entry) {
        for (int16_t i = first; i <= last; ++i) {
            const Laser_Data_Type& step = d_.Laser_Data[static_cast<std::size_t>(i)];
            if (!step.CodeDirectInput) continue;
            const bool data = entry;
            entry = In_Parameter_Entry_After_Line(d_, step.CodeDirectStrings, entry);
            if (data) continue;
            const std::string_view digits = Leading_Sequence_Digits(d_, step.CodeDirectStrings);
            // A number a read drops is written so (see Drop_Unnamed_Number).
            if (!digits.empty() && !Text_After_Dropped_Number(step.CodeDirectStrings))
                reserved_.emplace_back(Significant_Digits(digits));
        }
    }
    [[gnu::always_inline]] std::string Number(std::string_view first_character, std::string_view content,
                                              bool own_number, bool tape_marks) {
        if (own_number || Takes_No_Number(first_character, content, tape_marks)) return {};
        if (reserved_.empty()) return Make_SequenceNo(d_, counter_, first_character);
        std::string number = Make_SequenceNo(d_, counter_, first_character);
        while (!number.empty() && Reserved(counter_)) number = Make_SequenceNo(d_, counter_, first_character);
        return number;
    }
    bool Reserved(int number) const {
        char digits[16];
        const auto r = std::to_chars(digits, digits + sizeof digits, number);
        return std::binary_search(reserved_.begin(), reserved_.end(),
                                  std::string_view(digits, static_cast<std::size_t>(r.ptr - digits)));
    }

    const Definition& d_;
    std::string& text_;
    int counter_ = 0;
    std::vector<std::string> reserved_;
    const Jump_Targets* jumps_ = nullptr;  // those the job's lines name
    std::string typed_;  // a text line's block, kept for its room
};

// The end text's lines, each applied to the modal state as it is written:
// the end text is run where the last step leaves the tool.
void Write_End_Text(Definition& d, Services& s, Program_Writer& out, NC_Modal_State& state) {
    const Coordinates_Type tool_at = d.Laser_Data_Counter > 0
                                         ? d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Counter)].End_mm
                                         : Coordinates_Type{};
    std::string lines = d.Process_End, line;
    while (PullOut_TopOneLine(lines, line)) {
        NC_Modal_Found unconditional;
        Set_Modal_Information_from_A_GCode_String(d, s, line, state, unconditional, tool_at);
        out.Text_Line(std::string_view(line).substr(0, 1), line, state.Parameter_Entry);
    }
}

}  // namespace

std::string Make_SequenceNo(const Definition& d, int& sequence_counter, std::string_view first_character) {
    if (!Numbers_Line_Beginning(d, first_character)) return {};
    ++sequence_counter;
    char digits[16];
    const auto r = std::to_chars(digits, digits + sizeof digits, sequence_counter);
    const std::size_t length = static_cast<std::size_t>(r.ptr - digits);
    std::string number = d.SequenceNoWord;
    if (d.SequenceNoPlace > 0 && length < static_cast<std::size_t>(d.SequenceNoPlace))
        number.append(static_cast<std::size_t>(d.SequenceNoPlace) - length, '0');
    number.append(digits, length);
    return number;
}

namespace {

// What the beam rule asks of a step's block beyond its words: the motion
// in force, by which a "/" line's moves run where block skip is off; and of
// a typed step's, the modes in force and what its words do, where following
// the machine read them. Made in place for every step.
Block_Setting Step_Block_Setting(const Definition& d, const Laser_Data_Type& step, const NC_Modal_State& state,
                                 const NC_Writing_Track& machine) {
    Block_Setting setting;
    setting.Motion_In_Force = &state.Agroup_Gcode;
    if (!step.CodeDirectInput) [[likely]]
        return setting;
    // Only a feed drawn as a move asks whether it is one.
    setting.Feed_In_Force = step.Operation == Op_Straight_Move && Is_Feed_Word(d, state.Agroup_Gcode);
    setting.Arc_Centre_Absolute = state.Arc_Centre_Absolute;
    if (machine.Typed_Motion) setting.Motion = &*machine.Typed_Motion;
    return setting;
}

// The job's steps written one after another, as the builder writes them:
// each step's block against the modal state the blocks before it leave,
// with the start text after the job's leading lines and the state put back
// after the programs that run only where called. `each(i, step, block,
// setting, in_parameter_entry)` is told every step's block and what the beam
// rule asks of it. False where a step could not be converted
// (`failed_step`).
class Job_Writing {
public:
    Job_Writing(Definition& d, Services& s, const Job_Lines& job, const NC_Course* course, int16_t called_end)
        : d_(d), s_(s), job_(job), course_(course), called_end_(called_end) {
        ComeBack_from_Point_Before_and_Set_Modal_Information(d, s, 0, state_);
        before_called_ = called_end > 0 ? state_ : NC_Modal_State{};
        machine_.From_Course = course_ != nullptr;
        if (job.Lines.Has_Unnamed_Step_Numbers()) [[unlikely]]
            machine_.Unnamed_Numbers = &job.Lines.Targets();
    }
    NC_Modal_State& State() { return state_; }
    // Where the machine stands after the block just written.
    const NC_Writing_Track& Machine() const { return machine_; }

    template <typename Start_Text, typename Each>
    bool Run(int16_t& failed_step, Start_Text start_text, Each each) {
        if (job_.Head == 0) start_text();
        for (int16_t i = 1; i <= d_.Laser_Data_Counter; ++i) {
            // The writer follows a parameter entry through the job's blocks:
            // its lines take no number, and no beam code goes among them.
            const bool in_parameter_entry = state_.Parameter_Entry;
            const std::size_t k = job_.Line_Of_Step(i);
            // Without a course (a program that never leaves the order its
            // lines stand in) the machine keeps its defaults for all of it.
            if (course_) {
                // What the body the line calls leaves: a line that calls
                // none the program holds leaves the machine's defaults,
                // which most lines find there already.
                const bool calls_held_body = course_->Calls_Held_Body(k);
                if (calls_held_body || machine_.Calls_Held_Body) [[unlikely]] {
                    machine_.Call_Modes =
                        calls_held_body ? course_->Modes_After_Call(k) : NC_Writing_Track{}.Call_Modes;
                    machine_.Calls_Held_Body = calls_held_body;
                }
                // A body's M99 P comes back here with the motion it left,
                // and a call enters a body's first line with the motion at
                // the call, not that of the block written before: a block
                // naming none of its own moves by it, as the reader read it.
                if (course_->Takes_Brought_Modes(k)) [[unlikely]]
                    Take_Brought_Motion(k);
                else if (motion_unknown_ && course_->Names_Motion(k)) [[unlikely]]
                    motion_unknown_ = false;
            }
            machine_.Decoded = job_.Lines.Words_Of(k);
            if (!Convert_for_Laser_Data_into_A_GCode(d_, s_, i, block_, state_, &machine_)) {
                failed_step = i;
                return false;
            }
            const Laser_Data_Type& step = d_.Laser_Data[static_cast<std::size_t>(i)];
            Block_Setting setting = Step_Block_Setting(d_, step, state_, machine_);
            // Where the paths entering a body bring different motions, a
            // block naming none needs what each path's motion needs: no
            // motion in force tells it, as the reader tells the takeoff.
            if (motion_unknown_) [[unlikely]] {
                static const std::string no_motion;
                setting.Motion_In_Force = &no_motion;
                setting.Feed_In_Force = false;
            }
            if (course_) course_->Fill_Setting(k, setting);
            else setting.Line = &job_.Lines[k];
            each(i, step, block_, setting, in_parameter_entry);
            if (i == called_end_) {
                // Programs that run only where they are called, written
                // before the one that runs, leave it the modes and the
                // machine as they were before them.
                state_ = before_called_;
                motion_unknown_ = false;
                const Jump_Targets* unnamed_numbers = machine_.Unnamed_Numbers;
                machine_ = NC_Writing_Track{};
                machine_.From_Course = course_ != nullptr;
                machine_.Unnamed_Numbers = unnamed_numbers;
            }
            if (i == job_.Head) start_text();
        }
        return true;
    }

private:
    void Take_Brought_Motion(std::size_t k) {
        const Course_Modes brought = course_->Modes_At(k);
        if (brought.Motion >= 0) state_.Agroup_Gcode = Motion_Code_Word(d_, brought.Motion);
        // As the reader: only a body's first line naming no motion word of
        // its own, brought different motions, leaves none in force.
        motion_unknown_ = brought.Motion < 0 && !course_->Returned_To(k) && !course_->Names_Motion(k);
    }

    Definition& d_;
    Services& s_;
    const Job_Lines& job_;
    const NC_Course* course_;
    int16_t called_end_;
    NC_Modal_State state_, before_called_;
    // No motion is in force for the beam the blocks need (see
    // Course_Reading::Motion_Operation_In_Force).
    bool motion_unknown_ = false;
    // Where the machine stands, followed through every block written.
    NC_Writing_Track machine_;
    std::string block_;
};

// What every block of the job does to the beam, as the builder writes it,
// for the course of a program that leaves the order its lines stand in: the
// job written once without its beam codes. The lines of the start and end
// texts switch nothing but by their own codes.
std::vector<Block_Beam_Facts> Beam_Facts_Of_Job(Definition& d, Services& s, const Job_Lines& job,
                                                const NC_Course& truth, int16_t called_end) {
    std::vector<Block_Beam_Facts> facts(job.Lines.Size());
    for (std::size_t k = 0; k < job.Lines.Size(); ++k) facts[k] = Facts_Of_Line(job.Lines[k]);
    Job_Writing writing(d, s, job, &truth, called_end);
    Program_Progress progress = Start_Text_Progress(d, {});
    if (job.Head > 0) progress = {};
    int16_t failed = 0;
    writing.Run(
        failed, [&] { if (job.Head > 0) progress = Start_Text_Progress(d, progress); },
        [&](int16_t i, const Laser_Data_Type& step, const std::string& block, const Block_Setting& setting, bool) {
            Block_Setting own = setting;
            own.From_Course = false;
            facts[job.Line_Of_Step(i)] = Beam_Facts_Of_Block(d, step, block, own, progress);
        });
    return facts;
}

// A typed block naming no motion word that a read of the saved program
// draws as a step of the editor's own (an edit before it made the tool,
// the motion or the beam known there again; see
// NC_Writing_Track::Drawn_Block): written as that step's block, which the
// next save writes, so that the save is written the same at the next. The
// machine runs both alike. The read draws it only where the program's
// beam there lets it, after the beam line written before it (`beam_line`);
// a block the beam rule wrote a code into (`into_block`) is left as typed. Kept out of
// line: few typed blocks come here. The track may still keep the drawn
// block of a typed step before `step`: only a typed step read here, which
// names its motion on the track, asks it.
[[gnu::noinline]] void Write_Typed_As_Drawn(const Definition& d, const Laser_Data_Type& step,
                                            const NC_Writing_Track& machine, const Block_Setting& setting,
                                            const NC_Program_Run& run, const std::string* beam_line,
                                            bool into_block, std::string& block) {
    if (!step.CodeDirectInput || !machine.Typed_Motion || into_block) return;
    Truth_Set truth = setting.From_Course ? setting.Truth : run.Written;
    if (beam_line == &d.BeamON_NC_Code) truth = Truth_Bit::On;
    else if (beam_line == &d.BeamOFF_NC_Code) truth = Truth_Bit::Off;
    if (Program_Beam_Lets_Draw(truth, run.Own_Beam, machine.Drawn_Cut)) block = machine.Drawn_Block;
}

}  // namespace

NC_Program Build_NC_Program(Definition& d, Services& s) {
    NC_Program program;
    std::string& text = program.Text;
    text.reserve(static_cast<std::size_t>(d.Laser_Data_Counter) * 40 + d.Process_Start.size() +
                 d.Process_End.size() + 64);
    // The job's leading lines a control reads first (its tape mark, its own
    // number) are written before the start text: a start text before them
    // would stand where no control runs it.
    const Job_View view(d);
    const Job_Lines job(view, true);
    Program_Writer out(d, text);
    out.Reserve_Own_Numbers(job.Head, job.Lines.Targets());
    // Programs that run only where they are called, written before the one
    // that runs, leave it the modes and the machine as they were before
    // them.
    NC_Program_Run run = NC_Program_Run::Start(job.Lines.Own_Beam());
    if (job.Head == 0) run = Program_Run_After_Start_Text(d, run);
    const int16_t called_end = run.Progress.Begun ? 0 : Last_Step_Of_Called_Programs(d, job.Lines.Calls());
    // Where the program leaves the order its lines stand in, the course of
    // the program tells what every path brings to each block.
    std::optional<NC_Course> course;
    if (job.Lines.Has_Edges()) {
        const NC_Course truth(d, job.Lines);
        course.emplace(d, job.Lines, Beam_Facts_Of_Job(d, s, job, truth, called_end), job.Lines.Own_Beam());
    }

    Job_Writing writing(d, s, job, course ? &*course : nullptr, called_end);
    std::string line, rebuilt;
    auto start_text = [&] {
        if (job.Head > 0) run = Program_Run_After_Start_Text(d, run);
        if (!d.Process_Start_Write_at_nc) return;
        std::string lines = d.Process_Start;
        while (PullOut_TopOneLine(lines, line))
            out.Text_Line(First_Non_Blank(line), line, writing.State().Parameter_Entry);
    };
    const bool converted = writing.Run(
        program.Failed_Step, start_text,
        [&](int16_t, const Laser_Data_Type& step, std::string& block, const Block_Setting& setting,
            bool in_parameter_entry) {
            const Block_Beam_Written beam = Switch_Beam_For_Block(d, step, block, setting, run, rebuilt);
            // The track keeps the drawn block of the last typed step that
            // named one, which only that step's own block asks.
            if (!writing.Machine().Drawn_Block.empty()) [[unlikely]]
                Write_Typed_As_Drawn(d, step, writing.Machine(), setting, run, beam.Line, beam.Into_Block, block);
            if (beam.Line) out.Beam_Line(*beam.Line, in_parameter_entry);
            out.Line(First_Non_Blank(block), block, in_parameter_entry || out.Holds_Own_Number(block));
        });
    program.Converted = converted;
    NC_Modal_State& state = writing.State();
    if (course) run.Beam = course->Beam_At_End();
    if (const std::string* beam_line = Beam_Line_After_Job(d, run)) out.Beam_Line(*beam_line, state.Parameter_Entry);

    if (program.Converted && d.Process_End_Write_at_nc) Write_End_Text(d, s, out, state);
    return program;
}

bool Make_NC_Data_Text(Definition& d, Services& s, std::string& text) {
    Trace_Scope trace(d, s, "NC_Data_Indication_form:Make_NC_Data_Display", "End Function");
    NC_Program program = Build_NC_Program(d, s);
    text = std::move(program.Text);
    if (!program.Converted) Marvok_Data_Convert_into_NCData_Error_Message(d, s, program.Failed_Step);
    return program.Converted;
}

}  // namespace marvok
