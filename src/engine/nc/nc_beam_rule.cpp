#include "engine/nc/nc_beam_rule.h"

#include <optional>

#include "common/numbers/number_texts.h"
#include "engine/nc/nc_line_tail.h"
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

// What a typed block does, read from its words where no reading has told.
// A drawn cut moves, where the drawing tells; and a line none of whose
// words can move the tool or lose it moves nothing. Either, with nothing
// that runs after its ";", is passed over unread: most typed code is a word
// or two.
Block_Motion Read_Block_Motion(const Definition& d, std::string_view block, const Normalized_Block& normalized,
                               bool drawn_cut) {
    const NC_Line line = Read_NC_Line(block, normalized.Block_End());
    const Block_Beam_Codes codes = Beam_Codes_Of_Block(d, normalized);
    if (line.Kind != NC_Line_Tail::Runs && (drawn_cut || !May_Move_The_Tool(normalized.View())))
        return Block_Motion{drawn_cut, false, codes};
    // What the words do does not hang on the modes in force.
    static const NC_Modal_State plain_state;
    return Motion_Of_Block(d, line, Read_Block_Words(d, normalized.View(), plain_state, true, line), codes);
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

// Switches the beam for the block: a line before it, or the code put into
// it. A jump lands on the number that leads a block, so there the code goes
// right after the number; elsewhere a line goes before a block whose first
// word (after an exact stop) is the switching word, or that holds no such
// word, and the code goes before the first such word of any other block.
const std::string* Switch(const Definition& d, std::string& block, const Normalized_Block& normalized, bool lit,
                          bool jump_target, NC_Program_Run& run, std::string& scratch) {
    const std::string& code = lit ? d.BeamON_NC_Code : d.BeamOFF_NC_Code;
    run.Beam = lit ? Beam_State::On : Beam_State::Off;
    int at = 1;
    if (!jump_target) {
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
    return Same_Code_Word(motion, Code_Word(g, d.G01_Index)) || Same_Code_Word(motion, Code_Word(g, d.G02_Index)) ||
           Same_Code_Word(motion, Code_Word(g, d.G03_Index));
}

NC_Program_Run Program_Run_After_Start_Text(const Definition& d) {
    NC_Program_Run run;
    run.Begun = Start_Text_Begins_Program(d);
    if (!d.Process_Start_Write_at_nc) return run;
    std::string lines = d.Process_Start;
    std::string line;
    while (PullOut_TopOneLine(lines, line)) {
        bool on = false, found = false;
        Set_Now_BeamON_from_A_GCode_String(d, line, on, found);
        if (found) run.Beam = on ? Beam_State::On : Beam_State::Off;
    }
    return run;
}

const std::string* Switch_Beam_For_Block(const Definition& d, const Laser_Data_Type& step, std::string& block,
                                         const Block_Setting& setting, NC_Program_Run& run, std::string& scratch) {
    // After the program's end a block runs only where a jump or a call
    // lands on it, with the beam as the blocks run before it left it: a
    // code put in or around it would switch the beam for a run the builder
    // does not follow.
    if (run.Ended) return nullptr;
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
    if (!run.Begun && run.Calls && Stands_Apart(d, step, block, run)) return nullptr;
    std::optional<Normalized_Block> normalized;
    Beam_Need need = step.Operation == Op_Straight_Move ? Beam_Need::Dark : Beam_Need::Lit;
    Program_End_Kind end = Program_End_Kind::None;
    bool unknown_after = false;
    if (step.CodeDirectInput) {
        normalized.emplace(block);
        end = Program_End_Of_Line(d, block, normalized->View(), run.Begun);
        const bool cut = Draws_A_Cut(step);
        const Block_Motion motion = setting.Motion ? *setting.Motion : Read_Block_Motion(d, block, *normalized, cut);
        const Block_Beam_Codes& codes = motion.Codes;
        unknown_after = motion.Beam_Unknown_After;
        if (codes.Found) {
            // A block that switches the beam itself is left as the program
            // or the operator wrote it.
            need = Beam_Need::Any;
            run.Beam = codes.On ? Beam_State::On : Beam_State::Off;
        } else if (cut) {
            need = Beam_Need::Lit;
        } else if (motion.Moves || end == Program_End_Kind::Ends) {
            // A block that ends the program and moves nothing turns the
            // beam off too: nothing after it does.
            need = Beam_Need::Dark;
        } else {
            need = Beam_Need::Any;
        }
    } else {
        run.Begun = true;
    }
    // A jump may land with the beam either way: a block that moves and is
    // no drawn cut turns it off itself. A drawn cut keeps its beam line
    // before it, for a jump lands dark (every block that jumps is dark) and
    // may land under another motion than the one it was drawn with.
    const bool inside = setting.Jump_Target && need == Beam_Need::Dark;
    if (inside) run.Beam = Beam_State::Unknown;
    const bool lit = need == Beam_Need::Lit;
    const bool switching =
        lit ? run.Beam != Beam_State::On
            : need == Beam_Need::Dark &&
                  (run.Beam_May_Be_On() ||
                   // A feed drawn as a move: the program made it with its
                   // beam off, and a reader reads it back so only where a
                   // code written before it says so.
                   (run.Beam == Beam_State::Off_Unwritten && setting.Feed_In_Force && step.CodeDirectInput &&
                    step.Operation == Op_Straight_Move));
    const std::string* line = nullptr;
    if (switching) {
        if (!normalized) normalized.emplace(block);
        line = Switch(d, block, *normalized, lit, inside, run, scratch);
    }
    // After a block that neither moves nor switches, what a jump landing on
    // it brought holds.
    if (unknown_after || (setting.Jump_Target && need == Beam_Need::Any)) run.Beam = Beam_State::Unknown;
    run.Ended = end == Program_End_Kind::Ends;
    run.Ends_After_Line = end == Program_End_Kind::Ends_After_Its_Block;
    return line;
}

const std::string* Beam_Line_After_Job(const Definition& d, NC_Program_Run& run) {
    if (run.Ended || !run.Beam_May_Be_On()) return nullptr;
    run.Beam = Beam_State::Off;
    return &d.BeamOFF_NC_Code;
}

bool Leaves_Beam_Unknown(const Definition& d, const NC_Line& line, const Block_Words& words) {
    if (words.Tool_Lost) return true;
    return line.Kind == NC_Line_Tail::Runs && (words.Tail_Loses_Tool || Beam_Codes_Of_Block(d, line.Tail).Found);
}

}  // namespace marvok
