// Tracing the job on the work area: the drawn steps run from 1 to the trace
// point, and the six trace commands move that point (start, back, pause,
// ahead, play, end). Play is a timer whose tick draws one more step; the
// timer lives in the window, which follows the state kept here, so tests
// drive the ticks directly.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

class Marvok_Commands;

// The trace commands by their index in the Trace group.
enum Trace_Index : int16_t {
    Trace_Index_Start = 0,
    Trace_Index_Back = 1,
    Trace_Index_Pause = 2,
    Trace_Index_Ahead = 3,
    Trace_Index_Play = 4,
    Trace_Index_End = 5,
};

class Trace_Playback {
public:
    Trace_Playback(Definition& d, Services& s, Marvok_Commands& commands) : d_(d), s_(s), commands_(commands) {}

    // One trace command, then the command state, the undo snapshot, the
    // palette and the scroll position. An index outside 0..5 does only the
    // refreshing.
    void Trace_Operation(int16_t index);
    // One play step; the tick that draws the last step stops the timer and
    // leaves the command state of a pause.
    void TraceTimer_Timer();
    // "Ahead": the first selected step from 1 to the trace point; "Back":
    // the last one at or before the trace point; the trace point when none
    // is selected there. Another direction is a programming error (0).
    int16_t Trace_Search_Selected_Point(const std::string& direction);

    // ---- The play timer ---------------------------------------------------------------
    // Enabled while a trace plays; the interval in milliseconds.
    bool TraceTimer_Enabled() const { return enabled_; }
    int TraceTimer_Interval() const { return interval_ms_; }
    void Set_TraceTimer_Enabled(bool enabled);
    // Told of every change of the timer's state (enabled, interval).
    void Set_Timer_Listener(std::function<void(bool, int)> listener) { listener_ = std::move(listener); }

private:
    void Target_After_Step(const char* direction);
    void Refresh_Palette_And_Scroll();

    Definition& d_;
    Services& s_;
    Marvok_Commands& commands_;
    bool enabled_ = false;
    int interval_ms_ = 1000;
    // A tick may open a box whose nested loop delivers the next tick.
    bool in_tick_ = false;
    std::function<void(bool, int)> listener_;
};

// The Trace menu's items and the trace buttons: the shortcut hint of the
// command, then the command.
void mnu_Trace_C_Item_Click(Definition& d, Services& s, Marvok_Commands& commands, Trace_Playback& trace,
                            int16_t index);

}  // namespace marvok
