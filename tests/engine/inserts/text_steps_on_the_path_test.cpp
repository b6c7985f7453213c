// Typed code and reference text are run by the machine from wherever the
// tool stands. Whatever point the operator gives them, the job must show the
// path the machine takes: every insert and modify around such a step is
// followed by building the NC program, reading it back with the NC program
// reader (each block from where the one before left the tool) and comparing
// every step's start and end with what the job draws.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/edits/modify_laser_data.h"
#include "engine/inserts/group_search.h"
#include "engine/insert_test_env.h"
#include "engine/nc/nc_program_builder.h"
#include "files/nc_program_reader.h"
#include "engine/nc/nc_block_writer.h"
#include "engine/nc/nc_text_step.h"
#include "files/shift_jis_text.h"
#include "support/case_names.h"
#include "support/cut_check.h"
#include "support/program_lines.h"

namespace marvok {
namespace {

using testing::Insert_Env;
using testing::Step;

constexpr float Tolerance_mm = 0.001f;


void Expect_Near(const Coordinates_Type& drawn, const Coordinates_Type& read, const char* what) {
    EXPECT_NEAR(drawn.X, read.X, Tolerance_mm) << what;
    EXPECT_NEAR(drawn.Y, read.Y, Tolerance_mm) << what;
}

// The job's program (without the start and end texts) read back block by
// block: each step starts and ends where the machine takes the tool, and a
// step drawn as a shape is read back as that shape.
void Expect_Program_Runs_The_Drawn_Path(Definition& d, Services& s) {
    d.Process_Start_Write_at_nc = false;
    d.Process_End_Write_at_nc = false;
    const NC_Program program = Build_NC_Program(d, s);
    ASSERT_TRUE(program.Converted);
    const std::vector<std::string> lines = testing::Program_Lines(program.Text);
    const auto bytes = Encode_Shift_JIS(program.Text);
    ASSERT_TRUE(bytes.has_value());
    const NC_File_Read_Result read = Read_NC_Program_Bytes(d, s, *bytes);
    ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block << "\n" << program.Text;
    // The beam lines the builder wrote are no steps.
    ASSERT_EQ(read.Records.size(), static_cast<std::size_t>(d.Laser_Data_Counter)) << program.Text;
    int step = 0;
    for (std::size_t k = 0; k < lines.size() && step < d.Laser_Data_Counter; ++k) {
        const Laser_Data_Type& drawn = d.Laser_Data[static_cast<std::size_t>(step + 1)];
        const bool beam_line = lines[k] == d.BeamON_NC_Code || lines[k] == d.BeamOFF_NC_Code;
        if (beam_line && !Is_Beam_Code_Step(d, drawn)) continue;
        const Laser_Data_Type& r = read.Records[static_cast<std::size_t>(step)];
        ++step;
        SCOPED_TRACE("step " + std::to_string(step) + ": " + lines[k] + "\n" + program.Text);
        Expect_Near(drawn.Start_mm, r.Start_mm, "start");
        Expect_Near(drawn.End_mm, r.End_mm, "end");
        if (!drawn.CodeDirectInput && !drawn.ReferenceDirectInput) {
            EXPECT_EQ(r.Operation, drawn.Operation);
        }
    }
    EXPECT_EQ(step, d.Laser_Data_Counter);
    // And the machine cuts what the job draws, whichever way it reads a ";".
    for (const auto reading : {testing::Semicolon_Reading::Ends_Block, testing::Semicolon_Reading::Begins_Comment})
        EXPECT_EQ(testing::Check_Cuts(d, program.Text, reading, true), std::vector<std::string>{}) << program.Text;
}

struct Path_Env : Insert_Env {
    Path_Env() {
        for (int16_t op = 0; op < Operation_Count; ++op) Feed(op, "500");
    }
    // Typed code or a reference text at `at`, inserted after the target;
    // a conversion that is offered is answered as given.
    void Insert_Text(int16_t operation, Coordinates_Type at, const std::string& text,
                     std::optional<Message_Answer> offer = Message_Answer::No, int16_t before_mode = 0, int16_t after_mode = 0) {
        Enter_Text(operation, at, text);
        if (operation == Op_Code_Direct && offer) Messages.Expect("ｺｰﾄﾞ直接入力", *offer);
        ASSERT_TRUE(Insert(before_mode, after_mode));
        ASSERT_TRUE(Messages.All_Expected_Shown());
    }
    void Insert_Straight(int16_t operation, Coordinates_Type from, Coordinates_Type to) {
        Enter(operation, from, to);
        if (operation == Op_Straight_Cut) Options_Of(operation, {{-1, -1, 0}});
        ASSERT_TRUE(Insert(0, 0));
    }
    // Step `target` alone replaced by the palette's text step.
    void Modify_Into_Text(int16_t target, int16_t operation, Coordinates_Type at, const std::string& text,
                          std::optional<Message_Answer> offer = Message_Answer::No, int16_t adjust = 0) {
        Edit_Kind(Edit_Modify);
        Enter_Text(operation, at, text);
        if (operation == Op_Code_Direct && offer) Messages.Expect("ｺｰﾄﾞ直接入力", *offer);
        D->EditEndPointAdjust_code[Edit_Modify] = adjust;
        D->EditStartPointAdjust_code[Edit_Modify] = adjust;
        Select(target);
        ASSERT_TRUE(Modify_one_Laser_Data(*D, S, 0, 0));
        ASSERT_TRUE(Messages.All_Expected_Shown());
        ASSERT_TRUE(D->Dialog_Result_Flag);
        Edit_Kind(Edit_Insert);
    }
    Laser_Data_Type& At(int i) { return D->Laser_Data[static_cast<std::size_t>(i)]; }
};

struct Path_Case {
    const char* Name;
    std::function<void(Path_Env&)> Edits;
    int16_t Steps_After;  // the job's length afterwards
};

std::ostream& operator<<(std::ostream& out, const Path_Case& c) { return out << c.Name; }

struct Text_Steps_On_The_Path : ::testing::TestWithParam<Path_Case> {};

TEST_P(Text_Steps_On_The_Path, TheProgramRunsWhatTheJobDraws) {
    const Path_Case& c = GetParam();
    Path_Env env;
    c.Edits(env);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(env.d().Laser_Data_Counter, c.Steps_After);
    for (int16_t i = 1; i <= env.d().Laser_Data_Counter; ++i) EXPECT_TRUE(Points_Into_Its_Group(env.d(), i)) << i;
    Expect_Program_Runs_The_Drawn_Path(env.d(), env.S);
}

// A move to the circle's centre, then a circle cut there (radius 5).
void Move_Then_Circle_Cut(Path_Env& env) {
    Laser_Data_Type circle = testing::Circle_Step(Op_Circle_Cut, {50, 50}, {50, 50}, 5, {{0, 0, -1}}, 500);
    env.Job({Step(Op_Straight_Move, {0, 0}, {50, 50}), circle});
}

// A quarter turn from (90, 40) to (100, 50) about (90, 50).
Laser_Data_Type Quarter_Arc() {
    Laser_Data_Type arc = Step(Op_Arc_CCW, {90, 40}, {100, 50}, {{0, -1, -1}}, 500);
    arc.Center_mm = {90, 50};
    arc.Radius_mm = 10;
    return arc;
}

// A move, then the arc it leads into.
void Move_Then_Arc(Path_Env& env) { env.Job({Step(Op_Straight_Move, {0, 0}, {90, 40}), Quarter_Arc()}); }

INSTANTIATE_TEST_SUITE_P(
    Edits, Text_Steps_On_The_Path,
    ::testing::Values(
        // An empty job: a reference text away from the origin, then a cut
        // from the text's point.
        Path_Case{"AReferenceAwayFromTheOriginThenACutFromIt",
                  [](Path_Env& env) {
                      env.Insert_Text(Op_Reference, {100, 100}, "A");
                      env.Insert_Straight(Op_Straight_Cut, {100, 100}, {150, 100});
                  },
                  3},
        Path_Case{"AReferenceAtTheToolNeedsNoMove",
                  [](Path_Env& env) {
                      env.Job({Step(Op_Straight_Cut, {0, 0}, {20, 10})});
                      env.Insert_Text(Op_Reference, {20, 10}, "A");
                      env.Insert_Straight(Op_Straight_Cut, {20, 10}, {40, 10});
                  },
                  3},
        // Between two cuts: a joining move to the text and one back.
        Path_Case{"AReferenceAwayFromThePathBetweenTwoCuts",
                  [](Path_Env& env) {
                      env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0}), Step(Op_Straight_Cut, {10, 0}, {20, 0})});
                      env.Select(1);
                      env.Insert_Text(Op_Reference, {15, 5}, "note");
                  },
                  5},
        // Typed code that moves the tool on its own, kept typed.
        Path_Case{"TypedCodeKeptAsTypedAwayFromTheTool",
                  [](Path_Env& env) {
                      env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0})});
                      env.Insert_Text(Op_Code_Direct, {20, 10}, "G01X30Y20");
                      env.Insert_Straight(Op_Straight_Cut, {30, 20}, {40, 20});
                  },
                  4},
        Path_Case{"TypedCodeConvertedAwayFromTheTool",
                  [](Path_Env& env) {
                      env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0})});
                      env.Insert_Text(Op_Code_Direct, {20, 10}, "G01X30Y20", Message_Answer::Yes);
                  },
                  3},
        // Incremental words are taken from the typed step's own point.
        Path_Case{"IncrementalTypedCodeAwayFromTheTool",
                  [](Path_Env& env) {
                      env.Insert_Text(Op_Code_Direct, {0, 0}, "G91", std::nullopt);
                      env.Insert_Straight(Op_Straight_Cut, {0, 0}, {10, 0});
                      env.Insert_Text(Op_Code_Direct, {20, 10}, "M08G01X5Y5", std::nullopt);
                      env.Insert_Straight(Op_Straight_Cut, {25, 15}, {30, 15});
                  },
                  5},
        // A block with no motion word moves the way the joining move before
        // it left the machine: it is a move, not a cut.
        Path_Case{"TypedCodeWithoutAMotionWordAfterTheJoiningMove",
                  [](Path_Env& env) {
                      env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0})});
                      env.Insert_Text(Op_Code_Direct, {20, 10}, "X30Y20");
                      EXPECT_EQ(env.At(3).Operation, Op_Straight_Move);
                      EXPECT_EQ(env.At(3).End_mm, (Coordinates_Type{30, 20}));
                  },
                  3},
        // The adjust codes that move a straight neighbour's point instead.
        Path_Case{"AReferenceAwayFromTheToolWithMovedNeighbourPoints",
                  [](Path_Env& env) {
                      env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0}), Step(Op_Straight_Cut, {10, 0}, {20, 0})});
                      env.Select(1);
                      env.Insert_Text(Op_Reference, {15, 5}, "note", std::nullopt, 2, 2);
                      EXPECT_EQ(env.At(1).End_mm, (Coordinates_Type{15, 5}));
                      EXPECT_EQ(env.At(3).Start_mm, (Coordinates_Type{15, 5}));
                  },
                  3},
        // Inside a long hole's group, away from its path.
        Path_Case{"AReferenceAwayFromThePathInsideAGroup",
                  [](Path_Env& env) {
                      env.Enter_Long_Hole({100, 100}, {120, 100}, 5, 0, 0, 1);
                      ASSERT_TRUE(env.Insert(0, 0));
                      env.Select(3);
                      env.Insert_Text(Op_Reference, {150, 150}, "note");
                  },
                  8},
        // The move before a circle cut becomes typed M08 at the circle.
        Path_Case{"TheMoveBeforeACircleCutModifiedIntoTypedCode",
                  [](Path_Env& env) {
                      Move_Then_Circle_Cut(env);
                      env.Modify_Into_Text(1, Op_Code_Direct, {50, 50}, "M08", std::nullopt);
                  },
                  3},
        Path_Case{"TheMoveBeforeACircleCutModifiedIntoAReference",
                  [](Path_Env& env) {
                      Move_Then_Circle_Cut(env);
                      env.Modify_Into_Text(1, Op_Reference, {50, 50}, "here");
                  },
                  3},
        // The arc after it still fits its chord.
        Path_Case{"TheMoveBeforeAnArcModifiedIntoTypedCode",
                  [](Path_Env& env) {
                      Move_Then_Arc(env);
                      env.Modify_Into_Text(1, Op_Code_Direct, {90, 40}, "M08", std::nullopt);
                  },
                  3},
        Path_Case{"TheMoveBeforeAnArcModifiedWithMovedNeighbourPoints",
                  [](Path_Env& env) {
                      env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0}), Step(Op_Straight_Move, {10, 0}, {90, 40}),
                               Quarter_Arc()});
                      env.Modify_Into_Text(2, Op_Code_Direct, {60, 30}, "M08", std::nullopt, 2);
                  },
                  4},
        // The beam: typed code after the program's own beam-off code is a
        // feed made dark, drawn as the move it is; after a cut the beam is
        // the builder's and typed code that cuts is a cut.
        Path_Case{"TypedFeedAfterATypedBeamOffIsAMoveMadeDark",
                  [](Path_Env& env) {
                      env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0})});
                      env.Insert_Text(Op_Code_Direct, {10, 0}, "M09G22L9101", std::nullopt);
                      env.Insert_Text(Op_Code_Direct, {10, 0}, "G01X11.Y0.", std::nullopt);
                      EXPECT_EQ(env.At(3).Operation, Op_Straight_Move);
                      env.Insert_Straight(Op_Straight_Cut, {11, 0}, {30, 0});
                  },
                  4},
        Path_Case{"TypedFeedAfterACutIsACut",
                  [](Path_Env& env) {
                      env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0})});
                      env.Insert_Text(Op_Code_Direct, {10, 0}, "M08G01X20.Y0.", std::nullopt);
                      EXPECT_EQ(env.At(2).Operation, Op_Straight_Cut);
                  },
                  2},
        // A cut modified into typed code that moves the tool itself.
        Path_Case{"ACutModifiedIntoTypedMotionAwayFromThePath",
                  [](Path_Env& env) {
                      env.Job({Step(Op_Straight_Cut, {0, 0}, {10, 0}), Step(Op_Straight_Cut, {10, 0}, {20, 0}),
                               Step(Op_Straight_Cut, {20, 0}, {30, 0})});
                      env.Modify_Into_Text(2, Op_Code_Direct, {10, 20}, "G01X20Y20");
                  },
                  5}),
    testing::Case_Names());

}  // namespace
}  // namespace marvok
