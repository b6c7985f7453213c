#include "engine/nc/nc_block_reader.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"
#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_block_figure.h"
#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_text_step.h"
#include "engine/nc/nc_words.h"

namespace marvok {

using namespace block_reading;

namespace {

constexpr const char* Procedure = "Operate_Laser_Data:Convert_for_GCode_into_A_Laser_Data";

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

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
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

// ---- Judging the block --------------------------------------------------------------

// An R names a radius only on an arc. On a straight or rapid block a control
// that rounds corners cuts an arc of that radius from the block into the
// next, which then starts elsewhere; another refuses the block. Where the
// tool goes no two read alike: a block the reader follows otherwise is not
// followed, as with a word it does not know. A word of values reads its R as
// a value of its own. `j`: the operation and motion judged.
inline bool Names_A_Corner(const Block_Words& w, const Block_Judgement& j) {
    return w.R_Given && w.Unfollowed.empty() && w.Foreign_Modes == 0 && j.Motion_Known && !w.Names_Values &&
           (j.Operation == Op_Straight_Move || j.Operation == Op_Straight_Cut);
}

// Judges the block from all its words against the state before it (see
// Block_Judgement).
Block_Judgement Judge_Block(const Block_Words& w, const NC_Modal_State& state, bool drawn, int16_t modal_operation) {
    Block_Judgement j;
    j.Operation = w.Operation >= 0 ? w.Operation : modal_operation;
    j.Absolute = w.Absolute >= 0 ? w.Absolute == 1 : state.Absolute_Value_Mode;
    j.Arc_Centre_Absolute = w.Arc_Centre_Absolute >= 0 ? w.Arc_Centre_Absolute == 1 : state.Arc_Centre_Absolute;
    j.Placed_Before = state.Knows_Tool();
    // A circle cut names its own motion, and leaves the modal one as it was.
    j.Motion_Known = w.Other_Motion.empty() && (state.Motion_Known || w.Motion >= 0 || w.Circle_Cut >= 0);
    j.Motion_Known_After = w.Other_Motion.empty() && (state.Motion_Known || w.Motion >= 0);
    j.Follows = w.Unfollowed.empty() && w.Foreign_Modes == 0 && !Names_A_Corner(w, j);
    if (state.Program_Ended) {
        // No run reaches a block past the program's end: nothing of it is
        // followed, and it changes nothing the reader knows.
        j.Follows = false;
        j.Past_End = true;
        j.Position_Known_After = state.Position_Known;
        return j;
    }

    // The frame: G92.1 brings back the frame without the G92 offset on the
    // axes it names (on both when it names none); a frame word moves it by
    // what the reader does not follow.
    bool frame = state.Frame_Known, base = state.Base_Frame_Known;
    if (w.Cancel_Origin) frame = w.X.Given == w.Y.Given ? base : base && frame;
    if (w.Frame_Shift) frame = false;
    if (w.Base_Frame_Shift) base = false;

    const bool names_xy = w.X.Given || w.Y.Given;
    const bool names_both = w.X.Given && w.Y.Given;
    bool position = state.Position_Known;
    if (w.Set_Origin && names_xy) {
        if (!j.Follows) {
            // A G92 in inches or in another frame names a point the editor
            // cannot place, and moves the frame by what it cannot tell.
            position = frame = false;
        } else if (state.Position_Known) {
            // The modal update sets the offset from where the tool stands.
            if (names_both) frame = true;
        } else if (names_both && !drawn) {
            // The point of a tool the reader had lost, named before anything
            // was drawn (a program's start after G28): the drawing begins
            // there, in the program's own frame.
            j.Anchor = true;
            position = frame = true;
            base = false;
        } else {
            // Where the lost tool stands in the new frame says nothing of
            // where that frame lies beside what was drawn.
            frame = false;
        }
    } else if (names_xy && !w.Names_Values) {
        j.Names_Point = true;
        // An absolute point places the tool only in a frame the reader
        // knows; it places a tool the reader had lost when it names both
        // axes. An increment moves a tool the reader knows.
        j.Can_Place = j.Follows && (j.Absolute ? frame && (j.Placed_Before || names_both) : j.Placed_Before);
        position = j.Can_Place;
    }
    // A call or a word of no known class may leave the tool anywhere.
    if (w.Tool_Lost) position = false;
    // Words after a ";" that one control runs and another does not may move
    // the frame and the motion, and the tool once the block has run (see
    // Finish_Block).
    if (w.Tail_Moves_Frame) frame = base = false;
    if (w.Tail_Names_Motion) j.Motion_Known_After = false;
    j.Position_Known_After = position;
    j.Frame_Known_After = frame;
    j.Base_Frame_Known_After = base;
    return j;
}

// ---- Placing the step ---------------------------------------------------------------

[[gnu::always_inline]] inline Block_Points Place_Points(const Block_Words& w, const Block_Judgement& j, const NC_Modal_State& state,
                          const Coordinates_Type& start_work, const NC_Reading_Track* track, bool& not_convertible) {
    Block_Points p;
    p.Base_X = Thousandths_Point(start_work.X);
    p.Base_Y = Thousandths_Point(start_work.Y);
    p.Exact_Start = track && track->Exact_Known && track->Exact_Stored == start_work;
    if (p.Exact_Start) {
        p.Base_X = track->Exact_X;
        p.Base_Y = track->Exact_Y;
    }
    p.End = start_work;
    p.Exact_X = p.Base_X;
    p.Exact_Y = p.Base_Y;
    p.Position_Known = j.Position_Known_After;
    if (j.Anchor) {
        // The tool stands at the point the G92 names.
        if (w.X.Given) p.End.X = static_cast<float>(w.X.Value);
        if (w.Y.Given) p.End.Y = static_cast<float>(w.Y.Value);
        p.Exact_X = p.End.X;
        p.Exact_Y = p.End.Y;
        p.Position_Known = j.Position_Known_After && std::isfinite(p.End.X) && std::isfinite(p.End.Y);
        return p;
    }
    if (!j.Can_Place) return p;
    // An absolute value is kept as written (on thousandths once the G92
    // blocks have moved the origin); an increment is added to the exact
    // point and the sum rounded once.
    bool finite = true;
    auto name_point = [&](const Axis_Value& axis, float offset, double from, float& stored, double& exact) {
        if (!axis.Given) return;
        if (!j.Absolute) {
            exact = from + axis.Value;
            stored = On_Thousandths(exact);
        } else {
            exact = axis.Value + offset;
            stored = static_cast<float>(axis.Value);
            if (offset != 0.0f) stored = On_Thousandths(static_cast<double>(stored) + offset);
        }
        // A number that fits alone may still run past the float range once
        // the start or the starting point is added to it.
        if (!std::isfinite(stored)) finite = false;
    };
    const Coordinates_Type& offset = state.Coordinate_Starting_Point;
    name_point(w.X, offset.X, p.Base_X, p.End.X, p.Exact_X);
    name_point(w.Y, offset.Y, p.Base_Y, p.End.Y, p.Exact_Y);
    if (!finite) {
        not_convertible = true;
        p.End = start_work;
        p.Exact_X = p.Base_X;
        p.Exact_Y = p.Base_Y;
        p.Position_Known = false;
    }
    return p;
}

// The program's truth a course tells, as the reader's state holds it. In a
// program that switches its own beam, a beam no code has switched yet is
// off; in one that switches none it is not known.
void Give_Truth(Truth_Set truth, bool own_beam, NC_Modal_State& state) {
    const bool off = Only(truth, Truth_Bit::Off) || (own_beam && Only(truth, Truth_Bit::Off | Truth_Bit::Unset));
    state.Beam_Known = truth == Truth_Bit::On || off;
    if (state.Beam_Known) state.Now_BeamON = truth == Truth_Bit::On;
    state.Beam_Lost = !state.Beam_Known && !Only(truth, Truth_Bit::Unset);
}

// The program's beam after the block: its own codes, then what its call
// leaves, which the course tells the next line (the beam of a program
// that switches its own is lost till then). A return or a word the reader
// cannot follow moves the tool, not the beam. A call may also leave another
// motion in force, which the blocks after it that name none move by: the
// one its body leaves, where the program holds the body (as the course
// tells); the one before, where the body names none; else none known; past
// the program's end too, where the blocks are not drawn but still move by
// it. Kept out of line: most blocks call nothing.
[[gnu::noinline]] void Follow_Call(const Definition& d, const Block_Words& w, const NC_Reading_Track* track,
                                   bool past_end, NC_Modal_State& state) {
    Give_Truth(Truth_Bit::Lost, track && track->Own_Beam, state);
    if (!w.Calls) return;
    // The distance mode and the units the body leaves: the blocks after the
    // call are read in them, as the machine runs them.
    if (track && track->From_Course && !past_end)
        Take_Course_Modes({Course_Motion_Unchanged, track->Call_Modes.Absolute, track->Call_Modes.Inch}, state);
    const int16_t motion_after =
        track && !w.Tail_Names_Motion && track->From_Course ? track->Call_Modes.Motion : Course_Motion_Unknown;
    if (motion_after == Course_Motion_Unchanged) return;
    if (!past_end) state.Motion_Known = motion_after >= 0;
    if (motion_after >= 0) state.Agroup_Gcode = Motion_Code_Word(d, motion_after);
}

inline void Follow_Program_Beam(const Definition& d, const Block_Words& w, const Block_Beam_Codes& codes,
                                const Block_Motion& motion, const NC_Reading_Track* track, bool past_end,
                                NC_Modal_State& state) {
    if (codes.Found) {
        state.Now_BeamON = codes.On;
        state.Beam_Known = true;
        state.Beam_Lost = false;
    }
    if (codes.Off_After) [[unlikely]] {
        state.Now_BeamON = false;
        state.Beam_Known = true;
        state.Beam_Lost = false;
    }
    if (motion.Beam_Unknown_After || motion.Calls) [[unlikely]]
        Follow_Call(d, w, track, past_end, state);
}

// Leaves the modal state as the block sets it: its words, applied as the
// scan back through a job applies them, and what the reader knows after it.
[[gnu::always_inline]] inline void Finish_Block(const Definition& d, const Block_Words& w, const Block_Judgement& j, const Block_Points& p,
                  const Block_Beam_Codes& codes, const Block_Motion& motion, const NC_Reading_Track* track,
                  NC_Modal_State& state) {
    // Past the point the reader follows the program to, its beam codes
    // still give the beam of the blocks the job does not draw, and its
    // motion words the motion they move by.
    if (j.Past_End) {
        if (w.Motion >= 0 && w.Other_Motion.empty()) state.Agroup_Gcode = Motion_Code_Word(d, w.Motion);
        Follow_Program_Beam(d, w, codes, motion, track, true, state);
        return;
    }
    NC_Modal_Found unconditional;
    Apply_Modal_Words(d, w, state, unconditional, p.End);
    state.Position_Known = p.Position_Known && !w.Tail_Moves_Tool;
    state.Motion_Known = j.Motion_Known_After;
    state.Foreign_Modes = w.Foreign_Modes | w.Tail_Foreign_Modes;
    state.Frame_Known = j.Frame_Known_After && (p.Position_Known || !j.Anchor);
    state.Base_Frame_Known = j.Base_Frame_Known_After;
    if (w.Local_Shift) state.Local_Shift_Zero = w.Local_Shift_Zero_After;
    state.Program_Ended = state.Program_Ended || w.Ends_Program || w.Tail_Unfollowable;
    Follow_Program_Beam(d, w, codes, motion, track, false, state);
}

// Words the step could not carry: its block, written again from the step,
// would lose them. Judged with the operation the block ends with.
bool Words_Fit_The_Step(const Block_Words& w, int16_t operation) {
    const bool straight = operation == Op_Straight_Move || operation == Op_Straight_Cut;
    const bool arc = operation == Op_Arc_CCW || operation == Op_Arc_CW;
    if (w.F_Given && operation == Op_Straight_Move) return false;
    if (w.Exact_Stop && !(operation == Op_Straight_Cut || arc)) return false;
    // One compensation word, on a straight move or cut; its number only
    // with G41 or G42, or on a circle cut, which writes it on its own.
    if (w.Compensation_Words > 1 || (w.Compensation_Words == 1 && !straight)) return false;
    if (w.H_Given && !(operation == Op_Circle_Cut || (straight && (w.Compensation == 1 || w.Compensation == 2))))
        return false;
    // A straight step holds no register below 1: its block would lose H0 or
    // a negative H.
    if (w.H_Given && straight && w.Compensation_Number < 0) return false;
    // A straight step has no centre; a circle cut is about the point the
    // tool stands on, by its I alone.
    if (straight && (w.I_Given || w.J_Given || w.R_Given)) return false;
    if (operation == Op_Circle_Cut && (w.X.Given || w.Y.Given || w.J_Given || w.R_Given)) return false;
    // An arc is written with R or with I and J, never both.
    if (arc && w.R_Given && (w.I_Given || w.J_Given)) return false;
    return true;
}

// The operation of a motion word in force that is not written as the
// table writes it ("g1", "G1"); empty when it is no motion word of the
// table.
[[gnu::noinline]] std::optional<int16_t> Modal_Operation_Written_Otherwise(const Definition& d,
                                                                          std::string_view word) {
    const auto& g = d.GCord_Table;
    const std::string motion = Upper(std::string(word));
    if (Same_Code_Word(motion, Code_Word(g, d.G00_Index))) return Op_Straight_Move;
    if (Same_Code_Word(motion, Code_Word(g, d.G01_Index))) return Op_Straight_Cut;
    if (Same_Code_Word(motion, Code_Word(g, d.G02_Index))) return Op_Arc_CW;
    if (Same_Code_Word(motion, Code_Word(g, d.G03_Index))) return Op_Arc_CCW;
    return std::nullopt;
}

// The operation the motion word in force gives; empty when it is no motion
// word of the table. The state holds the table's own word: found by its
// text at once, at every block.
inline std::optional<int16_t> Modal_Operation(const Definition& d, const NC_Modal_State& state) {
    const auto& g = d.GCord_Table;
    const std::string_view word = state.Agroup_Gcode;
    if (Same_Word(word, Code_Word(g, d.G00_Index))) return Op_Straight_Move;
    if (Same_Word(word, Code_Word(g, d.G01_Index))) return Op_Straight_Cut;
    if (Same_Word(word, Code_Word(g, d.G02_Index))) return Op_Arc_CW;
    if (Same_Word(word, Code_Word(g, d.G03_Index))) return Op_Arc_CCW;
    return Modal_Operation_Written_Otherwise(d, word);
}

// ---- The passes of reading a line --------------------------------------------------

// A line read without its words: the reading cannot begin (no motion word in
// force, an empty line), or the line is a comment or skippable block, kept
// from its mark on as the block writer writes it back.
std::optional<Laser_Data_Type> Read_Without_Words(Definition& d, Services& s, std::string_view block,
                                                  const std::optional<int16_t>& modal_operation,
                                                  const Coordinates_Type& start_work, bool tell,
                                                  bool& convert_error_flag) {
    if (!modal_operation) {
        if (tell) Programming_Error_Message(d, s, Checkpoint_Label(Procedure, 1), "", "Agroup_Gcodeの値");
        convert_error_flag = true;
        return Record_At(start_work);
    }
    if (block.empty()) {
        if (tell) Some_Error_Message(d, s, Checkpoint_Label(Procedure, 1), "GCode_to_convert_intoが空欄である(長さ0)");
        convert_error_flag = true;
        return Record_At(start_work);
    }
    if (const std::optional<std::size_t> text_at = Reference_Text_Start(d, block)) {
        Laser_Data_Type reference = Record_At(start_work);
        reference.ReferenceDirectInput = true;
        reference.ReferenceDirectStrings = std::string(block.substr(*text_at));
        // Its NC block as the writer makes it, which a job file stores and
        // reads back: the file is then the same from its first save on.
        Text_Step_Block(d, reference, reference.CodeDirectStrings);
        return reference;
    }
    return std::nullopt;
}

// A block of more words than a step may be read from: past the program's
// end no run reaches it, and it is kept as read with no path; elsewhere it
// cannot be read.
Laser_Data_Type Too_Many_Words(Services& s, std::string_view block, const NC_Modal_State& state,
                               const Coordinates_Type& start_work, bool tell, bool& convert_error_flag) {
    Laser_Data_Type kept = Unreadable_Block(start_work, block);
    if (state.Program_Ended) {
        kept.Operation = kept.Sub_Operation.Sub_Operation_Code = Op_Code_Direct;
        return kept;
    }
    if (tell) Show_Too_Many_Words(s);
    convert_error_flag = true;
    return kept;
}

// The block's mode and motion words are in force at once, also when the
// block turns out to be unreadable.
void Put_Mode_Words_In_Force(const Definition& d, const Block_Words& words, const Block_Judgement& judged,
                             NC_Modal_State& state) {
    state.Absolute_Value_Mode = judged.Absolute;
    if (words.Motion >= 0) state.Agroup_Gcode = Motion_Code_Word(d, words.Motion);
}

// The text a typed-code step keeps: the line as written, or without the
// number that starts its block; what follows the block's ";" as written.
std::string Typed_Text(std::string_view block, const NC_Line& line, const Block_Words& words) {
    if (!words.Numbered) return std::string(block);
    const std::string_view tail = words.Tail != NC_Line_Tail::Nothing ? line.Tail : line.Tail.empty() ? "" : ";";
    std::string text;
    text.reserve(words.After_Number.size() + tail.size());
    text.append(words.After_Number).append(tail);
    return text;
}

// A step is drawn only where the reader knows where it starts, which way it
// goes and where it ends; a word that names values of its own (a dwell, a
// G92) names no figure. Under G90.1 an arc needs both I and J, and a frame
// the reader knows, for its centre; an R arc names its own.
bool Path_Known(const Block_Words& words, const Block_Judgement& judged, const Block_Points& points,
                const NC_Modal_State& state) {
    const bool arc = judged.Operation == Op_Arc_CW || judged.Operation == Op_Arc_CCW;
    const bool centre_unknown = arc && judged.Arc_Centre_Absolute && !words.R_Given &&
                                (words.I_Word.Given || words.J_Word.Given) &&
                                !(words.I_Word.Given && words.J_Word.Given && state.Frame_Known);
    return judged.Placed_Before && points.Position_Known && judged.Motion_Known && judged.Follows &&
           !words.Names_Values && !centre_unknown;
}

// The first word of the kind the block holds, as written; empty where it
// holds none.
std::string_view Word_Of(const Block_Words& words, Word_Kind kind) {
    for (int k = 0; k < words.Count; ++k)
        if (words.List[static_cast<std::size_t>(k)].Kind == kind) return words.List[static_cast<std::size_t>(k)].Text;
    return {};
}

// What the track carries to the next block: where the block left the tool,
// and the word that keeps the reader from following it.
void Update_Track(NC_Reading_Track& track, const Block_Words& words, const Block_Judgement& judged,
                  const Block_Points& points, bool path_known) {
    Follow_Progress(track.Progress, words);
    track.Exact_Known = points.Position_Known && !words.Tail_Moves_Tool;
    track.Exact_X = points.Exact_X;
    track.Exact_Y = points.Exact_Y;
    track.Exact_Stored = points.End;
    if ((words.X.Given || words.Y.Given || words.Tool_Lost) && !path_known) {
        // The word after which the tool may stand anywhere is the one named,
        // not a value of it ("G26", not the "K6." of its pattern).
        const std::string_view word = !words.Lost_By.empty()        ? words.Lost_By
                                      : !words.Unfollowed.empty()     ? words.Unfollowed
                                      : Names_A_Corner(words, judged) ? Word_Of(words, Word_Kind::R)
                                      : judged.Names_Point            ? words.Other_Motion
                                                                      : std::string_view{};
        track.Unfollowed_Word = std::string(word);
    }
    if (track.Unfollowed_Word.empty()) track.Unfollowed_Word = std::string(words.Changes_Reading);
    track.Ending_Word = std::string(words.Ends_By);
}

// Typed code kept as written, with no figure.
void Without_Path(Laser_Data_Type& record, const Coordinates_Type& start, const Coordinates_Type& end) {
    record.Operation = Op_Code_Direct;
    record.Start_mm = start;
    record.End_mm = end;
    record.Sub_Operation.Sub_Operation_Code = Op_Code_Direct;
}

// A feed the program makes with its beam off cuts nothing: it stays typed
// code, kept as written. A straight one is drawn as the move it is; an arc
// or a circle, which no move draws, is kept with no figure, the tool
// followed to its end.
void Made_With_Beam_Off(Laser_Data_Type& record) {
    record.CodeDirectInput = true;
    if (record.Operation == Op_Straight_Cut) {
        record.Operation = record.Sub_Operation.Sub_Operation_Code = Op_Straight_Move;
        return;
    }
    Without_Path(record, record.Start_mm, record.End_mm);
}

// Whether the block names anything a step's figure is made of. A straight
// move or cut goes somewhere: a bare feed or motion block ("F500;", "G01;")
// only changes the modal state and stays typed code.
bool Names_Geometry(const Block_Words& words, const Block_Judgement& judged) {
    const bool straight = judged.Operation == Op_Straight_Move || judged.Operation == Op_Straight_Cut;
    if (straight && !words.X.Given && !words.Y.Given) return false;
    return words.X.Given || words.Y.Given || words.I_Given || words.J_Given || words.R_Given || words.Operation >= 0 ||
           words.F_Given || words.H_Given || words.Exact_Stop;
}

// An arc in force with no end and no centre named ("G02;", "F500;" after an
// arc, "G02I0.J0.") moves nothing.
bool Arc_Naming_Nothing(const Block_Words& words, const Block_Judgement& judged) {
    const bool arc = judged.Operation == Op_Arc_CW || judged.Operation == Op_Arc_CCW;
    return arc && !words.X.Given && !words.Y.Given && !Names_A_Centre(words, judged.Arc_Centre_Absolute) &&
           !words.R_Given;
}

// A line of a parameter entry: the number and the value of a parameter the
// control sets, no block that runs. It is kept as written, its N the
// parameter's number, with no path, and the tool stays where it stands; so
// is the line of the G11 that ends the entry.
Laser_Data_Type Parameter_Line(const Definition& d, std::string_view block, std::string_view normalized,
                               const Coordinates_Type& start_work, NC_Modal_State& state) {
    Laser_Data_Type kept = Unreadable_Block(start_work, block);
    kept.Operation = kept.Sub_Operation.Sub_Operation_Code = Op_Code_Direct;
    state.Parameter_Entry = In_Parameter_Entry_After(d, normalized, true);
    return kept;
}

// ---- A line read two ways -----------------------------------------------------------

// What a line whose words after its ";" may run starts from.
struct Before_Line {
    NC_Modal_State State;
    std::optional<NC_Reading_Track> Track;
};

// Whether the words after the line's ";" may leave the reader knowing less
// than the block alone would (see Block_Words::Tail).
bool Tail_May_Change_Reading(const NC_Line& line, const Block_Words& words) {
    return line.Kind == NC_Line_Tail::Runs && !words.Tail_Unfollowable &&
           (words.Tail_Moves_Tool || words.Tail_Moves_Frame || words.Tail_Names_Motion ||
            words.Tail_Foreign_Modes != words.Foreign_Modes);
}

// A control that ends the block at a ";" within the line runs the words
// after it; one that takes the ";" for a comment does not, and the reader
// keeps after the line only what both leave alike. Where those words change
// nothing (a G92 naming the point where the tool already stands, a mode
// already in force), both readings leave the same: each is read through from
// the state before the line, and where both leave the same state, the tool
// at the same point, that is what the line leaves. A reading that holds a
// block that cannot be read changes nothing here.
void Settle_Line_Tail(Definition& d, Services& s, const NC_Line& line, const Coordinates_Type& start_work,
                      const Before_Line& before, NC_Modal_State& state, NC_Reading_Track* track) {
    NC_Modal_State as_comment = before.State;
    std::optional<NC_Reading_Track> comment_track = before.Track;
    bool error = false;
    Coordinates_Type end = start_work;
    if (!Normalized_Block(line.Block).View().empty()) {
        end = Convert_for_GCode_into_A_Laser_Data(d, s, error, start_work, line.Block, as_comment,
                                                  Block_Read_Errors::Silent, comment_track ? &*comment_track : nullptr)
                  .End_mm;
        if (error) return;
    }
    NC_Modal_State as_blocks = as_comment;
    std::optional<NC_Reading_Track> blocks_track = comment_track;
    Coordinates_Type at = end;
    for (std::string_view rest = line.Tail; !rest.empty();) {
        rest.remove_prefix(1);  // the ";"
        const std::size_t block_end = NC_Block_End(rest);
        const std::string_view block = rest.substr(0, block_end);
        rest.remove_prefix(block_end);
        if (Normalized_Block(block).View().empty()) continue;
        at = Convert_for_GCode_into_A_Laser_Data(d, s, error, at, block, as_blocks, Block_Read_Errors::Silent,
                                                 blocks_track ? &*blocks_track : nullptr)
                 .End_mm;
        if (error) return;
    }
    if (!(as_blocks == as_comment) || !(at == end)) return;
    if (comment_track && (blocks_track->Exact_Known != comment_track->Exact_Known ||
                          blocks_track->Exact_X != comment_track->Exact_X ||
                          blocks_track->Exact_Y != comment_track->Exact_Y))
        return;
    state = std::move(as_comment);
    if (track && comment_track) {
        track->Exact_Known = comment_track->Exact_Known;
        track->Exact_X = comment_track->Exact_X;
        track->Exact_Y = comment_track->Exact_Y;
        track->Exact_Stored = comment_track->Exact_Stored;
    }
}

// What the trace of a block read names; it reads the caller's arguments
// while the trace lasts.
auto Trace_Arguments(const Coordinates_Type& start_work, const std::string_view& block) {
    return [&start_work, &block] {
        return "start_work.X = " + General_Number(start_work.X) + ", start_work.Y = " + General_Number(start_work.Y) +
               ", GCode_to_convert_into = " + std::string(block);
    };
}

// A new line: nothing of the last one's reading carries over. Where a
// course drives the reading, the program's beam before the line is what
// every path brings it; a line no path reaches keeps what the lines before
// it in their order leave.
inline void Start_Line(NC_Reading_Track& track, NC_Modal_State& state) {
    track.Unfollowed_Word.clear();
    track.Ending_Word.clear();
    track.Motion.reset();
    if (track.From_Course && track.Truth) Give_Truth(track.Truth, track.Own_Beam, state);
}

// What the block does, and what stood before it.
inline void Note_Before_Block(NC_Reading_Track& track, const Block_Motion& motion, const NC_Modal_State& state,
                       int16_t modal_operation) {
    track.Motion = motion;
    track.Program = Program_Beam_Of(state);
    track.Before = {modal_operation, state.Foreign_Modes, state.Position_Known, state.Motion_Known,
                    state.Program_Ended};
}

// What the job draws is what the program makes. A drawn cut the program's
// own beam leaves dark is a beam-off feed. In a program that switches its
// own beam, a move it makes lit is no move the drawing shows, and no motion
// where it has lost its beam is drawn: each is kept as read, the tool
// followed. (Typed code the operator enters after a drawn cut is a move the
// editor makes dark.)
// `cut`: the record is drawn as a cut (Draws_A_Cut).
void Give_The_Program_Beam(Laser_Data_Type& record, bool cut, const Block_Beam_Codes& codes,
                           const NC_Modal_State& state, const NC_Reading_Track* track, const Coordinates_Type& start,
                           const Coordinates_Type& end) {
    if (cut && Beam_Off_By_Program(state, codes)) {
        Made_With_Beam_Off(record);
    } else if (track && track->Own_Beam &&
               ((!cut && Beam_On_By_Program(state, codes)) || (!codes.Found && state.Beam_Lost))) {
        record.CodeDirectInput = true;
        Without_Path(record, start, end);
    }
}

// The block read from its words, as they were read for the modes in force.
Laser_Data_Type Read_Block_Of_Words(Definition& d, Services& s, bool& convert_error_flag,
                                    const Coordinates_Type& start_work, std::string_view block, const NC_Line& line,
                                    const Block_Words& words, int16_t modal_operation, NC_Modal_State& state,
                                    bool tell, NC_Reading_Track* track, Trace_Scope& trace);

// The block read from its text: its words are read here.
[[gnu::noinline]] Laser_Data_Type Read_Block_Here(Definition& d, Services& s, bool& convert_error_flag,
                                                  const Coordinates_Type& start_work, std::string_view block,
                                                  std::optional<int16_t> modal_operation, NC_Modal_State& state,
                                                  bool tell, NC_Reading_Track* track, Trace_Scope& trace) {
    if (std::optional<Laser_Data_Type> read =
            Read_Without_Words(d, s, block, modal_operation, start_work, tell, convert_error_flag)) {
        trace.Exit("Exit Function");
        return std::move(*read);
    }
    // First every word of the line, by what it does.
    const Normalized_Block normalized(block);
    if (state.Parameter_Entry) {
        // Data: it moves nothing and switches no beam.
        if (track) track->Motion = Block_Motion{};
        return Parameter_Line(d, block, normalized.View(), start_work, state);
    }
    const NC_Line line = Read_NC_Line(block, normalized.Block_End());
    Block_Words words;
    const Program_Progress& progress = track ? track->Progress : Program_Under_Way;
    Read_Block_Words(words, d, normalized.View(), state, progress, line, Block_Values::All);
    return Read_Block_Of_Words(d, s, convert_error_flag, start_work, block, line, words, *modal_operation, state, tell,
                               track, trace);
}

Laser_Data_Type Read_Block_Of_Words(Definition& d, Services& s, bool& convert_error_flag,
                                    const Coordinates_Type& start_work, std::string_view block, const NC_Line& line,
                                    const Block_Words& words, int16_t modal_operation, NC_Modal_State& state,
                                    bool tell, NC_Reading_Track* track, Trace_Scope& trace) {
    if (words.Too_Many) {
        trace.Exit("Exit Function");
        return Too_Many_Words(s, block, state, start_work, tell, convert_error_flag);
    }
    // Then the block as a whole, against the state before it; the beam at
    // the block, and what the block leaves of it.
    const Block_Judgement judged = Judge_Block(words, state, !track || track->Drawn, modal_operation);
    const Block_Beam_Codes codes{words.Beam_Code_Found, words.Beam_Code_On, words.Beam_Off_After};
    const Block_Motion motion = Motion_Of_Block(d, line, words, codes, judged.Arc_Centre_Absolute);
    if (track && track->From_Course && track->Straight_Truth && words.Motion < 0 && words.Circle_Cut < 0)
        Give_Truth(track->Straight_Truth, track->Own_Beam, state);
    if (track) Note_Before_Block(*track, motion, state, modal_operation);
    std::optional<Before_Line> before_tail;
    if (Tail_May_Change_Reading(line, words))
        before_tail = Before_Line{state, track ? std::optional<NC_Reading_Track>(*track) : std::nullopt};
    Put_Mode_Words_In_Force(d, words, judged, state);
    // A G10 with L50 or L52 makes the lines after it data, past the
    // program's end too: a called program written there sets its
    // parameters when it runs, and its lines are data all the same.
    if (words.Begins_Parameter_Entry) state.Parameter_Entry = In_Parameter_Entry_After(words, false);

    // Then where it takes the tool.
    Laser_Data_Type record;
    record.CodeDirectInput = true;
    record.CodeDirectStrings = Typed_Text(block, line, words);
    bool not_convertible = words.Not_Convertible;
    const Block_Points points = Place_Points(words, judged, state, start_work, track, not_convertible);
    const bool path_known = Path_Known(words, judged, points, state);
    if (track) Update_Track(*track, words, judged, points, path_known);
    if (!path_known || Arc_Naming_Nothing(words, judged) || words.Tail_Moves) {
        // Standing where the tool stands; a step whose start is unknown
        // starts where it ends, so that it has no path.
        Without_Path(record, judged.Placed_Before ? start_work : points.End, points.End);
        Finish_Block(d, words, judged, points, codes, motion, track, state);
        if (before_tail) Settle_Line_Tail(d, s, line, start_work, *before_tail, state, track);
        return record;
    }

    // Last the step: the words its block would be written with again, and
    // its figure. Typed code is kept as typed whatever its arc: only an arc
    // that is to become a step must have a centre found. An arc that names
    // none at all is refused wherever it stands.
    if (!Words_Fit_The_Step(words, judged.Operation)) not_convertible = true;
    const bool geometry = Names_Geometry(words, judged);
    Figure figure;
    const bool found = Find_Figure(d, s, words, judged, points, state, start_work, not_convertible, geometry, figure);
    if (figure.No_Centre || (!found && !not_convertible && !words.Typed_Only &&
                             !R_Arc_Back_Where_It_Started(words, points, start_work))) {
        if (tell) Numerical_Error_Message(d, s, "NCｺｰﾄﾞ : " + std::string(block), Numeric_Arc_Center);
        convert_error_flag = true;
        if (track) track->Exact_Known = false;
        trace.Exit("Exit Function");
        return Unreadable_Block(start_work, block);
    }
    if (!found) {
        // Typed code whose figure the reader cannot place (an arc whose
        // centre it cannot find, an R arc back where it started) is kept as
        // written and not drawn: the tool ends where the block names. An R
        // arc back where it started moves nothing.
        Without_Path(record, start_work, points.End);
        if (track && R_Arc_Back_Where_It_Started(words, points, start_work)) track->Motion->Moves = false;
        Finish_Block(d, words, judged, points, codes, motion, track, state);
        if (before_tail) Settle_Line_Tail(d, s, line, start_work, *before_tail, state, track);
        return record;
    }
    Fill_Step(record, words, figure, start_work, points.End);
    record.CodeDirectInput = not_convertible || words.Typed_Only || !geometry;
    if (geometry) {
        const bool cut = Draws_A_Cut(record);
        if (cut || record.Operation == Op_Straight_Move)
            Give_The_Program_Beam(record, cut, codes, state, track, start_work, points.End);
    }
    Finish_Block(d, words, judged, points, codes, motion, track, state);
    if (track && geometry) track->Drawn = true;
    if (before_tail) Settle_Line_Tail(d, s, line, start_work, *before_tail, state, track);
    return record;
}

}  // namespace

bool Program_Beam_Lets_Draw(Truth_Set truth, bool own_beam, bool cut) {
    NC_Modal_State state;
    Give_Truth(truth, own_beam, state);
    const Block_Beam_Codes none{};
    // As Give_The_Program_Beam judges a block with no beam code of its own.
    if (cut) return !Beam_Off_By_Program(state, none) && !(own_beam && state.Beam_Lost);
    return !(own_beam && (Beam_On_By_Program(state, none) || state.Beam_Lost));
}

void Take_Course_Modes(const Course_Modes& modes, NC_Modal_State& state) {
    if (modes.Absolute >= 0) {
        state.Absolute_Value_Mode = modes.Absolute == 1;
        state.Foreign_Modes &= static_cast<uint16_t>(~Foreign_Distance_Unknown);
    } else if (modes.Absolute == Course_Motion_Unknown) {
        state.Foreign_Modes |= Foreign_Distance_Unknown;
    }
    if (modes.Inch == 0) state.Foreign_Modes &= static_cast<uint16_t>(~Foreign_Inch_Values);
    else if (modes.Inch != Course_Motion_Unchanged) state.Foreign_Modes |= Foreign_Inch_Values;
}

Laser_Data_Type Convert_for_GCode_into_A_Laser_Data(Definition& d, Services& s, bool& convert_error_flag,
                                                    const Coordinates_Type& start_work,
                                                    std::string_view GCode_to_convert_into,
                                                    NC_Modal_State& state, Block_Read_Errors errors,
                                                    NC_Reading_Track* track, const Decoded_Line* decoded) {
    const std::string_view block = GCode_to_convert_into;
    const bool tell = errors == Block_Read_Errors::Told;
    Trace_Scope trace(d, s, Procedure, Trace_Arguments(start_work, block), "End Function");
    convert_error_flag = false;
    if (track) Start_Line(*track, state);
    const std::optional<int16_t> modal_operation = Modal_Operation(d, state);
    const Program_Progress& progress = track ? track->Progress : Program_Under_Way;
    // The words as the course read them, where they fit; a line the course
    // read is no comment and no empty block.
    if (decoded && modal_operation && !state.Parameter_Entry && decoded->Fits(state, progress))
        return Read_Block_Of_Words(d, s, convert_error_flag, start_work, block, decoded->Line, decoded->Words,
                                   *modal_operation, state, tell, track, trace);
    return Read_Block_Here(d, s, convert_error_flag, start_work, block, modal_operation, state, tell, track, trace);
}

}  // namespace marvok
