#include "engine/nc/nc_line_tail.h"

#include <string>

#include "common/numbers/number_texts.h"
#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

// The number written after position `at`, leading zeros aside, and how
// many digits it has.
int Number_After(std::string_view text, std::size_t at, std::size_t& digits) {
    while (at < text.size() && text[at] == '0') ++at;
    int value = 0;
    for (digits = 0; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits)
        if (digits < 6) value = value * 10 + (text[at] - '0');
    return value;
}

// The word a block that ends the program names for it: its program end,
// jump, branch or closing mark, else the statement or the words after its
// ";" the reader named.
std::string_view Ending_Word(const Block_Words& words) {
    for (int k = 0; k < words.Count; ++k) {
        const Block_Word& w = words.List[static_cast<std::size_t>(k)];
        if (w.Kind == Word_Kind::Program_End || w.Kind == Word_Kind::Jump_With_P ||
            w.Kind == Word_Kind::Branch_With_P || w.Kind == Word_Kind::Flow)
            return w.Text;
        // A tape mark is named by its "%" alone, whatever text it holds.
        if (w.Kind == Word_Kind::Percent) return w.Text.substr(0, 1);
        // The number of another program, unless a statement names the
        // block ("O100SUB").
        if (w.Kind == Word_Kind::Program_Number && At_Block_Head(words, w) && words.Changes_Reading.empty())
            return w.Text;
    }
    return words.Changes_Reading;
}

}  // namespace

bool May_End_Program(std::string_view normalized) {
    for (std::size_t k = 0; k < normalized.size(); ++k) {
        switch (normalized[k]) {
            case '%': case 'O': case 'E': case '[': case ':': return true;
            case 'M': {
                std::size_t digits = 0;
                const Word_Kind m = Class_Of_M_Number(Number_After(normalized, k + 1, digits)).Kind;
                if (m == Word_Kind::Program_End || m == Word_Kind::Jump_With_P || m == Word_Kind::Branch_With_P)
                    return true;
                break;
            }
            case 'G': {
                std::size_t digits = 0;
                Number_After(normalized, k + 1, digits);
                if (digits >= 3) return true;
                break;
            }
            default: break;
        }
    }
    return false;
}

Program_End_Kind Program_End_Of_Line(const Definition& d, std::string_view line_text, std::string_view normalized,
                                     Program_Progress& progress, std::string* word) {
    // Once a block has run and the program's body has begun, a block
    // without an ending word, and with nothing after a ";" that could hold
    // one, is passed over unread.
    const bool may_end = !(progress.Begun && progress.Body) || May_End_Program(normalized);
    if (!may_end && line_text.find(';') + 1 >= line_text.size()) return Program_End_Kind::None;
    const NC_Line line = Read_NC_Line(line_text);
    if (!may_end && line.Kind != NC_Line_Tail::Runs) return Program_End_Kind::None;
    // Whether a block begins or ends the program does not hang on the modes
    // in force.
    static const NC_Modal_State plain_state;
    const Block_Words words = Read_Block_Words(d, normalized, plain_state, progress, line, Block_Values::Modal);
    Follow_Progress(progress, words);
    const Program_End_Kind end = Program_End_Kind_Of(words);
    if (end != Program_End_Kind::None && word) *word = std::string(Ending_Word(words));
    return end;
}

Program_End_Kind Program_End_Kind_Of(const Block_Words& words) {
    if (words.Ends_Program) return Program_End_Kind::Ends;
    if (!words.Tail_Unfollowable) return Program_End_Kind::None;
    return words.Tail_Ends ? Program_End_Kind::Ends_After_Its_Block : Program_End_Kind::Unfollowable_Words_After;
}

bool Ends_The_Program(const Definition& d, std::string_view line_text, std::string_view normalized,
                      Program_Progress& progress, std::string* word) {
    return Program_End_Of_Line(d, line_text, normalized, progress, word) != Program_End_Kind::None;
}

Program_Progress Start_Text_Progress(const Definition& d, Program_Progress progress) {
    if (!d.Process_Start_Write_at_nc) return progress;
    std::string lines = d.Process_Start;
    std::string line;
    while (!(progress.Begun && progress.Body) && PullOut_TopOneLine(lines, line)) {
        if (line.empty() || Reference_Text_Start(d, line)) continue;
        const Normalized_Block normalized(line);
        Program_End_Of_Line(d, line, normalized.View(), progress);
    }
    return progress;
}

}  // namespace marvok
