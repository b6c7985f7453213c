#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/nc/nc_jump_targets.h"
#include "engine/nc_test_env.h"

namespace marvok {
namespace {

struct Jump_Case {
    const char* line;
    std::vector<std::string> numbers;  // the numbers named, without leading zeros
    bool any_number = false;
};

void PrintTo(const Jump_Case& c, std::ostream* os) { *os << c.line; }

class Jump_Target_Table : public ::testing::TestWithParam<Jump_Case> {};

TEST_P(Jump_Target_Table, NamesTheNumbersAControlWouldSearchFor) {
    testing::NC_Env env;
    Jump_Targets targets;
    Collect_Jump_Targets(env.d(), GetParam().line, targets);
    EXPECT_EQ(targets.Numbers, GetParam().numbers);
    EXPECT_EQ(targets.Any_Number, GetParam().any_number);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Jump_Target_Table,
    ::testing::Values(Jump_Case{"GOTO20;", {"20"}}, Jump_Case{"N5 goto 0020", {"20"}},
                      Jump_Case{"IF[#1LT3]GOTO2;", {"2"}}, Jump_Case{"IF[#1EQ0]GOTO10(BACK)GOTO30", {"10", "30"}},
                      Jump_Case{"(GOTO5)G00X0.;", {}}, Jump_Case{"GOTO;", {}}, Jump_Case{"M99P60;", {"60"}},
                      Jump_Case{"m 099 p 0060", {"60"}}, Jump_Case{"P7M99;", {"7"}}, Jump_Case{"M99;", {}},
                      Jump_Case{"M98P1000;", {}}, Jump_Case{"M990P5;", {}}, Jump_Case{"G00X0.(M99P5);", {}},
                      Jump_Case{"M97P0100;", {"100"}},
                      // M98 with an H calls the blocks from the one it
                      // numbers, of this program or of the one its P names.
                      Jump_Case{"M98H200;", {"200"}}, Jump_Case{"M98P1000H0020;", {"20"}},
                      // ... and so does M98 with a Q; M96 with a P jumps where
                      // an input is off (its Q names the input).
                      Jump_Case{"M98Q0200;", {"200"}}, Jump_Case{"M98P1000Q20;", {"20"}},
                      Jump_Case{"M96P200Q1;", {"200"}}, Jump_Case{"M96Q1;", {}},
                      Jump_Case{"M198P9001;", {}}, Jump_Case{"G41H2G01X5.;", {}},
                      Jump_Case{"GOTO#1;", {}, true}, Jump_Case{"M99P#2;", {}, true},
                      Jump_Case{"GOTO[#1+10];", {}, true}, Jump_Case{"N0000GOTO0;", {"0"}},
                      // After a ";": the blocks a control ends there run.
                      Jump_Case{"G00X10.Y10.;GOTO20", {"20"}}, Jump_Case{";GOTO10", {"10"}},
                      Jump_Case{"G00X0.;M99P0060;", {"60"}}, Jump_Case{"M99;P5", {}},
                      Jump_Case{"G00X0.(A;GOTO7);", {}}));

// Only the number that leads a block counts, N20 and N0020 alike.
TEST(Jump_Target_Number, KeepsTheBlockWithItsNumberAsTypedCode) {
    testing::NC_Env env;
    Jump_Targets targets;
    Collect_Jump_Targets(env.d(), "GOTO20", targets);
    struct Case {
        const char* block;
        bool kept;
    };
    for (const Case c : {Case{"N0020G00X0.Y50.;", true}, Case{" n20 g00 x0. y50.;", true}, Case{"N200G00X0.;", false},
                         Case{"G00X0.N20;", false}, Case{"N21G00X0.;", false}}) {
        SCOPED_TRACE(c.block);
        Laser_Data_Type step;
        step.Operation = Op_Straight_Move;
        step.End_mm = {0, 50};
        Keep_Jump_Target_Number(env.d(), targets, c.block, step);
        EXPECT_EQ(step.CodeDirectInput, c.kept);
        EXPECT_EQ(step.Operation, Op_Straight_Move);
        if (c.kept) {
            EXPECT_EQ(Significant_Digits(Leading_Sequence_Digits(env.d(), step.CodeDirectStrings)), "20");
        }
    }
    // A numbered comment becomes typed code holding it, number and all.
    Laser_Data_Type comment;
    comment.ReferenceDirectInput = true;
    comment.ReferenceDirectStrings = "(LOOP);";
    Keep_Jump_Target_Number(env.d(), targets, "N20(LOOP);", comment);
    EXPECT_FALSE(comment.ReferenceDirectInput);
    EXPECT_TRUE(comment.CodeDirectInput);
    EXPECT_EQ(comment.CodeDirectStrings, "N20(LOOP);");
    EXPECT_EQ(comment.Operation, Op_Code_Direct);
}

// A comment or skippable line behind a number the builder, as set, never
// writes there itself holds a number of its own; any other line's number
// may be the builder's. Sets: sequence numbers, and numbers on comments and
// on skippable lines.
TEST(Own_Text_Line_Number, IsHeldWhereTheBuilderWritesNoneBeforeSuchALine) {
    struct Case {
        const char* line;
        bool numbered, comments_numbered, skipped_numbered;
        bool held;
    };
    for (const Case c : {
             Case{"N10(PART 1)", false, false, false, true}, Case{"N10(PART 1)", true, false, true, true},
             Case{"N10(PART 1)", false, true, true, true}, Case{"N10(PART 1)", true, true, true, false},
             Case{" n 0010 (A)(B);", true, false, true, true}, Case{"N10/G00X5.", false, false, true, true},
             Case{"N10/G00X5.", true, true, false, true}, Case{"N10/G00X5.", true, false, true, false},
             Case{"(PART 1)", false, false, false, false}, Case{"N10G90(MODE)", false, false, false, false},
             Case{"N10(PART (NESTED) 1)", false, false, false, false}, Case{"N10(PART 1)M08", false, false, false, false},
         }) {
        SCOPED_TRACE(std::string(c.line) + (c.numbered ? ", numbered" : "") +
                     (c.comments_numbered ? ", comments numbered" : "") +
                     (c.skipped_numbered ? ", skipped lines numbered" : ""));
        testing::NC_Env env;
        env.d().WriteSequenceNo = c.numbered;
        env.d().AddSequenceNoToReferenceBlock = c.comments_numbered;
        env.d().AddSequenceNoToBlockDelete = c.skipped_numbered;
        EXPECT_EQ(Holds_Own_Text_Line_Number(env.d(), c.line), c.held);
    }
}

}  // namespace
}  // namespace marvok
