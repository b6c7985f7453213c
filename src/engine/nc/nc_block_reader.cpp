#include "engine/nc/nc_block_reader.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "common/geometry/arc_geometry.h"
#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"
#include "common/geometry/work_area_units.h"
#include "engine/nc/nc_words.h"

namespace marvok {

namespace {

constexpr const char* Procedure = "Operate_Laser_Data:Convert_for_GCode_into_A_Laser_Data";

// A decimal number after the letter of an X, Y, I, J or R word. Its range is
// not limited, but it must be a finite single.
bool Read_Decimal(std::string_view text, float& value, double* exact = nullptr) {
    // The block writer writes a value that rounds to zero from above as a
    // lone "." (from below as "-.", which the check takes): read it as 0, so
    // that every block the writer writes reads back.
    if (text == ".") {
        value = 0.0f;
        if (exact) *exact = 0.0;
        return true;
    }
    std::string checked(text);
    const int16_t code = Cut_Space_Check_Value(checked);
    if (code != Numeric_OK && code != Numeric_Out_Of_Range) return false;
    const double read = Checked_Text_Value(checked);
    value = static_cast<float>(read);
    if (exact) *exact = read;
    return std::isfinite(value);
}

// The value rounded to thousandths, half away from zero, in double (the
// machine's point) and as a step stores it; a value too large to have
// decimals stays as it is.
double Thousandths_Point(double value) {
    if (!(std::fabs(value) < 1.0e9)) return value;
    return std::round(value * 1000.0) / 1000.0;
}
float On_Thousandths(double value) { return static_cast<float>(Thousandths_Point(value)); }

// A whole number after the letter of an F or H word, in the 16-bit range.
bool Read_Integer(std::string_view text, int& value) {
    std::string checked(text);
    if (Cut_Space_Check_Integer(checked) != Numeric_OK) return false;
    value = static_cast<int>(Checked_Text_Value(checked));
    return true;
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// A record that only stands where the tool stands: the start of a reference
// block or of a block that could not be read. Keeping the position lets the
// next block's centre and incremental end be taken from the right point.
Laser_Data_Type Record_At(const Coordinates_Type& start_work) {
    Laser_Data_Type r;
    r.Start_mm = start_work;
    r.End_mm = start_work;
    return r;
}

Laser_Data_Type Unreadable_Block(const Coordinates_Type& start_work, std::string_view block) {
    Laser_Data_Type r = Record_At(start_work);
    r.CodeDirectInput = true;
    r.CodeDirectStrings = std::string(block);
    return r;
}

bool Is_Sequence_Number(const Definition& d, std::string_view w) {
    return !w.empty() && First_Char_Is(w, d.SequenceNoWord);
}

// The length of the number word's letter and the digits after it.
std::size_t Sequence_Number_Length(std::string_view w) {
    std::size_t n = 1;
    while (n < w.size() && w[n] >= '0' && w[n] <= '9') ++n;
    return n;
}

// The beam-on or beam-off code in force standing at the start of `rest` as
// whole words: the program builder puts it into a typed block before the
// word that needs it. It is taken out, so that the words around it are read
// as the block had them; the beam state follows it when the block is applied
// to the modal state at the end, as it follows a beam line of its own.
bool Take_Beam_Code(const Definition& d, std::string_view& rest) {
    for (const std::string* code : {&d.BeamON_NC_Code, &d.BeamOFF_NC_Code}) {
        if (code->empty() || !Begins_With(rest, *code)) continue;
        if (rest.size() > code->size() && !Begins_A_Word(rest[code->size()])) continue;
        rest.remove_prefix(code->size());
        return true;
    }
    return false;
}

// Words of the machine's own (coolant, spindle, tool, the Z axis and the
// like) that this program does not know: the block stays typed code, but
// they move nothing in X and Y, so the words after them are still read and
// the step ends where the block takes the tool.
bool Is_Machine_Word(std::string_view first) {
    return first == "M" || first == "S" || first == "T" || first == "Z";
}

// Words of other controllers that change nothing this program draws: the
// offset register of G41 and G42 (D), the X-Y plane (G17), millimetres
// (G21), the first work frame (G54), feed per minute (G94). The block stays
// typed code and is read on. G17, G21 and G54 end the foreign mode they undo.
bool Is_Read_On_Word(std::string_view w, uint8_t& foreign_modes) {
    if (First_Char_Is(w, "D")) return true;
    if (w == "G17") foreign_modes &= static_cast<uint8_t>(~Foreign_Plane);
    else if (w == "G21") foreign_modes &= static_cast<uint8_t>(~Foreign_Inch_Values);
    else if (w == "G54") foreign_modes &= static_cast<uint8_t>(~Foreign_Work_Frame);
    else return w == "G94";
    return true;
}

// A foreign mode a word puts in force (see NC_Modal_State), or 0.
uint8_t Foreign_Mode_Of(std::string_view w) {
    if (w == "G20") return Foreign_Inch_Values;
    if (w == "G18" || w == "G19") return Foreign_Plane;
    if (w.size() == 3 && Begins_With(w, "G5") && w[2] >= '5' && w[2] <= '9') return Foreign_Work_Frame;
    return 0;
}

// A G word whose number is that of a motion word (0 to 3) but written
// otherwise than the code table writes it ("G0", "G1"): a motion the reader
// cannot name.
bool Is_Other_Motion_Word(std::string_view w) {
    if (w.size() < 2 || w[0] != 'G') return false;
    int number = 0;
    for (std::size_t k = 1; k < w.size(); ++k) {
        if (w[k] < '0' || w[k] > '9') return false;
        number = number * 10 + (w[k] - '0');
        if (number > 3) return false;
    }
    return true;
}

bool Is_Dwell_Word(std::string_view w) { return w == "G04" || w == "G4"; }

// The ends of a half turn written with R, each rounded to thousandths on
// writing, can lie up to a thousandth further apart each than the diameter:
// such an arc is still the half turn about the chord's middle. Only a chord
// truly longer than the diameter is one: a chord a little shorter has a
// centre of its own, which the machine turns about.
constexpr double Half_Turn_Largest_Chord_mm = 1.0e9;

bool Half_Turn_Within_Rounding(double chord, double diameter) {
    if (!(chord > diameter) || !std::isfinite(chord)) return false;
    // Far beyond any work area the thousandths no longer fit a whole number;
    // such an arc is no half turn of the rounding kind anyway.
    if (chord > Half_Turn_Largest_Chord_mm) return false;
    return std::llround(chord * 1000.0) - std::llround(diameter * 1000.0) <= Half_Turn_Rounding_Thousandths;
}

// The centre of an arc written with R, as the machine finds it (see
// R_Block_Centre), from the ends as the program names them in its own frame,
// so that the ends are taken exactly as the block writer judges them. A
// chord longer than the diameter by no more than the rounding of its ends
// is the half turn about its middle. `frame` is added to the centre found.
bool Centre_From_R(Definition& d, Services& s, int16_t operation, bool long_arc, const Plane_Point& start,
                   const Plane_Point& end, const Plane_Point& frame, double radius, Coordinates_Type& centre) {
    const double chord = std::hypot(end.X - start.X, end.Y - start.Y);
    if (!(chord > 0.0) || !std::isfinite(chord)) return false;
    // A radius whose square leaves single precision gives no centre that
    // could be stored or drawn.
    if (!std::isfinite(static_cast<float>(radius * radius))) return false;
    std::optional<Plane_Point> found =
        R_Block_Centre(start, end, long_arc ? -radius : radius, operation == Op_Arc_CCW);
    if (!found) {
        if (!Half_Turn_Within_Rounding(chord, radius + radius)) return false;
        found = Plane_Point{(start.X + end.X) / 2.0, (start.Y + end.Y) / 2.0};
    }
    centre = {Change_Single_To_Single(d, s, static_cast<float>(found->X + frame.X)),
              Change_Single_To_Single(d, s, static_cast<float>(found->Y + frame.Y))};
    return std::isfinite(centre.X) && std::isfinite(centre.Y);
}

// The centre of an arc written with I and J, and whether it is the short or
// the long arc. The machine turns about the centre I and J give: it is kept
// as it is when both ends lie on its circle to within the rounding of the
// written values, for a half turn too, where a centre worked out again from
// the rounded radius would move by hundredths. Ends that disagree more take
// the point of the chord's perpendicular bisector nearest it, and the radius
// that puts both on the stored circle. The arc is refused where an R arc of
// the same radius is: a rounded diameter shorter than the rounded chord,
// beyond the rounding a half turn's ends can carry. `centre` and `radius`
// come in as I and J give them and are written only when True is returned.
bool Centre_From_I_J(Definition& d, Services& s, int16_t operation, const Coordinates_Type& start,
                     const Coordinates_Type& end, float& radius, Coordinates_Type& centre, int16_t& size) {
    const double dx = static_cast<double>(end.X) - start.X;
    const double dy = static_cast<double>(end.Y) - start.Y;
    const double chord = std::hypot(dx, dy);
    if (!(chord > 0.0) || !std::isfinite(chord)) return false;
    const float rounded_chord = Change_Single_To_Single(d, s, static_cast<float>(chord));
    const float diameter = Change_Single_To_Single(d, s, radius + radius);
    if (diameter < rounded_chord && !Half_Turn_Within_Rounding(chord, 2.0 * static_cast<double>(radius))) return false;
    const double from_start = std::hypot(static_cast<double>(start.X) - centre.X, static_cast<double>(start.Y) - centre.Y);
    const double from_end = std::hypot(static_cast<double>(end.X) - centre.X, static_cast<double>(end.Y) - centre.Y);
    Coordinates_Type found{Change_Single_To_Single(d, s, centre.X), Change_Single_To_Single(d, s, centre.Y)};
    float found_radius = radius;
    if (!(std::fabs(from_start - from_end) <= Half_Turn_Rounding_Thousandths / 1000.0)) {
        const double mid_x = (static_cast<double>(start.X) + end.X) / 2.0;
        const double mid_y = (static_cast<double>(start.Y) + end.Y) / 2.0;
        // The unit normal on the chord's left, and how far along it the I/J
        // centre lies from the midpoint.
        const double nx = -dy / chord;
        const double ny = dx / chord;
        const double along = (centre.X - mid_x) * nx + (centre.Y - mid_y) * ny;
        found = {Change_Single_To_Single(d, s, static_cast<float>(mid_x + along * nx)),
                 Change_Single_To_Single(d, s, static_cast<float>(mid_y + along * ny))};
        found_radius = Change_Single_To_Single(
            d, s, static_cast<float>(std::hypot(static_cast<double>(start.X) - found.X, static_cast<double>(start.Y) - found.Y)));
    }
    if (!std::isfinite(found.X) || !std::isfinite(found.Y) || !std::isfinite(found_radius)) return false;
    // A counter-clockwise arc is short when its centre lies left of the
    // chord, a clockwise one when it lies right; a centre on the chord to
    // within half a thousandth (half a turn) counts as short. The stored
    // centre decides, so that the arc worked out again from the radius and
    // this code lies on its side.
    const double side =
        (dx * (static_cast<double>(found.Y) - start.Y) - dy * (static_cast<double>(found.X) - start.X)) / chord;
    const bool short_arc = std::fabs(side) < 0.0005 || (operation == Op_Arc_CCW ? side > 0.0 : side < 0.0);
    size = short_arc ? Arc_Short : Arc_Long;
    centre = found;
    radius = found_radius;
    return true;
}

void Show_Too_Many_Words(Services& s) {
    Message_Box_Request box;
    box.Title = std::string(Message_Title_Head) + "NCｺｰﾄﾞ変換ｴﾗｰの発生";
    box.Text =
        "1ﾌﾞﾛｯｸに20以上のｺｰﾄﾞが存在します。\r\n"
        "本ﾌﾟﾛｸﾞﾗﾑの仕様でｺｰﾄﾞから本ﾌﾟﾛｸﾞﾗﾑ内部形式に変換できません。\r\n\r\n"
        "変換を中止します。";
    box.Icon = Message_Icon::Warning;
    box.Buttons = Message_Buttons::OK;
    if (s.Messages) s.Messages->Show(box);
}

}  // namespace

Laser_Data_Type Convert_for_GCode_into_A_Laser_Data(Definition& d, Services& s, bool& convert_error_flag,
                                                    const Coordinates_Type& start_work,
                                                    std::string_view GCode_to_convert_into,
                                                    NC_Modal_State& state, Block_Read_Errors errors,
                                                    NC_Reading_Track* track) {
    const std::string_view block = GCode_to_convert_into;
    const bool tell = errors == Block_Read_Errors::Told;
    Trace_Scope trace(
        d, s, Procedure,
        [&] {
            return "start_work.X = " + General_Number(start_work.X) + ", start_work.Y = " +
                   General_Number(start_work.Y) + ", GCode_to_convert_into = " + std::string(block);
        },
        "End Function");
    convert_error_flag = false;
    if (track) track->Unfollowed_Word.clear();
    const auto& g = d.GCord_Table;
    const std::string& g00 = Code_Word(g, d.G00_Index);
    const std::string& g01 = Code_Word(g, d.G01_Index);
    const std::string& g02 = Code_Word(g, d.G02_Index);
    const std::string& g03 = Code_Word(g, d.G03_Index);

    // The operation the modal motion word gives.
    int16_t operation;
    const std::string motion = Upper(state.Agroup_Gcode);
    if (motion == g00) operation = Op_Straight_Move;
    else if (motion == g01) operation = Op_Straight_Cut;
    else if (motion == g02) operation = Op_Arc_CW;
    else if (motion == g03) operation = Op_Arc_CCW;
    else {
        if (tell) Programming_Error_Message(d, s, Checkpoint_Label(Procedure, 1), "", "Agroup_Gcodeの値");
        convert_error_flag = true;
        trace.Exit("Exit Function");
        return Record_At(start_work);
    }

    if (block.empty()) {
        if (tell) Some_Error_Message(d, s, Checkpoint_Label(Procedure, 1), "GCode_to_convert_intoが空欄である(長さ0)");
        convert_error_flag = true;
        trace.Exit("Exit Function");
        return Record_At(start_work);
    }

    if (First_Char_Is(block, d.ReferenceBlockWord) || First_Char_Is(block, d.BlockDeleteWord)) {
        Laser_Data_Type reference = Record_At(start_work);
        reference.ReferenceDirectInput = true;
        reference.ReferenceDirectStrings = std::string(block);
        trace.Exit("Exit Function");
        return reference;
    }

    Laser_Data_Type record;
    record.CodeDirectInput = true;
    record.CodeDirectStrings = std::string(block);

    const Normalized_Block normalized(block);
    std::array<std::string_view, Max_Words_Per_Block> words;
    int word_count = 0;
    bool holds_beam_code = false;
    {
        std::string_view rest = normalized.View();
        while (!rest.empty()) {
            if (Take_Beam_Code(d, rest)) {
                holds_beam_code = true;
                continue;
            }
            std::string_view w = Next_Word(rest);
            // A sequence number is the number word and its digits only: a
            // mark written straight after it ("N0007/...", "N0014%;") is a
            // word of its own and stays in the block.
            std::string_view after_number;
            if (Is_Sequence_Number(d, w)) {
                after_number = w.substr(Sequence_Number_Length(w));
                w = w.substr(0, w.size() - after_number.size());
            }
            const int parts = after_number.empty() ? 1 : 2;
            if (word_count + parts > Max_Words_Per_Block) {
                if (tell) Show_Too_Many_Words(s);
                convert_error_flag = true;
                trace.Exit("Exit Function");
                return Unreadable_Block(start_work, block);
            }
            words[static_cast<std::size_t>(word_count++)] = w;
            if (parts == 2) words[static_cast<std::size_t>(word_count++)] = after_number;
        }
    }

    // The values as written: X and Y to every digit, I and J as offsets.
    double x_value = 0.0, y_value = 0.0;
    float i_value = 0.0f, j_value = 0.0f;
    float radius = 0.0f;
    double r_value = 0.0;  // R to every digit: near a half turn each one moves the centre
    Option_Type option = Empty_Option;
    int compensation = -1;
    int feed = 0;
    bool i_given = false, j_given = false, r_given = false, f_given = false, h_given = false, g09_given = false;
    bool x_given = false, y_given = false;
    bool geometry = false, not_convertible = false;
    // The block stays typed code, but its words are still read to find where
    // it takes the tool.
    bool typed_only = holds_beam_code;
    // What keeps the reader from following the block: the first word that
    // may take the tool elsewhere, and a motion word it cannot name.
    std::string_view unfollowed, other_motion;
    bool motion_word = false, dwell = false, g92 = false;
    uint8_t foreign_modes = state.Foreign_Modes;
    const std::string& g09 = Code_Word(g, d.G09_Index);
    const std::string& g12 = Code_Word(g, d.G12_Index);
    const std::string& g13 = Code_Word(g, d.G13_Index);
    const std::string& g40 = Code_Word(g, d.G40_Index);
    const std::string& g41 = Code_Word(g, d.G41_Index);
    const std::string& g42 = Code_Word(g, d.G42_Index);
    const std::string& g90 = Code_Word(g, d.G90_Index);
    const std::string& g91 = Code_Word(g, d.G91_Index);
    const std::string& g92_word = Code_Word(g, d.G92_Index);
    auto cannot_follow = [&](std::string_view w) {
        not_convertible = true;
        if (unfollowed.empty()) unfollowed = w;
    };

    // A mode word holds for the whole block: X and Y are read as it says
    // wherever it stands ("G01X5.G91;" moves by 5, as "G91G01X5.;" does).
    for (int k = 0; k < word_count; ++k) {
        const std::string_view w = words[static_cast<std::size_t>(k)];
        if (w == g90 || w == g91) state.Absolute_Value_Mode = w == g90;
    }

    // Every word is read, even after one the reader does not know, so that
    // it is known whether the block names X or Y.
    for (int k = 0; k < word_count; ++k) {
        const std::string_view w = words[static_cast<std::size_t>(k)];
        // The mode was taken for the whole block above.
        bool motion_found = false, mode_found = true, g92_found = false;
        Set_Modal_Information_from_A_GCode(d, w, state.Agroup_Gcode, motion_found, state.Absolute_Value_Mode,
                                           mode_found, g92_found);
        if (w.empty()) break;  // the end of the block
        const std::string_view first = w.substr(0, 1);
        const std::string_view n = w.substr(1);
        float value = 0.0f;
        int whole = 0;
        if (first == d.SequenceNoWord) {
            // A block that starts with its number is kept without it. A
            // number word further on is no sequence number of the block:
            // the block is kept whole, for taking off the first word there
            // would drop a word the block needs (its M word, or the G00
            // that turns the beam off before a move).
            const Normalized_Block unchanged(block);
            std::string_view rest = unchanged.View();
            const std::string_view first_word = Next_Word(rest);
            if (Is_Sequence_Number(d, first_word)) {
                if (Sequence_Number_Length(first_word) < first_word.size())
                    rest = unchanged.View().substr(Sequence_Number_Length(first_word));
                record.CodeDirectStrings = std::string(rest);
            }
        } else if (first == "X" || first == "Y") {
            const bool is_x = first == "X";
            // A letter with no number after it ("TEXT" read as words)
            // names no point.
            if (n.empty()) {
                not_convertible = true;
                continue;
            }
            (is_x ? x_given : y_given) = true;
            // A number the reader cannot read leaves the move unknown.
            if (!Read_Decimal(n, value, is_x ? &x_value : &y_value)) {
                cannot_follow(w);
                continue;
            }
            geometry = true;
        } else if (first == "I" || first == "J") {
            if (!Read_Decimal(n, value)) {
                not_convertible = true;
                continue;
            }
            if (value == 0.0f) continue;
            (first == "I" ? i_value : j_value) = value;
            (first == "I" ? i_given : j_given) = true;
            geometry = true;
        } else if (first == "R") {
            if (!Read_Decimal(n, value, &r_value)) {
                not_convertible = true;
                continue;
            }
            option.Option_Code[0] = value < 0.0f ? 1 : 0;
            radius = std::fabs(value);
            r_given = true;
            geometry = true;
        } else if (first == "F") {
            // A feed this program cannot hold ("F1500.") is the machine's
            // business alone: the block stays typed code, read on.
            if (!Read_Integer(n, whole)) {
                typed_only = true;
                continue;
            }
            feed = whole;
            f_given = true;
        } else if (first == "H") {
            // The number must leave room for the list position below it.
            if (!Read_Integer(n, whole) || whole - 1 < INT16_MIN) {
                not_convertible = true;
                continue;
            }
            compensation = whole - 1;
            h_given = true;
        } else if (first == d.ReferenceBlockWord || first == "(") {
            continue;  // a comment
        } else if (w == g00) {
            operation = Op_Straight_Move;
            motion_word = geometry = true;
        } else if (w == g01) {
            operation = Op_Straight_Cut;
            motion_word = geometry = true;
        } else if (w == g02) {
            operation = Op_Arc_CW;
            motion_word = geometry = true;
        } else if (w == g03) {
            operation = Op_Arc_CCW;
            motion_word = geometry = true;
        } else if (w == g13 || w == g12) {
            operation = Op_Circle_Cut;
            option.Option_Code[0] = w == g13 ? 0 : 1;
            geometry = true;
        } else if (w == g09) {
            g09_given = true;
        } else if (w == g40 || w == g41 || w == g42) {
            if (operation == Op_Straight_Move || operation == Op_Straight_Cut)
                option.Option_Code[0] = w == g40 ? 0 : (w == g41 ? 1 : 2);
        } else if (w == g90 || w == g91 || Is_Machine_Word(first) || Is_Read_On_Word(w, foreign_modes)) {
            // A mode word stays in the block as typed; it was taken above.
            typed_only = true;
        } else if (w == g92_word) {
            // Its X and Y name where the tool stands; it moves nothing.
            g92 = true;
            not_convertible = true;
        } else if (Is_Dwell_Word(w)) {
            // Its X is a time.
            dwell = true;
            not_convertible = true;
        } else if (const uint8_t mode = Foreign_Mode_Of(w)) {
            foreign_modes |= mode;
            cannot_follow(w);
        } else if (Is_Other_Motion_Word(w)) {
            if (other_motion.empty()) other_motion = w;
            not_convertible = true;
        } else {
            cannot_follow(w);
        }
    }

    // Where the tool stands to every digit: the exact point of the block
    // before, when it was rounded to this start; otherwise the start as the
    // block writer puts the machine there, on thousandths.
    double base_x = Thousandths_Point(start_work.X), base_y = Thousandths_Point(start_work.Y);
    if (track && track->Exact_Known && track->Exact_Stored == start_work) {
        base_x = track->Exact_X;
        base_y = track->Exact_Y;
    }
    const bool names_position = (x_given || y_given) && !dwell;
    const bool placed_before = state.Knows_Tool();
    const bool motion_known = other_motion.empty() && (state.Motion_Known || motion_word);

    // The point the block's X and Y name, from `from` (where the tool stands)
    // for increments and from the program's origin for absolute values. An
    // absolute value is kept as written (on thousandths once the G92 blocks
    // have moved the origin); an increment is added to the exact point and
    // the sum rounded once.
    Coordinates_Type end = start_work;
    double exact_x = base_x, exact_y = base_y;
    bool named_point_finite = true;
    auto name_point = [&](bool given, double value, float offset, double from, float& stored, double& exact) {
        if (!given) return;
        if (!state.Absolute_Value_Mode) {
            exact = from + value;
            stored = On_Thousandths(exact);
        } else {
            exact = value + offset;
            stored = static_cast<float>(value);
            if (offset != 0.0f) stored = On_Thousandths(static_cast<double>(stored) + offset);
        }
        // A number that fits alone may still run past the float range once
        // the start or the starting point is added to it.
        if (!std::isfinite(stored)) named_point_finite = false;
    };

    // Whether the reader knows where the tool stands after the block.
    bool placed_after = state.Position_Known;
    if (names_position && (!unfollowed.empty() || foreign_modes != 0)) {
        // A G92 in inches or in another frame too names a point the editor
        // cannot place.
        placed_after = false;
    } else if (g92) {
        // On an axis it names while the position is unknown, the tool is
        // taken to stand at the point named: the editor draws on in the
        // program's own frame from here.
        if (!state.Position_Known) {
            if (x_given) end.X = static_cast<float>(x_value);
            if (y_given) end.Y = static_cast<float>(y_value);
            exact_x = end.X;
            exact_y = end.Y;
            placed_after = x_given && y_given && std::isfinite(end.X) && std::isfinite(end.Y);
        }
    } else if (names_position) {
        const bool names_both = state.Absolute_Value_Mode && x_given && y_given;
        if (placed_before || names_both) {
            const Coordinates_Type& offset = state.Coordinate_Starting_Point;
            name_point(x_given, x_value, offset.X, base_x, end.X, exact_x);
            name_point(y_given, y_value, offset.Y, base_y, end.Y, exact_y);
            if (!named_point_finite) {
                not_convertible = true;
                end = start_work;
                exact_x = base_x;
                exact_y = base_y;
            }
            placed_after = named_point_finite;
        } else {
            placed_after = false;
        }
    }
    // A step is drawn only where the reader knows where it starts, which way
    // it goes and where it ends.
    const bool path_known = placed_before && placed_after && motion_known && unfollowed.empty() && foreign_modes == 0;
    if (track) {
        track->Exact_Known = placed_after;
        track->Exact_X = exact_x;
        track->Exact_Y = exact_y;
        track->Exact_Stored = end;
        if (names_position && !path_known)
            track->Unfollowed_Word = std::string(unfollowed.empty() ? other_motion : unfollowed);
    }

    if (!path_known) {
        // Typed code kept as written, standing where the tool stands; a step
        // whose start is unknown starts where it ends, so that it has no
        // path.
        record.Operation = Op_Code_Direct;
        record.Start_mm = placed_before ? start_work : end;
        record.End_mm = end;
        record.Sub_Operation.Sub_Operation_Code = Op_Code_Direct;
        NC_Modal_Found unconditional;
        Set_Modal_Information_from_A_GCode_String(d, s, block, state, unconditional, end);
        state.Position_Known = placed_after;
        state.Motion_Known = motion_known;
        state.Foreign_Modes = foreign_modes;
        return record;
    }

    // Words that need a fitting operation.
    if (f_given) {
        if (operation == Op_Straight_Move) not_convertible = true;
        else geometry = true;
    }
    if (h_given) {
        if (operation == Op_Straight_Move || operation == Op_Straight_Cut || operation == Op_Circle_Cut)
            geometry = true;
        else
            not_convertible = true;
    }
    if (g09_given) {
        if (operation == Op_Straight_Cut || operation == Op_Arc_CCW || operation == Op_Arc_CW) geometry = true;
        else not_convertible = true;
    }
    // A straight move or cut goes somewhere: a bare feed or motion block
    // ("F500;", "G01;") only changes the modal state and stays typed code.
    if ((operation == Op_Straight_Move || operation == Op_Straight_Cut) && !x_given && !y_given) geometry = false;

    // I and J measure the centre from where the tool stands.
    Coordinates_Type centre{};
    if (i_given || j_given) {
        const double cx = base_x + i_value;
        const double cy = base_y + j_value;
        centre = {static_cast<float>(cx), static_cast<float>(cy)};
        if (!std::isfinite(centre.X) || !std::isfinite(centre.Y)) {
            not_convertible = true;
            centre = {};
            i_given = j_given = false;
        }
    }

    if (geometry) {
        const bool arc = operation == Op_Arc_CCW || operation == Op_Arc_CW;
        if (arc && end == start_work) {
            // Back where it started: a full circle, its start side told by
            // the one centre offset that was given.
            option.Option_Code[0] = operation == Op_Arc_CW ? 1 : 0;
            option.Option_Code[2] = 1;
            operation = Op_Circle;
            if (i_given && !j_given) {
                option.Option_Code[1] = start_work.X - centre.X > 0.0f ? 1 : 3;
            } else if (j_given && !i_given) {
                option.Option_Code[1] = start_work.Y - centre.Y > 0.0f ? 2 : 0;
            } else {
                // Both offsets, or neither (a bare "G02;"): no start side
                // the block writer could write back.
                option.Option_Code[1] = -1;
                not_convertible = true;
            }
            if (r_given) not_convertible = true;
        }
        if (i_given && j_given) {
            const double dx = static_cast<double>(start_work.X - centre.X);
            const double dy = static_cast<double>(start_work.Y - centre.Y);
            radius = Change_Single_To_Single(d, s, static_cast<float>(std::sqrt(dx * dx + dy * dy)));
        } else if (i_given) {
            radius = Change_Single_To_Single(d, s, std::fabs(start_work.X - centre.X));
        } else if (j_given) {
            radius = Change_Single_To_Single(d, s, std::fabs(start_work.Y - centre.Y));
        }
        // A centre a float can hold may still lie further from the start
        // than a float can measure.
        if (!std::isfinite(radius)) {
            not_convertible = true;
            radius = 0.0f;
        }
        // A circle is cut about the point the tool stands on: its I (or J)
        // gives the radius only, as the block writer writes it.
        if (operation == Op_Circle_Cut) centre = start_work;
        if (operation == Op_Arc_CCW || operation == Op_Arc_CW) {
            bool found = false;
            if (i_given || j_given) {
                found = Centre_From_I_J(d, s, operation, start_work, end, radius, centre, option.Option_Code[0]);
            } else if (r_given) {
                // In the program's frame: absolute values from the origin
                // the G92 blocks set, increments from the start as it stands.
                // Far beyond any work area, where no thousandths are
                // written, the editor's own points are taken.
                const Coordinates_Type& offset = state.Coordinate_Starting_Point;
                Plane_Point frame = state.Absolute_Value_Mode ? Plane_Point{offset.X, offset.Y} : Plane_Point{};
                const bool exact_start = track && track->Exact_Known && track->Exact_Stored == start_work;
                Plane_Point from =
                    exact_start ? Plane_Point{base_x - frame.X, base_y - frame.Y}
                                : Plane_Point{Thousandths_Point(start_work.X - static_cast<float>(frame.X)),
                                              Thousandths_Point(start_work.Y - static_cast<float>(frame.Y))};
                Plane_Point to{x_given ? (state.Absolute_Value_Mode ? x_value : from.X + x_value) : from.X,
                               y_given ? (state.Absolute_Value_Mode ? y_value : from.Y + y_value) : from.Y};
                const auto written = [](double v) { return std::fabs(v) < 1.0e9; };
                if (!written(frame.X) || !written(frame.Y) || !written(start_work.X) || !written(start_work.Y)) {
                    frame = {};
                    from = {base_x, base_y};
                    to = {exact_x, exact_y};
                }
                found = Centre_From_R(d, s, operation, option.Option_Code[0] == Arc_Long, from, to, frame,
                                      std::fabs(r_value), centre);
            }
            // Typed code is kept as typed whatever its arc: only an arc that
            // is to become a step must have a centre.
            if (!found && !not_convertible && !typed_only) {
                if (tell) Numerical_Error_Message(d, s, "NCｺｰﾄﾞ : " + std::string(block), Numeric_Arc_Center);
                convert_error_flag = true;
                if (track) track->Exact_Known = false;
                trace.Exit("Exit Function");
                return Unreadable_Block(start_work, block);
            }
        }
    }

    if (h_given && (operation == Op_Straight_Move || operation == Op_Straight_Cut || operation == Op_Circle_Cut))
        option.Option_Code[1] = static_cast<int16_t>(compensation);
    if (operation == Op_Straight_Cut) option.Option_Code[2] = g09_given ? 1 : 0;
    if (operation == Op_Arc_CCW || operation == Op_Arc_CW) option.Option_Code[1] = g09_given ? 1 : 0;

    record.CodeDirectInput = not_convertible || typed_only || !geometry;
    record.Operation = operation;
    record.Option = option;
    record.Start_mm = start_work;
    record.End_mm = end;
    record.Center_mm = centre;
    record.Radius_mm = std::fabs(radius);
    record.ForwardingSpeed = static_cast<int16_t>(feed);
    record.Base_Index.Base = {0, 0};
    record.Base_Index.Start = record.Base_Index.End = {-1, -1};
    record.Base_Index.Center1 = record.Base_Index.Center2 = {-1, -1};
    record.Sub_Operation.Sub_Operation_Code = operation;
    record.Sub_Operation.Sub_Option_Code = option;
    record.Sub_Operation.Displacement_Pointer = 0;
    record.Sub_Operation.Sub_Base_Index = record.Base_Index;

    NC_Modal_Found unconditional;
    Set_Modal_Information_from_A_GCode_String(d, s, block, state, unconditional, end);
    state.Motion_Known = motion_known;
    state.Foreign_Modes = foreign_modes;
    return record;
}

}  // namespace marvok
