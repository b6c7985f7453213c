// What each kind of word leaves the block reader knowing: a program of a
// few blocks is read from the start, and for each block the table tells
// whether its step is drawn (placed with a path) and whether the reader
// still knows where the tool stands after it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_word_classes.h"
#include "engine/nc/nc_modal_scan.h"
#include "engine/nc_test_env.h"
#include "support/case_names.h"
#include "support/random_blocks.h"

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
        // Words that leave X, Y, I, J and R as they are: read on. The
        // words a turret punch reads as patterns read on where they name no
        // pattern's values.
        Program_Row{"read_on",
                    {{"O1000;", Either},
                     {"G00X10.Y10.;", Yes},
                     {"G17G40G94G21G54G61G64G80G15G69G50.1G13.1G67;", Either},
                     {"G26;", Either},
                     {"G93;", Either},
                     {"G98G80;", Either},
                     {"G36;", Either},
                     {"G43H1Z5.;", Either},
                     {"M08;", Either},
                     {"M98;", Either},
                     {"M99;", Either},
                     {"G22L9105;", Either},
                     {"G01X20.Y10.F500;", Yes}}},
        // This controller's tracing control on and off ends nothing.
        Program_Row{"tracing_control",
                    {{"G00X10.Y10.;", Yes},
                     {"M98;", Either},
                     {"G01X20.Y10.F500;", Yes},
                     {"M99;", Either},
                     {"G01X30.Y10.;", Yes},
                     {"M30;", Either, false}}},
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
        // Naming no axis, one control takes every axis home and another
        // moves none.
        Program_Row{"reference_return_naming_no_axis",
                    {{"G00X10.Y10.;", Yes}, {"G28;", Either, false}, {"G01X20.Y10.;", No}, {"G01X30.Y10.;", Yes}}},
        Program_Row{"incremental_reference_return_naming_no_axis",
                    {{"G00X10.Y10.;", Yes}, {"G91G28;", Either, false}, {"G90G01X20.Y10.;", No}}},
        Program_Row{"second_reference_return_naming_no_axis",
                    {{"G00X10.Y10.;", Yes}, {"G30;", Either, false}, {"G00X20.Y10.;", No}}},
        Program_Row{"reference_return_of_z_alone",
                    {{"G00X10.Y10.;", Yes}, {"G91G28Z0.;", Either}, {"G90G01X20.Y10.;", Yes}}},
        // A turret punch's patterns leave the head at one of their holes: the
        // tool is unknown until a block names both axes again.
        Program_Row{"bolt_circle",
                    {{"G00X300.Y100.;", Yes},
                     {"G26I40.J0.K6.T205;", No, false},
                     {"G00X350.;", No, false},
                     {"G00X400.Y200.;", No},
                     {"G01X450.Y200.F1000;", Yes}}},
        Program_Row{"arc_of_holes",
                    {{"G00X300.Y100.;", Yes}, {"G29I50.J0.P30.K4.T201;", No, false}, {"G91G00X10.;", No, false}}},
        Program_Row{"grids_of_holes",
                    {{"G00X100.Y100.;", Yes},
                     {"G36I20.P3J15.K2T203;", No, false},
                     {"G00X150.Y150.;", No},
                     {"G37I20.P2J15.K3T203;", No, false},
                     {"G01Y160.;", No, false}}},
        Program_Row{"shear_proof_square_and_nibbling",
                    {{"G00X100.Y100.;", Yes},
                     {"G66I100.J0.P10.Q5.;", No, false},
                     {"G67I50.J30.P5.Q3.;", No, false},
                     {"G69I100.J45.P5.Q3.;", No, false},
                     {"G00X150.Y150.;", No},
                     {"G01X160.Y150.;", Yes}}},
        // A punch's return to its origin and repositioning of the sheet.
        Program_Row{"return_to_the_origin", {{"G00X100.Y100.;", Yes}, {"G50;", Either, false}, {"G00X0.;", No, false}}},
        Program_Row{"repositioning", {{"G00X100.Y100.;", Yes}, {"G25X500.;", No, false}, {"G00X100.Y100.;", No}}},
        // A punch takes the point of G93 or G98 for its origin where a mill
        // goes there: the frame is lost with the tool.
        Program_Row{"offset_of_the_origin",
                    {{"G00X100.Y100.;", Yes},
                     {"G93X100.Y50.;", No, false},
                     {"G00X10.Y10.;", No, false},
                     {"G01X20.Y10.;", No, false}}},
        Program_Row{"first_part_of_a_layout", {{"G00X100.Y100.;", Yes}, {"G98X10.Y10.I200.J150.P3K2;", No, false}}},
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
        Program_Row{"named_o_word_call",
                    {{"G00X20.Y20.;", Yes}, {"o<hole> call", No, false}, {"G91G01X5.Y0.;", No, false}}},
        Program_Row{"named_o_word_call_of_a_long_name",
                    {{"G00X20.Y20.;", Yes}, {"o<drill_the_pattern_of_holes> call [1] [2]", No, false}}},
        // M97 P n calls the blocks from the one numbered n; without a P it is
        // a word of the machine's.
        Program_Row{"call_of_a_block_of_this_program",
                    {{"G00X20.Y20.;", Yes}, {"M97P100;", No, false}, {"G91G01X10.Y0.;", No, false}}},
        Program_Row{"m97_without_a_program", {{"G00X20.Y20.;", Yes}, {"M97;", Either}, {"G01X30.Y20.;", Yes}}},
        // M98 H n calls the blocks of this program from the one numbered n;
        // M198 P n a program kept outside the control's memory.
        Program_Row{"call_of_a_block_of_this_program_by_h",
                    {{"G00X20.Y20.;", Yes},
                     {"M98H200;", No, false},
                     {"G00Y60.;", No, false},
                     {"G00X0.Y0.;", No},
                     {"G01X5.Y0.;", Yes}}},
        Program_Row{"call_from_outside_the_memory", {{"G00X20.Y20.;", Yes}, {"M198P9001;", No, false}}},
        // M98 Q n calls the blocks of this program from the one numbered
        // n, as M98 H n does.
        Program_Row{"call_of_a_block_of_this_program_by_q",
                    {{"G00X20.Y20.;", Yes},
                     {"M98Q200;", No, false},
                     {"G00Y60.;", No, false},
                     {"G00X0.Y0.;", No},
                     {"G01X5.Y0.;", Yes}}},
        // Words whose X and Y are values and after which what X and Y mean
        // is unknown: a mirror about a point, a diameter switch, this
        // machine's macro arithmetic. They move nothing and lose the tool.
        Program_Row{"values_that_lose_the_tool",
                    {{"G00X300.Y100.;", Yes},
                     {"G101X0.Y0.;", No, false},
                     {"G00X350.;", No, false},
                     {"G00X400.Y200.;", No},
                     {"G110X5.;", No, false},
                     {"G00X400.Y200.;", No},
                     {"G107;", Either, false}}},
        Program_Row{"diameter_switch", {{"G00X300.Y100.;", Yes}, {"G10.9X1;", No, false}, {"G00X350.;", No, false}}},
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
        // A tape mark's text is no words: a mark with text, or with fillers
        // before it, reads as "%" alone.
        Program_Row{"tape_marks_with_text",
                    {{"% PROGRAM 1 (G00X5.Y5.)", Either},
                     {"\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f%", Either},
                     {"G00X10.Y10.;", Yes},
                     {"%% GOTO10", Either, false},
                     {"G00X5.Y5.;", No, false}}},
        Program_Row{"jump", {{"G00X10.Y10.;", Yes}, {"M99P10;", No, false}, {"G00X5.Y5.;", No, false}}},
        // M96 P n jumps where an input is off: the control may take it. Without
        // a P it is a word of the machine's.
        Program_Row{"conditional_jump", {{"G00X10.Y10.;", Yes}, {"M96P200Q1;", No, false}, {"G00X5.Y5.;", No, false}}},
        Program_Row{"m96_without_a_target", {{"G00X10.Y10.;", Yes}, {"M96Q1;", Either}, {"G01X20.Y10.;", Yes}}},
        // A program's number after a block that runs begins another program:
        // its blocks run only when called.
        Program_Row{"program_number_after_the_main_program",
                    {{"G00X10.Y10.;", Yes}, {"M99;", Either}, {"O1000(SUB);", Either, false}, {"G01X50.Y10.;", No, false}}},
        Program_Row{"colon_program_number_after_the_main_program",
                    {{"G00X10.Y10.;", Yes}, {":1000;", Either, false}, {"G00X0.Y0.;", No, false}}},
        Program_Row{"program_number_with_a_move",
                    {{"G00X10.Y10.;", Yes}, {"O1000G91G01X30.Y0.;", No, false}, {"G90G00X0.Y0.;", No, false}}},
        Program_Row{"program_number_at_the_head",
                    {{"%", Either}, {"O0001(MAIN);", Either}, {"G00X10.Y10.;", Yes}, {"G01X20.Y10.;", Yes}}},
        // Blocks that only set the machine up leave a program number the
        // program's own: the program follows it.
        Program_Row{"program_number_after_set_up",
                    {{"M66;", Either},
                     {"G90;", Either},
                     {"F500;", Either},
                     {"G92X0.Y0.Z0.;", Either},
                     {"O0001(PART);", Either},
                     {"G00X10.Y10.;", Yes},
                     {"G01X20.Y10.;", Yes}}},
        // After the program's own number another one begins another program.
        Program_Row{"second_program_number",
                    {{"%", Either}, {"O0001;", Either}, {"G90;", Either}, {"O0002;", Either, false},
                     {"G00X10.Y10.;", No, false}}},
        Program_Row{"named_sub_program",
                    {{"o<hole> sub", Either, false}, {"G91G01X-4.Y0.;", No, false}, {"o<hole> endsub", Either, false},
                     {"G90G00X40.Y40.;", No, false}}},
        Program_Row{"goto", {{"G00X10.Y10.;", Yes}, {"IF[#1GT0]GOTO10;", No, false}, {"G00X5.Y5.;", No, false}}},
        Program_Row{"while", {{"WHILE[#1LT5]DO1;", No, false}, {"G00X5.Y5.;", No, false}}},
        Program_Row{"branch_of_this_machine", {{"G00X10.Y10.;", Yes}, {"G200;", No, false}, {"G00X5.Y5.;", No, false}}},
        // A ";" ends the block: a comment after it changes nothing; words
        // after it that run leave unknown what they may change.
        Program_Row{"semicolons",
                    {{"G00X10.Y10.;", Yes},
                     {"G01 X20 Y10 F500 ; cut to the corner", Yes},
                     // Run after the block, the X40. would move the tool with the
                     // beam the block left: the line is not drawn, and made dark.
                     {"G01X30.Y10. ;X40.", No, false},
                     {"G00X50.Y50.;", No},
                     {"G01X60.Y50.;", Yes},
                     {"G01X70.Y50.;F900", Yes},
                     {"G01X80.Y50.;G92X0.Y0.", Yes, false},
                     {"G00X0.Y0.;", No, false},
                     {"G91X5.;", No, false}}},
        // A tape mark after the ";", text and all, ends the program for a
        // control that ends the block there.
        Program_Row{"tape_mark_with_text_after_a_semicolon",
                    {{"G00X10.Y10.;", Yes}, {"G01X20.Y10.F500;% PROGRAM 1", Yes, false}, {"G00X0.Y0.;", No, false}}},
        Program_Row{"semicolon_before_another_mode",
                    {{"G00X10.Y10.;", Yes}, {"G01X20.Y10.F500;;G91", Yes, false}, {"G01X30.Y10.;", No, false}}},
        // A comment inside a word: controls read it differently.
        Program_Row{"comment_inside_a_word",
                    {{"G00X100.Y20.;", Yes}, {"G01X(OLD)140.;", No, false}, {"G91G01Y20.;", No, false}}},
        // An axis with no value: one control reads it as 0, another stops.
        Program_Row{"axis_without_a_value",
                    {{"G90;", Either},
                     {"G92X0.Y0.;", Either},
                     {"G00X10.Y10.;", Yes},
                     {"Y;", No, false},
                     {"G01X20.Y10.F500;", No},
                     {"X;", No, false},
                     {"G00X30.Y10.;", No},
                     {"G01Y;", No, false},
                     {"G91G01X5.Y0.;", No, false}}},
        // Words after a ";" that leave what the block alone leaves: a G92
        // naming the point where the tool stands, a mode in force.
        Program_Row{"semicolon_before_words_that_change_nothing",
                    {{"G90;G92X0.Y0.;", Either},
                     {"G00X10.Y10.;", Yes},
                     {"G01X20.Y10.F500;G01", Yes},
                     {"G01X30.Y10.;G90", Yes},
                     {"G00X40.Y10.;G92X40.Y10.", Yes},
                     {"G01X50.Y10.;", Yes},
                     {"G00X60.Y10.;G92X0.Y0.", Yes, false},
                     {"G01X70.Y10.;", No, false}}},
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

// Headers of many controllers and posts change nothing the editor draws: the
// moves after each are drawn.
class Header : public ::testing::TestWithParam<const char*> {};

TEST_P(Header, LeavesTheMovesAfterItDrawn) {
    NC_Env env;
    NC_Modal_State state = env.Start();
    NC_Reading_Track track;
    Coordinates_Type at{};
    // The moves name G90: a header may leave G91 in force.
    const char* lines[] = {GetParam(), "G90G00X10.Y10.;", "G01X50.Y10.F1000;", "G02X60.Y20.R10.;", "G00X0.Y0.;"};
    for (std::size_t k = 0; k < std::size(lines); ++k) {
        SCOPED_TRACE(lines[k]);
        bool error = true;
        const Laser_Data_Type r =
            Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, at, lines[k], state, Block_Read_Errors::Told, &track);
        EXPECT_FALSE(error);
        if (k > 0) {
            EXPECT_NE(r.Operation, Op_Code_Direct);
        }
        EXPECT_TRUE(state.Knows_Tool());
        at = r.End_mm;
    }
    EXPECT_TRUE(env.Messages.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Headers, Header,
    ::testing::Values("O1234 G90 G17", "O0001;", "%", "O1000 (PART 7)", ":1000", "(PROGRAM NAME)",
                      "G90 G17 G40 G80 G49 G21 G94 G54 G64 P0.01", "G54 G64 P0.05", "G17 G21 G40 G49 G80 G90",
                      "G21G90G94G17;", "G91 G28 Z0", "G91G28Z0.;", "T1 M06", "G43 H1 Z5.", "G64 P0.01", "G61",
                      "G15", "G69", "G50.1", "G91.1", "G08 P1", "M03 S1000", "M08", "N10 G90 G54",
                      "G90 G54 G17 ; absolute, first frame", "; program 7, plate 3", "G40G49G80;",
                      "G28 G91 Z0.", "G00 G17 G40 G49 G80 G90", "G90;G92X0.Y0.;", "G90 ; G92 X0 Y0 ; G17"),
    marvok::testing::Case_Names());

}  // namespace
}  // namespace marvok

namespace marvok {
namespace {

// The reader applies the modal words of a block from the words it has read;
// the writer and the scan back through a job apply them from the block's
// text. Both leave the same state, whatever the block.
void Expect_Reader_Leaves_The_Scans_State(NC_Env& env, const std::string& block, const NC_Modal_State& before,
                                          int& compared) {
    NC_Modal_State read = before;
    bool error = false;
    const Laser_Data_Type r =
        Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {10, 20}, block, read, Block_Read_Errors::Silent);
    // A block that could not be read stops the reading of its program.
    if (error) return;
    ++compared;
    NC_Modal_State scanned = before;
    NC_Modal_Found unconditional;
    Set_Modal_Information_from_A_GCode_String(env.d(), env.S, block, scanned, unconditional, r.End_mm);
    EXPECT_EQ(read.Agroup_Gcode, scanned.Agroup_Gcode) << ::testing::PrintToString(block);
    EXPECT_EQ(read.Absolute_Value_Mode, scanned.Absolute_Value_Mode) << ::testing::PrintToString(block);
    EXPECT_EQ(read.Coordinate_Starting_Point, scanned.Coordinate_Starting_Point) << ::testing::PrintToString(block);
    EXPECT_EQ(read.Now_BeamON, scanned.Now_BeamON) << ::testing::PrintToString(block);
    EXPECT_EQ(read.Arc_Centre_Absolute, scanned.Arc_Centre_Absolute) << ::testing::PrintToString(block);
}

NC_Modal_State Before_Each_Block(NC_Env& env) {
    NC_Modal_State before = env.Start();
    before.Coordinate_Starting_Point = {2.5f, -1.0f};
    before.Absolute_Value_Mode = false;
    before.Now_BeamON = true;
    return before;
}

TEST(Modal_Words, TheReaderLeavesTheStateTheScanOfTheTextLeaves) {
    NC_Env env;
    const char* blocks[] = {
        "G01X10.Y5.;", "G91G00X1.;", "G90;", "g1 x5 y5", "G0X1.Y2.G1", "G92X1.5Y-2.;", "G92X#1Y3.;",
        "G92.1;", "G92.1X0;", "G92.1Y0.G92X4.;", "G90.1;", "G91.1G02X1.Y1.R1.;", "G22L9100G01X3.;",
        "M08G22L9101G00X0.;", "(A)G91G92X0.Y0.;", "G92X1.X2.Y3.;", "G00X1.Y1.G90.1G91.1;", "G16G92X5.;",
        "M30;", "G02X5.Y5.I5.;",
        // Words after a ";" are no words of the block, for either.
        "G90 G00 X50 Y50 ; G92 X0 Y0", ";G91", "(NOTE);G91", "G01X1.;;G91", "G01X1.;G22L9101",
        "F1500 ;F2400", "G0 X150 Y20 ;G1 X150 Y20", "G00X1.(a;G91)G92X0.;G90"};
    int compared = 0;
    for (const char* block : blocks) Expect_Reader_Leaves_The_Scans_State(env, block, Before_Each_Block(env), compared);
    EXPECT_EQ(compared, static_cast<int>(std::size(blocks)));
}

// The same over random blocks made of the words that change the modal state,
// the marks that end a block or begin a comment, and words the reader
// cannot read.
TEST(Modal_Words, OverRandomBlocksTheReaderLeavesTheStateTheScanLeaves) {
    NC_Env env;
    const std::vector<std::string> pieces = {"G90", "G91", "G0", "G01", "g2", "G03", "G92", "G92.1", "G90.1", "G91.1", "G92.2",
                            "X1.5", "Y-2.", "x", "Y", "#1", "I3.", "J-1.", "R2.", "F500", "F1.5", "M30", "M08",
                            "G22L9100", "G22L9101", "G22 L9100", " ", ";", ";", "; ", "(C)", "(A;B)", "(", ")",
                            std::string(1, '\0'), "\x12", "N10", "G54", "P1", "G52", "X0", "Y0",
                            "G16", "G20", "GOTO10", "O100", "%", "/", "H1", "G41", "G40", "G28", "G001", "G90G92",
                            "X", "G30", "Z0"};
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 9);
    const NC_Modal_State before = Before_Each_Block(env);
    int compared = 0;
    for (int n = 0; n < 20000 && !HasFailure(); ++n) {
        std::string block;
        for (int k = length(random); k > 0; --k) block += pieces[piece(random)];
        if (block.empty()) continue;
        Expect_Reader_Leaves_The_Scans_State(env, block, before, compared);
    }
    EXPECT_GT(compared, 10000);
}

// The quick look that spares reading a typed block's words for the beam
// agrees with the words: a block it passes over names no end or centre and
// loses no tool, whatever its words and however I and J are read.
TEST(Block_Motion, ABlockPassedOverUnreadMovesNothing) {
    NC_Env env;
    const std::vector<std::string> pieces = {
        "M98", "M098", "M97", "M0097", "M198", "M99", "M50", "M08", "M30", "P100", "L2", "G28", "G30", "G04", "G65",
        "G22", "g0", "F500", "S1000", "T0101", "D1", "H1", "Z5.", "A10.", "X1.", "Y-2.", "I3.", "J1.", "R2.", "O100",
        ":100", "N10", "#1=2", "(NOTE)", "(M98P1)", "%", "/", " ", "\t", "GOTO5", "IF[#1GT0]", "WHILE[1]DO1", "END1",
        "E5", "Q1", "K2", "B3", "M0198", "G101", "G10.9", "G11", "M98H2"};
    static const NC_Modal_State plain_state;
    int passed_over = 0;
    testing::For_Random_Blocks(pieces, 16122026, 20000, [&](const std::string& block) {
        const Normalized_Block normalized(block);
        if (May_Move_The_Tool(normalized.View())) return true;
        ++passed_over;
        const NC_Line line = Read_NC_Line(block, normalized.Block_End());
        const Block_Words words = Read_Block_Words(env.d(), normalized.View(), plain_state, Program_Under_Way, line);
        for (const bool centre_absolute : {false, true})
            EXPECT_FALSE(Motion_Of_Block(env.d(), line, words, {}, centre_absolute).Moves) << block;
        EXPECT_FALSE(words.Tool_Lost) << block;
        return !HasFailure();
    });
    EXPECT_GT(passed_over, 1000);
}

}  // namespace
}  // namespace marvok
