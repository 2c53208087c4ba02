#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "base/path_text.h"
#include "os/output_file.h"
#include "os/system_error.h"

struct OutputFile::Handle {
  int fd = -1;            // the staged file while it is being written
  std::string temp_path;  // its name beside the target
};

namespace {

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

// A failure with the system's reason for the last call.
FileError Fail(std::string* system_text, int code) {
  *system_text = SystemErrorText(code);
  return FileErrorFromSystem(code);
}

// Only a regular file that this program may write can be replaced.
FileError CheckReplaceable(const std::string& path, std::string* system_text) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return Fail(system_text, errno);
  if (!S_ISREG(st.st_mode)) return FileError::kNotRegular;
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return Fail(system_text, errno);
  return FileError::kNone;
}

// The file a new file at path replaces: path itself, or the file a symbolic link there names.
FileError ResolveTarget(const std::string& path, ReplaceRule rule, std::string* target,
                        std::string* system_text) {
  if (path.empty()) return FileError::kNotFound;
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) return Fail(system_text, errno);
    // Nothing is there; a path ending in a slash would name a folder that does not exist.
    if (path.back() == '/') return Fail(system_text, ENOENT);
    *target = path;
    return FileError::kNone;
  }
  if (rule == ReplaceRule::kNoReplace) return FileError::kExists;
  if (S_ISLNK(st.st_mode)) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return Fail(system_text, errno);
    *target = resolved;
    std::free(resolved);
  } else {
    *target = path;
  }
  return CheckReplaceable(*target, system_text);
}

// Creates a new, empty file with an unpredictable name in the target's folder (O_CREAT |
// O_EXCL, mode 0666 less the umask); its descriptor, or -1 with the reason in *error.
int OpenTemporary(const std::string& target, std::string* temp_path, FileError* error,
                  std::string* system_text) {
  const std::string folder = FolderOf(target);
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string path = folder + "/" + RandomTempName();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      *temp_path = path;
      return fd;
    }
    if (errno != EEXIST) break;
  }
  *error = Fail(system_text, errno);
  return -1;
}

// Writes all bytes, retrying short writes and interruptions.
FileError WriteAll(int fd, const std::uint8_t* data, std::size_t size, std::string* system_text) {
  while (size > 0) {
    const std::size_t chunk = size < (1u << 30) ? size : (1u << 30);
    const ssize_t n = ::write(fd, data, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(system_text, errno);
    }
    if (n == 0) return FileError::kOther;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return FileError::kNone;
}

// Gives the staged file the permission bits of the regular file it replaces, if there is one.
FileError TakeOverMode(int fd, const std::string& target, ReplaceRule rule,
                       std::string* system_text) {
  struct stat st;
  if (::lstat(target.c_str(), &st) != 0) {
    return errno == ENOENT ? FileError::kNone : Fail(system_text, errno);
  }
  if (rule == ReplaceRule::kNoReplace) return FileError::kExists;
  // The target may have changed since the file was staged: never rename over a folder.
  if (!S_ISREG(st.st_mode)) return FileError::kNotRegular;
  if (::fchmod(fd, st.st_mode & 0777) != 0) return Fail(system_text, errno);
  return FileError::kNone;
}

// Flushes the folder so that the rename itself survives a crash. Some file systems do not
// support flushing a folder; the rename has happened by then, so this is best effort.
void FlushFolder(const std::string& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

}  // namespace

OutputFile::OutputFile() = default;

OutputFile::~OutputFile() { Discard(); }

FileError OutputFile::Stage(const std::string& target, ReplaceRule rule) {
  system_text_.clear();
  if (handle_ != nullptr) return FileError::kOther;
  std::string resolved;
  FileError error = ResolveTarget(target, rule, &resolved, &system_text_);
  if (error != FileError::kNone) return error;
  auto* handle = new Handle;
  handle->fd = OpenTemporary(resolved, &handle->temp_path, &error, &system_text_);
  if (handle->fd < 0) {
    delete handle;
    return error;
  }
  handle_ = handle;
  target_ = resolved;
  rule_ = rule;
  return FileError::kNone;
}

FileError OutputFile::Write(const std::uint8_t* data, std::size_t size) {
  if (handle_ == nullptr || handle_->fd < 0) return FileError::kOther;
  return WriteAll(handle_->fd, data, size, &system_text_);
}

FileError OutputFile::WriteZeros(std::size_t count) {
  static const std::uint8_t kZeros[512] = {};
  while (count > 0) {
    const std::size_t chunk = count < sizeof kZeros ? count : sizeof kZeros;
    const FileError error = Write(kZeros, chunk);
    if (error != FileError::kNone) return error;
    count -= chunk;
  }
  return FileError::kNone;
}

FileError OutputFile::Publish() {
  if (handle_ == nullptr || handle_->fd < 0) return FileError::kOther;
  const int fd = handle_->fd;
  handle_->fd = -1;
  FileError error = TakeOverMode(fd, target_, rule_, &system_text_);
  if (error == FileError::kNone && ::fsync(fd) != 0) error = Fail(&system_text_, errno);
  if (::close(fd) != 0 && error == FileError::kNone) error = Fail(&system_text_, errno);
  if (error == FileError::kNone && std::rename(handle_->temp_path.c_str(), target_.c_str()) != 0) {
    error = Fail(&system_text_, errno);
  }
  if (error != FileError::kNone) {
    Discard();
    return error;
  }
  FlushFolder(FolderOf(target_));
  delete handle_;
  handle_ = nullptr;
  return FileError::kNone;
}

void OutputFile::Discard() {
  if (handle_ == nullptr) return;
  if (handle_->fd >= 0) ::close(handle_->fd);
  ::unlink(handle_->temp_path.c_str());
  delete handle_;
  handle_ = nullptr;
}

bool OutputFile::IsStaged() const { return handle_ != nullptr; }
