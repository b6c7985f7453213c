/*
 * Previews one wave file by sending text commands to the media device and mirroring the result in
 * a slider, three buttons and two labels. Reload opens the file and derives Wave_Length_ and
 * Wave_Scale_, on which the later conversions between slider units and milliseconds rest. Playing
 * starts the timer, whose polls move the slider; the slider in turn is where the next Play begins.
 * Replies arrive in the shared MCI_Return_String_, so each is read right after its status command.
 */
#include "options/sound_preview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/logs/error_message.h"
#include "common/file_path_tests.h"
#include "common/logs/management_log.h"
#include "common/sound/wave_sound.h"

namespace marvok {

namespace {

constexpr int Slider_Limit = 32767;
// Sent before seeks and status queries, so that the numbers exchanged with the device are
// milliseconds.
constexpr const char* Time_Format = "set wavefile time format milliseconds";

// Nearest integer, halves to the even neighbour, held within 32 bits.
int32_t Whole_32(double value) {
    const double whole = std::nearbyint(value);
    // Clamped while still a double, because converting an out-of-range double to an integer is
    // undefined.
    return static_cast<int32_t>(std::clamp(whole, double(INT32_MIN), double(INT32_MAX)));
}

}  // namespace

// Reading stops at the first character that is not a digit, so "120 ms" gives 120 and "-5" gives
// 0.
int32_t Reply_Number(const std::string& reply) {
    int64_t value = 0;
    for (const char c : reply) {
        if (c < '0' || c > '9') break;
        // Capping at every digit keeps even a very long reply from overflowing the 64-bit value.
        value = std::min<int64_t>(value * 10 + (c - '0'), INT32_MAX);
    }
    return static_cast<int32_t>(value);
}

std::string Seconds_Text(int32_t ms) {
    // Widened first, since the magnitude of INT32_MIN does not fit in 32 bits.
    const int64_t magnitude = std::llabs(static_cast<int64_t>(ms));
    // Adding 5 before the division rounds to the nearest hundredth: 1050 gives 105, shown as
    // "1.05" with the zero padded below.
    const int64_t hundredths = (magnitude + 5) / 10;
    std::string text = std::to_string(hundredths / 100) + ".";
    const int64_t fraction = hundredths % 100;
    if (fraction < 10) text += "0";
    text += std::to_string(fraction);
    // The sign is dropped when the value rounds to zero: -4 gives "0.00", while -5 gives "-0.01".
    return (ms < 0 && hundredths != 0 ? "-" : "") + text;
}

std::string Wave_Position_Text(int32_t position_ms, int32_t length_ms) {
    return Seconds_Text(position_ms) + " / " + Seconds_Text(length_ms) + " s";
}

int16_t Sound_Preview::Send(const std::string& command) { return SendMCICommand(d_, s_, command, MCI_Return_String_); }

void Sound_Preview::Set_State(State state) {
    state_ = state;
    // Availability first, then the pressed look, each in the toolbar's order.
    const bool playing = state == State::Playing;
    // Play is off while playing, so resuming goes through Paused or Ready.
    buttons_[Wave_Play].Enabled = state == State::Ready || state == State::Paused;
    buttons_[Wave_Pause].Enabled = playing;
    buttons_[Wave_Stop].Enabled = playing || state == State::Paused;
    buttons_[Wave_Play].Pressed = playing;
    buttons_[Wave_Pause].Pressed = false;
    buttons_[Wave_Stop].Pressed = false;
}

// The text includes Wave_Length_, so the length must be set before this is called.
void Sound_Preview::Show_Position(int32_t position_ms) { position_text_ = Wave_Position_Text(position_ms, Wave_Length_); }

void Sound_Preview::Seek_To(int32_t position_ms) {
    Send(Time_Format);
    Send("seek wavefile to " + std::to_string(position_ms));
}

// Undoes the scaling of the timer: with a scale of 0.5, slider value 1000 stands for 2000 ms. The
// scale stays above zero, so the division is sound.
int32_t Sound_Preview::Position_Of_Slider(int value) const {
    return Whole_32(static_cast<double>(value) / static_cast<double>(Wave_Scale_));
}

// Touches the display and the timer but sends the device nothing; Reload and Close do the closing.
void Sound_Preview::Empty_State() {
    Set_State(State::Empty);
    timer_ = false;
    slider_.Value = 0;
    slider_.Visible = false;
    not_exist_visible_ = false;
    position_visible_ = false;
}

void Sound_Preview::Reload(const std::string& path) {
    // Comes first because the alias is fixed and must be free before the next file is opened under
    // it.
    Send("close wavefile");
    timer_ = false;
    Set_State(State::Empty);
    slider_.Value = 0;
    slider_.Visible = false;
    position_visible_ = false;
    // Shown in advance, so both early returns below leave the right label; a successful load hides
    // it again.
    not_exist_visible_ = true;
    if (!File_Exist(d_, s_, path)) return;
    // The quotes keep a path with spaces together as one name.
    if (Send("open \"" + path + "\" type waveaudio alias wavefile") != Media_No_Error) return;

    Send(Time_Format);
    Send("status wavefile length");
    Wave_Length_ = Reply_Number(MCI_Return_String_);
    // The slider's maximum never passes its limit: past it a slider unit
    // stands for more than one millisecond.
    Wave_Scale_ = Wave_Length_ > Slider_Limit ? static_cast<float>(double(Slider_Limit) / double(Wave_Length_)) : 1.0f;
    slider_.Min = 0;
    // A length of 65534 ms gives scale 0.5 and maximum 32767; a length of 3400 ms keeps scale 1
    // and maximum 3400, with steps of 34 and 170.
    slider_.Max = std::clamp(Whole_32(double(Wave_Scale_) * double(Wave_Length_)), 0, Slider_Limit);
    slider_.SmallChange = (slider_.Max - slider_.Min) / 100;
    slider_.LargeChange = 5 * slider_.SmallChange;

    Set_State(State::Ready);
    slider_.Value = 0;
    slider_.Visible = true;
    not_exist_visible_ = false;
    Show_Position(0);
    position_visible_ = true;
}

void Sound_Preview::ToolbarSoundFile_ButtonClick(const std::string& key) {
    Trace_Scope trace(d_, s_, "SoundFile_Select:ToolbarSoundFile_ButtonClick");
    if (key == Button_Keys[Wave_Play]) {
        // Play resumes at the slider, which the timer kept up to date.
        Wave_Position_ = Position_Of_Slider(slider_.Value);
        // The seek also covers a slider moved while paused or stopped.
        Seek_To(Wave_Position_);
        Show_Position(Wave_Position_);
        Send("play wavefile");
        timer_ = true;
        Set_State(State::Playing);
    } else if (key == Button_Keys[Wave_Pause]) {
        Send("pause wavefile");
        timer_ = false;
        Set_State(State::Paused);
    } else if (key == Button_Keys[Wave_Stop]) {
        Send("stop wavefile");
        timer_ = false;
        Send("seek wavefile to start");
        // Wave_Position_ keeps its old value here; Play computes it afresh from the slider.
        slider_.Value = 0;
        Show_Position(0);
        Set_State(State::Ready);
    } else {
        // An unknown key is reported and leaves device, timer and state alone.
        Programming_Error_Message(d_, s_, Checkpoint_Label("SoundFile_Select:ToolbarSoundFile_ButtonClick", 1), "",
                                  "Button.Key の値");
    }
}

void Sound_Preview::SliderSoundFile_Click(int value) {
    Trace_Scope trace(d_, s_, "SoundFile_Select:SliderSoundFile_Click");
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    slider_.Value = std::clamp(value, slider_.Min, std::max(slider_.Min, slider_.Max));
    Wave_Position_ = Position_Of_Slider(slider_.Value);
    Seek_To(Wave_Position_);
    Show_Position(Wave_Position_);
}

void Sound_Preview::TimerSoundFile_Timer() {
    Trace_Scope trace(d_, s_, "SoundFile_Select:TimerSoundFile_Timer");
    Send(Time_Format);
    Send("status wavefile position");
    Wave_Position_ = Reply_Number(MCI_Return_String_);
    Show_Position(Wave_Position_);
    // Milliseconds become slider units: at scale 0.5, position 2000 puts the slider at 1000.
    slider_.Value = std::clamp(Whole_32(double(Wave_Scale_) * double(Wave_Position_)), slider_.Min,
                               std::max(slider_.Min, slider_.Max));
    // The device reports exactly the length once play has run out.
    if (Wave_Position_ == Wave_Length_) {
        // Ends as the Stop button does, but without a stop command, as play has already run out.
        timer_ = false;
        Send("seek wavefile to start");
        slider_.Value = 0;
        Show_Position(0);
        Set_State(State::Ready);
    }
}

// State, buttons and slider stay as they were; Empty_State or Reload sets them for the next use.
void Sound_Preview::Close() {
    timer_ = false;
    Send("close wavefile");
}

}  // namespace marvok
