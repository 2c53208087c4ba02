#include <windows.h>

#include "os/input_file.h"
#include "os/system_error.h"
#include "os/wide_path_win32.h"

namespace {

// Records the failure of the last system call in facts.
void Fail(InputFileFacts* facts, DWORD code) {
  facts->error = FileErrorFromSystem(static_cast<int>(code));
  facts->system_text = SystemErrorText(static_cast<int>(code));
}

// Opens path for reading only when it is a disk file. Backup semantics let a folder open too,
// so that it is recognised by its handle rather than by a misleading "access denied"; a console
// or device name never gets this far (ToSystemPath refuses it), and GetFileType catches the rest.
HANDLE OpenDiskFile(const std::wstring& path, InputFileFacts* facts) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    Fail(facts, GetLastError());
    return file;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    CloseHandle(file);
    facts->error = FileError::kNotRegular;
    return INVALID_HANDLE_VALUE;
  }
  return file;
}

// Reads up to capacity bytes through short reads; false on a read error.
bool ReadFully(HANDLE file, std::uint8_t* buffer, std::size_t capacity, InputFileFacts* facts) {
  while (facts->bytes_read < capacity) {
    const std::size_t left = capacity - facts->bytes_read;
    const DWORD chunk = left < (1u << 30) ? static_cast<DWORD>(left) : (1u << 30);
    DWORD got = 0;
    if (!ReadFile(file, buffer + facts->bytes_read, chunk, &got, nullptr)) {
      Fail(facts, GetLastError());
      return false;
    }
    if (got == 0) break;
    facts->bytes_read += got;
  }
  return true;
}

}  // namespace

InputFileFacts ReadFileStart(const std::string& path, std::uint8_t* buffer, std::size_t capacity) {
  InputFileFacts facts;
  std::wstring system_path;
  facts.error = ToSystemPath(path, &system_path);
  if (facts.error != FileError::kNone) return facts;
  const HANDLE file = OpenDiskFile(system_path, &facts);
  if (file == INVALID_HANDLE_VALUE) return facts;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) {
    Fail(&facts, GetLastError());
  } else {
    facts.size_known = true;
    facts.size = static_cast<std::uint64_t>(size.QuadPart);
    ReadFully(file, buffer, capacity, &facts);
  }
  CloseHandle(file);
  return facts;
}
