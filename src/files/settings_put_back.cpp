/*
 * Keeps copies of the settings that reading a file may overwrite and, after asking the operator,
 * copies them back. The NC settings go through one field-by-field copy in both directions, while
 * the work size, its bounds and the origin are assigned one by one. The copies live in Definition,
 * so a put-back returns whatever the last evacuation stored, and an evacuation must have run
 * first. The NC part can be refreshed alone, leaving the kept work size and origin as they were.
 */
#include "files/settings_put_back.h"

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "files/file_command_support.h"
#include "files/nc_program_link.h"

namespace marvok {

namespace {

// The fifteen NC settings in one place, in the order they are kept.
template <class From, class To>
void Copy_NC_Settings(const From& from, To& to) {
    // The same assignments serve keeping and restoring, so a field added here is covered in both
    // directions.
    to.Process_Start_Load_from_mk3 = from.Process_Start_Load_from_mk3;
    to.Process_Start_Save_at_mk3 = from.Process_Start_Save_at_mk3;
    to.Process_Start_Write_at_nc = from.Process_Start_Write_at_nc;
    to.Process_Start = from.Process_Start;
    to.Process_End_Load_from_mk3 = from.Process_End_Load_from_mk3;
    to.Process_End_Save_at_mk3 = from.Process_End_Save_at_mk3;
    to.Process_End_Write_at_nc = from.Process_End_Write_at_nc;
    to.Process_End = from.Process_End;
    to.BeamONOFF_Load_from_mk3 = from.BeamONOFF_Load_from_mk3;
    to.BeamONOFF_Save_at_mk3 = from.BeamONOFF_Save_at_mk3;
    to.UseGCordAndSubProgramNoWithBeamOnOff = from.UseGCordAndSubProgramNoWithBeamOnOff;
    to.MetalBeamON = from.MetalBeamON;
    to.MetalBeamOFF = from.MetalBeamOFF;
    to.PlasticBeamON = from.PlasticBeamON;
    to.PlasticBeamOFF = from.PlasticBeamOFF;
}

}  // namespace

void Evacuate_NCSetting_Renewed_by_File_Read(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:Evacuate_NCSetting_Renewed_by_File_Read");
    Copy_NC_Settings(d, d.Evacuated_NC_Setting);
}

void Evacuate_Setting_Renewed_by_File_Read(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:Evacuate_Setting_Renewed_by_File_Read");
    Evacuate_NCSetting_Renewed_by_File_Read(d, s);
    // This switch lives in the main window, not in Definition; without that window the value kept
    // before stays.
    if (s.Parent_Object) d.Evacuated_Setting_4 = s.Parent_Object->Max_WorkSize_2000mm_Support;
    d.Evacuated_WorkSize_mm = d.WorkSize_mm;
    d.Evacuated_Setting_2 = d.Max_WorkSize_mm;
    d.Evacuated_Setting_3 = d.Min_WorkSize_mm;
    d.Evacuated_Origin_mm = d.Origin_mm;
}

void PutBack_Setting_Renewed_by_File_Read(Definition& d, Services& s, const std::string& title_words) {
    Trace_Scope trace(d, s, "Marvok:PutBack_Setting_Renewed_by_File_Read",
                      [&] { return "MsgBox_title_string = " + title_words; });
    const Message_Answer answer =
        Ask(s, std::string(Message_Title_Head) + title_words,
            "ﾌｧｲﾙの読み込みにより各種設定値が書き換えられています。\r\n\r\n"
            "ﾋﾞｰﾑON･OFF/加工開始･終了ｺﾏﾝﾄﾞ群/加工領域ｻｲｽﾞ/加工原点の座標の設定を\r\n"
            "本ﾌﾟﾛｸﾞﾗﾑ起動時または設定完了時の状態に戻しますか？",
            Message_Icon::Information, Message_Buttons::Yes_No, Message_Answer::Yes);
    if (answer == Message_Answer::No) File_Button_Sound(d, s);
    // An answer that is neither Yes nor No ends here too, but without the button sound.
    if (answer != Message_Answer::Yes) return;
    File_Button_Sound(d, s);

    Copy_NC_Settings(d.Evacuated_NC_Setting, d);
    Renew_Beam_Codes(d, s);
    if (s.Parent_Object) s.Parent_Object->Max_WorkSize_2000mm_Support = d.Evacuated_Setting_4;
    // The limit is not kept itself but derived from the kept switch: 2000 mm when it is on, 600 mm
    // when it is off.
    d.Max_WorkSize_Limit_mm = d.Evacuated_Setting_4 ? 2000.0f : 600.0f;
    d.WorkSize_mm = d.Evacuated_WorkSize_mm;
    d.Max_WorkSize_mm = d.Evacuated_Setting_2;
    d.Min_WorkSize_mm = d.Evacuated_Setting_3;
    d.Origin_mm = d.Evacuated_Origin_mm;
}

}  // namespace marvok
