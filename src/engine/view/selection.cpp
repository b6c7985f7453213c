/*
 * Moves or clears the run of marked steps held in the shared Definition, then brings the drawing,
 * tool bar and number inputs into line with it. A select command enters at Change_Select_Data,
 * which hands back and ahead to the move function and, on success, overwrites the undo snapshot.
 * The move finds the group round the target, steps to a neighbour if needed, clears the old marks
 * and sets the new ones. The step marks, Selected_Flag and the target must change together,
 * because the next move decides by them.
 */
#include "engine/view/selection.h"

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/sound/wave_sound.h"
#include "engine/inserts/group_search.h"

namespace marvok {

namespace {

constexpr const char* Change_Label = "Operate_Laser_Data:Change_Select_Data";
constexpr const char* Move_Label = "Operate_Laser_Data:Move_Display_Selected_Laser_Data";

// Only reports the refusal; the caller still has to close its trace and return.
void Refuse(Definition& d, Services& s, const char* label, int checkpoint, const std::string& description) {
    Programming_Error_Message(d, s, Checkpoint_Label(label, checkpoint), "", description);
}

// The group mode of the edit kind shown in the palette. The palette always
// shows one of the five kinds; were none chosen, steps are taken alone.
int16_t Edit_Group_Mode(const Definition& d, Services& s) {
    // The kind indexes EditGroup_code, so a value outside 0..Edit_Kind_Count - 1, such as -1, has
    // to be caught first.
    const int16_t kind = s.Numerical_Input->ComboEdit_ListIndex();
    if (kind < 0 || kind >= Edit_Kind_Count) return 0;
    return d.EditGroup_code[static_cast<std::size_t>(kind)];
}

void Draw(Services& s, int16_t step) { s.Step_Drawing->Draw_Laser_Data(step); }

void Event_Sound(Definition& d, Services& s, bool sound_on, const std::string& file_name) {
    if (s.Parent_Object && s.Parent_Object->SoundOn && sound_on) WavePlay(d, s, file_name, false);
}

}  // namespace

void Clear_Selected_Laser_Data(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Clear_Selected_Laser_Data");
    // Both bounds are capped at Max_Laser_Data so that the loops below stay within the step array
    // whatever the counters hold.
    const int trace_point = d.Laser_Data_Trace_Point < Max_Laser_Data ? d.Laser_Data_Trace_Point : Max_Laser_Data;
    const int counter = d.Laser_Data_Counter < Max_Laser_Data ? d.Laser_Data_Counter : Max_Laser_Data;
    for (int i = 1; i <= trace_point; ++i) {
        Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        if (!step.Selected) continue;
        // Drawing depends on the Selected mark, so the first call must come before the mark
        // changes and the second after it.
        Draw(s, static_cast<int16_t>(i));  // erases the selected picture
        step.Selected = false;
        Draw(s, static_cast<int16_t>(i));
    }
    // Steps past the trace point are not on screen, so only their marks are cleared. With trace
    // point 5 and counter 8, steps 6 to 8 are never drawn here.
    for (int i = trace_point + 1; i <= counter; ++i) d.Laser_Data[static_cast<std::size_t>(i)].Selected = false;
    d.Selected_Flag = false;
}

// Works on t, a step number that starts at one edge of the target's group and may be moved by one
// into the neighbouring group. The checks that can refuse come before the first change of the
// selection, so a false return leaves marks and target as they were.
bool Move_Display_Selected_Laser_Data(Definition& d, Services& s, const std::string& direction) {
    Trace_Scope trace(d, s, Move_Label, [&] { return "direction = " + direction; }, "End Function");
    const bool this_group = direction == "this";
    const bool back = direction == "back";
    const bool ahead = direction == "ahead";
    if (!this_group && !back && !ahead) {
        Refuse(d, s, Move_Label, 1, "違法なdirection");
        trace.Exit("Exit Function");
        return false;
    }
    if (d.Laser_Data_Counter == 0) {
        Refuse(d, s, Move_Label, 2, "選択できない(ﾃﾞｰﾀがない)(Laser_Data_Counter = 0)");
        trace.Exit("Exit Function");
        return false;
    }

    int16_t start_point = 0;
    int16_t end_point = 0;
    Search_Laser_Data_Group_StartEnd_Point(d, s, d.Laser_Data_Target_Point, start_point, end_point,
                                           Edit_Group_Mode(d, s));
    // Going back leaves from the group's first step, the other directions from its last. For a
    // group 4 to 6, back starts at 4 and ahead at 6.
    int16_t t = back ? start_point : end_point;
    const int16_t trace_point = d.Laser_Data_Trace_Point;

    if (t > trace_point) {
        Refuse(d, s, Move_Label, 3,
               "表示されている以上には先に進めない(Laser_Data_Target_Point > Laser_Data_Trace_Point)");
        trace.Exit("Exit Function");
        return false;
    }
    if (t == trace_point) {
        if (t <= 0) {
            Refuse(d, s, Move_Label, 4, "選択できない(加工原点を選択)(Laser_Data_Target_Point <= 0)");
            trace.Exit("Exit Function");
        return false;
        }
        if (ahead) {
            Refuse(d, s, Move_Label, 5, "描画されている以上には選択できない(direction = ahead)");
            trace.Exit("Exit Function");
        return false;
        }
        // Without Trace_Search_Selected, t stays and the group at the trace point itself becomes
        // the selection. With it, trace point 8 gives t = 7.
        if (back && s.Parent_Object->Trace_Search_Selected()) --t;
    } else if (d.Selected_Flag) {
        // With group 4 to 6 selected, back gives t = 3 and ahead gives t = 7; "this" keeps t = 6
        // and so marks the same group again.
        if (back) {
            if (t <= 0) {
                Refuse(d, s, Move_Label, 7, "選択できない(加工原点を選択)(Laser_Data_Target_Point <= 0)");
                trace.Exit("Exit Function");
        return false;
            }
            --t;  // the last step of the previous group, or the processing origin
        } else if (ahead) {
            ++t;  // the first step of the next group
        }
    } else {
        // Nothing is selected and the target lies before the trace point, so back is the one
        // direction that gets through.
        if (this_group) {
            Refuse(d, s, Move_Label, 10,
                   "Laser_Data_Target_Point < Laser_Data_Trace_Point And Selected_Flag=False And direction=this");
            trace.Exit("Exit Function");
        return false;
        }
        if (ahead) {
            Refuse(d, s, Move_Label, 11,
                   "Laser_Data_Target_Point < Laser_Data_Trace_Point And Selected_Flag=False And direction=ahead");
            trace.Exit("Exit Function");
        return false;
        }
        if (s.Parent_Object->Trace_Search_Selected()) --t;
    }

    // The second search widens t to its whole group, since t may now lie in another group than the
    // first search found.
    Search_Laser_Data_Group_StartEnd_Point(d, s, t, start_point, end_point, Edit_Group_Mode(d, s));
    d.Laser_Data_Target_Point = end_point;
    // Must run before the new marks are set, or it would remove them; it also resets
    // Selected_Flag, which is why the flag is set after the loop.
    Clear_Selected_Laser_Data(d, s);
    for (int i = start_point; i <= end_point; ++i) {
        Draw(s, static_cast<int16_t>(i));  // erases the unselected picture
        d.Laser_Data[static_cast<std::size_t>(i)].Selected = true;
        Draw(s, static_cast<int16_t>(i));
    }
    d.Selected_Flag = true;

    s.Parent_Object->Display_ToolBar();
    int16_t target_point = d.Laser_Data_Target_Point;
    s.Numerical_Input->CoordinatesSupport(target_point, "");
    if (s.Parent_Object->AdjustScrollBarValue_Support)
        s.Work_Area_Scroll->Set_ScrollBar_Value(
            d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Trace_Point)].Start_mm);
    // Comes after the marks and the target are final, because the viewer reads both from the
    // shared data.
    if (d.Program_Debug_Flag && s.Viewers) s.Viewers->Debug_Laser_Data();
    return true;
}

void Change_Select_Data(Definition& d, Services& s, int16_t Index) {
    Trace_Scope trace(d, s, Change_Label, [&] { return "Index = " + General_Number(Index); });
    switch (Index) {
    case 0:
        // A refused move leaves at once, so neither the sound nor the undo snapshot follows.
        if (!Move_Display_Selected_Laser_Data(d, s, "back")) return trace.Exit();
        Event_Sound(d, s, d.Select_Wave_SoundOn, d.Select_Wave_FileName);
        break;
    case 1: {
        Clear_Selected_Laser_Data(d, s);
        // After a cancel the target returns to the last drawn step and the palette to Edit_Insert.
        // Both are set before the tool bar and the coordinates are refreshed.
        d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point;
        s.Numerical_Input->Set_ComboEdit_ListIndex(Edit_Insert);
        s.Parent_Object->Display_ToolBar();
        int16_t target_point = d.Laser_Data_Target_Point;
        s.Numerical_Input->CoordinatesSupport(target_point, "");
        Event_Sound(d, s, d.SelectClear_Wave_SoundOn, d.SelectClear_Wave_FileName);
        break;
    }
    case 2:
        if (!Move_Display_Selected_Laser_Data(d, s, "ahead")) return trace.Exit();
        Event_Sound(d, s, d.Select_Wave_SoundOn, d.Select_Wave_FileName);
        break;
    default:
        Refuse(d, s, Change_Label, 1, "違法なIndex");
        return trace.Exit();
    }
    s.Undo_Snapshot->Write_Undo_Data_with_Point();
}

}  // namespace marvok
