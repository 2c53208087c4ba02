/*
 * Answers questions about paths from what the file system reports, and compares resolved spellings
 * only when one of two files cannot be examined. The output check looks at the folder first and at
 * the path itself last, returning the first problem it meets.
 */
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "base/path_text.h"
#include "os/path_facts.h"
#include "os/system_error.h"

namespace {

std::string LastPart(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  // Trailing slashes are gone by now, so "a/b//" gives "b"; "/" alone gives an empty part.
  const std::size_t slash = trimmed.rfind('/');
  return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

// An absolute spelling of path with links in its folder resolved where the folder exists.
std::string ResolvedSpelling(const std::string& path) {
  char resolved[PATH_MAX];
  // Only the folder goes through realpath, since the file itself may not exist yet; its last part
  // is joined on afterwards.
  if (::realpath(FolderOf(path).c_str(), resolved) != nullptr)
    return (std::filesystem::path(resolved) / LastPart(path)).lexically_normal().string();
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

}  // namespace

bool PathExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool IsSameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  // stat follows links, and an inode number is unique only within its device, so both numbers must
  // match.
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  return ResolvedSpelling(a) == ResolvedSpelling(b);
}

std::string OutputFolderProblem(const std::string& path) {
  const std::string folder = FolderOf(path);
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) {
    if (errno == ENOENT) return "the folder " + folder + " does not exist";
    return SystemErrorText(errno);
  }
  if (!S_ISDIR(st.st_mode)) return folder + " is not a folder";
  // Creating an entry in a folder takes both write and search permission.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    // errno is turned into text first, because building the message could change it.
    const std::string reason = SystemErrorText(errno);
    return "the folder " + folder + " is not writable (" + reason + ")";
  }
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return SystemErrorText(EISDIR);
  return "";
}
