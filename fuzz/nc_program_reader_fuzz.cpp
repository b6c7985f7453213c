// libFuzzer target: any bytes given to the NC program file reader. Boxes the
// block reader shows are answered with their default button.
// Built by the fuzzing harness with -fsanitize=fuzzer and linked with marvok_core.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "common/definition.h"
#include "common/ports/services.h"
#include "files/nc_program_reader.h"

namespace {

class Silent_Messages : public marvok::Message_Box_Port {
public:
    marvok::Message_Answer Show(const marvok::Message_Box_Request& request) override {
        // "No" to the question whether to end the program after an error.
        return request.Buttons == marvok::Message_Buttons::Yes_No ? marvok::Message_Answer::No
                                                                   : request.Default_Button;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::unique_ptr<marvok::Definition> d = [] {
        auto made = std::make_unique<marvok::Definition>();
        // After start-up an error asks whether to end, and "No" returns.
        made->Marvok_Initialized_Flag = true;
        return made;
    }();
    static Silent_Messages messages;
    static marvok::Services s = [] {
        marvok::Services made;
        made.Messages = &messages;
        return made;
    }();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const marvok::NC_File_Read_Result result = marvok::Read_NC_Program_Bytes(*d, s, bytes);
    if (result.Records.size() > static_cast<std::size_t>(marvok::Max_Laser_Data)) std::abort();
    return 0;
}
