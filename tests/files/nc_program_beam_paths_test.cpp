// Random programs that mix what the editor draws with what it cannot place
// (a rotated part, moves of the other axes, calls of bodies in the file and
// elsewhere, jumps, beam codes after a ';', feeds made with the beam off and
// rapids made with it on): each is read as a new job, saved, and cut again
// by the tests' machine on every path it takes under both readings of ';'.
// The save lights what the program lit and nothing else, adds no beam-on
// while the beam is on, and is written the same at the next save.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/nc/nc_modal_state.h"
#include "engine/nc_test_env.h"
#include "files/nc_program_reader.h"
#include "support/cut_check.h"

namespace marvok {
namespace {

using testing::Semicolon_Reading;

// The beam codes a program is written with.
enum class Codes { Subprogram_Calls, M_Words, Torch_Words };

void Use_Codes(Definition& d, Services& s, Codes codes) {
    if (codes != Codes::Subprogram_Calls) {
        d.MetalBeamON = codes == Codes::M_Words ? "M103" : "M3";
        d.MetalBeamOFF = codes == Codes::M_Words ? "M104" : "M5";
        d.UseGCordAndSubProgramNoWithBeamOnOff = false;
    }
    Set_NCCode_of_BeamONOFF(d, s);
}

// A program of random parts. "{ON}" and "{OFF}" stand for the beam codes,
// left out where the program switches no beam of its own.
class Program_Maker {
public:
    Program_Maker(uint32_t seed, bool own_beam) : random_(seed), own_beam_(own_beam) {}

    std::string Make(const Definition& d) {
        Line("G90;");
        Line("G92X0.Y0.;");
        const int parts = Pick(3, 9);
        for (int k = 0; k < parts; ++k) Part();
        if (jump_ && Pick(0, 1) == 0) Line(Pick(0, 1) == 0 ? "GOTO" + std::to_string(*jump_) + ";"
                                                           : "M99P" + std::to_string(*jump_) + ";");
        Line("{OFF};");
        Line("G00X0.Y0.;");
        Line("M30;");
        for (const std::string& line : bodies_) Line(line);
        return Text(d);
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    std::string Point() { return "X" + std::to_string(Pick(0, 40) * 5) + ".Y" + std::to_string(Pick(0, 40) * 5) + "."; }
    void Line(std::string line) { lines_.push_back(std::move(line)); }
    // The next line holds a number a jump or a local call may name.
    std::string Numbered() {
        const int n = next_number_++;
        if (!jump_) jump_ = n;
        return "N" + std::to_string(n);
    }

    void Part() {
        switch (Pick(0, 12)) {
            case 0:  // drawn cuts
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line((Pick(0, 2) == 0 ? Numbered() : std::string()) + "G01" + Point() + "F1000;");
                if (Pick(0, 1) == 0) Line("G02X" + std::to_string(Pick(0, 20) * 5) + ".Y0.R500.;");
                Line("G01" + Point() + ";");
                Line("{OFF};");
                break;
            case 1:  // a rotated part, placed again after it
                Line("G68X0.Y0.R30.;");
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line((Pick(0, 2) == 0 ? Numbered() : std::string()) + "G01" + Point() + "F1500;");
                if (Pick(0, 1) == 0) Line("{OFF};");
                Line("G01" + Point() + ";");
                Line("{OFF};");
                Line("G69;");
                Line("G00" + Point() + ";");
                break;
            case 2:  // a torch's pierce, the Z moves between
                Line("G00" + Point() + ";");
                Line("G00Z3.8;");
                Line("{ON};");
                Line("G04P500;");
                Line("G00Z1.6;");
                Line("G01" + Point() + "F2400;");
                if (Pick(0, 1) == 0) {
                    Line("G00Z2.;");
                    Line("G00Z1.6;");
                }
                Line("G01" + Point() + ";");
                Line("{OFF};");
                Line("G00Z25.;");
                break;
            case 3: {  // a local call of a body after the end
                const int n = next_number_++;
                Line((Pick(0, 1) == 0 ? "M98H" : "M97P") + std::to_string(n) + ";");
                bodies_.push_back("N" + std::to_string(n) + "G91G01X5.Y5.;");
                if (Pick(0, 1) == 0) bodies_.push_back("{OFF};");
                bodies_.push_back("G01X5.Y-5.;");
                bodies_.push_back("G90;");
                bodies_.push_back("M99;");
                break;
            }
            case 4:  // a call of a body elsewhere, placed again after it
                Line("G00" + Point() + ";");
                Line("M98P9100;");
                Line("G00" + Point() + ";");
                Line("G01" + Point() + "F2500;");
                Line("{OFF};");
                break;
            case 5: {  // a call of a program the file holds
                const int n = 2000 + next_number_++;
                Line("G00" + Point() + ";");
                Line("M98P" + std::to_string(n) + ";");
                Line("G01" + Point() + "F2000;");
                Line("{OFF};");
                bodies_.push_back("O" + std::to_string(n) + ";");
                if (Pick(0, 1) == 0) bodies_.push_back("{ON};");
                bodies_.push_back("G04P200;");
                bodies_.push_back("G91G01X2.Y0.F2000;");
                bodies_.push_back("G90;");
                bodies_.push_back("M99;");
                break;
            }
            case 6:  // beam codes after a ';'
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line("G01" + Point() + "F2000;");
                Line("G01" + Point() + ";{OFF}");
                Line("G00" + Point() + ";{ON}");
                Line("G01" + Point() + ";");
                Line("{OFF};");
                break;
            case 7:  // a feed made with the beam off: a micro-joint
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line("G01" + Point() + "F1000;");
                Line("{OFF};");
                Line("G01" + Point() + ";");
                Line("{ON};");
                Line("G01" + Point() + ";");
                Line("{OFF};");
                break;
            case 8:  // a rapid made with the beam on
                Line("{ON};");
                Line("G01" + Point() + "F1000;");
                Line("G00" + Point() + ";");
                Line("G01" + Point() + ";");
                Line("{OFF};");
                break;
            case 9:  // a plunge after a lit rapid
                Line("{ON};");
                Line("G00" + Point() + ";");
                Line("G00Z1.;");
                Line("G01Z-1.F100;");
                Line("G01" + Point() + "F1000;");
                Line("{OFF};");
                Line("G00Z5.;");
                break;
            case 10: {  // a jump forward over a cut
                const int n = next_number_++;
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line("G01" + Point() + "F1000;");
                Line("GOTO" + std::to_string(n) + ";");
                Line("G01" + Point() + ";");
                Line("N" + std::to_string(n) + "G01" + Point() + ";");
                Line("{OFF};");
                break;
            }
            case 11:  // a jump back to a cut drawn before
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line(Numbered() + "G01" + Point() + "F1000;");
                Line("G01" + Point() + ";");
                if (Pick(0, 1) == 0) Line("{OFF};");
                Line("G00" + Point() + ";");
                Line("GOTO" + std::to_string(*jump_) + ";");
                break;
            default:  // a line that moves after its ';'
                Line("G00" + Point() + ";");
                Line("{ON};");
                Line("G01" + Point() + "F1000;");
                Line("G01" + Point() + ";X" + std::to_string(Pick(0, 40) * 5) + ".");
                Line("{OFF};");
                Line("G00" + Point() + ";");
                break;
        }
    }

    std::string Text(const Definition& d) const {
        std::string text;
        for (std::string line : lines_) {
            for (const auto& [mark, code] : {std::pair<std::string, std::string>{"{ON}", d.BeamON_NC_Code},
                                             std::pair<std::string, std::string>{"{OFF}", d.BeamOFF_NC_Code}}) {
                for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark)) {
                    if (own_beam_) {
                        line.replace(at, mark.size(), code);
                    } else {
                        // Without codes a code line is none, and a code
                        // after a ';' leaves the ';' alone.
                        line.erase(at, mark.size());
                    }
                }
            }
            if (line.empty() || line == ";") continue;
            text += line + "\r\n";
        }
        return text;
    }

    std::mt19937 random_;
    bool own_beam_;
    std::vector<std::string> lines_, bodies_;
    int next_number_ = 100;
    std::optional<int> jump_;
};

TEST(Program_Beam_Paths, RandomProgramsKeepTheirBeamOnEveryPath) {
    int failures = 0;
    for (const Codes codes : {Codes::Subprogram_Calls, Codes::M_Words, Codes::Torch_Words}) {
        for (uint32_t seed = 1; seed <= 200 && failures < 5; ++seed) {
            for (const bool own_beam : {true, false}) {
                testing::NC_Env env;
                Definition& d = env.d();
                Use_Codes(d, env.S, codes);
                const std::string text = Program_Maker(seed, own_beam).Make(d);
                SCOPED_TRACE("seed " + std::to_string(seed) + (own_beam ? ", own beam" : ", no beam codes") +
                             "\n" + text);
                const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, text);
                EXPECT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
                if (!read.Ok()) {
                    ++failures;
                    continue;
                }
                const std::string saved = env.Save_Job(read.Records);
                SCOPED_TRACE("saved:\n" + saved);
                bool failed = false;
                for (const Semicolon_Reading reading :
                     {Semicolon_Reading::Ends_Block, Semicolon_Reading::Begins_Comment}) {
                    const std::vector<std::string> problems = testing::Check_Two_Truths(d, text, saved, reading, true);
                    EXPECT_EQ(problems, std::vector<std::string>{})
                        << (reading == Semicolon_Reading::Ends_Block ? "';' ends the block" : "';' begins a comment");
                    failed |= !problems.empty();
                }
                const NC_File_Read_Result again = Read_NC_Program_Bytes(d, env.S, saved);
                EXPECT_TRUE(again.Ok()) << "line " << again.Line << ": " << again.Block;
                const std::string saved_again = env.Save_Job(again.Records);
                EXPECT_EQ(saved_again, saved);
                failed |= saved_again != saved;
                EXPECT_TRUE(env.Messages.Shown.empty());
                failures += failed;
            }
        }
    }
}

}  // namespace
}  // namespace marvok
