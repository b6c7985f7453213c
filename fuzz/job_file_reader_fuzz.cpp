// libFuzzer target: any bytes given to the job data file reader, as a new
// job and as a file insert. The reader must end every input with a result,
// and a successful read must stay within the job's bounds.
// Built by the fuzzing harness with -fsanitize=fuzzer and linked with marvok_core.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "common/definition.h"
#include "files/job_file_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::unique_ptr<marvok::Definition> d = [] {
        auto made = std::make_unique<marvok::Definition>();
        made->BeamONOFF_Load_from_mk3 = true;
        made->Process_Start_Load_from_mk3 = true;
        made->Process_End_Load_from_mk3 = true;
        return made;
    }();
    if (size == 0) return 0;
    // The first byte chooses the kind of read and the group counter handed in.
    const bool new_read = (data[0] & 1) != 0;
    const int16_t groups = static_cast<int16_t>(data[0] >> 1);
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const marvok::Job_File_Read_Result result =
        marvok::Read_Marvok_Data_Bytes(*d, {new_read, groups}, bytes, nullptr);
    if (result.Ok()) {
        const auto& s = result.Staged;
        if (s.Laser_Data_Counter < 0 || s.Laser_Data_Counter > marvok::Max_Laser_Data) std::abort();
        if (s.Records.size() != static_cast<std::size_t>(s.Laser_Data_Counter) + 1) std::abort();
        if (s.BasicLineX_Counter < 1 || s.BasicLineX_Counter > marvok::Max_BasicLine) std::abort();
        if (s.BasicLineY_Counter < 1 || s.BasicLineY_Counter > marvok::Max_BasicLine) std::abort();
        for (int i = 1; i <= s.Laser_Data_Counter; ++i) {
            const int group_step = i + s.Records[static_cast<std::size_t>(i)].Sub_Operation.Displacement_Pointer;
            if (group_step < 1 || group_step > s.Laser_Data_Counter) std::abort();
        }
    }
    return 0;
}
