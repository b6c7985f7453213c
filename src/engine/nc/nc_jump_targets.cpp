#include "engine/nc/nc_jump_targets.h"

#include <algorithm>

#include "engine/nc/nc_text_step.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }
bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

std::string_view Leading_Digits(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && Is_Digit(text[n])) ++n;
    return text.substr(0, n);
}

void Add_Number(Jump_Targets& targets, std::string_view digits) {
    const std::string_view number = Significant_Digits(digits);
    auto& numbers = targets.Numbers;
    const auto at = std::lower_bound(numbers.begin(), numbers.end(), number);
    if (at == numbers.end() || *at != number) numbers.insert(at, std::string(number));
}

// The number after a jump word (the digits right after "GOTO", or a P):
// one that is not written as plain digits is worked out by the control.
void Add_Jump(Jump_Targets& targets, std::string_view after_word) {
    const std::string_view digits = Leading_Digits(after_word);
    if (!digits.empty()) Add_Number(targets, digits);
    else targets.Any_Number = true;
}

// GOTO n, alone or after an IF [...], anywhere outside a comment.
void Collect_Gotos(std::string_view normalized, Jump_Targets& targets) {
    for (std::size_t at = normalized.find("GOTO"); at != std::string_view::npos;
         at = normalized.find("GOTO", at + 4)) {
        if (Comment_Left_Open(normalized.substr(0, at))) continue;
        const std::string_view after = normalized.substr(at + 4);
        // "GOTO;" names nothing a control could find: it stops there.
        if (after.empty() || after[0] == ';') continue;
        Add_Jump(targets, after);
    }
}

// M99 P n: the main program goes on at the block numbered n, a sub-program
// goes back to it in its caller. M97 P n (Fanuc-compatible mills) calls the
// blocks from the one numbered n.
void Collect_M99_Return(std::string_view normalized, Jump_Targets& targets) {
    bool m99 = false;
    std::string_view p;
    bool p_found = false;
    for (std::string_view rest = normalized; !rest.empty();) {
        std::string_view w = Next_Word(rest);
        if (!w.empty() && w.back() == ';') w.remove_suffix(1);
        if (w.size() > 1 && w[0] == 'M') {
            const std::string_view digits = Leading_Digits(w.substr(1));
            const std::string_view m = Significant_Digits(digits);
            if (digits.size() == w.size() - 1 && (m == "99" || m == "97")) m99 = true;
        } else if (!p_found && !w.empty() && w[0] == 'P') {
            p = w.substr(1);
            p_found = true;
        }
    }
    if (m99 && p_found) Add_Jump(targets, p);
}

}  // namespace

bool Jump_Targets::Names(std::string_view digits) const {
    const std::string_view number = Significant_Digits(digits);
    return std::binary_search(Numbers.begin(), Numbers.end(), number);
}

std::string_view Significant_Digits(std::string_view digits) {
    std::size_t k = 0;
    while (k + 1 < digits.size() && digits[k] == '0') ++k;
    return digits.substr(k);
}

void Collect_Jump_Targets(std::string_view line, Jump_Targets& targets) {
    // Every jump holds a P (M99 P, M97 P) or a T (GOTO): most lines are
    // passed over unread.
    if (line.find_first_of("PpTt") == std::string_view::npos) return;
    // Every block of the line: a control that ends the block at a ";" runs
    // the words after it, a jump among them too.
    for (std::string_view rest = line;;) {
        const Normalized_Block normalized(rest);
        Collect_Gotos(normalized.View(), targets);
        Collect_M99_Return(normalized.View(), targets);
        if (normalized.Block_End() >= rest.size()) break;
        rest.remove_prefix(normalized.Block_End() + 1);
    }
}

std::string_view Leading_Sequence_Digits(const Definition& d, std::string_view block) {
    std::size_t k = 0;
    while (k < block.size() && Is_Blank(block[k])) ++k;
    if (k >= block.size()) return {};
    const char letter = block[k] >= 'a' && block[k] <= 'z' ? static_cast<char>(block[k] - 'a' + 'A') : block[k];
    if (!First_Char_Is(std::string_view(&letter, 1), d.SequenceNoWord)) return {};
    ++k;
    while (k < block.size() && Is_Blank(block[k])) ++k;
    return Leading_Digits(block.substr(k));
}

Jump_Targets Job_Jump_Targets(const Definition& d) {
    Jump_Targets targets;
    bool numbered = false;
    for (int16_t i = 1; i <= d.Laser_Data_Counter && !numbered; ++i) {
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        numbered = step.CodeDirectInput && !Leading_Sequence_Digits(d, step.CodeDirectStrings).empty();
    }
    if (!numbered) return targets;
    for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) {
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        if (step.CodeDirectInput) Collect_Jump_Targets(step.CodeDirectStrings, targets);
    }
    return targets;
}

bool Is_Jump_Target(const Definition& d, const Jump_Targets& targets, std::string_view block) {
    if (targets.Numbers.empty()) return false;
    const std::string_view digits = Leading_Sequence_Digits(d, block);
    return !digits.empty() && targets.Names(digits);
}

void Keep_Jump_Target_Number(const Definition& d, const Jump_Targets& targets, std::string_view block,
                             Laser_Data_Type& step) {
    if (targets.Numbers.empty() && !targets.Any_Number) return;
    // A beam line is the builder's own, and numbered as every line is.
    if (Is_Beam_Code_Step(d, step)) return;
    const Normalized_Block normalized(block);
    if (!targets.Any_Number && !Is_Jump_Target(d, targets, normalized.View())) return;
    if (Leading_Sequence_Digits(d, normalized.View()).empty()) return;
    if (step.ReferenceDirectInput) {
        step.ReferenceDirectInput = false;
        step.ReferenceDirectStrings.clear();
        step.Operation = step.Sub_Operation.Sub_Operation_Code = Op_Code_Direct;
    }
    step.CodeDirectInput = true;
    // What follows the block's ";" is kept as the reader keeps it.
    const NC_Line line = Read_NC_Line(block);
    const std::string_view tail = line.Kind != NC_Line_Tail::Nothing ? line.Tail : line.Tail.empty() ? "" : ";";
    step.CodeDirectStrings.assign(normalized.View()).append(tail);
}

}  // namespace marvok
