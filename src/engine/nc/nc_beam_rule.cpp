#include "engine/nc/nc_beam_rule.h"

#include <algorithm>
#include <optional>

#include "common/numbers/number_texts.h"
#include "engine/nc/nc_line_tail.h"
#include "engine/nc/nc_program_lines.h"
#include "engine/nc/nc_word_classes.h"

namespace marvok {

namespace {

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
    In_The_Block,      // in the block, before its first word that calls for it, else after its number
};

// Switches the beam for the block: a line before it, or the code put into
// it. A line goes before a block a jump may land on, a block whose first
// word (after an exact stop) is the switching word, or one that holds no
// such word; the code goes before the first such word of any other block.
// Where paths land on the block that would pass no line before it, the code
// goes into the block: before the first word that calls for it, else right
// after the number that leads the block (or first, where none does).
const std::string* Switch(const Definition& d, std::string& block, bool lit, Placing placing, std::string& scratch) {
    const std::string& code = lit ? d.BeamON_NC_Code : d.BeamOFF_NC_Code;
    if (placing == Placing::Own_Line) return &code;
    const Normalized_Block normalized(block);
    std::string_view rest = normalized.View();
    std::string_view w = Next_Word(rest);
    int k = 0;
    const bool numbered = !w.empty() && First_Char_Is(w, d.SequenceNoWord) && w.size() > 1 &&
                          w.find_first_not_of("0123456789", 1) == std::string_view::npos;
    if (placing == Placing::In_The_Block && numbered) {
        w = Next_Word(rest);
        k = 1;
    }
    if (Same_Code_Word(w, Code_Word(d.GCord_Table, d.G09_Index))) {
        w = Next_Word(rest);
        ++k;
    }
    int at = Calls_For(d, w, lit) ? k : -1;
    if (at == 0 && placing == Placing::Where_Called_For) return &code;
    while (!rest.empty() && at < 0) {
        ++k;
        if (Calls_For(d, Next_Word(rest), lit)) at = k;
    }
    if (at < 0) {
        if (placing != Placing::In_The_Block) return &code;
        at = numbered ? 1 : 0;
    }
    Put_Code_Before_Word(normalized.View(), std::string_view(block).substr(normalized.Block_End()), code, at, scratch);
    block.swap(scratch);
    return nullptr;
}

// The motion in force as the blocks after a line's ";" are read.
enum class Tail_Motion : uint8_t { Rapid, Feed, Other };

Tail_Motion Tail_Motion_Of(const Definition& d, const std::string* motion) {
    if (!motion) return Tail_Motion::Other;
    if (Same_Code_Word(*motion, Code_Word(d.GCord_Table, d.G00_Index))) return Tail_Motion::Rapid;
    return Is_Feed_Word(d, *motion) ? Tail_Motion::Feed : Tail_Motion::Other;
}

// What one block after a line's ";" (normalized) needs of the editor's
// beam, with the motion in force before it, which becomes the one after
// it: a return and a rapid (whatever axes it moves) dark, a feed, an arc
// or a circle cut lit, anything else as it finds it. `ends`: it ends the
// program, and nothing after it runs.
Beam_Need Tail_Block_Need(const Definition& d, std::string_view normalized, Tail_Motion& motion, bool& ends) {
    static const NC_Modal_State plain_state;
    const Block_Words t = Read_Block_Words(d, normalized, plain_state, Program_Under_Way);
    if (t.Ends_Program) {
        ends = true;
        return Beam_Need::Any;
    }
    if (t.Motion >= 0) motion = t.Motion == Op_Straight_Move ? Tail_Motion::Rapid : Tail_Motion::Feed;
    else if (!t.Other_Motion.empty()) motion = Tail_Motion::Other;
    if (t.Returns) return Beam_Need::Dark;
    const bool names_point =
        (t.X.Given || t.Y.Given || t.I_Word.Given || t.J_Word.Given || t.R_Given) && !t.Names_Values;
    const bool other_axis = t.Names_Other_Axis && !t.Names_Values;
    if ((names_point || other_axis) && motion == Tail_Motion::Rapid) return Beam_Need::Dark;
    if (names_point && (motion == Tail_Motion::Feed || t.Circle_Cut >= 0)) return Beam_Need::Lit;
    return Beam_Need::Any;
}

// Each block after the line's ";" (`tail`, from that ";" on), as written.
template <typename Each>
void For_Each_Tail_Block(std::string_view tail, Each each) {
    for (std::string_view rest = tail; !rest.empty();) {
        rest.remove_prefix(1);  // the ";"
        const std::size_t end = NC_Block_End(rest);
        each(rest.substr(0, end));
        rest.remove_prefix(end);
    }
}

// What the blocks after the line's ";" need of the editor's beam: the first
// and the last need told, and whether one needs it lit.
struct Tail_Needs {
    Beam_Need First = Beam_Need::Any, Last = Beam_Need::Any;
    bool Lights = false, Darkens = false;
};
Tail_Needs Read_Tail_Needs(const Definition& d, std::string_view tail, Tail_Motion motion) {
    Tail_Needs needs;
    bool ends = false;
    For_Each_Tail_Block(tail, [&](std::string_view block) {
        if (ends) return;
        const Normalized_Block normalized(block);
        const Beam_Need need = Tail_Block_Need(d, normalized.View(), motion, ends);
        if (need == Beam_Need::Any) return;
        if (needs.First == Beam_Need::Any) needs.First = need;
        needs.Last = need;
        needs.Lights = needs.Lights || need == Beam_Need::Lit;
        needs.Darkens = needs.Darkens || need == Beam_Need::Dark;
    });
    return needs;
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
        if (run.Beam) run.Beam = on ? Beam_Bit::On : Beam_Bit::Off;
        if (run.Program) run.Program = on ? Truth_Bit::On : Truth_Bit::Off;
    }
    return run;
}

namespace {

// What the editor gives a typed block the job does not draw, that moves,
// where no code of the program tells its beam (a program that switches no
// beam of its own, typed code the operator entered): a return and a rapid
// (whatever axes it moves) dark, a feed lit; a block that names no point of
// a feed and ends the program (a jump lands where it leaves the beam), or
// moves only by words after its ";" (with the beam the block leaves),
// dark; anything else (a call alone) keeps the beam.
// In line at both callers: every typed block of a program with no codes
// of its own asks it.
[[gnu::always_inline]] inline Beam_Need Editor_Need(const Definition& d, const Block_Motion& motion,
                                                    Program_End_Kind end, const Block_Setting& setting) {
    if (motion.Returns) return Beam_Need::Dark;
    if ((motion.Names_Point || motion.Moves_Other_Axis) && Rapid_In_Force(d, setting)) return Beam_Need::Dark;
    if (motion.Names_Point && setting.Motion_In_Force && Is_Feed_Word(d, *setting.Motion_In_Force))
        return Beam_Need::Lit;
    const bool tail_alone = motion.Tail_Moves && !motion.Names_Point;
    return end == Program_End_Kind::Ends || tail_alone ? Beam_Need::Dark : Beam_Need::Any;
}

// The blocks after the line's ";" where they move with the editor's beam:
// what they need (see Block_Beam_Facts::Tail). A block that moves
// only by them takes the beam the first of them needs (dark where none
// needs one), so that the beam it leaves them is told. Kept out of line:
// few lines move after their ";".
[[gnu::noinline]] void Take_Tail_Needs(const Definition& d, std::string_view block, const Block_Setting& setting,
                                       const Block_Motion& motion, Block_Beam_Facts& facts) {
    const Normalized_Block normalized(block);
    const Tail_Needs needs =
        Read_Tail_Needs(d, block.substr(std::min(block.size(), normalized.Block_End())),
                        Tail_Motion_Of(d, setting.Motion_In_Force));
    if (needs.Last == Beam_Need::Any) return;
    facts.Tail = static_cast<uint8_t>(static_cast<uint8_t>(needs.Last) |
                                      (needs.Lights ? Block_Beam_Facts::Tail_Lights_Bit : 0) |
                                      (needs.Darkens ? Block_Beam_Facts::Tail_Darkens_Bit : 0));
    if (motion.Names_Point || motion.Moves_Other_Axis || facts.Lit || facts.Drawn_Move) return;
    facts.Follows_Program = true;
    facts.Editor = needs.First != Beam_Need::Any ? needs.First : Beam_Need::Dark;
}

// Whether the program's own codes (or a call) tell its beam on a path, known
// or lost.
bool Program_Tells_Beam(Truth_Set truth) {
    return (truth & (Truth_Bit::On | Truth_Bit::Off | Truth_Bit::Lost)) != 0;
}

// A cut the job draws lights the program's beam: it stays the program's own
// only where a code had lit it.
constexpr Set_Map Light_Program_Beam =
    Set_Map::Each({Truth_Bit::Unset, Truth_Bit::On, Truth_Bit::Unset, Truth_Bit::Unset});

}  // namespace

Block_Beam_Facts Beam_Facts_Of_Typed_Block(const Definition& d, const Laser_Data_Type& step, std::string_view block,
                                           const Block_Setting& setting, Program_Progress& progress) {
    Block_Beam_Facts facts;
    // The line of the program the block is tells at once whether it is a
    // comment, and where it ends the program.
    if (setting.Line ? setting.Line->Kind == Course_Line_Kind::Comment : Reference_Text_Start(d, block).has_value()) {
        if (setting.Line && setting.Line->Skipped_Moves) [[unlikely]]
            Take_Skipped_Needs(d, block, Skipped_Line_Motion(d, setting), facts);
        return facts;
    }
    facts.Of = Block_Beam_Facts::Kind::Typed;
    std::optional<Normalized_Block> normalized;
    if (!setting.Line || !setting.Motion) normalized.emplace(block);
    facts.End = setting.Line ? setting.Line->End : Program_End_Of_Line(d, block, normalized->View(), progress);
    facts.Lit = Draws_A_Cut(step);
    facts.Drawn_Move = Draws_A_Move(step);
    const Block_Motion motion =
        setting.Motion ? *setting.Motion : Read_Block_Motion(d, block, *normalized, facts.Lit, setting);
    facts.Codes = motion.Codes;
    facts.Beam_Unknown_After = motion.Beam_Unknown_After;
    facts.Calls = motion.Calls;
    facts.Feed_As_Move = setting.Feed_In_Force && step.Operation == Op_Straight_Move;
    facts.Moves_Itself = motion.Names_Point || motion.Moves_Other_Axis || motion.Tail_Moves;
    // Where the job does not draw, the program: a block that moves nothing
    // (a straight one the reader placed on the point it starts from too, or,
    // under G90.1, a circle whose I and J name the very point it starts
    // from: no radius, nothing cut) needs no switching.
    const bool straight = step.Operation == Op_Straight_Cut || step.Operation == Op_Straight_Move;
    const bool no_length = (straight || (setting.Arc_Centre_Absolute && (step.Operation == Op_Circle || step.Operation == Op_Arc_CCW || step.Operation == Op_Arc_CW) &&
                                         step.Center_mm == step.Start_mm && !(step.Radius_mm > 0.0f))) &&
                           step.Start_mm == step.End_mm;
    facts.Follows_Program = !facts.Codes.Found && !facts.Lit && !facts.Drawn_Move &&
                            ((motion.Moves && !no_length) || motion.Moves_Other_Axis);
    if (facts.Follows_Program) facts.Editor = Editor_Need(d, motion, facts.End, setting);
    if (motion.Tail_Moves && !facts.Codes.Found && !facts.Codes.Off_After && !motion.Beam_Unknown_After &&
        !motion.Calls && facts.End != Program_End_Kind::Ends) [[unlikely]]
        Take_Tail_Needs(d, block, setting, motion, facts);
    return facts;
}

Beam_Set Beam_After_Tail(const Block_Beam_Facts& facts, Beam_Set after) {
    if (facts.Tail_Last() == Beam_Need::Lit) return static_cast<Beam_Set>(after | Beam_Bit::On);
    if ((after & Beam_Bit::On) != 0 || facts.Tail_Lights()) return static_cast<Beam_Set>(after | Beam_Bit::Off);
    return after;
}

namespace {

bool Write_Tail_Switches_From(const Definition& d, std::string& block, Tail_Motion motion, bool lit,
                              std::string& scratch) {
    const Normalized_Block head(block);
    if (head.Block_End() >= block.size()) return false;
    scratch.assign(block, 0, head.Block_End());
    bool ends = false, written = false;
    For_Each_Tail_Block(std::string_view(block).substr(head.Block_End()), [&](std::string_view raw) {
        scratch += ';';
        if (!ends) {
            const Normalized_Block normalized(raw);
            const Beam_Need need = Tail_Block_Need(d, normalized.View(), motion, ends);
            if (need != Beam_Need::Any && (need == Beam_Need::Lit) != lit) {
                // At the block's head, its words kept as written after it.
                lit = need == Beam_Need::Lit;
                const std::size_t blanks = std::min(raw.size(), raw.find_first_not_of(" \t"));
                scratch.append(raw.substr(0, blanks)).append(lit ? d.BeamON_NC_Code : d.BeamOFF_NC_Code);
                scratch.append(raw.substr(blanks));
                written = true;
                return;
            }
        }
        scratch += raw;
    });
    block.swap(scratch);
    return written;
}

}  // namespace

bool Write_Tail_Switches(const Definition& d, std::string& block, const std::string* motion_in_force, bool lit,
                         std::string& scratch) {
    return Write_Tail_Switches_From(d, block, Tail_Motion_Of(d, motion_in_force), lit, scratch);
}

namespace {

// Where the words of a "/" line begin in `block`: after its mark, a
// number before the mark left where it stands; npos for another line.
std::size_t Skipped_Words_At(const Definition& d, std::string_view block) {
    const std::optional<std::size_t> mark = Reference_Text_Start(d, block);
    if (!mark || !First_Char_Is(block.substr(*mark), d.BlockDeleteWord)) return std::string_view::npos;
    return *mark + d.BlockDeleteWord.size();
}

// What the own block of a "/" line (its words after the mark, normalized)
// needs of the editor's beam, with the motion in force after it.
Beam_Need Skipped_Head_Need(const Definition& d, std::string_view normalized, Tail_Motion& motion) {
    bool ends = false;
    const Beam_Need need = Tail_Block_Need(d, normalized, motion, ends);
    return ends ? Beam_Need::Any : need;
}

}  // namespace

void Take_Skipped_Needs(const Definition& d, std::string_view block, const std::string* motion_in_force,
                        Block_Beam_Facts& facts) {
    const std::size_t at = Skipped_Words_At(d, block);
    if (at == std::string_view::npos) return;
    const std::string_view words = block.substr(at);
    const Normalized_Block head(words);
    const std::string_view tail = words.substr(std::min(words.size(), head.Block_End()));
    // A line that switches the beam itself runs its own codes; one that
    // calls, or ends the program, leaves the beam to what it runs.
    const Block_Beam_Codes codes = Beam_Codes_Of_Block(d, head);
    if (codes.Found || codes.Off_After || (tail.size() > 1 && Beam_Codes_Of_Block(d, tail).Found)) return;
    static const NC_Modal_State plain_state;
    const NC_Line line = Read_NC_Line(words, head.Block_End());
    const Block_Words w = Read_Block_Words(d, head.View(), plain_state, Program_Under_Way, line);
    if (w.Calls || w.Tail_Calls || w.Ends_Program || w.Block_Target.Given || Leaves_Beam_Unknown(d, line, w)) return;
    Tail_Motion motion = Tail_Motion_Of(d, motion_in_force);
    const Beam_Need own = Skipped_Head_Need(d, head.View(), motion);
    const Tail_Needs needs = tail.size() > 1 ? Read_Tail_Needs(d, tail, motion) : Tail_Needs{};
    const Beam_Need need = own != Beam_Need::Any ? own : needs.First;
    if (need == Beam_Need::Any) return;
    if (needs.Last != Beam_Need::Any)
        facts.Tail = static_cast<uint8_t>(static_cast<uint8_t>(needs.Last) |
                                          (needs.Lights ? Block_Beam_Facts::Tail_Lights_Bit : 0) |
                                          (needs.Darkens ? Block_Beam_Facts::Tail_Darkens_Bit : 0));
    facts.Set_Skipped(need);
}

Beam_Set Beam_After_Skipped_Run(const Block_Beam_Facts& facts, Beam_Set arriving) {
    if (arriving == 0) return 0;
    arriving = Beam_Before_Skipped_Line(facts, arriving);
    const Beam_Set after = !Switches_Skipped_Move(facts, arriving) ? arriving
                           : facts.Skipped() == Beam_Need::Lit      ? Beam_Bit::On
                                                                  : Beam_Bit::Off;
    return facts.Moves_After_Semicolon() ? Beam_After_Tail(facts, after) : after;
}

bool Write_Skipped_Switches(const Definition& d, const Block_Beam_Facts& facts, bool head,
                            const std::string* motion_in_force, std::string& block, std::string& scratch) {
    const std::size_t at = Skipped_Words_At(d, block);
    if (at == std::string_view::npos || facts.Skipped() == Beam_Need::Any) return false;
    const bool lit = facts.Skipped() == Beam_Need::Lit;
    std::string words = block.substr(at);
    const bool closed = !words.empty() && words.back() == ';';
    Tail_Motion motion = Tail_Motion_Of(d, motion_in_force);
    if (facts.Moves_After_Semicolon()) Skipped_Head_Need(d, Normalized_Block(words).View(), motion);
    if (head) {
        Switch(d, words, lit, Placing::In_The_Block, scratch);
        if (closed && (words.empty() || words.back() != ';')) words += ';';
    }
    bool tail = false;
    if (facts.Moves_After_Semicolon()) tail = Write_Tail_Switches_From(d, words, motion, lit, scratch);
    block.replace(at, std::string::npos, words);
    return head || tail;
}

std::string Skipped_Line_Without_Codes(const Definition& d, std::string_view block) {
    const std::size_t at = Skipped_Words_At(d, block);
    if (at == std::string_view::npos) return std::string(block);
    const std::string_view words = block.substr(at);
    const Normalized_Block head(words);
    std::string out(block.substr(0, at));
    for (std::string_view rest = head.View(); !rest.empty();) {
        if (Take_Beam_Code(d, rest)) continue;
        // Up to the next character that may begin a code.
        std::size_t n = 1;
        while (n < rest.size() && !Begins_A_Word(rest[n])) ++n;
        out.append(rest.substr(0, n));
        rest.remove_prefix(n);
    }
    const std::string_view tail = words.substr(std::min(words.size(), head.Block_End()));
    out += tail.size() > 1 ? Tail_Without_Codes(d, tail) : std::string(tail);
    return out;
}

namespace {

// The code the builder writes at the head of a block after a line's ";"
// (blanks before it aside): its length, 0 for none.
std::size_t Head_Code(const Definition& d, std::string_view raw, bool& on) {
    raw.remove_prefix(std::min(raw.size(), raw.find_first_not_of(" \t")));
    for (const bool lit : {true, false}) {
        const std::string& code = lit ? d.BeamON_NC_Code : d.BeamOFF_NC_Code;
        // A word that goes on past the code (M30 after M3) is another.
        if (!code.empty() && raw.substr(0, code.size()) == code &&
            (raw.size() == code.size() || !((raw[code.size()] >= '0' && raw[code.size()] <= '9') || raw[code.size()] == '.'))) {
            on = lit;
            return code.size();
        }
    }
    return 0;
}

}  // namespace

bool Tail_Codes_Are_Builders(const Definition& d, std::string_view tail) {
    bool any = false, builders = true;
    For_Each_Tail_Block(tail, [&](std::string_view raw) {
        if (!builders) return;
        bool on = false;
        const std::size_t length = Head_Code(d, raw, on);
        if (length == 0) {
            builders = !Beam_Codes_Of_Block(d, Normalized_Block(raw)).Found;
            return;
        }
        any = true;
        const std::size_t at = std::min(raw.size(), raw.find_first_not_of(" \t")) + length;
        const Normalized_Block rest(raw.substr(at));
        const Block_Beam_Codes codes = Beam_Codes_Of_Block(d, rest);
        builders = !codes.Found && !codes.Off_After;
    });
    return any && builders;
}

std::string Tail_Without_Codes(const Definition& d, std::string_view tail) {
    std::string out;
    For_Each_Tail_Block(tail, [&](std::string_view raw) {
        out += ';';
        bool on = false;
        const std::size_t length = Head_Code(d, raw, on);
        const std::size_t blanks = std::min(raw.size(), raw.find_first_not_of(" \t"));
        if (length == 0) out += raw;
        else out.append(raw.substr(0, blanks)).append(raw.substr(blanks + length));
    });
    return out;
}

Beam_Need Need_Of_Block(const Block_Beam_Facts& facts, Truth_Set truth, bool runs_on) {
    using Kind = Block_Beam_Facts::Kind;
    if (facts.Of == Kind::Runs_Nothing) return Beam_Need::Any;
    // After the end of a program that a control may read on past (an end
    // only after the line's ";"): the editor's own steps and typed code
    // whose beam no program tells run on dark; where the program tells it,
    // it stands.
    if (runs_on) return Program_Tells_Beam(truth) ? Beam_Need::Any : Beam_Need::Dark;
    if (facts.Of == Kind::Drawn) return facts.Lit ? Beam_Need::Lit : Beam_Need::Dark;
    // A block that switches the beam itself is left as the program or the
    // operator wrote it.
    if (facts.Codes.Found) return Beam_Need::Any;
    // Where the job draws, the drawing: a cut lit, a move dark.
    if (facts.Lit) return Beam_Need::Lit;
    if (facts.Drawn_Move) return Beam_Need::Dark;
    // One that moves nothing and ends a program whose beam no code tells
    // leaves it off, as the editor ends its own.
    if (!facts.Follows_Program)
        return facts.End == Program_End_Kind::Ends && !Program_Tells_Beam(truth) ? Beam_Need::Dark : Beam_Need::Any;
    // Where it does not draw, the program's own beam where its codes tell
    // it alike on every path; the editor's where none does; where the paths
    // bring the program's beam otherwise, or lost, nothing is written.
    if (Only(truth, Truth_Bit::Unset)) return facts.Editor;
    if (truth == Truth_Bit::On) return Beam_Need::Lit;
    if (truth == Truth_Bit::Off) return Beam_Need::Dark;
    return Beam_Need::Any;
}

bool Must_Switch(const Block_Beam_Facts& facts, Beam_Need need, Beam_Set arriving) {
    if (need == Beam_Need::Lit) return (arriving & ~Beam_Bit::On) != 0;
    if (need != Beam_Need::Dark) return false;
    // A feed drawn as a move: the program made it with its beam off, and a
    // reader reads it back so only where a code written before it says so.
    return (arriving & (Beam_Bit::On | Beam_Bit::Unknown)) != 0 ||
           ((arriving & Beam_Bit::Off_Unwritten) != 0 && facts.Feed_As_Move);
}

Beam_Set Beam_After_Block(const Block_Beam_Facts& facts, Beam_Need need, bool switched, Beam_Set arriving,
                          const Set_Map* call) {
    if (arriving == 0 || facts.Of == Block_Beam_Facts::Kind::Runs_Nothing) return arriving;
    Beam_Set beam = arriving;
    if (facts.Codes.Found) beam = facts.Codes.On ? Beam_Bit::On : Beam_Bit::Off;
    else if (switched) beam = need == Beam_Need::Lit ? Beam_Bit::On : Beam_Bit::Off;
    if (facts.Codes.Off_After) beam = Beam_Bit::Off;
    // What the block leaves of the beam after its own motion: a call's
    // body, or a call or beam code the builder cannot follow.
    if (facts.Beam_Unknown_After) return Beam_Bit::Unknown;
    if (facts.Calls) return call ? (*call)(beam) : Beam_Bit::Unknown;
    return beam;
}

Truth_Set Truth_After_Block(const Block_Beam_Facts& facts, Beam_Need need, Truth_Set truth, const Set_Map* call,
                            bool own_beam) {
    if (truth == 0 || facts.Of == Block_Beam_Facts::Kind::Runs_Nothing) return truth;
    if (facts.Of == Block_Beam_Facts::Kind::Drawn) return facts.Lit ? Light_Program_Beam(truth) : truth;
    Truth_Set after = truth;
    if (facts.Codes.Found) after = facts.Codes.On ? Truth_Bit::On : Truth_Bit::Off;
    else if (need == Beam_Need::Lit && !facts.Follows_Program) after = Light_Program_Beam(after);
    if (facts.Codes.Off_After) after = Truth_Bit::Off;
    // A call, or a code after a ";", leaves the beam of a program that
    // switches its own lost, unless the program holds the body called; in
    // one that switches none, the editor's beam stays its truth.
    if (facts.Beam_Unknown_After) return own_beam ? Truth_Bit::Lost : after;
    if (facts.Calls) return call ? (*call)(after) : own_beam ? Truth_Bit::Lost : after;
    return after;
}

Beam_Need Editor_Need_Under_Motion(const Definition& d, std::string_view block, Program_End_Kind end,
                                   int16_t motion) {
    Block_Setting setting;
    setting.Motion_In_Force = &Motion_Code_Word(d, motion);
    static const NC_Modal_State plain_state;
    const Normalized_Block normalized(block);
    const NC_Line line = Read_NC_Line(block, normalized.Block_End());
    const Block_Words words = Read_Block_Words(d, normalized.View(), plain_state, Program_Under_Way, line);
    return Editor_Need(d, Motion_Of_Block(d, line, words, Beam_Codes_Of_Block(d, normalized), false), end, setting);
}

// Whether a block's move is of the motion its own words name: a step drawn
// from its figure, or typed code that names its motion word. A block that
// names none moves by the motion each path brings it, which a jump may make
// another than the run from top to bottom does (a feed there, a rapid after
// the jump): what a path landing on it needs is not known, and no code for
// such a path goes into it.
bool Moves_By_Its_Own_Word(const Definition& d, const Block_Beam_Facts& facts, std::string_view block) {
    if (facts.Of != Block_Beam_Facts::Kind::Typed) return true;
    static const NC_Modal_State plain_state;
    const Normalized_Block normalized(block);
    const Block_Words words = Read_Block_Words(d, normalized.View(), plain_state, Program_Under_Way, {},
                                               Block_Values::Modal);
    return words.Motion >= 0 || words.Circle_Cut >= 0;
}

namespace {

// A block the run from top to bottom does not reach (past the program's
// end) runs only where a jump or a call lands on it, or once an edit brings
// it into the run, with the truth the program then gives it: where the
// program the builder has written so far, read in order, would give it
// another beam than the job's truth, the code that gives it its own stands
// on a line before it, which no path landing on it passes (see
// NC_Program_Run::Written).
const std::string* Keep_Truth_Of_Block_Apart(const Definition& d, const Block_Beam_Facts& facts,
                                             NC_Program_Run& run) {
    if (!facts.Follows_Program) return nullptr;
    const Beam_Need need = Need_Of_Block(facts, run.Program, false);
    if (need == Beam_Need::Any || Need_Of_Block(facts, run.Written, false) == need) return nullptr;
    run.Written = need == Beam_Need::Lit ? Truth_Bit::On : Truth_Bit::Off;
    return need == Beam_Need::Lit ? &d.BeamON_NC_Code : &d.BeamOFF_NC_Code;
}

}  // namespace

bool Lands_Needing_Code_In_Block(const Definition& d, const Block_Beam_Facts& facts, Beam_Need need,
                                 Beam_Set landing, std::string_view block) {
    return Must_Switch(facts, need, landing) && Moves_By_Its_Own_Word(d, facts, block);
}

namespace {

// Written out where the builder asks it once a block: in line there.
[[gnu::always_inline]] inline Beam_Switch Write_Switch(const Definition& d, const Block_Beam_Facts& facts,
                                                       Beam_Need need, Beam_Set passing, Beam_Set landing,
                                                       bool landed_on, bool runs_on, std::string& block,
                                                       std::string& scratch) {
    Beam_Switch written;
    written.Switched = Must_Switch(facts, need, static_cast<Beam_Set>(passing | landing));
    if (!written.Switched) return written;
    const bool lit = need == Beam_Need::Lit;
    if (runs_on && !lit) {
        written.Line = &d.BeamOFF_NC_Code;
        return written;
    }
    // Paths that land on the block pass no line before it: where one of
    // them needs the code it goes into the block, the block's only code.
    // Where a path that passes the line before may arrive lit, the beam
    // goes off there first, on a line of its own, so that no beam-on runs
    // while the beam is on; so too where such a path arrives lit and
    // another needs the beam-on.
    const bool into = Lands_Needing_Code_In_Block(d, facts, need, landing, block);
    if (into || (lit && (passing & Beam_Bit::On) != 0)) {
        Switch(d, block, lit, Placing::In_The_Block, scratch);
        written.Into_Block = true;
        if (lit && (passing & (Beam_Bit::On | Beam_Bit::Unknown)) != 0) written.Line = &d.BeamOFF_NC_Code;
        return written;
    }
    const Placing placing = facts.Of == Block_Beam_Facts::Kind::Drawn || landed_on ? Placing::Own_Line
                                                                                    : Placing::Where_Called_For;
    written.Line = Switch(d, block, lit, placing, scratch);
    written.Into_Block = written.Line == nullptr;
    return written;
}

[[gnu::always_inline]] inline const std::string* Follow_Truth(const Definition& d, const Block_Beam_Facts& facts,
                                                              const Course_Line* line, Beam_Set straight,
                                                              Beam_Set through, Beam_Set arriving, Beam_Need need,
                                                              bool switched, bool runs_on, NC_Program_Run& run);

}  // namespace

Beam_Switch Write_Beam_Switch(const Definition& d, const Block_Beam_Facts& facts, Beam_Need need, Beam_Set passing,
                              Beam_Set landing, bool landed_on, bool runs_on, std::string& block,
                              std::string& scratch) {
    return Write_Switch(d, facts, need, passing, landing, landed_on, runs_on, block, scratch);
}

const std::string* Follow_Truth_In_Order(const Definition& d, const Block_Beam_Facts& facts, const Course_Line* line,
                                         Beam_Set straight, Beam_Set through, Beam_Set arriving, Beam_Need need,
                                         bool switched, bool runs_on, NC_Program_Run& run) {
    return Follow_Truth(d, facts, line, straight, through, arriving, need, switched, runs_on, run);
}

namespace {

[[gnu::always_inline]] inline const std::string* Follow_Truth(const Definition& d, const Block_Beam_Facts& facts,
                                                              const Course_Line* line, Beam_Set straight,
                                                              Beam_Set through, Beam_Set arriving, Beam_Need need,
                                                              bool switched, bool runs_on, NC_Program_Run& run) {
    // Another program begins: what the lines before it leave of the truth,
    // in their order, is none of its own.
    if (line && ((line->Program_Begun >= 0 && line->End == Program_End_Kind::Ends) || line->Subroutine_Begun >= 0))
        run.Program = run.Written = run.Untold();
    const std::string* kept = nullptr;
    if (straight == 0 && through == 0) kept = Keep_Truth_Of_Block_Apart(d, facts, run);
    if (arriving == 0) {
        const Beam_Need text_need = Need_Of_Block(facts, run.Program, false);
        run.Program = Truth_After_Block(facts, text_need, run.Program, nullptr, run.Own_Beam);
        run.Written = Truth_After_Block(facts, text_need, run.Written, nullptr, run.Own_Beam);
        return kept;
    }
    if (switched) run.Written = need == Beam_Need::Lit ? Truth_Bit::On : Truth_Bit::Off;
    const Beam_Need text_need = Need_Of_Block(facts, run.Program, runs_on);
    run.Program = Truth_After_Block(facts, text_need, run.Program, nullptr, run.Own_Beam);
    run.Written = Truth_After_Block(facts, need, run.Written, nullptr, run.Own_Beam);
    return kept;
}

}  // namespace

namespace {

// Moves after the block's ";", where ';' ends the block, get the editor's
// beam there; the beam after the line is then either reading's. True
// where a code went into the line. Kept out of line: few blocks move after
// their ";".
[[gnu::noinline]] bool Switch_Beam_After_Semicolon(const Definition& d, const Block_Beam_Facts& facts, Beam_Need need,
                                                   Truth_Set truth, const Block_Setting& setting, std::string& block,
                                                   NC_Program_Run& run, std::string& scratch) {
    if (setting.Light_Before || run.Beam == 0 || !Writes_Tail_Switches(facts, need, truth)) return false;
    const bool written = Write_Tail_Switches(d, block, setting.Motion_In_Force, need == Beam_Need::Lit, scratch);
    run.Beam = Beam_After_Tail(facts, run.Beam);
    return written;
}

// A "/" line whose moves need the editor's beam: the codes they need go
// into the line, which only block skip off runs; the beam after it is
// then either setting's. `line_before`: the beam line written before it.
// Tells the beam-off line it needs before it, if any, and whether a code
// went into the line.
[[gnu::noinline]] Block_Beam_Written Switch_Beam_For_Skipped_Line(const Definition& d, const Block_Beam_Facts& facts,
                                                    Truth_Set truth, const Block_Setting& setting,
                                                    Beam_Set arriving, const std::string* line_before,
                                                    std::string& block, NC_Program_Run& run, std::string& scratch) {
    if (arriving == 0 || !Skipped_Moves_Need_Beam(facts, truth)) return {};
    if (line_before) arriving = line_before == &d.BeamON_NC_Code ? Beam_Bit::On : Beam_Bit::Off;
    const bool darken = Darkens_Before_Skipped_Line(facts, arriving);
    const Beam_Set at = Beam_Before_Skipped_Line(facts, arriving);
    Block_Beam_Written written;
    written.Into_Block = Write_Skipped_Switches(d, facts, Switches_Skipped_Move(facts, at),
                                                Skipped_Line_Motion(d, setting), block, scratch);
    run.Beam = static_cast<Beam_Set>(at | Beam_After_Skipped_Run(facts, arriving));
    if (darken) written.Line = &d.BeamOFF_NC_Code;
    return written;
}

}  // namespace

Block_Beam_Written Switch_Beam_For_Block(const Definition& d, const Laser_Data_Type& step, std::string& block,
                                         const Block_Setting& setting, NC_Program_Run& run, std::string& scratch) {
    const Block_Beam_Facts facts = Beam_Facts_Of_Block(d, step, block, setting, run.Progress);
    const Beam_Set straight = setting.From_Course ? setting.Straight : run.Beam;
    const Beam_Set arriving = straight | setting.Landing | setting.Through_Body;
    const Truth_Set truth = setting.From_Course ? setting.Truth : run.Program;
    const bool runs_on = run.Ends_After_Line;
    run.Beam_At_Block = arriving;
    // A block no path reaches (past the program's end, where no jump or
    // call lands) is written as it stands.
    if (arriving == 0) {
        run.Beam = 0;
        return {Follow_Truth(d, facts, setting.Line, straight, setting.Through_Body, 0, Beam_Need::Any, false, false,
                             run)};
    }
    if (facts.Of != Block_Beam_Facts::Kind::Runs_Nothing) run.Ends_After_Line = false;
    Beam_Need need = Need_Of_Block(facts, truth, runs_on);
    Beam_Switch written;
    if (setting.Light_Before) {
        // A jump or a call from here lands where the beam must arrive lit;
        // the block moves nothing.
        written.Switched = (arriving & ~Beam_Bit::On) != 0;
        if (written.Switched) written.Line = &d.BeamON_NC_Code;
        need = Beam_Need::Lit;
    } else {
        written = Write_Switch(d, facts, need, straight | setting.Through_Body, setting.Landing, setting.Landed_On,
                               runs_on, block, scratch);
        // A jump or a call from here lands where the beam must arrive dark.
        if (!written.Switched && setting.Dark_Before && (arriving & (Beam_Bit::On | Beam_Bit::Unknown)) != 0)
            written.Line = &d.BeamOFF_NC_Code;
    }
    const std::string* kept = Follow_Truth(d, facts, setting.Line, straight, setting.Through_Body, arriving, need,
                                           written.Switched, runs_on, run);
    if (written.Switched) run.Beam_At_Block = need == Beam_Need::Lit ? Beam_Bit::On : Beam_Bit::Off;
    // A block that switches the beam itself runs with its own codes.
    else if (facts.Codes.Found) run.Beam_At_Block = facts.Codes.On ? Beam_Bit::On : Beam_Bit::Off;
    run.Beam = Beam_After_Block(facts, need, written.Switched, straight | (setting.From_Course ? setting.Landing : 0),
                                nullptr);
    // Most blocks neither move after their ";" nor end the program: asked
    // at once.
    if (facts.Tail_Or_End()) [[unlikely]] {
        if (facts.Tail != 0) {
            if (facts.Skipped() == Beam_Need::Any) {
                written.Into_Block |= Switch_Beam_After_Semicolon(d, facts, need, truth, setting, block, run, scratch);
            } else {
                const Block_Beam_Written skipped =
                    Switch_Beam_For_Skipped_Line(d, facts, truth, setting, arriving, written.Line, block, run, scratch);
                if (skipped.Line) written.Line = skipped.Line;
                written.Into_Block |= skipped.Into_Block;
            }
        }
        // After a block that ends the program no path goes on to the next
        // line but where the end is a jump taken on a condition; after one
        // that ends it only by words after its ";", a control that reads on
        // does.
        if (facts.End == Program_End_Kind::Ends && !(setting.Line && setting.Line->Run_Goes_On)) run.Beam = 0;
    }
    run.Ends_After_Line = facts.End == Program_End_Kind::Ends_After_Its_Block;
    return {written.Line ? written.Line : kept, written.Into_Block};
}

const std::string* Beam_Line_After_Job(const Definition& d, NC_Program_Run& run, Beam_Set landing) {
    const Beam_Set arriving = run.Beam | landing;
    if ((arriving & (Beam_Bit::On | Beam_Bit::Unknown)) == 0) return nullptr;
    run.Beam = Beam_Bit::Off;
    run.Written = Truth_Bit::Off;
    return &d.BeamOFF_NC_Code;
}

bool Leaves_Beam_Unknown(const Definition& d, const NC_Line& line, const Block_Words& words) {
    // Under a modal call every move calls the macro.
    if ((words.Foreign_Modes & Foreign_Modal_Call) != 0 && (words.X.Given || words.Y.Given)) return true;
    return line.Kind == NC_Line_Tail::Runs && (words.Tail_Calls || Beam_Codes_Of_Block(d, line.Tail).Found);
}

}  // namespace marvok
