// The trace log, one line per procedure entry and exit, indented by nesting
// depth; and the error dump of the record counters and the target step.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Blanks actually written in front of a trace line are capped here, so a run
// with missing exit lines cannot make the log grow without bound.
inline constexpr int Max_Trace_Indent_Blanks = 200;

inline bool Tracing_On(const Definition& d) {
    return d.ManagementLogFile_Open_Flag && d.ManagementLogFile;
}

// Writes one trace line; does nothing while tracing is off.
void Write_ManagementLog(Definition& d, Services& s, std::string_view label, std::string_view status);

// Writes a trace line at column 1 without touching the indentation (the
// banners and the entry lines of the fatal message procedures).
void Write_ManagementLog_At_Column_1(Definition& d, Services& s, std::string_view line);

// Writes "[label] text" at the present depth without changing it: a note
// from inside a procedure, between its entry and exit lines.
void Write_ManagementLog_Note(Definition& d, Services& s, std::string_view label, std::string_view text);

// The error dump: the four counters and every field of the target step go to
// the operation log.
void Write_Error_Details(Definition& d, Services& s);

// Entry and exit lines of one procedure. The argument text is built only when
// tracing is on, so a traced call costs two flag tests while it is off.
class Trace_Scope {
public:
    Trace_Scope(Definition& d, Services& s, const char* label, const char* end_status = "End Sub")
        : d_(d), s_(s), label_(label), end_status_(end_status) {
        if (!Tracing_On(d_)) return;
        uncaught_at_entry_ = std::uncaught_exceptions();
        Write_ManagementLog(d_, s_, label_, "");
    }

    template <class Args_Builder>
    Trace_Scope(Definition& d, Services& s, const char* label, Args_Builder&& args,
                const char* end_status = "End Sub")
        : d_(d), s_(s), label_(label), end_status_(end_status) {
        if (!Tracing_On(d_)) return;
        uncaught_at_entry_ = std::uncaught_exceptions();
        Write_ManagementLog(d_, s_, label_, std::forward<Args_Builder>(args)());
    }

    Trace_Scope(const Trace_Scope&) = delete;
    Trace_Scope& operator=(const Trace_Scope&) = delete;

    // An early exit: writes "Exit Sub" (or the given status) now.
    void Exit(const char* status = "Exit Sub") {
        if (done_) return;
        done_ = true;
        if (Tracing_On(d_)) Write_ManagementLog(d_, s_, label_, status);
    }

    ~Trace_Scope() {
        // Leaving through an exception (the program ending) writes no exit.
        // The exception count is asked only while tracing: the untraced
        // scope costs two flag tests, and the modal scan opens one per block.
        if (done_ || !Tracing_On(d_) || std::uncaught_exceptions() > uncaught_at_entry_) return;
        Write_ManagementLog(d_, s_, label_, end_status_);
    }

private:
    Definition& d_;
    Services& s_;
    const char* label_;
    const char* end_status_;
    bool done_ = false;
    int uncaught_at_entry_ = 0;
};

}  // namespace marvok
