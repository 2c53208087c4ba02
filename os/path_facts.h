// Questions about paths that the command line asks before it writes. One implementation per
// system (path_facts_posix.cpp, path_facts_win32.cpp); paths are UTF-8.
#pragma once

#include <string>

// True when something (a file, a folder, a link) is at path.
bool PathExists(const std::string& path);

// True when both paths name the same file, also through other spellings, links or "..".
bool IsSameFile(const std::string& a, const std::string& b);

// Why an output at path cannot be written, looking at its folder: missing, not a folder, not
// writable, or the path itself a folder; empty when none of these shows.
std::string OutputFolderProblem(const std::string& path);
