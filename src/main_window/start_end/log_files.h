// The two log files on disk, behind Log_File_Port: an open log's lines go
// to a file sink that appends each line (UTF-8, LF) as it is written, so
// nothing written is lost when the program dies.
#pragma once

#include <optional>
#include <string>

#include "common/logs/log_service.h"
#include "common/ports/run_ports.h"

namespace marvok {

class File_Log_Files : public Log_File_Port {
public:
    explicit File_Log_Files(Log_Service& log) : log_(log) {}

    bool Open_Trace_Log(const std::string& path) override;
    void Close_Trace_Log() override;
    bool Open_Operation_Log(const std::string& path, bool create_anew) override;
    void Close_Operation_Log() override;
    bool Log_File_Exists(const std::string& path) override;
    bool Copy_Log_File(const std::string& from, const std::string& to) override;
    bool Delete_Log_File(const std::string& path) override;

private:
    Log_Service& log_;
    std::optional<File_Line_Sink> trace_;
    std::optional<File_Line_Sink> operation_;
};

}  // namespace marvok
