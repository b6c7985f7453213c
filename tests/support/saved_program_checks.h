// What every save of a program read must keep, held with gtest's
// expectations: cut again by the tests' machine on every path under both
// readings of ';' and both settings of block skip, the save lights what the
// program lit; no block holds two beam codes; every number a jump, a call
// or a return of the program names still leads a line.
#pragma once

#include <string>
#include <vector>

#include "common/definition.h"

namespace marvok::testing {

struct NC_Env;

// A straight move, in millimetres.
struct Straight_Move {
    double X0, Y0, X1, Y1;
};

// Whether a drawn step of `steps` runs from the move's start to its end.
bool Draws(const std::vector<Laser_Data_Type>& steps, const Straight_Move& move);

// Reads `text` as a new job: the job draws none of `not_drawn` and each of
// `drawn`; every save, plain and numbered, keeps the program (see below)
// and is written the same at the next save; no box is shown.
void Expect_Read_And_Saves_Keep_The_Program(NC_Env& env, const std::string& text,
                                            const std::vector<Straight_Move>& not_drawn,
                                            const std::vector<Straight_Move>& drawn);

void Expect_Save_Keeps_The_Program(const Definition& d, const std::string& read_text, const std::string& saved);

}  // namespace marvok::testing
