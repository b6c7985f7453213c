#include "files/auto_backup.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#include "common/logs/error_message.h"
#include "common/file_path_tests.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/window_helpers.h"
#include "engine/edits/undo_ring.h"
#include "files/backup_text.h"
#include "files/file_bytes.h"
#include "files/file_command_support.h"
#include "files/file_commands.h"
#include "files/job_file_procedures.h"

namespace marvok {

namespace {

const char* const Write_Label = "Marvok:BakuUp_Write";
const char* const Read_Label = "Marvok:BackUp_Read";
const char* const Read_Title = "自動ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙの読み込み";
const char* const Backup_Title = "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ読み取り";

// File toolbar after a backup read: New, Open and Save As enabled, Save
// disabled (the job has no file of its own), none pressed.
constexpr int32_t File_Buttons_Without_Save = 0x000B0000;

void Refresh_Debug_Values(Definition& d, Services& s) {
    if (d.Program_Debug_Flag && s.Viewers) s.Viewers->Debug_Laser_Data_Sub();
}

QString Q(const std::string& path) { return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())); }

// The file's date and time of its last change, in the general date form.
std::string File_Date_Text(const std::string& path) {
    const QDateTime changed = QFileInfo(Q(path)).lastModified();
    const QDate date = changed.date();
    const QTime time = changed.time();
    return General_Date_Text({date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), 0});
}

// Puts a whole, valid backup in place of the job, as a read of a job file
// does: the reference lines made anew (lists included), the group counter
// past every group of the backup and the undo ring started again.
void Apply_BackUp(Definition& d, Services& s, BackUp_Job& job) {
    Parent_Object_Type& p = *s.Parent_Object;
    const int16_t n = job.Laser_Data_Counter;
    for (int16_t i = 0; i <= n; ++i) d.Laser_Data[static_cast<std::size_t>(i)] = std::move(job.Records[i]);
    d.Laser_Data_Counter = n;
    d.Laser_Data_Trace_Point = n;
    d.Laser_Data_Target_Point = n;
    d.Laser_Data_Group_Counter = job.Group_Counter;

    Make_BasicLines_Anew(d, s, job.BasicLine_mm, job.BasicLineX_Counter, job.BasicLineY_Counter);
    for (int k = 2; k <= job.BasicLineX_Counter; ++k)
        d.BasicLine_Attribute[static_cast<std::size_t>(k)].X = job.BasicLine_Attribute[static_cast<std::size_t>(k)].X;
    for (int k = 2; k <= job.BasicLineY_Counter; ++k)
        d.BasicLine_Attribute[static_cast<std::size_t>(k)].Y = job.BasicLine_Attribute[static_cast<std::size_t>(k)].Y;

    p.Data_File_Title = Backup_Title;
    d.File_Name_Set_Flag = false;
    d.Saved_Flag = false;
    d.Selected_Flag = false;
    p.Set_ToolBar_Mask(ToolBar_Group::File, File_Buttons_Without_Save);
    if (d.Laser_Data_Trace_Point != 0) {
        p.Set_ToolBar_Mask(ToolBar_Group::EditSelect, p.ToolBar_Mask(ToolBar_Group::EditSelect) | 0x10000);
        p.Set_ToolBar_Mask(ToolBar_Group::Trace, p.ToolBar_Mask(ToolBar_Group::Trace) | 0x30000);
    }
    // The rebuilt reference lines wrote snapshots; older ones hold the
    // replaced job.
    Initialize_Undo_Data(d, s);

    p.Form_Resize();
    if (s.Numerical_Input) s.Numerical_Input->CoordinatesSupport(d.Laser_Data_Target_Point, "");
    p.TitleBar_Display();
    if (d.NC_Data_Indication_Flag && s.Viewers) s.Viewers->Make_NC_Data_Display();
    if (d.Program_Debug_Flag && s.Viewers) s.Viewers->Debug_Laser_Data();
}

void Note_Stand_Alone_Steps(Definition& d, Services& s, const BackUp_Job& job) {
    if (job.Steps_Made_Stand_Alone == 0) return;
    const std::string text =
        Stand_Alone_Steps_Note(d.BackUp_File_Path, job.First_Step_Made_Stand_Alone, job.Steps_Made_Stand_Alone);
    Write_ManagementLog_Note(d, s, Read_Label, text);
    if (s.Parent_Object) s.Parent_Object->Write_LogFile(Read_Title, text);
}

}  // namespace

// ---- Writing -------------------------------------------------------------------------

std::optional<std::string> Write_File_Replacing_Whole(const std::string& path, std::string_view bytes,
                                                      const BackUp_Write_Seam& seam) {
    QSaveFile file(Q(path));
    if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
    std::size_t written = 0;
    do {
        const std::size_t piece = std::min(BackUp_Write_Chunk, bytes.size() - written);
        if (file.write(bytes.data() + written, static_cast<qint64>(piece)) != static_cast<qint64>(piece) ||
            !file.flush())
            return file.errorString().toStdString();  // the temporary is removed, the old file kept
        written += piece;
        if (seam) seam(written);
    } while (written < bytes.size());
    if (!file.commit()) return file.errorString().toStdString();
    return std::nullopt;
}

void BakuUp_Write(Definition& d, Services& s, const BackUp_Write_Seam& seam) {
    Trace_Scope trace(d, s, Write_Label);
    if (!s.Parent_Object) return;
    Parent_Object_Type& p = *s.Parent_Object;
    if (!p.AutoBackUp || d.Laser_Data_Counter == 0 || p.NowAutoBackUp) {
        trace.Exit();
        return;
    }

    p.Set_Comment("自動ﾊﾞｯｸｱｯﾌﾟ中", "File");
    std::optional<std::string> failure;
    {
        Wait_Cursor_Guard hourglass(&p);
        p.NowAutoBackUp = true;
        p.Set_BackUpTimer_Enabled(false);
        Refresh_Debug_Values(d, s);

        if (auto refusal = Check_BackUp_Can_Be_Written(d)) {
            failure = "ﾃﾞｰﾀ番号" + std::to_string(refusal->Step) + "の" + refusal->Field + "に改行があるため";
        } else {
            failure = Write_File_Replacing_Whole(d.BackUp_File_Path, Make_BackUp_Text(d), seam);
        }
        EraseComment_of_StatusBar(d, s);
    }

    // A failed write ends like a written one: the countdown starts again, so
    // a full disk is not retried every minute.
    p.AutoBackUpTimeCounter = p.AutoBackUpTime;
    p.NowAutoBackUp = false;
    p.Set_BackUpTimer_Enabled(p.AutoBackUp);
    Refresh_Debug_Values(d, s);

    if (!failure) {
        d.BackUp_Failure_Reported = false;
    } else if (!d.BackUp_Failure_Reported) {
        d.BackUp_Failure_Reported = true;
        Some_Error_Message(d, s, Checkpoint_Label(Write_Label, 1),
                           "自動ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ " + d.BackUp_File_Path + " に書き込めない(" + *failure +
                               ")。以前のﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙはそのまま残っている");
    }
}

void BackUpTimer_Timer(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:BackUpTimer_Timer");
    if (!s.Parent_Object) return;
    Parent_Object_Type& p = *s.Parent_Object;
    // An empty job is never backed up, so the countdown keeps falling; it
    // stops at the lower end of its range.
    if (p.AutoBackUpTimeCounter > INT16_MIN) --p.AutoBackUpTimeCounter;
    Refresh_Debug_Values(d, s);
    if (p.AutoBackUpTimeCounter < 1) BakuUp_Write(d, s);
}

void Wait_AutoBackUp(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:Wait_AutoBackUp");
    if (s.Parent_Object) s.Parent_Object->Set_BackUpTimer_Enabled(false);
}

// ---- Reading -------------------------------------------------------------------------

void BackUp_Read(Definition& d, Services& s) {
    Trace_Scope trace(d, s, Read_Label);
    Parent_Object_Type& p = *s.Parent_Object;
    Wait_AutoBackUp(d, s);
    const std::string& path = d.BackUp_File_Path;

    if (!File_Exist(d, s, path)) {
        Ask(s, Read_Title,
            "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙが存在しません。\r\n(" + path + ")\r\n\r\nﾌｧｲﾙを読み込む事はできません。",
            Message_Icon::Information, Message_Buttons::OK, Message_Answer::OK);
        File_Button_Sound(d, s);
        p.Set_BackUpTimer_Enabled(p.AutoBackUp);
        return;
    }

    const Message_Answer answer =
        Ask(s, "自動ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを読み込む",
            "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙは " + File_Date_Text(path) +
                " に作成されています。\r\n\r\nこのﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを読み込みますか？\r\n\r\n"
                "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを読み込んだ場合は、現在作成中のﾃﾞｰﾀは失われます。",
            Message_Icon::Question, Message_Buttons::Yes_No, Message_Answer::No);
    if (answer != Message_Answer::Yes && answer != Message_Answer::No) {
        Programming_Error_Message(d, s, Checkpoint_Label(Read_Label, 1), "", "MsgBoxの戻り値");
        trace.Exit();
        return;
    }
    File_Button_Sound(d, s);
    if (answer == Message_Answer::No) {
        p.Set_BackUpTimer_Enabled(p.AutoBackUp);
        return;
    }

    std::string fault;
    {
        Wait_Cursor_Guard hourglass(&p);
        const File_Bytes_Result file = Read_File_Bytes(path);
        if (!file.Bytes) {
            fault = "ﾌｧｲﾙを読み込めない(" + file.Error + ")";
        } else {
            BackUp_Read_Result result = Read_BackUp_Text(*file.Bytes);
            if (result.Ok()) {
                Note_Stand_Alone_Steps(d, s, result.Job);
                Apply_BackUp(d, s, result.Job);
            } else {
                fault = General_Number(result.Fault->Line) + "行目 " + result.Fault->Description;
            }
        }
    }

    if (!fault.empty()) {
        // Nothing of the job has changed. The operator learns why, and a new
        // job is offered (with its own save question).
        Ask(s, Read_Title,
            "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙが正しくありません。\r\n(" + path +
                ")\r\n以前のﾊﾞｰｼﾞｮﾝのﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙか、ﾌｧｲﾙが破損している可能性があります。\r\n\r\n"
                "ﾌｧｲﾙを読み込む事はできません。\r\n\r\n(" + fault + ")",
            Message_Icon::Information, Message_Buttons::OK, Message_Answer::OK);
        File_Button_Sound(d, s);
        Ask(s, "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ読み取り失敗",
            "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ読み取りに失敗しました。\r\n\r\nﾚｰｻﾞｰ加工機用ﾃﾞｰﾀを新規作成します。",
            Message_Icon::Information, Message_Buttons::OK, Message_Answer::OK);
        File_Button_Sound(d, s);
        p.mnu_File_C_Item_Click(0);
    }
    p.Set_BackUpTimer_Enabled(p.AutoBackUp);
}

// ---- The main window's data-file services ---------------------------------------------

void Job_Data_Files::Wait_AutoBackUp() { marvok::Wait_AutoBackUp(d_, s_); }

void Job_Data_Files::BakuUp_Write() { marvok::BakuUp_Write(d_, s_); }

}  // namespace marvok
