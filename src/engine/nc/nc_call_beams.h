// The beam a call leaves. A called program runs with the beam its caller
// left, and its own beam codes hold after it returns: where the program's
// own text holds the body a call names, what that body does to the beam is
// what the call does to it. The reader, the program builder and the beam
// takeoff ask this alike, so that they agree on the beam after every call.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "common/definition.h"

namespace marvok {

enum class Body_Beam : uint8_t {
    Unchanged,  // the body switches nothing
    On,         // its last beam code turns the beam on
    Off,        // ... off
    Unknown,    // no body found, or one whose beam cannot be told (it calls again, or switches after a ";")
};

class Call_Body_Beams {
public:
    // Knows no body: every call leaves the beam unknown.
    Call_Body_Beams() = default;
    // The bodies of a program's text, its lines split at CR LF or LF. The
    // text must outlive the bodies.
    static Call_Body_Beams Of_Text(const Definition& d, std::string_view text);
    // The bodies the job's own blocks hold: the start text and the end text
    // where they are written, and every typed step.
    static Call_Body_Beams Of_Job(const Definition& d);

    // What a call of program `number` leaves of the beam. Each body is
    // looked up when first asked.
    Body_Beam After_Call(int32_t number) const;

private:
    template <typename Each_Line>
    void For_Each_Line(Each_Line each) const;
    Body_Beam Find(int32_t number) const;

    const Definition* d_ = nullptr;
    std::string_view text_;
    bool job_ = false;
    mutable std::vector<std::pair<int32_t, Body_Beam>> found_;
};

}  // namespace marvok
