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

bool Is_Origin_Cancel_Word(const Definition& d, std::string_view w) {
    const std::optional<G_Number> g92 = Read_G_Number(Code_Word(d.GCord_Table, d.G92_Index));
    return g92 && g92->Decimal < 0 && Is_G_Word(w, g92->Whole, 1);
}

bool Take_Beam_Code_From_Front(const Definition& d, std::string_view& rest) {
    for (const std::string* code : {&d.BeamON_NC_Code, &d.BeamOFF_NC_Code}) {
        if (code->empty() || !Begins_With(rest, *code)) continue;
        if (rest.size() > code->size() && !Begins_A_Word(rest[code->size()])) continue;
        rest.remove_prefix(code->size());
        return true;
    }
    return false;
}

bool Take_Configured_Beam_Code(const Definition& d, std::string_view& rest) {
    const std::string codes[4] = {Beam_Code_Text(d, d.MetalBeamON, d.M86_Index),
                                  Beam_Code_Text(d, d.MetalBeamOFF, d.M87_Index),
                                  Beam_Code_Text(d, d.PlasticBeamON, d.M86_Index),
                                  Beam_Code_Text(d, d.PlasticBeamOFF, d.M87_Index)};
    for (const std::string& code : codes) {
        if (code.empty() || !Begins_With(rest, code)) continue;
        if (rest.size() > code.size() && !Begins_A_Word(rest[code.size()])) continue;
        rest.remove_prefix(code.size());
        return true;
    }
    return false;
}

namespace {

// Set_Now_BeamON_from_A_GCode_String on a block known to be no comment or
// skippable block.
void Find_Beam_Codes(const Definition& d, std::string_view block, bool& Now_BeamON,
                     bool& check_of_BeamON_line_is_needless) {
    const std::string_view on = d.BeamON_NC_Code;
    const std::string_view off = d.BeamOFF_NC_Code;
    if (check_of_BeamON_line_is_needless) return;
    if (block.empty() || (on.empty() && off.empty())) return;
    // An empty code is never looked for: it would be "found" at every
    // position and decide the beam of every block.
    std::size_t shortest = std::max(on.size(), off.size());
    if (!on.empty()) shortest = std::min(shortest, on.size());
    if (!off.empty()) shortest = std::min(shortest, off.size());
    auto look_at = [&](std::string_view rest) {
        if (!on.empty() && rest.front() == on.front() && Begins_With(rest, on)) {
            Now_BeamON = true;
            check_of_BeamON_line_is_needless = true;
        }
        if (!off.empty() && rest.front() == off.front() && Begins_With(rest, off)) {
            Now_BeamON = false;
            check_of_BeamON_line_is_needless = true;
        }
    };
    // Without a comment to pass over, a code can only begin where its first
    // character stands: look there alone, in order, so that the last code
    // found still decides.
    if (block.find('(', 1) == std::string_view::npos) {
        const char a = on.empty() ? off.front() : on.front();
        const char b = off.empty() ? on.front() : off.front();
        auto next = [&](std::size_t from) {
            const std::size_t at_a = block.find(a, from);
            return a == b ? at_a : std::min(at_a, block.find(b, from));
        };
        for (std::size_t at = next(0); at != std::string_view::npos; at = next(at + 1)) look_at(block.substr(at));
        return;
    }
    std::string_view rest = block;
    while (rest.size() >= shortest) {
        look_at(rest);
        rest.remove_prefix(1);
        if (!rest.empty() && rest.front() == '(') {
            const std::size_t close = rest.find(')');
            rest.remove_prefix(close == std::string_view::npos ? rest.size() : close + 1);
        }
    }
}

}  // namespace

void Set_Now_BeamON_from_A_Block(const Definition& d, std::string_view block, bool& Now_BeamON,
                                 bool& check_of_BeamON_line_is_needless) {
    Find_Beam_Codes(d, block, Now_BeamON, check_of_BeamON_line_is_needless);
}

void Set_Now_BeamON_from_A_GCode_String(const Definition& d, std::string_view block, bool& Now_BeamON,
                                        bool& check_of_BeamON_line_is_needless) {
    if (check_of_BeamON_line_is_needless || block.empty()) return;
    if (Reference_Text_Start(d, block)) return;
    // Only the block runs: what follows its ";" is read by no rule here.
    Find_Beam_Codes(d, block.substr(0, NC_Block_End(block)), Now_BeamON, check_of_BeamON_line_is_needless);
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
