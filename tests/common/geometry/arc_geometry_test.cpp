/*
 * Checks Comput_Radian, which gives the direction of a point about a centre, and
 * Comput_Arc_Center, which finds an arc's centre from its ends, radius, direction and short or
 * long choice. Most cases are rows of tables run through parameterised fixtures. Comput_Arc_Center
 * answers through its return value and writes the centre into an argument, so the tests fill that
 * argument beforehand and expect it unchanged after a refusal. Expected values take Y as growing
 * upwards, with angles counted counter-clockwise from the positive X axis.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <ostream>

#include "common/geometry/arc_geometry.h"
#include "support/fakes.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::Test_Env;

constexpr int16_t CCW = Op_Arc_CCW;
constexpr int16_t CW = Op_Arc_CW;

// ---- Comput_Radian --------------------------------------------------------

struct Radian_Case {
    Coordinates_Type point;
    Coordinates_Type center;
    // In radians, from 0 up to but not including a full turn; -1 stands for a point on the centre
    // itself, which has no direction.
    float expected;
};

// The case's name in the test list.
void PrintTo(const Radian_Case& c, std::ostream* os) {
    *os << c.point.X << "," << c.point.Y << " about " << c.center.X << "," << c.center.Y;
}

class Comput_Radian_Table : public ::testing::TestWithParam<Radian_Case> {};

TEST_P(Comput_Radian_Table, GivesTheDirectionAboutTheCentre) {
    Test_Env env;
    const Radian_Case& c = GetParam();
    EXPECT_FLOAT_EQ(Comput_Radian(env.d(), env.S, c.point, c.center), c.expected);
}

// Directions below the X axis count on past π instead of turning negative: (1, -1) gives
// 5.4977875, which is 7π/4, not -π/4. With a centre elsewhere the difference decides: (5, 3) about
// (4, 2) is (1, 1), hence π/4.
INSTANTIATE_TEST_SUITE_P(
    AxesAndQuadrants, Comput_Radian_Table,
    ::testing::Values(Radian_Case{{1, 0}, {0, 0}, 0.0f}, Radian_Case{{0, 1}, {0, 0}, 1.5707964f},
                      Radian_Case{{-1, 0}, {0, 0}, 3.1415927f}, Radian_Case{{0, -1}, {0, 0}, 4.712389f},
                      Radian_Case{{1, 1}, {0, 0}, 0.7853982f}, Radian_Case{{-1, 1}, {0, 0}, 2.3561945f},
                      Radian_Case{{-1, -1}, {0, 0}, 3.926991f}, Radian_Case{{1, -1}, {0, 0}, 5.4977875f},
                      Radian_Case{{0, 0}, {0, 0}, -1.0f},
                      // About a centre away from the origin.
                      Radian_Case{{5, 3}, {4, 2}, 0.7853982f}, Radian_Case{{4, 1}, {4, 2}, 4.712389f},
                      Radian_Case{{4.5f, 2}, {4.5f, 2}, -1.0f}), marvok::testing::Case_Names());

TEST(Comput_Radian, ConstantsComeFromTheSinglePrecisionPi) {
    Test_Env env;
    // The comparisons below are exact, whereas the table's EXPECT_FLOAT_EQ lets the last few bits
    // differ. A result on an axis that was worked out from a double π and rounded differently
    // would fail here.
    const float pi = env.d().PI;
    EXPECT_EQ(Comput_Radian(env.d(), env.S, {0, 1}, {0, 0}), pi / 2.0f);
    EXPECT_EQ(Comput_Radian(env.d(), env.S, {-1, 0}, {0, 0}), pi);
    EXPECT_EQ(Comput_Radian(env.d(), env.S, {0, -1}, {0, 0}), 3.0f * pi / 2.0f);
}

// ---- Comput_Arc_Center ----------------------------------------------------

struct Arc_Case {
    int16_t operation;
    int16_t size;
    Coordinates_Type start;
    Coordinates_Type end;
    // Zero and negative values are valid input and lead to a refusal, not to an error message.
    float radius;
    bool found;
    Coordinates_Type center;  // when found
};

// GoogleTest finds this operator through the type's namespace, so it has to stay beside Arc_Case.
// Without it a failing case would be printed as raw bytes. It writes the inputs and leaves out the
// expected result.
std::ostream& operator<<(std::ostream& os, const Arc_Case& c) {
    return os << "op " << c.operation << " size " << c.size << " (" << c.start.X << "," << c.start.Y << ")->("
              << c.end.X << "," << c.end.Y << ") r " << c.radius;
}

class Comput_Arc_Center_Table : public ::testing::TestWithParam<Arc_Case> {};

TEST_P(Comput_Arc_Center_Table, FindsTheCentreOrRefuses) {
    Test_Env env;  // any box would fail the test
    const Arc_Case& c = GetParam();
    // No row expects this centre, so a write made before a refusal would be noticed.
    const Coordinates_Type untouched{-999.0f, -999.0f};
    Coordinates_Type center = untouched;
    // An assertion rather than an expectation: when the answer itself is wrong, comparing the
    // centre would say nothing more.
    ASSERT_EQ(Comput_Arc_Center(env.d(), env.S, c.operation, c.size, c.start, c.end, center, c.radius), c.found);
    if (c.found) {
        EXPECT_FLOAT_EQ(center.X, c.center.X);
        EXPECT_FLOAT_EQ(center.Y, c.center.Y);
    } else {
        EXPECT_EQ(center, untouched);
    }
}

// A chord of 10 with radius 10 leaves two centres, each sqrt(100 - 25) = 8.660 from the chord's
// midpoint. The short counter-clockwise arc has its centre to the left of the way from start to
// end, here (5, 8.66). Changing either the direction or the length picks the other side, and
// changing both comes back to the first. For the rounding, the chord of 3 with radius 2 gives
// sqrt(4 - 2.25) = 1.3229, expected as 1.323.
INSTANTIATE_TEST_SUITE_P(
    Examples, Comput_Arc_Center_Table,
    ::testing::Values(
        // Chord equal to the diameter: the midpoint, whatever the codes.
        Arc_Case{CCW, Arc_Short, {0, 0}, {10, 0}, 5, true, {5, 0}},
        Arc_Case{CCW, Arc_Long, {0, 0}, {10, 0}, 5, true, {5, 0}},
        Arc_Case{CW, Arc_Short, {0, 0}, {10, 0}, 5, true, {5, 0}},
        Arc_Case{CW, Arc_Long, {0, 0}, {10, 0}, 5, true, {5, 0}},
        Arc_Case{7, 9, {0, 0}, {10, 0}, 5, true, {5, 0}},
        // Chord longer than the diameter, start equal to end, no radius.
        Arc_Case{CCW, Arc_Short, {0, 0}, {10, 0}, 4, false, {}},
        Arc_Case{CW, Arc_Long, {0, 0}, {10, 0}, 4, false, {}},
        Arc_Case{CCW, Arc_Short, {3, 4}, {3, 4}, 5, false, {}},
        Arc_Case{CCW, Arc_Short, {0, 0}, {10, 0}, 0, false, {}},
        Arc_Case{CCW, Arc_Short, {0, 0}, {10, 0}, -5, false, {}},
        // Ends sharing their Y.
        Arc_Case{CCW, Arc_Short, {0, 0}, {10, 0}, 10, true, {5, 8.66f}},
        Arc_Case{CW, Arc_Long, {0, 0}, {10, 0}, 10, true, {5, 8.66f}},
        Arc_Case{CW, Arc_Short, {0, 0}, {10, 0}, 10, true, {5, -8.66f}},
        Arc_Case{CCW, Arc_Long, {0, 0}, {10, 0}, 10, true, {5, -8.66f}},
        // Ends sharing their X.
        Arc_Case{CCW, Arc_Short, {0, 0}, {0, 10}, 10, true, {-8.66f, 5}},
        Arc_Case{CW, Arc_Long, {0, 0}, {0, 10}, 10, true, {-8.66f, 5}},
        Arc_Case{CW, Arc_Short, {0, 0}, {0, 10}, 10, true, {8.66f, 5}},
        Arc_Case{CCW, Arc_Long, {0, 0}, {0, 10}, 10, true, {8.66f, 5}},
        // The general case.
        Arc_Case{CCW, Arc_Short, {0, 0}, {10, 10}, 10, true, {0, 10}},
        Arc_Case{CW, Arc_Long, {0, 0}, {10, 10}, 10, true, {0, 10}},
        Arc_Case{CW, Arc_Short, {0, 0}, {10, 10}, 10, true, {10, 0}},
        Arc_Case{CCW, Arc_Long, {0, 0}, {10, 10}, 10, true, {10, 0}},
        // Travelling the other way swaps the sides.
        Arc_Case{CCW, Arc_Short, {10, 10}, {0, 0}, 10, true, {10, 0}},
        Arc_Case{CW, Arc_Short, {10, 10}, {0, 0}, 10, true, {0, 10}},
        // Centres rounded to three decimals, half away from zero.
        Arc_Case{CCW, Arc_Short, {1, 1}, {4, 5}, 2.5f, true, {2.5f, 3}},
        Arc_Case{CCW, Arc_Short, {0, 0}, {3, 0}, 2, true, {1.5f, 1.323f}},
        Arc_Case{CW, Arc_Short, {0, 0}, {3, 0}, 2, true, {1.5f, -1.323f}}), marvok::testing::Case_Names());

// Arcs whose chord is only just shorter than the diameter: rounding leaves
// the circle-intersection formulas without a discriminant, yet the arc
// exists. The centres then come from the chord itself, with no message.
INSTANTIATE_TEST_SUITE_P(
    NearlyHalfCircles, Comput_Arc_Center_Table,
    ::testing::Values(Arc_Case{CCW, Arc_Short, {0, 0}, {10.003f, 0}, 5.002f, true, {5.002f, 0.071f}},
                      Arc_Case{CW, Arc_Long, {0, 0}, {10.003f, 0}, 5.002f, true, {5.002f, 0.071f}},
                      Arc_Case{CW, Arc_Short, {0, 0}, {10.003f, 0}, 5.002f, true, {5.002f, -0.071f}},
                      Arc_Case{CCW, Arc_Long, {0, 0}, {10.003f, 0}, 5.002f, true, {5.002f, -0.071f}},
                      Arc_Case{CCW, Arc_Short, {0, 0}, {0, 10.003f}, 5.002f, true, {-0.071f, 5.002f}},
                      Arc_Case{CW, Arc_Short, {0, 0}, {0, 10.003f}, 5.002f, true, {0.071f, 5.002f}},
                      Arc_Case{CCW, Arc_Short, {200, 150}, {210, 155}, 5.591f, true, {204.957f, 152.586f}},
                      Arc_Case{CW, Arc_Long, {200, 150}, {210, 155}, 5.591f, true, {204.957f, 152.586f}},
                      Arc_Case{CW, Arc_Short, {200, 150}, {210, 155}, 5.591f, true, {205.043f, 152.414f}},
                      Arc_Case{CCW, Arc_Long, {200, 150}, {210, 155}, 5.591f, true, {205.043f, 152.414f}}),
    marvok::testing::Case_Names());

// Half a turn far out: the midpoint when it exists in single precision, else
// no centre rather than an infinite one.
INSTANTIATE_TEST_SUITE_P(
    FarOut, Comput_Arc_Center_Table,
    ::testing::Values(Arc_Case{CCW, Arc_Short, {1.0e38f, 41.75f}, {1.0e38f, 38.25f}, 1.75f, true, {1.0e38f, 40}},
                      Arc_Case{CCW, Arc_Short, {3.0e38f, 41.75f}, {3.0e38f, 38.25f}, 1.75f, false, {}}),
    marvok::testing::Case_Names());

// A radius whose square leaves single precision (as an NC block can give):
// a finite centre or none, never an infinite one.
TEST(Comput_Arc_Center, AnOverflowingRadiusGivesAFiniteCentreOrNone) {
    Test_Env env;  // any box would fail the test
    // One pair of ends sharing their X, one sharing their Y and one sharing neither, as in the
    // table's groups.
    const Coordinates_Type ends[][2] = {{{82, 41.75f}, {82, 38.25f}}, {{0, 0}, {10, 0}}, {{0, 0}, {10, 10}}};
    for (const auto& e : ends) {
        // The largest float is about 3.4e38. Each radius still fits, but the square of the
        // smallest is already 1e40.
        for (float r : {1.0e20f, 2.2e24f, 3.0e38f}) {
            for (int16_t op : {CCW, CW}) {
                Coordinates_Type center{-999.0f, -999.0f};
                // Either answer is accepted. What has to hold is that the answer and the centre
                // agree: finite numbers after true, the untouched marker after false.
                if (Comput_Arc_Center(env.d(), env.S, op, Arc_Short, e[0], e[1], center, r)) {
                    EXPECT_TRUE(std::isfinite(center.X) && std::isfinite(center.Y)) << r;
                } else {
                    EXPECT_EQ(center, (Coordinates_Type{-999.0f, -999.0f})) << r;
                }
            }
        }
    }
}

// Tests the centre by what defines it, its distance from both ends, instead of by listed numbers.
// The chord is sqrt(125) = 11.180 long and the diameter 11.182, so the two centres lie only about
// 0.096 from the midpoint, on either side.
TEST(Comput_Arc_Center, NearlyHalfCircleCentresLieOnBothCircles) {
    Test_Env env;
    const Coordinates_Type s{200, 150}, e{210, 155};
    for (int16_t op : {CCW, CW}) {
        for (int16_t size : {Arc_Short, Arc_Long}) {
            Coordinates_Type c;
            ASSERT_TRUE(Comput_Arc_Center(env.d(), env.S, op, size, s, e, c, 5.591f));
            // Rounding to three decimals moves a centre by up to 0.0005 along each axis, and the
            // tolerance of 0.002 leaves room for that.
            EXPECT_NEAR(std::hypot(c.X - s.X, c.Y - s.Y), 5.591, 0.002);
            EXPECT_NEAR(std::hypot(c.X - e.X, c.Y - e.Y), 5.591, 0.002);
        }
    }
}

TEST(Comput_Arc_Center, LeavesItsInputsAlone) {
    Test_Env env;
    const Coordinates_Type s{0, 0}, e{10, 10};
    // Changeable copies, so that a parameter taken by reference and written to would show against
    // s and e.
    Coordinates_Type start = s, end = e, center;
    float radius = 10;
    ASSERT_TRUE(Comput_Arc_Center(env.d(), env.S, CCW, Arc_Short, start, end, center, radius));
    EXPECT_EQ(start, s);
    EXPECT_EQ(end, e);
    EXPECT_EQ(radius, 10.0f);
}

// A bad code is a programming error; when the operator declines to close
// the program, the result is False and the centre untouched.
struct Bad_Code_Case {
    int16_t operation;
    int16_t size;
    // The place as the message gives it; the number in brackets tells apart the checks that can
    // refuse.
    const char* place;
    const char* description;
};

// The case's name in the test list.
void PrintTo(const Bad_Code_Case& c, std::ostream* os) { *os << "operation " << c.operation << " size " << c.size; }

class Comput_Arc_Center_Bad_Code : public ::testing::TestWithParam<Bad_Code_Case> {};

TEST_P(Comput_Arc_Center_Bad_Code, IsAProgrammingError) {
    Test_Env env;
    env.d().Marvok_Initialized_Flag = true;
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    // Messages are expected in this order: the report of the error, then the question whether to
    // close the program.
    env.Messages.Expect("強制終了", Message_Answer::No);
    const Bad_Code_Case& c = GetParam();
    Coordinates_Type center{-1, -1};
    // Radius 10 on a chord of 10 leaves two centres to choose from, so the codes matter. With
    // radius 5 the midpoint would be the answer and a bad code would pass without a message, as
    // the row with 7 and 9 in the table shows.
    EXPECT_FALSE(Comput_Arc_Center(env.d(), env.S, c.operation, c.size, {0, 0}, {10, 0}, center, 10));
    EXPECT_EQ(center, (Coordinates_Type{-1, -1}));
    // Has to stop the test on failure, because the next line reads the first message shown.
    ASSERT_TRUE(env.Messages.All_Expected_Shown());
    const std::string& text = env.Messages.Shown[0].Text;
    EXPECT_NE(text.find(std::string("発生場所 ") + c.place), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("ｴﾗｰ内容  ") + c.description), std::string::npos) << text;
}

// An unknown direction is reported as 06. An unknown size is reported as 04 for a
// counter-clockwise arc and as 05 for a clockwise one, so both directions need a row of their own.
INSTANTIATE_TEST_SUITE_P(
    Codes, Comput_Arc_Center_Bad_Code,
    ::testing::Values(
        Bad_Code_Case{5, Arc_Short, "Basic_Functions:Comput_Arc_Center (06)", "加工種類(target_Operation_code)の設定"},
        Bad_Code_Case{CCW, 2, "Basic_Functions:Comput_Arc_Center (04)",
                      "加工ｵﾌﾟｼｮﾝ(Operation_Option_code(targer_operation_code, 0))の設定"},
        Bad_Code_Case{CW, -1, "Basic_Functions:Comput_Arc_Center (05)",
                      "加工ｵﾌﾟｼｮﾝ(Operation_Option_code(targer_operation_code, 0))の設定"}), marvok::testing::Case_Names());

TEST(Comput_Arc_Center, TracesEntryAndExit) {
    Test_Env env;
    env.Trace_On();
    Coordinates_Type center;
    // Start equal to end is refused without a message, which gives the shortest trace: the
    // arguments and the early way out. The centre appears in it with the value it had on entry,
    // here 0, 0.
    ASSERT_FALSE(Comput_Arc_Center(env.d(), env.S, CCW, Arc_Short, {1, 2}, {1, 2}, center, 2.5f));
    EXPECT_EQ(env.Trace_Log.Lines,
              (std::vector<std::string>{
                  "[Basic_Functions:Comput_Arc_Center] target_Operation_code = 3, arc_short_long_code = 0, "
                  "draw_start.X = 1, draw_start.Y = 2, draw_end.X = 1, draw_end.Y = 2, draw_center.X = 0, "
                  "draw_center.Y = 0, draw_radius = 2.5",
                  "[Basic_Functions:Comput_Arc_Center] Exit Function"}));
    // The early way out, too, has to leave the trace indent at 0.
    EXPECT_EQ(env.d().TAB_indent, 0);
}

}  // namespace
}  // namespace marvok
