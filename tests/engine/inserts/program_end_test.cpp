#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/inserts/program_end.h"
#include "engine/nc/code_table_catalogue.h"
#include "engine/nc_test_env.h"

namespace marvok {
namespace {

// A job of this machine's code tables, which hold M98 and M99 as its
// tracing control.
std::unique_ptr<Definition> Machine_Job() {
    auto d = std::make_unique<Definition>();
    Load_Default_Code_Tables(*d);
    Set_Code_Role_Indexes(*d);
    return d;
}

using testing::Reference_Text;
using testing::Step;
using testing::Typed_Code;

// A block ends the program as the reader reads it: the program's end, a
// closing "%" once a block has run, a jump to a place or a branch; the
// word that ends it is named. M99 without a P is this machine's tracing
// control, which ends nothing.
TEST(Program_End_Word, NamesTheWordThatEndsTheProgramAsTheReaderReadsIt) {
    struct Row {
        const char* Block;
        bool Begun;
        const char* Word;  // empty: the program goes on
        bool Begun_After;
    };
    auto d = Machine_Job();
    for (const Row& row : {Row{"M30;", true, "M30", true}, Row{"n0010 m02", true, "M02", true},
                           Row{"%", true, "%", true}, Row{"%", false, "", false},
                           Row{"M99P10;", true, "M99", true}, Row{"M99;", true, "", true},
                           Row{"M96P10Q1;", true, "M96", true}, Row{"M96;", true, "", true},
                           Row{"GOTO10", true, "GOTO", true}, Row{"(M30)", true, "", true},
                           Row{"/M30;", true, "", true}, Row{"G01X10.;", false, "", true},
                           // A tape mark is named by its "%", whatever text it holds.
                           Row{"%%", true, "%", true}, Row{"% PROGRAM 1", true, "%", true},
                           Row{"% GOTO10", false, "", false},
                           Row{"(START)", false, "", false}}) {
        SCOPED_TRACE(row.Block);
        Program_Progress progress{row.Begun, row.Begun};
        EXPECT_EQ(Program_End_Word(*d, row.Block, progress), row.Word);
        EXPECT_EQ(progress.Begun, row.Begun_After);
    }
}

// On a control whose code table holds no M99 of its own, M99 without a P
// starts the main program again: no block after it runs in the order it
// stands.
TEST(Program_End_Word, M99WithoutAPEndsTheProgramWhereTheTableHoldsNoSuchWord) {
    auto d = Machine_Job();
    std::replace(d->MCord_Table.begin(), d->MCord_Table.end(), std::string("M99"), std::string());
    Program_Progress progress = Program_Under_Way;
    EXPECT_EQ(Program_End_Word(*d, "M99;", progress), "M99");
    EXPECT_EQ(Program_End_Word(*d, "M98;", progress), "");
}

// The course of the program up to a step: the tape's first "%" opens it, a
// comment does not begin it, a step of its own kind does; the first typed
// block that ends it is found. The start text, when written, can only begin
// the program, and is written after the job's own leading "%".
TEST(Program_Course_Up_To, FindsTheFirstStepThatEndsTheProgram) {
    auto d = std::make_unique<Definition>();
    d->Process_Start_Write_at_nc = false;
    const std::vector<Laser_Data_Type> steps{Typed_Code("%"), Reference_Text("(M30)"),
                                             Step(Op_Straight_Cut, {0, 0}, {10, 0}), Typed_Code("%"),
                                             Typed_Code("M30;")};
    for (std::size_t i = 0; i < steps.size(); ++i) d->Laser_Data[i + 1] = steps[i];
    d->Laser_Data_Counter = static_cast<int16_t>(steps.size());

    EXPECT_FALSE(Program_Course_Up_To(*d, 2).Progress.Begun);
    Program_Course course = Program_Course_Up_To(*d, 3);
    EXPECT_TRUE(course.Progress.Begun);
    EXPECT_EQ(course.Ended_At, 0);
    course = Program_Course_Up_To(*d, 5);
    EXPECT_EQ(course.Ended_At, 4);
    EXPECT_EQ(course.Ending_Word, "%");

    d->Process_Start_Write_at_nc = true;
    d->Process_Start = "M30;\r\nG90;";
    course = Program_Course_Up_To(*d, 5);
    EXPECT_EQ(course.Ended_At, 4);
    EXPECT_EQ(course.Ending_Word, "%");
    EXPECT_EQ(Program_Course_Up_To(*d, 0).Ended_At, 0);
    EXPECT_TRUE(Program_Course_Up_To(*d, 0).Progress.Begun);
    // Before a first step that is no tape mark, the start text has begun
    // the program: that step's "%" ends it.
    d->Laser_Data[1] = Typed_Code("M08;");
    d->Laser_Data[2] = Typed_Code("%");
    course = Program_Course_Up_To(*d, 5);
    EXPECT_EQ(course.Ended_At, 2);
    EXPECT_EQ(course.Ending_Word, "%");
}

// A program number line is the program's own number until the program's
// body has begun (a block that moves the tool or loses it, or a program
// number line): set-up blocks before it leave it the program's; after the
// body has begun it begins another program, and ends this one.
TEST(Program_End_Word, AProgramNumberEndsTheProgramOnceItsBodyHasBegun) {
    struct Row {
        std::vector<const char*> Before;
        const char* Block;
        const char* Word;  // empty: the program goes on
    };
    // The code tables tell a G92 and a G04 by what they do.
    testing::NC_Env env;
    for (const Row& row : {Row{{}, "O0001(PART)", ""}, Row{{"%"}, "O0001", ""},
                           Row{{"M66;", "G90;", "F500;", "G92X0.Y0.Z0.;"}, "O0001(PART);", ""},
                           Row{{"M66;", "G04X1.;", "G00;"}, ":1000", ""},
                           Row{{"O0001"}, "O0002", "O0002"},
                           Row{{"M66;", "O0001(PART);", "G90;"}, "O0002", "O0002"},
                           Row{{"G00X10.Y10.;"}, "O1000(SUB)", "O1000"},
                           Row{{"G90;", "G01X0.Y0.F500;"}, "O1000", "O1000"},
                           Row{{"M98P1000;"}, "O1000", "O1000"},
                           Row{{"G28;"}, ":1000", ":1000"},
                           Row{{"M66;X5.;"}, "O1000", "O1000"}}) {
        std::string trace;
        for (const char* before : row.Before) trace += std::string(before) + " ";
        SCOPED_TRACE(trace + row.Block);
        Program_Progress progress;
        for (const char* before : row.Before) EXPECT_EQ(Program_End_Word(env.d(), before, progress), "");
        EXPECT_EQ(Program_End_Word(env.d(), row.Block, progress), row.Word);
    }
}

// A program the job's own call names, written before the program that runs,
// runs only where it is called: a step stored among its lines would stand
// where no run reaches it, and is refused naming the number that begins it
// (which ends nothing); after the number of the program that runs steps go
// in. Without the call the first program runs, and the second number ends
// it. The calls of the new steps count as the job's, a call from outside
// the control's memory (M198 P) among them.
TEST(Program_End_Fault, AStepWithinAProgramACallNamesBeforeTheOneThatRunsIsRefused) {
    auto d = Machine_Job();
    d->Process_Start_Write_at_nc = false;
    const std::vector<Laser_Data_Type> steps{Typed_Code("O9001"), Typed_Code("G91G01X10.;"), Typed_Code("M99;"),
                                             Typed_Code("O0001"), Typed_Code("G90G00X0.Y0.;"),
                                             Typed_Code("M98P9001;"), Typed_Code("M30;")};
    for (std::size_t i = 0; i < steps.size(); ++i) d->Laser_Data[i + 1] = steps[i];
    d->Laser_Data_Counter = static_cast<int16_t>(steps.size());
    const std::string within = "ﾃﾞｰﾀ番号1のﾜｰﾄﾞ(O9001)で始まるｻﾌﾞﾌﾟﾛｸﾞﾗﾑの中になる";
    EXPECT_EQ(Program_End_Fault(*d, 2, true, ""), within);
    EXPECT_EQ(Program_End_Fault(*d, 3, true, "G01X5.;"), within);
    EXPECT_EQ(Program_End_Fault(*d, 4, true, ""), std::nullopt);
    EXPECT_EQ(Program_End_Fault(*d, 5, true, "G01X5.;"), std::nullopt);

    d->Laser_Data[6] = Typed_Code("M98P9002;");
    EXPECT_EQ(Program_End_Fault(*d, 2, true, ""), std::nullopt);
    EXPECT_EQ(Program_End_Fault(*d, 5, true, ""), "ﾃﾞｰﾀ番号4のﾜｰﾄﾞ(O0001)でﾌﾟﾛｸﾞﾗﾑが終了した後になる");

    // New steps that call the first program: it runs only where called.
    for (const char* call : {"M98P9001;", "M198P9001;"}) {
        SCOPED_TRACE(call);
        const std::vector<Laser_Data_Type> calling{Typed_Code(call)};
        EXPECT_EQ(Program_End_Fault(*d, 2, true, "", calling), within);
    }
    // New steps that open a program the job calls: they would take the
    // job's steps after them into it, unless the program that runs begins
    // there.
    const std::vector<Laser_Data_Type> main{Typed_Code("%"), Typed_Code("O0001"), Typed_Code("G90G00X0.Y0.;"),
                                            Typed_Code("M98P9001;"), Typed_Code("M30;")};
    for (std::size_t i = 0; i < main.size(); ++i) d->Laser_Data[i + 1] = main[i];
    d->Laser_Data_Counter = static_cast<int16_t>(main.size());
    const std::vector<Laser_Data_Type> opening{Typed_Code("O9001"), Typed_Code("G91G01X1.;")};
    EXPECT_EQ(Program_End_Fault(*d, 0, true, "", opening), "ﾜｰﾄﾞ(O9001)で始まるｻﾌﾞﾌﾟﾛｸﾞﾗﾑの中にﾃﾞｰﾀが続く");
    EXPECT_EQ(Program_End_Fault(*d, 1, true, "", opening), std::nullopt);
}

// Words after a ";" that the reader cannot follow (another G90 or G91,
// G90.1 or G91.1) end nothing: a control runs on through the steps after
// them, so a step goes in after such a line, typed or drawn, and a new typed
// line may follow it. Words after a ";" that end the program (";M30") do end
// it for the control that runs them.
TEST(Program_End_Fault, WordsAfterASemicolonTheReaderCannotFollowEndNothing) {
    struct Row {
        const char* Line;
        const char* Fault;  // empty: the step goes in
    };
    for (const Row& row : {Row{"G01X50.Y20.;G91", ""}, Row{"G01X50.Y20.;G91;", ""}, Row{"G01X50.Y20.;G90.1", ""},
                           Row{"G01X50.Y20.;M30", "ﾃﾞｰﾀ番号2のﾜｰﾄﾞ(;M30)でﾌﾟﾛｸﾞﾗﾑが終了した後になる"},
                           Row{"G01X50.Y20.;M30;G91", "ﾃﾞｰﾀ番号2のﾜｰﾄﾞ(;M30;G91)でﾌﾟﾛｸﾞﾗﾑが終了した後になる"},
                           Row{"G01X50.Y20.;G91M30", "ﾃﾞｰﾀ番号2のﾜｰﾄﾞ(;G91M30)でﾌﾟﾛｸﾞﾗﾑが終了した後になる"}}) {
        SCOPED_TRACE(row.Line);
        auto d = Machine_Job();
        d->Process_Start_Write_at_nc = false;
        const std::vector<Laser_Data_Type> steps{Step(Op_Straight_Move, {0, 0}, {50, 20}), Typed_Code(row.Line),
                                                 Step(Op_Straight_Cut, {50, 20}, {60, 20})};
        for (std::size_t i = 0; i < steps.size(); ++i) d->Laser_Data[i + 1] = steps[i];
        d->Laser_Data_Counter = static_cast<int16_t>(steps.size());
        const std::optional<std::string> fault =
            *row.Fault ? std::optional<std::string>(row.Fault) : std::nullopt;
        for (const char* typed : {"", "M08;", "G01X70.Y20.;"}) {
            SCOPED_TRACE(typed);
            EXPECT_EQ(Program_End_Fault(*d, 2, true, typed), fault);
            EXPECT_EQ(Program_End_Fault(*d, 3, false, typed), fault);
        }
        EXPECT_EQ(Program_Course_Up_To(*d, 3).Ended_At, *row.Fault ? 2 : 0);
    }
}

}  // namespace
}  // namespace marvok
