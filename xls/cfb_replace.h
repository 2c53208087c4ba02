// Replacing a file safely: write a temporary file beside it, flush it, rename it over the target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The file a document for path replaces: path itself, or the file a symbolic link at path names.
// False when path is empty or names something that may not be replaced: a directory, a file
// that is not a regular file, a file without write access, a link that leads nowhere.
bool CfbResolveTarget(const std::string& path, std::string* target);

// Creates a new, empty temporary file with an unpredictable name in the target's folder
// (O_CREAT | O_EXCL, mode 0666 less the umask). Returns its descriptor, or -1.
int CfbOpenTemporary(const std::string& target, std::string* temp_path);

// Writes all bytes, retrying short writes and interruptions.
bool CfbWriteAll(int fd, const std::uint8_t* data, std::size_t size);
bool CfbWriteZeros(int fd, std::size_t count);

// Gives the temporary file the permission bits of the file it replaces (if there is one),
// flushes and closes it, and renames it over the target. The descriptor is closed either way.
bool CfbCommitTemporary(int fd, const std::string& temp_path, const std::string& target);
