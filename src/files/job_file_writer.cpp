/*
 * Turns a job held in memory into the text of its data file and, before that, tests whether the
 * reader could take that text back. Check_Job_Can_Be_Saved walks the same settings and steps as
 * Make_Marvok_Data_Text and returns the first refusal. The check has to come first, because the
 * text builder has no way to report a fault. The builder appends everything to one string, section
 * by section, through the item writers, which set name, TABs and value in a fixed layout. Which
 * sections appear depends on the save switches in the Definition, and both functions must follow
 * the same switches and bounds.
 */
#include "files/job_file_writer.h"

#include <algorithm>

#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"
#include "files/job_file_format.h"
#include "files/shift_jis_text.h"

namespace marvok {

namespace jf = job_file;

namespace {

// Every line ends in this pair. Count_Process_Text_Lines counts the CR alone, so it relies on line
// ends being written this way.
const char* const CRLF = "\r\n";

void Append_Name(std::string& out, std::string_view sub_item) {
    out.append(sub_item);
    // The size test also guards the subtraction, which is unsigned and would wrap to a huge
    // padding. A name as wide as the column or wider is written whole, without padding.
    if (sub_item.size() < jf::Item_Name_Width) out.append(jf::Item_Name_Width - sub_item.size(), ' ');
}

// The value as written: without its blanks and TABs. Appended in runs, with
// no copy of the value made first; a whole job is some 100 000 of these.
void Append_Without_Blanks(std::string& out, std::string_view value) {
    // start marks the beginning of the run not yet appended. For "a b" the blank at index 1 sends
    // out "a" and moves start to 2.
    std::size_t start = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != ' ' && value[i] != '\t') continue;
        out.append(value.substr(start, i - start));
        start = i + 1;
    }
    // The last run has no blank behind it to send it out. When the value is empty or ends in a
    // blank, start equals the size and the piece is empty, which substr allows.
    out.append(value.substr(start));
}

// Lays out a single-value line: padded name, two TABs, value, line end. The value loses its own
// TABs, so the last TAB on the line is always the one in front of it. An empty value leaves the
// line ending in the TABs.
void Append_Plain(std::string& out, std::string_view sub_item, std::string_view value) {
    Append_Name(out, sub_item);
    out += "\t\t";
    Append_Without_Blanks(out, value);
    out += CRLF;
}

// A step's typed code or reference text. The blanks of its comments are the
// operator's own text and stay, as they do in the NC program; every other
// blank goes, and so does every TAB, for the reader takes a value from after
// the line's last TAB. `in_comment`: the text begins inside a comment.
void Append_Step_Text(std::string& out, std::string_view sub_item, std::string_view value, bool in_comment) {
    Append_Name(out, sub_item);
    out += "\t\t";
    // Remembers where the value begins, so that the TAB removal below spares the two TABs just
    // written behind the name.
    const std::size_t from = out.size();
    Append_Cut_Space_Outside_Comments(out, value, in_comment);
    out.erase(std::remove(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), '\t'), out.end());
    out += CRLF;
}

// A reference text is written into the NC program behind the reference
// mark (a skippable block as it stands): when that mark opens a "(" comment,
// the text stands inside it from its first character.
bool Reference_Text_Opens_In_Comment(const Definition& d, std::string_view text) {
    // substr on an empty text gives an empty view, which the comparisons below handle without
    // reading a character.
    const std::string_view first = text.substr(0, 1);
    // With the mark "(", a text "A B" starts inside the comment and keeps its blank, whereas "(A
    // B)" opens a comment of its own and is treated as starting outside. A text led by the block
    // delete word also counts as outside.
    return d.ReferenceBlockWord == "(" && first != "(" && first != d.BlockDeleteWord;
}

// Both coordinates share one line, each behind its tag and a TAB: x "10" and y "20.5" give the
// name, [.X], 10, [.Y], 20.5, with TABs between them.
void Append_Pair(std::string& out, std::string_view sub_item, std::string_view x, std::string_view y) {
    Append_Name(out, sub_item);
    out += "\t[.X]\t";
    Append_Without_Blanks(out, x);
    out += "\t[.Y]\t";
    Append_Without_Blanks(out, y);
    out += CRLF;
}

// Writes the line exactly as given, blanks included, unlike the value writers. An empty line makes
// the gap between sections.
void Append_Line(std::string& out, std::string_view line) {
    out.append(line);
    out += CRLF;
}

// A null progress means that nobody is watching, and the call does nothing.
void Report(File_Progress* progress, const char* label) {
    if (progress) progress->Label(label);
}

// The test on total prevents a division by zero. The product is formed as int and narrowed only
// after the division: 2000 x 100 would not fit in 16 bits, but the resulting percentage does.
void Bar(File_Progress* progress, int done, int total) {
    // The whole part of done / total x 100.
    if (progress && total > 0) progress->Bar(static_cast<int16_t>(done * 100 / total));
}

// ---- Characters the format cannot carry ---------------------------------

std::string Char_Text(char c) {
    // A line end put into the message as it is would break the message, so these two are named
    // instead.
    if (c == '\r') return "CR";
    if (c == '\n') return "LF";
    return std::string(1, c);
}

// A string value as written (blanks and TABs removed) must hold none of the
// field delimiters and must be Shift-JIS.
std::optional<std::string> String_Value_Fault(std::string_view value) {
    // The test runs on the text without blanks, so a TAB in the value is no reason to refuse it.
    // It also serves the step texts, whose comments keep their blanks, because a blank is not
    // among the refused characters.
    const std::string written = Cut_Space(value);
    for (char c : written)
        if (c == ',' || c == '[' || c == ']' || c == '\r' || c == '\n')
            return "に保存できない文字(" + Char_Text(c) + ")がある";
    if (!Can_Encode_Shift_JIS(written)) return "にShift-JISで保存できない文字がある";
    return std::nullopt;
}

// A process text is written line by line as it is; each line is read back
// as one field.
std::optional<std::string> Process_Text_Fault(std::string_view text) {
    // The line count is written as a 16-bit item in front of the text, so a larger count could not
    // be stored.
    if (Count_Process_Text_Lines(text) > INT16_MAX) return "の行数が多すぎる";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A CR passes only with an LF right after it, and an LF only with a CR right before it.
        // "A\r\nB" passes, while "A\nB" is refused at the LF. This also makes the number of CRs
        // equal to the number of line breaks.
        const bool crlf = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        const bool lf_of_crlf = c == '\n' && i > 0 && text[i - 1] == '\r';
        if (c == ',' || ((c == '\r' || c == '\n') && !crlf && !lf_of_crlf))
            return "に保存できない文字(" + Char_Text(c) + ")がある";
    }
    // Looks at the first character other than a blank on each line. In "G0\r\n \"X" the second
    // line starts at 4, the blank moves p to 5, and the quote there refuses the text.
    std::size_t line_start = 0;
    // The "<=" admits the empty line behind a closing line end. There find returns npos and the
    // loop ends.
    while (line_start <= text.size()) {
        std::size_t p = line_start;
        while (p < text.size() && text[p] == ' ') ++p;
        if (p < text.size() && text[p] == '"') return "に保存できない文字(\")で始まる行がある";
        const std::size_t end = text.find("\r\n", line_start);
        if (end == std::string_view::npos) break;
        line_start = end + 2;
    }
    if (!Can_Encode_Shift_JIS(text)) return "にShift-JISで保存できない文字がある";
    return std::nullopt;
}

// Step 0 stands for a setting of the whole job and adds no step number to the message. The fault
// texts begin with a particle because they are joined straight onto the field name: step 12 with a
// comma in CodeDirectStrings reads "ﾃﾞｰﾀ番号12のCodeDirectStringsに保存できない文字(,)がある".
Job_Save_Refusal Refusal(int16_t step, const std::string& field, const std::string& fault) {
    std::string where = step > 0 ? "ﾃﾞｰﾀ番号" + std::to_string(step) + "の" : std::string();
    return Job_Save_Refusal{step, field, where + field + fault};
}

// ---- Numbers the reader would refuse ---------------------------------------

// A number as written reads back only within -32768..32767 (and finite).
bool Value_Carried(float value) {
    // Rounding to the written digits never carries a value inside the range
    // out of it, so only values outside (or NaN) need their text looked at.
    if (value >= -32768.0f && value <= 32767.0f) return true;
    // NaN fails both comparisons above and arrives here too. The decision then rests on the text
    // that would be written, not on the float.
    std::string text = Cut_Space(General_Number(value));
    return Cut_Space_Check_Value(text) == Numeric_OK;
}

// Shows the number as the file would hold it, so the operator sees the text that was refused.
std::string Value_Fault(float value) {
    return "の値(" + Cut_Space(General_Number(value)) + ")が保存できる範囲(-32768～32767)の外にある";
}

// The first coordinate of a pair item that would not read back.
std::optional<std::string> Pair_Fault(const Coordinates_Type& point) {
    // X is tested before Y, so a point with two bad halves is reported for X only. The "(X)" or
    // "(Y)" lands directly behind the field name that Refusal puts in front.
    if (!Value_Carried(point.X)) return "(X)" + Value_Fault(point.X);
    if (!Value_Carried(point.Y)) return "(Y)" + Value_Fault(point.Y);
    return std::nullopt;
}

// The sections whose numbers the reader tests: the work size, the origin and
// every reference-line row the file holds (both halves of a row are read).
std::optional<Job_Save_Refusal> Check_Settings_Numbers(const Definition& d) {
    // The section is part of the field name because the work size and the origin use the same item
    // name and could not be told apart by it.
    const std::string work_size = std::string(jf::Section_WorkSize) + jf::Item_Absolute;
    if (!Value_Carried(d.WorkSize_mm)) return Refusal(0, work_size, Value_Fault(d.WorkSize_mm));
    const std::string origin = std::string(jf::Section_Origin) + jf::Item_Absolute;
    if (auto fault = Pair_Fault(d.Origin_mm)) return Refusal(0, origin, *fault);
    // Must stay the same bound as in Make_Marvok_Data_Text, or rows would be written untested. The
    // larger counter decides: with X at 4 and Y at 2, rows 3 and 4 are written with both halves,
    // so their Y is tested as well.
    const int highest = std::min<int>(std::max(d.BasicLineX_Counter, d.BasicLineY_Counter), Max_BasicLine);
    // Rows 0 and 1 are written whatever the counters say, so they are tested even when both
    // counters are -1.
    for (int k = 0; k <= std::max(highest, 1); ++k) {
        const char* item = k == 0 ? jf::Item_Origin : k == 1 ? jf::Item_Center : jf::Item_Assist;
        std::string field = std::string(jf::Section_BasicLine) + item;
        // All rows from 2 on share one item name, so only the number tells the operator which line
        // is meant.
        if (k >= 2) field += "(番号" + std::to_string(k) + ")";
        if (auto fault = Pair_Fault(d.BasicLine_mm[static_cast<std::size_t>(k)])) return Refusal(0, field, *fault);
    }
    return std::nullopt;
}

std::optional<Job_Save_Refusal> Check_Step_Numbers(int16_t i, const Laser_Data_Type& r) {
    using RI = jf::Record_Item;
    // The points come first, in this order, then the radius and the speed. The first fault ends
    // the check of the step.
    const std::pair<RI, const Coordinates_Type*> points[] = {
        {RI::Start, &r.Start_mm}, {RI::End, &r.End_mm}, {RI::Center, &r.Center_mm}};
    for (const auto& [item, point] : points)
        if (auto fault = Pair_Fault(*point)) return Refusal(i, jf::Name_Of(item), *fault);
    if (!Value_Carried(r.Radius_mm)) return Refusal(i, jf::Name_Of(RI::Radius), Value_Fault(r.Radius_mm));
    // Zero is accepted; only a negative speed is refused.
    if (r.ForwardingSpeed < 0)
        return Refusal(i, jf::Name_Of(RI::ForwardingSpeed),
                       "の値(" + std::to_string(r.ForwardingSpeed) + ")が負の数である");
    return std::nullopt;
}

}  // namespace

// ---- Item writers -----------------------------------------------------------

bool Write_one_Strings_Data_with_SubItem(std::string& out, std::string_view sub_item, std::string_view write_string) {
    // The item writers only append to a string and return true in every case, which is why
    // Make_Marvok_Data_Text does not look at their results.
    Append_Plain(out, sub_item, write_string);
    return true;
}

bool Write_one_Boolean_Data_with_SubItem(std::string& out, std::string_view sub_item, bool write_boolean) {
    Append_Plain(out, sub_item, Boolean_Text(write_boolean));
    return true;
}

bool Write_one_Integer_Data_with_SubItem(std::string& out, std::string_view sub_item, int16_t write_value) {
    Append_Plain(out, sub_item, General_Number(write_value));
    return true;
}

bool Write_one_Value_Data_with_SubItem(std::string& out, std::string_view sub_item, float write_value) {
    Append_Plain(out, sub_item, General_Number(write_value));
    return true;
}

bool Write_one_Integer_Data_with_Number_and_SubItem(std::string& out, std::string_view sub_item, int16_t number_item,
                                                    int16_t write_value) {
    // The index goes in brackets between two TABs and the value behind the second: index 2 with
    // value 5 gives the name, [.2], 5. The value thus still follows the last TAB of the line.
    Append_Name(out, sub_item);
    out += "\t[.";
    Append_Without_Blanks(out, General_Number(number_item));
    out += "]\t";
    Append_Without_Blanks(out, General_Number(write_value));
    out += CRLF;
    return true;
}

bool Write_one_XY_Integer_Data_with_SubItem(std::string& out, std::string_view sub_item, const Index_Type& write_value) {
    Append_Pair(out, sub_item, General_Number(write_value.X), General_Number(write_value.Y));
    return true;
}

bool Write_one_XY_Value_Data_with_SubItem(std::string& out, std::string_view sub_item,
                                          const Coordinates_Type& write_coordinates_value) {
    Append_Pair(out, sub_item, General_Number(write_coordinates_value.X), General_Number(write_coordinates_value.Y));
    return true;
}

// Counts line ends, not lines of text: "A\r\nB" gives 1 and an empty text gives 0.
int32_t Count_Process_Text_Lines(std::string_view text) {
    return static_cast<int32_t>(std::count(text.begin(), text.end(), '\r'));
}

// Gives each unbroken run of steps with the same group a fresh number, so it must be called once
// per step, in order. Starting with the counter and the previous group at 0, groups 5, 5, 0, 5, 2
// become 1, 1, 0, 2, 3.
int16_t Group_Renumbering::Next(int16_t group) {
    // At most one new number per step, and there are at most 3000 steps.
    if (group != 0 && group != previous_) ++counter_;
    // A 0 is remembered as well, so a group that resumes after an ungrouped step counts as a new
    // one.
    previous_ = group;
    return group != 0 ? counter_ : int16_t{0};
}

// ---- The check before saving ---------------------------------------------

std::optional<Job_Save_Refusal> Check_Job_Can_Be_Saved(const Definition& d) {
    // Texts whose switch is off are not written and must not block the save, so these conditions
    // mirror those in Make_Marvok_Data_Text.
    if (d.BeamONOFF_Save_at_mk3) {
        const std::pair<const char*, const std::string*> beams[] = {{"MetalBeamON", &d.MetalBeamON},
                                                                    {"MetalBeamOFF", &d.MetalBeamOFF},
                                                                    {"PlasticBeamON", &d.PlasticBeamON},
                                                                    {"PlasticBeamOFF", &d.PlasticBeamOFF}};
        for (const auto& [field, value] : beams)
            if (auto fault = String_Value_Fault(*value)) return Refusal(0, field, *fault);
    }
    if (d.Process_Start_Save_at_mk3)
        if (auto fault = Process_Text_Fault(d.Process_Start)) return Refusal(0, "Process_Start", *fault);
    if (d.Process_End_Save_at_mk3)
        if (auto fault = Process_Text_Fault(d.Process_End)) return Refusal(0, "Process_End", *fault);
    if (auto refusal = Check_Settings_Numbers(d)) return refusal;
    // The second bound keeps the index inside the record table even if the counter is too high.
    // Steps count from 1.
    for (int16_t i = 1; i <= d.Laser_Data_Counter && i <= Max_Laser_Data; ++i) {
        const Laser_Data_Type& r = d.Laser_Data[i];
        // Both texts are tested whether or not the step's direct input flags are set, because the
        // writer puts them into the file in either case.
        if (auto fault = String_Value_Fault(r.CodeDirectStrings)) return Refusal(i, "CodeDirectStrings", *fault);
        if (auto fault = String_Value_Fault(r.ReferenceDirectStrings))
            return Refusal(i, "ReferenceDirectStrings", *fault);
        if (auto refusal = Check_Step_Numbers(i, r)) return refusal;
    }
    return std::nullopt;
}

// ---- The file's text ------------------------------------------------------------

std::string Make_Marvok_Data_Text(const Definition& d, const Job_File_Window_State& window,
                                  File_Progress* progress) {
    std::string out;
    // The clamped count is used both for the counter item and for the loop over the steps, so the
    // number in the file matches the records that follow. A negative counter gives a file without
    // steps.
    const int counter = std::clamp<int>(d.Laser_Data_Counter, 0, Max_Laser_Data);
    // Only an estimate to spare repeated regrowth of the string; a longer text still fits, at the
    // cost of a reallocation.
    out.reserve(4096 + static_cast<std::size_t>(counter) * 1600);

    Report(progress, "ﾊﾞｰｼﾞｮﾝの処理中");
    // Has to stand ahead of [Laser Data]: a read that gets that far without a version reports it
    // as missing.
    Append_Line(out, jf::Section_Version);
    Write_one_Strings_Data_with_SubItem(out, jf::Item_Major, General_Number(jf::Version_Major));
    Write_one_Strings_Data_with_SubItem(out, jf::Item_Minor, General_Number(jf::Version_Minor));
    Write_one_Strings_Data_with_SubItem(out, jf::Item_Revision, General_Number(jf::Version_Revision));
    Append_Line(out, "");

    // With the switch off, these three sections are left out altogether rather than written empty,
    // and a read then leaves the matching staged settings unset.
    if (d.BeamONOFF_Save_at_mk3) {
        Report(progress, "ｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号の処理中");
        Append_Line(out, jf::Section_UseGCord);
        Write_one_Boolean_Data_with_SubItem(out, jf::Item_Use, d.UseGCordAndSubProgramNoWithBeamOnOff);
        Append_Line(out, "");
        Append_Line(out, jf::Section_Metal_Beam);
        Write_one_Strings_Data_with_SubItem(out, jf::Item_Metal_BeamON, d.MetalBeamON);
        Write_one_Strings_Data_with_SubItem(out, jf::Item_Metal_BeamOFF, d.MetalBeamOFF);
        Append_Line(out, "");
        Append_Line(out, jf::Section_Plastic_Beam);
        Write_one_Strings_Data_with_SubItem(out, jf::Item_Plastic_BeamON, d.PlasticBeamON);
        Write_one_Strings_Data_with_SubItem(out, jf::Item_Plastic_BeamOFF, d.PlasticBeamOFF);
        Append_Line(out, "");
    }

    // Writes the head, then the line count, then the text untouched. The text goes through
    // Append_Line because its blanks and inner line ends must survive.
    const auto process_section = [&](const char* label, const char* head, const std::string& text) {
        Report(progress, label);
        Append_Line(out, head);
        // The caller has refused texts of more lines than a 16-bit count holds.
        const int32_t lines = Count_Process_Text_Lines(text);
        // The cap keeps the narrowing from turning an oversized count negative.
        Write_one_Integer_Data_with_SubItem(out, jf::Item_Process_Line_Number,
                                            static_cast<int16_t>(std::min<int32_t>(lines, INT16_MAX)));
        Append_Line(out, text);
        Append_Line(out, "");
    };
    if (d.Process_Start_Save_at_mk3) process_section("加工開始設定の処理中", jf::Section_Process_Start, d.Process_Start);
    if (d.Process_End_Save_at_mk3) process_section("加工終了設定の処理中", jf::Section_Process_End, d.Process_End);

    Report(progress, "加工対象の処理中");
    Append_Line(out, jf::Section_Material);
    // The material and the 2000 mm switch are taken from the window state passed in, not from the
    // Definition that supplies the other settings.
    Write_one_Boolean_Data_with_SubItem(out, jf::Item_Material_Metal, window.Material_Metal);
    Append_Line(out, "");

    Report(progress, "加工領域のｻｲｽﾞの処理中");
    Append_Line(out, jf::Section_WorkSize);
    Write_one_Boolean_Data_with_SubItem(out, jf::Item_Max_WorkSize_2000mm, window.Max_WorkSize_2000mm_Support);
    Write_one_Value_Data_with_SubItem(out, jf::Item_Absolute, d.WorkSize_mm);
    Append_Line(out, "");

    Report(progress, "加工原点の処理中");
    Append_Line(out, jf::Section_Origin);
    Write_one_XY_Value_Data_with_SubItem(out, jf::Item_Absolute, d.Origin_mm);
    Append_Line(out, "");

    Report(progress, "中心線/補助線の処理中");
    Append_Line(out, jf::Section_BasicLine);
    Write_one_Integer_Data_with_SubItem(out, jf::Item_X_Counter, d.BasicLineX_Counter);
    Write_one_Integer_Data_with_SubItem(out, jf::Item_Y_Counter, d.BasicLineY_Counter);
    Write_one_XY_Value_Data_with_SubItem(out, jf::Item_Origin, d.BasicLine_mm[0]);
    Write_one_XY_Value_Data_with_SubItem(out, jf::Item_Center, d.BasicLine_mm[1]);
    // Each row carries both coordinates, so the longer of the two lists sets the number of rows: X
    // 3 and Y 5 give rows 2 to 5. Below 2 the loop writes nothing. Check_Settings_Numbers uses the
    // same limit.
    const int highest = std::min<int>(std::max(d.BasicLineX_Counter, d.BasicLineY_Counter), Max_BasicLine);
    for (int k = 2; k <= highest; ++k) {
        Write_one_XY_Value_Data_with_SubItem(out, jf::Item_Assist, d.BasicLine_mm[k]);
        Bar(progress, k, highest);
    }
    Append_Line(out, "");

    Report(progress, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの書き込み処理中");
    Append_Line(out, jf::Section_Laser_Data);
    Write_one_Integer_Data_with_SubItem(out, jf::Item_Laser_Data_Counter, static_cast<int16_t>(counter));
    // One object serves the whole loop, since each new number depends on the step before.
    Group_Renumbering groups;
    // No real rate is -1, so the first step always moves the bar.
    int last_rate = -1;
    using RI = jf::Record_Item;
    for (int i = 1; i <= counter; ++i) {
        const Laser_Data_Type& r = d.Laser_Data[i];
        // The empty line goes in front of each record, so it also separates the first one from the
        // counter, and none follows the last record.
        Append_Line(out, "");
        Write_one_Integer_Data_with_SubItem(out, jf::Name_Of(RI::Laser_Data), static_cast<int16_t>(i));
        Write_one_Boolean_Data_with_SubItem(out, jf::Name_Of(RI::CodeDirectInput), r.CodeDirectInput);
        Append_Step_Text(out, jf::Name_Of(RI::CodeDirectStrings), r.CodeDirectStrings, false);
        Write_one_Boolean_Data_with_SubItem(out, jf::Name_Of(RI::ReferenceDirectInput), r.ReferenceDirectInput);
        // The text's own blanks can be kept correctly only if it is known whether the reference
        // mark has already opened a comment before it.
        Append_Step_Text(out, jf::Name_Of(RI::ReferenceDirectStrings), r.ReferenceDirectStrings,
                         Reference_Text_Opens_In_Comment(d, r.ReferenceDirectStrings));
        Write_one_Integer_Data_with_SubItem(out, jf::Name_Of(RI::Operation), r.Operation);
        for (int16_t k = 0; k < 3; ++k)
            Write_one_Integer_Data_with_Number_and_SubItem(out, jf::Name_Of(RI::Option), k, r.Option.Option_Code[k]);
        Write_one_XY_Value_Data_with_SubItem(out, jf::Name_Of(RI::Start), r.Start_mm);
        Write_one_XY_Value_Data_with_SubItem(out, jf::Name_Of(RI::End), r.End_mm);
        Write_one_XY_Value_Data_with_SubItem(out, jf::Name_Of(RI::Center), r.Center_mm);
        Write_one_Value_Data_with_SubItem(out, jf::Name_Of(RI::Radius), r.Radius_mm);
        Write_one_XY_Integer_Data_with_SubItem(out, jf::Name_Of(RI::Base_Base), r.Base_Index.Base);
        Write_one_XY_Integer_Data_with_SubItem(out, jf::Name_Of(RI::Base_Start), r.Base_Index.Start);
        Write_one_XY_Integer_Data_with_SubItem(out, jf::Name_Of(RI::Base_End), r.Base_Index.End);
        Write_one_XY_Integer_Data_with_SubItem(out, jf::Name_Of(RI::Base_Center1), r.Base_Index.Center1);
        Write_one_XY_Integer_Data_with_SubItem(out, jf::Name_Of(RI::Base_Center2), r.Base_Index.Center2);
        Write_one_Integer_Data_with_SubItem(out, jf::Name_Of(RI::ForwardingSpeed), r.ForwardingSpeed);
        const Sub_Operation_Type& sub = r.Sub_Operation;
        Write_one_Integer_Data_with_SubItem(out, jf::Name_Of(RI::Sub_Operation), sub.Sub_Operation_Code);
        for (int16_t k = 0; k < 3; ++k)
            Write_one_Integer_Data_with_Number_and_SubItem(out, jf::Name_Of(RI::Sub_Option), k,
                                                           sub.Sub_Option_Code.Option_Code[k]);
        Write_one_Integer_Data_with_SubItem(out, jf::Name_Of(RI::Displacement), sub.Displacement_Pointer);
        Write_one_XY_Integer_Data_with_SubItem(out, jf::Name_Of(RI::Sub_Base_Base), sub.Sub_Base_Index.Base);
        Write_one_XY_Integer_Data_with_SubItem(out, jf::Name_Of(RI::Sub_Base_Start), sub.Sub_Base_Index.Start);
        Write_one_XY_Integer_Data_with_SubItem(out, jf::Name_Of(RI::Sub_Base_End), sub.Sub_Base_Index.End);
        Write_one_XY_Integer_Data_with_SubItem(out, jf::Name_Of(RI::Sub_Base_Center1), sub.Sub_Base_Index.Center1);
        Write_one_XY_Integer_Data_with_SubItem(out, jf::Name_Of(RI::Sub_Base_Center2), sub.Sub_Base_Index.Center2);
        // Only the file gets the new group number; the record in memory keeps its own.
        Write_one_Integer_Data_with_SubItem(out, jf::Name_Of(RI::Group), groups.Next(r.Group));
        Write_one_Boolean_Data_with_SubItem(out, jf::Name_Of(RI::Hide_DraftMode), r.Hide_DraftMode);
        Write_one_Boolean_Data_with_SubItem(out, jf::Name_Of(RI::Selected), r.Selected);
        // The bar moves only when its rate does: thousands of steps give a
        // hundred.
        const int rate = i * 100 / counter;
        if (rate != last_rate) Bar(progress, i, counter);
        last_rate = rate;
    }
    return out;
}

}  // namespace marvok
