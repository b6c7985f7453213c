// The main window's full redraw, its caption, and the end of the program.
#include "main_window/marvok_form.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/error_message.h"
#include "common/file_path_tests.h"
#include "common/management_log.h"
#include "common/wave_sound.h"
#include "common/window_helpers.h"
#include "common/work_area_units.h"
#include "engine/basic_line_drawing.h"
#include "engine/step_drawing.h"
#include "files/settings_store_procedures.h"
#include "main_window/make_sure_fileave.h"
#include "main_window/operation_log.h"
#include "main_window/splash_form.h"

namespace marvok {

namespace {

constexpr const char* End_Place = "Marvok.Marvok_End_Process";

struct Released_Window {
    Owned_Window Window;
    const char* Released_Box;
    const char* Unloaded_Box;
};

// The owned windows in the order the end releases and unloads them.
constexpr Released_Window Released_Windows[] = {
    {Owned_Window::Operation_Option, "operation_option_formの親子関係をｸﾘｱする - 完了", "加工ｵﾌﾟｼｮﾝﾌｫｰﾑをｱﾝﾛｰﾄﾞ - 完了"},
    {Owned_Window::Operation_Arrangements, "operation_arrangements_formの親子関係をｸﾘｱする - 完了",
     "操作手順ﾌｫｰﾑをｱﾝﾛｰﾄﾞ - 完了"},
    {Owned_Window::Numerical_Input, "numerical_input_formの親子関係をｸﾘｱする - 完了", "数値入力ﾌｫｰﾑをｱﾝﾛｰﾄﾞ - 完了"},
    {Owned_Window::Coordinates, "coordinates_formの親子関係をｸﾘｱする - 完了", "座標表示ﾌｫｰﾑをｱﾝﾛｰﾄﾞ - 完了"},
    {Owned_Window::ToolTip, "ToolTipの親子関係をｸﾘｱする - 完了", "ﾂｰﾙﾁｯﾌﾟﾌｫｰﾑをｱﾝﾛｰﾄﾞ - 完了"},
};

}  // namespace

void Marvok_Form::Form_Resize() {
    if (!d_.Resize_Enabled_Flag) return;
    Parent_Object_Type* parent = s_.Parent_Object;
    if (d_.Marvok_Initialized_Flag && parent && parent->Main_Window_State() == Window_State::Minimized) return;
    Trace_Scope trace(d_, s_, "Marvok:Form_Resize");

    // The scale of the work area: a millimetre's twips at scale 1, times the scale.
    if (d_.WorkSize_mm > 0) {
        float per_mm = 26000.0f / d_.WorkSize_mm;
        d_.Twip_per_mm_org = Change_Single_To_Integer(d_, s_, per_mm);
    }
    if (d_.Twip_per_mm_org < 1) d_.Twip_per_mm_org = 1;
    d_.Twip_per_mm = static_cast<float>(d_.Twip_per_mm_org) * d_.GridRate;
    d_.Mouse_Search_Range = d_.Twip_per_mm_org;

    if (parent) {
        parent->Set_Comment("描画中", "Wait");
        parent->Set_Wait_Cursor(true);
    }
    if (!d_.Marvok_Initialized_Flag) {
        Splash("初期化中(ﾂｰﾙﾊﾞｰ･ｽﾃｰﾀｽﾊﾞｰの貼り付けと縮小率･加工領域の書き込み)", "step 4");
        Splash("初期化中(描画画面のｻｲｽﾞ計算)", "step 4");
        Splash("初期化中(新規作成画面の描画 : 時間がかかる場合があります)", "step 4");
    }
    const double side = std::round(static_cast<double>(d_.WorkSize_mm) * d_.Twip_per_mm);
    const int32_t side_twip = static_cast<int32_t>(std::clamp(side, 1.0, 2.0e9));
    view_.Clear_Picture(side_twip, side_twip, static_cast<Colour_Value>(d_.GraphBackColor));

    if (!d_.Marvok_Initialized_Flag) Form_Initialize2();

    // Everything drawn before is gone: the lines' drawn marks are rebuilt.
    for (int16_t i = 0; i <= d_.BasicLineX_Counter; ++i) d_.BasicLine_Attribute[static_cast<std::size_t>(i)].X = false;
    for (int16_t i = 0; i <= d_.BasicLineY_Counter; ++i) d_.BasicLine_Attribute[static_cast<std::size_t>(i)].Y = false;
    const int16_t display = parent ? parent->DisplayBasicLine : int16_t{2};
    switch (display) {
    case 0: break;
    case 1:
        // A list without a choice has no line to draw.
        for (Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y}) {
            const int16_t chosen = parent->ComboBasicLine_ListIndex(axis);
            if (chosen >= 0) DrawBasicLine(d_, s_, axis, chosen, "Draw");
        }
        break;
    case 2:
        for (int16_t i = 0; i <= d_.BasicLineX_Counter; ++i) DrawBasicLine(d_, s_, Reference_Axis::X, i, "Draw");
        for (int16_t i = 0; i <= d_.BasicLineY_Counter; ++i) DrawBasicLine(d_, s_, Reference_Axis::Y, i, "Draw");
        break;
    default:
        Programming_Error_Message(d_, s_, "Marvok:Form_Resize (01)", "", "ﾌﾟﾛﾊﾟﾃｨDisplayBasicLineの値");
        return;
    }
    for (int16_t i = 1; i <= d_.Laser_Data_Trace_Point; ++i) Draw_Laser_Data(d_, s_, i);
    EraseComment_of_StatusBar(d_, s_);
    if (parent) parent->Set_Wait_Cursor(false);
}

void Marvok_Form::TitleBar_Display() {
    Trace_Scope trace(d_, s_, "Marvok:TitleBar_Display");
    Parent_Object_Type* parent = s_.Parent_Object;
    std::string caption = Marvok_Caption_Head;
    if (!ApplicationCompiled(d_, s_, 0)) caption += "(ﾃﾞｻﾞｲﾝ･ﾓｰﾄﾞ)  ";
    caption += "[" + (parent ? parent->Data_File_Title : std::string());
    const bool metal = parent == nullptr || parent->Menu_Checked(Menu_Item::Process_Metal);
    caption += metal ? "] 金属加工" : "] ﾌﾟﾗｽﾁｯｸ加工";
    view_.Set_Caption(caption);
}

bool Marvok_Form::Form_Unload() {
    // The window system never closes the window itself: the exit decides.
    mnu_File_End_Item_Click();
    return true;
}

void Marvok_Form::mnu_File_End_RegNoSave_Item_Click() {
    if (end_started_) return;
    Trace_Scope trace(d_, s_, "Marvok:mnu_File_End_RegNoSave_Item_Click");
    d_.Quit_Reg_Save = false;
    mnu_File_End_Item_Click();
}

void Marvok_Form::mnu_File_End_Item_Click() {
    // An end already under way: this request changes nothing.
    if (end_started_) return;
    Trace_Scope trace(d_, s_, "Marvok:mnu_File_End_Item_Click");
    if (s_.Parent_Object && !s_.Parent_Object->ToolBarModeDesign()) Load_DesignMode_Variable();
    if (!d_.Saved_Flag) {
        const std::string answer = MakeSure_Fileave(d_, s_);
        if (answer == "Save") {
            if (File_Save() == "Cancel") return;
        } else if (answer == "Cancel") {
            return;
        } else if (answer != "No_Save") {
            Programming_Error_Message(d_, s_, "Marvok:mnu_File_End_Item_Click (01)", "", "MakeSure_Fileaveの戻り値");
            return;
        }
    }
    Marvok_End_Process();
}

std::string Marvok_Form::File_Save() { return "Cancel"; }

void Marvok_Form::Marvok_End_Process() {
    if (end_started_) {
        // Reached again from inside the end (a fatal error confirmed there):
        // the end that runs cannot be finished, so the program ends here.
        if (s_.Program_End) s_.Program_End->End_Program(1);
        std::exit(1);
    }
    end_started_ = true;
    Trace_Scope trace(d_, s_, "Marvok:Marvok_End_Process");
    Debug_Box(End_Place, "開始");
    Parent_Object_Type* parent = s_.Parent_Object;

    // 1-3. The design mode's state, no more redraws, settings a file replaced.
    if (parent && !parent->ToolBarModeDesign()) Load_DesignMode_Variable();
    d_.Resize_Enabled_Flag = false;

    // 4. The settings, unless this run must not record them.
    if (!d_.Debug_Mode_Flag && d_.Quit_Reg_Save) Reg_SaveSetting(d_, s_);

    // 5-6. The owned windows are released, then unloaded.
    for (const Released_Window& w : Released_Windows) {
        view_.Set_Window_Owned(w.Window, false);
        Debug_Box(End_Place, w.Released_Box);
    }
    if (d_.NC_Data_Indication_Flag) view_.Set_Window_Owned(Owned_Window::NC_Viewer, false);
    if (d_.Program_Debug_Flag) view_.Set_Window_Owned(Owned_Window::Debug_Viewer, false);
    for (const Released_Window& w : Released_Windows) {
        view_.Unload_Window(w.Window);
        Debug_Box(End_Place, w.Unloaded_Box);
    }
    if (d_.NC_Data_Indication_Flag) {
        view_.Unload_Window(Owned_Window::NC_Viewer);
        Debug_Box(End_Place, "NCﾃﾞｰﾀ表示画面をｱﾝﾛｰﾄﾞ - 完了");
    }
    if (d_.Program_Debug_Flag) {
        view_.Unload_Window(Owned_Window::Debug_Viewer);
        Debug_Box(End_Place, "ﾃﾞﾊﾞｯｸﾞ画面をｱﾝﾛｰﾄﾞ - 完了");
    }

    // 7. The help viewer.
    view_.Close_Help_Viewer();
    Debug_Box(End_Place, "ﾍﾙﾌﾟを閉じる - 完了");

    // 8. The end sound.
    if (parent && parent->SoundOn && d_.Marvok_End_Wave_SoundOn) WavePlay(d_, s_, d_.Marvok_End_WaveFile_Name, false);

    // 9. The operation log.
    if (parent && parent->LogFileWrite) {
        if (s_.Log) s_.Log->Write_Operation(Log_Head_Line(d_, s_, "終了"));
        if (s_.Log_Files) s_.Log_Files->Close_Operation_Log();
        Debug_Box(End_Place, "ﾛｸﾞﾌｧｲﾙをｸﾛｰｽﾞ - 完了");
    }

    // 10-12. The trace log: its end lines, closed, and deleted after an ordinary run.
    trace.Exit("End");
    if (d_.ManagementLogFile_Open_Flag) {
        if (s_.Log) s_.Log->Write_Trace(Log_Head_Line(d_, s_, d_.Error_Occurred_Flag ? "強制終了(ｴﾗｰ発生)" : "終了"));
        if (s_.Log_Files) s_.Log_Files->Close_Trace_Log();
        Debug_Box(End_Place, "実行管理ﾛｸﾞﾌｧｲﾙをｸﾛｰｽﾞ - 完了");
    }
    d_.ManagementLogFile_Open_Flag = false;
    if (!d_.Debug_Mode_Flag && d_.LogFile_Write_Enabled_Flag && s_.Log_Files)
        s_.Log_Files->Delete_Log_File(d_.ManagementLogFile_Path);

    // 13. An orderly end, whatever came before.
    d_.Marvok_Terminate_Value = 0;
    Write_Setting(d_, s_, "Marvok_Terminate_Value");
    if (s_.Settings) s_.Settings->Sync();
    Debug_Box(End_Place, "Marvok正常終了をﾚｼﾞｽﾄﾘに書込み - 完了");
    Debug_Box(End_Place, "End Sub");

    // 14. The program ends here.
    if (s_.Instance_Lock) s_.Instance_Lock->Release();
    const int exit_code = d_.Error_Occurred_Flag ? 1 : 0;
    if (s_.Program_End) s_.Program_End->End_Program(exit_code);
    std::exit(exit_code);
}

}  // namespace marvok
