// NC programs written the way other programs write them, read as a new job
// and as an insert: every step starts where the machine stands before its
// block and ends where the machine stands after it (the tests' own machine,
// the replayer, follows the same program), and the NC program the editor
// writes from the job reads back to the same steps and is written again
// unchanged.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_called_programs.h"
#include "engine/nc/nc_program_builder.h"
#include "engine/nc/nc_words.h"
#include "engine/nc_test_env.h"
#include "files/backup_text.h"
#include "files/job_file_writer.h"
#include "files/nc_program_reader.h"
#include "support/cut_check.h"
#include "support/nc_replayer.h"
#include "support/program_lines.h"

namespace marvok {
namespace {

using testing::Program_Text;

using testing::NC_Env;
using testing::NC_Replayer;

struct Program_Case {
    const char* name;
    std::vector<const char*> blocks;
    // Where each block leaves the tool.
    std::vector<Coordinates_Type> ends;
};

void PrintTo(const Program_Case& c, std::ostream* os) { *os << c.name; }

const std::vector<Program_Case>& Programs() {
    static const std::vector<Program_Case> programs{
        // A mode word before the motion, after it, or after the number.
        {"absolute_word_first", {"G90G00X10.Y10.;", "G01X50.Y10.;"}, {{10, 10}, {50, 10}}},
        {"numbered_absolute_word", {"N10G90G00X10.Y10.;", "N20G01X50.Y10.;"}, {{10, 10}, {50, 10}}},
        {"absolute_word_after_motion", {"G00G90X10.Y10.;", "G01X50.Y10.;"}, {{10, 10}, {50, 10}}},
        {"incremental_word_in_the_block",
         {"G00X10.Y10.;", "G91G01X40.Y0.;", "G01X0.Y20.;"},
         {{10, 10}, {50, 10}, {50, 30}}},
        {"incremental_word_after_x", {"G00X10.Y10.;", "G01X5.Y0.G91;", "X5.;"}, {{10, 10}, {15, 10}, {20, 10}}},
        // A feed with a decimal point, a Z word.
        {"decimal_feed", {"G00X20.Y20.;", "G01F1500.X60.Y20.;", "G01X60.Y50.;"}, {{20, 20}, {60, 20}, {60, 50}}},
        {"z_word", {"G00X20.Y20.;", "G00Z5.X100.Y20.;", "G01X100.Y50.;"}, {{20, 20}, {100, 20}, {100, 50}}},
        // G92 makes the point where the tool stands the one it names.
        {"g92_moves_the_origin", {"G00X60.Y0.;", "G92X0.Y0.;", "G01X10.Y5.;"}, {{60, 0}, {60, 0}, {70, 5}}},
        {"g92_then_increments",
         {"G00X10.Y0.;", "G92X10.Y0.;", "G91;", "G01X5.Y0.;", "G01X5.Y0.;"},
         {{10, 0}, {10, 0}, {10, 0}, {15, 0}, {20, 0}}},
        {"step_and_repeat",
         {"G01X10.Y0.;", "G00X20.Y0.;", "G92X0.Y0.;", "G01X10.Y0.;", "G00X20.Y0.;", "G92X0.Y0.;", "G01X10.Y0.;"},
         {{10, 0}, {20, 0}, {20, 0}, {30, 0}, {40, 0}, {40, 0}, {50, 0}}},
        {"g92_of_one_axis", {"G00X5.Y5.;", "G92X0.;", "G01X1.Y1.;"}, {{5, 5}, {5, 5}, {6, 1}}},
        // As they were: a dwell, G92 where the tool stands at the origin,
        // and a program as the editor writes it.
        {"dwell", {"G00X10.Y10.;", "G04X1.5;", "G01X20.Y10.;"}, {{10, 10}, {10, 10}, {20, 10}}},
        {"g92_at_the_origin", {"G92X0.Y0.;", "G01X10.Y5.;"}, {{0, 0}, {10, 5}}},
        {"editors_own",
         {"M66;", "G90;", "F500;", "G92X0.Y0.Z0.;", "G00X10.Y10.;", "G22L9100", "G01X20.Y10.F500;",
          "G03X30.Y20.R10.F500;", "G22L9101", "G00X0.Y0.;", "M02;"},
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {10, 10}, {20, 10}, {30, 20}, {30, 20}, {0, 0}, {0, 0}}},
    };
    return programs;
}

class Program_File_Env {
protected:
    Program_File_Env() { EXPECT_TRUE(dir_.isValid()); }
    Definition& d() { return env_.d(); }
    bool Read_File(const std::string& bytes, bool new_read) {
        const std::string path = dir_.path().toStdString() + "/in.NC";
        QFile f(QString::fromStdString(path));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        f.close();
        return File_Read_Marvok_Data_type_NC(d(), env_.S, new_read, path, counter_, groups_);
    }
    // The steps read become the job; its NC program without start and end.
    std::string Write_Job(const std::vector<Laser_Data_Type>& steps) { return env_.Save_Job(steps); }
    // A program the editor wrote reads back to the steps it was written
    // from, and is written from them again the same.
    void Expect_Program_Settles(const std::vector<Laser_Data_Type>& read_back) {
        const std::string written = Write_Job(read_back);
        const NC_File_Read_Result read_again = Read_NC_Program_Bytes(d(), env_.S, written);
        ASSERT_TRUE(read_again.Ok());
        EXPECT_EQ(read_again.Records.size(), read_back.size());
        EXPECT_EQ(Write_Job(read_again.Records), written);
    }

    NC_Env env_;
    QTemporaryDir dir_;
    int16_t counter_ = 0, groups_ = 0;
};

class Program_From_Elsewhere : public Program_File_Env, public ::testing::TestWithParam<Program_Case> {};

TEST_P(Program_From_Elsewhere, EveryStepStandsWhereTheMachineDoesAndTheJobReadsBack) {
    const Program_Case& c = GetParam();
    ASSERT_EQ(c.blocks.size(), c.ends.size());
    const std::vector<std::string> lines(c.blocks.begin(), c.blocks.end());
    for (bool new_read : {true, false}) {
        SCOPED_TRACE(new_read ? "new job" : "insert");
        const std::string text = Program_Text(lines);
        ASSERT_TRUE(Read_File(text, new_read));
        // The lines each step was read from: the editor's own beam lines
        // give none.
        const NC_File_Read_Result lines_read = Read_NC_Program_Bytes(d(), env_.S, text);
        ASSERT_TRUE(lines_read.Ok());
        ASSERT_EQ(counter_, static_cast<int16_t>(lines_read.Records.size()));
        NC_Replayer machine;
        std::vector<Laser_Data_Type> steps;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            SCOPED_TRACE(lines[k]);
            const testing::Replayed_Point before = machine.Position();
            const testing::Replayed_Point after = machine.Block(lines[k]).End;
            EXPECT_NEAR(after.X_mm(), c.ends[k].X, 0.0005);
            EXPECT_NEAR(after.Y_mm(), c.ends[k].Y, 0.0005);
            if (steps.size() >= lines_read.Record_Lines.size() ||
                lines_read.Record_Lines[steps.size()] != static_cast<int32_t>(k + 1)) {
                EXPECT_TRUE(lines[k] == d().BeamON_NC_Code || lines[k] == d().BeamOFF_NC_Code);
                continue;
            }
            const Laser_Data_Type& r = d().Read_Laser_Data[steps.size() + 1];
            EXPECT_NEAR(r.Start_mm.X, before.X_mm(), 0.0005);
            EXPECT_NEAR(r.Start_mm.Y, before.Y_mm(), 0.0005);
            EXPECT_EQ(r.End_mm, c.ends[k]);
            steps.push_back(r);
        }
        EXPECT_EQ(steps.size(), lines_read.Records.size());

        // Written from the job and read back: the same steps, block by block.
        const std::string written = Write_Job(steps);
        const NC_File_Read_Result read = Read_NC_Program_Bytes(d(), env_.S, written);
        ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
        ASSERT_EQ(read.Records.size(), steps.size()) << written;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const Laser_Data_Type& r = read.Records[k];
            const Laser_Data_Type& step = steps[k];
            SCOPED_TRACE(step.CodeDirectStrings);
            EXPECT_EQ(r.CodeDirectInput, step.CodeDirectInput);
            EXPECT_EQ(r.ReferenceDirectInput, step.ReferenceDirectInput);
            EXPECT_EQ(r.Operation, step.Operation);
            EXPECT_EQ(r.Start_mm, step.Start_mm);
            EXPECT_EQ(r.End_mm, step.End_mm);
        }
        Expect_Program_Settles(read.Records);
    }
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Programs, Program_From_Elsewhere, ::testing::ValuesIn(Programs()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Programs with blocks the reader cannot follow --------------------------------

// A program written by another post-processor, with words the reader cannot
// follow or with more decimals than a step holds. `losses` counts the blocks
// after which the reader can no longer tell where the tool stands.
struct Foreign_Program {
    const char* name;
    std::vector<std::string> lines;
    int losses = 0;
};

void PrintTo(const Foreign_Program& c, std::ostream* os) { *os << c.name; }

// An incremental program written with four decimals: every point of it lies
// between two thousandths.
Foreign_Program Four_Decimal_Increments(const char* name, int cuts) {
    Foreign_Program program{name, {"G91;", "G00X5.1234Y7.4321;"}, 0};
    for (int k = 0; k < cuts; ++k) {
        char line[64];
        std::snprintf(line, sizeof line, "G01X%.4fY%.4fF500;", 1.2345 + 0.0003 * (k % 7),
                      k % 2 == 0 ? 0.5432 : -0.4321);
        program.lines.push_back(line);
    }
    program.lines.push_back("G00X-1.0007Y-2.0009;");
    return program;
}

// An incremental contour written with four decimals, whose feed is written
// with a decimal point every 50 blocks: those blocks stay typed code, and
// the program saved must not drift at them.
Foreign_Program Four_Decimal_Contour_With_Typed_Blocks(int cuts) {
    Foreign_Program program{"four_decimal_contour_with_typed_blocks", {"G90;", "G00X10.Y10.;", "G91;"}, 0};
    for (int k = 0; k < cuts; ++k) {
        char line[64];
        // Around a square, each side made of segments a few millimetres long.
        const double length = 2.0004 + 0.0003 * (k % 7);
        const double across = 0.0002 * (k % 5);
        const int side = (k / 375) % 4;
        const double x = side == 0 ? length : side == 2 ? -length : (side == 1 ? across : -across);
        const double y = side == 1 ? length : side == 3 ? -length : (side == 0 ? across : -across);
        if (k % 50 == 0)
            std::snprintf(line, sizeof line, "G01X%.4fY%.4fF%d.;", x, y, 1200 + k % 300);
        else
            std::snprintf(line, sizeof line, "X%.4fY%.4f;", x, y);
        program.lines.push_back(line);
    }
    return program;
}

// Programs that jump to their own numbered blocks, or hold blocks after
// their end. `kept` are the numbers the saved program must hold, each on
// the block that held it, and `past_end` counts the lines after the block
// that ends the program (or jumps away).
struct Jump_Program {
    Foreign_Program program;
    std::vector<long> kept;
    std::size_t past_end = 0;
};

void PrintTo(const Jump_Program& c, std::ostream* os) { *os << c.program.name; }

const std::vector<Jump_Program>& Jump_Programs() {
    static const std::vector<Jump_Program> programs{
        {{"jump_to_a_later_number",
          {"%", "O0001;", "G90G92X0.Y0.;", "GOTO20;", "N10G00X50.Y0.;", "N20G00X0.Y50.;", "M30;", "%"},
          1},
         {20},
         4},
        {{"return_to_an_earlier_number",
          {"G90G92X0.Y0.;", "N60G00X20.Y0.;", "G01X40.Y0.F500;", "G01X40.Y20.;", "G00X20.Y0.;", "M99P60;"}},
         {60}},
        // Numbered, the lines count up to the number jumped to.
        {{"jump_to_a_number_the_lines_reach",
          {"G90G92X0.Y0.;", "N2G00X10.Y0.;", "G01X20.Y0.F500;", "G01X20.Y10.;", "GOTO2;", "G00X0.Y0.;", "M30;"},
          1},
         {2},
         2},
        {{"return_to_a_numbered_comment",
          {"G90G92X0.Y0.;", "N5(LOOP);", "G01X10.Y0.F500;", "G00X0.Y0.;", "M99P0005;"}},
         {5}},
        // A jump to a number worked out by the control may land on any.
        {{"jump_to_a_computed_number",
          {"G90G92X0.Y0.;", "GOTO#1;", "N10G00X10.Y0.;", "N20G01X20.Y0.F500;", "N30G01X20.Y10.;", "M30;"},
          1},
         {10, 20, 30},
         4},
        // A call of a block of the same program: the block it calls keeps
        // its number.
        {{"call_of_a_block_of_this_program",
          {"%", "O0001", "G90G92X0.Y0.", "G00X20.Y20.", "M97P100", "G91G01X10.Y0.", "G90", "M30",
           "N100G91G01X0.Y30.", "G90", "M99", "%"},
          1},
         {100},
         4},
        // A jump written after a ";": its number is kept all the same.
        {{"jump_after_a_semicolon",
          {"G90G92X0.Y0.;", "G00X10.Y10.;GOTO20", "N10G00X50.Y0.;", "N20G00X0.Y50.;", "M30;"}},
         {20},
         3},
        {{"return_after_a_semicolon",
          {"G90G92X0.Y0.;", "N60G00X20.Y0.;", "G01X40.Y0.F500;", "G00X20.Y0.;M99P60"}},
         {60}},
        // M98 with an H calls the blocks of this program from the one it
        // numbers, as M97 P does: that block keeps its number.
        {{"call_of_a_block_of_this_program_by_h",
          {"G90;", "G00X20.Y20.;", "M98H200;", "G00Y60.;", "G00X0.Y0.;", "G01X10.Y0.F500;", "M30;", "N200G91;",
           "G01X30.Y0.F2000;", "G90;", "M99;"},
          1},
         {200},
         4},
        // A sub-program after the main program's end switches no beam of
        // its own.
        {{"blocks_after_the_end",
          {"G90;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "M30;", "O1000;", "G91G01X30.F500;", "G00Y10.;",
           "G01X-30.;", "M99;"}},
         {},
         5},
    };
    return programs;
}

const std::vector<Foreign_Program>& Foreign_Programs() {
    static const std::vector<Foreign_Program> programs = [] {
        std::vector<Foreign_Program> table{
        // Motion words written short: the moves they name end where they
        // say, but the way there is not known.
        {"short_motion_words", {"G1 X10 Y10 F1000", "G0 X50 Y50", "X80 Y50", "G01X90.Y50.;", "G00X0.Y0.;"}},
        {"short_motion_then_y", {"G0 X10 Y10", "G1 X50 Y10 F1500", "Y40", "G01Y60.;", "G00X0.Y0.;"}},
        // Words read on: the plane, the offset register, a CAM header.
        {"xy_plane_word", {"G00X20.Y20.;", "G17G01X60.Y20.F1500;", "G01Y50.;"}},
        {"offset_register", {"G00X20.Y20.;", "G41D1G01X60.Y20.F1500;", "G01Y50.;", "G40G00X0.Y0.;"}},
        {"cam_header",
         {"%", "O1000", "(PART 7)", "G21G90G94G17;", "G54G00X10.Y10.;", "M03S1000;", "G01X30.Y10.F800;",
          "G02X40.Y20.R10.;", "G00X0.Y0.;", "M30;", "%"}},
        {"dwell_and_machine_words", {"G00X10.Y10.;", "G04X1.5;", "M08;", "G01X20.Y10.F500;"}},
        // Returns to the reference point.
        {"reference_return",
         {"G00X10.Y10.;", "G01X20.Y10.F500;", "G91G28X0.Y0.;", "G90G00X30.Y30.;", "G01X40.Y30.;", "G00X0.Y0.;"},
         1},
        {"reference_return_of_z", {"G00X10.Y10.;", "G91G28Z0.;", "G01X5.Y0.F500;", "G90;", "G01X30.Y10.;"}},
        // Naming no axis, one control takes every axis home and another
        // moves none: the tool is lost either way; naming only Z, X and Y
        // stay.
        {"reference_return_naming_no_axis",
         {"G90", "G92 X0 Y0", "G0 X50 Y50", "G1 X60 Y50 F1000", "G28", "G0 X100 Y20", "G1 X120 Y20"},
         1},
        {"incremental_reference_returns_naming_no_axis",
         {"G90;", "G00X10.Y10.;", "G01X20.Y10.F500;", "G91G28;", "G90G00X30.Y30.;", "G01X40.Y30.;", "G30;",
          "G91G01X5.Y0.;", "G90G00X0.Y0.;", "G01X10.Y0.;"},
         2},
        {"g92_after_reference_return",
         {"G00X10.Y10.;", "G28X0.Y0.;", "G92X0.Y0.;", "G01X10.Y5.F500;", "G00X0.Y0.;"},
         1},
        {"ij_arc_after_reference_return",
         {"G00X10.Y0.;", "G28X0.Y0.;", "G03X0.Y10.I-10.J0.;", "G90G00X10.Y0.;", "G03X0.Y10.I-10.J0.F500;"},
         1},
        // Another frame: inch values, another work frame.
        {"inch_block_in_the_middle",
         {"G00X10.Y10.;", "G01X20.Y10.F500;", "G20;", "G01X1.Y1.;", "G21;", "G00X50.Y50.;", "G01X60.Y50.;"},
         1},
        {"g92_in_inches",
         {"G00X10.Y10.;", "G20;", "G92X1.Y1.;", "G21;", "G01X5.Y5.F500;", "G00X30.Y30.;", "G01X40.Y30.;"},
         1},
        {"second_work_frame",
         {"G00X10.Y10.;", "G55;", "G00X10.Y10.;", "G01X20.Y10.F500;", "G54;", "G00X30.Y30.;", "G01X40.Y30.F500;"},
         1},
        // Half turns: with I and J, and with an R a little longer than half
        // the chord.
        {"ij_half_turns",
         {"G00X68.08Y239.293;", "G03X62.423Y233.636I-2.829J-2.829;", "G00X17.425Y2.575;",
          "G03X2.575Y17.425I-7.425J7.425;"}},
        {"r_half_turn_short_of_the_diameter", {"G00X118.821Y47.402;", "G03X115.821Y52.598R3.;"}},
        // Arcs named by I and J with four decimals, as a CAM writes them: the
        // words chosen at the first save are chosen again at the next.
        {"ij_arc_from_a_fourth_decimal_start", {"G0 X43.6475 Y20.6884", "G2 X43.946 Y19.6183 I-1.662 J-1.0403 F800"}},
        {"ij_arcs_tiny_and_near_half_turns",
         {"G90", "G0 X625.5577 Y744.0802", "G3 X625.5198 Y744.2805 I-0.0488 J0.0945 F800",
          "G3 X623.1334 Y741.8905 I-1.1936 J-1.1946", "G0 X-194.6936 Y232.9737",
          "G3 X-194.5056 Y232.7223 I0.3412 J0.0591", "G2 X-188.5112 Y226.7279 I2.9972 J-2.9972"}},
        {"ij_arcs_in_increments_of_four_decimals",
         {"G91", "G0 X3.0000 Y2.0000", "G2 X1.0083 Y0.2429 I0.3024 J0.9589 F800", "G2 X2.6824 Y3.0747 I0.6088 J2.1763",
          "G2 X-0.1081 Y-0.0602 I-0.0936 J0.0410", "G3 X0.8365 Y0.8576 I9.9114 J-8.8301",
          "G2 X-0.0055 Y-0.0331 I0.0101 J-0.0187"}},
        // Four decimals, incremental.
        Four_Decimal_Increments("four_decimal_increments", 400),
        Four_Decimal_Increments("four_decimal_increments_long", 2900),
        // Compensation words in every order, after lines, arcs and circles:
        // none is lost, and a step that cannot carry one stays typed code.
        {"compensation_off_after_a_circle",
         {"G90;", "G00X130.Y28.;", "G41D01G01X136.Y28.F3000;", "G03I-6.;", "G40G01X130.Y28.;", "G00X200.Y28.;"}},
        {"compensation_off_before_a_rapid_after_a_circle",
         {"G00X50.Y50.;", "G42H2G01X56.Y50.F1000;", "G02I-6.;", "G40G00X0.Y0.;"}},
        {"compensation_on_after_an_arc",
         {"G00X10.Y10.;", "G01X20.Y10.F500;", "G03X30.Y20.R10.;", "G42H1G01X40.Y20.;", "G01X40.Y30.;",
          "G01X50.Y30.G40;", "G01G41X60.Y30.H3;", "G02X70.Y40.I10.J0.;", "G40G01X80.Y40.;", "G00X0.Y0.;"}},
        {"compensation_words_a_step_cannot_carry",
         {"G00X10.Y10.;", "G41G03X20.Y20.R10.F500;", "G01X30.Y20.H2;", "G40G02I5.;", "G12I3.H1G41;",
          "G01X40.Y20.G41G42;", "G40G00X0.Y0.;"}},
        // Frames the reader cannot follow, and those it can.
        {"local_frame",
         {"G00X40.Y40.;", "G52X100.Y0.;", "G00X40.Y40.;", "G01X48.Y40.F2000;", "G91G01X5.Y0.;", "G90;",
          "G92X0.Y0.;", "G01X10.Y0.;", "G52X0.Y0.;", "G00X0.Y0.;"},
         1},
        {"increments_in_a_local_frame", {"G00X40.Y40.;", "G52X100.Y0.;", "G91G01X5.Y0.F500;", "G01X0.Y5.;"}},
        {"machine_coordinates", {"G00X10.Y10.;", "G53G00X0.Y0.;", "G00X20.Y20.;", "G01X30.Y20.F500;"}, 1},
        {"origin_cancelled",
         {"G00X250.Y150.;", "G92X0.Y0.;", "G01X10.Y0.F1500;", "G92.1;", "G00X20.Y20.;", "G01X60.Y20.;"}},
        {"origin_cancelled_after_a_lost_tool",
         {"G00X10.Y10.;", "G28X0.Y0.;", "G92X0.Y0.;", "G01X10.Y0.F500;", "G92.1;", "G00X20.Y20.;",
          "G01X60.Y20.;"},
         1},
        {"origin_set_in_inches",
         {"G00X10.Y10.;", "G20G90;", "G92X1.Y1.;", "G21;", "G00X50.Y50.;", "G01X60.Y50.F1000;", "G92X60.Y50.;",
          "G01X70.Y50.;"},
         1},
        {"inch_word_of_the_table",
         {"G00X10.Y10.;", "G70;", "G91;", "G01X5.Y0.F500;", "G71;", "G90G00X20.Y20.;", "G01X30.Y20.;"},
         1},
        {"work_frame_set_by_g10",
         {"G00X10.Y10.;", "G10L2P1X25.Y5.;", "G00X20.Y20.;", "G92X20.Y20.;", "G01X30.Y20.F500;",
          "G10L10P1R0.5;", "G01X40.Y20.;"},
         1},
        {"extended_work_frame", {"G00X10.Y10.;", "G54.1P1;", "G00X20.Y20.;", "G92X0.Y0.;", "G01X10.Y0.F500;"}, 1},
        {"scaling",
         {"G00X10.Y10.;", "G51X0.Y0.P2.;", "G01X20.Y10.F500;", "G50;", "G00X30.Y30.;", "G01X40.Y30.;"},
         1},
        {"rotation",
         {"G00X10.Y10.;", "G68X0.Y0.R90.;", "G01X20.Y10.F500;", "G69;", "G00X30.Y30.;", "G01X40.Y30.;"},
         1},
        {"mirror",
         {"G00X10.Y10.;", "G51.1X50.;", "G01X20.Y10.F500;", "G50.1X50.;", "G00X30.Y30.;", "G01X40.Y30.;"},
         1},
        // A value the reader cannot read.
        {"variables",
         {"G00X10.Y10.;", "G01X#1Y#2F500;", "G91;", "G01X5.Y0.;", "G90G00X30.Y30.;", "G01X40.Y30.;"},
         1},
        // G words written short, as many posts write them.
        {"short_words_throughout",
         {"G0 X10 Y10", "G1 X50 Y10 F1500", "G2 X60 Y20 R10", "G3 X50 Y30 I-10 J0", "G001X40.Y30.",
          "G4 X0.5", "G0 X0 Y0"}},
        // A four-decimal contour in G91 with typed blocks between its cuts.
        Four_Decimal_Contour_With_Typed_Blocks(1500),
        // Arc centres named absolutely (G90.1): followed, and saved to cut
        // the same arcs.
        {"arc_centres_absolute",
         {"G90;", "G00X100.Y120.;", "G90.1;", "G01X100.Y120.F800;", "G02X110.Y130.I110.J120.;",
          "G03X120.Y140.I120.J130.;", "G02I110.J140.;", "G91.1;", "G02X130.Y130.I0.J-10.;", "G00X0.Y0.;"}},
        {"arc_centres_absolute_in_increments_after_g92",
         {"G90;", "G00X20.Y20.;", "G92X0.Y0.;", "G90.1;", "G91;", "G01X10.Y0.F800;", "G03X10.Y10.I10.J10.;",
          "G02X10.Y-10.I20.J0.;", "G90;", "G91.1;", "G00X0.Y0.;"}},
        // Modes held until undone: nothing is drawn under them.
        {"polar_bolt_circle",
         {"G90;", "G92X0.Y0.;", "G16;", "G00X80.Y60.;", "G01X80.Y90.F500;", "G00X80.Y120.;", "G15;",
          "G00X10.Y10.;", "G01X20.Y10.;"},
         1},
        {"canned_cycles",
         {"G90;", "G00X10.Y10.;", "G81X20.Y20.Z-1.R1.F100;", "X30.Y30.;", "G80;", "G00X40.Y40.;",
          "G01X50.Y40.F500;"},
         1},
        // A comment is one word of its block: the rest is read, and the
        // comment is saved where it stood.
        {"comments_before_and_within_code",
         {"G90;", "G92X0.Y0.;", "(P1)G00X15.Y50.;", "G01X20.Y50.F1000;", "N0040(PIERCE)M103;",
          "G00X20.Y20.(START);", "G01X50.(CUT)Y20.;", "(PART 7  two blanks)", "( lower case )(and a second)",
          "G00X0.Y0.;"}},
        // A line of a comment alone, its blanks the author's own.
        {"comment_line_of_a_cam_header",
         {"(   Programmed by: a CAM of elsewhere   )", "G90;", "G00X10.Y10.;", "G01X50.Y10.F1000;", "G00X0.Y0.;"}},
        {"long_comments",
         {"G00X10.Y10.;", "(" + std::string(300, 'A') + ")", "G01X20.Y10.F500(" + std::string(1000, 'b') + ");",
          "G00X0.Y0.;"}},
        // The program's end closes the drawing.
        {"blocks_after_m30", {"G90;", "G00X10.Y10.;", "M30;", "G01X50.Y10.;", "G00X0.Y0.;"}},
        {"blocks_after_m02_and_the_closing_percent",
         {"%", "O1000", "G90G00X10.Y10.;", "G01X20.Y10.F500;", "M02;", "%", "G01X50.Y10.;", "G00X0.Y0.;"}},
        {"old_part_below_the_closing_percent",
         {"%", "G90G00X10.Y10.;", "G01X20.Y10.F500;", "%", "(OLD PART)", "G00X30.Y30.;", "G01X40.Y30.;"}},
        // A call leaves the tool where the drawing cannot tell; the body
        // after the end is not drawn.
        {"sub_program_called_twice",
         {"G90;", "G00X20.Y20.;", "M98P1000L2;", "G00X0.Y0.;", "G01X10.Y0.F500;", "M30;", "O1000;",
          "G91G01X30.;", "G90;", "M99;"},
         1},
        // This controller's tracing control words move nothing, and end
        // nothing: every cut after them is drawn.
        {"tracing_control",
         {"G00X10.Y10.;", "M98;", "G01X20.Y10.F500;", "M99;", "G01X30.Y10.;", "G00X0.Y0.;", "M30;"}},
        // A main program that calls its part programs and runs again at its
        // M99; each part program follows it from its own number, and runs
        // only where it is called.
        {"sub_programs_after_the_main_program",
         {"%", "O0001(MAIN LOOPS)", "G90G92X0.Y0.", "G00X20.Y20.", "M98P1000", "G00X0.Y0.", "M99", "O1000(SUB)",
          "G91", "M103", "G01X30.Y0.", "M104", "G90", "M99", "%"},
         1},
        // Programs the file's own calls name, written before the program that
        // runs: the first program no call names runs, and theirs are drawn
        // only where they are called.
        {"sub_program_before_the_main_program",
         {"%", "O9001(HOLE)", "G91", "G01X10.Y0.F1000", "G01X0.Y10.", "G90", "M99", "O0001(MAIN)", "G90G92X0.Y0.",
          "G00X50.Y50.", "M98P9001", "G00X80.Y50.", "G01X90.Y50.", "M30", "%"},
         1},
        {"sub_programs_before_the_main_program_in_every_form",
         {":9001", "G91G01X1.F500", "G90", "M99", "O09002(CALLED BY A MACRO CALL)", "G91G01Y1.", "G90", "M99",
          "O0001", "G90G00X10.Y10.", "G01X20.Y10.F800", "M98P00029001", "G65P9002A1.", "G90G00X0.Y0.",
          "G01X10.Y0.", "M30"},
         1},
        // The program that runs starts from the modes of the program's start,
        // whatever the called program before it leaves.
        {"sub_program_before_the_main_program_leaves_its_modes",
         {"O9001", "G91G01X10.F1000", "M99", "O0001", "G00X50.Y50.", "G01X60.Y50.", "M98P9001", "G90G00X0.Y0.",
          "G01X10.Y0.", "M30"},
         1},
        {"programs_none_of_which_is_called",
         {"%", "O0001", "G90G00X10.Y10.", "G01X20.Y10.F500", "M30", "O0002", "G90G00X50.Y50.", "G01X60.Y50.", "M30",
          "%"}},
        {"first_program_is_not_the_one_called",
         {"O9001", "G90G00X5.Y5.", "G01X15.Y5.F500", "M98P9002", "G90G00X0.Y0.", "G01X0.Y5.", "M30", "O9002",
          "G91G01X1.", "M99"},
         1},
        {"sub_program_called_from_outside_the_memory",
         {"O9001", "G91", "G01X10.Y0.F1000", "G01X0.Y10.", "G90", "M99", "O0001", "G90G92X0.Y0.", "G00X50.Y50.",
          "M198P9001", "G00X80.Y50.", "G01X90.Y50.", "M30"},
         1},
        {"sub_program_from_a_colon_number",
         {"G90G92X0.Y0.;", "G00X20.Y20.;", "M98P2;", "G00X0.Y0.;", "G01X10.Y0.F500;", "M99;", ":2;",
          "G91G01X30.Y0.;", "G90;", "M99;"},
         1},
        // A LinuxCNC sub-program with a name: its body is not drawn in place.
        {"named_sub_program",
         {"o<hole> sub", "G91", "G1 X-4 Y0 F1500", "G90", "o<hole> endsub", "G90", "G0 X40 Y40", "o<hole> call",
          "G0 X0 Y0", "M2"}},
        // Frames: a G92 after a frame shift does not place the lost tool
        // beside what was drawn; G52 naming a zero shift keeps the frame;
        // G92.1 takes the offset of the axes it names only; G54 with a P
        // chooses another frame.
        {"g92_after_a_frame_shift",
         {"G90;", "G00X10.Y10.;", "G01X30.Y10.F1000;", "G52X100.Y0.;", "G00X10.Y10.;", "G01X30.Y10.;",
          "G92X0.Y0.;", "G00X20.Y5.;", "G01X40.Y5.;"},
         1},
        {"zero_local_shift", {"G90;", "G52X0.Y0.;", "G00X10.Y10.;", "G01X30.Y10.F500;"}},
        {"origin_cancelled_on_one_axis",
         {"G90;", "G00X10.Y10.;", "G92X0.Y0.;", "G01X10.Y0.F500;", "G92.1X0;", "G00X30.Y5.;", "G01X40.Y5.;"}},
        {"extended_frame_written_with_g54", {"G00X10.Y10.;", "G54P1;", "G00X20.Y20.;", "G01X30.Y20.F500;"}, 1},
        {"g92_at_the_start_after_a_reference_return",
         {"G28X0.Y0.;", "G92X0.Y0.;", "G01X10.Y5.F500;", "G00X0.Y0.;"},
         1},
        // A compensation register of 0 or below is kept.
        {"compensation_register_zero",
         {"G00X10.Y10.;", "G41H0G01X40.Y10.F500;", "G01X40.Y20.;", "G40G01X50.Y20.;", "G42H-1G01X60.Y20.;",
          "G40G00X0.Y0.;"}},
        // An R on a straight block is a corner to the next block, which one
        // control rounds and another refuses: the tool is unknown after it.
        {"corner_word_on_a_straight_block",
         {"G90", "G00X0Y0", "G01X90F300", "G01Y100R10", "X0", "Y0", "G00X0Y0", "G01X10Y10", "M30"},
         1},
        // A G word of no class leaves the tool unknown.
        {"word_of_no_class",
         {"G00X10.Y10.;", "G123;", "G91G01X5.Y0.F500;", "G90G00X20.Y20.;", "G01X30.Y20.;"},
         1},
        // A ";" ends the block. Words after it that run are run by one
        // control and not by another: the line is kept as written, and what
        // they may change is unknown after it.
        {"semicolon_before_a_g92", {"G90", "G00 X50 Y50", "; G92 X0 Y0", "G01 X60 Y50 F500", "G00 X0 Y0"}, 1},
        {"semicolon_before_g91", {"G90;", "G00X10.Y10.;", ";G91", "G01X60.Y50.F500;", "G00X0.Y0.;"}},
        {"comment_and_semicolon_before_g91", {"G90;", "G00X10.Y10.;", "(NOTE);G91", "G01X60.Y50.F500;"}},
        {"two_semicolons_before_g91", {"G90;", "G00X10.Y10.;", "G01X20.Y10.F500;;G91", "G01X60.Y50.;"}},
        {"words_after_a_semicolon",
         {"G00X20.Y20.;", "G01X60.Y20.F1000 ;X40.", "G01Y50.;", "G00X0.Y0.;", "G01X10.Y0.;"},
         1},
        {"rapid_then_cut_on_one_line",
         {"G0 X150 Y20 ;G1 X150 Y20", "G01X160.Y20.F500;", "G01X160.Y30.;", "G00X0.Y0.;"},
         1},
        {"feed_after_a_semicolon", {"G00X10.Y10.;", "G01X20.Y10.F1500 ;F2400", "G01X30.Y10.;", "G00X0.Y0.;"}},
        {"blocks_after_a_semicolon",
         {"G00X100.Y20.;M103;G01X140.Y20.;", "G01X140.Y40.F500;", "G01X120.Y40.;", "G00X0.Y0.;"},
         1},
        {"second_block_after_a_semicolon",
         {"G00X20.Y20.;", "G01X60.Y20.F2000;Y50.;", "G01X80.Y50.;", "G01X80.Y60.;", "G00X0.Y0.;"},
         1},
        // Text after a ";" that no control runs is a comment: the block
        // before it is read, and the comment kept as written.
        {"comments_after_semicolons",
         {"G90 G21 ; metric absolute", "G0 X10 Y10 ; OUTER CONTOUR OF THE BRACKET PLATE",
          "G1 X60 Y10 F1000 ; cut to corner", "G1 Y40 ;metric skip ihs", "; a line of comment only",
          "N100 G1 X10 Y40 ; Back Along The Top", "G0 X0 Y0 ; home"}},
        // A comment inside a word: controls read it differently.
        {"comment_inside_a_word",
         {"G00X100.Y20.;", "G01X(OLD)140.;", "G91G01Y20.;", "G90G00X0.Y0.;", "G01X10.Y0.F500;"},
         1},
        // An axis named with no value: one control reads it as 0, another
        // stops.
        {"axes_without_values",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "Y;", "G01X20.Y10.F500;", "G01X30.Y10.;", "X;", "G91G01X5.Y0.;",
          "G90G00X40.Y10.;", "G01Y;", "G01X50.Y20.;", "G01X60.Y20.;"},
         3},
        // A tape leader: the "%" after it starts the tape.
        {"tape_leader",
         {std::string(16, '\0'), "%", "G90G00X10.Y10.;", "G01X20.Y10.F500;", "M30;", "%"}},
        {"tape_controls", {"%", std::string("\x12\x14"), "G90G00X10.Y10.;", "G01X20.Y10.F500;", "M30;", "%"}},
        // Headers that change nothing this editor draws.
        {"o_number_with_modes", {"O1234 G90 G17", "G00X10.Y10.;", "G01X50.Y10.F1000;", "G00X0.Y0.;"}},
        // At the start the tool stands at the origin: a G92 naming it after
        // the ";" changes nothing, whichever way a ";" is read.
        {"g92_of_the_start_after_a_semicolon",
         {"G90;G92X0.Y0.;", "G00X10.Y10.;", "G01X50.Y10.F1000;", "G01X50.Y20.;G01", "G00X0.Y0.;"}},
        {"tolerance_after_g54",
         {"G90 G17 G40 G80 G49 G21 G94 G54 G64 P0.01", "G00X10.Y10.;", "G01X50.Y10.F1000;", "G00X0.Y0.;"}},
        // A turret punch's patterns leave the head at one of their holes: a
        // block naming one axis after them is kept as written, never saved
        // with the other axis guessed.
        {"punch_bolt_circle",
         {"G90;", "G92X0.Y0.;", "G00X300.Y100.;", "G26I40.J0.K6.T205;", "G00X350.;", "G00X400.Y200.;",
          "G01X450.Y200.F1000;", "G00X0.Y0.;"},
         1},
        {"punch_arc_of_holes",
         {"G90;", "G00X300.Y100.;", "G29I50.J0.P30.K4.T201;", "G00Y150.;", "G00X350.Y150.;", "G01X380.Y150.F1000;"},
         1},
        {"punch_grids_of_holes",
         {"G90;", "G00X100.Y100.;", "G36I20.P3J15.K2T203;", "G91G00X10.;", "G90G00X200.Y200.;",
          "G37I20.P2J15.K3T203;", "G00Y250.;", "G00X300.Y300.;", "G01X320.Y300.F800;"},
         2},
        // Words whose X and Y are values, after which the head stands
        // where the drawing cannot tell: a block naming one axis after them
        // is kept as written, never saved with the other axis guessed.
        {"values_that_lose_the_tool",
         {"G90;", "G92X0.Y0.;", "G00X300.Y100.;", "G101X0.Y0.;", "G00X350.;", "G00X400.Y200.;",
          "G01X450.Y200.F1000;", "G00X0.Y0.;"},
         1},
        {"diameter_switch",
         {"G90;", "G92X0.Y0.;", "G00X300.Y100.;", "G10.9X1;", "G00X350.;", "G00X400.Y200.;", "G01X450.Y200.F1000;"},
         1},
        // Tape marks with text or fillers are no blocks.
        {"tape_marks_with_text_and_fillers",
         {std::string(8, '\x7f') + "%", "% PROGRAM 1", "G90G00X10.Y10.;", "G01X20.Y10.F500;", "M30;", "%%"}},
        {"tape_mark_with_text_after_a_semicolon",
         {"G90;", "G00X10.Y10.;", "G01X30.Y10.F500;% END", "G00X50.Y50.;", "G01X60.Y50.;"}},
        // A punch's return to its origin, and its offset of the origin (a
        // mill's inverse time feed): the tool is lost, with the frame for
        // the offset.
        {"punch_return_to_the_origin",
         {"G90;", "G00X100.Y100.;", "G01X150.Y100.F1000;", "G50;", "G00X30.;", "G00X30.Y30.;", "G01X60.Y30.;"},
         1},
        {"punch_offset_of_the_origin",
         {"G90;", "G92X0.Y0.;", "G00X100.Y100.;", "G93X100.Y50.;", "G00X10.Y10.;", "G01X20.Y10.F500;"},
         1},
        // An R arc whose end is its start moves nothing on a Fanuc-style
        // control and stops LinuxCNC: nothing is drawn, least of all a
        // circle about the origin.
        {"r_arcs_back_where_they_started",
         {"G90;", "G00X20.Y30.;", "G02R5.F1000;", "R5.;", "G03R5.;", "G02X20.Y30.R5.;", "G01X40.Y30.;",
          "G00X0.Y0.;"}},
        // The lines of a parameter entry are data: each N the number of a
        // parameter, each R its value, under an arc in force too.
        {"parameter_entry",
         {"G90;", "G92X0.Y0.;", "G00X20.Y30.;", "G02X30.Y40.R10.F1000;", "G10L52;", "N5010R2.5;", "N5011R1500;",
          "G11;", "G00X0.Y0.;", "M30;"}},
        {"parameter_entry_of_an_axis",
         {"g90", "g0 x20 y30", "g10 l50", "n1320 p1 r1000.", "N1321P1R-5.", "g11", "g1 x40 y30 f500", "m30"}},
        };
        for (const Jump_Program& jumps : Jump_Programs()) table.push_back(jumps.program);
        return table;
    }();
    return programs;
}

// How far two machines may end apart that each stand within half a
// thousandth of a step's end (and a millionth, the tests' machine's unit).
constexpr double Both_Roundings_mm = 0.001 + 1.0e-6;

using testing::Semicolon_Reading;
constexpr Semicolon_Reading Both_Readings[] = {Semicolon_Reading::Ends_Block, Semicolon_Reading::Begins_Comment};
const char* Reading_Name(Semicolon_Reading reading) {
    return reading == Semicolon_Reading::Ends_Block ? "a \";\" ends the block" : "a \";\" begins a comment";
}
using testing::Bare_Return_Reading;
constexpr Bare_Return_Reading Both_Return_Readings[] = {Bare_Return_Reading::Moves_Nothing,
                                                        Bare_Return_Reading::Homes_Every_Axis};
const char* Reading_Name(Bare_Return_Reading reading) {
    return reading == Bare_Return_Reading::Moves_Nothing ? "a bare G28 moves nothing" : "a bare G28 homes every axis";
}

// The moves a program makes on the tests' machine: each line's first block,
// and where the tool stands after the whole line.
std::vector<testing::Replayed_Block> Moves(const std::vector<std::string>& lines, Semicolon_Reading reading,
                                           Bare_Return_Reading returns = Bare_Return_Reading::Moves_Nothing) {
    NC_Replayer machine(lines);
    machine.Read_Semicolons_As(reading);
    machine.Read_Bare_Returns_As(returns);
    std::vector<testing::Replayed_Block> moves;
    for (const std::string& line : lines) {
        const testing::Replayed_Point before = machine.Position();
        testing::Replayed_Block block = machine.Block(line);
        const testing::Replayed_Point after = machine.Position();
        if (block.Moved) moves.push_back(block);
        if (!(after == block.End) && !(after == before)) {
            // The blocks after the line's ";" moved the tool on.
            testing::Replayed_Block on;
            on.Moved = true;
            on.Start = block.End;
            on.End = after;
            on.Motion = -1;
            moves.push_back(on);
        }
    }
    return moves;
}

// Every step drawn lies where the machine goes (after a block that loses
// the tool, shifted as a whole, for the point it stands at then is not
// known); a step the reader cannot place is typed code with no path.
void Expect_Drawn_Where_The_Machine_Goes(const std::vector<std::string>& lines,
                                         const std::vector<Laser_Data_Type>& steps,
                                         const std::vector<bool>& tool_known_before, const std::vector<bool>& lost_at,
                                         Semicolon_Reading reading, Bare_Return_Reading returns) {
    NC_Replayer machine(lines);
    machine.Read_Semicolons_As(reading);
    machine.Read_Bare_Returns_As(returns);
    double shift_x = 0.0, shift_y = 0.0;  // machine less drawing
    bool lost = false, drawn_since_lost = true;
    int typed_without_path = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE(lines[k]);
        const Laser_Data_Type& r = steps[k];
        if (lost_at[k]) {
            lost = true;
            drawn_since_lost = false;
        }
        const testing::Replayed_Point before = machine.Position();
        const testing::Replayed_Block block = machine.Block(lines[k]);
        if (r.Operation == Op_Code_Direct) {
            EXPECT_TRUE(r.CodeDirectInput);
            if (!tool_known_before[k]) {
                EXPECT_EQ(r.Start_mm, r.End_mm) << "a step whose start is unknown has no path";
            }
            if (block.Moved) ++typed_without_path;
            continue;
        }
        if (r.ReferenceDirectInput) continue;
        if (!drawn_since_lost) {
            // The first step drawn after the tool was lost fixes the shift.
            shift_x = before.X_mm() - r.Start_mm.X;
            shift_y = before.Y_mm() - r.Start_mm.Y;
            drawn_since_lost = true;
        }
        EXPECT_NEAR(r.Start_mm.X + shift_x, before.X_mm(), 0.001);
        EXPECT_NEAR(r.Start_mm.Y + shift_y, before.Y_mm(), 0.001);
        EXPECT_NEAR(r.End_mm.X + shift_x, block.End.X_mm(), 0.001);
        EXPECT_NEAR(r.End_mm.Y + shift_y, block.End.Y_mm(), 0.001);
        // An arc, and a circle, turns about the centre the machine finds.
        const bool arc = r.Operation == Op_Arc_CCW || r.Operation == Op_Arc_CW || r.Operation == Op_Circle;
        if (arc) {
            ASSERT_TRUE(block.Centre_X.has_value());
            EXPECT_NEAR(r.Center_mm.X + shift_x, *block.Centre_X, 0.001);
            EXPECT_NEAR(r.Center_mm.Y + shift_y, *block.Centre_Y, 0.001);
        }
    }
    if (lost) {
        EXPECT_GT(typed_without_path, 0);
    }
}

class Foreign_Program_Read : public Program_File_Env, public ::testing::TestWithParam<Foreign_Program> {};

// Read as a new job: every step drawn lies where the machine goes (after a
// block that loses the tool, shifted as a whole, for the point it stands at
// then is not known); a step the reader cannot place is typed code with no
// path. Saved, the program makes the same moves as the one read, and reads
// back to the same program.
TEST_P(Foreign_Program_Read, IsDrawnWhereTheMachineGoesAndSavedCutsWhatItCut) {
    const Foreign_Program& c = GetParam();
    std::string text;
    for (const std::string& line : c.lines) text += line + "\r\n";
    ASSERT_TRUE(Read_File(text, true));
    ASSERT_EQ(counter_, static_cast<int16_t>(c.lines.size()));

    // The reader's own knowledge, block by block, tells where the tool was
    // lost. The lines of a program the file's calls name, written before
    // the program that runs, are read as no block of its run.
    NC_Modal_State state = env_.Start();
    NC_Reading_Track track;
    Coordinates_Type at{};
    std::vector<Laser_Data_Type> steps;
    std::vector<bool> tool_known_before(c.lines.size()), lost_at(c.lines.size());
    int losses = 0;
    const Called_Programs calls = Called_Programs::Of_Text(d(), text);
    bool in_called = false;
    for (std::size_t k = 0; k < c.lines.size(); ++k) {
        const Laser_Data_Type& r = d().Read_Laser_Data[k + 1];
        steps.push_back(r);
        if ((!track.Progress.Begun || in_called) &&
            Stands_In_Called_Program(d(), Normalized_Block(c.lines[k]).View(), calls, in_called)) {
            at = r.End_mm;
            continue;
        }
        const bool known_before = state.Position_Known;
        tool_known_before[k] = state.Knows_Tool();
        bool error = false;
        Convert_for_GCode_into_A_Laser_Data(d(), env_.S, error, at, c.lines[k], state, Block_Read_Errors::Told, &track);
        at = r.End_mm;
        lost_at[k] = known_before && !state.Position_Known;
        losses += lost_at[k] ? 1 : 0;
    }
    EXPECT_EQ(losses, c.losses);
    // The machine tells where it went, whichever way it reads a ";" within
    // a line.
    for (const Semicolon_Reading reading : Both_Readings)
        for (const Bare_Return_Reading returns : Both_Return_Readings) {
            SCOPED_TRACE(std::string(Reading_Name(reading)) + ", " + Reading_Name(returns));
            Expect_Drawn_Where_The_Machine_Goes(c.lines, steps, tool_known_before, lost_at, reading, returns);
        }

    // Saved: the same moves, each to the same point and the same way, an arc
    // about the same centre.
    const std::string saved = Write_Job(steps);
    // The job holds nothing its file or its backup could not carry.
    EXPECT_FALSE(Check_Job_Can_Be_Saved(d()).has_value());
    {
        const BackUp_Read_Result backup = Read_BackUp_Text(Make_BackUp_Text(d()));
        ASSERT_TRUE(backup.Ok()) << backup.Fault->Description;
        ASSERT_EQ(backup.Job.Laser_Data_Counter, d().Laser_Data_Counter);
        for (int16_t i = 1; i <= d().Laser_Data_Counter; ++i)
            EXPECT_EQ(backup.Job.Records[static_cast<std::size_t>(i)], d().Laser_Data[static_cast<std::size_t>(i)]);
    }
    for (const Semicolon_Reading reading : Both_Readings)
    for (const Bare_Return_Reading returns : Both_Return_Readings) {
    SCOPED_TRACE(std::string(Reading_Name(reading)) + ", " + Reading_Name(returns));
    const std::vector<testing::Replayed_Block> read_moves = Moves(c.lines, reading, returns);
    const std::vector<testing::Replayed_Block> saved_moves = Moves(testing::Program_Lines(saved), reading, returns);
    ASSERT_EQ(saved_moves.size(), read_moves.size()) << saved;
    for (std::size_t k = 0; k < read_moves.size(); ++k) {
        SCOPED_TRACE("move " + std::to_string(k + 1));
        const testing::Replayed_Block& was = read_moves[k];
        const testing::Replayed_Block& is = saved_moves[k];
        EXPECT_EQ(is.Motion, was.Motion);
        EXPECT_EQ(is.Compensation, was.Compensation);
        EXPECT_EQ(is.Compensation_Register, was.Compensation_Register);
        // Each machine stands within half a thousandth of the drawn end:
        // the one the program read names it with more decimals, the saved
        // one writes it from where it stands.
        EXPECT_NEAR(is.End.X_mm(), was.End.X_mm(), Both_Roundings_mm);
        EXPECT_NEAR(is.End.Y_mm(), was.End.Y_mm(), Both_Roundings_mm);
        EXPECT_EQ(is.Centre_X.has_value(), was.Centre_X.has_value());
        if (is.Centre_X && was.Centre_X) {
            EXPECT_LE(std::hypot(*is.Centre_X - *was.Centre_X, *is.Centre_Y - *was.Centre_Y), 0.002);
        }
    }
    }

    // The saved program lights its drawn cuts, and where the job does not
    // draw, what the program read lit (where the tool is never lost, the
    // machine's points are the drawing's).
    for (const Semicolon_Reading reading : Both_Readings) {
        if (c.losses > 0) break;
        SCOPED_TRACE(Reading_Name(reading));
        EXPECT_EQ(testing::Check_Two_Truths(d(), text, saved, reading, true), std::vector<std::string>{});
    }

    // Every comment of the program read is saved, as it was written and in
    // its order: those after a ";" too, where the save may have put a beam
    // code at the head of a block after it (the editor's beam for a move
    // there).
    std::string saved_words = saved;
    for (const std::string& code : {d().BeamON_NC_Code, d().BeamOFF_NC_Code})
        for (std::size_t at = saved_words.find(";" + code); at != std::string::npos; at = saved_words.find(";" + code, at))
            saved_words.erase(at + 1, code.size());
    std::size_t from = 0;
    for (const std::string& line : c.lines) {
        const NC_Line read_line = Read_NC_Line(line);
        if (read_line.Kind != NC_Line_Tail::Nothing) {
            const std::size_t at = saved_words.find(read_line.Tail, from);
            EXPECT_NE(at, std::string::npos) << "lost: " << read_line.Tail;
            if (at != std::string::npos) from = at + read_line.Tail.size();
            continue;
        }
        for (std::size_t open = line.find('('); open != std::string::npos; open = line.find('(', open + 1)) {
            const std::size_t close = line.find(')', open);
            const std::string comment = line.substr(open, close == std::string::npos ? close : close - open + 1);
            const std::size_t at = saved_words.find(comment, from);
            EXPECT_NE(at, std::string::npos) << "comment lost: " << comment;
            if (at != std::string::npos) from = at + comment.size();
            if (close == std::string::npos) break;
            open = close;
        }
    }

    // The saved program reads back to the same steps and, saved again, is
    // the same text.
    const NC_File_Read_Result read = Read_NC_Program_Bytes(d(), env_.S, saved);
    ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
    ASSERT_EQ(read.Records.size(), steps.size());
    EXPECT_EQ(Write_Job(read.Records), saved);
    Expect_Program_Settles(read.Records);
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Programs, Foreign_Program_Read, ::testing::ValuesIn(Foreign_Programs()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Arcs read from I and J: written the same from the first save ------------------

// A program of arcs as a CAM writes them, one after another: each named by
// its end and by I and J from where the tool stands, to four decimals or
// three, in absolute or incremental values, after a G92 or not, near the
// origin or metres from it; or by I and J naming the centre itself (G90.1). The radii run from hundredths of a millimetre to
// a metre; a third of the arcs are a hair off half a turn, a tenth turn a
// few degrees. A chord shorter than the rounding of its ends is left out
// here: whether such an arc is a full circle is the question of the
// programs of whole and near-whole circles further on, not of the choice of
// words.
struct Arc_Program_Style {
    bool incremental = false;
    int decimals = 4;
    bool g92 = false;
    double span = 800.0;  // how far from the origin the arcs lie
    bool centres_absolute = false;  // G90.1: I and J name the centre itself
};

// Numbers as a program written in `decimals` decimals holds and writes them.
struct Program_Numbers {
    explicit Program_Numbers(int decimals) : Decimals(decimals), Scale(std::pow(10.0, decimals)) {}
    double Written(double v) const { return std::round(v * Scale) / Scale; }
    std::string Text(double v) const {
        char number[48];
        std::snprintf(number, sizeof number, "%.*f", Decimals, v);
        return number;
    }
    int Decimals;
    double Scale;
};

// Each line of a program as the tests' machine runs it.
std::vector<testing::Replayed_Block> Blocks_Of(const std::vector<std::string>& lines) {
    NC_Replayer machine(lines);
    std::vector<testing::Replayed_Block> blocks;
    for (const std::string& line : lines) blocks.push_back(machine.Block(line));
    return blocks;
}

std::vector<std::string> Random_Arc_Program(std::mt19937& random, const Arc_Program_Style& style) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const Program_Numbers numbers(style.decimals);
    auto written = [&](double v) { return numbers.Written(v); };
    auto text = [&](double v) { return numbers.Text(v); };
    std::vector<std::string> lines{style.incremental ? "G91" : "G90"};
    if (style.centres_absolute) lines.push_back("G90.1");
    // The origin a G92 sets is held on thousandths, as the machine counts it.
    if (style.g92) {
        char origin[80];
        std::snprintf(origin, sizeof origin, "G92X%.3fY%.3f", style.span * unit(random), -style.span * unit(random));
        lines.push_back(origin);
    }
    double x = written(style.span * (unit(random) - 0.5)), y = written(style.span * (unit(random) - 0.5));
    lines.push_back("G0X" + text(x) + "Y" + text(y));
    if (style.incremental) x = y = 0.0;  // the increments are counted from here
    for (int arc = 0; arc < 6; ++arc) {
        const double radius = std::exp(std::log(0.02) + unit(random) * (std::log(1000.0) - std::log(0.02)));
        const double from = 2.0 * M_PI * unit(random);
        const double i = written(-radius * std::cos(from)), j = written(-radius * std::sin(from));
        const double kind = unit(random);
        const double sweep = kind < 0.33 ? M_PI + 0.002 * (unit(random) - 0.5)
                             : kind < 0.43 ? 0.1 * unit(random)
                                           : 2.0 * M_PI * unit(random);
        const bool counter_clockwise = unit(random) < 0.5;
        const double to = from + (counter_clockwise ? sweep : -sweep);
        const double end_x = written(x + i + radius * std::cos(to)), end_y = written(y + j + radius * std::sin(to));
        if (std::hypot(end_x - x, end_y - y) < 0.003) continue;
        const std::string end = style.incremental ? "X" + text(written(end_x - x)) + "Y" + text(written(end_y - y))
                                                  : "X" + text(end_x) + "Y" + text(end_y);
        const std::string centre = style.centres_absolute ? "I" + text(written(x + i)) + "J" + text(written(y + j))
                                                          : "I" + text(i) + "J" + text(j);
        lines.push_back(std::string(counter_clockwise ? "G3" : "G2") + end + centre + "F800");
        x = end_x;
        y = end_y;
    }
    return lines;
}

// A program read, saved, read again, saved again and read a third time.
struct Saved_Twice {
    NC_File_Read_Result read;
    std::string saved;
    NC_File_Read_Result read_again;
    std::string saved_again;
    NC_File_Read_Result read_third;
};

class Arcs_Read_From_Elsewhere : public Program_File_Env, public ::testing::Test {
protected:
    // Reads the program, saves it, and does both again, and reads the second
    // save: every read finds as many steps as the first, and the second save
    // is the first.
    void Save_Twice(const std::vector<std::string>& lines, Saved_Twice& saves) {
        auto& [read, saved, read_again, saved_again, read_third] = saves;
        read = Read_NC_Program_Bytes(d(), env_.S, Program_Text(lines));
        ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
        saved = Write_Job(read.Records);
        read_again = Read_NC_Program_Bytes(d(), env_.S, saved);
        ASSERT_TRUE(read_again.Ok()) << saved;
        ASSERT_EQ(read_again.Records.size(), read.Records.size()) << saved;
        saved_again = Write_Job(read_again.Records);
        EXPECT_EQ(saved_again, saved);
        read_third = Read_NC_Program_Bytes(d(), env_.S, saved_again);
        ASSERT_TRUE(read_third.Ok()) << saved_again;
        ASSERT_EQ(read_third.Records.size(), read.Records.size()) << saved_again;
    }

    // How far from its drawn centre the machine following `program` turns
    // each arc of the steps it was written from, the most; and how many
    // arcs lie further than `beyond`. `read_back` is the program read again,
    // which tells the line each step was written to.
    static double Worst_Centre(const std::string& program, const std::vector<Laser_Data_Type>& steps,
                               const NC_File_Read_Result& read_back, double beyond, int& further) {
        const std::vector<std::string> lines = testing::Program_Lines(program);
        const std::vector<testing::Replayed_Block> blocks = Blocks_Of(lines);
        double worst = 0.0;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const Laser_Data_Type& step = steps[k];
            if (step.CodeDirectInput || (step.Operation != Op_Arc_CCW && step.Operation != Op_Arc_CW)) continue;
            const std::size_t line = static_cast<std::size_t>(read_back.Record_Lines[k] - 1);
            const testing::Replayed_Block& block = blocks[line];
            EXPECT_TRUE(block.Centre_X && block.Centre_Y) << lines[line];
            if (!block.Centre_X || !block.Centre_Y) continue;
            const double off = std::hypot(*block.Centre_X - step.Center_mm.X, *block.Centre_Y - step.Center_mm.Y);
            worst = std::max(worst, off);
            if (off > beyond) ++further;
        }
        return worst;
    }
};

// The arc of a CAM program whose start has a fourth decimal: once the start
// is written on thousandths, R1.96 keeps to the arc the I and J read back
// as, and the arc is written so from its first save.
TEST_F(Arcs_Read_From_Elsewhere, AnArcOfAFourthDecimalStartIsWrittenAtItsFirstSaveAsAtItsSecond) {
    const std::vector<std::string> lines{"G0 X43.6475 Y20.6884", "G2 X43.946 Y19.6183 I-1.662 J-1.0403 F800"};
    const NC_File_Read_Result read = Read_NC_Program_Bytes(d(), env_.S, Program_Text(lines));
    ASSERT_TRUE(read.Ok());
    const std::string saved = Write_Job(read.Records);
    EXPECT_EQ(testing::Program_Lines(saved),
              (std::vector<std::string>{"G00X43.647Y20.688;", "G22L9100", "G02X43.946Y19.618R1.96F800;", "G22L9101"}));
    const NC_File_Read_Result read_again = Read_NC_Program_Bytes(d(), env_.S, saved);
    ASSERT_TRUE(read_again.Ok());
    EXPECT_EQ(Write_Job(read_again.Records), saved);
}

// A few thousand arcs read, saved, read again and saved again: the second
// save is the first, byte for byte, and every arc drawn at the first read is
// drawn again. The machine turns every arc about its drawn centre within
// the tolerance of a thousandth (and the millionth the tests' machine
// counts in) at every save after the first. At the first save, where the
// arc was read with more decimals than it is written with, no block may name
// the drawn centre that closely and read back to itself: the nearest that
// does is written, within two thousandths, for a few arcs in a thousand at
// most.
TEST_F(Arcs_Read_From_Elsewhere, AreWrittenTheSameFromTheirFirstSave) {
    const Arc_Program_Style styles[] = {
        {false, 4, false, 800.0}, {false, 3, false, 800.0}, {true, 4, false, 800.0},
        {false, 4, true, 800.0},  {true, 3, true, 400.0},   {false, 4, false, 6000.0},
        {false, 4, false, 800.0, true}, {false, 4, true, 800.0, true},
    };
    constexpr double Tolerance_mm = 0.001 + 1.0e-6;
    std::mt19937 random(20261216);
    int arcs = 0, first_further = 0, later_further = 0;
    double first_worst = 0.0;
    for (int program = 0; program < 640; ++program) {
        const Arc_Program_Style& style = styles[program % std::size(styles)];
        const std::vector<std::string> lines = Random_Arc_Program(random, style);
        SCOPED_TRACE(Program_Text(lines));
        Saved_Twice saves;
        ASSERT_NO_FATAL_FAILURE(Save_Twice(lines, saves));
        const auto& [read, saved, read_again, saved_again, read_third] = saves;
        for (std::size_t k = 0; k < read.Records.size(); ++k) {
            const Laser_Data_Type& was = read.Records[k];
            if (was.CodeDirectInput || (was.Operation != Op_Arc_CCW && was.Operation != Op_Arc_CW)) continue;
            ++arcs;
            EXPECT_FALSE(read_again.Records[k].CodeDirectInput) << "an arc no longer drawn";
        }
        first_worst = std::max(first_worst, Worst_Centre(saved, read.Records, read_again, Tolerance_mm, first_further));
        Worst_Centre(saved_again, read_again.Records, read_third, Tolerance_mm, later_further);
    }
    EXPECT_GE(arcs, 2500);
    EXPECT_EQ(later_further, 0);
    EXPECT_LE(first_worst, 2.0 * Tolerance_mm);
    EXPECT_LE(first_further, arcs / 300);
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

// ---- Whole circles and near-whole arcs: no save loses one -----------------------------

// A program of circles and arcs as a CAM writes them, chained one after
// another: whole circles named by their start again (or by no end at all),
// arcs a hair short of a whole turn, arcs a hair long, and arcs of every
// other sweep, their chords down to a ten-thousandth, to four decimals or
// three, absolute or incremental, after a G92 or not, their centres by
// offsets or by the centre itself (G90.1).
std::vector<std::string> Random_Circle_Program(std::mt19937& random, const Arc_Program_Style& style) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const Program_Numbers numbers(style.decimals);
    auto written = [&](double v) { return numbers.Written(v); };
    auto text = [&](double v) { return numbers.Text(v); };
    std::vector<std::string> lines{style.incremental ? "G91" : "G90"};
    if (style.centres_absolute) lines.push_back("G90.1");
    // Where the increments are counted from, in the program's frame: under
    // G90.1 I and J name the centre in that frame.
    double origin_x = 0.0, origin_y = 0.0;
    if (style.g92) {
        const double g92_x = std::round(style.span * unit(random) * 1000.0) / 1000.0;
        const double g92_y = -std::round(style.span * unit(random) * 1000.0) / 1000.0;
        char origin[80];
        std::snprintf(origin, sizeof origin, "G92X%.3fY%.3f", g92_x, g92_y);
        lines.push_back(origin);
        if (style.incremental) origin_x = g92_x, origin_y = g92_y;
    }
    double x = written(style.span * (unit(random) - 0.5)), y = written(style.span * (unit(random) - 0.5));
    lines.push_back("G0X" + text(x) + "Y" + text(y));
    if (style.incremental) origin_x += x, origin_y += y, x = y = 0.0;
    for (int arc = 0; arc < 10; ++arc) {
        const double radius = std::exp(std::log(0.05) + unit(random) * (std::log(500.0) - std::log(0.05)));
        // Now and then a centre straight beside the start, named by one word.
        const double kind_of_centre = unit(random);
        const double from = kind_of_centre < 0.2 ? M_PI / 2.0 * std::floor(4.0 * unit(random)) : 2.0 * M_PI * unit(random);
        const double i = written(-radius * std::cos(from)), j = written(-radius * std::sin(from));
        const bool counter_clockwise = unit(random) < 0.5;
        const double kind = unit(random);
        const double chord = std::exp(std::log(0.0001) + unit(random) * (std::log(0.004) - std::log(0.0001)));
        const double gap = std::min(chord / radius, 0.5);
        const double sweep = kind < 0.3 ? 2.0 * M_PI : kind < 0.6 ? 2.0 * M_PI - gap : kind < 0.7 ? gap
                                                                                       : 2.0 * M_PI * unit(random);
        const double to = from + (counter_clockwise ? sweep : -sweep);
        double end_x = written(x + i + radius * std::cos(to)), end_y = written(y + j + radius * std::sin(to));
        if (kind < 0.3) end_x = x, end_y = y;
        std::string end = style.incremental ? "X" + text(written(end_x - x)) + "Y" + text(written(end_y - y))
                                            : "X" + text(end_x) + "Y" + text(end_y);
        // A whole circle is as often written with no end at all.
        if (kind < 0.15) end.clear();
        const std::string centre = style.centres_absolute ? "I" + text(written(origin_x + x + i)) + "J" +
                                                                text(written(origin_y + y + j))
                                                          : "I" + text(i) + "J" + text(j);
        lines.push_back(std::string(counter_clockwise ? "G3" : "G2") + end + centre + "F800");
        x = end_x;
        y = end_y;
    }
    return lines;
}

// How far an arc block turns the machine, in radians: a whole circle 2 pi,
// a block that moves nothing 0; below 0 for a block that is no arc.
double Sweep(const testing::Replayed_Block& block) {
    if (block.Motion != 2 && block.Motion != 3) return -1.0;
    if (!block.Centre_X || !block.Centre_Y) return 0.0;
    const double cx = *block.Centre_X, cy = *block.Centre_Y;
    if (block.Start == block.End)
        return std::hypot(block.Start.X_mm() - cx, block.Start.Y_mm() - cy) < 5e-7 ? 0.0 : 2.0 * M_PI;
    const double from = std::atan2(block.Start.Y_mm() - cy, block.Start.X_mm() - cx);
    const double to = std::atan2(block.End.Y_mm() - cy, block.End.X_mm() - cx);
    double sweep = block.Motion == 3 ? to - from : from - to;
    while (sweep <= 0.0) sweep += 2.0 * M_PI;
    while (sweep > 2.0 * M_PI) sweep -= 2.0 * M_PI;
    // An end on the start's own ray: a whole turn, as a control takes it.
    return sweep < 1.0e-9 || sweep > 2.0 * M_PI - 1.0e-9 ? 2.0 * M_PI : sweep;
}

// How far each arc of a program turns the machine, and at the program read
// back the same: every arc turns as far, to the rounding of its ends and
// centre on thousandths (a hundredth of a radian at the smallest radius). An
// arc a hair short of a whole turn may come back whole, a whole circle a
// hair short: neither becomes a short arc or no move, and no short arc a
// circle. `read_back` is `saved` read again, which tells the line each step
// was written to; `whole` counts the whole and near-whole circles.
void Expect_Arcs_Turn_As_Far(const std::vector<std::string>& lines, const NC_File_Read_Result& read,
                             const std::string& saved, const NC_File_Read_Result& read_back, int& whole) {
    const std::vector<testing::Replayed_Block> was = Blocks_Of(lines);
    const std::vector<std::string> saved_lines = testing::Program_Lines(saved);
    const std::vector<testing::Replayed_Block> is = Blocks_Of(saved_lines);
    for (std::size_t k = 0; k < read.Records.size(); ++k) {
        const std::size_t line = static_cast<std::size_t>(read.Record_Lines[k] - 1);
        const double sweep = Sweep(was[line]);
        if (sweep < 0.0) continue;
        if (sweep > 2.0 * M_PI - 0.5) ++whole;
        const std::size_t saved_line = static_cast<std::size_t>(read_back.Record_Lines[k] - 1);
        EXPECT_NEAR(Sweep(is[saved_line]), sweep, 0.1) << lines[line] << " -> " << saved_lines[saved_line];
    }
}

// Whole circles in four decimals, arcs a hair short of a whole turn, chains
// of increments, chords far under a thousandth: every arc the program cuts
// is cut as far by the program saved and by the program saved again, a whole
// or near-whole circle whole or all but. The second save is the first.
TEST_F(Arcs_Read_From_Elsewhere, NoWholeCircleIsLostBySaving) {
    const Arc_Program_Style styles[] = {
        {false, 4, false, 800.0}, {true, 4, false, 800.0}, {false, 3, false, 800.0}, {true, 3, false, 800.0},
        {false, 4, true, 800.0},  {true, 4, true, 800.0},  {false, 4, false, 800.0, true},
        {true, 4, false, 800.0, true}, {false, 4, false, 4000.0},
    };
    std::mt19937 random(20270113);
    int whole = 0;
    for (int program = 0; program < 900; ++program) {
        const Arc_Program_Style& style = styles[program % std::size(styles)];
        const std::vector<std::string> lines = Random_Circle_Program(random, style);
        SCOPED_TRACE(Program_Text(lines));
        Saved_Twice saves;
        ASSERT_NO_FATAL_FAILURE(Save_Twice(lines, saves));
        const auto& [read, saved, read_again, saved_again, read_third] = saves;
        int counted = 0;
        Expect_Arcs_Turn_As_Far(lines, read, saved, read_again, whole);
        Expect_Arcs_Turn_As_Far(lines, read, saved_again, read_third, counted);
    }
    EXPECT_GE(whole, 5000);
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

// A whole circle in four decimals is written from where the machine stands
// after the block before it, written on thousandths; an arc a hair short of
// a whole turn whose ends meet on thousandths is written as the whole circle
// it is there, by its centre, with no end; a short arc of less than a
// thousandth a thousandth long; an arc whose ends lie on circles no control
// takes for one is kept as written. Saved again, each is written the same,
// and every arc turns the machine as far as the program read did.
struct Arc_Saved {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> saved;
};

void PrintTo(const Arc_Saved& c, std::ostream* os) { *os << c.name; }

class Arc_Saved_From_Elsewhere : public Program_File_Env, public ::testing::TestWithParam<Arc_Saved> {};

TEST_P(Arc_Saved_From_Elsewhere, IsWrittenSoThatItTurnsAsFarAndSettles) {
    const Arc_Saved& c = GetParam();
    const NC_File_Read_Result read = Read_NC_Program_Bytes(d(), env_.S, Program_Text(c.lines));
    ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
    const std::string saved = Write_Job(read.Records);
    EXPECT_EQ(testing::Program_Lines(saved), c.saved);
    const NC_File_Read_Result again = Read_NC_Program_Bytes(d(), env_.S, saved);
    ASSERT_TRUE(again.Ok()) << "line " << again.Line << ": " << again.Block;
    ASSERT_EQ(again.Records.size(), read.Records.size());
    EXPECT_EQ(Write_Job(again.Records), saved);
    int whole = 0;
    Expect_Arcs_Turn_As_Far(c.lines, read, saved, again, whole);
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Arc_Saved_From_Elsewhere,
    ::testing::Values(
        Arc_Saved{"whole_circle_in_four_decimals",
                  {"G90;", "G92X0.Y0.;", "G00X20.0004Y40.;", "G02X20.0004Y40.I0.0001J-10.0005F1000;", "G00X0.Y0.;",
                   "M30;"},
                  {"G90;", "G92X0.Y0.;", "G00X20.Y40.;", "G22L9100", "G02X20.Y40.I0.0001J-10.0005F1000;", "G22L9101",
                   "G00X0.Y0.;", "M30;"}},
        Arc_Saved{"near_whole_arc_naming_its_centre_itself",
                  {"G90;", "G90.1;", "G00X1319.918Y553.2332;", "G03X1319.9182Y553.2331I1307.9629J532.26F1000;"},
                  {"G90;", "G90.1;", "G00X1319.918Y553.233;", "G22L9100", "G03I1307.963J532.26F1000;", "G22L9101"}},
        Arc_Saved{"near_whole_arc_naming_its_centre_off_the_start",
                  {"G90;", "G00X10.0004Y5.;", "G03X10.0002Y4.9999I-5.J0.F500;"},
                  {"G90;", "G00X10.Y5.;", "G22L9100", "G03I-5.F500;", "G22L9101"}},
        Arc_Saved{"near_whole_arc_in_a_chain_of_increments",
                  {"G91;", "G00X10.0004Y5.;", "G03X-.0002Y-.0001I-5.J0.F500;"},
                  {"G91;", "G00X10.Y5.;", "G22L9100", "G03I-5.F500;", "G22L9101"}},
        Arc_Saved{"short_arc_under_a_thousandth",
                  {"G90;", "G00X10.0004Y5.;", "G03X10.0004Y5.0003I-5.J0.F500;"},
                  {"G90;", "G00X10.Y5.;", "G22L9100", "G03X10.Y5.001R5.F500;", "G22L9101"}},
        // Kept as read and not drawn; a feed of a program that switches no
        // beam of its own keeps the beam its words call for.
        Arc_Saved{"arc_no_control_cuts",
                  {"G90", "G92X0Y0", "G00X21.27Y70.", "G03X71.27Y111.27I38.73J10.", "G00X0Y0"},
                  {"G90;", "G92X0Y0;", "G00X21.27Y70.;", "G22L9100", "G03X71.27Y111.27I38.73J10.;", "G22L9101",
                   "G00X0.Y0.;"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Programs saved line for line -----------------------------------------------------

// Read as a new job and saved, with sequence numbers or without: the program
// is written as `saved` (the builder's beam lines where the beam must
// change); read back, it gives the steps it was saved from (their blocks
// the same, no beam code added), and saved again it is the same.
struct Saved_Program {
    const char* name;
    std::vector<std::string> lines;
    bool numbered = false;
    std::vector<std::string> saved;
};

void PrintTo(const Saved_Program& c, std::ostream* os) { *os << c.name; }

class Program_Saved_Line_For_Line : public Program_File_Env, public ::testing::TestWithParam<Saved_Program> {};

TEST_P(Program_Saved_Line_For_Line, IsWrittenAsItShouldAndSettles) {
    const Saved_Program& c = GetParam();
    d().WriteSequenceNo = c.numbered;
    const NC_File_Read_Result read = Read_NC_Program_Bytes(d(), env_.S, Program_Text(c.lines));
    ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
    const std::string saved = Write_Job(read.Records);
    EXPECT_EQ(testing::Program_Lines(saved), c.saved);
    const NC_File_Read_Result again = Read_NC_Program_Bytes(d(), env_.S, saved);
    ASSERT_TRUE(again.Ok()) << "line " << again.Line << ": " << again.Block;
    ASSERT_EQ(again.Records.size(), read.Records.size());
    for (std::size_t k = 0; k < read.Records.size(); ++k) {
        const Laser_Data_Type& was = read.Records[k];
        const Laser_Data_Type& is = again.Records[k];
        SCOPED_TRACE("step " + std::to_string(k + 1) + ": " + was.CodeDirectStrings);
        EXPECT_EQ(is.CodeDirectInput, was.CodeDirectInput);
        EXPECT_EQ(Normalized_Block(is.CodeDirectStrings).View(), Normalized_Block(was.CodeDirectStrings).View());
        EXPECT_EQ(is.Operation, was.Operation);
        EXPECT_EQ(is.Start_mm, was.Start_mm);
        EXPECT_EQ(is.End_mm, was.End_mm);
    }
    EXPECT_EQ(Write_Job(again.Records), saved);
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

const std::string Nuls(4, '\0');

INSTANTIATE_TEST_SUITE_P(
    Programs, Program_Saved_Line_For_Line,
    ::testing::Values(
        // The block that ends the program cuts with the beam its motion
        // needs; one that moves nothing turns it off first; the blocks after
        // the end are written as read.
        Saved_Program{"cut_in_the_ending_block",
                      {"G90;", "G00X10.Y10.;", "G01X20.Y10.F500;", "G01X30.Y10.M30;"},
                      false,
                      {"G90;", "G00X10.Y10.;", "G22L9100", "G01X20.Y10.F500;", "G01X30.Y10.M30;"}},
        Saved_Program{"cut_with_its_feed_in_the_ending_block",
                      {"G90;", "G00X10.Y10.;", "G01X30.Y10.F500M30;"},
                      false,
                      {"G90;", "G00X10.Y10.;", "G22L9100", "G01X30.Y10.F500M30;"}},
        Saved_Program{"end_after_a_semicolon",
                      {"G90;", "G00X10.Y10.;", "G01X30.Y10.F500;M30"},
                      false,
                      {"G90;", "G00X10.Y10.;", "G22L9100", "G01X30.Y10.F500;M30", "G22L9101"}},
        Saved_Program{"jump_after_a_semicolon",
                      {"G90;", "G00X10.Y10.;", "G01X30.Y10.F500;GOTO10"},
                      false,
                      {"G90;", "G00X10.Y10.;", "G22L9100", "G01X30.Y10.F500;GOTO10", "G22L9101"}},
        Saved_Program{"tape_end_after_a_semicolon",
                      {"G90;", "G00X10.Y10.;", "G01X30.Y10.F500;%"},
                      false,
                      {"G90;", "G00X10.Y10.;", "G22L9100", "G01X30.Y10.F500;%", "G22L9101"}},
        Saved_Program{"end_with_the_beam_on",
                      {"G90;", "G00X10.Y10.;", "G01X20.Y10.F500;", "M30;", "G01X50.Y10.;"},
                      false,
                      {"G90;", "G00X10.Y10.;", "G22L9100", "G01X20.Y10.F500;", "G22L9101", "M30;", "G22L9100",
                       "G01X50.Y10.;"}},
        Saved_Program{"rapid_in_the_ending_block",
                      {"G90;", "G00X10.Y10.;", "G01X20.Y10.F500;", "G00X0.Y0.M30;"},
                      false,
                      {"G90;", "G00X10.Y10.;", "G22L9100", "G01X20.Y10.F500;", "G22L9101", "G00X0.Y0.M30;"}},
        // Blanks after the last ";" add no block.
        Saved_Program{"blanks_after_the_last_semicolon",
                      {"G90 ;   ", "G91;\t", "G00X10.Y10.;"},
                      false,
                      {"G90;", "G91;", "G00X10.Y10.;"}},
        // A beam code the builder put into a block with words after its
        // ";" is taken off again.
        Saved_Program{"beam_code_in_a_block_with_words_after_its_semicolon",
                      {"G90;", "G00X10.Y10.;", "G01X20.Y10.F500;", "M08G00X98.Y-72.34;F2400", "G01X0.Y0.;"},
                      false,
                      {"G90;", "G00X10.Y10.;", "G22L9100", "G01X20.Y10.F500;", "M08G22L9101G00X98.Y-72.34;F2400",
                       "G22L9100", "G01X0.Y0.;", "G22L9101"}},
        // Numbered: a tape's fillers, a tape mark and a program number get
        // no number; a tape mark written with one keeps it.
        Saved_Program{"tape_leader_numbered",
                      {Nuls, "%", "G90G00X10.Y10.;", "M30;", "%"},
                      true,
                      {Nuls + ";", "%;", "N0001G90G00X10.Y10.;", "N0002M30;", "%;"}},
        // A tape mark with fillers before it or text after it is a tape
        // mark all the same: no number.
        Saved_Program{"tape_marks_with_fillers_and_text_numbered",
                      {std::string(8, '\x7f') + "%", "% PROGRAM 1", "G90G00X10.Y10.;", "M30;", "%%"},
                      true,
                      {std::string(8, '\x7f') + "%;", "%PROGRAM1;", "N0001G90G00X10.Y10.;", "N0002M30;", "%%;"}},
        // Beam codes written otherwise than the settings hold them are read
        // by their words' values: taken off where the builder writes its
        // own, which it writes as the settings hold them.
        Saved_Program{"beam_codes_written_otherwise",
                      {"G90;", "G00X10.Y10.;", "G022L09100;", "G01X20.Y10.F500;", "g22 l9101", "G00X0.Y0.;"},
                      false,
                      {"G90;", "G00X10.Y10.;", "G22L9100", "G01X20.Y10.F500;", "G22L9101", "G00X0.Y0.;"}},
        // A program the file's call names, before the program that runs, is
        // written as read: no beam code goes into it, and the program that
        // runs starts with the beam off and its own modes. The call leaves
        // the beam as its body does: off.
        Saved_Program{"sub_program_before_the_main_program_numbered",
                      {"O9001(HOLE)", "G91", "G01X10.Y0.F1000", "G01X0.Y10.", "G90", "M99", "O0001(MAIN)",
                       "G90G92X0.Y0.", "G00X50.Y50.", "M98P9001", "G00X0.Y0.", "G01X10.Y0.F800", "M30"},
                      true,
                      {"O9001(HOLE);", "N0001G91;", "N0002G22L9100", "N0003G01X10.Y0.F1000;", "N0004G01X0.Y10.;",
                       "N0005G90;", "N0006M99;", "O0001(MAIN);", "N0007G90G92X0.Y0.;", "N0008G00X50.Y50.;",
                       "N0009M98P9001;", "N0010G22L9101", "N0011G00X0.Y0.;", "N0012G22L9100", "N0013G01X10.Y0.F800;",
                       "N0014G22L9101", "N0015M30;"}},
        Saved_Program{"program_numbers_numbered",
                      {"%", "O0003(PART 3)", "G90G00X10.Y10.;", "M30;", ":1000", "G91G00X5.Y0.;", "M99;", "%"},
                      true,
                      {"%;", "O0003(PART 3);", "N0001G90G00X10.Y10.;", "N0002M30;", ":1000;", "N0003G91G00X5.Y0.;",
                       "N0004M99;", "%;"}},
        Saved_Program{"tape_marks_with_blanks_numbered",
                      {" % ", "O0001", "G90G00X10.Y10.", "M30", "%;", "N0009 %"},
                      true,
                      {"%;", "O0001;", "N0001G90G00X10.Y10.;", "N0002M30;", "%;", "N0009%;"}},
        // The lines of a parameter entry keep their N, the parameter's
        // number, with numbering on too: no number is put before them, and
        // the count goes on after them as if they were not there. The G10
        // and G11 lines are kept.
        Saved_Program{"parameter_entry",
                      {"G90;", "G92X0.Y0.;", "G00X20.Y30.;", "G10L52;", "N5010R2.5;", "N5011R1500;", "G11;",
                       "G00X0.Y0.;", "M30;"},
                      false,
                      {"G90;", "G92X0.Y0.;", "G00X20.Y30.;", "G10L52;", "N5010R2.5;", "N5011R1500;", "G11;",
                       "G00X0.Y0.;", "M30;"}},
        Saved_Program{"parameter_entry_numbered",
                      {"G90;", "G92X0.Y0.;", "G00X20.Y30.;", "G10L52;", "N5010R2.5;", "N5011R1500;", "G11;",
                       "G00X0.Y0.;", "M30;"},
                      true,
                      {"N0001G90;", "N0002G92X0.Y0.;", "N0003G00X20.Y30.;", "N0004G10L52;", "N5010R2.5;",
                       "N5011R1500;", "G11;", "N0005G00X0.Y0.;", "N0006M30;"}},
        // A cut before the entry: the beam goes off before the move after
        // it, never among the entry's lines.
        Saved_Program{"parameter_entry_after_a_cut",
                      {"G90;", "G00X20.Y30.;", "G02X30.Y40.R10.F1000;", "G10L52;", "N5010R2.5;", "N5011R1500;", "G11;",
                       "G00X0.Y0.;", "M30;"},
                      false,
                      {"G90;", "G00X20.Y30.;", "G22L9100", "G02X30.Y40.R10.F1000;", "G10L52;", "N5010R2.5;",
                       "N5011R1500;", "G11;", "G22L9101", "G00X0.Y0.;", "M30;"}},
        Saved_Program{"parameter_entry_after_a_cut_numbered",
                      {"G90;", "G00X20.Y30.;", "G02X30.Y40.R10.F1000;", "G10L52;", "N5010R2.5;", "N5011R1500;", "G11;",
                       "G00X0.Y0.;", "M30;"},
                      true,
                      {"N0001G90;", "N0002G00X20.Y30.;", "N0003G22L9100", "N0004G02X30.Y40.R10.F1000;", "N0005G10L52;",
                       "N5010R2.5;", "N5011R1500;", "G11;", "N0006G22L9101", "N0007G00X0.Y0.;", "N0008M30;"}},
        Saved_Program{"parameter_entry_numbered_as_read",
                      {"N10G90;", "N20G00X20.Y30.;", "N30G10L50;", "N1320P1R1000.;", "N0040G11;", "N50G01X40.Y30.F500;"},
                      true,
                      {"N0001G90;", "N0002G00X20.Y30.;", "N0003G10L50;", "N1320P1R1000.;", "N0040G11;", "N0004G22L9100",
                       "N0005G01X40.Y30.F500;", "N0006G22L9101"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Jumps and the blocks after the end ---------------------------------------------

class Jump_Program_Saved : public Program_File_Env,
                           public ::testing::TestWithParam<std::tuple<Jump_Program, bool>> {};

// A line as the builder writes a typed block: with the ";" that ends it.
std::string With_End_Mark(std::string line) { return !line.empty() && line.back() == ';' ? line : line + ";"; }

// Saved with sequence numbers and without: every jump lands on the block
// that held its number, which no other line holds; after the end every
// block is written as it was read, with a beam code before or in it only
// where a path that reaches it needs one; the moves are the same; read again
// and saved again, the program is the same.
TEST_P(Jump_Program_Saved, LandsOnTheBlocksItJumpedToAndKeepsTheBlocksAfterItsEnd) {
    const auto& [c, numbered] = GetParam();
    const std::vector<std::string>& lines = c.program.lines;
    d().WriteSequenceNo = numbered;
    const NC_File_Read_Result read = Read_NC_Program_Bytes(d(), env_.S, Program_Text(lines));
    ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
    ASSERT_EQ(read.Records.size(), lines.size());
    const std::string saved = Write_Job(read.Records);
    const std::vector<std::string> saved_lines = testing::Program_Lines(saved);
    SCOPED_TRACE(saved);

    // The same jumps, each landing on one block; no two lines share a number.
    const std::vector<long> jumps = testing::Jump_Numbers(saved_lines);
    EXPECT_EQ(jumps, testing::Jump_Numbers(lines));
    std::vector<long> numbers = testing::Sequence_Numbers(saved_lines);
    for (const long n : jumps) EXPECT_EQ(std::count(numbers.begin(), numbers.end(), n), 1) << "N" << n;
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end()) << "a number given twice";
    // Each number kept stands on the block that held it, as it was read.
    const auto& kept_numbers = c.kept;
    auto kept = [&kept_numbers](const std::string& line) {
        const std::vector<long> held = testing::Sequence_Numbers({line});
        return !held.empty() && std::find(kept_numbers.begin(), kept_numbers.end(), held[0]) != kept_numbers.end();
    };
    // (A block jumped to carries the beam code it needs itself, for a jump
    // may reach it with the beam either way; a block a code was put into is
    // written without its ";".)
    auto without_beam_codes = [this](std::string line) {
        for (const std::string* code : {&d().BeamON_NC_Code, &d().BeamOFF_NC_Code})
            for (std::size_t at = line.find(*code); at != std::string::npos; at = line.find(*code))
                line.erase(at, code->size());
        return With_End_Mark(line);
    };
    for (const std::string& line : lines) {
        if (!kept(line)) continue;
        EXPECT_EQ(std::count_if(saved_lines.begin(), saved_lines.end(),
                                [&](const std::string& is) { return without_beam_codes(is) == With_End_Mark(line); }),
                  1)
            << "lost: " << line;
    }

    // After the end: the blocks as read, with a beam line among them only
    // where a path that reaches them needs one. A number no jump names is
    // dropped as everywhere, and numbered lines get theirs.
    auto without_number = [](std::string line) {
        if (!line.empty() && line[0] == 'N') line.erase(0, line.find_first_not_of("N0123456789"));
        return line;
    };
    std::vector<std::string> saved_blocks;
    for (const std::string& line : saved_lines)
        if (without_beam_codes(without_number(line)) != ";") saved_blocks.push_back(line);
    ASSERT_GE(saved_blocks.size(), c.past_end);
    for (std::size_t k = 1; k <= c.past_end; ++k) {
        const std::string& was = lines[lines.size() - k];
        const std::string& is = saved_blocks[saved_blocks.size() - k];
        if (kept(was)) EXPECT_EQ(without_beam_codes(is), With_End_Mark(was));
        else EXPECT_EQ(without_number(is), With_End_Mark(without_number(was)));
    }

    // The same moves.
    const std::vector<testing::Replayed_Block> read_moves = Moves(lines, Semicolon_Reading::Ends_Block);
    const std::vector<testing::Replayed_Block> saved_moves = Moves(saved_lines, Semicolon_Reading::Ends_Block);
    ASSERT_EQ(saved_moves.size(), read_moves.size());
    for (std::size_t k = 0; k < read_moves.size(); ++k) {
        EXPECT_EQ(saved_moves[k].Motion, read_moves[k].Motion) << "move " << k + 1;
        EXPECT_EQ(saved_moves[k].End, read_moves[k].End) << "move " << k + 1;
    }

    // Read again: the same steps; saved again: the same program.
    const NC_File_Read_Result again = Read_NC_Program_Bytes(d(), env_.S, saved);
    ASSERT_TRUE(again.Ok()) << "line " << again.Line << ": " << again.Block;
    ASSERT_EQ(again.Records.size(), read.Records.size());
    for (std::size_t k = 0; k < read.Records.size(); ++k) {
        const Laser_Data_Type& was = read.Records[k];
        const Laser_Data_Type& is = again.Records[k];
        SCOPED_TRACE("step " + std::to_string(k + 1) + ": " + was.CodeDirectStrings);
        EXPECT_EQ(is.CodeDirectInput, was.CodeDirectInput);
        EXPECT_EQ(is.ReferenceDirectInput, was.ReferenceDirectInput);
        // A jump to a computed number may land on any number, so the ones
        // the lines were given are kept once read.
        if (was.CodeDirectInput) {
            EXPECT_EQ(With_End_Mark(without_number(is.CodeDirectStrings)),
                      With_End_Mark(without_number(was.CodeDirectStrings)));
        }
        EXPECT_EQ(is.Operation, was.Operation);
        EXPECT_EQ(is.Start_mm, was.Start_mm);
        EXPECT_EQ(is.End_mm, was.End_mm);
    }
    EXPECT_EQ(Write_Job(again.Records), saved);
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Programs, Jump_Program_Saved, ::testing::Combine(::testing::ValuesIn(Jump_Programs()), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).program.name) +
                                    (std::get<1>(info.param) ? "_numbered" : "_unnumbered");
                         });

}  // namespace
}  // namespace marvok
