// The splash window's model: the checks that run before the main window
// exists (an abnormal end of the last run and the debug mode, a second
// instance, the load warning, the display's colours, the program version
// against the stored one), the S key that skips reading the stored
// settings, the timer that creates the main window, and the progress the
// main window's initialisation reports. The window shows this model.
#pragma once

#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

class Marvok_Load_Warning;

// The splash window as its model drives it.
class Splash_View {
public:
    virtual ~Splash_View() = default;
    // Something the splash shows changed (texts, progress, the skip hint).
    virtual void Show_Model() = 0;
    // Paints the stage text at once (the work that follows holds the event loop).
    virtual void Repaint_Process() = 0;
    virtual void Set_Wait_Cursor() = 0;
    virtual void Centre_On_Screen() = 0;
    // The splash timer: armed with an interval, or stopped.
    virtual void Arm_Timer(int interval_ms) = 0;
    virtual void Stop_Timer() = 0;
    // Debug mode's tests of the window components, each a modal window.
    virtual void Run_Component_Tests() = 0;
    // Shows the load warning modally; its buttons act on the model.
    virtual void Show_Load_Warning(Marvok_Load_Warning& warning) = 0;
    // Creates the main window (which runs its initialisation) and shows it.
    virtual void Show_Main_Window() = 0;
};

class Splash_Form {
public:
    Splash_Form(Definition& d, Services& s, Splash_View& view) : d_(d), s_(s), view_(view) {}

    // The checks, in order, when the splash is created. May end the program.
    void Form_Initialize();
    // A character typed while the splash has the focus.
    void Form_KeyPress(int16_t key_ascii);
    // The timer's one tick: creates and shows the main window.
    void SplashTimer_Timer();
    // A stage of the main window's start-up: its text (empty: unchanged)
    // and its progress ("" adds 2, "step n" adds n, a number sets it).
    void Set_SplashProgressBar(const std::string& text, const std::string& step);

    // ---- What the splash shows ------------------------------------------------
    const std::string& Process_Text() const { return process_text_; }
    // labSplashProcess in the system's button-text colour (else as designed).
    bool Process_Text_System_Colour() const { return process_system_colour_; }
    const std::string& Version_Text() const { return version_text_; }
    int Progress_Min() const { return 0; }
    int Progress_Max() const { return 100; }
    int Progress_Bar_Value() const { return progress_bar_value_; }
    int16_t SplashProgress_Value() const { return progress_value_; }
    bool Skip_Label_Visible() const { return skip_visible_; }
    const std::string& Skip_Label_Text() const { return skip_text_; }
    // The hint turned green: the stored settings are skipped.
    bool Skip_Label_Chosen() const { return skip_chosen_; }
    bool Timer_Enabled() const { return timer_enabled_; }
    int Timer_Interval() const { return timer_interval_; }

private:
    void Ask_Debug_Mode();
    void Check_Colours();
    void Check_Version();
    [[noreturn]] void End_At_Once(int exit_code);
    void Show_Process(const std::string& text);
    Message_Answer Ask(const std::string& text, Message_Icon icon, Message_Buttons buttons,
                       Message_Answer default_button, const std::string& title = "");

    Definition& d_;
    Services& s_;
    Splash_View& view_;
    std::string process_text_ = "作業内容";
    bool process_system_colour_ = false;
    std::string version_text_;
    int progress_bar_value_ = 0;
    int16_t progress_value_ = 0;
    bool skip_visible_ = false;
    std::string skip_text_ = "Sｷｰ:ﾚｼﾞｽﾄﾘよりの値の読み込みｽｷｯﾌﾟ";
    bool skip_chosen_ = false;
    bool timer_enabled_ = false;
    int timer_interval_ = 0;
};

// The load warning of the Windows 9x family: the text, and its two buttons
// with the state of its check box "今後、このﾒｯｾｰｼﾞを表示しない".
class Marvok_Load_Warning {
public:
    Marvok_Load_Warning(Definition& d, Services& s) : d_(d), s_(s) {}
    // The warning's text, lines separated by CR LF.
    static std::string Warning_Text();
    // Start: the check box's value is kept and stored with the other
    // settings at the end of the run.
    void cmd_Load_Click(bool do_not_show_again);
    // Do not start: the check box's value is stored at once and the program ends.
    [[noreturn]] void cmd_Exit_Click(bool do_not_show_again);

private:
    Definition& d_;
    Services& s_;
};

// The splash window's texts.
inline constexpr const char* Splash_Skip_Hint = "Sｷｰ:ﾚｼﾞｽﾄﾘよりの値の読み込みｽｷｯﾌﾟ";
inline constexpr const char* Splash_Skip_Chosen = "ﾚｼﾞｽﾄﾘよりの値の読み込みをｽｷｯﾌﾟ";

}  // namespace marvok
