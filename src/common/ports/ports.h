// What the logic asks of a window or of the operating system. Each port has a
// Qt implementation in src/platform and a scripted fake in tests/support.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/laser_data_types.h"

namespace marvok {

// ---- Message boxes ----------------------------------------------------------
enum class Message_Icon { None, Critical, Warning, Information, Question };
enum class Message_Buttons { OK, OK_Cancel, Yes_No, Yes_No_Cancel, Retry_Cancel };
enum class Message_Answer { OK, Cancel, Yes, No, Retry };

struct Message_Box_Request {
    std::string Title;
    std::string Text;  // lines separated by CR LF, as the program builds them
    Message_Icon Icon = Message_Icon::None;
    Message_Buttons Buttons = Message_Buttons::OK;
    Message_Answer Default_Button = Message_Answer::OK;
};

class Message_Box_Port {
public:
    virtual ~Message_Box_Port() = default;
    // Shows a modal box and waits for it to be closed.
    virtual Message_Answer Show(const Message_Box_Request& request) = 0;
};

// ---- Clock --------------------------------------------------------------------
struct Clock_Time {
    int Year = 2000, Month = 1, Day = 1;
    int Hour = 0, Minute = 0, Second = 0;
    int Millisecond = 0;
};

class Clock_Port {
public:
    virtual ~Clock_Port() = default;
    virtual Clock_Time Now() = 0;
};

// The long time form "H:mm:ss" and the general date form "yyyy/MM/dd H:mm:ss".
std::string Long_Time_Text(const Clock_Time& t);
std::string General_Date_Text(const Clock_Time& t);

// ---- End of the program -----------------------------------------------------
class Program_End_Port {
public:
    virtual ~Program_End_Port() = default;
    // Leaves the process after the orderly end; never returns.
    [[noreturn]] virtual void End_Program(int exit_code) = 0;
};

// ---- Sound ------------------------------------------------------------------------
// The player behind the event sounds and the one media device of the sound
// preview. Playback is asynchronous.
class Sound_Player_Port {
public:
    virtual ~Sound_Player_Port() = default;
    // Starts an event sound. False when it did not start: a sound is still
    // playing (a playing sound is never interrupted by a non-looping one),
    // there is no audio output, or the file cannot be played. A looping
    // sound repeats until Stop_Sound or the next looping sound.
    virtual bool Play_Sound(const std::string& path, bool loop) = 0;
    virtual void Stop_Sound() = 0;

    // The media device. Positions and lengths are in milliseconds.
    virtual bool Media_Open(const std::string& path) = 0;  // False: cannot be played
    virtual bool Media_Is_Open() const = 0;
    virtual void Media_Close() = 0;
    virtual int32_t Media_Length_ms() const = 0;
    // Equals the length once play has run to the end.
    virtual int32_t Media_Position_ms() const = 0;
    virtual void Media_Seek_ms(int32_t position) = 0;
    virtual void Media_Play() = 0;
    virtual void Media_Pause() = 0;
    virtual void Media_Stop() = 0;
};

// ---- Viewers that follow every change of the job ------------------------------
class Viewer_Port {
public:
    virtual ~Viewer_Port() = default;
    // Refreshes the step debug viewer (only called while it is shown).
    virtual void Debug_Laser_Data() = 0;
    // Refreshes the step debug viewer's values without bringing its step
    // box back to the target step (only called while it is shown).
    virtual void Debug_Laser_Data_Sub() = 0;
    // Rebuilds the NC viewer's text (only called while it is shown).
    virtual void Make_NC_Data_Display() = 0;
};

// ---- Drawing one step on the work area -----------------------------------------
class Step_Drawing_Port {
public:
    virtual ~Step_Drawing_Port() = default;
    // Draws step target_point (0..3000) with its contents at the moment of
    // the call; in design mode drawing it again erases it (exclusive-or).
    virtual void Draw_Laser_Data(int16_t target_point) = 0;
};

// ---- Selection and trace stepping: what they ask of the undo ring and the work area --
// Overwrites the undo snapshot at the current position with the present
// state, without a new undo step (`Write_Undo_Data_with_Point`).
class Undo_Snapshot_Port {
public:
    virtual ~Undo_Snapshot_Port() = default;
    virtual void Write_Undo_Data_with_Point() = 0;
};

// Scrolls the work area so that a point of the job (millimetres from the
// processing origin) becomes visible (`Set_ScrollBar_Value`).
class Work_Area_Scroll_Port {
public:
    virtual ~Work_Area_Scroll_Port() = default;
    virtual void Set_ScrollBar_Value(const Coordinates_Type& point) = 0;
};

// ---- File choosers ----------------------------------------------------------
// The open-file dialog. The filter is written as the program writes it:
// pairs of a description and its name patterns, all separated by "|"
// ("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ (*.mk3)|*.mk3"); patterns within a pair are
// separated by ";". Names are matched in either letter case.
class File_Chooser_Port {
public:
    virtual ~File_Chooser_Port() = default;
    // The full path of the file chosen; nothing (or an empty text) when the
    // operator cancelled.
    virtual std::optional<std::string> Open_File(const std::string& title, const std::string& filter) = 0;

    // ---- File commands: the save-file dialog ---------------------------------
    // Offers preset_name, asks itself before an existing file is replaced,
    // and adds no extension to the name typed. The full path chosen; nothing
    // (or an empty text) when the operator cancelled.
    virtual std::optional<std::string> Save_File(const std::string& title, const std::string& filter,
                                                 const std::string& preset_name) = 0;
};

}  // namespace marvok
