// The editor's own NC programs, in every numbering setting and with an
// absolute or an incremental start text, or one holding the program's
// number: read as a new job they give the steps they were written from (the
// start and end texts as typed steps around them, the beam lines the
// builder writes again taken off), and read and saved again and again they
// are written the same each time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/geometry/arc_geometry.h"
#include "common/numbers/number_texts.h"
#include "engine/nc/nc_jump_targets.h"
#include "engine/nc/nc_program_builder.h"
#include "engine/nc_test_env.h"
#include "files/nc_program_reader.h"
#include "support/beam_code_tables.h"
#include "support/cut_check.h"
#include "support/job_generator.h"
#include "support/nc_replayer.h"
#include "support/program_lines.h"

namespace marvok {
namespace {

using testing::Circle_Step;
using testing::NC_Env;
using testing::Step;

struct Numbering {
    const char* name;
    bool numbered, references_numbered, skipped_numbered;
};

void PrintTo(const Numbering& n, std::ostream* os) { *os << n.name; }

struct Start_Text {
    const char* name;
    const char* text;
};

struct Own_Case {
    Numbering numbering;
    const char* start_text;
    const char* start_name;
};

void PrintTo(const Own_Case& c, std::ostream* os) { *os << c.numbering.name << "_" << c.start_name; }

Laser_Data_Type Typed_At(std::string code, Coordinates_Type at) {
    Laser_Data_Type r = testing::Typed_Code(std::move(code));
    r.Start_mm = r.End_mm = at;
    return r;
}

Laser_Data_Type Reference_At(std::string text, Coordinates_Type at) {
    Laser_Data_Type r = testing::Reference_Text(std::move(text));
    r.Start_mm = r.End_mm = at;
    return r;
}

// A job with what the builder treats apart: comments and skippable blocks
// holding moves, a typed rapid before a circle cut, a dwell under an arc,
// typed code the builder puts a beam code into, and steps with a fourth
// decimal, which an incremental program must not let drift.
std::vector<Laser_Data_Type> Job_Steps(Definition& d, Services& s, bool incremental) {
    Laser_Data_Type arc = Step(Op_Arc_CCW, {40.0004f, 10}, {50, 20}, {{0, 0, -1}}, 500);
    arc.Radius_mm = 10;
    EXPECT_TRUE(Comput_Arc_Center(d, s, arc.Operation, 0, arc.Start_mm, arc.End_mm, arc.Center_mm, arc.Radius_mm));
    // Typed code whose cut the builder turns the beam on for inside it.
    Laser_Data_Type moving_typed = Typed_At(incremental ? "M08G01X5.Y0." : "M08G01X70.Y20.", {70, 20});
    moving_typed.Start_mm = {65, 20};
    return {
        Step(Op_Straight_Move, {0, 0}, {10, 10}),
        Reference_At("CUT A", {10, 10}),
        Step(Op_Straight_Cut, {10, 10}, {40.0004f, 10}, {{1, 2, 0}}, 800),
        arc,
        Typed_At("G04X1.5", {50, 20}),
        Reference_At("/G00X5.Y5.", {50, 20}),
        Step(Op_Straight_Move, {50, 20}, {60.0006f, 20}, {{0, -1, -1}}),
        Typed_At("G0;", {60.0006f, 20}),
        Circle_Step(Op_Circle_Cut, {60.0006f, 20}, {60.0006f, 20}, 3, {{1, 0, -1}}, 300),
        Reference_At("/G01X5.Y5.", {60.0006f, 20}),
        Circle_Step(Op_Circle, {60.0006f, 20}, {65.0006f, 20}, 5, {{0, 3, 1}}, 400),
        Step(Op_Straight_Move, {60.0006f, 20}, {65, 20}),
        moving_typed,
        Step(Op_Straight_Cut, {70, 20}, {70, 30.0004f}, {{-1, -1, 0}}),
    };
}

class Own_Program : public ::testing::TestWithParam<Own_Case> {
protected:
    Definition& d() { return env_.d(); }
    std::string Write(const std::vector<Laser_Data_Type>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) d().Laser_Data[i + 1] = steps[i];
        d().Laser_Data_Counter = static_cast<int16_t>(steps.size());
        const NC_Program program = Build_NC_Program(d(), env_.S);
        EXPECT_TRUE(program.Converted);
        return program.Text;
    }
    std::vector<Laser_Data_Type> Read(const std::string& program) {
        const NC_File_Read_Result read = Read_NC_Program_Bytes(d(), env_.S, program);
        EXPECT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
        return read.Records;
    }
    NC_Env env_;
};

TEST_P(Own_Program, ReadsBackToItsStepsAndIsWrittenTheSameEveryTime) {
    const Own_Case& c = GetParam();
    d().WriteSequenceNo = c.numbering.numbered;
    d().AddSequenceNoToReferenceBlock = c.numbering.references_numbered;
    d().AddSequenceNoToBlockDelete = c.numbering.skipped_numbered;
    d().Process_Start = c.start_text;
    const std::vector<Laser_Data_Type> job =
        Job_Steps(d(), env_.S, std::string(c.start_text).find("G91") != std::string::npos);
    const std::string written = Write(job);

    // Read as a new job: the start text's lines, the job's steps, the beam
    // off before the end text (which the builder would write after it), and
    // the end text's lines.
    std::vector<std::string> start_lines, end_lines;
    {
        std::string text = d().Process_Start, line;
        while (PullOut_TopOneLine(text, line)) start_lines.push_back(line);
        text = d().Process_End;
        while (PullOut_TopOneLine(text, line)) end_lines.push_back(line);
    }
    std::vector<Laser_Data_Type> read = Read(written);
    ASSERT_EQ(read.size(), start_lines.size() + job.size() + 1 + end_lines.size()) << written;
    for (std::size_t k = 0; k < start_lines.size(); ++k) {
        EXPECT_TRUE(read[k].CodeDirectInput);
        EXPECT_EQ(read[k].CodeDirectStrings, start_lines[k]);
    }
    for (std::size_t k = 0; k < job.size(); ++k) {
        const Laser_Data_Type& was = job[k];
        const Laser_Data_Type& is = read[start_lines.size() + k];
        SCOPED_TRACE("step " + std::to_string(k + 1) + "\n" + written);
        EXPECT_EQ(is.CodeDirectInput, was.CodeDirectInput);
        EXPECT_EQ(is.ReferenceDirectInput, was.ReferenceDirectInput);
        // A typed block keeps its text, but for the ";" that ends it.
        if (was.CodeDirectInput) {
            auto text = [](std::string t) { return t.back() == ';' ? t.substr(0, t.size() - 1) : t; };
            EXPECT_EQ(text(is.CodeDirectStrings), text(was.CodeDirectStrings));
        }
        if (!was.CodeDirectInput && !was.ReferenceDirectInput) {
            EXPECT_EQ(is.Operation, was.Operation);
            EXPECT_EQ(is.Option, was.Option);
            EXPECT_EQ(is.ForwardingSpeed, was.ForwardingSpeed);
            EXPECT_NEAR(is.Center_mm.X, was.Center_mm.X, 0.001);
            EXPECT_NEAR(is.Center_mm.Y, was.Center_mm.Y, 0.001);
        }
        // A dwell names no point and no figure.
        if (was.CodeDirectStrings == "G04X1.5") {
            EXPECT_EQ(is.Operation, Op_Code_Direct);
        }
        // A fourth decimal is rounded off once.
        EXPECT_NEAR(is.Start_mm.X, was.Start_mm.X, 0.0005);
        EXPECT_NEAR(is.Start_mm.Y, was.Start_mm.Y, 0.0005);
        EXPECT_NEAR(is.End_mm.X, was.End_mm.X, 0.0005);
        EXPECT_NEAR(is.End_mm.Y, was.End_mm.Y, 0.0005);
    }
    EXPECT_EQ(read[start_lines.size() + job.size()].CodeDirectStrings, d().BeamOFF_NC_Code);

    // Saved as a job read from a program is (without the texts it holds as
    // steps), read and saved again and again: the same program each time.
    d().Process_Start_Write_at_nc = d().Process_End_Write_at_nc = false;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string again = Write(read);
        ASSERT_EQ(again, written);
        const std::vector<Laser_Data_Type> read_again = Read(again);
        ASSERT_EQ(read_again.size(), read.size());
        for (std::size_t k = 0; k < read.size(); ++k) EXPECT_EQ(read_again[k], read[k]) << "step " << k + 1;
        read = read_again;
    }

    // The machine cuts the job as drawn: every step's end within a
    // rounding of a thousandth, an incremental start text included.
    testing::NC_Replayer machine;
    const std::vector<std::string> lines = testing::Program_Lines(written);
    auto beam_line = [this](std::string line) {
        if (!line.empty() && line[0] == 'N') line.erase(0, line.find_first_not_of("N0123456789"));
        return line == d().BeamON_NC_Code || line == d().BeamOFF_NC_Code;
    };
    std::size_t k = start_lines.size();
    for (std::size_t i = 0; i < k; ++i) machine.Block(lines[i]);
    for (std::size_t i = 0; i < job.size(); ++i) {
        if (beam_line(lines[k])) machine.Block(lines[k++]);
        const testing::Replayed_Block block = machine.Block(lines[k++]);
        if (job[i].ReferenceDirectInput) continue;
        EXPECT_NEAR(block.End.X_mm(), job[i].End_mm.X, 0.0005) << lines[k - 1];
        EXPECT_NEAR(block.End.Y_mm(), job[i].End_mm.Y, 0.0005) << lines[k - 1];
    }
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

const Numbering Numberings[] = {
    {"unnumbered", false, false, false},
    {"numbered", true, false, false},
    {"numbered_with_skipped_blocks", true, false, true},
    {"numbered_with_comments", true, true, true},
};
const Start_Text Start_Texts[] = {
    {"g90", "M66;\r\nG90;\r\nF500;\r\nG92X0.Y0.Z0.;"},
    {"g91", "M66;\r\nG91;\r\nF500;\r\nG92X0.Y0.Z0.;"},
    // The program's number after a line that only sets the machine up: the
    // program follows it.
    {"g90_program_number", "M66;\r\nO0001(PART);\r\nG90;\r\nF500;\r\nG92X0.Y0.Z0.;"},
    {"g91_program_number", "M66;\r\nO0001(PART);\r\nG91;\r\nF500;\r\nG92X0.Y0.Z0.;"},
};

std::vector<Own_Case> Own_Cases() {
    std::vector<Own_Case> cases;
    for (const Numbering& n : Numberings)
        for (const Start_Text& start : Start_Texts) cases.push_back({n, start.text, start.name});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Settings, Own_Program, ::testing::ValuesIn(Own_Cases()), [](const auto& info) {
    std::ostringstream name;
    PrintTo(info.param, &name);
    return name.str();
});

// Large jobs, drawn as an operator draws one, with the program's number in
// the start text: read as a new job each gives the start text's lines and
// then the job's steps, none of them past the program's end, and saved as it
// stands it is the same program. The program of the larger one has more
// lines than a job holds steps: it reads back only with the beam lines the
// builder wrote taken off.
class Own_Large_Program : public ::testing::TestWithParam<Numbering> {};

TEST_P(Own_Large_Program, ReadsBackToItsStepsAfterTheProgramsNumber) {
    for (const int16_t steps : {2000, 2500}) {
        SCOPED_TRACE(std::to_string(steps) + " steps");
        NC_Env env;
        Definition& d = env.d();
        testing::Prepare_Code_Tables(d);
        testing::Generate_Job(d, env.S, steps, 7);
        d.WriteSequenceNo = GetParam().numbered;
        d.AddSequenceNoToReferenceBlock = GetParam().references_numbered;
        d.AddSequenceNoToBlockDelete = GetParam().skipped_numbered;
        d.Process_Start = "M66;\r\nO0001(PART);\r\nG90;\r\nF500;\r\nG92X0.Y0.Z0.;";
        const std::vector<Laser_Data_Type> job(d.Laser_Data.begin() + 1, d.Laser_Data.begin() + 1 + steps);
        const NC_Program written = Build_NC_Program(d, env.S);
        ASSERT_TRUE(written.Converted);
        if (steps == 2500) {
            ASSERT_GT(testing::Program_Lines(written.Text).size(), static_cast<std::size_t>(Max_Laser_Data));
        }

        const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, written.Text);
        ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
        constexpr std::size_t start_lines = 5;
        ASSERT_GE(read.Records.size(), start_lines + job.size());
        EXPECT_EQ(read.Records[1].CodeDirectStrings, "O0001(PART);");
        for (std::size_t k = 0; k < job.size(); ++k) {
            const Laser_Data_Type& was = job[k];
            const Laser_Data_Type& is = read.Records[start_lines + k];
            SCOPED_TRACE("step " + std::to_string(k + 1));
            ASSERT_EQ(is.CodeDirectInput, was.CodeDirectInput);
            ASSERT_EQ(is.ReferenceDirectInput, was.ReferenceDirectInput);
            if (!was.CodeDirectInput && !was.ReferenceDirectInput) {
                EXPECT_EQ(is.Operation, was.Operation);
            }
            EXPECT_NEAR(is.End_mm.X, was.End_mm.X, 0.0005);
            EXPECT_NEAR(is.End_mm.Y, was.End_mm.Y, 0.0005);
        }

        // Saved as a job read from a program is, and read again: the same.
        d.Process_Start_Write_at_nc = d.Process_End_Write_at_nc = false;
        for (std::size_t k = 0; k < read.Records.size(); ++k) d.Laser_Data[k + 1] = read.Records[k];
        d.Laser_Data_Counter = static_cast<int16_t>(read.Records.size());
        const NC_Program again = Build_NC_Program(d, env.S);
        ASSERT_TRUE(again.Converted);
        EXPECT_EQ(again.Text, written.Text);
        EXPECT_TRUE(env.Messages.Shown.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, Own_Large_Program, ::testing::ValuesIn(Numberings),
                         [](const auto& info) { return std::string(info.param.name); });

// A line of the start or end text that is no plain comment (a comment
// behind a number of its own, a comment with words after it, a nested
// comment, a tape mark with its text, a block with a comment, a block
// written without its ";", any of them behind a number) is written at the
// first save as the step read back of it is written at the next: read and
// saved, and saved again, the program stays the same, under every set of
// beam codes and every numbering, at the start, before the end text's M30
// and after it.
// The line after its sequence number: the whole line where it has none.
std::string_view After_Number(const Definition& d, std::string_view line) {
    const std::string_view digits = Leading_Sequence_Digits(d, line);
    return digits.empty() ? line : line.substr(static_cast<std::size_t>(digits.data() + digits.size() - line.data()));
}

// The program saved first, read back and saved twice more, is written the
// same each time; where `machine` is set, each save lights on every path,
// under both readings of ";", what the first lit.
void Expect_Saved_Again_The_Same(Definition& d, NC_Env& env, const std::string& first, bool machine) {
    std::string saved = first;
    for (int again = 0; again < 2; ++again) {
        const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, saved);
        ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
        const std::string next = env.Save_Job(read.Records);
        EXPECT_EQ(next, saved) << "save " << again + 2;
        if (machine)
            for (const testing::Semicolon_Reading reading :
                 {testing::Semicolon_Reading::Ends_Block, testing::Semicolon_Reading::Begins_Comment})
                for (const std::string& problem : testing::Check_Two_Truths(d, first, next, reading, true))
                    ADD_FAILURE() << "save " << again + 2 << ": " << problem << "\n" << next;
        saved = next;
    }
}

TEST(Own_Text_Lines, AreWrittenAtTheFirstSaveAsTheyAreAtEverySaveAfter) {
    struct Row {
        const char* Line;
        const char* Written;  // the line as every save writes it, unnumbered
    };
    const Row rows[] = {
        {"(PART (NESTED) 1)", "(PART (NESTED)1);"}, {"%(TAPE 1)", "%(TAPE 1);"},
        {"G90(MODE)", "G90(MODE);"},               {"(PART 1)M08", "(PART 1)M08;"},
        {"O1000", "O1000;"},                       {"G90", "G90;"},
        {"M08;(X)", "M08;(X)"},                    {"(PART 1)", "(PART 1);"},
        {"M08 ;", "M08;"},                         {"N10(PART 1)", "N10(PART 1);"},
        {"N10 (PART 1)", "N10(PART 1);"},
        // A number a read drops gives way to the builder's numbering; a
        // tape mark's, a comment's and a skippable line's are kept.
        {"N10G90", "G90;"},                        {"N10(PART (NESTED) 1)", "(PART (NESTED)1);"},
        {"N10G90(MODE)", "G90(MODE);"},            {"N10(PART 1)M08", "(PART 1)M08;"},
        {"n 0010 G90 ;(X)", "G90;(X)"},            {"N10M08", "M08;"},
        {"N10%(TAPE 1)", "N10%(TAPE 1);"},         {"N10%", "N10%;"},
        {"N10/G90", "N10/G90;"},                   {"N10/(PART 1)", "N10/(PART 1);"},
    };
    enum class Place { Start, Before_M30, After_M30 };
    enum class Codes { Calls, M_Words, Torch_Words };
    for (const Codes codes : {Codes::Calls, Codes::M_Words, Codes::Torch_Words}) {
        for (const Numbering& numbering : Numberings) {
            for (const Row& row : rows) {
                for (const Place place : {Place::Start, Place::Before_M30, Place::After_M30}) {
                    SCOPED_TRACE(std::string(row.Line) +
                                 (place == Place::Start        ? " in the start text"
                                  : place == Place::Before_M30 ? " in the end text before M30"
                                                               : " in the end text") +
                                 ", " + numbering.name + ", codes " + std::to_string(static_cast<int>(codes)));
                    NC_Env env;
                    Definition& d = env.d();
                    if (codes != Codes::Calls) {
                        d.MetalBeamON = codes == Codes::M_Words ? "M103" : "M3";
                        d.MetalBeamOFF = codes == Codes::M_Words ? "M104" : "M5";
                        d.UseGCordAndSubProgramNoWithBeamOnOff = false;
                    }
                    Set_NCCode_of_BeamONOFF(d, env.S);
                    d.WriteSequenceNo = numbering.numbered;
                    d.AddSequenceNoToReferenceBlock = numbering.references_numbered;
                    d.AddSequenceNoToBlockDelete = numbering.skipped_numbered;
                    testing::Generate_Job(d, env.S, 5, 7);
                    d.Process_Start_Write_at_nc = d.Process_End_Write_at_nc = true;
                    d.Process_Start = place == Place::Start ? row.Line : "G90;";
                    d.Process_End = place == Place::Start        ? "M30;"
                                    : place == Place::Before_M30 ? std::string(row.Line) + "\r\nM30;"
                                                                 : std::string("M30;\r\n") + row.Line;
                    const NC_Program first = Build_NC_Program(d, env.S);
                    ASSERT_TRUE(first.Text.find("\r\n\r\n") == std::string::npos) << first.Text;
                    ASSERT_TRUE(first.Converted);
                    const std::vector<std::string> lines = testing::Program_Lines(first.Text);
                    ASSERT_GE(lines.size(), 2u);
                    const std::string& line = place == Place::Start        ? lines.front()
                                              : place == Place::Before_M30 ? lines[lines.size() - 2]
                                                                           : lines.back();
                    // No line takes a number before one of its own.
                    for (const std::string& each : lines)
                        EXPECT_TRUE(Leading_Sequence_Digits(d, After_Number(d, each)).empty()) << each;
                    if (!numbering.numbered) {
                        EXPECT_EQ(line, row.Written) << first.Text;
                    } else {
                        // Numbered, the line is the one written unnumbered,
                        // its own number kept where the builder never numbers
                        // such a line (a tape mark's is always its own), or
                        // behind the counter's number in place of its own.
                        const std::string_view own = Leading_Sequence_Digits(d, row.Written);
                        const std::string_view after_own = After_Number(d, row.Written);
                        if (!own.empty() &&
                            (after_own.starts_with('%') || !Numbers_Line_Beginning(d, after_own.substr(0, 1)))) {
                            EXPECT_EQ(line, row.Written) << first.Text;
                        } else {
                            EXPECT_EQ(After_Number(d, line), after_own) << first.Text;
                        }
                    }
                    Expect_Saved_Again_The_Same(d, env, first.Text, false);
                    EXPECT_TRUE(env.Messages.Shown.empty());
                }
            }
        }
    }
}

// A comment or skippable line of a program read, behind a number the
// builder never writes before such a line as it is set, keeps that number:
// it is the operator's. Read and saved, and saved again, the program stays
// the same, the line with its number and the counter giving that number no
// other line. Where the builder numbers such lines itself, the number may
// be its own and is dropped as every other line's, so that the next save
// numbers the lines anew.
TEST(Own_Text_Line_Number, IsKeptWhereTheBuilderNeverNumbersSuchALine) {
    struct Row {
        Numbering Numbers;
        bool Comment_Kept, Skipped_Kept;
    };
    const Row rows[] = {
        {Numberings[0], true, true},
        {Numberings[1], true, true},
        {Numberings[2], true, false},
        {Numberings[3], false, false},
    };
    for (const testing::Beam_Codes codes : testing::All_Beam_Codes) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.Numbers.name) + ", " + testing::Beam_Codes_Name(codes));
            NC_Env env;
            Definition& d = env.d();
            testing::Use_Beam_Codes(d, env.S, codes);
            d.WriteSequenceNo = row.Numbers.numbered;
            d.AddSequenceNoToReferenceBlock = row.Numbers.references_numbered;
            d.AddSequenceNoToBlockDelete = row.Numbers.skipped_numbered;
            const std::string program =
                testing::With_Codes(d, {"G90;", "G92X0.Y0.;", "N3(PART 1);", "G00X10.Y10.;", "{ON}",
                                        "G01X20.Y10.F500;", "X20.Y20.;", "{OFF}", "N0005/G00X0.Y0.;", "M30;"});
            const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, program);
            ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
            // The steps and the lines of the comment and of the skippable
            // move.
            auto step_of = [&read](const char* text) -> const Laser_Data_Type* {
                for (const Laser_Data_Type& step : read.Records)
                    if ((step.CodeDirectInput ? step.CodeDirectStrings : step.ReferenceDirectStrings).find(text) !=
                        std::string::npos)
                        return &step;
                return nullptr;
            };
            const Laser_Data_Type* comment = step_of("(PART 1)");
            const Laser_Data_Type* skipped = step_of("/G00X0.Y0.");
            ASSERT_TRUE(comment && skipped);
            EXPECT_EQ(comment->CodeDirectInput, row.Comment_Kept);
            EXPECT_EQ(comment->ReferenceDirectInput, !row.Comment_Kept);
            EXPECT_EQ(skipped->CodeDirectInput, row.Skipped_Kept);
            const std::string first = env.Save_Job(read.Records);
            const std::vector<std::string> lines = testing::Program_Lines(first);
            auto line_of = [&lines](const char* text) {
                for (std::size_t k = 0; k < lines.size(); ++k)
                    if (lines[k].find(text) != std::string::npos) return k;
                return lines.size();
            };
            const std::size_t comment_line = line_of("(PART 1)"), skipped_line = line_of("/G00X0.Y0.");
            ASSERT_LT(comment_line, lines.size()) << first;
            ASSERT_LT(skipped_line, lines.size()) << first;
            if (row.Comment_Kept) {
                EXPECT_EQ(lines[comment_line], "N3(PART 1);");
            }
            if (row.Skipped_Kept) {
                EXPECT_EQ(lines[skipped_line], "N0005/G00X0.Y0.;");
            }
            // The counter gives no other line a number kept; one dropped is
            // the counter's again.
            for (std::size_t k = 0; k < lines.size(); ++k) {
                const std::string_view number = Significant_Digits(Leading_Sequence_Digits(d, lines[k]));
                if (k != comment_line && row.Comment_Kept) {
                    EXPECT_NE(number, "3") << first;
                }
                if (k != skipped_line && row.Skipped_Kept) {
                    EXPECT_NE(number, "5") << first;
                }
            }
            std::string saved = first;
            for (int again = 0; again < 2; ++again) {
                const NC_File_Read_Result reread = Read_NC_Program_Bytes(d, env.S, saved);
                ASSERT_TRUE(reread.Ok()) << "line " << reread.Line << ": " << reread.Block;
                const std::string next = env.Save_Job(reread.Records);
                EXPECT_EQ(next, saved) << "save " << again + 2;
                saved = next;
            }
            EXPECT_TRUE(env.Messages.Shown.empty());
        }
    }
}

// A number leading a line of the start or end text stays on it where a
// read keeps it (a jump names it, it is a tape mark's, or the builder never
// numbers such a line) and the counter gives it no other line; elsewhere
// the builder's numbering takes its place. No line gets two numbers, and
// read and saved, and saved again, the program stays the same.
TEST(Own_Text_Line_Number, OfAStartOrEndTextLineIsKeptWhereAReadKeepsIt) {
    struct Row {
        const char* Start;
        const char* End;
        const char* Line;  // the line whose number is looked at
        // Whether it keeps its number under each numbering (see Numberings).
        bool Kept[4];
    };
    const Row rows[] = {
        {"G90;\r\nGOTO2;\r\nN2M08;", "M30;", "N2M08;", {true, true, true, true}},
        {"G90;", "GOTO0002;\r\nN0002M09;\r\nM30;", "N0002M09;", {true, true, true, true}},
        {"G90;\r\nN0002%;", "M30;", "N0002%;", {true, true, true, true}},
        {"G90;", "M30;\r\nN2%(TAPE 1)", "N2%(TAPE 1);", {true, true, true, true}},
        {"G90;\r\nN2(PART 1);", "M30;", "N2(PART 1);", {true, true, true, false}},
        {"G90;", "M30;\r\nN2/M08;", "N2/M08;", {true, true, false, false}},
        {"G90;\r\nN2G91;", "M30;", "N2G91;", {false, false, false, false}},
        {"G90;", "N2(PART (NESTED) 1)\r\nM30;", "N2(PART (NESTED)1);", {false, false, false, false}},
        // A jump back from the end text to the start text: the program loops.
        {"N10G90;", "GOTO10;\r\nM30;", "N10G90;", {true, true, true, true}},
    };
    for (const testing::Beam_Codes codes : testing::All_Beam_Codes) {
        for (const Row& row : rows) {
            for (std::size_t n = 0; n < std::size(Numberings); ++n) {
                const Numbering& numbering = Numberings[n];
                SCOPED_TRACE(std::string(row.Line) + ", " + numbering.name + ", " + testing::Beam_Codes_Name(codes));
                NC_Env env;
                Definition& d = env.d();
                testing::Use_Beam_Codes(d, env.S, codes);
                d.WriteSequenceNo = numbering.numbered;
                d.AddSequenceNoToReferenceBlock = numbering.references_numbered;
                d.AddSequenceNoToBlockDelete = numbering.skipped_numbered;
                testing::Generate_Job(d, env.S, 5, 7);
                d.Process_Start_Write_at_nc = d.Process_End_Write_at_nc = true;
                d.Process_Start = row.Start;
                d.Process_End = row.End;
                const NC_Program first = Build_NC_Program(d, env.S);
                ASSERT_TRUE(first.Converted);
                const std::vector<std::string> lines = testing::Program_Lines(first.Text);
                const std::string body(After_Number(d, row.Line));
                std::size_t at = lines.size();
                for (std::size_t k = 0; k < lines.size(); ++k)
                    if (lines[k].ends_with(body)) at = k;
                ASSERT_LT(at, lines.size()) << first.Text;
                if (row.Kept[n]) {
                    EXPECT_EQ(lines[at], row.Line) << first.Text;
                } else {
                    // The line as the builder numbers such a line: behind the
                    // counter's number, or none.
                    const std::string_view digits = Leading_Sequence_Digits(d, lines[at]);
                    EXPECT_EQ(!digits.empty(), Numbers_Line_Beginning(d, std::string_view(body).substr(0, 1)));
                    EXPECT_EQ(lines[at].size() - body.size(),
                              digits.empty() ? 0 : static_cast<std::size_t>(digits.data() + digits.size() -
                                                                            lines[at].data()))
                        << first.Text;
                }
                // One number a line, and none given twice.
                std::vector<std::string> numbers;
                for (const std::string& line : lines) {
                    const std::string_view digits = Leading_Sequence_Digits(d, line);
                    if (digits.empty()) continue;
                    EXPECT_TRUE(Leading_Sequence_Digits(d, After_Number(d, line)).empty()) << line;
                    numbers.emplace_back(Significant_Digits(digits));
                }
                std::sort(numbers.begin(), numbers.end());
                EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end()) << first.Text;
                // The machine lights on every path what the first save lit,
                // a loop back to the start text taken too.
                Expect_Saved_Again_The_Same(d, env, first.Text, true);
                EXPECT_TRUE(env.Messages.Shown.empty());
            }
        }
    }
}

}  // namespace
}  // namespace marvok
