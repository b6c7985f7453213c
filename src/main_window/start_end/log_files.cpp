/*
 * Opens and closes the two logs and lends each open sink to the shared log service by pointer.
 * This object owns the sinks, so closing withdraws the pointer before destroying the sink. Opening
 * closes the earlier log first, which stays closed if the new path cannot be written.
 */
#include "main_window/start_end/log_files.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace marvok {

namespace {

// Creates the file (emptied when `truncate`) to see that it can be written.
bool Touch(const std::string& path, bool truncate) {
    // Append mode creates a missing file but keeps existing lines.
    std::FILE* f = std::fopen(path.c_str(), truncate ? "wb" : "ab");
    if (!f) return false;
    return std::fclose(f) == 0;
}

}  // namespace

bool File_Log_Files::Open_Trace_Log(const std::string& path) {
    Close_Trace_Log();
    if (!Touch(path, true)) return false;
    trace_.emplace(path);
    log_.Trace_Log = &*trace_;
    return true;
}

void File_Log_Files::Close_Trace_Log() {
    // A pointer since set to another sink is left alone.
    if (trace_ && log_.Trace_Log == &*trace_) log_.Trace_Log = nullptr;
    trace_.reset();
}

bool File_Log_Files::Open_Operation_Log(const std::string& path, bool create_anew) {
    Close_Operation_Log();
    if (!Touch(path, create_anew)) return false;
    operation_.emplace(path);
    log_.Operation_Log = &*operation_;
    return true;
}

void File_Log_Files::Close_Operation_Log() {
    if (operation_ && log_.Operation_Log == &*operation_) log_.Operation_Log = nullptr;
    operation_.reset();
}

bool File_Log_Files::Log_File_Exists(const std::string& path) {
    std::error_code ec;
    // An error during the check counts as no file.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool File_Log_Files::Copy_Log_File(const std::string& from, const std::string& to) {
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

bool File_Log_Files::Delete_Log_File(const std::string& path) {
    std::error_code ec;
    // Removing a missing file is no error, yet remove returns false, so this does too.
    return std::filesystem::remove(path, ec) && !ec;
}

}  // namespace marvok
