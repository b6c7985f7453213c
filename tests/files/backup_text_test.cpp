/*
 * Checks that a job written as backup text comes back from the reader bit for bit, and that a
 * damaged backup is refused at the line where it goes wrong. The round-trip tests fill a
 * Definition, write it with Make_BackUp_Text, parse the text with Read_BackUp_Text and hand both
 * sides to Expect_Job_Read_Back. The fault and reader tests mostly start from Valid_Lines, change
 * single lines found through Record_Line and join them again before reading. The text is
 * positional, one value to a line and no names, so a change to the order or number of fields moves
 * the line numbers used here.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "files/backup_text.h"
#include "support/fakes.h"
#include "support/job_generator.h"

namespace marvok {
namespace {

// ---- Building jobs -----------------------------------------------------------------------

// Texts that a reader splitting at commas or dropping quotes would not give
// back whole.
const std::string Tricky_Texts[] = {
    "",
    "G01X10.Y5.;",
    "a,b",
    ",",
    "\"quoted\"",
    "\"",
    " leading and trailing blanks ",
    "\t",
    "ﾚｰｻﾞｰ加工 全角　ｶﾅ",
    "(注記,\"重要\")",
    "True",
    "-0",
};

// Floats whose shortest text is unusual: signed zero, seven significant
// digits, the smallest of the type, and the ends of what a job holds (a job
// file carries -32768..32767).
const float Tricky_Floats[] = {
    -0.0f, 0.0f, 0.1f, 12.345678f, 1e-7f, 1.17549435e-38f, 1.4e-45f, 32767.0f, 32766.998f, -32768.0f,
    -32767.998f, 500.0f, 0.001f, 100.0f / 3.0f, 1234.567f,
};

// Draws job contents from one seeded generator, so a seed gives the same job on each run. The
// order of the calls is part of that: an extra draw anywhere changes every value after it.
struct Random_Job {
    std::mt19937 random;
    // Gives 0 to n - 1. n must be positive, since it is the divisor.
    int Pick(int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); }
    // 0..65535 shifted down by 32768 covers the whole int16_t range, both ends included.
    int16_t Any_Int16() { return static_cast<int16_t>(static_cast<int>(random() % 65536u) - 32768); }
    float Any_Float() {
        // About one float in three comes from the table, because random bits would hardly ever hit
        // values such as -0 or the range's ends.
        if (Pick(3) == 0) return Tricky_Floats[Pick(static_cast<int>(std::size(Tricky_Floats)))];
        for (;;) {
            // Taking the 32 random bits as a float reaches tiny and subnormal values that a
            // uniform draw over the range would practically never give. NaN, infinities and values
            // outside the job's range are thrown away and drawn again.
            const float f = std::bit_cast<float>(static_cast<uint32_t>(random()));
            if (std::isfinite(f) && f >= -32768.0f && f <= 32767.0f) return f;
        }
    }
    std::string Any_Text() { return Tricky_Texts[Pick(static_cast<int>(std::size(Tricky_Texts)))]; }
    // Gives an index from -1 up to the counter itself: with a counter of 3, Pick(5) - 1 lies in
    // -1..3. Fill must therefore set both counters before it asks for an index.
    Index_Type Line_Index(const Definition& d) {
        return {static_cast<int16_t>(Pick(d.BasicLineX_Counter + 2) - 1),
                static_cast<int16_t>(Pick(d.BasicLineY_Counter + 2) - 1)};
    }
    Base_Index_Type Bases(const Definition& d) {
        return {Line_Index(d), Line_Index(d), Line_Index(d), Line_Index(d), Line_Index(d)};
    }

    // Every field of every record random within what a job may hold; the
    // group pointers stay within the job.
    void Fill(Definition& d, int16_t steps) {
        // At least 1, as the reader refuses a counter of 0, and at most Max_BasicLine.
        d.BasicLineX_Counter = static_cast<int16_t>(1 + Pick(Max_BasicLine));
        d.BasicLineY_Counter = static_cast<int16_t>(1 + Pick(Max_BasicLine));
        // Lines beyond the counters get random values too. The backup does not carry them, so
        // Expect_Job_Read_Back leaves them out.
        for (std::size_t k = 0; k <= static_cast<std::size_t>(Max_BasicLine); ++k) {
            d.BasicLine_mm[k] = {Any_Float(), Any_Float()};
            d.BasicLine_Attribute[k] = {Pick(2) == 1, Pick(2) == 1};
        }
        d.Laser_Data_Counter = steps;
        // Runs to steps inclusive: record 0 is stored besides the steps 1..steps, so even a job of
        // 0 steps fills one record.
        for (int16_t i = 0; i <= steps; ++i) {
            Laser_Data_Type& r = d.Laser_Data[static_cast<std::size_t>(i)];
            r.CodeDirectInput = Pick(2) == 1;
            r.CodeDirectStrings = Any_Text();
            r.ReferenceDirectInput = Pick(2) == 1;
            r.ReferenceDirectStrings = Any_Text();
            r.Operation = static_cast<int16_t>(Pick(Operation_Count));
            for (int16_t& c : r.Option.Option_Code) c = Any_Int16();
            r.Start_mm = {Any_Float(), Any_Float()};
            r.End_mm = {Any_Float(), Any_Float()};
            r.Center_mm = {Any_Float(), Any_Float()};
            r.Radius_mm = Any_Float();
            r.Base_Index = Bases(d);
            // Only 0..32767, since a negative speed is a fault to the reader.
            r.ForwardingSpeed = static_cast<int16_t>(Pick(32768));
            r.Sub_Operation.Sub_Operation_Code = static_cast<int16_t>(Pick(Operation_Count));
            for (int16_t& c : r.Sub_Operation.Sub_Option_Code.Option_Code) c = Any_Int16();
            // The pointer is relative to its own step, so i plus the pointer must land in
            // 1..steps. With steps = 10 and i = 4 it lies in -3..6, which leads to steps 1..10.
            // Record 0 may hold anything, and testing it first also keeps Pick(0) from being
            // called for an empty job.
            r.Sub_Operation.Displacement_Pointer =
                i == 0 ? Any_Int16() : static_cast<int16_t>(1 + Pick(steps) - i);
            r.Sub_Operation.Sub_Base_Index = Bases(d);
            r.Group = static_cast<int16_t>(Pick(40));
            r.Hide_DraftMode = Pick(2) == 1;
            r.Selected = Pick(2) == 1;
        }
    }
};

// Floats compared by their bits, so that -0 and 0 differ.
::testing::AssertionResult Same_Float(float a, float b) {
    // 0 and -0 are equal under == but differ in the sign bit, which this comparison sees.
    if (std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " != " << b;
}

// Checks each axis on its own, so that a failure names the step, the point and the axis.
void Expect_Same_Point(const Coordinates_Type& a, const Coordinates_Type& b, const std::string& where) {
    EXPECT_TRUE(Same_Float(a.X, b.X)) << where << ".X";
    EXPECT_TRUE(Same_Float(a.Y, b.Y)) << where << ".Y";
}

// Everything the backup holds of d is in the job read, the selection cleared.
void Expect_Job_Read_Back(const Definition& d, const BackUp_Job& job) {
    // These two must stop the helper on failure, because the loop over the steps indexes Records
    // up to the counter. ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(job.Laser_Data_Counter, d.Laser_Data_Counter);
    ASSERT_EQ(job.Records.size(), static_cast<std::size_t>(d.Laser_Data_Counter) + 1);
    EXPECT_EQ(job.BasicLineX_Counter, d.BasicLineX_Counter);
    EXPECT_EQ(job.BasicLineY_Counter, d.BasicLineY_Counter);
    for (int k = 0; k <= Max_BasicLine; ++k) {
        const auto K = static_cast<std::size_t>(k);
        // Positions 0 and 1 are in every backup whatever the counter says; higher ones only up to
        // the counter of their own axis. With counters X = 2 and Y = 3, X is compared for 0..2 and
        // Y for 0..3.
        if (k <= 1 || k <= d.BasicLineX_Counter) {
            EXPECT_TRUE(Same_Float(job.BasicLine_mm[K].X, d.BasicLine_mm[K].X)) << "line X " << k;
        }
        if (k <= 1 || k <= d.BasicLineY_Counter) {
            EXPECT_TRUE(Same_Float(job.BasicLine_mm[K].Y, d.BasicLine_mm[K].Y)) << "line Y " << k;
        }
        if (k >= 2 && k <= d.BasicLineX_Counter) {
            EXPECT_EQ(job.BasicLine_Attribute[K].X, d.BasicLine_Attribute[K].X) << "mark X " << k;
        }
        if (k >= 2 && k <= d.BasicLineY_Counter) {
            EXPECT_EQ(job.BasicLine_Attribute[K].Y, d.BasicLine_Attribute[K].Y) << "mark Y " << k;
        }
    }
    // The reader works the group counter out from the steps, so it is worked out here again.
    // Record 0 is left out because it belongs to no group.
    int16_t highest_group = 0;
    for (int i = 0; i <= d.Laser_Data_Counter; ++i) {
        const Laser_Data_Type& want = d.Laser_Data[static_cast<std::size_t>(i)];
        const Laser_Data_Type& got = job.Records[static_cast<std::size_t>(i)];
        const std::string at = "step " + std::to_string(i) + " ";
        // The backup does not keep the selection, so the expected record is the original with
        // Selected cleared.
        Laser_Data_Type unselected = want;
        unselected.Selected = false;
        EXPECT_EQ(got, unselected) << at;
        // The record comparison above cannot be relied on to tell -0 from 0, so the floats are
        // compared once more by their bits.
        Expect_Same_Point(got.Start_mm, want.Start_mm, at + "Start_mm");
        Expect_Same_Point(got.End_mm, want.End_mm, at + "End_mm");
        Expect_Same_Point(got.Center_mm, want.Center_mm, at + "Center_mm");
        EXPECT_TRUE(Same_Float(got.Radius_mm, want.Radius_mm)) << at << "Radius_mm";
        if (i >= 1) highest_group = std::max(highest_group, want.Group);
    }
    EXPECT_EQ(job.Group_Counter, highest_group);
    // All pointers of a job given to this helper lead inside the job, so the reader had no step to
    // detach from its group.
    EXPECT_EQ(job.Steps_Made_Stand_Alone, 0);
}

// Gives each test its own Definition, kept on the heap because it holds the records of a full job.
struct Job_Fixture : ::testing::Test {
    std::unique_ptr<Definition> D = std::make_unique<Definition>();
    Definition& d() { return *D; }
};

// Undoes Join. Each line, the last one too, must end in \r\n, as Make_BackUp_Text writes it.
std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// Ends each line with \r\n, the last one included. No lines at all give an empty text, which the
// EmptyFile case uses.
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// ---- Exactness ---------------------------------------------------------------------------

using Backup_Round_Trip = Job_Fixture;

TEST_F(Backup_Round_Trip, EveryFieldOfRandomJobsReadsBackExactly) {
    // The same Definition serves all seeds. After the full job of seed 2 the shorter jobs leave
    // old records behind their last step, so a writer running past the counter would show up as
    // surplus records.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random_Job random{std::mt19937(seed)};
        // An empty job, a full one, and jobs of up to 200 steps.
        const int16_t steps = seed == 1   ? int16_t{0}
                              : seed == 2 ? int16_t{Max_Laser_Data}
                                          : static_cast<int16_t>(random.Pick(200));
        random.Fill(d(), steps);
        // Rules out a refusal by the writer's own check first, so that a later failure points to
        // the writing or the reading.
        ASSERT_FALSE(Check_BackUp_Can_Be_Written(d()));
        const BackUp_Read_Result result = Read_BackUp_Text(Make_BackUp_Text(d()));
        // The message is evaluated only when the assertion fails, which is when there is a Fault
        // to dereference.
        ASSERT_TRUE(result.Ok()) << result.Fault->Line << " " << result.Fault->Description;
        Expect_Job_Read_Back(d(), result.Job);
    }
}

TEST_F(Backup_Round_Trip, GeneratedJobsOfEveryStepKindReadBackExactly) {
    testing::Test_Env env;
    testing::Prepare_Code_Tables(env.d());
    // Random fields seldom fit together, so jobs from the generator add records whose fields do: a
    // single step, a middling job and a large one.
    for (int16_t steps : {int16_t{1}, int16_t{57}, int16_t{3000}}) {
        testing::Generate_Job(env.d(), env.S, steps, 7);
        const BackUp_Read_Result result = Read_BackUp_Text(Make_BackUp_Text(env.d()));
        ASSERT_TRUE(result.Ok()) << result.Fault->Description;
        Expect_Job_Read_Back(env.d(), result.Job);
    }
}

TEST(Backup_Float_Text, IsTheShortestTextThatReadsBack) {
    // The sign of zero has to survive in the text, as the round trip compares bits.
    EXPECT_EQ(BackUp_Float_Text(-0.0f), "-0");
    EXPECT_EQ(BackUp_Float_Text(12.5f), "12.5");
    // The float nearest to 0.1 is not exactly 0.1, but these three characters already read back to
    // the same bits, so no further digits are written.
    EXPECT_EQ(BackUp_Float_Text(0.1f), "0.1");
    EXPECT_EQ(BackUp_Float_Text(1234567.0f), "1234567");
    // The exponent form is taken here because it is shorter than 21 plain digits.
    EXPECT_EQ(BackUp_Float_Text(1e20f), "1e+20");
}

// ---- The file's layout ---------------------------------------------------------------------

TEST_F(Job_Fixture, OriginAndCentreLinesOnlyWriteSixHeadLinesThenTheRecords) {
    d().BasicLineX_Counter = 1;
    d().BasicLineY_Counter = 1;
    d().BasicLine_mm[0] = {0.0f, 0.0f};
    d().BasicLine_mm[1] = {150.5f, -20.25f};
    d().Laser_Data_Counter = 1;
    d().Laser_Data[1].CodeDirectStrings = "G01X10.Y5.;";
    d().Laser_Data[1].Operation = Op_Straight_Cut;
    d().Laser_Data[1].Selected = true;
    const std::string text = Make_BackUp_Text(d());
    const std::string head = "0\r\n0\r\n150.5\r\n-20.25\r\n1\r\n1\r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    // Two records of 44 lines each after the six head lines.
    const std::vector<std::string> lines = Lines_Of(text);
    ASSERT_EQ(lines.size(), 6u + 2 * 44);
    // Six head lines and the 44 lines of record 0 come first, so index 50 is field 0 of step 1,
    // index 51 its code text without added quotes, and index 54 its Operation.
    EXPECT_EQ(lines[50], "False");
    EXPECT_EQ(lines[51], "G01X10.Y5.;");
    EXPECT_EQ(lines[54], "1");
    // The selection is never written.
    EXPECT_EQ(lines.back(), "False");
}

TEST_F(Job_Fixture, AuxiliaryLinesCarryTheirDrawnMark) {
    d().BasicLineX_Counter = 2;
    d().BasicLineY_Counter = 3;
    d().BasicLine_mm[2] = {10.0f, 20.0f};
    // The X value 99 lies beyond the X counter of 2 and must not appear in the text; only the Y
    // value 30 of this line does.
    d().BasicLine_mm[3] = {99.0f, 30.0f};
    d().BasicLine_Attribute[2] = {true, false};
    d().BasicLine_Attribute[3] = {true, true};
    const std::string text = Make_BackUp_Text(d());
    // Each counter is followed by its own auxiliary lines, each a position and then its mark: X
    // has one (10, True), Y has two (20, False and 30, True).
    const std::string head = "0\r\n0\r\n0\r\n0\r\n2\r\n10\r\nTrue\r\n3\r\n20\r\nFalse\r\n30\r\nTrue\r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
}

TEST_F(Job_Fixture, ATextHoldingALineBreakCannotBeWritten) {
    d().Laser_Data_Counter = 2;
    // A break inside a text would become an extra line and shift every field after it, so the
    // check has to name the step and the field instead of letting it be written.
    d().Laser_Data[2].ReferenceDirectStrings = "one\r\ntwo";
    const auto refusal = Check_BackUp_Can_Be_Written(d());
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Step, 2);
    EXPECT_EQ(refusal->Field, "ReferenceDirectStrings");
}

// ---- Faults ------------------------------------------------------------------------------------

// A small valid backup as lines, to be broken in one place per case.
std::vector<std::string> Valid_Lines() {
    auto d = std::make_unique<Definition>();
    d->BasicLineX_Counter = 2;
    d->BasicLineY_Counter = 1;
    d->Laser_Data_Counter = 2;
    for (int i = 1; i <= 2; ++i) d->Laser_Data[static_cast<std::size_t>(i)].Operation = Op_Straight_Cut;
    return Lines_Of(Make_BackUp_Text(*d));
}

// Lines of the valid backup: 1-4 positions, 5 the X counter, 6-7 the
// auxiliary X line and its mark, 8 the Y counter, then records 0, 1 and 2
// of 44 lines each from line 9.
constexpr int Record_Line(int record, int field) { return 9 + record * 44 + field; }

// One way to damage the valid backup and the fault expected for it. Line counts from 1, like
// Record_Line, whereas Break indexes the vector from 0 and so subtracts 1: Record_Line(1, 8) is 9
// + 44 + 8 = 61, held in l[60].
struct Fault_Case {
    const char* Name;
    std::function<void(std::vector<std::string>&)> Break;
    int32_t Line;
    const char* Description_Part;
};

class Backup_Faults : public ::testing::TestWithParam<Fault_Case> {};

TEST_P(Backup_Faults, RefuseTheWholeBackupNamingTheLine) {
    // Shows that the undamaged text is accepted, so the fault found below can only come from
    // Break.
    ASSERT_TRUE(Read_BackUp_Text(Join(Valid_Lines())).Ok());
    std::vector<std::string> lines = Valid_Lines();
    GetParam().Break(lines);
    const BackUp_Read_Result result = Read_BackUp_Text(Join(lines));
    // Must stop the test here, as the next lines dereference Fault.
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Fault->Line, GetParam().Line);
    EXPECT_NE(result.Fault->Description.find(GetParam().Description_Part), std::string::npos)
        << result.Fault->Description;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Backup_Faults,
    ::testing::Values(
        Fault_Case{"EndsInTheMiddleOfARecord", [](auto& l) { l.resize(Record_Line(2, 20) - 1); }, Record_Line(2, 20),
                   "途中で終わっている"},
        Fault_Case{"EndsAfterTheHead", [](auto& l) { l.resize(8); }, 9, "途中で終わっている"},
        Fault_Case{"TextWhereANumberBelongs", [](auto& l) { l[Record_Line(1, 8) - 1] = "X10"; }, Record_Line(1, 8),
                   "Start_mm.Xが数値"},
        Fault_Case{"IntegerOutOfRange", [](auto& l) { l[Record_Line(1, 25) - 1] = "40000"; }, Record_Line(1, 25),
                   "ForwardingSpeedが整数値"},
        Fault_Case{"DecimalWhereAnIntegerBelongs", [](auto& l) { l[Record_Line(2, 41) - 1] = "1.5"; },
                   Record_Line(2, 41), "Group"},
        Fault_Case{"NotABoolean", [](auto& l) { l[Record_Line(1, 0) - 1] = "Yes"; }, Record_Line(1, 0),
                   "CodeDirectInputが論理型"},
        Fault_Case{"OperationOutsideTheNine", [](auto& l) { l[Record_Line(1, 4) - 1] = "9"; }, Record_Line(1, 4),
                   "Operationが正しく"},
        Fault_Case{"SubOperationNegative", [](auto& l) { l[Record_Line(2, 26) - 1] = "-1"; }, Record_Line(2, 26),
                   "Sub_Operation_Code"},
        Fault_Case{"ReferenceLineTheJobLacks", [](auto& l) { l[Record_Line(1, 16) - 1] = "2"; }, Record_Line(1, 16),
                   "Base_Index.Base.Y"},
        Fault_Case{"XCounterAbove128", [](auto& l) { l[4] = "129"; }, 5, "(X)の数"},
        Fault_Case{"YCounterZero", [](auto& l) { l[7] = "0"; }, 8, "(Y)の数"},
        Fault_Case{"NotAFiniteNumber", [](auto& l) { l[0] = "inf"; }, 1, "加工原点(X)"},
        Fault_Case{"BlankLineAtTheEnd", [](auto& l) { l.push_back(""); }, Record_Line(3, 0), "CodeDirectInput"},
        Fault_Case{"TextThatIsNotUtf8", [](auto& l) { l[Record_Line(2, 1) - 1] = "\xff\xfe"; }, Record_Line(2, 1),
                   "CodeDirectStrings"},
        Fault_Case{"EmptyFile", [](auto& l) { l.clear(); }, 1, "途中で終わっている"},
        // Values a job file cannot carry: the job read would refuse every save.
        Fault_Case{"StartXBeyondAJobFile", [](auto& l) { l[Record_Line(1, 8) - 1] = "40000"; }, Record_Line(1, 8),
                   "Start_mm.Xの値(40000)が保存できる範囲(-32768～32767)の外にある"},
        Fault_Case{"EndYFarBelow", [](auto& l) { l[Record_Line(2, 11) - 1] = "-1e30"; }, Record_Line(2, 11),
                   "End_mm.Yの値(-1e30)が保存できる範囲"},
        Fault_Case{"RadiusNearTheFloatsEnd", [](auto& l) { l[Record_Line(1, 14) - 1] = " 3e38 "; },
                   Record_Line(1, 14), "Radius_mmの値(3e38)が保存できる範囲"},
        Fault_Case{"CentreJustBeyond", [](auto& l) { l[Record_Line(2, 12) - 1] = "32767.5"; }, Record_Line(2, 12),
                   "Center_mm.Xの値(32767.5)"},
        Fault_Case{"NegativeFeedSpeed", [](auto& l) { l[Record_Line(1, 25) - 1] = "-7"; }, Record_Line(1, 25),
                   "ForwardingSpeedが正しく保存されていない(-7)"},
        Fault_Case{"ReferenceLineFarAway", [](auto& l) { l[5] = "1e30"; }, 6, "補助線(X)1の値(1e30)が保存できる範囲"},
        Fault_Case{"CentreLineFarAway", [](auto& l) { l[3] = "-40000"; }, 4, "中心線(Y)の値(-40000)"}),
    [](const ::testing::TestParamInfo<Fault_Case>& info) { return info.param.Name; });

TEST(Backup_Reader, MoreThan3001RecordsIsAFault) {
    auto d = std::make_unique<Definition>();
    // The fullest job allowed: 3000 steps and record 0 make 3001 records, which must still be
    // accepted.
    d->Laser_Data_Counter = Max_Laser_Data;
    std::vector<std::string> lines = Lines_Of(Make_BackUp_Text(*d));
    ASSERT_TRUE(Read_BackUp_Text(Join(lines)).Ok());
    // One record more, a copy of the last.
    for (int k = 0; k < 44; ++k) lines.push_back(lines[lines.size() - 44]);
    const BackUp_Read_Result result = Read_BackUp_Text(Join(lines));
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Fault->Line, static_cast<int32_t>(6 + 3001 * 44 + 1));
    EXPECT_NE(result.Fault->Description.find("多すぎる"), std::string::npos);
}

// ---- Reading ------------------------------------------------------------------------------------

TEST(Backup_Reader, ReadsTextsWholeAndNumbersWithBlanksAround) {
    std::vector<std::string> lines = Valid_Lines();
    // Quotes, commas and outer blanks belong to a text and must come back unchanged, while blanks
    // and tabs around a number or a Boolean are ignored.
    lines[Record_Line(1, 1) - 1] = "\"G04X0.5\",M08";
    lines[Record_Line(1, 3) - 1] = "  a, \"b\"  ";
    lines[Record_Line(1, 8) - 1] = "  12.5\t";
    lines[Record_Line(1, 25) - 1] = " 500 ";
    lines[Record_Line(1, 42) - 1] = " True ";
    const BackUp_Read_Result result = Read_BackUp_Text(Join(lines));
    ASSERT_TRUE(result.Ok()) << result.Fault->Description;
    const Laser_Data_Type& r = result.Job.Records[1];
    EXPECT_EQ(r.CodeDirectStrings, "\"G04X0.5\",M08");
    EXPECT_EQ(r.ReferenceDirectStrings, "  a, \"b\"  ");
    EXPECT_EQ(r.Start_mm.X, 12.5f);
    EXPECT_EQ(r.ForwardingSpeed, 500);
    EXPECT_TRUE(r.Hide_DraftMode);
}

TEST(Backup_Reader, TakesLineFeedsAloneAndAMissingLastLineEnd) {
    std::string text = Join(Valid_Lines());
    std::string lf_only;
    for (char c : text)
        if (c != '\r') lf_only += c;
    // Takes off the last line feed, so the final field is ended by the end of the text alone.
    lf_only.pop_back();
    const BackUp_Read_Result result = Read_BackUp_Text(lf_only);
    ASSERT_TRUE(result.Ok()) << result.Fault->Description;
    EXPECT_EQ(result.Job.Laser_Data_Counter, 2);
}

TEST(Backup_Reader, SelectionIsNeverRead) {
    std::vector<std::string> lines = Valid_Lines();
    // Field 43 is the last of a record. Its line must still be there for the count of 44, but its
    // value has no effect.
    lines[Record_Line(2, 43) - 1] = "True";
    const BackUp_Read_Result result = Read_BackUp_Text(Join(lines));
    ASSERT_TRUE(result.Ok());
    EXPECT_FALSE(result.Job.Records[2].Selected);
}

TEST(Backup_Reader, AGroupPointerLeadingOutsideTheJobMakesThatStepStandAlone) {
    std::vector<std::string> lines = Valid_Lines();
    // Step 1: group 4 of a circle, defined by step 1 + 5 (past the last).
    lines[Record_Line(1, 26) - 1] = "2";
    lines[Record_Line(1, 27) - 1] = "1";
    lines[Record_Line(1, 30) - 1] = "5";
    lines[Record_Line(1, 41) - 1] = "4";
    // Step 2: group 7, defined by step 1.
    lines[Record_Line(2, 30) - 1] = "-1";
    lines[Record_Line(2, 41) - 1] = "7";
    // Record 0 is the processing origin; its pointer is not a group's.
    lines[Record_Line(0, 30) - 1] = "-300";
    // Step 1 points to 1 + 5 = 6, beyond the last step 2, and is detached. Step 2 points to 2 - 1
    // = 1 and stays in its group, even though step 1 has left its own.
    const BackUp_Read_Result result = Read_BackUp_Text(Join(lines));
    ASSERT_TRUE(result.Ok()) << result.Fault->Description;
    const Laser_Data_Type& alone = result.Job.Records[1];
    EXPECT_EQ(alone.Group, 0);
    EXPECT_EQ(alone.Sub_Operation.Displacement_Pointer, 0);
    // The text gave the sub operation as 2 and its first option as 1. A detached step gets its own
    // operation and option there instead.
    EXPECT_EQ(alone.Sub_Operation.Sub_Operation_Code, alone.Operation);
    EXPECT_EQ(alone.Sub_Operation.Sub_Option_Code, alone.Option);
    EXPECT_EQ(result.Job.Records[2].Group, 7);
    EXPECT_EQ(result.Job.Records[2].Sub_Operation.Displacement_Pointer, -1);
    EXPECT_EQ(result.Job.Records[0].Sub_Operation.Displacement_Pointer, -300);
    EXPECT_EQ(result.Job.Steps_Made_Stand_Alone, 1);
    EXPECT_EQ(result.Job.First_Step_Made_Stand_Alone, 1);
    // Taken after step 1 lost its group 4, so only the 7 of step 2 counts.
    EXPECT_EQ(result.Job.Group_Counter, 7);
}

}  // namespace
}  // namespace marvok
