#include "xls/cfb_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A name no other process can guess, so that O_EXCL never meets a planted file by design.
std::string RandomTempName() {
  std::random_device device;
  static const char kHex[] = "0123456789abcdef";
  std::string name = ".~xls-";
  for (int i = 0; i < 4; ++i) {
    std::uint32_t bits = device();
    for (int j = 0; j < 8; ++j, bits >>= 4) name.push_back(kHex[bits & 0xF]);
  }
  return name + ".tmp";
}

bool IsReplaceable(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) return false;
  return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Flushes the folder so that the rename itself survives a crash. Some file systems do not
// support flushing a folder; the rename has happened by then, so this is best effort.
void FlushFolder(const std::string& folder) {
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  fsync(dir);
  close(dir);
}

}  // namespace

bool CfbResolveTarget(const std::string& path, std::string* target) {
  if (path.empty()) return false;
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) return false;
    *target = path;
    return true;
  }
  if (S_ISLNK(st.st_mode)) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return false;
    *target = resolved;
    std::free(resolved);
  } else {
    *target = path;
  }
  return IsReplaceable(*target);
}

int CfbOpenTemporary(const std::string& target, std::string* temp_path) {
  const std::string folder = FolderOf(target);
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string path = folder + "/" + RandomTempName();
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      *temp_path = path;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

bool CfbWriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const std::size_t chunk = size < (1u << 30) ? size : (1u << 30);
    const ssize_t n = write(fd, data, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool CfbWriteZeros(int fd, std::size_t count) {
  static const std::uint8_t kZeros[512] = {};
  while (count > 0) {
    const std::size_t chunk = count < sizeof kZeros ? count : sizeof kZeros;
    if (!CfbWriteAll(fd, kZeros, chunk)) return false;
    count -= chunk;
  }
  return true;
}

bool CfbCommitTemporary(int fd, const std::string& temp_path, const std::string& target) {
  bool ok = true;
  struct stat st;
  if (lstat(target.c_str(), &st) == 0) {
    // The target may have changed since the document was created: never rename over a folder.
    ok = S_ISREG(st.st_mode) && fchmod(fd, st.st_mode & 0777) == 0;
  } else if (errno != ENOENT) {
    ok = false;
  }
  if (ok) ok = fsync(fd) == 0;
  if (close(fd) != 0) ok = false;
  if (ok) ok = rename(temp_path.c_str(), target.c_str()) == 0;
  if (ok) FlushFolder(FolderOf(target));
  return ok;
}
