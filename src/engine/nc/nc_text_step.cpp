#include "engine/nc/nc_text_step.h"

#include <cctype>

#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

// The reference block: the comment mark in front unless the text already
// has it, and ")" behind when the mark is "(" and the comment is still open
// (a ")" after a closed comment would be a character the controller
// refuses). A skippable block is kept.
// A text read from a program holds the ";" that ended its block: it is the
// one the block gets again, so that the block stays as it was however often
// the program is read and saved.
std::string Reference_Block(const Definition& d, std::string_view text) {
    std::string t(text);
    if (!t.empty() && t.back() == ';') t.pop_back();
    if (First_Char_Is(t, d.BlockDeleteWord)) return t;
    if (!First_Char_Is(t, d.ReferenceBlockWord)) t = d.ReferenceBlockWord + t;
    if (d.ReferenceBlockWord == "(" && Comment_Left_Open(t)) t += ')';
    return t;
}

// Whether a block holds a beam code as the builder writes one into a
// block: the code as the settings hold it, before another word.
bool Holds_Written_Beam_Code(const Definition& d, std::string_view block) {
    for (const std::string* code : {&d.BeamON_NC_Code, &d.BeamOFF_NC_Code}) {
        if (code->empty()) continue;
        for (std::size_t at = block.find(*code); at != std::string_view::npos; at = block.find(*code, at + 1)) {
            const std::size_t next = at + code->size();
            if (next < block.size() && std::isalpha(static_cast<unsigned char>(block[next]))) return true;
        }
    }
    return false;
}

}  // namespace

bool Is_Beam_Code_Step(const Definition& d, const Laser_Data_Type& step) {
    return step.CodeDirectInput && Beam_Code_Alone(d, step.CodeDirectStrings);
}

void Text_Step_Block(const Definition& d, const Laser_Data_Type& step, std::string& block) {
    if (step.CodeDirectInput) {
        Typed_Code_Block(d, step.CodeDirectStrings, block);
    } else {
        block.clear();
        Append_Reference_Text_Block(d, step.ReferenceDirectStrings, block);
    }
}

void Typed_Code_Block(const Definition& d, std::string_view text, std::string& block) {
    block.assign(text);
    if (block.find(';') + 1 < block.size()) {
        // A comment or words after the block's ";" end the line as
        // written; blanks after its last ";" are dropped.
        const NC_Line line = Read_NC_Line(block);
        if (line.Kind != NC_Line_Tail::Nothing) return;
        if (!line.Tail.empty())
            while (Is_Passed_Over(block.back())) block.pop_back();
    }
    if (!block.empty() && block.back() == ';') block.pop_back();
    // A beam line read back is written as the program builder writes one;
    // so is a block the builder wrote a beam code into, which it ends with
    // no ";" (see Switch in the beam rule): read back where the read keeps
    // the code, it is written again as it was first.
    else if (Beam_Code_Alone(d, text) || Holds_Written_Beam_Code(d, block)) return;
    block += ';';
}

void Append_Reference_Text_Block(const Definition& d, std::string_view text, std::string& block) {
    block += Reference_Block(d, text);
    block += ';';
}

}  // namespace marvok
