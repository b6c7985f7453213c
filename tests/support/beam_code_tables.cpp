/*
 * Selects one of three beam code tables in a Definition and fills expected program text with the
 * codes it holds. Both text helpers read those codes when called, so Use_Beam_Codes has to come
 * first.
 */
#include "support/beam_code_tables.h"

#include <utility>

#include "engine/nc/nc_modal_state.h"

namespace marvok::testing {

void Use_Beam_Codes(Definition& d, Services& s, Beam_Codes codes) {
    // Subprogram_Calls leaves the settings as they came, so d must still hold its built-in ones,
    // not those of another table.
    if (codes != Beam_Codes::Subprogram_Calls) {
        d.MetalBeamON = codes == Beam_Codes::M_Words ? "M103" : "M3";
        d.MetalBeamOFF = codes == Beam_Codes::M_Words ? "M104" : "M5";
        d.UseGCordAndSubProgramNoWithBeamOnOff = false;
    }
    Set_NCCode_of_BeamONOFF(d, s);
}

const char* Beam_Codes_Name(Beam_Codes codes) {
    return codes == Beam_Codes::Subprogram_Calls ? "calls" : codes == Beam_Codes::M_Words ? "m103_m104" : "m3_m5";
}

const char* Beam_Codes_Camel_Name(Beam_Codes codes) {
    return codes == Beam_Codes::Subprogram_Calls ? "BuiltInCalls"
           : codes == Beam_Codes::M_Words        ? "MWords"
                                                 : "TorchWords";
}

std::string With_Codes(const Definition& d, const std::vector<std::string>& lines) {
    std::string text;
    for (std::string line : lines) {
        // Each search restarts at the line's beginning, so a code must not contain its own mark or
        // the loop would never end. With M3 in force, "{ON}G1" becomes "M3G1".
        for (const auto& [mark, code] : {std::pair<std::string, std::string>{"{ON}", d.BeamON_NC_Code},
                                         std::pair<std::string, std::string>{"{OFF}", d.BeamOFF_NC_Code}})
            for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark))
                line.replace(at, mark.size(), code);
        text += line + "\r\n";
    }
    return text;
}

std::vector<std::string> Lines_With_Codes(const Definition& d, std::vector<std::string> lines) {
    for (std::string& line : lines) {
        // Only a whole line matches: "G1;ON;" stays unchanged.
        if (line == "ON;") line = d.BeamON_NC_Code + ";";
        if (line == "OFF;") line = d.BeamOFF_NC_Code + ";";
    }
    return lines;
}

}  // namespace marvok::testing
