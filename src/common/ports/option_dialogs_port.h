// The settings dialogs as the main window's menu commands open them: one call
// per dialog (and per tab where the menu picks one). Each call shows the
// dialog modally and returns once it has closed; the dialog hands its results
// back through memory only (the settings, Setting_Changed_Flag), and the
// caller runs its own after-steps on return.
#pragma once

#include <cstdint>

namespace marvok {

class Option_Dialogs_Port {
public:
    virtual ~Option_Dialogs_Port() = default;

    // "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙの設定(&B)...": the automatic backup and its interval.
    virtual void Show_BackUp_Setting() = 0;
    // "加工領域の設定(&S)": the work size between Min_WorkSize_mm and
    // Max_WorkSize_mm, which the caller computes first.
    virtual void Show_WorkSize_Setting() = 0;
    // The edit adjustment dialog on the tab of edit kind `tab` (0 delete ..
    // 4 file insert).
    virtual void Show_Edit_Details_Option(int16_t tab) = 0;
    // "基本動作設定(&S)...": the behaviour and start-up read switches.
    virtual void Show_Marvok_Setting() = 0;

    // ---- NC output details ------------------------------------------------------
    // The NC output details dialog on tab `tab` (0 start and end blocks, 1
    // beam codes, 2 numbering and special words, 3 to 5 G codes, 6 and 7 M
    // codes). Its OK runs the dialog's own after-steps before returning.
    virtual void Show_NC_Details_Option(int16_t tab) = 0;

    // ---- Origin ---------------------------------------------------------------
    // The origin dialog "加工原点の設定". Dialog_Result_Flag is True afterwards
    // when its OK moved the origin, and the caller then redraws the whole
    // work area.
    virtual void Show_Origin_Set_Form() = 0;

    // ---- Sounds ---------------------------------------------------------------------
    // "ｻｳﾝﾄﾞの指定(&W)...": each event sound's switch and wave file. OK's
    // settings act from the next sound on; the caller has nothing to redo.
    virtual void Show_SoundFile_Select() = 0;

    // ---- Display details ----------------------------------------------------------
    // The display details dialog on tab `tab` (0 bars and scroll bars,
    // 1 grid and colours, 2 trace, 3 shortcut keys). Setting_Changed_Flag is
    // True afterwards when the main window must lay itself out again
    // (Details_Option_Closed runs the caller's steps).
    virtual void Show_Details_Option(int16_t tab) = 0;
};

}  // namespace marvok
