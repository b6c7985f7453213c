// The wave preview of the sound files dialog: play, pause, stop and rewind
// of the file named in the dialog's text box, a slider that shows and sets
// the play position, and the position label. The device is driven only
// through the media commands of SendMCICommand, one file at a time under the
// alias "wavefile"; while a file plays its position is polled every 100 ms.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// A device reply as a number: the decimal digits it starts with (none
// counts as 0), held within the 32-bit range.
int32_t Reply_Number(const std::string& reply);

// Milliseconds as seconds with two decimals, rounded half away from zero
// on whole milliseconds ("###0.00": 1255 gives "1.26").
std::string Seconds_Text(int32_t ms);

// The position label: "1.25 / 3.40 s".
std::string Wave_Position_Text(int32_t position_ms, int32_t length_ms);

class Sound_Preview {
public:
    enum class State { Empty, Ready, Playing, Paused };
    // The toolbar's buttons, in their order.
    enum Button_Index { Wave_Play, Wave_Pause, Wave_Stop, Button_Count };
    static constexpr std::array<const char*, Button_Count> Button_Keys{"Wave_Play", "Wave_Pause", "Wave_Stop"};

    struct Slider {
        int Min = 0;
        int Max = 10;
        int SmallChange = 1;
        int LargeChange = 5;
        int Value = 0;
        bool Visible = true;
    };
    struct Tool_Button {
        bool Enabled = true;
        bool Pressed = false;
    };

    // The timer's interval, in milliseconds.
    static constexpr int Timer_Interval = 100;

    Sound_Preview(Definition& d, Services& s) : d_(d), s_(s) {}

    // The state the dialog opens in: nothing loaded, buttons off, slider and
    // both labels hidden.
    void Empty_State();
    // Every change of the text box: the device is closed (also while it
    // plays) and the named file loaded; a file that does not exist or cannot
    // be played leaves the preview empty with "A file does not exist".
    void Reload(const std::string& path);
    // A toolbar button by its key; an unknown key is a programming error.
    void ToolbarSoundFile_ButtonClick(const std::string& key);
    // The operator has set the slider to `value`: the device seeks there.
    // Play state and timer stay as they were.
    void SliderSoundFile_Click(int value);
    // One poll of the play position; at the end, back to the start.
    void TimerSoundFile_Timer();
    // OK, Cancel and unloading: the timer stops and the device closes.
    void Close();

    State Current_State() const { return state_; }
    const Slider& SliderSoundFile() const { return slider_; }
    const Tool_Button& Button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }
    bool Timer_Enabled() const { return timer_; }
    const std::string& labWavePosition() const { return position_text_; }
    bool labWavePosition_Visible() const { return position_visible_; }
    bool labFileNotExist_Visible() const { return not_exist_visible_; }

    int32_t Wave_Length() const { return Wave_Length_; }
    int32_t Wave_Position() const { return Wave_Position_; }
    float Wave_Scale() const { return Wave_Scale_; }
    const std::string& MCI_Return_String() const { return MCI_Return_String_; }

private:
    int16_t Send(const std::string& command);
    void Set_State(State state);
    void Show_Position(int32_t position_ms);
    void Seek_To(int32_t position_ms);
    int32_t Position_Of_Slider(int value) const;

    Definition& d_;
    Services& s_;
    State state_ = State::Empty;
    Slider slider_;
    std::array<Tool_Button, Button_Count> buttons_{};
    bool timer_ = false;
    std::string position_text_ = "Position/Time";
    bool position_visible_ = true;
    bool not_exist_visible_ = true;

    std::string MCI_Return_String_;
    int32_t Wave_Length_ = 0;
    int32_t Wave_Position_ = 0;
    float Wave_Scale_ = 1.0f;
};

}  // namespace marvok
