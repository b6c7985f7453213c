#include "engine/nc/nc_jump_targets.h"

#include <algorithm>
#include <optional>

#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_text_step.h"
#include "engine/nc/nc_word_classes.h"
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

// The number after a jump word (the digits right after "GOTO", a P or an
// H): one that is not written as plain digits is worked out by the
// control.
void Add_Jump(Jump_Targets& targets, const Target_Named& target) {
    if (!target.Given) return;
    const std::string_view digits = Leading_Digits(target.Text);
    if (!digits.empty()) Add_Number(targets, digits);
    else targets.Any_Number = true;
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

void Collect_Jump_Targets(const Definition& d, std::string_view line, Jump_Targets& targets) {
    // Every jump word holds an M (M96 to M99) or a T (GOTO): most lines
    // are passed over unread.
    if (line.find_first_of("MmTt") == std::string_view::npos) return;
    // Where a jump goes does not hang on the modes in force.
    static const NC_Modal_State plain_state;
    // Every block of the line: a control that ends the block at a ";" runs
    // the words after it, a jump among them too.
    for (std::string_view rest = line;;) {
        const Normalized_Block normalized(rest);
        if (May_Name_A_Block(normalized.View())) {
            const Block_Words words =
                Read_Block_Words(d, normalized.View(), plain_state, Program_Under_Way, {}, Block_Values::Modal);
            // "GOTO" with nothing after it names nothing a control could
            // find: it stops there.
            For_Each_Goto(words, [&targets](const Target_Named& to) {
                if (!to.Text.empty()) Add_Jump(targets, to);
            });
            Add_Jump(targets, words.Block_Target);
        }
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
        if (step.CodeDirectInput) Collect_Jump_Targets(d, step.CodeDirectStrings, targets);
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
    const Normalized_Block normalized(block);
    // A jump to a number the control works out may land on any block; a
    // beam line keeps only a number a jump names, and is numbered as every
    // line is otherwise.
    const bool named = Is_Jump_Target(d, targets, normalized.View());
    if (!named && (!targets.Any_Number || Is_Beam_Code_Step(d, step))) return;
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

bool Holds_Own_Text_Line_Number(const Definition& d, std::string_view line) {
    if (Leading_Sequence_Digits(d, line).empty()) return false;
    const std::optional<std::size_t> mark = Reference_Text_Start(d, line);
    return mark && !Numbers_Line_Beginning(d, line.substr(*mark, 1));
}

std::optional<std::string_view> Text_After_Dropped_Number(const Definition& d, const Jump_Targets* targets,
                                                          std::string_view line) {
    const std::string_view digits = Leading_Sequence_Digits(d, line);
    if (digits.empty() || Holds_Own_Text_Line_Number(d, line)) return std::nullopt;
    if (targets && (targets->Any_Number || Is_Jump_Target(d, *targets, Normalized_Block(line).View())))
        return std::nullopt;
    const std::string_view rest = line.substr(static_cast<std::size_t>(digits.data() + digits.size() - line.data()));
    if (Tape_Line_Of(rest) == Tape_Line::Mark) return std::nullopt;
    return rest;
}

bool Drop_Unnamed_Number(const Definition& d, const Jump_Targets& targets, std::string& block) {
    const std::optional<std::string_view> rest = Text_After_Dropped_Number(d, &targets, block);
    if (!rest) return false;
    block.erase(0, block.size() - rest->size());
    return true;
}

void Keep_Own_Text_Line_Number_Of(const Definition& d, std::string_view block, Laser_Data_Type& step) {
    if (!step.ReferenceDirectInput || !Holds_Own_Text_Line_Number(d, block)) return;
    step.ReferenceDirectInput = false;
    step.ReferenceDirectStrings.clear();
    step.Operation = step.Sub_Operation.Sub_Operation_Code = Op_Code_Direct;
    step.CodeDirectInput = true;
    // As written, as the line of the start or end text it may come from is
    // written (see Typed_Code_Block): saved, it is the same line again.
    step.CodeDirectStrings.assign(block);
}

}  // namespace marvok
