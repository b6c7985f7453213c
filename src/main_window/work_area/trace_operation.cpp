/*
 * Moves the trace point through the job's steps, either by one of six commands or by a timer tick,
 * and derives the target point from it afterwards. Play only starts the timer; each tick then
 * advances the trace until it reaches the step count or a pause switches the timer off. Commands
 * and ticks both end by bringing the undo snapshot and, where needed, the palette and scroll
 * position up to date, so these see the moved points.
 */
#include "main_window/work_area/trace_operation.h"

#include <algorithm>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "engine/view/trace_stepping.h"
#include "main_window/toolbars/marvok_commands.h"
#include "main_window/commands/shortcut_hint.h"

namespace marvok {

namespace {

// Makes a point usable as an index into Laser_Data: with 11 entries, 15 becomes 10 and -1 becomes
// 0.
int Last_Step_Index(const Definition& d, int16_t point) {
    return std::clamp<int>(point, 0, static_cast<int>(d.Laser_Data.size()) - 1);
}

}  // namespace

// The listener is called even when the state stays the same, and it receives the interval as it
// stands at that moment.
void Trace_Playback::Set_TraceTimer_Enabled(bool enabled) {
    enabled_ = enabled;
    if (listener_) listener_(enabled_, interval_ms_);
}

// Neither direction looks past the trace point. With the trace point at 6 and steps 2 and 5
// selected, "Ahead" gives 2 and "Back" gives 5.
int16_t Trace_Playback::Trace_Search_Selected_Point(const std::string& direction) {
    Trace_Scope trace(d_, s_, "Marvok:Trace_Search_Selected_Point", [&] { return "direction = " + direction; },
                      "End Function");
    const int last = Last_Step_Index(d_, d_.Laser_Data_Trace_Point);
    if (direction == "Ahead") {
        for (int i = 1; i <= last; ++i)
            if (d_.Laser_Data[static_cast<std::size_t>(i)].Selected) return static_cast<int16_t>(i);
        return d_.Laser_Data_Trace_Point;
    }
    if (direction == "Back") {
        for (int i = last; i >= 1; --i)
            if (d_.Laser_Data[static_cast<std::size_t>(i)].Selected) return static_cast<int16_t>(i);
        return d_.Laser_Data_Trace_Point;
    }
    Programming_Error_Message(d_, s_, Checkpoint_Label("Marvok:Trace_Search_Selected_Point", 1), "",
                              "検索方向(direction)の設定");
    return 0;
}

// Must follow the move of the trace point, which is both the limit of the search and the target
// when nothing is selected.
void Trace_Playback::Target_After_Step(const char* direction) {
    d_.Laser_Data_Target_Point = d_.Selected_Flag ? Trace_Search_Selected_Point(direction) : d_.Laser_Data_Trace_Point;
}

void Trace_Playback::Refresh_Palette_And_Scroll() {
    if (s_.Numerical_Input) s_.Numerical_Input->CoordinatesSupport(d_.Laser_Data_Target_Point, "");
    if (s_.Parent_Object && s_.Parent_Object->AdjustScrollBarValue_Support && s_.Work_Area_Scroll) {
        // The view follows the start of the step at the trace point; after a return to the start
        // that is entry 0.
        const auto at = static_cast<std::size_t>(Last_Step_Index(d_, d_.Laser_Data_Trace_Point));
        s_.Work_Area_Scroll->Set_ScrollBar_Value(d_.Laser_Data[at].Start_mm);
    }
}

void Trace_Playback::Trace_Operation(int16_t index) {
    Trace_Scope trace(d_, s_, "Marvok:Trace_Operation", [&] { return "Index = " + std::to_string(index); });
    switch (index) {
    case Trace_Index_Start:
        // The trace point sets where this loop begins, so it is zeroed only afterwards.
        for (int i = Last_Step_Index(d_, d_.Laser_Data_Trace_Point); i >= 1; --i)
            if (s_.Step_Drawing) s_.Step_Drawing->Draw_Laser_Data(static_cast<int16_t>(i));
        d_.Laser_Data_Trace_Point = 0;
        d_.Laser_Data_Target_Point = 0;
        break;
    case Trace_Index_Back:
        Back_Laser_Data_sub(d_, s_, d_.TraceBackGroup_code);
        Target_After_Step("Back");
        break;
    case Trace_Index_Pause: Set_TraceTimer_Enabled(false); break;
    case Trace_Index_Ahead:
        Ahead_Laser_Data_sub(d_, s_, d_.TraceAheadGroup_code);
        Target_After_Step("Ahead");
        break;
    case Trace_Index_Play:
        // A stored speed below one millisecond would make the timer spin.
        interval_ms_ = std::max<int>(1, d_.TraceSpeed_value);
        // The interval is set before this call because the listener is handed it here; the other
        // order would start the timer at the old pace.
        Set_TraceTimer_Enabled(true);
        break;
    case Trace_Index_End: {
        const int last = Last_Step_Index(d_, d_.Laser_Data_Counter);
        // Only the steps not yet traced are drawn: from trace point 3 with 8 steps, 4 to 8.
        for (int i = d_.Laser_Data_Trace_Point + 1; i <= last; ++i)
            if (s_.Step_Drawing) s_.Step_Drawing->Draw_Laser_Data(static_cast<int16_t>(i));
        d_.Laser_Data_Trace_Point = d_.Laser_Data_Counter;
        // The trace point already stands at the end, so the search covers the whole job and finds
        // its last selected step.
        if (d_.Selected_Flag) Target_After_Step("Back");
        else d_.Laser_Data_Target_Point = d_.Laser_Data_Counter;
        break;
    }
    default: break;
    }
    if (index == Trace_Index_Pause) commands_.Display_ToolBar_with_Trace_Pause();
    else if (index == Trace_Index_Play) commands_.Display_ToolBar_with_Trace_Play();
    else commands_.Display_ToolBar();
    if (s_.Undo_Snapshot) s_.Undo_Snapshot->Write_Undo_Data_with_Point();
    Refresh_Palette_And_Scroll();
    if (d_.Program_Debug_Flag && s_.Viewers) s_.Viewers->Debug_Laser_Data();
}

void Trace_Playback::TraceTimer_Timer() {
    // A tick never runs inside another, and none runs once paused.
    if (in_tick_ || !enabled_) return;
    // The destructor clears the flag on every way out, an exception included; a flag left set
    // would block all later ticks.
    struct Busy {
        bool& flag;
        explicit Busy(bool& f) : flag(f) { flag = true; }
        ~Busy() { flag = false; }
    } busy(in_tick_);
    Trace_Scope trace(d_, s_, "Marvok:TraceTimer_Timer");
    if (d_.Laser_Data_Trace_Point < d_.Laser_Data_Counter) {
        Ahead_Laser_Data_sub(d_, s_, d_.TraceGroup_code);
        Target_After_Step("Ahead");
        Refresh_Palette_And_Scroll();
    }
    // Tested after the step, so with 5 steps the tick that goes from 4 to 5 also stops the timer.
    // Play started at the end stops at its first tick without a step. The enabled flag is read
    // again because a pause may have arrived during the step.
    if (d_.Laser_Data_Trace_Point >= d_.Laser_Data_Counter && enabled_) {
        Set_TraceTimer_Enabled(false);
        commands_.Display_ToolBar_with_Trace_Pause();
    }
    if (s_.Undo_Snapshot) s_.Undo_Snapshot->Write_Undo_Data_with_Point();
    if (d_.Program_Debug_Flag && s_.Viewers) s_.Viewers->Debug_Laser_Data();
}

void mnu_Trace_C_Item_Click(Definition& d, Services& s, Marvok_Commands& commands, Trace_Playback& trace,
                            int16_t index) {
    Trace_Scope scope(d, s, "Marvok:mnu_Trace_C_Item_Click", [&] { return "Index = " + std::to_string(index); });
    // An index without a shortcut entry skips the hint but is still passed on to Trace_Operation.
    if (index >= 0 && index < static_cast<int16_t>(d.ShortCutKeyTrace.size())) {
        auto names = commands.Names().ToolBar_Button_Name[static_cast<std::size_t>(Button_Group::Trace)];
        // The group's standard names stand in while the toolbar has none of its own.
        if (names.empty()) names = Group_Button_Names(Button_Group::Trace);
        const std::string name = static_cast<std::size_t>(index) < names.size() ? names[static_cast<std::size_t>(index)] : "";
        Show_Shortcut_Hint(d, s, name, d.ShortCutKeyTrace[static_cast<std::size_t>(index)]);
    }
    trace.Trace_Operation(index);
}

}  // namespace marvok
