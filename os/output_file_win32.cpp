#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <random>
#include <vector>

#include "os/output_file.h"
#include "os/publish.h"
#include "os/system_error.h"
#include "os/wide_path_win32.h"

struct OutputFile::Handle {
  HANDLE file = INVALID_HANDLE_VALUE;  // the staged file, open until it is published or discarded
  std::wstring temp_path;
  std::wstring target_path;
  bool existed = false;     // something stood at the target when the file was finished
  std::wstring aside_path;  // the hidden second name of that file while it is replaced
  bool published = false;   // moved into place
};

namespace {

// The staged files of this process, so that Ctrl+C, Ctrl+Break or closing the console removes
// them before the process ends; the lock also keeps a publish and an interruption apart (it is
// held across a whole unit's moves, and by each move).
std::recursive_mutex staged_lock;
std::vector<HANDLE> staged_files;
bool interrupted = false;

// Marks a file for deletion once its last handle closes (the system closes it at exit).
bool MarkDeleted(HANDLE file) {
  FILE_DISPOSITION_INFO info{};
  info.DeleteFile = TRUE;
  return SetFileInformationByHandle(file, FileDispositionInfo, &info, sizeof info) != 0;
}

BOOL WINAPI OnConsoleControl(DWORD) {
  std::lock_guard<std::recursive_mutex> hold(staged_lock);
  interrupted = true;
  for (HANDLE file : staged_files) MarkDeleted(file);
  return FALSE;  // then the default action: the process ends
}

void Register(HANDLE file) {
  static const bool installed = SetConsoleCtrlHandler(OnConsoleControl, TRUE) != 0;
  (void)installed;
  staged_files.push_back(file);
}

void Unregister(HANDLE file) {
  staged_files.erase(std::remove(staged_files.begin(), staged_files.end(), file),
                     staged_files.end());
}

// A failure with the system's reason for the last call.
FileError Fail(std::string* system_text, DWORD code) {
  *system_text = SystemErrorText(static_cast<int>(code));
  return FileErrorFromSystem(static_cast<int>(code));
}

// A name nobody can guess, created with CREATE_NEW so a planted file is never reused.
std::wstring RandomTempName() {
  std::random_device device;
  static const wchar_t kHex[] = L"0123456789abcdef";
  std::wstring name = L".~xls-";
  for (int i = 0; i < 4; ++i) {
    std::uint32_t bits = device();
    for (int j = 0; j < 8; ++j, bits >>= 4) name.push_back(kHex[bits & 0xF]);
  }
  return name + L".tmp";
}

// True when another program holds path open without letting others delete or rename it (as
// Excel does with an open workbook): MoveFileExW could not replace it.
bool IsHeldOpen(const std::wstring& path) {
  const HANDLE probe =
      CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (probe == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
  CloseHandle(probe);
  return false;
}

// The file a link at path leads to, as a \\?\ path; path itself when it is no link.
std::wstring FinalPath(const std::wstring& path, DWORD attributes) {
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return path;
  const HANDLE file =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return path;
  std::vector<wchar_t> buffer(32768);
  const DWORD n =
      GetFinalPathNameByHandleW(file, buffer.data(), static_cast<DWORD>(buffer.size()), 0);
  CloseHandle(file);
  return n > 0 && n < buffer.size() ? std::wstring(buffer.data(), n) : path;
}

// Why an existing file at target cannot be replaced, or kNone.
FileError ReplaceProblem(const std::wstring& target, DWORD attributes) {
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return FileError::kNotRegular;
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return FileError::kReadOnly;
  if (IsHeldOpen(target)) return FileError::kInUse;
  return FileError::kNone;
}

// Why the folder that is to receive target cannot, or kNone.
FileError FolderProblem(const std::wstring& target, std::string* system_text) {
  const DWORD attributes = GetFileAttributesW(SystemFolderOf(target).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return Fail(system_text, GetLastError());
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return Fail(system_text, ERROR_PATH_NOT_FOUND);
  return FileError::kNone;
}

// Moves the flushed staged file to the target: MOVEFILE_REPLACE_EXISTING only under kReplace,
// so that without it nothing that appeared at the target meanwhile is replaced.
FileError MoveToTarget(const std::wstring& temp_path, const std::wstring& target_path,
                       ReplaceRule rule, std::string* system_text) {
  DWORD flags = MOVEFILE_WRITE_THROUGH;
  if (rule == ReplaceRule::kReplace) flags |= MOVEFILE_REPLACE_EXISTING;
  std::lock_guard<std::recursive_mutex> hold(staged_lock);
  if (interrupted) return FileError::kInterrupted;
  if (MoveFileExW(temp_path.c_str(), target_path.c_str(), flags)) return FileError::kNone;
  const DWORD system_error = GetLastError();
  if (system_error == ERROR_ALREADY_EXISTS || system_error == ERROR_FILE_EXISTS)
    return rule == ReplaceRule::kNoReplace ? FileError::kExists : FileError::kNotRegular;
  // Name the likely cause (a read-only file, one held open, a folder) instead of "access denied".
  const DWORD attributes = GetFileAttributesW(target_path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    const FileError problem = ReplaceProblem(target_path, attributes);
    if (problem != FileError::kNone) return problem;
  }
  return Fail(system_text, system_error);
}

}  // namespace

FileError OutputFile::Stage(const std::string& target, ReplaceRule rule) {
  system_text_.clear();
  if (handle_ != nullptr) return FileError::kOther;
  target_ = target;
  rule_ = rule;
  std::wstring system_target;
  FileError error = ToSystemPath(target, &system_target);
  if (error != FileError::kNone) return error;

  const DWORD attributes = GetFileAttributesW(system_target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (rule == ReplaceRule::kNoReplace) return FileError::kExists;
    system_target = FinalPath(system_target, attributes);
    error = ReplaceProblem(system_target, GetFileAttributesW(system_target.c_str()));
  } else {
    error = FolderProblem(system_target, &system_text_);
  }
  if (error != FileError::kNone) return error;

  const std::wstring folder = SystemFolderOf(system_target);
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::wstring temp = folder + L"\\" + RandomTempName();
    // No sharing except deletion: nobody else reads the half-written file, and the move that
    // publishes it works while this handle stays open.
    const HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_DELETE,
                                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      const DWORD system_error = GetLastError();
      if (system_error == ERROR_FILE_EXISTS) continue;
      return Fail(&system_text_, system_error);
    }
    std::lock_guard<std::recursive_mutex> hold(staged_lock);
    if (interrupted) {
      MarkDeleted(file);
      CloseHandle(file);
      return FileError::kInterrupted;
    }
    handle_ = new Handle;
    handle_->file = file;
    handle_->temp_path = temp;
    handle_->target_path = system_target;
    Register(file);
    return FileError::kNone;
  }
  return FileError::kOther;
}

FileError OutputFile::Write(const std::uint8_t* data, std::size_t size) {
  if (handle_ == nullptr) return FileError::kOther;
  while (size > 0) {
    const DWORD chunk = size < (1u << 30) ? static_cast<DWORD>(size) : (1u << 30);
    DWORD written = 0;
    if (!WriteFile(handle_->file, data, chunk, &written, nullptr))
      return Fail(&system_text_, GetLastError());
    if (written == 0) return FileError::kOther;
    data += written;
    size -= written;
  }
  return FileError::kNone;
}

FileError OutputFile::Finish() {
  if (!IsStaged()) return FileError::kOther;
  if (!FlushFileBuffers(handle_->file)) return Fail(&system_text_, GetLastError());
  handle_->existed = GetFileAttributesW(handle_->target_path.c_str()) != INVALID_FILE_ATTRIBUTES;
  return FileError::kNone;
}

void OutputFile::KeepAside() {
  if (!IsStaged() || !handle_->existed) return;
  const std::wstring candidate = SystemFolderOf(handle_->target_path) + L"\\" + RandomTempName();
  if (CreateHardLinkW(candidate.c_str(), handle_->target_path.c_str(), nullptr))
    handle_->aside_path = candidate;
}

FileError OutputFile::MoveIntoPlace() {
  if (!IsStaged()) return FileError::kOther;
  const FileError error =
      MoveToTarget(handle_->temp_path, handle_->target_path, rule_, &system_text_);
  if (error != FileError::kNone) return error;
  {
    std::lock_guard<std::recursive_mutex> hold(staged_lock);
    Unregister(handle_->file);
  }
  CloseHandle(handle_->file);
  handle_->file = INVALID_HANDLE_VALUE;
  handle_->published = true;
  return FileError::kNone;
}

void OutputFile::PutBack() {
  if (handle_ == nullptr || !handle_->published) return;
  const std::wstring& target = handle_->target_path;
  if (!handle_->aside_path.empty()) {
    if (MoveFileExW(handle_->aside_path.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING))
      handle_->aside_path.clear();
  } else if (!handle_->existed) {
    DeleteFileW(target.c_str());
  }
  handle_->published = false;
}

// MOVEFILE_WRITE_THROUGH has made the move durable already.
void OutputFile::Settle() {}

void OutputFile::Discard() {
  if (handle_ == nullptr) return;
  if (handle_->file != INVALID_HANDLE_VALUE) {
    {
      std::lock_guard<std::recursive_mutex> hold(staged_lock);
      Unregister(handle_->file);
    }
    const bool marked = MarkDeleted(handle_->file);
    CloseHandle(handle_->file);
    if (!marked) DeleteFileW(handle_->temp_path.c_str());
  }
  if (!handle_->aside_path.empty()) DeleteFileW(handle_->aside_path.c_str());
  delete handle_;
  handle_ = nullptr;
}

bool OutputFile::IsStaged() const { return handle_ != nullptr && !handle_->published; }

// The console handler that removes staged files is installed with the first staged file, and
// Windows has neither a file size signal nor closed standard handles that a file could take.
void InstallOutputSafeguards() {}

// Console events wait until a unit's moves are done: the handler takes the same lock.
struct PublishingHold::State {
  std::lock_guard<std::recursive_mutex> hold{staged_lock};
};

PublishingHold::PublishingHold() : state_(new State) {}

PublishingHold::~PublishingHold() { delete state_; }
