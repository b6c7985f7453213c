/*
 * Checks the text the NC program builder makes from a job, down to line breaks, sequence numbers
 * and beam codes. A test sets options in the fixture's Definition, fills its step table through
 * Job or by hand, and calls Build, which runs the builder on that same Definition. Lines and
 * Around put together the expected text from body lines and the standard start and end lines.
 * Options and steps stay in force between calls, so a test can build, change an option and build
 * the same job again. Jobs meant to fail bypass Build, which expects a complete conversion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/nc/nc_block_regeneration.h"
#include "engine/nc/nc_program_builder.h"
#include "engine/nc_test_env.h"
#include "support/case_names.h"
#include "support/nc_replayer.h"
#include "support/program_lines.h"

namespace marvok {
namespace {

using testing::Circle_Step;
using testing::NC_Env;
using testing::Reference_Text;
using testing::Step;
using testing::Typed_Code;

// Puts CR LF between the lines and nothing after the last one, which is the form the built text
// must have. An empty list gives an empty string.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    return text;
}

struct Program : ::testing::Test {
    NC_Env env;
    // Refers into env, so a change made through d is what the builder sees. env has to stay
    // declared before it, because members are initialised in the order of their declaration.
    Definition& d = env.d();

    // Steps as the list holds them: each with the block it was stored with.
    void Job(std::initializer_list<Laser_Data_Type> steps) {
        int16_t i = 0;
        // Steps count from 1: the index grows before the store, so slot 0 is left alone and the
        // final index is also the number of steps. Slots beyond the counter keep whatever they
        // held.
        for (const Laser_Data_Type& step : steps) d.Laser_Data[static_cast<std::size_t>(++i)] = step;
        d.Laser_Data_Counter = i;
    }
    std::string Build() {
        NC_Program program = Build_NC_Program(d, env.S);
        // A failed expectation does not end the test, so the text is still returned and compared,
        // and both failures are shown.
        EXPECT_TRUE(program.Converted);
        return program.Text;
    }
};

// Typed code as the reader stores it: with the figure it draws.
Laser_Data_Type Typed_Figure(std::string code, int16_t operation, Coordinates_Type from, Coordinates_Type to) {
    Laser_Data_Type r = Typed_Code(std::move(code));
    // The operation goes into the step and its sub operation alike. Nothing here compares the
    // figure with the code, so the caller must pass points that agree with the typed words, as
    // M08G01X5. does with (0, 0) to (5, 0).
    r.Operation = r.Sub_Operation.Sub_Operation_Code = operation;
    r.Start_mm = from;
    r.End_mm = to;
    return r;
}

// What the default start text is expected to give, line by line. Tests that replace Process_Start
// write out their own lines instead.
const std::vector<std::string> Start_Lines = {"M66;", "G90;", "F500;", "G92X0.Y0.Z0.;"};
const std::vector<std::string> End_Lines = {"M75;", "M99;", "M67;", "M02;", "%;"};

std::vector<std::string> Around(std::vector<std::string> body) {
    std::vector<std::string> all = Start_Lines;
    all.insert(all.end(), body.begin(), body.end());
    all.insert(all.end(), End_Lines.begin(), End_Lines.end());
    return all;
}

TEST_F(Program, TheWorkedExampleGivesExactlyItsFourteenLines) {
    Job({Step(Op_Straight_Move, {0, 0}, {10, 10}), Step(Op_Straight_Cut, {10, 10}, {20, 10}, Empty_Option, 500),
         Step(Op_Straight_Move, {20, 10}, {0, 0})});
    // Written as one literal and not through Lines, so the separators are checked independently of
    // that helper. The three steps give five lines (move, beam on, cut, beam off, move), which
    // with four start lines and five end lines makes fourteen. The beam lines carry no semicolon.
    EXPECT_EQ(Build(), "M66;\r\nG90;\r\nF500;\r\nG92X0.Y0.Z0.;\r\nG00X10.Y10.;\r\nG22L9100\r\nG01X20.Y10.F500;\r\n"
                       "G22L9101\r\nG00X0.Y0.;\r\nM75;\r\nM99;\r\nM67;\r\nM02;\r\n%;");
}

TEST_F(Program, WithSequenceNumbersEveryLineIsNumbered) {
    d.WriteSequenceNo = true;
    Job({Step(Op_Straight_Move, {0, 0}, {10, 10}), Step(Op_Straight_Cut, {10, 10}, {20, 10}, Empty_Option, 500),
         Step(Op_Straight_Move, {20, 10}, {0, 0})});
    // Beam lines and the closing % take a number like the others, so the count runs on without a
    // gap from N0001 to N0014.
    EXPECT_EQ(Build(), Lines({"N0001M66;", "N0002G90;", "N0003F500;", "N0004G92X0.Y0.Z0.;", "N0005G00X10.Y10.;",
                              "N0006G22L9100", "N0007G01X20.Y10.F500;", "N0008G22L9101", "N0009G00X0.Y0.;",
                              "N0010M75;", "N0011M99;", "N0012M67;", "N0013M02;", "N0014%;"}));
}

TEST_F(Program, AnEmptyJobGivesTheStartAndEndTextsOnly) {
    EXPECT_EQ(Build(), Lines(Around({})));
    d.Process_Start_Write_at_nc = false;
    d.Process_End_Write_at_nc = false;
    // With both texts off and no steps nothing is left to write, yet Build still expects the
    // conversion to succeed: an empty job is not a failure.
    EXPECT_EQ(Build(), "");
}

TEST_F(Program, TheBeamGoesOnBeforeEveryKindOfCut) {
    // Three forms of cut, each parted from the next by a move so that the beam has to be switched
    // on again. The full circle from (20, 20) about (20, 25) needs only its centre offset, J = 25
    // - 20 = 5, because it ends where it starts.
    Job({Step(Op_Straight_Cut, {0, 0}, {5, 0}, {{-1, -1, 1}}), Step(Op_Straight_Move, {5, 0}, {10, 10}),
         Circle_Step(Op_Circle_Cut, {10, 10}, {10, 10}, 2, {{0, 0, -1}}), Step(Op_Straight_Move, {10, 10}, {20, 20}),
         Circle_Step(Op_Circle, {20, 20}, {20, 25}, 5, {{1, 0, 0}})});
    // The exact stop in front is skipped when the first word is judged.
    EXPECT_EQ(Build(), Lines(Around({"G22L9100", "G09G01X5.Y0.;", "G22L9101", "G00X10.Y10.;", "G22L9100",
                                     "G13I2.H1;", "G22L9101", "G00X20.Y20.;", "G22L9100", "G02J5.;", "G22L9101"})));
}

TEST_F(Program, ABeamCodeGoesIntoABlockWhoseFirstWordNeedsNone) {
    Job({Typed_Figure("M08G01X5.", Op_Straight_Cut, {0, 0}, {5, 0}),
         Typed_Figure("M09 g00 x0 y0;", Op_Straight_Move, {5, 0}, {0, 0}), Typed_Code("M10")});
    // The beam code goes in after the leading M word, directly before the G word that needs it.
    // The second block also shows the clean-up of typed text: blanks go, letters become capitals,
    // and the typed semicolon is not kept once a beam code is inside. M10 needs no beam code and
    // gains a semicolon.
    EXPECT_EQ(Build(), Lines(Around({"M08G22L9100G01X5.", "M09G22L9101G00X0Y0", "M10;"})));
}

// A typed beam code is followed, and written as the builder writes its own
// beam lines, so that a beam line read back is written again as it was.
TEST_F(Program, BeamCodesTypedInTheJobAreFollowed) {
    Job({Typed_Code("G22L9100"), Step(Op_Straight_Cut, {0, 0}, {5, 0}), Typed_Code("G22L9101"),
         Step(Op_Straight_Move, {5, 0}, {0, 0}), Typed_Code("G22L9100;")});
    // Since the typed codes already switch the beam, no second beam line appears before the cut or
    // the move. The last typed code keeps its own semicolon and leaves the beam on, so the end of
    // the job adds G22L9101.
    EXPECT_EQ(Build(), Lines(Around({"G22L9100", "G01X5.Y0.;", "G22L9101", "G00X0.Y0.;", "G22L9100;", "G22L9101"})));
}

TEST_F(Program, ReferenceLinesAreNumberedByTheirSettings) {
    d.WriteSequenceNo = true;
    d.Process_Start_Write_at_nc = false;
    d.Process_End_Write_at_nc = false;
    Job({Reference_Text("CUT A"), Reference_Text("/G00X1.Y1."), Typed_Code("M66")});
    // Only numbered lines advance the counter: the comment takes none, so the block-delete line
    // after it is still N0001.
    EXPECT_EQ(Build(), Lines({"(CUT A);", "N0001/G00X1.Y1.;", "N0002M66;"}));
    d.AddSequenceNoToReferenceBlock = true;
    d.AddSequenceNoToBlockDelete = false;
    // With both settings reversed the comment takes N0001, the block-delete line is passed over,
    // and M66 remains N0002.
    EXPECT_EQ(Build(), Lines({"N0001(CUT A);", "/G00X1.Y1.;", "N0002M66;"}));
}

TEST_F(Program, AJobEndingWithACutTurnsTheBeamOffBeforeTheEndText) {
    Job({Step(Op_Straight_Cut, {0, 0}, {5, 5}, Empty_Option, 100)});
    // No later step asks for the beam to go off here, so the closing G22L9101 comes from the end
    // of the job and must stand before M75.
    EXPECT_EQ(Build(), Lines(Around({"G22L9100", "G01X5.Y5.F100;", "G22L9101"})));
}

TEST_F(Program, PlasticBeamCodes) {
    env.Parent.Checked[Menu_Item::Process_Metal] = false;
    // The beam codes are held in the Definition, so they are set again after the menu item changes
    // and before the program is built.
    Set_NCCode_of_BeamONOFF(d, env.S);
    Job({Step(Op_Straight_Cut, {0, 0}, {5, 5})});
    EXPECT_EQ(Build(), Lines(Around({"G22L9105", "G01X5.Y5.;", "G22L9106"})));
}

TEST_F(Program, SequenceNumbersGrowPastTheirPlaces) {
    d.WriteSequenceNo = true;
    d.SequenceNoPlace = 2;
    d.Process_End_Write_at_nc = false;
    d.Process_Start = "M66;";
    std::vector<Laser_Data_Type> steps(99, Typed_Code("M08"));
    // Filled by hand because Job takes a braced list only. One start line and 99 steps make 100
    // numbered lines: step k gets number k + 1, so the tenth step is N11.
    for (std::size_t i = 0; i < steps.size(); ++i) d.Laser_Data[i + 1] = steps[i];
    d.Laser_Data_Counter = 99;
    const std::string text = Build();
    EXPECT_EQ(text.substr(0, 12), "N01M66;\r\nN02");
    EXPECT_NE(text.find("\r\nN11M08;\r\n"), std::string::npos);
    // Two places are a minimum width, not a limit: 100 is written in full. It is the last line, so
    // no line break is looked for after it.
    EXPECT_NE(text.find("\r\nN100M08;"), std::string::npos);
}

TEST_F(Program, StartTextLinesLoseTheirBlanksAndAnEmptyFirstLineDisappears) {
    // The text begins with a line break, which makes its first line empty; the blanks and the tab
    // inside the other lines must go as well.
    d.Process_Start = "\r\n M 66 ;\r\n\tG90;";
    d.Process_End = "M02 ;";
    EXPECT_EQ(Build(), Lines({"M66;", "G90;", "M02;"}));
    // Numbered, the empty line keeps its number.
    d.WriteSequenceNo = true;
    EXPECT_EQ(Build(), Lines({"N0001", "N0002M66;", "N0003G90;", "N0004M02;"}));
}

TEST_F(Program, TheStartTextSetsTheModalStateOfTheFirstStep) {
    d.Process_Start = "G91;\r\nG92X1.Y1.;";
    Job({Step(Op_Straight_Cut, {10, 10}, {12.5f, 10})});
    // G91 in the start text makes the cut an increment: 12.5 - 10 = 2.5 along X and 0 along Y. The
    // origin set by G92 does not enter into a difference of two points.
    EXPECT_EQ(Build(), Lines({"G91;", "G92X1.Y1.;", "G22L9100", "G01X2.5Y0.;", "G22L9101", "M75;", "M99;", "M67;",
                              "M02;", "%;"}));
}

// A program the job's own call names, written before the program that runs,
// is written as it stands, and the program that runs starts from the modes,
// the origin and the beam as they were before it. The call leaves the beam
// as the body does, on: the end that moves nothing after it gets no code.
// The stored blocks are regenerated alike.
TEST_F(Program, AProgramACallNamesBeforeTheOneThatRunsLeavesItsModesToItself) {
    d.Process_Start_Write_at_nc = false;
    d.Process_End_Write_at_nc = false;
    // The called program leaves G91, a shifted origin and the beam on. If these reached the
    // program that runs, its first move would not be written as the absolute X50.Y50., and its cut
    // would lack a beam-on line.
    Job({Typed_Code("O9001"), Typed_Code("G91G92X5.Y5.;"), Typed_Code("G22L9100"), Typed_Code("G01X10.;"),
         Typed_Code("M99;"), Typed_Code("O0001"), Step(Op_Straight_Move, {0, 0}, {50, 50}),
         Step(Op_Straight_Cut, {50, 50}, {60, 50}, Empty_Option, 500), Step(Op_Straight_Move, {60, 50}, {0, 0}),
         Typed_Code("M98P9001;"), Typed_Code("M30;")});
    EXPECT_EQ(Build(), Lines({"O9001;", "G91G92X5.Y5.;", "G22L9100", "G01X10.;", "M99;", "O0001;", "G00X50.Y50.;",
                              "G22L9100", "G01X60.Y50.F500;", "G22L9101", "G00X0.Y0.;", "M98P9001;", "M30;"}));
    Regenerate_NC_Blocks(d, env.S);
    // Step 8 is the cut from (50, 50) to (60, 50). Under the called program's G91 it would have
    // been the increment X10.Y0., so X60.Y50. shows that regeneration keeps the modes apart too.
    EXPECT_EQ(d.Laser_Data[8].CodeDirectStrings, "G01X60.Y50.F500;");
}

TEST_F(Program, AFailureKeepsTheLinesBeforeItWithoutTheEndText) {
    Job({Step(Op_Straight_Move, {0, 0}, {1, 1}), Step(Op_Straight_Cut, {1, 1}, {2, 2}),
         Step(Op_Straight_Cut, {2, 2}, {3, 3}), Step(Op_Straight_Move, {3, 3}, {4, 4}), Step(Op_Long_Hole, {}, {}),
         Step(Op_Straight_Move, {4, 4}, {5, 5})});
    // The expected message is registered before the build that shows it.
    env.Expect_Programming_Error();
    NC_Program program = Build_NC_Program(d, env.S);
    EXPECT_FALSE(program.Converted);
    // The failed step is counted from 1, as in the step table: the long hole is the fifth step.
    // The sixth is never written, although it could be converted.
    EXPECT_EQ(program.Failed_Step, 5);
    EXPECT_EQ(program.Text, Lines({"M66;", "G90;", "F500;", "G92X0.Y0.Z0.;", "G00X1.Y1.;", "G22L9100",
                                   "G01X2.Y2.;", "G01X3.Y3.;", "G22L9101", "G00X4.Y4.;"}));
}

TEST_F(Program, AFailureWithTheBeamOnEndsWithBeamOff) {
    Job({Step(Op_Straight_Cut, {0, 0}, {1, 1}), Step(Op_Long_Hole, {}, {})});
    env.Expect_Programming_Error();
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの形式");
    std::string text;
    // The call reports failure but still hands over the text made so far, closed with a beam-off
    // line because the cut before the failing step had left the beam on.
    EXPECT_FALSE(Make_NC_Data_Text(d, env.S, text));
    EXPECT_EQ(text, Lines({"M66;", "G90;", "F500;", "G92X0.Y0.Z0.;", "G22L9100", "G01X1.Y1.;", "G22L9101"}));
    // The message counts steps from 1 as well, so the long hole is named as the second one.
    EXPECT_NE(env.Messages.Shown.back().Text.find("(編集中のﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ) 2個目のﾃﾞｰﾀ"), std::string::npos);
}

TEST_F(Program, TheJobsStoredStateIsNotChanged) {
    Job({Step(Op_Straight_Cut, {0, 0}, {1, 1})});
    // A full copy taken before the call, to compare against afterwards. The build has to follow
    // modes and beam as it goes, and none of that may remain in the compared fields.
    const auto before = std::make_unique<Definition>(d);
    std::string text;
    EXPECT_TRUE(Make_NC_Data_Text(d, env.S, text));
    EXPECT_TRUE(before->Laser_Data == d.Laser_Data);
    EXPECT_EQ(before->Agroup_Gcode, d.Agroup_Gcode);
    EXPECT_EQ(before->BeamON_NC_Code, d.BeamON_NC_Code);
}

// A job read from a program holds the program's own leading lines: the
// start text is written after its tape mark and its number, where a control
// reads it, and after the programs its calls name that stand before the
// program that runs. A number sharing its line with a block, or a job that
// begins otherwise, leaves the start text first.
struct Head_Case {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<std::string> job;     // typed steps, before a drawn move to (10, 10)
    std::vector<std::string> before;  // the lines written before the start text
    std::vector<std::string> after;   // and after it, before the move's
};

// Found by GoogleTest through the parameter's namespace; without it a failing case would be shown
// as raw bytes.
void PrintTo(const Head_Case& c, std::ostream* os) { *os << c.name; }

// Uses WithParamInterface because Program already derives from Test; TestWithParam would bring in
// a second Test base.
class Start_Text_Place : public Program, public ::testing::WithParamInterface<Head_Case> {};

TEST_P(Start_Text_Place, FollowsTheJobsTapeMarkAndProgramNumber) {
    auto add = [this](Laser_Data_Type step) {
        // Appends after the last step: the counter grows first, so the first step lands in slot 1.
        d.Laser_Data[static_cast<std::size_t>(++d.Laser_Data_Counter)] = std::move(step);
    };
    for (const std::string& line : GetParam().job) add(Typed_Code(line));
    add(Step(Op_Straight_Move, {0, 0}, {10, 10}));
    std::vector<std::string> expected = GetParam().before;
    expected.insert(expected.end(), Start_Lines.begin(), Start_Lines.end());
    expected.insert(expected.end(), GetParam().after.begin(), GetParam().after.end());
    expected.push_back("G00X10.Y10.;");
    expected.insert(expected.end(), End_Lines.begin(), End_Lines.end());
    EXPECT_EQ(Build(), Lines(expected));
    // Without the start text the job is written as it stands.
    d.Process_Start_Write_at_nc = false;
    // The same lines with the start text taken out, so the before and after parts meet directly.
    // This shows that the start text is only inserted and moves none of the job's own lines.
    std::vector<std::string> job = GetParam().before;
    job.insert(job.end(), GetParam().after.begin(), GetParam().after.end());
    job.push_back("G00X10.Y10.;");
    job.insert(job.end(), End_Lines.begin(), End_Lines.end());
    EXPECT_EQ(Build(), Lines(job));
}

// A comment stays ahead of the start text only if a tape mark or program number follows it: with
// %, (PART 1), O0001 the start text comes after O0001, but with %, (PART 1), G90 it comes straight
// after the %. Where M98P9001 calls the first program, the start text waits for O0001.
INSTANTIATE_TEST_SUITE_P(
    Jobs, Start_Text_Place,
    ::testing::Values(
        Head_Case{"tape_mark_and_number",
                  {"%", "O0001(MAIN)", "G90G92X0.Y0."},
                  {"%;", "O0001(MAIN);"},
                  {"G90G92X0.Y0.;"}},
        Head_Case{"number_alone", {"O0001", "G90"}, {"O0001;"}, {"G90;"}},
        Head_Case{"comment_before_the_number",
                  {"%", "(PART 1)", "O0001", "G90"},
                  {"%;", "(PART 1);", "O0001;"},
                  {"G90;"}},
        Head_Case{"comment_with_no_number_after_it", {"%", "(PART 1)", "G90"}, {"%;"}, {"(PART 1);", "G90;"}},
        Head_Case{"comment_before_the_tape_mark",
                  {"(PART 12 SPCC T1.6)", "%", "O0001", "G90"},
                  {"(PART 12 SPCC T1.6);", "%;", "O0001;"},
                  {"G90;"}},
        Head_Case{"comments_before_a_tape_mark_alone", {"(PART 1)", "(T1.6)", "%", "G90"}, {"(PART 1);", "(T1.6);", "%;"},
                  {"G90;"}},
        Head_Case{"comment_before_no_tape_mark", {"(PART 1)", "G90", "%"}, {}, {"(PART 1);", "G90;", "%;"}},
        Head_Case{"number_written_with_a_colon", {":1000"}, {":1000;"}, {}},
        Head_Case{"tape_mark_alone", {"%", "G90"}, {"%;"}, {"G90;"}},
        Head_Case{"programs_the_calls_name_first",
                  {"%", "O9001(HOLE)", "G91G00X10.", "M99", "O0001(MAIN)", "G90M98P9001"},
                  {"%;", "O9001(HOLE);", "G91G00X10.;", "M99;", "O0001(MAIN);"},
                  {"G90M98P9001;"}},
        Head_Case{"number_sharing_its_line", {"O0001G90G92X0.Y0."}, {}, {"O0001G90G92X0.Y0.;"}},
        Head_Case{"tape_mark_after_a_block", {"G90", "%", "O0001"}, {}, {"G90;", "%;", "O0001;"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbered, the job's tape mark and number take no number: the start text
// counts from the first.
TEST_F(Program, TheStartTextAfterTheJobsNumberIsNumberedFromTheFirst) {
    d.WriteSequenceNo = true;
    d.Process_End_Write_at_nc = false;
    Job({Typed_Code("%"), Typed_Code("O0001(MAIN)"), Step(Op_Straight_Move, {0, 0}, {10, 10})});
    // The four start lines use up 1 to 4, so the job's first move is N0005.
    EXPECT_EQ(Build(), Lines({"%;", "O0001(MAIN);", "N0001M66;", "N0002G90;", "N0003F500;", "N0004G92X0.Y0.Z0.;",
                              "N0005G00X10.Y10.;"}));
}

// With numbering the counter gives no line a number a jump of the job names:
// where no block holds it, the jump finds none (a control stops with an
// alarm, as at the program read), never a line the jump did not name.
struct Jump_Number_Case {
    const char* name;
    const char* jump;
    long named;
};

void PrintTo(const Jump_Number_Case& c, std::ostream* os) { *os << c.name; }

class Numbered_Jump : public Program, public ::testing::WithParamInterface<Jump_Number_Case> {};

TEST_P(Numbered_Jump, TheCounterSkipsTheNumberAJumpNames) {
    d.WriteSequenceNo = true;
    // Moves and cuts alternate so that the beam changes at each step from the second on. Four
    // start lines, twelve steps and eleven beam lines make at least 27 lines before the jump, well
    // past 12, the highest number named in the cases.
    for (int16_t i = 1; i <= 12; ++i) {
        const float x = static_cast<float>(i);
        d.Laser_Data[static_cast<std::size_t>(i)] =
            i % 2 ? Step(Op_Straight_Move, {x - 1, 0}, {x, 0}) : Step(Op_Straight_Cut, {x - 1, 0}, {x, 0});
    }
    // The jump stands last, behind the lines that would have used its number, so the builder must
    // know the named number before it starts counting.
    d.Laser_Data[13] = Typed_Code(GetParam().jump);
    d.Laser_Data_Counter = 13;
    const std::vector<long> numbers = testing::Sequence_Numbers(testing::Program_Lines(Build()));
    // Every line numbered in turn, the named number passed over.
    std::vector<long> expected;
    // Rebuilds the count for as many lines as were found: with 10 named it runs 8, 9, 11, 12.
    for (long n = 1; expected.size() < numbers.size(); ++n)
        if (n != GetParam().named) expected.push_back(n);
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), GetParam().named), 0);
}

// The number is taken by value, so GOTO0012 reserves 12. GOTO2 would otherwise fall on G90, the
// second line of the start text, which shows that those lines skip named numbers too.
INSTANTIATE_TEST_SUITE_P(Jumps, Numbered_Jump,
                         ::testing::Values(Jump_Number_Case{"goto", "GOTO10", 10},
                                           Jump_Number_Case{"goto_with_leading_zeros", "IF[#1GT0]GOTO0012", 12},
                                           Jump_Number_Case{"return_to_a_number", "M99P5", 5},
                                           Jump_Number_Case{"call_of_a_block", "M97P3", 3},
                                           Jump_Number_Case{"goto_after_a_semicolon", "G04X1.;GOTO7", 7},
                                           Jump_Number_Case{"goto_a_line_of_the_start_text", "GOTO2", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Sequence_Case {
    const char* first;
    bool write, to_reference, to_delete;
    const char* number;
};

// The case's name in the test list.
void PrintTo(const Sequence_Case& c, std::ostream* os) {
    *os << testing::Spelled_Out(c.first) << (c.write ? " written" : "") << (c.to_reference ? " to reference" : "")
        << (c.to_delete ? " to delete" : "");
}

class Sequence_No_Table : public ::testing::TestWithParam<Sequence_Case> {};

TEST_P(Sequence_No_Table, NumbersByTheLinesFirstCharacter) {
    NC_Env env;
    env.d().WriteSequenceNo = GetParam().write;
    env.d().AddSequenceNoToReferenceBlock = GetParam().to_reference;
    env.d().AddSequenceNoToBlockDelete = GetParam().to_delete;
    // The counter holds the last number given, so the next line is 7.
    int counter = 6;
    const std::string number = Make_SequenceNo(env.d(), counter, GetParam().first);
    EXPECT_EQ(number, GetParam().number);
    // The counter moves only when a number is really made; a line without one must leave no gap.
    EXPECT_EQ(counter, number.empty() ? 6 : 7);
}

// A comment follows the reference setting and a block-delete line its own, but neither is numbered
// when numbering as a whole is off. Empty text counts as an ordinary line and gets a number even
// with both special settings off.
INSTANTIATE_TEST_SUITE_P(Lines, Sequence_No_Table,
                         ::testing::Values(Sequence_Case{"G", true, false, true, "N0007"},
                                           Sequence_Case{"G", false, true, true, ""},
                                           Sequence_Case{"(", true, false, true, ""},
                                           Sequence_Case{"(", true, true, true, "N0007"},
                                           Sequence_Case{"/", true, false, true, "N0007"},
                                           Sequence_Case{"/", true, true, false, ""},
                                           Sequence_Case{"/", false, true, true, ""},
                                           Sequence_Case{"", true, false, false, "N0007"}),
    marvok::testing::Case_Names());

}  // namespace
}  // namespace marvok
