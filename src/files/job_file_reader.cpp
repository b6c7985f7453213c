// The job data file reader: sections, records, version adjustments and the
// checks that make a read either whole or refused.
#include "files/job_file_reader.h"

#include <algorithm>
#include <bitset>
#include <unordered_map>

#include "files/delimited_input.h"
#include "files/job_file_format.h"
#include "files/shift_jis_text.h"

namespace marvok {

namespace jf = job_file;
using RI = jf::Record_Item;

namespace {

// The read ends here (fault or success); the result is already set.
struct Read_Ends {};

// The sections the reader has code for. Run_Section picks the item handler by this value and
// Close_Section the work at the section's end, so a new section needs an entry in the table below
// and a case in Run_Section.
enum class Section {
    Version,
    UseGCord,
    Metal_Beam,
    Plastic_Beam,
    Process_Start,
    Process_End,
    Material,
    WorkSize,
    Origin,
    BasicLine,
    Laser_Data,
};

// Ties a section head in the file to its handler key and to the text shown in the progress window
// while it is read. Head is compared with the whole bracket, "[" and "]" included.
struct Section_Info {
    const char* Head;
    Section Which;
    const char* Label;
};

// Searched from the top for each section head, which is cheap because a file has few of them. The
// order here does not force an order on the file.
constexpr Section_Info Sections[] = {
    {jf::Section_Version, Section::Version, "ﾊﾞｰｼﾞｮﾝの処理中"},
    {jf::Section_UseGCord, Section::UseGCord, "ﾌﾟﾛｸﾞﾗﾑ呼出しGｺｰﾄﾞとｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号の処理中"},
    {jf::Section_Metal_Beam, Section::Metal_Beam, "金属加工のｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号の処理中"},
    {jf::Section_Plastic_Beam, Section::Plastic_Beam, "ﾌﾟﾗｽﾁｯｸ加工のｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号の処理中"},
    {jf::Section_Process_Start, Section::Process_Start, "加工開始設定の処理中"},
    {jf::Section_Process_End, Section::Process_End, "加工終了設定の処理中"},
    {jf::Section_Material, Section::Material, "加工対象の処理中"},
    {jf::Section_WorkSize, Section::WorkSize, "加工領域のｻｲｽﾞの処理中"},
    {jf::Section_Origin, Section::Origin, "加工原点の処理中"},
    {jf::Section_BasicLine, Section::BasicLine, "中心線/補助線の処理中"},
    {jf::Section_Laser_Data, Section::Laser_Data, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの読み込み処理中"},
};

// Record items that a file of a version must hold, each option element
// counted on its own.
constexpr int Option_Bit = static_cast<int>(RI::Count);      // + element 0..2
// With 28 record items the options take bits 28 to 30 and the sub-options bits 31 to 33, which
// makes a set of 34 bits.
constexpr int Sub_Option_Bit = Option_Bit + 3;               // + element 0..2
using Item_Set = std::bitset<static_cast<std::size_t>(Sub_Option_Bit + 3)>;

// The record item of a name: some 90 000 lines of a full job are looked up.
// Records hold their items in the order written, so the item of the line
// before (options come three times) and the one after it are tried first,
// then a table built once.
std::optional<RI> Record_Item_Named(std::string_view name, RI previous) {
    const std::size_t here = static_cast<std::size_t>(previous);
    if (name == jf::Record_Item_Names[here]) return previous;
    // The remainder joins the end of a record to the start of the next: after "[.Selected]", the
    // last name, comes "[.Laser Data]" at index 0.
    const std::size_t next = (here + 1) % jf::Record_Item_Names.size();
    if (name == jf::Record_Item_Names[next]) return static_cast<RI>(next);
    // The keys are views of string literals, which last as long as the program, so the table may
    // keep them without copies.
    static const std::unordered_map<std::string_view, RI> items = [] {
        std::unordered_map<std::string_view, RI> table;
        for (std::size_t i = 0; i < jf::Record_Item_Names.size(); ++i)
            table.emplace(jf::Record_Item_Names[i], static_cast<RI>(i));
        return table;
    }();
    const auto found = items.find(name);
    if (found == items.end()) return std::nullopt;
    return found->second;
}

// Reads one job file from bytes in memory into a staged result and leaves the Definition alone.
// Run steps from section to section, Run_Section hands item lines to the handlers, and
// Finish_Record closes each record. An object serves one read, since Run moves the result out. The
// Definition and the bytes must outlive it, and it must not be copied, because staged_ refers into
// its own result_.
class Job_File_Reader {
public:
    // ASCII is tested once for the whole file: a single other byte sends all lines through the
    // Shift-JIS decoder.
    Job_File_Reader(const Definition& d, const Job_File_Read_Request& request, std::string_view bytes,
                    File_Progress* progress)
        : d_(d), request_(request), bytes_(bytes), input_(bytes), progress_(progress),
          all_ascii_(Is_Ascii_Text(bytes)) {}

    Job_File_Read_Result Run();

private:
    // ---- Lines ----------------------------------------------------------------
    void Read_Line();
    // Fault, Fault_At and End_Checks do not return; they throw Read_Ends. The code after a call to
    // them relies on this and goes on as if the test had passed.
    void Fault(const std::string& description);
    void Fault_At(const std::string& description, int32_t line);
    void End_Checks();

    // ---- Sections ---------------------------------------------------------------
    void Run_Section(const Section_Info& section);
    void Close_Section(Section which);
    void Version_Item(std::string_view item);
    void Beam_Item(Section which, std::string_view item);
    void Process_Item(Section which, std::string_view item);
    void Material_Item(std::string_view item);
    void WorkSize_Item(std::string_view item);
    void Origin_Item(std::string_view item);
    void BasicLine_Item(std::string_view item);
    void Laser_Data_Item(std::string_view item);
    // The record count, and the number that begins each record.
    void Counter_Item();
    void Record_Number_Item();
    // A record's group: the file's numbers are given out anew, in order.
    void Group_Item(Laser_Data_Type& r);
    void Check_Assist_Count();

    // ---- Records ------------------------------------------------------------------
    Laser_Data_Type& Record();
    void Start_Record();
    void Check_Record_Complete();
    void Finish_Record();
    void Base_Item(const char* field, Index_Type& target);
    void Option_Item(bool sub);

    // Without a closed [Version] section version_ is 0, so such a file is treated as older than
    // both version limits and its records need not hold the later items.
    bool Before(float version) const { return version_ < version; }

    const Definition& d_;
    Job_File_Read_Request request_;
    std::string_view bytes_;
    Delimited_Input input_;
    File_Progress* progress_;
    bool all_ascii_ = false;
    Job_File_Read_Result result_;
    // A short name for the part of the result that the handlers fill. It must stay declared after
    // result_, which it refers to.
    Job_File_Staged& staged_ = result_.Staged;

    // The current line: a view into the bytes when the whole file is ASCII
    // (as files written by this program are), else into decoded_.
    std::string_view line_;
    // Used again for each line, so line_ and any item name cut from it are good until the next
    // Read_Line and must not be kept longer.
    std::string decoded_;
    int32_t line_number_ = 0;
    std::string section_head_;   // head of the section being read
    float version_ = 0.0f;
    int16_t major_ = 0, minor_ = 0, revision_ = 0;

    // [BasicLine]
    bool x_counter_read_ = false, y_counter_read_ = false;
    // Index of the last reference line stored. It begins at 1 because 0 is the origin and 1 the
    // centre line, so the first "[.Assist]" goes to 2.
    int stored_assist_index_ = 1;

    // [Laser Data]
    bool counter_read_ = false;
    // 0 means that no record has begun, which the record checks test before they do anything.
    int16_t record_ = 0;          // current record number
    int records_read_ = 0;
    int next_expected_ = 1;
    // The group number as the file gives it, not the new one, as runs are recognised by the file's
    // own numbers.
    int16_t previous_group_ = 0;
    bool record_took_group_number_ = false;  // the current record began a run
    Item_Set seen_;
    // Starting at the last item makes the first lookup of a file try "[.Laser Data]" as its second
    // guess.
    RI previous_item_ = RI::Selected;  // the item of the last record line
    int16_t last_bar_ = -1;            // the rate last shown while reading records
};

// ---- Lines ------------------------------------------------------------------------

void Job_File_Reader::Read_Line() {
    const std::string_view raw = input_.Next_Field_View();
    // Set before the decoding, so that an unreadable character is reported with the line it stands
    // in.
    line_number_ = input_.Field_Number();
    if (all_ascii_) {
        line_ = raw;
        return;
    }
    if (!Decode_Shift_JIS_Into(raw, decoded_)) Fault("文字ｺｰﾄﾞ(Shift-JIS)として読めない文字がある");
    line_ = decoded_;
}

void Job_File_Reader::Fault(const std::string& description) { Fault_At(description, line_number_); }

// Each fault made here is of the kind Format; Close_Section sets the kind Too_Old itself.
void Job_File_Reader::Fault_At(const std::string& description, int32_t line) {
    result_.Fault = Job_File_Fault{Job_File_Fault::Kind::Format, description, line};
    throw Read_Ends{};
}

// Reached wherever the input runs out, inside a section or between two. It checks the file as a
// whole and then throws, with or without a fault, so it is also the way a good read ends.
void Job_File_Reader::End_Checks() {
    if (x_counter_read_ && y_counter_read_) Check_Assist_Count();
    if (!x_counter_read_ || !y_counter_read_) Fault("中心線/補助線の数が保存されていない");
    if (!counter_read_) Fault("ﾃﾞｰﾀ数が保存されていない");
    // Record numbers must run on without a gap, so comparing the count of records read with the
    // file's counter finds a file that was cut off.
    if (records_read_ != staged_.Laser_Data_Counter) Fault("ﾃﾞｰﾀ数が足りない");
    // The last record may have been finished at the end of its section already. A second pass
    // changes nothing: a record made stand-alone then has pointer 0, which leads to itself.
    Finish_Record();
    throw Read_Ends{};
}

Job_File_Read_Result Job_File_Reader::Run() {
    // A new job numbers its groups from 1; an insert read starts after the counter it was given.
    staged_.Group_Counter = request_.New_File_Read ? int16_t{0} : request_.Group_Counter_On_Entry;
    // Element 0 is a copy of the buffer's own, so that a record's number is its index and applying
    // the result leaves that element as it was.
    staged_.Records.assign(1, d_.Read_Laser_Data[0]);
    try {
        // Tested before the first line is read, hence the line number 0.
        if (bytes_.empty()) Fault_At("ﾌｧｲﾙの内容が空である", 0);
        Read_Line();
        for (;;) {
            if (input_.At_End()) End_Checks();
            std::string_view item;
            switch (Check_Return_Item(line_, item)) {
                case Job_File_Line_Class::Empty:
                    Read_Line();
                    break;
                case Job_File_Line_Class::Text:
                    Fault("項目が設定されていない文字列" + std::string(line_));
                    break;
                case Job_File_Line_Class::Item:
                    Fault("項目が設定されていないｻﾌﾞ項目" + std::string(line_));
                    break;
                case Job_File_Line_Class::Section: {
                    const auto known = std::find_if(std::begin(Sections), std::end(Sections),
                                                    [&](const Section_Info& s) { return item == s.Head; });
                    if (known == std::end(Sections)) {
                        // An unknown head is stepped over by itself. An item line that follows it
                        // belongs to no known section and ends the read as a fault.
                        Read_Line();
                    } else {
                        // Comes back with line_ on the next section head, so the loop classifies
                        // that line without reading another.
                        Run_Section(*known);
                    }
                    break;
                }
            }
        }
    } catch (const Read_Ends&) {
    }
    staged_.Version_Number = version_;
    // The vector grows with the counter but is not cut there, so it is brought to exactly the
    // counter plus element 0 here.
    if (result_.Ok()) staged_.Records.resize(static_cast<std::size_t>(staged_.Laser_Data_Counter) + 1);
    return std::move(result_);
}

// ---- Sections -------------------------------------------------------------------------

void Job_File_Reader::Run_Section(const Section_Info& section) {
    section_head_ = section.Head;
    if (progress_) progress_->Label(section.Label);
    if (section.Which == Section::Laser_Data) {
        next_expected_ = 1;
        // The version must be known before the records, because it decides which items they need.
        // A file that reaches them without one is read on and marked for a warning.
        if (version_ == 0.0f) result_.Version_Missing = true;
    }
    for (;;) {
        // A section that is the last in the file ends here and not through Close_Section. Its
        // Completed flag stays False, and End_Checks finishes a record that is still open.
        if (input_.At_End()) End_Checks();
        Read_Line();
        std::string_view item;
        switch (Check_Return_Item(line_, item)) {
            case Job_File_Line_Class::Empty:
                break;
            case Job_File_Line_Class::Text:
                Fault("項目" + section_head_ + " ｻﾌﾞ項目が不正な文字列" + std::string(line_));
                break;
            case Job_File_Line_Class::Section:
                // The head just read is left in line_ for Run, which would miss the section if
                // another line were read first.
                Close_Section(section.Which);
                return;
            case Job_File_Line_Class::Item:
                switch (section.Which) {
                    case Section::Version: Version_Item(item); break;
                    case Section::UseGCord:
                    case Section::Metal_Beam:
                    case Section::Plastic_Beam: Beam_Item(section.Which, item); break;
                    case Section::Process_Start:
                    case Section::Process_End: Process_Item(section.Which, item); break;
                    case Section::Material: Material_Item(item); break;
                    case Section::WorkSize: WorkSize_Item(item); break;
                    case Section::Origin: Origin_Item(item); break;
                    case Section::BasicLine: BasicLine_Item(item); break;
                    case Section::Laser_Data: Laser_Data_Item(item); break;
                }
                break;
        }
    }
}

// Does what has to wait until all items of a section are in. The Completed flags set here become
// the save switches of the job when the read is applied.
void Job_File_Reader::Close_Section(Section which) {
    switch (which) {
        case Section::Version: {
            // Minor and revision are joined as digits behind the point: 0, 30 and 66 give 0.3066,
            // which is below 0.3067 and refused, while 0, 33 and 2 give 0.332.
            const auto number = Job_File_Version_Number(major_, minor_, revision_);
            if (!number) Fault("Versionが数値として保存されていない");
            version_ = *number;
            if (version_ < jf::Oldest_Readable_Version) {
                // Set without Fault, which would give the kind Format; the caller shows a message
                // of its own for this kind.
                result_.Fault = Job_File_Fault{Job_File_Fault::Kind::Too_Old, "", line_number_};
                throw Read_Ends{};
            }
            break;
        }
        case Section::Metal_Beam: staged_.Metal_Completed = true; break;
        case Section::Plastic_Beam: staged_.Plastic_Completed = true; break;
        case Section::Process_Start: staged_.Process_Start_Completed = true; break;
        case Section::Process_End: staged_.Process_End_Completed = true; break;
        case Section::BasicLine:
            // With one counter missing there is nothing to compare yet; End_Checks reports the
            // missing one.
            if (x_counter_read_ && y_counter_read_) Check_Assist_Count();
            break;
        case Section::Laser_Data: Finish_Record(); break;
        default: break;
    }
}

void Job_File_Reader::Version_Item(std::string_view item) {
    // The three parts are kept as they come and joined when the section closes, so their order
    // does not matter. One that is absent counts as 0.
    const auto part = [&](const char* fault, int16_t& target) {
        if (!Read_one_Integer_Data_with_SubItem(line_, target)) Fault(fault);
    };
    if (item == jf::Item_Major) part("Version(Major)が整数値として保存されていない", major_);
    else if (item == jf::Item_Minor) part("Version(Minor)が整数値として保存されていない", minor_);
    else if (item == jf::Item_Revision) part("Version(Revision)が整数値として保存されていない", revision_);
}

void Job_File_Reader::Beam_Item(Section which, std::string_view item) {
    // Whether the values are kept, not whether they are read: a "[.Use]" that is no Boolean is a
    // fault even with the load switch off or in an insert read.
    const bool take = request_.New_File_Read && d_.BeamONOFF_Load_from_mk3;
    const auto text = [&](std::optional<std::string>& target) {
        std::string value;
        Read_one_String_Data_with_SubItem(line_, value);
        if (take) target = std::move(value);
    };
    if (which == Section::UseGCord && item == jf::Item_Use) {
        bool use = false;
        if (!Read_one_Boolean_Data_with_SubItem(line_, use))
            Fault("ﾋﾞｰﾑON･OFFに,ﾌﾟﾛｸﾞﾗﾑ呼出しGｺｰﾄﾞとｻﾌﾞﾌﾟﾛｸﾞﾗﾑを使用するが論理型として保存されていない");
        if (take) staged_.UseGCordAndSubProgramNoWithBeamOnOff = use;
    } else if (which == Section::Metal_Beam && item == jf::Item_Metal_BeamON) {
        text(staged_.MetalBeamON);
    } else if (which == Section::Metal_Beam && item == jf::Item_Metal_BeamOFF) {
        text(staged_.MetalBeamOFF);
    } else if (which == Section::Plastic_Beam && item == jf::Item_Plastic_BeamON) {
        text(staged_.PlasticBeamON);
    } else if (which == Section::Plastic_Beam && item == jf::Item_Plastic_BeamOFF) {
        text(staged_.PlasticBeamOFF);
    }
}

void Job_File_Reader::Process_Item(Section which, std::string_view item) {
    if (item != jf::Item_Process_Line_Number) return;
    const bool start = which == Section::Process_Start;
    int16_t lines = 0;
    if (!Read_one_Integer_Data_with_SubItem(line_, lines))
        Fault(start ? "加工開始設定の行数が整数値として保存されていない" : "加工終了設定の行数が整数値として保存されていない");
    if (lines < 0)
        Fault(start ? "加工開始設定の行数が正しく保存されていない" : "加工終了設定の行数が正しく保存されていない");
    const bool take = request_.New_File_Read && (start ? d_.Process_Start_Load_from_mk3 : d_.Process_End_Load_from_mk3);
    std::string text;
    // The number stored is the index of the last line, so 0 reads one line and 2 reads three. The
    // lines are taken as they stand, without Check_Return_Item, so one that begins with "[" is
    // still text. They must be read even when the text is not wanted, or the section loop would
    // take them for items.
    for (int i = 0; i <= lines; ++i) {
        if (input_.At_End()) End_Checks();
        Read_Line();
        // Empty lines at the beginning of the text are lost.
        if (text.empty()) {
            text.assign(line_);
        } else {
            text += "\r\n";
            text += line_;
        }
    }
    if (take) (start ? staged_.Process_Start : staged_.Process_End) = std::move(text);
}

void Job_File_Reader::Material_Item(std::string_view item) {
    if (item != jf::Item_Material_Metal) return;
    bool metal = false;
    if (!Read_one_Boolean_Data_with_SubItem(line_, metal)) Fault("加工対象が論理型として保存されていない");
    // The value is tested in both kinds of read but kept for a new job only. The work size and
    // origin items below do the same.
    if (request_.New_File_Read) staged_.Material_Metal = metal;
}

void Job_File_Reader::WorkSize_Item(std::string_view item) {
    if (item == jf::Item_Max_WorkSize_2000mm) {
        bool on = false;
        if (!Read_one_Boolean_Data_with_SubItem(line_, on))
            Fault("加工領域を2000[㎜]×2000[㎜]に拡大する設定が論理型として保存されていない");
        if (request_.New_File_Read) staged_.Max_WorkSize_2000mm_Support = on;
    } else if (item == jf::Item_Absolute) {
        float size = 0.0f;
        if (!Read_one_Value_Data_with_SubItem(line_, size)) Fault("加工領域のｻｲｽﾞが正しく保存されていない");
        if (request_.New_File_Read) staged_.WorkSize_mm = size;
    }
}

void Job_File_Reader::Origin_Item(std::string_view item) {
    // The same item name stands in [WorkSize] with a single value; here it carries an X and Y
    // pair, so the section decides how it is read.
    if (item != jf::Item_Absolute) return;
    Coordinates_Type origin;
    if (!Read_one_XY_Value_Data_with_SubItem(line_, origin)) Fault("加工原点のX,Y座標が正しく保存されていない");
    if (request_.New_File_Read) staged_.Origin_mm = origin;
}

// An insert read takes none of these over, but its records are tested
// against the counters read here.
void Job_File_Reader::BasicLine_Item(std::string_view item) {
    const auto counter = [&](const char* not_integer, const char* out_of_range, int16_t& target, bool& read) {
        int16_t value = 0;
        if (!Read_one_Integer_Data_with_SubItem(line_, value)) Fault(not_integer);
        // At least 1, because the origin and the centre line are there in any job; at most the
        // highest index the reference lines may use.
        if (value < 1 || value > Max_BasicLine) Fault(out_of_range);
        target = value;
        read = true;
    };
    const auto pair = [&](const char* fault, Coordinates_Type& target) {
        if (!Read_one_XY_Value_Data_with_SubItem(line_, target)) Fault(fault);
    };
    if (item == jf::Item_X_Counter) {
        counter("中心線/補助線(X)の数が整数値として保存されていない", "加工原点/中心線(X)が数が正しく保存されていない",
                staged_.BasicLineX_Counter, x_counter_read_);
    } else if (item == jf::Item_Y_Counter) {
        counter("中心線/補助線(Y)の数が整数値として保存されていない", "加工原点/中心線(Y)が数が正しく保存されていない",
                staged_.BasicLineY_Counter, y_counter_read_);
    } else if (item == jf::Item_Origin) {
        // Elements 0 and 1 have item names of their own; the lines from 2 on share "[.Assist]" and
        // get their index from their order in the file.
        pair("加工原点(補助線)のX,Y座標が正しく保存されていない", staged_.BasicLine_mm[0]);
    } else if (item == jf::Item_Center) {
        pair("中心線のX,Y座標が正しく保存されていない", staged_.BasicLine_mm[1]);
    } else if (item == jf::Item_Assist) {
        Coordinates_Type position;
        pair("補助線のX,Y座標が正しく保存されていない", position);
        // Tested before the index moves on, so the highest element written is Max_BasicLine.
        if (stored_assist_index_ >= Max_BasicLine) Fault("補助線の数が多すぎる");
        ++stored_assist_index_;
        staged_.BasicLine_mm[static_cast<std::size_t>(stored_assist_index_)] = position;
        const int16_t of = staged_.BasicLineY_Counter >= staged_.BasicLineX_Counter ? staged_.BasicLineY_Counter
                                                                                     : staged_.BasicLineX_Counter;
        // The share of the larger counter: index 5 of 10 shows 50. The test of the counter avoids
        // a division by zero, and the limit keeps the rate within int16_t when a file holds far
        // more lines than it counts.
        if (progress_ && of >= 1) progress_->Bar(static_cast<int16_t>(std::min(stored_assist_index_ * 100 / of, 32767)));
    }
}

// The file holds exactly one "[.Assist]" line for each index from 2 to the
// larger counter.
void Job_File_Reader::Check_Assist_Count() {
    // Counters of 3 and 5 expect the index to have reached 5, which takes four lines, for 2 to 5.
    // Counters of 1 expect none.
    const int expected = std::max(staged_.BasicLineX_Counter, staged_.BasicLineY_Counter);
    if (stored_assist_index_ < expected) Fault("補助線の数が足りない");
    if (stored_assist_index_ > expected) Fault("補助線の数が多すぎる");
}

// ---- Records ----------------------------------------------------------------------------

Laser_Data_Type& Job_File_Reader::Record() { return staged_.Records[static_cast<std::size_t>(record_)]; }

// Clears the record and the set of items seen, then sets the values for items that the file's
// version does not write. This must come before the record's lines are read, so that an item which
// is there after all still takes effect.
void Job_File_Reader::Start_Record() {
    Laser_Data_Type& r = Record();
    r = Laser_Data_Type{};
    seen_.reset();
    if (Before(jf::Hide_DraftMode_Version)) r.Hide_DraftMode = false;
    if (Before(jf::Direct_Input_Version)) {
        r.CodeDirectInput = false;
        r.CodeDirectStrings.clear();
        r.ReferenceDirectInput = false;
        r.ReferenceDirectStrings.clear();
        r.ForwardingSpeed = 0;
    }
}

// A record ends at the next record, at the end of its section or at the end
// of the file; it must hold every item its file's version writes.
void Job_File_Reader::Check_Record_Complete() {
    if (record_ == 0) return;
    Item_Set required;
    required.set();
    // The number line opens the record and is not marked in seen_, so it cannot be asked for here.
    required.reset(static_cast<std::size_t>(RI::Laser_Data));
    if (Before(jf::Direct_Input_Version)) {
        for (RI item : {RI::CodeDirectInput, RI::CodeDirectStrings, RI::ReferenceDirectInput,
                        RI::ReferenceDirectStrings, RI::ForwardingSpeed})
            required.reset(static_cast<std::size_t>(item));
    }
    if (Before(jf::Hide_DraftMode_Version)) required.reset(static_cast<std::size_t>(RI::Hide_DraftMode));
    // Options are marked element by element in the bits above the items; the bits of the plain
    // names stay unset and would make each record incomplete.
    required.reset(static_cast<std::size_t>(RI::Option));
    required.reset(static_cast<std::size_t>(RI::Sub_Option));
    const Item_Set missing = required & ~seen_;
    if (missing.any()) {
        // Names the first item missing. The loop ends because at least one bit is known to be set.
        std::size_t bit = 0;
        while (!missing.test(bit)) ++bit;
        std::string name;
        // The sub-options are tested first because their bits lie above Option_Bit too. Bit 32
        // gives element 1 of the sub-option.
        if (bit >= static_cast<std::size_t>(Sub_Option_Bit)) {
            name = std::string(jf::Name_Of(RI::Sub_Option)) + "(要素" + std::to_string(bit - Sub_Option_Bit) + ")";
        } else if (bit >= static_cast<std::size_t>(Option_Bit)) {
            name = std::string(jf::Name_Of(RI::Option)) + "(要素" + std::to_string(bit - Option_Bit) + ")";
        } else {
            name = jf::Name_Of(static_cast<RI>(bit));
        }
        Fault("ﾃﾞｰﾀ番号" + std::to_string(record_) + "の" + name + "が保存されていない");
    }
}

// A step whose pointer to its group's defining step leads outside the job
// cannot be edited as a group: it is read as a step of its own, as if its
// group had been dissolved, and its run of group numbers ends with it.
void Job_File_Reader::Finish_Record() {
    // Must come first: the pointer looked at below means something only once its line is known to
    // have been read.
    Check_Record_Complete();
    if (record_ == 0) return;
    Laser_Data_Type& r = Record();
    Sub_Operation_Type& sub = r.Sub_Operation;
    // Reckoned in int, so a large pointer cannot overflow. In record 5 a pointer of -2 leads to
    // step 3, while -5 leads to 0, which is outside the job.
    const int defining = record_ + sub.Displacement_Pointer;
    if (defining >= 1 && defining <= staged_.Laser_Data_Counter) return;
    // The number is given back if this record was the one that took it. A later member of a run
    // leaves it alone, since steps before it already carry it.
    if (r.Group != 0 && record_took_group_number_) --staged_.Group_Counter;
    record_took_group_number_ = false;
    // Makes the next record with the same file number begin a new run. If the first of two steps
    // in group 7 is made stand-alone, the second takes the number just given back.
    previous_group_ = 0;
    r.Group = 0;
    // The step becomes its own defining step: its sub-operation repeats its operation and options,
    // and pointer 0 leads to itself.
    sub.Sub_Operation_Code = r.Operation;
    sub.Sub_Option_Code = r.Option;
    sub.Displacement_Pointer = 0;
    // The count before the increase is tested, so the number of the first such step is kept and
    // later ones just add to the count.
    if (staged_.Steps_Made_Stand_Alone++ == 0) staged_.First_Step_Made_Stand_Alone = record_;
}

void Job_File_Reader::Base_Item(const char* field, Index_Type& target) {
    Index_Type value;
    if (!Read_one_XY_Integer_Data_with_SubItem(line_, value)) Fault(std::string(field) + "が正しく保存されていない");
    // With a counter of 4 the values -1 to 4 pass and 5 is a fault. The counters come from
    // [BasicLine], so that section has to stand before the records.
    if (value.X < -1 || value.X > staged_.BasicLineX_Counter)
        Fault(std::string(field) + "が正しく保存されていない(設定されていない補助線X)");
    if (value.Y < -1 || value.Y > staged_.BasicLineY_Counter)
        Fault(std::string(field) + "が正しく保存されていない(設定されていない補助線Y)");
    target = value;
}

void Job_File_Reader::Option_Item(bool sub) {
    int16_t k = 0, value = 0;
    if (!Read_one_Integer_Data_with_Number_and_SubItem(line_, k, value) || k < 0 || k > 2)
        Fault(sub ? "Sub_Operation.Sub_Option_Code.Option_Codeが正しく保存されていない"
                  : "Option.Option_Codeが正しく保存されていない");
    Laser_Data_Type& r = Record();
    // The adjustments below depend on the operation, so its line must come before the options of
    // the same record, as it does in the order written.
    const int16_t operation = sub ? r.Sub_Operation.Sub_Operation_Code : r.Operation;
    if (!sub) {
        // No automatic deceleration / no exact stop where older files say none.
        if (operation == Op_Straight_Cut && k == 2 && value == -1) value = 0;
        if ((operation == Op_Arc_CCW || operation == Op_Arc_CW) && k == 1 && value == -1) value = 0;
    }
    // Stands after the step above and overrides it, so a 0 set there lasts only in files of
    // version 0.36 or later. Straight moves and cuts lose all three elements here; arcs and
    // circles keep element 0.
    if (Before(jf::Direct_Input_Version)) {
        if (operation == Op_Straight_Move || operation == Op_Straight_Cut) value = -1;
        if ((operation == Op_Arc_CCW || operation == Op_Arc_CW || operation == Op_Circle_Cut) && k != 0) value = -1;
    }
    (sub ? r.Sub_Operation.Sub_Option_Code : r.Option).Option_Code[static_cast<std::size_t>(k)] = value;
    seen_.set(static_cast<std::size_t>((sub ? Sub_Option_Bit : Option_Bit) + k));
}

void Job_File_Reader::Counter_Item() {
    int16_t counter = 0;
    if (!Read_one_Integer_Data_with_SubItem(line_, counter)) Fault("ﾃﾞｰﾀ数が整数値として保存されていない");
    // 0 is allowed and gives a job without steps.
    if (counter < 0 || counter > Max_Laser_Data) Fault("ﾃﾞｰﾀ数が正しく保存されていない");
    staged_.Laser_Data_Counter = counter;
    counter_read_ = true;
    // Grows but never shrinks, so the index of the current record stays good even if a second
    // counter line gives a smaller number.
    if (staged_.Records.size() < static_cast<std::size_t>(counter) + 1)
        staged_.Records.resize(static_cast<std::size_t>(counter) + 1);
}

void Job_File_Reader::Record_Number_Item() {
    // Before record_ changes, as this works on the record that ends here.
    Finish_Record();
    if (!counter_read_) Fault("ﾃﾞｰﾀ数が保存されていない");
    int16_t number = 0;
    if (!Read_one_Integer_Data_with_SubItem(line_, number)) Fault("ﾃﾞｰﾀ番号が整数値として保存されていない");
    // The numbers must run 1, 2, 3 without a gap or a repeat. This also keeps the index within the
    // records made room for by the counter.
    if (number > staged_.Laser_Data_Counter || number != next_expected_) Fault("ﾃﾞｰﾀ番号が正しく保存されていない");
    record_ = number;
    ++records_read_;
    ++next_expected_;
    // The bar moves only when its rate does: thousands of records give a
    // hundred steps.
    if (progress_ && staged_.Laser_Data_Counter > 0) {
        // Whole percent, cut off: record 3 of 7 shows 42.
        const auto rate = static_cast<int16_t>(number * 100 / staged_.Laser_Data_Counter);
        if (rate != last_bar_) progress_->Bar(rate);
        last_bar_ = rate;
    }
    Start_Record();
}

void Job_File_Reader::Group_Item(Laser_Data_Type& r) {
    int16_t g = 0;
    if (!Read_one_Integer_Data_with_SubItem(line_, g)) Fault("Groupが正しく保存されていない");
    // A run begins where a number other than 0 differs from that of the record before. In a new
    // job the file's groups 5, 5, 0, 5, 9 become 1, 1, 0, 2, 3: the second run of 5 is a group of
    // its own.
    record_took_group_number_ = g != 0 && g != previous_group_;
    if (record_took_group_number_) {
        // One more would not fit into int16_t, so the file is refused.
        if (staged_.Group_Counter == INT16_MAX) Fault("Groupが正しく保存されていない");
        ++staged_.Group_Counter;
    }
    r.Group = g != 0 ? staged_.Group_Counter : int16_t{0};
    previous_group_ = g;
}

void Job_File_Reader::Laser_Data_Item(std::string_view item) {
    // The counter is not an item of a record and is missing from the names that Record_Item_Named
    // knows, so it is tested for first.
    if (item == jf::Item_Laser_Data_Counter) {
        Counter_Item();
        return;
    }

    const std::optional<RI> named = Record_Item_Named(item, previous_item_);
    if (!named) return;  // an item this section does not know
    const RI which = *named;
    previous_item_ = which;

    if (which == RI::Laser_Data) {
        Record_Number_Item();
        return;
    }

    // Taken for this line alone. A counter line can resize the records and so move them, which
    // makes a reference kept from line to line unsafe to use.
    Laser_Data_Type& r = Record();
    const auto boolean = [&](const char* fault, bool& target) {
        if (!Read_one_Boolean_Data_with_SubItem(line_, target)) Fault(fault);
    };
    // The limits are int, so the full int16_t range can be given where any number is accepted. The
    // target is set after the test has passed.
    const auto integer = [&](const char* fault, int16_t& target, int lowest, int highest) {
        int16_t value = 0;
        if (!Read_one_Integer_Data_with_SubItem(line_, value) || value < lowest || value > highest) Fault(fault);
        target = value;
    };
    const auto pair = [&](const char* fault, Coordinates_Type& target) {
        if (!Read_one_XY_Value_Data_with_SubItem(line_, target)) Fault(fault);
    };
    // An insert read measures the records from the reference lines that the
    // file insert adds at the insertion point.
    const auto base = [&](const char* field, Index_Type& target, bool is_base) {
        // The file's own index is tested even when an insert read then replaces it, so a damaged
        // file is refused in both kinds of read.
        Base_Item(field, target);
        if (!request_.New_File_Read)
            target = is_base ? Index_Type{d_.BasicLineX_Counter, d_.BasicLineY_Counter} : Index_Type{-1, -1};
    };
    Sub_Operation_Type& sub = r.Sub_Operation;

    switch (which) {
        case RI::CodeDirectInput: boolean("CodeDirectInputが正しく保存されていない", r.CodeDirectInput); break;
        case RI::CodeDirectStrings: Read_one_String_Data_with_SubItem(line_, r.CodeDirectStrings); break;
        case RI::ReferenceDirectInput:
            boolean("ReferenceDirectInputが正しく保存されていない", r.ReferenceDirectInput);
            break;
        case RI::ReferenceDirectStrings: Read_one_String_Data_with_SubItem(line_, r.ReferenceDirectStrings); break;
        case RI::Operation: integer("Operationが正しく保存されていない", r.Operation, 0, Operation_Count - 1); break;
        // Returns instead of leaving the switch, because Option_Item marks the single element
        // itself and the line after the switch would mark the plain name.
        case RI::Option: Option_Item(false); return;
        case RI::Start: pair("Startが正しく保存されていない", r.Start_mm); break;
        case RI::End: pair("endが正しく保存されていない", r.End_mm); break;
        case RI::Center: pair("Centerが正しく保存されていない", r.Center_mm); break;
        case RI::Radius:
            if (!Read_one_Value_Data_with_SubItem(line_, r.Radius_mm)) Fault("Rediusが正しく保存されていない");
            break;
        case RI::Base_Base: base("Base_Index.Base", r.Base_Index.Base, true); break;
        case RI::Base_Start: base("Base_Index.Start", r.Base_Index.Start, false); break;
        case RI::Base_End: base("Base_Index.End", r.Base_Index.End, false); break;
        case RI::Base_Center1: base("Base_Index.Center1", r.Base_Index.Center1, false); break;
        case RI::Base_Center2: base("Base_Index.Center2", r.Base_Index.Center2, false); break;
        case RI::ForwardingSpeed:
            integer("ForwardingSpeedが正しく保存されていない", r.ForwardingSpeed, 0, INT16_MAX);
            break;
        case RI::Sub_Operation:
            integer("Sub_Operation.Sub_Operation_Codeが正しく保存されていない", sub.Sub_Operation_Code, 0,
                    Operation_Count - 1);
            break;
        case RI::Sub_Option: Option_Item(true); return;
        case RI::Displacement:
            // A pointer that leads outside the job is dealt with when the
            // record is complete.
            integer("Sub_Operation.Displacement_Pointerが正しく保存されていない", sub.Displacement_Pointer, INT16_MIN,
                    INT16_MAX);
            break;
        case RI::Sub_Base_Base: base("Sub_Operation.Sub_Base_Index.Base", sub.Sub_Base_Index.Base, true); break;
        case RI::Sub_Base_Start: base("Sub_Operation.Sub_Base_Index.Start", sub.Sub_Base_Index.Start, false); break;
        case RI::Sub_Base_End: base("Sub_Operation.Sub_Base_Index.End", sub.Sub_Base_Index.End, false); break;
        case RI::Sub_Base_Center1:
            base("Sub_Operation.Sub_Base_Index.Center1", sub.Sub_Base_Index.Center1, false);
            break;
        case RI::Sub_Base_Center2:
            base("Sub_Operation.Sub_Base_Index.Center2", sub.Sub_Base_Index.Center2, false);
            break;
        case RI::Group: Group_Item(r); break;
        case RI::Hide_DraftMode: boolean("Hide_DraftModeが正しく保存されていない", r.Hide_DraftMode); break;
        case RI::Selected:
            boolean("Selectedが正しく保存されていない", r.Selected);
            // The value must be a proper Boolean, but it is not kept: steps come in unselected.
            r.Selected = false;
            break;
        // Neither gets here: the number line was handled above and Count has no name in the table.
        case RI::Laser_Data:
        case RI::Count: break;
    }
    // Marked after the value has passed its tests; Check_Record_Complete compares these marks with
    // what the version requires.
    seen_.set(static_cast<std::size_t>(which));
}

}  // namespace

// Makes a fresh reader for each call, so no state passes from one file to the next. Faults come
// back inside the result, since Run catches Read_Ends itself.
Job_File_Read_Result Read_Marvok_Data_Bytes(const Definition& d, const Job_File_Read_Request& request,
                                            std::string_view bytes, File_Progress* progress) {
    return Job_File_Reader(d, request, bytes, progress).Run();
}

}  // namespace marvok
