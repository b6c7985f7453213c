#include "engine/nc/nc_beam_rule.h"

#include <optional>

#include "common/numbers/number_texts.h"
#include "engine/nc/nc_line_tail.h"
#include "engine/nc/nc_program_lines.h"
#include "engine/nc/nc_word_classes.h"

namespace marvok {

namespace {

enum class Beam_Need : uint8_t { Any, Lit, Dark };

bool Is_Beam_On_Word(const Definition& d, std::string_view w) {
    const auto& g = d.GCord_Table;
    return Same_Code_Word(w, Code_Word(g, d.G01_Index)) || Same_Code_Word(w, Code_Word(g, d.G02_Index)) ||
           Same_Code_Word(w, Code_Word(g, d.G03_Index)) || Same_Code_Word(w, Code_Word(g, d.G12_Index)) ||
           Same_Code_Word(w, Code_Word(g, d.G13_Index));
}

// The word that switches the beam where a block needs it lit (a cut's
// motion word) or dark (the rapid's).
bool Calls_For(const Definition& d, std::string_view w, bool lit) {
    return lit ? Is_Beam_On_Word(d, w) : Same_Code_Word(w, Code_Word(d.GCord_Table, d.G00_Index));
}

// The motion word in force after the block is the table's rapid.
bool Rapid_In_Force(const Definition& d, const Block_Setting& setting) {
    return setting.Motion_In_Force &&
           Same_Code_Word(*setting.Motion_In_Force, Code_Word(d.GCord_Table, d.G00_Index));
}

// Whether the normalized block names an axis other than X and Y (Z, A, B,
// C, U, V, W): every letter outside a comment begins a word.
bool Names_Other_Axis(std::string_view normalized) {
    for (std::size_t k = 0; k < normalized.size(); ++k) {
        const char c = normalized[k];
        if (c == '(') {
            k = normalized.find(')', k);
            if (k == std::string_view::npos) return false;
        } else if (std::string_view("ZABCUVW").find(c) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// What a typed block does, read from its words where no reading has told.
// A drawn cut moves, where the drawing tells; and a line none of whose
// words can move the tool or lose it moves nothing, unless a rapid in force
// moves another axis of the machine with it. Either, with nothing that runs
// after its ";", is passed over unread: most typed code is a word or two.
Block_Motion Read_Block_Motion(const Definition& d, std::string_view block, const Normalized_Block& normalized,
                               bool drawn_cut, const Block_Setting& setting) {
    const NC_Line line = Read_NC_Line(block, normalized.Block_End());
    const Block_Beam_Codes codes = Beam_Codes_Of_Block(d, normalized);
    if (line.Kind != NC_Line_Tail::Runs &&
        (drawn_cut || (!May_Move_The_Tool(normalized.View()) &&
                       !(Names_Other_Axis(normalized.View()) && Rapid_In_Force(d, setting))))) {
        Block_Motion motion;
        motion.Moves = drawn_cut;
        motion.Codes = codes;
        return motion;
    }
    // What the words do does not hang on the modes in force.
    static const NC_Modal_State plain_state;
    return Motion_Of_Block(d, line, Read_Block_Words(d, normalized.View(), plain_state, Program_Under_Way, line),
                           codes, setting.Arc_Centre_Absolute);
}

// The block with `code` put before its word at `at` (counted from 0) of the
// words the splitter gives; what follows the block's ";" as written, when it
// is more than the ";" itself.
void Put_Code_Before_Word(std::string_view normalized, std::string_view tail, const std::string& code, int at,
                          std::string& rebuilt) {
    rebuilt.clear();
    std::string_view rest = normalized;
    for (int k = 0; !rest.empty(); ++k) {
        const std::string_view w = Next_Word(rest);
        if (k == at) rebuilt += code;
        rebuilt += w;
    }
    if (tail.size() > 1) rebuilt += tail;
}

// Where a switching code goes.
enum class Placing : uint8_t {
    Where_Called_For,  // a line, or before the block's first word that calls for it
    Own_Line,          // a line of its own before the block
};

// Switches the beam for the block: a line before it, or the code put into
// it. A line goes before a block a jump may land on, a block whose first
// word (after an exact stop) is the switching word, or one that holds no
// such word; the code goes before the first such word of any other block.
const std::string* Switch(const Definition& d, std::string& block, const Normalized_Block& normalized, bool lit,
                          Placing placing, NC_Program_Run& run, std::string& scratch) {
    const std::string& code = lit ? d.BeamON_NC_Code : d.BeamOFF_NC_Code;
    run.Beam = lit ? Beam_State::On : Beam_State::Off;
    if (placing == Placing::Own_Line) return &code;
    std::string_view rest = normalized.View();
    std::string_view w = Next_Word(rest);
    int k = 0;
    if (Same_Code_Word(w, Code_Word(d.GCord_Table, d.G09_Index))) {
        w = Next_Word(rest);
        k = 1;
    }
    if (Calls_For(d, w, lit)) return &code;
    int at = -1;
    while (!rest.empty() && at < 0) {
        ++k;
        if (Calls_For(d, Next_Word(rest), lit)) at = k;
    }
    if (at < 0) return &code;
    Put_Code_Before_Word(normalized.View(), std::string_view(block).substr(normalized.Block_End()), code, at,
                         scratch);
    block.swap(scratch);
    return nullptr;
}

// Before any block has run: whether the block stands in a program the
// program's own calls name, which runs only where it is called. Where the
// program that runs begins after such lines, the beam is as it was before
// them. Kept out of line: it is asked only at the program's first lines.
[[gnu::noinline]] bool Stands_Apart(const Definition& d, const Laser_Data_Type& step, std::string_view block,
                                    NC_Program_Run& run) {
    const bool was_inside = run.In_Called_Program;
    if (step.CodeDirectInput) {
        const Normalized_Block normalized(block);
        Stands_In_Called_Program(d, normalized.View(), *run.Calls, run.In_Called_Program);
    }
    if (run.In_Called_Program && !was_inside) run.Beam_Before_Called = run.Beam;
    if (!run.In_Called_Program && was_inside) run.Beam = run.Beam_Before_Called;
    return run.In_Called_Program;
}

}  // namespace

bool Is_Feed_Word(const Definition& d, std::string_view motion) {
    const auto& g = d.GCord_Table;
    const std::string_view g01 = Code_Word(g, d.G01_Index), g02 = Code_Word(g, d.G02_Index),
                           g03 = Code_Word(g, d.G03_Index), g00 = Code_Word(g, d.G00_Index);
    // The motion in force is most often held as the table's own word: told
    // by its text at once.
    if (Same_Word(motion, g01) || Same_Word(motion, g02) || Same_Word(motion, g03)) return true;
    if (Same_Word(motion, g00)) return false;
    return Same_Code_Word(motion, g01) || Same_Code_Word(motion, g02) || Same_Code_Word(motion, g03);
}

NC_Program_Run Program_Run_After_Start_Text(const Definition& d, NC_Program_Run run) {
    run.Progress = Start_Text_Progress(d, run.Progress);
    if (!d.Process_Start_Write_at_nc) return run;
    std::string lines = d.Process_Start;
    std::string line;
    while (PullOut_TopOneLine(lines, line)) {
        bool on = false, found = false;
        Set_Now_BeamON_from_A_GCode_String(d, line, on, found);
        if (!found) continue;
        run.Beam = on ? Beam_State::On : Beam_State::Off;
        run.Program = on ? Program_Beam::On : Program_Beam::Off;
        run.Program_By_Code = true;
    }
    return run;
}

namespace {

// The beam a typed block the job does not draw, that moves, is given. The
// program's, where a beam code of its own (or a body it called) tells it;
// none, where a call or a code after a ";" has left it unknown. Where no
// code tells it (a program that switches no beam of its own, typed code the
// operator entered), the block keeps what the editor gives its own steps: a
// return and a rapid (whatever axes it moves) dark, a feed lit; a block
// that names no point of a feed and ends the program (a jump lands where it
// leaves the beam), or moves only by words after its ";" (with the beam the
// block leaves), dark; anything else (a call alone) keeps the beam.
Beam_Need Program_Need(const Definition& d, const Block_Motion& motion, Program_End_Kind end,
                       const Block_Setting& setting, const NC_Program_Run& run) {
    if (run.Program == Program_Beam::Lost) return Beam_Need::Any;
    if (run.Program_By_Code) return run.Program == Program_Beam::On ? Beam_Need::Lit : Beam_Need::Dark;
    if (motion.Returns) return Beam_Need::Dark;
    if ((motion.Names_Point || motion.Moves_Other_Axis) && Rapid_In_Force(d, setting)) return Beam_Need::Dark;
    if (motion.Names_Point && setting.Motion_In_Force && Is_Feed_Word(d, *setting.Motion_In_Force))
        return Beam_Need::Lit;
    const bool tail_alone = motion.Tail_Moves && !motion.Names_Point;
    return end == Program_End_Kind::Ends || tail_alone ? Beam_Need::Dark : Beam_Need::Any;
}

// Whether the program's own codes (or a call) tell its beam, known or lost.
bool Program_Tells_Beam(const NC_Program_Run& run) {
    return run.Program_By_Code || run.Program == Program_Beam::Lost;
}

// What a typed block needs, from what it does. `follows_program`: the block
// is one the job does not draw whose motion keeps the program's beam.
Beam_Need Need_Of_Typed_Block(const Definition& d, const Laser_Data_Type& step, const Block_Motion& motion,
                              Program_End_Kind end, const Block_Setting& setting, const NC_Program_Run& run,
                              bool& follows_program) {
    follows_program = false;
    // A block that switches the beam itself is left as the program or the
    // operator wrote it.
    if (motion.Codes.Found) return Beam_Need::Any;
    // Where the job draws, the drawing: a cut lit, a move dark.
    if (Draws_A_Cut(step)) return Beam_Need::Lit;
    if (Draws_A_Move(step)) return Beam_Need::Dark;
    // Where it does not, the program. A block that moves nothing (a
    // straight one the reader placed on the point it starts from too) needs
    // no switching; one that ends a program whose beam no code tells leaves
    // it off, as the editor ends its own.
    const bool straight = step.Operation == Op_Straight_Cut || step.Operation == Op_Straight_Move;
    const bool no_length = straight && step.Start_mm == step.End_mm;
    if ((!motion.Moves || no_length) && !motion.Moves_Other_Axis)
        return end == Program_End_Kind::Ends && !Program_Tells_Beam(run) ? Beam_Need::Dark : Beam_Need::Any;
    follows_program = true;
    return Program_Need(d, motion, end, setting, run);
}

// What the block leaves of the beam and of the program's beam after its
// own motion: a call's body, or a call or beam code the builder cannot
// follow.
void After_Block(const Block_Motion& motion, NC_Program_Run& run) {
    if (motion.Beam_Unknown_After) {
        run.Beam = Beam_State::Unknown;
        run.Program = Program_Beam::Lost;
        return;
    }
    if (motion.Called_Program < 0) return;
    const Body_Beam body = run.Bodies ? run.Bodies->After_Call(motion.Called_Program) : Body_Beam::Unknown;
    if (body == Body_Beam::Unchanged) return;
    run.Beam = body == Body_Beam::On ? Beam_State::On : body == Body_Beam::Off ? Beam_State::Off : Beam_State::Unknown;
    run.Program = body == Body_Beam::On    ? Program_Beam::On
                  : body == Body_Beam::Off ? Program_Beam::Off
                                           : Program_Beam::Lost;
    run.Program_By_Code = true;
}

// What a step's block needs of the beam and what it tells of it: for a
// typed block, read from its words (where no reading told), its end and its
// own codes, which set the beam and the program's beam.
struct Block_Need {
    Beam_Need Need = Beam_Need::Lit;
    Program_End_Kind End = Program_End_Kind::None;
    bool Follows_Program = false;
    const Block_Motion* Motion = nullptr;  // a typed block's
    std::optional<Block_Motion> Read;      // ... where it was read here
};

// A typed block's need, from what it does and where it ends the program.
void Need_Of_Typed_Step(const Definition& d, const Laser_Data_Type& step, std::string_view block,
                        const Normalized_Block& normalized, const Block_Setting& setting, NC_Program_Run& run,
                        Block_Need& need) {
    need.End = Program_End_Of_Line(d, block, normalized.View(), run.Progress);
    const bool cut = Draws_A_Cut(step);
    if (setting.Motion) {
        need.Motion = setting.Motion;
    } else {
        need.Read = Read_Block_Motion(d, block, normalized, cut, setting);
        need.Motion = &*need.Read;
    }
    need.Need = Need_Of_Typed_Block(d, step, *need.Motion, need.End, setting, run, need.Follows_Program);
    if (need.Motion->Codes.Found) {
        run.Beam = need.Motion->Codes.On ? Beam_State::On : Beam_State::Off;
        run.Program = need.Motion->Codes.On ? Program_Beam::On : Program_Beam::Off;
        run.Program_By_Code = true;
    }
}

// Whether the beam must be switched for the block's need.
bool Must_Switch(const Laser_Data_Type& step, Beam_Need need, const Block_Setting& setting,
                 const NC_Program_Run& run) {
    if (need == Beam_Need::Lit) return run.Beam != Beam_State::On;
    if (need != Beam_Need::Dark) return false;
    // A feed drawn as a move: the program made it with its beam off, and a
    // reader reads it back so only where a code written before it says so.
    return run.Beam_May_Be_On() || (run.Beam == Beam_State::Off_Unwritten && setting.Feed_In_Force &&
                                    step.CodeDirectInput && step.Operation == Op_Straight_Move);
}

// A cut the job draws lights the program's beam: set by a code of the
// program's own only where one had set it on already.
void Light_Program_Beam(NC_Program_Run& run) {
    run.Program_By_Code = run.Program_By_Code && run.Program == Program_Beam::On;
    run.Program = Program_Beam::On;
}

// A step drawn from its figure: lit where it cuts, dark where it moves. Its
// block begins with its motion word (after an exact stop), which calls for
// the beam it needs: a code it needs goes on a line of its own before it.
const std::string* Switch_For_Drawn_Step(const Definition& d, const Laser_Data_Type& step, NC_Program_Run& run) {
    run.Progress = Program_Under_Way;
    const bool lit = step.Operation != Op_Straight_Move;
    const std::string* line = nullptr;
    if (lit) {
        Light_Program_Beam(run);
        if (run.Beam != Beam_State::On) line = &d.BeamON_NC_Code;
        run.Beam = Beam_State::On;
    } else if (run.Beam_May_Be_On()) {
        run.Beam = Beam_State::Off;
        line = &d.BeamOFF_NC_Code;
    }
    run.Beam_At_Block = run.Beam;
    return line;
}

// After the end of a program that a control may read on past (an end only
// after the line's ";"): the editor's own steps and typed code whose beam
// no program tells run on dark; where the program tells it, it stands.
const std::string* Run_On_After_The_End(const Definition& d, NC_Program_Run& run) {
    run.Ended = true;
    if (Program_Tells_Beam(run) || !run.Beam_May_Be_On()) return nullptr;
    run.Beam = run.Beam_At_Block = Beam_State::Off;
    return &d.BeamOFF_NC_Code;
}

}  // namespace

const std::string* Switch_Beam_For_Block(const Definition& d, const Laser_Data_Type& step, std::string& block,
                                         const Block_Setting& setting, NC_Program_Run& run, std::string& scratch) {
    run.Beam_At_Block = run.Beam;
    // After the program's end a block runs only where a jump or a call
    // lands on it, with the beam the program gave it there: it is written
    // as it stands.
    if (run.Ended) return nullptr;
    if (run.Ends_After_Line) return Run_On_After_The_End(d, run);
    // A comment or skippable block runs with the beam as it is, or not at
    // all: a code put into it would switch the beam for a move the program
    // makes without it, and grow at every read and save.
    if (Reference_Text_Start(d, block)) return nullptr;
    // A program that runs only where it is called is written as it stands.
    if (!run.Progress.Begun && run.Calls && Stands_Apart(d, step, block, run)) return nullptr;
    if (!step.CodeDirectInput) return Switch_For_Drawn_Step(d, step, run);
    const Normalized_Block normalized(block);
    Block_Need need;
    Need_Of_Typed_Step(d, step, block, normalized, setting, run, need);
    const bool lit = need.Need == Beam_Need::Lit;
    const std::string* line = nullptr;
    // A jump lands on the number that leads a block, with the beam the
    // program gives it on that path: a code the block needs where the run
    // comes to it stands on a line of its own before it.
    if (Must_Switch(step, need.Need, setting, run))
        line = Switch(d, block, normalized, lit, setting.Jump_Target ? Placing::Own_Line : Placing::Where_Called_For,
                      run, scratch);
    run.Beam_At_Block = run.Beam;
    if (lit && !need.Follows_Program) {
        Light_Program_Beam(run);
    } else if (need.Follows_Program && need.Need != Beam_Need::Any) {
        run.Program = lit ? Program_Beam::On : Program_Beam::Off;
    }
    if (need.Motion) After_Block(*need.Motion, run);
    run.Ended = need.End == Program_End_Kind::Ends;
    run.Ends_After_Line = need.End == Program_End_Kind::Ends_After_Its_Block;
    return line;
}

const std::string* Beam_Line_After_Job(const Definition& d, NC_Program_Run& run) {
    if (run.Ended || !run.Beam_May_Be_On()) return nullptr;
    run.Beam = Beam_State::Off;
    return &d.BeamOFF_NC_Code;
}

bool Program_Switches_Its_Beam(const Definition& d, std::string_view text) {
    return !For_Each_Text_Line(text, [&d](std::string_view line) {
        if (Reference_Text_Start(d, line)) return true;
        const NC_Line read = Read_NC_Line(line);
        return !Beam_Codes_Of_Block(d, read.Block).Found &&
               !(read.Kind == NC_Line_Tail::Runs && Beam_Codes_Of_Block(d, read.Tail).Found);
    });
}

bool Leaves_Beam_Unknown(const Definition& d, const NC_Line& line, const Block_Words& words) {
    if (words.Calls && words.Called_Program < 0) return true;
    // Under a modal call every move calls the macro.
    if ((words.Foreign_Modes & Foreign_Modal_Call) != 0 && (words.X.Given || words.Y.Given)) return true;
    return line.Kind == NC_Line_Tail::Runs && (words.Tail_Calls || Beam_Codes_Of_Block(d, line.Tail).Found);
}

Program_Beam Program_Beam_After_Call(const Block_Motion& motion, const Call_Body_Beams* bodies, Program_Beam before) {
    if (motion.Beam_Unknown_After) return Program_Beam::Lost;
    if (motion.Called_Program < 0) return before;
    switch (bodies ? bodies->After_Call(motion.Called_Program) : Body_Beam::Unknown) {
        case Body_Beam::Unchanged: return before;
        case Body_Beam::On: return Program_Beam::On;
        case Body_Beam::Off: return Program_Beam::Off;
        case Body_Beam::Unknown: break;
    }
    return Program_Beam::Lost;
}

}  // namespace marvok
