// Existence tests for files and folders, the two name operations on file
// names, and the two questions about the system the program runs on.
#pragma once

#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// True when the name is not empty and names an existing folder.
bool Path_Exist(Definition& d, Services& s, const std::string& Path_Name);

// True when the name is not empty and names an existing file that is not a
// folder. Hidden files (own name starting with ".") are not found.
bool File_Exist(Definition& d, Services& s, const std::string& File_Name);

// The name up to its first "."; only the last path component is cut, so the
// folder always stays ("/home/u/.local/job.v2.mk3" gives "/home/u/.local/job").
std::string Make_File_Name_NoType(Definition& d, Services& s, const std::string& File_Name);

// The characters after the last ".", when there are at most three; otherwise
// the empty text. A name of at most three characters without "." is
// returned whole. Letter case is kept.
std::string File_Extension(Definition& d, Services& s, const std::string& File_Name);

// True on a system of the Windows 9x family (never on Linux).
bool Check_Windows9x(Definition& d, Services& s);

// True when the program runs as its own built executable rather than hosted
// by its development environment. The handle is only traced.
bool ApplicationCompiled(Definition& d, Services& s, std::uintptr_t hWndMain);

}  // namespace marvok
