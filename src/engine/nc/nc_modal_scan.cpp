#include "engine/nc/nc_modal_scan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"
#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_called_programs.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

// True when any of the three words occurs in the block as the word splitter
// sees it (upper case, blanks and tabs removed), found without building that
// text. An empty word always occurs.
bool Block_Holds_Any_Word(std::string_view block, const std::array<std::string_view, 3>& words) {
    auto blank = [](char c) { return Is_Passed_Over(c); };
    auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    // Whether the word's text starts at `at` (which holds its first letter).
    auto starts_at = [&](std::size_t at, std::string_view word) {
        std::size_t k = at + 1, j = 1;
        while (j < word.size() && k < block.size()) {
            if (blank(block[k])) {
                ++k;
            } else if (upper(block[k]) == word[j]) {
                ++k;
                ++j;
            } else {
                break;
            }
        }
        return j == word.size();
    };
    for (std::string_view word : words)
        if (word.empty()) return true;
    // Look only where a word's first letter stands, in either case.
    uint64_t looked[4] = {0, 0, 0, 0};  // a bit per character already looked for
    for (std::string_view word : words) {
        if (blank(word.front())) continue;  // never in the split text
        for (char c : {word.front(), lower(word.front())}) {
            const auto bit = static_cast<unsigned char>(c);
            if (looked[bit >> 6] & (uint64_t{1} << (bit & 63))) continue;
            looked[bit >> 6] |= uint64_t{1} << (bit & 63);
            for (std::size_t at = block.find(c); at != std::string_view::npos; at = block.find(c, at + 1))
                for (std::string_view w : words)
                    if (upper(c) == w.front() && starts_at(at, w)) return true;
        }
    }
    return false;
}

// The G90, G91 and G92 words of the table (G90.1, G91.1 and G92.1 share
// their numbers), read once for a whole scan: a block that holds none of
// them, in either case and with blanks anywhere, as the word splitter would
// find them, changes nothing but the motion and the beam. A table word that
// is no G word is looked for as text.
class Mode_Word_Filter {
public:
    explicit Mode_Word_Filter(const Definition& d) {
        for (int16_t index : {d.G90_Index, d.G91_Index, d.G92_Index}) {
            const std::string& word = Code_Word(d.GCord_Table, index);
            if (const std::optional<G_Number> number = Read_G_Number(word)) wholes_[counted_++] = number->Whole;
            else texts_[texted_++] = word;
        }
    }

    bool May_Hold(std::string_view block) const {
        for (int i = 0; i < texted_; ++i)
            if (Block_Holds_Any_Word(block, {texts_[i], texts_[i], texts_[i]})) return true;
        if (counted_ == 0) return false;
        auto blank = [](char c) { return Is_Passed_Over(c); };
        for (std::size_t at = 0; at < block.size(); ++at) {
            if (block[at] != 'G' && block[at] != 'g') continue;
            int whole = 0, digits = 0;
            for (std::size_t k = at + 1; k < block.size() && digits < 7; ++k) {
                if (blank(block[k])) continue;
                if (block[k] < '0' || block[k] > '9') break;
                whole = whole * 10 + (block[k] - '0');
                ++digits;
            }
            if (digits == 0) continue;
            for (int i = 0; i < counted_; ++i)
                if (wholes_[i] == whole) return true;
        }
        return false;
    }

private:
    int wholes_[3] = {0, 0, 0};
    int counted_ = 0;
    std::string_view texts_[3];
    int texted_ = 0;
};

// Set_Modal_Information_from_A_GCode_String, with the filter of a scan made
// once for all its blocks.
void Apply_Block(Definition& d, Services& s, std::string_view block, NC_Modal_State& state, NC_Modal_Found& found,
                 const Coordinates_Type& tool_at, const Mode_Word_Filter* filter) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Set_Modal_Information_from_A_GCode_String",
                      [&] { return "Gcode_strings = " + std::string(block); });
    const bool motion_on_entry = found.check_of_Agroup_Gcode_line_is_needless;
    // Once the motion word and the beam are known, only a G90, G91 or G92
    // word (or G92.1 and the like) can change anything, so a block that does
    // not even hold such a word is passed over, a comment block too: a full
    // job is scanned back for every step stored.
    const auto may_hold = [&] { return filter ? filter->May_Hold(block) : Mode_Word_Filter(d).May_Hold(block); };
    if (motion_on_entry && found.check_of_BeamON_line_is_needless && !may_hold()) return;
    if (Reference_Text_Start(d, block)) {
        trace.Exit();
        return;
    }
    // The block read once: its beam codes by their words' values, and its
    // words as the block reader reads them, applied as it applies them.
    const Normalized_Block normalized(block);
    // A block that turns the beam off after its motion leaves it off,
    // whatever codes it holds besides.
    if (!found.check_of_BeamON_line_is_needless && Turns_Beam_Off_After(d, normalized.View())) {
        state.Now_BeamON = false;
        found.check_of_BeamON_line_is_needless = true;
    }
    Set_Now_BeamON_from_A_Normalized_Block(d, normalized.View(), state.Now_BeamON,
                                           found.check_of_BeamON_line_is_needless);

    if (motion_on_entry && !may_hold()) return;
    const Block_Words words = Read_Block_Words(d, normalized.View(), state, Program_Under_Way, {}, Block_Values::Modal);
    Apply_Modal_Words(d, words, state, found, tool_at);
}

}  // namespace

void Set_Modal_Information_from_A_GCode_String(Definition& d, Services& s, std::string_view block,
                                               NC_Modal_State& state, NC_Modal_Found& found,
                                               const Coordinates_Type& tool_at) {
    Apply_Block(d, s, block, state, found, tool_at, nullptr);
}

void ComeBack_from_Point_Before_and_Set_Modal_Information(Definition& d, Services& s, int16_t point,
                                                           NC_Modal_State& state) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:ComeBack_from_Point_Before_and_Set_Modal_Information",
                      [&] { return "point = " + General_Number(point); });
    state = Start_NC_Modal_State(d);
    NC_Modal_Found found;
    const Mode_Word_Filter filter(d);
    const int last = std::clamp<int>(point, 0, Max_Laser_Data);
    // Programs that run only where they are called, written before the one
    // that runs, set none of its modes: the scan passes over them.
    const int called_end = last > 0 ? Last_Step_Of_Called_Programs(d) : 0;
    for (int i = last; i > called_end; --i) {
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        Apply_Block(d, s, step.CodeDirectStrings, state, found, step.End_mm, &filter);
        // The builder lights every drawn cut: the beam is on after it,
        // whatever code of the job stands before it.
        if (!found.check_of_BeamON_line_is_needless && Draws_A_Cut(step)) {
            state.Now_BeamON = true;
            found.check_of_BeamON_line_is_needless = true;
        }
        if (found.All()) {
            state.Beam_Known = true;
            return;
        }
    }
    state.Beam_Known = found.check_of_BeamON_line_is_needless;
    // The start text's modes hold in the program that runs: it is written
    // before it, after the programs the calls name that stand first.
    if (!d.Process_Start_Write_at_nc) return;
    std::string lines = d.Process_Start;
    std::string line;
    while (PullOut_TopOneLine(lines, line)) {
        Set_Modal_Information_from_A_GCode_String(d, s, line, state, found, Coordinates_Type{});
        if (found.All()) break;
    }
    state.Beam_Known = found.check_of_BeamON_line_is_needless;
}

}  // namespace marvok
