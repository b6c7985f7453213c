// Whole-file reading, and writing several files so that none is replaced
// unless all of them were written: each goes to a temporary file first and
// the temporaries replace the files only when every write succeeded. A
// failed write leaves the old files whole.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marvok {

// Files larger than this are refused instead of being read into memory; a
// full job or NC program is a few megabytes.
inline constexpr std::int64_t Max_Read_File_Bytes = 256LL * 1024 * 1024;

struct File_Bytes_Result {
    std::optional<std::string> Bytes;  // empty on failure
    std::string Error;                 // why, for the operator
};

File_Bytes_Result Read_File_Bytes(const std::string& path);

struct File_To_Write {
    std::string Path;
    std::string Bytes;
};

struct File_Write_Failure {
    std::string Path;   // the file that could not be written
    std::string Error;  // why, for the operator
};

// Writes every file to a temporary of its own in its folder, flushed and
// synced to the disk, and only when all are complete renames them over their
// files one right after the other, with nothing but the renames between them;
// then the folders are synced. A failure before the renames replaces nothing
// and leaves no temporary behind. Only a failed later rename, after an earlier
// one succeeded, can leave the first file new and a later one old; it is
// reported all the same.
// before_commits, when given, runs once every temporary is complete and
// before the first rename; between_renames (tests only: it widens the one
// moment at which a program stopped leaves the files mixed) runs after each
// rename but the last.
std::optional<File_Write_Failure> Write_Files_Safely(const std::vector<File_To_Write>& files,
                                                     const std::function<void()>& before_commits = {},
                                                     const std::function<void()>& between_renames = {});

}  // namespace marvok
