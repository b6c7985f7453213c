// The place an error report or a trace line names: a procedure's label (its
// unit name, a colon and the procedure name), a blank and the two-digit
// number of the checkpoint in parentheses, as
// "numerical_input_form:cmdOK_Click (03)". Every checkpoint label is made
// here, so that the box's 発生場所 line, the operation log and the trace
// all show one form.
#pragma once

#include <string>
#include <string_view>

namespace marvok {

// `checkpoint` runs from 0 to 99 and is written with two digits.
std::string Checkpoint_Label(std::string_view procedure_label, int checkpoint);

}  // namespace marvok
