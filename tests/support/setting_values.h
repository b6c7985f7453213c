// Settings set away from their defaults, for tests of saving and reading:
// every key of the table gets a value of its kind that its key accepts and
// that differs from its built-in default.
#pragma once

#include <cstdint>
#include <random>

#include "common/definition.h"
#include "common/ports/services.h"
#include "files/settings_keys.h"

namespace marvok::testing {

// A value of the row's kind, accepted by its key, other than its default.
// Texts mix line breaks, commas, a leading "@" and Japanese; Singles are
// multiples of 1/8 below 10000 in size, which the stored form keeps exactly.
Setting_Value Other_Setting_Value(const Setting_Key& row, std::mt19937& rng, Definition& d, Services& s);

// Applies another value to every key the exit writes, and sets the group
// switches as asked: every switch on (so that a read takes every group), or
// each switch away from its default.
enum class Switches { All_On, Away_From_Default };
void Set_Every_Setting_Away_From_Default(Definition& d, Services& s, uint32_t seed, Switches switches);

}  // namespace marvok::testing
