/*
 * Makes a save or a read of the job one step that either succeeds whole or leaves the job's data
 * and flags as they were, and tells the operator how it went. A save converts the job to NC first,
 * then makes and encodes both texts in memory and hands the two files over for writing together. A
 * read parses the file into a staged result, which is copied into the Definition and the main
 * window after the parse has passed. The helpers show refusals and faults where they arise, so the
 * callers get just True or False.
 */
#include "files/job_file_procedures.h"

#include "common/logs/error_message.h"
#include "common/file_path_tests.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/sound/wave_sound.h"
#include "common/window_helpers.h"
#include "files/data_file_opening.h"
#include "files/file_bytes.h"
#include "files/job_file_writer.h"
#include "files/nc_program_link.h"
#include "files/shift_jis_text.h"

namespace marvok {

namespace {

// The checkpoint number added to this label tells how far a save got: 1 the NC conversion failed,
// 2 a check or an encoding refused the job before any file was written, 3 the writing itself
// failed.
const char* const Write_Label = "Marvok:File_Write_Marvok_Data";
const char* const Read_Label = "Marvok:File_Read_Marvok_Data";

// The File toolbar after every save or read: all four buttons enabled,
// none pressed.
constexpr int32_t File_Buttons_All_Enabled = static_cast<int32_t>(0xFFFF0000u);

// Joins the writer and the reader, which report through File_Progress, to the progress window of
// the main window. It keeps a reference, so it lives on the stack of one save or read and must not
// outlive the window object.
class Progress_Window : public File_Progress {
public:
    explicit Progress_Window(Parent_Object_Type& p) : p_(p) {}
    void Label(const std::string& text) override { p_.Set_GraphDrawProgress_Label(text); }
    void Bar(int16_t rate) override { p_.Set_GraphProgressBar(rate); }

private:
    Parent_Object_Type& p_;
};

// A sound needs three things: a main window, its general SoundOn, and the switch of the event
// itself, which the caller passes in as event_on.
void Event_Sound(Definition& d, Services& s, bool event_on, const std::string& file) {
    if (s.Parent_Object && s.Parent_Object->SoundOn && event_on) WavePlay(d, s, file, false);
}

// The line (1, 2, ...) of a CR LF text that holds a character Shift-JIS
// cannot carry.
int Unencodable_Line(const std::string& text) {
    // Lines count from 1 and are tested one at a time: with three lines of which the second cannot
    // be encoded, the first pass moves start past the first CR LF and the second pass returns 2.
    int line = 1;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        const std::string_view one = std::string_view(text).substr(start, end == std::string::npos ? end : end - start);
        if (!Can_Encode_Shift_JIS(one)) return line;
        // The last line has no CR LF after it. Its number is returned even when it can be encoded,
        // so the loop ends for a text without a bad character too.
        if (end == std::string::npos) return line;
        start = end + 2;
        ++line;
    }
}

// Writes the job file and the NC file; True when both are in place. Every
// refusal and failure is told to the operator here.
bool Save_Job_And_NC(Definition& d, Services& s, Parent_Object_Type& p, std::string nc_text,
                     File_Progress& progress) {
    const std::string job_path = p.Data_File_Path;
    const std::string nc_path = NC_File_Name_For(d, s, job_path);
    const std::string place_refused = Checkpoint_Label(Write_Label, 2);
    const std::string place_failed = Checkpoint_Label(Write_Label, 3);

    // Asked before any text is made, so a job that is refused costs no conversion and touches no
    // file.
    if (auto refusal = Check_Job_Can_Be_Saved(d)) {
        Some_Error_Message(d, s, place_refused, refusal->Description + "ため保存を中止する");
        return false;
    }
    // A job file that itself ends in ".NC" gives its own name back, as PART.NC does. The NC
    // program would then be written over the job, so such a name is refused.
    if (nc_path == job_path) {
        Some_Error_Message(d, s, place_refused,
                           "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙとNCﾃﾞｰﾀﾌｧｲﾙが同じ名前(" + job_path + ")になるため保存を中止する");
        return false;
    }

    // These two settings are taken from the main window, not from the Definition, and so are
    // handed to the writer separately.
    const Job_File_Window_State window{p.Menu_Checked(Menu_Item::Process_Metal), p.Max_WorkSize_2000mm_Support};
    // The texts become the bytes written in place: a job's file is a few
    // megabytes, and each copy of it would cost as much as its making.
    std::string job_bytes = Make_Marvok_Data_Text(d, window, &progress);
    if (!To_Shift_JIS_In_Place(job_bytes)) {
        Some_Error_Message(d, s, place_refused,
                           "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの" + General_Number(static_cast<int32_t>(Unencodable_Line(job_bytes))) +
                               "行目にShift-JISで保存できない文字があるため保存を中止する");
        return false;
    }
    progress.Label("NCﾃﾞｰﾀの書き込み処理中");
    if (!To_Shift_JIS_In_Place(nc_text)) {
        Some_Error_Message(d, s, place_refused,
                           "NCﾃﾞｰﾀの" + General_Number(static_cast<int32_t>(Unencodable_Line(nc_text))) +
                               "行目にShift-JISで保存できない文字があるため保存を中止する");
        return false;
    }
    // Both texts are complete and encoded by now, so an unencodable character in the NC program
    // cannot leave a new job file beside an old NC file. The two go into one call for the same
    // reason, and the texts are moved, not copied.
    std::vector<File_To_Write> files;
    files.reserve(2);
    files.push_back({job_path, std::move(job_bytes)});
    files.push_back({nc_path, std::move(nc_text)});
    if (auto failure = Write_Files_Safely(files)) {
        Some_Error_Message(d, s, place_failed,
                           "ﾌｧｲﾙ " + failure->Path + " に書き込めないため保存を中止する(" + failure->Error + ")");
        return false;
    }
    return true;
}

}  // namespace

// The count includes the first step, which is named by its number: first step 5 with 3 steps reads
// as number 5 and 2 others.
std::string Stand_Alone_Steps_Note(const std::string& file_name, int16_t first_step, int steps) {
    return file_name + " のﾃﾞｰﾀ番号" + std::to_string(first_step) +
           (steps > 1 ? "ほか" + std::to_string(steps - 1) + "個" : std::string()) +
           "はｸﾞﾙｰﾌﾟの基準のﾃﾞｰﾀがﾌｧｲﾙにないため、単独のﾃﾞｰﾀとして読み込んだ";
}

std::string NC_File_Name_For(Definition& d, Services& s, const std::string& job_file_path) {
    return Make_File_Name_NoType(d, s, job_file_path) + ".NC";
}

// ---- Saving ----------------------------------------------------------------------------

bool File_Write_Marvok_Data(Definition& d, Services& s) {
    Trace_Scope trace(d, s, Write_Label);
    Parent_Object_Type& p = *s.Parent_Object;

    p.Set_Comment("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの書き込み中", "File");
    p.Set_Wait_Cursor(true);
    // The backup is waited for before the job is converted and written. Data_Files may be absent,
    // while the main window is required and is used without a test.
    if (s.Data_Files) s.Data_Files->Wait_AutoBackUp();
    p.Show_GraphDrawProgress("ﾌｧｲﾙ書き込み開始");
    p.Set_GraphProgressBar(-1);
    Progress_Window progress(p);

    // The NC program comes first: a job that cannot be converted is not
    // saved at all.
    progress.Label("NCﾃﾞｰﾀへの変換処理中");
    NC_Program_For_Save nc = Make_NC_Program_For_Save(d, s);
    bool saved = false;
    // The answer to this message is not looked at: the save stops whichever button is pressed.
    if (!nc.Converted) {
        if (s.Messages)
            s.Messages->Show({std::string(Message_Title_Head) + "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀをNCﾃﾞｰﾀに変換できない",
                              "保存を中止します。", Message_Icon::Warning, Message_Buttons::OK_Cancel,
                              Message_Answer::OK});
        Event_Sound(d, s, d.Button_Wave_SoundOn, d.Button_Wave_FileName);
        Some_Error_Message(d, s, Checkpoint_Label(Write_Label, 1), "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀをNCﾃﾞｰﾀに変換できない");
    } else {
        saved = Save_Job_And_NC(d, s, p, std::move(nc.Text), progress);
    }

    // The flags change after both files are in place, so a failed save leaves the job marked as it
    // was before.
    if (saved) {
        d.File_Name_Set_Flag = true;
        d.Saved_Flag = true;
        Event_Sound(d, s, d.Complete_Wave_SoundOn, d.Complete_Wave_FileName);
    }

    // From here on the steps run for a failed save as well. That is why the failures above set no
    // early return: it would leave the progress window open and the wait pointer on.
    p.Set_ToolBar_Mask(ToolBar_Group::File, File_Buttons_All_Enabled);
    EraseComment_of_StatusBar(d, s);
    p.Unload_GraphDrawProgress();
    if (d.NC_Data_Indication_Flag && s.Viewers) s.Viewers->Make_NC_Data_Display();
    if (d.Program_Debug_Flag && s.Viewers) s.Viewers->Debug_Laser_Data();
    p.Set_BackUpTimer_Enabled(p.AutoBackUp);
    p.Set_Wait_Cursor(false);
    return saved;
}

// ---- Reading ----------------------------------------------------------------------------

void Apply_Job_File_Read(Definition& d, Services& s, const Job_File_Staged& staged, bool new_file_read_flag) {
    // Element 0 of the staged records was copied from this same buffer when the read began, so the
    // file's steps start at 1. Buffer elements above the file's count keep what they held.
    for (std::size_t i = 0; i < staged.Records.size() && i <= static_cast<std::size_t>(Max_Laser_Data); ++i)
        d.Read_Laser_Data[i] = staged.Records[i];
    // An insert read takes the steps and nothing else; the settings and reference lines of the
    // open job stay.
    if (!new_file_read_flag) return;

    d.Read_BasicLine_mm = staged.BasicLine_mm;
    d.Read_BasicLineX_Counter = staged.BasicLineX_Counter;
    d.Read_BasicLineY_Counter = staged.BasicLineY_Counter;
    // An optional is empty when the file lacks the item or a load switch is off, and the present
    // setting then stays.
    if (staged.UseGCordAndSubProgramNoWithBeamOnOff)
        d.UseGCordAndSubProgramNoWithBeamOnOff = *staged.UseGCordAndSubProgramNoWithBeamOnOff;
    if (staged.MetalBeamON) d.MetalBeamON = *staged.MetalBeamON;
    if (staged.MetalBeamOFF) d.MetalBeamOFF = *staged.MetalBeamOFF;
    if (staged.PlasticBeamON) d.PlasticBeamON = *staged.PlasticBeamON;
    if (staged.PlasticBeamOFF) d.PlasticBeamOFF = *staged.PlasticBeamOFF;
    if (staged.Process_Start) d.Process_Start = *staged.Process_Start;
    if (staged.Process_End) d.Process_End = *staged.Process_End;
    Parent_Object_Type* p = s.Parent_Object;
    if (staged.Material_Metal && p) p->Set_Menu_Checked(Menu_Item::Process_Metal, *staged.Material_Metal);
    if (staged.Max_WorkSize_2000mm_Support) {
        if (p) p->Max_WorkSize_2000mm_Support = *staged.Max_WorkSize_2000mm_Support;
        // The limit follows the switch just read: 2000 mm when it is on, 600 mm when it is off.
        d.Max_WorkSize_Limit_mm = *staged.Max_WorkSize_2000mm_Support ? 2000.0f : 600.0f;
    }
    if (staged.WorkSize_mm) d.WorkSize_mm = *staged.WorkSize_mm;
    if (staged.Origin_mm) d.Origin_mm = *staged.Origin_mm;

    // What the next save writes follows what this file held, whatever the
    // read switches said.
    d.Process_Start_Save_at_mk3 = staged.Process_Start_Completed;
    d.Process_Start_Write_at_nc = staged.Process_Start_Completed;
    d.Process_End_Save_at_mk3 = staged.Process_End_Completed;
    d.Process_End_Write_at_nc = staged.Process_End_Completed;
    // Both beam sections are needed: a file holding the metal codes alone turns this off.
    d.BeamONOFF_Save_at_mk3 = staged.Metal_Completed && staged.Plastic_Completed;
    // Comes after the beam settings above, so that it runs with the new ones in place.
    Renew_Beam_Codes(d, s);
}

bool File_Read_Marvok_Data(Definition& d, Services& s, bool new_file_read_flag, const std::string& open_file_name,
                           int16_t& laser_data_counter_work, int16_t& laser_data_group_counter_work) {
    Trace_Scope trace = Data_File_Read_Trace(d, s, Read_Label, new_file_read_flag, open_file_name,
                                             laser_data_counter_work, laser_data_group_counter_work);
    Parent_Object_Type& p = *s.Parent_Object;

    const std::optional<std::string> bytes =
        Open_Data_File_For_Reading(d, s, open_file_name, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの読み込み中");
    Progress_Window progress(p);
    Job_File_Read_Result result;
    if (bytes) {
        Job_File_Read_Request request;
        request.New_File_Read = new_file_read_flag;
        // An insert read goes on numbering groups from here, which keeps the new groups apart from
        // those of the open job.
        request.Group_Counter_On_Entry = laser_data_group_counter_work;
        result = Read_Marvok_Data_Bytes(d, request, *bytes, &progress);
    }

    // A missing version is a warning and does not stop the read. It can be shown ahead of a fault
    // message for the same file.
    if (result.Version_Missing) {
        if (s.Messages)
            s.Messages->Show({std::string(Message_Title_Head) + "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ･ﾌｧｲﾙの読み込み",
                              "このmk3ﾌｧｲﾙを作成した Marvok のﾊﾞｰｼﾞｮﾝ情報が保存されていません。\r\n"
                              "読み込んだﾃﾞｰﾀは正しくない可能性があります。",
                              Message_Icon::Warning, Message_Buttons::OK_Cancel, Message_Answer::OK});
        Event_Sound(d, s, d.Button_Wave_SoundOn, d.Button_Wave_FileName);
    }

    // A file that could not be read was told of as it was opened.
    const bool ok = bytes.has_value() && result.Ok();
    // The test of bytes comes first because without them no read was run and there is no fault to
    // look at. A file that is too old carries no description, so its message is made here.
    if (bytes && !ok && result.Fault->What == Job_File_Fault::Kind::Too_Old) {
        if (s.Messages)
            s.Messages->Show({std::string(Message_Title_Head) + "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式",
                              open_file_name + " は Marvok Ver0.30.66 以前で作成されたファイルです。\r\n\r\n"
                                               "正しく読み取れません。読み込みを中止します。",
                              Message_Icon::Warning, Message_Buttons::OK, Message_Answer::OK});
    } else if (bytes && !ok) {
        Marvok_Data_File_Error_Message(d, s, open_file_name, result.Fault->Description, result.Fault->Line);
    }
    p.Unload_GraphDrawProgress();

    if (!ok) {
        // Leaves before anything is applied, so the buffer, the settings and both counters of the
        // caller stay as they were.
        p.Set_Comment(Data_File_Read_Failed_Comment, "Ignore");
        return false;
    }
    if (result.Staged.Steps_Made_Stand_Alone > 0)
        p.Write_LogFile("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの読み込み",
                        Stand_Alone_Steps_Note(open_file_name, result.Staged.First_Step_Made_Stand_Alone,
                                               result.Staged.Steps_Made_Stand_Alone));
    Apply_Job_File_Read(d, s, result.Staged, new_file_read_flag);
    laser_data_counter_work = result.Staged.Laser_Data_Counter;
    laser_data_group_counter_work = result.Staged.Group_Counter;
    return true;
}

bool Job_Data_Files::File_Read_Marvok_Data(bool new_file_read_flag, const std::string& open_file_name,
                                           int16_t& laser_data_counter_work, int16_t& group_counter) {
    // The qualified name is needed: the bare one would find this member function, which takes no
    // Definition or Services.
    return marvok::File_Read_Marvok_Data(d_, s_, new_file_read_flag, open_file_name, laser_data_counter_work,
                                         group_counter);
}

}  // namespace marvok
