// Starting another program with QProcess: always with an argument list, so
// no shell ever reads a file name.
#pragma once

#include "common/ports/run_ports.h"

namespace marvok {

class Qt_Processes : public Process_Port {
public:
    bool Start_Detached(const std::string& program, const std::vector<std::string>& arguments) override;
    std::string Environment(const std::string& name) const override;
    // A name holding "/" must be an executable file itself; any other is
    // looked for on PATH.
    std::string Find_Executable(const std::string& name) const override;
};

}  // namespace marvok
