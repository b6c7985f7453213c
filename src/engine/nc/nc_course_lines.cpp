#include "engine/nc/nc_course_lines.h"

#include <algorithm>
#include <cstdio>

#include "engine/nc/nc_word_classes.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// A number as its digits name it, leading zeros aside; -1 for no digits,
// digits that are not all digits, or more than nine.
int32_t Number_Of(std::string_view digits) {
    digits = Significant_Digits(digits);
    if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), Is_Digit)) return -1;
    int32_t number = 0;
    for (const char c : digits) number = number * 10 + (c - '0');
    return number;
}

// The numbers the jumps and calls name, as numbers, in order: a number of
// more than nine digits names no block that holds one.
std::vector<int32_t> Named_Numbers(const Jump_Targets& targets) {
    std::vector<int32_t> named;
    named.reserve(targets.Numbers.size());
    for (const std::string& digits : targets.Numbers)
        if (const int32_t number = Number_Of(digits); number >= 0) named.push_back(number);
    std::sort(named.begin(), named.end());
    return named;
}

// The number a jump names as written after its word: its leading digits;
// -1 for one the control works out.
int32_t Jump_Number(std::string_view written) {
    std::size_t n = 0;
    while (n < written.size() && Is_Digit(written[n])) ++n;
    return n == 0 ? -1 : Number_Of(written.substr(0, n));
}

void Add_Target(Jump_Targets& targets, const Target_Named& target) {
    if (!target.Given) return;
    std::size_t n = 0;
    while (n < target.Text.size() && Is_Digit(target.Text[n])) ++n;
    if (n == 0) {
        targets.Any_Number = true;
        return;
    }
    const std::string_view number = Significant_Digits(target.Text.substr(0, n));
    auto& numbers = targets.Numbers;
    const auto at = std::lower_bound(numbers.begin(), numbers.end(), number);
    if (at == numbers.end() || *at != number) numbers.insert(at, std::string(number));
}

// The programs a call of the block names, by its P: the number written,
// and where it has more than four digits and no L, its last four as well
// (P00021000 calls 1000 twice on some controls). A number written with a
// point, or worked out by the control, names none.
void Add_Called_Programs(Called_Programs& calls, const Block_Words& words) {
    const std::string_view program = words.Program_Target.Text;
    if (program.empty() || !std::all_of(program.begin(), program.end(), Is_Digit)) return;
    calls.Add_Program(program);
    if (program.size() > 4 && !words.Call_Count_Given) calls.Add_Program(program.substr(program.size() - 4));
}

// Whether a word of the block is of the kind.
bool Holds_Word(const Block_Words& words, Word_Kind kind) {
    for (int k = 0; k < words.Count; ++k)
        if (words.List[static_cast<std::size_t>(k)].Kind == kind) return true;
    return false;
}

// The name and keyword of an O-word statement of the block ("HOLE" and
// "CALL" of "O<HOLE>CALL", "100" and "SUB" of "O100SUB"); empty where the
// block is none.
std::pair<std::string_view, std::string_view> O_Statement(std::string_view body) {
    const std::string_view keyword = O_Word_Keyword(body);
    if (keyword.empty()) return {};
    std::string_view name = body.substr(1, static_cast<std::size_t>(keyword.data() - body.data()) - 1);
    if (name.size() >= 2 && name.front() == '<' && name.back() == '>') name = name.substr(1, name.size() - 2);
    return {name, keyword};
}

// How often a call runs its body: its L, a whole number, or the leading
// digits of a P of more than four where its word reads them so (M98
// P24001: twice; leading digits 0: once); 1 where it names none, 0 where
// its L is none a control can count by. Another word's longer P (G65
// P24001) runs the program of its last four digits as often as the
// leading ones tell on one control and names another program on another:
// how often is not known.
int32_t Call_Times(const Block_Words& words) {
    if (!words.Call_Count_Given) {
        const std::string_view p = words.Program_Target.Text;
        if (p.size() <= 4 || p.size() > 9 || !std::all_of(p.begin(), p.end(), Is_Digit)) return 1;
        if (!words.Count_In_P) return Course_Call::Any_Times;
        int32_t times = 0;
        for (const char c : p.substr(0, p.size() - 4)) times = times * 10 + (c - '0');
        return std::max<int32_t>(times, 1);
    }
    for (int k = 0; k < words.Count; ++k) {
        const Block_Word& w = words.List[static_cast<std::size_t>(k)];
        if (w.Kind != Word_Kind::Data_Letter || w.Text[0] != 'L') continue;
        std::string_view digits = w.Text.substr(1);
        if (!digits.empty() && digits.back() == '.') digits.remove_suffix(1);
        const int32_t times = Number_Of(digits);
        return times < 0 ? 0 : times;
    }
    return 1;
}

// Whether the block ends the program only by a jump a control takes on a
// condition: a GOTO (alone, where the machine may pass it by, or after IF
// [...]) or an M96 P, and no end, return, restart, loop or other program's
// number.
bool Ends_Only_By_A_Condition(const Block_Words& words) {
    if (Holds_Word(words, Word_Kind::Program_End) || Holds_Word(words, Word_Kind::Percent) ||
        Holds_Word(words, Word_Kind::Jump_With_P))
        return false;
    for (int k = 0; k < words.Count; ++k) {
        const Block_Word& w = words.List[static_cast<std::size_t>(k)];
        if (w.Kind == Word_Kind::Program_Number && At_Block_Head(words, w)) return false;
    }
    const std::string_view statement = words.Lost_By;
    const bool go_to = !words.Gotos.empty() && (statement.empty() || statement == "IF" || statement == "GOTO");
    return go_to || (statement.empty() && Holds_Word(words, Word_Kind::Branch_With_P));
}

}  // namespace

int16_t Motion_Put_In_Force(const Block_Words& words) {
    // A canned cycle or modal call left in force moves the next block by
    // its own rules.
    if (words.Too_Many || !words.Other_Motion.empty() || words.Tail_Names_Motion ||
        (words.Foreign_Modes & (Foreign_Modal_Call | Foreign_Canned_Cycle)) != 0)
        return Course_Motion_Unknown;
    return words.Motion >= 0 ? words.Motion : Course_Motion_Unchanged;
}

int16_t Motion_Put_In_Force(const Laser_Data_Type& drawn) {
    switch (drawn.Operation) {
        case Op_Straight_Move:
        case Op_Straight_Cut:
        case Op_Arc_CW:
        case Op_Arc_CCW: return drawn.Operation;
        case Op_Circle: return drawn.Option.Option_Code[0] == 1 ? Op_Arc_CW : Op_Arc_CCW;
        default: return Course_Motion_Unchanged;
    }
}

Course_Lines::Course_Lines(const Definition& d, bool keep_words) : d_(d), keep_words_(keep_words) {}

Course_Line& Course_Lines::New_Line(std::string_view text, int16_t step, Course_Line_Kind kind) {
    Course_Line& line = lines_.emplace_back();
    line.Text = text;
    line.Step = step;
    line.Kind = kind;
    line.Jumps_At = static_cast<uint32_t>(jumps_.size());
    return line;
}

void Course_Lines::Add_Text(std::string_view text, int16_t step) { Add(text, step, Role::Line); }
void Course_Lines::Add_Start_Text(std::string_view text) { Add(text, 0, Role::Start_Text); }
void Course_Lines::Add_Drawn(int16_t step, const Laser_Data_Type& drawn) {
    if (progress_ == Program_Under_Way && !in_subroutine_) {
        // Most steps: within the program's body, a step of the editor's own
        // begins, ends and jumps nowhere.
        roles_.push_back(Role::Drawn);
        New_Line({}, step, Course_Line_Kind::Drawn).Motion = Motion_Put_In_Force(drawn);
        return;
    }
    Add({}, step, Role::Drawn);
    lines_.back().Motion = Motion_Put_In_Force(drawn);
}
void Course_Lines::Add_Comment(std::string_view text, int16_t step) { Add(text, step, Role::Comment); }

int32_t Course_Lines::Name_Of(std::string_view name) {
    for (std::size_t k = 0; k < names_.size(); ++k)
        if (names_[k] == name) return static_cast<int32_t>(k);
    names_.emplace_back(name);
    return static_cast<int32_t>(names_.size() - 1);
}

void Course_Lines::Add(std::string_view text, int16_t step, Role role) {
    roles_.push_back(role);
    const std::size_t at = lines_.size();
    Course_Line& line = New_Line(text, step,
                                 role == Role::Drawn     ? Course_Line_Kind::Drawn
                                 : role == Role::Comment ? Course_Line_Kind::Comment
                                                         : Course_Line_Kind::Typed);
    // Before any block has run, a program number line names the program
    // its lines belong to: one a call names runs only where it is called,
    // and its lines, written before the program that runs, stand apart
    // from the run: they begin nothing and end nothing. Known once every
    // call is (see Finish).
    const Program_Progress before = progress_;
    const bool entry = parameter_entry_;
    if (apart_known_ && !progress_.Begun && role != Role::Start_Text) {
        if (role == Role::Line && text.find_first_of("Oo:") != std::string_view::npos) {
            const Normalized_Block normalized(text);
            const std::string_view digits = Program_Number_Digits(d_, normalized.View());
            if (!digits.empty()) inside_ = calls_.Names(digits);
        }
        line.Stands_Apart = inside_;
    }
    if (role == Role::Drawn) {
        // A step of the editor's own moves the tool: a block has run, and
        // the program's body has begun.
        progress_ = Program_Under_Way;
    } else if (role != Role::Comment) {
        Read_Line(line, role == Role::Start_Text);
    } else if (First_Char_Is(text, d_.BlockDeleteWord)) {
        Read_Skipped_Line(line, text.substr(d_.BlockDeleteWord.size()));
    }
    // A subroutine's definition runs only where it is called: the run
    // passes it by, as a control does.
    if (in_subroutine_ || line.Subroutine_Begun >= 0) {
        line.Stands_Apart = true;
        in_subroutine_ = !line.Ends_Subroutine;
    }
    line.Jumps_Count = static_cast<uint16_t>(jumps_.size() - line.Jumps_At);
    if (line.Stands_Apart) {
        // Only a parameter entry the line begins or ends carries on: its
        // lines are data in a called program too.
        const bool entry_after = parameter_entry_;
        progress_ = before;
        parameter_entry_ = entry_after;
        (void)entry;
    }
    if (progress_.Begun && begun_at_ == SIZE_MAX) begun_at_ = at;
}

void Course_Lines::Read_Line(Course_Line& line, bool start_text) {
    const std::string_view text = line.Text;
    // A line of a parameter entry is data: the number and value of a
    // parameter, no block that runs. The line of the G11 that ends the
    // entry is one of it too.
    if (parameter_entry_) {
        line.Kind = Course_Line_Kind::Comment;
        parameter_entry_ = In_Parameter_Entry_After_Line(d_, text, true);
        return;
    }
    if (text.empty()) {
        line.Kind = Course_Line_Kind::Comment;
        return;
    }
    if (const std::optional<std::size_t> mark = Reference_Text_Start(d_, text)) {
        line.Kind = Course_Line_Kind::Comment;
        // A skippable block runs where block skip is off: the blocks its
        // jumps and calls name keep their numbers.
        const std::string_view rest = text.substr(*mark);
        if (First_Char_Is(rest, d_.BlockDeleteWord)) Read_Skipped_Line(line, rest.substr(d_.BlockDeleteWord.size()));
        return;
    }
    if (keep_words_) {
        Read_And_Keep(line, start_text);
        return;
    }
    const Normalized_Block normalized(text);
    const std::string_view block = normalized.View();
    if (block.empty() && normalized.Block_End() >= text.size()) {
        line.Kind = Course_Line_Kind::Comment;
        return;
    }
    const std::string_view digits = Leading_Sequence_Digits(d_, block);
    line.Number = Number_Of(digits);
    const NC_Line nc_line = Read_NC_Line(text, normalized.Block_End());
    // Most lines of a program neither end it nor call, jump or begin
    // anything, and run nothing after a ";": once the program's body has
    // begun they are told at a look, their beam codes aside. So is a beam
    // line, numbered or not: its code is no call of a program.
    const bool begun = progress_.Begun && progress_.Body;
    const std::string* code = nullptr;
    if (digits.empty()) code = Beam_Code_Alone(d_, text);
    else if (normalized.Block_End() >= text.size())
        code = Beam_Code_Filling(d_, block.substr(static_cast<std::size_t>(digits.data() + digits.size() - block.data())));
    const bool code_alone = code != nullptr;
    const bool read = !begun || modal_call_ || nc_line.Kind == NC_Line_Tail::Runs ||
                      (!code_alone && (May_End_Program(block) || May_Call(d_, block) || May_Name_A_Block(block) ||
                                       In_Parameter_Entry_After_Line(d_, text, false)));
    if (read) {
        Read_Words(line, normalized, nc_line);
    } else if (code_alone) {
        // What the code is tells the beam: no need to look for it again.
        line.Codes.Found = true;
        line.Codes.On = code == &d_.BeamON_NC_Code && d_.BeamON_NC_Code != d_.BeamOFF_NC_Code;
        line.Codes.Off_After = Turns_Beam_Off_After(d_, block);
    } else {
        line.Codes = Beam_Codes_Of_Block(d_, normalized);
    }
    // The start text can only begin the program.
    if (start_text) line.End = Program_End_Kind::None;
    own_beam_ = own_beam_ || line.Codes.Found || line.Codes.Off_After || line.Tail_Codes;
    if (line.Number >= 0)
        numbered_.emplace_back(line.Number, static_cast<int32_t>(lines_.size() - 1));
}

void Course_Lines::Read_Words(Course_Line& line, const Normalized_Block& normalized, const NC_Line& nc_line) {
    NC_Modal_State state;
    if (modal_call_) state.Foreign_Modes = Foreign_Modal_Call;
    ++lines_decoded_;
    const Block_Words words = Read_Block_Words(d_, normalized.View(), state, progress_, nc_line, Block_Values::Modal);
    Take_Words(line, normalized.View(), nc_line, words);
}

// A line's words read whole, and kept: the block reader reads the line from
// them. Each record is built by its own constructor only: zeroing a chunk
// of them first, as a value-initialized array is, costs as much again,
// and every member that is read has its own initializer.
Decoded_Line& Course_Lines::Next_Decoded() {
    if (decoded_count_ == decoded_.size() * Chunk)
        decoded_.push_back(std::make_unique_for_overwrite<Decoded_Line[]>(Chunk));
    return decoded_[decoded_count_ / Chunk][decoded_count_ % Chunk];
}

void Course_Lines::Read_And_Keep(Course_Line& line, bool start_text) {
    const std::string_view text = line.Text;
    Decoded_Line& read = Next_Decoded();
    read.Normalized.Read(text);
    const std::string_view block = read.Normalized.View();
    if (block.empty() && read.Normalized.Block_End() >= text.size()) {
        line.Kind = Course_Line_Kind::Comment;
        return;
    }
    decoded_at_.resize(lines_.size(), -1);
    decoded_at_.back() = static_cast<int32_t>(decoded_count_);
    // A slot may hold the words of a line read before the lines were read
    // again (see Read_Again_Apart).
    if (decoded_count_ < decoded_used_) read.Words = Block_Words{};
    decoded_used_ = std::max(decoded_used_, ++decoded_count_);
    read.Line = Read_NC_Line(text, read.Normalized.Block_End());
    static const NC_Modal_State plain_state;
    static const NC_Modal_State modal_call_state = [] {
        NC_Modal_State state;
        state.Foreign_Modes = Foreign_Modal_Call;
        return state;
    }();
    const NC_Modal_State& state = modal_call_ ? modal_call_state : plain_state;
    read.Foreign_Modes = state.Foreign_Modes;
    read.Progress = progress_;
    ++lines_decoded_;
    Read_Block_Words(read.Words, d_, block, state, progress_, read.Line, Block_Values::All);
    // The number that leads the block is its first word.
    const Block_Words& words = read.Words;
    read.Progress_Matters = words.Too_Many;
    for (int w = 0; w < words.Count && !read.Progress_Matters; ++w) {
        const Word_Kind kind = words.List[static_cast<std::size_t>(w)].Kind;
        read.Progress_Matters = kind == Word_Kind::Percent || kind == Word_Kind::Program_Number;
    }
    if (words.Numbered && words.Count > 0 && words.List[0].Kind == Word_Kind::Sequence_Number)
        line.Number = Number_Of(words.List[0].Text.substr(std::min(d_.SequenceNoWord.size(), words.List[0].Text.size())));
    else line.Number = Number_Of(Leading_Sequence_Digits(d_, block));
    Take_Words(line, block, read.Line, read.Words);
    if (start_text) line.End = Program_End_Kind::None;
    own_beam_ = own_beam_ || line.Codes.Found || line.Codes.Off_After || line.Tail_Codes;
    if (line.Number >= 0) numbered_.emplace_back(line.Number, static_cast<int32_t>(lines_.size() - 1));
}

void Course_Lines::Take_Words(Course_Line& line, std::string_view block, const NC_Line& nc_line,
                              const Block_Words& words) {
    line.Codes = {words.Beam_Code_Found, words.Beam_Code_On, words.Beam_Off_After};
    line.Words_Read = true;
    line.Motion = Motion_Put_In_Force(words);
    line.Absolute = words.Absolute;
    line.Inch = words.Inch;
    if (nc_line.Kind == NC_Line_Tail::Runs) {
        line.Tail_Codes = Beam_Codes_Of_Block(d_, nc_line.Tail).Found;
        tail_codes_ = tail_codes_ || line.Tail_Codes;
        // Inches, or a G90 or G91, put in force after the ";" run on one
        // control only.
        if ((words.Tail_Foreign_Modes & ~words.Foreign_Modes & Foreign_Inch_Values) != 0)
            line.Inch = Course_Motion_Unknown;
        if (words.Tail_Unfollowable) line.Absolute = Course_Motion_Unknown;
    }
    line.End = Program_End_Kind_Of(words);
    line.Run_Goes_On = line.End == Program_End_Kind::Ends && Ends_Only_By_A_Condition(words);
    Follow_Progress(progress_, words);
    parameter_entry_ = In_Parameter_Entry_After(words, false);
    modal_call_ = (words.Foreign_Modes & Foreign_Modal_Call) != 0;

    // What begins here: a program's number at the block's head, a
    // subroutine by its "sub".
    const std::string_view body = words.Numbered ? words.After_Number : block;
    // Only a block that begins with an O is an O-word statement.
    const auto [name, keyword] =
        !body.empty() && body[0] == 'O' ? O_Statement(body) : std::pair<std::string_view, std::string_view>{};
    if (Same_Word(keyword, "SUB")) line.Subroutine_Begun = Name_Of(name);
    line.Ends_Subroutine = Same_Word(keyword, "ENDSUB");
    line.Returns = Same_Word(keyword, "ENDSUB") || Same_Word(keyword, "RETURN") ||
                   (words.Calls_Or_Jumps && Holds_Word(words, Word_Kind::Jump_With_P));
    if (keyword.empty() && (block.find('O') != std::string_view::npos || block.find(':') != std::string_view::npos))
        line.Program_Begun = Number_Of(Program_Number_Digits(d_, block));
    if (line.Program_Begun >= 0) programs_.emplace_back(line.Program_Begun, static_cast<int32_t>(lines_.size() - 1));
    if (line.Subroutine_Begun >= 0)
        subroutines_.emplace_back(line.Subroutine_Begun, static_cast<int32_t>(lines_.size() - 1));

    // A call: of a body the program may hold, by number or by name, or of
    // one it cannot.
    if (words.Calls) {
        line.Calls = true;
        line.Call.Body = words.Called_Program;
        if (Same_Word(keyword, "CALL")) line.Call.Name = Name_Of(name);
        line.Call.Times = Call_Times(words);
        if (line.Call.Times < 1) line.Call = {};
        Add_Called_Programs(calls_, words);
        if (words.Block_Target.Given) Add_Target(targets_, words.Block_Target);
    }
    // A move under a modal call calls the macro; so do calls after the ";".
    line.Beam_Unknown_After = (modal_call_ && (words.X.Given || words.Y.Given)) || words.Tail_Calls || line.Tail_Codes;

    // Its jumps: a GOTO (alone or after IF [...]), an M96 or M99 with a P.
    For_Each_Goto(words, [&](const Target_Named& to) {
        if (to.Text.empty()) return;
        Add_Target(targets_, to);
        jumps_.push_back({Jump_Number(to.Text), true, false});
    });
    if (!words.Calls && words.Block_Target.Given) {
        Add_Target(targets_, words.Block_Target);
        jumps_.push_back({Jump_Number(words.Block_Target.Text), Holds_Word(words, Word_Kind::Branch_With_P), false});
    }
    if (nc_line.Kind == NC_Line_Tail::Runs) Read_Tail_Jumps(nc_line);
}

// A skippable block's words: the numbers its jumps and calls name, the
// programs its calls name, and what runs where block skip is off: its beam
// codes and its jumps, and whether it ends the program there. Such a line
// is two paths, one through its words and one past them.
void Course_Lines::Read_Skipped_Line(Course_Line& line, std::string_view block) {
    line.Skippable = skipped_lines_ = true;
    // A jump may land on it by the number behind its mark.
    if (line.Number < 0) {
        line.Number = Number_Of(Leading_Sequence_Digits(d_, block));
        if (line.Number >= 0) numbered_.emplace_back(line.Number, static_cast<int32_t>(lines_.size() - 1));
    }
    const Normalized_Block normalized(block.substr(0, NC_Block_End(block)));
    const std::string_view words_text = normalized.View();
    line.Codes = Beam_Codes_Of_Block(d_, normalized);
    if (line.Codes.Found || line.Codes.Off_After) own_beam_ = has_edges_ = true;
    static const NC_Modal_State plain_state;
    // Its moves run with the beam where block skip is off: read for them
    // too.
    const Block_Words words = Read_Block_Words(d_, words_text, plain_state, Program_Under_Way, {}, Block_Values::Modal);
    line.Skipped_Moves = words.X.Given || words.Y.Given || words.Names_Other_Axis || words.Motion >= 0 ||
                         words.Circle_Cut >= 0 || words.Calls;
    // A motion a "/" line before it put in force holds for it where block
    // skip is off, until a line between names another. The lines between
    // are looked at once each, from the "/" line that named it.
    if (skipped_motion_ != Course_Motion_Unchanged) [[unlikely]] {
        for (std::size_t k = skipped_motion_from_; k + 1 < lines_.size(); ++k)
            if (!lines_[k].Skippable && lines_[k].Motion != Course_Motion_Unchanged) {
                skipped_motion_ = Course_Motion_Unchanged;
                break;
            }
    }
    line.Skipped_Motion_In_Force = skipped_motion_;
    if (const int16_t motion = Motion_Put_In_Force(words); motion != Course_Motion_Unchanged) skipped_motion_ = motion;
    skipped_motion_from_ = lines_.size();
    if (!May_Name_A_Block(words_text) && !May_Name_A_Program(words_text)) return;
    Add_Called_Programs(calls_, words);
    For_Each_Goto(words, [&](const Target_Named& to) {
        Add_Target(targets_, to);
        if (!to.Text.empty()) jumps_.push_back({Jump_Number(to.Text), true, false});
    });
    if (words.Block_Target.Given) {
        Add_Target(targets_, words.Block_Target);
        if (!words.Calls) jumps_.push_back({Jump_Number(words.Block_Target.Text), true, false});
    }
    line.Skipped_Run_Stops = Program_End_Kind_Of(words) == Program_End_Kind::Ends && !Ends_Only_By_A_Condition(words);
}

// The blocks after the line's ";", each on its own: the jumps a control
// that ends the block there takes, and the programs their calls name.
void Course_Lines::Read_Tail_Jumps(const NC_Line& nc_line) {
    for (std::string_view rest = nc_line.Tail; !rest.empty();) {
        rest.remove_prefix(1);  // the ";"
        const std::size_t end = NC_Block_End(rest);
        const Normalized_Block normalized(rest.substr(0, end));
        rest.remove_prefix(std::min(end, rest.size()));
        const std::string_view block = normalized.View();
        const bool jumps = May_Name_A_Block(block), names = May_Name_A_Program(block);
        if (!jumps && !names) continue;
        static const NC_Modal_State plain_state;
        const Block_Words words =
            Read_Block_Words(d_, block, plain_state, Program_Under_Way, {}, Block_Values::Modal);
        Add_Called_Programs(calls_, words);
        For_Each_Goto(words, [&](const Target_Named& to) {
            if (to.Text.empty()) return;
            Add_Target(targets_, to);
            jumps_.push_back({Jump_Number(to.Text), true, true});
        });
        if (words.Block_Target.Given) {
            Add_Target(targets_, words.Block_Target);
            if (!words.Calls)
                jumps_.push_back({Jump_Number(words.Block_Target.Text), Holds_Word(words, Word_Kind::Branch_With_P),
                                  true});
        }
    }
}

void Course_Lines::Finish() {
    if (!apart_known_) {
        apart_known_ = true;
        if (Program_Apart_In_The_Opening()) Read_Again_Apart();
    }
    auto by_number = [](std::vector<std::pair<int32_t, int32_t>>& found) {
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        found.erase(std::unique(found.begin(), found.end(),
                                [](const auto& a, const auto& b) { return a.first == b.first; }),
                    found.end());
    };
    // Only the job's steps are asked: a program read keeps the numbers its
    // jumps name already.
    if (job_end_ != SIZE_MAX && !targets_.Any_Number && !numbered_.empty()) {
        const std::vector<int32_t> named = Named_Numbers(targets_);
        for (const auto& [number, at] : numbered_)
            if (lines_[static_cast<std::size_t>(at)].Step > 0 &&
                !std::binary_search(named.begin(), named.end(), number)) {
                unnamed_step_numbers_ = true;
                break;
            }
    }
    by_number(numbered_);
    by_number(programs_);
    by_number(subroutines_);
    for (const Course_Line& line : lines_)
        if (line.Calls && Body_Entry(line.Call) >= 0) has_edges_ = true;
    jump_targets_.resize(jumps_.size());
    for (std::size_t j = 0; j < jumps_.size(); ++j) {
        jump_targets_[j] = Jump_Target(jumps_[j]);
        if (jumps_[j].Number < 0 || jump_targets_[j] >= 0) has_edges_ = true;
    }
}

// Whether the number line of a program a call names stands before any
// block has run: read in order, its lines were taken for the program's
// own.
bool Course_Lines::Program_Apart_In_The_Opening() const {
    for (const auto& [number, at] : programs_) {
        if (static_cast<std::size_t>(at) > begun_at_) continue;
        char digits[16];
        const int n = std::snprintf(digits, sizeof digits, "%d", number);
        if (calls_.Names(std::string_view(digits, static_cast<std::size_t>(n)))) return true;
    }
    return false;
}

// Reads every line again, in its turn, now that the programs the calls
// name are known: those lines of them that stand before the program that
// runs stand apart.
void Course_Lines::Read_Again_Apart() {
    std::vector<Course_Line> lines;
    lines.swap(lines_);
    std::vector<Role> roles;
    roles.swap(roles_);
    jumps_.clear();
    decoded_count_ = 0;
    decoded_at_.clear();
    names_.clear();
    numbered_.clear();
    programs_.clear();
    subroutines_.clear();
    targets_ = {};
    own_beam_ = has_edges_ = skipped_lines_ = tail_codes_ = parameter_entry_ = modal_call_ = inside_ = in_subroutine_ = false;
    progress_ = {};
    begun_at_ = SIZE_MAX;
    skipped_motion_ = Course_Motion_Unchanged;
    skipped_motion_from_ = 0;
    lines_.reserve(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        Add(lines[k].Text, lines[k].Step, roles[k]);
        if (roles[k] == Role::Drawn) lines_.back().Motion = lines[k].Motion;
    }
}

int32_t Course_Lines::Body_Entry(const Course_Call& call) const {
    auto find = [](const std::vector<std::pair<int32_t, int32_t>>& found, int32_t key) -> int32_t {
        const auto at = std::lower_bound(found.begin(), found.end(), std::make_pair(key, INT32_MIN));
        return at != found.end() && at->first == key ? at->second : -1;
    };
    if (call.Name >= 0) {
        const int32_t sub = find(subroutines_, call.Name);
        return sub < 0 ? -1 : sub + 1;
    }
    if (call.Body < 0) return -1;
    if (call.Body >= Called_Body::Block_Mark) return find(numbered_, call.Body - Called_Body::Block_Mark);
    const int32_t program = find(programs_, call.Body);
    return program < 0 ? -1 : program + 1;
}

int32_t Course_Lines::Jump_Target(const Course_Jump& jump) const {
    if (jump.Number < 0) return -1;
    const auto at = std::lower_bound(numbered_.begin(), numbered_.end(), std::make_pair(jump.Number, INT32_MIN));
    return at != numbered_.end() && at->first == jump.Number ? at->second : -1;
}

}  // namespace marvok
