#include "common/logs/log_service.h"

#include <cstdio>

namespace marvok {

void File_Line_Sink::Write_Line(std::string_view line) {
    std::FILE* f = std::fopen(path_.c_str(), "ab");
    if (!f) return;  // a log that cannot be written must never stop the editor
    std::fwrite(line.data(), 1, line.size(), f);
    std::fputc('\n', f);
    std::fclose(f);
}

}  // namespace marvok
