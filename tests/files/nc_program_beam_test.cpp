// A laser cuts where its beam is on. Programs read as a new job and saved
// are cut again by the tests' own machine with the beam codes as the beam,
// under both readings of ';' and following each jump once. Where the job
// draws, the drawing is the truth: every drawn cut is made lit, and no
// rapid, return or jump is. Where it does not draw, the program read is:
// a motion it made lit stays lit, one it made dark stays dark. A program
// that switches its own beam is drawn where it cuts. Saved again, each is
// written the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "engine/nc/nc_job_view.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_program_builder.h"
#include "engine/nc/nc_tool_course.h"
#include "engine/nc_test_env.h"
#include "files/nc_program_reader.h"
#include "support/beam_code_tables.h"
#include "support/cut_check.h"
#include "support/job_generator.h"
#include "support/program_lines.h"

namespace marvok {
namespace {

using testing::With_Codes;

using testing::Program_Text;

using testing::Check_Cuts;
using testing::Check_Two_Truths;
using testing::Semicolon_Reading;

constexpr Semicolon_Reading Both_Readings[] = {Semicolon_Reading::Ends_Block, Semicolon_Reading::Begins_Comment};

using Codes = testing::Beam_Codes;

void Use_Codes(Definition& d, Services& s, Codes codes) { testing::Use_Beam_Codes(d, s, codes); }

const char* Codes_Name(Codes codes) { return testing::Beam_Codes_Name(codes); }

// A program read as a new job, saved, cut again under both readings of ';'
// with each jump taken once and held against both truths, then read and
// saved again the same. The saved text.
std::string Read_Save_And_Check(testing::NC_Env& env, const std::string& read_text) {
    Definition& d = env.d();
    const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, read_text);
    EXPECT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
    if (!read.Ok()) return {};
    const std::string saved = env.Save_Job(read.Records);
    SCOPED_TRACE(saved);
    for (const Semicolon_Reading reading : Both_Readings) {
        SCOPED_TRACE(reading == Semicolon_Reading::Ends_Block ? "';' ends the block" : "';' begins a comment");
        EXPECT_EQ(Check_Two_Truths(d, read_text, saved, reading, true), std::vector<std::string>{});
    }
    const NC_File_Read_Result again = Read_NC_Program_Bytes(d, env.S, saved);
    EXPECT_TRUE(again.Ok()) << "line " << again.Line << ": " << again.Block;
    EXPECT_EQ(again.Records.size(), read.Records.size());
    for (std::size_t k = 0; k < std::min(again.Records.size(), read.Records.size()); ++k) {
        SCOPED_TRACE("step " + std::to_string(k + 1) + ": " + read.Records[k].CodeDirectStrings);
        EXPECT_EQ(again.Records[k].Operation, read.Records[k].Operation);
        EXPECT_EQ(again.Records[k].CodeDirectInput, read.Records[k].CodeDirectInput);
    }
    EXPECT_EQ(env.Save_Job(again.Records), saved);
    EXPECT_TRUE(env.Messages.Shown.empty());
    return saved;
}

struct Beam_Program {
    const char* name;
    std::vector<std::string> lines;
    // The program switches its own beam: where it cuts is what must be
    // drawn.
    bool own_beam = false;
    Codes codes = Codes::Subprogram_Calls;
    // The steps that must be drawn as cuts, from the first; or that none
    // may be.
    std::vector<int16_t> cuts = {};
    bool no_cuts = false;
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
    if (!c.cuts.empty() || c.no_cuts) {
        EXPECT_EQ(cuts, c.cuts);
    }
    for (const Semicolon_Reading reading : Both_Readings) {
        SCOPED_TRACE(reading == Semicolon_Reading::Ends_Block ? "';' ends the block" : "';' begins a comment");
        EXPECT_EQ(Check_Two_Truths(d(), read_text, saved, reading, true), std::vector<std::string>{});
        // A program that switches its own beam is drawn where it cuts.
        if (c.own_beam) {
            EXPECT_EQ(Check_Cuts(d(), read_text, reading, true), std::vector<std::string>{});
        }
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
        // A block that names no motion word of its own, which the run
        // comes to under the default feed and a jump under a rapid: a cut
        // on one path, a rapid on the other, drawn as neither.
        Beam_Program{"block_landed_on_under_another_motion",
                     {"N240X90.9Y46.1;", "G00X0.Y0.;", "GOTO240;"}, false, Codes::Subprogram_Calls, {}, true},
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
        // M88 turns the beam off once its block is made: the feed after it
        // is a joint left uncut, drawn as a move, until the next beam-on.
        Beam_Program{"beam_off_after_the_block",
                     {"G90;", "G92X0.Y0.;", "G00X10.Y35.;", "G22L9100;", "G01X20.Y35.F2500;", "Y50.;", "X44.M88;",
                      "G01X46.;", "G22L9100;", "X70.;", "G22L9101;", "G00X0.Y0.;", "M30;"},
                     true, Codes::Subprogram_Calls, {4, 5, 6, 8}},
        Beam_Program{"beam_off_after_the_block_by_m_words",
                     {"G90;", "G92X0.Y0.;", "G00X10.Y35.;", "M103;", "G01X20.Y35.F2500;", "Y50.;", "X44.M88;",
                      "G01X46.;", "M103;", "X70.;", "M104;", "G00X0.Y0.;", "M30;"},
                     true, Codes::M_Words, {4, 5, 6, 8}},
        Beam_Program{"beam_off_feed_at_the_start",
                     {"G22L9101;", "G01X31.Y10.F1000;", "G22L9100;", "G01X50.Y10.;", "G22L9101;", "G00X0.Y0.;"},
                     true},
        // A beam code after the ";" leaves the beam unknown: the next feed,
        // which the two readings of ';' make otherwise, is kept as read,
        // with no beam code put before it.
        Beam_Program{"beam_off_after_a_semicolon",
                     {"G90G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F500;G22L9101", "G01X30.Y10.;", "G00X0.Y0.;"}},
        // Words after the ";" that move the tool would move it with the beam
        // the block left: the line is undrawn and dark.
        Beam_Program{"rapid_after_a_semicolon",
                     {"G90G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F500;", "G01X30.Y10.;G00X0.Y0.", "G00X50.Y50.;",
                      "G01X60.Y50.;"}},
        // An R on a straight or rapid block is a corner to the next block
        // that one control rounds and another refuses: the block is not
        // drawn, and nothing after it is until a block names X and Y again.
        Beam_Program{"corner_word_on_a_straight_block",
                     {"G90", "G00X0Y0", "G01X90F300", "G01Y100R10", "X0", "Y0", "G00X0Y0", "G01X10Y10", "M30"},
                     false, Codes::Subprogram_Calls, {3, 8}},
        Beam_Program{"corner_word_on_a_rapid_near_the_largest_work_size",
                     {"G90;", "G92X0.Y0.;", "G00X1990.Y1990.;", "G01X1999.9999Y1990.F300;",
                      "G00X1999.9999Y1999.9999R5.;", "G01X1995.;", "G00X1990.Y1990.;", "G01X1999.Y1999.;", "M30;"},
                     false, Codes::Subprogram_Calls, {4, 8}},
        // A call keeps the beam the cut before it left: the body's feed is
        // made as the program made it.
        Beam_Program{"call_between_cuts",
                     {"G90G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F500;", "M98P100;", "G00X30.Y30.;",
                      "G01X40.Y30.;", "M30;", "O100;", "G91G01X5.Y0.;", "G90;", "M99;"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A corner word on a straight block: the block stays typed code with no
// path, kept as written, and the word is the one named for the tool lost.
// Nothing after it is drawn, an increment and an absolute X alone included,
// until a block names X and Y again: that block still has no path (the
// tool's start is not known), and the one after it is drawn from its end.
struct Corner_Word {
    const char* name;
    const char* block;
    const char* lost_by;
};

void PrintTo(const Corner_Word& c, std::ostream* out) { *out << c.name; }

class Corner_Word_On_A_Straight_Block : public ::testing::TestWithParam<Corner_Word> {};

TEST_P(Corner_Word_On_A_Straight_Block, LeavesTheToolUnknownUntilXAndYAreNamed) {
    const Corner_Word& c = GetParam();
    testing::NC_Env env;
    Definition& d = env.d();
    const std::vector<std::string> lines = {"G90;", "G00X0.Y0.;", "G01X90.F300;", c.block, "X0.;",
                                            "Y0.;", "G91G01X5.Y5.;", "G90G00X0.Y0.;", "G01X10.Y10.;", "M30;"};
    const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, Program_Text(lines));
    ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
    ASSERT_EQ(read.Records.size(), lines.size());
    EXPECT_EQ(read.Records[2].Operation, Op_Straight_Cut);
    EXPECT_EQ(read.Records[3].CodeDirectStrings, c.block);
    for (std::size_t k = 3; k <= 7; ++k) {
        SCOPED_TRACE(lines[k]);
        const Laser_Data_Type& step = read.Records[k];
        EXPECT_TRUE(step.CodeDirectInput);
        EXPECT_EQ(step.Operation, Op_Code_Direct);
        EXPECT_EQ(step.Start_mm, step.End_mm);
    }
    EXPECT_EQ(read.Records[7].End_mm, (Coordinates_Type{0.0f, 0.0f}));
    const Laser_Data_Type& after = read.Records[8];
    EXPECT_FALSE(after.CodeDirectInput);
    EXPECT_EQ(after.Operation, Op_Straight_Cut);
    EXPECT_EQ(after.Start_mm, (Coordinates_Type{0.0f, 0.0f}));
    EXPECT_EQ(after.End_mm, (Coordinates_Type{10.0f, 10.0f}));

    for (std::size_t k = 0; k < read.Records.size(); ++k) d.Laser_Data[k + 1] = read.Records[k];
    d.Laser_Data_Counter = static_cast<int16_t>(read.Records.size());
    const Job_View view(d);
    Tool_Course course(d, env.S, view);
    course.Follow_To(4);
    EXPECT_FALSE(course.Knowledge().Known);
    EXPECT_EQ(course.Knowledge().Lost_At, 4);
    EXPECT_EQ(course.Knowledge().Lost_By, c.lost_by);
    course.Follow_To(8);
    EXPECT_TRUE(course.Knowledge().Known);

    const std::string saved = Read_Save_And_Check(env, Program_Text(lines));
    EXPECT_NE(saved.find("\r\n" + std::string(c.block) + "\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Blocks, Corner_Word_On_A_Straight_Block,
                         ::testing::Values(Corner_Word{"radius_on_a_cut", "G01Y100.R10.;", "R10."},
                                           Corner_Word{"radius_on_a_rapid", "G00X90.Y100.R10.;", "R10."},
                                           Corner_Word{"radius_under_the_cut_in_force", "Y100.R10.;", "R10."},
                                           Corner_Word{"radius_without_a_point", "G01Y100R10;", "R10"},
                                           Corner_Word{"radius_after_a_word_read_on", "G01Y100.M08R10.;", "R10."}),
                         [](const auto& info) { return std::string(info.param.name); });

// Parts the reader cannot place, between the program's own beam codes: the
// machine cuts them where the program lit them, and nowhere else, on every
// path it takes. In a program with no beam codes of its own, the editor's
// beam is the only truth, line by line on every path.
struct Undrawn_Part {
    const char* name;
    std::vector<std::string> lines;  // "{ON}" and "{OFF}" stand for the codes in force
};

void PrintTo(const Undrawn_Part& c, std::ostream* out) { *out << c.name; }

const std::vector<Undrawn_Part>& Undrawn_Parts() {
    static const std::vector<Undrawn_Part> parts{
        {"rotated",
         {"G90;", "G92X0.Y0.;", "G68X0.Y0.R30.;", "G00X20.Y20.;", "{ON};", "G01X60.Y20.F2000;", "G01X60.Y40.;",
          "{OFF};", "G01X61.Y40.;", "{ON};", "G01X80.Y40.;", "{OFF};", "G69;", "G00X0.Y0.;", "M30;"}},
        {"scaled",
         {"G90;", "G92X0.Y0.;", "G51X0.Y0.P2.;", "G00X20.Y20.;", "{ON};", "G01X60.Y20.F2000;", "{OFF};", "G50;",
          "G00X0.Y0.;", "M30;"}},
        {"mirrored",
         {"G90;", "G92X0.Y0.;", "G51.1X50.;", "G00X20.Y20.;", "{ON};", "G02X40.Y20.R10.F2000;", "{OFF};", "G50.1X0.;",
          "G00X0.Y0.;", "M30;"}},
        {"polar",
         {"G90;", "G92X0.Y0.;", "G16;", "G00X20.Y30.;", "{ON};", "G01X40.Y30.F1500;", "{OFF};", "G15;", "G00X0.Y0.;",
          "M30;"}},
        {"local_shift",
         {"G90;", "G92X0.Y0.;", "G52X100.Y50.;", "G00X0.Y0.;", "{ON};", "G01X30.Y0.F1500;", "G01X30.Y20.;", "{OFF};",
          "G52X0.Y0.;", "G00X0.Y0.;", "M30;"}},
        {"work_frames",
         {"G90;", "G10L2P2X100.Y0.;", "G55;", "G00X10.Y10.;", "{ON};", "G01X40.Y10.F1500;", "{OFF};",
          "G10L20P1X50.Y50.;", "G54.1P1;", "G00X0.Y0.;", "{ON};", "G01X20.Y0.;", "{OFF};", "G54;", "G00X0.Y0.;",
          "M30;"}},
        {"inch",
         {"G20;", "G90;", "G00X1.Y1.;", "{ON};", "G01X2.Y1.F50.;", "{OFF};", "G01X2.1Y1.;", "{ON};", "G01X3.Y1.;",
          "{OFF};", "G21;", "M30;"}},
        {"bevel_head",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.A0.;", "{ON};", "G01X30.Y10.A15.F1000;", "G01X30.Y30.;", "{OFF};",
          "G00X0.Y0.A0.;", "M30;"}},
        {"other_plane",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G18;", "{ON};", "G02X30.Z0.R10.F1000;", "{OFF};", "G17;",
          "G00X0.Y0.;", "M30;"}},
        {"word_of_no_class",
         {"G90;", "G92X0.Y0.;", "G00X40.Y20.;", "{ON};", "G01X60.Y20.F2000E2;", "G01X60.Y40.;", "{OFF};",
          "G00X0.Y0.;", "M30;"}},
        {"unfollowable_tail",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "{ON};", "G01X20.Y10.F1000;", "G02X30.Y10.R5.;svg#svg8 > g#layer1 > path",
          "G01X40.Y10.;", "{OFF};", "G00X0.Y0.;"}},
        {"pierce_call",
         {"G90;", "G92X0.Y0.;", "G00X15.Y40.;", "M98P9100;", "G01X20.Y40.F2500;", "G01X60.Y40.;", "{OFF};",
          "G00X0.Y0.;", "M30;", "O9100;", "{ON};", "G04P300;", "M99;"}},
        {"r_arc_back_where_it_started",
         {"G90;", "G92X0.Y0.;", "G00X40.Y20.;", "{ON};", "G01X60.Y20.F1000;", "G02X60.Y20.R5.;", "G01X60.Y40.;",
          "{OFF};", "G00X0.Y0.;", "M30;"}},
        {"zero_radius_arc",
         {"G90;", "G92X0.Y0.;", "G00X40.Y20.;", "{ON};", "G01X60.Y20.F1000;", "G02I0.J0.;", "G01X60.Y40.;",
          "{OFF};", "G00X0.Y0.;", "M30;"}},
        {"starts_dark",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X15.Y10.F800;", "{ON};", "G01X30.Y10.;", "{OFF};", "G00X0.Y0.;",
          "M30;"}},
        {"undrawn_feed_before_the_first_code",
         {"G90;", "G92X0.Y0.;", "G68X0.Y0.R30.;", "G00X10.Y10.;", "G01X15.Y10.F800;", "{ON};", "G01X30.Y10.;",
          "{OFF};", "G69;", "M30;"}},
        {"bare_return_keeps_the_beam",
         {"G90;", "G92X0.Y0.;", "{OFF};", "G30;", "G00X40.Y10.;", "G01X50.Y10.F1000;", "{ON};", "G01X60.Y10.;",
          "{OFF};", "G00X0.Y0.;", "M30;"}},
        {"call_of_a_body_the_file_holds",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98P1000;", "G01X20.Y10.F1000;", "G00X40.Y40.;", "M30;", "O1000;",
          "{ON};", "G91G01X5.Y0.;", "{OFF};", "G90;", "M99;"}},
        {"call_of_a_body_elsewhere",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "{ON};", "G01X20.Y10.F1000;", "{OFF};", "M98P5555;",
          "G01X30.Y10.;", "G01X30.Y30.;", "{OFF};", "G00X0.Y0.;", "M30;"}},
        {"lit_rapid_then_a_rotated_cut",
         {"G90;", "G92X0.Y0.;", "{ON};", "G01X10.Y0.F1000;", "G00X20.Y0.;", "G68X0.Y0.R30.;", "G01X30.Y0.;",
          "{OFF};", "G69;", "M30;"}},
        {"beam_off_then_a_rapid_then_a_rotated_dry_pass",
         {"G90;", "G92X0.Y0.;", "{ON};", "G01X10.Y0.F1000;", "{OFF};", "G00X20.Y0.;", "G68X0.Y0.R30.;",
          "G01X30.Y0.;", "{ON};", "G01X40.Y0.;", "{OFF};", "G69;", "M30;"}},
        {"jump_lands_on_a_cut",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "N10G01X20.Y10.F500;", "G01X30.Y20.;", "G00X50.Y50.;", "GOTO10;",
          "G00X0.Y0.;"}},
        {"jump_lands_after_the_end",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F500;GOTO20", "G00X50.Y50.;", "N20G00X60.Y60.;",
          "G01X70.Y60.;", "M30;"}},
        {"beam_code_after_a_semicolon",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "{ON};", "G01X20.Y10.F500;{OFF}", "G01X30.Y10.;", "{OFF};",
          "G00X0.Y0.;"}},
        // A torch's pierce: its Z moves between the beam-on and the cut,
        // and within the cut, are made with the beam the program gave them.
        {"pierce_height_then_cut_height",
         {"G21 G90", "G0 X10 Y10", "G0 Z3.8", "{ON}", "G4 P0.5", "G0 Z1.6", "G1 X50 Y10 F2400", "G1 X50 Y40",
          "{OFF}", "G0 Z25", "G0 X0 Y0", "M30"}},
        {"z_hop_within_a_cut",
         {"G90", "G92X0Y0", "{ON}", "G1 X50 Y10 F2400", "G0 Z2", "G0 Z0", "G1 X90 Y10", "{OFF}", "G0X0Y0", "M30"}},
        {"lit_rapid_then_a_plunge",
         {"G90", "G92X0Y0", "{ON}", "G0 X10 Y10", "G0 Z1", "G1 Z-1 F100", "G1 X50 Y10 F1000", "{OFF}", "G0X0Y0",
          "M30"}},
        // After a call of a body the file does not hold, nothing is put
        // before what the job does not draw.
        {"rapid_after_a_pierce_call_elsewhere",
         {"G90;", "G92X0.Y0.;", "G00X15.Y40.;", "M98P9100;", "G00X16.Y40.;", "G01X20.Y40.F2500;", "G01X60.Y40.;",
          "{OFF};", "G00X0.Y0.;", "M30;"}},
        // A rotated stretch with a dry pass, a rapid, then the program's
        // beam-on again.
        {"rotated_dry_pass_then_beam_on",
         {"G90;", "G92X0.Y0.;", "G68X0.Y0.R30.;", "G00X10.Y10.;", "{ON};", "G01X20.Y10.F1000;", "{OFF};",
          "G00X40.Y10.;", "G01X50.Y10.;", "G00X60.Y10.;", "{ON};", "G01X70.Y10.;", "{OFF};", "G69;", "G00X0.Y0.;",
          "M30;"}},
        {"inch_dry_pass_then_beam_on",
         {"G20;", "G90;", "G00X1.Y1.;", "{ON};", "G01X2.Y1.F50.;", "{OFF};", "G00X3.Y1.;", "G01X3.5Y1.;",
          "G00X4.Y1.;", "{ON};", "G01X5.Y1.;", "{OFF};", "G21;", "M30;"}},
        {"local_shift_dry_pass_then_beam_on",
         {"G90;", "G92X0.Y0.;", "G52X5.Y5.;", "G00X10.Y10.;", "{ON};", "G01X20.Y10.F1000;", "{OFF};", "G00X40.Y10.;",
          "G01X50.Y10.;", "G00X60.Y10.;", "{ON};", "G01X70.Y10.;", "{OFF};", "G52X0.Y0.;", "G00X0.Y0.;", "M30;"}},
        {"incremental_tail_dry_pass_then_beam_on",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;G91", "{ON};", "G01X10.Y0.F1000;", "{OFF};", "G00X20.Y0.;",
          "G01X10.Y0.;", "G00X10.Y0.;", "{ON};", "G01X10.Y0.;", "{OFF};", "G90;", "G00X0.Y0.;", "M30;"}},
        // Jumps and local calls that land with the beam on.
        {"local_call_with_the_beam_on",
         {"G00X16.Y20.;", "{ON};", "G01X20.Y20.F2000;", "M98H100L5;", "G01X70.Y40.;", "X20.;", "Y20.;", "{OFF};",
          "G00X0.Y0.;", "M30;", "N100G91G01X5.Y5.;", "G01X5.Y-5.;", "G90;", "M99;"}},
        {"local_call_by_m97_with_the_beam_on",
         {"G00X16.Y20.;", "{ON};", "G01X20.Y20.F2000;", "M97P100L5;", "G01X70.Y40.;", "X20.;", "Y20.;", "{OFF};",
          "G00X0.Y0.;", "M30;", "N100G91G01X5.Y5.;", "G01X5.Y-5.;", "G90;", "M99;"}},
        {"goto_made_lit",
         {"G00X16.Y20.;", "{ON};", "GOTO20;", "G01X18.Y15.F2000;", "N20G01X20.Y20.F2000;", "G01X60.Y20.;", "{OFF};",
          "G00X0.Y0.;", "M30;"}},
        {"pierce_body_returning_onto_its_lead_in",
         {"G90;", "G92X0.Y0.;", "G00X15.Y40.;", "M98P9100;", "N20G01X20.Y40.F2500;", "G01X60.Y40.;", "{OFF};",
          "G00X0.Y0.;", "M30;", "O9100;", "{ON};", "G04P300;", "M99P20;"}},
        {"undrawn_cut_a_jump_lands_on",
         {"G68X0.Y0.R30.;", "G00X20.Y20.;", "{ON};", "N30G01X60.Y20.F2000;", "G01X60.Y40.;", "{OFF};", "G69;",
          "G00X0.Y0.;", "GOTO30;"}},
        {"lit_cut_after_a_target_past_the_end",
         {"G00X10.Y10.;", "{ON};", "G01X30.Y10.F1000;", "M99P40;", "{OFF};", "N40G00X60.Y60.;", "G01X70.Y60.;",
          "M30;"}},
        {"drawn_cut_a_jump_lands_on",
         {"G00X10.Y10.;", "{ON};", "N10G01X20.Y10.F500;", "G01X30.Y20.;", "{OFF};", "G00X50.Y50.;", "GOTO10;"}},
        // Beam codes after the ';' of a rapid and a cut: a control that
        // reads the ';' as a comment keeps the beam on through the rapid.
        {"beam_codes_after_the_semicolons_of_a_rapid_and_a_cut",
         {"G00X20.Y20.;", "{ON};", "G01X60.Y20.F2000;", "G01X60.Y40.;{OFF}", "G00X80.Y40.;{ON}", "G01X100.Y40.;",
          "{OFF};", "G00X0.Y0.;", "M30;"}},
        // A body that leaves the feed and the beam on.
        {"body_leaving_the_feed_and_the_beam_on",
         {"G00X18.Y20.;", "M98P2001;", "X60.Y20.;", "Y40.;", "{OFF};", "G00X0.Y0.;", "M30;", "O2001;", "{ON};",
          "G04P200;", "G91G01X2.Y0.F2000;", "G90;", "M99;"}},
        // No second beam-on while the beam is on.
        {"cut_moving_on_after_its_semicolon",
         {"G00X20.Y10.;", "{ON};", "G01X25.Y10.F1000;", "G01X30.Y10.;X40.", "{OFF};", "G00X0.Y0.;", "M30;"}},
        // A save that settles: an arc after a line that moves on after its
        // ';', in a program with no beam codes of its own.
        {"arc_after_a_line_moving_on_after_its_semicolon",
         {"G90;", "G92X0.Y0.;", "G01X15.Y5.;X40.", "F800;", "G02X40.Y20.R500.;", "G01X30.Y10.F500;", "G00X0.Y0.;",
          "M30;"}},
        // A local body standing in the main run: its bare M99 is the
        // tracing control there and ends nothing, so it runs in place, then
        // again where a call names it; a body after the end called three
        // times.
        {"local_body_in_the_run_called_again",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "{ON};", "N510G01X20.Y10.F1000;", "G01X20.Y20.;", "M99;", "M97P510;",
          "G00Z0.;", "G01X30.Y20.;", "{OFF};", "G00X50.Y50.;", "{ON};", "M98P1003L3;", "{OFF};", "G00X0.Y0.;", "M30;",
          "O1003;", "G91G01X6.Y0.F1000;", "G00X2.Y2.;", "G90;", "M99;"}},
        {"local_body_in_the_run_with_the_beam_on",
         {"G00X10.Y10.;", "{ON};", "N510G01X20.Y10.F1000;", "G01X20.Y20.;", "M99;", "M97P510;", "G01X30.Y20.;",
          "G01X30.Y30.;", "{OFF};", "G00X0.Y0.;", "M30;"}},
        {"local_body_in_the_run_before_a_rotated_part_without_codes",
         {"G90;", "G92X0.Y0.;", "G00X140.Y100.;", "N510G01X148.Y100.F1000;", "G01X148.Y106.;", "M99;", "M97P510;",
          "G68X0.Y0.R30.;", "G00X220.Y140.;", "G01X230.Y140.F800;", "G00X250.Y140.;", "G01X260.Y140.;", "G69;",
          "G00X0.Y0.;", "M30;"}},
        // Bodies that leave a feed or an arc in force: the blocks after the
        // call that name no motion word move by it.
        {"body_leaving_the_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "{ON};", "G01X20.Y10.F1000;", "{OFF};", "G00X18.Y20.;", "M98P2002;",
          "{ON};", "X60.Y20.;", "Y40.;", "{OFF};", "G00X0.Y0.;", "M30;", "O2002;", "G91G01X2.Y0.F2000;", "G90;",
          "M99;"}},
        {"body_leaving_the_feed_without_codes",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "G00X18.Y20.;", "M98P2002;", "X60.Y20.;", "Y40.;",
          "G00X0.Y0.;", "M30;", "O2002;", "G91G01X2.Y0.F2000;", "G90;", "M99;"}},
        {"body_leaving_an_arc",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "{ON};", "G01X20.Y10.F1000;", "{OFF};", "G00X18.Y20.;", "M98P2002;",
          "{ON};", "X60.Y20.R30.;", "Y40.R20.;", "{OFF};", "G00X0.Y0.;", "M30;", "O2002;", "G91G03X2.Y0.R1.F2000;",
          "G90;", "M99;"}},
        {"body_leaving_an_arc_without_codes",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "G00X18.Y20.;", "M98P2002;", "X60.Y20.R30.;",
          "Y40.R20.;", "G00X0.Y0.;", "M30;", "O2002;", "G91G03X2.Y0.R1.F2000;", "G90;", "M99;"}},
        {"local_body_leaving_the_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "{ON};", "G01X20.Y10.F1000;", "{OFF};", "G00X18.Y20.;", "M97P300;",
          "{ON};", "X60.Y20.;", "Y40.;", "{OFF};", "G00X0.Y0.;", "M30;", "N300G91G01X2.Y0.F2000;", "G90;", "M99;"}},
        {"local_body_leaving_the_feed_without_codes",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F1000;", "G00X18.Y20.;", "M97P300;", "X60.Y20.;", "Y40.;",
          "G00X0.Y0.;", "M30;", "N300G91G01X2.Y0.F2000;", "G90;", "M99;"}},
        {"one_axis_blocks_after_a_body_leaving_the_feed",
         {"G90;", "G92X0.Y0.;", "G00X18.Y20.;", "M98P2002;", "{ON};", "X60.;", "Y40.;", "X20.;", "{OFF};",
          "G00X0.Y0.;", "M30;", "O2002;", "G91G01X2.Y0.F2000;", "G90;", "M99;"}},
        {"one_axis_blocks_after_a_body_leaving_the_feed_without_codes",
         {"G90;", "G92X0.Y0.;", "G00X18.Y20.;", "M98P2002;", "X60.;", "Y40.;", "X20.;", "G00X0.Y0.;", "M30;",
          "O2002;", "G91G01X2.Y0.F2000;", "G90;", "M99;"}},
        // Programs with no beam codes of their own: the editor's beam holds
        // on every path, after a call of a body elsewhere, in a named
        // subroutine, in nested local bodies, on both ways of a conditional
        // jump, after a jump that stands after a ';' and on the second pass
        // of a loop.
        {"call_of_a_body_elsewhere_without_codes",
         {"G90;", "G92X0.Y0.;", "G00X40.Y40.;", "G01X50.Y40.F1000;", "M98P9100;", "G00X0.Y0.;", "M30;"}},
        {"named_subroutine_without_codes",
         {"G0 X40 Y40", "G1 X50 Y40 F1000", "o<hole> call", "G0 X0 Y0", "M2", "o<hole> sub", "G91 G1 X-4 Y0", "G90",
          "o<hole> endsub"}},
        {"nested_local_calls_without_codes",
         {"G00X100.Y100.;", "G01X104.Y100.F2000;", "M97P520;", "G00X130.Y110.;", "G01X140.Y110.;", "G00X0.Y0.;",
          "M30;", "N520G91G01X4.Y0.F1500;", "M98H510;", "G90;", "M99;", "N510G91G01X0.Y3.;", "G90;", "M99;"}},
        {"conditional_jump_without_codes",
         {"G00X10.Y10.;", "G01X20.Y10.F500;", "M96P200Q1;", "G01X30.Y10.;", "G00X0.Y0.;", "N200G00X50.Y50.;",
          "G01X60.Y50.;", "G00X0.Y0.;", "M30;"}},
        {"goto_after_a_semicolon_without_codes",
         {"G90;", "N10G00X10.Y10.;", "G01X20.Y10.F500;", "G01X30.Y10.;GOTO10", "M30;"}},
        {"loop_back_onto_a_drawn_cut_without_codes",
         {"G90;", "G00X10.Y10.;", "N10G01X20.Y10.F500;", "G01X30.Y20.;", "G00X50.Y50.;", "GOTO10;"}},
    };
    return parts;
}

class Undrawn_Part_Beam : public ::testing::TestWithParam<std::tuple<Undrawn_Part, Codes>> {};

TEST_P(Undrawn_Part_Beam, IsCutWhereTheProgramCutItAndSavedTheSame) {
    const auto& [part, codes] = GetParam();
    testing::NC_Env env;
    Use_Codes(env.d(), env.S, codes);
    Read_Save_And_Check(env, With_Codes(env.d(), part.lines));
}

INSTANTIATE_TEST_SUITE_P(Parts, Undrawn_Part_Beam,
                         ::testing::Combine(::testing::ValuesIn(Undrawn_Parts()),
                                            ::testing::Values(Codes::Subprogram_Calls, Codes::M_Words,
                                                              Codes::Torch_Words)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    Codes_Name(std::get<1>(info.param));
                         });

// Arcs a save must not change. A block before an arc, written on
// thousandths, leaves the machine a rounding off where the program took the
// tool: an arc whose X and Y named that point, or a point a rounding off it,
// would turn otherwise from there. An R arc back where it started, wherever
// it lies, and an arc of no radius move nothing, with no beam code put
// before them; an arc of less than a thousandth stays a short arc, a hair
// short of a whole turn stays all but whole, each with the beam the program
// gave it. Arcs of a few micrometres in a chain of increments, or about
// centres G90.1 names, read back. Read, saved, read back and saved again,
// each arc keeps its text and beam.
struct Kept_Arc {
    const char* name;
    std::vector<std::string> lines;  // "{ON}" and "{OFF}" stand for the codes in force
    std::vector<std::string> saved;
};

void PrintTo(const Kept_Arc& c, std::ostream* out) { *out << c.name; }

class Arc_A_Save_Keeps : public ::testing::TestWithParam<Kept_Arc> {};

TEST_P(Arc_A_Save_Keeps, ItsTextAndBeam) {
    const Kept_Arc& c = GetParam();
    testing::NC_Env env;
    const std::string saved = Read_Save_And_Check(env, With_Codes(env.d(), c.lines));
    std::string expected = With_Codes(env.d(), c.saved);
    expected.resize(expected.size() - 2);  // a saved program ends with no line end
    EXPECT_EQ(testing::Program_Lines(saved), testing::Program_Lines(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Arcs, Arc_A_Save_Keeps,
    ::testing::Values(
        Kept_Arc{"r_arc_back_where_a_fourth_decimal_started",
                 {"G90;", "G92X0.Y0.;", "G00X20.0004Y40.;", "G02X20.0004Y40.R-10.F1000;", "G00X0.Y0.;", "M30;"},
                 {"G90;", "G92X0.Y0.;", "G00X20.Y40.;", "G02X20.Y40.R-10.F1000;", "G00X0.Y0.;", "M30;"}},
        Kept_Arc{"r_arc_back_where_it_started_between_the_programs_codes",
                 {"G90;", "G92X0.Y0.;", "G00X20.0004Y40.;", "{ON};", "G02X20.0004Y40.R-10.F1000;", "G01X30.Y40.;",
                  "{OFF};", "G00X0.Y0.;", "M30;"},
                 {"G90;", "G92X0.Y0.;", "G00X20.Y40.;", "{ON};", "G02X20.Y40.R-10.F1000;", "G01X30.Y40.;", "{OFF}",
                  "G00X0.Y0.;", "M30;"}},
        Kept_Arc{"r_arc_back_where_a_chain_of_increments_left_the_tool",
                 {"G91;", "G92X0.Y0.;", "G00X20.0004Y40.;", "G90G02X20.0004Y40.R-10.F1000;", "G00X0.Y0.;", "M30;"},
                 {"G91;", "G92X0.Y0.;", "G00X20.Y40.;", "G90G02X20.Y40.R-10.F1000;", "G00X0.Y0.;", "M30;"}},
        // Past 1024 mm a single holds no fourth decimal: the point the
        // program took the tool to and the thousandth the save takes it to
        // are one stored point, and the arc is judged from its words.
        Kept_Arc{"r_arc_back_where_it_started_past_1024_mm",
                 {"G90;", "G92X0.Y0.;", "G00X1305.7049Y337.344;", "G02X1305.7049Y337.344R-6.1676;", "G00X0.Y0.;",
                  "M30;"},
                 {"G90;", "G92X0.Y0.;", "G00X1305.705Y337.344;", "G02X1305.705Y337.344R-6.1676;", "G00X0.Y0.;",
                  "M30;"}},
        Kept_Arc{"r_arc_back_where_it_started_under_g90_1_past_1024_mm",
                 {"G90;", "G90.1;", "G92X0.Y0.;", "G00X1047.0019Y1200.0031;", "{ON};",
                  "G03X1047.0019Y1200.0031R6.1676F1000;", "G01X1060.Y1200.0031;", "{OFF};", "G00X0.Y0.;", "M30;"},
                 {"G90;", "G90.1;", "G92X0.Y0.;", "G00X1047.002Y1200.003;", "{ON};", "G03X1047.002Y1200.003R6.1676F1000;",
                  "G01X1060.Y1200.003;", "{OFF}", "G00X0.Y0.;", "M30;"}},
        Kept_Arc{"r_arc_back_where_it_started_near_the_largest_work_size",
                 {"G90;", "G92X0.Y0.;", "G00X1999.0019Y1998.0031;", "G02X1999.0019Y1998.0031R-6.1676F1000;",
                  "G01X1999.9999Y1998.0031;", "G00X0.Y0.;", "M30;"},
                 {"G90;", "G92X0.Y0.;", "G00X1999.002Y1998.003;", "G02X1999.002Y1998.003R-6.1676F1000;", "{ON}",
                  "G01X2000.Y1998.003;", "{OFF}", "G00X0.Y0.;", "M30;"}},
        Kept_Arc{"r_arc_back_where_increments_left_the_tool_near_the_largest_work_size",
                 {"G91;", "G92X0.Y0.;", "G00X1999.8001Y1999.8039;", "G90G02X1999.8001Y1999.8039R-6.1676F1000;",
                  "G00X0.Y0.;", "M30;"},
                 {"G91;", "G92X0.Y0.;", "G00X1999.8Y1999.804;", "G90G02X1999.8Y1999.804R-6.1676F1000;", "G00X0.Y0.;",
                  "M30;"}},
        // An arc of no radius, I and J both 0, moves nothing either.
        Kept_Arc{"zero_radius_arc",
                 {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G02I0.J0.F1000;", "G00X0.Y0.;", "M30;"},
                 {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G02I0.J0.F1000;", "G00X0.Y0.;", "M30;"}},
        Kept_Arc{"zero_radius_arc_near_the_largest_work_size",
                 {"G90;", "G92X0.Y0.;", "G00X1999.0019Y1998.0031;", "G03I0.J0.F1000;", "G01X1999.9999Y1998.0031;",
                  "G00X0.Y0.;", "M30;"},
                 {"G90;", "G92X0.Y0.;", "G00X1999.002Y1998.003;", "G03I0.J0.F1000;", "{ON}", "G01X2000.Y1998.003;",
                  "{OFF}", "G00X0.Y0.;", "M30;"}},
        Kept_Arc{"typed_sliver_under_a_thousandth",
                 {"G90;", "G92X0.Y0.;", "G00X20.0004Y40.;", "G03X20.Y40.I.0001J-10.0005M08F1000;", "G00X0.Y0.;", "M30;"},
                 {"G90;", "G92X0.Y0.;", "G00X20.Y40.;", "{ON}", "G03X19.999Y40.I.0001J-10.0005M08F1000;", "{OFF}",
                  "G00X0.Y0.;", "M30;"}},
        Kept_Arc{"sliver_made_with_the_beam_off",
                 {"G90;", "G92X0.Y0.;", "G00X20.0004Y40.;", "{OFF};", "G03X20.Y40.I.0001J-10.0005F1000;", "G00X0.Y0.;",
                  "M30;"},
                 {"G90;", "G92X0.Y0.;", "G00X20.Y40.;", "{OFF};", "G03X19.999Y40.I.0001J-10.0005F1000;", "G00X0.Y0.;",
                  "M30;"}},
        Kept_Arc{"typed_arc_a_hair_short_of_a_whole_turn",
                 {"G90;", "G92X0.Y0.;", "G00X20.0004Y40.;", "G02X20.0001Y40.I0.J-10.M08F1000;", "G00X0.Y0.;", "M30;"},
                 {"G90;", "G92X0.Y0.;", "G00X20.Y40.;", "{ON}", "G02X19.999Y40.I0.J-10.M08F1000;", "{OFF}", "G00X0.Y0.;",
                  "M30;"}},
        Kept_Arc{"micrometre_arc_whose_centre_the_machine_stands_on",
                 {"G91;", "G00X61.5416Y25.8229;", "G02X.0001Y0.I.0008J-.0017F800;", "G03X.0023Y.0018I.0016J.0004F800;"},
                 {"G91;", "G00X61.542Y25.823;", "{ON}", "G02X.001Y0.R.002F800;", "G03X.001Y.002I-.001J0.F800;",
                  "{OFF}"}},
        Kept_Arc{"micrometre_half_turn_a_diameter_long",
                 {"G91;", "G00X19.3941Y89.4577;", "G03X.0001Y.0002I-.0027J.0013F800;", "G03X.0014Y.001I0.J.0015F800;"},
                 {"G91;", "G00X19.394Y89.458;", "{ON}", "G03X0.Y.001R.003F800;", "G03X.002Y0.I0.J-.001F800;",
                  "{OFF}"}},
        // Under G90.1 a centre a few micrometres off the start, on
        // thousandths, is the start itself to the reader: such an arc is
        // written by R.
        Kept_Arc{"micrometre_arc_about_an_absolute_centre",
                 {"G90.1;", "G00X6.5619Y770.9895;", "G03X6.5637Y770.9908R0.0011F1000;", "G00X0.Y0.;", "M30;"},
                 {"G90.1;", "G00X6.562Y770.99;", "{ON}", "G03X6.564Y770.991R.001F1000;", "{OFF}", "G00X0.Y0.;",
                  "M30;"}},
        Kept_Arc{"micrometre_arcs_about_absolute_centres_near_the_largest_work_size",
                 {"G90;", "G90.1;", "G00X1999.1234Y1998.4321;", "G03X1999.1222Y1998.4321R0.0034F1000;",
                  "G02X1999.1264Y1998.4380R0.0044;", "G03X1999.1293Y1998.4416R0.0023;",
                  "G03X1999.1268Y1998.4449R0.0032;", "G03X1999.1235Y1998.4478R0.0038;",
                  "G02X1999.1249Y1998.4454R0.0043;", "G03X1999.1296Y1998.4451R0.0031;",
                  "G02X1999.1297Y1998.4372R0.0042;", "G02X1999.1297Y1998.4368R0.0013;", "G00X0.Y0.;", "M30;"},
                 {"G90;", "G90.1;", "G00X1999.123Y1998.432;", "{ON}", "G03X1999.122Y1998.432R.003F1000;",
                  "G02X1999.126Y1998.438R.004;", "G03X1999.129Y1998.442R.002;", "G03X1999.127Y1998.445R.003;",
                  "G03X1999.124Y1998.448R.004;", "G02X1999.125Y1998.445R.004;", "G03X1999.13Y1998.445R.003;",
                  "G02X1999.13Y1998.437I1999.128J1998.441;", "G02X1999.13Y1998.436R.002;", "{OFF}", "G00X0.Y0.;",
                  "M30;"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Under G90.1 a circle whose I and J name the very point the tool stands on
// has no radius: it cuts nothing, and no beam code is put before it (a
// pierce at a standstill), under every set of beam codes. One whose centre
// lies off the start is a cut, lit as before.
TEST(Arc_Of_No_Radius_Under_G90_1, GetsNoBeamCodeAndIsSavedTheSame) {
    struct Row {
        std::vector<std::string> lines, saved;  // "{ON}" and "{OFF}" stand for the codes in force
    };
    const Row rows[] = {
        {{"G90.1;", "G00X20.Y40.;", "G02I20.J40.F1000;", "G00X0.Y0.;", "M30;"},
         {"G90.1;", "G00X20.Y40.;", "G02I20.J40.F1000;", "G00X0.Y0.;", "M30;"}},
        {{"G90.1;", "G00X20.Y40.;", "G03X20.Y40.I20.J40.F1000;", "G00X0.Y0.;", "M30;"},
         {"G90.1;", "G00X20.Y40.;", "G03X20.Y40.I20.J40.F1000;", "G00X0.Y0.;", "M30;"}},
        {{"G90.1;", "G00X20.Y40.;", "G02I20.J40.F1000;", "G01X30.F1000;", "G02I20.J40.;", "G00X0.Y0.;"},
         {"G90.1;", "G00X20.Y40.;", "G02I20.J40.F1000;", "{ON}", "G01X30.Y40.F1000;", "G02I20.J40.;", "{OFF}",
          "G00X0.Y0.;"}},
        {{"G90.1;", "G00X20.Y40.;", "G02I23.J44.F1000;", "G00X0.Y0.;", "M30;"},
         {"G90.1;", "G00X20.Y40.;", "{ON}", "G02I23.J44.F1000;", "{OFF}", "G00X0.Y0.;", "M30;"}},
    };
    for (const Codes codes : {Codes::Subprogram_Calls, Codes::M_Words, Codes::Torch_Words}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(Codes_Name(codes)) + ": " + row.lines[2]);
            testing::NC_Env env;
            Use_Codes(env.d(), env.S, codes);
            const std::string saved = Read_Save_And_Check(env, With_Codes(env.d(), row.lines));
            std::string expected = With_Codes(env.d(), row.saved);
            expected.resize(expected.size() - 2);  // a saved program ends with no line end
            EXPECT_EQ(testing::Program_Lines(saved), testing::Program_Lines(expected));
        }
    }
}

// Under G90.1 an arc of a few micrometres that all but closes its circle,
// whose ends meet on thousandths, is written as the whole circle about the
// centre its I and J name: an R block back where it started would make no
// move, and the circle would be lost. Saved again it is written the same,
// under every set of beam codes.
TEST(Micrometre_Circle_Under_G90_1, IsSavedAsTheWholeCircleItAllButIs) {
    struct Row {
        std::vector<std::string> lines, saved;  // "{ON}" and "{OFF}" stand for the codes in force
    };
    const Row rows[] = {
        {{"G90.1;", "G00X1084.0125Y132.8878;", "G02X1084.0124Y132.8881I1084.0102J132.8871F1000;", "G00X0.Y0.;",
          "M30;"},
         {"G90.1;", "G00X1084.012Y132.888;", "{ON}", "G02I1084.01J132.887F1000;", "{OFF}", "G00X0.Y0.;", "M30;"}},
        {{"G90.1;", "G00X1084.0124Y132.8881;", "G03X1084.0125Y132.8878I1084.0102J132.8871F1000;", "G00X0.Y0.;",
          "M30;"},
         {"G90.1;", "G00X1084.012Y132.888;", "{ON}", "G03I1084.01J132.887F1000;", "{OFF}", "G00X0.Y0.;", "M30;"}},
    };
    for (const Codes codes : {Codes::Subprogram_Calls, Codes::M_Words, Codes::Torch_Words}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(Codes_Name(codes)) + ": " + row.lines[2]);
            testing::NC_Env env;
            Definition& d = env.d();
            Use_Codes(d, env.S, codes);
            const std::string read_text = With_Codes(d, row.lines);
            const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, read_text);
            ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
            const std::string saved = env.Save_Job(read.Records);
            std::string expected = With_Codes(d, row.saved);
            expected.resize(expected.size() - 2);  // a saved program ends with no line end
            EXPECT_EQ(testing::Program_Lines(saved), testing::Program_Lines(expected));
            for (const Semicolon_Reading reading : Both_Readings)
                EXPECT_EQ(Check_Two_Truths(d, read_text, saved, reading, true), std::vector<std::string>{});
            // Read back, the circle stays as written: typed code, as a
            // centre on the start's lines makes it.
            const NC_File_Read_Result again = Read_NC_Program_Bytes(d, env.S, saved);
            ASSERT_TRUE(again.Ok()) << "line " << again.Line << ": " << again.Block;
            EXPECT_EQ(env.Save_Job(again.Records), saved);
            EXPECT_TRUE(env.Messages.Shown.empty());
        }
    }
}

// What the save writes around the blocks the job does not draw: a beam code
// only where a motion would otherwise run with another beam than its own.
// A Z lift the program makes lit stays lit; in a program that switches no
// beam of its own it is dark, as the editor makes its own rapids. A jump
// lands with the beam the jumping line leaves: where that is not the beam
// the block it lands on needs, the code stands in that block, after its
// number, so that the run from the line before and the jump both pass it;
// a block after the end a jump lands on gets its own beam so, and the block
// after it too.
TEST(Program_Beam_Lines, TheBuilderSwitchesOnlyWhereAMotionNeedsIt) {
    testing::NC_Env env;
    Definition& d = env.d();
    for (const bool own_beam : {true, false}) {
        const std::vector<std::string> lift = testing::Program_Lines(Read_Save_And_Check(
            env, With_Codes(d, {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", own_beam ? "{ON};" : "G04P1;",
                                "G01X30.Y10.F1000;", "G00Z5.;", "G00X0.Y0.;"})));
        const auto z = std::find(lift.begin(), lift.end(), "G00Z5.;");
        ASSERT_NE(z, lift.end());
        EXPECT_EQ(*(z - 1), own_beam ? "G01X30.Y10.F1000;" : "G22L9101");
    }

    const std::string landed = Read_Save_And_Check(
        env, With_Codes(d, {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "N10G01X20.Y10.F500;", "G01X30.Y20.;",
                            "G00X50.Y50.;", "GOTO10;"}));
    EXPECT_NE(landed.find("\r\nN10G22L9100G01X20.Y10.F500\r\nG01X30.Y20.;"), std::string::npos);

    const std::string after_end = Read_Save_And_Check(
        env, With_Codes(d, {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F500;GOTO20", "G00X50.Y50.;",
                            "N20G00X60.Y60.;", "G01X70.Y60.;", "M30;"}));
    EXPECT_NE(after_end.find("\r\nN20G22L9101G00X60.Y60.\r\nG22L9100\r\nG01X70.Y60.;"), std::string::npos);

    // A beam code after a ";": the next feed keeps no code before it.
    const std::string tail = Read_Save_And_Check(
        env, With_Codes(d, {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "{ON};", "G01X20.Y10.F500;{OFF}", "G01X30.Y10.;",
                            "{OFF};", "G00X0.Y0.;"}));
    EXPECT_NE(tail.find("G01X20.Y10.F500;G22L9101\r\nG01X30.Y10.;"), std::string::npos);
}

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
    // A control finds the program by its number: it runs from there. One
    // that runs the lines before it too takes them for setting the machine
    // up, and the number for the program's own.
    const std::string from_number = numbered.Text.substr(numbered.Text.find("O0001"));
    for (const Semicolon_Reading reading : Both_Readings) {
        EXPECT_EQ(Check_Cuts(d, from_number, reading, true), std::vector<std::string>{});
        EXPECT_EQ(Check_Cuts(d, numbered.Text, reading, true), std::vector<std::string>{});
    }
}

// A comment or skippable line of the start or end text ends its block with
// one ";" from the first save, as the reference step a read of the program
// gives of it is written: the editor's own program, read back as a new job
// and saved, is written as the first save wrote it. A line that ends its
// block already is written as the operator wrote it.
struct Text_Comment {
    const char* name;
    const char* start;
    const char* end;
    std::vector<std::string> written;  // lines the first save holds
};

void PrintTo(const Text_Comment& c, std::ostream* out) { *out << c.name; }

class Program_Beam_Text_Comment : public ::testing::TestWithParam<Text_Comment> {};

TEST_P(Program_Beam_Text_Comment, IsReadBackAndSavedAsTheFirstSaveWroteIt) {
    const Text_Comment& c = GetParam();
    // Unnumbered, numbered, and numbered with the comment and skippable
    // lines too.
    for (const int numbering : {0, 1, 2}) {
        SCOPED_TRACE("numbering " + std::to_string(numbering));
        testing::NC_Env env;
        Definition& d = env.d();
        testing::Prepare_Code_Tables(d);
        testing::Generate_Job(d, env.S, 30, 7);
        d.WriteSequenceNo = numbering > 0;
        d.AddSequenceNoToReferenceBlock = d.AddSequenceNoToBlockDelete = numbering == 2;
        d.Process_Start_Write_at_nc = true;
        d.Process_End_Write_at_nc = true;
        d.Process_Start = c.start;
        d.Process_End = c.end;
        const NC_Program first = Build_NC_Program(d, env.S);
        ASSERT_TRUE(first.Converted);
        std::vector<std::string> lines = testing::Program_Lines(first.Text);
        // Each line without the number the counter gave it.
        for (std::string& line : lines)
            if (line.size() > 1 && line[0] == 'N' && line[1] >= '0' && line[1] <= '9')
                line.erase(0, line.find_first_not_of("0123456789", 1));
        for (const std::string& line : c.written)
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << first.Text;
        EXPECT_EQ(Read_Save_And_Check(env, first.Text), first.Text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Program_Beam_Text_Comment,
    ::testing::Values(
        Text_Comment{"comment_line",
                     "%;\r\n(PLATE 1)\r\nO0001(PART);\r\nG90;\r\nF500;\r\nG92X0.Y0.Z0.;",
                     "M75;\r\nM99;\r\nM67;\r\nM02;\r\n%;",
                     {"%;", "(PLATE 1);", "O0001(PART);"}},
        Text_Comment{"comment_line_ending_its_block",
                     "%;\r\n(PLATE 1);\r\nO0001(PART);\r\nG90;\r\nF500;\r\nG92X0.Y0.Z0.;",
                     "M75;\r\nM99;\r\nM67;\r\nM02;\r\n%;",
                     {"(PLATE 1);"}},
        Text_Comment{"comment_left_open_and_a_blank_after_it",
                     "M66;\r\n(PLATE 1 \r\nG90;\r\nF500;\r\nG92X0.Y0.Z0.;",
                     "M75;\r\nM02;\r\n%;",
                     {"(PLATE 1);"}},
        Text_Comment{"skippable_lines_of_both_texts",
                     "M66;\r\n/M08\r\nG90;\r\nF500;\r\nG92X0.Y0.Z0.;",
                     "M75;\r\n/M09\r\n(END OF PART)\r\nM02;\r\n%;",
                     {"/M08;", "/M09;", "(END OF PART);"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A job read from a program that begins with its tape mark and its number,
// saved with the start text on: the start text stands after them, where a
// control that reads from the first "%", or one that takes a "%" after a
// block for the tape's end, runs it and the job after it.
TEST(Program_Beam_Start_Text, TheStartTextFollowsTheJobsTapeMarkAndNumber) {
    testing::NC_Env env;
    Definition& d = env.d();
    const NC_File_Read_Result read = Read_NC_Program_Bytes(
        d, env.S,
        Program_Text({"%", "O0001(MAIN)", "G90G92X0.Y0.", "G00X10.Y10.", "G01X30.Y10.F500", "G02X40.Y20.R10.",
                      "G00X0.Y0.", "M30", "%"}));
    ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
    for (const bool numbered : {false, true}) {
        SCOPED_TRACE(numbered ? "numbered" : "unnumbered");
        env.Save_Job(read.Records);
        d.WriteSequenceNo = numbered;
        d.Process_Start_Write_at_nc = true;
        const NC_Program saved = Build_NC_Program(d, env.S);
        ASSERT_TRUE(saved.Converted);
        const std::vector<std::string> lines = testing::Program_Lines(saved.Text);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], "%;");
        EXPECT_EQ(lines[1], "O0001(MAIN);");
        EXPECT_EQ(lines[2], numbered ? "N0001M66;" : "M66;");
        for (const Semicolon_Reading reading : Both_Readings)
            EXPECT_EQ(Check_Cuts(d, saved.Text, reading, true), std::vector<std::string>{});
    }
    EXPECT_TRUE(env.Messages.Shown.empty());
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
