#include "common/file_path_tests.h"

#include <filesystem>
#include <system_error>

#include "common/logs/management_log.h"

namespace marvok {

namespace {

namespace fs = std::filesystem;

// A name with a NUL in it cannot reach the file system intact; it names
// nothing.
bool Malformed(const std::string& name) { return name.find('\0') != std::string::npos; }

// Where the last path component starts.
std::size_t Own_Name_Start(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

bool Is_Continuation_Byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

bool Path_Exist(Definition& d, Services& s, const std::string& Path_Name) {
    Trace_Scope trace(d, s, "Basic_Functions:Path_Exist", [&] { return "Path_Name = " + Path_Name; },
                      "End Function");
    if (Path_Name.empty()) {
        trace.Exit("Exit Function");
        return false;
    }
    if (Malformed(Path_Name)) return false;
    std::error_code error;
    return fs::is_directory(fs::path(Path_Name), error);
}

bool File_Exist(Definition& d, Services& s, const std::string& File_Name) {
    Trace_Scope trace(d, s, "Basic_Functions:File_Exist", [&] { return "File_Name = " + File_Name; },
                      "End Function");
    if (File_Name.empty() || Malformed(File_Name)) {
        trace.Exit("Exit Function");
        return false;
    }
    // The search for the name matches normal files only: a hidden one is not
    // found.
    const std::size_t own = Own_Name_Start(File_Name);
    if (own < File_Name.size() && File_Name[own] == '.') {
        trace.Exit("Exit Function");
        return false;
    }
    std::error_code error;
    const fs::file_status status = fs::status(fs::path(File_Name), error);
    if (error || !fs::exists(status)) {
        trace.Exit("Exit Function");
        return false;
    }
    if (fs::is_directory(status)) return false;
    trace.Exit("Exit Function");
    return true;
}

std::string Make_File_Name_NoType(Definition& d, Services& s, const std::string& File_Name) {
    Trace_Scope trace(d, s, "Basic_Functions:Make_File_Name_NoType", [&] { return "File_Name = " + File_Name; },
                      "End Function");
    // A dot in a folder name never counts: cutting there would put files
    // derived from this name (the NC program beside a job) outside its folder.
    const std::size_t dot = File_Name.find('.', Own_Name_Start(File_Name));
    return dot == std::string::npos ? File_Name : File_Name.substr(0, dot);
}

std::string File_Extension(Definition& d, Services& s, const std::string& File_Name) {
    Trace_Scope trace(d, s, "Basic_Functions:File_Extension", [&] { return "File_Name = " + File_Name; },
                      "End Function");
    // Scans character by character (a UTF-8 sequence is one character) from
    // the end towards the start.
    std::size_t begin = File_Name.size();
    int collected = 0;
    while (begin > 0) {
        std::size_t previous = begin - 1;
        while (previous > 0 && Is_Continuation_Byte(File_Name[previous])) --previous;
        if (File_Name[previous] == '.') break;
        if (collected == 3) return "";
        begin = previous;
        ++collected;
    }
    return File_Name.substr(begin);
}

bool Check_Windows9x(Definition&, Services& s) {
    return s.Platform_Info != nullptr && s.Platform_Info->Windows9x_Family();
}

bool ApplicationCompiled(Definition& d, Services& s, std::uintptr_t hWndMain) {
    Trace_Scope trace(d, s, "Basic_Functions:ApplicationCompiled",
                      [&] { return "hWndMain = " + std::to_string(hWndMain); }, "End Function");
    return s.Platform_Info == nullptr || s.Platform_Info->Built_Program();
}

}  // namespace marvok
