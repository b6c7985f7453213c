// What the editor writes must read back: NC programs built from jobs that the
// editor itself makes are read again with the NC program file reader, and
// followed block by block by the tests' own small machine (the replayer),
// which shares no code with the editor's reader. Every step must end where
// the machine stands after its block, and every block must read back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/numbers/number_texts.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_program_builder.h"
#include "files/nc_program_reader.h"
#include "files/shift_jis_text.h"
#include "engine/insert_test_env.h"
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
    EXPECT_EQ(read.Records.size(), lines.size());
    int step = 0;
    for (std::size_t k = 0; k < lines.size() && k < read.Records.size(); ++k) {
        if (Is_Beam_Line(d, lines[k])) continue;
        ++step;
        if (step > d.Laser_Data_Counter) break;
        const Laser_Data_Type& written = d.Laser_Data[static_cast<std::size_t>(step)];
        const Laser_Data_Type& r = read.Records[k];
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
        Old_Block{"cut_with_comment", "G01X5.(A)Y6.;", true, false, {5, 6}},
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
    ASSERT_EQ(read.Records.size(), lines.size());
    NC_Replayer mode;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Laser_Data_Type& r = read.Records[k];
        const std::string where = "seed " + std::to_string(seed) + " line " + std::to_string(k + 1) + ": " + lines[k];
        Expect_Near(r.End_mm, machine[k].End.X_mm(), machine[k].End.Y_mm(), where);
        const bool arc = !r.CodeDirectInput && (r.Operation == Op_Arc_CCW || r.Operation == Op_Arc_CW);
        if (arc && machine[k].Centre_X) {
            EXPECT_NEAR(r.Center_mm.X, *machine[k].Centre_X, 0.01) << where;
            EXPECT_NEAR(r.Center_mm.Y, *machine[k].Centre_Y, 0.01) << where;
        }
        mode.Block(lines[k]);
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
