// A program's own beam codes through a read and a save: each code is taken
// off only where the save writes that very code back at that very place,
// so that what a path the editor does not draw needs stays the program's
// own. Each program is read under the built-in codes, M103/M104 and M3/M5,
// saved plain and numbered, cut again by the tests' own machine on every
// path under both readings of ';' and with block skip on and off, and saved
// again the same. No saved
// block holds two beam codes, and every number a jump, a call or a return
// of the program read names leads a line of the save.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/nc/nc_modal_state.h"
#include "engine/nc_test_env.h"
#include "files/nc_program_reader.h"
#include "support/beam_code_tables.h"
#include "support/cut_check.h"
#include "support/program_lines.h"
#include "support/program_words.h"
#include "support/saved_program_checks.h"

namespace marvok {
namespace {

using Codes = testing::Beam_Codes;

void Use_Codes(Definition& d, Services& s, Codes codes) { testing::Use_Beam_Codes(d, s, codes); }

const char* Codes_Name(Codes codes) { return testing::Beam_Codes_Name(codes); }

std::string Program_Of(const Definition& d, const std::vector<std::string>& lines) { return testing::With_Codes(d, lines); }

// ---- The programs -------------------------------------------------------------------

struct Own_Codes_Program {
    const char* name;
    std::vector<std::string> lines;  // "{ON}" and "{OFF}" stand for the codes in force
    // The program is saved line for line as it was read (a ";" ending a
    // line aside).
    bool saved_as_read = false;
};

void PrintTo(const Own_Codes_Program& c, std::ostream* out) { *out << c.name; }

std::vector<std::string> Backward_Chain(int blocks) {
    std::vector<std::string> lines{"G90G92X0.Y0."};
    int before = -1;
    for (int k = 0; k < blocks; ++k) {
        const int number = 100 + 10 * k;
        const std::string x = std::to_string(10 * k) + ".";
        lines.push_back("N" + std::to_string(number) + "G00X" + x + "Y10.");
        lines.push_back("G01X" + x + "Y20.F1000");
        lines.push_back("G01X" + std::to_string(10 * k + 5) + ".Y20.");
        if (before >= 0) lines.push_back("M96P" + std::to_string(before) + "Q1");
        before = number;
    }
    for (const std::string line : {"G00X400.Y100.", "{ON}", "G01X410.Y100.F1000"})
        lines.push_back(line);
    lines.push_back("M96P" + std::to_string(before) + "Q1");
    for (const std::string line : {"{OFF}", "G00X0.Y0.", "M30"}) lines.push_back(line);
    return lines;
}

const std::vector<Own_Codes_Program>& Own_Codes_Programs() {
    static const std::vector<Own_Codes_Program> programs{
        // A pierce routine called, then a Z move to cut height: the beam
        // the routine lit stays on, the program's only code stays its own.
        {"pierce_call_then_a_z_move",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G00Z3.8;", "M98P9100;", "G00Z1.6;", "G01X50.Y10.F2400;",
          "G01X50.Y40.;", "{OFF};", "G00Z25.;", "G00X0.Y0.;", "M30;"},
         true},
        // Numbered code lines a call, a jump or a return names.
        {"numbered_code_line_a_local_call_names",
         {"G90G92X0.Y0.", "G00X16.Y35.", "M97P500", "G01X20.Y35.F2500", "G01X20.Y50.", "{OFF}", "G00X0.Y0.", "M30",
          "N500{ON}", "G04P300", "M99"}},
        {"numbered_code_line_a_call_by_h_names",
         {"G90G92X0.Y0.", "G00X16.Y35.", "M98H500", "G01X20.Y35.F2500", "G01X20.Y50.", "{OFF}", "G00X0.Y0.", "M30",
          "N500{ON}", "G04P300", "M99"}},
        {"numbered_code_line_a_call_by_q_names",
         {"G90G92X0.Y0.", "G00X16.Y35.", "M98Q500", "G01X20.Y35.F2500", "G01X20.Y50.", "{OFF}", "G00X0.Y0.", "M30",
          "N500{ON}", "G04P300", "M99"}},
        {"numbered_code_line_a_goto_names",
         {"G90G92X0.Y0.", "G00X10.Y10.", "{ON}", "G01X20.Y10.F1000", "N40{OFF}", "G00X30.Y30.", "{ON}",
          "G01X40.Y30.", "GOTO40", "M30"}},
        {"numbered_code_line_a_branch_names",
         {"G90G92X0.Y0.", "G00X10.Y10.", "{ON}", "G01X20.Y10.F1000", "N40{OFF}", "G00X30.Y30.", "{ON}",
          "G01X40.Y30.", "M96P40Q1", "{OFF}", "M30"}},
        {"numbered_code_line_a_return_names",
         {"G90G92X0.Y0.", "G00X10.Y10.", "M98P1000", "N40{OFF}", "G00X30.Y30.", "M30", "O1000", "{ON}",
          "G91G01X5.Y0.F1000", "G90", "M99P40"}},
        // A number a jump or a call on a "/" line names: with block skip
        // off, the control runs it.
        {"number_a_skipped_return_names",
         {"G90G92X0.Y0.", "N10G00X16.Y35.", "{ON}", "G01X20.Y35.F2500", "G01X20.Y50.", "{OFF}", "G00X100.Y0.",
          "G92X0.Y0.", "/M99P10", "G00X0.Y0.", "M30"}},
        {"number_a_skipped_call_names",
         {"G90G92X0.Y0.", "G00X16.Y35.", "/M97P500", "{ON}", "G01X20.Y35.F2500", "{OFF}", "G00X0.Y0.", "M30",
          "N500G04P300", "M99"}},
        {"number_a_skipped_goto_names",
         {"G90G92X0.Y0.", "G00X10.Y10.", "N40{ON}", "G01X20.Y10.F1000", "{OFF}", "G00X30.Y30.", "/GOTO40", "M30"}},
        // A body reached lit and dark, in a program with no codes of its
        // own: one code in a block, no beam-on while the beam is on.
        {"body_called_after_a_rapid_and_after_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "M98H700;", "G01X30.Y10.F1000;", "M98H700;", "G00X0.Y0.;", "M30;",
          "N700G91G01X4.Y0.F1000;", "G90;", "M99;"}},
        {"body_run_twice_leaving_the_beam_on",
         {"G90;", "G92X0.Y0.;", "G00X20.Y20.;", "M98P4001L2;", "G00X0.Y0.;", "M30;", "O4001;",
          "G91G01X4.Y0.F1000;", "G90;", "M99;"}},
        // A block a jump lands on that names no motion word of its own: a
        // cut on the run, a rapid after the jump.
        {"jump_target_under_another_motion",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "{ON};", "G01X20.Y10.F1000;", "N20X30.Y10.;", "G01X30.Y20.;",
          "{OFF};", "G00X50.Y50.;", "GOTO20;", "M30;"}},
        // A beam-on on a "/" line: block skip's two settings give the
        // blocks after it different beams, so they stay as read.
        {"beam_on_on_a_skipped_line",
         {"G90G92X0.Y0.", "G00X96.Y35.", "/{ON}", "G04P300", "G01X100.Y35.F2500", "Y50.", "G01X96.Y50.", "{OFF}",
          "G00X0.Y0.", "M30"},
         true},
        {"beam_off_on_a_skipped_line",
         {"G90G92X0.Y0.", "G00X10.Y10.", "{ON}", "G01X20.Y10.F1000", "/{OFF}", "G01X20.Y20.", "{OFF}",
          "G00X0.Y0.", "M30"},
         true},
        // A "/" jump back to a feed, in a program with no codes of its
        // own: taken with block skip off, the feed it lands on runs lit.
        {"skipped_goto_back_to_a_feed",
         {"N100G01X20.Y10.F1000;", "G01X20.Y20.;GOTO100", "G00X30.Y30.;", "/GOTO100;"}},
        {"skipped_goto_back_to_a_feed_then_the_end",
         {"G90;", "G92X0.Y0.;", "N100G01X20.Y10.F1000;", "G01X20.Y20.;GOTO100", "G00X30.Y30.;", "/GOTO100;",
          "G00X0.Y0.;", "M30;"}},
        // ... where a jump after a ";" lands there lit, and a body is
        // called dark and lit: the "/" line is settled before it, the
        // body's code goes into its block, and both read back as the
        // builder's.
        {"skipped_goto_settled_before_it",
         {"G90;", "G92X0.Y0.;", "G00X75.Y105.;", "N100G01X35.Y115.F1000;", "G01X75.Y165.;", "G00X90.Y60.;",
          "/GOTO100;", "G00X45.Y135.;", "M98H101;", "G01X90.Y165.F1000;", "M97P101;", "G01X75.Y130.;GOTO100",
          "G00X0.Y0.;", "M2", "N101G91G01X4.Y0.F1000;", "G90;", "M99;"}},
        // A local pierce body whose numbered code line holds a comment.
        {"pierce_body_whose_code_line_holds_a_comment",
         {"G90G92X0.Y0.", "G00X16.Y35.", "M97P900", "G01X20.Y35.F2500", "G01X20.Y50.", "{OFF}", "G00X0.Y0.", "M30",
          "N900{ON}(PIERCE)", "G04P300", "M99"},
         true},
        // Moves after a line's ";", in a program with no codes of its own:
        // where ';' ends the block they run, each with the editor's beam
        // (a rapid dark, a feed lit); where it begins a comment they do
        // not, and the beam is the block's after the line.
        {"rapid_after_the_semicolon_of_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F500;G00X50.Y50.", "G01X60.Y50.;", "G00X0.Y0.;",
          "M30;"}},
        {"feed_after_the_semicolon_of_a_rapid",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;G01X20.Y20.F500", "G01X30.Y20.;", "G00X0.Y0.;", "M30;"}},
        {"rapid_then_feed_after_the_semicolon_of_a_feed",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F500;G00X50.Y50.;G01X60.Y50.", "G00X70.Y70.;",
          "G01X80.Y70.;", "G00X0.Y0.;", "M30;"}},
        {"moves_only_after_the_semicolon",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "G01X20.Y10.F500;", "M08;G00X50.Y50.", "M09;G01X60.Y50.",
          "G00X0.Y0.;", "M30;"}},
        // ... and with the program's own codes: the program's truth.
        {"rapid_after_the_semicolon_of_a_feed_with_own_codes",
         {"G90;", "G92X0.Y0.;", "G00X10.Y10.;", "{ON};", "G01X20.Y10.F500;G00X50.Y50.", "{OFF};", "G00X0.Y0.;",
          "M30;"},
         true},
        // Thirty blocks each jumping back to the one before, reached lit
        // only from the last: the lit path comes back one block a round,
        // so the course must follow it to the first.
        {"backward_chain_of_thirty_jumps", Backward_Chain(30)},
    };
    return programs;
}

class Own_Codes_Saved : public ::testing::TestWithParam<std::tuple<Own_Codes_Program, Codes>> {};

TEST_P(Own_Codes_Saved, KeepWhatEveryPathCutsAndSettle) {
    const auto& [c, codes] = GetParam();
    testing::NC_Env env;
    Definition& d = env.d();
    Use_Codes(d, env.S, codes);
    const std::string text = Program_Of(d, c.lines);
    const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, text);
    ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
    for (const bool numbered : {false, true}) {
        SCOPED_TRACE(numbered ? "numbered" : "plain");
        d.WriteSequenceNo = numbered;
        const std::string saved = env.Save_Job(read.Records);
        SCOPED_TRACE(saved);
        testing::Expect_Save_Keeps_The_Program(d, text, saved);
        if (c.saved_as_read && !numbered) {
            std::vector<std::string> as_read = testing::Program_Lines(text);
            while (!as_read.empty() && as_read.back().empty()) as_read.pop_back();
            std::vector<std::string> lines = testing::Program_Lines(saved);
            ASSERT_EQ(lines.size(), as_read.size());
            auto without_end_mark = [](std::string line) {
                if (!line.empty() && line.back() == ';') line.pop_back();
                return line;
            };
            for (std::size_t k = 0; k < lines.size(); ++k)
                EXPECT_EQ(without_end_mark(lines[k]), without_end_mark(as_read[k]));
        }
        const NC_File_Read_Result again = Read_NC_Program_Bytes(d, env.S, saved);
        ASSERT_TRUE(again.Ok()) << "line " << again.Line << ": " << again.Block;
        EXPECT_EQ(env.Save_Job(again.Records), saved);
    }
    EXPECT_TRUE(env.Messages.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Programs, Own_Codes_Saved,
                         ::testing::Combine(::testing::ValuesIn(Own_Codes_Programs()),
                                            ::testing::Values(Codes::Subprogram_Calls, Codes::M_Words,
                                                              Codes::Torch_Words)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    Codes_Name(std::get<1>(info.param));
                         });

// Where block skip's two settings give blocks different beams (a beam-on
// on a "/" line), the reader cannot draw them: they stay typed code, as
// read, under every code table.
TEST(Own_Codes_Read, BlocksASkippedBeamCodeSwitchesForStayTyped) {
    for (const Codes codes : {Codes::Subprogram_Calls, Codes::M_Words, Codes::Torch_Words}) {
        SCOPED_TRACE(Codes_Name(codes));
        testing::NC_Env env;
        Definition& d = env.d();
        Use_Codes(d, env.S, codes);
        const std::string text = Program_Of(d, {"G90G92X0.Y0.", "G00X96.Y35.", "/{ON}", "G04P300",
                                                "G01X100.Y35.F2500", "Y50.", "{OFF}", "G00X0.Y0.", "M30"});
        const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, text);
        ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
        int typed_feeds = 0;
        for (const Laser_Data_Type& step : read.Records) {
            const std::string_view block = step.CodeDirectStrings;
            if (block.rfind("G01X100.Y35.", 0) == 0 || block.rfind("Y50.", 0) == 0) {
                EXPECT_TRUE(step.CodeDirectInput && !step.ReferenceDirectInput) << block;
                ++typed_feeds;
            }
        }
        EXPECT_EQ(typed_feeds, 2);
    }
}

}  // namespace
}  // namespace marvok
