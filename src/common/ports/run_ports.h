// What the program's start and end ask of the system: the two log files,
// the one-instance lock, and starting another program (the editor that
// shows a log or a job file). Each has its own implementation outside the
// core and a scripted fake in tests/support.
#pragma once

#include <string>
#include <vector>

namespace marvok {

// Opens and closes the operation log and the trace log. An open log's lines
// go to the matching sink of Log_Service; a closed log has none.
class Log_File_Port {
public:
    virtual ~Log_File_Port() = default;
    // A new trace log: an existing file is replaced. False when it cannot be
    // created (nothing is then open).
    virtual bool Open_Trace_Log(const std::string& path) = 0;
    virtual void Close_Trace_Log() = 0;
    // The operation log, appended to; create_anew empties an existing file
    // first. False when it cannot be opened.
    virtual bool Open_Operation_Log(const std::string& path, bool create_anew) = 0;
    virtual void Close_Operation_Log() = 0;
    // Files in the logs' folder: whether one exists, a copy (an existing
    // target is replaced) and a deletion; False when that failed.
    virtual bool Log_File_Exists(const std::string& path) = 0;
    virtual bool Copy_Log_File(const std::string& from, const std::string& to) = 0;
    virtual bool Delete_Log_File(const std::string& path) = 0;
};

// One running instance of the program per user. The lock is taken once and
// held until the end of the run; a lock left by a program that is no longer
// running is taken over.
class Instance_Lock_Port {
public:
    virtual ~Instance_Lock_Port() = default;
    // True when this run now holds the lock; False when another running
    // instance holds it.
    virtual bool Try_Lock() = 0;
    virtual void Release() = 0;
};

// Starting another program, and finding one.
class Process_Port {
public:
    virtual ~Process_Port() = default;
    // Starts the program with the arguments as they are (no shell reads
    // them) and does not wait for it. False when it did not start.
    virtual bool Start_Detached(const std::string& program, const std::vector<std::string>& arguments) = 0;
    // The value of an environment variable; empty when not set.
    virtual std::string Environment(const std::string& name) const = 0;
    // The full path of a program found on the search path (or the name
    // itself when it is a path to an executable); empty when not found.
    virtual std::string Find_Executable(const std::string& name) const = 0;
};

}  // namespace marvok
