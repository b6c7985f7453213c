// The programs a program's calls name, as the word table tells a call and
// the word of its block that names where it goes.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_called_programs.h"
#include "engine/nc/nc_word_classes.h"
#include "engine/nc_test_env.h"
#include "support/case_names.h"
#include "support/random_blocks.h"

namespace marvok {
namespace {

struct Call_Case {
    const char* line;
    bool names_9001;  // a call of the line names program 9001
};

void PrintTo(const Call_Case& c, std::ostream* os) { *os << c.line; }

class Called_Program_Table : public ::testing::TestWithParam<Call_Case> {};

TEST_P(Called_Program_Table, NamesTheProgramsItsCallsName) {
    testing::NC_Env env;
    Called_Programs calls = Called_Programs::Of_Job(env.d());
    calls.Add_Line(GetParam().line);
    EXPECT_EQ(calls.Names("9001"), GetParam().names_9001);
    EXPECT_EQ(calls.Names("09001"), GetParam().names_9001);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Called_Program_Table,
    ::testing::Values(
        // Calls of a program by its P, a call from outside the control's
        // memory and a macro call among them.
        Call_Case{"M98P9001;", true}, Call_Case{"m 098 p 09001", true}, Call_Case{"M198P9001;", true},
        Call_Case{"G65P9001A1.;", true}, Call_Case{"G66P9001;", true}, Call_Case{"G66.1P9001;", true},
        Call_Case{"M98P9001H20;", true},
        // More than four digits with no L: the last four are a program too.
        Call_Case{"M98P00029001;", true}, Call_Case{"M98P00029001L1;", false},
        // After a ";": a control that ends the block there runs the call.
        Call_Case{"G00X0.Y0.;M98P9001", true},
        // A block of this program, a jump, the machine's own programs, a
        // comment, a number worked out by the control: no program of the
        // file.
        Call_Case{"M98H9001;", false}, Call_Case{"M97P9001;", false}, Call_Case{"M99P9001;", false},
        Call_Case{"G22L9001;", false}, Call_Case{"(M98P9001)", false}, Call_Case{"M98P#1;", false},
        Call_Case{"M98P9001.;", false}, Call_Case{"G04P9001;", false}, Call_Case{"M98;P9001", false}),
    marvok::testing::Case_Names());

// The look that spares reading a block for the jumps it names agrees with
// the words: a block it passes over names no block of its program, whatever
// its words.
TEST(Block_Named, ABlockPassedOverUnreadNamesNone) {
    testing::NC_Env env;
    const std::vector<std::string> pieces = {
        "M98", "M098", "M97", "M0097", "M198", "M99", "M30", "P100", "H20", "L2", "GOTO5", "GOTO", "IF[#1GT0]",
        "G65", "G22", "(GOTO7)", "(M99P1)", "N10", "%", "O100", " ", "X1.", "#1", "T1", "G0", "M08"};
    static const NC_Modal_State plain_state;
    int passed_over = 0;
    testing::For_Random_Blocks(pieces, 20261217, 20000, [&](const std::string& block) {
        const Normalized_Block normalized(block);
        if (May_Name_A_Block(normalized.View())) return true;
        ++passed_over;
        const Block_Words words = Read_Block_Words(env.d(), normalized.View(), plain_state, Program_Under_Way);
        EXPECT_FALSE(words.Block_Target.Given) << block;
        int gotos = 0;
        For_Each_Goto(words, [&gotos](const Target_Named&) { ++gotos; });
        EXPECT_EQ(gotos, 0) << block;
        return !HasFailure();
    });
    EXPECT_GT(passed_over, 1000);
}

}  // namespace
}  // namespace marvok
