// The editor's own programs, kept byte for byte: generated jobs (with and
// without typed code among their steps) under each beam code table, with and
// without sequence numbers and the start and end texts, are built and held
// against the programs kept in tests/golden/nc_programs; each is read back
// as a new job and saved again, and the steps it reads back and that second
// save are held against theirs too. A change in what the builder writes or
// the reader takes off shows here line by line. MARVOK_WRITE_GOLDEN=1 writes
// the files anew instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/numbers/number_format.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_program_builder.h"
#include "engine/nc_test_env.h"
#include "files/nc_program_reader.h"
#include "support/case_names.h"
#include "support/job_generator.h"
#include "support/program_lines.h"
#include "support/typed_code_job.h"

namespace marvok {
namespace {

enum class Job_Kind { Plain, Typed_Absolute, Typed_Incremental };
enum class Codes { Subprogram_Calls, M_Words, Torch_Words };

struct Golden_Case {
    Job_Kind job;
    Codes codes;
    bool numbered_with_texts;
    uint32_t seed;
};

std::string Case_Name(const Golden_Case& c) {
    const char* job = c.job == Job_Kind::Plain ? "plain" : c.job == Job_Kind::Typed_Absolute ? "typed" : "typed_g91";
    const char* codes = c.codes == Codes::Subprogram_Calls ? "calls" : c.codes == Codes::M_Words ? "m103" : "m3";
    return std::string(job) + "_" + codes + (c.numbered_with_texts ? "_numbered" : "") + "_" + std::to_string(c.seed);
}

void PrintTo(const Golden_Case& c, std::ostream* out) { *out << Case_Name(c); }

std::string Golden_Path(const std::string& name) {
    return std::string(MARVOK_TEST_GOLDEN_DIR) + "/nc_programs/" + name;
}

std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Holds `text` against the golden file, or writes it there when asked.
void Expect_Golden(const std::string& name, const std::string& text) {
    const std::string path = Golden_Path(name);
    if (std::getenv("MARVOK_WRITE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    const std::vector<std::string> want = testing::Program_Lines(Read_File(path));
    const std::vector<std::string> got = testing::Program_Lines(text);
    ASSERT_FALSE(want.size() == 1 && want[0].empty()) << "no golden file " << path;
    for (std::size_t k = 0; k < std::min(want.size(), got.size()); ++k)
        ASSERT_EQ(got[k], want[k]) << name << ", line " << k + 1;
    EXPECT_EQ(got.size(), want.size()) << name;
}

// One line for each step read back: what it is and where it lies.
std::string Steps_Text(const std::vector<Laser_Data_Type>& steps) {
    std::string text;
    for (const Laser_Data_Type& step : steps) {
        text += std::to_string(step.Operation) + (step.CodeDirectInput ? " typed " : " ") +
                General_Number(step.Start_mm.X) + "," + General_Number(step.Start_mm.Y) + " " +
                General_Number(step.End_mm.X) + "," + General_Number(step.End_mm.Y) + " " +
                (step.ReferenceDirectInput ? step.ReferenceDirectStrings : step.CodeDirectStrings) + "\r\n";
    }
    return text;
}

class Own_Program_Golden : public ::testing::TestWithParam<Golden_Case> {};

TEST_P(Own_Program_Golden, IsWrittenAndReadBackAsKept) {
    const Golden_Case& c = GetParam();
    testing::NC_Env env;
    Definition& d = env.d();
    testing::Prepare_Code_Tables(d);
    if (c.codes != Codes::Subprogram_Calls) {
        d.MetalBeamON = c.codes == Codes::M_Words ? "M103" : "M3";
        d.MetalBeamOFF = c.codes == Codes::M_Words ? "M104" : "M5";
        d.UseGCordAndSubProgramNoWithBeamOnOff = false;
    }
    Set_NCCode_of_BeamONOFF(d, env.S);
    if (c.job == Job_Kind::Plain) testing::Generate_Job(d, env.S, 240, c.seed);
    else testing::Generate_Job_With_Typed_Code(d, env.S, 160, c.seed, c.job == Job_Kind::Typed_Incremental);
    d.WriteSequenceNo = c.numbered_with_texts;
    d.Process_Start_Write_at_nc = c.numbered_with_texts;
    d.Process_End_Write_at_nc = c.numbered_with_texts;
    const NC_Program built = Build_NC_Program(d, env.S);
    ASSERT_TRUE(built.Converted);
    const std::string name = Case_Name(c);
    Expect_Golden(name + ".NC", built.Text);

    const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, built.Text);
    ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
    Expect_Golden(name + ".steps", Steps_Text(read.Records));
    d.WriteSequenceNo = false;
    Expect_Golden(name + ".again.NC", env.Save_Job(read.Records));
    EXPECT_TRUE(env.Messages.Shown.empty());
}

std::vector<Golden_Case> Golden_Cases() {
    std::vector<Golden_Case> cases;
    for (const Job_Kind job : {Job_Kind::Plain, Job_Kind::Typed_Absolute, Job_Kind::Typed_Incremental})
        for (const Codes codes : {Codes::Subprogram_Calls, Codes::M_Words, Codes::Torch_Words})
            for (const bool numbered : {false, true})
                for (const uint32_t seed : {3u}) cases.push_back({job, codes, numbered, seed});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Jobs, Own_Program_Golden, ::testing::ValuesIn(Golden_Cases()),
                         [](const auto& info) { return Case_Name(info.param); });

}  // namespace
}  // namespace marvok
