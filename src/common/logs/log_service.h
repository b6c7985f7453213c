// The two logs of the program: the operation log (Marvok.log) and the trace
// log (MarvokManagement.log). The service owns where their lines go; the
// application opens file sinks, tests put in memory sinks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace marvok {

class Line_Sink {
public:
    virtual ~Line_Sink() = default;
    virtual void Write_Line(std::string_view line) = 0;
};

class Memory_Line_Sink : public Line_Sink {
public:
    void Write_Line(std::string_view line) override { Lines.emplace_back(line); }
    std::vector<std::string> Lines;
};

// Appends UTF-8 lines, each ending in LF, to a file; the file is opened for
// each line so that nothing is lost when the program dies.
class File_Line_Sink : public Line_Sink {
public:
    explicit File_Line_Sink(std::string path) : path_(std::move(path)) {}
    void Write_Line(std::string_view line) override;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

struct Log_Service {
    // Either may be null while that log is closed: lines are then dropped.
    Line_Sink* Operation_Log = nullptr;
    Line_Sink* Trace_Log = nullptr;

    void Write_Operation(std::string_view line) {
        if (Operation_Log) Operation_Log->Write_Line(line);
    }
    void Write_Trace(std::string_view line) {
        if (Trace_Log) Trace_Log->Write_Line(line);
    }
};

}  // namespace marvok
