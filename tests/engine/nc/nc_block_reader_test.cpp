#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "common/geometry/arc_geometry.h"
#include "common/numbers/number_texts.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_modal_scan.h"
#include "engine/nc/nc_program_builder.h"
#include "engine/nc_test_env.h"

namespace marvok {
namespace {

using testing::Circle_Step;
using testing::NC_Env;
using testing::Step;

// ---- The reading of single blocks --------------------------------------------

struct Read_Case {
    const char* name;
    const char* block;
    // The state before the block.
    const char* motion = "G01";
    bool absolute = true;
    Coordinates_Type starting_point{};
    Coordinates_Type start{};
    // What comes back.
    bool typed = false;
    std::string code_text = "";      // CodeDirectStrings; empty: the block itself
    int16_t operation = 0;
    Coordinates_Type end{};
    std::optional<Coordinates_Type> centre{};
    float radius = 0;
    Option_Type option = Empty_Option;
    int16_t speed = 0;
};

class Block_Reader_Table : public ::testing::TestWithParam<Read_Case> {};

void Expect_Near(const Coordinates_Type& a, const Coordinates_Type& b, const char* what) {
    EXPECT_NEAR(a.X, b.X, 0.0011) << what;
    EXPECT_NEAR(a.Y, b.Y, 0.0011) << what;
}

TEST_P(Block_Reader_Table, ReadsTheStep) {
    const Read_Case& c = GetParam();
    NC_Env env;
    NC_Modal_State state = env.Start();
    state.Agroup_Gcode = c.motion;
    state.Absolute_Value_Mode = c.absolute;
    state.Coordinate_Starting_Point = c.starting_point;
    bool error = true;
    const Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, c.start, c.block, state);
    EXPECT_FALSE(error);
    EXPECT_EQ(r.CodeDirectInput, c.typed);
    EXPECT_EQ(r.CodeDirectStrings, c.code_text.empty() ? std::string(c.block) : c.code_text);
    EXPECT_FALSE(r.ReferenceDirectInput);
    if (c.typed) return;
    EXPECT_EQ(r.Operation, c.operation);
    EXPECT_EQ(r.Start_mm, c.start);
    Expect_Near(r.End_mm, c.end, "end");
    if (c.centre) Expect_Near(r.Center_mm, *c.centre, "centre");
    EXPECT_NEAR(r.Radius_mm, c.radius, 0.0005);
    EXPECT_EQ(r.Option, c.option);
    EXPECT_EQ(r.ForwardingSpeed, c.speed);
    EXPECT_EQ(r.Sub_Operation.Sub_Operation_Code, c.operation);
    EXPECT_EQ(r.Sub_Operation.Sub_Option_Code, c.option);
    EXPECT_EQ(r.Base_Index.Base, (Index_Type{0, 0}));
    EXPECT_EQ(r.Base_Index.Center2, (Index_Type{-1, -1}));
    EXPECT_EQ(r.Sub_Operation.Sub_Base_Index, r.Base_Index);
}

Read_Case Typed(const char* name, const char* block, std::string code_text = "") {
    Read_Case c;
    c.name = name;
    c.block = block;
    c.typed = true;
    c.code_text = std::move(code_text);
    return c;
}

Read_Case Converts(const char* name, const char* block, int16_t operation, Coordinates_Type end,
                   Option_Type option = Empty_Option, int16_t speed = 0) {
    Read_Case c;
    c.name = name;
    c.block = block;
    c.operation = operation;
    c.end = end;
    c.option = option;
    c.speed = speed;
    return c;
}

template <class F>
Read_Case With(Read_Case c, F change) {
    change(c);
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, Block_Reader_Table,
    ::testing::Values(
        // X alone after a G01 block: a cut with Y unchanged.
        With(Converts("x_only", "X10.;", Op_Straight_Cut, {10, 4}, {{-1, -1, 0}}),
             [](Read_Case& c) { c.start = {2, 4}; }),
        With(Converts("starting_point", "X1.5Y-1.", Op_Straight_Cut, {2.5f, 0}, {{-1, -1, 0}}),
             [](Read_Case& c) { c.starting_point = {1, 1}; }),
        With(Converts("incremental", "X2.5Y0.", Op_Straight_Cut, {12.5f, 10}, {{-1, -1, 0}}),
             [](Read_Case& c) {
                 c.absolute = false;
                 c.start = {10, 10};
             }),
        // An increment is a move: the G92 offset does not enter it.
        With(Converts("incremental_from_1_1", "G01X1.5Y-1.;", Op_Straight_Cut, {11.5f, 9}, {{-1, -1, 0}}),
             [](Read_Case& c) {
                 c.absolute = false;
                 c.start = {10, 10};
                 c.starting_point = {1, 1};
             }),
        Converts("far_coordinates", "G01X40000.;", Op_Straight_Cut, {40000, 0}, {{-1, -1, 0}}),
        // Half a turn after a G92 far out: every value stays finite.
        With(Converts("half_turn_far_out", "G03X82.Y38.25R1.75;", Op_Arc_CCW, {1.0e38f, 38.25f}, {{0, 0, -1}}),
             [](Read_Case& c) {
                 c.starting_point = {1.0e38f, 0};
                 c.start = {1.0e38f, 41.75f};
                 c.centre = Coordinates_Type{1.0e38f, 40};
                 c.radius = 1.75f;
             }),
        // A value that rounds to zero, as the writer writes it from either side.
        With(Converts("lone_points_are_zero", "G01X.Y-.;", Op_Straight_Cut, {0, 0}, {{-1, -1, 0}}),
             [](Read_Case& c) { c.start = {3, 4}; }),
        // The round trips of the block writer.
        With(Converts("move_g40", "G00X3.Y4.G40;", Op_Straight_Move, {3, 4}, {{0, -1, -1}}),
             [](Read_Case& c) { c.start = {9, 9}; }),
        Converts("cut_exact_stop", "G09G01X12.5Y3.G41H1F500;", Op_Straight_Cut, {12.5f, 3}, {{1, 0, 1}}, 500),
        With(Converts("circle_minus_y", "G03J5.;", Op_Circle, {3, 4}, {{0, 0, 1}}),
             [](Read_Case& c) {
                 c.motion = "G00";
                 c.start = {3, 4};
                 c.centre = Coordinates_Type{3, 9};
                 c.radius = 5;
             }),
        With(Converts("long_cw_arc", "G02X10.Y0.R-6.;", Op_Arc_CW, {10, 0}, {{1, 0, -1}}),
             [](Read_Case& c) {
                 c.centre = Coordinates_Type{5, 3.317f};
                 c.radius = 6;
             }),
        // Cut about the point where the tool stands, as the writer means it.
        With(Converts("circle_cut", "G12I2.5H1;", Op_Circle_Cut, {1, 1}, {{1, 0, -1}}),
             [](Read_Case& c) {
                 c.start = {1, 1};
                 c.centre = Coordinates_Type{1, 1};
                 c.radius = 2.5f;
             }),
        // I0 and J0 are ignored.
        With(Converts("i0_ignored", "G03I0.J5.;", Op_Circle, {0, 0}, {{0, 0, 1}}),
             [](Read_Case& c) {
                 c.centre = Coordinates_Type{0, 5};
                 c.radius = 5;
             }),
        With(Converts("circle_plus_x", "G02I-4.F300;", Op_Circle, {0, 0}, {{1, 1, 1}}, 300),
             [](Read_Case& c) {
                 c.centre = Coordinates_Type{-4, 0};
                 c.radius = 4;
             }),
        // An arc with its centre given: short or long from the side of the
        // end, whichever side of the centre the start lies on.
        With(Converts("arc_by_centre_start_right", "G03X0.Y0.I-5.J-8.66;", Op_Arc_CCW, {0, 0}, {{0, 0, -1}}),
             [](Read_Case& c) {
                 c.start = {10, 0};
                 c.centre = Coordinates_Type{5, -8.66f};
                 c.radius = 10;
             }),
        With(Converts("arc_by_centre_start_left_ccw", "G03X10.Y0.I5.J-8.66;", Op_Arc_CCW, {10, 0}, {{1, 0, -1}}),
             [](Read_Case& c) {
                 c.centre = Coordinates_Type{5, -8.66f};
                 c.radius = 10;
             }),
        With(Converts("arc_by_centre_start_left_cw", "G02X10.Y0.I5.J-8.66;", Op_Arc_CW, {10, 0}, {{0, 0, -1}}),
             [](Read_Case& c) {
                 c.centre = Coordinates_Type{5, -8.66f};
                 c.radius = 10;
             }),
        With(Converts("arc_by_centre_above", "G02X-5.Y5.J-5.;", Op_Arc_CW, {-5, 5}, {{1, 0, -1}}),
             [](Read_Case& c) {
                 c.start = {0, 10};
                 c.centre = Coordinates_Type{0, 5};
                 c.radius = 5;
             }),
        With(Converts("arc_by_centre_below", "G02X-5.Y5.J5.;", Op_Arc_CW, {-5, 5}, {{0, 0, -1}}),
             [](Read_Case& c) {
                 c.centre = Coordinates_Type{0, 5};
                 c.radius = 5;
             }),
        With(Converts("half_circle_by_centre", "G02X0.Y10.J5.;", Op_Arc_CW, {0, 10}, {{0, 0, -1}}),
             [](Read_Case& c) {
                 c.centre = Coordinates_Type{0, 5};
                 c.radius = 5;
             }),
        // A half turn whose rounded chord is a thousandth longer than its
        // rounded diameter: about the centre I and J name, as with R.
        With(Converts("half_turn_by_centre_within_rounding", "G03X8.455Y12.572I-1.545J2.572;", Op_Arc_CCW,
                      {8.455f, 12.572f}, {{0, 0, -1}}),
             [](Read_Case& c) {
                 c.start = {11.545f, 7.428f};
                 c.centre = Coordinates_Type{10, 10};
                 c.radius = 3;
             }),
        // Ends that disagree about the radius by more than their rounding,
        // by no more than a control takes for one circle (0.005 mm, or a
        // thousandth of the radius up to 0.5 mm): the centre on the chord's
        // bisector nearest the named one, and the radius that puts both ends
        // on its circle.
        With(Converts("arc_by_centre_ends_disagree", "G03X10.Y0.I4.998J3.;", Op_Arc_CCW, {10, 0}, {{0, 0, -1}}),
             [](Read_Case& c) {
                 c.centre = Coordinates_Type{5, 3};
                 c.radius = 5.831f;
             }),
        With(Converts("arc_ends_apart_by_under_a_thousandth_of_the_radius", "G02X120.Y0.I60.04J-80.;", Op_Arc_CW,
                      {120, 0}, {{0, 0, -1}}),
             [](Read_Case& c) {
                 c.centre = Coordinates_Type{60, -80};
                 c.radius = 100;
             }),
        With(Converts("arc_ends_apart_by_under_half_a_millimetre", "G02X1200.Y0.I600.4J-800.;", Op_Arc_CW,
                      {1200, 0}, {{0, 0, -1}}),
             [](Read_Case& c) {
                 c.centre = Coordinates_Type{600, -800};
                 c.radius = 1000;
             }),
        // A numbered block keeps its text without the number.
        With(Converts("numbered", "N0012G01X5.;", Op_Straight_Cut, {5, 0}, {{-1, -1, 0}}),
             [](Read_Case& c) { c.code_text = "G01X5.;"; }),
        // The motion word acts on the words after it.
        Converts("motion_word", "G00X1.Y1.", Op_Straight_Move, {1, 1}),
        Typed("numbered_m_word", "N0013M08;", "M08;"),
        // Only a number that leads the block is taken off; one further on
        // leaves the block whole.
        Typed("number_after_m_word", "M08N10;", "M08N10;"),
        Typed("number_inside_move", "G00X5.N10M08;", "G00X5.N10M08;"),
        Typed("number_inside_lower_case", "g00 x5. n10 m08;", "g00 x5. n10 m08;"),
        With(Converts("number_after_the_end", "G01X5.N10;", Op_Straight_Cut, {5, 0}, {{-1, -1, 0}}),
             [](Read_Case& c) { c.code_text = "G01X5.N10;"; }),
        Typed("numbered_twice", "N0013M08N14;", "M08N14;"),
        // A mark straight after the number is a word of its own; a tape
        // mark takes no number from the builder, so the one written before
        // it is kept as its own. Text after the "%" is the mark's.
        Typed("numbered_end_of_tape", "N0014%;"),
        Typed("numbered_end_of_tape_with_a_comment", "N0014 % ;(END)"),
        Typed("numbered_mark_and_a_word", "N0014%M30;"),
        Typed("numbered_mark_with_text", "N0014% PROGRAM 1"),
        Typed("both_offsets_full_circle", "G02I5.J5.;"),
        Typed("r_on_full_circle", "G02R5.;"),
        Typed("fractional_feed", "G01X5.F100.5;"),
        Typed("two_points", "G01X1.2.3;"),
        Typed("feed_on_move", "G00X5.F100;"),
        Typed("exact_stop_on_move", "G09G00X5.;"),
        Typed("number_on_arc", "G02X1.Y1.R1.H1;"),
        Typed("g92", "G92X0.Y0.;"),
        Typed("m_word", "M66;"),
        Typed("mode_word", "G91G01X5.;"),
        Typed("bare_x", "G01X;"),
        Typed("huge_number", "G01X99999999999999999999999999999999999999999.;"),
        Typed("h_below_range", "G01X1.Y1.G41H-32768;"),
        // A bare feed or motion block only changes the modal state.
        Typed("bare_feed", "F500;"), Typed("bare_motion", "G01;"), Typed("bare_move", "G00G40;"),
        Typed("bare_arc", "G02;"), Typed("bare_arc_feed", "G03F100;"),
        // Motion words written short are the table's words.
        Converts("short_cut", "G1X5.Y0.", Op_Straight_Cut, {5, 0}, {{-1, -1, 0}}),
        With(Converts("short_move", "G0X5.Y0.", Op_Straight_Move, {5, 0}), [](Read_Case& c) { c.motion = "G02"; }),
        Converts("long_cut", "G0001X5.Y0.", Op_Straight_Cut, {5, 0}, {{-1, -1, 0}}),
        // A compensation word counts for the operation the block ends with,
        // wherever it stands.
        With(Converts("cancel_before_cut_after_arc", "G40G01X130.Y28.;", Op_Straight_Cut, {130, 28}, {{0, -1, 0}}),
             [](Read_Case& c) { c.motion = "G03"; }),
        With(Converts("right_before_cut_after_arc", "G42H1G01X40.Y20.;", Op_Straight_Cut, {40, 20}, {{2, 0, 0}}),
             [](Read_Case& c) { c.motion = "G03"; }),
        With(Converts("cancel_before_move_after_circle", "G40G00X0.Y0.;", Op_Straight_Move, {0, 0}, {{0, -1, -1}}),
             [](Read_Case& c) {
                 c.motion = "G02";
                 c.start = {5, 5};
             }),
        // Words the step's block would not write again keep the block typed.
        Typed("compensation_on_arc", "G41G03X20.Y20.R10.;"), Typed("compensation_on_circle", "G40G02I5.;"),
        Typed("compensation_on_circle_cut", "G12I3.H1G41;"), Typed("two_compensation_words", "G01X4.Y2.G41G42;"),
        Typed("number_without_left_or_right", "G01X30.Y20.H2;"), Typed("number_with_cancel", "G40G01X3.Y2.H2;"),
        Typed("centre_on_a_cut", "G01X10.Y0.I5.;"), Typed("point_on_a_circle_cut", "G12X5.I3.H1;"),
        Typed("r_and_centre_on_an_arc", "G02X10.Y0.R5.I5.;"),
        // A point named by a variable.
        Typed("variable", "G01X#1Y#2F500;")),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Block_Reader, TheModalStateFollowsTheBlockAlsoWhenItStaysTypedCode) {
    NC_Env env;
    NC_Modal_State state = env.Start();
    bool error = false;
    Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {}, "G91G01X5.;", state);
    EXPECT_FALSE(state.Absolute_Value_Mode);
    Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {}, "G00;", state);
    EXPECT_EQ(state.Agroup_Gcode, "G00");
    // The tool at the origin is (2, 3) of the program from here on.
    Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {}, "G92X2.Y3.;", state);
    EXPECT_EQ(state.Coordinate_Starting_Point, (Coordinates_Type{-2, -3}));
    Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {}, "G22L9100", state);
    EXPECT_TRUE(state.Now_BeamON);
    // Incremental and G00 now: X and Y are added to the start alone.
    const Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {10, 10}, "X1.Y1.", state);
    EXPECT_FALSE(r.CodeDirectInput);
    EXPECT_EQ(r.Operation, Op_Straight_Move);
    EXPECT_EQ(r.End_mm, (Coordinates_Type{11, 11}));
}

// Words whose X, Y, R or P are values of their own, not a point the tool
// goes to: the block names no point and no figure, whatever motion is in
// force, and the tool stays where it stands.
TEST(Block_Reader, AWordOfValuesNamesNoPointAndNoFigure) {
    NC_Env env;
    for (const char* motion : {"G01", "G02", "G03"}) {
        for (const char* block : {"G04X1.5;", "G4P500", "G92X0.Y0.;", "G10L10P1R0.5;", "G10L2P1X5.Y5.;",
                                  "G52X100.Y0.;", "G68X0.Y0.R90.;", "G51X0.Y0.P2.;", "G51.1X5.;", "G50.1X5.;"}) {
            SCOPED_TRACE(std::string(motion) + " " + block);
            NC_Modal_State state = env.Start();
            state.Agroup_Gcode = motion;
            bool error = true;
            const Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {3, 4}, block, state);
            EXPECT_FALSE(error);
            EXPECT_TRUE(r.CodeDirectInput);
            EXPECT_EQ(r.Operation, Op_Code_Direct);
            EXPECT_EQ(r.Start_mm, (Coordinates_Type{3, 4}));
            EXPECT_EQ(r.End_mm, (Coordinates_Type{3, 4}));
            EXPECT_EQ(r.Radius_mm, 0.0f);
            EXPECT_TRUE(state.Position_Known);
        }
    }
}

// Typed code whose figure the reader cannot place is kept as written and not
// drawn: an R arc whose end is its start (a Fanuc-style control makes no
// move, R coming before I and J; LinuxCNC stops), an arc whose centre
// cannot be found, and an arc whose ends lie on circles about the centre I
// and J name that no control takes for one (it stops there): 6.8 mm apart,
// 0.017 mm on a radius of 5.8, 0.12 mm on a radius of 100, 0.54 mm on a
// radius of 1000. The tool ends where the block names, and is known there.
TEST(Block_Reader, TypedCodeWhoseFigureCannotBePlacedIsNotDrawn) {
    NC_Env env;
    struct Row {
        const char* motion;
        const char* block;
        Coordinates_Type end;
    };
    for (const Row& row : {Row{"G00", "G02R5.F1000;", {20, 30}}, Row{"G02", "R5.;", {20, 30}},
                           Row{"G03", "R5.;", {20, 30}}, Row{"G00", "G02X20.Y30.R5.;", {20, 30}},
                           Row{"G00", "G91G03X0.Y0.R-5.;", {20, 30}}, Row{"G02", "G02I0.J0.R5.;", {20, 30}},
                           Row{"G02", "G02I5.R5.;", {20, 30}}, Row{"G00", "G03X30.Y30.R1.M08;", {30, 30}},
                           Row{"G00", "G03X70.Y71.27I38.73J10.;", {70, 71.27f}},
                           Row{"G00", "G03X30.Y30.I4.99J3.;", {30, 30}},
                           Row{"G00", "G02X140.Y30.I60.1J-80.;", {140, 30}},
                           Row{"G00", "G02X1220.Y30.I600.45J-800.;", {1220, 30}}}) {
        SCOPED_TRACE(row.block);
        NC_Modal_State state = env.Start();
        state.Agroup_Gcode = row.motion;
        bool error = true;
        const Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {20, 30}, row.block, state);
        EXPECT_FALSE(error);
        EXPECT_TRUE(r.CodeDirectInput);
        EXPECT_EQ(r.CodeDirectStrings, row.block);
        EXPECT_EQ(r.Operation, Op_Code_Direct);
        EXPECT_EQ(r.Start_mm, (Coordinates_Type{20, 30}));
        EXPECT_EQ(r.End_mm, row.end);
        EXPECT_TRUE(state.Knows_Tool());
    }
    EXPECT_TRUE(env.Messages.Shown.empty());
}

// Between a G10 with L50 or L52 and the G11 that ends it a control reads
// each line as a parameter's number and value: kept as written, its N too,
// with no path; its R draws nothing and the tool stays where it stands.
// The G11 line is kept as written too; a G10 with another L begins no
// entry.
TEST(Block_Reader, TheLinesOfAParameterEntryAreKeptAsData) {
    NC_Env env;
    struct Row {
        const char* block;
        const char* kept;  // the text the step keeps
        bool drawn;
        bool entry_after;
    };
    for (const char* begin : {"G10L52;", "N0004G10L50;", "g10 l52"}) {
        SCOPED_TRACE(begin);
        NC_Modal_State state = env.Start();
        state.Agroup_Gcode = "G02";
        Coordinates_Type at{20, 30};
        const std::string opening = Normalized_Block(begin).View() == std::string_view("N0004G10L50")
                                        ? "G10L50;"
                                        : std::string(begin);
        for (const Row& row : {Row{begin, opening.c_str(), false, true}, Row{"N5010R2.5;", "N5010R2.5;", false, true},
                               Row{"N1320 P1 R1000.", "N1320 P1 R1000.", false, true},
                               Row{"N0005G11;", "N0005G11;", false, false},
                               Row{"N0006G01X30.Y30.F500;", "G01X30.Y30.F500;", true, false},
                               Row{"G10L10P1R0.5;", "G10L10P1R0.5;", false, false}}) {
            SCOPED_TRACE(row.block);
            bool error = true;
            const Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, at, row.block, state);
            EXPECT_FALSE(error);
            EXPECT_EQ(r.CodeDirectStrings, row.kept);
            EXPECT_EQ(r.Operation != Op_Code_Direct, row.drawn);
            if (!row.drawn) {
                EXPECT_EQ(r.Start_mm, at);
                EXPECT_EQ(r.End_mm, at);
            }
            EXPECT_EQ(state.Parameter_Entry, row.entry_after);
            EXPECT_TRUE(state.Knows_Tool());
            at = r.End_mm;
        }
    }
    EXPECT_TRUE(env.Messages.Shown.empty());
}

// A circle cut names its own motion: it is drawn even where the motion in
// force is not known, and leaves that as it was.
TEST(Block_Reader, ACircleCutNamesItsOwnMotion) {
    NC_Env env;
    NC_Modal_State state = env.Start();
    state.Motion_Known = false;
    bool error = true;
    Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {3, 4}, "G12I3.H1;", state);
    EXPECT_FALSE(error);
    EXPECT_FALSE(r.CodeDirectInput);
    EXPECT_EQ(r.Operation, Op_Circle_Cut);
    EXPECT_FALSE(state.Motion_Known);
    r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {3, 4}, "X5.Y4.;", state);
    EXPECT_EQ(r.Operation, Op_Code_Direct);
}

// What a frame word leaves the reader knowing: increments still move the
// tool it knows; an absolute point places it only in a frame it knows. Once
// something is drawn, a G92 naming the point of a lost tool says nothing of
// where the new frame lies beside it: nothing more is drawn. Before anything
// is drawn (a program's start after G28) it places the tool, and a frame
// named while the tool is known is known again.
TEST(Block_Reader, AFrameWordLeavesTheFrameUnknownUntilAG92NamesIt) {
    NC_Env env;
    struct Row {
        const char* block;
        bool drawn;
        bool position_known, frame_known;
    };
    for (const char* shift : {"G52X100.Y0.;", "G10L2P1X5.Y5.;", "G54.1P2;", "G92.2;", "G10L20P1X5.;", "G54P1;"}) {
        SCOPED_TRACE(shift);
        NC_Modal_State state = env.Start();
        Coordinates_Type at{10, 10};
        for (const Row row : {Row{shift, false, true, false}, Row{"G91G01X5.Y0.;", true, true, false},
                              Row{"G92X0.Y0.;", false, true, true}, Row{"G90G01X10.Y0.;", true, true, true},
                              Row{shift, false, true, false}, Row{"G90G01X30.Y10.;", false, false, false},
                              Row{"G92X0.Y0.;", false, false, false}, Row{"G01X10.Y0.;", false, false, false},
                              Row{"G91G01X5.Y0.;", false, false, false}}) {
            SCOPED_TRACE(row.block);
            bool error = true;
            const Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, at, row.block, state);
            EXPECT_FALSE(error);
            EXPECT_EQ(r.Operation != Op_Code_Direct, row.drawn);
            EXPECT_EQ(state.Position_Known, row.position_known);
            EXPECT_EQ(state.Frame_Known, row.frame_known);
            at = r.End_mm;
        }
    }
    // A G10 that sets a tool offset keeps the frame, and G92.1 brings back
    // the frame without the G92 offset.
    NC_Modal_State state = env.Start();
    bool error = false;
    Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {10, 10}, "G10L10P1R0.5;", state);
    EXPECT_TRUE(state.Frame_Known);
    Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {10, 10}, "G92X0.Y0.;", state);
    Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {10, 10}, "G92.1;", state);
    EXPECT_EQ(state.Coordinate_Starting_Point, (Coordinates_Type{0, 0}));
    const Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {10, 10}, "G01X20.Y10.;", state);
    EXPECT_FALSE(r.CodeDirectInput);
    EXPECT_EQ(r.End_mm, (Coordinates_Type{20, 10}));
}

TEST(Block_Reader, AnEndOrCentreBeyondTheFloatRangeStaysTypedCode) {
    // Each number fits alone; the sum with the start (or the distance to the
    // centre) does not.
    const std::string big = "3" + std::string(38, '0') + ".";
    struct Case {
        Coordinates_Type start;
        bool incremental;
        std::string block;
    };
    const Case cases[] = {
        {{3.0e38f, 0}, true, "G01X" + big + ";"},
        {{0, 3.0e38f}, true, "G00Y" + big + ";"},
        {{3.0e38f, 0}, false, "G03X0.Y0.I" + big + ";"},
        {{3.0e38f, 3.0e38f}, false, "G02X0.Y0.I-" + big + "J-" + big + ";"},
    };
    NC_Env env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        NC_Modal_State state = env.Start();
        state.Absolute_Value_Mode = !c.incremental;
        bool error = true;
        const Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, c.start, c.block, state);
        EXPECT_FALSE(error);
        EXPECT_TRUE(r.CodeDirectInput);
        EXPECT_TRUE(std::isfinite(r.End_mm.X) && std::isfinite(r.End_mm.Y));
        EXPECT_TRUE(std::isfinite(r.Center_mm.X) && std::isfinite(r.Center_mm.Y));
        EXPECT_TRUE(std::isfinite(r.Radius_mm));
    }
}

// A comment or skippable block, also after its number (as the builder
// numbers them) or after blanks and tabs, is kept from its mark on.
TEST(Block_Reader, AReferenceBlockStandsWhereTheToolStands) {
    NC_Env env;
    struct Row {
        const char* block;
        const char* text;
    };
    for (const Row row : {Row{"(CUT A)", "(CUT A)"}, Row{"/G01X5.", "/G01X5."}, Row{"N0003(cut)", "(cut)"},
                          Row{"N0007/G01X5.;", "/G01X5.;"}, Row{"\t/G00X5.Y5.", "/G00X5.Y5."},
                          Row{" n12 \t/G22L9100G01X5.", "/G22L9100G01X5."}}) {
        SCOPED_TRACE(row.block);
        NC_Modal_State state = env.Start();
        bool error = true;
        const Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {7, 8}, row.block, state);
        EXPECT_FALSE(error);
        EXPECT_TRUE(r.ReferenceDirectInput);
        EXPECT_FALSE(r.CodeDirectInput);
        EXPECT_EQ(r.ReferenceDirectStrings, row.text);
        EXPECT_EQ(r.Start_mm, (Coordinates_Type{7, 8}));
        EXPECT_EQ(r.End_mm, (Coordinates_Type{7, 8}));
        EXPECT_EQ(state, env.Start());
    }
}

TEST(Block_Reader, NineteenWordsAreReadAndTwentyRefused) {
    NC_Env env;
    std::string block = "G01X1.Y1.";
    for (int i = 0; i < 16; ++i) block += "(C)";
    NC_Modal_State state = env.Start();
    bool error = true;
    Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {}, block, state);
    EXPECT_FALSE(error);
    // Read, and drawn; kept as typed code, so that its comments are saved.
    EXPECT_TRUE(r.CodeDirectInput);
    EXPECT_EQ(r.Operation, Op_Straight_Cut);

    block += "(C)";
    env.Messages.Expect("NCｺｰﾄﾞ変換ｴﾗｰの発生");
    state.Agroup_Gcode = "G00";
    r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {4, 5}, block, state);
    EXPECT_TRUE(error);
    EXPECT_TRUE(r.CodeDirectInput);
    EXPECT_EQ(r.CodeDirectStrings, block);
    EXPECT_EQ(r.Operation, 0);
    EXPECT_EQ(r.Start_mm, (Coordinates_Type{4, 5}));
    EXPECT_EQ(r.End_mm, (Coordinates_Type{4, 5}));
    EXPECT_EQ(state.Agroup_Gcode, "G00");  // no modal update after a reported failure
    EXPECT_EQ(env.Messages.Shown[0].Title, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  NCｺｰﾄﾞ変換ｴﾗｰの発生");

    EXPECT_EQ(env.Messages.Shown[0].Text,
              "1ﾌﾞﾛｯｸに20以上のｺｰﾄﾞが存在します。\r\n"
              "本ﾌﾟﾛｸﾞﾗﾑの仕様でｺｰﾄﾞから本ﾌﾟﾛｸﾞﾗﾑ内部形式に変換できません。\r\n\r\n変換を中止します。");

    // A ";" ends the block: the ";" after it, and a comment of many
    // letters, are no words of it.
    block.resize(block.size() - 6);
    for (const std::string& tail : {std::string(";"), std::string(";;"), std::string("; OUTER CONTOUR OF THE PLATE")}) {
        SCOPED_TRACE(tail);
        state = env.Start();
        r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {}, block + tail, state);
        EXPECT_FALSE(error);
    }
    EXPECT_EQ(env.Messages.Shown.size(), 1u);
}

TEST(Block_Reader, AnArcWhoseCentreLeavesSinglePrecisionIsReported) {
    NC_Env env;
    NC_Modal_State state = env.Start();
    bool error = false;
    env.Messages.Expect("数値設定 ｴﾗｰ");
    const char* block = "G03X82.Y38.25R100000000000000000000.;";
    const Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {82, 41.75f}, block, state);
    EXPECT_TRUE(error);
    EXPECT_TRUE(r.CodeDirectInput);
    EXPECT_EQ(r.CodeDirectStrings, block);
    EXPECT_EQ(r.End_mm, (Coordinates_Type{82, 41.75f}));
    EXPECT_NE(env.Messages.Shown[0].Text.find("円弧の中心座標が計算できません"), std::string::npos);
}

TEST(Block_Reader, AnArcWithoutACentreIsReported) {
    NC_Env env;
    NC_Modal_State state = env.Start();
    bool error = false;
    env.Messages.Expect("数値設定 ｴﾗｰ");
    const Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {1, 1}, "G02X10.Y0.R2.;", state);
    EXPECT_TRUE(error);
    EXPECT_TRUE(r.CodeDirectInput);
    EXPECT_EQ(r.CodeDirectStrings, "G02X10.Y0.R2.;");
    EXPECT_EQ(r.Start_mm, (Coordinates_Type{1, 1}));
    EXPECT_EQ(r.End_mm, (Coordinates_Type{1, 1}));
    EXPECT_NE(env.Messages.Shown[0].Text.find("円弧の中心座標が計算できません"), std::string::npos);
    EXPECT_NE(env.Messages.Shown[0].Text.find("場所  NCｺｰﾄﾞ : G02X10.Y0.R2.;"), std::string::npos);
    // The motion word was applied before the failure and stays.
    EXPECT_EQ(state.Agroup_Gcode, "G02");
}

// An arc in force that names an end but no centre stops every control: it
// is refused naming its line, whatever word stands beside it.
TEST(Block_Reader, AnArcNamingNoCentreIsReportedWhateverStandsBesideIt) {
    for (const char* block : {"X30.Y20.;", "X30.Y20.M08;", "G40X30.Y20.;", "X30.Y20.(NOTE);", "X30.Y20.I0.;",
                              "G03X20.Y10.M08;", "X30.Y20.F1500.;"}) {
        SCOPED_TRACE(block);
        NC_Env env;
        NC_Modal_State state = env.Start();
        bool error = false;
        Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {10, 10}, "G03X20.Y10.I5.J0.;", state);
        ASSERT_FALSE(error);
        env.Messages.Expect("数値設定 ｴﾗｰ");
        const Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {20, 10}, block, state);
        EXPECT_TRUE(error);
        EXPECT_EQ(r.Start_mm, (Coordinates_Type{20, 10}));
        EXPECT_EQ(r.End_mm, (Coordinates_Type{20, 10}));
        ASSERT_EQ(env.Messages.Shown.size(), 1u);
        EXPECT_NE(env.Messages.Shown[0].Text.find("円弧の中心座標が計算できません"), std::string::npos);
        EXPECT_NE(env.Messages.Shown[0].Text.find("場所  NCｺｰﾄﾞ : " + std::string(block)), std::string::npos);
    }
}

TEST(Block_Reader, AnEmptyBlockAndABadMotionCodeAreReported) {
    NC_Env env;
    NC_Modal_State state = env.Start();
    bool error = false;
    env.Messages.Expect("警告");
    Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {2, 2}, "", state);
    EXPECT_TRUE(error);
    EXPECT_NE(env.Messages.Shown[0].Text.find("GCode_to_convert_intoが空欄である(長さ0)"), std::string::npos);
    EXPECT_EQ(r.End_mm, (Coordinates_Type{2, 2}));

    state.Agroup_Gcode = "G12";
    env.Expect_Programming_Error();
    error = false;
    r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {2, 2}, "X1.", state);
    EXPECT_TRUE(error);
    EXPECT_NE(env.Messages.Shown[1].Text.find("Agroup_Gcodeの値"), std::string::npos);
    EXPECT_FALSE(r.CodeDirectInput);
}

TEST(Block_Reader, LowerCaseMotionCodeInForceIsAccepted) {
    NC_Env env;
    NC_Modal_State state = env.Start();
    state.Agroup_Gcode = "g00";
    bool error = true;
    const Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {}, "x 1 y 2", state);
    EXPECT_FALSE(error);
    EXPECT_EQ(r.Operation, Op_Straight_Move);
    EXPECT_EQ(r.End_mm, (Coordinates_Type{1, 2}));
}

TEST(Block_Reader, AnyBytesAreReadWithoutHarm) {
    NC_Env env;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> length(1, 60), byte(0, 255);
    const std::string alphabet = "GXYIJRFHN0123456789.-+;() /#\r\nMLZg";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int i = 0; i < 3000; ++i) {
        std::string block;
        const int n = length(random);
        for (int k = 0; k < n; ++k)
            block += i % 2 ? static_cast<char>(byte(random)) : alphabet[pick(random)];
        NC_Modal_State state = env.Start();
        bool error = false;
        // Every report these blocks can raise is a warning; answer them all.
        for (int k = 0; k < 4; ++k) env.Messages.Expect("");
        const Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, {1, 1}, block, state);
        env.Messages.Shown.clear();
        env.Messages = testing::Fake_Message_Box{};
        if (!r.CodeDirectInput && !r.ReferenceDirectInput) {
            EXPECT_TRUE(std::isfinite(r.End_mm.X) && std::isfinite(r.End_mm.Y)) << block;
            EXPECT_NE(r.Operation, Op_Long_Hole);
        }
    }
}

// ---- Block to step to block: a fixed point --------------------------------

struct Round_Trip_Generator {
    std::mt19937 random;
    Definition& d;
    Services& s;

    float Grid(float limit) {
        const int k = std::uniform_int_distribution<int>(static_cast<int>(-limit * 1000), static_cast<int>(limit * 1000))(random);
        return static_cast<float>(k) / 1000.0f;
    }
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    int16_t I16(int low, int high) { return static_cast<int16_t>(Int(low, high)); }
    Coordinates_Type Point() { return {Grid(300), Grid(300)}; }
    // Eighths of a millimetre: exact as three decimals and in every sum with
    // a starting point of eighths, so an arc's end reads back bit for bit.
    // (The arc centre is built from the ends in single precision, where a
    // last-place difference of an end can move it by far more than 0.001.)
    Coordinates_Type Eighths() {
        return {static_cast<float>(Int(-2400, 2400)) / 8.0f, static_cast<float>(Int(-2400, 2400)) / 8.0f};
    }
    int16_t Speed() { return Int(0, 2) == 0 ? 0 : I16(1, 3000); }

    // A step of every operation that converts, as the editor stores them.
    Laser_Data_Type Next() {
        static constexpr int16_t operations[] = {Op_Straight_Move, Op_Straight_Cut, Op_Circle, Op_Arc_CCW, Op_Arc_CW,
                                                 Op_Circle_Cut};
        const int16_t op = operations[Int(0, 5)];
        const Coordinates_Type start = Point();
        switch (op) {
            case Op_Straight_Move:
            case Op_Straight_Cut:
                return Step(op, start, Point(), {{I16(-1, 2), I16(-1, 39), I16(-1, 1)}},
                            op == Op_Straight_Cut ? Speed() : I16(0, 500));
            case Op_Circle: {
                const float r = static_cast<float>(Int(1, 100000)) / 1000.0f;
                const int16_t side = I16(0, 3);
                const Coordinates_Type m = Point();
                const Coordinates_Type offsets[] = {{0, -r}, {r, 0}, {0, r}, {-r, 0}};
                const Coordinates_Type s0{m.X + offsets[side].X, m.Y + offsets[side].Y};
                return Circle_Step(op, s0, m, r, {{I16(0, 1), side, I16(0, 2)}}, Speed());
            }
            case Op_Circle_Cut: {
                const float r = static_cast<float>(Int(1, 100000)) / 1000.0f;
                return Circle_Step(op, start, start, r, {{I16(0, 1), I16(-1, 39), -1}}, Speed());
            }
            default: {
                const Coordinates_Type arc_start = Eighths();
                for (;;) {
                    const Coordinates_Type& start = arc_start;
                    const Coordinates_Type end = Eighths();
                    if (end == start) continue;
                    const double chord = std::hypot(double(end.X) - start.X, double(end.Y) - start.Y);
                    // Well away from a half circle, where the centre moves a
                    // lot for the smallest change of the end point.
                    const float r = static_cast<float>(std::ceil(chord * 500.0 * (1.05 + Int(0, 2000) / 1000.0))) / 1000.0f;
                    Laser_Data_Type a = Step(op, start, end, {{I16(0, 1), I16(-1, 1), I16(-1, 2)}}, Speed());
                    a.Radius_mm = r;
                    if (Comput_Arc_Center(d, s, op, a.Option.Option_Code[0], start, end, a.Center_mm, r)) return a;
                }
            }
        }
    }
};

void Check_Round_Trip(NC_Env& env, const Laser_Data_Type& step, const NC_Modal_State& before) {
    Definition& d = env.d();
    d.Laser_Data[1] = step;
    NC_Modal_State write_state = before;
    std::string block;
    ASSERT_TRUE(Convert_for_Laser_Data_into_A_GCode(d, env.S, 1, block, write_state));

    NC_Modal_State read_state = before;
    bool error = true;
    const Laser_Data_Type read = Convert_for_GCode_into_A_Laser_Data(d, env.S, error, step.Start_mm, block, read_state);
    ASSERT_FALSE(error) << block;
    ASSERT_FALSE(read.CodeDirectInput) << block;
    EXPECT_EQ(read_state, write_state) << block;
    // Both leave the state the scan of the block's text leaves.
    NC_Modal_State scanned = before;
    NC_Modal_Found unconditional;
    Set_Modal_Information_from_A_GCode_String(d, env.S, block, scanned, unconditional, step.End_mm);
    EXPECT_EQ(scanned, write_state) << block;

    d.Laser_Data[1] = read;
    NC_Modal_State again_state = before;
    std::string again;
    ASSERT_TRUE(Convert_for_Laser_Data_into_A_GCode(d, env.S, 1, again, again_state));
    EXPECT_EQ(again, block);
    EXPECT_EQ(read.Operation, step.Operation) << block;
    EXPECT_NEAR(read.End_mm.X, step.End_mm.X, 0.001) << block;
    EXPECT_NEAR(read.End_mm.Y, step.End_mm.Y, 0.001) << block;
    EXPECT_EQ(read.ForwardingSpeed, step.Operation == Op_Straight_Move ? 0 : step.ForwardingSpeed) << block;
    if (step.Operation == Op_Circle || step.Operation == Op_Circle_Cut) {
        EXPECT_NEAR(read.Center_mm.X, step.Center_mm.X, 0.0011) << block;
        EXPECT_NEAR(read.Center_mm.Y, step.Center_mm.Y, 0.0011) << block;
    }
    if (step.Operation == Op_Arc_CCW || step.Operation == Op_Arc_CW) {
        EXPECT_NEAR(read.Center_mm.X, step.Center_mm.X, 0.0011) << block;
        EXPECT_NEAR(read.Center_mm.Y, step.Center_mm.Y, 0.0011) << block;
    }
    if (step.Operation != Op_Straight_Move && step.Operation != Op_Straight_Cut) {
        EXPECT_NEAR(read.Radius_mm, step.Radius_mm, 0.0005) << block;
    }
}

// Incremental words that should be zero: the ends are a sliver apart in
// single precision either way, yet as absolute output would write them they
// coincide, so the increment is written as zero.
TEST(Block_Round_Trip, AWordThatRoundsToZeroReadsBack) {
    NC_Env env;
    // One float step above the start, and a ten-thousandth below it.
    for (float end_x : {std::nextafter(0.3f, 1.0f), 0.2999f}) {
        ASSERT_NE(end_x - 0.3f, 0.0f);
        NC_Modal_State before = env.Start();
        before.Absolute_Value_Mode = false;
        before.Coordinate_Starting_Point = {0.2f, 0};
        const Laser_Data_Type step = Step(Op_Straight_Cut, {0.3f, 0}, {end_x, 5}, {{-1, -1, 0}}, 500);
        env.d().Laser_Data[1] = step;
        NC_Modal_State state = before;
        std::string block;
        ASSERT_TRUE(Convert_for_Laser_Data_into_A_GCode(env.d(), env.S, 1, block, state));
        // end_x - 0.3f is a sliver off zero; from the G92 offset both ends
        // are written 0.1.
        EXPECT_EQ(block, "G01X0.Y5.F500;");
        NC_Modal_State read_state = before;
        bool error = true;
        const Laser_Data_Type read =
            Convert_for_GCode_into_A_Laser_Data(env.d(), env.S, error, step.Start_mm, block, read_state);
        EXPECT_FALSE(error);
        EXPECT_FALSE(read.CodeDirectInput) << block;
        EXPECT_EQ(read.Operation, Op_Straight_Cut);
        EXPECT_NEAR(read.End_mm.X, end_x, 0.001);
        EXPECT_EQ(read.End_mm.Y, 5.0f);
        EXPECT_EQ(read_state, state);
    }
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST(Block_Round_Trip, EveryConvertingStepReadsBackToItsOwnBlock) {
    NC_Env env;
    Round_Trip_Generator generate{std::mt19937(2024), env.d(), env.S};
    const Coordinates_Type starting_points[] = {{0, 0}, {1, 1}, {-12.375f, 40.5f}};
    const char* motions[] = {"G00", "G01", "G02", "G03"};
    for (bool absolute : {true, false}) {
        for (const Coordinates_Type& starting_point : starting_points) {
            for (int i = 0; i < 1500; ++i) {
                NC_Modal_State before = env.Start();
                before.Absolute_Value_Mode = absolute;
                before.Coordinate_Starting_Point = starting_point;
                before.Agroup_Gcode = motions[i % 4];
                const Laser_Data_Type step = generate.Next();
                SCOPED_TRACE(::testing::Message() << "absolute " << absolute << ", step " << i);
                Check_Round_Trip(env, step, before);
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
    EXPECT_TRUE(env.Messages.Shown.empty());
}

// ---- A whole NC program read back block by block ----------------------------

TEST(Program_Round_Trip, TheProgramReadBackGivesTheJobsSteps) {
    for (bool numbered : {false, true}) {
        NC_Env env;
        Definition& d = env.d();
        d.WriteSequenceNo = numbered;
        Round_Trip_Generator generate{std::mt19937(numbered ? 5 : 6), d, env.S};
        std::vector<Laser_Data_Type> steps;
        Coordinates_Type at{0, 0};
        for (int16_t i = 1; i <= 200; ++i) {
            Laser_Data_Type step = generate.Next();
            // Each step starts where the one before it ended.
            const float dx = at.X - step.Start_mm.X, dy = at.Y - step.Start_mm.Y;
            for (Coordinates_Type* p : {&step.Start_mm, &step.End_mm, &step.Center_mm}) {
                p->X = std::round((p->X + dx) * 1000.0f) / 1000.0f;
                p->Y = std::round((p->Y + dy) * 1000.0f) / 1000.0f;
            }
            if (step.Operation == Op_Arc_CCW || step.Operation == Op_Arc_CW) {
                ASSERT_TRUE(Comput_Arc_Center(d, env.S, step.Operation, step.Option.Option_Code[0], step.Start_mm,
                                              step.End_mm, step.Center_mm, step.Radius_mm));
            }
            at = step.End_mm;
            d.Laser_Data[static_cast<std::size_t>(i)] = step;
            steps.push_back(step);
        }
        d.Laser_Data_Counter = 200;
        const NC_Program program = Build_NC_Program(d, env.S);
        ASSERT_TRUE(program.Converted);

        NC_Modal_State state = env.Start();
        Coordinates_Type tool{0, 0};
        std::string lines = program.Text, line;
        std::size_t next = 0;
        std::vector<std::string> typed;
        while (PullOut_TopOneLine(lines, line)) {
            bool error = true;
            const Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(d, env.S, error, tool, line, state);
            ASSERT_FALSE(error) << line;
            tool = r.End_mm;
            if (r.CodeDirectInput) {
                typed.push_back(r.CodeDirectStrings);
                continue;
            }
            ASSERT_LT(next, steps.size()) << line;
            const Laser_Data_Type& step = steps[next++];
            EXPECT_EQ(r.Operation, step.Operation) << line;
            EXPECT_NEAR(r.End_mm.X, step.End_mm.X, 0.001) << line;
            EXPECT_NEAR(r.End_mm.Y, step.End_mm.Y, 0.001) << line;
        }
        EXPECT_EQ(next, steps.size());
        // Only the start and end texts and the beam lines stay typed code;
        // the closing "%" keeps the number written before it.
        for (const std::string& t : typed) {
            const bool closing = numbered ? t.size() == 7 && t[0] == 'N' && t.substr(5) == "%;" : t == "%;";
            const bool expected = t == "M66;" || t == "G90;" || t == "F500;" || t == "G92X0.Y0.Z0.;" ||
                                  t == "G22L9100" || t == "G22L9101" || t == "M75;" || t == "M99;" ||
                                  t == "M67;" || t == "M02;" || closing;
            EXPECT_TRUE(expected) << t;
        }
        EXPECT_TRUE(env.Messages.Shown.empty());
    }
}

}  // namespace
}  // namespace marvok
