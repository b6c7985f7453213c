// A job built by inserting one of each kind of shape, typed code and a
// reference: its NC program, read back block by block, gives the steps
// again where blocks convert.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/numbers/number_texts.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_program_builder.h"
#include "engine/insert_test_env.h"

namespace marvok {
namespace {

using testing::Insert_Env;

struct Job_Of_Every_Kind : Insert_Env {
    Job_Of_Every_Kind() {
        for (int16_t op = 0; op < Operation_Count; ++op) Feed(op, "500");
        // A pierced circle, turning clockwise, starting on its +X side.
        Enter_Circle(Op_Circle, {50, 40}, 20, {{1, 1, 0}});
        Insert_Next();
        // A circle cut with compensation number 2.
        Enter_Circle(Op_Circle_Cut, {80, 40}, 10, {{0, 1, -1}});
        Insert_Next();
        // A long hole pierced outside, clockwise, starting with the cut leaving centre 1.
        Enter_Long_Hole({100, 100}, {120, 100}, 5, 1, 1, 2);
        Insert_Next();
        // Typed code kept as typed, typed code converted, and a reference.
        Enter_Text(Op_Code_Direct, End(), "m08");
        Insert_Next();
        Enter_Text(Op_Code_Direct, End(), "g01x200y200");
        Messages.Expect("ｺｰﾄﾞ直接入力", Message_Answer::Yes);
        Insert_Next();
        Enter_Text(Op_Reference, End(), "note");
        Insert_Next();
    }
    Coordinates_Type End() const { return D->Laser_Data[static_cast<std::size_t>(D->Laser_Data_Counter)].End_mm; }
    void Insert_Next() {
        D->Laser_Data_Target_Point = D->Laser_Data_Counter;
        ASSERT_TRUE(Insert());
    }
};

TEST(Insert_NC_Program, AJobOfEveryNewKindReadsBackToItsSteps) {
    Job_Of_Every_Kind env;
    Definition& d = env.d();
    // Each shape comes after a joining move from where the one before ended.
    ASSERT_EQ(d.Laser_Data_Counter, 14);
    const NC_Program program = Build_NC_Program(d, env.S);
    ASSERT_TRUE(program.Converted) << program.Text;

    std::vector<const Laser_Data_Type*> converting;
    for (int i = 1; i <= d.Laser_Data_Counter; ++i) {
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        if (!step.CodeDirectInput && !step.ReferenceDirectInput) converting.push_back(&step);
    }
    ASSERT_EQ(converting.size(), 12u);

    NC_Modal_State state = env.Start();
    Coordinates_Type tool{0, 0};
    std::string lines = program.Text, line;
    std::size_t next = 0;
    std::vector<std::string> typed, references;
    while (PullOut_TopOneLine(lines, line)) {
        bool error = true;
        const Laser_Data_Type r = Convert_for_GCode_into_A_Laser_Data(d, env.S, error, tool, line, state);
        ASSERT_FALSE(error) << line;
        tool = r.End_mm;
        if (r.ReferenceDirectInput) {
            references.push_back(r.ReferenceDirectStrings);
            continue;
        }
        if (r.CodeDirectInput) {
            typed.push_back(r.CodeDirectStrings);
            continue;
        }
        ASSERT_LT(next, converting.size()) << line;
        const Laser_Data_Type& step = *converting[next++];
        SCOPED_TRACE(line);
        EXPECT_EQ(r.Operation, step.Operation);
        EXPECT_NEAR(r.End_mm.X, step.End_mm.X, 0.001);
        EXPECT_NEAR(r.End_mm.Y, step.End_mm.Y, 0.001);
        EXPECT_EQ(r.ForwardingSpeed, step.Operation == Op_Straight_Move ? 0 : step.ForwardingSpeed);
        if (step.Operation != Op_Straight_Move && step.Operation != Op_Straight_Cut) {
            EXPECT_NEAR(r.Radius_mm, step.Radius_mm, 0.0005);
        }
        if (step.Operation == Op_Circle || step.Operation == Op_Circle_Cut || step.Operation == Op_Arc_CCW ||
            step.Operation == Op_Arc_CW) {
            EXPECT_NEAR(r.Center_mm.X, step.Center_mm.X, 0.001);
            EXPECT_NEAR(r.Center_mm.Y, step.Center_mm.Y, 0.001);
        }
        // The turn; the start side of a circle and the compensation of a circle cut.
        if (step.Operation == Op_Circle || step.Operation == Op_Circle_Cut) {
            EXPECT_EQ(r.Option.Option_Code[0], step.Option.Option_Code[0]);
            EXPECT_EQ(r.Option.Option_Code[1], step.Option.Option_Code[1]);
        }
    }
    EXPECT_EQ(next, converting.size());
    EXPECT_EQ(references, (std::vector<std::string>{"(note);"}));
    int m08 = 0;
    for (const std::string& t : typed) m08 += t.find("M08") != std::string::npos;
    EXPECT_EQ(m08, 1);
}

}  // namespace
}  // namespace marvok
