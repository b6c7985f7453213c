#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "common/geometry/arc_geometry.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_block_writer.h"
#include "engine/nc_test_env.h"
#include "support/nc_replayer.h"

namespace marvok {
namespace {

using testing::Circle_Step;
using testing::NC_Env;
using testing::Reference_Text;
using testing::Step;
using testing::Typed_Code;

struct Block_Case {
    const char* name;
    Laser_Data_Type step;
    bool absolute;
    Coordinates_Type starting_point;
    const char* block;
};

void PrintTo(const Block_Case& c, std::ostream* out) { *out << c.name << ": " << c.block; }

class Block_Writer_Table : public ::testing::TestWithParam<Block_Case> {};

TEST_P(Block_Writer_Table, WritesTheStepsBlock) {
    const Block_Case& c = GetParam();
    NC_Env env;
    env.d().Laser_Data[1] = c.step;
    NC_Modal_State state = env.Start();
    state.Absolute_Value_Mode = c.absolute;
    state.Coordinate_Starting_Point = c.starting_point;
    std::string block = "old";
    EXPECT_TRUE(Convert_for_Laser_Data_into_A_GCode(env.d(), env.S, 1, block, state));
    EXPECT_EQ(block, c.block);
}

const Option_Type None = Empty_Option;

INSTANTIATE_TEST_SUITE_P(
    Steps, Block_Writer_Table,
    ::testing::Values(
        // The worked examples: absolute, starting point (0, 0), start (0, 0).
        Block_Case{"cut", Step(Op_Straight_Cut, {0, 0}, {12.5f, 3}, None, 500), true, {}, "G01X12.5Y3.F500;"},
        Block_Case{"cut_exact_stop_left", Step(Op_Straight_Cut, {0, 0}, {12.5f, 3}, {{1, 0, 1}}, 500), true, {},
                   "G09G01X12.5Y3.G41H1F500;"},
        Block_Case{"move_home", Step(Op_Straight_Move, {5, 5}, {0, 0}, {{0, -1, -1}}), true, {}, "G00X0.Y0.G40;"},
        Block_Case{"circle_ccw_plus_x", Circle_Step(Op_Circle, {5, 0}, {0, 0}, 5, {{0, 1, 1}}, 300), true, {},
                   "G03I-5.F300;"},
        Block_Case{"long_cw_arc", [] {
                       Laser_Data_Type a = Step(Op_Arc_CW, {0, 0}, {10, 0}, {{1, 0, -1}});
                       a.Radius_mm = 6;
                       return a;
                   }(), true, {}, "G02X10.Y0.R-6.;"},
        Block_Case{"circle_cut_cw", Circle_Step(Op_Circle_Cut, {0, 0}, {0, 0}, 2.5f, {{1, 0, -1}}), true, {},
                   "G12I2.5H1;"},
        Block_Case{"typed", Typed_Code("M66"), true, {}, "M66;"},
        Block_Case{"reference", Reference_Text("CUT A"), true, {}, "(CUT A);"},
        // Incremental: the end less the start; a G92 offset does not enter a move.
        Block_Case{"incremental", Step(Op_Straight_Cut, {10, 10}, {12.5f, 10}), false, {}, "G01X2.5Y0.;"},
        Block_Case{"incremental_from_1_1", Step(Op_Straight_Cut, {10, 10}, {12.5f, 10}), false, {1, 1},
                   "G01X2.5Y0.;"},
        Block_Case{"absolute_from_1_1", Step(Op_Straight_Cut, {10, 10}, {12.5f, 10}), true, {1, 1},
                   "G01X11.5Y9.;"},
        // Centres and radii are never offset.
        Block_Case{"circle_offset_free", Circle_Step(Op_Circle, {0, -5}, {0, 0}, 5, {{1, 0, 0}}), false, {1, 1},
                   "G02J5.;"},
        Block_Case{"circle_sides", Circle_Step(Op_Circle, {0, 5}, {0, 0}, 5, {{0, 2, 0}}), true, {}, "G03J-5.;"},
        Block_Case{"circle_minus_x", Circle_Step(Op_Circle, {-5, 0}, {0, 0}, 5, {{0, 3, 0}}), true, {}, "G03I5.;"},
        // The compensation number only after G41 or G42.
        Block_Case{"g40_no_h", Step(Op_Straight_Cut, {0, 0}, {1, 1}, {{0, 3, 0}}), true, {}, "G01X1.Y1.G40;"},
        Block_Case{"g42_h", Step(Op_Straight_Move, {0, 0}, {1, 1}, {{2, 39, 0}}), true, {}, "G00X1.Y1.G42H40;"},
        Block_Case{"g41_without_number", Step(Op_Straight_Cut, {0, 0}, {1, 1}, {{1, -1, 0}}), true, {},
                   "G01X1.Y1.G41;"},
        // A straight move carries neither F nor G09.
        Block_Case{"move_no_feed", Step(Op_Straight_Move, {0, 0}, {1, 2}, {{-1, -1, 1}}, 800), true, {},
                   "G00X1.Y2.;"},
        Block_Case{"arc_exact_stop", [] {
                       Laser_Data_Type a = Step(Op_Arc_CCW, {0, 0}, {10, 0}, {{0, 1, -1}}, 200);
                       a.Radius_mm = 5;
                       return a;
                   }(), true, {}, "G09G03X10.Y0.R5.F200;"},
        // A circle cut always has its H, H0 when no number was chosen.
        Block_Case{"circle_cut_h0", Circle_Step(Op_Circle_Cut, {3, 3}, {3, 3}, 0.5f, {{0, -1, -1}}, 100), true, {},
                   "G13I.5H0F100;"},
        // Reference texts: the mark once, ")" only after "(", "/" kept.
        Block_Case{"reference_marked", Reference_Text("(CUT"), true, {}, "(CUT);"},
        Block_Case{"reference_closed", Reference_Text("(A)"), true, {}, "(A);"},
        // ")" only where the comment is left open: a closed one followed by
        // more text gets none, which a controller would refuse.
        Block_Case{"reference_closed_then_more", Reference_Text("(A)(b c"), true, {}, "(A)(b c);"},
        Block_Case{"reference_two_comments", Reference_Text("(A)(B)"), true, {}, "(A)(B);"},
        Block_Case{"block_delete", Reference_Text("/G01X5."), true, {}, "/G01X5.;"},
        Block_Case{"typed_two_semicolons", Typed_Code("M66;;"), true, {}, "M66;;"},
        Block_Case{"typed_one_semicolon", Typed_Code("M66;"), true, {}, "M66;"},
        Block_Case{"typed_wins_over_reference", [] {
                       Laser_Data_Type t = Typed_Code("M08");
                       t.ReferenceDirectInput = true;
                       t.ReferenceDirectStrings = "note";
                       return t;
                   }(), true, {}, "M08;"},
        Block_Case{"code_step_without_flag", Step(Op_Code_Direct, {0, 0}, {0, 0}), true, {}, ";"},
        Block_Case{"reference_step_without_flag", Step(Op_Reference, {0, 0}, {0, 0}), true, {}, ";"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Arcs: R where the machine keeps to the drawn arc, I and J elsewhere ----

Laser_Data_Type Arc_Step(int16_t operation, int16_t size, Coordinates_Type start, Coordinates_Type end,
                         Coordinates_Type centre, float radius, int16_t feed = 0, int16_t exact_stop = 0) {
    Laser_Data_Type a = Step(operation, start, end, {{size, exact_stop, -1}}, feed);
    a.Center_mm = centre;
    a.Radius_mm = radius;
    return a;
}

// A coordinate rounded to thousandths half away from zero, as a block gives
// it.
std::string Millimetres(float mm) {
    const long long thousandths = std::llround(static_cast<double>(mm) * 1000.0);
    const long long size = std::llabs(thousandths);
    char text[40];
    std::snprintf(text, sizeof text, "%s%lld.%03lld", thousandths < 0 ? "-" : "", size / 1000, size % 1000);
    return text;
}

class Arc_Block_Writer_Table : public ::testing::TestWithParam<Block_Case> {};

// The block as written, and then: a machine that stands at the step's start
// (in the mode and with the G92 offset of the case) turns about the drawn
// centre, and the block reads back to the same arc, which is written again
// as the same block.
TEST_P(Arc_Block_Writer_Table, KeepsTheMachineOnTheDrawnArc) {
    const Block_Case& c = GetParam();
    const Laser_Data_Type& step = c.step;
    NC_Env env;
    env.d().Laser_Data[1] = step;
    NC_Modal_State before = env.Start();
    before.Absolute_Value_Mode = c.absolute;
    before.Coordinate_Starting_Point = c.starting_point;
    NC_Modal_State state = before;
    std::string block;
    ASSERT_TRUE(Convert_for_Laser_Data_into_A_GCode(env.d(), env.S, 1, block, state));
    EXPECT_EQ(block, c.block);

    testing::NC_Replayer machine;
    machine.Block("G00X" + Millimetres(step.Start_mm.X) + "Y" + Millimetres(step.Start_mm.Y) + ";");
    machine.Block("G92X" + Millimetres(step.Start_mm.X - c.starting_point.X) + "Y" +
                  Millimetres(step.Start_mm.Y - c.starting_point.Y) + ";");
    if (!c.absolute) machine.Block("G91;");
    const testing::Replayed_Block turned = machine.Block(block);
    ASSERT_TRUE(turned.Centre_X && turned.Centre_Y);
    EXPECT_LE(std::hypot(*turned.Centre_X - step.Center_mm.X, *turned.Centre_Y - step.Center_mm.Y), 0.001)
        << "the machine turns about (" << *turned.Centre_X << ", " << *turned.Centre_Y << ")";
    EXPECT_NEAR(turned.End.X_mm(), step.End_mm.X, 0.0005);
    EXPECT_NEAR(turned.End.Y_mm(), step.End_mm.Y, 0.0005);

    bool error = true;
    const Laser_Data_Type read =
        Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, step.Start_mm, block, before);
    EXPECT_FALSE(error);
    EXPECT_FALSE(read.CodeDirectInput);
    EXPECT_EQ(read.Operation, step.Operation);
    EXPECT_EQ(read.Option.Option_Code[0], step.Option.Option_Code[0]) << "short or long";
    // Both centres are held on thousandths: within one of each other, counted
    // in thousandths, where single precision holds them a little apart.
    const auto thousandths = [](float a, float b) {
        return static_cast<double>(std::llround((static_cast<double>(a) - b) * 1000.0));
    };
    EXPECT_LE(std::hypot(thousandths(read.Center_mm.X, step.Center_mm.X),
                         thousandths(read.Center_mm.Y, step.Center_mm.Y)),
              1.0)
        << "read back about (" << read.Center_mm.X << ", " << read.Center_mm.Y << ")";

    // The arc read back is written as the same block.
    env.d().Laser_Data[1] = read;
    NC_Modal_State again_state = before;
    std::string again;
    ASSERT_TRUE(Convert_for_Laser_Data_into_A_GCode(env.d(), env.S, 1, again, again_state));
    EXPECT_EQ(again, block);
    EXPECT_TRUE(env.Messages.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Arcs, Arc_Block_Writer_Table,
    ::testing::Values(
        // Half turns whose R, rounded to a thousandth, names a centre
        // hundredths away from the drawn one.
        Block_Case{"half_turn_r4_0008",
                   Arc_Step(Op_Arc_CCW, Arc_Short, {68.08f, 239.293f}, {62.423f, 233.636f}, {65.251f, 236.464f},
                            4.000818f),
                   true, {}, "G03X62.423Y233.636I-2.829J-2.829;"},
        Block_Case{"half_turn_r10_5005",
                   Arc_Step(Op_Arc_CCW, Arc_Short, {17.425f, 2.575f}, {2.575f, 17.425f}, {10, 10}, 10.50054f), true,
                   {}, "G03X2.575Y17.425I-7.425J7.425;"},
        Block_Case{"slot_end_r3", Arc_Step(Op_Arc_CCW, Arc_Short, {98.658f, 102.683f}, {101.342f, 97.317f}, {100, 100}, 3, 500),
                   true, {}, "G03X101.342Y97.317I1.342J-2.683F500;"},
        // Ends a thousandth further apart than the diameter: R names no centre.
        Block_Case{"chord_longer_than_the_diameter",
                   Arc_Step(Op_Arc_CCW, Arc_Short, {98.992f, 101.728f}, {101.008f, 98.272f}, {100, 100}, 2, 500),
                   true, {}, "G03X101.008Y98.272I1.008J-1.728F500;"},
        // R15.3125 is written R15.313: about a half turn that moves the
        // centre 0.124 off. A zero offset is written too.
        Block_Case{"radius_with_a_fourth_decimal",
                   Arc_Step(Op_Arc_CW, Arc_Short, {10, 20}, {40.625f, 20}, {25.3125f, 20}, 15.3125f), true, {},
                   "G02X40.625Y20.I15.313J0.;"},
        // More than half a turn, its centre a hundredth off the chord.
        Block_Case{"long_arc_near_half_turn",
                   Arc_Step(Op_Arc_CCW, Arc_Long, {17.425f, 2.575f}, {2.575f, 17.425f}, {10.01f, 10.01f}, 10.500545f),
                   true, {}, "G03X2.575Y17.425I-7.415J7.435;"},
        Block_Case{"exact_stop_first_feed_last",
                   Arc_Step(Op_Arc_CCW, Arc_Short, {68.08f, 239.293f}, {62.423f, 233.636f}, {65.251f, 236.464f},
                            4.000818f, 200, 1),
                   true, {}, "G09G03X62.423Y233.636I-2.829J-2.829F200;"},
        // Absolute ends from the G92 offset; the offsets from the start are
        // the same.
        Block_Case{"absolute_from_a_starting_point",
                   Arc_Step(Op_Arc_CCW, Arc_Short, {98.658f, 102.683f}, {101.342f, 97.317f}, {100, 100}, 3, 500),
                   true, {1.5f, -2}, "G03X99.842Y99.317I1.342J-2.683F500;"},
        Block_Case{"incremental",
                   Arc_Step(Op_Arc_CCW, Arc_Short, {17.425f, 2.575f}, {2.575f, 17.425f}, {10, 10}, 10.50054f), false,
                   {1, 1}, "G03X-14.85Y14.85I-7.425J7.425;"},
        // Arcs an R block keeps to stay as they were: ends and centre on
        // thousandths, a fourth decimal of R away from a half turn, a long
        // arc, incremental words.
        Block_Case{"quarter_turn", Arc_Step(Op_Arc_CCW, Arc_Short, {20, 0}, {10, 10}, {10, 0}, 10, 500), true, {},
                   "G03X10.Y10.R10.F500;"},
        Block_Case{"quarter_turn_fourth_decimal",
                   Arc_Step(Op_Arc_CCW, Arc_Short, {15.3124f, 0}, {0, 15.3124f}, {0, 0}, 15.3124f), true, {},
                   "G03X0.Y15.312R15.312;"},
        Block_Case{"three_quarter_turn", Arc_Step(Op_Arc_CW, Arc_Long, {20, 0}, {10, 10}, {10, 0}, 10), true, {},
                   "G02X10.Y10.R-10.;"},
        Block_Case{"quarter_turn_incremental",
                   Arc_Step(Op_Arc_CCW, Arc_Short, {20, 0}, {10, 10}, {10, 0}, 10, 500), false, {1, 1},
                   "G03X-10.Y10.R10.F500;"},
        // Arcs read from I and J written with four decimals, their ends since
        // rounded to thousandths: the I and J the drawn arc asks for read
        // back to an arc that asks for other words. The words nearest the
        // drawn centre that read back to themselves are written.
        // R1.961 leaves the arc; I-1.661 J-1.04 reads back as R1.96's arc.
        Block_Case{"ij_arc_of_a_fourth_decimal_start",
                   Arc_Step(Op_Arc_CW, Arc_Short, {43.647f, 20.688f}, {43.946f, 19.618f}, {41.986f, 19.648f},
                            1.961f, 800),
                   true, {}, "G02X43.946Y19.618R1.96F800;"},
        Block_Case{"i_a_thousandth_off",
                   Arc_Step(Op_Arc_CW, Arc_Short, {103.284f, 203.569f}, {101.107f, 201.705f}, {102.196f, 202.638f},
                            1.433f),
                   true, {}, "G02X101.107Y201.705I-1.089J-.931;"},
        Block_Case{"tiny_long_arc",
                   Arc_Step(Op_Arc_CW, Arc_Long, {60.153f, 299.522f}, {60.109f, 299.484f}, {60.144f, 299.487f},
                            0.035f),
                   true, {}, "G02X60.109Y299.484R-.036;"},
        Block_Case{"far_centre",
                   Arc_Step(Op_Arc_CW, Arc_Short, {24.021f, 1922.358f}, {1641.83f, 2292.882f}, {1093.697f, 969.022f},
                            1432.848f),
                   true, {}, "G02X1641.83Y2292.882R1432.849;"},
        Block_Case{"far_off_half_turn",
                   Arc_Step(Op_Arc_CCW, Arc_Long, {542.75f, 4236.421f}, {1231.25f, 1635.248f}, {886.805f, 2935.784f},
                            1345.375f),
                   true, {}, "G03X1231.25Y1635.248I344.055J-1300.638;"}),
    [](const auto& info) { return std::string(info.param.name); });

// Under G90.1 I and J name the centre itself, from the program's origin: a
// circle names both, its start side told by the axis on which the centre
// lies off the start; an arc that needs I and J names its centre so too.
TEST(Block_Writer, UnderAbsoluteArcCentresTheCentreItselfIsNamed) {
    NC_Env env;
    struct Row {
        Laser_Data_Type step;
        Coordinates_Type starting_point;
        const char* block;
    };
    const Row rows[] = {
        {Circle_Step(Op_Circle, {10, 20}, {10, 25}, 5, {{1, 0, 1}}, 300), {}, "G02I10.J25.F300;"},
        {Circle_Step(Op_Circle, {10, 20}, {5, 20}, 5, {{0, 1, 1}}), {1, 1}, "G03I4.J19.;"},
        {Arc_Step(Op_Arc_CCW, Arc_Short, {98.658f, 102.683f}, {101.342f, 97.317f}, {100, 100}, 3, 500), {1.5f, -2},
         "G03X99.842Y99.317I98.5J102.F500;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.block);
        env.d().Laser_Data[1] = row.step;
        NC_Modal_State state = env.Start();
        state.Arc_Centre_Absolute = true;
        state.Coordinate_Starting_Point = row.starting_point;
        std::string block;
        ASSERT_TRUE(Convert_for_Laser_Data_into_A_GCode(env.d(), env.S, 1, block, state));
        EXPECT_EQ(block, row.block);
        // Read back under the same state: the same step.
        NC_Modal_State read_state = env.Start();
        read_state.Arc_Centre_Absolute = true;
        read_state.Coordinate_Starting_Point = row.starting_point;
        bool error = true;
        const Laser_Data_Type r =
            Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, row.step.Start_mm, block, read_state);
        EXPECT_FALSE(error);
        EXPECT_FALSE(r.CodeDirectInput);
        EXPECT_EQ(r.Operation, row.step.Operation);
        EXPECT_EQ(r.Option, row.step.Option);
        EXPECT_EQ(r.Center_mm, row.step.Center_mm);
        EXPECT_EQ(r.Radius_mm, row.step.Radius_mm);
    }
}

TEST(Block_Writer, AReferenceMarkOtherThanAParenthesisGetsNoClosingMark) {
    NC_Env env;
    env.d().ReferenceBlockWord = "*";
    env.d().Laser_Data[1] = Reference_Text("CUT");
    NC_Modal_State state = env.Start();
    std::string block;
    Convert_for_Laser_Data_into_A_GCode(env.d(), env.S, 1, block, state);
    EXPECT_EQ(block, "*CUT;");
}

TEST(Block_Writer, ChangedTableWordsAreWritten) {
    NC_Env env;
    env.d().GCord_Table[1] = "G1";
    env.d().GCord_Table[4] = "G4X";  // no role: changes nothing
    env.d().Laser_Data[1] = Step(Op_Straight_Cut, {0, 0}, {1, 1});
    NC_Modal_State state = env.Start();
    std::string block;
    Convert_for_Laser_Data_into_A_GCode(env.d(), env.S, 1, block, state);
    EXPECT_EQ(block, "G1X1.Y1.;");
    EXPECT_EQ(state.Agroup_Gcode, "G1");
}

TEST(Block_Writer, CarriesTheModalStateFromBlockToBlock) {
    NC_Env env;
    auto& steps = env.d().Laser_Data;
    steps[1] = Step(Op_Straight_Move, {0, 0}, {10, 10});
    steps[2] = Typed_Code("G91");
    steps[3] = Step(Op_Straight_Cut, {10, 10}, {15, 12}, Empty_Option, 500);
    // The G92 block stands where the tool stands: (15, 12) is (1, 1) of the
    // program from there on, in absolute values only.
    steps[4] = Typed_Code("G92X1.Y1.");
    steps[4].Start_mm = steps[4].End_mm = {15, 12};
    steps[5] = Step(Op_Straight_Cut, {15, 12}, {20, 12});
    steps[6] = Typed_Code("G90G22L9100");
    steps[6].Start_mm = steps[6].End_mm = {20, 12};
    steps[7] = Step(Op_Straight_Cut, {20, 12}, {20, 20});
    const char* expected[] = {"G00X10.Y10.;", "G91;", "G01X5.Y2.F500;", "G92X1.Y1.;",
                              "G01X5.Y0.;", "G90G22L9100;", "G01X6.Y9.;"};
    NC_Modal_State state = env.Start();
    for (int16_t i = 1; i <= 7; ++i) {
        std::string block;
        ASSERT_TRUE(Convert_for_Laser_Data_into_A_GCode(env.d(), env.S, i, block, state));
        EXPECT_EQ(block, expected[i - 1]) << "step " << i;
    }
    EXPECT_EQ(state.Agroup_Gcode, "G01");
    EXPECT_TRUE(state.Absolute_Value_Mode);
    EXPECT_EQ(state.Coordinate_Starting_Point, (Coordinates_Type{14, 11}));
    EXPECT_TRUE(state.Now_BeamON);
}

TEST(Block_Writer, AnOperationWithoutABlockIsRefusedAndLeavesTheStateAlone) {
    for (int16_t operation : {int16_t{5}, int16_t{9}, int16_t{-1}}) {
        NC_Env env;
        env.d().Laser_Data[1] = Step(operation, {0, 0}, {1, 1});
        NC_Modal_State state = env.Start();
        state.Agroup_Gcode = "G00";
        const NC_Modal_State before = state;
        std::string block = "old";
        env.Expect_Programming_Error();
        EXPECT_FALSE(Convert_for_Laser_Data_into_A_GCode(env.d(), env.S, 1, block, state));
        EXPECT_EQ(block, "");
        EXPECT_EQ(state, before);
        ASSERT_FALSE(env.Messages.Shown.empty());
        EXPECT_NE(env.Messages.Shown[0].Text.find("Laser_Data(Laser_Data_convert_target_point).Operationの設定"),
                  std::string::npos);
        EXPECT_NE(env.Messages.Shown[0].Text.find("Operate_Laser_Data:Convert_for_Laser_Data_into_A_GCode (05)"),
                  std::string::npos);
    }
}

struct Bad_Option_Case {
    const char* name;
    Laser_Data_Type step;
    const char* checkpoint;
    const char* block;
};

class Bad_Option_Table : public ::testing::TestWithParam<Bad_Option_Case> {};

TEST_P(Bad_Option_Table, IsReportedAndItsWordLeftOut) {
    NC_Env env;
    env.d().Laser_Data[1] = GetParam().step;
    NC_Modal_State state = env.Start();
    std::string block;
    env.Expect_Programming_Error();
    EXPECT_TRUE(Convert_for_Laser_Data_into_A_GCode(env.d(), env.S, 1, block, state));
    EXPECT_EQ(block, GetParam().block);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_NE(env.Messages.Shown[0].Text.find(std::string("Convert_for_Laser_Data_into_A_GCode (") +
                                              GetParam().checkpoint + ")"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Options, Bad_Option_Table,
    ::testing::Values(
        Bad_Option_Case{"circle_turn", Circle_Step(Op_Circle, {0, 0}, {0, 1}, 1, {{-1, 0, 0}}, 10), "01", "J1.F10;"},
        Bad_Option_Case{"circle_side", Circle_Step(Op_Circle, {0, 0}, {0, 1}, 1, {{0, 4, 0}}), "02", "G03;"},
        Bad_Option_Case{"arc_size", [] {
                            Laser_Data_Type a = Step(Op_Arc_CCW, {0, 0}, {2, 0}, {{-1, 0, 0}});
                            a.Radius_mm = 1;
                            return a;
                        }(), "03", "G03X2.Y0.;"},
        Bad_Option_Case{"circle_cut_turn", Circle_Step(Op_Circle_Cut, {0, 0}, {0, 0}, 1, {{2, 0, -1}}), "04",
                        "I1.H1;"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marvok
