#include "cli/file_facts.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "codeplug/codeplug.h"

namespace {

// The signature that every codeplug file starts with.
constexpr std::uint8_t kSignature[16] = {0x44, 0x66, 0x75, 0x53, 0x65, 0x01, 0x25, 0x01,
                                         0x04, 0x00, 0x01, 0x54, 0x61, 0x72, 0x67, 0x65};

std::string SystemReason(int error) { return std::strerror(error); }

// Reads the first 16 bytes; false when they cannot be read.
bool ReadHead(const std::string& path, std::uint8_t* head, int* error) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) {
    *error = errno;
    return false;
  }
  std::size_t got = 0;
  while (got < sizeof kSignature) {
    const ssize_t n = ::read(fd, head + got, sizeof kSignature - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  *error = errno;
  ::close(fd);
  return got == sizeof kSignature;
}

std::string LastPart(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  const std::size_t slash = trimmed.rfind('/');
  return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

// An absolute spelling of path with links in its folder resolved where the folder exists.
std::string ResolvedSpelling(const std::string& path) {
  char resolved[PATH_MAX];
  if (::realpath(FolderOf(path).c_str(), resolved) != nullptr)
    return (std::filesystem::path(resolved) / LastPart(path)).lexically_normal().string();
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

}  // namespace

std::string LoadFailureCause(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return errno == ENOENT ? "the file does not exist" : SystemReason(errno);
  if (!S_ISREG(st.st_mode)) return "it is not a regular file";
  if (static_cast<std::uintmax_t>(st.st_size) < CCodeplug::kImageSize) {
    return "the file has " + std::to_string(st.st_size) + " bytes, a codeplug at least " +
           std::to_string(CCodeplug::kImageSize);
  }
  std::uint8_t head[sizeof kSignature];
  int error = 0;
  if (!ReadHead(path, head, &error)) return SystemReason(error);
  if (std::memcmp(head, kSignature, sizeof kSignature) != 0)
    return "its first 16 bytes are not the codeplug signature";
  return "";
}

std::string WriteFailureReason(const std::string& path, int savedErrno) {
  const std::string folder = FolderOf(path);
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) {
    if (errno == ENOENT) return "the folder " + folder + " does not exist";
    return SystemReason(errno);
  }
  if (!S_ISDIR(st.st_mode)) return folder + " is not a folder";
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return "the folder " + folder + " is not writable (" + SystemReason(errno) + ")";
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return SystemReason(EISDIR);
  if (savedErrno != 0) return SystemReason(savedErrno);
  return "the workbook could not be written";
}

bool PathExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool IsSameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  return ResolvedSpelling(a) == ResolvedSpelling(b);
}

std::string FolderOf(const std::string& path) {
  std::size_t end = path.size();
  while (end > 1 && path[end - 1] == '/') --end;
  const std::size_t slash = path.rfind('/', end - 1);
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}
