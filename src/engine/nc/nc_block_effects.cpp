// What a block's words, once read, do to the reading: the words after its
// ";", how far the program has run, a parameter entry, the modes in force.
#include <string>
#include <string_view>

#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_words.h"

namespace marvok {

void Read_Line_Tail(const Definition& d, const NC_Line& line, const NC_Modal_State& state, Block_Words& words) {
    words.Tail = line.Kind;
    if (line.Kind == NC_Line_Tail::Nothing) return;
    // The block is kept as written, with what follows it.
    words.Typed_Only = true;
    if (line.Kind != NC_Line_Tail::Runs) return;
    if (words.Changes_Reading.empty()) words.Changes_Reading = line.Tail;
    NC_Modal_State after = state;
    after.Foreign_Modes = words.Foreign_Modes;
    const bool absolute = words.Absolute >= 0 ? words.Absolute == 1 : state.Absolute_Value_Mode;
    const bool arc_centre_absolute =
        words.Arc_Centre_Absolute >= 0 ? words.Arc_Centre_Absolute == 1 : state.Arc_Centre_Absolute;
    words.Tail_Foreign_Modes = words.Foreign_Modes;
    for (std::string_view rest = line.Tail; !rest.empty();) {
        rest.remove_prefix(1);  // the ";"
        const std::size_t end = NC_Block_End(rest);
        const Normalized_Block normalized(rest.substr(0, end));
        rest.remove_prefix(end);
        const Block_Words t = Read_Block_Words(d, normalized.View(), after, Program_Under_Way);
        if (t.Ends_Program) {
            // Nothing after it runs.
            words.Tail_Unfollowable = words.Tail_Ends = true;
            return;
        }
        // Where those words move the tool, they move it with the beam the
        // block left, also after words the reader cannot follow.
        words.Tail_Moves = words.Tail_Moves || ((t.X.Given || t.Y.Given || t.I_Word.Given || t.J_Word.Given ||
                                                 t.R_Given) && !t.Names_Values) || t.Tool_Lost;
        words.Tail_Loses_Tool = words.Tail_Loses_Tool || t.Tool_Lost;
        words.Tail_Calls = words.Tail_Calls || t.Calls;
        if (words.Tail_Unfollowable) continue;
        if (t.Too_Many || (t.Absolute >= 0 && (t.Absolute == 1) != absolute) ||
            (t.Arc_Centre_Absolute >= 0 && (t.Arc_Centre_Absolute == 1) != arc_centre_absolute)) {
            words.Tail_Unfollowable = true;
            continue;
        }
        words.Tail_Moves_Tool = words.Tail_Moves_Tool || t.X.Given || t.Y.Given || t.I_Word.Given ||
                                t.J_Word.Given || t.R_Given || t.Tool_Lost || !t.Unfollowed.empty() ||
                                t.Operation >= 0;
        words.Tail_Moves_Frame = words.Tail_Moves_Frame || t.Set_Origin || t.Cancel_Origin || t.Frame_Shift ||
                                 t.Local_Shift || t.Offset_Data;
        words.Tail_Names_Motion = words.Tail_Names_Motion || t.Motion >= 0 || !t.Other_Motion.empty();
        words.Tail_Foreign_Modes |= t.Foreign_Modes;
        after.Foreign_Modes = t.Foreign_Modes;
    }
}

bool Begins_Body(const Block_Words& words) {
    const bool names_point =
        words.X.Given || words.Y.Given || words.I_Word.Given || words.J_Word.Given || words.R_Given;
    if (names_point && !words.Names_Values) return true;
    if (words.Tool_Lost || words.Tail_Moves || words.Too_Many) return true;
    for (int k = 0; k < words.Count; ++k) {
        const Block_Word& w = words.List[static_cast<std::size_t>(k)];
        if (w.Kind == Word_Kind::Program_Number && At_Block_Head(words, w)) return true;
    }
    return false;
}

void Follow_Progress(Program_Progress& progress, const Block_Words& words) {
    progress.Begun = progress.Begun || words.Begins_Program;
    if (!progress.Body) progress.Body = Begins_Body(words);
}

bool In_Parameter_Entry_After(const Definition& d, std::string_view normalized, bool before) {
    // Whether an entry begins or ends does not hang on the modes in force.
    static const NC_Modal_State plain_state;
    return In_Parameter_Entry_After(Read_Block_Words(d, normalized, plain_state, Program_Under_Way), before);
}

bool In_Parameter_Entry_After_Line(const Definition& d, std::string_view line, bool before) {
    if (!Holds_Letter(line, before ? 'G' : 'L')) return before;
    return In_Parameter_Entry_After(d, Normalized_Block(line).View(), before);
}

void Apply_Modal_Words(const Definition& d, const Block_Words& w, NC_Modal_State& state, NC_Modal_Found& found,
                       const Coordinates_Type& tool_at) {
    if (w.Too_Many) return;
    if (w.Motion >= 0 && !found.check_of_Agroup_Gcode_line_is_needless) {
        state.Agroup_Gcode = Motion_Code_Word(d, w.Motion);
        found.check_of_Agroup_Gcode_line_is_needless = true;
    }
    if (w.Absolute >= 0 && !found.check_of_Absolute_Value_Mode_line_is_needless) {
        state.Absolute_Value_Mode = w.Absolute == 1;
        found.check_of_Absolute_Value_Mode_line_is_needless = true;
    }
    if (w.Arc_Centre_Absolute >= 0 && !found.check_of_Arc_Centre_Mode_is_needless) {
        state.Arc_Centre_Absolute = w.Arc_Centre_Absolute == 1;
        found.check_of_Arc_Centre_Mode_is_needless = true;
    }
    Coordinates_Type& offset = state.Coordinate_Starting_Point;
    bool& x_found = found.check_of_Coordinate_Starting_Point_X_is_needless;
    bool& y_found = found.check_of_Coordinate_Starting_Point_Y_is_needless;
    // G92.1: absolute values count from the frame's own origin again, on
    // the axes it names (their values are no offset).
    bool x_cancelled = false, y_cancelled = false;
    if (w.Cancel_Origin) {
        const bool both = w.X.Given == w.Y.Given;
        x_cancelled = both || w.X.Given;
        y_cancelled = both || w.Y.Given;
        if (x_cancelled && !x_found) offset.X = 0.0f;
        if (y_cancelled && !y_found) offset.Y = 0.0f;
        x_found = x_found || x_cancelled;
        y_found = y_found || y_cancelled;
    }
    if (!w.Set_Origin) return;
    // The X and Y of a G92 block name where the tool stands: the last word
    // of each axis counts, wherever it stands in the block.
    if (w.X.Given && w.X.Readable && !x_cancelled && !x_found && G92_Axis_Offset(w.X.Value, tool_at.X, offset.X))
        x_found = true;
    if (w.Y.Given && w.Y.Readable && !y_cancelled && !y_found && G92_Axis_Offset(w.Y.Value, tool_at.Y, offset.Y))
        y_found = true;
}

}  // namespace marvok
