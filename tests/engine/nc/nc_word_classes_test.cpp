// What each kind of word leaves the block reader knowing: a program of a
// few blocks is read from the start, and for each block the table tells
// whether its step is drawn (placed with a path) and whether the reader
// still knows where the tool stands after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nc/nc_block_reader.h"
#include "engine/nc_test_env.h"

namespace marvok {
namespace {

using testing::NC_Env;

// Whether a block's step is placed with a path; a block that moves nothing
// is not asked.
enum Drawn { No, Yes, Either };

struct Block_Row {
    const char* block;
    Drawn drawn;
    bool tool_known = true;  // the reader knows where the tool stands after it
};

struct Program_Row {
    const char* name;
    std::vector<Block_Row> blocks;
};

void PrintTo(const Program_Row& c, std::ostream* os) { *os << c.name; }

class Word_Class : public ::testing::TestWithParam<Program_Row> {};

TEST_P(Word_Class, LeavesTheReaderKnowingWhatTheMachineDoes) {
    NC_Env env;
    NC_Modal_State state = env.Start();
    NC_Reading_Track track;
    Coordinates_Type at{};
    for (const Block_Row& row : GetParam().blocks) {
        SCOPED_TRACE(row.block);
        bool error = true;
        const Laser_Data_Type r =
            Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, at, row.block, state, Block_Read_Errors::Told, &track);
        EXPECT_FALSE(error);
        if (row.drawn != Either) {
            EXPECT_EQ(r.Operation != Op_Code_Direct, row.drawn == Yes);
        }
        EXPECT_EQ(state.Knows_Tool(), row.tool_known);
        if (r.Operation == Op_Code_Direct) {
            EXPECT_TRUE(r.CodeDirectInput);
        }
        at = r.End_mm;
    }
    EXPECT_TRUE(env.Messages.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Word_Class,
    ::testing::Values(
        // Words that leave X, Y, I, J and R as they are: read on.
        Program_Row{"read_on",
                    {{"G00X10.Y10.;", Yes},
                     {"G17G40G94G21G54G61G64G80G15G69G50G50.1G13.1G67;", Either},
                     {"G43H1Z5.;", Either},
                     {"M08;", Either},
                     {"M98;", Either},
                     {"M99;", Either},
                     {"O1000;", Either},
                     {"G22L9105;", Either},
                     {"G01X20.Y10.F500;", Yes}}},
        // Modes held until they are undone: nothing is placed under them, and a
        // move made under one loses the tool until a block names both axes.
        Program_Row{"polar_coordinates",
                    {{"G00X10.Y10.;", Yes},
                     {"G16;", Either, false},
                     {"G00X80.Y60.;", No, false},
                     {"G15;", Either, false},
                     {"G91G01X30.Y10.;", No, false},
                     {"G90G00X0.Y0.;", No},
                     {"G01X5.Y0.;", Yes}}},
        Program_Row{"held_and_undone_without_a_move",
                    {{"G00X10.Y10.;", Yes}, {"G16;", Either, false}, {"G15;", Either}, {"G01X30.Y10.;", Yes}}},
        Program_Row{"canned_cycle_ended_by_g80",
                    {{"G00X10.Y10.;", Yes},
                     {"G81X20.Y20.Z-1.R1.F100;", No, false},
                     {"X30.Y30.;", No, false},
                     {"G80;", Either, false},
                     {"G00X40.Y40.;", No},
                     {"G01X50.Y40.;", Yes}}},
        Program_Row{"canned_cycle_ended_by_a_motion_word",
                    {{"G00X10.Y10.;", Yes},
                     {"G83X20.Y20.Z-1.R1.Q.5F100;", No, false},
                     {"G00X40.Y40.;", No},
                     {"G01X50.Y40.;", Yes}}},
        Program_Row{"polar_interpolation",
                    {{"G00X10.Y10.;", Yes},
                     {"G12.1;", Either, false},
                     {"G01X20.Y10.;", No, false},
                     {"G13.1;", Either, false},
                     {"G00X0.Y0.;", No},
                     {"G01X5.Y0.;", Yes}}},
        Program_Row{"modal_call", {{"G66P9010R2.;", Either, false}, {"G00X10.Y10.;", No, false}, {"G67;", Either, false}}},
        Program_Row{"this_machines_mirror", {{"G62;", Either, false}, {"G00X10.Y10.;", No, false}}},
        // Moves the drawing cannot place: only the axes named go.
        Program_Row{"reference_return_of_z", {{"G00X10.Y10.;", Yes}, {"G28Z0.;", Either}, {"G01X20.Y10.;", Yes}}},
        Program_Row{"reference_return",
                    {{"G00X10.Y10.;", Yes}, {"G30X0.Y0.;", No, false}, {"G91G01X5.Y0.;", No, false}}},
        // Calls and words of no class lose the tool, X and Y or not.
        Program_Row{"sub_program_call",
                    {{"G00X20.Y20.;", Yes},
                     {"M98P1000L2;", No, false},
                     {"G91G00X10.;", No, false},
                     {"G90G00X0.Y0.;", No},
                     {"G01X5.Y0.;", Yes}}},
        Program_Row{"macro_call", {{"G00X20.Y20.;", Yes}, {"G65P9000A1.;", No, false}}},
        Program_Row{"call_of_this_machine", {{"G00X20.Y20.;", Yes}, {"G22L9999;", No, false}}},
        Program_Row{"o_word_call", {{"G00X20.Y20.;", Yes}, {"O100CALL[1.][2.];", No, false}}},
        Program_Row{"word_of_no_class", {{"G00X20.Y20.;", Yes}, {"G123;", No, false}, {"G91G01X5.Y0.;", No, false}}},
        // The program's end and branches: nothing after them is placed, not
        // even a block naming both axes.
        Program_Row{"program_end",
                    {{"G00X10.Y10.;", Yes},
                     {"M30;", Either, false},
                     {"G01X50.Y10.;", No, false},
                     {"G92X0.Y0.;", No, false},
                     {"G00X0.Y0.;", No, false},
                     // Past the end even a block of too many words is kept,
                     // with no path and no box.
                     {"G01X1.Y1.F1F1F1F1F1F1F1F1F1F1F1F1F1F1F1F1F1F1F1;", No, false}}},
        Program_Row{"end_of_program_m02", {{"G00X10.Y10.;", Yes}, {"G00X0.Y0.M02;", Yes, false}, {"G00X5.Y5.;", No, false}}},
        Program_Row{"tape_start_and_end",
                    {{"%", Either}, {"G00X10.Y10.;", Yes}, {"G01X20.Y10.;", Yes}, {"%", Either, false}, {"G00X5.Y5.;", No, false}}},
        Program_Row{"jump", {{"G00X10.Y10.;", Yes}, {"M99P10;", No, false}, {"G00X5.Y5.;", No, false}}},
        Program_Row{"goto", {{"G00X10.Y10.;", Yes}, {"IF[#1GT0]GOTO10;", No, false}, {"G00X5.Y5.;", No, false}}},
        Program_Row{"while", {{"WHILE[#1LT5]DO1;", No, false}, {"G00X5.Y5.;", No, false}}},
        Program_Row{"branch_of_this_machine", {{"G00X10.Y10.;", Yes}, {"G200;", No, false}, {"G00X5.Y5.;", No, false}}},
        // Arc centres named absolutely are followed; such an arc needs both.
        Program_Row{"absolute_arc_centres",
                    {{"G90.1;", Either},
                     {"G00X100.Y120.;", Yes},
                     {"G02X110.Y130.I110.J120.;", Yes},
                     {"G02X120.Y120.I110.;", No},
                     {"G91.1;", Either},
                     {"G02X110.Y110.I-10.J0.;", Yes},
                     // An arc in force naming neither end nor centre moves
                     // nothing and has no figure.
                     {"G02I0.J0.;", No},
                     {"F500;", No}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marvok

namespace marvok {
namespace {

// The reader applies the modal words of a block from the words it has read;
// the writer and the scan back through a job apply them from the block's
// text. Both leave the same state, whatever the block.
TEST(Modal_Words, TheReaderLeavesTheStateTheScanOfTheTextLeaves) {
    NC_Env env;
    const char* blocks[] = {
        "G01X10.Y5.;", "G91G00X1.;", "G90;", "g1 x5 y5", "G0X1.Y2.G1", "G92X1.5Y-2.;", "G92X#1Y3.;",
        "G92.1;", "G92.1X0;", "G92.1Y0.G92X4.;", "G90.1;", "G91.1G02X1.Y1.R1.;", "G22L9100G01X3.;",
        "M08G22L9101G00X0.;", "(A)G91G92X0.Y0.;", "G92X1.X2.Y3.;", "G00X1.Y1.G90.1G91.1;", "G16G92X5.;",
        "M30;", "G02X5.Y5.I5.;"};
    for (const char* block : blocks) {
        SCOPED_TRACE(block);
        NC_Modal_State before = env.Start();
        before.Coordinate_Starting_Point = {2.5f, -1.0f};
        before.Absolute_Value_Mode = false;
        before.Now_BeamON = true;
        NC_Modal_State read = before;
        bool error = false;
        const Laser_Data_Type r =
            Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {10, 20}, block, read, Block_Read_Errors::Silent);
        NC_Modal_State scanned = before;
        NC_Modal_Found unconditional;
        Set_Modal_Information_from_A_GCode_String(env.d(), env.S, block, scanned, unconditional, r.End_mm);
        EXPECT_EQ(read.Agroup_Gcode, scanned.Agroup_Gcode);
        EXPECT_EQ(read.Absolute_Value_Mode, scanned.Absolute_Value_Mode);
        EXPECT_EQ(read.Coordinate_Starting_Point, scanned.Coordinate_Starting_Point);
        EXPECT_EQ(read.Now_BeamON, scanned.Now_BeamON);
        EXPECT_EQ(read.Arc_Centre_Absolute, scanned.Arc_Centre_Absolute);
    }
}

}  // namespace
}  // namespace marvok
