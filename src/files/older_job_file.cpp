/*
 * Turns the job's steps into two Shift-JIS texts, the older job file and an NC program squeezed
 * from the same blocks, and replaces both files together. The writer first asks the check for the
 * first step the form cannot express; only when there is none are the texts built, encoded in
 * memory and handed to one paired write. The text builder depends on that check, because its
 * motion formatter has no way to refuse a step and takes an unknown operation for a clockwise arc.
 * Success and refusal meet again at the end, where the status bar, the displays and the backup
 * timer are restored.
 */
#include "files/older_job_file.h"

#include <algorithm>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"
#include "common/window_helpers.h"
#include "files/auto_backup.h"
#include "files/file_bytes.h"
#include "files/job_file_procedures.h"
#include "files/shift_jis_text.h"

namespace marvok {

namespace {

const char* const Label = "Marvok:File_Write_Marvok_Data_Ver02x";
const char* const CRLF = "\r\n";

// Indexes of the option codes the older form reads.
constexpr std::size_t Circle_Turn = 0;   // 0 counter-clockwise, 1 clockwise
constexpr std::size_t Circle_Start = 1;  // start side 0..3
// Index 0 a second time: the same slot holds the turn of a circle and the length of an arc, so it
// means nothing until the operation is known.
constexpr std::size_t Arc_Short = 0;     // 0 short arc, 1 long arc

std::string N(float value) { return Numerical_To_String(value); }

// Formats one motion block in fixed columns, ending with a semicolon. Straight steps and arcs give
// their end point; a circle closes on its start, so it gives only the way to its centre. The
// option codes must have passed the check, since any other value here falls into the last choice.
std::string Motion_Line(const Laser_Data_Type& r) {
    const float x = r.End_mm.X, y = r.End_mm.Y, radius = r.Radius_mm;
    const auto straight = [&](const char* code) {
        return std::string(code) + "     " + " X " + N(x) + " Y " + N(y) + "            ;";
    };
    const auto arc = [&](const char* code) {
        // A negative R asks G02 and G03 for the arc longer than a half turn: radius 5 with code 1
        // gives R -5, with code 0 it gives R 5.
        const float signed_radius = r.Option.Option_Code[Arc_Short] == 0 ? radius : -radius;
        return std::string(code) + "     " + " X " + N(x) + " Y " + N(y) + " R " + N(signed_radius) + " ;";
    };
    switch (r.Operation) {
        case Op_Straight_Move: return straight("G00");
        case Op_Straight_Cut: return straight("G01");
        case Op_Circle: {
            std::string line = r.Option.Option_Code[Circle_Turn] == 0 ? "G03" : "G02";
            // Blanks stand where the X and Y words would be, as a full circle has no separate end
            // point.
            line += std::string(27, ' ');
            // The start side picks the axis and sign of the signed radius: with radius 5, side 0
            // gives J 5, side 1 I -5, side 2 J -5 and side 3, the default branch, I 5.
            switch (r.Option.Option_Code[Circle_Start]) {
                case 0: line += " J " + N(radius); break;
                case 1: line += " I " + N(-radius); break;
                case 2: line += " J " + N(-radius); break;
                default: line += " I " + N(radius); break;
            }
            return line + " ;";
        }
        case Op_Arc_CCW: return arc("G03");
        default: return arc("G02");
    }
}

// The line (1, 2, ...) of a CR LF text that holds a character Shift-JIS
// cannot carry.
int Unencodable_Line(const std::string& text) {
    // Counts lines of the finished text, so a process text of four lines moves the count by four
    // although it was added in one call.
    int line = 1;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        const std::string_view one =
            std::string_view(text).substr(start, end == std::string::npos ? end : end - start);
        // The last line is returned even if it can be encoded, which ends the search; the caller
        // asks only after the whole text has failed.
        if (!Can_Encode_Shift_JIS(one) || end == std::string::npos) return line;
        start = end + 2;
        ++line;
    }
}

// The warning for a step the older form has no line for: which step, and
// that neither file was written.
std::string Not_Carried_Text(int16_t step, const Laser_Data_Type& r) {
    // The operation is used as an index into the name table, so a value outside it leaves the kind
    // blank in the message.
    const bool known = r.Operation >= 0 && r.Operation < Operation_Count;
    std::string kind = known ? Operation_Names[static_cast<std::size_t>(r.Operation)] : "";
    // A typed step keeps the operation in force; it is named for what it is.
    if (r.CodeDirectInput) kind = Operation_Names[Op_Code_Direct];
    else if (r.ReferenceDirectInput) kind = Operation_Names[Op_Reference];
    return General_Number(step) + "個目のﾃﾞｰﾀ(" + kind +
           ")は旧形式のﾃﾞｰﾀﾌｧｲﾙ(*.mkr)に書き込めないため保存を中止する(ﾌｧｲﾙは何も書き込んでいない)";
}

}  // namespace

// Returns the first step that cannot be written, or nothing when all can, which includes an empty
// job. Steps count from 1, and option codes are tested only for the operations whose motion block
// reads them.
std::optional<Older_Job_Refusal> Check_Marvok_Data_Ver02x(const Definition& d) {
    const int counter = std::clamp<int>(d.Laser_Data_Counter, 0, Max_Laser_Data);
    for (int i = 1; i <= counter; ++i) {
        const Laser_Data_Type& r = d.Laser_Data[static_cast<std::size_t>(i)];
        const auto step = static_cast<int16_t>(i);
        const auto& option = r.Option.Option_Code;
        // Typed code and reference texts have no motion line: written by
        // their operation (the one in force, or none), they would become a
        // move or a cut and their text would be lost.
        if (r.CodeDirectInput || r.ReferenceDirectInput)
            return Older_Job_Refusal{step, 4, "Laser_Data(i).Operationの設定", true};
        switch (r.Operation) {
            case Op_Straight_Move:
            case Op_Straight_Cut: break;
            case Op_Circle:
                if (option[Circle_Turn] != 0 && option[Circle_Turn] != 1)
                    return Older_Job_Refusal{step, 1,
                                             "Laser_Data(i).Option.Option_Code(OofCircleTurn_Index)の設定"};
                // The range matters because the formatter would write any other start side as side
                // 3.
                if (option[Circle_Start] < 0 || option[Circle_Start] > 3)
                    return Older_Job_Refusal{step, 2,
                                             "Laser_Data(i).Option.Option_Code(OofCircleStart_Index)の設定"};
                break;
            case Op_Arc_CCW:
            case Op_Arc_CW:
                if (option[Arc_Short] != 0 && option[Arc_Short] != 1)
                    return Older_Job_Refusal{step, 3,
                                             "Laser_Data(i).Option.Option_Code(OofArcShort_Index)の設定"};
                break;
            default: return Older_Job_Refusal{step, 4, "Laser_Data(i).Operationの設定", true};
        }
    }
    return std::nullopt;
}

// Builds both texts in one pass so that their blocks stay in step. Comment lines and group numbers
// go to the job text alone; the NC text gets the process texts, beam blocks and motions with their
// spaces cut.
Older_Job_Texts Make_Marvok_Data_Ver02x_Texts(const Definition& d, bool material_metal) {
    const int counter = std::clamp<int>(d.Laser_Data_Counter, 0, Max_Laser_Data);
    Older_Job_Texts out;
    std::string& job = out.Job;
    std::string& nc = out.NC;
    const auto job_line = [&](const std::string& line) {
        job += line;
        job += CRLF;
    };
    const auto nc_line = [&](const std::string& line) {
        nc += line;
        nc += CRLF;
    };

    const std::string& on_code = material_metal ? d.MetalBeamON : d.PlasticBeamON;
    const std::string& off_code = material_metal ? d.MetalBeamOFF : d.PlasticBeamOFF;
    // A code of L9100 gives the block G22L9100; in both texts.
    const std::string beam_on = "G22" + on_code + ";";
    const std::string beam_off = "G22" + off_code + ";";
    const auto beam_block = [&](const std::string& block) {
        job_line(block);
        nc_line(Cut_Space(block));
    };

    job_line(material_metal ? ";金属加工" : ";ﾌﾟﾗｽﾁｯｸ加工");
    job_line(";加工原点");
    job_line(";X " + N(d.Origin_mm.X));
    job_line(";Y " + N(d.Origin_mm.Y));
    job_line(";ﾋﾞｰﾑON/OFFのｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号");
    job_line(";" + d.MetalBeamON + " ;金属加工ﾋﾞｰﾑON");
    job_line(";" + d.MetalBeamOFF + " ;金属加工ﾋﾞｰﾑOFF");
    job_line(";" + d.PlasticBeamON + " ;ﾌﾟﾗｽﾁｯｸ加工ﾋﾞｰﾑON");
    job_line(";" + d.PlasticBeamOFF + " ;ﾌﾟﾗｽﾁｯｸ加工ﾋﾞｰﾑOFF");
    job_line(";");
    job_line(";加工開始設定");
    job_line(d.Process_Start);
    nc_line(Cut_Decimal(Cut_Space(d.Process_Start)));
    job_line(";加工開始");

    // The beam is switched on before the first step when that step cuts; an
    // empty job starts with the beam off.
    bool beam = counter >= 1 && d.Laser_Data[1].Operation != Op_Straight_Move;
    beam_block(beam ? beam_on : beam_off);
    // A beam block is written only where the beam changes. The steps move, cut, cut, move give off
    // at the start, on before step 2, off before step 4 and nothing more at the end.
    for (int i = 1; i <= counter; ++i) {
        const Laser_Data_Type& r = d.Laser_Data[static_cast<std::size_t>(i)];
        if (r.Operation == Op_Straight_Move && beam) {
            beam_block(beam_off);
            beam = false;
        } else if (r.Operation != Op_Straight_Move && !beam) {
            beam_block(beam_on);
            beam = true;
        }
        const std::string motion = Motion_Line(r);
        job_line(motion + "Group No." + General_Number(r.Group));
        nc_line(Cut_Decimal(Cut_Space(motion)));
    }
    // A job that ends in a cut still has the beam on here, and it must go off before the process
    // end text.
    if (beam) beam_block(beam_off);
    job_line(";加工終了設定");
    job_line(d.Process_End);
    nc_line(Cut_Decimal(Cut_Space(d.Process_End)));
    return out;
}

bool File_Write_Marvok_Data_Ver02x(Definition& d, Services& s, const std::string& path) {
    Trace_Scope trace(d, s, Label, "End Function");
    Parent_Object_Type& p = *s.Parent_Object;
    p.Set_Comment("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの書き込み中", "File");
    Wait_Cursor_Guard hourglass(&p);
    Wait_AutoBackUp(d, s);

    bool written = false;
    if (auto refusal = Check_Marvok_Data_Ver02x(d)) {
        if (refusal->Not_Carried) {
            Some_Error_Message(d, s, Checkpoint_Label(Label, refusal->Checkpoint),
                               Not_Carried_Text(refusal->Step, d.Laser_Data[static_cast<std::size_t>(refusal->Step)]));
        } else {
            Programming_Error_Message(d, s, Checkpoint_Label(Label, refusal->Checkpoint), "",
                                      refusal->Description);
        }
    } else {
        const Older_Job_Texts texts = Make_Marvok_Data_Ver02x_Texts(d, p.Menu_Checked(Menu_Item::Process_Metal));
        const auto job_bytes = Encode_Shift_JIS(texts.Job);
        // Both texts are encoded before anything is written, so one bad character leaves both
        // files as they were.
        const auto nc_bytes = Encode_Shift_JIS(texts.NC);
        const std::string nc_path = NC_File_Name_For(d, s, path);
        if (!job_bytes || !nc_bytes) {
            // The job text is searched first; the NC text is named only when the job text could be
            // encoded.
            const int line = Unencodable_Line(job_bytes ? texts.NC : texts.Job);
            Some_Error_Message(d, s, Checkpoint_Label(Label, 5),
                               (job_bytes ? "NCﾃﾞｰﾀの" : "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの") +
                                   General_Number(static_cast<int32_t>(line)) +
                                   "行目にShift-JISで保存できない文字があるため保存を中止する");
        } else if (nc_path == path) {
            // With one name for both, the NC program and the job file would compete for the same
            // file.
            Some_Error_Message(d, s, Checkpoint_Label(Label, 5),
                               "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙとNCﾃﾞｰﾀﾌｧｲﾙが同じ名前(" + path + ")になるため保存を中止する");
        } else if (auto failure = Write_Files_Safely({{path, *job_bytes}, {nc_path, *nc_bytes}})) {
            Some_Error_Message(d, s, Checkpoint_Label(Label, 6),
                               "ﾌｧｲﾙ " + failure->Path + " に書き込めないため保存を中止する(" + failure->Error + ")");
        } else {
            written = true;
        }
    }

    EraseComment_of_StatusBar(d, s);
    if (d.NC_Data_Indication_Flag && s.Viewers) s.Viewers->Make_NC_Data_Display();
    if (d.Program_Debug_Flag && s.Viewers) s.Viewers->Debug_Laser_Data();
    // No branch above returns early, so the timer gets the operator's AutoBackUp setting back
    // after a refusal too.
    p.Set_BackUpTimer_Enabled(p.AutoBackUp);
    return written;
}

}  // namespace marvok
