// The beam of each motion. A laser cuts where its beam is on, so the
// program builder switches the beam by what the job draws: a drawn cut is
// lit; every other block that moves (a drawn move, a return to the
// reference point, a call, a jump that moves, a motion the reader leaves
// undrawn, a feed the program made with its beam off) is dark; a block that
// moves nothing keeps the beam as it is. Every block that jumps is dark, so
// a jump lands dark; a block a jump lands on that moves and is no cut turns
// the beam off itself all the same (a jump after a ";" may land lit), and
// after one that moves nothing the beam is unknown, as it is after a line
// that may switch it where the builder cannot tell (a call, a beam code
// after the block's ";"). Where the beam is unknown the next block that
// moves switches it as it needs. The builder, the beam takeoff of a program
// read back, the reader's judgement of a feed and the scan back through a
// job for typed code all ask this file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "engine/nc/nc_block_words.h"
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

// What the builder knows of the beam where the program stands.
enum class Beam_State : uint8_t {
    Off_Unwritten,  // off, as at the program's start: no beam code stands in force
    Off,            // off by a code written
    On,
    Unknown,        // a jump may land here, or a line may have switched it
};

// Where the program's run stands as the builder writes it block by block.
// After a block that ends the program (M02, M30, a jump, a "%" after a
// block) no block runs in the order it stands: each is written as it stands,
// with no beam code put in or around it. The ending block itself gets its
// beam as any block does. So are the blocks of a program the program's own
// calls name, written before the program that runs (see Called_Programs):
// that program finds the beam as it was before them.
struct NC_Program_Run {
    bool Begun = false;  // a block has run: a "%" now ends the program
    bool Ended = false;
    // The block before ended the program only by words after its ";": the
    // beam goes off before the next, for a control that reads on.
    bool Ends_After_Line = false;
    Beam_State Beam = Beam_State::Off_Unwritten;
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

// The beam codes in force that the block of a line holds (up to its ";"),
// read by their words' values: the last one found decides.
struct Block_Beam_Codes {
    bool Found = false;
    bool On = false;
};
inline Block_Beam_Codes Beam_Codes_Of_Block(const Definition& d, std::string_view line_block) {
    Block_Beam_Codes codes;
    Set_Now_BeamON_from_A_Block(d, line_block, codes.On, codes.Found);
    return codes;
}
// The same for the block once normalized.
inline Block_Beam_Codes Beam_Codes_Of_Block(const Definition& d, const Normalized_Block& block) {
    Block_Beam_Codes codes;
    Set_Now_BeamON_from_A_Normalized_Block(d, block.View(), codes.On, codes.Found);
    return codes;
}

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
};
// Read from the block's words, the line for what follows its ";", and the
// block's own beam codes.
inline Block_Motion Motion_Of_Block(const Definition& d, const NC_Line& line, const Block_Words& words,
                                    const Block_Beam_Codes& codes);

// What the builder knows of a step's block beside its text.
struct Block_Setting {
    // The motion in force at the block is G01, G02 or G03.
    bool Feed_In_Force = false;
    // A jump of the job names the number that leads the block.
    bool Jump_Target = false;
    // What a typed block does, where a reading of it has told already;
    // otherwise the block is read for it.
    const Block_Motion* Motion = nullptr;
};

// The run and the beam before the first step: the start text, when it is
// written, can only begin the program (a program number there is the
// program's own), and its beam codes leave the beam as they say.
NC_Program_Run Program_Run_After_Start_Text(const Definition& d);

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
// a call may switch it, and beam codes (or a call) after the block's ";"
// run on one control and not on another.
bool Leaves_Beam_Unknown(const Definition& d, const NC_Line& line, const Block_Words& words);

// Whether the beam is off at a block by the program's own code, as `state`
// stands before it and the block's own codes switch it: a feed there is a
// motion the program makes with its beam off, no cut.
inline bool Beam_Off_By_Program(const NC_Modal_State& state, const Block_Beam_Codes& codes) {
    return codes.Found ? !codes.On : state.Beam_Known && !state.Now_BeamON;
}

inline Block_Motion Motion_Of_Block(const Definition& d, const NC_Line& line, const Block_Words& words,
                                    const Block_Beam_Codes& codes) {
    Block_Motion m;
    m.Codes = codes;
    const bool names_point =
        words.X.Given || words.Y.Given || words.I_Word.Given || words.J_Word.Given || words.R_Given;
    m.Moves = (names_point && !words.Names_Values) || words.Tool_Lost;
    m.Beam_Unknown_After = words.Tool_Lost || (line.Kind == NC_Line_Tail::Runs && Leaves_Beam_Unknown(d, line, words));
    return m;
}

}  // namespace marvok
