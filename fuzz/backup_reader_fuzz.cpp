// libFuzzer target: any bytes given to the backup reader. A backup it takes
// stays within the job's bounds, names only reference lines and group steps
// the job has, and, written again, reads back to the same job.
// Built by the fuzzing harness with -fsanitize=fuzzer and linked with marvok_core.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "common/definition.h"
#include "files/backup_text.h"
#include "fuzz_env.h"

namespace {

using marvok::fuzzing::Fail;

bool Index_Within(const marvok::Index_Type& index, const marvok::BackUp_Job& job) {
    return index.X >= -1 && index.X <= job.BasicLineX_Counter && index.Y >= -1 && index.Y <= job.BasicLineY_Counter;
}

bool Bases_Within(const marvok::Base_Index_Type& b, const marvok::BackUp_Job& job) {
    return Index_Within(b.Base, job) && Index_Within(b.Start, job) && Index_Within(b.End, job) &&
           Index_Within(b.Center1, job) && Index_Within(b.Center2, job);
}

void Check_Bounds(const marvok::BackUp_Job& job) {
    if (job.BasicLineX_Counter < 1 || job.BasicLineX_Counter > marvok::Max_BasicLine) Fail("X line counter");
    if (job.BasicLineY_Counter < 1 || job.BasicLineY_Counter > marvok::Max_BasicLine) Fail("Y line counter");
    if (job.Laser_Data_Counter < 0 || job.Laser_Data_Counter > marvok::Max_Laser_Data) Fail("step counter");
    if (job.Records.size() != static_cast<std::size_t>(job.Laser_Data_Counter) + 1) Fail("record count");
    int16_t highest = 0;
    for (int i = 0; i <= job.Laser_Data_Counter; ++i) {
        const marvok::Laser_Data_Type& r = job.Records[static_cast<std::size_t>(i)];
        if (r.Operation < 0 || r.Operation >= marvok::Operation_Count) Fail("operation");
        if (r.Sub_Operation.Sub_Operation_Code < 0 || r.Sub_Operation.Sub_Operation_Code >= marvok::Operation_Count)
            Fail("sub-operation");
        if (!Bases_Within(r.Base_Index, job) || !Bases_Within(r.Sub_Operation.Sub_Base_Index, job))
            Fail("reference line");
        if (r.Selected) Fail("selected");
        if (i == 0) continue;
        const int defining = i + r.Sub_Operation.Displacement_Pointer;
        if (defining < 1 || defining > job.Laser_Data_Counter) Fail("group pointer");
        highest = std::max(highest, r.Group);
    }
    if (job.Group_Counter != highest) Fail("group counter");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::unique_ptr<marvok::Definition> d = std::make_unique<marvok::Definition>();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const marvok::BackUp_Read_Result result = marvok::Read_BackUp_Text(bytes);
    if (!result.Ok()) return 0;
    const marvok::BackUp_Job& job = result.Job;
    Check_Bounds(job);

    // Written from a job holding what was read, the backup reads back the same.
    d->BasicLine_mm = job.BasicLine_mm;
    d->BasicLine_Attribute = job.BasicLine_Attribute;
    d->BasicLineX_Counter = job.BasicLineX_Counter;
    d->BasicLineY_Counter = job.BasicLineY_Counter;
    d->Laser_Data_Counter = job.Laser_Data_Counter;
    std::copy(job.Records.begin(), job.Records.end(), d->Laser_Data.begin());
    if (marvok::Check_BackUp_Can_Be_Written(*d)) return 0;  // a lone CR inside a text
    const marvok::BackUp_Read_Result again = marvok::Read_BackUp_Text(marvok::Make_BackUp_Text(*d));
    if (!again.Ok()) Fail("written again, not read", again.Fault->Description.c_str());
    if (again.Job.Records != job.Records) Fail("written again, read back otherwise");
    return 0;
}
