/*
 * Builds the version texts from the header's constants, the longer one extending the shorter.
 */
#include "common/program_version.h"

#include "common/numbers/number_texts.h"

namespace marvok {

std::string Program_Version_MajorMinor_Text() {
    // Two is a minimum width: 361 stays whole.
    return Adjust_NumericalString(std::to_string(Program_Major), 1) + "." +
           Adjust_NumericalString(std::to_string(Program_Minor), 2);
}

std::string Program_Version_Text() {
    return Program_Version_MajorMinor_Text() + "." + Adjust_NumericalString(std::to_string(Program_Revision), 4);
}

}  // namespace marvok
