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
                           codes);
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
    After_Number,      // right after the number that leads the block: a jump lands there
    Own_Line,          // a line of its own before the block
};

// Switches the beam for the block: a line before it, or the code put into
// it. A jump lands on the number that leads a block: a block that must be
// dark where a jump lands gets the code right after its number, and one
// that must be lit gets a line before it, so that the jump lands dark.
// Elsewhere a line goes before a block whose first word (after an exact
// stop) is the switching word, or that holds no such word, and the code goes
// before the first such word of any other block.
const std::string* Switch(const Definition& d, std::string& block, const Normalized_Block& normalized, bool lit,
                          Placing placing, NC_Program_Run& run, std::string& scratch) {
    const std::string& code = lit ? d.BeamON_NC_Code : d.BeamOFF_NC_Code;
    run.Beam = lit ? Beam_State::On : Beam_State::Off;
    if (placing == Placing::Own_Line) return &code;
    int at = 1;
    if (placing == Placing::Where_Called_For) {
        std::string_view rest = normalized.View();
        std::string_view w = Next_Word(rest);
        int k = 0;
        if (Same_Code_Word(w, Code_Word(d.GCord_Table, d.G09_Index))) {
            w = Next_Word(rest);
            k = 1;
        }
        if (Calls_For(d, w, lit)) return &code;
        at = -1;
        while (!rest.empty() && at < 0) {
            ++k;
            if (Calls_For(d, Next_Word(rest), lit)) at = k;
        }
        if (at < 0) return &code;
    }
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

// The beam a typed block the job does not draw, that moves and is neither
// a return nor a rapid, is given: the program's, where a beam code of its
// own (or a body it called) tells it. Where none does (a program that
// switches no beam of its own, typed code the operator entered), typed code
// keeps what its words call for: a move of a feed lights it (a call alone
// does not), and a line whose words after its ";" move the tool, with the
// beam the block leaves, is dark.
Beam_Need Program_Need(const Definition& d, const Block_Motion& motion, const Block_Setting& setting,
                       const NC_Program_Run& run) {
    if (run.Program == Program_Beam::Lost) return Beam_Need::Any;
    if (run.Program_By_Code) return run.Program == Program_Beam::On ? Beam_Need::Lit : Beam_Need::Dark;
    if (motion.Tail_Moves) return Beam_Need::Dark;
    const bool feed = motion.Names_Point && setting.Motion_In_Force && Is_Feed_Word(d, *setting.Motion_In_Force);
    return feed ? Beam_Need::Lit : Beam_Need::Any;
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
    if (Draws_A_Cut(step)) return Beam_Need::Lit;
    // A return, and a block that ends the program (a jump lands dark): dark
    // whatever the program said. So is a block that ends it and moves
    // nothing, for nothing after it does.
    if (motion.Returns || end == Program_End_Kind::Ends) return Beam_Need::Dark;
    // A drawn move, and a rapid, whatever axes it moves.
    if (step.Operation == Op_Straight_Move) return motion.Moves || motion.Names_Axis ? Beam_Need::Dark : Beam_Need::Any;
    if (motion.Names_Axis && Rapid_In_Force(d, setting)) return Beam_Need::Dark;
    if (!motion.Moves) return Beam_Need::Any;
    follows_program = true;
    return Program_Need(d, motion, setting, run);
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

// A block past the program's end runs only where a jump or a call lands on
// it, with the beam as the blocks run before it left it: nothing is put in
// or around it, but a block a jump lands on starts dark, its code right
// after its number (unless it switches the beam itself).
const std::string* After_The_End(const Definition& d, const Laser_Data_Type& step, std::string& block,
                                 const Block_Setting& setting, NC_Program_Run& run, std::string& scratch) {
    if (!setting.Jump_Target || !step.CodeDirectInput || Reference_Text_Start(d, block)) return nullptr;
    const Normalized_Block normalized(block);
    if (Beam_Codes_Of_Block(d, Read_NC_Line(block, normalized.Block_End()).Block).Found) return nullptr;
    const Beam_State beam = run.Beam;
    Switch(d, block, normalized, false, Placing::After_Number, run, scratch);
    run.Beam = beam;
    return nullptr;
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
    // Every block a jump lands on starts dark.
    if (setting.Jump_Target && need.Follows_Program) {
        need.Need = Beam_Need::Dark;
        need.Follows_Program = false;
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
    return line;
}

}  // namespace

const std::string* Switch_Beam_For_Block(const Definition& d, const Laser_Data_Type& step, std::string& block,
                                         const Block_Setting& setting, NC_Program_Run& run, std::string& scratch) {
    run.Followed_Program = false;
    if (run.Ended) return After_The_End(d, step, block, setting, run, scratch);
    if (run.Ends_After_Line) {
        // A control that takes the ";" before the end for a comment's start
        // runs on here, where nothing is drawn: dark.
        run.Ended = true;
        if (!run.Beam_May_Be_On()) return nullptr;
        run.Beam = Beam_State::Off;
        return &d.BeamOFF_NC_Code;
    }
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
    // A jump may land on a block that must be dark with the beam either
    // way: it turns it off itself.
    if (setting.Jump_Target && need.Need == Beam_Need::Dark) run.Beam = Beam_State::Unknown;
    const std::string* line = nullptr;
    if (Must_Switch(step, need.Need, setting, run)) {
        const Placing placing = !setting.Jump_Target ? Placing::Where_Called_For
                                : lit                ? Placing::Own_Line
                                                     : Placing::After_Number;
        line = Switch(d, block, normalized, lit, placing, run, scratch);
    }
    run.Followed_Program = need.Follows_Program;
    run.Beam_At_Block = run.Beam;
    if (lit && !need.Follows_Program) {
        Light_Program_Beam(run);
    } else if (need.Follows_Program && need.Need != Beam_Need::Any) {
        run.Program = lit ? Program_Beam::On : Program_Beam::Off;
    }
    if (need.Motion) After_Block(*need.Motion, run);
    // A jump may land with the beam either way: after a block a jump lands
    // on that is lit, or that neither moves nor switches, the beam is
    // unknown.
    if (setting.Jump_Target && need.Need != Beam_Need::Dark) run.Beam = Beam_State::Unknown;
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
