// The beam of each motion. A laser cuts where its beam is on, and a job has
// two truths. Where the job draws, the drawing is the truth: a drawn cut is
// lit, a drawn move is dark. Where it does not draw (typed code the reader
// cannot place: a rotated, scaled, shifted or inch part, a word of no class,
// a Z move, a called body, a jump's target, the blocks after a call or a
// tail code), the program is the truth, on every path a control takes: the
// run from top to bottom, each jump, each call and its return, both
// readings of ';'. In a program that switches no beam of its own, the
// editor's beam (a feed lit, a rapid dark) is the truth of every motion on
// every path, after calls, tails and branches too: where ';' ends a block,
// the moves after a line's ";" need it as well, and the builder writes the
// codes they need there (a rapid after a feed's ";" dark), where only the
// reading that runs them passes them. The builder writes a
// beam code only where a beam some path brings to the next motion differs
// from its truth, never a second beam-on while the beam is on, and nothing
// before a block whose beam the program leaves unknown; where the paths
// arriving at a block bring different beams, the code stands in the block
// itself, after its number, so that every path passes it. The rules that
// force a state (a rapid or a return dark, a block that ends the program
// dark, a feed lit) serve only the editor's own steps and typed code whose
// beam no code of the program tells. A block that moves nothing needs no
// switching. The builder, the beam takeoff of a program read back, the
// course of a program and the reader's judgement of a feed all ask this
// file; what every path brings comes to it as values (see NC_Course).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "engine/nc/nc_beam_sets.h"
#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_course_lines.h"
#include "engine/nc/nc_line_tail.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_words.h"

namespace marvok {

// Whether the step is drawn as a cut: a circle, a circle cut, or a straight
// cut or an arc of a step, or of typed code that moves the tool (typed code
// keeps the operation in force even where it moves nothing).
inline bool Draws_A_Cut(const Laser_Data_Type& step) {
    if (step.ReferenceDirectInput) return false;
    switch (step.Operation) {
        // A typed circle whose centre is its start (under G90.1, I and J
        // naming the point the tool stands on) has no radius: nothing cut.
        case Op_Circle:
        case Op_Circle_Cut: return !step.CodeDirectInput || step.Radius_mm > 0.0f;
        case Op_Straight_Cut:
        case Op_Arc_CCW:
        case Op_Arc_CW: return !step.CodeDirectInput || !(step.Start_mm == step.End_mm);
        default: return false;
    }
}

// Whether the step is drawn as a move: a straight move that goes somewhere
// (typed code that moves only another axis, a Z lift, draws nothing).
inline bool Draws_A_Move(const Laser_Data_Type& step) {
    return !step.ReferenceDirectInput && step.Operation == Op_Straight_Move &&
           (!step.CodeDirectInput || !(step.Start_mm == step.End_mm));
}

// What a block needs of the beam.
enum class Beam_Need : uint8_t {
    Any,  // as the paths arriving bring it
    Lit,
    Dark,
};

// The beam the program gives a block the job does not draw, as the reader
// of a program tells it from the program's own beam codes.
enum class Program_Beam : uint8_t {
    Unset,  // nothing has switched it yet: typed code keeps what its words call for
    On,
    Off,
    Lost,   // a call or a beam code after a ";" may have switched it
};

// Where the program's run stands as the builder writes it block by block,
// on the run from top to bottom: what that path brings of the beam and of
// the program's truth. The course of the program (see NC_Course) adds what
// the other paths bring where the program has any: jumps, calls of bodies
// it holds and their returns. After a block that ends the program (M02,
// M30, M99 P, a "%" after a block) the run brings nothing: a block no path
// reaches is written as it stands, with no beam code put in or around it.
struct NC_Program_Run {
    // How far the program has run: once a block has, a "%" ends it; once
    // its body has begun, a program number line does.
    Program_Progress Progress;
    // The block before ended the program only by words after its ";": a
    // control that reads on runs the next with its beam off.
    bool Ends_After_Line = false;
    Beam_Set Beam = Beam_Bit::Off_Unwritten;
    // The program's truth, the job's blocks taken in the order they stand
    // (past the program's end too): where no other path reaches a block,
    // what it needs; and the truth the program the builder writes gives
    // its blocks, read in that order. A block no path reaches runs only
    // once an edit brings it into the run, with the truth its program
    // gives it then: where what the builder has written would give it
    // another beam than the job's truth, the builder writes the code that
    // gives it its own before it, so that the program read back keeps the
    // truth of every block.
    Truth_Set Program = Truth_Bit::Unset;
    Truth_Set Written = Truth_Bit::Unset;
    // The program switches its own beam (see Course_Lines::Own_Beam): a call
    // or a code after a ";" then leaves its truth lost. In a program that
    // switches none the editor's beam is the only truth.
    bool Own_Beam = false;
    // The beam the block just followed ran with, over every path that
    // reaches it: the takeoff holds this against the program read.
    Beam_Set Beam_At_Block = Beam_Bit::Off_Unwritten;
    bool Ended() const { return Beam == 0; }
    // The program's truth where no code of the program's has told it yet: a
    // program that switches its own beam starts with it off; in one that
    // switches none, the editor's beam holds.
    Truth_Set Untold() const { return Own_Beam ? Truth_Bit::Off : Truth_Bit::Unset; }
    // The run at the program's start, in a program that switches its own
    // beam or not.
    static NC_Program_Run Start(bool own_beam) {
        NC_Program_Run run;
        run.Own_Beam = own_beam;
        run.Program = run.Written = run.Untold();
        return run;
    }
    bool Beam_May_Be_On() const { return (Beam & (Beam_Bit::On | Beam_Bit::Unknown)) != 0; }
};

// Whether a motion word of the table is a feed: G01, G02 or G03.
bool Is_Feed_Word(const Definition& d, std::string_view motion);

// What a typed block does, as far as the beam goes.
struct Block_Motion {
    // It moves the tool: it names an end or a centre (not the values of a
    // dwell, a G92 and the like), or leaves the tool where the drawing cannot
    // tell (a call, a return naming no axis, a word of no class).
    bool Moves = false;
    // After it the beam is what neither reading of the line can tell (see
    // Leaves_Beam_Unknown).
    bool Beam_Unknown_After = false;
    // The beam codes of its own.
    Block_Beam_Codes Codes;
    // It names an axis of the machine other than X and Y (Z, A, B, C, U,
    // V, W), outside a word of values: a move of its own, where X and Y
    // stay (a Z lift, a bevel).
    bool Moves_Other_Axis = false;
    // It names an end or a centre of a move of the motion in force (not a
    // call alone).
    bool Names_Point = false;
    // It returns to the reference point or moves in the machine's own frame
    // (G27, G28, G29, G30, G53): dark, whatever the program said.
    bool Returns = false;
    // Words after its ";" move the tool, with the beam the block leaves.
    bool Tail_Moves = false;
    // Its own words call a program or a macro: after it the beam is what
    // the body leaves, where the program holds it (see NC_Course), else
    // unknown.
    bool Calls = false;
};
// Read from the block's words, the line for what follows its ";", and the
// block's own beam codes; `centre_absolute`: I and J name the centre itself
// at the block (G90.1 in force, or its own).
inline Block_Motion Motion_Of_Block(const Definition& d, const NC_Line& line, const Block_Words& words,
                                    const Block_Beam_Codes& codes, bool centre_absolute);

// What the builder knows of a step's block beside its text.
struct Block_Setting {
    // The motion in force at the block is G01, G02 or G03.
    bool Feed_In_Force = false;
    // I and J name the centre itself after the block (G90.1); asked only
    // where the block is read for what it does.
    bool Arc_Centre_Absolute = false;
    // What a typed block does, where a reading of it has told already;
    // otherwise the block is read for it.
    const Block_Motion* Motion = nullptr;
    // The motion word in force after the block (G00 to G03 of the table);
    // asked only of a typed block the job does not draw.
    const std::string* Motion_In_Force = nullptr;
    // The beam the program read gives the block, where a reader tells it.
    Program_Beam Program = Program_Beam::Unset;

    // The line of the program the block is (see Course_Lines), where the
    // builder or the takeoff holds the lines: where the block ends the
    // program, and whether the run goes on after a jump it may not take.
    const Course_Line* Line = nullptr;
    // What the course of the program (see NC_Course) tells of the paths
    // that reach the block, where the program leaves the order its lines
    // stand in: then the run from top to bottom is the course's too. The
    // beams of the paths that come on from the line before; of those that
    // land on the block by a jump or by entering a body there, which pass
    // no line written before it; of those that run through a body the block
    // stands in, which do; and the program's truth all of them bring.
    // Where the paths that land bring the block another motion than the
    // run, and it names none of its own, what it needs is each path's
    // (see NC_Course::Splits_Need): its need is the run's, and those that
    // land, which bring their own, are none of the builder's there.
    bool From_Course = false;
    Beam_Set Straight = 0;
    Beam_Set Landing = 0;
    Beam_Set Through_Body = 0;
    Truth_Set Truth = 0;
    // A jump may land on the block: a code only the run from top to bottom
    // needs stands on a line of its own before it.
    bool Landed_On = false;
    // A jump or a call of the block lands where the paths landing must be
    // made to agree: the beam goes off, or on, on a line before the block
    // (see NC_Course::Line_Settling_Landings), which moves nothing.
    bool Dark_Before = false;
    bool Light_Before = false;
};

// What the beam rule reads of a step's block, once: what it needs of the
// beam hangs then only on the program's truth that the paths reaching it
// bring, and what it leaves of the beam on the beam they bring.
struct Block_Beam_Facts {
    enum class Kind : uint8_t {
        Runs_Nothing,  // a comment or skippable block, a block of a program standing apart
        Drawn,         // a step drawn from its figure
        Typed,
    };
    Kind Of = Kind::Runs_Nothing;
    // A drawn step, or a typed block the job draws, that cuts; a typed
    // block the job draws as a move.
    bool Lit = false;
    bool Drawn_Move = false;
    // A typed block that switches the beam itself: left as written.
    Block_Beam_Codes Codes;
    // A typed block the job does not draw whose motion keeps the program's
    // beam; one that moves nothing needs no switching.
    bool Follows_Program = false;
    // What the editor gives a typed block the job does not draw where no
    // code of the program tells its beam.
    Beam_Need Editor = Beam_Need::Any;
    // A typed block that makes a move of its own: it names an end or a
    // centre, another axis, or words after its ";" that do (a jump or a
    // call alone makes none).
    bool Moves_Itself = false;
    Program_End_Kind End = Program_End_Kind::None;
    // Where ';' ends the block, the blocks after it run, each a move with
    // the editor's beam where no code of the program tells it: what the
    // last of them that needs one needs (Any where none moves so, or where
    // the block's tail leaves the beam unknown), whether one of them needs
    // the beam lit, one dark; and whether they hold, as read, the codes the
    // builder writes there, which switch the beam as Beam_After_Tail tells.
    // One byte, beside End: a step's facts are many, and few blocks move
    // after a ";" or end the program, which the builder asks at once.
    // It holds too, for a "/" line that holds no beam code, what the
    // editor's beam gives its own move where block skip is off and runs it
    // (a feed lit, a rapid dark; where it makes none, what the first move
    // after its ";" needs), Any where it moves by none the editor's beam
    // tells (see Skipped); its moves after the ";" need what the rest
    // tells, as a typed block's do.
    uint8_t Tail = 0;
    static constexpr uint8_t Tail_Lights_Bit = 4, Tail_Darkens_Bit = 8, Tail_Written_Bit = 16;
    static constexpr uint8_t Tail_Bits = 31, Skipped_Shift = 5;
    Beam_Need Tail_Last() const { return static_cast<Beam_Need>(Tail & 3u); }
    bool Tail_Lights() const { return (Tail & Tail_Lights_Bit) != 0; }
    bool Tail_Darkens() const { return (Tail & Tail_Darkens_Bit) != 0; }
    bool Tail_Written() const { return (Tail & Tail_Written_Bit) != 0; }
    bool Moves_After_Semicolon() const { return (Tail & Tail_Bits) != 0; }
    Beam_Need Skipped() const { return static_cast<Beam_Need>((Tail >> Skipped_Shift) & 3u); }
    void Set_Skipped(Beam_Need need) {
        Tail = static_cast<uint8_t>((Tail & Tail_Bits) | (static_cast<uint8_t>(need) << Skipped_Shift));
    }
    // Whether the block moves after its ";" or ends the program: the two
    // bytes side by side, read as one.
    bool Tail_Or_End() const {
        uint16_t both;
        std::memcpy(&both, &End, sizeof both);
        return both != 0;
    }
    // A feed drawn as a move: a reader reads it back so only where a code
    // written before it says the beam is off.
    bool Feed_As_Move = false;
    // After it the beam is unknown: a call of a body the program does not
    // hold, a modal call's move, a call or a code after its ";".
    bool Beam_Unknown_After = false;
    bool Calls = false;
};
static_assert(offsetof(Block_Beam_Facts, Tail) == offsetof(Block_Beam_Facts, End) + 1 &&
              static_cast<uint8_t>(Program_End_Kind::None) == 0);

// The facts of a step's block, written as `block`; `progress` is how far
// the program has run before it, and becomes how far it has run after it.
// A step the editor writes from its figure, and a comment or skippable
// block, are told at once: a comment runs with the beam as it is, or not
// at all (a code put into it would switch the beam for a move the program
// makes without it, and grow at every read and save).
Block_Beam_Facts Beam_Facts_Of_Typed_Block(const Definition& d, const Laser_Data_Type& step, std::string_view block,
                                           const Block_Setting& setting, Program_Progress& progress);
// The motion word a "/" line's moves run by where block skip is off: that
// of the "/" lines before it where one put a motion in force (see
// Course_Line::Skipped_Motion_In_Force), none where that motion is one the
// table does not write; else the one in force.
inline const std::string* Skipped_Line_Motion(const Definition& d, const Block_Setting& setting) {
    if (!setting.Line || setting.Line->Skipped_Motion_In_Force == Course_Motion_Unchanged) return setting.Motion_In_Force;
    static const std::string no_motion;
    const int16_t motion = setting.Line->Skipped_Motion_In_Force;
    return motion >= 0 ? &Motion_Code_Word(d, motion) : &no_motion;
}
// The facts of a "/" line's moves (see Block_Beam_Facts::Skipped()), the
// line written as `block`; `motion_in_force`, the motion word in force
// before it. Kept out of line: few lines are "/" lines that move.
void Take_Skipped_Needs(const Definition& d, std::string_view block, const std::string* motion_in_force,
                        Block_Beam_Facts& facts);
inline Block_Beam_Facts Beam_Facts_Of_Block(const Definition& d, const Laser_Data_Type& step, std::string_view block,
                                            const Block_Setting& setting, Program_Progress& progress) {
    if (step.CodeDirectInput) return Beam_Facts_Of_Typed_Block(d, step, block, setting, progress);
    Block_Beam_Facts facts;
    if (step.ReferenceDirectInput) {
        if (setting.Line && setting.Line->Skipped_Moves) [[unlikely]]
            Take_Skipped_Needs(d, block, Skipped_Line_Motion(d, setting), facts);
        return facts;
    }
    progress = Program_Under_Way;
    facts.Of = Block_Beam_Facts::Kind::Drawn;
    facts.Lit = step.Operation != Op_Straight_Move;
    return facts;
}

// What the block needs of the beam where the paths reaching it bring the
// program's truth `truth`; `runs_on`: it follows a block that ends the
// program only by words after its ";", which a control that reads on runs
// with the beam off.
Beam_Need Need_Of_Block(const Block_Beam_Facts& facts, Truth_Set truth, bool runs_on);

// Whether the builder switches the beam for a block of that need, where
// the paths reaching it bring `arriving`.
bool Must_Switch(const Block_Beam_Facts& facts, Beam_Need need, Beam_Set arriving);

// The beam after the block on a path that brings `arriving`, where the
// builder switched it for the block (`switched`) or not; `call` is what the
// body the block calls does (see NC_Course::Truth_After_Call).
Beam_Set Beam_After_Block(const Block_Beam_Facts& facts, Beam_Need need, bool switched, Beam_Set arriving,
                          const Set_Map* call);
// ... and the program's truth after it.
Truth_Set Truth_After_Block(const Block_Beam_Facts& facts, Beam_Need need, Truth_Set truth, const Set_Map* call,
                            bool own_beam);

// A "/" line of these facts, where the paths reaching it bring the
// program's truth `truth`: the editor's beam holds there, and its moves
// need it (see Block_Beam_Facts::Skipped()). The builder writes into the
// line itself what they need, so that only block skip off, which runs
// them, runs the codes: the code before its own move where a path brings
// the beam otherwise, and those its moves after its ";" need (see
// Write_Tail_Switches).
inline bool Skipped_Moves_Need_Beam(const Block_Beam_Facts& facts, Truth_Set truth) {
    return facts.Skipped() != Beam_Need::Any && Only(truth, Truth_Bit::Unset);
}
// ... whether the beam goes off on a line of its own before it, which
// both settings run: where its move needs the beam lit and a path may
// bring it lit and another not, so that no beam-on runs while the beam is
// on (as before any block, see Write_Beam_Switch); and the beam after that
// line, where the paths bring `arriving`.
inline bool Darkens_Before_Skipped_Line(const Block_Beam_Facts& facts, Beam_Set arriving) {
    return facts.Skipped() == Beam_Need::Lit && (arriving & (Beam_Bit::On | Beam_Bit::Unknown)) != 0 &&
           (arriving & ~Beam_Bit::On) != 0;
}
inline Beam_Set Beam_Before_Skipped_Line(const Block_Beam_Facts& facts, Beam_Set arriving) {
    return Darkens_Before_Skipped_Line(facts, arriving) ? Beam_Bit::Off : arriving;
}
// ... whether its own move takes the code, where the paths bring
// `arriving` to the line (after the line before it).
inline bool Switches_Skipped_Move(const Block_Beam_Facts& facts, Beam_Set arriving) {
    return Must_Switch(facts, facts.Skipped(), arriving);
}
// The beam after such a line where block skip is off and runs it, on a
// path that brings `arriving` before the line the builder may write before
// it.
Beam_Set Beam_After_Skipped_Run(const Block_Beam_Facts& facts, Beam_Set arriving);
// Writes the codes into the line `block` (its number and mark included,
// as the builder writes it): its own move's where `head`, normalized, the
// code before its first word that calls for it, else first after its mark;
// and those of its moves after its ";". `motion_in_force`: the motion
// word in force before the line. True where a code went in.
bool Write_Skipped_Switches(const Definition& d, const Block_Beam_Facts& facts, bool head,
                            const std::string* motion_in_force, std::string& block, std::string& scratch);
// The line `block` with every beam code taken out of its words after its
// mark, each block that held one normalized; its number and mark as they
// stand.
std::string Skipped_Line_Without_Codes(const Definition& d, std::string_view block);

// Whether the builder writes, into the blocks after the block's ";", the
// codes the editor's beam needs there (see Write_Tail_Switches): where no
// code of the program tells its beam, the block's own need being told, and
// one of them needs the beam otherwise.
inline bool Writes_Tail_Switches(const Block_Beam_Facts& facts, Beam_Need need, Truth_Set truth) {
    if (facts.Tail == 0 || !Only(truth, Truth_Bit::Unset)) return false;
    return need == Beam_Need::Lit ? facts.Tail_Darkens() : need == Beam_Need::Dark && facts.Tail_Lights();
}
// The beam after such a block's line, on a path that brings `after` past
// its block (lit or dark, as its need): a control that ends the block at
// the ";" runs the blocks after it, with the codes written there; one that
// takes the ";" for a comment does not. Both are paths.
Beam_Set Beam_After_Tail(const Block_Beam_Facts& facts, Beam_Set after);
// Writes into the blocks after the ";" of `block` the code each of them
// needs, in turn, where the beam the block before it leaves differs: the
// block leaves it lit or not (`lit`); `motion_in_force`, the motion word
// in force after the block. A block that gets one is written normalized,
// the code before its first word that calls for it, else first. True
// where a block got one.
bool Write_Tail_Switches(const Definition& d, std::string& block, const std::string* motion_in_force, bool lit,
                         std::string& scratch);
// Whether every beam code after the line's ";" (`tail`, as written) is
// one the builder writes there: one a block, at its head or right before
// the block's first motion word that calls for it, none that puts the beam
// off after a move; and one at least.
bool Tail_Codes_Are_Builders(const Definition& d, std::string_view tail);
// `tail` with its beam codes taken out, each block that held one
// normalized.
std::string Tail_Without_Codes(const Definition& d, std::string_view tail);

// The run and the beam after the start text, when it is written, from the
// run before it: by default the program's start; the job's leading lines a
// control reads before the start text (see Steps_Before_Start_Text) where
// they are written first. The start text can only begin the program (a
// program number there is the program's own), and its beam codes leave the
// beam as they say.
NC_Program_Run Program_Run_After_Start_Text(const Definition& d, NC_Program_Run run = {});

// What the builder writes about the beam at a block of these facts and this
// need, where the paths that pass the line before it bring `passing` and
// those that land on it (passing no line before it) bring `landing` (see
// Block_Setting): whether it switches, and then the beam line it writes
// before the block, or none; where a path landing on it needs the code, the
// code goes into `block` (rewriting it), the block's only beam code, and a
// path passing the line before that may arrive lit finds the beam put off
// on that line first. `landed_on`: a jump may land on the block; `runs_on`:
// it follows a block that ends the program only by words after its ";".
// The builder and the beam takeoff of a program read back both ask this,
// so that the takeoff takes a code off only where the builder writes that
// very code back at that very place.
struct Beam_Switch {
    bool Switched = false;
    const std::string* Line = nullptr;
    bool Into_Block = false;  // the code went into the block
};
Beam_Switch Write_Beam_Switch(const Definition& d, const Block_Beam_Facts& facts, Beam_Need need, Beam_Set passing,
                              Beam_Set landing, bool landed_on, bool runs_on, std::string& block,
                              std::string& scratch);
// What the editor gives a typed block that names no motion word of its
// own (`block`, ending the program as `end` tells) where the motion in
// force is `motion` (G00 to G03 of the table), where no code of the
// program tells its beam: a rapid dark, a feed lit (see Editor_Need). Read
// from its words: asked only where paths bring the block different
// motions.
Beam_Need Editor_Need_Under_Motion(const Definition& d, std::string_view block, Program_End_Kind end,
                                   int16_t motion);
// Whether a block's move is of the motion its own words name: a step drawn
// from its figure, or typed code that names its motion word.
bool Moves_By_Its_Own_Word(const Definition& d, const Block_Beam_Facts& facts, std::string_view block);
// Whether the paths landing on the block (`landing`) make the builder put
// its code for the block into the block: one of them needs it, and the
// block moves by a motion word of its own.
bool Lands_Needing_Code_In_Block(const Definition& d, const Block_Beam_Facts& facts, Beam_Need need,
                                 Beam_Set landing, std::string_view block);

// What the builder follows, at one block, of the program's truth in the
// order the blocks stand (see NC_Program_Run::Program and Written), once it
// has judged the block's beam where a path reaches it (`need`,
// `switched`; `arriving` 0 where none does): the line it writes before a
// block no path from the line before reaches, to give it the truth the job
// gives it where an edit brings it into the run, or none. `straight`,
// `through`: what the run from the line before and the paths through a body
// bring the block (see Block_Setting). In that order a call leaves the
// truth of a program that switches its own beam lost: only a path follows
// a call into its body. The builder and the beam takeoff both follow the
// truth so.
const std::string* Follow_Truth_In_Order(const Definition& d, const Block_Beam_Facts& facts, const Course_Line* line,
                                         Beam_Set straight, Beam_Set through, Beam_Set arriving, Beam_Need need,
                                         bool switched, bool runs_on, NC_Program_Run& run);

// What the builder does about the beam at one step's block, written as
// `block`: the beam line it writes before the block (the beam-on or beam-off
// code in force), or none, when it puts the code into the block instead
// (rewriting it: after the number that leads a block a path lands on, else
// before the first word that calls for it) or the block needs none. Comment
// and skippable blocks are left as they are, and so is a block that switches
// the beam itself and every block no path reaches. `run` follows the block
// on the run from top to bottom; `setting` holds what the other paths bring.
// A reader that takes the builder's beam codes off again asks this where
// the builder would put them back. Whether a code went into the block (at
// its head, before a word, after its ";" or after a "/" mark) is told
// beside the line: the builder writes such a block as it stands.
struct Block_Beam_Written {
    const std::string* Line = nullptr;
    bool Into_Block = false;
};
Block_Beam_Written Switch_Beam_For_Block(const Definition& d, const Laser_Data_Type& step, std::string& block,
                                         const Block_Setting& setting, NC_Program_Run& run, std::string& scratch);

// The beam line after the last step: off, unless no path reaches the end of
// the job (a line after the program's end never runs, and the block that
// ended it saw to the beam) or the beam is off already. `landing`: what the
// other paths bring there (see Block_Setting).
const std::string* Beam_Line_After_Job(const Definition& d, NC_Program_Run& run, Beam_Set landing = 0);

// Whether, after the line, the beam is what neither reading of it can tell
// whatever the program holds: every move under a modal call calls the
// macro, and beam codes (or a call) after the block's ";" run on one
// control and not on another. A call of the block's own leaves what its
// body leaves (see Block_Motion::Calls). A return or a word of no class
// loses the tool, not the beam.
bool Leaves_Beam_Unknown(const Definition& d, const NC_Line& line, const Block_Words& words);

// The program's beam at a block, as the reader's state before it tells.
inline Program_Beam Program_Beam_Of(const NC_Modal_State& state) {
    if (state.Beam_Known) return state.Now_BeamON ? Program_Beam::On : Program_Beam::Off;
    return state.Beam_Lost ? Program_Beam::Lost : Program_Beam::Unset;
}

// Whether the beam is off at a block by the program's own code, as `state`
// stands before it and the block's own codes switch it: a feed there is a
// motion the program makes with its beam off, no cut.
inline bool Beam_Off_By_Program(const NC_Modal_State& state, const Block_Beam_Codes& codes) {
    return codes.Found ? !codes.On : state.Beam_Known && !state.Now_BeamON;
}
// ... and whether it is on so: a move there is made with the beam on.
inline bool Beam_On_By_Program(const NC_Modal_State& state, const Block_Beam_Codes& codes) {
    return codes.Found ? codes.On : state.Beam_Known && state.Now_BeamON;
}

inline Block_Motion Motion_Of_Block(const Definition& d, const NC_Line& line, const Block_Words& words,
                                    const Block_Beam_Codes& codes, bool centre_absolute) {
    Block_Motion m;
    m.Codes = codes;
    // An R alone names no end: an arc back where it started moves nothing;
    // nor do an I and a J that name no centre: an arc of no radius
    // ("G02I0.J0.").
    const bool names_point = words.X.Given || words.Y.Given || Names_A_Centre(words, centre_absolute);
    m.Names_Point = names_point && !words.Names_Values;
    m.Moves = m.Names_Point || words.Tool_Lost;
    m.Beam_Unknown_After = (words.Foreign_Modes != 0 || line.Kind == NC_Line_Tail::Runs) &&
                           Leaves_Beam_Unknown(d, line, words);
    m.Calls = words.Calls;
    m.Tail_Moves = words.Tail_Moves;
    // The X and Y of a word of values name no move.
    m.Moves_Other_Axis = words.Names_Other_Axis && !words.Names_Values;
    m.Returns = words.Returns;
    return m;
}

}  // namespace marvok
