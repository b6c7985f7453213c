#include "files/nc_program_reader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "engine/edits/file_value_range.h"
#include "engine/nc/nc_beam_takeoff.h"
#include "engine/nc/nc_jump_targets.h"
#include "files/data_file_opening.h"
#include "files/delimited_input.h"
#include "files/nc_program_link.h"
#include "files/shift_jis_text.h"

namespace marvok {

namespace {

// The numbers the program's jumps name, from every line: a jump may name a
// block before it or after it. Every jump word holds an M or a T, so only
// the lines that hold one are read, each found by a search for the letter.
Jump_Targets Program_Jump_Targets(const Definition& d, std::string_view bytes) {
    Jump_Targets targets;
    auto line_end = [](char c) { return c == '\r' || c == '\n'; };
    for (const char letter : {'M', 'm', 'T', 't'}) {
        for (std::size_t at = bytes.find(letter); at != std::string_view::npos; at = bytes.find(letter, at)) {
            std::size_t from = at, to = at;
            while (from > 0 && !line_end(bytes[from - 1])) --from;
            while (to < bytes.size() && !line_end(bytes[to])) ++to;
            // A line that cannot be read is told of by the reading itself.
            if (const auto line = Decode_Shift_JIS(bytes.substr(from, to - from))) Collect_Jump_Targets(d, *line, targets);
            at = to;
        }
    }
    return targets;
}

// What keeps a step read from being saved with the job, in the words of
// the refusal; none where it can be.
std::optional<std::string> Unsavable_Step_Fault(const Laser_Data_Type& read) {
    if (const auto value = Find_Unsavable_Step_Value(read)) return "の" + value->Description();
    if (const auto character = Find_Unsavable_Step_Character(read))
        return "に保存できない文字(" + std::string(1, *character) + ")がある";
    return std::nullopt;
}

}  // namespace

NC_File_Read_Result Read_NC_Program_Bytes(Definition& d, Services& s, std::string_view bytes) {
    NC_File_Read_Result result;
    if (bytes.empty()) {
        result.What = NC_File_Read_Result::Failure::Empty;
        return result;
    }
    const Jump_Targets jump_targets = Program_Jump_Targets(d, bytes);
    NC_Block_Reading reading(d, s, bytes, &jump_targets);
    // The beam codes the builder writes are taken off again where it would
    // write them back; a step is settled once that is known.
    Beam_Code_Takeoff takeoff(d, jump_targets, &reading.Calls(), &reading.Bodies(),
                              [&reading](const std::string& code, const Laser_Data_Type& before) {
                                  return reading.Read_Aside_Before_Last(code, before.Start_mm);
                              });
    auto too_many = [&]() {
        if (takeoff.Count() <= static_cast<std::size_t>(Max_Laser_Data)) return false;
        result.What = NC_File_Read_Result::Failure::Too_Many;
        result.Line = takeoff.Lines()[static_cast<std::size_t>(Max_Laser_Data)];
        return true;
    };
    // A program's lines are seldom shorter than eight characters: room
    // for its steps at once spares moving them as the list grows.
    takeoff.Reserve(std::min<std::size_t>(bytes.size() / 8 + 1, static_cast<std::size_t>(Max_Laser_Data) + 2));
    Delimited_Input input(bytes);
    Coordinates_Type start_work;
    // The G10 that begins the parameter entry the program stands in, and
    // its line: an entry no G11 closes would take in every line the editor
    // writes after the program's own.
    int32_t entry_line = 0;
    std::string entry_block;
    while (!input.At_End()) {
        // A comma is no block end in an NC program: it belongs to its line
        // (a comment such as "(SS400, t=3.2)"), which the job file could
        // not carry.
        const std::string_view raw = input.Next_Line_View();
        if (raw.empty()) continue;
        const auto block = Decode_Shift_JIS(raw);
        if (!block) {
            result.What = NC_File_Read_Result::Failure::Not_Shift_JIS;
            result.Line = input.Field_Number();
            return result;
        }
        bool convert_error_flag = false;
        Laser_Data_Type read = reading.Read(start_work, *block, convert_error_flag);
        if (convert_error_flag) {
            result.What = NC_File_Read_Result::Failure::Block;
            result.Line = input.Field_Number();
            result.Block = *block;
            return result;
        }
        Keep_Jump_Target_Number(d, jump_targets, *block, read);
        // A step the job could never be saved with is refused here, where
        // the file and the line can still be named: once read in, it would
        // make every save of the job and every backup read fail. The step
        // holds its whole line, so a character anywhere in it is found.
        if (std::optional<std::string> fault = Unsavable_Step_Fault(read)) {
            result.What = NC_File_Read_Result::Failure::Unsavable;
            result.Line = input.Field_Number();
            result.Block = *block;
            result.Fault = *fault;
            return result;
        }
        if (!reading.In_Parameter_Entry()) entry_line = 0;
        else if (entry_line == 0) {
            entry_line = input.Field_Number();
            entry_block = *block;
        }
        // The next block starts where this one ends.
        start_work = read.End_mm;
        Block_Setting setting = reading.Setting();
        // Only a feed drawn as a move asks whether it is one.
        setting.Feed_In_Force = read.CodeDirectInput && read.Operation == Op_Straight_Move && reading.Feed_In_Force();
        takeoff.Take(std::move(read), input.Field_Number(), setting);
        if (too_many()) return result;
    }
    takeoff.Finish();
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
