#include "engine/nc/nc_call_beams.h"

#include <string>

#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_called_programs.h"
#include "engine/nc/nc_program_lines.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

// The number of a program-number line, leading zeros aside; -1 for any
// other line.
int32_t Program_Number_Of(const Definition& d, std::string_view normalized) {
    const std::string_view digits = Program_Number_Digits(d, normalized);
    if (digits.empty() || digits.size() > 9) return -1;
    int32_t number = 0;
    for (const char c : digits) number = number * 10 + (c - '0');
    return number;
}

// Whether a word of the block ends a body: M99, or the program's end.
bool Ends_Body(const Block_Words& words) {
    for (int k = 0; k < words.Count; ++k) {
        const Word_Kind kind = words.List[static_cast<std::size_t>(k)].Kind;
        if (kind == Word_Kind::Jump_With_P || kind == Word_Kind::Program_End) return true;
    }
    return false;
}

// Follows one line of a body: the beam its codes leave in `beam`. False
// where the body ends with the line, or its beam can no longer be told.
bool Follow_Body_Line(const Definition& d, std::string_view text, Body_Beam& beam) {
    if (text.empty() || Reference_Text_Start(d, text)) return true;
    const Normalized_Block normalized(text);
    const NC_Line line = Read_NC_Line(text, normalized.Block_End());
    static const NC_Modal_State plain_state;
    const Block_Words words = Read_Block_Words(d, normalized.View(), plain_state, Program_Under_Way, line, Block_Values::Modal);
    const bool tail_codes = line.Kind == NC_Line_Tail::Runs && Beam_Codes_Of_Block(d, line.Tail).Found;
    if (words.Calls || words.Tail_Calls || tail_codes) {
        beam = Body_Beam::Unknown;
        return false;
    }
    const Block_Beam_Codes codes = Beam_Codes_Of_Block(d, line.Block);
    if (codes.Found) beam = codes.On ? Body_Beam::On : Body_Beam::Off;
    return !Ends_Body(words);
}

}  // namespace

Call_Body_Beams Call_Body_Beams::Of_Text(const Definition& d, std::string_view text) {
    Call_Body_Beams bodies;
    bodies.d_ = &d;
    bodies.text_ = text;
    return bodies;
}

Call_Body_Beams Call_Body_Beams::Of_Job(const Definition& d) {
    Call_Body_Beams bodies;
    bodies.d_ = &d;
    bodies.job_ = true;
    return bodies;
}

template <typename Each_Line>
void Call_Body_Beams::For_Each_Line(Each_Line each) const {
    if (For_Each_Text_Line(text_, each) && job_) For_Each_Job_Line(*d_, each);
}

Body_Beam Call_Body_Beams::Find(int32_t number) const {
    if (!d_) return Body_Beam::Unknown;
    const Definition& d = *d_;
    bool inside = false, found = false;
    Body_Beam beam = Body_Beam::Unchanged;
    For_Each_Line([&](std::string_view line) {
        if (!inside) {
            inside = Program_Number_Of(d, Normalized_Block(line).View()) == number;
            found = inside;
            return true;
        }
        // Another program's number ends the body before its line.
        if (Program_Number_Of(d, Normalized_Block(line).View()) >= 0) return false;
        return Follow_Body_Line(d, line, beam);
    });
    return found ? beam : Body_Beam::Unknown;
}

Body_Beam Call_Body_Beams::After_Call(int32_t number) const {
    if (number < 0) return Body_Beam::Unknown;
    for (const auto& [program, beam] : found_)
        if (program == number) return beam;
    const Body_Beam beam = Find(number);
    found_.emplace_back(number, beam);
    return beam;
}

}  // namespace marvok
