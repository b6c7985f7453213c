/*
 * Checks the job file reader by feeding it text, damaged text and raw bytes, and comparing the
 * staged result or the reported fault with what is expected. Most tests start from one sample
 * text, edit it in UTF-8, encode it to Shift-JIS and read it; others let the writer produce the
 * text from a Definition, so both directions are checked together. The reader takes the Definition
 * as const and hands everything back in Staged, so the tests look at the result and not at the
 * Definition. Records and groups count from 1, and an edit has to happen before the expected line
 * number is worked out, because that number is counted in the edited text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <ostream>

#include "files/job_file_reader.h"
#include "files/job_file_samples.h"
#include "files/job_file_writer.h"
#include "files/shift_jis_text.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::Expect_Sample_Job_Records;
using testing::Fill_Sample_Job;
using testing::Sample_Job_File_Text;

// A name padded as the writer pads it.
std::string P(const std::string& name) { return name + std::string(33 - name.size(), ' '); }

// Takes UTF-8 text, as the literals here are written, and encodes it before the read. A text that
// cannot be encoded is reported but does not stop the test: the reader then gets an empty string
// and fails on that as well.
Job_File_Read_Result Read_Text(const Definition& d, const std::string& text, bool new_read = true,
                               int16_t group_counter = 0) {
    const auto bytes = Encode_Shift_JIS(text);
    EXPECT_TRUE(bytes.has_value());
    return Read_Marvok_Data_Bytes(d, {new_read, group_counter}, bytes.value_or(""), nullptr);
}

// Gives the 1-based number of the line where the marker first occurs, by counting the line ends in
// front of it. A marker therefore has to be unique up to the line that is meant: an earlier match
// would give a smaller number.
int32_t Line_Of(const std::string& text, const std::string& marker) {
    const std::size_t at = text.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    int32_t line = 1;
    // The second bound matters when the marker was not found: at is then npos, and without it the
    // loop would run past the end of the text.
    for (std::size_t i = 0; i < at && i < text.size(); ++i)
        if (text[i] == '\n') ++line;
    return line;
}

// Counts line ends, which equals the number of the last line only if the text ends with one. The
// cases that cut the file short therefore cut at a line start or add a line end again.
int32_t Line_Count(const std::string& text) {
    int32_t lines = 0;
    for (char c : text)
        if (c == '\n') ++lines;
    return lines;
}

// Replaces the first occurrence of from at or behind the anchor, so the same item can be changed
// in one chosen record. An empty anchor matches at position 0 and searches the whole text. The
// ASSERTs leave only this helper: the calling test is marked as failed but goes on with the text
// unchanged.
void Replace_After(std::string& text, const std::string& anchor, const std::string& from, const std::string& to) {
    const std::size_t a = text.find(anchor);
    ASSERT_NE(a, std::string::npos) << anchor;
    const std::size_t f = text.find(from, a);
    ASSERT_NE(f, std::string::npos) << from;
    text.replace(f, from.size(), to);
}

// Slot 0 of Records is unused, so a job of 4 records has 5 entries. Both sizes are asserted first,
// because the loop would otherwise index past the end of a result that is too short.
void Expect_Records_Equal(const Job_File_Staged& staged, const Definition& expected) {
    ASSERT_EQ(staged.Laser_Data_Counter, expected.Laser_Data_Counter);
    ASSERT_EQ(staged.Records.size(), static_cast<std::size_t>(expected.Laser_Data_Counter) + 1);
    for (int i = 1; i <= expected.Laser_Data_Counter; ++i)
        EXPECT_EQ(staged.Records[i], expected.Laser_Data[i]) << "record " << i;
}

// ---- Reading what the writer wrote --------------------------------------------

TEST(Job_File_Reader, SampleFileReadsBackAsTheJob) {
    auto d = std::make_unique<Definition>();
    // These switches decide whether the process texts and beam codes are handed over in Staged;
    // without them the optionals checked below would stay unset.
    d->BeamONOFF_Load_from_mk3 = true;
    d->Process_Start_Load_from_mk3 = true;
    d->Process_End_Load_from_mk3 = true;
    const Job_File_Read_Result result = Read_Text(*d, Sample_Job_File_Text);
    // The streamed message is evaluated only if the assertion fails, so Fault is not dereferenced
    // after a good read. The same pattern is used throughout.
    ASSERT_TRUE(result.Ok()) << result.Fault->Description << " line " << result.Fault->Line;
    EXPECT_FALSE(result.Version_Missing);

    auto expected = std::make_unique<Definition>();
    Expect_Sample_Job_Records(*expected);
    const Job_File_Staged& s = result.Staged;
    Expect_Records_Equal(s, *expected);
    EXPECT_EQ(s.Group_Counter, 2);
    EXPECT_EQ(s.BasicLineX_Counter, 3);
    EXPECT_EQ(s.BasicLineY_Counter, 2);
    // One slot holds the X and the Y of a line, so the slots in use run up to the larger counter,
    // here 3 for X against 2 for Y. Slot 0 is compared too.
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(s.BasicLine_mm[k], expected->BasicLine_mm[k]) << "line " << k;
    EXPECT_EQ(s.WorkSize_mm, 500.0f);
    EXPECT_EQ(s.Origin_mm, (Coordinates_Type{30.0f, 20.0f}));
    EXPECT_EQ(s.Material_Metal, true);
    EXPECT_EQ(s.Max_WorkSize_2000mm_Support, false);
    EXPECT_EQ(s.Process_Start, expected->Process_Start);
    EXPECT_EQ(s.Process_End, expected->Process_End);
    EXPECT_EQ(s.MetalBeamON, "L9100");
    EXPECT_EQ(s.PlasticBeamOFF, "L9106");
    EXPECT_EQ(s.UseGCordAndSubProgramNoWithBeamOnOff, true);
    EXPECT_TRUE(s.Process_Start_Completed && s.Process_End_Completed && s.Metal_Completed && s.Plastic_Completed);
    EXPECT_FLOAT_EQ(s.Version_Number, 0.361156f);
}

TEST(Job_File_Reader, SwitchedOffSectionsAreReadButNotTakenOver) {
    auto d = std::make_unique<Definition>();  // the load switches are off
    const Job_File_Read_Result result = Read_Text(*d, Sample_Job_File_Text);
    ASSERT_TRUE(result.Ok());
    // A section that is switched off leaves its optional unset, which differs from an empty text:
    // there is nothing to take over. Origin_mm does not depend on these switches and is still
    // staged.
    EXPECT_FALSE(result.Staged.Process_Start.has_value());
    EXPECT_FALSE(result.Staged.MetalBeamON.has_value());
    EXPECT_FALSE(result.Staged.UseGCordAndSubProgramNoWithBeamOnOff.has_value());
    // The sections' presence is still known: the next save writes them.
    EXPECT_TRUE(result.Staged.Process_Start_Completed);
    EXPECT_TRUE(result.Staged.Metal_Completed);
    EXPECT_TRUE(result.Staged.Origin_mm.has_value());
}

// Coordinates carry three decimals and stay within the work area, so seven
// significant digits give every value back exactly.
TEST(Job_File_Reader, WrittenJobsReadBackExactly) {
    // The fixed seed gives the same jobs on every run, so a failing round can be repeated. Adding,
    // removing or reordering draws changes all the values that follow.
    std::mt19937 random(20261214);
    // Draws whole thousandths from -2000.000 to 2000.000: a remainder of 3234567 becomes 1234567
    // and then 1234.567. Integers of this size are exact in a float, so the single division gives
    // the float nearest to the decimal, the same one that parsing the written decimal should give.
    // That is why the comparisons can be exact.
    const auto mm = [&] { return static_cast<float>(static_cast<int>(random() % 4000001) - 2000000) / 1000.0f; };
    // Both ends are included: small(-1, 3) takes a remainder from 0 to 4 and gives -1 to 3. The
    // range must not be empty, since hi one below lo would divide by zero.
    const auto small = [&](int lo, int hi) { return static_cast<int16_t>(lo + static_cast<int>(random() % (hi - lo + 1))); };
    for (int round = 0; round < 20; ++round) {
        auto d = std::make_unique<Definition>();
        d->BasicLineX_Counter = small(1, 128);
        d->BasicLineY_Counter = small(1, 128);
        // Every slot is filled, but after the read only those up to the larger of the two counters
        // are compared.
        for (int k = 0; k <= 128; ++k) d->BasicLine_mm[k] = {mm(), mm()};
        const int16_t highest = std::max(d->BasicLineX_Counter, d->BasicLineY_Counter);
        d->Origin_mm = {mm(), mm()};
        d->WorkSize_mm = 604.651f;
        // The first round may draw up to the full 3000 records, the others stay at 200 to keep the
        // test short. Zero is possible and stands for a job without steps.
        d->Laser_Data_Counter = small(0, round == 0 ? 3000 : 200);
        int16_t group = 0;
        for (int i = 1; i <= d->Laser_Data_Counter; ++i) {
            Laser_Data_Type& r = d->Laser_Data[i];
            r.CodeDirectInput = random() % 2;
            r.CodeDirectStrings = "G01X" + std::to_string(i) + ".;";
            r.ReferenceDirectInput = random() % 2;
            // The text mixes half-width kana, one byte each in Shift-JIS, with a full-width blank,
            // which takes two, so both widths go through the encoding. The other half of the draws
            // covers the empty text.
            r.ReferenceDirectStrings = random() % 2 ? "(ｺﾒﾝﾄ　" + std::to_string(i) + ")" : "";
            r.Operation = small(0, 8);
            r.Sub_Operation.Sub_Operation_Code = small(0, 8);
            // Main options start at 0 because the reader turns some -1 values into 0, for example
            // element 2 of operation 1, and the record would then not compare equal. Sub-options
            // may be -1 and have to come back as they are.
            for (int k = 0; k < 3; ++k) {
                // Values the reader adjusts do not occur in files of this version.
                r.Option.Option_Code[k] = small(0, 3);
                r.Sub_Operation.Sub_Option_Code.Option_Code[k] = small(-1, 3);
            }
            r.Start_mm = {mm(), mm()};
            r.End_mm = {mm(), mm()};
            r.Center_mm = {mm(), mm()};
            r.Radius_mm = std::abs(mm());
            // Each index pair stays between -1 and the line counters of this job. A higher index
            // names a reference line that is not set, and the reader refuses the file for it.
            for (Index_Type* ix : {&r.Base_Index.Base, &r.Base_Index.Start, &r.Base_Index.End, &r.Base_Index.Center1,
                                   &r.Base_Index.Center2, &r.Sub_Operation.Sub_Base_Index.Base,
                                   &r.Sub_Operation.Sub_Base_Index.Start, &r.Sub_Operation.Sub_Base_Index.End,
                                   &r.Sub_Operation.Sub_Base_Index.Center1, &r.Sub_Operation.Sub_Base_Index.Center2})
                *ix = {small(-1, d->BasicLineX_Counter), small(-1, d->BasicLineY_Counter)};
            r.ForwardingSpeed = small(0, 32767);
            // Keeps the record number plus the pointer between 1 and the counter. In a job of 10,
            // record 3 draws from -2 to 7 and so points to records 1 to 10. A pointer beyond that
            // would be read as a stand-alone step and the record would differ.
            r.Sub_Operation.Displacement_Pointer = small(static_cast<int16_t>(1 - i), static_cast<int16_t>(d->Laser_Data_Counter - i));
            // The number goes up in about one record of three, and about one in four gets 0, for
            // no group. A raise that falls on such a record leaves a gap in the numbers, so the
            // written groups are not simply 1, 2, 3, which is what makes the renumbering below
            // necessary.
            if (random() % 3 == 0) ++group;
            r.Group = random() % 4 == 0 ? int16_t{0} : group;
            r.Hide_DraftMode = random() % 2;
        }
        // What a read gives back: groups numbered by runs.
        auto expected = std::make_unique<Definition>(*d);
        // Carries its state from one record to the next, so Next has to be called once for each
        // record and in record order. A fresh object for each round starts the numbering again.
        Group_Renumbering renumber;
        for (int i = 1; i <= d->Laser_Data_Counter; ++i) expected->Laser_Data[i].Group = renumber.Next(d->Laser_Data[i].Group);

        const Job_File_Read_Result result = Read_Text(*d, Make_Marvok_Data_Text(*d, {false, true}, nullptr));
        ASSERT_TRUE(result.Ok()) << result.Fault->Description << " line " << result.Fault->Line;
        Expect_Records_Equal(result.Staged, *expected);
        for (int k = 0; k <= highest; ++k) EXPECT_EQ(result.Staged.BasicLine_mm[k], d->BasicLine_mm[k]);
        EXPECT_EQ(result.Staged.Origin_mm, d->Origin_mm);
        EXPECT_EQ(result.Staged.WorkSize_mm, d->WorkSize_mm);
        EXPECT_EQ(result.Staged.Max_WorkSize_2000mm_Support, true);
        EXPECT_EQ(result.Staged.Material_Metal, false);
    }
}

// ---- Versions -----------------------------------------------------------------------

struct Version_Case {
    int16_t major, minor, revision;
    // The expected number is compared exactly, not within a tolerance, because the reader's limit
    // separates values that differ only in the fourth decimal.
    float number;
    bool accepted;
};

// The case's name in the test list.
void PrintTo(const Version_Case& c, std::ostream* os) {
    *os << "version " << c.major << " " << c.minor << " " << c.revision;
}

class Job_File_Version : public ::testing::TestWithParam<Version_Case> {};

// The parts are joined as text without padding: 0, 30 and 67 give 0.3067, and 0, 100 and 0 give
// 0.1. So 0.100.0 counts as older than 0.30.67 although its minor number is higher. The accepted
// numbers shown here begin at 0.3067, and 0.3066 is refused.
TEST_P(Job_File_Version, IsFormedAsTextAndCompared) {
    const Version_Case& c = GetParam();
    EXPECT_EQ(Job_File_Version_Number(c.major, c.minor, c.revision), c.number);
    std::string text = Sample_Job_File_Text;
    // Each search text includes the line end, so the whole value is matched and not just the start
    // of a longer one. The anchor picks the item to change.
    Replace_After(text, "[.Major]", "\t\t0\r\n", "\t\t" + std::to_string(c.major) + "\r\n");
    Replace_After(text, "[.Minor]", "\t\t361\r\n", "\t\t" + std::to_string(c.minor) + "\r\n");
    Replace_After(text, "[.Revision]", "\t\t156\r\n", "\t\t" + std::to_string(c.revision) + "\r\n");
    auto d = std::make_unique<Definition>();
    const Job_File_Read_Result result = Read_Text(*d, text);
    EXPECT_EQ(result.Ok(), c.accepted);
    // A refused version has its own kind of fault, separate from Format, which the broken files
    // below are expected to give.
    if (!c.accepted) {
        ASSERT_TRUE(result.Fault.has_value());
        EXPECT_EQ(result.Fault->What, Job_File_Fault::Kind::Too_Old);
    }
}

INSTANTIATE_TEST_SUITE_P(Numbers, Job_File_Version,
                         ::testing::Values(Version_Case{0, 361, 156, 0.361156f, true},
                                           Version_Case{0, 30, 67, 0.3067f, true},
                                           Version_Case{0, 30, 66, 0.3066f, false},
                                           Version_Case{0, 100, 0, 0.1f, false},
                                           Version_Case{1, 0, 0, 1.0f, true}), marvok::testing::Case_Names());

TEST(Job_File_Reader, FileWithoutVersionIsWarnedAndAdjustedAsAnOldFile) {
    // An old file: no [Version], none of the typed-code items, no
    // "[.Hide DraftMode]" and no "[.ForwardingSpeed]".
    std::string text = Sample_Job_File_Text.substr(Sample_Job_File_Text.find("[Material"));
    // Removes the whole line of each item wherever it occurs, in all records. The added 2 takes
    // the line end along; leaving it would turn the removed items into empty lines.
    for (const char* item : {"[.CodeDirectInput]", "[.CodeDirectStrings]", "[.ReferenceDirectInput]",
                             "[.ReferenceDirectStrings]", "[.ForwardingSpeed]", "[.Hide DraftMode]"}) {
        for (std::size_t at; (at = text.find(item)) != std::string::npos;)
            text.erase(at, text.find("\r\n", at) + 2 - at);
    }
    auto d = std::make_unique<Definition>();
    // Left-over values are planted in the records of an earlier read. The items are missing from
    // this file, so the checks below show that the reader falls back to False, 0 and the empty
    // text and does not let old values through.
    d->Read_Laser_Data[3].Hide_DraftMode = true;  // what an earlier read left
    d->Read_Laser_Data[2].ForwardingSpeed = 99;
    const Job_File_Read_Result result = Read_Text(*d, text);
    ASSERT_TRUE(result.Ok()) << result.Fault->Description << " line " << result.Fault->Line;
    EXPECT_TRUE(result.Version_Missing);
    const auto& r = result.Staged.Records;
    EXPECT_FALSE(r[3].Hide_DraftMode);
    EXPECT_EQ(r[2].ForwardingSpeed, 0);
    EXPECT_EQ(r[2].CodeDirectStrings, "");
    EXPECT_FALSE(r[4].ReferenceDirectInput);
    // Straight moves and cuts had no options; arcs and circle cuts only the first.
    EXPECT_EQ(r[1].Option, Empty_Option);
    EXPECT_EQ(r[2].Option, Empty_Option);
    EXPECT_EQ(r[3].Option, (Option_Type{{0, 1, 1}}));  // a circle keeps its options
    // Sub-options follow the sub-operation: a long hole keeps them.
    EXPECT_EQ(r[2].Sub_Operation.Sub_Option_Code, (Option_Type{{0, 1, 2}}));
    EXPECT_EQ(r[1].Sub_Operation.Sub_Option_Code, Empty_Option);
}

// value is what gets written into the option element of record 1, and read is what has to come
// back.
struct Option_Case {
    int16_t operation, element, value, read;
};

// The case's name in the test list.
void PrintTo(const Option_Case& c, std::ostream* os) {
    *os << "operation " << c.operation << " element " << c.element << " value " << c.value;
}

class Job_File_Option_Adjustment : public ::testing::TestWithParam<Option_Case> {};

// The sample keeps its [Version], so this shows that the adjustment is not limited to files
// without one.
TEST_P(Job_File_Option_Adjustment, AppliesInEveryVersion) {
    const Option_Case& c = GetParam();
    std::string text = Sample_Job_File_Text;
    // The operation is changed first, then the option element, both searched from the heading of
    // record 1. The sample holds -1 in the elements used here, so a case that writes -1 leaves the
    // second text as it was.
    Replace_After(text, P("[.Laser Data]") + "\t\t1", P("[.Operation]") + "\t\t0", P("[.Operation]") + "\t\t" + std::to_string(c.operation));
    Replace_After(text, P("[.Laser Data]") + "\t\t1", "\t[." + std::to_string(c.element) + "]\t-1",
                  "\t[." + std::to_string(c.element) + "]\t" + std::to_string(c.value));
    auto d = std::make_unique<Definition>();
    const Job_File_Read_Result result = Read_Text(*d, text);
    ASSERT_TRUE(result.Ok()) << result.Fault->Description;
    EXPECT_EQ(result.Staged.Records[1].Option.Option_Code[c.element], c.read);
}

// Three cases expect -1 to become 0: element 2 for operation 1, and element 1 for operations 3 and
// 4. The others guard against adjusting too much: -1 stays for other pairs of operation and
// element, and a 5 comes back as 5.
INSTANTIATE_TEST_SUITE_P(Cases, Job_File_Option_Adjustment,
                         ::testing::Values(Option_Case{1, 2, -1, 0},  // no automatic deceleration
                                           Option_Case{3, 1, -1, 0},  // no exact stop
                                           Option_Case{4, 1, -1, 0}, Option_Case{1, 1, -1, -1},
                                           Option_Case{2, 1, -1, -1}, Option_Case{3, 2, -1, -1},
                                           Option_Case{0, 2, 5, 5}), marvok::testing::Case_Names());

// ---- Broken files -----------------------------------------------------------------------

struct Broken_Case {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores only.
    const char* name;
    // A plain function pointer, so the lambdas in the list cannot capture anything; each one works
    // on the text it is given.
    void (*mutate)(std::string&);
    const char* description;
    const char* marker;  // the line of the fault; empty: the file's last line
    int offset;          // lines after the marker
};

class Job_File_Broken : public ::testing::TestWithParam<Broken_Case> {};

// Runs one edit on a fresh copy of the sample and expects a Format fault with exactly the given
// description and line.
TEST_P(Job_File_Broken, FailsNamingTheLineAndTheFault) {
    const Broken_Case& c = GetParam();
    std::string text = Sample_Job_File_Text;
    c.mutate(text);
    auto d = std::make_unique<Definition>();
    const Job_File_Read_Result result = Read_Text(*d, text);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Fault->What, Job_File_Fault::Kind::Format);
    EXPECT_EQ(result.Fault->Description, c.description);
    // Counted in the edited text, after mutate, since an edit can add or remove lines. With an
    // empty marker the fault belongs to the last line, as for a file that ends before all its
    // records have come.
    const int32_t line = *c.marker ? Line_Of(text, c.marker) + c.offset : Line_Count(text);
    EXPECT_EQ(result.Fault->Line, line);
}

// If the marker is missing, find gives npos and the whole text is returned. The file then reads
// without a fault and the case fails, so a marker that no longer fits does not go unnoticed.
std::string Cut_Before(const std::string& text, const std::string& marker) { return text.substr(0, text.find(marker)); }

// A wrong value is reported on its own line, but something missing only where its absence shows:
// an item missing from record 2 at the heading of record 3, a missing reference line at [Laser
// Data], and anything missing at the end on the last line. An offset of 1 is used twice: an
// unknown section is reported at its first item, and a comma splits a text so that the rest counts
// as the next line.
INSTANTIATE_TEST_SUITE_P(
    Files, Job_File_Broken,
    ::testing::Values(
        Broken_Case{"WrongRecordNumber",
                    [](std::string& t) { Replace_After(t, "[Laser Data]", P("[.Laser Data]") + "\t\t1", P("[.Laser Data]") + "\t\t2"); },
                    "ﾃﾞｰﾀ番号が正しく保存されていない", "[.Laser Data]                    \t\t2", 0},
        Broken_Case{"RecordNumberAboveCounter",
                    [](std::string& t) { Replace_After(t, "[.Laser Data Counter]", "\t\t4", "\t\t3"); },
                    "ﾃﾞｰﾀ番号が正しく保存されていない", "[.Laser Data]                    \t\t4", 0},
        Broken_Case{"OptionElement3",
                    [](std::string& t) { Replace_After(t, "[Laser Data]", "\t[.2]\t-1", "\t[.3]\t-1"); },
                    "Option.Option_Codeが正しく保存されていない", "\t[.3]\t-1", 0},
        Broken_Case{"RadiusNotANumber",
                    [](std::string& t) { Replace_After(t, "[Laser Data]", "\t\t5.5\r\n", "\t\tx\r\n"); },
                    "Rediusが正しく保存されていない", "\t\tx\r\n", 0},
        Broken_Case{"TooFewRecords",
                    [](std::string& t) { t = Cut_Before(t, "\r\n" + P("[.Laser Data]") + "\t\t4") + "\r\n"; },
                    "ﾃﾞｰﾀ数が足りない", "", 0},
        Broken_Case{"TooFewAssistLines",
                    [](std::string& t) { Replace_After(t, "[.Assist]", "\r\n" + P("[.Assist]") + "\t[.X]\t55.125\t[.Y]\t0", ""); },
                    "補助線の数が足りない", "[Laser Data]", 0},
        Broken_Case{"CutInsideReferenceLines",
                    [](std::string& t) { t = Cut_Before(t, P("[.Assist]") + "\t[.X]\t55.125"); },
                    "補助線の数が足りない", "", 0},
        Broken_Case{"TooManyAssistLines",
                    [](std::string& t) { Replace_After(t, "[.Assist]", "\r\n\r\n", "\r\n" + P("[.Assist]") + "\t[.X]\t1\t[.Y]\t1\r\n\r\n"); },
                    "補助線の数が多すぎる", "[Laser Data]", 0},
        Broken_Case{"CounterOutOfRange",
                    [](std::string& t) { Replace_After(t, "[.X Counter]", "\t\t3", "\t\t0"); },
                    "加工原点/中心線(X)が数が正しく保存されていない", "[.X Counter]", 0},
        Broken_Case{"CommaInReferenceText",
                    [](std::string& t) { Replace_After(t, "[Laser Data]", "(穴あけ　ﾃｽﾄ)", "(穴あけ,ﾃｽﾄ)"); },
                    "項目[Laser Data] ｻﾌﾞ項目が不正な文字列ﾃｽﾄ)", "(穴あけ,", 1},
        Broken_Case{"UnknownSectionWithItems",
                    [](std::string& t) { Replace_After(t, "", "[Origin]", "[Origen]"); },
                    "項目が設定されていないｻﾌﾞ項目[.Absolute]                      \t[.X]\t30\t[.Y]\t20", "[Origen]", 1},
        Broken_Case{"TextBeforeTheFirstSection", [](std::string& t) { t = "abc\r\n" + t; },
                    "項目が設定されていない文字列abc", "abc", 0},
        Broken_Case{"TextInsideASection",
                    [](std::string& t) { Replace_After(t, "", "\r\n[UseGCord", "\r\nabc\r\n[UseGCord"); },
                    "項目[Version] ｻﾌﾞ項目が不正な文字列abc", "abc", 0},
        Broken_Case{"NoCounter",
                    [](std::string& t) { Replace_After(t, "", P("[.Laser Data Counter]") + "\t\t4\r\n", ""); },
                    "ﾃﾞｰﾀ数が保存されていない", "[.Laser Data]                    \t\t1", 0},
        Broken_Case{"CounterAbove3000",
                    [](std::string& t) { Replace_After(t, "[.Laser Data Counter]", "\t\t4", "\t\t3001"); },
                    "ﾃﾞｰﾀ数が正しく保存されていない", "[.Laser Data Counter]", 0},
        Broken_Case{"NoLaserDataSection",
                    [](std::string& t) { t = Cut_Before(t, "[Laser Data]"); },
                    "ﾃﾞｰﾀ数が保存されていない", "", 0},
        Broken_Case{"MissingItem",
                    [](std::string& t) { Replace_After(t, P("[.Laser Data]") + "\t\t2", P("[.Radius]") + "\t\t0\r\n", ""); },
                    "ﾃﾞｰﾀ番号2の[.Radius]が保存されていない", "[.Laser Data]                    \t\t3", 0},
        Broken_Case{"MissingOptionElement",
                    [](std::string& t) { Replace_After(t, P("[.Laser Data]") + "\t\t2", P("[.Option]") + "\t[.1]\t0\r\n", ""); },
                    "ﾃﾞｰﾀ番号2の[.Option](要素1)が保存されていない", "[.Laser Data]                    \t\t3", 0},
        Broken_Case{"LastRecordCut",
                    [](std::string& t) { t = Cut_Before(t, P("[.Hide DraftMode]") + "\t\tFalse\r\n" + P("[.Selected]") + "\t\tTrue"); },
                    "ﾃﾞｰﾀ番号4の[.Hide DraftMode]が保存されていない", "", 0},
        Broken_Case{"PointerNotInteger",
                    [](std::string& t) { Replace_After(t, P("[.Laser Data]") + "\t\t2", P("[.Sub-Operation.Displacement]") + "\t\t-1", P("[.Sub-Operation.Displacement]") + "\t\t-1.5"); },
                    "Sub_Operation.Displacement_Pointerが正しく保存されていない", "\t\t-1.5", 0},
        Broken_Case{"ReferenceLineNotSet",
                    [](std::string& t) { Replace_After(t, P("[.Laser Data]") + "\t\t2", "\t[.X]\t3\t[.Y]\t2", "\t[.X]\t3\t[.Y]\t3"); },
                    "Base_Index.Endが正しく保存されていない(設定されていない補助線Y)", "\t[.X]\t3\t[.Y]\t3", 0},
        Broken_Case{"NegativeProcessLines",
                    [](std::string& t) { Replace_After(t, "[Process Start]", "\t\t2", "\t\t-1"); },
                    "加工開始設定の行数が正しく保存されていない", "\t\t-1", 0},
        Broken_Case{"ProcessLinesNotInteger",
                    [](std::string& t) { Replace_After(t, "[Process End]", "\t\t1", "\t\t1.5"); },
                    "加工終了設定の行数が整数値として保存されていない", "\t\t1.5", 0},
        Broken_Case{"OperationOutOfRange",
                    [](std::string& t) { Replace_After(t, "[Laser Data]", P("[.Operation]") + "\t\t0", P("[.Operation]") + "\t\t9"); },
                    "Operationが正しく保存されていない", "\t\t9", 0},
        Broken_Case{"BooleanInLowerCase",
                    [](std::string& t) { Replace_After(t, "[Laser Data]", "DraftMode]                \t\tTrue", "DraftMode]                \t\ttrue"); },
                    "Hide_DraftModeが正しく保存されていない", "\t\ttrue", 0},
        Broken_Case{"MaterialNotBoolean",
                    [](std::string& t) { Replace_After(t, "[.Material Metal]", "True", "1"); },
                    "加工対象が論理型として保存されていない", "[.Material Metal]", 0},
        Broken_Case{"VersionNotInteger",
                    [](std::string& t) { Replace_After(t, "[.Major]", "\t\t0", "\t\tO"); },
                    "Version(Major)が整数値として保存されていない", "[.Major]", 0},
        Broken_Case{"OriginNotANumber",
                    [](std::string& t) { Replace_After(t, "[Origin]", "\t[.Y]\t20", "\t[.Y]\t2-0"); },
                    "加工原点のX,Y座標が正しく保存されていない", "\t[.Y]\t2-0", 0}),
    [](const ::testing::TestParamInfo<Broken_Case>& info) { return info.param.name; });

// A step whose pointer to its group's defining step leads outside the job
// (a job saved before such pointers were mended, or a file from elsewhere)
// is read as a step of its own; the rest of the file reads as written.
TEST(Job_File_Reader, AStepPointingOutsideTheJobIsReadStandAlone) {
    // written is the pointer the sample holds for that record, needed to find the text, and
    // pointer is what replaces it.
    struct Case {
        int16_t record;
        const char* written;
        const char* pointer;
    };
    // The sample has 4 records. Record 2 with pointer 3 leads to 5, just past the end, and with -2
    // to 0, just before the start. Record 1 with -32768 tries the lowest 16-bit value, where a sum
    // kept in 16 bits would overflow.
    for (const Case& c : {Case{2, "\t\t-1", "\t\t3"}, Case{2, "\t\t-1", "\t\t-2"}, Case{1, "\t\t0", "\t\t-32768"}}) {
        std::string text = Sample_Job_File_Text;
        Replace_After(text, P("[.Laser Data]") + "\t\t" + std::to_string(c.record),
                      P("[.Sub-Operation.Displacement]") + c.written, P("[.Sub-Operation.Displacement]") + c.pointer);
        auto d = std::make_unique<Definition>();
        const Job_File_Read_Result result = Read_Text(*d, text);
        ASSERT_TRUE(result.Ok()) << c.pointer << ": " << result.Fault->Description;
        const auto& r = result.Staged.Records;
        const Laser_Data_Type& released = r[static_cast<std::size_t>(c.record)];
        // A released step leaves its group, points to itself with 0 and takes its own operation
        // and options as its sub-operation, so nothing in it refers to another step any more.
        EXPECT_EQ(released.Group, 0) << c.pointer;
        EXPECT_EQ(released.Sub_Operation.Displacement_Pointer, 0);
        EXPECT_EQ(released.Sub_Operation.Sub_Operation_Code, released.Operation);
        EXPECT_EQ(released.Sub_Operation.Sub_Option_Code, released.Option);
        EXPECT_EQ(result.Staged.Steps_Made_Stand_Alone, 1);
        EXPECT_EQ(result.Staged.First_Step_Made_Stand_Alone, c.record);
        // The other groups are numbered 1, 2, ... as their runs come.
        const int16_t other = c.record == 1 ? 2 : 1;
        // Records 1 and 2 form the first group of the sample and record 4 the second. Releasing
        // one of the first two leaves the other alone in group 1, so the last group is still 2.
        EXPECT_EQ(r[static_cast<std::size_t>(other)].Group, 1) << c.pointer;
        EXPECT_EQ(r[3].Group, 0);
        EXPECT_EQ(r[4].Group, 2);
        EXPECT_EQ(result.Staged.Group_Counter, 2);
    }
    // A pointer within the job is read as written.
    auto d = std::make_unique<Definition>();
    const Job_File_Read_Result plain = Read_Text(*d, Sample_Job_File_Text);
    ASSERT_TRUE(plain.Ok());
    EXPECT_EQ(plain.Staged.Steps_Made_Stand_Alone, 0);
    EXPECT_EQ(plain.Staged.Records[2].Sub_Operation.Displacement_Pointer, -1);
}

TEST(Job_File_Reader, EmptyFileFailsAtLineZero) {
    auto d = std::make_unique<Definition>();
    const Job_File_Read_Result result = Read_Marvok_Data_Bytes(*d, {}, "", nullptr);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Fault->Description, "ﾌｧｲﾙの内容が空である");
    // An empty file has no line to name, so 0 is reported; real lines start at 1.
    EXPECT_EQ(result.Fault->Line, 0);
}

TEST(Job_File_Reader, BytesThatAreNotShiftJisFailAtTheirLine) {
    auto d = std::make_unique<Definition>();
    std::string bytes = *Encode_Shift_JIS(Sample_Job_File_Text);
    // The searched text is plain ASCII, which Shift-JIS leaves unchanged, so it can be found in
    // the encoded bytes.
    const std::size_t at = bytes.find("G03J5.5;");
    bytes.replace(at, 1, "\x85\x40");  // an unassigned double-byte code
    const Job_File_Read_Result result = Read_Marvok_Data_Bytes(*d, {}, bytes, nullptr);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Fault->Description, "文字ｺｰﾄﾞ(Shift-JIS)として読めない文字がある");
    // The line can be counted in the unencoded sample because the encoding keeps the line ends and
    // the replacement adds none.
    EXPECT_EQ(result.Fault->Line, Line_Of(Sample_Job_File_Text, "G03J5.5;"));
}

TEST(Job_File_Reader, EmptyLinesUnknownItemsAndRepeatsAreTolerated) {
    std::string text = "\r\n" + Sample_Job_File_Text;
    // An item the section does not know is passed over; a repeated item takes
    // the later value.
    Replace_After(text, "", "[BasicLine]\r\n", "[BasicLine]\r\n" + P("[.Absolute]") + "\t\t12\r\n");
    // The extra item goes directly under the heading and so in front of the sample's own one. The
    // result has to be 30, 20 from the later item and not 1, 2.
    Replace_After(text, "", "[Origin]\r\n", "[Origin]\r\n" + P("[.Absolute]") + "\t[.X]\t1\t[.Y]\t2\r\n");
    auto d = std::make_unique<Definition>();
    const Job_File_Read_Result result = Read_Text(*d, text);
    ASSERT_TRUE(result.Ok()) << result.Fault->Description << " line " << result.Fault->Line;
    EXPECT_EQ(result.Staged.Origin_mm, (Coordinates_Type{30.0f, 20.0f}));
}

TEST(Job_File_Reader, ProcessTextLosesLeadingEmptyLinesAndBlanks) {
    auto d = std::make_unique<Definition>();
    d->Process_Start = "\r\n  M66;\r\nG90;";
    d->Process_Start_Load_from_mk3 = true;
    // A line counter of 0 is refused by the reader, so both need at least 1 even in a job without
    // steps.
    d->BasicLineX_Counter = 1;
    d->BasicLineY_Counter = 1;
    const Job_File_Read_Result read = Read_Text(*d, Make_Marvok_Data_Text(*d, {}, nullptr));
    ASSERT_TRUE(read.Ok()) << read.Fault->Description;
    // Only the blanks and the empty line at the front are lost; the line end between the two
    // blocks stays.
    EXPECT_EQ(read.Staged.Process_Start, "M66;\r\nG90;");
    EXPECT_EQ(read.Staged.Laser_Data_Counter, 0);
}

// A comment in a step's typed code or reference text is the operator's own
// text: its blanks go through the file and come back, while every other
// blank of the text, and a TAB anywhere, is dropped as before. A reference
// text written behind the comment mark is all comment; a skippable one is
// not. The settings' texts keep losing every blank.
TEST(Job_File_Reader, CommentsOfAStepKeepTheirBlanksThroughTheFile) {
    struct Row {
        const char* Code;       // typed code as stored
        const char* Code_Back;  // as read back
        const char* Reference;
        const char* Reference_Back;
    };
    // Each row becomes one record. The blank before the semicolon in the first row lies outside
    // the comment and is dropped. A comment left open runs to the end of the text and keeps its
    // trailing blanks. A TAB goes even inside a comment, so (a, TAB, b) comes back as (ab). The
    // full-width blank is kept.
    const Row rows[] = {
        {"G01 X10. (p3 lower) ;", "G01X10.(p3 lower);", "(END OF PART)", "(END OF PART)"},
        {"( lower case )(and a second)", "( lower case )(and a second)", "(  two  blanks  ) ", "(  two  blanks  )"},
        {"M08 (left open  ", "M08(left open  ", "/ N10 G00 X5.", "/N10G00X5."},
        {"(a\tb) G04 X1.", "(ab)G04X1.", "(全角　ｶﾅ ok)", "(全角　ｶﾅ ok)"},
        // A reference text is written behind the comment mark: all of it is
        // the comment's.
        {"G00 X1. Y2.;", "G00X1.Y2.;", "FIRST  PART ", "FIRST  PART "},
        {"", "", "", ""},
    };
    auto d = std::make_unique<Definition>();
    d->BasicLineX_Counter = d->BasicLineY_Counter = 1;
    // Saving and loading are both switched on so that the beam code goes through the file. It is
    // the counterpart to the steps: its blanks are dropped even between parentheses, as the last
    // check shows.
    d->BeamONOFF_Save_at_mk3 = d->BeamONOFF_Load_from_mk3 = true;
    d->MetalBeamON = "M86 (beam on)";
    int16_t i = 0;
    for (const Row& row : rows) {
        Laser_Data_Type& r = d->Laser_Data[static_cast<std::size_t>(++i)];
        r.CodeDirectInput = true;
        r.CodeDirectStrings = row.Code;
        r.ReferenceDirectStrings = row.Reference;
    }
    d->Laser_Data_Counter = i;
    // Asked before writing, so that a job the save would refuse shows up here and not as a
    // puzzling difference after the read.
    ASSERT_FALSE(Check_Job_Can_Be_Saved(*d).has_value());
    const std::string text = Make_Marvok_Data_Text(*d, {}, nullptr);
    // The blanks outside the comment are already gone in the written text, so it is the writer
    // that drops them, before the reader sees the file.
    EXPECT_NE(text.find("\t\tG01X10.(p3 lower);\r\n"), std::string::npos) << text;
    const Job_File_Read_Result read = Read_Text(*d, text);
    ASSERT_TRUE(read.Ok()) << read.Fault->Description << " line " << read.Fault->Line;
    ASSERT_EQ(read.Staged.Laser_Data_Counter, i);
    for (int16_t k = 1; k <= i; ++k) {
        // The rows count from 0 and the records from 1.
        const Row& row = rows[k - 1];
        EXPECT_EQ(read.Staged.Records[static_cast<std::size_t>(k)].CodeDirectStrings, row.Code_Back);
        EXPECT_EQ(read.Staged.Records[static_cast<std::size_t>(k)].ReferenceDirectStrings, row.Reference_Back);
    }
    EXPECT_EQ(read.Staged.MetalBeamON, "M86(beamon)");
}

// With new_read false the steps are meant to join the job in memory. The file's groups 1 and 2
// become 11 and 12 behind the given counter of 10, and 0 stays 0. Base takes the job's own line
// counters, 6 and 4, and End becomes -1.
TEST(Job_File_Reader, InsertReadReplacesReferenceIndexesAndNumbersGroupsOn) {
    auto d = std::make_unique<Definition>();
    d->BasicLineX_Counter = 6;  // the job in memory
    d->BasicLineY_Counter = 4;
    d->Read_BasicLineX_Counter = 1;  // the last new-job read had fewer lines than the file uses
    d->Read_BasicLineY_Counter = 1;
    d->Process_Start_Load_from_mk3 = true;
    const Job_File_Read_Result result = Read_Text(*d, Sample_Job_File_Text, false, 10);
    ASSERT_TRUE(result.Ok()) << result.Fault->Description << " line " << result.Fault->Line;
    const auto& r = result.Staged.Records;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(r[i].Base_Index.Base, (Index_Type{6, 4}));
        EXPECT_EQ(r[i].Base_Index.End, (Index_Type{-1, -1}));
        EXPECT_EQ(r[i].Sub_Operation.Sub_Base_Index.Base, (Index_Type{6, 4}));
        EXPECT_EQ(r[i].Sub_Operation.Sub_Base_Index.End, (Index_Type{-1, -1}));
    }
    EXPECT_EQ(r[1].Group, 11);
    EXPECT_EQ(r[2].Group, 11);
    EXPECT_EQ(r[3].Group, 0);
    EXPECT_EQ(r[4].Group, 12);
    EXPECT_EQ(result.Staged.Group_Counter, 12);
    // The job in memory keeps its own settings: the process text is not staged although its switch
    // is on, and neither are the origin and the material.
    EXPECT_FALSE(result.Staged.Process_Start.has_value());
    EXPECT_FALSE(result.Staged.Origin_mm.has_value());
    EXPECT_FALSE(result.Staged.Material_Metal.has_value());
}

TEST(Job_File_Reader, InsertReadTestsIndexesAgainstTheFilesOwnLines) {
    std::string text = Sample_Job_File_Text;
    // The file defines 3 lines in X, so index 4 names one that does not exist. It is refused even
    // in an insert read, where the index would be replaced anyway, so the test has to come before
    // the replacement.
    Replace_After(text, P("[.Laser Data]") + "\t\t2", "\t[.X]\t3\t[.Y]\t2", "\t[.X]\t4\t[.Y]\t2");
    auto d = std::make_unique<Definition>();
    d->Read_BasicLineX_Counter = 100;  // would let line 4 pass
    d->Read_BasicLineY_Counter = 100;
    const Job_File_Read_Result result = Read_Text(*d, text, false);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Fault->Description, "Base_Index.Endが正しく保存されていない(設定されていない補助線X)");
}

// ---- Any bytes ----------------------------------------------------------------------------

TEST(Job_File_Reader, EveryShorterFileFails) {
    auto d = std::make_unique<Definition>();
    const std::string bytes = *Encode_Shift_JIS(Sample_Job_File_Text);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const Job_File_Read_Result result = Read_Marvok_Data_Bytes(*d, {}, std::string_view(bytes).substr(0, n), nullptr);
        // Only the final line end may be missing.
        const bool only_line_end_missing = n >= bytes.size() - 2;
        EXPECT_EQ(result.Ok(), only_line_end_missing) << "cut at byte " << n;
    }
}

TEST(Job_File_Reader, RandomBytesAndDamagedFilesNeverCrash) {
    auto d = std::make_unique<Definition>();
    std::mt19937 random(7);
    const std::string bytes = *Encode_Shift_JIS(Sample_Job_File_Text);
    for (int round = 0; round < 2000; ++round) {
        std::string damaged = bytes;
        const int changes = 1 + static_cast<int>(random() % 8);
        for (int c = 0; c < changes; ++c) {
            const std::size_t at = random() % damaged.size();
            // Overwrites a byte, erases up to 39 bytes or inserts one character. The inserted ones
            // come from characters that matter to the format, such as brackets, commas, TABs, line
            // ends and digits, or from bytes above ASCII. The divisor 23 is the length of that
            // literal and has to change with it.
            switch (random() % 3) {
                case 0: damaged[at] = static_cast<char>(random()); break;
                case 1: damaged.erase(at, random() % 40); break;
                default: damaged.insert(at, 1, "[],\"\t\r\n .-0123456789\x81\x82\xff"[random() % 23]); break;
            }
            // An erase can remove everything. The next change takes a remainder by the size, so
            // the text must not stay empty.
            if (damaged.empty()) damaged = "x";
        }
        const Job_File_Read_Result result = Read_Marvok_Data_Bytes(*d, {round % 2 == 0, 0}, damaged, nullptr);
        // Damage may happen to leave a readable file, so neither outcome is an error. If the read
        // succeeds, the record count has to respect the limit and match the size of Records.
        if (result.Ok()) {
            EXPECT_LE(result.Staged.Laser_Data_Counter, Max_Laser_Data);
            EXPECT_EQ(result.Staged.Records.size(), static_cast<std::size_t>(result.Staged.Laser_Data_Counter) + 1);
        }
    }
    for (int round = 0; round < 500; ++round) {
        // Pure noise of 0 to 1999 bytes, zero bytes included. The result is ignored: the loop only
        // has to finish without a crash.
        std::string noise(random() % 2000, '\0');
        for (char& c : noise) c = static_cast<char>(random());
        Read_Marvok_Data_Bytes(*d, {}, noise, nullptr);
    }
}

}  // namespace
}  // namespace marvok
