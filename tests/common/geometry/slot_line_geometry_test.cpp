#include <gtest/gtest.h>

#include <array>
#include <string>
#include <ostream>

#include "common/geometry/slot_line_geometry.h"
#include "support/fakes.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::Test_Env;

// ---- Comput_LongCircle_4Coordinates -----------------------------------------

struct Slot_Case {
    int16_t turn;
    int16_t start_code;
    Coordinates_Type center1;
    Coordinates_Type center2;
    float radius;
    std::array<Coordinates_Type, 4> points;
    bool exchanged;  // the centres come back exchanged
};

// The case's name in the test list.
void PrintTo(const Slot_Case& c, std::ostream* os) {
    *os << "turn " << c.turn << " start " << c.start_code << " " << c.center1.X << "," << c.center1.Y << " to "
        << c.center2.X << "," << c.center2.Y << " r " << c.radius;
}

class Slot_Table : public ::testing::TestWithParam<Slot_Case> {};

TEST_P(Slot_Table, GivesTheTangentPointsInMachiningOrder) {
    Test_Env env;
    const Slot_Case& c = GetParam();
    Coordinates_Type c1 = c.center1, c2 = c.center2;
    std::array<Coordinates_Type, 4> p{};
    ASSERT_TRUE(Comput_LongCircle_4Coordinates(env.d(), env.S, c.turn, c.start_code, c1, c2, c.radius, p[0], p[1],
                                               p[2], p[3]));
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(p[i].X, c.points[i].X) << "point " << i + 1;
        EXPECT_FLOAT_EQ(p[i].Y, c.points[i].Y) << "point " << i + 1;
    }
    EXPECT_EQ(c1, c.exchanged ? c.center2 : c.center1);
    EXPECT_EQ(c2, c.exchanged ? c.center1 : c.center2);
}

INSTANTIATE_TEST_SUITE_P(
    TurnAndStart, Slot_Table,
    ::testing::Values(
        Slot_Case{0, 0, {0, 0}, {10, 0}, 2, {{{0, 2}, {0, -2}, {10, -2}, {10, 2}}}, false},
        Slot_Case{1, 0, {0, 0}, {10, 0}, 2, {{{0, -2}, {0, 2}, {10, 2}, {10, -2}}}, false},
        Slot_Case{0, 1, {0, 0}, {10, 0}, 2, {{{0, -2}, {10, -2}, {10, 2}, {0, 2}}}, false},
        Slot_Case{0, 2, {0, 0}, {10, 0}, 2, {{{10, -2}, {10, 2}, {0, 2}, {0, -2}}}, true},
        Slot_Case{1, 3, {0, 0}, {10, 0}, 2, {{{10, -2}, {0, -2}, {0, 2}, {10, 2}}}, true},
        Slot_Case{1, 1, {0, 0}, {10, 0}, 2, {{{0, 2}, {10, 2}, {10, -2}, {0, -2}}}, false}),
    marvok::testing::Case_Names());

INSTANTIATE_TEST_SUITE_P(
    Rounding, Slot_Table,
    ::testing::Values(
        Slot_Case{0, 0, {0, 0}, {3, 4}, 1, {{{-0.8f, 0.6f}, {0.8f, -0.6f}, {3.8f, 3.4f}, {2.2f, 4.6f}}}, false},
        // Offsets of 0.7071 round to 0.707.
        Slot_Case{0, 0, {0, 0}, {1, 1}, 1,
                  {{{-0.707f, 0.707f}, {0.707f, -0.707f}, {1.707f, 0.293f}, {0.293f, 1.707f}}}, false},
        // Offsets below half a thousandth vanish.
        Slot_Case{0, 0, {0, 0}, {10, 0}, 0.0004f, {{{0, 0}, {0, 0}, {10, 0}, {10, 0}}}, false}),
    marvok::testing::Case_Names());

struct Slot_Fault_Case {
    int16_t turn;
    int16_t start_code;
    Coordinates_Type center1;
    Coordinates_Type center2;
    const char* place;
    const char* description;
    bool exchanged;
};

// The case's name in the test list.
void PrintTo(const Slot_Fault_Case& c, std::ostream* os) {
    *os << "turn " << c.turn << " start " << c.start_code << " at " << c.place;
}

class Slot_Faults : public ::testing::TestWithParam<Slot_Fault_Case> {};

TEST_P(Slot_Faults, AreProgrammingErrorsAndWriteNoPoint) {
    Test_Env env;
    env.d().Marvok_Initialized_Flag = true;
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env.Messages.Expect("強制終了", Message_Answer::No);
    const Slot_Fault_Case& c = GetParam();
    Coordinates_Type c1 = c.center1, c2 = c.center2;
    const Coordinates_Type untouched{-7, -7};
    std::array<Coordinates_Type, 4> p{untouched, untouched, untouched, untouched};
    EXPECT_FALSE(
        Comput_LongCircle_4Coordinates(env.d(), env.S, c.turn, c.start_code, c1, c2, 2, p[0], p[1], p[2], p[3]));
    for (const auto& point : p) EXPECT_EQ(point, untouched);
    EXPECT_EQ(c1, c.exchanged ? c.center2 : c.center1);
    EXPECT_EQ(c2, c.exchanged ? c.center1 : c.center2);
    ASSERT_TRUE(env.Messages.All_Expected_Shown());
    const std::string& text = env.Messages.Shown[0].Text;
    EXPECT_NE(text.find(std::string("発生場所 ") + c.place), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("ｴﾗｰ内容  ") + c.description), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Checkpoints, Slot_Faults,
    ::testing::Values(Slot_Fault_Case{0, 4, {0, 0}, {10, 0}, "Basic_Functions:Comput_LongCircle_4Coordinates (01)",
                                      "draw_start_point_codeの設定", false},
                      Slot_Fault_Case{0, -1, {0, 0}, {10, 0}, "Basic_Functions:Comput_LongCircle_4Coordinates (01)",
                                      "draw_start_point_codeの設定", false},
                      Slot_Fault_Case{0, 0, {3, 3}, {3, 3}, "Basic_Functions:Comput_LongCircle_4Coordinates (02)",
                                      "length_center = 0", false},
                      // The centres were already exchanged when the turn code is read.
                      Slot_Fault_Case{2, 2, {0, 0}, {10, 0}, "Basic_Functions:Comput_LongCircle_4Coordinates (03)",
                                      "draw_turn_codeの設定", true}), marvok::testing::Case_Names());

TEST(Comput_LongCircle_4Coordinates, TracesItsArgumentsAndExitsWithExitFunction) {
    Test_Env env;
    env.Trace_On();
    Coordinates_Type c1{0, 0}, c2{10, 0}, p1, p2, p3, p4;
    ASSERT_TRUE(Comput_LongCircle_4Coordinates(env.d(), env.S, 0, 0, c1, c2, 2, p1, p2, p3, p4));
    const auto& lines = env.Trace_Log.Lines;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(),
              "[Basic_Functions:Comput_LongCircle_4Coordinates] draw_turn_code = 0, draw_start_point_code = 0, "
              "draw_center1.X = 0, draw_center1.Y = 0, draw_center2.X = 10, draw_center2.Y = 0, draw_radius = 2, "
              "coordinates1.X = 0, coordinates1.Y = 0, coordinates2.X = 0, coordinates2.Y = 0, "
              "coordinates3.X = 0, coordinates3.Y = 0, coordinates4.X = 0, coordinates4.Y = 0");
    EXPECT_EQ(lines.back(), "[Basic_Functions:Comput_LongCircle_4Coordinates] Exit Function");
    EXPECT_EQ(env.d().TAB_indent, 0);
}

// ---- Compute_Equation_of_StraightLine -------------------------------------

struct Line_Case {
    Coordinates_Type p1;
    Coordinates_Type p2;
    float slope;
    float intercept;
};

// The case's name in the test list.
void PrintTo(const Line_Case& c, std::ostream* os) {
    *os << c.p1.X << "," << c.p1.Y << " to " << c.p2.X << "," << c.p2.Y;
}

class Line_Table : public ::testing::TestWithParam<Line_Case> {};

TEST_P(Line_Table, GivesSlopeAndInterceptInEitherOrder) {
    Test_Env env;
    const Line_Case& c = GetParam();
    for (bool swap : {false, true}) {
        float slope = -99, intercept = -99;
        ASSERT_TRUE(Compute_Equation_of_StraightLine(env.d(), env.S, swap ? c.p2 : c.p1, swap ? c.p1 : c.p2, slope,
                                                     intercept));
        EXPECT_FLOAT_EQ(slope, c.slope);
        EXPECT_FLOAT_EQ(intercept, c.intercept);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, Line_Table,
                         ::testing::Values(Line_Case{{0, 0}, {2, 1}, 0.5f, 0.0f},
                                           Line_Case{{1, 0}, {4, 1}, 0.333f, -0.333f},
                                           Line_Case{{0, 3}, {5, 3}, 0.0f, 3.0f},
                                           Line_Case{{-1, 2}, {1, -2}, -2.0f, 0.0f},
                                           // Rounded half away from zero: -2/3 → -0.667.
                                           Line_Case{{0, 1}, {3, -1}, -0.667f, 1.0f}), marvok::testing::Case_Names());

TEST(Compute_Equation_of_StraightLine, VerticalLineIsFalseAndWritesNothing) {
    Test_Env env;
    float slope = 7, intercept = 8;
    EXPECT_FALSE(Compute_Equation_of_StraightLine(env.d(), env.S, {1, 1}, {1, 5}, slope, intercept));
    EXPECT_EQ(slope, 7.0f);
    EXPECT_EQ(intercept, 8.0f);
}

TEST(Compute_Equation_of_StraightLine, TracesBothPoints) {
    Test_Env env;
    env.Trace_On();
    float slope, intercept;
    ASSERT_FALSE(Compute_Equation_of_StraightLine(env.d(), env.S, {1, 1.5f}, {1, 5}, slope, intercept));
    EXPECT_EQ(env.Trace_Log.Lines,
              (std::vector<std::string>{"[Basic_Functions:Compute_Equation_of_StraightLine] draw_point1.X = 1, "
                                        "draw_point1.Y = 1.5, draw_point2.X = 1, draw_point2.Y = 5",
                                        "[Basic_Functions:Compute_Equation_of_StraightLine] End Function"}));
}

// ---- Check_Point_and_Relation_of_Equation_of_StraightLine ---------------------

TEST(Check_Point_and_Relation_of_Equation_of_StraightLine, TellsTheSideWithinHalfAThousandth) {
    Test_Env env;
    const std::pair<Coordinates_Type, int16_t> cases[] = {
        {{3, 2}, 0},       {{2, 2}, 1},       {{3, 1}, -1},      {{3, 2.0004f}, 0},
        {{3, 2.0006f}, 1}, {{3, 1.9996f}, 0}, {{3, 1.9994f}, -1}, {{-1, 0}, 0}};
    for (const auto& [point, side] : cases) {
        EXPECT_EQ(Check_Point_and_Relation_of_Equation_of_StraightLine(env.d(), env.S, point, 0.5f, 0.5f), side)
            << point.X << ", " << point.Y;
    }
}

}  // namespace
}  // namespace marvok
