// What the file system can tell about a path, for the messages of the command line.
#pragma once

#include <string>

// Why a codeplug file was rejected: missing, not a regular file, too short (with its size),
// unreadable or with the wrong signature; the empty text when none of these shows.
std::string LoadFailureCause(const std::string& path);

// Why a workbook could not be written to path, given errno as it stood after the failed save:
// the folder missing, not a folder or not writable, the path a folder, or the system's reason.
std::string WriteFailureReason(const std::string& path, int savedErrno);

// True when something (a file, a folder, a link) is at path.
bool PathExists(const std::string& path);

// True when both paths name the same file, also through different spellings, links or "..".
bool IsSameFile(const std::string& a, const std::string& b);

// The folder part of path, "." when it has none.
std::string FolderOf(const std::string& path);
