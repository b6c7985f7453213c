// Where the program the job is written as ends, as its reader takes it. No
// run reaches a block past the program's end, and the program read back
// leaves a step there undrawn: the palette stores no step past it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "common/ports/palette_services.h"
#include "common/ports/services.h"
#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_called_programs.h"

namespace marvok {

// The program from its start up to a step.
struct Program_Course {
    // How far the program has run before the point: once a block has, a
    // "%" there closes the program; once its body has begun, a program
    // number line does.
    Program_Progress Progress;
    // The first step whose block ends the program, and the word that ends it
    // there; 0 and empty when none does.
    int16_t Ended_At = 0;
    std::string Ending_Word;
    // Before any block has run, the point stands in a program the
    // program's own calls name, which runs only where it is called (see
    // Called_Programs): the step that begins it, and its number.
    bool In_Called_Program = false;
    int16_t Called_At = 0;
    std::string Called_Number;
};

// Steps 1 to `last`, each block judged by the reader's words, and the start
// text when it is written (which can only begin the program) where the
// builder writes it: after the job's leading lines a control reads first
// (see Steps_Before_Start_Text), or at the point where those reach past
// it, before what comes there. `calls` are the programs the program's calls
// name; the job's own when null.
Program_Course Program_Course_Up_To(const Definition& d, int16_t last, const Called_Programs* calls = nullptr);

// The word with which the block ends the program (M02, M30, a "%" once the
// program has begun, M99 with P, a branch, the number of another program
// once the program's body has begun), judged as the reader judges it;
// empty when the block does not end it. A comment or skippable block ends
// nothing. `progress` is how far the program ran before the block, and
// becomes how far it has run after it.
std::string Program_End_Word(const Definition& d, std::string_view block, Program_Progress& progress);

// The refusal of a step after whose word the reader no longer knows where
// the tool stands, in the words of the value refusals.
std::string Unfollowed_Move_Text(std::string_view word);

// Why steps stored after step `before` would stand past the program's
// end: a step up to `before` ends the program, or one of the new steps
// ends it while steps go on after it: later new steps, or the job's steps
// when `steps_follow`. Steps stored within a program the program's own
// calls name, before the program that runs, would run nowhere they stand
// either: the number that begins that program is then named. The new steps
// are the typed code `typed` (empty for any other operation) or the steps
// of a job file, `inserted`. Told in the
// words of the value refusals; typed code that ends the drawing only by
// words after its ";" the reader cannot follow is told as a move it cannot
// follow (see Unfollowed_Move_Text). When one of `inserted` ends the
// program, `ending_step`, when given, becomes its number among them (from
// 1); else 0.
std::optional<std::string> Program_End_Fault(const Definition& d, int16_t before, bool steps_follow,
                                             std::string_view typed,
                                             std::span<const Laser_Data_Type> inserted = {},
                                             std::size_t* ending_step = nullptr);

// The refusal of new steps of `operation` (-1 for the steps of a job file,
// `inserted` once they are read from the file `inserted_from`) stored after
// step `before`, when Program_End_Fault finds one. The box of the value
// refusals names the fault and where it comes from: the palette's box that
// holds it (the typed code's or reference text's, else the first shown
// row), or for a job file the file's step that ends the program, else the
// row showing where the file goes. That row, or the box, takes the focus.
// The typed code is the palette's. True when refused.
bool Refuse_Steps_Past_Program_End(Definition& d, Services& s, Numerical_Input_Services& palette,
                                   int16_t operation, int16_t before, bool steps_follow,
                                   std::span<const Laser_Data_Type> inserted = {},
                                   std::string_view inserted_from = {});

}  // namespace marvok
