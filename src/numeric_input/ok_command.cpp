// The numerical input palette's OK: the shown rows, the diameter and radius,
// the points on the work area and the feed speed are checked; then the edit
// of the chosen kind is handed to the engine, and everything that follows
// an edit runs: empty neighbours, the toolbar, the palette, the scroll
// position, the unsaved mark, the undo ring, the backup timer and the
// viewers. The button and the engine's reference-line move run this one
// path, and every value is read as it stands at the call.
#include <cmath>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_texts.h"
#include "common/sound/wave_sound.h"
#include "engine/edits/delete_laser_data.h"
#include "engine/edits/empty_step_removal.h"
#include "engine/edits/file_value_range.h"
#include "engine/inserts/file_insert.h"
#include "engine/inserts/insert_laser_data.h"
#include "engine/inserts/group_search.h"
#include "engine/inserts/insert_typed_code.h"
#include "engine/inserts/program_end.h"
#include "engine/edits/modify_laser_data.h"
#include "engine/edits/move_laser_data.h"
#include "engine/reference_lines/reference_line_texts.h"
#include "engine/inserts/step_insertion.h"
#include "engine/edits/undo_ring.h"
#include "numeric_input/numerical_input_form.h"

namespace marvok {

namespace {

constexpr const char* OK_Label = "numerical_input_form:cmdOK_Click";
constexpr const char* Feed_Speed_Position = "切削送り速度";

const char* Axis_Text(Reference_Axis axis) { return axis == Reference_Axis::X ? "X" : "Y"; }

bool Size_Row(int16_t row) { return row == NifDiameter_Index || row == NifRadius_Index; }

// A length typed in the diameter or radius box: the number its text starts
// with, blanks ignored, as a single.
float Length_Of(const std::string& text) { return static_cast<float>(Leading_Number(Cut_Space(text))); }

void Play(Definition& d, Services& s, bool sound_on, const std::string& file_name) {
    if (s.Parent_Object != nullptr && s.Parent_Object->SoundOn && sound_on) WavePlay(d, s, file_name, false);
}

}  // namespace

std::string Numerical_Input_Form::Box_Position(Reference_Axis axis, int16_t row) const {
    if (Size_Row(row)) return Frame_Name(row);
    return Frame_Name(row) + (axis == Reference_Axis::X ? "(X座標)" : "(Y座標)");
}

bool Numerical_Input_Form::Box_Text_Passes(Reference_Axis axis, int16_t row) {
    std::string text = Coordinate_Text(axis, row);
    int16_t code = Cut_Space_Check_Value(text);
    Check_NumericalInputFormTextBasicLine(d_, s_, Axis_Text(axis), row, code);
    if (code == Numeric_OK) return true;
    // The diameter and radius rows have no Y box to hold a fault.
    if (axis == Reference_Axis::Y && Size_Row(row)) return true;
    Numerical_Error_Message(d_, s_, Box_Position(axis, row), code);
    Request_Focus(axis, row);
    return false;
}

bool Numerical_Input_Form::Rows_Pass_Checks(std::optional<Seam_Tool_Knowledge>& insert_seams) {
    const int16_t op = combo_operation_index_;
    const bool typed_text = op == Op_Code_Direct || op == Op_Reference;
    const int16_t kind = combo_edit_index_;

    // Row texts. Typed code and reference texts skip only their own text
    // row: the engine still reads the step's point from row 0 when it
    // inserts or modifies one, and the displacement of a move.
    for (int16_t row = 0; row < Nif_Row_Count; ++row) {
        bool checked = Row_Shown(row);
        if (typed_text) {
            if (row == NifCodeReferenceDirect_Index) checked = false;
            if (row == NifStart_Index && (kind == Edit_Insert || kind == Edit_Modify)) checked = true;
        }
        if (!checked) continue;
        if (!Box_Text_Passes(Reference_Axis::X, row) || !Box_Text_Passes(Reference_Axis::Y, row)) return false;
    }

    // A typed code or reference text is stored as it stands: a character
    // that the job file uses to delimit its fields would make every later
    // save of the job fail, so it is refused here, where it can be mended.
    // A modify into such a step stores the text through the same insert.
    if (typed_text && (kind == Edit_Insert || kind == Edit_Modify)) {
        const std::string text = Coordinate_Text(Reference_Axis::X, NifCodeReferenceDirect_Index);
        if (const auto bad = Find_Unsavable_Character(text)) {
            Unsavable_Character_Error_Message(d_, s_, Frame_Name(NifCodeReferenceDirect_Index), *bad);
            Request_Focus(Reference_Axis::X, NifCodeReferenceDirect_Index);
            return false;
        }
    }

    // Diameter and radius above 0.
    for (int16_t row : {NifDiameter_Index, NifRadius_Index}) {
        if (!Row_Shown(row) || Length_Of(Coordinate_Text(Reference_Axis::X, row)) > 0.0f) continue;
        Numerical_Error_Message(d_, s_, Frame_Name(row), Numeric_Not_Positive);
        Request_Focus(Reference_Axis::X, row);
        return false;
    }

    if (!Rows_On_Work(kind)) return false;

    // Feed speed: empty is none; a negative speed would reach the NC block
    // as a negative F word, so it is refused as out of range.
    if (d_.Operation_Changed_Flag) {
        std::string text = options_.TextForwardingSpeed(op);
        int16_t code = Cut_Space_Check_Value(text);
        if (code == Numeric_OK && Checked_Text_Value(text) < 0.0) code = Numeric_Out_Of_Range;
        if (code != Numeric_OK && code != Numeric_No_Value) {
            Numerical_Error_Message(d_, s_, Feed_Speed_Position, code);
            if (Option_Palette_Window* window = options_.Window()) window->Focus_Feed_Speed(op);
            return false;
        }
    }

    // Typed code becomes a step where the tool stands at the start row, and
    // that step must be one the job file can carry (its end, centre,
    // radius and feed speed), whether it is converted or kept as typed, and
    // one whose move the reader can follow. A modify into typed code stores
    // it through the same insert, once the block it replaces is taken away:
    // the code is read after the step before that block.
    if (op == Op_Code_Direct && (kind == Edit_Insert || kind == Edit_Modify)) {
        const Coordinates_Type at{Change_NumericalInputFormTextBasicLine_To_Single(d_, s_, "X", NifStart_Index),
                                  Change_NumericalInputFormTextBasicLine_To_Single(d_, s_, "Y", NifStart_Index)};
        const std::string text = Coordinate_Text(Reference_Axis::X, NifCodeReferenceDirect_Index);
        const int16_t before_mode = d_.EditEndPointAdjust_code[static_cast<std::size_t>(kind)];
        int16_t first = 0, last = 0;
        Edit_Block(kind, first, last);
        const int16_t after = static_cast<int16_t>(first - 1);
        std::optional<std::string> fault;
        if (kind == Edit_Insert) {
            insert_seams = Tool_Known_About_Insert(d_, s_, after);
            fault = Typed_Code_Fault(d_, s_, *insert_seams, at, text, before_mode);
        } else {
            fault = Typed_Code_Fault(d_, s_, after, at, text, before_mode);
        }
        if (fault) {
            Unsavable_Value_Error_Message(d_, s_, Frame_Name(NifCodeReferenceDirect_Index), *fault);
            Request_Focus(Reference_Axis::X, NifCodeReferenceDirect_Index);
            return false;
        }
    }
    return Passes_Program_End(op, kind);
}

bool Numerical_Input_Form::Rows_On_Work(int16_t kind) {
    // What the edit brings into the job must lie on the work area; a point
    // the job already holds is no fault of the operator's, wherever it lies
    // (a job read from an NC program may reach past the work area). A delete
    // brings nothing: its join runs between steps that stay. A file insert
    // brings the file's steps, whose seams its engine checks; its rows only
    // show the target. A move brings the shown points where the typed
    // displacement puts them, and is named by that displacement. An insert
    // and a modify bring what the operator changed: a point the engine holds
    // as the job's (where the target ends, what the modify replaces) is not
    // checked, nor a row that shows a point of the job as the palette wrote
    // it, nor a circle whose centre and size are both shown so.
    if (kind == Edit_Delete || kind == Edit_File_Insert) return true;
    const bool move = kind == Edit_Move;
    Held_Points job_points;
    if (!move) {
        int16_t first = 0, last = 0;
        Edit_Block(kind, first, last);
        job_points = Points_Held_About(d_, first, last);
    }
    const auto point_of = [this](int16_t row) {
        return Coordinates_Type{Change_NumericalInputFormTextBasicLine_To_Single(d_, s_, "X", row),
                                Change_NumericalInputFormTextBasicLine_To_Single(d_, s_, "Y", row)};
    };
    const Coordinates_Type shift = move ? point_of(NifDisplacement_Index) : Coordinates_Type{0.0f, 0.0f};
    const auto off_work = [&](int16_t row, float x, float y) {
        x = x + shift.X;
        y = y + shift.Y;
        if (job_points.Holds({x, y}) || Check_Data_On_Work(d_, s_, x, y)) return false;
        const int16_t typed_row = move ? int16_t{NifDisplacement_Index} : row;
        const std::string place = move ? Frame_Name(typed_row) + "(" + Frame_Name(row) + ")" : Frame_Name(row);
        Data_OnWork_Error_Message(d_, s_, place, x, y);
        Request_Focus(Reference_Axis::X, typed_row);
        return true;
    };
    const auto shown_as_written = [&](int16_t row) { return !move && Row_Shows_Job_Point(row); };
    for (int16_t row = NifStart_Index; row <= NifRadius_Index; ++row) {
        if (!Row_Shown(row)) continue;
        if (!Size_Row(row)) {
            if (shown_as_written(row)) continue;
            const Coordinates_Type p = point_of(row);
            if (off_work(row, p.X, p.Y)) return false;
            continue;
        }
        // The four extreme points of each circle around a shown centre.
        float r = Change_NumericalInputFormTextBasicLine_To_Single(d_, s_, "X", row);
        const bool size_held = !move && Job_Value_Shown(Reference_Axis::X, row, r).has_value();
        if (row == NifDiameter_Index) r /= 2.0f;
        for (int16_t centre_row : {NifCenter1_Index, NifCenter2_Index}) {
            if (!Row_Shown(centre_row)) continue;
            if (size_held && shown_as_written(centre_row)) continue;
            const Coordinates_Type c = point_of(centre_row);
            if (off_work(row, c.X + r, c.Y) || off_work(row, c.X, c.Y + r) || off_work(row, c.X - r, c.Y) ||
                off_work(row, c.X, c.Y - r))
                return false;
        }
    }
    return true;
}

void Numerical_Input_Form::Edit_Block(int16_t kind, int16_t& first, int16_t& last) {
    // An insert puts its steps after the target, taking the place of no
    // step; a modify replaces the target or its group.
    const int16_t t = d_.Laser_Data_Target_Point;
    first = t;
    last = t;
    if (kind == Edit_Modify) {
        Search_Laser_Data_Group_StartEnd_Point(d_, s_, t, first, last, d_.EditGroup_code[Edit_Modify]);
        return;
    }
    first = static_cast<int16_t>(t + 1);
}

bool Numerical_Input_Form::Passes_Program_End(int16_t op, int16_t kind) {
    if (kind != Edit_Insert && kind != Edit_Modify && kind != Edit_File_Insert) return true;
    // The new steps take the place of the target's block (none for an
    // insert), and the job's steps after it follow them.
    int16_t first = 0, last = 0;
    Edit_Block(kind, first, last);
    return !Refuse_Steps_Past_Program_End(d_, s_, *this, kind == Edit_File_Insert ? int16_t{-1} : op,
                                          static_cast<int16_t>(first - 1), last < d_.Laser_Data_Counter);
}

void Numerical_Input_Form::Report_Edit(int16_t kind, bool done) {
    const auto checkpoint = [](int number) { return Checkpoint_Label(OK_Label, number); };
    switch (kind) {
    case Edit_Delete:
        if (done)
            Play(d_, s_, d_.Delete_Wave_SoundOn, d_.Delete_Wave_FileName);
        else
            Programming_Error_Message(d_, s_, checkpoint(1), "", "ﾃﾞｰﾀが削除できない(Delete_one_Laser_Data=False)");
        break;
    case Edit_Move:
        if (done)
            Play(d_, s_, d_.Move_Wave_SoundOn, d_.Move_Wave_FileName);
        else
            Programming_Error_Message(d_, s_, checkpoint(2), "", "ﾃﾞｰﾀが移動できない(Move_one_Laser_Data=False)");
        break;
    case Edit_Modify:
        if (done)
            Play(d_, s_, d_.Edit_Wave_SoundOn, d_.Edit_Wave_FileName);
        else
            Programming_Error_Message(d_, s_, checkpoint(3), "", "ﾃﾞｰﾀが変形できない(Modify_one_Laser_Data=False)");
        break;
    case Edit_Insert:
        if (done)
            Play(d_, s_, d_.Insert_Wave_SoundOn, d_.Insert_Wave_FileName);
        else
            Donot_Set_data_Error_Message(d_, s_);
        break;
    default:  // file insert
        if (done)
            Play(d_, s_, d_.Insert_Wave_SoundOn, d_.Insert_Wave_FileName);
        else
            Programming_Error_Message(d_, s_, checkpoint(4), "",
                                      "ﾌｧｲﾙが挿入できない(FileInsert_one_Laser_Data=False)");
        break;
    }
}

void Numerical_Input_Form::Remove_Empty_Neighbours() {
    // Steps around the target whose start and end now coincide. The target
    // is taken once; the counter is read again before each test.
    const int t = d_.Laser_Data_Target_Point;
    for (int i : {t + 2, t + 1}) {
        if (i < d_.Laser_Data_Counter) Check_Delete_Same_Start_End(d_, s_, static_cast<int16_t>(i));
    }
    for (int i : {t - 1, t - 2}) {
        if (i > 0) Check_Delete_Same_Start_End(d_, s_, static_cast<int16_t>(i));
    }
}

void Numerical_Input_Form::cmdOK_Click() {
    Trace_Scope trace(d_, s_, OK_Label);
    Parent_Object_Type& parent = *s_.Parent_Object;
    Play(d_, s_, d_.Button_Wave_SoundOn, d_.Button_Wave_FileName);
    std::optional<Seam_Tool_Knowledge> insert_seams;
    if (!Rows_Pass_Checks(insert_seams)) return trace.Exit();

    if (s_.Data_Files) s_.Data_Files->Wait_AutoBackUp();
    d_.Dialog_Result_Flag = false;

    const int16_t kind = combo_edit_index_;
    const auto checkpoint = [](int number) { return Checkpoint_Label(OK_Label, number); };
    bool done = false;
    refused_box_.reset();
    editing_ = true;
    switch (kind) {
    case Edit_Delete:
        done = Delete_one_Laser_Data(d_, s_, d_.EditGroup_code[Edit_Delete], d_.EditDeleteAdjust_code[Edit_Delete]);
        break;
    case Edit_Move: done = Move_one_Laser_Data(d_, s_); break;
    case Edit_Modify:
        done = Modify_one_Laser_Data(d_, s_, d_.EditGroup_code[Edit_Modify], d_.EditDeleteAdjust_code[Edit_Modify]);
        break;
    case Edit_Insert: {
        // Nothing has changed the job since the checks followed its course.
        Replaced_Block replaced;
        replaced.Seams = std::move(insert_seams);
        done = Insert_one_Laser_Data(d_, s_, d_.EditEndPointAdjust_code[Edit_Insert],
                                     d_.EditStartPointAdjust_code[Edit_Insert], replaced);
        break;
    }
    case Edit_File_Insert: done = FileInsert_one_Laser_Data(d_, s_); break;
    default:
        editing_ = false;
        Programming_Error_Message(d_, s_, checkpoint(5), "", "編集種類(ComboEdit.ListIndex)の設定");
        return trace.Exit();
    }
    editing_ = false;
    // Whether the engine made the edit, as it said right after it: a
    // declined removal of an empty neighbour below clears the flag again,
    // but the edit stands and must still be marked and kept for undo.
    const bool edited = d_.Dialog_Result_Flag;

    Report_Edit(kind, done);

    // Only an edit that went through can have left an empty neighbour: a
    // refused one changed nothing, and must leave the job as it found it.
    if (edited) Remove_Empty_Neighbours();

    parent.Display_ToolBar();
    if (edited || d_.Dialog_Result_Flag) {
        CoordinatesSupport(d_.Laser_Data_Target_Point, "");
        if (parent.AdjustScrollBarValue_Support && s_.Work_Area_Scroll) {
            const int16_t target = d_.Laser_Data_Target_Point;
            if (target >= 0 && target <= Max_Laser_Data)
                s_.Work_Area_Scroll->Set_ScrollBar_Value(d_.Laser_Data[static_cast<std::size_t>(target)].End_mm);
        }
        d_.Saved_Flag = false;
        Write_Undo_Data(d_, s_);
    }
    parent.Set_BackUpTimer_Enabled(parent.AutoBackUp);
    if (s_.Viewers) {
        if (d_.NC_Data_Indication_Flag) s_.Viewers->Make_NC_Data_Display();
        if (d_.Program_Debug_Flag) s_.Viewers->Debug_Laser_Data();
    }
    if (refused_box_) Request_Focus(refused_box_->Axis, refused_box_->Row);
    else if (parent.MoveFocus_by_ReturnKey_Support && view_) view_->Send_Tab();
}

void Numerical_Input_Form::Focus_Box(Reference_Axis axis, int16_t row) {
    if (editing_) refused_box_ = Box_Place{axis, row};
    else Request_Focus(axis, row);
}

}  // namespace marvok
