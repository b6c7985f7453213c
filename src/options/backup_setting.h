// The automatic backup dialog "入力ﾃﾞｰﾀ自動ﾊﾞｯｸｱｯﾌﾟ設定" (BackUp_Setting):
// backup on or off and its interval in whole minutes. The backup timer stops
// while it is open; OK re-arms it as the new setting says and restarts the
// countdown, Cancel and the close box re-arm it as the setting stands.
#pragma once

#include <string>

#include "options/dialog_controls.h"
#include "options/settings_dialog_model.h"

namespace marvok {

class BackUp_Setting_Model : public Settings_Dialog_Model, public Settings_Page {
public:
    // The page's controls, as a refusal names the one to focus.
    enum Control { chkBackUp_Control, text_BackUp_Time_Control };
    static constexpr Up_Down_Range UpDownBackUpMinute_Range{0, 30};

    BackUp_Setting_Model(Definition& d, Services& s) : Settings_Dialog_Model(d, s, Dialog_Kind::BackUp_Setting) {}

    int Page_Count() const override { return 1; }
    Settings_Page& Page(int) override { return *this; }
    bool Has_Defaults() const override { return false; }

    // ---- Controls ---------------------------------------------------------------
    bool chkBackUp() const { return chkBackUp_; }
    // A change of the tick runs chkBackUp_Click.
    void Set_chkBackUp(bool ticked);
    const std::string& text_BackUp_Time() const { return text_; }
    // Every change of the text runs text_BackUp_Time_Change.
    void Set_text_BackUp_Time(const std::string& text);
    bool text_BackUp_Time_Enabled() const { return text_enabled_; }
    bool UpDownBackUpMinute_Enabled() const { return up_down_enabled_; }
    // The arrows step the number in the box, then play the Button sound.
    void UpDownBackUpMinute_UpClick();
    void UpDownBackUpMinute_DownClick();

    // ---- Page -------------------------------------------------------------------
    void Load() override;
    std::optional<Page_Refusal> Check() override;
    void Commit() override;

protected:
    void Before_Frame_Load() override;
    void After_OK() override;
    void After_Close() override;

private:
    void chkBackUp_Click();
    void text_BackUp_Time_Change();

    bool chkBackUp_ = false;
    std::string text_;
    bool text_enabled_ = true;
    bool up_down_enabled_ = true;
};

}  // namespace marvok
