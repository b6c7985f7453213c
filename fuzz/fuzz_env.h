// What the fuzz targets share: the program's state with the built-in code
// tables and metal beam codes, as after start-up, and services whose message
// boxes answer at once (No to the question whether to end the program, the
// default button to every other box) and are counted.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "common/definition.h"
#include "common/ports/services.h"
#include "support/job_generator.h"

namespace marvok::fuzzing {

class Answering_Messages : public Message_Box_Port {
public:
    Message_Answer Show(const Message_Box_Request& request) override {
        ++Shown;
        return request.Buttons == Message_Buttons::Yes_No ? Message_Answer::No : request.Default_Button;
    }
    int Shown = 0;
};

struct Fuzz_Env {
    Fuzz_Env() : D(std::make_unique<Definition>()) {
        marvok::testing::Prepare_Code_Tables(*D);
        // After start-up a programming error asks whether to end; No returns.
        D->Marvok_Initialized_Flag = true;
        S.Messages = &Messages;
    }
    std::unique_ptr<Definition> D;
    Answering_Messages Messages;
    Services S;
};

// A broken property: says which, and stops the run as a finding.
[[noreturn]] inline void Fail(const char* what, const char* detail = "") {
    std::fprintf(stderr, "property broken: %s %s\n", what, detail);
    std::abort();
}

}  // namespace marvok::fuzzing
