// The beam a call leaves. A called program runs with the beam its caller
// left, and its own beam codes hold after it returns: where the program's
// own text holds the body a call names, what that body does to the beam is
// what the call does to it. The reader, the program builder and the beam
// takeoff ask this alike, so that they agree on the beam after every call.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "common/definition.h"
#include "engine/nc/nc_block_words.h"
#include "engine/nc/nc_called_programs.h"
#include "engine/nc/nc_jump_targets.h"

namespace marvok {

enum class Body_Beam : uint8_t {
    Unchanged,  // the body switches nothing
    On,         // its last beam code turns the beam on
    Off,        // ... off
    // No body found, or one whose beam cannot be told: it calls again,
    // branches, switches after a ";", or its block's number leads more than
    // one line.
    Unknown,
};

// The bodies of a program, found in one walk through its lines: a program
// of the text, from the line after its number ("O1000", ":1000") to its
// M99, its end or the next program's number; and a block of it, from the
// line its sequence number leads (N100) to the same.
// The motion a body leaves in force (G00 to G03, as the operation of its
// last motion word), or one of these.
inline constexpr int16_t Body_Motion_Unchanged = -1;  // it names no motion word
inline constexpr int16_t Body_Motion_Unknown = -2;    // no body found, or its motion cannot be told

// What a body leaves.
struct Body_Leaves {
    Body_Beam Beam = Body_Beam::Unknown;
    int16_t Motion = Body_Motion_Unknown;
};

class Call_Body_Beams {
public:
    // Knows no body: every call leaves the beam unknown.
    Call_Body_Beams() = default;
    // The bodies of a program's text, its lines split at CR LF or LF: a
    // block's body begins only at a number `landed_on` names (the numbers
    // the program's jumps and calls name), where it is given, else at any.
    // The text and the numbers must outlive the bodies.
    static Call_Body_Beams Of_Text(const Definition& d, std::string_view text,
                                   const Jump_Targets* landed_on = nullptr);
    // The bodies the job's own blocks hold, as the program builder writes
    // them (see Builder_Codes in the source): the start text and the end
    // text where they are written, and every typed step. `calls` are the
    // programs the job's calls name, and `landed_on` the numbers its jumps
    // and calls name, found there (see Job_Jump_Targets) where it is empty
    // when they are needed; both must outlive the bodies.
    static Call_Body_Beams Of_Job(const Definition& d, const Called_Programs& calls,
                                  std::optional<Jump_Targets>& landed_on);

    // What a call of the body `called` (see Called_Body) leaves of the
    // beam. Every body is found when the first is asked for, each line read
    // once however many calls there are.
    Body_Beam After_Call(int32_t called) const { return Leaves(called).Beam; }
    // ... and of the motion in force. A body of the job's as the builder
    // writes it leaves its motion unknown where the builder writes a step
    // into it.
    int16_t Motion_After_Call(int32_t called) const { return Leaves(called).Motion; }

private:
    void Collect() const;
    Body_Leaves Leaves(int32_t called) const;

    const Definition* d_ = nullptr;
    std::string_view text_;
    bool job_ = false;
    const Jump_Targets* landed_on_ = nullptr;
    const Called_Programs* job_calls_ = nullptr;
    std::optional<Jump_Targets>* job_landed_on_ = nullptr;
    mutable bool collected_ = false;
    // By number, sorted.
    mutable std::vector<std::pair<int32_t, Body_Leaves>> programs_, blocks_;
};

}  // namespace marvok
