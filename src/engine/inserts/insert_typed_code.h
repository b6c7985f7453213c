// What the typed-code insert would store, looked at before the insert runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/edits/file_value_range.h"
#include "engine/inserts/neighbour_joining.h"

namespace marvok {

// What keeps the step the typed code would be stored as out of the job,
// told as the refusal's content: a move the reader cannot follow, or the
// first value that no job file can carry. The code stands at `at` after
// step `after` and is read as the edit reads it: under the modal state the
// course brings there, with the joining move's motion word in force when
// the seam before the text, under the adjust code
// `details_BeforeEndStart_mode`, takes one. An insert puts it after the
// target; a modify after the step before the block it replaces, whose
// steps do not run before it. The answer to the conversion question
// changes none of the step's values, so it holds either way. Nothing is
// told: a code the reader cannot read gives nothing here. This is an early
// answer only; the insert checks the step it stores.
std::optional<std::string> Typed_Code_Fault(Definition& d, Services& s, int16_t after, const Coordinates_Type& at,
                                            const std::string& typed_text, int16_t details_BeforeEndStart_mode);
// ... after step `known.First - 1`, under the modes the course brings there
// as `known` (see Tool_Known_About_Insert) holds them: an insert takes the
// same knowledge for its seams and reads the code under the same modes, so
// the course of the job is followed once for both.
std::optional<std::string> Typed_Code_Fault(Definition& d, Services& s, const Seam_Tool_Knowledge& known,
                                            const Coordinates_Type& at, const std::string& typed_text,
                                            int16_t details_BeforeEndStart_mode);

// Where typed code standing at `at` would end, and whether the step it is
// read as has a path from there, read as the insert reads it after step
// `known.First - 1`, under the modes the course brings there (see
// Typed_Code_Fault). Nothing when the reader cannot read it:
// the insert tells that itself.
struct Typed_Code_Reach {
    Coordinates_Type End;
    bool Path = false;
};
std::optional<Typed_Code_Reach> Typed_Code_Reach_After(Definition& d, Services& s, const Seam_Tool_Knowledge& known,
                                                       const Coordinates_Type& at, const std::string& typed_text,
                                                       int16_t details_BeforeEndStart_mode);

// The typed block of step `known.First`, read under the modes the course
// brings before it, when the job holds it as a feed made with
// the beam off (a micro-joint, a dry pass): typed code the job draws as no
// cut whose block, read where it stands with the beam on, would cut.
// Nothing for any other step.
std::optional<std::string> Dark_Feed_Block(Definition& d, Services& s, const Seam_Tool_Knowledge& known);

}  // namespace marvok
