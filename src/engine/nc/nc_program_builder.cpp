#include "engine/nc/nc_program_builder.h"

#include <charconv>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_texts.h"
#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

// The first character of the text once its blanks are removed.
std::string_view First_Non_Blank(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!Is_Blank(text[i])) return text.substr(i, 1);
    return {};
}

// Appends one line: an empty text takes the line as it is (so an empty first
// line leaves it empty), otherwise CR LF and the line. Blanks are removed,
// but for those of a comment, which is the operator's own text.
void Append_Line(std::string& text, std::string_view number, std::string_view content) {
    if (!text.empty()) text += "\r\n";
    text += number;
    Append_Cut_Space_Outside_Comments(text, content);
}

class Program_Writer {
public:
    Program_Writer(const Definition& d, std::string& text) : d_(d), text_(text) {}

    void Line(std::string_view first_character, std::string_view content) {
        Append_Line(text_, Make_SequenceNo(d_, counter_, first_character), content);
    }
    void Beam_Line(const std::string& code) { Line(code.substr(0, 1), code); }

private:
    const Definition& d_;
    std::string& text_;
    int counter_ = 0;
};

bool Is_Beam_On_Word(const Definition& d, std::string_view w) {
    const auto& g = d.GCord_Table;
    return Same_Code_Word(w, Code_Word(g, d.G01_Index)) || Same_Code_Word(w, Code_Word(g, d.G02_Index)) ||
           Same_Code_Word(w, Code_Word(g, d.G03_Index)) || Same_Code_Word(w, Code_Word(g, d.G12_Index)) ||
           Same_Code_Word(w, Code_Word(g, d.G13_Index));
}

// Puts the beam codes in front of the words that need them, when the first
// word of the block did not call for a beam line of its own. The rebuilt
// block is the words as the splitter gives them. False when no code went in.
bool Put_Beam_Codes_Into_Block(const Definition& d, std::string_view normalized, bool& beam_on,
                               std::string& rebuilt) {
    const std::string& g00 = Code_Word(d.GCord_Table, d.G00_Index);
    // The beam changes only where a code goes in: most blocks need none,
    // and are found so before anything is built.
    bool needed = false;
    for (std::string_view rest = normalized; !rest.empty() && !needed;) {
        const std::string_view w = Next_Word(rest);
        needed = beam_on ? Same_Code_Word(w, g00) : Is_Beam_On_Word(d, w);
    }
    if (!needed) return false;
    std::string_view rest = normalized;
    rebuilt.clear();
    while (!rest.empty()) {
        const std::string_view w = Next_Word(rest);
        if (beam_on && Same_Code_Word(w, g00)) {
            rebuilt += d.BeamOFF_NC_Code;
            beam_on = false;
        } else if (!beam_on && Is_Beam_On_Word(d, w)) {
            rebuilt += d.BeamON_NC_Code;
            beam_on = true;
        }
        rebuilt += w;
    }
    return true;
}

}  // namespace

std::string Make_SequenceNo(const Definition& d, int& sequence_counter, std::string_view first_character) {
    if (first_character == d.ReferenceBlockWord) {
        if (!d.AddSequenceNoToReferenceBlock) return {};
    } else if (first_character == d.BlockDeleteWord) {
        if (!d.AddSequenceNoToBlockDelete) return {};
    }
    if (!d.WriteSequenceNo) return {};
    ++sequence_counter;
    char digits[16];
    const auto r = std::to_chars(digits, digits + sizeof digits, sequence_counter);
    const std::size_t length = static_cast<std::size_t>(r.ptr - digits);
    std::string number = d.SequenceNoWord;
    if (d.SequenceNoPlace > 0 && length < static_cast<std::size_t>(d.SequenceNoPlace))
        number.append(static_cast<std::size_t>(d.SequenceNoPlace) - length, '0');
    number.append(digits, length);
    return number;
}

const std::string* Switch_Beam_For_Block(const Definition& d, std::string& block, bool& beam_on,
                                         std::string& scratch) {
    // A comment or skippable block runs with the beam as it is, or not at
    // all: a code put into it would switch the beam for a move the program
    // makes without it, and grow at every read and save.
    if (Reference_Text_Start(d, block)) return nullptr;
    const Normalized_Block normalized(block);
    std::string_view rest = normalized.View();
    std::string_view w = Next_Word(rest);
    if (Same_Code_Word(w, Code_Word(d.GCord_Table, d.G09_Index))) w = Next_Word(rest);
    if (beam_on && Same_Code_Word(w, Code_Word(d.GCord_Table, d.G00_Index))) {
        beam_on = false;
        return &d.BeamOFF_NC_Code;
    }
    if (!beam_on && Is_Beam_On_Word(d, w)) {
        beam_on = true;
        return &d.BeamON_NC_Code;
    }
    if (Put_Beam_Codes_Into_Block(d, normalized.View(), beam_on, scratch)) block.swap(scratch);
    return nullptr;
}

NC_Program Build_NC_Program(Definition& d, Services& s) {
    NC_Program program;
    std::string& text = program.Text;
    text.reserve(static_cast<std::size_t>(d.Laser_Data_Counter) * 40 + d.Process_Start.size() +
                 d.Process_End.size() + 64);
    Program_Writer out(d, text);

    NC_Modal_State state;
    ComeBack_from_Point_Before_and_Set_Modal_Information(d, s, 0, state);

    std::string line;
    if (d.Process_Start_Write_at_nc) {
        std::string lines = d.Process_Start;
        while (PullOut_TopOneLine(lines, line)) out.Line(First_Non_Blank(line), line);
    }

    // Where the machine stands, followed through every block written.
    NC_Writing_Track machine;
    std::string block, rebuilt;
    for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) {
        if (!Convert_for_Laser_Data_into_A_GCode(d, s, i, block, state, &machine)) {
            program.Converted = false;
            program.Failed_Step = i;
            break;
        }
        if (const std::string* beam_line = Switch_Beam_For_Block(d, block, state.Now_BeamON, rebuilt))
            out.Beam_Line(*beam_line);
        out.Line(First_Non_Blank(block), block);
    }

    if (state.Now_BeamON) {
        state.Now_BeamON = false;
        out.Beam_Line(d.BeamOFF_NC_Code);
    }

    if (program.Converted && d.Process_End_Write_at_nc) {
        // The end text is run where the last step leaves the tool.
        const Coordinates_Type tool_at =
            d.Laser_Data_Counter > 0 ? d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Counter)].End_mm
                                     : Coordinates_Type{};
        std::string lines = d.Process_End;
        while (PullOut_TopOneLine(lines, line)) {
            NC_Modal_Found unconditional;
            Set_Modal_Information_from_A_GCode_String(d, s, line, state, unconditional, tool_at);
            out.Line(std::string_view(line).substr(0, 1), line);
        }
    }
    return program;
}

bool Make_NC_Data_Text(Definition& d, Services& s, std::string& text) {
    Trace_Scope trace(d, s, "NC_Data_Indication_form:Make_NC_Data_Display", "End Function");
    NC_Program program = Build_NC_Program(d, s);
    text = std::move(program.Text);
    if (!program.Converted) Marvok_Data_Convert_into_NCData_Error_Message(d, s, program.Failed_Step);
    return program.Converted;
}

}  // namespace marvok
