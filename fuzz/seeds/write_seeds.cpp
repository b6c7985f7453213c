// Writes the seed corpora of the fuzz targets into <folder>/<target>/:
// the worked examples of the number texts, the NC blocks, the WAV headers
// and the job file, and the blocks, steps, NC program, job file and backup
// of a generated job.
//   build-fuzz/marvok_fuzz_seeds fuzz/corpus
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/nc/nc_modal_scan.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_program_builder.h"
#include "engine/nc/nc_words.h"
#include "fuzz_env.h"
#include "round_trip_input.h"
#include "support/job_generator.h"
#include "common/sound/wave_file.h"
#include "files/backup_text.h"
#include "files/job_file_writer.h"
#include "files/shift_jis_text.h"
#include "files/job_file_samples.h"

namespace {

namespace fs = std::filesystem;
using namespace marvok;

void Write(const fs::path& folder, const std::string& name, const std::string& bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

void Number_Texts(const fs::path& folder) {
    const char* texts[] = {"12", "-5", "+", "1.5", "1.2.3", "5*2", "1+a", "32768", "-32768", "+.", " \t ", "-.",
                           "32767.4", "-32769", "0.0625", "   12.500", "-   .500", "X12.500Y3.000",
                           "G01X10.000Y-.500F500;\r\nG00X.000Y.000;\r\n", "N0012\0tail", "1.0\n2.50\n"};
    int k = 0;
    for (const char* t : texts) Write(folder, "text_" + std::to_string(++k), std::string(t));
    Write(folder, "text_nul", std::string("12\0" "34", 5));
}

// Blocks of the worked examples, one a file, then the first lines of a
// generated job's program, plain and numbered.
void Blocks(const fs::path& folder, Definition& d, Services& s) {
    const char* blocks[] = {"G00X3.Y4.G40;", "G09G01X12.5Y3.G41H1F500;", "G03J5.;", "G02X10.Y0.R-6.;",
                            "G12I2.5H1;", "G03I0.J5.;", "G02I-4.F300;", "G03X0.Y0.I-5.J-8.66;",
                            "G02X-5.Y5.J-5.;", "G02X0.Y10.J5.;", "N0012G01X5.;", "G01X40000.;", "X10.;",
                            "G91;\nG01X1.5Y-1.;", "G92X1.Y1.;\nX1.5Y-1.", "(PART-1)", "/G01X5.;", "N0003(CUT)",
                            "N0007/G01X1.;", "G04X0.5;", "M98P1000;", "F500;", "G01;", "G22L9100;\nG01X5.F500;"};
    int k = 0;
    for (const char* b : blocks) Write(folder, "block_" + std::to_string(++k), b);
    for (bool numbered : {false, true}) {
        d.WriteSequenceNo = numbered;
        const std::string text = Build_NC_Program(d, s).Text;
        std::size_t end = 0;
        for (int line = 0; line < 60 && end != std::string::npos; ++line) end = text.find("\r\n", end + 2);
        Write(folder, numbered ? "program_numbered" : "program", text.substr(0, end));
    }
    d.WriteSequenceNo = false;
}

int32_t Thousandths(float mm) { return static_cast<int32_t>(std::lround(static_cast<double>(mm) * 1000.0)); }

// The geometric steps of the job with the modal state before each.
void Steps(const fs::path& folder, Definition& d, Services& s) {
    NC_Modal_State state;
    ComeBack_from_Point_Before_and_Set_Modal_Information(d, s, 0, state);
    int written = 0;
    for (int16_t i = 1; i <= d.Laser_Data_Counter && written < 40; ++i) {
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        const NC_Modal_State before = state;
        NC_Modal_Found all;
        Set_Modal_Information_from_A_GCode_String(d, s, step.CodeDirectStrings, state, all, step.End_mm);
        if (step.CodeDirectInput || step.ReferenceDirectInput) continue;
        fuzzing::Round_Trip_Input in;
        for (std::size_t k = 0; k < fuzzing::Round_Trip_Operations.size(); ++k)
            if (fuzzing::Round_Trip_Operations[k] == step.Operation) in.Operation = static_cast<uint8_t>(k);
        const int16_t motions[] = {d.G00_Index, d.G01_Index, d.G02_Index, d.G03_Index};
        int motion = 0;
        for (int k = 0; k < 4; ++k)
            if (before.Agroup_Gcode == Code_Word(d.GCord_Table, motions[k])) motion = k;
        in.Modal = static_cast<uint8_t>((before.Absolute_Value_Mode ? 0 : 1) | motion << 1);
        in.Start_X = Thousandths(step.Start_mm.X);
        in.Start_Y = Thousandths(step.Start_mm.Y);
        in.End_X = Thousandths(step.End_mm.X);
        in.End_Y = Thousandths(step.End_mm.Y);
        in.Starting_Point_X = Thousandths(before.Coordinate_Starting_Point.X);
        in.Starting_Point_Y = Thousandths(before.Coordinate_Starting_Point.Y);
        const bool arc = step.Operation == Op_Arc_CCW || step.Operation == Op_Arc_CW;
        if (arc) {
            // How much longer than half the chord, in ten-thousandths.
            const double half_chord = std::hypot(static_cast<double>(step.End_mm.X) - step.Start_mm.X,
                                                 static_cast<double>(step.End_mm.Y) - step.Start_mm.Y) / 2.0;
            in.Radius = static_cast<uint32_t>(std::lround((step.Radius_mm / half_chord - 1.0) * 10000.0));
        } else {
            in.Radius = static_cast<uint32_t>(Thousandths(step.Radius_mm) - 1);
        }
        // Option codes as the target decodes them: offset by the lowest value.
        const auto& o = step.Option.Option_Code;
        const bool line = step.Operation == Op_Straight_Move || step.Operation == Op_Straight_Cut;
        const int low1 = line || step.Operation == Op_Circle_Cut ? -1 : 0;
        in.Option = {static_cast<uint8_t>(o[0] - (line ? -1 : 0)), static_cast<uint8_t>(o[1] - low1),
                     static_cast<uint8_t>(o[2] + 1)};
        in.Speed = step.ForwardingSpeed;
        Write(folder, "step_" + std::to_string(++written), fuzzing::Encode_Round_Trip(in));
    }
}

void Waves(const fs::path& folder) {
    Write(folder, "tone_8000", Make_Tone_Wave(8000, 440.0, 5));
    Write(folder, "tone_44100", Make_Tone_Wave(44100, 880.0, 1));
    // Stereo 8-bit with a LIST chunk of odd size before the data, and the
    // data chunk cut short.
    std::string stereo = Make_Tone_Wave(11025, 440.0, 2).substr(0, 36);
    stereo[22] = 2;     // channels
    stereo[34] = 8;     // bits
    stereo += std::string("LIST\x03\0\0\0abc\0", 12);
    stereo += std::string("data\xff\0\0\0", 8) + std::string(40, '\x80');
    Write(folder, "stereo_list_short", stereo);
    // WAVE_FORMAT_EXTENSIBLE, a 40-byte format chunk.
    std::string extensible = "RIFF";
    extensible += std::string("\x00\x00\x00\x00WAVEfmt \x28\x00\x00\x00\xfe\xff\x01\x00\x40\x1f\x00\x00"
                              "\x80\x3e\x00\x00\x02\x00\x10\x00\x16\x00\x10\x00\x04\x00\x00\x00",
                              36);
    extensible += std::string(16, '\x01');
    extensible += std::string("data\x10\x00\x00\x00", 8) + std::string(16, '\0');
    Write(folder, "extensible", extensible);
}

// The job file reader's input: one byte for the kind of read (bit 0: a new
// job) and the group counter, then the file's bytes.
// The generated job is cut to its first steps: a seed should stay small.
void Job_Files(const fs::path& folder) {
    auto file = [](const Definition& d) {
        const std::string text = Make_Marvok_Data_Text(d, Job_File_Window_State{}, nullptr);
        return Encode_Shift_JIS(text).value_or(text);
    };
    const auto sample = std::make_unique<Definition>();
    marvok::testing::Fill_Sample_Job(*sample);
    Write(folder, "sample_new", "\x01" + file(*sample));
    Write(folder, "sample_insert", std::string(1, '\x0e') + file(*sample));
    fuzzing::Fuzz_Env small;
    marvok::testing::Generate_Job(*small.D, small.S, 12, 13);
    Write(folder, "generated_new", "\x01" + file(*small.D));
}

// The NC program file as the job's save writes it, plain and numbered, of
// the first parts of the job (a seed should stay small).
void NC_Programs(const fs::path& folder) {
    fuzzing::Fuzz_Env small;
    marvok::testing::Generate_Job(*small.D, small.S, 60, 13);
    for (bool numbered : {false, true}) {
        small.D->WriteSequenceNo = numbered;
        Write(folder, numbered ? "program_numbered" : "program", Build_NC_Program(*small.D, small.S).Text);
    }
}

// The backup of the sample job (texts with blanks and full-width
// characters) and of the first parts of the generated job.
void Backups(const fs::path& folder) {
    const auto sample = std::make_unique<Definition>();
    marvok::testing::Fill_Sample_Job(*sample);
    Write(folder, "sample", Make_BackUp_Text(*sample));
    fuzzing::Fuzz_Env small;
    marvok::testing::Generate_Job(*small.D, small.S, 30, 13);
    Write(folder, "generated", Make_BackUp_Text(*small.D));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const fs::path root(argv[1]);
    fuzzing::Fuzz_Env env;
    marvok::testing::Generate_Job(*env.D, env.S, 300, 13);
    Number_Texts(root / "number_texts");
    Blocks(root / "nc_block_reader", *env.D, env.S);
    Steps(root / "nc_round_trip", *env.D, env.S);
    Waves(root / "wave_header");
    Job_Files(root / "job_file_reader");
    NC_Programs(root / "nc_program_reader");
    Backups(root / "backup_reader");
    if (env.Messages.Shown != 0) {
        std::fprintf(stderr, "a message box was shown while writing the seeds\n");
        return 1;
    }
    return 0;
}
