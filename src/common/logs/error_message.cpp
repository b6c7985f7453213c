#include "common/logs/error_message.h"

#include <ostream>
#include <vector>

#include "common/edit_codes_hold.h"
#include "common/make_sure_hold.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"
#include "common/sound/wave_sound.h"
#include "common/geometry/work_area_units.h"

namespace marvok {

namespace {

constexpr const char* Contact_Line = "このｴﾗｰが続く場合は、ｼｽﾃﾑの管理者に連絡して下さい。";
constexpr const char* CRLF = "\r\n";

std::string Join_Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) text += CRLF;
        text += lines[i];
    }
    return text;
}

// Whether the operation log is being recorded and may be written.
bool Operation_Log_On(Definition& d, Services& s) {
    return d.Parent_Object_Set_Flag && s.Parent_Object && s.Parent_Object->LogFileWrite;
}

std::string Time_Stamp(Services& s) {
    return " < " + Long_Time_Text(s.Clock ? s.Clock->Now() : Clock_Time{}) + " >";
}

void Write_Operation_Line(Services& s, const std::string& line) {
    if (s.Log) s.Log->Write_Operation(line);
}

void Write_Head_Line(Services& s, const std::string& event_text) {
    Write_Operation_Line(s, "  ***   " + event_text + Time_Stamp(s));
}

void Write_Detail_Line(Services& s, const std::string& text) { Write_Operation_Line(s, "           " + text); }

// How one message procedure marks itself in the trace log: the banner at
// column 1, then its entry and exit lines either indented as usual or, for
// the two fatal error kinds, also at column 1.
class Message_Trace {
public:
    Message_Trace(Definition& d, Services& s, const char* label, const char* banner, std::string args,
                  bool at_column_1 = false)
        : d_(d), s_(s), label_(label), at_column_1_(at_column_1) {
        if (!Tracing_On(d_)) return;
        Write_ManagementLog_At_Column_1(d_, s_, banner);
        Write(args);
    }
    void Exit(const char* status) {
        if (done_) return;
        done_ = true;
        if (Tracing_On(d_)) Write(status);
    }
    ~Message_Trace() {
        if (std::uncaught_exceptions() == 0) Exit("End Sub");
    }

private:
    void Write(const std::string& status) {
        if (at_column_1_) Write_ManagementLog_At_Column_1(d_, s_, "[" + std::string(label_) + "] " + status);
        else Write_ManagementLog(d_, s_, label_, status);
    }
    Definition& d_;
    Services& s_;
    const char* label_;
    bool at_column_1_;
    bool done_ = false;
};

Message_Answer Show_Box(Services& s, const char* kind, const std::string& text, Message_Icon icon,
                        Message_Buttons buttons = Message_Buttons::OK,
                        Message_Answer default_button = Message_Answer::OK) {
    if (!s.Messages) return default_button;
    return s.Messages->Show({std::string(Message_Title_Head) + kind, text, icon, buttons, default_button});
}

void Button_Sound(Definition& d, Services& s) {
    if (d.Parent_Object_Set_Flag && s.Parent_Object && s.Parent_Object->SoundOn && d.Button_Wave_SoundOn)
        WavePlay(d, s, d.Button_Wave_FileName, false);
}

enum class Fatal_Preparation { None, Backup_Only, Backup_And_Timer };

void Prepare_Fatal(Definition& d, Services& s, Fatal_Preparation prep, bool refresh_debug_viewer) {
    if (prep != Fatal_Preparation::None && d.Parent_Object_Set_Flag) {
        if (s.Data_Files) s.Data_Files->BakuUp_Write();
        if (prep == Fatal_Preparation::Backup_And_Timer && d.Marvok_Initialized_Flag && s.Parent_Object)
            s.Parent_Object->Set_BackUpTimer_Enabled(false);
    }
    if (refresh_debug_viewer && d.Program_Debug_Flag && s.Viewers) s.Viewers->Debug_Laser_Data();
}

const char* Numerical_Error_Description(int16_t code) {
    switch (code) {
    case -1: return "数値が設定されていません";
    case -2: return "数字以外の文字が混じっています";
    case -3: return "計算式は書けません";
    case -4: return "小数点が(複数)書かれています";
    case -5: return "直径/半径が0以下の円/円弧は描けません";
    case -6: return "円弧の中心座標が計算できません";
    case -7: return "長穴の2つの中心が同じ座標となっています";
    case -8: return "長穴の各座標が計算できません";
    case -9: return "整数値に変換できない範囲の値です";
    case -10: return "基準線(計算式を含む)が正しくありません";
    default: return "";
    }
}

std::string Value_Text(float v) { return General_Number(v); }

}  // namespace

void Unexpected_Error_Message(Definition& d, Services& s, const std::string& error_No_String,
                              const std::string& error_description_string) {
    Message_Trace trace(d, s, "Error_Message:Unexpected_Error_Message", "<*><*><*> 予期せぬｴﾗｰの発生 <*><*><*>",
                        "error_No_String = " + error_No_String +
                            ", error_description_string = " + error_description_string,
                        true);
    Prepare_Fatal(d, s, Fatal_Preparation::Backup_And_Timer, false);
    Show_Box(s, "予期せぬｴﾗｰの発生",
             Join_Lines({"予期せぬｴﾗｰが発生しました。",
                         "作成中のﾃﾞｰﾀを別ﾌｧｲﾙ名にて保存して、このﾌﾟﾛｸﾞﾗﾑを終了して下さい。", "", Contact_Line, "",
                         "ｴﾗｰ番号  " + error_No_String, "ｴﾗｰ内容  " + error_description_string}),
             Message_Icon::Critical);
    Button_Sound(d, s);
    if (Operation_Log_On(d, s)) {
        Write_Head_Line(s, "予期せぬｴﾗｰの発生");
        Write_Detail_Line(s, "ｴﾗｰ番号  " + error_No_String);
        Write_Detail_Line(s, "ｴﾗｰ内容  " + error_description_string);
        Write_Error_Details(d, s);
        Write_Operation_Line(s, "< " + General_Date_Text(s.Clock ? s.Clock->Now() : Clock_Time{}) + " Marvok Ver" +
                                    d.Program_Version + " 強制終了 >");
        // The operation log is closed here; the close confirmation's later
        // writes are dropped rather than reaching a closed file.
        if (s.Log) s.Log->Operation_Log = nullptr;
    }
    MakeSure_Close_Marvok_Message(d, s);
}

void Programming_Error_Message(Definition& d, Services& s, const std::string& procedure_name,
                               const std::string& error_No_String, const std::string& error_description_string) {
    Message_Trace trace(d, s, "Error_Message:Programming_Error_Message",
                        "<*><*><*> ﾌﾟﾛｸﾞﾗﾐﾝｸﾞｴﾗｰの発生 <*><*><*>",
                        "procedure_name = " + procedure_name + ", error_No_String = " + error_No_String +
                            ", error_description_string = " + error_description_string,
                        true);
    Prepare_Fatal(d, s, Fatal_Preparation::Backup_And_Timer, true);
    Show_Box(s, "ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生",
             Join_Lines({"ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰが発生しました。",
                         "作成中のﾃﾞｰﾀを別ﾌｧｲﾙ名にて保存して、このﾌﾟﾛｸﾞﾗﾑを終了して下さい。", "", Contact_Line, "",
                         "ｴﾗｰ番号  " + error_No_String, "ｴﾗｰ内容  " + error_description_string,
                         "発生場所 " + procedure_name}),
             Message_Icon::Critical);
    Button_Sound(d, s);
    if (Operation_Log_On(d, s)) {
        Write_Head_Line(s, "ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
        Write_Detail_Line(s, "ｴﾗｰ番号  " + error_No_String);
        Write_Detail_Line(s, "ｴﾗｰ内容  " + error_description_string);
        Write_Detail_Line(s, "発生場所 " + procedure_name);
        Write_Error_Details(d, s);
    }
    MakeSure_Close_Marvok_Message(d, s);
}

void Single_To_Integer_Error_Message(Definition& d, Services& s, float single_value) {
    Message_Trace trace(d, s, "Error_Message:Single_To_Integer_Error_Message",
                        "<*><*><*> 数値(Single)が整数型(Integer)に変換できないｴﾗｰの発生 <*><*><*>",
                        "single_value = " + Value_Text(single_value));
    Prepare_Fatal(d, s, Fatal_Preparation::Backup_Only, false);
    Show_Box(s, "数値変換ｴﾗｰの発生",
             Join_Lines({"数値" + Value_Text(single_value) + " は整数型に変換できません。",
                         "整数型の範囲は -32768～32767 までです。", "整数型の範囲に納まるように数値を変換し処理をしますが、",
                         "正しいﾃﾞｰﾀが設定されていない可能性があります。", "", Contact_Line}) +
                 CRLF + CRLF,
             Message_Icon::Warning);
    Button_Sound(d, s);
    if (Operation_Log_On(d, s)) {
        Write_Head_Line(s, "数値(Single)が整数型(Integer)に変換できないｴﾗｰ");
        Write_Detail_Line(s, "single_value = " + Value_Text(single_value));
    }
    MakeSure_Close_Marvok_Message(d, s);
}

namespace {

// The three not-found reports split their log entry over two lines.
void Not_Found_Log(Services& s, const std::string& first, const std::string& second) {
    Write_Operation_Line(s, "  ***   " + first);
    Write_Operation_Line(s, "             " + second + Time_Stamp(s));
}

}  // namespace

void SystemPath_notfound_Error_Message(Definition& d, Services& s, const std::string& Path_Name) {
    Message_Trace trace(
        d, s, "Error_Message:SystemPath_notfound_Error_Message",
        "<*><*><*> ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑの実行に必要なﾊﾟｽが見つからないｴﾗｰの発生 <*><*><*>",
        "Path_Name = " + Path_Name);
    Show_Box(s, "ﾊﾟｽが発見できません",
             Join_Lines({"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑの実行に必要なﾊﾟｽ " + Path_Name + " が見つかりません。",
                         "必要なﾊﾟｽを確認して下さい。", "", Contact_Line}) +
                 CRLF + CRLF,
             Message_Icon::Warning);
    Button_Sound(d, s);
    if (Operation_Log_On(d, s)) Not_Found_Log(s, "ﾊﾟｽ " + Path_Name, "が見つからない");
    MakeSure_Close_Marvok_Message(d, s);
}

void SystemFile_notfound_Error_Message(Definition& d, Services& s, const std::string& File_Name) {
    Message_Trace trace(
        d, s, "Error_Message:SystemFile_notfound_Error_Message",
        "<*><*><*> ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑの実行に必要なﾌｧｲﾙが見つからないｴﾗｰの発生 <*><*><*>",
        "File_Name = " + File_Name);
    Show_Box(s, "ﾌｧｲﾙが発見できません",
             Join_Lines({"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑの実行に必要なﾌｧｲﾙ " + File_Name + " が見つかりません。",
                         "必要なﾌｧｲﾙを確認して下さい。", "", Contact_Line}) +
                 CRLF + CRLF,
             Message_Icon::Warning);
    Button_Sound(d, s);
    if (Operation_Log_On(d, s)) Not_Found_Log(s, "ﾌｧｲﾙ " + File_Name, "が見つからない(ｼｽﾃﾑﾌｧｲﾙ)");
    MakeSure_Close_Marvok_Message(d, s);
}

void File_notfound_Error_Message(Definition& d, Services& s, const std::string& File_Name) {
    Message_Trace trace(d, s, "Error_Message:File_notfound_Error_Message",
                        "<*><*><*> ﾌｧｲﾙが見つからないｴﾗｰ(警告)の発生 <*><*><*>", "File_Name = " + File_Name);
    Show_Box(s, "ﾌｧｲﾙが発見できません", "ﾌｧｲﾙ " + File_Name + " が見つかりません。", Message_Icon::Warning);
    Button_Sound(d, s);
    if (Operation_Log_On(d, s)) Not_Found_Log(s, "ﾌｧｲﾙ " + File_Name, "が見つからない(警告)");
}

void Numerical_Error_Message(Definition& d, Services& s, const std::string& position_string,
                             int16_t error_description_No) {
    Message_Trace trace(d, s, "Error_Message:Numerical_Error_Message",
                        "<*><*><*> 数値設定ｴﾗｰ(警告)の発生 <*><*><*>",
                        "position_string = " + position_string +
                            ", error_description_No = " + General_Number(error_description_No));
    const std::string description = Numerical_Error_Description(error_description_No);
    Show_Box(s, "数値設定 ｴﾗｰ",
             Join_Lines({"数値として正しくありません。", "確認して再度、設定して下さい。", "", "内容  " + description,
                         "場所  " + position_string}),
             Message_Icon::Warning);
    Button_Sound(d, s);
    if (Operation_Log_On(d, s))
        Write_Head_Line(s, "数値の設定が正しくない (" + description + " : " + position_string + ")");
}

void Data_OnWork_Error_Message(Definition& d, Services& s, const std::string& position_string,
                               float coordinates_X_mm, float coordinates_Y_mm) {
    Message_Trace trace(d, s, "Error_Message:Data_OnWork_Error_Message",
                        "<*><*><*> 加工領域の大きさを超えた設定ｴﾗｰ(警告)の発生 <*><*><*>",
                        "position_string = " + position_string + ", coordinates_X_mm = " +
                            Value_Text(coordinates_X_mm) + ", coordinates_Y_mm = " + Value_Text(coordinates_Y_mm));
    float width = s.Parent_Object ? static_cast<float>(s.Parent_Object->Picture_Width_twip()) : 0.0f;
    float height = s.Parent_Object ? static_cast<float>(s.Parent_Object->Picture_Height_twip()) : 0.0f;
    const int16_t w = Change_Single_To_Integer(d, s, width);
    const int16_t h = Change_Single_To_Integer(d, s, height);
    auto bound = [](float v) { return Cut_Space(General_Number(v)); };
    const std::string x_min = bound(Relative_twip_To_mm_X(d, s, 0));
    const std::string x_max = bound(Relative_twip_To_mm_X(d, s, w));
    const std::string y_min = bound(Relative_twip_To_mm_Y(d, s, h));
    const std::string y_max = bound(Relative_twip_To_mm_Y(d, s, 0));
    Show_Box(s, "数値設定 ｴﾗｰ",
             Join_Lines({"加工領域の大きさを超えた値を設定しています。", "確認して再度、設定して下さい。", "",
                         "x軸方向は " + x_min + "[㎜] ～ " + x_max + "[㎜] , ",
                         "y軸方向は " + y_min + "[㎜] ～ " + y_max + "[㎜] までが加工領域の大きさです。", "",
                         "必要ならば加工領域のｻｲｽﾞを変更してください。", "",
                         "場所  " + position_string + " ( " + Numerical_To_String(coordinates_X_mm) + " , " +
                             Numerical_To_String(coordinates_Y_mm) + " ) [㎜]"}),
             Message_Icon::Warning);
    Button_Sound(d, s);
    if (Operation_Log_On(d, s)) Write_Head_Line(s, "加工領域の大きさを超えた値を設定した");
}

void Unsavable_Character_Error_Message(Definition& d, Services& s, const std::string& position_string,
                                       char character) {
    const std::string shown(1, character);
    Message_Trace trace(d, s, "Error_Message:Unsavable_Character_Error_Message",
                        "<*><*><*> 保存できない文字の設定ｴﾗｰ(警告)の発生 <*><*><*>",
                        "position_string = " + position_string + ", character = " + shown);
    const std::string description = "文字(" + shown + ")はﾚｰｻﾞｰ加工機用ﾃﾞｰﾀのﾌｧｲﾙに保存できません";
    Show_Box(s, "文字設定 ｴﾗｰ",
             Join_Lines({"保存できない文字があります。", "確認して再度、設定して下さい。", "", "内容  " + description,
                         "場所  " + position_string}),
             Message_Icon::Warning);
    Button_Sound(d, s);
    if (Operation_Log_On(d, s))
        Write_Head_Line(s, "保存できない文字を設定した (" + description + " : " + position_string + ")");
}

void Unsavable_Value_Error_Message(Definition& d, Services& s, const std::string& position_string,
                                   const std::string& value_description) {
    Message_Trace trace(d, s, "Error_Message:Unsavable_Value_Error_Message",
                        "<*><*><*> 保存できない値の設定ｴﾗｰ(警告)の発生 <*><*><*>",
                        "position_string = " + position_string + ", value_description = " + value_description);
    Show_Box(s, "数値設定 ｴﾗｰ",
             Join_Lines({"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀのﾌｧｲﾙに保存できない値になります。", "確認して再度、設定して下さい。", "",
                         "内容  " + value_description, "場所  " + position_string}),
             Message_Icon::Warning);
    Button_Sound(d, s);
    if (Operation_Log_On(d, s))
        Write_Head_Line(s, "保存できない値を設定した (" + value_description + " : " + position_string + ")");
}

namespace {

// A palette edit refused for what a step of the job is: the box, under its
// title, says why such an edit cannot be made, what the fault is and which
// step it is at; the operation log says what the operator tried.
struct Step_Edit_Refusal {
    const char* Label;   // the trace's
    const char* Banner;  // ... and its heading
    const char* Title;
    const char* Rule;     // how such an edit works
    const char* Refused;  // why this one cannot be made
    const char* Tried;    // the log's words for what was tried
};

void Refuse_Step_Edit(Definition& d, Services& s, const Step_Edit_Refusal& refusal, int16_t step_No,
                      const std::string& code, const std::string& reason, const std::string& place) {
    Message_Trace trace(d, s, refusal.Label, refusal.Banner,
                        "step_No = " + General_Number(step_No) + ", code = " + code + ", reason = " + reason);
    Show_Box(s, refusal.Title,
             Join_Lines({refusal.Rule, refusal.Refused, "", "内容  " + reason, "場所  " + place}),
             Message_Icon::Warning);
    Button_Sound(d, s);
    if (Operation_Log_On(d, s)) Write_Head_Line(s, std::string(refusal.Tried) + " (" + reason + " : " + place + ")");
}

}  // namespace

void Typed_Code_Move_Error_Message(Definition& d, Services& s, int16_t step_No, const std::string& code,
                                   const std::string& reason) {
    static constexpr Step_Edit_Refusal refusal{
        "Error_Message:Typed_Code_Move_Error_Message",
        "<*><*><*> 移動できないｺｰﾄﾞ直接入力の設定ｴﾗｰ(警告)の発生 <*><*><*>", "数値設定 ｴﾗｰ",
        "ｺｰﾄﾞ直接入力の加工は、ｺｰﾄﾞの座標を移動先に書き換えて移動します。",
        "このｺｰﾄﾞは書き換えられないので移動できません。", "移動できないｺｰﾄﾞ直接入力を移動しようとした"};
    Refuse_Step_Edit(d, s, refusal, step_No, code, reason, General_Number(step_No) + "個目のﾃﾞｰﾀ (ｺｰﾄﾞ " + code + ")");
}

void Unplaced_Join_Error_Message(Definition& d, Services& s, int16_t step_No, const std::string& code,
                                 const std::string& reason) {
    static constexpr Step_Edit_Refusal refusal{
        "Error_Message:Unplaced_Join_Error_Message",
        "<*><*><*> 工具の位置が分からない点につなぐ編集ｴﾗｰ(警告)の発生 <*><*><*>", "ﾃﾞｰﾀ編集 ｴﾗｰ",
        "編集したﾃﾞｰﾀは、前後のﾃﾞｰﾀと始点と終点をつなぎます。",
        "工具の位置が分からない点にはつなげないので編集できません。",
        "工具の位置が分からない点につなぐ編集をしようとした"};
    std::string place = General_Number(step_No) + "個目のﾃﾞｰﾀ";
    if (!code.empty()) place += " (ｺｰﾄﾞ " + code + ")";
    Refuse_Step_Edit(d, s, refusal, step_No, code, reason, place);
}

void Parameter_Entry_Edit_Error_Message(Definition& d, Services& s, int16_t step_No, const std::string& code,
                                        const std::string& reason) {
    static constexpr Step_Edit_Refusal refusal{
        "Error_Message:Parameter_Entry_Edit_Error_Message",
        "<*><*><*> ﾊﾟﾗﾒｰﾀ入力を壊す編集のｴﾗｰ(警告)の発生 <*><*><*>", "ﾃﾞｰﾀ編集 ｴﾗｰ",
        "G10(L50/L52)からG11までのﾊﾟﾗﾒｰﾀ入力の行は、ﾊﾟﾗﾒｰﾀの番号と値です。",
        "この編集はﾊﾟﾗﾒｰﾀ入力を壊すので行えません。", "ﾊﾟﾗﾒｰﾀ入力を壊す編集をしようとした"};
    Refuse_Step_Edit(d, s, refusal, step_No, code, reason,
                     General_Number(step_No) + "個目のﾃﾞｰﾀ (ｺｰﾄﾞ " + code + ") で始まるﾊﾟﾗﾒｰﾀ入力");
}

void Max_Data_Error_Message(Definition& d, Services& s) {
    Message_Trace trace(d, s, "Error_Message:Max_Data_Error_Message",
                        "<*><*><*> これ以上ﾃﾞｰﾀがｾｯﾄできないｴﾗｰ(警告)の発生 <*><*><*>", "");
    const std::string limit = std::to_string(Max_Laser_Data);
    Show_Box(s, "ﾃﾞｰﾀの設定数に関する警告",
             Join_Lines({"これ以上のﾃﾞｰﾀは設定できません。", "設定可能なﾃﾞｰﾀの最大数は" + limit + "個までです。"}),
             Message_Icon::Warning);
    Button_Sound(d, s);
    if (Operation_Log_On(d, s)) Write_Head_Line(s, "ﾃﾞｰﾀの設定可能な数" + limit + "を超えて設定しようとした");
}

void Marvok_Data_File_Error_Message(Definition& d, Services& s, const std::string& error_file_name,
                                    const std::string& error_description_string, int32_t error_line_No) {
    Message_Trace trace(d, s, "Error_Message:Marvok_Data_File_Error_Message",
                        "<*><*><*> ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式のｴﾗｰ(警告)の発生 <*><*><*>",
                        "error_file_name = " + error_file_name + ", error_description_string = " +
                            error_description_string + ", error_line_No = " + General_Number(error_line_No));
    const std::string line_no = General_Number(error_line_No);
    Show_Box(s, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式",
             Join_Lines({"このﾌｧｲﾙはﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙとして正しくありません。", "ﾌｧｲﾙの読み込みを中止します。", "",
                         "ﾌｧｲﾙ名   " + error_file_name, "発生場所 " + line_no + "行目",
                         "ｴﾗｰ内容  " + error_description_string}),
             Message_Icon::Warning);
    Button_Sound(d, s);
    if (Operation_Log_On(d, s)) {
        Write_Head_Line(s, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式(警告)");
        Write_Detail_Line(s, "ｴﾗｰ内容  " + error_description_string);
        Write_Detail_Line(s, "ﾌｧｲﾙ名   " + error_file_name);
        Write_Detail_Line(s, "発生場所 " + line_no + "行目");
    }
}

void Marvok_Data_Convert_into_NCData_Error_Message(Definition& d, Services& s, int16_t error_point_No) {
    Message_Trace trace(d, s, "Error_Message:Marvok_Data_Convert_into_NCData_Error_Message",
                        "<*><*><*> ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀのｴﾗｰ(NCﾃﾞｰﾀに変換できない警告)の発生 <*><*><*>",
                        " error_point_No = " + General_Number(error_point_No));
    const std::string point = General_Number(error_point_No);
    Show_Box(s, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの形式",
             Join_Lines({"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀからNCﾃﾞｰﾀへの変換に失敗しました。",
                         "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀが正しくない可能性があります。", "NCﾃﾞｰﾀへの変換を中止します。", "",
                         "発生場所 (編集中のﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ) " + point + "個目のﾃﾞｰﾀ"}),
             Message_Icon::Warning);
    Button_Sound(d, s);
    if (Operation_Log_On(d, s)) {
        Write_Head_Line(s, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀのｴﾗｰ(NCﾃﾞｰﾀに変換できない警告)");
        Write_Detail_Line(s, "発生場所 " + point + "個目のﾃﾞｰﾀ");
    }
}

void Donot_Set_data_Error_Message(Definition& d, Services& s) {
    Message_Trace trace(d, s, "Error_Message:Donot_Set_data_Error_Message",
                        "<*><*><*> ﾃﾞｰﾀがｾｯﾄできなかったｴﾗｰ(確認)の発生 <*><*><*>", "");
    Show_Box(s, "ﾃﾞｰﾀｾｯﾄ ｴﾗｰ", "ﾃﾞｰﾀが正しくｾｯﾄできませんでした。", Message_Icon::Warning);
    Button_Sound(d, s);
    if (Operation_Log_On(d, s)) Write_Head_Line(s, "ﾃﾞｰﾀが正しくｾｯﾄできなかった");
}

void Some_Error_Message(Definition& d, Services& s, const std::string& procedure_name,
                        const std::string& error_description_string) {
    Message_Trace trace(d, s, "Error_Message:Some_Error_Message", "<*><*><*> その他ｴﾗｰ(警告)の発生 <*><*><*>",
                        "procedure_name = " + procedure_name +
                            ", error_description_string = " + error_description_string);
    Show_Box(s, "警告", Join_Lines({"ｴﾗｰ内容  " + error_description_string, "発生場所 " + procedure_name}),
             Message_Icon::Warning);
    Button_Sound(d, s);
    if (Operation_Log_On(d, s)) {
        Write_Head_Line(s, "その他ｴﾗｰ(警告)");
        Write_Detail_Line(s, "ｴﾗｰ内容  " + error_description_string);
        Write_Detail_Line(s, "発生場所 " + procedure_name);
    }
}

void Some_Error_Note(Definition& d, Services& s, const std::string& procedure_name,
                     const std::string& error_description_string, std::ostream& err) {
    Message_Trace trace(d, s, "Error_Message:Some_Error_Note", "<*><*><*> その他ｴﾗｰ(警告)の発生 <*><*><*>",
                        "procedure_name = " + procedure_name +
                            ", error_description_string = " + error_description_string);
    if (Operation_Log_On(d, s)) {
        Write_Head_Line(s, "その他ｴﾗｰ(警告)");
        Write_Detail_Line(s, "ｴﾗｰ内容  " + error_description_string);
        Write_Detail_Line(s, "発生場所 " + procedure_name);
    }
    err << "Marvok: 警告: " << error_description_string << " (" << procedure_name << ")\n";
}

void MakeSure_Close_Marvok_Message(Definition& d, Services& s) {
    Message_Trace trace(d, s, "Error_Message:MakeSure_Close_Marvok_Message",
                        "<*><*><*> Marvokの強制終了確認 <*><*><*>", "");
    d.LogFile_Write_Enabled_Flag = false;
    Message_Answer answer;
    if (d.Marvok_Initialized_Flag) {
        answer = Show_Box(s, "強制終了",
                          Join_Lines({"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑを終了しますか？", "",
                                      "ここで終了した場合、作成されたﾃﾞｰﾀおよび本ﾌﾟﾛｸﾞﾗﾑの設定は保存されません。"}),
                          Message_Icon::Warning, Message_Buttons::Yes_No, Message_Answer::Yes);
    } else {
        answer = Show_Box(s, "強制終了",
                          Join_Lines({"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑを終了します。", "",
                                      "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成ﾌﾟﾛｸﾞﾗﾑを起動することができませんでした。"}),
                          Message_Icon::Warning);
    }
    Button_Sound(d, s);
    if (answer == Message_Answer::No) {
        trace.Exit("Exit Sub");
        return;
    }
    if (answer == Message_Answer::Yes) d.Error_Occurred_Flag = true;
    if (Operation_Log_On(d, s)) Write_Head_Line(s, "強制終了を確認");
    // An edit may have switched the make-sure item off for a moment, and a
    // reference-line move holds the edit codes; the end records the
    // settings, so both get their own values back first.
    Release_Make_Sure_Holds(d, s);
    Release_Edit_Codes_Holds(d);
    if (d.Marvok_Initialized_Flag && s.Parent_Object) s.Parent_Object->Marvok_End_Process();
    if (s.Program_End) s.Program_End->End_Program(1);
}

void Debug_Message(Definition& d, Services& s, const std::string& place, const std::string& message) {
    Message_Trace trace(d, s, "Error_Message:Debug_Message", "<*><*><*> ﾃﾞﾊﾞｯｸﾞ･ﾓｰﾄﾞのﾒｯｾｰｼﾞ <*><*><*>", "");
    Show_Box(s, "{ﾃﾞﾊﾞｯｸﾞ･ﾓｰﾄﾞ}", Join_Lines({place, "", " " + message}), Message_Icon::Information);
}

}  // namespace marvok
