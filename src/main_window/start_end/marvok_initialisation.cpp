// The main window's start-up: the stages of Form_Initialize, each reported
// on the splash (and announced in a box in debug mode), and Form_Initialize2,
// which the first resize runs to finish it.
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "common/logs/error_message.h"
#include "common/file_path_tests.h"
#include "common/logs/management_log.h"
#include "common/sound/wave_sound.h"
#include "engine/reference_lines/basic_line_addition.h"
#include "engine/nc/code_table_catalogue.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/edits/undo_ring.h"
#include "files/file_bytes.h"
#include "files/file_commands.h"
#include "files/settings_put_back.h"
#include "files/settings_store_procedures.h"
#include "files/shift_jis_text.h"
#include "main_window/start_end/arrangements_file.h"
#include "main_window/toolbars/marvok_commands.h"
#include "main_window/marvok_form.h"
#include "main_window/commands/menu_catalogue.h"
#include "main_window/start_end/operation_log.h"
#include "main_window/start_end/run_folders.h"
#include "main_window/start_end/splash_form.h"
#include "numeric_input/numerical_input_form.h"

namespace marvok {

namespace {

constexpr const char* Initialize_Place = "Marvok.Form_Initialize";
constexpr const char* Initialize2_Place = "Marvok.Form_Initialize2";
constexpr const char* Initialize_Label = "Marvok:Form_Initialize";
constexpr const char* Debug_Mode_Mark = "{ﾃﾞﾊﾞｯｸﾞ･ﾓｰﾄﾞ}";
constexpr const char* Design_Mode_Mark = "(ﾃﾞｻﾞｲﾝ･ﾓｰﾄﾞ)";

// The eleven sound events: the word of their keys, their switch and their file.
struct Sound_Event {
    const char* Name;
    bool Definition::*On;
    std::string Definition::*File;
};

constexpr Sound_Event Sound_Events[] = {
    {"Marvok_Start", &Definition::Marvok_Start_Wave_SoundOn, &Definition::Marvok_Start_Wave_FileName},
    {"Marvok_End", &Definition::Marvok_End_Wave_SoundOn, &Definition::Marvok_End_WaveFile_Name},
    {"Button", &Definition::Button_Wave_SoundOn, &Definition::Button_Wave_FileName},
    {"Select", &Definition::Select_Wave_SoundOn, &Definition::Select_Wave_FileName},
    {"SelectClear", &Definition::SelectClear_Wave_SoundOn, &Definition::SelectClear_Wave_FileName},
    {"Delete", &Definition::Delete_Wave_SoundOn, &Definition::Delete_Wave_FileName},
    {"Move", &Definition::Move_Wave_SoundOn, &Definition::Move_Wave_FileName},
    {"Edit", &Definition::Edit_Wave_SoundOn, &Definition::Edit_Wave_FileName},
    {"Insert", &Definition::Insert_Wave_SoundOn, &Definition::Insert_Wave_FileName},
    {"Complete", &Definition::Complete_Wave_SoundOn, &Definition::Complete_Wave_FileName},
    {"Question", &Definition::Question_Wave_SoundOn, &Definition::Question_Wave_FileName},
};

// The palettes and the tool-tip window in the order they are loaded, owned
// and released, with the texts of their debug boxes.
struct Loaded_Window {
    Owned_Window Window;
    const char* Stage_Text;
    const char* Loaded_Box;
    const char* Owned_Box;
};

constexpr Loaded_Window Loaded_Windows[] = {
    {Owned_Window::Operation_Option, "初期化中(加工ｵﾌﾟｼｮﾝﾌｫｰﾑのﾛｰﾄﾞ)", "加工ｵﾌﾟｼｮﾝﾌｫｰﾑをﾛｰﾄﾞ - 完了",
     "operation_option_formをMarvokの子ﾌｫｰﾑとする - 完了"},
    {Owned_Window::Operation_Arrangements, "初期化中(操作手順ﾌｫｰﾑのﾛｰﾄﾞ)", "操作手順ﾌｫｰﾑをﾛｰﾄﾞ - 完了",
     "operation_arrangements_formをMarvokの子ﾌｫｰﾑとする - 完了"},
    {Owned_Window::Numerical_Input, "初期化中(数値入力ﾌｫｰﾑのﾛｰﾄﾞ)", "数値入力ﾌｫｰﾑをﾛｰﾄﾞ - 完了",
     "numerical_input_formをMarvokの子ﾌｫｰﾑとする - 完了"},
    {Owned_Window::Coordinates, "初期化中(座標表示ﾌｫｰﾑのﾛｰﾄﾞ)", "座標表示ﾌｫｰﾑをﾛｰﾄﾞ - 完了",
     "coordinates_formをMarvokの子ﾌｫｰﾑとする - 完了"},
    {Owned_Window::ToolTip, "初期化中(ﾂｰﾙﾁｯﾌﾟﾌｫｰﾑのﾛｰﾄﾞ)", "ﾂｰﾙﾁｯﾌﾟﾌｫｰﾑをﾛｰﾄﾞ - 完了",
     "ToolTipをMarvokの子ﾌｫｰﾑとする - 完了"},
};

// Each palette with its Display menu item, in the order the switch shows them.
struct Palette_Switch {
    Owned_Window Palette;
    const char* Menu_Key;
    const char* Box;
};

constexpr Palette_Switch Palette_Switches[] = {
    {Owned_Window::Operation_Option, "mnu_Display_Operation_option_Item", "加工ｵﾌﾟｼｮﾝﾌｫｰﾑの表示/非表示 - 完了"},
    {Owned_Window::Operation_Arrangements, "mnu_Display_Operation_arrangements_Item",
     "操作手順ﾌｫｰﾑの表示/非表示 - 完了"},
    {Owned_Window::Numerical_Input, "mnu_Display_Numerical_input_Item", "数値入力ﾌｫｰﾑの表示/非表示 - 完了"},
    {Owned_Window::Coordinates, "mnu_Display_Coordinates_Item", "座標表示ﾌｫｰﾑの表示/非表示 - 完了"},
};

std::string Error_Number_Text(const std::exception& e) {
    if (const auto* system = dynamic_cast<const std::system_error*>(&e)) return std::to_string(system->code().value());
    return "0";
}

}  // namespace

void Marvok_Form::Splash(const std::string& text, const std::string& step) {
    if (splash_) splash_->Set_SplashProgressBar(text, step);
}

void Marvok_Form::Debug_Box(const char* place, const std::string& text) {
    if (d_.Debug_Mode_Flag) Debug_Message(d_, s_, place, text);
}

void Marvok_Form::Check_Folder(const std::string& path) {
    if (!Path_Exist(d_, s_, path)) SystemPath_notfound_Error_Message(d_, s_, path);
}

void Marvok_Form::Check_File(const std::string& path) {
    if (!File_Exist(d_, s_, path)) SystemFile_notfound_Error_Message(d_, s_, path);
}

void Marvok_Form::Read_Or_Default(bool read, const char* key) {
    if (read) Read_Setting(d_, s_, key);
    else Apply_Setting_Default(d_, s_, key);
}

std::string Marvok_Form::Trace_Head_Line(bool built, const std::string& event_word) {
    std::string word = event_word;
    if (!built) word += std::string(" ") + Design_Mode_Mark;
    if (d_.Debug_Mode_Flag) word += std::string(" ") + Debug_Mode_Mark;
    return Log_Head_Line(d_, s_, word);
}

void Marvok_Form::Form_Initialize() {
    Debug_Box(Initialize_Place, "開始");
    built_ = ApplicationCompiled(d_, s_, 0);
    // Only the built program traps failures; a hosted run stops where it fails.
    if (!built_) {
        Initialize_Stages(false);
        return;
    }
    try {
        Initialize_Stages(true);
    } catch (const std::exception& e) {
        Initialisation_Failed(e);
    }
}

void Marvok_Form::Initialisation_Failed(const std::exception& e) {
    // The next start offers the debug mode unless an orderly end comes first.
    d_.Marvok_Terminate_Value = 1;
    Write_Setting(d_, s_, "Marvok_Terminate_Value");
    if (s_.Settings) s_.Settings->Sync();
    Unexpected_Error_Message(d_, s_, Error_Number_Text(e), e.what());
    Write_ManagementLog(d_, s_, Initialize_Label, "End Sub");
}

void Marvok_Form::Initialize_Stages(bool built) {
    // 0. Nothing is logged yet.
    d_.LogFile_Write_Enabled_Flag = built;
    d_.ManagementLogFile = false;
    if (s_.Parent_Object) s_.Parent_Object->LogFileWrite = false;
    d_.TAB_indent = 0;
    d_.Error_Occurred_Flag = false;
    Debug_Box(Initialize_Place, "MarvokがMarvok.exeで動作中かﾁｪｯｸ - 完了");

    Stage_Window(built);
    Stage_Folders_And_Trace_Log(built);
    Stage_Sounds();
    Stage_Fixed_Files();
    Stage_Notepad();
    Stage_Toolbars();
    Stage_Code_Tables();
    Stage_Load_Windows();
    Stage_Settings();
    Stage_Operation_Log(built);
    Stage_Arrangements();
    Stage_Origin_Record();
    Stage_Start_Values();
    Stage_New_Job();
    Stage_End();
}

// 1. The caption, the splash on top of the disabled window, the parent
// object and the work-area picture.
void Marvok_Form::Stage_Window(bool built) {
    Splash("初期化中", "0");
    std::string caption = Marvok_Caption_Head;
    if (!built) caption += std::string(Design_Mode_Mark) + "  Arrangements/Help/Log/BackUp/";
    if (d_.Debug_Mode_Flag) caption += std::string(Debug_Mode_Mark) + "  ";
    view_.Set_Caption(caption);
    Debug_Box(Initialize_Place, "各種ﾌｧｲのﾊﾟｽ名の設定 - 完了");

    view_.Own_Splash();
    view_.Set_Window_Enabled(false);
    Debug_Box(Initialize_Place, "ｽﾌﾟﾗｯｼｭ画面とMarvokとの親子関係を設定 - 完了");

    d_.Windows_Directory = s_.Platform_Info ? s_.Platform_Info->Share_Folder() : std::string();
    Debug_Box(Initialize_Place, "Windowsﾃﾞｨﾚｸﾄﾘを取得 - 完了");

    d_.PI = static_cast<float>(4.0 * std::atan(1.0));
    d_.Parent_Object_Set_Flag = s_.Parent_Object != nullptr;
    Debug_Box(Initialize_Place, "親ｵﾌﾞｼﾞｪｸﾄ(Marvok)の設定 - 完了");

    d_.PictureDraw_Object.Set_TargetPicture(d_, s_, view_.Work_Area_Picture());
    Debug_Box(Initialize_Place, "描画対象となるｵﾌﾞｼﾞｪｸﾄをPicPictureに設定 - 完了");
}

// 2-3. The program's folders, the trace log and the sound switch.
void Marvok_Form::Stage_Folders_And_Trace_Log(bool built) {
    Splash("初期化中(Marvokのﾊﾟｽの取得)", "step 1");
    const std::string data_folder = s_.Platform_Info ? s_.Platform_Info->Data_Folder() : std::string();
    Set_Run_Folders(d_, data_folder, d_.Windows_Directory);
    Make_Folder(d_.Program_Path);
    Debug_Box(Initialize_Place, "Marvokのﾊﾟｽの取得 - 完了");

    Splash("初期化中(ﾛｸﾞﾌｧｲﾙのﾊﾟｽとﾌｧｲﾙ名の設定)", "step 1");
    Make_Folder(d_.Log_Path);
    Check_Folder(d_.Log_Path);
    Debug_Box(Initialize_Place, "ﾛｸﾞﾌｧｲﾙのﾊﾟｽとﾌｧｲﾙ名の設定 - 完了");

    // A trace log left by the previous run is kept under the time of this start.
    if (!s_.Log_Files) throw std::runtime_error("実行管理ﾛｸﾞﾌｧｲﾙを扱えません。");
    if (built && s_.Log_Files->Log_File_Exists(d_.ManagementLogFile_Path)) {
        const Clock_Time now = s_.Clock ? s_.Clock->Now() : Clock_Time{};
        s_.Log_Files->Copy_Log_File(d_.ManagementLogFile_Path, d_.Log_Path + Trace_Log_Copy_Name(now) + ".log");
        Debug_Box(Initialize_Place, "実行管理ﾛｸﾞﾌｧｲﾙのﾘﾈｰﾑ - 完了");
    }
    if (!s_.Log_Files->Open_Trace_Log(d_.ManagementLogFile_Path)) {
        throw std::runtime_error("実行管理ﾛｸﾞﾌｧｲﾙ " + d_.ManagementLogFile_Path + " を作成できません。");
    }
    Debug_Box(Initialize_Place, "実行管理ﾛｸﾞﾌｧｲﾙを作成 - 完了");
    if (s_.Log) s_.Log->Write_Trace(Trace_Head_Line(built, "起動"));
    d_.ManagementLogFile_Open_Flag = true;
    Debug_Box(Initialize_Place, "実行管理ﾛｸﾞﾌｧｲﾙに書込み開始 - 完了");

    Read_Or_Default(d_.Initial_Reg_Get, "Reg_ManagementLogFile");
    Read_Or_Default(d_.Initial_Reg_Get && d_.Reg_ManagementLogFile, "ManagementLogFile");
    if (d_.Debug_Mode_Flag) {
        d_.ManagementLogFile = true;
        if (s_.Parent_Object) s_.Parent_Object->Set_Menu_Checked(Menu_Item::Tools_WriteManagementLogFile, true);
    }
    if (Tracing_On(d_)) {
        Write_ManagementLog(d_, s_, std::string(Initialize_Label) + "中", "ﾛｸﾞ開始");
        Debug_Box(Initialize_Place, "実行管理ﾛｸﾞﾌｧｲﾙにﾛｸﾞ開始を書き込む - 完了");
    }

    Read_Or_Default(d_.Initial_Reg_Get, "Reg_Sound");
    Read_Or_Default(d_.Initial_Reg_Get && d_.Reg_Sound, "Sound");
    if (d_.Debug_Mode_Flag && s_.Parent_Object) {
        s_.Parent_Object->SoundOn = false;
        s_.Parent_Object->Set_Menu_Checked(Menu_Item::Option_Sound, false);
    }
    Debug_Box(Initialize_Place, "ｻｳﾝﾄﾞ設定 - 完了");
}

// 4. The sound files: the sounds folder is set before any default is taken.
void Marvok_Form::Stage_Sounds() {
    Splash("初期化中(操作音ﾌｧｲﾙのﾊﾟｽとﾌｧｲﾙ名の設定)", "step 1");
    const std::string media = d_.Windows_Directory + "/Media";
    d_.WaveFile_Path = Path_Exist(d_, s_, media) ? media : d_.Windows_Directory;
    Read_Or_Default(d_.Initial_Reg_Get, "Reg_SoundFile");
    const bool read = d_.Initial_Reg_Get && d_.Reg_SoundFile;
    for (const Sound_Event& e : Sound_Events) {
        Read_Or_Default(read, (std::string(e.Name) + "_Wave_SoundOn").c_str());
        Read_Or_Default(read, (std::string(e.Name) + "_Wave_FileName").c_str());
    }
    // An event without its file stays silent; the end event's default names
    // the folder, so it starts silent too.
    for (const Sound_Event& e : Sound_Events) {
        if (!File_Exist(d_, s_, d_.*e.File)) d_.*e.On = false;
    }
    Debug_Box(Initialize_Place, "ｻｳﾝﾄﾞ･ﾌｧｲﾙ設定 - 完了");
}

// 5-7. The explanation texts, the help pages and the backup folder.
void Marvok_Form::Stage_Fixed_Files() {
    Splash("初期化中(操作手順ﾌｧｲﾙのﾊﾟｽとﾌｧｲﾙ名の設定)", "step 1");
    Check_Folder(d_.Arrangements_Path);
    Check_File(d_.Arrangements_File_Path);
    Debug_Box(Initialize_Place, "操作手順ﾌｧｲﾙ設定 - 完了");

    Splash("初期化中(ﾍﾙﾌﾟﾌｧｲﾙのﾊﾟｽとﾌｧｲﾙ名の設定)", "step 1");
    Check_Folder(d_.Help_Path);
    Check_File(d_.Help_File_Path);
    Debug_Box(Initialize_Place, "ﾍﾙﾌﾟ･ﾌｧｲﾙ設定 - 完了");

    Splash("初期化中(Laser_Dataﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙのﾊﾟｽとﾌｧｲﾙ名の設定)", "step 1");
    Make_Folder(d_.BackUp_Path);
    Check_Folder(d_.BackUp_Path);
    Debug_Box(Initialize_Place, "ﾊﾞｯｸｱｯﾌﾟ･ﾌｧｲﾙ設定 - 完了");
}

// 8. The editor that shows the logs and job files.
void Marvok_Form::Stage_Notepad() {
    Splash("初期化中(ﾒﾓ帳へのﾊﾟｽの取得)", "step 1");
    d_.Notepad_Path = Find_Notepad(s_);
    d_.Notepad_Exist_Flag = !d_.Notepad_Path.empty();
    view_.Set_Menu_Enabled("mnu_Tools_DisplayLogFile_Item", d_.Notepad_Exist_Flag);
    view_.Set_Menu_Enabled("mnu_Tools_DisplayLaserData_Item", d_.Notepad_Exist_Flag);
    Debug_Box(Initialize_Place, "ﾒﾓ帳へのﾊﾟｽの取得 - 完了");
}

// 9. The toolbars: name texts, buttons and keys. Without a command state
// their progress is reported as one step, so that the splash still reaches
// its end with the palettes' stages.
void Marvok_Form::Stage_Toolbars() {
    if (!commands_) {
        Splash("", "step 80");
        return;
    }
    commands_->Set_Up_Toolbars([this](const std::string& text, const std::string& step) { Splash(text, step); });
}

// 10-11. The built-in code tables and the role indexes that point into them.
void Marvok_Form::Stage_Code_Tables() {
    Splash("初期化中(Gｺｰﾄﾞに関する文字列の設定)", "step 1");
    for (std::size_t i = 0; i < d_.GCord_Table.size(); ++i)
        d_.GCord_Table[i] = i < Default_GCord_Table.size() ? Default_GCord_Table[i].Word : "";
    Splash("初期化中(Mｺｰﾄﾞに関する文字列の設定)", "step 1");
    for (std::size_t i = 0; i < d_.MCord_Table.size(); ++i)
        d_.MCord_Table[i] = i < Default_MCord_Table.size() ? Default_MCord_Table[i].Word : "";
    Set_Code_Role_Indexes(d_);
}

// 12-17. The palettes and the tool-tip window, loaded before the settings.
void Marvok_Form::Stage_Load_Windows() {
    Splash("初期化中(各種初期値の設定)", "");
    if (s_.Parent_Object) s_.Parent_Object->NumericalInputForm_AlwaysSetFocus_Support = false;
    for (const Loaded_Window& w : Loaded_Windows) {
        Splash(w.Stage_Text, "");
        view_.Load_Window(w.Window);
        Debug_Box(Initialize_Place, w.Loaded_Box);
    }
}

// 18. The stored settings, or the built-in defaults.
void Marvok_Form::Stage_Settings() {
    if (d_.Initial_Reg_Get) {
        Splash("初期化中(ﾚｼﾞｽﾄﾘの読み込み)", "");
        Reg_GetSetting(d_, s_);
    } else {
        Splash("初期化中(初期値の設定)", "");
        Set_Init_Setting(d_, s_);
        Debug_Box(Initialize_Place, "初期値の設定 - 完了");
    }
}

// 19. The operation log, now that the settings say whether it is recorded;
// the stored settings that were refused are noted in it.
void Marvok_Form::Stage_Operation_Log(bool built) {
    Splash("初期化中(ﾛｸﾞﾌｧｲﾙ作成)", "");
    if (s_.Parent_Object && s_.Parent_Object->LogFileWrite) {
        const bool exists = s_.Log_Files->Log_File_Exists(d_.LogFile_Path);
        if (!s_.Log_Files->Open_Operation_Log(d_.LogFile_Path, false)) {
            throw std::runtime_error("ﾛｸﾞﾌｧｲﾙ " + d_.LogFile_Path + " を開けません。");
        }
        Debug_Box(Initialize_Place, exists ? "ﾛｸﾞﾌｧｲﾙのｵｰﾌﾟﾝ - 完了" : "ﾛｸﾞﾌｧｲﾙ新規作成 - 完了");
        if (s_.Log) {
            s_.Log->Write_Operation("");
            s_.Log->Write_Operation(Log_Head_Line(d_, s_, "起動"));
        }
        Debug_Box(Initialize_Place, "ﾛｸﾞﾌｧｲﾙに書込み開始 - 完了");
    }
    Report_Refused_Settings(d_, s_, err_);
    if (!built) d_.ManagementLogFile = true;
    if (!d_.ManagementLogFile && s_.Log) s_.Log->Write_Trace(Trace_Head_Line(built, "実行管理ﾛｸﾞﾌｧｲﾙに記録しない"));
}

// 20. The explanation texts.
void Marvok_Form::Stage_Arrangements() {
    Splash("初期化中(操作手順ﾌｧｲﾙの読み込み)", "");
    Operation_Arrangements_Texts* palette = s_.Arrangements;
    const auto put = [&](const Arrangements_Texts& texts) {
        if (!palette) return;
        for (int k = 0; k < Operation_Count; ++k)
            palette->Set_Arrangements_Text(Arrangements_Kind::Operation, static_cast<int16_t>(k),
                                           texts.Operation[static_cast<std::size_t>(k)]);
        for (int k = 0; k < Edit_Kind_Count; ++k)
            palette->Set_Arrangements_Text(Arrangements_Kind::Edit, static_cast<int16_t>(k),
                                           texts.Edit[static_cast<std::size_t>(k)]);
    };
    put(Arrangements_Texts{});
    const File_Bytes_Result bytes = Read_File_Bytes(d_.Arrangements_File_Path);
    if (!bytes.Bytes) throw std::runtime_error(d_.Arrangements_File_Path + ": " + bytes.Error);
    Debug_Box(Initialize_Place, "操作手順ﾌｧｲﾙをｵｰﾌﾟﾝ - 完了");
    const std::optional<std::string> text = Decode_Shift_JIS(*bytes.Bytes);
    if (text) {
        put(Parse_Arrangements(*text, [&] { Splash("", "step 1"); }));
    } else {
        // The palette shows no explanations rather than garbled ones.
        Some_Error_Message(d_, s_, Checkpoint_Label("Marvok:Form_Initialize", 20),
                           "ﾌｧｲﾙ " + d_.Arrangements_File_Path + " はShift-JISのﾃｷｽﾄとして読めません。");
    }
    Debug_Box(Initialize_Place, "操作手順ﾌｧｲﾙをｸﾛｰｽﾞ - 完了");
}

// 21. Record 0, the processing origin, and the status bar's pictures.
void Marvok_Form::Stage_Origin_Record() {
    Splash("初期化中(加工ﾃﾞｰﾀの初期化)", "");
    Laser_Data_Type& origin = d_.Laser_Data[0];
    origin.CodeDirectInput = false;
    origin.CodeDirectStrings.clear();
    origin.ReferenceDirectInput = false;
    origin.ReferenceDirectStrings.clear();
    origin.Operation = 0;
    origin.Option = Empty_Option;
    origin.Start_mm = {};
    origin.End_mm = {};
    origin.Center_mm = {};
    origin.Radius_mm = 0;
    const Index_Type none{-1, -1};
    origin.Base_Index = {{0, 0}, none, none, none, none};
    origin.ForwardingSpeed = 0;
    origin.Sub_Operation.Sub_Base_Index = {{0, 0}, none, none, none, none};
    origin.Group = 0;
    origin.Hide_DraftMode = true;
    origin.Selected = false;
    Debug_Box(Initialize_Place, "加工ﾃﾞｰﾀの初期化 - 完了");

    view_.Set_Status_Panel_Picture("XMouse_mm", "Mouse");
    view_.Set_Status_Panel_Picture("YMouse_mm", "Mouse");
    view_.Set_Status_Panel_Picture("Marvok_comment", "No_Picture");
    Debug_Box(Initialize_Place, "ｽﾃｰﾀｽﾊﾞｰの初期化 - 完了");
}

// 22. Start values, the bars' edges and the side panel's lists.
void Marvok_Form::Stage_Start_Values() {
    Splash("初期化中(各種初期値の設定)", "");
    Parent_Object_Type* parent = s_.Parent_Object;
    d_.Max_WorkSize_Limit_mm = parent && parent->Max_WorkSize_2000mm_Support ? 2000.0f : 600.0f;
    d_.NC_Data_Indication_Flag = false;
    d_.Program_Debug_Flag = false;
    d_.Data_Read_Flag = false;
    d_.Saved_Flag = true;
    view_.Set_BackUpTimer_Interval(60000);
    if (parent) parent->NowAutoBackUp = false;
    d_.BasicLine_Edit_Flag = false;
    d_.Undo_Enabled_Flag = true;
    Set_NCCode_of_BeamONOFF(d_, s_);
    Evacuate_Setting_Renewed_by_File_Read(d_, s_);
    if (parent) {
        if (parent->Bar_Align(Main_Bar::MarvokCoolBar) == 0) parent->Set_Bar_Align(Main_Bar::MarvokCoolBar, 1);
        if (parent->Bar_Align(Main_Bar::MarvokStatusBar) == 0) parent->Set_Bar_Align(Main_Bar::MarvokStatusBar, 2);
    }
    view_.Set_Side_Panel_List("ComboSelectMethod", {"単独の加工", "まとまったｸﾞﾙｰﾌﾟ"});
    view_.Set_Side_Panel_List("ComboDisplayGraphMethod", {"表示しない", "線で表示", "点で表示"});
    view_.Set_Side_Panel_ListIndex("ComboDisplayGraphMethod", d_.Details_Option_Graph_Display);
    view_.Set_Side_Panel_List("ComboDisplayBasicLineMethod", {"全て表示しない", "選択された線のみ表示", "全ての線を表示"});
    view_.Set_Side_Panel_ListIndex("ComboDisplayBasicLineMethod", parent ? parent->DisplayBasicLine : int16_t{2});
    Debug_Box(Initialize_Place, "ｸｰﾙﾊﾞｰ/ｽﾃｰﾀｽﾊﾞｰの設定 - 完了");
}

// 23. An empty job, started as New starts one (the first resize draws it
// and arms the backup timer).
void Marvok_Form::Stage_New_Job() {
    Splash("初期化中(ﾃﾞｰﾀの新規作成)", "");
    File_New(d_, s_);
    Debug_Box(Initialize_Place, "ﾃﾞｰﾀの新規作成 - 完了");
}

// 24. The start sound, and the end of the creation handler.
void Marvok_Form::Stage_End() {
    // The masks the drawing view's return puts back, and the mode button
    // pressed: the window starts in the data design mode.
    if (commands_) {
        commands_->Save_ToolBar_Group_Masks();
        commands_->State().Set_Pressed(Control_Kind::Button, "Mode_Design_Draft", true);
    }
    if (s_.Parent_Object && s_.Parent_Object->SoundOn && d_.Marvok_Start_Wave_SoundOn)
        WavePlay(d_, s_, d_.Marvok_Start_Wave_FileName, false);
    Write_ManagementLog(d_, s_, Initialize_Label, "Exit Sub");
    Debug_Box(Initialize_Place, "Exit Sub");
}

void Marvok_Form::Form_Initialize2() {
    if (initialize2_started_) return;
    initialize2_started_ = true;
    if (!built_) {
        Finish_Start_Up();
        return;
    }
    try {
        Finish_Start_Up();
    } catch (const std::exception& e) {
        Initialisation_Failed(e);
    }
}

void Marvok_Form::Finish_Start_Up() {
    Trace_Scope trace(d_, s_, "Marvok:Form_Initialize2");
    // 1. The splash has done its work.
    view_.Unload_Splash();
    splash_ = nullptr;
    Debug_Box(Initialize2_Place, "ｽﾌﾟﾗｯｼｭ画面ｱﾝﾛｰﾄﾞ - 完了");

    // 2. The palettes and the tool-tip window belong to the main window.
    for (const Loaded_Window& w : Loaded_Windows) {
        view_.Set_Window_Owned(w.Window, true);
        Debug_Box(Initialize2_Place, w.Owned_Box);
    }

    // 3. Each palette shown as its Display menu item says.
    for (const Palette_Switch& p : Palette_Switches) {
        d_.Tool_Window_Switch.Set_TargetMenuItem(d_, s_, view_.Menu_Item_Object(p.Menu_Key));
        d_.Tool_Window_Switch.Set_TargetForm(d_, s_, view_.Palette_Window(p.Palette));
        d_.Tool_Window_Switch.ChkMenuDispForm(d_, s_);
        Debug_Box(Initialize2_Place, p.Box);
    }

    // 4. The backup countdown.
    if (Parent_Object_Type* parent = s_.Parent_Object) {
        parent->AutoBackUpTimeCounter = parent->AutoBackUpTime;
        parent->Set_BackUpTimer_Enabled(parent->AutoBackUp);
    }

    // 5-6. The numerical input palette gets the focus shortly; the cool bar its height.
    view_.Arm_Wait_Timer(50);
    Debug_Box(Initialize2_Place, "数値入力ﾌｫｰﾑ表示待ち - 完了");
    view_.Set_CoolBar_Height_twip(MarvokCoolBar_Height_twip);
    Debug_Box(Initialize2_Place, "ｸｰﾙﾊﾞｰの高さの変更 - 完了");

    // 7. The window takes input.
    d_.Marvok_Initialized_Flag = true;
    view_.Set_Window_Enabled(true);

    // 8. The numerical input palette is set to insert a straight cut.
    if (s_.Numerical_Input) Preset_Numerical_Input_At_Startup(*s_.Numerical_Input);
    // The side panel's range list was filled before the first edit kind was
    // chosen and may have been set before the settings were read: it shows
    // the range of the edit kind now chosen, as every later change of kind
    // makes it do.
    if (s_.Parent_Object && s_.Numerical_Input) {
        const int16_t kind = s_.Numerical_Input->ComboEdit_ListIndex();
        if (kind >= 0 && kind < Edit_Kind_Count)
            s_.Parent_Object->Set_ComboSelectMethod_ListIndex(d_.EditGroup_code[static_cast<std::size_t>(kind)]);
    }
    Debug_Box(Initialize2_Place, "numerical_input_form.DisplayFramesﾌﾟﾛﾊﾟﾃｨの初期化 - 完了");
    Debug_Box(Initialize2_Place, "Exit Sub");
    view_.Start_Up_Finished();
}

void Marvok_Form::Wait_numerical_input_form_Display_Timer_Timer() {
    Trace_Scope trace(d_, s_, "Marvok:Wait_numerical_input_form_Display_Timer_Timer");
    view_.Stop_Wait_Timer();
    Numerical_Input_Services* palette = s_.Numerical_Input;
    if (!palette) return;
    if (d_.Marvok_Initialized_Flag) palette->NumericalInputForm_SetAlwaysFocus();
    else if (s_.Parent_Object && s_.Parent_Object->Menu_Checked(Menu_Item::Display_Numerical_input))
        palette->NumericalInputForm_SetFocus();
}

}  // namespace marvok
