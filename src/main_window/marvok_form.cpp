// The main window's full redraw, its caption, and the end of the program.
#include "main_window/marvok_form.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "common/logs/error_message.h"
#include "common/file_path_tests.h"
#include "common/logs/management_log.h"
#include "common/sound/wave_sound.h"
#include "common/window_helpers.h"
#include "common/geometry/work_area_units.h"
#include "engine/reference_lines/basic_line_drawing.h"
#include "engine/view/step_drawing.h"
#include "files/settings_store_procedures.h"
#include "files/file_commands.h"
#include "files/settings_put_back.h"
#include "main_window/work_area/full_redraw.h"
#include "main_window/start_end/operation_log.h"
#include "main_window/start_end/splash_form.h"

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

namespace {

// The window's parts as the view lays them out, with the start-up calls of
// the first redraw going to the form.
class Start_Up_Window final : public Work_Area_Window {
public:
    Start_Up_Window(Work_Area_Window& w, std::function<void(const std::string&, const std::string&)> splash,
                    std::function<void()> initialize2)
        : w_(w), splash_(std::move(splash)), initialize2_(std::move(initialize2)) {}

    int32_t Form_Height_twip() const override { return w_.Form_Height_twip(); }
    void Set_Form_Height_twip(int32_t height) override { w_.Set_Form_Height_twip(height); }
    int32_t Form_Width_twip() const override { return w_.Form_Width_twip(); }
    void Set_Form_Width_twip(int32_t width) override { w_.Set_Form_Width_twip(width); }
    Client_Area_twip Client_Area() const override { return w_.Client_Area(); }
    int32_t Bar_Height_twip(Main_Bar bar) const override { return w_.Bar_Height_twip(bar); }
    int32_t Bar_Width_twip(Main_Bar bar) const override { return w_.Bar_Width_twip(bar); }
    void Set_StatusBar_Height_twip(int32_t height) override { w_.Set_StatusBar_Height_twip(height); }
    int32_t Side_Panel_Width_twip() const override { return w_.Side_Panel_Width_twip(); }
    void Place_Docked(const Docked_Layout& layout) override { w_.Place_Docked(layout); }
    void Refresh_StatusBar() override { w_.Refresh_StatusBar(); }
    void Set_Viewport(const Twip_Rect& viewport) override { w_.Set_Viewport(viewport); }
    int32_t Scroll_Bar_Thickness_twip(Scroll_Axis axis) const override { return w_.Scroll_Bar_Thickness_twip(axis); }
    void Set_Scroll_Bar_Visible(Scroll_Axis axis, bool visible) override { w_.Set_Scroll_Bar_Visible(axis, visible); }
    void Place_Scroll_Bar(Scroll_Axis axis, const Twip_Rect& rect) override { w_.Place_Scroll_Bar(axis, rect); }
    void Set_Scroll_Bar_Range(Scroll_Axis axis, const Scroll_Range_twip& range) override {
        w_.Set_Scroll_Bar_Range(axis, range);
    }
    void Set_Picture_Size_twip(int32_t width, int32_t height) override { w_.Set_Picture_Size_twip(width, height); }
    Drawing_Surface& Picture() override { return w_.Picture(); }
    void Set_Button_Enabled(const std::string& key, bool enabled) override { w_.Set_Button_Enabled(key, enabled); }
    void Set_Panel_Text(const std::string& key, const std::string& text) override { w_.Set_Panel_Text(key, text); }
    void Set_SplashProgressBar(const std::string& text, const std::string& step) override { splash_(text, step); }
    void Form_Initialize2() override { initialize2_(); }

private:
    Work_Area_Window& w_;
    std::function<void(const std::string&, const std::string&)> splash_;
    std::function<void()> initialize2_;
};

}  // namespace

void Marvok_Form::Form_Resize() {
    Start_Up_Window window(
        view_.Work_Area_Layout(), [this](const std::string& text, const std::string& step) { Splash(text, step); },
        [this] { Form_Initialize2(); });
    marvok::Form_Resize(d_, s_, window, layout_);
}

void Marvok_Form::Save_DesignMode_Variable() { marvok::Save_DesignMode_Variable(d_, s_, layout_.DesignMode_Variable); }

void Marvok_Form::Load_DesignMode_Variable() { marvok::Load_DesignMode_Variable(d_, s_, layout_.DesignMode_Variable); }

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
    const bool draft = s_.Parent_Object && !s_.Parent_Object->ToolBarModeDesign();
    if (draft) Load_DesignMode_Variable();
    // The job is dropped only once it was saved as its job data file, or
    // the operator chose not to save it.
    if (Save_Changes_Step(d_, s_, Checkpoint_Label("Marvok:mnu_File_End_Item_Click", 1)) !=
        Save_Changes_Result::Go_On) {
        // Cancelled in the drawing view: the view stays, so the design
        // values are kept again and the view is drawn as it was entered.
        if (draft) {
            Save_DesignMode_Variable();
            if (draft_redraw_) draft_redraw_();
        }
        // The program goes on: a signal's request for the end is over, and
        // a later end asked for by the operator has someone to answer boxes.
        d_.End_Requested_By_Signal = false;
        return;
    }
    Marvok_End_Process();
}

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
    // Asked before the settings are recorded: Yes records the values kept
    // before the file was read, No those the file brought.
    if (d_.Data_Read_Flag) PutBack_Setting_Renewed_by_File_Read(d_, s_, "終了");

    // 4. The settings, unless this run must not record them.
    if (!d_.Debug_Mode_Flag && d_.Quit_Reg_Save) Reg_SaveSetting(d_, s_, err_);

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
