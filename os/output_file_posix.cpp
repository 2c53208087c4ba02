#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

#include "base/path_text.h"
#include "os/output_file.h"
#include "os/publish.h"
#include "os/system_error.h"

namespace {

// The system's state of one staged file.
struct StagedState {
  int fd = -1;             // the staged file, open until it is published or discarded
  std::string temp_path;   // its name beside the target; empty while it has none (O_TMPFILE)
  int slot = -1;           // its entry among the names removed on a signal
  bool replacing = false;  // a regular file stood at the target when the file was finished
  std::string aside_path;  // the hidden second name of that file while it is replaced
  int aside_slot = -1;
  bool published = false;  // moved into place; dev and ino name the file published
  dev_t dev = 0;
  ino_t ino = 0;
};

// The names of staged files, kept where a signal handler can reach them without allocating.
struct StagedName {
  volatile sig_atomic_t used;
  char path[4096];
};
StagedName g_staged_names[8];

// Notes path for removal on a signal; the entry number, or -1 when none is free.
int RememberStagedName(const char* path) {
  const std::size_t length = std::strlen(path);
  for (int i = 0; i < 8; ++i) {
    StagedName& entry = g_staged_names[i];
    if (entry.used || length >= sizeof entry.path) continue;
    std::memcpy(entry.path, path, length + 1);
    entry.used = 1;
    return i;
  }
  return -1;
}

void ForgetStagedName(int slot) {
  if (slot >= 0) g_staged_names[slot].used = 0;
}

// Called from the signal handler: only async-signal-safe calls.
void RemoveStagedNames() {
  for (StagedName& entry : g_staged_names) {
    if (entry.used) ::unlink(entry.path);
  }
}

constexpr char kLinkRuleText[] =
    "the link belongs to another user in a shared sticky folder and is not followed";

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

// The rule the kernel applies when it opens through a link: in a sticky folder that everyone may
// write to, a link is followed only when it belongs to the caller or to the folder's owner.
bool MayFollowLink(const std::string& link, const struct stat& link_st) {
  struct stat folder;
  if (::stat(FolderOf(link).c_str(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !shared || link_st.st_uid == ::geteuid() || link_st.st_uid == folder.st_uid;
}

// The place a link at path names, relative links taken from the link's folder.
bool ReadLinkTarget(const std::string& path, std::string* next) {
  char buffer[4096];
  const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
  if (n < 0 || static_cast<std::size_t>(n) >= sizeof buffer) return false;
  const std::string text(buffer, static_cast<std::size_t>(n));
  *next = text[0] == '/' ? text : InFolder(FolderOf(path), text);
  return true;
}

// Follows the links at path, each one under the link rule, to the path of what they name.
FileError FollowLinks(std::string* path, std::string* system_text) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(path->c_str(), &st) != 0) return Fail(system_text, errno);
    if (!S_ISLNK(st.st_mode)) return FileError::kNone;
    if (!MayFollowLink(*path, st)) {
      *system_text = kLinkRuleText;
      return FileError::kLinkRefused;
    }
    if (!ReadLinkTarget(*path, path)) return Fail(system_text, errno != 0 ? errno : ENAMETOOLONG);
  }
  return Fail(system_text, ELOOP);
}

// The file a new file at path replaces: path itself, or the file the links there name. Under
// kNoReplace anything at path, a link included, is never resolved: it is simply there.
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
  *target = path;
  if (S_ISLNK(st.st_mode)) {
    const FileError error = FollowLinks(target, system_text);
    if (error != FileError::kNone) return error;
  }
  return CheckReplaceable(*target, system_text);
}

// True when the system's link call can give an unnamed file a name (through /proc, or directly
// with the privilege that allows it).
bool CanNameUnnamedFiles() { return ::access("/proc/self/fd", X_OK) == 0 || ::geteuid() == 0; }

// Gives the unnamed file fd the name path; fails with EEXIST if anything is there.
int LinkUnnamed(int fd, const std::string& path) {
  if (::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) return 0;
  if (errno != ENOENT && errno != EPERM && errno != EINVAL) return -1;
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
}

// Puts a file under one of up to 16 unpredictable names in folder: make(path) creates it there
// (false with errno set when it cannot); a name that exists already moves on to the next. The
// name is remembered for the signal handler before the file can exist.
template <typename Make>
FileError ClaimTemporaryName(const std::string& folder, StagedState* handle, Make make,
                             std::string* system_text) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string path = folder + "/" + RandomTempName();
    handle->slot = RememberStagedName(path.c_str());
    if (make(path)) {
      handle->temp_path = path;
      return FileError::kNone;
    }
    const int code = errno;
    ForgetStagedName(handle->slot);
    handle->slot = -1;
    if (code != EEXIST) return Fail(system_text, code);
  }
  return Fail(system_text, EEXIST);
}

// Creates the staged file in the target's folder, readable by this user only: unnamed where the
// file system allows it, so that even a killed process leaves nothing, otherwise under an
// unpredictable name (O_CREAT | O_EXCL) that a signal removes.
FileError OpenTemporary(const std::string& target, StagedState* handle, std::string* system_text) {
  const std::string folder = FolderOf(target);
#ifdef O_TMPFILE
  if (CanNameUnnamedFiles()) {
    handle->fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (handle->fd >= 0) return FileError::kNone;
  }
#endif
  return ClaimTemporaryName(
      folder, handle,
      [handle](const std::string& path) {
        handle->fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        return handle->fd >= 0;
      },
      system_text);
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

// The process's file-creation mask, read without changing it where the system tells it.
mode_t CurrentUmask() {
  if (FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status) != nullptr)
      found = std::sscanf(line, "Umask: %o", &mask) == 1;
    std::fclose(status);
    if (found) return static_cast<mode_t>(mask);
  }
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

// Gives the staged file its final permissions: those of the regular file it replaces, or those
// of a new file (0666 less the umask).
FileError TakeFinalMode(StagedState* handle, const std::string& target, ReplaceRule rule,
                        std::string* system_text) {
  struct stat st;
  mode_t mode = 0666 & ~CurrentUmask();
  handle->replacing = false;
  if (::lstat(target.c_str(), &st) == 0) {
    if (rule == ReplaceRule::kNoReplace) return FileError::kExists;
    // The target may have changed since the file was staged: never rename over a folder.
    if (!S_ISREG(st.st_mode)) return FileError::kNotRegular;
    mode = st.st_mode & 0777;
    handle->replacing = true;
  } else if (errno != ENOENT) {
    return Fail(system_text, errno);
  }
  if (::fchmod(handle->fd, mode) != 0) return Fail(system_text, errno);
  return FileError::kNone;
}

// Moves the named file from over to path only where nothing is at path at that moment; where
// the file system lacks the one-step form, a hard link (which never replaces) takes its place.
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return -1;
  if (::link(from.c_str(), to.c_str()) != 0) return -1;
  ::unlink(from.c_str());
  return 0;
}

// Gives the unnamed staged file a name of its own beside the target, for the rename.
FileError NameStagedFile(StagedState* handle, const std::string& target, std::string* system_text) {
  if (!handle->temp_path.empty()) return FileError::kNone;
  return ClaimTemporaryName(
      FolderOf(target), handle,
      [handle](const std::string& path) { return LinkUnnamed(handle->fd, path) == 0; },
      system_text);
}

// Moves the flushed staged file to the target under rule.
FileError MoveToTarget(StagedState* handle, const std::string& target, ReplaceRule rule,
                       std::string* system_text) {
  if (rule == ReplaceRule::kNoReplace && handle->temp_path.empty()) {
    // An unnamed file gets the target's name directly; the link call never replaces.
    if (LinkUnnamed(handle->fd, target) != 0) return Fail(system_text, errno);
    return FileError::kNone;
  }
  FileError error = NameStagedFile(handle, target, system_text);
  if (error != FileError::kNone) return error;
  const int result = rule == ReplaceRule::kNoReplace
                         ? RenameNoReplace(handle->temp_path, target)
                         : ::rename(handle->temp_path.c_str(), target.c_str());
  if (result != 0) return Fail(system_text, errno);
  ForgetStagedName(handle->slot);
  handle->slot = -1;
  handle->temp_path.clear();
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

// Removes the staged names, then ends the program as the signal asks.
void OnInterrupt(int sig) {
  RemoveStagedNames();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

// A hidden second name for the regular file at target, which keeps it while it is replaced.
bool KeepAsideName(const std::string& target, std::string* aside, int* slot) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string path = FolderOf(target) + "/" + RandomTempName();
    *slot = RememberStagedName(path.c_str());
    if (::link(target.c_str(), path.c_str()) == 0) {
      *aside = path;
      return true;
    }
    ForgetStagedName(*slot);
    *slot = -1;
    if (errno != EEXIST) return false;
  }
  return false;
}

}  // namespace

struct OutputFile::Handle : StagedState {};

// The interrupting signals are blocked while files are moved into place.
struct PublishingHold::State {
  sigset_t old;
};

PublishingHold::PublishingHold() : state_(new State) {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, sig);
  ::sigprocmask(SIG_BLOCK, &set, &state_->old);
}

PublishingHold::~PublishingHold() {
  ::sigprocmask(SIG_SETMASK, &state_->old, nullptr);
  delete state_;
}

void InstallOutputSafeguards() {
  // A closed standard stream would hand its number to the next file opened, a staged workbook
  // among them; a read-only stand-in keeps the number taken, and writes to it still fail.
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) ::open("/dev/null", O_RDONLY);
  }
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old;
    if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    ::sigaction(sig, &action, nullptr);
  }
  // Beyond the file size limit a write then fails with EFBIG, which the save reports.
  ::signal(SIGXFSZ, SIG_IGN);
}

FileError OutputFile::Stage(const std::string& target, ReplaceRule rule) {
  system_text_.clear();
  if (handle_ != nullptr) return FileError::kOther;
  std::string resolved;
  FileError error = ResolveTarget(target, rule, &resolved, &system_text_);
  if (error != FileError::kNone) return error;
  auto* handle = new Handle;
  error = OpenTemporary(resolved, handle, &system_text_);
  if (error != FileError::kNone) {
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

FileError OutputFile::Finish() {
  if (!IsStaged()) return FileError::kOther;
  FileError error = TakeFinalMode(handle_, target_, rule_, &system_text_);
  if (error == FileError::kNone && ::fsync(handle_->fd) != 0) error = Fail(&system_text_, errno);
  return error;
}

void OutputFile::KeepAside() {
  if (!IsStaged() || !handle_->replacing) return;
  KeepAsideName(target_, &handle_->aside_path, &handle_->aside_slot);
}

FileError OutputFile::MoveIntoPlace() {
  if (!IsStaged()) return FileError::kOther;
  struct stat st;
  if (::fstat(handle_->fd, &st) != 0) return Fail(&system_text_, errno);
  const FileError error = MoveToTarget(handle_, target_, rule_, &system_text_);
  if (error != FileError::kNone) return error;
  ::close(handle_->fd);
  handle_->fd = -1;
  handle_->published = true;
  handle_->dev = st.st_dev;
  handle_->ino = st.st_ino;
  return FileError::kNone;
}

void OutputFile::PutBack() {
  if (handle_ == nullptr || !handle_->published) return;
  if (!handle_->aside_path.empty()) {
    if (::rename(handle_->aside_path.c_str(), target_.c_str()) == 0) handle_->aside_path.clear();
  } else if (!handle_->replacing) {
    // Nothing was there: the new file goes, if it is still the one published. A replaced file
    // that could not be kept aside is gone already; the new one then stays in its place.
    struct stat now;
    if (::lstat(target_.c_str(), &now) == 0 && now.st_ino == handle_->ino &&
        now.st_dev == handle_->dev)
      ::unlink(target_.c_str());
  }
  handle_->published = false;
}

void OutputFile::Settle() { FlushFolder(FolderOf(target_)); }

void OutputFile::Discard() {
  if (handle_ == nullptr) return;
  if (handle_->fd >= 0) ::close(handle_->fd);
  if (!handle_->temp_path.empty()) ::unlink(handle_->temp_path.c_str());
  ForgetStagedName(handle_->slot);
  if (!handle_->aside_path.empty()) ::unlink(handle_->aside_path.c_str());
  ForgetStagedName(handle_->aside_slot);
  delete handle_;
  handle_ = nullptr;
}

bool OutputFile::IsStaged() const { return handle_ != nullptr && !handle_->published; }
