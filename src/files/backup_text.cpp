/*
 * Turns the job into the backup's lines and reads such lines back into a job. Writing runs from
 * Make_BackUp_Text through the Put overloads, which all end in the one that appends a line.
 * Reading runs from Run through Record to typed readers that each take one line from Next_Line,
 * and the first fault is stored and thrown as Read_Ends, which Run catches. Values carry no names
 * in the text, so Make_BackUp_Text with Put_Record, Run with Record, and Record_Field_Names must
 * keep the same order; a field added to one belongs in the others.
 */
#include "files/backup_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "common/numbers/number_format.h"
#include "engine/edits/file_value_range.h"
#include "engine/inserts/group_search.h"

namespace marvok {

namespace {

const char* const CRLF = "\r\n";

// Every value of one record, in the order written, as the operator is told
// which one was wrong.
constexpr std::array<const char*, 44> Record_Field_Names{
    "CodeDirectInput",
    "CodeDirectStrings",
    "ReferenceDirectInput",
    "ReferenceDirectStrings",
    "Operation",
    "Option.Option_Code(0)",
    "Option.Option_Code(1)",
    "Option.Option_Code(2)",
    "Start_mm.X",
    "Start_mm.Y",
    "End_mm.X",
    "End_mm.Y",
    "Center_mm.X",
    "Center_mm.Y",
    "Radius_mm",
    "Base_Index.Base.X",
    "Base_Index.Base.Y",
    "Base_Index.Start.X",
    "Base_Index.Start.Y",
    "Base_Index.End.X",
    "Base_Index.End.Y",
    "Base_Index.Center1.X",
    "Base_Index.Center1.Y",
    "Base_Index.Center2.X",
    "Base_Index.Center2.Y",
    "ForwardingSpeed",
    "Sub_Operation.Sub_Operation_Code",
    "Sub_Operation.Sub_Option_Code.Option_Code(0)",
    "Sub_Operation.Sub_Option_Code.Option_Code(1)",
    "Sub_Operation.Sub_Option_Code.Option_Code(2)",
    "Sub_Operation.Displacement_Pointer",
    "Sub_Operation.Sub_Base_Index.Base.X",
    "Sub_Operation.Sub_Base_Index.Base.Y",
    "Sub_Operation.Sub_Base_Index.Start.X",
    "Sub_Operation.Sub_Base_Index.Start.Y",
    "Sub_Operation.Sub_Base_Index.End.X",
    "Sub_Operation.Sub_Base_Index.End.Y",
    "Sub_Operation.Sub_Base_Index.Center1.X",
    "Sub_Operation.Sub_Base_Index.Center1.Y",
    "Sub_Operation.Sub_Base_Index.Center2.X",
    "Sub_Operation.Sub_Base_Index.Center2.Y",
    "Group",
    "Hide_DraftMode",
    "Selected",
};

// ---- Writing ----------------------------------------------------------------------

void Put(std::string& out, std::string_view value) {
    // The other overloads all end here, so one call makes exactly one line. A value holding a line
    // break would make two and shift every value after it, which is why
    // Check_BackUp_Can_Be_Written comes first.
    out.append(value);
    out += CRLF;
}

void Put(std::string& out, float value) { Put(out, BackUp_Float_Text(value)); }

void Put(std::string& out, int16_t value) {
    // The longest 16-bit value, "-32768", takes six characters, so to_chars cannot run out of
    // room.
    char buffer[8];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    Put(out, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

// The conversion to string_view is spelled out because a bare character pointer would rather
// convert to bool and choose this same overload again.
void Put(std::string& out, bool value) { Put(out, std::string_view(Boolean_Text(value))); }

void Put(std::string& out, const Index_Type& value) {
    Put(out, value.X);
    Put(out, value.Y);
}

void Put(std::string& out, const Base_Index_Type& value) {
    Put(out, value.Base);
    Put(out, value.Start);
    Put(out, value.End);
    Put(out, value.Center1);
    Put(out, value.Center2);
}

// Writes 44 lines, one for each entry of Record_Field_Names and in that order, since Record reads
// them back by position alone.
void Put_Record(std::string& out, const Laser_Data_Type& r) {
    Put(out, r.CodeDirectInput);
    Put(out, std::string_view(r.CodeDirectStrings));
    Put(out, r.ReferenceDirectInput);
    Put(out, std::string_view(r.ReferenceDirectStrings));
    Put(out, r.Operation);
    for (int16_t code : r.Option.Option_Code) Put(out, code);
    Put(out, r.Start_mm.X);
    Put(out, r.Start_mm.Y);
    Put(out, r.End_mm.X);
    Put(out, r.End_mm.Y);
    Put(out, r.Center_mm.X);
    Put(out, r.Center_mm.Y);
    Put(out, r.Radius_mm);
    Put(out, r.Base_Index);
    Put(out, r.ForwardingSpeed);
    Put(out, r.Sub_Operation.Sub_Operation_Code);
    for (int16_t code : r.Sub_Operation.Sub_Option_Code.Option_Code) Put(out, code);
    Put(out, r.Sub_Operation.Displacement_Pointer);
    Put(out, r.Sub_Operation.Sub_Base_Index);
    Put(out, r.Group);
    Put(out, r.Hide_DraftMode);
    Put(out, false);  // a backup never holds a selection
}

// Keeps the loops over Laser_Data within records 0 to Max_Laser_Data. A negative counter gives 0,
// so record 0 is still written, and the reader demands at least that one.
int Record_Count(const Definition& d) { return std::clamp<int>(d.Laser_Data_Counter, 0, Max_Laser_Data); }

// The reader accepts a counter from 1 to Max_BasicLine only. A counter of 0 is written as 1, and
// the loops that start at 2 then write no further lines.
int16_t Line_Counter(int16_t counter) { return std::clamp<int16_t>(counter, 1, Max_BasicLine); }

bool Holds_Line_Break(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// ---- Reading ------------------------------------------------------------------------

// The reading ends at the first fault; the result already holds it.
struct Read_Ends {};

// Takes one character per turn: the lead byte gives the number of bytes that follow and the first
// bits of the code, and each following byte adds six bits. For C3 A9 the code starts as 3 and
// becomes (3 << 6) | 0x29 = 0xE9, and i moves on by 2.
bool Valid_Utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int more = 0;
        uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // The last byte of the character must lie inside the text before it is read. A lead byte
        // E0 to EF at index 0 of a two-byte text needs index 2, so the text is refused.
        if (i + static_cast<std::size_t>(more) >= text.size()) return false;
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values beyond the last code point.
        const uint32_t lowest[] = {0, 0x80, 0x800, 0x10000};
        // The table is indexed by the number of following bytes. C0 80, for example, decodes to 0,
        // which is below lowest[1] = 0x80, and is refused.
        if (code < lowest[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

// Used for numbers and Booleans, where surrounding blanks mean nothing. Text does not use it,
// because blanks there belong to the value. A line of blanks alone gives an empty view, which the
// callers refuse.
std::string_view Trim_Blanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Serves a single reading: the position only moves forward and Run moves the result out at the
// end. The bytes are held as a view, so they must outlive the reader.
class BackUp_Reader {
public:
    explicit BackUp_Reader(std::string_view bytes) : bytes_(bytes) {}
    BackUp_Read_Result Run();

private:
    // `what` gives the value's name, made only for a fault: a backup holds
    // some 130 000 values.
    template <class Name>
    std::string_view Next_Line(const Name& what);
    [[noreturn]] void Fault(const std::string& description);
    template <class Name>
    float Float(const Name& what);
    template <class Name>
    int16_t Integer(const Name& what, int lowest = INT16_MIN, int highest = INT16_MAX);
    template <class Name>
    bool Boolean(const Name& what);
    template <class Name>
    std::string Text(const Name& what);
    int16_t Line_Counter(const char* axis);
    void Record(int16_t number, Laser_Data_Type& r);
    void Make_Stand_Alone_Where_Outside();

    // The index is the field's place in the record, 0 to 43; Field(12, 14), for example, names
    // Radius_mm of record 12.
    std::string Field(int16_t number, int index) const {
        return "ﾃﾞｰﾀ番号" + std::to_string(number) + "の" + Record_Field_Names[static_cast<std::size_t>(index)];
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
    int32_t line_ = 0;
    BackUp_Read_Result result_;
    // Refers to the job inside this object's own result_. A copied reader would still write into
    // the job of the one it was copied from, so readers are not to be copied.
    BackUp_Job& job_ = result_.Job;
};

template <class Name>
std::string_view BackUp_Reader::Next_Line(const Name& what) {
    if (position_ >= bytes_.size()) {
        ++line_;
        Fault("ﾌｧｲﾙが途中で終わっている(" + what() + "がない)");
    }
    // A last line without a line end is taken whole. A line end that closes the text leaves
    // position_ at the size, so no empty line follows it, and Run relies on this to see that the
    // records are over.
    const std::size_t end = bytes_.find('\n', position_);
    std::string_view line = bytes_.substr(position_, end == std::string_view::npos ? end : end - position_);
    position_ = end == std::string_view::npos ? bytes_.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++line_;
    return line;
}

// Leaves by exception, so no typed reader goes on with a bad value and none has to hand an error
// back. line_ is already the number of the line at fault.
void BackUp_Reader::Fault(const std::string& description) {
    result_.Fault = BackUp_Fault{line_, description};
    throw Read_Ends{};
}

template <class Name>
float BackUp_Reader::Float(const Name& what) {
    const std::string_view text = Trim_Blanks(Next_Line(what));
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole trimmed text: "12.5mm" stops before the end and is refused.
    // The finite test is needed because from_chars also accepts "inf" and "nan".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        Fault(what() + "が数値として保存されていない");
    // Every position and radius of a job is one a job file can carry: a
    // backup read must leave a job that can be saved.
    if (!In_File_Range(value))
        Fault(what() + "の値(" + std::string(text) + ")が保存できる範囲(-32768～32767)の外にある");
    return value;
}

template <class Name>
int16_t BackUp_Reader::Integer(const Name& what, int lowest, int highest) {
    const std::string_view text = Trim_Blanks(Next_Line(what));
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing into an int lets 40000 be read first and then refused here as no 16-bit integer. A
    // value that fits 16 bits but breaks the caller's limits gets the other message, which quotes
    // the text.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < INT16_MIN ||
        value > INT16_MAX)
        Fault(what() + "が整数値として保存されていない");
    if (value < lowest || value > highest) Fault(what() + "が正しく保存されていない(" + std::string(text) + ")");
    return static_cast<int16_t>(value);
}

template <class Name>
bool BackUp_Reader::Boolean(const Name& what) {
    const std::string_view text = Trim_Blanks(Next_Line(what));
    // The spelling must match exactly; "true" or "1" is a fault. No return follows the last Fault
    // because it never comes back.
    if (text == "True") return true;
    if (text == "False") return false;
    Fault(what() + "が論理型として保存されていない");
}

template <class Name>
std::string BackUp_Reader::Text(const Name& what) {
    const std::string_view text = Next_Line(what);
    if (!Valid_Utf8(text)) Fault(what() + "に文字として読めないﾊﾞｲﾄがある");
    return std::string(text);
}

int16_t BackUp_Reader::Line_Counter(const char* axis) {
    // These limits keep the loops in Run inside the line arrays, whose last index is
    // Max_BasicLine.
    return Integer([axis] { return std::string("中心線/補助線(") + axis + ")の数"; }, 1, Max_BasicLine);
}

// Reads one record in the order Put_Record writes it. The line counters of both axes must have
// been read before, since the index checks use them.
void BackUp_Reader::Record(int16_t number, Laser_Data_Type& r) {
    int k = 0;
    // Each call moves on by one field and returns a function that makes the name only when a fault
    // needs it. The number is copied into it, so later calls do not change it. Every value read
    // must use exactly one next(), or the names in later messages would be wrong.
    const auto next = [&] {
        const int field = k++;
        return [this, number, field] { return Field(number, field); };
    };
    r.CodeDirectInput = Boolean(next());
    r.CodeDirectStrings = Text(next());
    r.ReferenceDirectInput = Boolean(next());
    r.ReferenceDirectStrings = Text(next());
    r.Operation = Integer(next(), 0, Operation_Count - 1);
    for (int16_t& code : r.Option.Option_Code) code = Integer(next());
    r.Start_mm.X = Float(next());
    r.Start_mm.Y = Float(next());
    r.End_mm.X = Float(next());
    r.End_mm.Y = Float(next());
    r.Center_mm.X = Float(next());
    r.Center_mm.Y = Float(next());
    r.Radius_mm = Float(next());
    // A step measured from a reference line the job does not have.
    const auto indexes = [&](Index_Type& target) {
        // With a BasicLineX_Counter of 3, values from -1 to 3 pass and 4 is a fault.
        target.X = Integer(next(), -1, job_.BasicLineX_Counter);
        target.Y = Integer(next(), -1, job_.BasicLineY_Counter);
    };
    const auto base = [&](Base_Index_Type& target) {
        indexes(target.Base);
        indexes(target.Start);
        indexes(target.End);
        indexes(target.Center1);
        indexes(target.Center2);
    };
    base(r.Base_Index);
    // A negative feed speed never reaches a job file.
    r.ForwardingSpeed = Integer(next(), 0, INT16_MAX);
    Sub_Operation_Type& sub = r.Sub_Operation;
    sub.Sub_Operation_Code = Integer(next(), 0, Operation_Count - 1);
    for (int16_t& code : sub.Sub_Option_Code.Option_Code) code = Integer(next());
    // Any 16-bit value passes here; whether it leads to a step can only be judged once the number
    // of records is known, in Make_Stand_Alone_Where_Outside.
    sub.Displacement_Pointer = Integer(next());
    base(sub.Sub_Base_Index);
    r.Group = Integer(next());
    r.Hide_DraftMode = Boolean(next());
    // The line must be read, and must hold a Boolean, so that the next record starts at its own
    // first line; its value is dropped.
    Boolean(next());
    r.Selected = false;
}

// A step whose pointer to its group's defining step leads outside the job
// cannot be edited as a group: it becomes a step of its own, as if its group
// had been dissolved.
void BackUp_Reader::Make_Stand_Alone_Where_Outside() {
    for (int16_t i = 1; i <= job_.Laser_Data_Counter; ++i) {
        Laser_Data_Type& r = job_.Records[static_cast<std::size_t>(i)];
        // The pointer is an offset from the step itself. For step 3, -2 leads to step 1 and 0 to
        // itself, while -3 leads to record 0, which is no step, so step 3 is released.
        const int defining = i + r.Sub_Operation.Displacement_Pointer;
        if (defining >= 1 && defining <= job_.Laser_Data_Counter) continue;
        Release_From_Group(r);
        // Only the first released step finds the count at 0, so its number is the one kept.
        if (job_.Steps_Made_Stand_Alone++ == 0) job_.First_Step_Made_Stand_Alone = i;
    }
}

// On a fault the job stays partly filled in the result, so the caller must look at Ok() before
// using it.
BackUp_Read_Result BackUp_Reader::Run() {
    try {
        const auto named = [](const char* name) { return [name] { return std::string(name); }; };
        job_.BasicLine_mm[0].X = Float(named("加工原点(X)"));
        job_.BasicLine_mm[0].Y = Float(named("加工原点(Y)"));
        job_.BasicLine_mm[1].X = Float(named("中心線(X)"));
        job_.BasicLine_mm[1].Y = Float(named("中心線(Y)"));
        job_.BasicLineX_Counter = Line_Counter("X");
        // Slots 0 and 1 were read above, so a counter of 1 reads nothing here. Slot 2 is the first
        // auxiliary line, hence k - 1 in its name.
        for (int k = 2; k <= job_.BasicLineX_Counter; ++k) {
            const auto name = [k] { return "補助線(X)" + std::to_string(k - 1); };
            job_.BasicLine_mm[static_cast<std::size_t>(k)].X = Float(name);
            job_.BasicLine_Attribute[static_cast<std::size_t>(k)].X = Boolean([&] { return name() + "の表示"; });
        }
        job_.BasicLineY_Counter = Line_Counter("Y");
        for (int k = 2; k <= job_.BasicLineY_Counter; ++k) {
            const auto name = [k] { return "補助線(Y)" + std::to_string(k - 1); };
            job_.BasicLine_mm[static_cast<std::size_t>(k)].Y = Float(name);
            job_.BasicLine_Attribute[static_cast<std::size_t>(k)].Y = Boolean([&] { return name() + "の表示"; });
        }
        // Record 0, the processing origin, is always there.
        job_.Records.reserve(64);
        // The text holds no record count, so records are read until the bytes run out. The test
        // comes last, so a text that ends after the reference lines is a fault for lack of record
        // 0.
        do {
            // Record 0 does not count as a step, so Max_Laser_Data + 1 records are allowed. Any
            // bytes after them are refused before another record is added.
            if (job_.Records.size() > static_cast<std::size_t>(Max_Laser_Data)) {
                ++line_;
                Fault("ﾃﾞｰﾀ数が多すぎる(" + std::to_string(Max_Laser_Data) + "個まで)");
            }
            const auto number = static_cast<int16_t>(job_.Records.size());
            Record(number, job_.Records.emplace_back());
        } while (position_ < bytes_.size());
        job_.Laser_Data_Counter = static_cast<int16_t>(job_.Records.size() - 1);
        // Needs the final counter, and comes before the search for the highest group so that the
        // search sees the released steps as they now are.
        Make_Stand_Alone_Where_Outside();
        // Starting at 0 makes the result 0 when no step has a positive group number; steps with
        // groups 0, 5 and 2 give 5.
        int16_t highest = 0;
        for (int i = 1; i <= job_.Laser_Data_Counter; ++i)
            highest = std::max(highest, job_.Records[static_cast<std::size_t>(i)].Group);
        job_.Group_Counter = highest;
    } catch (const Read_Ends&) {
    }
    return std::move(result_);
}

}  // namespace

std::string BackUp_Float_Text(float value) {
    char buffer[32];
    // Without a precision, to_chars picks the shortest form that reads back the same: 0.1f gives
    // "0.1". That form always fits in 32 characters.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Looks at the same records that Make_BackUp_Text writes, record 0 included, and stops at the
// first text with a line break. An empty result means the job can be written.
std::optional<BackUp_Refusal> Check_BackUp_Can_Be_Written(const Definition& d) {
    const int counter = Record_Count(d);
    for (int i = 0; i <= counter; ++i) {
        const Laser_Data_Type& r = d.Laser_Data[static_cast<std::size_t>(i)];
        if (Holds_Line_Break(r.CodeDirectStrings)) return BackUp_Refusal{static_cast<int16_t>(i), "CodeDirectStrings"};
        if (Holds_Line_Break(r.ReferenceDirectStrings))
            return BackUp_Refusal{static_cast<int16_t>(i), "ReferenceDirectStrings"};
    }
    return std::nullopt;
}

std::string Make_BackUp_Text(const Definition& d) {
    const int counter = Record_Count(d);
    std::string out;
    // Only an estimate to save regrowth: 10 steps reserve 1024 + 11 * 200 = 3224 bytes, and longer
    // texts still fit because the string grows.
    out.reserve(1024 + static_cast<std::size_t>(counter + 1) * 200);
    Put(out, d.BasicLine_mm[0].X);
    Put(out, d.BasicLine_mm[0].Y);
    Put(out, d.BasicLine_mm[1].X);
    Put(out, d.BasicLine_mm[1].Y);
    // The limited counter is both written and used by the loop, so the number in the text always
    // matches the lines that follow it.
    const int16_t x_counter = Line_Counter(d.BasicLineX_Counter);
    Put(out, x_counter);
    for (int k = 2; k <= x_counter; ++k) {
        Put(out, d.BasicLine_mm[static_cast<std::size_t>(k)].X);
        Put(out, d.BasicLine_Attribute[static_cast<std::size_t>(k)].X);
    }
    const int16_t y_counter = Line_Counter(d.BasicLineY_Counter);
    Put(out, y_counter);
    for (int k = 2; k <= y_counter; ++k) {
        Put(out, d.BasicLine_mm[static_cast<std::size_t>(k)].Y);
        Put(out, d.BasicLine_Attribute[static_cast<std::size_t>(k)].Y);
    }
    // The records must stay last, because the reader takes everything up to the end of the bytes
    // as records.
    for (int i = 0; i <= counter; ++i) Put_Record(out, d.Laser_Data[static_cast<std::size_t>(i)]);
    return out;
}

BackUp_Read_Result Read_BackUp_Text(std::string_view bytes) { return BackUp_Reader(bytes).Run(); }

}  // namespace marvok
