#include "files/nc_program_reader.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "engine/edits/file_value_range.h"
#include "engine/nc/nc_beam_takeoff.h"
#include "engine/nc/nc_course.h"
#include "engine/nc/nc_course_lines.h"
#include "engine/nc/nc_jump_targets.h"
#include "files/data_file_opening.h"
#include "files/delimited_input.h"
#include "files/nc_program_link.h"
#include "files/shift_jis_text.h"

namespace marvok {

namespace {

// What keeps a step read from being saved with the job, in the words of
// the refusal; none where it can be.
std::optional<std::string> Unsavable_Step_Fault(const Laser_Data_Type& read) {
    if (const auto value = Find_Unsavable_Step_Value(read)) return "の" + value->Description();
    if (const auto character = Find_Unsavable_Step_Character(read))
        return "に保存できない文字(" + std::string(1, *character) + ")がある";
    return std::nullopt;
}

}  // namespace

namespace {

// The program's lines that hold anything, each decoded once, and the number
// of each in the file; up to the first that is no Shift-JIS text, whose
// number `bad_line` tells (0 where every line is).
struct Program_Lines {
    // Each line's text: the file's own bytes where they are ASCII, which
    // reads the same in UTF-8; else the line decoded, kept in `Decoded`.
    std::vector<std::string_view> Texts;
    std::deque<std::string> Decoded;
    std::vector<int32_t> Numbers;
    int32_t Bad_Line = 0;
};

Program_Lines Decode_Lines(std::string_view bytes) {
    Program_Lines lines;
    // A program's lines are seldom shorter than eight characters.
    lines.Texts.reserve(bytes.size() / 8 + 1);
    lines.Numbers.reserve(bytes.size() / 8 + 1);
    Delimited_Input input(bytes);
    while (!input.At_End()) {
        // A comma is no block end in an NC program: it belongs to its line
        // (a comment such as "(SS400, t=3.2)"), which the job file could
        // not carry.
        const std::string_view raw = input.Next_Line_View();
        if (raw.empty()) continue;
        if (Is_Ascii_Text(raw)) {
            lines.Texts.push_back(raw);
        } else {
            auto text = Decode_Shift_JIS(raw);
            if (!text) {
                lines.Bad_Line = input.Field_Number();
                break;
            }
            lines.Texts.push_back(lines.Decoded.emplace_back(std::move(*text)));
        }
        lines.Numbers.push_back(input.Field_Number());
    }
    return lines;
}

}  // namespace

NC_File_Read_Result Read_NC_Program_Bytes(Definition& d, Services& s, std::string_view bytes) {
    NC_File_Read_Result result;
    if (bytes.empty()) {
        result.What = NC_File_Read_Result::Failure::Empty;
        return result;
    }
    const Program_Lines program = Decode_Lines(bytes);
    // The course of the program: each line read once for where the run goes
    // after it, then what every path brings each line of the program's own
    // beam.
    Course_Lines lines(d, true);
    lines.Reserve(program.Texts.size());
    for (const std::string_view text : program.Texts) lines.Add_Text(text);
    lines.Finish();
    // A program that never leaves the order its lines stand in is followed
    // line by line: the course would tell each line what the line before
    // leaves.
    std::optional<NC_Course> course;
    if (lines.Has_Edges()) course.emplace(d, lines);
    Course_Reading reading(d, s, &lines, course ? &*course : nullptr);
    // The beam codes the builder writes are taken off again where it would
    // write them back, once every step is read.
    Beam_Code_Takeoff takeoff(d);
    auto too_many = [&]() {
        if (takeoff.Count() <= static_cast<std::size_t>(Max_Laser_Data)) return false;
        result.What = NC_File_Read_Result::Failure::Too_Many;
        result.Line = takeoff.Lines()[static_cast<std::size_t>(Max_Laser_Data)];
        return true;
    };
    takeoff.Reserve(std::min<std::size_t>(program.Texts.size() + 1, static_cast<std::size_t>(Max_Laser_Data) * 2 + 4));
    Coordinates_Type start_work;
    // The G10 that begins the parameter entry the program stands in, and
    // its line: an entry no G11 closes would take in every line the editor
    // writes after the program's own.
    int32_t entry_line = 0;
    std::string entry_block;
    for (std::size_t k = 0; k < program.Texts.size(); ++k) {
        const std::string_view block = program.Texts[k];
        const int32_t line = program.Numbers[k];
        bool convert_error_flag = false;
        Laser_Data_Type read = reading.Read(k, start_work, block, convert_error_flag);
        if (convert_error_flag) {
            result.What = NC_File_Read_Result::Failure::Block;
            result.Line = line;
            result.Block = block;
            return result;
        }
        Keep_Jump_Target_Number(d, lines.Targets(), block, read);
        Keep_Own_Text_Line_Number(d, block, read);
        // A step the job could never be saved with is refused here, where
        // the file and the line can still be named: once read in, it would
        // make every save of the job and every backup read fail. The step
        // holds its whole line, so a character anywhere in it is found.
        if (std::optional<std::string> fault = Unsavable_Step_Fault(read)) {
            result.What = NC_File_Read_Result::Failure::Unsavable;
            result.Line = line;
            result.Block = block;
            result.Fault = *fault;
            return result;
        }
        if (!reading.In_Parameter_Entry()) entry_line = 0;
        else if (entry_line == 0) {
            entry_line = line;
            entry_block = block;
        }
        // The next block starts where this one ends.
        start_work = read.End_mm;
        Beam_Code_Takeoff::Reading told;
        // Only a feed drawn as a move asks whether it is one.
        told.Feed_In_Force = read.CodeDirectInput && read.Operation == Op_Straight_Move && reading.Feed_In_Force();
        if (const Block_Motion* motion = reading.Motion()) told.Motion = *motion;
        told.Motion_In_Force = reading.Motion_Operation_In_Force();
        told.Program = reading.Program();
        told.Arc_Centre_Absolute = reading.Arc_Centre_Absolute();
        takeoff.Take(std::move(read), line, std::move(told));
        // At most every other step read is a beam line taken off: past
        // twice the steps a job holds, no taking off brings the job within
        // them.
        if (takeoff.Count() > static_cast<std::size_t>(Max_Laser_Data) * 2 + 2) {
            takeoff.Finish(lines);
            if (!too_many()) {
                result.What = NC_File_Read_Result::Failure::Too_Many;
                result.Line = line;
            }
            return result;
        }
    }
    if (program.Bad_Line > 0) {
        result.What = NC_File_Read_Result::Failure::Not_Shift_JIS;
        result.Line = program.Bad_Line;
        return result;
    }
    takeoff.Finish(lines);
    result.Work.Courses_Built = (course ? 1 : 0) + (takeoff.Visited() > 0 ? 1 : 0);
    result.Work.Lines_Visited = (course ? course->Visited() : 0) + takeoff.Visited();
    result.Work.Lines_Decoded = lines.Lines_Decoded() + reading.Lines_Decoded();
    if (too_many()) return result;
    if (entry_line > 0) {
        result.What = NC_File_Read_Result::Failure::Open_Parameter_Entry;
        result.Line = entry_line;
        result.Block = std::move(entry_block);
        return result;
    }
    result.Records = std::move(takeoff.Steps());
    result.Record_Lines = std::move(takeoff.Lines());
    return result;
}

bool File_Read_Marvok_Data_type_NC(Definition& d, Services& s, bool new_file_read_flag,
                                   const std::string& open_file_name, int16_t& laser_data_counter_work,
                                   int16_t& laser_data_group_counter_work) {
    Trace_Scope trace = Data_File_Read_Trace(d, s, "Marvok:File_Read_Marvok_Data_type_NC", new_file_read_flag, open_file_name,
                                             laser_data_counter_work, laser_data_group_counter_work);
    Parent_Object_Type& p = *s.Parent_Object;

    const std::optional<std::string> bytes =
        Open_Data_File_For_Reading(d, s, open_file_name, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ(NC)の読み込み中");
    NC_File_Read_Result result;
    using Failure = NC_File_Read_Result::Failure;
    if (bytes) {
        result = Read_NC_Program_Bytes(d, s, *bytes);
        switch (result.What) {
            case Failure::Empty:
                Marvok_Data_File_Error_Message(d, s, open_file_name, "ﾌｧｲﾙの内容が空である", 0);
                break;
            case Failure::Not_Shift_JIS:
                Marvok_Data_File_Error_Message(d, s, open_file_name, "文字ｺｰﾄﾞ(Shift-JIS)として読めない文字がある",
                                               result.Line);
                break;
            case Failure::Too_Many:
                Marvok_Data_File_Error_Message(
                    d, s, open_file_name,
                    "ﾌﾞﾛｯｸの数が設定可能なﾃﾞｰﾀの最大数(" + std::to_string(Max_Laser_Data) + "個)を超えている",
                    result.Line);
                break;
            case Failure::Block:
                // The block reader has told what it could not read; this
                // tells where.
                Marvok_Data_File_Error_Message(d, s, open_file_name,
                                               "ﾌﾞﾛｯｸ(" + result.Block + ")をﾃﾞｰﾀに変換できない", result.Line);
                break;
            case Failure::Unsavable:
                Marvok_Data_File_Error_Message(d, s, open_file_name, "ﾌﾞﾛｯｸ(" + result.Block + ")" + result.Fault,
                                               result.Line);
                break;
            case Failure::Open_Parameter_Entry:
                Marvok_Data_File_Error_Message(
                    d, s, open_file_name, "ﾌﾞﾛｯｸ(" + result.Block + ")で始まるﾊﾟﾗﾒｰﾀ入力がG11で終わっていない",
                    result.Line);
                break;
            case Failure::None: break;
        }
    }
    p.Unload_GraphDrawProgress();

    if (!bytes || !result.Ok()) {
        if (s.Messages)
            s.Messages->Show({std::string(Message_Title_Head) + "ﾌｧｲﾙの読み込みｴﾗｰ",
                              "ﾃﾞｰﾀの読み込みに失敗しました。\r\n表示中のﾃﾞｰﾀは正しくない可能性があります。\r\n\r\n"
                              "保存しないで終了して下さい。",
                              Message_Icon::Warning, Message_Buttons::OK, Message_Answer::OK});
        p.Set_Comment(Data_File_Read_Failed_Comment, "Ignore");
        return false;
    }

    const int16_t n = static_cast<int16_t>(result.Records.size());  // at most 3000
    for (int16_t i = 1; i <= n; ++i) d.Read_Laser_Data[i] = std::move(result.Records[i - 1]);
    laser_data_counter_work = n;
    laser_data_group_counter_work = 0;
    // Only the processing origin and the centre line, both at 0 mm.
    d.Read_BasicLineX_Counter = 1;
    d.Read_BasicLineY_Counter = 1;
    d.Read_BasicLine_mm[0] = {0.0f, 0.0f};
    d.Read_BasicLine_mm[1] = {0.0f, 0.0f};
    if (new_file_read_flag) {
        // The program read holds its own start and end: the job must not add
        // the configured ones, nor save them with the job file.
        d.Process_Start_Save_at_mk3 = false;
        d.Process_Start_Write_at_nc = false;
        d.Process_End_Save_at_mk3 = false;
        d.Process_End_Write_at_nc = false;
        d.BeamONOFF_Save_at_mk3 = false;
    }
    return true;
}

}  // namespace marvok
