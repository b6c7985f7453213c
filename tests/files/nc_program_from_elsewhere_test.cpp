// NC programs written the way other programs write them, read as a new job
// and as an insert: every step starts where the machine stands before its
// block and ends where the machine stands after it (the tests' own machine,
// the replayer, follows the same program), and the NC program the editor
// writes from the job reads back to the same steps and is written again
// unchanged.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "engine/nc/nc_program_builder.h"
#include "engine/nc_test_env.h"
#include "files/nc_program_reader.h"
#include "support/nc_replayer.h"
#include "support/program_lines.h"

namespace marvok {
namespace {

using testing::NC_Env;
using testing::NC_Replayer;

struct Program_Case {
    const char* name;
    std::vector<const char*> blocks;
    // Where each block leaves the tool.
    std::vector<Coordinates_Type> ends;
};

void PrintTo(const Program_Case& c, std::ostream* os) { *os << c.name; }

const std::vector<Program_Case>& Programs() {
    static const std::vector<Program_Case> programs{
        // A mode word before the motion, after it, or after the number.
        {"absolute_word_first", {"G90G00X10.Y10.;", "G01X50.Y10.;"}, {{10, 10}, {50, 10}}},
        {"numbered_absolute_word", {"N10G90G00X10.Y10.;", "N20G01X50.Y10.;"}, {{10, 10}, {50, 10}}},
        {"absolute_word_after_motion", {"G00G90X10.Y10.;", "G01X50.Y10.;"}, {{10, 10}, {50, 10}}},
        {"incremental_word_in_the_block",
         {"G00X10.Y10.;", "G91G01X40.Y0.;", "G01X0.Y20.;"},
         {{10, 10}, {50, 10}, {50, 30}}},
        {"incremental_word_after_x", {"G00X10.Y10.;", "G01X5.Y0.G91;", "X5.;"}, {{10, 10}, {15, 10}, {20, 10}}},
        // A feed with a decimal point, a Z word.
        {"decimal_feed", {"G00X20.Y20.;", "G01F1500.X60.Y20.;", "G01X60.Y50.;"}, {{20, 20}, {60, 20}, {60, 50}}},
        {"z_word", {"G00X20.Y20.;", "G00Z5.X100.Y20.;", "G01X100.Y50.;"}, {{20, 20}, {100, 20}, {100, 50}}},
        // G92 makes the point where the tool stands the one it names.
        {"g92_moves_the_origin", {"G00X60.Y0.;", "G92X0.Y0.;", "G01X10.Y5.;"}, {{60, 0}, {60, 0}, {70, 5}}},
        {"g92_then_increments",
         {"G00X10.Y0.;", "G92X10.Y0.;", "G91;", "G01X5.Y0.;", "G01X5.Y0.;"},
         {{10, 0}, {10, 0}, {10, 0}, {15, 0}, {20, 0}}},
        {"step_and_repeat",
         {"G01X10.Y0.;", "G00X20.Y0.;", "G92X0.Y0.;", "G01X10.Y0.;", "G00X20.Y0.;", "G92X0.Y0.;", "G01X10.Y0.;"},
         {{10, 0}, {20, 0}, {20, 0}, {30, 0}, {40, 0}, {40, 0}, {50, 0}}},
        {"g92_of_one_axis", {"G00X5.Y5.;", "G92X0.;", "G01X1.Y1.;"}, {{5, 5}, {5, 5}, {6, 1}}},
        // As they were: a dwell, G92 where the tool stands at the origin,
        // and a program as the editor writes it.
        {"dwell", {"G00X10.Y10.;", "G04X1.5;", "G01X20.Y10.;"}, {{10, 10}, {10, 10}, {20, 10}}},
        {"g92_at_the_origin", {"G92X0.Y0.;", "G01X10.Y5.;"}, {{0, 0}, {10, 5}}},
        {"editors_own",
         {"M66;", "G90;", "F500;", "G92X0.Y0.Z0.;", "G00X10.Y10.;", "G22L9100", "G01X20.Y10.F500;",
          "G03X30.Y20.R10.F500;", "G22L9101", "G00X0.Y0.;", "M02;"},
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {10, 10}, {20, 10}, {30, 20}, {30, 20}, {0, 0}, {0, 0}}},
    };
    return programs;
}

std::string Program_Text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

class Program_From_Elsewhere : public ::testing::TestWithParam<Program_Case> {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    Definition& d() { return env_.d(); }
    bool Read_File(const std::string& bytes, bool new_read) {
        const std::string path = dir_.path().toStdString() + "/in.NC";
        QFile f(QString::fromStdString(path));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        f.close();
        return File_Read_Marvok_Data_type_NC(d(), env_.S, new_read, path, counter_, groups_);
    }
    // The steps read become the job; its NC program without start and end.
    std::string Write_Job(const std::vector<Laser_Data_Type>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) d().Laser_Data[i + 1] = steps[i];
        d().Laser_Data_Counter = static_cast<int16_t>(steps.size());
        d().Process_Start_Write_at_nc = false;
        d().Process_End_Write_at_nc = false;
        const NC_Program program = Build_NC_Program(d(), env_.S);
        EXPECT_TRUE(program.Converted);
        return program.Text;
    }

    NC_Env env_;
    QTemporaryDir dir_;
    int16_t counter_ = 0, groups_ = 0;
};

TEST_P(Program_From_Elsewhere, EveryStepStandsWhereTheMachineDoesAndTheJobReadsBack) {
    const Program_Case& c = GetParam();
    ASSERT_EQ(c.blocks.size(), c.ends.size());
    const std::vector<std::string> lines(c.blocks.begin(), c.blocks.end());
    for (bool new_read : {true, false}) {
        SCOPED_TRACE(new_read ? "new job" : "insert");
        ASSERT_TRUE(Read_File(Program_Text(lines), new_read));
        ASSERT_EQ(counter_, static_cast<int16_t>(lines.size()));
        NC_Replayer machine;
        std::vector<Laser_Data_Type> steps;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const Laser_Data_Type& r = d().Read_Laser_Data[k + 1];
            SCOPED_TRACE(lines[k]);
            const testing::Replayed_Point before = machine.Position();
            const testing::Replayed_Point after = machine.Block(lines[k]).End;
            EXPECT_NEAR(r.Start_mm.X, before.X_mm(), 0.0005);
            EXPECT_NEAR(r.Start_mm.Y, before.Y_mm(), 0.0005);
            EXPECT_NEAR(r.End_mm.X, after.X_mm(), 0.0005);
            EXPECT_NEAR(r.End_mm.Y, after.Y_mm(), 0.0005);
            EXPECT_EQ(r.End_mm, c.ends[k]);
            steps.push_back(r);
        }

        // Written from the job and read back: the same steps, block by
        // block (beam lines the writer adds read as typed steps of their
        // own).
        const std::string written = Write_Job(steps);
        const NC_File_Read_Result read = Read_NC_Program_Bytes(d(), env_.S, written);
        ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
        std::size_t k = 0;
        for (const Laser_Data_Type& r : read.Records) {
            if (r.CodeDirectInput && (r.CodeDirectStrings == d().BeamON_NC_Code ||
                                      r.CodeDirectStrings == d().BeamOFF_NC_Code))
                continue;
            ASSERT_LT(k, steps.size()) << written;
            const Laser_Data_Type& step = steps[k++];
            SCOPED_TRACE(step.CodeDirectStrings);
            EXPECT_EQ(r.CodeDirectInput, step.CodeDirectInput);
            EXPECT_EQ(r.ReferenceDirectInput, step.ReferenceDirectInput);
            EXPECT_EQ(r.Operation, step.Operation);
            EXPECT_EQ(r.Start_mm, step.Start_mm);
            EXPECT_EQ(r.End_mm, step.End_mm);
        }
        EXPECT_EQ(k, steps.size());
        // The job read back holds the beam lines as typed steps, each then
        // written with its ";": from there on the program stays as it is.
        const std::string written_again = Write_Job(read.Records);
        const NC_File_Read_Result read_again = Read_NC_Program_Bytes(d(), env_.S, written_again);
        ASSERT_TRUE(read_again.Ok());
        EXPECT_EQ(Write_Job(read_again.Records), written_again);
    }
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Programs, Program_From_Elsewhere, ::testing::ValuesIn(Programs()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marvok
