// The edit confirmation window ("確認"): what it shows, as the engine lays it
// out, and the port through which the engine shows it modally. Positions and
// sizes are in twips; the window converts them to pixels.
#pragma once

#include <cstdint>
#include <string>

namespace marvok {

// Designed geometry of the window that the layout rules read or move.
namespace make_sure_design {
inline constexpr int16_t Client_Width = 8310;
inline constexpr int16_t Target_Message_Height = 492;  // GroupSureMessage
inline constexpr int16_t Message_Height = 495;         // the three other message labels
inline constexpr int16_t Pair_Gap = 45;
inline constexpr int16_t First_Pair_Top = 360;
inline constexpr int16_t Condition_Frame_Height = 612;  // frameConditionChange
inline constexpr int16_t Frame_Bottom_Margin = 75;      // below the last control of the outer frame
inline constexpr int16_t Buttons_Gap = 300;             // between the outer frame and the buttons
inline constexpr int16_t Button_Height = 285;
inline constexpr int16_t Window_Bottom = 540;  // from the buttons' bottom to the window's outer bottom
// Designed values of what the layout moves; they stand when a layout is
// left unfinished.
inline constexpr int16_t Target_Top = 360;
inline constexpr int16_t End_Side_Top = 960;
inline constexpr int16_t Start_Side_Top = 1680;
inline constexpr int16_t General_Top = 2400;
inline constexpr int16_t Condition_Top = 3000;
inline constexpr int16_t Frame_Height = 3732;
inline constexpr int16_t Buttons_Top = 4080;
inline constexpr int16_t Window_Height = Buttons_Top + Button_Height + Window_Bottom;
}  // namespace make_sure_design

// A mark label ("●") and its message label, shown, placed and hidden together.
struct Make_Sure_Pair_Layout {
    bool Visible = true;
    int16_t Top = 0;   // inside the outer frame
    std::string Text;  // lines separated by CR LF
    bool operator==(const Make_Sure_Pair_Layout&) const = default;
};

struct Make_Sure_Layout {
    std::string Frame_Caption;  // frame_sure_message
    Make_Sure_Pair_Layout Target{true, make_sure_design::Target_Top, ""};
    Make_Sure_Pair_Layout End_Side{true, make_sure_design::End_Side_Top, ""};
    Make_Sure_Pair_Layout Start_Side{true, make_sure_design::Start_Side_Top, ""};
    Make_Sure_Pair_Layout General{true, make_sure_design::General_Top, ""};
    bool Condition_Visible = true;  // frameConditionChange
    int16_t Condition_Top = make_sure_design::Condition_Top;
    int16_t Frame_Height = make_sure_design::Frame_Height;
    // Top of CheckNotDisplay, cmdCancel and cmdOK.
    int16_t Buttons_Top = make_sure_design::Buttons_Top;
    // The window's outer height, title bar and border included.
    int16_t Window_Height = make_sure_design::Window_Height;
    bool operator==(const Make_Sure_Layout&) const = default;
};

// How the window was closed. The close box answers like Cancel, but only the
// two buttons play the button sound.
enum class Make_Sure_Choice { OK, Cancel, Closed };

struct Make_Sure_Answer {
    Make_Sure_Choice Choice = Make_Sure_Choice::Closed;
    // "今後、このﾒｯｾｰｼﾞは表示しない。" was ticked when the window closed.
    bool Not_Display_Ticked = false;
};

class Make_Sure_Port {
public:
    virtual ~Make_Sure_Port() = default;
    // Shows the window modally with the tick cleared and waits for it to
    // close. keep_position: the window reopens where it was last closed
    // (otherwise it is centred over the main window).
    virtual Make_Sure_Answer Show(const Make_Sure_Layout& layout, bool keep_position) = 0;
};

}  // namespace marvok
