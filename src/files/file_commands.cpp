/*
 * Moves the job between memory and disk and asks the operator before unsaved work is dropped.
 * File_New and File_Open both go through Save_Changes_Step before they touch the job; File_Open
 * then puts the chosen name on it and runs File_Read_Data, which picks a reader by extension and
 * copies the Read_ tables into the job only after the reader succeeded. Saved_Flag decides whether
 * the save question appears, and File_Name_Set_Flag whether File_OverWrite writes at once or goes
 * through File_Save. Parent_Object must be set throughout, while Numerical_Input, Viewers and
 * File_Chooser may be absent.
 */
#include "files/file_commands.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "common/logs/error_message.h"
#include "common/file_path_tests.h"
#include "common/logs/management_log.h"
#include "common/window_helpers.h"
#include "engine/reference_lines/basic_line_addition.h"
#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_modal_scan.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/edits/undo_ring.h"
#include "files/auto_backup.h"
#include "files/file_command_support.h"
#include "files/job_file_procedures.h"
#include "files/nc_program_reader.h"
#include "files/older_job_file.h"
#include "files/settings_put_back.h"

namespace marvok {

namespace {

// After a job is read or written: all four file buttons enabled, none pressed.
constexpr int32_t File_Buttons_All_Enabled = static_cast<int32_t>(0xFFFF0000u);
// The high half enables buttons and the low half holds the pressed ones. The mask after New,
// 0xFFFB0000, differs in a single bit, that of the disabled Save button.
constexpr int32_t All_Enabled = static_cast<int32_t>(0xFFFF0000u);
// DisplayFrames: the edit-kind frame is shown.
constexpr int32_t Edit_Frame_Shown = static_cast<int32_t>(0x80000000u);

// Labels and patterns alternate between the bars. Only mk3 is offered for saving, yet File_Save
// also accepts a returned name that ends in mkr.
const char* const Job_File_Filter = "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ (*.mk3)|*.mk3";
const char* const Open_Filter =
    "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ (*.mk3)|*.mk3|ﾚｰｻﾞｰ加工機用NCﾃﾞｰﾀﾌｧｲﾙ (*.NC)|*.NC";

std::string Title(const char* words) { return std::string(Message_Title_Head) + words; }

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // the bytes of a non-ASCII extension are where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void Refresh_Viewers(Definition& d, Services& s) {
    if (d.NC_Data_Indication_Flag && s.Viewers) s.Viewers->Make_NC_Data_Display();
    if (d.Program_Debug_Flag && s.Viewers) s.Viewers->Debug_Laser_Data();
}

// Follows the operator's setting in both directions: with AutoBackUp off this call disables the
// timer.
void Backup_Timer_As_Set(Services& s) { s.Parent_Object->Set_BackUpTimer_Enabled(s.Parent_Object->AutoBackUp); }

// Steps read from a job data file that hold no NC block (files of older
// versions) get one, the modal state carried from step to step.
void Make_Missing_NC_Blocks(Definition& d, Services& s) {
    // One state object serves the whole loop. It is prepared with step 0 and then passes through
    // steps 1, 2, 3 and so on, so the steps must be visited in ascending order.
    NC_Modal_State state;
    ComeBack_from_Point_Before_and_Set_Modal_Information(d, s, 0, state);
    for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) {
        Laser_Data_Type& r = d.Laser_Data[static_cast<std::size_t>(i)];
        if (r.CodeDirectStrings.empty()) {
            std::string block;
            // The block is stored only when the conversion succeeds; otherwise the step keeps its
            // empty string.
            if (Convert_for_Laser_Data_into_A_GCode(d, s, i, block, state)) r.CodeDirectStrings = block;
        } else {
            // A step that already has a block is not rewritten, only scanned so that the state
            // stays current. If steps 1 and 3 have blocks and step 2 has none, step 2 is converted
            // under the state left by step 1. What the scan reports in `none` is not used.
            NC_Modal_Found none;
            Set_Modal_Information_from_A_GCode_String(d, s, r.CodeDirectStrings, state, none, r.End_mm);
        }
    }
}

// Reads the NC program after asking whether its blocks are to be converted:
// converted, kept as typed code, not read (cancelled, or a failed read), or
// a programming error (reported).
enum class NC_Read { Read_Converted, Read_As_Typed, Not_Read, Error };

NC_Read Ask_And_Read_NC(Definition& d, Services& s) {
    const Message_Answer answer =
        Ask(s, Title("NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み"),
            "NCﾃﾞｰﾀ･ﾌｧｲﾙを読み込みます。\r\n大切なNCﾃﾞｰﾀ･ﾌｧｲﾙは必ずﾊﾞｯｸｱｯﾌﾟを取っておいて下さい。\r\n\r\n"
            "読み込むNCﾃﾞｰﾀのうち Marvok の内部形式に変換可能なﾃﾞｰﾀは変換しますか？",
            Message_Icon::Information, Message_Buttons::Yes_No_Cancel, Message_Answer::Yes);
    // Checked before anything is read, so that an unknown answer is reported and not taken for a
    // No.
    if (answer != Message_Answer::Yes && answer != Message_Answer::No && answer != Message_Answer::Cancel) {
        Programming_Error_Message(d, s, Checkpoint_Label("Marvok:File_Read_Data", 1), "", "MsgBoxの戻り値");
        return NC_Read::Error;
    }
    File_Button_Sound(d, s);
    if (answer == Message_Answer::Cancel) return NC_Read::Not_Read;
    // Yes and No run the very same read. They differ only in the value returned below, from which
    // File_Read_Data decides whether to mark the steps as typed code.
    const bool read = File_Read_Marvok_Data_type_NC(d, s, true, s.Parent_Object->Data_File_Path, d.Laser_Data_Counter,
                                                    d.Laser_Data_Group_Counter);
    // A failed read looks like a cancelled one to the caller, which keeps the old job in both
    // cases.
    if (!read) return NC_Read::Not_Read;
    return answer == Message_Answer::Yes ? NC_Read::Read_Converted : NC_Read::Read_As_Typed;
}

// Gives the job the file name `path` and runs `act` under it, which reads or
// writes that file; when `act` fails the job takes back the name it had.
void Under_Data_File_Name(Parent_Object_Type& p, const std::string& path, const std::function<bool()>& act) {
    // These must be copies, since both fields are overwritten before `act` runs. For example, a
    // job named old.mk3 is called new.nc while that program is being read; if the operator cancels
    // the NC question, `act` returns false and the job is old.mk3 again.
    const std::string kept_path = p.Data_File_Path;
    const std::string kept_title = p.Data_File_Title;
    p.Data_File_Path = path;
    p.Data_File_Title = File_Title_Of(path);
    if (!act()) {
        p.Data_File_Path = kept_path;
        p.Data_File_Title = kept_title;
    }
}

}  // namespace

// ---- The save question --------------------------------------------------------------------

std::string MakeSure_Fileave(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:MakeSure_Fileave", "End Function");
    const Message_Answer answer =
        Ask(s, Message_Title_Head, s.Parent_Object->Data_File_Title + "は変更されています。\r\n\r\n保存しますか？",
            Message_Icon::Warning, Message_Buttons::Yes_No_Cancel, Message_Answer::Yes);
    switch (answer) {
        case Message_Answer::Yes: File_Button_Sound(d, s); return "Save";
        case Message_Answer::No: File_Button_Sound(d, s); return "No_Save";
        case Message_Answer::Cancel: File_Button_Sound(d, s); return "Cancel";
        // Reached by any answer other than the three buttons. The empty string returned here
        // matches none of the words Save_Changes_Step knows, so that function reports the error
        // too, under its caller's label.
        default:
            Programming_Error_Message(d, s, Checkpoint_Label("Marvok:MakeSure_Fileave", 1), "", "MsgBoxの戻り値");
            return "";
    }
}

Save_Changes_Result Save_Changes_Step(Definition& d, Services& s, const std::string& place) {
    // A job without changes passes with no question at all.
    if (d.Saved_Flag) return Save_Changes_Result::Go_On;
    const std::string answer = MakeSure_Fileave(d, s);
    if (answer == "Save") {
        // Only a job data file written under the job's name makes it safe to
        // drop the job; a refusal, a failed write or the older NC-style file
        // (which nothing reads back) leave it unsaved.
        File_Save(d, s);
        // The text returned by File_Save cannot decide this, because it is empty after a failed
        // write as well.
        return d.Saved_Flag ? Save_Changes_Result::Go_On : Save_Changes_Result::Stop;
    }
    // Saved_Flag stays false here. If the command is given up later, for instance in the file
    // dialog, the job is still there and still counts as changed.
    if (answer == "No_Save") return Save_Changes_Result::Go_On;
    if (answer == "Cancel") return Save_Changes_Result::Stop;
    Programming_Error_Message(d, s, place, "", "MakeSure_Fileaveの戻り値");
    return Save_Changes_Result::Programming_Error;
}

// ---- Reference lines of a new or read job ----------------------------------------------------

void Make_BasicLines_Anew(Definition& d, Services& s, const std::array<Coordinates_Type, Max_BasicLine + 1>& table,
                          int16_t x_counter, int16_t y_counter) {
    Parent_Object_Type& p = *s.Parent_Object;
    p.ComboBasicLine_Clear(Reference_Axis::X);
    p.ComboBasicLine_Clear(Reference_Axis::Y);
    // The counters hold the index of the last line, not the number of lines: 0 means one line, so
    // an empty axis needs -1.
    d.BasicLineX_Counter = -1;
    d.BasicLineY_Counter = -1;
    if (s.Numerical_Input) {
        for (Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y})
            for (int16_t row = NifStart_Index; row <= NifCenter2_Index; ++row)
                s.Numerical_Input->Reference_List_Clear(axis, row);
    }
    // Copied first: the table may be one that adding lines changes.
    const std::array<Coordinates_Type, Max_BasicLine + 1> lines = table;
    for (int16_t k = 0; k <= std::min<int16_t>(x_counter, Max_BasicLine); ++k)
        Addition_BasicLine(d, s, Reference_Axis::X, lines[static_cast<std::size_t>(k)].X);
    for (int16_t k = 0; k <= std::min<int16_t>(y_counter, Max_BasicLine); ++k)
        Addition_BasicLine(d, s, Reference_Axis::Y, lines[static_cast<std::size_t>(k)].Y);
    d.BasicLineX_Index = 0;
    d.BasicLineY_Index = 0;
    // Chosen only after the lines were added, because the lists were emptied above and row 0 has
    // to exist again.
    p.Set_ComboBasicLine_ListIndex(Reference_Axis::X, 0);
    p.Set_ComboBasicLine_ListIndex(Reference_Axis::Y, 0);
}

// ---- New -----------------------------------------------------------------------------------------

void File_New(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:File_New");
    Parent_Object_Type& p = *s.Parent_Object;
    Wait_AutoBackUp(d, s);
    switch (Save_Changes_Step(d, s, Checkpoint_Label("Marvok:File_New", 1))) {
        case Save_Changes_Result::Go_On: break;
        case Save_Changes_Result::Stop:
            // The job stays open after a refusal, so its backup timer is set again before leaving.
            Backup_Timer_As_Set(s);
            trace.Exit();
            return;
        case Save_Changes_Result::Programming_Error: trace.Exit(); return;
    }

    // Must come before the flag is cleared on the next statement: the flag tells that the present
    // job was read from a file, and only then are settings put back.
    if (d.Data_Read_Flag) PutBack_Setting_Renewed_by_File_Read(d, s, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの新規作成");
    d.Data_Read_Flag = false;
    // Only the title is replaced here, not Data_File_Path. Clearing File_Name_Set_Flag below is
    // therefore essential: it makes File_OverWrite ask for a name instead of writing the new job
    // under the former path.
    p.Data_File_Title = "新規作成";
    p.TitleBar_Display();
    if (s.Numerical_Input) s.Numerical_Input->Set_ComboOperation_ListIndex(Op_Straight_Cut);

    // The records themselves stay; with the counters at 0 none is in the job.
    d.Laser_Data_Counter = 0;
    d.Laser_Data_Target_Point = 0;
    d.Laser_Data_Trace_Point = 0;
    d.Laser_Data_Group_Counter = 0;
    d.File_Name_Set_Flag = false;
    // An empty job has nothing to lose, so another New or Open right after this asks no save
    // question.
    d.Saved_Flag = true;
    d.Selected_Flag = false;

    p.Set_ToolBar_Mask(ToolBar_Group::File, File_Buttons_New_Job);
    p.Set_ToolBar_Mask(ToolBar_Group::Coordinates, All_Enabled);
    // Combined with the present mask, not assigned, so that the operation button already pressed
    // stays pressed while all are enabled.
    p.Set_ToolBar_Mask(ToolBar_Group::Operation, p.ToolBar_Mask(ToolBar_Group::Operation) | All_Enabled);
    p.Initialize_ToolBar();
    p.Display_ToolBar();

    for (std::size_t i = 0; i <= static_cast<std::size_t>(Max_BasicLine); ++i) {
        d.BasicLine_mm[i] = {};
        d.BasicLine_Attribute[i] = {};
    }
    // Both counters are 1 and the table has just been zeroed, so each axis gets two lines at 0 mm:
    // the origin and the centre line.
    Make_BasicLines_Anew(d, s, d.BasicLine_mm, 1, 1);
    if (s.Numerical_Input) s.Numerical_Input->CoordinatesSupport(d.Laser_Data_Target_Point, "");
    Initialize_Undo_Data(d, s);

    // From the main window's initialisation: its first resize draws the job
    // and arms the backup timer.
    if (!d.Marvok_Initialized_Flag) {
        trace.Exit();
        return;
    }
    p.Form_Resize();
    Refresh_Viewers(d, s);
    Backup_Timer_As_Set(s);
}

// ---- Open ------------------------------------------------------------------------------------------

bool File_Read_Data(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:File_Read_Data", "End Function");
    Parent_Object_Type& p = *s.Parent_Object;
    Wait_AutoBackUp(d, s);
    Wait_Cursor_Guard hourglass(&p);

    // The name comes from the main window's field, so a caller must have set it beforehand, as
    // File_Open does through Under_Data_File_Name.
    const std::string extension = File_Extension(d, s, p.Data_File_Path);
    bool read = false;
    bool job_file = false;
    bool typed_only = false;
    // Letter case is ignored for the choice, so JOB.MK3 is read as a job file; the refusal message
    // below shows the extension as it was returned.
    if (Lower(extension) == "mk3") {
        job_file = true;
        read = File_Read_Marvok_Data(d, s, true, p.Data_File_Path, d.Laser_Data_Counter, d.Laser_Data_Group_Counter);
    } else if (Lower(extension) == "nc") {
        const NC_Read nc = Ask_And_Read_NC(d, s);
        if (nc == NC_Read::Error) {
            trace.Exit("Exit Function");
            return false;
        }
        read = nc == NC_Read::Read_Converted || nc == NC_Read::Read_As_Typed;
        // Remembered for the copy loop, where the steps are marked.
        typed_only = nc == NC_Read::Read_As_Typed;
    } else {
        Ask(s, Title("ﾃﾞｰﾀﾌｧｲﾙを開く"),
            "*." + extension + " は対応していないﾌｧｲﾙ形式です。\r\n\r\nﾌｧｲﾙの読み込みを中止します。",
            Message_Icon::Information, Message_Buttons::OK, Message_Answer::OK);
        File_Button_Sound(d, s);
    }

    if (!read) {
        // The readers changed nothing: the job, its counters and reference
        // lines, and whether it was saved, are those of before.
        Backup_Timer_As_Set(s);
        return false;
    }

    d.Data_Read_Flag = true;
    // Works from the tables the reader filled. Both counters are last indexes, as
    // Make_BasicLines_Anew expects.
    Make_BasicLines_Anew(d, s, d.Read_BasicLine_mm, d.Read_BasicLineX_Counter, d.Read_BasicLineY_Counter);
    // Starts at 0 and includes the counter: a program of 5 steps copies six records, record 0 and
    // steps 1 to 5.
    for (int16_t i = 0; i <= d.Laser_Data_Counter; ++i) {
        Laser_Data_Type& r = d.Laser_Data[static_cast<std::size_t>(i)];
        r = d.Read_Laser_Data[static_cast<std::size_t>(i)];
        // After a No, each step becomes typed code except those with ReferenceDirectInput set,
        // which keep their own marking.
        if (typed_only && !r.ReferenceDirectInput) r.CodeDirectInput = true;
    }
    // Both points go to the last step read, or to 0 when the file holds no steps.
    d.Laser_Data_Target_Point = d.Laser_Data_Counter;
    d.Laser_Data_Trace_Point = d.Laser_Data_Counter;
    if (job_file) {
        d.File_Name_Set_Flag = true;
        d.Saved_Flag = true;
        // Has to follow the copy loop, because it fills blocks in Laser_Data and not in the Read_
        // table.
        Make_Missing_NC_Blocks(d, s);
    } else {
        // The program has no job file of its own yet: Save asks for a name.
        d.File_Name_Set_Flag = false;
        d.Saved_Flag = false;
    }

    d.Selected_Flag = false;
    if (s.Numerical_Input) {
        s.Numerical_Input->Set_ComboEdit_ListIndex(Edit_Insert);
        // Clears the one bit of the edit-kind frame and leaves the other frames as they are.
        s.Numerical_Input->Set_DisplayFrames(s.Numerical_Input->DisplayFrames() & ~Edit_Frame_Shown);
    }
    p.Set_ToolBar_Mask(ToolBar_Group::File, File_Buttons_All_Enabled);
    p.Display_ToolBar();
    if (s.Numerical_Input) s.Numerical_Input->CoordinatesSupport(d.Laser_Data_Target_Point, "");
    // Done once the records, counters and points of the read job are all in place, so the undo
    // data starts from this job.
    Initialize_Undo_Data(d, s);
    EraseComment_of_StatusBar(d, s);
    p.Form_Resize();
    Refresh_Viewers(d, s);
    Backup_Timer_As_Set(s);
    return true;
}

void File_Open(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:File_Open");
    Parent_Object_Type& p = *s.Parent_Object;
    // Asked before the file dialog. After a No the old job is still whole, and cancelling the
    // dialog simply returns to it.
    if (Save_Changes_Step(d, s, Checkpoint_Label("Marvok:File_Open", 1)) != Save_Changes_Result::Go_On) {
        trace.Exit();
        return;
    }

    std::string chosen;
    // Repeats until an existing file is chosen or the operator gives up. Without a file chooser
    // the answer is empty, which ends the command like a cancel.
    for (;;) {
        const std::optional<std::string> answer =
            s.File_Chooser ? s.File_Chooser->Open_File(Title("ﾃﾞｰﾀﾌｧｲﾙを開く"), Open_Filter) : std::nullopt;
        if (!answer || answer->empty()) {
            trace.Exit();
            return;
        }
        if (File_Exist(d, s, *answer)) {
            chosen = *answer;
            break;
        }
        File_notfound_Error_Message(d, s, *answer);
    }

    Under_Data_File_Name(p, chosen, [&] { return File_Read_Data(d, s); });
    // Runs after success and failure alike, since by now the title is either the new one or the
    // one put back.
    p.TitleBar_Display();
}

// ---- Save and Save As ----------------------------------------------------------------------------

std::string File_Save(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:File_Save", "End Function");
    Parent_Object_Type& p = *s.Parent_Object;

    // The material is confirmed before any name is asked for, and a No ends the command with
    // nothing written.
    const bool metal = p.Menu_Checked(Menu_Item::Process_Metal);
    const Message_Answer material =
        Ask(s, "加工対象となる材料の確認",
            std::string(metal ? "金属" : "ﾌﾟﾗｽﾁｯｸ") + "加工となっています。\r\n\r\nよろしいですか？",
            Message_Icon::Question, Message_Buttons::Yes_No, Message_Answer::Yes);
    if (material != Message_Answer::Yes && material != Message_Answer::No) {
        Programming_Error_Message(d, s, Checkpoint_Label("Marvok:File_Save", 1), "", "MsgBoxの戻り値");
        trace.Exit("Exit Function");
        return "";
    }
    File_Button_Sound(d, s);
    if (material == Message_Answer::No) {
        trace.Exit("Exit Function");
        return "Cancel";
    }

    // The dialog is offered the present name without its type. An absent chooser counts as a
    // cancel.
    const std::optional<std::string> answer =
        s.File_Chooser ? s.File_Chooser->Save_File(Title("ﾃﾞｰﾀﾌｧｲﾙ(およびNCﾃﾞｰﾀﾌｧｲﾙ)を保存する"), Job_File_Filter,
                                                   Make_File_Name_NoType(d, s, p.Data_File_Path))
                       : std::nullopt;
    if (!answer || answer->empty()) {
        trace.Exit("Exit Function");
        return "Cancel";
    }
    const std::string& new_name = *answer;

    // The NC program goes to a second file whose name is derived from the chosen one, so its
    // replacement needs a question of its own. This happens before the extension is examined,
    // hence for every chosen name.
    const std::string nc_file = NC_File_Name_For(d, s, new_name);
    if (File_Exist(d, s, nc_file)) {
        const Message_Answer replace =
            Ask(s, Title("NCﾃﾞｰﾀﾌｧｲﾙを保存する"),
                nc_file + " は既に存在します。\r\n\r\n上書きしますか？\r\n\r\n"
                          "[いいえ]をｸﾘｯｸした場合,ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ(*.mk3)も保存しません。",
                Message_Icon::Warning, Message_Buttons::Yes_No, Message_Answer::No);
        File_Button_Sound(d, s);
        // The default is No, so without a message port an existing NC file stops the save and is
        // left alone.
        if (replace != Message_Answer::Yes) {
            trace.Exit("Exit Function");
            return "Cancel";
        }
    }

    // Decides the writer: mk3 gives the job its new name if the write succeeds, mkr writes a file
    // without renaming the job, and anything else is refused.
    const std::string extension = Lower(File_Extension(d, s, new_name));
    if (extension == "mk3") {
        // When nothing was written the job keeps the name it had.
        Under_Data_File_Name(p, new_name, [&] { return File_Write_Marvok_Data(d, s); });
    } else if (extension == "mkr") {
        // Nothing reads this file back: the job keeps its own name, file and
        // saved state, so a later Save writes the job data file as before.
        File_Write_Marvok_Data_Ver02x(d, s, new_name);
    } else {
        // The answer is not looked at: OK and Cancel both end the save.
        Ask(s, Title("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀとして保存できない拡張"),
            "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀとして保存できない拡張子です。\r\n\r\n保存を中止します。", Message_Icon::Warning,
            Message_Buttons::OK_Cancel, Message_Answer::OK);
        File_Button_Sound(d, s);
        trace.Exit("Exit Function");
        return "Cancel";
    }
    p.TitleBar_Display();
    // Empty means that a writer was started, not that it succeeded; callers who need to know must
    // look at Saved_Flag, as Save_Changes_Step does.
    return "";
}

void File_OverWrite(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:File_OverWrite");
    // The flag is set after a job data file was read and cleared by New and by reading an NC
    // program. In the direct case neither the material nor the replacement of the NC file is asked
    // about here.
    if (d.File_Name_Set_Flag) {
        File_Write_Marvok_Data(d, s);
    } else {
        File_Save(d, s);
    }
}

// ---- The commands as the main window calls them ------------------------------------------------

void Job_File_Commands::File_New() { marvok::File_New(d_, s_); }
// The marvok:: prefix is needed in these forwarders: inside the class the bare name finds the
// member, which takes no d_ and s_.
void Job_File_Commands::File_Open() { marvok::File_Open(d_, s_); }
void Job_File_Commands::File_OverWrite() { marvok::File_OverWrite(d_, s_); }
std::string Job_File_Commands::File_Save() { return marvok::File_Save(d_, s_); }
bool Job_File_Commands::Save_Changes_Before_Dropping(const std::string& place) {
    // Stop and Programming_Error both become false, so the caller must keep the job in either
    // case.
    return Save_Changes_Step(d_, s_, place) == Save_Changes_Result::Go_On;
}
void Job_File_Commands::BackUpTimer_Timer() { marvok::BackUpTimer_Timer(d_, s_); }
void Job_File_Commands::BackUp_Read() { marvok::BackUp_Read(d_, s_); }
void Job_File_Commands::Evacuate_Setting_Renewed_by_File_Read() {
    marvok::Evacuate_Setting_Renewed_by_File_Read(d_, s_);
}
void Job_File_Commands::Evacuate_NCSetting_Renewed_by_File_Read() {
    marvok::Evacuate_NCSetting_Renewed_by_File_Read(d_, s_);
}
void Job_File_Commands::PutBack_Setting_Renewed_by_File_Read(const std::string& title_words) {
    marvok::PutBack_Setting_Renewed_by_File_Read(d_, s_, title_words);
}

}  // namespace marvok
