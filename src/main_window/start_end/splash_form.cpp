/*
 * Runs the start-up checks before the main window exists, then waits on a timer that creates it.
 * Form_Initialize keeps a fixed order, because the debug mode chosen first switches off later
 * checks, and some answers end the program on the spot. SplashTimer_Timer then has the main window
 * created, whose initialisation reports back through Set_SplashProgressBar until
 * Marvok_Initialized_Flag is set. The results travel in the shared Definition, above all
 * Initial_Reg_Get, which tells whether the stored settings are read. Values to be shown go into
 * members first, and the view is then told to show them.
 */
#include "main_window/start_end/splash_form.h"

#include <cmath>
#include <cstdlib>

#include "common/logs/error_message.h"
#include "common/file_path_tests.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_texts.h"
#include "common/program_version.h"
#include "files/settings_store_procedures.h"

namespace marvok {

namespace {

constexpr const char* CRLF = "\r\n";

// The leading number of a text, as the runtime's Val reads it: blanks are
// skipped, then a sign, digits and one decimal point; anything else ends
// it. No number gives 0.
double Leading_Value(const std::string& text) {
    // The accepted characters are collected first and converted once: " 5" gives 5, "-3x" gives
    // -3, and "1.5.2" gives 1.5 because the second point ends the loop.
    std::string number;
    bool point = false;
    for (char c : text) {
        if (c == ' ' || c == '\t') continue;
        if ((c == '+' || c == '-') && number.empty()) number += c;
        else if (c >= '0' && c <= '9') number += c;
        else if (c == '.' && !point) {
            point = true;
            number += c;
        } else break;
    }
    if (number.empty() || number == "+" || number == "-" || number == "." ) return 0;
    return std::strtod(number.c_str(), nullptr);
}

// A stored version as the question shows it: the three numbers without
// blanks, the revision padded to four digits.
std::string Stored_Version_Text(int16_t major, int16_t minor, int16_t revision) {
    return Cut_Space(std::to_string(major) + "." + std::to_string(minor) + "." +
                     Adjust_NumericalString(std::to_string(revision), 4));
}

}  // namespace

// Without a message service the default button counts as the answer, so each caller's default also
// decides an unattended start: the debug mode is taken, while too few colours or an older program
// end the run.
Message_Answer Splash_Form::Ask(const std::string& text, Message_Icon icon, Message_Buttons buttons,
                                Message_Answer default_button, const std::string& title) {
    if (!s_.Messages) return default_button;
    return s_.Messages->Show({title.empty() ? std::string(Message_Title_Head) : title, text, icon, buttons,
                              default_button});
}

// std::exit backs the promise not to return when there is no Program_End service or its call comes
// back. Callers rely on this and have no code for going on.
void Splash_Form::End_At_Once(int exit_code) {
    if (s_.Program_End) s_.Program_End->End_Program(exit_code);
    std::exit(exit_code);
}

void Splash_Form::Show_Process(const std::string& text) {
    process_text_ = text;
    view_.Show_Model();
    view_.Repaint_Process();
}

void Splash_Form::Form_Initialize() {
    // 1. Nothing of the main window exists yet.
    d_.Parent_Object_Set_Flag = false;
    d_.ManagementLogFile_Open_Flag = false;
    d_.Windows9x_Flag = Check_Windows9x(d_, s_);
    // Cleared before step 2, which may set it; steps 4, 6 and 9 test it to leave out the load
    // warning and the reading of stored values.
    d_.Debug_Mode_Flag = false;

    // 2. An abnormal end of the last run offers the debug mode.
    Read_Setting(d_, s_, "Marvok_Terminate_Value");
    if (d_.Marvok_Terminate_Value == 1) Ask_Debug_Mode();

    // 3. One instance only.
    if (s_.Instance_Lock && !s_.Instance_Lock->Try_Lock()) {
        Ask(std::string("このﾌﾟﾛｸﾞﾗﾑは、既に起動されています。") + CRLF + "二重には起動できません。",
            Message_Icon::Critical, Message_Buttons::OK, Message_Answer::OK);
        End_At_Once(1);
    }

    // 4. The load warning of the Windows 9x family.
    if (d_.Windows9x_Flag && !d_.Debug_Mode_Flag) {
        Read_Setting(d_, s_, "Marvok_Load_Warning_Value");
        // 0 means the warning is still wanted; its check box turns the value into 1. The exit
        // button's handler does not return, so that choice never reaches step 5.
        if (d_.Marvok_Load_Warning_Value == 0) {
            Marvok_Load_Warning warning(d_, s_);
            view_.Show_Load_Warning(warning);
        }
    }

    // 5. The main window's start-up flags.
    d_.Marvok_Initialized_Flag = false;
    d_.CoolBar_HeightChanged_Flag = false;
    d_.Resize_Enabled_Flag = true;

    // 6. Whether the stored settings are read in this run.
    if (!d_.Debug_Mode_Flag) Read_Setting(d_, s_, "Initial_Reg_Get");
    else d_.Initial_Reg_Get = false;

    // 7. Place, version and progress.
    view_.Centre_On_Screen();
    d_.Program_Version_MajorMinor = Program_Version_MajorMinor_Text();
    d_.Program_Version = Program_Version_Text();
    version_text_ = d_.Program_Version;
    progress_value_ = 0;
    progress_bar_value_ = Progress_Min();
    view_.Show_Model();

    // 8. The display's colours.
    Check_Colours();

    // 9. The program's version against the one that last wrote the store.
    if (!d_.Debug_Mode_Flag) Check_Version();

    // 10. Wait for the timer; S may skip the stored settings meanwhile.
    view_.Set_Wait_Cursor();
    process_system_colour_ = true;
    Show_Process("ﾌﾟﾛｸﾞﾗﾑの読み込み");
    skip_visible_ = true;
    // Must follow step 9, which can clear Initial_Reg_Get. When settings will be read the operator
    // gets one second to press S; otherwise there is nothing to skip and 10 ms is enough.
    timer_interval_ = d_.Initial_Reg_Get ? 1000 : 10;
    timer_enabled_ = true;
    view_.Show_Model();
    view_.Arm_Timer(timer_interval_);
}

void Splash_Form::Ask_Debug_Mode() {
    const Message_Answer answer =
        Ask(std::string("Marvokが正常に終了しませんでした。") + CRLF + CRLF + "ﾃﾞﾊﾞｯｸﾞ･ﾓｰﾄﾞで起動しますか？",
            Message_Icon::Warning, Message_Buttons::Yes_No, Message_Answer::Yes);
    // Only Yes changes anything; any other answer leaves the flag false and the start goes on
    // normally.
    if (answer != Message_Answer::Yes) return;
    Ask(std::string("ﾃﾞﾊﾞｯｸﾞ･ﾓｰﾄﾞで起動中です。") + CRLF + CRLF + " ｺﾝﾎﾟｰﾈﾝﾄのﾃｽﾄを行います。" + CRLF +
            " ﾚｼﾞｽﾄﾘの読込みをｽｷｯﾌﾟします。" + CRLF + " ﾊﾞｰｼﾞｮﾝ･ﾁｪｯｸをｽｷｯﾌﾟします。" + CRLF +
            " 実行管理ﾛｸﾞﾌｧｲﾙに書き込みを行います。" + CRLF + " 実行管理ﾛｸﾞﾌｧｲﾙを削除しません。" + CRLF +
            " ﾚｼﾞｽﾄﾘへの書込みをｽｷｯﾌﾟします。",
        Message_Icon::Information, Message_Buttons::OK, Message_Answer::OK);
    d_.Debug_Mode_Flag = true;
    view_.Run_Component_Tests();
    Ask("ｺﾝﾎﾟｰﾈﾝﾄのﾃｽﾄは完了しました。", Message_Icon::Information, Message_Buttons::OK, Message_Answer::OK,
        "Marvok ｺﾝﾎﾟｰﾈﾝﾄのﾃｽﾄ");
}

void Splash_Form::Check_Colours() {
    Show_Process("表示色数のﾁｪｯｸ");
    // The colour count is 2 to the power of the bits: 16 bits give 65536 and pass, 15 bits give
    // 32768 and bring the question. Without platform information 24 bits are assumed, which
    // passes.
    const int bits = s_.Platform_Info ? s_.Platform_Info->Display_Colour_Bits() : 24;
    const double colours = std::ldexp(1.0, bits);
    if (colours >= 65536.0) return;
    const Message_Answer answer =
        Ask(std::string("表示色数が65536色(High Color 16ﾋﾞｯﾄ)以下となっています。") + CRLF +
                "このままではｸﾞﾗﾌの色などが正しく表示されません。" + CRLF + CRLF +
                "表示色数を65536色(High Color 16ﾋﾞｯﾄ)以上として下さい。" + CRLF + CRLF + "実行を継続しますか?",
            Message_Icon::Warning, Message_Buttons::Yes_No, Message_Answer::No);
    if (answer != Message_Answer::Yes) End_At_Once(0);
}

void Splash_Form::Check_Version() {
    Show_Process("ﾊﾞｰｼﾞｮﾝのﾁｪｯｸ");
    Read_Setting(d_, s_, "Major");
    Read_Setting(d_, s_, "Minor");
    Read_Setting(d_, s_, "Revision");
    const std::string version_lines =
        std::string(CRLF) + CRLF + "ﾚｼﾞｽﾄﾘ Ver" +
        Stored_Version_Text(d_.Stored_Major, d_.Stored_Minor, d_.Stored_Revision) + "          実行 Ver" +
        Stored_Version_Text(Program_Major, Program_Minor, Program_Revision);
    // All three numbers at zero stand for a store without a version. Clearing the flag here also
    // shortens the wait in step 10 to 10 ms.
    if (d_.Stored_Major == 0 && d_.Stored_Minor == 0 && d_.Stored_Revision == 0) {
        // No version recorded yet: nothing stored is worth reading.
        d_.Initial_Reg_Get = false;
        return;
    }
    const int16_t stored[] = {d_.Stored_Major, d_.Stored_Minor, d_.Stored_Revision};
    const int16_t running[] = {Program_Major, Program_Minor, Program_Revision};
    const char* const level_words[] = {"ﾒｼﾞｬｰ･ﾊﾞｰｼﾞｮﾝのﾌﾟﾛｸﾞﾗﾑを", "ﾏｲﾅｰ･ﾊﾞｰｼﾞｮﾝのﾌﾟﾛｸﾞﾗﾑを",
                                       "ﾘﾋﾞｼﾞｮﾝ･ﾊﾞｰｼﾞｮﾝのﾌﾟﾛｸﾞﾗﾑを"};
    // Finds the first number that differs, from major to revision, and lets it alone decide.
    // Stored 2.1.5 against running 2.3.0 stops at level 1, where 3 > 1 means newer; the revisions
    // are not compared. Level 3 means the versions are equal.
    int level = 0;
    while (level < 3 && stored[level] == running[level]) ++level;
    if (level == 3) {
        skip_visible_ = true;
        view_.Show_Model();
        return;
    }
    const bool newer = running[level] > stored[level];
    const std::string head = std::string(newer ? "ﾚｼﾞｽﾄﾘに記録されているものより新しい"
                                               : "ﾚｼﾞｽﾄﾘに記録されているものより古い") +
                             level_words[level];
    const std::string question =
        newer ? head + "実行しようとしています。" + CRLF + CRLF + "このﾌﾟﾛｸﾞﾗﾑを実行しますか?" + version_lines
              : head + "実行しようとしています。" + CRLF + "最新のものを使用するようにして下さい。" + CRLF + CRLF +
                    "このﾌﾟﾛｸﾞﾗﾑを実行しますか?" + version_lines;
    // The default follows the risk: Yes for a newer program, No for an older one. Any answer but
    // Yes ends the program.
    if (Ask(question, Message_Icon::Warning, Message_Buttons::Yes_No,
            newer ? Message_Answer::Yes : Message_Answer::No) != Message_Answer::Yes) {
        End_At_Once(0);
    }
    const Message_Answer skip =
        Ask(head + "実行します。" + CRLF + "ﾚｼﾞｽﾄﾘに記録されている設定値を読み込まずに起動することを推奨します。" +
                CRLF + CRLF + "ﾚｼﾞｽﾄﾘの読み込みをｽｷｯﾌﾟしますか?",
            Message_Icon::Question, Message_Buttons::Yes_No, Message_Answer::Yes);
    // Another answer leaves Initial_Reg_Get as it was read in step 6; it is not forced to true.
    if (skip == Message_Answer::Yes) d_.Initial_Reg_Get = false;
}

void Splash_Form::Form_KeyPress(int16_t key_ascii) {
    if (key_ascii != 'S' && key_ascii != 's') return;
    // The key counts only between arming the timer and its tick. After that the main window is
    // being created and the choice would come too late.
    if (!timer_enabled_ || !skip_visible_) return;
    d_.Initial_Reg_Get = false;
    skip_chosen_ = true;
    skip_text_ = Splash_Skip_Chosen;
    view_.Show_Model();
}

void Splash_Form::SplashTimer_Timer() {
    // The timer is stopped before the main window is created, so that a long initialisation cannot
    // bring a second tick and a second window. Hiding the hint also shuts out the S key.
    timer_enabled_ = false;
    view_.Stop_Timer();
    skip_visible_ = false;
    process_system_colour_ = true;
    view_.Show_Model();
    view_.Show_Main_Window();
}

void Splash_Form::Set_SplashProgressBar(const std::string& text, const std::string& step) {
    Trace_Scope trace(d_, s_, "Splash:Set_SplashProgressBar",
                      [&] { return "text = " + text + ", step = " + step; });
    view_.Set_Wait_Cursor();
    // Progress is accepted only during start-up. A later call is reported as a programming error
    // and changes neither text nor bar.
    if (d_.Marvok_Initialized_Flag) {
        Programming_Error_Message(d_, s_, Checkpoint_Label("Splash:Set_SplashProgressBar", 1), "",
                                  "Marvok_Initialized_Flag = True (起動処理の終了後に呼び出された)");
        return;
    }
    if (!text.empty()) process_text_ = text;
    double value = progress_value_;
    // From a progress of 10, an empty step gives 12, "step 5" gives 15 and "40" gives 40. A step
    // without a readable number counts as 0.
    if (step.empty()) value += 2;
    else if (step.substr(0, 4) == "step") value += Leading_Value(step.substr(4));
    else value = Leading_Value(step);
    // Rounded to the nearest whole number, halves away from zero, so 12.5 becomes 13. The limits 0
    // and 100 are applied before the cast, as a large value would not fit into int16_t.
    value = std::round(value);
    if (value > 100) value = 100;
    if (value < 0) value = 0;
    progress_value_ = static_cast<int16_t>(value);
    progress_bar_value_ = (Progress_Max() - Progress_Min()) * progress_value_ / 100;
    view_.Show_Model();
    view_.Repaint_Process();
}

std::string Marvok_Load_Warning::Warning_Text() {
    return std::string("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑはﾘｿｰｽを多く消費します。") + CRLF +
           "ｼｽﾃﾑﾘｿｰｽの不足を避けるために、" + CRLF + "他の実行中のｱﾌﾟﾘｹｰｼｮﾝを終了させてから起動してください。" +
           CRLF + CRLF + "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑを起動しますか？";
}

void Marvok_Load_Warning::cmd_Load_Click(bool do_not_show_again) {
    // Kept in memory only; nothing is written to the store here.
    d_.Marvok_Load_Warning_Value = do_not_show_again ? 1 : 0;
}

void Marvok_Load_Warning::cmd_Exit_Click(bool do_not_show_again) {
    d_.Marvok_Load_Warning_Value = do_not_show_again ? 1 : 0;
    // The program ends right below, so the value is written and synced now.
    Write_Setting(d_, s_, "Marvok_Load_Warning_Value");
    if (s_.Settings) s_.Settings->Sync();
    if (s_.Program_End) s_.Program_End->End_Program(0);
    std::exit(0);
}

}  // namespace marvok
