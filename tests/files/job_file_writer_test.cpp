/*
 * Checks how a Definition becomes the text of a job file, and which texts are refused before
 * saving. The writing tests fill a job, pass it to Make_Marvok_Data_Text and look at the returned
 * string, either whole, by searching for pieces, or cut into lines by Lines_Of. The refusal tests
 * spoil one field of the sample job and ask Check_Job_Can_Be_Saved for the step, field and
 * message. The item writers and Group_Renumbering are also tried on their own, so a failure there
 * helps to place one in the whole text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <ostream>

#include "files/job_file_format.h"
#include "files/job_file_writer.h"
#include "files/job_file_samples.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::Fill_Sample_Job;
using testing::Sample_Job_File_Text;

// Cuts the text at each CR LF and keeps empty lines as empty strings. A tail without CR LF is not
// returned: for "a\r\nb" the list holds only "a", start is 3, the size is 4, and the check below
// fails.
std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the last line must end with CR LF";
    return lines;
}

TEST(Job_File_Writer, SampleJobIsWrittenExactlyAsTheFormatSays) {
    auto d = std::make_unique<Definition>();
    Fill_Sample_Job(*d);
    // The two options are metal and support for 2000 mm, which give True and False in the text;
    // nullptr means no progress is reported.
    EXPECT_EQ(Make_Marvok_Data_Text(*d, {true, false}, nullptr), Sample_Job_File_Text);
}

// "[.Sub-Operation.Sub-Base.Center1]" is itself 33 characters long. "[.Group]" has 8 and gets 25
// blanks, "[.Option]" has 9 and gets 24.
TEST(Job_File_Writer, LongestNamesGetNoBlanksAndShortOnesArePaddedTo33Columns) {
    auto d = std::make_unique<Definition>();
    Fill_Sample_Job(*d);
    const std::string text = Make_Marvok_Data_Text(*d, {true, false}, nullptr);
    EXPECT_NE(text.find("\r\n[.Sub-Operation.Sub-Base.Center1]\t[.X]\t"), std::string::npos);
    EXPECT_NE(text.find("\r\n[.Sub-Operation.Sub-Base.Center2]\t[.X]\t"), std::string::npos);
    EXPECT_NE(text.find("\r\n[.Group]" + std::string(25, ' ') + "\t\t1\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n[.Option]" + std::string(24, ' ') + "\t[.2]\t1\r\n"), std::string::npos);
}

TEST(Job_File_Writer, EmptyJobEndsWithACounterOfZero) {
    auto d = std::make_unique<Definition>();
    d->BasicLineX_Counter = 1;
    d->BasicLineY_Counter = 1;
    const std::string text = Make_Marvok_Data_Text(*d, {false, true}, nullptr);
    // The name has 21 characters, so 12 blanks fill it to 33. Comparing the end of the text shows
    // that no blank line follows a counter of 0.
    const std::string last = "[Laser Data]\r\n[.Laser Data Counter]" + std::string(12, ' ') + "\t\t0\r\n";
    // The sizes are unsigned, so with a shorter text the subtraction below would wrap round and
    // substr would throw.
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
    EXPECT_NE(text.find("[.Material Metal]" + std::string(16, ' ') + "\t\tFalse\r\n"), std::string::npos);
    EXPECT_NE(text.find("[.Max_WorkSize_2000mm_Support]   \t\tTrue\r\n"), std::string::npos);
    // The larger counter is 1: no auxiliary line.
    EXPECT_EQ(text.find("[.Assist]"), std::string::npos);
}

// With counters 3 and 5 the entries 2 to 5 are written, four lines. Each holds k and -k, so a
// wrong index or swapped axes would show.
TEST(Job_File_Writer, AssistLinesRunToTheLargerCounter) {
    auto d = std::make_unique<Definition>();
    d->BasicLineX_Counter = 3;
    d->BasicLineY_Counter = 5;
    for (int k = 2; k <= 5; ++k) d->BasicLine_mm[k] = {static_cast<float>(k), static_cast<float>(-k)};
    const std::vector<std::string> lines = Lines_Of(Make_Marvok_Data_Text(*d, {}, nullptr));
    std::vector<std::string> assist;
    // rfind with position 0 can match only at the start of the line.
    for (const auto& l : lines)
        if (l.rfind("[.Assist]", 0) == 0) assist.push_back(l);
    ASSERT_EQ(assist.size(), 4u);
    EXPECT_EQ(assist[0], "[.Assist]" + std::string(24, ' ') + "\t[.X]\t2\t[.Y]\t-2");
    EXPECT_EQ(assist[3], "[.Assist]" + std::string(24, ' ') + "\t[.X]\t5\t[.Y]\t-5");
}

// One object takes the numbers in job order and remembers the run it is in. The second run of 7
// gets a new number, 2, because the 0 before it ended the first.
TEST(Job_File_Writer, GroupsAreRenumberedByRuns) {
    Group_Renumbering groups;
    const int16_t in[] = {7, 7, 0, 7, 3, 3};
    const int16_t out[] = {1, 1, 0, 2, 3, 3};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(groups.Next(in[i]), out[i]) << "step " << i + 1;
}

struct Process_Case {
    const char* text;
    const char* written;  // the section's lines after the head
};

// The case's name in the test list.
void PrintTo(const Process_Case& c, std::ostream* os) { *os << testing::Spelled_Out(c.text); }

class Job_File_Writer_Process : public ::testing::TestWithParam<Process_Case> {};

TEST_P(Job_File_Writer_Process, CountsItsLineBreaksAndKeepsTheTextAsItIs) {
    auto d = std::make_unique<Definition>();
    d->Process_Start = GetParam().text;
    d->Process_End_Save_at_mk3 = false;
    d->BeamONOFF_Save_at_mk3 = false;
    const std::string text = Make_Marvok_Data_Text(*d, {}, nullptr);
    // The first CR LF ends the last line of the process text, the second is the blank line between
    // sections. With the end section off, [Material follows directly.
    const std::string expected = std::string("[Process Start]\r\n") + GetParam().written + "\r\n\r\n[Material";
    EXPECT_NE(text.find(expected), std::string::npos) << text.substr(0, 300);
    EXPECT_EQ(text.find("[Process End]"), std::string::npos);
    // The search minds case, so the "BeamOnOff" head, which is still written, does not match.
    EXPECT_EQ(text.find("BeamON"), std::string::npos);
}

// The number is the count of breaks, not of lines: 2 for three lines, 0 for an empty text. The
// blanks in "  G90 ;" stay, unlike those in a record's strings.
INSTANTIATE_TEST_SUITE_P(
    Texts, Job_File_Writer_Process,
    ::testing::Values(Process_Case{"M66;\r\nG90;\r\nF500;", "[.Process Line Number]           \t\t2\r\nM66;\r\nG90;\r\nF500;"},
                      Process_Case{"", "[.Process Line Number]           \t\t0\r\n"},
                      Process_Case{"\r\n  G90 ;", "[.Process Line Number]           \t\t1\r\n\r\n  G90 ;"}),
    marvok::testing::Case_Names());

TEST(Job_File_Writer, ItemWritersFormTheirValues) {
    std::string out;
    EXPECT_TRUE(Write_one_Strings_Data_with_SubItem(out, "[.CodeDirectStrings]", "G01 X1.\tY2.;　全角"));
    EXPECT_TRUE(Write_one_Value_Data_with_SubItem(out, "[.Radius]", 30.0f));
    EXPECT_TRUE(Write_one_Value_Data_with_SubItem(out, "[.Radius]", 12.5f));
    EXPECT_TRUE(Write_one_Value_Data_with_SubItem(out, "[.Radius]", -0.125f));
    // The nearest float is slightly above 1234.567, so this shows that the extra digits are not
    // written.
    EXPECT_TRUE(Write_one_Value_Data_with_SubItem(out, "[.Radius]", 1234.567f));
    EXPECT_TRUE(Write_one_Integer_Data_with_SubItem(out, "[.Operation]", -1));
    EXPECT_TRUE(Write_one_Boolean_Data_with_SubItem(out, "[.Selected]", false));
    EXPECT_TRUE(Write_one_Integer_Data_with_Number_and_SubItem(out, "[.Option]", 1, -1));
    EXPECT_TRUE(Write_one_XY_Integer_Data_with_SubItem(out, "[.Base.End]", Index_Type{12, -1}));
    EXPECT_TRUE(Write_one_XY_Value_Data_with_SubItem(out, "[.Start]", Coordinates_Type{-32767.0f, 0.001f}));
    const std::vector<std::string> expected{
        "[.CodeDirectStrings]             \t\tG01X1.Y2.;　全角",
        "[.Radius]                        \t\t30",
        "[.Radius]                        \t\t12.5",
        "[.Radius]                        \t\t-0.125",
        "[.Radius]                        \t\t1234.567",
        "[.Operation]                     \t\t-1",
        "[.Selected]                      \t\tFalse",
        "[.Option]                        \t[.1]\t-1",
        "[.Base.End]                      \t[.X]\t12\t[.Y]\t-1",
        "[.Start]                         \t[.X]\t-32767\t[.Y]\t0.001",
    };
    EXPECT_EQ(Lines_Of(out), expected);
}

TEST(Job_File_Writer, ReportsEachSectionAndTheBar) {
    // Labels and bar values go into one list, so their order relative to each other is checked
    // too.
    struct Recorder : File_Progress {
        std::vector<std::string> seen;
        void Label(const std::string& t) override { seen.push_back(t); }
        void Bar(int16_t r) override { seen.push_back(std::to_string(r)); }
    } progress;
    auto d = std::make_unique<Definition>();
    Fill_Sample_Job(*d);
    Make_Marvok_Data_Text(*d, {}, &progress);
    const std::vector<std::string> expected{
        "ﾊﾞｰｼﾞｮﾝの処理中", "ｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号の処理中", "加工開始設定の処理中", "加工終了設定の処理中",
        "加工対象の処理中", "加工領域のｻｲｽﾞの処理中", "加工原点の処理中", "中心線/補助線の処理中",
        "66", "100", "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの書き込み処理中", "25", "50", "75", "100"};
    EXPECT_EQ(progress.seen, expected);
}

// ---- Values the file cannot carry ----------------------------------------------

struct Refusal_Case {
    const char* name;
    void (*change)(Definition&);
    // The record's number from 1, or 0 for a text that belongs to the whole job.
    int16_t step;
    const char* field;
    const char* description;
};

class Job_File_Writer_Refusal : public ::testing::TestWithParam<Refusal_Case> {};

TEST_P(Job_File_Writer_Refusal, NamesTheStepAndTheField) {
    auto d = std::make_unique<Definition>();
    Fill_Sample_Job(*d);
    GetParam().change(*d);
    const auto refusal = Check_Job_Can_Be_Saved(*d);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->Step, GetParam().step);
    EXPECT_EQ(refusal->Field, GetParam().field);
    EXPECT_EQ(refusal->Description, GetParam().description);
}

// Messages about a record begin with its number, those about the job with the field. CR LF is
// allowed inside process texts but not in a record's strings, and a lone LF is refused. A quote
// counts as starting a line even after blanks.
INSTANTIATE_TEST_SUITE_P(
    Texts, Job_File_Writer_Refusal,
    ::testing::Values(
        Refusal_Case{"CommaInReference", [](Definition& d) { d.Laser_Data[4].ReferenceDirectStrings = "(a,b)"; }, 4,
                     "ReferenceDirectStrings", "ﾃﾞｰﾀ番号4のReferenceDirectStringsに保存できない文字(,)がある"},
        Refusal_Case{"BracketInCode", [](Definition& d) { d.Laser_Data[2].CodeDirectStrings = "G01[X]"; }, 2,
                     "CodeDirectStrings", "ﾃﾞｰﾀ番号2のCodeDirectStringsに保存できない文字([)がある"},
        Refusal_Case{"ClosingBracket", [](Definition& d) { d.Laser_Data[1].CodeDirectStrings = "X]"; }, 1,
                     "CodeDirectStrings", "ﾃﾞｰﾀ番号1のCodeDirectStringsに保存できない文字(])がある"},
        Refusal_Case{"LineBreakInCode", [](Definition& d) { d.Laser_Data[3].CodeDirectStrings = "G01\r\nX1."; }, 3,
                     "CodeDirectStrings", "ﾃﾞｰﾀ番号3のCodeDirectStringsに保存できない文字(CR)がある"},
        Refusal_Case{"NoShiftJis", [](Definition& d) { d.Laser_Data[4].ReferenceDirectStrings = "(€)"; }, 4,
                     "ReferenceDirectStrings", "ﾃﾞｰﾀ番号4のReferenceDirectStringsにShift-JISで保存できない文字がある"},
        Refusal_Case{"CommaInBeamCode", [](Definition& d) { d.PlasticBeamOFF = "L91,06"; }, 0, "PlasticBeamOFF",
                     "PlasticBeamOFFに保存できない文字(,)がある"},
        Refusal_Case{"CommaInProcessText", [](Definition& d) { d.Process_End = "M02;\r\nM30,;"; }, 0, "Process_End",
                     "Process_Endに保存できない文字(,)がある"},
        Refusal_Case{"LoneLineFeed", [](Definition& d) { d.Process_Start = "M66;\nG90;"; }, 0, "Process_Start",
                     "Process_Startに保存できない文字(LF)がある"},
        Refusal_Case{"QuotedLine", [](Definition& d) { d.Process_Start = "M66;\r\n  \"G90;\""; }, 0, "Process_Start",
                     "Process_Startに保存できない文字(\")で始まる行がある"},
        Refusal_Case{"EmojiInProcessText", [](Definition& d) { d.Process_Start = "(😀)"; }, 0, "Process_Start",
                     "Process_StartにShift-JISで保存できない文字がある"}),
    [](const ::testing::TestParamInfo<Refusal_Case>& info) { return info.param.name; });

TEST(Job_File_Writer, TextsTheFileDoesNotHoldAreNotChecked) {
    auto d = std::make_unique<Definition>();
    Fill_Sample_Job(*d);
    EXPECT_FALSE(Check_Job_Can_Be_Saved(*d).has_value());
    // With these flags off, the commas put into MetalBeamON and Process_Start below are never
    // written and so must not be refused. Record 5 is likewise past the counter of 4.
    d->BeamONOFF_Save_at_mk3 = false;
    d->Process_Start_Save_at_mk3 = false;
    d->MetalBeamON = "L9,100";
    d->Process_Start = "M66,";
    d->Laser_Data[5].CodeDirectStrings = "beyond,the,counter";
    // Blanks and TABs are removed on writing, full-width blanks and half-width
    // katakana are Shift-JIS.
    d->Laser_Data[4].ReferenceDirectStrings = "(ｶﾀｶﾅ 　\t㎜)";
    EXPECT_FALSE(Check_Job_Can_Be_Saved(*d).has_value());
}

}  // namespace
}  // namespace marvok
