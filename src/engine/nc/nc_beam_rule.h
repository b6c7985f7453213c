// The beam of each motion. A laser cuts where its beam is on, and a job has
// two truths. Where the job draws, the drawing is the truth: a drawn cut is
// lit, a drawn move is dark. Where it does not draw (typed code the reader
// cannot place: a rotated, scaled, shifted or inch part, a word of no class,
// a Z move, a called body, a jump's target, the blocks after a call or a
// tail code), the program is the truth, on every path a control takes: the
// run from top to bottom, each jump, each call and its return, both
// readings of ';'. The builder writes a beam code only where the next motion
// would otherwise run with another beam than its truth, never a second
// beam-on while the beam is on, and nothing before a block whose beam the
// program leaves unknown (after a call whose body the job does not hold, a
// beam code after a ";"). The rules that force a state (a rapid or a return
// dark, a block that ends the program dark, a feed lit) serve only the
// editor's own steps and typed code whose beam no code of the program
// tells. A code a drawn step needs where a jump may land stands on a line
// of its own before the block, so that the jump lands with the beam the
// program gives it; after the program's end every block is written as it
// stands. A block that moves nothing needs no switching. The builder, the
// beam takeoff of a program read back, the reader's judgement of a feed and
// the scan back through a job for typed code all ask this file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_call_beams.h"
#include "engine/nc/nc_called_programs.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_words.h"

namespace marvok {

// Whether the step is drawn as a cut: a circle, a circle cut, or a straight
// cut or an arc of a step, or of typed code that moves the tool (typed code
// keeps the operation in force even where it moves nothing).
inline bool Draws_A_Cut(const Laser_Data_Type& step) {
    if (step.ReferenceDirectInput) return false;
    switch (step.Operation) {
        case Op_Circle:
        case Op_Circle_Cut: return true;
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

// What the builder knows of the beam where the program stands.
enum class Beam_State : uint8_t {
    Off_Unwritten,  // off, as at the program's start: no beam code stands in force
    Off,            // off by a code written
    On,
    Unknown,        // a jump may land here, or a line may have switched it
};

// The beam the program gives a block the job does not draw, as far as the
// program's own beam codes, the cuts drawn before it and its calls tell.
enum class Program_Beam : uint8_t {
    Unset,  // nothing has switched it yet: typed code keeps what its words call for
    On,
    Off,
    Lost,   // a call or a beam code after a ";" may have switched it: the block keeps what the program gives it
};

// Where the program's run stands as the builder writes it block by block.
// After a block that ends the program (M02, M30, a jump, a "%" after a
// block) no block runs in the order it stands: each is written as it stands,
// with no beam code put in or around it. The ending block itself gets its
// beam as any block does. So are the blocks of a program the program's own
// calls name, written before the program that runs (see Called_Programs):
// that program finds the beam as it was before them.
struct NC_Program_Run {
    // How far the program has run: once a block has, a "%" ends it; once
    // its body has begun, a program number line does.
    Program_Progress Progress;
    bool Ended = false;
    // The block before ended the program only by words after its ";": the
    // beam goes off before the next, for a control that reads on.
    bool Ends_After_Line = false;
    Beam_State Beam = Beam_State::Off_Unwritten;
    // The beam the program itself gives the blocks the job does not draw,
    // and whether a beam code of the program's (or a called body's) set it,
    // rather than a cut drawn before.
    Program_Beam Program = Program_Beam::Unset;
    bool Program_By_Code = false;
    // What the calls of the job leave of the beam (where the job holds their
    // bodies); every call leaves it unknown where it is null.
    const Call_Body_Beams* Bodies = nullptr;
    // The beam the block just followed was given, or found where the
    // builder switches nothing for it: the takeoff holds this against the
    // program read.
    Beam_State Beam_At_Block = Beam_State::Off_Unwritten;
    // The programs the program's own calls name; none where it is null.
    const Called_Programs* Calls = nullptr;
    // The block stands in a program a call names, before the program that
    // runs; the beam where that program's lines began.
    bool In_Called_Program = false;
    Beam_State Beam_Before_Called = Beam_State::Off_Unwritten;
    bool Beam_May_Be_On() const { return Beam == Beam_State::On || Beam == Beam_State::Unknown; }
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
    // Its own words call a program whose body the program may hold (see
    // Block_Words::Called_Program): after it the beam is what that body
    // leaves. -1 where the block makes no such call.
    int32_t Called_Program = -1;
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
    // A jump of the job names the number that leads the block.
    bool Jump_Target = false;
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
};

// The run and the beam after the start text, when it is written, from the
// run before it: by default the program's start; the job's leading lines a
// control reads before the start text (see Steps_Before_Start_Text) where
// they are written first. The start text can only begin the program (a
// program number there is the program's own), and its beam codes leave the
// beam as they say.
NC_Program_Run Program_Run_After_Start_Text(const Definition& d, NC_Program_Run run = {});

// What the builder does about the beam at one step's block, written as
// `block`: the beam line it writes before the block (the beam-on or beam-off
// code in force), or none, when it puts the code into the block instead
// (rewriting it: after the number that leads a block a jump lands on, else
// before the first word that calls for it) or the block needs none. Comment
// and skippable blocks are left as they are, and so is a block that switches
// the beam itself and every block after the program's end. `run` follows
// the block. A reader that takes the builder's beam codes off again asks
// this where the builder would put them back.
const std::string* Switch_Beam_For_Block(const Definition& d, const Laser_Data_Type& step, std::string& block,
                                         const Block_Setting& setting, NC_Program_Run& run, std::string& scratch);

// The beam line after the last step: off, unless the job ended the program
// (a line after its end never runs, and the block that ended it saw to the
// beam) or the beam is off already.
const std::string* Beam_Line_After_Job(const Definition& d, NC_Program_Run& run);

// Whether, after the line, the beam is what neither reading of it can tell:
// a call may switch it (unless its body is looked up: see
// Block_Motion::Called_Program), so may every move under a modal call, and
// beam codes (or a call) after the block's ";" run on one control and not
// on another. A return or a word of no class loses the tool, not the beam.
bool Leaves_Beam_Unknown(const Definition& d, const NC_Line& line, const Block_Words& words);

// The program's beam after a block that calls, from what the body the call
// names leaves of it.
Program_Beam Program_Beam_After_Call(const Block_Motion& motion, const Call_Body_Beams* bodies,
                                     Program_Beam before);

// The program's beam at a block, as the reader's state before it tells.
inline Program_Beam Program_Beam_Of(const NC_Modal_State& state) {
    if (state.Beam_Known) return state.Now_BeamON ? Program_Beam::On : Program_Beam::Off;
    return state.Beam_Lost ? Program_Beam::Lost : Program_Beam::Unset;
}

// Whether a program's text switches its own beam: a line of it holds a beam
// code in force, in its block or after its ";". Such a program starts with
// its beam off.
bool Program_Switches_Its_Beam(const Definition& d, std::string_view text);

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
    m.Beam_Unknown_After = (words.Calls || words.Foreign_Modes != 0 || line.Kind == NC_Line_Tail::Runs) &&
                           Leaves_Beam_Unknown(d, line, words);
    m.Called_Program = words.Calls ? words.Called_Program : -1;
    m.Tail_Moves = words.Tail_Moves;
    // The X and Y of a word of values name no move.
    m.Moves_Other_Axis = words.Names_Other_Axis && !words.Names_Values;
    m.Returns = words.Returns;
    return m;
}

}  // namespace marvok
