// What every save of a program read must keep, held with gtest's
// expectations: cut again by the tests' machine on every path under both
// readings of ';' and both settings of block skip, the save lights what the
// program lit; no block holds two beam codes; every number a jump, a call
// or a return of the program names still leads a line.
#pragma once

#include <string>

#include "common/definition.h"

namespace marvok::testing {

void Expect_Save_Keeps_The_Program(const Definition& d, const std::string& read_text, const std::string& saved);

}  // namespace marvok::testing
