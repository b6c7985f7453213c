/*
 * Derives the program's paths from two base folders and gives start-up its helpers for creating
 * folders, finding an editor and naming the kept trace log. Logs and backup lie under the data
 * folder, explanation texts and help under the share folder. Set_Run_Folders only fills in
 * strings, so it must run before the folders are created or checked.
 */
#include "main_window/start_end/run_folders.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace marvok {

namespace {

// Lets names be appended directly: "/a" and "/a/" both give "/a/".
std::string As_Folder(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

// Drops arguments: "vim -f" gives "vim", and a blank text gives an empty one.
std::string First_Word(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    const std::size_t end = text.find_first_of(" \t", begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

}  // namespace

void Set_Run_Folders(Definition& d, const std::string& data_folder, const std::string& share_folder) {
    d.Program_Path = As_Folder(data_folder);
    d.Log_Path = d.Program_Path + "Log/";
    d.LogFile_Path = d.Log_Path + "Marvok.log";
    d.ManagementLogFile_Path = d.Log_Path + "MarvokManagement.log";
    d.BackUp_Path = d.Program_Path + "BackUp/";
    d.BackUp_File_Path = d.BackUp_Path + "LaserDataBackUp.LBK";
    // Kept as passed, without an added slash; the sound stage appends "/Media" to it.
    d.Windows_Directory = share_folder;
    d.Arrangements_Path = As_Folder(share_folder);
    d.Arrangements_File_Path = d.Arrangements_Path + "Arrangements.txt";
    d.Help_Path = d.Arrangements_Path + "Help/";
    d.Help_File_Path = d.Help_Path + "index.html";
}

bool Make_Folder(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The result rests on this test because create_directories also returns false for a folder
    // that already exists.
    return std::filesystem::is_directory(path, ec);
}

std::string Find_Notepad(Services& s) {
    if (!s.Processes) return {};
    // VISUAL goes first; a blank or unfound program passes the search on.
    for (const char* variable : {"VISUAL", "EDITOR"}) {
        const std::string program = First_Word(s.Processes->Environment(variable));
        if (program.empty()) continue;
        const std::string found = s.Processes->Find_Executable(program);
        if (!found.empty()) return found;
    }
    // An empty result makes start-up disable the log and job file display items.
    return s.Processes->Find_Executable("xdg-open");
}

std::string Trace_Log_Copy_Name(const Clock_Time& t) {
    static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A month outside 1 to 12 falls back to index 0, keeping the lookup within the array.
    const int m = t.Month >= 1 && t.Month <= 12 ? t.Month - 1 : 0;
    char buffer[48];
    // 5 March 2024, 09:07:03 gives "2024Mar05_090703".
    std::snprintf(buffer, sizeof buffer, "%04d%s%02d_%02d%02d%02d", t.Year, months[static_cast<std::size_t>(m)], t.Day,
                  t.Hour, t.Minute, t.Second);
    return buffer;
}

}  // namespace marvok
