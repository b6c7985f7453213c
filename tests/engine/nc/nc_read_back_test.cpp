// What the editor writes must read back: NC programs built from jobs that the
// editor itself makes are read again with the NC program file reader, and
// followed block by block by the tests' own small machine (the replayer),
// which shares no code with the editor's reader. Every step must end where
// the machine stands after its block, and every block must read back.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "common/numbers/number_texts.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_text_step.h"
#include "engine/nc/nc_program_builder.h"
#include "files/nc_program_reader.h"
#include "files/shift_jis_text.h"
#include "engine/insert_test_env.h"
#include "support/cut_check.h"
#include "support/job_generator.h"
#include "support/nc_replayer.h"
#include "support/typed_code_job.h"
#include "support/program_lines.h"

namespace marvok {
namespace {

using testing::Insert_Env;
using testing::NC_Env;
using testing::NC_Replayer;
using testing::Replayed_Block;
using testing::Step;
using testing::Typed_Code;


NC_File_Read_Result Read_Back(Definition& d, Services& s, const std::string& program) {
    const auto bytes = Encode_Shift_JIS(program);
    EXPECT_TRUE(bytes.has_value());
    return Read_NC_Program_Bytes(d, s, bytes.value_or(""));
}

std::vector<Replayed_Block> Replay(const std::vector<std::string>& lines) {
    NC_Replayer machine;
    std::vector<Replayed_Block> blocks;
    for (const std::string& line : lines) blocks.push_back(machine.Block(line));
    return blocks;
}

bool Is_Beam_Line(const Definition& d, const std::string& line) {
    return line == d.BeamON_NC_Code || line == d.BeamOFF_NC_Code;
}

void Expect_Near(const Coordinates_Type& a, double x, double y, const std::string& what) {
    EXPECT_NEAR(a.X, x, 0.0005) << what;
    EXPECT_NEAR(a.Y, y, 0.0005) << what;
}

bool Is_Arc(int16_t operation) { return operation == Op_Arc_CCW || operation == Op_Arc_CW; }

// A point within a thousandth of the arc's drawn centre.
void Expect_On_Centre(double x, double y, const Laser_Data_Type& arc, const std::string& what) {
    EXPECT_LE(std::hypot(x - arc.Center_mm.X, y - arc.Center_mm.Y), 0.001)
        << what << " (" << x << ", " << y << "), drawn (" << arc.Center_mm.X << ", " << arc.Center_mm.Y << ")";
}

// The job's NC program, built without the start and end texts: the lines are
// the steps' blocks with the beam lines between them. It is read back with
// the NC program file reader and replayed; each step must read back as it was
// (typed steps as typed) and end where the machine stands after its block.
// An arc must turn, on the machine and read back, about its drawn centre,
// and read back as the same short or long arc.
std::vector<std::string> Expect_Program_Reads_Back_As_The_Job(Definition& d, Services& s) {
    d.Process_Start_Write_at_nc = false;
    d.Process_End_Write_at_nc = false;
    const NC_Program program = Build_NC_Program(d, s);
    EXPECT_TRUE(program.Converted);
    const std::vector<std::string> lines = testing::Program_Lines(program.Text);
    const std::vector<Replayed_Block> machine = Replay(lines);
    const NC_File_Read_Result read = Read_Back(d, s, program.Text);
    EXPECT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
    if (!read.Ok()) return lines;
    // The beam lines the builder wrote are no steps: the program reads back
    // to the job's own steps.
    EXPECT_EQ(read.Records.size(), static_cast<std::size_t>(d.Laser_Data_Counter));
    int step = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (step >= d.Laser_Data_Counter || static_cast<std::size_t>(step) >= read.Records.size()) break;
        const Laser_Data_Type& written = d.Laser_Data[static_cast<std::size_t>(step + 1)];
        if (Is_Beam_Line(d, lines[k]) && !Is_Beam_Code_Step(d, written)) continue;
        const Laser_Data_Type& r = read.Records[static_cast<std::size_t>(step)];
        ++step;
        SCOPED_TRACE("step " + std::to_string(step) + ": " + lines[k]);
        EXPECT_EQ(r.CodeDirectInput, written.CodeDirectInput);
        EXPECT_EQ(r.ReferenceDirectInput, written.ReferenceDirectInput);
        if (!written.CodeDirectInput && !written.ReferenceDirectInput) {
            EXPECT_EQ(r.Operation, written.Operation);
        }
        if (!written.CodeDirectInput && !written.ReferenceDirectInput && Is_Arc(written.Operation)) {
            EXPECT_EQ(r.Option.Option_Code[0], written.Option.Option_Code[0]) << "short or long";
            Expect_On_Centre(r.Center_mm.X, r.Center_mm.Y, written, "the centre read back");
            EXPECT_TRUE(machine[k].Centre_X && machine[k].Centre_Y) << "no centre on the machine";
            if (machine[k].Centre_X && machine[k].Centre_Y)
                Expect_On_Centre(*machine[k].Centre_X, *machine[k].Centre_Y, written, "the machine's centre");
        }
        Expect_Near(written.End_mm, machine[k].End.X_mm(), machine[k].End.Y_mm(), "the step's end");
        Expect_Near(r.End_mm, machine[k].End.X_mm(), machine[k].End.Y_mm(), "the end read back");
    }
    EXPECT_EQ(step, d.Laser_Data_Counter);
    // The machine cuts what the job draws, whichever way it reads a ";".
    for (const auto reading : {testing::Semicolon_Reading::Ends_Block, testing::Semicolon_Reading::Begins_Comment})
        EXPECT_EQ(testing::Check_Cuts(d, program.Text, reading, true), std::vector<std::string>{});
    return lines;
}

bool Holds(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

// ---- Each case through the insert edit, the program builder and the reader ------

struct Read_Back_Case : ::testing::Test {
    Insert_Env env;
    Definition& d = env.d();

    void SetUp() override {
        for (int16_t op = 0; op < Operation_Count; ++op) env.Feed(op, "500");
    }
    void Insert_Straight(int16_t operation, Coordinates_Type from, Coordinates_Type to) {
        env.Enter(operation, from, to);
        if (operation == Op_Straight_Cut) env.Options_Of(operation, {{-1, -1, 0}});
        ASSERT_TRUE(env.Insert());
    }
    // Typed code the operator keeps as typed (declining the conversion when
    // it is offered).
    void Insert_Typed(Coordinates_Type at, const std::string& code, bool offered) {
        env.Enter_Text(Op_Code_Direct, at, code);
        if (offered) env.Messages.Expect("ｺｰﾄﾞ直接入力", Message_Answer::No);
        ASSERT_TRUE(env.Insert());
        ASSERT_TRUE(env.Messages.All_Expected_Shown());
        ASSERT_TRUE(d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Target_Point)].CodeDirectInput);
    }
};

// The program builder puts the beam-on code into a typed block that cuts but
// does not begin with its cutting word; the block still reads, and the arc
// after it starts where the machine stands.
TEST_F(Read_Back_Case, ABeamCodeWrittenIntoTypedCodeReadsBack) {
    Insert_Straight(Op_Straight_Move, {0, 0}, {10, 0});
    Insert_Typed({10, 0}, "F500G01X20Y0", true);
    EXPECT_EQ(d.Laser_Data[2].End_mm, (Coordinates_Type{20, 0}));
    env.Enter(Op_Arc_CCW, {20, 0}, {30, 10}, 10);
    env.Options_Of(Op_Arc_CCW, {{0, 0, -1}});
    ASSERT_TRUE(env.Insert());
    ASSERT_EQ(d.Laser_Data_Counter, 3);

    const std::vector<std::string> lines = Expect_Program_Reads_Back_As_The_Job(d, env.S);
    EXPECT_EQ(lines, (std::vector<std::string>{"G00X10.Y0.;", "F500G22L9100G01X20Y0", "G03X30.Y10.R10.F500;",
                                               "G22L9101"}));
    EXPECT_EQ(env.Messages.Shown.size(), 1u);  // the offer to convert the typed code
}

// A cut typed in the block that ends the program is made with the beam on,
// as it is drawn.
TEST_F(Read_Back_Case, ACutTypedInTheEndingBlockGetsTheBeam) {
    Insert_Straight(Op_Straight_Move, {0, 0}, {10, 10});
    Insert_Typed({10, 10}, "G01X30.Y10.M30", false);
    EXPECT_EQ(d.Laser_Data[2].End_mm, (Coordinates_Type{30, 10}));
    const std::vector<std::string> lines = Expect_Program_Reads_Back_As_The_Job(d, env.S);
    EXPECT_EQ(lines, (std::vector<std::string>{"G00X10.Y10.;", "G22L9100", "G01X30.Y10.M30;"}));
}

// A machine word or a mode word before X and Y: the typed step ends where
// the machine goes, and the cut after it (in either mode) starts there and
// is written from there.
struct Typed_Move {
    const char* name;
    const char* typed_first;  // typed before the move to `at`, or empty
    Coordinates_Type at;
    const char* code;
    Coordinates_Type typed_end, cut_end;
    const char* typed_line;  // as the program holds it, beam code put in
    const char* cut_line;
};

void PrintTo(const Typed_Move& c, std::ostream* out) { *out << c.name; }

struct Typed_Move_Case : Read_Back_Case, ::testing::WithParamInterface<Typed_Move> {};

TEST_P(Typed_Move_Case, TypedCodeEndsWhereItMovesTheTool) {
    const Typed_Move& c = GetParam();
    if (c.typed_first[0] != '\0') Insert_Typed({0, 0}, c.typed_first, false);
    Insert_Straight(Op_Straight_Move, {0, 0}, c.at);
    Insert_Typed(c.at, c.code, false);
    const Laser_Data_Type& typed = d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Target_Point)];
    EXPECT_EQ(typed.Start_mm, c.at);
    EXPECT_EQ(typed.End_mm, c.typed_end);
    const int16_t counter = d.Laser_Data_Counter;
    Insert_Straight(Op_Straight_Cut, c.typed_end, c.cut_end);
    // No joining move: the cut starts where the typed step ends.
    EXPECT_EQ(d.Laser_Data_Counter, counter + 1);
    EXPECT_EQ(d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Counter)].Start_mm, c.typed_end);

    const std::vector<std::string> lines = Expect_Program_Reads_Back_As_The_Job(d, env.S);
    EXPECT_TRUE(Holds(lines, c.typed_line));
    EXPECT_TRUE(Holds(lines, c.cut_line));
    EXPECT_TRUE(env.Messages.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Typed_Move_Case,
    ::testing::Values(Typed_Move{"machine_word_absolute", "", {10, 0}, "M08G01X20Y0", {20, 0}, {30, 10},
                                 "M08G22L9100G01X20Y0", "G01X30.Y10.F500;"},
                      Typed_Move{"machine_word_incremental", "G91", {10, 0}, "M08G01X10Y0", {20, 0}, {30, 10},
                                 "M08G22L9100G01X10Y0", "G01X10.Y10.F500;"},
                      // The cut after it is written as the increment from there.
                      Typed_Move{"mode_word_in_the_block", "", {10, 10}, "G91G01X10.Y0.", {20, 10}, {100, 100},
                                 "G91G22L9100G01X10.Y0.", "G01X80.Y90.F500;"}),
    [](const auto& info) { return std::string(info.param.name); });

// A typed G92 at the origin makes the origin X10. of the program: the cut
// typed after it to (50, 0) is written to X60., where the machine then goes.
TEST_F(Read_Back_Case, ACutAfterATypedG92IsWrittenToWhereTheDrawingShows) {
    Insert_Typed({0, 0}, "G92X10.Y0.", false);
    Insert_Straight(Op_Straight_Cut, {0, 0}, {50, 0});
    ASSERT_EQ(d.Laser_Data_Counter, 2);

    const std::vector<std::string> lines = Expect_Program_Reads_Back_As_The_Job(d, env.S);
    EXPECT_EQ(lines, (std::vector<std::string>{"G92X10.Y0.;", "G22L9100", "G01X60.Y0.F500;", "G22L9101"}));
    EXPECT_TRUE(env.Messages.Shown.empty());
}

// A slanted long hole: its tangent points are rounded to thousandths, so the
// half turn's chord comes out a little longer than its diameter. An R block
// names no centre then: the half turns are written with I and J.
TEST_F(Read_Back_Case, ASlantedLongHoleReadsBack) {
    env.Enter_Long_Hole({100, 100}, {112, 107}, 2, 0, 0, 1);
    ASSERT_TRUE(env.Insert());
    const std::vector<std::string> lines = Expect_Program_Reads_Back_As_The_Job(d, env.S);
    EXPECT_TRUE(Holds(lines, "G03X101.008Y98.272I1.008J-1.728F500;"));
    EXPECT_TRUE(Holds(lines, "G03X110.992Y108.728I-1.008J1.728F500;"));

    // The R block a program written before holds, where the tool stands at
    // the long hole's first point: a half turn about the chord's middle.
    NC_Modal_State state = env.Start();
    bool error = true;
    const Laser_Data_Type arc =
        Convert_for_GCode_into_A_Laser_Data(d, env.S, error, {98.992f, 101.728f}, "G03X101.008Y98.272R2.F500;", state);
    EXPECT_FALSE(error);
    EXPECT_FALSE(arc.CodeDirectInput);
    EXPECT_EQ(arc.Operation, Op_Arc_CCW);
    EXPECT_NEAR(arc.Center_mm.X, 100.0, 0.0005);
    EXPECT_NEAR(arc.Center_mm.Y, 100.0, 0.0005);
    EXPECT_EQ(arc.Radius_mm, 2.0f);
    EXPECT_TRUE(env.Messages.Shown.empty());
}

// Slots at every degree of a half turn, small and large: the ends of their
// half turns are rounded to thousandths, and near half a turn that moves the
// centre an R block names far from the drawn one. Every arc of the program
// must turn about the drawn centre and read back to the same slot; the
// slots hold arcs of both forms, R where it keeps to the slot and I and J
// where it would not.
TEST(Slot_Read_Back, EverySlotArcTurnsAboutTheDrawnCentre) {
    const double pi = std::acos(-1.0);
    const auto thousandths = [](double mm) { return static_cast<float>(std::round(mm * 1000.0) / 1000.0); };
    int with_r = 0, with_i_j = 0;
    for (float radius : {3.0f, 5.0f, 12.5f, 50.0f}) {
        for (int degree = 0; degree < 180; ++degree) {
            SCOPED_TRACE("radius " + std::to_string(radius) + ", " + std::to_string(degree) + " degrees");
            Insert_Env env;
            for (int16_t op = 0; op < Operation_Count; ++op) env.Feed(op, "500");
            const double angle = degree * pi / 180.0;
            const Coordinates_Type centre1{100, 100};
            const Coordinates_Type centre2{thousandths(100.0 + 20.0 * std::cos(angle)),
                                           thousandths(100.0 + 20.0 * std::sin(angle))};
            // Both turns, every starting point and every way of piercing.
            env.Enter_Long_Hole(centre1, centre2, radius, static_cast<int16_t>(degree % 2),
                                static_cast<int16_t>(degree / 2 % 4), static_cast<int16_t>(degree % 3));
            ASSERT_TRUE(env.Insert());
            Definition& d = env.d();
            int arcs = 0;
            for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) {
                const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
                if (!Is_Arc(step.Operation)) continue;
                ++arcs;
                EXPECT_TRUE(step.Center_mm == centre1 || step.Center_mm == centre2) << "step " << i;
            }
            EXPECT_EQ(arcs, 2);
            for (const std::string& line : Expect_Program_Reads_Back_As_The_Job(d, env.S)) {
                if (line.rfind("G02", 0) != 0 && line.rfind("G03", 0) != 0) continue;
                const bool r = line.find('R') != std::string::npos;
                const bool i_j = line.find('I') != std::string::npos && line.find('J') != std::string::npos;
                EXPECT_NE(r, i_j) << line;
                (r ? with_r : with_i_j) += 1;
                // Along an axis the ends fall on thousandths: the R block
                // names the drawn centre and stays as it was.
                if (degree % 90 == 0) {
                    EXPECT_TRUE(r) << line;
                }
            }
            EXPECT_TRUE(env.Messages.Shown.empty());
            if (::testing::Test::HasFailure()) return;
        }
    }
    EXPECT_EQ(with_r + with_i_j, 4 * 180 * 2);
    EXPECT_GE(with_r, 4 * 2 * 2);
    EXPECT_GT(with_i_j, 1000);
}

// The allowance is the rounding of the two ends and no more; typed arcs are
// kept as typed whatever their radius.
TEST(Block_Reader_Half_Turn, AChordLongerThanTheRoundingStillHasNoCentre) {
    NC_Env env;
    for (const char* block : {"G03X4.002Y0.R2.;", "G03X4.003Y0.R2.;", "M08G03X4.003Y0.R2.;"}) {
        NC_Modal_State state = env.Start();
        bool error = false;
        const bool refused = std::string(block) == "G03X4.003Y0.R2.;";
        if (refused) env.Messages.Expect("数値設定 ｴﾗｰ");
        const Laser_Data_Type arc = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {0, 0}, block, state);
        EXPECT_EQ(error, refused) << block;
        if (!refused) {
            EXPECT_EQ(arc.End_mm, (Coordinates_Type{std::string(block)[0] == 'M' ? 4.003f : 4.002f, 0}));
        }
    }
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
}

// Incremental output: ten cuts of 1.0004 mm along X, then a move back to the
// start. Every increment is the difference of the rounded ends, so the
// machine stands at the rounded end of every step.
TEST_F(Read_Back_Case, IncrementalWordsDoNotWalkAwayFromTheSteps) {
    std::vector<Laser_Data_Type> steps{Typed_Code("G91;")};
    Coordinates_Type at{0, 0};
    for (int k = 1; k <= 10; ++k) {
        const Coordinates_Type end{1.0004f * static_cast<float>(k), 0};
        steps.push_back(Step(Op_Straight_Cut, at, end, {{-1, -1, 0}}, 500));
        at = end;
    }
    steps.push_back(Step(Op_Straight_Move, at, {0, 0}));
    env.Job(steps);

    const std::vector<std::string> lines = Expect_Program_Reads_Back_As_The_Job(d, env.S);
    NC_Replayer machine;
    int cuts = 0;
    for (const std::string& line : lines) {
        machine.Block(line);
        if (line.rfind("G01", 0) == 0) {
            ++cuts;
            EXPECT_EQ(machine.Position().X, 1000 * std::llround(1000.0 * 1.0004 * cuts)) << line;
        }
        EXPECT_EQ(line.find("X."), std::string::npos) << line;
    }
    EXPECT_EQ(cuts, 10);
    EXPECT_EQ(machine.Position(), testing::Replayed_Point::At_mm(0, 0));
    EXPECT_TRUE(Holds(lines, "G01X1.001Y0.F500;"));
    EXPECT_TRUE(Holds(lines, "G00X-10.004Y0.;"));
}

// The same with steps entered on the palette whose points carry a fourth
// decimal (the sums of reference lines and typed values are not rounded),
// ending on both sides of a half thousandth: each increment is taken from
// the rounded points, so no rounding is carried from step to step.
TEST_F(Read_Back_Case, PaletteStepsWithAFourthDecimalWrittenIncrementallyStayOnTheirPoints) {
    Insert_Typed({0, 0}, "G91", false);
    Coordinates_Type at{0, 0};
    for (int k = 1; k <= 30; ++k) {
        const Coordinates_Type end{0.1234f + 1.2345f * static_cast<float>(k), 0.0005f * static_cast<float>(k)};
        Insert_Straight(Op_Straight_Cut, at, end);
        at = end;
    }
    const std::vector<std::string> lines = Expect_Program_Reads_Back_As_The_Job(d, env.S);
    NC_Replayer machine;
    for (const std::string& line : lines) machine.Block(line);
    EXPECT_NEAR(machine.Position().X_mm(), at.X, 0.0005);
    EXPECT_NEAR(machine.Position().Y_mm(), at.Y, 0.0005);
}

// ---- Programs written before read as they did ----------------------------------

struct Old_Block {
    const char* name;
    const char* block;
    bool absolute;
    bool typed;
    Coordinates_Type end;  // from the start (10, 10)
};

void PrintTo(const Old_Block& c, std::ostream* out) { *out << c.block; }

class Old_Blocks : public ::testing::TestWithParam<Old_Block> {};

TEST_P(Old_Blocks, ReadAsBefore) {
    const Old_Block& c = GetParam();
    NC_Env env;
    NC_Modal_State state = env.Start();
    state.Absolute_Value_Mode = c.absolute;
    bool error = true;
    const Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {10, 10}, c.block, state);
    EXPECT_FALSE(error);
    EXPECT_EQ(r.CodeDirectInput, c.typed);
    EXPECT_EQ(r.CodeDirectStrings, c.block);
    EXPECT_EQ(r.End_mm, c.end);
    EXPECT_TRUE(env.Messages.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Typed, Old_Blocks,
    ::testing::Values(
        // Unchanged: blocks that stop at an unknown G word or another letter,
        // words after X and Y, beam lines, comments inside.
        Old_Block{"dwell", "G04X0.5;", true, true, {10, 10}},
        Old_Block{"subprogram_call", "M98P1001;", true, true, {10, 10}},
        Old_Block{"starting_point", "G92X1.Y2.;", true, true, {10, 10}},
        Old_Block{"machine_word_after", "G01X5.Y6.M08;", true, true, {5, 6}},
        Old_Block{"beam_line", "G22L9100", true, true, {10, 10}},
        Old_Block{"other_letter_first", "P5X5.;", true, true, {10, 10}},
        Old_Block{"plain_cut", "G01X5.Y6.;", true, false, {5, 6}},
        // Changed: a comment inside keeps the block typed code, kept as
        // written so that the comment is saved where it stood.
        Old_Block{"cut_with_comment", "G01X5.(A)Y6.;", true, true, {5, 6}},
        Old_Block{"comment_before_the_move", "(P1)G00X5.Y6.;", true, true, {5, 6}},
        // Changed: a machine word before X and Y no longer hides the move.
        Old_Block{"machine_word_before", "M08G01X5.Y6.;", true, true, {5, 6}},
        Old_Block{"spindle_and_tool_before", "S1200T05G00X5.;", true, true, {5, 10}},
        Old_Block{"machine_word_incremental", "M08G01X5.Y-6.;", false, true, {15, 4}},
        // Changed: neither a mode word, a Z word nor a feed with a decimal
        // point hides the move; a mode word holds for the whole block.
        Old_Block{"mode_word_first", "G91G01X5.;", true, true, {15, 10}},
        Old_Block{"mode_word_after_x", "G01X5.G91;", true, true, {15, 10}},
        Old_Block{"absolute_word_first", "G90G00X5.Y6.;", false, true, {5, 6}},
        Old_Block{"z_word_before", "G00Z5.X100.Y20.;", true, true, {100, 20}},
        Old_Block{"decimal_feed_before", "G01F1500.X60.Y20.;", true, true, {60, 20}},
        // The beam codes the builder puts into a typed block.
        Old_Block{"beam_code_inside", "F500G22L9100G01X5.Y6.", true, true, {5, 6}},
        Old_Block{"beam_off_inside", "M09G22L9101G00X5.", true, true, {5, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The replayer itself ----------------------------------------------------------------

TEST(NC_Replayer, FollowsTheWordsItKnowsAndSkipsTheRest) {
    NC_Replayer machine;
    EXPECT_FALSE(machine.Block("M66;").Moved);
    machine.Block("G92X0.Y0.Z0.;");
    EXPECT_EQ(machine.Block("G00X10.Y5.;").End, testing::Replayed_Point::At_mm(10, 5));
    EXPECT_FALSE(machine.Block("G04X3.;").Moved);
    EXPECT_EQ(machine.Block("M08G22L9100G01X20.").End, testing::Replayed_Point::At_mm(20, 5));
    const Replayed_Block arc = machine.Block("G03X30.Y15.R10.;");
    EXPECT_NEAR(*arc.Centre_X, 20.0, 1e-9);
    EXPECT_NEAR(*arc.Centre_Y, 15.0, 1e-9);
    const Replayed_Block long_arc = machine.Block("G02X20.Y5.R-10.;");
    EXPECT_NEAR(*long_arc.Centre_X, 30.0, 1e-9);
    EXPECT_NEAR(*long_arc.Centre_Y, 5.0, 1e-9);
    EXPECT_FALSE(machine.Block("G03J5.;").Moved);
    EXPECT_FALSE(machine.Block("G12I2.5H1;").Moved);
    EXPECT_FALSE(machine.Block("/G01X99.;").Moved);
    EXPECT_FALSE(machine.Block("(G01X99.)").Moved);
    machine.Block("G91;");
    EXPECT_EQ(machine.Block("N0012G01X1.5Y-.5;").End, testing::Replayed_Point::At_mm(21.5, 4.5));
    // Where the tool stands is X1. from here on; an increment stays a move.
    machine.Block("G92X1.Y0.;");
    EXPECT_EQ(machine.Block("X1.").End, testing::Replayed_Point::At_mm(22.5, 4.5));
    machine.Block("G90;");
    EXPECT_EQ(machine.Block("X1.").End, testing::Replayed_Point::At_mm(21.5, 4.5));
    EXPECT_EQ(machine.Block("G90X0.Y0.").End, testing::Replayed_Point::At_mm(20.5, 4.5));
}

// The words of other controllers that the program tables of foreign
// programs lean on.
TEST(NC_Replayer, FollowsReferenceReturnsInchesWorkFramesAndFourDecimals) {
    using testing::Replayed_Point;
    NC_Replayer machine;
    EXPECT_EQ(machine.Block("G0 X10 Y10").End, Replayed_Point::At_mm(10, 10));
    EXPECT_EQ(machine.Block("G1 X20").Motion, 1);
    // Only the axes named go to the reference point.
    EXPECT_EQ(machine.Block("G91G28Z0.").End, Replayed_Point::At_mm(20, 10));
    const testing::Replayed_Block back = machine.Block("G91G28X0.");
    EXPECT_EQ(back.Motion, 0);
    EXPECT_EQ(back.End, Replayed_Point::At_mm(NC_Replayer::Reference_X_mm, 10));
    // Naming no axis: nothing moves on one control, every axis goes home
    // on another; naming Z alone, X and Y stay on both.
    machine.Block("G90G00X5.Y5.");
    EXPECT_EQ(machine.Block("G28").End, Replayed_Point::At_mm(5, 5));
    machine.Read_Bare_Returns_As(testing::Bare_Return_Reading::Homes_Every_Axis);
    EXPECT_EQ(machine.Block("G28Z0.").End, Replayed_Point::At_mm(5, 5));
    EXPECT_EQ(machine.Block("G91G30").End,
              Replayed_Point::At_mm(NC_Replayer::Reference_X_mm, NC_Replayer::Reference_Y_mm));
    machine.Read_Bare_Returns_As(testing::Bare_Return_Reading::Moves_Nothing);
    machine.Block("G90G00X0.Y0.");
    machine.Block("G20");
    EXPECT_EQ(machine.Block("G01X1.Y.5").End, Replayed_Point::At_mm(25.4, 12.7));
    machine.Block("G21");
    EXPECT_EQ(machine.Block("G55X0.Y0.").End, Replayed_Point::At_mm(150.25, -75.5));
    EXPECT_EQ(machine.Block("G54X0.Y0.").End, Replayed_Point::At_mm(0, 0));
    machine.Block("G91");
    for (int k = 0; k < 10; ++k) machine.Block("G01X1.2345Y-.0001");
    EXPECT_EQ(machine.Position(), Replayed_Point::At_mm(12.345, -0.001));
}

// The words of a plain controller, block by block: where each block leaves
// the tool, an arc's centre and the way it turns, the cutter compensation in
// force, and whether the block's target could be read. Every block starts
// where the one before it ended.
struct Replayer_Step {
    const char* block = "";
    double x = 0, y = 0;  // where the block leaves the tool, in machine coordinates
    std::optional<double> cx, cy;  // an arc's centre
    int motion = -1;               // the motion reported, when told
    int compensation = 40, compensation_register = 0;
    bool unreadable = false;

    Replayer_Step Centre(double x_mm, double y_mm) const {
        Replayer_Step s = *this;
        s.cx = x_mm;
        s.cy = y_mm;
        return s;
    }
    Replayer_Step Moving(int g) const {
        Replayer_Step s = *this;
        s.motion = g;
        return s;
    }
    Replayer_Step Compensated(int g, int register_number) const {
        Replayer_Step s = *this;
        s.compensation = g;
        s.compensation_register = register_number;
        return s;
    }
    Replayer_Step Unknown() const {
        Replayer_Step s = *this;
        s.unreadable = true;
        return s;
    }
};

Replayer_Step At(const char* block, double x = 0, double y = 0) {
    Replayer_Step s;
    s.block = block;
    s.x = x;
    s.y = y;
    return s;
}

struct Replayer_Program {
    const char* name;
    std::vector<Replayer_Step> steps;
};

void PrintTo(const Replayer_Program& c, std::ostream* out) { *out << c.name; }

class NC_Replayer_Words : public ::testing::TestWithParam<Replayer_Program> {};

// Each step's block on the machine, in order, from the machine's origin.
void Expect_Steps(NC_Replayer& machine, const std::vector<Replayer_Step>& steps) {
    testing::Replayed_Point at;
    for (const Replayer_Step& s : steps) {
        SCOPED_TRACE(s.block);
        const Replayed_Block b = machine.Block(s.block);
        EXPECT_EQ(b.Start, at);
        EXPECT_EQ(b.End, testing::Replayed_Point::At_mm(s.x, s.y));
        EXPECT_EQ(b.Moved, !(b.End == b.Start));
        EXPECT_EQ(machine.Position(), b.End);
        ASSERT_EQ(b.Centre_X.has_value(), s.cx.has_value());
        if (s.cx) {
            EXPECT_NEAR(*b.Centre_X, *s.cx, 1e-6);
            EXPECT_NEAR(*b.Centre_Y, *s.cy, 1e-6);
        }
        if (s.motion >= 0) {
            EXPECT_EQ(b.Motion, s.motion);
        }
        EXPECT_EQ(b.Compensation, s.compensation);
        EXPECT_EQ(b.Compensation_Register, s.compensation_register);
        EXPECT_EQ(b.Unreadable, s.unreadable);
        at = b.End;
    }
}

TEST_P(NC_Replayer_Words, EachBlockLeavesTheToolWhereTheControllerWould) {
    NC_Replayer machine;
    Expect_Steps(machine, GetParam().steps);
}

constexpr double Reference_X = NC_Replayer::Reference_X_mm;

INSTANTIATE_TEST_SUITE_P(
    Controller, NC_Replayer_Words,
    ::testing::Values(
        // Compensation is modal; the register comes with G41 or G42 (D or
        // H), a D while it is in force names another, G40 clears it. The
        // path is the programmed one.
        Replayer_Program{"cutter_compensation",
                         {At("G00X10.Y0.", 10, 0),
                          At("G41 D01\tG1 X20.", 20, 0).Moving(1).Compensated(41, 1),
                          At("Y5.", 20, 5).Compensated(41, 1),
                          At("G42H3X30.", 30, 5).Compensated(42, 3),
                          At("D4X40.", 40, 5).Compensated(42, 4),
                          At("G40G00X0.Y0.", 0, 0).Moving(0),
                          At("D9X5.", 5, 0)}},
        // G52 adds to absolute values on top of G92, axis by axis, in every
        // frame; in G91 its values are still the shift itself.
        Replayer_Program{"local_shift",
                         {At("G00X10.Y10.", 10, 10),
                          At("G92X0.Y0.", 10, 10),
                          At("G52X1.Y2.", 10, 10),
                          At("X0.Y0.", 11, 12),
                          At("G91G52X3.", 11, 12),
                          At("G90X0.Y0.", 13, 12),
                          At("G91X1.", 14, 12),
                          At("G90G55X0.Y0.", 163.25, -63.5),
                          At("G54G52X0Y0", 163.25, -63.5),
                          At("X0.Y0.", 10, 10)}},
        // G53: a rapid to machine coordinates, past every shift, absolute in
        // G91, in inches under G20; the modal motion stays.
        Replayer_Program{"machine_coordinates",
                         {At("G55G01X0.Y0.", 150.25, -75.5).Moving(1),
                          At("G53X10.Y20.", 10, 20).Moving(0),
                          At("X1.", 151.25, 20).Moving(1),
                          At("G92X0.Y0.", 151.25, 20),
                          At("G52X5.", 151.25, 20),
                          At("G53Y-1.", 151.25, -1).Moving(0),
                          At("G91G53X2.", 2, -1).Moving(0),
                          At("G20G53X1.", 25.4, -1).Moving(0),
                          At("G21G90X0Y0", 156.25, 20).Moving(1)}},
        // G92.1 cancels the G92 shift (on the axes named), G92.2 sets it
        // aside, G92.3 takes it up again.
        Replayer_Program{"g92_cancelled_set_aside_and_restored",
                         {At("G00X10.Y10.", 10, 10),
                          At("G92X0.Y0.", 10, 10),
                          At("X5.Y5.", 15, 15),
                          At("G92.2", 15, 15),
                          At("X5.Y5.", 5, 5),
                          At("G92.3", 5, 5),
                          At("X5.Y5.", 15, 15),
                          At("G92.1X0", 15, 15),
                          At("X5.Y5.", 5, 15),
                          At("G92.1", 5, 15),
                          At("X5.Y5.", 5, 5)}},
        // Inch values scale the ends, I, J, R and the values of G92 and G52.
        Replayer_Program{"inch_values",
                         {At("G70G92X1.Y1.", 0, 0),
                          At("G01X2.Y1.", 25.4, 0),
                          At("G03X3.Y2.I1.J0.", 50.8, 25.4).Centre(50.8, 0).Moving(3),
                          At("G02X4.Y1.R1.", 76.2, 0).Centre(50.8, 0).Moving(2),
                          At("G52X1.", 76.2, 0),
                          At("G00X0.Y0.", 0, -25.4),
                          At("G71G00X10.Y0.", 10, -25.4)}},
        // G10 L2 and L20 set frame origins in machine coordinates (added in
        // G91; P0 shifts every frame); other G10s change nothing.
        Replayer_Program{"work_frame_origins_set",
                         {At("G10L2P1X100.Y50.", 0, 0),
                          At("G00X0.Y0.", 100, 50),
                          At("G10L2P2X-10.Y-20.", 100, 50),
                          At("G55X1.Y1.", -9, -19),
                          At("G91G10L2P2X5.", -9, -19),
                          At("G90X1.Y1.", -4, -19),
                          At("G10L11P2R5.X30.", -4, -19),
                          At("G10P2X30.Y30.", -4, -19),
                          At("X1.Y1.", -4, -19),
                          At("G10L20P3X7.Y8.", -4, -19),
                          At("G54.1P3X0.Y0.", 7, 8),
                          At("G10L2P0X1.Y1.", 7, 8),
                          At("X0.Y0.", 8, 9),
                          At("G54X0Y0", 101, 51)}},
        // Extended frames have origins of their own until G54 to G59.
        Replayer_Program{"extended_work_frames",
                         {At("G54.1P2G00X0.Y0.", -66.25, 183.5),
                          At("G54P1X1.Y1.", -32.125, 92.75),
                          At("G54.1X0Y0", -33.125, 91.75),
                          At("G59X0Y0", 751.25, -377.5),
                          At("G54X0Y0", 0, 0)}},
        // Rotation about the named centre, or where the tool stands; an
        // increment turns too, an axis not named keeps its programmed value.
        Replayer_Program{"rotation",
                         {At("G68X10.Y0.R90.", 0, 0),
                          At("G01X20.Y0.", 10, 10),
                          At("G03X10.Y10.I-10.J0.", 0, 0).Centre(10, 0).Moving(3),
                          At("G91X0.Y-5.", 5, 0),
                          At("G90Y10.", 0, 0),
                          At("G69", 0, 0),
                          At("X20.Y0.", 20, 0),
                          At("G68R30.", 20, 0),
                          At("X30.", 28.660254, 5),
                          At("G69X0Y0", 28.660254, 5)}},
        // Scaling: P in thousandths without a decimal point, as written with
        // one; I and J per axis, a negative one mirrors and turns arcs.
        Replayer_Program{"scaling",
                         {At("G51X10.Y10.P2000", 0, 0),
                          At("G01X15.Y10.", 20, 10),
                          At("G02X10.Y5.R5.", 10, 0).Centre(10, 10).Moving(2),
                          At("G50", 10, 0),
                          At("G01X0.Y0.", 0, 0),
                          At("G51I-1.", 0, 0),
                          At("G03X10.Y10.R10.", -10, 10).Centre(0, 10).Moving(2),
                          At("G50", -10, 10),
                          At("G51X0Y0P.5", -10, 10),
                          At("G01X10.Y4.", 5, 2),
                          At("G50", 5, 2)}},
        // Mirror about the axis lines named; one mirror turns arcs the
        // other way, two do not; G50.1 ends those it names, or all.
        Replayer_Program{"mirror",
                         {At("G51.1X10.", 0, 0),
                          At("G01X15.Y5.", 5, 5),
                          At("G02X20.Y0.R5.", 0, 0).Centre(5, 0).Moving(3),
                          At("G51.1Y0.", 0, 0),
                          At("G03X15.Y5.R5.", 5, -5).Centre(5, 0).Moving(3),
                          At("G50.1X0", 5, -5),
                          At("G01X0.Y5.", 0, -5),
                          At("G91X1.Y1.", 1, -6),
                          At("G90G50.1", 1, -6),
                          At("X0.Y5.", 0, 5)}},
        // Scaled, then mirrored, then turned: taken the other way round the
        // point would end at (4, 2).
        Replayer_Program{"scaling_mirror_and_rotation_together",
                         {At("G51X0Y0P2.", 0, 0),
                          At("G51.1X0", 0, 0),
                          At("G68X0Y0R90.", 0, 0),
                          At("G01X1.Y2.", -4, -2),
                          At("G02X2.Y1.R1.", -2, -4).Centre(-2, -2).Moving(3),
                          At("G69", -2, -4),
                          At("G50.1", -2, -4),
                          At("G50", -2, -4),
                          At("G00X0.Y0.", 0, 0).Moving(0)}},
        // G words are numbers; one with a decimal is a word of its own.
        Replayer_Program{"g_words_as_numbers",
                         {At("G001X1.Y1.", 1, 1).Moving(1),
                          At("G0X2.", 2, 1).Moving(0),
                          At("G002X4.I1.J0.", 4, 1).Centre(3, 1).Moving(2),
                          At("G4X9.", 4, 1),
                          At("G92.1X0Y0", 4, 1),
                          At("G01X1.", 1, 1).Moving(1)}},
        // A variable or an expression leaves the target unknown: nothing
        // moves and no shift changes; an arc's R unread leaves no centre;
        // a reference return ends at the reference point all the same.
        Replayer_Program{"unreadable_values",
                         {At("G00X10.Y10.", 10, 10),
                          At("G01X#1Y5.", 10, 10).Unknown(),
                          At("X[#1+2]", 10, 10).Unknown(),
                          At("G92X#2", 10, 10).Unknown(),
                          At("G52X[#3]", 10, 10).Unknown(),
                          At("X0.Y0.", 0, 0),
                          At("G03X10.Y10.R#4", 10, 10).Moving(3),
                          At("G01X[#1*SIN[#2]]Y5.", 10, 10).Unknown(),
                          At("G28X#1", Reference_X, 10).Moving(0)}},
        // A turret punch's patterns, naming their values: the head ends at
        // the last hole, from where the block's own X and Y take it. Naming
        // none, the words are data.
        Replayer_Program{"punch_patterns",
                         {At("G00X300.Y100.", 300, 100).Moving(0),
                          At("G26I40.J0.K6.T205", 300 + 40 * std::cos(std::numbers::pi * 5 / 3),
                             100 + 40 * std::sin(std::numbers::pi * 5 / 3))
                              .Moving(0),
                          At("G90X100.Y100.", 100, 100),
                          At("G26T205", 100, 100),
                          At("G29I50.J0.P30.K4.", 100, 150).Moving(0),
                          At("G00X100.Y100.", 100, 100),
                          At("G36I20.P3J15.K2", 160, 130).Moving(0),
                          At("G37I20.P3J15.K2", 220, 130).Moving(0),
                          At("G36X10.Y10.I5.P2J5.K1", 10, 15).Moving(0),
                          At("G91G36X10.I5.P2J5.K2", 30, 25).Moving(0),
                          At("G90G29X40.Y40.", 40, 40)}},
        // An R arc back where it started moves nothing and has no centre;
        // a full circle turns about the centre its I and J name.
        Replayer_Program{"r_arcs_back_where_they_started",
                         {At("G00X20.Y30.", 20, 30).Moving(0),
                          At("G02R5.", 20, 30).Moving(2),
                          At("G02X20.Y30.R5.", 20, 30).Moving(2),
                          At("G03I5.", 20, 30).Centre(25, 30).Moving(3),
                          At("G03I5.R5.", 20, 30).Moving(3)}},
        // Between G10 L50 or L52 and G11 each line is a parameter's number
        // and value; a G10 with another L begins no entry.
        Replayer_Program{"parameter_entry",
                         {At("G00X20.Y30.", 20, 30).Moving(0),
                          At("G10L52", 20, 30),
                          At("N5010R2.5", 20, 30),
                          At("N1320P1X40.R1000.", 20, 30),
                          At("G11", 20, 30),
                          At("G10L2P1X1.", 20, 30),
                          At("G01X30.", 31, 30).Moving(1)}},
        // Block delete, blanks and tabs, words that are only data.
        Replayer_Program{"skipped_blocks_and_data_words",
                         {At("/G01X5.Y5."),
                          At("\t/G01X5."),
                          At("N10/G01X5."),
                          At("N20 /1 G01 X5."),
                          At("N30\tG01\tX5.\tY2.", 5, 2),
                          At("M08S1200T0101F500.D1H2P3L4Q5Z-1.(X99.)", 5, 2),
                          At("G00 Z5. X7", 7, 2).Moving(0),
                          At("g1x8y3", 8, 3).Moving(1)}},
        // Under G90.1 an arc's I and J are its centre, an absolute point of
        // the frame in force, in G91 as well; one of them alone names none;
        // an R arc and a full circle are as under G91.1.
        Replayer_Program{"arc_centre_absolute",
                         {At("G90"),
                          At("G00X100.Y120.", 100, 120).Moving(0),
                          At("G90.1", 100, 120),
                          At("G01X100.Y120.", 100, 120).Moving(1),
                          At("G02X110.Y130.I110.J120.", 110, 130).Centre(110, 120).Moving(2),
                          At("G91G03X-10.Y10.I100.J130.", 100, 140).Centre(100, 130).Moving(3),
                          At("G90G92X0.Y0.", 100, 140),
                          At("G03X-10.Y-10.I0.J-10.", 90, 130).Centre(100, 130).Moving(3),
                          At("G02X0.Y0.I-10.", 100, 140).Moving(2),
                          At("G02X-10.Y-10.R10.", 90, 130).Centre(90, 140).Moving(2),
                          At("G02I0.J0.", 90, 130).Centre(100, 140).Moving(2),
                          At("G91.1G03X0.Y0.I10.J0.", 100, 140).Centre(100, 130).Moving(3)}},
        // The centre in another frame, with G52 and G92, in inches and
        // turned with the points.
        Replayer_Program{"arc_centre_absolute_in_frames",
                         {At("G90.1G55G00X0.Y0.", 150.25, -75.5).Moving(0),
                          At("G20G01X1.", 175.65, -75.5).Moving(1),
                          At("G03X0.Y1.I0.J0.", 150.25, -50.1).Centre(150.25, -75.5).Moving(3),
                          At("G21G92X0.Y0.", 150.25, -50.1),
                          At("G52X1.Y-1.", 150.25, -50.1),
                          At("G91G02X10.Y-10.I-1.J-9.", 160.25, -60.1).Centre(150.25, -60.1).Moving(2),
                          At("G90G52X0Y0", 160.25, -60.1),
                          At("G68X0.Y0.R90.", 160.25, -60.1),
                          At("G02X0.Y-20.I0.J-10.", 170.25, -50.1).Centre(160.25, -50.1).Moving(2),
                          At("G69", 170.25, -50.1),
                          At("G91.1G00X0.Y0.", 150.25, -50.1).Moving(0),
                          At("G02X10.Y0.I5.", 160.25, -50.1).Centre(155.25, -50.1).Moving(2),
                          At("G90.1G03X0.Y0.J0.", 150.25, -50.1).Moving(3),
                          At("G03X10.Y0.I5.R5.", 160.25, -50.1).Centre(155.25, -50.1).Moving(3),
                          At("G92.1", 160.25, -50.1),
                          At("G54G91.1G00X0.Y0.", 0, 0).Moving(0)}},
        // G16: X the radius, Y the angle, about the frame's zero; one not
        // named is read from where the tool stands; an increment cannot be
        // followed; in inches only the radius is scaled.
        Replayer_Program{"polar_points",
                         {At("G90"),
                          At("G92X0.Y0."),
                          At("G16"),
                          At("G00X80.Y60.", 40, 80 * std::sin(std::numbers::pi / 3)).Moving(0),
                          At("Y90.", 0, 80),
                          At("X40.", 0, 40),
                          At("G01X20.Y-90.", 0, -20).Moving(1),
                          At("G91X5.", 0, -20).Unknown(),
                          At("G90G03X20.Y0.R20.", 20, 0).Centre(0, 0).Moving(3),
                          At("G52X5.", 20, 0),
                          At("G00X10.Y180.", -5, 0).Moving(0),
                          At("G20X1.Y0.", 30.4, 0),
                          At("G21G15X0.Y0.", 5, 0),
                          At("G52X0.Y0.", 5, 0),
                          At("X0.Y0.", 0, 0)}},
        // A canned cycle takes the tool over each point named, as a rapid,
        // in the distance mode in force; its other words are data. G80 or a
        // motion word ends it; after G80 the motion is the one before it.
        Replayer_Program{"canned_cycles",
                         {At("G00X10.Y10.", 10, 10).Moving(0),
                          At("G01X20.Y10.F500", 20, 10).Moving(1),
                          At("G81X30.Y10.Z-5.R2.F100", 30, 10).Moving(0),
                          At("X40.Y20.Q3.P500K2L3", 40, 20).Moving(0),
                          At("Z-8.", 40, 20).Moving(0),
                          At("G91Y5.", 40, 25).Moving(0),
                          At("G90G80", 40, 25).Moving(1),
                          At("X50.", 50, 25).Moving(1),
                          At("G83X60.Y25.Z-5.R2.Q1.", 60, 25).Moving(0),
                          At("G02X70.Y25.R5.", 70, 25).Centre(65, 25).Moving(2),
                          At("G73X80.Y30.R1.Z-1.", 80, 30).Moving(0),
                          At("G84G01X90.Y40.", 90, 40).Moving(1),
                          At("G76X100.Y40.I1.J1.Q1.", 100, 40).Moving(0),
                          At("G85G16X10.Y90.", 0, 10).Moving(0),
                          At("G15G89X5.Y5.P200", 5, 5).Moving(0),
                          At("G80G00X0.Y0.", 0, 0).Moving(0)}},
        // G54 with a P chooses an extended frame, without one G54 itself; a
        // P that belongs to another word chooses none.
        Replayer_Program{"g54_with_and_without_p",
                         {At("G54P2G00X0.Y0.", -66.25, 183.5),
                          At("G54;", -66.25, 183.5),
                          At("X0.Y0.", 0, 0),
                          At("G55G04P2."),
                          At("X0.Y0.", 150.25, -75.5),
                          At("G54G10L2P3X1.Y1.", 150.25, -75.5),
                          At("X0.Y0.", 0, 0),
                          At("G56X0Y0", 1, 1)}},
        // M02, M30 and M99 with a P end the program after their block's
        // move; a "%" does once a block has run. No later line does
        // anything. M98 and M99 without a P are this controller's own words.
        Replayer_Program{"end_after_the_move",
                         {At("G01X5.Y5.M02", 5, 5).Moving(1),
                          At("G00X9.", 5, 5).Moving(1),
                          At("G92X0.Y0.", 5, 5),
                          At("G53X20.", 5, 5).Moving(1)}},
        Replayer_Program{"end_by_m30", {At("G00X2.Y2.", 2, 2), At("M30;", 2, 2), At("G00X20.Y20.", 2, 2)}},
        Replayer_Program{"end_by_m99_in_the_main_program",
                         {At("G00X2.Y2.", 2, 2), At("M08M99P10", 2, 2), At("G91X1.", 2, 2), At("G28X0.", 2, 2)}},
        Replayer_Program{"tracing_words",
                         {At("G00X2.Y2.", 2, 2), At("M98", 2, 2), At("M99", 2, 2), At("G01X3.", 3, 2).Moving(1)}},
        Replayer_Program{"tape_marks",
                         {At("%"),
                          At("G00X1.Y1.", 1, 1),
                          At("N0014%;", 1, 1),
                          At("X5.", 1, 1),
                          At("M30", 1, 1)}},
        // With no program given a call cannot be followed; a macro call's
        // words are its arguments.
        Replayer_Program{"calls_without_a_program",
                         {At("G00X2.Y2.", 2, 2).Moving(0),
                          At("M98P1000", 2, 2).Unknown(),
                          At("G65P1000X50.Y50.L2D3", 2, 2).Moving(0).Unknown(),
                          At("G01X3.", 3, 2).Moving(1),
                          At("M98P1000L2M08", 3, 2).Unknown()}}),
    [](const auto& info) { return std::string(info.param.name); });

// Programs the machine is given whole, so that their calls find their
// bodies: each line is still followed in the file's order.
class NC_Replayer_Programs : public ::testing::TestWithParam<Replayer_Program> {};

TEST_P(NC_Replayer_Programs, EachLineLeavesTheToolWhereTheControllerWould) {
    std::vector<std::string> program;
    for (const Replayer_Step& s : GetParam().steps) program.emplace_back(s.block);
    NC_Replayer machine(program);
    Expect_Steps(machine, GetParam().steps);

    // Followed whole, the same blocks.
    NC_Replayer again(program);
    const std::vector<Replayed_Block> blocks = again.Follow_Program();
    ASSERT_EQ(blocks.size(), program.size());
    NC_Replayer by_line(program);
    for (std::size_t k = 0; k < program.size(); ++k) {
        SCOPED_TRACE(program[k]);
        const Replayed_Block b = by_line.Block(program[k]);
        EXPECT_EQ(blocks[k].End, b.End);
        EXPECT_EQ(blocks[k].Unreadable, b.Unreadable);
    }
    EXPECT_EQ(again.Ended(), by_line.Ended());
}

INSTANTIATE_TEST_SUITE_P(
    Controller, NC_Replayer_Programs,
    ::testing::Values(
        // Called twice, the body moves the tool twice; the program ends at
        // M30, so the body written after it does nothing there.
        Replayer_Program{"sub_program_called_twice",
                         {At("G00X20.Y20.", 20, 20).Moving(0),
                          At("M98P1000L2", 80, 20).Moving(1),
                          At("G00X0.Y0.", 0, 0).Moving(0),
                          At("M30", 0, 0),
                          At("O1000", 0, 0),
                          At("G91G01X30.", 0, 0),
                          At("G90", 0, 0),
                          At("M99", 0, 0)}},
        // The count before the number, nested calls, a label written ":n", a
        // macro call whose X and Y are arguments, a body not found, a count
        // that cannot be followed; the tape marks around the program.
        Replayer_Program{"nested_calls_and_their_forms",
                         {At("%"),
                          At("O0001"),
                          At("G00X10.Y0.", 10, 0).Moving(0),
                          At("M98P00021000", 20, 2).Moving(1),
                          At("G65P2000A1.X99.Y99.", 20, 3).Moving(1),
                          At("M98P3000", 20, 3).Unknown(),
                          At("M98P1000L0", 20, 3).Unknown(),
                          At("M98P1000L#1", 20, 3).Unknown(),
                          At("G00X0.Y0.M98P2000", 0, 1).Moving(1),
                          At("M02", 0, 1),
                          At("X50.", 0, 1),
                          At("O01000", 0, 1),
                          At("G91G00X5.", 0, 1),
                          At("M98P2000", 0, 1),
                          At("G90M99", 0, 1),
                          At(":2000", 0, 1),
                          At("G91G01Y1.", 0, 1),
                          At("G90M99", 0, 1),
                          At("%", 0, 1)}},
        // A body that calls itself goes no deeper than the limit: the call
        // that would is refused, and so the whole call cannot be followed.
        Replayer_Program{"calls_too_deep",
                         {At("G00X0.Y0."),
                          At("M98P7", NC_Replayer::Max_Call_Depth, 0).Unknown(),
                          At("G90X1.", 1, 0),
                          At("M30", 1, 0),
                          At("O7", 1, 0),
                          At("G91G00X1.", 1, 0),
                          At("M98P7", 1, 0),
                          At("M99", 1, 0)}},
        // A call that never comes back is stopped.
        Replayer_Program{"calls_without_end",
                         {At("M98P9L9999").Unknown(), At("M30"), At("O9"), At("M98P9L9999"), At("M99")}},
        // The machine runs the first program no call names: one a call
        // names, written before it, runs only where it is called.
        Replayer_Program{"sub_program_before_the_main_program",
                         {At("%"),
                          At("O9001(HOLE)"),
                          At("G91"),
                          At("G01X10.Y0.F1000"),
                          At("G01X0.Y10."),
                          At("G90"),
                          At("M99"),
                          At("O0001(MAIN)"),
                          At("G90G92X0.Y0."),
                          At("G00X50.Y50.", 50, 50).Moving(0),
                          At("M98P9001", 60, 60).Moving(1),
                          At("G00X0.Y0.", 0, 0).Moving(0),
                          At("M30", 0, 0),
                          At("%", 0, 0)}},
        // Blocks that only set the machine up leave a program's number the
        // program's own: it runs on; the next number, once the tool has
        // moved, begins another program.
        Replayer_Program{"program_number_after_set_up",
                         {At("M66"),
                          At("G90"),
                          At("F500"),
                          At("G92X0.Y0.Z0."),
                          At("O0001(PART)"),
                          At("G00X10.Y10.", 10, 10).Moving(0),
                          At("G01X20.Y10.", 20, 10).Moving(1),
                          At("O0002", 20, 10),
                          At("G00X0.Y0.", 20, 10)}},
        // After the program's own number, another number begins another
        // program, the tool moved or not.
        Replayer_Program{"second_program_number",
                         {At("O0001"), At("G90"), At("O0002"), At("G00X10.Y10.")}},
        // Numbered ":n" or with leading zeros, called by M98 or G65: the
        // program that runs is the first no call names.
        Replayer_Program{"sub_programs_before_the_main_program_in_every_form",
                         {At(":9001"),
                          At("G91G01X1."),
                          At("M99"),
                          At("O09002"),
                          At("G91G01Y1."),
                          At("M99"),
                          At("O0001"),
                          At("G90G00X10.Y10.", 10, 10).Moving(0),
                          At("M98P9001", 11, 10).Moving(1),
                          At("G65P09002", 11, 11).Moving(1),
                          At("M30", 11, 11)}},
        // A program no call names runs where it stands, the first of them.
        Replayer_Program{"first_program_no_call_names",
                         {At("O9001"),
                          At("G90G00X5.Y5.", 5, 5).Moving(0),
                          At("M30", 5, 5),
                          At("O0001", 5, 5),
                          At("M98P9002", 5, 5),
                          At("O9002", 5, 5),
                          At("G91G01X1.", 5, 5),
                          At("M99", 5, 5)}},
        // An end in a body ends the program; a body without M99 ends where
        // the next program begins, or with the program.
        Replayer_Program{"ends_in_bodies",
                         {At("M98P1", 1, 0).Moving(1),
                          At("M98P2", 1, 2).Moving(1),
                          At("M98P5", 4, 4).Moving(0),
                          At("G00X9.", 4, 4).Moving(0),
                          At("O1", 4, 4),
                          At("G01X1.", 4, 4),
                          At("O2", 4, 4),
                          At("G01Y2.", 4, 4),
                          At("O5", 4, 4),
                          At("G00X4.Y4.", 4, 4),
                          At("M30", 4, 4),
                          At("G00X8.", 4, 4)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NC_Replayer, TellsWhenTheProgramHasEnded) {
    NC_Replayer machine({"G00X1.", "M30", "O10", "G00X5.", "M99"});
    EXPECT_FALSE(machine.Ended());
    const std::vector<Replayed_Block> blocks = machine.Follow_Program();
    EXPECT_TRUE(machine.Ended());
    EXPECT_EQ(machine.Position(), testing::Replayed_Point::At_mm(1, 0));
    for (std::size_t k = 1; k < blocks.size(); ++k) {
        EXPECT_FALSE(blocks[k].Moved);
        EXPECT_EQ(blocks[k].Start, blocks[k].End);
    }
    NC_Replayer line_by_line;
    line_by_line.Block("%");
    EXPECT_FALSE(line_by_line.Ended());
    line_by_line.Block("G04X1.");
    line_by_line.Block("%");
    EXPECT_TRUE(line_by_line.Ended());
}

// ---- Generated jobs with typed code of every kind -------------------------------------

struct Property_Totals {
    int Typed = 0, Typed_That_Move = 0, Beam_On_Inside = 0, Beam_Off_Inside = 0, Incremental_Lines = 0;
};

void Check_Generated_Job(NC_Env& env, int16_t steps, uint32_t seed, bool incremental, Property_Totals& totals) {
    Definition& d = env.d();
    testing::Generate_Job_With_Typed_Code(d, env.S, steps, seed, incremental);
    const NC_Program program = Build_NC_Program(d, env.S);
    ASSERT_TRUE(program.Converted);
    const std::vector<std::string> lines = testing::Program_Lines(program.Text);
    ASSERT_LE(lines.size(), static_cast<std::size_t>(Max_Laser_Data)) << "more blocks than a read takes";
    const std::vector<Replayed_Block> machine = Replay(lines);

    // Read back without a failure; every block ends where the machine stands
    // after it, and an arc turns about the machine's centre.
    const NC_File_Read_Result read = Read_Back(d, env.S, program.Text);
    ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
    // Only beam lines give no step.
    ASSERT_EQ(read.Records.size(), read.Record_Lines.size());
    std::size_t next = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const bool read_as_step = next < read.Record_Lines.size() && read.Record_Lines[next] == static_cast<int32_t>(k + 1);
        if (!read_as_step) {
            EXPECT_TRUE(Is_Beam_Line(d, lines[k])) << "line " << k + 1 << ": " << lines[k];
            continue;
        }
        const Laser_Data_Type& r = read.Records[next++];
        const std::string where = "seed " + std::to_string(seed) + " line " + std::to_string(k + 1) + ": " + lines[k];
        Expect_Near(r.End_mm, machine[k].End.X_mm(), machine[k].End.Y_mm(), where);
        const bool arc = !r.CodeDirectInput && (r.Operation == Op_Arc_CCW || r.Operation == Op_Arc_CW);
        if (arc && machine[k].Centre_X) {
            EXPECT_NEAR(r.Center_mm.X, *machine[k].Centre_X, 0.01) << where;
            EXPECT_NEAR(r.Center_mm.Y, *machine[k].Centre_Y, 0.01) << where;
        }
    }
    EXPECT_EQ(next, read.Records.size());
    NC_Replayer mode;
    for (const std::string& line : lines) {
        mode.Block(line);
        if (mode.Incremental()) ++totals.Incremental_Lines;
    }

    // Every step ends where the machine stands after the step's block: the
    // start text first, then each step's block, a beam line before it when
    // the beam changes.
    std::vector<std::string> start_text;
    {
        std::string text = d.Process_Start, line;
        while (PullOut_TopOneLine(text, line)) start_text.push_back(Cut_Space(line));
    }
    std::size_t k = 0;
    for (const std::string& line : start_text) ASSERT_EQ(lines[k++], line);
    for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) {
        ASSERT_LT(k, lines.size());
        if (Is_Beam_Line(d, lines[k])) ++k;
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        Expect_Near(step.End_mm, machine[k].End.X_mm(), machine[k].End.Y_mm(),
                    "seed " + std::to_string(seed) + " step " + std::to_string(i) + ": " + lines[k]);
        if (step.CodeDirectInput) {
            ++totals.Typed;
            if (machine[k].Moved) ++totals.Typed_That_Move;
            if (lines[k].find(d.BeamON_NC_Code) != std::string::npos) ++totals.Beam_On_Inside;
            if (lines[k].find(d.BeamOFF_NC_Code) != std::string::npos) ++totals.Beam_Off_Inside;
        }
        ++k;
    }
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST(Generated_Jobs_Read_Back, EveryStepEndsWhereTheMachineStands) {
    Property_Totals totals;
    for (bool incremental : {false, true}) {
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            NC_Env env;
            Check_Generated_Job(env, 400, seed, incremental, totals);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // The generated jobs hold what the property is about.
    EXPECT_GT(totals.Typed_That_Move, 100);
    EXPECT_GT(totals.Beam_On_Inside, 20);
    EXPECT_GT(totals.Beam_Off_Inside, 20);
    EXPECT_GT(totals.Incremental_Lines, 1000);
}

// A long incremental job: over some two thousand blocks no rounding may add
// up, neither in the words written nor in the ends read back. (The reader
// takes at most 3000 blocks, beam lines and start text included.)
TEST(Generated_Jobs_Read_Back, ALongIncrementalJobStaysOnItsSteps) {
    Property_Totals totals;
    NC_Env env;
    Check_Generated_Job(env, 1500, 77, true, totals);
    EXPECT_GT(env.d().Laser_Data_Counter, 1900);
}

}  // namespace
}  // namespace marvok
