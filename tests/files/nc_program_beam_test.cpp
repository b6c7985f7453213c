// A laser cuts where its beam is on. Programs read as a new job and saved
// are cut again by the tests' own machine with the beam codes as the beam,
// under both readings of ';' and following each jump once: every drawn cut
// is made lit, and nothing else is (no rapid, return or jump, no motion the
// reader leaves undrawn, no feed the program made with its beam off). A
// program that switches its own beam is drawn where it cuts. Saved again,
// each is written the same.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_program_builder.h"
#include "engine/nc_test_env.h"
#include "files/nc_program_reader.h"
#include "support/cut_check.h"
#include "support/job_generator.h"
#include "support/program_lines.h"

namespace marvok {
namespace {

using testing::Check_Cuts;
using testing::Check_Dark_Motions_Kept;
using testing::Semicolon_Reading;

constexpr Semicolon_Reading Both_Readings[] = {Semicolon_Reading::Ends_Block, Semicolon_Reading::Begins_Comment};

std::string Program_Text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The beam codes a program is written with.
enum class Codes { Subprogram_Calls, M_Words };

void Use_Codes(Definition& d, Services& s, Codes codes) {
    if (codes == Codes::M_Words) {
        d.MetalBeamON = "M103";
        d.MetalBeamOFF = "M104";
        d.UseGCordAndSubProgramNoWithBeamOnOff = false;
    }
    Set_NCCode_of_BeamONOFF(d, s);
}

struct Beam_Program {
    const char* name;
    std::vector<std::string> lines;
    // The program switches its own beam: where it cuts is what must be
    // drawn.
    bool own_beam = false;
    Codes codes = Codes::Subprogram_Calls;
    // The steps that must be drawn as cuts, from the first.
    std::vector<int16_t> cuts = {};
};

void PrintTo(const Beam_Program& c, std::ostream* out) { *out << c.name; }

class Program_Beam : public ::testing::TestWithParam<Beam_Program> {
protected:
    testing::NC_Env env_;
    Definition& d() { return env_.d(); }

    std::string Write_Job(const std::vector<Laser_Data_Type>& steps) { return env_.Save_Job(steps); }
};

TEST_P(Program_Beam, IsCutWhereItIsDrawnAndSavedTheSame) {
    const Beam_Program& c = GetParam();
    Use_Codes(d(), env_.S, c.codes);
    const std::string read_text = Program_Text(c.lines);
    const NC_File_Read_Result read = Read_NC_Program_Bytes(d(), env_.S, read_text);
    ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
    const std::string saved = Write_Job(read.Records);
    SCOPED_TRACE(saved);

    std::vector<int16_t> cuts;
    for (const testing::Drawn_Cut& cut : testing::Drawn_Cuts(d())) cuts.push_back(cut.Step);
    if (!c.cuts.empty()) {
        EXPECT_EQ(cuts, c.cuts);
    }
    for (const Semicolon_Reading reading : Both_Readings) {
        SCOPED_TRACE(reading == Semicolon_Reading::Ends_Block ? "';' ends the block" : "';' begins a comment");
        EXPECT_EQ(Check_Cuts(d(), saved, reading, true), std::vector<std::string>{});
        if (!c.own_beam) continue;
        EXPECT_EQ(Check_Cuts(d(), read_text, reading, true), std::vector<std::string>{});
        EXPECT_EQ(Check_Dark_Motions_Kept(d(), read_text, saved, reading, true), std::vector<std::string>{});
    }

    const NC_File_Read_Result again = Read_NC_Program_Bytes(d(), env_.S, saved);
    ASSERT_TRUE(again.Ok()) << "line " << again.Line << ": " << again.Block;
    ASSERT_EQ(again.Records.size(), read.Records.size());
    for (std::size_t k = 0; k < read.Records.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k + 1) + ": " + read.Records[k].CodeDirectStrings);
        EXPECT_EQ(again.Records[k].Operation, read.Records[k].Operation);
        EXPECT_EQ(again.Records[k].CodeDirectInput, read.Records[k].CodeDirectInput);
    }
    EXPECT_EQ(Write_Job(again.Records), saved);
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Program_Beam,
    ::testing::Values(
        // Words after the ";" the reader cannot follow end nothing: the
        // rapids after them are made dark.
        Beam_Program{"unfollowable_mode_after_a_semicolon",
                     {"G90G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F500;", "G91G01X10.Y0.;G90", "G00X50.Y50.;",
                      "G01X60.Y50.;", "G00X0.Y0.;", "M30;"}},
        Beam_Program{"incremental_mode_after_a_semicolon",
                     {"G90G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F500;", "G01X30.Y10.;G91", "G00X50.Y50.;",
                      "G01X60.Y50.;", "G00X0.Y0.;", "M30;"}},
        // A block that moves and jumps is undrawn and dark; the block a jump
        // lands on carries its own beam.
        Beam_Program{"move_and_goto",
                     {"G90G92X0.Y0.;", "N10G00X10.Y10.;", "G01X20.Y10.F500;", "G01X30.Y10.GOTO10;", "G00X50.Y50.;"}},
        Beam_Program{"move_and_return_by_number",
                     {"G90G92X0.Y0.;", "N10G00X10.Y10.;", "G01X20.Y10.F500;", "G01X30.Y10.M99P10;", "G00X50.Y50.;"}},
        Beam_Program{"goto_after_a_semicolon",
                     {"G90G92X0.Y0.;", "N10G00X10.Y10.;", "G01X20.Y10.F500;", "G01X30.Y10.;GOTO10", "G00X50.Y50.;"}},
        Beam_Program{"return_by_number_after_a_semicolon",
                     {"G90G92X0.Y0.;", "N10G00X10.Y10.;", "G01X20.Y10.F500;", "G01X30.Y10.;M99P10", "G00X50.Y50.;",
                      "G01X60.Y50.;"}},
        Beam_Program{"cut_landed_on_under_the_default_motion",
                     {"N240X90.9Y46.1;", "G00X0.Y0.;", "GOTO240;"}, false, Codes::Subprogram_Calls, {1}},
        // An end that stands only after the ";": a control that reads on
        // makes the later moves dark.
        Beam_Program{"end_after_a_semicolon",
                     {"G90G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F500;", "G01X30.Y10.;M30", "G00X50.Y50.;",
                      "G01X60.Y50.;", "G00X0.Y0.;"}},
        Beam_Program{"tape_end_after_a_semicolon",
                     {"G90G92X0.Y0.;", "G00X10.Y10.;", "G01X30.Y10.F500;%", "G00X50.Y50.;", "G01X60.Y50.;"}},
        Beam_Program{"program_number_after_a_semicolon",
                     {"G90G92X0.Y0.;", "G00X10.Y10.;", "G01X30.Y10.F500;O1000", "G91G01X5.Y0.;", "M99;"}},
        // Returns to the reference point after a cut.
        Beam_Program{"return_naming_both_axes",
                     {"G90G92X0.Y0.;", "G00X10.Y10.;", "G01X60.Y50.F500;", "G28X0.Y0.;", "G00X10.Y10.;",
                      "G01X20.Y10.;"}},
        Beam_Program{"incremental_return",
                     {"G90G92X0.Y0.;", "G00X10.Y10.;", "G01X60.Y50.F500;", "G91G28X0.Y0.;", "G90G00X10.Y10.;",
                      "G01X20.Y10.;"}},
        Beam_Program{"bare_returns",
                     {"G90G92X0.Y0.;", "G00X10.Y10.;", "G01X60.Y50.F500;", "G28;", "G00X10.Y10.;", "G01X20.Y10.;",
                      "G30;", "M30;"}},
        Beam_Program{"return_naming_one_axis",
                     {"G90G92X0.Y0.;", "G00X10.Y10.;", "G01X60.Y50.F500;", "G28X60.;", "G00X10.Y10.;",
                      "G01X20.Y10.;"}},
        // Feeds the program makes with its beam off cut nothing: a
        // micro-joint, and under M words for the beam a dry arc and a slow
        // travel between holes.
        Beam_Program{"micro_joint",
                     {"G00X10.Y10.;", "G22L9100;", "G01X30.Y10.F1000;", "G22L9101;", "G01X31.Y10.;", "G22L9100;",
                      "G01X50.Y10.;", "G22L9101;", "G00X0.Y0.;", "M30;"},
                     true, Codes::Subprogram_Calls, {2, 4}},
        Beam_Program{"micro_joint_by_m_words",
                     {"G00X10.Y10.;", "M103;", "G01X30.Y10.F1000;", "M104;", "G01X31.Y10.;", "M103;", "G01X50.Y10.;",
                      "M104;", "G00X0.Y0.;", "M30;"},
                     true, Codes::M_Words},
        Beam_Program{"dry_arc_and_slow_travel_between_holes",
                     {"G90G92X0.Y0.;", "G00X10.Y10.;", "M103;", "G02X20.Y10.R5.F1000;", "M104;", "G02X30.Y10.R5.;",
                      "G01X40.Y10.F3000;", "M103;", "G01X40.Y20.F1000;", "M104;", "G00X0.Y0.;", "M30;"},
                     true, Codes::M_Words},
        // Codes written otherwise than the settings hold them are read by
        // their words' values, as a control reads them: M0103 turns the
        // beam on, M 104 off; G022 L09100 is G22 L9100.
        Beam_Program{"beam_codes_written_otherwise",
                     {"G90G92X0.Y0.;", "G00X10.Y10.;", "M0103;", "G01X30.Y10.F1000;", "M 104;", "G01X31.Y10.;",
                      "m103;", "G01X50.Y10.;", "M104;", "G00X0.Y0.;", "M30;"},
                     true, Codes::M_Words},
        Beam_Program{"beam_calls_written_otherwise",
                     {"G90G92X0.Y0.;", "G00X10.Y10.;", "G022L09100;", "G01X30.Y10.F1000;", "G22 L9101;",
                      "G01X31.Y10.;", "g22l9100", "G01X50.Y10.;", "G22L09101;", "G00X0.Y0.;", "M30;"},
                     true},
        Beam_Program{"beam_off_feed_at_the_start",
                     {"G22L9101;", "G01X31.Y10.F1000;", "G22L9100;", "G01X50.Y10.;", "G22L9101;", "G00X0.Y0.;"},
                     true},
        // A beam code after the ";" leaves the beam unknown: the next cut is
        // lit anew.
        Beam_Program{"beam_off_after_a_semicolon",
                     {"G90G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F500;G22L9101", "G01X30.Y10.;", "G00X0.Y0.;"}},
        // Words after the ";" that move the tool would move it with the beam
        // the block left: the line is undrawn and dark.
        Beam_Program{"rapid_after_a_semicolon",
                     {"G90G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F500;", "G01X30.Y10.;G00X0.Y0.", "G00X50.Y50.;",
                      "G01X60.Y50.;"}},
        // A call is made dark, and the beam after it is lit anew.
        Beam_Program{"call_between_cuts",
                     {"G90G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F500;", "M98P100;", "G00X30.Y30.;",
                      "G01X40.Y30.;", "M30;", "O100;", "G91G01X5.Y0.;", "G90;", "M99;"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The start text holds the program's own number after a line that runs: it
// ends nothing, and every cut of the job is lit.
TEST(Program_Beam_Start_Text, AProgramNumberInTheStartTextEndsNothing) {
    testing::NC_Env env;
    Definition& d = env.d();
    testing::Prepare_Code_Tables(d);
    testing::Generate_Job(d, env.S, 300, 7);
    d.Process_Start_Write_at_nc = true;
    d.Process_End_Write_at_nc = true;
    const std::string built_in = Build_NC_Program(d, env.S).Text;
    d.Process_Start = "M66;\r\nO0001(PART);\r\nG90;\r\nF500;\r\nG92X0.Y0.Z0.;";
    const NC_Program numbered = Build_NC_Program(d, env.S);
    ASSERT_TRUE(numbered.Converted);
    // The same program after the start text's own lines.
    const std::vector<std::string> a = testing::Program_Lines(built_in);
    const std::vector<std::string> b = testing::Program_Lines(numbered.Text);
    ASSERT_EQ(b.size(), a.size() + 1);
    EXPECT_EQ(b[1], "O0001(PART);");
    EXPECT_TRUE(std::equal(a.begin() + 1, a.end(), b.begin() + 2));
    // A control finds the program by its number: it runs from there.
    const std::string from_number = numbered.Text.substr(numbered.Text.find("O0001"));
    for (const Semicolon_Reading reading : Both_Readings)
        EXPECT_EQ(Check_Cuts(d, from_number, reading, true), std::vector<std::string>{});
}

// Every program the editor builds from its own jobs, typed code among the
// steps, cuts what the job draws.
TEST(Program_Beam_Generated, EveryJobCutsWhereItIsDrawn) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        testing::NC_Env env;
        Definition& d = env.d();
        testing::Prepare_Code_Tables(d);
        testing::Generate_Job(d, env.S, 300, seed);
        d.WriteSequenceNo = seed % 2 == 0;
        const NC_Program program = Build_NC_Program(d, env.S);
        ASSERT_TRUE(program.Converted);
        for (const Semicolon_Reading reading : Both_Readings)
            EXPECT_EQ(Check_Cuts(d, program.Text, reading, true), std::vector<std::string>{}) << "seed " << seed;
    }
}

}  // namespace
}  // namespace marvok
