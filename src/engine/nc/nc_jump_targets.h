// The sequence numbers a program jumps to. A control finds the block a jump
// or a call of this program's blocks names (GOTO n, IF [...] GOTO n, M99 P
// n, M96 P n, M97 P n, M98 H n, M98 Q n) by the number that leads it, and
// stops with an alarm when no block holds it: a block whose number some
// jump names keeps that number through reading and saving, where every
// other block's number is dropped (the program builder numbers the lines
// anew, or not at all).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/definition.h"

namespace marvok {

struct Jump_Targets {
    // The numbers named, as their digits without leading zeros ("0" for
    // zero): N20 and N0020 are one number to a control.
    std::vector<std::string> Numbers;
    // A jump whose number is a variable or an expression (GOTO#1, M99P#5):
    // any block's number may be the one it lands on.
    bool Any_Number = false;

    bool Names(std::string_view digits) const;
};

// The digits of a number without its leading zeros ("0" for zero).
std::string_view Significant_Digits(std::string_view digits);

// Adds the numbers the jumps of one line name, in every block of it (after
// a ";" too), as the block reader reads its words (see Names_By); a jump
// inside a comment names nothing.
void Collect_Jump_Targets(const Definition& d, std::string_view line, Jump_Targets& targets);

// The digits of the sequence number that leads a block (after blanks), or
// the empty text when no number leads it.
std::string_view Leading_Sequence_Digits(const Definition& d, std::string_view block);

// Whether the program builder writes a number of its own before a line
// whose content begins with `first_character` (see Make_SequenceNo): with
// sequence numbers on, before every line but a comment or skippable one
// whose numbering is off.
inline bool Numbers_Line_Beginning(const Definition& d, std::string_view first_character) {
    if (first_character == d.ReferenceBlockWord) {
        if (!d.AddSequenceNoToReferenceBlock) return false;
    } else if (first_character == d.BlockDeleteWord) {
        if (!d.AddSequenceNoToBlockDelete) return false;
    }
    return d.WriteSequenceNo;
}

// Whether the line is a comment or skippable block (see
// Reference_Text_Start) behind a sequence number the program builder never
// writes there itself, as set: the number is the operator's own, kept
// through reading and saving ("N10(PART 1)"). The number of any other line
// may be the builder's, which a read drops so that the next save numbers
// the lines anew.
bool Holds_Own_Text_Line_Number(const Definition& d, std::string_view line);

// The text after the sequence number leading a line, where a read drops
// that number as it drops every block's. None where no number leads the
// line, or where a read keeps it: a comment or skippable line's own (see
// Holds_Own_Text_Line_Number), a number one of `targets` may name (see
// Keep_Jump_Target_Number; none where `targets` is null), and a tape
// mark's.
std::optional<std::string_view> Text_After_Dropped_Number(const Definition& d, const Jump_Targets* targets,
                                                          std::string_view line);
// A typed step's block led by a number that a read drops (see
// Text_After_Dropped_Number): the number taken off, as the step read back
// holds the block. False, and the block left, where a read keeps it.
bool Drop_Unnamed_Number(const Definition& d, const Jump_Targets& targets, std::string& block);

// A comment or skippable step read from `block`, which holds its own number
// (see Holds_Own_Text_Line_Number), becomes typed code holding the block
// with its number, as a jump's target does (see Keep_Jump_Target_Number);
// any other step is left as it is.
void Keep_Own_Text_Line_Number_Of(const Definition& d, std::string_view block, Laser_Data_Type& step);
// Asked of every step a program read gives: most are no comment, told at
// once.
inline void Keep_Own_Text_Line_Number(const Definition& d, std::string_view block, Laser_Data_Type& step) {
    if (step.ReferenceDirectInput) Keep_Own_Text_Line_Number_Of(d, block, step);
}

// The numbers the jumps of the job's typed steps name. Only a typed step
// can hold a number of its own, so a job none of whose typed steps does is
// not read for jumps.
Jump_Targets Job_Jump_Targets(const Definition& d);

// Whether a jump lands on the block: a jump names the number that leads it.
// A jump to a variable or an expression names no block this tells.
bool Is_Jump_Target(const Definition& d, const Jump_Targets& targets, std::string_view block);

// A step read from `block`, whose leading number a jump names, keeps the
// block with its number as typed code: a step drawn from it keeps its figure
// and is written as it was read; a comment or skippable block becomes typed
// code holding it (a comment step has no number of its own). Any other
// step is left as it is.
void Keep_Jump_Target_Number(const Definition& d, const Jump_Targets& targets, std::string_view block,
                             Laser_Data_Type& step);

}  // namespace marvok
