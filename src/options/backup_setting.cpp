#include "options/backup_setting.h"

#include <algorithm>
#include <cmath>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"
#include "engine/reference_lines/reference_line_texts.h"

namespace marvok {

namespace {

constexpr const char* Interval_Position = "ﾊﾞｯｸｱｯﾌﾟ間隔の設定";

void Set_Timer(Services& s, bool enabled) {
    if (s.Parent_Object != nullptr) s.Parent_Object->Set_BackUpTimer_Enabled(enabled);
}

}  // namespace

void BackUp_Setting_Model::Before_Frame_Load() {
    // No backup may run while the operator changes its setting.
    Set_Timer(s_, false);
}

void BackUp_Setting_Model::Load() {
    const bool on = s_.Parent_Object != nullptr && s_.Parent_Object->AutoBackUp;
    const int16_t minutes = s_.Parent_Object != nullptr ? s_.Parent_Object->AutoBackUpTime : int16_t{0};
    Set_chkBackUp(on);
    Set_text_BackUp_Time(General_Number(minutes));
    text_enabled_ = on;
    up_down_enabled_ = on;
}

void BackUp_Setting_Model::Set_chkBackUp(bool ticked) {
    if (ticked == chkBackUp_) return;
    chkBackUp_ = ticked;
    chkBackUp_Click();
}

void BackUp_Setting_Model::chkBackUp_Click() {
    Trace_Scope trace(d_, s_, "BackUp_Setting:chkBackUp_Click");
    text_enabled_ = chkBackUp_;
    up_down_enabled_ = chkBackUp_;
}

void BackUp_Setting_Model::Set_text_BackUp_Time(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    text_BackUp_Time_Change();
}

void BackUp_Setting_Model::text_BackUp_Time_Change() {
    Trace_Scope trace(d_, s_, "BackUp_Setting:text_BackUp_Time_Change");
    // A number past the up-down's range cannot stay in the box; anything
    // else stays as typed, numbers or not. The number is read as the
    // interval will be: blanks do not count.
    const double v = Leading_Number(Cut_Space(text_));
    if (v > UpDownBackUpMinute_Range.Max) Set_text_BackUp_Time(General_Number(int64_t{UpDownBackUpMinute_Range.Max}));
    else if (v < UpDownBackUpMinute_Range.Min) Set_text_BackUp_Time(General_Number(int64_t{UpDownBackUpMinute_Range.Min}));
}

void BackUp_Setting_Model::UpDownBackUpMinute_UpClick() {
    if (!up_down_enabled_) return;
    Set_text_BackUp_Time(Up_Down_Step(text_, 1, UpDownBackUpMinute_Range));
    Trace_Scope trace(d_, s_, "BackUp_Setting:UpDownBackUpMinute_UpClick");
    Dialog_Button_Sound(d_, s_);
}

void BackUp_Setting_Model::UpDownBackUpMinute_DownClick() {
    if (!up_down_enabled_) return;
    Set_text_BackUp_Time(Up_Down_Step(text_, -1, UpDownBackUpMinute_Range));
    Trace_Scope trace(d_, s_, "BackUp_Setting:UpDownBackUpMinute_DownClick");
    Dialog_Button_Sound(d_, s_);
}

std::optional<Page_Refusal> BackUp_Setting_Model::Check() {
    // The interval is checked whether the backup is ticked or not.
    std::string text = text_;
    const int16_t code = Cut_Space_Check_Value(text);
    if (code == 0) return std::nullopt;
    return Page_Refusal{[this, code] { Numerical_Error_Message(d_, s_, Interval_Position, code); },
                        text_BackUp_Time_Control};
}

void BackUp_Setting_Model::Commit() {
    if (s_.Parent_Object == nullptr) return;
    Parent_Object_Type& main = *s_.Parent_Object;
    main.AutoBackUp = chkBackUp_;
    std::string text = text_;
    Cut_Space_Check_Value(text);
    // Whole minutes, halves to the even number. The box holds 0..30 by its
    // change rule; the range is kept all the same.
    const double minutes = std::nearbyint(Checked_Text_Value(text));
    main.AutoBackUpTime = static_cast<int16_t>(std::clamp(minutes, -32768.0, 32767.0));
    if (main.AutoBackUpTime == 0) {
        if (s_.Messages != nullptr) {
            Message_Box_Request box;
            box.Title = std::string(Message_Title_Head) + "ﾊﾞｯｸｱｯﾌﾟ設定";
            box.Text = "ﾊﾞｯｸｱｯﾌﾟ間隔が0分に設定されました。\r\nﾊﾞｯｸｱｯﾌﾟを行いません。";
            box.Icon = Message_Icon::Information;
            box.Buttons = Message_Buttons::OK;
            s_.Messages->Show(box);
        }
        Dialog_Button_Sound(d_, s_);
        main.AutoBackUp = false;
    }
    main.AutoBackUpTimeCounter = main.AutoBackUpTime;
    main.Set_BackUpTimer_Enabled(main.AutoBackUp);
}

void BackUp_Setting_Model::After_OK() {
    if (d_.Program_Debug_Flag && s_.Viewers != nullptr) s_.Viewers->Debug_Laser_Data();
}

void BackUp_Setting_Model::After_Close() {
    // Backups never stop unseen: the timer runs again as the setting stands.
    Set_Timer(s_, s_.Parent_Object != nullptr && s_.Parent_Object->AutoBackUp);
}

}  // namespace marvok
