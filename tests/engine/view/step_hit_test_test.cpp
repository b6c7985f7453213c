/*
 * Checks whether a mouse position lies on a step's figure, and which step and operation are then
 * reported. The tests fill records of env.d().Laser_Data, then call
 * Check_Search_Operation_on_MousePointer, either through a helper that also checks the two output
 * arguments or directly. The base fixture selects an edit mode that reports single steps, while
 * the long-hole fixture adds grouped steps and switches modes. Where a programming error is
 * expected, its boxes must be queued before the call, and their text is read back from
 * env.Messages.Shown afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/view/step_hit_test.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

// Scale 1: 52 twips to the millimetre and a tolerance of 52 twips, 1 mm.
struct Hit_Test : ::testing::Test {
    Test_Env env;
    void SetUp() override {
        env.d().Twip_per_mm = 52;
        env.d().Mouse_Search_Range = 52;
        // The job counts ten steps, so a test can fill step 1 or 2 without setting the counter
        // itself.
        env.d().Laser_Data_Counter = 10;
        env.Numerical_Input.ComboEdit = Edit_Insert;  // single steps
    }
    Laser_Data_Type& Step(int i) { return env.d().Laser_Data[static_cast<std::size_t>(i)]; }
    // Clears the whole record first, so no group or displacement from an earlier loop turn
    // survives. The sub-operation code equals the operation, as for a step that defines itself.
    void Set(int i, int16_t operation, Coordinates_Type start, Coordinates_Type end, Coordinates_Type center = {},
             float radius = 0) {
        Step(i) = {};
        Step(i).Operation = operation;
        Step(i).Start_mm = start;
        Step(i).End_mm = end;
        Step(i).Center_mm = center;
        Step(i).Radius_mm = radius;
        Step(i).Sub_Operation.Sub_Operation_Code = operation;
    }
    // Asks for one step and checks both output arguments. A hit must report the step itself and
    // its own operation, so this suits hits in single-step mode only; a miss must leave the target
    // and the marker value -99 untouched.
    bool Hit(int i, Coordinates_Type mouse) {
        int16_t target = static_cast<int16_t>(i);
        int16_t code = -99;
        const bool hit = Check_Search_Operation_on_MousePointer(env.d(), env.S, mouse, target, code);
        if (hit) {
            EXPECT_EQ(target, i);
            EXPECT_EQ(code, Step(i).Operation);
        } else {
            EXPECT_EQ(target, i);
            EXPECT_EQ(code, -99);
        }
        return hit;
    }
    // Call this before the hit test, because it queues the boxes. The second one offers to end the
    // program, and No lets the call return to the test.
    void Expect_Declined_Programming_Error() {
        env.d().Marvok_Initialized_Flag = true;
        env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
        env.Messages.Expect("強制終了", Message_Answer::No);
    }
    // Looks at the first box shown, so Shown must be empty before the call that raises the error.
    void Expect_Error_Text(const std::string& place, const std::string& description) {
        ASSERT_TRUE(env.Messages.All_Expected_Shown());
        const std::string& text = env.Messages.Shown.at(0).Text;
        EXPECT_NE(text.find("発生場所 " + place), std::string::npos) << text;
        EXPECT_NE(text.find("ｴﾗｰ内容  " + description), std::string::npos) << text;
    }
};

struct Point_Case {
    Coordinates_Type mouse;
    bool hit;
};

// The tolerance is 52 / 52 = 1 mm and also extends past both ends, so the box covers x -1 to 11
// and y -1 to 1. Its edges count as hits: (11, -1) is a corner.
TEST_F(Hit_Test, HorizontalCutIsHitWithinOneMillimetreAtScaleOne) {
    Set(1, Op_Straight_Cut, {0, 0}, {10, 0});
    for (const Point_Case& c : {Point_Case{{5, 1}, true}, Point_Case{{11, -1}, true}, Point_Case{{-1, 0}, true},
                                Point_Case{{5, 1.01f}, false}, Point_Case{{11.01f, 0}, false}}) {
        EXPECT_EQ(Hit(1, c.mouse), c.hit) << c.mouse.X << ", " << c.mouse.Y;
    }
}

TEST_F(Hit_Test, ToleranceGrowsAsTheScaleShrinks) {
    // At scale 1/4 the same 52 twips are 4 mm.
    env.d().Twip_per_mm = 13;
    Set(1, Op_Straight_Move, {0, 0}, {10, 0});
    EXPECT_TRUE(Hit(1, {5, 4}));
    EXPECT_FALSE(Hit(1, {5, 4.01f}));
}

// The cut runs from y 10 down to y 0, so the box must not depend on its direction. It covers x 2
// to 4 and y -1 to 11.
TEST_F(Hit_Test, VerticalCutIsHitInsideItsWidenedBox) {
    Set(1, Op_Straight_Cut, {3, 10}, {3, 0});
    for (const Point_Case& c : {Point_Case{{2, -1}, true}, Point_Case{{4, 11}, true}, Point_Case{{3, 5}, true},
                                Point_Case{{4.01f, 5}, false}, Point_Case{{3, 11.01f}, false},
                                Point_Case{{3, -1.01f}, false}}) {
        EXPECT_EQ(Hit(1, c.mouse), c.hit) << c.mouse.X << ", " << c.mouse.Y;
    }
}

TEST_F(Hit_Test, SlopedCutBandIsMeasuredAlongY) {
    Set(1, Op_Straight_Cut, {0, 0}, {10, 10});
    // One millimetre above the line along Y, though 0.71 mm from it.
    EXPECT_TRUE(Hit(1, {5, 6}));
    // At x = 5 the line is at y = 5, so the band ends at y = 6.
    EXPECT_FALSE(Hit(1, {5, 6.01f}));
}

// A cut across the sheet rising 0.9 mm over 2000 mm: its slope rounded to
// thousandths would be flat, and the band a millimetre off at its far end.
TEST_F(Hit_Test, ALongCutsBandFollowsTheCutToItsFarEnd) {
    // At x = 2000 the line is at 0.9 and the band runs from -0.1 to 1.9; at x = 1000 it runs from
    // -0.55 to 1.45. A flat band from -1 to 1 would miss 1.85 and wrongly accept -0.15.
    Set(1, Op_Straight_Cut, {0, 0}, {2000, 0.9f});
    for (const Point_Case& c : {Point_Case{{2000, 1.85f}, true}, Point_Case{{2000, -0.05f}, true},
                                Point_Case{{2000, -0.15f}, false}, Point_Case{{2000, 1.95f}, false},
                                Point_Case{{1000, 1.4f}, true}, Point_Case{{1000, -0.6f}, false}}) {
        EXPECT_EQ(Hit(1, c.mouse), c.hit) << c.mouse.X << ", " << c.mouse.Y;
    }
}

// With radius 10 the ring lies between 9 and 11 mm from the centre, both edges included. Start and
// end stay at zero, so the hits come from centre and radius alone.
TEST_F(Hit_Test, CirclesAreHitOnARingOfTwiceTheTolerance) {
    for (int16_t operation : {int16_t{Op_Circle}, int16_t{Op_Circle_Cut}}) {
        Set(1, operation, {}, {}, {0, 0}, 10);
        for (const Point_Case& c : {Point_Case{{11, 0}, true}, Point_Case{{9, 0}, true}, Point_Case{{0, -10}, true},
                                    Point_Case{{11.01f, 0}, false}, Point_Case{{8.99f, 0}, false},
                                    Point_Case{{0, 0}, false}}) {
            EXPECT_EQ(Hit(1, c.mouse), c.hit) << operation << ": " << c.mouse.X << ", " << c.mouse.Y;
        }
    }
}

TEST_F(Hit_Test, ASmallCircleLeavesAHoleAroundItsCentre) {
    Set(1, Op_Circle, {}, {}, {0, 0}, 0.25f);
    EXPECT_FALSE(Hit(1, {0, 0}));
    EXPECT_FALSE(Hit(1, {0.7f, 0}));
    EXPECT_TRUE(Hit(1, {0.8f, 0}));
    EXPECT_TRUE(Hit(1, {1.25f, 0}));
}

// The counterclockwise range starts at the larger angle and wraps through 0, so a plain comparison
// between start and end would find nothing in it. The clockwise arc with the same ends covers the
// other half.
TEST_F(Hit_Test, ArcsAreHitOnlyAlongTheirOwnPart) {
    // Both arcs run between angle 3π/2 (below the centre) and π/2 (above).
    Set(1, Op_Arc_CCW, {0, -10}, {0, 10}, {0, 0}, 10);  // through angle 0
    Set(2, Op_Arc_CW, {0, -10}, {0, 10}, {0, 0}, 10);   // through angle π
    EXPECT_TRUE(Hit(1, {10, 0}));
    EXPECT_FALSE(Hit(1, {-10, 0}));
    EXPECT_TRUE(Hit(2, {-10, 0}));
    EXPECT_FALSE(Hit(2, {10, 0}));
    // Within the ring, at the ends, and off the ring.
    EXPECT_TRUE(Hit(1, {0.5f, -10.5f}));
    // The point (0.5, -10.5) is 10.51 mm from the centre, inside the 9 to 11 ring; 11.5 is past
    // its outer edge.
    EXPECT_FALSE(Hit(1, {11.5f, 0}));
}

TEST_F(Hit_Test, ArcsWithinTheirAngleRangeWithoutPassingZero) {
    Set(1, Op_Arc_CCW, {10, 0}, {0, 10}, {0, 0}, 10);  // first quarter
    EXPECT_TRUE(Hit(1, {7.071f, 7.071f}));
    EXPECT_FALSE(Hit(1, {-7.071f, -7.071f}));
    // Clockwise from angle 0 to 3π/2, the start has to count as 2π, so that the range is the last
    // quarter and not the other three.
    Set(2, Op_Arc_CW, {10, 0}, {0, -10}, {0, 0}, 10);  // fourth quarter, start at angle 0
    EXPECT_TRUE(Hit(2, {7.071f, -7.071f}));
    EXPECT_FALSE(Hit(2, {-7.071f, 7.071f}));
}

// A pointer exactly on the centre has no angle and cannot be placed along the arc. That must end
// as a plain miss, unlike an arc end on the centre, which is an error in the data.
TEST_F(Hit_Test, APointerOnAnArcsCentreIsNoHitAndNoError) {
    Set(1, Op_Arc_CCW, {0, -10}, {0, 10}, {0, 0}, 10);
    EXPECT_FALSE(Hit(1, {0, 0}));
    // A radius below the tolerance puts the centre inside the ring.
    Set(2, Op_Arc_CCW, {0, -0.5f}, {0, 0.5f}, {0, 0}, 0.5f);
    EXPECT_FALSE(Hit(2, {0, 0}));
    EXPECT_TRUE(Hit(2, {0.5f, 0}));
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST_F(Hit_Test, AnArcEndOnItsCentreIsAProgrammingErrorNearTheArc) {
    struct Case {
        Coordinates_Type start, end;
        const char* place;
        const char* description;
    };
    for (const Case& c : {Case{{0, 0}, {0, 10}, "(02)", "始点の角度(ﾗｼﾞｱﾝ)が計算できない"},
                          Case{{0, 10}, {0, 0}, "(03)", "終点の角度(ﾗｼﾞｱﾝ)が計算できない"}}) {
        // Expect_Error_Text reads the first box, so the one from the previous case has to go.
        env.Messages.Shown.clear();
        Set(1, Op_Arc_CCW, c.start, c.end, {0, 0}, 10);
        EXPECT_FALSE(Hit(1, {-20, 0}));  // off the ring: nothing asked
        EXPECT_TRUE(env.Messages.Shown.empty());
        Expect_Declined_Programming_Error();
        // This point is exactly 10 mm from the centre, so the angles of both ends are needed, and
        // the end lying on the centre has none.
        EXPECT_FALSE(Hit(1, {-10, 0}));
        Expect_Error_Text(std::string("Operate_Laser_Data:Check_Search_Operation_on_MousePointer ") + c.place,
                          c.description);
    }
}

// The square covers x 19 to 21 and y 29 to 31. The end point (50, 50) is set but must play no
// part.
TEST_F(Hit_Test, TypedCodeAndReferenceAreHitInASquareAroundTheStart) {
    for (int16_t operation : {int16_t{Op_Code_Direct}, int16_t{Op_Reference}}) {
        Set(1, operation, {20, 30}, {50, 50});
        for (const Point_Case& c : {Point_Case{{21, 29}, true}, Point_Case{{19, 31}, true},
                                    Point_Case{{21.01f, 30}, false}, Point_Case{{20, 28.99f}, false},
                                    Point_Case{{50, 50}, false}}) {
            EXPECT_EQ(Hit(1, c.mouse), c.hit) << operation << ": " << c.mouse.X << ", " << c.mouse.Y;
        }
    }
}

// Steps count from 1, so record 0 is refused and both output arguments keep what the caller put
// there.
TEST_F(Hit_Test, StepZeroIsRefused) {
    Expect_Declined_Programming_Error();
    int16_t target = 0, code = -99;
    EXPECT_FALSE(Check_Search_Operation_on_MousePointer(env.d(), env.S, {0, 0}, target, code));
    EXPECT_EQ(target, 0);
    EXPECT_EQ(code, -99);
    Expect_Error_Text("Operate_Laser_Data:Check_Search_Operation_on_MousePointer (01)", "target_point <= 0");
}

// A long hole is stored as straight cuts and arcs, with its code only in the sub-operation of the
// defining step, so Op_Long_Hole as a step's own operation has no figure to test.
TEST_F(Hit_Test, AnOperationWithoutAFigureIsAProgrammingError) {
    Set(1, Op_Long_Hole, {0, 0}, {10, 0});
    Expect_Declined_Programming_Error();
    EXPECT_FALSE(Hit(1, {5, 0}));
    Expect_Error_Text("Operate_Laser_Data:Check_Search_Operation_on_MousePointer (06)",
                      "加工種類(Laser_Data(target_point).Operation = 5)の設定");
}

// Steps 2 to 6 are one long hole (group 7): the approach cut, an arc about
// (0, 0), a straight cut, an arc about (20, 0) and the closing cut. Step 2
// defines the group, which was entered as operation 5.
struct Long_Hole_Hit : Hit_Test {
    void SetUp() override {
        // The base must run first: it sets the scale and tolerance, and also a step count that the
        // next line replaces.
        Hit_Test::SetUp();
        env.d().Laser_Data_Counter = 7;
        Set(1, Op_Straight_Move, {-30, 0}, {0, 0});
        Set(2, Op_Straight_Cut, {0, 0}, {0, 5});
        Set(3, Op_Arc_CCW, {0, 5}, {0, -5}, {0, 0}, 5);
        Set(4, Op_Straight_Cut, {0, -5}, {20, -5});
        Set(5, Op_Arc_CCW, {20, -5}, {20, 5}, {20, 0}, 5);
        Set(6, Op_Straight_Cut, {20, 5}, {0, 5});
        Set(7, Op_Straight_Move, {0, 5}, {40, 40});
        for (int i = 2; i <= 6; ++i) {
            Step(i).Group = 7;
            // The displacement leads from a step to the defining one: step 2 holds 0 and step 6
            // holds -4, and 6 - 4 = 2.
            Step(i).Sub_Operation.Displacement_Pointer = static_cast<int16_t>(2 - i);
        }
        // Set gave each step its own operation as code; only the defining step gets the long
        // hole's, so it can be found only by following the displacement.
        Step(2).Sub_Operation.Sub_Operation_Code = Op_Long_Hole;
    }
};

// One point for each of steps 2 to 6, indexed by step - 2. The last lies 0.5 mm off its cut,
// within the tolerance.
const Coordinates_Type Long_Hole_Points[] = {{0, 2.5f}, {-5, 0}, {10, -5}, {25, 0}, {10, 5.5f}};

TEST_F(Long_Hole_Hit, InGroupModeAnyStepReportsTheLongHoleAndItsFirstStep) {
    env.Numerical_Input.ComboEdit = Edit_Modify;
    for (int i = 2; i <= 6; ++i) {
        // Hit does not fit here, as it expects the step's own number and operation.
        int16_t target = static_cast<int16_t>(i), code = -99;
        ASSERT_TRUE(Check_Search_Operation_on_MousePointer(env.d(), env.S, Long_Hole_Points[i - 2], target, code))
            << "step " << i;
        EXPECT_EQ(code, Op_Long_Hole) << "step " << i;
        EXPECT_EQ(target, 2) << "step " << i;
    }
}

TEST_F(Long_Hole_Hit, ForSingleStepsTheStepItselfIsReported) {
    env.Numerical_Input.ComboEdit = Edit_Insert;
    for (int i = 2; i <= 6; ++i) EXPECT_TRUE(Hit(i, Long_Hole_Points[i - 2])) << "step " << i;
}

TEST_F(Long_Hole_Hit, AStepOutsideAnyGroupIsItsOwnGroup) {
    env.Numerical_Input.ComboEdit = Edit_Delete;
    int16_t target = 7, code = -99;
    // Step 7 runs from (0, 5) to (40, 40), so at x = 20 it is at y = 22.5. Its displacement is 0
    // and leads back to itself.
    ASSERT_TRUE(Check_Search_Operation_on_MousePointer(env.d(), env.S, {20, 22.5f}, target, code));
    EXPECT_EQ(target, 7);
    EXPECT_EQ(code, Op_Straight_Move);
}

TEST_F(Long_Hole_Hit, AnUnknownGroupSettingIsAProgrammingError) {
    env.Numerical_Input.ComboEdit = Edit_Move;
    env.d().EditGroup_code[Edit_Move] = 2;
    Expect_Declined_Programming_Error();
    // The pointer is on step 4, so the figure matches and the failure comes from the group setting
    // of the edit mode.
    EXPECT_FALSE(Hit(4, {10, -5}));
    Expect_Error_Text("Operate_Laser_Data:Check_Search_Operation_on_MousePointer (07)",
                      "EditGroup_code(numerical_input_form.ComboEdit.ListIndex)の値");
}

TEST_F(Long_Hole_Hit, ADefiningStepOutsideTheListIsRefused) {
    env.Numerical_Input.ComboEdit = Edit_Modify;
    // 4 - 20 = -16 lies before the first step and must not be used as an index.
    Step(4).Sub_Operation.Displacement_Pointer = -20;
    Expect_Declined_Programming_Error();
    EXPECT_FALSE(Hit(4, {10, -5}));
    Expect_Error_Text("Operate_Laser_Data:Check_Search_Operation_on_MousePointer (08)",
                      "Laser_Data(target_point).Sub_Operation.Displacement_Pointerの値");
}

}  // namespace
}  // namespace marvok
