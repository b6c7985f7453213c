#include "engine/nc/nc_modal_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"
#include "common/sound/wave_sound.h"
#include "engine/nc/nc_word_classes.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

std::string Beam_Code_Text(const Definition& d, const std::string& material_text, int16_t fallback_index) {
    std::string code;
    if (material_text.empty()) {
        code = Code_Word(d.MCord_Table, fallback_index);
    } else if (d.UseGCordAndSubProgramNoWithBeamOnOff) {
        code = Code_Word(d.GCord_Table, d.G22_Index) + material_text;
    } else {
        code = material_text;
    }
    code = Cut_Space(code);
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return code;
}

}  // namespace

bool G92_Axis_Offset(double named, float tool_at, float& offset) {
    const double value = static_cast<double>(tool_at) - named;
    const float rounded = static_cast<float>(std::round(value * 1000.0) / 1000.0);
    if (!std::isfinite(rounded)) return false;
    offset = rounded;
    return true;
}

NC_Modal_State Start_NC_Modal_State(const Definition& d) {
    NC_Modal_State state;
    state.Agroup_Gcode = Code_Word(d.GCord_Table, d.Agroup_Gcode_Default_Index);
    state.Absolute_Value_Mode = d.Absolute_Value_Mode_Default_Index != d.G91_Index;
    state.Coordinate_Starting_Point = Coordinates_Type{};
    state.Now_BeamON = false;
    return state;
}

namespace {

// The table words one block's words are compared with: G00 to G03, G90,
// G91, G92.
struct Mode_Words {
    std::array<std::string_view, 7> Words;
    explicit Mode_Words(const Definition& d) {
        const int16_t indexes[7] = {d.G00_Index, d.G01_Index, d.G02_Index, d.G03_Index,
                                    d.G90_Index, d.G91_Index, d.G92_Index};
        for (std::size_t k = 0; k < Words.size(); ++k) Words[k] = Code_Word(d.GCord_Table, indexes[k]);
    }
};

void Apply_Word(const Mode_Words& table, std::string_view w, std::string& Agroup_Gcode,
                bool& check_of_Agroup_Gcode_is_needless, bool& Absolute_Value_Mode,
                bool& check_of_Absolute_Value_Mode_is_needless, bool& now_set_Coordinate_Starting_Point_flag) {
    // The table's own words are found by their text before any number is
    // read; a word written otherwise by its number.
    std::size_t named = table.Words.size();
    for (std::size_t k = 0; k < table.Words.size() && named == table.Words.size(); ++k)
        if (Same_Word(w, table.Words[k])) named = k;
    const bool g_word = w.size() >= 2 && (w[0] == 'G' || w[0] == 'g');
    for (std::size_t k = 0; g_word && k < table.Words.size() && named == table.Words.size(); ++k)
        if (Same_Code_Word(w, table.Words[k])) named = k;
    auto names = [&](std::size_t k) { return named == k; };
    for (std::size_t k = 0; k < 4; ++k) {
        if (!names(k)) continue;
        if (!check_of_Agroup_Gcode_is_needless) {
            // The table's own word, however the block wrote it.
            Agroup_Gcode = table.Words[k];
            check_of_Agroup_Gcode_is_needless = true;
        }
        return;
    }
    const bool absolute = names(4);
    if (absolute || names(5)) {
        if (!check_of_Absolute_Value_Mode_is_needless) {
            Absolute_Value_Mode = absolute;
            check_of_Absolute_Value_Mode_is_needless = true;
        }
        return;
    }
    if (names(6)) now_set_Coordinate_Starting_Point_flag = true;
}

}  // namespace

void Set_Modal_Information_from_A_GCode(const Definition& d, std::string_view w, std::string& Agroup_Gcode,
                                        bool& check_of_Agroup_Gcode_is_needless, bool& Absolute_Value_Mode,
                                        bool& check_of_Absolute_Value_Mode_is_needless,
                                        bool& now_set_Coordinate_Starting_Point_flag) {
    Apply_Word(Mode_Words(d), w, Agroup_Gcode, check_of_Agroup_Gcode_is_needless, Absolute_Value_Mode,
               check_of_Absolute_Value_Mode_is_needless, now_set_Coordinate_Starting_Point_flag);
}

namespace {

// The length of the word at the front of normalized text: its first
// character and every one up to the next that begins a word.
std::size_t Word_Length(std::string_view text) {
    std::size_t n = 1;
    while (n < text.size() && !Begins_A_Word(text[n])) ++n;
    return n;
}

// Two values alike (see Same_Value). Most that differ part at their first
// digit after the leading zeros, and are told so without reading either.
bool Values_Alike(std::string_view a, std::string_view b) {
    if (Same_Word(a, b)) return true;
    std::size_t i = 0, j = 0;
    while (i < a.size() && a[i] == '0') ++i;
    while (j < b.size() && b[j] == '0') ++j;
    if (i < a.size() && j < b.size() && a[i] != b[j]) return false;
    // Whole numbers: alike when their digits after the leading zeros are.
    auto digits = [](std::string_view v) {
        for (const char c : v)
            if (c < '0' || c > '9') return false;
        return !v.empty();
    };
    if (digits(a) && digits(b)) return Same_Word(a.substr(i), b.substr(j));
    return Same_Value(a, b);
}

// The code standing at the front of the text as the settings hold it, the
// way the builder writes it.
bool Code_As_Held_At(std::string_view code, std::string_view normalized) {
    return !code.empty() && Begins_With(normalized, code) &&
           (normalized.size() == code.size() || Begins_A_Word(normalized[code.size()]));
}

// The letter of a code's last word (its first character where no later
// one is a letter).
char Last_Letter(std::string_view code) {
    for (std::size_t k = code.size(); k-- > 1;)
        if (static_cast<unsigned char>(code[k] - 'A') < 26) return code[k];
    return code.empty() ? '\0' : code[0];
}

}  // namespace

std::size_t Beam_Code_Span(std::string_view code, std::string_view normalized) {
    if (Code_As_Held_At(code, normalized)) return code.size();
    std::string_view rest = normalized;
    bool first = true;
    // A ";" in the code's text ends its block.
    for (std::size_t c = 0; c < code.size() && code[c] != ';';) {
        const std::size_t length = Word_Length(code.substr(c));
        const std::string_view word = code.substr(c, length);
        c += length;
        // A comment between two of its words is no word.
        if (!first)
            while (!rest.empty() && rest.front() == '(') Next_Word(rest);
        first = false;
        if (rest.empty() || rest.front() != word.front()) return 0;
        const std::size_t n = Word_Length(rest);
        if (!Values_Alike(rest.substr(1, n - 1), word.substr(1))) return 0;
        rest.remove_prefix(n);
    }
    return first ? 0 : normalized.size() - rest.size();
}

bool Beam_Codes_May_Stand(const Definition& d, std::string_view normalized) {
    const std::string& on = d.BeamON_NC_Code;
    const std::string& off = d.BeamOFF_NC_Code;
    const char on_letter = Last_Letter(on), off_letter = Last_Letter(off);
    if (!on.empty() && normalized.find(on_letter) != std::string_view::npos) return true;
    return !off.empty() && off_letter != on_letter && normalized.find(off_letter) != std::string_view::npos;
}

const std::string* Take_Beam_Code_From_Front(const Definition& d, std::string_view& rest) {
    // Most codes in a block stand as the builder wrote them.
    for (const std::string* code : {&d.BeamON_NC_Code, &d.BeamOFF_NC_Code}) {
        if (!Code_As_Held_At(*code, rest)) continue;
        rest.remove_prefix(code->size());
        return code;
    }
    for (const std::string* code : {&d.BeamON_NC_Code, &d.BeamOFF_NC_Code}) {
        if (!Beam_Code_May_Begin(*code, rest)) continue;
        if (const std::size_t span = Beam_Code_Span(*code, rest)) {
            rest.remove_prefix(span);
            return code;
        }
    }
    return nullptr;
}

bool Take_Configured_Beam_Code(const Definition& d, std::string_view& rest) {
    const std::string codes[4] = {Beam_Code_Text(d, d.MetalBeamON, d.M86_Index),
                                  Beam_Code_Text(d, d.MetalBeamOFF, d.M87_Index),
                                  Beam_Code_Text(d, d.PlasticBeamON, d.M86_Index),
                                  Beam_Code_Text(d, d.PlasticBeamOFF, d.M87_Index)};
    for (const std::string& code : codes) {
        if (const std::size_t span = Beam_Code_Span(code, rest)) {
            rest.remove_prefix(span);
            return true;
        }
    }
    return false;
}

const std::string* Beam_Code_Filling(const Definition& d, std::string_view words) {
    if (words.empty()) return nullptr;
    for (const std::string* code : {&d.BeamON_NC_Code, &d.BeamOFF_NC_Code})
        if (!code->empty() && Beam_Code_Span(*code, words) == words.size()) return code;
    return nullptr;
}

const std::string* Beam_Code_Alone_By_Value(const Definition& d, std::string_view line) {
    const Normalized_Block normalized(line);
    if (normalized.Block_End() != line.size()) return nullptr;
    return Beam_Code_Filling(d, normalized.View());
}

void Set_Now_BeamON_from_A_Normalized_Block(const Definition& d, std::string_view block, bool& Now_BeamON,
                                            bool& check_of_BeamON_line_is_needless) {
    const std::string_view on = d.BeamON_NC_Code;
    const std::string_view off = d.BeamOFF_NC_Code;
    if (check_of_BeamON_line_is_needless) return;
    if (block.empty() || (on.empty() && off.empty())) return;
    // An empty code is never looked for: it would be "found" at every
    // position and decide the beam of every block.
    auto look_at = [&](std::string_view rest) {
        if (Beam_Code_May_Begin(on, rest) && Beam_Code_Span(on, rest)) {
            Now_BeamON = true;
            check_of_BeamON_line_is_needless = true;
        }
        if (Beam_Code_May_Begin(off, rest) && Beam_Code_Span(off, rest)) {
            Now_BeamON = false;
            check_of_BeamON_line_is_needless = true;
        }
    };
    // A code stands only where the letter of its last word does: most
    // blocks are told so at one look. A tape mark's text is no words.
    if (!Beam_Codes_May_Stand(d, block) || Tape_Mark_At(d, block) != std::string_view::npos) return;
    const char a = on.empty() ? off.front() : on.front();
    const char b = off.empty() ? on.front() : off.front();
    // Without a comment every letter begins a word: a code can only begin
    // where its first letter stands. Look there alone, in order, so that
    // the last code found still decides.
    if (Begins_A_Word(a) && Begins_A_Word(b) && block.find('(') == std::string_view::npos) {
        auto next = [&](std::size_t from) {
            const std::size_t at_a = block.find(a, from);
            return a == b ? at_a : std::min(at_a, block.find(b, from));
        };
        for (std::size_t at = next(0); at != std::string_view::npos; at = next(at + 1)) look_at(block.substr(at));
        return;
    }
    for (std::string_view rest = block; !rest.empty();) {
        const std::string_view at = rest;
        const std::string_view word = Next_Word(rest);
        if (!word.empty() && word.front() != '(') look_at(at);
    }
}

bool Turns_Beam_Off_After(const Definition& d, std::string_view normalized) {
    // Most blocks hold no M word: told at one look.
    if (normalized.find('M') == std::string_view::npos) return false;
    for (std::string_view rest = normalized; !rest.empty();)
        if (Turns_Beam_Off_After_Block(d, Next_Word(rest))) return true;
    return false;
}

void Set_Now_BeamON_from_A_Block(const Definition& d, std::string_view block, bool& Now_BeamON,
                                 bool& check_of_BeamON_line_is_needless) {
    if (check_of_BeamON_line_is_needless || (d.BeamON_NC_Code.empty() && d.BeamOFF_NC_Code.empty())) return;
    // Each block of the text, up to its ";": the last code found decides.
    bool found = false;
    for (std::string_view rest = block;;) {
        const Normalized_Block normalized(rest);
        bool found_here = false;
        Set_Now_BeamON_from_A_Normalized_Block(d, normalized.View(), Now_BeamON, found_here);
        found = found || found_here;
        if (normalized.Block_End() >= rest.size()) break;
        rest.remove_prefix(normalized.Block_End() + 1);
    }
    check_of_BeamON_line_is_needless = found;
}

void Set_Now_BeamON_from_A_GCode_String(const Definition& d, std::string_view block, bool& Now_BeamON,
                                        bool& check_of_BeamON_line_is_needless) {
    if (check_of_BeamON_line_is_needless || block.empty()) return;
    if (Reference_Text_Start(d, block)) return;
    // Only the block runs: what follows its ";" is read by no rule here.
    Set_Now_BeamON_from_A_Block(d, block.substr(0, NC_Block_End(block)), Now_BeamON, check_of_BeamON_line_is_needless);
}

void Set_NCCode_of_BeamONOFF(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Set_NCCode_of_BeamONOFF");
    const bool metal = s.Parent_Object && s.Parent_Object->Menu_Checked(Menu_Item::Process_Metal);
    d.BeamON_NC_Code = Beam_Code_Text(d, metal ? d.MetalBeamON : d.PlasticBeamON, d.M86_Index);
    d.BeamOFF_NC_Code = Beam_Code_Text(d, metal ? d.MetalBeamOFF : d.PlasticBeamOFF, d.M87_Index);
    if (d.BeamON_NC_Code != d.BeamOFF_NC_Code) return;
    Message_Box_Request box;
    box.Title = std::string(Message_Title_Head) + Beam_Codes_Equal_Title;
    box.Text = "ﾋﾞｰﾑONとﾋﾞｰﾑOFFが同じｺｰﾄﾞまたはｻﾌﾞﾌﾟﾛｸﾞﾗﾑで設定されています。\r\n\r\n訂正してください。";
    box.Icon = Message_Icon::Warning;
    box.Buttons = Message_Buttons::OK;
    if (s.Messages) s.Messages->Show(box);
    if (d.Parent_Object_Set_Flag && s.Parent_Object && s.Parent_Object->SoundOn && d.Button_Wave_SoundOn)
        WavePlay(d, s, d.Button_Wave_FileName, false);
}

}  // namespace marvok
